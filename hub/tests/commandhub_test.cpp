// The hub as the application installs it: one answer for every service, the
// current bill seen through each, and the update bracket.

#include "hub/commandhub.h"
#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/framework/kroptions.h"
#include "core/casefile/useredit.h"
#include "core/framework/krexceptions.h"
#include "core/model/casedetails.h"
#include "export/billmodel/billmodelclasses.h"
#include "export/billmodel/exportingbill.h"
#include "reference/codetables/codelookup.h"
#include "reference/presets/presets.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// A hub that counts what it refreshes and what it asks of the totals.
class CountingHub final : public TCommandHub
{
public:
    // Both counters add up over a whole test, so later expectations include the earlier calls.
    int Refreshes = 0;
    int TotalsAsked = 0;
    // Holds the Full argument of the latest request only.
    bool LastFull = false;

protected:
    void RefreshAfterUpdate() override { ++Refreshes; }
    void DoUpdateTotals(bool Full) override
    {
        ++TotalsAsked;
        LastFull = Full;
    }
};

class Hub : public ::testing::Test
{
public:
    // The class registrations come before NewFile, which builds the file and bill the tests use.
    // The current object that was installed before is kept for TearDown.
    void SetUp() override
    {
        RegisterCaseFileClasses();
        RegisterBillModelClasses();
        RegisterUserEditClasses();
        Previous = InstallCurrent(&Cur);
        Cur.NewFile();
        H.Install();
        // The edit history is reached through a global function, so edits left by another test
        // would upset the counts expected here.
        kr::UserEdits().Clear();
    }
    // Undoes SetUp in reverse: the hub goes first, while Cur is still the installed current
    // object.
    void TearDown() override
    {
        H.Uninstall();
        InstallCurrent(Previous);
    }

    // Members are destroyed in reverse order of declaration, so App outlives Cur and H, and H goes
    // before Cur.
    TTestKarvell App;
    TCurrent Cur;
    TCurrent* Previous = nullptr;
    CountingHub H;
};

} // namespace

TEST_F(Hub, TheCurrentBillAnswersThroughEveryService)
{
    ASSERT_NE(Cur.Bill(), nullptr);
    // Set on the bill itself and read back through a service, which shows that the service looks
    // at the current bill.
    Cur.Bill()->SetPTAMode(kr::ptaJCodes);
    EXPECT_EQ(WorkUI->CurrentPTAMode(), kr::ptaJCodes);
    EXPECT_TRUE(DisbUI->HasCurrentBill());

    // The user's preset types join the pick list only with a bill open.
    TkrPresets Presets;
    TDisbTypePreset* Courier = Presets.DisbTypes().AddNew();
    Courier->SetDescription(QStringLiteral("Courier"));
    Courier->SetGroupID(13);
    App.SetPresets(&Presets);
    EXPECT_TRUE(DisbUI->GetDisbTypeTexts(13, true).contains(QStringLiteral("Courier (preset)")));

    // The presets stay set while the file is taken away, so the missing Courier text can only come
    // from the bill being gone.
    Cur.SetMyFile(nullptr);
    EXPECT_EQ(WorkUI->CurrentPTAMode(), kr::ptaNoBill);
    EXPECT_FALSE(DisbUI->GetDisbTypeTexts(13, true).contains(QStringLiteral("Courier (preset)")));
    // Presets is a local of this test, so App has to let go of it before it is destroyed.
    App.SetPresets(nullptr);
}

TEST_F(Hub, AFlagSetThroughOneServiceReadsTheSameThroughAnother)
{
    AttsUI->SetWorkForAllParts(true);
    EXPECT_TRUE(UndoUI->GetWorkForAllParts());
    LinkedUI->SetDontCalculate(true);
    EXPECT_TRUE(AttsUI->DontCalculate());
    UndoUI->SetSaveBillInProgress(true);
    EXPECT_TRUE(WorkUI->SaveBillInProgress());
    // Cleared through another service than the one that set it, so both must work on one flag.
    WorkUI->SetSaveBillInProgress(false);
    EXPECT_FALSE(UndoUI->SaveBillInProgress());
    // A redo alone is enough to make the combined undo and redo flag read true.
    UndoUI->SetRedoInProgress(true);
    EXPECT_TRUE(WorkUI->UndoRedoInProgress());
    UndoUI->SetRedoInProgress(false);
    WorkUI->SetCMSImportInProgress(true);
    EXPECT_TRUE(UI->GetImportInProgress());
    WorkUI->SetCMSImportInProgress(false);
    // This flag is read back through Karvell, the application object, and not through another of
    // the hub's services.
    AttsUI->SetBudgetMode(true);
    EXPECT_TRUE(Karvell->BudgetEdition());
    AttsUI->SetBudgetMode(false);
    // Opened through one service and seen through another: the bracket belongs to the hub, not to
    // the service that began it. Each BeginUpdate needs its EndUpdate.
    LinkedUI->BeginUpdate();
    EXPECT_TRUE(UndoUI->IsUpdating());
    LinkedUI->EndUpdate();
    EXPECT_FALSE(H.IsUpdating());
}

TEST_F(Hub, HistoryFollowsTheLocalSettingForEveryEntryPoint)
{
    App.Options().SetEnableHistory(false);
    EXPECT_EQ(UndoUI->CreateUserEditFromControl(udOption, wtFiles, QStringLiteral("Show VAT"), QStringLiteral("0"),
                                                QStringLiteral("1"), QString()),
              nullptr);
    EXPECT_EQ(UndoUI->CreateUserEditForMVPropChange(Cur.Bill(), dtBills, 67, 0, 1, QString(), QString(), wtNone),
              nullptr);
    // This entry point is judged by the history alone: the count of 0 below covers it together
    // with the two calls that gave null.
    AttsUI->CreateUserEdit(TAttsUndoType::AutoCreateFE, QStringLiteral("Ann Hill"));
    EXPECT_EQ(kr::UserEdits().Count(), 0);

    App.Options().SetEnableHistory(true);
    AttsUI->CreateUserEdit(TAttsUndoType::AutoCreateFE, QStringLiteral("Ann Hill"));
    // An assertion that stops the test, because the next line reads entry 0.
    ASSERT_EQ(kr::UserEdits().Count(), 1);
    EXPECT_EQ(kr::UserEditAt(0)->UndoType(), udAutoCreateFE);
}

// Two ChangeData calls and one UpdateTotals(true), spread over two nested brackets, come to one
// refresh and one request for totals when the outer bracket closes.
TEST_F(Hub, NestedBracketsRefreshOnceAndAskForTotalsOnce)
{
    {
        kr::TUpdateBracket Outer(*LinkedUI);
        UI->ChangeData();
        {
            kr::TUpdateBracket Inner(*UndoUI);
            UI->UpdateTotals(true);
            UI->ChangeData();
        }
        // The inner bracket has closed by now but the outer one is still open, so nothing has been
        // refreshed yet.
        EXPECT_EQ(H.Refreshes, 0);
        EXPECT_EQ(H.TotalsAsked, 0);
    }
    EXPECT_EQ(H.Refreshes, 1);
    EXPECT_EQ(H.TotalsAsked, 1);
    // The full request made in the inner bracket survives the plain ChangeData that followed it.
    EXPECT_TRUE(H.LastFull);

    // An exception leaving the brackets closes them all the same.
    try {
        // Leaving by the exception destroys Inner and then Outer, so the hub's updating state ends
        // as it does on a normal exit.
        kr::TUpdateBracket Outer(*UndoUI);
        kr::TUpdateBracket Inner(*LinkedUI);
        UI->ChangeData();
        throw std::runtime_error("stop");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(H.IsUpdating());
    EXPECT_EQ(H.Refreshes, 2);
    EXPECT_EQ(H.TotalsAsked, 2);
    // Only ChangeData was called this time, so the request is not a full one; the earlier full
    // request doesn't carry over.
    EXPECT_FALSE(H.LastFull);

    // With no bracket open the totals are asked for at once, taking the count from 2 to 3.
    UI->ChangeData();
    EXPECT_EQ(H.TotalsAsked, 3);
}

TEST_F(Hub, ListsAreFoundOrTheMissingCurrentObjectIsNamed)
{
    // The two lookups differ in how they report a missing list: TryFindList gives null where
    // FindList throws.
    EXPECT_EQ(H.TryFindList(dtPartRates), nullptr);
    try {
        H.FindList(dtPartRates);
        // Reached only if FindList returns, which would otherwise let the test pass without
        // checking the message.
        ADD_FAILURE() << "no part is current";
    } catch (const EkrObjectParentError& Error) {
        EXPECT_EQ(Error.Details(),
                  QStringLiteral("Attempt to locate the Rates List failed as there is no CurrentPart defined."));
    }
    EXPECT_EQ(H.FindList(dtFeeEarners), Cur.Bill()->FeeEarners());
    EXPECT_EQ(H.FindList(dtBills), Cur.MyFile()->Bills());
    // A type without a list of its own raises a different exception from a type whose parent
    // object is missing.
    EXPECT_THROW(H.FindList(dtClipboard), EkrListLocationError);
    // The lookup of the fee earners succeeded above; without a file there is no bill to hold them,
    // so it now fails for want of a parent.
    Cur.SetMyFile(nullptr);
    EXPECT_THROW(H.FindList(dtFeeEarners), EkrObjectParentError);
}

TEST_F(Hub, EditWindowsAndWantedColumns)
{
    EXPECT_EQ(TCommandHub::GetEditWindow(dtPendingAtts), QStringLiteral("TEditPendingAttendanceWindow"));
    EXPECT_EQ(TCommandHub::GetEditWindow(dtPartyWorkLongLIs), QStringLiteral("TEditAttendanceWindow"));
    EXPECT_EQ(TCommandHub::GetEditWindow(dtSuccessFeeDisbs), QStringLiteral("TEditDisbursementWindow"));
    EXPECT_EQ(TCommandHub::GetEditWindow(dtBillProcs), QStringLiteral("TEditProcWindow"));
    // A type without an edit window gives an empty name, not an error.
    EXPECT_EQ(TCommandHub::GetEditWindow(dtWorkAssignments), QString());
    EXPECT_EQ(H.GetListDataType(wtPartyWork, QString(), false), dtPartyWork);

    EXPECT_TRUE(TCommandHub::ColTypeIsWanted(cgcCLS));
    EXPECT_FALSE(TCommandHub::ColTypeIsWanted(cgcBudgetRates));
    // The budget edition turns both answers round: the budget rates column appears and the cgcCLS
    // column goes.
    App.SetBudgetEdition(true);
    EXPECT_TRUE(TCommandHub::ColTypeIsWanted(cgcBudgetRates));
    for (TkrGridCol Hidden : {cgcCLS, cgcEnhancement, cgcSFDamages, cgcBirthDate, cgcCounselRate, cgcRateEmail,
                              cgcFAS, cgcRecoverability, cgcFEInfo,
                              cgcExplanation})
        EXPECT_FALSE(TCommandHub::ColTypeIsWanted(Hidden)) << int(Hidden);
    for (TkrGridCol Shown : {cgcDate, cgcDesc, cgcTime, cgcPhase, cgcBudgetAmount, cgcCMSCategory})
        EXPECT_TRUE(TCommandHub::ColTypeIsWanted(Shown)) << int(Shown);
    App.SetBudgetEdition(false);
}

TEST_F(Hub, LocationCodesBothWays)
{
    // IsAtt is part of the key, since PROC_STEP and COSTS stand for one type among attendances and
    // another among disbursements. The codes in lower or mixed case show that input ignores case
    // while output is in capitals: "pw_llo" is accepted and comes back as "PW_LLO".
    const struct
    {
        bool IsAtt;
        const char* Code;
        TkrDataType Type;
    } Cases[] = {
        {true, "PROC_STEP", dtProcStepAtts}, {true, "pw_llo", dtPartyWorkLongLOs}, {true, "PW_RLO", dtPartyWorkStandardRLOs},
        {true, "DOC", dtDocuments},          {true, "COSTS", dtCostsAtts},         {false, "PROC_STEP", dtProcStepDisbs},
        {false, "PW_DISB", dtPartyWorkDisbs}, {false, "Misc", dtMiscDisbs},        {false, "COSTS", dtCostsDisbs},
    };
    for (const auto& Case : Cases) {
        EXPECT_EQ(TCommandHub::GetLocationDataTypeFromInput(Case.IsAtt, QString::fromLatin1(Case.Code)), Case.Type)
            << Case.Code;
        EXPECT_EQ(TCommandHub::GetLocationFieldForOutput(Case.IsAtt, Case.Type), QString::fromLatin1(Case.Code).toUpper());
    }
    // A code that belongs to the other kind of work isn't recognised; dtFiles is the answer for no
    // match, and an empty text is its counterpart on output.
    EXPECT_EQ(TCommandHub::GetLocationDataTypeFromInput(true, QStringLiteral("PW_DISB")), dtFiles);
    EXPECT_EQ(TCommandHub::GetLocationDataTypeFromInput(false, QStringLiteral("DOC")), dtFiles);
    EXPECT_EQ(TCommandHub::GetLocationFieldForOutput(false, dtDocuments), QString());

    const auto Atts = TCommandHub::GetAttsLocations();
    ASSERT_EQ(Atts.size(), 16);
    EXPECT_EQ(Atts.first().Name, QStringLiteral("Procedural step attendances"));
    EXPECT_EQ(TCommandHub::GetDisbsLocations().last().Name, QStringLiteral("Costs disbursements"));
}

TEST_F(Hub, WithAllPartsShownAnObjectBringsItsPart)
{
    TBill* Bill = Cur.Bill();
    Bill->Parts()->Add(nullptr, -1);
    Bill->Parts()->Add(nullptr, -1);
    // Makes the first part current, so the document added to the second part lies outside it.
    H.ChangeParts(0);
    auto* Second = static_cast<TPart*>(Bill->Parts()->GetItem(1));
    auto* Doc = static_cast<TkrObj*>(Second->Documents()->Add(nullptr, -1));
    UI->SetCurrentObject(Doc);
    // With the setting off, the current part stays the first one although the document belongs to
    // the second.
    EXPECT_EQ(Cur.Part(), static_cast<TPart*>(Bill->Parts()->GetItem(0)));
    AttsUI->SetWorkForAllParts(true);
    // The same call as before: only the setting has changed, and now the part follows the object.
    UI->SetCurrentObject(Doc);
    EXPECT_EQ(Cur.Part(), Second);
    EXPECT_EQ(AttsUI->CurrentAttendance(), Doc);
    AttsUI->SetWorkForAllParts(false);
    UI->SetCurrentObject(nullptr);
    AttsUI->SetCurrentAttendance(nullptr);
}

TEST_F(Hub, ExportNumbersStartFromTheExportingBill)
{
    auto* Exporting = dynamic_cast<TExportingBill*>(Cur.Bill()->CaseDetails()->ExportingBill());
    ASSERT_NE(Exporting, nullptr);
    Exporting->SetStartNumberingAt(5);
    // Start number 5 puts the counter at 4. NextExportNumberStr steps first and then reads, so the
    // first item exported gets 5 and the next 6.
    H.ResetExportNumber();
    EXPECT_EQ(ExportNumbers().CurrentExportNumberStr(), QStringLiteral("4"));
    EXPECT_EQ(ExportNumbers().NextExportNumberStr(), QStringLiteral("5"));
    EXPECT_EQ(ExportNumbers().NextExportNumberStr(), QStringLiteral("6"));
    // Schedules have a counter of their own, which the start number of 5 doesn't touch.
    EXPECT_EQ(ExportNumbers().NextExportScheduleNumberStr(), QStringLiteral("1"));
    H.ResetExportScheduleNumber();
    EXPECT_EQ(ExportNumbers().CurrentExportScheduleNumberStr(), QStringLiteral("0"));

    TScriptedPrompt Prompts;
    EXPECT_TRUE(H.CheckForBill());
    Cur.SetMyFile(nullptr);
    // Without a bill there is no start number to read, and numbering begins at 1.
    H.ResetExportNumber();
    EXPECT_EQ(ExportNumbers().NextExportNumberStr(), QStringLiteral("1"));
    EXPECT_FALSE(H.CheckForBill());
    // The list holds exactly one message, so the earlier check, made with a bill open, asked
    // nothing.
    EXPECT_EQ(Prompts.Messages, QStringList{QStringLiteral("Please create a bill first")});
}
