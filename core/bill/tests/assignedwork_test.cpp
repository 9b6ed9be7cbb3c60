// Work linked to fee earners and counsel through the bill's assignments:
// removing an assignment deletes its work and renumbers every other link
// in every list a part holds; merging two people moves all the work of one
// onto the other; merging and deleting categories renumber the fee
// earners; funding changes reach the disbursements kept inside attendances.

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/framework/ui.h"
#include "core/model/category.h"
#include "core/work/attendance.h"
#include "core/work/costs.h"
#include "core/work/counsel.h"
#include "core/work/disbursementlist.h"
#include "core/work/feeearner.h"
#include "core/work/partywork.h"
#include "core/work/summaryassessment.h"
#include "core/work/tw.h"
#include "core/work/workassignment.h"
#include "reference/presets/presets.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"

#include <gtest/gtest.h>

namespace {

// Gives each test a bill with one part, one party, one procedural step, three fee earners and
// three counsel. The tests link work to people by assignment position and then check where those
// links point after a change.
class AssignedWork : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterBillClasses();
        Part = static_cast<TPart*>(Bill.Parts()->Add(nullptr, -1));
        ASSERT_NE(Part, nullptr);
        Bill.Parties()->Add(nullptr, -1);
        // Adding a party is expected to give the part a party-work entry at the same position. The
        // list helpers below dereference it without a check.
        ASSERT_NE(Part->PartyWorkAt(0), nullptr);
        ASSERT_NE(Part->TWAttendances(), nullptr);
        ASSERT_NE(Part->CostsAtts(), nullptr);
        ASSERT_NE(Part->Documents(), nullptr);
        for (const char* Name : {"Bob", "Xena", "Alice"})
            static_cast<TFeeEarner*>(Bill.FeeEarners()->Add(nullptr, -1))->SetDescription(QString::fromLatin1(Name));
        for (const char* Name : {"Counsel A", "Counsel B", "Counsel C"})
            static_cast<TCounsel*>(Bill.Counsel()->Add(nullptr, -1))->SetDescription(QString::fromLatin1(Name));
        // Each person added brings one assignment, so in these tests positions 0, 1 and 2 stand
        // for Bob, Xena and Alice, and likewise for Counsel A, B and C.
        ASSERT_EQ(Bill.WorkAssignments()->Count(), 3);
        ASSERT_EQ(Bill.CounselAssignments()->Count(), 3);
        Step = static_cast<TProceduralStep*>(Part->ProceduralSteps()->Add(nullptr, -1));
        ASSERT_NE(Step, nullptr);
    }

    // Every attendance list of the part the walks visit, named.
    std::vector<std::pair<const char*, TAttendanceList*>> AttendanceLists() const
    {
        return {{"step", Step->Attendances()},
                {"party work", Part->PartyWorkAt(0)->Attendances()},
                {"documents", Part->Documents()},
                {"travelling and waiting", Part->TWAttendances()},
                {"costs", Part->CostsAtts()}};
    }
    // The disbursement lists held directly by the part and its step. Disbursements kept inside an
    // attendance are in none of these, so tests that need them add them through the attendance.
    std::vector<std::pair<const char*, TDisbursementList*>> DisbursementLists() const
    {
        return {{"step", Step->Disbursements()},
                {"party work", Part->PartyWorkAt(0)->Disbursements()},
                {"misc", Part->MiscDisbs()},
                {"costs", Part->CostsDisbs()}};
    }

    // A link of -1 means no assignment, which is the default for counsel here.
    static TAttendance* AddAttendance(TAttendanceList& List, int WA, int CA = -1)
    {
        auto* A = static_cast<TAttendance*>(List.Add(nullptr, -1));
        A->SetWorkAssignmentIndex(WA);
        A->SetCounselAssignmentIndex(CA);
        return A;
    }
    static TDisbursement* AddDisbursement(TDisbursementList& List, int CA)
    {
        auto* D = static_cast<TDisbursement*>(List.Add(nullptr, -1));
        D->SetCounselAssignmentIndex(CA);
        return D;
    }
    // Returns the links in list order, so a single comparison shows which items were deleted, how
    // the rest were renumbered and that their order held.
    static QList<int> WALinks(const TAttendanceList& List)
    {
        QList<int> Result;
        for (int i = 0; i < List.Count(); ++i)
            Result << List.Attendance(i)->WorkAssignmentIndex();
        return Result;
    }
    static QList<int> CALinks(const TAttendanceList& List)
    {
        QList<int> Result;
        for (int i = 0; i < List.Count(); ++i)
            Result << List.Attendance(i)->CounselAssignmentIndex();
        return Result;
    }
    static QList<int> CALinks(const TDisbursementList& List)
    {
        QList<int> Result;
        for (int i = 0; i < List.Count(); ++i)
            Result << List.Disbursement(i)->CounselAssignmentIndex();
        return Result;
    }
    TFeeEarner* FE(int i) const { return static_cast<TFeeEarner*>(Bill.FeeEarners()->ItemAt(i)); }
    TCounsel* CounselAt(int i) const { return static_cast<TCounsel*>(Bill.Counsel()->ItemAt(i)); }
    TWorkAssignment* WA(int i) const { return static_cast<TWorkAssignment*>(Bill.WorkAssignments()->ItemAt(i)); }
    // The step's summary assessment holds links of its own, outside every list, so tests check it
    // separately.
    TSummaryAssessmentDetails& Summary() const { return *Step->SummaryAssessmentDetails(); }

    // Declared before the bill, so it is constructed first and destroyed last, and the bill has it
    // for its whole life.
    TTestKarvell App;
    TScriptedPrompt Prompts;
    TBill Bill;
    TPart* Part = nullptr;
    TProceduralStep* Step = nullptr;
};

// Merging must move the work of the person merged away and also close the gap that their
// assignment leaves.
TEST_F(AssignedWork, MergingFeeEarnersMovesAllTheirWorkOntoTheKeptAssignment)
{
    // Bob works on assignment 0, Xena on 1, Alice on 2; a second step
    // names Xena in its summary assessment.
    for (auto& [Name, List] : AttendanceLists())
        for (int Link : {0, 1, 2})
            AddAttendance(*List, Link);
    Summary().SetWorkAssignmentIndex(0);
    auto* Second = static_cast<TProceduralStep*>(Part->ProceduralSteps()->Add(nullptr, -1));
    Second->SummaryAssessmentDetails()->SetWorkAssignmentIndex(1);

    // Alice is kept and Bob is merged into her. Bob's assignment 0 goes, so Xena's moves from 1 to
    // 0 and Alice's from 2 to 1.
    FE(2)->Merge(FE(0));

    ASSERT_EQ(Bill.WorkAssignments()->Count(), 2);
    // The merge joins the names; the positions say who is who.
    EXPECT_EQ(WA(0)->FeeEarnerIndex(), 1);
    EXPECT_EQ(WA(1)->FeeEarnerIndex(), 2);
    // Bob's item now follows Alice to 1, Xena's drops to 0 and Alice's own becomes 1, so 0, 1, 2
    // reads 1, 0, 1.
    for (auto& [Name, List] : AttendanceLists())
        EXPECT_EQ(WALinks(*List), QList<int>({1, 0, 1})) << Name;
    // The first step named Bob and now names Alice. The second named Xena and follows her to 0.
    EXPECT_EQ(Summary().WorkAssignmentIndex(), 1);
    EXPECT_EQ(Second->SummaryAssessmentDetails()->WorkAssignmentIndex(), 0);
    EXPECT_EQ(Bill.ValidateAssignments(false), 0);
}

// The counterpart for counsel, with the same renumbering of 0, 1, 2 to 1, 0, 1. It adds an
// attendance that carries both kinds of link and a disbursement inside it.
TEST_F(AssignedWork, MergingCounselMovesTheirFeesAndAttendances)
{
    for (auto& [Name, List] : DisbursementLists())
        for (int Link : {0, 1, 2})
            AddDisbursement(*List, Link);
    // The attendance is linked to Bob and to Counsel A, and its inner disbursement to Counsel C.
    // Both counsel links should end at 1, one by the merge and the other by renumbering.
    TAttendance* Att = AddAttendance(*Part->Documents(), 0, 0);
    AddDisbursement(*Att->Disbursements(), 2);
    Summary().SetCounselAssignmentIndex(0);

    CounselAt(2)->Merge(CounselAt(0));

    ASSERT_EQ(Bill.CounselAssignments()->Count(), 2);
    for (auto& [Name, List] : DisbursementLists())
        EXPECT_EQ(CALinks(*List), QList<int>({1, 0, 1})) << Name;
    EXPECT_EQ(Att->CounselAssignmentIndex(), 1);
    EXPECT_EQ(CALinks(*Att->Disbursements()), QList<int>({1}));
    EXPECT_EQ(Summary().CounselAssignmentIndex(), 1);
    // The fee-earner links were not counsel's to move.
    EXPECT_EQ(Att->WorkAssignmentIndex(), 0);
}

// Links above the deleted position drop by one, links to it lose their item, and unlinked items
// stay as they are.
TEST_F(AssignedWork, DeletingAWorkAssignmentDeletesItsWorkInEveryList)
{
    for (auto& [Name, List] : AttendanceLists())
        for (int Link : {0, 1, 2, -1})
            AddAttendance(*List, Link);
    Summary().SetWorkAssignmentIndex(1);
    auto* Second = static_cast<TProceduralStep*>(Part->ProceduralSteps()->Add(nullptr, -1));
    Second->SummaryAssessmentDetails()->SetWorkAssignmentIndex(2);

    Bill.WorkAssignments()->Delete(1, true, true);

    ASSERT_EQ(Bill.WorkAssignments()->Count(), 2);
    // From 0, 1, 2, -1 the second item is deleted and the third becomes 1, leaving 0, 1, -1.
    for (auto& [Name, List] : AttendanceLists())
        EXPECT_EQ(WALinks(*List), QList<int>({0, 1, -1})) << Name;
    // A summary assessment is not deleted with the assignment it names. Its link is cleared to -1,
    // while the second step's link drops from 2 to 1.
    EXPECT_EQ(Summary().WorkAssignmentIndex(), -1);
    EXPECT_EQ(Second->SummaryAssessmentDetails()->WorkAssignmentIndex(), 1);
}

// Deletion has to work at two levels: on items of a list, and on disbursements inside an
// attendance that itself stays.
TEST_F(AssignedWork, DeletingACounselAssignmentDeletesTheirFeesIncludingEmbeddedOnes)
{
    for (auto& [Name, List] : AttendanceLists()) {
        AddAttendance(*List, 0, 1);
        // This attendance has no counsel, so it must survive while the disbursement for Counsel B
        // inside it is removed.
        TAttendance* Kept = AddAttendance(*List, 0, -1);
        for (int Link : {0, 1, 2})
            AddDisbursement(*Kept->Disbursements(), Link);
        AddAttendance(*List, 0, 2);
    }
    // The item to be deleted comes first, so the walk is tested with later items moving into its
    // place. The result of 1, 2, 0 is 1, 0.
    for (auto& [Name, List] : DisbursementLists())
        for (int Link : {1, 2, 0})
            AddDisbursement(*List, Link);
    Summary().SetCounselAssignmentIndex(2);

    Bill.CounselAssignments()->Delete(1, true, true);

    for (auto& [Name, List] : AttendanceLists()) {
        EXPECT_EQ(CALinks(*List), QList<int>({-1, 1})) << Name;
        // Asserted, not just expected, because the next line dereferences the first attendance.
        ASSERT_EQ(List->Count(), 2) << Name;
        EXPECT_EQ(CALinks(*List->Attendance(0)->Disbursements()), QList<int>({0, 1})) << Name;
    }
    for (auto& [Name, List] : DisbursementLists())
        EXPECT_EQ(CALinks(*List), QList<int>({1, 0})) << Name;
    EXPECT_EQ(Summary().CounselAssignmentIndex(), 1);
}

// Both parts start with the same links, so the second one shows that the change is confined to the
// part passed in.
TEST_F(AssignedWork, MovingAFeeEarnersWorkForOnePartLeavesTheOtherPartsAlone)
{
    auto* Other = static_cast<TPart*>(Bill.Parts()->Add(nullptr, -1));
    for (TPart* P : {Part, Other})
        for (int Link : {0, 1, 2})
            AddAttendance(*P->Documents(), Link);

    Bill.ReassignFeeEarner(0, 2, Part);

    // Nothing is removed, so nothing above the old assignment moves.
    EXPECT_EQ(WALinks(*Part->Documents()), QList<int>({2, 1, 2}));
    EXPECT_EQ(WALinks(*Other->Documents()), QList<int>({0, 1, 2}));
    // Position 7 does not exist among the three, and the call must leave the links as they were.
    Bill.ReassignFeeEarner(0, 7, Part);
    EXPECT_EQ(WALinks(*Part->Documents()), QList<int>({2, 1, 2}));
}

// One item goes into each attendance list and each disbursement list, nine in all. A list missed
// by the walk would leave its item at 20, and the index in the failure message tells which one.
TEST_F(AssignedWork, TheEmissionsPhaseRenumberingReachesEveryItemOfThePart)
{
    std::vector<TKRWork*> Items;
    for (auto& [Name, List] : AttendanceLists())
        Items.push_back(AddAttendance(*List, 0));
    for (auto& [Name, List] : DisbursementLists())
        Items.push_back(AddDisbursement(*List, -1));
    for (TKRWork* W : Items)
        W->SetActualPhase(20);

    Part->ReassignEmissionsPhases(true);

    for (size_t i = 0; i < Items.size(); ++i)
        EXPECT_EQ(Items[i]->ActualPhase(), 140) << i;
}

// Adds five categories and brings the fee earners up to five, each with a category and a schedule
// category. The two run in opposite directions, so a mix-up between them shows in the expected
// lists.
class AssignedWorkCategories : public AssignedWork
{
protected:
    void SetUp() override
    {
        AssignedWork::SetUp();
        for (const char* Name : {"C0", "C1", "C2", "C3", "C4"})
            static_cast<TCategory*>(Bill.Categories()->Add(nullptr, -1))->SetDescription(QString::fromLatin1(Name));
        while (Bill.FeeEarners()->Count() < 5)
            Bill.FeeEarners()->Add(nullptr, -1);
        // Fee earner i is of category i and scheduled under 4 - i.
        for (int i = 0; i < 5; ++i)
            FE(i)->RenumberCategoryIndexes(i, 4 - i);
    }
    // Reads one of the two indexes for all five fee earners, in fee-earner order.
    QList<int> Categories(bool Schedule) const
    {
        QList<int> Result;
        for (int i = 0; i < 5; ++i)
            Result << (Schedule ? FE(i)->SchCategoryIndex() : FE(i)->CategoryIndex());
        return Result;
    }
};

// The kept category may lie before or after the merged one, and its final position differs. With
// C3 into C1, it stays at 1 and only C4 moves down. With C1 into C3, it ends at 2, so fee earners
// 1 and 3 both get 2 and fee earner 2 gets 1.
TEST_F(AssignedWorkCategories, MergingCategoriesMovesTheFeeEarnersToWhereTheKeptOneEndsUp)
{
    struct Case
    {
        const char* Name;
        int Kept;
        int Merged;
        QList<int> After;
    };
    const Case Cases[] = {
        {"C3 into C1", 1, 3, {0, 1, 2, 1, 3}},
        {"C1 into C3", 3, 1, {0, 2, 1, 2, 3}},
    };
    for (const Case& C : Cases) {
        // The links are reset for each case, since the call before has renumbered them.
        for (int i = 0; i < 5; ++i)
            FE(i)->RenumberCategoryIndexes(i, 4 - i);
        Bill.UpdateFEOnMergeCategories(Bill.CategoryAt(C.Kept), Bill.CategoryAt(C.Merged), QString());
        EXPECT_EQ(Categories(false), C.After) << C.Name;
        // Fee earner i is scheduled under the category of fee earner 4 - i, so the expected
        // schedule indexes are the same list reversed.
        QList<int> Schedule = C.After;
        std::reverse(Schedule.begin(), Schedule.end());
        EXPECT_EQ(Categories(true), Schedule) << C.Name;
    }
    EXPECT_TRUE(Prompts.Questions.isEmpty());
}

TEST_F(AssignedWorkCategories, DeletingACategoryUnlinksItsFeeEarnersUnlessTheMergeIsDeletingIt)
{
    // With this flag set, deleting a category must leave the fee earners' indexes alone. It is
    // cleared again before the second deletion, which has to renumber them.
    UI->SetDontUpdateFEOnDeleteCategory(true);
    Bill.Categories()->Delete(2, true);
    UI->SetDontUpdateFEOnDeleteCategory(false);
    EXPECT_EQ(Categories(false), QList<int>({0, 1, 2, 3, 4}));

    Bill.Categories()->Delete(1, true);
    // Fee earner 1 was in the deleted category and gets -1, and those at 2, 3 and 4 drop by one.
    // The schedule indexes 4, 3, 2, 1, 0 follow the same rule.
    EXPECT_EQ(Categories(false), QList<int>({0, -1, 1, 2, 3}));
    EXPECT_EQ(Categories(true), QList<int>({3, 2, 1, -1, 0}));
}

// The defaults are held as names, not positions. Renaming C1 must carry the new name into both
// parts, and deleting C2 must turn its default into "None".
TEST_F(AssignedWorkCategories, EveryPartsDefaultCategoriesFollowARenameOrADeletion)
{
    auto* Other = static_cast<TPart*>(Bill.Parts()->Add(nullptr, -1));
    for (TPart* P : {Part, Other}) {
        P->Options()->ExportSettings()->SetBillDefaultCategory(QStringLiteral("C1"));
        P->Options()->ExportSettings()->SetCasePlanDefaultCategory(QStringLiteral("C2"));
    }
    Bill.CategoryAt(1)->SetDescription(QStringLiteral("Senior"));
    Bill.Categories()->Delete(2, true);
    for (TPart* P : {Part, Other}) {
        EXPECT_EQ(P->Options()->ExportSettings()->BillDefaultCategory(), "Senior");
        EXPECT_EQ(P->Options()->ExportSettings()->CasePlanDefaultCategory(), "None");
    }
}

// Covers a missing preset list, a name without a preset, and two presets whose names differ only
// in case.
TEST_F(AssignedWork, ACategoryIsAddedFromThePresetOfItsName)
{
    Bill.AddCategoryFromPreset(QStringLiteral("Partner"));
    EXPECT_EQ(Bill.Categories()->Count(), 0) << "no presets";

    TkrPresets Presets;
    Presets.Categories().Clear();
    const struct
    {
        const char* Name;
        const char* Second;
        const char* Third;
        bool CLS;
    } Categories[] = {{"Trainee", "T", "", false}, {"Partner", "Grade A", "A", true}, {"PARTNER", "Second", "", false}};
    for (const auto& C : Categories) {
        TCategoryPreset* Cat = Presets.Categories().AddNew();
        Cat->SetDescription(QString::fromLatin1(C.Name));
        Cat->SetDescription2(QString::fromLatin1(C.Second));
        Cat->SetDescription3(QString::fromLatin1(C.Third));
        Cat->SetCLS(C.CLS);
    }
    App.SetPresets(&Presets);
    // The lookup ignores case and takes the first match in order, so "partner" finds "Partner"
    // with "Grade A" and not the later "PARTNER". "Associate" has no preset and adds nothing.
    Bill.AddCategoryFromPreset(QStringLiteral("partner"));
    Bill.AddCategoryFromPreset(QStringLiteral("Associate"));
    // The presets are local to this test and are destroyed before the fixture's App, so the
    // pointer is taken back first.
    App.SetPresets(nullptr);

    ASSERT_EQ(Bill.Categories()->Count(), 1);
    const TCategory* Cat = Bill.CategoryAt(0);
    // The name is spelled as in the preset, not as it was asked for.
    EXPECT_EQ(Cat->Description(), "Partner");
    EXPECT_EQ(Cat->Description2(), "Grade A");
    EXPECT_EQ(Cat->Description3(), "A");
    EXPECT_TRUE(Cat->CLS());
    // Every part has a rate entry for the new category.
    EXPECT_EQ(Part->Rates()->Count(), 1);
}

TEST_F(AssignedWork, AFeeEarnersFundingChangeReachesTheDisbursementsInTheirAttendances)
{
    auto* Cat = static_cast<TCategory*>(Bill.Categories()->Add(nullptr, -1));
    Cat->SetDescription(QStringLiteral("Legal Aid Partner"));
    // Xena alone is put in the new category, with no schedule category. She has no attendances
    // yet, so the check that follows must find no embedded disbursements.
    FE(1)->RenumberCategoryIndexes(0, -1);
    EXPECT_FALSE(Bill.FeeEarnerHasEmbeddedDisbs(1));

    // Xena's costs attendance holds a counsel's fee and a plain
    // disbursement; Bob's the same.
    std::vector<TDisbursement*> Xenas;
    std::vector<TDisbursement*> Bobs;
    // Each of the two gets one attendance holding two disbursements, all set to CLS. Bob's serve
    // as the control.
    for (auto [WA, Into] : {std::pair{1, &Xenas}, std::pair{0, &Bobs}}) {
        TAttendance* A = AddAttendance(*Part->CostsAtts(), WA);
        Into->push_back(AddDisbursement(*A->Disbursements(), 0));
        Into->push_back(AddDisbursement(*A->Disbursements(), -1));
        for (TDisbursement* D : *Into)
            D->SetCLS(true);
    }

    EXPECT_TRUE(Bill.FeeEarnerHasEmbeddedDisbs(1));
    EXPECT_TRUE(Bill.CategoryHasEmbeddedDisbs(QStringLiteral("Legal Aid Partner")));
    // Unlike the preset lookup, this match on a category name is case-sensitive.
    EXPECT_FALSE(Bill.CategoryHasEmbeddedDisbs(QStringLiteral("legal aid partner")));

    // Turning CLS off for the category must reach both of Xena's disbursements, with or without a
    // counsel link, and leave Bob's on.
    Bill.UpdateEmbeddedDisbsForCategory(QStringLiteral("Legal Aid Partner"), false);
    for (TDisbursement* D : Xenas)
        EXPECT_FALSE(D->EnteredCLS());
    for (TDisbursement* D : Bobs)
        EXPECT_TRUE(D->EnteredCLS());
}

} // namespace
