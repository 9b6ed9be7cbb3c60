// The pool an export's lines are made from: lines made while it is in use
// come from it and the rest from the heap, room a line gives back serves
// the next line, the whole room is free again once every line has gone,
// and a pool its document let go lives until its last line goes. A list
// already in order keeps its order through the lines' stable sort, as does
// a list of equal lines.

#include "export/model/exportingdocument.h"
#include "export/model/exportlinepool.h"
#include "tests/support/testkarvell.h"

#include "exportmodelfixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using kr::exportmodel::TLinePool;

class LinePool : public ::testing::Test
{
protected:
    TTestKarvell App;
    TExportingDocument Doc;
    TTestSchedules Schedules{&Doc};
    TTestPart* Part = Schedules.AddPart();

    // Lines made with Pool in use (none: the heap), appended to the part.
    std::vector<TTestLine*> Make(TLinePool* Pool, int Count)
    {
        const TLinePool::TUse Use(Pool);
        std::vector<TTestLine*> Made;
        for (int i = 0; i < Count; ++i)
            Made.push_back(AddLine(*Part, ewtProfit));
        return Made;
    }
};

TEST_F(LinePool, LinesComeFromThePoolInUseAndGoBackAtOnce)
{
    TLinePool* Pool = Doc.LinePool();
    ASSERT_EQ(Pool, Doc.LinePool());
    const std::vector<TTestLine*> Heap = Make(nullptr, 3);
    const std::vector<TTestLine*> Pooled = Make(Pool, 2000);
    for (TTestLine* L : Heap)
        EXPECT_FALSE(Pool->Holds(L));
    for (TTestLine* L : Pooled)
        EXPECT_TRUE(Pool->Holds(L));
    EXPECT_EQ(Pool->LiveCount(), Pooled.size());
    const size_t Blocks = Pool->BlockCount();
    EXPECT_GT(Blocks, 1u);
    // Uses nest: the inner one ends, the outer one is in use again.
    {
        const TLinePool::TUse Outer(Pool);
        { const TLinePool::TUse Inner(nullptr); }
        auto Line = std::make_unique<TTestLine>(Part);
        EXPECT_TRUE(Pool->Holds(Line.get()));
    }
    // A line that goes gives its room to the next line of its size.
    TTestLine* Gone = Pooled[7];
    Part->Items()->Delete(Gone, true);
    EXPECT_EQ(Pool->LiveCount(), Pooled.size() - 1);
    TTestLine* Next = Make(Pool, 1).front();
    EXPECT_EQ(static_cast<void*>(Next), static_cast<void*>(Gone));
    // Every line gone: the pool keeps its blocks and fills them again from
    // the first, where its first line was.
    void* First = Pooled.front();
    Part->Items()->Clear();
    EXPECT_EQ(Pool->LiveCount(), 0u);
    EXPECT_EQ(Pool->BlockCount(), Blocks);
    EXPECT_EQ(static_cast<void*>(Make(Pool, 1).front()), First);
    Part->Items()->Clear();
}

TEST_F(LinePool, AbandonedPoolLivesUntilItsLastLineGoes)
{
    auto* Pool = new TLinePool;
    const std::vector<TTestLine*> Lines = Make(Pool, 50);
    Pool->Abandon();
    // The lines are still whole and go as any line does.
    for (TTestLine* L : Lines)
        L->SetDescription(QStringLiteral("still here"));
    EXPECT_EQ(Lines.back()->Description(), QStringLiteral("still here"));
    Part->Items()->Clear();
    // A pool with no line left goes at once.
    (new TLinePool)->Abandon();
}

TEST_F(LinePool, StableSortKeepsListsInOrderAndOrdersTheRest)
{
    // Natural orders as made, and the order a stable sort by order gives
    // (lines of equal order keep the order they were made in).
    const std::vector<std::vector<int>> Cases = {
        {}, {4}, {1, 2, 3, 4}, {1, 1, 1}, {1, 2, 2, 3}, {4, 3, 2, 1}, {2, 1, 2, 1}, {1, 3, 2, 3, 1},
    };
    for (const std::vector<int>& Orders : Cases) {
        Part->Items()->Clear();
        std::vector<TTestLine*> Made;
        for (int Order : Orders) {
            TTestLine* L = AddLine(*Part, ewtProfit);
            L->SetNaturalOrder(Order);
            Made.push_back(L);
        }
        std::vector<TTestLine*> Expected = Made;
        std::stable_sort(Expected.begin(), Expected.end(),
                         [](TTestLine* A, TTestLine* B) { return A->NaturalOrder() < B->NaturalOrder(); });
        Part->Items()->StableSort([](TGridItem* A, TGridItem* B) {
            const int OA = static_cast<TTestLine*>(A)->NaturalOrder();
            const int OB = static_cast<TTestLine*>(B)->NaturalOrder();
            return OA < OB ? -1 : OA > OB ? 1 : 0;
        });
        std::vector<TTestLine*> Got;
        for (int i = 0; i < Part->Items()->Count(); ++i)
            Got.push_back(static_cast<TTestLine*>(Part->Items()->GetItem(i)));
        EXPECT_EQ(Got, Expected) << ::testing::PrintToString(Orders);
    }
}

} // namespace
