// The costs budget window's recalculation over the generated budget case of
// 100,000 work items: on the calling thread (kr::RecalculateBudget), and on
// the window's worker from its start to the figures handed to the phases;
// how long a stop asked in the middle of a run takes to return; and how
// long the main thread is held by a run (its start and its hand-over).

#include "bench/support/benchcase.h"
#include "bench/support/bigbill.h"
#include "app/dataclasses.h"
#include "core/bill/bill.h"
#include "core/bill/cbcalc.h"
#include "core/casefile/file.h"
#include "hub/cbcalcslot.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"

#include <benchmark/benchmark.h>

#include <QtCore/QElapsedTimer>

#include <algorithm>
#include <memory>

namespace {

struct BudgetCalcCase
{
    BudgetCalcCase()
    {
        RegisterDataClasses();
        File = kr::bench::MakeBigCaseFile(kr::bench::BenchItems(100000), kr::bench::BudgetCaseShape());
        Bill = static_cast<TBill*>(File->Bills()->ItemAt(0));
    }
    TTestKarvell App;
    TScriptedPrompt Prompts;
    std::unique_ptr<TFile> File;
    TBill* Bill = nullptr;
};

BudgetCalcCase& Case() { return kr::bench::BenchCase<BudgetCalcCase>(); }

void BM_RecalculateBudget(benchmark::State& State)
{
    BudgetCalcCase& C = Case();
    for (auto _ : State)
        kr::RecalculateBudget(*C.Bill);
}
BENCHMARK(BM_RecalculateBudget)->Unit(benchmark::kMillisecond);

// From the start to the figures in the phases; the counter is the longest
// the main thread was held by one run (its start plus its hand-over).
void BM_RecalculateBudgetOnWorker(benchmark::State& State)
{
    BudgetCalcCase& C = Case();
    TCBCalcSlot Slot;
    qint64 MainNs = 0;
    for (auto _ : State) {
        QElapsedTimer Held;
        Held.start();
        Slot.Start(*C.Bill);
        qint64 Ns = Held.nsecsElapsed();
        Slot.Thread()->wait();
        Held.restart();
        Slot.WaitForEnd();
        Ns += Held.nsecsElapsed();
        MainNs = std::max(MainNs, Ns);
    }
    State.counters["MainThreadMs"] = double(MainNs) / 1e6;
}
BENCHMARK(BM_RecalculateBudgetOnWorker)->Unit(benchmark::kMillisecond);

// A stop asked half-way through a run (timed: the stop alone).
void BM_StopInTheMiddle(benchmark::State& State)
{
    BudgetCalcCase& C = Case();
    QElapsedTimer Whole;
    Whole.start();
    kr::RecalculateBudget(*C.Bill);
    const qint64 HalfNs = Whole.nsecsElapsed() / 2;
    TCBCalcSlot Slot;
    qint64 Longest = 0;
    for (auto _ : State) {
        State.PauseTiming();
        Slot.Start(*C.Bill);
        QElapsedTimer Wait;
        Wait.start();
        while (Wait.nsecsElapsed() < HalfNs)
            QThread::yieldCurrentThread();
        State.ResumeTiming();
        QElapsedTimer Stop;
        Stop.start();
        const bool Stopped = Slot.Stop(2000, 50);
        Longest = std::max(Longest, Stop.nsecsElapsed());
        benchmark::DoNotOptimize(Stopped);
    }
    State.counters["LongestStopMs"] = double(Longest) / 1e6;
}
BENCHMARK(BM_StopInTheMiddle)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
