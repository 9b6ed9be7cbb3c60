// The mouse, menus, hints and the spelling suggestions of the object grid.
#include "core/framework/spelling/speller.h"
#include "grid/control/grideditors.h"
#include "grid/control/objectgrid.h"

#include <QtCore/QMimeData>
#include <QtGui/QDrag>
#include <QtGui/QMouseEvent>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QMenu>
#include <QtWidgets/QVBoxLayout>

#include <algorithm>

namespace {

// Marks a drag as rows of a grid. The drag carries this format with no data; the rows are reached
// through ObjectGridDragSource instead.
const char* const ObjectGridRowsMime = "application/x-karvell-grid-rows";

// The grid a drag of rows started from, while it runs (in this process only).
TObjectGrid*& ObjectGridDragSource()
{
    // Returned by reference so that mouseMoveEvent can set and clear it. It is non-null just while
    // QDrag::exec runs, so a drag that began in another process is seen here with a null source.
    static TObjectGrid* Source = nullptr;
    return Source;
}

} // namespace

// ExecMenu, when set, stands in for QMenu::exec. The call returns after the menu has closed, and
// callers have to expect null when nothing was chosen.
QAction* TObjectGrid::RunMenu(QMenu& Menu, const QPoint& GlobalPos)
{
    // No cell hint over an open menu.
    HintsOff();
    QAction* Chosen = ExecMenu ? ExecMenu(Menu, GlobalPos) : Menu.exec(GlobalPos);
    HintsOn();
    return Chosen;
}

// --- Sizing and moving ------------------------------------------------------------

bool TObjectGrid::SizingZone(int X, int Y, TGridState& State, int& Index, int& LinePos)
{
    // Adds up the cells in view from the fixed boundary to find an edge near the point, and
    // returns false with the out parameters untouched when there is none. With a fixed boundary of
    // 20 and a first column 50 wide the edge is at 70, and X from 67 to 74 counts as on it.
    const TAxis CA = ColAxis();
    const TAxis RA = RowAxis();
    const int Before = (7 - 1) / 2;
    if (Y < RA.FixedBoundary && X >= CA.FixedBoundary) {
        int Line = CA.FixedBoundary;
        for (int I = CA.FirstGridCell; I < CA.GridCellCount; ++I) {
            Line += ColWidthD(I);
            if (Line >= CA.GridBoundary)
                break;
            if (X >= Line - Before && X <= Line - Before + 7) {
                State = gsColSizing;
                Index = I;
                LinePos = Line;
                return true;
            }
            // Steps over the one pixel between two cells; without it each further edge would be
            // off by one more pixel.
            Line += 1;
        }
        return false;
    }
    if (X < CA.FixedBoundary && Y >= RA.FixedBoundary) {
        int Line = RA.FixedBoundary;
        for (int I = RA.FirstGridCell; I < RA.GridCellCount; ++I) {
            Line += RowHeightD(I);
            if (Line >= RA.GridBoundary)
                break;
            if (Y >= Line - Before && Y <= Line - Before + 7) {
                State = gsRowSizing;
                Index = I;
                LinePos = Line;
                return true;
            }
            Line += 1;
        }
    }
    return false;
}

void TObjectGrid::DrawGuideLine()
{
    // Drawn in the next paint over the grid; the guide is a plain overlay.
    viewport()->update();
}

void TObjectGrid::StopMoving()
{
    // Ends the marker, timer and cursor of a row or column move. It leaves FGridState alone, so
    // the callers set that to gsNormal themselves.
    FMoveTimer.stop();
    FLineDrawn = false;
    viewport()->unsetCursor();
    viewport()->update();
}

void TObjectGrid::TrackMove(QPoint Pos)
{
    // Sets FMovePos, the row or column the move would land on, and scrolls by one cell when the
    // pointer is beyond the scrolling area. Rows and columns share the code through the axis of
    // the move.
    if (FGridState != gsRowMoving && FGridState != gsColMoving)
        return;
    const TGridCoord Cell = MouseCoord(Pos.x(), Pos.y());
    const bool Rows = FGridState == gsRowMoving;
    const TAxis A = Rows ? RowAxis() : ColAxis();
    const int C = Rows ? Cell.Y : Cell.X;
    const int P = Rows ? Pos.y() : Pos.x();
    if (P < A.FixedBoundary) {
        if (FMovePos > 1 && A.FirstGridCell > 1) {
            if (Rows)
                MoveTopLeft(FTopLeft.X, FTopLeft.Y - 1);
            else
                MoveTopLeft(FTopLeft.X - 1, FTopLeft.Y);
        }
        // The axis is read again because MoveTopLeft may have changed which cell comes first; A
        // still holds the values from before the scroll.
        FMovePos = (Rows ? RowAxis() : ColAxis()).FirstGridCell;
    } else if (P >= A.FullVisBoundary && C > A.LastFullVisibleCell) {
        const int Last = A.GridCellCount - 1;
        // The marker goes to the last fully visible cell first, and the grid scrolls once it is
        // already there. With cell 10 last in full view, one call sets FMovePos to 10 and the next
        // scrolls by one.
        if (FMovePos == A.LastFullVisibleCell && FMovePos < Last) {
            if (Rows)
                MoveTopLeft(FTopLeft.X, FTopLeft.Y + 1);
            else
                MoveTopLeft(FTopLeft.X + 1, FTopLeft.Y);
        }
        FMovePos = std::min(Last, (Rows ? RowAxis() : ColAxis()).LastFullVisibleCell);
    } else if (C > 0) {
        FMovePos = C;
    }
    viewport()->update();
}

// --- Mouse --------------------------------------------------------------------------

void TObjectGrid::mousePressEvent(QMouseEvent* E)
{
    const QPoint Pos = viewport()->mapFrom(this, E->position().toPoint());
    if (focusPolicy() != Qt::NoFocus && !IsActiveControl())
        setFocus(Qt::MouseFocusReason);
    TGridCoord Cell = MouseCoord(Pos.x(), Pos.y());
    int C = Cell.X;
    int R = Cell.Y;
    // The strip at the bottom of the viewport is the filter row. It takes row number -1 here,
    // whatever MouseCoord made of the point, and the branches below test for that.
    if (FShowFilter && Pos.y() >= viewport()->height() - StatusRowHeight())
        R = -1;
    TGridColItem* Col = ColumnSettingsD(C);
    const Qt::KeyboardModifiers Mods = E->modifiers();
    const bool Shift = Mods & Qt::ShiftModifier;
    const bool Ctrl = Mods & Qt::ControlModifier;
    const bool Alt = Mods & Qt::AltModifier;
    FPressPos = Pos;
    if (E->button() == Qt::LeftButton) {
        TGridState State = gsNormal;
        int Index = 0;
        int Line = 0;
        if (SizingZone(Pos.x(), Pos.y(), State, Index, Line)) {
            FGridState = State;
            FSizingIndex = Index;
            FSizingPos = Line;
            // Keeps the gap between pointer and edge, so that the edge does not jump on the first
            // move. Pressed at 68 with the edge at 70 the offset is 2, and a pointer at 90 puts
            // the guide at 92.
            FSizingOfs = Line - (State == gsColSizing ? Pos.x() : Pos.y());
            DrawGuideLine();
            return;
        }
        if (Alt) {
            // Alt starts a move: of the selected rows when pressed on one of them in multi-select
            // mode, or of a column when pressed on its header. Index and target start equal, which
            // mouseReleaseEvent takes as no move.
            if (C > 0 && R > 0 && FMultiSelectMode && RowSelected(R)) {
                FMoveIndex = FMovePos = R;
                FGridState = gsRowMoving;
                viewport()->setCursor(Qt::DragMoveCursor);
                FLineDrawn = true;
                FMoveTimer.start();
                viewport()->update();
            } else if (R == 0 && C > 0) {
                FMoveIndex = FMovePos = C;
                FGridState = gsColMoving;
                FLineDrawn = true;
                FMoveTimer.start();
                viewport()->update();
            }
        } else if (R != 0) {
            // A click in the filter row reports its column first. Column 0 gets no more than that;
            // a column of type 1 opens its property menu for row -1, and the others open the
            // filter editor.
            if (R == -1 && FShowFilter && C >= 0) {
                if (OnStatusRowClick)
                    OnStatusRowClick(this, C);
                if (C > 0) {
                    HideEditor();
                    if (Col && Col->ColType() == 1)
                        ShowPropertyMenu(Pos, -1);
                    else
                        OpenFilterEditor(C);
                }
            } else if (C <= 0 && R > 0) {
                if (TGridRowItem* Row = RowObjectD(R); Row && Row->AllowExpansion()) {
                    Row->SetExpanded(!Row->Expanded());
                    if (OnExpandRow)
                        OnExpandRow(this, Row);
                    InvalidateRow(R);
                }
            } else if (C > 0 && R > 0) {
                if (!FMultiSelectMode && Col && Col->ColType() == 1) {
                    MoveCurrentCell(C, R, true);
                    ShowPropertyMenu(Pos, R);
                } else if (FMultiSelectMode) {
                    // Shift adds the rows from the anchor FFirstSel, Ctrl toggles this one row,
                    // and a plain click goes through MoveCurrentCell. RemoveFromSelection refuses
                    // to take away the last selected row.
                    if (Shift)
                        AddSelectionRange(FFirstSel, R);
                    else if (!Ctrl)
                        MoveCurrentCell(C, R, true);
                    else if (!RowSelected(R))
                        AddToSelection(R);
                    else
                        RemoveFromSelection(R);
                } else {
                    // A click that opens the editor of a column whose text is
                    // selected on opening (amounts, numbers, dates) keeps
                    // that selection, so that the first key typed replaces
                    // the value as it does after Tab; elsewhere the caret
                    // lands under the pointer.
                    const bool WasOpenHere = FEditCtrl && FCurrent.X == C && FCurrent.Y == R;
                    // The move may open the editor, so WasOpenHere has to be read before it. A
                    // second click in the open cell then places the caret instead of keeping the
                    // selection.
                    MoveCurrentCell(C, R, true);
                    const bool KeepSelection =
                        !WasOpenHere && Col && Col->CaretPosition() == cpSelectAll && FGridEdit->hasSelectedText();
                    if (FEditCtrl == FGridEdit && KeepSelection) {
                        // The editor opened with its whole text selected.
                    } else if (FEditCtrl == FGridEdit) {
                        // The caret lands under the pointer.
                        const QPoint In = FGridEdit->mapFrom(viewport(), Pos);
                        // A press in the cell's padding lies outside the edit and is brought to
                        // the nearest point inside. For an edit 80 wide, -3 becomes 0 and 85
                        // becomes 79.
                        const QPoint Clamped(std::clamp(In.x(), 0, FGridEdit->width() - 1),
                                             std::clamp(In.y(), 0, FGridEdit->height() - 1));
                        FGridEdit->setCursorPosition(FGridEdit->cursorPositionAt(Clamped));
                        FGridEdit->deselect();
                    } else if (OnClick) {
                        OnClick(this);
                    }
                }
            }
        } else {
            if (Shift || Ctrl) {
                HeaderSortClick(C, Shift, Pos);
            } else if (C != 0) {
                ShowHintText(QStringLiteral("ctrl + click to sort (shift + click to add to sort)"));
            } else {
                DoColumnGuideMenu(Pos.x(), Pos.y());
            }
        }
    } else if (E->button() == Qt::RightButton) {
        DoRightClick(Pos.x(), Pos.y(), Mods);
        FRightCellClick = {C, R};
        SpellingSuggestions(Pos.x(), Pos.y());
        // The menu runs its own event loop, so another right press can come in through this method
        // meanwhile. The inner call just stores the point, and the outer one picks it up here; an
        // x of -1 means that none is stored.
        if (FPendingSpellingPopupPoint.x() >= 0 && !FInLiveSpellingPopup) {
            // A right press made while the menu was open: answer it now.
            const QPoint Again = FPendingSpellingPopupPoint;
            FPendingSpellingPopupPoint = QPoint(-1, -1);
            SpellingSuggestions(Again.x(), Again.y());
        }
        return;
    }
    QAbstractScrollArea::mousePressEvent(E);
}

void TObjectGrid::mouseDoubleClickEvent(QMouseEvent* E)
{
    if (E->button() != Qt::LeftButton) {
        QAbstractScrollArea::mouseDoubleClickEvent(E);
        return;
    }
    const QPoint Pos = viewport()->mapFrom(this, E->position().toPoint());
    TGridCoord Cell = MouseCoord(Pos.x(), Pos.y());
    if (FShowFilter && Pos.y() >= viewport()->height() - StatusRowHeight())
        Cell.Y = -1;
    if (OnDblClick)
        OnDblClick(this);
    if (OnDoubleClickCells)
        OnDoubleClickCells(this, Cell.X, Cell.Y);
}

void TObjectGrid::mouseMoveEvent(QMouseEvent* E)
{
    const QPoint Pos = viewport()->mapFrom(this, E->position().toPoint());
    switch (FGridState) {
    case gsColSizing:
    case gsRowSizing:
        FSizingPos = (FGridState == gsColSizing ? Pos.x() : Pos.y()) + FSizingOfs;
        DrawGuideLine();
        return;
    case gsRowMoving:
        // The pointer must be out of the viewport and at least 10 pixels from the press, counted
        // as horizontal plus vertical distance. A pointer 6 to the right and 5 down gives 11.
        if (!viewport()->rect().contains(Pos) && (Pos - FPressPos).manhattanLength() >= 10) {
            // Leaving the grid with rows: a drag to another grid.
            auto* Drag = new QDrag(this);
            auto* Mime = new QMimeData;
            Mime->setData(QString::fromLatin1(ObjectGridRowsMime), QByteArray());
            Drag->setMimeData(Mime);
            // Set before exec, because the drag events of the target grid arrive while exec runs
            // and read it. It has to be cleared once exec returns, or a later drag from another
            // process would seem to come from this grid.
            ObjectGridDragSource() = this;
            const Qt::DropAction Done = Drag->exec(Qt::MoveAction | Qt::CopyAction);
            ObjectGridDragSource() = nullptr;
            FGridState = gsNormal;
            StopMoving();
            // OnEndDrag reports a drag that no target accepted; an accepted one was dealt with in
            // the target's dropEvent.
            if (Done == Qt::IgnoreAction && OnEndDrag)
                OnEndDrag(this);
            return;
        }
        TrackMove(Pos);
        return;
    case gsColMoving:
        TrackMove(Pos);
        return;
    default:
        break;
    }
    const TGridCoord Cell = Pos.x() < 0 || Pos.y() < 0 ? TGridCoord{-1, -1} : MouseCoord(Pos.x(), Pos.y());
    SetHintCoord(Cell);
    TGridState State = gsNormal;
    int Index = 0;
    int Line = 0;
    if (SizingZone(Pos.x(), Pos.y(), State, Index, Line) && State == gsColSizing)
        viewport()->setCursor(Qt::SplitHCursor);
    else
        viewport()->unsetCursor();
    QAbstractScrollArea::mouseMoveEvent(E);
}

void TObjectGrid::mouseReleaseEvent(QMouseEvent* E)
{
    const QPoint Pos = viewport()->mapFrom(this, E->position().toPoint());
    // The state is reset before the work, so that handlers called below find the grid no longer
    // sizing or moving.
    const TGridState State = FGridState;
    FGridState = gsNormal;
    switch (State) {
    case gsColSizing: {
        viewport()->update();
        // The new width runs from the column's left edge to the guide: left 70 and guide 150 give
        // 80. A width of 1 or less, or a negative left edge, leaves the old width in place.
        const int Left = ColLeft(FSizingIndex);
        const int Width = FSizingPos - Left;
        if (Left >= 0 && Width > 1) {
            if (TGridColItem* Col = ColumnSettingsD(FSizingIndex)) {
                Col->SetWidth(Width);
                ResetRowHeights();
                int W = Width;
                bool Allow = true;
                if (OnColumnWidthChanged)
                    OnColumnWidthChanged(this, Col, W, Allow);
            }
        }
        RecalcScrollRanges();
        UpdateGrid();
        HideEditor();
        ShowEditor();
        break;
    }
    case gsRowSizing:
        viewport()->update();
        break;
    case gsRowMoving: {
        StopMoving();
        if (FMoveIndex != FMovePos) {
            // The target is read from the release point. Outside the rows it becomes the last row,
            // and on the header it becomes row 1. With 20 rows RowCountD is 21, so the highest
            // target is 20.
            int Target = MouseCoord(Pos.x(), Pos.y()).Y;
            if (Target < 0 || Target > RowCountD() - 1)
                Target = RowCountD() - 1;
            if (Target == 0)
                Target = 1;
            MoveSelectedRowsTo(Target, false);
        }
        ShowEditor();
        break;
    }
    case gsColMoving:
        StopMoving();
        HideEditor();
        if (FMoveIndex != FMovePos)
            MoveColumn(FMoveIndex, FMovePos);
        ShowEditor();
        break;
    default:
        break;
    }
    QAbstractScrollArea::mouseReleaseEvent(E);
}

void TObjectGrid::wheelEvent(QWheelEvent* E)
{
    const int Delta = E->angleDelta().y();
    if (Delta == 0) {
        E->ignore();
        return;
    }
    const bool Down = Delta < 0;
    if (IsActiveControl() && FEditCtrl == FEditCombo && FEditControl == edComboEdit) {
        FEditCombo->SelectByScrollWheel(Down ? Qt::Key_Down : Qt::Key_Up);
        E->accept();
        return;
    }
    // The wheel moves the current cell by one row per event, however far it turned, and stops at
    // row 1 and at the last row.
    if (Down && FCurrent.Y < RowCountD() - 1)
        GoToCell(FCurrent.X, FCurrent.Y + 1);
    else if (!Down && FCurrent.Y > 1)
        GoToCell(FCurrent.X, FCurrent.Y - 1);
    E->accept();
}

void TObjectGrid::contextMenuEvent(QContextMenuEvent* E)
{
    bool Allow = true;
    const QPoint Pos = viewport()->mapFrom(this, E->pos());
    if (OnPopUpMenuPopUp) {
        const TGridCoord Cell = MouseCoord(Pos.x(), Pos.y());
        OnPopUpMenuPopUp(this, ColumnSettingsD(Cell.X), RowObjectD(Cell.Y), PopupMenu, Allow);
    }
    if (Allow && PopupMenu) {
        HintsOff();
        RunMenu(*PopupMenu, E->globalPos());
        HintsOn();
    }
}

void TObjectGrid::DoRightClick(int X, int Y, Qt::KeyboardModifiers Shift)
{
    if (!OnRightClick)
        return;
    TGridCoord Cell = MouseCoord(X, Y);
    if (X == -1)
        Cell.X = FCurrent.X;
    if (Y == -1)
        Cell.Y = FCurrent.Y;
    OnRightClick(this, ColumnSettingsD(Cell.X), RowObjectD(Cell.Y), Shift);
}

// --- Drops from another grid -----------------------------------------------------

void TObjectGrid::dragEnterEvent(QDragEnterEvent* E)
{
    // The format alone is not enough: rows dragged from another process can carry it too, but then
    // there is no source grid here to take them from.
    if (E->mimeData()->hasFormat(QString::fromLatin1(ObjectGridRowsMime)) && ObjectGridDragSource())
        E->acceptProposedAction();
    else
        E->ignore();
}

void TObjectGrid::dragMoveEvent(QDragMoveEvent* E)
{
    bool Accept = true;
    if (OnDragOver)
        OnDragOver(this, ObjectGridDragSource(), Accept);
    if (!Accept) {
        E->ignore();
        return;
    }
    const QPoint Pos = viewport()->mapFrom(this, E->position().toPoint());
    const TGridCoord Cell = MouseCoord(Pos.x(), Pos.y());
    if (Cell.X > 0 && Cell.Y > 0)
        FMovePos = Cell.Y;
    E->acceptProposedAction();
    viewport()->update();
}

void TObjectGrid::dropEvent(QDropEvent* E)
{
    TObjectGrid* Source = ObjectGridDragSource();
    if (!Source) {
        E->ignore();
        return;
    }
    const QPoint Pos = viewport()->mapFrom(this, E->position().toPoint());
    DragDrop(Source, Pos.x(), Pos.y(), E->modifiers());
    E->acceptProposedAction();
}

// --- Menus ---------------------------------------------------------------------------

void TObjectGrid::ShowPropertyMenu(const QPoint& ClientPoint, int DRow)
{
    if (!OnGetPropertyMenu)
        return;
    FPropertyMenu->clear();
    QMenu* Menu = FPropertyMenu;
    OnGetPropertyMenu(this, DRow == -1 ? nullptr : RowObjectD(DRow), Menu);
    if (Menu && !Menu->actions().isEmpty())
        RunMenu(*Menu, viewport()->mapToGlobal(ClientPoint));
}

void TObjectGrid::DoColumnGuideMenu(int X, int Y)
{
    // Rebuilt on each opening, so that the check marks show the present state; the old actions and
    // their connections go with clear().
    FColumnGuideMenu->clear();
    const int Count = ColCountR();
    for (int I = 0; I < Count; ++I) {
        TGridColItem* Col = ColumnSettingsR(I);
        if (!Col)
            continue;
        bool Wanted = true;
        if (OnColumnIsWanted)
            OnColumnIsWanted(this, Col, Wanted);
        if (!Wanted)
            continue;
        const bool Hidden = Col->Hidden(this);
        QString Caption = ColumnHeader(Col);
        QAction* Item = FColumnGuideMenu->addAction(QString());
        Item->setCheckable(true);
        Item->setChecked(!Hidden);
        if (Col->Disabled(this)) {
            Caption += QStringLiteral(" (disabled)");
            Item->setEnabled(false);
        } else {
            if (Hidden)
                Caption += QStringLiteral(" (hidden)");
            // The list index and the visibility are captured by value, as they were when the menu
            // was built. A visible column is jumped to, while a hidden one is passed to the owner
            // through OnColumnGuideClick.
            connect(Item, &QAction::triggered, this, [this, I, Hidden] {
                if (!Hidden) {
                    SetMultiSelectMode(false);
                    const int D = ColumnRToD(I);
                    if (D > 0)
                        MoveCurrentCell(D, FCurrent.Y, true);
                } else if (OnColumnGuideClick) {
                    OnColumnGuideClick(this, I);
                }
            });
        }
        Item->setText(Caption);
        Item->setData(I);
    }
    FColumnGuideMenu->addSeparator();
    QAction* Adjust = FColumnGuideMenu->addAction(QStringLiteral("Adjust Column Visibility"));
    Adjust->setCheckable(true);
    Adjust->setChecked(false);
    // The count serves as the number of this entry, one past the last column: with 12 columns the
    // column entries carry 0 to 11 and this one carries 12.
    Adjust->setData(Count);
    connect(Adjust, &QAction::triggered, this, [this, Count] {
        if (OnColumnGuideClick)
            OnColumnGuideClick(this, Count);
    });
    RunMenu(*FColumnGuideMenu, viewport()->mapToGlobal(QPoint(X, Y)));
}

// --- Spelling suggestions -----------------------------------------------------------

bool TObjectGrid::WordAt(int DCol, int DRow, QPoint Pos, QString& Word, int& Start)
{
    // Finds the word under Pos by measuring the cell's text with the cell's font, padding and
    // alignment. Word and Start are set just when it returns true.
    TGridColItem* Col = ColumnSettingsD(DCol);
    TGridRowItem* Row = RowObjectD(DRow);
    if (!Col || !Row)
        return false;
    const QString Text = CachedText(Row, Col, false, false);
    const QString Shown = PilcrowFromLineBreaks(Text, true);
    const QRect Box = CellRect(DCol, DRow);
    const QRect Area = Box.adjusted(FCellPadding, FCellPadding, -FCellPadding, -FCellPadding);
    const QFontMetrics FM(CellFont(Col));
    int Offset = 0;
    const int LineWidth = FM.horizontalAdvance(Shown);
    if (Col->Alignment() == taRightJustify)
        Offset = Area.width() - LineWidth;
    else if (Col->Alignment() == taCenter)
        Offset = (Area.width() - LineWidth) / 2;
    const int X = Pos.x() - Area.left() - Offset;
    for (const TSpeller::TWord& W : TSpeller::SplitWords(Shown)) {
        // Both ends are measured from the start of the text, so the width of all that precedes the
        // word is included. In "the cta" the word at 4 runs from the width of "the " up to, but
        // not including, that of the whole text.
        const int X0 = FM.horizontalAdvance(Shown.left(W.Start));
        const int X1 = FM.horizontalAdvance(Shown.left(W.Start + W.Text.size()));
        if (X >= X0 && X < X1) {
            // A word shown at 15 with two marks before it is at 13 in the stored text, since a
            // mark shows three characters for two stored ones.
            Word = W.Text;
            // Back to the stored text's position: each pilcrow before the
            // word stood for a two-character line break.
            Start = W.Start - int(Shown.left(W.Start).count(QStringLiteral(" \u00B6 ")));
            return true;
        }
    }
    return false;
}

void TObjectGrid::SpellingSuggestions(int X, int Y)
{
    if (!FSpeller)
        return;
    const TGridCoord Cell = MouseCoord(X, Y);
    TGridColItem* Col = ColumnSettingsD(Cell.X);
    TGridRowItem* Row = RowObjectD(Cell.Y);
    if (!Col || !Row || Cell.Y < 1 || !WantsSpellCheck(Col, Row))
        return;
    QString Word;
    int Start = 0;
    // Place is made from the row and the column type, so that a word ignored once is tied to this
    // cell in later Accept calls.
    const quintptr Place = SpellingPlace(Row, Col->ColType());
    if (!WordAt(Cell.X, Cell.Y, QPoint(X, Y), Word, Start) || FSpeller->Accept(Word, Place))
        return;
    HintsOff();
    // A menu is already open in an outer call. The point is kept for mousePressEvent to answer,
    // instead of opening a second menu over the first.
    if (FInLiveSpellingPopup) {
        FPendingSpellingPopupPoint = QPoint(X, Y);
        HintsOn();
        return;
    }
    FInLiveSpellingPopup = true;
    FPendingSpellingPopupPoint = QPoint(-1, -1);
    QMenu Menu(this);
    const QStringList Suggestions = FSpeller->Suggestions(Word);
    QList<QAction*> Replacements;
    for (const QString& S : Suggestions.mid(0, 8))
        Replacements.append(Menu.addAction(S));
    if (Suggestions.isEmpty())
        Menu.addAction(QStringLiteral("(no suggestions)"))->setEnabled(false);
    Menu.addSeparator();
    QAction* Add = Menu.addAction(QStringLiteral("Add to dictionary"));
    QAction* IgnoreOnce = Menu.addAction(QStringLiteral("Ignore"));
    QAction* IgnoreAll = Menu.addAction(QStringLiteral("Ignore All"));
    QAction* Dialog = Menu.addAction(QStringLiteral("Spelling..."));
    QAction* Chosen = RunMenu(Menu, viewport()->mapToGlobal(QPoint(X, Y)));
    FInLiveSpellingPopup = false;
    QString NewWord = Word;
    if (!Chosen) {
        HintsOn();
        return;
    }
    if (Chosen == Dialog) {
        QDialog Box(this);
        Box.setWindowTitle(QStringLiteral("Spelling"));
        auto* Layout = new QVBoxLayout(&Box);
        auto* List = new QListWidget(&Box);
        List->addItems(Suggestions);
        if (!Suggestions.isEmpty())
            List->setCurrentRow(0);
        auto* Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &Box);
        Layout->addWidget(new QLabel(QStringLiteral("Not in the dictionary: ") + Word, &Box));
        Layout->addWidget(List);
        Layout->addWidget(Buttons);
        connect(Buttons, &QDialogButtonBox::accepted, &Box, &QDialog::accept);
        connect(Buttons, &QDialogButtonBox::rejected, &Box, &QDialog::reject);
        if (Box.exec() != QDialog::Accepted || !List->currentItem()) {
            HintsOn();
            return;
        }
        NewWord = List->currentItem()->text();
    } else if (Chosen == Add) {
        FSpeller->AddWord(Word);
    } else if (Chosen == IgnoreAll) {
        FSpeller->IgnoreAll(Word);
    } else if (Chosen == IgnoreOnce) {
        // In this cell only.
        FSpeller->Ignore(Word, Place);
    } else if (Replacements.contains(Chosen)) {
        // Matched by action and not by text, so a suggestion that reads like one of the commands
        // still counts as a replacement.
        NewWord = Chosen->text();
    }
    if (NewWord != Word) {
        // A replacement is committed like a typed edit, so the owner records
        // the state before the store.
        const bool WasCurrent = Cell.X == FCurrent.X && Cell.Y == FCurrent.Y && EditorShowing();
        // An editor open on this cell is closed before the text is read and shown again after the
        // change, so that it does not keep the old text.
        if (WasCurrent)
            HideEditor();
        const QString Old = CachedText(Row, Col, true, false);
        QString Text = Old;
        // Replaced by position rather than by search, so that other occurrences of the word stay.
        // In "teh cat teh" a click on the last word replaces from 8.
        Text.replace(Start, Word.size(), NewWord);
        // The change must go to the clicked row, which may not be the one being edited; the
        // earlier edit row is put back afterwards.
        TGridRowItem* SavedOb = EditRow();
        HoldEditRow(Row);
        SetEditText(Cell.X, Cell.Y, Text);
        HoldEditRow(SavedOb);
        if (WasCurrent)
            ShowEditor();
    } else {
        // Added or ignored: the cells show it plain now.
        ClearAllDataInternal();
    }
    viewport()->update();
    HintsOn();
}

// --- Hints ------------------------------------------------------------------------------

void TObjectGrid::SetHintCoord(TGridCoord Value)
{
    // Movement inside one cell must not restart the pause, or no hint would appear while the
    // pointer keeps moving there.
    if (Value == FHintCoord)
        return;
    FHintCoord = Value;
    HintsOff();
    HintsOn();
}

void TObjectGrid::HintsOn()
{
    // Starts the pause and shows nothing itself; HintTimerTick does that. No pause is started for
    // a coordinate outside the cells or while the pointer is elsewhere.
    if (!parentWidget() && !isWindow())
        return;
    if (FHintCoord.X < 0 || FHintCoord.X >= ColCountD() || FHintCoord.Y < 0 || FHintCoord.Y >= RowCountD())
        return;
    if (!FMouseInGrid && !underMouse())
        return;
    FHintTimer.setInterval(HintPause);
    FHintTimer.start();
}

void TObjectGrid::HintsOff()
{
    // The window is hidden and the timer stopped together, so that a pause already running cannot
    // bring up a hint afterwards.
    FHintWindow->HideWindow();
    FIsHintUp = false;
    FHintTimer.stop();
}

void TObjectGrid::KillHint()
{
    HintsOff();
}

QString TObjectGrid::HintText() const
{
    return FIsHintUp ? FHintWindow->text() : QString();
}

void TObjectGrid::HintTimerTick()
{
    // One timer serves twice: the tick after HintPause shows the hint, and the one after
    // HintHidePause takes it down.
    if (FIsHintUp) {
        HintsOff();
        return;
    }
    FHintTimer.stop();
    // The grid may have scrolled under a pointer at rest, so the cell is worked out anew.
    const QPoint Pos = viewport()->mapFromGlobal(QCursor::pos());
    if (viewport()->rect().contains(Pos))
        FHintCoord = MouseCoord(Pos.x(), Pos.y());
    QString Hint;
    TGridColItem* Col = ColumnSettingsD(FHintCoord.X);
    if (FHintCoord.Y == 0) {
        if (Col && OnGetColumnHint)
            OnGetColumnHint(this, Col, Hint);
    } else if (FHintCoord.X > 0 && FHintCoord.Y > 0 && Col) {
        TGridRowItem* Row = RowObjectD(FHintCoord.Y);
        if (Col->ColType() == 1) {
            if (Row && Row->HasPropertyHint())
                Hint = Row->PropertyHint();
        } else {
            if (OnGetCellHint)
                OnGetCellHint(this, Col, Row, Hint);
            // The cell's own text is the last resort: it is used when the handler gave nothing,
            // the cell is not the current one and its text does not fit.
            if (Hint.isEmpty() && !(FHintCoord == FCurrent) && !CellTextFits(FHintCoord.X, FHintCoord.Y, 2 * FCellPadding))
                Hint = Row ? CachedText(Row, Col, false, false) : QString();
        }
    }
    ShowHintText(Hint);
}

void TObjectGrid::ShowHintText(const QString& Text)
{
    if (Text.trimmed().isEmpty())
        return;
    FHintWindow->ActivateHint(QCursor::pos() + QPoint(20, -20), Text);
    FIsHintUp = true;
    FHintTimer.setInterval(HintHidePause);
    FHintTimer.start();
}
