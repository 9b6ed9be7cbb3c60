// Phase and task coding of a bill: a procedural step's new phase or task
// offered to its own items under each local setting, the step's effective
// phase, removing a phase from the work, the emissions phase set and the
// party's legal-aid activity replaced across the parts.

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/bill/tests/phasefixture.h"
#include "core/framework/kroptions.h"
#include "core/model/category.h"
#include "core/model/linkedlist.h"
#include "core/model/party.h"
#include "core/model/partyhub.h"
#include "core/work/attendance.h"
#include "core/work/disbursement.h"
#include "core/work/disbursementlist.h"
#include "core/work/feeearner.h"
#include "core/work/costs.h"
#include "core/work/partywork.h"
#include "reference/presets/presetsbase.h"

#include <gtest/gtest.h>

namespace {

// Gives each test a bill with one part, one procedural step and one fee earner in the "Partner"
// category. Items are added by the tests, so the step starts with empty lists.
class PhaseCoding : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterBillClasses();
        static_cast<TCategory*>(Bill.Categories()->Add(nullptr, -1))->SetDescription(QStringLiteral("Partner"));
        Part = static_cast<TPart*>(Bill.Parts()->Add(nullptr, -1));
        auto* FE = static_cast<TFeeEarner*>(Bill.FeeEarners()->Add(nullptr, -1));
        FE->SetDescription(QStringLiteral("Ann Hill"));
        // Refers to the "Partner" category by position, so that category has to be the first one
        // added.
        FE->SetCategoryIndex(0);
        Step = static_cast<TProceduralStep*>(Part->ProceduralSteps()->Add(nullptr, -1));
    }

    // Adds an attendance and codes it once it is in the list. A phase of 0 means none, as
    // UnassignPhase leaves it, and an empty task means no task; the task tests pass 0 and a code.
    TAttendance* AddItem(TAttendanceList* List, int32_t Phase, const QString& Task = {})
    {
        auto* A = static_cast<TAttendance*>(List->Add(nullptr, -1));
        A->SetWorkAssignmentIndex(0);
        A->SetPhaseAndTask(Phase, Task);
        return A;
    }
    TDisbursement* AddDisb(TDisbursementList* List, int32_t Phase, const QString& Task = {})
    {
        auto* D = static_cast<TDisbursement*>(List->Add(nullptr, -1));
        D->SetPhaseAndTask(Phase, Task);
        return D;
    }
    // The step's items' tasks (or phases), attendances then disbursements.
    QStringList Codes(bool Phases) const
    {
        QStringList Result;
        auto Add = [&](const TkrDataList& List) {
            for (int i = 0; i < List.Count(); ++i) {
                const auto* W = dynamic_cast<const TKRWork*>(List.GetItem(i));
                Result << (Phases ? QString::number(W->ActualPhase()) : W->TaskCode());
            }
        };
        Add(*Step->Attendances());
        Add(*Step->Disbursements());
        return Result;
    }
    // Changes the program's local setting, not the step, so it governs every later change of a
    // step's code until it is set again.
    void SetProcPartyPTA(TProcStepDates Value) { App.Options().SetProcPartyPTA(Value); }

    // Members are destroyed in reverse order, so the bill goes first, while the hub, the prompts
    // and the application still exist. Keep Bill below them.
    TTestKarvell App;
    TScriptedPrompt Prompts;
    TPhaseCodingHub Hub;
    TBill Bill;
    // Part and Step point at objects added to the bill's own lists. The fixture does not delete
    // them.
    TPart* Part = nullptr;
    TProceduralStep* Step = nullptr;
};

// Asked under psdAsk, before any item is changed. The tests compare the whole text, line breaks
// included, so a change of wording in the program must be repeated here.
const QString FirstTaskQuestion = QStringLiteral(
    "Do you want to change the tasks of the attendances and disbursements within this procedural step to match the "
    "new task you have entered for this step?\r\n\r\nIf you click \"Yes\" Karvell will only alter tasks that are the "
    "same as the old task\r\n\r\nIf you click \"No\" Karvell will not alter any tasks.\r\n\r\nIf you click \"All\" "
    "Karvell will alter all tasks even if they were different from the old task.\r\n\r\n(You can alter the way the "
    "program behaves in this situation in Options > Local Settings > Phase/Task/Activity)");
// Asked under psdSameAndAsk, where items with the old task change without a question and the
// answer decides only about the others.
const QString SecondTaskQuestion = QStringLiteral(
    "Karvell will change the tasks of any attendances and disbursements within this procedural step to match the "
    "new task if they are the same as the old task.\r\n\r\nHowever the program has detected that there are some "
    "tasks that differ from the old task. Would you like Karvell to alter these to the new task also?\r\n\r\n(You "
    "can alter the way the program behaves in this situation in Options > Local Settings > Phase/Task/Activity)");

// Changes the step from JA10 to JB10 under each setting and checks both the questions put and the
// resulting tasks. The items are built afresh for each case.
TEST_F(PhaseCoding, AStepsNewTaskIsOfferedToItsItems)
{
    struct Case
    {
        const char* Name;
        TProcStepDates Setting;
        std::vector<TPromptAnswer> Answers;
        QStringList Questions;
        // Tasks after the change, in the order Codes() gives them: two attendances, then the
        // disbursement.
        QStringList Expected;
    };
    const Case Cases[] = {
        {"never", psdNever, {}, {}, {"JA10", "JC10", "JA10"}},
        {"ask: yes", psdAsk, {TPromptAnswer::Yes}, {FirstTaskQuestion}, {"JB10", "JC10", "JB10"}},
        {"ask: no", psdAsk, {TPromptAnswer::No}, {FirstTaskQuestion}, {"JA10", "JC10", "JA10"}},
        {"ask: all", psdAsk, {TPromptAnswer::YesToAll}, {FirstTaskQuestion}, {"JB10", "JB10", "JB10"}},
        {"same, asking about the rest: no", psdSameAndAsk, {TPromptAnswer::No}, {SecondTaskQuestion},
         {"JB10", "JC10", "JB10"}},
        {"same, asking about the rest: yes", psdSameAndAsk, {TPromptAnswer::Yes}, {SecondTaskQuestion},
         {"JB10", "JB10", "JB10"}},
        {"same", psdSame, {}, {}, {"JB10", "JC10", "JB10"}},
        {"all", psdAll, {}, {}, {"JB10", "JB10", "JB10"}},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        Step->Attendances()->Clear();
        Step->Disbursements()->Clear();
        // From the second case on, going back to JA10 is itself a change of code. Empty lists and
        // psdNever keep it from asking a question or using up an answer.
        SetProcPartyPTA(psdNever);
        Step->SetTaskCode(QStringLiteral("JA10"));
        AddItem(Step->Attendances(), 0, QStringLiteral("JA10"));
        // The one item that differs from the step's old task. It tells "same" from "all": it stays
        // JC10 under psdSame and becomes JB10 under psdAll.
        AddItem(Step->Attendances(), 0, QStringLiteral("JC10"));
        AddDisb(Step->Disbursements(), 0, QStringLiteral("JA10"));
        SetProcPartyPTA(C.Setting);
        // Cleared so that each case is compared with its own questions only.
        Prompts.Questions.clear();
        for (TPromptAnswer A : C.Answers)
            Prompts.Script({A});
        Step->SetTaskCode(QStringLiteral("JB10"));
        EXPECT_EQ(Step->TaskCode(), "JB10");
        EXPECT_EQ(Prompts.Questions, C.Questions);
        EXPECT_EQ(Codes(false), C.Expected);
    }
}

TEST_F(PhaseCoding, AStepsNewPhaseAndBothCodesAtOnce)
{
    SetProcPartyPTA(psdSame);
    // Set while the step has no items, so the phases given to the items below are exactly those
    // written there.
    Step->SetPhaseAndTask(30, QString());
    AddItem(Step->Attendances(), 30);
    AddItem(Step->Attendances(), 50);
    AddDisb(Step->Disbursements(), 30);
    Step->SetActualPhase(70);
    // The items at 30 follow the step to 70 and the one at 50 stays. The extra parentheses keep
    // the commas inside the braces from splitting the macro's arguments.
    EXPECT_EQ(Codes(true), (QStringList{"70", "50", "70"}));

    // Both codes change together and are matched once, on the old phase
    // when the step had no task.
    Step->SetPhaseAndTask(80, QStringLiteral("JF10"));
    EXPECT_EQ(Codes(true), (QStringList{"80", "50", "80"}));
    // The item left at phase 50 gets no task either: one match decides for both codes.
    EXPECT_EQ(Codes(false), (QStringList{"JF10", "", "JF10"}));
    EXPECT_TRUE(Prompts.Questions.isEmpty());

    // An undo restores codes as they were: nothing follows.
    Hub.SetUndoRedoInProgress(true);
    // The first and third items are at 80, the step's old phase, and would follow to 90 under
    // psdSame if no undo were in progress.
    Step->SetActualPhase(90);
    Hub.SetUndoRedoInProgress(false);
    EXPECT_EQ(Codes(true), (QStringList{"80", "50", "80"}));
}

TEST_F(PhaseCoding, OneAnswerServesAChangeOfManySteps)
{
    SetProcPartyPTA(psdAsk);
    PartyUI->SetUseMultiplePTASetOption(true);
    auto* Second = static_cast<TProceduralStep*>(Part->ProceduralSteps()->Add(nullptr, -1));
    for (TProceduralStep* S : {Step, Second})
        AddItem(S->Attendances(), 0);
    // A single answer is scripted for two changes. The second step must reuse it, which the count
    // of one question below confirms.
    Prompts.Script({TPromptAnswer::YesToAll});
    Step->SetActualPhase(30);
    Second->SetActualPhase(30);
    // Switched off as soon as both steps have changed, before the checks.
    PartyUI->SetUseMultiplePTASetOption(false);
    EXPECT_EQ(Prompts.Questions.size(), 1);
    for (TProceduralStep* S : {Step, Second})
        EXPECT_EQ(S->Attendances()->Attendance(0)->ActualPhase(), 30);
}

// An item's phase wins over the step's own: the first attendance with a phase, then the first such
// disbursement, and the step's 30 only when neither list gives one.
TEST_F(PhaseCoding, TheEffectivePhaseOfAStep)
{
    struct Case
    {
        const char* Name;
        std::vector<int32_t> Attendances;
        std::vector<int32_t> Disbursements;
        // Needs at least one attendance in the case, as it marks the one at index 0.
        bool ExcludeFirst;
        int32_t Expected;
        int32_t ExpectedExporting;
    };
    const Case Cases[] = {
        {"no items", {}, {}, false, 30, 30},
        {"the first item with a phase", {0, 70}, {}, false, 70, 70},
        {"an item of the step's own phase first", {30, 70}, {}, false, 30, 30},
        {"the disbursements when no attendance says", {0}, {50}, false, 50, 50},
        {"an excluded item is passed over when exporting", {70, 80}, {}, true, 70, 80},
    };
    // Lets the step go back to phase 30 for each case without questions or changes to items.
    SetProcPartyPTA(psdNever);
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        Step->Attendances()->Clear();
        Step->Disbursements()->Clear();
        Step->SetPhaseAndTask(30, QString());
        for (int32_t P : C.Attendances)
            AddItem(Step->Attendances(), P)->SetTime(6);
        for (int32_t P : C.Disbursements)
            AddDisb(Step->Disbursements(), P);
        if (C.ExcludeFirst)
            Step->Attendances()->Attendance(0)->SetExcluded(true);
        EXPECT_EQ(Step->EffectivePhase(0, false), C.Expected);
        EXPECT_EQ(Step->EffectivePhase(0, true), C.ExpectedExporting);
    }
}

TEST_F(PhaseCoding, RemovingAPhaseClearsItFromAllTheWork)
{
    SetProcPartyPTA(psdNever);
    static_cast<TParty*>(Bill.Parties()->Add(nullptr, -1))->SetDescription(QStringLiteral("Claimant"));
    TPartyWork* Work = Part->PartyWorkAt(0);
    // The party's work is expected to exist once the party has been added, with no separate call
    // to create it. The test stops here if it does not, since the pointer is used below.
    ASSERT_NE(Work, nullptr);
    // The step carries the phase as well as its items, and must lose it too.
    Step->SetPhaseAndTask(1001, QString());
    // One item in each of six lists, from the step, the party's work and the part itself, so a
    // list that is skipped shows up as an item still at 1001.
    std::vector<TKRWork*> Removed = {
        AddItem(Step->Attendances(), 1001),     AddDisb(Step->Disbursements(), 1001),
        AddItem(Work->Attendances(), 1001),     AddDisb(Work->Disbursements(), 1001),
        AddItem(Part->Documents(), 1001),       AddDisb(Part->MiscDisbs(), 1001),
    };
    // Sits in the same list as one of the removed items but has another phase, so it shows that
    // only 1001 is cleared.
    TAttendance* Kept = AddItem(Part->Documents(), 30);
    Bill.UnassignPhase(1001);
    EXPECT_EQ(Step->ActualPhase(), 0);
    for (TKRWork* W : Removed)
        EXPECT_EQ(W->ActualPhase(), 0) << W->ClassName().toStdString();
    EXPECT_EQ(Kept->ActualPhase(), 30);
}

// Builds the emissions phases for a bill with three contingent phases, then checks the list, its
// order and where work already coded ends up.
TEST_F(PhaseCoding, TheEmissionsPhaseSet)
{
    for (const char* Name : {"A", "B", "C"})
        Bill.AddContingentPhase(QString::fromLatin1(Name));
    SetProcPartyPTA(psdNever);
    // Phase 20 is both an old and a new code: work at 20 moves to 140, and work at 130 moves to
    // 20. Done one after the other, the first move has to come first, or the work from 130 would
    // be carried on to 140.
    TAttendance* Pre = AddItem(Step->Attendances(), 20);
    TAttendance* Settlement = AddItem(Step->Attendances(), 130);
    TAttendance* Contingent = AddItem(Part->Documents(), 1002);

    Bill.CreateEmissionsPhases();
    QStringList Phases;
    for (int i = 0; i < Bill.CostsBudgetPhases()->Count(); ++i) {
        auto* P = static_cast<TCostsBudgetPhase*>(Bill.CostsBudgetPhases()->GetItem(i));
        // A phase without a name leaves its number and a trailing space, which is why entries such
        // as "140 " are expected below.
        Phases << QString::number(P->PhaseID()) + u' ' + P->PhaseName();
    }
    // The order is part of the check and is not numeric: 140 comes second and 20 follows 120. The
    // contingencies close the list as 91, 93 and 94, with no 92.
    EXPECT_EQ(Phases, (QStringList{
                          "0 Unassigned or Solicitor/Client costs",
                          "140 ",
                          "30 ",
                          "50 ",
                          "70 ",
                          "80 ",
                          "90 Tranche 3 Expert Reports",
                          "100 ",
                          "110 ",
                          "120 ",
                          "20 Second General ADR/Settlement",
                          "91 Tranche 3 Expert Reports Contingency A (Software Engineering)",
                          "93 Tranche 3 Expert Reports Contingency B (Consumer Behaviour)",
                          "94 Tranche 3 Expert Reports Contingency C (UK Vehicle Valuation and/or Pricing)",
                      }));
    EXPECT_EQ(Pre->ActualPhase(), 140);
    EXPECT_EQ(Settlement->ActualPhase(), 20);
    // 1002 becomes 93, the entry for contingency B.
    EXPECT_EQ(Contingent->ActualPhase(), 93);
}

TEST_F(PhaseCoding, APartysActivityIsReplacedWhateverItsCase)
{
    static_cast<TParty*>(Bill.Parties()->Add(nullptr, -1))->SetDescription(QStringLiteral("Claimant"));
    TPartyWork* Work = Part->PartyWorkAt(0);
    TAttendance* Lower = AddItem(Work->Attendances(), 0);
    Lower->SetLAActivity(QStringLiteral("Attending a witness"));
    // Has a different activity, so it must come through the replacement unchanged.
    TAttendance* Other = AddItem(Work->LongLetters(), 0);
    Other->SetLAActivity(QStringLiteral("Attending an expert"));
    // Confirms that the text is stored as typed, so the match with the capitals below is made by
    // ReplacePartyCodes and not by the setter.
    ASSERT_EQ(Lower->LAActivity(), "Attending a witness");
    // Takes the party's description, then the new activity, then the old one to look for.
    Bill.ReplacePartyCodes(QStringLiteral("Claimant"), QStringLiteral("Attending the party"),
                           QStringLiteral("ATTENDING A WITNESS"));
    EXPECT_EQ(Lower->LAActivity(), "Attending the party");
    EXPECT_EQ(Other->LAActivity(), "Attending an expert");
}

TEST_F(PhaseCoding, AutomaticCodingReachesEveryListOfThePart)
{
    TkrPresetsBase Presets;
    TTaskValuePreset* Rule = Presets.AutoTasks().AddNew();
    // Lower case on purpose: it has to match "Disclosure hearing" and "Disclosure list", so case
    // is ignored and the word need only be part of the description.
    Rule->SetDescription(QStringLiteral("disclosure"));
    Rule->SetCode(QStringLiteral("JC10"));
    App.SetPresets(&Presets);
    Hub.Bill.Mode = kr::ptaJCodes;
    static_cast<TParty*>(Bill.Parties()->Add(nullptr, -1))->SetDescription(QStringLiteral("Claimant"));
    TPartyWork* Work = Part->PartyWorkAt(0);
    ASSERT_NE(Work, nullptr);
    // Ten items with no task, one from each list the pass has to reach. The order matters only for
    // reading a failure: "item 3" is the standard letter in, "item 9" the disbursement under
    // costs.
    std::vector<TKRWork*> Items = {
        AddItem(Step->Attendances(), 0),      AddDisb(Step->Disbursements(), 0),
        AddItem(Work->Attendances(), 0),      AddItem(Work->StandardLettersIn(), 0),
        AddItem(Work->Preparation(), 0),      AddDisb(Work->Disbursements(), 0),
        AddItem(Part->Documents(), 0),        AddDisb(Part->MiscDisbs(), 0),
        AddItem(Part->Costs()->Attendances(), 0), AddDisb(Part->Costs()->Disbursements(), 0),
    };
    // Work in a step is coded by the step's description.
    Step->SetDescription(QStringLiteral("Disclosure hearing"));
    for (TKRWork* W : Items)
        W->SetDescription(QStringLiteral("Disclosure list"));
    // Turned on once the rule, the mode and the descriptions are in place, just before the pass
    // over the whole bill.
    Presets.SetEnableAutoTasks(true);
    Bill.ApplyAutoPTA(rcAll, false);
    for (size_t i = 0; i < Items.size(); ++i)
        EXPECT_EQ(Items[i]->TaskCode(), "JC10") << "item " << i;
}

// The hub's window refreshes as the coding switches see them.
class TRecordingLinkedUI final : public TLinkedListUIService
{
public:
    // Puts itself in place of the installed service and remembers that one, so the destructor can
    // restore it. Several of these must be destroyed in the reverse order of their creation.
    TRecordingLinkedUI() { FPrevious = InstallLinkedListUIService(this); }
    ~TRecordingLinkedUI() override { InstallLinkedListUIService(FPrevious); }
    QStringList Told;
    void UpdateOpenWindows() override { Told << QStringLiteral("windows"); }
    void UpdateOpenWindowWidths() override { Told << QStringLiteral("widths"); }

private:
    // The service to put back, held but not owned.
    TLinkedListUIService* FPrevious = nullptr;
};

TEST_F(PhaseCoding, ShowingTheCodingColumnsRefreshesTheWindows)
{
    TRecordingLinkedUI Windows;
    Bill.SetShowPTAColumns(true);
    // Repeats the value already set. Only the first call is a change, so one "windows" and one
    // "widths" are expected, in that order, and not two of each.
    Bill.SetShowPTAColumns(true);
    EXPECT_TRUE(Bill.ShowPTAColumns());
    EXPECT_EQ(Windows.Told, (QStringList{"windows", "widths"}));
}

} // namespace
