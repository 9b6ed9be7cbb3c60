// The costs draftsman's fees beside the success fees and the limits, in the
// bill of costs, the breakdown of costs, the statement of costs, the N260,
// the N260A and the N260B: every document's net, VAT and total held, with
// no tolerance, to the claim the tests' calculator works out from each
// case's own numbers (successfeerule.h), never to a figure of the program.
//
// The cases are a pairwise grid (every two values of any two dimensions
// meet in some case): the costs draftsman's fee (none; a percentage of its
// own part; of a run of parts; whole minutes at an hourly rate; under the
// minimum fee; as a disbursement, with and without VAT; two fees at
// different percentages), the limits (none; on a part of the run with no
// success fee; cutting the share only; cutting into the costs; a minimum,
// a percentage and a fixed sum), the breakdown's parts (one per bill part,
// or bill parts 2 and 3 as one), where the success fee is printed (or none),
// the VAT (one rate, two rates, the fee's own rate) and whether the
// documents work the draftsman's fees with the success fees in.

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/calc/totals/tests/successfeerule.h"
#include "core/model/casedetails.h"
#include "core/work/attendance.h"
#include "core/work/attlist.h"
#include "core/work/costs.h"
#include "export/billmodel/exportingbill.h"
#include "export/billmodel/exportingbillschedules.h"
#include "forms/breakdown.h"
#include "forms/breakdownlayouts.h"
#include "forms/breakdownschedules.h"
#include "forms/n260abvariants.h"
#include "forms/n260template.h"
#include "forms/tests/breakdownclaimfixture.h"
#include "tests/support/utf8.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using kr::test::Q;
using kr::test::breakdownclaims::Money;
using kr::test::breakdownclaims::Text;
namespace rule = kr::rule;

// --- The grid ---------------------------------------------------------------------

enum class TDraftsman { None, OwnPart, Run, Hourly, Minimum, Disbursement, DisbursementNoVat, TwoFees };
enum class TLimitAt { None, OutsideTheFee, ShareOnly, IntoTheCosts, Minimum, Percentage, Fixed };
enum class TFeePlace { None, EachPart, LastPart, EndOfBill };
enum class TVat { One, Two, OwnRate };

inline constexpr std::array DraftsmanNames{"none", "own part", "run", "hourly", "minimum", "disbursement",
                                          "disbursement without VAT", "two fees"};
inline constexpr std::array LimitNames{"none", "outside the fee", "share only", "into the costs", "minimum",
                                      "percentage", "fixed"};
inline constexpr std::array PlaceNames{"no success fee", "each part", "last part", "end of bill"};
inline constexpr std::array VatNames{"one rate", "two rates", "fee's own rate"};

// Each dimension's number of values, in the order of TCell's fields.
inline constexpr std::array<int, 6> Sizes{int(DraftsmanNames.size()), int(LimitNames.size()), 2,
                                          int(PlaceNames.size()), int(VatNames.size()), 2};

struct TCell
{
    TDraftsman Draftsman;
    TLimitAt Limit;
    bool Merged;
    TFeePlace Place;
    TVat Vat;
    bool OnSuccessFees;
};

TCell CellOf(const std::array<int, 6>& V)
{
    return {TDraftsman(V[0]), TLimitAt(V[1]), V[2] != 0, TFeePlace(V[3]), TVat(V[4]), V[5] != 0};
}

std::string CellName(const TCell& C)
{
    return std::string("draftsman ") + DraftsmanNames.at(size_t(C.Draftsman)) + ", limit " +
           LimitNames.at(size_t(C.Limit)) + (C.Merged ? ", parts 2 and 3 as one" : ", a part each") + ", " +
           PlaceNames.at(size_t(C.Place)) + ", " + VatNames.at(size_t(C.Vat)) +
           (C.OnSuccessFees ? ", on the success fees" : ", not on the success fees");
}

// The pairwise grid: every value of the two largest dimensions against
// each other, the others chosen in turn to meet the most pairs not met
// yet (on a tie, the values tied taken in turn case by case, so that the
// cases past the pairs still mix their values: a draftsman's fee beside a
// success fee and a limit at once); then a case for each pair still unmet.
// Deterministic, so the cases keep their numbers from run to run.
std::vector<std::array<int, 6>> PairwiseGrid()
{
    using TPair = std::array<int, 4>; // dimension, value, dimension, value
    std::set<TPair> Unmet;
    for (int a = 0; a < 6; ++a)
        for (int b = a + 1; b < 6; ++b)
            for (int x = 0; x < Sizes.at(size_t(a)); ++x)
                for (int y = 0; y < Sizes.at(size_t(b)); ++y)
                    Unmet.insert({a, x, b, y});
    const auto Meet = [&Unmet](const std::array<int, 6>& Row, int Upto) {
        for (int a = 0; a < Upto; ++a)
            for (int b = a + 1; b < Upto; ++b)
                Unmet.erase({a, Row.at(size_t(a)), b, Row.at(size_t(b))});
    };
    std::vector<std::array<int, 6>> Grid;
    const auto Fill = [&](std::array<int, 6> Row, int From) {
        for (int d = From; d < 6; ++d) {
            std::vector<int> Best;
            int BestMet = -1;
            for (int v = 0; v < Sizes.at(size_t(d)); ++v) {
                int Met = 0;
                for (int e = 0; e < d; ++e)
                    Met += int(Unmet.count({e, Row.at(size_t(e)), d, v}));
                if (Met > BestMet)
                    Best.clear();
                if (Met >= BestMet) {
                    Best.push_back(v);
                    BestMet = Met;
                }
            }
            Row.at(size_t(d)) = Best.at(Grid.size() % Best.size());
        }
        Meet(Row, 6);
        Grid.push_back(Row);
    };
    for (int x = 0; x < Sizes[0]; ++x)
        for (int y = 0; y < Sizes[1]; ++y)
            Fill({x, y, 0, 0, 0, 0}, 2);
    while (!Unmet.empty()) {
        const TPair P = *Unmet.begin();
        std::array<int, 6> Row{};
        Row.at(size_t(P[0])) = P[1];
        Row.at(size_t(P[2])) = P[3];
        // The named pair is met whatever the others take.
        Grid.push_back(Row);
        Meet(Row, 6);
    }
    return Grid;
}

// --- The case's numbers --------------------------------------------------------------

// Three bill parts of documents' work at 125.00 an hour, at times that
// leave fractions of a penny; the solicitor's fee of 50 % on parts 2 and 3.
constexpr int64_t RatePounds = 125;
constexpr int Minutes[] = {1187, 451, 263};
constexpr int64_t SuccessFeePercent = 50;

rule::TMoney Row(int64_t Mins)
{
    return rule::ToPenny(rule::DivideHalfEven(__int128(Mins) * RatePounds * rule::Pound, 60));
}

rule::TDraftsmanFee Fee(int64_t HundredthsPercent, int Start, rule::TDraftsmanKind Kind = rule::TDraftsmanKind::LumpSum)
{
    rule::TDraftsmanFee F;
    F.On = true;
    F.Percentage = rule::Percent(HundredthsPercent);
    F.Start = Start;
    F.Kind = Kind;
    if (Kind == rule::TDraftsmanKind::Hourly)
        F.HourlyRate = 185 * rule::Pound;
    return F;
}

// The case of a cell in the rule's terms.
rule::TCase CaseOf(const TCell& C)
{
    rule::TCase Case;
    Case.OnCosts = false;
    Case.DraftsmanOnSuccessFees = C.OnSuccessFees;
    for (int p = 0; p < 3; ++p) {
        rule::TPart P;
        P.Rows = {Row(Minutes[p])};
        P.VatRate = C.Vat == TVat::Two && p < 2 ? rule::Percent(1750) : rule::Percent(2000);
        P.Fee = C.Place != TFeePlace::None && p > 0 ? 0 : -1;
        Case.Parts.push_back(P);
    }
    if (C.Place != TFeePlace::None) {
        rule::TFee F;
        F.Percentage = rule::Percent(SuccessFeePercent * 100);
        F.Place = C.Place == TFeePlace::EachPart   ? rule::TPlace::EachPart
                  : C.Place == TFeePlace::LastPart ? rule::TPlace::LastPart
                                                   : rule::TPlace::EndOfBill;
        if (C.Vat == TVat::OwnRate)
            F.OwnVatRate = rule::Percent(1750);
        Case.Fees.push_back(F);
    }
    std::vector<rule::TPart>& P = Case.Parts;
    switch (C.Draftsman) {
    case TDraftsman::None: break;
    case TDraftsman::OwnPart: P.at(2).Draftsman = Fee(500, -1); break;
    case TDraftsman::Run: P.at(2).Draftsman = Fee(500, 0); break;
    case TDraftsman::Hourly: P.at(2).Draftsman = Fee(725, 1, rule::TDraftsmanKind::Hourly); break;
    case TDraftsman::Minimum:
        // 1 % of part 1's costs, under the minimum fee.
        P.at(0).Draftsman = Fee(100, -1);
        Case.DraftsmanMinimum = 100 * rule::Pound;
        break;
    case TDraftsman::Disbursement: P.at(2).Draftsman = Fee(650, 0, rule::TDraftsmanKind::Disbursement); break;
    case TDraftsman::DisbursementNoVat:
        P.at(1).Draftsman = Fee(650, -1, rule::TDraftsmanKind::Disbursement);
        Case.DraftsmanVat = false;
        break;
    case TDraftsman::TwoFees:
        P.at(1).Draftsman = Fee(400, 0);
        P.at(2).Draftsman = Fee(600, -1);
        break;
    }
    // The limits, against the parts' costs with their shares.
    std::vector<rule::TClaim> Claims;
    for (int F = 0; F < int(Case.Fees.size()); ++F)
        Claims.push_back(rule::SolicitorClaim(Case, F));
    const auto Share = [&](int p) {
        for (const rule::TClaim& Claim : Claims)
            if (const rule::TShare* S = Claim.Share(p))
                return S->Fee;
        return rule::TMoney(0);
    };
    const auto WithShare = [&](int p) { return rule::Sum(P.at(size_t(p)).Rows) + Share(p); };
    const auto Limit = [&](int p, rule::TLimitType Type, rule::TMoney Amount) {
        P.at(size_t(p)).Limit = {Type, Amount};
    };
    switch (C.Limit) {
    case TLimitAt::None: break;
    case TLimitAt::OutsideTheFee: Limit(0, rule::TLimitType::Maximum, WithShare(0) - rule::Pence(10007)); break;
    case TLimitAt::ShareOnly:
        // Half the share (the costs alone a pound and a penny under where
        // the part takes none).
        Limit(1, rule::TLimitType::Maximum,
              WithShare(1) - (Share(1) ? rule::ToPenny(Share(1) / 2) : rule::Pence(101)));
        break;
    case TLimitAt::IntoTheCosts:
        Limit(1, rule::TLimitType::Maximum, WithShare(1) - Share(1) - rule::Pence(20013));
        break;
    case TLimitAt::Minimum: Limit(2, rule::TLimitType::Minimum, WithShare(2) + rule::Pence(15055)); break;
    case TLimitAt::Percentage: Limit(1, rule::TLimitType::Percentage, rule::Percent(8750)); break;
    case TLimitAt::Fixed: Limit(2, rule::TLimitType::Fixed, WithShare(2) - rule::Pence(33333)); break;
    }
    return Case;
}

// The same case as the statements for summary assessment claim it: no
// solicitor's success fee, each part's limit on its costs alone.
rule::TCase WithoutSolicitorsFees(rule::TCase Case)
{
    Case.Fees.clear();
    for (rule::TPart& P : Case.Parts)
        P.Fee = -1;
    return Case;
}

struct DraftsmanFeeClaim : kr::test::breakdownclaims::BreakdownClaimFixture
{
    // The bill of the case, made afresh from the rule's own numbers: each
    // part's documents' work and its costs draftsman's fee, the
    // draftsman's settings.
    void Build(const TCell& C, const rule::TCase& Case)
    {
        App.Options().SetDraftsmansMinFee(Money(Case.DraftsmanMinimum));
        App.Options().SetDraftsmanVAT(Case.DraftsmanVat);
        NewBill(Case);
        for (int p = 0; p < int(Case.Parts.size()); ++p) {
            const rule::TPart& R = Case.Parts.at(size_t(p));
            TPart& P = AddPart(Case, p, C.Merged && p == 2 ? 2 : p + 1, RatePounds);
            auto* A = static_cast<TAttendance*>(P.Documents()->Add(nullptr, -1));
            A->SetDescription(Q("Perusal of papers"));
            A->SetFeeEarnerName(Q("Earner"));
            A->SetRateClass(rcPreparation);
            A->SetTime(Minutes[p]);
            if (R.Draftsman.On) {
                TCDFee* Fee = P.Costs()->CDFee();
                Fee->SetEnabled(true);
                Fee->SetInterPartes(true);
                Fee->SetAmount(Money(R.Draftsman.Percentage));
                Fee->SetPartStart(R.Draftsman.Start);
                Fee->SetFeeType(R.Draftsman.Kind == rule::TDraftsmanKind::Disbursement ? cfDisbursement
                                : R.Draftsman.Kind == rule::TDraftsmanKind::Hourly     ? cfHourlyProfit
                                                                                       : cfLumpSumProfit);
                Fee->SetHourlyRate(Money(R.Draftsman.HourlyRate));
            }
        }
    }

    // The bill of costs as the export feeds and calculates it.
    TExportingBillSchedules& Bill(bool OnSuccessFees)
    {
        auto* Doc = dynamic_cast<TExportingBill*>(Cur.Bill()->CaseDetails()->ExportingBill());
        Doc->Clear();
        Doc->SetCDFeeOnSuccessFee(OnSuccessFees);
        Doc->SetSuccessFeeOnCostsOfAssessment(false);
        Cur.Bill()->CommitExportParts(bekBill, Doc->SplitCLSIP());
        bool NotClaimed = false;
        Cur.Bill()->AddWorkToBill(NotClaimed, dtFiles);
        return *Doc->Schedules();
    }

    // A document of the breakdown family, its fees worked with the success
    // fees in or not.
    template <class T>
    void Feed(const char* Name, const char* Folder, bool OnSuccessFees)
    {
        BreakdownClaimFixture::Feed<T>(Name, Folder, [OnSuccessFees](TBreakdown& Doc) {
            Doc.SetCDFeeOnSuccessFee(OnSuccessFees);
            Doc.SetSuccessFeeOnCostsOfAssessment(false);
        });
    }
};

// The grid meets every pair of values of every two dimensions, and holds
// a case where each costs draftsman's fee meets a success fee and a limit.
TEST(DraftsmanFeeGrid, MeetsEveryPairOfValues)
{
    const std::vector<std::array<int, 6>> Grid = PairwiseGrid();
    for (int a = 0; a < 6; ++a)
        for (int b = a + 1; b < 6; ++b)
            for (int x = 0; x < Sizes.at(size_t(a)); ++x)
                for (int y = 0; y < Sizes.at(size_t(b)); ++y) {
                    bool Met = false;
                    for (const auto& Row : Grid)
                        Met = Met || (Row.at(size_t(a)) == x && Row.at(size_t(b)) == y);
                    EXPECT_TRUE(Met) << "dimension " << a << " value " << x << " never meets dimension " << b
                                     << " value " << y;
                }
}

// The bill of costs, the breakdown and the statement of costs claim the
// profit costs with the solicitor's fee under each part's limit (its VAT
// as the limit recomputes it), and each costs draftsman's fee on the
// claimed profit of its own run, whichever breakdown part states it.
TEST_F(DraftsmanFeeClaim, EveryDocumentStatesTheRulesClaim)
{
    const std::vector<std::array<int, 6>> Grid = PairwiseGrid();
    for (size_t n = 0; n < Grid.size(); ++n) {
        const TCell C = CellOf(Grid.at(n));
        const std::string Name = "case " + std::to_string(n + 1) + ": " + CellName(C);
        const rule::TCase Case = CaseOf(C);
        const rule::TBillFigures Rule = rule::BillFigures(Case);
        const rule::TBillFigures Statements = rule::BillFigures(WithoutSolicitorsFees(Case));
        Build(C, Case);
        const auto Check = [&](const char* Document, const rule::TBillFigures& Want, Currency Net, Currency Vat,
                               Currency Total) {
            SCOPED_TRACE(Name + ", " + Document);
            EXPECT_EQ(Text(Net), Text(Money(Want.Net())));
            EXPECT_EQ(Text(Vat), Text(Money(Want.Vat())));
            EXPECT_EQ(Text(Total), Text(Money(Want.Net() + Want.Vat())));
        };
        {
            const TExportingBillSchedules& S = Bill(C.OnSuccessFees);
            // The bill states parts 2 and 3 as one of its parts: their
            // work one row a rate, its VAT worked on the row.
            const rule::TBillFigures Printed = C.Merged ? rule::BillFigures(Case, {1, 2}) : Rule;
            Check("bill", Printed, S.NetTotalIP(), S.VatTotalIP(), S.GrandTotalIP());
        }
        Feed<TBreakdownTableTemplate>("Breakdown of Costs IP", "Breakdowns & Statements", C.OnSuccessFees);
        Check("breakdown", Rule, S().NetTotalIP(), S().VatTotalIP(), S().GrandTotalIP());
        Feed<TSASTableTemplate>("Statement of Costs IP", "Breakdowns & Statements", C.OnSuccessFees);
        Check("statement", Rule, S().NetTotalIP(), S().VatTotalIP(), S().GrandTotalIP());
        Feed<TN260>("N260 - Statement of Costs for Summary Assessment", "Court Forms", C.OnSuccessFees);
        Check("N260", Statements, S().NetTotalIP(), S().VatTotalIP(), S().GrandTotalIP());
        Feed<TN260Av2>("N260A v2 - Interim Application", "Court Forms", C.OnSuccessFees);
        Check("N260A", Statements, S().N260ABProfitClaimed() + S().N260ABDisbsSummaryDisbs(),
              S().N260ABProfitClaimedVAT() + S().N260ABDisbsSummaryVAT(), S().N260ABGrandTotal());
        Feed<TN260Bv2>("N260B v2 - Trial", "Court Forms", C.OnSuccessFees);
        Check("N260B", Statements, S().N260ABProfitClaimed() + S().N260ABDisbsSummaryDisbs(),
              S().N260ABProfitClaimedVAT() + S().N260ABDisbsSummaryVAT(), S().N260ABGrandTotal());
    }
}

} // namespace
