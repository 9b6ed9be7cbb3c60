#include "core/framework/krexceptions.h"
#include "core/framework/krstream.h"
#include "core/framework/streaming.h"

#include <QtCore/QByteArray>
#include <QtCore/QStringList>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

QByteArray Hex(const char* Text) { return QByteArray::fromHex(Text); }

QByteArray Written(void (*Write)(kr::ByteStream&))
{
    kr::ByteStream S;
    Write(S);
    return S.Data();
}

TEST(ByteStream, NumbersAreLittleEndian)
{
    kr::ByteStream S;
    S.WriteInt32(-2);
    S.WriteWord(0x1234);
    S.WriteInt64(0x0102030405060708);
    S.WriteBoolean(true);
    S.WriteDouble(1.5);
    S.WriteCurrency(Currency::FromRaw(125000));
    EXPECT_EQ(S.Data().toHex(), QByteArray("feffffff"
                                           "3412"
                                           "0807060504030201"
                                           "01"
                                           "000000000000f83f"
                                           "48e8010000000000"));
    kr::ByteStream R(S.Data());
    EXPECT_EQ(R.ReadInt32(), -2);
    EXPECT_EQ(R.ReadWord(), 0x1234);
    EXPECT_EQ(R.ReadInt64(), 0x0102030405060708);
    EXPECT_TRUE(R.ReadBoolean());
    EXPECT_EQ(R.ReadDouble(), 1.5);
    EXPECT_EQ(R.ReadCurrency(), Currency::FromRaw(125000));
    EXPECT_TRUE(R.AtEnd());
}

// The write buffer runs ahead of the data: what Size, Data and a read see
// must still be exactly the bytes written, and a copy taken must not change
// when the stream goes on.
TEST(ByteStream, DataIsExactlyWhatWasWrittenWhileTheBufferRunsAhead)
{
    kr::ByteStream S;
    S.WriteWideText(u"A\u00e9\U0001F600");
    EXPECT_EQ(S.Size(), 4 + 8);
    const QByteArray Taken = S.Data();
    EXPECT_EQ(Taken.toHex(), QByteArray("04000000" "4100" "e900" "3dd8" "00de"));

    for (int32_t I = 0; I < 100000; ++I)
        S.WriteInt32(I);
    EXPECT_EQ(Taken.toHex(), QByteArray("04000000" "4100" "e900" "3dd8" "00de"));
    EXPECT_EQ(S.Size(), 12 + 400000);
    EXPECT_EQ(S.Data().size(), S.Size());
    EXPECT_EQ(S.Remaining(), 0);

    // Overwriting inside the data leaves its size; running past the end
    // extends it by only what was written.
    S.SetPosition(4);
    S.WriteWord(u'B');
    EXPECT_EQ(S.Size(), 12 + 400000);
    S.SetPosition(S.Size() - 2);
    S.WriteInt32(-1);
    EXPECT_EQ(S.Size(), 12 + 400000 + 2);
    EXPECT_EQ(S.Data().right(6).toHex(), QByteArray("9f86ffffffff"));

    kr::ByteStream R(S.Data());
    EXPECT_EQ(R.ReadWideText(), QStringView(u"B\u00e9\U0001F600").toString());
    for (int32_t I = 0; I < 99999; ++I)
        ASSERT_EQ(R.ReadInt32(), I);
    EXPECT_EQ(R.ReadWord(), 0x869f);
    EXPECT_EQ(R.ReadInt32(), -1);
    EXPECT_TRUE(R.AtEnd());
    EXPECT_THROW(R.ReadByte(), EkrStreamReadError);

    S.Clear();
    EXPECT_EQ(S.Size(), 0);
    EXPECT_TRUE(S.Data().isEmpty());
}

TEST(ByteStream, ChunkedTextOf255BytesEndsWithAnEmptyChunk)
{
    struct Case { int Length; QByteArray Lengths; };
    // The length bytes met, in order, for texts of these lengths.
    const Case Cases[] = {
        {0, Hex("00")},
        {1, Hex("01")},
        {254, Hex("fe")},
        {255, Hex("ff00")},
        {300, Hex("ff2d")},
        {510, Hex("ffff00")},
    };
    for (const Case& C : Cases) {
        const QString Text(C.Length, QLatin1Char('a'));
        kr::ByteStream S;
        S.WriteChunkedText(Text);
        EXPECT_EQ(S.Size(), C.Length + C.Lengths.size()) << C.Length;
        QByteArray Lengths;
        for (qsizetype I = 0; I < S.Size(); I += 1 + static_cast<unsigned char>(S.Data()[I]))
            Lengths.append(S.Data()[I]);
        EXPECT_EQ(Lengths, C.Lengths) << C.Length;
        kr::ByteStream R(S.Data());
        EXPECT_EQ(R.ReadChunkedText(), Text) << C.Length;
        EXPECT_TRUE(R.AtEnd()) << C.Length;
    }
}

TEST(ByteStream, OneByteTextIsWindows1252)
{
    kr::ByteStream S;
    S.WriteChunkedText(u"\u00a3\u20ac\u03a9");
    S.WriteCountedText(u"\u00e9");
    EXPECT_EQ(S.Data(), Hex("03a3803f" "01000000e9"));
    kr::ByteStream R(S.Data());
    EXPECT_EQ(R.ReadChunkedText(), QString::fromUtf16(u"\u00a3\u20ac?"));
    EXPECT_EQ(R.ReadCountedText(), QString::fromUtf16(u"\u00e9"));
}

TEST(ByteStream, WideTextCountOfZeroOrLessIsEmpty)
{
    for (const char* Image : {"00000000", "ffffffff", "00000080"}) {
        kr::ByteStream R(Hex(Image));
        EXPECT_EQ(R.ReadWideText(), QString()) << Image;
        EXPECT_EQ(R.Position(), 4) << Image;
    }
    kr::ByteStream S;
    S.WriteWideText(u"A\u20ac");
    EXPECT_EQ(S.Data(), Hex("020000004100ac20"));
}

// Every damaged stream ends in the one read error, before anything is
// allocated for the count it claims.
TEST(ByteStream, DamagedStreamsRaiseTheReadError)
{
    struct Case { const char* Name; const char* Image; void (*Read)(kr::ByteStream&); };
    const Case Cases[] = {
        {"short integer", "0102", [](kr::ByteStream& S) { S.ReadInt32(); }},
        {"short double", "01020304050607", [](kr::ByteStream& S) { S.ReadDouble(); }},
        {"wide count beyond the data", "ffffff7f4100", [](kr::ByteStream& S) { S.ReadWideText(); }},
        {"wide count one unit short", "020000004100", [](kr::ByteStream& S) { S.ReadWideText(); }},
        {"negative counted text", "ffffffff", [](kr::ByteStream& S) { S.ReadCountedText(); }},
        {"counted text beyond the data", "0500000061", [](kr::ByteStream& S) { S.ReadCountedText(); }},
        {"chunk beyond the data", "0561", [](kr::ByteStream& S) { S.ReadChunkedText(); }},
        {"no chunk after a full chunk", "ff", [](kr::ByteStream& S) {
             kr::ByteStream Full(QByteArray(1, '\xff') + QByteArray(255, 'a'));
             (void)S;
             Full.ReadChunkedText();
         }},
        {"tagged first chunk above 255", "000000010000", [](kr::ByteStream& S) { StreamReadString(S, true); }},
        {"tagged first chunk negative", "0000ffffffff", [](kr::ByteStream& S) { StreamReadString(S, true); }},
        {"unknown tag with negative size", "ffffffffffff", [](kr::ByteStream& S) { ReadTag(S); }},
        {"unknown tag beyond the data", "2c010a00000000", [](kr::ByteStream& S) { ReadTag(S); }},
        {"text list count beyond the data", "000004000000ffffff7f", [](kr::ByteStream& S) {
             QStringList L;
             StreamReadStrings(S, L);
         }},
        {"negative text list count", "000004000000ffffffff", [](kr::ByteStream& S) {
             QStringList L;
             StreamReadStrings(S, L);
         }},
        {"position outside", "00", [](kr::ByteStream& S) { S.SetPosition(2); }},
    };
    for (const Case& C : Cases) {
        kr::ByteStream S(Hex(C.Image));
        try {
            C.Read(S);
            ADD_FAILURE() << C.Name << ": no error";
        } catch (const EkrStreamReadError& E) {
            EXPECT_EQ(E.Message(), QString::fromUtf16(kr::StreamReadErrorMessage)) << C.Name;
            EXPECT_FALSE(E.Details().isEmpty()) << C.Name;
        }
    }
}

TEST(TaggedForm, ReadTagSkipsFieldsOfUnknownVersions)
{
    kr::Streaming().SetHighestKnownDataVersion(kr::CurrentDataVersion);
    // (300, 6 bytes) is above 279 and skipped; (12, 4) is known.
    kr::ByteStream S(Hex("2c0106000000" "aabbccddeeff" "0c0004000000" "2a000000"));
    EXPECT_EQ(ReadTag(S), 4);
    EXPECT_EQ(S.ReadInt32(), 42);

    // The loader may lower the highest known version for an older file.
    kr::Streaming().SetHighestKnownDataVersion(161);
    kr::ByteStream Older(Hex("a20001000000" "07" "a10004000000" "05000000"));
    EXPECT_EQ(StreamReadInteger(Older), 5);
    kr::Streaming().SetHighestKnownDataVersion(kr::CurrentDataVersion);
}

TEST(TaggedForm, TypedReadersTakeTheirWidthWhateverTheSize)
{
    kr::ByteStream S(Hex("000009000000" "07000000"   // size says 9, four bytes read
                         "000001000000" "3412"       // word
                         "000000000000" "01"         // boolean
                         "000008000000" "48e8010000000000"));
    EXPECT_EQ(StreamReadInteger(S), 7);
    EXPECT_EQ(StreamReadWord(S), 0x1234);
    EXPECT_TRUE(StreamReadBoolean(S));
    EXPECT_EQ(StreamReadCurrency(S), Currency::FromRaw(125000));
    EXPECT_TRUE(S.AtEnd());
}

TEST(TaggedForm, WritersGiveTheHeaderImage)
{
    EXPECT_EQ(Written([](kr::ByteStream& S) { WriteTaggedByte(255, S, 0); }), Hex("000001000000ff"));
    EXPECT_EQ(Written([](kr::ByteStream& S) { WriteTaggedInt16(279, S, 256); }), Hex("0001020000001701"));
    EXPECT_EQ(Written([](kr::ByteStream& S) { WriteTaggedInt32(-1, S, 3); }), Hex("030004000000ffffffff"));
    EXPECT_EQ(Written([](kr::ByteStream& S) { WriteShortStringChunks(QStringLiteral("Karvell"), S, 0, true); }),
              Hex("000007000000") + "Karvell");
    EXPECT_EQ(Written([](kr::ByteStream& S) { WriteShortStringChunks(QString(), S, 5, true); }),
              Hex("050000000000"));
    EXPECT_EQ(Written([](kr::ByteStream& S) { WriteShortStringChunks(QStringLiteral("ab"), S, 5, false); }),
              Hex("026162"));
    EXPECT_EQ(Written([](kr::ByteStream& S) { WriteUnicodeString(QStringLiteral("a"), S); }), Hex("010000006100"));
}

TEST(TaggedForm, TaggedTextsRoundTrip)
{
    const QString Long(300, QLatin1Char('x'));
    kr::ByteStream S;
    WriteTaggedInt32(3, S, 0);
    WriteShortStringChunks(QStringLiteral("one"), S, 0, true);
    WriteShortStringChunks(Long, S, 0, true);
    WriteShortStringChunks(QString(255, QLatin1Char('y')), S, 0, true);
    kr::ByteStream R(S.Data());
    QStringList List{QStringLiteral("kept")};
    StreamReadStrings(R, List);
    EXPECT_EQ(List, QStringList({QStringLiteral("kept"), QStringLiteral("one"), Long, QString(255, QLatin1Char('y'))}));
    EXPECT_TRUE(R.AtEnd());

    kr::ByteStream Ansi(Hex("03000000616263"));
    EXPECT_EQ(ReadAnsiText(Ansi), QStringLiteral("abc"));
}

TEST(ByteStream, CheckCountRefusesWhatCannotFit)
{
    kr::ByteStream S(QByteArray(16, '\0'));
    EXPECT_NO_THROW(S.CheckCount(0, 16, u"items"));
    EXPECT_NO_THROW(S.CheckCount(1, 16, u"items"));
    EXPECT_THROW(S.CheckCount(2, 16, u"items"), EkrStreamReadError);
    EXPECT_THROW(S.CheckCount(-1, 16, u"items"), EkrStreamReadError);
    EXPECT_THROW(S.CheckCount(INT64_MAX, 1, u"items"), EkrStreamReadError);
}

// A sink that keeps what it is handed, piece by piece.
class KeptPieces : public kr::ByteSink
{
public:
    void Take(QByteArray Bytes) override { Pieces.push_back(std::move(Bytes)); }
    void Restart() override
    {
        Pieces.clear();
        ++Restarts;
    }
    QByteArray Joined() const
    {
        QByteArray All;
        for (const QByteArray& P : Pieces)
            All += P;
        return All;
    }
    std::vector<QByteArray> Pieces;
    int Restarts = 0;
};

// Written through a sink, the stream hands on exactly the bytes it would
// hold, in pieces no longer than asked (a long write too), and counts its
// size and position over all of them.
// A source that hands out its bytes in pieces of a few bytes each.
class SmallPieces : public kr::ByteSource
{
public:
    SmallPieces(QByteArray Bytes, int Piece) : FBytes(std::move(Bytes)), FPiece(Piece) {}
    QByteArray Next() override
    {
        const QByteArray Piece = FBytes.mid(FAt, FPiece);
        FAt += Piece.size();
        return Piece;
    }

private:
    QByteArray FBytes;
    qsizetype FAt = 0;
    int FPiece;
};

// The readers' quick checks for an empty text and an empty list pass over
// exactly what they match and leave every other stream where it was, also
// when the bytes they look at are still to come from a source or never come.
TEST(ByteStream, QuickChecksPassOverOnlyWhatTheyMatch)
{
    struct Case { const char* Name; const char* Image; bool EmptyText; bool EmptyList; };
    const Case Cases[] = {
        {"count 0 and no current item", "00000000" "ffffffff", true, true},
        {"negative count", "ffffffff" "ffffffff", true, false},
        {"most negative count", "00000080" "00000000", true, false},
        {"a text of one unit", "01000000" "4100", false, false},
        {"no items but a current one", "00000000" "00000000", true, false},
        {"one item, no current one", "01000000" "ffffffff", false, false},
        {"count cut short", "0000", false, false},
        {"pair cut short", "00000000" "ffff", true, false},
        {"nothing", "", false, false},
    };
    for (const Case& C : Cases) {
        for (const int Piece : {0, 1, 3}) {
            SCOPED_TRACE(std::string(C.Name) + ", pieces of " + std::to_string(Piece));
            const QByteArray Bytes = Hex(C.Image);
            // Pieces of 0: the whole image held from the start.
            SmallPieces Source(Bytes, Piece);
            const auto Open = [&]() {
                kr::ByteStream S(Piece == 0 ? Bytes : QByteArray());
                if (Piece > 0)
                    S.SetSource(&Source);
                return S;
            };
            // The text check looks only at what is held: with a source it may
            // leave an empty text to the full reader, never take a text that
            // is not empty.
            kr::ByteStream Text = Open();
            const bool Skipped = Text.SkipEmptyWideText();
            EXPECT_TRUE(!Skipped || C.EmptyText);
            EXPECT_EQ(Text.Position(), Skipped ? 4 : 0);
            if (Piece == 0)
                EXPECT_EQ(Skipped, C.EmptyText);
            if (!Skipped && Bytes.size() >= 4)
                EXPECT_EQ(Text.ReadWideText().isEmpty(), C.EmptyText);
            Source = SmallPieces(Bytes, Piece);
            kr::ByteStream List = Open();
            EXPECT_EQ(List.SkipInt32Pair(0, -1), C.EmptyList);
            EXPECT_EQ(List.Position(), C.EmptyList ? 8 : 0);
        }
    }
}

TEST(ByteStream, ASinkTakesEveryByteInPieces)
{
    kr::ByteStream Plain;
    kr::ByteStream S;
    KeptPieces Sink;
    S.SetSink(&Sink, 1000);
    const QByteArray Long(2500, 'L');
    const auto Write = [&Long](kr::ByteStream& Out) {
        for (int32_t I = 0; I < 700; ++I) {
            Out.WriteInt32(I);
            Out.WriteWideText(u"text");
            if (I % 250 == 0)
                Out.WriteBytes(Long);
        }
    };
    Write(Plain);
    Write(S);
    EXPECT_EQ(S.Size(), Plain.Size());
    EXPECT_EQ(S.Position(), Plain.Position());
    EXPECT_GT(Sink.Pieces.size(), 1u);
    // Only the bytes after the last piece are held, and the position
    // cannot go back into what was handed on.
    EXPECT_LE(S.Data().size(), 1000);
    EXPECT_THROW(S.SetPosition(0), EkrStreamReadError);
    S.FlushSink();
    EXPECT_EQ(S.Data().size(), 0);
    for (const QByteArray& P : Sink.Pieces)
        EXPECT_LE(P.size(), 1000);
    EXPECT_TRUE(Sink.Joined() == Plain.Data());

    // Clearing the stream starts the sink again.
    S.Clear();
    EXPECT_EQ(Sink.Restarts, 1);
    EXPECT_TRUE(Sink.Pieces.empty());
    S.WriteInt32(7);
    S.FlushSink();
    EXPECT_EQ(Sink.Joined().toHex(), QByteArray("07000000"));
}

// Texts read while repeated texts are shared: each reads back as written,
// a short one met again shares the storage of the one read before, and a
// long one, or one read with sharing off, gets storage of its own.
TEST(ByteStream, RepeatedShortTextsShareOneCopy)
{
    const QString Long(60, QLatin1Char('x'));
    const QStringList Written = {QStringLiteral("HOT"), QStringLiteral("01/01/2021"), QStringLiteral("HOT"),
                                 QString(), Long, QStringLiteral("HOT"), Long, QStringLiteral("01/01/2021")};
    kr::ByteStream Out;
    for (const QString& Text : Written)
        Out.WriteWideText(Text);
    for (const bool Sharing : {true, false}) {
        kr::ByteStream In(Out.Data());
        if (Sharing)
            In.ShareRepeatedTexts();
        std::vector<QString> Read(static_cast<size_t>(Written.size()));
        for (QString& Text : Read)
            In.ReadWideText(Text);
        EXPECT_TRUE(In.AtEnd());
        for (qsizetype i = 0; i < Written.size(); ++i)
            EXPECT_EQ(Read[size_t(i)], Written[i]) << i;
        EXPECT_EQ(Read[0].constData() == Read[2].constData(), Sharing);
        EXPECT_EQ(Read[2].constData() == Read[5].constData(), Sharing);
        EXPECT_EQ(Read[1].constData() == Read[7].constData(), Sharing);
        EXPECT_NE(Read[4].constData(), Read[6].constData());
    }

    // Many different texts pass through the table; each still reads back
    // as written, and one read again afterwards is right whether or not it
    // was kept.
    kr::ByteStream Many;
    for (int i = 0; i < 20000; ++i)
        Many.WriteWideText(QString::number(i));
    Many.WriteWideText(QStringLiteral("0"));
    kr::ByteStream In(Many.Data());
    In.ShareRepeatedTexts();
    QString Text;
    for (int i = 0; i < 20000; ++i) {
        In.ReadWideText(Text);
        ASSERT_EQ(Text, QString::number(i));
    }
    In.ReadWideText(Text);
    EXPECT_EQ(Text, QStringLiteral("0"));
}

} // namespace

