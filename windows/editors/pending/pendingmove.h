// Moving pending work into the bill and back: where each pending item's
// proposals place it (a part, a party's work, a procedural step, created
// where the rules allow), the move of a run of items with its counts and
// routine reasons, the message that reports it, and the move of a budgeting
// edition file's recorded work into pending work. No windows here: the
// Pending Work window drives these inside its update brackets.
#pragma once

#include "core/framework/datatypes.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <cstdint>
#include <functional>

class TBill;
class TkrDate;
class TPart;
class TParty;
class TPartyWork;
class TPendingAttendance;
class TPendingDisbursement;
class TProceduralStep;

// The destination found for one item.
class TLocationInfo
{
public:
    TPart* MyPart = nullptr;
    TParty* MyParty = nullptr;
    TPartyWork* MyPartyWork = nullptr;
    TProceduralStep* MyProc = nullptr;
    void Clear() { *this = TLocationInfo(); }
};

namespace kr {

// The party-work locations (the party's lists, its routine lists too).
bool IsPendingPartyWorkLocation(TkrDataType Location);
// The five standard routine locations.
bool IsPendingRoutineLocation(TkrDataType Location);

// Finds the destination of an item proposed for Location, party and part
// (0 none) dated Date: false when it cannot be placed. A part is made when
// the bill has none and none is proposed; a procedural step is made when
// the part has none of that date.
bool ResolvePendingDestination(TBill& Bill, TkrDataType Location, int32_t PartyID, int32_t PartID,
                               const TkrDate& Date, bool BudgetEdition, TLocationInfo& Info);

// One run of the Move button.
struct TPendingMoveRun
{
    bool BudgetEdition = false;
    bool CombineRoutines = false;
    // Called after every 50th item (its position counted from 0), given the
    // number done.
    std::function<void(int Done)> Progress;

    // What the run found.
    int Moved = 0;
    int Skipped = 0;
    bool ReasonNotMultipleOf6 = false;
    bool ReasonLumpSum = false;
    bool ReasonDisbursements = false;
    // The Court of Protection question is asked once a run.
    bool COPAsked = false;
    bool SkipCOPLetters = false;
};

// Moves each item in order into the bill (the items are freed as they
// move); the counts and reasons go into Run.
void MovePendingAttendances(TBill& Bill, const QList<TPendingAttendance*>& Items, TPendingMoveRun& Run);
void MovePendingDisbursements(TBill& Bill, const QList<TPendingDisbursement*>& Items, TPendingMoveRun& Run);

// "1 item moved to its new location." and so on, with the skipped count
// and the routine reasons.
QString PendingMoveMessage(const TPendingMoveRun& Run);

// Every part's documents and miscellaneous disbursements become pending
// work proposed for their part, with no location.
void MoveBudgetWorkToPending(TBill& Bill);

// Work placed in the bill moved back into pending work: the lists of the
// chosen parts and parties, by kind (Part 0 documents, 1 procedural-step
// attendances, 2 procedural-step disbursements, 3 miscellaneous
// disbursements, 4 travelling and waiting, 5 costs attendances, 6 costs
// disbursements; party work 0 attendances, 1 long telephone calls, 2 long
// letters out, 3 long emails, 4 long letters in, 5 preparation, 6
// miscellaneous, 7 disbursements, 8 standard telephone calls, 9 standard
// letters out, 10 standard emails, 11 standard letters in, 12 routine
// letters).
struct TMoveToPendingChoice
{
    QList<TPart*> Parts;
    QList<TParty*> Parties;
    bool NonPartyWork[7] = {};
    bool PartyWork[13] = {};
};
struct TMoveToPendingCounts
{
    int Attendances = 0;
    int Disbursements = 0;
};
TMoveToPendingCounts MoveToPending(TBill& Bill, const TMoveToPendingChoice& Choice);
// "1 attendances and 2 disbursements moved to Pending Work", "No items moved
// to Pending Work".
QString MoveToPendingMessage(const TMoveToPendingCounts& Counts);

} // namespace kr
