// The advocates of a procedural step's event follow the bill's assignments:
// removing an assignment unassigns the advocate linked to it and moves the
// later links down, and merging two people moves the advocate with the work.

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/work/counsel.h"
#include "core/work/feeearner.h"
#include "legalaid/legalaidclasses.h"
#include "legalaid/procstepevents.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"

#include <gtest/gtest.h>

namespace {

class ProcStepEventAssignments : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterBillClasses();
        RegisterLegalAidClasses();
        auto* Part = static_cast<TPart*>(Bill.Parts()->Add(nullptr, -1));
        for (int i = 0; i < 3; ++i) {
            Bill.FeeEarners()->Add(nullptr, -1);
            Bill.Counsel()->Add(nullptr, -1);
        }
        auto* Step = static_cast<TProceduralStep*>(Part->ProceduralSteps()->Add(nullptr, -1));
        Event = dynamic_cast<TProcStepEvent*>(Step->Events());
        ASSERT_NE(Event, nullptr);
        Event->Solicitor()->SetAssignmentIndex(1);
        Event->JuniorCounsel()->SetAssignmentIndex(2);
        Event->LeadingCounsel()->SetAssignmentIndex(0);
    }
    QList<int> Links() const
    {
        return {Event->Solicitor()->AssignmentIndex(), Event->JuniorCounsel()->AssignmentIndex(),
                Event->LeadingCounsel()->AssignmentIndex()};
    }

    TTestKarvell App;
    TScriptedPrompt Prompts;
    TBill Bill;
    TProcStepEvent* Event = nullptr;
};

TEST_F(ProcStepEventAssignments, RemovingAnAssignmentUnassignsItsAdvocateAndMovesTheLaterOnesDown)
{
    Bill.WorkAssignments()->Delete(1, true, true);
    EXPECT_EQ(Links(), QList<int>({-1, 2, 0}));
    Bill.CounselAssignments()->Delete(1, true, true);
    EXPECT_EQ(Links(), QList<int>({-1, 1, 0}));
    Bill.CounselAssignments()->Delete(0, true, true);
    EXPECT_EQ(Links(), QList<int>({-1, 0, -1}));
}

TEST_F(ProcStepEventAssignments, MergingPeopleMovesTheAdvocatesWithTheWork)
{
    // Fee earner 1 into fee earner 2: the solicitor ends on the kept
    // assignment, which is position 1 once the merged one has gone.
    auto FE = [&](int i) { return static_cast<TFeeEarner*>(Bill.FeeEarners()->ItemAt(i)); };
    FE(2)->Merge(FE(1));
    EXPECT_EQ(Links(), QList<int>({1, 2, 0}));
    auto Counsel = [&](int i) { return static_cast<TCounsel*>(Bill.Counsel()->ItemAt(i)); };
    Counsel(0)->Merge(Counsel(2));
    EXPECT_EQ(Links(), QList<int>({1, 0, 0}));
}

} // namespace
