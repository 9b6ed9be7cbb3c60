/*
 * Resolves each WorkUI call through one atomic pointer, read on every use and falling back to a
 * function-local static hub when it is null. The base class's own virtuals are that fallback's
 * answers. The coding mode and the budget-phase test both go through the virtual CodingBill, so a
 * hub that overrides it steers both.
 */
#include "core/model/workhub.h"

#include "reference/codetables/phasetaskactivity.h"

#include <algorithm>
#include <atomic>

TWorkUIService::TWorkUIService() = default;
TWorkUIService::~TWorkUIService() = default;

const kr::CodingBill* TWorkUIService::CodingBill() const { return nullptr; }

uint8_t TWorkUIService::CurrentPTAMode() const { return kr::CurrentPTAMode(CodingBill()); }
bool TWorkUIService::UsingBudgetPhases() const { return kr::UsingBudgetPhases(CodingBill()); }

// Told 5, 9 and 7 in turn, it holds 9.
void TWorkUIService::SetLastEntryNo(int64_t Value) { FLastEntryNo = std::max(FLastEntryNo, Value); }

TKRWork* TWorkUIService::CurrentBill() const { return nullptr; }
bool TWorkUIService::PartyIsClient(const TKRWork*) const { return false; }
bool TWorkUIService::PartyIsOpponent(const TKRWork*) const { return false; }
void TWorkUIService::UpdateEnhTable() {}

namespace {
TWorkUIService& HeadlessWorkUI()
{
    static TWorkUIService Headless;
    return Headless;
}
std::atomic<TWorkUIService*> InstalledWorkUI{nullptr};
} // namespace

TWorkUIService* TWorkUIAccess::operator->() const
{
    TWorkUIService* Service = InstalledWorkUI.load(std::memory_order_acquire);
    return Service ? Service : &HeadlessWorkUI();
}

TWorkUIService* InstallWorkUIService(TWorkUIService* Service)
{
    TWorkUIService* Previous = InstalledWorkUI.exchange(Service, std::memory_order_acq_rel);
    // The headless hub is reported as null, so handing the result back to this function restores
    // the same state.
    return Previous == &HeadlessWorkUI() ? nullptr : Previous;
}
