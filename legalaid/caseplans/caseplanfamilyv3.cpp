/*
 * Writes the version 3 family case plan as a run of RTF tables, each section overriding a step of
 * the standard staged plan. Data comes from the TCasePlan and its parts and goes out through
 * shared cell helpers and the writer that RTF() returns; with no writer a section writes nothing.
 * ExportFutureCosts draws one stage per call and hands its lines one by one to ExportFASCosts,
 * which follows the key events through a string its caller owns. ExportCaseManagement adds an
 * appendix of the expert lines that AppendixExpertLines gathers from the whole schedule.
 */
#include "legalaid/caseplans/caseplanfamilyv3.h"

#include "core/bill/bill.h"
#include "core/casefile/file.h"
#include "core/framework/appnames.h"
#include "core/framework/classinfo.h"
#include "core/framework/formatpatterns.h"
#include "core/model/krdate.h"
#include "core/work/counsel.h"
#include "core/work/limitation.h"
#include "export/model/notelines.h"
#include "legalaid/caseplan.h"
#include "legalaid/caseplans/caseplancells.h"
#include "legalaid/caseplans/caseplanfamily.h"
#include "legalaid/caseplanschedules.h"
#include "legalaid/caseplanschitem.h"
#include "writers/rtfengine.h"

using namespace kr::claimcell;
using namespace kr::caseplancell;
using namespace kr::caseplanfamily;

namespace {

// The cast is unchecked, so the list must hold TCasePlanPart objects only; it is used on the
// section and stage lists of the schedules.
TCasePlanPart* V3Part(TExportingList* List, int i) { return static_cast<TCasePlanPart*>(List->GetItem(i)); }
// Also unchecked: meant for the Items() of a stage, not for a disbursement list, whose entries
// AppendixExpertLines tests with dynamic_cast.
TCasePlanSchItem* V3Line(TExportingList* List, int i) { return static_cast<TCasePlanSchItem*>(List->GetItem(i)); }

// Formats the sums added up in the appendix; single lines bring their amounts already formatted
// through their own StrEx methods.
QString V3Money(Currency Amount) { return FormatMoneyPattern(Amount, QString(), 0); }

// A future line's columns: key event, work, time, counsel, disbursements,
// rate, enhancement, total.
constexpr int32_t LineEdges[] = {2040, 5040, 6500, 8410, 10200, 11730, 12640, 14000};

// Rules for cells that only lend an edge to a neighbouring box, so that a box can be closed from
// the row or column beside it.
constexpr uint8_t RightOnly = TClaimCell::sR;
constexpr uint8_t LeftOnly = TClaimCell::sL;
constexpr uint8_t TopOnly = TClaimCell::sT;
constexpr uint8_t BottomOnly = TClaimCell::sB;

} // namespace

// The description is built on the first call and shared afterwards. It takes the address of the
// parent's description, which is what links this class to the standard template.
const TkrClassInfo& TCasePlanFamilyV3Template::StaticClass()
{
    // The name is the same text under which RegisterCasePlanClasses registers the factory; the two
    // must stay in step.
    static const TkrClassInfo Info{"TCasePlanFamilyV3Template", &TCasePlanStandardTemplate::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& TCasePlanFamilyV3Template::ClassType() const { return StaticClass(); }

// The date block

void TCasePlanFamilyV3Template::ExportDates(TCasePlan* Doc)
{
    if (!RTF())
        return;
    // A plan without a registration date still prints the row, with an empty box.
    const QString HighCost = Doc->HighCostDate() ? Doc->HighCostDate()->DateStr() : QString();
    // Each cell is given by the position of its right edge, so its width is the difference from
    // the one before: here 3000, 3000, 3000 and 5000. The bottom rules drawn in this row form the
    // top of the boxes below.
    Row({}, {Empty(3000), Empty(6000, BottomOnly), Empty(9000),
             Cell(14000, BottomOnly, BU(F("Certificate reference number(s)")))});
    // The certificate numbers start a cell merged downwards; the next row must continue it with
    // mtMerge at the same edge, 14000, so that a long list can use the height of both rows.
    Row({}, {Cell(3000, RightOnly, BU(F("Date of Case Plan:-"))), Cell(6000, Box, D(Doc->CasePlanDateStr()), paCentre),
             Empty(9000, Sides), M(Cell(14000, Box, D(Doc->CertificateNos())), mtFirst)});
    Row({}, {Cell(3000, RightOnly, BU(F("VHCC Registration Date:-"))), Cell(6000, Box, D(HighCost), paCentre),
             Empty(9000, Sides), M(Empty(14000, Box), mtMerge)});
    Row({}, {Empty(3000), Empty(6000, TopOnly), Empty(9000), Empty(14000, TopOnly)});
}

// Case information

void TCasePlanFamilyV3Template::ExportCaseInformation(TCasePlan* Doc)
{
    TkrRTFEngine* W = RTF();
    // The bill is only looked up to see that the plan has one; without it the whole section is
    // left out, including its page break.
    if (!W || !Doc->FindOwner(u"TBill"))
        return;
    W->EmptyPara();
    W->Para(B(F("CASE INFORMATION")), pkNone, paLeft);
    W->EmptyPara();
    Row({}, {Cell(14000, OpenBottom,
                  B(F("A. Summary of Case "))
                      + F("(as well as a detailed case history please ensure you confirm the dates of ")
                      + BU(F("all hearing")) + F(" dates since the issue of the certificate) \\line"))});
    // The narrative is case data and goes through D, whereas the line breaks are RTF control words
    // and must go through F.
    TRTFText Summary = D(Doc->Narrative());
    const QString Enhancement = Doc->EnhancementDescription();
    if (!Enhancement.isEmpty())
        Summary += F("\\line\\line ") + D(Enhancement);
    Row({}, {Cell(14000, OpenTop, Summary)});
    Row({}, {Empty(14000)});
    // Runs before the hearing count and the indexed hearing reads below; keep it ahead of them.
    Doc->InitialiseHearings();
    const int Count = Doc->HearingCountEx();
    auto Centred = [](int32_t Edge, uint8_t Rules, const TRTFText& T) { return Cell(Edge, Rules, T, paCentre); };
    Row({}, {Centred(3000, RightOnly, B(F("Number of Hearings & Advocates' Meetings"))),
             Centred(4500, Box, D(QString::number(Count))), Empty(5000, Sides),
             Centred(7500, Box, B(F("Hearing Type"))), Centred(9000, Box, B(F("Date"))), Empty(9100, Sides),
             Centred(11600, Box, B(F("Hearing Type"))), Centred(13100, Box, B(F("Date")))});
    // Two hearings to a row. Five hearings give rows for 0 and 1, 2 and 3, 4 and 5, so with an odd
    // count the last row asks for an index one past the last hearing. Only the first row rules the
    // top of the 4500 cell, which closes the count box above it.
    for (int i = 0; i < Count; i += 2)
        Row({}, {Empty(3000), Empty(4500, i == 0 ? TopOnly : NoRules), Empty(5000),
                 Cell(7500, Box, D(Doc->HearingType(i))), Cell(9000, Box, D(Doc->HearingDate(i))), Empty(9100, Sides),
                 Cell(11600, Box, D(Doc->HearingType(i + 1))), Cell(13100, Box, D(Doc->HearingDate(i + 1)))});
    Row({}, {Empty(14000)});
    CaseAnalysisRows(W, CellPadding(), Doc);
    W->EmptyPara();
    W->NewPage();
    W->Para(B(F("CASE ACTIVITIES AND COSTS INFORMATION")), pkNone, paLeft);
    W->EmptyPara();
}

// Pre-contract parts

void TCasePlanFamilyV3Template::ExportPreContractCosts(TCasePlanPart* Part, bool MultipleCourts)
{
    // A part without work prints nothing and also skips AfterPreContractCosts, so it leaves no
    // stray spacing behind.
    TkrRTFEngine* W = RTF();
    if (!W || !Part->HasWork(false))
        return;
    // Everything down to the notes is gathered into this one text, because ExportRates takes the
    // heading as a single argument.
    TRTFText Heading = B(D(PartLabel(Part->PartNo()) + QStringLiteral(" - Costs To-Date (pre contract costs) - ")));
    Heading += F("\\line\\line {\\b ") + D(Part->Description()) + F("}");
    if (!Part->AdditionalDescription().isEmpty())
        Heading += F(" \\line ") + D(Part->AdditionalDescription());
    Heading += F(Part->DatesAndDefaults(QString()));
    AppendPartNarrative(Part, Heading, true, false);
    Heading += F("\\line\\line ");
    TCasePlan* Plan = Part->OwningCasePlan();
    // Takes the answer as a pointer to a TCasePlan getter, so that the plan is tested in one
    // place: a part without an owning plan drops the questions and keeps the rest of the heading.
    auto Question = [&](const char* Text, QString (TCasePlan::*Answer)() const) {
        if (Plan)
            Heading += I(F(Text)) + F(" ") + D((Plan->*Answer)());
    };
    Question("1. Has the client been represented by a previous firm in these proceedings?",
             &TCasePlan::PreviousSolsStr);
    Heading += F("\\line ");
    Question("2. If yes, are the costs of the previous firm included below?", &TCasePlan::PreviousCostsInclStr);
    Heading += F("\\line ");
    Question("3. If a previous firm has had conduct did they obtain a high cost contract?",
             &TCasePlan::PreviousSolsHCCStr);
    // The notes are attached last, once the heading text is complete, and the call replaces the
    // heading with its result.
    const TRTFLines Notes = kr::NoteLinesRTF(Part->Notes());
    if (!Notes.isEmpty())
        Heading = W->AddNoteRTF(Heading, &Notes);
    ExportRates(Part, Heading, MultipleCourts,
                B(D(PartSummaryLabel(Part->PartNo()) + QStringLiteral(" - Pre-contract costs summary"))), B(F("TOTAL")),
                true,
                F("{\\i (Please Note that 15% Panel Membership Enhancement cannot be claimed in addition to other "
                  "enhancement claimed)}"));
    AfterPreContractCosts();
}

// Future stages

void TCasePlanFamilyV3Template::ExportFutureCosts(TCasePlanPart* Part, int StageNumber, bool, int)
{
    // The last two arguments are unnamed because each stage draws its own full heading and ends
    // with a page break, whatever came before it.
    TkrRTFEngine* W = RTF();
    if (!W)
        return;
    // The heading rows carry pkNext in their cells to hold them to the row that follows, so a page
    // does not end on headings without lines.
    Row({}, {K(N(Cell(14000, Box,
                      B(D(PartLabel(Part->PartNo())
                          + QStringLiteral(" - Future Overall & Staged Costs - all figures exclusive of VAT")))),
                 Part->Notes()),
               pkNext)});
    auto Heading = [](int32_t Edge, const char* Text) { return K(Cell(Edge, Box, B(F(Text)), paCentre), pkNext); };
    Row({}, {Heading(2040, "KEY EVENTS & DATES"), Heading(5040, "WORK"), Heading(8410, "TIME ESTIMATE IN HOURS"),
             Heading(14000, "SOLICITOR COSTS")});
    TRTFText Stage = B(F(QStringLiteral("Stage %1 - ").arg(StageNumber)) + D(Part->Description()));
    if (!Part->AdditionalDescription().isEmpty())
        Stage += F(" \\line ") + D(Part->AdditionalDescription());
    Stage += F(Part->DatesAndDefaults(QString()));
    AppendPartNarrative(Part, Stage, true, true);
    auto Bold = [](int32_t Edge, const char* Text) { return K(Cell(Edge, Box, B(F(Text))), pkNext); };
    Row({}, {K(Cell(5040, Box, Stage), pkNext), Bold(6500, "Solicitor"), Bold(8410, "Counsel"), Bold(10200, "Disbs."),
             Bold(14000, "Rates Applied")});
    // Sets the guidance texts in a smaller font; the font is applied to the text before it is put
    // in the cell.
    auto Small = [&](int32_t Edge, const char* Text) {
        TRTFText T = I(F(Text));
        W->Font(T, 16, QString());
        return K(Cell(Edge, Box, T), pkNext);
    };
    Row({}, {K(Empty(2040, Box), pkNext),
             Small(5040, "The outstanding work is identified as follows (detail individual activities)"),
             Small(6500, "Estimated Solicitor Hours"),
             Small(8410, "Please provide estimates for counsel's fees  under FGF scheme for each hearing or event, if "
                         "this case escapes the FGF scheme please attach a full breakdown of counsel's fees"),
             Small(10200, "Please provide estimates of any disbursements to be incurred. Please also indicate how "
                          "these are to be apportioned."),
             Small(14000, "(In respect of profit costs the prescribed rate and the enhancement (if any) applied to "
                          "each activity - in respect of counsel's fee the graduated fee for each function but please "
                          "provide separately a CLAIM5 showing how the fee has been calculated)")});
    auto Head = [](int32_t Edge, const char* Text) {
        return K(V(Cell(Edge, Box, F(QStringLiteral("{\\b\\i ") + QString::fromUtf8(Text) + u'}'), paCentre),
                   vaBottom),
                 pkNext);
    };
    Row({}, {Empty(2040, OpenBottom), V(Empty(5040, OpenBottom), vaBottom), V(Empty(6500, OpenBottom), vaBottom),
             V(Empty(8410, OpenBottom), vaBottom), V(Empty(10200, OpenBottom), vaBottom), Head(11730, "Rates"),
             Head(12640, "Enh (%)"), Head(14000, "Total")});
    TExportingList* Items = Part->Items();
    NumberLines(Items);
    // Lives for one stage only, so the first line of the next stage shows its key event even if it
    // equals the last one here.
    QString LastKeyEvent;
    for (int i = 0; i < Items->Count(); ++i) {
        TCasePlanSchItem* Line = V3Line(Items, i);
        // Passing the line its own rate class means the class test in ExportFASCosts never drops a
        // line here, so the last item always draws the bottom of the table.
        ExportFASCosts(Line, Line->RateClass(), false, i == Items->Count() - 1, LastKeyEvent);
    }
    W->EmptyPara();
    // Starts at 6500 to stand over the totals columns, with blank paragraphs around it that keep
    // it out of the neighbouring tables.
    Row({6500}, {Cell(10200, Box, F(QStringLiteral("STAGE %1 TOTALS").arg(StageNumber)), paCentre)});
    W->EmptyPara();
    // Limited must be true only for a part that has a CLS limitation, since the description is
    // read from it without a further test.
    const bool IsLimited = Limited(Part);
    TRTFText ProfitLabel = F("Profit Costs");
    if (IsLimited)
        ProfitLabel += F(" \\line ") + D(Part->CLSLimitation()->Description());
    // With a limitation both figures show: a total of 1200 and an actual 1000 print 1200 in
    // brackets and 1000 on the next line. Without one only the total is printed.
    const QString Profit = IsLimited ? QStringLiteral("(") + Part->TotalProfitStrEx() + QStringLiteral(") \\line ")
                                           + Part->ActualProfitStrEx()
                                     : Part->TotalProfitStrEx();
    auto Amount = [](const QString& T) { return K(Cell(10200, Box, F(T), paRight), pkTogether); };
    // The hearing count label and figure are merged down over the next row, which repeats both
    // edges, 3040 and 5040, with mtMerge.
    Row({}, {M(Cell(3040, Box, B(F("Number of Hearings +\\line Advocates' Meetings")), paCentre), mtFirst),
             M(V(Cell(5040, Box, F(Part->HearingCountStr()), paCentre), vaCentre), mtFirst), Empty(6500, Sides),
             Cell(8410, Box, ProfitLabel), Amount(Profit)});
    Row({}, {M(Empty(3040, Box), mtMerge), M(Empty(5040, Box), mtMerge), Empty(6500, Sides),
             Cell(8410, Box, F("Counsel's Fees")), Amount(Part->TotalCounselStrEx())});
    // The disbursements row keeps the rows' left edge, its first cells
    // without rules: a row starting further right is drawn by the PDF
    // converter as part of the table above it, squeezing every row.
    Row({}, {Empty(3040), Empty(5040), Empty(6500, TClaimCell::sL), Cell(8410, Box, F("Disbursements")),
             Amount(Part->TotalNonCounselDisbsStrEx())});
    // Ends every stage, the last one included, so what follows starts on a new page.
    W->NewPage();
}

// Builds up to three bracketed pieces, each with its own leading space, so the result can be
// appended straight to a description. It is plain text and has to be escaped by the caller, as
// ExportFASCosts does with D.
QString TCasePlanFamilyV3Template::FASHearingDetail(const TCasePlanFASSchItem& Line)
{
    QString Detail;
    if (Line.HearingUnits() > Currency()) {
        // Units can be fractions and are held as Currency. Only exactly 1 takes the singular, so
        // both 0.5 and 1.5 are followed by the plural.
        const bool One = Line.HearingUnits() == Currency::FromPounds(1);
        const QString Units = Line.HearingUnitsStr();
        switch (Line.HearingType()) {
        case fhtInterim:
        case fhtFDR: Detail += QStringLiteral(" (") + Units + (One ? QStringLiteral(" unit)") : QStringLiteral(" units)")); break;
        case fhtFinal: Detail += QStringLiteral(" (") + Units + (One ? QStringLiteral(" day)") : QStringLiteral(" days)")); break;
        // Other hearing types add no units, even when the line has some.
        default: break;
        }
    }
    QStringList BoltOns;
    if (Line.BoltOnAllegationsOfHarm())
        BoltOns << QStringLiteral("Allegations of harm");
    if (Line.BoltOnLackOfUnderstanding())
        BoltOns << QStringLiteral("Lack of understanding");
    if (Line.BoltOnExpertCrossExamined())
        BoltOns << QStringLiteral("Expert cross examined");
    // The percentage is written only together with a named bolt-on, and left out when zero. Harm
    // and an expert at 20 give " (20% Allegations of harm, Expert cross examined)".
    if (!BoltOns.isEmpty()) {
        Detail += QStringLiteral(" (");
        if (Line.BoltOnPercentage() != 0)
            Detail += Line.BoltOnPercentageStr() + QStringLiteral("% ");
        Detail += BoltOns.join(QStringLiteral(", ")) + u')';
    }
    const bool Place = !Line.TravelDistance().isEmpty() || !Line.TravelReasons().isEmpty();
    // The travel flag alone adds nothing; there must also be days, a distance or a reason.
    if (Line.Travel() && (Line.TravelDays() > 0 || Place)) {
        Detail += QStringLiteral(" (");
        if (Line.TravelDays() > 0)
            Detail += QString::number(Line.TravelDays()) + QStringLiteral(" days");
        if (Place)
            Detail += QStringLiteral(", ");
        if (!Line.TravelDistance().isEmpty())
            Detail += Line.TravelDistance() + u' ';
        Detail += Line.TravelReasons() + u')';
    }
    return Detail;
}

// Writes one row for any line of a future stage, scheme hearing or not. LastKeyEvent belongs to
// the caller and must be the same string for all lines of the stage, or a repeated key event could
// not be recognised.
void TCasePlanFamilyV3Template::ExportFASCosts(TCasePlanSchItem* Line, TRateClass RateClass, bool, bool IsLast,
                                               QString& LastKeyEvent)
{
    if (!RTF() || Line->RateClass() != RateClass)
        return;
    // The table has no rules between lines; the last line brings the bottom rule.
    const uint8_t S = IsLast ? OpenTop : Sides;
    TRTFText Work;
    // Must run before the description is built, since it is also given Work and whatever it puts
    // there has to stand first.
    const TClaimCell EventCell
        = KeyEventCell(RTF(), CellPadding(), Line, KeyEvent(Line), LineEdges, S, IsLast, LastKeyEvent, Work);
    // A scheme line is tested again by its real type below, because the hearing details exist only
    // on TCasePlanFASSchItem; a scheme line of another type gets a fixed text.
    if (!Line->IsFAS()) {
        // The category comes escaped from the line.
        const QString Category = Line->CategoryNameNonDefault(QString());
        if (!Category.isEmpty())
            Work += F(Category + u' ');
        if (!Line->Description().isEmpty())
            Work += LineDescription(Line);
        else
            Work += UnidentifiedLineText(this, Line, RateClass);
    } else if (const auto* FAS = dynamic_cast<const TCasePlanFASSchItem*>(Line))
        Work += LineDescription(Line) + D(FASHearingDetail(*FAS));
    else
        Work += F("FAS Costs");
    // Stays empty unless the line is a disbursement or an expert, but the percentage note is added
    // to the column in either case.
    QString Disbs;
    if (Line->WorkType() == ewtDisb)
        Disbs = Line->DisbursementStrEx();
    else if (Line->WorkType() == ewtExpert)
        Disbs = Line->ExpertStrEx();
    // Rate, enhancement and total belong to profit costs and stay blank together when the line has
    // none, as for a pure disbursement.
    const bool Profit = !Line->Profit().IsZero();
    // Only scheme lines blank a zero time; others print whatever TimeStrEx gives for it.
    const bool NoTime = Line->IsFAS() && Line->Time() == 0;
    auto Amount = [&](int32_t Edge, const TRTFText& Text) {
        return K(V(Cell(Edge, S, Text, paRight), vaBottom), pkTogether);
    };
    Row({}, {EventCell, K(N(V(Cell(LineEdges[1], S, Work), vaBottom), Line->Notes()), pkTogether),
             Amount(LineEdges[2], F(NoTime ? QString() : Line->TimeStrEx())), Amount(LineEdges[3], F(Line->CounselStrEx())),
             Amount(LineEdges[4], F(Disbs) + D(PercentageNote(Line))),
             Amount(LineEdges[5], F(Profit ? Line->RateStrEx() : QString())),
             Amount(LineEdges[6], F(Profit ? Line->EnhRateStrEx() : QString())),
             Amount(LineEdges[7], F(Profit ? Line->profitStrEx() : QString()))});
}

// Case management and Appendix 1

QList<TExportingSchItem*> TCasePlanFamilyV3Template::AppendixExpertLines(TCasePlan* Doc)
{
    QList<TExportingSchItem*> Lines;
    TCasePlanSchedules* S = Doc->Schedules();
    // Keeps expert lines alone: entries of other types fail the cast and ordinary disbursements
    // fail the work type test.
    auto Take = [&](TExportingList* List) {
        for (int i = 0; i < List->Count(); ++i)
            if (auto* L = dynamic_cast<TExportingSchItem*>(List->GetItem(i)); L && L->WorkType() == ewtExpert)
                Lines << L;
    };
    for (TExportingList* Parts : {S->PreCPSections(), S->PostCPSections()})
        for (int i = 0; i < Parts->Count(); ++i)
            Take(V3Part(Parts, i)->DisbsList());
    // Future stages are read through Items(), where experts stand among the other work lines, and
    // not through DisbsList() as in the other parts.
    for (int i = 0; i < S->FutureStages()->Count(); ++i)
        Take(V3Part(S->FutureStages(), i)->Items());
    // A plan may have no costs part; the list then ends with the future stages.
    if (TCasePlanPart* Costs = S->CostsPart())
        Take(Costs->DisbsList());
    return Lines;
}

// Needs the case file as well as the writer; without a file neither the management rows nor the
// appendix are printed.
void TCasePlanFamilyV3Template::ExportCaseManagement(TCasePlan* Doc)
{
    TkrRTFEngine* W = RTF();
    auto* File = dynamic_cast<TFile*>(Doc->FindOwner(u"TFile"));
    if (!W || !File)
        return;
    CaseManagementRows(W, CellPadding(), Doc, File);
    W->EmptyPara();
    W->Para(I(F("Please complete Appendix 1 to show the hourly rates of all experts and counsel instructed.")), pkNone,
            paLeft);
    W->NewPage();
    Row({}, {Cell(14000, NoRules, BU(F("Expert Fees and Counsel Fees")))});
    Row({}, {Empty(14000)});
    // One row of the expert table. The last two arguments matter to the total rows, which align
    // their label right and, for sub totals, leave out the top rule.
    auto Line = [&](const TRTFText& A, const TRTFText& Rate, const TRTFText& Net, const TRTFText& Vat,
                    uint8_t FirstRules = Box, TParagraphAlignment FirstAlign = paLeft) {
        Row({}, {Cell(8000, FirstRules, A, FirstAlign), Cell(10000, Box, Rate), Cell(12000, Box, Net),
                 Cell(14000, Box, Vat)});
    };
    const QList<TExportingSchItem*> Experts = AppendixExpertLines(Doc);
    // The sums start at zero and grow while the rows are written, so each total row has to come
    // after its loop.
    Currency NetVat, Vat, NetNoVat;
    Line(B(F("Expert Fees subject to VAT")), B(F("Hourly Rate")), B(F("NET")), B(F("VAT")));
    // The two passes over the same list test the VAT amount in opposite ways, so each expert lands
    // in exactly one group. With no experts the headings and totals are still printed.
    for (TExportingSchItem* E : Experts)
        if (!E->VATAmount().IsZero()) {
            Line(D(E->Description()), D(E->RateStr()), F(E->ExpertStrEx()), F(E->VatAmountStrEx()));
            NetVat += E->Expert();
            Vat += E->VATAmount();
        }
    Line(B(F("Sub Total")), TRTFText(), D(V3Money(NetVat)), D(V3Money(Vat)), OpenTop, paRight);
    Line(B(F("Expert Fees not subject to VAT")), TRTFText(), TRTFText(), TRTFText());
    for (TExportingSchItem* E : Experts)
        if (E->VATAmount().IsZero()) {
            Line(D(E->Description()), D(E->RateStr()), F(E->ExpertStrEx()), TRTFText());
            NetNoVat += E->Expert();
        }
    Line(B(F("Sub Total")), TRTFText(), D(V3Money(NetNoVat)), TRTFText(), OpenTop, paRight);
    // Net stays exclusive of VAT: experts of 500 with 100 VAT and of 300 without give 800 net and
    // 100 VAT, never 900.
    Line(B(F("Grand Total")), TRTFText(), D(V3Money(NetVat + NetNoVat)), D(V3Money(Vat)), Box, paRight);
    Row({}, {Empty(14000)});
    Row({}, {Empty(14000)});
    Row({}, {Cell(8000, Box, B(F("Counsel's Hourly Rate (if escaped FGF)"))), Empty(10000, Box), Empty(12000, LeftOnly),
             Empty(14000)});
    // The counsel of the bill this plan belongs to, whichever bill is open.
    if (auto* Bill = dynamic_cast<TBill*>(Doc->FindOwner(u"TBill")))
        for (int i = 0; i < Bill->Counsel()->Count(); ++i) {
            // Only counsel marked CLS are listed. The cast also passes over entries that are not
            // TCounsel.
            auto* C = dynamic_cast<TCounsel*>(Bill->Counsel()->GetItem(i));
            if (C && C->CLS())
                Row({}, {Cell(8000, Box, D(C->Description())), Cell(10000, Box, D(C->RateStr())),
                         Empty(12000, LeftOnly), Empty(14000)});
        }
    W->EmptyPara();
    W->EmptyPara();
    W->Para(B(F("Please submit disbursement vouchers and counsel's fee notes")), pkNone, paLeft);
    W->Para(F("\\par\\par\\par {\\fs16 ") + D(kr::AppID()) + F("}"), pkNone, paLeft);
}
