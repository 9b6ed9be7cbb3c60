// What the case plan window and the events window decide without a window:
// which sections each filter of the plan window lists, which entry of the
// presets' event fee tables a fee scheme takes, and how the events window
// finds the value its selected steps share.
#pragma once

#include "legalaid/legalaidtypes.h"

#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>

class TEventAdvocateFee;
class TkrPresetsBase;

namespace kr {

// The filter box's items: "Show All", "All Family", "All Civil",
// "Family LAA v3", "Family Events", "Family Extended".
QStringList CasePlanFilters();
// The sections a filter position lists, in list order (none or outside the
// items counts as "Show All").
QList<TCasePlanSec> CasePlanSections(int Filter);
// "General Options", "Events", "Objectives", ...
QString CasePlanSectionCaption(TCasePlanSec Section);

// The entry of the presets' event fee tables for a fee scheme, contract
// date, final hearing length and final court; null while any of the four
// is unknown.
const TEventAdvocateFee* CasePlanSchemeFee(TkrPresetsBase& Presets, TEventsCasePlanType Scheme,
                                           TEventsContractDateType Contract, TEventsHearingLengthType Length,
                                           TEventsFinalCourtType Court);
// The name the leader's set goes by when it has none: "Junior Counsel 2"
// with two juniors, "Senior Counsel" for a senior and junior, else
// "Leading Counsel".
QString CasePlanLeaderCaption(TEventsCasePlanType Scheme);

// The events window opens with the value every selected step shares. The
// first step gives the value; each later one that differs makes a text
// empty, a rate set -1, and a travel state (0 none, 1 travel) 2, mixed.
inline void CommonText(QString& Common, const QString& Value)
{
    if (Common != Value)
        Common.clear();
}
inline void CommonIndex(int& Common, int Value)
{
    if (Common != Value)
        Common = -1;
}
inline void CommonTravel(int& State, bool HasTravel)
{
    if ((State == 0 && HasTravel) || (State == 1 && !HasTravel))
        State = 2;
}

} // namespace kr
