// The object grid: an owner-drawn grid whose rows are the data objects of one
// list and whose columns are column descriptors.
//
// Rows and columns are read through the row protocol (TGridRowItem,
// TGridList) directly: only the rows shown are visited when painting and hit
// testing, and cell texts come from each row's cache. Three index spaces
// address cells: R is a position in the row or column list; D is a display
// position (D row 0 the header, D row -1 the status row, D column 0 the row
// numbers, D columns counting only columns not hidden); T is a column's kind.
//
// In single-select mode the current cell always has its editor open when its
// column has one; leaving the cell stores the text. The owner answers
// everything else through the events of TObjectGridEvents.
#pragma once

#include "grid/control/gridevents.h"
#include "grid/settings/gridcolitem.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QEvent>
#include <QtCore/QPoint>
#include <QtCore/QTimer>
#include <QtWidgets/QAbstractScrollArea>

#include <list>
#include <unordered_map>
#include <vector>

class QMenu;
class QPainter;
class TGridButton;
class TGridCombo;
class TGridEdit;
class TEditButton;
class TGridSpinEdit;
class TOGHintWindow;
class TSpeller;

// A grid coordinate: X a column, Y a row.
struct TGridCoord
{
    int X = 0;
    int Y = 0;
    friend bool operator==(const TGridCoord&, const TGridCoord&) = default;
};

// Posted by the grid to its window when an open editor should be focused
// again; the window hides and shows the editor of its active grid frame.
class TRefocusEditorEvent : public QEvent
{
public:
    static QEvent::Type EventType();
    explicit TRefocusEditorEvent(TObjectGrid* AGrid) : QEvent(EventType()), Grid(AGrid) {}
    TObjectGrid* Grid;
};

class TObjectGrid : public QAbstractScrollArea, public TGridColumnHost, public TObjectGridEvents
{
    Q_OBJECT

public:
    explicit TObjectGrid(QWidget* Parent = nullptr);
    ~TObjectGrid() override;

    static QString Version() { return QStringLiteral("1.2.0"); }

    // --- Lists and look ---------------------------------------------------
    TGridList* Rows() const { return FRows; }
    void SetRows(TGridList* Value);
    TGridList* Columns() const { return FColumns; }
    void SetColumns(TGridList* Value);
    int CellPadding() const { return FCellPadding; }
    void SetCellPadding(int Value);
    TColor BackgroundColour() const { return FBackgroundColour; }
    void SetBackgroundColour(TColor Value);
    TColor SelectionColour() const { return FSelectionColour; }
    void SetSelectionColour(TColor Value);
    TColor BandColour() const { return FBandColour; }
    void SetBandColour(TColor Value);
    bool ShowBands() const { return FShowBands; }
    void SetShowBands(bool Value);
    bool ShowFilter() const { return FShowFilter; }
    void SetShowFilter(bool Value);
    bool Expanded() const { return FExpanded; }
    void SetExpanded(bool Value);
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool Value) { FReadOnly = Value; }
    bool DisableEditControl() const { return FDisableEditControl; }
    void SetDisableEditControl(bool Value) { FDisableEditControl = Value; }
    bool SuggestForCorrectWords() const { return FSuggestForCorrectWords; }
    void SetSuggestForCorrectWords(bool Value) { FSuggestForCorrectWords = Value; }
    // Icons of the property column and the status row (not owned).
    const QList<QPixmap>* Images() const { return FImages; }
    void SetImages(const QList<QPixmap>* Value) { FImages = Value; }
    QSize ImageSize() const;
    TSpeller* Speller() const { return FSpeller; }
    void SetSpeller(TSpeller* Value) { FSpeller = Value; }
    // The natural order's comparison, when the owner has its own.
    TListSortCompareEx SpecialCreationSort;
    // How long the pointer rests before a hint shows, and how long it shows.
    int HintPause = 500;
    int HintHidePause = 2500;
    // The control's own context menu (not owned), shown unless the owner's
    // OnPopUpMenuPopUp refuses.
    QMenu* PopupMenu = nullptr;
    // How a pop-up menu is shown: the chosen action, or none.
    std::function<QAction*(QMenu&, const QPoint& GlobalPos)> ExecMenu;

    // --- Counts and lookups -------------------------------------------------
    int RowCountR() const;
    int RowCountD() const { return RowCountR() + 1; }
    int ColCountR() const;
    int ColCountD() const;
    int ColumnsWidthD() const;
    int ColumnsWidthR() const;
    int ColumnIndexD(int ColType) const;
    int ColumnDToR(int DCol) const;
    int ColumnRToD(int RCol) const;
    TGridColItem* ColumnSettingsD(int DCol) const;
    TGridColItem* ColumnSettingsR(int RCol) const;
    TGridColItem* ColumnSettingsT(int ColType) const;
    TGridRowItem* RowObjectD(int DRow) const { return RowObjectR(DRow - 1); }
    TGridRowItem* RowObjectR(int RRow) const;
    QString CellsD(int DCol, int DRow);
    QString GetCellsR(int RCol, int RRow) { return CellsD(ColumnRToD(RCol), RRow + 1); }
    // The cached text of a cell (display, active or raw), computed and
    // stored in the row's cache when missing or stale.
    QString CachedText(TGridRowItem* Row, TGridColItem* Col, bool IsActive, bool Raw);
    // The raw text a sort reads: the cached one while valid, else worked out
    // without filling the cache (a sort reads every row once).
    QString SortText(TGridRowItem* Row, TGridColItem* Col);
    QString ColumnHeader(TGridColItem* Col);
    bool IsColumnHidden(const TGridColItem* Col) const { return Col->Hidden(this); }
    void IsColumnHidden(TGridColItem* Col, bool& Hidden) const override;

    // --- Current cell -----------------------------------------------------
    int CurrentColD() const { return FCurrent.X; }
    void SetCurrentColD(int Value);
    int CurrentRowD() const { return FCurrent.Y; }
    void SetCurrentRowD(int Value);
    int CurrentRowR() const { return FCurrent.Y - 1; }
    void SetCurrentRowR(int Value) { SetCurrentRowD(Value + 1); }
    TGridRowItem* CurrentRowObject() const { return RowObjectD(FCurrent.Y); }
    void SetCurrentRowObject(TGridRowItem* Value);
    TGridColItem* CurrentColumnObject() const { return ColumnSettingsD(FCurrent.X); }
    void SetCurrentColumnObject(TGridColItem* Value);
    QString CurrentCell();
    void SetCurrentCell(const QString& Value);
    QString CurrentColumnText() { return GetEditText(FCurrent.X, FCurrent.Y); }
    void MoveCurrentCell(int DCol, int DRow, bool ClampInView);
    void MoveToRow(int RRow);
    void StoreCurrentRow(bool DoClampInView);
    void ScrollInView(int DCol, int DRow);

    // --- Updates and invalidation ---------------------------------------------
    bool IsUpdating() const { return FUpdateCount > 0; }
    void BeginUpdate();
    void EndUpdate();
    void ReloadGrid();
    void UpdateGrid();
    void UpdateGridSize();
    void UpdateRowD(int DRow);
    void UpdateRowByOb(TGridRowItem* Ob);
    void ReloadRowObject(TGridRowItem* Ob);
    void RefreshColumnT(int ColType);
    void InvalidateField(int ColType, TGridRowItem* Ob);
    void ResetRowHeights();
    void ClearAllDataInternal();
    void SaveData(TGridRowItem* RowOb, TGridColItem* ColOb, QString Value);
    void HideColumnD(int DCol, bool Hide);
    void HideColumnR(int RCol, bool Hide);
    void ShowAllColumns();
    void InvalidateCell(int DCol, int DRow);
    void InvalidateRow(int DRow);
    void InvalidateRowsFrom(int DRow);
    void InvalidateRange(int FromDRow, int ToDRow);
    void InvalidateGrid();
    void RecalcScrollRanges();
    TGridList* ParentList() const;
    void Closing();

    // --- Geometry -----------------------------------------------------------
    int RowHeightR(int RRow);
    int RowHeightD(int DRow) { return DRow <= 0 ? HeaderHeight() : RowHeightR(DRow - 1); }
    int ColWidthD(int DCol) const;
    int FixedColWidth();
    int HeaderHeight();
    int StatusRowHeight();
    int SingleLineHeight();
    QRect CellRect(int DCol, int DRow);
    int GridWidth();
    int GridHeight();
    TGridCoord MouseCoord(int X, int Y);
    void MouseToCell(int X, int Y, int& ACol, int& ARow);
    int LeftColD() const { return FTopLeft.X; }
    void SetLeftColD(int Value) { MoveTopLeft(Value, FTopLeft.Y); }
    int TopRowD() const { return FTopLeft.Y; }
    void SetTopRowD(int Value) { MoveTopLeft(FTopLeft.X, Value); }
    void MoveTopLeft(int ALeft, int ATop);
    // The largest useful first cell for a last cell (rows or columns).
    int MaxTopLeftRow(int LastRow);
    int MaxTopLeftCol(int LastCol);
    int LastFullVisibleRow();
    int LastFullVisibleCol();
    // The vertical thumb (0 to 127) for the scroll position.
    static int ThumbPosition(int First, int LargestFirst);
    QString RowNumberText(int DRow);

    // --- Sorting and selection --------------------------------------------------
    void SortColumns(TSortType SortType);
    int SortProc(TGridItem* Item1, TGridItem* Item2);
    static int CreationSort(TGridItem* Item1, TGridItem* Item2);
    static int UndoSort(TGridItem* Item1, TGridItem* Item2);
    static int VirtualSort(TGridItem* Item1, TGridItem* Item2);
    void ClearSortIndicators();
    // A header click with Ctrl or Shift, as the mouse does it.
    void HeaderSortClick(int DCol, bool Shift, const QPoint& At);
    QMenu* SortMenu() const { return FSortMenu; }
    void UndoSortCommand();
    void NaturalOrderCommand();
    bool MultiSelectMode() const { return FMultiSelectMode; }
    void SetMultiSelectMode(bool Value);
    void ClearSelection(bool bNoUpdate);
    void SelectAll();
    void AddToSelection(int DRow);
    void AddToSelection(TGridRowItem* Ob);
    void AddSelectionRange(int FromRow, int ToRow);
    void RemoveFromSelection(int DRow);
    void ResetSelection();
    void SetSingleSelection();
    void UpdateSelection();
    bool RowSelected(int DRow) const;
    int SelectedCount() const;
    QList<TGridRowItem*> SelectedObjects() const;
    QList<int> SelectedIndices() const;
    QList<int> SelectedIndexes() const;
    int FirstSelectedRowR() const;
    const std::vector<int>& SelectedRows() const { return FSelectedRows; }
    int Anchor() const { return FFirstSel; }

    // --- Row changes -------------------------------------------------------
    void AddRow() { InsertRow(0); }
    void InsertRowAtCurrent() { InsertRow(FCurrent.Y); }
    void InsertRow(int DRow);
    void DeleteRow(int DRow, bool ExFlag);
    void DeleteRow(TGridRowItem* Ob, bool ExFlag);
    void DeleteSelection(bool ExFlag);
    void MoveRows(int MoveFromD, int MoveToD, bool Copy);
    void MoveSelectedRowsTo(int ToRowD, bool Copy);
    void MoveSelectedRowsUp(int MoveBy);
    void MoveSelectedRowsDown(int MoveBy);
    void MoveColumn(int FromD, int ToD);
    // A drop of rows at the client point (X, Y), Ctrl in Modifiers meaning
    // copy. Source is the grid the rows were dragged from.
    void DragDrop(TObjectGrid* Source, int X, int Y, Qt::KeyboardModifiers Modifiers);
    void CopyText();
    void CutText();
    void PasteText();
    bool CanPasteText();

    // --- Editing -------------------------------------------------------------
    void ShowEditor();
    void HideEditor();
    void ActivateEditor();
    bool EditorShowing() const;
    void SaveCurrentCell(bool Deactivated);
    void Commit() {}
    void ReloadEditText();
    void SelectEditorText(int StartChar, int EndChar);
    // A cell reached opens with its whole text selected, so that typing
    // replaces it; editing in place (F2) puts the caret where the column's
    // caret position says instead.
    void EditInPlace();
    void AddChar(QChar Char);
    void ButtonClick(QObject* Sender);
    void EditButtonClick(QObject* Sender);
    void DoComboCloseUp();
    bool LookupCode(int ColType, const QString& Code, QString& DecodedString);
    void SetNextColumn();
    int SelectCellForHighlight(int RRow, int ColType);
    bool NonTextInput();
    bool IsActiveControl() const;
    QString GetEditText(int DCol, int DRow);
    bool CanEditShow();
    bool StatusRowEditorActive() const { return FStatusRowEditorDCol > 0; }
    // Closes whatever editor is open and opens the filter row's editor on
    // that displayed column (the filter row shown).
    void ShowFilterEditor(int DCol);
    int StatusRowEditorDCol() const { return FStatusRowEditorDCol; }
    QString EditorText() const;
    QString SelectedText() const;
    void SetSelectedText(const QString& Value);
    int SelectedLength() const;
    QWidget* EditCtrl() const { return FEditCtrl; }
    TEditorType EditControl() const { return FEditControl; }
    TGridEdit* GridEdit() const { return FGridEdit; }
    TGridCombo* EditCombo() const { return FEditCombo; }
    // The open editor's column selects its whole text on opening.
    bool EditorSelectsAll() const;
    TGridButton* GridButton() const { return FGridButton; }
    TEditButton* EditButton() const { return FEditButton; }
    TGridSpinEdit* SpinEdit() const { return FSpinEdit; }
    bool EditorDeactivated() const { return FEditorDeactivated; }

    // --- Keys, mouse, menus, hints --------------------------------------------
    // The grid's key handling, also for keys handed over by its editors.
    void KeyDown(int& Key, Qt::KeyboardModifiers Shift);
    void DoRightClick(int X, int Y, Qt::KeyboardModifiers Shift);
    void RightButtonClickedAt(int X, int Y) { FRightCellClick = MouseCoord(X, Y); }
    void RightButtonClickedInEditor() { FRightCellClick = FCurrent; }
    TGridCoord RightCellClick() const { return FRightCellClick; }
    void DoColumnGuideMenu(int X, int Y);
    QMenu* ColumnGuideMenu() const { return FColumnGuideMenu; }
    void ShowPropertyMenu(const QPoint& ClientPoint, int DRow);
    TGridCoord HintCoord() const { return FHintCoord; }
    void SetHintCoord(TGridCoord Value);
    void KillHint();
    bool IsHintUp() const { return FIsHintUp; }
    QString HintText() const;
    TGridState GridState() const { return FGridState; }
    // Whether the display text of a cell fits its column, less Margin.
    bool CellTextFits(int DCol, int DRow, int Margin);

    // Hooks for the owner
    virtual void ItemAdded(TGridRowItem*, int) {}
    virtual void ItemDeleted(TGridRowItem*, int) {}
    virtual void ItemMoved(int, int) {}

    // Paints the whole grid into a painter of the viewport's size (the
    // viewport's paint handler, and tests with a recording device).
    void PaintGrid(QPainter& P, const QRect& Clip);

protected:
    bool event(QEvent* E) override;
    bool viewportEvent(QEvent* E) override;
    void paintEvent(QPaintEvent* E) override;
    void resizeEvent(QResizeEvent* E) override;
    void keyPressEvent(QKeyEvent* E) override;
    void focusInEvent(QFocusEvent* E) override;
    void focusOutEvent(QFocusEvent* E) override;
    void mousePressEvent(QMouseEvent* E) override;
    void mouseDoubleClickEvent(QMouseEvent* E) override;
    void mouseMoveEvent(QMouseEvent* E) override;
    void mouseReleaseEvent(QMouseEvent* E) override;
    void wheelEvent(QWheelEvent* E) override;
    void contextMenuEvent(QContextMenuEvent* E) override;
    void changeEvent(QEvent* E) override;
    void scrollContentsBy(int, int) override {}
    void dragEnterEvent(QDragEnterEvent* E) override;
    void dragMoveEvent(QDragMoveEvent* E) override;
    void dropEvent(QDropEvent* E) override;
    bool focusNextPrevChild(bool Next) override;

private:
    friend class TGridEdit;
    friend class TGridCombo;
    friend class TGridSpinEdit;

    struct TAxis
    {
        int FixedBoundary = 0;
        int FirstGridCell = 1;
        int GridCellCount = 0;
        int GridExtent = 0;
        int GridBoundary = 0;
        int LastFullVisibleCell = 0;
        int FullVisBoundary = 0;
    };
    TAxis ColAxis();
    TAxis RowAxis();
    int ColLeft(int DCol);
    int RowTop(int DRow);

    // Measurement cache
    struct TMeasureKey
    {
        QString Text;
        int Width;
        int Height;
        int Flags;
        int Size;
        int Style;
        bool operator==(const TMeasureKey&) const = default;
    };
    struct TMeasureKeyHash
    {
        size_t operator()(const TMeasureKey& K) const noexcept;
    };
    QSize MeasureText(const QFont& Font, const QString& Text, int Width, int Height, int Flags);
    void ClearMeasureCache();

    QFont ColumnFont(const TGridColItem* Col) const;
    QFont CellFont(const TGridColItem* Col) const;
    bool BlankZeros(int ColType);
    bool WantsSpellCheck(TGridColItem* Col, TGridRowItem* Row);
    TSpellingIntArray MisspeltWords(const QString& Text, quintptr Cell);
    static quintptr SpellingPlace(const TGridRowItem* Row, int ColType)
    {
        return quintptr(Row) * 31u + quintptr(ColType);
    }
    bool TextChanged(TGridRowItem* Row, TGridColItem* Col);
    void FontChanged();
    void UpdateThumbs();
    void ApplyTopLeftChange(TGridCoord Old);
    void OnVerticalScroll(int Action);
    void OnHorizontalScroll(int Action);
    void Leave(bool Forward);

    // Painting
    void PaintFixedCell(QPainter& P, int DCol, int DRow, QRect Box, TColor Colour, bool LastPartial,
                        bool PartialBottom);
    // Col and Row as the caller found them (looked up here when not given).
    void PaintCellContent(QPainter& P, int DCol, int DRow, QRect Box, TGridDrawState State, bool Editable,
                          QColor Background, TGridColItem* Col = nullptr, TGridRowItem* Row = nullptr,
                          bool Known = false);
    void PaintSortIndicator(QPainter& P, int DCol, QRect Box);
    void PaintImages(QPainter& P, const TPropertyIndexArray& Indexes, QRect Area, bool CrossNegative);
    void PaintPercentageBar(QPainter& P, QRect Box, int Percentage);
    void PaintMisspelt(QPainter& P, const QString& Text, const TSpellingIntArray& Starts, QRect Area, int Flags);
    bool CellEditable(TGridColItem* Col, TGridRowItem* Row);

    // Editing
    void ShowEditorAt(int DCol, int DRow, bool Quiet);
    // The editor now belongs to Row (null: to no row).
    void HoldEditRow(TGridRowItem* Row);
    // The editor's row, or null once a row may have left either list since
    // the editor opened: an undo frees and rebuilds rows under an open
    // editor, and a new row may even take the old one's address. Constant
    // time.
    TGridRowItem* EditRow();
    void HideEditorAt(int DCol, int DRow);
    void SetEditText(int DCol, int DRow, QString& Text);
    void PlaceTextEditor(TGridEdit* Edit, QRect Box, const QString& Text, TGridColItem* Col, int DCol, int DRow,
                         bool Restore, int Inset);
    void GoToCell(int DCol, int DRow);
    void ToggleKeyboardRange(bool Up);
    void MoveFilterEditor(int Delta);
    void OpenFilterEditor(int DCol);
    void DeliverTypedKey(QKeyEvent* E);

    // Mouse
    bool SizingZone(int X, int Y, TGridState& State, int& Index, int& LinePos);
    void DrawGuideLine();
    void TrackMove(QPoint Pos);
    void StopMoving();
    void SpellingSuggestions(int X, int Y);
    bool WordAt(int DCol, int DRow, QPoint Pos, QString& Word, int& Start);
    void HintTimerTick();
    void HintsOn();
    void HintsOff();
    void ShowHintText(const QString& Text);
    QAction* RunMenu(QMenu& Menu, const QPoint& GlobalPos);

    TGridList* FRows = nullptr;
    TGridList* FColumns = nullptr;
    TGridCoord FCurrent{1, 1};
    TGridCoord FTopLeft{1, 1};
    bool FMultiSelectMode = false;
    std::vector<int> FSelectedRows;
    int FFirstSel = 1;
    int FSelectionDelta = 0;
    TGridState FGridState = gsNormal;
    int FUpdateCount = 0;
    QRect FUpdateRect; // left, top, right, bottom in D indices; top -2 all
    bool FUpdateAll = false;
    bool FShowEditorPending = false;
    int FCellPadding = 5;
    bool FShowBands = true;
    TColor FBackgroundColour = 0x00F2F9F9;
    TColor FBandColour = 0x00D9FFFF;
    TColor FSelectionColour = 0x00FEF4EE;
    bool FShowFilter = false;
    bool FExpanded = false;
    bool FReadOnly = false;
    bool FDisableEditControl = false;
    bool FSuggestForCorrectWords = false;
    const QList<QPixmap>* FImages = nullptr;
    TSpeller* FSpeller = nullptr;

    TGridEdit* FGridEdit = nullptr;
    TGridCombo* FEditCombo = nullptr;
    TGridButton* FGridButton = nullptr;
    TEditButton* FEditButton = nullptr;
    TGridSpinEdit* FSpinEdit = nullptr;
    TEditorType FEditControl = edNone;
    QWidget* FEditCtrl = nullptr;
    bool FEditMode = false;
    // The row the open editor belongs to, with the membership stamps of the
    // grid's list and of the list that holds the rows (the real list behind
    // a filtered view) as they were when the editor opened. A row may only
    // be touched through EditRow.
    TGridRowItem* FEditOb = nullptr;
    const TGridList* FEditRows = nullptr;
    uint64_t FEditRowsStamp = 0;
    const TGridList* FEditMembers = nullptr;
    uint64_t FEditMembersStamp = 0;
    TGridColItem* FEditCol = nullptr;
    bool FHiding = false;
    bool FEditorDeactivated = false;
    int FLastCursorCol = -1;
    int FLastCursorRow = -1;
    int FLastCursorStart = -1; // -1: no remembered selection
    int FLastCursorEnd = -1;
    // The row the remembered selection was made in: another row placed in
    // the same cell (a new item) opens as a cell reached.
    const TGridRowItem* FLastCursorOb = nullptr;
    QString FLastText;

    QMenu* FPropertyMenu = nullptr;
    QMenu* FSortMenu = nullptr;
    QAction* FUndoSortAction = nullptr;
    QMenu* FColumnGuideMenu = nullptr;
    TOGHintWindow* FHintWindow = nullptr;
    QTimer FHintTimer;
    TGridCoord FHintCoord{-1, -1};
    bool FIsHintUp = false;
    bool FMouseInGrid = false;
    TGridCoord FRightCellClick{-1, -1};
    bool FInLiveSpellingPopup = false;
    QPoint FPendingSpellingPopupPoint{-1, -1};
    int FStatusRowTop = 0;
    int FStatusRowHeight = 0;
    int FStatusRowEditorDCol = -1;
    int FLastRowCountD = 0;
    int FFixedColWidth = 0;
    int FFixedColDigits = 0;
    int FFixedColHeightCache = 0;

    // Sizing and moving
    int FSizingIndex = 0;
    int FSizingPos = 0;
    int FSizingOfs = 0;
    int FMoveIndex = 0;
    int FMovePos = 0;
    QPoint FPressPos;
    QTimer FMoveTimer;
    bool FLineDrawn = false;

    // The measurement cache, most recently used first.
    struct TMeasured
    {
        TMeasureKey Key;
        QSize Size;
    };
    std::list<TMeasured> FMeasureList;
    std::unordered_map<TMeasureKey, std::list<TMeasured>::iterator, TMeasureKeyHash> FMeasureIndex;
};
