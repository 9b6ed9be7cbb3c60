// A party of the bill, whose order every part's party-work list follows.
#pragma once

#include "core/model/work.h"

class TParty : public TKRWork
{
public:
    explicit TParty(TGridObject* aParent = nullptr);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;
};
