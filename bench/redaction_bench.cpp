// Redaction of a generated 100,000-item case file with 20 pairs: the image,
// the rewrite of its texts on a worker, the copy read back, each timed
// whole; then the run as the redaction window drives it, the image and the
// copy in slices on an event loop, with the longest time the loop did not
// turn, the walk's time, and how soon a cancel in each stage ends it.
#include "app/dataclasses.h"
#include "bench/support/bigbill.h"
#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/casefile/filehub.h"
#include "core/casefile/redaction.h"
#include "hub/commandhub.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEventLoop>
#include <QtCore/QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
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

// One run on the event loop as the window drives it: the image in slices,
// the rewrite on a worker, the copy in slices. CancelStage (0 image,
// 1 rewrite, 2 copy; -1 none) gets a cancel CancelAfterMs into that stage.
struct TLoopRun
{
    double WalkMs = 0;
    double LongestStallMs = 0;
    double LongestSliceMs = 0;
    double CancelMs = 0;
    bool Completed = false;
};

TLoopRun RunOnLoop(RedactBenchCase& Case, int CancelStage, int CancelAfterMs)
{
    using Clock = std::chrono::steady_clock;
    const auto Ms = [](Clock::duration D) { return std::chrono::duration<double, std::milli>(D).count(); };
    TLoopRun Result;
    kr::TRedaction Run(Case.Finds, Case.Subs);
    std::atomic<bool> Cancel{false};
    std::unique_ptr<TFile> Copy;
    QEventLoop Loop;
    QObject Context;
    const Clock::time_point Start = Clock::now();
    Clock::time_point CancelAt{};
    bool Cancelled = false;
    // Fires whenever the loop turns: the widest gap is the longest wait.
    Clock::time_point LastTick = Start;
    QTimer Monitor;
    Monitor.setInterval(0);
    QObject::connect(&Monitor, &QTimer::timeout, &Context, [&] {
        const Clock::time_point Now = Clock::now();
        Result.LongestStallMs = std::max(Result.LongestStallMs, Ms(Now - LastTick));
        LastTick = Now;
    });
    const auto Finish = [&](bool Completed) {
        const Clock::time_point End = Clock::now();
        Result.LongestStallMs = std::max(Result.LongestStallMs, Ms(End - LastTick));
        Result.Completed = Completed;
        Result.WalkMs = Ms(End - Start);
        if (Cancelled)
            Result.CancelMs = Ms(End - CancelAt);
        Monitor.stop();
        Loop.quit();
    };
    const auto ArmCancel = [&](int Stage) {
        if (Stage == CancelStage)
            QTimer::singleShot(CancelAfterMs, &Context, [&] {
                CancelAt = Clock::now();
                Cancelled = true;
                Cancel.store(true);
            });
    };
    int Stage = 0;
    std::thread Worker;
    bool RewriteDone = false;
    std::atomic<bool> RewriteEnded{false};
    std::function<void()> Step;
    // The worker's end, seen on the loop as the window sees it.
    std::function<void()> Poll = [&] {
        if (!RewriteEnded.load(std::memory_order_acquire)) {
            QTimer::singleShot(1, &Context, Poll);
            return;
        }
        Worker.join();
        if (!RewriteDone) {
            Finish(false);
            return;
        }
        Stage = 2;
        ArmCancel(2);
        Run.BeginCopy(QStringLiteral("/tmp/bench - REDACTED.krxd"));
        Step();
    };
    Step = [&] {
        if (!Run.Step(Cancel)) {
            QTimer::singleShot(0, &Context, Step);
            return;
        }
        if (Run.StageCancelled() || !Run.StageError().isEmpty()) {
            Finish(false);
            return;
        }
        if (Stage == 0) {
            Stage = 1;
            ArmCancel(1);
            Worker = std::thread([&] {
                RewriteDone = Run.Rewrite(Cancel);
                RewriteEnded.store(true, std::memory_order_release);
            });
            QTimer::singleShot(1, &Context, Poll);
            return;
        }
        Copy = Run.TakeCopy();
        Finish(Copy != nullptr);
    };
    Monitor.start();
    Run.BeginTake(*Case.Cur.MyFile());
    ArmCancel(0);
    QTimer::singleShot(0, &Context, Step);
    Loop.exec();
    if (Worker.joinable())
        Worker.join();
    Result.LongestSliceMs = Run.LongestSliceMs();
    return Result;
}

// The whole run on the loop: walk_ms from Go to the copy in hand;
// stall_ms the longest the loop did not turn; slice_ms the longest slice.
void BM_RedactRunOnLoop(benchmark::State& State)
{
    RedactBenchCase Case(State.range(0));
    double Stall = 0;
    double Slice = 0;
    for (auto _ : State) {
        const TLoopRun R = RunOnLoop(Case, -1, 0);
        if (!R.Completed)
            State.SkipWithError("the run did not complete");
        Stall = std::max(Stall, R.LongestStallMs);
        Slice = std::max(Slice, R.LongestSliceMs);
        State.SetIterationTime(R.WalkMs / 1000.0);
    }
    State.counters["stall_ms"] = Stall;
    State.counters["slice_ms"] = Slice;
}
BENCHMARK(BM_RedactRunOnLoop)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

// The time from Cancel to the run's end, a cancel After ms into the image
// (stage 0), the rewrite (1) or the copy (2); the worst of the iterations.
void BM_RedactCancel(benchmark::State& State)
{
    RedactBenchCase Case(100000);
    const int Stage = int(State.range(0));
    const int After = int(State.range(1));
    double Worst = 0;
    double Stall = 0;
    for (auto _ : State) {
        const TLoopRun R = RunOnLoop(Case, Stage, After);
        if (R.Completed || R.CancelMs <= 0)
            State.SkipWithError("the cancel came too late");
        Worst = std::max(Worst, R.CancelMs);
        Stall = std::max(Stall, R.LongestStallMs);
        State.SetIterationTime(R.CancelMs / 1000.0);
    }
    State.counters["worst_ms"] = Worst;
    State.counters["stall_ms"] = Stall;
}
BENCHMARK(BM_RedactCancel)
    ->ArgNames({"stage", "after_ms"})
    ->Args({0, 150})
    ->Args({1, 20})
    ->Args({2, 150})
    ->Args({2, 300})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseManualTime();

} // namespace
