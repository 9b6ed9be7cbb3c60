// The counsel's fees and other disbursements of an N260A/N260B statement,
// with the first versions' summary: one RTF page, or the sheet "Counsel
// Fees & Disbs" whose totals are formulas and whose grand-total cells are
// recorded for the front sheet's costs summary. Counsel and expense names
// reach the RTF escaped once.

#include "forms/n260ab.h"

#include "core/framework/cells.h"
#include "forms/breakdown.h"
#include "forms/breakdownschedules.h"
#include "forms/n260abpart.h"
#include "writers/rtfengine.h"
#include "writers/rtftext.h"
#include "writers/xlsengine.h"

#include <QtCore/QList>

namespace {

// Returns null both for a missing list and for an entry of another type, so every caller tests the
// result and skips the entry instead of dereferencing it.
TExportingSummaryItem* CounselNode(TExportingList* List, int i)
{
    return List ? dynamic_cast<TExportingSummaryItem*>(List->GetItem(i)) : nullptr;
}

// A missing list counts as zero, so loops bounded by this simply do not run and a node without
// children needs no test of its own.
int CounselCount(TExportingList* List) { return List ? List->Count() : 0; }

// Both exports take their phase names from here, so the page and the sheet agree: a non-zero phase
// mode gives the phase's own name, zero gives the budget phase. Doc is dereferenced unchecked; the
// callers have already returned when it is null.
QString CounselPhaseText(TBreakdown* Doc, const TExportingSummaryItem* P)
{
    return Doc->N260ABPhaseMode() != 0 ? P->PhaseName() : P->BudgetPhase();
}

// The counsel type exists only on TN260ABSummaryItem, so even when types are wanted an entry of
// another class falls back to its task name. The column's heading is chosen by the same setting,
// "Type" or "Task Name", and the two must change together.
QString CounselTaskText(const TBreakdownSchedules* S, const TExportingSummaryItem* T)
{
    if (S->N260ABWantCounselType())
        if (const auto* N = dynamic_cast<const TN260ABSummaryItem*>(T))
            return N->CounselType();
    return T->Taskname();
}

} // namespace

// ---- RTF ----------------------------------------------------------------------

void TN260AB::ExportCounselAndDisbsRTF(TBreakdown* Doc)
{
    TkrRTFEngine* Writer = RTF();
    // S is null whenever Doc is null, so the single test of S below also covers a missing
    // document, and Doc can be used freely after it.
    TBreakdownSchedules* S = Doc ? Doc->Schedules() : nullptr;
    if (!Writer || !S)
        return;
    Writer->NewPage();
    PageHeadingRTF(Doc, 730, 15420);
    // Ends the row being built. Each table row follows the same order: define its cells, fill them
    // from left to right, then call this. The number of contents has to match the number of cells
    // defined.
    const auto Row = [&] { Writer->MakeRow(730, 0, false, pkNone, -1); };
    const auto Blank = [&] {
        RTFCell(15420, false, false, false, false, false);
        Writer->EmptyCell();
        Row();
    };
    // The text is escaped by hand because it is placed inside a ready-made RTF group, where a
    // brace or backslash in it would be read as markup. \fs counts half-points, so 24 gives 12
    // point, the size the worksheet's titles use. A blank row follows each title.
    const auto Title = [&](const QString& Text) {
        RTFCell(15420, false, false, false, false, false);
        Writer->CellContents(TRTFText::Fragment(QStringLiteral("{\\b\\fs24 ") + kr::RTFEscapePlain(Text) + u'}'),
                             pkNone, paLeft);
        Row();
        Blank();
    };
    // Cells up to Edges; borders as the row kind asks.
    const auto Define = [&](const QList<int32_t>& Edges, bool Top, bool Bottom, bool Silver) {
        // Only the first cell gets the left border and only the last the right one, so the table
        // has an outer frame and no lines between its columns.
        for (int i = 0; i < Edges.size(); ++i)
            RTFCell(Edges.at(i), i == 0, i == Edges.size() - 1, Top, Bottom, Silver);
    };
    // Fills exactly three right-aligned cells, so a row using it must have three cells left over
    // after its labels. The strings arrive already formatted; nothing is added up on the RTF side.
    const auto Amounts = [&](const QString& Base, const QString& Vat, const QString& Total, bool Bold) {
        for (const QString& A : {Base, Vat, Total})
            Writer->CellContents(Bold ? BoldRTF(A) : TRTFText::Plain(A), pkNone, paRight);
    };
    // The label cell runs to 9240, which is the right edge of the second column when phase and
    // task are shown. It therefore spans both name columns, and the empty cell after it stands
    // under the LTM grade so that the amounts stay in line.
    const auto Subtotal = [&](const QString& Label, const QString& Base, const QString& Vat, const QString& Total) {
        Define({9240, 10090, 11730, 13430, 15420}, false, false, true);
        Writer->CellContents(BoldRTF(Label), pkNone, paLeft);
        Writer->EmptyCell();
        Amounts(Base, Vat, Total, true);
        Row();
    };
    // An empty row with side borders only. It carries the frame down from the last line to the
    // total row, which draws the bottom border.
    const auto Closing = [&] {
        RTFCell(15420, true, true, false, false, false);
        Writer->EmptyCell();
        Row();
    };

    // Counsel's fees.
    const bool PhaseTask = S->N260ABWantCounselPhaseTask();
    TExportingList* Counsel = S->N260ABCounselSummary();
    Title(CounselFeesTitle(S->N260ABType()));
    // With phases and tasks the space up to 9240 is split at 4990 into two name columns; otherwise
    // one description column fills it. The edges from 9240 onwards are the same in both layouts,
    // which lets the subtotal and total rows use one set of edges.
    const QList<int32_t> CounselEdges =
        PhaseTask ? QList<int32_t>{4990, 9240, 10090, 11730, 13430, 15420} : QList<int32_t>{9240, 10090, 11730, 13430, 15420};
    Define(CounselEdges, true, false, true);
    if (PhaseTask) {
        Writer->CellContents(BoldRTF(QStringLiteral("Phase Name")), pkNone, paLeft);
        Writer->CellContents(BoldRTF(S->N260ABWantCounselType() ? QStringLiteral("Type") : QStringLiteral("Task Name")),
                             pkNone, paLeft);
    } else {
        Writer->CellContents(BoldRTF(QStringLiteral("Description of Work")), pkNone, paLeft);
    }
    for (const char* H : {"LTM Grade", "Counsel's Base Fees", "VAT", "Total"})
        Writer->CellContents(BoldRTF(QLatin1String(H)), pkNone, paCentre);
    Row();
    // Stays true in the phase layout, so a grand-total row is printed there even for a single
    // phase. Only the layout by grade can turn it off.
    bool GrandTotal = true;
    if (PhaseTask) {
        for (int p = 0; p < CounselCount(Counsel); ++p) {
            TExportingSummaryItem* P = CounselNode(Counsel, p);
            if (!P)
                continue;
            QString Phase = CounselPhaseText(Doc, P);
            // Taken before the loops, because Phase is emptied after the first printed line and
            // the subtotal still needs the name.
            const QString Label = Phase + QStringLiteral(" Total");
            for (int t = 0; t < CounselCount(P->Items()); ++t) {
                TExportingSummaryItem* T = CounselNode(P->Items(), t);
                if (!T)
                    continue;
                QString Task = CounselTaskText(S, T);
                for (int l = 0; l < CounselCount(T->Items()); ++l) {
                    TExportingSummaryItem* L = CounselNode(T->Items(), l);
                    if (!L)
                        continue;
                    Define(CounselEdges, false, false, false);
                    Writer->CellContents(Phase, pkNone, paLeft);
                    Writer->CellContents(Task, pkNone, paLeft);
                    Writer->CellContents(L->CategoryName(), pkNone, paCentre);
                    Amounts(L->PhaseSummaryCounselStr(), L->PhaseSummaryVatStr(), L->PhaseSummaryTotalCostsStr(), false);
                    Row();
                    Phase.clear();
                    Task.clear();
                }
            }
            Subtotal(Label, P->PhaseSummaryCounselStr(), P->PhaseSummaryVatStr(), P->PhaseSummaryTotalCostsStr());
        }
    } else {
        const int Grades = CounselCount(Counsel);
        // Without counsel the grand-total row stays, blank, for the summaries
        // to refer to.
        GrandTotal = Grades != 1;
        for (int g = 0; g < Grades; ++g) {
            TExportingSummaryItem* G = CounselNode(Counsel, g);
            if (!G)
                continue;
            for (int l = 0; l < CounselCount(G->Items()); ++l) {
                TExportingSummaryItem* L = CounselNode(G->Items(), l);
                if (!L)
                    continue;
                Define(CounselEdges, false, false, false);
                Writer->CellContents(L->Description(), pkNone, paLeft);
                Writer->CellContents(G->CategoryName(), pkNone, paCentre);
                Amounts(L->PhaseSummaryCounselStr(), L->PhaseSummaryVatStr(), L->PhaseSummaryTotalCostsStr(), false);
                Row();
            }
            Define({9240, 10090, 11730, 13430, 15420}, false, false, true);
            // With exactly one grade its subtotal would equal the grand total, so this row takes
            // the label "Counsel Fees Total" and the separate row after the closing one is left
            // out. With two or more grades the label goes into the second cell, under the LTM
            // grade heading, and names the grade.
            if (GrandTotal) {
                Writer->CellContents(BoldRTF(QString()), pkNone, paLeft);
                Writer->CellContents(BoldRTF(G->CategoryName() + QStringLiteral(" Total")), pkNone, paLeft);
            } else {
                Writer->CellContents(BoldRTF(QStringLiteral("Counsel Fees Total")), pkNone, paLeft);
                Writer->CellContents(BoldRTF(QString()), pkNone, paLeft);
            }
            Amounts(G->PhaseSummaryCounselStr(), G->PhaseSummaryVatStr(), G->PhaseSummaryTotalCostsStr(), true);
            Row();
        }
    }
    Closing();
    if (GrandTotal) {
        Define({9240, 10090, 11730, 13430, 15420}, false, true, true);
        Writer->CellContents(BoldRTF(QStringLiteral("Counsel Fees Total")), pkNone, paLeft);
        Writer->EmptyCell();
        Amounts(S->N260ABCounselSummaryCounselStr(), S->N260ABCounselSummaryVATStr(),
                S->N260ABCounselSummaryTotalCostsStr(), true);
        Row();
    }
    Blank();

    // Other disbursements.
    const bool ByPhase = S->N260ABWantDisbsPhase();
    TExportingList* Disbs = S->N260ABDisbsSummary();
    Title(OtherDisbsTitle(S->N260ABType()));
    // Without phases the expense name takes the whole width up to 10090. The LTM grade column has
    // no counterpart here, so its space goes to the name, and the three amount columns keep the
    // positions they have in the counsel table above.
    const QList<int32_t> DisbEdges =
        ByPhase ? QList<int32_t>{4990, 10090, 11730, 13430, 15420} : QList<int32_t>{10090, 11730, 13430, 15420};
    Define(DisbEdges, true, false, true);
    if (ByPhase)
        Writer->CellContents(BoldRTF(QStringLiteral("Phase Name")), pkNone, paLeft);
    Writer->CellContents(BoldRTF(QStringLiteral("Expense Name")), pkNone, paLeft);
    for (const char* H : {"Other Disbs", "VAT", "Total"})
        Writer->CellContents(BoldRTF(QLatin1String(H)), pkNone, paCentre);
    Row();
    // Phase is used only in the layout by phase, where DisbEdges has five cells; in the other
    // layout there are four and the argument is ignored. The test has to match the one that chose
    // DisbEdges, or contents and cells would no longer pair up.
    const auto DisbLine = [&](const QString& Phase, const TExportingSummaryItem* L) {
        Define(DisbEdges, false, false, false);
        if (ByPhase)
            Writer->CellContents(Phase, pkNone, paLeft);
        Writer->CellContents(L->ExpenseName(), pkNone, paLeft);
        Amounts(L->PhaseSummaryOtherDisbsStr(), L->PhaseSummaryVatStr(), L->PhaseSummaryTotalCostsStr(), false);
        Row();
    };
    if (ByPhase) {
        for (int p = 0; p < CounselCount(Disbs); ++p) {
            TExportingSummaryItem* P = CounselNode(Disbs, p);
            if (!P)
                continue;
            QString Phase = CounselPhaseText(Doc, P);
            const QString Label = Phase + QStringLiteral(" Total");
            for (int l = 0; l < CounselCount(P->Items()); ++l)
                if (TExportingSummaryItem* L = CounselNode(P->Items(), l)) {
                    // The line is written before Phase is cleared, so the first valid entry
                    // carries the name and the later ones leave the cell empty.
                    DisbLine(Phase, L);
                    Phase.clear();
                }
            Subtotal(Label, P->PhaseSummaryOtherDisbsStr(), P->PhaseSummaryVatStr(), P->PhaseSummaryTotalCostsStr());
        }
    } else {
        for (int l = 0; l < CounselCount(Disbs); ++l)
            if (TExportingSummaryItem* L = CounselNode(Disbs, l))
                DisbLine(QString(), L);
    }
    Closing();
    Define({10090, 11730, 13430, 15420}, false, true, true);
    Writer->CellContents(BoldRTF(QStringLiteral("Other Disbursements Total")), pkNone, paLeft);
    Amounts(S->N260ABDisbsSummaryDisbsStr(), S->N260ABDisbsSummaryVATStr(), S->N260ABDisbsSummaryTotalCostsStr(), true);
    Row();
    Blank();
    Blank();

    // The summary is optional and comes last on the page, so leaving here skips nothing else.
    if (!S->N260ABWantDisbsSummary())
        return;
    RTFCell(15420, false, false, false, false, false);
    Writer->CellContents(BoldRTF(QStringLiteral("Summary")), pkNone, paLeft);
    Row();
    // Rule draws a line above the amount only, and is set just for the grand total. The amounts
    // are ready-made strings from the schedules, not sums of the rows printed above.
    const auto Figure = [&](const QString& Label, const QString& Amount, bool Rule) {
        RTFCell(13430, false, false, false, false, false);
        RTFCell(15420, false, false, Rule, false, false);
        Writer->CellContents(Label, pkNone, paLeft);
        Writer->CellContents(BoldRTF(Amount), pkNone, paRight);
        Row();
    };
    Figure(QStringLiteral("Profit Costs"), S->N260ABProfitClaimedStr(), false);
    Figure(QStringLiteral("Counsel Fees"), S->N260ABCounselSummaryCounselStr(), false);
    Figure(QStringLiteral("Other Disbursements"), S->N260ABDisbsSummaryDisbsStr(), false);
    Blank();
    Figure(QStringLiteral("VAT on Profit Costs"), S->N260ABProfitClaimedVATStr(), false);
    Figure(QStringLiteral("VAT on Counsel Fees"), S->N260ABCounselSummaryVATStr(), false);
    Figure(QStringLiteral("VAT on Other Disbursements"), S->N260ABDisbsSummaryVATStr(), false);
    Blank();
    Figure(QStringLiteral("Grand Total"), S->N260ABGrandTotalStr(), true);
}

// ---- Worksheet --------------------------------------------------------------------

void TN260AB::ExportCounselAndDisbsXLS(TBreakdown* Doc)
{
    TkrXLSEngine* Writer = XLS();
    TBreakdownSchedules* S = Doc ? Doc->Schedules() : nullptr;
    if (!Writer || !S)
        return;
    // The summary reads values back from sheet 4 by number and refers to cells here without a
    // sheet name, so this number and the one passed in ExportSummaryXLS have to stay the same.
    Writer->SetActiveSheet(4);
    SheetOptions(Doc);
    const int32_t Widths[] = {9664, 9664, 1984, 3776, 3776, 4544};
    for (int c = 0; c < 6; ++c)
        Writer->ColWidth(c + 1, Widths[c]);
    // Row is the next free row, shared by reference: each part starts where the one before it
    // stopped and moves it on. The summary must come last because it refers to the total cells
    // that the two tables record.
    int Row = 1;
    SheetHeadingXLS(Doc, Row);
    ExportCounselFeesXLS(Doc, Row);
    ExportOtherDisbsXLS(Doc, Row);
    if (S->N260ABWantDisbsSummary())
        ExportSummaryXLS(Doc, Row);
    kr::TXLPageSetup& P = Writer->Workbook().Active().PageSetup();
    P.Landscape = true;
    P.PaperSize = 9;
}

namespace {

// The styles of the two tables' cells.
TN260ABCellStyle CounselStyle(int Col, bool Silver, bool Bold, bool Bottom = false)
{
    // Columns 1 and 6 are the table's outer columns, so only they get side borders. Bottom is set
    // for the row that ends a table.
    TN260ABCellStyle S;
    S.Wrap = true;
    S.Silver = Silver;
    S.Bold = Bold;
    S.Left = Col == 1;
    S.Right = Col == 6;
    S.Bottom = Bottom;
    return S;
}

TN260ABCellStyle CounselHeadStyle(int Col, TXLSHorizontalAlignment Align)
{
    TN260ABCellStyle H = CounselStyle(Col, true, true);
    H.Top = true;
    H.HAlign = Align;
    return H;
}

TN260ABCellStyle CounselMoneyStyle(int Col, bool Silver, bool Bold, bool Bottom)
{
    TN260ABCellStyle M = CounselStyle(Col, Silver, Bold, Bottom);
    M.Format = TN260AB::MoneyFormat();
    M.HAlign = xhaRight;
    return M;
}

// Used for the row merged across the table before its total. All six cells are styled, not just
// the first, because the left border belongs to column 1 and the right border to column 6.
TN260ABCellStyle CounselClosingStyle(int Col)
{
    TN260ABCellStyle Close = CounselStyle(Col, false, true);
    Close.Wrap = false;
    return Close;
}

} // namespace

// The title and blank rows, then the header row's style.
static void CounselTitleRows(TkrXLSEngine* Writer, const QString& Font, const QString& Title, int& Row)
{
    // Two rows are used and Row is left on the table's header row: entered with 5, the title goes
    // to row 5, the blank row to 6, and Row comes back as 7.
    Writer->Cell(1, Row, Title, QString(), false, xhaLeft, xvaTop, xltNone, TColor(0xFFFFFF), Font, 12, true, false);
    Writer->HMerge(Row, 1, 6);
    ++Row;
    Writer->Cell(1, Row, kr::TXLValue(), QString(), false, xhaLeft, xvaTop, xltNone, TColor(0xFFFFFF), Font, 0, false,
                 false);
    Writer->HMerge(Row, 1, 6);
    ++Row;
}

void TN260AB::ExportCounselFeesXLS(TBreakdown* Doc, int& Row)
{
    TkrXLSEngine* Writer = XLS();
    TBreakdownSchedules* S = Doc ? Doc->Schedules() : nullptr;
    if (!Writer || !S)
        return;
    CounselTitleRows(Writer, DefaultFontName(), CounselFeesTitle(S->N260ABType()), Row);
    const bool PhaseTask = S->N260ABWantCounselPhaseTask();
    Writer->RowHeight(Row, 700);
    // The helpers capture Row by reference and write to whatever row is current when they are
    // called, so Row may be advanced only once a row is complete.
    const auto Head = [&](int Col, const QString& Text, TXLSHorizontalAlignment Align) {
        XLSCell(Col, Row, Text, CounselHeadStyle(Col, Align));
    };
    if (PhaseTask) {
        Head(1, QStringLiteral("Phase Name"), xhaLeft);
        Head(2, S->N260ABWantCounselType() ? QStringLiteral("Type") : QStringLiteral("Task Name"), xhaLeft);
    } else {
        Head(1, QStringLiteral("Description of Work"), xhaLeft);
        Head(2, QString(), xhaLeft);
        Writer->HMerge(Row, 1, 2);
    }
    Head(3, QStringLiteral("LTM Grade"), xhaCentre);
    Head(4, QStringLiteral("Counsel's Base Fees"), xhaCentre);
    Head(5, QStringLiteral("VAT"), xhaCentre);
    Head(6, QStringLiteral("Total"), xhaCentre);
    ++Row;

    // A line's figures: base and VAT as numbers, the total their sum.
    const auto Figures = [&](const TExportingSummaryItem* L) {
        // The schedules' figures go in as numbers so that the formulas can use them. Both %1 marks
        // take the same row, giving =D12+E12 on row 12, and the same sum is passed along as the
        // formula's value, so the two must be kept in step.
        XLSCell(4, Row, L->PhaseSummaryCounsel().ToDouble(), CounselMoneyStyle(4, false, false, false));
        XLSCell(5, Row, L->PhaseSummaryVat().ToDouble(), CounselMoneyStyle(5, false, false, false));
        XLSFormula(6, Row, QStringLiteral("=D%1+E%1").arg(Row),
                   L->PhaseSummaryCounsel().ToDouble() + L->PhaseSummaryVat().ToDouble(), CounselMoneyStyle(6, false, false, false));
    };
    // Adds the lines from From to the row just above the current one. Row therefore has to stand
    // on the subtotal row itself, after the last line has advanced it.
    const auto Sums = [&](int From, bool Bottom) {
        for (int c = 4; c <= 6; ++c)
            XLSFormula(c, Row, SumFormula(c, From, c, Row - 1), CachedSum(c, From, Row - 1), CounselMoneyStyle(c, true, true, Bottom));
    };
    // Collects the subtotal rows for the grand total. Adding the whole column instead would count
    // everything twice: lines of 100 and 50 with their subtotal of 150 would come to 300.
    QList<int> Subtotals;
    bool GrandTotal = true;
    TExportingList* Counsel = S->N260ABCounselSummary();
    if (PhaseTask) {
        for (int p = 0; p < CounselCount(Counsel); ++p) {
            TExportingSummaryItem* P = CounselNode(Counsel, p);
            if (!P)
                continue;
            // Row moves on with each line, so the first line's row is kept here as the start of
            // the phase's sum.
            const int Start = Row;
            QString Phase = CounselPhaseText(Doc, P);
            const QString Label = Phase + QStringLiteral(" Total");
            for (int t = 0; t < CounselCount(P->Items()); ++t) {
                TExportingSummaryItem* T = CounselNode(P->Items(), t);
                if (!T)
                    continue;
                QString Task = CounselTaskText(S, T);
                for (int l = 0; l < CounselCount(T->Items()); ++l) {
                    TExportingSummaryItem* L = CounselNode(T->Items(), l);
                    if (!L)
                        continue;
                    // The description layout merges columns 1 and 2, while here they hold phase
                    // and task. The names are cleared after the first line, as on the RTF page.
                    XLSCell(1, Row, Phase, CounselStyle(1, false, false));
                    XLSCell(2, Row, Task, CounselStyle(2, false, false));
                    TN260ABCellStyle G = CounselStyle(3, false, false);
                    G.HAlign = xhaCentre;
                    XLSCell(3, Row, L->CategoryName(), G);
                    Figures(L);
                    ++Row;
                    Phase.clear();
                    Task.clear();
                }
            }
            XLSCell(1, Row, Label, CounselStyle(1, true, true));
            XLSCell(2, Row, QString(), CounselStyle(2, true, true));
            XLSCell(3, Row, QString(), CounselStyle(3, true, true));
            Sums(Start, false);
            Subtotals << Row;
            ++Row;
        }
    } else {
        const int Grades = CounselCount(Counsel);
        // Without counsel the grand-total row stays, blank, for the summaries
        // to refer to.
        GrandTotal = Grades != 1;
        for (int g = 0; g < Grades; ++g) {
            TExportingSummaryItem* G = CounselNode(Counsel, g);
            if (!G)
                continue;
            const int Start = Row;
            for (int l = 0; l < CounselCount(G->Items()); ++l) {
                TExportingSummaryItem* L = CounselNode(G->Items(), l);
                if (!L)
                    continue;
                XLSCell(1, Row, L->Description(), CounselStyle(1, false, false));
                XLSCell(2, Row, QString(), CounselStyle(2, false, false));
                Writer->HMerge(Row, 1, 2);
                TN260ABCellStyle C = CounselStyle(3, false, false);
                C.HAlign = xhaCentre;
                XLSCell(3, Row, G->CategoryName(), C);
                Figures(L);
                ++Row;
            }
            // A single grade's row doubles as the table's total: it takes the total's label and
            // bottom border, and its base and VAT cells are recorded for the summaries. It is not
            // added to Subtotals, since no grand-total row follows to read them.
            const bool Only = !GrandTotal;
            if (Only) {
                XLSCell(1, Row, QStringLiteral("Counsel Fees Total"), CounselStyle(1, true, true, true));
                XLSCell(2, Row, QString(), CounselStyle(2, true, true, true));
                FCounselBaseCell = kr::CellReference(Row, 4);
                FCounselVATCell = kr::CellReference(Row, 5);
            } else {
                XLSCell(1, Row, QString(), CounselStyle(1, true, true));
                TN260ABCellStyle B = CounselStyle(2, true, true);
                B.HAlign = xhaRight;
                XLSCell(2, Row, G->CategoryName() + QStringLiteral(" Total"), B);
                Subtotals << Row;
            }
            XLSCell(3, Row, QString(), CounselStyle(3, true, true, Only));
            Sums(Start, Only);
            ++Row;
        }
    }
    for (int c = 1; c <= 6; ++c)
        XLSCell(c, Row, QString(), CounselClosingStyle(c));
    Writer->HMerge(Row, 1, 6);
    ++Row;
    if (GrandTotal) {
        XLSCell(1, Row, QStringLiteral("Counsel Fees Total"), CounselStyle(1, true, true, true));
        XLSCell(2, Row, QString(), CounselStyle(2, true, true, true));
        XLSCell(3, Row, QString(), CounselStyle(3, true, true, true));
        for (int c = 4; c <= 6; ++c) {
            // The value stored with the formula is built from the subtotals' own stored values, so
            // the subtotal rows must be written first. Without subtotals it stays 0.
            double Sum = 0;
            for (int r : Subtotals)
                Sum += CachedNumber(r, c);
            XLSFormula(c, Row, SumCellsFormula(Subtotals, c), Sum, CounselMoneyStyle(c, true, true, true));
        }
        // Columns 4 and 5, base and VAT, are recorded separately because the summary lists fees
        // and VAT under different headings. The reference is taken before Row moves on.
        FCounselBaseCell = kr::CellReference(Row, 4);
        FCounselVATCell = kr::CellReference(Row, 5);
        ++Row;
    }
    XLSCell(1, Row, QString(), {});
    Writer->HMerge(Row, 1, 6);
    ++Row;
}

void TN260AB::ExportOtherDisbsXLS(TBreakdown* Doc, int& Row)
{
    TkrXLSEngine* Writer = XLS();
    TBreakdownSchedules* S = Doc ? Doc->Schedules() : nullptr;
    if (!Writer || !S)
        return;
    CounselTitleRows(Writer, DefaultFontName(), OtherDisbsTitle(S->N260ABType()), Row);
    const bool ByPhase = S->N260ABWantDisbsPhase();
    Writer->RowHeight(Row, 700);
    const auto Head = [&](int Col, const QString& Text, TXLSHorizontalAlignment Align) {
        XLSCell(Col, Row, Text, CounselHeadStyle(Col, Align));
    };
    // Column 3 holds the LTM grade in the counsel table and has no use here, so it is merged into
    // the expense name: columns 2 to 3 beside a phase, 1 to 3 without one. The line rows below
    // repeat the same merge.
    if (ByPhase) {
        Head(1, QStringLiteral("Phase Name"), xhaLeft);
        Head(2, QStringLiteral("Expense Name"), xhaLeft);
        Head(3, QString(), xhaLeft);
        Writer->HMerge(Row, 2, 3);
    } else {
        Head(1, QStringLiteral("Expense Name"), xhaLeft);
        Head(2, QString(), xhaLeft);
        Head(3, QString(), xhaLeft);
        Writer->HMerge(Row, 1, 3);
    }
    Head(4, QStringLiteral("Other Disbs"), xhaCentre);
    Head(5, QStringLiteral("VAT"), xhaCentre);
    Head(6, QStringLiteral("Total"), xhaCentre);
    ++Row;
    // Needed only without phases, where the table has no subtotals and the total adds the lines
    // directly from this row.
    const int TableStart = Row;

    const auto Figures = [&](const TExportingSummaryItem* L) {
        XLSCell(4, Row, L->PhaseSummaryOtherDisbs().ToDouble(), CounselMoneyStyle(4, false, false, false));
        XLSCell(5, Row, L->PhaseSummaryVat().ToDouble(), CounselMoneyStyle(5, false, false, false));
        XLSFormula(6, Row, QStringLiteral("=D%1+E%1").arg(Row),
                   L->PhaseSummaryOtherDisbs().ToDouble() + L->PhaseSummaryVat().ToDouble(),
                   CounselMoneyStyle(6, false, false, false));
    };
    QList<int> Subtotals;
    TExportingList* Disbs = S->N260ABDisbsSummary();
    if (ByPhase) {
        for (int p = 0; p < CounselCount(Disbs); ++p) {
            TExportingSummaryItem* P = CounselNode(Disbs, p);
            if (!P)
                continue;
            const int Start = Row;
            QString Phase = CounselPhaseText(Doc, P);
            const QString Label = Phase + QStringLiteral(" Total");
            for (int l = 0; l < CounselCount(P->Items()); ++l) {
                TExportingSummaryItem* L = CounselNode(P->Items(), l);
                if (!L)
                    continue;
                // The height is set by hand because Excel does not fit row heights to merged
                // cells. A name of 53 characters keeps the normal height and one of 54 gets the
                // taller row. Without phases the name spans three columns and is left as it is.
                const QString Name = L->ExpenseName();
                // A long expense name needs a second line.
                if (Name.size() > 53)
                    Writer->RowHeight(Row, 600);
                XLSCell(1, Row, Phase, CounselStyle(1, false, false));
                XLSCell(2, Row, Name, CounselStyle(2, false, false));
                XLSCell(3, Row, QString(), CounselStyle(3, false, false));
                Writer->HMerge(Row, 2, 3);
                Figures(L);
                ++Row;
                Phase.clear();
            }
            XLSCell(1, Row, Label, CounselStyle(1, true, true));
            XLSCell(2, Row, QString(), CounselStyle(2, true, true));
            XLSCell(3, Row, QString(), CounselStyle(3, true, true));
            for (int c = 4; c <= 6; ++c)
                XLSFormula(c, Row, SumFormula(c, Start, c, Row - 1), CachedSum(c, Start, Row - 1),
                           CounselMoneyStyle(c, true, true, false));
            Subtotals << Row;
            ++Row;
        }
    } else {
        for (int l = 0; l < CounselCount(Disbs); ++l) {
            TExportingSummaryItem* L = CounselNode(Disbs, l);
            if (!L)
                continue;
            XLSCell(1, Row, L->ExpenseName(), CounselStyle(1, false, false));
            XLSCell(2, Row, QString(), CounselStyle(2, false, false));
            XLSCell(3, Row, QString(), CounselStyle(3, false, false));
            Writer->HMerge(Row, 1, 3);
            Figures(L);
            ++Row;
        }
    }
    for (int c = 1; c <= 6; ++c)
        XLSCell(c, Row, QString(), CounselClosingStyle(c));
    Writer->HMerge(Row, 1, 6);
    ++Row;
    XLSCell(1, Row, QStringLiteral("Other Disbursements Total"), CounselStyle(1, true, true, true));
    XLSCell(2, Row, QString(), CounselStyle(2, true, true, true));
    XLSCell(3, Row, QString(), CounselStyle(3, true, true, true));
    // By phase the total adds the subtotal rows, so no line is counted twice. Otherwise it adds a
    // plain range, which ends on the closing row: that row has no numbers, and it keeps the range
    // valid when there are no lines. With TableStart 10 and no lines, the closing row is 10, the
    // total is on 11 and the range is row 10 alone.
    for (int c = 4; c <= 6; ++c) {
        if (ByPhase) {
            double Sum = 0;
            for (int r : Subtotals)
                Sum += CachedNumber(r, c);
            XLSFormula(c, Row, SumCellsFormula(Subtotals, c), Sum, CounselMoneyStyle(c, true, true, true));
        } else {
            XLSFormula(c, Row, SumFormula(c, TableStart, c, Row - 1), CachedSum(c, TableStart, Row - 1),
                       CounselMoneyStyle(c, true, true, true));
        }
    }
    FDisbsBaseCell = kr::CellReference(Row, 4);
    FDisbsVATCell = kr::CellReference(Row, 5);
    ++Row;
}

void TN260AB::ExportSummaryXLS(TBreakdown* Doc, int& Row)
{
    TkrXLSEngine* Writer = XLS();
    if (!Doc || !Writer)
        return;
    const QString Font = DefaultFontName();
    constexpr TColor SummaryWhite = 0xFFFFFF;
    const auto Wide = [&](const kr::TXLValue& Value, bool Bold) {
        Writer->Cell(1, Row, Value, QString(), false, xhaLeft, xvaTop, xltNone, SummaryWhite, Font, 0, Bold, false);
        Writer->HMerge(Row, 1, 6);
        ++Row;
    };
    Wide(kr::TXLValue(), true);
    Wide(kr::TXLValue(), true);
    Wide(QStringLiteral("Summary"), true);
    // Start of the grand total's range, taken after the "Summary" heading so that it falls on the
    // first figure.
    const int First = Row;
    // The sheet name contains a space, so a formula needs it in quotes. It also has to match the
    // name of the sheet that holds the profit costs. With a recorded cell D12 the formula becomes
    // ='Profit Costs'!D12.
    const QString Profit = QStringLiteral("='Profit Costs'!");
    // The profit cells lie on the profit costs' sheet; the others here.
    const auto Figure = [&](const QString& Label, const QString& Prefix, const QString& Cell, int Sheet) {
        Writer->Cell(1, Row, Label, QString(), false, xhaLeft, xvaTop, xltNone, SummaryWhite, Font, 0, false, false);
        Writer->HMerge(Row, 1, 5);
        double Cached = 0;
        // Splits a reference into row and column: "D12" gives row 12 and, from 'D' - 'A' + 1,
        // column 4. This works for single-letter columns only. An empty reference gives 0 for
        // both, so the lookup is skipped, the stored value stays 0 and the formula passed below is
        // empty.
        if (const auto [R, C] = std::pair{Cell.mid(1).toInt(), Cell.isEmpty() ? 0 : Cell.at(0).unicode() - 'A' + 1};
            R > 0 && C > 0) {
            // The recorded cells usually hold formulas, so the value is taken from the formula's
            // stored result; anything that is not a number counts as 0. The cells must therefore
            // be written before the summary, including those on the profit costs' sheet.
            const kr::TXLValue V = Writer->Workbook().Sheet(Sheet).Value(R, C);
            const kr::TXLValue& Shown = V.Kind() == kr::TXLValueKind::Formula ? V.Result() : V;
            Cached = Shown.Kind() == kr::TXLValueKind::Number ? Shown.Number() : 0;
        }
        TN260ABCellStyle M;
        M.Format = MoneyFormat();
        M.HAlign = xhaRight;
        XLSFormula(6, Row, Cell.isEmpty() ? QString() : Prefix + Cell, Cached, M);
        ++Row;
    };
    Figure(QStringLiteral("Profit Costs"), Profit, FProfitBaseCell, 3);
    Figure(QStringLiteral("Counsel Fees"), QStringLiteral("="), FCounselBaseCell, 4);
    Figure(QStringLiteral("Other Disbursements"), QStringLiteral("="), FDisbsBaseCell, 4);
    Wide(kr::TXLValue(), false);
    Figure(QStringLiteral("VAT on Profit Costs"), Profit, FProfitVATCell, 3);
    Figure(QStringLiteral("VAT on Counsel Fees"), QStringLiteral("="), FCounselVATCell, 4);
    Figure(QStringLiteral("VAT on Other Disbursements"), QStringLiteral("="), FDisbsVATCell, 4);
    Wide(kr::TXLValue(), false);
    Writer->Cell(1, Row, QStringLiteral("Grand Total"), QString(), false, xhaLeft, xvaTop, xltNone, SummaryWhite, Font,
                 0, true, false);
    Writer->HMerge(Row, 1, 5);
    // The range runs over both groups of figures and the blank rows between and after them, which
    // add nothing. With First at 30 the figures fill rows 30 to 32 and 34 to 36, the blanks are 33
    // and 37, and the total on row 38 adds F30 to F37.
    Writer->Formula(6, Row, SumFormula(6, First, 6, Row - 1), CachedSum(6, First, Row - 1), MoneyFormat(), false,
                    xhaRight, xvaTop, xltNone, xltNone, xltNone, xltDouble, SummaryWhite, Font, 0, true, false);
    ++Row;
}
