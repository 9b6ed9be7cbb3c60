// The logo of page 1 of the claim forms: the program's own neutral picture,
// never the authority's mark. It is a Windows metafile (anisotropic mapping,
// 2545 by 2161 logical units, the picture's size in hundredths of a
// millimetre) of exactly 27,004 bytes, made here by a small generator: a
// ring of many points round a pair of scales. The ring takes up the bytes
// the fixed records leave, so the metafile always has the form's size.
#include "legalaid/claimforms/claim1template.h"

#include <QtCore/QByteArray>

#include <cmath>
#include <numbers>

namespace {

constexpr int LogoBytes = 27004;
constexpr int LogoFirstDigits = 29580;
constexpr int16_t LogoWidth = 2545;
constexpr int16_t LogoHeight = 2161;

class TMetafileWriter
{
public:
    void Word(uint16_t w)
    {
        FBytes.append(char(w & 0xFF));
        FBytes.append(char(w >> 8));
    }
    void Long(uint32_t v)
    {
        Word(uint16_t(v & 0xFFFF));
        Word(uint16_t(v >> 16));
    }
    // A record of Params words after its size and function.
    void Record(uint16_t Function, std::initializer_list<uint16_t> Params)
    {
        Begin(Function, uint32_t(Params.size()));
        for (uint16_t p : Params)
            Word(p);
    }
    void Begin(uint16_t Function, uint32_t ParamWords)
    {
        const uint32_t Size = 3 + ParamWords;
        FMaxRecord = std::max(FMaxRecord, Size);
        Long(Size);
        Word(Function);
    }
    void Poly(uint16_t Function, const QList<std::pair<int16_t, int16_t>>& Points)
    {
        Begin(Function, 1 + 2 * uint32_t(Points.size()));
        Word(uint16_t(Points.size()));
        for (const auto& [x, y] : Points) {
            Word(uint16_t(x));
            Word(uint16_t(y));
        }
    }
    QByteArray FBytes;
    uint32_t FMaxRecord = 0;
};

constexpr uint16_t META_SETMAPMODE = 0x0103, META_SETWINDOWORG = 0x020B, META_SETWINDOWEXT = 0x020C,
                   META_SETTEXTCOLOR = 0x0209, META_CREATEPENINDIRECT = 0x02FA,
                   META_CREATEBRUSHINDIRECT = 0x02FC, META_SELECTOBJECT = 0x012D, META_POLYLINE = 0x0325,
                   META_POLYGON = 0x0324, META_EOF = 0x0000;

// The fixed records: mapping, pen and brush, the scales.
void FixedRecords(TMetafileWriter& W)
{
    W.Record(META_SETMAPMODE, {8}); // anisotropic
    W.Record(META_SETWINDOWORG, {0, 0});
    W.Record(META_SETWINDOWEXT, {uint16_t(LogoHeight), uint16_t(LogoWidth)});
    // A solid black pen 24 units wide and a solid black brush.
    W.Record(META_CREATEPENINDIRECT, {0, 24, 0, 0, 0});
    W.Record(META_SELECTOBJECT, {0});
    W.Record(META_CREATEBRUSHINDIRECT, {0, 0, 0, 0});
    W.Record(META_SELECTOBJECT, {1});
    // The post, the beam and the two pans.
    W.Poly(META_POLYLINE, {{1272, 520}, {1272, 1560}});
    W.Poly(META_POLYLINE, {{700, 640}, {1844, 640}});
    W.Poly(META_POLYGON, {{1100, 1620}, {1444, 1620}, {1272, 1540}});
    for (int16_t Centre : {int16_t(760), int16_t(1784)}) {
        W.Poly(META_POLYLINE, {{int16_t(Centre - 60), 640}, {int16_t(Centre - 200), 1020}});
        W.Poly(META_POLYLINE, {{int16_t(Centre + 60), 640}, {int16_t(Centre + 200), 1020}});
        W.Poly(META_POLYGON,
               {{int16_t(Centre - 220), 1020}, {int16_t(Centre + 220), 1020}, {int16_t(Centre + 150), 1110},
                {int16_t(Centre - 150), 1110}});
    }
}

QByteArray BuildLogo()
{
    TMetafileWriter Body;
    FixedRecords(Body);
    const int HeaderBytes = 18, EofBytes = 6;
    int Left = LogoBytes - HeaderBytes - EofBytes - int(Body.FBytes.size());
    // The ring is a polyline of 8 + 4n bytes; an odd count of words left
    // over takes one more record of five words.
    if ((Left / 2) % 2 == 1) {
        Body.Record(META_SETTEXTCOLOR, {0, 0});
        Left -= 10;
    }
    const int Points = (Left - 8) / 4;
    QList<std::pair<int16_t, int16_t>> Ring;
    Ring.reserve(Points);
    for (int i = 0; i < Points; ++i) {
        const double a = 2 * std::numbers::pi * i / (Points - 1);
        Ring.append({int16_t(std::lround(1272 + 1180 * std::cos(a))), int16_t(std::lround(1080 + 1000 * std::sin(a)))});
    }
    Body.Poly(META_POLYLINE, Ring);
    Body.Record(META_EOF, {});

    TMetafileWriter File;
    File.Word(1);      // in memory
    File.Word(9);      // header words
    File.Word(0x0300); // version 3.0
    File.Long(uint32_t((HeaderBytes + Body.FBytes.size()) / 2));
    File.Word(2); // pen and brush
    File.Long(Body.FMaxRecord);
    File.Word(0);
    File.FBytes += Body.FBytes;
    return File.FBytes;
}

const QString& LogoHex()
{
    static const QString Hex = QString::fromLatin1(BuildLogo().toHex());
    return Hex;
}

} // namespace

QString TClaim1Template::LogoPictureData1() { return LogoHex().left(LogoFirstDigits); }

QString TClaim1Template::LogoPictureData2() { return LogoHex().mid(LogoFirstDigits); }

TRTFText TClaim1Template::LogoPicture()
{
    return TRTFText::Fragment(
        QStringLiteral("{\\pict\\picw2545\\pich2161\\picwgoal1443\\pichgoal1225\\wmetafile8\\picscalex100\\picscaley100 ")
        + LogoPictureData1() + LogoPictureData2() + u'}');
}
