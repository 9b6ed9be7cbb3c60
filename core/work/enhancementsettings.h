// The bill's enhancement settings: the justification of the enhancements,
// the periodic enhancements (uplifts for work dated between two dates) and
// the individual enhancements (named percentages the user can pick for a
// single attendance). The periods enter an item's enhancement chain on the
// item's date: every period that is not blank and whose range holds the
// date adds its level, in list order.
#pragma once

#include "core/framework/currency.h"
#include "core/model/rateclass.h"
#include "core/model/recordeditem.h"

#include <QtCore/QStringList>

#include <cstdint>
#include <memory>

class TEnhancementItem;
class TkrDate;

// A periodic enhancement as the settings read it (the bill's periods
// implement it).
class TPeriodicEnhancement
{
public:
    virtual ~TPeriodicEnhancement();
    virtual const TkrDate* PeriodStartDate() const = 0;
    virtual const TkrDate* PeriodEndDate() const = 0;
    // Both dates blank.
    virtual bool PeriodIsBlank() const = 0;
    virtual QString PeriodDescription() const = 0;
    virtual QString PeriodFullDescription() const = 0;
    virtual const TEnhancementItem* PeriodEnhancement() = 0;
};

// One line of a periodic breakdown, as the export model takes it.
class TPeriodicBreakdownLine
{
public:
    virtual ~TPeriodicBreakdownLine();
    // Copies of the period's dates.
    virtual void SetPeriodDates(const TkrDate& StartDate, const TkrDate& EndDate) = 0;
    virtual void SetDescription(const QString& Value) = 0;
    virtual void SetFullDescription(const QString& Value) = 0;
    virtual void SetRate(Currency Value) = 0;
    virtual void SetOverriddenRate(Currency Value) = 0;
    virtual void SetTheoreticalRate(Currency Value) = 0;
    virtual void SetHasMixedRateClass(bool Value) = 0;
};

// The lines of a breakdown (the export model's periodic list).
class TPeriodicBreakdownList
{
public:
    virtual ~TPeriodicBreakdownList();
    // A new line with that periodic id, appended; owned by the list.
    virtual TPeriodicBreakdownLine& AddLine(int32_t PeriodicID) = 0;
    virtual void ClearLines() = 0;
    // Only overridden levels apply to the item: every line's rate becomes
    // its overridden rate and the line is marked overridden.
    virtual void UseOverriddenRates() = 0;
};

class TIndividualEnh : public TkrListItem
{
public:
    explicit TIndividualEnh(TGridObject* aParent = nullptr);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // A whole percentage.
    int32_t EnhAmount() const { return FEnhAmount; }
    void SetEnhAmount(int32_t Value);
    QString EnhAmountStr() const { return QString::number(FEnhAmount); }
    // A text that is no whole number is ignored.
    void SetEnhAmountStr(const QString& Value);
    // The name shown in pick lists.
    const QString& Marker() const { return FMarker; }
    void SetMarker(const QString& Value);

    void Assign(const TGridItem* Source) override;
    // The larger percentage; the markers joined with " \ ".
    void Merge(TGridItem* Ob) override;
    void XMLTransfer(bool ToXML, TXmlNode Node) override;
    void LoadFromStream(kr::ByteStream& FS, uint16_t Version) override;

private:
    int32_t FEnhAmount = 0;
    QString FMarker;
};

class TEnhancementSettings : public TkrAssessment
{
public:
    explicit TEnhancementSettings(TGridObject* aParent = nullptr);
    ~TEnhancementSettings() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // The justification, with abbreviations expanded; a change is recorded
    // for undo.
    const QString& Description() const { return FDescription; }
    void SetDescription(const QString& Value);
    TkrDataList* Periods() const { return FPeriods.get(); }
    TkrDataList* Individuals() const { return FIndividuals.get(); }
    bool Enabled() const { return FEnabled; }

    // Pick lists: "Exclude", "None", then "Marker(25)" per individual
    // enhancement; and the exclusion settings.
    void GetAttendanceEnhancementValues(QStringList& sl) const;
    static void GetExcludeEnhValues(QStringList& sl);

    // The periods that apply on the date, as levels of the chain. False when
    // a level excludes everything.
    bool CumulativePeriodicEnhancement(TRateClass RateClass, const TkrDate& Date, Currency& NormalAmount,
                                       Currency& OverriddenAmount, bool& OverriddenOnly) const;
    QString PeriodicComposition(TRateClass RateClass, const TkrDate& Date) const;
    bool PeriodicEnhBreakdown(TRateClass RateClass, const TkrDate& Date, TPeriodicBreakdownList& PeriodicList,
                              bool& OverriddenOnly) const;
    bool PeriodicEnhBreakdownEx(TRateClass RateClass, const TkrDate& Date, TPeriodicBreakdownList& PeriodicList,
                                bool& OverriddenOnly, bool& ExcludedAll) const;

    void Assign(const TGridItem* Source) override;
    void Merge(TGridItem* Ob) override;
    void ScanStr() override;
    void ItemAdded() override;
    void XMLTransfer(bool ToXML, TXmlNode Node) override;
    void LoadFromStream(kr::ByteStream& FS, uint16_t Version) override;

private:
    // The period at the list position when it applies on the date.
    TPeriodicEnhancement* ApplyingPeriod(int Position, const TkrDate& Date) const;

    QString FDescription;
    std::unique_ptr<TkrDataList> FPeriods;
    std::unique_ptr<TkrDataList> FIndividuals;
    bool FEnabled = true;
};
