// What attendances ask of a real bill, its parts and procedural steps: the
// rates of the fee earner's category, the names of the assignments, new
// fee earners typed by name, and the exclusion of a step's work whose costs
// were summarily assessed.

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/model/category.h"
#include "core/model/rates.h"
#include "core/work/attendance.h"
#include "core/work/feeearner.h"
#include "core/work/summaryassessment.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"

#include <gtest/gtest.h>

namespace {

// Exercises one attendance inside a small but complete bill. The fixture links a category, a part
// with its rates, a fee earner and a procedural step, and the single item hangs from that step.
// The tests change the item or the step and then read amounts, names and exclusion back through
// the item, so the figures depend on these links.
class BillAttendances : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterBillClasses();
        auto* Category = static_cast<TCategory*>(Bill.Categories()->Add(nullptr, -1));
        Category->SetDescription(QStringLiteral("Partner"));
        Part = static_cast<TPart*>(Bill.Parts()->Add(nullptr, -1));
        // Row 0 of the part's rates belongs to the category added just above, so Partner work here
        // costs 180 pounds an hour.
        static_cast<TRates*>(Part->Rates()->ItemAt(0))->Preparation()->SetAmount(Currency::FromPounds(180));
        auto* FE = static_cast<TFeeEarner*>(Bill.FeeEarners()->Add(nullptr, -1));
        FE->SetDescription(QStringLiteral("Ann Hill"));
        FE->SetCategoryIndex(0);
        Step = static_cast<TProceduralStep*>(Part->ProceduralSteps()->Add(nullptr, -1));
        Item = static_cast<TAttendance*>(Step->Attendances()->Add(nullptr, -1));
    }

    // Members are built in this order and destroyed in reverse, so App and Prompts exist before
    // the bill and outlive it.
    TTestKarvell App;
    TScriptedPrompt Prompts;
    TBill Bill;
    TPart* Part = nullptr;
    TProceduralStep* Step = nullptr;
    TAttendance* Item = nullptr;
};

TEST_F(BillAttendances, AmountAtTheFeeEarnersRates)
{
    ASSERT_EQ(Bill.WorkAssignments()->Count(), 1);
    // The name is matched without regard to case, so no question is asked and the stored spelling
    // is what the item returns.
    Item->SetFeeEarnerName(QStringLiteral("ann hill"));
    ASSERT_EQ(Item->WorkAssignmentIndex(), 0);
    Item->SetTime(45);
    // 45 minutes at 180 pounds an hour: 180 * 45 / 60 = 135.
    EXPECT_EQ(Item->Amount(), Currency::FromPounds(135));
    EXPECT_EQ(Item->HourlyRate(), Currency::FromPounds(180));
    EXPECT_EQ(Item->FeeEarnerName(), QStringLiteral("Ann Hill"));
    EXPECT_EQ(Item->CategoryName(), QStringLiteral("Partner"));
    EXPECT_TRUE(Prompts.Questions.isEmpty());
}

TEST_F(BillAttendances, NamesOfAssignments)
{
    // Only assignment 0 exists, so 5 points at nobody: the item reads as unassigned and counts as
    // excluded.
    Item->SetWorkAssignmentIndex(5);
    EXPECT_EQ(Item->FeeEarnerName(), QStringLiteral("Unassigned"));
    EXPECT_TRUE(Item->Excluded());
    EXPECT_EQ(Bill.DefaultWA(), 0);
}

TEST_F(BillAttendances, ATypedNameCreatesTheFeeEarner)
{
    // The answer is scripted first because the question comes up inside SetFeeEarnerName.
    Prompts.Script({TPromptAnswer::Yes});
    Item->SetFeeEarnerName(QStringLiteral("Bob Cole"));
    EXPECT_EQ(Prompts.Questions.value(0), QStringLiteral("Do you want to create the fee earner \"Bob Cole\"?"));
    EXPECT_EQ(Bill.FeeEarners()->Count(), 2);
    EXPECT_EQ(Item->FeeEarnerName(), QStringLiteral("Bob Cole"));
}

TEST_F(BillAttendances, ASummarilyAssessedStepExcludesItsWork)
{
    Item->SetFeeEarnerName(QStringLiteral("Ann Hill"));
    Item->SetTime(45);
    EXPECT_FALSE(Item->Excluded());
    Step->SummaryAssessmentDetails()->SetEnabled(true);
    EXPECT_TRUE(Item->Excluded());
    // The amount falls from 135 pounds to nothing though the item itself was not touched after the
    // step changed.
    EXPECT_EQ(Item->Amount(), Currency());
}

} // namespace
