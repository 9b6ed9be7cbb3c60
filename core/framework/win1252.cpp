/*
 * Converts between one-byte Windows-1252 text, Qt strings and UTF-8, resting on one 32-entry table
 * for the bytes 0x80 to 0x9F. Windows1252Char reads the table by index, Windows1252Byte searches
 * it the other way round, and the string functions loop over these two or the table itself.
 * AsciiPrefixLength lets the decoders jump over plain runs, so their per-byte work is left to
 * bytes from 0x80 up.
 */
#include "core/framework/win1252.h"

#include <cstdint>
#include <cstring>

namespace kr {

namespace {

// 0x80 to 0x9F; the rest of the code page is Latin-1.
constexpr char16_t Win1252HighTable[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

} // namespace

char16_t Windows1252Char(unsigned char Byte) noexcept
{
    if (Byte >= 0x80 && Byte <= 0x9F)
        return Win1252HighTable[Byte - 0x80];
    return Byte;
}

int Windows1252Byte(char32_t CodePoint) noexcept
{
    // These code points equal their byte. 0x80 to 0x9F must go through the table: U+0081 is found
    // there and gives 0x81, while U+0080 is not, because the slot for byte 0x80 holds U+20AC.
    if (CodePoint < 0x80 || (CodePoint >= 0xA0 && CodePoint <= 0xFF))
        return static_cast<int>(CodePoint);
    for (int I = 0; I < 32; ++I)
        if (Win1252HighTable[I] == CodePoint)
            return 0x80 + I;
    return -1;
}

// P[0] is read before any length check, so Available must be at least 1.
char32_t DecodeUtf8At(const char* P, qsizetype Available, int& Length) noexcept
{
    const auto Byte = [&](qsizetype J) { return static_cast<unsigned char>(P[J]); };
    // The bound is tested before the byte is read, so a sequence cut off at the end of the input
    // fails without reading past it.
    const auto Follows = [&](int Count) {
        for (int K = 1; K <= Count; ++K)
            if (K >= Available || (Byte(K) & 0xC0) != 0x80)
                return false;
        return true;
    };
    const unsigned char B = Byte(0);
    // Stays 1 on each failing path, so a caller that steps by Length tries again at the very next
    // byte.
    Length = 1;
    if (B >= 0xC2 && B <= 0xDF && Follows(1)) {
        Length = 2;
        return (char32_t(B & 0x1F) << 6) | (Byte(1) & 0x3F);
    }
    if (B >= 0xE0 && B <= 0xEF && Follows(2)) {
        // E2 82 AC gives 0x2000 + 0x80 + 0x2C = U+20AC.
        const char32_t D = (char32_t(B & 0x0F) << 12) | (char32_t(Byte(1) & 0x3F) << 6) | (Byte(2) & 0x3F);
        if (D >= 0x800 && (D < 0xD800 || D > 0xDFFF)) {
            Length = 3;
            return D;
        }
    } else if (B >= 0xF0 && B <= 0xF4 && Follows(3)) {
        const char32_t D = (char32_t(B & 0x07) << 18) | (char32_t(Byte(1) & 0x3F) << 12)
                           | (char32_t(Byte(2) & 0x3F) << 6) | (Byte(3) & 0x3F);
        // F4 90 80 80 would give 0x110000, which the upper bound turns away although the lead byte
        // is allowed.
        if (D >= 0x10000 && D <= 0x10FFFF) {
            Length = 4;
            return D;
        }
    }
    return 0xFFFD;
}

qsizetype AsciiPrefixLength(QByteArrayView Bytes) noexcept
{
    const char* const Begin = Bytes.data();
    const qsizetype N = Bytes.size();
    qsizetype I = 0;
    for (; I + 8 <= N; I += 8) {
        uint64_t Word;
        std::memcpy(&Word, Begin + I, 8);
        if (Word & 0x8080808080808080ULL)
            break;
    }
    // Finds the exact place within the word that stopped the loop above, or finishes a tail of
    // fewer than eight bytes.
    while (I < N && (static_cast<unsigned char>(Begin[I]) & 0x80) == 0)
        ++I;
    return I;
}

QString FromWindows1252(QByteArrayView Bytes)
{
    // Latin-1 but for 0x80 to 0x9F: Qt's own conversion, then those bytes.
    QString Result = QString::fromLatin1(Bytes);
    char16_t* Out = reinterpret_cast<char16_t*>(Result.data());
    for (qsizetype I = AsciiPrefixLength(Bytes); I < Bytes.size();) {
        const auto Byte = static_cast<unsigned char>(Bytes[I]);
        if (Byte >= 0x80 && Byte <= 0x9F)
            Out[I] = Win1252HighTable[Byte - 0x80];
        ++I;
        I += AsciiPrefixLength(Bytes.sliced(I));
    }
    return Result;
}

QByteArray Windows1252ToUtf8(const QByteArray& Bytes)
{
    qsizetype I = AsciiPrefixLength(Bytes);
    if (I == Bytes.size())
        return Bytes;
    QByteArray Out;
    Out.reserve(Bytes.size() + Bytes.size() / 4 + 4);
    Out.append(Bytes.constData(), I);
    while (I < Bytes.size()) {
        // An ASCII run has just ended, so this byte is 0x80 or above and C needs two or three
        // bytes: 0xE9 becomes C3 A9, and 0x80 becomes U+20AC, written E2 82 AC.
        const char16_t C = Windows1252Char(static_cast<unsigned char>(Bytes[I++]));
        if (C < 0x800) {
            const char Pair[] = {char(0xC0 | (C >> 6)), char(0x80 | (C & 0x3F))};
            Out.append(Pair, 2);
        } else {
            const char Triple[] = {char(0xE0 | (C >> 12)), char(0x80 | ((C >> 6) & 0x3F)), char(0x80 | (C & 0x3F))};
            Out.append(Triple, 3);
        }
        const qsizetype Run = AsciiPrefixLength(QByteArrayView(Bytes).sliced(I));
        Out.append(Bytes.constData() + I, Run);
        I += Run;
    }
    return Out;
}

QByteArray ToWindows1252(QStringView Text)
{
    QByteArray Result;
    Result.reserve(Text.size());
    for (qsizetype I = 0; I < Text.size(); ++I) {
        char32_t CodePoint = Text[I].unicode();
        // A proper pair counts as one character and yields one '?', not two. A lone surrogate goes
        // on as it is and also ends as '?'.
        if (QChar::isHighSurrogate(CodePoint) && I + 1 < Text.size()
            && Text[I + 1].isLowSurrogate()) {
            CodePoint = QChar::surrogateToUcs4(Text[I], Text[I + 1]);
            ++I;
        }
        const int Byte = Windows1252Byte(CodePoint);
        Result.append(Byte < 0 ? '?' : static_cast<char>(Byte));
    }
    return Result;
}

std::optional<QByteArray> ExactWindows1252(QStringView Text)
{
    QByteArray Result;
    Result.reserve(Text.size());
    for (qsizetype I = 0; I < Text.size(); ++I) {
        const char16_t Unit = Text[I].unicode();
        if (Unit < 0x80) {
            Result.append(static_cast<char>(Unit));
            continue;
        }
        // A surrogate, paired or not, is outside the code page.
        const int Byte = Windows1252Byte(Unit);
        // One such character gives up the whole result. Empty text, by contrast, gives an empty
        // array and not nullopt.
        if (Byte < 0 || QChar::isSurrogate(Unit))
            return std::nullopt;
        Result.append(static_cast<char>(Byte));
    }
    return Result;
}

} // namespace kr
