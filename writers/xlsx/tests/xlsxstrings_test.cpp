/*
 * Parses small RTF fragments into shared strings and checks the runs that come out, the XML
 * written for them and the keys that tell equal strings apart. Describe flattens a string into
 * short tagged texts, so expected runs can be listed inline. The style passed to the parser
 * affects the result, because formatting it already has does not appear in the runs. The read-back
 * test skips the parser, builds strings directly and takes them through AsXML and LoadTextFromXML.
 */
#include "writers/xlsx/xlsxstrings.h"
#include "writers/xlsx/xlsxstyles.h"

#include <gtest/gtest.h>

namespace {

// "text" for a plain run, "[b]text" / "[bi]text" / "[10]text" for formatting.
QStringList Describe(const TXLSXiSharedString& s)
{
    // A string without runs gets its own prefix, since an unformatted run prints bare text, such
    // as " 1", and the two must not compare equal.
    if (s.Runs().empty())
        return {QStringLiteral("plain:") + s.SimpleText()};
    QStringList Out;
    for (const TXLSXiSharedStringRun& r : s.Runs()) {
        QString f;
        if (r.Bold())
            f += u'b';
        if (r.Italic())
            f += u'i';
        if (r.Underline())
            f += u'u';
        // A size of -1 or less counts as unset. Digits follow the letters, so bold at 10 points
        // would give "[b10]".
        if (r.FontSize() > -1)
            f += QString::number(r.FontSize());
        Out << (f.isEmpty() ? QString() : u'[' + f + u']') + r.Text();
    }
    return Out;
}

TEST(XLSXStrings, RtfFragmentsBecomeRuns)
{
    TXLSXiStyle Plain, Bold;
    Bold.Font().SetBold(true);
    struct Case
    {
        const char* Text;
        const TXLSXiStyle* Style;
        QStringList Expected;
    };
    // The first two cases differ only in style: bold text on a bold style needs no run and
    // collapses to simple text, while on the plain style it stays a bold run.
    const Case Cases[] = {
        {"{\\b Total}", &Bold, {"plain:Total"}},
        {"{\\b Total}", &Plain, {"[b]Total"}},
        {"Costs \\line claimed", &Plain, {"plain:Costs \r\nclaimed"}},
        {"{\\b Part} 1", &Plain, {"[b]Part", " 1"}},
        {"Fee {\\b agreed}", &Plain, {"Fee ", "[b]agreed"}},
        {"{\\fs20 small}", &Plain, {"[10]small"}}, // half points
        {"\\'7bnote\\'7d", &Plain, {"plain:{note}"}},
        {"{\\b a{\\i b}c} d", &Plain, {"[b]a", "[bi]b", "[b]c", " d"}},
        {"plain \\b bold", &Plain, {"[b]plain bold"}},
        {"tab\\tab x \\'5c {\\ul u}", &Plain, {"tab\tx \\ ", "[u]u"}},
    };
    for (const Case& c : Cases)
        EXPECT_EQ(Describe(ParseRTFToSharedString(QString::fromUtf8(c.Text), c.Style)), c.Expected) << c.Text;
}

TEST(XLSXStrings, XmlOfRunsPreservesEdgeBlanks)
{
    TXLSXiStyle Plain;
    const TXLSXiSharedString Part = ParseRTFToSharedString(QStringLiteral("{\\b Part} 1"), &Plain);
    EXPECT_EQ(Part.AsXML(), QStringLiteral("<si><r><rPr><b/></rPr><t xml:space=\"preserve\">Part</t></r>"
                                           "<r><t xml:space=\"preserve\"> 1</t></r></si>"));
    // 21 half points give 10.5, so sizes must keep their fraction. With no blank at either edge,
    // this lone run carries no xml:space.
    const TXLSXiSharedString Small = ParseRTFToSharedString(QStringLiteral("{\\fs21 a<b}"), &Plain);
    EXPECT_EQ(Small.AsXML(), QStringLiteral("<si><r><rPr><sz val=\"10.5\"/></rPr><t>a&lt;b</t></r></si>"));
    EXPECT_EQ(ParseRTFToSharedString(QStringLiteral("a \"q\""), &Plain).AsXML(),
              QStringLiteral("<si><t>a \"q\"</t></si>"));
}

// What the filler writes of a text reads back as the text: line breaks,
// tabs, escapes typed as text, characters outside the basic plane, and a
// form feed as the line break it stands for.
TEST(XLSXStrings, TextsReadBackAsWritten)
{
    // In these files _x000D_ is the escape for a carriage return, so typed text of that shape must
    // itself be escaped or it would read back as a line break. XML cannot hold a NUL, so that one
    // survives only as an escape.
    const std::pair<QString, QString> Cases[] = {
        {QStringLiteral("two\r\nlines"), QStringLiteral("two\r\nlines")},
        {QStringLiteral(" a\ttab "), QStringLiteral(" a\ttab ")},
        {QStringLiteral("typed _x000D_"), QStringLiteral("typed _x000D_")},
        {QStringLiteral("_x005F_x000d_"), QStringLiteral("_x005F_x000d_")},
        {QString::fromUtf8("\xF0\x9F\x98\x80"), QString::fromUtf8("\xF0\x9F\x98\x80")},
        {QStringLiteral("form\ffeed"), QStringLiteral("form\r\nfeed")},
        {QStringLiteral("nul") + QChar(0), QStringLiteral("nul") + QChar(0)},
    };
    for (const auto& [Text, Read] : Cases) {
        // Each text is stored once as simple text and once as a bold run, as the two are written
        // as different XML.
        for (const bool Runs : {false, true}) {
            TXLSXiSharedString Written;
            if (Runs) {
                Written.Runs().emplace_back();
                Written.Runs().back().SetBold(true);
                Written.Runs().back().SetText(Text);
            } else {
                Written.SetSimpleText(Text);
            }
            pugi::xml_document Doc;
            ASSERT_TRUE(Doc.load_string(Written.AsXML().toUtf8().constData()));
            TXLSXiSharedString Back;
            Back.LoadTextFromXML(Doc.document_element());
            EXPECT_EQ(Back.PlainText(), Read) << Written.AsXML().toStdString();
        }
    }
}

TEST(XLSXStrings, EqualStringsShareAKey)
{
    TXLSXiStyle Plain;
    // The braces around y change the source but not the resulting runs, so a and b must match; c
    // differs only in italic for bold.
    const auto a = ParseRTFToSharedString(QStringLiteral("{\\b x}y"), &Plain);
    const auto b = ParseRTFToSharedString(QStringLiteral("{\\b x}{y}"), &Plain);
    const auto c = ParseRTFToSharedString(QStringLiteral("{\\i x}y"), &Plain);
    EXPECT_TRUE(a.IsSameAs(b));
    EXPECT_EQ(a.Key(), b.Key());
    EXPECT_FALSE(a.IsSameAs(c));
    EXPECT_NE(a.Key(), c.Key());
    EXPECT_NE(ParseRTFToSharedString(QStringLiteral("xy"), &Plain).Key(), a.Key());
}

} // namespace
