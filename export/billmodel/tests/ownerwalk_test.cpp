// A line's and a part's bill while lines are written out: found once for the
// walk, never carried past it, never taken before the line has a bill, and
// never handed to a copy.

#include "export/billmodel/exportingbill.h"
#include "export/billmodel/exportingbillcontainer.h"
#include "export/billmodel/exportingbillpart.h"
#include "export/billmodel/ownerwalk.h"
#include "tests/support/testkarvell.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using kr::billmodel::TOwnerBillMemo;
using kr::billmodel::TOwnerWalk;

class OwnerWalk : public ::testing::Test
{
protected:
    // A line in a container of a part of Bill.
    TExportingBillSchItem* LineIn(TExportingBillContainerItem& Row)
    {
        return Row.Items()->Append(std::make_unique<TExportingBillSchItem>(&Row, 0, Row.Items(), dtDocuments));
    }

    TTestKarvell App;
    TExportingBill First;
    TExportingBill Second;
    TExportingBillPart FirstPart{&First};
    TExportingBillPart SecondPart{&Second};
    TExportingBillContainerItem FirstRow{&FirstPart, 0, nullptr, dtDocuments};
    TExportingBillContainerItem SecondRow{&SecondPart, 0, nullptr, dtDocuments};
};

TEST_F(OwnerWalk, AWalkIsOpenOnlyWhileItLastsAndEachIsItsOwn)
{
    EXPECT_EQ(TOwnerWalk::Current(), 0u);
    uint64_t Outer = 0;
    {
        const TOwnerWalk A;
        Outer = TOwnerWalk::Current();
        EXPECT_NE(Outer, 0u);
        {
            const TOwnerWalk B;
            EXPECT_NE(TOwnerWalk::Current(), Outer) << "a nested walk is another walk";
        }
        EXPECT_EQ(TOwnerWalk::Current(), Outer) << "the outer walk is open again";
    }
    EXPECT_EQ(TOwnerWalk::Current(), 0u);
    const TOwnerWalk Later;
    EXPECT_NE(TOwnerWalk::Current(), Outer) << "a later walk does not reuse a number";
}

TEST_F(OwnerWalk, ALineFindsTheBillItIsInAtEachWalk)
{
    TExportingBillSchItem* Line = LineIn(FirstRow);
    {
        const TOwnerWalk Walk;
        EXPECT_EQ(Line->OwnerBill(), &First);
        EXPECT_EQ(Line->OwnerBill(), &First) << "asked again in the same walk";
        EXPECT_EQ(FirstPart.ExportingBill(), &First);
        EXPECT_EQ(FirstRow.OwnerBill(), &First);
    }
    // Between walks the line moves to the other bill: the next walk finds
    // the new one, as does a question outside any walk.
    Line->SetParent(SecondRow.Items());
    EXPECT_EQ(Line->OwnerBill(), &Second);
    const TOwnerWalk Walk;
    EXPECT_EQ(Line->OwnerBill(), &Second);
}

TEST_F(OwnerWalk, ALineWithoutABillFindsTheOneItIsPutInLater)
{
    TExportingBillContainerItem Loose{nullptr, 0, nullptr, dtDocuments};
    TExportingBillSchItem* Line = LineIn(Loose);
    TExportingBillPart LoosePart;
    const TOwnerWalk Walk;
    EXPECT_EQ(Line->OwnerBill(), nullptr);
    EXPECT_EQ(LoosePart.ExportingBill(), nullptr);
    Loose.SetParent(&FirstPart);
    LoosePart.SetParent(&Second);
    EXPECT_EQ(Line->OwnerBill(), &First) << "no bill is not kept as the answer";
    EXPECT_EQ(LoosePart.ExportingBill(), &Second);
}

// The container a line is in, asked in and out of walks while the line moves.
TEST_F(OwnerWalk, ALineFindsTheContainerItIsInWhereverItMoves)
{
    TExportingBillSchItem* Line = LineIn(FirstRow);
    {
        const TOwnerWalk Walk;
        EXPECT_EQ(Line->ParentContainer(), &FirstRow);
        EXPECT_EQ(Line->ParentContainer(), &FirstRow) << "asked again in the same walk";
        Line->SetParent(SecondRow.Items());
        EXPECT_EQ(Line->ParentContainer(), &SecondRow) << "moved during the walk";
        {
            const TOwnerWalk Nested;
            EXPECT_EQ(Line->ParentContainer(), &SecondRow) << "in a nested walk";
            Line->SetParent(FirstRow.Items());
            EXPECT_EQ(Line->ParentContainer(), &FirstRow) << "moved back in the nested walk";
        }
        EXPECT_EQ(Line->ParentContainer(), &FirstRow) << "the outer walk again, after the nested one moved it";
    }
    // Between walks the line moves: the next walk, and a question outside
    // any walk, find the new container.
    Line->SetParent(SecondRow.Items());
    EXPECT_EQ(Line->ParentContainer(), &SecondRow);
    const TOwnerWalk Walk;
    EXPECT_EQ(Line->ParentContainer(), &SecondRow);
    Line->SetParent(FirstRow.Items());
    const TOwnerWalk Later;
    EXPECT_EQ(Line->ParentContainer(), &FirstRow);
}

TEST_F(OwnerWalk, ALineInALooseListFindsTheContainerTheListIsPutInLater)
{
    TExportingList Loose{nullptr};
    auto* Line = Loose.Append(std::make_unique<TExportingBillSchItem>(&Loose, 0, &Loose, dtDocuments));
    const TOwnerWalk Walk;
    EXPECT_EQ(Line->ParentContainer(), nullptr);
    Loose.SetParent(&FirstRow);
    EXPECT_EQ(Line->ParentContainer(), &FirstRow) << "no container is not kept as the answer";
}

TEST_F(OwnerWalk, ACopyOfAMemoFindsItsOwnBill)
{
    const TOwnerWalk Walk;
    TOwnerBillMemo Memo;
    EXPECT_EQ(Memo.Of(&FirstRow), &First);
    TOwnerBillMemo Copy(Memo);
    EXPECT_EQ(Copy.Of(&SecondRow), &Second) << "copied";
    TOwnerBillMemo Assigned;
    EXPECT_EQ(Assigned.Of(&SecondRow), &Second);
    Assigned = Memo;
    EXPECT_EQ(Assigned.Of(&FirstRow), &First) << "assigned";
}

} // namespace
