// Lists of key=value lines.

#include "core/framework/krexceptions.h"
#include "reference/presets/valuelist.h"

#include <gtest/gtest.h>

namespace {

TEST(ValueList, KeysAndValues)
{
    TValueList L;
    L.AddKeyValue("doc", "document");
    L.AddKeyValue("DOC", "x");
    EXPECT_EQ(L.Count(), 1);
    L.Add("a=b=c");
    L.Add("abc");
    EXPECT_EQ(L.Key(1), "a");
    EXPECT_EQ(L.Value(1), "b=c");
    EXPECT_TRUE(L.ChangeValue("d", 1));
    EXPECT_EQ(L.Strings(1), "a=d");
    EXPECT_EQ(L.Key(2), "");
    EXPECT_EQ(L.Value(2), "abc");
    EXPECT_TRUE(L.ChangeValue("d", 2));
    EXPECT_EQ(L.Strings(2), "d");
    EXPECT_FALSE(L.ChangeValue("x", -1));
    EXPECT_FALSE(L.ChangeValue("x", 9));
    EXPECT_EQ(L.Value(-1), "");
    EXPECT_EQ(L.Value(9), "");
    EXPECT_THROW(L.Value(-2), EkrListRangeError);
    EXPECT_TRUE(L.ChangeValue("paper", "DOC"));
    EXPECT_EQ(L.Value("doc", false), "paper");

    TValueList N;
    for (const char* Line : {"n=12", "n=12a", "n="})
        N.Add(Line);
    EXPECT_EQ(N.IntValue(0), 12);
    EXPECT_EQ(N.IntValue(1), -1);
    EXPECT_EQ(N.IntValue(2), -1);
    EXPECT_EQ(N.IntValue(3), -1);
    QStringList Keys, Values;
    N.Keys(Keys);
    N.Values(Values);
    EXPECT_EQ(Keys, QStringList({"n", "n", "n"}));
    EXPECT_EQ(Values, QStringList({"12", "12a", ""}));
}

TEST(ValueList, CaseOfKeysInLookups)
{
    TValueList L;
    L.Add("acl=attending client");
    EXPECT_EQ(L.Value("acl", false), "attending client");
    EXPECT_EQ(L.Value("ACL", true), "attending client");
    EXPECT_EQ(L.Value("acl", true), "");
}

TEST(ValueList, ASortedListOrdersWithoutRegardToCaseAndRefusesChanges)
{
    TValueList L;
    L.SetSorted(true);
    L.AddKeyValue("psg", "perusing");
    L.AddKeyValue("doc", "document");
    L.Add("Zed=1");
    L.Add("apple=2");
    EXPECT_EQ(L.Lines(), QStringList({"apple=2", "doc=document", "psg=perusing", "Zed=1"}));
    EXPECT_EQ(L.Add("PSG=PERUSING"), -1);
    EXPECT_THROW(L.ChangeValue("x", 0), EkrListRangeError);

    // Reading sorts and drops lines equal but for case; a final break adds
    // no line; the encoding read is written back.
    TValueList R;
    R.SetSorted(true);
    R.LoadFromBytes("\xEF\xBB\xBF" "b=2\r\na=1\nB=2\ra=\xC3\xA9\r\n");
    EXPECT_EQ(R.Lines(), QStringList({"a=1", QString::fromUtf8("a=\u00e9"), "b=2"}));
    EXPECT_EQ(R.Encoding(), TValueList::TFileEncoding::Utf8Bom);
    EXPECT_EQ(R.SaveToBytes(), QByteArray("\xEF\xBB\xBF" "a=1\r\na=\xC3\xA9\r\nb=2\r\n"));
}

// A Windows-1252 list whose first line starts with what looks like a
// byte-order mark reads back with the same lines.
TEST(ValueList, AWindows1252ListStartingWithMarkCharactersReadsBackTheSame)
{
    for (const QByteArray& Bytes : {QByteArray("\x91<\xFF[\r\xEF\xBB\xBF"), QByteArray("\xFF\xFEx=1\r\n"),
                                    QByteArray("\xFE\xFFx=1\r\n")}) {
        TValueList L;
        L.SetSorted(true);
        L.LoadFromBytes(Bytes);
        TValueList Again;
        Again.SetSorted(true);
        Again.LoadFromBytes(L.SaveToBytes());
        EXPECT_EQ(Again.Lines(), L.Lines()) << Bytes.toHex().constData();
    }
}

// Only a file's first byte-order mark chooses its encoding; marks after it
// are text, and every list read writes a file that reads back to the same
// lines in the same encoding.
TEST(ValueList, MarksAfterTheFirstAreTextAndReadBackTheSame)
{
    using Enc = TValueList::TFileEncoding;
    const QChar Mark(0xFEFF);
    struct Case
    {
        QByteArray Bytes;
        Enc Encoding;
        QStringList Lines;
    };
    const Case Cases[] = {
        // A single mark reads as it always has.
        {QByteArray("\xEF\xBB\xBF" "a=1\r\n"), Enc::Utf8Bom, {"a=1"}},
        {QByteArray("\xFF\xFE" "a\0=\0" "1\0", 8), Enc::Utf16LeBom, {"a=1"}},
        {QByteArray("\xFE\xFF" "\0a\0=\0" "1", 8), Enc::Utf16BeBom, {"a=1"}},
        // Repeated marks: the first is the encoding, the rest are text (a
        // lone last byte of UTF-16 is no character).
        {QByteArray("\xFF\xFE\xFF\xFE\xFF\xFE\xFF", 7), Enc::Utf16LeBom, {QString(Mark) + Mark}},
        {QByteArray("\xFF\xFE\xFF\xFE" "a\0=\0" "1\0", 10), Enc::Utf16LeBom, {QString(Mark) + "a=1"}},
        {QByteArray("\xFE\xFF\xFE\xFF\xFE\xFF\xFE", 7), Enc::Utf16BeBom, {QString(Mark) + Mark}},
        {QByteArray("\xFE\xFF\xFE\xFF\xFE\xFF\xFE\xFF", 8), Enc::Utf16BeBom, {QString(Mark) + Mark + Mark}},
        {QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF"), Enc::Utf8Bom, {QString(Mark)}},
        {QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF\xEF\xBB\xBF" "a=1\r\n"), Enc::Utf8Bom, {QString(Mark) + Mark + "a=1"}},
        // A sequence cut off at the end is a replacement character.
        {QByteArray("\xEF\xBB\xBF" "a=\xC3"), Enc::Utf8Bom, {"a=" + QString(QChar(0xFFFD))}},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Bytes.toHex(' ').constData());
        TValueList L;
        L.SetSorted(true);
        L.LoadFromBytes(C.Bytes);
        EXPECT_EQ(L.Encoding(), C.Encoding);
        EXPECT_EQ(L.Lines(), C.Lines);
        const QByteArray Saved = L.SaveToBytes();
        TValueList Again;
        Again.SetSorted(true);
        Again.LoadFromBytes(Saved);
        EXPECT_EQ(Again.Encoding(), C.Encoding);
        EXPECT_EQ(Again.Lines(), C.Lines);
        EXPECT_EQ(Again.SaveToBytes(), Saved);
    }
}

} // namespace

// A Windows-1252 list with a character outside the code page is written as
// UTF-8 with its mark and reads back the same; one that fits keeps its
// Windows-1252 bytes.
TEST(ValueList, ALineOutsideTheCodePageIsKeptAndOneInsideItKeepsItsBytes)
{
    const struct
    {
        const char16_t* Text;
        bool InCodePage;
    } Cases[] = {{u"\u20ac", true}, {u"\u0141", false}, {u"\u0151", false}, {u"\u2192", false}, {u"\U0001F600", false}};
    for (const auto& C : Cases) {
        TValueList List;
        List.LoadFromBytes("ab=first\r\n");
        ASSERT_EQ(List.Encoding(), TValueList::TFileEncoding::Windows1252);
        List.Add(QStringLiteral("xy=") + QString::fromUtf16(C.Text));
        const QByteArray Saved = List.SaveToBytes();
        if (C.InCodePage)
            EXPECT_EQ(Saved, QByteArray("ab=first\r\nxy=\x80\r\n"));
        else
            EXPECT_TRUE(Saved.startsWith("\xEF\xBB\xBF")) << Saved.toStdString();
        TValueList Again;
        Again.LoadFromBytes(Saved);
        EXPECT_EQ(Again.Lines(), List.Lines()) << Saved.toStdString();
    }
}

