// The older tagged form of the bill's export choices of the version (id 12),
// with switches on and texts named after their fields, for the tests that
// read the choices alone or inside a whole bill.
#pragma once

#include "core/framework/krstream.h"
#include "tests/support/taggedform.h"
#include "tests/support/transfertesting.h"

#include <QtCore/QString>

inline kr::ByteStream TaggedChoices(int Version, const QString& BillTemplate)
{
    kr::ByteStream S;
    kr::test::TagPersistentHead(S, 12);
    for (int i = 0; i < 4; ++i)
        TagBool(S, true);
    TagText(S, BillTemplate);
    TagText(S, QStringLiteral("CCMS E Bill v1, ccms e bill v1"));
    TagText(S, QStringLiteral("CP"));
    TagText(S, QStringLiteral("BD"));
    auto Pair = [&S](const char* Text) {
        TagBool(S, true);
        TagText(S, QString::fromUtf8(Text));
    };
    if (Version >= 63) {
        Pair("NOC");
        Pair("Misc");
        Pair("Rep");
    }
    if (Version >= 66) {
        Pair("Sch");
        Pair("FS");
    }
    if (Version >= 67) {
        TagBool(S, false);
        TagBool(S, false);
    }
    if (Version >= 97)
        Pair("CLS");
    if (Version >= 135)
        Pair("CB");
    if (Version >= 189)
        Pair("JB");
    return S;
}
