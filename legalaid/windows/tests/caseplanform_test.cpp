// The case plan window over a bill of one part with procedural steps,
// offscreen: the sections each filter lists and where a search hit goes,
// the rates a fee scheme takes from the presets, the rates grid and its
// menu (with undo of a deleted set), and what the narrative, description,
// pre-contract and general boxes store.

#include "legalaid/windows/caseplanform.h"

#include "core/calc/feetables.h"
#include "core/model/casedetails.h"
#include "core/model/krdate.h"
#include "grid/wrappers/krcheckbox.h"
#include "grid/wrappers/kredit.h"
#include "grid/wrappers/krmemo.h"
#include "hub/tests/hubcasetest.h"
#include "legalaid/caseplan.h"
#include "legalaid/eventrates.h"
#include "legalaid/procstepevents.h"
#include "reference/presets/presets.h"
#include "tests/support/transfertesting.h"
#include "tests/support/windowwaits.h"

#include <QtTest/QTest>
#include <QtGui/QAction>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QStackedWidget>

namespace {

Currency Pounds(int n) { return Currency::FromPounds(n); }

// Runs the real window on the hub case of the base fixture. Tests act through focus changes,
// clicks and key presses, then compare the plan with what the controls show. Form is owned here,
// made in SetUp and deleted in TearDown.
class CasePlanWindow : public THubCaseTest
{
public:
    // The presets and the input query are in place before the window is built. The window must be
    // shown and active, because Qt delivers focus changes only within the active window and many
    // boxes store their value on leaving.
    void SetUp() override
    {
        THubCaseTest::SetUp();
        App.SetPresets(&Presets);
        // Stands in for the name dialog: it records "caption|prompt" in Asked and replies with
        // Answer. A null Answer acts as Cancel, whereas an empty but non-null string would count
        // as OK.
        H.SetInputQuery([this](const QString& Caption, const QString& Prompt, QString& Value) {
            Asked << Caption + u'|' + Prompt;
            Value = Answer;
            return !Answer.isNull();
        });
        Form = new TCasePlanForm;
        Form->SetWindowType(wtCasePlan);
        ASSERT_TRUE(kr::test::ShowActive(*Form));
    }
    // The window goes first, while the presets and the case it works on still exist; the base
    // fixture takes the case down last.
    void TearDown() override
    {
        delete Form;
        App.SetPresets(nullptr);
        THubCaseTest::TearDown();
    }
    // Looks the plan up on each call, so a test does not hold on to a plan pointer across an undo.
    static TCasePlan* Plan() { return TCasePlanForm::CurrentPlan(); }
    QStringList SectionCaptions() const
    {
        QStringList Result;
        for (int i = 0; i < Form->SectionBox()->count(); ++i)
            Result << Form->SectionBox()->item(i)->text();
        return Result;
    }
    // QAbstractButton::click does not move the focus, so it is set first. That makes the control
    // edited before lose the focus, as it would with a mouse click.
    static void Click(TkrRadioGroup* Box, int Index)
    {
        Box->Button(Index)->setFocus(Qt::OtherFocusReason);
        Box->Button(Index)->click();
    }
    static void Click(TkrCheckBox* Box)
    {
        Box->setFocus(Qt::OtherFocusReason);
        Box->click();
    }
    // Enters the box and leaves it for the section list, which gives the box a real focus-out
    // without any typing.
    void Leave(QWidget* Box) const
    {
        Box->setFocus(Qt::OtherFocusReason);
        Form->SectionBox()->setFocus(Qt::OtherFocusReason);
    }
    // Replaces the text by key presses and then leaves the box, so the value is stored on return.
    // An empty Text just clears the box and leaves it.
    void Type(QLineEdit* Box, const QString& Text) const
    {
        Box->setFocus(Qt::OtherFocusReason);
        Box->clear();
        QTest::keyClicks(Box, Text);
        Form->SectionBox()->setFocus(Qt::OtherFocusReason);
    }
    // Selecting the old text lets the first key replace it. Unlike Type, this stays in the box, so
    // the text is not yet stored; a later focus change has to do that.
    void TypeNarrative(const QString& Text) const
    {
        Form->NarrativeBox()->setFocus(Qt::OtherFocusReason);
        Form->NarrativeBox()->selectAll();
        QTest::keyClicks(Form->NarrativeBox(), Text);
    }
    // Edits a cell as the grid's editor does when it closes.
    void EditCell(int Row, int Col, const QString& Text) const
    {
        Form->EventsRatesGrid()->setFocus(Qt::OtherFocusReason);
        // The grid takes the column first, while this helper and Cell take the row first.
        Form->EventsRatesGrid()->ValidateCell(Col, Row, Text);
    }
    QString Cell(int Row, int Col) const { return Form->EventsRatesGrid()->item(Row, Col)->text(); }
    // The whole bill as bytes, so that comparing two results also catches changes outside the
    // field a test is about.
    QByteArray Body() const { return kr::test::WriteBody(*Cur.Bill()); }
    // Adds a step to the case's first part. The result is null if the step's event record is not a
    // TProcStepEvent, so callers rely on the case using the events model.
    TProcStepEvent* AddStepEvent()
    {
        auto* Step = static_cast<TProceduralStep*>(PartAt(0)->ProceduralSteps()->Add(nullptr, -1));
        return dynamic_cast<TProcStepEvent*>(Step->Events());
    }

    TkrPresets Presets;
    TCasePlanForm* Form = nullptr;
    QStringList Asked;
    // Null until a test sets it, so a name dialog is cancelled by default.
    QString Answer;
};

} // namespace

// Goes through the filters by their captions and checks the number each stores: 2 for "All Civil",
// 4 for "Family Events" and 0 for "Show All". The second part shows that looking up a search hit
// is no mere query: it can change the filter, the selected section and the page.
TEST_F(CasePlanWindow, SectionsFollowTheFilterAndASearchHitFindsItsSection)
{
    EXPECT_EQ(Form->windowTitle(), QStringLiteral("Case Plan Settings"));
    EXPECT_GE(Form->minimumWidth(), 944);
    EXPECT_GE(Form->minimumHeight(), 580);
    Form->ShowBox()->setCurrentText(QStringLiteral("All Civil"));
    EXPECT_EQ(SectionCaptions(),
              QStringList({"General Options", "Objectives", "Case Analysis", "Liability", "Causation", "Limitation",
                           "Quantum", "Favourable Facts", "Unfavourable Facts", "Funding Code Assessment",
                           "Case Theory", "Cost Sharing Agreement", "Case Management Information",
                           "Distant Counsel Justification"}));
    EXPECT_EQ(Plan()->FilterShow(), 2);
    Form->ShowBox()->setCurrentText(QStringLiteral("Family Events"));
    EXPECT_EQ(SectionCaptions().size(), 11);
    EXPECT_EQ(Plan()->FilterShow(), 4);

    // A liability hit is hidden by the filter: it goes back to "Show All".
    Plan()->SetLiability(QStringLiteral("The defendant was negligent."));
    // This call must come before the checks below it, since it is what changes the filter and
    // fills the narrative box. The liability text was set directly on the plan, not through the
    // window.
    EXPECT_EQ(Form->GetIndexedControl(cpsLiability), Form->NarrativeBox());
    EXPECT_EQ(Form->ShowBox()->currentText(), QStringLiteral("Show All"));
    EXPECT_EQ(Plan()->FilterShow(), 0);
    EXPECT_EQ(Form->SectionBox()->currentItem()->text(), QStringLiteral("Liability"));
    EXPECT_EQ(Form->NarrativeBox()->toPlainText(), QStringLiteral("The defendant was negligent."));
    EXPECT_TRUE(Form->PercentageBox()->isVisibleTo(Form));

    // A high-cost date hit gives its box on the general page.
    EXPECT_EQ(Form->GetIndexedControl(cpsHighCostDate), Form->HighCostDateBox());
    EXPECT_EQ(Form->SectionBox()->currentItem()->text(), QStringLiteral("General Options"));
    // The general page has no narrative, so the box shown for the liability hit must have gone
    // again.
    EXPECT_FALSE(Form->NarrativeBox()->isVisibleTo(Form));
}

// Fills the preset tables with amounts that differ from one another, so a wrong rate shows which
// advocate or column it came from. It then answers the four scheme questions and reads the plan's
// rates.
TEST_F(CasePlanWindow, AFeeSchemeTakesItsRatesFromThePresets)
{
    TEventAdvocateFee& HLN = Presets.SingleCounselEventFees().HLN();
    TEventTypeFee* Advocates[] = {&HLN.Solicitor(), &HLN.JuniorCounsel(), &HLN.LeadingCounsel()};
    for (int K = 0; K < 3; ++K) {
        TEventTypeFee& F = *Advocates[K];
        // The hundreds name the advocate and the units the amount: the solicitor gets 101 to 107,
        // the junior 201 to 207 and the leader 301 to 307.
        const int Base = 100 * (K + 1);
        F.Event = Pounds(Base + 1);
        F.EventWithCounsel = Pounds(Base + 2);
        F.OverRun = Pounds(Base + 3);
        F.OverRunWithCounsel = Pounds(Base + 4);
        F.UnderRun = Pounds(Base + 5);
        F.UnderRunWithCounsel = Pounds(Base + 6);
        F.NoAttendance = Pounds(Base + 7);
    }
    // These two amounts differ from the single-counsel ones, so finding 55 or 77 later proves that
    // the multi-counsel table was read.
    Presets.MultiCounselEventFees().J2N().JuniorCounsel().Event = Pounds(55);
    Presets.MultiCounselEventFees().JJN().LeadingCounsel().Event = Pounds(77);
    Form->ShowSection(cpsEvents);
    ASSERT_EQ(Form->Pages()->currentWidget()->objectName(), QStringLiteral("EventsPage"));

    // A scheme while the other three are open changes no rate.
    Click(Form->EventsCasePlanTypeBox(), 0);
    EXPECT_EQ(Plan()->EventsCasePlanType(), ecpSingleCounsel);
    Click(Form->EventsContractDateTypeBox(), 1);
    Click(Form->EventsHearingLengthTypeBox(), 1);
    // Three of the four questions are answered here and the rate is still zero; the click on the
    // final court type completes the scheme and fills the rates.
    EXPECT_EQ(Plan()->SolicitorEventRate(0)->Event(), Currency());
    Click(Form->EventsFinalCourtTypeBox(), 1);

    const TSolicitorEventRate* Sol = Plan()->SolicitorEventRate(0);
    EXPECT_EQ(Sol->Description(), QStringLiteral("Solicitor"));
    const Currency SolAmounts[] = {Sol->Event(),    Sol->EventWithCounsel(),    Sol->OverRun(),     Sol->OverRunWithCounsel(),
                                   Sol->UnderRun(), Sol->UnderRunWithCounsel(), Sol->NoAttendance()};
    // The array lists the amounts in the order the presets were numbered, so entry i must be 101 +
    // i; for example, entry 6, no attendance, is 107.
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(SolAmounts[i], Pounds(101 + i)) << i;
    const TEventRate* Jun = Plan()->JuniorEventRate(0);
    EXPECT_EQ(Jun->Description(), QStringLiteral("Junior Counsel"));
    EXPECT_EQ(Jun->Event(), Pounds(201));
    // Junior amounts skip the with-counsel figures: event, over-run and under-run take 201, 203
    // and 205, leaving 202, 204 and 206 unused.
    EXPECT_EQ(Jun->OverRun(), Pounds(203));
    EXPECT_EQ(Jun->UnderRun(), Pounds(205));
    const TEventRate* Lead = Plan()->LeaderEventRate(0);
    EXPECT_EQ(Lead->Description(), QStringLiteral("Leading Counsel"));
    EXPECT_EQ(Lead->Event(), Pounds(301));
    EXPECT_EQ(Lead->UnderRun(), Pounds(305));
    // The grid shows the new rate without a call to UpdateControls, so the click itself must have
    // refreshed it.
    EXPECT_EQ(Cell(0, 1), QStringLiteral("101.00"));

    // With this scheme the leader's set holds a second junior, so its event rate comes from the
    // junior counsel entry of J2N (55), not from a leading counsel entry.
    Click(Form->EventsCasePlanTypeBox(), 2);
    EXPECT_EQ(Plan()->LeaderEventRate(0)->Description(), QStringLiteral("Junior Counsel 2"));
    EXPECT_EQ(Plan()->LeaderEventRate(0)->Event(), Pounds(55));
    // Here the leader's set takes the leading counsel entry of JJN (77) and is described as senior
    // counsel.
    Click(Form->EventsCasePlanTypeBox(), 4);
    EXPECT_EQ(Plan()->LeaderEventRate(0)->Description(), QStringLiteral("Senior Counsel"));
    EXPECT_EQ(Plan()->LeaderEventRate(0)->Event(), Pounds(77));
    // An empty leading description stores the scheme's name for it.
    Type(Form->LeadingCounselEventsDescBox(), QString());
    EXPECT_EQ(Plan()->LeadingCounselEventsDescription(), QStringLiteral("Senior Counsel"));
}

// Rows are grouped by kind: solicitor sets, then junior, then leader. One solicitor, two junior
// and one leader set give four rows, with the added junior set in row 2 and the leader in row 3.
TEST_F(CasePlanWindow, TheRatesGridShowsEachSetAndKeepsAnAmountThatIsNoNumber)
{
    Plan()->AddEventRate(ertJunior, true)->SetDescription(QStringLiteral("Second junior"));
    Form->ShowSection(cpsEvents);
    TkrAdvStringGrid* Grid = Form->EventsRatesGrid();
    ASSERT_EQ(Grid->rowCount(), 4);
    EXPECT_EQ(Cell(0, 0), QStringLiteral("Solicitor"));
    EXPECT_EQ(Cell(1, 0), QStringLiteral("Junior Counsel"));
    EXPECT_EQ(Cell(2, 0), QStringLiteral("Second junior"));
    EXPECT_EQ(Cell(3, 0), QStringLiteral("Leading Counsel"));
    const auto Colour = [Grid](int Row, int Col) { return Grid->item(Row, Col)->background().color(); };
    // Reads the item's edit flag, which is separate from its colour, so a cell could look locked
    // and still accept input; the test checks both.
    const auto Editable = [Grid](int Row, int Col) { return bool(Grid->item(Row, Col)->flags() & Qt::ItemIsEditable); };
    EXPECT_EQ(Colour(0, 1), QColor(200, 200, 245));
    EXPECT_EQ(Colour(1, 1), QColor(200, 245, 200));
    EXPECT_EQ(Colour(3, 5), QColor(245, 200, 200));
    EXPECT_EQ(Colour(1, 7), QColor(Qt::white));
    EXPECT_FALSE(Editable(1, 7));
    EXPECT_TRUE(Editable(0, 7));
    // Outside a solicitor-advocate plan the with-counsel cells are empty,
    // white and locked; inside it they are the solicitor's.
    Plan()->SolicitorEventRate(0)->SetEventWithCounsel(Pounds(9));
    // The rate was set on the plan directly, so the grid has to be told to refresh.
    Form->UpdateControls();
    // The stored 9 is hidden, not dropped: once the plan type changes below, the same cell shows
    // 9.00.
    EXPECT_EQ(Cell(0, 2), QString());
    EXPECT_EQ(Colour(0, 2), QColor(Qt::white));
    EXPECT_FALSE(Editable(0, 2));
    Plan()->SetEventsCasePlanType(ecpSolicitorAdvocate);
    Form->UpdateControls();
    EXPECT_EQ(Cell(0, 2), QStringLiteral("9.00"));
    EXPECT_TRUE(Editable(0, 2));

    EditCell(1, 1, QStringLiteral("60"));
    EXPECT_EQ(Cell(1, 1), QStringLiteral("60.00"));
    EXPECT_EQ(Plan()->JuniorEventRate(0)->Event(), Pounds(60));
    EditCell(1, 1, QStringLiteral("abc"));
    EXPECT_EQ(Prompts.Messages.value(0), QStringLiteral("Numbers only please."));
    // The refused text must leave the cell as well as the plan, so the grid goes back to the last
    // good amount.
    EXPECT_EQ(Cell(1, 1), QStringLiteral("60.00"));
    EXPECT_EQ(Plan()->JuniorEventRate(0)->Event(), Pounds(60));
}

TEST_F(CasePlanWindow, AddedSetsCanBeDeletedAndUndoBringsThemBack)
{
    Form->ShowSection(cpsEvents);
    TkrAdvStringGrid* Grid = Form->EventsRatesGrid();
    Answer = QStringLiteral("Second junior");
    Form->AddExtraRates(ertJunior);
    EXPECT_EQ(Asked.value(0), QStringLiteral("New Junior Counsel Events Rates|Please enter a name for the new Junior "
                                             "Counsel Events Rates"));
    // Index 0 is the newest history entry: after the next set is added, the same index gives the
    // solicitor's entry.
    EXPECT_EQ(kr::UserEditAt(0)->NewValue(), QStringLiteral("New Junior Rates"));
    ASSERT_EQ(Plan()->JuniorEventsRates().size(), 2u);
    // The new set's row becomes current at its first amount: row 0 is the solicitor, row 1 the
    // first junior set and row 2 the new one.
    EXPECT_EQ(Grid->currentRow(), 2);
    EXPECT_EQ(Grid->currentColumn(), 1);
    EditCell(2, 1, QStringLiteral("70"));
    Answer = QStringLiteral("Extra solicitor");
    // This set goes in above the junior rows, so "Second junior" moves from row 2 to row 3.
    Form->AddExtraRates(ertSolicitor);
    EXPECT_EQ(kr::UserEditAt(0)->NewValue(), QStringLiteral("New Solicitor Rates"));
    Answer = QString();
    Form->AddExtraRates(ertLeader); // cancelled
    EXPECT_EQ(Plan()->LeaderEventsRates().size(), 1u);

    // Rows: solicitor 0, 1; junior 0, 1; leader 0. The first sets stay.
    Grid->setCurrentCell(2, 0);
    // The popup handler is called directly, as no menu is opened; it sets the delete item's state
    // from the current row.
    Form->GridPopupMenuPopup();
    EXPECT_FALSE(Form->DeleteEventRateMenu()->isEnabled());
    // Calls the handler although its item is disabled, to show that the first set is kept even
    // then.
    Form->DeleteEventRateMenuClick();
    EXPECT_EQ(Plan()->JuniorEventsRates().size(), 2u);

    TProcStepEvent* OnSecond = AddStepEvent();
    OnSecond->JuniorCounsel()->SetEventType(etAttendance);
    // Rate index 1 is the second junior set, whose event rate was typed as 70, hence the total of
    // 70.
    OnSecond->JuniorCounsel()->SetRateIndex(1);
    EXPECT_EQ(OnSecond->Total(), Pounds(70));
    // Taken after the step event was added and tied to the second set, so the comparison after
    // undo covers the event's rate index as well as the set.
    const QByteArray Before = Body();
    const int EntriesBefore = kr::UserEdits().Count();

    Grid->setCurrentCell(3, 0);
    Form->GridPopupMenuPopup();
    EXPECT_TRUE(Form->DeleteEventRateMenu()->isEnabled());
    // The answer must be queued before the click, because the question is asked while the handler
    // runs.
    Prompts.Script({TPromptAnswer::Yes});
    Form->DeleteEventRateMenuClick();
    EXPECT_EQ(Prompts.Questions.value(0),
              QStringLiteral("Are you sure you want to delete the Second junior Events Rates? Any events that are "
                             "assigned to these rates will revert to using the default rates."));
    ASSERT_EQ(Plan()->JuniorEventsRates().size(), 1u);
    // The set at index 1 is gone, so the event falls back to the default set, index 0.
    EXPECT_EQ(OnSecond->JuniorCounsel()->RateIndex(), 0);
    EXPECT_EQ(Grid->rowCount(), 4);
    // Deleting the set and resetting the event's index make one history entry, so a single undo
    // must restore both.
    EXPECT_EQ(kr::UserEdits().Count(), EntriesBefore + 1);
    EXPECT_EQ(kr::UserEditAt(0)->NewValue(), QStringLiteral("Delete"));

    ASSERT_TRUE(UndoUI->UndoNext());
    EXPECT_EQ(Body(), Before);
    ASSERT_EQ(Plan()->JuniorEventsRates().size(), 2u);
}

TEST_F(CasePlanWindow, TheNarrativeStoresWhatTheUserTypedAndNothingElse)
{
    Form->ShowSection(cpsLiability);
    TypeNarrative(QStringLiteral("Clear breach"));
    // Going to the percentage box also takes the focus from the narrative, which stores "Clear
    // breach" even though the percentage itself is refused.
    Type(Form->PercentageBox(), QStringLiteral("60%"));
    EXPECT_EQ(Prompts.Messages.value(0), QStringLiteral("The liability percentage must be a whole number."));
    EXPECT_EQ(Plan()->Liability(), QStringLiteral("Clear breach"));
    EXPECT_EQ(Plan()->LiabilitySuccess(), 0);
    Type(Form->PercentageBox(), QStringLiteral("60"));
    EXPECT_EQ(Plan()->LiabilitySuccess(), 60);
    // The plan stores the bare number and adds the percent sign when giving the text, which is why
    // the user types 60 and not "60%".
    EXPECT_EQ(Plan()->LiabilitySuccessStr(), QStringLiteral("60%"));

    // An undo while the box has the focus: the refresh shows the undone
    // text and writes nothing back.
    TypeNarrative(QStringLiteral("Breach admitted"));
    Leave(Form->NarrativeBox());
    EXPECT_EQ(Plan()->Liability(), QStringLiteral("Breach admitted"));
    Form->NarrativeBox()->setFocus(Qt::OtherFocusReason);
    ASSERT_TRUE(UndoUI->UndoNext());
    Form->UpdateControls();
    EXPECT_EQ(Plan()->Liability(), QStringLiteral("Clear breach"));
    EXPECT_EQ(Form->NarrativeBox()->toPlainText(), QStringLiteral("Clear breach"));
    // Leaving the box after the refresh must not store "Breach admitted" again, which would cancel
    // the undo.
    Leave(Form->NarrativeBox());
    EXPECT_EQ(Plan()->Liability(), QStringLiteral("Clear breach"));

    // The case management section: ticking the counsel box keeps the text.
    Form->ShowSection(cpsCaseManagement);
    TypeNarrative(QStringLiteral("Team: A"));
    // The click first takes the focus from the narrative box; the typed text has to reach the plan
    // and survive the change of the tick.
    Click(Form->IncludeCounselBox());
    EXPECT_TRUE(Plan()->IncludeCounsel());
    EXPECT_EQ(Plan()->TeamPersonnelInternal(), QStringLiteral("Team: A"));
}

TEST_F(CasePlanWindow, TheGeneralAndPreContractBoxesStoreTheirValues)
{
    Form->ShowSection(cpsGeneral);
    // A new plan follows the export date: its own date box is off.
    ASSERT_TRUE(Plan()->AutoCasePlanDate());
    EXPECT_TRUE(Form->AutoCasePlanDateBox()->isChecked());
    EXPECT_FALSE(Form->CasePlanDateBox()->isEnabled());
    Click(Form->AutoCasePlanDateBox());
    EXPECT_FALSE(Plan()->AutoCasePlanDate());
    EXPECT_TRUE(Form->CasePlanDateBox()->isEnabled());
    Type(Form->CasePlanDateBox(), QStringLiteral("1/2/2013"));
    // Compares the plan with the box's own text, so the test does not depend on how dates are
    // formatted. Two empty strings would pass too, hence the check that follows.
    EXPECT_EQ(Plan()->CasePlanDate()->DateStr(), Form->CasePlanDateBox()->text());
    EXPECT_FALSE(Plan()->CasePlanDate()->DateStr().isEmpty());
    Click(Form->AutoCasePlanDateBox());
    EXPECT_TRUE(Plan()->AutoCasePlanDate());
    EXPECT_FALSE(Form->CasePlanDateBox()->isEnabled());
    Type(Form->CasePlanVersionBox(), QStringLiteral("v2"));
    EXPECT_EQ(Plan()->CasePlanVersion(), QStringLiteral("v2"));
    Click(Form->PreviousSolsBox(), 0);
    EXPECT_EQ(Plan()->PreviousSols(), cbYes);

    Form->ShowSection(cpsEvents);
    // Lowered first, so finding it raised below proves that the edit of the profit box raised it.
    UI->SetDataChangedFlag(false);
    Type(Form->EventsPreContractProfitBox(), QStringLiteral("250"));
    EXPECT_EQ(Plan()->EventsPreContractProfit(), Pounds(250));
    EXPECT_EQ(Form->EventsPreContractProfitBox()->text(), QStringLiteral("250.00"));
    EXPECT_TRUE(UI->DataChangedFlag());
    Type(Form->EventsPreContractProfitBox(), QStringLiteral("lots"));
    EXPECT_EQ(Prompts.Messages.value(0), QStringLiteral("Numbers only please."));
    EXPECT_EQ(Plan()->EventsPreContractProfit(), Pounds(250));
    // After the refused text the box shows the stored amount in its usual format again, not the
    // typed word.
    EXPECT_EQ(Form->EventsPreContractProfitBox()->text(), QStringLiteral("250.00"));
}
