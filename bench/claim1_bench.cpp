// The generated 100,000-item case file fed to its CLAIM 1 claim as an
// export does (clear, commit of the claim parts, the bill's feed with its
// calculation, sort, routine part numbers), with the share of each stage;
// and the claim's assessed disbursements rebuilt from the bill.
#include "bench/support/benchcase.h"
#include "bench/support/legalaidcase.h"
#include "core/bill/bill.h"
#include "core/model/casedetails.h"
#include "core/model/category.h"
#include "core/work/disbursement.h"
#include "core/work/disbursementlist.h"
#include "core/bill/part.h"
#include "legalaid/claim1.h"
#include "legalaid/claim1schedules.h"
#include "legalaid/legalaidclasses.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int64_t Items = 100000;

using kr::bench::PeakRssKiB;
using kr::bench::Seconds;

struct TClaimCase : kr::bench::TLegalAidBigCase
{
    TClaimCase() : TLegalAidBigCase(Items) {}
};

TClaimCase& Case() { return kr::bench::BenchCase<TClaimCase>(); }

int ClaimLines(TClaim1Schedules& S)
{
    int Lines = 0;
    for (int i = 0; i < S.PartCount(); ++i) {
        TCLAIM1Part* P = S.ClaimPart(i);
        for (TExportingList* L : {P->Items(), P->DisbsList(), P->DisbNoVatList(), P->TCList(), P->LOList(),
                                  P->LIList(), P->ExpertsList(), P->FASList()})
            Lines += L->Count();
    }
    return Lines;
}

void BM_Claim1FeedCalcSort(benchmark::State& State)
{
    TClaimCase& C = Case();
    TBill* Bill = C.Cur.Bill();
    TClaim1& Claim = C.Claim();
    double Clear = 0, Feed = 0, Sort = 0;
    int Lines = 0;
    for (auto _ : State) {
        auto Start = kr::bench::TClock::now();
        Claim.Reset();
        Claim.Clear();
        Bill->CommitExportParts(bekCLAIM1, false);
        Clear += Seconds(Start);
        Start = kr::bench::TClock::now();
        bool NotClaimed = false;
        Bill->AddWorkToCLAIM1(NotClaimed, dtFiles);
        Feed += Seconds(Start);
        Start = kr::bench::TClock::now();
        Claim.Schedules()->Sort();
        Claim.Schedules()->SetRoutineParts();
        Sort += Seconds(Start);
        benchmark::DoNotOptimize(Claim.Schedules()->GrandTotal());
        Lines = ClaimLines(*Claim.Schedules());
    }
    const double Total = Clear + Feed + Sort;
    State.counters["lines"] = Lines;
    State.counters["share_clear_commit"] = Total > 0 ? Clear / Total : 0;
    State.counters["share_feed_calc"] = Total > 0 ? Feed / Total : 0;
    State.counters["share_sort"] = Total > 0 ? Sort / Total : 0;
    State.counters["peak_rss_MiB"] = PeakRssKiB() / 1024.0;
}
BENCHMARK(BM_Claim1FeedCalcSort)->Unit(benchmark::kMillisecond)->Iterations(5);

// The assessed disbursements rebuilt from the bill's disbursements, every
// one of which has an assessed figure, without messages.
void BM_Claim1UpdateAssDisbs(benchmark::State& State)
{
    TClaimCase& C = Case();
    TBill* Bill = C.Cur.Bill();
    int Disbs = 0;
    for (int p = 0; p < Bill->Parts()->Count(); ++p) {
        TDisbursementList* L = static_cast<TPart*>(Bill->Parts()->ItemAt(p))->MiscDisbs();
        for (int i = 0; i < L->Count(); ++i, ++Disbs)
            static_cast<TDisbursement*>(L->ItemAt(i))->SetAssessedAmount(Currency::FromPounds(10));
    }
    C.Claim().SetAssDisbsAuto(true);
    for (auto _ : State)
        C.Claim().UpdateAssDisbs(false, true);
    State.counters["assessed_lines"] = C.Claim().AssItems()->Count();
    State.counters["assessed_disbursements"] = Disbs;
}
BENCHMARK(BM_Claim1UpdateAssDisbs)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv) { return kr::bench::RunBenchmarks(argc, argv); }
