// The events window over two procedural steps of a bill, offscreen: the
// values the steps share, what is offered and enabled, what OK writes (only
// what the user changed, as one undo entry) and what Cancel writes.

#include "legalaid/windows/editproceventform.h"

#include "core/work/counsel.h"
#include "core/work/feeearner.h"
#include "core/work/vat.h"
#include "hub/tests/hubcasetest.h"
#include "legalaid/caseplan.h"
#include "legalaid/procstepevents.h"
#include "tests/support/transfertesting.h"
#include "tests/support/windowwaits.h"

#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>

namespace {

QStringList Items(const QComboBox* Box)
{
    QStringList Result;
    for (int i = 0; i < Box->count(); ++i)
        Result << Box->itemText(i);
    return Result;
}

// Each test starts with two procedural steps on one part whose junior counsel differ in name and
// travel but share the event type. A test that needs equal values sets them before it opens the
// window.
class EventsWindow : public THubCaseTest
{
public:
    void SetUp() override
    {
        THubCaseTest::SetUp();
        for (const char* Name : {"Ann Hill", "Bob Cole"})
            static_cast<TFeeEarner*>(Cur.Bill()->FeeEarners()->Add(nullptr, -1))->SetDescription(QLatin1String(Name));
        // The order matters: assignment indexes count from 0 in it, so 1 below is Mr Junior and 2
        // is Mrs Junior.
        for (const char* Name : {"Ms Leader", "Mr Junior", "Mrs Junior"})
            static_cast<TCounsel*>(Cur.Bill()->Counsel()->Add(nullptr, -1))->SetDescription(QLatin1String(Name));
        for (int i = 0; i < 2; ++i) {
            Steps << static_cast<TProceduralStep*>(PartAt(0)->ProceduralSteps()->Add(nullptr, -1));
            Events << dynamic_cast<TProcStepEvent*>(Steps.back()->Events());
        }
        Events[0]->JuniorCounsel()->SetAssignmentIndex(1);
        Events[1]->JuniorCounsel()->SetAssignmentIndex(2);
        for (TProcStepEvent* E : Events)
            E->JuniorCounsel()->SetEventType(etAttendance);
        Events[0]->JuniorCounsel()->SetHasTravel(true);
        // The tests start with an empty undo list and a lowered flag, so what they find there
        // afterwards comes from the window or from their own edits.
        kr::UserEdits().Clear();
        UI->SetDataChangedFlag(false);
    }
    void TearDown() override
    {
        // The form was given pointers to the bill's steps, so it is destroyed before the base
        // tear-down runs.
        Form.reset();
        THubCaseTest::TearDown();
    }
    TEditProcEventForm& Open()
    {
        Form = std::make_unique<TEditProcEventForm>();
        Form->SetWindowType(wtEditProcEvents);
        Form->SetObList(QList<TkrObj*>(Steps.begin(), Steps.end()));
        // A fatal ASSERT cannot stand in a function that returns a value, so a window that fails
        // to show is reported and the test runs on.
        EXPECT_TRUE(kr::test::ShowActive(*Form));
        return *Form;
    }
    TCasePlan* Plan() const { return dynamic_cast<TCasePlan*>(Cur.Bill()->CaseDetails()->CasePlan()); }
    // The bill written out as bytes. Equal bytes before and after show that nothing written has
    // changed, without a check of every field.
    QByteArray Body() const { return kr::test::WriteBody(*Cur.Bill()); }

    QList<TProceduralStep*> Steps;
    QList<TProcStepEvent*> Events;
    std::unique_ptr<TEditProcEventForm> Form;
};

} // namespace

TEST_F(EventsWindow, MixedValuesOpenBlankAndOKKeepsEachStepsOwn)
{
    TEditProcEventForm& F = Open();
    EXPECT_EQ(F.windowTitle(), QStringLiteral("Edit Events (2 items)"));
    EXPECT_GE(F.minimumWidth(), 980);
    EXPECT_GE(F.minimumHeight(), 258);
    // The steps hold Mr Junior and Mrs Junior, so the box stays blank. Both juniors attend, so the
    // event box can show their common value.
    EXPECT_EQ(F.NameBox(1)->currentText(), QString());
    EXPECT_EQ(F.EventBox(1)->currentText(), QStringLiteral("Event"));
    EXPECT_EQ(F.ProcEventBox()->currentText(), QStringLiteral("Interim/Directions/Review Hearing"));
    // Travel on one only: greyed, its boxes disabled.
    EXPECT_EQ(F.TravelBox(1)->checkState(), Qt::PartiallyChecked);
    EXPECT_FALSE(F.DestinationBox(1)->isEnabled());
    EXPECT_TRUE(F.TravelBox(1)->isEnabled());
    // Outside a solicitor-advocate plan the solicitor has no "With Counsel".
    EXPECT_EQ(Items(F.EventBox(0)), QStringList({"None", "Event", "No Attendance"}));
    EXPECT_FALSE(Items(F.EventBox(1)).contains(QStringLiteral("No Attendance"))) << "counsel's box could not show it";
    EXPECT_EQ(Items(F.RateBox(1)), QStringList({"Junior Counsel"}));
    const QByteArray Before = Body();
    // OK is pressed with a blank name and a greyed travel box. Neither may be taken for a value,
    // or both steps would lose their own counsel and travel setting.
    F.OKBtnClick();
    EXPECT_EQ(Events[0]->JuniorCounsel()->Name(), QStringLiteral("Mr Junior"));
    EXPECT_EQ(Events[1]->JuniorCounsel()->Name(), QStringLiteral("Mrs Junior"));
    EXPECT_TRUE(Events[0]->JuniorCounsel()->HasTravel());
    EXPECT_FALSE(Events[1]->JuniorCounsel()->HasTravel());
    EXPECT_EQ(Body(), Before);
}

TEST_F(EventsWindow, OKWritesWhatChangedToEveryStepAsOneUndoEntry)
{
    // The window shows this type as plain "Event". Nobody touches that box, so both steps must
    // still hold etWithCounsel after OK rather than the type its text suggests.
    Events[0]->Solicitor()->SetEventType(etWithCounsel);
    Events[1]->Solicitor()->SetEventType(etWithCounsel);
    TEditProcEventForm& F = Open();
    // A with-counsel solicitor outside a solicitor advocate's plan is an
    // event.
    EXPECT_EQ(F.EventBox(0)->currentText(), QStringLiteral("Event"));
    const QByteArray Before = Body();
    F.ProcEventBox()->setEditText(QStringLiteral("Final Hearing"));
    F.EventBox(2)->setEditText(QStringLiteral("None/FAS"));
    F.NameBox(2)->setEditText(QStringLiteral("Ms Leader"));
    // One click takes the greyed box to checked, which turns travel on for both steps and opens
    // the destination box.
    F.TravelBox(1)->click();
    ASSERT_EQ(F.TravelBox(1)->checkState(), Qt::Checked);
    EXPECT_TRUE(F.DestinationBox(1)->isEnabled());
    F.DestinationBox(1)->setText(QStringLiteral("Leeds to York"));
    F.OKBtnClick();
    for (TProcStepEvent* E : Events) {
        EXPECT_EQ(E->ProcEventType(), petFinal);
        EXPECT_EQ(E->LeadingCounsel()->EventType(), etNone);
        EXPECT_EQ(E->LeadingCounsel()->Name(), QStringLiteral("Ms Leader"));
        EXPECT_TRUE(E->JuniorCounsel()->HasTravel());
        EXPECT_EQ(E->JuniorCounsel()->TravelDestination(), QStringLiteral("Leeds to York"));
        EXPECT_EQ(E->Solicitor()->EventType(), etWithCounsel);
    }
    EXPECT_TRUE(UI->DataChangedFlag());
    // Fatal, because the next check reads entry 0. Several fields changed on two steps still have
    // to make a single entry.
    ASSERT_EQ(kr::UserEdits().Count(), 1);
    EXPECT_EQ(kr::UserEditAt(0)->UndoType(), udEditWindow);
    ASSERT_TRUE(UndoUI->UndoNext());
    EXPECT_EQ(Body(), Before);
}

TEST_F(EventsWindow, UnknownTextsStoreNoneOrChangeNothing)
{
    Events[0]->SetProcEventType(petCMC);
    Events[1]->SetProcEventType(petCMC);
    TEditProcEventForm& F = Open();
    // The two unknown texts end differently: the hearing type keeps petCMC, while the junior's
    // event goes from etAttendance to etNone.
    F.ProcEventBox()->setEditText(QStringLiteral("Tea Party"));
    F.EventBox(1)->setEditText(QStringLiteral("Attended a bit"));
    F.OKBtnClick();
    for (TProcStepEvent* E : Events) {
        EXPECT_EQ(E->ProcEventType(), petCMC);
        EXPECT_EQ(E->JuniorCounsel()->EventType(), etNone);
    }
}

TEST_F(EventsWindow, ANewCounselIsAskedForOnceEachStepUntilCreated)
{
    TEditProcEventForm& F = Open();
    F.NameBox(2)->setEditText(QStringLiteral("Jane Roe"));
    // One answer for each step: No leaves the first without a leader (index -1), Yes creates the
    // counsel for the second.
    Prompts.Script({TPromptAnswer::No, TPromptAnswer::Yes});
    F.OKBtnClick();
    EXPECT_EQ(Prompts.Questions.size(), 2);
    EXPECT_EQ(Prompts.Questions.value(0), QStringLiteral("Do you want to create the counsel \"Jane Roe\"?"));
    EXPECT_EQ(Events[0]->LeadingCounsel()->AssignmentIndex(), -1);
    EXPECT_EQ(Events[1]->LeadingCounsel()->Name(), QStringLiteral("Jane Roe"));
}

TEST_F(EventsWindow, MovingTheJuniorToAnotherCounselMarksTheFileChanged)
{
    // Both juniors now have index 1, so the box opens with a name instead of blank. The flag is
    // lowered after this edit, so that the last check depends on OK.
    Events[1]->JuniorCounsel()->SetAssignmentIndex(1);
    UI->SetDataChangedFlag(false);
    TEditProcEventForm& F = Open();
    ASSERT_EQ(F.NameBox(1)->currentText(), QStringLiteral("Mr Junior"));
    F.NameBox(1)->setEditText(QStringLiteral("Mrs Junior"));
    F.OKBtnClick();
    EXPECT_EQ(Events[0]->JuniorCounsel()->Name(), QStringLiteral("Mrs Junior"));
    EXPECT_TRUE(UI->DataChangedFlag());
}

TEST_F(EventsWindow, TravelAmountsSplitOnShiftEnterAndNoNumberHoldsOK)
{
    // With 20 set on both the bill and the part, a gross 120.00 splits into 120 / 1.2 = 100 net
    // and 20 VAT.
    Cur.Bill()->VAT()->SetEnabled(true);
    Cur.Bill()->VAT()->SetAmount(Currency::FromPounds(20));
    PartAt(0)->VAT()->SetEnabled(true);
    PartAt(0)->VAT()->SetAmount(Currency::FromPounds(20));
    Events[1]->JuniorCounsel()->SetHasTravel(true);
    TEditProcEventForm& F = Open();
    ASSERT_TRUE(F.TravelNetBox(1)->isEnabled());
    F.TravelNetBox(1)->setFocus(Qt::OtherFocusReason);
    F.TravelNetBox(1)->setText(QStringLiteral("120.00"));
    // This key is for the split and must not act as OK; the visibility check below guards that.
    QTest::keyClick(F.TravelNetBox(1), Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(F.TravelNetBox(1)->text(), QStringLiteral("100.00"));
    EXPECT_EQ(F.TravelVatBox(1)->text(), QStringLiteral("20.00"));
    EXPECT_TRUE(F.isVisible());

    // Text that is no number: OK says so and writes nothing until it is
    // put right.
    F.TravelVatBox(1)->setText(QStringLiteral("twenty"));
    const QByteArray Before = Body();
    F.OKBtnClick();
    EXPECT_EQ(Prompts.Messages.value(0), QStringLiteral("Numbers only please."));
    EXPECT_EQ(Body(), Before);
    EXPECT_EQ(kr::UserEdits().Count(), 0);
    // The same form is used again: a refused OK has to leave it open to correction, with the net
    // of 100.00 still in its box.
    F.TravelVatBox(1)->setText(QStringLiteral("20"));
    F.OKBtnClick();
    for (TProcStepEvent* E : Events) {
        EXPECT_EQ(E->JuniorCounsel()->TravelNet(), Currency::FromPounds(100));
        EXPECT_EQ(E->JuniorCounsel()->TravelVat(), Currency::FromPounds(20));
    }
}

TEST_F(EventsWindow, BillAsSolicitorAndCancelAndTheSearchsControl)
{
    Plan()->SetJuniorCounselEventsBillAsSolicitor(true);
    // Travel is on for both leaders, so that destination box 2 is enabled and can take the focus
    // asked for below.
    Events[1]->LeadingCounsel()->SetHasTravel(true);
    Events[0]->LeadingCounsel()->SetHasTravel(true);
    // Built here rather than through Open, because the control to focus is named before the form
    // is shown.
    Form = std::make_unique<TEditProcEventForm>();
    Form->SetWindowType(wtEditProcEvents);
    Form->SetObList(QList<TkrObj*>(Steps.begin(), Steps.end()));
    Form->SetActiveControl(2);
    ASSERT_TRUE(kr::test::ShowActive(*Form));
    // The first step's junior has travel from the set-up, yet both boxes are disabled, because the
    // plan bills junior counsel's events as the solicitor's.
    EXPECT_FALSE(Form->TravelBox(1)->isEnabled());
    EXPECT_FALSE(Form->DestinationBox(1)->isEnabled());
    EXPECT_TRUE(Form->DestinationBox(2)->hasFocus());
    const QByteArray Before = Body();
    Form->ProcEventBox()->setEditText(QStringLiteral("Conference"));
    Form->reject();
    EXPECT_EQ(Body(), Before);
    EXPECT_EQ(kr::UserEdits().Count(), 0);
}
