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

} // namespace
