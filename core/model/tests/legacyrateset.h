// Builders of the older tagged form of rate units and rate sets, for tests
// of the objects that embed a rate set (enhancements, categories).
#pragma once

#include "core/framework/currency.h"
#include "core/framework/krstream.h"
#include "core/model/rateclass.h"

namespace kr::test {

// One tagged unit object of that form.
inline void TagLegacyUnit(kr::ByteStream& S, TRateClass RC, Currency Amount, TRateClassCalc Calc, Currency Divisor,
                          int Version)
{
    WriteTag(S, 0, 0); // the object's header
    WriteTaggedInt32(0, S, 0);
    WriteTaggedInt32(-1, S, 0);
    WriteTag(S, 0, 8);
    S.WriteDouble(45000);
    WriteTag(S, 0, 8);
    S.WriteCurrency(Amount);
    WriteShortStringChunks(QString(), S, 0, true);
    WriteTaggedInt32(RC, S, 0);
    WriteTaggedInt32(Calc, S, 0);
    WriteTag(S, 0, 8);
    S.WriteCurrency(Divisor);
    if (Version >= 91) {
        WriteTag(S, 0, 8);
        S.WriteCurrency(Currency());
    }
}

// The units of a set as that version stored them (after the set's own
// list-item fields): the eight named classes, four user classes before
// version 244, the e-mail unit from version 55. Preparation holds
// Preparation; the routine items are priced per item (divisor 10).
inline void TagLegacySetUnits(kr::ByteStream& S, Currency Preparation, int Version)
{
    const TRateClass Order[] = {rcPreparation, rcAdvocacy, rcCounsel, rcTW, rcTC, rcLO, rcLI, rcRLO};
    for (TRateClass RC : Order) {
        const bool Routine = RC >= rcTC;
        TagLegacyUnit(S, RC, RC == rcPreparation ? Preparation : Currency(), Routine ? rccUnitary : rccHourly,
                      Routine ? Currency::FromPounds(10) : Currency(), Version);
    }
    if (Version < 244)
        for (int i = 0; i < 4; ++i)
            TagLegacyUnit(S, static_cast<TRateClass>(rcUSer1 + i), Currency(), rccHourly, Currency(), Version);
    if (Version >= 55)
        TagLegacyUnit(S, rcEmail, Currency(), rccUnitary, Currency::FromPounds(10), Version);
}

} // namespace kr::test
