// The template filler against the spreadsheet writer: a table of 20,000
// rows by 8 columns (four of text, half of the texts distinct, and four of
// numbers) filled into a template and saved, beside the spreadsheet writer
// writing the same cells into a new workbook.
#include "writers/xlsengine.h"
#include "writers/xlsx/tests/xlsxfixture.h"
#include "writers/xlsx/xlsxinjector.h"

#include <QtCore/QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int Rows = 20000;
constexpr int Columns = 8;

QString CellText(int Row, int Col)
{
    // Columns 1 and 3 are distinct per row; 2 and 4 repeat.
    switch (Col) {
    case 1:
        return QStringLiteral("Attendance on client %1").arg(Row);
    case 2:
        return QStringLiteral("Fee earner %1").arg(Row % 50);
    case 3:
        return QStringLiteral("Ref %1/A").arg(Row);
    default:
        return QStringLiteral("Grade %1").arg(Row % 4);
    }
}

void BM_TemplateFill(benchmark::State& State)
{
    QTemporaryDir Dir;
    const QString Template = Dir.filePath(QStringLiteral("template.xlsx"));
    kr::test::XlsxFixture().Save(Template);
    for (auto _ : State) {
        TXLSXInjector x(Template, Dir.filePath(QStringLiteral("filled.xlsx")));
        TXLSXiStyle Text(&x), Number(&x);
        Text.SetWrapText(true);
        Number.NumberFormat().SetFormat(QStringLiteral("#,##0.00"));
        Number.SetApplyNumberFormat(true);
        TXLSXiTable* t = x.FindTable(QStringLiteral("table1"));
        for (int r = 0; r < Rows; ++r) {
            const int Row = r + 4;
            for (int c = 1; c <= 4; ++c)
                t->AddString(CellText(r, c), c + 1, Row, Text);
            for (int c = 5; c <= Columns; ++c)
                t->AddFloat(r * 1.5 + c, c + 1, Row, Number);
        }
        x.InjectAndSave();
    }
}
BENCHMARK(BM_TemplateFill)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SpreadsheetWriter(benchmark::State& State)
{
    QTemporaryDir Dir;
    for (auto _ : State) {
        TkrXLSEngine Xls;
        for (int r = 0; r < Rows; ++r) {
            const int Row = r + 4;
            for (int c = 1; c <= 4; ++c)
                Xls.Cell(c + 1, Row, CellText(r, c), QString(), true, xhaLeft, xvaTop, xltNone, 0xFFFFFF,
                         QString(), 0, false, false);
            for (int c = 5; c <= Columns; ++c)
                Xls.Cell(c + 1, Row, r * 1.5 + c, QStringLiteral("#,##0.00"), false, xhaRight, xvaBottom,
                         xltNone, 0xFFFFFF, QString(), 0, false, false);
        }
        Xls.Save(Dir.filePath(QStringLiteral("book.xlsx")));
    }
}
BENCHMARK(BM_SpreadsheetWriter)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
