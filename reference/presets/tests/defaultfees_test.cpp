// The fixed-fee tables a new set of presets holds.

#include "reference/presets/presets.h"
#include "tests/support/amounts.h"

#include <gtest/gtest.h>

namespace {

using kr::Claim1AFee;
using kr::FASFee;
using kr::PFLRSFee;

using kr::test::Pence;

TEST(DefaultFixedFees, PublishedFiguresAndTheirLaterCuts)
{
    // Nothing is loaded here: the figures come from constructing the object.
    TkrPresets P;
    struct Case
    {
        const char* Where;
        Currency Actual;
        int64_t ExpectedPence;
    };
    // The CO1M rows show that each cut starts from the previous rounded figure: 2405 * 0.9 =
    // 2164.5 gives 2165, then 1948.5 gives 1949, then 1754.1 gives 1754. Two cuts taken from 2405
    // in one go would give 1948.05, and so 1948. Rows of 0 are fees that the table in question
    // does not hold an amount for. They keep a figure from being filled in by mistake in a
    // neighbouring column.
    const Case Cases[] = {
        {"Care 2007 CO1M", P.Care2007Fees().Fee(Claim1AFee::CO1M), 240500},
        {"Care 2010 CO1M", P.Care2010Fees().Fee(Claim1AFee::CO1M), 216500},
        {"Care 2011 CO1M", P.Care2011Fees().Fee(Claim1AFee::CO1M), 194900},
        {"Care 2014 CO1M", P.Care2014Fees().Fee(Claim1AFee::CO1M), 175400},
        {"Care 2010 JON", P.Care2010Fees().Fee(Claim1AFee::JON), 88700},
        {"Care 2011 JON", P.Care2011Fees().Fee(Claim1AFee::JON), 79800},
        {"Care 2014 JON", P.Care2014Fees().Fee(Claim1AFee::JON), 71800},
        {"Care 2007 PH2W", P.Care2007Fees().Fee(Claim1AFee::PH2W), 540400},
        {"PFLRS children 2011 ON3", P.PFLRSChildren2011Fees().Fee(PFLRSFee::ON3), 35300},
        {"PFLRS finance 2011 HLS", P.PFLRSFinancial2011Fees().Fee(PFLRSFee::HLS), 11300},
        {"PFLRS domestic abuse 2010 ON3", P.PFLRSDomesticAbuse2010Fees().Fee(PFLRSFee::ON3), 0},
        {"PFLRS domestic abuse 2010 HL4", P.PFLRSDomesticAbuse2010Fees().Fee(PFLRSFee::HL4), 81000},
        {"FAS care 2011 Hearing1FPC", P.FASCare2011Fees().Fee(FASFee::Hearing1FPC), 8672},
        {"FAS care 2011 HearingFinalCC", P.FASCare2011Fees().Fee(FASFee::HearingFinalCC), 55688},
        {"FAS public 2011 AdvocatesMeetingCC", P.FASPublicLaw2011Fees().Fee(FASFee::AdvocatesMeetingCC), 14099},
        {"FAS public 2011 HearingFinalFPC", P.FASPublicLaw2011Fees().HearingFinalFPC(), 46431},
        {"FAS finance 2010 HearingFinalFPC", P.FASFinance2010Fees().HearingFinalFPC(), 0},
        {"FAS finance 2010 FDR2HC", P.FASFinance2010Fees().Fee(FASFee::FDR2HC), 33695},
        {"FAS domestic abuse 2010 Bundle3Final", P.FASDomesticAbuse2010Fees().Fee(FASFee::Bundle3Final), 0},
        {"FAS domestic abuse 2011 TravelFinal", P.FASDomesticAbuse2011Fees().TravelFinal(), 3204},
        {"single CLN junior over-run", P.SingleCounselEventFees().CLN().JuniorCounsel().OverRun, 58950},
        {"single HSN junior event", P.SingleCounselEventFees().HSN().JuniorCounsel().Event, 0},
        {"solicitor advocate CSN event", P.SolicitorAdvocateEventFees().CSN().Solicitor().Event, 115700},
        {"solicitor advocate CSO event", P.SolicitorAdvocateEventFees().CSO().Solicitor().Event, 0},
        {"solicitor advocate FAS HLN under-run with counsel",
         P.SolicitorAdvocateFASEventFees().HLN().Solicitor().UnderRunWithCounsel, 45500},
        {"solicitor advocate FAS CLN junior over-run",
         P.SolicitorAdvocateFASEventFees().CLN().JuniorCounsel().OverRun, 58950},
        {"two counsel JJN leading under-run", P.MultiCounselEventFees().JJN().LeadingCounsel().UnderRun, 63000},
        {"two counsel LSO junior event", P.MultiCounselEventFees().LSO().JuniorCounsel().Event, 0},
    };
    // The row's label is printed on a mismatch, and EXPECT lets the remaining rows run, so one run
    // lists all the wrong figures.
    for (const Case& C : Cases)
        EXPECT_EQ(C.Actual, Pence(C.ExpectedPence)) << C.Where;

    // The 2011 advocacy tables keep the bolt-on percentages.
    EXPECT_EQ(P.FASChildren2011Fees().BoltOnParent(), 25);
    EXPECT_EQ(P.FASChildren2011Fees().BoltOnClient(), 0);
    EXPECT_EQ(P.FASChildren2011Fees().BoltOnExpert(), 20);
    EXPECT_EQ(P.FASCare2010Fees().LastDate(), 0);
}

TEST(DefaultFixedFees, EveryLaterFigureIsTheEarlierLessATenthRoundedHalfUp)
{
    TkrPresets P;
    // Whole pounds for care fees: 2405 * 0.9 = 2164.5 goes up.
    for (int i = 0; i < kr::Claim1AFeeCount; ++i) {
        // The cast needs the fee kinds to be numbered from 0 without gaps up to the count. Raw
        // amounts are in ten-thousandths of a pound, so a pound is 10000 and a penny is 100.
        const int64_t Before = P.Care2010Fees().Fee(Claim1AFee(i)).Raw();
        const int64_t After = P.Care2011Fees().Fee(Claim1AFee(i)).Raw();
        EXPECT_EQ(After % 10000, 0) << kr::Claim1AFeeName(Claim1AFee(i));
        // Both sides are scaled by ten to stay in whole numbers, which makes the limit of half a
        // pound 5000 * 10 = 50000. From 2165 to 1949 the difference is 194900000 - 194850000 =
        // 50000, right on the limit. The bound accepts a half rounded either way; the fixed
        // figures in the first test settle the direction.
        EXPECT_LE(std::abs(After * 10 - Before * 9), 50000) << kr::Claim1AFeeName(Claim1AFee(i));
    }
    // Pence for advocacy fees: 96.35 * 0.9 = 86.715 goes up.
    for (int i = 0; i < kr::FASFeeCount; ++i) {
        const int64_t Before = P.FASChildren2010Fees().Fee(FASFee(i)).Raw();
        const int64_t After = P.FASChildren2011Fees().Fee(FASFee(i)).Raw();
        EXPECT_EQ(After % 100, 0) << kr::FASFeeName(FASFee(i));
        // The same check at penny precision: half a penny is 50 raw, times ten is 500. For 96.35
        // and 86.72 it is 8672000 - 8671500 = 500.
        EXPECT_LE(std::abs(After * 10 - Before * 9), 500) << kr::FASFeeName(FASFee(i));
    }
    // Where the cut lands on a half it goes up.
    EXPECT_EQ(P.FASCare2011Fees().Fee(FASFee::Hearing1FPC), Pence(8672));
}

TEST(DefaultFixedFees, KindsAndTheAdvocacyTableOfAKind)
{
    TkrPresets P;
    EXPECT_EQ(P.Care2014Fees().FeesType(), cftCare2014);
    EXPECT_EQ(P.PFLRSDomesticAbuse2011Fees().FeesType(), pftDomesticAbuse2011);
    // The loop walks the kinds as one unbroken run of numbers, so a kind added between these two
    // ends needs a table as well. ASSERT stops at the first kind without one.
    for (int k = fftCare; k <= fftDomesticAbuse2011; ++k)
        ASSERT_NE(P.FASFees(TFASFeesType(k)), nullptr) << k;
    // Comparing addresses shows that the lookup returns the table held by the presets object
    // itself, not a copy. The kind without a year, fftCare, means the 2010 table.
    EXPECT_EQ(P.FASFees(fftFinance2011), &P.FASFinance2011Fees());
    EXPECT_EQ(P.FASFees(fftCare), &P.FASCare2010Fees());
    // A number outside the known kinds gives a null pointer, so a caller with an unchecked kind
    // has to test the result.
    EXPECT_EQ(P.FASFees(TFASFeesType(10)), nullptr);
}

} // namespace
