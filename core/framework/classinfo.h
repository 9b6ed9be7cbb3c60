// Class references of the object model.
//
// Lists create their items from a class reference, exact-class tests and the
// owner lookup compare class names, and the template factory finds classes by
// name. Every class of the object tree therefore answers one static
// description: its name as files and messages know it, its base, and (for
// classes that can be created) how to create one with a given parent.
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringView>

#include <cstdint>
#include <memory>

class TGridObject;

struct TkrClassInfo
{
    const char* Name;
    const TkrClassInfo* Base;
    // Creates an object of the class with the given parent (not added to it);
    // null for classes that are never created on their own.
    std::unique_ptr<TGridObject> (*Construct)(TGridObject* Parent);

    QString ClassName() const { return QString::fromLatin1(Name); }
    // True for this class and every class derived from it.
    bool InheritsFrom(const TkrClassInfo* Other) const;
    // True when this class or one of its bases bears the name.
    bool InheritsFrom(QStringView Other) const;
};

// A reference to a data class; null when there is none.
using TkrObjClass = const TkrClassInfo*;

namespace kr {

template <class T>
std::unique_ptr<TGridObject> ConstructAs(TGridObject* Parent)
{
    return std::make_unique<T>(Parent);
}

// The description of class T, derived from Base, under Name; for the
// StaticClass() of each class.
template <class T, class Base>
const TkrClassInfo& ClassInfoFor(const char* Name)
{
    static const TkrClassInfo Info{Name, &Base::StaticClass(), ConstructAs<T>};
    return Info;
}

// Makes a class known by name (repeating a registration does nothing).
void RegisterClass(const TkrClassInfo& Info);
// The class registered under the name (exact spelling), or null.
TkrObjClass FindClass(const QString& Name);
// Moves on with every registration: an answer of FindClass kept under one
// value stays right while the value is the same.
uint64_t ClassRegistryGeneration() noexcept;

} // namespace kr
