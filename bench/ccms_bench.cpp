// The generated 100,000-item case file fed to a CCMS claim as an export
// feeds it (clear, the bill's feed with its calculation, the CCMS checks'
// flags, sort), with the share of each stage. The bill's parts are given
// four natures, so that the claim has parts of several fee schemes.
#include "bench/support/benchcase.h"
#include "bench/support/legalaidcase.h"
#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/model/casedetails.h"
#include "core/model/category.h"
#include "legalaid/ccmsschedules.h"
#include "legalaid/claim1.h"
#include "legalaid/legalaidclasses.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int64_t Items = 100000;

using kr::bench::PeakRssKiB;
using kr::bench::Seconds;

struct TCCMSCase : kr::bench::TLegalAidBigCase
{
    TCCMSCase()
        : TLegalAidBigCase(Items)
    {
        TBill* Bill = Cur.Bill();
        const uint8_t Natures[] = {cnpNonFamily, cnpPrivatelaw, cnpCare2010, cnpChildren2010};
        for (int p = 0; p < Bill->Parts()->Count(); ++p)
            static_cast<TPart*>(Bill->Parts()->ItemAt(p))->SetNatureOfProceedings(Natures[p % 4]);
        Claim().SetFormType(cftCCMS);
    }
};

TCCMSCase& Case() { return kr::bench::BenchCase<TCCMSCase>(); }

int ClaimLines(TCCMSSchedules& S)
{
    int Lines = 0;
    for (int i = 0; i < S.PartCount(); ++i) {
        TCCMSPart* P = S.CCMSPart(i);
        for (TExportingList* L : {P->Items(), P->DisbsList(), P->TCList(), P->LOList(), P->LIList(), P->ExpertsList(),
                                  P->FASHearings(), P->FASNonhearings(), P->FixedFees()})
            Lines += L->Count();
    }
    return Lines;
}

void BM_CCMSFeedCalcSort(benchmark::State& State)
{
    TCCMSCase& C = Case();
    TBill* Bill = C.Cur.Bill();
    TClaim1& Claim = C.Claim();
    auto* S = dynamic_cast<TCCMSSchedules*>(Claim.Schedules());
    double Clear = 0, Feed = 0, Sort = 0;
    int Lines = 0;
    for (auto _ : State) {
        auto Start = kr::bench::TClock::now();
        Claim.Reset();
        Claim.Clear();
        Clear += Seconds(Start);
        Start = kr::bench::TClock::now();
        bool NotClaimed = false;
        Bill->AddWorkToCLAIM1(NotClaimed, dtFiles);
        benchmark::DoNotOptimize(S->DisbsOnly());
        Feed += Seconds(Start);
        Start = kr::bench::TClock::now();
        S->Sort();
        S->SetRoutineParts();
        Sort += Seconds(Start);
        benchmark::DoNotOptimize(S->GrandTotal());
        Lines = ClaimLines(*S);
    }
    const double Total = Clear + Feed + Sort;
    State.counters["lines"] = Lines;
    State.counters["parts"] = S->PartCount();
    State.counters["share_clear"] = Total > 0 ? Clear / Total : 0;
    State.counters["share_feed_calc"] = Total > 0 ? Feed / Total : 0;
    State.counters["share_sort"] = Total > 0 ? Sort / Total : 0;
    State.counters["peak_rss_MiB"] = PeakRssKiB() / 1024.0;
}
BENCHMARK(BM_CCMSFeedCalcSort)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char** argv) { return kr::bench::RunBenchmarks(argc, argv); }
