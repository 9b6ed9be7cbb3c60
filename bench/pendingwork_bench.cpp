// Moving pending work in a generated 100,000-item bill: Move All of pending
// attendances into the documents (combining off), Move to Pending of every
// list of every part, the budgeting edition's documents made pending work,
// and the "^" proposal of a part over selected items. Each at sizes
// ten times apart, so that the complexity fit shows any quadratic step.
#include "app/dataclasses.h"
#include "bench/support/bigbill.h"
#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/bill/partwalk.h"
#include "core/casefile/file.h"
#include "core/model/party.h"
#include "core/work/attlist.h"
#include "windows/editors/editorsdataclasses.h"
#include "windows/editors/pending/pendingmove.h"
#include "windows/editors/pendingwork.h"

#include <QtCore/QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

void PendingBenchSetUp()
{
    static int Argc = 1;
    static char Name[] = "bench";
    static char* Argv[] = {Name, nullptr};
    static QCoreApplication App(Argc, Argv);
    static const bool Registered = [] {
        RegisterDataClasses();
        RegisterEditorsDataClasses();
        return true;
    }();
    (void)Registered;
}

TPart* FirstPart(TBill& Bill) { return static_cast<TPart*>(Bill.Parts()->GetItem(0)); }

void AddPending(TBill& Bill, int64_t N)
{
    const auto PartID = int32_t(FirstPart(Bill)->krID());
    for (int64_t i = 0; i < N; ++i) {
        auto* A = static_cast<TPendingAttendance*>(Bill.PendingAtts()->Add(nullptr, -1));
        A->SetTime(6);
        A->SetProposedPartID(PartID);
        A->SetProposedLocation(dtDocuments);
    }
}

void BM_MoveAllPendingAttendances(benchmark::State& State)
{
    PendingBenchSetUp();
    for (auto _ : State) {
        State.PauseTiming();
        std::unique_ptr<TFile> File = kr::bench::MakeBigCaseFile(100000);
        TBill& Bill = *static_cast<TBill*>(File->Bills()->GetItem(0));
        AddPending(Bill, State.range(0));
        QList<TPendingAttendance*> Items;
        for (int i = 0; i < Bill.PendingAtts()->Count(); ++i)
            Items << static_cast<TPendingAttendance*>(Bill.PendingAtts()->GetItem(i));
        State.ResumeTiming();
        kr::TPendingMoveRun Run;
        kr::MovePendingAttendances(Bill, Items, Run);
        benchmark::DoNotOptimize(Run.Moved);
        State.PauseTiming();
        File.reset();
        State.ResumeTiming();
    }
    State.SetComplexityN(State.range(0));
}
BENCHMARK(BM_MoveAllPendingAttendances)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(2)->Complexity();

void BM_MoveEveryListToPending(benchmark::State& State)
{
    PendingBenchSetUp();
    for (auto _ : State) {
        State.PauseTiming();
        std::unique_ptr<TFile> File = kr::bench::MakeBigCaseFile(State.range(0));
        TBill& Bill = *static_cast<TBill*>(File->Bills()->GetItem(0));
        kr::TMoveToPendingChoice Choice;
        for (TPart* Part : kr::PartsOf(*Bill.Parts()))
            Choice.Parts << Part;
        for (int i = 0; i < Bill.Parties()->Count(); ++i)
            Choice.Parties << static_cast<TParty*>(Bill.Parties()->GetItem(i));
        std::fill(std::begin(Choice.NonPartyWork), std::end(Choice.NonPartyWork), true);
        std::fill(std::begin(Choice.PartyWork), std::end(Choice.PartyWork), true);
        State.ResumeTiming();
        const kr::TMoveToPendingCounts Counts = kr::MoveToPending(Bill, Choice);
        benchmark::DoNotOptimize(Counts.Attendances);
        State.PauseTiming();
        File.reset();
        State.ResumeTiming();
    }
    State.SetComplexityN(State.range(0));
}
BENCHMARK(BM_MoveEveryListToPending)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(2)->Complexity();

void BM_MoveBudgetWork(benchmark::State& State)
{
    PendingBenchSetUp();
    for (auto _ : State) {
        State.PauseTiming();
        std::unique_ptr<TFile> File = kr::bench::MakeBigCaseFile(1000);
        TBill& Bill = *static_cast<TBill*>(File->Bills()->GetItem(0));
        TkrList* Docs = FirstPart(Bill)->Documents();
        for (int64_t i = 0; i < State.range(0); ++i)
            static_cast<TAttendance*>(Docs->Add(nullptr, -1))->SetTime(6);
        State.ResumeTiming();
        kr::MoveBudgetWorkToPending(Bill);
        benchmark::DoNotOptimize(Bill.PendingAtts()->Count());
        State.PauseTiming();
        File.reset();
        State.ResumeTiming();
    }
    State.SetComplexityN(State.range(0));
}
BENCHMARK(BM_MoveBudgetWork)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(2)->Complexity();

// The per-item step of "^" on the part box: compare the part text, set
// the part.
void BM_ProposePartForSelected(benchmark::State& State)
{
    PendingBenchSetUp();
    std::unique_ptr<TFile> File = kr::bench::MakeBigCaseFile(100000);
    TBill& Bill = *static_cast<TBill*>(File->Bills()->GetItem(0));
    AddPending(Bill, State.range(0));
    const QString Text = static_cast<TPart*>(Bill.Parts()->GetItem(1))->DescriptionWithPartNo();
    const auto ID = int32_t(Bill.Parts()->GetItem(1) ? static_cast<TPart*>(Bill.Parts()->GetItem(1))->krID() : 0);
    bool Flip = false;
    for (auto _ : State) {
        Flip = !Flip;
        for (int i = 0; i < Bill.PendingAtts()->Count(); ++i) {
            auto* A = static_cast<TPendingAttendance*>(Bill.PendingAtts()->GetItem(i));
            if (A->DataString(cgcProposedPart, false, true) != Text || Flip)
                A->SetProposedPartID(Flip ? ID : 0);
        }
    }
    State.SetComplexityN(State.range(0));
}
BENCHMARK(BM_ProposePartForSelected)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace
