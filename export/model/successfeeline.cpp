#include "export/model/successfeeline.h"

#include "core/bill/bill.h"
#include "core/framework/ownercast.h"
#include "core/work/vat.h"

Currency kr::ChargedOwnSFVatRate(const TBill* Bill, Currency Rate)
{
    return Bill && Bill->VAT() && !Bill->VAT()->Enabled() ? Currency() : Rate;
}

Currency kr::ChargedOwnSFVatRate(TGridObject& Of, Currency Rate)
{
    return ChargedOwnSFVatRate(kr::OwnerCast<TBill>(Of.FindOwner(TBill::StaticClass())), Rate);
}

TExportingSuccessFeeLine::~TExportingSuccessFeeLine() = default;

void TExportingSuccessFeeLine::AddSuccessFeeDisbursements(TDisbursementList*, Currency) {}

TGridList* TExportingSuccessFeeLine::SuccessFeeDisbursements() const { return nullptr; }
