// The warning before rows are deleted and the questions that follow it.

#include "hub/deletemessages.h"
#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/framework/classinfo.h"
#include "core/framework/datatypenames.h"
#include "core/model/category.h"
#include "core/work/attendance.h"
#include "core/work/counsel.h"
#include "core/work/disbursement.h"
#include "core/work/feeearner.h"
#include "core/work/partywork.h"
#include "tests/support/testkarvell.h"

#include <gtest/gtest.h>

namespace {

// Pending attendances belong to the item editors; a plain attendance under
// their class name stands in for them.
class DeletePending : public TAttendance
{
public:
    using TAttendance::TAttendance;
    // The class information carries the name TPendingAttendance with TAttendance as parent. SetUp
    // registers it, so that a lookup by that name finds this class.
    static const TkrClassInfo& StaticClass()
    {
        return kr::ClassInfoFor<DeletePending, TAttendance>("TPendingAttendance");
    }
    // Makes each object report the same class information as the one registered, and not that of
    // TAttendance.
    const TkrClassInfo& ClassType() const override { return StaticClass(); }
};

// Each test starts from a bill with one category, one part and two fee earners. Ann is at position
// 0 and Bob at position 1, and the work assignment indexes in the tests refer to these positions.
class DeleteTexts : public ::testing::Test
{
public:
    void SetUp() override
    {
        RegisterBillClasses();
        if (!kr::FindClass(QStringLiteral("TPendingAttendance")))
            kr::RegisterClass(DeletePending::StaticClass());
        static_cast<TCategory*>(Bill.Categories()->Add(nullptr, -1))->SetDescription(QStringLiteral("Partner"));
        Part = static_cast<TPart*>(Bill.Parts()->Add(nullptr, -1));
        Ann = static_cast<TFeeEarner*>(Bill.FeeEarners()->Add(nullptr, -1));
        Ann->SetDescription(QStringLiteral("Ann"));
        // Position 0 is the Partner category added above. This link lets Ann's work count as work
        // of that grade in the last test; Bob is given no category.
        Ann->SetCategoryIndex(0);
        Bob = static_cast<TFeeEarner*>(Bill.FeeEarners()->Add(nullptr, -1));
        Bob->SetDescription(QStringLiteral("Bob"));
    }
    // WA is a position in the bill's fee earners. For the routine rate classes Time counts items,
    // so 4 under rcTC stands for four calls.
    TAttendance* AddAtt(TkrDataList* List, int WA, TRateClass RC, int Time)
    {
        auto* A = static_cast<TAttendance*>(List->Add(nullptr, -1));
        A->SetWorkAssignmentIndex(WA);
        A->SetRateClass(RC);
        A->SetTime(Time);
        return A;
    }

    TTestKarvell App;
    TBill Bill;
    // These three point to items in Bill's lists and are not deleted here; each SetUp sets them
    // again.
    TPart* Part = nullptr;
    TFeeEarner* Ann = nullptr;
    TFeeEarner* Bob = nullptr;
};

} // namespace

TEST_F(DeleteTexts, TheArticleIsAnOnlyBeforeANameOfTwoLettersOrMoreBeginningWithAVowel)
{
    struct Case
    {
        const char* Name;
        const char* Article;
    };
    // "Item" shows that capitals count as vowels too, "A" that one letter is too short for "an",
    // and "yacht" that y is no vowel. The empty name must give an article as well.
    for (const Case& C : {Case{"attendance", "an "}, Case{"Item", "an "}, Case{"unit", "an "}, Case{"part", "a "},
                          Case{"A", "a "}, Case{"", "a "}, Case{"yacht", "a "}})
        EXPECT_EQ(kr::IndefiniteArticle(QString::fromLatin1(C.Name)), QString::fromLatin1(C.Article)) << C.Name;

    // One object takes the article and two take a number, so the wording depends on the size of
    // the selection.
    const kr::TDeleteMessages One = kr::DeleteItemMessages(dtFeeEarners, {Ann});
    EXPECT_EQ(One.Major, QStringLiteral("You are about to delete a fee earner"));
    EXPECT_EQ(One.Minor, QStringLiteral("Are you sure you want to do this?"));
    const kr::TDeleteMessages Two = kr::DeleteItemMessages(dtFeeEarners, {Ann, Bob});
    EXPECT_EQ(Two.Major, QStringLiteral("You are about to delete 2 fee earners"));
    // The wording follows the data type passed in, not the class of the object, so Ann can stand
    // in for a phase here.
    const kr::TDeleteMessages Phase = kr::DeleteItemMessages(dtCostsBudgetPhases, {Ann});
    EXPECT_EQ(Phase.Minor, QStringLiteral("Any work assigned to this phase will become unassigned.\r\n\r\n"
                                          "Are you sure you want to do this?"));
}

TEST_F(DeleteTexts, RoutineItemsAreCountedByTheirTime)
{
    Part->PartyWork()->Add(nullptr, -1);
    TkrDataList* Calls = Part->PartyWorkAt(0)->StandardTelephoneCalls();
    // The 30 under rcPreparation is a length of work and counts as one item, while the two rcTC
    // rows count by their times: 4 + 1 = 5. The message therefore speaks of 1 and 5, not of 3
    // rows.
    QList<TkrObj*> Selection = {AddAtt(Calls, 0, rcPreparation, 30), AddAtt(Calls, 0, rcTC, 4),
                                AddAtt(Calls, 0, rcTC, 1)};
    const kr::TDeleteMessages M = kr::DeleteItemMessages(dtPartyWorkStandardTCs, Selection);
    EXPECT_EQ(M.Major, QStringLiteral("You are about to delete 1 ") + kr::DataTypeStr(dtPartyWorkStandardTCs, false)
                           + QStringLiteral(" and 5 standard telephone calls"));
    EXPECT_TRUE(M.TallMajor);
    // One routine item alone takes the singular and no ordinary part.
    const kr::TDeleteMessages Single = kr::DeleteItemMessages(dtPartyWorkStandardTCs, {Selection[2]});
    // Selection[2] is the row with a time of 1, so the count of calls is 1 and the noun is
    // singular.
    EXPECT_EQ(Single.Major, QStringLiteral("You are about to delete 1 standard telephone call"));
}

TEST_F(DeleteTexts, PartsWithWorkAreWarnedAbout)
{
    // The part is still empty here, so the plain question is asked; the same call after the next
    // line gives the warning.
    EXPECT_EQ(kr::DeleteItemMessages(dtParts, {Part}).Minor, QStringLiteral("Are you sure you want to do this?"));
    AddAtt(Part->Documents(), 0, rcPreparation, 30);
    EXPECT_EQ(kr::DeleteItemMessages(dtParts, {Part}).Minor,
              QStringLiteral("You have recorded work within this part and all that work will be irrevocably deleted "
                             "if you proceed.\r\n\r\nAre you sure you want to do this?"));
    // The second part has no work. One part with work in the selection is enough for the warning,
    // which then says "at least one of these parts".
    auto* Other = static_cast<TPart*>(Bill.Parts()->Add(nullptr, -1));
    EXPECT_TRUE(kr::DeleteItemMessages(dtParts, {Part, Other}).Minor.startsWith(
        QStringLiteral("You have recorded work within at least one of these parts ")));
}

TEST_F(DeleteTexts, AFeeEarnersWorkEmbeddedDisbursementsAndPendingWorkAreNamedInOneQuestion)
{
    // Nothing is recorded against Ann yet, and an empty list means there is nothing to ask.
    EXPECT_TRUE(kr::DeleteItemQuestions(dtFeeEarners, {Ann}).isEmpty());
    TAttendance* Work = AddAtt(Part->Documents(), 0, rcPreparation, 30);
    // Makes the attendance carry a disbursement that would be deleted along with it, which brings
    // in the second paragraph of the question.
    Work->Disbursements()->Add(nullptr, -1);
    auto* Pending = static_cast<TAttendance*>(Bill.PendingAtts()->Add(nullptr, -1));
    Pending->SetWorkAssignmentIndex(0);
    const QStringList Questions = kr::DeleteItemQuestions(dtFeeEarners, {Ann});
    // All three findings must be joined in a single question; the check also guards the read of
    // element 0.
    ASSERT_EQ(Questions.size(), 1);
    EXPECT_EQ(Questions[0],
              QStringLiteral("You have recorded work against this fee earner. \r\n\r\nIn addition the program has "
                             "detected that one or more of the attendances that will be deleted contains an embedded "
                             "disbursement. If you proceed these disbursements will be deleted also.\r\n\r\nThe "
                             "program has also detected that you have assigned pending work against this fee earner. "
                             "\r\n\r\nIf you proceed this work will be deleted (and the pending work will become "
                             "unassigned). Do you want to proceed?"));
    // Pending work alone.
    auto* BobPending = static_cast<TAttendance*>(Bill.PendingAtts()->Add(nullptr, -1));
    // Position 1 is Bob. Ann's recorded work must not appear in his question.
    BobPending->SetWorkAssignmentIndex(1);
    // Assigning pending work marks the fee earner's has-work cache; worked
    // out afresh it finds no recorded work.
    Bill.ResetHasWorkCaches();
    EXPECT_EQ(kr::DeleteItemQuestions(dtFeeEarners, {Bob}),
              QStringList{QStringLiteral("You have assigned pending work against this fee earner. \r\n\r\nIf you "
                                         "proceed this pending work will become unassigned. Do you want to proceed?")});
    // Grades are asked about in the budgeting edition only.
    auto* Partner = static_cast<TkrObj*>(Bill.Categories()->GetItem(0));
    // Ann belongs to this category and has recorded work, so the empty answer comes from the
    // edition and not from a lack of work.
    EXPECT_TRUE(kr::DeleteItemQuestions(dtCategories, {Partner}).isEmpty());
    App.SetBudgetEdition(true);
    // On an empty list value(0) gives an empty string, so a missing question fails the expectation
    // and doesn't read past the end.
    EXPECT_TRUE(kr::DeleteItemQuestions(dtCategories, {Partner})
                    .value(0)
                    .startsWith(QStringLiteral("You have recorded work against this grade. ")));
    App.SetBudgetEdition(false);
}
