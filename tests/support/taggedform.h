// Builders of the older tagged form, for tests that hand-build what files of
// earlier versions hold: each field behind its tag header (tag 0).
#pragma once

#include "core/framework/currency.h"
#include "core/framework/datatypes.h"
#include "core/framework/krstream.h"

#include <QtCore/QString>

#include <cstdint>

inline void TagInt(kr::ByteStream& S, int32_t V) { WriteTaggedInt32(V, S, 0); }
inline void TagByte(kr::ByteStream& S, uint8_t V) { WriteTaggedByte(V, S, 0); }
inline void TagBool(kr::ByteStream& S, bool V) { WriteTaggedByte(V ? 1 : 0, S, 0); }
inline void TagText(kr::ByteStream& S, const QString& V) { WriteShortStringChunks(V, S, 0, true); }
inline void TagMoney(kr::ByteStream& S, Currency V)
{
    WriteTag(S, 0, 8);
    S.WriteCurrency(V);
}
inline void TagDate(kr::ByteStream& S, double V)
{
    WriteTag(S, 0, 8);
    S.WriteDouble(V);
}
// An empty data list of the type, as a nested object: header, type, no
// items, no current item.
inline void TagEmptyList(kr::ByteStream& S, TkrDataType Type)
{
    WriteTag(S, 0, 0);
    WriteTaggedByte(Type, S, 0);
    TagInt(S, 0);
    TagInt(S, -1);
}

// The list-item fields every item starts with: id, display index, date,
// tag, notes, draws-attention flag, assessor notes and objections.
inline void TagLegacyListItemHead(kr::ByteStream& S, int32_t Id = 3001)
{
    TagInt(S, Id);
    TagInt(S, 0);
    TagDate(S, 45000.0);
    TagInt(S, 0);
    TagEmptyList(S, dtNotes);
    TagBool(S, false);
    TagEmptyList(S, dtNotes);
    TagEmptyList(S, dtObjections);
}

// A work item's fields of that version, with a description.
inline void TagLegacyWork(kr::ByteStream& S, int Version, const QString& Description, int32_t Id = 3001)
{
    TagLegacyListItemHead(S, Id);
    TagText(S, QString()); // legal-aid code
    TagBool(S, false);     // excluded
    TagBool(S, false);     // dropped
    TagText(S, Description);
    TagBool(S, false); // additional information
    if (Version >= 17)
        TagBool(S, false); // estimated
    if (Version >= 51) {
        TagInt(S, 0); // CLAIM 1 column
        TagInt(S, 0); // work index
        TagInt(S, 0); // phase
        TagInt(S, 0);
        TagInt(S, 0);
    }
    if (Version >= 95)
        TagText(S, QString());
    if (Version >= 105)
        TagInt(S, 100);
    if (Version >= 142)
        for (int i = 0; i < 4; ++i)
            TagText(S, QString());
    if (Version >= 148)
        TagBool(S, false);
    if (Version >= 152)
        TagText(S, QString());
    if (Version >= 187)
        TagText(S, QString());
    if (Version >= 190) {
        WriteTag(S, 0, 8);
        S.WriteInt64(0);
        WriteTag(S, 0, 8);
        S.WriteCurrency(Currency());
    }
}
