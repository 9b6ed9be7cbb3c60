/*
 * Builds the variants of the N260 A and B statements as overrides on TN260AB, with the version 2
 * forms sharing TN260ABv2 as a middle layer. SetTemplateVariables runs from base to derived, and
 * the switches it stores on the document's schedules are read back later, for instance by the fee
 * earner totals. Most output exists twice: spreadsheet code works only when XLS() returns a
 * writer, RTF code only when RTF() does. The spreadsheet costs summary links to cells whose
 * addresses are held in member fields, so those must be filled in before the summary rows are
 * written.
 */
#include "forms/n260abvariants.h"

#include "core/framework/classinfo.h"
#include "export/model/exportingsummaryitem.h"
#include "export/model/templateclasses.h"
#include "forms/breakdown.h"
#include "forms/breakdownschedules.h"
#include "writers/rtfengine.h"
#include "writers/rtftext.h"
#include "writers/xlsengine.h"

#include <cmath>
#include <utility>

namespace {

constexpr TColor V2White = 0xFFFFFF;
constexpr TColor V2Silver = 0xC0C0C0;

// Gives null both for a null Doc and for a document that is not a TBreakdown, so callers test the
// result before setting switches.
TBreakdownSchedules* V2Schedules(TExportingDocument* Doc)
{
    auto* B = dynamic_cast<TBreakdown*>(Doc);
    return B ? B->Schedules() : nullptr;
}

// The size is set inside an RTF group, so the closing brace restores the previous size for
// whatever follows. RTF counts \fs in half points: 16 gives 8 point text. The text is escaped
// before it is wrapped, which keeps braces and backslashes in it from being read as RTF.
TRTFText V2Sized(int HalfPoints, const QString& Text)
{
    return TRTFText::Fragment(QStringLiteral("{\\fs%1 ").arg(HalfPoints) + kr::RTFEscapePlain(Text) + u'}');
}

// Row and column of an "A1" or "$A$1" reference; 0, 0 for anything else.
std::pair<int, int> V2ParseCell(const QString& Ref)
{
    // Letters build the column in base 26 with A as 1, and digits build the row in base 10. For
    // "$AB$12" the column goes 1, then 1 * 26 + 2 = 28, and the row goes 1, then 12. A letter is
    // accepted only while Row is still 0, so "A1B" is rejected.
    int Row = 0, Col = 0;
    for (QChar Ch : Ref) {
        if (Ch == u'$')
            continue;
        if (Ch.isLetter() && Row == 0)
            Col = Col * 26 + (Ch.toUpper().unicode() - u'A' + 1);
        else if (Ch.isDigit())
            Row = Row * 10 + Ch.digitValue();
        else
            return {0, 0};
    }
    return {Row, Col};
}

} // namespace

// ---- Class information ------------------------------------------------------

#define KR_N260AB_CLASS(Name, Parent)                                                                                  \
    const TkrClassInfo& Name::StaticClass()                                                                            \
    {                                                                                                                  \
        static const TkrClassInfo Info{#Name, &Parent::StaticClass(), nullptr};                                        \
        return Info;                                                                                                   \
    }                                                                                                                  \
    const TkrClassInfo& Name::ClassType() const { return StaticClass(); }

// Each expansion defines StaticClass and ClassType for one class, with the class's own name as the
// registered text. The record is a function-local static built on first use, and its initialiser
// calls the parent's StaticClass, so the parent's record exists first whatever the order of these
// lines. The parent given here should match the C++ base class.
KR_N260AB_CLASS(TN260A, TN260AB)
KR_N260AB_CLASS(TN260B, TN260AB)
KR_N260AB_CLASS(TN260ABv2, TN260AB)
KR_N260AB_CLASS(TN260Av2, TN260ABv2)
KR_N260AB_CLASS(TN260Bv2, TN260ABv2)
#undef KR_N260AB_CLASS

// ---- Switches -----------------------------------------------------------------

void TN260A::SetTemplateVariables(TExportingDocument* Doc)
{
    // The inherited switches are set first so that the ones below have the last word. The same
    // order holds in each override of this method.
    TN260AB::SetTemplateVariables(Doc);
    if (TBreakdownSchedules* S = V2Schedules(Doc)) {
        S->SetN260ABType(nabInterim);
        S->SetN260ABWantProfitCommMethod(true);
    }
}

void TN260B::SetTemplateVariables(TExportingDocument* Doc)
{
    TN260AB::SetTemplateVariables(Doc);
    if (TBreakdownSchedules* S = V2Schedules(Doc)) {
        S->SetN260ABType(nabTrial);
        S->SetN260ABWantProfitPhase(true);
        S->SetN260ABWantCounselPhaseTask(true);
        S->SetN260ABWantDisbsPhase(true);
    }
}

// Sets what both version 2 forms share. It leaves the interim or trial type alone: TN260Av2 and
// TN260Bv2 choose that after calling this.
void TN260ABv2::SetTemplateVariables(TExportingDocument* Doc)
{
    TN260AB::SetTemplateVariables(Doc);
    if (TBreakdownSchedules* S = V2Schedules(Doc)) {
        S->SetN260ABWantLTMStatus(false);
        S->SetN260ABWantCounselPhaseTask(true);
        S->SetN260ABWantCounselType(true);
        S->SetN260ABWantDisbsPhase(true);
        S->SetN260ABWantDisbsSummary(false);
    }
    // Set outside the test above, so it takes effect even when the document has no schedules.
    FLegalTeamLookupCol = 3;
}

void TN260Av2::SetTemplateVariables(TExportingDocument* Doc)
{
    TN260ABv2::SetTemplateVariables(Doc);
    if (TBreakdownSchedules* S = V2Schedules(Doc)) {
        S->SetN260ABType(nabInterim);
        S->SetN260ABWantDocsScheduleSummary(true);
        // This switch alone does not produce the VAT columns in the fee earner totals; they also
        // need VaryingVatRate() to be true.
        S->SetN260ABWantDocsScheduleVat(true);
    }
}

void TN260Bv2::SetTemplateVariables(TExportingDocument* Doc)
{
    TN260ABv2::SetTemplateVariables(Doc);
    if (TBreakdownSchedules* S = V2Schedules(Doc)) {
        S->SetN260ABType(nabTrial);
        // Only the profit phase switch is added here, because the counsel and disbursement phase
        // switches already come from TN260ABv2.
        S->SetN260ABWantProfitPhase(true);
    }
}

// ---- Version 2: texts and sizes ---------------------------------------------------

void TN260ABv2::LegalTeamColumnWidths()
{
    if (TkrXLSEngine* Writer = XLS()) {
        // Widths for columns 1 to 3. The array counts from 0 and the sheet from 1, hence the c +
        // 1.
        const int32_t Widths[] = {7104, 13834, 4160};
        for (int c = 0; c < 3; ++c)
            Writer->ColWidth(c + 1, Widths[c]);
    }
}

void TN260ABv2::ProfitCostsColumnWidths(TBreakdown* Doc, int& Col) { TN260AB::ProfitCostsColumnWidths(Doc, Col); }

// The type argument is ignored, so interim and trial statements get the same heading; the same
// goes for the disbursements title.
QString TN260ABv2::CounselFeesTitle(TN260ABType) const { return QStringLiteral("COUNSEL'S FEES BY PHASE"); }

QString TN260ABv2::OtherDisbsTitle(TN260ABType) const { return QStringLiteral("OTHER DISBURSEMENTS BY PHASE"); }

void TN260ABv2::ExportPartiesXLS(TBreakdown* Doc, int& Row) { TN260AB::ExportPartiesXLS(Doc, Row); }

// ---- Version 2: the statement's title ---------------------------------------------

void TN260ABv2::SheetHeadingXLS(TBreakdown* Doc, int& Row)
{
    if (TkrXLSEngine* Writer = XLS()) {
        const QString Font = DefaultFontName();
        Writer->Cell(1, Row, StatementTitle(), QString(), false, xhaLeft, xvaTop, xltNone, V2White, Font, 8, true,
                     false);
        Writer->HMerge(Row, 1, 10);
        ++Row;
        Writer->Cell(1, Row, kr::TXLValue(), QString(), true, xhaLeft, xvaTop, xltNone, V2White, Font, 12, true, false);
        Writer->HMerge(Row, 1, 14);
        ++Row;
    }
    TN260AB::SheetHeadingXLS(Doc, Row);
}

void TN260ABv2::PageHeadingRTF(TBreakdown* Doc, int32_t Left, int32_t Right)
{
    if (TkrRTFEngine* Writer = RTF()) {
        RTFCell(Right, false, false, false, false, false);
        // Size 16 is in half points, which matches the 8 point title of the spreadsheet heading.
        Writer->CellContents(V2Sized(16, StatementTitle()), pkNone, paLeft);
        Writer->MakeRow(Left, 0, false, pkNone, -1);
    }
    TN260AB::PageHeadingRTF(Doc, Left, Right);
}

// ---- Version 2: the front sheet's costs summary ------------------------------------

void TN260ABv2::AddCostsSummaryCell(TBreakdown* Doc, int& Index)
{
    TkrRTFEngine* Writer = RTF();
    TBreakdownSchedules* S = Doc ? Doc->Schedules() : nullptr;
    if (Writer && S) {
        const auto Pair = [&](const QString& Label, const TRTFText& Amount, bool Last) {
            // Both cell edges are declared before any contents, and the contents then fill the
            // cells in the same order. A cell added to one list needs a partner in the other. The
            // figures 14000 and 15160 are right-hand positions, so the amount cell is 1160 wide.
            RTFCell(14000, true, false, false, Last, false);
            RTFCell(15160, false, true, Last, Last, false);
            Writer->CellContents(Label, pkNone, paLeft);
            Writer->CellContents(Amount, pkNone, paRight);
        };
        const auto Plain = [](const QString& Text) { return TRTFText::Plain(Text); };
        switch (Index) {
        case 0:
            RTFCell(15160, true, true, true, false, true);
            Writer->CellContents(BoldRTF(QStringLiteral("Costs summary")), pkNone, paCentre);
            break;
        case 1: Pair(QStringLiteral("Base Profit Costs"), Plain(S->N260ABProfitClaimedStr()), false); break;
        case 2: Pair(QStringLiteral("Base Counsel Fees"), Plain(S->N260ABCounselSummaryCounselStr()), false); break;
        case 3: Pair(QStringLiteral("Other Disbursements"), Plain(S->N260ABDisbsSummaryDisbsStr()), false); break;
        case 4: Pair(QStringLiteral("VAT on Base Profit Costs"), Plain(S->N260ABProfitClaimedVATStr()), false); break;
        case 5: Pair(QStringLiteral("VAT on Counsel Fees"), Plain(S->N260ABCounselSummaryVATStr()), false); break;
        case 6: Pair(QStringLiteral("VAT on Other Disbursements"), Plain(S->N260ABDisbsSummaryVATStr()), false); break;
        case 7:
            RTFCell(14000, true, false, false, true, false);
            RTFCell(15160, false, true, true, true, false);
            Writer->CellContents(BoldRTF(QStringLiteral("Grand Total")), pkNone, paLeft);
            Writer->CellContents(BoldRTF(S->N260ABGrandTotalStr()), pkNone, paRight);
            break;
        default: break;
        }
    }
    // Moves on even when nothing was written, whether for want of a writer or schedules or because
    // Index is past 7. The caller's count therefore stays in step with its rows.
    ++Index;
}

// Adds the costs box beside the inherited row, in columns 15 and 16 (O and P). Index picks the
// line as in AddCostsSummaryCell, but here it is passed by value and neither Index nor Row is
// advanced after the base call. The base runs first and takes Row by reference, so the box uses
// whatever row it leaves behind.
void TN260ABv2::AddCostsSummaryRow(TBreakdown* Doc, int Index, int& Row)
{
    TN260AB::AddCostsSummaryRow(Doc, Index, Row);
    TkrXLSEngine* Writer = XLS();
    if (!Writer)
        return;
    Writer->ColWidth(15, 7360);
    Writer->ColWidth(16, 3264);
    const QString Font = DefaultFontName();
    const auto Label = [&](const QString& Text, bool Bold, TXLSLineType Bottom) {
        Writer->Cell(15, Row, Text, QString(), false, xhaLeft, xvaTop, xltThick, xltNone, xltNone, Bottom, V2White, Font,
                     12, Bold, false);
    };
    // Writes a link to a cell on another sheet together with the value that cell holds now, so the
    // figure can be shown before the workbook is recalculated. An empty address means no cell was
    // recorded, and a plain 0 is written instead of a formula. The sheet's name must match exactly
    // for the cached value to be found; otherwise it stays 0.
    const auto Amount = [&](const QString& Sheet, const QString& Cell) {
        // The recorded cell's value on its own sheet is the cached result.
        double Cached = 0;
        const kr::TWorkbook& Book = Writer->Workbook();
        for (int n = 1; n <= Book.SheetCount(); ++n)
            if (Book.Sheet(n).Name() == Sheet && !Cell.isEmpty()) {
                const auto [R, C] = V2ParseCell(Cell);
                // Value takes the row first, while Cell and Formula take the column first.
                const kr::TXLValue V = Book.Sheet(n).Value(R, C);
                // A linked cell is often a total and so a formula itself; its cached result is
                // used then. Anything that is not a number counts as 0.
                const kr::TXLValue& Shown = V.Kind() == kr::TXLValueKind::Formula ? V.Result() : V;
                Cached = Shown.Kind() == kr::TXLValueKind::Number ? Shown.Number() : 0;
            }
        // The apostrophes let the sheet name contain spaces, giving a formula such as ='Some
        // Sheet'!F40.
        const QString F = Cell.isEmpty() ? QString() : QStringLiteral("='") + Sheet + QStringLiteral("'!") + Cell;
        if (F.isEmpty())
            Writer->Cell(16, Row, 0.0, MoneyFormat(), false, xhaRight, xvaTop, xltNone, xltThick, xltNone, xltNone,
                         V2White, Font, 12, false, false);
        else
            Writer->Formula(16, Row, F, Cached, MoneyFormat(), false, xhaRight, xvaTop, xltNone, xltThick, xltNone,
                            xltNone, V2White, Font, 12, false, false);
    };
    const QString Profit = ProfitCostsSheetName();
    const QString Disbs = CounselDisbsSheetName();
    switch (Index) {
    case 0:
        // Both cells are written with borders and fill before they are merged, and only the first
        // carries text.
        for (int c = 15; c <= 16; ++c)
            Writer->Cell(c, Row, c == 15 ? kr::TXLValue(QStringLiteral("Costs summary")) : kr::TXLValue(), QString(),
                         false, xhaCentre, xvaTop, xltThick, xltThick, xltThick, xltNone, V2Silver, Font, 12, true,
                         false);
        Writer->HMerge(Row, 15, 16);
        break;
    case 1: Label(QStringLiteral("Base Profit Costs"), false, xltNone), Amount(Profit, FProfitBaseCell); break;
    case 2: Label(QStringLiteral("Base Counsel Fees"), false, xltNone), Amount(Disbs, FCounselBaseCell); break;
    case 3: Label(QStringLiteral("Other Disbursements"), false, xltNone), Amount(Disbs, FDisbsBaseCell); break;
    case 4: Label(QStringLiteral("VAT on Base Profit Costs"), false, xltNone), Amount(Profit, FProfitVATCell); break;
    case 5: Label(QStringLiteral("VAT on Counsel Fees"), false, xltNone), Amount(Disbs, FCounselVATCell); break;
    case 6: Label(QStringLiteral("VAT on Other Disbursements"), false, xltNone), Amount(Disbs, FDisbsVATCell); break;
    case 7: {
        Label(QStringLiteral("Grand Total"), true, xltThick);
        double Sum = 0;
        for (int r = Row - 6; r <= Row - 1; ++r)
            Sum += CachedNumber(r, 16);
        Writer->Formula(16, Row, QStringLiteral("=SUM(P%1:P%2)").arg(Row - 6).arg(Row - 1), Sum, MoneyFormat(), false,
                        xhaRight, xvaTop, xltNone, xltThick, xltThin, xltThick, V2White, Font, 12, true, false);
        break;
    }
    default: break;
    }
}

// ---- Version 2 N260A: totals by fee earner -----------------------------------------

void TN260Av2::ExportFeeEarnerTotalsXLS(TBreakdown* Doc, int& Row, int First, int Last)
{
    TkrXLSEngine* Writer = XLS();
    TBreakdownSchedules* S = Doc ? Doc->Schedules() : nullptr;
    if (!Writer || !S)
        return;
    // VAT columns appear only when they are asked for and the rate varies. The block then runs to
    // column 8 instead of 6, and rows are matched on rate as well as grade.
    const bool Vat = S->N260ABWantDocsScheduleVat() && S->VaryingVatRate();
    const int N = Vat ? 8 : 6;

    // The rule above the block.
    XLSCell(1, Row, QString(), {});
    XLSCell(2, Row, QString(), {});
    for (int c = 3; c <= N; ++c) {
        TN260ABCellStyle Rule;
        Rule.HAlign = xhaCentre;
        Rule.Top = true;
        Rule.Wrap = c <= 4;
        XLSCell(c, Row, QString(), Rule);
    }
    ++Row;

    XLSCell(1, Row, QString(), {});
    XLSCell(2, Row, QString(), {});
    TN260ABCellStyle Title;
    // The title's border is put together from several cells: this one supplies the left edge, and
    // the loop below supplies the right edge at column N. All of them are then merged.
    Title.Wrap = Title.Bold = Title.Silver = Title.Left = Title.Top = Title.Bottom = true;
    Title.HAlign = xhaCentre;
    XLSCell(3, Row, QStringLiteral("Total by fee earner (details to profit costs sheet)"), Title);
    for (int c = 4; c <= N; ++c) {
        TN260ABCellStyle Edge;
        Edge.HAlign = xhaCentre;
        Edge.Top = Edge.Bottom = true;
        Edge.Right = c == N;
        XLSCell(c, Row, QString(), Edge);
    }
    Writer->HMerge(Row, 3, N);
    ++Row;

    TN260ABCellStyle Blank;
    Blank.Bold = true;
    XLSCell(1, Row, QString(), Blank);
    XLSCell(2, Row, QString(), Blank);
    // Headings start in column 3, so the list index plus 3 is the column. The empty second heading
    // stands over column 4, which stays blank in the item rows too.
    QStringList Heads{QStringLiteral("LTM Grade"), QString(), QStringLiteral("Time"),
                      QStringLiteral("Base Profit Costs")};
    if (Vat)
        Heads << QStringLiteral("VAT Rate") << QStringLiteral("Vat on Base Profit Costs");
    for (int i = 0; i < Heads.size(); ++i) {
        TN260ABCellStyle Head;
        Head.Bold = Head.Silver = Head.Wrap = Head.Top = Head.Bottom = true;
        Head.HAlign = xhaCentre;
        Head.Left = i == 0;
        Head.Right = i == Heads.size() - 1;
        XLSCell(3 + i, Row, Heads.at(i), Head);
    }
    ++Row;

    // The first and last item rows are kept in fields. With no items the end is one less than the
    // start, which marks an empty range.
    FDocsSummaryFEStart = Row;
    TExportingList* Items = S->N260ABDocsScheduleFESummary();
    const int Count = Items ? Items->Count() : 0;
    const auto Range = [&](int Col) {
        return kr::CellReference(First, Col) + u':' + kr::CellReference(Last, Col);
    };
    for (int i = 0; i < Count; ++i, ++Row) {
        auto* Item = dynamic_cast<TExportingSchItem*>(Items->GetItem(i));
        if (!Item)
            continue;
        // Only the last item draws the bottom border, closing the block.
        const bool LastRow = i == Count - 1;
        TN260ABCellStyle C1;
        C1.Wrap = C1.Left = true;
        XLSCell(1, Row, QString(), C1);
        TN260ABCellStyle C2;
        C2.Wrap = true;
        XLSCell(2, Row, QString(), C2);
        TN260ABCellStyle Grade;
        Grade.Wrap = Grade.Left = true;
        Grade.HAlign = xhaCentre;
        Grade.Bottom = LastRow;
        XLSCell(3, Row, Item->CategoryName(), Grade);
        TN260ABCellStyle Rate;
        Rate.Wrap = Rate.Silver = true;
        Rate.Bottom = LastRow;
        XLSCell(4, Row, QString(), Rate);
        // The cached results sum the schedule's rows as the formulas do.
        const auto Sum = [&](int Col) {
            double Total = 0;
            for (int r = First; r <= Last; ++r)
                if (kr::TXLValue G = Writer->Workbook().Active().Value(r, 3); G.Text() == Item->CategoryName()) {
                    // Item rates are percentages and the sheet holds fractions, so 20 is compared
                    // as 0.2. The small tolerance absorbs floating point rounding that an exact
                    // comparison would trip over.
                    if (!Vat || std::abs(CachedNumber(r, 7) - Item->VATRate().ToDouble() / 100) < 1e-9)
                        Total += CachedNumber(r, Col);
                }
            return Total;
        };
        // Writes one summed column for this item, pairing the formula with the total worked out by
        // Sum. The two must keep the same matching rules, or the figure would change when the
        // workbook recalculates.
        const auto Figure = [&](int Col, bool Right) {
            TN260ABCellStyle F;
            F.Wrap = true;
            F.HAlign = xhaRight;
            F.Format = MoneyFormat();
            F.Right = Right;
            F.Bottom = LastRow;
            const QString X = Range(Col);
            const QString C = kr::CellReference(Row, 3);
            const QString Formula =
                Vat ? QStringLiteral("=SUMIFS(%1,%2,%3,%4,%5)")
                          .arg(X, Range(3), C, Range(7), kr::CellReference(Row, 7))
                    : QStringLiteral("=SUMIF(%1,%2,%3)").arg(Range(3), C, X);
            XLSFormula(Col, Row, Formula, Sum(Col), F);
        };
        Figure(5, false);
        Figure(6, !Vat);
        if (Vat) {
            TN260ABCellStyle P;
            P.HAlign = xhaRight;
            P.Format = PercentFormat();
            P.Bottom = LastRow;
            // The formulas in this row use this cell as their rate criterion, so it must hold the
            // same fraction as the schedule rows. Writing it after column 5 and 6 is fine, since
            // the cached sums take the rate from the item.
            XLSCell(7, Row, Item->VATRate().ToDouble() / 100, P);
            Figure(8, true);
        }
    }
    FDocsSummaryFEEnd = Row - 1;
}

// The RTF counterpart of the totals block. Here the amounts are ready-made strings from the
// summary items, so no schedule rows are needed. The column edges come from E, which lines the
// block up with the columns those edges describe.
void TN260Av2::ExportFeeEarnerTotalsRTF(TBreakdown* Doc, int32_t Left, int32_t Right, const TN260ABDocsEdges& E)
{
    TkrRTFEngine* Writer = RTF();
    TBreakdownSchedules* S = Doc ? Doc->Schedules() : nullptr;
    if (!Writer || !S)
        return;
    const bool Vat = S->N260ABWantDocsScheduleVat() && S->VaryingVatRate();
    const auto Row = [&] { Writer->MakeRow(Left, 0, false, pkNone, -1); };

    // An empty, borderless row that separates the block from what is above it.
    RTFCell(Right, false, false, false, false, false);
    Writer->EmptyCell();
    Row();

    // The empty first cell fills the space up to the Description edge, so the block starts under
    // the grade column. Its right border meets the block's left side.
    RTFCell(E.Description, false, true, false, false, false);
    RTFCell(Right, true, true, true, true, true);
    Writer->EmptyCell();
    Writer->CellContents(BoldRTF(QStringLiteral("Total by fee earner (details to profit costs sheet)")), pkNone,
                         paCentre);
    Row();

    // The outer right border belongs to whichever column comes last: Base without VAT, Vat with
    // it.
    const int32_t LastEdge = Vat ? E.Vat : E.Base;
    RTFCell(E.Description, false, true, false, false, false);
    RTFCell(E.Grade, true, false, true, true, true);
    RTFCell(E.Rate, false, false, true, true, true);
    RTFCell(E.Time, false, false, true, true, true);
    RTFCell(E.Base, false, LastEdge == E.Base, true, true, true);
    if (Vat) {
        RTFCell(E.VatRate, false, false, true, true, true);
        RTFCell(E.Vat, false, true, true, true, true);
    }
    // Contents must follow the cells declared above one for one: five without VAT, seven with it.
    // The empty cells are the description space and the rate column.
    Writer->EmptyCell();
    Writer->CellContents(BoldRTF(QStringLiteral("LTM Grade")), pkNone, paCentre);
    Writer->EmptyCell();
    Writer->CellContents(BoldRTF(QStringLiteral("Time")), pkNone, paCentre);
    Writer->CellContents(BoldRTF(QStringLiteral("Base Profit Costs")), pkNone, paCentre);
    if (Vat) {
        Writer->CellContents(BoldRTF(QStringLiteral("VAT Rate")), pkNone, paCentre);
        Writer->CellContents(BoldRTF(QStringLiteral("VAT On Base Profit Costs")), pkNone, paCentre);
    }
    Row();

    TExportingList* Items = S->N260ABDocsScheduleFESummary();
    const int Count = Items ? Items->Count() : 0;
    for (int i = 0; i < Count; ++i) {
        auto* Item = dynamic_cast<TExportingSummaryItem*>(Items->GetItem(i));
        if (!Item)
            continue;
        const bool B = i == Count - 1;
        RTFCell(E.Description, false, true, false, false, false);
        RTFCell(E.Grade, true, false, false, B, false);
        RTFCell(E.Rate, false, false, false, B, true);
        RTFCell(E.Time, false, false, false, B, false);
        RTFCell(E.Base, false, !Vat, false, B, false);
        if (Vat) {
            RTFCell(E.VatRate, false, false, false, B, false);
            RTFCell(E.Vat, false, true, false, B, false);
        }
        Writer->EmptyCell();
        Writer->CellContents(Item->CategoryName(), pkNone, paCentre);
        Writer->EmptyCell();
        Writer->CellContents(Item->TimeStr(), pkNone, paRight);
        Writer->CellContents(Item->PhaseSummaryProfitStr(), pkNone, paRight);
        if (Vat) {
            Writer->CellContents(Item->VatRateStr(), pkNone, paRight);
            Writer->CellContents(Item->PhaseSummaryVatStr(), pkNone, paRight);
        }
        Row();
    }
}

// ---- Registration ---------------------------------------------------------------------

void kr::RegisterN260ABClasses()
{
    kr::RegisterClass(TN260AB::StaticClass());
    kr::RegisterClass(TN260ABv2::StaticClass());
    kr::RegisterClass(TN260A::StaticClass());
    kr::RegisterTemplateClass(QStringLiteral("TN260A"), &kr::MakeTemplate<TN260A>);
    kr::RegisterClass(TN260B::StaticClass());
    kr::RegisterTemplateClass(QStringLiteral("TN260B"), &kr::MakeTemplate<TN260B>);
    kr::RegisterClass(TN260Av2::StaticClass());
    kr::RegisterTemplateClass(QStringLiteral("TN260Av2"), &kr::MakeTemplate<TN260Av2>);
    kr::RegisterClass(TN260Bv2::StaticClass());
    kr::RegisterTemplateClass(QStringLiteral("TN260Bv2"), &kr::MakeTemplate<TN260Bv2>);
}
