/*
 * Tests the text converters: RTF escaping and its way back to HTML or plain text, XML text and
 * element names, CSV quoting, and the note lines built from them. Most tests run a table of inputs
 * with exact expected output. Where the output is meant for another reader, it is also read back
 * by one: the small RTF and CSV readers of the tests, or Qt's XML reader. The note tests swap in
 * an options service for as long as a local object lives and feed a fake item through
 * AddItemNotes.
 */
#include "core/framework/tests/csvreader.h"
#include "core/framework/tests/rtfreader.h"
#include "core/framework/textconvert.h"
#include "core/framework/tokenservices.h"
#include "tests/support/utf8.h"

#include <QtCore/QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

using kr::test::Q;

// The code's first character chooses the case change: A upper, a lower, W each word, S each
// sentence, with w and s also lowering the other letters. An unknown code leaves the text alone.
TEST(RTFEscape, EscapesAndCaseCodes)
{
    struct Case { const char* Text; const char* Code; const char* Expected; };
    // Only the pair CR LF becomes \line; a lone CR or LF passes through. In the row with code A,
    // "\line" and "\'7b" stay in lower case: the case change must touch the text and not the
    // escapes, since RTF control words are case-sensitive. The literal "a\x02" "b" is split
    // because the compiler would otherwise read the b as another hex digit.
    const Case Cases[] = {
        {"a{b}c\\d", "", "a\\'7bb\\'7dc\\'5cd"},
        {"one\r\ntwo\tthree", "", "one\\line two\\tab three"},
        {"a\x02" "b", "", "a-b"},
        {"lone\rcr and\nlf", "", "lone\rcr and\nlf"},
        {"Mixed Case", "a", "mixed case"},
        {"two\r\nlines {x}\t", "A", "TWO\\line LINES \\'7bX\\'7d\\tab "},
        {"the costs. they were paid", "S", "The costs. They were paid"},
        {"the costs", "W", "The Costs"},
        {"tHE cOSTS", "w", "The Costs"},
        {"tHE cOSTS. aND mORE", "s", "The costs. And more"},
        {"keep As Is", "x", "keep As Is"},
        {"only the first character counts", "Sx", "Only the first character counts"},
        {"élan vital", "W", "Élan Vital"},
        {"tab\tthen word. next", "w", "Tab\\tab Then Word. Next"},
        {"{Smith} \\ co", "W", "\\'7bSmith\\'7d \\'5c Co"},
    };
    for (const Case& C : Cases)
        EXPECT_EQ(RTFEscape(Q(C.Text), Q(C.Code)), Q(C.Expected)) << C.Text << " / " << C.Code;
}

// The quick look for characters to escape goes eight at a time: each kind
// of character is found wherever it falls in or after a block, characters
// beyond ASCII count only when asked for, and the near neighbours of each
// kind are not taken for it.
TEST(RTFEscape, SpecialCharactersAreFoundWhereverTheyFall)
{
    // 0x7B00 has the code of the open brace in its high byte, so a search that compared bytes
    // instead of whole 16-bit characters would take it for a brace.
    const struct
    {
        const char* Name;
        char16_t Char;
        bool Special;         // without NonAscii
        bool SpecialNonAscii; // with it
    } Cases[] = {
        {"backslash", u'\\', true, true},
        {"open brace", u'{', true, true},
        {"close brace", u'}', true, true},
        {"tab", u'\t', true, true},
        {"CR", u'\r', true, true},
        {"character 2", char16_t(2), true, true},
        {"character 31", char16_t(31), true, true},
        {"space", u' ', false, false},
        {"bar", u'|', false, false},
        {"left bracket", u'[', false, false},
        {"tilde", u'~', false, false},
        {"delete", char16_t(0x7F), false, false},
        {"0x80", char16_t(0x80), false, true},
        {"e acute", u'\u00E9', false, true},
        {"0x7B00", char16_t(0x7B00), false, true},
        {"0x8000", char16_t(0x8000), false, true},
        {"0xFFFF", char16_t(0xFFFF), false, true},
    };
    for (const auto& C : Cases) {
        // Lengths on both sides of the block size: 7 is all remainder, 8 is one full block, 9 has
        // one character after it, 16 is two blocks, and 23 is two blocks with the longest
        // remainder.
        for (int Length : {1, 7, 8, 9, 12, 15, 16, 23}) {
            for (int At = 0; At < Length; ++At) {
                QString Text(Length, u'a');
                Text[At] = QChar(C.Char);
                EXPECT_EQ(kr::HasRTFSpecialChars(Text, false), C.Special) << C.Name << " " << At << "/" << Length;
                EXPECT_EQ(kr::HasRTFSpecialChars(Text, true), C.SpecialNonAscii) << C.Name << " " << At << "/" << Length;
            }
        }
    }
    // Empty text has no first block to load and holds nothing special.
    EXPECT_FALSE(kr::HasRTFSpecialChars(QString(), true));
    // Text that needs escaping only beyond its first blocks is escaped.
    EXPECT_EQ(RTFEscape(QString(17, u'a') + u'{'), QString(17, u'a') + Q("\\'7b"));
}

TEST(RTFEscape, ReadsBackAsTheTextWithBalancedGroups)
{
    // Texts that look like RTF themselves. If a brace or backslash got through unescaped, the
    // reader would see a group or a control word and the text would come back different.
    const char* Texts[] = {
        "plain", "{", "}", "\\", "}{", "\\par not a paragraph", "{\\b not bold}",
        "C:\\Users\\{name}\\file", "tab\there", "line\r\nbreak", "\\'41 not an escape",
        "unbalanced }}} {{", "ends with \\",
    };
    for (const char* Text : Texts) {
        for (const char* Code : {"", "A", "a", "S", "w"}) {
            const kr::test::TReadRTF Read = kr::test::ReadRTF(RTFEscape(Q(Text), Q(Code)));
            EXPECT_TRUE(Read.Balanced) << Text;
            // Braces in the text come out as hex escapes, so no group may be opened at all, not
            // even a balanced one.
            EXPECT_EQ(Read.Groups, 0) << Text;
            QString Expected = Q(Text);
            // The reader shows \line as a single line feed, so the expected text gets the same.
            Expected.replace(Q("\r\n"), Q("\n"));
            // The case codes change letters on purpose; only the characters themselves are
            // compared here.
            EXPECT_EQ(Read.Text.compare(Expected, Qt::CaseInsensitive), 0)
                << Text << " / " << Code << " read " << Read.Text.toStdString();
        }
    }
}

TEST(RTFToHTML, TagsAndPlainText)
{
    struct Case { const char* Text; const char* Html; const char* Plain; };
    // Codes become tags only at the start of a group: in "{\b x\b y}" the second \b stays as text.
    // The tags are closed in reverse order, also when the group's own brace is missing. An unknown
    // code such as \cf1 is kept as text while its braces go. The space after the codes is kept,
    // hence " Part 1". A paragraph or line break is <br> in HTML and nothing in plain text.
    const Case Cases[] = {
        {"{\\b\\ul Part 1}", "<b><u> Part 1</u></b>", " Part 1"},
        {"one\\par two\\line three", "one<br>two<br>three", "onetwothree"},
        {"no groups here", "no groups here", "no groups here"},
        {"{\\i\\fs48 Big}", "<i><font size=\"6\"> Big</font></i>", " Big"},
        {"{\\b x\\b y}", "<b> x\\b y</b>", " x\\b y"},
        {"{\\cf1 red}", "\\cf1 red", "\\cf1 red"},
        {"{\\b a{b}c} d", "<b> a{b}c</b> d", " a{b}c d"},
        {"\\b outside", "\\b outside", "\\b outside"},
        {"{\\b open", "<b> open</b>", " open"},
    };
    for (const Case& C : Cases) {
        EXPECT_EQ(RTFToHTML(Q(C.Text), true), Q(C.Html)) << C.Text;
        EXPECT_EQ(RTFToHTML(Q(C.Text), false), Q(C.Plain)) << C.Text;
    }
}

TEST(RTFToHTML, EscapedCharactersComeBackAndHTMLIsEscaped)
{
    const QString Data = Q("Smith & Sons <Ltd> {\\costs}\tnet");
    const QString Rtf = QStringLiteral("{\\b ") + RTFEscape(Data) + QStringLiteral("}");
    // The leading space is the one after \b, which the converter keeps. The space that ends the
    // escaped tab is swallowed, so "\tab net" comes back as a tab and "net".
    EXPECT_EQ(RTFToHTML(Rtf, false), Q(" Smith & Sons <Ltd> {\\costs}\tnet"));
    // Only &, < and > need escaping for HTML; the braces and the backslash come back as they were.
    EXPECT_EQ(RTFToHTML(Rtf, true), Q("<b> Smith &amp; Sons &lt;Ltd&gt; {\\costs}\tnet</b>"));
}

TEST(RTFHelpers, FontSizesAndCodes)
{
    // Sizes are in half points and the pairs sit on the edges of each step: 22 still gives 2 and
    // 23 gives 3. 48, used in the table above, falls between 42 and 59 and gives 6.
    const std::pair<int, int> Sizes[] = {{0, 1},  {17, 1}, {18, 2}, {22, 2}, {23, 3}, {25, 3},
                                         {26, 4}, {31, 4}, {32, 5}, {41, 5}, {42, 6}, {59, 6},
                                         {60, 7}, {200, 7}};
    for (const auto& [HalfPoints, Html] : Sizes)
        EXPECT_EQ(HTMLFontSize(HalfPoints), Html) << HalfPoints;

    EXPECT_TRUE(ContainsRTFCodes(Q("{\\b x}")));
    EXPECT_TRUE(ContainsRTFCodes(Q("a\\line b")));
    EXPECT_TRUE(ContainsRTFCodes(Q("a\\par")));
    // Braces alone do not count, and neither does a \b outside a group.
    EXPECT_FALSE(ContainsRTFCodes(Q("{plain} \\b")));
}

TEST(XMLText, EscapeReadsBack)
{
    // Ends with text that already looks escaped: its ampersand is escaped again, so escaping twice
    // is not the same as escaping once.
    const QString Text = Q("a & b < c > d 'e' \"f\" &amp;");
    EXPECT_EQ(XMLEscape(Text), Q("a &amp; b &lt; c &gt; d &apos;e&apos; &quot;f&quot; &amp;amp;"));
    // The same text goes into an attribute and into an element. The attribute is where an
    // unescaped double quote would end the value early.
    QXmlStreamReader Reader(QStringLiteral("<r a=\"") + XMLEscape(Text) + QStringLiteral("\">")
                            + XMLEscape(Text) + QStringLiteral("</r>"));
    ASSERT_TRUE(Reader.readNextStartElement());
    EXPECT_EQ(Reader.attributes().value(QStringLiteral("a")).toString(), Text);
    EXPECT_EQ(Reader.readElementText(), Text);
}

TEST(XMLText, ElementNames)
{
    struct Case { const char* Caption; const char* Expected; };
    // A leading digit is spelled out, as an XML name may not start with one: "3rd" becomes
    // "Threerd". Spaces and ampersands are dropped, other characters a name cannot hold become an
    // underscore, and an en dash becomes a hyphen. A hyphen or dot may not come first and is
    // replaced there. A name left empty becomes "_".
    const Case Cases[] = {
        {"3rd Party & Others", "ThreerdPartyOthers"},
        {"0 Phase", "ZeroPhase"},
        {"Pre\u2013Trial", "Pre-Trial"},
        {"Issue / Statements of Case", "Issue_StatementsofCase"},
        {"ADR: Settlement (2)", "ADR_Settlement_2_"},
        {"-start", "_start"},
        {".dot", "_dot"},
        {"Tab\tand\"quote'<>", "Tab_and_quote___"},
        {"Café", "Café"},
        {"", "_"},
        {"&&", "_"},
    };
    for (const Case& C : Cases) {
        const QString Name = XMLElementName(Q(C.Caption));
        EXPECT_EQ(Name, Q(C.Expected)) << C.Caption;
        // Parsing an empty element of that name lets a real XML reader judge whether the name is
        // well formed.
        QXmlStreamReader Reader(QLatin1Char('<') + Name + QStringLiteral("/>"));
        EXPECT_TRUE(Reader.readNextStartElement()) << C.Caption;
        EXPECT_FALSE(Reader.hasError()) << C.Caption;
    }
}

TEST(CSVText, QuotedFieldsReadBack)
{
    struct Case { const char* Text; const char* Expected; };
    // A comma, a quote or a line end, even a lone LF, calls for quoting. Quotes inside are
    // doubled, so a field that already has quotes around it gets three at each end and reads back
    // with its own.
    const Case Cases[] = {
        {"plain", "plain"},
        {"a,b", "\"a,b\""},
        {"\"a,b\"", "\"\"\"a,b\"\"\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"two\r\nlines", "\"two\r\nlines\""},
        {"lf\nonly", "\"lf\nonly\""},
        {"", ""},
    };
    for (const Case& C : Cases)
        EXPECT_EQ(QuoteIfComma(Q(C.Text)), Q(C.Expected)) << C.Text;

    const QStringList Fields = {Q("Smith, John"), Q("said \"no\""), Q("line\r\nbreak"),
                                Q("plain"),       Q(""),            Q("\"already quoted, yes\"")};
    QStringList Quoted;
    for (const QString& Field : Fields)
        Quoted << QuoteIfComma(Field);
    bool Ok = false;
    // The second row shows that the line break inside a quoted field did not end the first record:
    // there must be two records, not three.
    const QList<QStringList> Records =
        kr::test::ReadCSV(Quoted.join(QLatin1Char(',')) + QStringLiteral("\r\nnext,row\r\n"), &Ok);
    EXPECT_TRUE(Ok);
    ASSERT_EQ(Records.size(), 2);
    EXPECT_EQ(Records.at(0), Fields);
    EXPECT_EQ(Records.at(1), QStringList({Q("next"), Q("row")}));
}

// Replaces the installed options service while it lives and puts the former one back at its end.
// Objects of this class must therefore end in the reverse order of their making, as local
// variables do.
class TNotesOption final : public TExportWizardOptionsService
{
public:
    explicit TNotesOption(bool On) : FOn(On) { FPrevious = InstallExportWizardOptionsService(this); }
    ~TNotesOption() override { InstallExportWizardOptionsService(FPrevious); }
    bool Notes() const override { return FOn; }

private:
    bool FOn;
    TExportWizardOptionsService* FPrevious = nullptr;
};

// Gives fixed texts, so the expected lines can be written out in full. The braces in the
// description show whether the heading is escaped too.
class TFakeNotedItem final : public TNotedItem
{
public:
    TNotedItemKind Kind = TNotedItemKind::Other;
    TNotedItemKind NotedItemKind() const override { return Kind; }
    QString ListName() const override { return Q("Attendances"); }
    QString DateText() const override { return Q("01/02/2024"); }
    QString Description() const override { return Q("Call {client}"); }
    QString TimeText() const override { return Q("0:12"); }
    QString AmountText() const override { return Q("£12.00"); }
    QString FeeEarnerName() const override { return Q("A. Smith"); }
    QList<TItemNote> ItemNotes() const override
    {
        // The second note is the private one: skipping it must not stop the notes after it.
        return {{Q("first \\ note"), false}, {Q("private"), true}, {Q("second"), false}};
    }
};

TEST(AddItemNotes, PrefixesByKindAndSkipsPrivateNotes)
{
    TFakeNotedItem Item;
    QStringList Lines;
    {
        // Kept in a block of its own, so the former service is back before the next option is
        // installed.
        TNotesOption Off(false);
        AddItemNotes(Lines, Item, true);
        EXPECT_TRUE(Lines.isEmpty());
    }
    TNotesOption On(true);
    struct Case { TNotedItemKind Kind; bool Prefix; const char* Head; };
    // An attendance shows date, description and time, a disbursement description and amount, and a
    // routine item only the fee earner. The escapes for the braces and the \i group stand side by
    // side: the item's text is escaped before the group is put around it. Other kinds, or a call
    // without the prefix, give the bare note.
    const Case Cases[] = {
        {TNotedItemKind::Attendance, true, "{\\i Attendances 01/02/2024 Call \\'7bclient\\'7d (0:12):} "},
        {TNotedItemKind::Disbursement, true, "Attendances Call \\'7bclient\\'7d (£12.00): "},
        {TNotedItemKind::Routine, true, "{\\i Attendances A. Smith:} "},
        {TNotedItemKind::Other, true, ""},
        {TNotedItemKind::Attendance, false, ""},
    };
    for (const Case& C : Cases) {
        Item.Kind = C.Kind;
        // Emptied in each round so that only this case's lines are compared.
        Lines.clear();
        AddItemNotes(Lines, Item, C.Prefix);
        // The heading is repeated before each note shown, and the private note leaves no empty
        // line behind.
        EXPECT_EQ(Lines, QStringList({Q(C.Head) + Q("first \\'5c note"), Q(C.Head) + Q("second")}))
            << C.Head;
    }
}

} // namespace
