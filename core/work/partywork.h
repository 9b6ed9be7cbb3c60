// The work done for one party in one part.
#pragma once

#include "core/model/work.h"

class TPartyWork : public TKRWork
{
public:
    explicit TPartyWork(TGridObject* aParent = nullptr);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;
};

// Makes the data classes of this folder (and of the model below) known.
void RegisterWorkClasses();
