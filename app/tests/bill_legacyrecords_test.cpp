// A whole bill of the older tagged form read with the real records that the
// bill keeps for the export and budget layers: its export choices and its
// opponents' budgets come back with their own fields (the case documents
// are stand-ins reading one text each).

#include "app/dataclasses.h"
#include "budget/opponentbudget.h"
#include "budget/tests/taggedbudget.h"
#include "core/bill/bill.h"
#include "core/bill/budgetphase.h"
#include "core/bill/tests/legacybill.h"
#include "export/options/billexportchoices.h"
#include "export/options/tests/taggedchoices.h"
#include "tests/support/testkarvell.h"

#include <gtest/gtest.h>

namespace {

using namespace kr::test;
using krBillExportOptions::TBillExportOptions;

// Registers the program's real classes as well as those for the older form, before the test makes
// its bills.
class BillLegacyRecords : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterDataClasses();
        RegisterLegacyFormClasses(true, true);
    }
    TTestKarvell App;
};

// The versions stand on both sides of the gates: 101 comes before all of them, 175 brings the
// opponents' budgets, 176 the phases inside them, and 190 lies past the 189 of JBill.
TEST_F(BillLegacyRecords, TheExportChoicesAndOpponentsBudgetsKeepTheirFields)
{
    // Two writers, one for the export choices and one for the opponents' budgets. Each gets the
    // version, so that it can write the record as a file of that version had it.
    const LegacyBillRecords Records{
        [](kr::ByteStream& S, int V) {
            WriteTag(S, 0, 0);
            S.WriteBytes(TaggedChoices(V, QStringLiteral("3 column cls bill")).Data());
        },
        [](kr::ByteStream& S, int V) {
            WriteTag(S, 0, 0);
            WriteTaggedByte(dtOpponentBudgets, S, 0);
            TagInt(S, 1);
            // Its phases are the bill's own kind of phase.
            S.WriteBytes(
                TaggedBudget(V, 2, [V](kr::ByteStream& P, uint32_t, int32_t ID) { TagLegacyPhase(P, V, ID); }).Data());
            TagInt(S, 0);
        },
    };
    for (int Version : {101, 175, 176, 190}) {
        SCOPED_TRACE(Version);
        const LegacyBillCase C{"", Version, Currency(), "", "", false, Currency()};
        TBill Bill;
        // A new bill already has standard phases; without them, reading starts from an empty list.
        Bill.CostsBudgetPhases()->Clear();
        kr::test::ReadTagged(Bill, LegacyBill(C, Records), Version);
        EXPECT_EQ(Bill.Description(), "Bill of costs");

        auto* O = dynamic_cast<TBillExportOptions*>(Bill.ExportOptions());
        ASSERT_NE(O, nullptr);
        EXPECT_EQ(O->krID(), 12u);
        // The name written above was "3 column cls bill", so reading also turns the old template
        // name into the present one.
        EXPECT_EQ(O->BillTemplate(), QStringLiteral("3 Column LA Bill"));
        EXPECT_EQ(O->CLAIM1Template(), QStringLiteral("CCMS XML File, CCMS XML File"));
        EXPECT_EQ(O->ReportTemplate(), QStringLiteral("Rep"));
        EXPECT_EQ(O->FrontSheetTemplate(), QStringLiteral("FS"));
        EXPECT_FALSE(O->ScheduleWithBill());
        EXPECT_TRUE(O->CLSSchedule());
        EXPECT_EQ(O->CostsBudgetTemplate(), Version >= 135 ? QStringLiteral("CB") : QString());
        EXPECT_EQ(O->JBill(), Version >= 189);

        TkrDataList* Budgets = Bill.OpponentBudgets();
        ASSERT_EQ(Budgets->Count(), Version >= 175 ? 1 : 0);
        // Before 175 the list is empty and there is no first budget to look at.
        if (Version < 175)
            continue;
        auto* B = dynamic_cast<TOpponentBudget*>(Budgets->GetItem(0));
        ASSERT_NE(B, nullptr);
        EXPECT_EQ(B->krID(), 91u);
        EXPECT_EQ(B->OpponentName(), QStringLiteral("Claimant"));
        EXPECT_EQ(B->OpponentColour(), 0x00FF00u);
        // At 175 the budget itself is there but without phases, so the loop below does not run.
        // From 176 it has the two written above.
        ASSERT_EQ(B->Phases()->Count(), Version >= 176 ? 2 : 0);
        for (int i = 0; i < B->Phases()->Count(); ++i) {
            // The cast checks the class as well: the phases must be made as the bill's own kind.
            // Their IDs run 30, 31 in the order written.
            auto* Phase = dynamic_cast<TCostsBudgetPhase*>(B->Phases()->GetItem(i));
            ASSERT_NE(Phase, nullptr);
            EXPECT_EQ(Phase->PhaseID(), 30 + i);
            EXPECT_EQ(Phase->PhaseName(), "Old phase");
        }
    }
}

} // namespace
