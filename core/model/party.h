// A party of the bill, whose order every part's party-work list follows.
#pragma once

#include "core/model/work.h"

// What a party asks of the current bill about the work done for it (the
// bill answers over its parts' party work).
class TPartyBill
{
public:
    virtual ~TPartyBill();
    // Some part has work for the party of that name.
    virtual bool PartyHasWork(const QString& PartyName, bool Exporting, bool CountDisbs) const = 0;
    // Recodes the party's attendances, long calls, long letters and e-mails
    // out and long letters in whose legal-aid activity is OldActivity.
    virtual void ReplacePartyCodes(const QString& PartyName, const QString& NewActivity,
                                   const QString& OldActivity) = 0;
};

class TParty : public TKRWork
{
public:
    explicit TParty(TGridObject* aParent = nullptr);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

protected:
    // The party's work that carried the old activity takes the new one.
    void LAActivityChanged(const QString& OldActivity) override;
};
