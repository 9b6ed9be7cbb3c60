// The frame's row commands: add, insert, edit, delete, cut, copy, paste,
// merge, split, the moves and the Copy To / Move To items.

#include "grid/frame/gridcommandset.h"

#include "hub/commandhub.h"
#include "hub/deletemessages.h"
#include "core/bill/bill.h"
#include "core/bill/budgetphase.h"
#include "core/bill/part.h"
#include "core/casefile/current.h"
#include "core/casefile/undohub.h"
#include "core/framework/datatypenames.h"
#include "core/framework/karvell.h"
#include "core/framework/prompt.h"
#include "core/framework/ui.h"
#include "core/model/krdate.h"
#include "core/work/timedattendance.h"
#include "grid/control/objectgrid.h"
#include "grid/frame/gridsettingsforms.h"
#include "grid/frame/krgrid.h"
#include "windows/base/kreditwindow.h"
#include "windows/base/krmodal.h"
#include "windows/editors/partdialogs/mergepartswizard.h"
#include "windows/editors/partdialogs/splitpartsform.h"

#include <QtCore/QScopeGuard>
#include <QtGui/QAction>
#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include <memory>

namespace {

// The window kind of the edit window of a list.
TkrWindowType RowCommandsEditKind(TkrDataType DataType, TkrWindowType Own)
{
    // The pending kinds are tested first so that they get their own window kind whatever the
    // general attendance and disbursement tests say of them.
    if (DataType == dtPendingAtts)
        return wtEditPendingAttendance;
    if (TUndoUIService::IsAttendanceType(DataType))
        return wtEditAttendance;
    if (DataType == dtPendingDisbs)
        return wtEditPendingDisbursement;
    if (TUndoUIService::IsDisbursementType(DataType))
        return wtEditDisbursement;
    switch (DataType) {
    case dtBills: return wtEditBill;
    case dtCategories: return wtEditCategory;
    case dtFeeEarners: return wtEditFeeEarner;
    case dtParties: return wtEditParty;
    case dtParts: return wtEditPart;
    case dtPeriodicEnh: return wtEditPeriodicEnh;
    case dtProcSteps:
    case dtBillProcs: return wtEditProc;
    case dtSuccessFees: return wtEditSuccessFees;
    case dtNotes: return wtEditNotes;
    case dtCaseParty: return wtEditCaseParty;
    case dtAssessmentInstruments: return wtAssessmentInstruments;
    case dtCLSFundingItems: return wtEditFundingItems;
    case dtCounsel: return wtEditCounsel;
    case dtCostsBudgetPhases:
    case dtOpponentBudgetPhases: return wtEditCostsBudgetPhases;
    default: return Own;
    }
}

bool RowCommandsYes(const QString& Text, TPromptKind Kind = TPromptKind::Warning)
{
    return Prompt().Ask(Text, Kind, {TPromptAnswer::Yes, TPromptAnswer::No}, TPromptAnswer::No)
           == TPromptAnswer::Yes;
}

bool RowCommandsInJournal(const TUserEdit* Entry)
{
    return Entry && kr::UserEdits().IndexOf(Entry) >= 0;
}

int RowCommandsRowCount(TkrGrid& F)
{
    TGridList* Rows = F.GridRows();
    return Rows ? Rows->Count() : 0;
}

// A row added or removed is a change to the case even when no field of an
// item is set (a blank note, a deleted row): without it the file could be
// closed without the question whether to save it.
void RowCommandsMarkChangedIfRowsDiffer(TkrGrid& F, int RowsBefore)
{
    // Counts alone are compared, so the caller has to take RowsBefore ahead of the change.
    if (RowCommandsRowCount(F) != RowsBefore)
        UI->ChangeData();
}

// Splitting runs inside the hub's and the grid's update brackets with the cell
// editor hidden; the guard closes them in reverse order on every way out.
auto RowCommandsSplitBracket(TkrGrid& F, TCommandHub* H, TObjectGrid* G)
{
    // The returned guard has to be kept in a local variable; dropped, it would close both brackets
    // at once. The editor's state is noted before it is hidden, so it comes back only if it was
    // showing.
    if (H)
        H->BeginUpdate();
    const bool WasEditing = F.EditorShowing();
    if (WasEditing)
        F.HideEditor();
    G->BeginUpdate();
    return qScopeGuard([&F, H, G, WasEditing] {
        G->EndUpdate();
        if (H)
            H->EndUpdate();
        if (WasEditing)
            F.ShowEditor(true);
        G->UpdateGrid();
    });
}

} // namespace

// Add and insert ---------------------------------------------------------------------

void TkrGridCommands::aAddItemExecute()
{
    AddOrInsert(false);
}

void TkrGridCommands::aInsertitemExecute()
{
    AddOrInsert(true);
}

// Turns an active filter off, records the undo entry, adds the row, opens the edit window where
// one is wanted and completes the entry with the row's number. The guard then decides whether the
// filter can come back.
void TkrGridCommands::AddOrInsert(bool Insert)
{
    if (Saving())
        return;
    TCommandHub* H = Hub();
    if (H)
        H->BeginUpdate();
    TObjectGrid* G = F.Grid();
    const bool FilterWasOn = G->ShowFilter();
    const auto Finally = qScopeGuard([this, H, G, FilterWasOn] {
        // A new object that does not match the filters stays in sight with
        // the filter off.
        if (FilterWasOn && F.CurrentRowObject() && F.FilterMatch(F.CurrentRowObject())) {
            G->SetShowFilter(true);
            F.aShowFilter->setChecked(true);
            F.ResetGridList();
        }
        if (H)
            H->EndUpdate();
    });
    if (FilterWasOn) {
        G->SetShowFilter(false);
        F.aShowFilter->setChecked(false);
        F.ResetGridList();
    }
    // Taken before the row exists, so the entry has no row number yet; it is filled in at the end.
    TUserEdit* Entry = SaveForUndo(udAddItem, nullptr, nullptr, QString(), QString(), QString(), false);
    const int RowsBefore = RowCommandsRowCount(F);
    if (Insert)
        G->InsertRowAtCurrent();
    else
        G->AddRow();
    RowCommandsMarkChangedIfRowsDiffer(F, RowsBefore);
    F.RefreshButtons();
    // The edit window runs to its end here, so the guard tests the filter against the values
    // entered in it and not against a blank row.
    if (FilterWasOn || F.MultiSelectMode())
        aEditItemExecute();
    // The pointer is not owned here, so it is looked up in the journal before it is written to,
    // and a null one is passed by.
    if (RowCommandsInJournal(Entry))
        if (auto* Obj = dynamic_cast<TkrObj*>(F.CurrentRowObject())) {
            Entry->SetItemNumber(F.GridRows() ? F.GridRows()->IndexOf(Obj) : -1);
            Entry->SetItemID(Obj);
        }
}

// Edit -----------------------------------------------------------------------------------

void TkrGridCommands::aEditItemExecute()
{
    F.KillHint();
    TCommandHub* H = Hub();
    const TkrDataType DataType = F.ListDataType();
    // Party work leaves here: the hub opens the rate window, and no edit window is made.
    if (DataType == dtPartyWork) {
        if (H)
            H->OpenWindow(wtPartyRate);
        return;
    }
    const QString ClassName = TCommandHub::GetEditWindow(DataType);
    // A list type without an edit window ends here silently, so AddOrInsert can call this for any
    // list.
    if (ClassName.isEmpty())
        return;
    std::unique_ptr<TkrEditWindow> Window = kr::CreateEditWindow(ClassName, &F);
    if (!Window)
        return;
    Window->SetListDataType(DataType);
    Window->SetWindowType(RowCommandsEditKind(DataType, Window->WindowType()));
    Window->SetObList(Selection());
    F.HideEditor();
    Window->exec();
    // The hub is pointed back at this grid after the modal window; merging and splitting do the
    // same.
    if (H)
        H->SetCurrentGrid(&F);
    // The window is destroyed before the redraw and the focus call, so it is gone when the grid
    // takes the focus.
    Window.reset();
    F.Grid()->UpdateGrid();
    F.Grid()->setFocus(Qt::OtherFocusReason);
}

// Delete -----------------------------------------------------------------------------------

void TkrGridCommands::aDeleteItemExecute()
{
    if (Saving())
        return;
    // Taken once, so the questions, the undo entry and the phase clean-up speak of the same
    // objects. The pointers are not used after DeleteSelection.
    const QList<TkrObj*> Objects = Selection();
    if (Objects.isEmpty())
        return;
    const TkrDataType DataType = F.ListDataType();
    const kr::TDeleteMessages Messages = kr::DeleteItemMessages(DataType, Objects);
    if (kr::AskDelete(Messages.Major, Messages.Minor, Messages.TallMajor, &F) != mrYes)
        return;
    // Each further question needs a Yes; the first No leaves with nothing changed or recorded.
    for (const QString& Question : kr::DeleteItemQuestions(DataType, Objects))
        if (!RowCommandsYes(Question, TPromptKind::Confirmation))
            return;
    TCommandHub* H = Hub();
    // A budget phase lets go of its work before its row is deleted, while PhaseID can still be
    // read from it. The entry covers the whole selection, so it is made when the loop is at the
    // first object and not again for the others.
    if (DataType == dtCostsBudgetPhases)
        for (TkrObj* Object : Objects)
            if (auto* Phase = dynamic_cast<TCostsBudgetPhase*>(Object))
                if (auto* Bill = dynamic_cast<TBill*>(Phase->FindOwner(u"TBill"))) {
                    // Recorded before the work loses its phase, so that undo
                    // gives the work its phase back.
                    if (Object == Objects.first())
                        UndoUI->CreateUserEdit(udDeleteItem, DataType, Objects, F.WindowType());
                    Bill->UnassignPhase(Phase->PhaseID());
                }
    if (H)
        H->BeginUpdate();
    const auto Finally = qScopeGuard([H] {
        if (H)
            H->EndUpdate();
    });
    F.HideEditor();
    // Budget phases are recorded in the loop above; a second entry would put the same deletion in
    // the history twice.
    if (DataType != dtCostsBudgetPhases)
        UndoUI->CreateUserEdit(udDeleteItem, DataType, Objects, F.WindowType());
    const int RowsBefore = RowCommandsRowCount(F);
    F.Grid()->DeleteSelection(true);
    RowCommandsMarkChangedIfRowsDiffer(F, RowsBefore);
    // Reloaded after the rows are gone, so that these lists are rebuilt without them.
    if (TBill* Bill = Current->Bill())
        Bill->ReloadWorkForAllPartsLists();
}

// Cut, copy, paste -------------------------------------------------------------------------

void TkrGridCommands::aCutExecute()
{
    if (Saving())
        return;
    TObjectGrid* G = F.Grid();
    // Without multi-selection the command works on the text of the cell, and the row itself stays
    // where it is.
    if (!F.MultiSelectMode()) {
        G->CutText();
        return;
    }
    const TkrDataType DataType = F.ListDataType();
    if (DataType == dtParties
        && !RowCommandsYes(QStringLiteral("Cutting a party will result in any work recorded against that party being "
                                          "deleted. Are you sure you want to do this?")))
        return;
    TCommandHub* H = Hub();
    if (H)
        H->BeginUpdate();
    // Set before the selection is read, so the buttons are refreshed for an empty selection too.
    const auto Finally = qScopeGuard([this, H, G] {
        if (H)
            H->EndUpdate();
        G->UpdateGrid();
        F.RefreshButtons();
    });
    const QList<TkrObj*> Objects = Selection();
    if (Objects.isEmpty())
        return;
    // The undo entry and the clipboard copy both need the objects, so they come before
    // DeleteSelection.
    UndoUI->CreateUserEdit(udCut, DataType, Objects, F.WindowType());
    if (H)
        H->CopyToClipBoard(Objects, DataType);
    F.aPaste->setEnabled(true);
    const int RowsBefore = RowCommandsRowCount(F);
    G->DeleteSelection(false);
    RowCommandsMarkChangedIfRowsDiffer(F, RowsBefore);
    UI->UpdateTotals(false);
}

void TkrGridCommands::aCopyExecute()
{
    if (Saving())
        return;
    TObjectGrid* G = F.Grid();
    if (!F.MultiSelectMode()) {
        G->CopyText();
        return;
    }
    TCommandHub* H = Hub();
    if (H)
        H->BeginUpdate();
    const auto Finally = qScopeGuard([this, H, G] {
        if (H)
            H->EndUpdate();
        G->UpdateGrid();
        F.RefreshButtons();
    });
    const QList<TkrObj*> Objects = Selection();
    if (!Objects.isEmpty()) {
        // Copying removes no rows, so unlike cutting there is no row count to compare and the case
        // is not marked as changed here.
        UndoUI->CreateUserEdit(udCopy, F.ListDataType(), Objects, wtFiles);
        if (H)
            H->CopyToClipBoard(Objects, F.ListDataType());
    }
    // Asks the hub's clipboard and not the selection: after a copy with nothing selected, items
    // copied earlier can still be pasted.
    F.aPaste->setEnabled(H && H->ClipboardHasItems());
}

void TkrGridCommands::aPasteExecute()
{
    if (Saving())
        return;
    TObjectGrid* G = F.Grid();
    if (!G)
        return;
    TCommandHub* H = Hub();
    const QString Text = UI->SystemClipboardText();
    // Text on the system clipboard takes precedence. While there is some, copied items are not
    // pasted, and the text itself goes in only in cell mode and if the grid accepts it.
    if (!Text.isEmpty()) {
        if (!F.MultiSelectMode() && G->CanPasteText())
            G->PasteText();
        return;
    }
    if (!H)
        return;

    TkrDataType Target = F.ListDataType();
    bool NewStep = false;
    const auto ClipType = static_cast<TkrDataType>(UI->ClipboardType());
    // Attendances or disbursements pasted into a list of procedural steps need a step to hold
    // them, so after a Yes the target becomes the matching list of a new step. ClipType is a plain
    // cast, hence the test against ClipboardTypeNone first.
    if (F.ListDataType() == dtProcSteps && UI->ClipboardType() != ClipboardTypeNone
        && (TUndoUIService::IsAttendanceType(ClipType) || TUndoUIService::IsDisbursementType(ClipType))) {
        const bool Atts = TUndoUIService::IsAttendanceType(ClipType);
        if (!RowCommandsYes(Atts ? QStringLiteral("Do you want to create a procedural step to hold these attendances?")
                                 : QStringLiteral("Do you want to create a procedural step to hold these disbursements?")))
            return;
        Target = Atts ? dtProcStepAtts : dtProcStepDisbs;
        NewStep = true;
    } else {
        // A positive answer means the items fit, -1 means attendances with negative time, and 0
        // means the type does not belong here. The last two end the paste with a message.
        const int Fits = H->ClipboardDataIsCompatible(F.ListDataType());
        QString Reason;
        if (Fits == -1)
            Reason = QStringLiteral("attendances with negative time");
        else if (Fits == 0)
            Reason = kr::DataTypeStr(ClipType, true);
        if (Fits <= 0) {
            Prompt().ShowMessage(QStringLiteral("Sorry, you can't paste ") + Reason + QStringLiteral(" here."),
                                 TPromptKind::Warning);
            return;
        }
    }

    const bool FilterWasOn = G->ShowFilter();
    if (FilterWasOn) {
        G->SetShowFilter(false);
        F.aShowFilter->setChecked(false);
        F.ResetGridList();
    }
    // Read after the filter is off, so it is a position in the unfiltered list. It can be negative
    // and is raised to 0 where a row number is needed.
    const int FirstRow = G->FirstSelectedRowR();
    std::unique_ptr<TUserEdit> Entry;
    // Prepared before the paste but handed over only if something was pasted; otherwise the
    // unique_ptr drops it. During undo or redo, or with history off, none is made.
    if (H->ClipboardHasItems() && UndoUI->EnableHistory() && !UndoUI->GetUndoRedoInProgress()) {
        Entry = std::make_unique<TUserEdit>(nullptr);
        Entry->SetUndoType(udPaste);
        Entry->SetCurrentPartIndex(F.ListDataType(), nullptr);
        Entry->SetDataType(F.ListDataType());
        Entry->SetWindowType(F.WindowType());
        if (NewStep) {
            Entry->SetField(QStringLiteral("Added Proc Step"));
        } else {
            QList<int32_t> Numbers;
            // The pasted items are expected in one block: with FirstRow 4 and three items the
            // numbers are 4, 5 and 6.
            for (int I = 0; I < H->GetClipboardCount(); ++I)
                Numbers.append(std::max(FirstRow, 0) + I);
            Entry->SetItemNumbers(Numbers);
        }
        // Has to come before the paste, while the bill is still as undo must restore it.
        Entry->SaveBill();
    }
    H->BeginUpdate();
    // The hub's bracket closes before the grid is reloaded and the totals are updated, and this
    // happens when nothing was pasted too.
    const auto Finally = qScopeGuard([this, H, G] {
        H->EndUpdate();
        F.ReloadGrid();
        F.RefreshButtons();
        UI->UpdateTotals(true);
    });
    F.HideEditor();
    if (NewStep) {
        // The step is made first and dated from the clipboard, so that the items pasted next have
        // somewhere to go.
        G->AddRow();
        F.HideEditor();
        if (auto* Step = dynamic_cast<TProceduralStep*>(F.CurrentRowObject()))
            Step->DateF()->SetDateStr(H->ClipboardAttsDate());
    }
    const int Pasted = H->PasteFromClipBoard(Target, NewStep ? 0 : FirstRow, true, TCommandHub::ilBefore);
    if (Pasted > 0) {
        G->ClearSelection(false);
        if (!NewStep) {
            if (F.MultiSelectMode()) {
                // Selection rows count from 1 while FirstRow counts from 0: with FirstRow 2 and
                // three items, rows 3 to 5 are selected, and with FirstRow -1 rows 1 to 3. In cell
                // mode the current row becomes the last of the block, 2 + 3 = 5.
                const int From = FirstRow <= 0 ? 1 : FirstRow + 1;
                G->AddSelectionRange(From, From + Pasted - 1);
            } else {
                G->SetCurrentRowR(std::max(FirstRow, 0) + Pasted);
                F.ShowEditor(true);
            }
        }
        if (Entry) {
            if (NewStep) {
                Entry->SetItemNumber(G->CurrentRowD() - 1);
                if (auto* Obj = dynamic_cast<TkrObj*>(F.CurrentRowObject()))
                    Entry->SetItemID(Obj);
            }
            H->AddUserEdit(std::move(Entry), false);
        }
    }
    if (FilterWasOn) {
        // The filter returns only if each selected row matches it; otherwise rows just pasted
        // could vanish at once. With nothing selected AllMatch stays true and the filter comes
        // back.
        bool AllMatch = true;
        for (TGridRowItem* Row : F.SelectedObjects())
            AllMatch = AllMatch && F.FilterMatch(Row);
        if (AllMatch) {
            G->SetShowFilter(true);
            F.aShowFilter->setChecked(true);
            F.ResetGridList();
        }
    }
}

// Merge -----------------------------------------------------------------------------------

void TkrGridCommands::aMergeExecute()
{
    if (Saving())
        return;
    const QList<TkrObj*> Objects = Selection();
    TCommandHub* H = Hub();
    if (H)
        H->BeginUpdate();
    TObjectGrid* G = F.Grid();
    // Tells the guard whether the grid's bracket was opened, since the guard is made earlier and
    // several returns lie between.
    bool GridBracket = false;
    // Both brackets close and the flag is put back on every way out.
    const bool WasDontUpdate = UI->DontUpdateFEOnDeleteCategory();
    const auto Finally = qScopeGuard([H, G, &GridBracket, WasDontUpdate] {
        UI->SetDontUpdateFEOnDeleteCategory(WasDontUpdate);
        if (GridBracket)
            G->EndUpdate();
        if (H)
            H->EndUpdate();
    });
    if (Objects.size() < 2) {
        Prompt().ShowMessage(QStringLiteral("Please select two or more items to merge."), TPromptKind::Information);
        return;
    }
    // Parts go through the wizard except in the budget edition; everything else needs just a Yes
    // to the warning.
    const bool PartsWizard = F.ListDataType() == dtParts && !Karvell->BudgetEdition();
    if (!PartsWizard
        && !RowCommandsYes(QStringLiteral("Are you sure you want to merge these items together?\r\n\r\nIf some of the "
                                          "items have conflicting values you may end up with a merged item that is "
                                          "not identical in value to the separate items.")))
        return;
    std::unique_ptr<TUserEdit> Prepared;
    if (PartsWizard) {
        TMergePartsWizard Wizard(&F);
        Wizard.SetSelectedParts(Objects);
        const int Result = Wizard.exec();
        if (H)
            H->SetCurrentGrid(&F);
        if (Result != mrOk)
            return;
        // Created before AdjustRatesOnMergeParts changes the rates, but added to the history
        // further down, once the wizard's choices are applied.
        Prepared.reset(UndoUI->CreateUserEditNotAdded(udMerge, F.ListDataType(), Objects, wtFiles));
        QList<TPart*> Parts;
        for (TkrObj* Object : Objects)
            if (auto* Part = dynamic_cast<TPart*>(Object))
                Parts.append(Part);
        auto* Bill = Parts.isEmpty() ? nullptr : dynamic_cast<TBill*>(Parts.first()->FindOwner(u"TBill"));
        // checkedId is -1 when no button is checked; the maximum turns that into choice 0.
        if (Bill)
            Bill->AdjustRatesOnMergeParts(
                Parts, static_cast<TMergePartsCopyFeeEarners>(std::max(0, Wizard.CopyFeeEarnerBox()->checkedId())),
                static_cast<TMergePartsCopyCategories>(std::max(0, Wizard.CopyCategoryBox()->checkedId())));
        if (Wizard.SortBox()->checkedId() == 1 && !Parts.isEmpty())
            Parts.first()->SortAttendancesByDate();
    }
    // Lists without the wizard are recorded here, the last moment before the items change.
    if (Prepared && H)
        H->AddUserEdit(std::move(Prepared), false);
    else
        UndoUI->CreateUserEdit(udMerge, F.ListDataType(), Objects, wtFiles);

    // The first selected object absorbs the others and is the one that stays. All merging is
    // finished before the first deletion, because Merge is given the very objects that Delete
    // removes.
    TkrObj* Kept = Objects.first();
    G->BeginUpdate();
    GridBracket = true;
    for (qsizetype I = 1; I < Objects.size(); ++I)
        Kept->Merge(Objects[I]);
    // Runs backwards and stops at 1, which spares the kept object. An object without a container
    // is reported and skipped, and the loop goes on with the rest.
    for (qsizetype I = Objects.size() - 1; I >= 1; --I) {
        TGridList* List = Objects[I]->ParentContainer();
        if (!List) {
            Prompt().ShowMessage(QStringLiteral("Error deleting one of the items being merged. Please delete this item "
                                                "manually."),
                                 TPromptKind::Error);
            continue;
        }
        UI->SetDontUpdateFEOnDeleteCategory(true);
        List->Delete(Objects[I], true);
        UI->SetDontUpdateFEOnDeleteCategory(WasDontUpdate);
    }
    F.SelectRow(Kept);
}

// Split -----------------------------------------------------------------------------------

void TkrGridCommands::aSplitExecute()
{
    if (Saving())
        return;
    TCommandHub* H = Hub();
    TObjectGrid* G = F.Grid();
    if (F.ListDataType() == dtParts) {
        TBill* Bill = Current->Bill();
        if (!Bill)
            return;
        TSplitPartsForm Form(&F);
        const int Result = Form.exec();
        if (H)
            H->SetCurrentGrid(&F);
        if (Result != mrOk)
            return;
        const bool Assign = Form.AssignStartAndEndBox()->isChecked();
        TkrDate SplitDate;
        SplitDate.SetDateStr(Form.DateBox()->text(), nullptr, true);
        // A text that gives no date ends the command before any bracket is opened or entry
        // recorded.
        if (SplitDate.IsBlankDate()) {
            Prompt().ShowMessage(QStringLiteral("You must specify a date at which you want to split the part."),
                                 TPromptKind::Warning);
            return;
        }
        const QList<TkrObj*> Objects = Selection();
        const auto Finally = RowCommandsSplitBracket(F, H, G);
        bool Recorded = false;
        for (qsizetype I = Objects.size() - 1; I >= 0; --I) {
            auto* Part = dynamic_cast<TPart*>(Objects[I]);
            if (!Part)
                continue;
            const TkrDate* Start = Part->PartStartDate();
            const TkrDate* End = Part->PartEndDate();
            // A blank start or end sets no limit. For a part from 1 March to 30 June a split date
            // of 15 July brings up the question, while with a blank end it does not.
            if ((Start && !Start->IsBlankDate() && SplitDate.IsEarlierThan(*Start))
                || (End && !End->IsBlankDate() && SplitDate.IsLaterThan(*End))) {
                const TPromptAnswer Answer = Prompt().Ask(
                    QStringLiteral(" The split date is outside the range of dates specified for part ") + Part->PartNoStr()
                        + QStringLiteral(". Do you want to continue?"),
                    TPromptKind::Confirmation, {TPromptAnswer::Yes, TPromptAnswer::No, TPromptAnswer::Abort},
                    TPromptAnswer::No);
                // Abort ends the loop and keeps the parts already split; No passes over this part
                // alone.
                if (Answer == TPromptAnswer::Abort)
                    return;
                if (Answer == TPromptAnswer::No)
                    continue;
            }
            // Recorded at the first part really split, so declining every part leaves no entry.
            if (!Recorded) {
                UndoUI->CreateUserEdit(udSplitParts, F.ListDataType(), Objects, wtFiles);
                Recorded = true;
            }
            Bill->SplitPart(Part, SplitDate.EarliestDate(), Assign);
            if (F.CurrentColumnObject() && F.CurrentColumnObject()->ColType() == cgcDesc)
                G->SetCurrentCell(Part->Description());
        }
        return;
    }
    if (!TUndoUIService::IsAttendanceType(F.ListDataType()))
        return;
    const TPromptAnswer Answer = Prompt().Ask(
        QStringLiteral("This function will split any items with a \"routine\" rate type into individual items with a "
                       "value of \"1\". Any ordinary attendances will be ignored.\r\n\r\nAdditionally, it can convert "
                       "the routines into attendances at preparation rate with a 6 minute value (3 minutes for Letters "
                       "In and COP Routine Letters). If you want to do this click \"Yes\". If you want to leave them "
                       "as single routine items click \"No\". If you want to cancel this function click \"Cancel\"."),
        TPromptKind::Information, {TPromptAnswer::Yes, TPromptAnswer::No, TPromptAnswer::Cancel},
        TPromptAnswer::Cancel);
    if (Answer == TPromptAnswer::Cancel)
        return;
    const QList<TkrObj*> Objects = Selection();
    if (Objects.isEmpty())
        return;
    const bool Convert = Answer == TPromptAnswer::Yes;
    const auto Finally = RowCommandsSplitBracket(F, H, G);
    bool Recorded = false;
    for (TkrObj* Object : Objects) {
        auto* Att = dynamic_cast<TKRTimedAttendance*>(Object);
        TGridList* List = Att ? Att->ParentContainer() : nullptr;
        // An item standing for no work (a count below 1) is left as it is.
        if (!Att || !List || !Att->IsRoutine() || Att->Time() < 1)
            continue;
        if (!Recorded) {
            UndoUI->CreateUserEdit(udSplitRoutines, F.ListDataType(), Objects, F.WindowType());
            Recorded = true;
        }
        // Read before the loop below overwrites Time. A count of 4 keeps the original and adds
        // three copies behind it, which makes four items.
        const int Count = Att->Time();
        QList<TKRTimedAttendance*> Items{Att};
        for (int I = 1; I < Count; ++I) {
            auto* Copy = dynamic_cast<TKRTimedAttendance*>(List->Add(nullptr, List->IndexOf(Att) + 1));
            if (!Copy)
                continue;
            // The description is blanked after Assign, so the text stays with the original alone.
            Copy->Assign(Att);
            Copy->SetDescription(QString());
            Copy->SetLAActivity(Att->LAActivity());
            Items.append(Copy);
        }
        for (TKRTimedAttendance* Item : Items) {
            if (Convert) {
                // The old rate class has to be read before it is replaced, as it decides the
                // minutes: 3 for rcLI and rcRLO, 6 for the others. A routine item of four letters
                // in thus becomes four preparation items of 3 minutes, 12 in all.
                const TRateClass Was = Item->RateClass();
                Item->SetRateClass(rcPreparation);
                Item->SetTime(Was == rcLI || Was == rcRLO ? 3 : 6);
            } else {
                // For a routine item Time holds a count, so 1 stands for one item and not for a
                // minute.
                Item->SetTime(1);
            }
        }
    }
}

// Moves -------------------------------------------------------------------------------------

// Moving parts changes the bill's part numbers, which the main window shows.
static void MoveSelectedGridRows(TkrGrid& F, TCommandHub* H, bool Up)
{
    TObjectGrid* G = F.Grid();
    G->BeginUpdate();
    // The hub is told of the changed part order after the grid's bracket has closed.
    const auto Finally = qScopeGuard([&F, G, H] {
        G->EndUpdate();
        G->update();
        if (F.ListDataType() == dtParts && H)
            H->CurrentBillPartsChanged();
    });
    if (Up)
        G->MoveSelectedRowsUp(1);
    else
        G->MoveSelectedRowsDown(1);
}

void TkrGridCommands::aMoveUpExecute() { MoveSelectedGridRows(F, Hub(), true); }

void TkrGridCommands::aMoveDownExecute() { MoveSelectedGridRows(F, Hub(), false); }

void TkrGridCommands::MoveOrCopy(bool, const std::function<bool(QList<TkrObj*>&)>& Run)
{
    // In cell mode the cell being edited is saved first, so the copied or moved item has what was
    // typed.
    if (!F.MultiSelectMode())
        F.SaveCurrentCell(false);
    QList<TkrObj*> Objects = Selection();
    Run(Objects);
}

void TkrGridCommands::CopyToLocationClick(TkrDataType Location)
{
    // The last argument of the hub call is what separates a copy from a move: true here, false in
    // MoveToLocationClick.
    MoveOrCopy(true, [this, Location](QList<TkrObj*>& Objects) {
        return Hub() && Hub()->MoveOrCopyToLocation(Location, Objects, true);
    });
}

void TkrGridCommands::MoveToLocationClick(TkrDataType Location)
{
    MoveOrCopy(false, [this, Location](QList<TkrObj*>& Objects) {
        return Hub() && Hub()->MoveOrCopyToLocation(Location, Objects, false);
    });
}

void TkrGridCommands::CopyToPartClick(int PartPos)
{
    MoveOrCopy(true, [this, PartPos](QList<TkrObj*>& Objects) {
        QList<TkrObj*> Created;
        const bool Done = Hub() && Hub()->MoveOrCopyToPart(PartPos, Objects, Created, true);
        // The new items are selected only when they landed in the list this grid shows; the first
        // one is tested for all. Otherwise the selection is not touched here.
        if (!Created.isEmpty() && F.GridRows() && F.GridRows()->IndexOf(Created.first()) >= 0) {
            F.Grid()->ClearSelection(false);
            for (TkrObj* Obj : Created)
                F.Grid()->AddToSelection(Obj);
        }
        return Done;
    });
}

void TkrGridCommands::MoveToPartClick(int PartPos)
{
    MoveOrCopy(false, [this, PartPos](QList<TkrObj*>& Objects) {
        QList<TkrObj*> Created;
        const bool Done = Hub() && Hub()->MoveOrCopyToPart(PartPos, Objects, Created, false);
        // As with copying, the selection passes to the created items only if the first of them is
        // in this grid's list.
        if (!Created.isEmpty() && F.GridRows() && F.GridRows()->IndexOf(Created.first()) >= 0) {
            F.Grid()->ClearSelection(false);
            for (TkrObj* Obj : Created)
                F.Grid()->AddToSelection(Obj);
        }
        return Done;
    });
}
