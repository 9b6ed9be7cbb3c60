/*
 * Gives every call through AttsUI a service to reach: the installed one, or a default whose window
 * and undo calls do nothing. The choice is made again at each call, so a newly installed service
 * takes effect at once.
 */
#include "core/work/attendanceui.h"

#include "core/framework/appversion.h"
#include "core/framework/karvell.h"

namespace {

TAttendanceUIService*& InstalledAttendanceUI()
{
    static TAttendanceUIService* Installed = nullptr;
    return Installed;
}

TAttendanceUIService& HeadlessAttendanceUI()
{
    // Made at first use and kept, so flags set on it are still there when a later nullptr brings
    // it back.
    static TAttendanceUIService Headless;
    return Headless;
}

} // namespace

TAttendanceUIService::TAttendanceUIService() : FFileAppVersion(kr::AppFullVersion()) {}
TAttendanceUIService::~TAttendanceUIService() = default;

bool TAttendanceUIService::BudgetMode() const { return Karvell->BudgetEdition(); }
void TAttendanceUIService::SetBudgetMode(bool Value) { Karvell->SetBudgetEdition(Value); }
QString TAttendanceUIService::RoutineCOPActivityCode() const { return QString(); }
void TAttendanceUIService::UpdateAttsColType(TkrGridCol) {}
void TAttendanceUIService::UpdatePartAtts() {}
void TAttendanceUIService::RefreshPartyDetailsLabels() {}
void TAttendanceUIService::UpdateCostsControls() {}
void TAttendanceUIService::PostRefresh(TAttsWindow) {}
void TAttendanceUIService::DispatchRowChanged(TGridRowItem*) {}
void TAttendanceUIService::CreateUserEdit(TAttsUndoType, const QString&) {}

TAttendanceUIService* TAttendanceUIAccess::operator->() const
{
    TAttendanceUIService* Service = InstalledAttendanceUI();
    return Service ? Service : &HeadlessAttendanceUI();
}

// Only the pointer is stored, so Service must outlive its installation. Passing the returned
// pointer back restores the earlier state, nullptr included.
TAttendanceUIService* InstallAttendanceUIService(TAttendanceUIService* Service)
{
    TAttendanceUIService* Previous = InstalledAttendanceUI();
    InstalledAttendanceUI() = Service;
    return Previous;
}
