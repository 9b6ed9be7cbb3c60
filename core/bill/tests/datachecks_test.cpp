// The data checks of a bill: what the searches find and the location text
// each found item carries, the validations that pass or fail a bill, and
// the commands' and warnings' messages.

#include "core/bill/datachecks.h"

#include "core/bill/bill.h"
#include "core/bill/budgetphase.h"
#include "core/bill/part.h"
#include "core/bill/partoptions.h"
#include "core/calc/fas.h"
#include "core/model/category.h"
#include "core/model/rateclass.h"
#include "core/model/rates.h"
#include "core/model/party.h"
#include "core/work/attendance.h"
#include "core/work/counsel.h"
#include "core/work/disbursementlist.h"
#include "core/work/feeearner.h"
#include "core/work/limitation.h"
#include "core/work/partywork.h"
#include "core/work/successfee.h"
#include "core/work/vat.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"
#include "tests/support/testvalues.h"

#include <QtCore/QLocale>

#include <gtest/gtest.h>

namespace {

// Each test gets a new object of this class, and so its own bill: two parts, one party, one
// counsel, one category and one fee earner, with no work recorded. Parts are indexed from 0 here
// but numbered from 1 in the location texts, so Part(0) appears as "Part 1".
class DataChecks : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The default locale belongs to the whole process, so it is set here and not left to the
        // machine the tests run on.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
        RegisterBillClasses();
        for (int i = 0; i < 2; ++i)
            Bill.Parts()->Add(nullptr, -1);
        // The tests take PartyWorkAt(0) from a part without adding any party work themselves, so
        // they depend on this party being there. Its description is the "Claimant" in the expected
        // locations.
        auto* Party = static_cast<TParty*>(Bill.Parties()->Add(nullptr, -1));
        Party->SetDescription(QStringLiteral("Claimant"));
        static_cast<TCounsel*>(Bill.Counsel()->Add(nullptr, -1))->SetDescription(QStringLiteral("Ms Brief"));
        // Work counts only when done by a fee earner of a category.
        static_cast<TCategory*>(Bill.Categories()->Add(nullptr, -1))->SetDescription(QStringLiteral("Partner"));
        auto* FE = static_cast<TFeeEarner*>(Bill.FeeEarners()->Add(nullptr, -1));
        FE->SetDescription(QStringLiteral("Alice"));
        // This takes Alice from no category (-1) to category 0, Partner. The zero-rate test
        // depends on it, since it expects her work to be reported under Partner.
        FE->RenumberCategoryIndexes(0, -1);
    }

    // ItemAt gives an untyped item, hence the cast. Index 0 or 1 is valid, as SetUp adds two
    // parts.
    TPart& Part(int i) const { return *static_cast<TPart*>(Bill.Parts()->ItemAt(i)); }
    // The date is given as text, day first, and comes back in some of the location texts. The
    // default type suits tests in which the kind of step does not matter; those about counsel or
    // advocacy pass a type or change it later.
    static TProceduralStep& AddStep(TPart& P, const char* Date, TStepType Type = stNoAttendance)
    {
        auto* S = static_cast<TProceduralStep*>(P.ProceduralSteps()->Add(nullptr, -1));
        S->SetDate(QString::fromLatin1(Date));
        S->SetProcType(Type);
        return *S;
    }
    // An attendance with no time and no lump sum: blank time.
    static TAttendance& AddAttendance(TAttendanceList& L)
    {
        auto* A = static_cast<TAttendance*>(L.Add(nullptr, -1));
        // Work is put on assignment 0, the fixture's own fee earner. A test that wants another
        // person's work overwrites the index afterwards, as the one with Bob does.
        A->SetWorkAssignmentIndex(0);
        return *A;
    }
    // The time keeps the entry out of the blank-time search, so it serves as the counter-example
    // there and as an ordinary container for disbursements elsewhere.
    static TAttendance& AddTimed(TAttendanceList& L)
    {
        TAttendance& A = AddAttendance(L);
        A.SetTime(30);
        return A;
    }
    // A disbursement without an amount that is not blank.
    static TDisbursement& AddBlankDisb(TDisbursementList& L)
    {
        auto* D = static_cast<TDisbursement*>(L.Add(nullptr, -1));
        // The description alone makes the entry reportable: one added with no description and no
        // amount is passed over by the blank search.
        D->SetDescription(QStringLiteral("Court fee"));
        return *D;
    }
    // Vat is a sum of money and not a rate, so "100" with "20" means 20 per cent. CA is the index
    // of a counsel assignment: 0 makes the entry counsel's fee, while the default of -1 leaves it
    // an ordinary disbursement.
    static TDisbursement& AddDisb(TDisbursementList& L, const char* Amount, const char* Vat, int CA = -1)
    {
        TDisbursement& D = AddBlankDisb(L);
        D.SetAmount(Money(Amount));
        D.SetVAT(Money(Vat));
        D.SetCounselAssignmentIndex(CA);
        return D;
    }
    // Keeps the order of the found items, so comparing the result with a list checks the order of
    // the search as well as the texts. It works for attendances and disbursements alike, as both
    // have a Location.
    template <class T>
    static QStringList Locations(const QList<T*>& Found)
    {
        QStringList Result;
        for (const T* Item : Found)
            Result << Item->Location();
        return Result;
    }

    // Members are built in this order and destroyed in reverse, so the application and the prompts
    // exist before the bill and outlive it. Keep Bill last.
    TTestKarvell App;
    TScriptedPrompt Prompts;
    TBill Bill;
};

// The search goes part by part. Within the first part the expected order is steps, party work
// attendances, long telephone calls, travelling and waiting, then costs attendances.
TEST_F(DataChecks, BlankTimeIsFoundInWalkOrderWithWhereItLies)
{
    // This step holds timed work alone, so its date must not turn up among the results.
    AddTimed(*AddStep(Part(0), "01/02/2019").Attendances());
    TProceduralStep& Dated = AddStep(Part(0), "12/03/2019");
    AddAttendance(*Dated.Attendances());
    AddAttendance(*Part(0).PartyWorkAt(0)->Attendances());
    AddAttendance(*Part(0).PartyWorkAt(0)->LongTelephoneCalls());
    AddAttendance(*Part(0).TWAttendances());
    AddAttendance(*Part(0).CostsAtts());
    // The timed document comes first and is skipped; the untimed one after it gives the single
    // "Part 2 - Documents" line. It has no date, so the location ends with the name of the list.
    AddTimed(*Part(1).Documents());
    AddAttendance(*Part(1).Documents());
    // A lump sum is not blank time.
    AddAttendance(*Part(1).Documents()).SetLumpSum(Money("10"));

    QList<TAttendance*> Found;
    Bill.SearchForBlankTime(Found);
    EXPECT_EQ(Locations(Found), QStringList({
                                    "Part 1 - Procedural Step 12/03/2019",
                                    "Part 1 - Claimant - attendance",
                                    "Part 1 - Claimant - long telephone call",
                                    "Part 1 - Travelling & Waiting",
                                    "Part 1 - Costs attendances",
                                    "Part 2 - Documents",
                                }));
    // Compares addresses: the results point at the bill's own attendances and are not copies, so
    // they are usable only while those items exist.
    EXPECT_EQ(Found[0], Dated.Attendances()->Attendance(0));

    // The list is never cleared: a second search finds everything again.
    Bill.SearchForBlankTime(Found);
    // Six items from the first search and the same six again from the second.
    EXPECT_EQ(Found.size(), 12);
}

// A disbursement inside an attendance takes the location of whatever holds that attendance. The
// step's own entry and the one in its attendance therefore give the same text twice, and both
// lines are expected.
TEST_F(DataChecks, BlankDisbursementsComeFromEveryListIncludingThoseInsideAttendances)
{
    TProceduralStep& Step = AddStep(Part(0), "12/03/2019");
    AddBlankDisb(*Step.Disbursements());
    TAttendance& InStep = AddTimed(*Step.Attendances());
    AddBlankDisb(*InStep.Disbursements());
    AddBlankDisb(*Part(0).MiscDisbs());
    AddBlankDisb(*Part(0).CostsDisbs());
    TAttendance& Doc = AddTimed(*Part(1).Documents());
    // With a date on the document, the location of the disbursement inside it ends in that date,
    // unlike the undated documents of the blank-time test.
    Doc.SetDate(QStringLiteral("05/06/2020"));
    AddBlankDisb(*Doc.Disbursements());
    // Has an amount, so it must stay out of the results although it has a description like the
    // others.
    AddDisb(*Part(1).MiscDisbs(), "12.00", "0");
    // Wholly blank disbursements are not reported.
    Part(1).MiscDisbs()->Add(nullptr, -1);
    // Success fees belong to the bill and not to a part. Their disbursements come after those of
    // the parts, under the fee's own number counted from 1.
    auto* Fee = static_cast<TSuccessFee*>(Bill.SuccessFees()->Add(nullptr, -1));
    // Stops the test here if the list gave no item, as the next line dereferences it.
    ASSERT_NE(Fee, nullptr);
    AddBlankDisb(*Fee->Disbursements());

    QList<TDisbursement*> Found;
    Bill.SearchForBlankDisbs(Found);
    EXPECT_EQ(Locations(Found), QStringList({
                                    "Part 1 - Procedural Step 12/03/2019",
                                    "Part 1 - Procedural Step 12/03/2019",
                                    "Part 1 - Misc. Disbursements",
                                    "Part 1 - Costs disbursements",
                                    "Part 2 - Documents 05/06/2020",
                                    "Success Fee 1 - Disbursements",
                                }));
}

// One step is reused for all the cases and just its type changes, so a difference in the result
// can come from the type alone. A step with no attendance counts as acceptable, like the two types
// with counsel.
TEST_F(DataChecks, CounselsFeesAreOrphanedOnlyInStepsNotSetForCounsel)
{
    struct Case
    {
        TStepType Type;
        bool Found;
    };
    const Case Cases[] = {
        {stNoAttendance, false},         {stHearingWithoutCounsel, true}, {stHearingWithCounsel, false},
        {stConferenceWithoutCounsel, true}, {stConferenceWithCounsel, false}, {stAdvocatesMeeting, true},
        {stOtherAttendance, true},
    };
    TProceduralStep& Step = AddStep(Part(0), "12/03/2019", stHearingWithCounsel);
    // Two of these three entries are counsel's fees: 500 in the step itself and 250 inside its
    // attendance. The 40 has no counsel assignment and must not be found for any type.
    AddDisb(*Step.Disbursements(), "500", "100", 0);
    AddDisb(*Step.Disbursements(), "40", "0");
    AddDisb(*AddTimed(*Step.Attendances()).Disbursements(), "250", "50", 0);
    // The part's own counsel's fees are not looked at.
    AddDisb(*Part(0).MiscDisbs(), "300", "60", 0);
    for (const Case& C : Cases) {
        Step.SetProcType(C.Type);
        // A new list for each case, because the searches add to the list they are given and
        // results of an earlier type would otherwise remain.
        QList<TDisbursement*> Found;
        Bill.SearchForOrphanedCounsel(Found);
        if (!C.Found) {
            EXPECT_TRUE(Found.isEmpty()) << TProceduralStep::StepTypeText(C.Type).toStdString();
            continue;
        }
        // This search gives the step without its date, although the step has one; the blank-time
        // and blank-disbursement searches include it.
        EXPECT_EQ(Locations(Found), QStringList({"Part 1 - Procedural Step", "Part 1 - Procedural Step"}))
            << TProceduralStep::StepTypeText(C.Type).toStdString();
        // The two locations are equal, so the amounts show which fee is which: the step's own
        // comes before the one inside the attendance.
        EXPECT_EQ(Found[0]->Amount(), Money("500"));
        EXPECT_EQ(Found[1]->Amount(), Money("250"));
    }
}

TEST_F(DataChecks, CodingSearchesSkipLegalAidAndIrrecoverableWork)
{
    TAttendance& Coded = AddTimed(*Part(0).Documents());
    Coded.SetTaskCode(QStringLiteral("L100"));
    TAttendance& Uncoded = AddTimed(*Part(0).Documents());
    // One attendance carries both flags, so the same item is the sole result of the excluded
    // search and of the estimated search. The two uncoded or coded documents have neither flag and
    // must not appear there.
    TAttendance& Excluded = AddTimed(*Part(1).CostsAtts());
    Excluded.SetExcluded(true);
    Excluded.SetEstimated(true);

    QList<TAttendance*> Tasks;
    Bill.SearchForUnassignedTaskAtts(Tasks);
    // Uses contains and not a comparison of the whole list, because the excluded attendance has no
    // task code either and this test does not fix whether it is reported.
    EXPECT_TRUE(Tasks.contains(&Uncoded));
    EXPECT_FALSE(Tasks.contains(&Coded));

    QList<TAttendance*> Out;
    Bill.SearchForExcludedAtts(Out);
    EXPECT_EQ(Out, QList<TAttendance*>({&Excluded}));
    EXPECT_EQ(Excluded.Location(), "Part 2 - Costs attendances");
    QList<TAttendance*> Estimated;
    Bill.SearchForEstimatedTime(Estimated);
    EXPECT_EQ(Estimated, QList<TAttendance*>({&Excluded}));
}

// The check fails when several things hold together: a part of nature 3, a step type that is the
// solicitor's own advocacy, a part that is not excluded, an attendance that is not excluded, and
// false as the argument. The test takes these away one at a time and expects a pass.
TEST_F(DataChecks, AdvocacyUnderTheSchemeNeedsTheSchemesClaim)
{
    constexpr uint8_t Care2007 = 1;
    constexpr uint8_t PublicLaw2010 = 3;
    TPart& P = Part(1);
    TProceduralStep& Step = AddStep(P, "12/03/2019", stHearingWithoutCounsel);
    AddTimed(*Step.Attendances());

    P.StoreNatureOfProceedings(PublicLaw2010);
    EXPECT_FALSE(Bill.FASValidation(false));
    // Same bill, but with true as the argument: the advocacy is no longer an objection.
    EXPECT_TRUE(Bill.FASValidation(true));

    struct Case
    {
        const char* Name;
        uint8_t Nature;
        TStepType Type;
        bool Excluded;
        bool Passes;
    };
    const Case Cases[] = {
        {"public law 2010, solicitor advocate", PublicLaw2010, stHearingWithoutCounsel, false, false},
        {"public law 2010, advocates' meeting", PublicLaw2010, stAdvocatesMeeting, false, false},
        {"care 2007 is no scheme part", Care2007, stHearingWithoutCounsel, false, true},
        {"hearing with counsel is no advocacy", PublicLaw2010, stHearingWithCounsel, false, true},
        {"an excluded part is not exported", PublicLaw2010, stHearingWithoutCounsel, true, true},
    };
    for (const Case& C : Cases) {
        // All three settings are written for each case, so nothing carries over from the one
        // before.
        P.StoreNatureOfProceedings(C.Nature);
        Step.SetProcType(C.Type);
        P.SetExcluded(C.Excluded);
        EXPECT_EQ(Bill.FASValidation(false), C.Passes) << C.Name;
    }
    // The last case leaves the part excluded, which would pass by itself. These three lines bring
    // back the failing state, so that the pass below can come from the excluded attendance alone.
    P.SetExcluded(false);
    Step.SetProcType(stHearingWithoutCounsel);
    P.StoreNatureOfProceedings(PublicLaw2010);
    Step.Attendances()->Attendance(0)->SetExcluded(true);
    EXPECT_TRUE(Bill.FASValidation(false)) << "no exported attendance";
}

// Timed work of the default rate class is accepted in an advocates' meeting; adding one entry of
// class rcLO makes the check fail.
TEST_F(DataChecks, RoutineItemsInAdvocacyFailTheClaimFormCheck)
{
    TProceduralStep& Step = AddStep(Part(0), "12/03/2019", stAdvocatesMeeting);
    AddTimed(*Step.Attendances());
    EXPECT_TRUE(Bill.Claim1ARoutineAdvocacyValidation());
    // The entry has no time, so the rate class is enough for the failure.
    AddAttendance(*Step.Attendances()).SetRateClass(rcLO);
    EXPECT_FALSE(Bill.Claim1ARoutineAdvocacyValidation());
    // The same entries pass once the step is a hearing with counsel, so the check looks at the
    // rate class and the step type together.
    Step.SetProcType(stHearingWithCounsel);
    EXPECT_TRUE(Bill.Claim1ARoutineAdvocacyValidation());
    // No part of this bill is marked as a previous solicitor's, so there is no figure to ask for.
    // The next test shows the marked case on a single part.
    EXPECT_TRUE(Bill.CasePlanValidation());
}

TEST_F(DataChecks, APreviousSolicitorsPartNeedsAFigure)
{
    TPart& P = Part(0);
    EXPECT_TRUE(P.ValidatePreviousSols());
    // The mark is what brings the check into play: the same part without figures passed a line
    // earlier.
    P.Options()->ExportSettings()->SetCasePlanPart(cppEventsPrevSol);
    EXPECT_FALSE(P.ValidatePreviousSols());
    // One penny in one field is enough. The check asks for some figure, not for a complete set.
    P.SetPrevSolCounselVat(Money("0.01"));
    EXPECT_TRUE(P.ValidatePreviousSols());
}

// The rate is checked through the sums: VAT against amount, compared with the part's rate of 20.
// There are two checks, one for counsel's fees and one for other disbursements, and the steps
// below make them fail one after the other.
TEST_F(DataChecks, DisbursementsMustCarryThePartsVatRate)
{
    TPart& P = Part(0);
    P.VAT()->SetAmount(Money("20"));
    Bill.VAT()->SetAmount(Money("20"));
    AddDisb(*P.MiscDisbs(), "100", "20", 0);
    // No VAT at all is accepted beside the 20 per cent entry, so a zero-rated disbursement does
    // not fail the check.
    AddDisb(*P.MiscDisbs(), "80", "0");
    EXPECT_TRUE(P.ValidateCounselFeesVat());
    EXPECT_TRUE(P.ValidateDisbsVat());

    // A disbursement at 10 per cent inside a step's attendance.
    TProceduralStep& Step = AddStep(P, "12/03/2019");
    // 5 on 50 is 10 per cent. The entry has no counsel assignment, so the disbursement check fails
    // while the one for counsel's fees still passes.
    AddDisb(*AddTimed(*Step.Attendances()).Disbursements(), "50", "5");
    EXPECT_TRUE(P.ValidateCounselFeesVat());
    EXPECT_FALSE(P.ValidateDisbsVat());
    // Counsel's fee at 10 per cent in the party work.
    AddDisb(*P.PartyWorkAt(0)->Disbursements(), "200", "20", 0);
    EXPECT_FALSE(P.ValidateCounselFeesVat());

    // With VAT switched off for the part, both wrong-rate entries remain but neither check
    // objects.
    P.VAT()->SetEnabled(false);
    EXPECT_TRUE(P.ValidateCounselFeesVat());
    EXPECT_TRUE(P.ValidateDisbsVat());
}

// The fixture's bill has no work, so these commands find nothing: they return false and show
// exactly one message. Attendance and disbursement checks for phases share a text, as do those for
// tasks.
TEST_F(DataChecks, EachCommandSaysWhenItFindsNothing)
{
    const std::pair<TDataCheck, const char*> Cases[] = {
        {TDataCheck::BlankTime, "No blank time found"},
        {TDataCheck::BlankDisbs, "No blank disbursements found"},
        {TDataCheck::EstimatedTime, "No estimated time found"},
        {TDataCheck::UnassignedPhaseAtts, "No unassigned phases found"},
        {TDataCheck::UnassignedPhaseDisbs, "No unassigned phases found"},
        {TDataCheck::UnassignedTaskAtts, "No unassigned Tasks found"},
        {TDataCheck::UnassignedTaskDisbs, "No unassigned Tasks found"},
        {TDataCheck::UnassignedActivityAtts, "No unassigned Activities found"},
        {TDataCheck::UnassignedExpenseDisbs, "No unassigned Expenses found"},
        {TDataCheck::ExcludedAtts, "No excluded attendances found"},
        {TDataCheck::ExcludedDisbs, "No excluded disbursements found"},
        {TDataCheck::CounselsFees, "No mis-assigned Counsel's fees found"},
        {TDataCheck::LAActivities, "No attendances where the LA Activity Conflicts with the Rate Type were found"},
    };
    for (const auto& [Check, Message] : Cases) {
        // The prompt object keeps its messages from one call to the next, so they are cleared to
        // let the comparison see this command's message alone.
        Prompts.Messages.clear();
        QList<TAttendance*> Atts;
        QList<TDisbursement*> Disbs;
        EXPECT_FALSE(kr::RunDataCheckCommand(Bill, Check, Atts, Disbs)) << Message;
        EXPECT_EQ(Prompts.Messages, QStringList({Message}));
    }
}

// Two entry points differ here: RunDataCheckCommand empties the list first, while RunDataCheck
// adds to what is there.
TEST_F(DataChecks, ACommandEmptiesItsListBeforeSearching)
{
    AddAttendance(*Part(0).Documents());
    QList<TAttendance*> Atts;
    QList<TDisbursement*> Disbs;
    // Fills the list with one item beforehand. A size of 1 after the command then shows that it
    // was emptied; without that it would be 2.
    Bill.SearchForBlankTime(Atts);
    EXPECT_TRUE(kr::RunDataCheckCommand(Bill, TDataCheck::BlankTime, Atts, Disbs));
    EXPECT_EQ(Atts.size(), 1);
    EXPECT_TRUE(Prompts.Messages.isEmpty());
    // Returns the number found by this call, 1, and not the size of the list, which grows to 2.
    EXPECT_EQ(kr::RunDataCheck(Bill, TDataCheck::BlankTime, Atts, Disbs), 1);
    EXPECT_EQ(Atts.size(), 2);
}

TEST_F(DataChecks, WarningsGoOnOnlyWhenTheUserSaysYes)
{
    // This warning is a plain message: it is shown, no question is put, and the result is true.
    EXPECT_TRUE(kr::ConfirmBillWarning(TBillWarning::FASAdvocacy));
    EXPECT_EQ(Prompts.Messages.size(), 1);
    EXPECT_TRUE(Prompts.Questions.isEmpty());

    // Two answers for three questions: the third call finds the script used up and gets false.
    Prompts.Script({TPromptAnswer::Yes, TPromptAnswer::No});
    EXPECT_TRUE(kr::ConfirmBillWarning(TBillWarning::PreviousSolicitors));
    EXPECT_FALSE(kr::ConfirmBillWarning(TBillWarning::EBillAllCosts));
    // Nobody to ask: the export stops.
    EXPECT_FALSE(kr::ConfirmBillWarning(TBillWarning::Claim1ARoutineAdvocacy));
    // The unanswered question is still recorded, hence 3. An ASSERT, because the next check
    // indexes into the list.
    ASSERT_EQ(Prompts.Questions.size(), 3);
    EXPECT_TRUE(Prompts.Questions[1].endsWith(
        "difficulties to the Judge on assessment.\r\n\r\nDo you wish to proceed?"));
    EXPECT_TRUE(kr::BillWarningText(TBillWarning::LettersInAtZeroRates)
                    .endsWith("export wizard to \"Export Letters In where the rates are zero\"\r\n\r\n Do you want "
                              "to continue?"));
}

// The order matters as well as the contents, since entries are compared by position. The spell
// check has no caption in the table, so only its place is tested.
TEST_F(DataChecks, CommandsInTheOrderTheHubRunsThemWithTheirCaptions)
{
    const std::pair<TDataCheck, const char*> Expected[] = {
        {TDataCheck::BlankTime, "Search For Blank Time"},
        {TDataCheck::BlankDisbs, "Search For Blank Disbursements"},
        {TDataCheck::EstimatedTime, "Search For Estimated Time"},
        {TDataCheck::UnassignedPhaseAtts, "Search for Attendances with Unassigned Budget Phases"},
        {TDataCheck::UnassignedPhaseDisbs, "Search for Disbursements with Unassigned Budget Phases"},
        {TDataCheck::UnassignedTaskAtts, "Search for Attendances with Unassigned Tasks"},
        {TDataCheck::UnassignedTaskDisbs, "Search for Disbursements with Unassigned Tasks"},
        {TDataCheck::UnassignedActivityAtts, "Search for Attendances with Unassigned Activities"},
        {TDataCheck::UnassignedExpenseDisbs, "Search for Disbursements with Unassigned Expenses"},
        {TDataCheck::ExcludedAtts, "Search for Excluded Attendances"},
        {TDataCheck::ExcludedDisbs, "Search for Excluded Disbursements"},
        {TDataCheck::SpellCheck, nullptr},
        {TDataCheck::CounselsFees, "Verify Counsel's Fees"},
        {TDataCheck::LAActivities, "Search For Attendances with conflicting LA Activities"},
    };
    const auto& Commands = kr::DataCheckCommands();
    // Must stop the test on a mismatch: the loop indexes Expected by the size of Commands and
    // would run past its end if there were more commands.
    ASSERT_EQ(Commands.size(), std::size(Expected));
    for (size_t i = 0; i < Commands.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Commands[i].Check, Expected[i].first);
        if (Expected[i].second)
            EXPECT_STREQ(Commands[i].Caption, Expected[i].second);
    }
}

// The export's document kinds by their ordinals.
constexpr uint8_t DocBill = 0, DocBreakdown = 3, DocFrontSheet = 7, DocCLSSchedule = 9, DocCostsBudget = 10,
                  DocJBill = 11;

// A category is reported when work of it is claimed in a part that belongs to the document and its
// rates there are zero. Which parts belong depends on the document kind: the bill leaves out a
// part not exported to it, while the schedule and the front sheet still count that part.
TEST_F(DataChecks, ZeroRatesCountOnlyClaimedCategoriesInPartsOfTheDocument)
{
    static_cast<TCategory*>(Bill.Categories()->Add(nullptr, -1))->SetDescription(QStringLiteral("Trainee"));
    EXPECT_TRUE(kr::ZeroRateCategories(Bill, DocBill).isEmpty()) << "no work claimed yet";
    AddTimed(*Part(1).Documents());
    EXPECT_EQ(kr::ZeroRateCategories(Bill, DocBill), QStringList{"Partner"}) << "Trainee has no work";

    Part(1).Options()->ExportSettings()->SetBillExport(etNotExported);
    EXPECT_TRUE(kr::ZeroRateCategories(Bill, DocBill).isEmpty());
    EXPECT_EQ(kr::ZeroRateCategories(Bill, DocCLSSchedule), QStringList{"Partner"}) << "every part counts";
    EXPECT_EQ(kr::ZeroRateCategories(Bill, DocFrontSheet), QStringList{"Partner"});

    auto* Rates = static_cast<TRates*>(Part(1).Rates()->GetItem(0));
    // One rate above zero, for preparation, is enough to take the category off the list.
    Rates->Preparation()->SetAmount(Money("100"));
    EXPECT_TRUE(kr::ZeroRateCategories(Bill, DocCLSSchedule).isEmpty());
    EXPECT_EQ(kr::ZeroRatesWarningText({"Partner", "Trainee"}),
              "The program has detected that the following categories have zero rates in at least one part in "
              "which they are claimed:\r\nPartner\r\nTrainee\r\nDo you wish to proceed?");
}

TEST_F(DataChecks, AFeeEarnerWithoutACategoryCountsWhereItHasExportedWork)
{
    // Having no category is not reported by itself; it becomes so once Bob has work in a part that
    // the document takes in.
    auto* Bob = static_cast<TFeeEarner*>(Bill.FeeEarners()->Add(nullptr, -1));
    Bob->SetDescription(QStringLiteral("Bob"));
    Bob->SetCategoryIndex(-1);
    EXPECT_FALSE(kr::FeeEarnerWithoutCategoryHasWork(Bill, DocBill));
    // AddTimed puts the work on assignment 0, so the index is replaced by Bob's, looked up by
    // name.
    AddTimed(*Part(1).Documents()).SetWorkAssignmentIndex(Bill.FindWAIndex(QStringLiteral("Bob")));
    EXPECT_TRUE(kr::FeeEarnerWithoutCategoryHasWork(Bill, DocBill));
    EXPECT_FALSE(kr::FeeEarnerWithoutCategoryHasWork(Bill, DocCLSSchedule)) << "the legal-aid schedule never asks";
    // Export settings are separate for each of these two document kinds: taking the part out of
    // the breakdown leaves the answer for the bill unchanged.
    Part(1).Options()->ExportSettings()->SetBreakdownExport(etNotExported);
    EXPECT_FALSE(kr::FeeEarnerWithoutCategoryHasWork(Bill, DocBreakdown));
    EXPECT_TRUE(kr::FeeEarnerWithoutCategoryHasWork(Bill, DocBill));
}

// Three things are needed for the question: a work type other than incurred among those listed, a
// limit that is not zero, and a limit that applies to budgets or to all. The last three cases each
// break one of them.
TEST_F(DataChecks, OnlyAnticipatedWorkWithABudgetLimitationIsQuestioned)
{
    struct Case
    {
        TPartWorkType Type;
        const char* Amount;
        TLimitBills Applies;
        bool Questioned;
    };
    const Case Cases[] = {
        {pwtAnticipated, "100", lbAll, true},    {pwtVariation, "100", lbBudget, true},
        {pwtNonBudget, "100", lbBudget, true},   {pwtIncurred, "100", lbAll, false},
        {pwtAnticipated, "0", lbAll, false},     {pwtAnticipated, "100", lbBills, false},
    };
    for (const Case& C : Cases) {
        Part(0).Options()->SetPartWorkType(C.Type);
        Part(0).IPLimitation()->SetAmount(Money(C.Amount));
        Part(0).IPLimitation()->SetLimitBill(C.Applies);
        EXPECT_EQ(kr::AnticipatedPartHasBudgetLimitation(Bill), C.Questioned)
            << int(C.Type) << ' ' << C.Amount << ' ' << int(C.Applies);
    }
}

TEST_F(DataChecks, ANarrativeParagraphMayHold2400Characters)
{
    const QString Full(kr::MaxEBillNarrativeParagraph, QLatin1Char('a'));
    // Three paragraphs of exactly the limit, parted by both kinds of line end. Together they are
    // far longer than the limit and still pass, so length is measured for each paragraph.
    Bill.SetNarrative(Full + QStringLiteral("\r\n") + Full + QStringLiteral("\n") + Full);
    EXPECT_FALSE(kr::NarrativeParagraphTooLong(Bill));
    // One character over the limit fails, and the paragraph need not be the first.
    Bill.SetNarrative(QStringLiteral("Short\r") + Full + QLatin1Char('a'));
    EXPECT_TRUE(kr::NarrativeParagraphTooLong(Bill));
}

// Parts count as combined when both are set to a specific part and have the same part number; the
// settings below leave that number at its default for both. Differences between parts that are not
// combined are ignored.
TEST_F(DataChecks, CombinedPartsAreComparedOnlyWhenTheyShareASpecificPart)
{
    auto Settings = [&](int i) { return Part(i).Options()->ExportSettings(); };
    for (int i = 0; i < 2; ++i) {
        Settings(i)->SetBillExport(etSpecificPart);
        Settings(i)->SetJBillExport(etSpecificPart);
        Settings(i)->SetBreakdownExport(etSpecificPart);
    }
    // The fee exists but neither part is assigned to it, so the parts still agree.
    static_cast<TSuccessFee*>(Bill.SuccessFees()->Add(nullptr, -1));
    for (auto Check : {TCombinedPartsCheck::EBillSettings, TCombinedPartsCheck::SuccessFees})
        EXPECT_FALSE(kr::CombinedPartsDiffer(Bill, DocJBill, Check));

    // Now the second part has fee 0 and the first has none. Both checks see this, as the
    // electronic bill's settings include the success fee.
    Part(1).SetSuccessFeeAssignment(0);
    EXPECT_TRUE(kr::CombinedPartsDiffer(Bill, DocJBill, TCombinedPartsCheck::EBillSettings));
    EXPECT_TRUE(kr::CombinedPartsDiffer(Bill, DocBreakdown, TCombinedPartsCheck::SuccessFees));
    EXPECT_TRUE(kr::CombinedPartsDiffer(Bill, DocBill, TCombinedPartsCheck::SuccessFees));
    // The difference in fees remains, but the parts now go to different places in the breakdown,
    // so they are no longer compared.
    Settings(1)->SetBreakdownExportPart(2);
    EXPECT_FALSE(kr::CombinedPartsDiffer(Bill, DocBreakdown, TCombinedPartsCheck::SuccessFees)) << "other parts";
    Settings(1)->SetBillExport(etNextAvailablePart);
    EXPECT_FALSE(kr::CombinedPartsDiffer(Bill, DocBill, TCombinedPartsCheck::SuccessFees));

    // Takes the fee difference away again so that VAT is the sole difference. The electronic
    // bill's check reports it and the success fee check does not. The settings for that document
    // were not touched above, so the parts are still combined there.
    Part(1).SetSuccessFeeAssignment(-1);
    Part(1).VAT()->SetAmount(Money("17.5"));
    EXPECT_TRUE(kr::CombinedPartsDiffer(Bill, DocJBill, TCombinedPartsCheck::EBillSettings)) << "VAT";
    EXPECT_FALSE(kr::CombinedPartsDiffer(Bill, DocJBill, TCombinedPartsCheck::SuccessFees));
}

TEST_F(DataChecks, CombinedPartsWithDifferentEnhancements)
{
    for (int i = 0; i < 2; ++i)
        Part(i).Options()->ExportSettings()->SetBillExport(etSpecificPart);
    EXPECT_FALSE(kr::CombinedPartsDiffer(Bill, DocCLSSchedule, TCombinedPartsCheck::Enhancements));
    Part(1).EnhancementW()->Preparation()->SetAmount(Money("50"));
    // The new figure is set on the object from EnhancementW and then stored with SaveEnhancement,
    // before the comparison is made.
    Part(1).SaveEnhancement();
    // Only the bill's export setting was made specific above, yet the schedule reports the
    // difference too.
    EXPECT_TRUE(kr::CombinedPartsDiffer(Bill, DocCLSSchedule, TCombinedPartsCheck::Enhancements));
    EXPECT_TRUE(kr::CombinedPartsDiffer(Bill, DocBill, TCombinedPartsCheck::Enhancements));
}

TEST_F(DataChecks, EverySuccessFeeNeedsAPart)
{
    EXPECT_FALSE(kr::SuccessFeeUnassigned(Bill));
    for (int i = 0; i < 2; ++i)
        Bill.SuccessFees()->Add(nullptr, -1);
    // The fees are assigned crosswise, fee 1 to the first part and fee 0 to the second, so the
    // check cannot pass by matching positions. After this line fee 0 is still without a part.
    Part(0).SetSuccessFeeAssignment(1);
    EXPECT_TRUE(kr::SuccessFeeUnassigned(Bill)) << "the first fee has no part";
    Part(1).SetSuccessFeeAssignment(0);
    EXPECT_FALSE(kr::SuccessFeeUnassigned(Bill));
}

// An offer is made either as an overall sum or through components such as profit. Within one phase
// type the ways may not be mixed, across all the budgets passed in; different types may differ, as
// contingent and interim do here.
TEST_F(DataChecks, OffersOfInterimAndContingentPhasesAreEachMadeOneWay)
{
    TBill Opponent;
    auto Phase = [](TBill& Of, TBudgetPhaseType Type, const char* Overall, const char* Profit) {
        auto* P = static_cast<TCostsBudgetPhase*>(Of.CostsBudgetPhases()->Add(nullptr, -1));
        // The count already includes the phase just added, so the IDs run 101, 102 and so on,
        // different within one budget.
        P->SetPhaseID(Of.CostsBudgetPhases()->Count() + 100);
        P->SetPhaseType(Type);
        P->SetOffered(Money(Overall));
        P->SetOfferedProfit(Money(Profit));
    };
    // Holds pointers to the lists inside the two bills, so phases added below are seen without
    // building it again.
    const QList<const TkrDataList*> Both{Bill.CostsBudgetPhases(), Opponent.CostsBudgetPhases()};
    Phase(Bill, bptContingent, "500", "0");
    Phase(Bill, bptInterimApp, "0", "200");
    Phase(Bill, bptAdditional, "0", "300");
    // Both sums are zero, so this phase makes no offer and cannot clash with the 500 overall.
    Phase(Opponent, bptContingent, "0", "0");
    EXPECT_TRUE(kr::OffersConsistent(Both)) << "each type made one way; other phases ignored";
    // Clashes with the 200 of profit offered for the same type in the other bill. The opponent's
    // budget on its own has just the overall form and passes.
    Phase(Opponent, bptInterimApp, "700", "0");
    EXPECT_FALSE(kr::OffersConsistent(Both)) << "components in one budget, overall in another";
    EXPECT_TRUE(kr::OffersConsistent({Opponent.CostsBudgetPhases()}));
}

// The texts are compared whole, so spacing and line breaks count, and the closing question differs
// between warnings. The one for advocacy under the scheme ends without a question, which fits its
// being shown as a plain message.
TEST_F(DataChecks, WarningTextsInFull)
{
    const QString Continue = QStringLiteral("\r\n\r\nDo you want to continue?");
    const std::pair<TBillWarning, QString> Cases[] = {
        {TBillWarning::Claim1ARoutineAdvocacy,
         QStringLiteral("The program has detected that you have recorded work at a routine rate type in a procedural "
                        "step that is treated as advocacy. Due to the design of the CLAIM1A form it is not possible "
                        "to claim such routine items as advocacy and they will be shown and counted as core costs.")
             + Continue},
        {TBillWarning::FASAdvocacy,
         QStringLiteral("The program has detected that you have recorded advocacy work within a part to which the "
                        "FAS scheme applies. Please note that this work will not be included in the exported "
                        "document.")},
        {TBillWarning::PreviousSolicitors,
         QStringLiteral("The program has detected that you have one or more parts marked as representing previous "
                        "solicitors but no figures have been entered for previous solicitors in Edit Part Details > "
                        "Events Case Plans. Do you want to continue?")},
        {TBillWarning::LettersInAtZeroRates,
         QStringLiteral("The program has detected that you are exporting a Schedule of Inter Partes Costs at Legal "
                        "Aid Rates with a file containing Letters In which are not set to appear in the main bill as "
                        "their inter partes rate is zero. Such Letters In will not appear in the Legal Aid Schedule "
                        "unless you also enable the option in the export wizard to \"Export Letters In where the "
                        "rates are zero\"\r\n\r\n Do you want to continue?")},
        {TBillWarning::EBillAllCosts,
         QStringLiteral("The program has detected that you are exporting an Electronic Bill with the option to "
                        "compare the budget with both incurred and anticipated costs. This is not strictly in "
                        "accordance with Precedent S and may present difficulties to the Judge on assessment."
                        "\r\n\r\nDo you wish to proceed?")},
        {TBillWarning::EBillNarrativeLength,
         QStringLiteral("The program has detected that one or more of your narrative pargraphs exceeds 2400 "
                        "characters. Paragraphs longer than this may have some of the text hidden in the Excel "
                        "document.\r\n\r\nDo you wish to proceed?")},
        {TBillWarning::CombinedEnhancements,
         QStringLiteral("The program has detected that you are combining parts into a columned bill where the parts "
                        "have different enhancement settings. This may result in an ambiguous enhancement claim or "
                        "the settings of one part taking precedence over the other.\r\n\r\n Do you want to "
                        "continue?")},
        {TBillWarning::EBillCombinedParts,
         QStringLiteral("The program has detected that you are combining parts that have different settings for "
                        "VAT, success fees or summarily assesseed costs. If you proceed these values may be "
                        "incorrectly applied to work. Do you want to continue?")},
    };
    for (const auto& [Warning, Text] : Cases)
        EXPECT_EQ(kr::BillWarningText(Warning), Text) << static_cast<int>(Warning);
}

} // namespace
