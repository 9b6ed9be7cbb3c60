/*
 * Writes the extended family case plan as RTF: case information, a work table for incurred costs,
 * a table for a future stage, the costs summary and the case management section. Lines and amounts
 * come from the plan's parts, and rows go out as they are built, so the order of calls is the
 * order on the page. ExportRates drives the row methods and ends with ExportTotals;
 * ExportFutureCosts sends its lines through ExportFASCosts, which hands the last key event on from
 * line to line. The summary refills the schedules' PreTots and PostTots while it walks the parts,
 * then reads them for its total rows.
 */
#include "legalaid/caseplans/caseplanfamilyextended.h"

#include "core/casefile/file.h"
#include "core/framework/classinfo.h"
#include "core/framework/formatpatterns.h"
#include "core/model/court.h"
#include "core/work/limitation.h"
#include "export/model/notelines.h"
#include "export/options/caseplanexportoptions.h"
#include "export/options/exportoptionsphrases.h"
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

// The cast is unchecked: the list must hold TCasePlanSchItem objects, and i must be a valid index.
TCasePlanSchItem* ExtendedLine(TExportingList* List, int i) { return static_cast<TCasePlanSchItem*>(List->GetItem(i)); }

TCasePlanExportOptions* ExtendedPhrases() { return ApplicationExportOptions().CasePlanEP(); }

// The work table's columns: activity, time, rate, enhancement, total.
constexpr int32_t WorkEdges[] = {5387, 7513, 9639, 11766, 14000};

// The routine classes in the order their lines stand under a category.
constexpr TRateClass RoutineOrder[] = {rcTC, rcLO, rcEmail, rcRLO, rcLI};

// The text is used as RTF by the caller. A class that is not listed gives an empty string, not
// null, so the heading row is still written, with a blank title.
const char* ExtendedBlockName(TRateClass RC)
{
    switch (RC) {
    case rcPreparation: return "Preparation and attendances";
    case rcAdvocacy: return "Advocacy";
    case rcCounsel: return "Conferences and hearings with Counsel";
    case rcTW: return "Travelling & Waiting";
    case rcTC: return "Telephone Calls";
    case rcLO: return "Letters Out";
    case rcLI: return "Letters In";
    case rcRLO: return "Routine Letters Out";
    case rcEmail: return "Emails Out";
    default: return "";
    }
}

// A heading over the work table's five columns: the text, then four empty
// cells, the top of a block.
QList<TClaimCell> BlockHeading(const TRTFText& Text)
{
    QList<TClaimCell> Cells{K(Cell(WorkEdges[0], OpenBottom, Text), pkNext)};
    for (int i = 1; i < 5; ++i)
        Cells << Empty(WorkEdges[i], OpenBottom);
    return Cells;
}

} // namespace

const TkrClassInfo& TCasePlanFamilyExtendedTemplate::StaticClass()
{
    // Built on the first call, which also fetches the parent's record, so the link to the parent
    // does not depend on the order in which source files initialise.
    static const TkrClassInfo Info{"TCasePlanFamilyExtendedTemplate", &TCasePlanStandardTemplate::StaticClass(),
                                   nullptr};
    return Info;
}
const TkrClassInfo& TCasePlanFamilyExtendedTemplate::ClassType() const { return StaticClass(); }

QString TCasePlanFamilyExtendedTemplate::PartLabel(int Number) const
{
    // Number 3 gives "Part 3a" here and "Part 3b" in PartSummaryLabel.
    return QStringLiteral("Part %1a").arg(Number);
}
QString TCasePlanFamilyExtendedTemplate::PartSummaryLabel(int Number) const
{
    return QStringLiteral("Part %1b").arg(Number);
}

// Case information

void TCasePlanFamilyExtendedTemplate::ExportCaseInformation(TCasePlan* Doc)
{
    TkrRTFEngine* W = RTF();
    // The TBill owner serves purely as a condition: without one the whole section is left out, and
    // nothing is read from it.
    if (!W || !Doc->FindOwner(u"TBill"))
        return;
    W->EmptyPara();
    W->Para(B(F("CASE INFORMATION")), pkNone, paLeft);
    W->EmptyPara();
    auto Item = [&](uint8_t Rules, TParagraphKeep Keep, const TRTFText& Content) {
        Row({}, {K(Cell(14000, Rules, Content), Keep)});
    };
    Item(OpenBottom, pkNone,
         B(F("A. Summary of Case "))
             + I(F("(as well as a detailed case history please ensure you confirm the dates of ")
                 + BU(F("all hearing")) + F(" dates since the issue of the certificate)")));
    // The plan's own texts go through D as data, while the labels and line breaks between them go
    // through F as markup. Swapping the two would print the control words or let data act as
    // markup.
    Item(OpenTop, pkNone,
         D(Doc->Narrative()) + F("\\line\\line {\\ul Hearing Dates:} \\line\\line ") + D(Doc->Hearings())
             + F("\\line\\line\\line"));
    // Item A has closed its box with OpenTop by now, so the shared items B to E can start a new
    // one, and item F follows in the same way.
    CaseAnalysisRows(W, CellPadding(), Doc);
    Item(OpenBottom, pkNext, B(F("F. Rates applied and enhancement sought")) + F("\\line"));
    Item(OpenTop, pkNone, D(Doc->RatesApplied()) + F("\\line ") + D(Doc->EnhancementDescription()));
    W->EmptyPara();
    W->NewPage();
    W->Para(B(F("CASE ACTIVITIES AND COSTS INFORMATION")), pkNone, paLeft);
    W->EmptyPara();
}

// The work table of an incurred-costs part

void TCasePlanFamilyExtendedTemplate::ExportRates(TCasePlanPart* Part, const TRTFText& Heading, bool MultipleCourts,
                                                  const TRTFText& SummaryTitle, const TRTFText& TotalLabel, bool,
                                                  const TRTFText&)
{
    TkrRTFEngine* W = RTF();
    if (!W)
        return;
    Row({}, {K(Cell(14000, Box, Heading + F("\\line")), pkNext)});
    const char* Headings[] = {"Activity\\line", "Time Spent\\line", "Prescribed Rate\\line", "Enhancement\\line",
                              "Total Costs\\line"};
    QList<TClaimCell> Cells;
    for (int i = 0; i < 5; ++i)
        Cells << K(Text(WorkEdges[i], Box, Headings[i]), pkNext);
    Row({}, Cells);
    // The blocks stand on the page in this order: preparation, routine correspondence, counsel,
    // advocacy, travelling and waiting. A block without lines writes no heading either.
    ExportWorkTypeRows(Part, rcPreparation, MultipleCourts);
    ExportRoutineCorrespondence(Part, MultipleCourts);
    for (TRateClass RC : {rcCounsel, rcAdvocacy, rcTW})
        ExportWorkTypeRows(Part, RC, MultipleCourts);
    ExportTotals(Part, SummaryTitle, TotalLabel, false);
    // The paragraph ends the table; rows that follow directly would join on to it.
    W->EmptyPara();
}

void TCasePlanFamilyExtendedTemplate::ExportWorkTypeRows(TCasePlanPart* Part, TRateClass RateClass,
                                                         bool MultipleCourts)
{
    // Count must agree with the lines the loop below matches, because the line that brings Seen up
    // to Count is drawn as the last of its block. With a count of 3, the third matching line gets
    // the full box.
    const int Count = Part->RatesClassCount(RateClass);
    if (Count == 0 || !RTF())
        return;
    Row({}, BlockHeading(F(ExtendedBlockName(RateClass)) + F("\\line")));
    int Seen = 0;
    TExportingList* Items = Part->Items();
    for (int i = 0; i < Items->Count(); ++i) {
        TCasePlanSchItem* Line = ExtendedLine(Items, i);
        if (Line->RateClass() != RateClass)
            continue;
        ++Seen;
        ExportWorkLine(Line, RateClass, MultipleCourts, Seen == Count);
    }
}

QList<TCasePlanFamilyExtendedTemplate::TRoutineCategory>
TCasePlanFamilyExtendedTemplate::RoutineCategories(TCasePlanPart* Part)
{
    // Groups the routine lines by category name, then by the order of RoutineOrder, and within one
    // class by their order in the part. Lines of classes rcLI, rcTC and rcLO in one category come
    // out as rcTC, rcLO, rcLI. The part is read once for each pair of name and class. Result holds
    // pointers to the part's lines, so it must not outlive them.
    QList<TRoutineCategory> Result;
    QStringList Names;
    // The call fills Names as well as returning the count, so it has to come before the loop over
    // the names.
    if (Part->RoutineCount(&Names) == 0)
        return Result;
    TExportingList* Items = Part->Items();
    for (const QString& Name : Names) {
        TRoutineCategory Category{Name, {}};
        for (TRateClass RC : RoutineOrder)
            for (int i = 0; i < Items->Count(); ++i) {
                TCasePlanSchItem* Line = ExtendedLine(Items, i);
                if (Line->RateClass() == RC && Line->CategoryName() == Name)
                    Category.Lines << Line;
            }
        Result << Category;
    }
    return Result;
}

void TCasePlanFamilyExtendedTemplate::ExportRoutineCorrespondence(TCasePlanPart* Part, bool MultipleCourts)
{
    if (!RTF())
        return;
    const QList<TRoutineCategory> Categories = RoutineCategories(Part);
    if (Categories.isEmpty())
        return;
    Row({}, BlockHeading(F("Routine correspondence and telephone calls\\line")));
    for (const TRoutineCategory& Category : Categories) {
        // Lines without a category name, or in the part's default category, stand directly under
        // the block heading; other categories get a row with their name first.
        if (!Category.Name.isEmpty() && Category.Name != Part->DefaultCategory()) {
            QList<TClaimCell> Cells{K(Cell(WorkEdges[0], Sides, D(Category.Name)), pkNext)};
            for (int i = 1; i < 5; ++i)
                Cells << Empty(WorkEdges[i], Sides);
            Row({}, Cells);
        }
        // No line is marked as last here, because more rows follow: the next block's heading, or
        // the summary title of ExportTotals, brings the rule that closes this block.
        for (TCasePlanSchItem* Line : Category.Lines)
            ExportWorkLine(Line, Line->RateClass(), MultipleCourts, false);
    }
}

void TCasePlanFamilyExtendedTemplate::ExportWorkLine(TCasePlanSchItem* Line, TRateClass RateClass, bool, bool IsLast)
{
    // RateClass repeats what the line already knows; if the two differ, nothing is written.
    if (!RTF() || Line->RateClass() != RateClass)
        return;
    // A line draws its top and sides and leaves the bottom to the row below it, so that rules
    // between rows are not doubled. The last line of a block draws all four.
    const uint8_t S = IsLast ? Box : OpenBottom;
    auto Amount = [&](int32_t Edge, const QString& Text) { return K(Cell(Edge, S, F(Text), paRight), pkTogether); };
    Row({}, {K(N(Cell(WorkEdges[0], S, WorkLineDescription(Line)), Line->Notes()), pkTogether),
             Amount(WorkEdges[1], Line->LongTimeStr()), Amount(WorkEdges[2], Line->RateStrEx()),
             Amount(WorkEdges[3], Line->EnhRateStrEx()), Amount(WorkEdges[4], Line->profitStrEx())});
}

// Routine classes get a fixed name whatever else the line holds. Other lines get the category, if
// it is not the default, followed by a lump sum text or by the routine or non-routine phrase, and
// in some plans the court.
TRTFText TCasePlanFamilyExtendedTemplate::WorkLineDescription(TCasePlanSchItem* Line)
{
    switch (Line->RateClass()) {
    case rcTC: return F("Telephone Calls");
    case rcLO: return F("Letters Out");
    case rcLI: return F("Letters In");
    case rcRLO: return F("Routine Letters Out");
    case rcEmail: return F("Emails");
    default: break;
    }
    // The category comes escaped from the line.
    const QString Category = Line->CategoryNameNonDefault(QString());
    TRTFText Text = Category.isEmpty() ? TRTFText() : F(Category + u' ');
    // A lump sum prefers its own description and falls back on a phrase. It returns here, so a
    // lump sum never names its court.
    if (Line->HasLumpSum()) {
        Text += !Line->Description().isEmpty() ? LineDescription(Line)
                                               : Phrase(ExtendedPhrases()->UnidentifiedLumpSum(), Line);
        return Text;
    }
    Text += Phrase(Line->Routine() ? ExtendedPhrases()->Routine() : ExtendedPhrases()->NonRoutine(), Line);
    TCasePlan* Plan = Line->OwningCasePlan();
    // The schedules tell whether several courts are involved. A line without an owning plan leaves
    // S null and simply gets no court.
    TCasePlanSchedules* S = Plan ? Plan->Schedules() : nullptr;
    if (S && S->MultipleCourts() && Line->Court() != ctUndefined && Line->Court() != ctNonContentious)
        Text += F(" ") + Phrase(ExtendedPhrases()->Court(), Line);
    return Text;
}

void TCasePlanFamilyExtendedTemplate::ExportTotals(TCasePlanPart* Part, const TRTFText& SummaryTitle,
                                                   const TRTFText& TotalLabel, bool)
{
    if (!RTF())
        return;
    // Rows are kept with the next one by default, which holds the totals together as a block; the
    // closing row passes pkNone so that the chain ends there.
    auto Line = [&](uint8_t Rules, const TRTFText& Label, const QString& Amount,
                    TParagraphKeep Keep = pkNext) {
        Row({}, {K(Cell(11766, Rules, Label), Keep), Cell(14000, Rules, F(Amount), paRight)});
    };
    Line(Box, SummaryTitle + F("\\line"), QString());
    TRTFText ProfitLabel = F("TOTAL PROFIT COSTS\\line ");
    QString Profit = Part->TotalProfitStrEx();
    // Under a limitation the full profit stands in brackets and the actual figure on the line
    // below, beside the limitation's description. With 1200 in total and 1000 actual, the cell
    // reads (1200) and then 1000.
    if (Limited(Part)) {
        ProfitLabel += D(Part->CLSLimitation()->Description()) + F("\\line");
        Profit = QStringLiteral("(") + Profit + QStringLiteral(") \\line ") + Part->ActualProfitStrEx();
    }
    Line(Box, ProfitLabel, Profit);
    if (Part->HasCounsel()) {
        // The split into junior and leading counsel is made when the part has both; with one kind,
        // a single row carries the whole total.
        if (Part->HasJuniorCounsel() && Part->HasLeadingCounsel()) {
            Line(OpenBottom, F("COUNSEL'S FEES\\line"), QString());
            Line(Sides, F("Junior Counsel"), Part->TotalJuniorCounselStrEx());
            Line(OpenTop, F("Leading Counsel"), Part->TotalLeadingCounselStrEx());
        } else
            Line(Box, F("COUNSEL'S FEES\\line"), Part->TotalCounselStrEx());
    }
    if (Part->HasDisbs()) {
        if (Part->HasExpert()) {
            Line(OpenBottom, F("DISBURSEMENTS\\line"), QString());
            Line(Sides, F("Expert Fees"), Part->TotalExpertStrEx());
            // When experts are the sole disbursements, this row is skipped and the box gets its
            // lower rule from the top of the total row below.
            if (Part->HasOtherDisbs())
                Line(OpenTop, F("Other Disbursements"), Part->TotalOtherDisbsStrEx());
        } else
            Line(Box, F("DISBURSEMENTS\\line"), Part->TotalNonCounselDisbsStrEx());
    }
    Line(Box, TotalLabel + F("\\line"), Part->NetTotalStrEx(), pkNone);
}

// Future stages

void TCasePlanFamilyExtendedTemplate::ExportFutureCosts(TCasePlanPart* Part, int StageNumber, bool, int)
{
    TkrRTFEngine* W = RTF();
    if (!W)
        return;
    // There are six edges here against seven in ExportFASCosts: the first cell of the stage row
    // and of the total row spans the key event and work columns, which part at 2552. The other
    // edges must match in both lists or the columns will not line up.
    constexpr int32_t Edges[] = {6604, 7938, 9123, 10234, 11331, 14000};
    Row({}, {K(N(Cell(14000, Box,
                      B(F(QStringLiteral("Part %1 - Future Overall & Staged Costs - ").arg(Part->PartNo())))),
                 Part->Notes()),
               pkNext)});
    Row({}, {K(Cell(2552, Box, B(F("KEY EVENTS & DATES"))), pkNext), K(Cell(6604, Box, B(F("WORK"))), pkNext),
             K(Cell(11331, Box, B(F("COSTS ESTIMATE"))), pkNext), K(Empty(14000, Box), pkNext)});
    TRTFText Stage = B(F(QStringLiteral("Stage %1 - ").arg(StageNumber)) + D(Part->Description()));
    if (!Part->AdditionalDescription().isEmpty())
        Stage += F(" \\line ") + D(Part->AdditionalDescription());
    Stage += F(Part->DatesAndDefaults(QString()));
    AppendPartNarrative(Part, Stage, true, true);
    const char* Columns[] = {"Solicitor", "Counsel", "Experts", "Other Disbs", "Rates and Enhancement applied"};
    QList<TClaimCell> Cells{K(Cell(Edges[0], Box, Stage), pkNext)};
    for (int i = 0; i < 5; ++i)
        Cells << K(Cell(Edges[i + 1], Box, B(F(Columns[i]))), pkNext);
    Row({}, Cells);
    TExportingList* Items = Part->Items();
    NumberLines(Items);
    // Starts empty for each stage, so a stage names its first event even if the stage before ended
    // on the same one. It lives outside the loop because each line is compared with the one
    // before.
    QString LastKeyEvent;
    for (int i = 0; i < Items->Count(); ++i) {
        TCasePlanSchItem* Line = ExtendedLine(Items, i);
        // The line's own class is passed, so the class test in ExportFASCosts lets all lines
        // through and the row with the bottom rule is sure to be written.
        ExportFASCosts(Line, Line->RateClass(), false, i == Items->Count() - 1, LastKeyEvent);
    }
    const bool IsLimited = Limited(Part);
    TRTFText Label = F("Total\\line ");
    if (IsLimited)
        Label += D(Part->CLSLimitation()->Description());
    // The same form as in ExportTotals: the full profit in brackets above the actual one when the
    // part is limited, otherwise the full profit alone.
    const QString Profit = IsLimited ? QStringLiteral("(") + Part->TotalProfitStrEx() + QStringLiteral(") \\line ")
                                           + Part->ActualProfitStrEx()
                                     : Part->TotalProfitStrEx();
    auto Amount = [](int32_t Edge, const QString& Text) { return K(Cell(Edge, Box, F(Text), paRight), pkTogether); };
    Row({}, {Cell(Edges[0], Box, Label), Amount(Edges[1], Profit), Amount(Edges[2], Part->TotalCounselStrEx()),
             Amount(Edges[3], Part->TotalExpertStrEx()), Amount(Edges[4], Part->TotalOtherDisbsStrEx()),
             Empty(Edges[5], Box)});
    W->NewPage();
}

void TCasePlanFamilyExtendedTemplate::ExportFASCosts(TCasePlanSchItem* Line, TRateClass RateClass, bool, bool IsLast,
                                                     QString& LastKeyEvent)
{
    if (!RTF() || Line->RateClass() != RateClass)
        return;
    constexpr int32_t Edges[] = {2552, 6604, 7938, 9123, 10234, 11331, 14000};
    const uint8_t S = IsLast ? OpenTop : Sides;
    TRTFText Work;
    // This has to come before anything is added to Work and before Row: the call may write a
    // spacer row and may put the line's header at the start of Work. It takes the full edge list
    // so that the spacer has the same seven columns as the line.
    const TClaimCell EventCell
        = KeyEventCell(RTF(), CellPadding(), Line, KeyEvent(Line), Edges, S, IsLast, LastKeyEvent, Work);
    const QString Category = Line->CategoryNameNonDefault(QString());
    if (!Category.isEmpty())
        Work += F(Category + u' ');
    // A line without a description gets a standing phrase if it is a procedural step; otherwise
    // the text stays empty, and the time and percentage may still follow.
    if (!Line->Description().isEmpty())
        Work += LineDescription(Line);
    else
        Work += UnidentifiedLineText(this, Line, RateClass);
    const QString Time = Line->LongTimeStr();
    if (!Time.isEmpty())
        Work += D(QStringLiteral(" - ") + Time);
    Work += D(PercentageNote(Line));
    QString Rates = Line->RateStrEx();
    if (!Line->EnhRate().IsZero())
        Rates += QStringLiteral(" plus ") + Line->EnhRateStrEx();
    // Bottom alignment sets the amounts level with the end of the work text, which may run over
    // several lines under a header.
    auto Amount = [&](int32_t Edge, const QString& Text, TParagraphAlignment A = paRight) {
        return K(V(Cell(Edge, S, F(Text), A), vaBottom), pkTogether);
    };
    Row({}, {EventCell, K(N(V(Cell(Edges[1], S, Work), vaBottom), Line->Notes()), pkTogether),
             Amount(Edges[2], Line->profitStrEx()), Amount(Edges[3], Line->CounselStrEx()),
             Amount(Edges[4], Line->ExpertStrEx()), Amount(Edges[5], Line->DisbursementStrEx()),
             Amount(Edges[6], Rates, paLeft)});
}

// The summary

void TCasePlanFamilyExtendedTemplate::ExportCostsSummary(TCasePlan* Doc, int LastPartNumber, int HighestPartNo)
{
    TkrRTFEngine* W = RTF();
    if (!W)
        return;
    TCasePlanSchedules* S = Doc->Schedules();
    W->EmptyPara();
    // The summary takes the number after the last part: with LastPartNumber 4 the title is "Part
    // 5a - Costs Summary".
    Row({}, {K(Cell(14000, Box, B(F(QStringLiteral("Part %1a - Costs Summary").arg(LastPartNumber + 1)))),
               pkTogether)});
    constexpr int32_t Edges[] = {4395, 6237, 8080, 10206, 12091, 14000};
    const char* Headings[] = {"Profit Costs", "Counsel's Fees", "Expert Fees", "Disbursements", "Total"};
    QList<TClaimCell> Head{K(Empty(Edges[0], Box), pkTogether)};
    for (int i = 0; i < 5; ++i)
        Head << K(Cell(Edges[i + 1], Box, BU(F(Headings[i]))), pkTogether);
    Row({}, Head);
    // Amounts must hold at least five texts, in the order of the headings, because the loop reads
    // indexes 0 to 4 without a check.
    auto Line = [&](const TRTFText& Label, const QList<TRTFText>& Amounts) {
        QList<TClaimCell> Cells{K(Cell(Edges[0], Box, Label), pkTogether)};
        for (int i = 0; i < 5; ++i)
            Cells << Cell(Edges[i + 1], Box, Amounts[i], paRight);
        Row({}, Cells);
    };
    auto PartLine = [&](TCasePlanPart* P, const QString& Label) {
        Line(D(Label) + F("\\line"), {F(P->ActualProfitStrEx()), F(P->TotalCounselStrEx()), F(P->TotalExpertStrEx()),
                                      F(P->TotalOtherDisbsStrEx()), F(P->NetTotalStrEx())});
    };
    // Both records belong to the schedules and outlast this call, so without clearing them a
    // second export would add the same parts again.
    S->PreTots()->Clear();
    S->PostTots()->Clear();
    int Stage = 1;
    int Kind = pkPre;
    TCasePlanPart* Part = nullptr;
    // A null Part starts the walk and a null result ends it.
    while ((Part = NextPart(Doc, Part, Kind, HighestPartNo))) {
        // A part without work still gets its row below, but adds nothing to the totals.
        const bool Work = Part->HasWork(false);
        switch (Kind) {
        case pkPre:
            PartLine(Part, QStringLiteral("Part %1 - Pre-Contract Costs").arg(Part->PartNo()));
            if (Work)
                S->PreTots()->AddPartTotals(Part);
            break;
        case pkPost:
            // Incurred and future parts share one stage counter: after two incurred stages, the
            // first future part is stage 3. Pre-contract parts do not use up a number.
            PartLine(Part, QStringLiteral("Part %1 - Costs already incurred post contract - stage %2")
                               .arg(Part->PartNo())
                               .arg(Stage++));
            if (Work)
                S->PostTots()->AddPartTotals(Part);
            break;
        default:
            PartLine(Part, QStringLiteral("Part %1 - Future Work stage %2").arg(Part->PartNo()).arg(Stage++));
            if (Work)
                S->PostTots()->AddPartTotals(Part);
            break;
        }
    }
    TCasePlanPart* Costs = S->CostsPart();
    // The costs part may be null. Unlike the parts above, it gets no row at all when it has no
    // work.
    const bool CostsWork = Costs && Costs->HasWork(false);
    if (CostsWork) {
        PartLine(Costs, QStringLiteral("Part %1 - Preparation of Case Plan").arg(Costs->PartNo()));
        S->PostTots()->AddPartTotals(Costs);
    }
    const bool Blanks = Doc->BlankDisbMark();
    const QString X = TCasePlanSchedules::BlankFigureMark();
    auto Money = [](Currency A) { return FormatMoneyPattern(A, QString(), 0); };
    // Adds the given records into a fresh Sum and leaves them unchanged, so the same record can
    // serve a subtotal and the grand total. A blank flag set in one record marks that column for
    // the whole row.
    auto TotalLine = [&](const char* Label, std::initializer_list<const TCPSchTotals*> Records) {
        TCPSchTotals Sum;
        for (const TCPSchTotals* T : Records) {
            Sum.Profit += T->Profit;
            Sum.Counsel += T->Counsel;
            Sum.Expert += T->Expert;
            Sum.Disb += T->Disb;
            Sum.BlankCounsel = Sum.BlankCounsel || T->BlankCounsel;
            Sum.BlankExpert = Sum.BlankExpert || T->BlankExpert;
            Sum.BlankDisb = Sum.BlankDisb || T->BlankDisb;
        }
        // The mark replaces a figure when the plan asks for marks and the column is blank. With
        // BlankExpert alone set, the expert column and the row's total show the mark, while
        // profit, counsel and disbursements show money.
        auto Amount = [&](Currency A, bool Blank) { return B(D(Blanks && Blank ? X : Money(A))); };
        Line(B(F(Label)) + F("\\line"),
             {Amount(Sum.Profit, false), Amount(Sum.Counsel, Sum.BlankCounsel), Amount(Sum.Expert, Sum.BlankExpert),
              Amount(Sum.Disb, Sum.BlankDisb),
              Amount(Sum.Total(), Sum.BlankCounsel || Sum.BlankExpert || Sum.BlankDisb)});
    };
    // A subtotal is written when it has more than one part to add up. The costs part counts as
    // one: a single future stage with costs work gets the post-contract line, and the same stage
    // without it does not.
    const int PostParts = S->PostCPSections()->Count() + S->FutureStages()->Count();
    if (S->PreCPSections()->Count() > 1)
        TotalLine("TOTAL PRE-CONTRACT COSTS", {S->PreTots()});
    if ((CostsWork && PostParts > 0) || (!CostsWork && PostParts > 1))
        TotalLine("TOTAL POST-CONTRACT COSTS", {S->PostTots()});
    // The grand total is written in every case, even where no subtotal stands above it.
    TotalLine("TOTAL", {S->PreTots(), S->PostTots()});
}

// Case management

void TCasePlanFamilyExtendedTemplate::ExportCaseManagement(TCasePlan* Doc)
{
    TkrRTFEngine* W = RTF();
    // A missing owner and an owner of another type both give null, and then the section is left
    // out.
    auto* File = dynamic_cast<TFile*>(Doc->FindOwner(u"TFile"));
    if (!W || !File)
        return;
    // Separates the case management table from whatever table was written last.
    W->EmptyPara();
    CaseManagementRows(W, CellPadding(), Doc, File);
}
