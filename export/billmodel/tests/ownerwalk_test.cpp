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
