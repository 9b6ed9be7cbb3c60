/*
 * Checks a VAT setting: a rate that can be switched off without being lost. New settings take
 * their rate from the application's options, VAT is worked out to four decimal places and rounded
 * to pennies only in texts, and a total can be split into net and tax that add up again. The last
 * tests show what copying and merging do with a setting that is off.
 */
#include "core/work/vat.h"
#include "tests/support/testkarvell.h"
#include "tests/support/testvalues.h"

#include "core/framework/kroptions.h"
#include "core/framework/karvell.h"

#include <gtest/gtest.h>

// Readable failures.
namespace {

TEST(TVAT, NewSettingIsOnAtTheDefaultRate)
{
    TTestKarvell App;
    TVAT Vat;
    EXPECT_TRUE(Vat.Enabled());
    EXPECT_TRUE(Vat.EffectivelyEnabled());
    EXPECT_EQ(Vat.Amount(), Currency::FromPounds(20));
    EXPECT_EQ(Vat.AmountStr(), "20");
    EXPECT_EQ(Vat.AmountCurrStr(), "20%");
    // The default is read when a setting is built, so only one made after this line starts at
    // 17.5.
    App.Options().SetDefaultVATRate(Money("17.5"));
    TVAT Older;
    EXPECT_EQ(Older.AmountCurrStr(), "17.5%");
}

struct VatOnCase
{
    const char* Rate;
    const char* Net;
    const char* Vat;
};

TEST(TVAT, VatOnToTheFourthPlace)
{
    const VatOnCase Cases[] = {
        {"20", "100", "20"},
        {"17.5", "100", "17.5"},
        {"20", "0.01", "0.002"},
        {"17.5", "0.002", "0.0004"},  // 0.00035: ties to even at the fourth place
        {"20", "-33.33", "-6.666"},
        {"0", "100", "0"},
    };
    TTestKarvell App;
    TVAT Vat;
    for (const VatOnCase& C : Cases) {
        Vat.SetAmount(Money(C.Rate));
        EXPECT_EQ(Vat.VatOn(Money(C.Net)), Money(C.Vat)) << C.Rate << " " << C.Net;
    }
    Vat.SetAmount(Currency::FromPounds(20));
    // The amount is 0.002 as in the table, but the text is rounded to pennies.
    EXPECT_EQ(Vat.VatOnStr(QStringLiteral("0.01")), "0.00");
    EXPECT_EQ(Vat.VatOnStr(QStringLiteral("\u00A31,000")), "200.00");
    Vat.SetEnabled(false);
    EXPECT_EQ(Vat.VatOn(Currency::FromPounds(100)), Currency());
}

TEST(TVAT, SplitVat)
{
    TTestKarvell App;
    TVAT Vat;
    Currency Net;
    Currency Tax;
    Vat.SplitVat(Money("120"), Net, Tax);
    EXPECT_EQ(Net, Money("100"));
    EXPECT_EQ(Tax, Money("20"));
    Vat.SetAmount(Money("17.5"));
    // The net is 100 / 1.175, rounded to 85.1064, and the tax is the other 14.8936, so the total
    // is kept exactly.
    Vat.SplitVat(Money("100"), Net, Tax);
    EXPECT_EQ(Net, Money("85.1064"));
    EXPECT_EQ(Tax, Money("14.8936"));
    QString NetText;
    QString TaxText;
    EXPECT_TRUE(Vat.SplitVatStr(QStringLiteral("100.00"), NetText, TaxText));
    EXPECT_EQ(NetText, "85.11");
    EXPECT_EQ(TaxText, "14.89");
    // A total that is no number returns false and clears the net text left by the call before.
    EXPECT_FALSE(Vat.SplitVatStr(QStringLiteral("lots"), NetText, TaxText));
    EXPECT_TRUE(NetText.isEmpty());
    // Switched off, the whole total is net and the two still add up.
    Vat.SetEnabled(false);
    Vat.SplitVat(Money("100"), Net, Tax);
    EXPECT_EQ(Net, Money("100"));
    EXPECT_EQ(Tax, Currency());
}

TEST(TVAT, SwitchedOffKeepsItsRate)
{
    TTestKarvell App;
    TVAT Vat;
    Vat.SetEnabled(false);
    EXPECT_EQ(Vat.AmountCurrStr(), "Disabled");
    EXPECT_EQ(Vat.AmountStr(), "0");
    EXPECT_EQ(Vat.ActualAmount(), Currency::FromPounds(20));
    EXPECT_EQ(Vat.ActualAmountStr(), "20");
    TVAT Copy;
    // The copy takes the rate in effect, which is 0 while off, and not the 20 kept behind it, so
    // the two differ.
    Copy.Assign(&Vat);
    EXPECT_FALSE(Copy.Enabled());
    EXPECT_EQ(Copy.ActualAmount(), Currency());
    EXPECT_FALSE(Copy.IsSameAs(Vat));
    // Setting a rate while off changes the kept one.
    Vat.SetAmountStr(QStringLiteral("17.5%"));
    EXPECT_EQ(Vat.ActualAmount(), Money("17.5"));
    // The comma groups thousands and is no decimal point, so this is 15.
    Vat.SetAmountCurrStr(QStringLiteral("1,5"));
    EXPECT_EQ(Vat.ActualAmount(), Money("15"));
}

TEST(TVAT, MergeTakesTheOtherOnlyWhenOff)
{
    TTestKarvell App;
    TVAT Off;
    Off.SetEnabled(false);
    TVAT On;
    On.SetAmount(Money("17.5"));
    Off.Merge(&On);
    EXPECT_TRUE(Off.Enabled());
    EXPECT_EQ(Off.Amount(), Money("17.5"));
    EXPECT_TRUE(Off.IsSameAs(On));
    TVAT Other;
    Other.SetAmount(Money("5"));
    // On is already enabled, so it keeps 17.5 and ignores the 5.
    On.Merge(&Other);
    EXPECT_EQ(On.Amount(), Money("17.5"));
}

} // namespace
