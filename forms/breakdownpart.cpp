#include "forms/breakdownpart.h"

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/bill/partoptions.h"
#include "core/framework/classinfo.h"
#include "export/model/successfeeline.h"

namespace {

TExportingPart* PartAbove(const TGridObject* Ob)
{
    for (TGridObject* P = Ob ? Ob->Parent() : nullptr; P; P = P->Parent())
        if (auto* Part = dynamic_cast<TExportingPart*>(P))
            return Part;
    return nullptr;
}

} // namespace

// Sections

const TkrClassInfo& TBreakdownSection::StaticClass()
{
    return kr::ClassInfoFor<TBreakdownSection, TkrObj>("TBreakdownSection");
}
const TkrClassInfo& TBreakdownSection::ClassType() const { return StaticClass(); }

TBreakdownSection::TBreakdownSection(TGridObject* aParent, TBreakdownSectionType aKind)
    : TkrObj(aParent), FKind(aKind), FItems(std::make_unique<TExportingList>(this))
{
}

TBreakdownSection::~TBreakdownSection() = default;

bool TBreakdownSection::HasWork() const { return FItems->Count() > 0; }

void TBreakdownSection::Clear() { FItems->Clear(); }

// Summarily assessed costs

const TkrClassInfo& TBreakdownSAC::StaticClass() { return kr::ClassInfoFor<TBreakdownSAC, TkrObj>("TBreakdownSAC"); }
const TkrClassInfo& TBreakdownSAC::ClassType() const { return StaticClass(); }

TBreakdownSAC::TBreakdownSAC(TGridObject* aParent) : TkrObj(aParent) {}

void TBreakdownSAC::AddProfit(Currency Amount, Currency Vat)
{
    FProfit += Amount;
    FProfitVat += Vat;
}

void TBreakdownSAC::AddDisbs(Currency Amount, Currency Vat)
{
    FDisbs += Amount;
    FDisbsVat += Vat;
}

void TBreakdownSAC::AddCounsel(int32_t CounselAssignment, Currency Fee, Currency Vat)
{
    for (TCounselFee& F : FCounselFees)
        if (F.CounselAssignment == CounselAssignment) {
            F.Fee += Fee;
            F.Vat += Vat;
            return;
        }
    FCounselFees.push_back({CounselAssignment, Fee, Vat});
}

Currency TBreakdownSAC::Counsel() const
{
    Currency Sum;
    for (const TCounselFee& F : FCounselFees)
        Sum += F.Fee;
    return Sum;
}

Currency TBreakdownSAC::CounselVat() const
{
    Currency Sum;
    for (const TCounselFee& F : FCounselFees)
        Sum += F.Vat;
    return Sum;
}

bool TBreakdownSAC::SACClaimed() const
{
    return FProfit != Currency() || FProfitVat != Currency() || FDisbs != Currency() || FDisbsVat != Currency()
        || Counsel() != Currency() || CounselVat() != Currency();
}

void TBreakdownSAC::Clear()
{
    FProfit = FProfitVat = FDisbs = FDisbsVat = Currency();
    FCounselFees.clear();
}

// Lines

const TkrClassInfo& TBreakdownSchItem::StaticClass()
{
    return kr::ClassInfoFor<TBreakdownSchItem, TExportingSchItem>("TBreakdownSchItem");
}
const TkrClassInfo& TBreakdownSchItem::ClassType() const { return StaticClass(); }
TExportingPart* TBreakdownSchItem::ExportingPart() const { return PartAbove(this); }

TBreakdownSchItem::TBreakdownSchItem(TGridObject* aParent, int32_t aNaturalOrder, TGridList* aParentList,
                                     TkrDataType DT)
    : TExportingSchItem(aParent, aNaturalOrder, aParentList, DT)
{
}

const TkrClassInfo& TBreakdownPartySchItem::StaticClass()
{
    return kr::ClassInfoFor<TBreakdownPartySchItem, TExportingSchItem>("TBreakdownPartySchItem");
}
const TkrClassInfo& TBreakdownPartySchItem::ClassType() const { return StaticClass(); }
TExportingPart* TBreakdownPartySchItem::ExportingPart() const { return PartAbove(this); }

TBreakdownPartySchItem::TBreakdownPartySchItem(TGridObject* aParent, int32_t aNaturalOrder, TGridList* aParentList,
                                               TkrDataType DT)
    : TExportingSchItem(aParent, aNaturalOrder, aParentList, DT)
{
    for (auto& L : FLists)
        L = std::make_unique<TExportingList>(this);
}

TBreakdownPartySchItem::~TBreakdownPartySchItem() = default;

bool TBreakdownPartySchItem::HasWork() const
{
    for (const auto& L : FLists)
        if (L->Count() > 0)
            return true;
    return false;
}

// Breakdown part

const TkrClassInfo& TBreakdownPart::StaticClass()
{
    return kr::ClassInfoFor<TBreakdownPart, TExportingPart>("TBreakdownPart");
}
const TkrClassInfo& TBreakdownPart::ClassType() const { return StaticClass(); }

TBreakdownPart::TBreakdownPart(TGridObject* aParent) : TExportingPart(aParent)
{
    for (int i = 0; i < BreakdownSectionCount; ++i)
        FSections[static_cast<size_t>(i)] = std::make_unique<TBreakdownSection>(this, static_cast<TBreakdownSectionType>(i));
    FSAC = std::make_unique<TBreakdownSAC>(this);
}

TBreakdownPart::~TBreakdownPart() = default;

TBreakdownSection* TBreakdownPart::Section(TBreakdownSectionType Kind) const
{
    return Kind < BreakdownSectionCount ? FSections[Kind].get() : nullptr;
}

void TBreakdownPart::AdjustSFDisbs()
{
    TExportingList* Target = OtherDisbs()->Items();
    for (int i = 0; i < SuccessFees()->Count(); ++i) {
        auto* Fee = dynamic_cast<TExportingSuccessFeeLine*>(SuccessFees()->GetItem(i));
        TGridList* Disbs = Fee ? Fee->SuccessFeeDisbursements() : nullptr;
        if (!Disbs)
            continue;
        while (Disbs->Count() > 0) {
            TGridItem* Line = Disbs->GetItem(0);
            Disbs->Delete(Line, false);
            Target->Add(Line, -1);
        }
    }
}

bool TBreakdownPart::MergedPartRatesDiffer(TPart* Pt) const
{
    // Bill parts of one breakdown part whose rates come from different
    // parts: the rates are listed in full rather than by the part they
    // come from.
    if (!Pt || Pt->Options()->ExportSettings()->BreakdownExport() != etSpecificPart)
        return false;
    auto* Bill = static_cast<TBill*>(Pt->FindOwner(TBill::StaticClass()));
    if (!Bill)
        return false;
    const int32_t Target = Pt->Options()->ExportSettings()->Committed().BreakdownActualExportPart;
    for (int i = 0; i < Bill->Parts()->Count(); ++i) {
        auto* Other = kr::OwnerCast<TPart>(Bill->Parts()->GetItem(i));
        if (!Other || Other == Pt || !Other->UsesRatesFromAnotherPart())
            continue;
        if (Other->GetUseRatesFromPart() != Pt->GetUseRatesFromPart()
            && Other->Options()->ExportSettings()->BreakdownExport() == etSpecificPart
            && Other->Options()->ExportSettings()->Committed().BreakdownActualExportPart == Target)
            return true;
    }
    return false;
}

void TBreakdownPart::Clear()
{
    TExportingPart::Clear();
    for (auto& S : FSections)
        S->Clear();
    FSAC->Clear();
}

// Statement of fixed costs

const TkrClassInfo& TFRCSchItem::StaticClass()
{
    return kr::ClassInfoFor<TFRCSchItem, TExportingSchItem>("TFRCSchItem");
}
const TkrClassInfo& TFRCSchItem::ClassType() const { return StaticClass(); }
TExportingPart* TFRCSchItem::ExportingPart() const { return PartAbove(this); }

TFRCSchItem::TFRCSchItem(TGridObject* aParent, int32_t aNaturalOrder, TGridList* aParentList, TkrDataType DT)
    : TExportingSchItem(aParent, aNaturalOrder, aParentList, DT)
{
}

const TkrClassInfo& TFRCPart::StaticClass() { return kr::ClassInfoFor<TFRCPart, TExportingPart>("TFRCPart"); }
const TkrClassInfo& TFRCPart::ClassType() const { return StaticClass(); }

TFRCPart::TFRCPart(TGridObject* aParent)
    : TExportingPart(aParent), FFixedCosts(std::make_unique<TExportingList>(this)),
      FDisbursements(std::make_unique<TExportingList>(this)), FCourtFees(std::make_unique<TExportingList>(this))
{
}

TFRCPart::~TFRCPart() = default;

// A statement of fixed costs lists no rates.
bool TFRCPart::MergedPartRatesDiffer(TPart*) const { return false; }

void TFRCPart::Clear()
{
    TExportingPart::Clear();
    FFixedCosts->Clear();
    FDisbursements->Clear();
    FCourtFees->Clear();
}
