/*
 * Pins down the arithmetic and the texts of an amount kept as a 64-bit count of ten-thousandths,
 * so raw 12345 is 1.2345. Most cases go in and come out as raw integers, which keeps floating
 * point out of the expectations. Products, quotients and parsed texts round a tie to even, while
 * fixed text rounds it away from zero. A result too large is held at the end of the range in
 * arithmetic, but refused when parsing.
 */
#include "core/framework/currency.h"

#include <QtCore/QString>
#include <gtest/gtest.h>

namespace {

Currency Raw(int64_t V) { return Currency::FromRaw(V); }

TEST(Currency, ProductRoundsTheFourthPlaceToEven)
{
    struct Case { int64_t A, B, Expected; };
    // Both factors carry the scale of 10000, so their raw product is divided by it once: 5 * 5000
    // = 25000 gives 2.5, a tie that goes to 2. The product may need more than 64 bits although the
    // result fits: 9'000'000'000'000 * 2'000'000 is 1.8e19, past the limit of about 9.2e18.
    const Case Cases[] = {
        {12345, 10000, 12345},      // 1.2345 * 1
        {5, 5000, 2},               // 0.0005 * 0.5 = 0.00025 -> 0.0002 (tie, even)
        {15, 5000, 8},              // 0.0015 * 0.5 = 0.00075 -> 0.0008 (tie, even)
        {-5, 5000, -2},
        {-15, 5000, -8},
        {3, 3333, 1},               // 0.0003 * 0.3333 = 0.00009999 -> 0.0001
        // Well past 64 bits before the division.
        {9'000'000'000'000, 2'000'000, 1'800'000'000'000'000},
        // Either side of the largest product held in 64 bits, ties
        // included: the narrow and the wide division agree.
        {3'037'000'499, 3'037'000'499, 922'337'203'092'625},
        {3'037'000'500, 3'037'000'500, 922'337'203'700'025},
        {INT64_MAX / 10000 * 10000 / 2, 2, INT64_MAX / 10000},
        {INT64_MAX / 2 + 1, 2, INT64_MAX / 10000 + 1},
        {-(INT64_MAX / 2 + 1), 2, -(INT64_MAX / 10000 + 1)},
        {INT64_MIN, 1, -922'337'203'685'478},
        {INT64_MIN, -1, 922'337'203'685'478},
        {4'611'686'018'427'387'905, 10000, 4'611'686'018'427'387'905},
        // Saturated beyond what the result can hold.
        {INT64_MAX, INT64_MAX, INT64_MAX},
        {INT64_MIN, INT64_MAX, INT64_MIN},
    };
    for (const Case& C : Cases)
        EXPECT_EQ((Raw(C.A) * Raw(C.B)).Raw(), C.Expected) << C.A << " * " << C.B;
}

TEST(Currency, FromDoubleTakesTheNearestValue)
{
    // The sum is slightly above 0.3 as a double, so the value has to be rounded and not compared
    // exactly.
    EXPECT_EQ(Currency::FromDouble(0.1 + 0.2).Raw(), 3000);
    EXPECT_EQ(Currency::FromDouble(-1.23456).Raw(), -12346);
    EXPECT_EQ(Currency::FromDouble(17.5).Raw(), 175000);
    // Casting a double that an int64 cannot hold is undefined in C++, so the limit has to be
    // applied before the cast.
    EXPECT_EQ(Currency::FromDouble(1e300).Raw(), INT64_MAX);
}

TEST(Currency, DividedByRoundsToEven)
{
    // 2.5 goes down to 2 and 3.5 up to 4, both to the even neighbour; negative values mirror this.
    EXPECT_EQ(Raw(5).DividedBy(2).Raw(), 2);
    EXPECT_EQ(Raw(7).DividedBy(2).Raw(), 4);
    EXPECT_EQ(Raw(-7).DividedBy(2).Raw(), -4);
    EXPECT_EQ(Raw(10).DividedBy(3).Raw(), 3);
    // A zero divisor gives zero instead of a trap.
    EXPECT_EQ(Raw(10).DividedBy(0).Raw(), 0);
    EXPECT_EQ(Raw(-5).DividedBy(2).Raw(), -2);
    EXPECT_EQ(Raw(-15).DividedBy(10).Raw(), -2);
    // The true quotient is one more than INT64_MAX, a division that overflows in plain int64
    // arithmetic.
    EXPECT_EQ(Raw(INT64_MIN).DividedBy(-1).Raw(), INT64_MAX);
    EXPECT_EQ(Raw(INT64_MIN).DividedBy(INT64_MAX).Raw(), -1);
    // Plain division leaves 0 with a remainder of INT64_MAX, so a rounding step that doubled the
    // remainder in 64 bits would overflow.
    EXPECT_EQ(Raw(INT64_MAX).DividedBy(INT64_MIN).Raw(), -1);
    EXPECT_EQ(Raw(-7).DividedBy(-2).Raw(), 4);
}

TEST(Currency, PlainTextUsesPointAndNoGrouping)
{
    EXPECT_EQ(Raw(12345000).ToPlainText(), QStringLiteral("1234.5"));
    // Without an argument trailing zeros are dropped; the 2 keeps two places, as for money.
    EXPECT_EQ(Raw(12345000).ToPlainText(2), QStringLiteral("1234.50"));
    EXPECT_EQ(Raw(-1).ToPlainText(), QStringLiteral("-0.0001"));
    EXPECT_EQ(Raw(30000).ToPlainText(), QStringLiteral("3"));
    // INT64_MIN has no positive counterpart in an int64, so its digits cannot be made by simply
    // negating it.
    EXPECT_EQ(Raw(INT64_MIN).ToPlainText(), QStringLiteral("-922337203685477.5808"));
}

TEST(Currency, FixedTextRoundsHalfAwayFromZero)
{
    EXPECT_EQ(Raw(12345).ToFixedText(2), QStringLiteral("1.23"));
    EXPECT_EQ(Raw(12350).ToFixedText(2), QStringLiteral("1.24"));
    EXPECT_EQ(Raw(-12350).ToFixedText(2), QStringLiteral("-1.24"));
    // -0.0049 rounds to zero and must then lose its minus sign.
    EXPECT_EQ(Raw(-49).ToFixedText(2), QStringLiteral("0.00"));
    // 0.5 gives 1, where rounding to even would give 0.
    EXPECT_EQ(Raw(5000).ToFixedText(0), QStringLiteral("1"));
    EXPECT_EQ(Raw(12345).ToFixedText(4), QStringLiteral("1.2345"));
    // Leading zeros of the decimals, the decimals held to 0 to 4, and the
    // ends of the range.
    const struct
    {
        int64_t Raw;
        int Decimals;
        // Rounding may carry into the whole part: 9999.995 at two places becomes 10000.00.
        const char* Text;
    } Cases[] = {
        {10500, 2, "1.05"},
        {100, 3, "0.010"},
        {-5, 3, "-0.001"},
        {0, 2, "0.00"},
        {-4, 3, "0.000"},
        {12345, -1, "1"},
        {12345, 9, "1.2345"},
        {99999950, 2, "10000.00"},
        {INT64_MAX, 4, "922337203685477.5807"},
        {INT64_MAX, 2, "922337203685477.58"},
        {INT64_MIN, 2, "-922337203685477.58"},
        {INT64_MIN, 0, "-922337203685478"},
    };
    for (const auto& C : Cases)
        EXPECT_EQ(Raw(C.Raw).ToFixedText(C.Decimals), QString::fromLatin1(C.Text)) << C.Raw << " " << C.Decimals;
}

TEST(Currency, ParsePlain)
{
    struct Case { const char* Text; bool Ok; int64_t Raw; };
    // One point or comma is taken as the decimal sign; a text with both is refused and not guessed
    // at. Digits past the fourth place still decide the rounding: 0.00005 is an exact tie and
    // gives 0, while 0.000051 is just over it and gives 1. The negative end reaches one
    // ten-thousandth further than the positive, so the digits ending in .5808 parse with a minus
    // and fail without it.
    const Case Cases[] = {
        {"1234.50", true, 12345000}, {"1234,50", true, 12345000}, {" -0.5 ", true, -5000},
        {"+3", true, 30000},         {".25", true, 2500},          {"7.", true, 70000},
        {"0.00005", true, 0},        {"0.00015", true, 2},         {"0.000051", true, 1},
        {"", false, 0},              {"-", false, 0},              {"1,234.50", false, 0},
        {"1e3", false, 0},           {"12a", false, 0},            {"99999999999999999999", false, 0},
        // The form the program writes, and its edges: the longest whole part
        // read exactly, one digit more, five places, two points, signs.
        {"-1234.5", true, -12345000}, {"0", true, 0},              {"-0", true, 0},
        {"12345678901234.5678", true, 123456789012345678}, {"123456789012345.6789", true, 1234567890123456789},
        {"922337203685477.5807", true, INT64_MAX}, {"-922337203685477.5808", true, INT64_MIN},
        {"922337203685477.5808", false, 0}, {"1.23456", true, 12346},  {"1.2", true, 12000},
        {"-.5", true, -5000},        {"1..2", false, 0},           {"1.-2", false, 0},
        {"--1", false, 0},           {"5 ", true, 50000},
    };
    for (const Case& C : Cases) {
        // A value no case expects, so the check below shows that a refused text leaves the
        // caller's variable as it was.
        Currency V = Raw(-99);
        EXPECT_EQ(Currency::TryParsePlain(QString::fromLatin1(C.Text), V), C.Ok) << C.Text;
        EXPECT_EQ(V.Raw(), C.Ok ? C.Raw : -99) << C.Text;
    }
}

} // namespace
