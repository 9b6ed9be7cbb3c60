// The importer's reading: a worksheet of 100,000 cells in ten number formats
// read cell by cell as the text each cell shows, beside reading the same
// cells' cached values alone (the formats are parsed once per opening, not
// per cell, so the text should cost at most a few times the values).
#include "import/cmsio.h"
#include "import/excelfile.h"
#include "writers/workbook.h"

#include <QtCore/QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int Rows = 10000;
constexpr int Columns = 10;

const char* const Formats[Columns] = {
    "", "0.00", "#,##0.00;(#,##0.00)", "0%", "dd/mm/yyyy", "[h]:mm", "h:mm:ss", "0.00E+00", "\"£\"#,##0", "@",
};

struct Fixture
{
    QTemporaryDir Dir;
    QString File;

    Fixture()
    {
        File = Dir.filePath(QStringLiteral("cells.xlsx"));
        kr::TWorkbook Book;
        kr::TWorksheet& s = Book.Sheet(1);
        for (int Col = 1; Col <= Columns; ++Col) {
            kr::TXLCellFormat f;
            f.NumberFormat = QString::fromUtf8(Formats[Col - 1]);
            const int Index = Book.FormatIndex(f);
            for (int Row = 1; Row <= Rows; ++Row) {
                kr::TXLCell& c = s.CellAt(Row, Col);
                const double v = Col == 5 ? 40000 + Row : Col == 6 || Col == 7 ? Row / 1440.0 : Row * 1.37 - 5000;
                kr::TWorksheet::StoreValue(c, Col == 10 ? kr::TXLValue(QStringLiteral("Text %1").arg(Row)) : kr::TXLValue(v));
                c.FormatIndex = Index;
            }
        }
        Book.SaveXLSX(File);
    }
};

Fixture& TheFixture()
{
    static Fixture f;
    return f;
}

void BM_CachedValues(benchmark::State& State)
{
    TExcelFile Xls;
    Xls.Open(TheFixture().File);
    for (auto _ : State) {
        double Sum = 0;
        qsizetype Chars = 0;
        for (int Row = 1; Row <= Rows; ++Row)
            for (int Col = 1; Col <= Columns; ++Col) {
                const kr::TXLValue v = Xls.CellValue(Row, Col);
                Sum += v.Number();
                Chars += v.Text().size();
            }
        benchmark::DoNotOptimize(Sum);
        benchmark::DoNotOptimize(Chars);
    }
    State.SetItemsProcessed(State.iterations() * Rows * Columns);
}
BENCHMARK(BM_CachedValues)->Unit(benchmark::kMillisecond);

void BM_CellTexts(benchmark::State& State)
{
    for (auto _ : State) {
        // A fresh opening each time, so each format is parsed again (once).
        State.PauseTiming();
        TExcelFile Xls;
        Xls.Open(TheFixture().File);
        State.ResumeTiming();
        qsizetype Chars = 0;
        for (int Row = 1; Row <= Rows; ++Row)
            for (int Col = 1; Col <= Columns; ++Col)
                Chars += TCMSIO::GetFlexcelString(Xls, Row, Col, false).size();
        benchmark::DoNotOptimize(Chars);
    }
    State.SetItemsProcessed(State.iterations() * Rows * Columns);
}
BENCHMARK(BM_CellTexts)->Unit(benchmark::kMillisecond);

} // namespace
