// The export schedules fed the generated bill of 100,000 work items list by
// list (as the bill's parts push their work), then sorted and calculated:
// the whole run, and building, sorting and calculating apart, with the
// peak resident memory of the process as a counter.

#include "bench/support/benchcase.h"
#include "bench/support/benchschedules.h"
#include "bench/support/bigbill.h"
#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/bill/partoptions.h"
#include "core/work/attendance.h"
#include "core/work/attlist.h"
#include "core/work/disbursementlist.h"
#include "core/work/partywork.h"
#include "export/model/exportingdocument.h"
#include "export/model/exportingpart.h"
#include "export/model/exportingschedules.h"
#include "export/model/exportingschitem.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <memory>

namespace {

using kr::bench::BenchSchedules;

// Feeds one generated bill into export schedules and times building, sorting and calculating,
// first together and then apart. Bill() hands out the bill by reference and Build feeds it to a
// set of schedules. Each benchmark calls Bill() before its loop, to keep generating it out of the
// measured time. The stages run in a fixed order, build, sort, calculate, and a benchmark of a
// later stage does the earlier ones untimed.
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

TBill& Bill() { return kr::bench::BenchCase<GeneratedBill>().Bill; }

void Build(TExportingSchedules& S) { kr::bench::FeedSchedules(S, Bill()); }

int64_t PeakResidentKiB()
{
    rusage Usage{};
    getrusage(RUSAGE_SELF, &Usage);
    // Linux gives this in KiB. It is the high-water mark of the whole process, so it never falls
    // and includes the bill and whatever ran earlier.
    return Usage.ru_maxrss;
}

void BM_SchedulesWhole(benchmark::State& State)
{
    Bill();
    for (auto _ : State) {
        TExportingDocument Document;
        BenchSchedules S(&Document);
        Build(S);
        S.Sort();
        S.Calculate(true, dtBills);
        benchmark::DoNotOptimize(S.GrandTotal());
        // Adds up both lists of each part: 40 items with 5 disbursements, then 10 with none, make
        // 55.
        int Lines = 0;
        for (int i = 0; i < S.PartCount(); ++i)
            Lines += S.Part(i)->Items()->Count() + S.Part(i)->DisbsList()->Count();
        State.counters["lines"] = Lines;
    }
    State.counters["peak_rss_MiB"] = static_cast<double>(PeakResidentKiB()) / 1024.0;
}
BENCHMARK(BM_SchedulesWhole)->Unit(benchmark::kMillisecond);

void BM_SchedulesBuild(benchmark::State& State)
{
    Bill();
    for (auto _ : State) {
        TExportingDocument Document;
        BenchSchedules S(&Document);
        Build(S);
        // Emptying the schedules is kept out of the build time.
        State.PauseTiming();
        S.Clear();
        State.ResumeTiming();
    }
}
BENCHMARK(BM_SchedulesBuild)->Unit(benchmark::kMillisecond);

void BM_SchedulesSort(benchmark::State& State)
{
    Bill();
    for (auto _ : State) {
        State.PauseTiming();
        TExportingDocument Document;
        BenchSchedules S(&Document);
        // Rebuilt for each pass, because a second sort of the same schedules would start from
        // sorted lists.
        Build(S);
        State.ResumeTiming();
        S.Sort();
        State.PauseTiming();
        S.Clear();
        // The timer has to be running when a pass ends, since the next one begins by pausing it.
        State.ResumeTiming();
    }
}
BENCHMARK(BM_SchedulesSort)->Unit(benchmark::kMillisecond);

void BM_SchedulesCalculate(benchmark::State& State)
{
    Bill();
    TExportingDocument Document;
    BenchSchedules S(&Document);
    Build(S);
    S.Sort();
    for (auto _ : State) {
        // Repeats on the same sorted schedules, so passes after the first recalculate figures
        // already there.
        S.Calculate(false, dtBills);
        benchmark::DoNotOptimize(S.GrandTotal());
    }
}
BENCHMARK(BM_SchedulesCalculate)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return kr::bench::RunBenchmarks(argc, argv); }
