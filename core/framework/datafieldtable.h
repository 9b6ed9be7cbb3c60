// The data fields one class answers, found by hashing the field name.
//
// An object answers a DATA token by the upper-cased field name; a class
// answers its own names and hands every other name to its base class. The
// names of one class are listed once, each with the routine that answers
// it, and the table is built from that list the first time it is used.
// Where a list names a field twice the first entry answers, as the first of
// a chain of comparisons would. The table is only read once built, so the
// evaluations of several threads may share it.
#pragma once

#include <QtCore/QHash>
#include <QtCore/QStringList>
#include <QtCore/QStringView>

#include <initializer_list>

template <typename Handler>
class TDataFieldTable
{
public:
    struct TEntry
    {
        const char16_t* Name; // upper case, a literal that lives as long as the program
        Handler Answer;
    };

    TDataFieldTable(std::initializer_list<TEntry> Entries)
    {
        FByName.reserve(qsizetype(Entries.size()));
        for (const TEntry& Entry : Entries) {
            const QStringView Name(Entry.Name);
            if (!FByName.contains(Name)) {
                FByName.insert(Name, Entry.Answer);
                FNames.append(Name.toString());
            }
        }
    }

    // The routine that answers Field; a null handler when this class does
    // not answer it.
    Handler Find(QStringView Field) const { return FByName.value(Field, Handler{}); }

    // The names the class answers, in the order of its list.
    const QStringList& Names() const { return FNames; }

private:
    QHash<QStringView, Handler> FByName;
    QStringList FNames;
};
