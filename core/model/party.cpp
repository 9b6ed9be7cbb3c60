#include "core/model/party.h"

const TkrClassInfo& TParty::StaticClass()
{
    return kr::ClassInfoFor<TParty, TKRWork>("TParty");
}
const TkrClassInfo& TParty::ClassType() const { return StaticClass(); }

TParty::TParty(TGridObject* aParent) : TKRWork(aParent) {}
