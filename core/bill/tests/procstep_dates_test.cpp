// A procedural step's new date carries its attendances with it as the local
// setting or the user's answer says, once per multi-item operation when the
// answer is remembered; and the kind of work a step includes.

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/framework/kroptions.h"
#include "core/model/category.h"
#include "core/model/krdate.h"
#include "core/model/partyhub.h"
#include "core/model/workhub.h"
#include "core/work/attendance.h"
#include "core/work/disbursement.h"
#include "core/work/disbursementlist.h"
#include "core/work/feeearner.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"

#include <gtest/gtest.h>

namespace {

using Answer = TPromptAnswer;

// Builds a bill with one part and two fee earners, so that work assignment 0 is inter partes work
// and 1 is legal-aid work. Tests add steps to the part, then change a step's date and compare its
// attendances' dates with it, or read the kind of work it includes. Steps stay in the part for the
// whole test, so each table case works on a new one.
class ProcStepDates : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterBillClasses();
        for (const auto& [Name, CLS] : {std::pair{"Partner", false}, std::pair{"Legal Aid", true}}) {
            auto* C = static_cast<TCategory*>(Bill.Categories()->Add(nullptr, -1));
            C->SetDescription(QString::fromLatin1(Name));
            C->SetCLS(CLS);
        }
        // The second number is the category's position in the bill, so the categories above must
        // be added first and in that order: Ann Hill gets Partner (0) and Bob Cole gets Legal Aid
        // (1).
        for (const auto& [Name, Category] : {std::pair{"Ann Hill", 0}, std::pair{"Bob Cole", 1}}) {
            auto* FE = static_cast<TFeeEarner*>(Bill.FeeEarners()->Add(nullptr, -1));
            FE->SetDescription(QString::fromLatin1(Name));
            FE->SetCategoryIndex(Category);
        }
        Part = static_cast<TPart*>(Bill.Parts()->Add(nullptr, -1));
    }
    // These switches are reached through PartyUI and WorkUI rather than the fixture's bill, so
    // they are put back even when a test stops at a failed assertion.
    void TearDown() override
    {
        PartyUI->SetUseMultiplePTASetOption(false);
        PartyUI->SetMultipleDateSetOption(psrNotSet);
        WorkUI->SetUndoRedoInProgress(false);
    }

    // A step on 1/3/2026 with two attendances on that day and, unless
    // AllSame, a third on 5/3/2026.
    TProceduralStep& AddStep(bool AllSame)
    {
        auto* Step = static_cast<TProceduralStep*>(Part->ProceduralSteps()->Add(nullptr, -1));
        // The step is dated while it still has no attendances, so building it moves nothing and
        // asks nothing, whatever the setting.
        Step->SetDate(QStringLiteral("1/3/2026"));
        for (const char* Date : {"1/3/2026", "1/3/2026", "5/3/2026"}) {
            // The date starting with 5 is the last in the list, so leaving the loop here gives a
            // step with exactly two attendances, and index 2 must not be read from it.
            if (AllSame && Date[0] == '5')
                break;
            auto* A = static_cast<TAttendance*>(Step->Attendances()->Add(nullptr, -1));
            A->SetDate(QString::fromLatin1(Date));
        }
        return *Step;
    }
    static QString DateOf(const TProceduralStep& Step, int i)
    {
        return static_cast<TAttendance*>(Step.Attendances()->GetItem(i))->DateF()->DateStr();
    }

    // Members are destroyed in reverse order, so the bill goes while the application and the
    // prompts it may call on still exist.
    TTestKarvell App;
    TScriptedPrompt Prompts;
    TBill Bill;
    TPart* Part = nullptr;
};

struct DatesCase
{
    const char* Name;
    TProcStepDates Setting;
    bool AllSame;
    std::initializer_list<Answer> Script;
    int Question; // 0 none, 1 the Yes/No/All question, 2 the Yes/No one
    // SameMoved is for attendances 0 and 1, on the step's old day; OtherMoved is for the third and
    // is not looked at when AllSame is set.
    bool SameMoved;
    bool OtherMoved;
};

TEST_F(ProcStepDates, TheSettingAndTheAnswerChooseWhichAttendancesMove)
{
    const DatesCase Cases[] = {
        {"never", psdNever, false, {}, 0, false, false},
        {"ask: yes moves those on the old day", psdAsk, false, {Answer::Yes}, 1, true, false},
        {"ask: no moves none", psdAsk, false, {Answer::No}, 1, false, false},
        {"ask: all moves all", psdAsk, false, {Answer::YesToAll}, 1, true, true},
        {"ask: closed moves none", psdAsk, false, {Answer::Cancel}, 1, false, false},
        {"same and ask: all on the old day, no question", psdSameAndAsk, true, {}, 0, true, false},
        {"same and ask: yes moves all", psdSameAndAsk, false, {Answer::Yes}, 2, true, true},
        {"same and ask: no moves those on the old day", psdSameAndAsk, false, {Answer::No}, 2, true, false},
        {"same", psdSame, false, {}, 0, true, false},
        {"all", psdAll, false, {}, 0, true, true},
    };
    for (const DatesCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        App.Options().SetProcStepDates(C.Setting);
        Prompts.Questions.clear();
        Prompts.Script(C.Script);
        TProceduralStep& Step = AddStep(C.AllSame);
        // The identity of the date object is kept to show that a move changes the attendance's
        // existing date and does not put a new object in its place.
        const uint32_t DateId = static_cast<TAttendance*>(Step.Attendances()->GetItem(0))->DateF()->krID();
        Step.SetDate(QStringLiteral("10/3/2026"));
        EXPECT_EQ(static_cast<TAttendance*>(Step.Attendances()->GetItem(0))->DateF()->krID(), DateId);
        // The expected text is read back from the step, so the comparisons do not depend on how a
        // date is formatted. For "same and ask: no", attendances 0 and 1 equal it and the third,
        // still on 5/3/2026, does not.
        const QString New = Step.DateF()->DateStr();
        ASSERT_FALSE(New.isEmpty());
        EXPECT_EQ(DateOf(Step, 0) == New, C.SameMoved);
        EXPECT_EQ(DateOf(Step, 1) == New, C.SameMoved);
        if (!C.AllSame)
            EXPECT_EQ(DateOf(Step, 2) == New, C.OtherMoved);
        // This must stop the test on failure, because the checks below read the first question.
        ASSERT_EQ(Prompts.Questions.size(), C.Question ? 1 : 0);
        if (C.Question == 1)
            EXPECT_TRUE(Prompts.Questions[0].startsWith(u"Do you want to change the dates of the attendances"));
        if (C.Question == 2)
            EXPECT_TRUE(Prompts.Questions[0].startsWith(u"Karvell will change the dates of any attendances"));
    }
}

TEST_F(ProcStepDates, NothingMovesOrIsAskedWithoutAChangeOfDayOrDuringAnUndo)
{
    // With this setting a real change of day would move even the third attendance, so its staying
    // put shows that no move was tried.
    App.Options().SetProcStepDates(psdAll);
    TProceduralStep& Step = AddStep(false);
    const QString Old = DateOf(Step, 0);
    const QString Other = DateOf(Step, 2);
    ASSERT_NE(Old, Other);
    // The same day typed another way is no change of day.
    Step.SetDate(QStringLiteral("01/03/2026"));
    EXPECT_EQ(Step.DateF()->DateStr(), Old);
    EXPECT_EQ(DateOf(Step, 2), Other);
    WorkUI->SetUndoRedoInProgress(true);
    Step.SetDate(QStringLiteral("10/3/2026"));
    // During an undo the step's own date still changes; only the carrying over to the attendances
    // is held back.
    EXPECT_NE(Step.DateF()->DateStr(), Old);
    EXPECT_EQ(DateOf(Step, 0), Old);
    // Left on, this flag could itself keep the step below from asking, and the check would prove
    // nothing about missing attendances.
    WorkUI->SetUndoRedoInProgress(false);

    // A step without attendances asks nothing.
    App.Options().SetProcStepDates(psdAsk);
    auto* Empty = static_cast<TProceduralStep*>(Part->ProceduralSteps()->Add(nullptr, -1));
    Empty->SetDate(QStringLiteral("1/3/2026"));
    Empty->SetDate(QStringLiteral("2/3/2026"));
    EXPECT_TRUE(Prompts.Questions.isEmpty());
}

TEST_F(ProcStepDates, AMultiItemOperationAsksOnceAndAFreshOneAsksAgain)
{
    App.Options().SetProcStepDates(psdAsk);
    TProceduralStep& First = AddStep(false);
    TProceduralStep& Second = AddStep(false);
    PartyUI->SetUseMultiplePTASetOption(true);
    // One answer is scripted for two date changes: the second step has to use the remembered one.
    // Its third attendance, on 5/3/2026, moves only if that answer was "all".
    Prompts.Script({Answer::YesToAll});
    First.SetDate(QStringLiteral("10/3/2026"));
    Second.SetDate(QStringLiteral("10/3/2026"));
    EXPECT_EQ(Prompts.Questions.size(), 1);
    EXPECT_EQ(DateOf(Second, 2), Second.DateF()->DateStr());

    // Switching the operation on again forgets the answer.
    PartyUI->SetUseMultiplePTASetOption(true);
    EXPECT_EQ(PartyUI->MultipleDateSetOption(), psrNotSet);
    Prompts.Script({Answer::No});
    First.SetDate(QStringLiteral("11/3/2026"));
    EXPECT_EQ(Prompts.Questions.size(), 2);
    // After "no" the step is on 11/3/2026 while its attendances stay on 10/3/2026.
    EXPECT_NE(DateOf(First, 0), First.DateF()->DateStr());

    // Outside an operation every change asks.
    PartyUI->SetUseMultiplePTASetOption(false);
    // None of this step's attendances is on its old day, 11/3/2026, yet the question is still
    // asked. With one more for the second step, the two earlier questions become four.
    First.SetDate(QStringLiteral("12/3/2026"));
    Second.SetDate(QStringLiteral("12/3/2026"));
    EXPECT_EQ(Prompts.Questions.size(), 4);
}

struct IncludedCase
{
    const char* Name;
    std::initializer_list<int> Atts;  // fee earners' work assignments; -1 an excluded one
    std::initializer_list<bool> Disbs; // legal aid
    TClaimType Expected;
};

// The attendances decide the kind, and disbursements can only agree or spoil it: with no
// attendances the result is ctAll even for a single disbursement. ctAll therefore stands both for
// mixed work and for nothing to judge by.
TEST_F(ProcStepDates, IncludedWorkIsTheKindAllTheStepsWorkShares)
{
    const IncludedCase Cases[] = {
        {"none", {}, {}, ctAll},
        {"inter partes work", {0, 0}, {}, ctIP},
        {"legal-aid work", {1}, {}, ctCLS},
        {"mixed work", {0, 1}, {}, ctAll},
        {"excluded work does not count", {1, -1}, {}, ctCLS},
        {"disbursements agreeing", {1}, {true}, ctCLS},
        {"disbursements differing", {0}, {true}, ctAll},
        {"mixed disbursements", {0}, {false, true}, ctAll},
        {"disbursements alone", {}, {false}, ctAll},
    };
    for (const IncludedCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        auto* Step = static_cast<TProceduralStep*>(Part->ProceduralSteps()->Add(nullptr, -1));
        for (int WA : C.Atts) {
            auto* A = static_cast<TAttendance*>(Step->Attendances()->Add(nullptr, -1));
            // An excluded attendance is given to the inter partes fee earner. In the case {1, -1}
            // it would turn legal-aid work into mixed work if it were counted, so ctCLS shows that
            // it is left out.
            A->SetWorkAssignmentIndex(WA < 0 ? 0 : WA);
            A->SetTime(30);
            A->SetExcluded(WA < 0);
        }
        for (bool CLS : C.Disbs) {
            auto* D = static_cast<TDisbursement*>(Step->Disbursements()->Add(nullptr, -1));
            D->SetAmount(Currency::FromPounds(10));
            D->SetCLS(CLS);
        }
        EXPECT_EQ(Step->IncludedWorkIs(), C.Expected);
    }
}

} // namespace
