// The case number a totals file carries for the costs processor, read from
// the name of the exported document.
#pragma once

#include <QtCore/QString>

namespace kr {

// The first run of six or more digits in the file name (without folder),
// or the digits the name ends in; a shorter run followed by anything else
// does not count. Without digits, the file name without its extension
// ("Bill 12 costs 123456.xml" gives 123456, "Bill 12.xml" gives "Bill 12",
// "abc12" gives 12).
QString CaseNumberFromFileName(const QString& FileName);

} // namespace kr
