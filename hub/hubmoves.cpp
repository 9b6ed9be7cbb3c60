// Moving and copying work to another place of the current part or to
// another part.

#include "hub/commandhub.h"

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/casefile/current.h"
#include "core/casefile/currentlists.h"
#include "core/casefile/useredit.h"
#include "core/framework/krlist.h"
#include "core/framework/prompt.h"
#include "core/model/party.h"
#include "core/model/pendingworkbill.h"
#include "core/work/attendance.h"
#include "core/work/disbursement.h"
#include "core/work/partywork.h"

namespace {

// The part's own lists that work may be moved into (not its rates, steps
// or party work, which are reached through the item picked).
TkrList* PartListOf(TPart* Part, TkrDataType DataType)
{
    // A null result means the type has no list directly on the part, and the two callers treat it
    // differently. MoveOrCopyToLocation hands it to TransferObjects, which refuses a null target,
    // while MoveOrCopyToPart first tries the party work lists.
    switch (DataType) {
    case dtDocuments:
    case dtTWAtts:
    case dtMiscDisbs:
    case dtCostsAtts:
    case dtCostsDisbs: return kr::PartListOfType(Part, DataType);
    default: return nullptr;
    }
}

// The new item takes the class that the target list reports, not the class of the object being
// moved, so work can change class on its way into another list. The result is null when the list
// names no class, the class has no constructor function, or what it makes is not a TKRPersistent.
std::unique_ptr<TKRPersistent> NewItemFor(const TkrList& List)
{
    TkrObjClass Class = List.DataType();
    if (!Class || !Class->Construct)
        return nullptr;
    std::unique_ptr<TGridObject> Made = Class->Construct(nullptr);
    auto* Persistent = dynamic_cast<TKRPersistent*>(Made.get());
    if (!Persistent)
        return nullptr;
    // Both pointers refer to one object, so Made must let go before the returned pointer takes
    // over, or it would be destroyed twice. Until the cast has succeeded Made keeps it, and an
    // unsuitable object is destroyed on return.
    Made.release();
    return std::unique_ptr<TKRPersistent>(Persistent);
}

} // namespace

// A move is a copy into the target followed by deletion of the original, so the target holds new
// objects in both cases and Created is how a caller gets at them. The result is true as soon as
// one object has gone across, even if others were skipped.
bool TCommandHub::TransferObjects(TkrList* Target, const QList<TkrObj*>& Objects, bool Copy,
                                  QList<TkrObj*>* Created)
{
    if (!Target || Objects.isEmpty())
        return false;
    // The first object's container stands for the whole selection: the undo entry and the pending
    // fields below describe every object by this list's type. Callers should therefore pass
    // objects from one list. A target equal to the source is refused.
    auto* Source = dynamic_cast<TkrList*>(Objects.first()->ParentContainer());
    if (!Source || Source == Target)
        return false;
    // The entry is made before the loop, while the originals are still in their lists. It comes
    // back as a raw pointer, which is wrapped to pass ownership to AddUserEdit; a null entry skips
    // the recording but not the transfer.
    if (TUserEdit* Entry = CreateUserEditNotAdded(Copy ? udRowCopy : udRowMove, Source->ListType(), Objects, wtNone)) {
        Entry->SetField(QStringLiteral("to ") + Target->ListName());
        AddUserEdit(std::unique_ptr<TUserEdit>(Entry), false);
    }
    bool Moved = false;
    for (TkrObj* Object : Objects) {
        std::unique_ptr<TKRPersistent> Item = NewItemFor(*Target);
        if (!Item)
            continue;
        Item->Assign(Object);
        // The proposals go in after Assign, so that copying the fields cannot overwrite them, and
        // before the original is deleted, because its owner is still needed to find the part.
        if (Target->ListType() == dtPendingAtts || Target->ListType() == dtPendingDisbs)
            AssignPendingFields(Item.get(), Object, Source->ListType());
        // A list that refuses the item leaves it to its giver.
        if (!Target->Add(Item.get(), -1) || Target->IndexOf(Item.get()) < 0)
            continue;
        // Ownership passes here, once IndexOf has shown that the list really holds the item.
        // Releasing earlier would leak a refused item, and not releasing would destroy one that
        // the list still points to.
        TkrObj* Added = Item.release();
        if (Created)
            Created->append(Added);
        Moved = true;
        // The original goes only after its replacement is in place, so an object skipped above
        // stays where it was.
        if (!Copy)
            if (auto* From = dynamic_cast<TkrList*>(Object->ParentContainer()))
                From->Delete(Object, true);
    }
    return Moved;
}

bool TCommandHub::MoveOrCopyToLocation(TkrDataType LocationType, const QList<TkrObj*>& Objects, bool Copy)
{
    TPart* Part = Current->Part();
    TBill* Bill = Current->Bill();
    if (!Part || !Bill || Objects.isEmpty())
        return false;
    // With no chooser set the answer is -1, the same as a cancelled choice, so moves into steps or
    // party work then end without a transfer.
    const auto Choose = [this](const QString& Caption, const QStringList& Items) {
        return FChooser ? FChooser(Caption, Items) : -1;
    };
    kr::TUpdateBracket Bracket(*this);
    TkrList* Target = nullptr;
    if (LocationType == dtProcStepAtts || LocationType == dtProcStepDisbs) {
        TkrDataList* Steps = Part->ProceduralSteps();
        // Each step by its number as the user sees it; a new step last.
        QStringList Items;
        for (int i = 0; i < Steps->Count(); ++i)
            Items << QString::number(i + 1) + QStringLiteral(" - ") +
                         static_cast<TKRWork*>(Steps->GetItem(i))->Description();
        Items << QStringLiteral("<Create new procedural step>");
        const int Choice = Choose(QStringLiteral("Select a procedural step"), Items);
        if (Choice < 0 || Choice >= Items.size())
            return false;
        TProceduralStep* Step = nullptr;
        // The last entry is the extra one. With three steps there are four items: choices 0 to 2
        // pick an existing step and 3 creates one.
        if (Choice == Items.size() - 1) {
            Step = dynamic_cast<TProceduralStep*>(Steps->Add(nullptr, -1));
            if (!Step)
                return false;
            // The new step gets an undo entry of its own, recorded ahead of the one
            // TransferObjects makes for the work moved into it.
            TUndoUIService::CreateUserEdit(udAddItem, dtProcSteps, {Step}, wtNone);
        } else {
            Step = dynamic_cast<TProceduralStep*>(Steps->GetItem(Choice));
        }
        if (!Step)
            return false;
        Target = LocationType == dtProcStepAtts ? static_cast<TkrList*>(Step->Attendances())
                                                : static_cast<TkrList*>(Step->Disbursements());
    } else if (IsPartyWorkType(LocationType)) {
        TkrDataList* Parties = Bill->Parties();
        if (Parties->Count() == 0) {
            ShowMessage(QStringLiteral("Please create a party first."));
            return false;
        }
        QStringList Items;
        for (int i = 0; i < Parties->Count(); ++i)
            Items << static_cast<TParty*>(Parties->GetItem(i))->Description();
        const int Choice = Choose(QStringLiteral("Select a party..."), Items);
        // The choice is a position among the bill's parties but is used as a position in the
        // part's party work, so the two lists must keep the same order. The range check covers a
        // part that has fewer entries.
        if (Choice < 0 || !Part->PartyWork()->IndexInRange(Choice))
            return false;
        Target = kr::PartyWorkListOfType(static_cast<TPartyWork*>(Part->PartyWork()->GetItem(Choice)), LocationType);
    } else if (LocationType == dtPendingAtts) {
        Target = Bill->PendingAtts();
    } else if (LocationType == dtPendingDisbs) {
        Target = Bill->PendingDisbs();
    } else {
        Target = PartListOf(Part, LocationType);
    }
    return TransferObjects(Target, Objects, Copy, nullptr);
}

void TCommandHub::AssignPendingFields(TkrObj* Pending, const TkrObj* Source, TkrDataType SourceLocation)
{
    auto* Item = dynamic_cast<TPendingWorkItem*>(Pending);
    // Work that is already pending keeps the proposals Assign left it with; taking them from its
    // present list would lose where it first came from.
    if (!Item || !Source || dynamic_cast<const TPendingWorkItem*>(Source))
        return;
    const bool SameKind = (dynamic_cast<TAttendance*>(Pending) && dynamic_cast<const TAttendance*>(Source))
                          || (dynamic_cast<TDisbursement*>(Pending) && dynamic_cast<const TDisbursement*>(Source));
    if (!SameKind)
        return;
    TBill* Bill = Current->Bill();
    auto* Owner = const_cast<TkrObj*>(Source)->FindOwner(u"TPart");
    if (auto* SourcePart = dynamic_cast<TPart*>(Owner); SourcePart && Bill)
        Item->SetProposedPartID(Bill->GetPartIDFromStr(SourcePart->DescriptionWithPartNo(), true));
    Item->SetProposedLocation(SourceLocation);
    // The party is read from the current party work, not from the source object, so this relies on
    // the work coming from the party that is current.
    if (TPartyWork* Work = IsPartyWorkType(SourceLocation) ? Current->PartyWork() : nullptr)
        if (TkrObj* Party = Work->Party())
            Item->SetProposedPartyID(static_cast<int32_t>(Party->krID()));
}

bool TCommandHub::MoveOrCopyToPart(int PartPos, const QList<TkrObj*>& Objects, QList<TkrObj*>& Created, bool Copy)
{
    TBill* Bill = Current->Bill();
    if (!Bill || !Bill->Parts()->IndexInRange(PartPos) || Objects.isEmpty())
        return false;
    auto* Part = static_cast<TPart*>(Bill->Parts()->GetItem(PartPos));
    auto* Source = dynamic_cast<TkrList*>(Objects.first()->ParentContainer());
    if (!Source)
        return false;
    // Work keeps its type across parts: it goes to the list of the same type in the chosen part. A
    // type with no such list leaves the target null, and choosing the part the work is already in
    // makes target and source equal; TransferObjects returns false for both.
    const TkrDataType DataType = Source->ListType();
    kr::TUpdateBracket Bracket(*this);
    TkrList* Target = PartListOf(Part, DataType);
    if (!Target && IsPartyWorkType(DataType)) {
        // The same party's work in the other part.
        auto* Work = dynamic_cast<TPartyWork*>(Source->ParentObject());
        // Parties are matched by position: work from the second party, index 1, goes to index 1 in
        // the other part. An owner that cannot be found gives -1.
        const int Party = Work && Work->ParentContainer() ? Work->ParentContainer()->IndexOf(Work) : -1;
        if (Part->PartyWork()->IndexInRange(Party))
            Target = kr::PartyWorkListOfType(static_cast<TPartyWork*>(Part->PartyWork()->GetItem(Party)), DataType);
    }
    return TransferObjects(Target, Objects, Copy, &Created);
}
