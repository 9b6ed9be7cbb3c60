// The procedural step and costs budget phase edit windows on real bills:
// the summaries and buttons by the steps selected, the previous date key,
// the assessment instruments, the phase question asked once for all steps,
// the budget panels by the bill's budgets and the phase types.
#include "windows/editors/items/editsteps.h"
#include "windows/editors/items/itemeditors.h"
#include "windows/editors/items/recordedit.h"

#include "hub/tests/hubcasetest.h"
#include "budget/budgetclasses.h"
#include "budget/opponentbudget.h"
#include "core/bill/budgetphase.h"
#include "core/casefile/undohub.h"
#include "core/framework/shortcuts.h"
#include "core/framework/virtualkeys.h"
#include "core/model/casedetails.h"
#include "core/model/instrument.h"
#include "core/work/attendance.h"
#include "core/work/attlist.h"
#include "core/work/summaryassessment.h"
#include "grid/wrappers/kredit.h"
#include "tests/support/transfertesting.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

namespace {

// Fixture for both edit windows. Each test starts with two dated procedural steps on the first
// part, changes the bill directly where it needs a special state, then opens a window through a
// helper and works its controls. The helpers hand the window to the test, so it is destroyed when
// the test's own scope ends.
class StepEditors : public THubCaseTest
{
protected:
    void SetUp() override
    {
        // The base set-up runs first because the lines below already use H and the case's first
        // part.
        THubCaseTest::SetUp();
        RegisterBudgetClasses();
        kr::RegisterItemEditors(H);
        for (int I = 0; I < 2; ++I)
            PartAt(0)->ProceduralSteps()->Add(nullptr, -1);
        // The two dates differ and step 0 has the earlier one, so a test can tell which step a
        // date came from and whether an edit of both overwrote either.
        Step(0)->SetDate(QStringLiteral("01/02/2024"));
        Step(1)->SetDate(QStringLiteral("03/04/2024"));
    }
    void TearDown() override
    {
        // The budget edition flag sits in App and outlasts a test. Clearing it here keeps it from
        // leaking into the next test, even when a failed ASSERT leaves the body early.
        App.SetBudgetEdition(false);
        THubCaseTest::TearDown();
    }
    TProceduralStep* Step(int I) const
    {
        return static_cast<TProceduralStep*>(PartAt(0)->ProceduralSteps()->GetItem(I));
    }
    // Writes the whole bill to bytes. Comparing two of these results shows that an edit, undo or
    // redo left no difference anywhere in the written bill, not just in the fields a test names.
    QByteArray Body() { return kr::test::WriteBody(*Cur.Bill()); }
    std::unique_ptr<TEditProcWindow> OpenSteps(const QList<TkrObj*>& Steps)
    {
        auto W = std::make_unique<TEditProcWindow>();
        W->SetListDataType(dtProcSteps);
        W->SetObList(Steps);
        // The window has to be shown before the tests look at it, because Qt reports isVisible()
        // as false for a child of a window that is not shown.
        W->show();
        return W;
    }
    // DataType tells the window whose phases these are: dtCostsBudgetPhases gives the own budget
    // title and dtOpponentBudgetPhases the opponent's, so it must match the list the phases came
    // from.
    std::unique_ptr<TEditCostsBudgetPhaseWindow> OpenPhases(const QList<TkrObj*>& Phases, TkrDataType DataType)
    {
        auto W = std::make_unique<TEditCostsBudgetPhaseWindow>();
        W->SetListDataType(DataType);
        W->SetObList(Phases);
        W->show();
        return W;
    }
    // Returns the first phase of the bill's own budget that passes Test, in list order, or null
    // when none does, so callers must check the result before using it.
    TCostsBudgetPhase* PhaseWhere(const std::function<bool(TCostsBudgetPhase*)>& Test) const
    {
        TkrDataList* List = Cur.Bill()->CostsBudgetPhases();
        for (int I = 0; I < List->Count(); ++I)
            if (auto* P = dynamic_cast<TCostsBudgetPhase*>(List->GetItem(I)); P && Test(P))
                return P;
        return nullptr;
    }
    TCostsBudgetPhase* AddPhase(TBudgetPhaseType Type)
    {
        auto* P = static_cast<TCostsBudgetPhase*>(Cur.Bill()->CostsBudgetPhases()->Add(nullptr, -1));
        // The type is set straight on the phase, without a window, so it is part of the starting
        // state and not of the edit being tested.
        P->SetPhaseType(Type);
        return P;
    }
};

} // namespace

TEST_F(StepEditors, SummariesShowOnlyForOneStepWithoutAssessmentOrSchemeFees)
{
    static_cast<TAttendance*>(Step(0)->Attendances()->Add(nullptr, -1))->SetDescription(QStringLiteral("Hearing"));
    {
        // Two steps have no single total to show, so both buttons are off and both labels hold the
        // "--.--" placeholder, although step 0 has an attendance.
        auto W = OpenSteps({Step(0), Step(1)});
        EXPECT_EQ(W->windowTitle(), QStringLiteral("Edit Procedural Steps (2 items)"));
        EXPECT_FALSE(W->AttsBtn()->isEnabled());
        EXPECT_FALSE(W->DisbsBtn()->isEnabled());
        EXPECT_EQ(W->AttsLabel()->text(), QStringLiteral("--.--"));
        EXPECT_EQ(W->DisbsLabel()->text(), QStringLiteral("--.--"));
    }
    {
        auto W = OpenSteps({Step(0)});
        EXPECT_TRUE(W->AttsBtn()->isEnabled());
        // The expected texts are asked of the step itself, so the test holds whatever the amounts
        // or their format are.
        EXPECT_EQ(W->AttsLabel()->text(), Step(0)->Attendances()->TotalRecordedStr(true));
        EXPECT_EQ(W->DisbsLabel()->text(), Step(0)->Disbursements()->CombinedAmountStr());
    }
    // Assessment is switched on in the step before a new window opens. The same single step that
    // had its buttons enabled above now gets the placeholder, so the assessment alone makes the
    // difference.
    Step(0)->SummaryAssessmentDetails()->SetEnabled(true);
    auto W = OpenSteps({Step(0)});
    EXPECT_FALSE(W->AttsBtn()->isEnabled());
    EXPECT_FALSE(W->DisbsBtn()->isEnabled());
    EXPECT_EQ(W->AttsLabel()->text(), QStringLiteral("--.--"));
}

TEST_F(StepEditors, ShiftEnterTakesThePreviousStepsDateOnlyForOneStepWithOneBefore)
{
    struct Case
    {
        const char* Name;
        QList<int> Steps;
        bool Handled;
        QString Date;
    };
    // Handled is the key's return value and Date the text left in the box. The second step swaps
    // its own 03/04/2024 for 01/02/2024. The first has none before it, so the key is handled but
    // its own date stays. With two steps the key is not handled, and the box is blank because
    // their dates differ.
    const Case Cases[] = {
        {"second step", {1}, true, QStringLiteral("01/02/2024")},
        {"first step", {0}, true, QStringLiteral("01/02/2024")},
        {"two steps", {0, 1}, false, QString()},
    };
    for (const Case& C : Cases) {
        QList<TkrObj*> Objects;
        for (int I : C.Steps)
            Objects << Step(I);
        auto W = OpenSteps(Objects);
        int Key = kr::vkReturn;
        EXPECT_EQ(W->FormShortCut(Key, kr::ssShift), C.Handled) << C.Name;
        EXPECT_EQ(W->DateBox()->text(), C.Date) << C.Name;
    }
}

TEST_F(StepEditors, AssessmentInstrumentsAreNamedFromTheDescription)
{
    struct Case
    {
        QString Description;
        QString Brief;
        QString Name;
    };
    // The rows fix the order of the rules: "discharge" wins over "judgment" when both occur, the
    // brief description serves when the full one is empty, letter case does not matter, and text
    // with no known word gives "Order".
    const Case Cases[] = {
        {QStringLiteral("Letter with part 36 offer"), QString(), QStringLiteral("Part 36 offer")},
        {QStringLiteral("Judgment and discharge"), QString(), QStringLiteral("Discharge of Certificate")},
        {QString(), QStringLiteral("final judgment"), QStringLiteral("Judgment")},
        {QStringLiteral("Hearing"), QString(), QStringLiteral("Order")},
    };
    TkrDataList* Instruments = Cur.Bill()->CaseDetails()->Instruments();
    for (const Case& C : Cases) {
        // The old count is also the index of the new instrument: with 2 before, the new one is
        // item 2 and the count becomes 3. The ASSERT on the count guards the GetItem call that
        // follows.
        const int Before = Instruments->Count();
        auto W = OpenSteps({Step(1)});
        W->DescBox()->setPlainText(C.Description);
        W->SchDescBox()->setPlainText(C.Brief);
        // The click adds the instrument to the bill at once, without waiting for OK, which is why
        // it can be checked while the window is still open.
        W->AssessmentInstrumentButton()->click();
        ASSERT_EQ(Instruments->Count(), Before + 1) << C.Name.toStdString();
        auto* Made = static_cast<TAssessmentInstrument*>(Instruments->GetItem(Before));
        EXPECT_EQ(Made->Name(), C.Name);
        EXPECT_EQ(Made->Date(), QStringLiteral("03/04/2024"));
        W->CancelBtn()->click();
    }
    // The instruments stay after Cancel; without any text none is made.
    EXPECT_EQ(Instruments->Count(), 4);
    auto W = OpenSteps({Step(0)});
    W->AssessmentInstrumentButton()->click();
    // Comparing the whole message list also proves that the four successful clicks before this one
    // showed no message.
    EXPECT_EQ(Prompts.Messages, QStringList{QStringLiteral(
                                    "No Assessment Instruments were created because there is no description text")});
    EXPECT_EQ(Instruments->Count(), 4);
}

TEST_F(StepEditors, OnlyLegalAidWorkHidesThePhaseTaskAndAssessmentControls)
{
    auto All = OpenSteps({Step(0)});
    // The full height is kept for the later check that the window shrinks when controls are
    // hidden, rather than leaving gaps.
    const int AllHeight = All->height();
    EXPECT_TRUE(All->PhaseBox()->isVisible());
    EXPECT_TRUE(All->SASBtn()->isVisible());
    EXPECT_TRUE(All->FASBtn()->isVisible());
    All->reject();
    // The bill type changes while no window is open, and a new window is then made to pick it up.
    Cur.Bill()->SetShowCLSIP(btCLS);
    auto LA = OpenSteps({Step(0)});
    for (QWidget* Hidden : QList<QWidget*>{LA->PhaseBox(), LA->TaskBox(), LA->SASBtn()})
        EXPECT_FALSE(Hidden->isVisible()) << Hidden->objectName().toStdString();
    EXPECT_TRUE(LA->FASBtn()->isVisible());
    EXPECT_TRUE(LA->CounselFGFBox()->isVisible());
    EXPECT_LT(LA->height(), AllHeight);
    LA->reject();
    // Back to all work types, so that the controls missing from the next window are hidden by the
    // budget edition alone.
    Cur.Bill()->SetShowCLSIP(btAll);
    App.SetBudgetEdition(true);
    auto Budgeting = OpenSteps({Step(0)});
    EXPECT_FALSE(Budgeting->AssessmentInstrumentButton()->isVisible());
    EXPECT_FALSE(Budgeting->SASBtn()->isVisible());
}

TEST_F(StepEditors, ThePhaseQuestionIsAskedOnceForAllStepsAndTheModeEndsWithTheWrite)
{
    // A first window is opened only to read two real phase numbers from the box's item data. This
    // avoids fixed numbers here, and entry 1 is the one picked again by index further down.
    auto Probe = OpenSteps({Step(0)});
    ASSERT_GE(Probe->PhaseBox()->count(), 2);
    const int OldPhase = Probe->PhaseBox()->itemData(0).toInt();
    const int NewPhase = Probe->PhaseBox()->itemData(1).toInt();
    const QString NewText = Probe->PhaseBox()->itemText(1);
    Probe->reject();
    QList<TAttendance*> Atts;
    for (int I = 0; I < 2; ++I) {
        // Steps and attendances all start in the same old phase, so any of them found in the new
        // phase afterwards was moved by this edit.
        Step(I)->SetActualPhase(OldPhase);
        Atts << static_cast<TAttendance*>(Step(I)->Attendances()->Add(nullptr, -1));
        Atts.last()->SetActualPhase(OldPhase);
    }
    // The answer must be queued before OK raises the question. Only one Yes is given for two
    // steps, and the count below confirms that one question was enough.
    Prompts.Script({TPromptAnswer::Yes});
    auto W = OpenSteps({Step(0), Step(1)});
    W->PhaseBox()->setCurrentIndex(1);
    W->OKBtn()->click();
    EXPECT_EQ(Prompts.Questions.size(), 1);
    for (int I = 0; I < 2; ++I) {
        EXPECT_EQ(Step(I)->ActualPhase(), NewPhase) << I;
        // The Yes carries the new phase down to each step's attendances as well as to the step.
        EXPECT_EQ(static_cast<TAttendance*>(Step(I)->Attendances()->GetItem(0))->ActualPhase(), NewPhase) << I;
    }
    // This option lives in PartyUI, not in the window, so it would stay on for later edits if the
    // write did not end it.
    EXPECT_FALSE(PartyUI->UseMultiplePTASetOption());
    EXPECT_FALSE(NewText.isEmpty());
}

TEST_F(StepEditors, AStepEditIsOneEntryAndTheTypeTurnsSchemeFeesOff)
{
    const QByteArray Before = Body();
    auto W = OpenSteps({Step(0), Step(1)});
    EXPECT_EQ(W->ProcTypeBox()->count(), 7);
    EXPECT_EQ(W->ProcTypeBox()->itemText(5), QStringLiteral("Advocates' Meeting"));
    // The step type is used directly as a box index, so the entries must stay in the order of the
    // type's values.
    W->ProcTypeBox()->setCurrentIndex(stConferenceWithCounsel);
    W->SchDescBox()->setPlainText(QStringLiteral("Conference"));
    W->OKBtn()->click();
    const QByteArray After = Body();
    for (int I = 0; I < 2; ++I) {
        EXPECT_EQ(Step(I)->ProcType(), stConferenceWithCounsel);
        EXPECT_EQ(Step(I)->BriefDescription(), QStringLiteral("Conference"));
        // The date box was not touched, so OK must leave each step its own date even though the
        // box could not show both.
        EXPECT_EQ(Step(I)->Date(), I == 0 ? QStringLiteral("01/02/2024") : QStringLiteral("03/04/2024"));
    }
    // Both steps share one entry, so a single undo brings back the whole bill and a single redo
    // repeats the edit.
    EXPECT_EQ(kr::UserEdits().Count(), 1);
    ASSERT_TRUE(UndoUI->UndoNext());
    EXPECT_EQ(Body(), Before);
    ASSERT_TRUE(UndoUI->RedoNext());
    EXPECT_EQ(Body(), After);
}

// OK with nothing changed writes nothing and records no entry; one change
// records one.
TEST_F(StepEditors, OKWithNothingChangedRecordsNoEntry)
{
    const QByteArray Before = Body();
    {
        auto W = OpenSteps({Step(0), Step(1)});
        W->OKBtn()->click();
        EXPECT_FALSE(W->isVisible());
    }
    EXPECT_EQ(kr::UserEdits().Count(), 0);
    EXPECT_EQ(Body(), Before);
    auto W = OpenSteps({Step(0)});
    // The box is flipped from its present state, so this is a real change whatever the step's
    // default is.
    W->ExcludedBox()->setChecked(!W->ExcludedBox()->isChecked());
    W->OKBtn()->click();
    EXPECT_EQ(kr::UserEdits().Count(), 1);
}

TEST_F(StepEditors, TheAbbreviationKeyRefusesSeveralSteps)
{
    auto W = OpenSteps({Step(0), Step(1)});
    int Key = 'X';
    // The key counts as handled even though it is refused: the window answers with a message
    // instead of passing the key on.
    EXPECT_TRUE(W->FormShortCut(Key, kr::ssRightShift | kr::ssRightCtrl));
    EXPECT_EQ(Prompts.Messages,
              QStringList{QStringLiteral("Sorry, this function cannot work on multiple procedural steps")});
}

// Budget phases -----------------------------------------------------------------------

TEST_F(StepEditors, StandardPhasesAndPhaseZeroOpenWithTheirControlsDisabled)
{
    // Phase zero is left out by PhaseID() > 0 because it follows a different rule, tested further
    // down.
    TCostsBudgetPhase* Standard = PhaseWhere([](TCostsBudgetPhase* P) { return P->PhaseType() == bptStandard && P->PhaseID() > 0; });
    ASSERT_NE(Standard, nullptr);
    {
        auto W = OpenPhases({Standard}, dtCostsBudgetPhases);
        EXPECT_EQ(W->windowTitle(), QStringLiteral("Edit Costs Budget Phases (Own Budget) (1 item)"));
        EXPECT_FALSE(W->PhaseNameBox()->isEnabled());
        EXPECT_FALSE(W->InterimAppBox()->isEnabled());
        EXPECT_FALSE(W->ContingencyBox()->isEnabled());
        EXPECT_TRUE(W->BudgetBox()->isEnabled());
        EXPECT_TRUE(W->AssumptionsBox()->isEnabled());
        // No opponent's budget and no variation: name, budget, assumptions
        // and the flags.
        EXPECT_FALSE(W->OSPanel()->isVisible());
        EXPECT_FALSE(W->OfferPanel()->isVisible());
        EXPECT_FALSE(W->VariationPanel()->isVisible());
    }
    // An additional phase is used so that the disabled controls below come from the ID of zero and
    // not from a standard type.
    TCostsBudgetPhase* Zero = AddPhase(bptAdditional);
    Zero->SetPhaseID(0);
    Zero->SetPhaseName(QStringLiteral("Zero"));
    auto W = OpenPhases({Zero}, dtCostsBudgetPhases);
    for (QWidget* Off : QList<QWidget*>{W->BudgetBox(), W->AssumptionsBox(), W->DiscussionBox(),
                                        W->VariationExplanationBox(), W->DrawAttentionBox(), W->InterimAppBox(),
                                        W->ContingencyBox(), W->OfferBox(TEditCostsBudgetPhaseWindow::ofTotal),
                                        W->OSBox(TEditCostsBudgetPhaseWindow::osIncProfit)})
        EXPECT_FALSE(Off->isEnabled()) << Off->objectName().toStdString();
    // The name is the one thing still open to editing here, and OK must save it.
    EXPECT_TRUE(W->PhaseNameBox()->isEnabled());
    W->PhaseNameBox()->setText(QStringLiteral("Renamed"));
    W->OKBtn()->click();
    EXPECT_EQ(Zero->PhaseName(), QStringLiteral("Renamed"));
}

TEST_F(StepEditors, TheTypeBoxesExcludeEachOtherAndClearingBothMakesAnAdditionalPhase)
{
    TCostsBudgetPhase* P = AddPhase(bptInterimApp);
    // A flag unrelated to the type is set first, to show that changing the type leaves it alone.
    P->SetDrawAttention(true);
    {
        auto W = OpenPhases({P}, dtCostsBudgetPhases);
        EXPECT_TRUE(W->InterimAppBox()->isChecked());
        // click() toggles the box and emits clicked as a user's press would, while setChecked()
        // would not emit clicked.
        W->ContingencyBox()->click();
        EXPECT_FALSE(W->InterimAppBox()->isChecked());
        W->OKBtn()->click();
    }
    EXPECT_EQ(P->PhaseType(), bptContingent);
    EXPECT_TRUE(P->DrawAttention());
    {
        auto W = OpenPhases({P}, dtCostsBudgetPhases);
        // The phase is contingent by now, so one click leaves both boxes clear, and OK turns that
        // into the additional type.
        W->ContingencyBox()->click();
        EXPECT_FALSE(W->ContingencyBox()->isChecked());
        EXPECT_FALSE(W->InterimAppBox()->isChecked());
        W->OKBtn()->click();
    }
    EXPECT_EQ(P->PhaseType(), bptAdditional);
}

TEST_F(StepEditors, AnOpponentsPhaseShowsItsFiguresAndTakesOnlyAmounts)
{
    auto* Budget = static_cast<TOpponentBudget*>(Cur.Bill()->OpponentBudgets()->Add(nullptr, -1));
    ASSERT_NE(Budget, nullptr);
    Budget->SetOpponentName(QStringLiteral("Acme"));
    Cur.Bill()->OpponentBudgets()->SetCurrentItemIndex(0);
    auto* P = static_cast<TCostsBudgetPhase*>(Budget->Phases()->Add(nullptr, -1));
    P->SetPhaseType(bptAdditional);
    // Taken after the budget and phase are added, so the undo at the end must return to an empty
    // phase, not remove it.
    const QByteArray Before = Body();
    {
        auto W = OpenPhases({P}, dtOpponentBudgetPhases);
        EXPECT_EQ(W->windowTitle().toStdString(), "Edit Costs Budget Phases (Opponent - Acme) (1 item)");
        EXPECT_TRUE(W->OSPanel()->isVisible());
        EXPECT_TRUE(W->OfferPanel()->isVisible());
        EXPECT_FALSE(W->VariationPanel()->isVisible());
        EXPECT_FALSE(W->BudgetBox()->isEnabled());
        // A bad amount stops OK before anything is written. The window stays open with no entry
        // recorded, so the same window can be corrected and confirmed.
        W->OSBox(TEditCostsBudgetPhaseWindow::osAntCounsel)->setText(QStringLiteral("1,2x0"));
        W->OKBtn()->click();
        EXPECT_EQ(Prompts.Messages, QStringList{QStringLiteral("That is not a valid amount")});
        EXPECT_EQ(Body(), Before);
        EXPECT_EQ(kr::UserEdits().Count(), 0);
        // A pound sign and thousands comma are accepted: this text is stored as 1250.50, and the
        // plain "300" below as 300.00. Both amounts go into one undo entry.
        W->OSBox(TEditCostsBudgetPhaseWindow::osAntCounsel)->setText(QStringLiteral("\u00A31,250.50"));
        W->OfferBox(TEditCostsBudgetPhaseWindow::ofProfit)->setText(QStringLiteral("300"));
        W->OKBtn()->click();
    }
    EXPECT_EQ(P->OSAnticipatedCounsel().ToFixedText(2), QStringLiteral("1250.50"));
    EXPECT_EQ(P->OfferedProfit().ToFixedText(2), QStringLiteral("300.00"));
    EXPECT_EQ(kr::UserEdits().Count(), 1);
    ASSERT_TRUE(UndoUI->UndoNext());
    EXPECT_EQ(Body(), Before);
}
