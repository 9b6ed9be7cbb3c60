/*
 * Sums the figures of work lists into a section and turns them into the amounts a bill would show.
 * Lists add through the Inc and Add methods or straight into the fields of a TCalcItem; nothing is
 * rounded to the penny here until a billed row or its VAT is read. Accumulate merges one section
 * into another or takes it out again, which works because the kept sums are exact. Work items,
 * counsel items and success fees are addressed by assignment index, so a slot's position is its
 * identity and unused slots stay in place.
 */
#include "core/calc/calcsection.h"

#include "core/framework/moneyhelpers.h"
#include "core/framework/ui.h"

#include <algorithm>
#include <cmath>

bool TCalcRun::Stopped() const
{
    // The hook runs before the flags are read, so a stop it requests already counts in this same
    // answer.
    if (FCheckHook)
        FCheckHook();
    return UI->Closing() || (FStop && FStop->load(std::memory_order_acquire));
}

namespace {
std::vector<std::unique_ptr<TCalcItem>> CopyItems(const std::vector<std::unique_ptr<TCalcItem>>& Items)
{
    // Unused slots are copied as null, so each item keeps its assignment index in the copy.
    std::vector<std::unique_ptr<TCalcItem>> Result(Items.size());
    for (size_t i = 0; i < Items.size(); ++i)
        if (Items[i])
            Result[i] = std::make_unique<TCalcItem>(*Items[i]);
    return Result;
}
} // namespace

// Written out by hand because the vectors of unique_ptr cannot be copied by default. A field added
// to the class must be added here too, or copies silently start with its default value.
TCalcSection::TCalcSection(const TCalcSection& Other)
    : TCounselFeeTotals(Other), FRun(Other.FRun), FDisbsExpertCLSNet(Other.FDisbsExpertCLSNet),
      FDisbsExpertCLSVAT(Other.FDisbsExpertCLSVAT), FDisbsExpertIPNet(Other.FDisbsExpertIPNet),
      FDisbsExpertIPVAT(Other.FDisbsExpertIPVAT), FDisbsOtherCLSNet(Other.FDisbsOtherCLSNet),
      FDisbsOtherCLSVAT(Other.FDisbsOtherCLSVAT), FDisbsOtherIPNet(Other.FDisbsOtherIPNet),
      FDisbsOtherIPVAT(Other.FDisbsOtherIPVAT), FCounselSF(Other.FCounselSF), FBilledVatRate(Other.FBilledVatRate),
      FBilledCounselIPNet(Other.FBilledCounselIPNet), FBilledCounselIPVAT(Other.FBilledCounselIPVAT),
      FBilledCounselCLSNet(Other.FBilledCounselCLSNet), FBilledCounselCLSVAT(Other.FBilledCounselCLSVAT),
      FWorkItems(CopyItems(Other.FWorkItems)), FCounselItems(CopyItems(Other.FCounselItems))
{
    // The recent slots in each row hold indices into Groups, not pointers, so they stay valid in
    // the copy.
    std::copy(std::begin(Other.FBilled), std::end(Other.FBilled), std::begin(FBilled));
}

TCalcSection& TCalcSection::operator=(const TCalcSection& Other)
{
    // The full copy is built first and then moved in, so a failed allocation leaves this section
    // as it was.
    if (this != &Other)
        *this = TCalcSection(Other);
    return *this;
}

bool TCalcSection::Stopped() const { return FRun ? FRun->Stopped() : UI->Closing(); }

void TCounselFeeTotals::AddCounselFee(bool Leader, bool CLS, Currency Net, Currency VAT, bool WithVAT)
{
    // Picks the net total here and the VAT total below by the same two flags, so a fee's net and
    // VAT land under the same rank and funding.
    Currency& NetTotal = Leader ? (CLS ? FCounselLeaderCLSNet : FCounselLeaderIPNet)
                                : (CLS ? FCounselJuniorCLSNet : FCounselJuniorIPNet);
    Currency& VATTotal = Leader ? (CLS ? FCounselLeaderCLSVAT : FCounselLeaderIPVAT)
                                : (CLS ? FCounselJuniorCLSVAT : FCounselJuniorIPVAT);
    NetTotal += Net;
    if (WithVAT)
        VATTotal += VAT;
}

void TCalcSection::IncCounselSF(Currency Value, int32_t CounselAssignmentIndex)
{
    if (CounselAssignmentIndex < 0)
        return;
    const auto Index = static_cast<size_t>(CounselAssignmentIndex);
    // Index 3 on an empty vector makes four entries, the first three zero. The vector never
    // shrinks, and its size is part of what SameShape compares.
    if (FCounselSF.size() <= Index)
        FCounselSF.resize(Index + 1);
    FCounselSF[Index] += Value;
}

Currency TCalcSection::CounselSF(int32_t CounselAssignmentIndex) const
{
    if (CounselAssignmentIndex < 0 || static_cast<size_t>(CounselAssignmentIndex) >= FCounselSF.size())
        return Currency();
    return FCounselSF[static_cast<size_t>(CounselAssignmentIndex)];
}

void TCalcSection::AddBilledLine(int Row, bool CLS, Currency Rounded)
{
    // Lines count only while the row is claimed line by line. The same work must also go to
    // AddBilledSummary unmerged, or it vanishes from the row once Summary is set.
    TBilledRow& R = FBilled[static_cast<size_t>(Row)].Lines;
    (CLS ? R.ProfitCLS : R.ProfitIP) += Rounded;
}

void TCalcSection::AddBilledExact(int Row, bool CLS, Currency Amount)
{
    // Exact is added by BilledRow whatever the Summary flag says, so an amount put here must not
    // be added as a line or summary as well.
    TBilledRow& R = FBilled[static_cast<size_t>(Row)].Exact;
    (CLS ? R.ProfitCLS : R.ProfitIP) += Amount;
}

TCalcSection::TBilledGroup& TCalcSection::BilledGroup(int Row, const TBilledGroup& Key)
{
    // A row holds a handful of categories and rate classes.
    TBilledWork& W = FBilled[static_cast<size_t>(Row)];
    std::vector<TBilledGroup>& Groups = W.Groups;
    // All five key fields must match, the rate by exact comparison, because one group becomes one
    // rounded amount and can hold only one rate.
    const auto Same = [&Key](const TBilledGroup& G) {
        return G.Category == Key.Category && G.RateClass == Key.RateClass && G.CLS == Key.CLS &&
               G.Merged == Key.Merged && G.PerUnit == Key.PerUnit;
    };
    // The hash only picks a slot to try first. The rate is left out of it, so groups that differ
    // in rate alone share a slot; Same checks each hit, and a miss costs no more than the search
    // below.
    const uint64_t Hash = uint64_t(reinterpret_cast<uintptr_t>(Key.Category)) * 0x9E3779B97F4A7C15ull
                          + uint64_t(uint32_t(Key.RateClass)) * 0x632BE59BD9B4E019ull + uint64_t(Key.CLS) * 2
                          + uint64_t(Key.Merged);
    const size_t Slot = size_t(Hash >> 60) % TBilledWork::RecentSlots;
    if (const int32_t Recent = W.Recent[Slot]; Recent >= 0 && size_t(Recent) < Groups.size()
                                               && Same(Groups[size_t(Recent)]))
        return Groups[size_t(Recent)];
    for (size_t i = 0; i < Groups.size(); ++i)
        if (Same(Groups[i])) {
            W.Recent[Slot] = int32_t(i);
            return Groups[i];
        }
    // The size before the append is the new group's index.
    W.Recent[Slot] = int32_t(Groups.size());
    // Appending may move the whole vector, so a returned reference holds only until the next call
    // for this row.
    TBilledGroup& G = Groups.emplace_back(Key);
    // Accumulate passes another section's filled group as the key and then adds its figures;
    // without this reset they would count twice.
    G.Time = 0;
    G.LumpSum = Currency();
    return G;
}

void TCalcSection::AddBilledSummary(int Row, const void* Category, int32_t RateClass, bool CLS, double PerUnit,
                                    int64_t Time, Currency LumpSum, bool Merged)
{
    TBilledGroup Key;
    Key.Category = Category;
    Key.RateClass = RateClass;
    Key.CLS = CLS;
    Key.Merged = Merged;
    Key.PerUnit = PerUnit;
    TBilledGroup& G = BilledGroup(Row, Key);
    // Time is summed unrounded, since rounding happens once for the group. At 0.333 a minute,
    // three one-minute items give 0.999, or 1.00 to the nearest penny, where three rounded lines
    // would give 0.99.
    G.Time += Time;
    G.LumpSum += LumpSum;
}

Currency TCalcSection::TBilledGroup::Amount() const { return SummaryLineAmount(PerUnit, Time, LumpSum); }

Currency TCalcSection::SummaryLineAmount(double PerUnit, int64_t Time, Currency LumpSum)
{
    // As a bill's line works out its amount: the rate per unit times the
    // time in double precision, to the nearest ten-thousandth (ties to
    // even), then to the penny.
    if (PerUnit == 0)
        return RoundMoney(LumpSum);
    // FromRaw takes ten-thousandths, hence the factor: 37 minutes at 1.2345 give 456765, which is
    // 45.6765 before RoundMoney. LumpSum plays no part when there is a rate, just as Time plays
    // none without one.
    const double Count = static_cast<double>(Time) * PerUnit * 10000.0;
    return RoundMoney(Currency::FromRaw(static_cast<int64_t>(std::nearbyint(Count))));
}

TBilledRow TCalcSection::BilledRow(int Row) const
{
    const TBilledWork& W = FBilled[static_cast<size_t>(Row)];
    TBilledRow Result = W.Exact;
    if (!W.Summary) {
        Result.ProfitIP += W.Lines.ProfitIP;
        Result.ProfitCLS += W.Lines.ProfitCLS;
    }
    for (const TBilledGroup& G : W.Groups)
        if (G.Merged || W.Summary)
            (G.CLS ? Result.ProfitCLS : Result.ProfitIP) += G.Amount();
    return Result;
}

void TCalcSection::AddBilledCounselAttendance(bool CLS, Currency Net, Currency VAT)
{
    (CLS ? FBilledCounselCLSNet : FBilledCounselIPNet) += Net;
    (CLS ? FBilledCounselCLSVAT : FBilledCounselIPVAT) += VAT;
}

Currency TCalcSection::BilledVAT(Currency RowAmount) const
{
    // The bill's percent arithmetic: the money product to the fourth place,
    // divided by 100 to the fourth place (ties to even both times), then
    // to the penny.
    return kr::RowVatAtRate(RowAmount, FBilledVatRate);
}

TCalcItem* TCalcSection::MakeCalcItem(int32_t Index, bool Counsel)
{
    // CalcItem's cast turns a negative index into a huge unsigned one, so it fails the fast check
    // there and ends up here.
    if (Index < 0)
        return nullptr;
    auto& Items = Counsel ? FCounselItems : FWorkItems;
    const auto At = static_cast<size_t>(Index);
    if (Items.size() <= At)
        Items.resize(At + 1);
    // Items are held by pointer, so one handed out earlier keeps its address when the vector
    // grows.
    if (!Items[At])
        Items[At] = std::make_unique<TCalcItem>();
    return Items[At].get();
}

const TCalcItem* TCalcSection::FindCalcItem(int32_t Index, bool Counsel) const
{
    const auto& Items = Counsel ? FCounselItems : FWorkItems;
    // Unlike CalcItem this creates nothing, so reading a total cannot change the section's shape.
    // A slot in range that was never used also gives null.
    if (Index < 0 || static_cast<size_t>(Index) >= Items.size())
        return nullptr;
    return Items[static_cast<size_t>(Index)].get();
}

namespace {
template <class T> void Step(T& Total, const T& Value, int Sign)
{
    // Only the sign of Sign matters: any negative value subtracts once, and zero adds.
    if (Sign < 0)
        Total -= Value;
    else
        Total += Value;
}

bool SameItems(const std::vector<std::unique_ptr<TCalcItem>>& A, const std::vector<std::unique_ptr<TCalcItem>>& B)
{
    const size_t N = std::max(A.size(), B.size());
    // A slot past the end of the shorter vector counts as unused, so trailing empty slots make no
    // difference.
    for (size_t i = 0; i < N; ++i)
        if ((i < A.size() && A[i]) != (i < B.size() && B[i]))
            return false;
    return true;
}
} // namespace

void TCounselFeeTotals::AccumulateCounselFees(const TCounselFeeTotals& O, int Sign)
{
    Step(FCounselLeaderCLSNet, O.FCounselLeaderCLSNet, Sign);
    Step(FCounselLeaderCLSVAT, O.FCounselLeaderCLSVAT, Sign);
    Step(FCounselLeaderIPNet, O.FCounselLeaderIPNet, Sign);
    Step(FCounselLeaderIPVAT, O.FCounselLeaderIPVAT, Sign);
    Step(FCounselJuniorCLSNet, O.FCounselJuniorCLSNet, Sign);
    Step(FCounselJuniorCLSVAT, O.FCounselJuniorCLSVAT, Sign);
    Step(FCounselJuniorIPNet, O.FCounselJuniorIPNet, Sign);
    Step(FCounselJuniorIPVAT, O.FCounselJuniorIPVAT, Sign);
}

void TCalcItem::Accumulate(const TCalcItem& O, int Sign)
{
    AccumulateCounselFees(O, Sign);
    Step(FTimeCLS, O.FTimeCLS, Sign);
    Step(FTimeIP, O.FTimeIP, Sign);
    // The loop needs members of one type, so the two integer times are stepped separately above. A
    // new Currency field must join this list, or merged totals will miss it.
    for (auto Field : {&TCalcItem::FProfitCoreCLSNet, &TCalcItem::FProfitCoreEnhCLSNet, &TCalcItem::FProfitCoreCLSVat,
                       &TCalcItem::FProfitCoreEnhCLSVat, &TCalcItem::FProfitAdvCLSNet, &TCalcItem::FProfitAdvEnhCLSNet,
                       &TCalcItem::FProfitAdvCLSVat, &TCalcItem::FProfitAdvEnhCLSVat, &TCalcItem::FProfitBasicIPNet,
                       &TCalcItem::FProfitBasicIPVAT, &TCalcItem::FLumpSumCoreCLSNet, &TCalcItem::FLumpSumCoreCLSVat,
                       &TCalcItem::FLumpSumAdvCLSNet, &TCalcItem::FLumpSumAdvCLSVat, &TCalcItem::FLumpSumIPNet,
                       &TCalcItem::FLumpSumIPVAT})
        Step(this->*Field, O.*Field, Sign);
}

void TCalcSection::Accumulate(const TCalcSection& O, int Sign)
{
    AccumulateCounselFees(O, Sign);
    for (auto Field : {&TCalcSection::FDisbsExpertCLSNet, &TCalcSection::FDisbsExpertCLSVAT,
                       &TCalcSection::FDisbsExpertIPNet, &TCalcSection::FDisbsExpertIPVAT,
                       &TCalcSection::FDisbsOtherCLSNet, &TCalcSection::FDisbsOtherCLSVAT,
                       &TCalcSection::FDisbsOtherIPNet, &TCalcSection::FDisbsOtherIPVAT,
                       &TCalcSection::FBilledCounselIPNet, &TCalcSection::FBilledCounselIPVAT,
                       &TCalcSection::FBilledCounselCLSNet, &TCalcSection::FBilledCounselCLSVAT})
        Step(this->*Field, O.*Field, Sign);
    // The Summary flag is not carried over; the receiving section keeps its own choice.
    for (int Row = 0; Row < BilledRowCount; ++Row) {
        TBilledWork& W = FBilled[Row];
        const TBilledWork& OW = O.FBilled[Row];
        for (auto Field : {&TBilledRow::ProfitIP, &TBilledRow::ProfitCLS}) {
            Step(W.Lines.*Field, OW.Lines.*Field, Sign);
            Step(W.Exact.*Field, OW.Exact.*Field, Sign);
        }
        for (const TBilledGroup& G : OW.Groups) {
            // Groups are matched by key and merged before rounding, so a sum of sections rounds
            // once per group. Taking a section away leaves its groups behind with zero figures,
            // which is why SameShape need not compare them.
            TBilledGroup& Mine = BilledGroup(Row, G);
            Step(Mine.Time, G.Time, Sign);
            Step(Mine.LumpSum, G.LumpSum, Sign);
        }
    }
    // Every list of a section lies in one part, so its rows share a rate.
    if (FBilledVatRate.IsZero())
        FBilledVatRate = O.FBilledVatRate;
    if (FCounselSF.size() < O.FCounselSF.size())
        FCounselSF.resize(O.FCounselSF.size());
    for (size_t i = 0; i < O.FCounselSF.size(); ++i)
        Step(FCounselSF[i], O.FCounselSF[i], Sign);
    for (bool Counsel : {false, true}) {
        const auto& Items = Counsel ? O.FCounselItems : O.FWorkItems;
        for (size_t i = 0; i < Items.size(); ++i)
            if (Items[i])
                CalcItem(static_cast<int32_t>(i), Counsel)->Accumulate(*Items[i], Sign);
    }
}

bool TCalcSection::SameShape(const TCalcSection& O) const
{
    return FCounselSF.size() == O.FCounselSF.size() && SameItems(FWorkItems, O.FWorkItems) &&
           SameItems(FCounselItems, O.FCounselItems);
}
