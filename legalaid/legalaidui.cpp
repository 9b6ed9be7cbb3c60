#include "legalaid/legalaidui.h"

namespace {

TLegalAidUIService& LegalAidHeadless()
{
    static TLegalAidUIService Service;
    return Service;
}

TLegalAidUIService* LegalAidInstalled = nullptr;

} // namespace

void TLegalAidUIService::FeeEarnerWorkChanged(TFeeEarner*) {}
void TLegalAidUIService::PeopleListGrew(bool) {}
bool TLegalAidUIService::ShowingAssessedCosts() const { return false; }
void TLegalAidUIService::UpdateAssessedGrid() {}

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
