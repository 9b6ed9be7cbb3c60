// Fitting a grid's stored columns to the list it shows: the kinds each list
// wants, the reconciliation that keeps the user's order, widths and titles
// for the columns that stay, the renames of older column titles, and the
// rescaling of widths when the screen density changed.
#pragma once

#include "core/framework/datatypes.h"

#include <memory>
#include <vector>

class TGridColItem;
class TGridSettings;

// The column kinds a list wants, in the order they are offered.
std::vector<int> WantedColumnKinds(TkrDataType DataType, bool BudgetEdition);

// Every width times NewDensity over OldDensity, truncated toward zero. The
// product is a checked 32-bit multiply: an overflow throws std::overflow_error
// and leaves the columns from the failing one on unchanged. A density of 0 or
// below on either side changes nothing.
void ScaleColumnWidths(std::vector<std::unique_ptr<TGridColItem>>* Columns, int NewDensity, int OldDensity);

// Exactly one column of every wanted kind, unwanted ones reused or deleted,
// new ones given the defaults of their kind; then the title fix-ups.
void SetupColumns(TGridSettings& Settings, TkrDataType DataType, bool BudgetEdition);
