/*
 * Works out a bill's draftsman's fees in one pass over its parts and answers lookups on the result
 * by part index. For each part with a qualifying fee, DraftsmanFeeClaims sums the profit of the
 * run ending at that part, then WorkDraftsmanFee turns the sum into a rounded fee and VAT. The
 * bill and its calculated totals are only read.
 */
#include "core/calc/totals/draftsmanfeeclaim.h"

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/calc/totals/calctotals.h"
#include "core/framework/moneyhelpers.h"
#include "core/work/vat.h"

#include <algorithm>

const TDraftsmanFeeClaim* TDraftsmanFeeClaims::Of(int PartIndex) const
{
    // The pointer returned points into Fees, so it is lost once that vector grows or is destroyed.
    for (const TDraftsmanFeeClaim& F : Fees)
        if (F.PartIndex == PartIndex)
            return &F;
    return nullptr;
}

Currency TDraftsmanFeeClaims::FeeOf(const std::vector<int>& PartIndices) const
{
    Currency Sum;
    // Parts without a fee add nothing; an index listed twice counts its fee twice.
    for (int i : PartIndices)
        if (const TDraftsmanFeeClaim* F = Of(i))
            Sum += F->Fee;
    return Sum;
}

Currency TDraftsmanFeeClaims::VATOf(const std::vector<int>& PartIndices) const
{
    Currency Sum;
    for (int i : PartIndices)
        if (const TDraftsmanFeeClaim* F = Of(i))
            Sum += F->VAT;
    return Sum;
}

Currency kr::DraftsmanFeeProfit(const TClaimPartLimit& Part, bool OnSuccessFees)
{
    return Part.LimitedCosts + (OnSuccessFees ? Part.LimitedShare() : Currency());
}

TDraftsmanFeeClaim kr::WorkDraftsmanFee(const TDraftsmanFeeTerms& Terms, Currency Profit, Currency MinimumFee)
{
    TDraftsmanFeeClaim F;
    F.Terms = Terms;
    F.Profit = Profit;
    F.Worked = RoundMoney(kr::DraftsmanFeeOn(Terms.Type, Terms.Percentage, Terms.HourlyRate, Profit, &F.Minutes));
    F.Fee = F.Worked;
    // A fee of zero stays zero. With a minimum of 100.00, a worked 80.00 is claimed as 100.00
    // while Worked keeps 80.00; exactly 100.00 leaves Minimum false.
    if (!MinimumFee.IsZero() && !F.Fee.IsZero() && F.Fee < MinimumFee) {
        F.Fee = RoundMoney(MinimumFee);
        F.Minimum = true;
    }
    const bool ChargesVAT = !F.Disbursement() || Terms.DraftsmanVAT;
    F.VAT = ChargesVAT ? kr::RowVatAtRate(F.Fee, Terms.Rate) : Currency();
    return F;
}

TDraftsmanFeeClaims kr::DraftsmanFeeClaims(const TBillCalc& Calc, const TDraftsmanFeeRule& Rule)
{
    TDraftsmanFeeClaims Claims;
    if (!Calc.Bill)
        return Claims;
    TkrDataList* BillParts = Calc.Bill->Parts();
    const auto PartAt = [BillParts](int i) {
        return i >= 0 && i < BillParts->Count() ? dynamic_cast<const TPart*>(BillParts->ItemAt(i)) : nullptr;
    };
    const auto ClaimedIP = [](const TPart* P) { return P && !P->Excluded() && P->ExportingClaimType() != ctCLS; };
    // What each part gives a run: as its limit leaves it, or its costs alone
    // where no limits were worked.
    const auto Profit = [&](int i) {
        if (!ClaimedIP(PartAt(i)))
            return Currency();
        if (const TClaimPartLimit* L = Rule.Limits ? Rule.Limits->Part(i) : nullptr)
            return kr::DraftsmanFeeProfit(*L, Rule.OnSuccessFees);
        const TPartCalc* PC = Calc.Part(i);
        return PC ? PC->Totals.BilledProfitIP : Currency();
    };
    for (int i = 0; i < BillParts->Count(); ++i) {
        const TPart* Part = PartAt(i);
        const TCDFee* Fee = Part && Part->Costs() ? Part->Costs()->CDFee() : nullptr;
        // The carrying part must itself be claimed inter partes, whatever the earlier parts of its
        // run give.
        if (!Fee || !Fee->Enabled() || !Fee->InterPartes() || !ClaimedIP(Part))
            continue;
        // A negative start means the part alone, and a start beyond the part is pulled back to it.
        // For i = 3, starts of -1, 1 and 5 give runs 3 to 3, 1 to 3 and 3 to 3.
        const int First = std::clamp(Fee->PartStart() < 0 ? i : Fee->PartStart(), 0, i);
        Currency RunProfit;
        for (int j = First; j <= i; ++j)
            RunProfit += Profit(j);
        TDraftsmanFeeTerms Terms;
        Terms.Type = Fee->FeeType();
        Terms.Percentage = Fee->Amount();
        Terms.HourlyRate = Fee->HourlyRate();
        Terms.Rate = Part->VAT() ? Part->VAT()->Amount() : Currency();
        Terms.DraftsmanVAT = Rule.DraftsmanVAT;
        TDraftsmanFeeClaim Claim = kr::WorkDraftsmanFee(Terms, RunProfit, Rule.MinimumFee);
        Claim.PartIndex = i;
        Claim.First = First;
        Claims.Fees.push_back(Claim);
    }
    return Claims;
}
