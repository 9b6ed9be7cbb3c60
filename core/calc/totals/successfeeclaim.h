// The claim of a success fee, worked once for every document that states it.
//
// A success fee (the solicitor's, or counsel's on a counsel assignment) is
// claimed part by part: each bill part it covers gives it a base (the
// costs it is worked on) and takes a share of the fee. The shares are fixed
// by the parts alone: where the bill prints the fee's line (at each part, at
// the end of the last part it covers, at the end of the bill) only decides
// which line states which shares, never what a share is. So every document,
// whatever it merges or places, states the same fee.
//
// The rules, in the order the engine works them:
// - Base: a part's inter-partes profit costs (counsel's attendances left
//   out), with the profit of its summarily assessed costs where the bill
//   claims success fees on them; apart from that, the profit of its costs
//   of assessment where the bill claims the solicitor's fees on them.
//   Counsel's: the part's inter-partes fees of that counsel assignment (and
//   the summarily assessed ones where claimed). Only the parts the bill
//   claims inter partes (not excluded, not claimed as legal aid) take a
//   share of either.
// - Share: the percentage of the bases, each rounded to the penny as a
//   running total in the parts' order (the work and the costs of assessment
//   each on their own), so that the shares of any lines a bill prints add up
//   to the percentage of all their bases, to the penny.
// - Cap (the solicitor's, on a percentage of the damages, rounded to the
//   penny): when the shares come to more, the cap is shared over the parts
//   in proportion to their uncapped shares (again as a running total to the
//   penny; the last share takes what is left, so the shares come to the cap
//   exactly).
// - VAT: each share at the fee's own rate (none when the bill's VAT is off)
//   or, "As Part", at the rate of the part it comes from, whatever part the
//   line stands in.
// - Limit (for a kind of document, worked on request: see TClaimLimits):
//   each part's inter-partes limitation holds that part's costs with its
//   share; what it cuts is taken from the share first, then from the costs,
//   and the VAT is worked afresh on what remains: the part's rate on it,
//   rounded once, or, where the share is charged at a rate of its own, each
//   rate on what remains at it, each rounded once.
//
// The engine keeps two sets of figures: Exact (each item to the
// ten-thousandth, as TTotals' plain fields) and Billed (the bill's rows
// rounded to the penny, as TTotals' Billed fields). A claim has both.
#pragma once

#include "core/framework/currency.h"
#include "core/work/limitation.h"

#include <cstdint>
#include <vector>

class TBillCalc;

// Whose fee a claim is.
enum class TClaimOf : uint8_t { Solicitor, Counsel };

// What a share or a line comes to, in one set of figures.
struct TClaimFigures
{
    // The costs the fee is worked on.
    Currency Base;
    // The fee before the damages cap, and after it.
    Currency Uncapped;
    Currency Fee;
    // A share: the fee's VAT at the share's rate to the ten-thousandth (not
    // rounded). A line: as the bill charges the line (see TClaimLine).
    Currency VAT;

    void Add(const TClaimFigures& Other);
};

// One bill part's share of one fee.
struct TClaimShare
{
    // The part's index in the bill's parts.
    int PartIndex = -1;
    // The VAT rate the share is charged at (already 0 where the bill or the
    // part charges none).
    Currency Rate;
    // On the part's work (for counsel: on the part's counsel's fees).
    TClaimFigures Work, BilledWork;
    // On the part's costs of assessment, where the bill claims the
    // solicitor's fee on them (always empty for counsel).
    TClaimFigures Costs, BilledCosts;

    Currency Fee() const { return Work.Fee + Costs.Fee; }
    Currency VAT() const { return Work.VAT + Costs.VAT; }
    Currency BilledFee() const { return BilledWork.Fee + BilledCosts.Fee; }
    Currency BilledVAT() const { return BilledWork.VAT + BilledCosts.VAT; }
};

// One printed line of a fee: the shares it states and the part it stands in.
// Its figures are the sums of its shares; its billed VAT is rounded once, as
// the bill charges a line: at the one rate of its shares the line's fee at
// that rate (kr::RowVatAtRate), else the sum of its shares' VAT, each at its
// rate, rounded to the penny. Its exact VAT is the unrounded sum.
struct TClaimLine
{
    // The index in the bill's parts of the part the line stands in.
    int PartIndex = -1;
    // The solicitor's line on the costs of assessment (the bill prints it
    // apart from the line on the work).
    bool Costs = false;
    // The bill parts whose shares it states, in the bill's order.
    std::vector<int> Parts;
    TClaimFigures Exact, Billed;
    // The rate of its shares; negative where they are at more than one.
    Currency Rate;
};

// One fee's claim.
class TSuccessFeeClaim
{
public:
    TClaimOf Of = TClaimOf::Solicitor;
    // The solicitor's: the fee's place in the bill's success fees (the
    // parts' SuccessFeeAssignment). Counsel's: the counsel assignment.
    int Fee = -1;
    // Where the bill prints it: a TSuccessFeeLocation for the solicitor's,
    // a TSuccessFeeCounselLocation for counsel's.
    int Location = 0;
    Currency Percentage;
    // The solicitor's cap on a share of the damages: whether the fee has
    // one, what it is (to the penny), and whether it cut the exact or the
    // billed shares.
    bool HasCap = false;
    Currency Cap;
    bool Capped = false, BilledCapped = false;

    // The parts it covers that give it a share (a base other than nothing),
    // in the bill's order. A solicitor's fee the bill claims on some part
    // has a claim even where its parts give it nothing to work on.
    std::vector<TClaimShare> Shares;
    // Its lines as the bill prints them, in the order the bill meets them.
    std::vector<TClaimLine> Lines;

    // The share of a bill part, null where the fee takes none there.
    const TClaimShare* Share(int PartIndex) const;
    // The sum of the shares of some bill parts (any set: a document's part
    // that states several bill parts takes every fee of them so), with the
    // rate of them all (negative where they are at more than one).
    TClaimShare SharesOf(const std::vector<int>& PartIndices) const;
    // A line over the shares of some bill parts, standing in StandsIn, on
    // their work or their costs of assessment, figured as the claim figures
    // its own lines. Empty (no parts) where none of them has such a share.
    TClaimLine LineOf(const std::vector<int>& PartIndices, bool Costs, int StandsIn = -1) const;
    // The fee as a whole (the sum of all shares).
    TClaimShare Whole() const;
};

// One bill part's inter-partes costs with its share of the solicitor's fee,
// under the part's inter-partes limitation for a kind of document. Billed
// figures: a document limits what it prints.
struct TClaimPartLimit
{
    int PartIndex = -1;
    // The solicitor's fee it shares (-1 for none).
    int Fee = -1;
    // The part's billed inter-partes profit costs (counsel's attendances
    // among them, as the bill's part totals them) and the VAT of its rows.
    Currency Costs, CostsVAT;
    // Its share of the fee (on the work and on the costs of assessment),
    // the rate it is charged at, and its VAT as the share's lines charge it
    // (each to the penny).
    Currency WorkShare, CostsShare;
    Currency ShareRate;
    Currency ShareVAT;
    // The limitation applies and changes costs + share.
    bool Limited = false;
    // What the limitation leaves of costs + share (costs + share where it
    // does not cut).
    Currency Allowed;
    // After the limitation. A cut comes off the share on the work first,
    // then off the share on the costs of assessment, then off the costs; a
    // raise (a minimum or a fixed sum above them) goes to the costs.
    Currency LimitedWorkShare, LimitedCostsShare;
    // At the share's rate, each share to the penny as its line charges it.
    Currency LimitedShareVAT;
    // The costs' VAT: the rows' own where the limit leaves costs and share
    // alone. Where it changes them (whether the cut falls on the share or
    // on the costs), the VAT of what remains is worked afresh: the part's
    // rate on costs and share together, rounded once, or, where the kept
    // share is charged at a rate of its own, the part's rate on the costs
    // and the share's on the share, each rounded once; the costs' VAT is
    // that less the share's, so that the two come to it.
    Currency LimitedCosts, LimitedCostsVAT;

    Currency Share() const { return WorkShare + CostsShare; }
    Currency LimitedShare() const { return LimitedWorkShare + LimitedCostsShare; }
    // What the limitation takes off costs + share, and off their VAT.
    Currency Off() const { return Costs + Share() - Allowed; }
    Currency OffVAT() const { return CostsVAT + ShareVAT - LimitedCostsVAT - LimitedShareVAT; }
    // As no limitation leaves it: costs, share and their VAT whole.
    void Unlimit()
    {
        Limited = false;
        Allowed = Costs + Share();
        LimitedWorkShare = WorkShare;
        LimitedCostsShare = CostsShare;
        LimitedShareVAT = ShareVAT;
        LimitedCosts = Costs;
        LimitedCostsVAT = CostsVAT;
    }
    void Add(const TClaimPartLimit& Other);
};

// Every bill part's limit for one kind of document.
class TClaimLimits
{
public:
    TLimitBills Kind = lbAll;
    // By bill part index (a part the engine has no result for is left at
    // PartIndex -1, nothing limited).
    std::vector<TClaimPartLimit> Parts;

    const TClaimPartLimit* Part(int PartIndex) const;
    // The sum over some bill parts (each limited on its own: a limit never
    // reaches another part's work); PartIndex -1, Fee -1 where they share
    // more than one fee, Limited where any part is.
    TClaimPartLimit SumOf(const std::vector<int>& PartIndices) const;
    // A line of a solicitor's claim after the limits, in billed figures:
    // its shares as each part's limit leaves them (the work or the costs
    // share, as the line), its VAT rounded as a line's; Base and Uncapped
    // the line's. Counsel's lines are never limited: their billed figures
    // come back as they are.
    TClaimFigures Limited(const TSuccessFeeClaim& Claim, const TClaimLine& Line) const;
};

// What the claim is worked from for one bill part: its bases in both sets
// of figures and the rate its share is charged at.
struct TClaimPartBase
{
    int PartIndex = -1;
    Currency Rate;
    Currency Work, BilledWork;
    Currency Costs, BilledCosts;
};

namespace kr {
// The shares of a fee worked on its parts' bases (in the bill's order) by
// the rules above: the running totals, the cap where HasCap, each share's
// VAT. Parts whose four bases are all nothing take no share. The lines are
// left to the caller (LineOf). The engine works every claim here.
TSuccessFeeClaim WorkSuccessFeeClaim(TClaimOf Of, int Fee, int Location, Currency Percentage, bool HasCap,
                                     Currency Cap, const std::vector<TClaimPartBase>& Parts);

// The limits of the bill's parts for a kind of document, each part's costs
// with its share of the solicitor's fee (without SolicitorsFees, for a
// document that claims none, its costs alone). Reads the parts'
// limitations: call it where the model cannot change meanwhile (the main
// thread, or an export), not on the totals thread.
TClaimLimits ClaimLimits(const TBillCalc& Bill, TLimitBills Kind, bool SolicitorsFees = true);
} // namespace kr
