/*
 * Keeps the installed form service in one atomic pointer and falls back to a shared plain
 * TFormUIService, whose virtual defaults do next to nothing, while that pointer is null.
 */
#include "windows/base/formui.h"

#include "core/framework/shortcuts.h"

#include <atomic>

namespace {

std::atomic<TFormUIService*> InstalledFormUI{nullptr};

TFormUIService& HeadlessFormUI()
{
    static TFormUIService Service;
    return Service;
}

} // namespace

TFormUIService::~TFormUIService() = default;

bool TFormUIService::ProcessPartyShortcut(int&, int) { return false; }

bool TFormUIService::ProcessShortcut(int&, int) { return false; }

int TFormUIService::ShiftState(Qt::KeyboardModifiers Modifiers, Qt::MouseButtons Buttons)
{
    return kr::ShiftStateFlags(Modifiers, Buttons, 0, false);
}

void TFormUIService::ShowHelp(const QString&) {}

void TFormUIService::ExpandAbbreviationsInComponent(QWidget*, bool) {}

TFormUIService* TFormUIAccess::operator->() const
{
    TFormUIService* Service = InstalledFormUI.load(std::memory_order_acquire);
    return Service ? Service : &HeadlessFormUI();
}

TFormUIService* InstallFormUIService(TFormUIService* Service)
{
    // The release half publishes a service's set-up to the acquire load in operator->, so a caller
    // on another thread sees it complete.
    return InstalledFormUI.exchange(Service, std::memory_order_acq_rel);
}
