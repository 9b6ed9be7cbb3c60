// The totals thread behind the hub: results reach the consumer on the main
// thread, a run of edits starts one calculation, a full recalculation's
// amounts are stored on the main thread, a stop ends the walk at the next
// item and returns only once the thread has ended, and a bill edited and
// read while full recalculations run stays free of races (the tsan preset
// runs this file under ThreadSanitizer).

#include "core/calc/totals/calctotals.h"
#include "core/calc/totals/calcthread.h"
#include "core/calc/totals/tests/totalsfixture.h"
#include "core/calc/totals/totalshub.h"
#include "core/framework/ui.h"
#include "tests/support/transfertesting.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <thread>

namespace {

using namespace kr::test;

// The hub's totals side installed as the program's hub.
class TotalsTestHub : public TUIService
{
public:
    TotalsTestHub() { FPrevious = InstallUIService(this); }
    ~TotalsTestHub() override
    {
        Totals.Close();
        InstallUIService(FPrevious);
    }
    void ChangeData() override
    {
        TUIService::ChangeData();
        Totals.ChangeData(VerifyingFile());
    }
    void StopCalcThread(bool DontRestart) override { Totals.StopCalcThread(DontRestart); }
    void StopCalcThreadFor(TkrObj* Changed) override { Totals.StopCalcThreadFor(Changed); }
    void UpdateTotals(bool Full) override { Totals.UpdateTotals(Full, VerifyingFile()); }

    TTotalsHub Totals;

private:
    TUIService* FPrevious = nullptr;
};

class CalcThread : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Step = &F.AddStep();
        for (int i = 0; i < 4; ++i)
            Items.push_back(&TotalsBill::AddWork(*Step->Attendances(), WAIP, 60));
    }

    void Open(int Recoverability = 0)
    {
        Hub.Totals.Open(
            Recoverability, [this] { return std::vector<const TBill*>{&F.Bill}; },
            [this](const TCalcGroup& G) {
                Last = G.Totals();
                ++Results;
            });
    }

    // Runs the event loop until the next result arrives (false when none
    // comes within a generous bound, so that a fault fails instead of
    // hanging).
    bool NextResult()
    {
        return WaitForMoreResults(Results, Results);
    }

    TotalsBill F;
    TotalsTestHub Hub;
    TProceduralStep* Step = nullptr;
    std::vector<TAttendance*> Items;
    std::optional<TTotals> Last;
    int Results = 0;
};

TEST_F(CalcThread, TheResultReachesTheConsumer)
{
    Open();
    ASSERT_TRUE(NextResult());
    EXPECT_EQ(Last->ProfitIPNet, Money("720"));
    EXPECT_TRUE(Hub.Totals.Thread().LastFull());
    EXPECT_FALSE(Hub.Totals.Thread().Running());
}

TEST_F(CalcThread, ARunOfEditsStartsOneCalculation)
{
    Open();
    ASSERT_TRUE(NextResult());
    const int Started = Hub.Totals.Thread().Started();
    for (TAttendance* A : Items)
        A->SetTime(30);
    ASSERT_TRUE(NextResult());
    EXPECT_EQ(Hub.Totals.Thread().Started(), Started + 1);
    EXPECT_FALSE(Hub.Totals.Thread().LastFull());
    EXPECT_EQ(Last->ProfitIPNet, Money("360"));
}

TEST_F(CalcThread, AFullRecalculationStoresItsAmountsOnTheMainThread)
{
    Open();
    ASSERT_TRUE(NextResult());
    static_cast<TRates*>(F.Part->Rates()->ItemAt(0))->Preparation()->SetAmount(Money("240"));
    for (TAttendance* A : Items)
        A->StoreCalculatedAmount(Money("180"));
    UI->UpdateTotals(true);
    ASSERT_TRUE(NextResult());
    EXPECT_EQ(Last->ProfitIPNet, Money("960"));
    for (TAttendance* A : Items)
        EXPECT_EQ(A->RawAmount(), Money("240"));
    // The next walk counts the amounts stored, not those it kept of the
    // items before.
    UI->UpdateTotals(false);
    ASSERT_TRUE(NextResult());
    EXPECT_EQ(Last->ProfitIPNet, Money("960"));
}

// The check searches work the amounts of the items they find out again at
// the rates in force: the totals follow.
TEST_F(CalcThread, AmountsACheckSearchWorksOutReachTheTotals)
{
    Open();
    ASSERT_TRUE(NextResult());
    static_cast<TRates*>(F.Part->Rates()->ItemAt(0))->Preparation()->SetAmount(Money("240"));
    ASSERT_TRUE(NextResult());
    EXPECT_EQ(Last->ProfitIPNet, Money("720"));
    QList<TAttendance*> Found;
    Step->Attendances()->SearchForUnassignedPhaseAtts(Found, QString(), nullptr);
    ASSERT_EQ(Found.size(), Items.size());
    EXPECT_EQ(Items[0]->RawAmount(), Money("240"));
    UI->UpdateTotals(false);
    ASSERT_TRUE(NextResult());
    EXPECT_EQ(Last->ProfitIPNet, Money("960"));
}

TEST_F(CalcThread, NothingStartsWhileAFileIsVerifiedOrWhenToldNotToRestart)
{
    Open();
    ASSERT_TRUE(NextResult());
    const int Started = Hub.Totals.Thread().Started();
    Hub.SetVerifyingFile(true);
    Items[0]->SetTime(10);
    Hub.SetVerifyingFile(false);
    UI->UpdateTotals(false);
    UI->StopCalcThread(true);
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(Hub.Totals.Thread().Started(), Started);
}

TEST_F(CalcThread, AStopEndsTheWalkAtTheNextItemAndWaitsForTheThread)
{
    std::atomic<int> Checks{0};
    std::atomic<bool> Waiting{false};
    TCalcThread& Thread = Hub.Totals.Thread();
    // On the worker: at the second item's check, wait until the stop has
    // been asked for.
    Thread.SetCheckHook([&] {
        if (++Checks == 5) {
            Waiting = true;
            while (!Thread.StopRequested())
                std::this_thread::yield();
        }
    });
    Thread.SetSource([this] { return std::vector<const TBill*>{&F.Bill}; });
    Thread.Start(false, 0);
    while (!Waiting)
        std::this_thread::yield();
    UI->StopCalcThread(true);
    EXPECT_FALSE(Thread.Running());
    // The thread has ended (the stop waited for it): nothing checks any
    // more, and nothing arrives.
    const int After = Checks;
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(Checks, After);
    EXPECT_EQ(Thread.Delivered(), 0);
}

// A stop that comes before the worker has taken up its job: the job never
// runs, however the two threads meet, so a change after the stop is never
// read by a calculation started before it.
TEST_F(CalcThread, AJobStoppedBeforeItIsTakenUpNeverRuns)
{
    std::atomic<bool> Stopped{false};
    std::atomic<int> ChecksAfterStop{0};
    TCalcThread& Thread = Hub.Totals.Thread();
    Thread.SetCheckHook([&] {
        if (Stopped)
            ++ChecksAfterStop;
    });
    Thread.SetSource([this] { return std::vector<const TBill*>{&F.Bill}; });
    for (int Round = 0; Round < 200; ++Round) {
        Thread.Start(Round % 2 == 0, 0);
        Thread.Stop();
        Stopped = true;
        Items[0]->SetTime(10 + Round % 50);
        Stopped = false;
    }
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(ChecksAfterStop, 0);
    EXPECT_EQ(Thread.Delivered(), 0);
    EXPECT_FALSE(Thread.Running());
}

// One worker takes every calculation in turn: each start delivers its own
// result, of the bill as it stands at that start.
TEST_F(CalcThread, EveryStartDeliversItsOwnResult)
{
    TCalcThread& Thread = Hub.Totals.Thread();
    Thread.SetSource([this] { return std::vector<const TBill*>{&F.Bill}; });
    for (int Round = 0; Round < 50; ++Round) {
        Items[Round % 4]->SetTime(1 + Round);
        Thread.Start(Round % 5 == 0, 0);
        Thread.WaitAndDeliver();
        ASSERT_EQ(Thread.Delivered(), Round + 1);
        ASSERT_NE(Thread.LastResult(), nullptr);
        TCalcRun Run;
        TCalcGroup Check;
        ASSERT_TRUE(Check.Calculate({&F.Bill}, false, 0, Run));
        EXPECT_EQ(Thread.LastResult()->Totals().ProfitIPNet, Check.Totals().ProfitIPNet) << "round " << Round;
    }
}

// The totals thread goes with its window while a calculation runs, or
// while one is only queued: it ends the walk and the worker, and nothing
// arrives afterwards.
TEST_F(CalcThread, TheThreadGoesWhileACalculationRuns)
{
    for (int i = 0; i < 2000; ++i)
        TotalsBill::AddWork(*Step->Attendances(), WAIP, 10 + i % 7);
    for (int Round = 0; Round < 20; ++Round) {
        auto Thread = std::make_unique<TCalcThread>();
        int Results = 0;
        Thread->SetSource([this] { return std::vector<const TBill*>{&F.Bill}; });
        Thread->SetConsumer([&Results](const TCalcGroup&) { ++Results; });
        Thread->Start(true, -1);
        if (Round % 2)
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        Thread.reset();
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        EXPECT_EQ(Results, 0);
    }
}

// Edits of every kind and reads as the grid and a save make them, while
// full recalculations keep running.
TEST_F(CalcThread, EditsAndReadsWhileFullRecalculationsRun)
{
    for (int i = 0; i < 2000; ++i)
        TotalsBill::AddWork(*Step->Attendances(), i % 2 ? WAIP : WACLS, 10 + i % 7);
    TAttendanceList& L = *Step->Attendances();
    Open(-1);
    TXmlDocument BeforeImage;
    TXmlNode Before = BeforeImage.CreateRoot("Item");
    Items[1]->XMLTransfer(true, Before);
    for (int Round = 0; Round < 30; ++Round) {
        UI->UpdateTotals(true);
        QCoreApplication::processEvents();
        // Let the worker get going before the next change.
        std::this_thread::sleep_for(std::chrono::microseconds(100));
        switch (Round % 6) {
        case 0: // list changes
            TotalsBill::AddWork(L, WAIP, 5);
            L.Delete(L.ItemAt(L.Count() - 1), true);
            break;
        case 1: // single-field setters
            Items[0]->SetTime(20 + Round);
            Items[2]->SetRecoverability(Round % 2 ? 50 : 100);
            break;
        case 2: // an enhancement
            Items[3]->SetEnhStr(Round % 4 ? QStringLiteral("12.5") : QStringLiteral("0"));
            break;
        case 3: // undo: the hub stops the thread, restores the item's before
                // image and reports the change
            UI->StopCalcThread(false);
            Items[1]->XMLTransfer(false, Before);
            UI->ChangeData();
            break;
        case 4: // the grid reads cells
            for (int i = 0; i < L.Count(); ++i) {
                L.Attendance(i)->DataString(cgcTime, false, false);
                L.Attendance(i)->DataString(cgcAmount, false, false);
            }
            break;
        case 5: { // a save reads the whole bill
            TXmlDocument Saved;
            WriteXml(F.Bill, Saved.CreateRoot("Bill"));
            break;
        }
        }
    }
    ASSERT_TRUE(NextResult());
    // The last result is that of the bill as it now stands.
    TCalcRun Run;
    TCalcGroup Check;
    ASSERT_TRUE(Check.Calculate({&F.Bill}, false, -1, Run));
    EXPECT_EQ(Last->Total(), Check.Totals().Total());
}

} // namespace
