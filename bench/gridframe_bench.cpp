// The grid frame over 100,000 attendances of one list, in its window at
// 1920 x 1080 offscreen, with the filter row shown and half the rows
// matching the typed filter: painting the whole viewport, a page down with
// its repaint, building the filtered view after the typed filter, and
// rebinding the real list.

#include "bench/support/benchcase.h"
#include "hub/commandhub.h"
#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/work/attendance.h"
#include "grid/control/objectgrid.h"
#include "grid/frame/krgrid.h"
#include "grid/frame/virlist.h"
#include "grid/settings/gridsettings.h"
#include "tests/support/testkarvell.h"
#include "windows/base/krform.h"

#include <QtGui/QImage>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QVBoxLayout>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Times the grid control by calling its paint and key handling directly, drawing into a memory
// image. The fixture fills one part's documents, shows the window, then opens the filter row and
// sets a filter on the description column; painting and paging work on the filtered list. The
// rebuild benchmark swaps that filter's text, and the rebinding one hides the row and shows it
// again afterwards.
constexpr int ItemCount = 100000;

class BenchWindow : public TkrForm
{
public:
    BenchWindow()
    {
        SetCommonName(QStringLiteral("Bench Window"));
        SetWindowType(wtDocuments);
        auto* Layout = new QVBoxLayout(ClientArea());
        Frame = new TkrGrid(ClientArea(), QStringLiteral("DocumentsGrid"));
        Layout->addWidget(Frame);
    }
    TkrGrid* Frame;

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
        RegisterGridSettingsClasses();
        Previous = InstallCurrent(&Cur);
        Hub.Install();
        Cur.NewFile();
        TBill* Bill = Cur.Bill();
        Bill->Parts()->Add(nullptr, -1);
        Bill->Parts()->SetCurrentItemIndex(0);
        Part = static_cast<TPart*>(Bill->Parts()->GetItem(0));
        Cur.SetPart(Part);
        {
            // One bracket on the hub spans all the additions; the inner scope closes it before the
            // window is shown.
            kr::TUpdateBracket<TCommandHub> Bracket(Hub);
            for (int i = 0; i < ItemCount; ++i) {
                auto* Att = static_cast<TAttendance*>(Part->Documents()->Add(nullptr, -1));
                // Even numbers are letters and odd ones perusals, so 0 to 99,999 gives 50,000 rows
                // that the filter below keeps.
                Att->SetDescription(i % 2 ? QStringLiteral("Perusal of papers %1").arg(i)
                                          : QStringLiteral("Letter to client %1").arg(i));
                Att->SetTime(6 + i % 60);
            }
        }
        Window.resize(1920, 1080);
        Window.show();
        QApplication::processEvents();
        Frame = Window.Frame;
        Grid = Frame->Grid();
        Frame->aShowFilter->trigger();
        Desc = Frame->ColumnSettingsT(cgcDesc);
        // Calls the grid's own filter handler with the text, so no key events are needed.
        Grid->OnSetFilterString(Grid, Desc, QStringLiteral("letter"));
        QCoreApplication::sendPostedEvents();
    }

    // Draws straight into the image, whose rectangle is the full window size, so one call covers
    // the whole viewport and no screen update is waited for.
    void Paint()
    {
        QPainter P(&Image);
        Grid->PaintGrid(P, Image.rect());
        benchmark::DoNotOptimize(Image.bits());
    }

    // Members are destroyed from the bottom up: the window goes before the hub and the case, and
    // App goes last.
    TTestKarvell App;
    TCurrent Cur;
    TCurrent* Previous = nullptr;
    TCommandHub Hub;
    TPart* Part = nullptr;
    BenchWindow Window;
    TkrGrid* Frame = nullptr;
    TObjectGrid* Grid = nullptr;
    TGridColItem* Desc = nullptr;
    QImage Image{QSize(1920, 1080), QImage::Format_RGB32};
};

// Freed before the application object goes.
Fixture& F() { return kr::bench::BenchCase<Fixture>(); }

void BM_FilteredPaintViewport(benchmark::State& State)
{
    Fixture& X = F();
    X.Grid->MoveTopLeft(1, 1);
    for (auto _ : State)
        X.Paint();
    State.counters["rows"] = X.Frame->GridRows()->Count();
}

void BM_FilteredPageDownAndRepaint(benchmark::State& State)
{
    Fixture& X = F();
    X.Grid->MoveCurrentCell(1, 1, true);
    for (auto _ : State) {
        // Near the end a page down would soon have no rows left to move through, so the cursor
        // returns to the top off the clock. With 50,000 rows this happens past row 49,800.
        if (X.Grid->CurrentRowD() > X.Frame->GridRows()->Count() - 200) {
            State.PauseTiming();
            X.Grid->MoveCurrentCell(1, 1, true);
            State.ResumeTiming();
        }
        int Key = Qt::Key_PageDown;
        X.Grid->KeyDown(Key, Qt::NoModifier);
        X.Paint();
    }
}

// The typed filter changed: the view is built again from the real list.
void BM_BuildFilteredView(benchmark::State& State)
{
    Fixture& X = F();
    bool Flip = false;
    for (auto _ : State) {
        State.PauseTiming();
        // Two filters that both keep half the rows, so each run rebuilds.
        Flip = !Flip;
        X.Frame->GridSettings()->Filters().front()->SetMatch(Flip ? QStringLiteral("letter to")
                                                                  : QStringLiteral("letter"));
        State.ResumeTiming();
        X.Frame->ResetGridList();
    }
    State.counters["rows"] = X.Frame->GridRows()->Count();
}

// The real list bound again (the filter row hidden).
void BM_ResetGridListReal(benchmark::State& State)
{
    Fixture& X = F();
    // The action toggles, so it is triggered here only while the row is showing; the trigger after
    // the loop brings the row back for whatever runs next.
    if (X.Frame->FilterRowShowing())
        X.Frame->aShowFilter->trigger();
    for (auto _ : State)
        X.Frame->ResetGridList();
    // Read before the filter row comes back, so it counts the full list.
    State.counters["rows"] = X.Frame->GridRows()->Count();
    X.Frame->aShowFilter->trigger();
}

} // namespace

BENCHMARK(BM_FilteredPaintViewport)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FilteredPageDownAndRepaint)->Unit(benchmark::kMillisecond);
// Ten runs is an even number, so the last one sets the shorter text again, the one the fixture
// began with.
BENCHMARK(BM_BuildFilteredView)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_ResetGridListReal)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication Application(argc, argv);
    return kr::bench::RunBenchmarks(argc, argv);
}
