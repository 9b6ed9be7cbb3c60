// Disbursements inside the bill's own parts, procedural steps and success
// fees: the part's VAT, the step's summary assessment and the parts that
// use a success fee.

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/work/disbcalc.h"
#include "core/work/disbursement.h"
#include "core/work/disbursementlist.h"
#include "core/work/successfee.h"
#include "core/work/summaryassessment.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"
#include "tests/support/testvalues.h"

#include <gtest/gtest.h>

namespace {

class BillDisbursements : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterBillClasses();
        Part = static_cast<TPart*>(Bill.Parts()->Add(nullptr, -1));
        ASSERT_NE(Part, nullptr);
    }

    static TDisbursement& Add(TDisbursementList& L, const char* Amount, const char* Vat)
    {
        auto* D = dynamic_cast<TDisbursement*>(L.Add(nullptr, -1));
        EXPECT_NE(D, nullptr);
        D->SetAmount(Money(Amount));
        D->SetVAT(Money(Vat));
        return *D;
    }

    TTestKarvell App;
    TScriptedPrompt Answers;
    TBill Bill;
    TPart* Part = nullptr;
};

TEST_F(BillDisbursements, ThePartsVatDecides)
{
    TDisbursementList& L = *Part->MiscDisbs();
    TDisbursement& D = Add(L, "100", "20");
    EXPECT_TRUE(D.AttractsVAT());
    EXPECT_TRUE(L.VatApplies());
    EXPECT_EQ(L.CombinedAmountStr(), "100.00 (20.00)");
    Bill.VAT()->SetEnabled(false);
    EXPECT_FALSE(D.AttractsVAT());
    EXPECT_FALSE(L.VatApplies());
    EXPECT_EQ(L.TotalVatStr(ctAll, false), "");
    EXPECT_EQ(L.TotalVat(ctAll, false), Money("20"));
    Bill.VAT()->SetEnabled(true);
    Part->VAT()->SetEnabled(false);
    EXPECT_FALSE(L.VatApplies());
    // Assessed VAT of an item that does not attract VAT is left out.
    D.SetAssessedAmount(Money("100"));
    D.SetAssessedVAT(Money("20"));
    TDisbCalc Calc;
    L.CalcAssessedDisbs(Calc, Part);
    ASSERT_EQ(Calc.Count(), 1);
    EXPECT_EQ(Calc.Item(0).VatAmount(), Currency());
}

TEST_F(BillDisbursements, AStepWhoseCostsWereSummarilyAssessedExcludesItsDisbursements)
{
    auto* Step = static_cast<TProceduralStep*>(Part->ProceduralSteps()->Add(nullptr, -1));
    ASSERT_NE(Step, nullptr);
    TDisbursement& D = Add(*Step->Disbursements(), "50", "0");
    EXPECT_FALSE(D.Excluded());
    Step->SummaryAssessmentDetails()->SetEnabled(true);
    EXPECT_TRUE(D.Excluded());
    EXPECT_FALSE(D.ActuallyExcluded());
    EXPECT_FALSE(Step->Disbursements()->HasWork(true));
}

TEST_F(BillDisbursements, ASuccessFeeCountsThePartsAssignedToIt)
{
    auto* Fee = dynamic_cast<TSuccessFee*>(Bill.SuccessFees()->Add(nullptr, -1));
    ASSERT_NE(Fee, nullptr);
    TDisbursement& D = Add(*Fee->Disbursements(), "10", "2");
    EXPECT_FALSE(Fee->IsUsed());
    EXPECT_TRUE(D.Excluded());
    Part->SetSuccessFeeAssignment(0);
    EXPECT_TRUE(Fee->IsUsed());
    EXPECT_FALSE(Fee->Excluded());
    EXPECT_FALSE(D.Excluded());
    Part->SetExcluded(true);
    EXPECT_TRUE(Fee->Excluded());
    EXPECT_TRUE(D.Excluded());
}

} // namespace
