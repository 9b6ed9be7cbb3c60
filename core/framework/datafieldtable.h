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
#include <QtCore/QString>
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

    // The same for a field name held in a string, the way a phrase's tokens
    // hold theirs: the answers to the names asked last are kept per thread
    // by the string's storage, which the kept copy holds, so the same
    // storage is the same name. A phrase asks every line for the same few
    // fields.
    Handler Find(const QString& Field) const
    {
        struct TRecent
        {
            const TDataFieldTable* Table = nullptr;
            QString Field;
            Handler Answer{};
        };
        constexpr size_t Slots = 64;
        thread_local TRecent Recent[Slots];
        if (Field.isNull())
            return Find(QStringView(Field));
        const auto Key = reinterpret_cast<quintptr>(Field.constData()) ^ reinterpret_cast<quintptr>(this);
        TRecent& R = Recent[((Key >> 4) ^ (Key >> 10)) % Slots];
        if (R.Table == this && R.Field.constData() == Field.constData() && R.Field.size() == Field.size())
            return R.Answer;
        const Handler Answer = Find(QStringView(Field));
        R.Table = this;
        R.Field = Field;
        R.Answer = Answer;
        return Answer;
    }

    // The names the class answers, in the order of its list.
    const QStringList& Names() const { return FNames; }

private:
    QHash<QStringView, Handler> FByName;
    QStringList FNames;
};
