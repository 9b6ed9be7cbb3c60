// Money in whole pence for the claims' tests, with the rounding a bill uses
// (the common method: half a penny up), so that a test works its expected
// figures from its case's own numbers without the program's money type.
#pragma once

#include "core/framework/currency.h"

#include <cstdint>

namespace kr::test {

using TPence = int64_t;

inline Currency FromPence(TPence P) { return Currency::FromRaw(P * 100); }

// Numerator ÷ Denominator, half a unit up (positive amounts).
inline TPence RoundHalfUp(TPence Numerator, TPence Denominator)
{
    return (2 * Numerator + Denominator) / (2 * Denominator);
}

// Amount at a rate in hundredths of a per cent (20 % is 2000), to the penny.
inline TPence AtRate(TPence Amount, int64_t Rate) { return RoundHalfUp(Amount * Rate, 10000); }

} // namespace kr::test
