/*
 * Writes the simplified costs budget variation either as an RTF document or as a workbook, each
 * with a summary sheet, particulars by phase and an expert summary. Both walk the schedule's parts
 * in order, give ordinary phases rows of their own and close with one row for interim applications
 * and one for contingencies. The RTF evaluates tokens for its figures, while the workbook writes
 * formulas together with the values it has worked out for them. In the workbook the particulars
 * must come before the summary sheet, because they leave in members the row numbers and row totals
 * that the summary's formulas refer to.
 */
#include "budget/cbsimplifiedvariation.h"

#include "budget/cbvariationcells.h"
#include "budget/costsbudget.h"
#include "budget/costsbudgetschedules.h"
#include "budget/costsbudgetschitem.h"
#include "core/framework/tokens.h"
#include "export/billmodel/ebilltemplates.h"
#include "export/options/costsbudgetexportoptions.h"
#include "export/options/exportoptionsphrases.h"
#include "writers/rtfengine.h"
#include "writers/xlsengine.h"

using namespace kr::cbvariation;
using namespace kr::cbvariation::cells;

namespace {

// The front sheet of the simplified variation.
constexpr char16_t SimplifiedFrontSheetName[] = u"Precedent TZ (front sheet)";

// The particulars listed as phase rows: every phase but interim
// applications and contingencies, which have rows of their own, and a
// pre-action phase without a variation.
bool HasSimplifiedRow(const TCostsBudgetPart& Part)
{
    // The workbook makes these two tests separately, since it has to note the Expert Reports row
    // between them; a change to either test belongs in both places.
    return !Part.IsContingentOrInterim() && HasParticularsRow(Part);
}

// The interim applications and the contingencies, each summed into one row.
struct TPhaseKindRow
{
    const char* Label;
    // Goes in front of a figure's name to form the token field that is evaluated against the
    // schedules instead of a single part.
    const char* Prefix;
    // Selects the same phases where the schedules are asked directly: for the workbook's figures,
    // and for the explanation text in both formats.
    TBudgetPhaseType Kind;
};
// The order matters: the workbook records the first entry's row as the interim applications' and
// the next as the contingencies', and the summary sheet pairs entries with those rows by index.
constexpr TPhaseKindRow KindRows[] = {{"Interim Applications", "InterimApp", bptInterimApp},
                                      {"Contingencies", "Contingency", bptContingent}};

// For example, the prefix "InterimApp" and the figure "VariationTotal" give
// "InterimAppVariationTotal".
QString KindField(const TPhaseKindRow& K, const char* Figure)
{
    return QString::fromLatin1(K.Prefix) + QString::fromLatin1(Figure);
}

} // namespace

// ---- The template -------------------------------------------------------------------

const TkrClassInfo& TSimplifiedCostsBudgetVariationTemplate::StaticClass()
{
    // Built on the first call and shared by later ones, so the address returned stays the same.
    static const TkrClassInfo Info{"TSimplifiedCostsBudgetVariationTemplate", &TCBTemplate::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& TSimplifiedCostsBudgetVariationTemplate::ClassType() const { return StaticClass(); }

TSimplifiedCostsBudgetVariationTemplate::TSimplifiedCostsBudgetVariationTemplate(
    const QString& TemplateName, const QString& Group, const QString& Location, bool CLS, bool IP, bool SplitCLSIP,
    bool COP, bool Crim, const QString& PreviewTemplate, TGridObject* aParent)
    : TCBTemplate(TemplateName, Group, Location, CLS, IP, SplitCLSIP, COP, Crim, PreviewTemplate, aParent)
{
    // Switches on the workbook format, which XLSExport below provides.
    SetCanDoXLS(true);
}

// The wording passed to both the head and the close of the summary sheet, in RTF and in the
// workbook, so that one change here reaches all four calls.
TSummaryForm TSimplifiedCostsBudgetVariationTemplate::SummaryForm()
{
    return {QStringLiteral("Precedent TZ Summary Sheet"),
            QStringLiteral("Variation certification pursuant to Part 3.15 (A) 3(c) and PD51ZG"),
            QStringLiteral("I certify that the costs and disbursements included in this variation are not included in "
                           "any previous budgeted costs or variation (including any interim application or "
                           "contingency), whether agreed or approved by the court."),
            true, 8458};
}

void TSimplifiedCostsBudgetVariationTemplate::SetTemplateVariables(TExportingDocument* Doc)
{
    TCBTemplate::SetTemplateVariables(Doc);
    // Any other kind of document gets the base's variables alone.
    if (auto* Budget = dynamic_cast<TCostsBudget*>(Doc))
        PrepareVariationBudget(*Budget);
}

void TSimplifiedCostsBudgetVariationTemplate::FindExpertItem(TCostsBudget* Budget)
{
    FExpertItem = CombinedExpertItem(Budget);
    // Both members are assigned on each call, so a budget without an expert item clears what an
    // earlier export left behind.
    FExpertSummaryList = FExpertItem ? FExpertItem->ExpertSummary() : nullptr;
}

void TSimplifiedCostsBudgetVariationTemplate::RTFExport(TExportingDocument* Doc)
{
    // Declared here rather than in a narrower scope so that whatever guard it holds lasts until
    // both the summary sheet and the particulars are written, and is released on the early return
    // too.
    std::optional<TCBSectionGuard> Section;
    TCostsBudget* Budget = StartBudgetSection(Doc, Section);
    if (!Budget)
        return;
    FColourType = Budget->ColourType();
    // Must run before the particulars, whose expert summary reads the two members set here.
    FindExpertItem(Budget);
    TkrRTFEngine& RTF = *kr::ExportRTFWriter();
    ExportSummarySheetRTF(Budget, RTF);
    ExportParticularsRTF(Budget, RTF);
}

void TSimplifiedCostsBudgetVariationTemplate::ExportParticularsRTF(TCostsBudget* Budget, TkrRTFEngine& RTF)
{
    ExportVariationParticularsRTF(Budget, RTF);
    ExpertSummaryRTF(*this, RTF, Colours(), FExpertItem, FExpertSummaryList);
}

void TSimplifiedCostsBudgetVariationTemplate::XLSExport(TExportingDocument* Doc, bool)
{
    // The base's styles and page settings only: the inherited workbook
    // export would run this template's RTF document.
    TCBTemplate::RTFExport(Doc);
    auto* Budget = dynamic_cast<TCostsBudget*>(Doc);
    TkrXLSEngine* XLS = kr::ExportXLSWriter();
    // Without a costs budget or a workbook writer, nothing follows the base's settings.
    if (!Budget || !XLS)
        return;
    FColourType = Budget->ColourType();
    StartVariationWorkbook(*this, *XLS, *Budget, QString::fromUtf16(SimplifiedFrontSheetName));
    // Particulars first, although they are the second sheet: they fill FDetailTotals and the row
    // numbers from which the summary sheet builds its references. In the other order the summary
    // would refer to rows of an earlier export or to none.
    ExportParticularsXLS(Budget, *XLS);
    ExportSummarySheetXLS(Budget, *XLS);
    // The particulars made sheet 2 active, so the front sheet is chosen again for the workbook to
    // open on.
    XLS->SetActiveSheet(1);
}

// ---- Summary sheet, RTF -----------------------------------------------------------

void TSimplifiedCostsBudgetVariationTemplate::ExportSummarySheetRTF(TCostsBudget* Budget, TkrRTFEngine& RTF)
{
    const TCostsBudgetExportOptions& P = Phrases(*this);
    TCBScratchPhrase Scratch(*this);
    TCostsBudgetSchedules& S = *Budget->Schedules();
    const TColor Heading = HeadingColour(), Variation = VariationColour(), Court = CourtColumnColour();
    // Evaluates one figure's token against the object given: a part for a phase row, the schedules
    // for a row that sums a kind of phase.
    const auto Amount = [&](const QString& Field, TkrObj* Of) {
        return TRTFText::Fragment(Scratch.Evaluate(AmountDataToken(Field), Of));
    };

    SummaryHeadRTF(*this, *Budget, RTF, Colours(), SummaryForm());

    // Edges are given in the order left, right, top, bottom, here and in the tables below; this
    // one sets the court's column apart with wide sides.
    constexpr TRTFEdges CourtEdges{Wide, Wide, Thin, Thin};
    // Defines the six cells of a row by their right-hand positions, which is why the numbers only
    // rise. A pre-action row takes the heading colour in its estimate, variation and total cells.
    // Cells have to be defined again for each row, before its contents are put.
    const auto RowDefs = [&](bool PreAction) {
        Def(RTF, 3925, Box, White);
        Def(RTF, 6310, Box, White);
        Def(RTF, 8695, Box, PreAction ? Heading : White);
        Def(RTF, 11080, Box, PreAction ? Heading : Variation);
        Def(RTF, 13465, Box, PreAction ? Heading : Variation);
        Def(RTF, 15850, CourtEdges, Court);
    };
    for (int i = 0; i < S.PartCount(); ++i) {
        TCostsBudgetPart* Part = PartAt(S, i);
        // Only the kinds summed below are passed over, so a pre-action phase without a variation
        // still has a row here, unlike in the particulars.
        if (!Part || Part->IsContingentOrInterim())
            continue;
        TkrObjTokenData PartData(Part);
        RowDefs(Part->Phase() == PreActionPhase);
        Put(RTF, BoldRtf(EvaluatePhrase(this, P.PartPhase(), &PartData)));
        for (const char* Field : {"IncurredTotal", "AnticipatedBudget", "VariationTotal", "BudgetPlusVarTotal"})
            Put(RTF, Amount(QString::fromLatin1(Field), Part), paRight);
        // The court's cell stays blank but must still be put, as the row defines six cells.
        Put(RTF, TRTFText());
        EndRow(RTF);
    }
    // Both rows are written even when the budget has no such phases.
    for (const TPhaseKindRow& K : KindRows) {
        RowDefs(false);
        Put(RTF, Bold(QString::fromLatin1(K.Label)));
        for (const char* Field : {"IncurredTotal", "AnticipatedBudget", "VariationTotal", "BudgetPlusVarTotal"})
            Put(RTF, Amount(KindField(K, Field), &S), paRight);
        Put(RTF, TRTFText());
        EndRow(RTF);
    }

    SummaryCloseRTF(*this, *Budget, RTF, Colours(), SummaryForm());
}

// ---- Particulars, RTF -------------------------------------------------------------

void TSimplifiedCostsBudgetVariationTemplate::ExportVariationParticularsRTF(TCostsBudget* Budget, TkrRTFEngine& RTF)
{
    const TCostsBudgetExportOptions& P = Phrases(*this);
    TkrObjTokenData Data(Budget);
    TCBScratchPhrase Scratch(*this);
    TCostsBudgetSchedules& S = *Budget->Schedules();
    const TColor Heading = HeadingColour(), Variation = VariationColour(), Court = CourtColumnColour(),
                 Offer = OfferColour();
    const auto Amount = [&](const QString& Field, TkrObj* Of) {
        return TRTFText::Fragment(Scratch.Evaluate(AmountDataToken(Field), Of));
    };

    RTF.NewPage();
    Def(RTF, 15850, NoEdges, White);
    Put(RTF, Bold(QStringLiteral("Precedent TZ Particulars")), paCentre);
    EndRow(RTF);

    ParticularsDetailsRTF(*this, *Budget, RTF, Colours(), 3000, 10925);

    // The heading is three rows deep. The phase and offer cells start a vertical merge here and
    // continue it in the next two rows, while the total column starts its own merge one row lower,
    // under the wide "Variation" cell. Right-hand positions must agree between rows, or the merged
    // cells would not line up.
    Def(RTF, 3000, {Wide, Thin, Wide, Thin}, Heading, true, mtFirst);
    Def(RTF, 7000, {Thin, Thin, Wide, Thin}, Variation, true);
    Def(RTF, 10925, {Thin, Thin, Wide, Thin}, Variation, true);
    Def(RTF, 11925, {Thin, Thin, Wide, Thin}, Offer, true, mtFirst);
    Def(RTF, 15850, {Thin, Wide, Wide, Thin}, Court, true);
    for (const char* Label :
         {"Phase", "Variation", "Significant Development", "Paying Party's Offer", "Opposing Party's Comments"})
        Put(RTF, Bold(QString::fromLatin1(Label)), paCentre);
    EndRow(RTF);

    Def(RTF, 3000, {Wide, Thin, Thin, Thin}, Heading, true, mtMerge);
    Def(RTF, 6000, Box, Variation, true);
    Def(RTF, 7000, Box, Variation, true, mtFirst);
    Def(RTF, 10925, Box, White);
    Def(RTF, 11925, Box, Offer, true, mtMerge);
    Def(RTF, 15850, {Thin, Wide, Thin, Thin}, White);
    // A cell that continues a merge still takes an empty put; leaving it out would shift each
    // later text one column to the left.
    Put(RTF, TRTFText());
    Put(RTF, Bold(QStringLiteral("Variation (+ or -)")), paCentre);
    // The form's own heading, though the column adds all three.
    Put(RTF, Bold(QStringLiteral("Total (A + B)")), paCentre);
    Put(RTF, TRTFText::Plain(Budget->VariationDesc()));
    Put(RTF, TRTFText());
    Put(RTF, TRTFText::Plain(Budget->VariationResponse()));
    EndRow(RTF);

    Def(RTF, 3000, {Wide, Thin, Thin, Wide}, Heading, true, mtMerge);
    for (int32_t Right : {4000, 5000, 6000})
        Def(RTF, Right, {Thin, Thin, Thin, Wide}, Variation, true);
    Def(RTF, 7000, {Thin, Thin, Thin, Wide}, Variation, true, mtMerge);
    Def(RTF, 10925, {Thin, Thin, Thin, Wide}, Variation, true);
    Def(RTF, 11925, {Thin, Thin, Thin, Wide}, Offer, true, mtMerge);
    Def(RTF, 15850, {Thin, Wide, Thin, Wide}, Offer, true);
    Put(RTF, TRTFText());
    for (const char* Label : {"Time £ (A)", "Counsel £ (B)", "Disbs £ (C)"})
        Put(RTF, Bold(QString::fromUtf8(Label)), paCentre);
    Put(RTF, TRTFText());
    Put(RTF, TRTFText::Plain(QStringLiteral("Explanation for particular phase (where variation in any phase "
                                            "exceeds £10k)")),
        paCentre);
    Put(RTF, TRTFText());
    Put(RTF, TRTFText::Plain(QStringLiteral("Brief explanation if not agreed by the opposing party")), paCentre);
    EndRow(RTF);

    // Eight cells: the phase, four figures, the explanation, and the offer and comments, which the
    // RTF leaves blank to be filled in. The contents put below must come to the same count.
    const auto RowDefs = [&] {
        for (int32_t Right : {3000, 4000, 5000, 6000})
            Def(RTF, Right, Box, White);
        Def(RTF, 7000, Box, Variation, true);
        Def(RTF, 10925, Box, White);
        Def(RTF, 11925, Box, Offer, true);
        Def(RTF, 15850, Box, White);
    };
    // In column order: time, counsel, other disbursements, then the total of the row.
    constexpr const char* Figures[] = {"VariationProfit", "VariationCounsel", "VariationNonCounselDisbs",
                                       "VariationTotal"};
    for (int i = 0; i < S.PartCount(); ++i) {
        TCostsBudgetPart* Part = PartAt(S, i);
        if (!Part || !HasSimplifiedRow(*Part))
            continue;
        TkrObjTokenData PartData(Part);
        RowDefs();
        Put(RTF, TRTFText::Fragment(EvaluatePhrase(this, P.PartPhase(), &PartData)));
        for (const char* Field : Figures)
            Put(RTF, Amount(QString::fromLatin1(Field), Part), paRight);
        Put(RTF, TRTFText::Plain(Part->VariationExplanation()));
        RTF.EmptyTextCells(2, pkNone, paLeft);
        EndRow(RTF);
    }
    for (const TPhaseKindRow& K : KindRows) {
        RowDefs();
        Put(RTF, TRTFText::Plain(QString::fromLatin1(K.Label)));
        for (const char* Field : Figures)
            Put(RTF, Amount(KindField(K, Field), &S), paRight);
        // One text stands for all phases of the kind, so it is asked of the schedules and not of a
        // part.
        Put(RTF, TRTFText::Plain(S.PhaseKindText(K.Kind, u"VariationExplanation")));
        RTF.EmptyTextCells(2, pkNone, paLeft);
        EndRow(RTF);
    }

    // The first cell reaches across the phase and the three figure columns, so that the total
    // falls under the "Total (A + B)" column.
    Def(RTF, 6000, {No, No, Thin, No}, White);
    Def(RTF, 7000, {No, No, Thin, Thin}, White);
    Def(RTF, 10925, {No, No, Thin, No}, White);
    Def(RTF, 11925, {No, No, Thin, Thin}, White);
    Def(RTF, 15850, {No, No, Thin, No}, White);
    Put(RTF, TRTFText::Plain(QStringLiteral("Total")), paRight);
    // Taken from the schedules' own token and not added up from the rows above, whereas the
    // workbook adds its rows.
    Put(RTF, Amount(QStringLiteral("VariationTotal"), &S), paRight);
    RTF.EmptyTextCells(3, pkNone, paLeft);
    EndRow(RTF);
    // A blank row without edges, keeping the table apart from the expert summary that follows.
    Def(RTF, 15850, NoEdges, White);
    Put(RTF, TRTFText());
    EndRow(RTF);
}

// ---- Particulars and expert summary, workbook -------------------------------------

void TSimplifiedCostsBudgetVariationTemplate::ExportParticularsXLS(TCostsBudget* Budget, TkrXLSEngine& XLS)
{
    const TCostsBudgetExportOptions& P = Phrases(*this);
    TkrObjTokenData Data(Budget);
    TCostsBudgetSchedules& S = *Budget->Schedules();
    const TColor Variation = VariationColour(), Court = CourtColumnColour(), Offer = OfferColour(),
                 PhaseGrey = TVariationColours::PhaseHeading();
    // Columns count from 1, hence the Col - 1 when the widths are looked up.
    constexpr int A = 1, B = 2, C = 3, D = 4, E = 5, F = 6, G = 7, H = 8;

    XLS.SetActiveSheet(2);
    kr::TWorksheet& Sheet = XLS.Workbook().Active();
    Sheet.SetHideZeros(Budget->XLSHideZeroes());
    XLS.DefaultColWidth(2340);
    const int32_t Widths[] = {9590, 4032, 4032, 4032, 4032, 15550, 4032, 15550};
    for (int Col = A; Col <= H; ++Col)
        XLS.ColWidth(Col, Widths[Col - 1]);
    for (int Row = 1; Row <= 5; ++Row)
        XLS.HMerge(Row, B, F);
    XLS.HMerge(6, B, E);
    XLS.HMerge(7, B, D);
    // These merges mirror the RTF heading: phase and offer over rows 6 to 8, the total over rows 7
    // and 8, beneath the "Variation" cell that spans B to E in row 6.
    XLS.VMerge(A, 6, 8);
    XLS.VMerge(E, 7, 8);
    XLS.VMerge(G, 6, 8);

    const auto L = [&](int Col, int Row, const QString& V, TXLEdges Ed, TColor Fill, bool IsBold = false) {
        Text(XLS, Col, Row, V, xhaLeft, xvaTop, Ed, Fill, IsBold);
    };
    const auto Ctr = [&](int Col, int Row, const QString& V, TXLEdges Ed, TColor Fill, bool IsBold = true) {
        Text(XLS, Col, Row, V, xhaCentre, xvaTop, Ed, Fill, IsBold);
    };

    Ctr(B, 1, QStringLiteral("Precedent TZ Particulars"), NoBox, White);
    ParticularsDetailsXLS(*this, *Budget, XLS, Colours(), H);

    Ctr(A, 6, QStringLiteral("Phase"), {M, T1, M, N}, Court);
    Ctr(B, 6, QStringLiteral("Variation"), {T1, N, M, T1}, Variation);
    // Cells covered by a merge are still written, empty, so that each carries its share of the
    // fill and the outer edges.
    Ctr(C, 6, QString(), {N, N, M, T1}, Variation);
    Ctr(D, 6, QString(), {N, N, M, T1}, Variation);
    Ctr(E, 6, QString(), {N, T1, M, T1}, Variation);
    Ctr(F, 6, QStringLiteral("Significant Development"), {T1, T1, M, T1}, Variation);
    Ctr(G, 6, QStringLiteral("Paying Party's Offer"), {T1, T1, M, N}, Offer);
    Ctr(H, 6, QStringLiteral("Opposing Party's Comments"), {T1, M, M, N}, Offer);
    Ctr(A, 7, QString(), {M, T1, N, N}, PhaseGrey);
    Ctr(B, 7, QStringLiteral("Variation (+ or -)"), {T1, N, T1, T1}, Variation);
    Ctr(C, 7, QString(), {N, T1, T1, T1}, Variation);
    Ctr(D, 7, QString(), {N, T1, T1, T1}, Variation);
    // The form's own heading, though the column adds all three.
    Ctr(E, 7, QStringLiteral("Total (A + B)"), {T1, T1, T1, N}, Variation);
    L(F, 7, Budget->VariationDesc(), ThinBox, White);
    Ctr(G, 7, QString(), {T1, T1, N, N}, Offer);
    L(H, 7, Budget->VariationResponse(), {T1, M, T1, T1}, White);
    Ctr(A, 8, QString(), {M, T1, N, T1}, PhaseGrey);
    Ctr(B, 8, QStringLiteral("Time £ (A)"), ThinBox, Variation);
    Ctr(C, 8, QStringLiteral("Counsel £ (B)"), ThinBox, Variation);
    Ctr(D, 8, QStringLiteral("Disbs £ (C)"), ThinBox, Variation);
    Ctr(E, 8, QString(), {T1, T1, N, T1}, Variation);
    Ctr(F, 8, QStringLiteral("Explanation for particular phase (where variation in any phase exceeds £10k)"),
        ThinBox, White, false);
    Ctr(G, 8, QString(), {T1, T1, N, T1}, Offer);
    Ctr(H, 8, QStringLiteral("Brief explanation if not agreed by the opposing party"), {T1, M, T1, T1}, White,
        false);

    // These members outlive an export, so they are cleared first; a row of 0 means that no Expert
    // Reports phase was found, and stale totals would otherwise be added into this workbook's sum.
    FExpertDetailRow = 0;
    FFirstDetailPhaseRow = kr::cbvariation::FirstDetailPhaseRow;
    FDetailTotals.clear();
    TCostsBudgetPart* ExpertPart = nullptr;
    int Row = FFirstDetailPhaseRow;
    Currency OfferTotal;
    // One row: its label, time, counsel, other disbursements, explanation
    // and offer; column E adds the three figures.
    const auto DetailRow = [&](const QString& Label, Currency Profit, Currency Counsel, Currency Disbs,
                               const QString& Explanation, Currency Offered) {
        L(A, Row, Label, {M, T1, T1, T1}, White, true);
        Number(XLS, B, Row, Profit, ThinBox, White);
        Number(XLS, C, Row, Counsel, ThinBox, White);
        Number(XLS, D, Row, Disbs, ThinBox, White);
        Formula(XLS, E, Row, QStringLiteral("=SUM(B%1:D%1)").arg(Row), Profit + Counsel + Disbs, ThinBox,
                Variation);
        FDetailTotals[Row] = Profit + Counsel + Disbs;
        // A cell breaks its lines at line feeds alone.
        L(F, Row, QString(Explanation).replace(QStringLiteral("\r\n"), QStringLiteral("\n")), ThinBox, White);
        Number(XLS, G, Row, Offered, ThinBox, Offer);
        OfferTotal += Offered;
        L(H, Row, QString(), {T1, T1, T1, M}, White);
        ++Row;
    };
    for (int i = 0; i < S.PartCount(); ++i) {
        TCostsBudgetPart* Part = PartAt(S, i);
        if (!Part || Part->IsContingentOrInterim())
            continue;
        // With more than one Expert Reports phase, the last is linked.
        if (Part->Phase() == ExpertReportsPhase) {
            // Noted before DetailRow moves Row on, so that the expert block can come back and
            // replace this row's disbursements with a link.
            FExpertDetailRow = Row;
            ExpertPart = Part;
        }
        if (!HasParticularsRow(*Part))
            continue;
        TkrObjTokenData PartData(Part);
        DetailRow(EvaluatePhrasePlain(this, P.PartPhase(), &PartData), Part->VariationProfit(),
                  Part->VariationCounsel(), Part->VariationNonCounselDisbs(), Part->VariationExplanation(),
                  Part->VariationOffer());
    }
    // Row is now the first free one, and the loop below fills exactly these two in the order of
    // KindRows.
    FInterimAppDetailRow = Row;
    FContingencyDetailRow = Row + 1;
    for (const TPhaseKindRow& K : KindRows) {
        const auto Figure = [&](const char* Name) { return S.PhaseKindFigure(K.Kind, QString::fromLatin1(Name)); };
        DetailRow(QString::fromLatin1(K.Label), Figure("VariationProfit"), Figure("VariationCounsel"),
                  Figure("VariationNonCounselDisbs"), S.PhaseKindText(K.Kind, u"VariationExplanation"),
                  Figure("VariationOffer"));
    }

    // The total row, the two aggregate rows in its sums.
    const int Total = Row;
    Text(XLS, C, Total, QStringLiteral("Total"), xhaRight, xvaBottom, {N, N, T1, N}, White, false);
    Sheet.AddRowBreak(Total + 2);
    // The block links the Expert Reports row first: the total adds what
    // that row then shows.
    const int Totals = ExportExpertSummaryXLS(XLS, Total + 2, ExpertPart);
    // The map was cleared above and holds one entry for each row written, so this equals what the
    // formula in column E adds up.
    Currency Sum;
    for (const auto& [R, V] : FDetailTotals)
        Sum += V;
    const TXLEdges TotalEdges{N, N, D2, D2};
    Formula(XLS, E, Total, SumOf(E, FFirstDetailPhaseRow, Total - 1), Sum, TotalEdges, White);
    // OfferTotal needs no second count after the expert block, which changes only columns D and E
    // of the linked row.
    Formula(XLS, G, Total, SumOf(G, FFirstDetailPhaseRow, Total - 1), OfferTotal, TotalEdges, White);
    const int Last = Totals + 1;
    XLS.HMerge(Last, A, G);
    Text(XLS, A, Last, QString(), xhaLeft, xvaTop, NoBox, White, false);

    kr::TXLPageSetup& Page = Sheet.PageSetup();
    Page.Landscape = true;
    Page.PaperSize = 9;
    Page.ColumnBreaks = {H + 1};
    FitToPageWidth(Page);
    Sheet.AddRowBreak(Last + 1);
}

int TSimplifiedCostsBudgetVariationTemplate::ExportExpertSummaryXLS(TkrXLSEngine& XLS, int Start,
                                                                     TCostsBudgetPart* ExpertPart)
{
    // Written even when there is no Expert Reports phase; the caller places its last row by the
    // block's totals row, which is returned either way.
    const TExpertBlock Block = ExpertSummaryXLS(XLS, Colours(), Start, ExpertPart, true);
    if (FExpertDetailRow > 0 && ExpertPart) {
        // Counsel's fee keeps its own column, out of the link.
        const TExpertLink Link = ExpertLinkFormula(u'F', Block.Totals, Block.HasLines,
                                                   ExpertPart->VariationNonCounselDisbs(), Block.LinesVariation,
                                                   Block.Total);
        constexpr int D = 4, E = 5;
        // Overwrites the disbursements figure that DetailRow put here, so that the cell follows
        // the expert block in column F.
        Formula(XLS, D, FExpertDetailRow, Link.Formula, Link.Value, ThinBox, White);
        // Column E adds the linked figure.
        const Currency RowTotal = ExpertPart->VariationProfit() + ExpertPart->VariationCounsel() + Link.Value;
        // Keeps the map in step with the sheet, as both the particulars' total and the summary
        // sheet read it. With time 300, counsel 200 and disbursements 800, DetailRow stored 1,300;
        // if the link gives 900, the entry becomes 1,400.
        FDetailTotals[FExpertDetailRow] = RowTotal;
        // The formula is the one already there; it is written again only because the value that
        // goes with it has changed.
        Formula(XLS, E, FExpertDetailRow, QStringLiteral("=SUM(B%1:D%1)").arg(FExpertDetailRow), RowTotal, ThinBox,
                VariationColour());
    }
    return Block.Totals;
}

// ---- Summary sheet, workbook ------------------------------------------------------

void TSimplifiedCostsBudgetVariationTemplate::ExportSummarySheetXLS(TCostsBudget* Budget, TkrXLSEngine& XLS)
{
    const TCostsBudgetExportOptions& P = Phrases(*this);
    TCostsBudgetSchedules& S = *Budget->Schedules();
    const TColor Heading = HeadingColour(), Variation = VariationColour(), Court = CourtColumnColour();
    constexpr int A = 1, B = 2, C = 3, D = 4, E = 5, F = 6;

    SummaryHeadXLS(*this, *Budget, XLS, Colours(), SummaryForm());

    const QString Reference = SheetReference(QString::fromUtf16(ParticularsSheetName));
    // The first four follow columns B to E. The fifth is not added to, since the rows put no
    // amount in the court's column.
    Currency Sums[5];
    // The rows start at a fixed place, so a summary head that grew to reach row 7 would be
    // overwritten.
    int Row = 7;
    // One row: its label, the incurred and estimated figures and the
    // variation, a reference to the particulars' row Detail (none: an empty
    // cell); column E adds the estimate and the variation.
    const auto SummaryRow = [&](const QString& Label, Currency Incurred, Currency Estimated, int Detail,
                                bool PreAction) {
        const TColor Fill = PreAction ? Heading : Variation;
        Text(XLS, A, Row, Label, xhaLeft, xvaTop, {M, T1, T1, T1}, White, true);
        Number(XLS, B, Row, Incurred, ThinBox, White);
        Number(XLS, C, Row, Estimated, ThinBox, PreAction ? Heading : White);
        Currency Var;
        if (Detail == 0) {
            XLS.Cell(D, Row, QString(), GetXLSAmountFormat(), true, xhaRight, xvaBottom, T1, T1, T1, T1, Fill,
                     QString(), 0, false, false);
        } else {
            const auto It = FDetailTotals.find(Detail);
            // A row missing from the map counts as zero, although the formula still points at it.
            Var = It != FDetailTotals.end() ? It->second : Currency();
            Formula(XLS, D, Row, u'=' + Reference + u'E' + QString::number(Detail), Var, ThinBox, Fill);
        }
        Formula(XLS, E, Row, QStringLiteral("=SUM(C%1:D%1)").arg(Row), Estimated + Var, ThinBox, Fill);
        Number(XLS, F, Row, Currency(), {M, M, T1, T1}, Court);
        Sums[0] += Incurred;
        Sums[1] += Estimated;
        Sums[2] += Var;
        Sums[3] += Estimated + Var;
        ++Row;
    };

    // The phase rows refer to the particulars' rows in the same order,
    // which leave out a pre-action phase without a variation.
    int Detail = FFirstDetailPhaseRow;
    for (int i = 0; i < S.PartCount(); ++i) {
        TCostsBudgetPart* Part = PartAt(S, i);
        if (!Part || Part->IsContingentOrInterim())
            continue;
        TkrObjTokenData PartData(Part);
        const bool Listed = HasParticularsRow(*Part);
        SummaryRow(EvaluatePhrasePlain(this, P.PartPhase(), &PartData), Part->IncurredTotal(),
                   Part->AnticipatedBudget(), Listed ? Detail : 0, Part->Phase() == PreActionPhase);
        if (Listed)
            ++Detail;
    }
    // Paired by index with KindRows: interim applications first, then contingencies.
    const int KindDetail[] = {FInterimAppDetailRow, FContingencyDetailRow};
    for (int k = 0; k < 2; ++k) {
        const TPhaseKindRow& K = KindRows[k];
        SummaryRow(QString::fromLatin1(K.Label), S.PhaseKindFigure(K.Kind, u"IncurredTotal"),
                   S.PhaseKindFigure(K.Kind, u"AnticipatedBudget"), KindDetail[k], false);
    }

    // Row now stands just below the last row written, and Sums holds the column totals the closing
    // part needs.
    SummaryCloseXLS(*this, *Budget, XLS, Colours(), SummaryForm(), Row, Sums);
}
