// The bill's linked lists: categories, fee earners, parties, parts, counsel,
// success fees and the two assignment lists.
//
// Much of a bill refers to these by position: every part holds one rates
// entry per category in category order, every fee earner the positions of
// its two categories, every assignment the position of a fee earner or
// counsel, every part the position of the part whose rates it uses and of
// its success fee. A TkrLinkedList repeats each add, delete, move, swap and
// sort on the parallel per-part lists and renumbers every position that
// refers into it, so the references stay right without visiting any work
// item. It reaches what it keeps in step through the small interfaces
// below, which the bill, its parts, fee earners and assignments implement.
// Without an owning bill only the plain list operation runs.
//
// Threads: every linked operation stops the totals calculation first and
// runs inside the hub's batch update, in which marking the file changed
// does not start the totals again; they start once, when the operation's
// last step is done.
#pragma once

#include "core/framework/krlist.h"

#include <cstdint>

class TCategory;

// Which positions a list's changes renumber; fixed by the data type.
enum TLinkedDataType : uint8_t {
    ldtNone = 0,
    ldtCategory = 1,
    ldtParty = 2,
    ldtWorkAssignment = 3,
    ldtPart = 4,
    ldtFeeEarner = 5,
    ldtCounsel = 6,
    ldtCounselAssignment = 7,
    ldtSuccessFees = 8,
};

// An assignment: the position of its fee earner or counsel, -1 for none.
class TLinkedAssignment
{
public:
    virtual ~TLinkedAssignment() = default;
    virtual int32_t LinkedIndex() const = 0;
    // Stored as given, without notification.
    virtual void SetLinkedIndex(int32_t Value) = 0;
};

// A fee earner's two category positions (-1 for none). The linked lists
// renumber them with CheckDisbs off, so no question about embedded
// disbursements is asked.
class TLinkedFeeEarner
{
public:
    virtual ~TLinkedFeeEarner() = default;
    virtual int32_t CategoryIndex() const = 0;
    virtual int32_t SchCategoryIndex() const = 0;
    // Both positions renumbered: stored and notified as any change, but
    // without the setters' questions and refusals, which judge a user's
    // choice and would judge a half-renumbered list here.
    virtual void RenumberCategoryIndexes(int32_t Category, int32_t Schedule) = 0;
    virtual bool CheckDisbs() const = 0;
    virtual void SetCheckDisbs(bool Value) = 0;
};

// A part of the bill: its rates list (one entry per category), the part
// whose rates it uses and its success fee.
class TLinkedPart
{
public:
    virtual ~TLinkedPart() = default;
    virtual TkrDataList* LinkedRates() const = 0;
    // The stored source: -1 (or the part's own position) for its own rates.
    virtual int32_t LinkedRatesSource() const = 0;
    // Stored directly, without the setter's loop check or notification.
    virtual void StoreLinkedRatesSource(int32_t Value) = 0;
    // Through the part's setter (refuses loops, marks changed).
    virtual void SetLinkedRatesSource(int32_t Value) = 0;
    virtual bool LinkedUsesRatesFromAnotherPart() const = 0;
    // Position of the bill's success fee the part belongs to; -1 none.
    virtual int32_t SuccessFeeAssignment() const = 0;
    virtual void SetSuccessFeeAssignment(int32_t Value) = 0;
};

// What the linked lists ask of the bill that owns them.
class TLinkedListBill
{
public:
    virtual ~TLinkedListBill();

    virtual TkrDataList* LinkedParts() const = 0;
    virtual TkrDataList* LinkedCategories() const = 0;
    virtual TkrDataList* LinkedFeeEarners() const = 0;
    virtual TkrDataList* LinkedWorkAssignments() const = 0;
    virtual TkrDataList* LinkedCounselAssignments() const = 0;

    // The parts' own bookkeeping (costs-of-assessment fee starts).
    virtual void PartAdded(int Index) = 0;
    virtual void PartDeleted(int Index) = 0;
    virtual void PartMoved(int MoveFrom, int MoveTo) = 0;
    virtual void PartsChanged() = 0;
    // Deletes all work of the assignment in every part; higher assignment
    // positions of the work move down one.
    virtual void DeleteByWorkAssignment(int Index, bool FreeMem) = 0;
    virtual void DeleteByCounselAssignment(int Index, bool FreeMem) = 0;
    // Fee earners' category positions equal to the deleted one become -1,
    // higher ones move down; the parts' default categories follow.
    virtual void UpdateFEOnDeleteCategory(TCategory* Cat) = 0;
    // 0 when sound, else a problem code (warning when Warn).
    virtual int ValidateAssignments(bool Warn) = 0;

    // The party-work side of the party list: every part's party-work list
    // follows the bill's parties, and a new part receives one party work per
    // party. The party work that does this is not built yet; these hooks are
    // where it goes, and do nothing until then.
    virtual void PartyListAdded(int Index);
    virtual void PartyListDeleted(int Index, bool FreeMem);
    virtual void PartyListMoved(int MoveFrom, int MoveTo);
    virtual void PartyListSwapped(int Item1, int Item2);
    virtual void PartyListCleared();
    virtual void AddPartyWorkToPart(TLinkedPart* Part);
    // The party of that position becomes current in every part.
    virtual void UpdateCurrentPartyWork(int Index);
};

// What the linked lists need of the command hub and its windows: the batch
// update bracket, suspending recalculation, and the refreshes of the
// windows that show these lists. The headless hub does nothing.
class TLinkedListUIService
{
public:
    TLinkedListUIService();
    virtual ~TLinkedListUIService();
    TLinkedListUIService(const TLinkedListUIService&) = delete;
    TLinkedListUIService& operator=(const TLinkedListUIService&) = delete;

    virtual void BeginUpdate();
    virtual void EndUpdate();
    virtual void SetDontCalculate(bool Value);
    virtual void UpdateOpenWindows();
    // The open windows fit their column widths again (columns were shown
    // or hidden).
    virtual void UpdateOpenWindowWidths();
    // The categories window and the rates grid (skipped while verifying).
    virtual void RefreshCategories();
    // The fee-earner grid and the totals window's fee-earner box.
    virtual void RefreshFeeEarners();
    // The parts grid and the part-rates window.
    virtual void RefreshParts();
    virtual void RefreshParties();
    // The search window's list of parts (when open).
    virtual void UpdateSearchPartsList();
};

struct TLinkedListUIAccess
{
    TLinkedListUIService* operator->() const;
    TLinkedListUIService& operator*() const { return *operator->(); }
};
inline constexpr TLinkedListUIAccess LinkedUI{};
// Installs Service (not owned) and returns the one it replaces; nullptr
// restores the headless hub.
TLinkedListUIService* InstallLinkedListUIService(TLinkedListUIService* Service);

class TkrLinkedList : public TkrDataList
{
public:
    TkrLinkedList(TGridObject* AParent, TkrDataType ListDataType, bool OwnsObjects);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    TLinkedDataType LinkedDataType() const { return FLinkedDataType; }
    static TLinkedDataType LinkedTypeOf(TkrDataType Type);

    void SetCurrentItemIndex(int Value) override;
    TGridItem* Add(TGridItem* Obj, int Index) override;
    void Clear() override;
    void Delete(TGridItem* Obj, bool FreeMem, bool ExFlag = false) override;
    using TkrDataList::Delete;
    // One by one, through Delete (each takes its assignments with it).
    void DeleteItems(const QList<TGridItem*>& Items, bool FreeMem) override;
    void MoveItem(int MoveFrom, int MoveTo, bool Copy) override;
    using TkrDataList::MoveItem;
    void Sort(TListSortCompareEx SortProc, bool AllowUndo) override;
    void SwapItems(int Item1, int Item2) override;
    // Finds the positions and swaps them, so the object form is linked too.
    void SwapItems(TGridItem* Obj1, TGridItem* Obj2) override;

    // A fee earner (counsel) added for an existing assignment: no new
    // assignment is made; the one at WAIndex, when there is one, links the
    // new position. Null for lists of other kinds or without a bill.
    TGridItem* AddFeeEarnerForWorkAssignment(TGridItem* Obj, int WAIndex, int Index);
    TGridItem* AddCounselForWorkAssignment(TGridItem* Obj, int WAIndex, int Index);
    // The list and the bill's assignments emptied, without checks.
    void ClearFeeEarnersAndWorkAssignments();
    void ClearCounselAndWorkAssignments();
    // Deletes the fee earner (counsel), its assignments and their work.
    void DeleteFeeEarnerAndWorkAssignment(TGridItem* Obj, bool FreeMem);
    void DeleteCounselAndWorkAssignment(TGridItem* Obj, bool FreeMem);
    void MoveLinkedItems(int MoveFrom, int MoveTo);
    void SwapLinkedItems(int Item1, int Item2);

private:
    TLinkedListBill* Bill() const;
    TGridItem* AddForAssignment(TGridItem* Obj, int WAIndex, int Index, bool Counsel);
    void DeletePersonAndAssignments(TGridItem* Obj, bool FreeMem, bool Counsel);
    void LinkedSortRange(const TListSortCompareEx& SortProc, int L, int R);
    void RefreshKind();

    TLinkedDataType FLinkedDataType;
};

namespace kr {
// Renumbering of a stored position x for each list change.
int32_t LinkedAfterMove(int32_t x, int MoveFrom, int MoveTo);
int32_t LinkedAfterSwap(int32_t x, int Item1, int Item2);
int32_t LinkedAfterInsert(int32_t x, int Index);
// The deleted position itself becomes -1.
int32_t LinkedAfterDelete(int32_t x, int Index);
} // namespace kr
