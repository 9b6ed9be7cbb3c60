/*
 * Keeps file names newest first, without repeats and within the limit; an edit of the entries ends
 * in Changed, which calls OnChange.
 */
#include "app/mru.h"

#include <QtCore/QFileInfo>

#include <algorithm>

void TkrMRU::SetMaxItems(int32_t Value)
{
    Value = std::max<int32_t>(Value, 1);
    if (Value == FMaxItems)
        return;
    FMaxItems = Value;
    // Cutting the tail drops the oldest: ten entries under a new limit of 4 lose the last six.
    if (FItems.size() > FMaxItems) {
        FItems.resize(FMaxItems);
        Changed();
    }
}

void TkrMRU::Add(const QString& FileName)
{
    if (FileName.isEmpty())
        return;
    // The comparison is exact, so names that differ only in case stay two entries.
    FItems.removeAll(FileName);
    FItems.prepend(FileName);
    if (FItems.size() > FMaxItems)
        FItems.resize(FMaxItems);
    Changed();
}

void TkrMRU::Remove(const QString& FileName)
{
    if (FItems.removeAll(FileName) > 0)
        Changed();
}

void TkrMRU::SaveStrings(QStringList& List) const { List = FItems; }

void TkrMRU::AddStrings(const QStringList& List)
{
    FItems.clear();
    for (const QString& Name : List)
        if (!Name.trimmed().isEmpty() && !FItems.contains(Name) && FItems.size() < FMaxItems)
            FItems << Name;
    Changed();
}

QString TkrMRU::DisplayName(const QString& FileName, bool FullPath)
{
    return FullPath ? FileName : QFileInfo(FileName).fileName();
}

void TkrMRU::Changed()
{
    if (OnChange)
        OnChange();
}
