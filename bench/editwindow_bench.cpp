// The part edit window over a generated bill of 100,000 attendances in two
// parts, offscreen with the program's hub: from Edit to the window shown
// (with the cost of the journal entry its OK takes: the parts' own settings,
// and for comparison the whole bill, which an OK that reaches the work
// takes), OK after a VAT editor's OK recorded its own entry, and OK with a
// new description to fresh totals.

#include "app/uihub.h"
#include "bench/support/benchcase.h"
#include "bench/support/programcase.h"
#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/calc/totals/calctotals.h"
#include "core/calc/totals/totalshub.h"
#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/casefile/undohub.h"
#include "core/casefile/useredit.h"
#include "core/work/vat.h"
#include "grid/wrappers/kredit.h"
#include "windows/editors/items/editpart.h"
#include "windows/editors/items/itemeditors.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

// Times the part edit window on one shared fixture: Bench() hands each benchmark the same program,
// bill and list of parts, so what one pass stores is still there for the next. Each pass opens a
// new window through Fixture::Open, then rejects it or clicks its OK button. Preparation runs with
// the benchmark's timer paused, and a steady clock times single steps that are reported as
// averaged counters.
constexpr int ItemCount = 100000;

using kr::bench::Ms;

kr::bench::BigBillShape TwoParts()
{
    kr::bench::BigBillShape Shape;
    Shape.Parts = 2;
    return Shape;
}

struct Fixture
{
    Fixture()
    {
        kr::RegisterItemEditors(Hub);
        // The bound matches Shape.Parts in TwoParts(); change both together.
        for (int I = 0; I < 2; ++I)
            Parts << static_cast<TkrObj*>(Bill->Parts()->GetItem(I));
    }
    // The caller owns the window. It gets its data type and both parts before show().
    std::unique_ptr<TkrEditWindow> Open()
    {
        std::unique_ptr<TkrEditWindow> Window = kr::CreateEditWindow(QStringLiteral("TEditPartWindow"), nullptr);
        Window->SetListDataType(dtParts);
        Window->SetObList(Parts);
        Window->show();
        return Window;
    }
    // Members are initialised in the order declared, and Hub and Bill are taken from Program, so
    // Program must come before them.
    kr::bench::TProgramCase Program{ItemCount, TwoParts()};
    TUI& Hub = Program.Hub();
    TBill* Bill = Program.Bill();
    QList<TkrObj*> Parts;
};

Fixture& Bench() { return kr::bench::BenchCase<Fixture>(); }

void BM_PartWindowFromEditToShown(benchmark::State& State)
{
    Fixture& F = Bench();
    double OwnFieldsMs = 0;
    double WholeBillMs = 0;
    for (auto _ : State) {
        std::unique_ptr<TkrEditWindow> Window = F.Open();
        benchmark::DoNotOptimize(Window.get());
        State.PauseTiming();
        // Closing the window and making the two entries fall in the pause; the steady clock times
        // each entry instead.
        Window->reject();
        Window.reset();
        auto Start = std::chrono::steady_clock::now();
        std::unique_ptr<TUserEdit> Entry(
            UndoUI->CreateOwnFieldsEditNotAdded(udEditWindow, dtParts, F.Parts, wtEditPart));
        OwnFieldsMs += Ms(Start, std::chrono::steady_clock::now());
        Start = std::chrono::steady_clock::now();
        // The new entry is built before reset() frees the first, so both exist for a moment.
        Entry.reset(UndoUI->CreateUserEditNotAdded(udEditWindow, dtParts, F.Parts, wtEditPart));
        WholeBillMs += Ms(Start, std::chrono::steady_clock::now());
        State.ResumeTiming();
    }
    State.counters["own_fields_snapshot_ms"] = OwnFieldsMs / double(State.iterations());
    State.counters["whole_bill_snapshot_ms"] = WholeBillMs / double(State.iterations());
}

void BM_OKAfterVatEditorsOK(benchmark::State& State)
{
    Fixture& F = Bench();
    double RetakeMs = 0;
    int Flip = 0;
    for (auto _ : State) {
        State.PauseTiming();
        auto Window = F.Open();
        auto* Part = static_cast<TPart*>(F.Parts[0]);
        // What the VAT editor's OK does: its entry, then the change.
        UndoUI->CreateUserEdit(udEditWindow, dtParts, F.Parts, wtEditVAT);
        // The rate alternates, 17.5 on the first pass and 20 on the second, so each later pass
        // stores a value other than the one before it.
        Part->VAT()->SetAmountStr(++Flip % 2 ? QStringLiteral("17.5") : QStringLiteral("20"));
        State.ResumeTiming();
        const auto Start = std::chrono::steady_clock::now();
        Window->OKBtn()->click();
        RetakeMs += Ms(Start, std::chrono::steady_clock::now());
    }
    State.counters["ok_after_vat_entry_ms"] = RetakeMs / double(State.iterations());
}

void BM_OKWithNewDescriptionToFreshTotals(benchmark::State& State)
{
    Fixture& F = Bench();
    F.Program.OpenTotals();
    F.Program.WaitForTotals(0);
    int N = 0;
    for (auto _ : State) {
        State.PauseTiming();
        auto Window = F.Open();
        // The cast relies on Open() asking for TEditPartWindow by name.
        auto* PartWindow = static_cast<TEditPartWindow*>(Window.get());
        PartWindow->DescBox()->setPlainText(QStringLiteral("Renamed %1").arg(++N));
        // The count is read before the click: a result that arrived during the click would
        // otherwise be in it already, and the wait would be for a further one.
        const int Before = F.Program.TotalsResults();
        State.ResumeTiming();
        Window->OKBtn()->click();
        F.Program.WaitForTotals(Before);
    }
    State.counters["journal_entries"] = double(kr::UserEdits().Count());
    // The fixture outlives this function, so the totals opened above are closed here.
    F.Hub.Totals().Close();
}

} // namespace

BENCHMARK(BM_PartWindowFromEditToShown)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_OKAfterVatEditorsOK)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_OKWithNewDescriptionToFreshTotals)->Unit(benchmark::kMillisecond)->Iterations(10);

int main(int argc, char** argv)
{
    // Qt reads this variable while the QApplication is constructed, so it has to be set first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication Application(argc, argv);
    return kr::bench::RunBenchmarks(argc, argv);
}
