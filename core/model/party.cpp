#include "core/model/party.h"

#include "core/model/workhub.h"

TPartyBill::~TPartyBill() = default;

const TkrClassInfo& TParty::StaticClass()
{
    return kr::ClassInfoFor<TParty, TKRWork>("TParty");
}
const TkrClassInfo& TParty::ClassType() const { return StaticClass(); }

TParty::TParty(TGridObject* aParent) : TKRWork(aParent) {}

void TParty::LAActivityChanged(const QString& OldActivity)
{
    auto* Bill = dynamic_cast<TPartyBill*>(WorkUI->CurrentBill());
    if (Bill && Bill->PartyHasWork(Description(), false, true))
        Bill->ReplacePartyCodes(Description(), LAActivity(), OldActivity);
}
