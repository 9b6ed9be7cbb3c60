// The mouse on the grid: sizing a column, expanding a row, the property
// menu, button cells, and bringing a search hit in a hidden column into view.
#include "grid/control/tests/gridfixture.h"

#include <QtWidgets/QMenu>

#include <gtest/gtest.h>

namespace {

// Sends presses, moves, clicks and keys to the grid and checks its state, the callbacks it makes
// and the cells it stores. The fixture shows three rows under three visible columns and one hidden
// one; points come from CellRect, where row 0 is the header and column 0 the row numbers. Menus
// are answered through ExecMenu instead of by a user. The last test builds its own lists and
// window, because it needs a right-aligned column that selects its text on opening.
class ExpandingRow : public TestRow
{
public:
    using TestRow::TestRow;
    bool GetHasPropertyHint() const override { return true; }
    QString GetPropertyHint() const override { return QStringLiteral("Has notes"); }
};

class MouseTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Name = AddColumn(Cols, tcText, QStringLiteral("Name"), edNormal, 120);
        Props = AddColumn(Cols, tcProps, QStringLiteral("Properties"), edNone, 80);
        Button = AddColumn(Cols, tcButton, QStringLiteral("Detail"), edButton, 80);
        Hidden = AddColumn(Cols, tcCombo, QStringLiteral("Hidden"), edNormal, 80);
        // Hidden before the grid gets the columns, so the visible ones are 1 to 3 and this one
        // appears only when a search needs it.
        Hidden->SetHidden(true);
        for (int i = 0; i < 3; ++i)
            Rows.AddRow(QStringLiteral("row %1").arg(i + 1));
        Rows.SetCurrentItemIndex(0);
        G = Host.Grid;
        G->SetColumns(&Cols);
        G->SetRows(&Rows);
        Host.ShowActive();
    }

    // Declared before Host, so the lists are still alive when the grid is destroyed.
    TestList Cols;
    TestList Rows;
    GridHost Host;
    TObjectGrid* G = nullptr;
    TGridColItem *Name, *Props, *Button, *Hidden;
};

TEST_F(MouseTest, DraggingAHeaderLineSizesTheColumn)
{
    const QRect Header = G->CellRect(1, 0);
    // QRect::right() is the last pixel inside the cell, so the line between the columns is one
    // further on.
    const QPoint Line(Header.right() + 1, Header.center().y());
    int Reported = 0;
    G->OnColumnWidthChanged = [&](TObjectGrid*, TGridColItem*, int& W, bool&) { Reported = W; };
    // Pressed 2 pixels before the line and dragged to 40 past it, the pointer travels 42 pixels,
    // and the width goes from 120 to 162. The width follows the distance moved, not the pointer's
    // place.
    QTest::mousePress(G->viewport(), Qt::LeftButton, {}, Line + QPoint(-2, 0));
    EXPECT_EQ(G->GridState(), gsColSizing);
    const QPoint To = Line + QPoint(40, 0);
    // Built by hand so that it says the left button is held during the move, though no button
    // changed with this event.
    QMouseEvent Move(QEvent::MouseMove, QPointF(To), G->viewport()->mapToGlobal(QPointF(To)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(G->viewport(), &Move);
    QTest::mouseRelease(G->viewport(), Qt::LeftButton, {}, To);
    EXPECT_EQ(Name->Width(), 162);
    EXPECT_EQ(Reported, 162);
    EXPECT_EQ(G->GridState(), gsNormal);

    // A press further inside the header starts no sizing.
    QTest::mousePress(G->viewport(), Qt::LeftButton, {}, Header.center());
    EXPECT_EQ(G->GridState(), gsNormal);
    QTest::mouseRelease(G->viewport(), Qt::LeftButton, {}, Header.center());
}

TEST_F(MouseTest, RowNumberClickTogglesAnExpandableRow)
{
    Rows.Row(1)->SetAllowExpansion(true);
    // The heights are reset after the row's expansion setting has changed under the grid.
    G->ResetRowHeights();
    int Expanded = 0;
    G->OnExpandRow = [&](TObjectGrid*, TGridRowItem*) { ++Expanded; };
    // The sign after the number tells the state: "+" can be expanded, "-" is expanded.
    EXPECT_EQ(G->RowNumberText(2), QStringLiteral("2+"));
    QTest::mouseClick(G->viewport(), Qt::LeftButton, {}, G->CellRect(0, 2).center());
    EXPECT_TRUE(Rows.Row(1)->Expanded());
    EXPECT_EQ(G->RowNumberText(2), QStringLiteral("2-"));
    EXPECT_EQ(Expanded, 1);
    QTest::mouseClick(G->viewport(), Qt::LeftButton, {}, G->CellRect(0, 1).center());
    EXPECT_EQ(Expanded, 1); // a row that cannot expand
}

TEST_F(MouseTest, PropertyMenuOpensByClickAndByAltDown)
{
    int Asked = 0;
    TGridRowItem* AskedFor = nullptr;
    // The grid passes in a menu that already exists; the callback only adds to it. Asked counts
    // the requests, so an unwanted one shows up too.
    G->OnGetPropertyMenu = [&](TObjectGrid*, TGridRowItem* Row, QMenu*& Menu) {
        ++Asked;
        AskedFor = Row;
        Menu->addAction(QStringLiteral("Estimated"));
    };
    int Shown = 0;
    G->ExecMenu = [&](QMenu& Menu, const QPoint&) -> QAction* {
        // Counts the actions offered; one action in one menu gives 1. Returning null leaves
        // without a choice.
        Shown += Menu.actions().size();
        return nullptr;
    };
    QTest::mouseClick(G->viewport(), Qt::LeftButton, {}, G->CellRect(2, 3).center());
    EXPECT_EQ(Asked, 1);
    EXPECT_EQ(AskedFor, Rows.Row(2));
    // The click has also made the clicked row current, which the Alt+Down below relies on.
    EXPECT_EQ(G->CurrentRowD(), 3);
    EXPECT_EQ(Shown, 1);
    G->setFocus();
    QTest::keyClick(G, Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(Asked, 2);
    // On a text column Alt+Down shows nothing.
    G->MoveCurrentCell(1, 1, true);
    // The key goes to the open editor, not the grid, since that is where it would arrive while a
    // text cell is edited.
    QTest::keyClick(G->EditCtrl(), Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(Asked, 2);
}

TEST_F(MouseTest, ButtonCellsReportTheirClickAndStoreNothing)
{
    QList<QObject*> Senders;
    G->OnButtonClick = [&](QObject* Sender, int, int, TGridColItem*) { Senders << Sender; };
    G->MoveCurrentCell(3, 2, true);
    ASSERT_EQ(G->EditCtrl(), G->GridButton());
    QTest::mouseClick(G->GridButton(), Qt::LeftButton);
    G->setFocus();
    int Enter = Qt::Key_Return;
    G->KeyDown(Enter, Qt::NoModifier);
    // The sender tells the two ways apart: the button itself for a click, the grid for Enter
    // pressed while the grid has the focus.
    EXPECT_EQ(Senders, (QList<QObject*>{G->GridButton(), G}));
    G->MoveCurrentCell(3, 3, true);
    // Saves counts stores that change a value, so 0 shows that leaving the cell wrote nothing new.
    EXPECT_EQ(Rows.Row(1)->Saves, 0);
}

TEST_F(MouseTest, SearchHitInAHiddenColumnShowsItForTheMoment)
{
    // Takes a list index and a column kind, so index 2 becomes grid row 3. The returned width is
    // that of the columns with the hidden one now shown.
    const int Width = G->SelectCellForHighlight(2, tcCombo);
    EXPECT_EQ(Width, G->ColumnsWidthD());
    EXPECT_TRUE(Hidden->TempVisible());
    EXPECT_EQ(G->CurrentColD(), G->ColumnIndexD(tcCombo));
    EXPECT_EQ(G->CurrentRowD(), 3);
    // A column that is already visible needs no showing, and the answer is -1.
    EXPECT_EQ(G->SelectCellForHighlight(0, tcText), -1);
}

TEST_F(MouseTest, WrappedDisplayGrowsARowWithItsTextAndMeasuresItAgainWhenItChanges)
{
    // Measured before wrapping is turned on, as the height that a short text must come back to.
    const int Single = G->RowHeightR(0);
    G->SetExpanded(true);
    Rows.Row(0)->Cells[tcText] = QStringLiteral("Attendance at court on the application for directions, waiting");
    Rows.Row(0)->ClearDataInternal(-1);
    const int Wrapped = G->RowHeightR(0);
    EXPECT_GT(Wrapped, Single);
    const QFontMetrics FM(G->font());
    // The same measure as the grid's: its font, and the column's width less the padding on both
    // sides. The box is 100000 high so that the height never limits the text.
    const QRect Text = FM.boundingRect(QRect(0, 0, Name->Width() - 2 * G->CellPadding(), 100000), Qt::TextWordWrap,
                                       Rows.Row(0)->Cells[tcText]);
    EXPECT_EQ(Wrapped, Text.height() + 2 * G->CellPadding());
    // A shorter text: the stale height is found changed and measured again.
    Rows.Row(0)->Cells[tcText] = QStringLiteral("Short");
    Rows.Row(0)->ClearDataInternal(-1);
    EXPECT_EQ(G->RowHeightR(0), Single);
    // An unchanged text keeps its height without measuring.
    Rows.Row(0)->ClearDataInternal(-1);
    EXPECT_EQ(G->RowHeightR(0), Single);
}

TEST_F(MouseTest, PercentageBarFillsItsShareOfTheCell)
{
    int Percentage = 50;
    // P is changed for one cell alone, so no other cell gets a bar.
    G->OnGetCellColour = [&](TObjectGrid*, TGridColItem* Col, TGridRowItem* Row, TColor&, int& P) {
        if (Col == Name && Row == Rows.Row(1))
            P = Percentage;
    };
    // Moves the current cell away, so that neither an editor nor the current row's look covers the
    // sampled cell.
    G->MoveCurrentCell(3, 3, true);
    auto Green = [&](double Fraction) {
        const QRect Box = G->CellRect(1, 2);
        const QImage Shot = G->viewport()->grab().toImage();
        // Sampled close to the bottom edge, to keep clear of the letters. In a cell 120 wide, a
        // bar of 50 percent ends near 60, so 0.25 (30) is green and 0.75 (90) is not.
        const QColor C = Shot.pixelColor(Box.left() + int(Box.width() * Fraction), Box.bottom() - 1);
        return C.red() == 0xBE && C.green() == 0xFF && C.blue() == 0xBE;
    };
    G->viewport()->repaint();
    EXPECT_TRUE(Green(0.25));
    EXPECT_FALSE(Green(0.75));
    Percentage = 25;
    G->viewport()->repaint();
    EXPECT_TRUE(Green(0.1));
    EXPECT_FALSE(Green(0.4));
}

} // namespace

namespace {

// A click that enters a cell whose column selects its text on opening keeps
// that selection, so the first key typed replaces the shown value wherever
// the click landed; a column that puts the caret at the start or end still
// takes the caret under the pointer, and so does a click inside the editor
// that is already open.
TEST(ClickIntoACell, TypingReplacesASelectAllValueWhereverTheClickLands)
{
    TestList Cols;
    TestList Rows;
    GridHost Host;
    TGridColItem* Desc = AddColumn(Cols, tcText, QStringLiteral("Description"), edNormal, 200);
    TGridColItem* Amount = AddColumn(Cols, tcNumber, QStringLiteral("Amount"), edNormal, 120);
    Amount->SetCaretPosition(cpSelectAll);
    // Right-aligned, so the click at 0.1 of the width falls on empty space left of the figure and
    // the one at 0.95 close to its end.
    Amount->SetAlignment(taRightJustify);
    for (int i = 0; i < 2; ++i) {
        TestRow* R = Rows.AddRow(QStringLiteral("Letter out"));
        R->Cells[tcNumber] = QStringLiteral("0.00");
    }
    Rows.SetCurrentItemIndex(0);
    TObjectGrid* G = Host.Grid;
    G->SetColumns(&Cols);
    G->SetRows(&Rows);
    Host.ShowActive();
    // The last part of the test depends on this default.
    ASSERT_EQ(Desc->CaretPosition(), cpBeginning);

    for (const double Where : {0.1, 0.5, 0.95}) {
        SCOPED_TRACE(Where);
        // The round before stored "150", so the value is put back first.
        Rows.Row(1)->Cells[tcNumber] = QStringLiteral("0.00");
        Rows.Row(1)->ClearDataInternal(-1);
        // Leaves the cell, so that the press below enters it again instead of landing in an open
        // editor.
        G->MoveCurrentCell(1, 1, true);
        const QRect Box = G->CellRect(2, 2);
        const QPoint At(Box.left() + int(Box.width() * Where), Box.center().y());
        // The press enters the cell; the release that follows must not undo the selection.
        QTest::mousePress(G->viewport(), Qt::LeftButton, {}, At);
        QTest::mouseRelease(G->viewport(), Qt::LeftButton, {}, At);
        ASSERT_EQ(G->EditCtrl(), G->GridEdit());
        EXPECT_EQ(G->CurrentRowD(), 2);
        EXPECT_EQ(G->GridEdit()->selectedText(), QStringLiteral("0.00"));
        // The first digit replaces the selected "0.00"; without the selection the digits would be
        // mixed into it.
        QTest::keyClicks(G->GridEdit(), QStringLiteral("150"));
        EXPECT_EQ(G->GridEdit()->text(), QStringLiteral("150"));
        QTest::keyClick(G->GridEdit(), Qt::Key_Return);
        EXPECT_EQ(Rows.Row(1)->Cells[tcNumber], QStringLiteral("150"));
    }

    // A text column that opens with the caret at the start: the click puts
    // the caret under the pointer, at the end of a short text.
    G->MoveCurrentCell(2, 1, true);
    const QRect Text = G->CellRect(1, 2);
    // Far right of the short text in a column 200 wide, so the caret goes behind its last letter,
    // position 10, and not to the start where the column would put it.
    QTest::mouseClick(G->viewport(), Qt::LeftButton, {}, QPoint(Text.right() - 4, Text.center().y()));
    ASSERT_EQ(G->EditCtrl(), G->GridEdit());
    EXPECT_FALSE(G->GridEdit()->hasSelectedText());
    EXPECT_EQ(G->GridEdit()->cursorPosition(), int(QStringLiteral("Letter out").size()));
}

} // namespace
