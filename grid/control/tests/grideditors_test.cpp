// The combo's codes and code hints, the spin editor's limits, the combo's
// caret, the hint window and hints after a short pause, and spelling marks
// with replacement from the right-click menu.
#include "core/framework/spelling/speller.h"
#include "grid/control/tests/gridfixture.h"

#include <QtCore/QTemporaryDir>
#include <QtGui/QClipboard>
#include <QtWidgets/QMenu>

#include <gtest/gtest.h>

namespace {

// Drives the grid's in-place editors with synthesized keys, clicks and wheel turns, then checks
// the editor's text, the hint windows and the values stored in the rows. The fixture puts a text,
// a combo and a spin column over four rows in a shown, active window. A test sets its callbacks
// first and then moves the current cell, because reaching a cell opens its editor. Grid
// coordinates count the header as row 0 and the row numbers as column 0, so Rows.Row(1) is grid
// row 2. The spelling tests build on the same fixture and add a speller.
class EditorsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Text = AddColumn(Cols, tcText, QStringLiteral("Text"), edNormal, 200);
        Combo = AddColumn(Cols, tcCombo, QStringLiteral("Combo"), edComboEdit, 150);
        Spin = AddColumn(Cols, tcSpin, QStringLiteral("Spin"), edSpinEdit, 80);
        for (int i = 0; i < 4; ++i)
            Rows.AddRow(QStringLiteral("row %1").arg(i + 1));
        Rows.SetCurrentItemIndex(0);
        G = Host.Grid;
        // The order matters to the wheel test, which steps from index 0 to index 1.
        G->OnGetComboItems = [](TObjectGrid*, TGridColItem*, QStringList& Items) {
            Items << QStringLiteral("Attendance") << QStringLiteral("Letter out") << QStringLiteral("Telephone call");
        };
        G->SetColumns(&Cols);
        G->SetRows(&Rows);
        Host.ShowActive();
    }

    // The lists are declared before Host, so they are destroyed after it and the grid never
    // outlives the rows and columns it points to.
    TestList Cols;
    TestList Rows;
    GridHost Host;
    TObjectGrid* G = nullptr;
    TGridColItem *Text, *Combo, *Spin;
};

TEST_F(EditorsTest, SingleKeyCodesSelectTheirItemOrShowTheShortcutHelp)
{
    // The returned number is the length of a code: with 1, a single key is already a complete code
    // and is looked up at once.
    G->OnGetComboDropDownHint = [](TObjectGrid*, TGridColItem*, bool&) { return 1; };
    // An empty code asks for the help text of all codes. The test types a small "l" and this
    // lookup knows only "L", so the combo has to pass codes on in upper case.
    G->OnLookupComboKeyCode = [](int, const QString& Code, QString& Decoded) {
        if (Code.isEmpty()) {
            Decoded = QStringLiteral("A: Attendance\r\nL: Letter out");
            return true;
        }
        if (Code == QStringLiteral("L")) {
            Decoded = QStringLiteral("Letter out");
            return true;
        }
        return false;
    };
    G->MoveCurrentCell(2, 1, true);
    TGridCombo* C = G->EditCombo();
    ASSERT_EQ(G->EditCtrl(), C);
    // "q" is no known code, so the lookup returns false and the combo falls back to the help text;
    // the valid "l" after it must also take that hint down.
    TypeText(C, QStringLiteral("q"));
    EXPECT_TRUE(C->CodeHintShowing());
    EXPECT_EQ(C->CodeHintText(), QStringLiteral("A: Attendance\r\nL: Letter out"));
    TypeText(C, QStringLiteral("l"));
    EXPECT_EQ(C->currentText(), QStringLiteral("Letter out"));
    EXPECT_FALSE(C->CodeHintShowing());
}

// The mouse resting on an item of an open coded list shows the full
// description of the item's code; a list without drop-down hints shows none.
TEST_F(EditorsTest, AHoveredItemOfACodedListShowsItsFullDescription)
{
    // Captured by reference, so the test can turn the drop-down hints off later without setting a
    // new callback.
    bool Coded = true;
    G->OnGetComboDropDownHint = [&Coded](TObjectGrid*, TGridColItem*, bool& Allow) {
        Allow = Coded;
        return 0;
    };
    G->OnGetComboItemDescription = [](TObjectGrid*, int ColType, const QString& Item) {
        return ColType == tcCombo ? QStringLiteral("All about ") + Item : QString();
    };
    G->MoveCurrentCell(2, 1, true);
    TGridCombo* C = G->EditCombo();
    ASSERT_EQ(G->EditCtrl(), C);
    ASSERT_GE(C->count(), 2);
    // Called directly in place of a mouse resting on the open list; index 1 is the second item.
    C->ItemHovered(1);
    EXPECT_EQ(C->HoverDescription(), QStringLiteral("All about ") + C->itemText(1));
    // count() is one past the last index, so there is no item to describe and the earlier
    // description must be cleared.
    C->ItemHovered(C->count());
    EXPECT_TRUE(C->HoverDescription().isEmpty());
    Coded = false;
    // The editor is closed and opened again so that the combo starts afresh with the changed
    // answer.
    G->HideEditor();
    G->ShowEditor();
    C->ItemHovered(1);
    EXPECT_TRUE(C->HoverDescription().isEmpty());
}

TEST_F(EditorsTest, ThreeCharacterCodesShowWhatIsTypedUntilTheCodeDecodes)
{
    G->OnGetComboDropDownHint = [](TObjectGrid*, TGridColItem*, bool& Allow) {
        Allow = true;
        return 3;
    };
    // Returning true with Decoded left empty means "a valid start, not yet complete". "T" and "TE"
    // give that, "TEL" also fills Decoded, and "TX" is refused.
    G->OnLookupComboKeyCode = [](int, const QString& Code, QString& Decoded) {
        if (QStringLiteral("TEL").startsWith(Code)) {
            if (Code == QStringLiteral("TEL"))
                Decoded = QStringLiteral("Telephone call");
            return true;
        }
        return false;
    };
    G->MoveCurrentCell(2, 1, true);
    TGridCombo* C = G->EditCombo();
    EXPECT_EQ(C->ComboColumnQuery(), tcCombo);
    TypeText(C, QStringLiteral("t"));
    EXPECT_EQ(C->CodeHintText(), QStringLiteral("Code:T"));
    TypeText(C, QStringLiteral("x"));
    EXPECT_FALSE(C->CodeHintShowing());
    // Backspace takes back only the refused "X". The code is "T" again, so "el" completes it to
    // "TEL"; had the whole code been dropped, "EL" would decode to nothing.
    QTest::keyClick(C, Qt::Key_Backspace);
    TypeText(C, QStringLiteral("el"));
    EXPECT_EQ(C->currentText(), QStringLiteral("Telephone call"));
    EXPECT_FALSE(C->CodeHintShowing());
}

TEST_F(EditorsTest, ComboCaretUsesTheTextsLength)
{
    // This text is not among the combo's items, so a caret or selection worked out from an item
    // would miss its 300 characters.
    const QString Long(300, QLatin1Char('w'));
    Rows.Row(1)->Cells[tcCombo] = Long;
    // Cells is written directly, past the grid, so the row's cached data has to be cleared before
    // the new text can be relied on to show.
    Rows.Row(1)->ClearDataInternal(-1);
    // Reached, the whole text is selected; F2 puts the caret where the
    // column says.
    const std::tuple<TCaretPosition, int> Cases[] = {{cpEnd, 300}, {cpSelectAll, 300}, {cpBeginning, 0}};
    for (const auto& [Caret, InPlace] : Cases) {
        Combo->SetCaretPosition(Caret);
        // Going to the text column first makes the next move open the combo anew, with the caret
        // setting of this round.
        G->MoveCurrentCell(1, 2, true);
        G->MoveCurrentCell(2, 2, true);
        ASSERT_EQ(G->EditCtrl(), G->EditCombo());
        QLineEdit* Edit = G->EditCombo()->lineEdit();
        EXPECT_EQ(Edit->selectedText().size(), 300) << int(Caret);
        // F2 drops the selection in all three cases; cpSelectAll then ends up like cpEnd, with the
        // caret behind character 300.
        QTest::keyClick(G->EditCombo(), Qt::Key_F2);
        EXPECT_EQ(Edit->cursorPosition(), InPlace) << int(Caret);
        EXPECT_FALSE(Edit->hasSelectedText()) << int(Caret);
    }
}

// Escape gives back the text the cell opened with, also one that is no item
// of the list; leaving the cell then stores that text, not an empty one.
TEST_F(EditorsTest, EscapeInAComboGivesBackATextThatIsNoItem)
{
    Rows.Row(1)->Cells[tcCombo] = QStringLiteral("Free text");
    Rows.Row(1)->ClearDataInternal(-1);
    G->MoveCurrentCell(1, 2, true);
    G->MoveCurrentCell(2, 2, true);
    ASSERT_EQ(G->EditCtrl(), G->EditCombo());
    // The text is selected when the cell is reached, so "Zz" replaces all of "Free text" and
    // Escape has to bring it back from what the combo remembered, not from its list.
    TypeText(G->EditCombo(), QStringLiteral("Zz"));
    QTest::keyClick(G->EditCombo(), Qt::Key_Escape);
    EXPECT_EQ(G->EditCombo()->currentText(), QStringLiteral("Free text"));
    G->MoveCurrentCell(1, 2, true);
    EXPECT_EQ(Rows.Row(1)->Cells[tcCombo], QStringLiteral("Free text"));
}

// The click that brings an open editor back the focus selects its text in
// a column that opens so, as Tab does; a click in the focused editor puts
// the caret under the pointer.
TEST_F(EditorsTest, TheClickThatBringsTheFocusSelectsAWholeFigure)
{
    Text->SetCaretPosition(cpSelectAll);
    G->MoveCurrentCell(1, 1, true);
    auto* Edit = qobject_cast<QLineEdit*>(G->EditCtrl());
    ASSERT_TRUE(Edit);
    const QString Shown = Edit->text();
    // An empty text would make the later comparison with the selection pass without proving
    // anything.
    ASSERT_FALSE(Shown.isEmpty());
    Host.Other->setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    // The editor must still be open without the focus; otherwise the click would test opening a
    // cell instead of returning to one.
    ASSERT_TRUE(G->EditorShowing());
    // Two pixels from the right edge, well past a short text such as "row 1". A plain click there
    // leaves a caret and no selection, so a selection can only come from regaining the focus.
    const QPoint End(Edit->width() - 2, Edit->height() / 2);
    QTest::mouseClick(Edit, Qt::LeftButton, {}, End);
    EXPECT_TRUE(Edit->hasFocus());
    EXPECT_EQ(Edit->selectedText(), Shown);
    QTest::mouseClick(Edit, Qt::LeftButton, {}, End);
    EXPECT_TRUE(Edit->selectedText().isEmpty());
    // A column whose caret goes to the start keeps the click's caret.
    Text->SetCaretPosition(cpBeginning);
    // The editor stays open while the setting changes, so the new caret position must count at the
    // next focus without reopening.
    Host.Other->setFocus(Qt::OtherFocusReason);
    QTest::mouseClick(Edit, Qt::LeftButton, {}, End);
    EXPECT_TRUE(Edit->selectedText().isEmpty());
}

TEST_F(EditorsTest, WheelOverAnEditableComboStepsItsItemsNotTheRow)
{
    G->MoveCurrentCell(2, 1, true);
    G->EditCombo()->setCurrentIndex(0);
    // An angle delta of -120 is one wheel notch towards the user. The event goes to the viewport,
    // not to the combo, so the grid itself must hand the step on: index 0 becomes 1 and the row
    // stays.
    QWheelEvent W(QPointF(40, 40), G->viewport()->mapToGlobal(QPointF(40, 40)), QPoint(), QPoint(0, -120),
                  Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(G->viewport(), &W);
    EXPECT_EQ(G->EditCombo()->currentIndex(), 1);
    EXPECT_EQ(G->CurrentRowD(), 1);
}

TEST_F(EditorsTest, SpinEditorKeepsToItsLimitsAndSaturates)
{
    int Min = 0;
    int Max = 10;
    // Min and Max are read through references, so each case sets them before its editor opens.
    G->OnGetSpinLimits = [&](TObjectGrid*, TGridRowItem*, int, int& SMin, int& SMax) {
        SMin = Min;
        SMax = Max;
    };
    // Equal limits, here 5 and 5, stand for no limits: 40 steps up to 41 although it is above 5.
    // At the ends of the int range a step must stay put, since adding 1 to 2147483647 would
    // overflow.
    struct Case
    {
        const char* Name;
        int Min, Max;
        const char* Start;
        Qt::Key Key;
        const char* After;
    } Cases[] = {
        {"up at the top stays", 0, 10, "10", Qt::Key_Up, "10"},
        {"down below the top", 0, 10, "10", Qt::Key_Down, "9"},
        {"down at the bottom stays", 0, 10, "0", Qt::Key_Down, "0"},
        {"no limits, up from the largest integer saturates", 5, 5, "2147483647", Qt::Key_Up, "2147483647"},
        {"no limits, down from the smallest integer saturates", 5, 5, "-2147483648", Qt::Key_Down, "-2147483648"},
        {"no limits accept any integer", 5, 5, "40", Qt::Key_Up, "41"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        Min = C.Min;
        Max = C.Max;
        // Leaving and re-entering the spin column opens the editor again under this case's limits.
        G->MoveCurrentCell(1, 1, true);
        G->MoveCurrentCell(3, 1, true);
        ASSERT_EQ(G->EditCtrl(), G->SpinEdit());
        G->SpinEdit()->setText(QString::fromUtf8(C.Start));
        QTest::keyClick(G->SpinEdit(), C.Key, Qt::AltModifier | Qt::ShiftModifier);
        EXPECT_EQ(G->SpinEdit()->text(), QString::fromUtf8(C.After));
        EXPECT_EQ(G->CurrentRowD(), 1); // Alt+Shift steps; it never moves the row
    }
    // Leaving with a value past the limit stores the limit.
    Min = 0;
    Max = 10;
    G->MoveCurrentCell(1, 1, true);
    G->MoveCurrentCell(3, 1, true);
    G->SpinEdit()->setText(QStringLiteral("15"));
    // Losing the focus is enough to pull 15 down to 10 in the editor; the stored value is checked
    // after the grid has the focus back.
    Host.Other->setFocus();
    EXPECT_EQ(G->SpinEdit()->text(), QStringLiteral("10"));
    G->setFocus();
    EXPECT_EQ(Rows.Row(0)->Cells[tcSpin], QStringLiteral("10"));

    // Letters are refused, the minus sign is not.
    G->MoveCurrentCell(3, 2, true);
    // The editor is emptied so that the minus sign lands at the start. The limits are still 0 to
    // 10, yet "-4" stands: they are not applied while typing.
    G->SpinEdit()->setText(QString());
    TypeText(G->SpinEdit(), QStringLiteral("-a4"));
    EXPECT_EQ(G->SpinEdit()->text(), QStringLiteral("-4"));
}

TEST_F(EditorsTest, HintWidthsFollowTheTextsLength)
{
    // A short text's length is its width, 100 giving 100; longer texts grow far more slowly, 600
    // giving 250 and 1200 only 299.
    EXPECT_EQ(TOGHintWindow::HintWidth(1200), 299);
    EXPECT_EQ(TOGHintWindow::HintWidth(600), 250);
    EXPECT_EQ(TOGHintWindow::HintWidth(100), 100);
}

// Records the texts of the hint windows as they are shown, so that a hint
// that shows and hides again between two looks of a test is still seen.
class HintSpy final : public QObject
{
public:
    // A filter on the application object sees the events of every widget, so hint windows are
    // caught without knowing when or by whom they are created.
    HintSpy() { qApp->installEventFilter(this); }
    ~HintSpy() override { qApp->removeEventFilter(this); }
    // Returns false throughout, so the watched events still reach their receivers.
    bool eventFilter(QObject* Watched, QEvent* E) override
    {
        if (E->type() == QEvent::Show)
            if (auto* Hint = qobject_cast<TOGHintWindow*>(Watched))
                Shown << Hint->text();
        return false;
    }
    QStringList Shown;
};

TEST_F(EditorsTest, CutOffCellShowsItsTextAsAHintAfterThePause)
{
    HintSpy Hints;
    // Short pauses keep the test quick; the spy is already in place, so even a hint that is up
    // this briefly is recorded.
    G->HintPause = 10;
    G->HintHidePause = 60;
    Rows.Row(2)->Cells[tcText] =
        QStringLiteral("Perusing the papers served by the other side and considering the witness statements");
    Rows.Row(2)->ClearDataInternal(-1);
    G->viewport()->update();
    const QPoint Over = G->CellRect(1, 3).center();
    // The real pointer is moved along with the sent events, so code that asks for the cursor's
    // position gets the same answer as code that reads the event.
    QCursor::setPos(G->viewport()->mapToGlobal(Over));
    const QPointF OverF(Over);
    QEnterEvent Enter(OverF, OverF, G->viewport()->mapToGlobal(OverF));
    QApplication::sendEvent(G, &Enter);
    QTest::mouseMove(G->viewport(), Over);
    // Has to be an ASSERT, because first() on an empty list is not allowed.
    ASSERT_TRUE(kr::test::WaitUntil([&] { return !Hints.Shown.isEmpty(); }));
    EXPECT_EQ(Hints.Shown.first(), Rows.Row(2)->Cells[tcText]);
    EXPECT_TRUE(kr::test::WaitUntil([&] { return !G->IsHintUp(); })) << "the hint goes after its pause";

    // A header shows the owner's hint.
    G->OnGetColumnHint = [](TObjectGrid*, TGridColItem* Col, QString& Hint) { Hint = Col->Name() + QStringLiteral(" hint"); };
    // Row 0 is the header and column 2 the combo, hence the expected "Combo hint".
    const QPoint Header = G->CellRect(2, 0).center();
    QCursor::setPos(G->viewport()->mapToGlobal(Header));
    QTest::mouseMove(G->viewport(), Header);
    // On a loaded machine a late move over the cell may show its hint once
    // more first; what matters is that the header shows the owner's.
    EXPECT_TRUE(kr::test::WaitUntil([&] { return Hints.Shown.contains(QStringLiteral("Combo hint")); }))
        << qPrintable(Hints.Shown.join(QStringLiteral(" | ")));
}

TEST_F(EditorsTest, PastedLinesJoinWithPilcrowsInSingleLineDisplay)
{
    // The three usual line endings; "\r\n" counts as one break and gives one pilcrow, not two.
    const char* Cases[] = {"two\nlines", "two\r\nlines", "two\rlines"};
    for (const char* C : Cases) {
        // The detour over row 2 closes the editor and opens it afresh for each case.
        G->MoveCurrentCell(1, 2, true);
        G->MoveCurrentCell(1, 1, true);
        G->GridEdit()->clear();
        QApplication::clipboard()->setText(QString::fromUtf8(C));
        ASSERT_TRUE(G->CanPasteText());
        G->PasteText();
        EXPECT_EQ(G->GridEdit()->text(), QStringLiteral("two \u00B6 lines")) << C;
    }
}

TEST_F(EditorsTest, SuggestionListDropsDownMatchesAndEnterAcceptsThem)
{
    G->OnGetEditItems = [](TObjectGrid*, TGridColItem*, QStringList& Items) {
        Items << QStringLiteral("Attendance on client") << QStringLiteral("Letter to client")
              << QStringLiteral("Perusal");
    };
    G->MoveCurrentCell(1, 2, true);
    G->GridEdit()->clear();
    // Matching ignores case and looks inside the text: "CLI" finds "client" at the end of two
    // items and leaves out "Perusal".
    TypeText(G->GridEdit(), QStringLiteral("CLI"));
    ASSERT_TRUE(G->GridEdit()->ListVisible());
    EXPECT_EQ(G->GridEdit()->PickList()->count(), 2);
    EXPECT_TRUE(QApplication::focusWidget() == G->GridEdit()); // the list never takes the focus
    // No item was picked with the arrows, so Enter takes the first match, stores it and moves on
    // to the next column.
    QTest::keyClick(G->GridEdit(), Qt::Key_Return);
    EXPECT_EQ(Rows.Row(1)->Cells[tcText], QStringLiteral("Attendance on client"));
    EXPECT_EQ(G->CurrentColD(), 2);
}

// Adds a speller and one misspelt cell, column 1 of grid row 2, to the editor fixture.
class SpellingTest : public EditorsTest
{
protected:
    void SetUp() override
    {
        EditorsTest::SetUp();
        // The word list lies in a temporary folder of this test, so a word added in one test is
        // unknown in the next.
        Speller = THunspellSpeller::Open(THunspellSpeller::SystemDictionaryFolder(),
                                         Dir.filePath(QStringLiteral("words.txt")));
        // A fatal failure here keeps the test body from running with a null speller.
        ASSERT_TRUE(Speller);
        Text->SetSpellCheck(true);
        G->SetSpeller(Speller.get());
        // The current cell is put elsewhere, so no editor covers the misspelt text.
        G->MoveCurrentCell(2, 1, true);
        Rows.Row(1)->Cells[tcText] = QStringLiteral("Perusing atendance notes");
        G->ClearAllDataInternal();
        G->viewport()->repaint();
    }
    // The speller is destroyed before the base fixture's window, so the grid must let go of its
    // raw pointer first.
    void TearDown() override { G->SetSpeller(nullptr); }
    // Declared before Speller, so the folder is removed only after the speller is gone.
    QTemporaryDir Dir;
    std::unique_ptr<THunspellSpeller> Speller;
};

TEST_F(SpellingTest, MisspeltWordIsMarkedAndReplacedAloneWithOneUndoReport)
{
    TSpellingIntArray Marks;
    Rows.Row(1)->GetMisSpelledWordsIndexArray(tcText, Marks);
    // A mark is the index where the word starts: "Perusing " takes 0 to 8, so "atendance" begins
    // at 9.
    EXPECT_EQ(Marks, (TSpellingIntArray{9}));
    const QImage Shot = Host.grab().toImage();
    EXPECT_TRUE(Shot.save(ScreenshotPath(QStringLiteral("objectgrid_spelling.png"))));

    QStringList Events;
    // Stores the new text itself through SaveData; the shared Events list then shows that this
    // came before the undo report.
    G->OnSetEditText = [&](TObjectGrid*, TGridColItem* Col, TGridRowItem* Row, const QString& Old, QString& New) {
        Events << QStringLiteral("before store: ") + Old;
        G->SaveData(Row, Col, New);
        return false;
    };
    G->OnSaveForUndo = [&](TObjectGrid*, TGridUndoType T, TGridRowItem*, TGridColItem*, const QString& Old,
                           const QString& New) {
        Events << QStringLiteral("%1: %2 > %3").arg(int(T)).arg(Old, New);
    };
    QStringList Offered;
    // Stands in for the user at the context menu: the returned action is the choice, and a null
    // pointer means nothing was chosen.
    G->ExecMenu = [&](QMenu& Menu, const QPoint&) -> QAction* {
        // All labels are gathered in a loop of their own, since the next loop returns at the first
        // match.
        for (QAction* A : Menu.actions())
            Offered << A->text();
        for (QAction* A : Menu.actions())
            if (A->text() == QStringLiteral("attendance"))
                return A;
        return nullptr;
    };
    // The word's middle, in the cell's text area.
    const QRect Box = G->CellRect(1, 2);
    const QFontMetrics FM(G->font());
    const QPoint At(Box.left() + G->CellPadding() + FM.horizontalAdvance(QStringLiteral("Perusing aten")), Box.center().y());
    QTest::mouseClick(G->viewport(), Qt::RightButton, {}, At);
    EXPECT_TRUE(Offered.contains(QStringLiteral("Add to dictionary")));
    EXPECT_TRUE(Offered.contains(QStringLiteral("Ignore All")));
    EXPECT_EQ(Rows.Row(1)->Cells[tcText], QStringLiteral("Perusing attendance notes"));
    // Comparing the whole list proves order and number together: one store, then one undo report
    // with the full old and new texts.
    EXPECT_EQ(Events, (QStringList{QStringLiteral("before store: Perusing atendance notes"),
                                   QStringLiteral("0: Perusing atendance notes > Perusing attendance notes")}));
    Rows.Row(1)->GetMisSpelledWordsIndexArray(tcText, Marks);
    EXPECT_TRUE(Marks.isEmpty());
}

TEST_F(SpellingTest, AddedWordIsNoLongerMarked)
{
    G->ExecMenu = [](QMenu& Menu, const QPoint&) -> QAction* {
        for (QAction* A : Menu.actions())
            if (A->text() == QStringLiteral("Add to dictionary"))
                return A;
        return nullptr;
    };
    const QRect Box = G->CellRect(1, 2);
    const QFontMetrics FM(G->font());
    QTest::mouseClick(G->viewport(), Qt::RightButton, {},
                      QPoint(Box.left() + G->CellPadding() + FM.horizontalAdvance(QStringLiteral("Perusing aten")),
                             Box.center().y()));
    EXPECT_TRUE(Speller->Accept(QStringLiteral("atendance")));
    TSpellingIntArray Marks;
    // Called for its effect, not its result: the cell's text is fetched again before the marks are
    // read.
    G->CachedText(Rows.Row(1), Text, false, false);
    Rows.Row(1)->GetMisSpelledWordsIndexArray(tcText, Marks);
    EXPECT_TRUE(Marks.isEmpty());
    EXPECT_EQ(Rows.Row(1)->Cells[tcText], QStringLiteral("Perusing atendance notes"));
}

TEST_F(SpellingTest, IgnoreKeepsToTheCellAndIgnoreAllToEveryCell)
{
    Rows.Row(2)->Cells[tcText] = QStringLiteral("Perusing atendance notes");
    Rows.Row(2)->ClearDataInternal(-1);
    // The menu callback reads Choice through a reference, so one callback serves both clicks.
    // Labels are compared whole, which keeps "Ignore" from matching "Ignore All".
    const char* Choice = "Ignore";
    G->ExecMenu = [&](QMenu& Menu, const QPoint&) -> QAction* {
        for (QAction* A : Menu.actions())
            if (A->text() == QString::fromUtf8(Choice))
                return A;
        return nullptr;
    };
    const QFontMetrics FM(G->font());
    auto RightClick = [&](int DRow) {
        const QRect Box = G->CellRect(1, DRow);
        QTest::mouseClick(G->viewport(), Qt::RightButton, {},
                          QPoint(Box.left() + G->CellPadding() + FM.horizontalAdvance(QStringLiteral("Perusing aten")),
                                 Box.center().y()));
    };
    // Takes a list index, while RightClick takes a grid row, which is one higher: RightClick(2)
    // acts on the cell that Marks(1) reads.
    auto Marks = [&](int R) {
        TSpellingIntArray M;
        G->CachedText(Rows.Row(R), Text, false, false);
        Rows.Row(R)->GetMisSpelledWordsIndexArray(tcText, M);
        return M.size();
    };
    RightClick(2);
    EXPECT_EQ(Marks(1), 0);
    // The same word in the next row must keep its mark after a plain "Ignore".
    EXPECT_EQ(Marks(2), 1);
    Choice = "Ignore All";
    RightClick(3);
    EXPECT_EQ(Marks(2), 0);
}

} // namespace
