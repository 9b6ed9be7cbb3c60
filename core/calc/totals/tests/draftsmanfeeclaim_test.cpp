// The costs draftsman's fee as the engine claims it: on the profit of its
// own run of parts as their limits leave it, the success fees in where the
// document claims them, whole minutes for the hourly kind, rounded to the
// penny before anything adds it, the minimum applied, VAT at its part's
// rate (for a disbursement only where the draftsman charges it). Every
// expected figure is worked here in whole pence from the case's numbers.

#include "core/calc/totals/calctotals.h"
#include "core/calc/totals/draftsmanfeeclaim.h"
#include "core/calc/totals/tests/totalsfixture.h"
#include "core/work/costs.h"
#include "core/work/limitation.h"
#include "core/work/successfee.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace kr::test;

// Money in pence, rates in hundredths of a per cent (20 % is 2000).
using TPence = int64_t;

Currency FromPence(TPence P) { return Currency::FromRaw(P * 100); }

// Half a unit up, as the common rounding of positive amounts does.
TPence RoundHalfUp(TPence Numerator, TPence Denominator) { return (2 * Numerator + Denominator) / (2 * Denominator); }

TPence AtRate(TPence Amount, int64_t Rate) { return RoundHalfUp(Amount * Rate, 10000); }

struct TFeeOn
{
    // The part that carries it and the first of its run.
    int Part = 0;
    int First = 0;
    TCDFeeType Type = cfLumpSumProfit;
    int64_t Percentage = 500;
    TPence HourlyRate = 0;
};

struct TCaseParts
{
    // Each part's lump sums, its VAT rate and a maximum limit (0: none).
    std::vector<std::vector<TPence>> Rows;
    std::vector<int64_t> VatRates;
    std::vector<TPence> Maximum;
};

// A bill of lump sums, its parts' costs draftsman's fees and limits.
class DraftsmanBill
{
public:
    DraftsmanBill(const TCaseParts& C, const std::vector<TFeeOn>& Fees)
    {
        for (size_t i = 0; i < C.Rows.size(); ++i) {
            TPart* Part = i == 0 ? F.Part : static_cast<TPart*>(F.Bill.Parts()->Add(nullptr, -1));
            const int64_t Rate = i < C.VatRates.size() ? C.VatRates[i] : 2000;
            Part->VAT()->SetEnabled(Rate != 0);
            Part->VAT()->SetAmount(Currency::FromRaw(Rate * 100));
            auto* Step = static_cast<TProceduralStep*>(Part->ProceduralSteps()->Add(nullptr, -1));
            for (TPence Row : C.Rows[i]) {
                TAttendance& A = TotalsBill::AddWork(*Step->Attendances(), WAIP, 0, 100, "1");
                A.SetLumpSum(FromPence(Row));
            }
            if (i < C.Maximum.size() && C.Maximum[i] != 0) {
                TLimitation* L = Part->IPLimitation();
                L->SetLimitType(ltMaximum);
                L->SetAmount(FromPence(C.Maximum[i]));
                L->SetLimitBill(lbBills);
            }
        }
        for (const TFeeOn& Fee : Fees) {
            auto* Part = static_cast<TPart*>(F.Bill.Parts()->ItemAt(Fee.Part));
            TCDFee* CD = Part->Costs()->CDFee();
            CD->SetEnabled(true);
            CD->SetInterPartes(true);
            CD->SetFeeType(Fee.Type);
            CD->SetAmount(Currency::FromRaw(Fee.Percentage * 100));
            CD->SetHourlyRate(FromPence(Fee.HourlyRate));
            CD->SetPartStart(Fee.First == Fee.Part ? -1 : Fee.First);
        }
    }

    TDraftsmanFeeClaims Claims(TDraftsmanFeeRule Rule)
    {
        TCalcRun Run;
        EXPECT_TRUE(Group.Calculate({&F.Bill}, false, 0, Run));
        Limits = kr::ClaimLimits(*Group.Bill(0), lbBills);
        Rule.Limits = &Limits;
        return kr::DraftsmanFeeClaims(*Group.Bill(0), Rule);
    }

    TotalsBill F;
    TCalcGroup Group;
    TClaimLimits Limits;
};

// What the parts of a run give the fee, each as its limit leaves it.
TPence RunProfit(const TCaseParts& C, int First, int Last)
{
    TPence Sum = 0;
    for (int i = First; i <= Last; ++i) {
        TPence Part = 0;
        for (TPence Row : C.Rows[size_t(i)])
            Part += Row;
        if (size_t(i) < C.Maximum.size() && C.Maximum[size_t(i)] != 0 && Part > C.Maximum[size_t(i)])
            Part = C.Maximum[size_t(i)];
        Sum += Part;
    }
    return Sum;
}

struct TFeeCase
{
    const char* Name;
    TCaseParts Parts;
    std::vector<TFeeOn> Fees;
    TPence Minimum = 0;
    bool DraftsmanVAT = true;
};

class DraftsmanFeeClaims : public ::testing::TestWithParam<TFeeCase>
{
};

TEST_P(DraftsmanFeeClaims, AreTheFeesWorkedByHand)
{
    const TFeeCase& Case = GetParam();
    DraftsmanBill Bill(Case.Parts, Case.Fees);
    TDraftsmanFeeRule Rule;
    Rule.MinimumFee = FromPence(Case.Minimum);
    Rule.DraftsmanVAT = Case.DraftsmanVAT;
    const TDraftsmanFeeClaims Got = Bill.Claims(Rule);
    ASSERT_EQ(Got.Fees.size(), Case.Fees.size());
    for (const TFeeOn& Fee : Case.Fees) {
        SCOPED_TRACE("the fee of part " + std::to_string(Fee.Part));
        const TDraftsmanFeeClaim* G = Got.Of(Fee.Part);
        ASSERT_TRUE(G);
        const TPence Profit = RunProfit(Case.Parts, Fee.First, Fee.Part);
        TPence Worked = 0;
        int64_t Minutes = 0;
        if (Fee.Type == cfHourlyProfit) {
            // Whole minutes of the percentage at the rate, then the minutes'
            // worth to the penny.
            Minutes = Profit * Fee.Percentage * 60 / (10000 * Fee.HourlyRate);
            Worked = RoundHalfUp(Fee.HourlyRate * Minutes, 60);
        } else {
            Worked = RoundHalfUp(Profit * Fee.Percentage, 10000);
        }
        const TPence Claimed = Worked != 0 && Worked < Case.Minimum ? Case.Minimum : Worked;
        const int64_t Rate = size_t(Fee.Part) < Case.Parts.VatRates.size() ? Case.Parts.VatRates[size_t(Fee.Part)] : 2000;
        const bool ChargesVat = Fee.Type != cfDisbursement || Case.DraftsmanVAT;
        EXPECT_EQ(G->First, Fee.First);
        EXPECT_EQ(G->Profit, FromPence(Profit));
        EXPECT_EQ(G->Minutes, Minutes);
        EXPECT_EQ(G->Worked, FromPence(Worked));
        EXPECT_EQ(G->Minimum, Claimed != Worked);
        EXPECT_EQ(G->Fee, FromPence(Claimed));
        EXPECT_EQ(G->VAT, FromPence(ChargesVat ? AtRate(Claimed, Rate) : 0));
    }
}

const TFeeCase FeeCases[] = {
    // 5 % of 1,000.10 + 2,000.05 + 3,000.01: 300.008 to the penny.
    {"a_run_of_three_parts", {{{100010}, {200005}, {300001}}, {}, {}}, {{2, 0}}},
    // 4 % of parts one and two, 6 % of parts three and four, each on its own.
    {"two_fees_at_different_percentages",
     {{{100000}, {50000}, {70000}, {30000}}, {}, {}},
     {{1, 0, cfLumpSumProfit, 400}, {3, 2, cfLumpSumProfit, 600}}},
    // 5 % of 1,270.00 is 63.50; at 175.00 an hour 21.77 minutes, cut to 21.
    {"hourly_in_whole_minutes", {{{127000}}, {}, {}}, {{0, 0, cfHourlyProfit, 500, 17500}}},
    // 2 % of 500.00 is 10.00, under the minimum of 75.00.
    {"the_minimum", {{{50000}}, {}, {}}, {{0, 0, cfLumpSumProfit, 200}}, 7500},
    {"a_disbursement_without_the_draftsmans_vat", {{{80000}}, {}, {}}, {{0, 0, cfDisbursement, 500}}, 0, false},
    {"a_disbursement_with_the_draftsmans_vat", {{{80000}}, {1750}, {}}, {{0, 0, cfDisbursement, 500}}},
    // 5 % of 62,551.50 is 3,127.575: a half penny, up.
    {"a_half_penny", {{{6255150}}, {}, {}}, {{0, 0, cfLumpSumProfit, 500}}},
    // The first part's 3,000.00 held to 2,500.00 by its limit; the fee on
    // the last part at that part's own rate.
    {"a_limited_part_of_the_run", {{{300000}, {100033}}, {2000, 500}, {250000}}, {{1, 0}}},
};

INSTANTIATE_TEST_SUITE_P(Cases, DraftsmanFeeClaims, ::testing::ValuesIn(FeeCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// Where the document claims the fee on the success fees, each part of the
// run gives its own share as its limit leaves it, wherever the fee's line
// is printed; elsewhere the shares give nothing.
TEST(DraftsmanFeeClaimSuccessFees, TakeEachPartsOwnShareAfterItsLimit)
{
    // Parts of 1,000.00 and 2,000.00 at a fee of 10 % printed at the end of
    // the bill; the second held to 2,100.00 with its share of 200.00.
    const TCaseParts C{{{100000}, {200000}}, {}, {0, 210000}};
    DraftsmanBill Bill(C, {{1, 0, cfLumpSumProfit, 500}});
    auto* SF = static_cast<TSuccessFee*>(Bill.F.Bill.SuccessFees()->Add(nullptr, -1));
    SF->SetPercentage(Money("10"));
    SF->SetLocation(sflEndOfBill);
    for (int i = 0; i < 2; ++i)
        static_cast<TPart*>(Bill.F.Bill.Parts()->ItemAt(i))->SetSuccessFeeAssignment(0);
    const TPence Shares = 10000 + (210000 - 200000);
    for (bool OnSuccessFees : {false, true}) {
        SCOPED_TRACE(OnSuccessFees ? "on the success fees" : "on the costs alone");
        TDraftsmanFeeRule Rule;
        Rule.OnSuccessFees = OnSuccessFees;
        const TDraftsmanFeeClaims Got = Bill.Claims(Rule);
        const TDraftsmanFeeClaim* G = Got.Of(1);
        ASSERT_TRUE(G);
        const TPence Profit = 100000 + 200000 + (OnSuccessFees ? Shares : 0);
        EXPECT_EQ(G->Profit, FromPence(Profit));
        EXPECT_EQ(G->Fee, FromPence(RoundHalfUp(Profit * 500, 10000)));
    }
}

} // namespace
