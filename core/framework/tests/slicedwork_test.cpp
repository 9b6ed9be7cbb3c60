// Work run a slice at a time on the caller's thread: it goes on from where
// it paused, what it throws is kept, a work dropped while paused unwinds
// its own stack, and the pause points of general code pause only on the
// work's own test.

#include "core/framework/slicedwork.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

TEST(SlicedWork, GoesOnFromEachPauseAndKeepsWhatItThrew)
{
    std::vector<int> Seen;
    kr::TSlicedWork* Self = nullptr;
    kr::TSlicedWork Work([&] {
        // Deep enough that its frames must be the work's own stack's.
        std::string Deep(64 * 1024, 'x');
        for (int i = 0; i < 3; ++i) {
            Seen.push_back(i);
            Self->Pause();
        }
        Seen.push_back(int(Deep.size()));
        throw std::runtime_error("at the end");
    });
    Self = &Work;
    EXPECT_FALSE(Work.InWork());
    for (int Slice = 0; Slice < 3; ++Slice) {
        EXPECT_FALSE(Work.Resume());
        EXPECT_EQ(Seen.size(), size_t(Slice + 1));
    }
    EXPECT_TRUE(Work.Resume());
    EXPECT_TRUE(Work.Ended());
    EXPECT_EQ(Seen.back(), 64 * 1024);
    ASSERT_TRUE(Work.Error());
    EXPECT_THROW(std::rethrow_exception(Work.Error()), std::runtime_error);
    // Ended, it stays ended.
    EXPECT_TRUE(Work.Resume());
}

TEST(SlicedWork, ADroppedWorkUnwindsAndAResumeFromInsideDoesNothing)
{
    bool Unwound = false;
    bool Stopped = false;
    bool NestedResume = true;
    {
        kr::TSlicedWork* Self = nullptr;
        auto Work = std::make_unique<kr::TSlicedWork>([&] {
            struct TGuard
            {
                bool& Flag;
                ~TGuard() { Flag = true; }
            } Guard{Unwound};
            NestedResume = Self->Resume();
            try {
                for (;;)
                    Self->Pause();
            } catch (const EkrAbort&) {
                Stopped = true;
                throw;
            }
        });
        Self = Work.get();
        EXPECT_FALSE(Work->Resume());
        EXPECT_FALSE(Unwound);
    }
    EXPECT_FALSE(NestedResume);
    EXPECT_TRUE(Stopped);
    EXPECT_TRUE(Unwound);
}

TEST(SlicedWork, PausePointsPauseOnlyWhenTheWorksTestSaysSo)
{
    int Points = 0;
    kr::TSlicedWork Work([&] {
        for (int i = 0; i < 10; ++i) {
            ++Points;
            kr::TSlicedWork::PausePoint();
        }
    });
    // Outside any work a pause point does nothing.
    kr::TSlicedWork::PausePoint();
    int Asked = 0;
    Work.SetPausePoints([&] { return ++Asked % 4 == 0; });
    EXPECT_FALSE(Work.Resume());
    EXPECT_EQ(Points, 4);
    Work.SetPausePoints(nullptr);
    EXPECT_TRUE(Work.Resume());
    EXPECT_EQ(Points, 10);
}

} // namespace
