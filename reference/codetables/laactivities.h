// The legal-aid activities: the fixed pick list of activity descriptions
// that attendances, parties and costs-draftsman fees carry, the three-letter
// codes that the claim forms and the CCMS upload use, the conversion both
// ways, and the test whether an activity suits a rate class.
//
// Every comparison ignores case. No state: constant tables only.
#pragma once

#include <QtCore/QString>
#include <QtCore/QStringList>

// The pick-list entry equal to Text, in the list's own spelling; Text itself
// when there is none.
QString CanonicalLAActivity(const QString& Text);
// The code of the activity whose description equals Description; "AEX"
// instead of "AWI" for an expert witness. A description outside the list,
// the empty one among them, is "OOT".
QString LAActivityDescriptionToCode(const QString& Description, bool Expert = false);
// The description of a code; empty for "OOT" and every other text.
QString LACodeToActivityDescription(const QString& Code);
// Whether Text is one of the activity codes, "OOT" included.
bool IsLAActivityCode(const QString& Text);
// Text is the beginning of one of the codes (an empty text begins every
// code); Description receives the description of Text taken as a whole code.
bool IsLACodePrefix(const QString& Text, QString& Description);
// Whether the activity conflicts with the rate class (its plain value:
// rcPreparation 0, rcAdvocacy 1, rcCounsel 2, rcTW 3, rcTC 4, rcLO 5, rcLI 6,
// rcRLO 7, the user classes 8 to 11, rcEmail 12): true unless the activity
// is one allowed for the class. rcRLO allows none, the user classes all.
bool LAActivityConflictsWithRateClass(const QString& Activity, int RateClass);

// The fixed lists of the pick lists. Those that empty the list first say
// so; the others append.
// Empties the list and fills it with the five CLAIM 1 columns.
void GetLAActivityGroups(QStringList& List);
// Appends the activity pick list (the 48 descriptions, then "AEX").
void GetLAActivityDescriptions(QStringList& List);
// Appends the seven kinds of procedural step, in the order of the step
// type enumeration.
void GetHearingAttendanceTypes(QStringList& List);
// Empties the list and fills it with the ten procedural-step event kinds.
void GetProcEventTypes(QStringList& List);

namespace kr {

// The activity pick list: the 48 descriptions in order, then the code
// "AEX" (choosing it sets the activity through its code).
const QStringList& LAActivityDescriptions();

} // namespace kr
