#include "legalaid/claim1schedules.h"

#include "core/bill/part.h"
#include "core/bill/partoptions.h"
#include "core/framework/classinfo.h"
#include "export/options/claim1exportoptions.h"
#include "export/options/exportoptionsphrases.h"
#include "legalaid/claim1.h"
#include "legalaid/claim1settings.h"
#include "legalaid/legalaidtypes.h"

// ---- TCLAIM1SchItem ------------------------------------------------------------

const TkrClassInfo& TCLAIM1SchItem::StaticClass()
{
    return kr::ClassInfoFor<TCLAIM1SchItem, TExportingSchItem>("TCLAIM1SchItem");
}
const TkrClassInfo& TCLAIM1SchItem::ClassType() const { return StaticClass(); }

TCLAIM1SchItem::TCLAIM1SchItem(TGridObject* aParent, int32_t aNaturalOrder, TGridList* aParentList, TkrDataType DT)
    : TExportingSchItem(aParent, aNaturalOrder, aParentList, DT)
{
}

TExportingPart* TCLAIM1SchItem::ExportingPart() const
{
    for (TGridObject* P = Parent(); P; P = P->Parent())
        if (auto* Part = dynamic_cast<TExportingPart*>(P))
            return Part;
    return nullptr;
}

// ---- TCLAIM1Part ---------------------------------------------------------------

const TkrClassInfo& TCLAIM1Part::StaticClass() { return kr::ClassInfoFor<TCLAIM1Part, TExportingPart>("TCLAIM1Part"); }
const TkrClassInfo& TCLAIM1Part::ClassType() const { return StaticClass(); }

TCLAIM1Part::TCLAIM1Part(TGridObject* aParent) : TExportingPart(aParent) {}

bool TCLAIM1Part::MergedPartRatesDiffer(TPart*) const { return false; }

// ---- TClaim1Schedules ----------------------------------------------------------

const TkrClassInfo& TClaim1Schedules::StaticClass()
{
    return kr::ClassInfoFor<TClaim1Schedules, TExportingSchedules>("TClaim1Schedules");
}
const TkrClassInfo& TClaim1Schedules::ClassType() const { return StaticClass(); }

TClaim1Schedules::TClaim1Schedules(TGridObject* aParent) : TExportingSchedules(aParent) {}

void TClaim1Schedules::SetNatureOfProceedings(uint8_t Value)
{
    TExportingSchedules::SetNatureOfProceedings(Value);
    const auto* Claim = dynamic_cast<const TClaim1*>(Parent());
    if (!Claim)
        return;
    switch (Value) {
    case cnpCare2007: FClaim1ASettings = Claim->Care2007Settings(); break;
    case cnpCare2010: FClaim1ASettings = Claim->Care2010Settings(); break;
    case cnpPublicLaw2010: FClaim1ASettings = Claim->OtherPublicLaw2010Settings(); break;
    case cnpChildren2010: FClaim1ASettings = Claim->Children2010Settings(); break;
    case cnpFinance2010: FClaim1ASettings = Claim->Finance2010Settings(); break;
    case cnpDomesticAbuse2010: FClaim1ASettings = Claim->DomesticAbuse2010Settings(); break;
    default: FClaim1ASettings = nullptr; break;
    }
}

void TClaim1Schedules::AddDefaultCategory(TGridItem*) {}

bool TClaim1Schedules::FASApplies() const
{
    if (const auto* Claim = dynamic_cast<const TClaim1*>(Parent());
        Claim && (Claim->ClaimType() == cctHCC || Claim->ClaimType() == cctHCCEvents))
        return false;
    return TExportingSchedules::FASApplies();
}

bool TClaim1Schedules::FIxedFeeApplies(Currency Core) const
{
    const auto* Claim = dynamic_cast<const TClaim1*>(Parent());
    if ((Claim && Claim->HCCCosts()) || !FClaim1ASettings)
        return false;
    switch (NatureOfProceedings()) {
    case cnpCare2007:
    case cnpCare2010:
    case cnpChildren2010:
    case cnpFinance2010:
    case cnpDomesticAbuse2010: return FClaim1ASettings->FixedFeeApplies(Core);
    default: return false;
    }
}

std::unique_ptr<TExportingPart> TClaim1Schedules::CreatePart(TGridItem*) { return std::make_unique<TCLAIM1Part>(this); }

std::unique_ptr<TExportingSchItem> TClaim1Schedules::CreateLine(TGridObject* Parent, int32_t NaturalOrder,
                                                                TGridList* ParentList, TkrDataType DT)
{
    return std::make_unique<TCLAIM1SchItem>(Parent, NaturalOrder, ParentList, DT);
}

int32_t TClaim1Schedules::ExportPartNo(TPart* Pt)
{
    return Pt ? Pt->Options()->ExportSettings()->Committed().CLAIM1ActualExportPart : 0;
}

TkrExportOptions* TClaim1Schedules::DocumentExportOptions() { return ApplicationExportOptions().CLAIM1EP(); }

// ---- TCCMSSchedules ------------------------------------------------------------

const TkrClassInfo& TCCMSSchedules::StaticClass()
{
    return kr::ClassInfoFor<TCCMSSchedules, TClaim1Schedules>("TCCMSSchedules");
}
const TkrClassInfo& TCCMSSchedules::ClassType() const { return StaticClass(); }

TCCMSSchedules::TCCMSSchedules(TGridObject* aParent) : TClaim1Schedules(aParent) {}

bool TCCMSSchedules::FASApplies() const
{
    if (const auto* Claim = dynamic_cast<const TClaim1*>(Parent());
        Claim && Claim->BillForPreHCC() && !Claim->BillForPreHCCFF())
        return false;
    return TClaim1Schedules::FASApplies();
}
