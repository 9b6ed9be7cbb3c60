// The abbreviations window filling its grid from 10,000 abbreviations,
// offscreen; and the activity pick-list of the presets window's rule page
// built in each coding mode.

#include "bench/support/benchcase.h"
#include "core/model/workhub.h"
#include "reference/codetables/codelookup.h"
#include "reference/codetables/phasetaskactivity.h"
#include "reference/presets/presets.h"
#include "reference/windows/abbreviationsform.h"
#include "reference/windows/presetsform.h"
#include "tests/support/testkarvell.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QTableWidget>

#include <benchmark/benchmark.h>

namespace {

// A bill in one coding mode, as the code helpers read it.
class TModeBill final : public kr::CodingBill
{
public:
    explicit TModeBill(uint8_t Mode) : FMode(Mode) {}
    uint8_t PTAMode() const override { return FMode; }
    QList<kr::BudgetPhaseName> BudgetPhases() const override { return {}; }
    QList<kr::BudgetPhaseName> OpponentBudgetPhases() const override { return {}; }

private:
    uint8_t FMode;
};

class TModeWorkUI final : public TWorkUIService
{
public:
    explicit TModeWorkUI(uint8_t Mode) : FBill(Mode) { FPrevious = InstallWorkUIService(this); }
    ~TModeWorkUI() override { InstallWorkUIService(FPrevious); }
    const kr::CodingBill* CodingBill() const override { return &FBill; }

private:
    TModeBill FBill;
    TWorkUIService* FPrevious = nullptr;
};

void BM_AbbreviationsGridTenThousand(benchmark::State& State)
{
    TkrPresets Presets;
    TTestKarvell App;
    App.SetPresets(&Presets);
    Presets.Abbreviations().Clear();
    for (int i = 0; i < 10000; ++i)
        Presets.Abbreviations().AddKeyValue(QStringLiteral("ab%1").arg(i),
                                                 QStringLiteral("the full text of abbreviation %1").arg(i));
    TAbbreviationsForm Form;
    Form.show();
    Form.SectionBox()->setCurrentRow(0);
    for (auto _ : State) {
        Form.UpdateGrid();
        benchmark::DoNotOptimize(Form.Grid()->rowCount());
    }
    State.counters["rows"] = Form.Grid()->rowCount();
}

void BM_FillActivityList(benchmark::State& State)
{
    TkrPresets Presets;
    TTestKarvell App;
    App.SetPresets(&Presets);
    const uint8_t Mode = uint8_t(State.range(0));
    TModeWorkUI Work(Mode);
    QStringList List;
    for (auto _ : State)
        benchmark::DoNotOptimize(TPresetsForm::FillActivityList(uctActivity, QStringLiteral("A101"), List));
    State.counters["entries"] = List.size();
}

} // namespace

BENCHMARK(BM_AbbreviationsGridTenThousand)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FillActivityList)
    ->Arg(kr::ptaBudgetPhases)
    ->Arg(kr::ptaNewBill)
    ->Arg(kr::ptaJCodes)
    ->Arg(kr::ptaCOP)
    ->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication Application(argc, argv);
    return kr::bench::RunBenchmarks(argc, argv);
}
