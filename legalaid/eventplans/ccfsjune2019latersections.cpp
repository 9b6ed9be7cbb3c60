// The CCFS forms' later sections: counsel costs with counsel's travel and
// disbursements (G), the solicitor's advocacy under the scheme and its
// bolt-ons (E), the escaped work (F), the previous providers (H) and the
// billing form (J).
#include "legalaid/eventplans/caseplaneventsccfsjune2019template.h"

#include "core/bill/bill.h"
#include "core/framework/formatpatterns.h"
#include "core/framework/tokenservices.h"
#include "core/work/counsel.h"
#include "export/options/caseplanexportoptions.h"
#include "export/options/claim1exportoptions.h"
#include "export/options/exportoptionsphrases.h"
#include "legalaid/caseplan.h"
#include "legalaid/caseplans/caseplancells.h"
#include "legalaid/caseplans/caseplanwording.h"
#include "legalaid/caseplanschedules.h"
#include "legalaid/caseplanschitem.h"
#include "legalaid/eventplans/eventplanescapedwork.h"
#include "legalaid/claim1schedules.h"
#include "legalaid/procstepevents.h"
#include "writers/rtfengine.h"

using namespace kr::claimcell;
using namespace kr::caseplancell;
using namespace kr::ccfs;

namespace {

// Single sides for cells that are ruled on some edges only. They are bits, joined with | as in Lft
// | Bot.
constexpr uint8_t Lft = TClaimCell::sL;
constexpr uint8_t Rgt = TClaimCell::sR;
constexpr uint8_t Top = TClaimCell::sT;
constexpr uint8_t Bot = TClaimCell::sB;
constexpr TColor Grey = 0x808080;

// The size prefix made once: a form writes it into every cell of tables of
// as many rows as the case has events.
TRTFText Fs18(const TRTFText& Text)
{
    static const TRTFText Prefix = F("\\fs18 ");
    return Prefix + Text;
}
// Case data goes through D first, while F is used for the RTF that belongs to the form.
TRTFText Fs18(const QString& DataText) { return Fs18(D(DataText)); }
// "{\b\fs18 " + Text + "}".
TRTFText BoldFs18(const TRTFText& Text) { return F("{\\b\\fs18 ") + Text + F("}"); }

// Makes one empty cell for each right-hand edge. A padding row has to list the same edges as the
// table's line rows, so change both together.
QList<TClaimCell> BlankCells(std::initializer_list<int32_t> Edges, uint8_t Sides = Box)
{
    QList<TClaimCell> Cells;
    for (int32_t Edge : Edges)
        Cells << Empty(Edge, Sides);
    return Cells;
}

// The cast is unchecked: List must hold TCasePlanSchItem objects, and i must lie below its Count.
TCasePlanSchItem* PlanLineAt(TExportingList* List, int i) { return static_cast<TCasePlanSchItem*>(List->GetItem(i)); }

// The two subtotal rows (only when both counsel had lines), then the net
// total row, on the three cells ending at the two edges and the table's.
void CounselTotals(const std::function<void(std::initializer_list<TClaimCell>)>& Row, int32_t First,
                   int32_t Second, bool Both, TCasePlan* Doc, const QString& Junior, const QString& Leading,
                   const QString& Net)
{
    // The last cell is shaded because these totals are net and have no figure for the VAT column.
    auto Total = [&](const TRTFText& Caption, const TRTFText& Amount) {
        Row({Cell(First, Box, Caption, paRight), Cell(Second, Box, Amount, paRight),
             Shaded(Empty(TableEdge, Box), Grey, 100)});
    };
    // With lines from one counsel only, a subtotal would merely repeat the net total, so both
    // subtotal rows are left out.
    if (Both) {
        Total(BoldFs18(D(Doc->JuniorCounselEventsDescription()) + F(" Total")), Fs18(Junior));
        Total(BoldFs18(D(Doc->LeadingCounselEventsDescription()) + F(" Total")), Fs18(Leading));
    }
    Total(F("{\\b\\fs18 Net Total}"), BoldFs18(D(Net)));
}

} // namespace

// ---- G. Counsel costs -------------------------------------------------------------------

void TCasePlanEventsCCFSJune2019Template::ExportCounselCosts(TCasePlan* Doc)
{
    Row({}, {Text(TableEdge, NoRules, "{\\b G. Counsel Costs}")});
    Row({}, {Cell(TableEdge, NoRules, CounselFeesHeading())});
    // The two headings stand even when the scheme is not wanted. The return also skips the NewPage
    // at the end, so what follows continues on the same page.
    if (!WantCounselFAS())
        return;
    Row({}, {Text(TableEdge, Box,
                  "{\\b Counsel Claims under the Family Advocacy Scheme} - NB a maximum of two conferences can be "
                  "sought across the case")});
    Row({}, {Text(1080, Box, "{\\b\\fs18 Date & if A/E}", paCentre), Text(3290, Box, "{\\b\\fs18 Hearing Type}", paCentre),
             Text(6240, Box, "{\\b\\fs18 Counsel Name}", paCentre), Text(7660, Box, "{\\b\\fs18 Account No.}", paCentre),
             Text(9070, Box, "{\\b\\fs18 Net total (\xC2\xA3)}", paCentre),
             Text(TableEdge, Box, "{\\fs18 {\\b VAT (\xC2\xA3)} if applicable}", paCentre)});
    TCasePlanExportOptions* Phrases = CasePlanPhrases();
    // The callback writes one part's rows and gives back their number. The result of the walk is
    // what PadRows counts on from, so a row written without raising n would make the table too
    // long.
    const int Written = WalkFormParts(Doc, [&](TCasePlanPart* Part, int) {
        int n = 0;
        // A future part is marked (E) and a part of any other type (A), to answer the "if A/E" in
        // the column head.
        const TRTFText Mark = F(Part->PartType() == cptFuture ? " (E)" : " (A)");
        TExportingList* Disbs = Part->DisbsList();
        for (int i = 0; i < Disbs->Count(); ++i) {
            TCasePlanSchItem* Line = PlanLineAt(Disbs, i);
            // Counsel's fees and counsel's expenses share the disbursements list. This test keeps
            // the fees; ExportCounselDisbursements makes the opposite test on CounselExpenses, so
            // no line lands in both tables.
            if (Line->WorkType() != ewtCounselDisb || Line->CounselExpenses())
                continue;
            Row({}, {Cell(1080, Box, Fs18(Phrase(Phrases->Date(), Line) + Mark)), Cell(3290, Box, Fs18(Line->Event())),
                     Cell(6240, Box, Fs18(Line->FeeEarnerName())), Cell(7660, Box, Fs18(Line->CounselAccNo())),
                     Cell(9070, Box, Fs18(Line->CounselStrEx()), paRight),
                     Cell(TableEdge, Box, Fs18(Line->VatAmountStrEx()), paRight)});
            ++n;
        }
        return n;
    });
    // Fills the table up to 34 rows: 10 fee lines are followed by 24 blank ones.
    PadRows(Written, 34, BlankCells({1080, 3290, 6240, 7660, 9070, TableEdge}));
    // A plan without schedules still gets its total row, with the amount left empty.
    Row({}, {Text(7660, Box, "{\\b\\fs18 Net Total}", paRight),
             Cell(9070, Box, D(Doc->Schedules() ? Doc->Schedules()->CounselFGFEventsAmountStr() : QString()), paRight),
             Shaded(Empty(TableEdge, Box), Grey, 100)});
    NewPage();
}

void TCasePlanEventsCCFSJune2019Template::ExportCounselEventsCosts(TCasePlan* Doc)
{
    Row({}, {Text(TableEdge, NoRules, "{\\b Part 2 - Extra Costs for counsel using Events}")});
    ExportCounselTravel(Doc);
    // An empty strip ruled above and below parts the travel table from the disbursements table.
    Row({}, {Empty(TableEdge, kr::eventplan::TopAndBottom)});
    ExportCounselDisbursements(Doc);
}

void TCasePlanEventsCCFSJune2019Template::ExportCounselTravel(TCasePlan* Doc)
{
    // This row is open below, the next has sides only and the third is open above, so the three
    // read as one box. A row put between them must keep to the same pattern.
    Row({}, {Cell(TableEdge, OpenBottom, CounselTravelHeading())});
    Row({}, {Text(TableEdge, Sides, "{\\b Justification for distant counsel:}")});
    Row({}, {Cell(TableEdge, OpenTop, D(Doc->DistantCounselJustification()))});
    // These seven edges return in the line rows and in the blank row below, and the totals use the
    // last three of them.
    Row({}, {Text(1250, Box, "{\\b\\fs18 Date of hearing}"), Text(3520, Box, "{\\b\\fs18 Counsel Name}"),
             Text(4650, Box, "{\\b\\fs18 Account No}"), Text(5610, Box, "{\\fs18 {\\b Distance} (miles)}"),
             Text(8050, Box, "{\\b\\fs18 Where From/To}"),
             Cell(9300, Box, F("{\\fs18 {\\b Net Cost (\xC2\xA3)} (the rate is ") + CounselTravelRate() + F(")}")),
             Text(TableEdge, Box, "{\\fs18 {\\b VAT (\xC2\xA3)} (if applicable)}")});
    TCasePlanExportOptions* Phrases = CasePlanPhrases();
    // Counsel are the plan's bill's: found once for the table, not through
    // every event's owners.
    const auto* Bill = dynamic_cast<const TBill*>(Doc->FindOwner(u"TBill"));
    // These flags outlive the walk because a junior and a leader may appear in different parts.
    // They decide whether the totals are split by counsel.
    bool JuniorSeen = false;
    bool LeaderSeen = false;
    const int Written = WalkFormParts(Doc, [&](TCasePlanPart* Part, int) {
        int n = 0;
        TExportingList* Items = Part->Items();
        for (int i = 0; i < Items->Count(); ++i) {
            TCasePlanSchItem* Line = PlanLineAt(Items, i);
            const TProcStepEvent* E = Line->Events();
            // A line without an event has no advocates to ask, so it gives no travel row.
            if (!E)
                continue;
            // Writes a row for one advocate, or nothing when the advocate is absent, not enabled
            // or has no travel. Seen is set only once a row is written, so an advocate without
            // travel does not bring in the subtotals.
            auto Travel = [&](const TAdvocateEvent* A, bool& Seen) {
                if (!A || !A->Enabled() || !A->HasTravel())
                    return;
                // When no counsel is found the row is still written with name and account number
                // empty, so that its distance and cost are not lost from the table.
                const auto* Counsel = dynamic_cast<const TCounsel*>(A->GetAdvocate(Bill));
                Row({}, {Cell(1250, Box, Fs18(Phrase(Phrases->Date(), Line))),
                         Cell(3520, Box, Fs18(Counsel ? Counsel->Description() : QString())),
                         Cell(4650, Box, Fs18(Counsel ? Counsel->AccountNumber() : QString())),
                         Cell(5610, Box, Fs18(A->TravelDistance())),
                         Cell(8050, Box, Fs18(A->TravelDestination())),
                         Cell(9300, Box, Fs18(A->TravelNetStr()), paRight),
                         Cell(TableEdge, Box, Fs18(A->TravelVatStr()), paRight)});
                Seen = true;
                // Counts rows, not events: an event where both the junior and the leader travelled
                // adds two.
                ++n;
            };
            // The junior's row comes before the leader's, in the same order as the subtotals.
            Travel(E->JuniorCounsel(), JuniorSeen);
            Travel(E->LeadingCounsel(), LeaderSeen);
        }
        return n;
    });
    PadRows(Written, 10, BlankCells({1250, 3520, 4650, 5610, 8050, 9300, TableEdge}));
    TCasePlanSchedules* S = Doc->Schedules();
    // Row belongs to the template while CounselTotals is a free function, so it is handed over as
    // a callable. With the edges 8050 and 9300 the caption spans the first five columns and the
    // amount stands under the net cost.
    CounselTotals([&](std::initializer_list<TClaimCell> Cells) { Row({}, Cells); }, 8050, 9300,
                  JuniorSeen && LeaderSeen, Doc, S ? S->JuniorCounselTravelEventsAmountStr() : QString(),
                  S ? S->LeadingCounselTravelEventsAmountStr() : QString(),
                  S ? S->CounselTravelEventsAmountStr() : QString());
}

void TCasePlanEventsCCFSJune2019Template::ExportCounselDisbursements(TCasePlan* Doc)
{
    Row({}, {Text(TableEdge, Box, "{\\b Counsel - Disbursements}\\line ")});
    Row({}, {Text(8050, Box, "{\\fs18 {\\b Disbursement Type} (please quote any applicable rates (\xC2\xA3) and dates)}"),
             Text(9300, Box, "{\\b\\fs18 Net Cost (\xC2\xA3)}"), Text(TableEdge, Box, "{\\b\\fs18 VAT (\xC2\xA3)}")});
    TCasePlanExportOptions* Phrases = CasePlanPhrases();
    bool JuniorSeen = false;
    bool LeaderSeen = false;
    const int Written = WalkFormParts(Doc, [&](TCasePlanPart* Part, int) {
        int n = 0;
        TExportingList* Disbs = Part->DisbsList();
        for (int i = 0; i < Disbs->Count(); ++i) {
            TCasePlanSchItem* Line = PlanLineAt(Disbs, i);
            // Takes the lines that the fees table leaves out. The statement after it records which
            // counsel the line belongs to, for the choice of subtotals.
            if (Line->WorkType() != ewtCounselDisb || !Line->CounselExpenses())
                continue;
            (Line->Leader() ? LeaderSeen : JuniorSeen) = true;
            Row({}, {Cell(8050, Box, Fs18(Phrase(Phrases->Disbs(), Line))),
                     Cell(9300, Box, Fs18(Line->CounselStrEx()), paRight),
                     Cell(TableEdge, Box, Fs18(Line->VatAmountStrEx()), paRight)});
            ++n;
        }
        return n;
    });
    // The same minimum of ten rows as the travel table, but on this table's three edges.
    PadRows(Written, 10, BlankCells({8050, 9300, TableEdge}));
    TCasePlanSchedules* S = Doc->Schedules();
    // The caption falls under the description column and the amount under the net cost. Schedules
    // may be null, in which case the total rows print without figures.
    CounselTotals([&](std::initializer_list<TClaimCell> Cells) { Row({}, Cells); }, 8050, 9300,
                  JuniorSeen && LeaderSeen, Doc, S ? S->JuniorCounselExpensesEventsAmountStrEx() : QString(),
                  S ? S->LeadingCounselExpensesEventsAmountStrEx() : QString(),
                  S ? S->CounselExpensesEventsAmountStrEx() : QString());
}

// ---- E. Solicitor advocacy under the scheme and its bolt-ons ----------------------------

void TCasePlanEventsCCFSJune2019Template::ExportSolicitorAdvocacyFAS(TCasePlan* Doc)
{
    // This table has a width of its own, so its last column ends at Edge and not at TableEdge.
    constexpr int32_t Edge = 15250;
    // Twelve right-hand edges, one for each entry of Heads in the same order. The heading loop
    // runs to 12 over both, so a column added to or taken from one must change the other and the
    // loop.
    const QList<int32_t> Edges{1250, 2210, 3520, 4760, 6180, 7320, 8730, 10040, 11280, 12590, 13840, Edge};
    const char* Heads[] = {"\\b\\fs18 Date of Hearing",
                           "\\b\\fs18 Type of Judge\\par HCJD/CJL/C",
                           "\\b\\fs18 Interim/ Final Advocates Meeting or FDR",
                           "\\b\\fs18 Actual time spent (mins)",
                           "\\b\\fs18 Number of hearing units or days if final hearing",
                           "\\b\\fs18 Rate of units (\xC2\xA3)",
                           "\\b\\fs18 Standard fee total cost (\xC2\xA3)",
                           "\\b\\fs18 Cost of Bolt-ons (\xC2\xA3)",
                           "\\b\\fs18 Advocate bundle payment (\xC2\xA3)",
                           "\\b\\fs18 Settlement fee (\xC2\xA3)",
                           "\\b\\fs18 Exceptional travel",
                           "\\b\\fs18 Net Total (\xC2\xA3)"};
    // The title keeps its open parenthesis as the form has it.
    Row({}, {Text(Edge, OpenBottom,
                  "\\b E - Solicitor Advocacy Costs under Family Advocacy Scheme (where provider is using "
                  "\xC2\xA3" "707+FAS model")});
    QList<TClaimCell> HeadCells;
    for (int i = 0; i < 12; ++i)
        HeadCells << Text(Edges[i], Box, Heads[i], paCentre);
    Row({}, HeadCells);
    TCasePlanSchedules* S = Doc->Schedules();
    // The callback gives eleven texts, for the second column to the twelfth, in the order of
    // Heads; the hearing date is not among them. Swapping two entries would put figures under the
    // wrong heading without any error.
    const int n = WriteSchemeHearings(Doc, Edges, 0, [](const TClaim1FASSchItem& Line) {
        return QStringList{Line.CourtJudgeStr(),   Line.HearingTypeStr(),   QString::number(Line.Time()),
                           Line.HearingUnitsStr(), Line.RateStrEx(),        Line.BasicStrEx(),
                           Line.BoltOnCostStr(),   Line.BundleCostStr(),    Line.SettlementFeeStr(),
                           Line.TravelFeeStr(),    Line.profitStrEx()};
    });
    QList<TClaimCell> Blank;
    for (int32_t E : Edges)
        Blank << Empty(E, Box);
    // Fills up to 19 rows: 4 hearings leave 15 blanks, drawn on the same twelve edges.
    PadRows(n, 19, Blank);
    // The label runs across the first eleven columns, so the amount stands under the net total.
    Row({}, {Text(13840, Box, "\\b\\fs18 Net Total", paRight),
             Cell(Edge, Box, Fs18(S ? S->EventsFASNetAmountStr() : QString()))});
}

void TCasePlanEventsCCFSJune2019Template::ExportFASBoltOns(TCasePlan* Doc)
{
    Row({}, {Text(TableEdge, NoRules, "\\b FAS Bolt-ons")});
    // The head takes two rows. The first two cells start a vertical merge that the next row
    // continues with mtMerge, while the travel heading spans the two columns split beneath it.
    Row({}, {M(Text(1700, Box, "{\\b\\fs18 Date of\\par hearing}", paCentre), mtFirst),
             M(Text(4310, Box, "{\\fs18 {\\b Bolt on claimed}\\par (please insert relevant\\par nos.)}", paCentre),
               mtFirst),
             Text(TableEdge, Box, "{\\b\\fs18 Exceptional travel bolt-on}", paCentre)});
    // The stray parenthesis after "Distance" is the form's own.
    Row({}, {M(Empty(1700, Box), mtMerge), M(Empty(4310, Box), mtMerge),
             Text(6120, Box, "{\\b\\fs18 Distance})", paCentre), Text(TableEdge, Box, "{\\b\\fs18 Where From/ To}", paCentre)});
    TCasePlanSchedules* S = Doc->Schedules();
    TCasePlanExportOptions* Phrases = CasePlanPhrases();
    int n = 0;
    // The walk is told which list to take from each part by a member pointer. It hands over the
    // part, its bolt-ons and whether a part heading is due.
    kr::eventplan::WalkSchemeParts(S, &TCasePlanPart::EventsBoltOns, [&](TCasePlanPart* Part,
                                                                         TExportingList* BoltOns, bool Heading) {
        // The heading spans the first two columns and is no bolt-on row.
        if (Heading)
            Row({}, {Cell(4310, Box, Fs18(Phrase(ApplicationExportOptions().CLAIM1EP()->PartHeading(), Part)),
                          paCentre)});
        for (int i = 0; i < BoltOns->Count(); ++i) {
            // The cast is unchecked and relies on EventsBoltOns holding bolt-on items, which are
            // of another type than the plan lines elsewhere here.
            auto* Line = static_cast<TClaim1BoltOnSchItem*>(BoltOns->GetItem(i));
            Row({}, {Cell(1700, Box, Fs18(Phrase(Phrases->Date(), Line)), paCentre),
                     Cell(4310, Box, Fs18(Line->Description()), paCentre),
                     Cell(6120, Box, Fs18(Line->TravelDistance()), paCentre),
                     Cell(TableEdge, Box, Fs18(Line->TravelDestination()), paCentre)});
            ++n;
        }
    });
    QList<TClaimCell> Blank;
    // TableEdge is cast because a braced list in a range-for needs all its values to be of one
    // type.
    for (int32_t E : {1700, 4310, 6120, int(TableEdge)})
        Blank << Text(E, Box, " ", paCentre);
    // Since n leaves out the headings, 2 bolt-ons under 2 headings still get 3 blank rows to make
    // five.
    PadRows(n, 5, Blank);
}

// ---- F. Escaped costs ---------------------------------------------------------------------

void TCasePlanEventsCCFSJune2019Template::ExportEscapedCosts(TCasePlan* Doc)
{
    constexpr int32_t Edge = 15360;
    // The nine columns of the line rows. The head and total rows repeat some of these numbers as
    // literals, so a moved edge has to be changed there too.
    constexpr int32_t Edges[] = {1530, 5900, 7200, 8340, 9030, 10430, 11850, 13270, Edge};
    Row({}, {Text(Edge, Box, "{\\b F. Costs that have escaped CCFS, e.g. appeal work (exc of VAT)}.")});
    // The first two heads are merged down over both head rows. The disbursements head is instead
    // two cells with no rule between them, this one open below and the next one open above.
    Row({}, {M(Text(1530, Box, "{\\b\\fs18 Key events & dates}", paCentre), mtFirst),
             M(Text(5900, Box, "{\\b\\fs18 Breakdown of Work}", paCentre), mtFirst),
             Text(10430, Box, "{\\b\\fs18 Solicitor Costs}", paCentre), Text(13270, Box, "{\\b\\fs18 Counsel Fees}", paCentre),
             Text(Edge, Lft | Rgt | Top, "{\\b\\fs18 Disbursements}", paCentre)});
    Row({}, {M(Empty(1530, Box), mtMerge), M(Empty(5900, Box), mtMerge),
             Text(7200, Box, "\\fs18 Estimate in hours", paCentre), Text(8340, Box, "\\fs18 Hourly rate (\xC2\xA3)", paCentre),
             Text(9030, Box, "\\fs18 Enh (%)", paCentre), Text(10430, Box, "\\fs18 Net total (\xC2\xA3)", paCentre),
             Text(11850, Box, "\\fs18 Estimate in hours", paCentre), Text(13270, Box, "\\fs18 Net total (\xC2\xA3)", paCentre),
             Text(Edge, Lft | Rgt | Bot, "{\\b\\fs18 (\xC2\xA3)}")});
    // The line cells: the first at the top, the others at the bottom; only
    // the table's last row is closed below.
    auto Blank = [&](bool Last) {
        // Last chooses the bottom rule: a row with sides only lets the column run on, and OpenTop
        // closes the table.
        QList<TClaimCell> Cells;
        for (int32_t E : Edges)
            Cells << V(Empty(E, Last ? OpenTop : Sides), E == Edges[0] ? vaTop : vaBottom);
        Row({}, Cells);
    };
    TCasePlanSchedules* S = Doc->Schedules();
    // Schedules, the escaped part and its items may each be missing. Any of these gives a Count of
    // 0 and so the blank table further down.
    TCasePlanPart* Escaped = S ? S->EscapedPart() : nullptr;
    TExportingList* Items = Escaped ? Escaped->Items() : nullptr;
    const int Count = Items ? Items->Count() : 0;
    // The walk receives three callables: one makes the text of a phrase, one writes a blank row
    // and one writes a line. The blank row passed here never closes the table, since that is left
    // to the line marked Last.
    kr::eventplan::WalkEscapedLines(
        Items, [&](const TExportPhrase* P, TkrObj* Data) { return Phrase(P, Data); }, [&] { Blank(false); },
        [&](const kr::eventplan::TEscapedLine& E) {
            TCasePlanSchItem* Line = E.Line;
            const uint8_t Rules = E.Last ? OpenTop : Sides;
            // The event text and its notes stand only on the first line of a group. Later lines
            // leave the cell empty, so the event reads as one entry beside several lines of work.
            const TClaimCell First =
                E.NewGroup ? K(N(V(Cell(Edges[0], Rules, Fs18(E.Event)), vaTop), Line->EventNotes()), pkTogether)
                           : V(Empty(Edges[0], Rules), vaTop);
            auto Amount = [&](int32_t At, const QString& Text) {
                return K(V(Cell(At, Rules, Fs18(Text), paRight), vaBottom), pkTogether);
            };
            // An empty cell without the size prefix or the keep-together mark that Amount gives.
            auto Absent = [&](int32_t At) { return V(Empty(At, Rules), vaBottom); };
            // A scheme line with no time recorded shows an empty hours cell instead of a zero.
            const bool Untimed = Line->IsFAS() && Line->Time() == 0;
            // Rate, enhancement and net total hang together on this: a line with zero profit shows
            // none of the three.
            const bool Profit = !Line->Profit().IsZero();
            // Only disbursement and expert lines have a figure here, and for other work types the
            // string stays empty.
            const QString Disb = Line->WorkType() == ewtDisb     ? Line->DisbursementStrEx()
                                 : Line->WorkType() == ewtExpert ? Line->ExpertStrEx()
                                                                 : QString();
            // The hours go under the solicitor for ewtProfit and under counsel for ewtCounselAtts.
            // An ewtDisb line with zero profit thus has no hours, rate or solicitor total, and its
            // amount appears in the last column followed by any part-claim note.
            Row({}, {First, K(N(V(Cell(Edges[1], Rules, Fs18(E.Work)), vaBottom), Line->Notes()), pkTogether),
                     Amount(7200, Line->WorkType() == ewtProfit && !Untimed ? Line->TimeStrEx() : QString()),
                     Profit ? Amount(8340, Line->RateStrEx()) : Absent(8340),
                     Amount(9030, Profit ? Line->EnhRateStrEx() : QString()),
                     Profit ? Amount(10430, Line->profitStrEx()) : Absent(10430),
                     Amount(11850, Line->WorkType() == ewtCounselAtts && !Untimed ? Line->TimeStrEx() : QString()),
                     Amount(13270, Line->CounselStrEx()), Amount(Edge, Disb + kr::eventplan::PartClaimNote(*Line))});
        });
    // Without lines the form shows 21 blank rows, and the one at i == 20 closes the table. A
    // single line is enough to leave them all out.
    if (Count == 0) {
        for (int i = 0; i < 21; ++i)
            Blank(i == 20);
    }
    // The label spans the first five columns. The counsel hours column is shaded because it gets
    // no total.
    Row({}, {Text(9030, Box, "{\\b\\fs18 Net Totals}", paRight),
             Cell(10430, Box, Fs18(S ? S->EscapedProfitStr() : QString())),
             Shaded(Empty(11850, Box), 0xC0C0C0, 100),
             Cell(13270, Box, Fs18(S ? S->EscapedCounselStrEx() : QString())),
             Cell(Edge, Box, Fs18(S ? S->EscapedDisbsStrEx() : QString()))});
}

// ---- H. Previous providers --------------------------------------------------------------

void TCasePlanEventsCCFSJune2019Template::ExportPreviousProviders(TCasePlan* Doc)
{
    // Cleared at each export, so that the first sheet follows the section heading directly. A flag
    // left over from an earlier export would push it to a new page.
    FProviderSheetWritten = false;
    Row({}, {Text(TableEdge, Box,
                  "{\\b H. Costs of previously instructed Providers} (not required where no previous firm "
                  "instructed or the previous firm has their own high cost contract)\\line {\\b please submit a "
                  "copy of this sheet for each previous provider}")});
    TCasePlanSchedules* S = Doc->Schedules();
    // With no previous provider on record, one empty sheet is written from a null Part, to be
    // filled in by hand.
    if (!S || !S->HasPrevSolParts()) {
        ExportPreviousProvider(nullptr);
        return;
    }
    TExportingList* Parts = S->Parts();
    for (int p = 0; p < Parts->Count(); ++p) {
        auto* Part = static_cast<TCasePlanPart*>(Parts->GetItem(p));
        // Parts of other types share this list and are passed over, and each previous provider
        // gets a sheet of its own.
        if (Part->PartType() == cptPrevSol)
            ExportPreviousProvider(Part);
    }
}

void TCasePlanEventsCCFSJune2019Template::ExportPreviousProvider(TCasePlanPart* Part)
{
    // Writes one sheet. Part may be null for the blank form, so each read of it below has to be
    // guarded.
    TkrRTFEngine* W = RTF();
    if (FProviderSheetWritten)
        NewPage();
    // Takes the getter as a member pointer so that the null test stands in one place: without a
    // Part the cell is drawn empty, with the same rules.
    auto Money = [&](int32_t Edge, uint8_t Sides, QString (TCasePlanPart::*Text)() const) {
        return Part ? Cell(Edge, Sides, D((Part->*Text)()), paRight) : Empty(Edge, Sides);
    };
    auto Tick = [&](const char* Label, const char* Name, bool Checked) {
        return F(Label) + W->Checkbox(QString::fromLatin1(Name), Part && Checked);
    };
    // One row with a caption, a net figure and a VAT figure. Callers pass OpenBottom when a row of
    // tick boxes follows and closes the box, and Box when the row stands alone.
    auto Amounts = [&](const char* Caption, uint8_t Sides, QString (TCasePlanPart::*Net)() const,
                       QString (TCasePlanPart::*Vat)() const) {
        Row({}, {Text(6580, Sides, Caption), Money(8240, Sides, Net), Money(TableEdge, Sides, Vat)});
    };
    Row({}, {Cell(6580, Box, F("{\\b Name of Previous Provider: }") + D(Part ? Part->Description() : QString())
                                 + F("\\line ")),
             Text(8240, Box, "{\\b Net total}", paCentre), Text(TableEdge, Box, "{\\b VAT}", paCentre)});
    Amounts("Solicitor - please tick as appropriate", OpenBottom, &TCasePlanPart::PrevSolProfitStr,
            &TCasePlanPart::PrevSolVatProfitStr);
    // Part is tested here as well as in Tick because the arguments are evaluated before Tick is
    // entered.
    Row({}, {Cell(2830, Lft | Bot, Tick("Profit Costs ", "PrevSolProfit", Part && Part->PrevSolProfitCosts())),
             Cell(5100, Bot, Tick("Fixed Fee ", "PrevSolFF", Part && Part->PrevSolFixedFee())),
             Cell(6580, Rgt | Bot, Tick("Events", "PrevSolEvents", Part && Part->PrevSolEvents())), Empty(8240, OpenTop),
             Empty(TableEdge, OpenTop)});
    Amounts("Disbursements \\line", Box, &TCasePlanPart::PrevSolDisbsStr, &TCasePlanPart::PrevSolVatDisbsStr);
    Amounts("Counsel - please tick as appropriate", OpenBottom, &TCasePlanPart::PrevSolCounselStr,
            &TCasePlanPart::PrevSolVatCounselStr);
    // Called for the blank sheet too, where Part is null. Tick then leaves the three boxes clear
    // whatever the flags are.
    const kr::eventplan::TCounselCharging Charged = kr::eventplan::CounselCharging(Part);
    Row({}, {Cell(1530, Lft | Bot, Tick("FAS", "PrCsSolFAS", Charged.FAS)),
             Cell(3230, Bot, Tick("Events", "PrevCslEvents", Charged.Events)),
             Cell(6580, Rgt | Bot, Tick("Both Claimed", "PrevCslBoth", Charged.Both)), Empty(8240, OpenTop),
             Empty(TableEdge, OpenTop)});
    Amounts("{\\b Total Costs \\line}", Box, &TCasePlanPart::PrevSolTotalStr, &TCasePlanPart::PrevSolVatTotalStr);
    Row({}, {Text(TableEdge, Box,
                  "In all cases, please provide a chronological list of the previous provider's Hearings, Advocate "
                  "Meetings and Conferences with Counsel below")});
    Row({}, {Text(2210, Box, "{\\b Date}", paCentre), Text(6580, Box, "{\\b Event Type}", paCentre),
             Text(TableEdge, Box, "{\\b Solicitor/Counsel/Both}", paCentre)});
    // Stays 0 on the blank sheet, which then gets all 15 rows empty; a provider with 6 hearings
    // gets 9 blanks.
    int n = 0;
    if (Part) {
        TCasePlanExportOptions* Phrases = CasePlanPhrases();
        TExportingList* Hearings = Part->EventsPrevSolHearings();
        for (int i = 0; i < Hearings->Count(); ++i) {
            TCasePlanSchItem* Line = PlanLineAt(Hearings, i);
            Row({}, {Cell(2210, Box, Phrase(Phrases->Date(), Line)), Cell(6580, Box, D(Line->Description())),
                     Text(TableEdge, Box, kr::eventplan::PreviousHearingAttendance(*Line))});
            ++n;
        }
    }
    PadRows(n, 15, BlankCells({2210, 6580, TableEdge}));
    // Set last, so the page break comes before the next sheet and none trails after the final one.
    FProviderSheetWritten = true;
}

// ---- J. The billing form ------------------------------------------------------------------

void TCasePlanEventsCCFSJune2019Template::ExportBillingForm(TCasePlan* Doc)
{
    namespace w = kr::caseplanwording;
    TkrRTFEngine* W = RTF();
    // Nothing refers to this object again; it acts by its lifetime. It has to be a named local
    // made before the first field, as a temporary would be gone before any field is written.
    const kr::eventplan::TFormFieldsOn Fields(W);

    // Yes and No have separate flags, so a question that the case leaves unanswered can show both
    // boxes clear.
    auto Question = [&](const char* Label, const char* Yes, bool YesOn, const char* No, bool NoOn) {
        Row({}, {Text(6300, Box, Label), Cell(8280, Box, F("Yes ") + W->Checkbox(QString::fromLatin1(Yes), YesOn)),
                 Cell(TableEdge, Box, F("No ") + W->Checkbox(QString::fromLatin1(No), NoOn))});
    };
    // Field contents are case text: the writer escapes them as plain text.
    auto Field = [&](int32_t Split, const char* Label, const char* Name, const QString& Content) {
        Row({}, {Text(Split, Box, Label), Cell(TableEdge, Box, W->FormField(QString::fromLatin1(Name), Content))});
    };
    Row({}, {Text(TableEdge, Box, "{\\b J. Non CCMS billing form}\\line ")});
    Row({}, {Text(TableEdge, Box, "{\\b Bill payment information - use on non-CCMS cases to obtain payment of costs}\\line ")});
    // The flags look crossed but are not: a final bill is one with no further claims, so
    // FurtherClaimsNo ticks Yes.
    Question("Is this the final bill on this certificate?\\line ", "FinalBillYes", Doc->FurtherClaimsNo(), "FinalBillNo",
             Doc->FurtherClaimsYes());
    Question("Does this claim cover more than one certificate?\\line ", "MultiCertificateYes",
             Doc->MultiCertificateYes(), "MultiCertificateNo", Doc->MultiCertificateNo());
    Field(6300, "If yes, please give the other case reference numbers:\\line ", "OtherCerts",
          Doc->NonMainCertificateNos());
    Field(6300, "Legal Aid Account number:\\line ", "AccountNo", Doc->LAAAccountno());
    Field(6300, "Date of final work on the case, excluding bill preparation:\\line ", "FinalWorkDate",
          Doc->FinalWorkDateStr());
    // No is the plain negation of Yes here, so one of the two boxes is always ticked, unlike the
    // questions above.
    Question("Did the case conclude under a high court level judge?\\line ", "HCJudgeYes", Doc->FinishHC(),
             "HCJudgeNo", !Doc->FinishHC());
    Row({}, {Text(TableEdge, OpenBottom,
                  "{\\b Outcome codes} - when answering the following questions, please use the relevant codes "
                  "referred to in the Certificate Outcomes Checklist.\\line ")});
    // The outcome questions split at 8280 instead of 6300, which gives the question more room and
    // the code less.
    Field(8280, "1.  At what stage did case end?\\line ", "OutcomeStage", Doc->OutcomeStageStr());
    Field(8280, "2.  How did case end?\\line ", "OutcomeHow", Doc->OutcomeHowStr());
    Field(8280, "3.  What was the result?\\line ", "OutcomeResult", Doc->OutcomeResultStr());
    Field(8280, "4.  Was ADR proposed or used?\\line ", "OutcomeADR", Doc->OutcomeADRStr());
    Field(8280, "5.  Were significant wider public benefits achieved?\\line ", "OutcomeBenefits",
          Doc->OutcomeBenefitsStr());
    // The certification is one box made of several rows: the first is open below, the middle rows
    // rule just their outer sides and the last closes the bottom.
    Row({}, {Text(TableEdge, OpenBottom, "{\\b Certification}")});
    Row({}, {Cell(TableEdge, Sides, F(w::CCFSCertification.Rtf) + F("\\line "))});
    // The empty cells with a bottom rule are the lines to write on, from 1400 to 7240 for the
    // signature and from 7980 to 10020 for the date.
    Row({}, {Text(1400, Lft, "Signed:"), Empty(7240, Bot), Text(7980, NoRules, "Date:"), Empty(10020, Bot), Empty(TableEdge, Rgt)});
    Row({}, {Cell(TableEdge, Sides, F(w::CCFSAuthorisedLitigator.Rtf) + F("\\line "))});
    Row({}, {Text(1400, Lft, "Name:"),
             Cell(TableEdge, Rgt, W->FormField(QStringLiteral("CertificationName"), Doc->CertificationName()))});
    // Closes the box. The three cells rule the bottom across the whole width, and the outer two
    // carry the side rules down to it.
    Row({}, {Empty(1400, Lft | Bot), Empty(10020, Bot), Empty(TableEdge, Rgt | Bot)});
}
