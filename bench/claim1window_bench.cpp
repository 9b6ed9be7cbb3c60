// The claim window's "Assessed Costs" page over the generated 100,000-item
// bill, offscreen with the program's hub: chosen in the window's list of
// sections (the window refreshes and enables it) with the disbursements and
// the counsel's fees
// calculated automatically, every miscellaneous disbursement assessed and a
// few legal-aid counsel on the bill.

#include "bench/support/benchcase.h"
#include "bench/support/programcase.h"
#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/model/casedetails.h"
#include "core/work/counsel.h"
#include "core/work/disbursement.h"
#include "core/work/disbursementlist.h"
#include "legalaid/claim1.h"
#include "grid/wrappers/krmemo.h"
#include "legalaid/windows/claim1counselpages.h"
#include "legalaid/windows/claim1form.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QListWidget>

#include <benchmark/benchmark.h>

namespace {

constexpr int CounselCount = 12;

// Member order matters here: Bill is read from Program, so Program must be declared first, and
// Disbs is set to 0 before the constructor's body counts it up. Destruction runs backwards, so the
// window goes before the program behind it.
struct Fixture
{
    Fixture()
    {
        for (int p = 0; p < Bill->Parts()->Count(); ++p) {
            TDisbursementList* L = static_cast<TPart*>(Bill->Parts()->GetItem(p))->MiscDisbs();
            // Disbs runs on across the parts: parts with 3 and 4 lines leave it at 7, the figure
            // reported as assessed_disbursements.
            for (int i = 0; i < L->Count(); ++i, ++Disbs)
                static_cast<TDisbursement*>(L->GetItem(i))->SetAssessedAmount(Currency::FromPounds(10));
        }
        for (int c = 0; c < CounselCount; ++c) {
            auto* Counsel = static_cast<TCounsel*>(Bill->Counsel()->Add(nullptr, -1));
            Counsel->SetDescription(QStringLiteral("Counsel %1").arg(c + 1));
            Counsel->SetCLS(true);
        }
        // The claim comes from the form class, not from this Window. Its type and both automatic
        // flags are set before the window is shown.
        TClaim1* Claim = TClaim1Form::CurrentClaim();
        Claim->SetClaimType(cctCourt);
        Claim->SetAssDisbsAuto(true);
        Claim->SetAssCounselAuto(true);
        Window.SetWindowType(wtClaim1);
        Window.show();
        // Handles the events queued by show() now, so that their cost does not land in the first
        // timed pass.
        QApplication::processEvents();
    }
    void Show(const char* Section)
    {
        QListWidget* Box = Window.SectionBox();
        // value(0) gives a null pointer when no row has exactly this text, where indexing an empty
        // list would read out of bounds.
        Box->setCurrentItem(Box->findItems(QLatin1String(Section), Qt::MatchExactly).value(0));
    }
    TClaim1AssessedPage* Page() const
    {
        return dynamic_cast<TClaim1AssessedPage*>(Window.Page(kr::c1pAssessedCosts));
    }
    kr::bench::TProgramCase Program{kr::bench::BenchItems(100000), kr::bench::BigBillShape{}};
    TBill* Bill = Program.Bill();
    TClaim1Form Window;
    int Disbs = 0;
};

Fixture& Bench() { return kr::bench::BenchCase<Fixture>(); }

void BM_Claim1AssessedCostsPageShown(benchmark::State& State)
{
    Fixture& F = Bench();
    for (auto _ : State) {
        State.PauseTiming();
        // Choosing the row that is already current changes nothing, so each pass first leaves the
        // page, with the clock stopped.
        F.Show("General");
        State.ResumeTiming();
        F.Show("Assessed Costs");
        benchmark::DoNotOptimize(F.Page()->AssessedGrid()->rowCount());
    }
    // Tested once after the loop, so it tells of the last pass; the row counts below are read then
    // too.
    if (!F.Window.ShowingAssessedCosts())
        State.SkipWithError("the page is not shown");
    State.counters["assessed_rows"] = F.Page()->AssessedGrid()->rowCount();
    State.counters["counsel_rows"] = F.Page()->ColAssessedGrid()->rowCount();
    State.counters["assessed_disbursements"] = F.Disbs;
}
BENCHMARK(BM_Claim1AssessedCostsPageShown)->Unit(benchmark::kMillisecond)->Iterations(10);

// Its two calculations alone: the automatic lines, and the counsel's fees.
void BM_Claim1AssessedDisbursementLines(benchmark::State& State)
{
    // Called for the setup alone: the fixture must have switched the claim to automatic before the
    // claim is fetched and timed.
    Bench();
    TClaim1* Claim = TClaim1Form::CurrentClaim();
    for (auto _ : State)
        Claim->UpdateAssDisbs(false, false);
}
BENCHMARK(BM_Claim1AssessedDisbursementLines)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_Claim1AssessedCounselFees(benchmark::State& State)
{
    Fixture& F = Bench();
    for (auto _ : State)
        F.Bill->CalcAssessedCounsel();
}
BENCHMARK(BM_Claim1AssessedCounselFees)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char** argv)
{
    // Qt chooses its platform plugin while the application object is built, so this must be set
    // before that line.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication Application(argc, argv);
    return kr::bench::RunBenchmarks(argc, argv);
}
