// An exported bill line as the party work sees it: the party's level of
// the line's enhancement. Only the bill's lines are such lines.
#pragma once

#include "core/framework/currency.h"

class TPartyEnhancementLine
{
public:
    virtual ~TPartyEnhancementLine();
    virtual void SetPartyEnh(Currency Value) = 0;
    virtual void SetPartyEnhOverride(bool Value) = 0;
};
