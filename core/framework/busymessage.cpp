#include "core/framework/busymessage.h"

#include <atomic>

namespace {

class THeadlessBusyMessage final : public TBusyMessageService
{
public:
    void DisplayMessage(const QString&, const QString&, const QString&) override {}
    void HideMessage() override {}
};

THeadlessBusyMessage HeadlessBusyMessageService;
std::atomic<TBusyMessageService*> InstalledBusyMessage{nullptr};

// Busy messages belong to the main thread; the depth counts open scopes there.
int ScopeDepth = 0;

} // namespace

TBusyMessageService& BusyMessage()
{
    TBusyMessageService* Service = InstalledBusyMessage.load(std::memory_order_acquire);
    return Service ? *Service : HeadlessBusyMessageService;
}

TBusyMessageService* InstallBusyMessageService(TBusyMessageService* Service)
{
    return InstalledBusyMessage.exchange(Service, std::memory_order_acq_rel);
}

TBusyMessageScope::TBusyMessageScope(const QString& aCaption, const QString& MsgMajor,
                                     const QString& MsgMinor)
{
    ++ScopeDepth;
    BusyMessage().DisplayMessage(aCaption, MsgMajor, MsgMinor);
}

TBusyMessageScope::~TBusyMessageScope()
{
    if (--ScopeDepth == 0)
        BusyMessage().HideMessage();
}

void TBusyMessageScope::Update(const QString& aCaption, const QString& MsgMajor,
                               const QString& MsgMinor)
{
    BusyMessage().DisplayMessage(aCaption, MsgMajor, MsgMinor);
}
