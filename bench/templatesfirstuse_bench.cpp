// The installed templates read at their first use (the wizard, a template
// list, the preview, the templates window), which the start leaves to them:
// the program's own template classes in a registry and settings folder of
// the benchmark's own, on a first run (the catalogue installed at that use)
// and on a later run (read back), in both editions. Beside them, the
// registry entries alone read value by value as the check reads them: the
// part of a later run's use that a cache of the entries could save, the
// rest being the template objects themselves and their settings files.

#include "app/dataclasses.h"
#include "bench/support/benchcase.h"
#include "core/framework/registry.h"
#include "export/engine/exportengine.h"
#include "tests/support/testkarvell.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct TStore
{
    explicit TStore(bool Budget)
    {
        Karvell.SetBudgetEdition(Budget);
        kr::TRegistry::SetStorageFolder(kr::TRegistryRoot::CurrentUser, User->path());
        kr::TRegistry::SetStorageFolder(kr::TRegistryRoot::LocalMachine, Machine->path());
        qputenv("XDG_DATA_HOME", Data->path().toUtf8());
    }
    TTestKarvell Karvell;
    std::unique_ptr<QTemporaryDir> User = std::make_unique<QTemporaryDir>();
    std::unique_ptr<QTemporaryDir> Machine = std::make_unique<QTemporaryDir>();
    std::unique_ptr<QTemporaryDir> Data = std::make_unique<QTemporaryDir>();
};

// Arguments: the edition (0 drafting, 1 budgeting), and the run (0 the
// first, 1 a later one).
void BM_TemplatesFirstUse(benchmark::State& State)
{
    const bool Budget = State.range(0) != 0;
    const bool Later = State.range(1) != 0;
    size_t Count = 0;
    std::unique_ptr<TStore> Store = std::make_unique<TStore>(Budget);
    if (Later) {
        TExportEngine Earlier;
        Earlier.CheckExportTemplates();
    }
    for (auto _ : State) {
        if (!Later) {
            State.PauseTiming();
            Store.reset();
            Store = std::make_unique<TStore>(Budget);
            State.ResumeTiming();
        }
        TExportEngine Engine;
        Engine.DeferExportTemplates();
        Count = Engine.ExportTemplates().size();
    }
    State.counters["templates"] = double(Count);
}

// The entries of a later run, read as the check reads them.
void BM_TemplateEntriesAlone(benchmark::State& State)
{
    TStore Store(State.range(0) != 0);
    {
        TExportEngine Earlier;
        Earlier.CheckExportTemplates();
    }
    const QStringList Values{"ClassName", "TemplateGroup", "Location", "Preview", "StartFrom", "EndAt",
                             "CLS",       "IP",            "SplitCLSIP", "COP",   "Crim"};
    int Entries = 0;
    for (auto _ : State) {
        kr::TRegistryBatch Batch;
        kr::TRegistry Reg;
        Reg.OpenKey(TExportTemplateRegistry::TemplatesKey(), true);
        const QStringList Names = Reg.GetKeyNames();
        const QString Root = Reg.CurrentPath();
        Reg.CloseKey();
        Entries = int(Names.size());
        size_t Read = 0;
        for (const QString& Name : Names) {
            if (!Reg.OpenKey(QStringLiteral("\\") + Root + QStringLiteral("\\") + Name, false))
                continue;
            for (const QString& Value : Values)
                Read += size_t(Reg.ValueExists(Value)) + size_t(Reg.ReadString(Value).size());
            Reg.CloseKey();
        }
        benchmark::DoNotOptimize(Read);
    }
    State.counters["entries"] = Entries;
}

} // namespace

BENCHMARK(BM_TemplatesFirstUse)
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_TemplateEntriesAlone)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    QCoreApplication Application(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Karvell"));
    RegisterDataClasses();
    return kr::bench::RunBenchmarks(argc, argv);
}
