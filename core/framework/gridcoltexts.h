// The default titles of the grid column kinds, and why the grid frame may
// hide a column the user has not hidden.
#pragma once

#include "core/framework/gridcols.h"

#include <QtCore/QString>

#include <cstdint>

namespace kr {
// Ordinals 0 to 202 are the kinds; a stored number above that is kept but
// belongs to no list.
inline constexpr int GridColKindCount = 203;

// The title the default column set-up gives a kind; empty for the kinds
// without one and for numbers outside the kinds. Where a kind has two titles
// this is the general one ("Activity", "Success Fee"); the other is chosen by
// the set-up from the list.
QString GridColDefaultTitle(int Kind);
// True when the kind has a default title (and so takes part in the default
// set-up at all).
bool GridColHasDefaults(int Kind);
} // namespace kr

// Why a column is hidden although the user did not hide it.
enum TColHiddenReason : uint8_t {
    chrNotHidden = 0,
    chrFeatures = 1,
    chrPhases = 2,
    chrNotJBill = 3,
    chrNotWFAP = 4,
    chrSinglePart = 5,
    chrSingleBill = 6,
    chrNoVar = 7,
    chrNoOpBudget = 8,
};

namespace kr {
// The text appended to a column's title in the column settings list; empty
// for chrNotHidden.
QString ColHiddenReasonText(TColHiddenReason Reason);
} // namespace kr
