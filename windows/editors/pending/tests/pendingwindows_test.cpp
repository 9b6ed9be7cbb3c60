// The pending work windows driven offscreen: the Pending Work window's
// boxes, "^" buttons, location letters and hint, its moves with their entry
// and their progress, "Create New Part"; the Move to Pending window; the
// notes windows and the work list windows with their names and captions.
#include "windows/editors/pending/itemlistforms.h"
#include "windows/editors/pending/movetopendingform.h"
#include "windows/editors/pending/pendingwindows.h"
#include "windows/editors/pending/pendingworkform.h"
#include "windows/editors/pending/searchresultsforms.h"

#include "hub/tests/hubcasetest.h"
#include "core/bill/datachecks.h"
#include "core/bill/part.h"
#include "core/casefile/undohub.h"
#include "core/framework/kroptions.h"
#include "core/framework/shortcuts.h"
#include "core/model/notes.h"
#include "core/model/party.h"
#include "core/work/feeearner.h"
#include "core/work/partywork.h"
#include "core/work/vat.h"
#include "grid/control/objectgrid.h"
#include "grid/frame/krgrid.h"
#include "grid/settings/gridsettings.h"
#include "grid/wrappers/kredit.h"
#include "windows/editors/editorsdataclasses.h"
#include "windows/editors/items/editpart.h"
#include "windows/editors/items/itemeditors.h"
#include "windows/editors/items/smalleditors.h"
#include "windows/editors/pendingwork.h"
#include "tests/support/transfertesting.h"
#include "tests/support/windowwaits.h"

#include <QtCore/QScopeGuard>
#include <QtGui/QAction>
#include <QtTest/QTest>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPlainTextEdit>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QToolButton>

namespace {

// Exercises the pending work windows against one open case. SetUp registers the windows with the
// hub, and H's calls then open them and leave their pointers in Windows. A test fills the bill,
// drives a window through its own buttons and grids, and compares three things: what the bill
// holds, what Prompts recorded, and how many entries the undo journal gained. Prompts and edit
// windows are answered by scripts set up beforehand. TearDown deletes the windows while the case
// they show still exists.
class PendingWindows : public THubCaseTest
{
public:
    void SetUp() override
    {
        // The base set-up comes first: the lines after it use the hub, the current bill and its
        // first part.
        THubCaseTest::SetUp();
        RegisterEditorsDataClasses();
        RegisterGridSettingsClasses();
        // Windows is handed over here, so a window opened later through H can be found in its
        // fields and maps.
        RegisterPendingWindows(H, Windows);
        Bill = Cur.Bill();
        // This text shows up in the part's caption: the first part is offered in the Part box as
        // "Part 1: Trial".
        PartAt(0)->SetDescription(QStringLiteral("Trial"));
        auto* FE = static_cast<TFeeEarner*>(Bill->FeeEarners()->Add(nullptr, -1));
        FE->SetDescription(QStringLiteral("Ann"));
    }
    void TearDown() override
    {
        // Windows go before the base tear-down because they refer to the case. A test that opened
        // no window of a kind leaves a null pointer, which delete ignores.
        delete Windows.PendingWork;
        delete Windows.MoveToPending;
        delete Windows.Notes;
        for (auto& [Type, W] : Windows.Atts)
            delete W;
        for (auto& [Type, W] : Windows.Disbs)
            delete W;
        for (auto& [Type, W] : Windows.BudgetWork)
            delete W;
        THubCaseTest::TearDown();
    }

    // Adds a pending attendance straight to the bill, past the grid, so it makes no journal entry
    // of its own for a test to count. Location is where a move would put it; dtFiles stands for no
    // location chosen.
    TPendingAttendance* Att(TkrDataType Location, int32_t Time = 30)
    {
        // An index of -1 appends, so the order of the calls is the order in the list: the second
        // item added is GetItem(1).
        auto* A = static_cast<TPendingAttendance*>(Bill->PendingAtts()->Add(nullptr, -1));
        A->SetProposedLocation(Location);
        A->SetTime(Time);
        return A;
    }
    // Opens the window through the hub as a command would. The check is an EXPECT because an
    // ASSERT returns without a value and will not compile in a function that returns a reference.
    TPendingWorkForm& OpenPending()
    {
        H.ShowPendingWork();
        EXPECT_NE(Windows.PendingWork, nullptr);
        return *Windows.PendingWork;
    }
    static void SelectAll(TkrGrid* Grid)
    {
        // The action is a toggle, so it is triggered only when multi-select is off; a second
        // trigger would turn the mode off again before the rows are selected.
        if (!Grid->MultiSelectMode())
            Grid->aMultiSelect->trigger();
        Grid->aSelectAll->trigger();
    }
    static void Choose(kr::TAssignBox& Box, const QString& Text)
    {
        const int Index = Box.Box->findText(Text);
        // Index 0 is the blank line and findText gives -1 for a missing text, so both are refused.
        // A failed ASSERT leaves this helper only; the calling test carries on.
        ASSERT_GT(Index, 0) << Text.toStdString();
        Box.Box->setCurrentIndex(Index);
    }
    // The length of the undo journal. Tests mostly take it before an action and compare the
    // difference, so that entries already there do not matter.
    int Entries() const { return kr::UserEdits().Count(); }

    TPendingWindows Windows;
    // Taken once in SetUp. After an undo or redo the tests go through Cur.Bill() or PartAt()
    // instead, because undo reads the bill anew and pointers to its earlier items no longer serve.
    TBill* Bill = nullptr;
};

TEST_F(PendingWindows, PendingWorkCaptionsLettersAndTheHint)
{
    TPendingWorkForm& W = OpenPending();
    EXPECT_EQ(W.windowTitle(), QStringLiteral("Pending Work"));
    EXPECT_EQ(W.CommonName(), QStringLiteral("Pending Work Window"));
    EXPECT_EQ(W.Movebtn()->text(), QStringLiteral("Move Selected to Location"));
    // The toggle starts out checked, meaning "selected items only"; one click unchecks it and the
    // button's caption follows. Other tests call setChecked(false) to get the same "move all"
    // state.
    W.MoveToggleBtn()->click();
    EXPECT_EQ(W.Movebtn()->text(), QStringLiteral("Move All to Location"));
    EXPECT_TRUE(W.ShowingAttendanceGrid());
    // No party edit window is registered here: its button waits for one.
    EXPECT_FALSE(W.NewPartyBtn()->isEnabled());

    // The letters pick a location; any other shows the list of letters.
    QComboBox* Locations = W.Box(TPendingWorkForm::fLocation).Box;
    for (const char* Key : {"t", "T"}) {
        // Back to the blank line before each key, so that the second pass cannot succeed on the
        // choice left by the first.
        Locations->setCurrentIndex(0);
        QTest::keyClicks(Locations, QString::fromLatin1(Key));
        EXPECT_EQ(Locations->currentText(), QStringLiteral("Party work standard telephone calls")) << Key;
    }
    QTest::keyClicks(Locations, QStringLiteral("x"));
    EXPECT_TRUE(W.LocationCodeHintShowing());
    // The hint is found by its object name, so renaming the label in the window breaks this
    // lookup.
    auto* Hint = W.findChild<QLabel*>(QStringLiteral("CodeHintWindow"));
    ASSERT_NE(Hint, nullptr);
    // Only the first line of the list is compared; section splits the text at the line breaks.
    EXPECT_EQ(Hint->text().section(QLatin1Char('\n'), 0, 0), QStringLiteral("S: Procedural step attendances"));
    // The hint goes away by itself after a while, so the test has to wait for it rather than check
    // at once.
    EXPECT_TRUE(kr::test::WaitUntil([&W] { return !W.LocationCodeHintShowing(); }));

    // The disbursements view has its own locations and names its codes.
    W.ShowGrid(dtPendingDisbs);
    EXPECT_FALSE(W.ShowingAttendanceGrid());
    // isVisibleTo asks whether the grid would show when the window does, so the answer does not
    // depend on the window being on screen.
    EXPECT_TRUE(W.PendingDisbGrid()->isVisibleTo(&W));
    EXPECT_EQ(W.Box(TPendingWorkForm::fActivity).Label->text(), QStringLiteral("Expenses"));
    // The same combo box now answers to the letters of the disbursement locations, which shows
    // that its contents were changed with the view.
    QTest::keyClicks(Locations, QStringLiteral("m"));
    EXPECT_EQ(Locations->currentText(), QStringLiteral("Miscellaneous disbursements"));
    EXPECT_EQ(W.PendingDisbGrid()->ListDataType(), dtPendingDisbs);
}

TEST_F(PendingWindows, BudgetingEditionMovesWithoutLocationOrParty)
{
    // The edition is set before the window is opened, so that the window comes up in that edition
    // from the start.
    App.SetBudgetEdition(true);
    TPendingWorkForm& W = OpenPending();
    EXPECT_EQ(W.Movebtn()->text(), QStringLiteral("Move Selected"));
    EXPECT_FALSE(W.Box(TPendingWorkForm::fLocation).Box->isVisibleTo(&W));
    EXPECT_FALSE(W.Box(TPendingWorkForm::fParty).Box->isVisibleTo(&W));
    EXPECT_FALSE(W.NewPartyBtn()->isVisibleTo(&W));
}

// Covers the "^" button of a single box against "Apply ALL". The journal count is followed
// throughout: applying the part adds one entry, applying it again none, "Apply ALL" with blank
// boxes none, and clearing the location one more, which makes Before + 2.
TEST_F(PendingWindows, ApplyButtonsSetAndClearWithOneEntry)
{
    Bill->Parts()->Add(nullptr, -1);
    TPendingAttendance* A = Att(dtDocuments);
    TPendingAttendance* B = Att(dtTWAtts);
    TPendingWorkForm& W = OpenPending();
    SelectAll(W.PendingAttGrid());
    kr::TAssignBox& Part = W.Box(TPendingWorkForm::fPart);
    // Choosing in the box changes no item yet; the items take the part when Apply is clicked.
    Choose(Part, QStringLiteral("Part 1: Trial"));
    EXPECT_EQ(Part.Apply->toolTip(), QStringLiteral("Apply Part to selected items"));
    const int Before = Entries();
    Part.Apply->click();
    EXPECT_EQ(A->ProposedPartStr(), QStringLiteral("Part 1: Trial"));
    EXPECT_EQ(B->ProposedPartStr(), QStringLiteral("Part 1: Trial"));
    // Two items changed in one click give one entry, so a single undo takes both back.
    EXPECT_EQ(Entries(), Before + 1);
    Part.Apply->click();
    EXPECT_EQ(Entries(), Before + 1) << "nothing changed, nothing recorded";

    // "Apply ALL" never clears; a blank box's own button does.
    kr::TAssignBox& Location = W.Box(TPendingWorkForm::fLocation);
    // Blanks the boxes, not the items. The Location button's tip turns from applying to clearing
    // because its box is now at index 0.
    W.btClearSel()->click();
    EXPECT_EQ(Location.Box->currentIndex(), 0);
    EXPECT_EQ(Location.Apply->toolTip(), QStringLiteral("Clear Location from selected items"));
    W.btApplyAllSel()->click();
    EXPECT_EQ(A->ProposedLocation(), dtDocuments);
    // With each box blank, "Apply ALL" has nothing to set, so A keeps dtDocuments and the journal
    // does not grow.
    EXPECT_EQ(Entries(), Before + 1);
    Location.Apply->click();
    // dtFiles is the value of an item without a location. A had dtDocuments and B had dtTWAtts,
    // and both are cleared by the one click.
    EXPECT_EQ(A->ProposedLocation(), dtFiles);
    EXPECT_EQ(B->ProposedLocation(), dtFiles);
    EXPECT_EQ(Entries(), Before + 2);
}

TEST_F(PendingWindows, AMoveIsOneEntryUndoneToTheSameBytes)
{
    Att(dtDocuments);
    Att(dtCostsAtts);
    // The odd one out: without a location it cannot be placed, so of the three items two move and
    // this one stays, as the message below counts.
    Att(dtFiles);
    TPendingWorkForm& W = OpenPending();
    W.MoveToggleBtn()->setChecked(false);
    // The whole bill is written out and compared as bytes, so a side effect of the move that no
    // single check looks at would still show after undo.
    const QByteArray Before = kr::test::WriteBody(*Bill);
    const int Entries0 = Entries();
    W.MovebtnClick();
    EXPECT_EQ(Prompts.Messages.value(0),
              QStringLiteral("2 items moved to their new location. 1 item skipped due to insufficient location "
                             "information."));
    EXPECT_EQ(Entries(), Entries0 + 1);
    EXPECT_EQ(Bill->PendingAtts()->Count(), 1);
    // Taken before the undo, as the state that redo has to bring back exactly.
    const QByteArray After = kr::test::WriteBody(*Bill);
    ASSERT_TRUE(UndoUI->UndoNext());
    EXPECT_EQ(kr::test::WriteBody(*Cur.Bill()), Before);
    ASSERT_TRUE(UndoUI->RedoNext());
    EXPECT_EQ(kr::test::WriteBody(*Cur.Bill()), After);

    // Nothing placed and nothing made: no entry.
    Prompts.Messages.clear();
    W.MovebtnClick();
    // Only the item without a location is left, so the second move places nothing. An entry here
    // would give the user an undo step that does nothing.
    EXPECT_EQ(Entries(), Entries0 + 1);
    EXPECT_EQ(Prompts.Messages.value(0),
              QStringLiteral("0 items moved to their new location. 1 item skipped due to insufficient location "
                             "information."));
}

// Two ways a negative time stops a move. If the negative item is among those to be moved, the move
// is refused outright; if it merely exists in the list while others are selected, the user is
// asked first. Neither path may move an item or make an entry.
TEST_F(PendingWindows, NegativeTimeIsRefusedOrQuestioned)
{
    TPendingAttendance* Negative = Att(dtDocuments);
    Negative->SetNegativeTime(true);
    Att(dtDocuments);
    TPendingWorkForm& W = OpenPending();
    W.MoveToggleBtn()->setChecked(false);
    const int Entries0 = Entries();
    W.MovebtnClick();
    EXPECT_EQ(Prompts.Messages.value(0), QStringLiteral("You cannot move items with negative time values."));
    EXPECT_EQ(Bill->PendingAtts()->Count(), 2);
    // Only the positive one chosen: the question, and No moves nothing.
    W.MoveToggleBtn()->setChecked(true);
    // Index 1 is the second attendance added, the one with positive time.
    W.PendingAttGrid()->SelectRow(static_cast<TGridRowItem*>(Bill->PendingAtts()->GetItem(1)));
    // The answer has to be in place before the click, because the question is put and answered
    // while MovebtnClick runs.
    Prompts.Script({TPromptAnswer::No});
    W.MovebtnClick();
    EXPECT_EQ(Prompts.Questions.value(0),
              QStringLiteral("Items with negative time values exist. These should normally be resolved before moving "
                             "Pending Work Items.\nDo you still want to proceed?"));
    EXPECT_EQ(Bill->PendingAtts()->Count(), 2);
    EXPECT_EQ(Entries(), Entries0);
}

TEST_F(PendingWindows, ALongMoveShowsItsProgressAndIgnoresInput)
{
    // Enough items for the move to report its progress several times over.
    for (int i = 0; i < 1000; ++i)
        Att(dtDocuments, 6);
    TPendingWorkForm& W = OpenPending();
    W.MoveToggleBtn()->setChecked(false);
    int Steps = 0;
    // Each flag starts true and is and-ed at each step, so one bad step leaves it false even if
    // later steps are good.
    bool BarShown = true, GridsDisabled = true, StillOpen = true;
    // Runs in the middle of the move. Besides looking at the bar and the grid, it tries to start a
    // second move and to close the window; both have to be ignored while the first move is still
    // working through the items.
    W.MoveProgressHook = [&] {
        ++Steps;
        BarShown &= W.ProgressBar()->isVisible();
        GridsDisabled &= !W.PendingAttGrid()->isEnabled();
        W.MovebtnClick();
        W.close();
        StillOpen &= W.isVisible();
    };
    const int Entries0 = Entries();
    W.MovebtnClick();
    // 1000 items in 20 steps is one report for each 50 items on average. A change to how often the
    // move reports alters this number.
    EXPECT_EQ(Steps, 20);
    EXPECT_TRUE(BarShown);
    EXPECT_TRUE(GridsDisabled);
    EXPECT_TRUE(StillOpen);
    EXPECT_FALSE(W.ProgressBar()->isVisible());
    EXPECT_EQ(PartAt(0)->Documents()->Count(), 1000);
    EXPECT_EQ(Entries(), Entries0 + 1);
    // The whole list of messages is compared, so a message from one of the moves attempted inside
    // the hook would fail here as well.
    EXPECT_EQ(Prompts.Messages, QStringList(QStringLiteral("1000 items moved to their new location.")));
}

TEST_F(PendingWindows, RoutineShortcutsStepByTheItemsUnit)
{
    // The option is switched on before the window opens; with it, Ctrl and a location letter act
    // on routine items.
    Karvell->Options().SetPendingWindowUseRoutineShortCuts(true);
    TPendingWorkForm& W = OpenPending();
    int Key = 'T';
    // With nothing in the list, the first Ctrl+T makes an item already placed at the telephone
    // calls, with a time of 6.
    ASSERT_TRUE(W.FormShortCut(Key, kr::ssCtrl));
    ASSERT_EQ(Bill->PendingAtts()->Count(), 1);
    auto* A = static_cast<TPendingAttendance*>(Bill->PendingAtts()->GetItem(0));
    EXPECT_EQ(A->Time(), 6);
    EXPECT_EQ(A->ProposedLocation(), dtPartyWorkStandardTCs);
    // The second press finds that item and adds another unit, 6 + 6 = 12; with Shift a unit is
    // taken off again, back to 6.
    W.FormShortCut(Key, kr::ssCtrl);
    EXPECT_EQ(A->Time(), 12);
    W.FormShortCut(Key, kr::ssCtrl | kr::ssShift);
    EXPECT_EQ(A->Time(), 6);
    // A count moved back from the bill goes up and down by one.
    A->SetTime(0);
    A->SetRateClass(rcTC);
    // An item rated by the call holds a number of calls, not minutes, so Ctrl+T takes 2 to 3 and
    // not to 8.
    A->SetTime(2);
    W.FormShortCut(Key, kr::ssCtrl);
    EXPECT_EQ(A->Time(), 3);
    W.FormShortCut(Key, kr::ssCtrl | kr::ssShift);
    W.FormShortCut(Key, kr::ssCtrl | kr::ssShift);
    W.FormShortCut(Key, kr::ssCtrl | kr::ssShift);
    W.FormShortCut(Key, kr::ssCtrl | kr::ssShift);
    // Four steps down from 3 go 2, 1, 0 and 0: the count stops at zero and does not turn negative.
    EXPECT_EQ(A->Time(), 0);
}

TEST_F(PendingWindows, CreateNewPartKeepsOneEntryOrNone)
{
    // The button opens the edit window of a part, so the item editors have to be registered before
    // it is clicked.
    kr::RegisterItemEditors(H);
    TPendingWorkForm& W = OpenPending();
    const int Parts0 = Bill->Parts()->Count();
    const int Entries0 = Entries();
    const QByteArray Before = kr::test::WriteBody(*Bill);
    // Set up before the click, since the edit window opens and closes within it. The part is
    // cancelled, and afterwards the bill must match its earlier bytes, not just have the same
    // number of parts.
    kr::test::WhenShown<TkrEditWindow>([](TkrEditWindow& Edit) { Edit.CancelBtn()->click(); });
    W.NewPartBtn()->click();
    EXPECT_EQ(Bill->Parts()->Count(), Parts0);
    EXPECT_EQ(Entries(), Entries0);
    EXPECT_EQ(kr::test::WriteBody(*Bill), Before);

    kr::test::WhenShown<TkrEditWindow>([](TkrEditWindow& Edit) {
        if (auto* Desc = Edit.findChild<QLineEdit*>(QStringLiteral("DescBox")))
            Desc->setText(QStringLiteral("Appeal"));
        Edit.OKBtn()->click();
    });
    W.NewPartBtn()->click();
    ASSERT_EQ(Bill->Parts()->Count(), Parts0 + 1);
    EXPECT_EQ(Entries(), Entries0 + 1);
    const QByteArray After = kr::test::WriteBody(*Bill);
    ASSERT_TRUE(UndoUI->UndoNext());
    EXPECT_EQ(Cur.Bill()->Parts()->Count(), Parts0);
    ASSERT_TRUE(UndoUI->RedoNext());
    EXPECT_EQ(kr::test::WriteBody(*Cur.Bill()), After);

    // With the history off, earlier entries stay.
    Karvell->Options().SetEnableHistory(false);
    const int Kept = Entries();
    kr::test::WhenShown<TkrEditWindow>([](TkrEditWindow& Edit) { Edit.OKBtn()->click(); });
    Windows.PendingWork->NewPartBtn()->click();
    // With the history off, making a part adds no entry, and it must not drop those made earlier
    // either.
    EXPECT_EQ(Entries(), Kept);
}

// The VAT editor's OK inside "Create New Part": the part window's Cancel
// leaves the parts, the body and the journal as they were; its OK keeps one
// entry, undone removing the part and redone restoring it with its VAT and
// description.
TEST_F(PendingWindows, CreateNewPartWithItsVATIsOneEntryOrNone)
{
    kr::RegisterItemEditors(H);
    TPendingWorkForm& W = OpenPending();
    const int Parts0 = Bill->Parts()->Count();
    const int Entries0 = Entries();
    const QByteArray Before = kr::test::WriteBody(*Bill);
    // Builds the handler for the part window. It confirms the VAT window opened from there, then
    // ends the part with OK or Cancel. The flag is captured by copy because the handler runs after
    // this function has returned.
    const auto VATThen = [](bool OK) {
        return [OK](TkrEditWindow& Edit) {
            auto* Part = dynamic_cast<TEditPartWindow*>(&Edit);
            ASSERT_NE(Part, nullptr);
            // Armed before the VAT button is clicked, because that click opens the inner window
            // while the part window is still up.
            kr::test::WhenShown<TEditVATForm>([](TEditVATForm& VAT) {
                VAT.VatRateBox()->setText(QStringLiteral("12.5"));
                VAT.OKBtn()->click();
            });
            Part->VATBtn()->click();
            Part->DescBox()->setPlainText(QStringLiteral("Appeal"));
            (OK ? Edit.OKBtn() : Edit.CancelBtn())->click();
        };
    };
    // The VAT window is confirmed but the part is cancelled: the outer Cancel wins, so the VAT
    // change may leave neither a change in the bill nor an entry.
    kr::test::WhenShown<TkrEditWindow>(VATThen(false));
    W.NewPartBtn()->click();
    EXPECT_EQ(Bill->Parts()->Count(), Parts0);
    EXPECT_EQ(Entries(), Entries0);
    EXPECT_EQ(kr::test::WriteBody(*Bill), Before);

    kr::test::WhenShown<TkrEditWindow>(VATThen(true));
    W.NewPartBtn()->click();
    ASSERT_EQ(Bill->Parts()->Count(), Parts0 + 1);
    // The VAT, the description and the new part itself together count as one entry, not one for
    // each window confirmed.
    EXPECT_EQ(Entries(), Entries0 + 1);
    const QByteArray After = kr::test::WriteBody(*Bill);
    ASSERT_TRUE(UndoUI->UndoNext());
    EXPECT_EQ(Cur.Bill()->Parts()->Count(), Parts0);
    EXPECT_EQ(kr::test::WriteBody(*Cur.Bill()), Before);
    ASSERT_TRUE(UndoUI->RedoNext());
    EXPECT_EQ(kr::test::WriteBody(*Cur.Bill()), After);
    ASSERT_EQ(Cur.Bill()->Parts()->Count(), Parts0 + 1);
    // Fetched again after the redo, by position: new parts go to the end, so with one part at the
    // start the new one is at index 1.
    auto* Made = static_cast<TPart*>(Cur.Bill()->Parts()->GetItem(Parts0));
    EXPECT_EQ(Made->VAT()->ActualAmountStr(), QStringLiteral("12.5"));
    EXPECT_EQ(Made->Description(), QStringLiteral("Appeal"));
}

TEST_F(PendingWindows, MoveToPendingCountsByKind)
{
    auto* Party = static_cast<TParty*>(Bill->Parties()->Add(nullptr, -1));
    Party->SetDescription(QStringLiteral("Expert"));
    PartAt(0)->Documents()->Add(nullptr, -1);
    PartAt(0)->MiscDisbs()->Add(nullptr, -1);
    // One document, one miscellaneous disbursement and one disbursement under party work: the
    // message counts by kind, giving 1 attendance and 2 disbursements.
    PartAt(0)->PartyWorkAt(0)->Disbursements()->Add(nullptr, -1);
    H.ShowMoveToPendingForm();
    ASSERT_NE(Windows.MoveToPending, nullptr);
    TkrMoveToPending& W = *Windows.MoveToPending;
    EXPECT_EQ(W.windowTitle(), QStringLiteral("Move Items To Pending Work"));
    EXPECT_TRUE(W.MoveBtn()->isEnabled());
    EXPECT_EQ(W.lbParts()->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(W.MoveBtnClick(), QStringLiteral("1 attendances and 2 disbursements moved to Pending Work"));
    EXPECT_FALSE(W.MoveBtn()->isEnabled());
    EXPECT_EQ(Bill->PendingDisbs()->Count(), 2);

    // Party work kinds alone, with no party: nothing to move.
    W.cbAllNonPW()->click();
    W.cbAllParties()->click();
    // The button follows the boxes that are ticked, not whether anything is there to move. With a
    // party ticked again it is enabled, and the click then reports that nothing was moved.
    EXPECT_FALSE(W.MoveBtn()->isEnabled());
    W.cbAllParties()->click();
    EXPECT_TRUE(W.MoveBtn()->isEnabled());
    EXPECT_EQ(W.MoveBtnClick(), QStringLiteral("No items moved to Pending Work"));

    // A part added later shows unchecked; the earlier checks stay.
    Bill->Parts()->Add(nullptr, -1);
    // The window does not have to be reopened to see the new part; this call refreshes its list
    // while keeping the ticks.
    W.UpdateControls();
    ASSERT_EQ(W.lbParts()->count(), 2);
    EXPECT_EQ(W.lbParts()->item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(W.lbParts()->item(1)->checkState(), Qt::Unchecked);
}

TEST_F(PendingWindows, NotesAreEditedOnlyWhereChanged)
{
    auto* Doc = static_cast<TAttendance*>(PartAt(0)->Documents()->Add(nullptr, -1));
    auto* First = static_cast<TkrNoteItem*>(Doc->Notes()->Add(nullptr, -1));
    auto* Second = static_cast<TkrNoteItem*>(Doc->Notes()->Add(nullptr, -1));
    First->SetNote(QStringLiteral("one"));
    Second->SetNote(QStringLiteral("two"));
    Second->SetIsPrivate(true);
    // The notes window lists the notes of the current object, so this comes before it is opened.
    H.SetCurrentObject(Doc);
    H.ShowNotes();
    ASSERT_NE(Windows.Notes, nullptr);
    EXPECT_TRUE(Windows.Notes->windowTitle().startsWith(QStringLiteral("Notes")));
    EXPECT_EQ(Windows.Notes->CommonName(), QStringLiteral("Notes Window"));
    EXPECT_EQ(Windows.Notes->Grid()->ListDataType(), dtNotes);

    // The first pass presses OK with nothing touched, the second changes both fields. Two notes
    // are edited together each time, one private and one not.
    for (const bool Type : {false, true}) {
        std::unique_ptr<TkrEditWindow> Edit = kr::CreateEditWindow(QStringLiteral("TEditNotesWindow"), nullptr);
        ASSERT_NE(Edit, nullptr);
        auto* Notes = static_cast<TEditNotesWindow*>(Edit.get());
        Notes->SetListDataType(dtNotes);
        Notes->SetWindowType(wtEditNotes);
        Notes->SetObList({First, Second});
        kr::test::WhenShown<TEditNotesWindow>([Type](TEditNotesWindow& N) {
            EXPECT_EQ(N.windowTitle(), QStringLiteral("Edit Notes (2 items)"));
            // The notes read "one" and "two", so the box stays blank. That blank means
            // "differing", and OK without typing must not write it over either note.
            EXPECT_EQ(N.DescBox()->toPlainText(), QString());
            if (Type) {
                // One note of the two is private, hence the half-checked box; a click takes it to
                // checked, which then applies to both.
                EXPECT_EQ(N.PrivateBox()->checkState(), Qt::PartiallyChecked);
                N.PrivateBox()->click();
                EXPECT_EQ(N.PrivateBox()->checkState(), Qt::Checked);
                N.DescBox()->setPlainText(QStringLiteral("both"));
            }
            N.OKBtn()->click();
        });
        // Does not return until the handler set above has clicked OK.
        Edit->exec();
        EXPECT_EQ(First->Note(), Type ? QStringLiteral("both") : QStringLiteral("one"));
        EXPECT_EQ(Second->Note(), Type ? QStringLiteral("both") : QStringLiteral("two"));
        EXPECT_EQ(First->IsPrivate(), Type);
    }
}

// A note added, edited or deleted from the notes window is a change to the
// case like any other row: the file asks to be saved and undo takes it back.
TEST_F(PendingWindows, NoteRowCommandsMarkTheFileChangedAndAreUndone)
{
    auto* Doc = static_cast<TAttendance*>(PartAt(0)->Documents()->Add(nullptr, -1));
    Doc->SetDescription(QStringLiteral("Letter to client"));
    // Looks the notes up afresh at each call, because Doc and its notes are replaced when an undo
    // reads the bill anew.
    const auto NotesOfDoc = [this] {
        return static_cast<TAttendance*>(PartAt(0)->Documents()->GetItem(0))->Notes();
    };
    H.SetCurrentObject(Doc);
    H.ShowNotes();
    ASSERT_NE(Windows.Notes, nullptr);
    TkrGrid* Grid = Windows.Notes->Grid();
    ASSERT_EQ(Grid->ListDataType(), dtNotes);
    kr::SetDeleteAnswerer([](const QString&, const QString&) { return mrYes; });
    // The answerer is shared beyond this test, so it is put back on leaving, also when a failed
    // ASSERT returns early.
    const auto Reset = qScopeGuard([] { kr::SetDeleteAnswerer(nullptr); });
    const auto UndoOne = [&] {
        // Closes the cell editor first, so that it is not still at work on a row that the undo
        // replaces.
        Grid->HideEditor();
        EXPECT_TRUE(UndoUI->UndoNext());
    };
    // The first note current in a window shown afresh, an empty journal and
    // the file unchanged (undo reads the bill anew).
    const auto OnFirstNote = [&] {
        // Leaves the journal empty, so that the next command's entry is number 0. The current
        // object is fetched again before the grid reloads, and the changed flag is cleared last so
        // that none of these steps can leave it set.
        kr::UserEdits().Clear();
        App.SetLastUserEditIndex(0);
        H.SetCurrentObject(static_cast<TkrObj*>(PartAt(0)->Documents()->GetItem(0)));
        Grid->ReloadGrid();
        Grid->SetRowR(0);
        UI->SetDataChangedFlag(false);
    };

    // Add.
    UI->SetDataChangedFlag(false);
    Grid->aAddItem->trigger();
    ASSERT_EQ(NotesOfDoc()->Count(), 1);
    EXPECT_TRUE(UI->DataChangedFlag());
    // An ASSERT, because the lines below read entry 0 and need it to exist.
    ASSERT_EQ(Entries(), 1);
    EXPECT_EQ(kr::UserEditAt(0)->UndoType(), udAddItem);
    EXPECT_EQ(kr::UserEditAt(0)->DataType(), dtNotes);
    UndoOne();
    EXPECT_EQ(NotesOfDoc()->Count(), 0);

    // Edit through the notes' edit window.
    auto* Note = static_cast<TkrNoteItem*>(NotesOfDoc()->Add(nullptr, -1));
    Note->SetNote(QStringLiteral("first"));
    // The note above was put into the bill directly. The reset brings it into the grid and makes
    // sure that the flag and the entry checked below come from the edit alone.
    OnFirstNote();
    kr::test::WhenShown<TEditNotesWindow>([](TEditNotesWindow& N) {
        N.DescBox()->setPlainText(QStringLiteral("second"));
        N.OKBtn()->click();
    });
    Grid->aEditItem->trigger();
    ASSERT_EQ(NotesOfDoc()->Count(), 1);
    EXPECT_EQ(static_cast<TkrNoteItem*>(NotesOfDoc()->GetItem(0))->Note(), QStringLiteral("second"));
    EXPECT_TRUE(UI->DataChangedFlag());
    ASSERT_EQ(Entries(), 1);
    UndoOne();
    EXPECT_EQ(static_cast<TkrNoteItem*>(NotesOfDoc()->GetItem(0))->Note(), QStringLiteral("first"));

    // Delete.
    OnFirstNote();
    Grid->aDeleteItem->trigger();
    EXPECT_EQ(NotesOfDoc()->Count(), 0);
    EXPECT_TRUE(UI->DataChangedFlag());
    ASSERT_EQ(Entries(), 1);
    EXPECT_EQ(kr::UserEditAt(0)->UndoType(), udDeleteItem);
    UndoOne();
    ASSERT_EQ(NotesOfDoc()->Count(), 1);
    EXPECT_EQ(static_cast<TkrNoteItem*>(NotesOfDoc()->GetItem(0))->Note(), QStringLiteral("first"));
}

TEST_F(PendingWindows, WorkListWindowsTakeTheirNames)
{
    // One row per window: the type to open, the name it must carry and the list its grid must
    // show.
    struct Case
    {
        TkrWindowType Type;
        const char* Name;
        TkrDataType List;
    };
    const Case Cases[] = {
        {wtPartyRateLongEOs, "Party Long Emailss Window", dtPartyWorkLongEOs},
        {wtDocuments, "Documents Window", dtDocuments},
        {wtTW, "Travelling & Waiting Window", dtTWAtts},
        {wtMiscDisbs, "Miscellaneous Disbursements Window", dtMiscDisbs},
        {wtCostsDisbs, "Costs Disbursements Window", dtCostsDisbs},
    };
    for (const Case& C : Cases) {
        ASSERT_TRUE(H.OpenWindow(C.Type)) << C.Name;
        // Attendance and disbursement windows are kept in separate maps. count is asked first
        // because the [] of a map would add a null entry for a type that is not there.
        TWorkListForm* W = Windows.Atts.count(C.Type) ? static_cast<TWorkListForm*>(Windows.Atts[C.Type])
                                                      : static_cast<TWorkListForm*>(Windows.Disbs[C.Type]);
        ASSERT_NE(W, nullptr) << C.Name;
        EXPECT_EQ(W->CommonName(), QString::fromUtf8(C.Name));
        EXPECT_EQ(W->Grid()->ListDataType(), C.List) << C.Name;
        EXPECT_LE(W->minimumSizeHint().width(), 1600) << C.Name << ": its toolbar and buttons fit a screen";
    }
    // With the work of all parts shown, the bill's list.
    H.SetWorkForAllParts(true);
    // The same documents window that listed dtDocuments for one part now takes the whole bill's
    // list. Pending work, checked last, belongs to no part and keeps its own list.
    EXPECT_EQ(H.GetListDataType(wtDocuments, QStringLiteral("AttsGrid"), false), dtBillDocs);
    EXPECT_EQ(H.GetListDataType(wtImportedDisbs, QStringLiteral("DisbGrid"), false), dtBillMiscDisbs);
    EXPECT_EQ(H.GetListDataType(wtPendingWork, QStringLiteral("PendingDisbGrid"), false), dtPendingDisbs);
}

TEST_F(PendingWindows, BudgetingWorkWindowsShowTheirPartsWork)
{
    App.SetBudgetEdition(true);
    Bill->Parts()->Add(nullptr, -1);
    Bill->Parts()->SetCurrentItemIndex(1);
    // The second part is made current both in the bill's list and in Cur; the window's title then
    // reads "Part 2", as the parts count from 1 there and from 0 in the list.
    Cur.SetPart(PartAt(1));
    H.ShowDocs();
    // In this edition the documents command opens a window shared by attendances, kept under
    // wtImportedAtts; disbursements likewise come under wtImportedDisbs.
    TBudgetModeWorkForm* Atts = Windows.BudgetWork[wtImportedAtts];
    ASSERT_NE(Atts, nullptr);
    EXPECT_EQ(Atts->windowTitle(), QStringLiteral("Attendances - Part 2"));
    EXPECT_EQ(Atts->CommonName(), QStringLiteral("Attendances Window"));
    EXPECT_EQ(Atts->TheGrid(), Atts->AttGrid());
    H.ShowMiscDisbs();
    TBudgetModeWorkForm* Disbs = Windows.BudgetWork[wtImportedDisbs];
    ASSERT_NE(Disbs, nullptr);
    EXPECT_EQ(Disbs->CommonName(), QStringLiteral("Disbursements Window"));
    EXPECT_EQ(Disbs->TheGrid(), Disbs->DisbGrid());
    EXPECT_EQ(Disbs->Codes().Activity.Label->text(), QStringLiteral("Expenses"));
    EXPECT_FALSE(Disbs->ResolveNegTimeBtn()->isVisibleTo(Disbs));
}

TEST_F(PendingWindows, SearchesFillTheirWindowOrSayNothingWasFound)
{
    for (const kr::TDataCheckCommand& C : kr::DataCheckCommands()) {
        if (C.Check == TDataCheck::SpellCheck)
            continue;
        // Cleared for each search, so that the comparison below asks for exactly one message, that
        // of the search just run.
        Prompts.Messages.clear();
        H.DoSearchFor(C.Check);
        EXPECT_EQ(Prompts.Messages, QStringList(QString::fromLatin1(C.NothingFound))) << C.Caption;
    }
    // Before an export only those switched on run, in their order.
    Karvell->Options().SetExcludedDisbursementsCheck(true);
    Karvell->Options().SetBlankTimeCheck(true);
    Prompts.Messages.clear();
    H.RunExportSearches();
    // The options were switched on in the opposite order, so the blank time coming first shows
    // that the searches keep an order of their own.
    EXPECT_EQ(Prompts.Messages, (QStringList{QStringLiteral("No blank time found"),
                                             QStringLiteral("No excluded disbursements found")}));
}

TEST_F(PendingWindows, AResultsWindowRefreshesAndLetsGoOfItsItems)
{
    auto* Disb = static_cast<TDisbursement*>(PartAt(0)->MiscDisbs()->Add(nullptr, -1));
    Disb->SetDescription(QStringLiteral("Court fee"));
    auto* Other = static_cast<TDisbursement*>(PartAt(0)->MiscDisbs()->Add(nullptr, -1));
    Other->SetDescription(QStringLiteral("Copying"));
    // Set at the end of the handler. Without it the test would pass even if the results window
    // never opened and none of the checks inside had run.
    bool Checked = false;
    kr::test::WhenShown<TAssortedDisbsForm>([&](TAssortedDisbsForm& W) {
        EXPECT_EQ(W.windowTitle(), QStringLiteral("Search for blank disbursements:"));
        EXPECT_EQ(W.List()->Count(), 2);
        EXPECT_TRUE(W.SummaryPanel()->isVisible());
        EXPECT_EQ(W.OKBtn()->text(), QStringLiteral("Close"));
        // Refresh lists what still matches and keeps the window open.
        Other->SetAmount(Currency::FromPounds(5));
        // The window's Cancel button serves as Refresh here. Other now has an amount and no longer
        // counts as blank, so the list shrinks from 2 to 1 while the bill keeps both.
        W.CancelBtn()->click();
        EXPECT_TRUE(W.isVisible());
        EXPECT_EQ(W.List()->Count(), 1);
        EXPECT_EQ(PartAt(0)->MiscDisbs()->Count(), 2) << "no item of the bill is lost";
        // An undo replaces the bill's items: the window holds none of them.
        ASSERT_NE(H.TUndoUIService::CreateUserEdit(udEditWindow, dtMiscDisbs, {Disb}, wtMiscDisbs), nullptr);
        // The entry was made before this change, so the undo has an earlier state to go back to.
        // Disb must not be used once the undo has run.
        Disb->SetDescription(QStringLiteral("Court fees"));
        EXPECT_TRUE(UndoUI->UndoNext());
        EXPECT_EQ(W.List()->Count(), 0);
        // Reloading with an empty list must work too, since the window stays open after the undo.
        W.Grid()->ReloadModalGrid();
        Checked = true;
        // Closes the window so that DoSearchFor can return.
        QTest::keyClick(&W, Qt::Key_Escape);
    });
    H.DoSearchFor(TDataCheck::BlankDisbs);
    EXPECT_TRUE(Checked);
    // Once closed, the results window must not linger as an open one.
    EXPECT_EQ(kr::OpenResultsWindow(true), nullptr);
    EXPECT_EQ(Cur.Bill()->Parts()->Count(), 1);
}

TEST_F(PendingWindows, TheTimeSummaryCountsRoutineItemsApart)
{
    auto* Doc = static_cast<TAttendance*>(PartAt(0)->Documents()->Add(nullptr, -1));
    Doc->SetDescription(QStringLiteral("Letter"));
    Doc->SetEstimated(true);
    Doc->SetTime(90);
    kr::test::WhenShown<TAssortedAttsForm>([](TAssortedAttsForm& W) {
        EXPECT_EQ(W.windowTitle(), QStringLiteral("Search for estimated time: "));
        // The 90 minutes set above are shown as hours and minutes, 1:30.
        EXPECT_EQ(W.FirstLabel()->text(), QStringLiteral("Total Time: 1:30"));
        // Only the start is compared, which leaves the amount itself, a matter of rates, out of
        // this test.
        EXPECT_TRUE(W.SecondLabel()->text().startsWith(QStringLiteral("Approximate Value: £")));
        W.OKBtn()->click();
    });
    H.DoSearchFor(TDataCheck::EstimatedTime);
}

} // namespace
// The same holds for the rows of the work lists' windows, whose new rows
// set no field either.
TEST_F(PendingWindows, WorkRowsAddedOrDeletedMarkTheFileChanged)
{
    kr::SetDeleteAnswerer([](const QString&, const QString&) { return mrYes; });
    const auto Reset = qScopeGuard([] { kr::SetDeleteAnswerer(nullptr); });
    for (const TkrWindowType Type : {wtDocuments, wtMiscDisbs}) {
        ASSERT_TRUE(H.OpenWindow(Type));
        TWorkListForm* W = Windows.Atts.count(Type) ? static_cast<TWorkListForm*>(Windows.Atts[Type])
                                                    : static_cast<TWorkListForm*>(Windows.Disbs[Type]);
        ASSERT_NE(W, nullptr) << Type;
        TkrGrid* Grid = W->Grid();
        // Cleared after the window has opened, so that only the added row can set it again.
        UI->SetDataChangedFlag(false);
        Grid->aAddItem->trigger();
        ASSERT_EQ(Grid->GridRows()->Count(), 1) << Type;
        EXPECT_TRUE(UI->DataChangedFlag()) << Type;
        Grid->HideEditor();
        // Cleared once more, so that the delete has to mark the file itself and cannot pass on the
        // mark left by the add.
        UI->SetDataChangedFlag(false);
        Grid->aDeleteItem->trigger();
        ASSERT_EQ(Grid->GridRows()->Count(), 0) << Type;
        EXPECT_TRUE(UI->DataChangedFlag()) << Type;
    }
}
