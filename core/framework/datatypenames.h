// The names of the data types as the user reads them ("fee earner",
// "procedural steps"), and which data types hold attendances.
#pragma once

#include "core/framework/datatypes.h"

#include <QtCore/QString>

namespace kr {

// The lower-case name of a data type, plural when asked; the budgeting
// edition calls documents "attendance" and miscellaneous disbursements
// "disbursement". Empty for a type without a name.
QString DataTypeStr(TkrDataType DataType, bool Plural);
// As DataTypeStr, but "Grade" / "Grades" for categories in the budgeting
// edition.
QString DataTypeStrEx(TkrDataType DataType, bool Plural);
// The data type whose singular or plural name equals the text ignoring
// case; dtFiles when none does.
TkrDataType DataTypeFromStr(const QString& Text);

// The lists of attendances (the disbursements' are kr::IsDisbursementType,
// beside the disbursement list).
bool IsAttendanceType(TkrDataType DataType);

} // namespace kr
