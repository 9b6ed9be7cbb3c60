// The template classes by name.
//
// Every installed template names the class of its object (the "ClassName"
// of its registry entry, the root element of its exchange file). The names
// that can be made are one fixed table; each template class, when it is part
// of the program, registers its maker under its row of that table. A row
// whose class has not registered behaves as an unknown name: it gives no
// object, so the templates of that class wait until it does.
//
// Names compare without regard to case, so a row also accepts its class's
// own spelling where the two differ only in case ("T3ColFFFTable" for the
// row "T3colFFFTable"). The fee-earner schedule's row
// "TFEScheduleTableTemplate" also answers to its class's own name
// "TFEScheduleTemplate".
#pragma once

#include "export/model/exportingtemplate.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

namespace kr {

// The table's names in their stored spelling (90 of them).
const QStringList& TemplateClassRows();
// The row a class name belongs to, in its stored spelling; empty for a name
// outside the table.
QString TemplateClassRow(const QString& ClassName);
// Whether a class has registered under the row of ClassName.
bool TemplateClassAvailable(const QString& ClassName);
// Forgets the maker of a row (for tests that take a class away).
void UnregisterTemplateClass(const QString& ClassName);

} // namespace kr
