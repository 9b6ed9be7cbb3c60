// "N260A v2 - Interim Application" written as a workbook from the
// generated 100,000-item case fed into the breakdown as an export feeds
// it, beside a workbook of the same cells as plain values (each formula's
// cached result) saved by the same writer in the same run; with the save's
// share of the statement's time and the resident memory at its peak. The
// goal: the statement at most three times the plain workbook.
#include "bench/support/benchcase.h"
#include "bench/support/bigexport.h"
#include "core/bill/part.h"
#include "core/bill/partoptions.h"
#include "core/bill/partwalk.h"
#include "core/model/casedetails.h"
#include "export/billmodel/ebilltemplates.h"
#include "forms/breakdown.h"
#include "forms/breakdownschedules.h"
#include "forms/formsclasses.h"
#include "forms/n260abvariants.h"
#include "writers/xlsengine.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

namespace {

struct TN260ABBenchCase : TExportXLSWriterSource
{
    TN260ABBenchCase() : Big(kr::bench::BenchItems(100000))
    {
        Breakdown = dynamic_cast<TBreakdown*>(Big.Cur.Bill()->CaseDetails()->Breakdown());
        for (TPart* Part : kr::PartsOf(*Big.Cur.Bill()->Parts()))
            Part->Options()->ExportSettings()->SetBreakdownExport(etNextAvailablePart);
        Previous = kr::InstallExportXLSWriterSource(this);
        if (!Breakdown)
            return;
        Template.ResetToDefault();
        Breakdown->Clear();
        Template.SetTemplateVariables(Breakdown);
        TBill& Bill = *Big.Cur.Bill();
        Bill.CommitExportParts(bekBreakdown, Template.SplitCLSIP(), false, false);
        bool NotClaimed = false;
        Bill.AddWorkToBreakdown(NotClaimed, dtFiles);
        Template.RestoreCLSIPState();
    }
    ~TN260ABBenchCase() override { kr::InstallExportXLSWriterSource(Previous); }
    TkrXLSEngine* ExportXLS() override { return Writer; }

    struct TRegistered
    {
        TRegistered() { RegisterFormsClasses(); }
    } Registered;
    kr::bench::TBigExportCase Big;
    TN260Av2 Template{QStringLiteral("N260A v2 - Interim Application"), QStringLiteral("Breakdowns & Statements"),
                      QString(), false, true, false, false, false, QString()};
    TBreakdown* Breakdown = nullptr;
    TkrXLSEngine* Writer = nullptr;
    TExportXLSWriterSource* Previous = nullptr;
    QTemporaryDir Dir;
    kr::TWorkbook Plain; // the statement's cells as values, from its first pass
    size_t Cells = 0;
};

TN260ABBenchCase& Case() { return kr::bench::BenchCase<TN260ABBenchCase>(); }

long PeakRssKiB()
{
    rusage Usage{};
    getrusage(RUSAGE_SELF, &Usage);
    return Usage.ru_maxrss;
}

double StatementSeconds = 0;

void BM_N260AV2ToWorkbook(benchmark::State& State)
{
    TN260ABBenchCase& C = Case();
    if (!C.Breakdown) {
        State.SkipWithError("the case has no breakdown");
        return;
    }
    double Total = 0, Saving = 0;
    for (auto _ : State) {
        const auto Start = kr::bench::TClock::now();
        TkrXLSEngine Xls;
        C.Writer = &Xls;
        C.Template.XLSExport(C.Breakdown, false);
        const auto Save = kr::bench::TClock::now();
        Xls.Save(C.Dir.filePath(QStringLiteral("n260a.xlsx")));
        Saving += kr::bench::Seconds(Save);
        Total += kr::bench::Seconds(Start);
        C.Writer = nullptr;
        if (C.Plain.SheetCount() <= 1 && C.Cells == 0) {
            // The same cells as plain values, sheet by sheet.
            const kr::TWorkbook& Book = Xls.Workbook();
            C.Plain.NewFile(Book.SheetCount());
            for (int n = 1; n <= Book.SheetCount(); ++n)
                for (const auto& [At, Cell] : Book.Sheet(n).Cells()) {
                    const kr::TXLValue V = Book.Sheet(n).Value(At.first, At.second);
                    C.Plain.Sheet(n).SetValue(At.first, At.second,
                                              V.Kind() == kr::TXLValueKind::Formula ? V.Result() : V);
                    ++C.Cells;
                }
        }
    }
    StatementSeconds = Total / double(State.iterations());
    State.counters["cells"] = double(C.Cells);
    State.counters["save_share"] = Saving / Total;
    State.counters["peak_rss_MiB"] = PeakRssKiB() / 1024.0;
}
BENCHMARK(BM_N260AV2ToWorkbook)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PlainWorkbookOfTheSameCells(benchmark::State& State)
{
    TN260ABBenchCase& C = Case();
    double Total = 0;
    for (auto _ : State) {
        const auto Start = kr::bench::TClock::now();
        C.Plain.SaveXLSX(C.Dir.filePath(QStringLiteral("plain.xlsx")));
        Total += kr::bench::Seconds(Start);
    }
    const double PerPass = Total / double(State.iterations());
    State.counters["cells"] = double(C.Cells);
    if (PerPass > 0)
        State.counters["statement_x_plain"] = StatementSeconds / PerPass;
}
BENCHMARK(BM_PlainWorkbookOfTheSameCells)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication App(argc, argv);
    return kr::bench::RunBenchmarks(argc, argv);
}
