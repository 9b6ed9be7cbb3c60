/*
 * Passes requests from the legal-aid data to the installed service, looked up afresh at each arrow
 * call, or else to a built-in one. That one ignores work and people notices but puts
 * assessed-costs questions to the registered page.
 */
#include "legalaid/legalaidui.h"

namespace {

TLegalAidUIService& LegalAidHeadless()
{
    static TLegalAidUIService Service;
    return Service;
}

TLegalAidUIService* LegalAidInstalled = nullptr;
TAssessedCostsView* AssessedCostsView = nullptr;

} // namespace

void TLegalAidUIService::FeeEarnerWorkChanged(TFeeEarner*) {}
void TLegalAidUIService::PeopleListGrew(bool) {}
bool TLegalAidUIService::ShowingAssessedCosts() const
{
    return AssessedCostsView && AssessedCostsView->ShowingAssessedCosts();
}

void TLegalAidUIService::UpdateAssessedGrid()
{
    if (AssessedCostsView)
        AssessedCostsView->UpdateAssessedGrid();
}

void SetAssessedCostsView(TAssessedCostsView* View) { AssessedCostsView = View; }

void ClearAssessedCostsView(TAssessedCostsView* View)
{
    // A late clear from an old page leaves a newer page registered.
    if (AssessedCostsView == View)
        AssessedCostsView = nullptr;
}

TLegalAidUIService* TLegalAidUIAccess::operator->() const
{
    return LegalAidInstalled ? LegalAidInstalled : &LegalAidHeadless();
}

TLegalAidUIService* InstallLegalAidUIService(TLegalAidUIService* Service)
{
    TLegalAidUIService* Previous = LegalAidInstalled;
    LegalAidInstalled = Service;
    return Previous;
}
