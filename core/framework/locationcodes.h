// The places imported and exported work goes to: the location codes of work
// data ("PROC_STEP", "PW_ATT", ... "COSTS") and the lists of locations the
// pick lists offer. Below the hub, so that the importer and the hub read
// one table.
#pragma once

#include "core/framework/datatypes.h"

#include <QtCore/QList>
#include <QtCore/QString>

namespace kr {

// A place work can be moved or copied to: the capitalised plural name of
// its list with its data type.
struct TLocation
{
    QString Name;
    TkrDataType DataType;
};

// The attendance lists in the order the pick lists offer them, and the
// disbursement lists.
QList<TLocation> GetAttsLocations();
QList<TLocation> GetDisbsLocations();
// The name a location is shown by ("Party work standard telephone calls").
QString LocationName(TkrDataType DataType);

// The data type of a location code, compared without regard to case;
// dtFiles (0) for an unknown code or one of the other kind of item.
TkrDataType GetLocationDataTypeFromInput(bool IsAtt, const QString& Code);
// The code of a data type; empty for a type without one.
QString GetLocationFieldForOutput(bool IsAtt, TkrDataType DataType);

} // namespace kr
