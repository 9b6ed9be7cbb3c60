/*
 * Keeps the period, rates and texts of one enhancement line, and a list that owns such lines. The
 * list is filled through AddLine and the setters of the line it returns, and UseOverriddenRates
 * can then switch the whole list over to its overridden rates. Lines compare by dates and rate
 * alone, but are copied in full.
 */
#include "export/model/exportingbillperiodicitem.h"

#include "core/model/krdate.h"

TExportingBillPeriodicItem::TExportingBillPeriodicItem(int32_t aPeriodicID, TGridObject* aParent)
    : TkrObj(aParent),
      FEndDate(std::make_unique<TkrDate>(this, true)),
      FStartDate(std::make_unique<TkrDate>(this, true)),
      FPeriodicID(aPeriodicID)
{
}

TExportingBillPeriodicItem::~TExportingBillPeriodicItem() = default;

const TkrClassInfo& TExportingBillPeriodicItem::StaticClass()
{
    static const TkrClassInfo Info{"TExportingBillPeriodicItem", &TkrObj::StaticClass(), nullptr};
    return Info;
}

const TkrClassInfo& TExportingBillPeriodicItem::ClassType() const { return StaticClass(); }

void TExportingBillPeriodicItem::SetPeriodDates(const TkrDate& aStartDate, const TkrDate& aEndDate)
{
    FStartDate->Assign(&aStartDate);
    FEndDate->Assign(&aEndDate);
}

QString TExportingBillPeriodicItem::StartDateStr() const { return FStartDate->DateStr(); }

QString TExportingBillPeriodicItem::EndDateStr() const { return FEndDate->DateStr(); }

QString TExportingBillPeriodicItem::RateStr() const { return FRate.IsZero() ? QString() : FRate.ToPlainText(0); }

bool TExportingBillPeriodicItem::IsSameAs(const TExportingBillPeriodicItem& Other) const
{
    return FStartDate->IsSameDate(*Other.FStartDate) && FEndDate->IsSameDate(*Other.FEndDate) &&
           FRate == Other.FRate;
}

void TExportingBillPeriodicItem::Assign(const TGridItem* Source)
{
    TkrObj::Assign(Source);
    // A source of another class gives only what the base takes from it; the fields below then stay
    // as they were.
    auto* S = dynamic_cast<const TExportingBillPeriodicItem*>(Source);
    if (!S)
        return;
    FEndDate->Assign(S->FEndDate.get());
    FStartDate->Assign(S->FStartDate.get());
    FRate = S->FRate;
    FDescription = S->FDescription;
    FFullDescription = S->FFullDescription;
    FOverriddenRate = S->FOverriddenRate;
    FTheoreticalRate = S->FTheoreticalRate;
    FEnhOverride = S->FEnhOverride;
    FHasMixedRateClass = S->FHasMixedRateClass;
    FPeriodicID = S->FPeriodicID;
}

TPeriodicBreakdownLine& TExportingPeriodicList::AddLine(int32_t PeriodicID)
{
    // The new item's parent is the list's owner, not the list. The vector holds pointers, so the
    // returned reference stays good as more lines are added, until ClearLines.
    FItems.push_back(std::make_unique<TExportingBillPeriodicItem>(PeriodicID, FOwner));
    return *FItems.back();
}

void TExportingPeriodicList::UseOverriddenRates()
{
    for (auto& Item : FItems) {
        // With a rate of 20 and an overridden rate of 17.5 the line now answers 17.5. An
        // overridden rate of zero leaves the line without an enhancement.
        Item->SetRate(Item->OverriddenRate());
        Item->SetEnhOverride(true);
    }
}
