#include "core/framework/currency.h"

#include <QtCore/QString>
#include <QtCore/QStringView>

#include <cmath>
#include <iterator>
#include <limits>

namespace {

// Q / D rounded to the nearest integer, a tie going to the even one.
__int128 DivideRoundHalfEven(__int128 Q, __int128 D)
{
    if (D < 0) {
        Q = -Q;
        D = -D;
    }
    __int128 Quotient = Q / D;
    __int128 Remainder = Q % D;
    if (Remainder < 0) {
        Remainder = -Remainder;
        const __int128 Twice = Remainder * 2;
        if (Twice > D || (Twice == D && (Quotient & 1) != 0))
            --Quotient;
    } else {
        const __int128 Twice = Remainder * 2;
        if (Twice > D || (Twice == D && (Quotient & 1) != 0))
            ++Quotient;
    }
    return Quotient;
}

// The same for a quotient by a positive divisor that fits 64 bits: the
// totals take several products per work item, and a 128-bit division is a
// library call many times dearer than this.
int64_t DivideRoundHalfEven64(int64_t Q, int64_t D)
{
    int64_t Quotient = Q / D;
    int64_t Remainder = Q % D;
    // |Remainder| < D, so twice it cannot overflow for any positive D below
    // 2^62; larger divisors take the 128-bit path.
    const int64_t Twice = 2 * (Remainder < 0 ? -Remainder : Remainder);
    if (Twice > D || (Twice == D && (Quotient & 1) != 0))
        Quotient += Remainder < 0 ? -1 : 1;
    return Quotient;
}

constexpr int64_t Max64BitDivisor = int64_t(1) << 62;

int64_t Saturate(__int128 V)
{
    if (V > std::numeric_limits<int64_t>::max())
        return std::numeric_limits<int64_t>::max();
    if (V < std::numeric_limits<int64_t>::min())
        return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(V);
}

} // namespace

Currency Currency::FromDouble(double X) noexcept
{
    if (std::isnan(X))
        return Currency();
    const double Scaled = X * static_cast<double>(Scale);
    // 2^63 as a double; beyond it the value cannot be held.
    constexpr double Limit = 9223372036854775808.0;
    if (Scaled >= Limit)
        return Currency(std::numeric_limits<int64_t>::max());
    if (Scaled < -Limit)
        return Currency(std::numeric_limits<int64_t>::min());
    // nearbyint rounds by the current mode, which is always to-nearest-even
    // here; the program never changes the floating-point environment.
    return Currency(static_cast<int64_t>(std::nearbyint(Scaled)));
}

Currency operator*(Currency A, Currency B) noexcept
{
    if (int64_t Narrow; !__builtin_mul_overflow(A.FValue, B.FValue, &Narrow))
        return Currency(DivideRoundHalfEven64(Narrow, Currency::Scale));
    const __int128 Product = static_cast<__int128>(A.FValue) * B.FValue;
    return Currency(Saturate(DivideRoundHalfEven(Product, Currency::Scale)));
}

Currency Currency::DividedBy(int64_t N) const noexcept
{
    if (N == 0)
        return Currency();
    if (N > 0 && N < Max64BitDivisor)
        return Currency(DivideRoundHalfEven64(FValue, N));
    return Currency(Saturate(DivideRoundHalfEven(FValue, N)));
}

QString Currency::ToPlainText(int MinDecimals) const
{
    char16_t Text[PlainTextCapacity];
    const int Length = WritePlainText(Text, MinDecimals);
    return QString(reinterpret_cast<const QChar*>(Text), Length);
}

int Currency::WritePlainText(char16_t* Out, int MinDecimals) const noexcept
{
    const bool Negative = FValue < 0;
    const unsigned __int128 Magnitude =
        Negative ? static_cast<unsigned __int128>(-static_cast<__int128>(FValue))
                 : static_cast<unsigned __int128>(FValue);
    auto Whole = static_cast<unsigned long long>(Magnitude / Scale);
    auto Fraction = static_cast<unsigned>(Magnitude % Scale);
    char16_t Digits[4];
    for (int i = 3; i >= 0; --i) {
        Digits[i] = static_cast<char16_t>(u'0' + Fraction % 10);
        Fraction /= 10;
    }
    int Keep = 4;
    while (Keep > MinDecimals && Keep > 0 && Digits[Keep - 1] == u'0')
        --Keep;
    int Length = 0;
    if (Negative)
        Out[Length++] = u'-';
    char16_t Reversed[20];
    int Count = 0;
    do {
        Reversed[Count++] = static_cast<char16_t>(u'0' + Whole % 10);
        Whole /= 10;
    } while (Whole != 0);
    while (Count > 0)
        Out[Length++] = Reversed[--Count];
    if (Keep > 0) {
        Out[Length++] = u'.';
        for (int i = 0; i < Keep; ++i)
            Out[Length++] = Digits[i];
    }
    return Length;
}

QString Currency::ToFixedText(int Decimals) const
{
    if (Decimals < 0)
        Decimals = 0;
    if (Decimals > 4)
        Decimals = 4;
    int64_t Unit = 1;
    for (int i = Decimals; i < 4; ++i)
        Unit *= 10;
    const bool Negative = FValue < 0;
    unsigned __int128 Magnitude = Negative
        ? static_cast<unsigned __int128>(-static_cast<__int128>(FValue))
        : static_cast<unsigned __int128>(FValue);
    Magnitude = (Magnitude + static_cast<unsigned>(Unit / 2)) / static_cast<unsigned>(Unit)
        * static_cast<unsigned>(Unit);
    auto Whole = static_cast<unsigned long long>(Magnitude / Scale);
    // The figure's characters from its last one back, into one string at
    // the end: a line's amount is written this way for every line.
    char16_t Chars[48];
    char16_t* const End = Chars + std::size(Chars);
    char16_t* At = End;
    if (Decimals > 0) {
        auto Fraction = static_cast<unsigned>(Magnitude % Scale) / static_cast<unsigned>(Unit);
        for (int i = 0; i < Decimals; ++i, Fraction /= 10)
            *--At = char16_t(u'0' + Fraction % 10);
        *--At = u'.';
    }
    do {
        *--At = char16_t(u'0' + Whole % 10);
        Whole /= 10;
    } while (Whole != 0);
    if (Negative && Magnitude != 0)
        *--At = u'-';
    return QString(reinterpret_cast<const QChar*>(At), End - At);
}

namespace {

// The form the program writes ("-1234.5"): an optional '-', up to 14 digits
// and perhaps '.' with one to four places, nothing around it. Exact in 64
// bits, so no rounding; false (Value unchanged) for anything else, which the
// general reading below decides.
bool CurrencyTryParseWritten(QStringView Text, int64_t& Raw) noexcept
{
    const char16_t* At = Text.utf16();
    const char16_t* const End = At + Text.size();
    const bool Negative = At != End && *At == u'-';
    At += Negative ? 1 : 0;
    int64_t Whole = 0;
    const char16_t* const WholeStart = At;
    while (At != End && *At >= u'0' && *At <= u'9' && At - WholeStart < 14)
        Whole = Whole * 10 + (*At++ - u'0');
    if (At == WholeStart)
        return false;
    int64_t Fraction = 0;
    int64_t Unit = Currency::Scale;
    if (At != End && *At == u'.') {
        const char16_t* const FractionStart = ++At;
        while (At != End && *At >= u'0' && *At <= u'9' && At - FractionStart < 4) {
            Fraction = Fraction * 10 + (*At++ - u'0');
            Unit /= 10;
        }
        if (At == FractionStart)
            return false;
    }
    if (At != End)
        return false;
    const int64_t Magnitude = Whole * Currency::Scale + Fraction * Unit;
    Raw = Negative ? -Magnitude : Magnitude;
    return true;
}

} // namespace

bool Currency::TryParsePlain(QStringView Text, Currency& Value)
{
    if (int64_t Raw = 0; CurrencyTryParseWritten(Text, Raw)) {
        Value = Currency(Raw);
        return true;
    }
    Text = Text.trimmed();
    qsizetype i = 0;
    bool Negative = false;
    if (i < Text.size() && (Text[i] == QLatin1Char('-') || Text[i] == QLatin1Char('+'))) {
        Negative = Text[i] == QLatin1Char('-');
        ++i;
    }
    __int128 Whole = 0;
    int WholeDigits = 0;
    while (i < Text.size() && Text[i].isDigit() && Text[i].unicode() < 128) {
        Whole = Whole * 10 + (Text[i].unicode() - '0');
        if (Whole > static_cast<__int128>(std::numeric_limits<int64_t>::max()))
            return false;
        ++WholeDigits;
        ++i;
    }
    // Up to four places exactly; the rest decides the rounding of the fourth.
    __int128 Fraction = 0;
    int FractionDigits = 0;
    bool BeyondNonZero = false;
    int FirstBeyond = -1;
    if (i < Text.size() && (Text[i] == QLatin1Char('.') || Text[i] == QLatin1Char(','))) {
        ++i;
        while (i < Text.size() && Text[i].isDigit() && Text[i].unicode() < 128) {
            const int Digit = Text[i].unicode() - '0';
            if (FractionDigits < 4)
                Fraction = Fraction * 10 + Digit;
            else if (FirstBeyond < 0)
                FirstBeyond = Digit;
            else if (Digit != 0)
                BeyondNonZero = true;
            ++FractionDigits;
            ++i;
        }
    }
    if (i != Text.size() || (WholeDigits == 0 && FractionDigits == 0))
        return false;
    for (int k = FractionDigits; k < 4; ++k)
        Fraction *= 10;
    __int128 Raw = Whole * Scale + Fraction;
    if (FirstBeyond > 5 || (FirstBeyond == 5 && (BeyondNonZero || (Raw & 1) != 0)))
        ++Raw;
    if (Negative)
        Raw = -Raw;
    if (Raw > std::numeric_limits<int64_t>::max() || Raw < std::numeric_limits<int64_t>::min())
        return false;
    Value = Currency(static_cast<int64_t>(Raw));
    return true;
}
