// The opening every feed of the bill into an export document shares.
#pragma once

#include "core/bill/billfeed.h"
#include "core/model/notes.h"
#include "core/model/recordeditem.h"

// The bill's notes (for a whole-file feed, when it has any), then the case
// parties (for a whole-file or a case-party feed).
inline void FeedNotesAndCaseParties(TBillFeedDocument& Doc, TkrRecordedItem& Bill, TkrDataType DT)
{
    if (DT == dtFiles && Bill.HasNoteList() && Bill.Notes()->HasNotes())
        Doc.AddNotes(Bill);
    if (DT == dtFiles || DT == dtCaseParty)
        Doc.AddCaseParties(&Bill);
}
