// Cases of a bill with success fees for the documents' tests: three parts
// of profit costs by time (part 1 with no fee, parts 2 and 3 with the
// solicitor's fee), each with its VAT and its limit, the fee placed at
// each part, at the end of its last part or of the bill, capped or not, at
// the parts' VAT or its own; or parts 2 and 3 stated as one part of the
// document, each with a fee of its own.
//
// Expected is the claim the documents must state, worked by the claim's
// hand-worked calculator (successfeerule.h) from the case's own numbers:
// each part's row as the bill rounds it, its VAT rate and limit, the fees'
// percentages, cap and place.
#pragma once

#include "core/bill/bill.h"
#include "core/calc/totals/tests/successfeerule.h"
#include "core/bill/part.h"
#include "core/bill/partoptions.h"
#include "core/framework/moneyhelpers.h"
#include "core/model/category.h"
#include "core/model/rates.h"
#include "core/work/attendance.h"
#include "core/work/feeearner.h"
#include "core/work/limitation.h"
#include "core/work/successfee.h"
#include "core/work/vat.h"
#include "tests/support/testvalues.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace kr::test::feeclaims {

enum class TLimitCell { None, Earlier, Last, Every, JustAbove, JustBelow };
enum class TVatCell { One, Two, NoVatPart, OwnRate };

struct TFeeCase
{
    const char* Name;
    TSuccessFeeLocation Location;
    TLimitCell Limits;
    TVatCell Vat;
    bool Capped;
    // Parts 2 and 3 are one part of the document, part 3 with a second fee.
    bool Merged;
};

// A cell by its name in a test's messages.
inline void PrintTo(const TFeeCase& C, std::ostream* Out) { *Out << C.Name; }

// The case's numbers.
inline constexpr int Minutes[3] = {180, 300, 247}; // at 200.00 an hour
inline constexpr int64_t HourlyRate = 200;
inline Currency Costs(int i)
{
    // The bill's row: the minutes at the rate, rounded to the penny once.
    return RoundMoney(Currency::FromRaw(HourlyRate * 10000 * Minutes[i] / 60));
}
inline Currency PartVatRate(const TFeeCase& C, int i)
{
    if (C.Vat == TVatCell::NoVatPart && i == 1)
        return Currency();
    return C.Vat == TVatCell::Two && i == 2 ? Money("17.5") : Money("20");
}
// The solicitor's fees: A 50 % on parts 2 and 3 (on part 2 alone when
// merged), B 30 % on part 3 when merged.
inline Currency FeePercentage(int Fee) { return Fee == 0 ? Money("50") : Money("30"); }
inline int FeeOf(const TFeeCase& C, int i) { return i == 0 ? -1 : (C.Merged && i == 2 ? 1 : 0); }
inline Currency OwnFeeVatRate() { return Money("5"); }
// Fee A is capped at 25 % of 1,600.00 damages: under its 50 % of parts 2
// and 3, and under its 50 % of part 2 alone.

// What each part's limit is, or zero for none: Earlier limits part 2,
// Last part 3, Every both; JustAbove and JustBelow limit part 3 a penny
// above and under its costs with its share.
inline Currency LimitOf(const TFeeCase& C, int i, Currency CostsWithShare)
{
    switch (C.Limits) {
    case TLimitCell::None: return {};
    case TLimitCell::Earlier: return i == 1 ? Money("1100") : Currency();
    case TLimitCell::Last: return i == 2 ? Money("1000") : Currency();
    case TLimitCell::Every: return i == 1 ? Money("1100") : (i == 2 ? Money("1000") : Currency());
    case TLimitCell::JustAbove: return i == 2 ? CostsWithShare + Money("0.01") : Currency();
    case TLimitCell::JustBelow: return i == 2 ? CostsWithShare - Money("0.01") : Currency();
    }
    return {};
}

// The case as the hand-worked calculator of the claim takes it: each
// part's printed row, its VAT, fee and limit; the fees' percentages, own
// VAT rate, cap and place. Limits: each part's limit given its costs with
// its share (none for the claim the limits are set against).
inline kr::rule::TCase RuleCase(const TFeeCase& C, const Currency* Limits = nullptr)
{
    using namespace kr::rule;
    TCase R;
    for (int i = 0; i < 3; ++i) {
        TPart P;
        P.Rows = {Costs(i).Raw()};
        P.VatRate = PartVatRate(C, i).Raw();
        P.Fee = FeeOf(C, i);
        if (Limits && !Limits[i].IsZero())
            P.Limit = {TLimitType::Maximum, Limits[i].Raw()};
        R.Parts.push_back(P);
    }
    for (int Fee : {0, 1}) {
        if (Fee == 1 && !C.Merged)
            break;
        TFee F;
        F.Percentage = FeePercentage(Fee).Raw();
        if (C.Vat == TVatCell::OwnRate)
            F.OwnVatRate = OwnFeeVatRate().Raw();
        if (C.Capped && Fee == 0) {
            F.Cap = true;
            F.Damages = Money("1600").Raw();
            F.CapPercentage = Percent(2500);
        }
        F.Place = C.Location == sflEachPart ? TPlace::EachPart
                  : C.Location == sflLastPart ? TPlace::LastPart
                                               : TPlace::EndOfBill;
        R.Fees.push_back(F);
    }
    return R;
}

// Each part's limit: against its costs with its share, as the claim has it
// without limits.
struct TLimits
{
    Currency Of[3];
};
inline TLimits PartLimits(const TFeeCase& C)
{
    const kr::rule::TCase Open = RuleCase(C);
    TLimits Out;
    for (int i = 0; i < 3; ++i) {
        Currency Share;
        if (FeeOf(C, i) >= 0) {
            const kr::rule::TClaim Claim = kr::rule::SolicitorClaim(Open, FeeOf(C, i));
            if (const kr::rule::TShare* S = Claim.Share(i))
                Share = Currency::FromRaw(S->Fee + S->CostsFee);
        }
        Out.Of[i] = LimitOf(C, i, Costs(i) + Share);
    }
    return Out;
}

struct TExpected
{
    Currency Net, Vat;
    Currency Total() const { return Net + Vat; }
    // Some part's limit changes its costs with its share.
    bool Cut = false;
    // The fee's printed lines: fee and VAT (the totals above are the claim
    // after the limits, however the lines state it).
    std::vector<std::pair<Currency, Currency>> Lines;
};

inline TExpected Expected(const TFeeCase& C)
{
    using namespace kr::rule;
    const TLimits L = PartLimits(C);
    const TCase R = RuleCase(C, L.Of);
    const TBillFigures B = BillFigures(R);
    TExpected Out;
    Out.Net = Currency::FromRaw(B.ProfitNet);
    Out.Vat = Currency::FromRaw(B.ProfitVat);
    // A line that stands in the part of the document that states its
    // parts states their shares whole (that part's limit then holds them
    // with its costs); one over the shares of other parts states them as
    // their limits leave them. Each fee of a merged part has one line.
    const bool Own = C.Location == sflEachPart || C.Merged;
    std::vector<TClaim> Claims;
    for (int F = 0; F < int(R.Fees.size()); ++F)
        Claims.push_back(SolicitorClaim(R, F));
    const std::vector<TPartLimit> Limited = Limits(R, Claims);
    for (const TPartLimit& P : Limited)
        Out.Cut = Out.Cut || P.Limited;
    for (const TClaim& Claim : Claims)
        for (const TLine& Line : Claim.Lines) {
            const TLine Stated = Own ? Line : LimitedLine(R, Claim, Line, Limited);
            Out.Lines.push_back({Currency::FromRaw(Stated.Fee), Currency::FromRaw(Stated.Vat)});
        }
    return Out;
}

// The bill's one fee earner, Ann Hill, a partner, and its VAT on.
inline void AddFeeEarner(TBill& Bill)
{
    auto* Partner = static_cast<TCategory*>(Bill.Categories()->Add(nullptr, -1));
    Partner->SetDescription(QStringLiteral("Partner"));
    auto* FE = static_cast<TFeeEarner*>(Bill.FeeEarners()->Add(nullptr, -1));
    FE->SetDescription(QStringLiteral("Ann Hill"));
    FE->SetCategoryIndex(0);
    Bill.VAT()->SetEnabled(true);
}

// Fills an empty bill with the case: the bill's fee earner and category,
// its VAT on, the parts with their work, VAT, limits, fees and the parts
// of the document (bill and e-bill) each is exported as.
inline void FillBill(TBill& Bill, const TFeeCase& C)
{
    AddFeeEarner(Bill);
    for (int Fee : {0, 1}) {
        if (Fee == 1 && !C.Merged)
            break;
        auto* SF = static_cast<TSuccessFee*>(Bill.SuccessFees()->Add(nullptr, -1));
        SF->SetDescription(Fee == 0 ? QStringLiteral("Success fee") : QStringLiteral("Second success fee"));
        SF->SetPercentage(FeePercentage(Fee));
        SF->SetLocation(C.Location);
        if (C.Vat == TVatCell::OwnRate)
            SF->SetVatRate(OwnFeeVatRate());
        if (C.Capped && Fee == 0) {
            SF->SetLimit(true);
            SF->SetDamages(Money("1600"));
            SF->SetLimitPercentage(Money("25"));
        }
    }
    for (int i = 0; i < 3; ++i) {
        auto* P = static_cast<TPart*>(Bill.Parts()->Add(nullptr, -1));
        P->SetDescription(QStringLiteral("Part %1").arg(i + 1));
        static_cast<TRates*>(P->Rates()->ItemAt(0))->Preparation()->SetAmount(Currency::FromPounds(HourlyRate));
        const Currency Rate = PartVatRate(C, i);
        P->VAT()->SetEnabled(!Rate.IsZero());
        P->VAT()->SetAmount(Rate.IsZero() ? Money("20") : Rate);
        auto* A = static_cast<TAttendance*>(P->Documents()->Add(nullptr, -1));
        A->SetDescription(QStringLiteral("Perusal of papers"));
        A->SetDate(QStringLiteral("12/3/2019"));
        A->SetRateClass(rcPreparation);
        A->SetFeeEarnerName(QStringLiteral("Ann Hill"));
        A->SetTime(Minutes[i]);
        P->SetSuccessFeeAssignment(FeeOf(C, i));
        const int No = C.Merged && i == 2 ? 2 : i + 1;
        P->Options()->ExportSettings()->SetBillExport(etSpecificPart);
        P->Options()->ExportSettings()->SetBillExportPart(No);
        P->Options()->ExportSettings()->SetJBillExport(etSpecificPart);
        P->Options()->ExportSettings()->SetJBillExportPart(No);
    }
    // The limits, against each part's costs with its share.
    const TLimits Limits = PartLimits(C);
    for (int i = 0; i < 3; ++i)
        if (!Limits.Of[i].IsZero()) {
            auto* P = static_cast<TPart*>(Bill.Parts()->ItemAt(i));
            P->IPLimitation()->SetLimitType(ltMaximum);
            P->IPLimitation()->SetAmount(Limits.Of[i]);
        }
}

} // namespace kr::test::feeclaims
