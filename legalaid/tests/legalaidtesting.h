// Shared helpers of the legal-aid tests: the binary body and the XML form
// written and read at a given data version.
#pragma once

#include "core/framework/currency.h"
#include "core/framework/krobj.h"
#include "core/framework/krstream.h"
#include "core/framework/krxml.h"
#include "core/framework/streaming.h"
#include "legalaid/legalaidtypes.h"
#include "tests/support/taggedform.h"
#include "tests/support/versionscope.h"

#include <gtest/gtest.h>

namespace kr::test {

inline QByteArray WriteBody(TKRPersistent& Object, int Version = kr::CurrentDataVersion)
{
    kr::ByteStream Buffer;
    kr::StreamingScope Scope(Buffer, Version);
    Object.XMLTransfer(true, TXmlNode());
    return Buffer.Data();
}

// Reads the body and expects every byte to be used.
inline void ReadBody(TKRPersistent& Object, const QByteArray& Bytes, int Version = kr::CurrentDataVersion)
{
    kr::ByteStream Buffer(Bytes);
    kr::StreamingScope Scope(Buffer, Version);
    Object.XMLTransfer(false, TXmlNode());
    EXPECT_TRUE(Buffer.AtEnd()) << "left " << Buffer.Remaining() << " bytes";
}

inline void WriteXml(TKRPersistent& Object, TXmlNode Node, int Version = kr::CurrentDataVersion)
{
    StreamingVersionScope Scope(Version);
    Object.XMLTransfer(true, Node);
}

inline void ReadXml(TKRPersistent& Object, TXmlNode Node, int Version = kr::CurrentDataVersion)
{
    StreamingVersionScope Scope(Version);
    Object.XMLTransfer(false, Node);
}

// Reads the older tagged form from the bytes built and expects all used.
inline void ReadTagged(TKRPersistent& Object, const kr::ByteStream& Built, int Version)
{
    kr::ByteStream In(Built.Data());
    Object.LoadFromStream(In, static_cast<uint16_t>(Version));
    EXPECT_TRUE(In.AtEnd()) << "left " << In.Remaining() << " bytes at version " << Version;
}

// The persistent-object head of the tagged form: id, display index and
// creation date (files of version 9 on).
inline void TagPersistentHead(kr::ByteStream& S, uint32_t Id = 0)
{
    TagInt(S, static_cast<int32_t>(Id));
    TagInt(S, -1);
    TagDate(S, 45000.0);
}

// The head of an assessment item (a list item, a date): the persistent head,
// the tag, empty notes, the draw-attention flag, empty assessor notes and
// objections.
inline void TagAssessmentHead(kr::ByteStream& S, uint32_t Id = 0)
{
    TagPersistentHead(S, Id);
    TagInt(S, 0);
    TagEmptyList(S, dtNotes);
    TagBool(S, false);
    TagEmptyList(S, dtNotes);
    TagEmptyList(S, dtObjections);
}

// A date object nested in its owner: the header, the head, then the old
// one-value form (a day count, 0 for none) and, from version 120, an empty
// entry list and raw value.
inline void TagDateObject(kr::ByteStream& S, int Version, double Day = 0)
{
    WriteTag(S, 0, 0);
    TagAssessmentHead(S);
    TagDate(S, Day);
    TagText(S, QString());
    if (Version >= 120) {
        TagEmptyList(S, dtDateItems);
        TagText(S, QString());
    }
}

inline void TagMoney(kr::ByteStream& S, Currency V)
{
    WriteTag(S, 0, 8);
    S.WriteCurrency(V);
}

// The head of an export document: the persistent head, then the blank-line
// options from version 113 and the success-fee and page options from 117.
inline void TagDocumentHead(kr::ByteStream& S, int Version, uint32_t Id = 0)
{
    TagPersistentHead(S, Id);
    if (Version >= 113)
        for (int i = 0; i < 3; ++i)
            TagBool(S, false);
    if (Version >= 117) {
        for (int i = 0; i < 4; ++i)
            TagBool(S, false);
        for (int i = 0; i < 5; ++i)
            TagInt(S, 0);
    }
}

// The tagged form of a settings object of a version (fixed fee 1000 at 75%,
// threshold 1500, two clients at the start, two or more retained): base,
// then the class's own part.
inline void TagSettings(kr::ByteStream& S, int Version, bool PrivateLaw)
{
    TagAssessmentHead(S, 501);
    if (Version < 77)
        return;
    TagBool(S, true); // dropped
    TagMoney(S, Currency::FromPounds(1000)); // fixed fee
    TagMoney(S, Currency::FromPounds(20));   // VAT rate
    TagMoney(S, Currency::FromPounds(75));   // percentage
    TagBool(S, true);                          // other providers acted
    TagBool(S, false);                         // half fee
    TagInt(S, ccfCounty);
    if (Version >= 80)
        TagInt(S, cbNo); // counsel paid
    if (Version >= 84) {
        TagBool(S, true);
        TagMoney(S, Currency::FromPounds(5));
    }
    if (Version >= 85) {
        TagMoney(S, Currency::FromPounds(1500)); // threshold fee
    }
    if (Version >= 152) {
        TagInt(S, ccsTwo);
        TagInt(S, clrTwoOrMore);
    }
    if (Version >= 167)
        TagInt(S, ffp2011);
    if (PrivateLaw) {
        TagInt(S, cprrLondon);
        TagInt(S, cbYes);
        TagInt(S, cbNo);
        TagInt(S, cbYes);
        TagInt(S, cbNo);
        TagBool(S, true);
        if (Version >= 184)
            TagText(S, QStringLiteral("all levels"));
    } else {
        TagInt(S, puaSingle);
        TagInt(S, purSouth);
        TagInt(S, pucParent);
        if (Version >= 152)
            TagBool(S, false);
        if (Version >= 179)
            TagBool(S, true);
    }
}

} // namespace kr::test
