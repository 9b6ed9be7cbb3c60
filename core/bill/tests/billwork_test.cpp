// The procedural step's types and texts, counsel named in fee texts and by
// initials, rate classes and rates by category, the has-work answers of fee
// earners, lists found by name, the bill's budget and scheme figures, and
// the repairs of data that older files hold.

#include "core/bill/assignmentlookup.h"
#include "core/bill/bill.h"
#include "core/bill/budgetphase.h"
#include "core/bill/part.h"
#include "core/calc/fas.h"
#include "core/framework/classinfo.h"
#include "core/framework/krexceptions.h"
#include "core/model/category.h"
#include "core/model/krdate.h"
#include "core/model/notes.h"
#include "core/model/party.h"
#include "core/model/rates.h"
#include "core/work/attendance.h"
#include "core/work/counsel.h"
#include "core/work/disbursement.h"
#include "core/work/disbursementlist.h"
#include "core/work/feeearner.h"
#include "core/work/partywork.h"
#include "core/work/workassignment.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Pending attendances belong to the item editors; a plain attendance under
// their class name stands in for them here.
class BillWorkPending : public TAttendance
{
public:
    using TAttendance::TAttendance;
    static const TkrClassInfo& StaticClass()
    {
        // The class is given the registered name of the pending attendance, not its C++ name, so
        // that a list which creates its items under that name gets this class.
        return kr::ClassInfoFor<BillWorkPending, TAttendance>("TPendingAttendance");
    }
    const TkrClassInfo& ClassType() const override { return StaticClass(); }
};

// Every test starts with two categories, two parts and one fee earner in category 0, whose work is
// assignment 0. Tests that need counsel, steps or parties add them, so the positions they expect
// count on from these.
class BillWork : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterBillClasses();
        // SetUp runs before every test, while the name may already be registered from an earlier
        // one. The check keeps it from being registered twice.
        if (!kr::FindClass(QStringLiteral("TPendingAttendance")))
            kr::RegisterClass(BillWorkPending::StaticClass());
        for (const char* Name : {"Partner", "Assistant"})
            static_cast<TCategory*>(Bill.Categories()->Add(nullptr, -1))->SetDescription(QString::fromLatin1(Name));
        // Parts and FE point to objects in the bill's own lists. They are kept for convenience and
        // are not to be deleted here.
        for (int i = 0; i < 2; ++i)
            Parts[i] = static_cast<TPart*>(Bill.Parts()->Add(nullptr, -1));
        FE = static_cast<TFeeEarner*>(Bill.FeeEarners()->Add(nullptr, -1));
        FE->SetDescription(QStringLiteral("Ann Hill"));
        FE->SetCategoryIndex(0);
    }

    // The step is appended to the part and returned by reference. It stays in the part's list, so
    // the reference holds only while the step is there.
    TProceduralStep& AddStep(TPart& Part, TStepType Type)
    {
        auto* Step = static_cast<TProceduralStep*>(Part.ProceduralSteps()->Add(nullptr, -1));
        Step->SetProcType(Type);
        return *Step;
    }

    TCounsel& AddCounsel(const char* Name, bool CLS)
    {
        auto* C = static_cast<TCounsel*>(Bill.Counsel()->Add(nullptr, -1));
        C->SetDescription(QString::fromLatin1(Name));
        C->SetCLS(CLS);
        return *C;
    }

    TTestKarvell App;
    TScriptedPrompt Prompts;
    TBill Bill;
    TPart* Parts[2] = {};
    TFeeEarner* FE = nullptr;
};

// Each text must lead to its type and back, both through ProcTypeStr and through the grid column.
// Only a hearing without counsel and an advocates' meeting count as advocacy; a hearing where
// counsel appears does not.
TEST_F(BillWork, StepTypesTextsAndAdvocacy)
{
    struct Case
    {
        TStepType Type;
        const char* Text;
        bool Advocacy;
    };
    const Case Cases[] = {
        {stNoAttendance, "No Attendance", false},
        {stHearingWithoutCounsel, "Hearing (Solicitor Advocate)", true},
        {stHearingWithCounsel, "Hearing (Counsel Advocate)", false},
        {stConferenceWithoutCounsel, "Conference Without Counsel", false},
        {stConferenceWithCounsel, "Conference With Counsel", false},
        {stAdvocatesMeeting, "Advocates' Meeting", true},
        {stOtherAttendance, "Other Attendance", false},
    };
    TProceduralStep& Step = AddStep(*Parts[0], stOtherAttendance);
    // One step is used for all cases. Each type differs from the one set before it, so a setter
    // that did nothing would fail at the first case.
    for (const Case& C : Cases) {
        Step.SetProcTypeStr(QString::fromLatin1(C.Text));
        EXPECT_EQ(Step.ProcType(), C.Type) << C.Text;
        EXPECT_EQ(Step.ProcTypeStr(), QString::fromLatin1(C.Text));
        EXPECT_EQ(Step.DataString(cgcProcType, false, false), QString::fromLatin1(C.Text));
        EXPECT_EQ(Step.IsAdvocacy(), C.Advocacy) << C.Text;
    }
    // Texts compare exactly; anything else is "No Attendance".
    for (const char* Other : {"hearing (solicitor advocate)", "Hearing", ""}) {
        // The type is set to something else before each text, so that stNoAttendance can come only
        // from the text not being recognised, not from the round before.
        Step.SetProcType(stAdvocatesMeeting);
        Step.SetProcTypeStr(QString::fromLatin1(Other));
        EXPECT_EQ(Step.ProcType(), stNoAttendance) << Other;
    }
    // A number that belongs to no step type gives an empty text.
    EXPECT_EQ(TProceduralStep::StepTypeText(7), QString());
}

TEST_F(BillWork, TheSchemeClaimGoesOffWhenTheStepStopsBeingAdvocacy)
{
    TProceduralStep& Step = AddStep(*Parts[0], stHearingWithoutCounsel);
    Step.FAS()->SetEnabled(true);
    // Going from one advocacy type to another keeps the claim. Only the change below, to a hearing
    // with counsel, switches it off.
    Step.SetProcType(stAdvocatesMeeting);
    EXPECT_TRUE(Step.FAS()->Enabled());
    Step.SetProcType(stHearingWithCounsel);
    EXPECT_FALSE(Step.FAS()->Enabled());
}

TEST_F(BillWork, TheGraduatedFeeMarkShowsWhereLegalAidIsShown)
{
    TProceduralStep& Step = AddStep(*Parts[0], stHearingWithCounsel);
    // Asks the step for its icon indices afresh on each call, so the effect of a changed flag or
    // view is seen at once. 45 is the index this test follows for the mark.
    auto Has45 = [&] {
        TPropertyIndexArray Icons;
        Step.PropertyIndices(Icons);
        return std::find(Icons.begin(), Icons.end(), 45) != Icons.end();
    };
    // The mark needs two things: the flag on the step and a view that includes legal aid. Each is
    // missing once, the flag here and the view at btIP below.
    Bill.SetShowCLSIP(btAll);
    EXPECT_FALSE(Has45());
    Step.SetCounselFGF(true);
    EXPECT_TRUE(Has45());
    Bill.SetShowCLSIP(btCLS);
    EXPECT_TRUE(Has45());
    Bill.SetShowCLSIP(btIP);
    EXPECT_FALSE(Has45());
}

TEST_F(BillWork, ShortDescriptions)
{
    struct Case
    {
        const char* Brief;
        const char* Description;
        const char* Short;
    };
    // A brief description wins whenever there is one. Without it the description is cut at its
    // first colon, comma or line break, so "Trial, day one" gives "Trial", while "Final hearing"
    // has none of these and stays whole.
    const Case Cases[] = {
        {"CMC", "Case management: directions", "CMC"},
        {"", "Case management: directions", "Case management"},
        {"", "Trial, day one", "Trial"},
        {"", "Hearing\r\nat court", "Hearing"},
        {"", "Final hearing", "Final hearing"},
        {"", "", ""},
    };
    TProceduralStep& Step = AddStep(*Parts[0], stNoAttendance);
    // Both fields are set for every case because the step is reused; the "CMC" of the first case
    // would otherwise still win in the second.
    for (const Case& C : Cases) {
        Step.SetBriefDescription(QString::fromLatin1(C.Brief));
        Step.SetDescription(QString::fromLatin1(C.Description));
        EXPECT_EQ(Step.ShortDescription(), QString::fromLatin1(C.Short)) << C.Description;
    }
}

TEST_F(BillWork, MergingStepsJoinsBriefDescriptionsAndKeepsAType)
{
    TProceduralStep& Step = AddStep(*Parts[0], stNoAttendance);
    TProceduralStep& Other = AddStep(*Parts[0], stConferenceWithCounsel);
    Step.SetBriefDescription(QStringLiteral("CMC"));
    Other.SetBriefDescription(QStringLiteral("PTR"));
    Other.SetCounselFGF(true);
    // Step has no attendance type yet, so it takes the other's type, and the graduated fee flag
    // comes over as well.
    Step.Merge(&Other);
    EXPECT_EQ(Step.BriefDescription(), QStringLiteral("CMC + PTR"));
    EXPECT_EQ(Step.ProcType(), stConferenceWithCounsel);
    EXPECT_TRUE(Step.CounselFGF());
    Other.SetProcType(stHearingWithCounsel);
    // The second merge adds nothing: "PTR" is already in the joined text, and a type that is
    // already set is kept, although the other step is now a hearing.
    Step.Merge(&Other);
    EXPECT_EQ(Step.BriefDescription(), QStringLiteral("CMC + PTR"));
    EXPECT_EQ(Step.ProcType(), stConferenceWithCounsel);
}

TEST_F(BillWork, CounselsNameFromAFeeText)
{
    struct Case
    {
        const char* Text;
        const char* Name;
    };
    // The name is what follows "counsel" or "fee to" in any case, without leading colons, spaces
    // or brackets, up to " for", a comma or a bracket: "Fee to Mr Brown (brief)" gives "Mr Brown".
    // With nothing usable after the marker, or an empty text, the answer is "Counsel"; a text with
    // no marker comes back unchanged.
    const Case Cases[] = {
        {"Counsel's fee", "Counsel"},
        {"PAID FEE TO COUNSEL", "Counsel"},
        {"Counsel Miss Grey for trial", "Miss Grey"},
        {"Fee to Mr Brown (brief)", "Mr Brown"},
        {"Paid counsel:(Brown)", "Brown"},
        {"Counsel :Mr White", "Mr White"},
        {"Counsel : Mr White", "Mr White"},
        {"Counsel Mr Black, advice", "Mr Black"},
        {"Counsel ", "Counsel"},
        {"", "Counsel"},
        {"Brief fee", "Brief fee"},
    };
    for (const Case& C : Cases)
        EXPECT_EQ(TBill::ParseCounselsName(QString::fromLatin1(C.Text)), QString::fromLatin1(C.Name)) << C.Text;
}

TEST_F(BillWork, FeesOfUnknownCounselMakeCounselAndLinkToIt)
{
    // A counsel already at position 0 makes a wrong link visible: a fee tied to the first entry
    // would lead to Mr Grey, not to the one made for it.
    AddCounsel("Mr Grey", true);
    TDisbursementList& Disbs = *Parts[0]->MiscDisbs();
    auto* First = static_cast<TDisbursement*>(Disbs.Add(nullptr, -1));
    First->SetDescription(QStringLiteral("Counsel Mr Brown for trial"));
    // The fee text names Mr Brown, whom the bill does not know, so the call appends him. The true
    // makes him a legal-aid counsel, which his description shows as " (CLS)" and his export
    // description leaves out.
    Bill.SetCounselIndex(*First, true, Currency(), QString(), QString());
    ASSERT_EQ(Bill.Counsel()->Count(), 2);
    auto* Made = static_cast<TCounsel*>(Bill.Counsel()->GetItem(1));
    EXPECT_EQ(Made->Description(), QStringLiteral("Mr Brown (CLS)"));
    EXPECT_EQ(Made->ExportDescription(), QStringLiteral("Mr Brown"));
    EXPECT_TRUE(Made->CLS());
    // The fee links to the counsel appended, not to an earlier one.
    EXPECT_EQ(Bill.CounselFromCA(First->CounselAssignmentIndex()), Made);

    auto* Second = static_cast<TDisbursement*>(Disbs.Add(nullptr, -1));
    Second->SetDescription(QStringLiteral("Fee to Mr Brown (advice)"));
    // The text yields plain "Mr Brown", while the list shows "Mr Brown (CLS)". The two must still
    // match, or every further fee would make another counsel.
    Bill.SetCounselIndex(*Second, true, Currency(), QString(), QString());
    EXPECT_EQ(Bill.Counsel()->Count(), 2);
    EXPECT_EQ(Bill.CounselFromCA(Second->CounselAssignmentIndex()), Made);
}

TEST_F(BillWork, PeopleByInitialsAreFoundOrMadeWithTheNote)
{
    AddCounsel("Jane Roe", true);
    // Initials are taken from the words of the name and match in any case: "ah" finds Ann Hill.
    // The result is the index of an assignment, not of a person, and with false nobody is made, so
    // unknown initials give -1.
    EXPECT_EQ(Bill.WAFromFeeEarnerInitials(QStringLiteral("ah"), false, QString()), 0);
    EXPECT_EQ(Bill.CAFromCounselInitials(QStringLiteral("JR"), false, QString()), 0);
    EXPECT_EQ(Bill.WAFromFeeEarnerInitials(QStringLiteral("ZZ"), false, QString()), -1);
    const QString Note = QStringLiteral("Made for a test.");
    const int WA = Bill.WAFromFeeEarnerInitials(QStringLiteral("ZZ"), true, Note);
    ASSERT_EQ(Bill.FeeEarners()->Count(), 2);
    auto* Made = static_cast<TFeeEarner*>(Bill.FeeEarners()->GetItem(1));
    EXPECT_EQ(Bill.FeeEarnerFromWA(WA), Made);
    // Only the initials are known, so they serve as the new fee earner's description, and the note
    // passed in is kept with the entry.
    EXPECT_EQ(Made->Description(), QStringLiteral("ZZ"));
    EXPECT_TRUE(Made->Notes()->AllNotes().contains(Note));
    const int CA = Bill.CAFromCounselInitials(QStringLiteral("QC"), true, QString());
    EXPECT_EQ(Bill.CounselFromCA(CA), Bill.Counsel()->GetItem(1));
}

TEST_F(BillWork, UnassignedWorkIsNamedByItsOwnPosition)
{
    static_cast<TFeeEarner*>(Bill.FeeEarners()->Add(nullptr, -1))->SetDescription(QStringLiteral("Bob"));
    static_cast<TFeeEarner*>(Bill.FeeEarners()->Add(nullptr, -1))->SetDescription(QStringLiteral("Cy"));
    // Deleting Bob leaves his work assignment in place. Assignment 2 therefore still means Cy, and
    // the number in "Unassigned Work #1" is the zero-based index of the assignment left without a
    // fee earner.
    Bill.FeeEarners()->Delete(1, true);
    EXPECT_EQ(Bill.FeeEarnerNameFromWA(1), QStringLiteral("Unassigned Work #1"));
    EXPECT_EQ(Bill.FeeEarnerNameFromWA(2), QStringLiteral("Cy"));
}

TEST_F(BillWork, RateClassNames)
{
    QStringList Names;
    Bill.SetShowCLSIP(btIP);
    Bill.GetRateClassNames(Names);
    EXPECT_EQ(Names, QStringList({"Preparation", "Advocacy", "Counsel", "Travelling & Waiting", "Telephone Call",
                                  "Letter Out", "Email Out", "Letter In"}));
    // Both of these views list one name more than the inter-partes view: "COP Routine Letter"
    // comes in at position 7 and moves "Letter In" from there to the end.
    for (uint8_t Mode : {uint8_t(btAll), uint8_t(btCOP)}) {
        Names.clear();
        Bill.SetShowCLSIP(Mode);
        Bill.GetRateClassNames(Names);
        EXPECT_EQ(Names.size(), 9);
        EXPECT_EQ(Names.at(7), QStringLiteral("COP Routine Letter"));
        EXPECT_EQ(Names.back(), QStringLiteral("Letter In"));
    }
    struct Case
    {
        const char* Name;
        int Class;
    };
    // Both the full and the short name are found, in any case. An empty name falls back to
    // preparation.
    for (const Case& C : {Case{"Email Out", rcEmail}, Case{"EO", rcEmail}, Case{"preparation", rcPreparation},
                          Case{"TW", rcTW}, Case{"User Defined 2", rcUser2}, Case{"", rcPreparation}})
        EXPECT_EQ(TBill::FindRateClassIndex(QString::fromLatin1(C.Name)), C.Class) << C.Name;
    EXPECT_EQ(TBill::RateClassNameShort(rcRLO), QStringLiteral("rLO"));
    EXPECT_EQ(TBill::RateClassName(13), QString());
}

TEST_F(BillWork, RateOfAnAssignmentsClass)
{
    // Entry 0 holds the rates for category 0, which is the category of the fixture's fee earner,
    // so assignment 0 reads its rates from here.
    auto* Rates = static_cast<TRates*>(Parts[0]->Rates()->ItemAt(0));
    Rates->Preparation()->SetAmount(Currency::FromPounds(200));
    Rates->Email()->SetAmount(Currency::FromPounds(20));
    Rates->RLO()->SetAmount(Currency::FromPounds(5));
    EXPECT_EQ(Bill.RateFromWA(0, 0, rcPreparation, false), Currency::FromPounds(200));
    EXPECT_EQ(Bill.RateFromWA(0, 0, rcRLO, false), Currency::FromPounds(5));
    // The entry holds 20.00 for email, yet this method answers 0 for that class, as it does for a
    // user-defined one. Callers cannot get the email rate this way.
    EXPECT_EQ(Bill.RateFromWA(0, 0, rcEmail, false), Currency());
    EXPECT_EQ(Bill.RateFromWA(0, 0, rcUser3, false), Currency());
    // No rates entry: nothing to read, 0.
    FE->SetCategoryIndex(-1);
    EXPECT_EQ(Bill.RateFromWA(0, 0, rcPreparation, false), Currency());
    // An index that is out of range, in either of the first two arguments, gives a rate of 0 and
    // no error.
    EXPECT_EQ(Bill.RateFromWA(0, 7, rcPreparation, false), Currency());
    EXPECT_EQ(Bill.RateFromWA(9, 0, rcPreparation, false), Currency());
}

// While an export's lookup is alive the bill gives each assignment the fee
// earner its lists give, through a fee earner made on the way and an
// assignment moved to another fee earner; the lookup of another bill does
// not answer for this one.
TEST_F(BillWork, AssignmentLookupAnswersAsTheLists)
{
    const int Second = Bill.WAFromFeeEarnerInitials(QStringLiteral("ZZ"), true, QString());
    ASSERT_EQ(Bill.WorkAssignments()->Count(), 2);
    auto* Other = static_cast<TFeeEarner*>(Bill.FeeEarners()->GetItem(1));
    // Asks from -1 up to one past the last assignment, so with two fee earners it tries -1, 0, 1
    // and 2, and both outer values must give null.
    const auto Expect = [&](const std::vector<TFeeEarner*>& ByWA) {
        for (int WA = -1; WA <= int(ByWA.size()); ++WA)
            EXPECT_EQ(Bill.FeeEarnerFromWA(WA), WA >= 0 && WA < int(ByWA.size()) ? ByWA[size_t(WA)] : nullptr)
                << "assignment " << WA;
    };
    TBill Elsewhere;
    // This lookup stays alive to the end of the test. Its bill has no fee earners, so any answer
    // taken from it would show as a null.
    TBillAssignmentLookup NotThisBill(&Elsewhere);
    Expect({FE, Other});
    {
        // The block sets the lifetime of the lookup: inside it the answers may come from the
        // lookup, and after it from the lists alone.
        TBillAssignmentLookup Lookup(&Bill);
        Expect({FE, Other});
        const int Third = Bill.WAFromFeeEarnerInitials(QStringLiteral("YY"), true, QString());
        ASSERT_EQ(Third, 2);
        auto* Made = static_cast<TFeeEarner*>(Bill.FeeEarners()->GetItem(2));
        Expect({FE, Other, Made});
        // Assignment 1 is moved to the first fee earner while the lookup is alive. An answer
        // remembered from the check above would still name Other.
        static_cast<TWorkAssignment*>(Bill.WorkAssignments()->GetItem(Second))->SetFeeEarnerIndex(0);
        Expect({FE, FE, Made});
    }
    static_cast<TWorkAssignment*>(Bill.WorkAssignments()->GetItem(Second))->SetFeeEarnerIndex(1);
    Expect({FE, Other, static_cast<TFeeEarner*>(Bill.FeeEarners()->GetItem(2))});
}

TEST_F(BillWork, AddedWorkSetsOnlyTheAnyWorkAnswer)
{
    // The first argument picks the answer, false for any work and true for exported work. The
    // value is 0 for no, 1 for yes and -1 for not known.
    FE->SetHasWorkCache(false, 0);
    FE->SetHasWorkCache(true, 0);
    // One more item settles that there is work, so that answer becomes 1 at once. It does not
    // settle whether anything is exported, and that answer stays as it was.
    Bill.WorkAddedForWA(0);
    EXPECT_EQ(FE->HasWorkCache(false), 1);
    EXPECT_EQ(FE->HasWorkCache(true), 0);
    // After a removal other work may or may not be left, so neither answer can be kept and both go
    // back to -1.
    Bill.WorkRemovedForWA(0);
    EXPECT_EQ(FE->HasWorkCache(false), -1);
    EXPECT_EQ(FE->HasWorkCache(true), -1);
}

// Excluding or including an item changes whether its fee earner has
// exported work, and may change whether it has any: both answers are worked
// out again; setting the flag it already has keeps them.
TEST_F(BillWork, ExcludingOrIncludingWorkClearsBothAnswers)
{
    TProceduralStep& Step = AddStep(*Parts[0], stNoAttendance);
    auto* A = static_cast<TAttendance*>(Step.Attendances()->Add(nullptr, -1));
    A->SetWorkAssignmentIndex(0);
    // The checks below watch FE's answers, so they mean something only if assignment 0, which the
    // attendance uses, really is FE's.
    ASSERT_EQ(Bill.FeeEarnerFromWA(0), FE);
    for (const bool Exclude : {true, false}) {
        SCOPED_TRACE(Exclude);
        FE->SetHasWorkCache(false, 1);
        FE->SetHasWorkCache(true, 1);
        // This sets the flag to the value it already has: false for a new attendance in the first
        // pass, and true in the second because the first pass left it excluded. Both answers must
        // survive.
        A->SetExcluded(!Exclude);
        EXPECT_EQ(FE->HasWorkCache(false), 1);
        EXPECT_EQ(FE->HasWorkCache(true), 1);
        A->SetExcluded(Exclude);
        EXPECT_EQ(A->Excluded(), Exclude);
        EXPECT_EQ(FE->HasWorkCache(false), -1);
        EXPECT_EQ(FE->HasWorkCache(true), -1);
    }
}

TEST_F(BillWork, RatesByCategoryAreTheParts)
{
    // -1 means that no category is chosen, and the list is then empty.
    EXPECT_EQ(Bill.RatesByCategoryIndex(), -1);
    EXPECT_EQ(Bill.RatesByCategoryList()->Count(), 0);
    Bill.SetRatesByCategoryIndex(1);
    ASSERT_EQ(Bill.RatesByCategoryList()->Count(), 2);
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(Bill.RatesByCategoryList()->GetItem(i), Parts[i]->Rates()->GetItem(1));
    EXPECT_EQ(Bill.CategoryNameByRBCIndex(), QStringLiteral("Assistant"));

    TBill Copy;
    Copy.Assign(&Bill);
    EXPECT_EQ(Copy.RatesByCategoryIndex(), 1);
    ASSERT_EQ(Copy.RatesByCategoryList()->Count(), 2);
    // After Assign the list must point into the copy's own parts. Entries still pointing into the
    // first bill would tie the copy to an object it does not hold.
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(Copy.RatesByCategoryList()->GetItem(i),
                  static_cast<TPart*>(Copy.Parts()->GetItem(i))->Rates()->GetItem(1));
    // An index beyond the two categories is accepted and gives an empty list and an empty name.
    Bill.SetRatesByCategoryIndex(5);
    EXPECT_EQ(Bill.RatesByCategoryList()->Count(), 0);
    EXPECT_EQ(Bill.CategoryNameByRBCIndex(), QString());
}

TEST_F(BillWork, SchemeFeesByNatureOfProceedingsAndTheBudget)
{
    Parts[0]->StoreNatureOfProceedings(3);
    Parts[1]->StoreNatureOfProceedings(2);
    AddStep(*Parts[1], stHearingWithoutCounsel).FAS()->SetEnabled(true);
    // 0 asks about the whole bill, another number only about the parts with that nature of
    // proceedings. The enabled claim is in part 1, stored as 2, so 2 finds it and 3, which is part
    // 0, does not.
    EXPECT_TRUE(Bill.HasFASFees(0));
    EXPECT_TRUE(Bill.HasFASFees(2));
    EXPECT_FALSE(Bill.HasFASFees(3));
    EXPECT_FALSE(Parts[0]->HasFASFees());

    EXPECT_FALSE(Bill.BudgetHasBeenSet());
    // The phases are there without being added; a budget counts as set once one of them has an
    // amount. With 1500.00 in a single phase the case budget is the same figure.
    auto* Phase = static_cast<TCostsBudgetPhase*>(Bill.CostsBudgetPhases()->GetItem(2));
    Phase->SetBudget(Currency::FromPounds(1500));
    EXPECT_TRUE(Bill.BudgetHasBeenSet());
    EXPECT_EQ(Bill.CaseBudget(), Currency::FromPounds(1500));
}

TEST_F(BillWork, ListsByName)
{
    // The step goes into the second part, so finding its lists shows that the search goes down
    // into steps and does not stop at the first part.
    TProceduralStep& Step = AddStep(*Parts[1], stNoAttendance);
    EXPECT_EQ(Bill.FindList(Bill.FeeEarners()->ListName().toUpper()), Bill.FeeEarners());
    // Both parts have a list of this name. The bill answers with the first part's, so a list of a
    // later part has to be asked of that part.
    EXPECT_EQ(Bill.FindList(Parts[0]->ProceduralSteps()->ListName()), Parts[0]->ProceduralSteps());
    EXPECT_EQ(Bill.FindList(Step.Attendances()->ListName().toLower()), Step.Attendances());
    EXPECT_EQ(Parts[1]->FindList(Step.Disbursements()->ListName()), Step.Disbursements());
    EXPECT_EQ(Bill.FindList(QStringLiteral("No such list")), nullptr);
}

TEST_F(BillWork, GraduatedFeeCounselNames)
{
    TCounsel& Legal = AddCounsel("Miss Jane Grey", true);
    TCounsel& Private = AddCounsel("Mr Brown", false);
    // "grey" is meant to match Miss Jane Grey by surname in any case, while Mr Brown exists only
    // as an inter-partes counsel.
    QStringList Names = {QStringLiteral("grey"), QStringLiteral("Mr Brown")};
    Bill.ConvertFGFCounselNames(Names);
    // Names that have been dealt with are taken out of the list that was passed in. The second
    // call below therefore gets an empty list and makes no further counsel.
    EXPECT_TRUE(Names.isEmpty());
    EXPECT_TRUE(Legal.FGF());
    EXPECT_FALSE(Private.FGF());
    ASSERT_EQ(Bill.Counsel()->Count(), 3);
    auto* Made = static_cast<TCounsel*>(Bill.Counsel()->GetItem(2));
    // A name only an inter-partes counsel bears makes a legal-aid one (the
    // list keeps its names apart).
    EXPECT_TRUE(Made->Description().startsWith(QStringLiteral("Mr Brown")));
    EXPECT_TRUE(Made->CLS());
    EXPECT_TRUE(Made->FGF());
    Bill.ConvertFGFCounselNames(Names);
    EXPECT_EQ(Bill.Counsel()->Count(), 3);
}

TEST_F(BillWork, DayAndMonthSwapped)
{
    struct Case
    {
        const char* Text;
        const char* Swapped;
    };
    // Only a text with two slashes is changed, so "2009" and "5/1" come back as they were. The
    // digits are moved as text, which keeps a leading zero, and letters are dropped: "a5/b11/2009"
    // gives "11/5/2009".
    for (const Case& C : {Case{"05/11/2009", "11/05/2009"}, Case{"2009", "2009"}, Case{"5/1", "5/1"},
                          Case{"1/12/09", "12/1/09"}, Case{"a5/b11/2009", "11/5/2009"}})
        EXPECT_EQ(TBill::SwapDayAndMonth(QString::fromLatin1(C.Text)), QString::fromLatin1(C.Swapped)) << C.Text;
}

TEST_F(BillWork, MonthFirstDatesOfPendingWorkAreTurnedRoundAndReported)
{
    struct Item
    {
        const char* Date;
        const char* Activity;
        const char* Description;
    };
    // The two items differ in their activity: the first has none and is turned round, the second
    // has one and must be skipped with its date unchanged.
    for (const Item& I : {Item{"05/11/2009", "", "Letter"}, Item{"06/11/2009", "X", "Call"}}) {
        auto* A = static_cast<TAttendance*>(Bill.PendingAtts()->Add(nullptr, -1));
        ASSERT_NE(A, nullptr);
        A->SetDescription(QString::fromLatin1(I.Description));
        A->SetDate(QString::fromLatin1(I.Date));
        A->SetCMSActivity(QString::fromLatin1(I.Activity));
    }
    auto Date = [&](int i) { return static_cast<TAttendance*>(Bill.PendingAtts()->GetItem(i))->Date(); };
    // The date is read back from the item, not repeated as a literal, because the report is
    // compared with the text as the item holds it.
    const QString Before = Date(0);
    QTemporaryDir Dir;
    const QString Path = Dir.filePath(QStringLiteral("report.txt"));
    Bill.FixUSDates(Path);
    EXPECT_EQ(Date(0), TBill::SwapDayAndMonth(Before));
    EXPECT_NE(Date(0), Before);
    EXPECT_EQ(Date(1), QStringLiteral("06/11/2009"));
    QFile File(Path);
    ASSERT_TRUE(File.open(QIODevice::ReadOnly));
    const QStringList Lines = QString::fromUtf8(File.readAll()).split(QStringLiteral("\r\n"));
    ASSERT_GE(Lines.size(), 6);
    // The report opens with three counts, where altered and skipped add up to processed (1 + 1 =
    // 2), and a blank line. After that comes one line for each item, in list order.
    EXPECT_EQ(Lines.mid(0, 4), QStringList({"2 items processed.", "1 items altered.", "1 items skipped.", ""}));
    EXPECT_TRUE(Lines[4].startsWith(QStringLiteral("Fixed - "))) << Lines[4].toStdString();
    EXPECT_TRUE(Lines[4].endsWith(QStringLiteral(" - ") + Before + QStringLiteral(" - ") + Date(0)
                                  + QStringLiteral(" - Letter")));
    EXPECT_TRUE(Lines[5].startsWith(QStringLiteral("OK    - ")));
    // A report that cannot be written is raised after the dates changed.
    EXPECT_THROW(Bill.FixUSDates(Dir.filePath(QStringLiteral("no/such/folder/report.txt"))), EkrException);
}

TEST_F(BillWork, PartyWorkOutOfStepWithThePartiesIsRepaired)
{
    for (const char* Name : {"Claimant", "Defendant"})
        static_cast<TParty*>(Bill.Parties()->Add(nullptr, -1))->SetDescription(QString::fromLatin1(Name));
    // The parties were added after the parts, and each part still has one party work entry for
    // each party.
    ASSERT_EQ(Parts[1]->PartyWork()->Count(), 2);
    EXPECT_TRUE(Bill.ValidatePartyWork());
    // Entry 1 now points to party 0, so two entries claim the first party and none the second. One
    // such part is enough to make the whole bill fail, although part 0 on its own still passes.
    Parts[1]->PartyWork()->PartyWork(1)->SetPartyIndex(0);
    EXPECT_FALSE(Bill.ValidatePartyWork());
    EXPECT_TRUE(Parts[0]->ValidatePartyWork());
    Bill.RepairPartyWork();
    EXPECT_TRUE(Bill.ValidatePartyWork());
    // The repair goes by position: entry 1 belongs to party 1 again.
    EXPECT_EQ(Parts[1]->PartyWork()->PartyWork(1)->PartyIndex(), 1);
}

} // namespace

// Whether a fee earner has work is asked of the parts: a step's attendance
// or a document counts, an excluded one only when not exporting, and
// another assignment's work never does.
TEST_F(BillWork, AFeeEarnersWorkIsFoundInTheParts)
{
    EXPECT_FALSE(Bill.FeeEarnerHasWork(FE, false));

    TProceduralStep& Step = AddStep(*Parts[1], stNoAttendance);
    auto* A = static_cast<TAttendance*>(Step.Attendances()->Add(nullptr, -1));
    A->SetWorkAssignmentIndex(0);
    A->SetExcluded(true);
    // The question asked before there was any work may have left "no" as the remembered answer, so
    // it is cleared to make the bill look through its parts again.
    FE->ResetHasWorkCache();
    EXPECT_TRUE(Bill.FeeEarnerHasWork(FE, false));
    EXPECT_FALSE(Bill.FeeEarnerHasWork(FE, true));
    EXPECT_FALSE(Parts[0]->FeeEarnerActive(0, false));
    EXPECT_TRUE(Parts[1]->FeeEarnerActive(0, false));
    // The part is asked by assignment index. Assignment 1 has no work here, and -1, meaning no
    // assignment, matches nothing.
    EXPECT_FALSE(Parts[1]->FeeEarnerActive(1, false));
    EXPECT_FALSE(Parts[1]->FeeEarnerActive(-1, false));

    auto* Doc = static_cast<TKRTimedAttendance*>(Parts[0]->Documents()->Add(nullptr, -1));
    Doc->SetWorkAssignmentIndex(0);
    Doc->SetTime(30); // a blank item is never exported
    // The excluded attendance is in the other part, so it is this document with its 30 minutes
    // that makes the fee earner active for export, in part 0 and then in the bill.
    EXPECT_TRUE(Parts[0]->FeeEarnerActive(0, true));
    FE->ResetHasWorkCache();
    EXPECT_TRUE(Bill.FeeEarnerHasWork(FE, true));
}
