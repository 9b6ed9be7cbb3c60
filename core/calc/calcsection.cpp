#include "core/calc/calcsection.h"

#include "core/framework/ui.h"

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
