// What a part and a procedural step own of the limitations and summary
// assessment details: owners, the columns a limit refreshes, and deleted
// assignments passed on.

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/work/limitation.h"
#include "core/work/summaryassessment.h"
#include "tests/support/recordingui.h"
#include "tests/support/testkarvell.h"
#include "tests/support/testvalues.h"

#include <gtest/gtest.h>

namespace {

// Gives each test registered bill classes and an application object, then checks parts and steps
// built on the stack without a bill. One test follows a part's two limitations from ownership to
// the screen refresh and the cut amount; the other follows deletions from a step into the details
// it owns.
class PartLimitation : public ::testing::Test
{
protected:
    void SetUp() override { RegisterBillClasses(); }
    TTestKarvell App;
};

} // namespace

TEST_F(PartLimitation, APartsLimitationsBelongToIt)
{
    TPart Part;
    ASSERT_NE(Part.CLSLimitation(), nullptr);
    ASSERT_NE(Part.IPLimitation(), nullptr);
    EXPECT_NE(Part.CLSLimitation(), Part.IPLimitation());
    EXPECT_EQ(Part.CLSLimitation()->Parent(), &Part);
    EXPECT_EQ(Part.IPLimitation()->FindOwner(u"TPart"), &Part);
    EXPECT_DOUBLE_EQ(Part.ExportLimitationFactor(), 1.0);

    // The recorder is created only now, just ahead of the change, and receives the refresh calls
    // that SetAmountStr makes. Setting the IP limit has to refresh the CLS column too, although
    // the CLS limitation itself stays unset.
    TRecordingUI Hub;
    Part.IPLimitation()->SetAmountStr(QStringLiteral("60%"));
    EXPECT_TRUE(Hub.Calls.contains(QStringLiteral("UpdateVisibleCell %1").arg(int(cgcIPLtdAmount))));
    EXPECT_TRUE(Hub.Calls.contains(QStringLiteral("UpdateVisibleCell %1").arg(int(cgcCLSLtdAmount))));
    // IsLimited changes its argument: 60% of 1234.56 is 740.736, and the fraction of a penny is
    // kept, not rounded.
    Currency Amount = Money("1234.56");
    EXPECT_TRUE(Part.IPLimitation()->IsLimited(Amount, lbBudget));
    EXPECT_EQ(Amount, Money("740.736"));
    EXPECT_FALSE(Part.CLSLimitation()->HasLimitation());
}

TEST_F(PartLimitation, AStepPassesDeletedAssignmentsToItsDetails)
{
    TProceduralStep Step;
    TSummaryAssessmentDetails* Details = Step.SummaryAssessmentDetails();
    ASSERT_NE(Details, nullptr);
    EXPECT_EQ(Details->FindOwner(u"TProceduralStep"), &Step);
    Details->SetCounselAssignmentIndex(1);
    Details->SetWorkAssignmentIndex(3);
    // Deleting the very assignment that is referred to (1) clears the index to -1. Deleting one
    // below the reference moves it down by one, so work assignment 3 becomes 2.
    Step.DeleteByCounselAssignment(1, true);
    Step.DeleteByWorkAssignment(1, true);
    EXPECT_EQ(Details->CounselAssignmentIndex(), -1);
    EXPECT_EQ(Details->WorkAssignmentIndex(), 2);
}
