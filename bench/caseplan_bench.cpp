// The generated 100,000-item legal-aid case fed to its case plan as the
// case plan's writer feeds it (cleared, parts committed, the bill's work
// fed and calculated, sorted), once as a staged plan and once as an events
// plan, each beside the bill's own feed of the same case: the plan's feed
// should take at most twice the bill's.
#include "bench/support/benchcase.h"
#include "bench/support/legalaidcase.h"
#include "core/bill/bill.h"
#include "export/billmodel/exportingbill.h"
#include "export/billmodel/exportingbillschedules.h"
#include "legalaid/caseplan.h"
#include "legalaid/caseplanschedules.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int64_t Items = 100000;

using kr::bench::PeakRssKiB;
using kr::bench::Seconds;

struct TCasePlanCase : kr::bench::TLegalAidBigCase
{
    TCasePlanCase() : TLegalAidBigCase(Items) {}
};

TCasePlanCase& Case() { return kr::bench::BenchCase<TCasePlanCase>(); }

int PlanLines(TCasePlanSchedules& S)
{
    int Lines = 0;
    for (TExportingList* List : {S.Parts(), S.PreCPSections(), S.PostCPSections(), S.FutureStages()})
        for (int i = 0; i < List->Count(); ++i) {
            auto* P = static_cast<TExportingPart*>(List->GetItem(i));
            Lines += P->Items()->Count() + P->DisbsList()->Count();
        }
    return Lines;
}

void RunPlanBeside(benchmark::State& State, bool Events)
{
    TCasePlanCase& C = Case();
    TBill* Bill = C.Cur.Bill();
    TCasePlan& Plan = C.CasePlan();
    auto* Doc = dynamic_cast<TExportingBill*>(Bill->CaseDetails()->ExportingBill());
    double PlanSeconds = 0, BillSeconds = 0;
    int Lines = 0;
    for (auto _ : State) {
        auto Start = kr::bench::TClock::now();
        Doc->Reset();
        Doc->Clear();
        Bill->CommitExportParts(bekBill, false);
        bool NotClaimed = false;
        Bill->AddWorkToBill(NotClaimed, dtFiles);
        BillSeconds += Seconds(Start);
        Start = kr::bench::TClock::now();
        Plan.Reset();
        Plan.Clear();
        Plan.SetIsEventsTemplate(Events);
        Bill->CommitExportParts(bekCasePlan, false);
        Bill->AddWorkToCasePlan(NotClaimed, dtFiles);
        Plan.Schedules()->Sort();
        PlanSeconds += Seconds(Start);
        benchmark::DoNotOptimize(Plan.Schedules()->TotalEventsAmount());
        Lines = PlanLines(*Plan.Schedules());
    }
    State.counters["lines"] = Lines;
    State.counters["plan_s"] = PlanSeconds / double(State.iterations());
    State.counters["bill_s"] = BillSeconds / double(State.iterations());
    State.counters["plan_to_bill"] = BillSeconds > 0 ? PlanSeconds / BillSeconds : 0;
    State.counters["peak_rss_MiB"] = PeakRssKiB() / 1024.0;
}

void BM_CasePlanStagedBesideBill(benchmark::State& State) { RunPlanBeside(State, false); }
void BM_CasePlanEventsBesideBill(benchmark::State& State) { RunPlanBeside(State, true); }
BENCHMARK(BM_CasePlanStagedBesideBill)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_CasePlanEventsBesideBill)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) { return kr::bench::RunBenchmarks(argc, argv); }
