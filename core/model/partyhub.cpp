/*
 * Turns party positions into their texts and back, and hands out the party hub in use. PartyUI
 * loads the installed pointer at each call, so a newly installed hub is seen at once. With none
 * installed, a headless object made on first use answers and keeps flags of its own.
 */
#include "core/model/partyhub.h"

#include <array>
#include <atomic>

namespace {

// Indexed by the value of TPartyPosition, so the order must follow the enumeration.
constexpr std::array<const char*, 10> PartyHubPositionTexts{
    "In Party Section",      "After procedural steps", "After documents",
    "After travelling & waiting", "After work done", "After miscellaneous disbursements",
    "After success fees",    "After costs of assessment", "Before procedural steps", ""};

} // namespace

QString kr::PartyPositionText(TPartyPosition Value)
{
    return Value < PartyHubPositionTexts.size() ? QString::fromLatin1(PartyHubPositionTexts[Value]) : QString();
}

bool kr::PartyPositionFromText(const QString& Text, TPartyPosition& Value)
{
    // Stops before ppNone, so an empty text is refused and Value stays as the caller had it.
    for (size_t i = 0; i < ppNone; ++i)
        if (Text == QLatin1String(PartyHubPositionTexts[i])) {
            Value = static_cast<TPartyPosition>(i);
            return true;
        }
    return false;
}

TPartyUIService::TPartyUIService() = default;
TPartyUIService::~TPartyUIService() = default;

void TPartyUIService::SetUseMultiplePTASetOption(bool Value)
{
    FUseMultiplePTASetOption = Value;
    if (Value) {
        FMultiplePhaseSetOption = psrNotSet;
        FMultipleTaskSetOption = psrNotSet;
        FMultipleActivitySetOption = psrNotSet;
        FMultipleDateSetOption = psrNotSet;
    }
}

void TPartyUIService::RefreshPartyDetails() {}
void TPartyUIService::RefreshBillSections() {}
void TPartyUIService::SetCurrentPartyWorkRoutineTask(const QString&) {}

namespace {
TPartyUIService& HeadlessPartyUI()
{
    static TPartyUIService Headless;
    return Headless;
}
std::atomic<TPartyUIService*> InstalledPartyUI{nullptr};
} // namespace

TPartyUIService* TPartyUIAccess::operator->() const
{
    TPartyUIService* Service = InstalledPartyUI.load(std::memory_order_acquire);
    return Service ? Service : &HeadlessPartyUI();
}

TPartyUIService* InstallPartyUIService(TPartyUIService* Service)
{
    TPartyUIService* Previous = InstalledPartyUI.exchange(Service, std::memory_order_acq_rel);
    // The result can be passed back to InstallPartyUIService to restore what was there, nullptr
    // meaning the headless hub.
    return Previous == &HeadlessPartyUI() ? nullptr : Previous;
}
