#include "core/casefile/fileformat.h"
#include "core/framework/krexceptions.h"
#include "core/framework/krstream.h"

#include <QtCore/QByteArray>
#include <gtest/gtest.h>

#include <cstdint>

namespace {

// Bytes that compress as a body does: repeated records with numbers that
// change, and a stretch that hardly compresses.
QByteArray BodyLike(int Records)
{
    kr::ByteStream S;
    uint32_t Noise = 12345;
    for (int32_t I = 0; I < Records; ++I) {
        S.WriteInt32(I);
        S.WriteWideText(u"Attendance upon client by telephone");
        S.WriteInt64(int64_t(I) * 1250);
        S.WriteDouble(45000.0 + I / 50);
        if (I % 97 == 0)
            for (int k = 0; k < 200; ++k) {
                Noise = Noise * 1103515245u + 12345u;
                S.WriteByte(uint8_t(Noise >> 24));
            }
    }
    return S.Data();
}

// However the body is cut into pieces, the compressor fed them gives the
// bytes of one Deflate of the whole, which inflate back to the body.
TEST(StreamingDeflater, GivesTheBytesOfOneDeflateWhateverThePieces)
{
    struct Case
    {
        const char* Name;
        int Records;
        int64_t Piece;
    };
    const Case Cases[] = {
        {"empty", 0, 1000},
        {"one small piece", 3, 1 << 20},
        {"odd pieces", 20000, 4099},
        {"the usual pieces", 60000, kr::DeflatePieceBytes},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        const QByteArray Body = BodyLike(C.Records);
        kr::StreamingDeflater Deflater;
        for (qsizetype At = 0; At < Body.size(); At += C.Piece)
            Deflater.Take(Body.mid(At, C.Piece));
        const QByteArray Packed = Deflater.Finish();
        EXPECT_TRUE(Packed == kr::DeflateRaw(Body));
        EXPECT_TRUE(kr::InflateRaw(Packed) == Body);
    }
}

// A stream written through the compressor, cleared half-way and written
// again, gives the Deflate of the second writing alone; the compressor can
// be used again after it finished.
TEST(StreamingDeflater, ARestartForgetsWhatWentBefore)
{
    const QByteArray Body = BodyLike(30000);
    kr::StreamingDeflater Deflater;
    kr::ByteStream S;
    S.SetSink(&Deflater, 8192);
    S.WriteBytes(BodyLike(5000));
    S.Clear();
    S.WriteBytes(Body);
    S.FlushSink();
    EXPECT_TRUE(Deflater.Finish() == kr::DeflateRaw(Body));

    Deflater.Take(QByteArray("again"));
    EXPECT_TRUE(kr::InflateRaw(Deflater.Finish()) == QByteArray("again"));
}

// A compressor dropped before it finished stops its thread cleanly.
TEST(StreamingDeflater, ADropBeforeTheEndStopsCleanly)
{
    auto Deflater = std::make_unique<kr::StreamingDeflater>();
    for (int i = 0; i < 10; ++i)
        Deflater->Take(BodyLike(2000));
    Deflater.reset();
    SUCCEED();
}

// Everything a streaming inflater hands out, then its end checked.
QByteArray InflatedInPieces(QByteArrayView Packed, int64_t Cap = kr::MaxInflatedBodyBytes)
{
    kr::StreamingInflater Inflater(Packed, Cap);
    QByteArray All;
    for (QByteArray Piece = Inflater.Next(); !Piece.isEmpty(); Piece = Inflater.Next())
        All += Piece;
    Inflater.Finish();
    return All;
}

// Inflating in pieces gives what inflating whole gives: the same body, or
// the read error for a stream cut short, damaged or too large, never more;
// a small body (inflated in the reader's thread) and a large one (on the
// inflater's own) alike.
class InflaterBodies : public testing::TestWithParam<int>
{
};
INSTANTIATE_TEST_SUITE_P(StreamingInflater, InflaterBodies, testing::Values(300, 40000));

TEST_P(InflaterBodies, AgreesWithInflatingWhole)
{
    const QByteArray Body = BodyLike(GetParam());
    const QByteArray Packed = kr::DeflateRaw(Body);
    ASSERT_EQ(Packed.size() > kr::InflateInReaderBytes, GetParam() > 300) << Packed.size();
    EXPECT_TRUE(InflatedInPieces(Packed) == Body);
    EXPECT_TRUE(InflatedInPieces(Packed + "trailing") == Body);

    struct Case
    {
        const char* Name;
        QByteArray Packed;
        int64_t Cap;
    };
    QByteArray Flipped = Packed;
    Flipped[Flipped.size() / 2] = char(Flipped[Flipped.size() / 2] ^ 0x5A);
    QByteArray BadHeader = Packed;
    BadHeader[0] = char(0xFF);
    const Case Bad[] = {
        {"empty", QByteArray(), kr::MaxInflatedBodyBytes},
        {"cut after a byte", Packed.left(1), kr::MaxInflatedBodyBytes},
        {"cut half-way", Packed.left(Packed.size() / 2), kr::MaxInflatedBodyBytes},
        {"cut before its last byte", Packed.left(Packed.size() - 1), kr::MaxInflatedBodyBytes},
        {"a bit flipped half-way", Flipped, kr::MaxInflatedBodyBytes},
        {"a bad first block", BadHeader, kr::MaxInflatedBodyBytes},
        {"beyond the cap", Packed, Body.size() - 1},
    };
    for (const Case& C : Bad) {
        SCOPED_TRACE(C.Name);
        bool WholeFails = false;
        QByteArray Whole;
        try {
            Whole = kr::InflateRaw(C.Packed, C.Cap);
        } catch (const EkrStreamReadError&) {
            WholeFails = true;
        }
        if (WholeFails)
            EXPECT_THROW(InflatedInPieces(C.Packed, C.Cap), EkrStreamReadError);
        else
            EXPECT_TRUE(InflatedInPieces(C.Packed, C.Cap) == Whole);
    }
    EXPECT_TRUE(InflatedInPieces(Packed, Body.size()) == Body) << "a body as large as the cap";
}

// A stream read from the inflater reads every value of the body in turn,
// steps back over the few bytes a reader looks ahead, fetches what a count
// needs before checking it, and ends where the body ends.
TEST(StreamingInflater, FeedsAStreamReadInPieces)
{
    kr::ByteStream Written;
    for (int32_t I = 0; I < 200000; ++I) {
        Written.WriteInt32(I);
        Written.WriteWideText(I % 3 ? u"short" : u"a somewhat longer text, to cross the pieces");
    }
    const QByteArray Packed = kr::DeflateRaw(Written.Data());
    kr::StreamingInflater Inflater(Packed);
    kr::ByteStream S;
    S.SetSource(&Inflater);
    for (int32_t I = 0; I < 200000; ++I) {
        const int64_t Start = S.Position();
        ASSERT_EQ(S.ReadInt32(), I);
        const int32_t Length = S.ReadInt32();
        S.SetPosition(Start + 4);
        ASSERT_EQ(S.ReadWideText().size(), Length);
    }
    EXPECT_TRUE(S.AtEnd());
    EXPECT_EQ(S.Position(), Written.Size());
    EXPECT_THROW(S.SetPosition(0), EkrStreamReadError) << "the start is long gone";
    Inflater.Finish();

    kr::StreamingInflater Again(Packed);
    kr::ByteStream T;
    T.SetSource(&Again);
    EXPECT_NO_THROW(T.CheckCount(Written.Size() / 4, 4, u"numbers"));
    EXPECT_THROW(T.CheckCount(Written.Size() / 4 + 1, 4, u"numbers"), EkrStreamReadError);
}

} // namespace
