// The older tagged form of the case details up to their case plan, shared by
// the case-details tests.
#pragma once

#include "tests/support/taggedform.h"

// The tagged form of the case details up to their case plan, versions 51 to
// 104: the work-item fields, the basis and two empty lists.
inline void LegacyCaseDetailsHead(kr::ByteStream& S, int Version, int32_t Basis)
{
    TagInt(S, 3001); // id
    TagInt(S, 0);    // display index
    WriteTag(S, 0, 8);
    S.WriteDouble(45000.0);
    TagInt(S, 0); // tag
    TagEmptyList(S, dtNotes);
    TagBool(S, false); // draws attention
    TagEmptyList(S, dtNotes);
    TagEmptyList(S, dtObjections);
    TagText(S, QString()); // code
    TagBool(S, false);
    TagBool(S, false);
    TagText(S, QString()); // description
    TagBool(S, false);
    TagBool(S, false);
    for (int i = 0; i < 5; ++i)
        TagInt(S, 0);
    if (Version >= 95)
        TagText(S, QString()); // export description
    TagInt(S, Basis);
    TagEmptyList(S, dtAssessmentInstruments);
    TagEmptyList(S, dtMatters);
}
