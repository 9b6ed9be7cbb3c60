// The costs budget window offscreen over a new case: the protocol of its
// background calculation (with a calculation the test holds up or fails),
// the totals' colours and hints, the controls storing their edits, the
// opponent tabs with adding, renaming, deleting and undo, and a search hit.

#include "budget/windows/costsbudgetform.h"
#include "budget/windows/newopponentbudgetform.h"

#include "budget/budgetclasses.h"
#include "bench/support/generatedcase.h"
#include "budget/costsbudget.h"
#include "budget/costsbudgetschedules.h"
#include "budget/opponentbudget.h"
#include "core/bill/billfeed.h"
#include "core/bill/budgetphase.h"
#include "core/bill/cbcalc.h"
#include "core/framework/cells.h"
#include "core/framework/karvell.h"
#include "core/framework/kroptions.h"
#include "core/model/krdate.h"
#include "export/model/exportingtemplate.h"
#include "grid/frame/krgrid.h"
#include "grid/wrappers/krcheckbox.h"
#include "grid/wrappers/kredit.h"
#include "grid/wrappers/krmemo.h"
#include "hub/tests/hubcasetest.h"
#include "tests/support/waits.h"
#include "tests/support/windowwaits.h"

#include <QtCore/QTimer>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QStackedWidget>
#include <QtWidgets/QTabBar>

#include <atomic>
#include <stdexcept>

namespace {

Currency Pounds(int n) { return Currency::FromPounds(n); }

// A calculation the test releases: it adds Amount as anticipated work of
// the phase Phase, then waits until released or asked to stop.
struct THeldCalculation
{
    // The flags and the counter are atomic because the test's thread and the calculation both use
    // them while a run is on. Phase and Amount are plain, so a test sets them before a run starts.
    std::atomic<bool> Release{false};
    std::atomic<bool> Fail{false};
    // Counts runs that have reached the calculation, over the whole test. It differs from the
    // hub's Starts, which a test can see rise before the calculation has begun.
    std::atomic<int> Entered{0};
    int32_t Phase = 20;
    Currency Amount = Pounds(100);

    TCBCalcThread::TCalculation Function()
    {
        // The function keeps a pointer to this object, so the object must outlive the runs that
        // use it; the fixture's TearDown waits for the run for that reason.
        return [this](TBill&, TCBCalcTarget& Target) {
            ++Entered;
            // The amount is added before the wait, so a run that is stopped or fails already holds
            // figures. That lets the tests show that such figures are thrown away.
            if (TCBCalc* C = Target.CalcOfPhase(Phase))
                C->AddLumpSum(Amount, pwtAnticipated);
            while (!Release.load()) {
                // The stop is looked for while the run is held, so a stop request ends it without
                // Release. The exception leaves the calculation at once, as a stop inside real
                // work would.
                if (Target.StopRequested())
                    throw ECBCalcStopped();
                QThread::yieldCurrentThread();
            }
            // Fail is read after the release, so a test can still choose the outcome while the run
            // is held. A stopped run does not get this far.
            if (Fail.load())
                throw std::runtime_error("the part could not be read");
        };
    }
};

// Fixture for the window with the held calculation in place of the real one. A test usually calls
// Open, which starts run 1, then Finish, which lets it end; to hold a later run it sets
// Held.Release back to false first.
class CostsBudgetWindow : public THubCaseTest
{
public:
    void SetUp() override
    {
        // The budget classes are registered before the base sets up its case, and the budget and
        // phases are fetched after that, when there is a current bill to take them from.
        RegisterBudgetClasses();
        THubCaseTest::SetUp();
        Budget = TCostsBudgetForm::CurrentBudget();
        ASSERT_NE(Budget, nullptr);
        Phases = Cur.Bill()->CostsBudgetPhases();
        if (Phases->Count() == 0)
            TBill::CreateDefaultPhases(Phases);
        // The replacement must be in place before the window opens, because opening it starts a
        // run. The opener gives the hub Form as the slot for its single instance, which is how the
        // tests reach the window.
        H.CBCalc().SetCalculation(Held.Function());
        H.RegisterOpener(wtCostsBudget, [this] { TkrModeless::CreateSingleInstance(Form, wtCostsBudget); });
    }
    void TearDown() override
    {
        // The order matters: a held run would keep WaitForEnd waiting, so it is released first,
        // and the window is deleted once no run can report to it. Form is null if the window
        // closed during the test, and deleting null does nothing.
        Held.Release = true;
        H.CBCalc().WaitForEnd();
        delete Form;
        THubCaseTest::TearDown();
    }
    void Open()
    {
        H.ShowCostsBudget(0);
        ASSERT_NE(Form, nullptr);
        ASSERT_TRUE(kr::test::ShowActive(*Form));
    }
    // Lets the held run end and waits until its end is handled.
    void Finish()
    {
        // Release stays true afterwards, so later runs pass straight through until a test sets it
        // to false again. The wait is for the hub to let go of its thread, not just for the
        // calculation to return.
        Held.Release = true;
        ASSERT_TRUE(kr::test::WaitUntil([this] { return !H.CBCalc().Thread(); }));
    }
    TCostsBudgetPhase* PhaseWithID(int32_t ID) const
    {
        // Items that are not costs budget phases are passed over, and null is returned when no
        // phase has the ID. The phase is looked up by ID because its place in the list says
        // nothing about it.
        for (int i = 0; i < Phases->Count(); ++i)
            if (auto* P = dynamic_cast<TCostsBudgetPhase*>(Phases->GetItem(i)); P && P->PhaseID() == ID)
                return P;
        return nullptr;
    }
    TOpponentBudget* AddOpponent(const QString& Name)
    {
        // The static_cast relies on this list creating TOpponentBudget items. Used before Open, it
        // gives the window opponents it has to find for itself.
        auto* B = static_cast<TOpponentBudget*>(Cur.Bill()->OpponentBudgets()->Add(nullptr, -1));
        B->SetOpponentName(Name);
        return B;
    }
    void Leave(QWidget* Box) const
    {
        // The box must have the focus before it can lose it; the move to the page list is what
        // sets off its leave handling, with the text unchanged by typing.
        Box->setFocus(Qt::OtherFocusReason);
        Form->PanelPageList()->setFocus(Qt::OtherFocusReason);
    }
    void Type(QLineEdit* Box, const QString& Text) const
    {
        // The old text is selected so that the keys replace it. The value is stored when the focus
        // moves on to the page list, so a test can check the budget as soon as this returns.
        Box->setFocus(Qt::OtherFocusReason);
        Box->selectAll();
        QTest::keyClicks(Box, Text);
        Form->PanelPageList()->setFocus(Qt::OtherFocusReason);
    }
    static void Click(TkrCheckBox* Box)
    {
        // The box takes the focus first, as under a mouse click, so an edit box being left is
        // dealt with before the click is.
        Box->setFocus(Qt::OtherFocusReason);
        Box->click();
    }
    QStringList Tabs() const
    {
        QStringList Result;
        for (int i = 0; i < Form->TabSet()->count(); ++i)
            Result << Form->TabSet()->tabText(i);
        return Result;
    }

    THeldCalculation Held;
    TCostsBudget* Budget = nullptr;
    TkrDataList* Phases = nullptr;
    TCostsBudgetForm* Form = nullptr;
};

} // namespace

TEST(BudgetPercent, RoundsUp)
{
    struct TCase
    {
        int64_t Amount, Budget;
        int32_t Expected;
    };
    // Amounts are in ten-thousandths of a pound, so 10000010 of 10000000 is 1000.001 of 1000
    // pounds, or 100.0001%, which rounds up to 101. The smallest amount above nothing gives 1. Up
    // means towards the larger number: -100.0001% becomes -100, not -101.
    for (const TCase& C : {TCase{10000010, 10000000, 101}, TCase{10000000, 10000000, 100}, TCase{0, 5, 0},
                           TCase{1, 10000000, 1}, TCase{-10000010, 10000000, -100}})
        EXPECT_EQ(BudgetPercentRoundedUp(C.Amount, C.Budget), C.Expected) << C.Amount << " of " << C.Budget;
}

TEST_F(CostsBudgetWindow, OneWorkerAtATimeAndRequestsCollapseIntoOneRetry)
{
    Open();
    EXPECT_EQ(Form->minimumWidth(), 1235);
    EXPECT_EQ(Form->minimumHeight(), 750);
    EXPECT_EQ(H.CBCalc().Starts(), 1);
    EXPECT_TRUE(H.CostsBudgetWindowOpen());
    EXPECT_TRUE(H.BudgetCalcRunning());
    // The same window again: one instance, no second run.
    TCostsBudgetForm* First = Form;
    H.ShowCostsBudget(0);
    EXPECT_EQ(Form, First);
    // Run 1 is still held, so these three requests cannot start a run; they leave one armed timer
    // between them and Starts stays at 1.
    for (int i = 0; i < 3; ++i)
        Form->UpdateTotals();
    EXPECT_EQ(H.CBCalc().Starts(), 1);
    EXPECT_TRUE(Form->CalcTimer()->isActive());
    Finish();
    EXPECT_FALSE(Form->Calculating());
    // The figures were handed to the phases and shown.
    EXPECT_EQ(PhaseWithID(20)->Anticipated(), Pounds(100));
    EXPECT_EQ(Form->AnticipatedLabel()->text(), QStringLiteral("100.00"));
    // The one retry starts one run.
    Held.Release = false;
    // The timer's handler is called directly, so the test need not wait out its interval. With run
    // 1 over it starts run 2 and leaves the timer off.
    Form->CalcTimerTimer();
    EXPECT_EQ(H.CBCalc().Starts(), 2);
    EXPECT_FALSE(Form->CalcTimer()->isActive());
    Finish();

    // Inside a bulk update a request only arms the timer.
    H.BeginUpdate();
    // No run is on here, so it is the open bulk update alone that turns the request into an armed
    // timer and keeps Starts at 2.
    Form->UpdateTotals();
    EXPECT_EQ(H.CBCalc().Starts(), 2);
    EXPECT_TRUE(Form->CalcTimer()->isActive());
    H.EndUpdate();
}

TEST_F(CostsBudgetWindow, StoppedAndFailedRunsNeverDisplay)
{
    Open();
    Finish();
    ASSERT_EQ(Form->AnticipatedLabel()->text(), QStringLiteral("100.00"));

    // A stop: the run ends at its next look, nothing of it is shown, and a
    // change may follow at once.
    Held.Release = false;
    // The amount differs from the 100.00 already shown, so any figure leaking from the stopped or
    // failed run would be seen as 700.00.
    Held.Amount = Pounds(700);
    Form->CalcTimerTimer();
    // Waiting for the second entry makes sure that the stop meets a calculation already under way,
    // not a thread that has yet to begin it.
    ASSERT_TRUE(kr::test::WaitUntil([this] { return Held.Entered.load() == 2; }));
    H.StopCalcThreadFor(PhaseWithID(20));
    // The thread is gone as soon as the stop returns, with no turn of the event loop in between. A
    // change to the phase that follows the stop relies on this.
    EXPECT_EQ(H.CBCalc().Thread(), nullptr);
    EXPECT_FALSE(Form->Calculating());
    EXPECT_EQ(Form->AnticipatedLabel()->text(), QStringLiteral("100.00"));
    EXPECT_EQ(PhaseWithID(20)->Anticipated(), Pounds(100));

    // A failure: the totals shown stay, and the next request runs.
    Held.Fail = true;
    Form->UpdateTotals();
    EXPECT_EQ(H.CBCalc().Starts(), 3);
    Finish();
    EXPECT_EQ(Form->AnticipatedLabel()->text(), QStringLiteral("100.00"));
    EXPECT_EQ(PhaseWithID(20)->Anticipated(), Pounds(100));
    EXPECT_FALSE(Form->Calculating());
    Held.Fail = false;
    // Release is still true from Finish, so with Fail off run 4 goes through, and its 700.00 shows
    // that neither the stop nor the failure blocks later runs.
    Form->UpdateTotals();
    EXPECT_EQ(H.CBCalc().Starts(), 4);
    Finish();
    EXPECT_EQ(Form->AnticipatedLabel()->text(), QStringLiteral("700.00"));
}

TEST_F(CostsBudgetWindow, ClosingDuringARunLeavesNoThreadAndASaveStopsOnlyForItsCommand)
{
    Open();
    // A save's stop (DontRestart): no run starts until the command ends.
    H.StopCalcThread(true);
    EXPECT_EQ(H.CBCalc().Thread(), nullptr);
    EXPECT_TRUE(Form->DontRestart());
    Form->UpdateTotals();
    EXPECT_EQ(H.CBCalc().Starts(), 1);
    // Back in the event loop, the command is over: the window goes on.
    Held.Release = false;
    ASSERT_TRUE(kr::test::WaitUntil([this] { return H.CBCalc().Starts() == 2; }));
    EXPECT_FALSE(Form->DontRestart());

    // The window is closed while run 2 is held. The run ends first, then the event loop deletes
    // the window, and Form turning null shows that the slot was cleared with it.
    Form->close();
    Held.Release = true;
    ASSERT_TRUE(kr::test::WaitUntil([this] { return !H.CBCalc().Thread(); }));
    ASSERT_TRUE(kr::test::WaitUntil([this] { return Form == nullptr; }));
    EXPECT_FALSE(H.CostsBudgetWindowOpen());
}

TEST_F(CostsBudgetWindow, TotalsAreColouredByTheRoundingUpRule)
{
    Held.Amount = Currency::FromRaw(10000100); // 1000.01
    Open();
    Finish();
    // No case budget: uncoloured, no hint.
    EXPECT_TRUE(Form->AnticipatedLabel()->toolTip().isEmpty());
    EXPECT_TRUE(Form->ClientAnticipatedLabel()->toolTip().isEmpty());

    // The anticipated 1000.01 is 100.001% of the case budget of 1000 and 50.0005% of the client
    // budget of 2000. Rounded up, they give the 101% and 51% in the hints.
    PhaseWithID(20)->SetBudget(Pounds(1000));
    Budget->SetClientBudget(Pounds(2000));
    Form->DisplayTotals();
    EXPECT_EQ(Form->CaseBudgetLabel()->text(), QStringLiteral("1000.00"));
    EXPECT_EQ(Form->AnticipatedLabel()->toolTip(), QStringLiteral("101% of costs budget"));
    // BudgetVarianceColour packs red in the low byte, then green, then blue, while QColor's rgb
    // has red on top. The bytes are therefore taken apart for the comparison, and the mask drops
    // the alpha byte.
    EXPECT_EQ(Form->AnticipatedLabel()->palette().color(QPalette::Window).rgb() & 0xFFFFFF,
              QColor(int(BudgetVarianceColour(101) & 0xFF), int((BudgetVarianceColour(101) >> 8) & 0xFF),
                     int((BudgetVarianceColour(101) >> 16) & 0xFF))
                      .rgb()
                  & 0xFFFFFF);
    EXPECT_TRUE(Form->TotalLabel()->toolTip().isEmpty());
    EXPECT_TRUE(Form->IncurredLabel()->toolTip().isEmpty());
    EXPECT_EQ(Form->ClientAnticipatedLabel()->toolTip(), QStringLiteral("51% of client budget"));

    // All costs: the total carries it instead.
    Cur.Bill()->SetBudgetCalcMode(bcmAllCosts);
    // The calculation mode decides which label is measured against the budget, so DisplayTotals
    // has to clear the hint of the label that no longer carries it as well as set the other.
    Form->DisplayTotals();
    EXPECT_TRUE(Form->AnticipatedLabel()->toolTip().isEmpty());
    EXPECT_EQ(Form->TotalLabel()->toolTip(), QStringLiteral("101% of costs budget"));

    // A client budget of zero gives nothing to take a percentage of, so the hint goes away.
    Budget->SetClientBudget(Currency());
    Form->DisplayTotals();
    EXPECT_TRUE(Form->ClientTotalLabel()->toolTip().isEmpty());
}

TEST_F(CostsBudgetWindow, ControlsStoreAtOnceAndUndoRestores)
{
    Open();
    Finish();
    // Leaving a date box that still shows its creation text stores nothing.
    Form->DateBox()->setText(QStringLiteral("DateBox"));
    Leave(Form->DateBox());
    EXPECT_TRUE(Budget->Date()->DateStr().isEmpty());

    Type(Form->ValueOfClaimBox(), QStringLiteral("1234.5"));
    // Raw currency has four decimals: 1234.5 pounds is 12345000. The box then shows the stored
    // value again with two decimals.
    EXPECT_EQ(Budget->ValueOfClaim(), Currency::FromRaw(12345000));
    EXPECT_EQ(Form->ValueOfClaimBox()->text(), QStringLiteral("1234.50"));
    Type(Form->ClientBudgetBox(), QStringLiteral("5000"));
    EXPECT_EQ(Budget->ClientBudget(), Pounds(5000));

    // The budget-percentage rule.
    Click(Form->IncludeBudgetPercentageCostsBox());
    EXPECT_TRUE(Budget->IncludeBudgetPercentageCosts());
    // The box is unticked first so that the click after it turns it on, whatever state it started
    // in. Automatic mode disables the percentage box and greys its label; the second click
    // reverses both.
    Form->BudgetPercentageAutoBox()->setChecked(false);
    Click(Form->BudgetPercentageAutoBox());
    EXPECT_TRUE(Budget->BudgetPercentageAuto());
    EXPECT_FALSE(Form->BudgetPercentage1Box()->isEnabled());
    EXPECT_EQ(Form->BudgetPercentage1Label()->palette().color(QPalette::WindowText), QColor(192, 192, 192));
    Click(Form->BudgetPercentageAutoBox());
    EXPECT_TRUE(Form->BudgetPercentage1Box()->isEnabled());
    EXPECT_EQ(Form->BudgetPercentage1Label()->palette().color(QPalette::WindowText), QColor(Qt::black));

    // Undo puts the value of claim back.
    const int Before = kr::UserEdits().Count();
    EXPECT_GE(Before, 3);
    // The later edits lie above the value of claim in the undo list, so several steps may be
    // needed. The loop also ends when UndoNext has nothing left to undo, and the checks below then
    // decide.
    while (Budget->ValueOfClaim() != Currency() && UndoUI->UndoNext()) {
    }
    EXPECT_EQ(TCostsBudgetForm::CurrentBudget()->ValueOfClaim(), Currency());
    EXPECT_EQ(Form->ValueOfClaimBox()->text(), QStringLiteral("0.00"));
}

TEST_F(CostsBudgetWindow, OpponentTabsFollowAddsRenamesDeletesAndUndo)
{
    AddOpponent(QStringLiteral("Smith & Co"));
    AddOpponent(QStringLiteral("Jones"));
    Open();
    Finish();
    // Tab 0 is the budget's own phases and opponent i stands on tab i + 1. QTabBar reads a single
    // "&" as a shortcut mark, so the names are doubled to show one.
    EXPECT_EQ(Tabs(), QStringList({"Costs Budget Phases", "Smith && Co", "Jones"}));
    EXPECT_FALSE(Form->DeleteOpponentBudgetBtn()->isEnabled());
    EXPECT_EQ(Form->PanelPageControl()->currentIndex(), int(TCostsBudgetForm::pgGeneral));

    // The pages follow the tab and the page list.
    Form->TabSet()->setCurrentIndex(1);
    EXPECT_EQ(Form->PageControl()->currentWidget(), Form->OpponentSheet());
    EXPECT_EQ(Form->PanelPageControl()->currentIndex(), int(TCostsBudgetForm::pgOpponentBudget));
    EXPECT_EQ(Form->OpponentNameBox()->text(), QStringLiteral("Smith & Co"));
    // The tab also sets the list's current item: tab 1 is item 0.
    EXPECT_EQ(Cur.Bill()->OpponentBudgets()->CurrentItemIndex(), 0);
    EXPECT_TRUE(Form->DeleteOpponentBudgetBtn()->isEnabled());
    Form->PanelPageList()->setCurrentRow(2);
    EXPECT_EQ(Form->PanelPageControl()->currentIndex(), int(TCostsBudgetForm::pgAssumptions));
    Form->PanelPageList()->setCurrentRow(0);

    // A rename shows its "&" literally.
    Type(Form->OpponentNameBox(), QStringLiteral("Brown & Black"));
    auto* Smith = static_cast<TOpponentBudget*>(Cur.Bill()->OpponentBudgets()->GetItem(0));
    EXPECT_EQ(Smith->OpponentName(), QStringLiteral("Brown & Black"));
    EXPECT_EQ(Smith->OpponentInitials(), QStringLiteral("B&B"));
    EXPECT_EQ(Tabs().at(1), QStringLiteral("Brown && Black"));

    // No to the question: nothing changes, nothing is journalled.
    const int Entries = kr::UserEdits().Count();
    // The scripted answer takes the place of the message box, so the click returns without anyone
    // to answer it.
    Prompts.Script({TPromptAnswer::No});
    Form->DeleteOpponentBudgetBtn()->click();
    EXPECT_EQ(Prompts.Questions.last(),
              QStringLiteral("You are about to delete the opponent budget Brown & Black. Do you want to continue?"));
    EXPECT_EQ(Cur.Bill()->OpponentBudgets()->Count(), 2);
    EXPECT_EQ(kr::UserEdits().Count(), Entries);

    // Yes: the budget that moved into its place is selected.
    Prompts.Script({TPromptAnswer::Yes});
    // With tab 1 deleted, Jones moves from tab 2 to tab 1 and the index stays at 1, so the page
    // must be loaded again although the selected number is the same.
    Form->DeleteOpponentBudgetBtn()->click();
    EXPECT_EQ(Tabs(), QStringList({"Costs Budget Phases", "Jones"}));
    EXPECT_EQ(Form->TabSet()->currentIndex(), 1);
    EXPECT_EQ(Form->OpponentNameBox()->text(), QStringLiteral("Jones"));

    // Undo brings it back on its tab.
    ASSERT_TRUE(UndoUI->UndoNext());
    // Pending events are run before the tabs are read, so that updates posted by the undo have
    // taken effect.
    QCoreApplication::processEvents();
    EXPECT_EQ(Tabs(), QStringList({"Costs Budget Phases", "Brown && Black", "Jones"}));
    EXPECT_EQ(Form->TabSet()->currentIndex(), 1);
    EXPECT_EQ(Form->OpponentNameBox()->text(), QStringLiteral("Brown & Black"));

    // Deleting the last selects the new last tab.
    Form->TabSet()->setCurrentIndex(2);
    Prompts.Script({TPromptAnswer::Yes});
    Form->DeleteOpponentBudgetBtn()->click();
    EXPECT_EQ(Form->TabSet()->currentIndex(), 1);
}

TEST_F(CostsBudgetWindow, ASearchHitShowsItsPageAndTheEditionHidesCostsOfAssessment)
{
    Budget->SetOtherExclusion(QStringLiteral("Appeals"));
    Open();
    Finish();
    EXPECT_TRUE(Form->CostsOfAssessmentBox()->isVisibleTo(Form));
    // Asking for the control of a hit has a side effect that the search needs: it brings up the
    // page the control is on, so that it can be seen. An index with no control, such as 9, gives
    // null.
    QWidget* Hit = Form->GetIndexedControl(2);
    EXPECT_EQ(Hit, Form->OtherExclusionBox());
    EXPECT_EQ(Form->PanelPageControl()->currentIndex(), int(TCostsBudgetForm::pgExclusions));
    EXPECT_TRUE(Hit->isVisible());
    EXPECT_EQ(Form->OtherExclusionBox()->toPlainText(), QStringLiteral("Appeals"));
    EXPECT_EQ(Form->GetIndexedControl(3), Form->PrecTDateBox());
    EXPECT_EQ(Form->GetIndexedControl(9), nullptr);
    Form->close();
    ASSERT_TRUE(kr::test::WaitUntil([this] { return Form == nullptr; }));

    // The edition is a setting of the whole program, so it is turned off again at the end, or
    // later tests would run in it. The check is made on a newly opened window.
    Karvell->SetBudgetEdition(true);
    Open();
    EXPECT_FALSE(Form->CostsOfAssessmentBox()->isVisibleTo(Form));
    EXPECT_FALSE(Form->CostsOfAssessmentNote()->isVisibleTo(Form));
    EXPECT_FALSE(Form->CourtFeesBox()->isVisibleTo(Form));
    Karvell->SetBudgetEdition(false);
}

TEST_F(CostsBudgetWindow, PlusProposesAFreeNameAndAddsTheBudgetOnItsOwnTab)
{
    AddOpponent(QStringLiteral("opponent 1"));
    Open();
    Finish();
    QString Proposed, Initials;
    int Answer = QDialog::Rejected;
    // This hook stands in for running the dialog modally. It captures Answer by reference, so
    // setting Answer to Accepted later changes what the second click gets.
    Form->ExecNewOpponentDialog = [&](TNewOpponentBudgetForm& Dialog) {
        Proposed = Dialog.OpponentNameBox()->text();
        Initials = Dialog.InitialsBox()->text();
        if (Answer == QDialog::Accepted)
            Dialog.OpponentNameBox()->setText(QStringLiteral("Fox & Hound"));
        return Answer;
    };
    // Cancel: nothing added, nothing journalled.
    const int Entries = kr::UserEdits().Count();
    Form->AddOpponentBudgetBtn()->click();
    // The existing "opponent 1" blocks "Opponent 1" because case is ignored. The initials "O2"
    // show that the proposed name went through the name box's change handler.
    EXPECT_EQ(Proposed, QStringLiteral("Opponent 2"));
    EXPECT_EQ(Initials, QStringLiteral("O2"));
    EXPECT_EQ(Cur.Bill()->OpponentBudgets()->Count(), 1);
    EXPECT_EQ(kr::UserEdits().Count(), Entries);

    // OK: the budget with the default phases, its tab selected.
    Answer = QDialog::Accepted;
    Form->AddOpponentBudgetBtn()->click();
    ASSERT_EQ(Cur.Bill()->OpponentBudgets()->Count(), 2);
    auto* Added = static_cast<TOpponentBudget*>(Cur.Bill()->OpponentBudgets()->GetItem(1));
    EXPECT_EQ(Added->OpponentName(), QStringLiteral("Fox & Hound"));
    EXPECT_EQ(Added->Phases()->Count(), Phases->Count());
    EXPECT_EQ(Tabs().last(), QStringLiteral("Fox && Hound"));
    EXPECT_EQ(Form->TabSet()->currentIndex(), 2);
    EXPECT_EQ(Form->OpponentNameBox()->text(), QStringLiteral("Fox & Hound"));
    // The budget, its phases and its name make a single entry, which is why one undo below removes
    // the lot.
    EXPECT_EQ(kr::UserEdits().Count(), Entries + 1);

    // Undo takes it away again.
    ASSERT_TRUE(UndoUI->UndoNext());
    QCoreApplication::processEvents();
    EXPECT_EQ(Cur.Bill()->OpponentBudgets()->Count(), 1);
    EXPECT_EQ(Tabs(), QStringList({"Costs Budget Phases", "opponent 1"}));
}

TEST_F(CostsBudgetWindow, AMissingWorkbookIsNamedAndTheBudgetKeepsItsDefaultPhases)
{
    Open();
    Finish();
    Form->ExecNewOpponentDialog = [](TNewOpponentBudgetForm& Dialog) {
        EXPECT_TRUE(Dialog.XLSBox()->isVisibleTo(&Dialog));
        EXPECT_FALSE(Dialog.XLSFileNameBox()->isEnabled());
        // click, unlike setChecked, emits the signal that enables the file row, as a user's click
        // does.
        Dialog.XLSBox()->click();
        EXPECT_TRUE(Dialog.XLSFileNameBox()->isEnabled());
        Dialog.XLSFileNameBox()->setText(QStringLiteral("/nowhere/budget.xlsx"));
        return int(QDialog::Accepted);
    };
    Form->AddOpponentBudgetBtn()->click();
    EXPECT_EQ(Prompts.Messages.last(), QStringLiteral("Cannot open Excel file /nowhere/budget.xlsx"));
    ASSERT_EQ(Cur.Bill()->OpponentBudgets()->Count(), 1);
    auto* Added = static_cast<TOpponentBudget*>(Cur.Bill()->OpponentBudgets()->GetItem(0));
    // The message is not the end of the command: the budget is still added, with as many phases as
    // the bill's own list.
    EXPECT_EQ(Added->Phases()->Count(), Phases->Count());
}

// --- The window over a generated budget case ---------------------------------------

namespace {

// A generated budget case of Items work items made current in the budgeting
// edition, the window's own calculation left to run.
class CostsBudgetWindowFigures : public THubCaseTest
{
public:
    CostsBudgetWindowFigures() : THubCaseTest(0) {}
    void SetUp() override
    {
        RegisterBudgetClasses();
        THubCaseTest::SetUp();
        App.SetBudgetEdition(true);
        kr::bench::TGeneratedCaseOptions O;
        O.Budget = true;
        O.PrecedentH = true;
        O.Notices = true;
        O.CounselAndExpert = true;
        O.Assessed = true;
        // The generated case replaces the one the base set up, and does so before the window
        // opens, so the window's first run works on it.
        Cur.SetMyFile(kr::bench::MakeGeneratedCase(60, O));
        H.RegisterOpener(wtCostsBudget, [this] { TkrModeless::CreateSingleInstance(Form, wtCostsBudget); });
    }
    void TearDown() override
    {
        // Here the real calculation runs and ends by itself, so there is nothing to release; the
        // wait still has to come before the window is deleted.
        H.CBCalc().WaitForEnd();
        delete Form;
        App.SetBudgetEdition(false);
        THubCaseTest::TearDown();
    }
    TCostsBudgetForm* Form = nullptr;
};

// Money as the window shows it, in text so that a failure reads as pounds.
std::string Shown(const QString& Text)
{
    // The text goes through Currency and back, so two ways of writing the same amount compare
    // equal. Text that is not an amount fails the test and is quoted in the message.
    Currency C;
    EXPECT_TRUE(Currency::TryParsePlain(Text, C)) << Text.toStdString();
    return C.ToFixedText(2).toStdString();
}
std::string Shown(Currency C) { return C.ToFixedText(2).toStdString(); }
Currency Money(const QString& Text)
{
    // Unlike Shown, this raises no test failure for text that does not parse; it serves to read
    // the grid's cells as numbers for the sums.
    Currency C;
    Currency::TryParsePlain(Text, C);
    return C;
}

} // namespace

// Each phase's row is the sum of its cells and states the budget's own
// figures for the phase (its lines in pence, as the budget's documents
// print them), and the totals are those of the phases shown.
TEST_F(CostsBudgetWindowFigures, RowsAndTotalsAreTheBudgetsOwnFigures)
{
    H.ShowCostsBudget(0);
    ASSERT_NE(Form, nullptr);
    ASSERT_TRUE(kr::test::ShowActive(*Form));
    // Both conditions are needed: no thread could also mean that the run has not begun, and the
    // filled label shows that its figures have arrived.
    ASSERT_TRUE(kr::test::WaitUntil([this] { return !H.CBCalc().Thread() && !Form->IncurredLabel()->text().isEmpty(); }));

    // The budget built as its documents build it.
    auto* Budget = TCostsBudgetForm::CurrentBudget();
    ASSERT_NE(Budget, nullptr);
    TBill* Bill = Cur.Bill();
    // The budget is emptied and built again on the test's own thread, which is possible because
    // the window's run is over. Parts are set to go by phase before the work is added, so that
    // each can be matched to a phase below.
    Budget->Clear();
    Budget->Schedules()->SetPartsByPhase(pbpBudget);
    Bill->CommitExportParts(bekCostsBudget, false);
    bool NotClaimed = false;
    Bill->AddWorkToCostsBudget(NotClaimed, dtFiles);
    TCostsBudgetSchedules* S = Budget->Schedules();

    TkrDataList* Phases = Bill->CostsBudgetPhases();
    Currency Incurred, Anticipated, ModelIncurred, ModelAnticipated;
    int Compared = 0;
    for (int i = 0; i < Phases->Count(); ++i) {
        auto* P = dynamic_cast<TCostsBudgetPhase*>(Phases->GetItem(i));
        if (!P || !P->Exportable())
            continue;
        SCOPED_TRACE(P->PhaseName().toStdString());
        const auto Cell = [P](TkrGridCol Col) { return Money(P->DataString(Col, false, false)); };
        const Currency I = Cell(cgcIncurredAmount), A = Cell(cgcAnticipatedAmount), V = Cell(cgcBudgetVariationAmount);
        // The row's total takes in the variation and the six cgcOS columns as well as incurred and
        // anticipated. The window's total label, checked at the end, is incurred plus anticipated
        // alone.
        EXPECT_EQ(Shown(Cell(cgcTotalAmount)),
                  Shown(I + A + V + Cell(cgcOSIncurredCounsel) + Cell(cgcOSIncurredNonCounselDisbs) +
                        Cell(cgcOSIncurredProfit) + Cell(cgcOSAnticipatedCounsel) +
                        Cell(cgcOSAnticipatedNonCounselDisbs) + Cell(cgcOSAnticipatedProfit)));
        Incurred += I;
        Anticipated += A;
        // Parts are matched by phase ID, not by position. The model's sums grow per matching part
        // and the cells' sums per phase, so a phase with money but no part, or with two parts,
        // makes the final sums differ.
        for (int k = 0; k < S->PartCount(); ++k)
            if (auto* Part = dynamic_cast<TCostsBudgetPart*>(S->Part(k)); Part && Part->Phase() == P->PhaseID()) {
                EXPECT_EQ(Shown(I), Shown(Part->IncurredTotal()));
                EXPECT_EQ(Shown(A), Shown(Part->AnticipatedTotal()));
                ModelIncurred += Part->IncurredTotal();
                ModelAnticipated += Part->AnticipatedTotal();
                ++Compared;
            }
    }
    // Without this the test would pass when no part matched a phase, since the comparisons inside
    // the loop would then not run.
    EXPECT_GT(Compared, 5);
    EXPECT_EQ(Shown(Form->IncurredLabel()->text()), Shown(Incurred));
    EXPECT_EQ(Shown(Form->AnticipatedLabel()->text()), Shown(Anticipated));
    EXPECT_EQ(Shown(Form->TotalLabel()->text()), Shown(Incurred + Anticipated));
    EXPECT_EQ(Shown(Incurred), Shown(ModelIncurred));
    EXPECT_EQ(Shown(Anticipated), Shown(ModelAnticipated));
}
