// The object grid driven offscreen: committing by every editor kind, no lost
// keystrokes, keys handed back at the text's edges, Tab wrapping and leaving,
// and what the grid paints.
#include "grid/control/tests/gridfixture.h"

#include <QtGui/QPainter>
#include <QtWidgets/QScrollBar>

#include <gtest/gtest.h>

namespace {

class GridTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The tests address the columns by display number, 1 to 6 in this order, so a column put
        // in between would shift the ones behind it.
        Text = AddColumn(Cols, tcText, QStringLiteral("Text"), edNormal, 160);
        Combo = AddColumn(Cols, tcCombo, QStringLiteral("Combo"), edComboEdit);
        List = AddColumn(Cols, tcList, QStringLiteral("List"), edComboList);
        BtnEdit = AddColumn(Cols, tcBtnEdit, QStringLiteral("BtnEdit"), edBtnEdit);
        Spin = AddColumn(Cols, tcSpin, QStringLiteral("Spin"), edSpinEdit);
        Button = AddColumn(Cols, tcButton, QStringLiteral("Button"), edButton);
        for (int i = 0; i < 5; ++i)
            Rows.AddRow(QStringLiteral("row %1").arg(i + 1));
        Rows.SetCurrentItemIndex(0);
        G = Host.Grid;
        G->OnGetComboItems = [](TObjectGrid*, TGridColItem*, QStringList& Items) {
            Items << QStringLiteral("Alpha") << QStringLiteral("Beta") << QStringLiteral("Gamma");
        };
        G->OnSaveForUndo = [this](TObjectGrid*, TGridUndoType T, TGridRowItem*, TGridColItem*, const QString& O,
                                  const QString& N) {
            // Type, old text and new text in one string; tests that expect no notice check that
            // the list is empty.
            Undo << QStringLiteral("%1:%2>%3").arg(int(T)).arg(O, N);
        };
        G->SetColumns(&Cols);
        G->SetRows(&Rows);
        Host.ShowActive();
    }

    // Also the usual way of committing here: leaving a cell closes its editor, which stores a
    // changed text.
    void GoTo(int DCol, int DRow) { G->MoveCurrentCell(DCol, DRow, true); }
    // Sums the stores over all rows, so that a store into the wrong row would count too.
    int TotalSaves()
    {
        int N = 0;
        for (int i = 0; i < Rows.Count(); ++i)
            N += Rows.Row(i)->Saves;
        return N;
    }

    // Declared before Host and so destroyed after it, because the grid works on both lists.
    TestList Cols;
    TestList Rows;
    GridHost Host;
    TObjectGrid* G = nullptr;
    TGridColItem *Text, *Combo, *List, *BtnEdit, *Spin, *Button;
    QStringList Undo;
};

TEST_F(GridTest, CurrentCellHasItsEditorOpenAndItsText)
{
    // Nothing was clicked: index 0, set on the list, is display row 1, and showing the active
    // window was enough to open the editor.
    EXPECT_EQ(G->CurrentColD(), 1);
    EXPECT_EQ(G->CurrentRowD(), 1);
    ASSERT_EQ(G->EditCtrl(), G->GridEdit());
    EXPECT_EQ(G->GridEdit()->text(), QStringLiteral("row 1"));
    EXPECT_TRUE(G->GridEdit()->hasFocus());
}

TEST_F(GridTest, EveryEditorKindCommitsByItsRule)
{
    struct Case
    {
        const char* Name;
        int DCol;
        std::function<void()> Edit;
        int Kind;
        const char* Stored; // null: nothing stored
    } Cases[] = {
        {"text", 1, [&] { G->GridEdit()->setText(QStringLiteral("typed")); }, tcText, "typed"},
        {"combo with an edit field", 2, [&] { G->EditCombo()->setEditText(QStringLiteral("Free text")); }, tcCombo,
         "Free text"},
        {"list, an item chosen", 3, [&] { G->EditCombo()->setCurrentIndex(1); }, tcList, "Beta"},
        {"list, text without a match", 3, [&] { G->EditCombo()->setCurrentIndex(-1); }, tcList, nullptr},
        {"button edit", 4, [&] { G->EditButton()->setText(QStringLiteral("detail")); }, tcBtnEdit, "detail"},
        {"spin", 5, [&] { G->SpinEdit()->setText(QStringLiteral("7")); }, tcSpin, "7"},
        {"button", 6, [] {}, tcButton, nullptr},
    };
    int Row = 1;
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        GoTo(C.DCol, Row);
        ASSERT_NE(G->EditCtrl(), nullptr);
        C.Edit();
        TestRow* R = Rows.Row(Row - 1);
        // Seven cases share four rows, so a row may have been stored before; only the difference
        // counts.
        const int Before = R->Saves;
        // Going one row down leaves the cell, and that is what makes the editor commit.
        GoTo(C.DCol, Row + 1);
        if (C.Stored) {
            EXPECT_EQ(R->Saves, Before + 1);
            EXPECT_EQ(R->Cells[C.Kind], QString::fromUtf8(C.Stored));
        } else {
            // A list takes nothing but its own items, and a button has no text to store, so
            // leaving either must not count as an edit.
            EXPECT_EQ(R->Saves, Before);
        }
        // Runs 1, 2, 3, 4 and then 1 again. Row 5 is left out, because each case needs a row below
        // it to move to.
        Row = Row % 4 + 1;
    }
}

// Enter (or the button) in a cell with a button opens the detail editing,
// which hides the cell editor without storing, as a dialog does: what was
// typed is stored first, the detail editing sees it, and the cell shows it
// afterwards; an untouched cell opens it with nothing stored.
TEST_F(GridTest, TypedTextOfAButtonCellIsStoredBeforeItsDetailEditingOpens)
{
    struct Case
    {
        const char* Name;
        const char* Typed; // null: nothing typed
        bool ByButton;
    } Cases[] = {
        {"typed, Enter", "150", false},
        {"typed, the button", "275.50", true},
        {"untouched, Enter", nullptr, false},
    };
    // Set before the rows are read again: the grid caches their texts.
    for (int I = 0; I < Rows.Count(); ++I) {
        Rows.Row(I)->Cells[tcBtnEdit] = QStringLiteral("old");
        // Without this the cells could go on showing what was cached before the change.
        Rows.Row(I)->ClearDataInternal(-1);
    }
    int Row = 1;
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        TestRow* R = Rows.Row(Row - 1);
        QStringList Seen;
        // Plays the part of a dialog: it closes the editor while editing is disabled and opens it
        // again afterwards.
        G->OnEditButtonClick = [&](QObject*, int, int, TGridColItem*) {
            G->SetDisableEditControl(true);
            G->HideEditor();
            // Read while the editor is closed without storing, so a typed text found here must
            // have been stored before the handler was called.
            Seen << R->Cells[tcBtnEdit];
            G->SetDisableEditControl(false);
            G->ShowEditor();
        };
        GoTo(4, Row);
        ASSERT_EQ(G->EditCtrl(), G->EditButton());
        // Emptied after the cell is reached, so that notices from the case before do not count.
        Undo.clear();
        const int Before = R->Saves;
        if (C.Typed) {
            G->EditButton()->selectAll();
            QTest::keyClicks(G->EditButton(), QString::fromLatin1(C.Typed));
        }
        if (C.ByButton)
            QTest::mouseClick(G->EditButton()->Btn(), Qt::LeftButton);
        else
            QTest::keyClick(G->EditButton(), Qt::Key_Return);
        const QString Expected = C.Typed ? QString::fromLatin1(C.Typed) : QStringLiteral("old");
        // A single entry also shows that the handler ran once.
        EXPECT_EQ(Seen, QStringList{Expected});
        EXPECT_EQ(R->Cells[tcBtnEdit], Expected);
        EXPECT_EQ(R->Saves, Before + (C.Typed ? 1 : 0));
        EXPECT_EQ(Undo.size(), C.Typed ? 1 : 0);
        EXPECT_EQ(G->EditButton()->text(), Expected);
        // Moving on stores nothing more.
        GoTo(4, Row + 1);
        EXPECT_EQ(R->Cells[tcBtnEdit], Expected);
        EXPECT_EQ(R->Saves, Before + (C.Typed ? 1 : 0));
        // The handler refers to Seen and R of this pass of the loop, so it must not stay set
        // beyond it.
        G->OnEditButtonClick = nullptr;
        ++Row;
    }
}

TEST_F(GridTest, VetoedEditStoresNothingAndReportsNoUndo)
{
    G->OnSetEditText = [](TObjectGrid*, TGridColItem*, TGridRowItem*, const QString& Old, QString& New) {
        // With the old text back in New, the grid neither stores nor reports an undo.
        New = Old;
        return false;
    };
    G->GridEdit()->setText(QStringLiteral("refused"));
    GoTo(1, 2);
    EXPECT_EQ(Rows.Row(0)->Cells[tcText], QStringLiteral("row 1"));
    EXPECT_EQ(Rows.Row(0)->Saves, 0);
    EXPECT_TRUE(Undo.isEmpty());
}

TEST_F(GridTest, OwnerStoringTheEditGetsNoSecondStore)
{
    // Here the owner changes the text and stores it itself, from inside the handler. The grid must
    // see that and not store again: a second store would bring Saves to 2.
    G->OnSetEditText = [this](TObjectGrid*, TGridColItem* Col, TGridRowItem* Row, const QString&, QString& New) {
        New = New.toUpper();
        G->SaveData(Row, Col, New);
        return true;
    };
    G->GridEdit()->setText(QStringLiteral("shout"));
    GoTo(1, 2);
    EXPECT_EQ(Rows.Row(0)->Cells[tcText], QStringLiteral("SHOUT"));
    EXPECT_EQ(Rows.Row(0)->Saves, 1);
    EXPECT_TRUE(Undo.isEmpty());
}

TEST_F(GridTest, BurstTypedOnTheGridArrivesInOrder)
{
    // The hardest setting for a burst: the first key opens the editor, and if its text were then
    // selected, the second key would replace the first.
    Text->SetCaretPosition(cpSelectAll);
    GoTo(1, 2);
    // The typing has to start on the grid itself, with no editor open to take it.
    G->HideEditor();
    ASSERT_EQ(G->EditCtrl(), nullptr);
    ASSERT_TRUE(G->hasFocus());
    TypeText(G, QStringLiteral("Attendance à Paris €5 ¶ ok"));
    ASSERT_EQ(G->EditCtrl(), G->GridEdit());
    EXPECT_EQ(G->GridEdit()->text(), QStringLiteral("Attendance à Paris €5 ¶ ok"));
    QTest::keyClick(G->GridEdit(), Qt::Key_Tab);
    // In the editor a pilcrow with a space on each side stands for a line break, so those three
    // characters are stored as one CR LF.
    EXPECT_EQ(Rows.Row(1)->Cells[tcText], QStringLiteral("Attendance à Paris €5\r\nok"));
    EXPECT_EQ(Rows.Row(1)->Saves, 1);
    EXPECT_EQ(G->CurrentColD(), 2);
}

TEST_F(GridTest, TypedTextIsStoredExactlyOnceWhicheverWayTheCellIsLeft)
{
    struct Case
    {
        const char* Name;
        std::function<void()> Leave;
    } Cases[] = {
        {"tab", [&] { QTest::keyClick(G->GridEdit(), Qt::Key_Tab); }},
        {"click on another cell",
         [&] { QTest::mouseClick(G->viewport(), Qt::LeftButton, {}, G->CellRect(1, 3).center()); }},
        {"wheel", [&] {
             QWheelEvent W(QPointF(50, 50), G->viewport()->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, -120),
                           Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
             QApplication::sendEvent(G->viewport(), &W);
         }},
        {"scroll", [&] { G->MoveTopLeft(1, 2); }},
        {"reload", [&] { G->ReloadGrid(); }},
        {"focus to another control and back", [&] {
             // Events are processed after each change, so that the focus really goes out and comes
             // back before the next step.
             Host.Other->setFocus();
             QApplication::processEvents();
             G->setFocus();
             QApplication::processEvents();
         }},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        // Undoes the scrolling of an earlier case, so that each one starts from the same view.
        G->MoveTopLeft(1, 1);
        GoTo(1, 1);
        ASSERT_EQ(G->EditCtrl(), G->GridEdit());
        const int Before = Rows.Row(0)->Saves;
        // The text differs from case to case, so each has a real change to store.
        G->GridEdit()->setText(QStringLiteral("left by %1").arg(QString::fromUtf8(C.Name)));
        C.Leave();
        // Hiding, showing and leaving the cell again are further chances to store the same text;
        // the count below allows for one store in all.
        G->HideEditor();
        G->ShowEditor();
        GoTo(1, 2);
        EXPECT_EQ(Rows.Row(0)->Saves, Before + 1);
        EXPECT_EQ(Rows.Row(0)->Cells[tcText], QStringLiteral("left by %1").arg(QString::fromUtf8(C.Name)));
    }
}

TEST_F(GridTest, DeactivationStoresOnceAndLaterHidesStoreNothingUntilActivated)
{
    G->GridEdit()->setText(QStringLiteral("first"));
    // Stores at once but leaves the editor open. From here on the editor counts as deactivated.
    G->SaveCurrentCell(true);
    EXPECT_EQ(Rows.Row(0)->Saves, 1);
    EXPECT_EQ(G->EditCtrl(), G->GridEdit()); // the text editor stays open
    G->GridEdit()->setText(QStringLiteral("second"));
    // Neither hiding nor reloading may store "second" while the editor is deactivated, so "first"
    // stays and the count does not move.
    G->HideEditor();
    G->ReloadGrid();
    EXPECT_EQ(Rows.Row(0)->Saves, 1);
    EXPECT_EQ(Rows.Row(0)->Cells[tcText], QStringLiteral("first"));

    // Ends that state: the next text typed is stored again when its cell is left, which makes two
    // stores in all.
    G->ActivateEditor();
    EXPECT_FALSE(G->EditorDeactivated());
    ASSERT_EQ(G->EditCtrl(), G->GridEdit());
    G->GridEdit()->setText(QStringLiteral("third"));
    GoTo(1, 2);
    EXPECT_EQ(Rows.Row(0)->Cells[tcText], QStringLiteral("third"));
    EXPECT_EQ(Rows.Row(0)->Saves, 2);
}

TEST_F(GridTest, OpenEditorAskedToActivateIsRefocusedByItsWindow)
{
    G->ActivateEditor();
    QApplication::processEvents();
    // The editor is open already, so its window is asked, once, to bring the focus back to it.
    EXPECT_EQ(Host.Refocused, 1);
}

TEST_F(GridTest, EdgeKeysAreHandedToTheGrid)
{
    struct Case
    {
        const char* Name;
        int Caret;
        Qt::Key Key;
        Qt::KeyboardModifiers Mods;
        // The cell expected after the key. Column 2 and row 2, the start, mean that the editor
        // kept the key for itself.
        int Col;
        int Row;
    } Cases[] = {
        {"left at the start", 0, Qt::Key_Left, Qt::NoModifier, 1, 2},
        {"left inside", 3, Qt::Key_Left, Qt::NoModifier, 2, 2},
        {"right at the end", 5, Qt::Key_Right, Qt::NoModifier, 3, 2},
        {"right inside", 2, Qt::Key_Right, Qt::NoModifier, 2, 2},
        {"shift right at the end selects", 5, Qt::Key_Right, Qt::ShiftModifier, 2, 2},
        {"up", 2, Qt::Key_Up, Qt::NoModifier, 2, 1},
        {"down", 2, Qt::Key_Down, Qt::NoModifier, 2, 3},
        {"enter", 2, Qt::Key_Return, Qt::NoModifier, 3, 2},
        {"shift enter", 2, Qt::Key_Return, Qt::ShiftModifier, 1, 2},
        {"page down", 2, Qt::Key_PageDown, Qt::NoModifier, 2, 5},
    };
    // Column 2 has neighbours on both sides, so moves to the left and to the right can both be
    // seen; its combo box gives way to a plain text editor for this test.
    Combo->SetEditor(edNormal);
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        GoTo(2, 2);
        ASSERT_EQ(G->EditCtrl(), G->GridEdit());
        G->GridEdit()->setText(QStringLiteral("abcde"));
        // Positions are counted in the five letters set above: 0 is before a, 5 after e, and 2 or
        // 3 inside, where the arrow keys move the caret instead of the cell.
        G->GridEdit()->setCursorPosition(C.Caret);
        QTest::keyClick(G->GridEdit(), C.Key, C.Mods);
        EXPECT_EQ(G->CurrentColD(), C.Col);
        EXPECT_EQ(G->CurrentRowD(), C.Row);
    }
}

TEST_F(GridTest, TabWrapsToTheNextRowAndLeavesAfterTheLastCell)
{
    // Column 6 is the last one, so Tab goes on in column 1 of the next row and the focus stays in
    // the grid.
    GoTo(6, 2);
    QTest::keyClick(G->EditCtrl(), Qt::Key_Tab);
    EXPECT_EQ(G->CurrentColD(), 1);
    EXPECT_EQ(G->CurrentRowD(), 3);
    EXPECT_TRUE(G->IsActiveControl());

    // The last cell of the last row: no cell follows, so the focus goes to the next control and
    // the current cell returns to the first.
    GoTo(6, 5);
    QTest::keyClick(G->EditCtrl(), Qt::Key_Tab);
    EXPECT_EQ(G->CurrentColD(), 1);
    EXPECT_EQ(G->CurrentRowD(), 1);
    EXPECT_TRUE(Host.Other->hasFocus());

    // The step before gave the focus away, so it is fetched back. Going backwards from the first
    // cell then leaves the grid without moving the current cell.
    G->setFocus();
    GoTo(1, 1);
    QTest::keyClick(G->EditCtrl(), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(G->CurrentColD(), 1);
    EXPECT_EQ(G->CurrentRowD(), 1);
    EXPECT_FALSE(G->IsActiveControl());
}

TEST_F(GridTest, EmptyGridPassesTheFocusOnAtOnce)
{
    TestList Empty;
    G->SetRows(&Empty);
    G->setFocus();
    int Tab = Qt::Key_Tab;
    // There is no cell to walk through, so the first Tab already leaves.
    G->KeyDown(Tab, Qt::NoModifier);
    EXPECT_TRUE(Host.Other->hasFocus());
}

// A cell reached is not yet being edited: what is typed replaces its text,
// whatever the column's caret position; F2 edits it in place, with the caret
// where that position says. Each editor that takes typed text does so.
TEST_F(GridTest, TypingReplacesAReachedCellAndF2EditsItInPlace)
{
    // The combo box is asked for its current text, the other editors through their line edit. With
    // no editor open the answer is a marker, so a comparison fails with a readable text.
    const auto Shown = [this]() -> QString {
        if (G->EditCtrl() == G->EditCombo())
            return G->EditCombo()->currentText();
        auto* Edit = qobject_cast<QLineEdit*>(G->EditCtrl());
        return Edit ? Edit->text() : QStringLiteral("<no editor>");
    };
    struct Case
    {
        TGridColItem* Col;
        int DCol;
        TCaretPosition Caret;
        const char* Typed;
        const char* Replaced;
        const char* InPlace;
    } Cases[] = {
        {Text, 1, cpBeginning, "X", "X", "Xrow 1"},
        {Text, 1, cpEnd, "X", "X", "row 1X"},
        {Text, 1, cpSelectAll, "X", "X", "row 1X"},
        {Combo, 2, cpBeginning, "X", "X", "Xrow 1"},
        {BtnEdit, 4, cpBeginning, "X", "X", "Xrow 1"},
        {Spin, 5, cpBeginning, "7", "7", "712"},
    };
    // These cells were empty. With a text in them, replacing and inserting give different results.
    Rows.Row(0)->Cells[tcCombo] = Rows.Row(0)->Cells[tcBtnEdit] = QStringLiteral("row 1");
    Rows.Row(0)->Cells[tcSpin] = QStringLiteral("12");
    Rows.Row(0)->ClearDataInternal(-1);
    for (const Case& C : Cases) {
        SCOPED_TRACE(testing::Message() << "column " << C.DCol << " caret " << int(C.Caret));
        C.Col->SetCaretPosition(C.Caret);
        // Leaving and coming back makes the cell newly reached, with the caret setting of this
        // case in force.
        GoTo(C.DCol, 2);
        GoTo(C.DCol, 1);
        TypeText(G, QString::fromUtf8(C.Typed));
        EXPECT_EQ(Shown(), QString::fromUtf8(C.Replaced));
        // Drops what was typed, so the F2 half starts again from the text in the row.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        GoTo(C.DCol, 2);
        GoTo(C.DCol, 1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        TypeText(G, QString::fromUtf8(C.Typed));
        // Under F2, select all acts as the end does: X follows "row 1" and does not replace it. In
        // the spin cell 7 goes before 12 and gives 712.
        EXPECT_EQ(Shown(), QString::fromUtf8(C.InPlace));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    }
}

// The selection kept while the editor is hidden and shown again on one cell
// belongs to its row: a new row in that cell (an item added above) opens as
// a cell reached, its text selected whole.
TEST_F(GridTest, ARowNewInTheCellOpensWithItsTextSelected)
{
    GoTo(1, 1);
    // A caret at the start with nothing selected is easy to tell from the full selection of a cell
    // just reached.
    G->GridEdit()->setCursorPosition(0);
    G->HideEditor();
    G->ShowEditor();
    EXPECT_FALSE(G->GridEdit()->hasSelectedText()) << "the same row keeps its caret";
    G->HideEditor();
    auto* Fresh = new TestRow(&Rows);
    Fresh->Cells[tcText] = QStringLiteral("New item");
    // Index 0 puts the new row where the remembered caret belongs to another one: the cell is
    // still column 1, row 1.
    Rows.Add(Fresh, 0);
    // Taking the list away and giving it back makes the grid read its rows anew.
    G->SetRows(nullptr);
    G->SetRows(&Rows);
    GoTo(1, 1);
    ASSERT_EQ(G->RowObjectD(1), Fresh);
    EXPECT_EQ(G->GridEdit()->selectedText(), QStringLiteral("New item"));
    // The whole text is selected, so the first letter replaces it and the rest follow.
    TypeText(G, QStringLiteral("Success fee"));
    EXPECT_EQ(G->GridEdit()->text(), QStringLiteral("Success fee"));
}

TEST_F(GridTest, LineBreaksShowAsPilcrowsAndRoundTripWithoutAnUndo)
{
    // Leaves row 1 first, because its open editor would still hold the old text.
    GoTo(1, 2);
    Rows.Row(0)->Cells[tcText] = QStringLiteral("one\r\ntwo");
    Rows.Row(0)->ClearDataInternal(-1);
    GoTo(1, 1);
    EXPECT_EQ(G->GridEdit()->text(), QStringLiteral("one \u00B6 two"));
    GoTo(1, 2);
    // The shown text is not the stored one, so comparing them as they stand would find a change
    // where nobody made one.
    EXPECT_TRUE(Undo.isEmpty());
    EXPECT_EQ(Rows.Row(0)->Cells[tcText], QStringLiteral("one\r\ntwo"));
}

TEST_F(GridTest, SaveDataDropsControlCharactersButKeepsTabsAndBreaks)
{
    // The form feed and the \x01 are dropped; the tab and the CR LF stay.
    G->SaveData(Rows.Row(1), Text, QStringLiteral("a\fb\tc\r\nd\x01"));
    EXPECT_EQ(Rows.Row(1)->Cells[tcText], QStringLiteral("ab\tc\r\nd"));
}

// The row caches are shared by every grid over the rows, and a column refresh
// reaches only the grids that hold the kind: a grid taking a kind on shows
// the row's text as it is now, not what another grid cached before.
TEST_F(GridTest, ColumnRefreshesShowTheNewTextsAlsoOfAKindTakenOnLater)
{
    Rows.Row(1)->Cells[tcText] = QStringLiteral("changed");
    // The data has changed, but the cached text answers until the column is refreshed.
    EXPECT_EQ(G->CellsD(1, 2), QStringLiteral("row 2"));
    G->RefreshColumnT(tcText);
    EXPECT_EQ(G->CellsD(1, 2), QStringLiteral("changed"));

    TestList Others;
    TGridColItem* Number = AddColumn(Others, tcNumber, QStringLiteral("Number"), edNormal);
    Rows.Row(1)->Cells[tcNumber] = QStringLiteral("1");
    // Asking through a column the grid does not hold puts "1" into the cache of the row all the
    // same.
    EXPECT_EQ(G->CachedText(Rows.Row(1), Number, false, false), QStringLiteral("1"));
    Rows.Row(1)->Cells[tcNumber] = QStringLiteral("2");
    // The grid has no column of this kind, so this call is the refresh that does not reach it.
    G->RefreshColumnT(tcNumber);
    // Does not own its columns: they belong to Cols and Others, which would otherwise share them
    // with a second owner.
    TestList Wider(false);
    for (int i = 0; i < Cols.Count(); ++i)
        Wider.Add(Cols.GetItem(i), -1);
    Wider.Add(Number, -1);
    G->SetColumns(&Wider);
    // Display row 2 is the list's row 1. A cached "1" left from before would show here.
    EXPECT_EQ(G->CellsD(G->ColumnIndexD(tcNumber), 2), QStringLiteral("2"));
    // Wider and Others end with this test, so the grid goes back to the columns of the fixture.
    G->SetColumns(&Cols);
}

TEST_F(GridTest, ReadOnlyGridPlacesNoEditorAndIgnoresTyping)
{
    G->HideEditor();
    G->SetReadOnly(true);
    G->setFocus();
    QTest::keyClicks(G, QStringLiteral("abc"));
    EXPECT_EQ(G->EditCtrl(), nullptr);
    EXPECT_EQ(TotalSaves(), 0);
}

TEST_F(GridTest, RememberedSelectionIsKeptInFullAndWithinTheText)
{
    // Beyond what 16 bits hold.
    const QString Long(70000, QLatin1Char('x'));
    // A QLineEdit holds 32767 characters unless told otherwise, so the grid's editor has to allow
    // more for this text to fit.
    G->GridEdit()->setText(Long);
    // Cut to 16 bits, 66000 would become 464.
    G->GridEdit()->setSelection(66000, 100);
    G->HideEditor();
    G->ShowEditor();
    EXPECT_EQ(G->GridEdit()->selectionStart(), 66000);
    EXPECT_EQ(G->GridEdit()->selectedText().size(), 100);

    // The stored value is shorter than the remembered positions.
    G->OnSetEditText = [this](TObjectGrid*, TGridColItem* Col, TGridRowItem* Row, const QString&, QString& New) {
        New = QStringLiteral("short");
        G->SaveData(Row, Col, New);
        return true;
    };
    // The added letter makes this a change, so hiding the editor calls the handler, which stores
    // five characters instead.
    G->GridEdit()->setText(Long + QStringLiteral("y"));
    G->GridEdit()->setSelection(69990, 5);
    G->HideEditor();
    G->ShowEditor();
    // Position 69990 lies far behind the end of "short", so the selection has to be brought back
    // within its five characters.
    EXPECT_LE(G->GridEdit()->selectionStart() + G->GridEdit()->selectedText().size(), 5);
}

TEST_F(GridTest, PaintedGridLooksRight)
{
    // A text with a line break, so that the picture shows how such a cell is painted.
    Rows.Row(1)->Cells[tcText] = QStringLiteral("second\r\nline");
    Rows.Row(1)->ClearDataInternal(-1);
    G->viewport()->repaint();
    const QImage Shot = Host.grab().toImage();
    ASSERT_FALSE(Shot.isNull());
    // The test checks that a picture was taken and could be written; its content is left to the
    // eye.
    EXPECT_TRUE(Shot.save(ScreenshotPath(QStringLiteral("objectgrid_editing.png"))));
}

} // namespace
