// The export side of the legal-aid claim: its schedules, the claim parts
// they sort the bill's work into and the claim lines.
//
// The claim owns one schedules object, cleared with it before every export.
// The bill pushes its work in; the schedules route each record into the
// box of the claim form it belongs to (attendance columns, the three
// routine kinds, disbursements with and without VAT, experts, the family
// advocacy scheme's hearings and bolt-ons, counsel), calculate the totals
// the CLAIM 1 and CLAIM 1A forms print (taking the court's assessed figures
// or the family fixed fee where they apply), and give the texts of the
// forms' fixed boxes.
#pragma once

#include "export/model/exportingpart.h"
#include "export/model/exportingschedules.h"
#include "export/model/exportingschitem.h"
#include "core/framework/currency.h"
#include "core/bill/claim1feed.h"
#include "core/calc/feetables.h"
#include "core/model/work.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <functional>

class TClaim1;
class TClaim12010Settings;
class TCLAIM1Part;
class TClaim1Schedules;
class TCounsel;
class TProceduralStep;

// ---- Lines --------------------------------------------------------------------

// One line of a claim schedule: an attendance with its claim column, a
// routine line, a counsel line or fee note, a disbursement or expert line,
// an event line or a VAT-breakdown line.
class TCLAIM1SchItem : public TExportingSchItem
{
public:
    explicit TCLAIM1SchItem(TGridObject* aParent = nullptr, int32_t aNaturalOrder = 0, TGridList* aParentList = nullptr,
                            TkrDataType DT = dtFiles);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // ---- Fields ---------------------------------------------------------
    // The attendance's time when it belongs to the attendance, hearing,
    // travel or waiting column (Time then holds 0; preparation keeps it).
    int32_t TravTime() const { return FTravTime; }
    void SetTravTime(int32_t Value) { FTravTime = Value; }
    int32_t HgTime() const { return FHgTime; }
    void SetHgTime(int32_t Value) { FHgTime = Value; }
    int32_t AttsTime() const { return FAttsTime; }
    void SetAttsTime(int32_t Value) { FAttsTime = Value; }
    int32_t WtgTime() const { return FWtgTime; }
    void SetWtgTime(int32_t Value) { FWtgTime = Value; }
    TClaim1AttsType AttsType() const { return FAttsType; }
    void SetAttsType(TClaim1AttsType Value) { FAttsType = Value; }
    bool AdditionalInfo() const { return FAdditionalInfo; }
    void SetAdditionalInfo(bool Value) { FAdditionalInfo = Value; }
    // The part number printed on routine lines; 0 prints nothing.
    int32_t PartNo() const override { return FPartNo; }
    void SetPartNo(int32_t Value) { FPartNo = Value; }
    // On VAT-breakdown lines: advocacy, other basic and other enhancement
    // at the line's rate.
    Currency NetAdvForVat() const { return FNetAdvForVat; }
    void SetNetAdvForVat(Currency Value) { FNetAdvForVat = Value; }
    Currency NetProfitLessAdvForVat() const { return FNetProfitLessAdvForVat; }
    void SetNetProfitLessAdvForVat(Currency Value) { FNetProfitLessAdvForVat = Value; }
    Currency NetProfitLessAdvEnhForVat() const { return FNetProfitLessAdvEnhForVat; }
    void SetNetProfitLessAdvEnhForVat(Currency Value) { FNetProfitLessAdvEnhForVat = Value; }
    // The brief description when there is one, else the step's description
    // up to its first line break.
    QString ProcDescription() const;
    void SetProcDescription(const QString& Value) { FProcDescription = Value; }
    const QString& ProcBriefDescription() const { return FProcBriefDescription; }
    void SetProcBriefDescription(const QString& Value) { FProcBriefDescription = Value; }
    const QString& Warning() const { return FWarning; }
    void SetWarning(const QString& Value) { FWarning = Value; }
    // A line carries an amount set directly (events, counsel, breakdown).
    void SetBasicValue(Currency Value) { FBasic = Value; }
    void SetProfitValue(Currency Value) { FProfit = Value; }

    // ---- Texts ----------------------------------------------------------
    QString AttsTimeStr() const;
    QString HgTimeStr() const;
    QString TravTimeStr() const;
    QString WtgTimeStr() const;
    // "Part 2"; blank for 0.
    QString PartNoStr() const;
    // The part reference of a routine line, with the VAT rate when the
    // claim's rates vary.
    QString RoutinePartDesc() const;
    QString VatrateStrEx() const override;
    QString NetAdvForVatStr() const;
    QString ExpertCourtCostStrEx() const override;
    QString ExpertOtherCostsStrEx() const override;
    QString ExpertPrepCostStrEx() const override;
    QString ExpertTravelCostsStrEx() const override;
    int32_t SortValue() const { return 0; }

    // ---- Owners -----------------------------------------------------------
    TExportingPart* ExportingPart() const override;
    // The claim part that holds the line (none for the schedules' lines).
    TCLAIM1Part* OwningPart() const;
    TClaim1Schedules* OwningSchedules() const;
    TClaim1* OwningClaim() const;

    // ---- Building -------------------------------------------------------
    void Assign(const TGridItem* Source, bool IgnoreCalcValues) override;
    using TExportingSchItem::Assign;
    void AddAttendanceValues(TkrDataType DT, TGridObject* A, bool StoreFull, bool SchRates) override;
    void AddRoutineValues(TkrDataType DT, TGridObject* R, TRateClass RC, bool StoreFull, bool SchRates) override;
    void AddDisbursementValues(TkrDataType DT, TGridObject* D, bool StoreFull) override;
    bool CompareAttendances(TkrDataType DT, TGridObject* A, bool SchRates) override;
    bool CompareRoutines(TkrDataType DT, TGridObject* R, TRateClass RC, bool SchRates) override;
    bool CompareDisbursements(TkrDataType DT, TGridObject* D) override;
    // The claim's comparisons are its own (a letter joins a line of another
    // rate class): every line is offered every record.
    bool JoinsByBaseRule(TJoinKind) const override { return false; }
    void CDFeeAdded(TExportingSchItem* FeeLine) override;
    // The time of an attendance in its own column's field.
    virtual bool SplitsAttendanceTime() const { return true; }
    // Nothing recorded on the line at all.
    virtual bool IsBlankItem() const;
    // Exported in a fixed-fee case only when it is advocacy.
    bool IsExporting(bool FixedFeeCase) const { return !FixedFeeCase || IsAdvocacy(); }
    // The line's sort date from the one before it.
    void CalculateSortDate(double Previous);

    // ---- Calculation ----------------------------------------------------
    void CalculateBasic() override;
    void CalculateProfit() override;

    TDataAnswer TranslateDataObj(TExportingTemplate* T, const QString& PreText, const QString& PostText,
                                 const QString& Obj, const QString& Field, const QString& Format) override;

private:
    QString ClaimBlankMark(Currency Value, const QString& Plain) const;

    int32_t FTravTime = 0;
    int32_t FHgTime = 0;
    int32_t FAttsTime = 0;
    int32_t FWtgTime = 0;
    TClaim1AttsType FAttsType = catNone;
    bool FAdditionalInfo = false;
    int32_t FPartNo = 0;
    Currency FNetAdvForVat;
    Currency FNetProfitLessAdvForVat;
    Currency FNetProfitLessAdvEnhForVat;
    QString FProcDescription;
    QString FProcBriefDescription;
    QString FWarning;
};

// The line of one family advocacy scheme hearing.
class TClaim1FASSchItem : public TCLAIM1SchItem
{
public:
    using TCLAIM1SchItem::TCLAIM1SchItem;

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
    // The hearing fee.
    Currency HearingClaim() const { return FHearingClaim; }
    void SetHearingClaim(Currency Value) { FHearingClaim = Value; }

    QString TimeStrEx() const override;
    QString BoltOnCostStr() const;
    QString BundleCostStr() const;
    QString HearingClaimStr() const;
    QString SettlementFeeStr() const;
    QString TravelFeeStr() const;
    QString BoltOnPercentageStr() const { return QString::number(FBoltOnPercentage); }
    QString HearingUnitsStr() const;
    // "FPC", "CC", "HC".
    QString CourtLevelStr() const;
    // "L/C", "D/CJ", "HCJ".
    QString JudgeStr() const;
    // "IH", "FH", "AM", "FDR".
    QString HearingTypeStr() const;
    // The court before 22 April 2014, the judge from then on.
    QString CourtJudgeStr() const;

    void CalculateBasic() override;
    void CalculateEnh() override {}
    void CalculateProfit() override;
    bool IsBlankItem() const override;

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
};

// A bolt-on or travel bolt-on of a scheme hearing.
class TClaim1BoltOnSchItem : public TCLAIM1SchItem
{
public:
    using TCLAIM1SchItem::TCLAIM1SchItem;
    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    const QString& TravelDistance() const { return FTravelDistance; }
    void SetTravelDistance(const QString& Value) { FTravelDistance = Value; }
    const QString& TravelDestination() const { return FTravelDestination; }
    void SetTravelDestination(const QString& Value) { FTravelDestination = Value; }

private:
    QString FTravelDistance;
    QString FTravelDestination;
};

// A jointly instructed expert, read from the claim's joint-experts text.
class TClaim1JointExpert : public TCLAIM1SchItem
{
public:
    using TCLAIM1SchItem::TCLAIM1SchItem;
    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    const QString& Solicitor() const { return FSolicitor; }
    void SetSolicitor(const QString& Value) { FSolicitor = Value; }
    const QString& CertificateRef() const { return FCertificateRef; }
    void SetCertificateRef(const QString& Value) { FCertificateRef = Value; }
    const QString& PartyName() const { return FPartyname; }
    void SetPartyName(const QString& Value) { FPartyname = Value; }
    const QString& ExpertType() const { return FExpertType; }
    void SetExpertType(const QString& Value) { FExpertType = Value; }
    const QString& Apportionment() const { return FApportionment; }
    void SetApportionment(const QString& Value) { FApportionment = Value; }

private:
    QString FSolicitor;
    QString FCertificateRef;
    QString FPartyname;
    QString FExpertType;
    QString FApportionment;
};

namespace kr::claim1 {
// Appends to List the experts of a joint-experts text (five fields each,
// every field ended by "|"), owned by Owner and numbered by Document.
void AppendJointExperts(TGridObject* Owner, TExportingDocument* Document, TExportingList* List, const QString& Text);
// A bolt-on line in BoltOns for each of the step's scheme bolt-ons claimed
// ("B1 - Allegations of Harm" ...), and one in Travel when travel is.
void AppendBoltOnLines(TGridObject* Owner, TExportingDocument* Document, const TProceduralStep& Step,
                       TExportingList* BoltOns, TExportingList* Travel);
} // namespace kr::claim1

// ---- Column totals ------------------------------------------------------------

// The time and money of one claim column (attendances, preparation,
// hearings, travel, waiting) with their advocacy share.
struct TClaim1ColumnTotals
{
    int32_t Time = 0;
    int32_t TimeAdv = 0;
    Currency Amount;
    Currency AmountAdv;

    void Add(const TClaim1ColumnTotals& Other)
    {
        Time += Other.Time;
        TimeAdv += Other.TimeAdv;
        Amount += Other.Amount;
        AmountAdv += Other.AmountAdv;
    }
};

enum TClaim1Column : uint8_t { c1Atts, c1Prep, c1Hg, c1Trav, c1Wtg, c1ColumnCount };

// ---- Part ---------------------------------------------------------------------

// One part of a claim: its lines by the boxes of the forms and its totals.
class TCLAIM1Part : public TExportingPart
{
public:
    explicit TCLAIM1Part(TGridObject* aParent = nullptr);
    ~TCLAIM1Part() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // ---- Lists ----------------------------------------------------------
    TExportingList* TCList() const { return FTCList.get(); }
    TExportingList* LIList() const { return FLIList.get(); }
    TExportingList* LOList() const { return FLOList.get(); }
    TExportingList* DisbNoVatList() const { return FDisbNoVatList.get(); }
    TExportingList* ExpertsList() const { return FExpertsList.get(); }
    TExportingList* FASList() const { return FFASList.get(); }
    TExportingList* BoltOnList() const { return FBoltOnList.get(); }
    TExportingList* TravelBoltOnList() const { return FTravelBoltOnList.get(); }

    // ---- Totals -----------------------------------------------------------
    const TClaim1ColumnTotals& Column(TClaim1Column C) const { return FColumns[C]; }
    int32_t HgTime() const { return FColumns[c1Hg].Time; }
    Currency HgAmount() const { return FColumns[c1Hg].Amount; }
    int32_t PrepTime() const { return FColumns[c1Prep].Time; }
    Currency PrepAmount() const { return FColumns[c1Prep].Amount; }
    int32_t TravTime() const { return FColumns[c1Trav].Time; }
    Currency TravAmount() const { return FColumns[c1Trav].Amount; }
    int32_t AttsTime() const { return FColumns[c1Atts].Time; }
    Currency AttsAmount() const { return FColumns[c1Atts].Amount; }
    int32_t WtgTime() const { return FColumns[c1Wtg].Time; }
    Currency WtgAmount() const { return FColumns[c1Wtg].Amount; }
    int32_t HgTimeAdv() const { return FColumns[c1Hg].TimeAdv; }
    Currency HgAmountAdv() const { return FColumns[c1Hg].AmountAdv; }
    int32_t PrepTimeAdv() const { return FColumns[c1Prep].TimeAdv; }
    Currency PrepAmountAdv() const { return FColumns[c1Prep].AmountAdv; }
    int32_t TravTimeAdv() const { return FColumns[c1Trav].TimeAdv; }
    Currency TravAmountAdv() const { return FColumns[c1Trav].AmountAdv; }
    int32_t AttsTimeAdv() const { return FColumns[c1Atts].TimeAdv; }
    Currency AttsAmountAdv() const { return FColumns[c1Atts].AmountAdv; }
    int32_t WtgTimeAdv() const { return FColumns[c1Wtg].TimeAdv; }
    Currency WtgAmountAdv() const { return FColumns[c1Wtg].AmountAdv; }
    Currency ACosts() const { return FACosts; }
    Currency ACostsAdv() const { return FACostsAdv; }
    Currency TCBasic() const { return FTCBasic; }
    Currency LIBasic() const { return FLIBasic; }
    Currency LOBasic() const { return FLOBasic; }
    Currency TCEnh() const { return FTCEnh; }
    Currency LIEnh() const { return FLIEnh; }
    Currency LOEnh() const { return FLOEnh; }
    Currency DisbVatBasic() const { return FDisbVatBasic; }
    Currency DisbNoVatTotal() const { return FDisbNoVatTotal; }
    Currency DisbVatVat() const { return FDisbVatVat; }
    Currency DisbVatTotal() const { return FDisbVatTotal; }
    Currency NetProfitLessAdv() const { return FNetProfitLessAdv; }
    Currency NetProfitLessAdvEnh() const { return FNetProfitLessAdvEnh; }
    Currency NetAdv() const { return FNetAdv; }
    Currency ExpertTotal() const { return FExpertTotal; }
    Currency ExpertBasic() const { return FExpertBasic; }
    Currency ExpertVat() const { return FExpertVat; }
    Currency FASBasic() const { return FFASBasic; }
    Currency FASVat() const { return FFASVat; }
    // A CCMS part's own calculation and the assessed figures set these.
    void SetNetProfitLessAdv(Currency Value) { FNetProfitLessAdv = Value; }
    void SetNetProfitLessAdvEnh(Currency Value) { FNetProfitLessAdvEnh = Value; }

    // Routine lines with items.
    int TCCount() const { return RoutineLineCount(rcTC); }
    int LOCount() const { return RoutineLineCount(rcLO); }
    int LICOunt() const { return RoutineLineCount(rcLI); }
    int RoutineLineCount(TRateClass Kind) const;

    // ---- Texts -------------------------------------------------------------
    QString AdditionalDescription() const override { return QString(); }
    QString DisbVatBasicStr() const { return MoneyStr(FDisbVatBasic); }
    QString DisbVatVatStr() const { return MoneyStr(FDisbVatVat); }
    QString DisbVatTotalStr() const { return MoneyStr(FDisbVatTotal); }
    QString DisbNoVatTotalStr() const { return MoneyStr(FDisbNoVatTotal); }
    QString ExpertBasicStr() const { return MoneyStr(FExpertBasic); }
    QString ExpertVatStr() const { return MoneyStr(FExpertVat); }
    QString ExpertTotalStr() const { return MoneyStr(FExpertTotal); }
    QString FASBasicStr() const { return MoneyStr(FFASBasic); }
    QString FASVatStr() const { return MoneyStr(FFASVat); }
    QString DisbVatBasicStrEx() const { return ClaimMarked(BlankOtherDisbsCLS(), DisbVatBasicStr()); }
    QString DisbVatVatStrEx() const { return ClaimMarked(BlankOtherDisbsCLS(), DisbVatVatStr()); }
    QString DisbVatToalStrEx() const { return ClaimMarked(BlankOtherDisbsCLS(), DisbVatTotalStr()); }
    QString DisbNoVatTotalStrEx() const { return ClaimMarked(BlankOtherDisbsCLS(), DisbNoVatTotalStr()); }
    QString ExpertBasicStrEx() const { return ClaimMarked(BlankTotalExpertCLS(), ExpertBasicStr()); }
    QString ExpertVatStrEx() const { return ClaimMarked(BlankTotalExpertCLS(), ExpertVatStr()); }
    QString ExpertToalStrEx() const { return ClaimMarked(BlankTotalExpertCLS(), ExpertTotalStr()); }

    // ---- Operations -------------------------------------------------------
    TClaim1* OwningClaim() const;
    void SetRoutineParts(int32_t PartNo);
    bool IsExportingScheduleOfWork(bool FixedFeeCase) const;
    bool MergedPartRatesDiffer(TPart* Pt) const override;
    // The answer to MergedPartRatesDiffer under the claim's own name.
    bool MixesRatesFromParts(TPart* Pt) const { return MergedPartRatesDiffer(Pt); }
    bool WantedForProperty(TExportingSchItem* Item) const override;
    bool WantedForPropertyType(TExportingSchItem* Item, TPropertyType PropertyType, TGridList* List) const override;
    bool ItemWantedForProperty(TExportingSchItem* Item) const { return WantedForProperty(Item); }
    bool ItemCountsForProperty(TExportingSchItem* Item, TPropertyType PropertyType, TGridList* List) const
    {
        return WantedForPropertyType(Item, PropertyType, List);
    }
    unsigned PropertiesPresent(unsigned Wanted) const override;
    bool IsExporting(TkrObj* Pt) const override;
    TLimitBills LimitBillType() const override { return lbCLAIM1; }

    void Calculate() override;
    void CalculateItems() override;
    void DoCalculatePartTotals(bool DoLimitation) override;
    TGridList* CDFeeList(TGridObject* Ob, TGridObject* Pt) const override;
    void ProfitForCDFee(Currency& IPProfit, Currency& CLSProfit) const override;
    void Sort() override;
    void Clear() override;


private:
    QString ClaimMarked(bool Blank, const QString& Plain) const;
    void MarkBlank(TExportingSchItem* Line);

    std::unique_ptr<TExportingList> FTCList;
    std::unique_ptr<TExportingList> FLIList;
    std::unique_ptr<TExportingList> FLOList;
    std::unique_ptr<TExportingList> FDisbNoVatList;
    std::unique_ptr<TExportingList> FExpertsList;
    std::unique_ptr<TExportingList> FFASList;
    std::unique_ptr<TExportingList> FBoltOnList;
    std::unique_ptr<TExportingList> FTravelBoltOnList;
    TClaim1ColumnTotals FColumns[c1ColumnCount];
    Currency FACosts;
    Currency FTCBasic;
    Currency FLIBasic;
    Currency FLOBasic;
    Currency FTCEnh;
    Currency FLIEnh;
    Currency FLOEnh;
    Currency FDisbVatBasic;
    Currency FDisbNoVatTotal;
    Currency FDisbVatVat;
    Currency FDisbVatTotal;
    Currency FNetProfitLessAdv;
    Currency FNetProfitLessAdvEnh;
    Currency FNetAdv;
    Currency FACostsAdv;
    Currency FExpertTotal;
    Currency FExpertBasic;
    Currency FExpertVat;
    Currency FFASBasic;
    Currency FFASVat;
};

// ---- Schedules ----------------------------------------------------------------

class TClaim1Schedules : public TExportingSchedules, public TClaim1FeedSchedules
{
public:
    explicit TClaim1Schedules(TGridObject* aParent = nullptr);
    ~TClaim1Schedules() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    TFeedSchedulesKind FeedKind() const override { return TFeedSchedulesKind::Claim1; }
    // The owning claim, or null.
    TClaim1* Claim() const;

    // ---- Lists ------------------------------------------------------------
    TExportingList* CounselList() const { return FCounselList.get(); }
    TExportingList* CounselFeeList() const { return FCounselFeeList.get(); }
    TExportingList* VATBreakdown() const { return FVatBreakdown.get(); }
    TExportingList* JointExperts() const { return FJointExperts.get(); }
    TCLAIM1Part* ClaimPart(int Index) const;

    // The claim's fixed-fee settings for the nature of proceedings being
    // exported; none outside the six fixed-fee natures. Not owned.
    TClaim12010Settings* CLAIM1ASettings() const { return FClaim1ASettings; }
    // The nature is recorded, then the owning claim's settings for it are
    // chosen; without an owning claim the settings stay as they were.
    void SetNatureOfProceedings(uint8_t Value) override;

    // ---- Building -----------------------------------------------------------
    // A counsel line of a legal-aid counsel: its account number, the index
    // of its first assignment, and the court's assessed figures when the
    // court assessed the claim.
    void AddCounsel(TkrObj* Counsel, int32_t AssignmentIndex, TkrDataType DT) override;
    // The jointly instructed experts: five "|"-ended fields each.
    void AddJointExperts(const QString& Text) override;
    // The event lines of a step on an events claim; false keeps the step's
    // own work out.
    bool AddProc(TGridItem* Ob) override;
    // On an events claim a step whose event is on pays through its event:
    // its attendances are never taken.
    bool StepAttendancesWanted(TGridItem* Step) override;
    void AddFAS(TGridItem* Step) override;
    // The amount of a counsel event into its counsel's line (made when
    // asked and missing); true when a line took it.
    bool AddCounselEventFee(int32_t AssignmentIndex, Currency Amount, Currency Vat, bool Create, bool Junior);
    // The part of the assessed costs, with the assessed disbursements
    // brought up to date.
    void AddAssessedCosts() override;
    virtual void AfterAssDisbsCalc(TCLAIM1Part* Part);
    virtual TCLAIM1Part* CreateNewPartForAssCosts();
    void AddDefaultCategory(TGridItem* Ob) override;
    bool WantedForExport(TGridItem* Ob, TkrDataType DT) override;
    // The part number into the routine lines (0 for a single part).
    void SetRoutineParts();
    // Telephone calls, letters out and letters in recorded as attendances
    // become routine lines.
    bool RoutineAttendancesAsRoutines() const { return RoutinesByRateClass(); }

    // ---- Calculation ----------------------------------------------------
    void Calculate(bool CalcCDFees, TkrDataType DT) override;
    void CalculateCDFees() override;
    // Not for a high-cost case claimed as such; else by the nature.
    bool FASApplies() const override;
    // Whether the family fixed fee applies to core costs of that size.
    bool FIxedFeeApplies(Currency Core) const;
    void Clear() override;
    void RTFExport(TExportingTemplate* T) override;
    void WriteNamedTotals(TXmlNode Node, bool IP, bool CLS) override;

    // ---- Addenda ------------------------------------------------------------
    bool HasAddendum() const;
    bool NeedsAddendumText() const { return VATAddendum() || FLimitedParts; }
    bool IsExportingScheduleOfWork(bool FixedFeeCase) const;
    bool RoutineAddendum() const;
    bool CounselAddendum() const { return FWantCounselAddendum && CounselCount() > 6; }
    bool VATAddendum() const;
    bool LimitedAddendum() const { return false; }
    bool NarrativeAddendum() const { return FNarrativeAddendum; }
    void SetNarrativeAddendum(bool Value) { FNarrativeAddendum = Value; }
    bool EnhAddendum() const { return FEnhAddendum; }
    void SetEnhAddendum(bool Value) { FEnhAddendum = Value; }
    bool CounselFPCAddendum() const { return FCounselFPCAddendum; }
    void SetCounselFPCAddendum(bool Value) { FCounselFPCAddendum = Value; }
    bool WantCounselAddendum() const { return FWantCounselAddendum; }
    void SetWantCounselAddendum(bool Value) { FWantCounselAddendum = Value; }
    bool OtherProvidersActed() const { return FOtherProvidersActed; }
    void SetOtherProvidersActed(bool Value) { FOtherProvidersActed = Value; }
    bool LimitedPartsFlag() const { return FLimitedParts; }

    // ---- Totals -------------------------------------------------------------
    const TClaim1ColumnTotals& Column(TClaim1Column C) const { return FColumns[C]; }
    int32_t AttsTime() const { return FColumns[c1Atts].Time; }
    int32_t AttsTimeAdv() const { return FColumns[c1Atts].TimeAdv; }
    Currency AttsAmount() const { return FColumns[c1Atts].Amount; }
    Currency AttsAmountAdv() const { return FColumns[c1Atts].AmountAdv; }
    int32_t PrepTime() const { return FColumns[c1Prep].Time; }
    int32_t PrepTimeAdv() const { return FColumns[c1Prep].TimeAdv; }
    Currency PrepAmount() const { return FColumns[c1Prep].Amount; }
    Currency PrepAmountAdv() const { return FColumns[c1Prep].AmountAdv; }
    int32_t HgTime() const { return FColumns[c1Hg].Time; }
    int32_t HgTimeAdv() const { return FColumns[c1Hg].TimeAdv; }
    Currency HgAmount() const { return FColumns[c1Hg].Amount; }
    Currency HgAmountAdv() const { return FColumns[c1Hg].AmountAdv; }
    int32_t TravTime() const { return FColumns[c1Trav].Time; }
    int32_t TravTimeAdv() const { return FColumns[c1Trav].TimeAdv; }
    Currency TravAmount() const { return FColumns[c1Trav].Amount; }
    Currency TravAmountAdv() const { return FColumns[c1Trav].AmountAdv; }
    int32_t WtgTime() const { return FColumns[c1Wtg].Time; }
    int32_t WtgTimeAdv() const { return FColumns[c1Wtg].TimeAdv; }
    Currency WtgAmount() const { return FColumns[c1Wtg].Amount; }
    Currency WtgAmountAdv() const { return FColumns[c1Wtg].AmountAdv; }
    Currency ACosts() const { return FACosts; }
    Currency ACostsAdv() const { return FACostsAdv; }
    Currency RoutineBasic() const { return FRoutineBasic; }
    Currency RoutineEnh() const { return FRoutineEnh; }
    Currency DisbVatBasic() const { return FDisbVatBasic; }
    Currency DisbNoVatTotal() const { return FDisbNoVatTotal; }
    Currency DisbVatVat() const { return FDisbVatVat; }
    Currency DisbVatTotal() const { return FDisbVatTotal; }
    Currency DisbTotal() const { return FDisbTotal; }
    Currency NetProfit() const { return FNetProfit; }
    Currency NetCosts() const { return FNetCosts; }
    Currency NetDisbs() const { return FNetDisbs; }
    Currency CostsVat() const { return FCostsVat; }
    Currency ProfitVat() const { return FProfitVat; }
    Currency DisbsVat() const { return FDisbsVat; }
    Currency TotalVat() const { return FTotalVat; }
    Currency ClaimTotalCounsel() const { return FTotalCounsel; }
    Currency NetCounsel() const { return FNetCounsel; }
    Currency CounselVat() const { return FCounselVat; }
    Currency NetAdv() const { return FNetAdv; }
    Currency NetProfitLessAdv() const { return FNetProfitLessAdv; }
    Currency NetProfitLessAdvEnh() const { return FNetProfitLessAdvEnh; }
    Currency AdvVat() const { return FAdvVat; }
    Currency ProfitLessAdvVat() const { return FProfitLessAdvVat; }
    Currency FixedFeeVat() const { return FFixedFeeVat; }
    Currency ProfitLessAdvEnhVat() const { return FProfitLessAdvEnhVat; }
    Currency CLaimVat() const { return FCLaimVat; }
    Currency NetClaim() const { return FNetClaim; }
    Currency FASBasic() const { return FFASBasic; }
    Currency FASVat() const { return FFASVat; }
    Currency ExpertTotal() const { return FExpertTotal; }
    Currency ExpertBasic() const { return FExpertBasic; }
    Currency ExpertVat() const { return FExpertVat; }
    Currency ProfitForCDFees() const { return FTotalProfitForCDFees; }
    // Computed values.
    Currency FasTotal() const { return FFASBasic + FFASVat; }
    Currency FixedFeeNet() const;
    Currency FixedFeePlusAdvocacyNet() const { return FixedFeeNet() + FNetAdv; }
    Currency FixedFeePlusAdvocacyVat() const { return FFixedFeeVat + FAdvVat; }
    Currency ClaimTotalNet() const { return FNetClaim + FFASBasic; }
    Currency ClaimTotalVat() const { return FCLaimVat + FFASVat; }
    Currency RoutineTotal() const { return FRoutineBasic + FRoutineEnh; }

    // ---- Form texts (claim1schedulestexts.cpp) ----------------------------
    QString AttsTimeStr() const;
    QString AttsTimeAdvStr() const;
    QString AttsAmountStr() const;
    QString AttsAmountAdvStr() const;
    QString AttsTimeStrEx() const;
    QString AttsAmountStrEx() const;
    QString PrepTimeStr() const;
    QString PrepTimeAdvStr() const;
    QString PrepAmountStr() const;
    QString PrepAmountAdvStr() const;
    QString PrepTimeStrEx() const;
    QString PrepAmountStrEx() const;
    QString HgTimeStr() const;
    QString HgTimeAdvStr() const;
    QString HgAmountStr() const;
    QString HgAmountAdvStr() const;
    QString HgTimeStrEx() const;
    QString HgAmountStrEx() const;
    QString TravTimeStr() const;
    QString TravTimeAdvStr() const;
    QString TravAmountStr() const;
    QString TravAmountAdvStr() const;
    QString TravTimeStrEx() const;
    QString TravAmountStrEx() const;
    QString WtgTimeStr() const;
    QString WtgTimeAdvStr() const;
    QString WtgAmountStr() const;
    QString WtgAmountAdvStr() const;
    QString WtgTimeStrEx() const;
    QString WtgAmountStrEx() const;
    QString ACostsStr() const;
    QString ACostsAdvStr() const;
    QString ACostsStrEx() const;

    QString RoutineBasicStr() const;
    QString RoutineEnhStr() const;
    QString DisbVatBasicStr() const;
    QString DisbVatVatStr() const;
    QString DisbVatTotalStr() const;
    QString DisbNoVatTotalStr() const;
    QString DisbTotalStr() const;
    QString ExpertBasicStr() const;
    QString ExpertVatStr() const;
    QString ExpertTotalStr() const;
    QString NetAdvStr() const;
    QString AdvVatStr() const;
    QString NetProfitLessAdvStr() const;
    QString ProfitLessAdvVatStr() const;
    QString NetProfitLessAdvEnhStr() const;
    QString ProfitLessAdvEnhVatStr() const;
    QString FASBasicStr() const;
    QString FASVatStr() const;
    QString FasTotalStr() const;
    QString FixedFeeNetStr() const;
    QString FixedFeeVatStr() const;
    QString FixedFeePlusAdvocacyNetStr() const;
    QString FixedFeePlusAdvocacyVatStr() const;
    QString NetDisbsStr() const;
    QString NetCostsStr() const;
    QString NetTotalStr() const;
    QString ProfitVatStr() const;
    QString DisbsVatStr() const;
    QString CostsVatStr() const;
    QString TotalVatStr() const;
    QString NetCounselStr() const;
    QString CounselVatStr() const;
    QString TotalCounselStr() const;
    QString NetClaimStr() const;
    QString ClaimVatStr() const;
    QString ClaimTotalNetStr() const;
    QString ClaimTotalVatStr() const;
    QString NetProfitStr() const;
    QString RoutineTotalStr() const;

    QString GrandTotalStrEx() const;
    QString NetClaimStrEx() const;
    QString ClaimVatStrEx() const;
    QString ClaimTotalNetStrEx() const;
    QString ClaimTotalVatStrEx() const;
    QString NetTotalStrEx() const;
    QString TOtalVatStrEx() const;
    QString DisbTotalStrEx() const;
    QString NetDisbsStrEx() const;
    QString DisbsVatStrEx() const;
    QString ExpertBasicStrEx() const;
    QString ExpertBasicTotalStr() const;
    QString ExpertVatStrEx() const;
    QString ExpertVatTotalStr() const;
    QString ExpertTotalStrEx() const;
    QString NetCounselStrEx() const;
    QString CounselVatStrEx() const;
    QString TotalCounselStrEx() const;
    QString ProfitVatStrEx() const;
    QString RoutineEnhStrEx() const;
    QString RoutineTotalStrEx() const;

    QString NetAdvStrFF() const;
    QString AdvVatStrFF() const;
    QString FixedFeeNetStrFF() const;
    QString FixedFeeVatStrFF() const;
    QString NetCounselStrFF() const;
    QString CounselVatStrFF() const;
    QString NetDisbsStrFF() const;
    QString DisbsVatStrFF() const;
    QString NetTotalStrFF() const;
    QString TOtalVatStrFF() const;
    QString ExpertBasicStrFF() const;
    QString ExpertVatStrFF() const;
    QString NetClaimStrFF() const;
    QString ClaimVatStrFF() const;

    QString FASBasicIfApplicableStr() const;
    QString FASVatIfApplicableStr() const;
    QString FASTotalIfApplicableStr() const;

    int TCCount() const;
    int LOCOunt() const;
    int LICOunt() const;
    int CounselCount() const;
    int CounselQty() const { return CounselCount(); }
    QString CounselQtyStr() const;
    int DisbNoVatCt() const;
    bool BlankDisbs() const;
    bool BlankOtherDisbs() const;
    bool BlankExpertFees() const;
    bool BlankCounsel() const;
    bool HasComplexRoutineEnh() const;

    TExportingSchItem* GetTCItem(int N) const { return RoutineItem(rcTC, N); }
    TExportingSchItem* GetLOItem(int N) const { return RoutineItem(rcLO, N); }
    TExportingSchItem* GetLIItem(int N) const { return RoutineItem(rcLI, N); }
    QString GetTCQtyStr(int N) const { return RoutineText(rcTC, N, 0); }
    QString GetLOQtyStr(int N) const { return RoutineText(rcLO, N, 0); }
    QString GetLIQtyStr(int N) const { return RoutineText(rcLI, N, 0); }
    QString GetTCRateStr(int N) const { return RoutineText(rcTC, N, 1); }
    QString GetLORateStr(int N) const { return RoutineText(rcLO, N, 1); }
    QString GetLIRateStr(int N) const { return RoutineText(rcLI, N, 1); }
    QString GetTCEnhStr(int N) const { return RoutineText(rcTC, N, 2); }
    QString GetLOEnhStr(int N) const { return RoutineText(rcLO, N, 2); }
    QString GetLIEnhStr(int N) const { return RoutineText(rcLI, N, 2); }
    QString GetTCAmountStr(int N) const { return RoutineText(rcTC, N, 3); }
    QString GetLOAmountStr(int N) const { return RoutineText(rcLO, N, 3); }
    QString GetLIAmountStr(int N) const { return RoutineText(rcLI, N, 3); }
    QString GetTCTotalAmountStr(int N) const { return RoutineText(rcTC, N, 4); }
    QString GetLOTotalAmountStr(int N) const { return RoutineText(rcLO, N, 4); }
    QString GetLITotalAmountStr(int N) const { return RoutineText(rcLI, N, 4); }

    QString GetCounselName(int N) const;
    QString GetCounselAccount(int N) const;
    const QStringList* GetCounselNotes(int N) const;
    QString GetCounselAmount(int N) const;
    QString GetCounselAmountEx(int N) const;

    int FASLines() const;
    int BoltOnLines() const;
    int TravelBoltOnLines() const;
    int ExpertLines() const;
    int DisbLines() const;
    int BlankFASLines() const { return 14 - FASLines(); }
    int BlankBoltOnLines() const { return 5 - BoltOnLines(); }
    int BlankTravelBoltOnLines() const { return 10 - TravelBoltOnLines(); }
    int BlankDisbLines() const;
    int BlankExpertLines() const;

protected:
    std::unique_ptr<TExportingPart> CreatePart(TGridItem* Pt) override;
    std::unique_ptr<TExportingSchItem> CreateLine(TGridObject* Parent, int32_t NaturalOrder, TGridList* ParentList,
                                                  TkrDataType DT) override;
    // A bill part's committed claim part.
    int32_t ExportPartNo(TPart* Pt) override;
    // The application's claim phrases.
    TkrExportOptions* DocumentExportOptions() override;
    TGridList* TargetList(TExportingPart* EP, TkrDataType DT, TGridItem* Work, TRateClass RC,
                          TGridObject*& EP2) override;
    bool WantsCombine(TPart* Pt, TkrDataType DT, TGridItem* Work) override;
    bool RoutinesByRateClass() const override { return true; }
    // The claim's own net and grand totals.
    Currency GetNetTotal() const override { return FNetTotal; }
    Currency GetGrandTotal() const override { return FGrandTotal; }
    Currency GetTotalCounsel() const override { return FTotalCounsel; }
    // The claim's totals as the CCMS claim sums them from its parts: the
    // net and VAT totals follow from these.
    void SetClaimTotals(Currency NetProfit, Currency NetDisbs, Currency ProfitVat, Currency DisbsVat);

private:
    // Adds (rate, lump, advocacy, other basic, other enhancement) to the
    // breakdown line of the rate.
    void AddToBreakdown(Currency Rate, Currency Lump, Currency Adv, Currency Less, Currency Enh);
    void CalculateVATBreakdown(bool FixedFee);
    void SumCounselLines();
    // The claim's net, VAT and grand totals from its profit, disbursements,
    // experts, costs of assessment and counsel.
    void SumClaimTotals();
    TExportingSchItem* RoutineItem(TRateClass Kind, int N) const;
    // Field 0 quantity, 1 rate, 2 enhancement, 3 amount, 4 total amount.
    QString RoutineText(TRateClass Kind, int N, int Field) const;
    TExportingSchItem* CounselLine(int N) const;
    bool PartBreaks() const;
    int LinesOf(TExportingList* (TCLAIM1Part::*List)() const) const;
    QString Blanked(bool Blank, const QString& Plain) const;

    std::unique_ptr<TExportingList> FCounselList;
    std::unique_ptr<TExportingList> FCounselFeeList;
    std::unique_ptr<TExportingList> FVatBreakdown;
    std::unique_ptr<TExportingList> FJointExperts;
    TClaim1ColumnTotals FColumns[c1ColumnCount];
    Currency FACosts;
    Currency FRoutineBasic;
    Currency FRoutineEnh;
    Currency FDisbVatBasic;
    Currency FDisbNoVatTotal;
    Currency FDisbVatVat;
    Currency FDisbVatTotal;
    Currency FDisbTotal;
    Currency FNetProfit;
    Currency FNetCosts;
    Currency FNetDisbs;
    Currency FNetTotal;
    Currency FCostsVat;
    Currency FProfitVat;
    Currency FDisbsVat;
    Currency FTotalVat;
    Currency FGrandTotal;
    Currency FTotalCounsel;
    Currency FNetCounsel;
    Currency FCounselVat;
    Currency FNetAdv;
    Currency FNetProfitLessAdv;
    Currency FNetProfitLessAdvEnh;
    Currency FAdvVat;
    Currency FProfitLessAdvVat;
    Currency FFixedFeeVat;
    Currency FProfitLessAdvEnhVat;
    Currency FCLaimVat;
    Currency FNetClaim;
    Currency FFASBasic;
    Currency FFASVat;
    Currency FACostsAdv;
    Currency FExpertTotal;
    Currency FExpertBasic;
    Currency FExpertVat;
    bool FOtherProvidersActed = false;
    TClaim12010Settings* FClaim1ASettings = nullptr;
    bool FCounselFPCAddendum = false;
    bool FNarrativeAddendum = false;
    bool FEnhAddendum = false;
    bool FWantCounselAddendum = true;
};
