// The claim window's "Assessed Costs" page over the generated 100,000-item
// bill, offscreen with the program's hub: shown (refreshed and enabled, as
// the window shows a section) with the disbursements and the counsel's fees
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
#include "windows/base/krmodeless.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QVBoxLayout>

#include <benchmark/benchmark.h>

namespace {

constexpr int CounselCount = 12;

// The claim window as far as the page needs it.
class TPageWindow : public TkrModeless, public TClaim1PageHost
{
public:
    explicit TPageWindow(TBill* Bill) : FBill(Bill)
    {
        auto* Layout = new QVBoxLayout(ClientArea());
        Stack = new QStackedWidget(ClientArea());
        Layout->addWidget(Stack);
        Page = new TClaim1AssessedPage(*this, Stack);
        Stack->addWidget(Page);
        resize(1000, 720);
    }
    ~TPageWindow() override { delete Page; }
    TClaim1* Claim() const override { return dynamic_cast<TClaim1*>(FBill->CaseDetails()->CLAIM1()); }
    bool Updating() const override { return FUpdating; }
    void EnableClaimControls() override { Page->EnablePage(); }
    void ShowPage()
    {
        FUpdating = true;
        Page->RefreshPage();
        FUpdating = false;
        Stack->setCurrentWidget(Page);
        Page->EnablePage();
    }

    QStackedWidget* Stack = nullptr;
    TClaim1AssessedPage* Page = nullptr;

private:
    TBill* FBill;
    bool FUpdating = false;
};

struct Fixture
{
    Fixture()
    {
        for (int p = 0; p < Bill->Parts()->Count(); ++p) {
            TDisbursementList* L = static_cast<TPart*>(Bill->Parts()->GetItem(p))->MiscDisbs();
            for (int i = 0; i < L->Count(); ++i, ++Disbs)
                static_cast<TDisbursement*>(L->GetItem(i))->SetAssessedAmount(Currency::FromPounds(10));
        }
        for (int c = 0; c < CounselCount; ++c) {
            auto* Counsel = static_cast<TCounsel*>(Bill->Counsel()->Add(nullptr, -1));
            Counsel->SetDescription(QStringLiteral("Counsel %1").arg(c + 1));
            Counsel->SetCLS(true);
        }
        TClaim1* Claim = Window.Claim();
        Claim->SetClaimType(cctCourt);
        Claim->SetAssDisbsAuto(true);
        Claim->SetAssCounselAuto(true);
        Window.SetWindowType(wtClaim1);
        Window.show();
        QApplication::processEvents();
    }
    kr::bench::TProgramCase Program{kr::bench::BenchItems(100000), kr::bench::BigBillShape{}};
    TBill* Bill = Program.Bill();
    TPageWindow Window{Bill};
    int Disbs = 0;
};

Fixture& Bench() { return kr::bench::BenchCase<Fixture>(); }

void BM_Claim1AssessedCostsPageShown(benchmark::State& State)
{
    Fixture& F = Bench();
    for (auto _ : State) {
        F.Window.ShowPage();
        benchmark::DoNotOptimize(F.Window.Page->AssessedGrid()->rowCount());
    }
    State.counters["assessed_rows"] = F.Window.Page->AssessedGrid()->rowCount();
    State.counters["counsel_rows"] = F.Window.Page->ColAssessedGrid()->rowCount();
    State.counters["assessed_disbursements"] = F.Disbs;
}
BENCHMARK(BM_Claim1AssessedCostsPageShown)->Unit(benchmark::kMillisecond)->Iterations(10);

// Its two calculations alone: the automatic lines, and the counsel's fees.
void BM_Claim1AssessedDisbursementLines(benchmark::State& State)
{
    Fixture& F = Bench();
    TClaim1* Claim = F.Window.Claim();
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
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication Application(argc, argv);
    return kr::bench::RunBenchmarks(argc, argv);
}
