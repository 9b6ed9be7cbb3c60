// The tree-grid list: an item store with a current item, positions, moving,
// swapping, sorting with an undo order, a virtual sort order and the grid's
// sort-column array.
//
// A list created owning its items frees them with itself (and when they are
// deleted with FreeMem); one created not owning holds items owned elsewhere
// and is the only kind that allows a virtual sort.
#pragma once

#include "core/framework/gridobject.h"
#include "core/framework/prefetch.h"

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

// Negative when A sorts before B, 0 when equal, positive after.
using TListSortCompareEx = std::function<int(TGridItem* A, TGridItem* B)>;
// The same comparison by the items' positions in the store when the sort
// starts.
using TListPositionCompare = std::function<int(int A, int B)>;
// Pairs of (column kind, direction flag 0 or 1).
using TSortArray = std::vector<int32_t>;

enum TAssignList : uint8_t {
    alCopy = 0,      // copies of the source's items
    alDuplicate = 1, // the source's own items (for lists that do not own them)
};

class TGridList : public TGridObject
{
public:
    TGridList(TGridObject* AParent, bool OwnsObjects);
    ~TGridList() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // Queries
    bool OwnsObjects() const { return FOwnsObjects; }
    bool AllowVirtualSort() const { return FAllowVirtualSort; }
    bool VirtualSortOrdered() const { return FVirtualSortOrdered; }
    void SetVirtualSortOrdered(bool Value) { FVirtualSortOrdered = Value; }
    int Count() const { return GetCount(); }
    int GetCount() const { return static_cast<int>(FList.size()); }
    bool IndexInRange(int Index) const { return Index >= 0 && Index < GetCount(); }
    // Store index, or -1.
    int IndexOf(const TGridItem* Ob) const;
    // The item at a valid store index.
    TGridItem* GetItem(int Index) const { return FList[static_cast<size_t>(Index)].get(); }
    // Changes whenever an item joins or leaves the store (not on moves), so
    // a view can tell in constant time whether what it learnt of the
    // membership still holds.
    uint64_t MembershipStamp() const { return FMembershipStamp; }

    // The current item
    int CurrentItemIndex() const { return FCurrentItemIndex; }
    // Stores the value only when it is a valid store index.
    virtual void SetCurrentItemIndex(int Value);
    TGridItem* CurrentItem() { return GetCurrentItem(); }
    TGridItem* GetCurrentItem();
    void SetCurrentItem(const TGridItem* Value);

    // Changes
    virtual void ForceUpdate();
    // Appends (-1) or inserts at a store index (0 to Count, else
    // std::out_of_range) and makes the item current. Nil gives nil. When the
    // list owns its items it takes over the item.
    virtual TGridItem* Add(TGridItem* Obj, int Index);
    virtual void Assign(TGridList* Source, TAssignList ListAssign);
    virtual void Clear();
    // FreeMem frees the item when the list owns it; without FreeMem the item
    // is taken out and the caller owns it from then on.
    virtual void Delete(TGridItem* Obj, bool FreeMem, bool ExFlag = false);
    virtual void Delete(int Index, bool FreeMem, bool ExFlag = false);
    // Takes out of the store, in one pass that keeps the order of the rest,
    // every item Drop picks (freed when FreeMem and the list owns them),
    // leaving what TGridList::Delete of each in turn would: the current index
    // stays unless it is past the end. Nobody is told. The number taken.
    int DeleteWhere(const std::function<bool(const TGridItem*)>& Drop, bool FreeMem);
    // Room for Extra more items without the store moving while they are
    // added (growing at least twofold, so that asking before each of many
    // runs stays linear).
    void ReserveFor(int Extra);
    virtual TGridItem* ItemAt(int Index);
    virtual void MoveItem(int MoveFrom, int MoveTo, bool Copy);
    virtual void MoveItem(TGridItem* ObjToMove, TGridItem* ObjToPrecede, bool Copy);
    virtual void MoveObjectTo(TGridItem* Obj, int MoveTo, bool Copy);
    virtual int RealPosition(const TGridItem* Obj);
    virtual QString RealPositionStr(const TGridItem* Obj);
    virtual void Sort(TListSortCompareEx SortProc, bool AllowUndo);
    virtual void SwapItems(int Item1, int Item2);
    virtual void SwapItems(TGridItem* Obj1, TGridItem* Obj2);
    virtual int UserPosition(const TGridItem* Obj);
    virtual QString UserPositionStr(const TGridItem* Obj);

    // The store receives the source's item references (for lists that do not
    // own their items; an owning list keeps its store as it is).
    void AssignPointers(TGridList* Source);

    // Neighbours in store order
    TGridItem* First(bool CreateIfNone);
    TGridItem* Last();
    TGridItem* Next(const TGridItem* Obj);
    TGridItem* Previous(const TGridItem* Obj);

    // Hints for a reader that fetches an item ahead of reading it, one
    // pointer at a time: the store first, then (once it is at hand) the
    // item. They ask the processor to bring memory into its cache and
    // change nothing.
    void PrefetchStore() const
    {
        if (!FList.empty())
            kr::PrefetchBytes(FList.data(), 1);
    }
    void PrefetchStoreItem(size_t Index) const
    {
        if (Index < FList.size())
            kr::PrefetchBytes(FList[Index].get(), 1);
    }

    // Sorting
    void SetVirtualListOrder();
    TSortArray& SortArray() { return FSortArray; }
    void SetSortArrayLength(int Length) { FSortArray.resize(static_cast<size_t>(std::max(Length, 0))); }
    void ClearSortArray() { FSortArray.clear(); }
    void AddToSortArray(int DCol, bool Adding);
    // For the next Sort given a comparison, when the store's own quicksort
    // runs it: the same comparison by position, which a caller that read
    // the keys into arrays by position answers without finding the items.
    // Set just before that Sort and cleared just after it.
    void SetPositionCompare(TListPositionCompare Compare) { FPositionCompare = std::move(Compare); }

    // Adds a new item to a list that owns its items: the list takes it over
    // when it accepts it. The item, or null when refused (then it is freed).
    template <class T>
    T* Append(std::unique_ptr<T> Item, int Index = -1)
    {
        if (!FOwnsObjects)
            return nullptr;
        T* Raw = Item.get();
        // An item just made cannot be held already: Add skips the search
        // for it, which would scan the list once per item appended.
        FAddingOwnedItem = true;
        Add(Raw, Index);
        FAddingOwnedItem = false;
        if (!HoldsAdded(Raw, Index))
            return nullptr;
        Item.release();
        return Raw;
    }

protected:
    struct TStoreDeleter
    {
        bool Owns = true;
        void operator()(TGridItem* Item) const
        {
            if (Owns)
                delete Item;
        }
    };
    using TStoreEntry = std::unique_ptr<TGridItem, TStoreDeleter>;

    // The store, for the data lists' own placement rules
    void StoreInsert(int Index, TGridItem* Item);
    void StoreAppend(TGridItem* Item) { StoreInsert(GetCount(), Item); }
    // Takes the item out; frees it when FreeMem and the list owns it.
    void StoreRemove(int Index, bool FreeMem);
    void StoreMove(int From, int To);
    void StoreSwap(int A, int B);
    // Empties the store (freeing owned items) without touching the current
    // index.
    void StoreClear();
    // Empties the store without freeing anything, leaving no current item:
    // the entries, in order, pass to the caller (who frees an owned item by
    // resetting its entry).
    std::vector<TStoreEntry> StoreTakeAll();
    void SetCurrentIndexField(int Value) { FCurrentItemIndex = Value; }
    // Set while Append hands Add an item just made.
    bool FAddingOwnedItem = false;

private:
    // Whether Add took Item (asked at Index): where it went, else a search.
    bool HoldsAdded(const TGridItem* Item, int Index) const;
    // Whether the store holds Item, without a search of a long list.
    bool Holds(const TGridItem* Item);
    void QuickSort(int L, int R);
    // The store in the order QuickSort over the whole store gives, by the
    // position comparison.
    void QuickSortByPosition(const TListPositionCompare& Compare);

    int FCurrentItemIndex = -1;
    TListSortCompareEx FSortProc;
    TListPositionCompare FPositionCompare;
    bool FOwnsObjects;
    bool FAllowVirtualSort;
    bool FVirtualSortOrdered = false;
    std::vector<TStoreEntry> FList;
    // How many times the store holds each item, once an Add had to ask
    // whether a long list holds one already; kept with the store from then
    // on.
    std::unique_ptr<std::unordered_map<const TGridItem*, uint32_t>> FMembers;
    TSortArray FSortArray;
    uint64_t FMembershipStamp = 0;
};
