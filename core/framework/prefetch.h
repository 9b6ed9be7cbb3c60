#pragma once

#include <QtCore/QString>

#include <cstdint>

namespace kr {

// Hints for loops whose items lie apart on the heap: each asks the processor
// to bring memory into its cache ahead of a read, and changes nothing. A hint
// never faults, so an address a little off costs nothing but the fetch.

// Lines cache lines from At on; nothing for a null At.
inline void PrefetchBytes(const void* At, int Lines)
{
    if (const char* From = static_cast<const char*>(At))
        for (int Line = 0; Line < Lines; ++Line)
            __builtin_prefetch(From + 64 * Line);
}

// The characters of Text, with the count of its holders kept just before
// them (which a copy or a release of the text changes).
inline void PrefetchText(const QString& Text)
{
    __builtin_prefetch(reinterpret_cast<const void*>(reinterpret_cast<std::uintptr_t>(Text.constData()) - 16));
}

} // namespace kr
