// A copy of a few characters written in place.
//
// The pieces of a figure or of a phrase's output are mostly a handful of
// characters each; a call to the library's copy costs more than the copy.
#pragma once

#include <algorithm>
#include <cstddef>

namespace kr {

inline void CopyShortChars(const char16_t* From, std::ptrdiff_t Size, char16_t* To)
{
    switch (Size) {
    case 8: To[7] = From[7]; [[fallthrough]];
    case 7: To[6] = From[6]; [[fallthrough]];
    case 6: To[5] = From[5]; [[fallthrough]];
    case 5: To[4] = From[4]; [[fallthrough]];
    case 4: To[3] = From[3]; [[fallthrough]];
    case 3: To[2] = From[2]; [[fallthrough]];
    case 2: To[1] = From[1]; [[fallthrough]];
    case 1: To[0] = From[0]; [[fallthrough]];
    case 0: return;
    default: std::copy(From, From + Size, To);
    }
}

} // namespace kr
