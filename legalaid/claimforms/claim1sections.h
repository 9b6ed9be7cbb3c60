// What the claim forms' section and page writers share: the template base
// and short names for the sides of a cell.
#pragma once

#include "legalaid/claimforms/claim1template.h"

namespace kr::claimsides {
constexpr uint8_t None = TClaimCell::sNone, L = TClaimCell::sL, R = TClaimCell::sR, T = TClaimCell::sT,
                  B = TClaimCell::sB, Box4 = TClaimCell::sBox;
} // namespace kr::claimsides
