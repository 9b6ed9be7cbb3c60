// The grid frame: the editing surface every grid window places on itself.
//
// One object grid bound to one list of data objects (or to a filtered view
// of it), three toolbars, the action list with every command of the grid and
// two pop-up menus. The frame answers the grid's questions with the
// program's rules for the list it shows, keeps the grid's settings and tells
// the command hub which grid is current. It reaches the hub only through
// the hub library; its owning window is the nearest program window
// (TkrForm) up its parents, which drives it through TkrFormFrame.
#pragma once

#include "hub/dispatch.h"
#include "core/framework/datatypes.h"
#include "core/framework/gridcoltexts.h"
#include "core/framework/windowtypes.h"
#include "grid/settings/gridsettings.h"
#include "windows/base/formframe.h"

#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtCore/QStringList>
#include <QtWidgets/QWidget>

#include <memory>
#include <vector>

class QAction;
class QMenu;
class QToolBar;
class TCommandHub;
class TGridColItem;
class TkrForm;
class TGridList;
class TGridSettingsForm;
class TGridRowItem;
class TkrGrid;
class TkrList;
class TkrObj;
class TkrVirList;
class TObjectGrid;
class TSpeller;

// What the frame asks of the layers above it: the properties menu, the
// spelling checker and the colour picker. The application installs the real
// ones; without them the frame offers no properties menu and no live
// spelling, and the swatches use Qt's colour dialog.
class TGridFrameServices
{
public:
    virtual ~TGridFrameServices() = default;
    // Fills the menu with the property entries the list offers for the row
    // object; for the filter row (no object) each entry calls the frame's
    // FilterPropertySelect.
    virtual void GetPropertiesMenu(TkrGrid& Frame, QMenu*& Menu, TkrDataType DataType, TkrObj* Row)
    {
        (void)Frame, (void)Menu, (void)DataType, (void)Row;
    }
    // The program's spelling checker; null when none.
    virtual TSpeller* Speller() { return nullptr; }
    // The chosen colour, or Colour when the choice is cancelled.
    virtual TColor PickColour(TColor Colour) { return Colour; }
};
// Installs the services (not owned) and returns the previous ones.
TGridFrameServices* InstallGridFrameServices(TGridFrameServices* Services);

class TkrGrid : public QWidget, public THubGrid, public TkrFormFrame
{
    Q_OBJECT

public:
    explicit TkrGrid(QWidget* Parent = nullptr, const QString& Name = QStringLiteral("Grid"));
    ~TkrGrid() override;

    // --- Structure ---------------------------------------------------------
    TObjectGrid* Grid() const { return FGrid; }
    QToolBar* MainToolbar() const { return GridMainToolbar; }
    QToolBar* StateToolbar() const { return GridStateToolbar; }
    QToolBar* PropertiesToolbar() const { return GridPropertiesToolbar; }
    QMenu* PopUpMenu() const { return GridPopUpMenu; }
    // Every action in the list's order.
    const std::vector<QAction*>& GridActionList() const { return FActions; }
    // The action of that name ("aAddItem"); null when none.
    QAction* ActionByName(const QString& Name) const;
    // "Main", "Properties", "State" or empty.
    static QString ActionCategory(const QAction* Action);
    // The image index of an action in the grid image list; -1 for none.
    static int ActionImageIndex(const QAction* Action);

    // --- Properties ----------------------------------------------------------
    TColor BackgroundColour() const;
    void SetBackgroundColour(TColor Value);
    TColor SelectionColour() const;
    void SetSelectionColour(TColor Value);
    TColor BandColour() const;
    void SetBandColour(TColor Value);
    TGridColItem* CurrentColumnObject() const;
    void SetCurrentColumnObject(TGridColItem* Value);
    TGridRowItem* CurrentRowObject() const;
    void SetCurrentRowObject(TGridRowItem* Value);
    TkrDataType ListDataType() const { return FListDataType; }
    void SetListDataType(TkrDataType Value) { FListDataType = Value; }
    bool MultiSelectMode() const;
    bool IsUpdating() const { return FUpdateCount > 0; }
    QFont GridFont() const;
    bool UseLocalFontAndColours() const { return FUseLocalFontAndColours; }
    void SetUseLocalFontAndColours(bool Value) { FUseLocalFontAndColours = Value; }
    bool DefaultMultiSelectMode() const { return FDefaultMultiSelectMode; }
    void SetDefaultMultiSelectMode(bool Value) { FDefaultMultiSelectMode = Value; }
    TGridList* GridRows() const;
    TkrWindowType WindowType() const;
    QString WindowCaption() const;
    int CurrentRowR() const;
    void SetCurrentRowR(int Value);
    bool ReadOnly() const;
    void SetReadOnly(bool Value);
    TGridSettings* GridSettings() const { return FGridSettings; }
    TGridSettingsForm* GridSettingsForm() const;
    // The filtered view while the filter row is shown; null otherwise.
    TkrVirList* VirtualList() const { return FVList.get(); }

    // --- Life cycle and small operations (krgrid.cpp) -------------------------
    void DeleteItem(TGridRowItem* RowObject);
    void BeginUpdate();
    void EndUpdate();
    void CleanUp() override;
    void Closing() override;
    bool FilterRowShowing() const override;
    void CLSIPRefresh() override;
    bool ColumnisDisabled(const TGridColItem* Column) const;
    TGridColItem* ColumnSettingsD(int DCol) const;
    TGridColItem* ColumnSettingsR(int RCol) const;
    TGridColItem* ColumnSettingsT(int ColType) const;
    int ColumnsWidth() const;
    void Commit() override;
    bool EditorShowing() const;
    bool IsStandardRoutineList() const;
    void CreateDefaultSettings();
    void ApplyFontAndColours();
    void ApplyGridStates();
    void EnableMainActions(bool Enabled);
    void EnablePropertyActions(bool Enabled);
    void EnableStateActions(bool Enabled);
    void MoveToFilteredRow(int Step);
    void FreeVirtualList();
    // The owning window (null when none) and its widget.
    TkrForm* Owner() const;
    QWidget* OwnerWindow() const;

    // --- Display answers (griddisplay.cpp) ------------------------------------
    TColHiddenReason ColumnHiddenReason(const TGridColItem* Col) const;
    int RowIndexToGridIndex(TkrDataType DataType, int Index) const;
    int GridIndexToRowIndex(TkrDataType DataType, int Index) const;
    int SelectCellForHighlight(int ItemIdx, TkrGridCol ColType) override;
    QString ColumnHeader(TGridColItem* Col) const;
    void InitialiseLiveSpelling();

    // --- Filtering (gridframefilter.cpp) ------------------------------------------
    void FilterPropertySelect(int PropertyIndex);
    bool FilterMatch(TGridRowItem* RowObject);

    // --- Row list, refresh and editor (gridrowlist.cpp) ----------------------------
    void ResetGridList() override;
    void UpdateControls();
    void DetachListFromGrid(TGridList* List);
    void ReloadGrid() override;
    void ReloadModalGrid();
    void RefreshGrid();
    void RefreshRow(int DRow);
    void RefreshCurrentRow();
    void RefreshColType(TkrGridCol ColType) override;
    void InvalidateGridField(TGridRowItem* RowObject, int ColType);
    void ResetRowHeights();
    void SetFormWidth();
    void UpdateOnStatusChanged();
    TGridRowItem* GridObject(int DRow) const;
    int SelectedCount() const;
    QList<TGridRowItem*> SelectedObjects() const;
    void SetSingleSelection() override;
    void AddToSelection(int DRow) override;
    void SetRowD(int DRow);
    void SetRowR(int RRow);
    void SetFirstColumn();
    void StoreCurrentRow();
    void HideEditor() override;
    void ShowEditor(bool Show);
    void ActivateEditor() override;
    void SaveCurrentCell(bool Deactivated) override;
    void SelectEditorText(int FirstChar, int LastChar);
    void KillHint() override;
    void ShowCurrentObject() override;

    // --- Buttons (gridbuttons.cpp) ---------------------------------------------------
    void RefreshButtons();
    void RefreshAttendanceButtons();
    void RefreshDisbursementButtons();
    void RefreshBudgetPhaseButtons();

    // --- Settings (gridframesettings.cpp) ---------------------------------------------
    void Initialise(TWindowOptions* Options = nullptr);
    void ApplySettings();
    void ApplyToolbarState();
    void SetupColumns();
    void UpdateActionVisibility();
    void ResetGrid();
    void SaveSettings();
    void SetToolbarSize(int Density) override;
    void SelectRow(TGridRowItem* RowObject);
    // Opens the grid settings window at a page (-1: none) and column.
    void OpenGridSettings(int PageNumber, int ColumnNumber);
    void OpenColumnSettings(TGridColItem* Column);

    // --- What the window sees ------------------------------------------------------------
    QWidget* FrameWidget() override { return this; }
    THubGrid* FrameHubGrid() override { return this; }
    TkrDataType FrameListDataType() const override { return FListDataType; }
    void ApplySettings(TWindowOptions* FormSettings) override;
    // The open cell is stored before the settings.
    void SaveSettings(TWindowOptions* FormSettings) override;
    // The window's control update: it fits its width to the columns.
    void ColumnsWidth() override { SetFormWidth(); }
    void RefocusEditor() override;
    void InvalidateGridField(uint32_t ObjectID, TkrGridCol ColType) override;
    void RedrawObjectRows(uint32_t ObjectID) override;
    void ListUpdated(TkrDataType DataType) override;
    void ReloadRows() override { ReloadGrid(); }
    bool NonTextInput() const override;
    // The frame's keys (gridshortcuts.cpp, through its command set).
    bool ProcessShortcut(int& Key, int ShiftState) override;

    // --- What the hub sees -------------------------------------------------------------
    QString HubGridName() const override { return objectName(); }
    TkrWindowType HubWindowType() const override { return WindowType(); }
    TkrDataType HubListDataType() const override { return FListDataType; }
    int HubObjectRow(uint32_t ObjectID) const override;
    void HubDetachList(TGridList* List) override { DetachListFromGrid(List); }
    TkrObj* HubCurrentRowObject() const override;

    // The actions, named as in the action list (created in this order).
    QAction *aMoveUp = nullptr, *aMoveDown = nullptr, *aExpandContract = nullptr, *aAddItem = nullptr;
    QAction *aInsertitem = nullptr, *aEditItem = nullptr, *aDeleteItem = nullptr, *aContract = nullptr;
    QAction *aExpand = nullptr, *aNotes = nullptr, *aEstimated = nullptr, *aExclude = nullptr;
    QAction *aMultiSelect = nullptr, *aExpertRateAuthorised = nullptr, *aShowBands = nullptr, *aHelp = nullptr;
    QAction *aCLS = nullptr, *aCounsel = nullptr, *aPaid = nullptr, *aInvoice = nullptr;
    QAction *aReceipt = nullptr, *aExportGrid = nullptr, *aPrivate = nullptr, *aMainToolbarToggle = nullptr;
    QAction *aStatesToolbarToggle = nullptr, *aPropertiesToolbarToggle = nullptr,
            *aColumnSettingsRightClick = nullptr, *aGridSettings = nullptr;
    QAction *aVatEnabled = nullptr, *aDrawAttention = nullptr, *aPrintout = nullptr, *aAdditionalInfo = nullptr;
    QAction *aCut = nullptr, *aCopy = nullptr, *aPaste = nullptr, *aLeadingCounsel = nullptr;
    QAction *aExpertFees = nullptr, *aClient = nullptr, *aShowColumns = nullptr, *aSearchGrid = nullptr;
    QAction *aCharMap = nullptr, *aEnhancementComposition = nullptr, *aCounselFGF = nullptr, *aMerge = nullptr;
    QAction *aSplit = nullptr, *aOpenOriginalWindow = nullptr, *aOpenParentWindow = nullptr, *aFullDetails = nullptr;
    QAction *aSFLimit = nullptr, *aSelectAll = nullptr, *aRecoverabilityGreen = nullptr,
            *aRecoverabilityYellow = nullptr;
    QAction *aRecoverabilityRed = nullptr, *aEventsCounselFGF = nullptr, *aResetTempVisibleColumns = nullptr,
            *aPartAnticipated = nullptr;
    QAction *aCourtFees = nullptr, *aRecoverabilitySC = nullptr, *aShowFilter = nullptr, *aPreAgreed = nullptr;
    QAction *aPartBudgeted = nullptr, *aPartVariation = nullptr, *aPartNonBudgeted = nullptr,
            *aPartIncurred = nullptr;
    QAction *aPartPreBudget = nullptr, *aStreamSize = nullptr, *aAdditionalPhase = nullptr,
            *aInterimAppPhase = nullptr;
    QAction* aContingencyPhase = nullptr;

    // Named items of the pop-up menus.
    QMenu* CopyToMenu = nullptr;
    QMenu* MoveToMenu = nullptr;
    QAction* CopyMoveDivider = nullptr;
    QMenu* CurrentItem1 = nullptr;
    QAction* miStreamSize = nullptr;
    // The pop-up's own items over the two window commands: the menu enables
    // them by its rule as it opens, whatever the actions' state.
    QAction* OpenOriginalWindow1 = nullptr;
    QAction* OpenParentWindow1 = nullptr;
    QAction* MarkAssessedAsDrawnMenu = nullptr;
    QMenu* ToolbarsSubMenu = nullptr;
    QAction* ShowAllColumns1 = nullptr;
    QAction* ResetGridSettings1 = nullptr;
    QAction* RefreshGrid1 = nullptr;
    QAction* SetDateIndexMenu = nullptr;
    QAction* VersionMenu = nullptr;
    QMenu* ToolbarsMenu = nullptr;

    // The view commands.
    void aExpandContractExecute();
    void aExpandExecute();
    void aContractExecute();
    void aShowBandsExecute();
    void aMultiSelectExecute();
    void aSelectAllExecute();
    void aShowFilterExecute();
    void aShowColumnsExecute();
    void aMainToolbarToggleExecute();
    void aStatesToolbarToggleExecute();
    void aPropertiesToolbarToggleExecute();
    void aGridSettingsExecute() { OpenGridSettings(-1, -1); }
    void aColumnSettingsRightClickExecute();
    void aResetTempVisibleColumnsExecute();
    void ShowAllColumns1Click();
    void RefreshGrid1Click() { RefreshGrid(); }
    void ResetGridSettings1Click();
    void GridPopUpMenuPopup();
    void FrameEnter();

    // The window commands (gridcommands.cpp).
    void aHelpExecute();
    void aNotesExecute();
    // Kept for its place in the lists; it does nothing.
    void aStreamSizeExecute() {}
    void aOpenOriginalWindowExecute();
    void aOpenParentWindowExecute();
    // The enhancement make-up of the one selected timed attendance, in a
    // message, when there is any.
    void aEnhancementCompositionExecute();

    // The grid's selection events.
    void FGridSelectCell();
    void FGridSelectRow();

private:
    // The frame is entered when the focus comes into it.
    void FocusChanged(QWidget* Old, QWidget* Now);

private:
    friend class TkrGridEvents;
    void CreateActions();
    void CreateToolbars();
    void CreateMenus();
    void ConnectGridEvents();
    void ConnectActions();
    TCommandHub* Hub() const;
    // The hub's data-changed flag, put back as it was when the guard ends.
    class TKeepDataChanged;
    // The bound list as a data list; null otherwise.
    TkrList* BoundList() const;
    QToolBar* ToolbarOf(TGridToolbarType Type) const;
    QAction* ToggleOf(TGridToolbarType Type) const;
    // Posts message 3037 to the owning window.
    void PostResetGridList();
    // The settings' columns as the grid sees them (a list that does not
    // own them), rebuilt when the settings' list changed.
    void BindColumns();
    // Drops from the bound view the objects its real list let go of.
    void PruneView();
    // The grid's column order back into the settings.
    void SyncColumnOrder();
    void SetFilterString(TGridColItem* Col, const QString& Text);
    void HandleColumnGuideClick(int Index);
    // The Copy To and Move To submenus for the selection.
    void FillCopyMoveMenus();

    // Grid event answers (griddisplay.cpp, gridhints.cpp)
    void FGridIsColumnHidden(TGridColItem* Col, bool& Hidden) const;
    bool FGridGetBlankZeros(int ColType) const;
    void FGridGetTextColour(TGridColItem* Col, TGridRowItem* Row, TColor& Colour) const;
    void FGridGetCellColour(TGridColItem* Col, TGridRowItem* Row, TColor& Colour, int& Percentage) const;
    void FGridGetCellHint(TGridColItem* Col, TGridRowItem* Row, QString& HintStr) const;
    void FGridGetRowObject(int& RRow) const;
    void FGridGetRowFromObject(int& RRow) const;
    void FGridGetRowCurrentItem(int& Idx) const;
    void FGridGetRowIndex(int DRow, QString& Value) const;
    void FGridGetColumnHint(TGridColItem* Col, QString& HintStr) const;
    void FGridGetComboItems(TObjectGrid* Sender, TGridColItem* Col, QStringList& Items) const;
    void FGridGetEditItems(TGridColItem* Col, QStringList& Items) const;
    QString FGridGetFilterString(TGridColItem* Col) const;
    void FGridGetFilterProperties(TPropertyIndexArray& Indexes) const;

    TObjectGrid* FGrid = nullptr;
    QWidget* AdvDockPanel1 = nullptr;
    QToolBar* GridMainToolbar = nullptr;
    QToolBar* GridPropertiesToolbar = nullptr;
    QToolBar* GridStateToolbar = nullptr;
    QMenu* GridPopUpMenu = nullptr;
    std::vector<QAction*> FActions;

    TkrDataType FListDataType = dtFiles;
    // The settings: held by the owning window's options once applied; owned
    // here only while there is no window to hold them.
    TGridSettings* FGridSettings = nullptr;
    std::unique_ptr<TGridSettings> FOwnSettings;
    // The grid settings window while it is open.
    QPointer<TGridSettingsForm> FGridSettingsForm;
    int FUpdateCount = 0;
    bool FUseLocalFontAndColours = false;
    bool FDefaultMultiSelectMode = false;
    // The list's actions are shown or hidden for it (by Initialise): only then
    // do the toolbars ask for the room their buttons take.
    bool FActionsSettled = false;
    std::unique_ptr<TkrVirList> FVList;
    // The grid's view of the settings' columns.
    std::unique_ptr<TGridList> FColumnList;
};
