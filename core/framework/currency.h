// The money type: a signed 64-bit count of ten-thousandths of a pound.
//
// Every amount, rate and percentage of the program is held in it (20 % is
// 20.0000). It never meets double by accident: conversions are named, and
// every rounding says its method. Products go through 128-bit intermediates.
#pragma once

#include <compare>
#include <cstdint>

class QString;
class QStringView;

class Currency
{
public:
    static constexpr int64_t Scale = 10000;

    // Construction
    constexpr Currency() noexcept = default;
    static constexpr Currency FromRaw(int64_t TenThousandths) noexcept { return Currency(TenThousandths); }
    static constexpr Currency FromPounds(int64_t Pounds) noexcept { return Currency(Pounds * Scale); }
    static constexpr Currency FromPence(int64_t Pence) noexcept { return Currency(Pence * 100); }
    // The nearest value to X at the fourth decimal place, a tie going to the
    // even last digit (the conversion a double result of the original's
    // floating-point steps goes through). Values beyond the range saturate.
    static Currency FromDouble(double X) noexcept;

    // Queries
    constexpr int64_t Raw() const noexcept { return FValue; }
    double ToDouble() const noexcept { return static_cast<double>(FValue) / Scale; }
    constexpr bool IsZero() const noexcept { return FValue == 0; }
    constexpr bool IsNegative() const noexcept { return FValue < 0; }
    // Whole pounds, the fraction cut toward zero.
    constexpr int64_t TruncPounds() const noexcept { return FValue / Scale; }

    // Arithmetic
    constexpr Currency operator-() const noexcept { return Currency(-FValue); }
    constexpr Currency& operator+=(Currency Other) noexcept { FValue += Other.FValue; return *this; }
    constexpr Currency& operator-=(Currency Other) noexcept { FValue -= Other.FValue; return *this; }
    friend constexpr Currency operator+(Currency A, Currency B) noexcept { return A += B; }
    friend constexpr Currency operator-(Currency A, Currency B) noexcept { return A -= B; }
    // Exact product with a whole number.
    friend constexpr Currency operator*(Currency A, int64_t N) noexcept { return Currency(A.FValue * N); }
    friend constexpr Currency operator*(int64_t N, Currency A) noexcept { return Currency(A.FValue * N); }
    // Product of two money values, rounded to the fourth decimal place with
    // ties to even (exact 128-bit intermediate).
    friend Currency operator*(Currency A, Currency B) noexcept;
    // A / B in double precision, as the original divides money.
    friend double operator/(Currency A, Currency B) noexcept { return A.ToDouble() / B.ToDouble(); }
    // Division by a whole number, rounded to the fourth place with ties to even.
    Currency DividedBy(int64_t N) const noexcept;

    // Comparison
    friend constexpr auto operator<=>(Currency, Currency) noexcept = default;
    friend constexpr bool operator==(Currency, Currency) noexcept = default;

    // Text for files: '.' as decimal point, no grouping, whatever the locale.
    // Trailing zeros of the fraction are dropped down to MinDecimals
    // ("1234.5" with 1, "1234.50" with 2, "-0.0001" with 0, "3" with 0).
    QString ToPlainText(int MinDecimals = 0) const;
    // The same text into Out, which holds PlainTextCapacity units at least;
    // its length is returned.
    static constexpr int PlainTextCapacity = 32;
    int WritePlainText(char16_t* Out, int MinDecimals = 0) const noexcept;
    // Exactly Decimals places (0 to 4), '.' point, no grouping; the dropped
    // places are rounded half away from zero ("1.2345" with 2 gives "1.23",
    // "1.235" gives "1.24", "-1.235" gives "-1.24").
    QString ToFixedText(int Decimals) const;
    // Reads an optional sign, digits and an optional fraction after '.' or
    // ',' (no grouping, no exponent), with blanks around it allowed. Places
    // beyond the fourth are rounded with ties to even. False, and Value
    // unchanged, for anything else or a value beyond the range.
    static bool TryParsePlain(QStringView Text, Currency& Value);

private:
    constexpr explicit Currency(int64_t Value) noexcept : FValue(Value) {}

    int64_t FValue = 0;
};
