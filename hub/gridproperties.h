// The yes/no and multi-valued properties a grid offers for the objects of
// its list: which property actions a list has, in the order shown, each with
// its state for a row object, and the export key of each action. The grid
// frame enables and checks its property buttons, fills the property pop-up
// and writes the export keys from this one table.
#pragma once

#include "core/framework/datatypes.h"

#include <QtCore/QList>
#include <QtCore/QString>

class TkrObj;

namespace kr {

// One property action ("aEstimated") and whether it is on for the row.
struct TGridProperty
{
    QString Action;
    bool State = false;
    friend bool operator==(const TGridProperty&, const TGridProperty&) = default;
};

// The properties the list offers, in order, with their states for Row (all
// off without one). A row object not of the list's class gets none.
QList<TGridProperty> GetPropertiesForGrid(TkrDataType DataType, const TkrObj* Row);

// The export key of a property action ("Estimated", "Good_Recovery"); empty
// for one without a key.
QString PropertyKey(const QString& Action);

// The recoverability states of a work item: none for a legal-aid item;
// otherwise exactly one of above 50, 50, 0 to 49 and below 0.
enum class TRecoveryState { None, Good, Possible, Bad, SolicitorClient };
TRecoveryState RecoveryState(int32_t Recoverability, bool LegalAid);

} // namespace kr
