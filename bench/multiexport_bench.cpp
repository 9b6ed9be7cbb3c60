// The table multi-exporter: six sheets of 5,000 two-column rows to RTF and
// to XLSX, beside the document writers given the same cells directly; and
// the presets window filling its list from 10,000 attendance presets,
// offscreen.

#include "bench/support/benchcase.h"
#include "reference/multiexport/multiexport.h"
#include "reference/presets/presets.h"
#include "reference/windows/presetsform.h"
#include "tests/support/testkarvell.h"
#include "writers/exportcell.h"
#include "writers/rtfengine.h"
#include "writers/xlsengine.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QListWidget>

#include <benchmark/benchmark.h>

namespace {

constexpr int Sheets = 6;
constexpr int Rows = 5000;

void Fill(TMultiExport& Exp)
{
    for (int s = 0; s < Sheets; ++s) {
        TmeSheet* Sheet = Exp.AddSheet(QStringLiteral("Sheet %1").arg(s + 1), -1);
        Sheet->AddColumn(20);
        Sheet->AddColumn(80);
        for (int r = 0; r < Rows; ++r) {
            Sheet->Cell(0, r)->SetCellText(QStringLiteral("ab%1").arg(r));
            Sheet->Cell(1, r)->SetCellText(QStringLiteral("the text of abbreviation %1 {in full}").arg(r));
        }
    }
}

void BM_MultiExportRTF(benchmark::State& State)
{
    TMultiExport Exp(QStringLiteral("/tmp/bench.rtf"), QStringLiteral("Bench"));
    Fill(Exp);
    for (auto _ : State)
        benchmark::DoNotOptimize(Exp.RTFDocument());
}

void BM_WriterRTFSameCells(benchmark::State& State)
{
    TMultiExport Exp(QStringLiteral("/tmp/bench.rtf"), QStringLiteral("Bench"));
    Fill(Exp);
    for (auto _ : State) {
        TkrRTFEngine RTF;
        for (int s = 0; s < Sheets; ++s) {
            if (s > 0)
                RTF.NewPage();
            TmeSheet* Sheet = Exp.Sheet(s);
            for (int r = 0; r < Rows; ++r) {
                RTF.Cell(1804, *Sheet->CellAt(0, r));
                RTF.Cell(9020, *Sheet->CellAt(1, r));
                RTF.MakeRow(0, 0, false, pkNone, -1);
            }
        }
        benchmark::DoNotOptimize(RTF.RTFBytes());
    }
}

void BM_MultiExportXLSX(benchmark::State& State)
{
    TMultiExport Exp(QStringLiteral("/tmp/bench.xlsx"), QStringLiteral("Bench"));
    Fill(Exp);
    for (auto _ : State)
        benchmark::DoNotOptimize(Exp.XLSXDocument());
}

void BM_WriterXLSXSameCells(benchmark::State& State)
{
    TMultiExport Exp(QStringLiteral("/tmp/bench.xlsx"), QStringLiteral("Bench"));
    Fill(Exp);
    for (auto _ : State) {
        TkrXLSEngine XLS;
        XLS.Workbook().NewFile(Sheets);
        for (int s = 0; s < Sheets; ++s) {
            XLS.SetActiveSheet(s + 1);
            TmeSheet* Sheet = Exp.Sheet(s);
            for (int r = 0; r < Rows; ++r) {
                XLS.Cell(1, r + 1, *Sheet->CellAt(0, r));
                XLS.Cell(2, r + 1, *Sheet->CellAt(1, r));
            }
        }
        benchmark::DoNotOptimize(XLS.Workbook().XLSXBytes());
    }
}

void BM_PresetsWindowFillsTenThousandAttendances(benchmark::State& State)
{
    TkrPresets Presets;
    TTestKarvell App;
    App.SetPresets(&Presets);
    Presets.Attendances().Clear();
    for (int i = 0; i < 10000; ++i)
        Presets.Attendances().AddNew()->SetDescription(QStringLiteral("Attendance preset %1").arg(i));
    TPresetsForm Form;
    Form.show();
    for (auto _ : State) {
        // Another section, then the attendances: the list is filled anew.
        Form.SectionBox()->setCurrentRow(1);
        Form.SectionBox()->setCurrentRow(0);
        benchmark::DoNotOptimize(Form.PresetList()->count());
    }
    State.counters["rows"] = Form.PresetList()->count();
}

} // namespace

BENCHMARK(BM_MultiExportRTF)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriterRTFSameCells)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MultiExportXLSX)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriterXLSXSameCells)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PresetsWindowFillsTenThousandAttendances)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication Application(argc, argv);
    return kr::bench::RunBenchmarks(argc, argv);
}
