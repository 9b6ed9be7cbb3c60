#include "app/karvellapp.h"

#include "core/bill/bill.h"
#include "core/casefile/current.h"
#include "core/model/casedetails.h"
#include "legalaid/claim1.h"
#include "legalaid/claim1settings.h"

uint8_t TKarvell::FixedFeePresets(uint8_t NatureOfProceedings) const
{
    const TBill* Bill = Current->Bill();
    if (!Bill || !Bill->CaseDetails())
        return ffp2010;
    const auto* Claim = dynamic_cast<const TClaim1*>(Bill->CaseDetails()->CLAIM1());
    const TClaim12010Settings* Settings = Claim ? Claim->FixedFeeSettings(NatureOfProceedings) : nullptr;
    return Settings ? Settings->FixedFeePresets() : ffp2010;
}
