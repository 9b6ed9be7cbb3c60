// Rows of money printed to the penny that add up to the total printed
// under them: the statements and schedules list work whose amounts carry
// fractions of a penny (time at an hourly rate), and each row rounded apart
// would not add up to the total rounded once.
#pragma once

#include "core/framework/currency.h"

#include <vector>

namespace kr {

// Amounts each printed to the penny, in the order given: the amounts of
// each group (Groups[i] names the group of Amounts[i]) add up to the
// group's sum rounded once, and all of them to the sum of all rounded once.
// Every amount is rounded (RoundMoney); the largest amount of a group (the
// first of equals) carries what its group's rounding leaves, and the group
// with the largest sum also carries what the groups' rounding leaves from
// the whole. Only rounding moves: a row by no more than half a penny for
// each row of its group (and for each group).
std::vector<Currency> SharePence(const std::vector<Currency>& Amounts, const std::vector<int>& Groups);

} // namespace kr
