// The RTF text routines: conversions, escaping of data text, units, colour
// shading, content and line-count estimates.
#include "writers/rtftext.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

const QString Euro = QString(QChar(0x20AC));
const QString EAcute = QString(QChar(0xE9));

TEST(TextToRTF, ConvertsBreaksTabsAndNonAsciiButKeepsRtf)
{
    const QString In = QStringLiteral("a\r\nb\tc") + EAcute + Euro + QStringLiteral("\\b{x}");
    EXPECT_EQ(TextToRTF(TRTFText::Fragment(In)).Rtf(),
              QStringLiteral("a\\line b\\tab c\\'E9\\u8364?\\b{x}"));
}

TEST(TextToRTF, LeavesLoneLineFeedsAndAsciiAlone)
{
    QString Ascii;
    for (int c = 0; c < 128; ++c)
        if (c != '\t' && c != '\r')
            Ascii += QChar(c);
    Ascii += QStringLiteral("\n\r");
    // A CR LF pair would be converted; a lone LF and a trailing CR are not.
    EXPECT_EQ(TextToRTF(TRTFText::Fragment(Ascii)).Rtf(), Ascii);
}

TEST(TextToRTF, WritesUnicodeAbove32767AsNegative)
{
    // U+FB01 (64257) reads back only as -1279; a character outside the
    // basic plane gives one sequence per UTF-16 unit.
    EXPECT_EQ(TextToRTF(TRTFText::Fragment(QString(QChar(0xFB01)))).Rtf(), QStringLiteral("\\u-1279?"));
    EXPECT_EQ(TextToRTF(TRTFText::Fragment(QString::fromUcs4(U"\U0001F600", 1))).Rtf(),
              QStringLiteral("\\u-10179?\\u-8704?"));
    EXPECT_EQ(TextToRTF(TRTFText::Fragment(QString(QChar(0x7FFF)))).Rtf(), QStringLiteral("\\u32767?"));
}

TEST(RTFPlainText, EscapesEveryMarkupCharacterAndLineBreak)
{
    const QString In = QStringLiteral("C:\\x {y} \\par") + QString(QStringLiteral("\n")) + QStringLiteral("one\r\ntwo\rthree\t") + EAcute + Euro;
    EXPECT_EQ(TRTFText::Plain(In).Rtf(),
              QStringLiteral("C:\\'5cx \\'7by\\'7d \\'5cpar\\line one\\line two\\line three\\tab \\'E9\\u8364?"));
}

TEST(Units, CentimetresAndTwips)
{
    EXPECT_EQ(CentimetresToTwips(2.54), 1439); // 1439.99966 truncated
    EXPECT_EQ(CentimetresToTwips(1), 566);
    EXPECT_EQ(CentimetresToTwips(-1), -566);
    EXPECT_THROW(CentimetresToTwips(1e7), std::range_error);
    EXPECT_DOUBLE_EQ(TwipsToCentimetres(1440), 2.54);
    EXPECT_DOUBLE_EQ(TwipsToCentimetres(567), 1.0001);
    EXPECT_DOUBLE_EQ(TwipsToCentimetres(0), 0);
}

TEST(LightenColour, MovesChannelsTowardWhite)
{
    EXPECT_EQ(LightenColour(0x0000FF, 50), 0x8080FFu);  // red (255,0,0) -> (255,128,128)
    EXPECT_EQ(LightenColour(0x00FFFF, 50), 0x80FFFFu);  // yellow -> (255,255,128)
    EXPECT_EQ(LightenColour(0x000000, 20), 0xCCCCCCu);  // 255 - 51 = 204
    EXPECT_EQ(LightenColour(0x123456, 0), 0x123456u);
    EXPECT_EQ(LightenColour(0x123456, 100), 0x123456u);
    EXPECT_EQ(LightenColour(0xFF000005, 100), 0xFF000005u); // system colour unresolved
    EXPECT_EQ(LightenColour(0xFF000008, 50), 0x808080u);    // window text (black) resolved
}

TEST(RTFHasContent, TellsVisibleFromFormatting)
{
    struct Case { const char* Rtf; bool Visible; };
    const Case Cases[] = {
        {"", false},
        {"\\par", true},
        {"{\\b\\fs24 }", false},
        {"\\'e9", true},
        {"\\", true},
        {"{\\b x}", true},
        {"\\{", true}, // an escaped brace prints
        {"\\\\", true}, // an escaped backslash prints
        {"\\LINE", true},
        {"{\\fs20}{\\i}", false},
        {"\\~", true},
        {"\\pard\\plain x", true},
        // The space that ends a control word is part of it, not text.
        {"\\pard\\plain ", false},
    };
    for (const Case& c : Cases)
        EXPECT_EQ(RTFHasContent(QString::fromLatin1(c.Rtf)), c.Visible) << c.Rtf;
}

TEST(RTFLineCount, CountsLengthBreaksAndParagraphs)
{
    EXPECT_EQ(RTFLineCount(QString(), 80), 1);
    QString s = QString(156, u'x') + QStringLiteral("\\par");
    EXPECT_EQ(s.size(), 160);
    EXPECT_EQ(RTFLineCount(s, 80), 5);
    EXPECT_EQ(RTFLineCount(QStringLiteral("a\\line b\\pard c"), 80), 1 + 1 + 2);
}

TEST(RTFTextToHTML, ConvertsRunsBreaksAndEscapes)
{
    const TRTFText Rtf = TRTFText::Fragment(QStringLiteral("{\\b Bold}\\par {\\i a<b}&{\\fs28 big}\\'e9{\\*\\x hidden}"));
    EXPECT_EQ(kr::RTFTextToHTML(Rtf),
              QStringLiteral("<b>Bold</b><br><i>a&lt;b</i>&amp;<font size=\"14\">big</font>") + EAcute);
}

} // namespace
