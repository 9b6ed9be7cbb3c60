// The summary sheets of the version-2 alternative workbooks, which the
// spreadsheet preview fills: their headings in row 4 (row 3 for the
// summary of communications), the Total Bill labels beside the cells the
// writers fill in rows 2 and 3, and the number formats of the rows the
// writers fill. The header rows take the shading of the workbook's letter;
// the writer adds no colour of its own.
#include "export/ebills/workbooks/altshading.h"
#include "export/ebills/workbooks/shippedworkbooks.h"

#include "writers/workbook.h"

#include <QtCore/QStringList>

namespace kr::ebills {
namespace {

struct TAltSummary
{
    int Logical;
    int Kind;          // the table kind of its header colour
    int HeadingRow;
    int TotalBillCol;  // 0: no Total Bill block
    int TimeCol;       // 0: no time column
    int FirstFigure;   // the first money column
    QStringList Headings;
};

const QList<TAltSummary>& AltSummaries()
{
    static const QStringList Figures = {
        QStringLiteral("Counsel's Base Fees"),    QStringLiteral("Other Disbs"),
        QStringLiteral("Base Profit Costs"),      QStringLiteral("Total Base Costs"),
        QStringLiteral("Solicitor's Success Fees"), QStringLiteral("Counsel's Success Fees"),
        QStringLiteral("Total VAT"),              QStringLiteral("ATEI Premium"),
        QStringLiteral("Total Costs")};
    static const QList<TAltSummary> List = {
        {8, 5, 4, 10, 0, 2, QStringList{QStringLiteral("Phase Name")} + Figures},
        {9, 6, 4, 14, 5, 6,
         {QStringLiteral("Task Name"), QStringLiteral("Activity Name"), QStringLiteral("Expense Name"),
          QStringLiteral("LTM Grade"), QStringLiteral("Time"), QStringLiteral("Base Profit Costs"),
          QStringLiteral("Counsel's Base Fees"), QStringLiteral("Other Disbs"), QStringLiteral("Total Base Costs"),
          QStringLiteral("Solicitor Success Fees"), QStringLiteral("Counsel Success Fees"), QStringLiteral("Total VAT"),
          QStringLiteral("ATEI Premium"), QStringLiteral("Total Costs")}},
        // No part number: the part's name comes first.
        {11, 7, 4, 10, 0, 2,
         QStringList{QStringLiteral("Part Name"), QStringLiteral("Counsel's Fees")} + Figures.mid(1)},
        // By party, then method, then task.
        {12, 8, 3, 0, 4, 5,
         {QStringLiteral("External Party Name"), QStringLiteral("Communication Method"), QStringLiteral("Task Name"),
          QStringLiteral("Time"), QStringLiteral("Base Profit Costs")}},
    };
    return List;
}

} // namespace

void AddAltSummaryLayout(TWorkbook& Book, TWorksheet& Sheet, int Logical, QChar Shading)
{
    const TAltSummary* Summary = nullptr;
    for (const TAltSummary& s : AltSummaries())
        if (s.Logical == Logical)
            Summary = &s;
    if (!Summary)
        return;
    TXLCellFormat Heading;
    Heading.Bold = true;
    Heading.Wrap = true;
    Heading.HAlign = xhaCentre;
    Heading.VAlign = xvaTop;
    for (TXLBorder* b : {&Heading.Left, &Heading.Right, &Heading.Top, &Heading.Bottom})
        b->LineType = xltThin;
    TXLCellFormat Totals = Heading;
    Totals.HAlign = xhaRight;
    if (Shading == u'C' || Shading == u'G') {
        Heading.SolidFill = true;
        Heading.FillColour = ColourFromRGB(AltHeaderRGB(AltShadingOf(Shading), Summary->Kind));
        Totals.SolidFill = true;
        Totals.FillColour = ColourFromRGB(AltBandRGB(AltShadingOf(Shading), TAltBand::Totals));
    }
    const int Cols = int(Summary->Headings.size());
    for (int c = 1; c <= Cols; ++c) {
        Sheet.SetValue(Summary->HeadingRow, c, TXLValue(Summary->Headings.at(c - 1)));
        Sheet.CellAt(Summary->HeadingRow, c).FormatIndex = Book.FormatIndex(Heading);
        Sheet.SetColumnWidth(c, c == 1 ? 30 : 14);
    }
    if (Summary->TotalBillCol > 0) {
        const int Label = Summary->TotalBillCol - 1;
        Sheet.SetValue(2, Label, TXLValue(QStringLiteral("Total Bill")));
        Sheet.SetValue(3, Label, TXLValue(QStringLiteral("Success Fees on Summarily Assessed Costs")));
        for (int r = 2; r <= 3; ++r) {
            Sheet.CellAt(r, Label).FormatIndex = Book.FormatIndex(Totals);
            Sheet.CellAt(r, Summary->TotalBillCol).FormatIndex = Book.FormatIndex(Totals);
        }
    }
    // The rows up to the lowest grand total of a short table, which the
    // writer's inserted rows copy.
    TXLCellFormat Money;
    Money.NumberFormat = QStringLiteral("#,##0.00");
    TXLCellFormat Hours;
    Hours.NumberFormat = QStringLiteral("0.00");
    const int First = Summary->HeadingRow + 1;
    for (int r = First; r <= 7; ++r) {
        if (Summary->TimeCol > 0)
            Sheet.CellAt(r, Summary->TimeCol).FormatIndex = Book.FormatIndex(Hours);
        for (int c = Summary->FirstFigure; c <= Cols; ++c)
            Sheet.CellAt(r, c).FormatIndex = Book.FormatIndex(Money);
    }
}

} // namespace kr::ebills
