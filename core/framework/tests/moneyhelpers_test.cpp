/*
 * Exercises the money helpers that round, format, parse and validate amounts, mostly through
 * tables whose rows pair an input with the expected result. Where a helper depends on the rounding
 * method or the currency symbol, the test creates an application object and sets the option there,
 * because the helper takes no such argument. Helpers that speak to the user run while a scripted
 * prompt collects their messages. The typed-number tests share one checker, which reads a text
 * alone and then under a rule, and compares value, result and message.
 */
#include "core/framework/moneyhelpers.h"
#include "core/framework/moneydigits.h"
#include "tests/support/testkarvell.h"
#include "tests/support/testvalues.h"

#include "core/framework/kroptions.h"
#include "core/framework/karvell.h"
#include "tests/support/scriptedprompt.h"

#include <QtCore/QLocale>
#include <QtCore/QString>

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

// Readable failures.
namespace {

// Local options of the test's own, so one test's rounding method does not
// leak into another.
struct RoundCase
{
    // A plain number rather than a named method, so that rows can also hold 2 and 255, which
    // select neither method.
    uint8_t Method;
    const char* Amount;
    const char* Expected;
};

TEST(RoundMoney, BothMethodsAndNone)
{
    // An amount counts ten-thousandths, so two digits lie below the penny. Under the common method
    // -2.349 gives -2.34, although -2.35 is nearer. The boundary rows come from 64-bit arithmetic:
    // 9223372036854.7758 is 92233720368547758 ten-thousandths, and a hundred times that still fits
    // in int64_t, while one more ten-thousandth would not.
    const RoundCase Cases[] = {
        // Common: half up above zero, the part below a penny dropped below it.
        {rmCommon, "2.345", "2.35"},
        {rmCommon, "2.3449", "2.34"},
        {rmCommon, "-2.345", "-2.34"},
        {rmCommon, "-2.349", "-2.34"},
        {rmCommon, "0.005", "0.01"},
        {rmCommon, "-0.005", "0"},
        {rmCommon, "-0.015", "-0.01"},
        {rmCommon, "1.0049", "1"},
        {rmCommon, "922337203685.4775", "922337203685.48"}, // near the top of the range
        // Either side of the largest amount rounded in 64 bits.
        {rmCommon, "9223372036854.7758", "9223372036854.78"},
        {rmCommon, "9223372036854.7759", "9223372036854.78"},
        {rmCommon, "-9223372036854.7758", "-9223372036854.77"},
        {rmCommon, "-9223372036854.7759", "-9223372036854.77"},
        // Bankers': ties to the even penny.
        {rmBankers, "2.345", "2.34"},
        {rmBankers, "2.355", "2.36"},
        {rmBankers, "-2.345", "-2.34"},
        {rmBankers, "-2.355", "-2.36"},
        {rmBankers, "0.005", "0"},
        {rmBankers, "0.015", "0.02"},
        {rmBankers, "0.025", "0.02"},
        {rmBankers, "0.0251", "0.03"},
        // Any other value: no rounding at all.
        {2, "1.2345", "1.2345"},
        {255, "-0.0001", "-0.0001"},
    };
    TTestKarvell App;
    for (const RoundCase& C : Cases) {
        // The option keeps its value between rows, so it has to be set before each call.
        App.Options().SetRoundingMethod(C.Method);
        // The comparison is exact to the ten-thousandth, so a leftover part of a penny fails it.
        // The cast serves the failure text, where a uint8_t would print as a character.
        EXPECT_EQ(RoundMoney(Money(C.Amount)), Money(C.Expected))
            << "method " << int(C.Method) << ", " << C.Amount;
    }
}

TEST(RoundMoney, TextsFollowTheOption)
{
    TTestKarvell App;
    // With rounding off, the text still has exactly two decimals.
    App.Options().SetRoundingMethod(2);
    EXPECT_EQ(RoundedMoneyToStr(Money("1.2345")), "1.23");
    App.Options().SetRoundingMethod(rmCommon);
    EXPECT_EQ(RoundedMoneyToStr(Money("1234.5")), "1234.50");
    EXPECT_EQ(RoundedMoneyToStr(Money("-0.5")), "-0.50");
    // The amount becomes zero before it is written, so no minus sign remains.
    EXPECT_EQ(RoundedMoneyToStr(Money("-0.005")), "0.00");
    App.Options().SetRoundingMethod(rmBankers);
    // A tie between 2 and 3 pence goes to the even 2; the common method would give 0.03.
    EXPECT_EQ(RoundedMoneyToStr(Money("0.025")), "0.02");
}

// Both amounts are brought to whole pence before they are compared, so amounts that differ by less
// than a penny can count as the same.
TEST(SameMoney, ComparesPenceWithTiesToEven)
{
    TTestKarvell App;
    App.Options().SetRoundingMethod(rmCommon); // not consulted
    // This is the check that shows the option is ignored: with ties to even both sides become
    // 1.00, whereas the common method would turn 1.005 into 1.01 and make them differ.
    EXPECT_TRUE(SameMoney(Money("1.005"), Money("1.0049")));
    // The two ties part ways: 1.015 goes up to the even 1.02, and 1.005 goes down to 1.00.
    EXPECT_FALSE(SameMoney(Money("1.015"), Money("1.005")));
    EXPECT_TRUE(SameMoney(Money("-0.005"), Money("0")));
}

// One row for whole-pound text, where the amount is first rounded to pence by the chosen method
// and the pence are then cut off, not rounded into the pounds.
struct WholeCase
{
    uint8_t Method;
    const char* Amount;
    bool Thousands;
    const char* Expected;
};

TEST(MoneyToWholeStr, PoundsAfterRounding)
{
    // The order of the two steps shows at 999.999: rounding gives 1000.00 and so "1,000", but with
    // method 2 nothing is rounded and the cut leaves "999". Cutting goes towards zero, so
    // -123456.78 gives -123,456, and -0.5 gives "0" without a sign.
    const WholeCase Cases[] = {
        {rmCommon, "-123456.78", true, "-123,456"},
        {rmCommon, "999.999", true, "1,000"},
        {rmCommon, "-0.5", false, "0"},
        {rmCommon, "1234567", true, "1,234,567"},
        {rmCommon, "1234567", false, "1234567"},
        {rmCommon, "123", true, "123"},
        {rmCommon, "-999.995", true, "-999"},    // common rounding drops the half below zero
        {rmBankers, "-999.995", true, "-1,000"}, // bankers' goes to the even penny
        {2, "999.999", true, "999"},
    };
    TTestKarvell App;
    for (const WholeCase& C : Cases) {
        App.Options().SetRoundingMethod(C.Method);
        EXPECT_EQ(MoneyToWholeStr(Money(C.Amount), C.Thousands), QString::fromLatin1(C.Expected))
            << C.Amount;
    }
}

TEST(PenceDigits, TwoDigitsAfterThePoint)
{
    TTestKarvell App;
    EXPECT_EQ(PenceDigits(Money("12.5")), "50");
    EXPECT_EQ(PenceDigits(Money("1.05")), "05");
    EXPECT_EQ(PenceDigits(Money("3")), "00");
    // No method is set in this test, so this row also relies on the option's initial value:
    // bankers' rounding would give -7.26 and the digits "26". The sign does not appear in the
    // digits.
    EXPECT_EQ(PenceDigits(Money("-7.256")), "25"); // common rounding: -7.25
}

// The digits of an amount already rounded, out to the ends of the money
// range, where the magnitude of the most negative count has no signed form.
TEST(PenceDigits, RoundedAmountsToTheEndsOfTheRange)
{
    struct TCase
    {
        int64_t Raw;
        const char* Expected;
    };
    // Raw counts are ten-thousandths, 100 to the penny. The nearest penny is taken by magnitude
    // with halves going up, so 50 and -50 both give "01", and 123456, which is 1234.56 pence,
    // gives 1235 and "35". Both ends of the range have 92233720368547758 whole pence and a
    // remainder below 10, hence "58".
    const TCase Cases[] = {
        {0, "00"},
        {49, "00"},
        {50, "01"},
        {-50, "01"},
        {123456, "35"},
        {-123456, "35"},
        {std::numeric_limits<int64_t>::max(), "58"},
        {std::numeric_limits<int64_t>::min(), "58"},
        {std::numeric_limits<int64_t>::min() + 1, "58"},
    };
    for (const TCase& C : Cases) {
        // The caller supplies room for exactly two characters and no terminator, which is why the
        // view below is given its length.
        char16_t Digits[2];
        kr::MoneyPenceDigits(Currency::FromRaw(C.Raw), Digits);
        EXPECT_EQ(QStringView(Digits, 2), QLatin1String(C.Expected)) << C.Raw;
    }
}

TEST(MoneyToCurrencyStr, UkCurrencyFormatWithoutTheOption)
{
    TTestKarvell App;
    // Bankers' rounding is chosen because it would show if it were used: 0.025 would become 0.02,
    // but the text expected below is 0.03.
    App.Options().SetRoundingMethod(rmBankers); // not applied
    EXPECT_EQ(MoneyToCurrencyStr(Money("1234.5")), QStringLiteral("\u00A31,234.50"));
    EXPECT_EQ(MoneyToCurrencyStr(Money("-1234.5")), QStringLiteral("-\u00A31,234.50"));
    EXPECT_EQ(MoneyToCurrencyStr(Money("0.025")), QStringLiteral("\u00A30.03"));
    EXPECT_EQ(MoneyToCurrencyStr(Money("1234567.891")), QStringLiteral("\u00A31,234,567.89"));
    EXPECT_EQ(MoneyToCurrencyStr(Money("0")), QStringLiteral("\u00A30.00"));
    // An amount that rounds to zero loses its minus sign as well.
    EXPECT_EQ(MoneyToCurrencyStr(Money("-0.001")), QStringLiteral("\u00A30.00"));
    // Positive amounts as the UK locale writes them; negative ones with a
    // leading minus, as UK desktop settings show them (not in brackets).
    const QLocale Uk(QLocale::English, QLocale::UnitedKingdom);
    // The value 1234567.5 is exact in binary, so the double passed to Qt brings no error of its
    // own into the comparison.
    EXPECT_EQ(MoneyToCurrencyStr(Money("1234567.5")), Uk.toCurrencyString(1234567.5, Uk.currencySymbol(), 2));
}

struct ReadCase
{
    const char16_t* Text;
    bool Ok;
    const char* Expected;
};

// Runs both readers over the same texts: TryStrToMoney reports whether the text is an amount,
// while StrToMoney gives zero for a text that is not, so its result alone cannot tell "twelve"
// from "0".
TEST(StrToMoney, CleansThenReads)
{
    const ReadCase Cases[] = {
        {u"\u00A31,234.50", true, "1234.50"},
        {u"17.5%", true, "17.5"},
        {u" 12 ", true, "12"},
        {u"-3.25", true, "-3.25"},
        {u"1,5", true, "15"}, // the comma groups thousands: never a decimal point
        {u"twelve", false, "0"},
        {u"12a", false, "0"},
        {u"", false, "0"},
        {u"$12", false, "0"},
    };
    // The rows use the symbol option as it initially stands, so the pound sign is removed, but the
    // dollar sign stays and makes "$12" unreadable.
    TTestKarvell App;
    for (const ReadCase& C : Cases) {
        const QString Text = QString::fromUtf16(C.Text);
        Currency Amount;
        EXPECT_EQ(TryStrToMoney(Text, Amount), C.Ok) << Text.toStdString();
        EXPECT_EQ(StrToMoney(Text), Money(C.Expected)) << Text.toStdString();
    }
}

TEST(StrToMoney, CurrencySymbolOptionIgnoringCase)
{
    TTestKarvell App;
    App.Options().SetCurrencySymbol(QStringLiteral("GBP"));
    // Cleaning takes out the symbol in either case, the thousands comma and the percent sign, and
    // leaves the rest for the reader.
    EXPECT_EQ(CleanMoneyText(QStringLiteral("gbp1,000%")), "1000");
    EXPECT_EQ(StrToMoney(QStringLiteral("GBP 1,000.10")), Money("1000.10"));
    EXPECT_EQ(StrToMoney(QStringLiteral("\u00A31")), Currency()); // the pound sign is not the symbol now
    App.Options().SetCurrencySymbol(QString());
    EXPECT_EQ(CleanMoneyText(QStringLiteral("a,b%c")), "abc");
    // StripCurrencyText removes the pound sign even while the symbol option is cleared, unlike the
    // StrToMoney call above, which failed on it once the symbol was GBP.
    EXPECT_EQ(StripCurrencyText(QStringLiteral("\u00A31,234.50")), "1234.50");
}

struct FirstCase
{
    const char* Text;
    const char* Expected;
};

// An amount with a decimal point wins over whole numbers before it; without one, the first whole
// number other than zero is taken. In the first row 45 is met first, but 1,250.50 replaces it, and
// the 3 between them changes nothing. Zero is the answer when no amount is found.
TEST(FirstMoneyInText, AmountInsideText)
{
    const FirstCase Cases[] = {
        {"Paid 45 on 3 May, total 1,250.50", "1250.50"},
        {"45 and 60", "45"},
        {"no digits at all", "0"},
        {"", "0"},
        {"0 then 7 then 9", "7"},          // a zero is no amount to remember
        {"fee 12.5 then 99.99", "12.5"},   // the first amount after a point
        {"ref 1.2.3 costs 5", "5"},        // a run that is no amount is dropped
        {"\u00A3120", "120"},
    };
    for (const FirstCase& C : Cases)
        EXPECT_EQ(FirstMoneyInText(QString::fromUtf8(C.Text)), Money(C.Expected)) << C.Text;
}

// Accepts floating-point notation, which differs from the money readers in both directions:
// exponents such as "1e3" pass here, while commas and the pound sign, which those readers remove,
// are refused.
TEST(IsNumberStr, FloatingPointText)
{
    for (const char* Text : {"12", "-1.5", " 3 ", "+4", "1e3", "2.5E-2", "1.", ".5"})
        EXPECT_TRUE(IsNumberStr(QString::fromLatin1(Text))) << Text;
    // "1e" lacks the digits of its exponent and "." has no digit at all, so neither counts as a
    // number.
    for (const char* Text : {"", " ", "abc", "1,5", "1e", ".", "1.2.3", "\u00A31", "--1"})
        EXPECT_FALSE(IsNumberStr(QString::fromUtf8(Text))) << Text;
}

TEST(CheckNumberStr, TellsTheUserOnlyForBadText)
{
    // The prompt must exist before the calls, since it records the messages they raise.
    TScriptedPrompt Prompt;
    CheckNumberStr(QStringLiteral("12.5"));
    EXPECT_TRUE(Prompt.Messages.isEmpty());
    CheckNumberStr(QStringLiteral("12p"));
    // The list still covers the first call too, so this proves one message in total.
    EXPECT_EQ(Prompt.Messages, QStringList{QStringLiteral("Sorry, only numbers are permitted.")});
}

struct DeduceCase
{
    const char* Amount;
    const char* Vat;
    // An empty optional means that no part is given, which differs from a part whose VAT is
    // switched off.
    std::optional<kr::TVatSetting> Part;
    const char* Expected;
};

// A usual rate fits when it reproduces the VAT to the penny: 20% of 33.33 is 6.666, which rounds
// to 6.67. A zero amount has to give 0, as there is nothing to divide by.
TEST(DeduceVatRate, WithAndWithoutAPart)
{
    // The rates are percentages carried in the money type, so five pounds here means 5%.
    const kr::TVatSetting PartAt5{true, Currency::FromPounds(5)};
    const kr::TVatSetting PartAt20{true, Currency::FromPounds(20)};
    const kr::TVatSetting PartOff{false, Currency::FromPounds(20)};
    const DeduceCase Cases[] = {
        {"100", "20", std::nullopt, "20"},
        {"100", "17.5", std::nullopt, "17.5"},
        {"100", "15", std::nullopt, "15"},
        {"0", "20", std::nullopt, "0"},
        {"100", "0", std::nullopt, "0"},
        {"100", "12.34", std::nullopt, "12.3"},  // none of the usual: to one decimal
        {"33.33", "6.67", std::nullopt, "20"},   // matches after rounding to pence
        {"-50", "-10", std::nullopt, "20"},
        {"100", "5", PartAt5, "5"},              // the part's own rate first
        {"100", "20", PartAt5, "20"},
        {"100", "17.5", PartAt20, "17.5"},
        {"100", "20", PartOff, "0"},             // off: 0 even when 20 % fits
    };
    TTestKarvell App;
    for (const DeduceCase& C : Cases) {
        EXPECT_EQ(DeduceVatRate(Money(C.Amount), Money(C.Vat), C.Part), Money(C.Expected))
            << C.Amount << " " << C.Vat;
    }
}

} // namespace

// Typed numbers: each kind over the same texts a user types, read alone and
// then under a rule (what is stored and what the user is told).
namespace {

enum class Told { Nothing, NotANumber, OutOfRange };

struct TypedCase
{
    const char16_t* Text;
    // For an out-of-range row this is what reading alone yields; the rule then refuses it and it
    // never reaches the caller's value.
    const char* Stored; // null: no number of the kind
    Told Message;       // under the kind's rule
};

// Checks each text twice, because the two functions refuse different things: TryStrToTypedNumber
// looks only at the form, while ReadTypedNumber also applies the limits and tells the user. "-50"
// under the money rule passes the first and fails the second.
void CheckTypedKind(const TTypedNumberRule& Rule, std::initializer_list<TypedCase> Cases)
{
    TTestKarvell App;
    // A value that no row expects, so a variable still holding it has plainly not been written.
    const Currency Old = Money("7.25");
    for (const TypedCase& C : Cases) {
        const QString Text = QString::fromUtf16(C.Text);
        SCOPED_TRACE(Text.toStdString());
        Currency Read = Old;
        // A wrong result here leaves the whole function, so the later rows of that table are not
        // run.
        ASSERT_EQ(TryStrToTypedNumber(Text, Rule.Kind, Read), C.Stored != nullptr);
        EXPECT_EQ(Read, C.Stored ? Money(C.Stored) : Old);

        // A new prompt for each row keeps earlier messages out of the exact list comparisons
        // below.
        TScriptedPrompt Prompt;
        Currency Value = Old;
        EXPECT_EQ(ReadTypedNumber(Text, Rule, Value), C.Message == Told::Nothing);
        switch (C.Message) {
        case Told::Nothing:
            EXPECT_TRUE(Prompt.Messages.isEmpty());
            EXPECT_EQ(Value, Read);
            break;
        case Told::NotANumber:
            EXPECT_EQ(Prompt.Messages, QStringList{QStringLiteral("Sorry, only numbers are permitted.")});
            EXPECT_EQ(Value, Old);
            break;
        case Told::OutOfRange:
            // Only the choice of message is checked here; its wording has a test of its own at the
            // end.
            EXPECT_EQ(Prompt.Messages, QStringList{TypedNumberRangeMessage(Rule)});
            EXPECT_EQ(Value, Old);
            break;
        }
    }
}

} // namespace

TEST(TypedNumber, MoneyDropsCommasPercentAndThePound)
{
    // The pound sign is accepted in front of the figure, with the minus on either side of it, and
    // the percent sign only at the end. 999999999.995 lies half a penny above the upper limit and
    // is refused, not trimmed to fit.
    CheckTypedKind(kr::MoneyRule, {
                                      {u"xyz", nullptr, Told::NotANumber},
                                      {u"", "0", Told::Nothing}, // clearing the cell
                                      {u"-50", "-50", Told::OutOfRange},
                                      {u"1e3", nullptr, Told::NotANumber}, // no exponents
                                      {u"99999999999", "99999999999", Told::OutOfRange},
                                      {u"12,5", "125", Told::Nothing}, // the comma groups thousands
                                      {u"12.5%", "12.5", Told::Nothing},
                                      {u"\u00A31,234.50", "1234.50", Told::Nothing},
                                      {u" \u00A3 1 234.50 ", "1234.50", Told::Nothing},
                                      {u"\u00A3", nullptr, Told::NotANumber},
                                      // A figure typed in front of the old one is no number.
                                      {u"25\u00A320.00", nullptr, Told::NotANumber},
                                      {u"20.00\u00A3", nullptr, Told::NotANumber},
                                      {u"2%5", nullptr, Told::NotANumber},
                                      {u"-\u00A35", "-5", Told::OutOfRange},
                                      {u"\u00A3-5", "-5", Told::OutOfRange},
                                      {u"--5", nullptr, Told::NotANumber},
                                      {u"999999999.99", "999999999.99", Told::Nothing},
                                      {u"999999999.995", "999999999.995", Told::OutOfRange},
                                      {u"1000000000", "1000000000", Told::OutOfRange},
                                  });
}

TEST(TypedNumber, PercentageTakesNoPound)
{
    // The upper limit of 100 is itself allowed. "12,5" reads as 125 here too, but that now exceeds
    // the limit, so the user gets the range message.
    CheckTypedKind(kr::PercentageRule, {
                                           {u"xyz", nullptr, Told::NotANumber},
                                           {u"", "0", Told::Nothing},
                                           {u"-50", "-50", Told::OutOfRange},
                                           {u"1e3", nullptr, Told::NotANumber},
                                           {u"99999999999", "99999999999", Told::OutOfRange},
                                           {u"12,5", "125", Told::OutOfRange},
                                           {u"12.5%", "12.5", Told::Nothing},
                                           {u"\u00A31,234.50", nullptr, Told::NotANumber},
                                           {u"100", "100", Told::Nothing},
                                           {u"%", nullptr, Told::NotANumber},
                                       });
}

TEST(TypedNumber, PlainNumberTakesNeitherPoundNorPercent)
{
    // The fields are the kind, the lowest and the highest value. A limit of 1000 lets the 125 read
    // from "12,5" through and still stops 99999999999.
    const TTypedNumberRule Rule{TTypedNumberKind::Number, Currency(), Currency::FromPounds(1000)};
    CheckTypedKind(Rule, {
                             {u"xyz", nullptr, Told::NotANumber},
                             {u"", "0", Told::Nothing},
                             {u"-50", "-50", Told::OutOfRange},
                             {u"1e3", nullptr, Told::NotANumber},
                             {u"99999999999", "99999999999", Told::OutOfRange},
                             {u"12,5", "125", Told::Nothing},
                             {u"12.5%", nullptr, Told::NotANumber},
                             {u"\u00A31,234.50", nullptr, Told::NotANumber},
                         });
}

TEST(TypedNumber, RangeMessagesShowTheLimitsInTheKindsForm)
{
    TTestKarvell App;
    EXPECT_EQ(TypedNumberRangeMessage(kr::MoneyRule),
              QStringLiteral("Sorry, only an amount from \u00A30.00 to \u00A3999,999,999.99 is permitted here."));
    EXPECT_EQ(TypedNumberRangeMessage(kr::PercentageRule),
              QStringLiteral("Sorry, only a percentage from 0% to 100% is permitted here."));
    // Plain numbers show no padding zeros, whereas the money limits above have two decimals and
    // grouping.
    EXPECT_EQ(TypedNumberRangeMessage({TTypedNumberKind::Number, Currency::FromPounds(-1), Money("2.5")}),
              QStringLiteral("Sorry, only a number from -1 to 2.5 is permitted here."));
}
