// The lists of the open case file by data type: those of the bill, of a part
// and of a party's work, and the one list of a data type that the current
// selection gives (the current part, procedural step, party work,
// attendance, case party or opponent's budget). The edit history and the
// command hub find lists through these alone, so both always agree.
#pragma once

#include "core/framework/datatypes.h"

#include <QtCore/QString>

class TBill;
class TkrList;
class TPart;
class TPartyWork;

namespace kr {

// What must be current for a data type's list to exist.
enum class TListOwner : uint8_t { None, File, Bill, Part, Step, PartyWork, Attendance, CaseParty, OpponentBudget };
TListOwner ListOwnerOf(TkrDataType DataType);
// "File", "Bill", "Part", "ProcStep", "PartyWork", "Attendance", "CaseParty",
// "OpponentBudget"; empty for none.
QString ListOwnerName(TListOwner Owner);

// The party work and its lists, as the hub files them (narrower than the
// model's kr::IsPartyWorkType, which knows every party-work list kind).
bool IsPartyWorkOrItsList(TkrDataType DataType);

// Null for no owner or a data type it holds no list of.
TkrList* BillListOfType(TBill* Bill, TkrDataType DataType);
TkrList* PartListOfType(TPart* Part, TkrDataType DataType);
TkrList* PartyWorkListOfType(TPartyWork* Work, TkrDataType DataType);

// The list of that data type in the open file, its bill or the current
// selection (the notes: the current object's, else the file's letter
// notes; the edit history: the application's); null where there is none.
TkrList* FindCurrentList(TkrDataType DataType);

} // namespace kr
