// Disbursements inside the bill's own parts, procedural steps and success
// fees: the part's VAT, the step's summary assessment and the parts that
// use a success fee.

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/work/disbcalc.h"
#include "core/work/disbursement.h"
#include "core/model/workhub.h"
#include "core/work/tests/disbfixture.h"
#include "core/work/counsel.h"
#include "core/work/disbursementlist.h"
#include "core/work/successfee.h"
#include "core/work/summaryassessment.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"
#include "tests/support/testvalues.h"

#include <gtest/gtest.h>

namespace {

// Checks how disbursements take their VAT, exclusion and counsel from the bill around them. Each
// test adds items through the Add helper to the list of a part, a step or a success fee, changes a
// setting on the owner, and reads the result back from the item or its list. Counsel are reached
// through assignments, whose indexes follow the order in which counsel were added. Scripted
// answers stand ready for the questions raised when a name is unknown.
class BillDisbursements : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterBillClasses();
        Part = static_cast<TPart*>(Bill.Parts()->Add(nullptr, -1));
        // A fatal failure in SetUp keeps the test body from running, so the tests may use Part
        // without checking it.
        ASSERT_NE(Part, nullptr);
    }

    // Index -1 appends. The item stays in the list, and the returned reference is good only while
    // the list keeps it.
    static TDisbursement& Add(TDisbursementList& L, const char* Amount, const char* Vat)
    {
        auto* D = dynamic_cast<TDisbursement*>(L.Add(nullptr, -1));
        EXPECT_NE(D, nullptr);
        D->SetAmount(Money(Amount));
        D->SetVAT(Money(Vat));
        return *D;
    }

    // Takes the bill as a parameter because the copying test also fills a second bill.
    TCounsel& AddCounsel(TBill& B, const char* Name, bool CLS, bool Leader)
    {
        auto* C = dynamic_cast<TCounsel*>(B.Counsel()->Add(nullptr, -1));
        EXPECT_NE(C, nullptr);
        C->SetDescription(QString::fromLatin1(Name));
        C->SetCLS(CLS);
        C->SetLeader(Leader);
        return *C;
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
    // Switching VAT off hides the figure without erasing it: the text total becomes empty while
    // the numeric total is still 20.
    Bill.VAT()->SetEnabled(false);
    EXPECT_FALSE(D.AttractsVAT());
    EXPECT_FALSE(L.VatApplies());
    EXPECT_EQ(L.TotalVatStr(ctAll, false), "");
    EXPECT_EQ(L.TotalVat(ctAll, false), Money("20"));
    Bill.VAT()->SetEnabled(true);
    // The bill's VAT is on again, so the part's own switch is now the only reason for VAT not to
    // apply.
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
    // The exclusion comes from the step. The item's own state is unchanged, which is what
    // ActuallyExcluded tells apart from Excluded.
    EXPECT_FALSE(D.ActuallyExcluded());
    EXPECT_FALSE(Step->Disbursements()->HasWork(true));
}

TEST_F(BillDisbursements, ASuccessFeeCountsThePartsAssignedToIt)
{
    auto* Fee = dynamic_cast<TSuccessFee*>(Bill.SuccessFees()->Add(nullptr, -1));
    ASSERT_NE(Fee, nullptr);
    TDisbursement& D = Add(*Fee->Disbursements(), "10", "2");
    // With no part assigned to the fee it is unused, and that alone excludes the disbursement in
    // it.
    EXPECT_FALSE(Fee->IsUsed());
    EXPECT_TRUE(D.Excluded());
    Part->SetSuccessFeeAssignment(0);
    EXPECT_TRUE(Fee->IsUsed());
    EXPECT_FALSE(Fee->Excluded());
    EXPECT_FALSE(D.Excluded());
    // The only part that uses the fee is now excluded, so the exclusion passes from the part to
    // the fee and on to the fee's disbursement.
    Part->SetExcluded(true);
    EXPECT_TRUE(Fee->Excluded());
    EXPECT_TRUE(D.Excluded());
}

TEST_F(BillDisbursements, CounselsFeesThroughTheBillsCounsel)
{
    AddCounsel(Bill, "Mr Junior", false, false);
    TCounsel& Leader = AddCounsel(Bill, "Ms Leader", true, true);
    ASSERT_EQ(Bill.CounselAssignmentCount(), 2);
    TDisbursement& D = Add(*Part->MiscDisbs(), "1000", "200");
    // Links the fee to assignment 1 whatever the case of the name. The legal-aid and leader flags
    // read below come from the counsel, since Add sets neither on the item.
    D.SetCounselName(QStringLiteral("ms leader"));
    EXPECT_EQ(D.CounselAssignmentIndex(), 1);
    EXPECT_TRUE(D.Counsel());
    EXPECT_TRUE(D.CLS());
    EXPECT_TRUE(D.LeadingCounsel());
    EXPECT_EQ(D.CounselName(), "Ms Leader");
    EXPECT_EQ(Bill.CounselNameFromCA(5), "Unassigned");
    EXPECT_TRUE(Bill.CounselHasWork(&Leader, true, false, false));

    D.SetAssessedAmount(Money("800"));
    D.SetAssessedVAT(Money("160"));
    // Carries the assessed figures of the list over to the counsel linked to them, so both must be
    // entered before this call.
    Part->MiscDisbs()->CalcAssessedCounsel();
    EXPECT_EQ(Leader.AssessedClaim1Costs(), Money("800"));
    EXPECT_EQ(Leader.AssessedClaim1Vat(), Money("160"));

    // Creating counsel by name adds the counsel and its assignment.
    Answers.Script({TPromptAnswer::Yes});
    TDisbursement& New = Add(*Part->MiscDisbs(), "50", "0");
    New.SetCounselName(QStringLiteral("Mr New"));
    EXPECT_EQ(New.CounselAssignmentIndex(), 2);
    EXPECT_EQ(Bill.Counsel()->Count(), 3);

    // Deleting an assignment removes its fees and moves higher links down.
    Bill.DeleteByCounselAssignment(1, true);
    // The 1000 pound fee was linked to assignment 1 and is gone. The 50 pound fee for Mr New was
    // linked to 2 and now has 1, so it still points at the same counsel.
    ASSERT_EQ(Part->MiscDisbs()->Count(), 1);
    EXPECT_EQ(Part->MiscDisbs()->Disbursement(0)->CounselAssignmentIndex(), 1);
}

TEST_F(BillDisbursements, CopyingCounselsFeeIntoABillWithoutThatCounselCreatesIt)
{
    AddCounsel(Bill, "Ms Leader", true, true);
    TDisbursement& Source = Add(*Part->MiscDisbs(), "1000", "200");
    Source.SetCounselAssignmentIndex(0);
    TBill Other;
    auto* OtherPart = static_cast<TPart*>(Other.Parts()->Add(nullptr, -1));
    // Takes index 0 in the other bill. Ms Leader has index 0 in the source but must get 1 here, so
    // a link copied as a bare number would name the wrong counsel.
    AddCounsel(Other, "Someone Else", false, false);
    OtherPart->MiscDisbs()->AssignEx(Part->MiscDisbs(), false);
    ASSERT_EQ(OtherPart->MiscDisbs()->Count(), 1);
    const TDisbursement* Copy = OtherPart->MiscDisbs()->Disbursement(0);
    EXPECT_EQ(Other.Counsel()->Count(), 2);
    EXPECT_EQ(Copy->CounselName(), "Ms Leader");
    EXPECT_TRUE(Copy->LeadingCounsel());
    EXPECT_TRUE(Copy->CLS());
    // Again: the counsel is found now.
    OtherPart->MiscDisbs()->AssignEx(Part->MiscDisbs(), false);
    // The second call appends another copy, the false argument leaving the first in place, but
    // adds no further counsel.
    EXPECT_EQ(Other.Counsel()->Count(), 2);
    EXPECT_EQ(OtherPart->MiscDisbs()->Disbursement(1)->CounselAssignmentIndex(), 1);
}

TEST_F(BillDisbursements, OlderCounselsFeesAreLinkedByName)
{
    TDisbursement& A = Add(*Part->MiscDisbs(), "100", "0");
    A.SetDescription(QStringLiteral("Mr Brown"));
    // No name is passed, so the counsel is named from the item's description, and the legal-aid
    // flag adds "(CLS)" to the name shown.
    Bill.SetCounselIndex(A, true, Currency(), QString(), QString());
    ASSERT_EQ(Bill.Counsel()->Count(), 1);
    EXPECT_EQ(A.CounselName(), "Mr Brown (CLS)");
    EXPECT_TRUE(A.CLS());
    TDisbursement& B = Add(*Part->MiscDisbs(), "50", "0");
    B.SetDescription(QStringLiteral("Further fee"));
    // A name that is passed goes before the description: "brown" finds Mr Brown without title or
    // capital, and "Further fee" creates nobody.
    Bill.SetCounselIndex(B, true, Currency(), QStringLiteral("brown"), QString());
    EXPECT_EQ(Bill.Counsel()->Count(), 1);
    EXPECT_EQ(B.CounselAssignmentIndex(), A.CounselAssignmentIndex());
    TDisbursement& C = Add(*Part->MiscDisbs(), "50", "0");
    Bill.SetCounselIndex(C, false, Currency(), QStringLiteral("Mr Brown"), QString());
    EXPECT_EQ(Bill.Counsel()->Count(), 2); // not legal aid: another counsel
}

TEST_F(BillDisbursements, NewDisbursementsFollowTheCurrentBillsFunding)
{
    // Stands in for the service that tells new items which bill is current.
    struct Hub final : TWorkUIService
    {
        TKRWork* Bill = nullptr;
        TKRWork* CurrentBill() const override { return Bill; }
    } WorkHub;
    WorkHub.Bill = &Bill;
    InstallWorkUIService(&WorkHub);
    EXPECT_EQ(Bill.ShowCLSIP(), btAll);
    EXPECT_FALSE(Add(*Part->MiscDisbs(), "1", "0").EnteredCLS()); // no fee earner
    // The funding is changed before each Add, because the check is on what a newly added item
    // starts with.
    Bill.SetShowCLSIP(btCLS);
    EXPECT_TRUE(Add(*Part->MiscDisbs(), "1", "0").EnteredCLS());
    Bill.SetShowCLSIP(btIP);
    EXPECT_FALSE(Add(*Part->MiscDisbs(), "1", "0").EnteredCLS());
    // The installed service is a local object, so it must be taken out before the test returns or
    // the pointer would dangle.
    InstallWorkUIService(nullptr);
}

TEST_F(BillDisbursements, AnOlderCounselsFeeIsLinkedWhenConverted)
{
    kr::ByteStream S(LegacyDisb(150, QStringLiteral("Mr Brown"), QStringLiteral("Vet"), -1, true));
    auto* D = dynamic_cast<TDisbursement*>(Part->MiscDisbs()->Add(nullptr, -1));
    ASSERT_NE(D, nullptr);
    D->LoadFromStream(S, 150);
    // Loading alone only marks the item as an older counsel's fee. It has no link to a counsel of
    // the bill until the list converts it.
    ASSERT_TRUE(D->OldCounsel());
    EXPECT_FALSE(D->Counsel());
    Part->MiscDisbs()->ConvertCounselFees();
    EXPECT_TRUE(D->Counsel());
    EXPECT_EQ(D->CounselName(), "Mr Brown (CLS)"); // the older item was legal aid
    EXPECT_FALSE(D->ExpertFees());
    EXPECT_TRUE(Answers.Questions.isEmpty()); // a conversion asks nothing
}

} // namespace
