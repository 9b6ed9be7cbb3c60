// What the events plans' escaped-work tables share, whatever their cells:
// the walk over the escaped lines grouped by event, each line's event and
// work texts and the note of a disbursement claimed in part; and the
// previous providers' hearing and counsel-charging answers; and the walk
// over the parts of the scheme's hearing and bolt-on tables.
#pragma once

#include "writers/rtftypes.h"

#include <QtCore/QString>

#include <functional>

class TCasePlanPart;
class TCasePlanSchedules;
class TCasePlanSchItem;
class TExportingList;
class TExportPhrase;
class TkrObj;

namespace kr::eventplan {

// A phrase filled for a data object (RTF).
using TPhraseText = std::function<TRTFText(const TExportPhrase*, TkrObj*)>;

struct TEscapedLine
{
    TCasePlanSchItem* Line = nullptr;
    // The line starts a group: its row carries the event; Event is empty
    // otherwise.
    bool NewGroup = false;
    bool Last = false;
    // The date phrase, " - " and the event for a dated procedural line,
    // else the event; case text escaped. The event notes go beside it.
    TRTFText Event;
    // The header (a new group only) and two line breaks, the category and a
    // blank, then the description, or for a procedural line without one the
    // phrase for its kind of work; case text escaped.
    TRTFText Work;
};

// Each line of Items in order into Row. Lines are grouped by the plain
// event text (the date and event, without the notes), so the lines of one
// event with notes stay one group; Blank runs before each group but the
// first, except when the group starts at the last line.
void WalkEscapedLines(TExportingList* Items, const TPhraseText& Phrase, const std::function<void()>& Blank,
                      const std::function<void(const TEscapedLine&)>& Row);

// " (37.5% of £1,000.00 claimed)" for an expert or disbursement line claimed
// at other than 100%, else empty.
QString PartClaimNote(const TCasePlanSchItem& Line);

// "Both", "Solicitor", "Counsel" or empty: who attended a previous
// provider's hearing.
const char* PreviousHearingAttendance(const TCasePlanSchItem& Line);

// How a previous provider charged for counsel, one box ticked at most.
struct TCounselCharging
{
    bool FAS = false, Events = false, Both = false;
};
TCounselCharging CounselCharging(const TCasePlanPart* Part);

// For each part of S in order, of every type: the schedules' nature of
// proceedings set to the part's (left at the last part's afterwards), then
// Lines with the part, its list and whether the list takes a heading row
// (the wizard's part-break switch on, the list not empty, more than one
// part in the plan).
void WalkSchemeParts(TCasePlanSchedules* S, TExportingList* (TCasePlanPart::*List)() const,
                     const std::function<void(TCasePlanPart*, TExportingList*, bool Heading)>& Lines);

} // namespace kr::eventplan
