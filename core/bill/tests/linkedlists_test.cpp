// The bill's linked lists: every position that refers into a list stays
// right through add, delete, move, swap and sort, and no work item's
// assignment index changes.

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/framework/krexceptions.h"
#include "core/model/category.h"
#include "core/model/linkedlist.h"
#include "core/model/rates.h"
#include "core/work/counsel.h"
#include "core/work/feeearner.h"
#include "core/work/peopleui.h"
#include "core/work/summaryassessment.h"
#include "core/work/workassignment.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"

#include <gtest/gtest.h>

namespace {

// Sets up a bill with two categories, three parts and three fee earners, then edits its lists and
// checks the positions that other items hold into them. Work reaches a person in two hops: a
// procedural step holds the index of a work assignment, and the assignment holds the index of a
// fee earner. Reordering people therefore rewrites the assignments' links, while a step's index
// changes when an assignment itself is deleted. The helpers read both hops, by number and by name,
// so a link that is in range but points at the wrong person still fails. Small recording services,
// installed for one test at a time, capture questions and batch updates.
class LinkedLists : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterBillClasses();
        // With -1 as the position an item goes to the end, so Partner is category 0 and Assistant
        // category 1; tests below use these numbers.
        for (const char* Name : {"Partner", "Assistant"})
            static_cast<TCategory*>(Bill.Categories()->Add(nullptr, -1))->SetDescription(QString::fromLatin1(Name));
        for (int i = 0; i < 3; ++i)
            Part(i);
        // The names are out of alphabetical order on purpose of the sort test: Carol 0, Alice 1,
        // Bob 2. Each addition also makes an assignment, which the step links set next depend on.
        for (const char* Name : {"Carol", "Alice", "Bob"})
            AddFeeEarner(Name, -1);
        // One step per fee earner's assignment, holding the link as a
        // work item does.
        for (int i = 0; i < 3; ++i)
            Link(i)->SetWorkAssignmentIndex(i);
        ASSERT_TRUE(Prompts.Messages.isEmpty());
    }

    // Grows the list until position i exists, so a call can change the bill: with three parts,
    // Part(3) adds a fourth. After a deletion the same number names a different part, which is why
    // tests that delete keep pointers.
    TPart* Part(int i)
    {
        while (Bill.Parts()->Count() <= i)
            Bill.Parts()->Add(nullptr, -1);
        return static_cast<TPart*>(Bill.Parts()->ItemAt(i));
    }
    TFeeEarner* AddFeeEarner(const char* Name, int Index)
    {
        auto* FE = static_cast<TFeeEarner*>(Bill.FeeEarners()->Add(nullptr, Index));
        FE->SetDescription(QString::fromLatin1(Name));
        return FE;
    }
    TFeeEarner* FE(int i) const { return static_cast<TFeeEarner*>(Bill.FeeEarners()->ItemAt(i)); }
    TWorkAssignment* WA(int i) const { return static_cast<TWorkAssignment*>(Bill.WorkAssignments()->ItemAt(i)); }
    // The summary-assessment link of the i-th step of the first part.
    TSummaryAssessmentDetails* Link(int i)
    {
        // Going through Part(0) ties the steps to whichever part stands first at the time of the
        // call. Swapping or inserting parts would make this helper look at, and add steps to,
        // another part.
        TkrDataList* Steps = Part(0)->ProceduralSteps();
        while (Steps->Count() <= i)
            Steps->Add(nullptr, -1);
        return static_cast<TProceduralStep*>(Steps->ItemAt(i))->SummaryAssessmentDetails();
    }
    // One entry per work assignment, in assignment order: the fee earner position it holds, or -1
    // when it is linked to no one.
    QList<int> Links() const
    {
        QList<int> Result;
        for (int i = 0; i < Bill.WorkAssignments()->Count(); ++i)
            Result << WA(i)->FeeEarnerIndex();
        return Result;
    }
    // Who did the work of each step, by name.
    QStringList WorkDoneBy()
    {
        QStringList Result;
        // The item is looked up before WA is used, because a step whose assignment was deleted
        // holds -1 and has no assignment to ask for a name.
        for (int i = 0; i < Part(0)->ProceduralSteps()->Count(); ++i)
            Result << (Bill.WorkAssignments()->ItemAt(Link(i)->WorkAssignmentIndex())
                           ? WA(Link(i)->WorkAssignmentIndex())->FeeEarnerName()
                           : QStringLiteral("none"));
        return Result;
    }
    // Every part's rates stand for the bill's categories in order.
    void ExpectRatesInCategoryOrder() const
    {
        for (int p = 0; p < Bill.Parts()->Count(); ++p) {
            auto* Rates = static_cast<TPart*>(Bill.Parts()->ItemAt(p))->Rates();
            // A failed assertion here leaves only this helper, not the calling test, and keeps the
            // inner loop from comparing lists of different lengths.
            ASSERT_EQ(Rates->Count(), Bill.Categories()->Count()) << "part " << p;
            for (int c = 0; c < Rates->Count(); ++c)
                EXPECT_EQ(static_cast<TRates*>(Rates->ItemAt(c))->Category(), Bill.CategoryAt(c)) << p << " " << c;
        }
    }

    // Members are destroyed in reverse order, so the bill goes first, while the prompt and the
    // application it was built under still exist.
    TTestKarvell App;
    TScriptedPrompt Prompts;
    TBill Bill;
};

TEST_F(LinkedLists, ANewFeeEarnerGetsAnAssignmentAtTheEnd)
{
    EXPECT_EQ(Links(), QList<int>({0, 1, 2}));
    // Inserting at 1 gives Carol, Dan, Alice, Bob. The old links 1 and 2 become 2 and 3, and Dan's
    // new assignment goes last with link 1; placed anywhere earlier it would shift the indexes the
    // steps hold.
    AddFeeEarner("Dan", 1);
    EXPECT_EQ(Links(), QList<int>({0, 2, 3, 1}));
    EXPECT_EQ(WA(3)->FeeEarnerName(), "Dan");
    EXPECT_EQ(WorkDoneBy(), QStringList({"Carol", "Alice", "Bob"}));
    EXPECT_EQ(Bill.ValidateAssignments(false), 0);
    EXPECT_TRUE(Prompts.Messages.isEmpty());
}

TEST_F(LinkedLists, MovingSwappingAndSortingFeeEarnersRenumberOnlyTheAssignments)
{
    // Carol moves from 0 to 2, leaving Alice, Bob, Carol. Assignment 0 is still hers and now links
    // 2, while the other two links each drop by one.
    Bill.FeeEarners()->MoveItem(0, 2, false);
    EXPECT_EQ(Links(), QList<int>({2, 0, 1}));
    EXPECT_EQ(WorkDoneBy(), QStringList({"Carol", "Alice", "Bob"}));
    // The swap gives Carol, Bob, Alice, so the sort that follows has real work to do before it
    // reaches Alice, Bob, Carol.
    Bill.FeeEarners()->SwapItems(FE(0), FE(2));
    EXPECT_EQ(WorkDoneBy(), QStringList({"Carol", "Alice", "Bob"}));
    Bill.FeeEarners()->Sort(
        [](TGridItem* A, TGridItem* B) {
            return static_cast<TFeeEarner*>(A)->Description().compare(static_cast<TFeeEarner*>(B)->Description());
        },
        true);
    EXPECT_EQ(FE(0)->Description(), "Alice");
    EXPECT_EQ(FE(2)->Description(), "Carol");
    EXPECT_EQ(WorkDoneBy(), QStringList({"Carol", "Alice", "Bob"}));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Link(i)->WorkAssignmentIndex(), i) << "no work item's assignment index changes";
    EXPECT_TRUE(Prompts.Messages.isEmpty());
}

TEST_F(LinkedLists, DeletingAFeeEarnerKeepsOrDeletesItsWork)
{
    // Without the third argument the assignment survives with link -1, and Bob, who moves from 2
    // to 1, has his link lowered to match.
    Bill.FeeEarners()->Delete(FE(1), true);
    EXPECT_EQ(Links(), QList<int>({0, -1, 1}));
    EXPECT_EQ(Link(1)->WorkAssignmentIndex(), 1) << "the work stays, unassigned";
    EXPECT_EQ(WA(1)->FeeEarnerName(), "Unassigned");
    EXPECT_EQ(Bill.ValidateAssignments(false), 1);

    // The third argument also removes the fee earner's assignment. Carol's was assignment 0, so
    // the remaining two move down: step 1 goes from 1 to 0, step 2 from 2 to 1, and step 0 is left
    // with -1. Links into both lists have to be corrected in the same operation.
    Bill.FeeEarners()->Delete(FE(0), true, true);
    EXPECT_EQ(Links(), QList<int>({-1, 0}));
    EXPECT_EQ(Link(0)->WorkAssignmentIndex(), -1) << "the deleted assignment's work goes";
    EXPECT_EQ(Link(1)->WorkAssignmentIndex(), 0);
    EXPECT_EQ(Link(2)->WorkAssignmentIndex(), 1);
    EXPECT_EQ(WA(1)->FeeEarnerName(), "Bob");
}

// After a plain deletion of the second fee earner its assignment stays,
// linked to no one, and the third's assignment links the new position 1.
TEST_F(LinkedLists, AssignmentsNameTheirFeeEarnerOrSayWhyNot)
{
    FE(0)->SetInitials(QStringLiteral("CR"));
    FE(2)->SetInitials(QStringLiteral("BB"));
    Bill.FeeEarners()->Delete(FE(1), true);
    struct Case
    {
        // The argument passed to the bill: a position in the assignment list, not in the fee
        // earner list.
        int WA;
        int Index;
        const char* Name;
        const char* Initials;
    };
    // The last two rows lie outside the three assignments, one below and one above. Both report
    // index -1 and the same name, yet their initials differ: -1 gives "Unassigned" and 3 gives
    // "Unassigned Work".
    const Case Cases[] = {
        {0, 0, "Carol", "CR"},
        {1, -1, "Unassigned Work #1", "Unassigned Work #1"},
        {2, 1, "Bob", "BB"},
        {-1, -1, "Unassigned", "Unassigned"},
        {3, -1, "Unassigned", "Unassigned Work"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.WA);
        EXPECT_EQ(Bill.FeeEarnerIndexFromWA(C.WA), C.Index);
        EXPECT_EQ(Bill.FeeEarnerNameFromWA(C.WA), QString::fromLatin1(C.Name));
        EXPECT_EQ(Bill.FeeEarnerInitialsFromWA(C.WA), QString::fromLatin1(C.Initials));
    }
    // An assignment whose link names no fee earner has no initials.
    WA(2)->SetFeeEarnerIndex(7);
    EXPECT_EQ(Bill.FeeEarnerInitialsFromWA(2), QString());
}

TEST_F(LinkedLists, TheDefaultFeeEarnerIsTheFirstAndMovingOneThereKeepsTheWork)
{
    EXPECT_EQ(Bill.DefaultFeeEarner(), 0);
    EXPECT_EQ(Bill.DefaultFeeEarnerStr(), "Carol");
    // The default is a matter of position, so choosing Bob brings him to the front. The
    // assignments are renumbered with him, and the steps still name the same people.
    Bill.SetDefaultFeeEarner(2);
    EXPECT_EQ(Bill.DefaultFeeEarnerStr(), "Bob");
    EXPECT_EQ(WorkDoneBy(), QStringList({"Carol", "Alice", "Bob"}));
    // The default assignment is found through its link to fee earner 0, not by taking assignment
    // 0, which is still Carol's.
    EXPECT_EQ(WA(Bill.DefaultWA())->FeeEarnerName(), "Bob");
    // 0 is already the default, while 3 and -1 are outside the list of three; none of them may
    // reorder it.
    for (int Ignored : {0, 3, -1}) {
        Bill.SetDefaultFeeEarner(Ignored);
        EXPECT_EQ(Bill.DefaultFeeEarnerStr(), "Bob") << Ignored;
    }

    // With no fee earners the positions are -1 and the name is a message for display, so callers
    // cannot treat that text as a person.
    TBill Empty;
    EXPECT_EQ(Empty.DefaultFeeEarner(), -1);
    EXPECT_EQ(Empty.DefaultFeeEarnerStr(), "No Default fee earner assigned");
    EXPECT_EQ(Empty.DefaultWA(), -1);
}

TEST_F(LinkedLists, AFeeEarnerForAnExistingAssignment)
{
    auto* Made = new TFeeEarner(nullptr);
    Made->SetDescription(QStringLiteral("Eve"));
    auto* Lists = static_cast<TkrLinkedList*>(Bill.FeeEarners());
    // Frees assignment 1 first, so that giving it to Eve takes it from nobody. Alice stays in the
    // list without an assignment.
    WA(1)->SetFeeEarnerIndex(-1);
    // Eve is added at the end, position 3, and assignment 1 is pointed at her. An ordinary
    // addition would have made a fourth assignment instead. The returned pointer is the object
    // passed in, not a copy.
    EXPECT_EQ(Lists->AddFeeEarnerForWorkAssignment(Made, 1, -1), Made);
    EXPECT_EQ(Links(), QList<int>({0, 3, 2})) << "no new assignment";
    Lists->ClearFeeEarnersAndWorkAssignments();
    EXPECT_EQ(Bill.FeeEarners()->Count(), 0);
    EXPECT_EQ(Bill.WorkAssignments()->Count(), 0);
}

TEST_F(LinkedLists, CategoriesKeepThePartsRatesAndTheFeeEarnersInStep)
{
    ExpectRatesInCategoryOrder();
    FE(0)->SetCategoryIndex(0);
    FE(1)->SetCategoryIndex(1);
    // The new category goes in front, so Partner moves from 0 to 1 and Assistant from 1 to 2. The
    // fee earners' stored indexes and every part's rates must shift along with them.
    auto* Legal = static_cast<TCategory*>(Bill.Categories()->Add(nullptr, 0));
    Legal->SetDescription(QStringLiteral("Legal aid"));
    Legal->SetCLS(true);
    ExpectRatesInCategoryOrder();
    EXPECT_EQ(FE(0)->CategoryName(), "Partner");
    EXPECT_EQ(FE(1)->CategoryName(), "Assistant");
    EXPECT_EQ(FE(0)->CategoryIndex(), 1);
    // Position 0 is accepted as a schedule category because Legal aid was marked CLS above;
    // another test shows a category without that mark being refused.
    FE(1)->SetSchCategoryIndex(0);

    // The order becomes Partner, Assistant, Legal aid, and the swap below turns it into Legal aid,
    // Assistant, Partner. Each step is checked by name, since the indexes are expected to change.
    Bill.Categories()->MoveItem(0, 2, false);
    ExpectRatesInCategoryOrder();
    EXPECT_EQ(FE(0)->CategoryName(), "Partner");
    EXPECT_EQ(FE(1)->SchCategoryName(), "Legal aid");
    Bill.Categories()->SwapItems(0, 2);
    ExpectRatesInCategoryOrder();
    EXPECT_EQ(FE(1)->CategoryName(), "Assistant");
    EXPECT_EQ(FE(1)->SchCategoryName(), "Legal aid");
    Bill.Categories()->Sort(
        [](TGridItem* A, TGridItem* B) {
            return static_cast<TCategory*>(A)->Description().compare(static_cast<TCategory*>(B)->Description());
        },
        false);
    ExpectRatesInCategoryOrder();
    EXPECT_EQ(FE(0)->CategoryName(), "Partner");
    EXPECT_EQ(FE(1)->SchCategoryName(), "Legal aid");

    // Only the fee earner who used the deleted category loses it. His schedule category is a
    // separate link and has to follow Legal aid to its new position.
    Bill.Categories()->Delete(Bill.Category(QStringLiteral("Assistant")), true);
    ExpectRatesInCategoryOrder();
    EXPECT_EQ(FE(1)->CategoryIndex(), -1);
    EXPECT_EQ(FE(0)->CategoryName(), "Partner");
    EXPECT_EQ(FE(1)->SchCategoryIndex(), Bill.CategoryIndex(QStringLiteral("Legal aid")));
    EXPECT_TRUE(FE(0)->CheckDisbs());
    EXPECT_TRUE(Prompts.Questions.isEmpty());
}

TEST_F(LinkedLists, DeletingAPartWhoseRatesAreUsed)
{
    Part(3);
    // Amounts of 100 to 103 pounds mark which part a set of rates came from.
    for (int p = 0; p < 4; ++p)
        static_cast<TRates*>(Part(p)->Rates()->ItemAt(0))->Preparation()->SetAmount(Currency::FromPounds(100 + p));
    Part(2)->SetUseRatesFromPart(1);
    Part(0)->SetUseRatesFromPart(3);
    // Pointers are kept because the deletion below moves these parts down to positions 1 and 2.
    TPart* Third = Part(2);
    TPart* Fourth = Part(3);
    // Part 2 relied on the deleted part, so its own 102 is overwritten with 101 and its totals
    // keep their basis. Part 0 relied on position 3, which has to become 2.
    Bill.Parts()->Delete(Part(1), true);
    EXPECT_FALSE(Third->UsesRatesFromAnotherPart()) << "it uses its own rates now";
    EXPECT_EQ(static_cast<TRates*>(Third->Rates()->ItemAt(0))->Preparation()->Amount(), Currency::FromPounds(101))
        << "a copy of the deleted part's rates";
    EXPECT_EQ(Part(0)->GetUseRatesFromPart(), Bill.Parts()->IndexOf(Fourth));

    // A deleted part that itself used another part's rates hands that part on.
    Part(1)->SetUseRatesFromPart(2);
    Part(0)->SetUseRatesFromPart(1);
    Bill.Parts()->Delete(Part(1), true);
    EXPECT_EQ(Part(0)->GetUseRatesFromPart(), Bill.Parts()->IndexOf(Fourth));
}

TEST_F(LinkedLists, APartWhoseSourceIsDeletedAndCannotCopyUsesItsOwnRates)
{
    Part(2)->SetUseRatesFromPart(1);
    // Three entries against two cannot be matched one to one, so no copy is made, but the link
    // must still be cleared or it would point at whatever part takes that position.
    Part(1)->Rates()->Add(nullptr, -1); // the lists now differ in length
    Bill.Parts()->Delete(Part(1), true);
    EXPECT_EQ(Part(1)->RealUseRatesFromPart(), -1);
    EXPECT_FALSE(Part(1)->UsesRatesFromAnotherPart());
}

TEST_F(LinkedLists, AddingMovingAndSwappingParts)
{
    Part(2)->SetUseRatesFromPart(0);
    TPart* First = Part(0);
    TPart* Third = Part(2);
    // The source part goes from 0 to 1 and the link follows it. A part using its own rates must
    // not pick up a link merely because its position changed.
    Bill.Parts()->SwapItems(0, 1);
    EXPECT_EQ(Third->GetUseRatesFromPart(), Bill.Parts()->IndexOf(First));
    EXPECT_FALSE(Part(0)->UsesRatesFromAnotherPart());
    EXPECT_FALSE(First->UsesRatesFromAnotherPart());
    Bill.Parts()->MoveItem(1, 0, false);
    EXPECT_EQ(Third->GetUseRatesFromPart(), Bill.Parts()->IndexOf(First));
    // Insertion at 0 pushes the source part to 1 again; an unadjusted 0 would make Third use the
    // new part's rates.
    auto* Inserted = static_cast<TPart*>(Bill.Parts()->Add(nullptr, 0));
    EXPECT_EQ(Inserted->Rates()->Count(), 2) << "one rates entry per category";
    EXPECT_FALSE(Inserted->UsesRatesFromAnotherPart());
    EXPECT_EQ(Third->GetUseRatesFromPart(), Bill.Parts()->IndexOf(First));
    ExpectRatesInCategoryOrder();
}

TEST_F(LinkedLists, CounselAndTheirAssignments)
{
    for (const char* Name : {"Jones", "Adams"})
        static_cast<TCounsel*>(Bill.Counsel()->Add(nullptr, -1))->SetDescription(QString::fromLatin1(Name));
    auto CA = [&](int i) { return static_cast<TCounselAssignment*>(Bill.CounselAssignments()->ItemAt(i)); };
    ASSERT_EQ(Bill.CounselAssignments()->Count(), 2);
    // Assignment 1 belongs to Adams, the counsel who is deleted below, so this step's link should
    // end as -1.
    Link(0)->SetCounselAssignmentIndex(1);
    Bill.Counsel()->SwapItems(0, 1);
    EXPECT_EQ(CA(0)->COunselIndex(), 1);
    EXPECT_EQ(CA(1)->COunselIndex(), 0);
    // After the swap Adams stands at 0. Removing him with his work leaves Jones's assignment
    // alone, its link lowered from 1 to 0.
    Bill.Counsel()->Delete(Bill.Counsel()->ItemAt(0), true, true);
    EXPECT_EQ(Bill.CounselAssignments()->Count(), 1);
    EXPECT_EQ(CA(0)->COunselIndex(), 0);
    EXPECT_EQ(Link(0)->CounselAssignmentIndex(), -1);
    // The name is found although its case differs from "Jones".
    EXPECT_EQ(Bill.FindCAIndex(QStringLiteral("jones")), 0);
}

TEST_F(LinkedLists, AssignmentProblemsAreReported)
{
    // Carol is now linked from assignments 0 and 2, which gives result 2. A link matching no fee
    // earner, such as 5 below, gives 1, and a sound bill gives 0.
    WA(2)->SetFeeEarnerIndex(0);
    EXPECT_EQ(Bill.ValidateAssignments(true), 2);
    ASSERT_EQ(Prompts.Messages.size(), 1);
    EXPECT_TRUE(Prompts.Messages[0].endsWith(
        "\r\n\r\nError details: A fee earner has work assigned to it from more than one source."));
    WA(2)->SetFeeEarnerIndex(5);
    EXPECT_EQ(Bill.ValidateAssignments(false), 1);
    // A link to no fee earner reads as unassigned work; the bill's name of
    // a position outside its list is empty rather than an error.
    EXPECT_EQ(WA(2)->FeeEarnerName(), QStringLiteral("Unassigned"));
    EXPECT_EQ(Bill.FeeEarnerName(5), QString());
}

// Fee earners inside the bill

class NewCategoryHub final : public TPeopleUIService
{
public:
    // Takes the place of the installed service and keeps the earlier one, which the destructor
    // puts back, so the replacement lasts exactly as long as the object's scope.
    NewCategoryHub() { FPrevious = InstallPeopleUIService(this); }
    ~NewCategoryHub() override { InstallPeopleUIService(FPrevious); }
    QString Answer;
    QStringList Asked;
    bool InputQuery(const QString& Caption, const QString& Prompt, QString& Value) override
    {
        Asked << Caption + QStringLiteral(": ") + Prompt;
        Value = Answer;
        // An empty Answer stands for the user cancelling the question.
        return !Answer.isEmpty();
    }

private:
    TPeopleUIService* FPrevious = nullptr;
};

TEST_F(LinkedLists, FeeEarnerCategories)
{
    TFeeEarner* F = FE(0);
    F->SetCategoryName(QStringLiteral("Assistant"));
    EXPECT_EQ(F->CategoryIndex(), 1);
    EXPECT_EQ(F->SchCategoryName(), "Unassigned");
    F->SetSchCategoryIndex(0);
    EXPECT_EQ(F->SchCategoryIndex(), -1) << "an inter-partes schedule category is refused";
    EXPECT_TRUE(F->Exporting());

    NewCategoryHub Hub;
    Hub.Answer = QStringLiteral("Legal aid grade");
    // The name "New" is a command here: it asks for a name and adds a category. As it was chosen
    // for the schedule, the category made at position 2 is marked CLS.
    F->SetSchCategoryName(QStringLiteral("New"));
    EXPECT_EQ(Hub.Asked, QStringList({"New Category: Enter a name for the new category"}));
    EXPECT_EQ(F->SchCategoryName(), "Legal aid grade");
    EXPECT_TRUE(Bill.CategoryAt(2)->CLS());
    ExpectRatesInCategoryOrder();

    // A fee earner whose own category is CLS has no separate schedule category, hence "N/A"
    // although one was set above.
    F->SetCategoryIndex(2);
    EXPECT_TRUE(F->IsCLS());
    EXPECT_EQ(F->SchCategoryName(), "N/A");
    // The category is 2 before this, so a cancelled question clears the earlier choice rather than
    // keeping it. An unknown name has the same result without asking.
    Hub.Answer.clear();
    F->SetCategoryName(QStringLiteral("New"));
    EXPECT_EQ(F->CategoryIndex(), -1) << "cancelling leaves the fee earner unassigned";
    F->SetCategoryName(QStringLiteral("No such grade"));
    EXPECT_EQ(F->CategoryIndex(), -1);
    EXPECT_FALSE(F->Exporting());
}

TEST_F(LinkedLists, TheHasWorkCacheKeepsOneAnswerPerExportFlag)
{
    TFeeEarner* F = FE(0);
    // The flag comes first, then the stored answer: 1 for yes, 0 for no, -1 for not yet worked
    // out. Asking with the other flag computes and stores its own answer.
    F->SetHasWorkCache(false, 1);
    EXPECT_TRUE(F->HasWork(false));
    // The answer for all work is not the answer for exported work.
    EXPECT_FALSE(F->HasWork(true));
    EXPECT_EQ(F->HasWorkCache(true), 0);
    EXPECT_EQ(F->HasWorkCache(false), 1);
    Bill.ResetHasWorkCaches();
    EXPECT_EQ(F->HasWorkCache(false), -1);
}

TEST_F(LinkedLists, MergingFeeEarnersMovesTheWork)
{
    // The merge has to come before the deletion, while Bob still has work to hand over. An
    // ordinary deletion leaves an unassigned assignment behind; here the count falls to two and
    // validation finds nothing wrong.
    FE(0)->Merge(FE(2));
    Bill.FeeEarners()->Delete(FE(2), true);
    EXPECT_EQ(Bill.WorkAssignments()->Count(), 2);
    EXPECT_EQ(Link(2)->WorkAssignmentIndex(), 0) << "Bob's work is Carol's now";
    EXPECT_EQ(Link(1)->WorkAssignmentIndex(), 1);
    EXPECT_EQ(WA(0)->FeeEarnerName(), FE(0)->Description());
    EXPECT_EQ(Bill.ValidateAssignments(false), 0);
}

// The hub's batch update, recorded.
class BracketHub final : public TLinkedListUIService
{
public:
    BracketHub() { FPrevious = InstallLinkedListUIService(this); }
    ~BracketHub() override { InstallLinkedListUIService(FPrevious); }
    int Depth = 0;
    int Outermost = 0;
    int ChangesInside = 0;
    void BeginUpdate() override
    {
        // Calls nest, so a new batch is counted only when the depth rises from zero; inner lists
        // opening their own update do not add to it.
        if (Depth++ == 0)
            ++Outermost;
    }
    void EndUpdate() override { --Depth; }

private:
    TLinkedListUIService* FPrevious = nullptr;
};

class ChangeCountingUI final : public TUIService
{
public:
    explicit ChangeCountingUI(BracketHub& Hub) : FHub(Hub) { FPrevious = InstallUIService(this); }
    ~ChangeCountingUI() override { InstallUIService(FPrevious); }
    int ChangesOutside = 0;
    void ChangeData() override
    {
        TUIService::ChangeData();
        // A change announced at depth zero falls outside any batch, which is what the test must
        // not see.
        if (FHub.Depth == 0)
            ++ChangesOutside;
    }

private:
    BracketHub& FHub;
    TUIService* FPrevious = nullptr;
};

TEST_F(LinkedLists, EachOperationRunsInOneBatchUpdate)
{
    BracketHub Hub;
    ChangeCountingUI Changes(Hub);
    AddFeeEarner("Dan", 1);
    Changes.ChangesOutside = 0; // the description was set outside the list
    Hub.Outermost = 0;
    // Five operations follow, each expected to open one outermost batch. The part passed to the
    // deletion already exists, so fetching it adds nothing to the count.
    Bill.FeeEarners()->MoveItem(0, 2, false);
    Bill.FeeEarners()->SwapItems(0, 1);
    Bill.Categories()->Add(nullptr, 0);
    Bill.Parts()->Delete(Part(1), true);
    Bill.FeeEarners()->Delete(FE(0), true, true);
    EXPECT_EQ(Hub.Depth, 0);
    EXPECT_EQ(Hub.Outermost, 5);
    EXPECT_EQ(Changes.ChangesOutside, 0) << "no change restarts the totals before the operation ends";
}

TEST_F(LinkedLists, ReadingAFileMakesNoAssignments)
{
    // While loading, adding a fee earner makes no assignment, so the count stays at three instead
    // of four. The flag is cleared again straight after the addition.
    UI->SetLoadingFile(true);
    AddFeeEarner("Read from the file", -1);
    UI->SetLoadingFile(false);
    EXPECT_EQ(Bill.WorkAssignments()->Count(), 3);
}

TEST_F(LinkedLists, AnAssignmentListWithoutABillDeletesNothingWithItsWork)
{
    TkrLinkedList Loose(nullptr, dtWorkAssignments, true);
    Loose.Add(nullptr, -1);
    // Deleting with the work needs a bill whose steps can be corrected. Without one the request
    // leaves the item in place, while the plain deletion below removes it.
    Loose.Delete(Loose.ItemAt(0), true, true);
    EXPECT_EQ(Loose.Count(), 1);
    Loose.Delete(Loose.ItemAt(0), true);
    EXPECT_EQ(Loose.Count(), 0);
}

} // namespace
