// Background readers of enhancements while the main thread edits and
// commits, each change stopping the reader first through the hub, as the
// totals thread is stopped. Run under ThreadSanitizer as well.

#include "core/framework/ui.h"
#include "core/model/global.h"
#include "core/model/modelclasses.h"
#include "tests/support/testkarvell.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

namespace {

// A hub whose calculation thread reads enhancements until it is stopped.
class TReadingHub final : public TUIService
{
public:
    TReadingHub() { FPrevious = InstallUIService(this); }
    ~TReadingHub() override
    {
        StopCalcThread(true);
        InstallUIService(FPrevious);
    }

    std::function<void()> Read;
    std::atomic<int> Passes{0};

    void Start()
    {
        StopCalcThread(true);
        FStop = false;
        FWorker = std::thread([this] {
            while (!FStop.load()) {
                Read();
                ++Passes;
            }
        });
    }
    void StopCalcThread(bool) override
    {
        if (FWorker.joinable()) {
            FStop = true;
            FWorker.join();
        }
    }

private:
    TUIService* FPrevious = nullptr;
    std::thread FWorker;
    std::atomic<bool> FStop{false};
};

} // namespace

TEST(EnhancementThreads, BackgroundReadsSeeCommittedValuesAndLeaveTheTableAlone)
{
    RegisterModelClasses();
    TTestKarvell App;
    TReadingHub Hub;
    TKRGlobal::ClearEnhancementCache(false);

    std::vector<std::unique_ptr<TKRGlobal>> Items;
    for (int i = 0; i < 4; ++i) {
        Items.push_back(std::make_unique<TKRGlobal>());
        Items.back()->EnhancementW()->SetActualValue(rcPreparation, Currency::FromPounds(10));
        Items.back()->SaveEnhancement();
    }
    // Never read on the main thread: no entry yet.
    TKRGlobal Unread;
    const int Entries = TKRGlobal::EnhancementCount();

    std::atomic<int64_t> Seen{0};
    Hub.Read = [&] {
        int64_t Sum = 0;
        for (auto& Item : Items)
            Sum += Item->EnhancementR()->ActualValue(rcPreparation).Raw();
        const TEnhancementItem* None = Unread.EnhancementR();
        EXPECT_EQ(None->ActualValue(rcPreparation), Currency());
        EXPECT_EQ(None->Exclude(), eeNo);
        Seen = Sum;
    };

    for (int Round = 0; Round < 40; ++Round) {
        Hub.Start();
        while (Hub.Passes.load() == 0)
            std::this_thread::yield();
        Hub.Passes = 0;
        // Each setter and the commit stop the reader before they change.
        TKRGlobal& Item = *Items[static_cast<size_t>(Round % 4)];
        Item.EnhancementW()->SetActualValue(rcPreparation, Currency::FromPounds(10 + Round));
        Item.SaveEnhancement();
    }
    Hub.StopCalcThread(true);

    // Reads alone leave the table exactly as it was.
    const QString Before = TKRGlobal::EnhancementDbgStr();
    Hub.Passes = 0;
    Hub.Start();
    while (Hub.Passes.load() < 50)
        std::this_thread::yield();
    Hub.StopCalcThread(true);
    EXPECT_EQ(TKRGlobal::EnhancementDbgStr(), Before);

    EXPECT_EQ(Unread.EnhancementIndex(), -1) << "a background read adds no entry";
    EXPECT_LE(TKRGlobal::EnhancementCount(), Entries + 4);
    EXPECT_GT(Seen.load(), 0);
    int Users = 0;
    for (int i = 0; i < TKRGlobal::EnhancementCount(); ++i)
        Users += TKRGlobal::EnhancementRefCount(i);
    EXPECT_EQ(Users, 4);
    TKRGlobal::ClearEnhancementCache(false);
}
