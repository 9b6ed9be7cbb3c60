#include "core/framework/gridlist.h"

#include "core/framework/slicedwork.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

const TkrClassInfo& TGridList::StaticClass()
{
    static const TkrClassInfo Info{"TGridList", &TGridObject::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& TGridList::ClassType() const { return StaticClass(); }

TGridList::TGridList(TGridObject* AParent, bool OwnsObjects)
    : TGridObject(AParent), FOwnsObjects(OwnsObjects), FAllowVirtualSort(!OwnsObjects)
{
    MarkAsList();
}

TGridList::~TGridList()
{
    StoreClear();
}

int TGridList::IndexOf(const TGridItem* Ob) const
{
    if (!Ob || FList.empty())
        return -1;
    // The item just added and the current item and its neighbours are what
    // is asked for most. A list that owns its items holds each once; one
    // that does not may hold one twice and answers its first place. The
    // pointer is only compared, never followed (it may be one that was
    // freed).
    uint32_t Held = FOwnsObjects ? 1 : 0;
    if (FMembers) {
        const auto Found = FMembers->find(Ob);
        if (Found == FMembers->end())
            return -1;
        Held = Found->second;
    }
    if (Held == 1) {
        const int Count = GetCount();
        if (FList.back().get() == Ob)
            return Count - 1;
        for (int i = std::max(FCurrentItemIndex - 1, 0); i <= FCurrentItemIndex + 1 && i < Count; ++i)
            if (FList[size_t(i)].get() == Ob)
                return i;
    }
    for (size_t i = 0; i < FList.size(); ++i)
        if (FList[i].get() == Ob)
            return static_cast<int>(i);
    return -1;
}

bool TGridList::Holds(const TGridItem* Item)
{
    // Short lists are searched; a long one counts its items from the first
    // time it is asked.
    constexpr size_t SearchedCount = 64;
    if (!FMembers && FList.size() >= SearchedCount) {
        FMembers = std::make_unique<std::unordered_map<const TGridItem*, uint32_t>>();
        FMembers->reserve(FList.size() * 2);
        for (const TStoreEntry& Entry : FList)
            ++(*FMembers)[Entry.get()];
    }
    if (FMembers)
        return FMembers->count(Item) != 0;
    return IndexOf(Item) >= 0;
}

void TGridList::SetCurrentItemIndex(int Value)
{
    if (IndexInRange(Value))
        FCurrentItemIndex = Value;
}

TGridItem* TGridList::GetCurrentItem()
{
    return ItemAt(FCurrentItemIndex);
}

void TGridList::SetCurrentItem(const TGridItem* Value)
{
    SetCurrentItemIndex(IndexOf(Value));
}

void TGridList::ForceUpdate() {}

bool TGridList::HoldsAdded(const TGridItem* Item, int Index) const
{
    const int Count = static_cast<int>(FList.size());
    if (Count > 0 && FList.back().get() == Item)
        return true;
    if (Index >= 0 && Index < Count && FList[static_cast<size_t>(Index)].get() == Item)
        return true;
    for (const TStoreEntry& Entry : FList)
        if (Entry.get() == Item)
            return true;
    return false;
}

TGridItem* TGridList::Add(TGridItem* Obj, int Index)
{
    if (!Obj)
        return nullptr;
    // An item the list holds already is not held twice (it would be freed
    // twice).
    if (!std::exchange(FAddingOwnedItem, false) && Holds(Obj))
        return Obj;
    if (Index != -1 && (Index < 0 || Index > GetCount()))
        throw std::out_of_range("list index out of bounds");
    if (FOwnsObjects)
        Obj->SetParent(this);
    const int Position = Index == -1 ? GetCount() : Index;
    StoreInsert(Position, Obj);
    // The item is where it was put: no search for it (appending one item
    // after another would otherwise take time in the square of the count).
    if (IndexInRange(Position) && GetItem(Position) == Obj)
        SetCurrentItemIndex(Position);
    else
        SetCurrentItem(Obj);
    return Obj;
}

void TGridList::Assign(TGridList* Source, TAssignList ListAssign)
{
    if (!Source)
        return;
    for (int i = 0; i < Source->GetCount(); ++i) {
        TGridItem* Item = Source->GetItem(i);
        if (ListAssign == alDuplicate) {
            // Items have one owner: an owning list never takes another's.
            if (!FOwnsObjects)
                Add(Item, -1);
        } else {
            auto Copy = std::make_unique<TGridItem>(nullptr);
            Copy->Assign(Item);
            if (FOwnsObjects)
                Append(std::move(Copy));
        }
    }
}

void TGridList::Clear()
{
    StoreClear();
    FCurrentItemIndex = -1;
}

void TGridList::Delete(TGridItem* Obj, bool FreeMem, bool)
{
    const int Index = IndexOf(Obj);
    if (Index < 0)
        return;
    StoreRemove(Index, FreeMem);
    if (FCurrentItemIndex > GetCount() - 1)
        FCurrentItemIndex = GetCount() - 1;
}

void TGridList::Delete(int Index, bool FreeMem, bool ExFlag)
{
    if (TGridItem* Item = ItemAt(Index))
        TGridList::Delete(Item, FreeMem, ExFlag);
}

int TGridList::DeleteWhere(const std::function<bool(const TGridItem*)>& Drop, bool FreeMem)
{
    std::vector<TStoreEntry> Taken;
    size_t Kept = 0;
    for (size_t i = 0; i < FList.size(); ++i) {
        if (Drop(FList[i].get())) {
            Taken.push_back(std::move(FList[i]));
        } else {
            if (Kept != i)
                FList[Kept] = std::move(FList[i]);
            ++Kept;
        }
    }
    if (Taken.empty())
        return 0;
    FList.erase(FList.begin() + static_cast<std::ptrdiff_t>(Kept), FList.end());
    // One change of membership for each item, as one delete each would.
    FMembershipStamp += Taken.size();
    if (FMembers)
        for (const TStoreEntry& Entry : Taken)
            if (const auto Found = FMembers->find(Entry.get()); Found != FMembers->end() && --Found->second == 0)
                FMembers->erase(Found);
    if (FCurrentItemIndex > GetCount() - 1)
        FCurrentItemIndex = GetCount() - 1;
    if (!FreeMem)
        for (TStoreEntry& Entry : Taken)
            (void)Entry.release();
    // Taken frees owned items here, after the store no longer holds them.
    return static_cast<int>(Taken.size());
}

void TGridList::ReserveFor(int Extra)
{
    const size_t Needed = FList.size() + static_cast<size_t>(std::max(Extra, 0));
    if (Needed > FList.capacity())
        FList.reserve(std::max(Needed, 2 * FList.capacity()));
}

TGridItem* TGridList::ItemAt(int Index)
{
    return IndexInRange(Index) ? GetItem(Index) : nullptr;
}

void TGridList::MoveItem(int MoveFrom, int MoveTo, bool Copy)
{
    if (!IndexInRange(MoveFrom) || !((Copy && MoveTo == GetCount()) || IndexInRange(MoveTo)))
        return;
    if (Copy) {
        TGridItem* Source = GetItem(MoveFrom);
        if (TGridItem* Added = Add(nullptr, MoveTo < GetCount() ? MoveTo : -1))
            Added->Assign(Source);
        return;
    }
    StoreMove(MoveFrom, MoveTo);
    const int Current = FCurrentItemIndex;
    if (Current == MoveFrom)
        FCurrentItemIndex = MoveTo;
    else if (Current >= MoveTo && Current <= MoveFrom - 1)
        FCurrentItemIndex = Current + 1;
    else if (Current >= MoveFrom + 1 && Current <= MoveTo)
        FCurrentItemIndex = Current - 1;
}

void TGridList::MoveItem(TGridItem* ObjToMove, TGridItem* ObjToPrecede, bool Copy)
{
    const int From = IndexOf(ObjToMove);
    int To = IndexOf(ObjToPrecede);
    if (To < 0)
        To = GetCount() - 1;
    MoveItem(From, To, Copy);
}

void TGridList::MoveObjectTo(TGridItem* Obj, int MoveTo, bool Copy)
{
    MoveItem(IndexOf(Obj), MoveTo, Copy);
}

int TGridList::RealPosition(const TGridItem* Obj)
{
    return IndexOf(Obj);
}

QString TGridList::RealPositionStr(const TGridItem* Obj)
{
    return QString::number(RealPosition(Obj));
}

int TGridList::UserPosition(const TGridItem* Obj)
{
    return RealPosition(Obj) + 1;
}

QString TGridList::UserPositionStr(const TGridItem* Obj)
{
    return QString::number(UserPosition(Obj));
}

namespace {

// The classic quicksort of V[L..R] (not stable), comparing the key of each
// element with the key of the one in the middle.
template <class TElement, class TKeyOf, class TCompare>
void ClassicQuickSort(std::vector<TElement>& V, int L, int R, const TKeyOf& Key, const TCompare& Compare)
{
    int I;
    do {
        I = L;
        int J = R;
        const auto Pivot = Key(V[static_cast<size_t>((L + R) >> 1)]);
        do {
            while (Compare(Key(V[static_cast<size_t>(I)]), Pivot) < 0)
                ++I;
            while (Compare(Key(V[static_cast<size_t>(J)]), Pivot) > 0)
                --J;
            if (I <= J) {
                if (I != J)
                    std::swap(V[static_cast<size_t>(I)], V[static_cast<size_t>(J)]);
                ++I;
                --J;
            }
        } while (I <= J);
        if (L < J)
            ClassicQuickSort(V, L, J, Key, Compare);
        L = I;
    } while (I < R);
}

} // namespace

void TGridList::QuickSort(int L, int R)
{
    ClassicQuickSort(FList, L, R, [](const TStoreEntry& Entry) { return Entry.get(); }, FSortProc);
}

void TGridList::QuickSortByPosition(const TListPositionCompare& Compare)
{
    // The same steps on the items' starting positions instead of the items:
    // the same comparisons give the same exchanges, so the same order, ties
    // and all.
    const int Count = GetCount();
    std::vector<int32_t> At(static_cast<size_t>(Count));
    for (int i = 0; i < Count; ++i)
        At[static_cast<size_t>(i)] = i;
    ClassicQuickSort(At, 0, Count - 1, [](int32_t Position) { return Position; }, Compare);
    std::vector<TStoreEntry> Sorted;
    Sorted.reserve(FList.size());
    for (const int32_t From : At)
        Sorted.push_back(std::move(FList[static_cast<size_t>(From)]));
    FList.swap(Sorted);
}

void TGridList::Sort(TListSortCompareEx SortProc, bool AllowUndo)
{
    if (AllowUndo && SortProc)
        for (int i = 0; i < GetCount(); ++i)
            GetItem(i)->SetPreSortOrder(i);
    TGridItem* Current = GetCurrentItem();
    // The position comparison answers for this call's comparison only.
    const bool ByPosition = SortProc && FPositionCompare;
    if (SortProc)
        FSortProc = std::move(SortProc);
    if (!FSortProc)
        return;
    if (GetCount() > 1) {
        if (ByPosition)
            QuickSortByPosition(FPositionCompare);
        else
            QuickSort(0, GetCount() - 1);
    }
    if (Current)
        SetCurrentItem(Current);
    SetVirtualListOrder();
}

void TGridList::SwapItems(int Item1, int Item2)
{
    if (!IndexInRange(Item1) || !IndexInRange(Item2))
        return;
    StoreSwap(Item1, Item2);
    if (FCurrentItemIndex == Item1)
        FCurrentItemIndex = Item2;
    else if (FCurrentItemIndex == Item2)
        FCurrentItemIndex = Item1;
}

void TGridList::SwapItems(TGridItem* Obj1, TGridItem* Obj2)
{
    TGridList::SwapItems(IndexOf(Obj1), IndexOf(Obj2));
}

void TGridList::AssignPointers(TGridList* Source)
{
    if (!Source || FOwnsObjects)
        return;
    StoreClear();
    for (int i = 0; i < Source->GetCount(); ++i)
        StoreAppend(Source->GetItem(i));
}

TGridItem* TGridList::First(bool CreateIfNone)
{
    if (CreateIfNone && FList.empty()) {
        auto Item = std::make_unique<TGridItem>(this);
        if (FOwnsObjects)
            StoreAppend(Item.release());
    }
    return FList.empty() ? nullptr : GetItem(0);
}

TGridItem* TGridList::Last()
{
    return FList.empty() ? nullptr : GetItem(GetCount() - 1);
}

TGridItem* TGridList::Next(const TGridItem* Obj)
{
    return ItemAt(IndexOf(Obj) + 1);
}

TGridItem* TGridList::Previous(const TGridItem* Obj)
{
    const int Index = IndexOf(Obj);
    return Index < 0 ? nullptr : ItemAt(Index - 1);
}

void TGridList::SetVirtualListOrder()
{
    if (!FAllowVirtualSort)
        return;
    for (int i = 0; i < GetCount(); ++i)
        GetItem(i)->SetVirtualSortOrder(i);
    FVirtualSortOrdered = true;
}

void TGridList::AddToSortArray(int DCol, bool Adding)
{
    if (!Adding && FSortArray.size() > 2)
        FSortArray.clear();
    for (size_t i = 0; i + 1 < FSortArray.size(); i += 2)
        if (FSortArray[i] == DCol) {
            FSortArray[i + 1] = FSortArray[i + 1] == 0 ? 1 : 0;
            return;
        }
    if (Adding) {
        FSortArray.push_back(DCol);
        FSortArray.push_back(0);
    } else {
        FSortArray = {DCol, 0};
    }
}

void TGridList::StoreInsert(int Index, TGridItem* Item)
{
    FList.insert(FList.begin() + Index, TStoreEntry(Item, TStoreDeleter{FOwnsObjects}));
    ++FMembershipStamp;
    if (FMembers)
        ++(*FMembers)[Item];
}

void TGridList::StoreRemove(int Index, bool FreeMem)
{
    TStoreEntry Entry = std::move(FList[static_cast<size_t>(Index)]);
    FList.erase(FList.begin() + Index);
    ++FMembershipStamp;
    if (FMembers) {
        const auto Found = FMembers->find(Entry.get());
        if (Found != FMembers->end() && --Found->second == 0)
            FMembers->erase(Found);
    }
    if (!FreeMem)
        Entry.release();
    // Entry frees an owned item here, after the store no longer holds it.
}

void TGridList::StoreMove(int From, int To)
{
    TStoreEntry Entry = std::move(FList[static_cast<size_t>(From)]);
    FList.erase(FList.begin() + From);
    FList.insert(FList.begin() + To, std::move(Entry));
}

void TGridList::StoreSwap(int A, int B)
{
    std::swap(FList[static_cast<size_t>(A)], FList[static_cast<size_t>(B)]);
}

std::vector<TGridList::TStoreEntry> TGridList::StoreTakeAll()
{
    std::vector<TStoreEntry> Items;
    Items.swap(FList);
    FMembers.reset();
    FMembershipStamp += Items.size();
    FCurrentItemIndex = -1;
    return Items;
}

void TGridList::StoreClear()
{
    // Items are freed after the store is empty, so that nothing freed is
    // still found in it.
    std::vector<TStoreEntry> Items;
    Items.swap(FList);
    FMembers.reset();
    ++FMembershipStamp;
    // An empty store has no current item: a list read back with no current
    // item (-1, which the setter refuses) must not keep a position past its
    // end.
    FCurrentItemIndex = -1;
    // Freeing a great many items is long work: it may give the thread back
    // between them (a copy dropped part-read while the program runs on).
    for (size_t i = 0; i < Items.size(); ++i) {
        // Freeing an item reads it: one a little ahead is brought into the
        // cache meanwhile (a hint that changes nothing).
        if (i + 2 < Items.size())
            kr::PrefetchBytes(Items[i + 2].get(), 4);
        // And the texts of the next one the list frees, whose characters it
        // lets go of.
        if (i + 1 < Items.size() && Items[i + 1] && Items[i + 1].get_deleter().Owns)
            Items[i + 1]->PrefetchTexts();
        Items[i].reset();
        if ((i & 63) == 63)
            kr::TSlicedWork::PausePoint();
    }
}
