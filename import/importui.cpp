/*
 * Holds the installed window service in an atomic pointer and falls back to a built-in one whose
 * inherited methods do nothing.
 */
#include "import/importui.h"

#include <atomic>

TImportUIService::~TImportUIService() = default;

namespace {
TImportUIService& HeadlessImportUI()
{
    static TImportUIService Headless;
    return Headless;
}
std::atomic<TImportUIService*> InstalledImportUI{nullptr};
} // namespace

TImportUIService* TImportUIAccess::operator->() const
{
    TImportUIService* Service = InstalledImportUI.load(std::memory_order_acquire);
    return Service ? Service : &HeadlessImportUI();
}

TImportUIService* InstallImportUIService(TImportUIService* Service)
{
    TImportUIService* Previous = InstalledImportUI.exchange(Service, std::memory_order_acq_rel);
    // The built-in service is reported as nullptr, so a caller can later pass the result back
    // unchanged.
    return Previous == &HeadlessImportUI() ? nullptr : Previous;
}
