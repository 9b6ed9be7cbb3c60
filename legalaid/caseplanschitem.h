// The lines of a case plan's schedules.
//
// A case-plan line is one row of the plan's export: the work records of a
// part that the plan groups together. Besides what every export line holds
// it keeps what the case-plan templates group and print by: the heading it
// falls under (a procedural step or a kind of work), the court of its work,
// whether the work carries only the standard enhancement, notes of its
// step, the counsel's account number, the events-plan markers and its own
// copy of a step's event. The lines are made while an export builds and
// freed with the schedules; nothing of them is saved.
//
// A family advocacy scheme hearing has a line of its own, priced as a
// fixed claim plus bolt-ons instead of time at a rate.
#pragma once

#include "core/calc/feetables.h"
#include "core/framework/currency.h"
#include "core/model/court.h"
#include "export/model/exportingschitem.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>
#include <memory>

class TBill;
class TCasePlan;
class TCasePlanPart;
class TCasePlanSchedules;
class TPart;
class TProceduralStep;
class TProcStepEvent;

// The kind of work a case-plan line holds; stored by ordinal value.
enum TCasePlanMiscType : uint8_t {
    cpmProc = 0,
    cpmAtts = 1,
    cpmLongTCs = 2,
    cpmMiscAtts = 3,
    cpmTC = 4,
    cpmLO = 5,
    cpmLI = 6,
    cpmDocs = 7,
    cpmTW = 8,
    cpmCosts = 9,
    cpmOther = 10,
    cpmDisbs = 11,
    cpmrLO = 12,
    cpmEmail = 13,
    cpmLongLOs = 14,
    cpmLongEOs = 15,
    cpmLongRLOs = 16,
    cpmLongLIs = 17,
    cpmPartyPrep = 18,
};

namespace kr::caseplan {
// The heading a line of the kind is grouped under; a procedural step's
// line is headed by its step instead, and long routine letters out have
// none of their own (empty for both).
QString MiscTypeHeading(TCasePlanMiscType Kind);
} // namespace kr::caseplan

class TCasePlanSchItem : public TExportingSchItem
{
public:
    // Construction: the line base, an empty notes list, the line's own
    // event record, and the events-plan flags off.
    explicit TCasePlanSchItem(TGridObject* aParent = nullptr, int32_t aNaturalOrder = 0,
                              TGridList* aParentList = nullptr, TkrDataType DT = dtFiles);
    ~TCasePlanSchItem() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // ---- Fields ---------------------------------------------------------
    bool Routine() const { return FRoutine; }
    void SetRoutine(bool Value) { FRoutine = Value; }
    TCourtType Court() const { return FCourt; }
    void SetCourt(TCourtType Value) { FCourt = Value; }
    const QString& Event() const { return FEvent; }
    void SetEvent(const QString& Value) { FEvent = Value; }
    const QStringList& EventNotes() const { return FEventNotes; }
    TCasePlanMiscType MiscType() const { return FMiscType; }
    void SetMiscType(TCasePlanMiscType Value) { FMiscType = Value; }
    int32_t OriginalPart() const { return FOriginalPart; }
    void SetOriginalPart(int32_t Value) { FOriginalPart = Value; }
    bool IsFAS() const { return FIsFAS; }
    void SetIsFAS(bool Value) { FIsFAS = Value; }
    bool EventsPrevSolSolicitor() const { return FEventsPrevSolSolicitor; }
    void SetEventsPrevSolSolicitor(bool Value) { FEventsPrevSolSolicitor = Value; }
    bool EventsPrevSolCounsel() const { return FEventsPrevSolCounsel; }
    void SetEventsPrevSolCounsel(bool Value) { FEventsPrevSolCounsel = Value; }
    // The line's own copy of a step's event, which the events tally reads.
    TProcStepEvent* Events() const { return FEvents.get(); }
    bool PreAgreed() const { return FPreAgreed; }
    void SetPreAgreed(bool Value) { FPreAgreed = Value; }
    const QString& CounselAccNo() const { return FCounselAccNo; }
    void SetCounselAccNo(const QString& Value) { FCounselAccNo = Value; }
    bool EventsCounselFAS() const { return FEventsCounselFAS; }
    void SetEventsCounselFAS(bool Value) { FEventsCounselFAS = Value; }
    bool CounselExpenses() const { return FCounselExpenses; }
    void SetCounselExpenses(bool Value) { FCounselExpenses = Value; }

    // ---- Owners ---------------------------------------------------------
    TExportingPart* ExportingPart() const override;
    TCasePlanPart* OwningPart() const;
    TCasePlanSchedules* OwningSchedules() const;
    TCasePlan* OwningCasePlan() const;

    // ---- Texts ----------------------------------------------------------
    // The owning part's stage number by the whole-number pattern; empty
    // without a part or for a stage number not above 0.
    QString StageNoStr(const QString& Format) const;
    // Empty for a lump sum; a count of items for the routine classes (a
    // telephone-call line of 7 calls gives "7"), else the minutes in words.
    QString LongTimeStr() const;
    // The line's description in a table of work done: the routine classes
    // by name ("Letters Out"); otherwise the category (unless it is the
    // part's default), then the lump sum's description or the routine or
    // non-routine phrase, and the court where the plan's work lies in more
    // than one court.
    QString DescriptionWorkDone() const;
    // The older family wording: category, lump sum description or court.
    QString DescriptionWorkDoneLSCFam() const;
    // A space and the court phrase naming the line's court, where the plan's
    // work lies in more than one court and the line has a court; else
    // empty. Plain text.
    QString CourtSuffix() const;
    QString RateStrEx() const override;
    QString TimeStrEx() const override;
    // Empty without a case plan; the blank mark for an expert recorded
    // without amount where the plan marks blanks.
    QString ExpertCourtCostStrEx() const override;
    QString ExpertOtherCostsStrEx() const override;
    QString ExpertPrepCostStrEx() const override;
    QString ExpertTravelCostsStrEx() const override;

    // ---- Building -------------------------------------------------------
    // The notes of a recorded item (a procedural step) for the template.
    void AddEventNotes(const TkrRecordedItem* Item);
    void AddAttendanceValues(TkrDataType DT, TGridObject* A, bool StoreFull, bool SchRates) override;
    void AddRoutineValues(TkrDataType DT, TGridObject* R, TRateClass RC, bool StoreFull, bool SchRates) override;
    void AddDisbursementValues(TkrDataType DT, TGridObject* D, bool StoreFull) override;
    bool CompareAttendances(TkrDataType DT, TGridObject* A, bool SchRates) override;
    bool CompareRoutines(TkrDataType DT, TGridObject* R, TRateClass RC, bool SchRates) override;
    // A time line is also found under its kind of work, which is all that
    // an attendance of a headed part may join it by.
    int JoinKeys(TJoinKey (&Keys)[2]) const override;
    int RecordJoinKeys(TJoinKind Kind, TkrDataType DT, TGridObject* Record, TRateClass RC,
                       TJoinKey (&Keys)[2]) const override;

    // ---- Calculation ----------------------------------------------------
    // The line base; a counsel line of a care case fee scheme plan then
    // adds its fee to the plan's counsel fee list.
    void Calculate() override;
    // A staged plan's line as the bill claims it: its profit costs (or
    // counsel's attendance) to the penny, and the pence the bill's own
    // rounding of the same work leaves from the plan's lines, where this
    // line carries them.
    void CalculateProfit() override;
    Currency EnginePence() const { return FEnginePence; }
    void SetEnginePence(Currency Value) { FEnginePence = Value; }

    // "STAGENO" is the stage number; every other field is the line base's.
    TDataAnswer TranslateDataObj(TExportingTemplate* T, const QString& PreText, const QString& PostText,
                                 const QString& Obj, const QString& Field, const QString& Format) override;

private:
    // The costs work's original part (0 for other work).
    void SetCostsOriginalPart(TkrDataType DT, TGridObject* Record);
    // Heading, header and kind of a line of a procedural step's work.
    void TakeStepHeading(const TProceduralStep* Step);
    QString BlankExpertMark(const QString& Plain) const;

    Currency FEnginePence;
    bool FRoutine = false;
    TCourtType FCourt = ctUndefined;
    QString FEvent;
    QStringList FEventNotes;
    TCasePlanMiscType FMiscType = cpmProc;
    int32_t FOriginalPart = 0;
    bool FIsFAS = false;
    bool FEventsPrevSolSolicitor = false;
    bool FEventsPrevSolCounsel = false;
    std::unique_ptr<TProcStepEvent> FEvents;
    bool FPreAgreed = false;
    QString FCounselAccNo;
    bool FEventsCounselFAS = false;
    bool FCounselExpenses = false;
};

// A family advocacy scheme hearing: the hearing fee claimed plus the
// bolt-ons, bundle, settlement and travel fees, with no enhancement.
class TCasePlanFASSchItem : public TCasePlanSchItem
{
public:
    explicit TCasePlanFASSchItem(TGridObject* aParent = nullptr, int32_t aNaturalOrder = 0,
                                 TGridList* aParentList = nullptr, TkrDataType DT = dtFiles);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    Currency BundleCost() const { return FBundleCost; }
    void SetBundleCost(Currency Value) { FBundleCost = Value; }
    int32_t BoltOnPercentage() const { return FBoltOnPercentage; }
    void SetBoltOnPercentage(int32_t Value) { FBoltOnPercentage = Value; }
    Currency SettlementFee() const { return FSettlementFee; }
    void SetSettlementFee(Currency Value) { FSettlementFee = Value; }
    Currency TravelFee() const { return FTravelFee; }
    void SetTravelFee(Currency Value) { FTravelFee = Value; }
    Currency BoltOnCost() const { return FBoltOnCost; }
    void SetBoltOnCost(Currency Value) { FBoltOnCost = Value; }
    TFASHearingType HearingType() const { return FHearingType; }
    void SetHearingType(TFASHearingType Value) { FHearingType = Value; }
    Currency HearingUnits() const { return FHearingUnits; }
    void SetHearingUnits(Currency Value) { FHearingUnits = Value; }
    TFASCourtLevel CourtLevel() const { return FCourtLevel; }
    void SetCourtLevel(TFASCourtLevel Value) { FCourtLevel = Value; }
    Currency HearingClaim() const { return FHearingClaim; }
    void SetHearingClaim(Currency Value) { FHearingClaim = Value; }
    bool BoltOnAllegationsOfHarm() const { return FBoltOnAllegationsOfHarm; }
    void SetBoltOnAllegationsOfHarm(bool Value) { FBoltOnAllegationsOfHarm = Value; }
    bool Bundle() const { return FBundle; }
    void SetBundle(bool Value) { FBundle = Value; }
    bool Travel() const { return FTravel; }
    void SetTravel(bool Value) { FTravel = Value; }
    int32_t TravelDays() const { return FTravelDays; }
    void SetTravelDays(int32_t Value) { FTravelDays = Value; }
    bool BoltOnLackOfUnderstanding() const { return FBoltOnLackOfUnderstanding; }
    void SetBoltOnLackOfUnderstanding(bool Value) { FBoltOnLackOfUnderstanding = Value; }
    bool BoltOnExpertCrossExamined() const { return FBoltOnExpertCrossExamined; }
    void SetBoltOnExpertCrossExamined(bool Value) { FBoltOnExpertCrossExamined = Value; }
    const QString& TravelReasons() const { return FTravelReasons; }
    void SetTravelReasons(const QString& Value) { FTravelReasons = Value; }
    const QString& TravelDistance() const { return FTravelDistance; }
    void SetTravelDistance(const QString& Value) { FTravelDistance = Value; }
    TFASBoltOnBundleType BundleType() const { return FBundleType; }
    void SetBundleType(TFASBoltOnBundleType Value) { FBundleType = Value; }

    // Amounts with two decimals, "0.00" for none.
    QString BoltOnCostStr() const;
    QString BundleCostStr() const;
    QString HearingClaimStr() const;
    QString SettlementFeeStr() const;
    QString TravelFeeStr() const;
    QString BoltOnPercentageStr() const { return QString::number(FBoltOnPercentage); }
    // Without trailing zeros: "2", "1.5".
    QString HearingUnitsStr() const;
    // "Bundle 1 (350-700 pages)" and the two larger bundles.
    QString BundleTypeStr() const;
    // "FPC", "CC", "HC".
    QString CourtLevelStr() const;
    // "IH", "FH", "AM", "FDR".
    QString HearingTypeStr() const;
    // Hours and minutes.
    QString TimeStrEx() const override;

    // The hearing fee is the basic amount; the profit adds the bolt-ons and
    // the fees.
    void CalculateBasic() override;
    void CalculateEnh() override;
    void CalculateProfit() override;

private:
    Currency FBundleCost;
    int32_t FBoltOnPercentage = 0;
    Currency FSettlementFee;
    Currency FTravelFee;
    Currency FBoltOnCost;
    TFASHearingType FHearingType = fhtInterim;
    Currency FHearingUnits;
    TFASCourtLevel FCourtLevel = fclFPC;
    Currency FHearingClaim;
    bool FBoltOnAllegationsOfHarm = false;
    bool FBundle = false;
    bool FTravel = false;
    int32_t FTravelDays = 0;
    bool FBoltOnLackOfUnderstanding = false;
    bool FBoltOnExpertCrossExamined = false;
    QString FTravelReasons;
    QString FTravelDistance;
    TFASBoltOnBundleType FBundleType = fbbBundle1;
};
