// Sorting, selection, row changes with their redraws, moves by Alt+drag and
// drops from another grid.
#include "grid/control/tests/gridfixture.h"

#include <QtGui/QPaintEvent>
#include <QtWidgets/QMenu>
#include <QtWidgets/QScrollBar>

#include <gtest/gtest.h>

namespace {

// Records the region of every paint of a widget.
class PaintSpy : public QObject
{
public:
    // The spy installs itself as an event filter, so it sees W's events before W handles them. Qt
    // drops a filter object when it is destroyed, so a spy on the stack may end before its widget
    // does.
    explicit PaintSpy(QWidget* W) : Target(W) { W->installEventFilter(this); }
    QWidget* Target;
    // Grows by union, so that several partial paints can add up to the whole widget.
    QRegion Painted;
    bool eventFilter(QObject* O, QEvent* E) override
    {
        if (O == Target && E->type() == QEvent::Paint)
            Painted += static_cast<QPaintEvent*>(E)->region();
        // Returning false passes the event on to the widget; true would swallow it, and nothing
        // would be drawn.
        return false;
    }
    // Paints what is pending and answers whether it covered the whole widget.
    bool WholeRepainted()
    {
        // Emptied first, so that only the paints delivered by the event loop below count, not
        // earlier ones.
        Painted = QRegion();
        QApplication::processEvents();
        // What is left of the rectangle after taking the painted region away was not repainted.
        // Two halves painted by two events leave nothing and count as whole; one strip left out
        // makes the answer false.
        return (QRegion(Target->rect()) - Painted).isEmpty();
    }
};

class RowsTest : public ::testing::Test
{
protected:
    // Sets the columns only. Each test fills a list of its own choice and hands it to the grid,
    // mostly through Show, after these handlers are in place, so nothing the rows set off goes
    // unrecorded.
    void SetUp() override
    {
        Name = AddColumn(Cols, tcText, QStringLiteral("Name"), edNormal);
        Number = AddColumn(Cols, tcNumber, QStringLiteral("Number"), edNormal);
        G = Host.Grid;
        // Each notice becomes its type number and the new text, trimmed so that an empty text
        // leaves the number alone: type 1 without a text gives "1", type 5 with "To 4" gives "5 To
        // 4".
        G->OnSaveForUndo = [this](TObjectGrid*, TGridUndoType T, TGridRowItem*, TGridColItem*, const QString&,
                                  const QString& N) { Undo << QStringLiteral("%1 %2").arg(int(T)).arg(N).trimmed(); };
        G->OnCurrentItemChanged = [this](TObjectGrid*, TGridRowItem* R) {
            // A change to no row is recorded as "-", which keeps it apart from a row whose name is
            // empty.
            Changed << (R ? static_cast<TestRow*>(R)->Cells[tcText] : QStringLiteral("-"));
        };
        G->SetColumns(&Cols);
    }
    // Numbers may be shorter than Names: the rows past its end get an empty number. The creation
    // dates rise by one from 1000, so each row of one call has its own date and the dates follow
    // the filling order.
    void Fill(TestList& L, const QStringList& Names, const QStringList& Numbers = {})
    {
        for (int i = 0; i < Names.size(); ++i) {
            TestRow* R = L.AddRow(Names[i]);
            R->Cells[tcNumber] = i < Numbers.size() ? Numbers[i] : QString();
            R->SetCreationDate(1000 + i);
        }
        L.SetCurrentItemIndex(0);
    }
    // Reads the list itself, so the expectations are about the stored order and not about what the
    // grid has painted.
    QStringList Order(TestList& L)
    {
        QStringList R;
        for (int i = 0; i < L.Count(); ++i)
            R << L.Row(i)->Cells[tcText];
        return R;
    }
    void Show(TestList& L)
    {
        G->SetRows(&L);
        Host.ShowActive();
    }

    // The lists are declared before Host, so they are destroyed after it and a grid that goes with
    // Host still has them while it ends.
    TestList Cols;
    TestList Rows;
    GridHost Host;
    TObjectGrid* G = nullptr;
    TGridColItem *Name, *Number;
    QStringList Undo;
    QStringList Changed;
};

TEST_F(RowsTest, HeaderClicksSortByOneOrMoreKeysAndUndoReturns)
{
    // As texts the numbers would rise as 1, 10, 2, 9 and give c, b, a, a; the order expected below
    // tells a comparison of numbers from one of texts.
    Fill(Rows, {"b", "a", "c", "a"}, {"10", "9", "1", "2"});
    Show(Rows);
    // Display row 0 is the header; the data rows and columns count from 1.
    const QPoint NameHeader = G->CellRect(1, 0).center();
    const QPoint NumberHeader = G->CellRect(2, 0).center();

    QTest::mouseClick(G->viewport(), Qt::LeftButton, Qt::ControlModifier, NumberHeader);
    EXPECT_EQ(Order(Rows), (QStringList{"c", "a", "a", "b"})); // 1, 2, 9, 10: numbers, not texts
    // The sort array holds pairs of a column and a direction, 0 for rising and 1 for falling. A
    // second Ctrl+click on the same header turns the direction round.
    EXPECT_EQ(Rows.SortArray(), (TSortArray{2, 0}));
    QTest::mouseClick(G->viewport(), Qt::LeftButton, Qt::ControlModifier, NumberHeader);
    EXPECT_EQ(Rows.SortArray(), (TSortArray{2, 1}));
    EXPECT_EQ(Order(Rows), (QStringList{"b", "a", "a", "c"}));

    // Ctrl starts a new sort by the name alone and drops the number key; Shift then adds the
    // number as the second key. The names decide first, and the two rows named a follow their
    // numbers, 2 before 9.
    QTest::mouseClick(G->viewport(), Qt::LeftButton, Qt::ControlModifier, NameHeader);
    QTest::mouseClick(G->viewport(), Qt::LeftButton, Qt::ShiftModifier, NumberHeader);
    EXPECT_EQ(Rows.SortArray(), (TSortArray{1, 0, 2, 0}));
    QStringList Pairs;
    for (int i = 0; i < Rows.Count(); ++i)
        Pairs << Rows.Row(i)->Cells[tcText] + Rows.Row(i)->Cells[tcNumber];
    EXPECT_EQ(Pairs, (QStringList{"a2", "a9", "b10", "c1"}));
    // Each of the four clicks reports once, also the one that only turned the direction.
    EXPECT_EQ(Undo, (QStringList{"1", "1", "1", "1"}));

    // Undo returns to the order before the last single-key sort (by name).
    ASSERT_TRUE(G->SortMenu()->actions()[0]->isEnabled());
    G->SortMenu()->actions()[0]->trigger();
    EXPECT_EQ(Order(Rows), (QStringList{"b", "a", "a", "c"}));
    // There is one step to go back: once used, the entry is disabled, and no sort keys remain
    // because the restored order is not described by any.
    EXPECT_FALSE(G->SortMenu()->actions()[0]->isEnabled());
    EXPECT_TRUE(Rows.SortArray().empty());

    // The second entry brings back the order in which Fill added the rows, which is also the order
    // of their creation dates.
    G->SortMenu()->actions()[1]->trigger();
    EXPECT_EQ(Order(Rows), (QStringList{"b", "a", "c", "a"}));
    // Skips the four notices of the clicks: the undo reports type 3, the second entry type 2.
    EXPECT_EQ(Undo.mid(4), (QStringList{"3", "2"}));
}

// A list holding rows it does not own, a row possibly more than once.
class HeldRows : public TGridList
{
public:
    HeldRows() : TGridList(nullptr, false) {}
    // Goes straight to the base's StoreAppend, which lets the test store one pointer twice.
    void Append(TGridItem* Item) { StoreAppend(Item); }
};

// A column sort reads each row's keys once; the order it gives is the order
// the column comparison gives pair by pair, ties, rows held twice and texts
// that are numbers to one row and words to another included.
TEST_F(RowsTest, AColumnSortOrdersAsTheColumnComparison)
{
    // Twelve names on which orders by number and by text disagree or tie: 10 and 9, B and b, a
    // number with a separator, an empty text, and "a" given twice.
    const QStringList Names = {"10", "9", "2", "1a", "a", "B", "b", "", "2.5", "-3", "1,000", "a"};
    const QStringList Numbers = {"1", "", "x", "3", "03", "2", "1.0"};
    TestList Pool;
    for (int i = 0; i < 240; ++i) {
        // The step 7 shares no factor with the twelve names, so any twelve rows in succession use
        // each entry once, in mixed order. Row 1 takes entry 7, the empty name, and number entry
        // 5, "2". The slow i / 11 shifts which numbers the names meet.
        TestRow* R = Pool.AddRow(Names[(i * 7) % Names.size()]);
        R->Cells[tcNumber] = Numbers[(i * 5 + i / 11) % Numbers.size()];
        // Six dates over 240 rows put forty rows on each, and the pre-sort orders repeat after 101
        // rows, so rows that tie on the sort keys can differ or tie here as well.
        R->SetCreationDate(1000 + (i % 6));
        R->SetPreSortOrder((i * 37) % 101);
    }
    std::vector<TGridItem*> Start;
    for (int i = 0; i < Pool.Count(); ++i) {
        Start.push_back(Pool.GetItem(i));
        // Rows 3, 20, 37 and so on up to 224 are followed by a row that is in the pool already:
        // row 3 by row 39, row 20 by itself. These 14 repeats bring the list to 254 entries.
        if (i % 17 == 3)
            Start.push_back(Pool.GetItem((i * 13) % Pool.Count()));
    }
    // Single keys in both directions, then pairs whose directions differ, so that a direction
    // applied to the wrong key would change the order.
    const TSortArray Sorts[] = {{1, 0}, {1, 1}, {2, 0}, {1, 0, 2, 1}, {2, 1, 1, 0}};
    for (const TSortArray& Keys : Sorts) {
        SCOPED_TRACE(::testing::PrintToString(Keys));
        // Each call builds its own list in the same starting order, so neither sort begins from
        // the other's result. It returns the item pointers, not their texts, which tells rows with
        // equal texts apart.
        const auto SortedBy = [&](bool PairByPair) {
            HeldRows List;
            for (TGridItem* Item : Start)
                List.Append(Item);
            List.SetCurrentItemIndex(0);
            G->SetRows(&List);
            List.SortArray() = Keys;
            // SortProc gets only the two rows, so the list and its keys have to be set in the grid
            // before this. The last argument is true when there is one sort column, as its array
            // then has two entries.
            if (PairByPair)
                List.Sort([this](TGridItem* A, TGridItem* B) { return G->SortProc(A, B); }, Keys.size() == 2);
            else
                G->SortColumns(stColumn);
            std::vector<TGridItem*> Order;
            for (int i = 0; i < List.Count(); ++i)
                Order.push_back(List.GetItem(i));
            // The list ends with this call, so the grid lets go of it first.
            G->SetRows(nullptr);
            return Order;
        };
        const std::vector<TGridItem*> ByKeys = SortedBy(false);
        EXPECT_EQ(ByKeys, SortedBy(true));
        // The comparison above would also hold if both ways lost the same rows; the length rules
        // that out.
        ASSERT_EQ(ByKeys.size(), Start.size());
    }
}

TEST_F(RowsTest, RefusedSortChangesNothingAndRecordsNothing)
{
    // The names start out of order, so a sort that went ahead in spite of the refusal would show
    // as a, b.
    Fill(Rows, {"b", "a"});
    Show(Rows);
    G->OnCanSortColumn = [](TObjectGrid*, TGridColItem*, bool& CanSort) { CanSort = false; };
    QTest::mouseClick(G->viewport(), Qt::LeftButton, Qt::ControlModifier, G->CellRect(1, 0).center());
    EXPECT_EQ(Order(Rows), (QStringList{"b", "a"}));
    EXPECT_TRUE(Undo.isEmpty());
}

TEST_F(RowsTest, SortKeepsTheCurrentRowOnItsObject)
{
    Fill(Rows, {"c", "b", "a"});
    Show(Rows);
    G->MoveCurrentCell(1, 1, true); // "c"
    G->HeaderSortClick(1, false, QPoint());
    // The rising sort gives a, b, c, so the object that was current in row 1 is now found in row
    // 3. An index left as it was would point at a.
    EXPECT_EQ(G->CurrentRowD(), 3);
    EXPECT_EQ(static_cast<TestRow*>(G->CurrentRowObject())->Cells[tcText], QStringLiteral("c"));
}

TEST_F(RowsTest, ShiftRangesByKeyAndByMouse)
{
    Fill(Rows, {"1", "2", "3", "4", "5", "6"});
    Show(Rows);
    G->SetMultiSelectMode(true);
    // Moving without Shift selects the row alone and makes it the fixed end of the ranges that
    // follow.
    G->MoveCurrentCell(1, 3, true);
    EXPECT_EQ(G->SelectedRows(), (std::vector<int>{3}));
    QTest::keyClick(G, Qt::Key_Down, Qt::ShiftModifier);
    QTest::keyClick(G, Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(G->SelectedRows(), (std::vector<int>{3, 4, 5}));
    QTest::keyClick(G, Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(G->SelectedRows(), (std::vector<int>{3, 4}));
    // The moving end goes from 4 through the fixed row 3 to 2, so the range turns over and covers
    // 2 and 3.
    QTest::keyClick(G, Qt::Key_Up, Qt::ShiftModifier);
    QTest::keyClick(G, Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(G->SelectedRows(), (std::vector<int>{2, 3}));
    // The current row stays at the fixed end while the other end moves.
    EXPECT_EQ(G->CurrentRowD(), 3);

    QTest::mouseClick(G->viewport(), Qt::LeftButton, {}, G->CellRect(1, 2).center());
    EXPECT_EQ(G->SelectedRows(), (std::vector<int>{2}));
    QTest::mouseClick(G->viewport(), Qt::LeftButton, Qt::ShiftModifier, G->CellRect(1, 5).center());
    EXPECT_EQ(G->SelectedRows(), (std::vector<int>{2, 3, 4, 5}));
    // Ctrl takes the one row out and leaves a gap in the selection.
    QTest::mouseClick(G->viewport(), Qt::LeftButton, Qt::ControlModifier, G->CellRect(1, 3).center());
    EXPECT_EQ(G->SelectedRows(), (std::vector<int>{2, 4, 5}));
    // The same rows counted from 0, as the list counts them.
    EXPECT_EQ(G->SelectedIndexes(), (QList<int>{1, 3, 4}));

    G->SelectAll();
    EXPECT_EQ(G->SelectedCount(), 6);
}

TEST_F(RowsTest, SingleSelectionAnswersForTheCurrentRow)
{
    TestList Empty;
    Show(Empty);
    // The count is 1 even without a row, while the list of objects is empty, so the count does not
    // promise that there is an object to fetch.
    EXPECT_EQ(G->SelectedCount(), 1);
    EXPECT_TRUE(G->SelectedObjects().isEmpty());
}

TEST_F(RowsTest, InsertingAtTheCurrentRowMovesThroughTheRowAfter)
{
    Fill(Rows, {"a", "b", "c"});
    Show(Rows);
    G->MoveCurrentCell(1, 2, true);
    // Cleared after the move to row 2, so that only the changes made by the insertion are listed.
    Changed.clear();
    G->InsertRowAtCurrent();
    EXPECT_EQ(Order(Rows), (QStringList{"a", "", "b", "c"}));
    // The owner hears of two changes: first b, the row pushed down by the new one, then the new
    // row with its empty name.
    EXPECT_EQ(Changed, (QStringList{"b", ""}));
    EXPECT_EQ(G->CurrentRowD(), 2);
    EXPECT_EQ(G->CurrentColD(), 1);
}

TEST_F(RowsTest, RowCountsThatChangeTheDigitsRedrawEverything)
{
    struct Case
    {
        const char* Name;
        int Start;
        bool Insert;
        // True where the count gains or loses a digit. The fixed column then changes its width and
        // shifts all the others, so a partial redraw would leave old pixels; from 10 to 11 the
        // width stays.
        bool Whole;
    } Cases[] = {
        {"9 to 10", 9, true, true},     {"10 to 11", 10, true, false},      {"10 to 9", 10, false, true},
        {"11 to 10", 11, false, false}, {"9,999 to 10,000", 9999, true, true}, {"10,000 to 9,999", 10000, false, true},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        TestList L;
        for (int i = 0; i < C.Start; ++i)
            L.AddRow(QString::number(i));
        L.SetCurrentItemIndex(C.Start - 1);
        G->SetRows(&L);
        Host.ShowActive();
        G->MoveCurrentCell(1, C.Start, true);
        PaintSpy Spy(G->viewport());
        // Works off the paints still pending from the new list. Left in the queue, they would be
        // delivered inside WholeRepainted and make a partial redraw look whole.
        QApplication::processEvents();
        const int WidthBefore = G->FixedColWidth();
        if (C.Insert)
            G->AddRow();
        else
            G->DeleteRow(C.Start, false);
        // Has to come directly after the change: it clears the record before it runs the event
        // loop, so paints delivered in between would be lost.
        EXPECT_EQ(Spy.WholeRepainted(), C.Whole);
        EXPECT_EQ(G->FixedColWidth() != WidthBefore, C.Whole);
        // L ends with this pass of the loop, so the grid gives it up first.
        G->SetRows(nullptr);
    }
}

TEST_F(RowsTest, DeletingTheLastCurrentRowMakesThePreviousCurrent)
{
    Fill(Rows, {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"});
    Show(Rows);
    G->MoveCurrentCell(1, 10, true);
    G->DeleteRow(10, false);
    // No row follows the deleted one to take its place, so the current row steps back to the new
    // last row.
    EXPECT_EQ(G->CurrentRowD(), 9);
    EXPECT_EQ(Rows.Count(), 9);
}

TEST_F(RowsTest, DeletingAMultiSelectionLeavesTheFirstRowCurrentAlone)
{
    Fill(Rows, {"1", "2", "3", "4", "5", "6"});
    Show(Rows);
    G->SetMultiSelectMode(true);
    G->MoveCurrentCell(1, 2, true);
    G->AddToSelection(5);
    G->DeleteSelection(false);
    EXPECT_EQ(Order(Rows), (QStringList{"1", "3", "4", "6"}));
    // With rows 2 and 5 gone, display row 2, the place of the first deleted row, holds 3.
    EXPECT_EQ(G->CurrentRowD(), 2);
    EXPECT_EQ(G->SelectedRows(), (std::vector<int>{2}));
}

TEST_F(RowsTest, MovingSelectedRowsDownKeepsThemTogetherAndSelected)
{
    Fill(Rows, {"1", "2", "3", "4", "5"});
    Show(Rows);
    G->SetMultiSelectMode(true);
    G->MoveCurrentCell(1, 2, true);
    G->AddToSelection(3);
    G->MoveSelectedRowsDown(1);
    // The pair passes one row, so 4 comes to stand above it and the selection goes along from rows
    // 2 and 3 to 3 and 4. One notice covers both rows.
    EXPECT_EQ(Order(Rows), (QStringList{"1", "4", "2", "3", "5"}));
    EXPECT_EQ(G->SelectedRows(), (std::vector<int>{3, 4}));
    EXPECT_EQ(Undo, (QStringList{"5 To 4"}));
}

TEST_F(RowsTest, AltDragMovesSelectedRowsAndColumns)
{
    Fill(Rows, {"1", "2", "3", "4", "5"});
    Show(Rows);
    G->SetMultiSelectMode(true);
    G->MoveCurrentCell(1, 2, true);
    const QPoint From = G->CellRect(1, 2).center();
    const QPoint To = G->CellRect(1, 4).center();
    QTest::mousePress(G->viewport(), Qt::LeftButton, Qt::AltModifier, From);
    EXPECT_EQ(G->GridState(), gsRowMoving);
    // Built by hand so that the move carries the held left button and Alt. Its own button is none,
    // because a move presses nothing.
    QMouseEvent Move(QEvent::MouseMove, QPointF(To), G->viewport()->mapToGlobal(QPointF(To)), Qt::NoButton,
                     Qt::LeftButton, Qt::AltModifier);
    QApplication::sendEvent(G->viewport(), &Move);
    QTest::mouseRelease(G->viewport(), Qt::LeftButton, Qt::AltModifier, To);
    // The row lands on the place it was dropped on, and the rows it passed, 3 and 4, each go up by
    // one.
    EXPECT_EQ(Order(Rows), (QStringList{"1", "3", "4", "2", "5"}));
    EXPECT_EQ(G->GridState(), gsNormal);

    // An unselected row does not move.
    QTest::mousePress(G->viewport(), Qt::LeftButton, Qt::AltModifier, G->CellRect(1, 1).center());
    EXPECT_EQ(G->GridState(), gsNormal);
    QTest::mouseRelease(G->viewport(), Qt::LeftButton, Qt::AltModifier, G->CellRect(1, 1).center());

    int Moved = 0;
    G->OnColumnMoved = [&](TObjectGrid*, int, int) { ++Moved; };
    G->SetMultiSelectMode(false);
    G->MoveCurrentCell(1, 1, true);
    const QPoint H1 = G->CellRect(1, 0).center();
    const QPoint H2 = G->CellRect(2, 0).center();
    QTest::mousePress(G->viewport(), Qt::LeftButton, Qt::AltModifier, H1);
    EXPECT_EQ(G->GridState(), gsColMoving);
    QMouseEvent MoveH(QEvent::MouseMove, QPointF(H2), G->viewport()->mapToGlobal(QPointF(H2)), Qt::NoButton,
                      Qt::LeftButton, Qt::AltModifier);
    QApplication::sendEvent(G->viewport(), &MoveH);
    QTest::mouseRelease(G->viewport(), Qt::LeftButton, Qt::AltModifier, H2);
    // Name was dropped on column 2, so Number slides to column 1; the owner is told once for the
    // whole drag.
    EXPECT_EQ(G->ColumnSettingsD(1), Number);
    EXPECT_EQ(G->CurrentColD(), 2); // the current column followed its column
    EXPECT_EQ(Moved, 1);
}

// Host's grid is the target and a second grid, which is not shown, the source. Rows 1 and 3 of the
// source are selected and s2 is left between them, so the tests see that a gap is respected and
// the order of the taken rows kept.
class DropTest : public RowsTest
{
protected:
    void SetUp() override
    {
        // Comes first, because it makes the columns and sets G, which the lines below use.
        RowsTest::SetUp();
        Fill(Target, {"t1", "t2", "t3"});
        Show(Target);
        Source.SetColumns(&Cols);
        Fill(SourceRows, {"s1", "s2", "s3"});
        Source.SetRows(&SourceRows);
        Source.SetMultiSelectMode(true);
        Source.MoveCurrentCell(1, 1, false);
        Source.AddToSelection(3);
    }
    QPoint RowPoint(int D) { return G->CellRect(1, D).center(); }

    TestList Target;
    TestList SourceRows;
    TObjectGrid Source;
};

TEST_F(DropTest, MoveTakesTheRowsFromTheSource)
{
    G->DragDrop(&Source, RowPoint(1).x(), RowPoint(1).y(), Qt::NoModifier);
    // The rows go in behind the row they are dropped on, in the order they had in the source.
    EXPECT_EQ(Order(Target), (QStringList{"t1", "s1", "s3", "t2", "t3"}));
    EXPECT_EQ(Order(SourceRows), (QStringList{"s2"}));
    EXPECT_EQ(Undo, (QStringList{"6"}));
}

TEST_F(DropTest, CtrlCopiesAndLeavesTheSource)
{
    G->DragDrop(&Source, RowPoint(3).x(), RowPoint(3).y(), Qt::ControlModifier);
    EXPECT_EQ(Order(Target), (QStringList{"t1", "t2", "t3", "s1", "s3"}));
    EXPECT_EQ(Order(SourceRows), (QStringList{"s1", "s2", "s3"}));
    // A copy reports type 4 where a move reports type 6, once for all rows dropped.
    EXPECT_EQ(Undo, (QStringList{"4"}));
}

TEST_F(DropTest, RefusedDropChangesNeitherGrid)
{
    G->OnCheckDrop = [](TObjectGrid*, const QList<TGridRowItem*>&) { return false; };
    G->DragDrop(&Source, RowPoint(1).x(), RowPoint(1).y(), Qt::NoModifier);
    EXPECT_EQ(Order(Target), (QStringList{"t1", "t2", "t3"}));
    EXPECT_EQ(Order(SourceRows), (QStringList{"s1", "s2", "s3"}));
    EXPECT_TRUE(Undo.isEmpty());
}

TEST_F(DropTest, ItemRefusedByTheTargetListStaysInTheSource)
{
    LimitedList Limited;
    Fill(Limited, {"t1", "t2", "t3"});
    // Three rows are in the list already, so there is room for one more: s1 goes in and s3 is
    // refused.
    Limited.Limit = 4;
    G->SetRows(&Limited);
    G->DragDrop(&Source, RowPoint(1).x(), RowPoint(1).y(), Qt::NoModifier);
    EXPECT_EQ(Order(Limited), (QStringList{"t1", "s1", "t2", "t3"}));
    // Only what the target took leaves the source.
    EXPECT_EQ(Order(SourceRows), (QStringList{"s2", "s3"}));
    // Limited ends with this test and the grid does not, so the grid gets another list first.
    G->SetRows(&Target);
}

TEST_F(DropTest, GatheredSourceListGivesUpEachObjectFromItsOwner)
{
    // The source grid shows a view over two owning lists.
    TestList OwnerA, OwnerB;
    TestRow* A1 = OwnerA.AddRow(QStringLiteral("a1"));
    OwnerA.AddRow(QStringLiteral("a2"));
    TestRow* B1 = OwnerB.AddRow(QStringLiteral("b1"));
    TestList View(false);
    // The index -1 adds at the end, so a1, a2 and b1 are display rows 1, 2 and 3, and selecting 1
    // and 3 takes one row from each owner.
    View.Add(A1, -1);
    View.Add(OwnerA.Row(1), -1);
    View.Add(B1, -1);
    Source.SetRows(&View);
    Source.ClearSelection(true);
    Source.MoveCurrentCell(1, 1, false);
    Source.AddToSelection(3);
    G->DragDrop(&Source, RowPoint(1).x(), RowPoint(1).y(), Qt::NoModifier);
    EXPECT_EQ(Order(Target), (QStringList{"t1", "a1", "b1", "t2", "t3"}));
    // A moved row has to leave its owner as well as the view; otherwise two lists would hold it as
    // their own.
    EXPECT_EQ(Order(OwnerA), (QStringList{"a2"}));
    EXPECT_EQ(OwnerB.Count(), 0);
    EXPECT_EQ(Order(View), (QStringList{"a2"}));
    Source.SetRows(nullptr);
}

TEST_F(RowsTest, FilterRowOpensMovesAndHandsItsTextToTheOwner)
{
    Fill(Rows, {"a", "b"});
    Show(Rows);
    G->SetShowFilter(true);
    QStringList Filters;
    G->OnSetFilterString = [&](TObjectGrid*, TGridColItem* Col, const QString& S) {
        Filters << Col->Name() + QLatin1Char('=') + S;
    };
    int Key = Qt::Key_PageDown;
    G->KeyDown(Key, Qt::ControlModifier);
    ASSERT_TRUE(G->StatusRowEditorActive());
    EXPECT_EQ(G->StatusRowEditorDCol(), 1);
    G->GridEdit()->setText(QStringLiteral("x"));
    QTest::keyClick(G->GridEdit(), Qt::Key_Tab);
    EXPECT_EQ(G->StatusRowEditorDCol(), 2);
    QTest::keyClick(G->GridEdit(), Qt::Key_Tab); // no wrapping on the status row
    EXPECT_EQ(G->StatusRowEditorDCol(), 2);
    Key = Qt::Key_PageUp;
    G->KeyDown(Key, Qt::ControlModifier);
    EXPECT_FALSE(G->StatusRowEditorActive());
    // A filter cell hands over its text when it is left: Name by the first Tab, Number by
    // Ctrl+PageUp with nothing typed. The second Tab stays in its cell and reports nothing.
    EXPECT_EQ(Filters, (QStringList{"Name=x", "Number="}));
    // The grid only passes the text on; it takes no rows away itself.
    EXPECT_EQ(Order(Rows), (QStringList{"a", "b"}));
}

TEST_F(RowsTest, WheelMovesTheCurrentRow)
{
    Fill(Rows, {"a", "b", "c"});
    Show(Rows);
    auto Wheel = [&](int Delta) {
        QWheelEvent W(QPointF(40, 40), G->viewport()->mapToGlobal(QPointF(40, 40)), QPoint(), QPoint(0, Delta),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(G->viewport(), &W);
    };
    // A step of 120 is one notch of a usual wheel, negative when turned towards the user. The
    // first two reach row 3, and the third finds no row left.
    Wheel(-120);
    Wheel(-120);
    Wheel(-120);
    EXPECT_EQ(G->CurrentRowD(), 3);
    Wheel(120);
    EXPECT_EQ(G->CurrentRowD(), 2);
}

TEST_F(RowsTest, PageDownStopsAtTheLastRowAndTheLargestScroll)
{
    for (int i = 0; i < 200; ++i)
        Rows.AddRow(QString::number(i));
    Rows.SetCurrentItemIndex(0);
    Show(Rows);
    // More pages than 200 rows need if a page moves by seven rows or more, so the last presses
    // meet the end.
    for (int i = 0; i < 30; ++i) {
        int Key = Qt::Key_PageDown;
        G->KeyDown(Key, Qt::NoModifier);
    }
    EXPECT_EQ(G->CurrentRowD(), 200);
    EXPECT_EQ(G->TopRowD(), G->MaxTopLeftRow(200));
    // The bar shows a position scaled to 127, not a row number.
    EXPECT_EQ(G->verticalScrollBar()->value(), 127);
    int Key = Qt::Key_Down;
    // Ctrl+Down at the largest scroll must not push the top row further.
    G->KeyDown(Key, Qt::ControlModifier);
    EXPECT_EQ(G->TopRowD(), G->MaxTopLeftRow(200));
}

TEST_F(RowsTest, ThumbWithNothingToScrollIsAtTheStart)
{
    // Equal arguments mean the end of the range, 127, as for 5 and 5. With a single position there
    // is no range, and the thumb belongs at the start.
    EXPECT_EQ(TObjectGrid::ThumbPosition(1, 1), 0);
    EXPECT_EQ(TObjectGrid::ThumbPosition(1, 0), 0);
    EXPECT_EQ(TObjectGrid::ThumbPosition(5, 5), 127);
    Fill(Rows, {"a"});
    Show(Rows);
    EXPECT_EQ(G->verticalScrollBar()->value(), 0);
    EXPECT_EQ(G->verticalScrollBar()->maximum(), 0);
}

TEST_F(RowsTest, HiddenColumnsShiftTheDisplayIndexes)
{
    Fill(Rows, {"a"});
    Show(Rows);
    EXPECT_EQ(G->ColumnIndexD(tcNumber), 2);
    int OwnerHides = tcText;
    G->OnIsColumnHidden = [&](TObjectGrid*, TGridColItem* Col, bool& Hidden) {
        if (Col->ColType() == OwnerHides)
            Hidden = true;
    };
    // No refresh is asked for after the handler is set: the hidden column answers -1 at once, and
    // the one behind it moves from 2 to 1.
    EXPECT_EQ(G->ColumnIndexD(tcText), -1);
    EXPECT_EQ(G->ColumnIndexD(tcNumber), 1);
    EXPECT_EQ(G->ColumnSettingsD(1), Number);
    // One data column is left; the fixed column 0 is counted too.
    EXPECT_EQ(G->ColCountD(), 2);
    EXPECT_EQ(G->ColumnSettingsT(999), nullptr);
    EXPECT_EQ(G->ColumnIndexD(999), -1);
}

TEST_F(RowsTest, ColumnGuideMenuMarksDisabledAndHiddenColumns)
{
    auto* Third = AddColumn(Cols, tcCombo, QStringLiteral("Third"), edNormal);
    // Hidden by the column's own flag, while the handler below hides Number for the owner. The
    // menu tells the two apart: the owner's choice is greyed out, the flag's is not.
    Third->SetHidden(true);
    Fill(Rows, {"a"});
    Show(Rows);
    G->OnIsColumnHidden = [](TObjectGrid*, TGridColItem* Col, bool& Hidden) {
        if (Col->ColType() == tcNumber)
            Hidden = true;
    };
    QList<int> Clicked;
    G->OnColumnGuideClick = [&](TObjectGrid*, int I) { Clicked << I; };
    QStringList Captions;
    // Stands in for running the menu, which would wait for a user. It collects the captions, then
    // triggers the entries by the number in their data.
    G->ExecMenu = [&](QMenu& Menu, const QPoint&) -> QAction* {
        for (QAction* A : Menu.actions())
            if (!A->isSeparator())
                Captions << A->text() + (A->isEnabled() ? QString() : QStringLiteral(" [off]"));
        for (QAction* A : Menu.actions())
            if (A->data().toInt() == 2 || A->data().toInt() == 3)
                A->trigger();
        return nullptr;
    };
    // A point in the corner, left of column 1 and above row 1.
    QTest::mouseClick(G->viewport(), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(Captions, (QStringList{"Name", "Number (disabled) [off]", "Third (hidden)", "Adjust Column Visibility"}));
    EXPECT_EQ(Clicked, (QList<int>{2, 3}));
}

TEST_F(RowsTest, PlainHeaderClickShowsTheSortHint)
{
    Fill(Rows, {"a"});
    Show(Rows);
    QTest::mouseClick(G->viewport(), Qt::LeftButton, {}, G->CellRect(1, 0).center());
    EXPECT_EQ(G->HintText(), QStringLiteral("ctrl + click to sort (shift + click to add to sort)"));
}

} // namespace
