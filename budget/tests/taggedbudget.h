// The older tagged form of an opponent's budget of the version: its head
// (id 91), name and colour from 175, and from 176 PhaseCount phases (ids 30
// on), for the tests that read budgets alone or inside a whole bill. Each
// phase is written by Phase (id, identifier), by default as a stand-in's
// persistent head and identifier.
#pragma once

#include "core/framework/datatypes.h"
#include "core/framework/krstream.h"
#include "tests/support/taggedform.h"
#include "tests/support/transfertesting.h"

#include <functional>

inline kr::ByteStream TaggedBudget(int Version, int32_t PhaseCount,
                                   const std::function<void(kr::ByteStream&, uint32_t Id, int32_t PhaseID)>& Phase = {})
{
    kr::ByteStream S;
    kr::test::TagAssessmentHead(S, 91);
    if (Version > 174) {
        TagText(S, QStringLiteral("Claimant"));
        TagInt(S, 0x00FF00);
    }
    if (Version >= 176) {
        WriteTag(S, 0, 0);
        TagByte(S, dtOpponentBudgetPhases);
        TagInt(S, PhaseCount);
        for (int i = 0; i < PhaseCount && i < 4; ++i) {
            if (Phase) {
                Phase(S, 200 + i, 30 + i);
                continue;
            }
            kr::test::TagPersistentHead(S, 200 + i);
            TagInt(S, 30 + i);
        }
        TagInt(S, -1);
    }
    return S;
}
