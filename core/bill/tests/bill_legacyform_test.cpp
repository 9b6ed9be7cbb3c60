// Reading a whole bill from the older tagged form, built field by field as
// files of those versions hold it, with the repairs that run afterwards.
// The case documents and the export choices live above the model; here
// small stand-ins of them read what the test writes for them.

#include "core/bill/bill.h"
#include "core/bill/budgetphase.h"
#include "core/bill/narrativetabs.h"
#include "core/bill/tests/legacybill.h"
#include "core/bill/tests/phasefixture.h"
#include "core/framework/classinfo.h"
#include "core/framework/krstream.h"
#include "core/framework/streaming.h"
#include "core/model/casedetails.h"
#include "core/model/claim1olderdata.h"
#include "core/model/tests/legacyrateset.h"
#include "core/work/counsel.h"
#include "core/work/vat.h"
#include "tests/support/testkarvell.h"
#include "tests/support/transfertesting.h"

#include <gtest/gtest.h>

namespace {

using namespace kr::test;

// Runs one table of bills through the tagged reader, each built in the form of its own version.
// After each read the test checks the plain fields, then the budget phases, the case documents and
// last the counsel. Most expectations depend on the version number: below a field's first version
// the bill must show its default, from that version on the value in the file. Both sets of classes
// are registered before any bill is read.
class BillLegacyForm : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterBillClasses();
        RegisterLegacyFormClasses();
    }
    TTestKarvell App;
};

TEST_F(BillLegacyForm, ReadsEveryFieldAndRepairsTheCounselOfTheClaim)
{
    const Currency Fees = Currency::FromPounds(400);
    // The last three columns are expectations: the counsel's description, the FGF flag and the
    // assessed costs. An empty description means the bill must end with no counsel at all.
    const LegacyBillCase Cases[] = {
        {"the fees need a legal-aid counsel: one is made", 101, Fees, "Mr Brown", "Counsel", false, Fees},
        {"from 102 the claim's old figures are left", 102, Fees, "", "", false, Currency()},
        {"the first budget phases gain the unassigned phase", 136, Fees, "", "", false, Currency()},
        {"the last phases with their identifiers only", 137, Fees, "", "", false, Currency()},
        {"phases of those versions take the new names", 140, Fees, "", "", false, Currency()},
        {"later budget phases are kept as read", 151, Fees, "", "", false, Currency()},
        {"opponents' budgets", 175, Fees, "", "", false, Currency()},
        {"the J-code bill", 190, Fees, "", "", false, Currency()},
        {"no fees, no counsel", 60, Currency(), "", "", false, Currency()},
        {"the earliest form with the claim", 25, Fees, "", "Counsel", false, Fees},
        {"counsel links without their current item", 32, Fees, "", "Counsel", false, Fees},
        {"the export choices, the work's codes and the funding shown", 70, Fees, "", "Counsel", false, Fees},
        {"before counsel: the claim's names become marked counsel who take the fees", 30, Fees, "Mr Brown",
         "Mr Brown", true, Fees},
    };
    for (const LegacyBillCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        TBill Bill;
        // Drops whatever phases a new bill starts with, so those counted below come from the file
        // or from the repairs after reading.
        Bill.CostsBudgetPhases()->Clear();
        // The same version goes to the builder and the reader. If they differed, fields would be
        // looked for that were never written, or the other way round.
        kr::test::ReadTagged(Bill, LegacyBill(C), C.Version);
        const int V = C.Version;
        EXPECT_EQ(Bill.Description(), "Bill of costs");
        EXPECT_EQ(Bill.Narrative(), "The claim arose from a fall.");
        EXPECT_EQ(Bill.BudgetCalcMode(), bcmAllCosts);
        EXPECT_TRUE(Bill.VAT()->Enabled());
        EXPECT_EQ(Bill.VAT()->Amount(), Currency::FromPounds(15));
        EXPECT_FALSE(Bill.ShowFormColumns());
        EXPECT_TRUE(Bill.NarrativeTabs()->Main());
        EXPECT_EQ(Bill.NarrativeTabs()->Current(), 2);
        // These three settings change together at version 37: the bill of version 32 shows the
        // defaults, the one of version 60 the values from its file.
        EXPECT_EQ(Bill.SetAdditionalinfo(), V >= 37 ? saiManual : saiByCode);
        EXPECT_EQ(Bill.NoCodesForBlankDescriptions(), V < 37);
        EXPECT_EQ(Bill.ExpandCLSAbbreviations(), V < 37);
        EXPECT_FALSE(Bill.ShowPTAColumns());
        // The bill of version 60 keeps btAll, and the one of version 70 takes btCLS from its file.
        EXPECT_EQ(Bill.ShowCLSIP(), V >= 69 ? btCLS : btAll);
        EXPECT_EQ(Bill.PTAMode(), 0);
        TkrDataList* Phases = Bill.CostsBudgetPhases();
        if (V < 136) {
            EXPECT_GT(Phases->Count(), 0) << "older bills gain the standard phases";
        } else {
            const bool Unassigned = V <= 137;
            // Worked through: version 136 gives 0 + 1 = 1 phase, 137 gives 3 + 1 = 4, and 140 or
            // later gives the 3 from the file.
            ASSERT_EQ(Phases->Count(), (V >= 137 ? 3 : 0) + (Unassigned ? 1 : 0));
            if (Unassigned) {
                auto* Phase = static_cast<TCostsBudgetPhase*>(Phases->GetItem(0));
                EXPECT_EQ(Phase->PhaseID(), -1);
                EXPECT_EQ(Phase->PhaseName(), "Unassigned or Solicitor/Client costs");
            }
            // Version 137 lies outside this range, so its phases keep "Old phase" just as those of
            // 151 and later do.
            const bool Renamed = V >= 138 && V <= 150;
            // Listed in file order. The second and third phases of the file both end up under the
            // same new name.
            const char* Names[] = {"Issue / statements of case", "ADR / Settlement discussions",
                                   "ADR / Settlement discussions"};
            // i walks the bill's phases and n the names. At version 137 the unassigned phase sits
            // at 0, so i starts at 1 while n still starts at 0.
            for (int i = Unassigned ? 1 : 0, n = 0; i < Phases->Count(); ++i, ++n)
                EXPECT_EQ(static_cast<TCostsBudgetPhase*>(Phases->GetItem(i))->PhaseName(),
                          Renamed ? Names[n] : "Old phase")
                    << i;
        }
        EXPECT_EQ(Bill.DefaultBudgetPhase(), V >= 135 ? 5 : 0);
        EXPECT_EQ(Bill.CurrentPartyTaskCode(), V >= 154 ? "L120" : "");
        EXPECT_EQ(Bill.CaseDetails()->NOCHearingEstimate(), V >= 130 ? "two days" : "");
        if (V >= 189) {
            auto* JBill = dynamic_cast<LegacyFormDocument*>(Bill.CaseDetails()->JBill());
            ASSERT_NE(JBill, nullptr);
            EXPECT_EQ(JBill->Text, "J-codes");
        }
        auto* Plan = dynamic_cast<LegacyFormDocument*>(Bill.CaseDetails()->CasePlan());
        ASSERT_NE(Plan, nullptr);
        EXPECT_EQ(Plan->Text, "plan");
        if (V >= 101) {
            auto* Breakdown = dynamic_cast<LegacyFormDocument*>(Bill.CaseDetails()->Breakdown());
            ASSERT_NE(Breakdown, nullptr);
            EXPECT_EQ(Breakdown->Text, "breakdown");
        }
        // An empty expected name ends the case here, since the checks after it need a counsel to
        // look at.
        if (!*C.Counsel) {
            EXPECT_EQ(Bill.Counsel()->Count(), 0);
            continue;
        }
        ASSERT_EQ(Bill.Counsel()->Count(), 1);
        auto* Counsel = static_cast<TCounsel*>(Bill.Counsel()->GetItem(0));
        EXPECT_EQ(Counsel->Description(), C.Counsel);
        EXPECT_TRUE(Counsel->CLS());
        EXPECT_EQ(Counsel->FGF(), C.CounselFGF);
        EXPECT_EQ(Counsel->AssessedClaim1Costs(), C.CounselAssessed);
        // The VAT is no column of the table: 80 pounds is expected in every case that yields a
        // counsel.
        EXPECT_EQ(Counsel->AssessedClaim1Vat(), Currency::FromPounds(80));
    }
}

} // namespace
