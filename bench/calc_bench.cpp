// The totals of a generated case file of 100,000 work items: a full and a
// partial recalculation as the totals thread runs them, over the items'
// figures its earlier walks kept, beside a plain loop over the same amounts
// in a flat array (the "ratio" counter); a full recalculation that finds no
// figures kept and walks the items themselves; the short path an edit takes (one section
// worked out again over the last result) alone, through the thread, and
// from the setter to fresh totals through the hub; a part's VAT switch to
// fresh totals; and how long a stop takes while a full recalculation runs.

#include "bench/support/benchcase.h"
#include "bench/support/bigbill.h"
#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/calc/calclayout.h"
#include "core/calc/calcsection.h"
#include "core/calc/totals/calctotals.h"
#include "core/calc/totals/totalshub.h"
#include "core/framework/ui.h"
#include "core/work/attendance.h"
#include "core/work/disbursement.h"
#include "core/work/disbursementlist.h"
#include "core/work/partywork.h"
#include "core/work/vat.h"

#include <QtCore/QCoreApplication>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

namespace {

constexpr int ItemCount = 100000;

// The shared generator's bill of 100,000 items (steps, party work and
// miscellaneous disbursements over four parts), and the amounts of its
// items in one flat array for the plain loop.
struct GeneratedFile
{
    GeneratedFile()
    {
        RegisterBillClasses();
        kr::bench::FillBigBill(Bill, ItemCount);
        TkrDataList* Parts = Bill.Parts();
        for (int p = 0; p < Parts->Count(); ++p) {
            auto* Part = static_cast<TPart*>(Parts->ItemAt(p));
            for (int s = 0; s < Part->ProceduralSteps()->Count(); ++s)
                Gather(*static_cast<TProceduralStep*>(Part->ProceduralSteps()->ItemAt(s))->Attendances());
            for (int w = 0; w < Part->PartyWork()->Count(); ++w)
                Gather(*static_cast<TPartyWork*>(Part->PartyWork()->ItemAt(w))->Attendances());
            TDisbursementList& Disbs = *Part->MiscDisbs();
            for (int i = 0; i < Disbs.Count(); ++i)
                Amounts.push_back(Disbs.Disbursement(i)->Amount());
        }
    }

    void Gather(TAttendanceList& List)
    {
        for (int i = 0; i < List.Count(); ++i) {
            Items.push_back(List.Attendance(i));
            Amounts.push_back(List.Attendance(i)->Amount());
        }
    }

    TBill Bill;
    std::vector<TAttendance*> Items;
    std::vector<Currency> Amounts;
    // The figures the totals thread keeps between its walks.
    TCalcLayout Layout;
};

GeneratedFile& File() { return kr::bench::BenchCase<GeneratedFile>(); }

// The same amounts summed from a flat array, in milliseconds.
double FlatLoopMs()
{
    const std::vector<Currency>& Amounts = File().Amounts;
    const auto Start = std::chrono::steady_clock::now();
    Currency Sum;
    for (int Round = 0; Round < 20; ++Round)
        for (Currency A : Amounts)
            Sum += A;
    benchmark::DoNotOptimize(Sum);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - Start).count() / 20;
}

// Kept: as the thread walks, over the figures of its earlier walks (the
// first iteration keeps them); else every walk finds none and walks the
// items, keeping their figures as the thread's first walk does.
void Recalculation(benchmark::State& State, bool Full, bool Kept = true)
{
    GeneratedFile& F = File();
    double TotalMs = 0;
    for (auto _ : State) {
        const auto Start = std::chrono::steady_clock::now();
        if (!Kept)
            F.Layout.Clear();
        TCalcRun Run;
        Run.SetLayout(&F.Layout);
        TCalcGroup Group;
        Group.Calculate({&F.Bill}, Full, -1, Run);
        benchmark::DoNotOptimize(Group.Totals().Total());
        TotalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - Start).count();
    }
    const double Flat = FlatLoopMs();
    State.counters["flat_ms"] = Flat;
    State.counters["ratio"] = TotalMs / double(State.iterations()) / Flat;
}

// The short path alone: one step's section worked out again over the last
// partial result, without the thread and the event loop around it.
void BM_RecalculateOneSection(benchmark::State& State)
{
    GeneratedFile& F = File();
    TCalcRun FirstRun;
    TCalcGroup Previous;
    Previous.Calculate({&F.Bill}, false, -1, FirstRun);
    const TCalcChanges Changed{TCalcGroup::SectionOf(F.Items[12345])};
    for (auto _ : State) {
        TCalcRun Run;
        TCalcGroup Group;
        Group.Recalculate(Previous, Changed, Run);
        benchmark::DoNotOptimize(Group.Totals().Total());
    }
}

void BM_FullRecalculation(benchmark::State& State) { Recalculation(State, true); }
void BM_PartialRecalculation(benchmark::State& State) { Recalculation(State, false); }
void BM_FullRecalculationFirstWalk(benchmark::State& State) { Recalculation(State, true, false); }

// The hub's totals side installed as the program's hub.
class BenchHub : public TUIService
{
public:
    BenchHub() { FPrevious = InstallUIService(this); }
    ~BenchHub() override
    {
        Totals.Close();
        InstallUIService(FPrevious);
    }
    void ChangeData() override
    {
        TUIService::ChangeData();
        Totals.ChangeData();
    }
    void StopCalcThread(bool DontRestart) override { Totals.StopCalcThread(DontRestart); }
    void StopCalcThreadFor(TkrObj* Changed) override { Totals.StopCalcThreadFor(Changed); }
    void UpdateTotals(bool Full) override { Totals.UpdateTotals(Full); }

    TTotalsHub Totals;

private:
    TUIService* FPrevious = nullptr;
};

void BM_EditToFreshTotals(benchmark::State& State)
{
    GeneratedFile& F = File();
    BenchHub Hub;
    int Results = 0;
    Hub.Totals.Open(
        -1, [&F] { return std::vector<const TBill*>{&F.Bill}; }, [&Results](const TCalcGroup&) { ++Results; });
    // Asleep until the result is posted, as the program's event loop waits
    // (a busy poll would contend with the worker for the event queue).
    auto WaitForResult = [&Results] {
        const int Before = Results;
        while (Results == Before)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    };
    WaitForResult();
    auto* Item = F.Items[12345];
    const int Incremental = Hub.Totals.Thread().StartedIncremental();
    for (auto _ : State) {
        // Always a different value, or the setter would change nothing and
        // no calculation would start.
        Item->SetTime(Item->Time() % 500 + 1);
        WaitForResult();
    }
    // The share of the edits that worked out only the item's own section.
    State.counters["incremental"] =
        double(Hub.Totals.Thread().StartedIncremental() - Incremental) / double(State.iterations());
}

// An edit and its calculation on the thread, waited for directly: the
// edit path without the event loop's hand-over.
void BM_EditThroughThread(benchmark::State& State)
{
    GeneratedFile& F = File();
    BenchHub Hub;
    TCalcThread& Thread = Hub.Totals.Thread();
    Thread.SetSource([&F] { return std::vector<const TBill*>{&F.Bill}; });
    Thread.Start(false, -1);
    Thread.WaitAndDeliver();
    auto* Item = F.Items[12345];
    const int Incremental = Thread.StartedIncremental();
    for (auto _ : State) {
        Item->SetTime(Item->Time() % 500 + 1);
        Thread.Start(false, -1);
        Thread.WaitAndDeliver();
    }
    State.counters["incremental"] = double(Thread.StartedIncremental() - Incremental) / double(State.iterations());
}

// The setter alone, with no totals window open.
void BM_SetTimeAlone(benchmark::State& State)
{
    auto* Item = File().Items[12345];
    for (auto _ : State)
        Item->SetTime(Item->Time() % 500 + 1);
}

// A part's VAT switched: every section of the bill may change.
void BM_VATSwitchToFreshTotals(benchmark::State& State)
{
    GeneratedFile& F = File();
    BenchHub Hub;
    int Results = 0;
    Hub.Totals.Open(
        -1, [&F] { return std::vector<const TBill*>{&F.Bill}; }, [&Results](const TCalcGroup&) { ++Results; });
    // Asleep until the result is posted, as the program's event loop waits
    // (a busy poll would contend with the worker for the event queue).
    auto WaitForResult = [&Results] {
        const int Before = Results;
        while (Results == Before)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    };
    WaitForResult();
    TVAT* VAT = static_cast<TPart*>(F.Bill.Parts()->ItemAt(1))->VAT();
    for (auto _ : State) {
        VAT->SetEnabled(!VAT->Enabled());
        WaitForResult();
    }
}

void BM_StopDuringFullRecalculation(benchmark::State& State)
{
    GeneratedFile& F = File();
    BenchHub Hub;
    TCalcThread& Thread = Hub.Totals.Thread();
    Thread.SetSource([&F] { return std::vector<const TBill*>{&F.Bill}; });
    for (auto _ : State) {
        State.PauseTiming();
        Thread.Start(true, -1);
        // Well inside the walk.
        std::this_thread::sleep_for(std::chrono::milliseconds(3));
        State.ResumeTiming();
        UI->StopCalcThread(true);
    }
}

} // namespace

BENCHMARK(BM_FullRecalculation)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PartialRecalculation)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullRecalculationFirstWalk)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RecalculateOneSection)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SetTimeAlone)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_EditThroughThread)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditToFreshTotals)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VATSwitchToFreshTotals)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StopDuringFullRecalculation)->Unit(benchmark::kMicrosecond);

// The hub posts its results through the event loop, so the benchmarks run
// inside a QCoreApplication.
int main(int argc, char** argv)
{
    QCoreApplication Application(argc, argv);
    return kr::bench::RunBenchmarks(argc, argv);
}
