// Redaction of a generated 100,000-item case file with 20 pairs: the image
// taken on the main thread, the rewrite of its texts on a worker, the copy
// read back on the main thread, and how soon a cancel ends the rewrite.
#include "app/dataclasses.h"
#include "bench/support/bigbill.h"
#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/casefile/filehub.h"
#include "core/casefile/redaction.h"
#include "hub/commandhub.h"

#include <QtCore/QCoreApplication>

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace {

struct RedactBenchCase
{
    TCurrent Cur;
    TCurrent* Previous = nullptr;
    TCommandHub Hub;
    QStringList Finds;
    QStringList Subs;

    explicit RedactBenchCase(int64_t Items)
    {
        static int Argc = 1;
        static char Name[] = "bench";
        static char* Argv[] = {Name, nullptr};
        static QCoreApplication App(Argc, Argv);
        static const bool Registered = [] {
            RegisterDataClasses();
            FileUI->SetLockFiles(false);
            return true;
        }();
        (void)Registered;
        Previous = InstallCurrent(&Cur);
        Cur.SetMyFile(kr::bench::MakeBigCaseFile(Items)).reset();
        Hub.Install();
        Hub.SetEnableHistory(false);
        // Twenty pairs, a few of which meet the generated descriptions.
        const char* Words[] = {"claimant", "hearing", "counsel", "Smith",  "Jones",  "Acme",   "letter",
                               "telephone", "court",  "expert",  "Brown",  "papers", "witness", "Green",
                               "review",   "draft",   "Black",   "White",  "Grey",   "attend"};
        for (const char* W : Words) {
            Finds << QString::fromLatin1(W);
            Subs << QStringLiteral("X");
        }
    }
    ~RedactBenchCase()
    {
        Hub.Uninstall();
        Cur.SetMyFile(nullptr);
        InstallCurrent(Previous);
    }
};

void BM_RedactTakeImage(benchmark::State& State)
{
    RedactBenchCase Case(State.range(0));
    for (auto _ : State) {
        kr::TRedaction Run(Case.Finds, Case.Subs);
        Run.Take(*Case.Cur.MyFile());
        benchmark::DoNotOptimize(Run.TextCount());
    }
}
BENCHMARK(BM_RedactTakeImage)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_RedactRewriteOnWorker(benchmark::State& State)
{
    RedactBenchCase Case(State.range(0));
    kr::TRedaction Run(Case.Finds, Case.Subs);
    Run.Take(*Case.Cur.MyFile());
    std::atomic<bool> Cancel{false};
    for (auto _ : State) {
        std::thread Worker([&] { benchmark::DoNotOptimize(Run.Rewrite(Cancel)); });
        Worker.join();
    }
    State.counters["texts"] = Run.TextCount();
    State.counters["changed"] = Run.ChangedCount();
}
BENCHMARK(BM_RedactRewriteOnWorker)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_RedactMakeCopy(benchmark::State& State)
{
    RedactBenchCase Case(State.range(0));
    kr::TRedaction Run(Case.Finds, Case.Subs);
    Run.Take(*Case.Cur.MyFile());
    std::atomic<bool> Cancel{false};
    Run.Rewrite(Cancel);
    for (auto _ : State) {
        std::unique_ptr<TFile> Copy = Run.MakeCopy(QStringLiteral("/tmp/bench - REDACTED.krxd"));
        State.PauseTiming();
        Copy.reset();
        State.ResumeTiming();
    }
}
BENCHMARK(BM_RedactMakeCopy)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);

// The time from Cancel to the worker's end, with the rewrite under way.
void BM_RedactCancel(benchmark::State& State)
{
    RedactBenchCase Case(State.range(0));
    kr::TRedaction Run(Case.Finds, Case.Subs);
    Run.Take(*Case.Cur.MyFile());
    double Worst = 0;
    for (auto _ : State) {
        std::atomic<bool> Cancel{false};
        std::thread Worker([&] { Run.Rewrite(Cancel); });
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        const auto At = std::chrono::steady_clock::now();
        Cancel.store(true);
        Worker.join();
        const double Ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - At).count();
        Worst = std::max(Worst, Ms);
        State.SetIterationTime(Ms / 1000.0);
    }
    State.counters["worst_ms"] = Worst;
}
BENCHMARK(BM_RedactCancel)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();

} // namespace
