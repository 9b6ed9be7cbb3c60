// The grid frame over 100,000 attendances of one procedural step, in a
// program window with the program's hub, offscreen: a time typed into the
// current cell and committed by Tab, to the stored value, its journal entry
// and fresh totals, with the frame's, the journal's and the totals' shares;
// the journal entry alone; and 1,000 selected attendances marked Estimated,
// and deleted.

#include "app/uihub.h"
#include "bench/support/benchcase.h"
#include "bench/support/bigbill.h"
#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/calc/totals/calctotals.h"
#include "core/calc/totals/totalshub.h"
#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/casefile/undohub.h"
#include "core/casefile/useredit.h"
#include "core/framework/karvell.h"
#include "core/work/attendance.h"
#include "grid/control/objectgrid.h"
#include "grid/frame/gridcommandset.h"
#include "grid/frame/gridsettingsforms.h"
#include "grid/frame/krgrid.h"
#include "grid/settings/gridsettings.h"
#include "windows/base/kreditwindow.h"
#include "windows/base/krform.h"

#include <QtGui/QAction>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QVBoxLayout>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

// Drives the grid as a user would, by key events sent to the cell editor and by the frame's own
// commands, with a live hub so that the journal and the totals respond as well. The fixture
// installs a case and the hub, builds the big file, then shows a window whose frame becomes the
// hub's current grid. The typing benchmark opens the totals for itself and waits on their
// callback; the other two select rows untimed and then run one command. The data is not put back
// between iterations, so edits and deletions accumulate.
constexpr int ItemCount = 100000;

class BenchWindow final : public TkrForm
{
public:
    BenchWindow()
    {
        SetCommonName(QStringLiteral("Bench Window"));
        SetWindowType(wtProcStepAtts);
        auto* Layout = new QVBoxLayout(ClientArea());
        Frame = new TkrGrid(ClientArea(), QStringLiteral("ProcStepAttsGrid"));
        Layout->addWidget(Frame);
        resize(1920, 1080);
    }
    TkrGrid* Frame;
    int Refreshes = 0;
    void UpdateControls() override
    {
        ++Refreshes;
        TkrForm::UpdateControls();
    }

protected:
    void FormShow() override
    {
        TkrForm::FormShow();
        Frame->Initialise();
        Frame->ResetGridList();
    }
};

struct Fixture
{
    Fixture()
    {
        RegisterCaseFileClasses();
        RegisterUserEditClasses();
        RegisterGridSettingsClasses();
        // The current case is swapped before the hub is installed and the file built; the one it
        // replaces is kept for the destructor to put back.
        PreviousCurrent = InstallCurrent(&Cur);
        Hub.Install();
        kr::bench::UseOneStepBigFile(Cur, ItemCount);
        Bill = Cur.Bill();
        // Made once the hub is installed: the frame registers with it.
        Window = std::make_unique<BenchWindow>();
        Window->show();
        QApplication::setActiveWindow(Window.get());
        QApplication::processEvents();
        Frame = Window->Frame;
        Frame->Grid()->setFocus();
        QApplication::processEvents();
        // The frame the user works in, as activation makes it.
        Hub.SetCurrentGrid(Frame);
    }
    // Undoes the constructor in reverse: the window goes while the hub its frame registered with
    // is still installed, the totals are closed before the hub is uninstalled, and the earlier
    // current case comes back last.
    ~Fixture()
    {
        Window.reset();
        Hub.Totals().Close();
        Hub.Uninstall();
        InstallCurrent(PreviousCurrent);
    }
    TCurrent Cur;
    TCurrent* PreviousCurrent = nullptr;
    TUI Hub;
    TBill* Bill = nullptr;
    std::unique_ptr<BenchWindow> Window;
    TkrGrid* Frame = nullptr;
};

// Freed before the application object, whose widgets and event loop the
// fixture's window needs.
Fixture& Bench() { return kr::bench::BenchCase<Fixture>(); }

void BM_TypedTimeByTabToEntryAndTotals(benchmark::State& State)
{
    Fixture& F = Bench();
    TObjectGrid* G = F.Frame->Grid();
    int Results = 0;
    // The callback holds Results, a local, by reference, so the totals must be closed again before
    // this function returns.
    F.Hub.Totals().Open(
        -1, [&F] { return std::vector<const TBill*>{F.Bill}; }, [&Results](const TCalcGroup&) { ++Results; });
    // Keeps events running until another result has been counted. It gives up after ten seconds,
    // so a result that never comes shows as about 10,000 ms of totals time instead of a hang.
    const auto WaitForResult = [&Results](int Before) {
        const auto Start = std::chrono::steady_clock::now();
        while (Results == Before && std::chrono::steady_clock::now() - Start < std::chrono::seconds(10))
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    };
    WaitForResult(0);
    const int TimeCol = G->ColumnIndexD(cgcTime);
    double StoreMs = 0;
    double TotalsMs = 0;
    double JournalMs = 0;
    // Taken after the wait for the first calculation, so the counters leave out the one caused by
    // opening the totals.
    const int IncrementalBefore = F.Hub.Totals().Thread().StartedIncremental();
    const int StartedBefore = F.Hub.Totals().Thread().Started();
    int ItemsTaken = 0;
    for (auto _ : State) {
        G->MoveCurrentCell(TimeCol, 5, true);
        QWidget* Edit = G->EditCtrl();
        // With the old text selected, the first typed character replaces it; otherwise the new
        // time would be inserted into the old one.
        if (auto* Line = qobject_cast<QLineEdit*>(Edit))
            Line->selectAll();
        auto* Att = static_cast<TAttendance*>(G->RowObjectD(5));
        // Seven more than the remainder by 200 can never equal the time it came from, so each pass
        // types a different value. From a time of zero or more the result stays between 7 and 206:
        // 95 becomes 102, typed as 1:42.
        const int Minutes = Att->Time() % 200 + 7;
        const QString Typed = QStringLiteral("%1:%2").arg(Minutes / 60).arg(Minutes % 60, 2, 10, QLatin1Char('0'));
        // Read before the first key, so a result that arrives while the keys are still being
        // handled also ends the wait.
        const int Before = Results;
        const int EntriesBefore = kr::UserEdits().Count();
        const auto Start = std::chrono::steady_clock::now();
        for (QChar Ch : Typed) {
            QKeyEvent Press(QEvent::KeyPress, 0, Qt::NoModifier, QString(Ch));
            QApplication::sendEvent(Edit, &Press);
        }
        QKeyEvent Tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QApplication::sendEvent(Edit, &Tab);
        const auto Stored = std::chrono::steady_clock::now();
        WaitForResult(Before);
        const auto Done = std::chrono::steady_clock::now();
        if (const TCalcGroup* Last = F.Hub.Totals().Thread().LastResult())
            ItemsTaken += Last->ItemsTaken();
        StoreMs += std::chrono::duration<double, std::milli>(Stored - Start).count();
        TotalsMs += std::chrono::duration<double, std::milli>(Done - Stored).count();
        benchmark::DoNotOptimize(kr::UserEdits().Count() - EntriesBefore);
        // The journal's share: the same entry made alone, with its snapshot.
        State.PauseTiming();
        const auto JStart = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(UndoUI->CreateUserEditForCell(Att, dtProcStepAtts, cgcTime, QStringLiteral("Time"),
                                                               QString(), Typed, wtProcStepAtts));
        JournalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - JStart).count();
        State.ResumeTiming();
    }
    const double N = double(State.iterations());
    State.counters["store_and_entry_ms"] = StoreMs / N;
    State.counters["journal_ms"] = JournalMs / N;
    // What is left once the journal's separately measured share is taken off: 5 ms to store with 2
    // ms of journal leaves 3 ms for the frame.
    State.counters["frame_ms"] = StoreMs / N - JournalMs / N;
    State.counters["totals_ms"] = TotalsMs / N;
    State.counters["journal_entries"] = double(kr::UserEdits().Count());
    State.counters["window_refreshes"] = F.Window->Refreshes;
    // How the totals followed the edits: calculations started, those that
    // worked out only what changed, and the item edits taken in alone.
    State.counters["totals_started"] = F.Hub.Totals().Thread().Started() - StartedBefore;
    State.counters["totals_partial"] = F.Hub.Totals().Thread().StartedIncremental() - IncrementalBefore;
    State.counters["items_taken"] = ItemsTaken;
    F.Hub.Totals().Close();
}

// The action toggles, so it is triggered only while multi-select is off. Clearing first keeps an
// earlier selection from adding to the count.
void SelectFirst(TkrGrid* Frame, int Count)
{
    TObjectGrid* G = Frame->Grid();
    if (!Frame->MultiSelectMode())
        Frame->aMultiSelect->trigger();
    G->ClearSelection(true);
    G->AddSelectionRange(1, Count);
}

void BM_MarkThousandEstimated(benchmark::State& State)
{
    Fixture& F = Bench();
    TkrGridCommands* Commands = TkrGridCommands::Of(*F.Frame);
    int Selected = 0;
    const int Before = kr::UserEdits().Count();
    for (auto _ : State) {
        State.PauseTiming();
        SelectFirst(F.Frame, 1000);
        Selected = static_cast<int>(Commands->Selection().size());
        State.ResumeTiming();
        Commands->RunProperty(QStringLiteral("aEstimated"));
    }
    State.counters["selected"] = Selected;
    State.counters["entries_per_run"] = double(kr::UserEdits().Count() - Before) / double(State.iterations());
}

void BM_DeleteThousand(benchmark::State& State)
{
    Fixture& F = Bench();
    // Answers the delete question in code, since nobody can press a button offscreen; it is taken
    // out again at the end so that the answer does not outlive this benchmark.
    kr::SetDeleteAnswerer([](const QString&, const QString&) { return int(mrYes); });
    TkrGridCommands* Commands = TkrGridCommands::Of(*F.Frame);
    const int Before = F.Frame->GridRows()->Count();
    for (auto _ : State) {
        State.PauseTiming();
        SelectFirst(F.Frame, 1000);
        State.ResumeTiming();
        Commands->aDeleteItemExecute();
    }
    // Rows gone divided by runs: 3,000 fewer after three runs gives 1,000, the whole selection
    // each time.
    State.counters["deleted_per_run"] = double(Before - F.Frame->GridRows()->Count()) / double(State.iterations());
    kr::SetDeleteAnswerer(nullptr);
}

} // namespace

BENCHMARK(BM_TypedTimeByTabToEntryAndTotals)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_MarkThousandEstimated)->Unit(benchmark::kMillisecond)->Iterations(3);
// Every run uses up rows, so the count is fixed rather than left to the library, and this one is
// registered after the two that leave the rows in place.
BENCHMARK(BM_DeleteThousand)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv)
{
    // Must be set before the application is constructed, which is when Qt chooses its platform
    // plugin.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication Application(argc, argv);
    return kr::bench::RunBenchmarks(argc, argv);
}
