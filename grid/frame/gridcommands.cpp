// The frame's view commands: expansion, bands, multiple selection, the
// filter row, the column guide, the toolbar toggles and the settings
// windows; and its window commands: help, notes, the windows of the
// selected items and of their parents, and the enhancement make-up.

#include "grid/frame/krgrid.h"

#include "hub/commandhub.h"
#include "core/framework/prompt.h"
#include "core/work/timedattendance.h"
#include "grid/control/objectgrid.h"
#include "grid/frame/gridframeutil.h"
#include "grid/frame/gridsettingsforms.h"

#include <QtCore/QScopeGuard>
#include <QtGui/QAction>
#include <QtWidgets/QMenu>
#include <QtWidgets/QToolBar>

// The check mark is read back from the grid after the toggle, so it shows the state the grid ended
// in. The two commands below set a fixed state instead and can be repeated without flipping
// anything.
void TkrGrid::aExpandContractExecute()
{
    FGrid->SetExpanded(!FGrid->Expanded());
    aExpandContract->setChecked(FGrid->Expanded());
}

void TkrGrid::aExpandExecute()
{
    FGrid->SetExpanded(true);
    aExpandContract->setChecked(true);
}

void TkrGrid::aContractExecute()
{
    FGrid->SetExpanded(false);
    aExpandContract->setChecked(false);
}

void TkrGrid::aShowBandsExecute()
{
    FGrid->SetShowBands(!FGrid->ShowBands());
    aShowBands->setChecked(FGrid->ShowBands());
}

void TkrGrid::aMultiSelectExecute()
{
    FGrid->SetMultiSelectMode(!FGrid->MultiSelectMode());
    aMultiSelect->setChecked(FGrid->MultiSelectMode());
    RefreshButtons();
    // Only these two budget phase lists are reloaded when the mode changes; other lists keep their
    // rows and just get their buttons refreshed.
    if (FListDataType == dtCostsBudgetPhases || FListDataType == dtOpponentBudgetPhases)
        ReloadGrid();
}

// Selecting all needs multiple selection, so the mode is switched on first when it is off. It
// stays on afterwards.
void TkrGrid::aSelectAllExecute()
{
    if (!FGrid->MultiSelectMode())
        FGrid->SetMultiSelectMode(true);
    FGrid->SelectAll();
    // The frame's own row handler is called by hand so that it learns of the new selection. The
    // event may be unassigned, hence the test.
    if (FGrid->OnSelectRow)
        FGrid->OnSelectRow(FGrid);
    RefreshButtons();
}

// Toggles the filter row without losing the user's place. An open editor is closed before the
// layout changes and reopened at the end, and the selection is copied before ResetGridList
// rebuilds the rows.
void TkrGrid::aShowFilterExecute()
{
    const bool WasEditing = FGrid->EditorShowing() || FGrid->StatusRowEditorActive();
    if (WasEditing)
        FGrid->HideEditor();
    FGrid->SetShowFilter(!FGrid->ShowFilter());
    aShowFilter->setChecked(FGrid->ShowFilter());
    const QList<TGridRowItem*> Selected = FGrid->SelectedObjects();
    ResetGridList();
    // Each remembered row is looked up in the rebuilt list before it is selected again. With three
    // rows selected and one of them now filtered out, two come back.
    if (FGrid->MultiSelectMode())
        for (TGridRowItem* Row : Selected)
            if (FGrid->Rows() && FGrid->Rows()->IndexOf(Row) >= 0)
                FGrid->AddToSelection(Row);
    if (WasEditing)
        FGrid->ShowEditor();
}

void TkrGrid::aShowColumnsExecute()
{
    FGrid->DoColumnGuideMenu(10, 10);
}

// The three toolbar toggles test isHidden rather than isVisible, because a toolbar in a window
// that is not showing is not visible even when it was never hidden itself. The check mark follows
// the same test.
void TkrGrid::aMainToolbarToggleExecute()
{
    GridMainToolbar->setVisible(GridMainToolbar->isHidden());
    aMainToolbarToggle->setChecked(!GridMainToolbar->isHidden());
}

void TkrGrid::aStatesToolbarToggleExecute()
{
    GridStateToolbar->setVisible(GridStateToolbar->isHidden());
    aStatesToolbarToggle->setChecked(!GridStateToolbar->isHidden());
}

void TkrGrid::aPropertiesToolbarToggleExecute()
{
    GridPropertiesToolbar->setVisible(GridPropertiesToolbar->isHidden());
    aPropertiesToolbarToggle->setChecked(!GridPropertiesToolbar->isHidden());
}

// Runs the settings window modally, opened at the given page and column. Nothing happens without
// settings or while such a window is already open, so FGridSettingsForm also serves as the guard
// against a second one.
void TkrGrid::OpenGridSettings(int PageNumber, int ColumnNumber)
{
    if (!FGridSettings || FGridSettingsForm)
        return;
    TGridColItem* WasCurrent = FGrid->CurrentColumnObject();
    FGrid->HideEditor();
    auto Form = std::make_unique<TGridSettingsForm>(window());
    FGridSettingsForm = Form.get();
    // Declared after Form, so it runs first on leaving: the pointer is cleared before the form it
    // points to is destroyed.
    const auto Finally = qScopeGuard([this] { FGridSettingsForm = nullptr; });
    Form->SetGridSettings(FGridSettings);
    Form->SetParentGrid(this);
    Form->SetShowPageNumber(PageNumber);
    Form->SetShowColumnNumber(ColumnNumber);
    Form->SetFiltersEnabled(aShowFilter->isEnabled());
    const bool Ok = Form->exec() == mrOk;
    // Done before the result is tested, so this frame becomes the hub's current grid after a
    // cancel too.
    if (TCommandHub* H = Hub())
        H->SetCurrentGrid(this);
    if (!Ok)
        return;
    SetFormWidth();
    ReloadGrid();
    RefreshGrid();
    // The window may have changed the columns, so the remembered pointer is used only if the
    // column list still holds it.
    if (WasCurrent && FColumnList && FColumnList->IndexOf(WasCurrent) >= 0)
        FGrid->SetCurrentColumnObject(WasCurrent);
    if (FGrid->ShowFilter())
        ResetGridList();
}

// Edits one column in a modal window. The null test matters because the right-click command passes
// its lookup result straight in. Rows are reloaded only on OK, but the hub is told of the current
// grid either way.
void TkrGrid::OpenColumnSettings(TGridColItem* Column)
{
    if (!Column)
        return;
    FGrid->HideEditor();
    TColumnSettingsForm Form(window());
    Form.SetParentGrid(this);
    Form.SetWindowType(wtGridColSettings);
    Form.SetColumn(Column);
    Form.SetColWidth(Column->Width());
    if (Form.exec() == mrOk) {
        if (Column->Hidden(FGrid))
            SetFormWidth();
        ReloadGrid();
        RefreshGrid();
    }
    if (TCommandHub* H = Hub())
        H->SetCurrentGrid(this);
}

void TkrGrid::aColumnSettingsRightClickExecute()
{
    OpenColumnSettings(FGrid->ColumnSettingsD(FGrid->RightCellClick().X));
}

// An index below the column count triggers the edit action if it is enabled; any other opens the
// settings at page 2 with no column chosen (-1). With 8 columns, index 7 edits and index 8 opens
// the settings.
void TkrGrid::HandleColumnGuideClick(int Index)
{
    if (FGrid->Columns() && Index < FGrid->Columns()->Count()) {
        if (aEditItem->isEnabled())
            aEditItem->trigger();
    } else {
        OpenGridSettings(2, -1);
    }
}

// Undoes what SelectCellForHighlight made possible: the temporary columns are reset and the action
// hides itself until a highlight enables it again. The width is fitted before the list is rebuilt
// and repainted.
void TkrGrid::aResetTempVisibleColumnsExecute()
{
    FGrid->HideEditor();
    if (FGridSettings)
        FGridSettings->ResetTempVisibleColumns();
    aResetTempVisibleColumns->setEnabled(false);
    aResetTempVisibleColumns->setVisible(false);
    SetFormWidth();
    ResetGridList();
    FGrid->UpdateGrid();
}

void TkrGrid::ShowAllColumns1Click()
{
    FGrid->ShowAllColumns();
    SetFormWidth();
}

// --- Window commands --------------------------------------------------------

namespace {

// Keeps the selection's order and leaves out rows that are not TkrObj. The result can be empty,
// and the two window commands still pass it to the hub.
QList<TkrObj*> SelectedDataObjects(const QList<TGridRowItem*>& Rows)
{
    QList<TkrObj*> Objects;
    for (TGridRowItem* Row : Rows)
        if (auto* Object = dynamic_cast<TkrObj*>(Row))
            Objects.append(Object);
    return Objects;
}

} // namespace

void TkrGrid::aHelpExecute()
{
    if (TCommandHub* H = Hub())
        H->ShowHelpTopic(QStringLiteral("Introduction_to_grids"));
}

void TkrGrid::aNotesExecute()
{
    if (TCommandHub* H = Hub())
        H->ShowNotes();
}

void TkrGrid::aOpenOriginalWindowExecute()
{
    if (TCommandHub* H = Hub())
        H->OpenOriginalWindow(SelectedDataObjects(FGrid->SelectedObjects()));
}

void TkrGrid::aOpenParentWindowExecute()
{
    if (TCommandHub* H = Hub())
        H->OpenParentWindow(SelectedDataObjects(FGrid->SelectedObjects()));
}

// Works on exactly one selected row. It stays silent when the row is not a timed attendance or has
// no make-up text to show.
void TkrGrid::aEnhancementCompositionExecute()
{
    const QList<TGridRowItem*> Selected = FGrid->SelectedObjects();
    if (Selected.size() != 1)
        return;
    if (auto* Att = dynamic_cast<TKRTimedAttendance*>(Selected.first()))
        if (const QString Text = Att->EnhancementComposition(); !Text.isEmpty())
            ShowMessage(Text);
}
