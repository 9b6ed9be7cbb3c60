// The object grid over 100,000 attendances of a generated case file, with
// the attendance lists' columns, offscreen at 1920 x 1080: painting the whole
// viewport, a page down with its repaint, typing a time and Tab through to
// fresh totals, sorting by one and two keys, Select All, adding 100,000 rows
// to a list, and the memory the rows' cell caches take once every row was
// painted (only the rows painted last keep theirs).

#include "bench/support/benchcase.h"
#include "bench/support/bigbill.h"
#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/calc/totals/calctotals.h"
#include "core/calc/totals/totalshub.h"
#include "core/framework/ui.h"
#include "core/work/attendance.h"
#include "core/work/partywork.h"
#include "grid/control/grideditors.h"
#include "grid/control/objectgrid.h"
#include "grid/settings/columndefaults.h"

#include <QtCore/QFile>
#include <QtGui/QImage>
#include <QtGui/QKeyEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLineEdit>

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

namespace {

constexpr int ItemCount = 100000;

// A list over attendances owned by their own lists, as the all-parts
// windows gather them.
class GatheredList : public TGridList
{
public:
    GatheredList() : TGridList(nullptr, false) {}
    void Append(TGridItem* Item) { StoreAppend(Item); }
};

// The hub's totals side installed as the program's hub.
class GridBenchHub : public TUIService
{
public:
    GridBenchHub() { FPrevious = InstallUIService(this); }
    ~GridBenchHub() override
    {
        Totals.Close();
        InstallUIService(FPrevious);
    }
    void ChangeData() override
    {
        TUIService::ChangeData();
        Totals.ChangeData();
    }
    void StopCalcThread(bool DontRestart) override { Totals.StopCalcThread(DontRestart); }
    void StopCalcThreadFor(TkrObj* Changed) override { Totals.StopCalcThreadFor(Changed); }
    void UpdateTotals(bool Full) override { Totals.UpdateTotals(Full); }

    TTotalsHub Totals;

private:
    TUIService* FPrevious = nullptr;
};

long ResidentKB()
{
    QFile F(QStringLiteral("/proc/self/statm"));
    if (!F.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> Parts = F.readAll().split(' ');
    return Parts.size() > 1 ? Parts[1].toLong() * 4 : 0;
}

struct GridFile
{
    GridFile()
    {
        RegisterBillClasses();
        kr::bench::FillBigBill(Bill, ItemCount);
        TkrDataList* Parts = Bill.Parts();
        for (int p = 0; p < Parts->Count(); ++p) {
            auto* Part = static_cast<TPart*>(Parts->ItemAt(p));
            for (int s = 0; s < Part->ProceduralSteps()->Count(); ++s)
                Gather(*static_cast<TProceduralStep*>(Part->ProceduralSteps()->ItemAt(s))->Attendances());
            for (int w = 0; w < Part->PartyWork()->Count(); ++w)
                Gather(*static_cast<TPartyWork*>(Part->PartyWork()->ItemAt(w))->Attendances());
        }
        // Topped up to 100,000 rows with the first ones again when the file
        // holds fewer attendances (its disbursements are not rows here).
        const int Have = Rows.Count();
        for (int i = 0; Rows.Count() < ItemCount && Have > 0; ++i)
            Rows.Append(Rows.GetItem(i % Have));
        Rows.SetCurrentItemIndex(0);

        const int Kinds[] = {cgcDate,         cgcIndex,      cgcDesc,          cgcTime,         cgcLumpSum,
                             cgcEnhancement,  cgcPhase,      cgcTask,          cgcActivity,     cgcLAActivity,
                             cgcCMSActivity,  cgcClaim1Column, cgcFE,          cgcCounsel,      cgcRatesClass,
                             cgcDisbs,        cgcPart,       cgcAttsN260Section, cgcPartyN260Section, cgcEntryNo,
                             cgcRecoverability, cgcDocRef,   cgcProperties};
        for (int Kind : Kinds) {
            auto* C = new TGridColItem(&Columns);
            C->SetColType(Kind);
            SetDefaultColumnValues(dtPartAtts, *C, true, false);
            Columns.Add(C, -1);
        }
    }
    void Gather(TAttendanceList& List)
    {
        for (int i = 0; i < List.Count(); ++i)
            Rows.Append(List.Attendance(i));
    }

    TBill Bill;
    GatheredList Rows;
    TGridList Columns{nullptr, true};
};

GridFile& File() { return kr::bench::BenchCase<GridFile>(); }

struct Screen
{
    Screen()
    {
        Window.resize(1920, 1080);
        Grid = new TObjectGrid(&Window);
        Grid->setGeometry(0, 0, 1920, 1080);
        Grid->SetColumns(&File().Columns);
        Grid->SetRows(&File().Rows);
        Window.show();
        Window.activateWindow();
        QApplication::setActiveWindow(&Window);
        QApplication::processEvents();
        Grid->setFocus();
        QApplication::processEvents();
    }
    void Paint(QRect Clip = QRect())
    {
        QPainter P(&Image);
        if (Clip.isValid())
            P.setClipRect(Clip);
        Grid->PaintGrid(P, Clip.isValid() ? Clip : Image.rect());
        benchmark::DoNotOptimize(Image.bits());
    }
    QImage Image{QSize(1920, 1080), QImage::Format_RGB32};
    QWidget Window;
    TObjectGrid* Grid;
};

// Made after the file it shows, so freed before it.
Screen& View() { return kr::bench::BenchCase<Screen>(); }

void BM_PaintViewport(benchmark::State& State)
{
    Screen& S = View();
    S.Grid->MoveTopLeft(1, 1);
    for (auto _ : State)
        S.Paint();
}

void BM_PaintViewportColdCache(benchmark::State& State)
{
    Screen& S = View();
    S.Grid->MoveTopLeft(1, 1);
    int Top = 1;
    for (auto _ : State) {
        // Rows not painted before: their texts are computed as they show.
        State.PauseTiming();
        Top += 60;
        if (Top > ItemCount - 100)
            Top = 1;
        S.Grid->HideEditor();
        S.Grid->MoveTopLeft(1, Top);
        for (int D = Top; D < Top + 60; ++D)
            if (auto* R = S.Grid->RowObjectD(D))
                R->ClearDataInternal(-1);
        State.ResumeTiming();
        S.Paint();
    }
}

void BM_PageDownAndRepaint(benchmark::State& State)
{
    Screen& S = View();
    S.Grid->MoveCurrentCell(1, 1, true);
    for (auto _ : State) {
        if (S.Grid->CurrentRowD() > ItemCount - 200) {
            State.PauseTiming();
            S.Grid->MoveCurrentCell(1, 1, true);
            State.ResumeTiming();
        }
        int Key = Qt::Key_PageDown;
        S.Grid->KeyDown(Key, Qt::NoModifier);
        S.Paint();
    }
}

void BM_TypeTimeTabToFreshTotals(benchmark::State& State)
{
    Screen& S = View();
    GridBenchHub Hub;
    int Results = 0;
    GridFile& F = File();
    Hub.Totals.Open(
        -1, [&F] { return std::vector<const TBill*>{&F.Bill}; }, [&Results](const TCalcGroup&) { ++Results; });
    auto WaitForResult = [&Results] {
        const int Before = Results;
        const auto Start = std::chrono::steady_clock::now();
        while (Results == Before && std::chrono::steady_clock::now() - Start < std::chrono::seconds(10))
            QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    };
    WaitForResult();
    const int TimeCol = S.Grid->ColumnIndexD(cgcTime);
    double GridMs = 0;
    double TotalsMs = 0;
    int Minutes = 0;
    for (auto _ : State) {
        S.Grid->MoveCurrentCell(TimeCol, 5, true);
        QWidget* Edit = S.Grid->EditCtrl();
        // The typed time replaces the cell's text, as its caret rule has it.
        if (auto* Line = qobject_cast<QLineEdit*>(Edit))
            Line->selectAll();
        // Always a different time, or nothing would be stored and no
        // totals would follow.
        Minutes = static_cast<TAttendance*>(S.Grid->RowObjectD(5))->Time() % 200 + 7;
        const QString Typed = QStringLiteral("%1:%2").arg(Minutes / 60).arg(Minutes % 60, 2, 10, QLatin1Char('0'));
        const auto Start = std::chrono::steady_clock::now();
        for (QChar Ch : Typed) {
            QKeyEvent Press(QEvent::KeyPress, 0, Qt::NoModifier, QString(Ch));
            QApplication::sendEvent(Edit, &Press);
        }
        QKeyEvent Tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
        QApplication::sendEvent(Edit, &Tab);
        // The repaint of what the store and the move invalidated: the edited
        // cell and the new current one.
        S.Paint(S.Grid->CellRect(TimeCol, 5).united(S.Grid->CellRect(TimeCol + 1, 5)));
        const auto Stored = std::chrono::steady_clock::now();
        WaitForResult();
        const auto Done = std::chrono::steady_clock::now();
        GridMs += std::chrono::duration<double, std::milli>(Stored - Start).count();
        TotalsMs += std::chrono::duration<double, std::milli>(Done - Stored).count();
    }
    State.counters["grid_ms"] = GridMs / double(State.iterations());
    State.counters["totals_ms"] = TotalsMs / double(State.iterations());
}

void BM_Sort(benchmark::State& State, int Keys)
{
    Screen& S = View();
    GridFile& F = File();
    for (auto _ : State) {
        F.Rows.ClearSortArray();
        F.Rows.AddToSortArray(S.Grid->ColumnIndexD(cgcFE), false);
        if (Keys > 1)
            F.Rows.AddToSortArray(S.Grid->ColumnIndexD(cgcDate), true);
        S.Grid->SortColumns(stColumn);
    }
}

void BM_SortOneKey(benchmark::State& State) { BM_Sort(State, 1); }
void BM_SortTwoKeys(benchmark::State& State) { BM_Sort(State, 2); }

void BM_SelectAll(benchmark::State& State)
{
    Screen& S = View();
    S.Grid->SetMultiSelectMode(true);
    for (auto _ : State) {
        S.Grid->SelectAll();
        benchmark::DoNotOptimize(S.Grid->SelectedCount());
        State.PauseTiming();
        S.Grid->ClearSelection(true);
        State.ResumeTiming();
    }
    S.Grid->SetMultiSelectMode(false);
}

// 100,000 rows added one after another to a list that does not own them,
// each made current as it comes, as the all-parts windows gather theirs, and
// to a list that owns them.
void BM_AddRows(benchmark::State& State, bool Owning)
{
    std::vector<std::unique_ptr<TGridRowItem>> Made;
    if (!Owning)
        for (int i = 0; i < ItemCount; ++i)
            Made.push_back(std::make_unique<TGridRowItem>(nullptr));
    for (auto _ : State) {
        TGridList List(nullptr, Owning);
        for (int i = 0; i < ItemCount; ++i) {
            TGridItem* Row = Owning ? new TGridRowItem(nullptr) : Made[size_t(i)].get();
            List.Add(Row, -1);
            List.SetCurrentItem(Row);
        }
        benchmark::DoNotOptimize(List.CurrentItemIndex());
    }
}

void BM_AddRowsGathered(benchmark::State& State) { BM_AddRows(State, false); }
void BM_AddRowsOwned(benchmark::State& State) { BM_AddRows(State, true); }

void BM_RowCacheMemory(benchmark::State& State)
{
    Screen& S = View();
    GridFile& F = File();
    long Before = 0;
    long After = 0;
    for (auto _ : State) {
        for (int i = 0; i < F.Rows.Count(); ++i)
            static_cast<TGridRowItem*>(F.Rows.GetItem(i))->ClearDataInternal(-1);
        Before = ResidentKB();
        // Every row painted once: each shown column's texts cached.
        for (int Top = 1; Top < ItemCount; Top += 40) {
            S.Grid->HideEditor();
            S.Grid->MoveTopLeft(1, Top);
            S.Paint();
        }
        After = ResidentKB();
    }
    State.counters["cache_MB"] = double(After - Before) / 1024.0;
}

} // namespace

BENCHMARK(BM_PaintViewport)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PaintViewportColdCache)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PageDownAndRepaint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TypeTimeTabToFreshTotals)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortOneKey)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SortTwoKeys)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SelectAll)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AddRowsGathered)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_AddRowsOwned)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_RowCacheMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

// Offscreen widgets need a QApplication; the totals arrive through its loop.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication Application(argc, argv);
    return kr::bench::RunBenchmarks(argc, argv);
}
