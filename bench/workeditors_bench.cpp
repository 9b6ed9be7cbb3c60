// The attendance edit window over 1,000 of the 100,000 attendances of a
// generated bill, offscreen with the program's hub: from Edit to the window
// shown, and OK with a new description to fresh totals (with the share of
// the journal entry's snapshot that OK takes before it writes).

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
#include "core/work/attlist.h"
#include "windows/editors/work/editpending.h"

#include <QtGui/QTextCursor>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTextEdit>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

// Both benchmarks work on one Fixture, taken from Bench(), which holds the program, its bill and
// the attendances to edit. Open() builds and shows a window over that list. The first benchmark
// times that call alone; the second leaves it untimed and times the click on OK up to the next
// totals result. OK writes to the shared attendances, so a pass starts from the descriptions the
// pass before it left.
constexpr int ItemCount = 100000;
constexpr int Selected = 1000;

using kr::bench::Ms;

// Every item an attendance, all on one step.
kr::bench::BigBillShape OneStep()
{
    // With a single part and a single step, the fixture finds its attendances through the first
    // part's step 0 and needs no search.
    kr::bench::BigBillShape Shape;
    Shape.Parts = 1;
    Shape.StepsPerPart = 1;
    Shape.StepShare = 10;
    Shape.PartyShare = 0;
    return Shape;
}

// Members are initialised in the order declared, so Program must stay ahead of Hub, Bill and Part,
// which are all taken from it. The constructor body runs after them.
struct Fixture
{
    Fixture()
    {
        kr::RegisterWorkEditors(Hub);
        auto* Step = static_cast<TProceduralStep*>(Part->ProceduralSteps()->GetItem(0));
        // The bound on Count() leaves Items shorter than Selected when the step holds fewer
        // attendances; the "items" counter reports the number really used.
        for (int I = 0; I < Selected && I < Step->Attendances()->Count(); ++I)
            Items << static_cast<TkrObj*>(Step->Attendances()->GetItem(I));
    }
    // The caller owns the window. Types and list are set before show(), so the time to the shown
    // window includes filling it.
    std::unique_ptr<TkrEditWindow> Open()
    {
        std::unique_ptr<TkrEditWindow> Window = kr::CreateEditWindow(QStringLiteral("TEditAttendanceWindow"), nullptr);
        Window->SetListDataType(dtProcStepAtts);
        Window->SetWindowType(wtEditAttendance);
        Window->SetObList(Items);
        Window->show();
        return Window;
    }
    kr::bench::TProgramCase Program{ItemCount, OneStep()};
    TUI& Hub = Program.Hub();
    TBill* Bill = Program.Bill();
    TPart* Part = Program.FirstPart();
    QList<TkrObj*> Items;
};

Fixture& Bench() { return kr::bench::BenchCase<Fixture>(); }

void BM_AttendanceWindowFromEditToShown(benchmark::State& State)
{
    Fixture& F = Bench();
    for (auto _ : State) {
        std::unique_ptr<TkrEditWindow> Window = F.Open();
        benchmark::DoNotOptimize(Window.get());
        State.PauseTiming();
        // Closing and destroying happen while the timer is paused. Without the reset() the pointer
        // would destroy the window at the end of the pass, with the timer running again.
        Window->reject();
        Window.reset();
        State.ResumeTiming();
    }
    State.counters["items"] = double(F.Items.size());
}

void BM_AttendanceOKWithNewDescriptionToFreshTotals(benchmark::State& State)
{
    Fixture& F = Bench();
    F.Program.OpenTotals();
    // A first result is awaited here so that opening the totals is not charged to the first OK.
    F.Program.WaitForTotals(0);
    double SnapshotMs = 0;
    int N = 0;
    for (auto _ : State) {
        State.PauseTiming();
        auto Window = F.Open();
        auto* W = static_cast<TEditAttendanceWindow*>(Window.get());
        QTextCursor Cursor(W->DescBox()->document());
        Cursor.select(QTextCursor::Document);
        // The whole document is selected, so the insertion replaces the old text. The counter
        // makes each pass a real change: "Perusal 1", then "Perusal 2".
        Cursor.insertText(QStringLiteral("Perusal %1").arg(++N));
        const auto SnapStart = std::chrono::steady_clock::now();
        std::unique_ptr<TUserEdit> Entry(
            UndoUI->CreateUserEditNotAdded(udEditWindow, dtProcStepAtts, F.Items, wtEditAttendance));
        SnapshotMs += Ms(SnapStart, std::chrono::steady_clock::now());
        Entry.reset();
        // Read before the click, so that a result arriving while the click is still being handled
        // counts as the new one.
        const int Before = F.Program.TotalsResults();
        State.ResumeTiming();
        Window->OKBtn()->click();
        F.Program.WaitForTotals(Before);
    }
    State.counters["snapshot_ms"] = SnapshotMs / double(State.iterations());
    State.counters["journal_entries"] = double(kr::UserEdits().Count());
    F.Hub.Totals().Close();
}

} // namespace

BENCHMARK(BM_AttendanceWindowFromEditToShown)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_AttendanceOKWithNewDescriptionToFreshTotals)->Unit(benchmark::kMillisecond)->Iterations(10);

int main(int argc, char** argv)
{
    // Qt chooses its platform plugin while QApplication is constructed, so the variable has to be
    // set first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication Application(argc, argv);
    return kr::bench::RunBenchmarks(argc, argv);
}
