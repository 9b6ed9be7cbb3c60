// The recent-files list of the File menu: the files opened or saved last,
// newest first, at most MaxItems of them. The local settings keep one such
// list per edition; the list hands its entries over before they are saved
// and takes them back after they are read.
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>
#include <functional>

class TkrMRU
{
public:
    TkrMRU() = default;

    const QStringList& Items() const { return FItems; }
    int32_t MaxItems() const { return FMaxItems; }
    // Fewer entries than before drop the oldest; below 1 counts as 1.
    void SetMaxItems(int32_t Value);

    // The file goes to the top; an entry already naming it moves there.
    void Add(const QString& FileName);
    void Remove(const QString& FileName);
    // Empties List, then appends the entries newest first.
    void SaveStrings(QStringList& List) const;
    // Empties the list, then takes List's entries in List's order (blank
    // ones and repeats left out).
    void AddStrings(const QStringList& List);

    // The menu text of an entry: the full path, or only the file's name.
    static QString DisplayName(const QString& FileName, bool FullPath);

    // Called after every change, for the menu to rebuild itself.
    std::function<void()> OnChange;

private:
    void Changed();

    QStringList FItems;
    int32_t FMaxItems = 10;
};
