// One periodic enhancement (an enhancement for work between two dates) as
// seen from one piece of work: its period, descriptions and the rate that
// applies. The bill's enhancement settings fill lists of them for a date
// and a rate class; the exported bill's lines keep such lists to print the
// enhancement breakdown of each line.
#pragma once

#include "core/framework/currency.h"
#include "core/framework/krobj.h"
#include "core/work/enhancementsettings.h"

#include <memory>
#include <vector>

class TkrDate;

class TExportingBillPeriodicItem : public TkrObj, public TPeriodicBreakdownLine
{
public:
    TExportingBillPeriodicItem(int32_t aPeriodicID, TGridObject* aParent);
    ~TExportingBillPeriodicItem() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    TkrDate* EndDate() const { return FEndDate.get(); }
    TkrDate* StartDate() const { return FStartDate.get(); }
    Currency Rate() const { return FRate; }
    void SetRate(Currency Value) override { FRate = Value; }
    const QString& Description() const { return FDescription; }
    void SetDescription(const QString& Value) override { FDescription = Value; }
    const QString& FullDescription() const { return FFullDescription; }
    void SetFullDescription(const QString& Value) override { FFullDescription = Value; }
    Currency OverriddenRate() const { return FOverriddenRate; }
    void SetOverriddenRate(Currency Value) override { FOverriddenRate = Value; }
    bool EnhOverride() const { return FEnhOverride; }
    void SetEnhOverride(bool Value) { FEnhOverride = Value; }
    Currency TheoreticalRate() const { return FTheoreticalRate; }
    void SetTheoreticalRate(Currency Value) override { FTheoreticalRate = Value; }
    bool HasMixedRateClass() const { return FHasMixedRateClass; }
    void SetHasMixedRateClass(bool Value) override { FHasMixedRateClass = Value; }
    int32_t PeriodicID() const { return FPeriodicID; }
    void SetPeriodDates(const TkrDate& aStartDate, const TkrDate& aEndDate) override;

    QString StartDateStr() const;
    QString EndDateStr() const;
    // The rate in its shortest form ("17.5", "20"); empty when zero.
    QString RateStr() const;

    bool HasEnhancement() const { return !FRate.IsZero(); }
    bool HasMarkableEnhancement() const { return !FRate.IsZero() && !FEnhOverride; }
    bool HasOverriddenMarkableEnhancement() const { return !FRate.IsZero() && FEnhOverride; }
    // Same dates and rate; descriptions and ids are not compared.
    bool IsSameAs(const TExportingBillPeriodicItem& Other) const;

    void Assign(const TGridItem* Source) override;

private:
    std::unique_ptr<TkrDate> FEndDate;
    Currency FRate;
    QString FDescription;
    std::unique_ptr<TkrDate> FStartDate;
    QString FFullDescription;
    Currency FOverriddenRate;
    bool FEnhOverride = false;
    Currency FTheoreticalRate;
    bool FHasMixedRateClass = false;
    int32_t FPeriodicID = 0;
};

// A list of periodic items as the enhancement settings fill it (owned).
class TExportingPeriodicList : public TPeriodicBreakdownList
{
public:
    explicit TExportingPeriodicList(TGridObject* aOwner) : FOwner(aOwner) {}
    TPeriodicBreakdownLine& AddLine(int32_t PeriodicID) override;
    void ClearLines() override { FItems.clear(); }
    void UseOverriddenRates() override;

    int Count() const { return static_cast<int>(FItems.size()); }
    TExportingBillPeriodicItem* Item(int Index) const { return FItems[static_cast<size_t>(Index)].get(); }

private:
    TGridObject* FOwner;
    std::vector<std::unique_ptr<TExportingBillPeriodicItem>> FItems;
};
