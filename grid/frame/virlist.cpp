/*
 * Keeps a filtered view in step with the real list behind it, using the real list's membership
 * stamp as a cheap change check. One stored stamp marks when the pointer set was learnt and
 * another when the view was last pruned, so membership questions rebuild the set only after a
 * change. Deletions leave the view first and then go on to the real list.
 */
#include "grid/frame/virlist.h"

TkrVirList::TkrVirList(TGridObject* AParent, TkrDataType ListType, TkrList* Original, TkrGrid* Grid)
    : TkrList(AParent, ListType, false), FOriginalList(Original), FFilteredGrid(Grid)
{
    if (FOriginalList)
        FPrunedStamp = FOriginalList->MembershipStamp();
}

void TkrVirList::Relearn() const
{
    FOriginalMembers.clear();
    if (FOriginalList) {
        FOriginalMembers.reserve(static_cast<size_t>(FOriginalList->Count()));
        for (int i = 0; i < FOriginalList->Count(); ++i)
            FOriginalMembers.insert(FOriginalList->GetItem(i));
        FLearntStamp = FOriginalList->MembershipStamp();
    }
    FLearnt = true;
}

bool TkrVirList::InOriginalList(const TGridItem* Obj) const
{
    if (!Obj || !FOriginalList)
        return false;
    if (!FLearnt || FLearntStamp != FOriginalList->MembershipStamp())
        Relearn();
    return FOriginalMembers.count(Obj) > 0;
}

bool TkrVirList::MayHoldDeparted() const
{
    return FOriginalList && FOriginalList->MembershipStamp() != FPrunedStamp;
}

bool TkrVirList::HoldsDeparted() const
{
    for (int i = 0; i < Count(); ++i)
        if (!InOriginalList(GetItem(i)))
            return true;
    return false;
}

// Runs from the last row down because each removal shifts the later rows; going forward would skip
// the row after a removed one.
void TkrVirList::DropDeparted()
{
    // The departed objects may be freed already: they are only taken out
    // of the store, never looked at.
    for (int i = Count() - 1; i >= 0; --i)
        if (!InOriginalList(GetItem(i)))
            RemoveFromView(i);
    if (FOriginalList)
        FPrunedStamp = FOriginalList->MembershipStamp();
}

void TkrVirList::ClearView()
{
    // Only references leave: the view owns none of its objects.
    StoreClear();
    SetCurrentIndexField(-1);
    if (FOriginalList)
        FPrunedStamp = FOriginalList->MembershipStamp();
}

void TkrVirList::Delete(TGridItem* Obj, bool FreeMem, bool ExFlag)
{
    // An object that the view does not show is left in the real list too.
    if (IndexOf(Obj) < 0)
        return;
    // Out of the view first: the real list may free it.
    RemoveFromView(IndexOf(Obj));
    if (FOriginalList)
        FOriginalList->Delete(Obj, FreeMem, ExFlag);
}

void TkrVirList::DeleteItems(const QList<TGridItem*>& Items, bool FreeMem)
{
    for (TGridItem* Item : Items)
        Delete(Item, FreeMem);
}

void TkrVirList::Delete(int Index, bool FreeMem, bool ExFlag)
{
    if (IndexInRange(Index))
        Delete(GetItem(Index), FreeMem, ExFlag);
}

void TkrVirList::RemoveFromView(int Index)
{
    StoreRemove(Index, false);
    // Keeps the current index inside the rows left: removing row 4 of rows 0 to 4 while it is
    // current gives 3, and an emptied view gives -1.
    if (CurrentItemIndex() >= Count())
        SetCurrentIndexField(Count() - 1);
}
