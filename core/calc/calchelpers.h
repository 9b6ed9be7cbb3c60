// Small questions about natures of proceedings and list types that the fee
// schemes and the totals ask.
#pragma once

#include "core/framework/datatypes.h"

#include <cstdint>

// The natures of proceedings whose steps may claim advocacy-scheme fees:
// the 2010 care, public law, children, finance and domestic abuse natures
// (stored ordinals 2 to 6); not the 2007 care nature (1) nor private law (7).
bool IsFASPartType(uint8_t NatureOfProceedings);

// The five standard routine lists of a party work (telephone calls,
// letters out, e-mails, routine letters, letters in).
bool IsPartyWorkStandardList(TkrDataType DataType);
