// The success-fee claim of a case worked by hand, for tests.
//
// A test describes its case in its own numbers (each part's printed rows,
// its summarily assessed costs, its limit, the percentages, the damages and
// the cap, the VAT rates, where each fee is printed) and this works out what
// the bill must claim: each part's share of each fee, the printed lines,
// and each part's costs with its share under its limit. It knows nothing of
// the program: no engine, no document, no model object, only this
// arithmetic, written out step by step, so that a test holds the program to
// figures the program did not make.
//
// Money and percentages are ten-thousandths (£1 = 10000, 20 % = 200000).
// Rounding to the penny is the common method (half up), the program's
// default. Every index into the case is checked: a case that names a part
// or a fee it does not hold throws, so a test fails plainly.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

namespace kr::rule {

using TMoney = int64_t;

inline constexpr TMoney Pound = 10000;
// Money from pence, percent from hundredths of a percent ("17.5 %" is
// Percent(1750)).
constexpr TMoney Pence(int64_t P) { return P * 100; }
constexpr TMoney Percent(int64_t Hundredths) { return Hundredths * 100; }

// Arithmetic

// N / D to the ten-thousandth, ties to the even ten-thousandth.
inline TMoney DivideHalfEven(__int128 N, __int128 D)
{
    if (D < 0) {
        N = -N;
        D = -D;
    }
    __int128 Q = N / D, R = N % D;
    if (R < 0) {
        Q -= 1;
        R += D;
    }
    if (R * 2 > D || (R * 2 == D && Q % 2 != 0))
        Q += 1;
    return TMoney(Q);
}
// Money × money (percent), to the ten-thousandth, ties to even.
inline TMoney Times(TMoney A, TMoney B) { return DivideHalfEven(__int128(A) * B, Pound); }
// Amount × rate ÷ 100, to the ten-thousandth (the VAT or the fee at a
// percentage before any rounding to the penny): the money product, then
// the division by 100 in double precision, brought back to the nearest
// ten-thousandth, ties to even.
inline TMoney AtRate(TMoney Amount, TMoney Rate)
{
    const double Product = double(Times(Amount, Rate)) / double(Pound);
    return TMoney(std::nearbyint(Product / 100.0 * double(Pound)));
}
// To the penny, half up (for a negative amount, the part below a penny
// dropped toward zero, then half up).
inline TMoney ToPenny(TMoney Amount)
{
    const __int128 P = __int128(Amount) * 100;
    const __int128 Whole = P / Pound, Fraction = P - Whole * Pound;
    return TMoney((Whole + (Fraction + 5000) / Pound) * 100);
}
// A printed row's VAT: the money product, divided by 100 to the
// ten-thousandth (ties to even), then to the penny.
inline TMoney RowVat(TMoney Row, TMoney Rate)
{
    return Rate == 0 ? 0 : ToPenny(DivideHalfEven(__int128(Times(Row, Rate)), 100));
}

// The item at Index of a list of the case, or a plain failure naming What.
template <class T>
const T& At(const std::vector<T>& List, int Index, const char* What)
{
    if (Index < 0 || size_t(Index) >= List.size())
        throw std::out_of_range(std::string("the case has no ") + What + " " + std::to_string(Index));
    return List[size_t(Index)];
}
template <class T>
T& At(std::vector<T>& List, int Index, const char* What)
{
    return const_cast<T&>(At(static_cast<const std::vector<T>&>(List), Index, What));
}

// The case

enum class TPlace { EachPart, LastPart, EndOfBill };
enum class TCounselPlace { EachPart, WithFee, EndOfBill };
enum class TLimitType { None, Maximum, Minimum, Percentage, Fixed };

struct TLimit
{
    TLimitType Type = TLimitType::None;
    TMoney Amount = 0; // money, or percent for a percentage
};

// How a costs draftsman's fee is claimed: among the profit costs as a lump
// sum, as whole minutes at an hourly rate, or as a disbursement.
enum class TDraftsmanKind { LumpSum, Hourly, Disbursement };

// A part's costs draftsman's fee: a percentage of what the parts of its run
// (from Start to the part that carries it) claim as profit costs.
struct TDraftsmanFee
{
    bool On = false;
    TMoney Percentage = 0;
    // The first part of its run; -1 the part that carries it alone.
    int Start = -1;
    TDraftsmanKind Kind = TDraftsmanKind::LumpSum;
    TMoney HourlyRate = 0;
};

struct TPart
{
    // The part's printed inter-partes profit rows (each the sum of its
    // printed lines), and those of its costs of assessment.
    std::vector<TMoney> Rows;
    std::vector<TMoney> CostsRows;
    // Of the rows' amounts, counsel's attendances (printed among the profit
    // costs, held by the limit, but no base of the solicitor's fee).
    TMoney CounselAtts = 0;
    // The profit of its summarily assessed costs.
    TMoney Assessed = 0;
    // The rate the part charges (0 where its VAT is off).
    TMoney VatRate = 0;
    // The solicitor's fee the part is assigned to, -1 for none.
    int Fee = -1;
    TLimit Limit;
    TDraftsmanFee Draftsman;
};

struct TFee
{
    TMoney Percentage = 0;
    // Its own VAT rate; negative: the part's.
    TMoney OwnVatRate = -Pound;
    bool Cap = false;
    TMoney Damages = 0, CapPercentage = 0;
    TPlace Place = TPlace::LastPart;
};

// One counsel and the success fee the counsel takes: a claim of its own,
// with lines of its own, on that counsel's fees alone.
struct TCounsel
{
    TMoney Percentage = 0; // 0: no success fee
    TMoney OwnVatRate = -Pound;
    TCounselPlace Place = TCounselPlace::WithFee;
    // The counsel's inter-partes fees part by part, and those of each
    // part's summarily assessed costs (a part past the end: none).
    std::vector<TMoney> Fees, Assessed;
};

struct TCase
{
    std::vector<TPart> Parts;
    std::vector<TFee> Fees;
    std::vector<TCounsel> Counsel;
    bool BillVat = true;
    // The bill claims the solicitor's fees on the costs of assessment, and
    // success fees on the summarily assessed costs.
    bool OnCosts = true;
    bool OnAssessed = true;
    // The costs draftsman's fees: worked on the parts' profit with their
    // shares of the success fees (else without), their minimum (0: none),
    // and whether one claimed as a disbursement is charged VAT.
    bool DraftsmanOnSuccessFees = true;
    TMoney DraftsmanMinimum = 0;
    bool DraftsmanVat = true;
};

// The claim

struct TShare
{
    int Part = -1;
    TMoney Rate = 0;
    TMoney Base = 0, Uncapped = 0, Fee = 0;             // on the work
    TMoney CostsBase = 0, CostsUncapped = 0, CostsFee = 0; // on the costs of assessment
};

struct TLine
{
    int StandsIn = -1;
    bool Costs = false;
    std::vector<int> Parts;
    TMoney Base = 0, Fee = 0, Vat = 0;
};

struct TClaim
{
    std::vector<TShare> Shares;
    std::vector<TLine> Lines;

    const TShare* Share(int Part) const
    {
        for (const TShare& S : Shares)
            if (S.Part == Part)
                return &S;
        return nullptr;
    }
    TMoney Fee() const
    {
        TMoney Sum = 0;
        for (const TLine& L : Lines)
            Sum += L.Fee;
        return Sum;
    }
    TMoney Vat() const
    {
        TMoney Sum = 0;
        for (const TLine& L : Lines)
            Sum += L.Vat;
        return Sum;
    }
};

inline TMoney Sum(const std::vector<TMoney>& Amounts)
{
    TMoney S = 0;
    for (TMoney A : Amounts)
        S += A;
    return S;
}

// The rate a share is charged at: the fee's own (none on a bill without
// VAT) or the part's.
inline TMoney ShareRate(const TCase& C, TMoney OwnRate, const TPart& P)
{
    if (OwnRate < 0)
        return P.VatRate;
    return C.BillVat ? OwnRate : 0;
}

// A line's VAT on its shares' fees: at one rate, the line's fee at that
// rate; at several, each share's VAT to the ten-thousandth, their sum to
// the penny.
inline TMoney LineVat(const std::vector<TMoney>& Fees, const std::vector<TMoney>& Rates)
{
    if (Fees.size() != Rates.size())
        throw std::logic_error("a line's fees and rates do not pair up");
    TMoney Fee = 0, Unrounded = 0, Rate = 0;
    bool Any = false, Several = false;
    for (size_t i = 0; i < Fees.size(); ++i) {
        Fee += Fees[i];
        Unrounded += AtRate(Fees[i], Rates[i]);
        if (Fees[i] == 0)
            continue;
        if (Any && Rates[i] != Rate)
            Several = true;
        if (!Any)
            Rate = Rates[i];
        Any = true;
    }
    if (!Any && !Rates.empty())
        Rate = Rates.front();
    return Several ? ToPenny(Unrounded) : RowVat(Fee, Rate);
}

// The shares' fees on their bases: the percentage of the running total,
// each to the penny, less what the shares before took.
inline void RunningShares(std::vector<TMoney*> Bases, std::vector<TMoney*> Fees, TMoney Percentage)
{
    if (Bases.size() != Fees.size())
        throw std::logic_error("the shares' bases and fees do not pair up");
    TMoney Running = 0, Before = 0;
    for (size_t i = 0; i < Bases.size(); ++i) {
        Running += *Bases[i];
        const TMoney Now = ToPenny(AtRate(Running, Percentage));
        *Fees[i] = Now - Before;
        Before = Now;
    }
}

// A line of a claim over some of its shares.
inline TLine MakeLine(const TClaim& Claim, const std::vector<int>& Parts, bool Costs, int StandsIn)
{
    TLine L;
    L.StandsIn = StandsIn;
    L.Costs = Costs;
    std::vector<TMoney> Fees, Rates;
    for (const TShare& S : Claim.Shares) {
        bool In = false;
        for (int P : Parts)
            In = In || P == S.Part;
        if (!In || (Costs ? S.CostsBase : S.Base) == 0)
            continue;
        L.Parts.push_back(S.Part);
        L.Base += Costs ? S.CostsBase : S.Base;
        L.Fee += Costs ? S.CostsFee : S.Fee;
        Fees.push_back(Costs ? S.CostsFee : S.Fee);
        Rates.push_back(S.Rate);
    }
    L.Vat = LineVat(Fees, Rates);
    return L;
}

// The part a fee's line stands in where it is not printed at each part.
inline int FeeLinePart(const TCase& C, int Fee)
{
    int Last = -1;
    for (int i = 0; i < int(C.Parts.size()); ++i)
        if (At(C.Parts, i, "part").Fee == Fee)
            Last = i;
    if (Last >= 0 && At(C.Fees, Fee, "success fee").Place == TPlace::EndOfBill)
        return int(C.Parts.size()) - 1;
    return Last;
}

// The solicitor's fee at that place in the case's fees.
inline TClaim SolicitorClaim(const TCase& C, int Fee)
{
    const TFee& F = At(C.Fees, Fee, "success fee");
    TClaim Claim;
    for (int i = 0; i < int(C.Parts.size()); ++i) {
        const TPart& P = At(C.Parts, i, "part");
        if (P.Fee != Fee)
            continue;
        TShare S;
        S.Part = i;
        S.Rate = ShareRate(C, F.OwnVatRate, P);
        S.Base = Sum(P.Rows) - P.CounselAtts + (C.OnAssessed ? P.Assessed : 0);
        S.CostsBase = C.OnCosts ? Sum(P.CostsRows) : 0;
        if (S.Base != 0 || S.CostsBase != 0)
            Claim.Shares.push_back(S);
    }
    std::vector<TMoney*> Bases, Fees, CostsBases, CostsFees;
    for (TShare& S : Claim.Shares) {
        Bases.push_back(&S.Base);
        Fees.push_back(&S.Uncapped);
        CostsBases.push_back(&S.CostsBase);
        CostsFees.push_back(&S.CostsUncapped);
    }
    RunningShares(Bases, Fees, F.Percentage);
    RunningShares(CostsBases, CostsFees, F.Percentage);
    TMoney Uncapped = 0;
    for (TShare& S : Claim.Shares) {
        S.Fee = S.Uncapped;
        S.CostsFee = S.CostsUncapped;
        Uncapped += S.Uncapped + S.CostsUncapped;
    }
    // The cap, rounded once to the penny (the lines that state the fee are
    // in pence, so they add to it exactly), shared in proportion to the
    // uncapped shares, work before costs part by part, as a running total
    // to the penny; the last share takes the rest.
    TMoney Cap = F.Cap ? ToPenny(AtRate(F.Damages, F.CapPercentage)) : 0;
    if (Cap < 0)
        Cap = 0;
    if (F.Cap && Cap < Uncapped) {
        TMoney Running = 0, Given = 0;
        for (TShare& S : Claim.Shares)
            for (int Which = 0; Which < 2; ++Which) {
                Running += Which == 0 ? S.Uncapped : S.CostsUncapped;
                const TMoney Now =
                    Running == Uncapped ? Cap : ToPenny(DivideHalfEven(__int128(Cap) * Running, Uncapped));
                (Which == 0 ? S.Fee : S.CostsFee) = Now - Given;
                Given = Now;
            }
    }
    if (F.Place == TPlace::EachPart) {
        for (const TShare& S : Claim.Shares)
            for (bool Costs : {false, true})
                if ((Costs ? S.CostsBase : S.Base) != 0)
                    Claim.Lines.push_back(MakeLine(Claim, {S.Part}, Costs, S.Part));
    } else {
        std::vector<int> All;
        for (const TShare& S : Claim.Shares)
            All.push_back(S.Part);
        for (bool Costs : {false, true}) {
            TLine L = MakeLine(Claim, All, Costs, FeeLinePart(C, Fee));
            if (!L.Parts.empty())
                Claim.Lines.push_back(L);
        }
    }
    return Claim;
}

// The success fee of the counsel at that place in the case's counsel: on
// the counsel's fees in each part, with those summarily assessed where the
// bill claims success fees on them; no other counsel's fees touch it.
inline TClaim CounselClaim(const TCase& C, int Of)
{
    TClaim Claim;
    const TCounsel& Counsel = At(C.Counsel, Of, "counsel");
    if (Counsel.Percentage == 0)
        return Claim;
    const auto In = [](const std::vector<TMoney>& ByPart, int Part) {
        return size_t(Part) < ByPart.size() ? ByPart[size_t(Part)] : TMoney(0);
    };
    for (int i = 0; i < int(C.Parts.size()); ++i) {
        const TPart& P = At(C.Parts, i, "part");
        TShare S;
        S.Part = i;
        S.Rate = ShareRate(C, Counsel.OwnVatRate, P);
        S.Base = In(Counsel.Fees, i) + (C.OnAssessed ? In(Counsel.Assessed, i) : 0);
        if (S.Base != 0)
            Claim.Shares.push_back(S);
    }
    std::vector<TMoney*> Bases, Fees;
    for (TShare& S : Claim.Shares) {
        Bases.push_back(&S.Base);
        Fees.push_back(&S.Fee);
    }
    RunningShares(Bases, Fees, Counsel.Percentage);
    for (TShare& S : Claim.Shares)
        S.Uncapped = S.Fee;
    const int LastPart = int(C.Parts.size()) - 1;
    std::vector<int> All;
    for (const TShare& S : Claim.Shares)
        All.push_back(S.Part);
    switch (Counsel.Place) {
    case TCounselPlace::EachPart:
        for (const TShare& S : Claim.Shares)
            Claim.Lines.push_back(MakeLine(Claim, {S.Part}, false, S.Part));
        break;
    case TCounselPlace::EndOfBill:
        Claim.Lines.push_back(MakeLine(Claim, All, false, LastPart));
        break;
    case TCounselPlace::WithFee:
        // In the part where the part's fee is printed at each part or it
        // has none; else in the line of its fee, over the fee's parts.
        for (const TShare& S : Claim.Shares) {
            const int F = At(C.Parts, S.Part, "part").Fee;
            if (F < 0 || At(C.Fees, F, "success fee").Place == TPlace::EachPart)
                Claim.Lines.push_back(MakeLine(Claim, {S.Part}, false, S.Part));
        }
        for (int F = 0; F < int(C.Fees.size()); ++F) {
            if (At(C.Fees, F, "success fee").Place == TPlace::EachPart)
                continue;
            std::vector<int> Of;
            for (const TShare& S : Claim.Shares)
                if (At(C.Parts, S.Part, "part").Fee == F)
                    Of.push_back(S.Part);
            if (!Of.empty())
                Claim.Lines.push_back(MakeLine(Claim, Of, false, FeeLinePart(C, F)));
        }
        break;
    }
    return Claim;
}

// A part's costs with its share of the solicitor's fee under its limit.
struct TPartLimit
{
    TMoney Costs = 0, CostsVat = 0;
    TMoney WorkShare = 0, CostsShare = 0, ShareRate = 0;
    bool Limited = false;
    TMoney Allowed = 0;
    TMoney LimitedWorkShare = 0, LimitedCostsShare = 0, LimitedShareVat = 0;
    TMoney LimitedCosts = 0, LimitedCostsVat = 0;
    // A limited part's VAT, costs and kept share together, as the limit
    // recomputes it: the part's rate on what it leaves, rounded once; where
    // the kept share is at a rate of its own, the kept share at that rate
    // and the rest at the part's, each rounded once.
    TMoney LimitedVat = 0;
};

// What a limit leaves of an amount; Changed false when it leaves it alone.
inline TMoney Limited(const TLimit& L, TMoney Amount, bool& Changed)
{
    TMoney Out = Amount;
    if (Amount != 0 && L.Amount > 0)
        switch (L.Type) {
        case TLimitType::None: break;
        case TLimitType::Maximum: Out = Amount > L.Amount ? L.Amount : Amount; break;
        case TLimitType::Minimum: Out = Amount < L.Amount ? L.Amount : Amount; break;
        case TLimitType::Percentage: Out = AtRate(Amount, L.Amount); break;
        case TLimitType::Fixed: Out = L.Amount; break;
        }
    Changed = Out != Amount;
    return Out;
}

// Every part's limit, given the solicitor's claims (by fee).
inline std::vector<TPartLimit> Limits(const TCase& C, const std::vector<TClaim>& Claims)
{
    std::vector<TPartLimit> Out(C.Parts.size());
    for (int i = 0; i < int(C.Parts.size()); ++i) {
        const TPart& P = At(C.Parts, i, "part");
        TPartLimit& L = At(Out, i, "part limit");
        L.Costs = Sum(P.Rows) + Sum(P.CostsRows);
        for (TMoney Row : P.Rows)
            L.CostsVat += RowVat(Row, P.VatRate);
        for (TMoney Row : P.CostsRows)
            L.CostsVat += RowVat(Row, P.VatRate);
        if (P.Fee >= 0)
            if (const TShare* S = At(Claims, P.Fee, "solicitor's claim").Share(i)) {
                L.WorkShare = S->Fee;
                L.CostsShare = S->CostsFee;
                L.ShareRate = S->Rate;
            }
        const TMoney Whole = L.Costs + L.WorkShare + L.CostsShare;
        L.Allowed = Limited(P.Limit, Whole, L.Limited);
        TMoney Cut = Whole - L.Allowed;
        L.LimitedWorkShare = L.WorkShare;
        L.LimitedCostsShare = L.CostsShare;
        if (Cut > 0) {
            // The cut comes off the share (work, then costs of assessment)
            // before the costs.
            const TMoney FromWork = Cut < L.WorkShare ? Cut : L.WorkShare;
            L.LimitedWorkShare -= FromWork;
            Cut -= FromWork;
            const TMoney FromCosts = Cut < L.CostsShare ? Cut : L.CostsShare;
            L.LimitedCostsShare -= FromCosts;
            Cut -= FromCosts;
        }
        L.LimitedCosts = L.Costs - Cut;
        L.LimitedShareVat = AtRate(L.LimitedWorkShare, L.ShareRate) + AtRate(L.LimitedCostsShare, L.ShareRate);
        L.LimitedCostsVat = L.LimitedCosts == L.Costs ? L.CostsVat : RowVat(L.LimitedCosts, P.VatRate);
        const TMoney Kept = L.LimitedWorkShare + L.LimitedCostsShare;
        L.LimitedVat = L.ShareRate == P.VatRate || Kept == 0
                           ? RowVat(L.Allowed, P.VatRate)
                           : RowVat(L.Allowed - Kept, P.VatRate) + RowVat(Kept, L.ShareRate);
    }
    return Out;
}

// A solicitor's line after the limits: its shares as each part's limit
// leaves them, its VAT as a line's.
inline TLine LimitedLine(const TCase& C, const TClaim& Claim, const TLine& Line, const std::vector<TPartLimit>& L)
{
    TLine Out = Line;
    Out.Fee = 0;
    std::vector<TMoney> Fees, Rates;
    for (int P : Line.Parts) {
        const TShare* S = Claim.Share(P);
        const TPartLimit& Of = At(L, P, "part limit");
        const TMoney Fee = Line.Costs ? Of.LimitedCostsShare : Of.LimitedWorkShare;
        Out.Fee += Fee;
        Fees.push_back(Fee);
        Rates.push_back(S ? S->Rate : At(C.Parts, P, "part").VatRate);
    }
    Out.Vat = LineVat(Fees, Rates);
    return Out;
}

// The same line's VAT in the bill's total: the shares of the parts no
// limit changes, as a line charges them (a limited part's share is in its
// part's VAT, recomputed on what the limit leaves).
inline TMoney UnlimitedSharesVat(const TCase& C, const TClaim& Claim, const TLine& Line,
                                 const std::vector<TPartLimit>& L)
{
    std::vector<TMoney> Fees, Rates;
    for (int P : Line.Parts) {
        const TPartLimit& Of = At(L, P, "part limit");
        if (Of.Limited)
            continue;
        const TShare* S = Claim.Share(P);
        Fees.push_back(Line.Costs ? Of.LimitedCostsShare : Of.LimitedWorkShare);
        Rates.push_back(S ? S->Rate : At(C.Parts, P, "part").VatRate);
    }
    return Fees.empty() ? 0 : LineVat(Fees, Rates);
}

// One part's costs draftsman's fee, as claimed.
struct TDraftsmanClaim
{
    int Part = -1;
    // What the parts of its run claim as profit costs, after their limits.
    TMoney Base = 0;
    // The fee to the penny (its minimum applied), and its VAT.
    TMoney Fee = 0, Vat = 0;
    TDraftsmanKind Kind = TDraftsmanKind::LumpSum;
    bool Minimum = false;
};

// What a part claims as profit costs, for the costs draftsman's fees worked
// on it: its costs as its limit leaves them, counsel's attendances left
// out, with its share of the solicitor's fee where the fees take them in.
inline TMoney ClaimedProfit(const TCase& C, int Part, const std::vector<TPartLimit>& L)
{
    const TPart& P = At(C.Parts, Part, "part");
    const TPartLimit& Of = At(L, Part, "part limit");
    return Of.LimitedCosts - P.CounselAtts +
           (C.DraftsmanOnSuccessFees ? Of.LimitedWorkShare + Of.LimitedCostsShare : 0);
}

// Every part's costs draftsman's fee: its percentage of the claimed profit
// of its run, to the ten-thousandth; for the hourly kind cut to whole
// minutes at its rate; to the penny; raised to the minimum where it is
// under it; at its part's rate (as a disbursement only where the
// draftsman charges VAT). No limit holds it.
inline std::vector<TDraftsmanClaim> DraftsmanFees(const TCase& C, const std::vector<TPartLimit>& L)
{
    std::vector<TDraftsmanClaim> Out;
    for (int i = 0; i < int(C.Parts.size()); ++i) {
        const TPart& P = At(C.Parts, i, "part");
        const TDraftsmanFee& F = P.Draftsman;
        if (!F.On)
            continue;
        TDraftsmanClaim D;
        D.Part = i;
        D.Kind = F.Kind;
        const int Start = F.Start < 0 ? i : F.Start;
        if (Start > i)
            throw std::out_of_range("a costs draftsman's fee's run starts after its part");
        for (int q = Start; q <= i; ++q)
            D.Base += ClaimedProfit(C, q, L);
        TMoney Fee = DivideHalfEven(__int128(Times(D.Base, F.Percentage)), 100);
        if (F.Kind == TDraftsmanKind::Hourly) {
            if (F.HourlyRate <= 0)
                Fee = 0;
            else {
                const __int128 Minutes = __int128(Fee) * 60 / F.HourlyRate;
                Fee = DivideHalfEven(__int128(F.HourlyRate) * Minutes, 60);
            }
        }
        D.Fee = ToPenny(Fee);
        if (C.DraftsmanMinimum != 0 && D.Fee != 0 && D.Fee < C.DraftsmanMinimum) {
            D.Fee = C.DraftsmanMinimum;
            D.Minimum = true;
        }
        const bool Charged = F.Kind != TDraftsmanKind::Disbursement || C.DraftsmanVat;
        D.Vat = Charged ? RowVat(D.Fee, P.VatRate) : 0;
        if (D.Fee != 0)
            Out.push_back(D);
    }
    return Out;
}

// What a bill of the case states in all, under the limits: the profit
// costs with the solicitor's fees (net and VAT), every counsel's fee, and
// the costs draftsman's fees (among the profit costs, or as disbursements).
struct TBillFigures
{
    TMoney ProfitNet = 0, ProfitVat = 0;
    TMoney CounselFeeNet = 0, CounselFeeVat = 0;
    TMoney DraftsmanDisbsNet = 0, DraftsmanDisbsVat = 0;
    // Of the profit costs, the costs draftsman's fees claimed among them.
    TMoney DraftsmanProfitNet = 0, DraftsmanProfitVat = 0;

    TMoney Net() const { return ProfitNet + CounselFeeNet + DraftsmanDisbsNet; }
    TMoney Vat() const { return ProfitVat + CounselFeeVat + DraftsmanDisbsVat; }
};

// A document that states several parts as one of its own (Together: their
// indexes) prints their work in one row a VAT rate, the row's VAT worked
// once on the row, and each fee's lines standing in them as one line; the
// limits are worked part by part all the same. The pence by which the
// rows' VAT differs from each part's own rows' VAT.
inline TMoney PrintedTogetherPence(const TCase& C, const std::vector<int>& Together)
{
    std::vector<std::pair<TMoney, std::pair<TMoney, TMoney>>> ByRate; // rate: rows, each row's VAT
    for (int i : Together) {
        const TPart& P = At(C.Parts, i, "part");
        for (TMoney Row : P.Rows) {
            auto In = std::find_if(ByRate.begin(), ByRate.end(), [&P](const auto& R) { return R.first == P.VatRate; });
            if (In == ByRate.end())
                In = ByRate.insert(ByRate.end(), {P.VatRate, {0, 0}});
            In->second.first += Row;
            In->second.second += RowVat(Row, P.VatRate);
        }
    }
    TMoney Pence = 0;
    for (const auto& [Rate, Rows] : ByRate)
        Pence += RowVat(Rows.first, Rate) - Rows.second;
    return Pence;
}

// A fee's lines standing in parts stated together made one line.
inline void PrintTogether(TClaim& Claim, const std::vector<int>& Together)
{
    const auto In = [&Together](int Part) { return std::find(Together.begin(), Together.end(), Part) != Together.end(); };
    std::vector<TLine> Lines;
    for (const TLine& Line : Claim.Lines) {
        auto Into = std::find_if(Lines.begin(), Lines.end(), [&](const TLine& Kept) {
            return In(Line.StandsIn) && In(Kept.StandsIn) && Kept.Costs == Line.Costs;
        });
        if (Into == Lines.end()) {
            Lines.push_back(Line);
            continue;
        }
        Into->Parts.insert(Into->Parts.end(), Line.Parts.begin(), Line.Parts.end());
        Into->Base += Line.Base;
        Into->Fee += Line.Fee;
    }
    Claim.Lines = Lines;
}

inline TBillFigures BillFigures(const TCase& C, const std::vector<int>& Together = {})
{
    std::vector<TClaim> Claims;
    for (int F = 0; F < int(C.Fees.size()); ++F)
        Claims.push_back(SolicitorClaim(C, F));
    const std::vector<TPartLimit> L = Limits(C, Claims);
    TBillFigures B;
    for (const TPartLimit& P : L) {
        B.ProfitNet += P.LimitedCosts;
        B.ProfitVat += P.Limited ? P.LimitedVat : P.CostsVat;
    }
    B.ProfitVat += PrintedTogetherPence(C, Together);
    for (TClaim& Claim : Claims)
        PrintTogether(Claim, Together);
    for (const TClaim& Claim : Claims)
        for (const TLine& Line : Claim.Lines) {
            B.ProfitNet += LimitedLine(C, Claim, Line, L).Fee;
            B.ProfitVat += UnlimitedSharesVat(C, Claim, Line, L);
        }
    for (const TDraftsmanClaim& D : DraftsmanFees(C, L))
        if (D.Kind == TDraftsmanKind::Disbursement) {
            B.DraftsmanDisbsNet += D.Fee;
            B.DraftsmanDisbsVat += D.Vat;
        } else {
            B.DraftsmanProfitNet += D.Fee;
            B.DraftsmanProfitVat += D.Vat;
        }
    B.ProfitNet += B.DraftsmanProfitNet;
    B.ProfitVat += B.DraftsmanProfitVat;
    for (int Of = 0; Of < int(C.Counsel.size()); ++Of) {
        const TClaim Counsel = CounselClaim(C, Of);
        B.CounselFeeNet += Counsel.Fee();
        B.CounselFeeVat += Counsel.Vat();
    }
    return B;
}

} // namespace kr::rule
