// The CCMS claim: the schedules, parts and lines of a claim whose form type
// is CCMS, built from the bill in the same pass as the paper claim.
//
// The bill's work is grouped by nature of proceedings (one CCMS part for
// every nature, however many bill parts share it), and every line carries
// the CCMS fee scheme it is claimed under, its CCMS activity, category of
// work and court, and a reference back to the record it came from. While
// it builds and calculates, the claim records which fee schemes and
// natures occur, so that the upload writer knows which questions and
// fixed-fee attributes to send; before a CCMS export the engine runs its
// checks, any of which may stop the export.
#pragma once

#include "legalaid/claim1schedules.h"
#include "legalaid/legalaidtypes.h"

#include <QtCore/QString>

#include <memory>
#include <unordered_map>

class TCDFee;
class TKRWork;
class TClaim12010Settings;
class TCCMSPart;
class TCCMSSchedules;
class TProceduralStep;
enum TLACourtType : uint8_t;

// The fee scheme a CCMS line is claimed under, by its stored ordinal.
enum TCCMSFeeScheme : uint8_t {
    cfsPFLRS = 0,
    cfsCPGFS = 1,
    cfsPRES = 2,
    cfsCARE = 3,
    cfsNFAM = 4,
    cfsFTT = 5,
    cfsIMM = 6,
    cfsMH = 7,
    cfsCOUN = 8,
    cfsFAS_H = 9,
    cfsFAS_NH = 10,
    cfsVHCC = 11,
    cfsDISB = 12,
};

// "PFLRS" … "DISB"; empty outside the enumeration.
QString CCMSFeeSchemeStr(TCCMSFeeScheme Value);

// ---- Line ---------------------------------------------------------------------

// One line of the CCMS claim file.
class TCCMSSchItem : public TCLAIM1SchItem
{
public:
    explicit TCCMSSchItem(TGridObject* aParent = nullptr, int32_t aNaturalOrder = 0, TGridList* aParentList = nullptr,
                          TkrDataType DT = dtFiles);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // ---- Fields ---------------------------------------------------------
    bool AllegationsOfHarm() const { return FAllegationsOfharm; }
    void SetAllegationsOfHarm(bool Value) { FAllegationsOfharm = Value; }
    const QString& OtherExpertDescription() const { return FOtherExpertDescription; }
    void SetOtherExpertDescription(const QString& Value) { FOtherExpertDescription = Value; }
    const QString& CourtType() const { return FCourtType; }
    void SetCourtType(const QString& Value) { FCourtType = Value; }
    Currency ActualprofitCost() const { return FActualProfitCost; }
    void SetActualprofitCost(Currency Value) { FActualProfitCost = Value; }
    bool ExpertCrossExamined() const { return FExpertCrossExamined; }
    void SetExpertCrossExamined(bool Value) { FExpertCrossExamined = Value; }
    // The stored text, except that an expert or disbursement line of an
    // exceptional case reads the family categories as the hourly-rate ones
    // the escape is priced at.
    QString CategoryOfWork() const;
    void SetCategoryOfWork(const QString& Value) { FCategoryofWork = Value; }
    const QString& Activity() const { return FActivity; }
    void SetActivity(const QString& Value) { FActivity = Value; }
    bool ClientDifficulty() const { return FClientDifficulty; }
    void SetClientDifficulty(bool Value) { FClientDifficulty = Value; }
    const QString& LineRef() const { return FLineRef; }
    void SetLineRef(const QString& Value) { FLineRef = Value; }
    TCCMSFeeScheme FeeScheme() const { return FFeeScheme; }
    void SetFeeScheme(TCCMSFeeScheme Value) { FFeeScheme = Value; }
    QString FeeSchemeStr() const { return CCMSFeeSchemeStr(FFeeScheme); }
    const QString& PriorAuthID() const { return FPriorAuthID; }
    void SetPriorAuthID(const QString& Value) { FPriorAuthID = Value; }
    bool ExpertFee() const { return FExpertFee; }
    void SetExpertFee(bool Value) { FExpertFee = Value; }
    int64_t WorkOrder() const { return FWorkOrder; }
    void SetWorkOrder(int64_t Value) { FWorkOrder = Value; }
    bool SpecialEscape() const { return FSpecialEscape; }
    void SetSpecialEscape(bool Value) { FSpecialEscape = Value; }
    const QString& FASTravelDistance() const { return FFASTravelDistance; }
    void SetFASTravelDistance(const QString& Value) { FFASTravelDistance = Value; }
    const QString& FASTravelReasons() const { return FFASTravelReasons; }
    void SetFASTravelReasons(const QString& Value) { FFASTravelReasons = Value; }

    // ---- Queries --------------------------------------------------------
    // The expert cost elements present (preparation, court, travel, other):
    // the writer claims one line for each.
    int ExpertElementCount() const;
    bool HasFASTravelInfo() const { return !FFASTravelDistance.isEmpty() || !FFASTravelReasons.isEmpty(); }
    // The rate as a plain number: 20, 17.5.
    QString VatRateStr() const override;
    TCCMSPart* OwningPart() const;

    // ---- Building -------------------------------------------------------
    void Assign(const TGridItem* Source, bool IgnoreCalcValues) override;
    using TCLAIM1SchItem::Assign;
    void AddAttendanceValues(TkrDataType DT, TGridObject* A, bool StoreFull, bool SchRates) override;
    void AddRoutineValues(TkrDataType DT, TGridObject* R, TRateClass RC, bool StoreFull, bool SchRates) override;
    void AddDisbursementValues(TkrDataType DT, TGridObject* D, bool StoreFull) override;
    // A costs draftsman's fee line of bill part B takes the fee's details.
    void ApplyCDFee(TCDFee* F, TPart* B);
    // Attendance time stays in Time: CCMS has no claim-form columns.
    bool SplitsAttendanceTime() const override { return false; }

private:
    bool FAllegationsOfharm = false;
    QString FOtherExpertDescription;
    QString FCourtType;
    Currency FActualProfitCost;
    bool FExpertCrossExamined = false;
    QString FCategoryofWork;
    QString FActivity;
    bool FClientDifficulty = false;
    QString FLineRef;
    TCCMSFeeScheme FFeeScheme = cfsPFLRS;
    QString FPriorAuthID;
    bool FExpertFee = false;
    int64_t FWorkOrder = 0;
    bool FSpecialEscape = false;
    QString FFASTravelDistance;
    QString FFASTravelReasons;
};

// ---- Part ---------------------------------------------------------------------

// The flags of the fee schemes a part (and the whole claim) has lines of.
struct TCCMSSchemeFlags
{
    bool HasNonFamHR = false;
    bool HasMentalHealth = false;
    bool HasImmigration = false;
    bool HasFTT = false;
    bool HasDisbs = false;
    bool HasVHCC = false;
    bool HasFAS = false;
    bool HasCareHR = false;
    bool HasCPGFS = false;
    bool HasPrescHR = false;
    bool HasPFLRS = false;
    bool HasEnhancement = false;

    // Every flag set here sets the same flag of Into.
    void OrInto(TCCMSSchemeFlags& Into) const;
};

// The lines of one nature of proceedings: the claim part's lists plus the
// advocacy scheme lines, the fixed-fee line and the assessed-cost lines,
// with the fixed-fee or escape decision and the totals by fee scheme.
class TCCMSPart : public TCLAIM1Part
{
public:
    explicit TCCMSPart(TGridObject* aParent = nullptr);
    ~TCCMSPart() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // The CCMS schedules that hold the part; none outside them.
    TCCMSSchedules* OwningCCMSSchedules() const;

    // ---- Lists ----------------------------------------------------------
    TExportingList* FASHearings() const { return FFASHearings.get(); }
    TExportingList* FASNonhearings() const { return FFASNonHearings.get(); }
    TExportingList* FixedFees() const { return FFixedFees.get(); }
    TExportingList* AssessedCosts() const { return FAssessedCosts.get(); }

    // ---- Settings and decision ----------------------------------------
    // The claim's fixed-fee settings of the part's nature; none for the
    // natures without them. Not owned.
    TClaim12010Settings* CLAIM1ASettings() const { return FCLAIM1ASettings; }
    // The base setter, then the owning claim's settings for the nature.
    void SetNatureOfProceedings(uint8_t Value) override;
    bool FixedFeeCase() const { return FFixedFeeCase; }
    bool ExceptionalCase() const { return FExceptionalCase; }
    bool FixedFeesAdded() const { return FFixedFeesAdded; }
    TLACourtType LACourtType() const { return FLACourtType; }
    void SetLACourtType(TLACourtType Value) { FLACourtType = Value; }
    const QString& LACourtTypeStr() const { return FLACourtTypeStr; }
    void SetLACourtTypeStr(const QString& Value) { FLACourtTypeStr = Value; }
    TCCMSSchemeFlags& Flags() { return FFlags; }
    const TCCMSSchemeFlags& Flags() const { return FFlags; }
    bool HasNonFamHR() const { return FFlags.HasNonFamHR; }
    bool HasMentalHealth() const { return FFlags.HasMentalHealth; }
    bool HasImmigration() const { return FFlags.HasImmigration; }
    bool HasFTT() const { return FFlags.HasFTT; }
    bool HasDisbs() const { return FFlags.HasDisbs; }
    bool HasVHCC() const { return FFlags.HasVHCC; }
    bool HasFAS() const { return FFlags.HasFAS; }
    bool HasCareHR() const { return FFlags.HasCareHR; }
    bool HasCPGFS() const { return FFlags.HasCPGFS; }
    bool HasPrescHR() const { return FFlags.HasPrescHR; }
    bool HasPFLRS() const { return FFlags.HasPFLRS; }
    bool HasEnhancement() const { return FFlags.HasEnhancement; }
    bool HasAdvocacy() const { return FHasAdvocacy; }
    void SetHasAdvocacy(bool Value) { FHasAdvocacy = Value; }

    // ---- Totals ---------------------------------------------------------
    Currency NetAdv() const { return FNetAdv; }
    Currency AdvVat() const { return FAdvVat; }
    Currency NetNonAdv() const { return FNetNonAdv; }
    Currency NonAdvVat() const { return FNonAdvVat; }
    Currency NetFixedFee() const { return FNetFixedFee; }
    Currency FixedFeeVat() const { return FFixedFeeVat; }
    Currency NetFASHearings() const { return FNetFASHearings; }
    Currency FASHearingsVat() const { return FFASHearingsVat; }
    Currency NetFASNonHearings() const { return FNetFASNonHearings; }
    Currency FASNonHearingsVat() const { return FFASNonHearingsVat; }
    Currency NetExpert() const { return FNetExpert; }
    Currency ExpertVat() const { return FExpertVat; }
    Currency NetOtherDisbs() const { return FNetOtherDisbs; }
    Currency OtherDisbsVat() const { return FOtherDisbsVat; }
    Currency NetAssDisbs() const { return FNetAssDisbs; }
    Currency AssDisbsVat() const { return FAssDisbsVat; }
    Currency NetAssAdv() const { return FNetAssAdv; }
    Currency AssAdvVat() const { return FAssAdvVat; }
    Currency NetAssProfitLessAdv() const { return FNetAssProfitLessAdv; }
    Currency AssProfitLessAdvVat() const { return FAssProfitLessAdvVat; }
    // In a fixed-fee case only care 2007 claims its advocacy by the hour.
    Currency NetHourly() const;
    Currency HourlyVat() const;
    Currency NetRoutine() const;
    Currency RoutineVat() const;
    Currency NetAssProfit() const;
    Currency AssProfitVat() const;
    Currency NetProfit() const;
    Currency ProfitVat() const;
    Currency NetTotalDisbs() const { return FNetExpert + FNetOtherDisbs + FNetAssDisbs; }
    Currency TotalDisbsVat() const { return FExpertVat + FOtherDisbsVat + FAssDisbsVat; }
    Currency NetTotal() const override { return NetProfit() + NetTotalDisbs(); }
    Currency TotalVat() const { return ProfitVat() + TotalDisbsVat(); }

    // Texts: the amount with two decimals.
    QString NetAdvStr() const;
    QString AdvVatStr() const;
    QString NetNonAdvStr() const;
    QString NonAdvVatStr() const;
    QString NetFixedFeeStr() const;
    QString FixedFeeVatStr() const;
    QString NetFASHearingsStr() const;
    QString FASHearingsVatStr() const;
    QString NetFASNonHearingsStr() const;
    QString FASNonHearingsVatStr() const;
    QString NetExpertStr() const;
    QString ExpertVatStr() const;
    QString NetOtherDisbsStr() const;
    QString OtherDisbsVatStr() const;
    QString NetAssDisbsStr() const;
    QString AssDisbsVatStr() const;
    QString NetAssAdvStr() const;
    QString AssAdvVatStr() const;
    QString NetAssProfitLessAdvStr() const;
    QString AssProfitLessAdvVatStr() const;
    QString NetHourlyStr() const;
    QString HourlyVatStr() const;
    QString NetRoutineStr() const;
    QString RoutineVatStr() const;
    QString NetAssProfitStr() const;
    QString AssProfitVatStr() const;
    QString NetProfitStr() const;
    QString ProfitVatStr() const;
    QString NetTotalDisbsStr() const;
    QString TotalDisbsVatStr() const;
    QString NetTotalStr() const;
    QString TotalVatStr() const;

    // ---- Calculation ----------------------------------------------------
    // The first calculation of an export takes the fixed-fee decision and
    // adds the fixed-fee line; a later one refreshes only the actual
    // profit costs on it.
    void Calculate() override;
    void CalculateItems() override;
    void DoCalculatePartTotals(bool DoLimitation) override;
    void AddCDFeeItem(TGridObject* Ob, TGridObject* Pt) override;
    TGridList* CDFeeList(TGridObject* Ob, TGridObject* Pt) const override;
    bool MergedPartRatesDiffer(TPart*) const override { return false; }
    // Undated lines always go last, whatever the claim's option says; the
    // option is put back however the sort ends.
    void Sort() override;
    void Clear() override;

private:
    void AddFixedFeeLine(TClaim1* C, bool SpecialEscape);

    std::unique_ptr<TExportingList> FFASHearings;
    std::unique_ptr<TExportingList> FFASNonHearings;
    TCCMSSchemeFlags FFlags;
    TClaim12010Settings* FCLAIM1ASettings = nullptr;
    bool FFixedFeeCase = false;
    bool FExceptionalCase = false;
    std::unique_ptr<TExportingList> FFixedFees;
    bool FHasAdvocacy = false;
    TLACourtType FLACourtType{};
    QString FLACourtTypeStr;
    bool FFixedFeesAdded = false;
    std::unique_ptr<TExportingList> FAssessedCosts;
    Currency FNetAdv;
    Currency FAssDisbsVat;
    Currency FFixedFeeVat;
    Currency FNetExpert;
    Currency FFASHearingsVat;
    Currency FNetNonAdv;
    Currency FRoutineVat;
    Currency FNetAssDisbs;
    Currency FAssAdvVat;
    Currency FNetFixedFee;
    Currency FOtherDisbsVat;
    Currency FAssProfitLessAdvVat;
    Currency FFASNonHearingsVat;
    Currency FNetFASHearings;
    Currency FAdvVat;
    Currency FNetRoutine;
    Currency FNetAssAdv;
    Currency FNetOtherDisbs;
    Currency FNetAssProfitLessAdv;
    Currency FExpertVat;
    Currency FNetFASNonHearings;
    Currency FNonAdvVat;
};

// ---- Schedules ----------------------------------------------------------------

class TCCMSSchedules : public TClaim1Schedules
{
public:
    explicit TCCMSSchedules(TGridObject* aParent = nullptr);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    TCCMSPart* CCMSPart(int Index) const;

    // ---- Flags ----------------------------------------------------------
    TCCMSSchemeFlags& Flags() { return FFlags; }
    const TCCMSSchemeFlags& Flags() const { return FFlags; }
    bool HasNonFamHR() const { return FFlags.HasNonFamHR; }
    bool HasMentalHealth() const { return FFlags.HasMentalHealth; }
    bool HasImmigration() const { return FFlags.HasImmigration; }
    bool HasFTT() const { return FFlags.HasFTT; }
    bool HasDisbs() const { return FFlags.HasDisbs; }
    void SetHasDisbs(bool Value) { FFlags.HasDisbs = Value; }
    bool HasVHCC() const { return FFlags.HasVHCC; }
    void SetHasVHCC(bool Value) { FFlags.HasVHCC = Value; }
    bool HasFAS() const { return FFlags.HasFAS; }
    void SetHasFAS(bool Value) { FFlags.HasFAS = Value; }
    bool HasCareHR() const { return FFlags.HasCareHR; }
    bool HasCPGFS() const { return FFlags.HasCPGFS; }
    bool HasPrescHR() const { return FFlags.HasPrescHR; }
    bool HasPFLRS() const { return FFlags.HasPFLRS; }
    bool HasEnhancement() const { return FFlags.HasEnhancement; }
    bool HasCare2007() const { return FHasCare2007; }
    void SetHasCare2007(bool Value) { FHasCare2007 = Value; }
    bool HasDomesticAbuse2010() const { return FHasDomesticAbuse2010; }
    void SetHasDomesticAbuse2010(bool Value) { FHasDomesticAbuse2010 = Value; }
    bool HasChildren2010() const { return FHasChildren2010; }
    void SetHasChildren2010(bool Value) { FHasChildren2010 = Value; }
    bool HasFinance2010() const { return FHasFinance2010; }
    void SetHasFinance2010(bool Value) { FHasFinance2010 = Value; }
    bool HasCare2010() const { return FHasCare2010; }
    void SetHasCare2010(bool Value) { FHasCare2010 = Value; }
    bool HasFASFinance2010() const { return FHasFASFinance2010; }
    void SetHasFASFinance2010(bool Value) { FHasFASFinance2010 = Value; }
    bool HasFASCare2010() const { return FHasFASCare2010; }
    void SetHasFASCare2010(bool Value) { FHasFASCare2010 = Value; }
    bool HasFASDomesticAbuse2010() const { return FHasFASDomesticAbuse2010; }
    void SetHasFASDomesticAbuse2010(bool Value) { FHasFASDomesticAbuse2010 = Value; }
    bool HasFASChildren2010() const { return FHasFASChildren2010; }
    void SetHasFASChildren2010(bool Value) { FHasFASChildren2010 = Value; }
    bool HasFASPublicLaw2010() const { return FHasFASPublicLaw2010; }
    void SetHasFASPublicLaw2010(bool Value) { FHasFASPublicLaw2010 = Value; }
    const QString& LACourtType() const { return FLACourtType; }
    void SetLACourtType(const QString& Value) { FLACourtType = Value; }
    bool HasChildren2010FixedFees() const { return FHasChildren2010FixedFees; }
    void SetHasChildren2010FixedFees(bool Value) { FHasChildren2010FixedFees = Value; }
    bool HasFinance2010FixedFees() const { return FHasFinance2010FixedFees; }
    void SetHasFinance2010FixedFees(bool Value) { FHasFinance2010FixedFees = Value; }
    bool HasCare2010FixedFees() const { return FHasCare2010FixedFees; }
    void SetHasCare2010FixedFees(bool Value) { FHasCare2010FixedFees = Value; }
    bool HasDomesticAbuse2010FixedFees() const { return FHasDomesticAbuse2010FixedFees; }
    void SetHasDomesticAbuse2010FixedFees(bool Value) { FHasDomesticAbuse2010FixedFees = Value; }
    bool HasCare2007FixedFees() const { return FHasCare2007FixedFees; }
    void SetHasCare2007FixedFees(bool Value) { FHasCare2007FixedFees = Value; }
    // The settings that answer the claim-level fixed-fee questions, chosen
    // by ValidateAspectSettings. Not owned.
    TClaim12010Settings* CommonSettings() const { return FCommonSettings; }
    void SetCommonSettings(TClaim12010Settings* Value) { FCommonSettings = Value; }
    bool HasLowerCourts() const { return FHasLowerCourts; }
    bool HasHigherCourts() const { return FHasHigherCourts; }
    bool HasLowerHigherCourts() const { return FHasLowerCourts && FHasHigherCourts; }
    bool OmitFixedFee() const;
    bool HasFixedFees() const;
    bool WantFixedFeeAttributes() const;

    // ---- Building -------------------------------------------------------
    // Every bill part of one nature feeds one CCMS part, numbered by the
    // order in which the natures first appear.
    TExportingPart* FindPart(TGridItem* Pt, TkrDataType DT, bool AppendDescription, bool CreateIfNotFound) override;
    // The schedules hold no settings of their own: each part holds its own.
    void SetNatureOfProceedings(uint8_t Value) override;
    void AddPartDetails(TGridItem* Ob) override;
    // On a high-cost-case events claim, the events lines of the advocates
    // billed as solicitor; false keeps the step's own work out.
    bool AddProc(TGridItem* Ob) override;
    // The advocacy scheme lines of a step.
    void AddFAS(TGridItem* Ob) override;
    bool WantedForExport(TGridItem* Ob, TkrDataType DT) override;
    void AddAssessedCosts() override;
    void AfterAssDisbsCalc(TCLAIM1Part* Part) override;
    TCLAIM1Part* CreateNewPartForAssCosts() override;
    bool FeedAssessedGridPart(TPart* Part) override;
    bool StopsAfterFAS() const override;
    bool FASApplies() const override;

    // ---- Calculation ----------------------------------------------------
    void Calculate(bool CalcCDFees, TkrDataType DT) override;
    void Clear() override;

    // ---- Checks before an export ----------------------------------------
    // Only disbursement lines.
    bool DisbsOnly() const;
    bool HasDisbsInList() const;
    // Chooses CommonSettings; false (after its message) when the fixed-fee
    // natures' settings disagree.
    bool ValidateAspectSettings();
    // A costs draftsman's fee priced as a lump sum of profit cannot be
    // claimed: asks whether to go on without it.
    bool ValidateCDFees();

    // The position of a record in the bill's list that holds it (-1 outside
    // a list), remembered per list for the export: the bill does not change
    // while it is fed, and a long list is searched once, not once a line.
    int RecordPosition(TGridObject* Record);
    // kr::CCMSLineRef of a record, and its work order, with what a record
    // shares with the others of its list worked out once for the list.
    QString LineRef(TkrDataType DT, TGridObject* Record);
    int64_t WorkOrderOf(TKRWork* Record);
    // Sets Date to the claim's routine date, read once for the export
    // rather than once a line.
    void AssignRoutineDate(TCCMSSchItem* Line, const TClaim1* C);

    // ---- Advocacy scheme texts ------------------------------------------
    static QString FASActivity(TGridObject* Step, bool Advocacy, int Units);
    static QString FASBundleActivity(TGridObject* Step);
    static QString FASCategoryOfWork(TGridObject* BillPart);
    static QString FASCourtType(TGridObject* Step);

protected:
    std::unique_ptr<TExportingPart> CreatePart(TGridItem* Pt) override;
    std::unique_ptr<TExportingSchItem> CreateLine(TGridObject* Parent, int32_t NaturalOrder, TGridList* ParentList,
                                                  TkrDataType DT) override;
    int32_t ExportPartNo(TPart*) override { return 0; }
    TGridList* TargetList(TExportingPart* EP, TkrDataType DT, TGridItem* Work, TRateClass RC,
                          TGridObject*& EP2) override;
    bool WantCDFee(TCDFee* Fee) override;
    void AfterCalculatePart(TExportingPart* Pt) override;

private:
    TCCMSPart* NewPart(uint8_t Nature);
    void AddFASLines(TProceduralStep* Step, TPart* BillPart, TCCMSPart* P);

    TCCMSSchemeFlags FFlags;
    // What the records of one list of the bill share.
    struct TListPlace
    {
        std::unordered_map<const TGridObject*, int> Positions;
        std::unordered_map<int, QString> Refs;
        int64_t OrderBase = 0;
        bool HasOrder = false;
    };
    TListPlace* PlaceOf(TGridObject* Record);
    int SearchedPosition(TGridList* List, TGridObject* Record);
    std::unordered_map<const TGridList*, TListPlace> FPlaces;
    const TGridList* FLastPlaceList = nullptr;
    TListPlace* FLastPlace = nullptr;
    const TGridList* FLastList = nullptr;
    int FLastPosition = -1;
    std::unique_ptr<TExportDate> FRoutineDate;
    double FRoutineDateValue = 0;
    bool FHasCare2007 = false;
    bool FHasDomesticAbuse2010 = false;
    bool FHasChildren2010 = false;
    bool FHasFinance2010 = false;
    bool FHasCare2010 = false;
    bool FHasFASFinance2010 = false;
    bool FHasFASCare2010 = false;
    bool FHasFASDomesticAbuse2010 = false;
    bool FHasFASChildren2010 = false;
    bool FHasFASPublicLaw2010 = false;
    QString FLACourtType;
    bool FHasChildren2010FixedFees = false;
    bool FHasFinance2010FixedFees = false;
    bool FHasCare2010FixedFees = false;
    bool FHasDomesticAbuse2010FixedFees = false;
    bool FHasCare2007FixedFees = false;
    TClaim12010Settings* FCommonSettings = nullptr;
    bool FHasLowerCourts = false;
    bool FHasHigherCourts = false;
};

namespace kr {

// The reference of a line back to its record: the data type's name in
// lower case, the bill part's, step's and party work's positions, then the
// record's own ("procedural step, Pt:0, Prc:1, ID:2"); without WithID the
// record's own position is left off. Positions come from Positions when
// given.
QString CCMSLineRef(TkrDataType DT, TGridObject* Record, bool WithID = true, TCCMSSchedules* Positions = nullptr);
// Amount / Divisor to the fourth place, ties to even.
Currency CCMSDivide(Currency Amount, int64_t Divisor);

} // namespace kr
