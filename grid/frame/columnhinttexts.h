// The hint a column header shows: one sentence per column kind saying what
// the column holds; empty for the kinds that have none.
#pragma once

#include <QtCore/QString>

namespace kr {
QString ColumnHintText(int ColType);
} // namespace kr
