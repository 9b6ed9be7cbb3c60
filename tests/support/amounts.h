// Whole pounds and pence, the amounts a test most often writes.
#pragma once

#include "core/framework/currency.h"

#include <cstdint>

namespace kr::test {

inline Currency Pounds(int64_t P) { return Currency::FromPounds(P); }
inline Currency Pence(int64_t P) { return Currency::FromPence(P); }

} // namespace kr::test
