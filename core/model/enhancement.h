// Enhancements: an uplift per rate class (50 % on preparation, 25 % on the
// rest) with an exclusion setting that can switch off, or protect from
// switching off, the enhancements of other levels. The value that applies to
// a piece of work is gathered level by level (bill, part, category, party,
// fee earner, item); CumulativeValue is the rule for one level and
// TEnhancementBreakdown collects the parts of the result.
//
// An enhancement is a rate set whose nine units hold percentages (50 % is
// 50.0000); its routine-item units are hourly with no divisor, so that
// auto-complete copies a percentage unchanged to every class.
#pragma once

#include "core/framework/currency.h"
#include "core/model/rates.h"

// How an enhancement combines with the levels around it.
enum TExcludeEnh : uint8_t {
    eeNo = 0,     // a normal enhancement
    eeYes = 1,    // drops what was gathered so far and ignores later normal ones
    eeNever = 2,  // counts even after an exclusion
    eeAlways = 3, // excludes everything, whatever other levels say
};

class TEnhancementBreakdown;

class TEnhancementItem : public TRatesClass
{
public:
    explicit TEnhancementItem(TGridObject* aParent = nullptr);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // The percentage of a class through its unit (marks changed and
    // redraws); nothing for the user classes.
    void SetActualValue(TRateClass RateClass, Currency Value);

    // The shared-table bookkeeping
    int32_t RefCount() const { return FRefCount; }
    void SetRefCount(int32_t Value) { FRefCount = Value; }
    void IncRefCount() { ++FRefCount; }
    void DecRefCount() { --FRefCount; }
    int32_t NewIdx() const { return FNewIdx; }
    void SetNewIdx(int32_t Value) { FNewIdx = Value; }

    // The exclusion setting
    TExcludeEnh Exclude() const { return FExclude; }
    void SetExclude(TExcludeEnh Value);
    // "0" for eeAlways; the percentage that applies otherwise.
    QString ExcludeStr() const;
    QString ActiveExcludeStr() const;
    // "Yes", "No", "Always", "Never" in any case; other texts change nothing.
    void SetActiveExcludeStr(const QString& Value);

    // One typed value for the whole enhancement (the enhancement column):
    // "x" excludes; anything else must be a percentage of TypedAmountRule,
    // or the user is told and nothing changes.
    QString SingleEnhStr() const;
    void SetSingleEnhStr(const QString& Value);
    // The same for a percentage read from a file: never refused.
    void SetSingleEnhValue(Currency Value);
    // A percentage from 0 to 200, the highest enhancement any legal-aid
    // scheme allows.
    TTypedNumberRule TypedAmountRule() const override;
    QString Composition(TRateClass RateClass) const;
    QString ActualValueStr(TRateClass RateClass) const;

    // The exclusion setting and the nine percentages are equal.
    bool IsDifferentFrom(const TEnhancementItem& E) const;

    // One level of the chain: see the body.
    bool CumulativeValue(TRateClass RateClass, Currency& NormalAmount, Currency& OverriddenAmount,
                         bool& OverriddenOnly) const;
    bool CumulativeValueEx(TRateClass RateClass, TEnhancementBreakdown& EBT, bool& OverriddenOnly,
                           bool& ExcludedAll) const;

    // Copies percentages, exclusion and NewIdx, never the reference count.
    void Assign(const TGridItem* Source) override;
    // The same values alone (units, exclusion, NewIdx): no new ids, no
    // change notification, no totals stopped (the shared table's own copies,
    // made under its lock).
    void AssignValues(const TEnhancementItem& Source);
    // The larger exclusion setting wins; percentages are not merged.
    void Merge(TGridItem* Ob) override;
    void ExploreDetails(TKRExplorationList& MyList) override;
    void XMLTransfer(bool ToXML, TXmlNode Node) override;
    void LoadFromStream(kr::ByteStream& FS, uint16_t Version) override;

private:
    // The rate class of the attendance that owns the enhancement.
    TRateClass OwnerRateClass(bool& OwnerIsAttendance) const;
    // The typed value is what the enhancement column already shows.
    bool SameAsSingleText(const QString& Value) const;
    // One value for the classes the owner's kind sets; Shown is the value
    // as the question about differing classes shows it.
    void ApplySingleEnh(Currency Value, const QString& Shown);

    int32_t FRefCount = 0;
    int32_t FNewIdx = -1;
    TExcludeEnh FExclude = eeNo;
};

// The parts of an accumulated enhancement.
class TEnhancementBreakdown : public TkrObj
{
public:
    explicit TEnhancementBreakdown(TGridObject* aParent = nullptr);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // The part that comes from levels set to eeNever.
    Currency Overridden() const { return FOverridden; }
    void SetOverridden(Currency Value) { FOverridden = Value; }
    // The percentage that applies.
    Currency Normal() const { return FNormal; }
    void SetNormal(Currency Value) { FNormal = Value; }
    // All levels' percentages as if nothing were excluded.
    Currency Theoretical() const { return FTheoretical; }
    void SetTheoretical(Currency Value) { FTheoretical = Value; }
    // The last level asked has differing percentages across its classes.
    bool MixedRateClass() const { return FMixedRateClass; }
    void SetMixedRateClass(bool Value) { FMixedRateClass = Value; }

private:
    Currency FOverridden;
    Currency FNormal;
    Currency FTheoretical;
    bool FMixedRateClass = false;
};

namespace kr {
// An amount in the general number format: whole numbers without decimals.
QString GeneralAmountStr(Currency Value);
} // namespace kr
