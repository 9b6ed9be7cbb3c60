// The FAS fee edit window over real procedural steps and the presets'
// default fee tables, offscreen: units, rates and claims as the user edits,
// which controls each aspect allows, the court levels by date, mixed
// selections, the aspect dialog, and what OK and Cancel write.

#include "windows/case/fasform.h"

#include "hub/tests/hubcasetest.h"
#include "core/casefile/undohub.h"
#include "core/casefile/useredit.h"
#include "core/calc/fas.h"
#include "core/model/casedetails.h"
#include "core/model/court.h"
#include "core/model/matter.h"
#include "reference/presets/presets.h"
#include "tests/support/transfertesting.h"
#include "tests/support/windowwaits.h"

#include <QtGui/QScreen>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>

namespace {

using kr::FASFee;

// These numbers are used in three ways here: as the aspect stored in a part, as the argument of
// FASPresetFees, and, for Children, as the index picked in the aspect dialog's list. They must
// therefore agree with the order of that list.
constexpr uint8_t Care2011 = 2, Children = 4, Finance = 5, DomesticAbuse = 6;

// Keeps the order of the entries, so comparing the result with an expected list also checks their
// number and sequence.
QStringList Items(const QComboBox* Box)
{
    QStringList Result;
    for (int i = 0; i < Box->count(); ++i)
        Result << Box->itemText(i);
    return Result;
}

// Runs the edit window over a bill of two parts. AddStep makes the steps, Open shows the window on
// them, and the tests then work its controls and look at the boxes, the steps, the scripted
// prompts or the bill's bytes.
class FASWindow : public THubCaseTest
{
public:
    FASWindow() : THubCaseTest(2) {}
    // The base fixture goes first because App and the parts come from it. Both parts start with
    // the same aspect, so a test that needs a different one, or a mixture, stores it before
    // calling Open.
    void SetUp() override
    {
        THubCaseTest::SetUp();
        App.SetPresets(&Presets);
        for (int i = 0; i < 2; ++i)
            PartAt(i)->StoreNatureOfProceedings(Children);
    }
    // The window goes first, while the presets and the bill it was opened on are still in place.
    // Presets is a member of this class and is destroyed before the members of the base fixture,
    // so App has to drop its pointer here.
    void TearDown() override
    {
        Form.reset();
        App.SetPresets(nullptr);
        THubCaseTest::TearDown();
    }
    // Gives a hearing step with FAS switched on at county court level, but without time, units,
    // rate or claim, so that a test starts from blank figures. Dates are written day first, as in
    // 21/4/2014. Steps are added to those the part already has.
    TProceduralStep* AddStep(int Part, const char* Date = "1/6/2015")
    {
        auto* Step = static_cast<TProceduralStep*>(PartAt(Part)->ProceduralSteps()->Add(nullptr, -1));
        Step->SetProcType(stHearingWithoutCounsel);
        Step->SetDate(QLatin1String(Date));
        Step->FAS()->SetFASEnabled(true);
        Step->FAS()->SetCourtLevel(fclCountyCourt);
        return Step;
    }
    // The window type and the steps are set before the window is shown. A dialog or message about
    // the aspect comes up within this call, so its handler must be armed beforehand. The reference
    // returned lasts until the next Open or the reset of Form, either of which destroys the
    // window.
    TEditFASForm& Open(const QList<TProceduralStep*>& Steps)
    {
        Form = std::make_unique<TEditFASForm>();
        Form->SetWindowType(wtEditFAS);
        Form->SetObList(QList<TkrObj*>(Steps.begin(), Steps.end()));
        Form->show();
        return *Form;
    }
    // Setting the text in code does not finish an edit as leaving the box would. Tests that need
    // the figures worked out again call the matching exit method themselves.
    static void Type(QLineEdit* Box, const char* Text) { Box->setText(QLatin1String(Text)); }
    TFASFees* Fees(uint8_t Nature) const { return TFAS::FASPresetFees(Nature); }
    // The bill as bytes. Equal results before and after an action show that it changed nothing
    // that is written with the bill, whichever field that might have been.
    QByteArray Body() const { return kr::test::WriteBody(*Cur.Bill()); }

    TkrPresets Presets;
    std::unique_ptr<TEditFASForm> Form;
};

} // namespace

TEST_F(FASWindow, AnInterimHearingTimeGivesUnitsRateAndClaim)
{
    ASSERT_NE(Fees(Children), nullptr);
    TEditFASForm& F = Open({AddStep(0)});
    EXPECT_EQ(F.windowTitle(), QStringLiteral("Edit FAS (1 item)"));
    F.HearingTypeBox()->setCurrentText(QStringLiteral("Interim Hearing"));
    // 3:10 is 190 minutes. That gives two units at the Hearing2CC rate, so the claim is twice the
    // rate.
    Type(F.ActualTimeSpentBox(), "3:10");
    F.ActualTimeSpentExit();
    const Currency Rate = Fees(Children)->Fee(FASFee::Hearing2CC);
    EXPECT_EQ(F.HearingUnitsBox()->text(), QStringLiteral("2"));
    EXPECT_EQ(F.RateBox()->text(), Rate.ToFixedText(2));
    EXPECT_EQ(F.CostBox()->text(), (Rate * int64_t(2)).ToFixedText(2));
    // The step had no units, rate or claim to be replaced, so filling them in asks nothing.
    EXPECT_TRUE(Prompts.Questions.isEmpty());
}

TEST_F(FASWindow, CrossingAnHourRecalculatesTheRateButKeepsTheUnit)
{
    TProceduralStep* Step = AddStep(0);
    // The stored figures fit 50 minutes: one unit at the Hearing1CC rate. The window therefore
    // opens with figures that a new time may have to replace.
    Step->FAS()->SetActualTimeSpent(50);
    Step->FAS()->SetHearingUnitsStr(QStringLiteral("1"));
    Step->FAS()->SetRate(Fees(Children)->Fee(FASFee::Hearing1CC));
    TEditFASForm& F = Open({Step});
    // Going from 50 to 70 minutes passes the hour. The rate moves from Hearing1CC to Hearing2CC
    // while the units stay at 1, so Yes is scripted for replacing the rate and no question about
    // units may appear.
    Prompts.Script({TPromptAnswer::Yes});
    Type(F.ActualTimeSpentBox(), "1:10");
    F.ActualTimeSpentExit();
    EXPECT_EQ(F.HearingUnitsBox()->text(), QStringLiteral("1"));
    EXPECT_EQ(F.RateBox()->text(), Fees(Children)->Fee(FASFee::Hearing2CC).ToFixedText(2));
    EXPECT_FALSE(Prompts.Questions.contains(QStringLiteral("Do you want to recalculate the interim hearing units?")));

    const QString Rate = F.RateBox()->text();
    // Emptied so that the check below sees the second edit alone. From 70 to 80 minutes no hour is
    // crossed, so units and rate stay the same and there is nothing to ask.
    Prompts.Questions.clear();
    Type(F.ActualTimeSpentBox(), "1:20");
    F.ActualTimeSpentExit();
    EXPECT_EQ(F.RateBox()->text(), Rate);
    EXPECT_TRUE(Prompts.Questions.isEmpty());

    // No to a question keeps the typed figure.
    Type(F.CostBox(), "999.00");
    // The answer has to be in place before RateExit, which asks the question. One unit at the
    // preset rate does not come to the 999.00 typed, and No leaves the typed claim standing.
    Prompts.Script({TPromptAnswer::No});
    F.RateExit();
    EXPECT_EQ(F.CostBox()->text(), QStringLiteral("999.00"));
    EXPECT_EQ(Prompts.Questions.last(), QStringLiteral("Do you want to recalculate the fixed fee claim?"));
}

TEST_F(FASWindow, AFinalHearingOfElevenHoursTakesThreeDaysAndTravelDays)
{
    TEditFASForm& F = Open({AddStep(0)});
    F.HearingTypeBox()->setCurrentText(QStringLiteral("Final Hearing"));
    EXPECT_EQ(F.HearingUnitsLabel()->text(), QStringLiteral("Days"));
    Type(F.ActualTimeSpentBox(), "11:00");
    // Works from the time in the box, without its exit being run first. The hearing type must
    // already be chosen, since it decides that the units are days.
    F.DefaultUnits();
    EXPECT_EQ(F.HearingUnitsBox()->text(), QStringLiteral("3"));
    // Ticked after the days have been worked out, so the travel days can take the same 3.
    F.BoltOnTravelBox()->click();
    EXPECT_EQ(F.TravelDaysBox()->text(), QStringLiteral("3"));
}

TEST_F(FASWindow, EachAspectAllowsItsOwnFees)
{
    // One row for each aspect and hearing type. The flags say which controls must be enabled, not
    // which are ticked. The two Finance rows differ in the hearing alone and show that it decides
    // on the settlement fee.
    struct Case
    {
        uint8_t Nature;
        const char* Hearing;
        bool Settlement, Percentage, Bundle, Harm, Units;
        const char* UnitsLabel;
    };
    const Case Cases[] = {
        {Finance, "Final Hearing", false, false, true, false, true, "Days"},
        {Finance, "FDR Hearing", true, false, true, false, true, "Units"},
        {DomesticAbuse, "Interim Hearing", false, false, false, false, true, "Units"},
        {Care2011, "Advocates' Meeting", false, false, false, false, false, "N/A"},
        {Children, "Interim Hearing", false, false, true, true, true, "Units"},
    };
    for (const Case& C : Cases) {
        // Stored before Open, because the window takes the aspect from the part of its steps.
        // Steps from earlier rows stay in the part but are not given to the new window.
        PartAt(0)->StoreNatureOfProceedings(C.Nature);
        TEditFASForm& F = Open({AddStep(0)});
        F.HearingTypeBox()->setCurrentText(QLatin1String(C.Hearing));
        // setChecked does not emit clicked, so ticking these two boxes does not count as a user's
        // click. The two clicks on the travel box do, and together they leave it as it was.
        F.SettlementFeeBox()->setChecked(true);
        F.BoltOnBundleBox()->setChecked(true);
        F.BoltOnTravelBox()->click();
        F.BoltOnTravelBox()->click();
        EXPECT_EQ(F.SettlementFeeBox()->isEnabled(), C.Settlement) << C.Hearing;
        EXPECT_EQ(F.BoltOnPercentageBox()->isEnabled(), C.Percentage) << C.Hearing;
        EXPECT_EQ(F.BoltOnBundleBox()->isEnabled(), C.Bundle) << C.Hearing;
        EXPECT_EQ(F.BoltOnAllegationsOfHarmBox()->isEnabled(), C.Harm) << C.Hearing;
        EXPECT_EQ(F.HearingUnitsBox()->isEnabled(), C.Units) << C.Hearing;
        EXPECT_EQ(F.HearingUnitsLabel()->text(), QLatin1String(C.UnitsLabel)) << C.Hearing;
        // Of the rows above, Finance with a final hearing is the one that comes here. Its
        // settlement fee is disabled, and 500.00 with 100.00 is the 600 that the total must not
        // show.
        if (C.Nature == Finance && !C.Settlement) {
            // The early-resolution fee is left out of the total.
            Type(F.SettlementFeeCostBox(), "500.00");
            Type(F.CostBox(), "100.00");
            F.RateExit();
            EXPECT_FALSE(F.TotalLabel()->text().contains(QStringLiteral("600")));
        }
    }
}

TEST_F(FASWindow, TheCourtLevelsFollowTheDatesAndTheCourt)
{
    // The two sets a window may offer, in the order of the list, since Items is compared entry by
    // entry.
    const QStringList Judges{QStringLiteral("Other Judge"), QStringLiteral("Circuit/District/Costs Judge"),
                             QStringLiteral("High Court Judge")};
    const QStringList Courts{QStringLiteral("Family Proceedings Court"), QStringLiteral("County Court"),
                             QStringLiteral("High Court")};
    struct Case
    {
        TCourtType Court;
        QList<const char*> Dates;
        QStringList Levels;
    };
    // In the Family Court one step of 23/4/2014 among earlier ones is enough for the judge levels,
    // and the third row shows that the last date in the selection does not decide it. With
    // 1/1/2013 alone the court levels stay. The County Court has them even for the dates that give
    // judges in the first row.
    const Case Cases[] = {
        {ctFamilyCourt, {"21/4/2014", "23/4/2014"}, Judges},
        {ctCountyCourt, {"21/4/2014", "23/4/2014"}, Courts},
        {ctFamilyCourt, {"21/4/2014", "23/4/2014", "1/1/2013"}, Judges},
        {ctFamilyCourt, {"1/1/2013"}, Courts},
    };
    for (const Case& C : Cases) {
        // The court type must be set before Open, as the list is read straight after the window is
        // shown.
        Cur.Bill()->CaseDetails()->Matter()->Court()->SetCourtType(C.Court);
        QList<TProceduralStep*> Steps;
        for (const char* Date : C.Dates)
            Steps << AddStep(0, Date);
        TEditFASForm& F = Open(Steps);
        EXPECT_EQ(Items(F.CourtLevelBox()), C.Levels) << C.Dates.size();
    }
}

TEST_F(FASWindow, MixedValuesLeftAloneWriteNothing)
{
    TProceduralStep* A = AddStep(0);
    TProceduralStep* B = AddStep(0);
    // B keeps the county court level from AddStep, so the two steps differ in level as well as in
    // time, 30 minutes against 90.
    A->FAS()->SetCourtLevel(fclFPC);
    A->FAS()->SetActualTimeSpent(30);
    B->FAS()->SetActualTimeSpent(90);
    const QByteArray Before = Body();
    TEditFASForm& F = Open({A, B});
    EXPECT_EQ(F.windowTitle(), QStringLiteral("Edit FAS (2 items)"));
    EXPECT_TRUE(F.CourtLevelBox()->currentText().isEmpty());
    EXPECT_TRUE(F.ActualTimeSpentBox()->text().isEmpty());
    // Values that differ are shown as blanks. Merely showing them must not put a blank or a zero
    // into either step.
    EXPECT_EQ(Body(), Before);
    EXPECT_TRUE(Prompts.Questions.isEmpty());
    // OK has to take an untouched blank as "leave each step as it is". Otherwise both steps would
    // end with the same level, or lose their 30 and 90 minutes.
    QTest::mouseClick(F.OKBtn(), Qt::LeftButton);
    EXPECT_EQ(A->FAS()->CourtLevel(), fclFPC);
    EXPECT_EQ(B->FAS()->CourtLevel(), fclCountyCourt);
    EXPECT_EQ(A->FAS()->ActualTimeSpent(), 30);
    EXPECT_EQ(B->FAS()->ActualTimeSpent(), 90);
}

TEST_F(FASWindow, PartsOfDifferentAspectsDisableTheFees)
{
    // Part 1 keeps the Children aspect from SetUp, so the two steps opened together belong to
    // different aspects.
    PartAt(0)->StoreNatureOfProceedings(Finance);
    TProceduralStep* A = AddStep(0);
    TProceduralStep* B = AddStep(1);
    TEditFASForm& F = Open({A, B});
    ASSERT_EQ(Prompts.Messages.size(), 1);
    EXPECT_TRUE(Prompts.Messages.first().startsWith(QStringLiteral("The program has detected that you are editing")));
    EXPECT_FALSE(F.FASEnabledBox()->isEnabled());
    // Taken while the window is open, so the comparison after OK covers what the button writes and
    // not what opening did.
    const QByteArray Before = Body();
    QTest::mouseClick(F.OKBtn(), Qt::LeftButton);
    // The entry of the window restores the same bill.
    kr::UserEdits().Clear();
    EXPECT_EQ(Body(), Before);
}

TEST_F(FASWindow, APartWithoutAspectIsAskedForOne)
{
    PartAt(0)->StoreNatureOfProceedings(0);
    QString Label;
    QString Caption;
    // Armed before Open, because the dialog appears inside that call and needs its OK pressed for
    // Open to go on. The texts are copied out here so that they can be checked once the dialog is
    // gone.
    kr::test::WhenShown<TFASNOPForm>([&](TFASNOPForm& Dialog) {
        Label = Dialog.AspectLabel()->text();
        Caption = Dialog.windowTitle();
        QTest::mouseClick(Dialog.OKBtn(), Qt::LeftButton);
    });
    TEditFASForm& F = Open({AddStep(0)});
    // OK was pressed without a choice, so the part stays at aspect 0, and the window opens with
    // the warning and with FAS disabled.
    EXPECT_EQ(Label, QStringLiteral("Aspect for Part 1"));
    EXPECT_EQ(Caption, QStringLiteral("Aspect..."));
    EXPECT_EQ(F.WarningLabel()->text(), QStringLiteral("The part is set to Not Specified and FAS does not apply."));
    EXPECT_FALSE(F.FASEnabledBox()->isEnabled());
}

// The aspect chosen in the dialog and the new type of a step the user
// agreed to change are each journalled before they are made, so that Undo
// takes back that change and nothing earlier.
TEST_F(FASWindow, TheAspectAndTheChangedStepTypeAreEachOneEntryThatUndoes)
{
    PartAt(0)->StoreNatureOfProceedings(0);
    TProceduralStep* Step = AddStep(0);
    // A type that is not advocacy, which makes the window ask whether to change it. The Yes
    // scripted below agrees.
    Step->SetProcType(stOtherAttendance);
    kr::UserEdits().Clear();
    const QByteArray Before = Body();
    RegisterFASWindow(H);
    Prompts.Script({TPromptAnswer::Yes});
    // The aspect dialog comes before the edit window. The handler for the edit window is armed
    // inside the first one, before OK lets the program go on to open it.
    kr::test::WhenShown<TFASNOPForm>([&](TFASNOPForm& Dialog) {
        Dialog.NatureOfProceedingsBox()->setCurrentIndex(Children);
        kr::test::WhenShown<TEditFASForm>([](TEditFASForm& F) { QTest::mouseClick(F.CancelBtn(), Qt::LeftButton); });
        QTest::mouseClick(Dialog.OKBtn(), Qt::LeftButton);
    });
    // Cancel makes the result false, yet the new type and aspect remain. They were made on the way
    // into the window and are not part of what Cancel drops.
    EXPECT_FALSE(H.ShowEditFAS({Step}));
    EXPECT_TRUE(Step->IsAdvocacy());
    EXPECT_EQ(PartAt(0)->NatureOfProceedings(), Children);
    ASSERT_EQ(kr::UserEdits().Count(), 2);
    // Keyed by field, so the checks do not depend on which entry comes first. Two entries for one
    // field would fall together and fail the next check.
    QMap<QString, TUserEdit*> Entries;
    for (int i = 0; i < 2; ++i)
        Entries.insert(kr::UserEditAt(i)->Field(), kr::UserEditAt(i));
    ASSERT_TRUE(Entries.contains(QStringLiteral("Type")) && Entries.contains(QStringLiteral("Aspect")));
    EXPECT_EQ(Entries[QStringLiteral("Type")]->WindowType(), wtEditFAS);
    EXPECT_EQ(Entries[QStringLiteral("Type")]->DataType(), dtProcSteps);
    EXPECT_EQ(Entries[QStringLiteral("Aspect")]->DataType(), dtParts);

    // The first undo puts the aspect back to 0 and leaves the step as advocacy. The second one
    // takes back the type.
    ASSERT_TRUE(UndoUI->UndoNext());
    EXPECT_EQ(PartAt(0)->NatureOfProceedings(), 0);
    // Fetched from the part again after each undo, so the check does not rely on Step still being
    // the object in the bill.
    auto* Undone = static_cast<TProceduralStep*>(PartAt(0)->ProceduralSteps()->GetItem(0));
    EXPECT_TRUE(Undone->IsAdvocacy());
    ASSERT_TRUE(UndoUI->UndoNext());
    Undone = static_cast<TProceduralStep*>(PartAt(0)->ProceduralSteps()->GetItem(0));
    EXPECT_FALSE(Undone->IsAdvocacy());
    EXPECT_EQ(Body(), Before);
}

TEST_F(FASWindow, OKIsOneEntryAndCancelWritesNothing)
{
    TProceduralStep* Step = AddStep(0);
    const QByteArray Before = Body();
    {
        TEditFASForm& F = Open({Step});
        Type(F.FEInitialsBox(), "JS");
        QTest::mouseClick(F.CancelBtn(), Qt::LeftButton);
        EXPECT_TRUE(Step->FAS()->FEInitials().isEmpty());
        EXPECT_EQ(Body(), Before);
    }
    TEditFASForm& F = Open({Step});
    Type(F.FEInitialsBox(), "JS");
    Type(F.BoltOnTravelReasonsBox(), "Remote court");
    QTest::mouseClick(F.OKBtn(), Qt::LeftButton);
    EXPECT_EQ(Step->FAS()->FEInitials(), QStringLiteral("JS"));
    // Two boxes were changed but there is one entry, so a single undo must restore both. The count
    // also shows that the cancelled window left no entry behind.
    ASSERT_EQ(kr::UserEdits().Count(), 1);
    ASSERT_TRUE(UndoUI->UndoNext());
    EXPECT_EQ(Body(), Before);
}

TEST_F(FASWindow, EveryControlShowsWholeAndApartFromTheOthers)
{
    TEditFASForm& F = Open({AddStep(0)});
    // Sizes and positions are settled once the window is really shown, so nothing is measured
    // before that.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&F));
    const QSize Needed = F.minimumSizeHint();
    EXPECT_LE(Needed.width(), 1600);
    // It opens with the room its controls need, as far as the screen has it
    // (the test's screen may be smaller than a real one).
    const QSize Screen = F.screen()->availableGeometry().size();
    EXPECT_GE(F.width(), std::min(Needed.width(), Screen.width()));
    EXPECT_GE(F.height(), std::min(Needed.height(), Screen.height()));
    // Grows the window to the size its controls need, even beyond a small test screen, and never
    // shrinks it. The events then let the layout move the controls before they are measured.
    F.resize(F.size().expandedTo(Needed));
    QCoreApplication::processEvents();
    QList<QWidget*> Shown;
    // Collects the labels and input controls that are visible within the window. The edit line
    // inside an editable combo box is passed over, because it is meant to lie within its parent.
    for (QWidget* W : F.findChildren<QWidget*>())
        if ((qobject_cast<QLabel*>(W) || qobject_cast<QLineEdit*>(W) || qobject_cast<QComboBox*>(W)
             || qobject_cast<QCheckBox*>(W))
            && W->isVisibleTo(&F) && !qobject_cast<QComboBox*>(W->parentWidget()))
            Shown << W;
    // Guards against a filter that finds next to nothing, with which the loops below would pass
    // without checking anything.
    ASSERT_GT(Shown.size(), 20);
    for (QWidget* W : Shown) {
        // geometry() is relative to the parent, so the place is mapped to the window before it is
        // compared with the window's area. Overlap is tested between children of the same parent,
        // whose geometries share one origin.
        const QRect Place(W->mapTo(&F, QPoint(0, 0)), W->size());
        const QString Name = W->objectName().isEmpty() ? W->property("text").toString() : W->objectName();
        EXPECT_TRUE(F.rect().contains(Place)) << Name.toStdString();
        EXPECT_GE(W->width(), W->minimumSizeHint().width()) << Name.toStdString() << " is clipped";
        for (QWidget* Other : Shown)
            if (Other != W && Other->parentWidget() == W->parentWidget())
                EXPECT_FALSE(W->geometry().intersects(Other->geometry()))
                    << Name.toStdString() << " lies over " << Other->objectName().toStdString();
    }
}
