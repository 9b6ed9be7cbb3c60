// The Pending Work window over a generated 100,000-item bill, offscreen with
// the program's hub: "^" of the part box on every selected pending
// attendance, and Move All of them through the window with its journal
// entry, progress bar and message. Two sizes ten times apart each.

#include "app/programwindows.h"
#include "app/uihub.h"
#include "bench/support/benchcase.h"
#include "bench/support/programcase.h"
#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/casefile/useredit.h"
#include "grid/frame/krgrid.h"
#include "tests/support/scriptedprompt.h"
#include "windows/editors/pending/pendingworkform.h"
#include "windows/editors/pendingwork.h"

#include <QtGui/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolButton>

#include <benchmark/benchmark.h>

namespace {

constexpr int ItemCount = 100000;

kr::bench::BigBillShape TwoParts()
{
    kr::bench::BigBillShape Shape;
    Shape.Parts = 2;
    return Shape;
}

struct Fixture
{
    Fixture() { RegisterPendingWindows(Hub, Windows); }
    ~Fixture() { delete Windows.PendingWork; }
    // N pending attendances of 6 minutes proposed for the documents of the
    // first part, and the window open on them.
    TPendingWorkForm& Pending(int64_t N)
    {
        Bill->PendingAtts()->Clear();
        const auto PartID = int32_t(static_cast<TPart*>(Bill->Parts()->GetItem(0))->krID());
        for (int64_t i = 0; i < N; ++i) {
            auto* A = static_cast<TPendingAttendance*>(Bill->PendingAtts()->Add(nullptr, -1));
            A->SetTime(6);
            A->SetProposedPartID(PartID);
            A->SetProposedLocation(dtDocuments);
        }
        Hub.ShowPendingWork();
        TPendingWorkForm& W = *Windows.PendingWork;
        W.PendingAttGrid()->ReloadGrid();
        return W;
    }
    TScriptedPrompt Prompts;
    kr::bench::TProgramCase Program{ItemCount, TwoParts()};
    TUI& Hub = Program.Hub();
    TBill* Bill = Program.Bill();
    TPendingWindows Windows;
};

Fixture& Bench() { return kr::bench::BenchCase<Fixture>(); }

// Every row selected, the part box set to the second part and then the
// first in turn, and its "^": each click changes every item.
void BM_ApplyPartToSelected(benchmark::State& State)
{
    Fixture& F = Bench();
    TPendingWorkForm& W = F.Pending(State.range(0));
    TkrGrid* Grid = W.PendingAttGrid();
    if (!Grid->MultiSelectMode())
        Grid->aMultiSelect->trigger();
    Grid->aSelectAll->trigger();
    kr::TAssignBox& Part = W.Box(TPendingWorkForm::fPart);
    const QString Names[] = {static_cast<TPart*>(F.Bill->Parts()->GetItem(1))->DescriptionWithPartNo(),
                             static_cast<TPart*>(F.Bill->Parts()->GetItem(0))->DescriptionWithPartNo()};
    int Turn = 0;
    for (auto _ : State) {
        State.PauseTiming();
        Part.Box->setCurrentIndex(Part.Box->findText(Names[Turn++ % 2]));
        State.ResumeTiming();
        Part.Apply->click();
    }
    State.counters["journal_entries"] = double(kr::UserEdits().Count());
    State.SetComplexityN(State.range(0));
}
BENCHMARK(BM_ApplyPartToSelected)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(4)->Complexity();

// Move All of the pending attendances into the documents, through the
// window (its entry, progress and message); the moved items are taken out
// again untimed.
void BM_MoveAllThroughWindow(benchmark::State& State)
{
    Fixture& F = Bench();
    auto* Docs = static_cast<TPart*>(F.Bill->Parts()->GetItem(0))->Documents();
    const int DocsBefore = Docs->Count();
    for (auto _ : State) {
        State.PauseTiming();
        TPendingWorkForm& W = F.Pending(State.range(0));
        W.MoveToggleBtn()->setChecked(false);
        State.ResumeTiming();
        W.MovebtnClick();
        State.PauseTiming();
        if (Docs->Count() != DocsBefore + State.range(0))
            State.SkipWithError("not every item moved");
        for (int i = Docs->Count() - 1; i >= DocsBefore; --i)
            Docs->Delete(i, true);
        kr::UserEdits().Clear();
        F.Prompts.Messages.clear();
        State.ResumeTiming();
    }
    State.SetComplexityN(State.range(0));
}
BENCHMARK(BM_MoveAllThroughWindow)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(2)->Complexity();

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication Application(argc, argv);
    return kr::bench::RunBenchmarks(argc, argv);
}
