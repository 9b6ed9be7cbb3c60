// A legal-aid claim's totals set to the totals engine's figures.
//
// A claim states its work line by line, each line's profit rounded to the
// penny; the totals engine (the Control Centre's figures, which the bill
// of costs prints) rounds as a bill claims the work, line by line or
// through summary lines, and charges VAT on each row. So the claim's sums
// of its lines part from the engine's by pence. The claim's documents must
// print the engine's totals, and each total must still be the sum of the
// rows printed above it: the largest line of work carries the pence the
// others' rounding leaves (its amount then lies those pence from its time
// at its rate).
#pragma once

#include <cstdint>

class TClaim1;

namespace kr::ccms {

// Runs the totals engine on the claim's bill and gives every CCMS part the
// engine's figures for its lines of work. A part whose lines differ from
// the engine's work by more than their rounding can leave (work the claim
// states apart, counsel, or work of another funding) keeps its own sums.
void TakeEngineTotals(TClaim1& Claim);

} // namespace kr::ccms

namespace kr::claim1 {

// The same for the paper claim forms (CLAIM 1, CLAIM 1A): the claim's
// profit costs and their VAT become the engine's for the bill parts the
// claim takes, unless the claim's figures are not its lines' (the court's
// assessment, a fixed fee, a limitation) or differ by more than rounding.
// A CCMS claim is left to the function above. Nature: the nature of
// proceedings the bill was fed to the claim with (0, any: every part).
void TakeEngineTotals(TClaim1& Claim, uint8_t Nature);

} // namespace kr::claim1
