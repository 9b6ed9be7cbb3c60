// The documents schedule of an N260A/N260B statement: one row per item of
// work on documents with its date, description, grade, rate, hours and base
// profit costs (and VAT where wanted), then a total row; as the last RTF
// page and as the "Document Schedule" sheet, whose rates are looked up in
// "Legal_Team" and whose figures are formulas.
#include "forms/breakdown.h"
#include "forms/breakdownschedules.h"
#include "forms/n260ab.h"
#include "forms/n260abpart.h"
#include "writers/rtfengine.h"
#include "writers/rtftext.h"
#include "writers/xlsengine.h"

#include <vector>

namespace {

// Keeps the schedule's order and drops entries that are not summary items, so both exports list
// the same rows. A null S gives an empty list. The pointers are borrowed from the schedule and
// nothing here deletes them.
std::vector<TN260ABSummaryItem*> DocsItemsOf(const TBreakdownSchedules* S)
{
    std::vector<TN260ABSummaryItem*> Items;
    for (int i = 0; S && i < S->N260ABDocsSchedule()->Count(); ++i)
        if (auto* N = dynamic_cast<TN260ABSummaryItem*>(S->N260ABDocsSchedule()->GetItem(i)))
            Items.push_back(N);
    return Items;
}

// The VAT columns need both the request for them and a VAT rate that varies. S is dereferenced at
// once, so callers must test it for null first, as both exports do.
bool DocsWithVat(const TBreakdownSchedules* S) { return S->N260ABWantDocsScheduleVat() && S->VaryingVatRate(); }

QString DocsPhaseText(const TBreakdown* Doc, const TN260ABSummaryItem* Item)
{
    // Mode 0 takes the item's budget phase; every other mode takes its phase name.
    return Doc->N260ABPhaseMode() != 0 ? Item->PhaseName() : Item->BudgetPhase();
}

} // namespace

// Each row is built in two steps: first the cells' right edges and borders, then as many contents,
// from left to right, before RTFRow closes it. A column added to one step must be added to the
// other. Without an RTF writer or schedules nothing is written.
void TN260AB::ExportDocumentsScheduleRTF(TBreakdown* Doc)
{
    TkrRTFEngine* Writer = RTF();
    TBreakdownSchedules* S = Doc ? Doc->Schedules() : nullptr;
    if (!Writer || !S)
        return;
    const bool Trial = S->N260ABType() == nabTrial;
    const bool Vat = DocsWithVat(S);
    // The edges depend on both flags. This one set serves the rows below and is handed on to the
    // fee earner totals at the end.
    const TN260ABDocsEdges E = DocumentsScheduleColumnEdges(Trial, Vat);
    Writer->NewPage();
    PageHeadingRTF(Doc, 730, 15310);
    RTFCell(15310, false, false, false, false, false);
    // A fragment goes out as RTF already, so the title is escaped here, while the group's own
    // braces and control words must not be.
    Writer->CellContents(
        TRTFText::Fragment(QStringLiteral("{\\b\\fs24 ") + kr::RTFEscapePlain(DocumentsScheduleTitle()) + u'}'),
        pkNone, paLeft);
    RTFRow();
    RTFCell(15310, false, false, false, false, false);
    Writer->EmptyCell();
    RTFRow();

    // Holds the right edge of each column in use, from left to right: six for an interim statement
    // without VAT, up to nine for a trial with VAT.
    std::vector<int32_t> Edges;
    if (Trial)
        Edges.push_back(E.Phase);
    for (int32_t Edge : {E.Date, E.Description, E.Grade, E.Rate, E.Time, E.Base})
        Edges.push_back(Edge);
    if (Vat) {
        Edges.push_back(E.VatRate);
        Edges.push_back(E.Vat);
    }
    // Draws the outer left and right borders only on the first and last cells, whichever columns
    // those are. No row made here has a bottom border; the total row closes the table.
    const auto Define = [&](bool Silver, bool Top) {
        for (size_t c = 0; c < Edges.size(); ++c)
            RTFCell(Edges[c], c == 0, c + 1 == Edges.size(), Top, false, Silver);
    };
    // The phase, date and description columns: the rest are figures.
    const size_t TextColumns = Trial ? 3 : 2;

    Define(true, true);
    std::vector<QString> Headings;
    if (Trial)
        Headings.push_back(QStringLiteral("Phase Name"));
    Headings.push_back(QStringLiteral("Date"));
    Headings.push_back(Trial ? QStringLiteral("Description") : QStringLiteral("Description of Work"));
    for (const char* H : {"LTM Grade", "LTM Rate", "Time", "Base Profit Costs"})
        Headings.push_back(QString::fromLatin1(H));
    if (Vat) {
        Headings.push_back(QStringLiteral("VAT Rate"));
        Headings.push_back(QStringLiteral("VAT On Base Profit Costs"));
    }
    // Headings and Edges are filled under the same two flags, so they have equal length and each
    // heading falls in its own cell.
    for (size_t c = 0; c < Headings.size(); ++c)
        Writer->CellContents(BoldRTF(Headings[c]), pkNone, c < TextColumns ? paLeft : paCentre);
    RTFRow();

    // The contents follow the order of Edges, with the phase first in a trial and the two VAT
    // figures last. Strings passed without a fragment are escaped by the writer, so they must not
    // be escaped here as well.
    for (const TN260ABSummaryItem* Item : DocsItemsOf(S)) {
        Define(false, false);
        if (Trial)
            Writer->CellContents(DocsPhaseText(Doc, Item), pkNone, paLeft);
        Writer->CellContents(Item->Date()->DateStr(), pkNone, paLeft);
        Writer->CellContents(Item->Description(), pkNone, paLeft);
        Writer->CellContents(Item->CategoryName(), pkNone, paCentre);
        Writer->CellContents(Item->RateStr(), pkNone, paRight);
        Writer->CellContents(Item->PhaseSummaryTimeFractionalHoursStr(), pkNone, paRight);
        Writer->CellContents(Item->PhaseSummaryProfitStr(), pkNone, paRight);
        if (Vat) {
            Writer->CellContents(Item->VatRateStr(), pkNone, paRight);
            Writer->CellContents(Item->PhaseSummaryVatStr(), pkNone, paRight);
        }
        RTFRow();
    }
    Define(false, false);
    // The blank row keeps the table's side borders, so its cells are the same in number as the
    // columns.
    Writer->EmptyTextCells(int(Edges.size()), pkNone, paLeft);
    RTFRow();

    // The total's label spans the phase, date and description columns.
    RTFCell(E.Description, true, false, false, true, true);
    RTFCell(E.Grade, false, false, false, true, true);
    RTFCell(E.Rate, false, false, false, true, true);
    RTFCell(E.Time, false, false, false, true, true);
    RTFCell(E.Base, false, !Vat, false, true, true);
    if (Vat) {
        RTFCell(E.VatRate, false, false, false, true, true);
        RTFCell(E.Vat, false, true, false, true, true);
    }
    Writer->CellContents(BoldRTF(QStringLiteral("Document Schedule Total")), pkNone, paLeft);
    Writer->EmptyCell();
    Writer->EmptyCell();
    // The totals are the schedule's own figures, not a sum of the rows printed above.
    Writer->CellContents(BoldRTF(S->N260ABDocsScheduleTimeFractionalHoursStr()), pkNone, paRight);
    Writer->CellContents(BoldRTF(S->N260ABDocsScheduleProfitStr()), pkNone, paRight);
    if (Vat) {
        // Rates are not added up, so the VAT rate cell stays empty but must still be written to
        // keep the VAT total in the last cell.
        Writer->EmptyCell();
        Writer->CellContents(BoldRTF(S->N260ABDocsScheduleVatStr()), pkNone, paRight);
    }
    RTFRow();
    ExportFeeEarnerTotalsRTF(Doc, 730, 15310, E);
}

// Writes the title in row 1, a blank row, the headings in row 3, the items from row 4, another
// blank row and the total. Each formula is stored with a result worked out here from the same
// figures.
void TN260AB::ExportDocumentsScheduleXLS(TBreakdown* Doc)
{
    TkrXLSEngine* Writer = XLS();
    TBreakdownSchedules* S = Doc ? Doc->Schedules() : nullptr;
    if (!Writer || !S)
        return;
    const bool Trial = S->N260ABType() == nabTrial;
    const bool Vat = DocsWithVat(S);
    const int N = (Trial ? 7 : 6) + (Vat ? 2 : 0);
    // The columns, from 1.
    const int PhaseCol = Trial ? 1 : 0;
    // Zero marks a column that is absent. A trial with VAT runs phase 1, date 2, description 3,
    // grade 4, rate 5, time 6, base 7, VAT rate 8 and VAT 9; otherwise the date is column 1 and
    // the base costs column 6.
    const int DateCol = PhaseCol + 1, DescCol = DateCol + 1, GradeCol = DescCol + 1, RateCol = GradeCol + 1;
    const int TimeCol = RateCol + 1, BaseCol = TimeCol + 1, VatRateCol = Vat ? BaseCol + 1 : 0;
    const int VatCol = Vat ? BaseCol + 2 : 0;

    // The sheet must be chosen before anything is written, since the page setup at the end is made
    // on the workbook's active sheet.
    Writer->SetActiveSheet(5);
    SheetOptions(Doc);
    if (Trial)
        Writer->ColWidth(PhaseCol, 8896);
    Writer->ColWidth(DateCol, 3264);
    // The description gives up width to the phase column in a trial and to the VAT columns: 10176
    // - 2000 = 8176 for a trial with VAT.
    Writer->ColWidth(DescCol, (Trial ? 10176 : 19072) - (Vat ? 2000 : 0));
    for (int c : {GradeCol, RateCol, TimeCol})
        Writer->ColWidth(c, 2240);
    Writer->ColWidth(BaseCol, 4032);
    if (Vat) {
        Writer->ColWidth(VatRateCol, 4032);
        Writer->ColWidth(VatCol, 4032);
    }

    TN260ABCellStyle Title;
    Title.Bold = true;
    Title.Size = 12;
    XLSCell(1, 1, DocumentsScheduleTitle(), Title);
    // Mind the argument order: XLSCell takes the column and then the row, while HMerge takes the
    // row and then the first and last columns. CellReference also takes the row first.
    Writer->HMerge(1, 1, N);
    TN260ABCellStyle Blank;
    Blank.Bold = true;
    XLSCell(1, 2, QString(), Blank);
    Writer->HMerge(2, 1, N);

    struct THeading
    {
        int Col;
        const char* Text;
        TXLSHorizontalAlignment Align;
        bool Wrap;
    };
    std::vector<THeading> Headings;
    if (Trial)
        Headings.push_back({PhaseCol, "Phase Name", xhaLeft, false});
    Headings.push_back({DateCol, "Date", xhaLeft, false});
    Headings.push_back({DescCol, "Description of Work", xhaLeft, false});
    Headings.push_back({GradeCol, "LTM Grade", xhaCentre, true});
    Headings.push_back({RateCol, "LTM Rate", xhaCentre, true});
    Headings.push_back({TimeCol, "Time", xhaCentre, false});
    Headings.push_back({BaseCol, "Base Profit Costs", xhaCentre, false});
    if (Vat) {
        Headings.push_back({VatRateCol, "VAT Rate", xhaCentre, false});
        Headings.push_back({VatCol, "VAT on Base Profit Costs", xhaCentre, true});
    }
    for (const THeading& H : Headings) {
        TN260ABCellStyle Cell;
        Cell.Bold = Cell.Silver = Cell.Top = true;
        Cell.HAlign = H.Align;
        Cell.Wrap = H.Wrap;
        // The outer borders go by column number, so they fall on the phase or the date at the left
        // and on the base costs or the VAT at the right.
        Cell.Left = H.Col == 1;
        Cell.Right = H.Col == N;
        XLSCell(H.Col, 3, QString::fromLatin1(H.Text), Cell);
    }

    const int First = 4;
    int Row = First;
    TN260ABCellStyle Text;
    Text.Wrap = true;
    // Figures start from the text style, so they wrap too; changes made to Text before this line
    // reach them as well.
    TN260ABCellStyle Figure = Text;
    Figure.HAlign = xhaRight;
    Figure.VAlign = xvaBottom;
    Figure.Format = MoneyFormat();
    for (const TN260ABSummaryItem* Item : DocsItemsOf(S)) {
        TN260ABCellStyle FirstText = Text;
        FirstText.Left = true;
        if (Trial)
            XLSCell(PhaseCol, Row, DocsPhaseText(Doc, Item), FirstText);
        XLSCell(DateCol, Row, Item->Date()->DateStr(), Trial ? Text : FirstText);
        XLSCell(DescCol, Row, Item->Description(), Text);
        TN260ABCellStyle Grade = Text;
        Grade.HAlign = xhaCentre;
        XLSCell(GradeCol, Row, Item->CategoryName(), Grade);
        // The cached results are what the sheet works out from the cells.
        const double Rate = Item->Rate().ToDouble();
        const double Hours = SheetHours(Item);
        // The look-up goes by the grade in the same row. An empty grade has nothing to look up, so
        // its stored result is an empty text instead of the rate.
        XLSFormula(RateCol, Row, RateLookUp(Row, GradeCol),
                   Item->CategoryName().isEmpty() ? kr::TXLValue(QString()) : kr::TXLValue(Rate), Figure);
        XLSCell(TimeCol, Row, Hours, Figure);
        TN260ABCellStyle Base = Figure;
        Base.Right = !Vat;
        double BaseValue = 0;
        // A lump sum is not rate times hours, so it is written as a plain number. BaseValue is set
        // either way because the VAT result below needs it.
        if (Item->HasLumpSum()) {
            BaseValue = Item->PhaseSummaryProfit().ToDouble();
            XLSCell(BaseCol, Row, BaseValue, Base);
        } else {
            BaseValue = Rate * Hours;
            XLSFormula(BaseCol, Row,
                       QStringLiteral("=%1*%2").arg(kr::CellReference(Row, RateCol), kr::CellReference(Row, TimeCol)),
                       BaseValue, Base);
        }
        if (Vat) {
            TN260ABCellStyle Percent = Figure;
            Percent.Format = PercentFormat();
            // The rate is held as a percentage and the cell needs a fraction: 20 becomes 0.2. At a
            // rate of 200 for 1.5 hours the base is 300 and the VAT 60.
            const double VatRate = Item->VATRate().ToDouble() / 100;
            XLSCell(VatRateCol, Row, VatRate, Percent);
            TN260ABCellStyle VatCell = Figure;
            VatCell.Right = true;
            XLSFormula(VatCol, Row,
                       QStringLiteral("=%1*%2").arg(kr::CellReference(Row, BaseCol), kr::CellReference(Row, VatRateCol)),
                       BaseValue * VatRate, VatCell);
        }
        ++Row;
    }
    // With no items this is 3, one less than First, which marks an empty range.
    const int LastItem = Row - 1;

    const int BlankRow = Row;
    for (int c = 1; c <= N; ++c) {
        TN260ABCellStyle Cell = Text;
        Cell.Left = Trial && c == PhaseCol;
        Cell.Right = c == N;
        // Without VAT, VatCol is 0 and matches no column here, as c starts at 1.
        if (c == RateCol || c == TimeCol || c == BaseCol || c == VatCol)
            Cell.Format = MoneyFormat();
        XLSCell(c, BlankRow, QString(), Cell);
    }

    const int TotalRow = BlankRow + 1;
    TN260ABCellStyle Total;
    Total.Bold = Total.Silver = Total.Wrap = Total.Bottom = true;
    if (Trial) {
        TN260ABCellStyle Label = Total;
        Label.Left = true;
        XLSCell(1, TotalRow, QStringLiteral("Document Schedule Total"), Label);
        // Styled blanks run up to the rate column, 5; the time and later columns are filled by Sum
        // and the VAT rate cell below.
        for (int c = 2; c <= 5; ++c)
            XLSCell(c, TotalRow, QString(), Total);
        Writer->HMerge(TotalRow, 1, 3);
    } else {
        for (int c = 1; c <= 4; ++c)
            XLSCell(c, TotalRow, QString(), Total);
        Writer->HMerge(TotalRow, 1, 2);
    }
    // The range takes in the blank row. With three items it covers rows 4 to 7 and the total
    // stands in row 8; with none it is row 4 alone, so the formula never includes its own cell. A
    // row inserted just above the blank one stays within the sum.
    const auto Sum = [&](int Col, const QString& Format, bool Right) {
        TN260ABCellStyle Cell = Total;
        Cell.HAlign = xhaRight;
        Cell.Format = Format;
        Cell.Right = Right;
        XLSFormula(Col, TotalRow,
                   QStringLiteral("=SUM(%1:%2)").arg(kr::CellReference(First, Col), kr::CellReference(BlankRow, Col)),
                   CachedSum(Col, First, BlankRow), Cell);
    };
    Sum(TimeCol, TwoDecimalsFormat(), false);
    Sum(BaseCol, MoneyFormat(), !Vat);
    if (Vat) {
        XLSCell(VatRateCol, TotalRow, QString(), Total);
        Sum(VatCol, MoneyFormat(), true);
    }
    int After = TotalRow + 1;
    ExportFeeEarnerTotalsXLS(Doc, After, First, LastItem);
    kr::TXLPageSetup& P = Writer->Workbook().Active().PageSetup();
    P.Landscape = true;
    P.PaperSize = 9;
    P.PrintScale = 100;
}
