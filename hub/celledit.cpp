/*
 * Gives an edit-history entry the place and the extra values needed to find and undo the change of
 * one cell. The two index functions are opposite lookups through the open bill's work assignments,
 * and leave the index alone for other data types. The context function takes at most one branch,
 * chosen by column and object class, and writes what it finds there into the entry.
 */
#include "hub/celledit.h"

#include "core/bill/bill.h"
#include "core/bill/budgetphase.h"
#include "core/casefile/current.h"
#include "core/casefile/useredit.h"
#include "core/framework/gridcols.h"
#include "core/framework/krlist.h"
#include "core/model/caseparty.h"
#include "core/model/work.h"
#include "core/work/feeearner.h"
#include "core/work/timedattendance.h"
#include "core/work/workassignment.h"

namespace kr {

// An index out of range, or an item that is not a work assignment, comes back unchanged rather
// than as an error.
int RowIndexToGridIndex(TkrDataType DataType, int Index)
{
    TBill* Bill = Current->Bill();
    if (DataType == dtPartyWorkROutines && Bill && Bill->WorkAssignments()->IndexInRange(Index))
        if (auto* WA = dynamic_cast<TWorkAssignment*>(Bill->WorkAssignments()->GetItem(Index)))
            return WA->FeeEarnerIndex();
    return Index;
}

int GridIndexToRowIndex(TkrDataType DataType, int Index)
{
    TBill* Bill = Current->Bill();
    if (DataType != dtPartyWorkROutines || !Bill)
        return Index;
    TkrDataList* List = Bill->WorkAssignments();
    // The first match wins if two assignments share a fee earner. With fee earner indexes 2, 0, 1
    // in the list, grid position 2 gives row 0, which maps back to 2.
    for (int i = 0; i < List->Count(); ++i)
        if (auto* WA = dynamic_cast<TWorkAssignment*>(List->GetItem(i)); WA && WA->FeeEarnerIndex() == Index)
            return i;
    return Index;
}

void SetCellEditContext(TUserEdit& Entry, TkrObj* Obj, TkrDataType DataType, int ColType)
{
    if (!Obj)
        return;
    // The column is tested before the class, so a description of any other class of object leaves
    // the entry without context.
    if (ColType == cgcDesc) {
        if (auto* Work = dynamic_cast<TKRWork*>(Obj)) {
            Entry.SetExportDescription(Work->RawExportDescription());
            Entry.SetPhase(Work->PrevPhase());
            Entry.SetTaskCode(Work->PrevTaskCode());
            Entry.SetActivityCode(Work->PrevActivityCode());
            Entry.SetExtraInfo(Work->LAActivity());
        }
        if (DataType == dtFeeEarners)
            if (auto* FE = dynamic_cast<TFeeEarner*>(Obj))
                Entry.SetExtraInfo(FE->Initials());
    } else if (auto* Timed = dynamic_cast<TKRTimedAttendance*>(Obj); Timed && (ColType == cgcFE || ColType == cgcCounsel)) {
        Entry.SetExtraInfo(Timed->UndoFECounsel());
    } else if (auto* Phase = dynamic_cast<TCostsBudgetPhase*>(Obj); Phase && ColType == cgcBudgetAmount) {
        Entry.SaveExtraCurrencies(Phase->PrevAnt(), Phase->PrevInc());
    } else if (auto* Party = dynamic_cast<TCaseParty*>(Obj);
               Party && TCaseParty::IsClientDetailColumn(ColType) && !Party->IsClient()) {
        // A detail typed makes the party the client and a receiving party:
        // the type it had goes with the entry, so that the undo puts back
        // all the edit changed.
        Entry.SetExtraInfo(QString::number(int(Party->CasePartyType())));
    }
}

} // namespace kr
