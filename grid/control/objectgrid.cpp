/*
 * Implements a scrolling grid that paints the items of two lists, rows and columns, straight onto
 * its viewport. Display coordinates start at 1, with 0 for the header row or row-number column and
 * -1 for the filter row at the bottom; list coordinates start at 0 and count hidden columns too.
 * Column widths and row heights feed the two axis walks, and from these come cell boxes, mouse
 * hits, scroll limits and painting. Texts, heights and measurements are cached, so a change to
 * data or fonts must drop the matching cache before the repaint. Repaints asked for between
 * BeginUpdate and EndUpdate are gathered and issued at the end.
 */
#include "grid/control/objectgrid.h"

#include "core/framework/spelling/speller.h"
#include "grid/control/grideditors.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QPainter>
#include <QtGui/QPaintEvent>
#include <QtGui/QResizeEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QScrollBar>

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace {

// A TColor keeps red in its low byte and blue in the third, the reverse of the usual RGB notation:
// 0x00FCCBB8 gives red 0xB8, green 0xCB and blue 0xFC. System colours are resolved first, because
// their values are not channel bytes.
QColor ObjectGridColour(TColor C)
{
    C = kr::ResolveSystemColour(C);
    return QColor(int(C & 0xFF), int((C >> 8) & 0xFF), int((C >> 16) & 0xFF));
}

// The reverse packing, used to hand a colour to the owner's callbacks in the form they take. The
// result holds plain channels, so a system colour that went through ObjectGridColour comes back as
// the colour it resolved to.
TColor ObjectGridTColor(const QColor& C)
{
    return TColor(C.red()) | (TColor(C.green()) << 8) | (TColor(C.blue()) << 16);
}

// Both scroll bars run from 0 to this value however many rows or columns there are. ThumbPosition
// turns a first row or column into a bar position and ObjectGridScrollTarget turns it back, so the
// two must share this number.
constexpr int ObjectGridThumbRange = 127;

// Where a scroll-bar action takes the first scrolled row or column: one step,
// a page (the page sizes asked only for a page action), the thumb's place or
// an end, kept within 1 .. Largest.
template <class PageBack, class PageForward>
int ObjectGridScrollTarget(int Action, int Current, int Largest, int SliderPosition, PageBack Back,
                           PageForward Forward)
{
    int Target = Current;
    switch (Action) {
    case QAbstractSlider::SliderSingleStepSub: Target -= 1; break;
    case QAbstractSlider::SliderSingleStepAdd: Target += 1; break;
    // A page moves by at least one, so that a row or column filling the whole view can still be
    // paged past.
    case QAbstractSlider::SliderPageStepSub: Target -= std::max(1, Back()); break;
    case QAbstractSlider::SliderPageStepAdd: Target += std::max(1, Forward()); break;
    case QAbstractSlider::SliderMove:
        // Inverse of ThumbPosition. With Largest 255 and the thumb at 64 this gives 64 * 254 / 127
        // = 128, plus 1 for the count from 1, so the first row is 129. With long lists several
        // rows share one thumb position, and dragging moves in jumps.
        Target = 1 + int(std::lround(double(SliderPosition) * (Largest - 1) / ObjectGridThumbRange));
        break;
    case QAbstractSlider::SliderToMinimum: Target = 1; break;
    case QAbstractSlider::SliderToMaximum: Target = Largest; break;
    default: break;
    }
    // The upper bound is raised to 1 because std::clamp requires that it is not below the lower
    // one, and Largest can be 0 for an empty axis.
    return std::clamp(Target, 1, std::max(1, Largest));
}

// The number of decimal digits the row numbers need for a count of display
// rows (1 up to 9 rows, 2 up to 99, ...).
int ObjectGridDigits(int RowCountD)
{
    int N = 1;
    // Held in 64 bits because P has to pass RowCountD before the loop ends: for a count above one
    // billion it reaches 10,000,000,000, which an int cannot hold. With a count of 10 the loop
    // does not run and the result is 1; with 11 it is 2.
    qint64 P = 10;
    while (P < RowCountD) {
        P *= 10;
        ++N;
    }
    return N;
}

} // namespace

QEvent::Type TRefocusEditorEvent::EventType()
{
    // Registered with Qt on the first call and kept in a static, so later calls return the same
    // number. Registering again would give a new type that no longer matches events already
    // posted.
    static const QEvent::Type Type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return Type;
}

size_t TObjectGrid::TMeasureKeyHash::operator()(const TMeasureKey& K) const noexcept
{
    // Mixes the key's own fields, so equal keys hash alike. The shifts and factors keep small
    // numbers such as size and style from landing on the same bits; a collision costs time but not
    // correctness, since the map still compares the keys.
    return qHash(K.Text) ^ (size_t(K.Width) * 31u) ^ (size_t(K.Height) * 131u) ^ (size_t(K.Flags) << 7)
           ^ (size_t(K.Size) << 17) ^ (size_t(K.Style) << 23);
}

// --- Construction ---------------------------------------------------------------

TObjectGrid::TObjectGrid(QWidget* Parent) : QAbstractScrollArea(Parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    // Qt no longer clears the viewport before a paint, which avoids flicker but leaves PaintGrid
    // to cover the whole clip, including the area beyond the last row and column.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    // Mouse moves arrive without a button held as well, not just during a drag.
    viewport()->setMouseTracking(true);
    viewport()->setAcceptDrops(true);
    setAcceptDrops(true);
    setFrameShape(QFrame::StyledPanel);
    verticalScrollBar()->setRange(0, 0);
    horizontalScrollBar()->setRange(0, 0);
    // The action signal is used and not valueChanged: it comes before the bar takes over its
    // slider position, so the handlers can still replace that position, and it is not sent when
    // the grid sets a value itself.
    connect(verticalScrollBar(), &QScrollBar::actionTriggered, this, &TObjectGrid::OnVerticalScroll);
    connect(horizontalScrollBar(), &QScrollBar::actionTriggered, this, &TObjectGrid::OnHorizontalScroll);

    FPropertyMenu = new QMenu(this);
    FColumnGuideMenu = new QMenu(this);
    FSortMenu = new QMenu(this);
    FUndoSortAction = FSortMenu->addAction(QStringLiteral("Undo Sort"), this, &TObjectGrid::UndoSortCommand);
    FUndoSortAction->setEnabled(false);
    FSortMenu->addAction(QStringLiteral("Sort By Natural Order"), this, &TObjectGrid::NaturalOrderCommand);

    FGridEdit = new TGridEdit(this, viewport());
    FEditCombo = new TGridCombo(this, viewport());
    FGridButton = new TGridButton(this, viewport());
    FEditButton = new TEditButton(this, viewport());
    FSpinEdit = new TGridSpinEdit(this, viewport());
    // The editors are children of the viewport, so they share its coordinates with CellRect. They
    // are made once and kept hidden and disabled while not in use. Click focus keeps them out of
    // the Tab order, so that Tab does not walk into an editor by itself.
    for (QWidget* W : {static_cast<QWidget*>(FGridEdit), static_cast<QWidget*>(FEditCombo),
                       static_cast<QWidget*>(FGridButton), static_cast<QWidget*>(FEditButton),
                       static_cast<QWidget*>(FSpinEdit)}) {
        W->setFocusPolicy(Qt::ClickFocus);
        W->setEnabled(false);
        W->hide();
    }

    FHintTimer.setSingleShot(false);
    connect(&FHintTimer, &QTimer::timeout, this, &TObjectGrid::HintTimerTick);
    FHintWindow = new TOGHintWindow(this);
    FMoveTimer.setInterval(60);
    // The cursor is read on the timer and not from mouse events, so that TrackMove keeps being
    // called while the mouse rests.
    connect(&FMoveTimer, &QTimer::timeout, this, [this] { TrackMove(viewport()->mapFromGlobal(QCursor::pos())); });

    resize(400, 200);
    MoveCurrentCell(1, 1, true);
}

TObjectGrid::~TObjectGrid()
{
    // The timers stop before the hint window is deleted, so that no tick can reach a window that
    // is gone.
    FHintTimer.stop();
    FMoveTimer.stop();
    delete FHintWindow;
}

// --- Lists and look ----------------------------------------------------------------

void TObjectGrid::SetRows(TGridList* Value)
{
    // Setting the same list again does nothing, so a list whose contents changed needs ReloadGrid
    // or UpdateGrid instead. The grid keeps the pointer as given; this method neither copies the
    // new list nor deletes the old one.
    if (Value == FRows)
        return;
    BeginUpdate();
    if (Value) {
        // The editor closes while FRows still points to the list its row belongs to.
        HideEditor();
        FSelectedRows.clear();
    } else {
        FSelectedRows.clear();
    }
    // The row being edited is an item of the old list, so the hold on it is given up before the
    // list is exchanged.
    HoldEditRow(nullptr);
    FRows = Value;
    EndUpdate();
    if (FRows) {
        HideEditor();
        // A new list is shown from its first row and column. The old origin is passed on so that
        // ApplyTopLeftChange can tell how far the view moved.
        const TGridCoord Old = FTopLeft;
        FTopLeft = {1, 1};
        if (!(Old == FTopLeft))
            ApplyTopLeftChange(Old);
        // Takes the current row from the list's own current item, so a list shown again comes back
        // at the row it remembers.
        StoreCurrentRow(true);
        ShowEditor();
        RecalcScrollRanges();
    } else {
        StoreCurrentRow(true);
        RecalcScrollRanges();
    }
    // FixedColWidth keeps its width for as long as the number of digits stays the same. Another
    // list of similar length may have expandable rows, which need room for a mark, so the cached
    // digit count is dropped to force a new measurement.
    FFixedColDigits = 0;
    UpdateGrid();
}

void TObjectGrid::SetColumns(TGridList* Value)
{
    if (Value == FColumns)
        return;
    HideEditor();
    // Remembers which kinds of column the grid had. RefreshColumnT skips a kind that the grid does
    // not hold, so row texts cached for such a kind may be out of date by the time it appears
    // here.
    std::unordered_set<int> Before;
    if (FColumns)
        for (int i = 0; i < FColumns->Count(); ++i)
            if (auto* C = dynamic_cast<TGridColItem*>(FColumns->GetItem(i)))
                Before.insert(C->ColType());
    FColumns = Value;
    bool NewKind = false;
    // One new kind is enough to clear the cached texts of the whole list. Going from kinds 1 and 4
    // to 1, 4 and 7 clears them; going from 1 and 4 to just 4 does not.
    if (FColumns)
        for (int i = 0; i < FColumns->Count() && !NewKind; ++i)
            if (auto* C = dynamic_cast<TGridColItem*>(FColumns->GetItem(i)))
                NewKind = !Before.count(C->ColType());
    if (NewKind)
        ClearAllDataInternal();
    // Header heights are forgotten here and row heights just below, because both depend on which
    // columns are shown and how wide they are. This comes before RecalcScrollRanges, which
    // measures them again.
    if (FColumns)
        for (int i = 0; i < FColumns->Count(); ++i)
            if (auto* C = dynamic_cast<TGridColItem*>(FColumns->GetItem(i)))
                C->ResetHeight();
    ResetRowHeights();
    RecalcScrollRanges();
    UpdateGrid();
    ShowEditor();
}

void TObjectGrid::SetCellPadding(int Value)
{
    if (Value == FCellPadding)
        return;
    FCellPadding = Value;
    UpdateGrid();
}

void TObjectGrid::SetBackgroundColour(TColor Value)
{
    if (Value == FBackgroundColour)
        return;
    FBackgroundColour = Value;
    UpdateGrid();
}

void TObjectGrid::SetSelectionColour(TColor Value)
{
    if (Value == FSelectionColour)
        return;
    FSelectionColour = Value;
    UpdateGrid();
}

void TObjectGrid::SetBandColour(TColor Value)
{
    if (Value == FBandColour)
        return;
    FBandColour = Value;
    // The band colour is not on screen while bands are off, so no repaint is needed then.
    if (FShowBands)
        UpdateGrid();
}

void TObjectGrid::SetShowBands(bool Value)
{
    if (Value == FShowBands)
        return;
    FShowBands = Value;
    UpdateGrid();
}

void TObjectGrid::SetShowFilter(bool Value)
{
    if (Value == FShowFilter)
        return;
    // The filter editor is closed while its row still exists; afterwards there would be no cell
    // for it to belong to.
    if (!Value && StatusRowEditorActive())
        HideEditor();
    FShowFilter = Value;
    if (!Value)
        FStatusRowEditorDCol = -1;
    // The filter row takes its height from the space for rows, so showing or hiding it changes how
    // far the grid can scroll.
    RecalcScrollRanges();
    UpdateGrid();
}

void TObjectGrid::SetExpanded(bool Value)
{
    if (Value == FExpanded)
        return;
    // Row heights differ between the two modes, and the editor is placed by them. So the editor is
    // closed first, the heights and scroll limits are worked out again, the current cell is
    // brought back into view, and the editor opens last at its new place.
    const bool WasOpen = FEditCtrl != nullptr;
    HideEditor();
    FExpanded = Value;
    ResetRowHeights();
    RecalcScrollRanges();
    ScrollInView(FCurrent.X, FCurrent.Y);
    UpdateGrid();
    if (WasOpen)
        ShowEditor();
}

QSize TObjectGrid::ImageSize() const
{
    // The first picture's size stands for the whole set. Without pictures 16 by 16 is assumed,
    // which still gives a row its minimum height.
    if (FImages && !FImages->isEmpty())
        return FImages->first().size();
    return QSize(16, 16);
}

// --- Counts and lookups ----------------------------------------------------------------

int TObjectGrid::RowCountR() const
{
    return FRows ? FRows->Count() : 0;
}

int TObjectGrid::ColCountR() const
{
    return FColumns ? FColumns->Count() : 0;
}

int TObjectGrid::ColCountD() const
{
    if (!FColumns)
        return 0;
    // Counting starts at 1 for the row-number column. Three shown columns give 4, so the last
    // display column is ColCountD() - 1 and loops over columns run from 1 while below the count.
    // Without a column list the result is 0.
    int N = 1;
    for (int i = 0; i < FColumns->Count(); ++i)
        if (auto* C = dynamic_cast<TGridColItem*>(FColumns->GetItem(i)); C && !C->Hidden(this))
            ++N;
    return N;
}

void TObjectGrid::IsColumnHidden(TGridColItem* Col, bool& Hidden) const
{
    // The owner may overrule the value passed in Hidden; without a callback it stays as the caller
    // set it. The const_cast is there because the callback takes a grid that is not const.
    if (OnIsColumnHidden)
        OnIsColumnHidden(const_cast<TObjectGrid*>(this), Col, Hidden);
}

int TObjectGrid::ColumnDToR(int DCol) const
{
    // Counts the shown columns until the wanted place is reached. With columns A, B hidden and C,
    // display column 2 is C, at list index 2. Column 0 and places past the last shown column give
    // -1.
    if (DCol <= 0 || !FColumns)
        return -1;
    int N = 0;
    for (int i = 0; i < FColumns->Count(); ++i)
        if (auto* C = dynamic_cast<TGridColItem*>(FColumns->GetItem(i)); C && !C->Hidden(this))
            if (++N == DCol)
                return i;
    return -1;
}

int TObjectGrid::ColumnRToD(int RCol) const
{
    // The way back from ColumnDToR. In a list of A, B hidden and C, index 2 gives display column
    // 2, while index 1 gives -1 because a hidden column has no place on screen.
    if (!FColumns || !FColumns->IndexInRange(RCol))
        return -1;
    auto* Target = dynamic_cast<TGridColItem*>(FColumns->GetItem(RCol));
    if (!Target || Target->Hidden(this))
        return -1;
    int N = 1;
    for (int i = 0; i < RCol; ++i)
        if (auto* C = dynamic_cast<TGridColItem*>(FColumns->GetItem(i)); C && !C->Hidden(this))
            ++N;
    return N;
}

TGridColItem* TObjectGrid::ColumnSettingsR(int RCol) const
{
    if (!FColumns || !FColumns->IndexInRange(RCol))
        return nullptr;
    return dynamic_cast<TGridColItem*>(FColumns->GetItem(RCol));
}

TGridColItem* TObjectGrid::ColumnSettingsD(int DCol) const
{
    // For the row-number column or a place past the end ColumnDToR gives -1, which fails the range
    // check, so the result is null. Callers rely on that null to tell the number column from a
    // real one.
    return ColumnSettingsR(ColumnDToR(DCol));
}

TGridColItem* TObjectGrid::ColumnSettingsT(int ColType) const
{
    if (!FColumns)
        return nullptr;
    // Hidden columns are found too, unlike in ColumnIndexD. RefreshColumnT depends on this, since
    // the texts of a hidden column are cached as well.
    for (int i = 0; i < FColumns->Count(); ++i)
        if (auto* C = dynamic_cast<TGridColItem*>(FColumns->GetItem(i)); C && C->ColType() == ColType)
            return C;
    return nullptr;
}

int TObjectGrid::ColumnIndexD(int ColType) const
{
    if (!FColumns)
        return -1;
    int N = 0;
    for (int i = 0; i < FColumns->Count(); ++i) {
        auto* C = dynamic_cast<TGridColItem*>(FColumns->GetItem(i));
        if (!C || C->Hidden(this)) {
            // The first column of the wanted kind settles the answer: if it is hidden the result
            // is -1, and later columns are not looked at.
            if (C && C->ColType() == ColType)
                return -1;
            continue;
        }
        ++N;
        if (C->ColType() == ColType)
            return N;
    }
    return -1;
}

int TObjectGrid::ColumnsWidthD() const
{
    // The sum leaves out the one-pixel line after each column, which ColAxis does count. Three
    // columns of 80 add 240 here but take up 243 on screen.
    int W = const_cast<TObjectGrid*>(this)->FixedColWidth();
    if (FColumns)
        for (int i = 0; i < FColumns->Count(); ++i)
            if (auto* C = dynamic_cast<TGridColItem*>(FColumns->GetItem(i)); C && !C->Hidden(this))
                W += C->Width();
    return W;
}

int TObjectGrid::ColumnsWidthR() const
{
    int W = const_cast<TObjectGrid*>(this)->FixedColWidth();
    if (FColumns)
        for (int i = 0; i < FColumns->Count(); ++i)
            if (auto* C = dynamic_cast<TGridColItem*>(FColumns->GetItem(i)))
                W += C->Width();
    return W;
}

TGridRowItem* TObjectGrid::RowObjectR(int RRow) const
{
    if (!FRows || !FRows->IndexInRange(RRow))
        return nullptr;
    // The owner may redirect the position to another one in the list. The new index comes from
    // outside, so it is checked again before use.
    if (OnGetRowObject) {
        OnGetRowObject(const_cast<TObjectGrid*>(this), RRow);
        if (!FRows->IndexInRange(RRow))
            return nullptr;
    }
    return dynamic_cast<TGridRowItem*>(FRows->ItemAt(RRow));
}

bool TObjectGrid::BlankZeros(int ColType)
{
    return OnGetBlankZeros && OnGetBlankZeros(this, ColType);
}

bool TObjectGrid::WantsSpellCheck(TGridColItem* Col, TGridRowItem* Row)
{
    // Text the user may not edit is not checked, so that no words are marked which cannot be
    // corrected.
    if (!Col || !Col->SpellCheck() || !FSpeller)
        return false;
    bool CanEdit = true;
    if (OnCanEditCell)
        OnCanEditCell(this, Col, Row, CanEdit);
    return CanEdit;
}

TSpellingIntArray TObjectGrid::MisspeltWords(const QString& Text, quintptr Cell)
{
    TSpellingIntArray Starts;
    if (!FSpeller)
        return Starts;
    // Returns where the rejected words start, not how long they are; PaintMisspelt finds the
    // lengths by splitting the text again. Cell is handed to the speller with each word to tell it
    // which cell the word stands in.
    for (const TSpeller::TWord& W : TSpeller::SplitWords(Text))
        if (!FSpeller->Accept(W.Text, Cell))
            Starts.append(W.Start);
    return Starts;
}

QString TObjectGrid::CachedText(TGridRowItem* Row, TGridColItem* Col, bool IsActive, bool Raw)
{
    if (!Row || !Col)
        return QString();
    const int Type = Col->ColType();
    QString Value;
    // A row keeps its texts by column kind. On a miss the display text is fetched, checked for
    // spelling and stored in the row, so later paints need neither the data nor the speller until
    // the cache is cleared.
    if (Row->GetDataInternal(Type, Value, IsActive, Raw))
        return Value;
    const bool ZB = BlankZeros(Type);
    const QString Display = Row->DataStringZB(Type, false, false, ZB);
    TSpellingIntArray Errors;
    if (!Display.isEmpty() && WantsSpellCheck(Col, Row))
        Errors = MisspeltWords(Display, SpellingPlace(Row, Type));
    Row->SaveDataInternal(Type, Errors, ZB);
    // Read back from the cache and not returned from Display, so that IsActive and Raw take effect
    // on a first read just as on later ones.
    Row->GetDataInternal(Type, Value, IsActive, Raw);
    return Value;
}

QString TObjectGrid::SortText(TGridRowItem* Row, TGridColItem* Col)
{
    const int Type = Col->ColType();
    QString Value;
    // Uses a cached text if there is one but does not store a missing one. Filling the cache
    // through CachedText would run the speller over each row of the list just to sort it.
    if (Row->GetDataInternal(Type, Value, false, true))
        return Value;
    return Row->DataStringZB(Type, false, true, BlankZeros(Type));
}

QString TObjectGrid::CellsD(int DCol, int DRow)
{
    TGridRowItem* Row = RowObjectD(DRow);
    if (!Row)
        return QString();
    // The current cell is read as the active one, which GetDataInternal is told through IsActive.
    // With no column at that place, column 0 gives the row number and other places give an empty
    // string.
    if (TGridColItem* Col = ColumnSettingsD(DCol))
        return CachedText(Row, Col, DCol == FCurrent.X && DRow == FCurrent.Y, false);
    if (DCol == 0)
        // The position the grid holds, not a search of the list.
        return QString::number(DRow);
    return QString();
}

QString TObjectGrid::ColumnHeader(TGridColItem* Col)
{
    if (!Col)
        return QString();
    if (OnGetColumnHeader)
        return OnGetColumnHeader(this, Col);
    return Col->Name();
}

bool TObjectGrid::TextChanged(TGridRowItem* Row, TGridColItem* Col)
{
    // Compares the text that was cached with what the row would show now. RowHeightR uses this to
    // decide whether an earlier height still holds.
    QString Cached;
    Row->GetDataInternal(Col->ColType(), Cached, false, false);
    return Cached != Row->DataStringZB(Col->ColType(), false, false, BlankZeros(Col->ColType()));
}

// --- Current cell ------------------------------------------------------------------

void TObjectGrid::SetCurrentColD(int Value)
{
    if (Value == FCurrent.X)
        return;
    GoToCell(Value, FCurrent.Y);
}

void TObjectGrid::SetCurrentRowD(int Value)
{
    if (Value == FCurrent.Y)
        return;
    GoToCell(FCurrent.X, Value);
}

void TObjectGrid::SetCurrentRowObject(TGridRowItem* Value)
{
    // Without a list or an object the row passed on is -1.
    SetCurrentRowR(FRows && Value ? FRows->IndexOf(Value) : -1);
}

void TObjectGrid::SetCurrentColumnObject(TGridColItem* Value)
{
    // A hidden column gives -1 here, which MoveCurrentCell refuses, so the current cell stays
    // where it is.
    if (FColumns && Value)
        SetCurrentColD(ColumnRToD(FColumns->IndexOf(Value)));
}

QString TObjectGrid::CurrentCell()
{
    // While an editor is open its text counts, as it can be ahead of what the row holds.
    if (FEditCtrl)
        return EditorText();
    return CellsD(FCurrent.X, FCurrent.Y);
}

void TObjectGrid::SetCurrentCell(const QString& Value)
{
    // With an editor open just its text is replaced and nothing is saved here. Otherwise the value
    // goes straight to the row, unless the column has no editor, which marks it as not open to
    // changes.
    if (FEditCtrl) {
        // These three are line edits and share setText; the combo box has its own call for its
        // edit text.
        if (FEditCtrl == FGridEdit || FEditCtrl == FEditButton || FEditCtrl == FSpinEdit)
            static_cast<QLineEdit*>(FEditCtrl)->setText(Value);
        else if (FEditCtrl == FEditCombo)
            FEditCombo->setEditText(Value);
        return;
    }
    TGridRowItem* Row = CurrentRowObject();
    TGridColItem* Col = CurrentColumnObject();
    if (Row && Col && Col->Editor() != edNone)
        SaveData(Row, Col, Value);
}

void TObjectGrid::MoveCurrentCell(int DCol, int DRow, bool ClampInView)
{
    // The central step for changing the current cell. The target is checked and brought within
    // range, the old editor closed, the position or selection set, the cell scrolled into view,
    // and then the list's current item updated and the owner told. Moves by key, click or code can
    // go through here so that these stay in step.
    FStatusRowEditorDCol = -1;
    if (!FRows || FRows->Count() == 0)
        return;
    // In multi-select mode a call without a valid row falls back on the first row in the
    // selection.
    if (FMultiSelectMode && !FSelectedRows.empty() && DRow < 1)
        DRow = FSelectedRows.front();
    // A row past the end becomes the last row, so a caller may pass a large number to reach the
    // end. With 20 rows, 50 becomes 20.
    if (DRow - 1 >= RowCountR())
        DRow = RowCountR();
    if (DCol < 1 || DRow < 1)
        return;
    // The editor belongs to the cell at FCurrent, so it has to close before FCurrent changes.
    HideEditor();
    if (DCol > ColCountD() || DRow > RowCountD())
        return;
    FSelectionDelta = 0;
    // Multi-select mode works in whole rows: the column is fixed at 1, the selection shrinks to
    // this row, and FFirstSel records it as the row a range starts from. No editor is opened.
    if (FMultiSelectMode) {
        FFirstSel = DRow;
        ClearSelection(false);
        FSelectedRows.push_back(DRow);
        FCurrent = {1, DRow};
        if (ClampInView)
            ScrollInView(1, DRow);
        InvalidateRow(DRow);
    } else {
        // ColCountD counts the number column, so the last real column is one less. With three
        // shown columns the count is 4: column 4 passes the check above and becomes 3 here, while
        // 5 has already been refused.
        DCol = std::min(DCol, std::max(1, ColCountD() - 1));
        DRow = std::min(DRow, std::max(1, RowCountD() - 1));
        const TGridCoord Old = FCurrent;
        FCurrent = {DCol, DRow};
        if (ClampInView)
            ScrollInView(DCol, DRow);
        // Both cells change their look, the old one losing the selection colour and the new one
        // gaining it.
        InvalidateCell(Old.X, Old.Y);
        InvalidateCell(DCol, DRow);
        ShowEditor();
    }
    // The list's current item by the position the grid holds: no search.
    int R = DRow - 1;
    if (OnGetRowObject)
        OnGetRowObject(this, R);
    if (FRows->IndexInRange(R))
        FRows->SetCurrentItemIndex(R);
    TGridRowItem* NewItem = RowObjectD(DRow);
    // Reported for each move that gets this far, even one that ends on the same row, so the owner
    // has to cope with repeated calls for one item.
    if (OnCurrentItemChanged)
        OnCurrentItemChanged(this, NewItem);
    bool CanSelect = true;
    if (OnSelectCell)
        OnSelectCell(this, FCurrent.X, FCurrent.Y, CanSelect);
}

void TObjectGrid::MoveToRow(int RRow)
{
    const bool WasOpen = FEditCtrl != nullptr;
    // Takes a list row, hence the 1 added to reach the display row.
    MoveCurrentCell(FCurrent.X, RRow + 1, true);
    if (WasOpen)
        ShowEditor();
}

void TObjectGrid::GoToCell(int DCol, int DRow)
{
    // Acts like a click by the user: the editor opens whether or not one was open before, and
    // OnClick is reported.
    MoveCurrentCell(DCol, DRow, true);
    ShowEditor();
    if (OnClick)
        OnClick(this);
}

void TObjectGrid::StoreCurrentRow(bool DoClampInView)
{
    // The opposite direction to MoveCurrentCell: here the grid follows the list's current item
    // instead of setting it. The editor is closed while FCurrent changes and opened again
    // afterwards if it was open.
    const bool WasOpen = FEditCtrl != nullptr;
    HideEditor();
    if (FCurrent.X <= 0 && ColCountR() > 0)
        FCurrent.X = 1;
    if (RowCountR() > 0) {
        int Idx = FRows->CurrentItemIndex();
        // A list without a current item counts as being at its first row. The owner may then
        // replace the index, for instance when the grid shows a view of another list.
        if (Idx < 0)
            Idx = 0;
        if (OnGetRowCurrentItem)
            OnGetRowCurrentItem(this, Idx);
        const int D = Idx + 1;
        if (D != FCurrent.Y) {
            FCurrent.Y = D;
            if (FMultiSelectMode) {
                AddToSelection(D);
                FFirstSel = D;
            }
            // A changed row is scrolled into view whatever the argument says; DoClampInView
            // matters just for a row that stayed the same.
            ScrollInView(FCurrent.X, FCurrent.Y);
        } else if (DoClampInView) {
            ScrollInView(FCurrent.X, FCurrent.Y);
        }
    }
    if (WasOpen)
        ShowEditor();
}

void TObjectGrid::ScrollInView(int DCol, int DRow)
{
    if (DCol < 1 || DRow < 1)
        return;
    // Moves the view no further than needed. A cell before the view becomes the first one, a cell
    // after it becomes the last. With ten equal rows in view from row 1, going to row 12 makes row
    // 3 the first.
    TGridCoord NewTL = FTopLeft;
    const TAxis C = ColAxis();
    if (DCol < FTopLeft.X) {
        NewTL.X = DCol;
    } else if (DCol > C.LastFullVisibleCell) {
        // Brought in as the last column: the first column backwards from it.
        NewTL.X = MaxTopLeftCol(DCol);
    }
    const TAxis R = RowAxis();
    if (DRow < FTopLeft.Y) {
        // RowAxis lets the last row overrun the view by the one pixel of its line. The second test
        // below catches that case and treats the row as not quite in view.
        NewTL.Y = DRow;
    } else if (DRow > R.LastFullVisibleCell || (DRow == R.LastFullVisibleCell && R.FullVisBoundary > R.GridExtent)) {
        NewTL.Y = MaxTopLeftRow(DRow);
    }
    if (!(NewTL == FTopLeft)) {
        const TGridCoord Old = FTopLeft;
        FTopLeft = NewTL;
        ApplyTopLeftChange(Old);
    }
}

// --- Updates ----------------------------------------------------------------------

void TObjectGrid::BeginUpdate()
{
    // Calls may be nested. The collected state is reset by the outermost call alone, otherwise an
    // inner one would lose repaints already asked for.
    if (FUpdateCount == 0) {
        FUpdateRect = QRect();
        FUpdateAll = false;
        FShowEditorPending = false;
    }
    ++FUpdateCount;
}

void TObjectGrid::EndUpdate()
{
    if (FUpdateCount <= 0)
        return;
    // The count is already 0 when the repaint is issued, so InvalidateRange paints at once and
    // does not collect the area again.
    if (--FUpdateCount > 0)
        return;
    if (FUpdateAll)
        viewport()->update();
    else if (FUpdateRect.isValid())
        InvalidateRange(FUpdateRect.top(), FUpdateRect.bottom());
    FUpdateAll = false;
    FUpdateRect = QRect();
    if (FShowEditorPending) {
        // Cleared before the call, so that the request is used up and a later EndUpdate does not
        // repeat it.
        FShowEditorPending = false;
        ShowEditor();
    }
}

void TObjectGrid::InvalidateGrid()
{
    if (IsUpdating())
        FUpdateAll = true;
    else
        viewport()->update();
}

void TObjectGrid::ReloadGrid()
{
    // For use after the data changed. Scroll limits are worked out again just when the number of
    // rows differs from the one RecalcScrollRanges last saw.
    if (RowCountD() != FLastRowCountD)
        RecalcScrollRanges();
    ClearAllDataInternal();
    if (IsUpdating()) {
        FUpdateAll = true;
        return;
    }
    const bool WasOpen = FEditCtrl != nullptr;
    // Closing and reopening makes the editor take the new text, since the cached one was dropped
    // above.
    HideEditor();
    if (WasOpen)
        ShowEditor();
    viewport()->update();
}

void TObjectGrid::UpdateGrid()
{
    // Unlike ReloadGrid this keeps the cached texts, so it suits changes of look or selection but
    // not changed data.
    ResetSelection();
    if (IsUpdating()) {
        FUpdateAll = true;
        return;
    }
    if (RowCountR() == 0)
        HideEditor();
    viewport()->update();
}

void TObjectGrid::UpdateGridSize()
{
    // After rows or columns went away the current cell may lie outside the grid, so it is moved to
    // the last valid place before the scroll limits are worked out.
    const int MaxCol = std::max(1, ColCountD() - 1);
    const int MaxRow = std::max(1, RowCountD() - 1);
    if (FCurrent.X > MaxCol || FCurrent.Y > MaxRow)
        MoveCurrentCell(std::min(FCurrent.X, MaxCol), std::min(FCurrent.Y, MaxRow), true);
    RecalcScrollRanges();
    InvalidateGrid();
}

void TObjectGrid::UpdateRowD(int DRow)
{
    // Here -1 stands for the current row, not for the filter row as in the drawing methods.
    if (DRow == -1)
        DRow = FCurrent.Y;
    const bool WasOpen = FEditCtrl != nullptr;
    HideEditor();
    // Clearing with -1 drops the texts of all column kinds; a kind given instead clears just that
    // one, as RefreshColumnT does.
    if (TGridRowItem* Row = RowObjectD(DRow))
        Row->ClearDataInternal(-1);
    InvalidateRow(DRow);
    if (WasOpen)
        ShowEditor();
}

void TObjectGrid::UpdateRowByOb(TGridRowItem* Ob)
{
    const bool WasOpen = FEditCtrl != nullptr;
    HideEditor();
    if (Ob && FRows) {
        // Only a row that shows can need a repaint.
        const int Last = LastFullVisibleRow() + 1;
        for (int D = FTopLeft.Y; D <= Last && D < RowCountD(); ++D)
            if (RowObjectD(D) == Ob) {
                Ob->ClearDataInternal(-1);
                InvalidateRow(D);
            }
        // Done for a row out of view as well, so that it shows its new data once it is scrolled
        // in.
        Ob->ClearDataInternal(-1);
    }
    if (WasOpen)
        ShowEditor();
}

void TObjectGrid::ReloadRowObject(TGridRowItem* Ob)
{
    ClearSelection(false);
    ResetSelection();
    int R = FRows && Ob ? FRows->IndexOf(Ob) : -1;
    // An object that is no longer in the list makes the first row current, so that the grid does
    // not stay on a row that has gone.
    if (R < 0 && RowCountR() > 0)
        R = 0;
    if (R >= 0)
        MoveCurrentCell(FCurrent.X, R + 1, true);
    ShowEditor();
    if (OnClick)
        OnClick(this);
}

void TObjectGrid::RefreshColumnT(int ColType)
{
    // Only this grid's columns are cached through it: a kind it does not
    // hold, hidden or shown, is cleared by the grids that show it (and
    // SetColumns forgets the texts of a kind a grid takes on).
    if (!ColumnSettingsT(ColType))
        return;
    if (FRows)
        for (int i = 0; i < FRows->Count(); ++i)
            if (auto* Row = dynamic_cast<TGridRowItem*>(FRows->GetItem(i)))
                Row->ClearDataInternal(ColType);
    InvalidateGrid();
    if (FEditCtrl)
        FEditCtrl->update();
}

void TObjectGrid::InvalidateField(int ColType, TGridRowItem* Ob)
{
    if (!FRows)
        return;
    // Without an object there is no row to look for. The user is told, and the grid is left as it
    // is.
    if (!Ob) {
        QMessageBox::warning(this, QString(),
                             QStringLiteral("The object to be updated is not present in the list for this grid. No "
                                            "update will take place. Please note whether the grid is updated properly.")
                                 + QStringLiteral("\r\n\r\nOther info: \r\n\r\n") + QStringLiteral("ColType: ")
                                 + QString::number(ColType) + QStringLiteral("\r\n") + QStringLiteral("FRows.Count: ")
                                 + QString::number(FRows->Count()) + QStringLiteral("\r\n")
                                 + QStringLiteral("FCurrent.X: ") + QString::number(FCurrent.X)
                                 + QStringLiteral("\r\n") + QStringLiteral("FCurrent.Y: ")
                                 + QString::number(FCurrent.Y));
        return;
    }
    if (FEditCtrl && Ob && EditRow() == Ob && FEditCol && FEditCol->ColType() == ColType) {
        // The field being edited changed under the editor: place it again.
        ReloadEditText();
    }
    // A column that is hidden or not in this grid has nothing on screen to repaint.
    const int DCol = ColumnIndexD(ColType);
    if (DCol <= 0)
        return;
    // Only a shown row can need a repaint; the rows shown are looked at, not
    // the whole list.
    const int Last = std::min(LastFullVisibleRow() + 1, RowCountD() - 1);
    for (int D = FTopLeft.Y; D <= Last; ++D) {
        if (RowObjectD(D) != Ob)
            continue;
        // During an update just the row is noted. In expanded mode a new text can change the row's
        // height and shift the rows below, so the repaint reaches to the bottom; otherwise the one
        // cell is enough.
        if (IsUpdating())
            FUpdateRect = FUpdateRect.isValid() ? FUpdateRect.united(QRect(0, D, 1, 1)) : QRect(0, D, 1, 1);
        else if (FExpanded)
            InvalidateRowsFrom(D);
        else
            InvalidateCell(DCol, D);
    }
}

void TObjectGrid::ResetRowHeights()
{
    if (FRows)
        for (int i = 0; i < FRows->Count(); ++i)
            if (auto* Row = dynamic_cast<TGridRowItem*>(FRows->GetItem(i)))
                Row->ClearRowHeightCache();
}

void TObjectGrid::ClearAllDataInternal()
{
    if (FRows)
        for (int i = 0; i < FRows->Count(); ++i)
            if (auto* Row = dynamic_cast<TGridRowItem*>(FRows->GetItem(i)))
                Row->ClearDataInternal(-1);
}

void TObjectGrid::SaveData(TGridRowItem* RowOb, TGridColItem* ColOb, QString Value)
{
    if (!RowOb || !ColOb)
        return;
    // Removes control characters, keeping tab and line breaks: a, character 1, b, tab, c is saved
    // as a, b, tab, c. Value is passed by copy so that it can be changed here.
    Value.removeIf([](QChar C) { return C.unicode() < 32 && C != u'\t' && C != u'\n' && C != u'\r'; });
    RowOb->SaveCellData(ColOb->ColType(), Value);
    const bool ZB = BlankZeros(ColOb->ColType());
    // The text is read back from the row because the row may show it in another form than it was
    // typed. The word positions must fit the text that is painted, not the input.
    const QString Display = RowOb->DataStringZB(ColOb->ColType(), false, false, ZB);
    TSpellingIntArray Errors;
    if (!Display.isEmpty() && WantsSpellCheck(ColOb, RowOb))
        Errors = MisspeltWords(Display, SpellingPlace(RowOb, ColOb->ColType()));
    RowOb->SaveDataInternal(ColOb->ColType(), Errors, ZB);
}

void TObjectGrid::HideColumnD(int DCol, bool Hide)
{
    HideColumnR(ColumnDToR(DCol), Hide);
}

void TObjectGrid::HideColumnR(int RCol, bool Hide)
{
    TGridColItem* Col = ColumnSettingsR(RCol);
    // Compares the column's own flag and not Hidden(this), in which the owner can have a say.
    // UpdateGridSize afterwards moves the current cell if it was in the last column and that
    // column went away.
    if (!Col || Col->StoredHidden() == Hide)
        return;
    Col->SetHidden(Hide);
    UpdateGridSize();
}

void TObjectGrid::ShowAllColumns()
{
    if (FColumns)
        for (int i = 0; i < FColumns->Count(); ++i)
            if (auto* C = dynamic_cast<TGridColItem*>(FColumns->GetItem(i)))
                C->SetHidden(false);
    UpdateGrid();
}

void TObjectGrid::InvalidateCell(int DCol, int DRow)
{
    if (IsUpdating()) {
        // Columns are not kept during an update; the row number is stored as the vertical
        // position, and the whole row is repainted in the end.
        const QRect R(0, DRow, 1, 1);
        FUpdateRect = FUpdateRect.isValid() ? FUpdateRect.united(R) : R;
        return;
    }
    const QRect Box = CellRect(DCol, DRow);
    // One pixel more on the right and below covers the grid lines, which lie outside the cell box.
    // A cell out of view has an empty box and needs nothing.
    if (!Box.isEmpty())
        viewport()->update(Box.adjusted(0, 0, 1, 1));
}

void TObjectGrid::InvalidateRow(int DRow)
{
    InvalidateRange(DRow, DRow);
}

void TObjectGrid::InvalidateRowsFrom(int DRow)
{
    if (IsUpdating()) {
        FUpdateAll = true;
        return;
    }
    const int Top = DRow <= 0 ? 0 : RowTop(DRow);
    // RowTop gives -1 for a row out of view, and then nothing is repainted.
    if (Top < 0)
        return;
    viewport()->update(QRect(0, Top, viewport()->width(), viewport()->height() - Top));
}

void TObjectGrid::InvalidateRange(int FromDRow, int ToDRow)
{
    if (FromDRow > ToDRow)
        std::swap(FromDRow, ToDRow);
    if (IsUpdating()) {
        const QRect R(0, FromDRow, 1, ToDRow - FromDRow + 1);
        FUpdateRect = FUpdateRect.isValid() ? FUpdateRect.united(R) : R;
        return;
    }
    const TAxis A = RowAxis();
    // A range that starts above the view is cut to its visible part. For rows 3 to 8 with row 5 on
    // top, the heights of rows 5 to 8 are summed, and the walk stops at the edge of the view so
    // that rows below it are not measured.
    const int First = std::max(FromDRow, A.FirstGridCell);
    int Top = RowTop(First);
    if (Top < 0)
        return;
    int Bottom = Top;
    for (int D = First; D <= ToDRow && Bottom < A.GridExtent; ++D)
        Bottom += RowHeightD(D) + 1;
    // A range that begins with the header is repainted from the very top.
    if (FromDRow <= 0)
        Top = 0;
    viewport()->update(QRect(0, Top, viewport()->width(), Bottom - Top + 1));
}

TGridList* TObjectGrid::ParentList() const
{
    // The list is taken from the first selected object, so with rows from several lists the first
    // decides. Nothing selected gives null.
    const QList<TGridRowItem*> Objects = SelectedObjects();
    if (Objects.isEmpty())
        return nullptr;
    return Objects.first()->ParentContainer();
}

void TObjectGrid::Closing()
{
    KillHint();
}

// --- Measurement ---------------------------------------------------------------

void TObjectGrid::ClearMeasureCache()
{
    FMeasureList.clear();
    FMeasureIndex.clear();
}

QSize TObjectGrid::MeasureText(const QFont& Font, const QString& Text, int Width, int Height, int Flags)
{
    // Fonts may be set in points or in pixels, and pointSize is -1 for the latter, so the pixel
    // size is used in its place.
    const TMeasureKey Key{Text, Width, Height, Flags, Font.pointSize() > 0 ? Font.pointSize() : Font.pixelSize(),
                          (Font.bold() ? 1 : 0) | (Font.italic() ? 2 : 0) | (Font.underline() ? 4 : 0)};
    if (auto It = FMeasureIndex.find(Key); It != FMeasureIndex.end()) {
        // The list runs from the latest used to the longest unused entry, and the index points
        // into it. Splicing moves the entry to the front without copying it and leaves the
        // iterators in the index valid.
        FMeasureList.splice(FMeasureList.begin(), FMeasureList, It->second);
        return It->second->Size;
    }
    int Capacity = 500;
    // Asked on a miss, so the owner can change the size of the cache while the grid runs;
    // otherwise 500 entries are kept.
    if (OnGetDTCCacheSize)
        OnGetDTCCacheSize(this, Capacity);
    const QFontMetrics FM(Font);
    const QRect R = FM.boundingRect(QRect(0, 0, Width, Height), Flags, Text);
    FMeasureList.push_front(TMeasured{Key, R.size()});
    FMeasureIndex[Key] = FMeasureList.begin();
    // Drops the longest unused entries. At least one is kept, so the entry just added survives a
    // capacity of 0 or less. The index entry goes first because its key is read from the list
    // entry.
    while (int(FMeasureList.size()) > std::max(1, Capacity)) {
        FMeasureIndex.erase(FMeasureList.back().Key);
        FMeasureList.pop_back();
    }
    return R.size();
}

QFont TObjectGrid::ColumnFont(const TGridColItem* Col) const
{
    QFont F(Col->Font().Name);
    // Qt needs a point size above 0, hence the lower limit of 1.
    F.setPointSize(std::max(1, Col->Font().Size));
    F.setBold(Col->Font().Bold);
    F.setItalic(Col->Font().Italic);
    F.setUnderline(Col->Font().Underline);
    F.setStrikeOut(Col->Font().Strikeout);
    return F;
}

QFont TObjectGrid::CellFont(const TGridColItem* Col) const
{
    return Col && Col->UseColumnStyle() ? ColumnFont(Col) : font();
}

void TObjectGrid::FontChanged()
{
    // These sizes were measured with the old font. Setting the caches to 0 makes the row-number
    // width and the single-line height be measured again when next asked for; the column headers
    // and rows follow through their own resets.
    ClearMeasureCache();
    FFixedColDigits = 0;
    FFixedColHeightCache = 0;
    if (FColumns)
        for (int i = 0; i < FColumns->Count(); ++i)
            if (auto* C = dynamic_cast<TGridColItem*>(FColumns->GetItem(i)))
                C->ResetHeight();
    ResetRowHeights();
    UpdateGrid();
}

// --- Geometry ------------------------------------------------------------------

int TObjectGrid::SingleLineHeight()
{
    // Zero means not measured yet. A capital and a letter reaching below the line are measured
    // together, so that both fit.
    if (FFixedColHeightCache == 0)
        FFixedColHeightCache =
            MeasureText(font(), QStringLiteral("Gg"), 200, 200, Qt::TextSingleLine).height() + 2 * FCellPadding;
    return FFixedColHeightCache;
}

int TObjectGrid::RowHeightR(int RRow)
{
    TGridRowItem* Row = RowObjectR(RRow);
    if (!Row)
        return 0;
    // A height below 0 is one that may no longer hold, 0 is unknown and above 0 is valid. For -34
    // in expanded mode the texts are compared: unchanged, 34 is stored and used again; changed,
    // the row is measured anew. In collapsed mode the texts do not affect the height, so 34 is
    // taken at once.
    int H = Row->GetRowHeightCache(this);
    if (H < 0) {
        bool Changed = false;
        if (FExpanded && FColumns)
            for (int D = 1; D < ColCountD() && !Changed; ++D)
                if (TGridColItem* Col = ColumnSettingsD(D); Col && Col->ColType() > 1)
                    Changed = TextChanged(Row, Col);
        if (!Changed) {
            Row->SetRowHeightCache(-H, this);
            return -H;
        }
        H = 0;
    }
    if (H > 0)
        return H;
    // The least height of a row: one line of text, or a picture with 4 pixels to spare.
    H = std::max(SingleLineHeight(), ImageSize().height() + 4);
    const int ColCount = ColCountD();
    if (FExpanded && ColCount > 1) {
        for (int D = 1; D < ColCount; ++D) {
            TGridColItem* Col = ColumnSettingsD(D);
            if (!Col)
                continue;
            const int Avail = Col->Width() - 2 * FCellPadding;
            if (Col->ColType() != 1) {
                QString Text = CachedText(Row, Col, false, false);
                // An empty cell is measured as one line, so that a column with a large font gives
                // the row the same least height with or without text.
                if (Text.isEmpty())
                    Text = QStringLiteral("Gg");
                // The width is fixed and the height practically unlimited, so the text wraps and
                // the result tells how tall it gets.
                const QSize S = MeasureText(CellFont(Col), Text, std::max(1, Avail), 100000, Qt::TextWordWrap);
                H = std::max(H, S.height() + 2 * FCellPadding);
            } else if (FImages) {
                TPropertyIndexArray Icons;
                Row->PropertyIndices(Icons);
                if (Icons.size() > 1) {
                    const QSize Img = ImageSize();
                    // The last picture in a line needs no gap after it, hence the 4 added to the
                    // room. With 100 pixels and pictures of 16, (100 + 4) / 20 gives 5 a line; 7
                    // pictures take 2 lines, and the row needs 20 * 2 + 4 = 44 pixels. A single
                    // picture already fits the least height.
                    const int PerLine = std::max(1, (Avail + 4) / std::max(1, Img.width() + 4));
                    const int Lines = int(Icons.size() - 1) / PerLine + 1;
                    H = std::max(H, (Img.height() + 4) * Lines + 4);
                }
            } else {
                H = std::max(H, 20);
            }
        }
    } else if (FColumns) {
        // In collapsed mode a cell shows one line, so its height depends on the font alone. It is
        // enough to measure the largest column font, and just if it is larger than the grid's own.
        int Largest = 0;
        const TGridColItem* LargestCol = nullptr;
        for (int D = 1; D < ColCount; ++D)
            if (TGridColItem* Col = ColumnSettingsD(D);
                Col && Col->UseColumnStyle() && Col->Font().Size > font().pointSize() && Col->Font().Size > Largest) {
                Largest = Col->Font().Size;
                LargestCol = Col;
            }
        if (LargestCol)
            H = std::max(H, MeasureText(ColumnFont(LargestCol), QStringLiteral("Gg"), 200, 200, Qt::TextSingleLine)
                                    .height()
                                + 2 * FCellPadding);
    }
    Row->SetRowHeightCache(H, this);
    return H;
}

int TObjectGrid::ColWidthD(int DCol) const
{
    if (DCol == 0)
        return const_cast<TObjectGrid*>(this)->FixedColWidth();
    if (TGridColItem* Col = ColumnSettingsD(DCol))
        return Col->Width();
    return 64;
}

int TObjectGrid::FixedColWidth()
{
    if (!FRows)
        return 0;
    const int Digits = ObjectGridDigits(RowCountD());
    // The width depends on the number of digits, not on the rows themselves: 100 and 900 rows
    // share one width. ObjectGridDigits returns at least 1, so a stored 0 forces a new
    // measurement.
    if (Digits == FFixedColDigits)
        return FFixedColWidth;
    bool AnyExpansion = false;
    // One expandable row is enough to reserve room for the plus sign. The scan can go through the
    // whole list, which is why it runs just when the width is measured again.
    for (int i = 0; i < FRows->Count() && !AnyExpansion; ++i)
        if (auto* Row = dynamic_cast<TGridRowItem*>(FRows->GetItem(i)))
            AnyExpansion = Row->AllowExpansion();
    QString Text(Digits, QLatin1Char('0'));
    if (AnyExpansion)
        Text += QLatin1Char('+');
    FFixedColWidth = QFontMetrics(font()).horizontalAdvance(Text) + 2 * FCellPadding;
    FFixedColDigits = Digits;
    return FFixedColWidth;
}

int TObjectGrid::HeaderHeight()
{
    int Largest = 8;
    // Every shown column, in one pass: looking each up by its displayed
    // place asked every column before it whether it is hidden, on every
    // repaint of a cell.
    for (int i = 0; FColumns && i < FColumns->Count(); ++i) {
        auto* Col = dynamic_cast<TGridColItem*>(FColumns->GetItem(i));
        if (!Col || Col->Hidden(this))
            continue;
        // The column keeps its own header height, with 0 for not measured. The stored value is at
        // least 1, so that an empty header is not measured again on each repaint.
        if (Col->Height() == 0)
            Col->SetHeight(std::max(1, MeasureText(font(), ColumnHeader(Col),
                                                   std::max(1, Col->Width() - 2 * FCellPadding), 100000,
                                                   Qt::TextWordWrap)
                                           .height()));
        Largest = std::max(Largest, Col->Height());
    }
    return Largest + 2 * FCellPadding;
}

int TObjectGrid::StatusRowHeight()
{
    // With the filter off the height is 0, so callers can subtract it without asking whether the
    // row is shown.
    if (!FShowFilter)
        return 0;
    if (FStatusRowHeight == 0)
        FStatusRowHeight = MeasureText(font(), QStringLiteral("yY"), 100, 100000, Qt::TextWordWrap).height()
                           + 2 * FCellPadding;
    return FStatusRowHeight;
}

TObjectGrid::TAxis TObjectGrid::ColAxis()
{
    TAxis A;
    // With a fixed width of 30, a view of 200 and columns of 80 plus a line, the edges fall at
    // 111, 192 and 273. Column 3 does not fit, so LastFullVisibleCell is 2, FullVisBoundary 192
    // and GridBoundary is cut to 200.
    A.FixedBoundary = FixedColWidth();
    A.FirstGridCell = std::max(1, FTopLeft.X);
    A.GridCellCount = ColCountD();
    A.GridExtent = viewport()->width();
    A.GridBoundary = A.FixedBoundary;
    A.FullVisBoundary = A.FixedBoundary;
    // The first cell counts as the last full one until a later one fits, so callers get a usable
    // cell even when the first is wider than the view.
    A.LastFullVisibleCell = A.FirstGridCell;
    for (int I = A.FirstGridCell; I < A.GridCellCount; ++I) {
        A.GridBoundary += ColWidthD(I) + 1;
        // The one pixel of tolerance lets a column count as fully shown when just its line falls
        // outside.
        if (A.GridBoundary > A.GridExtent + 1) {
            A.GridBoundary = A.GridExtent;
            break;
        }
        A.LastFullVisibleCell = I;
        A.FullVisBoundary = A.GridBoundary;
    }
    return A;
}

TObjectGrid::TAxis TObjectGrid::RowAxis()
{
    TAxis A;
    A.FixedBoundary = HeaderHeight();
    A.FirstGridCell = std::max(1, FTopLeft.Y);
    A.GridCellCount = RowCountD();
    // Works like ColAxis, but the view ends above the filter row. The walk stops at the first row
    // that does not fit, so a long list is not measured beyond what is shown.
    A.GridExtent = viewport()->height() - StatusRowHeight();
    A.GridBoundary = A.FixedBoundary;
    A.FullVisBoundary = A.FixedBoundary;
    A.LastFullVisibleCell = A.FirstGridCell;
    for (int I = A.FirstGridCell; I < A.GridCellCount; ++I) {
        A.GridBoundary += RowHeightD(I) + 1;
        if (A.GridBoundary > A.GridExtent + 1) {
            A.GridBoundary = A.GridExtent;
            break;
        }
        A.LastFullVisibleCell = I;
        A.FullVisBoundary = A.GridBoundary;
    }
    return A;
}

int TObjectGrid::LastFullVisibleRow()
{
    return RowAxis().LastFullVisibleCell;
}

int TObjectGrid::LastFullVisibleCol()
{
    return ColAxis().LastFullVisibleCell;
}

int TObjectGrid::GridWidth()
{
    return ColAxis().GridBoundary;
}

int TObjectGrid::GridHeight()
{
    return RowAxis().GridBoundary;
}

int TObjectGrid::ColLeft(int DCol)
{
    if (DCol == 0)
        return 0;
    // As a result -1 means out of view, to the left or to the right; the row-number column does
    // not scroll and is at 0.
    if (DCol < FTopLeft.X)
        return -1;
    int X = FixedColWidth();
    const int Extent = viewport()->width();
    for (int I = FTopLeft.X; I < DCol; ++I) {
        X += ColWidthD(I) + 1;
        if (X > Extent)
            return -1;
    }
    return X;
}

int TObjectGrid::RowTop(int DRow)
{
    if (DRow == 0)
        return 0;
    // As an argument -1 is the filter row, which is fixed at the bottom; as a result it means that
    // the row is out of view.
    if (DRow == -1)
        return viewport()->height() - StatusRowHeight();
    if (DRow < FTopLeft.Y)
        return -1;
    int Y = HeaderHeight();
    const int Extent = viewport()->height() - StatusRowHeight();
    for (int I = FTopLeft.Y; I < DRow; ++I) {
        Y += RowHeightD(I) + 1;
        if (Y > Extent)
            return -1;
    }
    return Y;
}

QRect TObjectGrid::CellRect(int DCol, int DRow)
{
    const int L = ColLeft(DCol);
    const int T = RowTop(DRow);
    if (L < 0 || T < 0)
        return QRect();
    const int W = ColWidthD(DCol);
    const int H = DRow == -1 ? StatusRowHeight() : RowHeightD(DRow);
    // The corner is inclusive, hence the 1 taken off. The box covers the cell without the lines to
    // its right and below, so neighbouring boxes lie one pixel apart.
    return QRect(QPoint(L, T), QPoint(L + W - 1, T + H - 1));
}

void TObjectGrid::MouseToCell(int X, int Y, int& ACol, int& ARow)
{
    const TGridCoord C = MouseCoord(X, Y);
    ACol = C.X;
    ARow = C.Y;
}

TGridCoord TObjectGrid::MouseCoord(int X, int Y)
{
    auto Walk = [](int Pos, const TAxis& A, auto Extent) {
        // A cell owns the line after it. With a fixed width of 30 and a first column of 80,
        // position 110 is still column 1 and 111 is the next one. Positions past the last cell
        // give -1.
        if (Pos < A.FixedBoundary)
            return 0;
        int P = A.FixedBoundary;
        for (int I = A.FirstGridCell; I < A.GridCellCount; ++I) {
            P += Extent(I) + 1;
            if (P > Pos)
                return I;
            if (P > A.GridExtent)
                break;
        }
        return -1;
    };
    const TAxis CA = ColAxis();
    const TAxis RA = RowAxis();
    TGridCoord R;
    R.X = Walk(X, CA, [this](int I) { return ColWidthD(I); });
    R.Y = Walk(Y, RA, [this](int I) { return RowHeightD(I); });
    // A point counts as a cell only if both directions hit, so a miss in one makes the other -1
    // too.
    if (R.X < 0)
        R.Y = -1;
    else if (R.Y < 0)
        R.X = -1;
    return R;
}

int TObjectGrid::MaxTopLeftRow(int LastRow)
{
    // Finds the earliest first row with which LastRow still fits fully, by adding heights
    // backwards from it. With 100 pixels and rows of 24 plus a line, four rows fit, so for row 20
    // the result is 17. A row taller than the space gives itself. Called with the last row of the
    // grid this is the scroll limit; with the top row it is the start of the previous page.
    const int Space = viewport()->height() - StatusRowHeight() - HeaderHeight();
    int Sum = 0;
    int Result = LastRow;
    for (int I = LastRow; I >= 1; --I) {
        const int H = RowHeightD(I);
        if (H == 0)
            continue;
        if (Sum + H + 1 > Space)
            break;
        Sum += H + 1;
        Result = I;
    }
    return std::max(1, Result);
}

int TObjectGrid::MaxTopLeftCol(int LastCol)
{
    const int Space = viewport()->width() - FixedColWidth();
    int Sum = 0;
    int Result = LastCol;
    for (int I = LastCol; I >= 1; --I) {
        const int W = ColWidthD(I);
        // A column of width 0 takes no room and is not chosen as the first one.
        if (W == 0)
            continue;
        if (Sum + W + 1 > Space)
            break;
        Sum += W + 1;
        Result = I;
    }
    return std::max(1, Result);
}

int TObjectGrid::ThumbPosition(int First, int LargestFirst)
{
    // Nothing to scroll: the thumb stays at the start.
    if (LargestFirst <= 1)
        return 0;
    return int(std::lround(double(First - 1) * ObjectGridThumbRange / double(LargestFirst - 1)));
}

void TObjectGrid::RecalcScrollRanges()
{
    // Remembered so that ReloadGrid can tell whether the number of rows has changed since.
    FLastRowCountD = RowCountD();
    QScrollBar* V = verticalScrollBar();
    QScrollBar* H = horizontalScrollBar();
    // Signals are held back while the ranges are set, so that nothing connected to the bars reacts
    // to a change made by the grid itself.
    const QSignalBlocker BV(V), BH(H);
    if (!FColumns || !FRows) {
        V->setRange(0, 0);
        H->setRange(0, 0);
        return;
    }
    const int LastCol = ColCountD() - 1;
    const int MaxCol = LastCol >= 1 ? MaxTopLeftCol(LastCol) : 1;
    // When the last column fits with column 1 still in front, there is nothing to scroll and the
    // range is empty.
    H->setRange(0, MaxCol > 1 ? ObjectGridThumbRange : 0);
    const int LastRow = RowCountD() - 1;
    const int MaxRow = LastRow >= 1 ? MaxTopLeftRow(LastRow) : 1;
    V->setRange(0, MaxRow > 1 ? ObjectGridThumbRange : 0);
    TGridCoord NewTL = FTopLeft;
    // Fewer rows or a larger view can leave the origin beyond the new limit, which would show
    // empty space below the last row. It is pulled back, and ApplyTopLeftChange then sets the
    // thumbs; otherwise they are set directly.
    NewTL.X = std::clamp(NewTL.X, 1, MaxCol);
    NewTL.Y = std::clamp(NewTL.Y, 1, MaxRow);
    if (!(NewTL == FTopLeft)) {
        const TGridCoord Old = FTopLeft;
        FTopLeft = NewTL;
        ApplyTopLeftChange(Old);
    } else {
        UpdateThumbs();
    }
}

void TObjectGrid::UpdateThumbs()
{
    QScrollBar* V = verticalScrollBar();
    QScrollBar* H = horizontalScrollBar();
    const QSignalBlocker BV(V), BH(H);
    const int LastRow = RowCountD() - 1;
    const int LastCol = ColCountD() - 1;
    const int VT = ThumbPosition(FTopLeft.Y, LastRow >= 1 ? MaxTopLeftRow(LastRow) : 1);
    const int HT = ThumbPosition(FTopLeft.X, LastCol >= 1 ? MaxTopLeftCol(LastCol) : 1);
    if (V->value() != VT)
        V->setValue(VT);
    if (H->value() != HT)
        H->setValue(HT);
}

void TObjectGrid::MoveTopLeft(int ALeft, int ATop)
{
    if (ALeft == FTopLeft.X && ATop == FTopLeft.Y)
        return;
    // The editor sits at a pixel position, so it is closed before the origin moves and opened
    // again at the cell's new place.
    HideEditor();
    const TGridCoord Old = FTopLeft;
    FTopLeft = {ALeft, ATop};
    ApplyTopLeftChange(Old);
    ShowEditor();
}

void TObjectGrid::ApplyTopLeftChange(TGridCoord Old)
{
    // Expects FTopLeft to hold the new origin already and gets the former one in Old. It only
    // brings the thumbs, the pixels and the owner up to date.
    UpdateThumbs();
    if (IsUpdating()) {
        FUpdateAll = true;
    } else {
        // The distances, summed only while they stay within the viewport.
        const int RowSpace = viewport()->height() - StatusRowHeight() - HeaderHeight();
        const int ColSpace = viewport()->width() - FixedColWidth();
        // Gives the signed distance in pixels. Going from row 3 to 5 with rows of 24 gives 50, and
        // the way back -50. Once the sum exceeds the view it stops with Space + 1, so a jump
        // across a long list does not measure the rows in between.
        auto Distance = [](int From, int To, int Space, auto Extent) {
            const int Sign = To >= From ? 1 : -1;
            int Sum = 0;
            for (int I = std::min(From, To); I < std::max(From, To); ++I) {
                Sum += Extent(I) + 1;
                if (Sum > Space)
                    return Space + 1;
            }
            return Sum * Sign;
        };
        const int DY = Distance(Old.Y, FTopLeft.Y, RowSpace, [this](int I) { return RowHeightD(I); });
        const int DX = Distance(Old.X, FTopLeft.X, ColSpace, [this](int I) { return ColWidthD(I); });
        // Pixels can be shifted just along one axis and when part of the old picture stays in
        // view. Otherwise the whole viewport is repainted.
        if (std::abs(DY) > RowSpace || std::abs(DX) > ColSpace || (DX != 0 && DY != 0)) {
            viewport()->update();
        } else if (DY != 0) {
            const int Top = HeaderHeight();
            // The header stays in place, so just the area below it is shifted. Qt then asks for a
            // paint of the strip that came free.
            viewport()->scroll(0, -DY, QRect(0, Top, viewport()->width(), RowSpace));
        } else if (DX != 0) {
            const int Left = FixedColWidth();
            viewport()->scroll(-DX, 0, QRect(Left, 0, ColSpace, viewport()->height()));
        }
        if (FMultiSelectMode)
            for (int D : FSelectedRows)
                InvalidateRow(D);
    }
    if (OnTopLeftChanged)
        OnTopLeftChanged(this);
}

void TObjectGrid::OnVerticalScroll(int Action)
{
    QScrollBar* V = verticalScrollBar();
    if (!FRows || RowCountR() == 0) {
        V->setSliderPosition(0);
        return;
    }
    // Using the scroll bar gives the grid the focus, unless the grid or one of its controls has it
    // already, so that an open editor is not disturbed.
    if (isVisible() && focusPolicy() != Qt::NoFocus && !hasFocus() && !IsActiveControl())
        setFocus(Qt::OtherFocusReason);
    const int Largest = MaxTopLeftRow(RowCountD() - 1);
    // A page keeps one row for orientation. With rows 10 to 19 in view, a page down makes 19 the
    // first row; a page up takes the row from which 10 is the last one shown.
    const int Top = ObjectGridScrollTarget(
        Action, FTopLeft.Y, Largest, V->sliderPosition(), [&] { return FTopLeft.Y - MaxTopLeftRow(FTopLeft.Y); },
        [&] { return LastFullVisibleRow() - FTopLeft.Y; });
    if (Top != FTopLeft.Y)
        MoveTopLeft(FTopLeft.X, Top);
    // Puts the thumb where the chosen row belongs. Without this the bar would take over its own
    // idea of the position after the action.
    V->setSliderPosition(ThumbPosition(FTopLeft.Y, Largest));
}

void TObjectGrid::OnHorizontalScroll(int Action)
{
    QScrollBar* H = horizontalScrollBar();
    // A count of 1 is the row-number column alone, so there is nothing to scroll.
    if (ColCountD() <= 1) {
        H->setSliderPosition(0);
        return;
    }
    const int Largest = MaxTopLeftCol(ColCountD() - 1);
    const int Left = ObjectGridScrollTarget(
        Action, FTopLeft.X, Largest, H->sliderPosition(), [&] { return FTopLeft.X - MaxTopLeftCol(FTopLeft.X); },
        [&] { return LastFullVisibleCol() - FTopLeft.X; });
    if (Left != FTopLeft.X)
        MoveTopLeft(Left, FTopLeft.Y);
    H->setSliderPosition(ThumbPosition(FTopLeft.X, Largest));
}

// --- Painting ------------------------------------------------------------------

QString TObjectGrid::RowNumberText(int DRow)
{
    QString Value = QString::number(DRow);
    // The owner may replace the number shown. The expansion mark is added afterwards and so stays
    // visible: minus for an expanded row, plus for a collapsed one.
    if (OnGetRowIndex)
        OnGetRowIndex(this, DRow, Value);
    if (TGridRowItem* Row = RowObjectD(DRow); Row && Row->AllowExpansion())
        Value += Row->Expanded() ? QStringLiteral("-") : QStringLiteral("+");
    return Value;
}

bool TObjectGrid::CellEditable(TGridColItem* Col, TGridRowItem* Row)
{
    // Cells are not edited in multi-select mode. Outside it the owner decides, and the default is
    // yes.
    if (FMultiSelectMode || !Col || Col->Editor() == edNone)
        return false;
    bool CanEdit = true;
    if (OnCanEditCell)
        OnCanEditCell(this, Col, Row, CanEdit);
    return CanEdit;
}

void TObjectGrid::paintEvent(QPaintEvent* E)
{
    QPainter P(viewport());
    PaintGrid(P, E->rect());
}

void TObjectGrid::PaintGrid(QPainter& P, const QRect& Clip)
{
    // The lists may be half changed during an update, so nothing is read from them here; EndUpdate
    // asks for the repaint.
    if (IsUpdating())
        return;
    if (FTopLeft.X < 1)
        FTopLeft.X = 1;
    if (FTopLeft.Y < 1 && RowCountR() > 0)
        FTopLeft.Y = 1;
    P.setFont(font());
    const TAxis CA = ColAxis();
    const TAxis RA = RowAxis();
    // The usual light grey line would not be seen on a background of the same colour, so a darker
    // one is used there.
    const QColor LineColour = ObjectGridColour(FBackgroundColour == 0x00C0C0C0 ? 0x00808080 : 0x00C0C0C0);
    const int W = viewport()->width();
    const int H = viewport()->height();
    const int FixedW = CA.FixedBoundary;
    const int HeaderH = RA.FixedBoundary;

    // The columns shown, with their left edges.
    struct ShownCol
    {
        int D;
        int Left;
        int Width;
        TGridColItem* Col;
    };
    std::vector<ShownCol> Cols;
    // Collected once for the whole paint, because finding a column by its display place walks the
    // column list. The last one may run past the right edge.
    for (int D = CA.FirstGridCell, X = FixedW; D < CA.GridCellCount && X < CA.GridExtent; ++D) {
        TGridColItem* Col = ColumnSettingsD(D);
        const int Wd = Col ? Col->Width() : 64;
        Cols.push_back({D, X, Wd, Col});
        X += Wd + 1;
    }

    // Header row and the top-left corner.
    PaintFixedCell(P, 0, 0, QRect(0, 0, FixedW, HeaderH), 0x00F0F0F0, false, false);
    for (size_t I = 0; I < Cols.size(); ++I) {
        // A header cut off by the edge of the view gets neither its right border nor a sort mark,
        // which sit at the right end.
        const bool Last = Cols[I].Left + Cols[I].Width + 1 > CA.GridExtent;
        const QRect Box(Cols[I].Left, 0, Cols[I].Width + 1, HeaderH);
        if (!Box.intersects(Clip))
            continue;
        PaintFixedCell(P, Cols[I].D, 0, Box, 0x00F0F0F0, Last, false);
        if (!Last)
            PaintSortIndicator(P, Cols[I].D, Box);
    }

    // Row numbers and body cells, only the rows shown.
    int Y = HeaderH;
    const int RowCount = RowCountD();
    for (int D = RA.FirstGridCell; D < RowCount && Y < RA.GridExtent; ++D) {
        TGridRowItem* Row = RowObjectD(D);
        if (!Row)
            break;
        const int RH = RowHeightD(D);
        const bool LastPartial = Y + RH + 1 > RA.GridExtent;
        // Rows outside the clip are not painted, but their height still counts below, as the next
        // row's position depends on it.
        if (QRect(0, Y, W, RH + 1).intersects(Clip)) {
            PaintFixedCell(P, 0, D, QRect(0, Y, FixedW, RH + 1), 0x00F0F0F0, false, LastPartial);
            for (const ShownCol& C : Cols) {
                if (C.Width <= 0)
                    continue;
                const QRect Box(C.Left, Y, C.Width, RH);
                if (!Box.intersects(Clip))
                    continue;
                TGridColItem* Col = C.Col;
                QColor Bg;
                // A column's own style goes before the bands, and the bands, on even display rows,
                // before the grid's background. The selection colour set further down replaces
                // whichever was chosen.
                if (Col && Col->UseColumnStyle())
                    Bg = ObjectGridColour(Col->Color());
                else if (FShowBands && D % 2 == 0)
                    Bg = ObjectGridColour(FBandColour);
                else
                    Bg = ObjectGridColour(FBackgroundColour);
                const bool Editable = !FMultiSelectMode && CellEditable(Col, Row);
                TGridDrawState State = 0;
                if (hasFocus() || IsActiveControl())
                    if (C.D == FCurrent.X && D == FCurrent.Y)
                        State |= gdFocused;
                // In multi-select mode the whole row counts, and the current row looks selected
                // even when it is not in the selection. Otherwise it is the current cell alone.
                if (FMultiSelectMode ? (RowSelected(D) || D == FCurrent.Y) : (C.D == FCurrent.X && D == FCurrent.Y))
                    State |= gdSelected;
                if ((State & gdSelected) || (!FMultiSelectMode && (State & gdFocused)))
                    Bg = ObjectGridColour(FSelectionColour);
                P.fillRect(Box, Bg);
                PaintCellContent(P, C.D, D, Box, State, Editable, Bg, Col, Row, true);
            }
        }
        Y += RH + 1;
    }

    // Grid lines over the scrolled part.
    P.setPen(LineColour);
    const int BottomBoundary = std::min(Y, RA.GridExtent);
    const int RightBoundary = std::min(Cols.empty() ? FixedW : Cols.back().Left + Cols.back().Width + 1, W);
    for (const ShownCol& C : Cols)
        P.drawLine(C.Left + C.Width, HeaderH, C.Left + C.Width, BottomBoundary - 1);
    {
        // The heights are walked a second time so that the lines come after the cells are filled
        // and are not painted over.
        int LY = HeaderH;
        for (int D = RA.FirstGridCell; D < RowCount && LY < RA.GridExtent; ++D) {
            LY += RowHeightD(D);
            P.drawLine(FixedW, LY, RightBoundary - 1, LY);
            LY += 1;
        }
    }

    // The status row.
    if (FShowFilter) {
        const int SH = StatusRowHeight();
        FStatusRowTop = H - SH;
        PaintFixedCell(P, 0, -1, QRect(0, FStatusRowTop, FixedW, SH), 0x0077F3F7, false, false);
        P.setPen(ObjectGridColour(0x00808080));
        // Eleven lines of these widths, each centred in the number column, draw a small funnel;
        // the 11 in the next statement centres them vertically and must match their number.
        const int Widths[] = {12, 12, 11, 10, 8, 6, 4, 4, 4, 4, 4};
        int FY = FStatusRowTop + (SH - 11) / 2;
        for (int Wd : Widths) {
            P.drawLine((FixedW - Wd) / 2, FY, (FixedW + Wd) / 2 - 1, FY);
            ++FY;
        }
        for (const ShownCol& C : Cols) {
            const bool Last = C.Left + C.Width + 1 > CA.GridExtent;
            // The column whose filter is being edited is set off by the selection colour.
            const TColor Colour =
                StatusRowEditorActive() && C.D == FStatusRowEditorDCol ? FSelectionColour : 0x0077F3F7;
            PaintFixedCell(P, C.D, -1, QRect(C.Left, FStatusRowTop, C.Width + 1, SH), Colour, Last, false);
        }
    }

    // Whatever lies beyond the grid.
    const QColor Bg = ObjectGridColour(FBackgroundColour);
    if (RightBoundary < W)
        P.fillRect(QRect(RightBoundary, 0, W - RightBoundary, H - StatusRowHeight()), Bg);
    if (BottomBoundary < RA.GridExtent)
        P.fillRect(QRect(0, BottomBoundary, std::min(RightBoundary, W), RA.GridExtent - BottomBoundary), Bg);

    // The guide of a column being sized, and the line where moved rows or a
    // moved column would land.
    if (FGridState == gsColSizing || FGridState == gsRowSizing) {
        P.setPen(QPen(Qt::black, 1, Qt::DotLine));
        if (FGridState == gsColSizing)
            P.drawLine(FSizingPos, 0, FSizingPos, BottomBoundary);
        else
            P.drawLine(0, FSizingPos, RightBoundary, FSizingPos);
    } else if (FLineDrawn && (FGridState == gsRowMoving || FGridState == gsColMoving)) {
        P.setPen(QPen(Qt::blue, 2, Qt::DotLine));
        if (FGridState == gsRowMoving) {
            const QRect R = CellRect(1, FMovePos);
            // The line shows on which side of the target the row will land. Moving row 3 to 6
            // draws it below row 6, moving it to 1 draws it above row 1. Columns work the same way
            // with right and left.
            const int LY = FMoveIndex < FMovePos ? R.bottom() + 1 : R.top();
            if (!R.isEmpty())
                P.drawLine(0, LY, W, LY);
        } else {
            const QRect R = CellRect(FMovePos, 0);
            const int LX = FMoveIndex < FMovePos ? R.right() + 1 : R.left();
            if (!R.isEmpty())
                P.drawLine(LX, 0, LX, H);
        }
    }
}

void TObjectGrid::PaintFixedCell(QPainter& P, int DCol, int DRow, QRect Box, TColor Colour, bool LastPartial,
                                 bool PartialBottom)
{
    if (Box.width() <= 0 || Box.height() <= 0)
        return;
    P.setFont(font());
    P.fillRect(Box, ObjectGridColour(Colour));
    // The two corner cells have no text of their own.
    if (!(DCol == 0 && DRow == 0) && !(DCol == 0 && DRow == -1))
        PaintCellContent(P, DCol, DRow, Box, 0, false, ObjectGridColour(Colour));
    // A raised edge: light on the left and top, dark on the right and bottom.
    const QRect R = Box.adjusted(0, 0, -1, -1);
    P.setPen(QColor(0xA0, 0xA0, 0xA0));
    // A cell cut off by the edge of the view gets no border there, so that it does not look as if
    // it ended at that point.
    if (!LastPartial)
        P.drawLine(R.topRight(), R.bottomRight());
    if (!PartialBottom)
        P.drawLine(R.bottomLeft(), R.bottomRight());
    P.setPen(Qt::white);
    P.drawLine(R.topLeft(), R.topRight());
    P.drawLine(R.topLeft(), R.bottomLeft());
}

void TObjectGrid::PaintSortIndicator(QPainter& P, int DCol, QRect Box)
{
    if (!FRows)
        return;
    const TSortArray& Sort = FRows->SortArray();
    // The array holds pairs of a display column and a direction, in order of importance. For 3, 0,
    // 1, 1 column 3 gets the number 1 and a triangle pointing up, and column 1 the number 2 and a
    // triangle pointing down. The bound skips a last entry without a partner.
    for (size_t I = 0; I + 1 < Sort.size(); I += 2) {
        if (Sort[I] != DCol)
            continue;
        const int Priority = int(I / 2) + 1;
        const int X = Box.right() - 10;
        const int Y = Box.top() + 8;
        P.save();
        P.setBrush(ObjectGridColour(0x00FCCBB8));
        P.setPen(ObjectGridColour(0x00C0C0C0));
        QFont Small = font();
        Small.setPointSize(6);
        QPolygon Tri;
        QPoint NumberAt;
        if (Sort[I + 1] != 0) {
            Tri << QPoint(X - 7, Y - 5) << QPoint(X + 7, Y - 5) << QPoint(X, Y + 8);
            NumberAt = QPoint(X - 2, Y - 4);
        } else {
            Tri << QPoint(X - 6, Y + 8) << QPoint(X + 6, Y + 8) << QPoint(X, Y - 4);
            NumberAt = QPoint(X - 2, Y - 2);
        }
        P.drawPolygon(Tri);
        P.setFont(Small);
        P.setPen(Qt::black);
        P.drawText(QRect(NumberAt, QSize(10, 10)), Qt::AlignLeft | Qt::AlignTop, QString::number(Priority));
        P.restore();
        return;
    }
}

void TObjectGrid::PaintImages(QPainter& P, const TPropertyIndexArray& Indexes, QRect Area, bool CrossNegative)
{
    if (!FImages)
        return;
    const QSize Img = ImageSize();
    int X = Area.left();
    int Y = Area.top();
    for (int Index : Indexes) {
        if (X > Area.right())
            break;
        // The sign is a mark and not part of the index: with CrossNegative a negative entry shows
        // the same picture crossed out. An index past the end of the set draws no picture but
        // still takes up its place.
        const int I = std::abs(Index);
        if (I < FImages->size())
            P.drawPixmap(X, Y, (*FImages)[I]);
        if (CrossNegative && Index < 0) {
            P.setPen(Qt::black);
            P.drawLine(X, Y, X + Img.width(), Y + Img.height());
            P.drawLine(X, Y + Img.height(), X + Img.width(), Y);
        }
        X += Img.width() + 4;
        // Goes to a new line only if another full line of pictures fits below; otherwise the rest
        // runs on to the right until the area ends.
        if (X + Img.width() > Area.right() && Y + 2 * (Img.height() + 4) <= Area.bottom()) {
            X = Area.left();
            Y += Img.height() + 4;
        }
    }
}

void TObjectGrid::PaintPercentageBar(QPainter& P, QRect Box, int Percentage)
{
    // The first half is plain pale green, the third quarter blends to yellow and the last one to
    // red. For 200 pixels and 60 percent that is 100 green plus 50 * 10 / 25 = 20 blended, 120 in
    // all. Values above 100 fill the bar and 0 draws nothing.
    const int Width = Box.width();
    const int Half = Width / 2;
    const int Quarter = Width / 4;
    const int First = Percentage < 50 ? Half * Percentage / 50 : Half;
    if (First > 0)
        P.fillRect(QRect(Box.left(), Box.top(), First, Box.height()), ObjectGridColour(0x00BEFFBE));
    auto Segment = [&](int Left, int Lines, TColor From, TColor To) {
        for (int I = 0; I < Lines; ++I) {
            // The number of steps is kept at 1 or more, for a box less than four pixels wide.
            P.setPen(ObjectGridColour(BlendColour(From, To, std::max(1, Quarter), I)));
            P.drawLine(Left + I, Box.top(), Left + I, Box.bottom());
        }
    };
    if (Percentage > 50) {
        const int Second = Percentage < 75 ? Quarter * (Percentage - 50) / 25 : Quarter;
        Segment(Box.left() + Half, Second, 0x00BEFFBE, 0x00BEFFFF);
    }
    if (Percentage > 75) {
        const int Third = Percentage < 100 ? Quarter * (Percentage - 75) / 25 : Quarter;
        Segment(Box.left() + Half + Quarter, Third, 0x00BEFFFF, 0x00BEBEFF);
    }
}

void TObjectGrid::PaintCellContent(QPainter& P, int DCol, int DRow, QRect Box, TGridDrawState State, bool Editable,
                                   QColor Background, TGridColItem* Col, TGridRowItem* Row, bool Known)
{
    const QRect Area = Box.adjusted(FCellPadding, FCellPadding, -FCellPadding, -FCellPadding);
    int Flags = 0;
    // The body paint passes the column and row it has already found, where null is a valid answer.
    // Other callers leave the search to this method.
    if (!Known) {
        Col = ColumnSettingsD(DCol);
        Row = RowObjectD(DRow);
    }
    QString Text;
    TSpellingIntArray Misspelt;
    bool DrawText = true;
    QColor TextColour = Qt::black;
    QFont Font = font();
    if (Col) {
        if (DRow == 0) {
            Text = ColumnHeader(Col);
            Flags = Qt::TextWordWrap | Qt::AlignHCenter | Qt::AlignTop;
        } else if (DRow == -1) {
            // Columns of kind 1 show pictures instead of text. In the filter row these come from
            // the owner, and crossed-out ones are allowed.
            if (Col->ColType() == 1) {
                if (FImages && OnGetFilterProperties) {
                    TPropertyIndexArray Props;
                    OnGetFilterProperties(this, Props);
                    PaintImages(P, Props, Area, true);
                }
                DrawText = false;
            } else {
                if (OnGetFilterString)
                    Text = OnGetFilterString(this, Col);
                Flags = Qt::TextWordWrap | Qt::AlignHCenter | Qt::AlignTop;
            }
        } else if (Col->ColType() == 1) {
            if (FImages && Row) {
                TPropertyIndexArray Props;
                Row->PropertyIndices(Props);
                PaintImages(P, Props, Area, false);
            }
            if (Row && Row->HasPropertyHint()) {
                QPolygon Tri;
                Tri << QPoint(Box.right() - 11, Box.top() + 1) << QPoint(Box.right() - 2, Box.top() + 1)
                    << QPoint(Box.right() - 2, Box.top() + 10);
                P.setBrush(ObjectGridColour(Row->PropertyHintIndicatorColour()));
                P.setPen(Qt::black);
                P.drawPolygon(Tri);
                P.setBrush(Qt::NoBrush);
            }
            DrawText = false;
        } else if (Col->ColType() > 1) {
            // The cell under an open editor is painted without its text, so that the old text does
            // not show around or behind the editor.
            if (Background == ObjectGridColour(FSelectionColour) && FEditCtrl && DCol == FCurrent.X
                && DRow == FCurrent.Y) {
                Text.clear();
            } else if (Row) {
                Text = CachedText(Row, Col, false, false);
                Row->GetMisSpelledWordsIndexArray(Col->ColType(), Misspelt);
            }
            if (!FExpanded) {
                // Starts move right by one for every line break shown as a pilcrow
                // before them.
                if (!Misspelt.isEmpty()) {
                    for (int& S : Misspelt)
                        S += int(Text.left(S).count(QStringLiteral("\r\n")));
                }
                // Replaced after the word starts were shifted, because the shift counts the line
                // breaks in the text as it was cached.
                Text = PilcrowFromLineBreaks(Text, true);
                Flags = Qt::TextSingleLine | Qt::AlignVCenter;
            } else {
                Flags = Qt::TextWordWrap | Qt::AlignTop;
            }
            switch (Col->Alignment()) {
            case taRightJustify:
                Flags |= Qt::AlignRight;
                break;
            case taCenter:
                Flags |= Qt::AlignHCenter;
                break;
            default:
                Flags |= Qt::TextExpandTabs | Qt::AlignLeft;
                break;
            }
            Font = CellFont(Col);
            // Grey tells the user that a cell cannot be edited. In multi-select mode no cell can,
            // so the text stays black there.
            if (!Editable && !FMultiSelectMode)
                TextColour = Qt::gray;
        } else {
            DrawText = false;
        }
    } else if (!(DCol == 0 && DRow == -1)) {
        if (DCol == 0 && DRow > 0)
            Text = RowNumberText(DRow);
        else
            Text = CellsD(DCol, DRow);
        Flags = Qt::TextSingleLine | Qt::AlignVCenter | (DCol == 0 ? Qt::AlignRight : Qt::AlignLeft);
    }
    // What the owner draws here comes first; a cell colour and the text are painted over it.
    if (OnDrawCell && !(DCol == 0 && DRow == 0))
        OnDrawCell(this, DCol, DRow, Area, State);
    // Called for headers, row numbers and the filter row too. The column is null for the
    // row-number column, so the callback has to allow for that.
    if (OnGetTextColour) {
        TColor C = ObjectGridTColor(TextColour);
        OnGetTextColour(this, Col, Row, C);
        TextColour = ObjectGridColour(C);
    }
    if (Col && Col->ColType() > 1 && OnGetCellColour) {
        TColor C = ObjectGridTColor(Background);
        // The owner chooses between two looks: leaving the percentage below 0 fills the cell with
        // the colour, and 0 or more draws a bar on the background already there.
        int Percentage = -1;
        OnGetCellColour(this, Col, Row, C, Percentage);
        if (Percentage < 0)
            P.fillRect(Box, ObjectGridColour(C));
        else
            PaintPercentageBar(P, Box, Percentage);
    }
    if (!DrawText || Text.isEmpty())
        return;
    if (P.font() != Font)
        P.setFont(Font);
    P.setPen(TextColour);
    if (Flags & Qt::TextSingleLine) {
        // Cut short with an ellipsis only when it does not fit; most texts do.
        const QFontMetrics FM = P.fontMetrics();
        const int Room = std::max(0, Area.width());
        // The cheap test comes first: 5 characters of at most 12 pixels need no more than 60, so
        // with 80 pixels of room the text is drawn without being measured. Only a text that could
        // be too long is measured, and only one that is too long is cut.
        if (Text.size() * FM.maxWidth() > Room && FM.horizontalAdvance(Text) > Room)
            P.drawText(Area, Flags, FM.elidedText(Text, Qt::ElideRight, Room));
        else
            P.drawText(Area, Flags, Text);
    } else {
        P.drawText(Area, Flags, Text);
    }
    if (!Misspelt.isEmpty())
        PaintMisspelt(P, Text, Misspelt, Area, Flags);
}

void TObjectGrid::PaintMisspelt(QPainter& P, const QString& Text, const TSpellingIntArray& Starts, QRect Area,
                                int Flags)
{
    // Single-line display: the words of the first line, placed by the text's
    // advance and the free space of the alignment.
    const QFontMetrics FM(P.font());
    QString Line = Text;
    if (const int Br = int(Line.indexOf(QLatin1Char('\n'))); Br >= 0)
        Line = Line.left(Br);
    const int LineWidth = FM.horizontalAdvance(Line);
    int Offset = 0;
    // Repeats the alignment that drawText applied, so that the marks lie under the words and not
    // at the left edge of the cell.
    if (Flags & Qt::AlignRight)
        Offset = Area.width() - LineWidth;
    else if (Flags & Qt::AlignHCenter)
        Offset = (Area.width() - LineWidth) / 2;
    const int Baseline = (Flags & Qt::AlignVCenter) ? Area.top() + (Area.height() + FM.height()) / 2
                                                    : Area.top() + FM.height();
    P.setPen(QPen(Qt::red, 1));
    const QList<TSpeller::TWord> Words = TSpeller::SplitWords(Line);
    for (int Start : Starts) {
        // The words after the first line are not marked, as their positions lie beyond it.
        if (Start >= Line.size())
            continue;
        int Len = 0;
        // Just the starts are stored, so the length comes from splitting the same line again. A
        // start that matches no word is passed over.
        for (const TSpeller::TWord& W : Words)
            if (W.Start == Start)
                Len = int(W.Text.size());
        if (Len == 0)
            continue;
        int X0 = Area.left() + Offset + FM.horizontalAdvance(Line.left(Start));
        const int X1 = std::min(Area.right(), Area.left() + Offset + FM.horizontalAdvance(Line.left(Start + Len)));
        // Starting on an even pixel ties the wave to the screen position: from 41 it starts at 40,
        // one pixel up, then 42 is one pixel down. Neighbouring or partly repainted words thus
        // keep the same pattern.
        X0 &= ~1;
        QPolygon Zig;
        for (int X = X0; X <= X1; X += 2)
            Zig << QPoint(X, Baseline + (((X / 2) % 2) ? 1 : -1));
        P.drawPolyline(Zig);
    }
}

// --- Window handling ---------------------------------------------------------------

bool TObjectGrid::event(QEvent* E)
{
    switch (E->type()) {
    case QEvent::FontChange:
        FontChanged();
        break;
    case QEvent::Enter:
        FMouseInGrid = true;
        HintsOn();
        break;
    case QEvent::Leave:
        // Qt also reports a leave when the mouse passes onto a child such as an editor. The cursor
        // position tells whether it is really outside the grid.
        FMouseInGrid = rect().contains(mapFromGlobal(QCursor::pos()));
        HintsOff();
        break;
    case QEvent::WindowDeactivate:
        HintsOff();
        break;
    case QEvent::Show:
        // The limits depend on the size of the viewport, so they are worked out again when the
        // grid is shown.
        RecalcScrollRanges();
        break;
    case QEvent::ShortcutOverride: {
        // Navigation keys belong to the grid, not to the window's shortcuts.
        auto* K = static_cast<QKeyEvent*>(E);
        switch (K->key()) {
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_End:
        case Qt::Key_Home:
        case Qt::Key_Left:
        case Qt::Key_Up:
        case Qt::Key_Right:
        case Qt::Key_Down:
            // Accepting this event makes Qt deliver the key as an ordinary key press and keeps a
            // shortcut or default button of the window from taking it.
            E->accept();
            return true;
        default:
            break;
        }
        break;
    }
    default:
        break;
    }
    return QAbstractScrollArea::event(E);
}

void TObjectGrid::changeEvent(QEvent* E)
{
    QAbstractScrollArea::changeEvent(E);
}

void TObjectGrid::resizeEvent(QResizeEvent* E)
{
    // Noted before the editor closes, because the column is needed at the end to open the filter
    // editor again at its new place.
    const int StatusCol = StatusRowEditorActive() ? FStatusRowEditorDCol : -1;
    if (StatusCol > 0)
        HideEditor();
    ResetRowHeights();
    const bool Showing = EditorShowing();
    // Taken before the scroll limits are worked out again, which may move the origin and with it
    // the cell.
    const QRect OldBox = Showing ? CellRect(FCurrent.X, FCurrent.Y) : QRect();
    QAbstractScrollArea::resizeEvent(E);
    RecalcScrollRanges();
    // The filter row is tied to the bottom edge, so a new height moves it and leaves its old place
    // to be painted over.
    if (FShowFilter)
        viewport()->update();
    // The editor is reopened just when its cell moved or changed its size, so that an ordinary
    // resize does not disturb what the user is typing.
    if (Showing && CellRect(FCurrent.X, FCurrent.Y) != OldBox) {
        HideEditor();
        ShowEditor();
    }
    if (StatusCol > 0)
        OpenFilterEditor(StatusCol);
}

bool TObjectGrid::viewportEvent(QEvent* E)
{
    return QAbstractScrollArea::viewportEvent(E);
}
