// The filtered view of a grid frame's list: the rows of the real list that
// pass the frame's filters, in the real list's order. The view owns none of
// its objects; each stays in the real list, and deleting one through the
// view deletes it from the real list.
#pragma once

#include "core/framework/krlist.h"

#include <cstdint>
#include <unordered_set>

class TkrGrid;

class TkrVirList : public TkrList
{
public:
    TkrVirList(TGridObject* AParent, TkrDataType ListType, TkrList* Original, TkrGrid* Grid);

    TkrList* OriginalList() const { return FOriginalList; }
    TkrGrid* FilteredGrid() const { return FFilteredGrid; }

    // Deletes the object from the real list (which frees it when asked),
    // then drops it from the view.
    void Delete(TGridItem* Obj, bool FreeMem, bool ExFlag = false) override;
    void Delete(int Index, bool FreeMem, bool ExFlag = false) override;
    // One by one, through Delete.
    void DeleteItems(const QList<TGridItem*>& Items, bool FreeMem) override;

    // Appends an object of the real list to the view, with nothing else
    // done (no refresh, no current item).
    void AppendToView(TGridItem* Obj) { StoreAppend(Obj); }

    // Whether the object is still held by the real list. Constant time: the
    // real list's membership is learnt again only after it changed, so a
    // painted cell never walks the list.
    bool InOriginalList(const TGridItem* Obj) const;
    // Whether the real list changed its membership since the view last
    // dropped what left it (constant time).
    bool MayHoldDeparted() const;
    // Whether an object of the view has left the real list.
    bool HoldsDeparted() const;
    // Drops from the view every object the real list no longer holds.
    void DropDeparted();
    // Empties the view (to be filled again from the real list as it is now).
    void ClearView();

private:
    void Relearn() const;
    void RemoveFromView(int Index);

    TkrList* FOriginalList;
    TkrGrid* FFilteredGrid;
    mutable uint64_t FLearntStamp = 0;
    uint64_t FPrunedStamp = 0;
    mutable bool FLearnt = false;
    mutable std::unordered_set<const TGridItem*> FOriginalMembers;
};
