// What a pending work item asks of the bill whose pending list holds it:
// its proposals name a part and a party of that bill by object ID, and the
// older files named them by text. The pending items live with the item
// editors, above the model; the bill implements this and the item finds it
// by walking up its owners.
#pragma once

#include "core/framework/datatypes.h"

#include <QtCore/QString>

#include <cstdint>

class TPendingWorkBill
{
public:
    virtual ~TPendingWorkBill() = default;
    // The object ID of the first part whose text ("Part n: description"
    // with WithPartNo, else its description) equals Text ignoring case; 0
    // when none does.
    virtual int32_t GetPartIDFromStr(const QString& Text, bool WithPartNo) const = 0;
    // The object ID of the first party whose description equals Text
    // exactly; 0 when none does.
    virtual int32_t GetPartyIDFromStr(const QString& Text) const = 0;
    // The text of the part with that object ID ("Part n: description" with
    // WithPartNo, else its description); empty when no part has it.
    virtual QString PartTextFromID(int32_t ID, bool WithPartNo) const = 0;
    // The description of the party with that object ID; empty when none.
    virtual QString PartyTextFromID(int32_t ID) const = 0;
    // The object ID, in this bill, of the party like the one of Source's
    // bill with SourcePartyID: found by description ignoring case, else
    // made as a copy of it. 0 when Source has no party with that ID.
    virtual int32_t PartyIDLike(const TPendingWorkBill& Source, int32_t SourcePartyID) = 0;
};

// A pending attendance or disbursement: the part and the party it is
// proposed for, by their object ids (0 none), and the kind of list it is
// proposed to go into (dtFiles none).
class TPendingWorkItem
{
public:
    virtual ~TPendingWorkItem() = default;
    virtual int32_t ProposedPartID() const = 0;
    virtual int32_t ProposedPartyID() const = 0;
    virtual TkrDataType ProposedLocation() const = 0;
    virtual void SetProposedPartID(int32_t Value) = 0;
    virtual void SetProposedPartyID(int32_t Value) = 0;
    virtual void SetProposedLocation(TkrDataType Value) = 0;
};
