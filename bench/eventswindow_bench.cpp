// The procedural-step events window over 10,000 selected steps of a
// generated bill, offscreen with the program's hub: from the events cell
// to the window shown, and OK with one changed field (the kind of event) to
// every step, its journal entry included.

#include "app/uihub.h"
#include "bench/support/benchcase.h"
#include "bench/support/programcase.h"
#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/casefile/useredit.h"
#include "legalaid/procstepevents.h"
#include "legalaid/windows/editproceventform.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Times the procedural-step events window on one shared fixture, whose constructor prepares the
// events and collects the steps of all parts into a single list. Each pass opens a new window over
// that whole list and either rejects it or stores one changed field. Stored changes stay in the
// bill, so the second benchmark alternates its text from pass to pass.
constexpr int StepCount = 10000;

kr::bench::BigBillShape TenParts()
{
    kr::bench::BigBillShape Shape;
    Shape.Parts = 10;
    // Parts must be set before this division: 10000 / 10 gives 1000 steps in each part.
    Shape.StepsPerPart = StepCount / Shape.Parts;
    return Shape;
}

struct Fixture
{
    Fixture()
    {
        int I = 0;
        for (int P = 0; P < Bill->Parts()->Count(); ++P) {
            auto* Part = static_cast<TPart*>(Bill->Parts()->GetItem(P));
            for (int S = 0; S < Part->ProceduralSteps()->Count(); ++S, ++I) {
                auto* Step = static_cast<TProceduralStep*>(Part->ProceduralSteps()->GetItem(S));
                if (auto* Event = dynamic_cast<TProcStepEvent*>(Step->Events())) {
                    Event->Solicitor()->SetAssignmentIndex(I % 3);
                    Event->Solicitor()->SetEventType(etAttendance);
                }
                // A step whose events are of another class is left as generated but still
                // selected.
                Steps << Step;
            }
        }
    }
    std::unique_ptr<TEditProcEventForm> Open()
    {
        auto Window = std::make_unique<TEditProcEventForm>();
        Window->SetWindowType(wtEditProcEvents);
        Window->SetObList(Steps);
        Window->show();
        return Window;
    }
    kr::bench::TProgramCase Program{100000, TenParts()};
    TUI& Hub = Program.Hub();
    TBill* Bill = Program.Bill();
    QList<TkrObj*> Steps;
};

Fixture& Bench() { return kr::bench::BenchCase<Fixture>(); }

void BM_EventsWindowOpens(benchmark::State& State)
{
    Fixture& F = Bench();
    for (auto _ : State) {
        auto Window = F.Open();
        benchmark::DoNotOptimize(Window.get());
        State.PauseTiming();
        Window->reject();
        Window.reset();
        // The timer must be running again when the body ends, because the library stops it itself
        // after the last pass.
        State.ResumeTiming();
    }
    State.counters["steps"] = double(F.Steps.size());
}

void BM_EventsWindowOKWithOneChangedField(benchmark::State& State)
{
    Fixture& F = Bench();
    int N = 0;
    for (auto _ : State) {
        State.PauseTiming();
        auto Window = F.Open();
        // Odd passes type Final Hearing and even ones Conference, so a pass never repeats the text
        // of the one before.
        Window->ProcEventBox()->setEditText(++N % 2 ? QStringLiteral("Final Hearing") : QStringLiteral("Conference"));
        State.ResumeTiming();
        Window->OKBtnClick();
        State.PauseTiming();
        Window.reset();
        State.ResumeTiming();
    }
    State.counters["journal_entries"] = double(kr::UserEdits().Count());
}

} // namespace

BENCHMARK(BM_EventsWindowOpens)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_EventsWindowOKWithOneChangedField)->Unit(benchmark::kMillisecond)->Iterations(5);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication Application(argc, argv);
    return kr::bench::RunBenchmarks(argc, argv);
}
