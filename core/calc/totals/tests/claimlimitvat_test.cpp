// A limited part's VAT as the limit leaves it: the part's rate on what
// remains of its costs and its share of the success fee, rounded once,
// wherever the cut falls; where the share is charged at a rate of its own,
// each rate on what remains at it, each rounded once. The share's VAT is in
// pence, as its line charges it. Expected figures are worked here in pence.

#include "core/calc/totals/calctotals.h"
#include "core/calc/totals/tests/pence.h"
#include "core/calc/totals/tests/totalsfixture.h"
#include "core/work/limitation.h"
#include "core/work/successfee.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace kr::test;

struct TLimitVatCase
{
    const char* Name;
    // The part's rows, its rate, the success fee's percentage and own rate
    // (negative: the part's), and the maximum the part is limited to.
    std::vector<TPence> Rows;
    int64_t PartRate;
    int64_t FeePercentage;
    int64_t FeeRate;
    TPence Maximum;
};

class ClaimLimitVat : public ::testing::TestWithParam<TLimitVatCase>
{
};

TEST_P(ClaimLimitVat, IsWorkedAfreshOnWhatTheLimitLeaves)
{
    const TLimitVatCase& C = GetParam();
    TotalsBill F;
    F.Part->VAT()->SetAmount(Currency::FromRaw(C.PartRate * 100));
    // Each row a step of its own, so that the rows' VAT (each rounded) is
    // not the part's rate on their sum.
    TPence Costs = 0;
    for (TPence Row : C.Rows) {
        auto* Step = static_cast<TProceduralStep*>(F.Part->ProceduralSteps()->Add(nullptr, -1));
        TotalsBill::AddWork(*Step->Attendances(), WAIP, 0, 100, "1").SetLumpSum(FromPence(Row));
        Costs += Row;
    }
    auto* Fee = static_cast<TSuccessFee*>(F.Bill.SuccessFees()->Add(nullptr, -1));
    Fee->SetPercentage(Currency::FromRaw(C.FeePercentage * 100));
    Fee->SetVatRate(C.FeeRate < 0 ? Currency::FromPounds(-1) : Currency::FromRaw(C.FeeRate * 100));
    Fee->SetLocation(sflEachPart);
    F.Part->SetSuccessFeeAssignment(0);
    TLimitation* L = F.Part->IPLimitation();
    L->SetLimitType(ltMaximum);
    L->SetAmount(FromPence(C.Maximum));
    L->SetLimitBill(lbBills);

    TCalcGroup Group;
    TCalcRun Run;
    ASSERT_TRUE(Group.Calculate({&F.Bill}, false, 0, Run));
    const TClaimLimits Limits = kr::ClaimLimits(*Group.Bill(0), lbBills);
    const TClaimPartLimit* G = Limits.Part(0);
    ASSERT_TRUE(G);

    const TPence Share = RoundHalfUp(Costs * C.FeePercentage, 10000);
    const TPence Cut = Costs + Share - C.Maximum;
    ASSERT_GT(Cut, 0) << "the case must be limited";
    const TPence KeptShare = Cut >= Share ? 0 : Share - Cut;
    const TPence KeptCosts = Cut >= Share ? Costs - (Cut - Share) : Costs;
    const int64_t ShareRate = C.FeeRate < 0 ? C.PartRate : C.FeeRate;
    const TPence ShareVat = AtRate(KeptShare, ShareRate);
    const TPence Vat = ShareRate == C.PartRate || KeptShare == 0
                           ? AtRate(KeptCosts + KeptShare, C.PartRate)
                           : AtRate(KeptCosts, C.PartRate) + AtRate(KeptShare, ShareRate);
    EXPECT_TRUE(G->Limited);
    EXPECT_EQ(G->LimitedWorkShare, FromPence(KeptShare));
    EXPECT_EQ(G->LimitedCosts, FromPence(KeptCosts));
    EXPECT_EQ(G->LimitedShareVAT, FromPence(ShareVat));
    EXPECT_EQ(G->LimitedCostsVAT + G->LimitedShareVAT, FromPence(Vat));
    // Unlimited, the share's VAT is as its line charges it, in pence.
    EXPECT_EQ(G->OffVAT(), G->CostsVAT + FromPence(AtRate(Share, ShareRate) - Vat));
}

// The rows come to 1,000.03 with VAT of 200.00 (each row rounded), the
// share at 50 % to 500.02 (500.015 up).
const TLimitVatCase LimitVatCases[] = {
    // 1,400.00 of 1,500.05: the cut falls on the share alone, which keeps
    // 399.97; the VAT is 20 % of 1,400.00, not the rows' VAT with the kept
    // share's.
    {"the_share_cut_at_one_rate", {50001, 50001, 1}, 2000, 5000, -1, 140000},
    // 900.00: the share goes and the costs are cut.
    {"the_costs_cut_at_one_rate", {50001, 50001, 1}, 2000, 5000, -1, 90000},
    // The fee at 5 % VAT of its own: each rate on what remains at it.
    {"the_share_at_a_rate_of_its_own", {50001, 50001, 1}, 2000, 5000, 500, 140333},
};

INSTANTIATE_TEST_SUITE_P(Cases, ClaimLimitVat, ::testing::ValuesIn(LimitVatCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

} // namespace
