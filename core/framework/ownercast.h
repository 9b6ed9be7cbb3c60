// A cast from a tree object to one of the interfaces its class implements,
// remembered per class.
//
// The owner walks of every work item ask "is this ancestor a bill / a part /
// a step?" many times per item. A failed cross-cast is one of the dearest
// operations in the language (it searches the whole class graph comparing
// type names), and the answer depends only on the object's dynamic class.
// So each thread keeps, per target interface, a few (class, offset) pairs.
// The hierarchy has no virtual bases, so the offset from the tree-object base
// to the interface is fixed for each class, also while an object is being
// built or destroyed (its class then being the one under construction).
#pragma once

#include "core/framework/gridobject.h"

#include <cstddef>
#include <limits>
#include <typeinfo>

namespace kr {

template <class T>
T* OwnerCast(const TGridObject* Obj)
{
    if (!Obj)
        return nullptr;
    struct TEntry
    {
        const std::type_info* Type = nullptr;
        std::ptrdiff_t Delta = 0;
    };
    constexpr std::ptrdiff_t NoCast = std::numeric_limits<std::ptrdiff_t>::min();
    constexpr int Slots = 16;
    thread_local TEntry Cache[Slots];
    thread_local int Next = 0;

    auto* Base = const_cast<TGridObject*>(Obj);
    const std::type_info* Type = &typeid(*Base);
    for (const TEntry& E : Cache)
        if (E.Type == Type)
            return E.Delta == NoCast ? nullptr : reinterpret_cast<T*>(reinterpret_cast<char*>(Base) + E.Delta);
    T* Found = dynamic_cast<T*>(Base);
    Cache[Next] = {Type, Found ? reinterpret_cast<char*>(Found) - reinterpret_cast<char*>(Base) : NoCast};
    Next = (Next + 1) % Slots;
    return Found;
}

} // namespace kr
