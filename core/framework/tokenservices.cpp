/*
 * Keeps one process-wide slot for the export counters and one for the wizard options, each backed
 * by a headless object that answers while the slot is null. Installing swaps the pointer
 * atomically and hands back the old one, so a caller can reinstate it afterwards.
 */
#include "core/framework/tokenservices.h"

#include <atomic>

namespace {

class THeadlessExportNumbers final : public TExportNumberService
{
public:
    QString NextExportNumberStr() override { return {}; }
    QString CurrentExportNumberStr() const override { return {}; }
    QString NextExportScheduleNumberStr() override { return {}; }
    QString CurrentExportScheduleNumberStr() const override { return {}; }
};

class THeadlessExportWizardOptions final : public TExportWizardOptionsService
{
public:
    bool Notes() const override { return false; }
};

THeadlessExportNumbers HeadlessExportNumbers;
std::atomic<TExportNumberService*> InstalledExportNumbers{nullptr};

THeadlessExportWizardOptions HeadlessExportWizardOptions;
std::atomic<TExportWizardOptionsService*> InstalledExportWizardOptions{nullptr};

} // namespace

TExportNumberService& ExportNumbers()
{
    // One load serves both the test and the result, so a swap in between cannot yield null.
    // Acquire pairs with the exchange below: a thread that sees a new service also sees what was
    // written to it before installation.
    TExportNumberService* Service = InstalledExportNumbers.load(std::memory_order_acquire);
    return Service ? *Service : HeadlessExportNumbers;
}

TExportNumberService* InstallExportNumberService(TExportNumberService* Service)
{
    return InstalledExportNumbers.exchange(Service, std::memory_order_acq_rel);
}

const QList<int32_t>& TExportWizardOptionsService::CPHearingParts() const
{
    // Static because the caller gets a reference, which must outlive the call.
    static const QList<int32_t> None;
    return None;
}

TExportWizardOptionsService& ExportWizardOptions()
{
    TExportWizardOptionsService* Service =
        InstalledExportWizardOptions.load(std::memory_order_acquire);
    return Service ? *Service : HeadlessExportWizardOptions;
}

TExportWizardOptionsService* InstallExportWizardOptionsService(TExportWizardOptionsService* Service)
{
    return InstalledExportWizardOptions.exchange(Service, std::memory_order_acq_rel);
}
