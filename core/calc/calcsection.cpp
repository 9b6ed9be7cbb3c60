#include "core/calc/calcsection.h"

#include "core/framework/ui.h"

#include <algorithm>

bool TCalcRun::Stopped() const
{
    if (FCheckHook)
        FCheckHook();
    return UI->Closing() || (FStop && FStop->load(std::memory_order_acquire));
}

namespace {
std::vector<std::unique_ptr<TCalcItem>> CopyItems(const std::vector<std::unique_ptr<TCalcItem>>& Items)
{
    std::vector<std::unique_ptr<TCalcItem>> Result(Items.size());
    for (size_t i = 0; i < Items.size(); ++i)
        if (Items[i])
            Result[i] = std::make_unique<TCalcItem>(*Items[i]);
    return Result;
}
} // namespace

TCalcSection::TCalcSection(const TCalcSection& Other)
    : TCounselFeeTotals(Other), FRun(Other.FRun), FDisbsExpertCLSNet(Other.FDisbsExpertCLSNet),
      FDisbsExpertCLSVAT(Other.FDisbsExpertCLSVAT), FDisbsExpertIPNet(Other.FDisbsExpertIPNet),
      FDisbsExpertIPVAT(Other.FDisbsExpertIPVAT), FDisbsOtherCLSNet(Other.FDisbsOtherCLSNet),
      FDisbsOtherCLSVAT(Other.FDisbsOtherCLSVAT), FDisbsOtherIPNet(Other.FDisbsOtherIPNet),
      FDisbsOtherIPVAT(Other.FDisbsOtherIPVAT), FCounselSF(Other.FCounselSF), FWorkItems(CopyItems(Other.FWorkItems)),
      FCounselItems(CopyItems(Other.FCounselItems))
{
}

TCalcSection& TCalcSection::operator=(const TCalcSection& Other)
{
    if (this != &Other)
        *this = TCalcSection(Other);
    return *this;
}

bool TCalcSection::Stopped() const { return FRun ? FRun->Stopped() : UI->Closing(); }

void TCounselFeeTotals::AddCounselFee(bool Leader, bool CLS, Currency Net, Currency VAT, bool WithVAT)
{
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

TCalcItem* TCalcSection::CalcItem(int32_t Index, bool Counsel)
{
    if (Index < 0)
        return nullptr;
    auto& Items = Counsel ? FCounselItems : FWorkItems;
    const auto At = static_cast<size_t>(Index);
    if (Items.size() <= At)
        Items.resize(At + 1);
    if (!Items[At])
        Items[At] = std::make_unique<TCalcItem>();
    return Items[At].get();
}

const TCalcItem* TCalcSection::FindCalcItem(int32_t Index, bool Counsel) const
{
    const auto& Items = Counsel ? FCounselItems : FWorkItems;
    if (Index < 0 || static_cast<size_t>(Index) >= Items.size())
        return nullptr;
    return Items[static_cast<size_t>(Index)].get();
}

namespace {
template <class T> void Step(T& Total, const T& Value, int Sign)
{
    if (Sign < 0)
        Total -= Value;
    else
        Total += Value;
}

bool SameItems(const std::vector<std::unique_ptr<TCalcItem>>& A, const std::vector<std::unique_ptr<TCalcItem>>& B)
{
    const size_t N = std::max(A.size(), B.size());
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
                       &TCalcSection::FDisbsOtherIPNet, &TCalcSection::FDisbsOtherIPVAT})
        Step(this->*Field, O.*Field, Sign);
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
