/*
 * Gives the shared note export a view of one work item, so that AddItemNotes can work without
 * knowing the work classes. Each query tests the item's actual class with a dynamic_cast and
 * answers with an empty text when the item has no such value. The adapter holds only a reference
 * and reads the item afresh on each call.
 */
#include "core/work/worknotes.h"

#include "core/framework/krlist.h"
#include "core/model/notes.h"
#include "core/work/attendance.h"
#include "core/work/disbursement.h"
#include "core/work/routine.h"

namespace {

// Null when the item has no parent or its parent is not a list; ListName then gives an empty text.
const TkrList* WorkNotesList(const TkrRecordedItem& Item) { return dynamic_cast<const TkrList*>(Item.Parent()); }

} // namespace

TNotedItemKind TWorkNotedItem::NotedItemKind() const
{
    if (dynamic_cast<const TAttendance*>(&FItem))
        return TNotedItemKind::Attendance;
    if (dynamic_cast<const TDisbursement*>(&FItem))
        return TNotedItemKind::Disbursement;
    if (dynamic_cast<const TRoutine*>(&FItem))
        return TNotedItemKind::Routine;
    return TNotedItemKind::Other;
}

QString TWorkNotedItem::ListName() const
{
    const TkrList* List = WorkNotesList(FItem);
    return List ? List->ListName() : QString();
}

QString TWorkNotedItem::DateText() const
{
    const auto* Dated = dynamic_cast<const TKRDateAttendance*>(&FItem);
    return Dated ? Dated->Date() : QString();
}

QString TWorkNotedItem::Description() const
{
    const auto* Work = dynamic_cast<const TKRWork*>(&FItem);
    return Work ? Work->Description() : QString();
}

QString TWorkNotedItem::TimeText() const
{
    const auto* Timed = dynamic_cast<const TKRTimedAttendance*>(&FItem);
    return Timed ? Timed->TimeStr() : QString();
}

QString TWorkNotedItem::AmountText() const
{
    const auto* Disb = dynamic_cast<const TDisbursement*>(&FItem);
    return Disb ? Disb->AmountCurrStr() : QString();
}

QString TWorkNotedItem::FeeEarnerName() const
{
    // Routine items are asked first, through their own class; an item that is neither routine nor
    // timed gives an empty name.
    if (const auto* Routine = dynamic_cast<const TRoutine*>(&FItem))
        return Routine->FeeEarnerName();
    const auto* Timed = dynamic_cast<const TKRTimedAttendance*>(&FItem);
    return Timed ? Timed->FeeEarnerName() : QString();
}

QList<TItemNote> TWorkNotedItem::ItemNotes() const
{
    QList<TItemNote> Notes;
    // Looking makes no list for an item that has none.
    const TKRNotes* List = FItem.HasNoteList() ? FItem.Notes() : nullptr;
    // The null test sits in the loop condition, so an item without a list gives no notes. Entries
    // of another class are skipped and the list's order is kept.
    for (int i = 0; List && i < List->Count(); ++i)
        if (const auto* Note = dynamic_cast<const TkrNoteItem*>(List->GetItem(i)))
            Notes.append({Note->Note(), Note->IsPrivate()});
    return Notes;
}

namespace kr {

void AddWorkItemNotes(QStringList& Lines, const TkrRecordedItem& Item, bool Prefix)
{
    // The temporary adapter lives until the call returns.
    AddItemNotes(Lines, TWorkNotedItem(Item), Prefix);
}

} // namespace kr
