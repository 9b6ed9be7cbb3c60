// What an edit-history entry of one grid cell records beside the old and the
// new text, whoever changed the cell (the grid's own editing, a replacement
// of the search): where the item stands in its grid and the context that
// undoing the edit needs.
#pragma once

#include "core/framework/datatypes.h"

class TkrObj;
class TUserEdit;

namespace kr {

// The grid position of the list item at Index in a list of that data type:
// the routine lists show the bill's fee earners in their work-assignment
// order; every other list in its own order.
int RowIndexToGridIndex(TkrDataType DataType, int Index);
int GridIndexToRowIndex(TkrDataType DataType, int Index);

// The context of a text change of column ColType of Obj in a list of that
// data type: for a work item's description its export description, phase,
// task, activity and legal-aid activity (a fee earner's: its initials); for
// a timed attendance's fee earner or counsel the stored text; for a budget
// phase's amount its previous anticipated and incurred amounts.
void SetCellEditContext(TUserEdit& Entry, TkrObj* Obj, TkrDataType DataType, int ColType);

} // namespace kr
