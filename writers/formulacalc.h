// Works out the formulas of a workbook the way a spreadsheet recalculating
// it does, so that every formula the program saves carries its value as the
// cached result: viewers and converters that do not recalculate (and the
// program's own preview) show the figures the formulas give.
//
// The calculator knows the formula language the program's workbooks use:
// cell and range references across sheets, workbook names, table
// (structured) references, the arithmetic, text and comparison operators,
// and the functions of look-up, conditional sums, rounding and logic. A
// formula that uses anything else keeps the cached value it was given, and
// so do the formulas that depend on it.
#pragma once

namespace kr {

class TWorkbook;

// Sets the cached result of every formula of Book; answers how many
// formulas it could not work out (their cached values stay as they were).
int CalculateFormulas(TWorkbook& Book);

} // namespace kr
