// Money texts are the same whatever the machine's locale: here a German one,
// whose decimal point is ',' and whose grouping is '.'.
#include "core/framework/formatpatterns.h"
#include "tests/support/testvalues.h"
#include "core/framework/moneyhelpers.h"

#include <QtCore/QLocale>

#include <clocale>
#include <string>

#include <gtest/gtest.h>

// Readable failures.
namespace {

// Switches both Qt's default locale and the C library's, since number conversions can go through
// either, and puts both back afterwards because they apply to the whole process.
class CommaDecimalLocale : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FPreviousQt = QLocale();
        // A null argument only queries the locale. The text is copied because a later setlocale
        // call may overwrite it.
        FPreviousC = std::setlocale(LC_ALL, nullptr);
        QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
        // locales-all provides it (scripts/packages.txt).
        ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr);
        // These two checks prove that the comma is really in force; if one fails, the test body is
        // skipped but TearDown still runs.
        ASSERT_EQ(QLocale().decimalPoint(), QStringLiteral(","));
        ASSERT_EQ(*std::localeconv()->decimal_point, ',');
    }
    void TearDown() override
    {
        std::setlocale(LC_ALL, FPreviousC.c_str());
        QLocale::setDefault(FPreviousQt);
    }

private:
    QLocale FPreviousQt;
    std::string FPreviousC;
};

// Builds amounts from integers, so expected values do not depend on parsing text.
Currency Raw(int64_t TenThousandths)
{
    return Currency::FromRaw(TenThousandths);
}

TEST_F(CommaDecimalLocale, MoneyTextsUnchanged)
{
    const Currency Amount = Raw(12345000); // 1234.50
    EXPECT_EQ(RoundedMoneyToStr(Amount), "1234.50");
    EXPECT_EQ(MoneyToWholeStr(Raw(12345678900), true), "1,234,567");
    EXPECT_EQ(PenceDigits(Amount), "50");
    EXPECT_EQ(MoneyToCurrencyStr(-Amount), QStringLiteral("-\u00A31,234.50"));
    EXPECT_EQ(FormatMoneyPattern(Amount, QStringLiteral("\u00A3txx.oo"), 0), QStringLiteral("\u00A31,234.50"));
    EXPECT_EQ(FormatNumberPattern(Raw(175000), QString()), "17.5");
    // 95 minutes are 1 hour and 35 minutes, and 35/60 is 0.58 of an hour.
    EXPECT_EQ(FormatMinutesPattern(95, QStringLiteral("h.ff")), "1.58");
    EXPECT_EQ(FormatMinutesPattern(95, QStringLiteral("ff")), "0.58");
    EXPECT_EQ(Amount.ToPlainText(), "1234.5");
}

TEST_F(CommaDecimalLocale, TypedMoneyReadTheUkWay)
{
    EXPECT_EQ(StrToMoney(QStringLiteral("\u00A31,234.50")), Raw(12345000));
    // Dropping the comma leaves 1.23450, which is 12345 ten-thousandths.
    EXPECT_EQ(StrToMoney(QStringLiteral("1.234,50")), Raw(12345));   // never the German reading
    EXPECT_EQ(FirstMoneyInText(QStringLiteral("total 1,250.50")), Raw(12505000));
    EXPECT_TRUE(IsNumberStr(QStringLiteral("1.5")));
    EXPECT_FALSE(IsNumberStr(QStringLiteral("1,5")));
    EXPECT_EQ(DeduceVatRate(Raw(1000000), Raw(123400)), Raw(123000)); // 12.3
}

} // namespace
