// What the bill and its steps take from the legal-aid claim of the case
// details: the assessed counsel's fees that older files kept in the claim,
// and whether the family advocacy scheme's fees of a step apply.

#include "app/dataclasses.h"
#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/calc/fas.h"
#include "core/model/casedetails.h"
#include "core/model/claim1olderdata.h"
#include "core/work/counsel.h"
#include "legalaid/claim1.h"
#include "legalaid/legalaidtypes.h"
#include "tests/support/testkarvell.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// App is a member, so it exists before SetUp registers the classes and outlives the bills that the
// test bodies make.
class BillClaimLinks : public ::testing::Test
{
protected:
    void SetUp() override { RegisterDataClasses(); }
    TTestKarvell App;

    // Null if the bill's claim is of another class, which is why the tests assert on the result
    // before they use it.
    static TClaim1* Claim(const TBill& Bill) { return dynamic_cast<TClaim1*>(Bill.CaseDetails()->CLAIM1()); }
    // The index -1 appends, so counsel stand in the list in the order of a case's table row. The
    // expected indexes rely on that.
    static TCounsel* AddCounsel(TBill& Bill, const char* Name, bool LegalAid)
    {
        auto* C = static_cast<TCounsel*>(Bill.Counsel()->Add(nullptr, -1));
        C->SetDescription(QString::fromLatin1(Name));
        C->SetCLS(LegalAid);
        return C;
    }
};

// ExpectedIndex is the zero-based place of the counsel who receives the fees, and ExpectedCount
// the length of the list afterwards, including one that the conversion made.
struct OlderCounselCase {
    const char* Name;
    std::vector<std::pair<const char*, bool>> Counsel; // name, legal aid
    int ExpectedIndex;
    int ExpectedCount;
};

// The fees go to the first counsel marked as legal aid. If there is none, a new one is appended
// for them: with only Smith, privately paid at index 0, the new one stands at 1 and the count is
// 2. With Jones and Brown both on legal aid, Jones at 1 takes everything.
TEST_F(BillClaimLinks, OlderAssessedCounselGoesToTheFirstLegalAidCounsel)
{
    const OlderCounselCase Cases[] = {
        {"no counsel: one is made", {}, 0, 1},
        {"only privately paid counsel: one is made", {{"Smith", false}}, 1, 2},
        {"the first legal-aid counsel takes them", {{"Smith", false}, {"Jones", true}, {"Brown", true}}, 1, 3},
    };
    for (const OlderCounselCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        TBill Bill;
        for (const auto& [Name, LegalAid] : C.Counsel)
            AddCounsel(Bill, Name, LegalAid);
        // Costs and VAT differ, so a mix-up of the two would show.
        Bill.ConvertOlderAssessedCounsel(Currency::FromPounds(400), Currency::FromPounds(80));
        ASSERT_EQ(Bill.Counsel()->Count(), C.ExpectedCount);
        // Everyone in the list is checked, so fees given to a second counsel as well, such as
        // Brown, fail the test.
        for (int i = 0; i < Bill.Counsel()->Count(); ++i) {
            auto* Counsel = static_cast<TCounsel*>(Bill.Counsel()->GetItem(i));
            const bool Target = i == C.ExpectedIndex;
            EXPECT_EQ(Counsel->AssessedClaim1Costs(), Target ? Currency::FromPounds(400) : Currency()) << i;
            EXPECT_EQ(Counsel->AssessedClaim1Vat(), Target ? Currency::FromPounds(80) : Currency()) << i;
            // An index equal to the number of listed counsel can only be the one the conversion
            // added. The third case has its target at 1 among three, so it skips this.
            if (Target && i == int(C.Counsel.size())) {
                EXPECT_EQ(Counsel->Description(), "Counsel");
                EXPECT_TRUE(Counsel->CLS());
            }
        }
    }
}

// The figures are set through TClaim1 and read through TClaim1OlderData on the same object, the
// interface by which code can ask for them without knowing the claim class.
TEST_F(BillClaimLinks, TheClaimHandsOverItsOlderFigures)
{
    TBill Bill;
    TClaim1* C = Claim(Bill);
    ASSERT_NE(C, nullptr);
    C->SetStoredTotal(TClaim1StoredTotal::AssCounselOld, Currency::FromPounds(300));
    C->SetStoredTotal(TClaim1StoredTotal::AssCounselOldVat, Currency::FromPounds(60));
    auto* Older = dynamic_cast<TClaim1OlderData*>(Bill.CaseDetails()->CLAIM1());
    ASSERT_NE(Older, nullptr);
    EXPECT_EQ(Older->OlderAssessedCounsel(), Currency::FromPounds(300));
    EXPECT_EQ(Older->OlderAssessedCounselVat(), Currency::FromPounds(60));
}

// ClaimOn is the switch on the step's own scheme data, while ClaimType belongs to the bill's claim
// and Nature to the part that holds the step.
struct SchemeCase {
    const char* Name;
    TStepType Type;
    bool ClaimOn;
    TClaim1ClaimType ClaimType;
    uint8_t Nature;
    bool Expected;
};

// Step type, switch, claim type and nature must all fit. Every row that expects false differs from
// the first row in exactly one of the four, so a failure points to the condition that broke.
TEST_F(BillClaimLinks, WhenTheSchemesFeesOfAStepApply)
{
    const SchemeCase Cases[] = {
        {"advocacy hearing, care 2010", stHearingWithoutCounsel, true, cctCourt, cnpCare2010, true},
        {"advocates' meeting, domestic abuse", stAdvocatesMeeting, true, cctCourtWithFAS, cnpDomesticAbuse2010, true},
        {"public law", stHearingWithoutCounsel, true, cctLSC, cnpPublicLaw2010, true},
        {"children", stHearingWithoutCounsel, true, cctHCCFAS, cnpChildren2010, true},
        {"finance", stHearingWithoutCounsel, true, cctHCCEventsFAS, cnpFinance2010, true},
        {"claim off", stHearingWithoutCounsel, false, cctCourt, cnpCare2010, false},
        {"hearing with counsel is not advocacy", stHearingWithCounsel, true, cctCourt, cnpCare2010, false},
        {"high-cost case claim", stHearingWithoutCounsel, true, cctHCC, cnpCare2010, false},
        {"high-cost case claim with events", stHearingWithoutCounsel, true, cctHCCEvents, cnpCare2010, false},
        {"care before 2010", stHearingWithoutCounsel, true, cctCourt, cnpCare2007, false},
        {"private law", stHearingWithoutCounsel, true, cctCourt, cnpPrivatelaw, false},
        {"any proceedings", stHearingWithoutCounsel, true, cctCourt, cnpAny, false},
    };
    for (const SchemeCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        // A new bill for each row, so no claim type or part is left over from the row before.
        TBill Bill;
        ASSERT_NE(Claim(Bill), nullptr);
        Claim(Bill)->SetClaimType(C.ClaimType);
        auto* Part = static_cast<TPart*>(Bill.Parts()->Add(nullptr, -1));
        Part->StoreNatureOfProceedings(C.Nature);
        auto* Step = static_cast<TProceduralStep*>(Part->ProceduralSteps()->Add(nullptr, -1));
        Step->SetProcType(C.Type);
        Step->FAS()->SetEnabled(C.ClaimOn);
        EXPECT_EQ(Step->FASActive(), C.Expected);
    }
}

// One step sits in a part that has no bill, the other in no part at all. Both have the type and
// switch that pass in the table above, and the part has a fitting nature, so it is the missing
// bill that must give false, and FASActive has to cope with the missing owners.
TEST_F(BillClaimLinks, AStepOutsideABillHasNoSchemeFees)
{
    TPart Part;
    Part.StoreNatureOfProceedings(cnpCare2010);
    auto* InPart = static_cast<TProceduralStep*>(Part.ProceduralSteps()->Add(nullptr, -1));
    TProceduralStep Alone;
    for (TProceduralStep* Step : {InPart, &Alone}) {
        Step->SetProcType(stHearingWithoutCounsel);
        Step->FAS()->SetEnabled(true);
        EXPECT_FALSE(Step->FASActive());
    }
}

} // namespace
