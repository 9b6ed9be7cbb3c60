// The tests' calculator of the claim (successfeerule.h) on small cases
// worked by hand, so that the figures every document is held to rest on
// arithmetic a reader can follow: the costs draftsman's fee to the penny,
// in whole minutes and under its minimum, a limited part's VAT rounded
// once on what the limit leaves, and a case that names what it does not
// hold refused plainly.

#include "core/calc/totals/tests/successfeerule.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

namespace rule = kr::rule;
using rule::Pence;
using rule::Percent;

rule::TCase OnePart(rule::TMoney Row, rule::TMoney VatRate = Percent(2000))
{
    rule::TCase C;
    rule::TPart P;
    P.Rows = {Row};
    P.VatRate = VatRate;
    C.Parts.push_back(P);
    return C;
}

rule::TDraftsmanFee Draftsman(int64_t HundredthsPercent, rule::TDraftsmanKind Kind = rule::TDraftsmanKind::LumpSum)
{
    rule::TDraftsmanFee F;
    F.On = true;
    F.Percentage = Percent(HundredthsPercent);
    F.Kind = Kind;
    return F;
}

struct TDraftsmanCase
{
    const char* Name;
    rule::TMoney Row;
    rule::TDraftsmanFee Fee;
    rule::TMoney Minimum;
    bool DraftsmanVat;
    // Worked by hand: the fee and its VAT at 20 %.
    rule::TMoney WantFee, WantVat;
};

rule::TDraftsmanFee Hourly()
{
    rule::TDraftsmanFee F = Draftsman(500, rule::TDraftsmanKind::Hourly);
    F.HourlyRate = 185 * rule::Pound;
    return F;
}

const TDraftsmanCase DraftsmanCases[] = {
    // 5 % of 62,551.50 is 3,127.575: half a penny, up to 3,127.58; VAT
    // 625.516, 625.52.
    {"HalfAPennyUp", Pence(6255150), Draftsman(500), 0, true, Pence(312758), Pence(62552)},
    // 5 % of 1,000.00 is 50.00: at 185.00 an hour 16 whole minutes (16.2),
    // 16 × 185.00 ÷ 60 = 49.333, 49.33; VAT 9.866, 9.87.
    {"WholeMinutes", Pence(100000), Hourly(), 0, true, Pence(4933), Pence(987)},
    // 1 % of 600.00 is 6.00, under the minimum of 100.00; VAT 20.00.
    {"Minimum", Pence(60000), Draftsman(100), Pence(10000), true, Pence(10000), Pence(2000)},
    // As a disbursement, 6.5 % of 939.58 is 61.0727, 61.07; no VAT where
    // the draftsman charges none.
    {"DisbursementWithoutVat", Pence(93958), Draftsman(650, rule::TDraftsmanKind::Disbursement), 0, false,
     Pence(6107), 0},
};

class DraftsmanFeeByHand : public ::testing::TestWithParam<TDraftsmanCase>
{
};

TEST_P(DraftsmanFeeByHand, IsWorkedToThePenny)
{
    const TDraftsmanCase& Want = GetParam();
    rule::TCase C = OnePart(Want.Row);
    C.Parts.at(0).Draftsman = Want.Fee;
    C.DraftsmanMinimum = Want.Minimum;
    C.DraftsmanVat = Want.DraftsmanVat;
    const rule::TBillFigures B = rule::BillFigures(C);
    const bool Disbursement = Want.Fee.Kind == rule::TDraftsmanKind::Disbursement;
    EXPECT_EQ(Disbursement ? B.DraftsmanDisbsNet : B.DraftsmanProfitNet, Want.WantFee);
    EXPECT_EQ(Disbursement ? B.DraftsmanDisbsVat : B.DraftsmanProfitVat, Want.WantVat);
    // The fee comes on top of the part's own costs, which it leaves alone.
    EXPECT_EQ(B.Net(), Want.Row + Want.WantFee);
}

INSTANTIATE_TEST_SUITE_P(Cases, DraftsmanFeeByHand, ::testing::ValuesIn(DraftsmanCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// A part of one row with a success fee of Percentage (%) under a maximum.
rule::TCase LimitedWithShare(rule::TMoney Row, int64_t Percentage, rule::TMoney Maximum, rule::TMoney OwnRate)
{
    rule::TCase C = OnePart(Row);
    C.Parts.at(0).Fee = 0;
    C.Parts.at(0).Limit = {rule::TLimitType::Maximum, Maximum};
    rule::TFee F;
    F.Percentage = Percent(Percentage * 100);
    F.OwnVatRate = OwnRate;
    C.Fees.push_back(F);
    return C;
}

TEST(LimitedPartVatByHand, IsThePartsRateOnWhatTheLimitLeavesRoundedOnce)
{
    // 100.02 with 60 % (60.012, 60.01) is 160.03, limited to 150.04: the
    // cut of 9.99 leaves 50.02 of the share. 20 % of 150.04 is 30.008,
    // 30.01, where the costs' 20.004 and the kept share's 10.004 would
    // each come down to 30.00.
    const rule::TBillFigures B = rule::BillFigures(LimitedWithShare(Pence(10002), 60, Pence(15004), -rule::Pound));
    EXPECT_EQ(B.ProfitNet, Pence(15004));
    EXPECT_EQ(B.ProfitVat, Pence(3001));
}

TEST(LimitedPartVatByHand, AKeptShareAtARateOfItsOwnIsRoundedApart)
{
    // 12,295.37 with 50 % (6,147.685, 6,147.69) is 18,443.06, limited to
    // 18,440.00: the share keeps 6,144.63. The costs' 20 % is 2,459.074,
    // 2,459.07; the kept share's 17.5 % is 1,075.310, 1,075.31.
    const rule::TBillFigures B =
        rule::BillFigures(LimitedWithShare(Pence(1229537), 50, Pence(1844000), Percent(1750)));
    EXPECT_EQ(B.ProfitNet, Pence(1844000));
    EXPECT_EQ(B.ProfitVat, Pence(245907) + Pence(107531));
}

TEST(RuleCase, ThatNamesWhatItDoesNotHoldIsRefused)
{
    rule::TCase NoSuchFee = OnePart(Pence(10000));
    NoSuchFee.Parts.at(0).Fee = 1;
    NoSuchFee.Fees.resize(1);
    EXPECT_THROW(rule::BillFigures(NoSuchFee), std::out_of_range);
    rule::TCase Late = OnePart(Pence(10000));
    Late.Parts.at(0).Draftsman = Draftsman(500);
    Late.Parts.at(0).Draftsman.Start = 1;
    EXPECT_THROW(rule::BillFigures(Late), std::out_of_range);
}

} // namespace
