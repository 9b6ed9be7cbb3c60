// The totals engine's figures of a bill as the Control Centre shows them,
// for the documents whose printed totals must be the same.
//
// A document that states its work in lines or rows of its own, each rounded
// to the penny, adds up to pence away from the engine, which rounds as the
// bill claims each of its rows and charges VAT on each row. Such a document
// takes the engine's totals and puts the pence its own rounding leaves into
// one of its figures, but only where both state the same work.
#pragma once

#include "core/framework/currency.h"

#include <cstdint>

class TBill;
class TCalcGroup;

namespace kr {

// Runs the totals engine on Bill as the Control Centre does: every item,
// all recoverability, the bill's own claim of each row. False when the run
// gave no result for the bill.
bool CalculateAsBilled(const TBill& Bill, TCalcGroup& Totals);

// Whether Own, a document's sum of Lines lines of work, and Engine, the
// engine's figure, can be the same work parted by rounding alone: no
// further apart than PerLine for each line, and one line more (a penny a
// line where each line is rounded to the penny; a ten-thousandth where
// both keep each line to four decimals).
bool WithinLineRounding(Currency Engine, Currency Own, int64_t Lines, Currency PerLine);

} // namespace kr
