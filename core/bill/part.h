// One part of the bill: its party work, procedural steps and limitations.
#pragma once

#include "core/bill/partoptions.h"
#include "core/calc/fas.h"
#include "core/framework/krlist.h"
#include "core/model/krdate.h"
#include "core/model/partyposition.h"
#include "core/model/linkedlist.h"
#include "core/model/partyhub.h"
#include "core/model/global.h"
#include "core/model/proceventbill.h"
#include "core/work/dateattendance.h"
#include "core/model/rates.h"
#include "core/model/recordeditem.h"
#include "core/work/disbursement.h"
#include "core/work/attlist.h"
#include "core/work/timedattendance.h"
#include "core/work/partywork.h"
#include "core/work/vat.h"

#include <cstdint>

#include <memory>
#include <vector>

class TBill;
class TCasePlanCounselEvents;
class TBillFeedDocument;
class TBillFeedSchedules;
class TAttendance;
class TCalcSection;
class TCalculation;
class TCosts;
class TDisbCalc;
class TDisbCostsBudgetTarget;
class TFAS;
class TDisbursementList;
class TFeeEarner;
class TPartyWork;
class TPartyWorkList;
class TLimitation;
struct BillObj;
struct IndiVidualEnhObj;
struct PartObj;
struct ProcObj;
class TSummaryAssessmentDetails;

// Consumes a record that every part of the older tagged form carries after
// its VAT and that the current model has no place for; what it reads is
// never used.
class TDummyOldClass : public TkrAssessment
{
public:
    explicit TDummyOldClass(TGridObject* aParent = nullptr);
    ~TDummyOldClass() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    void LoadFromStream(kr::ByteStream& FS, uint16_t Version) override;

private:
    bool FFlag = false;
    Currency FAmount;
    int32_t FNumber = 0;
    std::unique_ptr<TkrDataList> FList;
};

// Whether a part's costs are those incurred or those still expected (one
// byte in the stored forms).
enum TPartCosts : uint8_t { pcActual = 0, pcAnticipated = 1 };

// The court of a legal-aid claim (one byte in the stored forms).
enum TLACourtType : uint8_t {
    lctCountyCourt = 0,
    lctCourtOfAppeal = 1,
    lctCourtOfProtection = 2,
    lctCrownCourt = 3,
    lctEAT = 4,
    lctHighCourt = 5,
    lctMagistratesCourt = 6,
    lctSupremeCourt = 7,
    lctUpperTribunals = 8,
    lctFamilyHJ = 9,
    lctFamilyCJ = 10,
    lctFamilyOJ = 11,
};

class TPart : public TKRGlobal, public TVATOwner, public TDateOwner, public TRatesPart, public TLinkedPart,
              public TDisbursementPart, public TPartyWorkPart, public TAttendancePart, public TFASPart
{
public:
    explicit TPart(TGridObject* aParent = nullptr);
    ~TPart() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // One party-work item per party of the bill, at the party's position.
    TPartyWorkList* PartyWork() const { return FPartyWork.get(); }
    // The party work at the party's position, or null.
    TPartyWork* PartyWorkAt(int PartyIndex) const;
    // The costs of assessment of the part.
    TCosts* Costs() const { return FCosts.get(); }
    // Minutes of the part's party work.
    int32_t TotalTime() const;
    // The step made for a version-2 party treated as advocacy.
    TGridItem* AddAdvocacyStep(const QString& Description) override;
    TAttendanceList* StepAttendances(TGridItem* Step) const override;
    TDisbursementList* StepDisbursements(TGridItem* Step) const override;
    void DeleteStep(TGridItem* Step) override;
    TPartyWorkList* PartPartyWork() const override { return FPartyWork.get(); }
    TkrDataList* ProceduralSteps() const { return FProceduralSteps.get(); }
    // The part's VAT setting; it counts only while the bill's is on.
    TVAT* VAT() const override { return FVAT.get(); }
    TPartOptions* Options() const { return FOptions.get(); }
    // Dates typed into the part's work are checked against these.
    const TkrDate* PartStartDate() const override { return FOptions->StartDate(); }
    const TkrDate* PartEndDate() const override { return FOptions->EndDate(); }
    // The limits of the part's legal-aid and inter-partes costs.
    TLimitation* CLSLimitation() const { return FCLSLimitation.get(); }
    TLimitation* IPLimitation() const { return FIPLimitation.get(); }
    // The factor the costs-budget calculation took from the inter-partes
    // limitation (not saved).
    double ExportLimitationFactor() const { return FExportLimitationFactor; }
    void SetExportLimitationFactor(double Value) { FExportLimitationFactor = Value; }
    // What an export in progress keeps on the part (not saved): its claim
    // type, whether the special export part is used, and the part's import
    // identifier.
    TClaimType ExportingClaimType() const { return FExportingClaimType; }
    void SetExportingClaimType(TClaimType Value) { FExportingClaimType = Value; }
    bool UseSpecialExportPart() const { return FUseSpecialExportPart; }
    void SetUseSpecialExportPart(bool Value) { FUseSpecialExportPart = Value; }
    const QString& PartID() const { return FPartID; }
    void SetPartID(const QString& Value) { FPartID = Value; }
    // Further previous-solicitor amounts (not saved).
    Currency PrevSolProfitNet() const { return FPrevSolProfitNet; }
    void SetPrevSolProfitNet(Currency Value) { SetField(FPrevSolProfitNet, Value); }
    Currency PrevSolDisbsNet() const { return FPrevSolDisbsNet; }
    void SetPrevSolDisbsNet(Currency Value) { SetField(FPrevSolDisbsNet, Value); }
    Currency PrevSolCounselNet() const { return FPrevSolCounselNet; }
    void SetPrevSolCounselNet(Currency Value) { SetField(FPrevSolCounselNet, Value); }

    // Rates: one TRates per category position. A part may take its rates
    // from another part (which may take them from a third).
    TkrDataList* Rates() const { return FRates.get(); }
    // The rates in force, following the chain; null outside a bill.
    TkrDataList* UsingRates() const;
    // The stored source, or the part's own position when it is -1.
    int GetUseRatesFromPart() const override;
    // The part's own position is stored as -1; a source that would make a
    // loop is refused with a message.
    void SetUseRatesFromPart(int Value) override;
    int RealUseRatesFromPart() const { return FUseRatesFromPart; }
    QString GetUseRatesFromPartStr() const override;
    void SetUseRatesFromPartStr(const QString& Value) override;
    bool UsesRatesFromAnotherPart() const override;
    // The position of the part at the end of the chain of rate sources (the
    // part's own when it uses its own rates); -1 outside a bill or when a
    // part in the chain does not exist.
    int UltimateUseRatesFromPart() const;
    // Whether the part may take its rates from the part at Position without
    // the chain of rate sources coming back to it (always while a file
    // loads, for -1 and for the part's own position).
    bool CanSetRatesFromPart(int Position) const;
    // No entry of the rates in force here differs from the entry at the same
    // position of the other part's rates in force (over this part's entries).
    bool HasSameRatesAs(const TPart& OtherPart) const;
    bool PartExcluded() const override { return Excluded(); }
    // Work of the category (of one rate class) here, or in another part
    // whose rates in force are this part's own: whether a rate line
    // matters to any part that uses it (assignments.cpp).
    bool CategoryHasWorkInUsingParts(const QString& CategoryName, bool Exporting, bool Sch) const;
    uint32_t CategoryWorkRateClassesInUsingParts(const QString& CatName, bool Exporting, bool Schedule) const override;
    // The rate classes of CategoryHasWorkRC's work in this part, in one pass.
    uint32_t CategoryWorkRateClasses(const QString& CategoryName, bool Exporting, bool Sch) const;
    // CategoryWorkRateClassesInUsingParts of every category at once, in one
    // pass over the work of this part and of the parts using its rates.
    TCategoryRateClasses CategoriesWorkRateClassesInUsingParts(bool Exporting, bool Schedule) const;
    bool CategoryHasWorkInUsingPartsRC(const QString& CatName, TRateClass RC, bool Exporting,
                                       bool Schedule) const override;
    // How many of the part's own rate entries belong to a category with work.
    int ActualRatesCount(bool Exporting) const;

    // What the bill's linked lists keep in step.
    TkrDataList* LinkedRates() const override { return FRates.get(); }
    int32_t LinkedRatesSource() const override { return FUseRatesFromPart; }
    void StoreLinkedRatesSource(int32_t Value) override;
    void SetLinkedRatesSource(int32_t Value) override { SetUseRatesFromPart(Value); }
    bool LinkedUsesRatesFromAnotherPart() const override { return UsesRatesFromAnotherPart(); }
    int32_t SuccessFeeAssignment() const override { return FSuccessFeeAssignment; }
    void SetSuccessFeeAssignment(int32_t Value) override;
    // The work of an assignment of the bill: deleted with it (links above
    // it move down one), moved to another, or asked about.
    void DeleteByWorkAssignment(int Index, bool FreeMem);
    void DeleteByCounselAssignment(int Index, bool FreeMem);
    void ReassignWorkAssignment(int OldIndex, int NewIndex, bool Counsel, bool Decrement);
    // Work of the assignment in the steps (their advocates' events too),
    // party works, documents, travelling and waiting and costs attendances;
    // with Exporting, exported work only. Assignment -1 never has work.
    bool FeeEarnerActive(int WA, bool Exporting) const;
    // The steps by the fee earner's assignment; the other lists by its name.
    bool FeeEarnerActive(const TFeeEarner* FE, bool Exporting) const;
    // Version-2 files (billkr2.cpp): fills this new part from a part record
    // (Enhancements null converts no enhancement of the items), and moves
    // the work of the work assignments given, and the disbursements of
    // summary assessment SASIndex, to the start of Target's lists.
    void ConvertKR2File(const BillObj& Bill, const PartObj& Record, QStringList& Errors, QStringList& Warnings,
                        const QList<IndiVidualEnhObj>* Enhancements);
    void ConvertKR2SAS(TPart& Target, const QList<int>& WorkAssignments, int SASIndex);
    // The part's own disbursements.
    TDisbursementList* MiscDisbs() const { return FMiscDisbs.get(); }

    // What an attendance asks of its part.
    int AttendancePartIndex() const override { return PartPosition(); }
    TRatesClass* AttendanceRates(int CategoryIndex) const override;
    bool AttendancePartExcluded() const override { return Excluded(); }

    // Phase coding: the default phase of the part's new work, kept apart
    // for the budget-phase mode and the task-code modes.
    int32_t GetDefaultPhase() const override;
    void SetDefaultPhase(int32_t Value);
    QString DefaultPhaseStr() const;
    void SetDefaultPhaseStr(const QString& Value);
    int32_t DefaultJCodePhase() const { return FDefaultJCodePhase; }
    int32_t DefaultBudgetPhase() const { return FDefaultBudgetPhase; }
    // The routine phase of the party work at the index (-1: all) is worked
    // out again.
    void ResetRoutinePhase(int PartyIndex);

    // Descriptions and part numbers (part.cpp, "Descriptions")
    // "Part " and the one-based position ("Part " alone outside a list).
    QString PartNoStr() const;
    QString PartDesc() const { return PartNoStr(); }
    // "Part n: description"; writing strips a leading "Part n:" and the
    // blanks after it.
    QString DescriptionWithPartNo() const;
    void SetDescriptionWithPartNo(const QString& Value);

    // Stored form, texts and legal-aid settings (part.cpp, "Stored form")
    const QString& ExtraDesc() const { return FExtraDesc; }
    void SetExtraDesc(const QString& Value);
    const QString& PartNarrative() const { return FPartNarrative; }
    void SetPartNarrative(const QString& Value);
    const QString& PartEnhJustification() const { return FPartEnhJustification; }
    void SetPartEnhJustification(const QString& Value);
    const QString& BudgetAssumptions() const { return FBudgetAssumptions; }
    void SetBudgetAssumptions(const QString& Value) { SetField(FBudgetAssumptions, Value); }
    TAttendanceList* Documents() const { return FDocuments.get(); }
    // The costs of assessment and the travelling and waiting live with the
    // work lists; they are made by class name and are null while those
    // classes are not registered.
    TKRPersistent* CostsHolder() const;
    TKRPersistent* TWHolder() const;
    // The scheme claims of the part's steps follow this nature.
    uint8_t NatureOfProceedings() const override { return FNatureOfProceedings; }
    void StoreNatureOfProceedings(uint8_t Value) { SetField(FNatureOfProceedings, Value); }
    TPartCosts PartCostsType() const { return FPartCostsType; }
    void SetPartCostsType(TPartCosts Value) { SetField(FPartCostsType, Value); }
    QString PartCostsTypeStr() const;
    void SetPartCostsTypeStr(const QString& Value);
    TLACourtType LACourtType() const { return FLACourtType; }
    void SetLACourtType(TLACourtType Value) { SetField(FLACourtType, Value, cgcLACourtType); }
    // Empty unless the nature of proceedings names a court (not "any" and
    // not tribunals); writing takes either text of a court, ignoring case.
    QString LACourtTypeStr() const;
    QString LACourtTypeCCMSStr() const;
    void SetLACourtTypeStr(const QString& Value);
    Currency PrevSolProfit() const { return FPrevSolProfit; }
    void SetPrevSolProfit(Currency Value) { SetField(FPrevSolProfit, Value); }
    Currency PrevSolDisbs() const { return FPrevSolDisbs; }
    void SetPrevSolDisbs(Currency Value) { SetField(FPrevSolDisbs, Value); }
    Currency PrevSolCounsel() const { return FPrevSolCounsel; }
    void SetPrevSolCounsel(Currency Value) { SetField(FPrevSolCounsel, Value); }
    Currency PrevSolProfitVat() const { return FPrevSolProfitVat; }
    void SetPrevSolProfitVat(Currency Value) { SetField(FPrevSolProfitVat, Value); }
    Currency PrevSolDisbsVat() const { return FPrevSolDisbsVat; }
    void SetPrevSolDisbsVat(Currency Value) { SetField(FPrevSolDisbsVat, Value); }
    Currency PrevSolCounselVat() const { return FPrevSolCounselVat; }
    void SetPrevSolCounselVat(Currency Value) { SetField(FPrevSolCounselVat, Value); }
    bool PrevSolProfitCosts() const { return FPrevSolProfitCosts; }
    void SetPrevSolProfitCosts(bool Value) { SetField(FPrevSolProfitCosts, Value); }
    bool PrevSolFixedFee() const { return FPrevSolFixedFee; }
    void SetPrevSolFixedFee(bool Value) { SetField(FPrevSolFixedFee, Value); }
    bool PrevSolEvents() const { return FPrevSolEvents; }
    void SetPrevSolEvents(bool Value) { SetField(FPrevSolEvents, Value); }
    bool PrevSolCounselFAS() const { return FPrevSolCounselFAS; }
    void SetPrevSolCounselFAS(bool Value) { SetField(FPrevSolCounselFAS, Value); }
    bool PrevSolCounselEvents() const { return FPrevSolCounselEvents; }
    void SetPrevSolCounselEvents(bool Value) { SetField(FPrevSolCounselEvents, Value); }
    // "profit VAT|disbursements VAT|counsel VAT"; a missing piece is 0.
    void SetPrevSolVATStr(const QString& Value);
    // Whether following the rate references from this part comes back to it.
    bool RatesChainReturnsToPart() const;

    // Every attendance (disbursement) of the part, each located, for the
    // windows of all the part's work; not owned (billlists.cpp).
    TkrList* PartAttsList() const { return FPartAttsList.get(); }
    TkrList* PartDisbsList() const { return FPartDisbsList.get(); }
    void FillPartAttsList();
    void FillPartDisbsList();
    // The attendances of the part's travelling and waiting, or null.
    TAttendanceList* TWAttendances() const;

    // Work figures and predicates of the part (billfigures.cpp). Exporting
    // false asks whether any work exists, true whether exported work does.
    // The party work at the party's position, or null.
    TPartyWork* GetPartyWorkFromPartyID(int PartyID) const { return PartyWorkAt(PartyID); }
    bool PartyHasWork(int PartyID, bool Exporting, bool CheckDisbs) const;
    // Over every party work whose party's description is the name exactly;
    // the last one that matches decides.
    bool PartyHasWork(const QString& PartyName, bool Exporting, bool CheckDisbs) const;
    // A party of the bill placed at that position has exported work here.
    bool HasPartyWork(TPartyPosition PartyPos) const;
    bool ProcStepsHaveWork(bool Exporting) const;
    bool PartiesHaveWork(bool Exporting) const;
    bool DocumentsHaveWork(bool Exporting) const;
    bool TWHasWork(bool Exporting) const;
    bool MiscDisbsHaveWork(bool Exporting) const;
    bool CostsHaveWork(bool Exporting) const;
    bool WorkDoneHasWork(bool Exporting) const;
    bool PartHasWork(bool Exporting) const;
    bool HasLumpSums() const;
    bool HasEvents() const;
    bool HasProperty(TPropertyType PropertyType, bool Exporting) const;
    // Hearing steps: all of them counted; the dated ones not excluded
    // listed, steps on the date of the one before joining it.
    int HearingCount() const;
    QString Hearings(bool multiline) const;
    void HearingsEx(QStringList& HType, QStringList& HDate) const;
    // Bulk walks over the part's work in the part's order.
    void ExcludeEstimated() override;
    void MarkDisbsAssessedAsDrawn(bool Overwrite);
    void CalcAssessedCounsel() const;
    void CalcAssessedDisbs(TDisbCalc& DC) const;

    // Figures, lists by name, the events' re-linking and the repairs of
    // older data (billwork.cpp, repairs.cpp)
    bool HasFASFees() const;
    void UpdateFASFixedFees(uint8_t NatureOfProceedings);
    bool PartHasCLSWork(bool Exporting) const;
    bool PartHasIPWork(bool Exporting) const;
    bool PartHasCLSandIPWork(bool Exporting) const;
    // Work of the category (its fee earners' category name, or schedule
    // category name with Sch, exactly); of one rate class, leaving out steps
    // whose costs were summarily assessed (assignments.cpp).
    bool CategoryHasWork(const QString& CategoryName, bool Exporting, bool Sch) const;
    bool CategoryHasWorkRC(const QString& CategoryName, int RateClass, bool Exporting, bool Sch) const;
    // Counsel's work of the rate class, accumulated into Result (nothing
    // runs once it is true).
    void CounselHasWorkRC(bool& Result, const QString& CounselName, int RateClass, bool Exporting) const;
    // Enabled summary assessments with a counsel (profit) amount linked to
    // the counsel (a fee earner of the category).
    bool CounselHasNonRCWork(const QString& CounselName) const;
    bool CategoryHasNonRCWork(const QString& CategoryName) const;
    // Fees of the counsel, or enabled counsel events of the steps.
    bool CounselActive(const QString& CounselName, bool Exporting, bool CheckJuniorEvents,
                       bool CheckLeaderEvents) const;
    bool HasCLSOrIPDisbursements(bool CLS, bool Exporting, bool CheckCDFees) const;
    TkrDataList* FindList(const QString& ListName) const;
    void ProcEventValidation(TProcEventBill* Bill);
    void RateIndexDeleted(int FEType, int Id);
    // Came with a merged file: the events follow that file's rate sets.
    void RateIndexesMerged(const TCasePlanCounselEvents& Plan);
    void ConvertCounselFees();
    // Every party work's party index is its position in the list.
    bool ValidatePartyWork() const;
    void RepairPartyWork();
    void FixN260Sections();
    // Quick calculation into the second target adds nothing (billcalc.cpp).
    void QuickCalculate(TCalculation& Calc, bool FullRecalc) const;

    // Moving and merging assigned work, and the data checks
    // (assignedwork.cpp, datachecks.cpp)
    // The lists of the part walk besides the steps, the party works and the
    // part's own disbursements; null where the holder is missing.
    TAttendanceList* CostsAtts() const;
    TDisbursementList* CostsDisbs() const;
    bool FeeEarnerHasEmbeddedDisbs(int WA) const;
    void UpdateEmbeddedDisbs(int WA, TClaimType ClaimType);
    void ReassignEmissionsPhases(bool FirstRun);
    void UpdateDefaultCategories(const QString& OldName, const QString& NewName, bool Deleted,
                                 const QString& AdditionalDesc);
    // Searches: each item found gets its location, starting with PreDesc,
    // and joins lst.
    void SearchForBlankTime(QList<TAttendance*>& lst, const QString& PreDesc) const;
    void SearchForEstimatedTime(QList<TAttendance*>& lst, const QString& PreDesc) const;
    void SearchForExcludedAtts(QList<TAttendance*>& lst, const QString& PreDesc) const;
    void SearchForConflictingLAActivities(QList<TAttendance*>& lst, const QString& PreDesc) const;
    void SearchForUnassignedPhaseAtts(QList<TAttendance*>& lst, const QString& PreDesc) const;
    void SearchForUnassignedTaskAtts(QList<TAttendance*>& lst, const QString& PreDesc) const;
    void SearchForUnassignedActivityAtts(QList<TAttendance*>& lst, const QString& PreDesc) const;
    void SearchForBlankDisbs(QList<TDisbursement*>& lst, const QString& PreDesc) const;
    void SearchForExcludedDisbs(QList<TDisbursement*>& lst, const QString& PreDesc) const;
    void SearchForUnassignedPhaseDisbs(QList<TDisbursement*>& lst, const QString& PreDesc) const;
    void SearchForUnassignedTaskDisbs(QList<TDisbursement*>& lst, const QString& PreDesc) const;
    void SearchForUnassignedExpenseDisbs(QList<TDisbursement*>& lst, const QString& PreDesc) const;
    void SearchForOrphanedCounsel(QList<TDisbursement*>& lst, const QString& PreDesc) const;
    // Validations: true when the part passes.
    bool FASValidation() const;
    bool Claim1ARoutineAdvocacyValidation() const;
    bool CasePlanValidation() const;
    bool ValidateLIs() const;
    bool ValidatePreviousSols() const;
    bool ValidateCounselFeesVat() const;
    bool ValidateDisbsVat() const;

    // The part as a row of the parts window and a node of the case walk
    // (partrows.cpp). The columns the part knows (texts, limits, dates,
    // success fee, nature of proceedings, summary assessment, costs type,
    // default phase, court type) and the base's for the rest.
    QString DataString(int ColType, bool IsActive, bool Raw) override;
    void SaveCellData(int ColType, const QString& Value) override;
    // The work item's icons, the VAT mark and the mark of the work type.
    void PropertyIndices(TPropertyIndexArray& ImageArray) override;
    bool GetChildDrawAttention() const override;
    // Walks the part's sections, unless the running scan leaves the part out.
    void ScanStr() override;
    void FindReplace(const QString& Find, const QString& Replace, TFindReplaceOptions& Options) override;
    // Ids for the part and every record it holds that is saved with one.
    void ItemAdded() override;
    // The proposed parts of pending work and the main window's part status
    // follow a new description.
    void SetDescription(const QString& Value) override;
    // Every list of the part's work converts to the one funding.
    void ConvertToCLSorIP(TClaimType CT);
    QString NatureOfProceedingsStr() const;
    void SetNatureOfProceedingsStr(const QString& Value);
    // A nature of the family advocacy scheme, for a part with scheme fees,
    // asks first whether those fees are brought up to date (Yes), kept (No)
    // or the change dropped (Cancel).
    void SetNatureOfProceedings(uint8_t Value);
    // "None", or the description of the bill's success fee.
    QString SuccessFeeAssignmentStr() const;
    void SetSuccessFeeAssignmentStr(const QString& Value);
    // The previous solicitor's figures as two-decimal texts; typed money
    // is read as amounts are (invalid text gives 0).
    QString PrevSolProfitStr() const { return FPrevSolProfit.ToFixedText(2); }
    void SetPrevSolProfitStr(const QString& Value);
    QString PrevSolDisbsStr() const { return FPrevSolDisbs.ToFixedText(2); }
    void SetPrevSolDisbsStr(const QString& Value);
    QString PrevSolCounselStr() const { return FPrevSolCounsel.ToFixedText(2); }
    void SetPrevSolCounselStr(const QString& Value);
    QString PrevSolProfitVatStr() const { return FPrevSolProfitVat.ToFixedText(2); }
    void SetPrevSolProfitVatStr(const QString& Value);
    QString PrevSolDisbsVatStr() const { return FPrevSolDisbsVat.ToFixedText(2); }
    void SetPrevSolDisbsVatStr(const QString& Value);
    QString PrevSolCounselVatStr() const { return FPrevSolCounselVat.ToFixedText(2); }
    void SetPrevSolCounselVatStr(const QString& Value);
    // ctAll with exported legal-aid and inter-partes work, ctCLS with
    // exported legal-aid work alone, else ctIP.
    TClaimType WorkClaimType() const;
    // Feeding the part into an export document's schedules (billfeedwork.cpp):
    // the part's details, steps, party work and lists that the data type
    // DT exports, in one pass or, for a mixed part that the document
    // splits, an inter-partes and a legal-aid pass. NotClaimed is set (never
    // cleared) when the part holds work of a funding the document leaves
    // out. A non-zero NatureOfProceedings feeds only parts of that nature.
    void AddExportingWork(TBillFeedSchedules* Schedules, TkrDataType DT, bool& NotClaimed,
                          uint8_t NatureOfProceedings = 0);
    // The document wants the part's funding; a null document wants all.
    bool WantedForExport(const TBillFeedDocument* Document) const;
    // The part's disbursements offered to the costs budget as experts.
    void AddGlobalExperts(TDisbCostsBudgetTarget* Target) const;
    // The date lies between the part's start and end dates.
    bool DateIsInRange(const TkrDate& Date, bool IncludeBlankDates) const;

    // A full copy (rates and party work entry by entry when the counts
    // agree, or whole when this part has none), and a merge of the source's
    // work and texts into this part.
    void Assign(const TGridItem* Source) override;
    void AssignSettings(const TPart& Source);
    void Merge(TGridItem* Ob) override;
    void XMLTransfer(bool ToXML, TXmlNode Node) override;
    // The stored form without the work lists (procedural steps,
    // miscellaneous disbursements, documents, party work): what an edit of
    // the part's own settings can change, in the case-file body's form.
    void OwnFieldsTransfer(bool ToXML);
    void LoadFromStream(kr::ByteStream& FS, uint16_t Version) override;

    // Costs-budget calculation, phase coding and the split of routine items
    // by percentage (cbcalc.cpp, phasecoding.cpp, routinesplit.cpp)
    // The part's work into the bill's budget by the part's work type.
    void CBCalculate(TBill& Bill) const;
    void ApplyAutoCodes(TReplaceCode Replace, bool& NewCode, bool& NewInfo);
    void ApplyAutoPTA(TReplaceCode Replace, bool NoPhaseConflicts);
    void UnassignPhase(int32_t PhaseID);
    void CalcTimeByTask(TBill& Bill, bool WithRoutines) const;
    void SplitRoutinesByPercentage(TBill& Bill);
    // Splitting, sorting and copying from another bill (partsmanage.cpp)
    // The part keeps the work before the date (IsEarlierPart) or from it
    // on; only the later part keeps the costs of assessment.
    void SplitByDate(double Date, bool IsEarlierPart);
    void SortAttendancesByDate();
    void CalculateSortDates();
    void CalculateProcStepSortDates();
    void CalculatePartyWorkSortDates();
    // A copy of another bill's part: its work (people, parties and phases
    // found or made in this bill) and settings, but not its rates, extra
    // description or success fee.
    void AssignEx(const TPart* Source, bool CreateContingentPhases);
    // Enhancements: the part's level, then the bill's levels (billenh.cpp).
    // Date is the work item's date, or null for undated work.
    void CumulativeEnhancement(TRateClass RateClass, int WorkAssignment, const TkrDate* Date,
                               Currency& NormalAmount, Currency& OverriddenAmount, bool& OverriddenOnly) const;
    void EnhancementBreakdown(TRateClass RateClass, int WorkAssignment, const TkrDate* Date,
                              TEnhancementBreakdown& BillBreak, TEnhancementBreakdown& PartBreak,
                              TEnhancementBreakdown& CatBreak, TEnhancementBreakdown& FEBreak,
                              TPeriodicBreakdownList* PeriodicList, QString& FEStr, bool& OverriddenOnly,
                              bool& ExcludedAll) const;
    // The bill's lines, then "Part Enhancement: " and the part's level.
    QString EnhancementComposition(TRateClass RateClass, int WorkAssignment, const TkrDate* Date) const;
    void AttendanceCumulativeEnhancement(TRateClass RC, int WA, const TkrDate* Date, Currency& Normal,
                                         Currency& Overridden, bool& OverriddenOnly) const override;
    QString AttendanceEnhancementComposition(TRateClass RC, int WA, const TkrDate* Date) const override;
    void AttendanceEnhancementBreakdown(TRateClass RC, int WA, const TkrDate* Date, TEnhancementBreakdowns& Levels,
                                        TPeriodicBreakdownList* Periodic, QString& FEText, bool& OverriddenOnly,
                                        bool& ExcludedAll) const override;
    // After the party work has filled its figure into an exported line: the
    // part has nothing of its own to add.
    void EnhancementBreakdownEx(TkrObj* Item, TkrObj* Ob, TRateClass RC) const override;

private:
    // The lists whose work the rate classes of the part's categories count,
    // and the other parts whose rates in force are this part's own.
    std::vector<const TAttendanceList*> WorkRateClassLists() const;
    std::vector<const TPart*> PartsUsingRates() const;

    // Stored form, texts and legal-aid settings
    // Set while OwnFieldsTransfer runs: the work lists are left out.
    bool FWithoutWorkLists = false;
    std::unique_ptr<TDummyOldClass> FDummy;
    std::unique_ptr<TAttendanceList> FDocuments;
    std::unique_ptr<TGridObject> FTWSlot;
    QString FExtraDesc;
    QString FPartNarrative;
    QString FPartEnhJustification;
    QString FBudgetAssumptions;
    uint8_t FNatureOfProceedings = 0;
    TPartCosts FPartCostsType = pcActual;
    TLACourtType FLACourtType = lctCountyCourt;
    Currency FPrevSolProfit;
    Currency FPrevSolDisbs;
    Currency FPrevSolCounsel;
    Currency FPrevSolProfitVat;
    Currency FPrevSolDisbsVat;
    Currency FPrevSolCounselVat;
    bool FPrevSolProfitCosts = false;
    bool FPrevSolFixedFee = false;
    bool FPrevSolEvents = false;
    bool FPrevSolCounselFAS = false;
    bool FPrevSolCounselEvents = false;
    void PartCreateStoredForm();
    TKRPersistent* StoredHolder(TKRPersistent* Holder, QStringView What) const;

    int32_t FDefaultJCodePhase = 0;
    int32_t FDefaultBudgetPhase = 0;
    std::unique_ptr<TDisbursementList> FMiscDisbs;
    int32_t FSuccessFeeAssignment = -1;
    std::unique_ptr<TPartyWorkList> FPartyWork;
    std::unique_ptr<TkrDataList> FProceduralSteps;
    std::unique_ptr<TCosts> FCosts;
    std::unique_ptr<TVAT> FVAT;
    std::unique_ptr<TPartOptions> FOptions;
    std::unique_ptr<TLimitation> FCLSLimitation;
    std::unique_ptr<TLimitation> FIPLimitation;
    double FExportLimitationFactor = 1.0;
    TClaimType FExportingClaimType = ctAll;
    bool FUseSpecialExportPart = false;
    QString FPartID;
    Currency FPrevSolProfitNet;
    Currency FPrevSolDisbsNet;
    Currency FPrevSolCounselNet;
    std::unique_ptr<TkrDataList> FRates;
    int32_t FUseRatesFromPart = -1;
    std::unique_ptr<TkrList> FPartAttsList;
    std::unique_ptr<TkrList> FPartDisbsList;
    bool FFillingAttsList = false;
    bool FFillingDisbsList = false;

    // The part's position in its bill's parts, and the part at a position.
    int PartPosition() const;
    TPart* PartAt(int Position) const;
};

// The kinds of procedural step, stored by their ordinal values.
enum TStepType : uint8_t {
    stNoAttendance = 0,
    stHearingWithoutCounsel = 1,
    stHearingWithCounsel = 2,
    stConferenceWithoutCounsel = 3,
    stConferenceWithCounsel = 4,
    stAdvocatesMeeting = 5,
    stOtherAttendance = 6,
};

// A procedural step of a part: one event of the proceedings (a hearing, a
// conference, a meeting) with its own attendances and disbursements, its
// scheme claim, its summary-assessment figures and its advocates' event.
class TProceduralStep : public TKRDateAttendance, public TDisbursementOwner, public TAttendanceStep,
                        public TAttendanceListStep, public TStepClaimOwner
{
public:
    explicit TProceduralStep(TGridObject* aParent = nullptr);
    ~TProceduralStep() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    TStepType ProcType() const { return FProcType; }
    // A claim under the scheme goes off when the step stops being advocacy.
    void SetProcType(TStepType Value);
    // The type's text; an unknown text (and "No Attendance") sets type 0.
    QString ProcTypeStr() const;
    void SetProcTypeStr(const QString& Value);
    static QString StepTypeText(int Value);
    const QString& BriefDescription() const { return FBriefDescription; }
    void SetBriefDescription(const QString& Value);
    // The brief description, else the description up to its first line
    // break or punctuation.
    QString ShortDescription() const;
    bool CounselFGF() const { return FCounselFGF; }
    void SetCounselFGF(bool Value);
    TAttendanceList* Attendances() const { return FAttendances.get(); }
    // A hearing with a solicitor advocate or an advocates' meeting.
    bool IsAdvocacy() const override { return FProcType == stHearingWithoutCounsel || FProcType == stAdvocatesMeeting; }
    TDisbursementList* Disbursements() const { return FDisbursements.get(); }
    // While the costs were summarily assessed its disbursements do not count.
    bool DisbursementsExcluded() const override;
    // The amounts allowed when the hearing's costs were summarily assessed.
    TSummaryAssessmentDetails* SummaryAssessmentDetails() const { return FSummaryAssessmentDetails.get(); }
    TFAS* FAS() const { return FFAS.get(); }
    // The advocates' event; made by class name, null while its class is not
    // registered.
    TKRPersistent* Events() const;
    TStepEvent* StepEvent() const;

    // What an attendance asks of its step.
    QString StepTaskCode() const override { return TaskCode(); }
    TFAS* StepFAS() const override { return FFAS.get(); }
    bool SummaryAssessmentEnabled() const override;
    // The scheme claim or the summary assessment went on or off: the bill's
    // fee earners work out again whether they have work.
    void StepClaimSwitched() override;

    // Work of the step (exported work only, with Exporting): any, of one
    // work assignment, and the scheme claim.
    bool HasWork(bool Exporting) const;
    bool HasWork(int WA, bool Exporting) const;
    bool HasFASFees() const;
    // The scheme's fees apply: the claim is on for an advocacy step of a
    // part of a bill, the bill's claim is not made as a high-cost case and
    // the part's proceedings are those of the 2010 family fee schemes.
    bool FASActive() const;
    void UpdateFASFixedFee(uint8_t NatureOfProceedings);
    // The list of the step by its name, ignoring case, or null.
    TkrDataList* FindList(const QString& ListName) const;
    // Work figures and bulk walks of the step (billfigures.cpp)
    bool HasLumpSums() const;
    bool HasProperty(TPropertyType PropertyType, bool Exporting) const;
    // Hearings with or without counsel and advocates' meetings.
    bool IsHearing() const;
    void ExcludeEstimated() override;
    // The disbursements, then those embedded in the attendances.
    void MarkDisbsAssessedAsDrawn(bool Overwrite);
    void CalcAssessedCounsel() const;
    void CalcAssessedDisbs(TDisbCalc& DC, TGridObject* Part) const;
    void ProcEventValidation(TProcEventBill* Bill);
    void RateIndexDeleted(int FEType, int Id);
    // Came with a merged file: the events follow that file's rate sets.
    void RateIndexesMerged(const TCasePlanCounselEvents& Plan);
    void ConvertCounselFees();
    // Fills this new step from a version-2 step record (billkr2.cpp).
    void ConvertKR2File(const BillObj& Bill, const ProcObj& Record, QStringList& Errors, QStringList& Warnings,
                        const QList<IndiVidualEnhObj>* Enhancements);
    // The attendances and the disbursements convert to the one funding.
    void ConvertToCLSorIP(TClaimType CT);

    // An assignment of the bill was deleted: the links to it and above it
    // follow.
    void DeleteByCounselAssignment(int Index, bool FreeMem);
    void DeleteByWorkAssignment(int Index, bool FreeMem);

    void Assign(const TGridItem* Source) override;
    // A copy whose items may make contingent phases of their own.
    void AssignEx(const TProceduralStep* Source, bool CreateContingentPhases);
    void Merge(TGridItem* Ob) override;
    QString DataString(int ColType, bool IsActive, bool Raw) override;
    void SaveCellData(int ColType, const QString& Value) override;
    // The work item's icons, and the graduated-fee mark where legal aid is
    // shown.
    void PropertyIndices(TPropertyIndexArray& ImageArray) override;
    bool GetChildDrawAttention() const override;
    void ScanStr() override;
    void FindReplace(const QString& Find, const QString& Replace, TFindReplaceOptions& Options) override;
    void ItemAdded() override;
    void XMLTransfer(bool ToXML, TXmlNode Node) override;
    void LoadFromStream(kr::ByteStream& FS, uint16_t Version) override;
    // Quick calculation (billcalc.cpp): the attendances, then the
    // disbursements with counsel's fees, into a section of the totals; the
    // second target takes both lists and adds nothing.
    void QuickCalculate(TCalcSection& Calc, bool FullRecalc, int Recoverability) const;
    void QuickCalculate(TCalculation& Calc, bool FullRecalc) const;

    // Costs-budget calculation, phase coding and the split of routine items
    // by percentage (cbcalc.cpp, phasecoding.cpp, routinesplit.cpp)
    // The step's work into the bill's budget; while its costs were
    // summarily assessed, the allowed figures instead.
    void CBCalculate(TBill& Bill, TPartWorkType WorkType) const;
    // A new phase or task of the step is offered to its attendances and
    // disbursements (by the local setting, asking where it says so).
    void SetActualPhase(int32_t Value) override;
    void SetTaskCode(const QString& Value) override;
    void SetPhaseAndTask(int32_t Ph, const QString& TC) override;
    bool WorkHasSamePhase(int32_t Phase) const;
    bool WorkHasSameTask(const QString& Task) const;
    TProcStepReturn AskChangeWorkCodes(bool Task, bool AllSame) const;
    // FromPhase -2 / FromTask "-" (set for psrAll) stand for any.
    void ChangeWorkCodes(int32_t FromPhase, int32_t ToPhase, QString FromTask, const QString& ToTask,
                         TProcStepReturn Answer, bool DoPhase, bool DoTask);
    // The step's phase in the numbering, unless the first item with a
    // phase of its own (exported items only, with ExportingOnly) says
    // otherwise.
    int32_t EffectivePhase(int Mode, bool ExportingOnly) const;
    void UnassignPhase(int32_t PhaseID);
    void CalcTimeByTask(TBill& Bill, bool WithRoutines) const;
    // Dates and included work (procstepdates.cpp)
    // A new date may carry the step's attendances with it: those on the old
    // date, or all, as the local setting or the user's answer says.
    void SetDate(const QString& Value) override;
    // ctIP or ctCLS when all the step's included work is of that kind, else
    // ctAll (mixed or none).
    TClaimType IncludedWorkIs() const;
    // Feeding the step into the schedules (billfeedwork.cpp): the step
    // itself, its scheme claim, then its attendances (unless the scheme
    // claim stands in for them) and its disbursements.
    void AddExportingWork(TBillFeedSchedules* Schedules);
    void AddGlobalExperts(TDisbCostsBudgetTarget* Target) const;
    // Moving and merging assigned work, and the data checks
    // (assignedwork.cpp, datachecks.cpp)
    void ReassignWorkAssignment(int OldIndex, int NewIndex, bool Counsel, bool Decrement);
    bool FeeEarnerHasEmbeddedDisbs(int WA) const;
    void UpdateEmbeddedDisbs(int WA, TClaimType ClaimType);
    void ReassignEmissionsPhases(bool FirstRun);
    // Searches of the attendances (and for disbursements the step's own
    // list first): the location is PreDesc, a space and the step's date.
    void SearchForBlankTime(QList<TAttendance*>& lst, const QString& PreDesc) const;
    void SearchForEstimatedTime(QList<TAttendance*>& lst, const QString& PreDesc) const;
    void SearchForExcludedAtts(QList<TAttendance*>& lst, const QString& PreDesc) const;
    void SearchForConflictingLAActivities(QList<TAttendance*>& lst, const QString& PreDesc) const;
    void SearchForUnassignedPhaseAtts(QList<TAttendance*>& lst, const QString& PreDesc) const;
    void SearchForUnassignedTaskAtts(QList<TAttendance*>& lst, const QString& PreDesc) const;
    void SearchForUnassignedActivityAtts(QList<TAttendance*>& lst, const QString& PreDesc) const;
    void SearchForBlankDisbs(QList<TDisbursement*>& lst, const QString& PreDesc) const;
    void SearchForExcludedDisbs(QList<TDisbursement*>& lst, const QString& PreDesc) const;
    void SearchForUnassignedPhaseDisbs(QList<TDisbursement*>& lst, const QString& PreDesc) const;
    void SearchForUnassignedTaskDisbs(QList<TDisbursement*>& lst, const QString& PreDesc) const;
    void SearchForUnassignedExpenseDisbs(QList<TDisbursement*>& lst, const QString& PreDesc) const;
    // Counsel's fees in a step whose type has no counsel, own and inside
    // its attendances, located at PreDesc alone.
    void SearchForOrphanedCounsel(QList<TDisbursement*>& lst, const QString& PreDesc) const;
    // Validations: true when the step passes.
    bool FASValidation() const;
    bool Claim1ARoutineAdvocacyValidation() const;
    bool ValidateLIs() const;
    bool CounselFeesAreAtVatRateOf(Currency Rate) const;
    bool DisbsAreAtVatRateOf(Currency Rate) const;

private:
    // Set while both codes change at once: the follow-up runs once.
    bool FCheckForChildChanges = true;
    std::unique_ptr<TDisbursementList> FDisbursements;
    std::unique_ptr<TAttendanceList> FAttendances;
    QString FBriefDescription;
    TStepType FProcType = stNoAttendance;
    std::unique_ptr<TFAS> FFAS;
    std::unique_ptr<TSummaryAssessmentDetails> FSummaryAssessmentDetails;
    std::unique_ptr<TGridObject> FEvents;
    bool FCounselFGF = false;

    void AssignStepFields(const TProceduralStep& From);
    // The claim may be on only for an advocacy step.
    void CheckFAS();
};
