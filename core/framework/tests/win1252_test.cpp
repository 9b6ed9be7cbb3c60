#include "core/framework/win1252.h"

#include <gtest/gtest.h>

namespace {

TEST(Windows1252, EveryByteRoundTrips)
{
    QByteArray All;
    for (int B = 0; B < 256; ++B)
        All.append(static_cast<char>(B));
    const QString Text = kr::FromWindows1252(All);
    ASSERT_EQ(Text.size(), 256);
    EXPECT_EQ(kr::ToWindows1252(Text), All);
    EXPECT_EQ(kr::Windows1252ToUtf8(All), Text.toUtf8());
    const QByteArray Ascii("plain <ascii/>");
    EXPECT_TRUE(kr::Windows1252ToUtf8(Ascii).isSharedWith(Ascii));
}

TEST(Windows1252, HighRangeAndUnencodableCharacters)
{
    struct Case { const char16_t* Text; const char* Bytes; };
    const Case Cases[] = {
        {u"\u20ac", "\x80"},   {u"\u2019", "\x92"},   {u"\u0178", "\x9f"},
        {u"\u00a3", "\xa3"},   {u"\u00ff", "\xff"},   {u"\u0081", "\x81"},
        {u"\u03a9", "?"},      {u"\U0001F600", "?"},  {u"a\u4e2db", "a?b"},
    };
    for (const Case& C : Cases)
        EXPECT_EQ(kr::ToWindows1252(QStringView(C.Text)), QByteArray(C.Bytes)) << QString::fromUtf16(C.Text).toStdString();
    EXPECT_EQ(kr::FromWindows1252("\x80\x85\x99"), QString::fromUtf16(u"\u20ac\u2026\u2122"));
    EXPECT_EQ(kr::Windows1252Byte(0x2122), 0x99);
    EXPECT_EQ(kr::Windows1252Byte(0x100), -1);
}

// ASCII is looked at eight bytes at a time: a byte of the upper half found
// wherever it stands among ASCII, and read as its character.
TEST(Windows1252, TheUpperHalfIsFoundAtEveryPlace)
{
    for (int Length : {1, 7, 8, 9, 17, 40})
        for (int At = 0; At < Length; ++At)
            for (const char High : {'\x80', '\x9f', '\xa0', '\xff'}) {
                QByteArray Bytes(Length, 'a');
                Bytes[At] = High;
                Bytes[Length - 1] = At == Length - 1 ? High : '\x85';
                EXPECT_EQ(kr::AsciiPrefixLength(Bytes), At) << Length << ' ' << At;
                QString Expected;
                for (char B : Bytes)
                    Expected.append(QChar(kr::Windows1252Char(static_cast<unsigned char>(B))));
                EXPECT_EQ(kr::FromWindows1252(Bytes), Expected) << Length << ' ' << At;
                EXPECT_EQ(kr::Windows1252ToUtf8(Bytes), Expected.toUtf8()) << Length << ' ' << At;
            }
    EXPECT_EQ(kr::AsciiPrefixLength(QByteArray(19, 'z')), 19);
    EXPECT_EQ(kr::AsciiPrefixLength(QByteArray()), 0);
}

} // namespace
