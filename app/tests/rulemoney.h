// The money a bill claims by the rule of its success fees, worked by the
// tests' own calculator (kr::rule) from the case's numbers, for the tests
// that hold the documents and the bill to it.
#pragma once

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/bill/partwalk.h"
#include "core/calc/totals/calctotals.h"
#include "core/calc/totals/tests/successfeerule.h"
#include "core/work/counsel.h"
#include "core/work/limitation.h"
#include "core/work/successfee.h"
#include "core/work/summaryassessment.h"
#include "core/work/vat.h"
#include "export/billmodel/enginetotals.h"
#include "export/billmodel/exportingbill.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace kr::test {
namespace {

using TPence = int64_t;

TPence ToPence(Currency C)
{
    // Ten-thousandths to pence, half away from zero.
    const int64_t R = C.Raw();
    return R >= 0 ? (R + 50) / 100 : -((-R + 50) / 100);
}

// The five figures of the rule.
struct TMoney
{
    TPence Profit = 0, VAT = 0, Counsel = 0, Disbs = 0, Total = 0;
    // Of the profit costs, counsel's attendances, which a bill of costs
    // counts as profit and a statement as counsel's fees.
    TPence CounselAtts = 0;
};

// The bill's parts' VAT rates (none where the bill's VAT is off).
Currency PartRate(const TBill& Bill, const TPart& Part)
{
    return Bill.VAT() && Bill.VAT()->Enabled() && Part.VAT() ? Part.VAT()->Amount() : Currency();
}

// Each counsel's success fee as the parts share it: the lines the engine
// claims where every counsel's fee is claimed at each part (the lines of
// one counsel come to the percentage of all their fees wherever they are
// claimed), each line's VAT at the fee's own rate or its part's.
Currency CounselFeesVatByPart(TBill& Bill)
{
    std::vector<TSuccessFeeCounselLocation> Was;
    for (int c = 0; c < Bill.Counsel()->Count(); ++c) {
        auto* Counsel = static_cast<TCounsel*>(Bill.Counsel()->ItemAt(c));
        Was.push_back(Counsel->SFLocation());
        Counsel->SetSFLocation(sfclEachPart);
    }
    TCalcGroup EachPart;
    const bool Ran = kr::CalculateAsBilled(Bill, EachPart);
    for (int c = 0; c < Bill.Counsel()->Count(); ++c)
        static_cast<TCounsel*>(Bill.Counsel()->ItemAt(c))->SetSFLocation(Was[size_t(c)]);
    EXPECT_TRUE(Ran);
    return Ran ? EachPart.Bill(0)->Totals.CounselSuccessFeeVAT : Currency();
}

// The money of kr::rule's calculator, in ten-thousandths, as a Currency's.
kr::rule::TMoney RuleOf(Currency C) { return C.Raw(); }

// What the bill claims by the rule (inter partes), worked by the tests'
// own calculator of success fees (kr::rule) from the case's numbers: each
// part's printed profit costs (the engine's rows as the bill prints them),
// of them the work no solicitors' fee is worked on, the summarily assessed
// profit where the bill claims the fees on it, each part's limit, VAT rate
// and fee, and each fee's percentage, own VAT rate, cap, damages and place.
// The calculator shares each fee over its parts, caps it once, holds each
// part within its limit with its share and charges each line its VAT; a
// part whose costs the limit leaves keeps its rows' VAT. Counsel's success
// fees are the engine's, their VAT share by share. Without SolicitorsFees,
// the same claim less the solicitors' success fees: each part's own costs
// under its own limit, as the statements for summary assessment claim
// them.
TMoney RuleMoney(TBill& Bill, const TCalcGroup& Totals, bool SolicitorsFees = true)
{
    namespace R = kr::rule;
    const TBillCalc* Calc = Totals.Bill(0);
    const TTotals& T = Calc->Totals;
    const bool OnAssessed = kr::BillClaimsThroughSummary(Bill, dtCounselSuccessFees, ppNone);
    const bool BillVatOn = Bill.VAT() && Bill.VAT()->Enabled();
    R::TCase C;
    C.BillVat = BillVatOn;
    C.OnCosts = false;
    C.OnAssessed = OnAssessed;
    for (int p = 0; p < Bill.Parts()->Count(); ++p) {
        const auto* Part = static_cast<const TPart*>(Bill.Parts()->ItemAt(p));
        const TTotals& PT = Calc->Part(p)->Totals;
        R::TPart P;
        P.Rows = {RuleOf(PT.BilledProfitIP)};
        P.CounselAtts = RuleOf(PT.BilledProfitIP - PT.BilledProfitForSuccessFee());
        for (int s = 0; s < Part->ProceduralSteps()->Count(); ++s)
            if (const TSummaryAssessmentDetails* SA =
                    static_cast<const TProceduralStep*>(Part->ProceduralSteps()->ItemAt(s))->SummaryAssessmentDetails();
                SA->Enabled())
                P.Assessed += RuleOf(SA->Profit());
        P.VatRate = RuleOf(PartRate(Bill, *Part));
        P.Fee = SolicitorsFees ? Part->SuccessFeeAssignment() : -1;
        if (const TLimitation* L = Part->IPLimitation(); !Part->Excluded() && L->HasLimitation(lbBills)) {
            P.Limit.Amount = RuleOf(L->Amount());
            P.Limit.Type = L->LimitType() == ltMaximum   ? R::TLimitType::Maximum
                           : L->LimitType() == ltMinimum ? R::TLimitType::Minimum
                           : L->LimitType() == ltFixed   ? R::TLimitType::Fixed
                                                         : R::TLimitType::Percentage;
        }
        C.Parts.push_back(P);
    }
    for (int k = 0; k < Bill.SuccessFees()->Count(); ++k) {
        const auto* SF = static_cast<const TSuccessFee*>(Bill.SuccessFees()->ItemAt(k));
        R::TFee F;
        F.Percentage = RuleOf(SF->Percentage());
        F.OwnVatRate = SF->VatRate() < Currency() ? -R::Pound : RuleOf(SF->VatRate());
        F.Cap = SF->Limit();
        F.Damages = RuleOf(SF->Damages());
        F.CapPercentage = RuleOf(SF->LimitPercentage());
        F.Place = SF->Location() == sflEachPart ? R::TPlace::EachPart
                  : SF->Location() == sflEndOfBill ? R::TPlace::EndOfBill
                                                   : R::TPlace::LastPart;
        C.Fees.push_back(F);
    }
    std::vector<R::TClaim> Claims;
    for (int k = 0; k < int(C.Fees.size()); ++k)
        Claims.push_back(R::SolicitorClaim(C, k));
    const std::vector<R::TPartLimit> Limits = R::Limits(C, Claims);
    R::TMoney Profit = 0, Vat = 0;
    for (size_t p = 0; p < Limits.size(); ++p) {
        Profit += Limits[p].LimitedCosts;
        Vat += Limits[p].LimitedCosts == Limits[p].Costs ? RuleOf(Calc->Part(int(p))->Totals.BilledProfitIPVAT)
                                                         : Limits[p].LimitedCostsVat;
    }
    for (const R::TClaim& Claim : Claims)
        for (const R::TLine& Line : Claim.Lines) {
            const R::TLine Limited = R::LimitedLine(C, Claim, Line, Limits);
            Profit += Limited.Fee;
            Vat += Limited.Vat;
        }
    const Currency ProfitC = Currency::FromRaw(Profit);
    const Currency Counsel = T.CounselIPNet - T.BilledCounselAttsIPNet + T.CounselSuccessFeeNet;
    // Where the bill's VAT is off no success fee is charged any, whatever its own rate.
    const Currency VatC = Currency::FromRaw(Vat) + (T.CounselIPVAT - T.BilledCounselAttsIPVAT) + T.DisbsIPVAT +
                          (BillVatOn ? CounselFeesVatByPart(Bill) : Currency());
    TMoney M;
    M.Profit = ToPence(ProfitC);
    M.VAT = ToPence(VatC);
    M.Counsel = ToPence(Counsel);
    M.Disbs = ToPence(T.DisbsIPNet);
    M.Total = ToPence(ProfitC + VatC + Counsel + T.DisbsIPNet);
    M.CounselAtts = ToPence(T.BilledCounselAttsIPNet);
    return M;
}

} // namespace
} // namespace kr::test
