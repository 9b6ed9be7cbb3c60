// The claim of each success fee through the totals engine, held to the
// claim worked by hand (successfeerule.h) from each case's own numbers, over
// a grid of cases: where the fee is printed, which parts are limited, a cap
// on the damages, the VAT rates, and one fee or two on adjacent parts.

#include "core/calc/totals/calctotals.h"
#include "core/calc/totals/tests/successfeerule.h"
#include "core/calc/totals/tests/totalsfixture.h"
#include "core/work/costs.h"
#include "core/work/limitation.h"
#include "core/work/summaryassessment.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace kr::test;
namespace R = kr::rule;

// The grid's dimensions.
enum class TPlacing { EachPart, EndOfPart, LastRelevantPart, EndOfBill };
enum class TLimits { None, Earlier, Last, Every, JustAbove, JustBelow };
enum class TCap { None, Below };
enum class TRates { One, Two, PartAtZero, FeesOwn };
enum class TFees { One, TwoAdjacent };

const char* const PlacingNames[] = {"EachPart", "EndOfPart", "LastRelevantPart", "EndOfBill"};
const char* const LimitNames[] = {"NoLimit", "EarlierPart", "LastPart", "EveryPart", "JustAbove", "JustBelow"};
const char* const CapNames[] = {"NoCap", "CapBelowFee"};
const char* const RateNames[] = {"OneRate", "TwoRates", "PartAtZero", "FeesOwnRate"};
const char* const FeeNames[] = {"OneFee", "TwoFeesAdjacent"};

struct TCell
{
    TPlacing Placing;
    TLimits Limits;
    TCap Cap;
    TRates Rates;
    TFees Fees;
};

// Every value of each dimension meets every value of every other at least
// once (checked below).
const TCell Cells[] = {
    {TPlacing::EachPart, TLimits::JustBelow, TCap::None, TRates::One, TFees::One},
    {TPlacing::EachPart, TLimits::Every, TCap::Below, TRates::Two, TFees::TwoAdjacent},
    {TPlacing::EndOfPart, TLimits::Last, TCap::None, TRates::Two, TFees::One},
    {TPlacing::EndOfPart, TLimits::JustBelow, TCap::Below, TRates::PartAtZero, TFees::TwoAdjacent},
    {TPlacing::LastRelevantPart, TLimits::Every, TCap::None, TRates::PartAtZero, TFees::One},
    {TPlacing::LastRelevantPart, TLimits::JustAbove, TCap::Below, TRates::One, TFees::TwoAdjacent},
    {TPlacing::EndOfBill, TLimits::Last, TCap::None, TRates::PartAtZero, TFees::TwoAdjacent},
    {TPlacing::EndOfBill, TLimits::JustAbove, TCap::Below, TRates::FeesOwn, TFees::One},
    {TPlacing::EachPart, TLimits::Earlier, TCap::None, TRates::PartAtZero, TFees::One},
    {TPlacing::EachPart, TLimits::None, TCap::None, TRates::FeesOwn, TFees::TwoAdjacent},
    {TPlacing::EndOfPart, TLimits::Earlier, TCap::Below, TRates::FeesOwn, TFees::TwoAdjacent},
    {TPlacing::EachPart, TLimits::JustAbove, TCap::None, TRates::Two, TFees::One},
    {TPlacing::LastRelevantPart, TLimits::JustBelow, TCap::None, TRates::FeesOwn, TFees::One},
    {TPlacing::EndOfPart, TLimits::Every, TCap::None, TRates::One, TFees::One},
    {TPlacing::LastRelevantPart, TLimits::Earlier, TCap::None, TRates::Two, TFees::One},
    {TPlacing::EachPart, TLimits::Last, TCap::Below, TRates::FeesOwn, TFees::One},
    {TPlacing::EndOfBill, TLimits::JustBelow, TCap::None, TRates::Two, TFees::One},
    {TPlacing::EndOfBill, TLimits::Earlier, TCap::None, TRates::One, TFees::One},
    {TPlacing::EndOfPart, TLimits::None, TCap::Below, TRates::One, TFees::One},
    {TPlacing::LastRelevantPart, TLimits::None, TCap::None, TRates::Two, TFees::One},
    {TPlacing::LastRelevantPart, TLimits::Last, TCap::None, TRates::One, TFees::One},
    {TPlacing::EndOfBill, TLimits::Every, TCap::None, TRates::FeesOwn, TFees::One},
    {TPlacing::EndOfBill, TLimits::None, TCap::None, TRates::PartAtZero, TFees::One},
    {TPlacing::EndOfPart, TLimits::JustAbove, TCap::None, TRates::PartAtZero, TFees::One},
};

std::string CellName(const TCell& C)
{
    return std::string(PlacingNames[int(C.Placing)]) + "_" + LimitNames[int(C.Limits)] + "_" + CapNames[int(C.Cap)] +
           "_" + RateNames[int(C.Rates)] + "_" + FeeNames[int(C.Fees)];
}

TEST(SuccessFeeClaimGrid, MeetsEveryPairOfValues)
{
    const int Sizes[] = {4, 6, 2, 4, 2};
    std::set<std::tuple<int, int, int, int>> Met;
    for (const TCell& C : Cells) {
        const int V[] = {int(C.Placing), int(C.Limits), int(C.Cap), int(C.Rates), int(C.Fees)};
        for (int a = 0; a < 5; ++a)
            for (int b = a + 1; b < 5; ++b)
                Met.insert({a, V[a], b, V[b]});
    }
    for (int a = 0; a < 5; ++a)
        for (int b = a + 1; b < 5; ++b)
            for (int x = 0; x < Sizes[a]; ++x)
                for (int y = 0; y < Sizes[b]; ++y)
                    EXPECT_TRUE(Met.count({a, x, b, y})) << a << '=' << x << " never meets " << b << '=' << y;
}

// The case of a cell in its own numbers. Parts 0 to 2 are claimed under
// the solicitor's 50 % fee (part 2 under a second fee of 30 % where the
// cell has two), part 3, which no fee covers, stands after them except
// where the fee is printed at the end of its part as the bill's last; part
// 0 and part 2 have costs of assessment, part 1 summarily assessed costs;
// counsel's 50 % fee on counsel's fees in parts 0 to 2 is printed with the
// solicitor's fee, or at each part or the end of the bill where the
// solicitor's is.
R::TCase CaseOf(const TCell& Cell)
{
    R::TCase C;
    const R::TMoney Twenty = R::Percent(2000), SeventeenHalf = R::Percent(1750), Five = R::Percent(500);
    C.Parts.resize(Cell.Placing == TPlacing::EndOfPart ? 3 : 4);
    C.Parts[0].Rows = {R::Pence(123457) + R::Pence(234569)};
    C.Parts[0].CostsRows = {R::Pence(21033)};
    C.Parts[1].Rows = {R::Pence(456789)};
    C.Parts[1].Assessed = R::Pence(12345);
    C.Parts[2].Rows = {R::Pence(98765)};
    C.Parts[2].CostsRows = {R::Pence(4567)};
    if (C.Parts.size() > 3)
        C.Parts[3].Rows = {R::Pence(76543)};
    for (R::TPart& P : C.Parts)
        P.VatRate = Twenty;
    if (Cell.Rates == TRates::Two)
        for (size_t i = 2; i < C.Parts.size(); ++i)
            C.Parts[i].VatRate = SeventeenHalf;
    if (Cell.Rates == TRates::PartAtZero)
        C.Parts[1].VatRate = 0;

    const R::TPlace Place = Cell.Placing == TPlacing::EachPart    ? R::TPlace::EachPart
                            : Cell.Placing == TPlacing::EndOfBill ? R::TPlace::EndOfBill
                                                                  : R::TPlace::LastPart;
    R::TFee A;
    A.Percentage = R::Percent(5000);
    A.Place = Place;
    if (Cell.Cap == TCap::Below) {
        A.Cap = true;
        A.Damages = R::Pence(512345);
        A.CapPercentage = R::Percent(2500);
    }
    C.Fees.push_back(A);
    for (int i = 0; i < 3; ++i)
        C.Parts[size_t(i)].Fee = 0;
    if (Cell.Fees == TFees::TwoAdjacent) {
        R::TFee B;
        B.Percentage = R::Percent(3000);
        B.Place = Place;
        C.Fees.push_back(B);
        C.Parts[2].Fee = 1;
    }
    R::TCounsel& Counsel = C.Counsel.emplace_back();
    Counsel.Fees = {R::Pence(100001), R::Pence(33333), R::Pence(50005)};
    Counsel.Percentage = R::Percent(5000);
    Counsel.Place = Cell.Placing == TPlacing::EachPart    ? R::TCounselPlace::EachPart
                    : Cell.Placing == TPlacing::EndOfBill ? R::TCounselPlace::EndOfBill
                                                          : R::TCounselPlace::WithFee;
    if (Cell.Rates == TRates::FeesOwn) {
        for (R::TFee& F : C.Fees)
            F.OwnVatRate = Five;
        Counsel.OwnVatRate = Five;
    }

    // The limits, set against the costs with the share each part takes.
    std::vector<R::TClaim> Claims;
    for (int F = 0; F < int(C.Fees.size()); ++F)
        Claims.push_back(R::SolicitorClaim(C, F));
    const std::vector<R::TPartLimit> Before = R::Limits(C, Claims);
    const auto Maximum = [&](int Part, R::TMoney Amount) {
        C.Parts[size_t(Part)].Limit = {R::TLimitType::Maximum, Amount};
    };
    const auto WithShare = [&](int Part) {
        const R::TPartLimit& L = Before[size_t(Part)];
        return L.Costs + L.WorkShare + L.CostsShare;
    };
    switch (Cell.Limits) {
    case TLimits::None: break;
    case TLimits::Earlier: Maximum(0, Before[0].Costs + R::Pence(10000)); break;
    case TLimits::Last: Maximum(2, Before[2].Costs - R::Pence(1000)); break;
    case TLimits::Every:
        Maximum(0, Before[0].Costs + R::Pence(10000));
        Maximum(1, Before[1].Costs - R::Pence(500));
        C.Parts[2].Limit = {R::TLimitType::Percentage, R::Percent(9000)};
        break;
    case TLimits::JustAbove: Maximum(1, WithShare(1) + R::Pence(1)); break;
    case TLimits::JustBelow: Maximum(1, WithShare(1) - R::Pence(1)); break;
    }
    return C;
}

Currency Money(R::TMoney Raw) { return Currency::FromRaw(Raw); }

// The bill of a case, as a user would enter it: each row a step of lump
// sums, the costs of assessment as their attendances, counsel's fees as
// counsel's fee disbursements (the first counsel the fixture's leader, the
// others counsel of their own).
class CaseBill
{
public:
    explicit CaseBill(const R::TCase& C)
    {
        F.Bill.VAT()->SetEnabled(C.BillVat);
        for (size_t c = 0; c < C.Counsel.size(); ++c) {
            if (c == 0) {
                CounselCA.push_back(CALeader);
                continue;
            }
            auto* Counsel = static_cast<TCounsel*>(F.Bill.Counsel()->Add(nullptr, -1));
            Counsel->SetDescription(QStringLiteral("Counsel %1").arg(c + 1));
            CounselCA.push_back(F.Bill.FindCAIndex(Counsel->Description()));
        }
        for (size_t i = 0; i < C.Parts.size(); ++i) {
            const R::TPart& P = C.Parts[i];
            TPart* Part = i == 0 ? F.Part : static_cast<TPart*>(F.Bill.Parts()->Add(nullptr, -1));
            Part->VAT()->SetEnabled(P.VatRate != 0);
            Part->VAT()->SetAmount(P.VatRate != 0 ? Money(P.VatRate) : Money(R::Percent(2000)));
            for (R::TMoney Row : P.Rows) {
                auto* Step = static_cast<TProceduralStep*>(Part->ProceduralSteps()->Add(nullptr, -1));
                Lump(*Step->Attendances(), Row);
            }
            for (R::TMoney Row : P.CostsRows)
                Lump(*Part->Costs()->Attendances(), Row);
            if (P.Assessed != 0) {
                auto* Step = static_cast<TProceduralStep*>(Part->ProceduralSteps()->Add(nullptr, -1));
                Step->SummaryAssessmentDetails()->SetEnabled(true);
                Step->SummaryAssessmentDetails()->SetProfit(Money(P.Assessed));
            }
            for (size_t c = 0; c < C.Counsel.size(); ++c)
                if (const R::TMoney Fees = i < C.Counsel[c].Fees.size() ? C.Counsel[c].Fees[i] : 0; Fees != 0) {
                    TDisbursement& D = TotalsBill::AddDisb(*Part->MiscDisbs(), "0", "0");
                    D.SetAmount(Money(Fees));
                    D.SetCounselAssignmentIndex(CounselCA[c]);
                }
            Part->SetSuccessFeeAssignment(P.Fee);
            if (P.Limit.Type != R::TLimitType::None) {
                TLimitation* L = Part->IPLimitation();
                L->SetLimitType(P.Limit.Type == R::TLimitType::Maximum      ? ltMaximum
                                : P.Limit.Type == R::TLimitType::Minimum    ? ltMinimum
                                : P.Limit.Type == R::TLimitType::Percentage ? ltPercentage
                                                                            : ltFixed);
                L->SetAmount(Money(P.Limit.Amount));
                L->SetLimitBill(lbBills);
            }
        }
        for (const R::TFee& Fee : C.Fees) {
            auto* SF = static_cast<TSuccessFee*>(F.Bill.SuccessFees()->Add(nullptr, -1));
            SF->SetPercentage(Money(Fee.Percentage));
            SF->SetVatRate(Money(Fee.OwnVatRate < 0 ? -R::Pound : Fee.OwnVatRate));
            SF->SetLocation(Fee.Place == R::TPlace::EachPart    ? sflEachPart
                            : Fee.Place == R::TPlace::EndOfBill ? sflEndOfBill
                                                                : sflLastPart);
            SF->SetLimit(Fee.Cap);
            SF->SetDamages(Money(Fee.Damages));
            SF->SetLimitPercentage(Money(Fee.CapPercentage));
        }
        for (size_t c = 0; c < C.Counsel.size(); ++c) {
            const R::TCounsel& Of = C.Counsel[c];
            TCounsel* Counsel = F.Bill.CounselFromCA(CounselCA[c]);
            Counsel->SetSuccessFeePercentage(Money(Of.Percentage));
            Counsel->SetSFVatRate(Money(Of.OwnVatRate < 0 ? -R::Pound : Of.OwnVatRate));
            Counsel->SetSFLocation(Of.Place == R::TCounselPlace::EachPart    ? sfclEachPart
                                   : Of.Place == R::TCounselPlace::EndOfBill ? sfclEndoFBill
                                                                             : sfclSuccessFee);
        }
    }

    const TBillCalc& Calculate()
    {
        TCalcRun Run;
        EXPECT_TRUE(Group.Calculate({&F.Bill}, false, 0, Run));
        return *Group.Bill(0);
    }

    TotalsBill F;
    TCalcGroup Group;
    // The counsel assignment of each of the case's counsel.
    std::vector<int> CounselCA;

private:
    static void Lump(TAttendanceList& List, R::TMoney Amount)
    {
        TAttendance& A = TotalsBill::AddWork(List, WAIP, 0, 100, "1");
        A.SetLumpSum(Money(Amount));
    }
};

void ExpectLine(const TClaimLine& Got, const R::TLine& Want, const TClaimFigures& Figures)
{
    EXPECT_EQ(Got.PartIndex, Want.StandsIn);
    EXPECT_EQ(Got.Costs, Want.Costs);
    EXPECT_EQ(Got.Parts, Want.Parts);
    EXPECT_EQ(Figures.Base, Money(Want.Base));
    EXPECT_EQ(Figures.Fee, Money(Want.Fee));
    EXPECT_EQ(Figures.VAT, Money(Want.Vat));
}

void ExpectClaim(const TSuccessFeeClaim* Got, const R::TClaim& Want, const char* Whose)
{
    SCOPED_TRACE(Whose);
    ASSERT_TRUE(Got);
    ASSERT_EQ(Got->Shares.size(), Want.Shares.size());
    for (size_t i = 0; i < Want.Shares.size(); ++i) {
        const TClaimShare& G = Got->Shares[i];
        const R::TShare& W = Want.Shares[i];
        SCOPED_TRACE("share of part " + std::to_string(W.Part));
        EXPECT_EQ(G.PartIndex, W.Part);
        EXPECT_EQ(G.Rate, Money(W.Rate));
        EXPECT_EQ(G.BilledWork.Base, Money(W.Base));
        EXPECT_EQ(G.BilledWork.Uncapped, Money(W.Uncapped));
        EXPECT_EQ(G.BilledWork.Fee, Money(W.Fee));
        EXPECT_EQ(G.BilledWork.VAT, Money(R::AtRate(W.Fee, W.Rate)));
        EXPECT_EQ(G.BilledCosts.Base, Money(W.CostsBase));
        EXPECT_EQ(G.BilledCosts.Fee, Money(W.CostsFee));
        // Lump sums in pence: the exact figures are the billed.
        EXPECT_EQ(G.Work.Fee, G.BilledWork.Fee);
        EXPECT_EQ(G.Costs.Fee, G.BilledCosts.Fee);
    }
    ASSERT_EQ(Got->Lines.size(), Want.Lines.size());
    for (size_t i = 0; i < Want.Lines.size(); ++i) {
        SCOPED_TRACE("line " + std::to_string(i));
        ExpectLine(Got->Lines[i], Want.Lines[i], Got->Lines[i].Billed);
    }
}

void ExpectLimit(const TClaimPartLimit& G, const R::TPartLimit& W)
{
    EXPECT_EQ(G.Costs, Money(W.Costs));
    EXPECT_EQ(G.CostsVAT, Money(W.CostsVat));
    EXPECT_EQ(G.Limited, W.Limited);
    EXPECT_EQ(G.Allowed, Money(W.Allowed));
    EXPECT_EQ(G.LimitedWorkShare, Money(W.LimitedWorkShare));
    EXPECT_EQ(G.LimitedCostsShare, Money(W.LimitedCostsShare));
    // The share's VAT as its lines charge it, each to the penny; costs and
    // share together at the VAT the limit leaves them (the rows' own where
    // it leaves them alone).
    const R::TMoney ShareVat = R::RowVat(W.LimitedWorkShare, W.ShareRate) + R::RowVat(W.LimitedCostsShare, W.ShareRate);
    EXPECT_EQ(G.LimitedShareVAT, Money(ShareVat));
    EXPECT_EQ(G.LimitedCosts, Money(W.LimitedCosts));
    EXPECT_EQ(G.LimitedCostsVAT + G.LimitedShareVAT, Money(W.Limited ? W.LimitedVat : W.CostsVat + ShareVat));
}

// The case as the claim takes it: a cap that falls between pence rounded
// to the penny once (see SuccessFeeClaimCap), stated as damages of that
// much at 100 %, so that the hand-worked claim shares the same cap.
R::TCase CapInPence(R::TCase C)
{
    for (R::TFee& F : C.Fees)
        if (F.Cap) {
            F.Damages = R::ToPenny(R::AtRate(F.Damages, F.CapPercentage));
            F.CapPercentage = R::Percent(10000);
        }
    return C;
}

// A limited line's VAT: the shares of parts no limit changes as a line
// charges them, each limited part's share in pence at its rate (its part's
// VAT was worked with it).
R::TMoney LimitedLineVat(const R::TCase& C, const R::TClaim& Claim, const R::TLine& Line,
                         const std::vector<R::TPartLimit>& L)
{
    R::TMoney Vat = R::UnlimitedSharesVat(C, Claim, Line, L);
    for (int P : Line.Parts)
        if (const R::TPartLimit& Of = L.at(size_t(P)); Of.Limited)
            Vat += R::RowVat(Line.Costs ? Of.LimitedCostsShare : Of.LimitedWorkShare, Of.ShareRate);
    return Vat;
}

class SuccessFeeClaims : public ::testing::TestWithParam<TCell>
{
};

TEST_P(SuccessFeeClaims, AreTheClaimWorkedByHand)
{
    const TCell& Cell = GetParam();
    const R::TCase Entered = CaseOf(Cell);
    CaseBill Bill(Entered);
    const TBillCalc& B = Bill.Calculate();
    const R::TCase C = CapInPence(Entered);

    std::vector<R::TClaim> Want;
    for (int F = 0; F < int(C.Fees.size()); ++F) {
        Want.push_back(R::SolicitorClaim(C, F));
        ExpectClaim(B.SolicitorClaim(F), Want.back(), F == 0 ? "solicitor's fee" : "second fee");
    }
    const R::TClaim Counsel = R::CounselClaim(C, 0);
    ExpectClaim(B.CounselClaim(CALeader), Counsel, "counsel's fee");

    // The totals are the lines, each in the part it stands in.
    R::TMoney Fee = 0, Vat = 0;
    std::vector<R::TMoney> FeeIn(C.Parts.size()), CounselIn(C.Parts.size());
    for (const R::TClaim& Claim : Want)
        for (const R::TLine& L : Claim.Lines) {
            Fee += L.Fee;
            Vat += L.Vat;
            FeeIn[size_t(L.StandsIn)] += L.Fee;
        }
    for (const R::TLine& L : Counsel.Lines)
        CounselIn[size_t(L.StandsIn)] += L.Fee;
    EXPECT_EQ(B.Totals.BilledSuccessFeeNet, Money(Fee));
    EXPECT_EQ(B.Totals.BilledSuccessFeeVAT, Money(Vat));
    EXPECT_EQ(B.Totals.CounselSuccessFeeNet, Money(Counsel.Fee()));
    EXPECT_EQ(B.Totals.CounselSuccessFeeVAT, Money(Counsel.Vat()));
    for (size_t i = 0; i < C.Parts.size(); ++i) {
        EXPECT_EQ(B.Part(int(i))->Totals.BilledSuccessFeeNet, Money(FeeIn[i])) << "part " << i;
        EXPECT_EQ(B.Part(int(i))->Totals.CounselSuccessFeeNet, Money(CounselIn[i])) << "part " << i;
    }

    // Each part's limit holds its costs with its share, for the kind the
    // limit is for and no other.
    const std::vector<R::TPartLimit> Limits = R::Limits(C, Want);
    // The cell is what it says: the cap cuts, the limits cut where they
    // are set (a penny just below, nothing just above).
    ASSERT_TRUE(B.SolicitorClaim(0));
    EXPECT_EQ(B.SolicitorClaim(0)->BilledCapped, Cell.Cap == TCap::Below);
    const bool LimitedParts[][3] = {{false, false, false}, {true, false, false}, {false, false, true},
                                    {true, true, true},    {false, false, false}, {false, true, false}};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Limits[size_t(i)].Limited, LimitedParts[int(Cell.Limits)][i]) << "part " << i;
    if (Cell.Limits == TLimits::JustBelow) {
        // A penny below on the case as entered.
        std::vector<R::TClaim> AsEntered;
        for (int F = 0; F < int(Entered.Fees.size()); ++F)
            AsEntered.push_back(R::SolicitorClaim(Entered, F));
        const R::TPartLimit Below = R::Limits(Entered, AsEntered)[1];
        EXPECT_EQ(Below.WorkShare - Below.LimitedWorkShare, R::Pence(1));
    }
    const TClaimLimits Got = kr::ClaimLimits(B, lbBills);
    const TClaimLimits Other = kr::ClaimLimits(B, lbCLAIM1);
    for (size_t i = 0; i < C.Parts.size(); ++i) {
        SCOPED_TRACE("limit of part " + std::to_string(i));
        const R::TPartLimit& W = Limits[i];
        const TClaimPartLimit* G = Got.Part(int(i));
        ASSERT_TRUE(G);
        ExpectLimit(*G, W);
        EXPECT_FALSE(Other.Part(int(i)) && Other.Part(int(i))->Limited);
    }
    for (int F = 0; F < int(C.Fees.size()); ++F) {
        const TSuccessFeeClaim* Claim = B.SolicitorClaim(F);
        ASSERT_TRUE(Claim && Claim->Lines.size() == Want[size_t(F)].Lines.size());
        for (size_t i = 0; i < Claim->Lines.size(); ++i) {
            SCOPED_TRACE("limited line " + std::to_string(i));
            const R::TLine L = R::LimitedLine(C, Want[size_t(F)], Want[size_t(F)].Lines[i], Limits);
            const TClaimFigures Limited = Got.Limited(*Claim, Claim->Lines[i]);
            EXPECT_EQ(Limited.Fee, Money(L.Fee));
            EXPECT_EQ(Limited.VAT, Money(LimitedLineVat(C, Want[size_t(F)], Want[size_t(F)].Lines[i], Limits)));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Grid, SuccessFeeClaims, ::testing::ValuesIn(Cells),
                         [](const auto& Info) { return CellName(Info.param); });

// Where the fee is printed never moves what it claims: the same case
// printed at each of the places claims the same fees, limited or not.
TEST(SuccessFeeClaimPlacing, NeverMovesTheFees)
{
    for (TLimits Limits : {TLimits::None, TLimits::Every})
        for (TFees Fees : {TFees::One, TFees::TwoAdjacent}) {
            std::vector<Currency> Totals;
            for (TPlacing Placing : {TPlacing::EachPart, TPlacing::LastRelevantPart, TPlacing::EndOfBill}) {
                CaseBill Bill(CaseOf({Placing, Limits, TCap::Below, TRates::Two, Fees}));
                const TBillCalc& B = Bill.Calculate();
                const TClaimLimits L = kr::ClaimLimits(B, lbBills);
                Currency Fee;
                for (const TSuccessFeeClaim& Claim : B.Claims)
                    for (const TClaimLine& Line : Claim.Lines)
                        Fee += L.Limited(Claim, Line).Fee;
                Totals.push_back(Fee);
            }
            EXPECT_EQ(Totals[0], Totals[1]);
            EXPECT_EQ(Totals[0], Totals[2]);
        }
}

// The limits the grid's parts do not meet: a cut deeper than the share on
// the work, which then comes off the share on the costs of assessment
// before the costs, a minimum above costs and share, which raises the
// costs, and a fixed sum below them.
struct TLimitCase
{
    const char* Name;
    R::TLimit Limit;
};

class SuccessFeeClaimLimits : public ::testing::TestWithParam<TLimitCase>
{
};

TEST_P(SuccessFeeClaimLimits, HoldTheCostsWithTheShare)
{
    R::TCase C;
    C.Parts.resize(1);
    C.Parts[0].Rows = {R::Pence(100001)};
    C.Parts[0].CostsRows = {R::Pence(40003)};
    C.Parts[0].VatRate = R::Percent(2000);
    C.Parts[0].Fee = 0;
    C.Parts[0].Limit = GetParam().Limit;
    R::TFee Fee;
    Fee.Percentage = R::Percent(5000);
    Fee.Place = R::TPlace::EachPart;
    C.Fees.push_back(Fee);
    CaseBill Bill(C);
    const TBillCalc& B = Bill.Calculate();
    const R::TClaim Claim = R::SolicitorClaim(C, 0);
    const R::TPartLimit W = R::Limits(C, {Claim})[0];
    const TClaimLimits Limits = kr::ClaimLimits(B, lbBills);
    const TClaimPartLimit* G = Limits.Part(0);
    ASSERT_TRUE(G);
    EXPECT_TRUE(W.Limited);
    ExpectLimit(*G, W);
    EXPECT_EQ(G->Off(), Money(W.Costs + W.WorkShare + W.CostsShare - W.Allowed));
}

// Costs 1,400.04 (1,000.01 of work, 400.03 of assessment), the shares
// 500.01 and 200.02.
const TLimitCase LimitCases[] = {
    {"a_maximum_into_the_share_on_the_costs_of_assessment", {R::TLimitType::Maximum, R::Pence(150000)}},
    {"a_maximum_below_the_costs", {R::TLimitType::Maximum, R::Pence(120000)}},
    {"a_minimum_above_costs_and_share", {R::TLimitType::Minimum, R::Pence(250000)}},
    {"a_fixed_sum_below_them", {R::TLimitType::Fixed, R::Pence(160000)}},
    {"a_percentage", {R::TLimitType::Percentage, R::Percent(8750)}},
};

INSTANTIATE_TEST_SUITE_P(Kinds, SuccessFeeClaimLimits, ::testing::ValuesIn(LimitCases),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// Each counsel's success fee is on that counsel's own fees alone, at that
// counsel's percentage and VAT rate and in that counsel's lines, whoever
// else's fees stand in the same parts.
TEST(SuccessFeeClaimCounsel, EachOnTheirOwnFees)
{
    for (const TPlacing Placing : {TPlacing::LastRelevantPart, TPlacing::EachPart, TPlacing::EndOfBill}) {
        SCOPED_TRACE(PlacingNames[int(Placing)]);
        R::TCase C = CaseOf({Placing, TLimits::None, TCap::None, TRates::Two, TFees::TwoAdjacent});
        R::TCounsel Second = C.Counsel[0];
        Second.Percentage = R::Percent(2000);
        Second.OwnVatRate = R::Percent(500);
        Second.Fees = {0, R::Pence(25001), R::Pence(1333), R::Pence(7777)};
        C.Counsel.push_back(Second);
        CaseBill Bill(C);
        const TBillCalc& B = Bill.Calculate();
        R::TMoney Fee = 0, Vat = 0;
        for (size_t c = 0; c < C.Counsel.size(); ++c) {
            const R::TClaim Want = R::CounselClaim(C, int(c));
            ExpectClaim(B.CounselClaim(Bill.CounselCA[c]), Want, c == 0 ? "first counsel" : "second counsel");
            Fee += Want.Fee();
            Vat += Want.Vat();
        }
        EXPECT_EQ(B.Totals.CounselSuccessFeeNet, Money(Fee));
        EXPECT_EQ(B.Totals.CounselSuccessFeeVAT, Money(Vat));
    }
}

// A bill without VAT charges none on a fee at a rate of its own; "As Part"
// follows the part, whose VAT is then off too.
TEST(SuccessFeeClaimVat, NoneOnAFeesOwnRateWithoutTheBillsVat)
{
    R::TCase C = CaseOf({TPlacing::LastRelevantPart, TLimits::None, TCap::None, TRates::FeesOwn, TFees::One});
    C.BillVat = false;
    CaseBill Bill(C);
    const TBillCalc& B = Bill.Calculate();
    for (const TSuccessFeeClaim& Claim : B.Claims)
        for (const TClaimShare& S : Claim.Shares) {
            EXPECT_EQ(S.Rate, Currency());
            EXPECT_EQ(S.BilledVAT(), Currency());
        }
    EXPECT_EQ(B.Totals.BilledSuccessFeeVAT, Currency());
    EXPECT_EQ(B.Totals.CounselSuccessFeeVAT, Currency());
    EXPECT_EQ(kr::ChargedOwnSFVatRate(Bill.F.Bill.VAT(), Money(R::Percent(500))), Currency());
    EXPECT_EQ(kr::ChargedOwnSFVatRate(Bill.F.Bill.VAT(), -Money(R::Pound)), -Money(R::Pound));
}

// A cap that falls between pence (a quarter of damages of 5,123.45 is
// 1,280.8625) is taken to the penny once, as the bill rounds: the shares,
// each in pence, come to it, so every printed line adds up to the fee.
TEST(SuccessFeeClaimCap, IsInPence)
{
    R::TCase C;
    C.Parts.resize(2);
    C.Parts[0].Rows = {R::Pence(300000)};
    C.Parts[1].Rows = {R::Pence(200000)};
    for (R::TPart& P : C.Parts) {
        P.VatRate = R::Percent(2000);
        P.Fee = 0;
    }
    R::TFee Fee;
    Fee.Percentage = R::Percent(5000);
    Fee.Place = R::TPlace::LastPart;
    Fee.Cap = true;
    Fee.Damages = R::Pence(512345);
    Fee.CapPercentage = R::Percent(2500);
    C.Fees.push_back(Fee);
    CaseBill Bill(C);
    const TSuccessFeeClaim* Claim = Bill.Calculate().SolicitorClaim(0);
    ASSERT_TRUE(Claim);
    // 512,345 pence at 25 %: 128,086.25, half a penny up from a quarter.
    const int64_t CapPence = (int64_t(512345) * 2500 * 2 + 10000) / 20000;
    EXPECT_EQ(Claim->Cap, Money(R::Pence(CapPence)));
    EXPECT_TRUE(Claim->BilledCapped);
    Currency Sum;
    for (const TClaimShare& S : Claim->Shares) {
        EXPECT_EQ(S.BilledWork.Fee.Raw() % 100, 0) << "share of part " << S.PartIndex;
        Sum += S.BilledWork.Fee;
    }
    EXPECT_EQ(Sum, Money(R::Pence(CapPence)));
}

// A document's part that states several bill parts takes every fee of
// them, each on its own shares.
TEST(SuccessFeeClaimParts, ASetOfPartsTakesEveryFeeOfThem)
{
    const R::TCase C =
        CaseOf({TPlacing::LastRelevantPart, TLimits::Every, TCap::None, TRates::Two, TFees::TwoAdjacent});
    CaseBill Bill(C);
    const TBillCalc& B = Bill.Calculate();
    const std::vector<const TSuccessFeeClaim*> On = B.ClaimsOn({1, 2});
    // Both solicitor's fees and counsel's.
    ASSERT_EQ(On.size(), 3u);
    const R::TClaim A = R::SolicitorClaim(C, 0), Second = R::SolicitorClaim(C, 1);
    const TClaimShare SumA = B.SolicitorClaim(0)->SharesOf({1, 2});
    EXPECT_EQ(SumA.BilledWork.Fee, Money(A.Share(1)->Fee));
    const TClaimShare SumB = B.SolicitorClaim(1)->SharesOf({1, 2});
    EXPECT_EQ(SumB.BilledFee(), Money(Second.Share(2)->Fee + Second.Share(2)->CostsFee));
    const TClaimLine Line = B.SolicitorClaim(0)->LineOf({0, 1}, false, 1);
    EXPECT_EQ(Line.Billed.Fee, Money(A.Share(0)->Fee + A.Share(1)->Fee));
    const std::vector<R::TPartLimit> L = R::Limits(C, {A, Second});
    const TClaimPartLimit Both = kr::ClaimLimits(B, lbBills).SumOf({1, 2});
    EXPECT_EQ(Both.Off(), Money(L[1].Costs + L[1].WorkShare + L[1].CostsShare - L[1].Allowed + L[2].Costs +
                                L[2].WorkShare + L[2].CostsShare - L[2].Allowed));
    EXPECT_EQ(Both.Fee, -1);
}

} // namespace
