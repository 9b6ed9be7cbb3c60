/*
 * Keeps one process-wide pointer to the installed service and sends each call made through
 * PeopleUI to it, or to a do-nothing default while the pointer is null.
 */
#include "core/work/peopleui.h"

namespace {

TPeopleUIService*& InstalledPeopleUI()
{
    static TPeopleUIService* Installed = nullptr;
    return Installed;
}

TPeopleUIService& HeadlessPeopleUI()
{
    static TPeopleUIService Headless;
    return Headless;
}

} // namespace

TPeopleUIService::TPeopleUIService() = default;
TPeopleUIService::~TPeopleUIService() = default;
bool TPeopleUIService::InputQuery(const QString&, const QString&, QString&) { return false; }
void TPeopleUIService::UpdateFeeEarners() {}
void TPeopleUIService::UpdateTotals(bool) {}
void TPeopleUIService::ReloadCategoryForm() {}
void TPeopleUIService::PostClaim1AssessedCosts() {}
void TPeopleUIService::CreateUserEdit(TPeopleUndoType, const QString&, const QString&) {}

TPeopleUIService* TPeopleUIAccess::operator->() const
{
    TPeopleUIService* Service = InstalledPeopleUI();
    return Service ? Service : &HeadlessPeopleUI();
}

// Only the address is kept, so Service must outlive its installation; passing the returned pointer
// back later restores the earlier service.
TPeopleUIService* InstallPeopleUIService(TPeopleUIService* Service)
{
    TPeopleUIService* Previous = InstalledPeopleUI();
    InstalledPeopleUI() = Service;
    return Previous;
}
