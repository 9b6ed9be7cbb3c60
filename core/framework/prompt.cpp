/*
 * Keeps the current service in one atomic pointer shared by all threads, where null stands for the
 * logging fallback.
 */
#include "core/framework/prompt.h"

#include <QtCore/QDebug>

#include <atomic>

namespace {

class THeadlessPrompt final : public TPromptService
{
public:
    void ShowMessage(const QString& Text, TPromptKind) override
    {
        qInfo().noquote() << "message:" << Text;
    }

    TPromptAnswer Ask(const QString& Text, TPromptKind, const QList<TPromptAnswer>&,
                      TPromptAnswer Default) override
    {
        qInfo().noquote() << "question (default answer taken):" << Text;
        return Default;
    }
};

THeadlessPrompt HeadlessPromptService;
std::atomic<TPromptService*> InstalledPrompt{nullptr};

} // namespace

TPromptService& Prompt()
{
    // Loaded once, so the null test and the returned reference concern the same service even if
    // another thread swaps it meanwhile.
    TPromptService* Service = InstalledPrompt.load(std::memory_order_acquire);
    return Service ? *Service : HeadlessPromptService;
}

TPromptService* InstallPromptService(TPromptService* Service)
{
    // Returns null if the headless service was in use; passing the result back later restores the
    // earlier state.
    return InstalledPrompt.exchange(Service, std::memory_order_acq_rel);
}
