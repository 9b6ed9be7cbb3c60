// The bill's stored form with every class the program knows: a bill with
// parts, steps, categories, fee earners, budget phases, an opponent budget,
// pending work and its export choices goes through the body and XML and
// reads back field by field; the version gates of the bill's own entries.

#include "app/dataclasses.h"
#include "budget/opponentbudget.h"
#include "core/bill/bill.h"
#include "core/bill/budgetphase.h"
#include "core/bill/narrativetabs.h"
#include "core/bill/part.h"
#include "core/framework/krxml.h"
#include "core/framework/transfer.h"
#include "core/model/category.h"
#include "core/work/feeearner.h"
#include "core/work/vat.h"
#include "export/options/billexportchoices.h"
#include "tests/support/testkarvell.h"
#include "tests/support/transfertesting.h"
#include "windows/editors/pendingwork.h"

#include <gtest/gtest.h>

namespace {

using krBillExportOptions::TBillExportOptions;

// Fill and ExpectFilled belong together: a value set in the first is looked for in the second
// after a round trip, so a new stored field needs a line in both.
class BillStoredForm : public ::testing::Test
{
protected:
    void SetUp() override { RegisterDataClasses(); }
    TTestKarvell App;

    // Null if the bill's choices are of another class. Fill uses the result unchecked;
    // NewBillDefaults and ExpectFilled test it.
    static TBillExportOptions* Choices(const TBill& Bill)
    {
        return dynamic_cast<TBillExportOptions*>(Bill.ExportOptions());
    }

    // A bill whose every entry differs from a new bill's.
    static void Fill(TBill& Bill)
    {
        // Two entries, of which the second is checked later, so a lost or reordered item shows.
        for (const char* Name : {"Partner", "Assistant"})
            static_cast<TCategory*>(Bill.Categories()->Add(nullptr, -1))->SetDescription(QString::fromLatin1(Name));
        static_cast<TFeeEarner*>(Bill.FeeEarners()->Add(nullptr, -1))->SetDescription(QStringLiteral("Alice"));
        for (const char* Name : {"Liability", "Quantum"}) {
            auto* Part = static_cast<TPart*>(Bill.Parts()->Add(nullptr, -1));
            Part->SetDescription(QString::fromLatin1(Name));
        }
        // The details go into the second part, so a reader that puts them into the first one
        // fails.
        auto* Part = static_cast<TPart*>(Bill.Parts()->GetItem(1));
        Part->SetExtraDesc(QStringLiteral("Quantum only"));
        Part->StoreNatureOfProceedings(1);
        Part->SetLACourtType(lctFamilyHJ);
        // An amount with odd pence, which would not survive being stored in whole pounds.
        Part->SetPrevSolCounselVat(Currency::FromPence(725));
        Part->SetBudgetAssumptions(QStringLiteral("No experts"));
        static_cast<TProceduralStep*>(Part->ProceduralSteps()->Add(nullptr, -1))
            ->SetDescription(QStringLiteral("Trial"));
        Bill.SetNarrative(QStringLiteral("The claim arose from a fall."));
        Bill.SetValueOfAssets(QStringLiteral("About 40,000"));
        // These switches are set against the defaults that NewBillDefaults lists. A switch that
        // the reader skipped would keep its default and be noticed.
        Bill.SetShowFormColumns(false);
        Bill.SetShowPTAColumns(true);
        Bill.SetExpandCLSAbbreviations(false);
        Bill.SetNoCodesForBlankDescriptions(false);
        Bill.SetSetAdditionalinfo(saiManual);
        Bill.SetShowCLSIP(btCLS);
        // The mode comes back as 2 only because the bill is not a Court of Protection one; with
        // btCOP it would read as 3, as the gate cases show.
        Bill.SetPTAMode(2);
        Bill.SetBudgetCalcMode(bcmAllCosts);
        Bill.SetCurrentPartyTaskCode(QStringLiteral("L120"));
        Bill.VAT()->SetEnabled(false);
        // Turned round from whatever the default is, so the check needs no fixed value and
        // compares with a new TNarrativeTabs instead.
        Bill.NarrativeTabs()->SetEnh(!Bill.NarrativeTabs()->Enh());
        // One of the standard phases that a new bill brings along, so there must be at least three
        // of them.
        auto* Phase = static_cast<TCostsBudgetPhase*>(Bill.CostsBudgetPhases()->GetItem(2));
        Phase->SetBudget(Currency::FromPounds(1250));
        Phase->SetAssumptions(QStringLiteral("Two witnesses"));
        auto* Opponent = static_cast<TOpponentBudget*>(Bill.OpponentBudgets()->Add(nullptr, -1));
        Opponent->SetOpponentName(QStringLiteral("Defendant Ltd"));
        Choices(Bill)->SetBreakdown(true);
        Choices(Bill)->SetScheduleWithBill(false);
        // The static_cast checks nothing: the pending lists have to create exactly these classes
        // for the two calls to be valid.
        static_cast<TPendingAttendance*>(Bill.PendingAtts()->Add(nullptr, -1))
            ->SetDescription(QStringLiteral("Call from client"));
        static_cast<TPendingDisbursement*>(Bill.PendingDisbs()->Add(nullptr, -1))
            ->SetDescription(QStringLiteral("Court fee"));
    }

    // A failed ASSERT leaves only this helper, and the calling test goes on. The count before each
    // GetItem keeps the checks from reaching past the end of a list.
    static void ExpectFilled(const TBill& Bill)
    {
        ASSERT_EQ(Bill.Categories()->Count(), 2);
        EXPECT_EQ(static_cast<TCategory*>(Bill.Categories()->GetItem(1))->Description(), "Assistant");
        ASSERT_EQ(Bill.FeeEarners()->Count(), 1);
        EXPECT_EQ(static_cast<TFeeEarner*>(Bill.FeeEarners()->GetItem(0))->Description(), "Alice");
        ASSERT_EQ(Bill.Parts()->Count(), 2);
        auto* Part = static_cast<TPart*>(Bill.Parts()->GetItem(1));
        EXPECT_EQ(Part->Description(), "Quantum");
        EXPECT_EQ(Part->ExtraDesc(), "Quantum only");
        // The type was set as lctFamilyHJ and is checked by its text, which covers the lookup of
        // the name too.
        EXPECT_EQ(Part->LACourtTypeStr(), "Family Court - High court judge");
        EXPECT_EQ(Part->PrevSolCounselVat(), Currency::FromPence(725));
        EXPECT_EQ(Part->BudgetAssumptions(), "No experts");
        ASSERT_EQ(Part->ProceduralSteps()->Count(), 1);
        EXPECT_EQ(static_cast<TProceduralStep*>(Part->ProceduralSteps()->GetItem(0))->Description(), "Trial");
        EXPECT_EQ(Bill.Narrative(), "The claim arose from a fall.");
        EXPECT_EQ(Bill.ValueOfAssets(), "About 40,000");
        EXPECT_FALSE(Bill.ShowFormColumns());
        EXPECT_TRUE(Bill.ShowPTAColumns());
        EXPECT_FALSE(Bill.ExpandCLSAbbreviations());
        EXPECT_FALSE(Bill.NoCodesForBlankDescriptions());
        EXPECT_EQ(Bill.SetAdditionalinfo(), saiManual);
        EXPECT_EQ(Bill.ShowCLSIP(), btCLS);
        EXPECT_EQ(Bill.PTAMode(), 2);
        EXPECT_EQ(Bill.BudgetCalcMode(), bcmAllCosts);
        EXPECT_EQ(Bill.CurrentPartyTaskCode(), "L120");
        EXPECT_FALSE(Bill.VAT()->Enabled());
        EXPECT_NE(Bill.NarrativeTabs()->Enh(), TNarrativeTabs().Enh());
        auto* Phase = static_cast<TCostsBudgetPhase*>(Bill.CostsBudgetPhases()->GetItem(2));
        EXPECT_EQ(Phase->Budget(), Currency::FromPounds(1250));
        EXPECT_EQ(Phase->Assumptions(), "Two witnesses");
        ASSERT_EQ(Bill.OpponentBudgets()->Count(), 1);
        EXPECT_EQ(static_cast<TOpponentBudget*>(Bill.OpponentBudgets()->GetItem(0))->OpponentName(), "Defendant Ltd");
        ASSERT_NE(Choices(Bill), nullptr);
        EXPECT_TRUE(Choices(Bill)->Breakdown());
        EXPECT_FALSE(Choices(Bill)->ScheduleWithBill());
        ASSERT_EQ(Bill.PendingAtts()->Count(), 1);
        EXPECT_EQ(static_cast<TPendingAttendance*>(Bill.PendingAtts()->GetItem(0))->Description(), "Call from client");
        ASSERT_EQ(Bill.PendingDisbs()->Count(), 1);
        EXPECT_EQ(static_cast<TPendingDisbursement*>(Bill.PendingDisbs()->GetItem(0))->Description(), "Court fee");
    }
};

// Other tests lean on these values: Fill sets the opposite of several, and XmlFlags shows that
// reading switches off what is on here.
TEST_F(BillStoredForm, NewBillDefaults)
{
    TBill Bill;
    EXPECT_TRUE(Bill.ShowFormColumns());
    EXPECT_TRUE(Bill.ExpandCLSAbbreviations());
    EXPECT_TRUE(Bill.NoCodesForBlankDescriptions());
    EXPECT_FALSE(Bill.ShowPTAColumns());
    EXPECT_EQ(Bill.ShowCLSIP(), btAll);
    EXPECT_EQ(Bill.PTAMode(), 0);
    EXPECT_TRUE(Bill.BudgetPhases());
    EXPECT_TRUE(Bill.VAT()->Enabled());
    EXPECT_GT(Bill.CostsBudgetPhases()->Count(), 0);
    EXPECT_NE(Choices(Bill), nullptr);
}

TEST_F(BillStoredForm, BodyRoundTripReadsEveryField)
{
    TBill Bill;
    Fill(Bill);
    const QByteArray Bytes = kr::test::WriteBody(Bill);
    TBill Read;
    kr::test::ReadBody(Read, Bytes);
    ExpectFilled(Read);
    // Writing the read bill again must give the same bytes. This also covers stored values that
    // ExpectFilled does not look at, such as the part's nature of proceedings.
    EXPECT_EQ(kr::test::WriteBody(Read), Bytes);
}

TEST_F(BillStoredForm, XmlRoundTripReadsEveryField)
{
    TBill Bill;
    Fill(Bill);
    TXmlDocument Doc;
    kr::test::WriteXml(Bill, Doc.CreateRoot(u"TBill"));
    // The names are matched with case, since they are part of the file format. The small p in
    // CurrentpartyTaskCode is how the element is written.
    for (const char* Key : {"ExportOptions", "Pending_Attendances", "Pending_Disbursements", "Opponent_Budgets",
                            "Costs_Budget_Phases", "CurrentpartyTaskCode", "ValueOfAssets"})
        EXPECT_FALSE(Doc.Root().FindChild(QString::fromLatin1(Key), Qt::CaseSensitive).IsNull()) << Key;
    TBill Read;
    kr::test::ReadXml(Read, Doc.Root());
    ExpectFilled(Read);
}

// Switches that are off write nothing; the one-byte entries always appear.
TEST_F(BillStoredForm, XmlFlags)
{
    // The three switches that are on in a new bill are turned off. ShowPTAColumns, the narrative
    // and the default phases are left as they were, and must be absent as well.
    TBill Bill;
    Bill.SetShowFormColumns(false);
    Bill.SetExpandCLSAbbreviations(false);
    Bill.SetNoCodesForBlankDescriptions(false);
    TXmlDocument Doc;
    kr::test::WriteXml(Bill, Doc.CreateRoot(u"TBill"));
    for (const char* Key : {"ShowFormColumns", "NoCodesForBlankDescriptions", "ExpandCLSAbbreviations",
                            "ShowPTAColumns", "Narrative", "DefaultPhase", "DefaultBudgetPhase"})
        EXPECT_TRUE(Doc.Root().FindChild(QString::fromLatin1(Key)).IsNull()) << Key;
    // Zero is written out for these four, so their absence never has to stand for a value.
    for (const char* Key : {"SetAdditionalInfo", "ShowCLSIP", "PTAMode", "BudgetCalcMode"}) {
        TXmlNode Child = Doc.Root().FindChild(QString::fromLatin1(Key));
        ASSERT_FALSE(Child.IsNull()) << Key;
        EXPECT_EQ(Child.Text(), "0") << Key;
    }
    // Read back, the absent switches are off, although a new bill has them on.
    TBill Read;
    // The reader must set a missing switch to off. If it merely left the field alone, the new
    // bill's default of on would remain.
    kr::test::ReadXml(Read, Doc.Root());
    EXPECT_FALSE(Read.ShowFormColumns());
    EXPECT_FALSE(Read.ExpandCLSAbbreviations());
    EXPECT_FALSE(Read.NoCodesForBlankDescriptions());
}

// The first two values after the version are put into the bill before writing; the rest is what
// reading at that version must give. The last three say whether the value that was set comes back
// or not.
struct GateCase
{
    const char* Name;
    int Version;
    uint8_t PTAMode;      // written
    uint8_t ShowCLSIP;    // written
    uint8_t ExpectedMode; // read back
    bool ValueOfAssets;   // read back
    bool DefaultBudgetPhase;
    bool CalcMode;
};

// Mode 2 shows the steps best. At 194 nothing is read and the default 0 stays; at 195 only the
// phase switch is read, which is off for mode 2 and gives 1; at 202 the mode itself comes back as
// 2. The last two rows show that btCOP gives 3 whatever mode was written, even at 150, where no
// mode is read.
const GateCase GateCases[] = {
    {"before the phase switch", 194, 2, btAll, 0, false, false, false},
    {"phase switch off gives new-bill phases", 195, 2, btAll, 1, false, false, false},
    {"phase switch on gives budget phases", 201, 0, btAll, 0, false, true, false},
    {"the mode itself from 202", 202, 2, btAll, 2, false, true, false},
    {"calculation mode from 207", 207, 2, btAll, 2, false, true, true},
    {"before the value of assets", 236, 1, btAll, 1, false, true, true},
    {"value of assets from 237", 237, 1, btAll, 1, true, true, true},
    {"Court of Protection bills take its activities", 279, 1, btCOP, 3, true, true, true},
    {"Court of Protection before the mode", 150, 0, btCOP, 3, false, false, false},
};

// The XML way runs for all nine rows, the body way only for the three with a version of 220 or
// more.
TEST_F(BillStoredForm, VersionGatesInBothForms)
{
    for (const GateCase& C : GateCases) {
        SCOPED_TRACE(C.Name);
        TBill Bill;
        Bill.SetPTAMode(C.PTAMode);
        Bill.SetShowCLSIP(C.ShowCLSIP);
        Bill.SetValueOfAssets(QStringLiteral("assets"));
        // Set through DefaultPhase but looked for in DefaultBudgetPhase, so one number serves
        // both.
        Bill.SetDefaultPhase(130);
        Bill.SetBudgetCalcMode(bcmAllCosts);
        // Compares with the value that was set and not with a default, so a closed gate only has
        // to give something else.
        auto Check = [&](const TBill& Read) {
            EXPECT_EQ(Read.PTAMode(), C.ExpectedMode);
            EXPECT_EQ(Read.ValueOfAssets().isEmpty(), !C.ValueOfAssets);
            EXPECT_EQ(Read.DefaultBudgetPhase() == 130, C.DefaultBudgetPhase);
            EXPECT_EQ(Read.BudgetCalcMode() == bcmAllCosts, C.CalcMode);
        };
        // Bodies before 220 hold one-byte texts, which this program never
        // writes.
        if (C.Version >= 220) {
            // Written and read at the same version, since a body has to be read by the layout it
            // was written in.
            TBill Read;
            kr::test::ReadBody(Read, kr::test::WriteBody(Bill, C.Version), C.Version);
            Check(Read);
        }
        {
            // The XML of a current file read as if it were of the older
            // version: the later elements are ignored.
            TXmlDocument Doc;
            kr::test::WriteXml(Bill, Doc.CreateRoot(u"TBill"));
            TBill Read;
            kr::test::ReadXml(Read, Doc.Root(), C.Version);
            Check(Read);
        }
    }
}

// With true the text must have the form "part 2: quantum", where the number counts from one and so
// means index 1. With false the description alone is enough. Upper and lower case do not matter,
// and 0 means not found.
TEST_F(BillStoredForm, PendingWorkFindsPartsAndPartiesOfItsBill)
{
    TBill Bill;
    Fill(Bill);
    auto* Part = static_cast<TPart*>(Bill.Parts()->GetItem(1));
    // The part must have its ID before the lookups. An ID of 0 could not be told from "not found",
    // hence the assertion that follows.
    Bill.ItemAdded();
    ASSERT_NE(Part->krID(), 0u);
    EXPECT_EQ(Bill.GetPartIDFromStr(QStringLiteral("part 2: quantum"), true), int32_t(Part->krID()));
    EXPECT_EQ(Bill.GetPartIDFromStr(QStringLiteral("QUANTUM"), false), int32_t(Part->krID()));
    EXPECT_EQ(Bill.GetPartIDFromStr(QStringLiteral("Quantum"), true), 0);
    EXPECT_EQ(Bill.GetPartyIDFromStr(QStringLiteral("Nobody")), 0);
}

} // namespace

namespace {

// Assign replaces what the target holds, while Merge adds to it: lists grow, empty texts are
// filled from the other bill, and a narrative is joined on only if it brings something new.
TEST_F(BillStoredForm, AssignCopiesAndMergeJoinsTexts)
{
    TBill Source;
    Fill(Source);
    TBill Copy;
    Copy.Assign(&Source);
    // The copy's own standard phases give way to the source's.
    ASSERT_EQ(Copy.CostsBudgetPhases()->Count(), Source.CostsBudgetPhases()->Count());
    // The budget set in Fill, so the phases were copied with their contents and not just in the
    // right number.
    EXPECT_EQ(static_cast<TCostsBudgetPhase*>(Copy.CostsBudgetPhases()->GetItem(2))->Budget(),
              Currency::FromPounds(1250));
    EXPECT_EQ(Copy.Parts()->Count(), 2);
    EXPECT_EQ(static_cast<TPart*>(Copy.Parts()->GetItem(1))->ExtraDesc(), "Quantum only");
    EXPECT_EQ(Copy.Narrative(), Source.Narrative());
    EXPECT_EQ(Copy.PTAMode(), 2);
    EXPECT_EQ(Copy.ShowCLSIP(), btCLS);
    EXPECT_TRUE(Choices(Copy)->Breakdown());
    EXPECT_EQ(Copy.OpponentBudgets()->Count(), 1);
    EXPECT_EQ(Copy.PendingAtts()->Count(), 1);

    TBill Into;
    // This narrative already contains the other bill's, so the first merge must leave it unchanged
    // and not repeat the sentence.
    Into.SetNarrative(QStringLiteral("The claim arose from a fall. Liability is admitted."));
    TBill Other;
    Other.SetNarrative(QStringLiteral("The claim arose from a fall."));
    Other.SetValueOfAssets(QStringLiteral("None"));
    Other.SetCurrentPartyTaskCode(QStringLiteral("L100"));
    Other.Parts()->Add(nullptr, -1);
    Into.Merge(&Other);
    EXPECT_EQ(Into.Narrative(), "The claim arose from a fall. Liability is admitted.");
    // Both texts were empty in Into, so the other bill's are taken over.
    EXPECT_EQ(Into.ValueOfAssets(), "None");
    EXPECT_EQ(Into.CurrentPartyTaskCode(), "L100");
    EXPECT_EQ(Into.Parts()->Count(), 1);
    // Now the text is not contained in the target's, so the second merge appends it after a blank
    // line, written as two CR LF pairs.
    Other.SetNarrative(QStringLiteral("Quantum is disputed."));
    Into.Merge(&Other);
    EXPECT_EQ(Into.Narrative(), "The claim arose from a fall. Liability is admitted.\r\n\r\nQuantum is disputed.");
}

} // namespace
