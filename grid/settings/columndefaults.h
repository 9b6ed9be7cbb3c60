// The default set-up of a grid column by its kind: title, editor, caret,
// alignment and spell checking, and with all defaults also width and hidden
// flag, some of them by the list the grid shows and by the edition.
#pragma once

#include "core/framework/datatypes.h"

class TGridColItem;

namespace kr {
// Whether a list's items are attendances, respectively disbursements (by the
// item class its data type makes).
bool DataTypeIsAttendances(TkrDataType DataType);
bool DataTypeIsDisbursements(TkrDataType DataType);
} // namespace kr

// Kinds without a default title are left as they are. The kinds whose width
// and hidden flag no rule names take width 100 and are shown.
void SetDefaultColumnValues(TkrDataType DataType, TGridColItem& Col, bool AllDefaults, bool BudgetEdition);
// A column of a typed number (enhancement, counsel's rates, success-fee VAT)
// stored without an editor, as settings written before it had one hold it,
// takes no typing: it gets its default editor and caret back, nothing else.
void RestoreTypedNumberEditor(TkrDataType DataType, TGridColItem& Col);
