#include "export/options/generalexportoptions.h"

#include <atomic>

namespace {

std::atomic<const TGeneralExportOptions*> InstalledGeneralExportOptions{nullptr};

} // namespace

const TGeneralExportOptions& GeneralExportOptions()
{
    static const TGeneralExportOptions Headless;
    const TGeneralExportOptions* Installed = InstalledGeneralExportOptions.load(std::memory_order_acquire);
    return Installed ? *Installed : Headless;
}

namespace kr {

const TGeneralExportOptions* InstallGeneralExportOptions(const TGeneralExportOptions* Options)
{
    return InstalledGeneralExportOptions.exchange(Options, std::memory_order_acq_rel);
}

} // namespace kr
