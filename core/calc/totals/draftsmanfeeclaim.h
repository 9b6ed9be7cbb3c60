// The claim of a costs draftsman's fee, worked once for every document that
// states it.
//
// A bill part may carry a costs draftsman's fee: a percentage of the profit
// costs of a run of the bill's parts (from the fee's start part to the part
// itself), claimed as profit costs (a lump sum, or an hourly fee of whole
// minutes) or as a disbursement. Every document that claims the bill inter
// partes states the same fee, however it merges the bill's parts:
// - Profit: each part of the run gives its inter-partes profit costs as the
//   part's limit leaves them (see TClaimLimits) and, where the document
//   claims the fee on the success fees, its share of the solicitor's fee as
//   the limit leaves it. A part claimed as legal aid or excluded gives
//   nothing.
// - Fee: the percentage of that profit; the hourly kind comes down to whole
//   minutes at its hourly rate. Rounded to the penny before it is added
//   anywhere, so a printed line and every total agree.
// - Minimum: a fee above nothing but below the minimum fee is the minimum.
// - Never limited again: the fee is added to its part after the limits.
// - VAT: at its part's rate, rounded once; a disbursement charges it only
//   where the draftsman charges VAT.
#pragma once

#include "core/calc/totals/successfeeclaim.h"
#include "core/framework/currency.h"
#include "core/work/costs.h"

#include <vector>

class TBillCalc;

// What a fee is worked from, apart from its profit.
struct TDraftsmanFeeTerms
{
    TCDFeeType Type = cfDisbursement;
    Currency Percentage;
    // The hourly kind's rate.
    Currency HourlyRate;
    // The VAT rate of the part that carries it (0 where the part or the bill
    // charges none).
    Currency Rate;
    // A disbursement charges VAT only where the draftsman does.
    bool DraftsmanVAT = true;
};

// One fee's claim.
struct TDraftsmanFeeClaim
{
    // The index in the bill's parts of the part that carries it, and the
    // first of its run (the run is every part from First to PartIndex).
    int PartIndex = -1;
    int First = -1;
    TDraftsmanFeeTerms Terms;
    // The profit it is worked on.
    Currency Profit;
    // The percentage of the profit (whole minutes for the hourly kind),
    // rounded to the penny, before the minimum; and the minutes of the
    // hourly kind.
    Currency Worked;
    int64_t Minutes = 0;
    // The minimum fee raised it.
    bool Minimum = false;
    // What is claimed, and its VAT (rounded to the penny).
    Currency Fee, VAT;

    bool Disbursement() const { return Terms.Type == cfDisbursement; }
    Currency Total() const { return Fee + VAT; }
};

// What a document asks of the fees beyond the bill itself.
struct TDraftsmanFeeRule
{
    // The limits of its kind of document.
    const TClaimLimits* Limits = nullptr;
    // Whether the fee is claimed on the solicitor's success fees too.
    bool OnSuccessFees = false;
    // The minimum fee (nothing: none) and whether the draftsman charges VAT.
    Currency MinimumFee;
    bool DraftsmanVAT = true;
};

// Every fee of a bill for one kind of document, in the order of the parts
// that carry them.
class TDraftsmanFeeClaims
{
public:
    std::vector<TDraftsmanFeeClaim> Fees;

    // The fee a bill part carries, null for none.
    const TDraftsmanFeeClaim* Of(int PartIndex) const;
    // The fees some bill parts carry (a document's part states every fee of
    // the bill parts it states), net and VAT, each fee rounded on its own.
    Currency FeeOf(const std::vector<int>& PartIndices) const;
    Currency VATOf(const std::vector<int>& PartIndices) const;
};

namespace kr {
// The profit a part of a run gives a fee: its costs and, with OnSuccessFees,
// its share of the solicitor's fee, each as the part's limit leaves them.
Currency DraftsmanFeeProfit(const TClaimPartLimit& Part, bool OnSuccessFees);

// One fee on its profit by the rules above.
TDraftsmanFeeClaim WorkDraftsmanFee(const TDraftsmanFeeTerms& Terms, Currency Profit, Currency MinimumFee);

// The fees of a bill's parts: each enabled inter-partes fee of a part the
// bill claims inter partes. Reads the parts (see kr::ClaimLimits for where
// to call it).
TDraftsmanFeeClaims DraftsmanFeeClaims(const TBillCalc& Bill, const TDraftsmanFeeRule& Rule);
} // namespace kr
