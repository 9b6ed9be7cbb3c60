#include "core/calc/totals/successfeeclaim.h"

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/calc/totals/calctotals.h"
#include "core/framework/moneyhelpers.h"
#include "core/work/vat.h"

#include <algorithm>

namespace {

bool Contains(const std::vector<int>& Parts, int Part)
{
    return std::find(Parts.begin(), Parts.end(), Part) != Parts.end();
}

// Of Amount, the part Of/Whole, to the ten-thousandth (ties to even).
Currency ProportionOf(Currency Amount, Currency Of, Currency Whole)
{
    if (Whole.IsZero())
        return Currency();
    const __int128 N = static_cast<__int128>(Amount.Raw()) * Of.Raw();
    const __int128 D = Whole.Raw();
    __int128 Q = N / D, R = N % D;
    // Round the quotient half to even, whatever the signs.
    const __int128 Twice = (R < 0 ? -R : R) * 2, Abs = D < 0 ? -D : D;
    const bool Negative = (N < 0) != (D < 0);
    if (Twice > Abs || (Twice == Abs && (Q % 2 != 0)))
        Q += Negative ? -1 : 1;
    return Currency::FromRaw(int64_t(Q));
}

// The rounded fee on a running base.
Currency FeeOn(Currency Base, Currency Percentage) { return RoundMoney(kr::VatAtRate(Base, Percentage)); }

// The uncapped shares of one run of bases (the work, or the costs of
// assessment): each the step of the rounded fee on the running total.
void RunShares(std::vector<TClaimFigures*> Run, Currency Percentage)
{
    Currency Base, Fee;
    for (TClaimFigures* F : Run) {
        Base += F->Base;
        const Currency Whole = FeeOn(Base, Percentage);
        F->Uncapped = Whole - Fee;
        F->Fee = F->Uncapped;
        Fee = Whole;
    }
}

// The cap shared over the shares in proportion to their uncapped shares,
// as a running total to the penny, the last taking the rest. False when the
// cap does not cut.
bool ShareCap(const std::vector<TClaimFigures*>& All, Currency Cap)
{
    Currency Uncapped;
    for (const TClaimFigures* F : All)
        Uncapped += F->Uncapped;
    if (Cap < Currency())
        Cap = Currency();
    if (!(Cap < Uncapped))
        return false;
    Currency SoFar, Given;
    for (TClaimFigures* F : All) {
        SoFar += F->Uncapped;
        const Currency Whole = SoFar == Uncapped ? Cap : RoundMoney(ProportionOf(Cap, SoFar, Uncapped));
        F->Fee = Whole - Given;
        Given = Whole;
    }
    return true;
}

// The VAT of a line's shares (fee and rate each), billed: at one rate the
// line's fee at that rate, else the shares' VAT rounded once.
Currency LineVat(const std::vector<std::pair<Currency, Currency>>& Shares, Currency& Rate)
{
    Currency Fee, Unrounded;
    bool Any = false, Several = false;
    for (const auto& [ShareFee, ShareRate] : Shares) {
        Fee += ShareFee;
        Unrounded += kr::VatAtRate(ShareFee, ShareRate);
        if (ShareFee.IsZero())
            continue;
        if (Any && ShareRate != Rate)
            Several = true;
        if (!Any)
            Rate = ShareRate;
        Any = true;
    }
    if (!Any && !Shares.empty())
        Rate = Shares.front().second;
    if (Several) {
        Rate = Currency::FromPounds(-1);
        return RoundMoney(Unrounded);
    }
    return kr::RowVatAtRate(Fee, Rate);
}

} // namespace

void TClaimFigures::Add(const TClaimFigures& O)
{
    Base += O.Base;
    Uncapped += O.Uncapped;
    Fee += O.Fee;
    VAT += O.VAT;
}

// The claim

const TClaimShare* TSuccessFeeClaim::Share(int PartIndex) const
{
    for (const TClaimShare& S : Shares)
        if (S.PartIndex == PartIndex)
            return &S;
    return nullptr;
}

TClaimShare TSuccessFeeClaim::SharesOf(const std::vector<int>& PartIndices) const
{
    TClaimShare Sum;
    bool Any = false;
    for (const TClaimShare& S : Shares) {
        if (!Contains(PartIndices, S.PartIndex))
            continue;
        if (Any && S.Rate != Sum.Rate)
            Sum.Rate = Currency::FromPounds(-1);
        else if (!Any)
            Sum.Rate = S.Rate;
        Any = true;
        Sum.Work.Add(S.Work);
        Sum.BilledWork.Add(S.BilledWork);
        Sum.Costs.Add(S.Costs);
        Sum.BilledCosts.Add(S.BilledCosts);
    }
    return Sum;
}

TClaimShare TSuccessFeeClaim::Whole() const
{
    std::vector<int> All;
    for (const TClaimShare& S : Shares)
        All.push_back(S.PartIndex);
    return SharesOf(All);
}

TClaimLine TSuccessFeeClaim::LineOf(const std::vector<int>& PartIndices, bool Costs, int StandsIn) const
{
    TClaimLine Line;
    Line.PartIndex = StandsIn;
    Line.Costs = Costs;
    std::vector<std::pair<Currency, Currency>> Billed;
    for (const TClaimShare& S : Shares) {
        if (!Contains(PartIndices, S.PartIndex))
            continue;
        const TClaimFigures& E = Costs ? S.Costs : S.Work;
        const TClaimFigures& B = Costs ? S.BilledCosts : S.BilledWork;
        if (E.Base.IsZero() && B.Base.IsZero())
            continue;
        Line.Parts.push_back(S.PartIndex);
        Line.Exact.Add(E);
        Line.Billed.Add(B);
        Billed.push_back({B.Fee, S.Rate});
    }
    if (Line.Parts.empty())
        return Line;
    Line.Billed.VAT = LineVat(Billed, Line.Rate);
    return Line;
}

TSuccessFeeClaim kr::WorkSuccessFeeClaim(TClaimOf Of, int Fee, int Location, Currency Percentage, bool HasCap,
                                         Currency Cap, const std::vector<TClaimPartBase>& Parts)
{
    TSuccessFeeClaim Claim;
    Claim.Of = Of;
    Claim.Fee = Fee;
    Claim.Location = Location;
    Claim.Percentage = Percentage;
    Claim.HasCap = HasCap;
    // The cap is a share of the damages, which may fall between pence; the
    // lines that state the fee are in pence, so the cap is rounded to the
    // penny once, here, as the bill rounds its figures: the shares then come
    // to it exactly and every printed line adds up to the fee.
    Claim.Cap = HasCap ? RoundMoney(Cap) : Currency();
    Cap = Claim.Cap;
    for (const TClaimPartBase& P : Parts) {
        if (P.Work.IsZero() && P.BilledWork.IsZero() && P.Costs.IsZero() && P.BilledCosts.IsZero())
            continue;
        TClaimShare S;
        S.PartIndex = P.PartIndex;
        S.Rate = P.Rate;
        S.Work.Base = P.Work;
        S.BilledWork.Base = P.BilledWork;
        S.Costs.Base = P.Costs;
        S.BilledCosts.Base = P.BilledCosts;
        Claim.Shares.push_back(S);
    }
    // Work and costs of assessment are each a run of their own; the cap
    // holds them together, in the parts' order, the work before the costs.
    for (bool Billed : {false, true}) {
        std::vector<TClaimFigures*> Work, Costs, All;
        for (TClaimShare& S : Claim.Shares) {
            TClaimFigures& W = Billed ? S.BilledWork : S.Work;
            TClaimFigures& C = Billed ? S.BilledCosts : S.Costs;
            Work.push_back(&W);
            Costs.push_back(&C);
            All.push_back(&W);
            All.push_back(&C);
        }
        RunShares(Work, Percentage);
        RunShares(Costs, Percentage);
        const bool Cut = HasCap && ShareCap(All, Cap);
        (Billed ? Claim.BilledCapped : Claim.Capped) = Cut;
    }
    for (TClaimShare& S : Claim.Shares)
        for (TClaimFigures* F : {&S.Work, &S.Costs, &S.BilledWork, &S.BilledCosts})
            F->VAT = kr::VatAtRate(F->Fee, S.Rate);
    return Claim;
}

// The claims of a bill

const TSuccessFeeClaim* TBillCalc::SolicitorClaim(int Fee) const
{
    for (const TSuccessFeeClaim& C : Claims)
        if (C.Of == TClaimOf::Solicitor && C.Fee == Fee)
            return &C;
    return nullptr;
}

const TSuccessFeeClaim* TBillCalc::CounselClaim(int CounselAssignment) const
{
    for (const TSuccessFeeClaim& C : Claims)
        if (C.Of == TClaimOf::Counsel && C.Fee == CounselAssignment)
            return &C;
    return nullptr;
}

std::vector<const TSuccessFeeClaim*> TBillCalc::ClaimsOn(const std::vector<int>& PartIndices) const
{
    std::vector<const TSuccessFeeClaim*> Out;
    for (const TSuccessFeeClaim& C : Claims)
        for (int i : PartIndices)
            if (C.Share(i)) {
                Out.push_back(&C);
                break;
            }
    return Out;
}

// Limits

void TClaimPartLimit::Add(const TClaimPartLimit& O)
{
    Costs += O.Costs;
    CostsVAT += O.CostsVAT;
    WorkShare += O.WorkShare;
    CostsShare += O.CostsShare;
    ShareVAT += O.ShareVAT;
    Limited = Limited || O.Limited;
    Allowed += O.Allowed;
    LimitedWorkShare += O.LimitedWorkShare;
    LimitedCostsShare += O.LimitedCostsShare;
    LimitedShareVAT += O.LimitedShareVAT;
    LimitedCosts += O.LimitedCosts;
    LimitedCostsVAT += O.LimitedCostsVAT;
}

const TClaimPartLimit* TClaimLimits::Part(int PartIndex) const
{
    return PartIndex >= 0 && PartIndex < int(Parts.size()) && Parts[size_t(PartIndex)].PartIndex == PartIndex
               ? &Parts[size_t(PartIndex)]
               : nullptr;
}

TClaimPartLimit TClaimLimits::SumOf(const std::vector<int>& PartIndices) const
{
    TClaimPartLimit Sum;
    bool Any = false, AnyFee = false;
    for (int i : PartIndices) {
        const TClaimPartLimit* P = Part(i);
        if (!P)
            continue;
        Sum.PartIndex = Any ? -1 : P->PartIndex;
        Any = true;
        if (P->Fee >= 0) {
            if (!AnyFee) {
                Sum.Fee = P->Fee;
                Sum.ShareRate = P->ShareRate;
            } else {
                if (Sum.Fee != P->Fee)
                    Sum.Fee = -1;
                if (Sum.ShareRate != P->ShareRate)
                    Sum.ShareRate = Currency::FromPounds(-1);
            }
            AnyFee = true;
        }
        Sum.Add(*P);
    }
    return Sum;
}

TClaimFigures TClaimLimits::Limited(const TSuccessFeeClaim& Claim, const TClaimLine& Line) const
{
    TClaimFigures Out;
    Out.Base = Line.Billed.Base;
    Out.Uncapped = Line.Billed.Uncapped;
    if (Claim.Of != TClaimOf::Solicitor) {
        Out = Line.Billed;
        return Out;
    }
    // The shares of parts no limit changes are charged as a line charges
    // them; a limited part's share keeps the VAT its part's limit gives it
    // (in pence, see TClaimPartLimit), which the part's VAT was worked with.
    std::vector<std::pair<Currency, Currency>> Shares;
    Currency LimitedVat;
    for (int i : Line.Parts) {
        const TClaimShare* S = Claim.Share(i);
        if (!S)
            continue;
        Currency Fee = Line.Costs ? S->BilledCosts.Fee : S->BilledWork.Fee;
        const TClaimPartLimit* P = Part(i);
        if (P && P->Fee == Claim.Fee)
            Fee = Line.Costs ? P->LimitedCostsShare : P->LimitedWorkShare;
        Out.Fee += Fee;
        if (P && P->Fee == Claim.Fee && P->Limited)
            LimitedVat += kr::RowVatAtRate(Fee, P->ShareRate);
        else
            Shares.push_back({Fee, S->Rate});
    }
    Currency Rate;
    Out.VAT = (Shares.empty() ? Currency() : LineVat(Shares, Rate)) + LimitedVat;
    return Out;
}

TClaimLimits kr::ClaimLimits(const TBillCalc& Calc, TLimitBills Kind, bool SolicitorsFees)
{
    TClaimLimits Limits;
    Limits.Kind = Kind;
    if (!Calc.Bill)
        return Limits;
    TkrDataList* BillParts = Calc.Bill->Parts();
    Limits.Parts.resize(size_t(std::max(0, BillParts->Count())));
    for (const auto& PC : Calc.Parts) {
        const int i = PC->PartIndex;
        const auto* Part =
            i >= 0 && i < BillParts->Count() ? dynamic_cast<const TPart*>(BillParts->ItemAt(i)) : nullptr;
        if (!Part)
            continue;
        TClaimPartLimit& L = Limits.Parts[size_t(i)];
        L.PartIndex = i;
        L.Costs = PC->Totals.BilledProfitIP;
        L.CostsVAT = PC->Totals.BilledProfitIPVAT;
        for (const TSuccessFeeClaim& C : Calc.Claims)
            if (const TClaimShare* S = SolicitorsFees && C.Of == TClaimOf::Solicitor ? C.Share(i) : nullptr) {
                L.Fee = C.Fee;
                L.WorkShare = S->BilledWork.Fee;
                L.CostsShare = S->BilledCosts.Fee;
                L.ShareRate = S->Rate;
                // As the share's lines charge it: each to the penny.
                L.ShareVAT = kr::RowVatAtRate(L.WorkShare, L.ShareRate) + kr::RowVatAtRate(L.CostsShare, L.ShareRate);
                break;
            }
        L.Unlimit();
        const Currency Whole = L.Allowed;
        const TLimitation* Limit = Part->IPLimitation();
        Currency Allowed = Whole;
        if (!Limit || !Limit->Limits(Allowed, Kind) || Allowed == Whole)
            continue;
        L.Limited = true;
        L.Allowed = Allowed;
        Currency Cut = Whole - Allowed;
        if (Cut > Currency()) {
            // Off the share first: the fee is claimed on costs the limit
            // holds, so what the limit takes it takes from the fee.
            const Currency FromWork = std::min(Cut, std::max(L.WorkShare, Currency()));
            L.LimitedWorkShare = L.WorkShare - FromWork;
            Cut -= FromWork;
            const Currency FromCosts = std::min(Cut, std::max(L.CostsShare, Currency()));
            L.LimitedCostsShare = L.CostsShare - FromCosts;
            Cut -= FromCosts;
        }
        L.LimitedCosts = L.Costs - Cut;
        L.LimitedShareVAT =
            kr::RowVatAtRate(L.LimitedWorkShare, L.ShareRate) + kr::RowVatAtRate(L.LimitedCostsShare, L.ShareRate);
        // The VAT of what the limit leaves is worked afresh, wherever the cut
        // fell: at the part's rate on all of it, rounded once; where the kept
        // share is charged at a rate of its own, the share at that rate and
        // the costs at the part's, each rounded once. The costs take what the
        // share's lines leave of it.
        const Currency PartRate = Part->VAT() ? Part->VAT()->Amount() : Currency();
        const Currency Kept = L.LimitedShare();
        const Currency Vat = L.Fee < 0 || Kept.IsZero() || L.ShareRate == PartRate
                                   ? kr::RowVatAtRate(L.LimitedCosts + Kept, PartRate)
                                   : kr::RowVatAtRate(L.LimitedCosts, PartRate) + kr::RowVatAtRate(Kept, L.ShareRate);
        L.LimitedCostsVAT = Vat - L.LimitedShareVAT;
    }
    return Limits;
}
