// The CCMS claim's part totals set to the totals engine's figures.
//
// A CCMS claim states its work line by line, each line's profit rounded to
// the penny; the totals engine (the Control Centre's figures) rounds as a
// bill claims the work, line by line or through summary lines, and charges
// VAT on each row. So the claim's sums of its lines part from the engine's
// by pence. The claim's documents print totals, and those must be the
// engine's: each part of the claim takes the engine's profit costs and
// their VAT for the bill parts of its nature.
#pragma once

class TClaim1;

namespace kr::ccms {

// Runs the totals engine on the claim's bill and gives every CCMS part the
// engine's figures for its lines of work. A part whose lines differ from
// the engine's work by more than their rounding can leave (work the claim
// states apart, counsel, or work of another funding) keeps its own sums.
void TakeEngineTotals(TClaim1& Claim);

} // namespace kr::ccms
