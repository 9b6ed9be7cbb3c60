/*
 * Records changes to a bill as journal entries and steps through them for undo and redo. The entry
 * points check that history is on and that no undo or redo is running, fill a TUserEdit, have
 * Finish call SaveBill on it, and pass it to AddUserEdit or give it to the caller. The journal
 * runs newest first, and LastUserEditIndex counts the undone entries at its front: UndoNext moves
 * it up, RedoNext moves it down, and adding an entry deletes the undone ones. The end of the code
 * picks the service that UndoUI reaches and connects the attendance and people hubs to it.
 */
#include "core/casefile/undohub.h"

#include <QtCore/QScopeGuard>

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/casefile/current.h"
#include "core/casefile/currentlists.h"
#include "core/casefile/file.h"
#include "core/framework/datatypenames.h"
#include "core/framework/karvell.h"
#include "core/framework/krlist.h"
#include "core/model/notes.h"
#include "core/model/recordeditem.h"
#include "core/model/workhub.h"
#include "core/model/work.h"
#include "core/work/attendanceui.h"
#include "core/work/attlist.h"
#include "core/work/timedattendance.h"
#include "core/work/disbursementlist.h"
#include "core/work/partywork.h"
#include "core/work/peopleui.h"

#include <atomic>
#include <unordered_map>

TUndoUIService::TUndoUIService() = default;
TUndoUIService::~TUndoUIService() = default;

// Flags. The work items' transfers read the snapshot and undo flags from
// their own hub, so both are kept in step.

void TUndoUIService::SetSaveBillInProgress(bool Value)
{
    FSaveBillInProgress = Value;
    WorkUI->SetSaveBillInProgress(Value);
}

void TUndoUIService::SetUndoInProgress(bool Value)
{
    // Set before GetUndoRedoInProgress() is asked, so that the work hub is told the state after
    // the change.
    FUndoInProgress = Value;
    WorkUI->SetUndoRedoInProgress(GetUndoRedoInProgress());
}

void TUndoUIService::SetRedoInProgress(bool Value)
{
    FRedoInProgress = Value;
    WorkUI->SetUndoRedoInProgress(GetUndoRedoInProgress());
}

// Lists and names

TkrList* TUndoUIService::TryFindList(TkrDataType DataType)
{
    return kr::FindCurrentList(DataType);
}

QString TUndoUIService::ListName(TkrDataType DataType)
{
    return kr::DataTypeListName(DataType);
}

QString TUndoUIService::FullWindowName(TkrWindowType)
{
    return QString();
}

bool TUndoUIService::IsAttendanceType(TkrDataType DataType)
{
    return kr::IsAttendanceType(DataType);
}

bool TUndoUIService::IsDisbursementType(TkrDataType DataType)
{
    return kr::IsDisbursementType(DataType);
}

int TUndoUIService::GridIndexToRowIndex(TkrList*, int GridIndex)
{
    // The grid row is taken to be the list row, with no filter or sorting between them.
    return GridIndex;
}

int TUndoUIService::GetCurrentOpponentBudgetIndex()
{
    TBill* Bill = Current->Bill();
    return Bill ? Bill->OpponentBudgets()->CurrentItemIndex() : -1;
}

// The current grid

bool TUndoUIService::CurrentGridPlace(TGridPlace&) const { return false; }
// No grid is known here. With CurrentGridPlace answering false, PropChangeEntry records nothing
// for an object that is not a note, and -1 stands for no row.
int TUndoUIService::CurrentGridRow(const TkrObj*) const { return -1; }
QString TUndoUIService::PropertyFriendlyName(int32_t) const { return QString(); }

// Window requests

void TUndoUIService::ChangeParts(int PartIndex)
{
    TBill* Bill = Current->Bill();
    if (!Bill || !Bill->Parts()->IndexInRange(PartIndex))
        return;
    // The list's own position and the Current object are two records of the same choice, so both
    // are moved. An index out of range has returned before either is touched.
    Bill->Parts()->SetCurrentItemIndex(PartIndex);
    auto* Part = dynamic_cast<TPart*>(Bill->Parts()->GetItem(PartIndex));
    Current->SetPart(Part);
    // Each part remembers its own current party work. When that index is out of range Current gets
    // nullptr, so that it does not go on pointing at the party work of the part just left.
    const int PW = Part->PartyWork()->CurrentItemIndex();
    Current->SetPartyWork(Part->PartyWork()->IndexInRange(PW)
                              ? dynamic_cast<TPartyWork*>(Part->PartyWork()->GetItem(PW))
                              : nullptr);
}

// Calls nest, so two BeginUpdate calls need two EndUpdate calls. The count stops at 0, so that one
// EndUpdate too many does not cancel the next BeginUpdate.
void TUndoUIService::BeginUpdate() { ++FUpdateCount; }
void TUndoUIService::EndUpdate() { FUpdateCount = std::max(FUpdateCount - 1, 0); }
void TUndoUIService::UpdateTotals(bool) {}
void TUndoUIService::UpdateOnStatusChanged() {}
void TUndoUIService::ReloadAllGrids() {}
void TUndoUIService::ShowCurrentObject() {}
void TUndoUIService::UpdateUserEditForm() {}
void TUndoUIService::OpenWindowByDataType(TkrDataType) {}
void TUndoUIService::ShowChangeHistory() {}
void TUndoUIService::SetListSelection(TkrList*, int) {}
void TUndoUIService::GetListDataType(TkrWindowType, const QString&) {}

// Entry points

TUserEdit* TUndoUIService::Finish(std::unique_ptr<TUserEdit> Entry, bool Add)
{
    // SaveBill runs once the caller has filled in the entry and before it enters the journal. With
    // Add false the pointer returned is owned by the caller, who must wrap it again or add it;
    // with Add true the journal owns it.
    Entry->SaveBill();
    if (!Add)
        return Entry.release();
    return AddUserEdit(std::move(Entry), false);
}

TUserEdit* TUndoUIService::CreateUserEdit(TUndoType Kind, const QString& OldText, const QString& NewText,
                                          TkrWindowType WindowType)
{
    // The entry comes back with SaveBill already run, so it goes straight to AddUserEdit; passing
    // it through Finish would run SaveBill twice.
    std::unique_ptr<TUserEdit> Entry = CreateUserEditNotAdded(Kind, OldText, NewText, WindowType);
    return Entry ? AddUserEdit(std::move(Entry), false) : nullptr;
}

std::unique_ptr<TUserEdit> TUndoUIService::CreateUserEditNotAdded(TUndoType Kind, const QString& OldText,
                                                                  const QString& NewText, TkrWindowType WindowType)
{
    // A null result is an ordinary answer and means that this change is not to be recorded.
    // Changes made by an undo or redo must not become entries themselves, as adding one would
    // delete the entries still waiting to be redone.
    if (!EnableHistory() || GetUndoRedoInProgress() || WorkUI->CMSImportInProgress() || UI->GetImportInProgress())
        return nullptr;
    auto Entry = std::make_unique<TUserEdit>(nullptr);
    Entry->SetUndoType(Kind);
    Entry->SetWindowType(WindowType);
    Entry->SetCurrentPartIndex(dtFiles, nullptr);
    switch (Kind) {
    case udNarrative:
    case udEnhancementSettings:
    case udFPCCounsel:
    case udValueOfAssets:
        // Long texts keep only their changed middles; the values shown are
        // cut to what differs.
        Entry->DoDiff(OldText, NewText);
        Entry->ShowStringDifferences(OldText, NewText);
        break;
    default:
        Entry->SetOldValue(OldText);
        Entry->SetNewValue(NewText);
        break;
    }
    // Finish has released the entry, so it is taken back into a unique_ptr here.
    return std::unique_ptr<TUserEdit>(Finish(std::move(Entry), false));
}

bool TUndoUIService::RecordFileCommand(TUndoType Kind, TkrWindowType WindowType,
                                       const std::function<void()>& Change)
{
    // The entry is built as an argument, so its SaveBill has run before RecordCommand calls
    // Change. Creating it later would save the state after the command.
    return RecordCommand(CreateUserEditNotAdded(Kind, QString(), QString(), WindowType), Change);
}

bool TUndoUIService::RecordItemsCommand(TUndoType Kind, TkrDataType DataType, const QList<TkrObj*>& Items,
                                        TkrWindowType WindowType, const std::function<void()>& Change)
{
    // As for a file command, the entry is complete before Change runs. The raw pointer is owned by
    // the caller, hence the wrapping.
    return RecordCommand(std::unique_ptr<TUserEdit>(CreateUserEditNotAdded(Kind, DataType, Items, WindowType)),
                         Change);
}

bool TUndoUIService::RecordCommand(std::unique_ptr<TUserEdit> Entry, const std::function<void()>& Change)
{
    // The changed flag, cleared while the command runs, tells whether it
    // changed anything; it is set back, with that, however the command ends.
    struct TFlag
    {
        // Was is initialised before the constructor's body clears the flag, so it holds the
        // earlier state. If the file was already changed and the command does nothing, the flag is
        // false inside, the method returns false, and the destructor puts true back.
        bool Was = UI->DataChangedFlag();
        TFlag() { UI->SetDataChangedFlag(false); }
        ~TFlag() { UI->SetDataChangedFlag(Was || UI->DataChangedFlag()); }
    } Flag;
    Change();
    const bool Changed = UI->DataChangedFlag();
    // An entry whose command changed nothing is freed unadded, so that undo gets no empty step.
    // The result depends on the flag alone and is right also when history is off and Entry is
    // null. If Change throws, neither line is reached: the entry is freed and the flag is set
    // back.
    if (Changed && Entry)
        AddUserEdit(std::move(Entry), false);
    return Changed;
}

TUserEdit* TUndoUIService::ScratchPadChanged(const QString& OldText, const QString& NewText)
{
    return CreateUserEdit(udScratchPad, OldText, NewText, wtScratchPad);
}

TUserEdit* TUndoUIService::CreateUserEdit(TUndoType Kind, uint32_t OldColour, uint32_t NewColour,
                                          const QString& Field, TkrWindowType WindowType)
{
    if (!EnableHistory() || GetUndoRedoInProgress())
        return nullptr;
    auto Entry = std::make_unique<TUserEdit>(nullptr);
    Entry->SetUndoType(Kind);
    Entry->SetWindowType(WindowType);
    Entry->SetCurrentPartIndex(dtFiles, nullptr);
    Entry->SetField(Field);
    // Colours are kept as decimal text: 0xFF8000 becomes "16744448".
    Entry->SetOldValue(QString::number(OldColour));
    Entry->SetNewValue(QString::number(NewColour));
    return Finish(std::move(Entry), true);
}

TUserEdit* TUndoUIService::CreateUserEdit(TUndoType Kind, TkrDataType DataType, const QList<TkrObj*>& Items,
                                          TkrWindowType WindowType)
{
    // The pointer is owned here until AddUserEdit takes it.
    TUserEdit* Entry = CreateUserEditNotAdded(Kind, DataType, Items, WindowType);
    return Entry ? AddUserEdit(std::unique_ptr<TUserEdit>(Entry), false) : nullptr;
}

TUserEdit* TUndoUIService::CreateUserEditNotAdded(TUndoType Kind, TkrDataType DataType,
                                                  const QList<TkrObj*>& Items, TkrWindowType WindowType)
{
    if (!EnableHistory() || GetUndoRedoInProgress())
        return nullptr;
    auto Entry = std::make_unique<TUserEdit>(nullptr);
    // The first item stands for all of them when the part is determined.
    Entry->SetCurrentPartIndex(DataType, Items.isEmpty() ? nullptr : Items.first());
    Entry->SetWindowType(WindowType);
    Entry->SetDataType(DataType);
    Entry->SetUndoType(Kind);
    if (Kind == udAddOpponentBudget || Kind == udDeleteOpponentBudget)
        Entry->SetField(QStringLiteral("Opponent Name"));
    // Positions follow the order of Items, and items not in the list are left out. For a list X,
    // Y, Z and the items Z, Q, X the result is 2, 0. Without a list for the type it stays empty.
    QList<int32_t> Positions;
    if (TkrList* List = TryFindList(DataType)) {
        // Many items are found through one pass over the list (each one's
        // first place, as IndexOf gives it): a search each would take time
        // in the square of the count.
        const bool Mapped = Items.size() > 8;
        std::unordered_map<const TGridItem*, int> Places;
        if (Mapped) {
            Places.reserve(static_cast<size_t>(List->Count()));
            // emplace leaves a key alone that is already there, so in a list A, B, A the place
            // kept for A is 0, the same answer IndexOf gives on the short path.
            for (int i = 0; i < List->Count(); ++i)
                Places.emplace(List->GetItem(i), i);
        }
        for (TkrObj* Ob : Items) {
            int Position = -1;
            if (Mapped) {
                if (const auto Found = Places.find(Ob); Found != Places.end())
                    Position = Found->second;
            } else {
                Position = List->IndexOf(Ob);
            }
            if (Position >= 0)
                Positions << Position;
        }
    }
    Entry->SetItemNumbers(Positions);
    // Only a single item is also recorded by its ID; an entry for several has the positions alone.
    if (Items.size() == 1)
        Entry->SetItemID(Items.first());
    return Finish(std::move(Entry), false);
}

TUserEdit* TUndoUIService::CreateOwnFieldsEditNotAdded(TUndoType Kind, TkrDataType DataType,
                                                       const QList<TkrObj*>& Items, TkrWindowType WindowType)
{
    // The flag is up only while the entry below is made, SaveBill included, and only for parts.
    // The guard lowers it on every way out, an exception included, so that the next entry does not
    // inherit it. The caller owns the pointer returned.
    FOwnFieldsSnapshot = DataType == dtParts;
    const auto Reset = qScopeGuard([this] { FOwnFieldsSnapshot = false; });
    return CreateUserEditNotAdded(Kind, DataType, Items, WindowType);
}

TUserEdit* TUndoUIService::CreateUserEditForCell(TkrObj* Object, TkrDataType DataType, TkrGridCol Col,
                                                 const QString& Field, const QString& OldText,
                                                 const QString& NewText, TkrWindowType WindowType)
{
    if (!EnableHistory() || GetUndoRedoInProgress() || !Object)
        return nullptr;
    auto Entry = std::make_unique<TUserEdit>(nullptr);
    Entry->SetCurrentPartIndex(DataType, Object);
    Entry->SetWindowType(WindowType);
    Entry->SetDataType(DataType);
    Entry->SetUndoType(udTextChange);
    Entry->SetColType(Col);
    Entry->SetField(Field);
    Entry->SetOldValue(OldText);
    Entry->SetNewValue(NewText);
    // Undo needs the place in the list as well as the ID. Without a list for the type the item
    // number is left as the entry was created.
    if (TkrList* List = TryFindList(DataType))
        Entry->SetItemNumber(List->IndexOf(Object));
    Entry->SetItemID(Object);
    // What the cell's edit changes besides its text, so that undo can put
    // it back: a description's export text and codes, a fee earner's
    // initials, the other person of a timed attendance.
    if (DataType == dtFeeEarners && Col == cgcDesc) {
        // ExtraInfo is a single text with a meaning that depends on the type and column, so
        // whatever reads it must make the same distinctions. This block writes it only for the
        // description column and the next one only for the two person columns, so they cannot
        // overwrite each other.
        Entry->SetExtraInfo(Object->DataString(cgcInitials, false, false));
    } else if (auto* Work = dynamic_cast<TKRWork*>(Object); Work && Col == cgcDesc) {
        Entry->SetExportDescription(Work->RawExportDescription());
        Entry->SetPhase(Work->ActualPhase());
        Entry->SetTaskCode(Work->TaskCode());
        Entry->SetActivityCode(Work->ActivityCode());
        Entry->SetExtraInfo(Work->LAActivity());
    }
    // Each of the two columns stores the other one: an edit of the fee earner keeps the counsel,
    // and an edit of the counsel keeps the fee earner.
    if (dynamic_cast<TKRTimedAttendance*>(Object)) {
        if (Col == cgcFE)
            Entry->SetExtraInfo(Object->DataString(cgcCounsel, false, false));
        else if (Col == cgcCounsel)
            Entry->SetExtraInfo(Object->DataString(cgcFE, false, false));
    }
    return Finish(std::move(Entry), true);
}

TUserEdit* TUndoUIService::CreateUserEditForPropChange(TkrObj* Object, TkrDataType DataType, int32_t PropID,
                                                       const QString& Field, const QString& OldText,
                                                       const QString& NewText, TkrWindowType WindowType)
{
    if (!EnableHistory() || GetUndoRedoInProgress() || !Object)
        return nullptr;
    auto Entry = std::make_unique<TUserEdit>(nullptr);
    Entry->SetPropID(PropID);
    Entry->SetCurrentPartIndex(DataType, Object);
    Entry->SetWindowType(WindowType);
    Entry->SetDataType(DataType);
    Entry->SetUndoType(udPropChange);
    // The caller names the data type here, so the list is found from it and no current grid is
    // needed.
    if (TkrList* List = TryFindList(DataType))
        Entry->SetItemNumber(List->IndexOf(Object));
    Entry->SetField(Field);
    Entry->SetOldValue(OldText);
    Entry->SetNewValue(NewText);
    Entry->SetItemID(Object);
    return Finish(std::move(Entry), true);
}

namespace {

QString BoolText(bool Value)
{
    return Value ? QStringLiteral("True") : QStringLiteral("False");
}

} // namespace

TUserEdit* TUndoUIService::PropChangeEntry(TkrObj* Object, int32_t PropID, const QString& OldText,
                                           const QString& NewText, bool Add)
{
    // Shared by the forms that are given no data type or window: both are worked out here, from
    // the object's class or from the current grid.
    if (!EnableHistory() || GetUndoRedoInProgress() || !Object)
        return nullptr;
    TGridPlace Place;
    int Row = -1;
    if (dynamic_cast<TkrNoteItem*>(Object)) {
        // Notes are edited beside what they belong to.
        Place.WindowType = wtNotes;
        Place.DataType = dtNotes;
        // The position is that within the notes of the current object. It stays -1 when that
        // object is not a recorded item, has no notes, or does not hold this one.
        if (auto* Owner = dynamic_cast<TkrRecordedItem*>(UI->CurrentObject()); Owner && Owner->Notes())
            Row = Owner->Notes()->IndexOf(Object);
    } else {
        // Without a current grid there is no window or data type to record, so no entry is made.
        if (!CurrentGridPlace(Place))
            return nullptr;
        // Undo finds the object by its position in the list; a grid that
        // shows the list filtered has its own row numbers.
        TkrList* List = TryFindList(Place.DataType);
        // If a filtered grid shows the list items 2, 5 and 7, the object at 5 is in grid row 1,
        // and 5 is what must be stored. The grid's own row is used only when there is no list or
        // the object is not in it.
        Row = List ? List->IndexOf(Object) : -1;
        if (Row < 0)
            Row = CurrentGridRow(Object);
    }
    auto Entry = std::make_unique<TUserEdit>(nullptr);
    Entry->SetPropID(PropID);
    Entry->SetCurrentPartIndex(Place.DataType, Object);
    Entry->SetWindowType(Place.WindowType);
    Entry->SetDataType(Place.DataType);
    Entry->SetUndoType(udPropChange);
    Entry->SetItemNumber(Row);
    Entry->SetField(PropertyFriendlyName(PropID));
    Entry->SetOldValue(OldText);
    Entry->SetNewValue(NewText);
    Entry->SetItemID(Object);
    return Finish(std::move(Entry), Add);
}

TUserEdit* TUndoUIService::CreateUserEditForPropChange(TkrObj* Object, int32_t PropID, const QString& OldText,
                                                       const QString& NewText)
{
    return PropChangeEntry(Object, PropID, OldText, NewText, true);
}

// The entry is finished but not in the journal, and the caller owns it. This suits a change that
// may still be given up.
TUserEdit* TUndoUIService::CreateUserEditForPropChangeNoAdd(TkrObj* Object, int32_t PropID,
                                                            const QString& OldText, const QString& NewText)
{
    return PropChangeEntry(Object, PropID, OldText, NewText, false);
}

TUserEdit* TUndoUIService::CreateUserEditForPropChange(TkrObj* Object, int32_t PropID, bool OldValue)
{
    // Only the old value is passed, since a switch can change only to its opposite: true is
    // recorded as "True" to "False".
    return PropChangeEntry(Object, PropID, BoolText(OldValue), BoolText(!OldValue), true);
}

TUserEdit* TUndoUIService::CreateUserEditForPropChangeNoAdd(TkrObj* Object, int32_t PropID, bool OldValue)
{
    return PropChangeEntry(Object, PropID, BoolText(OldValue), BoolText(!OldValue), false);
}

TUserEdit* TUndoUIService::CreateUserEditFromControl(TUndoType Kind, TkrWindowType WindowType,
                                                     const QString& Field, const QString& OldValue,
                                                     const QString& NewValue, const QString& Section)
{
    // This has two conditions more than the others: a control whose value changes during an update
    // or a replacement leaves no entry of its own.
    if (!EnableHistory() || GetUndoRedoInProgress() || FReplacementInProgress || IsUpdating())
        return nullptr;
    auto Entry = std::make_unique<TUserEdit>(nullptr);
    Entry->SetUndoType(Kind);
    Entry->SetWindowType(WindowType);
    Entry->SetCurrentPartIndex(dtFiles, nullptr);
    Entry->SetField(Field);
    Entry->SetOldValue(OldValue);
    Entry->SetNewValue(NewValue);
    Entry->SetSection(Section);
    return Finish(std::move(Entry), true);
}

TUserEdit* TUndoUIService::CreateUserEditForMVPropChange(TkrObj* Object, TkrDataType DataType, int32_t PropID,
                                                         int32_t OldValue, int32_t NewValue,
                                                         const QString& OldName, const QString& NewName,
                                                         TkrWindowType WindowType)
{
    if (!EnableHistory() || GetUndoRedoInProgress() || !Object)
        return nullptr;
    QString Field;
    // A property not named here is recorded with an empty field name.
    switch (PropID) {
    case 67: Field = QStringLiteral("Work Type"); break;
    case 72: Field = QStringLiteral("Phase Type"); break;
    default: break;
    }
    TUserEdit* Entry =
        CreateUserEditForPropChange(Object, DataType, PropID, Field, OldName, NewName, WindowType);
    // The entry holds the change twice: the names as its old and new text, and the numbers behind
    // them as property values.
    if (Entry)
        Entry->SetPropValues(OldValue, NewValue);
    return Entry;
}

TUserEdit* TUndoUIService::AddUserEdit(std::unique_ptr<TUserEdit> Entry, bool MergeAllowed)
{
    if (!Entry)
        return nullptr;
    ++FJournalChanges;
    // Work on the journal is not a change to the bill, so the flag is remembered here and put back
    // once the entry is in place.
    const bool Changed = UI->DataChangedFlag();
    // Must come before the newest entry is looked at. Until the undone entries are gone, index 0
    // may be one of them, and merging into it would alter a step that is no longer in effect.
    RemoveUndoneEdits();
    TkrDataList& Journal = kr::UserEdits();
    TUserEdit* Kept = nullptr;
    // Merging needs the same item, place, kind and field. The older entry then keeps its old value
    // and takes the new one: "a" to "ab" followed by "ab" to "abc" becomes a single step from "a"
    // to "abc", and the entry passed in is freed on return. The calls in this code pass false for
    // MergeAllowed, so each of them gets its own step.
    if (TUserEdit* Newest = kr::UserEditAt(0); MergeAllowed && Newest && Newest->ItemID() == Entry->ItemID() &&
        Newest->ItemCreationDate() == Entry->ItemCreationDate() && Newest->PartIndex() == Entry->PartIndex() &&
        Newest->DataType() == Entry->DataType() && Newest->WindowType() == Entry->WindowType() &&
        Newest->UndoType() == Entry->UndoType() && Newest->ItemNumber() == Entry->ItemNumber() &&
        Newest->Field() == Entry->Field() && Newest->ColType() == Entry->ColType() &&
        Newest->Section() == Entry->Section()) {
        Newest->SetNewValue(Entry->NewValue());
        Kept = Newest;
    } else {
        // Inserted at index 0, which keeps the journal newest first.
        Kept = Journal.Append(std::move(Entry), 0);
    }
    // The cap can shorten the journal, so the entry is looked up again before it is made current.
    TUserEdit::CheckMaxMemoryUsage();
    if (Journal.IndexOf(Kept) >= 0)
        Journal.SetCurrentItem(Kept);
    UI->SetDataChangedFlag(Changed);
    UpdateUserEditForm();
    return Kept;
}

void TUndoUIService::RemoveUndoneEdits()
{
    TkrDataList& Journal = kr::UserEdits();
    const bool Changed = UI->DataChangedFlag();
    // The undone entries are those before LastUserEditIndex. With E4, E3, E2, E1 and an index of
    // 2, E4 and E3 are deleted and E2 becomes the newest. The count is limited to the length of
    // the journal.
    int Undone = std::min(Karvell->LastUserEditIndex(), Journal.Count());
    // Runs from the back, so that a deletion does not shift the entries still to be visited. Marks
    // of a file save are not steps to redo and stay.
    for (int i = Undone - 1; i >= 0; --i)
        if (TUserEdit* E = kr::UserEditAt(i); E && E->UndoType() != udFileSave)
            Journal.Delete(i, true);
    Karvell->SetLastUserEditIndex(0);
    UI->SetDataChangedFlag(Changed);
}

bool TUndoUIService::UndoNext()
{
    // The number of undone entries is also the index of the next one to undo: with 0 undone it is
    // the newest, at 0. If there is no entry or its Undo fails, the index is not moved, and the
    // same step is tried next time.
    TUserEdit* Entry = kr::UserEditAt(Karvell->LastUserEditIndex());
    if (!Entry || !Entry->Undo())
        return false;
    ++FJournalChanges;
    // The cap may have dropped older entries meanwhile: the count follows
    // the entry itself.
    Karvell->SetLastUserEditIndex(kr::UserEdits().IndexOf(Entry) + 1);
    return true;
}

bool TUndoUIService::RedoNext()
{
    // The entry undone last is just before the index. With an index of 2, entry 1 is redone and
    // the index becomes 1, which leaves entry 0 as the only one still undone.
    TUserEdit* Entry = kr::UserEditAt(Karvell->LastUserEditIndex() - 1);
    if (!Entry || !Entry->Redo())
        return false;
    ++FJournalChanges;
    // Set to the entry's own position and not one past it, because the entry now counts as done
    // again.
    Karvell->SetLastUserEditIndex(kr::UserEdits().IndexOf(Entry));
    return true;
}

QString TUndoUIService::HistoryReport()
{
    TkrDataList& Journal = kr::UserEdits();
    if (Journal.Count() == 0)
        return QStringLiteral("No History Items recorded");
    QStringList Lines{QStringLiteral("LastUserEditIndex = ") + QString::number(Karvell->LastUserEditIndex())};
    // Only the newest 12 entries are listed, below a line with the current index.
    for (int i = 0; i < std::min(Journal.Count(), 12); ++i)
        if (TUserEdit* E = kr::UserEditAt(i))
            Lines << E->Report();
    return Lines.join(QLatin1Char('\n'));
}

namespace {

// Never freed: entries freed at exit still ask it.
TUndoUIService& HeadlessUndoUI()
{
    static TUndoUIService* Instance = new TUndoUIService;
    return *Instance;
}

std::atomic<TUndoUIService*> InstalledUndoUI{nullptr};

} // namespace

TUndoUIService* TUndoUIAccess::operator->() const
{
    // The service is looked up at each use of UndoUI, so a newly installed one takes effect at
    // once. The acquire pairs with the release in InstallUndoUIService: whoever sees the pointer
    // also sees the object fully built.
    TUndoUIService* Service = InstalledUndoUI.load(std::memory_order_acquire);
    return Service ? Service : &HeadlessUndoUI();
}

TUndoUIService* InstallUndoUIService(TUndoUIService* Service)
{
    // The service replaced is returned so that the caller can put it back; nullptr brings back the
    // headless one.
    return InstalledUndoUI.exchange(Service, std::memory_order_acq_rel);
}

namespace kr {

class TJournalledWorkHubs::TAtts final : public TAttendanceUIService
{
public:
    void CreateUserEdit(TAttsUndoType Type, const QString& NewValue) override
    {
        // Passes an automatic creation on to the undo hub as an edit of the whole file. There is
        // no old value, and a type other than AutoCreateFE is recorded as the counsel kind.
        UndoUI->CreateUserEdit(Type == TAttsUndoType::AutoCreateFE ? udAutoCreateFE : udAutoCreateCounsel,
                               QString(), NewValue, wtFiles);
    }
};

class TJournalledWorkHubs::TPeople final : public TPeopleUIService
{
public:
    void CreateUserEdit(TPeopleUndoType Type, const QString& OldValue, const QString& NewValue) override
    {
        // Only the enhancement settings reach the journal from here; other types are ignored.
        if (Type == TPeopleUndoType::EnhancementSettings)
            UndoUI->CreateUserEdit(udEnhancementSettings, OldValue, NewValue, wtFiles);
    }
};

TJournalledWorkHubs::TJournalledWorkHubs()
    : FAtts(std::make_unique<TAtts>()), FPeople(std::make_unique<TPeople>())
{
    // Both services exist by now, as the members are built before this body runs. The ones
    // replaced are kept for the destructor.
    FPreviousAtts = InstallAttendanceUIService(FAtts.get());
    FPreviousPeople = InstallPeopleUIService(FPeople.get());
}

TJournalledWorkHubs::~TJournalledWorkHubs()
{
    // The former services go back while FAtts and FPeople still exist, since members are freed
    // only after this body; the hubs are therefore not left with a pointer to a freed service.
    // Objects of this class that overlap must be destroyed in the reverse order of their creation,
    // or an older one would be put back after it is gone.
    InstallAttendanceUIService(FPreviousAtts);
    InstallPeopleUIService(FPreviousPeople);
}

} // namespace kr
