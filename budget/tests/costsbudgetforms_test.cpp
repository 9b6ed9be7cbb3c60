// The costs budget as its window and templates use it: the text forms of its
// amounts and numbers with the messages for refused text, its DATA fields as
// a template prints them (data text escaped once), enumerations out of range
// in a stored file, when the assumptions go to an addendum, and how many
// discussion reports a template writes.

#include "budget/budgetclasses.h"
#include "budget/costsbudget.h"
#include "budget/costsbudgetschedules.h"
#include "core/bill/bill.h"
#include "core/bill/budgetphase.h"
#include "core/framework/krlist.h"
#include "core/framework/krxml.h"
#include "core/model/casedetails.h"
#include "core/model/krdate.h"
#include "core/model/modelclasses.h"
#include "export/model/exportingtemplate.h"
#include "budget/tests/printedfield.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"
#include "tests/support/utf8.h"
#include "tests/support/versionscope.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

using kr::test::Q;

// Each test gets a new bill whose case details own the budget under test. Budget is a borrowed
// pointer into Bill and must not be used once Bill is gone or replaced.
class CostsBudgetForms : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterModelClasses();
        RegisterBillClasses();
        RegisterBudgetClasses();
        // Made once its classes are known, so that it holds a budget.
        Bill = std::make_unique<TBill>();
        Budget = dynamic_cast<TCostsBudget*>(Bill->CaseDetails()->CostsBudget());
        // A fatal failure in SetUp keeps the test body from running, so the tests use Budget
        // without a null check of their own.
        ASSERT_NE(Budget, nullptr);
    }
    // The field as a template prints it.
    QString Printed(TkrObj* Ob, const char* Field, const char* Format = "")
    {
        return PrintedField(Template, Ob, Q(Field), Q(Format));
    }
    // Replaces the bill's whole phase list, so a later call leaves nothing of an earlier one
    // behind. Each pair is a phase ID and that phase's assumptions text.
    void SetPhases(std::initializer_list<std::pair<int32_t, const char*>> Phases)
    {
        TkrDataList* List = Bill->CostsBudgetPhases();
        List->Clear();
        for (const auto& [ID, Assumptions] : Phases) {
            auto Phase = TCostsBudgetPhase::CreateStandardPhase(ID, QStringLiteral("Phase"), List);
            Phase->SetAssumptions(Q(Assumptions));
            // The unique_ptr gives up the phase here and the list takes it over.
            List->Add(Phase.release(), -1);
        }
    }

    // Members are destroyed in reverse order, so the bill goes while the application and the
    // prompts it may use still stand.
    TTestKarvell App;
    TScriptedPrompt Prompts;
    std::unique_ptr<TBill> Bill;
    TCostsBudget* Budget = nullptr;
    TExportingTemplate Template{Q("T"), QString(), QString(), true, false, false, false, false, QString()};
};

} // namespace

TEST_F(CostsBudgetForms, TextFormsKeepTheValueWhenTheTextIsRefused)
{
    // Each row types one text into a new budget through the setter, reads the value back through
    // the getter and compares the messages shown. An empty Message means that nothing may be
    // shown.
    struct Case
    {
        const char* Name;
        std::function<QString(TCostsBudget&)> Read;
        std::function<void(TCostsBudget&, const QString&)> Write;
        const char* Typed;
        const char* ReadsBack;
        const char* Message;
    };
    auto PhasesPerPage = [](TCostsBudget& B) { return B.PhasesPerPageStr(); };
    auto SetPhasesPerPage = [](TCostsBudget& B, const QString& T) { B.SetPhasesPerPageStr(T); };
    auto Claim = [](TCostsBudget& B) { return B.ValueOfClaimStr(); };
    auto SetClaim = [](TCostsBudget& B, const QString& T) { B.SetValueOfClaimStr(T); };
    const char* Whole = "Sorry, only whole numbers are permitted.";
    const char* Numbers = "Sorry, only numbers are permitted.";
    // In the refused rows ReadsBack is the value a new budget starts with: 3 phases per page, a
    // claim of 0.00, font size 11 and a second percentage of 0.00. Accepted amounts read back
    // without grouping and with two decimals, so "1,250.00" gives "1250.00" and "1000" gives
    // "1000.00".
    const Case Cases[] = {
        {"a fraction of pages is refused", PhasesPerPage, SetPhasesPerPage, "2.5", "3", Whole},
        {"a whole number of pages is taken", PhasesPerPage, SetPhasesPerPage, "4", "4", ""},
        {"a grouped amount is taken", Claim, SetClaim, "1,250.00", "1250.00", ""},
        {"text that is no amount keeps the amount", Claim, SetClaim, "abc", "0.00", Numbers},
        {"font size by whole numbers", [](TCostsBudget& B) { return B.XLSFontSizeStr(); },
         [](TCostsBudget& B, const QString& T) { B.SetXLSFontSizeStr(T); }, "x", "11", Whole},
        {"scaling of the breakdown", [](TCostsBudget& B) { return B.XLSPrintScalingBreakdownStr(); },
         [](TCostsBudget& B, const QString& T) { B.SetXLSPrintScalingBreakdownStr(T); }, "80", "80", ""},
        {"a budget percentage reads with two decimals",
         [](TCostsBudget& B) { return B.BudgetPercentage1Str(); },
         [](TCostsBudget& B, const QString& T) { B.SetBudgetPercentage1Str(T); }, "1000", "1000.00", ""},
        {"the second percentage keeps its amount on bad text",
         [](TCostsBudget& B) { return B.BudgetPercentage2Str(); },
         [](TCostsBudget& B, const QString& T) { B.SetBudgetPercentage2Str(T); }, "12x", "0.00", Numbers},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        // The prompts are shared by the rows. Without clearing, the first row's refusal would
        // still stand in the second row's messages, where none is expected.
        Prompts.Messages.clear();
        TCostsBudget B;
        C.Write(B, Q(C.Typed));
        EXPECT_EQ(C.Read(B), Q(C.ReadsBack));
        // Joining the messages makes a second one fail the row as well: it would show up after a
        // '|'.
        EXPECT_EQ(Prompts.Messages.join(u'|'), Q(C.Message));
    }

    // An amount already set stays when the next text is refused.
    Budget->SetValueOfClaimStr(QStringLiteral("1,250.00"));
    EXPECT_EQ(Budget->ValueOfClaim(), Currency::FromPounds(1250));
    Budget->SetValueOfClaimStr(QStringLiteral("abc"));
    // The table's budgets are new, so there a kept amount looks the same as one reset to nought.
    // Here 1250 was set beforehand, so a reset would show.
    EXPECT_EQ(Budget->ValueOfClaim(), Currency::FromPounds(1250));
    Budget->SetClientBudgetStr(QStringLiteral("-5"));
    EXPECT_EQ(Budget->ClientBudget(), Currency()) << "an amount below nought is refused";
}

TEST_F(CostsBudgetForms, DataFieldsAsATemplatePrintsThem)
{
    // Day and month differ in the three dates and could be taken for each other, so a swap in
    // reading or printing would show: 03/04 would come out as 04/03. The dates also differ from
    // one another, which shows a field printing the wrong one.
    Budget->Date()->SetDateStr(QStringLiteral("03/04/2025"));
    Budget->CMCDate()->SetDateStr(QStringLiteral("05/06/2025"));
    Budget->PrecTDate()->SetDateStr(QStringLiteral("07/08/2025"));
    // Braces and the backslash are control characters in RTF, so they must print as \'7b, \'7d and
    // \'5c. Escaping a second time would turn the backslash of \'7b itself into \'5c, and the
    // comparisons below would fail.
    Budget->SetOtherExclusion(QStringLiteral("Costs {of} the \\appeal"));
    Budget->SetVariationDesc(QStringLiteral("New {expert}"));
    Budget->SetVariationResponse(QStringLiteral("Agreed"));
    EXPECT_EQ(Printed(Budget, "ESTIMATEDATE", "dd/mm/yyyy"), QStringLiteral("03/04/2025"));
    EXPECT_EQ(Printed(Budget, "CMCDATE", "dd/mm/yyyy"), QStringLiteral("05/06/2025"));
    EXPECT_EQ(Printed(Budget, "PRECTDATE", "dd/mm/yyyy"), QStringLiteral("07/08/2025"));
    // The user's text, escaped once for the document.
    EXPECT_EQ(Printed(Budget, "OTHEREXCLUSION"), QStringLiteral("Costs \\'7bof\\'7d the \\'5cappeal"));
    EXPECT_EQ(Printed(Budget, "VARIATIONDESC"), QStringLiteral("New \\'7bexpert\\'7d"));
    EXPECT_EQ(Printed(Budget, "VARIATIONRESPONSE"), QStringLiteral("Agreed"));
    // Names are exact; others are the base document's.
    const QString Lower = Budget->TranslateDataObj(&Template, {}, {}, Q("DATA"), Q("otherexclusion"), {}).Text();
    // The lower-case name must miss the budget's own field, so whatever comes back may not be the
    // exclusion text set above.
    EXPECT_NE(Lower, Budget->OtherExclusion());
    EXPECT_EQ(Printed(Budget, "FILENAME"),
              static_cast<TExportingDocument*>(Budget)->TranslateDataObj(&Template, {}, {}, Q("DATA"), Q("FILENAME"), {})
                  .Text());
}

TEST_F(CostsBudgetForms, EnumerationsOutsideTheirRangeLoadAsTheDefault)
{
    // Held in a named variable so that it lasts to the end of the test and covers the write and
    // both reads.
    kr::test::StreamingVersionScope Version(kr::CurrentDataVersion);
    TXmlDocument Doc;
    TXmlNode Root = Doc.CreateRoot("CostsBudget");
    // The four values written differ from the defaults expected further down. The first read can
    // therefore pass only if the values really come from the node.
    Budget->SetColourType(cbcGrey);
    Budget->SetCounselGrouping(ccgAll);
    Budget->SetExpertGrouping(cegRate);
    Budget->SetAssumptionsInAddendum(aiaCumulativeThreshold);
    // The same method works both ways: true writes the budget into the node, false reads it back.
    Budget->XMLTransfer(true, Root);
    TCostsBudget InRange;
    InRange.XMLTransfer(false, Root);
    EXPECT_EQ(InRange.ColourType(), cbcGrey);
    EXPECT_EQ(InRange.CounselGrouping(), ccgAll);
    EXPECT_EQ(InRange.ExpertGrouping(), cegRate);
    EXPECT_EQ(InRange.AssumptionsInAddendum(), aiaCumulativeThreshold);

    // The four nodes are overwritten in place with a number outside their enumerations; the rest
    // of the written budget stays as it was.
    for (const char* Key : {"ColourType", "CounselGrouping", "ExpertGrouping", "AssumptionsInAddendum"})
        Root.FindChild(Key).SetText(QStringLiteral("9"));
    TCostsBudget Read;
    // Set to something other than the default first. Reading 9 must put cbcColour in its place, so
    // merely skipping the bad value and leaving cbcBW would fail.
    Read.SetColourType(cbcBW);
    Read.XMLTransfer(false, Root);
    EXPECT_EQ(Read.ColourType(), cbcColour);
    EXPECT_EQ(Read.CounselGrouping(), ccgNameRate);
    EXPECT_EQ(Read.ExpertGrouping(), cegPayeeRate);
    EXPECT_EQ(Read.AssumptionsInAddendum(), aiaNever);
}

TEST_F(CostsBudgetForms, AssumptionsGoToTheAddendumByTheSetting)
{
    // Forty characters in each phase make the sums easy: one phase has 40, three have 120.
    const QString Forty(40, u'a');
    // The phases are built from pointers into this array, so it has to outlive the loop. Latin-1
    // gives one byte for each character, which keeps the length at forty.
    const QByteArray F = Forty.toLatin1();
    struct Case
    {
        const char* Name;
        TAssumptionsInAddendum Setting;
        int32_t Threshold;
        bool WithUnassigned;
        bool Expected;
    };
    // Both thresholds must be exceeded, not just reached: 40 is over 39 but not over 40, and 120
    // is over 100 but not over 120. The unassigned phase has no text of its own and counts as
    // "n/a", three characters, so it lifts the cumulative 120 to 123. The settings for never and
    // always ignore the threshold.
    const Case Cases[] = {
        {"never", aiaNever, 0, true, false},
        {"always", aiaAlways, 1000, false, true},
        {"one phase over the threshold", aiaIndividualThreshold, 39, false, true},
        {"no phase over the threshold", aiaIndividualThreshold, 40, false, false},
        {"\"n/a\" is over two characters", aiaIndividualThreshold, 2, true, true},
        {"three times forty exceeds a hundred", aiaCumulativeThreshold, 100, false, true},
        {"a hundred and twenty is not over itself", aiaCumulativeThreshold, 120, false, false},
        {"the unassigned phase adds three", aiaCumulativeThreshold, 120, true, true},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        if (C.WithUnassigned)
            SetPhases({{0, ""}, {20, F.constData()}, {30, F.constData()}, {50, F.constData()}});
        else
            SetPhases({{20, F.constData()}, {30, F.constData()}, {50, F.constData()}});
        Budget->SetAssumptionsInAddendum(C.Setting);
        Budget->SetAssumptionsInAddendumThreshold(C.Threshold);
        EXPECT_EQ(Budget->AssumptionsAreInAddendum(), C.Expected);
        EXPECT_EQ(Budget->NeedsAddendum(), C.Expected) << "no phase part needs the disbursement addendum";
    }
    // A budget no bill owns never puts them there.
    TCostsBudget Alone;
    // This setting says yes whatever the phases hold, so the false below can come only from the
    // missing bill.
    Alone.SetAssumptionsInAddendum(aiaAlways);
    EXPECT_FALSE(Alone.AssumptionsAreInAddendum());
}

// Follows the count through its two switches. Neither gives 0, stand-alone gives 1, and
// discussions included give one more than the entries in the opponents' totals: 3 for two entries.
TEST_F(CostsBudgetForms, DiscussionReportsCount)
{
    EXPECT_EQ(Budget->BudgetDiscussionCount(), 0);
    Budget->SetWantDiscussionStandalone(true);
    EXPECT_EQ(Budget->BudgetDiscussionCount(), 1) << "stand-alone even without discussions included";
    Budget->SetWantDiscussionStandalone(false);
    Budget->SetIncludeBudgetDiscussions(true);
    TExportingList* Totals = Budget->Schedules()->OpponentBudgetTotals();
    for (int i = 0; i < 2; ++i)
        Totals->Append(std::make_unique<TCostsBudgetOpponentBudget>(Budget->Schedules(), i, Totals));
    EXPECT_EQ(Budget->BudgetDiscussionCount(), 3);
    // The count must follow the list as it stands now; a number kept from before would still say
    // 3.
    Budget->Clear();
    EXPECT_EQ(Budget->BudgetDiscussionCount(), 1) << "clearing empties the opponents' totals";
}
