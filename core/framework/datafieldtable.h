// The data fields one class answers, found by hashing the field name.
//
// An object answers a DATA token by the upper-cased field name; a class
// answers its own names and hands every other name to its base class. The
// names of one class are listed once, each with the routine that answers
// it, and the table is built from that list the first time it is used.
// Where a list names a field twice the first entry answers, as the first of
// a chain of comparisons would. The table is only read once built, so the
// evaluations of several threads may share it.
//
// A class may also hand a field's routine to the evaluator as a route
// (DataFieldRoute), which then calls it directly for line after line.
#pragma once

#include "core/framework/dataanswer.h"

#include <QtCore/QHash>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtCore/QStringView>

#include <cstdint>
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
        // Room for the fields of a few phrases asked of a few classes: a
        // line's phrases ask each class in its chain for each of their names.
        constexpr size_t Slots = 256;
        thread_local TRecent Recent[Slots];
        if (Field.isNull())
            return Find(QStringView(Field));
        const auto Key = uint64_t(reinterpret_cast<quintptr>(Field.constData()))
                         ^ (uint64_t(reinterpret_cast<quintptr>(this)) << 7);
        TRecent& R = Recent[(Key * 0x9E3779B97F4A7C15ull) >> 56];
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

// The route to Answer for objects of class Object that the route is given
// as a Base* (a base class that Object derives from without "virtual");
// empty for a null Answer.
template <typename Base, typename Object>
TDataFieldRoute DataFieldRoute(TDataAnswer (*Answer)(Object&, TExportingTemplate*, const QString&))
{
    using TAnswer = TDataAnswer (*)(Object&, TExportingTemplate*, const QString&);
    if (!Answer)
        return {};
    TDataFieldRoute Route;
    Route.Call = [](void* Target, void (*Routine)(), TExportingTemplate* Template, const QString& Format) {
        return reinterpret_cast<TAnswer>(Routine)(static_cast<Object&>(*static_cast<Base*>(Target)), Template,
                                                  Format);
    };
    Route.Routine = reinterpret_cast<void (*)()>(Answer);
    return Route;
}
