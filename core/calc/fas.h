// The family-advocacy-scheme claim of a procedural step: whether the step
// is claimed under the scheme (which the step's part must allow), the court
// and hearing, the fixed fee with its bolt-ons, bundle, early-resolution and
// travel fees, and the fixed fee worked out again from the user's fee
// tables. Work claimed so is not charged by time.
#pragma once

#include "core/calc/calchelpers.h"
#include "core/calc/feetables.h"
#include "core/framework/currency.h"
#include "core/framework/krobj.h"

#include <QtCore/QString>

#include <cstdint>

namespace kr {

// The natures of proceedings of the family schemes, by the ordinal values a
// part stores.
enum class FASNature : uint8_t {
    Care2010 = 2,
    PublicLaw2010 = 3,
    Children2010 = 4,
    Finance2010 = 5,
    DomesticAbuse2010 = 6,
};

} // namespace kr

// Texts of the claim's choices, and back; reading ignores case.
// "Family Proceedings Court", "FPC", "Other Judge": the family proceedings
// court; "High Court", "HC", "High Court Judge": the High Court; any other
// text, the empty one too: the county court.
TFASCourtLevel FASCourtLevelFromStr(const QString& Text);
// "Final Hearing"/"FH", "Advocates' Meeting"/"AM", "FDR Hearing"/"FDR";
// any other text an interim hearing.
TFASHearingType FASHearingTypeFromStr(const QString& Text);
// The second and third bundle texts; any other text the first bundle.
TFASBoltOnBundleType FASBoltOnBundleTypeFromStr(const QString& Text);
QString FASCourtLevelStr(TFASCourtLevel Value);
QString FASHearingTypeStr(TFASHearingType Value);
QString FASBoltOnBundleTypeStr(TFASBoltOnBundleType Value);
// The short forms the claim forms and schedules print: "FPC", "CC", "HC";
// "IH", "FH", "AM", "FDR"; the judge of each court "L/C", "D/CJ", "HCJ".
// Empty for a value outside its type.
QString FASCourtLevelShortStr(int Level);
QString FASHearingTypeShortStr(int Type);
QString FASJudgeShortStr(int Level);

// What the claim asks of the part that holds its step.
class TFASPart
{
public:
    virtual ~TFASPart();
    // The part's nature of proceedings (its stored value).
    virtual uint8_t NatureOfProceedings() const;
    // The scheme applies: by default, a family nature of the 2010 schemes.
    virtual bool AllowsFAS() const;
};

// The owner of a claim that takes the place of a procedural step's work
// (the scheme claim, the summary assessment): switching the claim on or off
// changes which work counts, so the answers kept about it go stale.
class TStepClaimOwner
{
public:
    virtual ~TStepClaimOwner() = default;
    virtual void StepClaimSwitched() = 0;
};

class TFAS : public TKRPersistent
{
public:
    explicit TFAS(TGridObject* aParent = nullptr);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // Scans: the exceptional travel reasons, which the FAS edit window of
    // the owning step shows.
    void ScanStr() override;

    // The claim and its part
    bool Enabled() const { return FFASEnabled; }
    void SetEnabled(bool Value) { SetFASEnabled(Value); }
    // The claim is on and the owning part's type allows it.
    bool GetFASEnabled() const;
    bool FASEnabled() const { return GetFASEnabled(); }
    void SetFASEnabled(bool Value);
    // The nature of the nearest part above (0 without one).
    uint8_t PartNature() const;

    // The hearing
    const QString& FEInitials() const { return FFEInitials; }
    void SetFEInitials(const QString& Value);
    TFASCourtLevel CourtLevel() const { return FCourtLevel; }
    void SetCourtLevel(TFASCourtLevel Value);
    QString CourtLevelStr() const { return FASCourtLevelStr(FCourtLevel); }
    void SetCourtLevelStr(const QString& Value) { SetCourtLevel(FASCourtLevelFromStr(Value)); }
    TFASHearingType HearingType() const { return FHearingType; }
    void SetHearingType(TFASHearingType Value);
    QString HearingTypeStr() const { return FASHearingTypeStr(FHearingType); }
    void SetHearingTypeStr(const QString& Value) { SetHearingType(FASHearingTypeFromStr(Value)); }
    // Days of a final hearing, units of an interim one (four decimals).
    Currency HearingUnits() const { return FHearingUnits; }
    void SetHearingUnits(Currency Value);
    // "1", "1.5".
    QString HearingUnitsStr() const;
    void SetHearingUnitsStr(const QString& Value);
    // Minutes.
    int32_t ActualTimeSpent() const { return FActualTimeSpent; }
    void SetActualTimeSpent(int32_t Value);
    // "1:30"; typed time is read by the local rule for whole numbers.
    QString ActualTimeSpentHMStr() const;
    void SetActualTimeSpentHMStr(const QString& Value);
    bool CancelledHearing() const { return FCancelledHearing; }
    void SetCancelledHearing(bool Value);

    // The fee. Amount texts have two decimals and no grouping; typed money
    // loses its commas and percent signs and is 0 when it is no number.
    Currency Rate() const { return FRate; }
    void SetRate(Currency Value);
    QString RateStr() const { return FRate.ToFixedText(2); }
    void SetRateStr(const QString& Value);
    Currency Cost() const { return FCost; }
    void SetCost(Currency Value);
    QString CostStr() const { return FCost.ToFixedText(2); }
    void SetCostStr(const QString& Value);
    bool SettlementFee() const { return FSettlementFee; }
    void SetSettlementFee(bool Value);
    Currency SettlementFeeCost() const { return FSettlementFeeCost; }
    void SetSettlementFeeCost(Currency Value);
    QString SettlementFeeCostStr() const { return FSettlementFeeCost.ToFixedText(2); }
    void SetSettlementFeeCostStr(const QString& Value);
    // The early-resolution fee can be claimed: finance proceedings, before
    // a final hearing.
    bool SettlementFeeAvailable(uint8_t Nature) const;

    // The bolt-ons. Each switch reads false where the part's nature does not
    // allow it (it keeps what is stored).
    bool BoltOnAllegationsOfHarm() const;
    void SetBoltOnAllegationsOfHarm(bool Value);
    bool BoltOnLackOfUnderstanding() const;
    void SetBoltOnLackOfUnderstanding(bool Value);
    bool BoltOnExpertCrossExamined() const;
    void SetBoltOnExpertCrossExamined(bool Value);
    int32_t BoltOnPercentage() const { return FBoltOnPercentage; }
    void SetBoltOnPercentage(int32_t Value);
    QString BoltOnPercentagestr() const { return QString::number(FBoltOnPercentage); }
    void SetBoltOnPercentagestr(const QString& Value);
    Currency BoltOnCost() const { return FBoltOnCost; }
    void SetBoltOnCost(Currency Value);
    QString BoltOnCostStr() const { return FBoltOnCost.ToFixedText(2); }
    void SetBoltOnCostStr(const QString& Value);
    // The bolt-ons claimed, in words ("Allegations of harm, Expert cross
    // examined").
    QString BoltOnDescription() const;

    bool BoltOnBundle() const { return FBoltOnBundle; }
    void SetBoltOnBundle(bool Value);
    TFASBoltOnBundleType BoltOnBundleType() const { return FBoltOnBundleType; }
    void SetBoltOnBundleType(TFASBoltOnBundleType Value);
    QString BoltOnBundleTypeStr() const { return FASBoltOnBundleTypeStr(FBoltOnBundleType); }
    QString GetBoltOnBundleTypeStr() const { return BoltOnBundleTypeStr(); }
    void SetBoltOnBundleTypeStr(const QString& Value) { SetBoltOnBundleType(FASBoltOnBundleTypeFromStr(Value)); }
    Currency BundleCost() const { return FBundleCost; }
    void SetBundleCost(Currency Value);
    QString BundleCostStr() const { return FBundleCost.ToFixedText(2); }
    void SetBundleCostStr(const QString& Value);

    bool BoltOnTravel() const { return FBoltOnTravel; }
    void SetBoltOnTravel(bool Value);
    const QString& BoltOnTravelDistance() const { return FBoltOnTravelDistance; }
    void SetBoltOnTravelDistance(const QString& Value);
    const QString& BoltOnTravelReasons() const { return FBoltOnTravelReasons; }
    void SetBoltOnTravelReasons(const QString& Value);
    int32_t TravelDays() const { return FTravelDays; }
    void SetTravelDays(int32_t Value);
    QString TravelDaysStr() const { return QString::number(FTravelDays); }
    void SetTravelDaysStr(const QString& Value);
    Currency TravelCost() const { return FTravelCost; }
    void SetTravelCost(Currency Value);
    QString TravelCostStr() const { return FTravelCost.ToFixedText(2); }
    void SetTravelCostStr(const QString& Value);

    // The fee, bolt-ons, bundle and travel. The early-resolution fee is not
    // part of it: who shows a total with it adds it.
    Currency Total() const { return GetTotal(); }
    Currency GetTotal() const;
    QString TotalStr() const { return GetTotal().ToFixedText(2); }

    // The fee tables
    // The presets' table for a family nature, the 2010 or the 2011 one as
    // the legal-aid claim chooses for it; none without an open bill or
    // presets, for another nature, or when the choice names no table.
    static TFASFees* FASPresetFees(uint8_t Nature);
    // Works the fees out again from the table of Nature: the rate for the
    // court, hearing and time, the fee for the units, the bolt-on
    // percentage and amount, and the bundle, early-resolution and travel
    // fees. Nothing changes without a table.
    void UpdateFixedFee(uint8_t Nature);

    // Copies and persistence
    void Clear();
    void Assign(const TGridItem* Source) override;
    void XMLTransfer(bool ToXML, TXmlNode Node) override;

private:
    bool FFASEnabled = false;
    QString FFEInitials;
    TFASCourtLevel FCourtLevel = fclFPC;
    TFASHearingType FHearingType = fhtInterim;
    Currency FHearingUnits;
    int32_t FActualTimeSpent = 0;
    bool FCancelledHearing = false;
    Currency FRate;
    Currency FCost;
    bool FSettlementFee = false;
    Currency FSettlementFeeCost;
    bool FBoltOnAllegationsOfHarm = false;
    bool FBoltOnLackOfUnderstanding = false;
    bool FBoltOnExpertCrossExamined = false;
    int32_t FBoltOnPercentage = 0;
    Currency FBoltOnCost;
    bool FBoltOnBundle = false;
    TFASBoltOnBundleType FBoltOnBundleType = fbbBundle1;
    Currency FBundleCost;
    bool FBoltOnTravel = false;
    QString FBoltOnTravelDistance;
    QString FBoltOnTravelReasons;
    int32_t FTravelDays = 0;
    Currency FTravelCost;
};

namespace kr {

// Which bolt-ons a nature allows at a hearing: allegations of harm and an
// expert cross-examined outside finance and domestic abuse and outside the
// advocates' meetings of care and other public law; lack of understanding
// only in care and other public law, not at an advocates' meeting.
bool FASAllowsAllegationsOfHarm(uint8_t Nature, TFASHearingType HearingType);
bool FASAllowsLackOfUnderstanding(uint8_t Nature, TFASHearingType HearingType);
bool FASAllowsExpertCrossExamined(uint8_t Nature, TFASHearingType HearingType);
// The percentage and bundle bolt-ons are not paid in domestic abuse nor at
// the advocates' meetings of care and other public law.
bool FASAllowsPercentageAndBundle(uint8_t Nature, TFASHearingType HearingType);

} // namespace kr
