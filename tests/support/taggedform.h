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
