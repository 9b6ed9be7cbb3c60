#include "tests/linkage/linkprobe.h"

namespace kr::linkprobe {

int HolderItemSeven(const TProbeHolder& Holder) { return Holder.ItemSeven(); }

} // namespace kr::linkprobe
