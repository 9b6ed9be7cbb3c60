// Binding the grid to its list (or a filtered view of it), reloading and
// redrawing, selection, the current row and column, and the cell editor.

#include "grid/frame/krgrid.h"
#include "grid/frame/gridsettingsforms.h"

#include "hub/commandhub.h"
#include "core/bill/bill.h"
#include "core/casefile/current.h"
#include "core/framework/krlist.h"
#include "core/framework/krobj.h"
#include "core/framework/ui.h"
#include "grid/control/objectgrid.h"
#include "windows/base/krform.h"
#include "grid/frame/gridframeutil.h"
#include "grid/frame/virlist.h"

#include <QtCore/QScopeGuard>
#include <QtWidgets/QLayout>
#include <QtWidgets/QStyle>

#include <algorithm>

// Null when the grid has no rows bound and also when its rows are not a TkrList, so the result
// needs a test before use.
TkrList* TkrGrid::BoundList() const
{
    return dynamic_cast<TkrList*>(FGrid->Rows());
}

// The settings own the columns through unique_ptr, while FColumnList holds plain pointers to them.
// The list is therefore rebuilt whenever the set of columns differs, and without settings the grid
// shows no columns.
void TkrGrid::BindColumns()
{
    if (!FGridSettings) {
        FGrid->SetColumns(nullptr);
        return;
    }
    auto& Columns = FGridSettings->Columns();
    // Count and membership are compared, not order. With A, B, C in the settings and C, A, B in
    // the grid's list, the lists count as the same, so columns the user has moved stay where they
    // are.
    bool Same = FColumnList && FColumnList->Count() == static_cast<int>(Columns.size());
    for (size_t i = 0; Same && i < Columns.size(); ++i)
        Same = FColumnList->IndexOf(Columns[i].get()) >= 0;
    if (Same && FGrid->Columns() == FColumnList.get())
        return;
    // The grid drops its column list first, because the assignment below destroys the old
    // FColumnList.
    FGrid->SetColumns(nullptr);
    FColumnList = std::make_unique<TGridList>(nullptr, false);
    for (auto& Col : Columns)
        FColumnList->Add(Col.get(), -1);
    FGrid->SetColumns(FColumnList.get());
}

void TkrGrid::SyncColumnOrder()
{
    // The grid moves columns within its own list; the settings keep the
    // order the user sees.
    if (!FGridSettings || !FColumnList || FGrid->Columns() != FColumnList.get())
        return;
    auto& Columns = FGridSettings->Columns();
    // With fewer columns in the grid's list than in the settings, the final assignment would
    // destroy those left out.
    if (FColumnList->Count() != static_cast<int>(Columns.size()))
        return;
    std::vector<std::unique_ptr<TGridColItem>> Ordered;
    Ordered.reserve(Columns.size());
    for (int i = 0; i < FColumnList->Count(); ++i) {
        auto It = std::find_if(Columns.begin(), Columns.end(),
                               [&](const auto& C) { return C.get() == FColumnList->GetItem(i); });
        if (It == Columns.end() || !*It)
            return;
        Ordered.push_back(std::move(*It));
    }
    // Only ownership changes place here. The column objects keep their addresses, so the pointers
    // in FColumnList stay valid.
    Columns = std::move(Ordered);
}

void TkrGrid::PruneView()
{
    // The real list may have freed objects the view still holds: they leave
    // the view before the grid touches any row. Constant time while the
    // real list's membership is unchanged.
    if (!FVList || FGrid->Rows() != FVList.get() || !FVList->MayHoldDeparted())
        return;
    // A change in the real list's membership need not concern the view. If no row it holds has
    // left, the view stays bound and the open editor is left alone.
    if (!FVList->HoldsDeparted()) {
        FVList->DropDeparted();
        return;
    }
    // The open cell is stored while the grid's rows still match the view
    // (a cell of a departed row stores nothing); then the grid lets go of
    // the view while it is filled again from the real list, so that rows
    // that joined it meanwhile (an undo rebuilds every row) are seen too.
    const bool WasShowing = FGrid->EditorShowing();
    FGrid->HideEditor();
    // The view's current item may itself have departed, so it is looked up in the real list before
    // it is used again.
    TGridItem* Was = FVList->CurrentItem();
    if (Was && !FVList->InOriginalList(Was))
        Was = nullptr;
    FGrid->SetRows(nullptr);
    FVList->ClearView();
    TkrList* Original = FVList->OriginalList();
    for (int i = 0; i < Original->Count(); ++i) {
        auto* Row = dynamic_cast<TGridRowItem*>(Original->GetItem(i));
        if (Row && FilterMatch(Row)) {
            // The count before appending is the row's position in the view: if only rows 1 and 3
            // of the real list match, they get 0 and 1.
            Row->SetVirtualSortOrder(FVList->Count());
            FVList->AppendToView(Row);
        }
    }
    if (!Was)
        Was = Original->CurrentItem();
    // The row may no longer pass the filter, in which case no current item is set here.
    if (Was && FVList->IndexOf(Was) >= 0)
        FVList->SetCurrentItem(Was);
    FGrid->SetRows(FVList.get());
    if (WasShowing)
        FGrid->ShowEditor();
}

// Binds the columns, then chooses the real list, or a newly filled view of it while the filter
// shows, and hands that to the grid. Without an owner both rows and columns are unbound; without
// settings the bindings stay as they are.
void TkrGrid::ResetGridList()
{
    PruneView();
    BeginUpdate();
    const kr::TKeepDataChanged Keep;
    // Runs on every return below, so BeginUpdate is always matched by EndUpdate. Being declared
    // after Keep, it also finishes before Keep is destroyed.
    const auto Finally = qScopeGuard([this] {
        FGrid->ResetSelection();
        EndUpdate();
        RefreshButtons();
    });
    TkrForm* O = Owner();
    if (!O) {
        FGrid->SetColumns(nullptr);
        FGrid->SetRows(nullptr);
        return;
    }
    if (!FGridSettings)
        return;
    BindColumns();
    TCommandHub* H = Hub();
    if (H)
        FListDataType = H->GetListDataType(O->WindowType(), objectName(), false);
    TkrList* List = H ? H->TryFindList(FListDataType) : nullptr;
    TGridList* ToBind = List;
    if (List && FVList && !FGrid->ShowFilter()) {
        // The filter has been switched off: the row that was current in the view becomes current
        // in the real list before the view is freed.
        if (TGridItem* Item = FVList->CurrentItem(); Item && FVList->InOriginalList(Item))
            List->SetCurrentItem(Item);
        FreeVirtualList();
    } else if (List && FGrid->ShowFilter()) {
        // Read before FreeVirtualList, since the new view starts empty and would otherwise lose
        // the user's row.
        TGridItem* WasCurrent = FVList && FGrid->Rows() == FVList.get() ? FVList->CurrentItem() : nullptr;
        if (WasCurrent && !FVList->InOriginalList(WasCurrent))
            WasCurrent = nullptr;
        FreeVirtualList();
        FVList = std::make_unique<TkrVirList>(List->Parent(), FListDataType, List, this);
        for (int i = 0; i < List->Count(); ++i) {
            auto* Row = dynamic_cast<TGridRowItem*>(List->GetItem(i));
            if (Row && FilterMatch(Row)) {
                Row->SetVirtualSortOrder(FVList->Count());
                FVList->AppendToView(Row);
            }
        }
        TGridItem* Current = WasCurrent ? WasCurrent : List->CurrentItem();
        if (Current && FVList->IndexOf(Current) >= 0)
            FVList->SetCurrentItem(Current);
        ToBind = FVList.get();
    }
    if (!ToBind) {
        FGrid->SetRows(nullptr);
        return;
    }
    if (FGrid->Rows() == ToBind) {
        FGrid->StoreCurrentRow(false);
    } else {
        FGrid->SetRows(ToBind);
        FGrid->ClearAllDataInternal();
        FGrid->ClearSortIndicators();
        // Reached only when a different list is bound, so resetting a list that is already bound
        // does not move the current row here.
        if (FListDataType == dtPartyWorkROutines)
            if (TBill* Bill = Current->Bill())
                ToBind->SetCurrentItemIndex(Bill->FindWAIndex(0));
    }
    if (ToBind->AllowVirtualSort())
        FGrid->SortColumns(stVirtual);
}

void TkrGrid::UpdateControls()
{
    FGrid->ResetSelection();
    ResetGridList();
}

// The view's rows are the real list's objects, so detaching either list takes both off the grid.
// The grid lets go of its rows before the view is freed.
void TkrGrid::DetachListFromGrid(TGridList* List)
{
    if (!List)
        return;
    if (FVList && (List == FVList.get() || List == FVList->OriginalList())) {
        FGrid->SetRows(nullptr);
        FreeVirtualList();
        return;
    }
    if (FGrid->Rows() == List)
        FGrid->SetRows(nullptr);
}

void TkrGrid::ReloadGrid()
{
    PruneView();
    if (FGrid->Rows())
        FGrid->ClearAllDataInternal();
    FGrid->UpdateGrid();
}

// Hiding the editor stores the open cell first. With the filter showing, the stored value may
// change which rows match, so the view is built anew; otherwise a reload is enough.
void TkrGrid::ReloadModalGrid()
{
    FGrid->HideEditor();
    if (FGrid->ShowFilter())
        ResetGridList();
    else
        ReloadGrid();
    FGrid->ShowEditor();
}

void TkrGrid::RefreshGrid()
{
    PruneView();
    FGrid->UpdateGrid();
}

// Any negative DRow means the current row, which is read after pruning because a refill can change
// it.
void TkrGrid::RefreshRow(int DRow)
{
    PruneView();
    FGrid->UpdateRowD(DRow < 0 ? FGrid->CurrentRowD() : DRow);
}

void TkrGrid::RefreshCurrentRow()
{
    if (FGrid->Rows())
        RefreshRow(-1);
}

void TkrGrid::RefreshColType(TkrGridCol ColType)
{
    PruneView();
    if (FGrid->Rows())
        FGrid->RefreshColumnT(ColType);
}

void TkrGrid::InvalidateGridField(TGridRowItem* RowObject, int ColType)
{
    PruneView();
    FGrid->InvalidateField(ColType, RowObject);
}

void TkrGrid::ResetRowHeights() { FGrid->ResetRowHeights(); }

void TkrGrid::SetFormWidth()
{
    TkrForm* O = Owner();
    if (!O)
        return;
    // Room for the columns and what stands beside them across the window:
    // the grid's frame and the vertical scroll bar that more rows bring, and
    // the window's margins; and never less than the frame's toolbars need,
    // which would otherwise fold their buttons away.
    const int GridChrome =
        2 * FGrid->frameWidth() + FGrid->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, FGrid);
    int Margins = 0;
    for (const QWidget* W : std::initializer_list<const QWidget*>{O, O->ClientArea()})
        if (const QLayout* L = W ? W->layout() : nullptr)
            Margins += L->contentsMargins().left() + L->contentsMargins().right();
    // The panel adds no width while hidden or before its actions have settled. With columns 400,
    // chrome 20, toolbars 500 and margins 18, the form gets max(420, 500) + 18 = 518.
    const int Toolbars = !FActionsSettled || AdvDockPanel1->isHidden() ? 0 : AdvDockPanel1->sizeHint().width();
    O->SetFormWidth(std::max(FGrid->ColumnsWidthD() + GridChrome, Toolbars) + Margins);
}

void TkrGrid::UpdateOnStatusChanged()
{
    (void)IsUpdating();
}

// Only -1 stands for the current row; any other value goes to the grid as a row number.
TGridRowItem* TkrGrid::GridObject(int DRow) const
{
    if (!FGrid)
        return nullptr;
    return DRow == -1 ? FGrid->CurrentRowObject() : FGrid->RowObjectD(DRow);
}

int TkrGrid::SelectedCount() const { return FGrid->SelectedCount(); }
QList<TGridRowItem*> TkrGrid::SelectedObjects() const
{
    // Pruning alters the view even in this const method, so that the selection is not read from
    // rows that have departed.
    const_cast<TkrGrid*>(this)->PruneView();
    return FGrid->SelectedObjects();
}
void TkrGrid::SetSingleSelection() { FGrid->SetSingleSelection(); }
void TkrGrid::AddToSelection(int DRow) { FGrid->AddToSelection(DRow); }
void TkrGrid::SetRowD(int DRow) { FGrid->SetCurrentRowD(DRow); }
void TkrGrid::SetRowR(int RRow) { FGrid->SetCurrentRowR(RRow); }
void TkrGrid::SetFirstColumn() { FGrid->SetCurrentColD(1); }
void TkrGrid::StoreCurrentRow() { FGrid->StoreCurrentRow(true); }

void TkrGrid::HideEditor()
{
    if (FGrid)
        FGrid->HideEditor();
}

void TkrGrid::ShowEditor(bool Show)
{
    if (Show)
        FGrid->ShowEditor();
}

void TkrGrid::ActivateEditor() { FGrid->ActivateEditor(); }

void TkrGrid::SaveCurrentCell(bool Deactivated)
{
    if (FGrid)
        FGrid->SaveCurrentCell(Deactivated);
}

void TkrGrid::SelectEditorText(int FirstChar, int LastChar) { FGrid->SelectEditorText(FirstChar, LastChar); }
void TkrGrid::KillHint() { FGrid->KillHint(); }

void TkrGrid::ShowCurrentObject()
{
    PruneView();
    TGridList* Rows = FGrid->Rows();
    TkrObj* Ob = UI->CurrentObject();
    if (!Rows || !Ob)
        return;
    const int Position = Rows->IndexOf(Ob);
    // An object that is not among the bound rows, for instance one the filter leaves out, does not
    // move the current row.
    if (Position < 0)
        return;
    const int Row = RowIndexToGridIndex(FListDataType, Position);
    Rows->SetCurrentItemIndex(Row);
    FGrid->MoveToRow(Row);
}
