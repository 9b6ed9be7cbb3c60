/*
 * Keeps one process-wide pointer to the export service in use and answers with a built-in headless
 * object while that pointer is null.
 */
#include "core/framework/helperservices.h"

#include <atomic>

namespace {

class THeadlessExportPatterns final : public TExportPatternService
{
public:
    bool PadPoundSigns() override { return false; }
    bool RTFDestinationIsWPT() override { return false; }
};

THeadlessExportPatterns& HeadlessExportPatterns()
{
    static THeadlessExportPatterns Instance;
    return Instance;
}

std::atomic<TExportPatternService*> InstalledExportPatterns{nullptr};

} // namespace

TExportPatternService& ExportPatterns()
{
    TExportPatternService* Service = InstalledExportPatterns.load(std::memory_order_acquire);
    return Service ? *Service : HeadlessExportPatterns();
}

TExportPatternService* InstallExportPatternService(TExportPatternService* Service)
{
    // The release half makes the service's earlier setup visible to threads that load the pointer;
    // the caller can reinstall the returned one later.
    return InstalledExportPatterns.exchange(Service, std::memory_order_acq_rel);
}
