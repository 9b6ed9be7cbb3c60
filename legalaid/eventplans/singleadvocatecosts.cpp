// The single-advocate form's sections of the costs claimed beside the
// events: the solicitor advocate's hearings under the advocacy scheme with
// their bolt-ons and exceptional travel (E), the escaped work (F) and the
// previously instructed solicitors (H).
#include "legalaid/eventplans/singleadvocate.h"

#include "export/options/caseplanexportoptions.h"
#include "export/options/claim1exportoptions.h"
#include "export/options/exportoptionsphrases.h"
#include "legalaid/caseplan.h"
#include "legalaid/caseplans/caseplancells.h"
#include "legalaid/caseplanschedules.h"
#include "legalaid/caseplanschitem.h"
#include "legalaid/claim1schedules.h"
#include "legalaid/eventplans/eventplanescapedwork.h"
#include "writers/rtfengine.h"

#include <algorithm>

using namespace kr::claimcell;
using namespace kr::caseplancell;

namespace {

// The masks are border bits joined with OR. Sheet H uses them to make several cells of one row
// read as a single box: the first cell carries the left rule, the last the right one, and the
// cells between only the top.
constexpr uint8_t LeftTop = TClaimCell::sL | TClaimCell::sT;
constexpr uint8_t RightTop = TClaimCell::sR | TClaimCell::sT;
constexpr uint8_t LeftOnly = TClaimCell::sL;

// E's table: fourteen columns, 14440 wide.
const QList<int32_t> FASEdges{1360, 2150, 3170, 4190, 4990, 5950, 7140, 8110, 9070, 10090, 11220, 12190, 13040, 14440};
// Edges are right-hand positions measured from the table's left side, not widths: the second
// column of E runs from 1360 to 2150 and is 790 wide. This value has to equal the last entry of
// FASEdges, or the full-width heading rows and the total would no longer end flush with the
// columns.
constexpr int32_t FASEdge = 14440;
// The bolt-on tables.
constexpr int32_t BoltOnEdge = 13600;
// F's body: eight columns, 15760 wide.
constexpr int32_t EscapedEdges[] = {2270, 5100, 7080, 9350, 11900, 13000, 13740, 15760};
// Must stay equal to the last entry of EscapedEdges, because the title, the spacer row and the
// last heading cells of F end here.
constexpr int32_t EscapedEdge = 15760;

// RTF counts font sizes in half points, so this sets 9 point, the size the column headings of E
// use too.
TRTFText Small(const TRTFText& Text) { return F("\\fs18 ") + Text; }

// Cells of Edges, all borders, each holding one blank.
QList<TClaimCell> SpacedCells(std::initializer_list<int32_t> Edges)
{
    QList<TClaimCell> Cells;
    for (int32_t E : Edges)
        Cells << Text(E, Box, " ", paCentre);
    return Cells;
}

} // namespace

// ---- Pages ------------------------------------------------------------------------------

void TCasePlanEventsSingleAdvocatev1Template::ExportSolicitorFASPage(TCasePlan* Doc)
{
    PageBreak();
    ExportSolicitorFAS(Doc);
}

void TCasePlanEventsSingleAdvocatev1Template::ExportBoltOnsPage(TCasePlan* Doc)
{
    PageBreak();
    ExportBoltOns(Doc);
}

void TCasePlanEventsSingleAdvocatev1Template::ExportEscapedCostsPage(TCasePlan* Doc)
{
    PageBreak();
    ExportEscapedCosts(Doc);
}

void TCasePlanEventsSingleAdvocatev1Template::ExportPreviousSolicitorsPage(TCasePlan* Doc)
{
    PageBreak();
    ExportPreviousSolicitors(Doc);
}

// ---- E. Solicitor advocacy under the scheme ---------------------------------------------

void TCasePlanEventsSingleAdvocatev1Template::ExportSolicitorFAS(TCasePlan* Doc)
{
    // The captions are matched to FASEdges by index, and the loop below runs to a literal 14. A
    // new column means changing the captions, the edges, that count and the list of values for a
    // hearing together.
    const char* Heads[] = {"\\fs18 Date of Hearing",
                           "\\fs18 Type of Judge\\par HCJD/ CJL/C",
                           "\\fs18 Interim/ final advocates meeting or FDR",
                           "\\fs18 Actual time spent (mins)",
                           "\\fs18 Number of hearing units or days if final hearing",
                           "\\fs18 Rate of units",
                           "\\fs18 Standard fee total cost",
                           "\\fs18 % Bolt-on claimed",
                           "\\fs18 Cost of Bolt-ons",
                           "\\fs18 Advocate bundle payment",
                           "\\fs18 Settlement fee",
                           "\\fs18 Exceptional travel",
                           "\\fs18 VAT for FAS claims",
                           "\\fs18 Total (exclusive of VAT)"};
    // Three rows make one title box: the first is open at the bottom, the second has side rules
    // only and the third is open at the top.
    Row({}, {Text(FASEdge, OpenBottom, "\\b\\fs32 E - Solicitor Advocacy Costs under Family Advocacy Scheme")});
    Row({}, {Text(FASEdge, Sides, "{\\b Not Required Where No FAS Fees Claimed}")});
    Row({}, {Empty(FASEdge, OpenTop)});
    QList<TClaimCell> HeadCells;
    for (int c = 0; c < 14; ++c)
        HeadCells << Text(FASEdges[c], Box, Heads[c], paCentre);
    Row({}, HeadCells);
    TCasePlanSchedules* S = Doc->Schedules();
    // The part headings stand in from the table's edge.
    const int n = WriteSchemeHearings(Doc, FASEdges, 366, [](const TClaim1FASSchItem& Line) {
        // Thirteen values for fourteen columns: the list starts at the judge column, so the date
        // in the first column is not supplied here. The order must follow the captions from the
        // second one on. A time of zero prints as 0, since the number is converted directly.
        return QStringList{Line.CourtJudgeStr(),   Line.HearingTypeStr(),   QString::number(Line.Time()),
                           Line.HearingUnitsStr(), Line.RateStrEx(),        Line.BasicStrEx(),
                           Line.BoltOnPercentageStr(), Line.BoltOnCostStr(), Line.BundleCostStr(),
                           Line.SettlementFeeStr(), Line.TravelFeeStr(),    Line.VatAmountStr(),
                           Line.profitStrEx()};
    });
    QList<TClaimCell> Blank;
    for (int32_t E : FASEdges)
        Blank << Empty(E, Box);
    PadRows(n, 19, Blank);
    // The first two cells span the columns up to 12190, so the two sums fall under the VAT column
    // (12190 to 13040) and the total column (13040 to 14440). Without schedules both amounts are
    // empty but the row is still written.
    Row({}, {Empty(10090, kr::eventplan::TopOnly), Text(12190, kr::eventplan::TopOnly, "\\b Total", paCentre),
             Cell(13040, Box, Small(D(S ? S->EventsFASVatAmountStr() : QString()))),
             Cell(FASEdge, Box, Small(D(S ? S->EventsFASNetAmountStr() : QString())))});
}

// ---- E. Bolt-ons and exceptional travel -------------------------------------------------

void TCasePlanEventsSingleAdvocatev1Template::ExportBoltOns(TCasePlan* Doc)
{
    TCasePlanSchedules* S = Doc->Schedules();
    TCasePlanExportOptions* Phrases = CasePlanPhrases();
    // The part heading comes from the CLAIM1 phrases, while the dates below use the case plan's
    // own phrases.
    const TExportPhrase* Heading = ApplicationExportOptions().CLAIM1EP()->PartHeading();
    Row({}, {Text(BoltOnEdge, NoRules, "\\b\\fs26 Bolt on Payments")});
    Row({}, {Empty(BoltOnEdge)});
    Row({}, {Text(2260, Box, "Date of\\par hearing", paCentre),
             Text(9500, Box, "Bolt on claimed (please insert relevant\\par numbers)", paCentre)});
    // The heading rows are no bolt-on rows: they do not count.
    int n = 0;
    // The member pointer chooses which list of a part is visited; the walker hands over the part,
    // that list and whether a heading is wanted. A heading cell runs to 9500 and so covers both
    // columns.
    kr::eventplan::WalkSchemeParts(S, &TCasePlanPart::EventsBoltOns, [&](TCasePlanPart* Part,
                                                                         TExportingList* BoltOns, bool Headed) {
        if (Headed)
            Row({}, {Cell(9500, Box, Phrase(Heading, Part), paCentre)});
        for (int i = 0; i < BoltOns->Count(); ++i) {
            // The cast is unchecked: the list chosen by the member pointer has to hold bolt-on
            // items.
            auto* Line = static_cast<TClaim1BoltOnSchItem*>(BoltOns->GetItem(i));
            Row({}, {Cell(2260, Box, Phrase(Phrases->Date(), Line), paCentre),
                     Cell(9500, Box, D(Line->Description()), paCentre)});
            ++n;
        }
    });
    // Padding is measured against bolt-ons alone. Two headed parts with three bolt-ons between
    // them give n = 3, so two blank rows bring the count to the form's five, and the table has
    // seven rows below its heading.
    PadRows(n, 5, SpacedCells({2260, 9500}));

    Row({}, {Empty(BoltOnEdge)});
    Row({}, {Text(BoltOnEdge, NoRules, "\\b\\fs26 Exceptional travel bolt-on")});
    Row({}, {Empty(BoltOnEdge)});
    Row({}, {Text(2260, Box, "Date\\par ", paCentre), Text(4870, Box, "Distance\\par ", paCentre),
             Text(BoltOnEdge, Box, "Reasons for claim\\par ", paCentre)});
    // The travel rows of all parts count together.
    int Travel = 0;
    // Same walk over the travel list. Its rows have a count of their own, so bolt-ons in the table
    // above do not reduce the padding of this one.
    kr::eventplan::WalkSchemeParts(S, &TCasePlanPart::EventsTravelBoltOns, [&](TCasePlanPart* Part,
                                                                               TExportingList* Lines, bool Headed) {
        if (Headed)
            Row({}, {Cell(BoltOnEdge, Box, Phrase(Heading, Part), paCentre)});
        for (int i = 0; i < Lines->Count(); ++i) {
            auto* Line = static_cast<TClaim1BoltOnSchItem*>(Lines->GetItem(i));
            Row({}, {Cell(2260, Box, Phrase(Phrases->Date(), Line), paCentre),
                     Cell(4870, Box, D(Line->TravelDistance()), paCentre),
                     Cell(BoltOnEdge, Box, D(Line->Description()), paCentre)});
            ++Travel;
        }
    });
    PadRows(Travel, 7, SpacedCells({2260, 4870, BoltOnEdge}));
}

// ---- F. Escaped costs -------------------------------------------------------------------

QList<TClaimCell> TCasePlanEventsSingleAdvocatev1Template::DefineEscapedCostsRow(bool Bottom)
{
    // Rows have side rules only, so that successive rows look like one tall box, and the row made
    // with Bottom set closes it. The first column is aligned to the top and the others to the
    // bottom, which puts the figures level with the last line of a long work text.
    QList<TClaimCell> Cells;
    for (int32_t E : EscapedEdges)
        Cells << V(Empty(E, Bottom ? OpenTop : Sides), E == EscapedEdges[0] ? vaTop : vaBottom);
    return Cells;
}

void TCasePlanEventsSingleAdvocatev1Template::ExportEscapedCostsBlankRow(bool Bottom)
{
    Row({}, DefineEscapedCostsRow(Bottom));
}

void TCasePlanEventsSingleAdvocatev1Template::ExportEscapedCosts(TCasePlan* Doc)
{
    Row({}, {Text(EscapedEdge, Box,
                  "{\\fs32\\b F. Costs that have escaped CCFS, for example appeal work (exclusive of VAT)}.")});
    Row({}, {Text(2270, Box, "{\\b KEY EVENTS AND DATES}", paCentre), Text(5100, Box, "{\\b WORK}", paCentre),
             Text(9350, Box, "{\\b TIME ESTIMATE IN HOURS}", paCentre),
             Text(EscapedEdge, Box, "{\\b SOLICITOR COSTS}", paCentre)});
    // These cells start a vertical merge that the next row continues, so both rows must use the
    // same edges up to 11900. Only the last cell differs: the next row splits it at 13000 and
    // 13740 into rate, enhancement and total.
    Row({}, {M(Empty(5100, Box), mtFirst), M(Text(7080, Box, "{\\b SOLICITOR}", paCentre), mtFirst),
             M(Text(9350, Box, "{\\b COUNSEL}", paCentre), mtFirst),
             M(Text(11900, Box, "{\\b DISBURSEMENTS}", paCentre), mtFirst),
             Text(EscapedEdge, Box, "{\\b Rates Applied}", paCentre)});
    Row({}, {M(Empty(5100, Box), mtMerge), M(Empty(7080, Box), mtMerge), M(Empty(9350, Box), mtMerge),
             M(Empty(11900, Box), mtMerge), Text(13000, Box, "{\\b Rates}", paCentre),
             Text(13740, Box, "{\\b Enh (%)}", paCentre), Text(EscapedEdge, Box, "{\\b\\i Total}", paCentre)});

    TCasePlanSchedules* S = Doc->Schedules();
    // Schedules, escaped part and item list may each be missing. A null is carried down to Items
    // and ends in the blank form further below.
    TCasePlanPart* Escaped = S ? S->EscapedPart() : nullptr;
    TExportingList* Items = Escaped ? Escaped->Items() : nullptr;
    // The last lines and the number of hearings under them on one page.
    const TRTFKeepWithNext Keep(RTF(), false);
    // Index of the first line to be kept with the closing rows. It goes negative when there are
    // fewer lines than RowsKeptWithTotals; the comparison below then uses zero, and keeping starts
    // at the first line.
    const int KeptFrom = (Items ? int(Items->Count()) : 0) - kr::eventplan::RowsKeptWithTotals;
    int LineNo = 0;
    // The three callbacks give the text of a phrase, write a blank row and write one line. Blank
    // rows do not advance LineNo, so the index above counts lines of work only.
    kr::eventplan::WalkEscapedLines(
        Items, [&](const TExportPhrase* P, TkrObj* Data) { return Phrase(P, Data); },
        [&] { ExportEscapedCostsBlankRow(false); },
        [&](const kr::eventplan::TEscapedLine& E) {
            TCasePlanSchItem* Line = E.Line;
            // The counter advances on every line but the test is met once. The new table and the
            // keep setting have to come before this line's row is written, or the row would stay
            // with the rows above it.
            if (LineNo++ == std::max(0, KeptFrom)) {
                RTF()->StartTableForKeptRows();
                RTF()->SetKeepWithNext(true);
            }
            // The last line closes the box itself, so no separate bottom row follows when there
            // are items.
            QList<TClaimCell> Cells = DefineEscapedCostsRow(E.Last);
            // The cells' texts keep together; the event and work at the
            // left, the figures at the right.
            auto Put = [&](int c, const TRTFText& Text, TParagraphAlignment Align) {
                // The cells are created as empty ones, so that flag has to be cleared along with
                // setting the text. Edge, rules and vertical alignment stay as
                // DefineEscapedCostsRow set them.
                Cells[c].Text = Text;
                Cells[c].Empty = false;
                Cells[c].Align = Align;
                Cells[c].Keep = pkTogether;
            };
            auto Figure = [&](int c, const QString& Text) {
                if (!Text.isEmpty())
                    Put(c, D(Text), paRight);
            };
            if (E.NewGroup) {
                // The event and its notes appear only on the first line of a group; later lines
                // leave the first column blank.
                Put(0, E.Event, paLeft);
                Cells[0].Notes = &Line->EventNotes();
            }
            Put(1, E.Work, paLeft);
            Cells[1].Notes = &Line->Notes();
            const TExportWorkType Kind = Line->WorkType();
            // Tested on the amount, not on the work type: it decides the enhancement and takes
            // precedence in the total column.
            const bool Profit = !Line->Profit().IsZero();
            // A profit line shows its hours even when they are zero, unless it is an FAS line.
            // Counsel's hours are left out whenever they are zero.
            Figure(2, Kind == ewtProfit && !(Line->IsFAS() && Line->Time() == 0) ? Line->TimeStrEx() : QString());
            Figure(3, Kind == ewtCounselAtts && Line->Time() != 0 ? Line->TimeStrEx() : QString());
            const QString Disb = Kind == ewtCounselDisb ? Line->CounselStrEx()
                                 : Kind == ewtDisb      ? Line->DisbursementStrEx()
                                 : Kind == ewtExpert    ? Line->ExpertStrEx()
                                                        : QString();
            // The note is added only to an existing amount, so it cannot stand alone in the
            // column.
            Figure(4, Disb.isEmpty() ? QString() : Disb + kr::eventplan::PartClaimNote(*Line));
            Figure(5, Line->HasProfit() || Line->HasCounsel() ? Line->RateStrEx() : QString());
            Figure(6, Profit ? Line->EnhRateStrEx() : QString());
            // A counsel attendance of two hours with no profit shows its hours in the counsel
            // column and counsel's cost here. A disbursement without profit leaves this cell
            // blank, as its amount stands in the disbursements column.
            Figure(7, Profit                         ? Line->profitStrEx()
                      : Kind == ewtCounselAtts ? Line->CounselStrEx()
                                               : QString());
            Row({}, Cells);
        });
    // With nothing escaped the form shows 21 blank rows, the last one (i == 20) closing the box.
    if (!Items || Items->Count() == 0) {
        for (int i = 0; i < 21; ++i)
            ExportEscapedCostsBlankRow(i == 20);
    }
    Row({}, {Empty(EscapedEdge)});
    // Switched off after the spacer and before the last row: the spacer still holds on to the
    // hearing count, but the count is not tied to whatever follows the section.
    RTF()->SetKeepWithNext(false);
    Row({}, {Text(3270, Box, "{\\b Number of Hearings +\\line Advocates' Meetings}", paCentre),
             V(Cell(5100, Box, D(Escaped ? Escaped->HearingCountStr() : QString()), paCentre), vaCentre),
             Empty(EscapedEdge, LeftOnly)});
}

// ---- H. Previously instructed solicitors ------------------------------------------------

void TCasePlanEventsSingleAdvocatev1Template::ExportPreviousSolicitors(TCasePlan* Doc)
{
    Row({}, {Text(10000, Box,
                  "{\\fs32\\b FORM H. Costs of previously instructed solicitors}\\line {\\b Not required where no "
                  "previous firm instructed}")});
    Row({}, {Empty(10000, kr::eventplan::TopAndBottom)});
    TCasePlanSchedules* S = Doc->Schedules();
    // The list mixes parts of several types, so the loop filters by type. The check beforehand
    // also covers missing schedules and decides between real sheets and the single blank one.
    if (S && S->HasPrevSolParts()) {
        TExportingList* Parts = S->Parts();
        for (int p = 0; p < Parts->Count(); ++p) {
            auto* Part = static_cast<TCasePlanPart*>(Parts->GetItem(p));
            if (Part->PartType() == cptPrevSol)
                ExportPreviousSolicitorSheet(Part);
        }
    } else {
        ExportPreviousSolicitorSheet(nullptr);
    }
    Row({}, {Empty(8690, kr::eventplan::TopAndBottom)});
    Row({}, {Text(7390, OpenBottom, "{\\b Total Previous Firms' Costs}"), Text(8690, Box, "{\\b Total}"),
             Text(10000, Box, "{\\b VAT}")});
    Row({}, {Empty(7390, OpenTop), Cell(8690, Box, D(S ? S->PrevSolEventsAmountStr() : QString()), paRight),
             Cell(10000, Box, D(S ? S->PrevSolEventsVatAmountStr() : QString()), paRight)});
}

void TCasePlanEventsSingleAdvocatev1Template::ExportPreviousSolicitorSheet(TCasePlanPart* Part)
{
    TkrRTFEngine* W = RTF();
    // Without a part (the blank sheet) the amounts are empty and no box is
    // ticked. Every sheet's boxes carry the same names.
    auto Money = [&](int32_t Edge, uint8_t Rules, QString (TCasePlanPart::*Text)() const) {
        // The getter is passed as a member pointer and called only when there is a part, so
        // callers can name any amount without testing for the blank sheet.
        return Part ? Cell(Edge, Rules, D((Part->*Text)()), paRight) : Empty(Edge, Rules);
    };
    auto Tick = [&](int32_t Edge, uint8_t Rules, const char* Label, const char* Name, bool Checked) {
        // The test of Part here does not protect the callers: Checked is evaluated before the
        // call, so an argument that reads from Part needs its own null test, as in the solicitor
        // row below.
        return Cell(Edge, Rules, F(Label) + W->Checkbox(QString::fromLatin1(Name), Part && Checked));
    };
    auto Amounts = [&](const char* Caption, QString (TCasePlanPart::*Net)() const,
                       QString (TCasePlanPart::*Vat)() const) {
        Row({}, {Text(7390, Box, Caption), Money(8690, Box, Net), Money(10000, Box, Vat)});
    };
    auto TickAsAppropriate = [&] {
        // Lower half of a two-row box. The row before it leaves its amount cells open at the
        // bottom and this one is open at the top, so the two join without a rule between them.
        Row({}, {Text(7390, OpenTop, "Tick as appropriate"), Empty(8690, OpenTop), Empty(10000, OpenTop)});
    };
    Row({}, {Cell(7390, Box, F("{\\b Firm instructed: }") + D(Part ? Part->Description() : QString()) + F("\\line ")),
             Text(8690, Box, "{\\b Total}", paCentre), Text(10000, Box, "{\\b VAT}", paCentre)});
    Row({}, {Text(1300, LeftTop, "{\\b Solicitor - }"),
             Tick(3260, kr::eventplan::TopOnly, "{\\b Profit Costs }", "PrevSolProfit", Part && Part->PrevSolProfitCosts()),
             Tick(4960, kr::eventplan::TopOnly, "{\\b Fixed Fee }", "PrevSolFF", Part && Part->PrevSolFixedFee()),
             Tick(7390, RightTop, "{\\b Events Claimed }", "PrevSolEvents", Part && Part->PrevSolEvents()),
             Money(8690, OpenBottom, &TCasePlanPart::PrevSolProfitStr),
             Money(10000, OpenBottom, &TCasePlanPart::PrevSolVatProfitStr)});
    TickAsAppropriate();
    Amounts("{\\b Disbursements \\line}", &TCasePlanPart::PrevSolDisbsStr, &TCasePlanPart::PrevSolVatDisbsStr);
    // Also called for the blank sheet, with a null part; Tick then leaves the boxes clear whatever
    // the result holds.
    const kr::eventplan::TCounselCharging Charged = kr::eventplan::CounselCharging(Part);
    Row({}, {Text(1300, LeftTop, "{\\b Counsel - }"),
             Tick(2570, kr::eventplan::TopOnly, "{\\b FAS }", "PrCsSolFAS", Charged.FAS),
             Tick(3910, kr::eventplan::TopOnly, "{\\b Events }", "PrevCslEvents", Charged.Events),
             Tick(7390, RightTop, "{\\b Both Claimed }", "PrevCslBoth", Charged.Both),
             Money(8690, OpenBottom, &TCasePlanPart::PrevSolCounselStr),
             Money(10000, OpenBottom, &TCasePlanPart::PrevSolVatCounselStr)});
    TickAsAppropriate();
    Amounts("{\\b Total Costs \\line}", &TCasePlanPart::PrevSolTotalStr, &TCasePlanPart::PrevSolVatTotalStr);
    Row({}, {Text(10000, Box, "{\\b Hearings, Advocates' Meetings and Conferences with Counsel}", paCentre)});
    Row({}, {Text(1800, Box, "{\\b Date}", paCentre), Text(6850, Box, "{\\b Event Type}", paCentre),
             Text(10000, Box, "{\\b Solicitor/Counsel/Both}", paCentre)});
    int n = 0;
    if (Part) {
        TExportingList* Hearings = Part->EventsPrevSolHearings();
        for (int i = 0; i < Hearings->Count(); ++i) {
            auto* Line = static_cast<TCasePlanSchItem*>(Hearings->GetItem(i));
            Row({}, {Cell(1800, Box, Phrase(CasePlanPhrases()->Date(), Line)), Cell(6850, Box, D(Line->Description())),
                     Text(10000, Box, kr::eventplan::PreviousHearingAttendance(*Line))});
            ++n;
        }
    }
    // Each sheet counts its own hearings: a firm with two gets three blank rows, and the blank
    // sheet, where n stays zero, gets five.
    PadRows(n, 5, {Empty(1800, Box), Empty(6850, Box), Empty(10000, Box)});
}
