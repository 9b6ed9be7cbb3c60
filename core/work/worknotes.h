// A work item's notes as the exports add them: which kind of item it is
// (attendance, disbursement, routine item or other) and the texts its
// prefix is made of, read from the item itself.
#pragma once

#include "core/framework/textconvert.h"

class TKRWork;
class TkrRecordedItem;

class TWorkNotedItem final : public TNotedItem
{
public:
    // Item is a work item or a routine item; it must outlive this object.
    explicit TWorkNotedItem(const TkrRecordedItem& Item) : FItem(Item) {}

    TNotedItemKind NotedItemKind() const override;
    QString ListName() const override;
    QString DateText() const override;
    QString Description() const override;
    QString TimeText() const override;
    QString AmountText() const override;
    QString FeeEarnerName() const override;
    QList<TItemNote> ItemNotes() const override;

private:
    const TkrRecordedItem& FItem;
};

namespace kr {

// AddItemNotes for a work item, a disbursement or a routine item.
void AddWorkItemNotes(QStringList& Lines, const TkrRecordedItem& Item, bool Prefix);

} // namespace kr
