// The fixed recoverable costs window over a real bill's record, offscreen:
// the page and its height for each protocol and track, the enabling rules,
// typed amounts and explanations, the disclaimer and the scan indexes.

#include "windows/case/frcform.h"
#include "windows/case/exitcontrols.h"
#include "windows/case/searchform.h"

#include "hub/tests/hubcasetest.h"
#include "core/casefile/undohub.h"
#include "core/casefile/useredit.h"
#include "forms/formsclasses.h"
#include "tests/support/transfertesting.h"
#include "tests/support/windowwaits.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QStackedWidget>

namespace {

using Flag = TFRCForm::TFlag;
using kr::FixedCostsItem;

// Runs the window over the fixed costs record of the fixture's bill. The window finds that record
// itself, so the tests work the controls and then read the result through R().
class FRCWindow : public THubCaseTest
{
public:
    void SetUp() override
    {
        // The breakdown that holds the record is made by its class name.
        RegisterFormsClasses();
        THubCaseTest::SetUp();
        // A fatal failure here skips the test's body. TearDown still runs and copes with a Form
        // that was never made.
        ASSERT_NE(TFRCForm::Record(), nullptr);
        Form = std::make_unique<TFRCForm>();
        Form->SetWindowType(wtFRC);
        Form->show();
    }
    // The window is destroyed while the bill that holds its record is still there.
    void TearDown() override
    {
        Form.reset();
        THubCaseTest::TearDown();
    }
    // Looks the record up at each call instead of keeping a pointer, so it can still be used after
    // an undo.
    TFixedCosts* R() const { return TFRCForm::Record(); }
    // The protocol and track values are also the button ids in their groups. click() is used
    // because it runs the handlers as a user's click would, which checking the button in code does
    // not.
    void Choose(TFixedCostsProtocol Protocol, TFixedCostsTrack Track)
    {
        Form->ProtocolGroup()->button(Protocol)->click();
        Form->TrackGroup()->button(Track)->click();
    }
    QString PageName() const { return Form->FRCPageControl()->currentWidget()->objectName(); }
    std::unique_ptr<TFRCForm> Form;
};

} // namespace

TEST_F(FRCWindow, TheProtocolAndTrackChooseThePageAndItsHeight)
{
    struct Case
    {
        TFixedCostsProtocol Protocol;
        TFixedCostsTrack Track;
        const char* Page;
        int Height;
    };
    // Without a protocol the track chooses the page. With one, the protocol does: RTA gives
    // SheetRTA at 608 for the portal and the intermediate track alike, and ELPL shares that page.
    const Case Cases[] = {
        {fcpNone, fctClaimsPortal, "SheetBlank", 608},      {fcpNone, fctFastTrack, "SheetFT", 690},
        {fcpNone, fctIntermediateTrack, "SheetIT", 846},    {fcpRTA, fctClaimsPortal, "SheetRTA", 608},
        {fcpRTA, fctIntermediateTrack, "SheetRTA", 608},    {fcpELPL, fctFastTrack, "SheetRTA", 608},
        {fcpNIHL, fctIntermediateTrack, "SheetNIHL", 608},
    };
    for (const Case& C : Cases) {
        Choose(C.Protocol, C.Track);
        EXPECT_EQ(PageName(), QLatin1String(C.Page)) << C.Page;
        EXPECT_EQ(Form->PageHeight(), C.Height) << C.Page;
        // A lower screen keeps the window within it; the page then scrolls.
        EXPECT_LE(Form->height(), C.Height) << C.Page;
    }
}

TEST_F(FRCWindow, OnTheEmptyPageOnlyTheLondonWeightingExplanationCanBeEnabled)
{
    Choose(fcpNone, fctClaimsPortal);
    Form->LondonWeightingBox()->click();
    // Goes through all the flags, so one wrongly set on the empty page is caught whichever it is.
    // Each flag must also agree with the state of the control it stands for.
    for (int i = 0; i < TFRCForm::FlagCount; ++i) {
        const auto F = static_cast<Flag>(i);
        EXPECT_EQ(Form->Flag(F), F == TFRCForm::FFRCLondonWeightingExplanation) << i;
        EXPECT_EQ(Form->FlagControl(F)->isEnabled(), Form->Flag(F)) << i;
    }
}

TEST_F(FRCWindow, TheRecordDecidesWhatIsEnabled)
{
    Choose(fcpNone, fctFastTrack);
    // The two values on either side of the limit: band 3 leaves the number of defendants off and
    // band 4 turns it on.
    for (const auto& [Band, Enabled] : {std::pair{3, false}, std::pair{4, true}}) {
        Form->ComplexityBandBox()->setValue(Band);
        EXPECT_EQ(Form->Flag(TFRCForm::FFRCNoOfDefendants), Enabled) << Band;
    }

    Choose(fcpNone, fctIntermediateTrack);
    // Again both sides of a limit: the trial items are off at stage 4 and come on together at
    // stage 5.
    for (const auto& [Stage, Enabled] : {std::pair{4, false}, std::pair{5, true}}) {
        Form->StageGroup(fcasIT)->button(Stage)->click();
        for (Flag F : {TFRCForm::FFRCAdvocacyIT, TFRCForm::FFRCAttendanceWithCounselAtTrial,
                       TFRCForm::FFRCReservedJudgment, TFRCForm::FFRCTrialBundle,
                       TFRCForm::FFRCAdditionalFullTrialDays})
            EXPECT_EQ(Form->Flag(F), Enabled) << Stage << " " << int(F);
    }

    // -1 stands for no stage chosen. It is written straight to the record, which the window does
    // not notice until UpdateControls. The advocacy item, on at stage 5 just before, must then go
    // off again.
    R()->SetStageAdj(-1);
    Form->UpdateControls();
    EXPECT_EQ(Form->StageGroup(fcasIT)->checkedButton(), nullptr);
    for (Flag F : {TFRCForm::FFRCAdviceOnDefence, TFRCForm::FFRCAdvocacyIT, TFRCForm::FFRCDefenceToCounterclaim,
                   TFRCForm::FFRCAdvocacyReducedIT})
        EXPECT_FALSE(Form->Flag(F)) << int(F);
}

TEST_F(FRCWindow, AnAmountIsReadAsMoneyAndRedrawsOnlyItselfAndTheTotal)
{
    Choose(fcpNone, fctIntermediateTrack);
    // The tick box and the amount box are both found by this number within the same area, so they
    // belong to one item.
    const int Item = int(FixedCostsItem::ADRMeeting);
    Form->ItemBox(fcasIT, Item)->click();
    TExitEdit* Amount = Form->AmountBox(fcasIT, Item);
    struct Case
    {
        const char* Typed;
        const char* Shown;
    };
    // "12,500" loses its comma and gains two decimals. Text that is no number becomes 0.00, in the
    // box as well as in the record.
    for (const Case& C : {Case{"12,500", "12500.00"}, Case{"letters", "0.00"}}) {
        // A redraw would show the record's value here again.
        Form->ComplexityBandBox()->blockSignals(true);
        // With the signals blocked the 3 stays in the box and does not reach the record. It serves
        // as a marker for the check at the end of the loop.
        Form->ComplexityBandBox()->setValue(3);
        Form->ComplexityBandBox()->blockSignals(false);
        Amount->setText(QString::fromUtf8(C.Typed));
        Amount->ControlExit();
        EXPECT_EQ(Amount->text(), QLatin1String(C.Shown)) << C.Typed;
        EXPECT_EQ(R()->ItemAmountStr(FixedCostsItem::ADRMeeting), QLatin1String(C.Shown)) << C.Typed;
        EXPECT_EQ(Form->TotalLabel()->text(), QStringLiteral("Total: £") + R()->TotalAmountStr()) << C.Typed;
        // The marker is still there, so leaving the amount box did not redraw the complexity band
        // from the record.
        EXPECT_EQ(Form->ComplexityBandBox()->value(), 3) << C.Typed;
    }
}

TEST_F(FRCWindow, ThePromptIsNoExplanation)
{
    Choose(fcpNone, fctFastTrack);
    TExitMemo* Memo = Form->ExplanationBox(fcasFT, TFRCForm::StageItem);
    EXPECT_EQ(Memo->toPlainText(), QStringLiteral("Explanation"));
    // The box shows this word while the record has no explanation. On exit it counts as empty in
    // either case of letters, and the box goes back to the prompt's own spelling.
    for (const char* Typed : {"EXPLANATION", "explanation"}) {
        Memo->setPlainText(QLatin1String(Typed));
        Memo->ControlExit();
        EXPECT_TRUE(R()->StageExplanation().isEmpty()) << Typed;
        EXPECT_EQ(Memo->toPlainText(), QStringLiteral("Explanation")) << Typed;
    }
    Memo->setPlainText(QStringLiteral("Settled early"));
    Memo->ControlExit();
    EXPECT_EQ(R()->StageExplanation(), QStringLiteral("Settled early"));
}

TEST_F(FRCWindow, TheDisclaimerHasTwoParagraphs)
{
    Form->DisclaimerLabelClick();
    ASSERT_EQ(Prompts.Messages.size(), 1);
    // The paragraphs are parted by one blank line, so exactly two pieces must come out.
    const QStringList Paragraphs = Prompts.Messages.first().split(QStringLiteral("\n\n"));
    ASSERT_EQ(Paragraphs.size(), 2);
    EXPECT_TRUE(Paragraphs[0].startsWith(QStringLiteral("The amounts are provided by us in good faith")));
    EXPECT_TRUE(Paragraphs[1].endsWith(QStringLiteral("an untrained person can acquire such knowledge.")));
}

TEST_F(FRCWindow, TheScanIndexesFollowThePage)
{
    struct Case
    {
        TFixedCostsProtocol Protocol;
        TFixedCostsTrack Track;
        int Index;
        const char* Control; // empty: none
    };
    // The same index leads to different boxes: 5 is the fast track or intermediate track box
    // without a protocol, and nothing under RTA. 7 follows the protocol and has no control on the
    // empty page.
    const Case Cases[] = {
        {fcpNone, fctClaimsPortal, 0, "FRCHearingDateBox"},
        {fcpNone, fctClaimsPortal, 3, ""},
        {fcpNone, fctClaimsPortal, 7, ""},
        {fcpNone, fctFastTrack, 3, "FRCStageExplanationFTBox"},
        {fcpNone, fctFastTrack, 5, "FRCStatementOfCaseExplanationFTBox"},
        {fcpNone, fctIntermediateTrack, 5, "FRCStatementOfCaseExplanationITBox"},
        {fcpRTA, fctFastTrack, 5, ""},
        {fcpRTA, fctFastTrack, 7, "FRCAdvocacyExplanationRTABox"},
        {fcpNIHL, fctFastTrack, 7, "FRCAdvocacyExplanationNIHLBox"},
        {fcpNone, fctFastTrack, 13, "FRCApprovalOfSettlementExplanationBox"},
        {fcpNone, fctFastTrack, 14, "FRCAdviceOnDamagesForChildExplanationBox"},
        {fcpNone, fctFastTrack, 15, ""},
    };
    for (const Case& C : Cases) {
        Choose(C.Protocol, C.Track);
        QWidget* Control = Form->GetIndexedControl(C.Index);
        // A null control is compared as an empty name, which is how the table marks an index
        // without a control.
        EXPECT_EQ(Control ? Control->objectName() : QString(), QLatin1String(C.Control)) << C.Index;
    }
}

TEST_F(FRCWindow, RedrawingWritesNothing)
{
    Choose(fcpNone, fctIntermediateTrack);
    // Taken after the page is chosen, since that does change the record. Filling controls in code
    // can emit the same signals as a user's edit, and a redraw must not let those write. The
    // second redraw would show a change that builds up.
    const QByteArray Before = kr::test::WriteBody(*Cur.Bill());
    Form->UpdateControls();
    Form->UpdateControls();
    EXPECT_EQ(kr::test::WriteBody(*Cur.Bill()), Before);
}

// A redraw while an explanation has the focus leaves that box first, whose
// exit redraws: once, not over and over until the stack runs out (as
// closing the window after typing an explanation did).
TEST_F(FRCWindow, ARedrawFromAnExplanationBoxWithTheFocusRunsOnce)
{
    Choose(fcpNone, fctIntermediateTrack);
    // Enables the explanation box, which could not take the focus while disabled.
    Form->LondonWeightingBox()->click();
    ASSERT_TRUE(kr::test::ShowActive(*Form));
    TExitMemo* Memo = Form->LondonWeightingExplanationBox();
    Memo->setFocus();
    QCoreApplication::processEvents();
    // Without the focus in the box the redraw would not pass through its exit, and the test would
    // prove nothing.
    ASSERT_EQ(QApplication::focusWidget(), Memo);
    Memo->setPlainText(QStringLiteral("Solicitors in central London"));
    // The text is so far in the box alone. The redraw has to store it through the exit before it
    // shows the record again, or the typing would be lost.
    Form->UpdateControls();
    EXPECT_EQ(R()->LondonWeightingExplanation(), QStringLiteral("Solicitors in central London"));
    Form->close();
    EXPECT_EQ(R()->LondonWeightingExplanation(), QStringLiteral("Solicitors in central London"));
    // Taking the window down with the focus in a box runs none of its
    // handlers on a part of the window already gone.
    ASSERT_TRUE(kr::test::ShowActive(*Form));
    Form->findChild<QWidget*>(QStringLiteral("FRCHearingDateBox"))->setFocus();
    QCoreApplication::processEvents();
    Form.reset();
}

// The record is part of the bill: each change made in the window is one
// history entry, so that Undo takes back that change and not an earlier
// one with it; a choice clicked again or a box left unchanged adds none.
TEST_F(FRCWindow, EachChangeIsOneEntryThatUndoesItAlone)
{
    // Emptied so that the counts below are those of the window's own changes.
    kr::UserEdits().Clear();
    Form->TrackGroup()->button(fctFastTrack)->click();
    EXPECT_EQ(R()->Track(), fctFastTrack);
    ASSERT_EQ(kr::UserEdits().Count(), 1);
    EXPECT_EQ(kr::UserEditAt(0)->Field(), QStringLiteral("Track"));
    EXPECT_EQ(kr::UserEditAt(0)->WindowType(), wtFRC);
    // A button that is already checked still emits clicked, so the window itself has to see that
    // the track is the same and add no entry.
    Form->TrackGroup()->button(fctFastTrack)->click();
    EXPECT_EQ(kr::UserEdits().Count(), 1);
    // The state between the two changes, which the first undo must bring back exactly.
    const QByteArray FastTrack = kr::test::WriteBody(*Cur.Bill());

    Form->ProtocolGroup()->button(fcpRTA)->click();
    EXPECT_EQ(kr::UserEdits().Count(), 2);
    TExitEdit* Value = Form->findChild<TExitEdit*>(QStringLiteral("FRCMonetaryValueBox"));
    ASSERT_NE(Value, nullptr);
    // Leaving the box without typing must not count as a change, so the count stays at 2.
    Value->ControlExit();
    EXPECT_EQ(kr::UserEdits().Count(), 2);

    ASSERT_TRUE(UndoUI->UndoNext());
    // The protocol goes back while the track stays on fast track, so the first undo took one
    // change. The second undo then returns the track to the portal.
    EXPECT_EQ(TFRCForm::Record()->Protocol(), fcpNone);
    EXPECT_EQ(TFRCForm::Record()->Track(), fctFastTrack);
    EXPECT_EQ(kr::test::WriteBody(*Cur.Bill()), FastTrack);
    ASSERT_TRUE(UndoUI->UndoNext());
    EXPECT_EQ(TFRCForm::Record()->Track(), fctClaimsPortal);
}

TEST_F(FRCWindow, ASearchHitInAnExplanationOpensTheWindowWithItSelected)
{
    // The window from SetUp is put away first, so the one examined below is the one the scan
    // opens.
    Form.reset();
    TFRCForm* Opened = nullptr;
    RegisterFRCWindow(H, Opened);
    R()->SetLondonWeighting(true);
    R()->SetLondonWeightingExplanation(QStringLiteral("Inner London court"));
    TCaseScanWindows Scans(H);
    // In "Inner London court" the hit starts at offset 6, after "Inner " counted from 0, and is 6
    // characters long, which selects "London".
    Scans.ShowNonGrid(wtFRC, 2, 6, 6, nullptr, false);
    ASSERT_NE(Opened, nullptr);
    EXPECT_EQ(Opened->LondonWeightingExplanationBox()->textCursor().selectedText(), QStringLiteral("London"));
    // Form does not own this window, so TearDown would not destroy it.
    delete Opened;
}
