// The shades the CCMS documents give their cells (blue in the high byte),
// one set for the upload's visual equivalent and the supporting
// documentation alike.
#pragma once

#include "writers/rtftypes.h"

namespace kr::ccms {

inline constexpr TColor White = 0xFFFFFF;
inline constexpr TColor Silver = 0xC0C0C0;
inline constexpr TColor PaleGreen = 0xC0DCC0; // RGB 192,220,192
inline constexpr TColor Yellow = 0x00FFFF;
inline constexpr TColor Red = 0x0000FF;
inline constexpr TColor Blue = 0xFF0000;

} // namespace kr::ccms
