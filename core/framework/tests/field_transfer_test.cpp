/*
 * Checks that one set of transfer calls carries a record both ways in two forms: a nameless binary
 * body and named XML elements. The body tests open a StreamingScope over a ByteStream and pass a
 * null node, while the XML tests pass a real node with no scope open, so the scope decides where
 * the data goes. Record, Sample and the two Sample images are shared, and the Write and Read
 * helpers turn one into the other. Because the body has no names or markers, the order of calls is
 * its format, and many tests read a known integer last to prove that nothing before it took too
 * many or too few bytes. The later tests cover finding, adding and reading XML nodes, and
 * independence from locale and time zone.
 */
#include "core/framework/krexceptions.h"
#include "core/framework/krstream.h"
#include "core/framework/streaming.h"
#include "core/framework/transfer.h"

#include <QtCore/QLocale>
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <ctime>

namespace {

// fromHex skips characters that are not hex digits, so the blanks inside the images are layout
// only and add no bytes.
QByteArray Hex(const char* Text) { return QByteArray::fromHex(Text); }

// The one-byte underlying type matches the single byte TransferByte puts in the body: Third is 02.
enum class TestKind : uint8_t { First, Second, Third };

// One object's fields, transferred as a data class does it.
struct Record
{
    uint32_t Id = 0;
    // Equal to the default passed in XMLTransfer, so an untouched record leaves this element out
    // of the XML.
    int32_t DisplayIndex = -1;
    double Created = 0;
    // Deliberately not the transfer default of 5: an untouched record writes Count 0 to the XML,
    // while Sample, which holds 5, leaves it out.
    int32_t Count = 0;
    int64_t Big = 0;
    int32_t Colour = 0;
    bool Flag = false;
    TestKind Kind = TestKind::First;
    QString Desc;
    Currency Amount;
    Currency Rate = Currency::FromPounds(20);
    QStringList Lines;

    // Serves both directions, so reading and writing can't drift apart. In the body the order of
    // these calls is the layout: swapping two of them shifts what follows and breaks SampleBody.
    // The last argument, where there is one, is the value left out of the XML and assumed when the
    // element is missing.
    void XMLTransfer(bool ToXML, TXmlNode Node)
    {
        TransferCardinal(ToXML, Node, "KRID", Id, 0);
        TransferInteger(ToXML, Node, "DisplayIndex", DisplayIndex, -1);
        // Takes no default and is written to the XML even at 0, as 1899-12-30T00:00:00Z. Kind
        // below is written at 0 too, but Colour is left out at 0.
        TransferDateTime(ToXML, Node, "CreationDate", Created);
        TransferInteger(ToXML, Node, "Count", Count, 5);
        TransferInt64(ToXML, Node, "Big", Big, 0);
        TransferColour(ToXML, Node, "Colour", Colour);
        TransferBoolean(ToXML, Node, "Flag", Flag, false);
        TransferByte(ToXML, Node, "Kind", Kind);
        // The comma belongs to the key and appears in the element name that SampleXml expects;
        // dropping it changes the XML.
        TransferString(ToXML, Node, "ExtraDesc,", Desc, QString());
        TransferCurrency(ToXML, Node, "Amount", Amount, Currency());
        TransferCurrency(ToXML, Node, "VATRate", Rate, Currency::FromPounds(20));
        // Becomes a count followed by the items. In the XML these are LinesCount and then Item
        // elements beside the other fields, not nested under a Lines element.
        TransferStrings(ToXML, Node, "Lines", Lines);
    }

    // Compares the members one by one, Created included, so a round trip must give back exactly
    // the same double.
    friend bool operator==(const Record&, const Record&) = default;
};

Record Sample()
{
    Record R;
    // Above 2147483647, the largest signed 32-bit value, so a transfer that went through a signed
    // integer would show up as a negative number in the XML.
    R.Id = 4000000000u;
    R.DisplayIndex = 2;
    R.Created = 45475.5; // 2 July 2024, midday, British Summer Time
    R.Count = 5;         // its default
    R.Big = -3;
    R.Colour = 0xFF00;
    R.Flag = true;
    R.Kind = TestKind::Third;
    // Thirteen UTF-16 units with blanks at both ends, a letter outside ASCII and a CR LF pair, so
    // trimming, narrowing or line-end conversion would each be noticed.
    R.Desc = QStringLiteral("  Caf\u00e9\r\nline ");
    // Raw units are ten-thousandths, so -12345000 is -1234.5.
    R.Amount = Currency::FromRaw(-12345000);
    R.Rate = Currency::FromPounds(20);
    // An empty line and a line of one blank must stay distinct: count 0 against count 1 in the
    // body, an empty Item against an Item holding a blank in the XML.
    R.Lines = {QStringLiteral("a"), QString(), QStringLiteral(" ")};
    return R;
}

// Takes a copy because XMLTransfer also reads and so can't be const.
QByteArray WriteBody(Record R)
{
    kr::ByteStream S;
    kr::StreamingScope Scope(S);
    R.XMLTransfer(true, TXmlNode());
    return S.Data();
}

Record ReadBody(const QByteArray& Bytes, int Version = kr::CurrentDataVersion)
{
    kr::ByteStream S(Bytes);
    kr::StreamingScope Scope(S, Version);
    Record R;
    R.XMLTransfer(false, TXmlNode());
    // Catches a read that stops short: the fields could all look right while bytes are left over.
    EXPECT_TRUE(S.AtEnd());
    return R;
}

QByteArray WriteXml(Record R)
{
    TXmlDocument Doc;
    R.XMLTransfer(true, Doc.CreateRoot("0"));
    return Doc.SaveToBytes(TXmlDocument::Encoding::Utf8, false);
}

// No StreamingScope is open here, so the fields are taken from the root node.
Record ReadXml(const QByteArray& Bytes)
{
    TXmlDocument Doc;
    Doc.LoadFromBytes(Bytes);
    Record R;
    R.XMLTransfer(false, Doc.Root());
    return R;
}

// Builds the body image of a text: a four-byte count of characters, not bytes, then two bytes for
// each. "a" gives 01000000 6100. The zero high byte is right because Latin-1 codes equal the first
// 256 of Unicode.
QByteArray Wide(const char* Latin1)
{
    QByteArray Out;
    // Copied out in the host's byte order, which agrees with the little-endian Hex images on a
    // little-endian machine.
    const int32_t N = static_cast<int32_t>(qstrlen(Latin1));
    Out.append(reinterpret_cast<const char*>(&N), 4);
    for (const char* P = Latin1; *P; ++P)
        Out.append(*P).append('\0');
    return Out;
}

// Numbers are little-endian: 4000000000 is EE6B2800 in hex, hence 00 28 6b ee. The description
// needs its explicit length of 26, as the literal contains zero bytes that would otherwise end it.
// The last 24 bytes are the VATRate count (4) and the list (4 + 6 + 4 + 6); the truncation cases
// below count back from the end, so a change here moves their cuts.
const QByteArray SampleBody = Hex("0028 6bee")              // KRID 4000000000
                              + Hex("02000000")             // DisplayIndex
                              + Hex("000000007034e640")     // 45475.5
                              + Hex("05000000")             // Count, always written
                              + Hex("fdffffffffffffff")     // Big
                              + Hex("00ff0000")             // Colour
                              + Hex("01")                   // Flag
                              + Hex("02")                   // Kind
                              + Hex("0d000000") + QByteArray("\x20\0\x20\0C\0a\0f\0\xe9\0\r\0\n\0l\0i\0n\0e\0\x20\0", 26)
                              + Wide("-1234.5")             // Amount
                              + Hex("00000000")             // VATRate at its default: empty text
                              + Hex("03000000") + Wide("a") + Hex("00000000") + Wide(" ");

// Count and VATRate are absent because Sample holds their defaults. The raw CR LF and the outer
// blanks must survive reading, though a standard XML parser would turn CR LF into LF. Names such
// as 0 and "ExtraDesc," are not legal XML names either, so the document class has to accept them.
const QByteArray SampleXml =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<0><KRID>4000000000</KRID><DisplayIndex>2</DisplayIndex><CreationDate>2024-07-02T12:00:00Z</CreationDate>"
    "<Big>-3</Big><Colour>65280</Colour><Flag>true</Flag><Kind>2</Kind>"
    "<ExtraDesc,>  Caf\xc3\xa9\r\nline </ExtraDesc,><Amount>-1234.5</Amount><LinesCount>3</LinesCount>"
    "<Item>a</Item><Item/><Item> </Item></0>";

TEST(FieldTransfer, BodyImageOfEveryPrimitive)
{
    // Compared as hex text so that a failure prints readable bytes.
    EXPECT_EQ(WriteBody(Sample()).toHex().toStdString(), SampleBody.toHex().toStdString());
    EXPECT_EQ(ReadBody(SampleBody), Sample());
}

TEST(FieldTransfer, XmlOfEveryPrimitiveLeavesDefaultsOut)
{
    EXPECT_EQ(WriteXml(Sample()).toStdString(), SampleXml.toStdString());
    EXPECT_EQ(ReadXml(SampleXml), Sample());
    // Everything at its default: only the always-written fields remain.
    EXPECT_EQ(WriteXml(Record()).toStdString(), std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                             "<0><CreationDate>1899-12-30T00:00:00Z</CreationDate>"
                                             "<Count>0</Count><Kind>0</Kind></0>"));
}

// The same three default values go to both forms: the body gets 12 bytes, 5 and two zero counts,
// while the XML gets no elements. The body has no names by which a reader could notice a gap, so a
// default can't be skipped there.
TEST(FieldTransfer, DefaultsAreAlwaysWrittenToTheBody)
{
    int32_t Value = 5;
    Currency Zero;
    QString Empty;
    kr::ByteStream S;
    {
        // The inner block ends this scope before the XML half starts, so the later transfers reach
        // the node.
        kr::StreamingScope Scope(S);
        TransferInteger(true, TXmlNode(), "Count", Value, 5);
        TransferCurrency(true, TXmlNode(), "Amount", Zero, Currency());
        TransferString(true, TXmlNode(), "Desc", Empty);
    }
    EXPECT_EQ(S.Data(), Hex("05000000" "00000000" "00000000"));
    TXmlDocument Doc;
    TXmlNode Root = Doc.CreateRoot("r");
    TransferInteger(true, Root, "Count", Value, 5);
    TransferCurrency(true, Root, "Amount", Zero, Currency());
    TransferString(true, Root, "Desc", Empty);
    EXPECT_EQ(Root.ChildCount(), 0);
}

// Before version 220 a text is a length byte and that many one-byte characters: 03 616263 is
// "abc". A length of ff means 255 characters with another chunk to follow, so a text of exactly
// 255 needs a closing 00. Without it the 03 616263 that follows would be read as its tail. From
// 220 on a text has a four-byte count and two-byte characters.
TEST(FieldTransfer, TextsBeforeVersion220AreChunkedOneByteText)
{
    struct Case { int Version; QByteArray Image; };
    const Case Cases[] = {
        {219, Hex("03616263")},
        {220, Hex("03000000610062006300")},
        {279, Hex("03000000610062006300")},
        {219, Hex("ff") + QByteArray(255, 'a') + Hex("00") + Hex("03616263")},
    };
    for (const Case& C : Cases) {
        kr::ByteStream S(C.Image);
        kr::StreamingScope Scope(S, C.Version);
        QString Text;
        TransferString(false, TXmlNode(), "Desc", Text);
        // Picks out the chunked case, whose 261 bytes hold two texts; the other images have 4 or
        // 10 bytes and one text. The second read proves the closing 00 was consumed.
        if (C.Image.size() > 20) {
            EXPECT_EQ(Text, QString(255, QLatin1Char('a')));
            TransferString(false, TXmlNode(), "Desc", Text);
        }
        EXPECT_EQ(Text, QStringLiteral("abc")) << C.Version;
        EXPECT_TRUE(S.AtEnd()) << C.Version;
    }
    // Amounts follow the text form of their version.
    kr::ByteStream Old(Hex("0431322c35" "00"));
    // Old holds 04 "12,5" and then an empty text. The comma is taken as the decimal sign, giving
    // raw 125000, and the empty amount becomes the default of 7, replacing the 1 already there.
    kr::StreamingScope Scope(Old, 219);
    Currency Amount, Other = Currency::FromPounds(1);
    TransferCurrency(false, TXmlNode(), "Amount", Amount);
    TransferCurrency(false, TXmlNode(), "Other", Other, Currency::FromPounds(7));
    EXPECT_EQ(Amount, Currency::FromRaw(125000));
    EXPECT_EQ(Other, Currency::FromPounds(7));
}

// A count of ffffffff has no characters after it, so the next four bytes, 2a000000, must still
// read as 42. The old text is cleared, not kept.
TEST(FieldTransfer, WideTextCountOfMinusOneReadsEmpty)
{
    kr::ByteStream S(Hex("ffffffff" "2a000000"));
    kr::StreamingScope Scope(S);
    QString Text = QStringLiteral("old");
    int32_t Next = 0;
    TransferString(false, TXmlNode(), "Desc", Text);
    TransferInteger(false, TXmlNode(), "Next", Next);
    EXPECT_EQ(Text, QString());
    EXPECT_EQ(Next, 42);
}

// Empty texts and amounts in the body, read into fields that hold
// something: a text becomes empty, an amount its default, a text of a block
// made on demand empty (a block never made stays unmade); what follows is
// read in step. Before version 220 an empty text is one length byte.
TEST(FieldTransfer, EmptyTextsAndAmountsReadInStep)
{
    struct Fields
    {
        QString Made;
    };
    struct Case { const char* Name; int Version; QByteArray Image; };
    // Each image is two texts and two block texts around one amount, ending in 42. The negative
    // counts are -1, -2, the lowest 32-bit value and -1 again; all mean empty.
    const Case Cases[] = {
        {"count 0", kr::CurrentDataVersion, Hex("00000000" "00000000" "00000000" "00000000" "2a000000")},
        {"negative counts", 220, Hex("ffffffff" "feffffff" "00000080" "ffffffff" "2a000000")},
        // Before 220 each empty text is a zero length byte, which the next
        // three bytes must not be read with.
        {"one-byte texts", 219, Hex("00" "00" "00" "00" "2a000000")},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        kr::ByteStream S(C.Image);
        kr::StreamingScope Scope(S, C.Version);
        QString Text = QStringLiteral("old");
        // Starts at 7 with a default of 3, so the expected 3 shows that the default was assigned
        // and the old value not merely left.
        Currency Amount = Currency::FromPounds(7);
        kr::TOnDemand<Fields> Unmade, Made;
        // Edit creates the block, so Made starts with text to be cleared while Unmade has no block
        // at all.
        Made.Edit().Made = QStringLiteral("kept");
        int32_t Next = 0;
        TransferString(false, TXmlNode(), "Desc", Text);
        TransferCurrency(false, TXmlNode(), "Amount", Amount, Currency::FromPounds(3));
        // An empty text gives no reason to create the block, so Made() must stay false after this
        // call.
        kr::TransferOnDemandText(false, TXmlNode(), "A", Unmade, &Fields::Made);
        kr::TransferOnDemandText(false, TXmlNode(), "B", Made, &Fields::Made);
        TransferInteger(false, TXmlNode(), "Next", Next);
        EXPECT_TRUE(Text.isEmpty());
        EXPECT_EQ(Amount, Currency::FromPounds(3));
        EXPECT_FALSE(Unmade.Made());
        EXPECT_EQ(Made.Get().Made, QString());
        EXPECT_EQ(Next, 42);
        EXPECT_TRUE(S.AtEnd());
    }
}

// A hook on the texts read sees every text field, empty ones too, in order.
TEST(FieldTransfer, TheTextHookSeesEmptyTextsRead)
{
    // Records what passes through the transfer and replaces one value, which shows that the hook's
    // change reaches the caller's field.
    class Kept : public TTransferTextHook
    {
    public:
        void Text(QAnyStringView Key, QString& Value, bool Writing) override
        {
            EXPECT_FALSE(Writing);
            // Recorded before the replacement below, so Seen holds "Second=" with the text as it
            // was read, although the field ends up as "given".
            Seen.append(Key.toString() + u'=' + Value);
            if (Key == u"Second")
                Value = QStringLiteral("given");
        }
        QStringList Seen;
    } Hook;
    struct Fields
    {
        QString Extra;
    };
    // Four texts: empty, "x", empty, empty. They are matched to fields by the order of the calls,
    // so "x" lands in Third, which is read second.
    kr::ByteStream S(Hex("00000000") + Wide("x") + Hex("00000000") + Hex("00000000"));
    kr::StreamingScope Scope(S);
    TTransferTextScope HookScope(&Hook);
    QString First, Second, Third;
    kr::TOnDemand<Fields> Block;
    TransferString(false, TXmlNode(), "First", First);
    TransferString(false, TXmlNode(), "Third", Third);
    TransferString(false, TXmlNode(), "Second", Second);
    // The hook is called for a block text as well, even when the text is empty and the block was
    // never made.
    kr::TransferOnDemandText(false, TXmlNode(), "Extra", Block, &Fields::Extra);
    EXPECT_EQ(Hook.Seen, QStringList({QStringLiteral("First="), QStringLiteral("Third=x"),
                                      QStringLiteral("Second="), QStringLiteral("Extra=")}));
    EXPECT_EQ(Second, QStringLiteral("given"));
    EXPECT_TRUE(S.AtEnd());
}

TEST(FieldTransfer, DamagedBodiesEndTheLoadWithTheReadError)
{
    struct Case { const char* Name; QByteArray Image; };
    // The list count ffffff7f is 2147483647 and feffffff is -2; unlike a negative text count, a
    // negative list count is an error. Dropping 22 of the last 24 bytes leaves two bytes of the
    // VATRate count, dropping 8 leaves two of the second line's count, and dropping 3 cuts the
    // last line's count.
    const Case Cases[] = {
        {"amount that is no number", Wide("12x")},
        {"text list count beyond the data", Hex("ffffff7f")},
        {"negative text list count", Hex("feffffff")},
        {"truncated record", SampleBody.left(SampleBody.size() - 3)},
        // Cut inside the count of an empty amount (the VAT rate) and of an
        // empty text (the second line).
        {"truncated in an empty amount", SampleBody.left(SampleBody.size() - 22)},
        {"truncated in an empty text", SampleBody.left(SampleBody.size() - 8)},
    };
    for (const Case& C : Cases) {
        kr::ByteStream S(C.Image);
        kr::StreamingScope Scope(S);
        Record R;
        Currency Amount;
        QStringList Lines;
        const QString What = QString::fromLatin1(C.Name);
        // The start of the case name selects the call: "amount" reads a currency, "truncated" a
        // whole record, any other name a list of texts. A new case must be named accordingly.
        EXPECT_THROW(What.startsWith(u"amount")        ? TransferCurrency(false, TXmlNode(), "A", Amount)
                     : What.startsWith(u"truncated")   ? R.XMLTransfer(false, TXmlNode())
                                                       : TransferStrings(false, TXmlNode(), "L", Lines),
                     EkrStreamReadError)
            << C.Name;
    }
    // The buffer is put back when the error unwinds the scope.
    EXPECT_EQ(kr::Streaming().Streaming_MS(), nullptr);
}

TEST(FieldTransfer, AmountsInTheBodyAreTheirPlainText)
{
    // Written straight into the stream: the same bytes as the text form.
    struct Case { int64_t Raw; const char* Text; };
    // Raw values are ten-thousandths, and trailing zeros are dropped: 125000 is "12.5" and 30000
    // is "3". INT64_MIN has no positive counterpart, so a formatter that simply negates the value
    // would overflow on it.
    const Case Cases[] = {
        {125000, "12.5"},
        {30000, "3"},
        {-1, "-0.0001"},
        {12345678, "1234.5678"},
        {INT64_MAX, "922337203685477.5807"},
        {INT64_MIN, "-922337203685477.5808"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Text);
        Currency Value = Currency::FromRaw(C.Raw);
        EXPECT_EQ(Value.ToPlainText(), QLatin1String(C.Text));
        kr::ByteStream Out;
        {
            kr::StreamingScope Scope(Out);
            TransferCurrency(true, TXmlNode(), "Amount", Value);
        }
        // The body form of an amount is exactly the wide text of its plain form, with the point as
        // decimal sign.
        EXPECT_EQ(Out.Data().toHex(' '), Wide(C.Text).toHex(' '));
        kr::ByteStream In(Out.Data());
        kr::StreamingScope Scope(In);
        Currency Read;
        TransferCurrency(false, TXmlNode(), "Amount", Read);
        EXPECT_EQ(Read, Value);
    }
    // Stored texts of any length read as the parser reads them, blanks
    // around the amount allowed, whether or not they fit a short buffer.
    for (int Blanks : {0, 59, 60, 61, 200}) {
        SCOPED_TRACE(Blanks);
        // With the four characters of "12.5" the texts are 4, 63, 64, 65 and 204 characters long,
        // so lengths on both sides of 64 are covered.
        const QByteArray Text = QByteArray(Blanks, ' ') + "12.5";
        kr::ByteStream In(Wide(Text.constData()) + Hex("2a000000"));
        kr::StreamingScope Scope(In);
        Currency Read;
        int32_t Next = 0;
        TransferCurrency(false, TXmlNode(), "Amount", Read);
        TransferInteger(false, TXmlNode(), "Next", Next);
        EXPECT_EQ(Read, Currency::FromRaw(125000));
        EXPECT_EQ(Next, 42);
    }
    // Seventy nines are far above the largest amount, 922337203685477.5807, and must raise the
    // read error instead of wrapping round.
    const QByteArray Long = QByteArray(70, '9');
    kr::ByteStream In(Wide(Long.constData()));
    kr::StreamingScope Scope(In);
    Currency Read;
    EXPECT_THROW(TransferCurrency(false, TXmlNode(), "Amount", Read), EkrStreamReadError);
}

// Bad XML values don't raise errors, in contrast to bad body data: the field takes its default.
// Element names are matched without regard to case, so "count" answers for "Count".
TEST(FieldTransfer, XmlReadingIsLenientAndFallsBackToDefaults)
{
    TXmlDocument Doc;
    Doc.LoadFromBytes("<r><count>x</count><FLAG>TRUE</FLAG><Other>0</Other><More>7</More><Kind>300</Kind>"
                      "<Amount>12,5</Amount><Bad>1.2.3</Bad><When>never</When><Empty></Empty></r>");
    const TXmlNode R = Doc.Root();
    int32_t Count = 1;
    TransferInteger(false, R, "Count", Count, 9);
    EXPECT_EQ(Count, 9);
    bool Flag = false, Other = true, More = false, Missing = true;
    TransferBoolean(false, R, "Flag", Flag);
    // The default is true, so the false result must come from the text "0". More shows that
    // another number, 7, counts as true.
    TransferBoolean(false, R, "Other", Other, true);
    TransferBoolean(false, R, "More", More);
    TransferBoolean(false, R, "Missing", Missing, false);
    EXPECT_TRUE(Flag);
    EXPECT_FALSE(Other);
    EXPECT_TRUE(More);
    EXPECT_FALSE(Missing);
    uint8_t Kind = 4;
    // 300 doesn't fit a byte and gives 0, not the 44 that cutting off the high bits would leave.
    TransferByte(false, R, "Kind", Kind);
    EXPECT_EQ(Kind, 0);
    Currency Amount, Bad, Empty;
    // A comma works as the decimal sign here too, but 1.2.3 is no number and gives the default of
    // 3, and an empty element gives its default of 4.
    TransferCurrency(false, R, "Amount", Amount);
    TransferCurrency(false, R, "Bad", Bad, Currency::FromPounds(3));
    TransferCurrency(false, R, "Empty", Empty, Currency::FromPounds(4));
    EXPECT_EQ(Amount, Currency::FromRaw(125000));
    EXPECT_EQ(Bad, Currency::FromPounds(3));
    EXPECT_EQ(Empty, Currency::FromPounds(4));
    double When = 5;
    TransferDateTime(false, R, "When", When);
    EXPECT_EQ(When, 0);
    // No buffer and no node: nothing happens.
    int32_t Untouched = 3;
    // A missing element under a real node sets the default, but with a null node the field keeps
    // its value: 3 stays and 9 is not assigned.
    TransferInteger(false, TXmlNode(), "Count", Untouched, 9);
    EXPECT_EQ(Untouched, 3);
}

TEST(FieldTransfer, WritingIntoAnExistingDocumentUpdatesIt)
{
    TXmlDocument Doc;
    Doc.LoadFromBytes("<r><Count>7</Count><Desc>old</Desc><LinesCount>2</LinesCount><Item>x</Item><Item>y</Item></r>");
    const TXmlNode R = Doc.Root();
    int32_t Count = 5;
    QString Desc = QStringLiteral("new");
    QStringList Lines = {QStringLiteral("z")};
    // Count now holds its default, so the existing element must be removed. If it stayed, the next
    // read would bring back the old 7.
    TransferInteger(true, R, "Count", Count, 5);
    TransferString(true, R, "Desc", Desc);
    // The old items must go before the new one is written, or the document would hold more Item
    // elements than LinesCount says.
    TransferStrings(true, R, "Lines", Lines);
    EXPECT_EQ(Doc.SaveToBytes(TXmlDocument::Encoding::Utf8, false),
              QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                         "<r><Desc>new</Desc><LinesCount>1</LinesCount><Item>z</Item></r>"));
}

TEST(FindTransferNode, FindsByNameDepthFirstOrByKrid)
{
    TXmlDocument Doc;
    Doc.LoadFromBytes("<Bill><Notes><0><KRID>5</KRID></0></Notes>"
                      "<Parts><3><KRID>1041</KRID></3><3><KRID>1042</KRID><Notes/></3><3/></Parts></Bill>");
    const TXmlNode Bill = Doc.Root();
    const TXmlNode Parts = Bill.FindChild("Parts");
    // Depth-first: the bill's own notes before any nested ones.
    EXPECT_EQ(FindTransferNode(Bill, "notes", -1), Bill.FindChild("Notes"));
    // Both the name and the KRID must match: the first element named 3 has KRID 1041 and is passed
    // over.
    const TXmlNode Second = FindTransferNode(Parts, "3", 1042);
    EXPECT_EQ(Second, Parts.Children().at(1));
    EXPECT_EQ(FindTransferNode(Parts, "3", 0), Parts.Children().at(2)); // no KRID reads as 0
    // Still three children: lookups that succeed append nothing.
    EXPECT_EQ(Parts.ChildCount(), 3);

    // Not found: appended, with its KRID unless the id is -1.
    const TXmlNode New = FindTransferNode(Parts, "3", 2000);
    EXPECT_EQ(Parts.ChildCount(), 4);
    EXPECT_EQ(New.FindChild("KRID").Text(), QStringLiteral("2000"));
    // An id of 0 is written out when the element is new, although an element without a KRID would
    // also be found by 0. Only -1 leaves the KRID out.
    const TXmlNode Zero = FindTransferNode(Bill, "Empty", 0);
    EXPECT_EQ(Zero.FindChild("KRID").Text(), QStringLiteral("0"));
    const TXmlNode Plain = FindTransferNode(Bill, "Clipboard", -1);
    EXPECT_EQ(Plain.Parent(), Bill);
    EXPECT_EQ(Plain.ChildCount(), 0);

    EXPECT_TRUE(FindTransferNode(TXmlNode(), "x", -1).IsNull());
    // While a scope is open the answer is null even for a name that exists, in line with the null
    // nodes the body transfers are given.
    kr::ByteStream S;
    kr::StreamingScope Scope(S);
    EXPECT_TRUE(FindTransferNode(Bill, "Notes", -1).IsNull());
}

// The index must answer exactly as the search does, including for duplicate
// and id-less elements, other letter case, and elements it appended itself.
TEST(FindTransferNode, IndexAnswersAsTheSearchDoes)
{
    const QByteArray Xml = "<L><0><KRID>7</KRID></0><1><KRID>7</KRID></1><1><KRID>7</KRID></1>"
                           "<1/><A><KRID>x</KRID></A><2><KRID> 9 </KRID></2></L>";
    struct Lookup
    {
        const char* Name;
        int64_t ID;
    };
    // The repeats matter: the first {"0", 8} appends an element and the second must find that one,
    // not add another. {"1", 7} comes back at the end to show that the first of two duplicates
    // still wins after the appends.
    const Lookup Lookups[] = {{"1", 7}, {"1", 0}, {"a", 0}, {"2", 9}, {"0", 8}, {"0", 8}, {"3", 0}, {"1", 7}};
    // Two copies of the document, because a failed lookup appends; sharing one would let the
    // search hide an element the index failed to add.
    TXmlDocument Searched, Indexed;
    Searched.LoadFromBytes(Xml);
    Indexed.LoadFromBytes(Xml);
    TTransferNodeIndex Index(Indexed.Root());
    for (const Lookup& L : Lookups) {
        const TXmlNode S = FindTransferNode(Searched.Root(), L.Name, L.ID);
        const TXmlNode I = Index.Find(L.Name, L.ID);
        const QList<TXmlNode> SC = Searched.Root().Children(), IC = Indexed.Root().Children();
        // Ends the test on a mismatch, as comparing positions means little once the lists differ.
        // Positions are compared because the nodes belong to different documents.
        ASSERT_EQ(SC.size(), IC.size()) << L.Name << " " << L.ID;
        EXPECT_EQ(SC.indexOf(S), IC.indexOf(I)) << L.Name << " " << L.ID;
    }
    EXPECT_EQ(Searched.SaveToBytes(TXmlDocument::Encoding::Utf8, false),
              Indexed.SaveToBytes(TXmlDocument::Encoding::Utf8, false));

    // Braces are needed: with parentheses this line would declare a function.
    TTransferNodeIndex Nil{TXmlNode()};
    EXPECT_TRUE(Nil.Find("0", 1).IsNull());
}

// The Write routines reuse an element of the same name, while the Add routines append a new one,
// so Line appears twice with ids 7 and 8. Zero money and an unset text leave no element.
TEST(XmlNodeRoutines, WriteAndReadNodes)
{
    TXmlDocument Doc;
    TXmlNode R = Doc.CreateRoot("r");
    WriteNodeMoney(R, "Zero", Currency());
    WriteNodeMoney(R, "Money", Currency::FromRaw(125000));
    WriteNodeMoney(R, "Big", Currency::FromRaw(INT64_MAX));
    WriteNodeStringIfSet(R, "Unset", QString());
    WriteNodeString(R, "S", QStringLiteral("a"));
    WriteNodeString(R, "s", QStringLiteral("b")); // same element, case ignored
    WriteNodeBoolean(R, "B", true);
    AddNodeWithId(R, "Line", 7);
    AddNodeWithId(R, "Line", 8);
    AddNodeWithAttribute(R, "A", "Kind", QStringLiteral("x<y"));
    AddNodeWithText(R, "T", QStringLiteral("t"));
    EXPECT_EQ(Doc.SaveToBytes(TXmlDocument::Encoding::Utf8, false).toStdString(),
              std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                         "<r><Money>12.5</Money><Big>922337203685477.5807</Big><S>b</S><B>true</B>"
                         "<Line Id=\"7\"/><Line Id=\"8\"/><A Kind=\"x&lt;y\"/><T>t</T></r>"));

    TXmlDocument Flags;
    Flags.LoadFromBytes("<r><a>YES</a><b>t</b><c>1</c><d>Y</d><e>True</e><f>no</f><g> yes</g></r>");
    struct Case { const char* Name; bool Expected; };
    // Stricter than TransferBoolean: YES, Y, t and True count in either case, but "1" is false,
    // and so is " yes" because the leading blank is not trimmed.
    const Case Cases[] = {{"a", true}, {"b", true}, {"c", false}, {"d", true},
                          {"e", true}, {"f", false}, {"g", false}, {"missing", false}};
    for (const Case& C : Cases)
        EXPECT_EQ(ReadNodeBoolean(Flags.Root(), C.Name), C.Expected) << C.Name;
}

// Nothing written may depend on the locale of the machine.
TEST(FieldTransfer, CommaDecimalLocaleWritesTheSameBytesAndXml)
{
    const QLocale Saved;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
    std::setlocale(LC_ALL, "en_GB.UTF-8");
    const QByteArray Body = WriteBody(Sample());
    const QByteArray Xml = WriteXml(Sample());

    // German writes 12,5 for 12.5, so number formatting that follows Qt's default locale would
    // change the bytes.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // The C library's ',' locale where the machine has one.
    const bool CommaCLocale = std::setlocale(LC_ALL, "de_DE.UTF-8") || std::setlocale(LC_ALL, "fr_FR.UTF-8")
                              || std::setlocale(LC_ALL, "de_DE");
    // A machine without such a locale still runs the test with less coverage, and the note makes
    // that visible.
    if (!CommaCLocale)
        std::printf("note: no ',' C locale installed; the Qt locale alone is changed\n");
    EXPECT_EQ(WriteBody(Sample()), Body);
    EXPECT_EQ(WriteXml(Sample()), Xml);
    EXPECT_EQ(ReadBody(Body), Sample());
    EXPECT_EQ(ReadXml(Xml), Sample());

    // The locale is process-wide, so it is put back for the tests that follow; the EXPECT checks
    // above don't return early, so this is reached even when they fail.
    std::setlocale(LC_ALL, "C");
    QLocale::setDefault(Saved);
}

TEST(FieldTransfer, SummerDateTimeIsUnchangedUnderBritishTime)
{
    qputenv("TZ", "Europe/London");
    // The C library picks up the changed TZ with this call. London is an hour ahead of UTC in
    // July, so any conversion would move 12:00:01 by an hour; the stored value must pass unshifted
    // despite the Z.
    tzset();
    Record R;
    R.Created = 45475.5 + 1.0 / 86400; // 2 July 2024 12:00:01, British Summer Time
    const QByteArray Xml = WriteXml(R);
    EXPECT_TRUE(Xml.contains("<CreationDate>2024-07-02T12:00:01Z</CreationDate>")) << Xml.constData();
    const Record Back = ReadXml(Xml);
    EXPECT_EQ(kr::FormatXmlDateTime(Back.Created), QStringLiteral("2024-07-02T12:00:01Z"));
    // The XML text holds whole seconds, so the double may differ in its last digits; 1e-9 of a day
    // is under a tenth of a millisecond. The body stores the double itself, hence the exact
    // comparison below.
    EXPECT_NEAR(Back.Created, R.Created, 1e-9);
    EXPECT_EQ(ReadBody(WriteBody(R)).Created, R.Created);
}

} // namespace
