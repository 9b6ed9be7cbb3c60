#include "core/framework/karvell.h"

#include "core/casefile/kroptions.h"

#include <atomic>

namespace {

class THeadlessKarvell final : public TKarvellService
{
public:
    TkrOptions& Options() override { return FOptions; }

private:
    TkrOptions FOptions;
};

THeadlessKarvell& Headless()
{
    static THeadlessKarvell Instance;
    return Instance;
}

std::atomic<TKarvellService*> InstalledKarvell{nullptr};

} // namespace

TKarvellService* TKarvellAccess::operator->() const
{
    TKarvellService* Service = InstalledKarvell.load(std::memory_order_acquire);
    return Service ? Service : &Headless();
}

TKarvellService* InstallKarvellService(TKarvellService* Service)
{
    return InstalledKarvell.exchange(Service, std::memory_order_acq_rel);
}
