// Export lines and parts over a generated bill of 100,000 work items: every
// attendance and disbursement of each bill part made into a line of its
// export part (the price check first), then every part calculated and
// sorted by date. The merging search of the schedules is left out: this
// measures what the lines and parts cost themselves.

#include "bench/support/benchcase.h"
#include "bench/support/bigbill.h"
#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/work/attendance.h"
#include "core/work/disbursement.h"
#include "core/work/disbursementlist.h"
#include "core/work/partywork.h"
#include "export/model/tests/exportmodelfixture.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// Times the making, calculating and sorting of export lines without any window. The generated bill
// is made once and shared, while Build makes a separate export tree from it for each pass, and
// CalculateAndSort then works on that tree in place. Two benchmarks time these halves apart by
// pausing the timer around the rest, and the third times them together.
constexpr int ItemCount = 100000;

struct GeneratedBill
{
    GeneratedBill()
    {
        RegisterBillClasses();
        kr::bench::FillBigBill(Bill, ItemCount);
    }
    TBill Bill;
};

GeneratedBill& Generated() { return kr::bench::BenchCase<GeneratedBill>(); }

struct ExportTree
{
    // Schedules holds the address of Doc, so Doc is declared first and is destroyed last. Build
    // keeps the tree on the heap, where that address stays valid when ownership passes to the
    // caller.
    TExportingDocument Doc;
    TTestSchedules Schedules{&Doc};
    int64_t Lines = 0;
};

void AddAttendances(TTestPart& EP, TAttendanceList& List, TkrDataType DT, int64_t& Lines)
{
    for (int i = 0; i < List.Count(); ++i) {
        TAttendance* A = List.Attendance(i);
        // An attendance that fails the price check gets no line and is not counted, so the
        // reported number of lines can be lower than the number of work items.
        if (!kr::exportmodel::AttendanceCanBePriced(A, false))
            continue;
        // The list takes ownership of the line; the returned pointer is used only to fill it in.
        auto* Line = EP.Items()->Append(std::make_unique<TTestLine>(&EP, 0, EP.Items(), DT));
        Line->AddAttendanceValues(DT, A, true, false);
        ++Lines;
    }
}

std::unique_ptr<ExportTree> Build(TBill& Bill)
{
    auto Tree = std::make_unique<ExportTree>();
    TkrDataList* Parts = Bill.Parts();
    for (int p = 0; p < Parts->Count(); ++p) {
        auto* Part = static_cast<TPart*>(Parts->ItemAt(p));
        TTestPart* EP = Tree->Schedules.AddPart(Part);
        EP->SetVatRate(Currency::FromPounds(20));
        for (int s = 0; s < Part->ProceduralSteps()->Count(); ++s)
            AddAttendances(*EP, *static_cast<TProceduralStep*>(Part->ProceduralSteps()->ItemAt(s))->Attendances(),
                           dtProcStepAtts, Tree->Lines);
        for (int w = 0; w < Part->PartyWork()->Count(); ++w)
            AddAttendances(*EP, *static_cast<TPartyWork*>(Part->PartyWork()->ItemAt(w))->Attendances(),
                           dtPartyWorkAtts, Tree->Lines);
        TDisbursementList& Disbs = *Part->MiscDisbs();
        for (int i = 0; i < Disbs.Count(); ++i) {
            // Disbursements go to the part's separate list and have no price check, so each one
            // adds a line.
            auto* Line = EP->DisbsList()->Append(std::make_unique<TTestLine>(EP, 0, EP->DisbsList(), dtMiscDisbs));
            Line->AddDisbursementValues(dtMiscDisbs, Disbs.Disbursement(i), true);
            ++Tree->Lines;
        }
    }
    return Tree;
}

void CalculateAndSort(ExportTree& Tree)
{
    TGridList* Parts = Tree.Schedules.OwnerParts();
    for (int p = 0; p < Parts->Count(); ++p) {
        auto* EP = static_cast<TExportingPart*>(Parts->GetItem(p));
        EP->Calculate();
        EP->Sort();
    }
}

void BM_BuildLines(benchmark::State& State)
{
    // The bill is fetched before the loop, which keeps its generation out of the measured time.
    TBill& Bill = Generated().Bill;
    int64_t Lines = 0;
    for (auto _ : State) {
        auto Tree = Build(Bill);
        Lines = Tree->Lines;
        State.PauseTiming();
        // Freeing the tree is left out of the time here, whereas BM_WholeRun includes it.
        Tree.reset();
        State.ResumeTiming();
    }
    State.counters["lines"] = static_cast<double>(Lines);
}
BENCHMARK(BM_BuildLines)->Unit(benchmark::kMillisecond);

void BM_CalculateAndSortByDate(benchmark::State& State)
{
    TBill& Bill = Generated().Bill;
    // Wizard is passed to nothing below, so the sort can see its setting only through what its
    // construction puts in place. Keep it in scope for the whole loop.
    TTestWizardOptions Wizard;
    Wizard.SortByDateOn = true;
    for (auto _ : State) {
        State.PauseTiming();
        // Each pass needs a new tree, since sorting one that is already in date order would be
        // different work.
        auto Tree = Build(Bill);
        State.ResumeTiming();
        CalculateAndSort(*Tree);
        State.PauseTiming();
        Tree.reset();
        State.ResumeTiming();
    }
}
BENCHMARK(BM_CalculateAndSortByDate)->Unit(benchmark::kMillisecond);

void BM_WholeRun(benchmark::State& State)
{
    TBill& Bill = Generated().Bill;
    TTestWizardOptions Wizard;
    Wizard.SortByDateOn = true;
    for (auto _ : State) {
        // The tree is destroyed at the end of the body with the timer running, so this time can
        // exceed the sum of the other two benchmarks.
        auto Tree = Build(Bill);
        CalculateAndSort(*Tree);
        benchmark::DoNotOptimize(Tree->Schedules.OwnerParts()->Count());
    }
}
BENCHMARK(BM_WholeRun)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return kr::bench::RunBenchmarks(argc, argv); }
