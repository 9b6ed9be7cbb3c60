// The bill's pending work (imported, not yet placed in a part) is never
// deleted with an assignment: it is left unassigned, its other links follow
// the renumbered list, and the data checks report it under its own name.

#include "app/dataclasses.h"
#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/work/attendance.h"
#include "core/work/disbursementlist.h"
#include "core/work/feeearner.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"

#include <gtest/gtest.h>

namespace {

// Gives each test one part, three fee earners, three counsel, and pending work in which item i is
// linked to assignment i. The links of all items are then compared as plain lists of numbers.
class BillPendingWork : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterDataClasses();
        Bill.Parts()->Add(nullptr, -1);
        // No assignment is added by hand. The tests count on these additions giving work and
        // counsel assignments with the indexes 0 to 2.
        for (int i = 0; i < 3; ++i) {
            Bill.FeeEarners()->Add(nullptr, -1);
            Bill.Counsel()->Add(nullptr, -1);
        }
        Pending = dynamic_cast<TAttendanceList*>(Bill.PendingAtts());
        // A failed assertion in SetUp keeps the test body from running, so the tests use Pending
        // without checking it.
        ASSERT_NE(Pending, nullptr);
        for (int Link : {0, 1, 2}) {
            auto* A = dynamic_cast<TAttendance*>(Pending->Add(nullptr, -1));
            ASSERT_NE(A, nullptr);
            A->SetWorkAssignmentIndex(Link);
            A->SetCounselAssignmentIndex(Link);
            // A fee inside an attendance has a counsel link of its own, which must follow
            // renumbering just as the attendance's link does.
            auto* Fee = dynamic_cast<TDisbursement*>(A->Disbursements()->Add(nullptr, -1));
            ASSERT_NE(Fee, nullptr);
            Fee->SetCounselAssignmentIndex(Link);
            auto* D = dynamic_cast<TDisbursement*>(Bill.PendingDisbs()->Add(nullptr, -1));
            ASSERT_NE(D, nullptr);
            D->SetCounselAssignmentIndex(Link);
        }
    }
    QList<int> WALinks() const
    {
        QList<int> Result;
        for (int i = 0; i < Pending->Count(); ++i)
            Result << Pending->Attendance(i)->WorkAssignmentIndex();
        return Result;
    }
    // Counsel links of the attendances, of the fees inside them and of the
    // pending disbursements.
    QList<int> CALinks() const
    {
        // Nine numbers, three from each of the three places, so a place that was not updated shows
        // by its position.
        QList<int> Result;
        for (int i = 0; i < Pending->Count(); ++i)
            Result << Pending->Attendance(i)->CounselAssignmentIndex();
        for (int i = 0; i < Pending->Count(); ++i)
            Result << Pending->Attendance(i)->Disbursements()->Disbursement(0)->CounselAssignmentIndex();
        for (int i = 0; i < Bill.PendingDisbs()->Count(); ++i)
            Result << Bill.PendingDisbs()->Disbursement(i)->CounselAssignmentIndex();
        return Result;
    }

    TTestKarvell App;
    TScriptedPrompt Prompts;
    TBill Bill;
    // Points into Bill and is not owned.
    TAttendanceList* Pending = nullptr;
};

// With assignment 1 gone, link 0 stays, link 1 becomes -1 for unassigned, and link 2 moves down to
// 1. The counts at the end show that no item was deleted along the way.
TEST_F(BillPendingWork, DeletingAnAssignmentLeavesItsPendingWorkUnassigned)
{
    Bill.WorkAssignments()->Delete(1, true, true);
    EXPECT_EQ(WALinks(), QList<int>({0, -1, 1}));
    Bill.CounselAssignments()->Delete(1, true, true);
    EXPECT_EQ(CALinks(), QList<int>({0, -1, 1, 0, -1, 1, 0, -1, 1}));
    EXPECT_EQ(Pending->Count(), 3);
    EXPECT_EQ(Bill.PendingDisbs()->Count(), 3);
}

// Fee earner 0 is merged into 2 and leaves the list, so the others move down by one. Link 0
// becomes 2 and then 1, link 1 becomes 0, and link 2 becomes 1.
TEST_F(BillPendingWork, MergingFeeEarnersMovesTheirPendingWork)
{
    auto FE = [&](int i) { return static_cast<TFeeEarner*>(Bill.FeeEarners()->ItemAt(i)); };
    FE(2)->Merge(FE(0));
    EXPECT_EQ(WALinks(), QList<int>({1, 0, 1}));
    // The counsel links were not the fee earners'.
    EXPECT_EQ(CALinks(), QList<int>({0, 1, 2, 0, 1, 2, 0, 1, 2}));
}

// Only the disbursement that has a description is reported as blank. The two without one are not,
// nor are the fees inside the attendances. Time is different: all three attendances are found
// although no text was set in them.
TEST_F(BillPendingWork, DataChecksNameThePendingLists)
{
    Bill.PendingDisbs()->Disbursement(2)->SetDescription(QStringLiteral("Search fee"));
    QList<TDisbursement*> Blank;
    Bill.SearchForBlankDisbs(Blank);
    ASSERT_EQ(Blank.size(), 1);
    EXPECT_EQ(Blank[0]->Location(), "Pending Disbursements");

    QList<TAttendance*> Time;
    Bill.SearchForBlankTime(Time);
    ASSERT_EQ(Time.size(), 3);
    EXPECT_EQ(Time[0]->Location(), "Pending Attendances");
}

} // namespace
