// The lists of one party's work by their data type, shared by the hub's
// lookups and its moves.
#pragma once

#include "core/framework/datatypes.h"

class TkrList;
class TPartyWork;

// Null for no party work or a data type it holds no list of.
TkrList* PartyWorkList(TPartyWork* Work, TkrDataType DataType);
