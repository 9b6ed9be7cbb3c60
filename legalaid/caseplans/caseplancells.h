// The rules and cell modifiers the case plans' row tables are told with.
#pragma once

#include "export/model/rtfrows.h"

namespace kr::caseplancell {

constexpr uint8_t Box = TClaimCell::sBox;
constexpr uint8_t OpenTop = TClaimCell::sL | TClaimCell::sR | TClaimCell::sB;
constexpr uint8_t OpenBottom = TClaimCell::sL | TClaimCell::sR | TClaimCell::sT;
constexpr uint8_t Sides = TClaimCell::sL | TClaimCell::sR;
constexpr uint8_t NoRules = TClaimCell::sNone;

// The cell with its keep flag, annotation, merge or vertical alignment.
inline TClaimCell K(TClaimCell C, TParagraphKeep Keep)
{
    C.Keep = Keep;
    return C;
}
inline TClaimCell N(TClaimCell C, const QStringList& Notes)
{
    C.Notes = &Notes;
    return C;
}
inline TClaimCell M(TClaimCell C, TMergeType Merge)
{
    C.Merge = Merge;
    return C;
}
inline TClaimCell V(TClaimCell C, TVerticalAlignment A)
{
    C.VAlign = A;
    return C;
}

} // namespace kr::caseplancell
