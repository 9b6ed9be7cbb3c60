/*
 * Forwards to the header's inline members from a unit outside the caller's.
 */
#include "tests/linkage/linkprobe.h"

namespace kr::linkprobe {

int HolderItemSeven(const TProbeHolder& Holder) { return Holder.ItemSeven(); }

int RowCellAt(const TProbeRow& Row, int Index) { return Row.CellAt(Index); }

} // namespace kr::linkprobe
