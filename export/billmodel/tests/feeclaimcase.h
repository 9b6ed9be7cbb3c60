// Cases of a bill with success fees for the documents' tests: three parts
// of profit costs by time (part 1 with no fee, parts 2 and 3 with the
// solicitor's fee), each with its VAT and its limit, the fee placed at
// each part, at the end of its last part or of the bill, capped or not, at
// the parts' VAT or its own; or parts 2 and 3 stated as one part of the
// document, each with a fee of its own.
//
// Expected works the claim the documents must state from the case's own
// numbers: each part's costs as the bill rounds its row, the fee's shares
// as a running total over its parts, the cap shared by the shares, each
// part's limit on its costs with its share (the cut off the share first),
// and the VAT of each printed line and row.
#pragma once

#include "core/bill/bill.h"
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
// A cap of 25 % of 1,600.00 damages: under fee A's 50 % of parts 2 and 3,
// and under its 50 % of part 2 alone.
inline Currency Cap() { return Money("400"); }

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

// Pence of the share Of/Whole of Amount, half up.
inline int64_t SharePence(int64_t Amount, int64_t Of, int64_t Whole)
{
    return Whole == 0 ? 0 : (Amount * Of * 2 + Whole) / (Whole * 2);
}

// Each part's share of its fee: the percentage of the bases as a running
// total over the fee's parts, then the cap (fee A's) shared by the
// uncapped shares, to the penny as a running total.
struct TShares
{
    Currency Of[3];
};
inline TShares Shares(const TFeeCase& C)
{
    TShares Out;
    for (int Fee : {0, 1}) {
        Currency Base, SoFar;
        for (int i = 0; i < 3; ++i)
            if (FeeOf(C, i) == Fee) {
                Base += Costs(i);
                const Currency Whole = RoundMoney(kr::VatAtRate(Base, FeePercentage(Fee)));
                Out.Of[i] = Whole - SoFar;
                SoFar = Whole;
            }
        if (C.Capped && Fee == 0 && SoFar > Cap()) {
            int64_t Seen = 0, Given = 0;
            for (int i = 0; i < 3; ++i)
                if (FeeOf(C, i) == Fee) {
                    Seen += Out.Of[i].Raw() / 100;
                    const int64_t Upto = SharePence(Cap().Raw() / 100, Seen, SoFar.Raw() / 100);
                    Out.Of[i] = Currency::FromRaw((Upto - Given) * 100);
                    Given = Upto;
                }
        }
    }
    return Out;
}

struct TExpected
{
    Currency Net, Vat;
    Currency Total() const { return Net + Vat; }
    // The fee's printed lines: fee and VAT (the totals above are the claim
    // after the limits, however the lines state it).
    std::vector<std::pair<Currency, Currency>> Lines;
};

inline TExpected Expected(const TFeeCase& C)
{
    const TShares Share = Shares(C);
    TExpected Out;
    Currency Limited[3];
    for (int i = 0; i < 3; ++i) {
        Currency Kept = Costs(i);
        Currency KeptVat = kr::RowVatAtRate(Costs(i), PartVatRate(C, i));
        Limited[i] = Share.Of[i];
        if (const Currency L = LimitOf(C, i, Costs(i) + Share.Of[i]); !L.IsZero() && Costs(i) + Share.Of[i] > L) {
            Limited[i] = std::clamp(L - Costs(i), Currency(), Share.Of[i]);
            if (Costs(i) > L) {
                Kept = L;
                KeptVat = kr::RowVatAtRate(L, PartVatRate(C, i));
            }
        }
        Out.Net += Kept;
        Out.Vat += KeptVat;
    }
    // The printed lines: one per part at each part, else one over the fee's
    // parts; a merged document part has one per fee either way.
    std::vector<std::vector<int>> Lines;
    for (int Fee : {0, 1}) {
        std::vector<int> Parts;
        for (int i = 0; i < 3; ++i)
            if (FeeOf(C, i) == Fee)
                Parts.push_back(i);
        if (Parts.empty())
            continue;
        if (C.Location == sflEachPart && !C.Merged)
            for (int i : Parts)
                Lines.push_back({i});
        else
            Lines.push_back(Parts);
    }
    const auto RateOf = [&](int i) { return C.Vat == TVatCell::OwnRate ? OwnFeeVatRate() : PartVatRate(C, i); };
    const auto Line = [&](const std::vector<int>& Parts, const Currency* Of) {
        Currency Fee, Vat;
        bool OneRate = true;
        for (int i : Parts) {
            Fee += Of[i];
            Vat += kr::VatAtRate(Of[i], RateOf(i));
            OneRate = OneRate && RateOf(i) == RateOf(Parts.front());
        }
        return std::pair{Fee, OneRate ? kr::RowVatAtRate(Fee, RateOf(Parts.front())) : RoundMoney(Vat)};
    };
    // A line that stands in the part of the document that states its
    // parts states their shares whole (that part's limit then holds them
    // with its costs); one over the shares of other parts states them as
    // their limits leave them.
    const bool Own = C.Location == sflEachPart || C.Merged;
    for (const std::vector<int>& Parts : Lines) {
        const auto [Fee, Vat] = Line(Parts, Limited);
        Out.Net += Fee;
        Out.Vat += Vat;
        Out.Lines.push_back(Own ? Line(Parts, Share.Of) : std::pair{Fee, Vat});
    }
    return Out;
}

// Fills an empty bill with the case: the bill's fee earner and category,
// its VAT on, the parts with their work, VAT, limits, fees and the parts
// of the document (bill and e-bill) each is exported as.
inline void FillBill(TBill& Bill, const TFeeCase& C)
{
    auto* Partner = static_cast<TCategory*>(Bill.Categories()->Add(nullptr, -1));
    Partner->SetDescription(QStringLiteral("Partner"));
    auto* FE = static_cast<TFeeEarner*>(Bill.FeeEarners()->Add(nullptr, -1));
    FE->SetDescription(QStringLiteral("Ann Hill"));
    FE->SetCategoryIndex(0);
    Bill.VAT()->SetEnabled(true);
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
    const TShares Share = Shares(C);
    for (int i = 0; i < 3; ++i)
        if (const Currency L = LimitOf(C, i, Costs(i) + Share.Of[i]); !L.IsZero()) {
            auto* P = static_cast<TPart*>(Bill.Parts()->ItemAt(i));
            P->IPLimitation()->SetLimitType(ltMaximum);
            P->IPLimitation()->SetAmount(L);
        }
}

} // namespace kr::test::feeclaims
