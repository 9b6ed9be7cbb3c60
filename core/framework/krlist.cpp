/*
 * Holds the model's items in typed lists, and changes, searches, reads and writes them. In an
 * ordinary list the store order is the display order; with FNoReorder set, items stay where they
 * were stored and each one's DisplayIndex gives its place. Add checks an item's class and sets its
 * parent, and both readers as well as Assign and Merge put their items in through it. Removal
 * stops the totals thread, lets go of outside pointers, changes the store and then reports through
 * ListChanged. TkrDataList adds the current item's index to what is saved and tells the
 * application when it changes.
 */
#include "core/framework/krlist.h"
#include "core/framework/assigntaking.h"
#include "core/framework/readingitem.h"
#include "core/framework/streaming.h"

#include "core/framework/karvell.h"
#include "core/framework/krexceptions.h"
#include "core/framework/krobj.h"
#include "core/framework/krstream.h"
#include "core/framework/objectlocation.h"
#include "core/framework/ownercast.h"
#include "core/framework/texthelpers.h"
#include "core/framework/transfer.h"
#include "core/framework/ui.h"

#include <QtCore/QScopeGuard>

#include <utility>

namespace {

// The answer depends on the class alone, and a list holds items of one or
// two classes: the last few answers are kept, sparing a walk up the class
// names on every look-up by display position.
bool IsKrListItem(const TGridItem* Item)
{
    if (!Item)
        return false;
    struct TAnswer
    {
        const TkrClassInfo* Class = nullptr;
        bool Is = false;
    };
    constexpr int Slots = 4;
    // Each thread has its own slots, so no lock is needed.
    thread_local TAnswer Kept[Slots];
    thread_local int Next = 0;
    const TkrClassInfo* Class = &Item->ClassType();
    // Classes are compared by the address of their class information. An unused slot holds null
    // and so matches no item.
    for (const TAnswer& A : Kept)
        if (A.Class == Class)
            return A.Is;
    // Callers cast to TkrObj without a further check when this is true.
    const bool Is = Class->InheritsFrom(u"TkrListItem");
    Kept[Next] = {Class, Is};
    // The slots are filled in turn, so a fifth class takes the place of the oldest answer.
    Next = (Next + 1) % Slots;
    return Is;
}

// Lists hold items that hold lists: a damaged or hostile file could nest
// them deeper than the stack can follow. Far beyond any real case file.
constexpr int MaxListNesting = 200;
thread_local int ListNesting = 0;

class TListNestingGuard
{
public:
    explicit TListNestingGuard(const QString& ListName)
    {
        // Depth 200 still passes and 201 throws. A constructor that throws gets no destructor
        // call, so the count is taken back here first; otherwise every later load on this thread
        // would start too deep.
        if (++ListNesting > MaxListNesting) {
            --ListNesting;
            throw EkrStreamReadError(QStringLiteral("lists nested more than %1 deep, reading ")
                                         .arg(MaxListNesting)
                                     + ListName);
        }
    }
    ~TListNestingGuard() { --ListNesting; }
    TListNestingGuard(const TListNestingGuard&) = delete;
    TListNestingGuard& operator=(const TListNestingGuard&) = delete;
};

} // namespace

// TkrList

const TkrClassInfo& TkrList::StaticClass()
{
    static const TkrClassInfo Info{"TkrList", &TGridList::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& TkrList::ClassType() const { return StaticClass(); }

TkrList::TkrList(TGridObject* AParent, TkrDataType ListDataType, bool OwnsObjects)
    : TGridList(AParent, OwnsObjects), FListType(ListDataType)
{
    const kr::TDataTypeInfo& Info = kr::DataTypeInfo(ListDataType);
    FListname = kr::DataTypeListName(ListDataType);
    FNoReorder = (Info.Flags & kr::dtfNoReorder) != 0;
    FClassRef = kr::DataTypeClass(ListDataType);
    // False when no class is registered for the type yet; DataType() then asks again.
    FClassResolved = FClassRef != nullptr;
}

TkrList::~TkrList()
{
    // Runs before the base class is destroyed, so the grids let go while the list is still whole.
    UI->DetachListFromGrids(this);
}

TkrObjClass TkrList::DataType() const
{
    // A class registered after the list was made is taken up when first
    // needed.
    if (!FClassResolved) {
        // The class is cached from inside a const method. While none is registered, each call
        // repeats the look-up and returns null.
        auto* Self = const_cast<TkrList*>(this);
        Self->FClassRef = kr::DataTypeClass(FListType);
        Self->FClassResolved = FClassRef != nullptr;
    }
    return FClassRef;
}

void TkrList::SetDataType(TkrObjClass Value)
{
    if (Value == FClassRef && FClassResolved)
        return;
    FClassRef = Value;
    // A class set by hand counts as resolved even when it is null, so the registered class no
    // longer replaces it.
    FClassResolved = true;
}

QString TkrList::ElementName() const
{
    // Works on a copy, as replace changes the string in place. A list named "A B" gets the XML
    // element "A_B".
    QString Name = FListname;
    return Name.replace(QLatin1Char(' '), QLatin1Char('_'));
}

std::unique_ptr<TkrObj> TkrList::CreateItem()
{
    TkrObjClass Class = DataType();
    if (!Class || !Class->Construct)
        return nullptr;
    // Only an owning list becomes the parent of what it makes.
    std::unique_ptr<TGridObject> Made = Class->Construct(OwnsObjects() ? this : nullptr);
    auto* Obj = kr::OwnerCast<TkrObj>(Made.get());
    if (!Obj)
        return nullptr;
    // Ownership passes over only once the cast has succeeded; an object of another kind is freed
    // by Made on the return above.
    Made.release();
    return std::unique_ptr<TkrObj>(Obj);
}

QString TkrList::TranslateListField(const QString& Field, QString& PreText, QString& PostText,
                                    const QString&)
{
    if (Field.compare(QLatin1String("COUNT"), Qt::CaseInsensitive) == 0) {
        const int Count = ExportCount();
        // The flag is false for exactly one item, so a count of 0 is worded like 2 or more.
        ChooseSingularOrPlural(PreText, PostText, Count != 1);
        return QString::number(Count);
    }
    if (Field.compare(QLatin1String("LISTNAME"), Qt::CaseInsensitive) == 0)
        return FListname;
    // Empty means the field is not known here; TkrDataList then tries its own fields.
    return QString();
}

namespace {
// Every change of a list's membership or order stops the totals thread
// first, but the edit journal's: the totals read nothing of it, so recording
// an entry leaves a calculation of the edit itself going.
void StopCalcThreadForChange(TkrDataType ListType)
{
    if (ListType != dtUserEdits)
        UI->StopCalcThread();
}
} // namespace

// Adding, deleting, clearing

TGridItem* TkrList::Add(TGridItem* Obj, int Index)
{
    // Cleared first, so that a return further down leaves no item of an earlier call behind.
    FOb = nullptr;
    // Both flags hold for one call and are reset here. The single "|" matters: "||" would skip the
    // second exchange when the first flag was set, and the flag left over would spare a later item
    // the check for duplicates.
    const bool NewItem = std::exchange(FAddingNewItem, false) | std::exchange(FAddingOwnedItem, false);
    if (UI->AbortLoad())
        return nullptr;
    StopCalcThreadForChange(FListType);
    std::unique_ptr<TkrObj> Created;
    TGridItem* Item = Obj;
    if (!Item) {
        Created = CreateItem();
        if (!Created)
            return nullptr;
        // The setup for this data type runs before the item is in the list or anyone is told of
        // it.
        if (kr::TNewItemSetup Setup = kr::NewItemSetup(FListType))
            Setup(*this, *Created);
        Item = Created.get();
    }
    // An item the list holds already is not held twice (it would be freed
    // twice). One just made cannot be held: searching for it would scan the
    // list once more for every item added, which makes loading a long list
    // slow.
    if (!Created && !NewItem && IndexOf(Item) >= 0)
        return Item;
    auto* Data = kr::OwnerCast<TkrObj>(Item);
    if (!Data) {
        // An item that is no TkrObj goes straight to the base list, with no class check, display
        // index or notice from here.
        TGridList::Add(Item, Index);
        return Item;
    }
    TkrObjClass Class = DataType();
    // A refused item is returned just like an accepted one. A caller that must know which it was
    // looks for it in the list afterwards, as Merge, Assign and AddItemToRead do.
    if (!Class || !Data->ClassType().InheritsFrom(Class))
        return Item;
    if (OwnsObjects())
        Data->SetParent(this);
    // Where the item went is known here; asking the list again would scan it
    // once more for every item added, which makes loading a long list slow.
    int StoredAt = Index;
    // With FNoReorder the item is stored at the end whatever Index says, and its place is set
    // through the display indexes below.
    if (FNoReorder || Index == -1 || !IndexValid(Index)) {
        StoredAt = Count();
        StoreAppend(Data);
    } else {
        StoreInsert(Index, Data);
    }
    if (Created) {
        Created.release();
        // A list that does not own its items leaves the one it made to the
        // caller.
        FOb = Data;
    }
    if (FNoReorder) {
        // Count() includes the new item by now. Adding at 1 to a list of three stores the item at
        // 3, moves display indexes 1 and 2 to 2 and 3, and gives the new item 1.
        if (Index >= 0 && Index < Count()) {
            for (int i = 0; i < Count(); ++i) {
                auto* Other = dynamic_cast<TkrObj*>(GetItem(i));
                if (Other && Other != Data && Other->DisplayIndex() >= Index)
                    Other->SetDisplayIndex(Other->DisplayIndex() + 1);
            }
            Data->SetDisplayIndex(Index);
        } else {
            Data->SetDisplayIndex(Count() - 1);
        }
    }
    // Only an item of exactly the list's class becomes current, not one of a subclass. The index
    // given is the place in the store, not the display position.
    if (&Data->ClassType() == Class && !(kr::DataTypeInfo(FListType).Flags & kr::dtfAddedNotCurrent))
        SetCurrentItemIndex(StoredAt);
    // During a plain file load the items are not told one by one; the list's own ItemAdded can
    // tell them all together.
    if (!UI->LoadingFile() || UI->GetImportInProgress())
        Data->ItemAdded();
    ListChanged(1);
    return Data;
}

void TkrList::Delete(TGridItem* Obj, bool FreeMem, bool ExFlag)
{
    // An object the list does not hold is left alone, even when FreeMem is set.
    if (IndexOf(Obj) < 0)
        return;
    StopCalcThreadForChange(FListType);
    // Read now, because the object may be gone by the time the gap is closed.
    int Remembered = -1;
    if (IsKrListItem(Obj))
        Remembered = static_cast<TkrObj*>(Obj)->DisplayIndex();
    // Both releases compare addresses with objects that still exist, so they must come before the
    // removal.
    ReleaseCurrentObjectWithin(Obj);
    ReleaseKeptReferences(Obj);
    TGridList::Delete(Obj, FreeMem, ExFlag);
    if (FListType == dtParts)
        UI->CurrentBillPartsChanged();
    UI->InitialiseObjects();
    // Closes the gap so that display indexes run on without a break: taking out 1 of 0 to 3 turns
    // 2 and 3 into 1 and 2.
    if (FNoReorder && Remembered >= 0) {
        for (int i = 0; i < Count(); ++i)
            if (auto* Other = dynamic_cast<TkrObj*>(GetItem(i)); Other && Other->DisplayIndex() > Remembered)
                Other->SetDisplayIndex(Other->DisplayIndex() - 1);
    }
    ListChanged(4);
}

void TkrList::DeleteItems(const QList<TGridItem*>& Items, bool FreeMem)
{
    // The quick way below neither closes gaps in display indexes nor gives the notice for the
    // bill's parts, so lists that need these go item by item. So do lists that own nothing, and
    // requests for fewer than two items.
    if (Items.size() < 2 || !OwnsObjects() || FNoReorder || FListType == dtParts) {
        for (TGridItem* Item : Items)
            Delete(Item, FreeMem);
        return;
    }
    // Looking items up in a set takes one pass over the list instead of a search for each item.
    // Nulls and repeats drop out as well.
    std::unordered_set<const TGridObject*> Asked;
    Asked.reserve(static_cast<size_t>(Items.size()));
    for (TGridItem* Item : Items)
        if (Item)
            Asked.insert(Item);
    // Only what the store holds goes; the rest is passed over as Delete
    // would.
    std::unordered_set<const TGridObject*> Going;
    Going.reserve(Asked.size());
    for (int i = 0; i < Count(); ++i)
        if (Asked.count(GetItem(i)))
            Going.insert(GetItem(i));
    if (Going.empty())
        return;
    StopCalcThreadForChange(FListType);
    // Walks up from the hub's current object, which is let go if it or anything above it is among
    // the items going.
    for (const TGridObject* Up = UI->CurrentObject(); Up; Up = Up->Parent())
        if (Going.count(Up)) {
            UI->SetCurrentObject(nullptr);
            break;
        }
    ReleaseKeptReferences(Going);
    // Removes everything in one pass, after the pointers held elsewhere have been dropped.
    DeleteWhere([&Going](const TGridItem* Item) { return Going.count(Item) != 0; }, FreeMem);
    UI->InitialiseObjects();
    ListChanged(4);
}

int TkrList::TakeEach(const std::function<void(TGridItem& Item)>& Take)
{
    if (Count() == 0)
        return 0;
    // These lists need the care DeleteItems gives them, so their items stay in place until all
    // have been handed over.
    if (FNoReorder || FListType == dtParts) {
        QList<TGridItem*> Taken;
        Taken.reserve(Count());
        // Runs even when Take throws. The items already taken are then deleted, while the one that
        // threw was not yet noted and stays.
        const auto TakeOut = qScopeGuard([this, &Taken] { DeleteItems(Taken, true); });
        for (int i = 0; i < Count(); ++i) {
            Take(*GetItem(i));
            Taken << GetItem(i);
        }
        return static_cast<int>(Taken.size());
    }
    StopCalcThreadForChange(FListType);
    ReleaseCurrentObjectWithin(this);
    ReleaseKeptReferences(this);
    // The store is emptied before the first call, so Take sees an empty list while it runs.
    std::vector<TStoreEntry> Items = StoreTakeAll();
    size_t Done = 0;
    const auto Finish = qScopeGuard([this, &Items, &Done] {
        // What Take did not have (it threw) stays in the list.
        for (size_t i = Done; i < Items.size(); ++i)
            StoreAppend(Items[i].release());
        UI->InitialiseObjects();
        ListChanged(4);
    });
    const bool Frees = OwnsObjects();
    for (; Done < Items.size(); ++Done) {
        TGridItem& Item = *Items[Done];
        if (Frees) {
            // Marks the item as one about to go, for the length of this call only. Items the list
            // does not own live on and are passed without it.
            const kr::TAssignTakingFrom Expiring(Item);
            Take(Item);
        } else {
            Take(Item);
        }
        // Done rises only after this, so an item on which Take threw is still counted as left and
        // goes back into the list.
        Items[Done].reset();
    }
    return static_cast<int>(Done);
}

void TkrList::Delete(int Index, bool FreeMem, bool ExFlag)
{
    StopCalcThreadForChange(FListType);
    // Index is a display position, as ItemAt reads it. A position with no item deletes nothing.
    if (TGridItem* Item = ItemAt(Index))
        Delete(Item, FreeMem, ExFlag);
}

void TkrList::Clear()
{
    if (Count() == 0)
        return;
    StopCalcThreadForChange(FListType);
    // A list that does not own its items frees none of them, so the current object may stay.
    if (OwnsObjects())
        ReleaseCurrentObjectWithin(this);
    ReleaseKeptReferences(this);
    TGridList::Clear();
    ListChanged(2);
}

void TkrList::ReleaseCurrentObjectWithin(const TGridObject* Root)
{
    // The hub's current object may lie anywhere inside what goes (the
    // attendance of a step of a deleted part): it is let go before anything
    // is freed, so the hub never holds a pointer into freed memory.
    for (const TGridObject* Up = UI->CurrentObject(); Up; Up = Up->Parent())
        if (Up == Root) {
            // One match is enough: once the current object is cleared there is nothing left to
            // follow.
            UI->SetCurrentObject(nullptr);
            return;
        }
}

void TkrList::ReleaseKeptReferences(const TGridObject* Root)
{
    if (!OwnsObjects())
        return;
    // Every keeper above the list is asked, not just the nearest, since any of them may hold a
    // pointer to what goes.
    for (TGridObject* Up = Parent(); Up; Up = Up->Parent())
        if (auto* Keeper = dynamic_cast<TItemReferenceKeeper*>(Up))
            Keeper->DropReferencesTo(Root);
}

void TkrList::ReleaseKeptReferences(const std::unordered_set<const TGridObject*>& Roots)
{
    if (!OwnsObjects())
        return;
    for (TGridObject* Up = Parent(); Up; Up = Up->Parent())
        if (auto* Keeper = dynamic_cast<TItemReferenceKeeper*>(Up))
            Keeper->DropReferencesToAny(Roots);
}

void TItemReferenceKeeper::DropReferencesToAny(const std::unordered_set<const TGridObject*>& Roots)
{
    // One call for each root, in no fixed order, because the set has none.
    for (const TGridObject* Root : Roots)
        DropReferencesTo(Root);
}

void TkrList::ForceUpdate()
{
    ListChanged(3);
}

void TkrList::Assign(TGridList* Source, TAssignList ListAssign)
{
    auto* Other = dynamic_cast<TkrList*>(Source);
    if (!Other)
        return;
    // Takes the source's class first; otherwise Add would refuse items of a class this list did
    // not have. What the list already holds is kept and the new items follow it.
    SetDataType(Other->DataType());
    for (int i = 0; i < Other->Count(); ++i) {
        TGridItem* Item = Other->ItemAt(i);
        if (!Item)
            continue;
        // Here the items themselves are shared; the other ways make a new object for each.
        if (ListAssign == alDuplicate) {
            // Items have one owner: an owning list never takes another's.
            if (!OwnsObjects())
                Add(Item, -1);
            continue;
        }
        // Copies need an owner: a list that does not own its items takes none.
        TkrObjClass Class = DataType();
        if (!OwnsObjects() || !Class || !Class->Construct)
            continue;
        std::unique_ptr<TGridObject> Made = Class->Construct(nullptr);
        auto* Copy = dynamic_cast<TGridItem*>(Made.get());
        if (!Copy)
            continue;
        // Placed before it is filled, so the copy already has its parent when Assign runs. A
        // refused copy still belongs to Made and is freed at the end of the round.
        Add(Copy, -1);
        const bool Accepted = IndexOf(Copy) >= 0;
        Copy->Assign(Item);
        if (Accepted)
            Made.release();
    }
}

void TkrList::Merge(TkrList* Lst)
{
    if (!Lst || Lst == this)
        return;
    const int n = Count();
    // Going backwards and adding at the same place keeps the order: merging B, C into A gives A, C
    // and then A, B, C. It also keeps the indexes still to come valid while items leave Lst.
    for (int i = Lst->Count() - 1; i >= 0; --i) {
        TGridItem* Item = Lst->GetItem(i);
        Add(Item, n);
        // An item this list refused stays where it was.
        if (IndexOf(Item) >= 0)
            Lst->Delete(Item, false);
    }
}

void TkrList::ItemAdded()
{
    for (int i = 0; i < Count(); ++i)
        if (auto* Data = dynamic_cast<TkrObj*>(GetItem(i)))
            Data->ItemAdded();
}

void TkrList::CleanUp() {}

void TkrList::AssignPointers(TkrList* Source)
{
    if (!Source)
        return;
    TGridList::AssignPointers(Source);
    // An owning list keeps its own class here.
    if (!OwnsObjects())
        SetDataType(Source->DataType());
}

void TkrList::DataChanged()
{
    UI->SetDataChangedFlag(true);
}

void TkrList::GetBlankItems(QList<TKRPersistent*>& Lst)
{
    // The pointers gathered still belong to the list.
    for (int i = 0; i < Count(); ++i)
        if (auto* Persistent = dynamic_cast<TKRPersistent*>(GetItem(i)); Persistent && Persistent->IsBlank())
            Lst.append(Persistent);
}

void TkrList::FindReplace(const QString&, const QString&, TFindReplaceOptions&) {}

// Moving, swapping, sorting

QString TkrList::IndexDetails(QStringView Procedure, int Index) const
{
    return QStringLiteral("Procedure TkrList.") + Procedure.toString() + QStringLiteral(", Index: ")
        + QString::number(Index) + QStringLiteral(", Count: ") + QString::number(Count())
        + QStringLiteral(", List: ") + ObjectLocationText(this);
}

QString TkrList::ObjectDetails(QStringView Procedure, const TGridItem* Obj) const
{
    return QStringLiteral("Procedure TkrList.") + Procedure.toString() + QStringLiteral(", Object Class: ")
        + (Obj ? Obj->ClassName() : QStringLiteral("nil")) + QStringLiteral(", List type: ")
        + ObjectLocationText(this);
}

void TkrList::MoveItem(int MoveFrom, int MoveTo, bool Copy)
{
    if (!IndexValid(MoveFrom))
        throw EkrListRangeError(IndexDetails(u"MoveItem", MoveFrom));
    // A copy may go one past the last item, as the list grows by one; a move must end at a place
    // that exists.
    if (!(Copy && MoveTo == Count()) && !IndexValid(MoveTo))
        throw EkrListRangeError(IndexDetails(u"MoveItem", MoveTo));
    StopCalcThreadForChange(FListType);
    if (!FNoReorder) {
        TGridList::MoveItem(MoveFrom, MoveTo, Copy);
    } else if (Copy) {
        // The copy takes its source's fields first, so that placing it gives
        // it its own display position.
        TkrObj* Source = StoreObjectAtDisplay(MoveFrom);
        std::unique_ptr<TkrObj> Made = CreateItem();
        if (Source && Made) {
            Made->Assign(Source);
            Append(std::move(Made), MoveTo);
        }
    } else {
        // Found before any index changes, since two items can share a display index during the
        // loop. Moving 3 to 1 turns 1 and 2 into 2 and 3; moving 0 to 2 turns 1 and 2 into 0 and
        // 1. The moved item then takes the place left free.
        TkrObj* Moved = StoreObjectAtDisplay(MoveFrom);
        for (int i = 0; i < Count(); ++i) {
            auto* Other = dynamic_cast<TkrObj*>(GetItem(i));
            if (!Other || Other == Moved)
                continue;
            const int d = Other->DisplayIndex();
            if (MoveTo < MoveFrom && d >= MoveTo && d <= MoveFrom - 1)
                Other->SetDisplayIndex(d + 1);
            else if (MoveTo > MoveFrom && d >= MoveFrom + 1 && d <= MoveTo)
                Other->SetDisplayIndex(d - 1);
        }
        if (Moved)
            Moved->SetDisplayIndex(MoveTo);
    }
    ListChanged(5);
}

void TkrList::MoveItem(TGridItem* ObjToMove, TGridItem* ObjToPrecede, bool Copy)
{
    int From = IndexOf(ObjToMove);
    if (From < 0)
        throw EkrListObjectError(ObjectDetails(u"MoveItem", ObjToMove));
    int To = IndexOf(ObjToPrecede);
    // With no item to go before, the target is the last place.
    if (To < 0)
        To = Count() - 1;
    if (FNoReorder) {
        // IndexOf gives places in the store, but the MoveItem called below counts in display
        // positions for such a list.
        From = DisplayPosition(From);
        To = DisplayPosition(To);
    }
    MoveItem(From, To, Copy);
    ListChanged(5);
}

void TkrList::MoveObjectTo(TGridItem* Obj, int MoveTo, bool Copy)
{
    StopCalcThreadForChange(FListType);
    const int Index = IndexOf(Obj);
    // An object that is not found goes on as -1, and the index check in MoveItem deals with it.
    MoveItem(FNoReorder && Index >= 0 ? DisplayPosition(Index) : Index, MoveTo, Copy);
}

void TkrList::SwapItems(int Item1, int Item2)
{
    if (!IndexValid(Item1))
        throw EkrListRangeError(IndexDetails(u"SwapItems", Item1));
    if (!IndexValid(Item2))
        throw EkrListRangeError(IndexDetails(u"SwapItems", Item2));
    StopCalcThreadForChange(FListType);
    if (FNoReorder) {
        // Only the display indexes change places; the store keeps its order.
        TkrObj* A = StoreObjectAtDisplay(Item1);
        TkrObj* B = StoreObjectAtDisplay(Item2);
        if (A && B) {
            const int32_t d = A->DisplayIndex();
            A->SetDisplayIndex(B->DisplayIndex());
            B->SetDisplayIndex(d);
        }
        return;
    }
    TGridList::SwapItems(Item1, Item2);
}

void TkrList::SwapItems(TGridItem* Obj1, TGridItem* Obj2)
{
    const int Index1 = IndexOf(Obj1);
    if (Index1 < 0)
        throw EkrListObjectError(ObjectDetails(u"SwapItems", Obj1));
    const int Index2 = IndexOf(Obj2);
    if (Index2 < 0)
        throw EkrListObjectError(ObjectDetails(u"SwapItems", Obj2));
    StopCalcThreadForChange(FListType);
    if (FNoReorder) {
        auto* A = dynamic_cast<TkrObj*>(Obj1);
        auto* B = dynamic_cast<TkrObj*>(Obj2);
        if (A && B) {
            const int32_t d = A->DisplayIndex();
            A->SetDisplayIndex(B->DisplayIndex());
            B->SetDisplayIndex(d);
        }
        return;
    }
    TGridList::SwapItems(Index1, Index2);
}

void TkrList::Sort(TListSortCompareEx SortProc, bool AllowUndo)
{
    // Display order does not come from the store here, so sorting the store would change nothing
    // the user sees.
    if (FNoReorder)
        return;
    TGridList::Sort(std::move(SortProc), AllowUndo);
}

// Positions

int TkrList::IndexOfDisplayIndex(int DisplayIndex) const
{
    // The items of a list are nearly always of one class: its answer to the
    // class test is kept while the class stays the same.
    const TkrClassInfo* Tested = nullptr;
    bool IsListItem = false;
    for (int i = 0; i < Count(); ++i) {
        TGridItem* Item = GetItem(i);
        if (!Item)
            continue;
        if (const TkrClassInfo* Info = &Item->ClassType(); Info != Tested) {
            Tested = Info;
            IsListItem = IsKrListItem(Item);
        }
        if (IsListItem && static_cast<TkrObj*>(Item)->DisplayIndex() == DisplayIndex)
            return i;
    }
    return -1;
}

int TkrList::DisplayPosition(int Index) const
{
    if (IndexInRange(Index) && IsKrListItem(GetItem(Index)))
        return static_cast<TkrObj*>(GetItem(Index))->DisplayIndex();
    // An index out of range, or an item with no display index, comes back as it was given.
    return Index;
}

TkrObj* TkrList::StoreObjectAtDisplay(int DisplayIndex) const
{
    const int Index = IndexOfDisplayIndex(DisplayIndex);
    return Index < 0 ? nullptr : dynamic_cast<TkrObj*>(GetItem(Index));
}

TGridItem* TkrList::ItemAt(int Index)
{
    if (FNoReorder) {
        // A search through the store, so going over such a list by position costs a search for
        // each step. Loops that need no order use GetItem.
        const int StoreIndex = IndexOfDisplayIndex(Index);
        return StoreIndex < 0 ? nullptr : GetItem(StoreIndex);
    }
    return TGridList::ItemAt(Index);
}

TGridItem* TkrList::ItemAt(int Index, TSafeListType SafeType)
{
    // An empty list first gets one new item. SafeType alone picks which end is returned, and the
    // result can still be null when no item could be made.
    if (!ItemAt(Index) && Count() == 0)
        Add(nullptr, -1);
    return SafeType == sltFirst ? static_cast<TGridItem*>(First(true)) : Last();
}

int TkrList::RealPosition(const TGridItem* Obj)
{
    const int Index = IndexOf(Obj);
    if (Index < 0)
        return -1;
    return FNoReorder ? DisplayPosition(Index) : Index;
}

QString TkrList::RealPositionStr(const TGridItem* Obj)
{
    const int Position = RealPosition(Obj);
    if (Position == -1)
        throw EkrListObjectError(ObjectDetails(u"RealPositionStr", Obj));
    return QString::number(Position);
}

int TkrList::UserPosition(const TGridItem* Obj)
{
    // Counts from 1. An object not in the list comes out as 0, because -1 + 1 = 0, and
    // UserPositionStr tests for that.
    return RealPosition(Obj) + 1;
}

QString TkrList::UserPositionStr(const TGridItem* Obj)
{
    const int Position = UserPosition(Obj);
    if (Position == 0)
        throw EkrListObjectError(ObjectDetails(u"UserPositionStr", Obj));
    return QString::number(Position);
}

TkrObj* TkrList::First(bool CreateIfNone)
{
    if (Count() == 0 && CreateIfNone)
        Add(nullptr, -1);
    if (Count() == 0)
        return nullptr;
    if (FNoReorder) {
        // The first item is the one shown at 0, wherever it is stored. If none has that index, the
        // answer is null even though the list is not empty.
        for (int i = 0; i < Count(); ++i)
            if (auto* Data = dynamic_cast<TkrObj*>(GetItem(i)); Data && Data->DisplayIndex() == 0)
                return Data;
        return nullptr;
    }
    return dynamic_cast<TkrObj*>(GetItem(0));
}

TkrObj* TkrList::Last()
{
    if (Count() == 0)
        return nullptr;
    if (FNoReorder) {
        for (int i = 0; i < Count(); ++i)
            if (auto* Data = dynamic_cast<TkrObj*>(GetItem(i)); Data && Data->DisplayIndex() == Count() - 1)
                return Data;
        return nullptr;
    }
    return dynamic_cast<TkrObj*>(GetItem(Count() - 1));
}

TkrObj* TkrList::Next(const TkrObj* Obj)
{
    if (FNoReorder) {
        const int Index = IndexOf(Obj);
        if (Index < 0)
            return nullptr;
        // After the last item no object has the next display index, so the answer is null.
        return StoreObjectAtDisplay(DisplayPosition(Index) + 1);
    }
    return dynamic_cast<TkrObj*>(TGridList::Next(Obj));
}

TkrObj* TkrList::Previous(const TkrObj* Obj)
{
    if (FNoReorder) {
        const int Index = IndexOf(Obj);
        if (Index < 0)
            return nullptr;
        return StoreObjectAtDisplay(DisplayPosition(Index) - 1);
    }
    return dynamic_cast<TkrObj*>(TGridList::Previous(Obj));
}

int TkrList::ExportPosition(const TkrObj* Obj)
{
    const int Index = IndexOf(Obj);
    if (Index < 0)
        return 0;
    // Counts the excluded work items up to and including Obj. With A, B and C stored in that order
    // and B excluded, C gives 2 + 1 - 1 = 2, and B itself gives 0.
    int Excluded = 0;
    for (int i = Index; i >= 0; --i) {
        auto* Data = dynamic_cast<TkrObj*>(GetItem(i));
        if (Data && Data->IsWorkItem() && Data->Excluded()) {
            if (Data == Obj)
                return 0;
            ++Excluded;
        }
    }
    return Index + 1 - Excluded;
}

int TkrList::ExportCount()
{
    int Result = 0;
    for (int i = 0; i < Count(); ++i)
        if (auto* Data = dynamic_cast<TkrObj*>(GetItem(i)); Data && Data->IsWorkItem() && Data->Exporting())
            ++Result;
    return Result;
}

QString TkrList::ExportCountStr()
{
    return QString::number(ExportCount());
}

bool TkrList::IsLAstExportingItem(const TkrObj* Obj)
{
    return ExportPosition(Obj) == ExportCount();
}

void TkrList::ListChanged(int Kind)
{
    // Kind says what happened: 1 an item added, 2 the list cleared, 3 a forced update, 4 items
    // deleted, 5 an item moved. The windows are left alone during a load, when this would run for
    // each item read.
    if ((kr::DataTypeInfo(FListType).Flags & kr::dtfPartyWorkRefresh) && !UI->LoadingFile())
        UI->RefreshPartyWorkWindows();
    if ((Kind == 1 || Kind == 4) && (FListType == dtParties || FListType == dtParts))
        UI->UpdateList(FListType);
}

// Persistence

TKRPersistent* TkrList::AddItemToRead(std::unique_ptr<TkrObj>& Refused, QStringView Procedure)
{
    // Until it is accepted the new item belongs to Made, so an exception on the way frees it.
    std::unique_ptr<TkrObj> Made = CreateItem();
    auto* Item = kr::OwnerCast<TKRPersistent>(Made.get());
    // This throws, so Item is not null below.
    if (!Item)
        RaiseNoItemClass(Procedure);
    {
        // Resets the flag on every way out, including an exception or a return in Add before it
        // reads the flag.
        struct ReadAddScope
        {
            bool& Flag;
            ~ReadAddScope() { Flag = false; }
        } Scope{FAddingNewItem};
        // Tells Add that the item is new, which spares a search of the whole list for each item
        // read.
        FAddingNewItem = true;
        Add(Item, -1);
    }
    // An accepted item is normally the last one; only otherwise is the list
    // searched.
    const bool Accepted = (Count() > 0 && GetItem(Count() - 1) == Item) || IndexOf(Item) >= 0;
    if (Accepted)
        Made.release();
    // A refused item passes to the caller, who must keep it alive while its fields are read. For
    // an accepted one Made is empty by now and Refused becomes null.
    Refused = std::move(Made);
    return Item;
}

void TkrList::RaiseNoItemClass(QStringView Procedure) const
{
    throw EkrLoadListError(QStringLiteral("Procedure TkrList.") + Procedure.toString()
                           + QStringLiteral("; ListName: ") + FListname
                           + QStringLiteral("; the file holds items of data type ")
                           + QString::number(FListType)
                           + QStringLiteral(", for which there is no item class; List: ")
                           + ObjectLocationText(this));
}

void TkrList::XMLTransfer(bool ToXML, TXmlNode ParentNode)
{
    // While a byte stream is set it is used for both directions and ParentNode is ignored;
    // otherwise the list goes to or from XML.
    if (kr::ByteStream* Stream = UI->Streaming_MS()) {
        if (ToXML) {
            Stream->WriteInt32(Count());
            const auto AsPersistent = [](TGridItem* Item) { return kr::OwnerCast<TKRPersistent>(Item); };
            if (Count() > 0 && AsPersistent(GetItem(0)))
                for (int i = 0; i < Count(); ++i) {
                    // The items lie apart in memory; fetching the next one
                    // while this one is written hides most of the wait.
                    if (i + 1 < Count())
                        __builtin_prefetch(GetItem(i + 1));
                    if (auto* Item = AsPersistent(GetItem(i)))
                        Item->XMLTransfer(true, TXmlNode());
                }
            return;
        }
        // Only reading is guarded, since the depth then depends on what the data says.
        const TListNestingGuard Guard(FListname);
        const int32_t Stored = Stream->ReadInt32();
        // Each item holds at least its ID, display index and date.
        Stream->CheckCount(Stored, 16, u"list items");
        // Emptied only after the count has been checked. What is read replaces the old items and
        // is not added to them.
        StoreClear();
        // An empty list loads even when its data type has no item class.
        if (Stored > 0 && !DataType())
            RaiseNoItemClass(u"XMLTransfer");
        for (int32_t n = 0; n < Stored; ++n) {
            std::unique_ptr<TkrObj> Refused;
            TKRPersistent* Item = nullptr;
            {
                // Every field of the item is read next.
                const kr::MakingItemToReadScope Reading(static_cast<const TGridObject*>(this));
                Item = AddItemToRead(Refused, u"XMLTransfer");
            }
            // A refused item is still read, to keep the stream in step.
            Item->XMLTransfer(false, TXmlNode());
        }
        return;
    }
    if (!ParentNode)
        return;
    const QString Element = ElementName();
    if (ToXML) {
        TXmlNode ListNode = FindTransferNode(ParentNode, Element, -1);
        TTransferNodeIndex Index(ListNode);
        for (int i = 0; i < Count(); ++i) {
            auto* Item = dynamic_cast<TKRPersistent*>(GetItem(i));
            // Blank items are left out but still use up their number: with the second of three
            // blank, the nodes are named 0 and 2.
            if (!Item || Item->IsBlank())
                continue;
            Item->XMLTransfer(true, Index.Find(QString::number(i), Item->krID()));
        }
        return;
    }
    const TListNestingGuard Guard(FListname);
    TXmlNode ListNode = ParentNode.FindDescendant(Element);
    // Cleared before the test below, so a missing element means an empty list and not an unchanged
    // one.
    StoreClear();
    if (!ListNode)
        return;
    for (TXmlNode Child = ListNode.FirstChild(); Child; Child = Child.NextSibling()) {
        bool IsNumber = false;
        Child.Name().toInt(&IsNumber);
        // Only children with a number for a name are items. The number serves for nothing else:
        // items are added in document order.
        if (!IsNumber)
            continue;
        std::unique_ptr<TkrObj> Refused;
        TKRPersistent* Item = AddItemToRead(Refused, u"XMLTransfer");
        Item->XMLTransfer(false, Child);
        // Set after the item has read its own fields, so this ID is the one that counts. A missing
        // node or text that is no number gives 0.
        const TXmlNode IDNode = Child.FindChild("KRID");
        Item->SetkrID(IDNode ? IDNode.Text().trimmed().toUInt() : 0);
    }
}

void TkrList::LoadFromStream(kr::ByteStream& FS, uint16_t Version)
{
    const TListNestingGuard Guard(FListname);
    // Version 8 has one more integer before the type byte. It is read and dropped to keep the
    // stream in step.
    if (Version == 8)
        StreamReadInteger(FS);
    const uint8_t Stored = StreamReadByte(FS);
    // A list of part rates also accepts a block marked as rates. Any other mismatch throws before
    // the list is cleared, so the old items are still there.
    if (Stored != FListType && !(FListType == dtPartRates && Stored == dtRates))
        throw EkrLoadListError(QStringLiteral("Procedure TkrList.LoadFromStream; ListName: ") + FListname
                               + QStringLiteral("; ListName in file: ") + kr::DataTypeListName(Stored)
                               + QStringLiteral("; ") + ObjectLocationText(this));
    StoreClear();
    const int32_t ItemCount = StreamReadInteger(FS);
    FS.CheckCount(ItemCount, 1, u"list items");
    if (ItemCount > 0 && !DataType())
        RaiseNoItemClass(u"LoadFromStream");
    for (int32_t n = 0; n < ItemCount; ++n) {
        std::unique_ptr<TkrObj> Refused;
        // A refused item lives in Refused until the end of the round, so its bytes are still read
        // before it is freed.
        TKRPersistent* Item = AddItemToRead(Refused, u"LoadFromStream");
        Item->LoadFromStream(FS, Version);
    }
}

// TkrDataList

const TkrClassInfo& TkrDataList::StaticClass()
{
    static const TkrClassInfo Info{"TkrDataList", &TkrList::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& TkrDataList::ClassType() const { return StaticClass(); }

TkrDataList::TkrDataList(TGridObject* AParent, TkrDataType ListDataType, bool OwnsObjects)
    : TkrList(AParent, ListDataType, OwnsObjects)
{
}

void TkrDataList::SetCurrentItemIndex(int Value)
{
    // Setting the same index again gives no notice.
    if (Value == CurrentItemIndex())
        return;
    TkrList::SetCurrentItemIndex(Value);
    if (ListType() != dtDateItems)
        Karvell->DoCurrentItemChange();
    // Choosing another part marks the data as changed; in other lists a new current item does not.
    if (ListType() == dtParts)
        DataChanged();
}

QString TkrDataList::TranslateListField(const QString& Field, QString& PreText, QString& PostText,
                                        const QString& Parameter)
{
    QString Result = TkrList::TranslateListField(Field, PreText, PostText, Parameter);
    if (!Result.isEmpty())
        return Result;
    if (ListType() != dtPartRates && ListType() != dtProcSteps && ListType() != dtPartyWork)
        return Result;
    if (Field.compare(QLatin1String("CATEGORYNAME"), Qt::CaseInsensitive) == 0)
        return Parameter;
    static const QString Prefix = QStringLiteral("CATEGORYDESCRIPTION");
    // Exactly one character may follow the prefix: "CATEGORYDESCRIPTION2" asks for description 2.
    // A letter there has the digit value -1 and is refused with 0 and 4 to 9.
    if (Field.size() == Prefix.size() + 1 && Field.startsWith(Prefix, Qt::CaseInsensitive)) {
        const int Which = Field.back().digitValue();
        if (Which < 1 || Which > 3)
            return Result;
        if (auto* Bill = dynamic_cast<TkrObj*>(FindOwner(u"TBill")))
            return Bill->CategoryDescriptionByName(Parameter, Which);
        // With no bill above the list, the name given stands in for the description.
        return Parameter;
    }
    return Result;
}

void TkrDataList::LoadFromStream(kr::ByteStream& FS, uint16_t Version)
{
    TkrList::LoadFromStream(FS, Version);
    // Files up to version 3 hold no current index, nor do counsel assignments from 26 to 32.
    // Reading one there would take bytes that belong to what follows.
    if (Version <= 3)
        return;
    if (ListType() == dtCounselAssignments && Version >= 26 && Version <= 32)
        return;
    // Must follow the items: adding each one can move the current index, and the stored value has
    // the last word.
    SetCurrentItemIndex(StreamReadInteger(FS));
}

void TkrDataList::XMLTransfer(bool ToXML, TXmlNode ParentNode)
{
    TkrList::XMLTransfer(ToXML, ParentNode);
    int32_t Index = CurrentItemIndex();
    TransferInteger(ToXML, ParentNode, "CurrentItemIndex", Index, 0);
    // Set after the items for the same reason as in LoadFromStream: adding them may have changed
    // the index.
    if (!ToXML)
        SetCurrentItemIndex(Index);
}

void TkrDataList::ScanStr()
{
    for (int i = 0; i < Count(); ++i)
        if (auto* Data = dynamic_cast<TkrObj*>(ItemAt(i)))
            Data->ScanStr();
}

TkrObj* TkrDataList::NewItem(int Index)
{
    // Null when the load is being aborted or the data type has no class to make an item from.
    return dynamic_cast<TkrObj*>(Add(nullptr, Index));
}

bool TkrDataList::HasProperty(TPropertyType PropertyType, bool Exporting)
{
    for (int i = 0; i < Count(); ++i) {
        auto* Data = dynamic_cast<TkrObj*>(ItemAt(i));
        // With Exporting set, work items that are not exported are passed over too, so the answer
        // covers only what will be exported.
        if (!Data || !Data->IsWorkItem() || (Exporting && !Data->Exporting()))
            continue;
        if (Data->HasWorkProperty(PropertyType))
            return true;
    }
    return false;
}

void TkrDataList::ExcludeEstimated()
{
    for (int i = 0; i < Count(); ++i)
        if (auto* Data = dynamic_cast<TkrObj*>(GetItem(i)); Data && Data->IsWorkItem())
            Data->ExcludeEstimated();
}

// Data lists made on demand

namespace {
constexpr int32_t NoCurrentItem = -1;
} // namespace

void kr::WriteEmptyDataList()
{
    // Puts down what TkrDataList::XMLTransfer writes for an empty list with no current item: the
    // count 0, then the index -1. The two must stay alike. A byte stream must be in use, as the
    // pointer is not tested.
    kr::ByteStream* Stream = kr::Streaming().Streaming_MS();
    Stream->WriteInt32(0);
    Stream->WriteInt32(NoCurrentItem);
}

bool kr::SkipEmptyDataList()
{
    // Looks for the same pair that WriteEmptyDataList puts down and passes on the stream's answer.
    // Here too a byte stream must be in use.
    return kr::Streaming().Streaming_MS()->SkipInt32Pair(0, NoCurrentItem);
}
