/*
 * Keeps the lists of a bill in step with each other. Other objects refer to entries of these lists
 * by position, and each part holds a rates list that runs parallel to the categories, so a change
 * to one list has to be carried into the others. The list operations generally run the inherited
 * operation and then branch on the linked type to renumber stored positions through the small
 * rules in kr. Positions and copies needed afterwards are taken before the inherited call. A list
 * with no bill above it gets just the plain operation, and screen work goes through a replaceable
 * service.
 */
#include "core/model/linkedlist.h"

#include "core/framework/karvell.h"
#include "core/framework/ui.h"
#include "core/model/category.h"
#include "core/model/rates.h"

#include <vector>

namespace {

// Returns a reference to the pointer, so installing a service writes the same slot that the
// accessor reads. The local static is set up on first use and does not depend on initialisation
// order between source files.
TLinkedListUIService*& InstalledLinkedListUI()
{
    static TLinkedListUIService* Installed = nullptr;
    return Installed;
}

// Stands in when no service is installed. Its methods have empty bodies, so callers can use the
// accessor without testing for null.
TLinkedListUIService& HeadlessLinkedListUI()
{
    static TLinkedListUIService Headless;
    return Headless;
}

// One linked operation: the totals stop before its first step, and the
// hub's batch update keeps them from starting again (every step marks the
// file changed) until the last step is done. Nothing when the plain list
// operation runs alone.
class TLinkedStep
{
public:
    // The flag is kept because the destructor has to make the same decision: EndUpdate must run
    // exactly when BeginUpdate did.
    explicit TLinkedStep(bool Linked) : FLinked(Linked)
    {
        if (!FLinked)
            return;
        UI->StopCalcThread();
        LinkedUI->BeginUpdate();
    }
    ~TLinkedStep()
    {
        // Runs on early returns and exceptions too, so the many exits of Add and Delete cannot
        // leave an update open.
        if (FLinked)
            LinkedUI->EndUpdate();
    }
    // A copy would call EndUpdate a second time for a single BeginUpdate.
    TLinkedStep(const TLinkedStep&) = delete;
    TLinkedStep& operator=(const TLinkedStep&) = delete;

private:
    bool FLinked;
};

// Recalculation stays suspended while an assignment's work is deleted.
class LinkedDontCalculate
{
public:
    LinkedDontCalculate() { LinkedUI->SetDontCalculate(true); }
    // Passes false whatever the setting was before; the earlier value is not remembered, so these
    // scopes should not be nested.
    ~LinkedDontCalculate() { LinkedUI->SetDontCalculate(false); }
    LinkedDontCalculate(const LinkedDontCalculate&) = delete;
    LinkedDontCalculate& operator=(const LinkedDontCalculate&) = delete;
};

// Gives null for a null list and for an item of another type. The index goes to ItemAt unchecked.
template <class T>
T* LinkedItemAs(TkrList* List, int Index)
{
    return List ? dynamic_cast<T*>(List->ItemAt(Index)) : nullptr;
}

// Every part of the bill as the linked lists see it.
std::vector<TLinkedPart*> LinkedPartsOf(const TLinkedListBill& Bill)
{
    // The pointers are not owned and are good only while the parts live, so Delete collects them
    // after the part has gone. Items of other types are skipped, so a place in this vector need
    // not equal the position in the bill's list.
    std::vector<TLinkedPart*> Parts;
    if (TkrDataList* List = Bill.LinkedParts())
        for (int i = 0; i < List->Count(); ++i)
            if (auto* Part = dynamic_cast<TLinkedPart*>(List->GetItem(i)))
                Parts.push_back(Part);
    return Parts;
}

// Renumbers the linked index of every assignment of the list.
template <class Map>
void LinkedRenumberAssignments(TkrDataList* List, Map Rule)
{
    if (!List)
        return;
    // The rule also receives -1 from assignments that point at nobody, so it has to map -1 to
    // itself.
    for (int i = 0; i < List->Count(); ++i)
        if (auto* A = dynamic_cast<TLinkedAssignment*>(List->GetItem(i)))
            A->SetLinkedIndex(Rule(A->LinkedIndex()));
}

// Renumbers both category positions of every fee earner, with the
// embedded-disbursement question switched off meanwhile.
template <class Map>
void LinkedRenumberFeeEarnerCategories(const TLinkedListBill& Bill, Map Rule)
{
    TkrDataList* List = Bill.LinkedFeeEarners();
    if (!List)
        return;
    for (int i = 0; i < List->Count(); ++i) {
        auto* FE = dynamic_cast<TLinkedFeeEarner*>(List->GetItem(i));
        if (!FE)
            continue;
        FE->SetCheckDisbs(false);
        try {
            // Both new positions are worked out from the old ones and handed over in one call, so
            // the fee earner is not left with one renumbered and one old position between two
            // setters.
            FE->RenumberCategoryIndexes(Rule(FE->CategoryIndex()), Rule(FE->SchCategoryIndex()));
        } catch (...) {
            FE->SetCheckDisbs(true);
            throw;
        }
        FE->SetCheckDisbs(true);
    }
}

template <class Map>
void LinkedRenumberSuccessFees(const TLinkedListBill& Bill, Map Rule)
{
    for (TLinkedPart* Part : LinkedPartsOf(Bill))
        Part->SetSuccessFeeAssignment(Rule(Part->SuccessFeeAssignment()));
}

// Skips the refresh while a file is being verified; the data changes around it still take place.
void LinkedRefreshCategories()
{
    if (!UI->VerifyingFile())
        LinkedUI->RefreshCategories();
}

} // namespace

// The services

TLinkedListBill::~TLinkedListBill() = default;
// Empty defaults, so a bill that has no use for these party notifications need not override them.
void TLinkedListBill::PartyListAdded(int) {}
void TLinkedListBill::PartyListDeleted(int, bool) {}
void TLinkedListBill::PartyListMoved(int, int) {}
void TLinkedListBill::PartyListSwapped(int, int) {}
void TLinkedListBill::PartyListCleared() {}
void TLinkedListBill::AddPartyWorkToPart(TLinkedPart*) {}
void TLinkedListBill::UpdateCurrentPartyWork(int) {}

TLinkedListUIService::TLinkedListUIService() = default;
TLinkedListUIService::~TLinkedListUIService() = default;
// These need real bodies, since the headless service is an instance of this very class.
void TLinkedListUIService::BeginUpdate() {}
void TLinkedListUIService::EndUpdate() {}
void TLinkedListUIService::SetDontCalculate(bool) {}
void TLinkedListUIService::UpdateOpenWindows() {}
void TLinkedListUIService::UpdateOpenWindowWidths() {}
void TLinkedListUIService::RefreshCategories() {}
void TLinkedListUIService::RefreshFeeEarners() {}
void TLinkedListUIService::RefreshParts() {}
void TLinkedListUIService::UpdateSearchPartsList() {}
void TLinkedListUIService::RefreshParties() {}

// The slot is read on each call, so a newly installed service takes effect at once. Changing it
// between BeginUpdate and EndUpdate would send the two calls to different services.
TLinkedListUIService* TLinkedListUIAccess::operator->() const
{
    TLinkedListUIService* Service = InstalledLinkedListUI();
    return Service ? Service : &HeadlessLinkedListUI();
}

// The caller keeps ownership: nothing here deletes a service, so it must stay alive while
// installed. Passing null goes back to the headless one, and the returned pointer lets the caller
// restore what was there.
TLinkedListUIService* InstallLinkedListUIService(TLinkedListUIService* Service)
{
    TLinkedListUIService* Previous = InstalledLinkedListUI();
    InstalledLinkedListUI() = Service;
    return Previous;
}

// Renumbering rules

namespace kr {

// Gives the new position of the item that stood at x. Moving 1 to 3 turns 1 into 3, 2 into 1 and 3
// into 2, while 0 and 4 stay. Moving 3 to 1 turns 3 into 1, 1 into 2 and 2 into 3. A stored -1 is
// unchanged as long as both positions are real ones.
int32_t LinkedAfterMove(int32_t x, int MoveFrom, int MoveTo)
{
    if (x == MoveFrom)
        return MoveTo;
    if (MoveTo < MoveFrom && x >= MoveTo && x < MoveFrom)
        return x + 1;
    if (MoveFrom < MoveTo && x > MoveFrom && x <= MoveTo)
        return x - 1;
    return x;
}

// Swapping 2 and 5 turns 2 into 5 and 5 into 2 and leaves the rest. With equal positions nothing
// changes.
int32_t LinkedAfterSwap(int32_t x, int Item1, int Item2)
{
    if (x == Item1)
        return Item2;
    if (x == Item2)
        return Item1;
    return x;
}

// Inserting at 2 leaves 1 alone and turns 2 into 3, because the old item there is pushed down.
// Index must be a real position: with -1 even a stored -1 would become 0, so callers test the
// index first or pass the position the item really got.
int32_t LinkedAfterInsert(int32_t x, int Index)
{
    return x >= Index ? x + 1 : x;
}

// Deleting 2 turns 2 into -1, meaning no link, turns 3 into 2 and leaves 1. A stored -1 stays -1.
int32_t LinkedAfterDelete(int32_t x, int Index)
{
    if (x == Index)
        return -1;
    return x > Index ? x - 1 : x;
}

} // namespace kr

// TkrLinkedList

const TkrClassInfo& TkrLinkedList::StaticClass()
{
    static const TkrClassInfo Info{"TkrLinkedList", &TkrDataList::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& TkrLinkedList::ClassType() const { return StaticClass(); }

// The linked type is fixed here from the data type; the operations below branch on it.
TkrLinkedList::TkrLinkedList(TGridObject* AParent, TkrDataType ListDataType, bool OwnsObjects)
    : TkrDataList(AParent, ListDataType, OwnsObjects), FLinkedDataType(LinkedTypeOf(ListDataType))
{
}

TLinkedDataType TkrLinkedList::LinkedTypeOf(TkrDataType Type)
{
    switch (Type) {
    case dtCategories: return ldtCategory;
    case dtFeeEarners: return ldtFeeEarner;
    case dtParties: return ldtParty;
    case dtParts: return ldtPart;
    case dtCounsel: return ldtCounsel;
    case dtSuccessFees: return ldtSuccessFees;
    case dtWorkAssignments: return ldtWorkAssignment;
    case dtCounselAssignments: return ldtCounselAssignment;
    // Lists of other types fall through to the default branches and have no linked work done.
    default: return ldtNone;
    }
}

// Looked up afresh on each call, and null when no owner of that class is found or it does not
// offer the bill interface. Callers take null to mean that there is nothing to link.
TLinkedListBill* TkrLinkedList::Bill() const
{
    return dynamic_cast<TLinkedListBill*>(const_cast<TkrLinkedList*>(this)->FindOwner(u"TBill"));
}

void TkrLinkedList::RefreshKind()
{
    switch (FLinkedDataType) {
    case ldtCategory: LinkedRefreshCategories(); break;
    case ldtParty: LinkedUI->RefreshParties(); break;
    case ldtPart: LinkedUI->RefreshParts(); break;
    case ldtFeeEarner: LinkedUI->RefreshFeeEarners(); break;
    default: break;
    }
}

void TkrLinkedList::SetCurrentItemIndex(int Value)
{
    // The inherited change comes first, so the bill is told when the list already has its new
    // current item.
    TkrDataList::SetCurrentItemIndex(Value);
    if (FLinkedDataType == ldtParty)
        if (TLinkedListBill* B = Bill())
            B->UpdateCurrentPartyWork(Value);
}

// Adding

TGridItem* TkrLinkedList::Add(TGridItem* Obj, int Index)
{
    TLinkedListBill* B = Bill();
    // Reading a file brings every position with it: nothing is renumbered
    // and no assignment is made for the items read.
    if (UI->LoadingFile() && !UI->GetImportInProgress())
        B = nullptr;
    // With B cleared for a file being read, this step does nothing either. An import keeps B, so
    // imported items are linked like ones added by hand.
    const TLinkedStep Step(B != nullptr);
    // Done with the requested index before the insertion. An item that goes to the end pushes
    // nothing down, so no stored position changes then.
    if (B && FLinkedDataType == ldtSuccessFees && IndexValid(Index))
        LinkedRenumberSuccessFees(*B, [Index](int32_t x) { return kr::LinkedAfterInsert(x, Index); });
    TGridItem* Item = TkrDataList::Add(Obj, Index);
    // An item that did not end up in the list, or is not a TkrObj, is handed back without any
    // linked work.
    if (!Item || !dynamic_cast<TkrObj*>(Item) || IndexOf(Item) < 0)
        return Item;
    if (!B) {
        DataChanged();
        return Item;
    }
    // Index may be -1, so the place the item really took is read back from the list.
    const int Position = RealPosition(Item);
    switch (FLinkedDataType) {
    case ldtCategory: {
        auto* Cat = dynamic_cast<TCategory*>(Item);
        for (TLinkedPart* Part : LinkedPartsOf(*B)) {
            TkrDataList* Rates = Part->LinkedRates();
            // Each part's rates get their entry at the same index as the category, which keeps
            // rate r of a part belonging to category r.
            if (auto* R = Rates ? dynamic_cast<TRates*>(Rates->Add(nullptr, Index)) : nullptr)
                R->SetCategory(Cat);
        }
        if (Index >= 0)
            LinkedRenumberFeeEarnerCategories(*B, [Index](int32_t x) { return kr::LinkedAfterInsert(x, Index); });
        LinkedRefreshCategories();
        DataChanged();
        break;
    }
    case ldtParty:
        B->PartyListAdded(Index);
        LinkedUI->RefreshParties();
        DataChanged();
        break;
    case ldtPart: {
        B->PartAdded(Index);
        auto* NewPart = dynamic_cast<TLinkedPart*>(Item);
        if (NewPart) {
            // The new part's rates: one entry per category, unless the
            // budgeting edition finds them there already.
            TkrDataList* Rates = NewPart->LinkedRates();
            TkrDataList* Cats = B->LinkedCategories();
            if (Rates && Cats && !(Karvell->BudgetEdition() && Rates->Count() == Cats->Count()))
                for (int c = 0; c < Cats->Count(); ++c)
                    if (auto* R = dynamic_cast<TRates*>(Rates->Add(nullptr, -1)))
                        R->SetCategory(dynamic_cast<TCategory*>(Cats->GetItem(c)));
            B->AddPartyWorkToPart(NewPart);
            // A new part starts with its own position as its rates source.
            NewPart->SetLinkedRatesSource(Position);
            // Views over every part's rates now see the new part's.
            B->PartsChanged();
            // Sources at or after an inserted part move up by one. Inserting at 1 turns a source
            // of 1 into 2 and leaves 0. The new part is left out, since its source is already the
            // new position, and an append with -1 moves nobody.
            if (Index != -1 && Position == Index)
                for (TLinkedPart* Part : LinkedPartsOf(*B))
                    if (Part != NewPart && Part->LinkedRatesSource() >= Index)
                        Part->SetLinkedRatesSource(Part->LinkedRatesSource() + 1);
        }
        LinkedUI->RefreshParts();
        DataChanged();
        break;
    }
    case ldtFeeEarner:
    case ldtCounsel: {
        const bool Counsel = FLinkedDataType == ldtCounsel;
        TkrDataList* Assignments = Counsel ? B->LinkedCounselAssignments() : B->LinkedWorkAssignments();
        // Must come before the new assignment is added, or that one would be shifted from Position
        // to Position + 1 as well. For an append no stored index reaches Position, so nothing
        // changes.
        LinkedRenumberAssignments(Assignments, [Position](int32_t x) { return kr::LinkedAfterInsert(x, Position); });
        if (Assignments)
            if (auto* A = dynamic_cast<TLinkedAssignment*>(Assignments->Add(nullptr, -1)))
                A->SetLinkedIndex(Position);
        DataChanged();
        if (!Counsel)
            LinkedUI->RefreshFeeEarners();
        // Runs once the renumbering is done and the new assignment points at its person, so the
        // bill checks indexes that agree with the list.
        B->ValidateAssignments(true);
        DataChanged();
        break;
    }
    default: DataChanged(); break;
    }
    return Item;
}

TGridItem* TkrLinkedList::AddForAssignment(TGridItem* Obj, int WAIndex, int Index, bool Counsel)
{
    if (FLinkedDataType != (Counsel ? ldtCounsel : ldtFeeEarner))
        return nullptr;
    TLinkedListBill* B = Bill();
    if (!B)
        return nullptr;
    // The inherited Add is called on purpose: this class's own Add would create another
    // assignment, while here the existing one at WAIndex is to receive the person.
    TGridItem* Item = TkrDataList::Add(Obj, Index);
    if (!dynamic_cast<TkrObj*>(Item) || IndexOf(Item) < 0)
        return nullptr;
    TkrDataList* Assignments = Counsel ? B->LinkedCounselAssignments() : B->LinkedWorkAssignments();
    // If there is no assignment at WAIndex the person still stays in the list and is returned.
    if (auto* A = LinkedItemAs<TLinkedAssignment>(Assignments, WAIndex))
        A->SetLinkedIndex(RealPosition(Item));
    return Item;
}

TGridItem* TkrLinkedList::AddFeeEarnerForWorkAssignment(TGridItem* Obj, int WAIndex, int Index)
{
    return AddForAssignment(Obj, WAIndex, Index, false);
}

TGridItem* TkrLinkedList::AddCounselForWorkAssignment(TGridItem* Obj, int WAIndex, int Index)
{
    return AddForAssignment(Obj, WAIndex, Index, true);
}

// Deleting

void TkrLinkedList::DeleteItems(const QList<TGridItem*>& Items, bool FreeMem)
{
    // One at a time by object rather than by index, since each deletion shifts the positions
    // behind it and Delete looks the position up again.
    for (TGridItem* Item : Items)
        Delete(Item, FreeMem);
}

void TkrLinkedList::Delete(TGridItem* Obj, bool FreeMem, bool ExFlag)
{
    // With ExFlag a person takes their assignments along. Without it the assignments remain, and
    // those of the deleted person get index -1 further down.
    if (ExFlag && (FLinkedDataType == ldtFeeEarner || FLinkedDataType == ldtCounsel)) {
        const TLinkedStep Step(Bill() != nullptr);
        DeletePersonAndAssignments(Obj, FreeMem, FLinkedDataType == ldtCounsel);
        if (FLinkedDataType == ldtFeeEarner)
            LinkedUI->RefreshFeeEarners();
        return;
    }
    // Taken before anything is deleted, because the object can no longer be found in the list
    // afterwards. An object that is not in the list ends the call here.
    const int N = RealPosition(Obj);
    if (N < 0)
        return;
    TLinkedListBill* B = Bill();
    const TLinkedStep Step(B != nullptr);

    // A deleted part's rates stay available to the parts that used them.
    int DeletedSource = -1;
    std::vector<std::unique_ptr<TRatesClass>> KeptRates;
    if (B && FLinkedDataType == ldtPart) {
        if (auto* Part = dynamic_cast<TLinkedPart*>(Obj)) {
            // A part that borrowed its rates passes its source on to the parts that relied on it.
            // One with its own rates has them copied now, before the deletion can free them.
            if (Part->LinkedUsesRatesFromAnotherPart()) {
                DeletedSource = Part->LinkedRatesSource();
            } else if (TkrDataList* Rates = Part->LinkedRates()) {
                for (int i = 0; i < Rates->Count(); ++i) {
                    auto Copy = std::make_unique<TRatesClass>();
                    if (auto* R = dynamic_cast<TRatesClass*>(Rates->GetItem(i)))
                        Copy->AssignUnits(*R);
                    // An entry is added even when the rate could not be read, so copy r keeps
                    // matching rate r.
                    KeptRates.push_back(std::move(Copy));
                }
            }
        }
    }

    if (ExFlag && (FLinkedDataType == ldtWorkAssignment || FLinkedDataType == ldtCounselAssignment)) {
        // Without a bill the assignment's work cannot be found: nothing is
        // deleted at all.
        if (!B)
            return;
        // The work goes first, while N still names this assignment in the list. The suspension
        // ends with this block, before the assignment itself is removed.
        LinkedDontCalculate Suspended;
        if (FLinkedDataType == ldtWorkAssignment)
            B->DeleteByWorkAssignment(N, FreeMem);
        else
            B->DeleteByCounselAssignment(N, FreeMem);
    }
    // Called while the category is still in the list. The category case below does not touch the
    // fee earners, so whatever they need has to happen in this call.
    if (B && FLinkedDataType == ldtCategory)
        if (auto* Cat = dynamic_cast<TCategory*>(Obj))
            B->UpdateFEOnDeleteCategory(Cat);

    // The inherited deletion re-establishes the current objects of the hub;
    // the renumbering below leaves them as they are.
    TkrDataList::Delete(Obj, FreeMem, ExFlag);

    if (!B) {
        DataChanged();
        return;
    }
    switch (FLinkedDataType) {
    case ldtCategory:
        // Removes the same position from every part's rates, so the later rates stay lined up with
        // the categories that moved down.
        for (TLinkedPart* Part : LinkedPartsOf(*B))
            if (TkrDataList* Rates = Part->LinkedRates(); Rates && Rates->IndexInRange(N))
                Rates->Delete(N, FreeMem);
        B->PartsChanged();
        LinkedRefreshCategories();
        DataChanged();
        break;
    case ldtParty:
        B->PartyListDeleted(N, FreeMem);
        LinkedUI->RefreshParties();
        DataChanged();
        break;
    case ldtPart: {
        B->PartDeleted(N);
        const std::vector<TLinkedPart*> Parts = LinkedPartsOf(*B);
        for (TLinkedPart* Part : Parts) {
            const int32_t Source = Part->LinkedRatesSource();
            if (Source == N) {
                if (DeletedSource >= 0) {
                    // DeletedSource was read before the deletion and may itself have moved. If
                    // part 1 is deleted and used the rates of part 3, its users now point at 2;
                    // had it used part 0, they would point at 0.
                    Part->StoreLinkedRatesSource(N < DeletedSource ? DeletedSource - 1 : DeletedSource);
                } else {
                    TkrDataList* Rates = Part->LinkedRates();
                    // Copies are matched by position, so they are used only when both lists have
                    // the same length.
                    if (Rates && static_cast<int>(KeptRates.size()) == Rates->Count())
                        for (int r = 0; r < Rates->Count(); ++r)
                            if (auto* Target = dynamic_cast<TRates*>(Rates->GetItem(r)))
                                Target->AssignEx(KeptRates[static_cast<size_t>(r)].get());
                    // Rates that could not be copied leave the part on its
                    // own rates rather than on whichever part now stands at
                    // the deleted position.
                    Part->StoreLinkedRatesSource(-1);
                }
            } else if (Source > N) {
                // Parts after the deleted one moved down, so a source of 4 becomes 3 when part 2
                // goes.
                Part->StoreLinkedRatesSource(Source - 1);
            }
        }
        LinkedUI->RefreshParts();
        DataChanged();
        break;
    }
    case ldtFeeEarner:
    case ldtCounsel: {
        const bool Counsel = FLinkedDataType == ldtCounsel;
        LinkedRenumberAssignments(Counsel ? B->LinkedCounselAssignments() : B->LinkedWorkAssignments(),
                                  [N](int32_t x) { return kr::LinkedAfterDelete(x, N); });
        DataChanged();
        if (!Counsel)
            LinkedUI->RefreshFeeEarners();
        DataChanged();
        break;
    }
    case ldtSuccessFees:
        LinkedRenumberSuccessFees(*B, [N](int32_t x) { return kr::LinkedAfterDelete(x, N); });
        DataChanged();
        break;
    default: DataChanged(); break;
    }
}

void TkrLinkedList::DeletePersonAndAssignments(TGridItem* Obj, bool FreeMem, bool Counsel)
{
    if (FLinkedDataType != (Counsel ? ldtCounsel : ldtFeeEarner))
        return;
    const int N = RealPosition(Obj);
    if (N < 0)
        return;
    TLinkedListBill* B = Bill();
    // The inherited deletion without ExFlag removes just the person; the loop below deals with the
    // assignments. FreeMem applies to the person alone.
    TkrDataList::Delete(Obj, FreeMem, false);
    TkrDataList* Assignments = B ? (Counsel ? B->LinkedCounselAssignments() : B->LinkedWorkAssignments()) : nullptr;
    if (Assignments) {
        // Runs from the end, so removing an entry does not make the loop skip the next one.
        // Several assignments may point at the same person, and all of them are removed.
        for (int i = Assignments->Count() - 1; i >= 0; --i) {
            TGridItem* Item = Assignments->ItemAt(i);
            auto* A = dynamic_cast<TLinkedAssignment*>(Item);
            if (!A)
                continue;
            // The assignment has no other owner once it leaves its list, so
            // it and its work are freed.
            if (A->LinkedIndex() == N) {
                // Through the assignment list's own deletion, so the bill
                // deletes the assignment's work with it.
                Assignments->Delete(Item, true, true);
            } else if (A->LinkedIndex() > N) {
                A->SetLinkedIndex(A->LinkedIndex() - 1);
            }
        }
    }
    LinkedUI->UpdateOpenWindows();
}

void TkrLinkedList::DeleteFeeEarnerAndWorkAssignment(TGridItem* Obj, bool FreeMem)
{
    DeletePersonAndAssignments(Obj, FreeMem, false);
}

void TkrLinkedList::DeleteCounselAndWorkAssignment(TGridItem* Obj, bool FreeMem)
{
    DeletePersonAndAssignments(Obj, FreeMem, true);
}

// Clearing

void TkrLinkedList::Clear()
{
    TLinkedListBill* B = Bill();
    const TLinkedStep Step(B != nullptr);
    TkrDataList::Clear();
    if (!B)
        return;
    switch (FLinkedDataType) {
    case ldtCategory:
        // No categories are left, so no part may keep a rate.
        for (TLinkedPart* Part : LinkedPartsOf(*B))
            if (TkrDataList* Rates = Part->LinkedRates())
                Rates->Clear();
        LinkedRefreshCategories();
        break;
    case ldtParty:
        B->PartyListCleared();
        LinkedUI->RefreshParties();
        break;
    // Every part loses its success fee link, as no position is valid in an empty list.
    case ldtSuccessFees: LinkedRenumberSuccessFees(*B, [](int32_t) { return -1; }); break;
    case ldtPart: LinkedUI->RefreshParts(); break;
    case ldtFeeEarner:
        LinkedUI->RefreshFeeEarners();
        // The assignments are not cleared here; the bill checks them against the empty list.
        B->ValidateAssignments(true);
        break;
    case ldtCounsel: B->ValidateAssignments(true); break;
    default: break;
    }
}

void TkrLinkedList::ClearFeeEarnersAndWorkAssignments()
{
    if (FLinkedDataType != ldtFeeEarner)
        return;
    // Goes straight to the inherited Clear, without the refresh and validation of this class's
    // Clear, because the assignments are emptied as well.
    TkrDataList::Clear();
    if (TLinkedListBill* B = Bill(); B && B->LinkedWorkAssignments())
        B->LinkedWorkAssignments()->Clear();
}

void TkrLinkedList::ClearCounselAndWorkAssignments()
{
    if (FLinkedDataType != ldtCounsel)
        return;
    TkrDataList::Clear();
    if (TLinkedListBill* B = Bill(); B && B->LinkedCounselAssignments())
        B->LinkedCounselAssignments()->Clear();
}

// Moving and swapping

void TkrLinkedList::MoveItem(int MoveFrom, int MoveTo, bool Copy)
{
    // A copy leaves the links alone, so it opens no step.
    const TLinkedStep Step(!Copy && Bill() != nullptr);
    TkrDataList::MoveItem(MoveFrom, MoveTo, Copy);
    if (Copy)
        return;
    MoveLinkedItems(MoveFrom, MoveTo);
    if (FLinkedDataType == ldtFeeEarner || FLinkedDataType == ldtCounsel)
        DataChanged();
}

void TkrLinkedList::MoveLinkedItems(int MoveFrom, int MoveTo)
{
    TLinkedListBill* B = Bill();
    if (!B)
        return;
    kr::TUpdateBracket Bracket(*LinkedUI);
    auto Rule = [MoveFrom, MoveTo](int32_t x) { return kr::LinkedAfterMove(x, MoveFrom, MoveTo); };
    // The assignments index the person list directly under the bill. A list of the same type held
    // deeper down must not renumber them.
    const bool ParentIsBill = dynamic_cast<TLinkedListBill*>(Parent()) == B;
    switch (FLinkedDataType) {
    case ldtCategory:
        for (TLinkedPart* Part : LinkedPartsOf(*B)) {
            TkrDataList* Rates = Part->LinkedRates();
            // A rates list that does not reach both positions is left as it is.
            if (Rates && Rates->IndexInRange(MoveFrom) && Rates->IndexInRange(MoveTo))
                Rates->MoveItem(MoveFrom, MoveTo, false);
            LinkedRefreshCategories();
        }
        LinkedRenumberFeeEarnerCategories(*B, Rule);
        break;
    case ldtParty: B->PartyListMoved(MoveFrom, MoveTo); break;
    case ldtPart:
        B->PartMoved(MoveFrom, MoveTo);
        for (TLinkedPart* Part : LinkedPartsOf(*B))
            if (Part->LinkedRatesSource() != -1)
                Part->StoreLinkedRatesSource(Rule(Part->LinkedRatesSource()));
        LinkedUI->RefreshParts();
        break;
    case ldtFeeEarner:
        if (ParentIsBill) {
            LinkedRenumberAssignments(B->LinkedWorkAssignments(), Rule);
            LinkedUI->RefreshFeeEarners();
        }
        break;
    case ldtCounsel:
        if (ParentIsBill)
            LinkedRenumberAssignments(B->LinkedCounselAssignments(), Rule);
        break;
    case ldtSuccessFees: LinkedRenumberSuccessFees(*B, Rule); break;
    default: break;
    }
}

void TkrLinkedList::SwapItems(int Item1, int Item2)
{
    const TLinkedStep Step(Bill() != nullptr);
    TkrDataList::SwapItems(Item1, Item2);
    SwapLinkedItems(Item1, Item2);
    if (FLinkedDataType == ldtFeeEarner || FLinkedDataType == ldtCounsel)
        DataChanged();
    // Still inside the step, whose destructor closes the update after this refresh.
    RefreshKind();
}

void TkrLinkedList::SwapItems(TGridItem* Obj1, TGridItem* Obj2)
{
    const int Index1 = RealPosition(Obj1);
    const int Index2 = RealPosition(Obj2);
    // Objects outside the list raise the list's own errors.
    if (Index1 < 0 || Index2 < 0) {
        TkrDataList::SwapItems(Obj1, Obj2);
        return;
    }
    // Goes through the index version, so the linked lists are swapped there and just once.
    SwapItems(Index1, Index2);
}

// Makes no refresh calls of its own: SwapItems does that afterwards, and a sort comes through here
// for each exchange.
void TkrLinkedList::SwapLinkedItems(int Item1, int Item2)
{
    TLinkedListBill* B = Bill();
    if (!B)
        return;
    auto Rule = [Item1, Item2](int32_t x) { return kr::LinkedAfterSwap(x, Item1, Item2); };
    const bool ParentIsBill = dynamic_cast<TLinkedListBill*>(Parent()) == B;
    switch (FLinkedDataType) {
    case ldtCategory:
        for (TLinkedPart* Part : LinkedPartsOf(*B)) {
            TkrDataList* Rates = Part->LinkedRates();
            if (Rates && Rates->IndexInRange(Item1) && Rates->IndexInRange(Item2))
                Rates->SwapItems(Item1, Item2);
        }
        LinkedRenumberFeeEarnerCategories(*B, Rule);
        break;
    case ldtParty: B->PartyListSwapped(Item1, Item2); break;
    case ldtPart:
        // A part on its own rates (stored -1) stays on them.
        for (TLinkedPart* Part : LinkedPartsOf(*B)) {
            const int32_t Source = Part->LinkedRatesSource();
            if (Source != -1 && (Source == Item1 || Source == Item2))
                Part->SetLinkedRatesSource(Rule(Source));
        }
        break;
    case ldtFeeEarner:
        if (ParentIsBill)
            LinkedRenumberAssignments(B->LinkedWorkAssignments(), Rule);
        break;
    case ldtCounsel:
        if (ParentIsBill)
            LinkedRenumberAssignments(B->LinkedCounselAssignments(), Rule);
        break;
    case ldtSuccessFees: LinkedRenumberSuccessFees(*B, Rule); break;
    default: break;
    }
}

// Sorting

void TkrLinkedList::Sort(TListSortCompareEx SortProc, bool AllowUndo)
{
    if (NoReorder() || !SortProc) {
        TkrDataList::Sort(std::move(SortProc), AllowUndo);
        return;
    }
    // Stopped here whether or not there is a bill; the step below does so only with one, and comes
    // after the pre-sort order has been written.
    UI->StopCalcThread();
    if (AllowUndo)
        for (int i = 0; i < Count(); ++i)
            GetItem(i)->SetPreSortOrder(i);
    // Remembered as an object, because its index changes during the sort; it is made current again
    // afterwards.
    TGridItem* Current = GetCurrentItem();
    const TLinkedStep Step(Bill() != nullptr);
    // An empty list would give the range 0 to -1 and ask for an item that does not exist.
    if (Count() > 0) {
        LinkedSortRange(SortProc, 0, Count() - 1);
    }
    if (Current)
        SetCurrentItem(Current);
    if (TLinkedListBill* B = Bill())
        B->ValidateAssignments(true);
}

// Quicksort in place over positions L to R, both included; equal items may change their order.
// With 3, 1, 2 the pivot is 1: exchanging positions 0 and 1 gives 1, 3, 2, then the right side
// takes 3 as pivot and ends at 1, 2, 3.
void TkrLinkedList::LinkedSortRange(const TListSortCompareEx& SortProc, int L, int R)
{
    // Every exchange renumbers the linked positions at once, so the per-part
    // lists end in the list's order.
    int i = L;
    do {
        i = L;
        int j = R;
        // Held as a pointer, so it stays the same object when an exchange moves it.
        TGridItem* Pivot = GetItem((L + R) / 2);
        do {
            // Neither scan checks the range. They stop because SortProc gives 0 for the pivot
            // against itself and orders items consistently; a comparison without these properties
            // could run past the ends.
            while (SortProc(GetItem(i), Pivot) < 0)
                ++i;
            while (SortProc(GetItem(j), Pivot) > 0)
                --j;
            if (i <= j) {
                if (i != j)
                    StoreSwap(i, j);
                // StoreSwap changes this list alone, so the linked positions follow here. When i
                // equals j the renumbering rules return their input.
                SwapLinkedItems(i, j);
                ++i;
                --j;
            }
        } while (i <= j);
        if (L < j)
            LinkedSortRange(SortProc, L, j);
        // Only the left side recurses; the right side is handled by going round the loop with a
        // new L.
        L = i;
    } while (i < R);
}
