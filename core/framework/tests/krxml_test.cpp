#include "core/framework/krexceptions.h"
#include "core/framework/krxml.h"

#include <QtCore/QByteArray>
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <functional>
#include <sstream>

namespace {

TEST(XmlNames, EscapingIsReversibleAndLeavesXmlNamesAlone)
{
    struct Case { const char* Name; bool Kept; };
    const Case Cases[] = {
        {"KRID", true}, {"a_b", true}, {"x.y-z", true}, {"_1", true},
        {"0", false}, {"12", false}, {"ExtraDesc,", false}, {"Extra Desc", false},
        {"a__b,", false}, {"", false}, {"-x", false}, {"a\xce\xa9 b", false},
    };
    for (const Case& C : Cases) {
        const QByteArray Escaped = kr::EscapeXmlName(C.Name);
        EXPECT_EQ(Escaped == QByteArray(C.Name), C.Kept) << C.Name;
        EXPECT_EQ(kr::UnescapeXmlName(Escaped), QByteArray(C.Name)) << C.Name;
    }
}

// A document in the form the earlier program wrote: items named by their
// index, keys ending in "," or holding a blank, Windows-1252 text.
const char OriginalForm[] =
    "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n"
    "<File>\r\n"
    "  <Bills>\r\n"
    "    <0>\r\n"
    "      <KRID>1001</KRID>\r\n"
    "      <Desc>Caf\xe9 \x80 5 &amp; &lt;more&gt; &#937;</Desc>\r\n"
    "      <ExtraDesc,>first line\r\nsecond line</ExtraDesc,>\r\n"
    "      <Extra Desc>  padded  </Extra Desc>\r\n"
    "      <Blank> </Blank>\r\n"
    "      <Empty/>\r\n"
    "    </0>\r\n"
    "    <1 />\r\n"
    "    <2><KRID>1003</KRID></2>\r\n"
    "  </Bills>\r\n"
    "</File>\r\n";

TEST(XmlDocument, ReadsTheOriginalFormExactly)
{
    TXmlDocument Doc;
    Doc.LoadFromBytes(QByteArray(OriginalForm));
    EXPECT_EQ(Doc.SourceEncoding(), TXmlDocument::Encoding::Windows1252);
    const TXmlNode Bills = Doc.Root().FindChild("bills");
    ASSERT_TRUE(Bills);
    QStringList Names;
    for (TXmlNode Item : Bills.Children())
        Names.append(Item.Name());
    EXPECT_EQ(Names, QStringList({"0", "1", "2"}));
    const TXmlNode Item = Bills.FindChild("0");
    EXPECT_EQ(Item.FindChild("KRID").Text(), QStringLiteral("1001"));
    EXPECT_EQ(Item.FindChild("desc").Text(), QString::fromUtf16(u"Caf\u00e9 \u20ac 5 & <more> \u03a9"));
    EXPECT_EQ(Item.FindChild("EXTRADESC,").Text(), QStringLiteral("first line\r\nsecond line"));
    EXPECT_EQ(Item.FindChild("Extra Desc").Text(), QStringLiteral("  padded  "));
    EXPECT_EQ(Item.FindChild("Blank").Text(), QStringLiteral(" "));
    EXPECT_TRUE(Item.FindChild("Empty"));
    EXPECT_EQ(Item.FindChild("Empty").Text(), QString());
    EXPECT_FALSE(Item.FindChild("Desc", Qt::CaseSensitive).IsNull());
    EXPECT_TRUE(Item.FindChild("desc", Qt::CaseSensitive).IsNull());
    EXPECT_EQ(Doc.Root().FindDescendant("KRID").Text(), QStringLiteral("1001"));
}

TEST(XmlDocument, SavedDocumentsReadBackTheSame)
{
    for (TXmlDocument::Encoding Enc : {TXmlDocument::Encoding::Utf8, TXmlDocument::Encoding::Windows1252}) {
        TXmlDocument Doc;
        Doc.LoadFromBytes(QByteArray(OriginalForm));
        const QByteArray Saved = Doc.SaveToBytes(Enc);
        // The names go out as the earlier program wrote them.
        EXPECT_TRUE(Saved.contains("<0>")) << Saved.constData();
        EXPECT_TRUE(Saved.contains("<ExtraDesc,>")) << Saved.constData();
        EXPECT_TRUE(Saved.contains("</Extra Desc>")) << Saved.constData();
        EXPECT_FALSE(Saved.contains("kr-esc")) << Saved.constData();
        TXmlDocument Again;
        Again.LoadFromBytes(Saved);
        EXPECT_EQ(Again.SaveToBytes(Enc), Saved);
        const TXmlNode Item = Again.Root().FindChild("Bills").FindChild("0");
        EXPECT_EQ(Item.FindChild("Desc").Text(), QString::fromUtf16(u"Caf\u00e9 \u20ac 5 & <more> \u03a9"));
        EXPECT_EQ(Item.FindChild("ExtraDesc,").Text(), QStringLiteral("first line\r\nsecond line"));
        EXPECT_EQ(Item.FindChild("Extra Desc").Text(), QStringLiteral("  padded  "));
        EXPECT_EQ(Item.FindChild("Blank").Text(), QStringLiteral(" "));
    }
}

TEST(XmlDocument, Windows1252OutputUsesCharacterReferencesOutsideTheCodePage)
{
    TXmlDocument Doc;
    TXmlNode Root = Doc.CreateRoot("Settings");
    Root.AppendChild("Name").SetText(QString::fromUtf16(u"\u00a3\u20ac \u03a9 \U0001F600"));
    Root.SetAttribute("Note", QString::fromUtf16(u"\u4e2d"));
    const QByteArray Saved = Doc.SaveToBytes(TXmlDocument::Encoding::Windows1252, false);
    EXPECT_EQ(Saved, QByteArray("<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n"
                                "<Settings Note=\"&#20013;\"><Name>\xa3\x80 &#937; &#128512;</Name></Settings>"));
    TXmlDocument Again;
    Again.LoadFromBytes(Saved);
    EXPECT_EQ(Again.Root().FindChild("Name").Text(), QString::fromUtf16(u"\u00a3\u20ac \u03a9 \U0001F600"));
    EXPECT_EQ(Again.Root().Attribute("Note"), QString::fromUtf16(u"\u4e2d"));
}

// Nothing the user typed is lost in a Windows-1252 document: in text and
// attribute values a character outside the code page is a character
// reference; in a name or a comment, where none can stand, the document is
// written as UTF-8 with a byte-order mark instead. A document that fits is
// written byte for byte in Windows-1252.
// A name is found however it is given (UTF-16, Latin-1 or UTF-8, short or
// past the short-name buffer), in either case unless asked otherwise, and
// never when a letter differs.
TEST(XmlNames, LookupsMatchWholeNamesGivenInAnyForm)
{
    const QString Long = QString(170, u'n') + QStringLiteral("End");
    const QString Accented = QString::fromUtf16(u"Caf\u00e9");
    TXmlDocument Doc;
    TXmlNode Root = Doc.CreateRoot("Root");
    Root.AppendChild("Alpha").SetText(QStringLiteral("a"));
    Root.AppendChild("Alphb").SetText(QStringLiteral("b"));
    Root.AppendChild(Long).SetText(QStringLiteral("long"));
    Root.AppendChild(Accented).SetText(QStringLiteral("accented"));
    struct Case
    {
        const char* What;
        TXmlNode Found;
        const char* Text; // nullptr: nothing found
    };
    const QByteArray LongUtf8 = Long.toUtf8();
    const QByteArray AccentedLatin1 = Accented.toLatin1();
    const Case Cases[] = {
        {"UTF-16", Root.FindChild(u"Alpha"), "a"},
        {"Latin-1", Root.FindChild(QLatin1StringView("Alphb")), "b"},
        {"UTF-8", Root.FindChild(QUtf8StringView("Alpha")), "a"},
        {"other case", Root.FindChild(u"ALPHB"), "b"},
        {"other case, case-sensitive", Root.FindChild(u"ALPHB", Qt::CaseSensitive), nullptr},
        {"same length, a letter apart", Root.FindChild(u"Alphc"), nullptr},
        {"long, UTF-16", Root.FindChild(Long), "long"},
        {"long, UTF-8", Root.FindChild(QUtf8StringView(LongUtf8)), "long"},
        {"long, a letter short", Root.FindChild(Long.chopped(1)), nullptr},
        {"not ASCII, UTF-16", Root.FindChild(Accented), "accented"},
        {"not ASCII, Latin-1", Root.FindChild(QLatin1StringView(AccentedLatin1)), "accented"},
        {"empty", Root.FindChild(u""), nullptr},
    };
    for (const Case& C : Cases) {
        if (!C.Text)
            EXPECT_TRUE(C.Found.IsNull()) << C.What;
        else
            EXPECT_EQ(C.Found.Text(), QString::fromUtf8(C.Text)) << C.What;
    }
}

// Quotes of the other kind and '>' inside attribute values, beside text
// outside the code page: each character keeps its place in the tag, and the
// file reads back as written.
TEST(XmlDocument, Windows1252OutputKeepsQuotesAndTagEndsApart)
{
    TXmlDocument Doc;
    TXmlNode Root = Doc.CreateRoot("Root");
    TXmlNode Item = Root.AppendChild("Item");
    Item.SetAttribute("a", QStringLiteral("it's > \"so\""));
    Item.SetAttribute("b", QString::fromUtf16(u"\u2192'>"));
    Item.SetText(QString::fromUtf16(u"x > y \u0141 '\"' z"));
    Root.AppendChild("Next").SetAttribute("c", QStringLiteral(">"));
    const QByteArray Saved = Doc.SaveToBytes(TXmlDocument::Encoding::Windows1252, false);
    TXmlDocument Again;
    ASSERT_TRUE(Again.TryLoadFromBytes(Saved)) << Saved.toStdString();
    EXPECT_EQ(Again.SaveToBytes(TXmlDocument::Encoding::Utf8, false), Doc.SaveToBytes(TXmlDocument::Encoding::Utf8, false));
    EXPECT_EQ(Again.Root().FindChild("Next").Attribute("c"), QStringLiteral(">"));
}

TEST(XmlDocument, Windows1252OutputLosesNoCharacterWhereverItStands)
{
    const char16_t* Texts[] = {u"\u20ac", u"\u0141", u"\u0151", u"\u2192", u"\U0001F600"};
    for (const char16_t* T : Texts) {
        const QString Text = QString::fromUtf16(T) + QStringLiteral(" x");
        struct Case
        {
            const char* Where;
            bool Bom; // whether the text forces UTF-8 with a mark
            void (*Fill)(TXmlDocument&, const QString&);
        };
        const bool InCodePage = Text.startsWith(QChar(0x20ac));
        const Case Cases[] = {
            {"text", false, [](TXmlDocument& D, const QString& V) { D.Root().AppendChild("Name").SetText(V); }},
            {"attribute", false, [](TXmlDocument& D, const QString& V) { D.Root().SetAttribute("Note", V); }},
            {"element name", false, [](TXmlDocument& D, const QString& V) { D.Root().AppendChild(V); }},
            {"attribute name", !InCodePage,
             [](TXmlDocument& D, const QString& V) { D.Root().SetAttribute(QString(V).remove(u' '), QStringLiteral("1")); }},
        };
        for (const Case& C : Cases) {
            TXmlDocument Doc;
            Doc.CreateRoot("Settings");
            C.Fill(Doc, Text);
            const QByteArray Saved = Doc.SaveToBytes(TXmlDocument::Encoding::Windows1252, false);
            EXPECT_EQ(Saved.startsWith("\xEF\xBB\xBF"), C.Bom) << C.Where << ' ' << Text.toStdString();
            TXmlDocument Again;
            ASSERT_TRUE(Again.TryLoadFromBytes(Saved)) << C.Where;
            EXPECT_EQ(Again.SaveToBytes(TXmlDocument::Encoding::Utf8, false), Doc.SaveToBytes(TXmlDocument::Encoding::Utf8, false))
                << C.Where << ' ' << Text.toStdString();
        }
    }
    // All of it in the code page: the Windows-1252 bytes as ever.
    TXmlDocument Doc;
    Doc.CreateRoot("Settings").AppendChild("Name").SetText(QString::fromUtf16(u"\u00a3\u20ac"));
    EXPECT_EQ(Doc.SaveToBytes(TXmlDocument::Encoding::Windows1252, false),
              QByteArray("<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n<Settings><Name>\xa3\x80</Name></Settings>"));
}

TEST(XmlDocument, CharacterDataOutsideTheRootIsNotPartOfTheDocument)
{
    // A CDATA section after the root once went out split around a reference
    // to a character outside Windows-1252, which the next read dropped.
    for (const char* Xml : {"<a>1</a><![CDATA[x\xc4\x80y]]>", "<![CDATA[\xc4\x80]]><a>1</a>", "<a>1</a>text"}) {
        for (TXmlDocument::Encoding Enc : {TXmlDocument::Encoding::Utf8, TXmlDocument::Encoding::Windows1252}) {
            TXmlDocument Doc;
            Doc.LoadFromBytes(Xml);
            const QByteArray Saved = Doc.SaveToBytes(Enc, false);
            EXPECT_TRUE(Saved.endsWith("<a>1</a>")) << Xml << " saved as " << Saved.constData();
            TXmlDocument Again;
            Again.LoadFromBytes(Saved);
            EXPECT_EQ(Again.SaveToBytes(Enc, false), Saved) << Xml;
        }
    }
}

TEST(XmlDocument, EncodingsAreRecognised)
{
    struct Case { const char* Name; QByteArray Bytes; TXmlDocument::Encoding Source; };
    const QString Expected = QString::fromUtf16(u"\u00e9");
    const Case Cases[] = {
        {"UTF-8 declared", "<?xml version=\"1.0\" encoding=\"UTF-8\"?><a>\xc3\xa9</a>", TXmlDocument::Encoding::Utf8},
        {"UTF-8 with BOM", "\xef\xbb\xbf<a>\xc3\xa9</a>", TXmlDocument::Encoding::Utf8},
        {"UTF-8 undeclared", "<a>\xc3\xa9</a>", TXmlDocument::Encoding::Utf8},
        {"ISO-8859-1 declared", "<?xml version='1.0' encoding='ISO-8859-1'?><a>\xe9</a>",
         TXmlDocument::Encoding::Windows1252},
        {"undeclared, not UTF-8", "<a>\xe9</a>", TXmlDocument::Encoding::Windows1252},
        {"UTF-16LE with BOM", QByteArray("\xff\xfe<\0a\0>\0\xe9\0<\0/\0a\0>\0", 18), TXmlDocument::Encoding::Utf8},
    };
    for (const Case& C : Cases) {
        TXmlDocument Doc;
        Doc.LoadFromBytes(C.Bytes);
        EXPECT_EQ(Doc.Root().Text(), Expected) << C.Name;
        EXPECT_EQ(Doc.SourceEncoding(), C.Source) << C.Name;
    }
}

TEST(XmlDocument, DtdsAreNeverProcessed)
{
    struct Case { const char* Name; const char* Xml; const char* Text; };
    const Case Cases[] = {
        {"internal entity", "<!DOCTYPE r [<!ENTITY e \"boom\">]><r>&e;</r>", "&e;"},
        {"external entity", "<!DOCTYPE r [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><r>&x;</r>", "&x;"},
        {"external subset", "<?xml version=\"1.0\"?><!DOCTYPE r SYSTEM \"http://example.invalid/r.dtd\"><r>t</r>", "t"},
        {"nested brackets and quotes", "<!DOCTYPE r [<!ENTITY e \"]>\"><!-- > -->]><r>ok</r>", "ok"},
    };
    for (const Case& C : Cases) {
        TXmlDocument Doc;
        Doc.LoadFromBytes(C.Xml);
        EXPECT_EQ(Doc.Root().Text(), QString::fromUtf8(C.Text)) << C.Name;
    }
}

TEST(XmlDocument, MalformedDocumentsRaiseTheReadError)
{
    for (const char* Xml : {"", "<a>", "<a></b>", "text only", "<a><b></a>", "<?xml version=\"1.0\"?>"}) {
        TXmlDocument Doc;
        EXPECT_THROW(Doc.LoadFromBytes(Xml), EkrXmlReadError) << Xml;
        EXPECT_TRUE(Doc.Root().IsNull()) << Xml;
    }
}

TEST(XmlDocument, CommentsCdataAndAttributesPassThrough)
{
    TXmlDocument Doc;
    Doc.LoadFromBytes("<r a=\"1 &gt; 0\" b='x'><!-- <0> --><c><![CDATA[<0>&amp;]]></c><0 Id=\"7\"/></r>");
    EXPECT_EQ(Doc.Root().Attribute("a"), QStringLiteral("1 > 0"));
    EXPECT_EQ(Doc.Root().Attribute("b"), QStringLiteral("x"));
    EXPECT_EQ(Doc.Root().FindChild("c").Text(), QStringLiteral("<0>&amp;"));
    EXPECT_EQ(Doc.Root().FindChild("0").Attribute("Id"), QStringLiteral("7"));
    EXPECT_EQ(Doc.Root().ChildCount(), 2);
}

TEST(XmlDateTime, WallClockFieldsAsWritten)
{
    struct Case { double Value; const char* Text; };
    const Case Cases[] = {
        {0, "1899-12-30T00:00:00Z"},
        {45322.37855324074, "2024-01-31T09:05:07Z"},
        {45475.5, "2024-07-02T12:00:00Z"},      // summer: no offset applied
        {-1.5, "1899-12-29T12:00:00Z"},
        {45322.999999999, "2024-02-01T00:00:00Z"},
    };
    for (const Case& C : Cases) {
        EXPECT_EQ(kr::FormatXmlDateTime(C.Value), QString::fromLatin1(C.Text)) << C.Text;
        double Read = -99;
        ASSERT_TRUE(kr::ParseXmlDateTime(QString::fromLatin1(C.Text), Read)) << C.Text;
        EXPECT_EQ(kr::FormatXmlDateTime(Read), QString::fromLatin1(C.Text)) << C.Text;
    }
    EXPECT_EQ(kr::FormatXmlDateTime(std::numeric_limits<double>::quiet_NaN()), QStringLiteral("1899-12-30T00:00:00Z"));
    EXPECT_EQ(kr::FormatXmlDateTime(1e300), QStringLiteral("1899-12-30T00:00:00Z"));
}

TEST(XmlDateTime, ReadingAcceptsIsoFormsAndIgnoresZones)
{
    struct Case { const char* Text; bool Ok; double Value; };
    const Case Cases[] = {
        {"2024-07-02T12:00:00Z", true, 45475.5},
        {"2024-07-02T12:00:00+01:00", true, 45475.5},
        {"2024-07-02T12:00:00-0500", true, 45475.5},
        {"2024-07-02 12:00", true, 45475.5},
        {"2024-07-02T12:00:00.250", true, 45475.5 + 250.0 / 86400000},
        {"2024-07-02", true, 45475},
        {" 2024-07-02T00:00:00Z ", true, 45475},
        {"2024-02-30T00:00:00Z", false, 0},
        {"2024-07-02T24:00:00Z", false, 0},
        {"2024-7-2", false, 0},
        {"02/07/2024", false, 0},
        {"", false, 0},
        {"2024-07-02T12:00:00Zjunk", false, 0},
    };
    for (const Case& C : Cases) {
        double Value = 0;
        EXPECT_EQ(kr::ParseXmlDateTime(QString::fromLatin1(C.Text), Value), C.Ok) << C.Text;
        if (C.Ok) {
            EXPECT_DOUBLE_EQ(Value, C.Value) << C.Text;
        }
    }
}

TEST(XmlNode, EditingKeepsEscapedNamesHidden)
{
    TXmlDocument Doc;
    TXmlNode Root = Doc.CreateRoot("List");
    TXmlNode Item = Root.AppendChild("0");
    Item.AppendChild("Desc,").SetText(QStringLiteral("x"));
    Item.SetText(QStringLiteral("t"));
    EXPECT_EQ(Item.Name(), QStringLiteral("0"));
    EXPECT_TRUE(Item.NameIs("0"));
    EXPECT_EQ(Item.Text(), QStringLiteral("t"));
    EXPECT_EQ(Item.FindChild("desc,").Text(), QStringLiteral("x"));
    EXPECT_EQ(Item.FirstChild().Parent(), Item);
    Item.SetName("1");
    EXPECT_EQ(Doc.SaveToBytes(TXmlDocument::Encoding::Utf8, false),
              QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<List><1>t<Desc,>x</Desc,></1></List>"));
    EXPECT_TRUE(Root.RemoveChild(Item));
    EXPECT_EQ(Root.ChildCount(), 0);
    TXmlNode Nil;
    EXPECT_TRUE(Nil.AppendChild("x").IsNull());
    EXPECT_EQ(Nil.Text(), QString());
}

// The index answers every name as FindChild does: the first of equal
// names, ASCII case ignored, escaped names by their own name, nil for none.
TEST(XmlNode, ChildIndexFindsWhatFindChildFinds)
{
    TXmlDocument Doc;
    Doc.LoadFromBytes("<Options><ItemID5>a</ItemID5><itemid5>b</itemid5><0>c</0><Extra Desc>d</Extra Desc>"
                      "<ItemID7/><!-- note --><Caf\xc3\xa9>e</Caf\xc3\xa9></Options>");
    const TXmlNode Root = Doc.Root();
    const TXmlChildIndex Index(Root);
    for (const char* Name : {"ItemID5", "ITEMID5", "0", "Extra Desc", "ItemID7", "ItemID6", "Caf\xc3\xa9", ""}) {
        SCOPED_TRACE(Name);
        EXPECT_EQ(Index.Find(Name), Root.FindChild(Name));
        EXPECT_EQ(Index.Find(QString::fromUtf8(Name)), Root.FindChild(Name));
    }
    EXPECT_EQ(Index.Find("itemid5").Text(), QStringLiteral("a"));
    EXPECT_TRUE(Index.Find("ItemID6").IsNull());
    EXPECT_TRUE(TXmlChildIndex(TXmlNode()).Find("ItemID5").IsNull());

    // Many names at once, in the children's order, out of it, and missing.
    const QList<QList<QAnyStringView>> Sets = {
        {"ItemID5", "0", "Extra Desc", "ItemID7", "Caf\xc3\xa9"},
        {"ItemID7", "ITEMID5", "ItemID6", "0"},
        {"Caf\xc3\xa9", "Extra Desc", "", "ItemID5"},
        {},
    };
    for (const QList<QAnyStringView>& Names : Sets) {
        const QList<TXmlNode> Found = Root.FindEach(Names);
        ASSERT_EQ(Found.size(), Names.size());
        for (qsizetype i = 0; i < Names.size(); ++i)
            EXPECT_EQ(Found[i], Root.FindChild(Names[i])) << Names[i].toString().toStdString();
    }
    EXPECT_EQ(TXmlNode().FindEach({"a"}).size(), 1);
}

// The parser reads markup as it stands when it can; what it reads must be
// what the markup with every name escaped first gives, and what it cannot
// read is read that way, with the same outcome.
TEST(XmlDocument, MarkupReadAsItStandsIsWhatEscapedNamesGive)
{
    const char* const Documents[] = {
        "<r><a>1</a><b x=\"2\" y='3'/></r>",
        "<r><Extra Desc>x</Extra Desc></r>",
        "<r>< a>x</a></r>",
        "<r><a >x</a ></r>",
        "<r><a b = \"1\">x</a></r>",
        "<r><a b=\"1\"c=\"2\">x</a></r>",
        "<r><a b='x>y'>z</a></r>",
        "<r><0>x</0><a.b-c:d_e>y</a.b-c:d_e></r>",
        "<r><kr-esc.x>1</kr-esc.x><Caf\xc3\xa9>2</Caf\xc3\xa9></r>",
        "<!DOCTYPE r [<!ENTITY e \"boom\">]><r>&e;</r>",
        "<r><!-- <!DOCTYPE x> --><a/></r>",
        "<r><![CDATA[<!x> <a>]]></r>",
        "<?xml version=\"1.0\"?><?pi x?><r><!--c--><a/></r>",
        "<r><a/b>x</a></r>",
        "<r><it's>x</it's></r>",
        "<r>1 < 2</r>",
        "<r><a></b></r>",
        "<r><!-->--><a/></r>",
        "text <r/> more",
    };
    for (const char* Xml : Documents) {
        SCOPED_TRACE(Xml);
        TXmlDocument AsItStands, Escaped;
        QString Error, EscapedError;
        const bool Read = AsItStands.TryLoadFromBytes(QByteArray(Xml), &Error);
        const bool EscapedRead = Escaped.TryLoadFromBytes(kr::EscapeXmlMarkup(Xml), &EscapedError);
        ASSERT_EQ(Read, EscapedRead);
        EXPECT_EQ(Error, EscapedError);
        EXPECT_EQ(AsItStands.SaveToBytes(TXmlDocument::Encoding::Utf8).toStdString(),
                  Escaped.SaveToBytes(TXmlDocument::Encoding::Utf8).toStdString());
    }
}

// Written in Windows-1252 as the writer goes: texts and values carry the
// code page's bytes and references for the rest; a comment or CDATA
// section outside ASCII is written as before, its characters in the code
// page as bytes, a section's others as references between two sections,
// and a comment's others forcing UTF-8 with a byte-order mark.
TEST(XmlDocument, Windows1252OutputOfEveryKindOfNode)
{
    const QString Inside = QString::fromUtf16(u"\u00e9\u20ac"), Outside = QString::fromUtf16(u"\u0141\U0001F600");
    TXmlDocument Doc;
    TXmlNode Root = Doc.CreateRoot("r");
    Root.SetAttribute("v", Inside + Outside);
    Root.AppendChild("t").SetText(Outside + QStringLiteral(" & ") + Inside);
    EXPECT_EQ(Doc.SaveToBytes(TXmlDocument::Encoding::Windows1252, false),
              QByteArray("<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n"
                         "<r v=\"\xe9\x80&#321;&#128512;\"><t>&#321;&#128512; &amp; \xe9\x80</t></r>"));
    TXmlDocument Cdata;
    Cdata.LoadFromBytes("<r><![CDATA[\xc3\xa9\xc5\x81]]></r>");
    EXPECT_EQ(Cdata.SaveToBytes(TXmlDocument::Encoding::Windows1252, false).toStdString(),
              "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n<r><![CDATA[\xe9]]>&#321;<![CDATA[]]></r>");
    struct Case
    {
        const char16_t* Comment;
        QByteArray Saved;
    };
    const Case Cases[] = {
        {u"\u00e9", "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n<!--\xe9--><r/>"},
        {u"\u0141", "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!--\xc5\x81--><r/>"},
    };
    for (const Case& C : Cases) {
        TXmlDocument Commented;
        Commented.CreateRoot("r");
        Commented.SetComment(QString::fromUtf16(C.Comment));
        EXPECT_EQ(Commented.SaveToBytes(TXmlDocument::Encoding::Windows1252, false).toStdString(),
                  C.Saved.toStdString());
    }
}

} // namespace

namespace {

// Found by fuzzing: each document must save to bytes that read back to the
// same document.
TEST(XmlDocument, SavedNamesAlwaysReadBackAsThemselves)
{
    struct Case { const char* Name; QByteArray Xml; };
    const Case Cases[] = {
        // A blank before the name: the name and its attribute after it.
        {"blank before the name", "<\t0 Id=\"7\"/>"},
        // Bytes that are not UTF-8 in a name, written as '?' in Windows-1252
        // where "<?" would begin a processing instruction.
        {"invalid UTF-8 name", "\xef\xbb\xbf<r><\xb0\x8b" "em/></r>"},
        // An empty name beside the root: "</>" would be an end tag.
        {"empty name", "<\t/\t/\t< />\t< />"},
        {"byte-order mark as a name", QByteArray("mA<\xef\xbb\xbf/>?\0l\0\0m<", 15)},
        {"attribute name outside Windows-1252", "<r \xce\xa9=\"1\"/>"},
        // "-->" inside CDATA does not end it for the Windows-1252 writer.
        {"CDATA holding a comment end", "<r><c><![CDATA[a --> <x y=\" \xce\xa9 b]]></c><d \xef\xbb\xbfId=\"7\"/></r>"},
    };
    for (const Case& C : Cases) {
        TXmlDocument Doc;
        Doc.LoadFromBytes(C.Xml);
        for (TXmlDocument::Encoding Enc : {TXmlDocument::Encoding::Utf8, TXmlDocument::Encoding::Windows1252}) {
            const QByteArray Saved = Doc.SaveToBytes(Enc);
            TXmlDocument Again;
            ASSERT_TRUE(Again.TryLoadFromBytes(Saved)) << C.Name << ": " << Saved.constData();
            EXPECT_EQ(Again.SaveToBytes(Enc).toStdString(), Saved.toStdString()) << C.Name;
        }
    }
    TXmlDocument Cdata;
    Cdata.LoadFromBytes("<r><![CDATA[a --> \xce\xa9 b]]></r>");
    TXmlDocument CdataBack;
    CdataBack.LoadFromBytes(Cdata.SaveToBytes(TXmlDocument::Encoding::Windows1252));
    EXPECT_EQ(CdataBack.Root().Text(), QString::fromUtf16(u"a --> \u03a9 b"));

    TXmlDocument Blank;
    Blank.LoadFromBytes("<\t0 Id=\"7\"/>");
    EXPECT_EQ(Blank.Root().Name(), QStringLiteral("0"));
    EXPECT_EQ(Blank.Root().Attribute("Id"), QStringLiteral("7"));

    // Names set by the program that no tag could hold stay escaped.
    TXmlDocument Doc;
    TXmlNode Root = Doc.CreateRoot("r");
    for (const char16_t* Name : {u"?x", u"a/", u"a=\"b\"", u"\u03a9"})
        Root.AppendChild(QStringView(Name));
    for (TXmlDocument::Encoding Enc : {TXmlDocument::Encoding::Utf8, TXmlDocument::Encoding::Windows1252}) {
        TXmlDocument Again;
        Again.LoadFromBytes(Doc.SaveToBytes(Enc));
        QStringList Names;
        for (TXmlNode N : Again.Root().Children())
            Names.append(N.Name());
        EXPECT_EQ(Names, QStringList({"?x", "a/", "a=\"b\"", QString::fromUtf16(u"\u03a9")}));
    }
}

} // namespace

namespace {

// Untrusted documents may nest deeply; nothing may recurse per level.
TEST(XmlDocument, DeepNestingNeitherCrashesNorRecurses)
{
    constexpr int Depth = 200000;
    QByteArray Xml;
    Xml.reserve(Depth * 8);
    for (int I = 0; I < Depth; ++I)
        Xml.append("<0>");
    Xml.append("<KRID>1</KRID>");
    for (int I = 0; I < Depth; ++I)
        Xml.append("</0>");
    TXmlDocument Doc;
    Doc.LoadFromBytes(Xml);
    EXPECT_EQ(Doc.Root().FindDescendant("KRID").Text(), QStringLiteral("1"));
    EXPECT_TRUE(Doc.Root().FindDescendant("missing").IsNull());
    EXPECT_GT(Doc.SaveToBytes(TXmlDocument::Encoding::Utf8, false).size(), Xml.size());
}

// Markup written in one buffer and read once holds the same document as one
// built node by node: every character of a text comes back, none of them
// changes the structure, and each call answers for the element's own text.
TEST(XmlMarkup, ReadsAsTheSameDocumentBuiltNodeByNode)
{
    QString Every;
    for (char16_t c = 1; c < 0x80; ++c)
        Every += QChar(c);
    Every += QStringLiteral("\u00E9\u20AC\U0001D11E</Text><Root a=\"1\">&amp;]]>");
    const QString Texts[] = {Every, QStringLiteral("<b>\"quoted\"</b>"), QStringLiteral("  padded  "), QStringLiteral("x")};

    TXmlMarkup Markup;
    Markup.Open(u"Root");
    Markup.Attribute(u"Note", Every);
    for (const QString& Text : Texts)
        Markup.Element(u"Text", Text);
    Markup.Element(u"Empty", {});
    Markup.Open(u"Item");
    Markup.Attribute(u"Kind", u"a\"b<c>&\r\n\td");
    Markup.Text(u"inner");
    Markup.Close(u"Item");
    Markup.Element(u"0", u"odd name");
    Markup.Close(u"Root");
    TXmlDocument Read;
    ASSERT_TRUE(Read.LoadMarkup(std::move(Markup)));

    TXmlDocument Built;
    TXmlNode Root = Built.CreateRoot(u"Root");
    Root.SetAttribute(u"Note", Every);
    for (const QString& Text : Texts)
        Root.AppendChild(u"Text").SetText(Text);
    Root.AppendChild(u"Empty");
    TXmlNode Item = Root.AppendChild(u"Item");
    Item.SetAttribute(u"Kind", u"a\"b<c>&\r\n\td"_qs);
    Item.SetText(u"inner"_qs);
    Root.AppendChild(u"0").SetText(u"odd name"_qs);

    for (const bool Indent : {false, true})
        EXPECT_EQ(Read.SaveToBytes(TXmlDocument::Encoding::Utf8, Indent), Built.SaveToBytes(TXmlDocument::Encoding::Utf8, Indent));
    const TXmlNode R = Read.Root();
    EXPECT_EQ(R.ChildCount(), 7);
    EXPECT_EQ(R.Attribute(u"Note"), Every);
    const QList<TXmlNode> Found = R.FindChildren(u"Text");
    ASSERT_EQ(Found.size(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Found[i].Text(), Texts[i]) << i;
    EXPECT_EQ(R.FindChild(u"Item").Attribute(u"Kind"), u"a\"b<c>&\r\n\td"_qs);
    EXPECT_EQ(R.FindChild(u"0").Text(), u"odd name"_qs);
    EXPECT_EQ(R.WholeText(), Built.Root().WholeText());

    // Editing replaces the element's own text as it does a text child.
    TXmlNode First = Found[3];
    First.SetText(u"changed"_qs);
    EXPECT_EQ(First.Text(), u"changed"_qs);
    First.SetText(QString());
    EXPECT_EQ(First.Text(), QString());
    TXmlNode Second = Found[2];
    Second.RemoveChildren();
    EXPECT_EQ(Second.Text(), QString());
    Second.AppendChild(u"Child").SetText(u"c"_qs);
    EXPECT_EQ(Second.WholeText(), u"c"_qs);
}

TEST(XmlMarkup, TextsEndAtANulAndUnclosedMarkupIsRefused)
{
    TXmlMarkup Markup;
    Markup.Open(u"Root");
    Markup.Element(u"A", QStringView(u"before\0after", 12));
    Markup.Close(u"Root");
    TXmlDocument Doc;
    ASSERT_TRUE(Doc.LoadMarkup(std::move(Markup)));
    EXPECT_EQ(Doc.Root().FindChild(u"A").Text(), u"before"_qs);

    TXmlMarkup Open;
    Open.Open(u"Root");
    Open.Element(u"A", u"x");
    QString Error;
    EXPECT_FALSE(Doc.LoadMarkup(std::move(Open), &Error));
    EXPECT_FALSE(Error.isEmpty());
    EXPECT_TRUE(Doc.Root().IsNull());
}

} // namespace

// What pugixml itself writes for the document, with the names put back as
// written: the form every saved document had before it was written straight
// from its tree, and must keep byte for byte.
QByteArray PugixmlForm(const TXmlDocument& Doc, bool Indent)
{
    std::ostringstream Stream;
    pugi::xml_node(Doc.Root().Handle()).root().print(
        Stream, "  ", pugi::format_no_declaration | (Indent ? pugi::format_indent : pugi::format_raw),
        pugi::encoding_utf8);
    const std::string Raw = Stream.str();
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           + kr::UnescapeXmlMarkup(QByteArrayView(Raw.data(), qsizetype(Raw.size())));
}

TEST(XmlDocument, WritesWhatPugixmlWrites)
{
    // Every character below 128 in a text and in an attribute value.
    QString Every;
    for (char16_t C = 1; C < 128; ++C)
        Every.append(QChar(C));
    Every += QStringLiteral("\u00e9\u20ac\U0001F600");
    const char* const Documents[] = {
        "<r/>",
        "<r a=\"1\"/>",
        "<r a=\"x&quot;y'&lt;&gt;\" b=''><e/><e x=\"1\"/></r>",
        "<r>text<a>1</a>tail<b/><!--c--><c><![CDATA[x]]>y<![CDATA[<z>]]></c></r>",
        "<r><a>  </a>\r\n<b>line\r\nline</b></r>",
        "<r><0>x</0><Extra Desc>y</Extra Desc><ok>z</ok></r>",
        "<r>&#1;&#31;\t&amp;</r>",
        "<r><!--a--b-<x>--><a/></r>",
        "<r><?pi value?><a/></r>",
        "<r><\xc3\xa9l\xc3\xa9ment/></r>",
        "<r><kr-esc.x/></r>",
    };
    for (const char* Xml : Documents) {
        TXmlDocument Doc;
        Doc.LoadFromBytes(QByteArray(Xml));
        for (bool Indent : {true, false})
            EXPECT_EQ(Doc.SaveToBytes(TXmlDocument::Encoding::Utf8, Indent).toStdString(),
                      PugixmlForm(Doc, Indent).toStdString())
                << Xml << " indent " << Indent;
    }

    // Built node by node: a comment, attributes with every character, an
    // emptied text; then the same read back from markup, where an element
    // holds its only text itself, and that text emptied.
    TXmlDocument Built;
    Built.SetComment(QStringLiteral("a--b-"));
    TXmlNode Root = Built.CreateRoot(u"Root");
    Root.SetAttribute(u"all", Every);
    Root.AppendChild(u"Text").SetText(Every);
    Root.AppendChild(u"Emptied").SetText(QString());
    TXmlNode Mixed = Root.AppendChild(u"Mixed");
    Mixed.AppendChild(u"a");
    Mixed.SetText(QStringLiteral("lead"));
    TXmlMarkup Markup;
    Markup.Open(u"Root");
    Markup.Element(u"Own", QStringLiteral("text"));
    Markup.Element(u"Cleared", QStringLiteral("gone"));
    Markup.Element(u"Empty", QString());
    Markup.Close(u"Root");
    TXmlDocument Read;
    ASSERT_TRUE(Read.LoadMarkup(std::move(Markup)));
    Read.Root().FindChild(u"Cleared").SetText(QString());
    Read.Root().FindChild(u"Own").AppendChild(u"After");
    for (const TXmlDocument* Doc : {&Built, &Read})
        for (bool Indent : {true, false})
            EXPECT_EQ(Doc->SaveToBytes(TXmlDocument::Encoding::Utf8, Indent).toStdString(),
                      PugixmlForm(*Doc, Indent).toStdString())
                << "indent " << Indent;
}

// A parent of many children has them written in slices side by side; the
// joins fall between every kind of neighbour (elements, texts, comments).
TEST(XmlDocument, ManyChildrenAreWrittenAsOneWriterWritesThem)
{
    TXmlDocument Doc;
    QByteArray Xml = "<Batch><Lines>";
    for (int i = 0; i < 10000; ++i) {
        Xml += "<Line n=\"" + QByteArray::number(i) + "\"><Ref>" + QByteArray::number(i * 7) + "</Ref>";
        if (i % 3 == 0)
            Xml += "<Empty/>";
        Xml += "</Line>";
        if (i % 1000 == 999)
            Xml += "text &amp; more";
        if (i % 1777 == 0)
            Xml += "<!--note-->";
    }
    Xml += "</Lines><After/></Batch>";
    Doc.LoadFromBytes(Xml);
    for (bool Indent : {true, false})
        EXPECT_TRUE(Doc.SaveToBytes(TXmlDocument::Encoding::Utf8, Indent) == PugixmlForm(Doc, Indent))
            << "indent " << Indent;
    // An escaped name deep in one slice sends the whole document the general way.
    Doc.Root().FindChild(u"Lines").FirstChild().NextSibling().AppendChild(u"12");
    EXPECT_TRUE(Doc.SaveToBytes(TXmlDocument::Encoding::Utf8, true) == PugixmlForm(Doc, true));
}

// Indented markup is the text SaveToBytes writes for the document the same
// calls read as when made on plain markup, whatever the texts hold and
// wherever a text stands; where it cannot promise that it says so and still
// reads as a document.
TEST(XmlMarkup, IndentedMarkupIsTheSavedText)
{
    QString Every;
    for (char16_t c = 1; c < 0x80; ++c)
        Every += QChar(c);
    Every += QStringLiteral("\u00E9\u20AC\U0001D11E");
    Every += QChar(0xD800); // a lone surrogate
    using TWrite = std::function<void(TXmlMarkup&, bool)>;
    // A run of lines written apart at the depth they join, as lines
    // checked side by side are.
    const auto Slice = [](TXmlMarkup& M, bool Indented, int From) {
        TXmlMarkup Part;
        if (Indented)
            Part.ResetIndented(M.Depth());
        for (int i = From; i < From + 3; ++i) {
            Part.Open(u"Line");
            Part.Element(u"Ref", QString::number(i));
            Part.Open(u"Value");
            Part.Text(i % 2 ? QStringLiteral("v") : QString());
            Part.Close(u"Value");
            Part.Close(u"Line");
        }
        M.Append(Part);
    };
    const auto OddName = [](const char16_t* Name) -> TWrite {
        return [Name](TXmlMarkup& M, bool) {
            M.Open(u"Root");
            M.Element(QStringView(Name), u"odd");
            M.Close(u"Root");
        };
    };
    struct TCase
    {
        const char* Name;
        TWrite Write;
        bool SavedForm;
    } Cases[] = {
        {"every construct of a claim file",
         [&](TXmlMarkup& M, bool Indented) {
             M.Open(u"Batch");
             M.Attribute(u"xmlns", Every);
             M.Element(u"Name", Every);
             M.Element(u"Empty", QString());
             M.Element(u"Cut", QStringView(u"before\0after", 12));
             M.Element(u"Blank", u"   ");
             M.Open(u"Claim");
             M.Open(u"Lines");
             Slice(M, Indented, 0);
             Slice(M, Indented, 3);
             M.Close(u"Lines");
             M.Open(u"NoLines");
             M.Close(u"NoLines");
             M.Open(u"Value");
             M.Text(u"  ");
             M.Close(u"Value");
             M.Open(u"Value");
             M.Text(QString());
             M.Close(u"Value");
             M.Open(u"Tagged");
             M.Attribute(u"a", u"1");
             M.Close(u"Tagged");
             M.Close(u"Claim");
             M.Close(u"Batch");
         },
         true},
        {"texts among elements",
         [](TXmlMarkup& M, bool) {
             M.Open(u"Root");
             M.Text(u"lead");
             M.Element(u"a", u"1");
             M.Text(u"  ");
             M.Element(u"b", QString());
             M.Text(u"tail ");
             M.Text(u" ");
             M.Open(u"c");
             M.Text(u"  ");
             M.Text(u"x");
             M.Close(u"c");
             M.Open(u"d");
             M.Text(u"  ");
             M.Element(u"e", u"\r\n");
             M.Close(u"d");
             M.Open(u"f");
             M.Attribute(u"k", u"v");
             M.Text(u"\n");
             M.Element(u"g", QString());
             M.Text(u"  ");
             M.Close(u"f");
             M.Close(u"Root");
         },
         true},
        {"a name only the general writer writes", OddName(u"0"), false},
        {"a name with the escape's prefix", OddName(u"kr-esc.x"), false},
        {"lines appended after a text and after a blank",
         [&](TXmlMarkup& M, bool Indented) {
             M.Open(u"Root");
             M.Text(u"text");
             Slice(M, Indented, 0);
             M.Text(u"  ");
             Slice(M, Indented, 3);
             M.Close(u"Root");
         },
         true},
    };
    for (const TCase& K : Cases) {
        SCOPED_TRACE(K.Name);
        TXmlMarkup Plain;
        K.Write(Plain, false);
        TXmlDocument Read;
        ASSERT_TRUE(Read.LoadMarkup(std::move(Plain)));
        const QByteArray Saved = Read.SaveToBytes(TXmlDocument::Encoding::Utf8, true);

        TXmlMarkup Indented;
        Indented.ResetIndented();
        K.Write(Indented, true);
        QByteArray Text;
        EXPECT_EQ(Indented.TakeText(Text), K.SavedForm);
        if (K.SavedForm) {
            EXPECT_EQ(Text.toStdString(), Saved.toStdString());
            continue;
        }
        // The markup is left whole, for the tree to be written from.
        TXmlDocument FromIndented;
        ASSERT_TRUE(FromIndented.LoadMarkup(std::move(Indented)));
        EXPECT_EQ(FromIndented.SaveToBytes(TXmlDocument::Encoding::Utf8, true).toStdString(), Saved.toStdString());
    }

    // An unfinished document is not a saved text.
    TXmlMarkup Open;
    Open.ResetIndented();
    Open.Open(u"Root");
    Open.Element(u"A", u"x");
    QByteArray Text;
    EXPECT_FALSE(Open.TakeText(Text));
}
