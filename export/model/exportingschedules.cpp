/*
 * Sets up the schedules' two part lists, finds their owners and gives the base answers for the
 * virtual totals. The public readers in the header call these getters, so a descendant's override
 * reaches every total built on that reader. The sums are worked out from the stored fields on each
 * read, so they are current only once those fields have been filled.
 */
#include "export/model/exportingschedules.h"

#include "core/bill/bill.h"
#include "core/calc/calchelpers.h"
#include "core/framework/classinfo.h"
#include "core/framework/ownercast.h"
#include "export/model/exportingdocument.h"
#include "export/model/exportingpart.h"
#include "export/model/exportingschitem.h"

const TkrClassInfo& TExportingSchedules::StaticClass()
{
    // Only the kinds of document make schedules.
    static const TkrClassInfo Info{"TExportingSchedules", &TkrObj::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& TExportingSchedules::ClassType() const { return StaticClass(); }

TExportingSchedules::TExportingSchedules(TGridObject* aParent)
    : TkrObj(aParent),
      FParts(std::make_unique<TExportingList>(this)),
      FDetachedParts(std::make_unique<TExportingList>(this))
{
}

// Defaulted here because the header only forward-declares TExportingList, and unique_ptr needs the
// complete type to delete it.
TExportingSchedules::~TExportingSchedules() = default;

// Owner and switches

TExportingDocument* TExportingSchedules::OwningDocument() const
{
    return kr::OwnerCast<TExportingDocument>(Parent());
}

void TExportingSchedules::SetPartsByPhase(TPartsByPhase Value)
{
    FPartsByPhase = Value;
    // One way only: a later change to another value does not turn routines back on.
    if (Value == pbpBudget || Value == pbpBill)
        if (TExportingDocument* D = Document())
            D->SetWantRoutines(false);
}

void TExportingSchedules::SetNatureOfProceedings(uint8_t Value) { FNatureOfProceedings = Value; }

TBudgetCalcMode TExportingSchedules::BudgetCalcMode() const
{
    // No TBill owner, or a failed cast, both end in the bcmBudget fallback.
    auto* Self = const_cast<TExportingSchedules*>(this);
    const auto* Bill = dynamic_cast<const TBill*>(Self->FindOwner(u"TBill"));
    return Bill ? Bill->BudgetCalcMode() : bcmBudget;
}

bool TExportingSchedules::FASApplies() const { return IsFASPartType(FNatureOfProceedings); }

// The totals that descendants may answer themselves

Currency TExportingSchedules::GetNetTotal() const { return NetTotalCLS() + NetTotalIP(); }
// The net total uses actual profit instead, so overriding this leaves NetTotal unchanged.
Currency TExportingSchedules::GetTotalProfit() const { return FTotalProfitCLS + FTotalProfitIP; }
Currency TExportingSchedules::GetTotalCounsel() const { return TotalJuniorCounsel() + TotalLeadingCounsel(); }
Currency TExportingSchedules::GetTotalExpert() const { return FTotalExpertCLS + FTotalExpertIP; }
Currency TExportingSchedules::GetTotalOtherDisbs() const { return FTotalOtherDisbsCLS + FTotalOtherDisbsIP; }
// Follows overrides of the counsel, expert and other getters, but GetNetTotal sums the stored
// fields and bypasses this one.
Currency TExportingSchedules::GetTotalDisbs() const { return TotalNonCounselDisbs() + TotalCounsel(); }
// With net 100 and VAT 20 this gives 120; an overridden net total carries through, while VAT stays
// the stored sum.
Currency TExportingSchedules::GetGrandTotal() const { return NetTotal() + VatTotal(); }
