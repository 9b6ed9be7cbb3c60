/*
 * Checks how a routine-items row, TRoutine, turns typed or coded counts into changes on its party
 * work. Tests drive a real row over a fixture bill, part and party work, then read back the
 * strings those objects record: calls on the party work, events on the bill, and messages and
 * questions at the prompt. Two stub services stand in for the work and attendance user interface,
 * supplying the bill's coding mode and catching window refreshes. The last two tests write a row
 * in the older stream form and load it, checking that its counts become items on the party work
 * and that loading runs no queued event.
 */
#include "core/work/routine.h"
#include "core/work/attendanceui.h"
#include "core/work/partywork.h"
#include "core/work/tests/attfixture.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/taggedform.h"
#include "tests/support/testkarvell.h"

#include "core/framework/appversion.h"
#include "core/framework/krstream.h"
#include "core/model/workhub.h"
#include "reference/codetables/phasetaskactivity.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QTimer>

#include <gtest/gtest.h>

namespace {

// A current bill coding by the mode given.
class RoutineCoding final : public kr::CodingBill
{
public:
    // Tests change this between saves to pick the coding rule. In the cases below, 0 asks about a
    // missing phase, 2 asks about a missing task and 3 asks about neither.
    uint8_t Mode = 1;
    uint8_t PTAMode() const override { return Mode; }
    QList<kr::BudgetPhaseName> BudgetPhases() const override { return {}; }
    QList<kr::BudgetPhaseName> OpponentBudgetPhases() const override { return {}; }
};

// Installs itself for as long as it lives and puts back the service it replaced when destroyed, so
// these must be destroyed in the reverse of the order they were made.
class RoutineHub final : public TWorkUIService
{
public:
    RoutineHub() { FPrevious = InstallWorkUIService(this); }
    ~RoutineHub() override { InstallWorkUIService(FPrevious); }
    const kr::CodingBill* CodingBill() const override { return &Coding; }
    RoutineCoding Coding;

private:
    TWorkUIService* FPrevious = nullptr;
};

// Swaps itself in and out in the same way as RoutineHub, and keeps each refresh request as the
// window's number in text, so a test can check both that a refresh was posted and which window it
// was for.
class RoutineWindows final : public TAttendanceUIService
{
public:
    RoutineWindows() { FPrevious = InstallAttendanceUIService(this); }
    ~RoutineWindows() override { InstallAttendanceUIService(FPrevious); }
    QStringList Posted;
    void PostRefresh(TAttsWindow Window) override { Posted << QString::number(int(Window)); }
    QString RoutineCOPActivityCode() const override { return QStringLiteral("COP1"); }

private:
    TAttendanceUIService* FPrevious = nullptr;
};

// Members are built in the order declared and destroyed in reverse. The part points to the bill,
// the party work to the part and the row to the party work, so that order has to be kept.
class Routines : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterWorkClasses();
        // The category goes in before the fee earner, who refers to it by its index, 0.
        Bill.AddCategory(QStringLiteral("Partner"), false);
        Bill.AddFeeEarner(QStringLiteral("Ann Hill"), 0);
        TRates& Rates = Part.AddRates();
        Rates.TC()->SetUpCalc(rccUnitary, Currency::FromPounds(10));
        // The amount is set after the calculation, and it is this 520 pence, not the £10 above,
        // that AmountsAtTheRates multiplies by the count.
        Rates.TC()->SetAmount(Currency::FromPence(520));
        Row.SetWorkAssignment(Bill.WorkAssignmentAt(0));
        Bill.Display = 1; // inter partes
        // With a task and activity already present, tests that aren't about questions can save
        // counts without being asked one. Those that want a question clear the task or change the
        // mode.
        PW.Task = QStringLiteral("L100");
        PW.Activity = QStringLiteral("A101");
    }

    TTestKarvell App;
    TScriptedPrompt Prompts;
    RoutineHub Hub;
    RoutineWindows Windows;
    AttBill Bill;
    AttPart Part{&Bill};
    AttPartyWork PW{&Part};
    TRoutine Row{&PW};
};

TEST_F(Routines, TypedCounts)
{
    struct Case
    {
        const char* Name;
        int Before;
        const char* Typed;
        int After;
        const char* Event; // what the bill is told, if anything
        const char* Message;
    };
    // The bill hears only when a kind goes from none to some or back: 1 to 3 is silent, 0 to 2
    // gives "added 0", and 2 to 0 gives "removed 0". Refused text leaves the count at 2 and tells
    // the bill nothing.
    const Case Cases[] = {
        {"raising adds items", 1, "3", 3, "", ""},
        {"the first item", 0, "2", 2, "added 0", ""},
        {"to none removes them", 2, "0", 0, "removed 0", ""},
        {"an empty cell is 0", 2, "", 0, "removed 0", ""},
        {"a fraction is refused", 2, "2.5", 2, "", "Sorry, only whole numbers are permitted."},
        {"a negative count is 0", 2, "-4", 0, "removed 0", ""},
    };
    for (const Case& C : Cases) {
        // The starting count is put straight into the map, so whatever is recorded afterwards
        // comes from SaveCellData alone. The party work's calls are not cleared in this loop,
        // which is why the check after it can still find the first case's call at index 0.
        PW.Counts[{rcTC, 0}] = C.Before;
        Bill.Events.clear();
        Prompts.Messages.clear();
        Row.SaveCellData(cgcTC, QString::fromUtf8(C.Typed));
        EXPECT_EQ(Row.TelephoneCalls(), C.After) << C.Name;
        EXPECT_EQ(Bill.Events.join(','), QString::fromUtf8(C.Event)) << C.Name;
        EXPECT_EQ(Prompts.Messages.join(','), QString::fromUtf8(C.Message)) << C.Name;
    }
    // Each change codes the new items to the party work's task and activity.
    EXPECT_EQ(PW.Calls.value(0), QStringLiteral("task 4 0 3 -1 L100 A101"));
}

TEST_F(Routines, TheSameCountDoesNothing)
{
    PW.Counts[{rcLO, 0}] = 2;
    // The task is emptied so that the absence of a question comes from the count being unchanged,
    // not from the items being coded.
    PW.Task.clear();
    Row.SaveCellData(cgcLO, QStringLiteral("2"));
    EXPECT_TRUE(PW.Calls.isEmpty());
    EXPECT_TRUE(Prompts.Questions.isEmpty());
    EXPECT_TRUE(Windows.Posted.isEmpty());
}

TEST_F(Routines, AmountsAtTheRates)
{
    // Three calls at 520 pence make 1560.
    Row.SetTelephoneCalls(3);
    EXPECT_EQ(Row.TelephoneCallsAmount(), Currency::FromPence(1560));
    // Without a rates entry the amounts stay as they were.
    Bill.FECategory[0] = -1;
    // Four calls would come to 2080 pence, so a result of 1560 shows that the amount was left
    // alone. The fee earners window is still asked to refresh.
    Row.SetTelephoneCalls(4);
    EXPECT_EQ(Row.TelephoneCallsAmount(), Currency::FromPence(1560));
    EXPECT_EQ(Windows.Posted.last(), QString::number(int(TAttsWindow::FeeEarners)));
}

TEST_F(Routines, QuestionsBeforeUncodedItems)
{
    struct Case
    {
        const char* Name;
        uint8_t Mode;
        int32_t Phase;
        const char* Task;
        TPromptAnswer Answer; // when asked
        int After;
        bool Asked;
    };
    // Each case starts from one e-mail and types 3, so 1 afterwards means the change was dropped
    // and 3 that it went through. The answer is unused where no question is expected.
    const Case Cases[] = {
        {"no phase, Cancel", 0, -1, "", TPromptAnswer::Cancel, 1, true},
        {"no phase, Yes", 0, -1, "", TPromptAnswer::Yes, 3, true},
        {"a phase asks nothing", 0, 20, "", TPromptAnswer::Cancel, 3, false},
        {"no task, Cancel", 2, 20, "", TPromptAnswer::Cancel, 1, true},
        {"court of protection asks nothing", 3, -1, "", TPromptAnswer::Cancel, 3, false},
    };
    for (const Case& C : Cases) {
        Hub.Coding.Mode = C.Mode;
        PW.Phase = C.Phase;
        PW.Task = QString::fromUtf8(C.Task);
        PW.Counts[{rcEmail, 0}] = 1;
        Prompts.Questions.clear();
        // An answer is queued only for a case that should ask, so none is left over to answer a
        // later case's question.
        if (C.Asked)
            Prompts.Script({C.Answer});
        Row.SaveCellData(cgcEmail, QStringLiteral("3"));
        EXPECT_EQ(Row.Emails(), C.After) << C.Name;
        EXPECT_EQ(Prompts.Questions.size(), C.Asked ? 1 : 0) << C.Name;
    }
}

TEST_F(Routines, QuestionTextAndAll)
{
    Hub.Coding.Mode = 0;
    PW.Phase = -1;
    Prompts.Script({TPromptAnswer::YesToAll});
    // This goes from no letters in to 2, which is a real change and so reaches the question. The
    // next save has no scripted answer, and its question count must stay at 1.
    Row.SaveCellData(cgcLI, QStringLiteral("2"));
    ASSERT_EQ(Prompts.Questions.size(), 1);
    EXPECT_EQ(Prompts.Questions[0],
              QStringLiteral("You are altering routine items for an inter partes fee earner without first specifying "
                             "the phase. Do you want to continue?\r\n\r\nIf you don't want to see this message again "
                             "this session click \"All\"."));
    // Remembered for the session.
    Row.SaveCellData(cgcLI, QStringLiteral("4"));
    EXPECT_EQ(Prompts.Questions.size(), 1);
    EXPECT_EQ(Row.LettersIn(), 4);
    // In mode 0 the change goes through the phase setter, which records kind, 0, new count, phase
    // and task but no activity.
    EXPECT_EQ(PW.Calls.last(), QStringLiteral("phase 6 0 4 -1 L100"));
    // Cleared so that the All answer doesn't carry over and silence questions after this test.
    AttsUI->SetDontWarnAboutRoutineTaskActivity(false);
}

TEST_F(Routines, LegalAidRowsNeverAsk)
{
    // Mode 0 with no phase would ask for other fee earners. Marking the category is what stops it,
    // and the recorded call then ends with an empty task even though the party work has L100.
    Bill.Categories[0]->SetCLS(true);
    Hub.Coding.Mode = 0;
    Row.SaveCellData(cgcTC, QStringLiteral("2"));
    EXPECT_TRUE(Prompts.Questions.isEmpty());
    // Uncoded, through the phase setter of budget-phase coding.
    EXPECT_EQ(PW.Calls.value(0), QStringLiteral("phase 4 0 2 -1 "));
}

TEST_F(Routines, PartialRemovals)
{
    PW.Counts[{rcTC, 0}] = 4;
    // The result the party work hands back decides the wording: -1 leads to "Only some", and 0 to
    // "could not be deleted".
    PW.PhaseResult = -1;
    Row.SetCountPhase(rcTC, 1, 20, false, QString());
    PW.PhaseResult = 0;
    // These two calls must add no message. The first is a relative change of 0, and the second
    // takes one from a kind that has none, so neither has anything to remove. Only when two
    // letters out exist does the same call of -1 report a failure.
    Row.SetCountTaskActivityCode(rcRLO, 0, 20, QString(), QString(), true);
    Row.SetCountTaskActivityCode(rcLO, -1, 20, QString(), QString(), true);
    PW.Counts[{rcLO, 0}] = 2;
    Row.SetCountTaskActivityCode(rcLO, -1, 20, QString(), QString(), true);
    EXPECT_EQ(Prompts.Messages,
              QStringList({QStringLiteral(" Only some of the telephone calls have been deleted as there are "
                                          "insufficent entries matching the specified phase."),
                           QStringLiteral("The letters out could not be deleted as there are none that match the "
                                          "specified task")}));
}

// Each kind's phase and task-and-activity setters, plain and typed, change
// that kind's list alone, coded as asked; typed text is read as a count is.
TEST_F(Routines, EachKindsCodedSetters)
{
    using Setter = std::function<void(TRoutine&)>;
    struct Case
    {
        const char* Name;
        Setter Set;
        const char* Call; // what the party work is asked; empty for nothing
        const char* Message;
    };
    // The lambdas below capture both strings by reference, so they must be declared before the
    // table and outlive it.
    const QString T = QStringLiteral("L100");
    const QString A = QStringLiteral("A101");
    // Every kind starts at 1, so a relative 2 asks for 3 and a relative -1 asks for 0. Typed " 7 "
    // is trimmed to 7, empty text is 0 and an absolute -3 stops at 0. Argument order differs: the
    // numeric task setters take the phase second, while the typed ones take it last.
    const Case Cases[] = {
        {"calls by phase", [&](TRoutine& R) { R.SetTelephoneCallsPhase(3, 20, false, T); }, "phase 4 0 3 20 L100", ""},
        {"letters out by phase, relative", [&](TRoutine& R) { R.SetLettersOutPhase(2, 20, true, T); },
         "phase 5 0 3 20 L100", ""},
        {"letters in by phase, typed", [&](TRoutine& R) { R.SetLettersInPhaseStr(QStringLiteral("4"), 20, T); },
         "phase 6 0 4 20 L100", ""},
        {"routine letters out by phase", [&](TRoutine& R) { R.SetRoutineLettersOutPhase(2, -1, false, T); },
         "phase 7 0 2 -1 L100", ""},
        {"e-mails by phase, typed empty", [&](TRoutine& R) { R.SetEmailsPhaseStr(QString(), 20, T); },
         "phase 12 0 0 20 L100", ""},
        {"calls by task", [&](TRoutine& R) { R.SetTelephoneCallsTaskActivityCode(2, 5, T, A, false); },
         "task 4 0 2 5 L100 A101", ""},
        {"letters out by task, relative down",
         [&](TRoutine& R) { R.SetLettersOutTaskActivityCode(-1, 5, T, A, true); }, "task 5 0 0 5 L100 A101", ""},
        {"letters in by task, typed",
         [&](TRoutine& R) { R.SetLettersInTaskActivityCodeStr(QStringLiteral(" 7 "), T, A, 5); },
         "task 6 0 7 5 L100 A101", ""},
        {"routine letters out by task", [&](TRoutine& R) { R.SetRoutineLettersOutTaskActivityCode(4, 5, T, A, false); },
         "task 7 0 4 5 L100 A101", ""},
        {"e-mails by task, typed fraction",
         [&](TRoutine& R) { R.SetEmailsTaskActivityCodeStr(QStringLiteral("1.5"), T, A, 5); }, "",
         "Sorry, only whole numbers are permitted."},
        {"the same count asks nothing", [&](TRoutine& R) { R.SetTelephoneCallsPhase(0, 20, true, T); }, "", ""},
        {"below none is none", [&](TRoutine& R) { R.SetEmailsTaskActivityCode(-3, 5, T, A, false); },
         "task 12 0 0 5 L100 A101", ""},
    };
    for (const Case& C : Cases) {
        // All kinds are reset for each case, since the joined calls must hold one entry at most; a
        // setter that touched a second kind would show up as an extra call.
        for (TRateClass K : TRoutine::Kinds)
            PW.Counts[{K, 0}] = 1;
        PW.Calls.clear();
        Prompts.Messages.clear();
        C.Set(Row);
        EXPECT_EQ(PW.Calls.join(','), QString::fromUtf8(C.Call)) << C.Name;
        EXPECT_EQ(Prompts.Messages.join(','), QString::fromUtf8(C.Message)) << C.Name;
    }
}

TEST_F(Routines, Queries)
{
    PW.Counts[{rcEmail, 0}] = 2;
    PW.Counts[{rcLI, 0}] = 5;
    // The answer is not the kind with the most items, as there are five letters in against two
    // e-mails. With no items at all it falls back to preparation.
    EXPECT_EQ(Row.FirstRateClass(), rcEmail);
    PW.Counts.clear();
    EXPECT_EQ(Row.FirstRateClass(), rcPreparation);
    EXPECT_FALSE(Row.Exporting());

    PW.Counts[{rcRLO, 0}] = 4;
    PW.Counts[{rcTC, 0}] = 4;
    Part.Rates[0]->RLO()->SetUpCalc(rccHourly, Currency());
    Part.Rates[0]->TC()->SetUpCalc(rccUnitary, Currency::FromPounds(10));
    // Four calls on a unitary rate count as 24, six for each. Preparation isn't a kind counted
    // here and gives 0.
    EXPECT_EQ(Row.TimeEquivalent(rcTC), 24);
    EXPECT_EQ(Row.TimeEquivalent(rcPreparation), 0);
    EXPECT_EQ(Row.FeeEarnerName(), QStringLiteral("Ann Hill"));
    EXPECT_EQ(Row.CategoryName(), QStringLiteral("Partner"));
    EXPECT_FALSE(Row.IsExcluded());
    PW.Excluded = true;
    EXPECT_TRUE(Row.IsExcluded());
}

TEST_F(Routines, EnhancementOfThePartyWork)
{
    EXPECT_EQ(Row.CumulativeEnhancement(rcTC), Currency::FromPounds(10));
    // The same row and kind move from £10 to £25 through this flag alone, so the figure is taken
    // from the party work on each call and not kept by the row.
    PW.OverrideOnly = true;
    EXPECT_EQ(Row.CumulativeEnhancement(rcTC), Currency::FromPounds(25));
    // A row made without a party work must give a zero amount and not fail.
    TRoutine Loose;
    EXPECT_EQ(Loose.CumulativeEnhancement(rcTC), Currency());
}

TEST_F(Routines, WorkForAllParts)
{
    PW.Counts[{rcTC, 0}] = 2;
    PW.Counts[{rcLO, 0}] = 1;
    // The totals are gathered before the switch is turned on. They read as twice the row's own
    // counts, 4 against 2 and 2 against 1, and the row's own 2 returns once the switch is off, so
    // gathering doesn't overwrite it.
    Row.GetWorkForAllParts();
    AttsUI->SetWorkForAllParts(true);
    EXPECT_EQ(Row.DataString(cgcTC, false, false), QStringLiteral("4"));
    EXPECT_EQ(Row.DataString(cgcLO, false, false), QStringLiteral("2"));
    AttsUI->SetWorkForAllParts(false);
    EXPECT_EQ(Row.DataString(cgcTC, false, false), QStringLiteral("2"));
}

// The older form, in which the rows held the counts.
void TagLegacyRoutine(kr::ByteStream& S, int Version)
{
    TagInt(S, 3001);
    TagInt(S, 0);
    TagDate(S, 45000.0);
    TagInt(S, 0);
    TagEmptyList(S, dtNotes);
    TagBool(S, false);
    TagEmptyList(S, dtNotes);
    TagEmptyList(S, dtObjections);
    TagInt(S, 2); // letters out
    TagInt(S, 3); // telephone calls
    TagInt(S, 1); // letters in
    TagInt(S, 0); // work assignment
    for (int I = 0; I < 3; ++I) {
        // A currency is written as a tag giving its size of 8, followed by the value itself.
        WriteTag(S, 0, 8);
        S.WriteCurrency(Currency::FromPounds(I + 1));
    }
    if (Version >= 56) {
        TagInt(S, 4); // routine letters out
        TagInt(S, 5); // e-mails
        for (int I = 0; I < 2; ++I) {
            WriteTag(S, 0, 8);
            S.WriteCurrency(Currency());
        }
    }
}

TEST_F(Routines, OlderRowsBecomeItems)
{
    struct Case
    {
        int Version;
        int64_t AppVersion;
        const char* Calls;
    };
    // Two versions matter. The stream version decides whether the last two counts are present, and
    // the application version decides whether counts become items: 400009999 converts them, while
    // 400010000 does not. Calls come in stream order, so "count 5 0 2" for the two letters out is
    // first.
    const Case Cases[] = {
        {55, 400009999, "count 5 0 2,count 4 0 3,count 6 0 1"},
        {56, 400009999, "count 5 0 2,count 4 0 3,count 6 0 1,count 7 0 4,count 12 0 5"},
        {56, 400010000, ""},
    };
    for (const Case& C : Cases) {
        PW.Calls.clear();
        PW.Counts.clear();
        kr::ByteStream S;
        TagLegacyRoutine(S, C.Version);
        kr::ByteStream Read(S.Data());
        // This has to be set before loading, as the loader takes its decision from it, and it is
        // put back straight afterwards so later loads see the current version.
        AttsUI->SetFileAppVersion(C.AppVersion);
        TRoutine Old(&PW);
        Old.LoadFromStream(Read, uint16_t(C.Version));
        AttsUI->SetFileAppVersion(kr::AppFullVersion());
        // Checked for the newest case too: counts that are not converted must still be read past,
        // or whatever follows in the stream would be misread.
        EXPECT_TRUE(Read.AtEnd()) << C.Version;
        EXPECT_EQ(Old.WorkAssignment(), Bill.WorkAssignmentAt(0)) << C.Version;
        EXPECT_EQ(PW.Calls.join(','), QString::fromUtf8(C.Calls)) << C.Version << " " << C.AppVersion;
    }
}

TEST_F(Routines, NoQueuedEventRunsWhileARowIsRead)
{
    bool Ran = false;
    // A zero timer fires only when events are processed, so Ran turning true during the load would
    // mean that loading had pumped the event queue.
    QTimer::singleShot(0, [&Ran] { Ran = true; });
    kr::ByteStream S;
    TagLegacyRoutine(S, 56);
    kr::ByteStream Read(S.Data());
    // Low enough for the counts to be converted, so the check covers adding items as well as
    // reading fields.
    AttsUI->SetFileAppVersion(400000000);
    TRoutine Old(&PW);
    Old.LoadFromStream(Read, 56);
    AttsUI->SetFileAppVersion(kr::AppFullVersion());
    EXPECT_FALSE(Ran);
    EXPECT_EQ(Old.RoutineLettersOut(), 4);
    // Shows that the timer really was waiting, without which the earlier check would prove
    // nothing. It also lets the callback run while Ran, captured by reference, still exists.
    QCoreApplication::processEvents();
    EXPECT_TRUE(Ran);
}

} // namespace
