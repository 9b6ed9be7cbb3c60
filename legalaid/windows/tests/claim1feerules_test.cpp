// What the fixed-fee pages work out without a window: the care table's
// entry a case takes, the private family law fees with their thresholds,
// when a presets change asks about FAS fees, and the typed numbers.

#include "legalaid/windows/claim1feerules.h"

#include "core/calc/feetables.h"
#include "tests/support/testvalues.h"

#include <gtest/gtest.h>

namespace {

// One row of the key table: four answers and the key they must give. An empty key stands for a
// case that has no entry.
struct TKeyCase
{
    TClaim1PublicLawClient Client;
    TClaim1CourtFinished Finished;
    TClaim1PublicLawActing Acting;
    TClaim1PublicLawRegion Region;
    const char* Key;
};

} // namespace

// The key is put together from one part per answer. "CO2W" is a child client, a county court, two
// or more clients acted for, and Wales. The county court and the FPC share the letter O, and the
// High Court has H.
TEST(Claim1FeeRules, TheCareKeyNamesClientCourtClientsActedForAndRegion)
{
    // The last four rows leave out one answer each and get an empty key. A joined client needs no
    // answer on whom the firm acts for, so "JOS" comes out even with puaNone.
    const TKeyCase Cases[] = {
        {pucChild, ccfCounty, puaMulti, purWales, "CO2W"},
        {pucJoined, ccfHigh, puaSingle, purNorth, "JHN"},
        // Joined clients ignore whom the firm acts for.
        {pucJoined, ccfHigh, puaMulti, purNorth, "JHN"},
        {pucJoined, ccfFPC, puaNone, purSouth, "JOS"},
        {pucParent, ccfFPC, puaSingle, purMidlands, "PO1M"},
        {pucParent, ccfHigh, puaMulti, purSouth, "PH2S"},
        {pucNone, ccfHigh, puaSingle, purSouth, ""},
        {pucChild, ccfNone, puaSingle, purSouth, ""},
        {pucChild, ccfHigh, puaNone, purSouth, ""},
        {pucChild, ccfHigh, puaSingle, purNone, ""},
    };
    // An empty and a null string compare equal in Qt, so the rule may return either for a missing
    // key.
    for (const TKeyCase& C : Cases)
        EXPECT_EQ(kr::CareFeeKey(C.Client, C.Finished, C.Acting, C.Region), QLatin1String(C.Key)) << C.Key;

    TCLAIM1AFees Table(cftCare2011);
    Table.SetFee(kr::Claim1AFee::CO2W, Money("1234.56"));
    // The key's text is matched to the table's entry of the same name, so the spelling built above
    // has to agree with the entry names.
    EXPECT_EQ(kr::CareFeeEntry(Table, QStringLiteral("CO2W")), Money("1234.56"));
    // Without a key the result is no value rather than a zero fee, and callers must test for it
    // before use.
    EXPECT_FALSE(kr::CareFeeEntry(Table, QString()).has_value());
    // The fee is multiplied by the count: 3 times 100.25 is 300.75. A count of 0 is taken as one
    // and leaves the fee at 100.25.
    EXPECT_EQ(kr::JoinedCareFee(Money("100.25"), 3), Money("300.75"));
    EXPECT_EQ(kr::JoinedCareFee(Money("100.25"), 0), Money("100.25"));
}

TEST(Claim1FeeRules, PrivateLawFeesAddTheLevelsAndTheirEnforcementShare)
{
    // Only four entries are filled, with amounts far enough apart that a sum shows which of them
    // went into it.
    TPFLRSFees Table(pftChildren);
    Table.SetFee(kr::PFLRSFee::HN3, Money("500"));
    Table.SetFee(kr::PFLRSFee::HN4, Money("300"));
    Table.SetFee(kr::PFLRSFee::HNS, Money("200"));
    Table.SetFee(kr::PFLRSFee::OL4, Money("77"));
    const auto Figures = kr::PrivateLawFigures(Table, cprrNonLondon, ccfHigh);
    // Stops the test here if there are no figures, since the lines below dereference them.
    ASSERT_TRUE(Figures.has_value());
    // The FPC reads the O entries, here OL4 for London, just as it shares the letter O in the care
    // key.
    EXPECT_EQ(kr::PrivateLawFigures(Table, cprrLondon, ccfFPC)->Level4, Money("77"));
    EXPECT_FALSE(kr::PrivateLawFigures(Table, cprrNone, ccfHigh).has_value());
    EXPECT_FALSE(kr::PrivateLawFigures(Table, cprrLondon, ccfNone).has_value());

    // Level 3 is 500, level 4 is 300 and enforcement adds half of level 4, 150, which makes 950
    // for both fee and threshold.
    const kr::TPrivateLawFee Children = kr::ChildrenFee(*Figures, true, true, true);
    EXPECT_EQ(Children.Fee, Money("950"));
    EXPECT_EQ(Children.Threshold, Money("950"));
    // Finance: the settlement figure is no part of the threshold.
    const kr::TPrivateLawFee Finance = kr::FinanceFee(*Figures, true, false, true, true);
    // Level 4 is not claimed, yet enforcement still adds its half: 500 + 200 + 150 = 850. Without
    // the settlement figure of 200 the threshold is 650.
    EXPECT_EQ(Finance.Fee, Money("850"));
    EXPECT_EQ(Finance.Threshold, Money("650"));
    // Domestic abuse: enforcement is the whole level-4 figure again.
    EXPECT_EQ(kr::DomesticAbuseFee(*Figures, true, true).Fee, Money("600"));
    EXPECT_EQ(kr::DomesticAbuseFee(*Figures, false, false).Fee, Currency());

    // Half of a level-4 figure keeps its fourth place.
    Table.SetFee(kr::PFLRSFee::HN4, Money("333.33"));
    // The figures are read again after the change. Level 4 gives 333.33 and its half 166.665,
    // together 499.995; rounding the half to pence would lose the last place.
    EXPECT_EQ(kr::ChildrenFee(*kr::PrivateLawFigures(Table, cprrNonLondon, ccfHigh), false, true, true).Fee,
              Money("499.995"));
}

// For care and public law the question comes when the change crosses between 2010 and a later set,
// in either direction. From 2011 to 2014 nothing moves. The children scheme asks even when the set
// stays at 2011.
TEST(Claim1FeeRules, APresetsChangeAsksAboutFASOnlyWhereItMovesTheScheme)
{
    EXPECT_FALSE(kr::PresetsChangeAsksFAS(cnpCare2010, ffp2011, ffp2014));
    EXPECT_TRUE(kr::PresetsChangeAsksFAS(cnpCare2010, ffp2010, ffp2011));
    EXPECT_TRUE(kr::PresetsChangeAsksFAS(cnpCare2010, ffp2014, ffp2010));
    EXPECT_FALSE(kr::PresetsChangeAsksFAS(cnpPublicLaw2010, ffp2011, ffp2011));
    EXPECT_TRUE(kr::PresetsChangeAsksFAS(cnpChildren2010, ffp2011, ffp2011));
    EXPECT_TRUE(kr::PresetsChangeAsksFAS(cnpDomesticAbuse2010, ffp2010, ffp2011));
}

TEST(Claim1FeeRules, TypedNumbersReadEnglishAndTheirTextsDropTrailingZeros)
{
    // The comma groups thousands and the point marks decimals. A pound sign or a percent sign
    // around the number is dropped.
    EXPECT_EQ(kr::ReadFixedFeeNumber(QStringLiteral("1,234.5")), Money("1234.5"));
    EXPECT_EQ(kr::ReadFixedFeeNumber(QStringLiteral("\u00A3950.00")), Money("950"));
    EXPECT_EQ(kr::ReadFixedFeeNumber(QStringLiteral("17.5%")), Money("17.5"));
    // Empty text, blanks and words all give no value, so a caller can tell them from a typed zero.
    EXPECT_FALSE(kr::ReadFixedFeeNumber(QString()).has_value());
    EXPECT_FALSE(kr::ReadFixedFeeNumber(QStringLiteral("  ")).has_value());
    EXPECT_FALSE(kr::ReadFixedFeeNumber(QStringLiteral("ten")).has_value());
    EXPECT_EQ(kr::FixedFeeNumberText(Money("100")), QStringLiteral("100"));
    EXPECT_EQ(kr::FixedFeeNumberText(Money("17.5")), QStringLiteral("17.5"));
    const QStringList Care = kr::OtherProvidersNoteLines(true);
    const QStringList Other = kr::OtherProvidersNoteLines(false);
    // The care wording is the common note with two lines more. The second line is blank in the
    // common version and separates the heading from the text.
    EXPECT_EQ(Care.size(), Other.size() + 2);
    EXPECT_EQ(Other.first(), QStringLiteral("Note regarding the \"Other Providers Acted\" setting"));
    EXPECT_TRUE(Other[1].isEmpty());
    EXPECT_TRUE(Care.last().contains(QStringLiteral("\"Two or more\" to both questions")));
}
