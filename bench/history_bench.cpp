// The change history over 100,000 attendances of one procedural step, with
// the program's hub, offscreen: 50 typed times journalled, then "Undo Items
// 1-50" and "Redo Items 50-1" from the history window, each per entry, and
// the window's refresh after a run (grid reload and buttons).

#include "app/uihub.h"
#include "bench/support/benchcase.h"
#include "bench/support/bigbill.h"
#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/casefile/undohub.h"
#include "core/casefile/useredit.h"
#include "core/framework/karvell.h"
#include "core/framework/krlist.h"
#include "core/work/attendance.h"
#include "grid/frame/krgrid.h"
#include "grid/settings/gridsettings.h"
#include "windows/editors/records/recordwindows.h"
#include "windows/editors/records/usereditform.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

namespace {

// Drives the history window's own button handlers over 50 journalled time edits. The fixture
// installs the case and the hub, makes each journal entry and then the change it describes, and
// opens the window last. Every iteration undoes the whole list, redoes it and then reloads the
// grid, so the next one starts with the same edits in force.
constexpr int ItemCount = 100000;
constexpr int Entries = 50;

struct Fixture
{
    Fixture()
    {
        RegisterCaseFileClasses();
        RegisterUserEditClasses();
        RegisterGridSettingsClasses();
        PreviousCurrent = InstallCurrent(&Cur);
        Hub.Install();
        TProceduralStep* Step = kr::bench::UseOneStepBigFile(Cur, ItemCount);
        Bill = Cur.Bill();
        // The journal is emptied and its index set back to 0, so the 50 edits below sit at
        // positions 0 to 49.
        kr::UserEdits().Clear();
        Karvell->SetLastUserEditIndex(0);
        // 50 typed times, each journalled as a grid cell edit.
        for (int i = 0; i < Entries; ++i) {
            // Steps of seven pick 50 different attendances, items 0 to 343.
            auto* Att = static_cast<TAttendance*>(Step->Attendances()->GetItem(i * 7));
            // Runs from 0:10 to 0:59, so the minutes keep two digits and stay under an hour.
            const QString Typed = QStringLiteral("0:%1").arg(10 + i);
            // Journalled before the new time is saved, because the old value is read from the
            // attendance here.
            UndoUI->CreateUserEditForCell(Att, dtProcStepAtts, cgcTime, QStringLiteral("Time"), Att->TimeStr(),
                                          Typed, wtProcStepAtts);
            Att->SaveCellData(cgcTime, Typed);
        }
        kr::RegisterRecordWindows(Hub, Windows);
        Hub.ShowChangeHistory();
        Form = Windows.UserEditForm;
        QApplication::processEvents();
    }
    ~Fixture()
    {
        if (Form)
            Form->close();
        // Carries out any deletions that closing the form has deferred while the hub is still
        // installed; they would otherwise be left until after it is gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Hub.Totals().Close();
        Hub.Uninstall();
        InstallCurrent(PreviousCurrent);
    }
    TCurrent Cur;
    TCurrent* PreviousCurrent = nullptr;
    TUI Hub;
    TBill* Bill = nullptr;
    TRecordWindows Windows;
    TUserEditForm* Form = nullptr;
};

Fixture& Bench() { return kr::bench::BenchCase<Fixture>(); }

double Ms(std::chrono::steady_clock::time_point From)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - From).count();
}

void BM_UndoFiftyThenRedoFifty(benchmark::State& State)
{
    Fixture& F = Bench();
    double UndoMs = 0, RedoMs = 0, RefreshMs = 0;
    QString UndoCaption, RedoCaption;
    int UndoneAfterUndo = 0;
    for (auto _ : State) {
        F.Form->SelectPosition(Entries - 1);
        UndoCaption = F.Form->btUndo()->text();
        auto Start = std::chrono::steady_clock::now();
        F.Form->btUndoClick();
        // Events run inside the timing, so window updates the click has posted count towards the
        // undo.
        QCoreApplication::processEvents();
        UndoMs += Ms(Start);
        // Read between the two runs, so the counters show the index after the undo as well as at
        // the end.
        UndoneAfterUndo = Karvell->LastUserEditIndex();

        F.Form->SelectPosition(0);
        RedoCaption = F.Form->btRedo()->text();
        Start = std::chrono::steady_clock::now();
        F.Form->btRedoClick();
        QCoreApplication::processEvents();
        RedoMs += Ms(Start);

        Start = std::chrono::steady_clock::now();
        F.Form->UserEditGrid()->ReloadGrid();
        F.Form->UpdateControls();
        RefreshMs += Ms(Start);
    }
    const double N = double(State.iterations());
    // The total over all iterations, divided first by runs and then by entries: 300 ms over 3 runs
    // of 50 is 2 ms each.
    State.counters["undo_per_entry_ms"] = UndoMs / N / Entries;
    State.counters["redo_per_entry_ms"] = RedoMs / N / Entries;
    State.counters["refresh_ms"] = RefreshMs / N;
    State.counters["undone_after_undo"] = UndoneAfterUndo;
    State.counters["undone_at_end"] = Karvell->LastUserEditIndex();
    State.SetLabel((UndoCaption + QStringLiteral(" / ") + RedoCaption).toStdString());
}

} // namespace

BENCHMARK(BM_UndoFiftyThenRedoFifty)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication Application(argc, argv);
    return kr::bench::RunBenchmarks(argc, argv);
}
