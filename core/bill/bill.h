// The one bill of a case file and its lists: parts, parties and categories.
#pragma once

#include "core/bill/billlists.h"
#include "core/bill/budgetphase.h"
#include "core/bill/routinesplit.h"
#include "core/framework/krlist.h"
#include "core/model/autocoding.h"
#include "core/model/category.h"
#include "core/model/global.h"
#include "core/model/linkedlist.h"
#include "core/model/party.h"
#include "core/work/attlist.h"
#include "core/model/pendingworkbill.h"
#include "core/model/proceventbill.h"
#include "core/model/rates.h"
#include "core/work/counsel.h"
#include "core/work/feeearner.h"
#include "core/work/disbursement.h"
#include "core/work/timedattendance.h"
#include "core/work/vat.h"

#include <array>
#include <atomic>
#include <memory>
#include <vector>

class TBillFeedSchedules;
class TCalculation;
class TCaseDetails;
class TDisbCalc;
class TDisbCostsBudgetTarget;
class TCLSFundingCertificate;
class TCostsBudgetFeed;
class TCBCalcTarget;
class TDisbursementList;
class TEnhancementSettings;
class TNarrativeTabs;
class TPart;
class TkrDate;

// Which work of imported parts takes automatic phase, task and activity
// codes (stored ordinals).
enum TImportPTAType : uint8_t { iptNone = 0, iptBlank = 1, iptAll = 2 };
// Merging parts: when the merged parts' fee earners are copied, and whether
// categories are made where the parts' rates differ.
enum TMergePartsCopyFeeEarners : uint8_t { mpfAlways = 0, mpfRateChange = 1, mpfNever = 2 };
enum TMergePartsCopyCategories : uint8_t { mpcCreate = 0, mpcDoNothing = 1 };
struct BillObj;
struct TLiteBill;

class TBill : public TKRGlobal, public TVATOwner, public TRatesBill, public TAutoCodingBill, public TCategoryBill,
              public TLinkedListBill, public TFeeEarnerBill, public TCounselBill, public TDisbursementBill,
              public TAttendanceBill, public TBudgetPhaseBill, public TContingentPhaseBill, public TPartyBill,
              public TAttendanceListBill, public TProcEventBill, public TPendingWorkBill,
              public TItemReferenceKeeper
{
public:
    explicit TBill(TGridObject* aParent = nullptr);
    ~TBill() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    TkrDataList* Parts() const { return FParts.get(); }
    TkrDataList* Parties() const { return FParties.get(); }
    TkrDataList* Categories() const { return FCategories.get(); }
    // The case details, made with the bill.
    TCaseDetails* CaseDetails() const { return FCaseDetails.get(); }
    TkrDataList* RatesCategories() const override { return FCategories.get(); }
    // The rates in use by the part at PartPosition (following its chain of
    // parts using other parts' rates) at the category position; null when
    // there are none.
    TRates* FindRates(int PartPosition, int CategoryPosition) const override;
    // The bill's VAT setting, which every part's setting answers to.
    TVAT* VAT() const override { return FVAT.get(); }

    // The category whose description is CatName, or null.
    TCategory* Category(const QString& CatName) const;
    // The category at a position of the list; null outside it.
    TCategory* CategoryAt(int Position) const;
    // Position of the first category whose description is the name, or -1.
    int CategoryIndex(const QString& CatName) const;
    // The parts list changed (a part was deleted): the window that shows the
    // bill's parts refreshes when it is open.
    void PartsChanged() override;

    QString CategoryDescriptionByName(const QString& Name, int Which) const override;

    // What categories ask of the bill: the rates of each part (its own list)
    // at a category position, and the rates of merged categories.
    int CategoryPartCount() const override;
    bool CategoryPartRates(int PartIndex, int Position, TRates*& Rates) const override;
    void UpdateRatesOnMergeCategories(TCategory* Into, TCategory* From) override;

    // What automatic coding reads of the bill.
    TSetAdditionalInfo SetAdditionalinfo() const override { return FSetAdditionalinfo; }
    void SetSetAdditionalinfo(TSetAdditionalInfo Value);
    bool NoCodesForBlankDescriptions() const override { return FNoCodesForBlankDescriptions; }
    void SetNoCodesForBlankDescriptions(bool Value);

    // People and their assignments. The bill's lists are linked lists:
    // their changes renumber every position that refers into them.
    TkrDataList* FeeEarners() const { return FFeeEarners.get(); }
    TkrDataList* Counsel() const { return FCounsel.get(); }
    TkrDataList* WorkAssignments() const { return FWorkAssignments.get(); }
    TkrDataList* CounselAssignments() const { return FCounselAssignments.get(); }
    TkrDataList* SuccessFees() const { return FSuccessFees.get(); }
    TEnhancementSettings* Enhancement() const { return FEnhancement.get(); }
    // The assignment of the first fee earner (counsel) of that name,
    // ignoring case; -1 when none.
    int FindWAIndex(const QString& FEName) const override;
    int FindCAIndex(const QString& CounselName) const override;
    // Every reference to assignment OldIndex refers to NewIndex; with
    // Decrement, references above OldIndex move down one.
    void ReassignWorkAssignment(int OldIndex, int NewIndex, bool Counsel, bool Decrement);
    void ResetHasWorkCaches();

    TkrDataList* LinkedParts() const override { return FParts.get(); }
    TkrDataList* LinkedCategories() const override { return FCategories.get(); }
    TkrDataList* LinkedFeeEarners() const override { return FFeeEarners.get(); }
    TkrDataList* LinkedWorkAssignments() const override { return FWorkAssignments.get(); }
    TkrDataList* LinkedCounselAssignments() const override { return FCounselAssignments.get(); }
    void PartAdded(int Index) override;
    void PartDeleted(int Index) override;
    void PartMoved(int MoveFrom, int MoveTo) override;
    void DeleteByWorkAssignment(int Index, bool FreeMem) override;
    void DeleteByCounselAssignment(int Index, bool FreeMem) override;
    void UpdateFEOnDeleteCategory(TCategory* Cat) override;
    int ValidateAssignments(bool Warn) override;
    // 0 sound; 1 an assignment links no fee earner (counsel); 2 two link the
    // same one.
    int CheckWorkAssignments() const;
    int CheckCounselAssignments() const;

    QString FeeEarnerName(int FEIndex) const override;
    TCategory* FeeEarnerCategory(int Position) const override { return CategoryAt(Position); }
    int FeeEarnerCategoryIndex(const QString& Name) const override { return CategoryIndex(Name); }
    int AddFeeEarnerCategory(const QString& Name, bool CLS) override;
    bool FeeEarnerHasEmbeddedDisbs(int FEIndex) const override;
    void UpdateEmbeddedDisbs(const QString& FEName, bool CLS) override;
    bool FeeEarnerHasWork(TFeeEarner* FE, bool ExportOnly) override;
    void ReassignWAOnMergeFE(TFeeEarner* Kept, TFeeEarner* Merged) override;
    bool CounselHasWork(TCounsel* Counsel, bool ExportOnly, bool Flag1, bool Flag2) override;
    void ReassignCAOnMergeCol(TCounsel* Kept, TCounsel* Merged) override;

    // What a disbursement asks of its bill: the counsel of an assignment,
    // counsel found or created by name, and the parts using a success fee.
    void SuccessFeeParts(int Position, int& Count, int& ExcludedCount) const override;
    int CounselAssignmentCount() const override { return FCounselAssignments->Count(); }
    TCounsel* CounselFromCA(int CA) const;
    bool CounselFromCA(int CA, bool& IsCLS, bool& IsLeader) const override;
    QString CounselNameFromCA(int CA) const override;
    bool AddCounselNamed(const QString& Name) override;
    int CAIndex(const QString& Name, int SourceCA, TDisbursementBill* SourceBill) override;
    void SetCounselIndex(TDisbursement& Disb, bool CLS, Currency SFPercentage, const QString& SFName,
                         const QString& ProcStepDescription) override;
    void AddCounselAssessedClaim1(int CA, Currency Amount, Currency Vat) override;
    // The funding the windows show (a TBillType), and the legal-aid flag of
    // the first fee earner's category, which new work takes under btAll.
    uint8_t ShowCLSIP() const override { return FShowCLSIP; }
    // A new funding display is told to the open windows (UpdateCLSIP).
    void SetShowCLSIP(uint8_t Value);
    bool GetDefaultIsCLS() const override;

    // Parties and their party work (one per party in every part, at the
    // party's position).
    bool PartyHasWork(const QString& PartyName, bool Exporting, bool CountDisbs) const override;
    void ReplacePartyCodes(const QString& PartyName, const QString& NewActivity,
                           const QString& OldActivity) override;
    TkrDataList* PartyList() const override { return FParties.get(); }
    bool PartyWorkHasSamePhases(int PartyIndex, int32_t Phase) const override;
    bool PartyWorkHasSameTasks(int PartyIndex, const QString& Task) const override;
    bool PartyWorkHasSameActivities(int PartyIndex, const QString& Activity) const override;
    bool PartyWorkHasSameN260Values(int PartyIndex, TPartyN260Section Value) const override;
    void UpdatePartyPTA(int PartyIndex, bool DoPhase, bool DoTask, bool DoActivity, int32_t FromPhase,
                        int32_t ToPhase, const QString& FromTask, const QString& ToTask,
                        const QString& FromActivity, const QString& ToActivity) override;
    void UpdatePartyN260(int PartyIndex, int32_t FromValue, int32_t ToValue) override;
    // Every part's routine phases (of the party at the index, -1: all).
    void ResetRoutinePhase(int PartyIndex) override;
    void MergePartyWork(int Into, int From) override;
    int PartyIndexOf(const QString& Name, TParty* Party, bool Create) override;
    int PartyBillFeeEarnerCount() const override { return FFeeEarners->Count(); }
    void PartyListAdded(int Index) override;
    void PartyListDeleted(int Index, bool FreeMem) override;
    void PartyListMoved(int MoveFrom, int MoveTo) override;
    void PartyListSwapped(int Item1, int Item2) override;
    void PartyListCleared() override;
    void AddPartyWorkToPart(TLinkedPart* Part) override;
    void UpdateCurrentPartyWork(int Index) override;
    // What an attendance asks of its bill (bill.cpp, "Attendances").
    int DefaultWA() const override;
    TWorkAssignment* WorkAssignmentAt(int WA) const override;
    void WorkAddedForWA(int WA) override;
    void WorkRemovedForWA(int WA) override;
    // The bill is being freed: what its lists report on the way out changes
    // no has-work answer.
    bool ClosingBill() const { return FClosingBill; }
    void WorkWAReassigned(int OldWA, int NewWA) override;
    TCategory* CategoryFromWA(int WA, bool Sch) const override;
    int CategoryIndexFromWA(int WA, bool Sch) const override;
    QString CategoryNameFromWA(int WA, bool Sch) const override;
    TFeeEarner* FeeEarnerFromWA(int WA) const override;
    QString FeeEarnerNameFromWA(int WA) const override;
    TRatesClass* RatesFromWA(int WA, int PartIndex, bool Sch) const override;
    int CounselCount() const override;
    TRatesClass* CounselRatesFromCA(int CA) const override;
    bool CounselExcludedFromCA(int CA) const override;
    bool CounselExportingFromCA(int CA) const override;
    bool AddFeeEarnerNamed(const QString& Name) override;

    // Budget phases, phase coding and the narrative window's tabs
    TkrDataList* CostsBudgetPhases() const { return FCostsBudgetPhases.get(); }
    // Each an opponent's budget with its own phase list.
    TkrDataList* OpponentBudgets() const { return FOpponentBudgets.get(); }
    TNarrativeTabs* NarrativeTabs() const { return FNarrativeTabs.get(); }
    // Empties the list and fills it with the standard phases.
    static void CreateDefaultPhases(TkrDataList* List);
    TBudgetCalcMode BudgetCalcMode() const override { return FBudgetCalcMode; }
    void SetBudgetCalcMode(TBudgetCalcMode Value) { SetField(FBudgetCalcMode, Value); }
    // One more than the largest identifier of the bill's and the opponents'
    // phases, at least 1001; named "Contingent Phase " and its number.
    void NextPhaseID(int32_t& ID, QString& Name) const override;
    void PhaseBudgetChanged() override;
    int32_t AddContingentPhase(const QString& Name) override;
    QString GetContingentPhaseNameFromPhaseID(int PhaseID) const override;
    int GetContingentPhaseCodeFromName(const QString& Name, bool Create) override;
    QString ContingentPhaseSimplifiedName(int32_t PhaseID) const;
    int32_t GetDefaultPhase() const override;
    void SetDefaultPhase(int32_t Value);
    QString DefaultPhaseStr() const;
    void SetDefaultPhaseStr(const QString& Value);
    int32_t DefaultJCodePhase() const { return FDefaultJCodePhase; }
    int32_t DefaultBudgetPhase() const { return FDefaultBudgetPhase; }

    // Stored form, narrative and display switches (bill.cpp, "Stored form")
    // The per-bill export choices and the pending work live with the
    // documents and the item editors; they are made by class name and are
    // null while those classes are not registered.
    TKRPersistent* ExportOptions() const;
    TkrDataList* PendingAtts() const { return FPendingAtts.get(); }
    TDisbursementList* PendingDisbs() const { return FPendingDisbs.get(); }
    const QString& Narrative() const { return FNarrative; }
    void SetNarrative(const QString& Value);
    const QString& ValueOfAssets() const { return FValueOfAssets; }
    void SetValueOfAssets(const QString& Value);
    bool ShowFormColumns() const { return FShowFormColumns; }
    void SetShowFormColumns(bool Value);
    bool ShowPTAColumns() const { return FShowPTAColumns; }
    // A change refreshes the open windows and their column widths.
    void SetShowPTAColumns(bool Value);
    bool ExpandCLSAbbreviations() const { return FExpandCLSAbbreviations; }
    void SetExpandCLSAbbreviations(bool Value) { SetField(FExpandCLSAbbreviations, Value); }
    TSetAdditionalInfo SetAdditionalinfoProp() const { return FSetAdditionalinfo; }
    void SetSetAdditionalinfoProp(TSetAdditionalInfo Value) { SetSetAdditionalinfo(Value); }
    // The phase-code system: 0 budget phases, 1 new-bill phases, 2 J-codes,
    // 3 Court of Protection activities.
    uint8_t PTAMode() const { return FPTAMode; }
    void SetPTAMode(uint8_t Mode);
    bool BudgetPhases() const { return FPTAMode == 0; }
    bool BudetCalcModeBool() const { return FBudgetCalcMode == bcmAllCosts; }
    void SetBudetCalcModeBool(bool Value) { SetBudgetCalcMode(Value ? bcmAllCosts : bcmBudget); }
    const QString& CurrentPartyTaskCode() const { return FCurrentPartyTaskCode; }
    void SetCurrentPartyTaskCode(const QString& Value) { SetField(FCurrentPartyTaskCode, Value); }
    bool NeedProcEventValidation() const { return FNeedProcEventValidation; }
    void SetNeedProcEventValidation() override { FNeedProcEventValidation = true; }
    // The bill's own folder for exported documents, stored with a trailing
    // "/"; empty when none is stored, and the export then uses the local
    // settings' exported-documents folder (never the root folder). Not
    // saved.
    QString DefaultFileLocation() const;
    void SetDefaultFileLocation(const QString& Value);
    // Tells the open windows which funding the bill shows.
    void UpdateCLSIP();

    // Every part holds one rate entry per category: surplus entries at the
    // end go and the rest are re-linked by position; missing ones are
    // appended. True when no part needed a change.
    bool ValidatePartRates();

    // What pending work asks of the bill.
    int32_t GetPartIDFromStr(const QString& Text, bool WithPartNo) const override;
    int32_t GetPartyIDFromStr(const QString& Text) const override;
    QString PartTextFromID(int32_t ID, bool WithPartNo) const override;
    QString PartyTextFromID(int32_t ID) const override;
    int32_t PartyIDLike(const TPendingWorkBill& Source, int32_t SourcePartyID) override;

    // Counsel and fee earners named in older files and fee texts, rates by
    // class and by category, the bill's figures, its lists by name and the
    // events' re-linking (billwork.cpp)
    // The counsel's name in a counsel's fee text ("Counsel" when none).
    static QString ParseCounselsName(const QString& Text);
    int WAFromFeeEarnerInitials(const QString& Initials, bool CreateIfNone, const QString& CreateNote) override;
    int CAFromCounselInitials(const QString& Initials, bool CreateIfNone, const QString& CreateNote) override;
    static QString RateClassName(int RateClass);
    static QString RateClassNameShort(int RateClass);
    // The class whose long or short name is the name (case counts); 0 when
    // none is.
    static int FindRateClassIndex(const QString& Name);
    // The long names offered for typing: the user classes never, the Court
    // of Protection letter only when the bill shows that funding.
    void GetRateClassNames(QStringList& List) const;
    // The amount of the class in the rates of the assignment's category in
    // the part; 0 when there are none or the class has no unit.
    Currency RateFromWA(int WA, int PartIndex, int RateClass, bool Sch) const;
    // The bill-wide view of one category's rate entry in every part; the
    // entries stay owned by their parts.
    int RatesByCategoryIndex() const { return FRatesByCategoryIndex; }
    void SetRatesByCategoryIndex(int Value);
    TkrList* RatesByCategoryList() const { return FRatesByCategoryList.get(); }
    void FillRatesByCategoryList();
    QString CategoryNameByRBCIndex() const;
    bool HasFASFees(uint8_t NatureOfProceedings) const;
    void UpdateFASFixedFees(uint8_t NatureOfProceedings);
    bool BudgetHasBeenSet() const;
    Currency CaseBudget() const;
    bool HasOpponentBudget() const { return FOpponentBudgets->Count() > 0; }
    // Legal-aid (inter-partes) work of the bill, or of the part alone.
    bool HasCLSWork(bool Exporting, const TPart* Pt = nullptr) const { return HasFundingWork(true, Exporting, Pt); }
    bool HasIPWork(bool Exporting, const TPart* Pt = nullptr) const { return HasFundingWork(false, Exporting, Pt); }
    bool HasCLSandIPWork(bool Exporting, const TPart* Pt = nullptr) const;
    bool HasFundingWork(bool CLS, bool Exporting, const TPart* Pt) const;
    // The same, always by looking through the work.
    bool ScanFundingWork(bool CLS, bool Exporting, const TPart* Pt) const;
    // A list of the bill, of a part or of a step by its name, ignoring case.
    TkrDataList* FindList(const QString& ListName) const;
    void ProcEventValidation();
    void RateIndexDeleted(int FEType, int Id);

    // The gathered work lists of every part, refilled on request (billlists.cpp)
    TkrBillAttList* PartAttsList() const { return static_cast<TkrBillAttList*>(BillList(dtPartAtts)); }
    TkrBillDisbList* PartDisbsList() const { return static_cast<TkrBillDisbList*>(BillList(dtPartDisbs)); }
    TkrBillAttList* BillDocsList() const { return static_cast<TkrBillAttList*>(BillList(dtBillDocs)); }
    TkrBillList* BillProcsList() const { return static_cast<TkrBillList*>(BillList(dtBillProcs)); }
    TkrBillAttList* BillTWList() const { return static_cast<TkrBillAttList*>(BillList(dtBillTW)); }
    TkrBillAttList* BillCostsAttsList() const { return static_cast<TkrBillAttList*>(BillList(dtBillCostsAtts)); }
    TkrBillDisbList* BillMiscDisbsList() const { return static_cast<TkrBillDisbList*>(BillList(dtBillMiscDisbs)); }
    TkrBillDisbList* BillCostsDisbsList() const { return static_cast<TkrBillDisbList*>(BillList(dtBillCostsDisbs)); }
    TkrBillAttList* BillPartyAttsList() const { return static_cast<TkrBillAttList*>(BillList(dtBillPartyAtts)); }
    TkrBillAttList* BillPartyLongTCsList() const { return static_cast<TkrBillAttList*>(BillList(dtBillPartyLongTCs)); }
    TkrBillAttList* BillPartyLongLOsList() const { return static_cast<TkrBillAttList*>(BillList(dtBillPartyLongLOs)); }
    TkrBillAttList* BillPartyLongEOsList() const { return static_cast<TkrBillAttList*>(BillList(dtBillPartyLongEOs)); }
    TkrBillAttList* BillPartyLongLIsList() const { return static_cast<TkrBillAttList*>(BillList(dtBillPartyLongLIs)); }
    TkrBillAttList* BillPartyStandardTCsList() const { return static_cast<TkrBillAttList*>(BillList(dtBillPartyStandardTCs)); }
    TkrBillAttList* BillPartyStandardLOsList() const { return static_cast<TkrBillAttList*>(BillList(dtBillPartyStandardLOs)); }
    TkrBillAttList* BillPartyStandardEOsList() const { return static_cast<TkrBillAttList*>(BillList(dtBillPartyStandardEOs)); }
    TkrBillAttList* BillPartyStandardRLOsList() const { return static_cast<TkrBillAttList*>(BillList(dtBillPartyStandardRLOs)); }
    TkrBillAttList* BillPartyStandardLIsList() const { return static_cast<TkrBillAttList*>(BillList(dtBillPartyStandardLIs)); }
    TkrBillAttList* BillPartyPrepList() const { return static_cast<TkrBillAttList*>(BillList(dtBillPartyPrep)); }
    TkrBillAttList* BillPartyMiscList() const { return static_cast<TkrBillAttList*>(BillList(dtBillPartyMisc)); }
    TkrBillDisbList* BillPartyDisbsList() const { return static_cast<TkrBillDisbList*>(BillList(dtBillPartyDisbs)); }
    TkrBillList* BillPartyRoutinesList() const { return static_cast<TkrBillList*>(BillList(dtBillPartyRoutines)); }
    TkrList* BillList(TkrDataType Type) const;
    // Fill(Force) on the list of the type; the list.
    TkrList* FillBillListOf(TkrDataType Type, bool Force);
    void FillPartAttsList() { FillBillListOf(dtPartAtts, true); }
    void FillPartDisbsList() { FillBillListOf(dtPartDisbs, true); }
    void FillAllBillPWLists(bool Force);
    // Every gathered list refills at its next request.
    void ReloadWorkForAllPartsLists();
    bool FillingPartAttsList() const;
    bool FillingPartDisbsList() const;
    // The fill the lists share: references to the items of that kind of
    // every part, in part order.
    void FillBillList(TkrDataType DataType, TkrList* List);
    TkrBillAttList* FillBillDocsList(bool Force) { return BillDocsList()->Fill(Force); }
    TkrBillList* FillBillProcsList(bool Force) { return BillProcsList()->Fill(Force); }
    TkrBillAttList* FillBillTWList(bool Force) { return BillTWList()->Fill(Force); }
    TkrBillAttList* FillBillCostsAttsList(bool Force) { return BillCostsAttsList()->Fill(Force); }
    TkrBillDisbList* FillBillMiscDisbsList(bool Force) { return BillMiscDisbsList()->Fill(Force); }
    TkrBillDisbList* FillBillCostsDisbsList(bool Force) { return BillCostsDisbsList()->Fill(Force); }
    TkrBillAttList* FillBillPartyAttsList(bool Force) { return BillPartyAttsList()->Fill(Force); }
    TkrBillAttList* FillBillPartyLongTCsList(bool Force) { return BillPartyLongTCsList()->Fill(Force); }
    TkrBillAttList* FillBillPartyLongLOsList(bool Force) { return BillPartyLongLOsList()->Fill(Force); }
    TkrBillAttList* FillBillPartyLongEOsList(bool Force) { return BillPartyLongEOsList()->Fill(Force); }
    TkrBillAttList* FillBillPartyLongLIsList(bool Force) { return BillPartyLongLIsList()->Fill(Force); }
    TkrBillAttList* FillBillPartyStandardTCsList(bool Force) { return BillPartyStandardTCsList()->Fill(Force); }
    TkrBillAttList* FillBillPartyStandardLOsList(bool Force) { return BillPartyStandardLOsList()->Fill(Force); }
    TkrBillAttList* FillBillPartyStandardEOsList(bool Force) { return BillPartyStandardEOsList()->Fill(Force); }
    TkrBillAttList* FillBillPartyStandardRLOsList(bool Force) { return BillPartyStandardRLOsList()->Fill(Force); }
    TkrBillAttList* FillBillPartyStandardLIsList(bool Force) { return BillPartyStandardLIsList()->Fill(Force); }
    TkrBillAttList* FillBillPartyPrepList(bool Force) { return BillPartyPrepList()->Fill(Force); }
    TkrBillAttList* FillBillPartyMiscList(bool Force) { return BillPartyMiscList()->Fill(Force); }
    TkrBillDisbList* FillBillPartyDisbsList(bool Force) { return BillPartyDisbsList()->Fill(Force); }
    TkrBillList* FillBillPartyRoutinesList(bool Force) { return BillPartyRoutinesList()->Fill(Force); }
    // An item or list of the bill is leaving: the gathered lists (the
    // bill's, the parts' and the rates by category) let go of it and of
    // everything below it first.
    void DropReferencesTo(const TGridObject* Root) override;
    // Many leaving at once: each gathered list is passed over once.
    void DropReferencesToAny(const std::unordered_set<const TGridObject*>& Roots) override;

    // Work figures and predicates of the bill (billfigures.cpp)
    // The figures of the party at PartyIndex summed over every part that
    // has party work at that position: times as hours and minutes, routine
    // counts as whole numbers, disbursements as "amount (VAT)".
    QString PartyAttendanceTime(int PartyIndex) const;
    QString PartyLongTCTime(int PartyIndex) const;
    QString PartyLongLOTime(int PartyIndex) const;
    QString PartyLongEOTime(int PartyIndex) const;
    QString PartyLongLITime(int PartyIndex) const;
    QString PartyMiscAttsTime(int PartyIndex) const;
    QString PartyPrepTime(int PartyIndex) const;
    QString PartyTC(int PartyIndex) const;
    QString PartyLO(int PartyIndex) const;
    QString PartyLI(int PartyIndex) const;
    QString PartyEmail(int PartyIndex) const;
    QString PartyrLO(int PartyIndex) const;
    QString PartyDisbs(int PartyIndex) const;
    // The one-line total of the gathered party list of a party-work data
    // type; empty for any other type.
    QString AllPartsTotalRecordedStr(TkrDataType dt) const;
    // One line per part with the part: "Part n: description", or "Part n".
    void GetPartsValues(QList<std::pair<QString, TPart*>>& sl, bool FullDesc) const;
    bool HasPartyPosition(TPartyPosition PartyPos) const;
    bool HasWork(bool Exporting) const;
    bool HasLumpSums() const;
    bool HasEvents() const;
    bool HasFamilyAspects() const;
    bool HasSuccessFees() const;
    bool HasVariationPart() const;
    bool HasProperty(TPropertyType PropertyType, bool Exporting) const;
    // Hearings of the chosen parts (positions from 0; excluded parts and an
    // excluded bill give nothing).
    bool PartIsChosen(const QList<int>& PartNos, int i) const;
    int HearingCount(const QList<int>& PartNos) const;
    QString HearingCountStr(const QList<int>& PartNos) const;
    QString Hearings(const QList<int>& PartNos, bool multiline) const;
    void HearingsEx(const QList<int>& PartNos, QStringList& HType, QStringList& HDate) const;
    // Bulk walks over every part's work.
    void ExcludeEstimated() override;
    void MarkDisbsAssessedAsDrawn(bool Overwrite);
    void CalcAssessedCounsel();
    void CalcAssessedDisbs(TDisbCalc& DC) const;

    // Repairs of data that older files hold in forms the model no longer
    // has (repairs.cpp); reading an older file runs them itself.
    // Graduated-fee counsel of the names are marked, or made; the list is
    // emptied.
    void ConvertFGFCounselNames(QStringList& Names);
    // Converts a version-2 bill record into this empty bill (billkr2.cpp);
    // the record's fee earners learn their new positions and its step
    // disbursements their counsel's success fees. Messages go to the lists.
    void ConvertKR2File(BillObj& Record, QStringList& Errors, QStringList& Warnings);
    // Assessed counsel's fees the claim kept for all counsel go to the
    // first legal-aid counsel, made as "Counsel" when there is none.
    void ConvertOlderAssessedCounsel(Currency Amount, Currency Vat);
    void ConvertCounselFees();
    bool ValidatePartyWork() const;
    void RepairPartyWork();
    // Every party work of every part takes its N260 sections from its party
    // (files of data versions 169 to 184 need it after loading).
    void FixN260Sections();
    // Month-first dates of the pending attendances are turned round; the
    // report is written to the path (the file system's error is raised
    // after the dates have changed).
    void FixUSDates(const QString& ReportPath);
    // Swaps the first two "/"-separated components of a date text.
    static QString SwapDayAndMonth(const QString& Text);

    // Moving and merging assigned work, and the data checks
    // (assignedwork.cpp, datachecks.cpp)
    // The work of fee earner OldFE moves to NewFE's assignment in ForPart
    // alone; no assignment is removed.
    void ReassignFeeEarner(int OldFE, int NewFE, TPart* ForPart);
    void UpdateFEOnMergeCategories(TCategory* Kept, TCategory* Merged, const QString& KeptOldName) override;
    // Every part's default categories follow a renamed or deleted category.
    void UpdateDefaultCategories(const QString& OldName, const QString& NewName, bool Deleted,
                                 const QString& AdditionalDesc);
    void UpdateDefaultCategories(const QString& OldDescription, const QString& NewDescription) override;
    bool CategoryHasEmbeddedDisbs(const QString& CategoryName) const override;
    void UpdateEmbeddedDisbsForCategory(const QString& CategoryName, bool CLS) override;
    // A category made from the first category preset of that name (ignoring
    // case) joins the categories; nothing when there is none.
    void AddCategoryFromPreset(const QString& PresetName);
    // Searches: the parts, named "Part " and their number, then (for
    // disbursements) the success fees, then the pending work; each item
    // found gets its location and joins lst, which is never cleared.
    void SearchForBlankTime(QList<TAttendance*>& lst) const;
    void SearchForEstimatedTime(QList<TAttendance*>& lst) const;
    void SearchForExcludedAtts(QList<TAttendance*>& lst) const;
    void SearchForConflictingLAActivities(QList<TAttendance*>& lst) const;
    void SearchForUnassignedPhaseAtts(QList<TAttendance*>& lst) const;
    void SearchForUnassignedTaskAtts(QList<TAttendance*>& lst) const;
    void SearchForUnassignedActivityAtts(QList<TAttendance*>& lst) const;
    void SearchForBlankDisbs(QList<TDisbursement*>& lst) const;
    void SearchForExcludedDisbs(QList<TDisbursement*>& lst) const;
    void SearchForUnassignedPhaseDisbs(QList<TDisbursement*>& lst) const;
    void SearchForUnassignedTaskDisbs(QList<TDisbursement*>& lst) const;
    void SearchForUnassignedExpenseDisbs(QList<TDisbursement*>& lst) const;
    void SearchForOrphanedCounsel(QList<TDisbursement*>& lst) const;
    // Validations: true when every part passes, asked in order.
    // NotForOtherPublicLaw leaves out the parts of public law 2010.
    bool FASValidation(bool NotForOtherPublicLaw) const;
    bool Claim1ARoutineAdvocacyValidation() const;
    bool CasePlanValidation() const;
    bool ValidateLIs() const;
    // Whether any part that is not excluded goes into an export of the
    // document kind Doc (the ordinal of the export's document kinds): its
    // assignment for the kind is not "not exported"; for the legal-aid
    // claim of a CCMS claim (CCMSClaim) every part that is not excluded
    // counts, as it does for kinds without assignments of their own.
    bool IsExportingParts(uint8_t Doc, bool CCMSClaim = false) const;

    // Feeding export documents (billfeedwork.cpp). Doc is the ordinal of
    // the export's document kinds (TBillExportKind).
    // The bill of costs: notes and case parties, the phase summary and the
    // fee earners where the document asks, every part (dtFiles) or the
    // current part, then the enhancement and summary lines, sorting and
    // calculation. Nothing for an excluded bill or without the document.
    void AddWorkToBill(bool& NotClaimed, TkrDataType DT);
    // The electronic bill: notes and case parties, the budget figures and
    // phases, the part references (a No stops here), every part (dtFiles,
    // with the Court of Protection limitation notes) or the current part,
    // the success fees' disbursements, then calculation, sorting and item
    // numbers (billfeedjbill.cpp).
    void AddWorkToJBill(bool& NotClaimed, TkrDataType DT);
    // The legal-aid claim: notes, assessed costs, legal-aid counsel, joint
    // experts, then the parts of the aspect being exported; calculated, not
    // sorted.
    void AddWorkToCLAIM1(bool& NotClaimed, TkrDataType DT);
    void AddWorkToCasePlan(bool& NotClaimed, TkrDataType DT);
    // The costs budget: notes and case parties, every part's budget
    // limitation factor, the phase parts and catalogue, every part's work,
    // the opponents' budgets where wanted, then sorting, calculation and
    // the build's collected messages (billfeedbudget.cpp).
    void AddWorkToCostsBudget(bool& NotClaimed, TkrDataType DT);
    // The breakdown document's schedules: the notes and case parties, the
    // N260 categories, every part, the fixed-costs lines, then sorted and
    // calculated.
    void AddWorkToBreakdown(bool& NotClaimed, TkrDataType DT);
    // The disbursement report's schedules: the work of every part, the
    // success fees' disbursements (dtFiles or dtSuccessFees), then
    // calculated; nothing for an excluded bill or without the report.
    void AddWorkToReport(bool& NotClaimed, TkrDataType DT);
    // Every part in list order with dtFiles, else only the current part.
    void AddExportingParts(TBillFeedSchedules* Schedules, TkrDataType DT, bool& NotClaimed,
                           uint8_t NatureOfProceedings = 0);
    // Resets and commits every part's exported part numbers for the kind.
    // SplitCLSIP is the template's; CCMSClaim says the legal-aid claim is a
    // CCMS claim; FixedCostsStatement that the breakdown is a statement of
    // fixed costs (whose chosen parts are kept).
    void CommitExportParts(uint8_t Doc, bool SplitCLSIP, bool CCMSClaim = false, bool FixedCostsStatement = false);
    void SetNextAvailablePartNos(uint8_t Doc, bool Split, bool CCMSClaim = false);
    // The smallest number from Start that no exported part uses for the
    // kind (its committed part or, for the bill kinds, its second part).
    int32_t NextExportPart(int32_t Start, uint8_t Doc, bool CCMSClaim = false) const;
    // The last part that is not excluded; null when there is none.
    TPart* LastExportingPart() const;
    // Every part merged into case-plan part PartNo shares the kind (a
    // TCasePlanPartType).
    void UpdateCasePlanParts(int32_t PartNo, uint8_t Kind);
    // The exported bill's case-party lines, unless the bill is excluded.
    void AddCasePartiesToBill();
    // Every disbursement of every part, excluded or not, offered to the
    // costs budget as a possible expert: the steps', the party works', then
    // the part's own, the documents', travel's and the costs'.
    void AddGlobalExperts(TDisbCostsBudgetTarget* Target) const;

    void Assign(const TGridItem* Source) override;
    void Merge(TGridItem* Ob) override;
    // Quick calculation into the second target: each part in order, which
    // adds nothing (billcalc.cpp).
    void QuickCalculate(TCalculation& Calc, bool FullRecalc) const;

    void ItemAdded() override;
    void XMLTransfer(bool ToXML, TXmlNode Node) override;
    void LoadFromStream(kr::ByteStream& FS, uint16_t Version) override;

    // The bill as a row of the bills window and a node of the case walk
    // (billrows.cpp).
    QString DataString(int ColType, bool IsActive, bool Raw) override;
    void SaveCellData(int ColType, const QString& Value) override;
    void PropertyIndices(TPropertyIndexArray& ImageArray) override;
    // The bill, else the first of its parts, fee earners, counsel,
    // categories, parties and success fees that draws attention.
    bool GetChildDrawAttention() const override;
    void ScanStr() override;
    void FindReplace(const QString& Find, const QString& Replace, TFindReplaceOptions& Options) override;
    void ExploreDetails(TKRExplorationList& MyList) override;
    // Every category takes the funding and every part's work converts;
    // ctAll changes nothing.
    void ConvertToCLSorIP(TClaimType CT);
    void GetAttendanceEnhValues(QStringList& List) const;
    void GetExcludeEnhValues(QStringList& List) const;
    // Some budget phase has a budget.
    bool AnyCostsBudget() const;
    // A part's description changed; pending work reads descriptions as it
    // shows them, so nothing is kept to update.
    void UpdateProposedPartDescriptions();

    // Costs-budget calculation, phase coding and the split of routine items
    // by percentage (cbcalc.cpp, phasecoding.cpp, routinesplit.cpp)
    // Each part's work added to the phases' calculators, on top of what
    // they hold (kr::RecalculateBudget clears them first). With a target
    // the work goes into the target's calculators instead and the phases
    // are not touched: a background calculation's way, which also stops
    // (raising ECBCalcStopped) between parts and items once asked to.
    void CBCalculate(TCBCalcTarget* Target = nullptr);
    void CBCalcTime(int32_t Phase, int32_t Minutes, Currency HourlyRate, int WorkType, bool SolicitorClient,
                    const QString& TaskCode, bool Counsel) override;
    void CBCalcAmount(int32_t Phase, Currency Amount, int WorkType, bool SolicitorClient,
                      const QString& TaskCode, bool Counsel) override;
    void CBCalcDisb(int Phase, Currency Amount, int WorkType, bool SolicitorClient, const QString& TaskCode) override;
    // The budget phase of the item's phase and task is PhaseID.
    bool CBPhaseMatches(int32_t Phase, int32_t PhaseID, const QString& TaskCode) const;
    // The phases become the emissions set and the work follows them.
    void CreateEmissionsPhases();
    void ApplyAutoCodes(TReplaceCode Replace, bool& NewCode, bool& NewInfo);
    void ApplyAutoPTA(TReplaceCode Replace, bool NoPhaseConflicts);
    // Work of the phase, pending work included, gets phase 0.
    void UnassignPhase(int32_t PhaseID);
    // Uncoded standard routine items split over the tasks (by coded time)
    // or the budget phases (by budget total); a message when no shares can
    // be worked out.
    void SplitTaskRoutinesByPercentage();
    void SplitPhaseRoutinesByPercentage();
    bool CalcTaskPercentages();
    // With the costs-budget window open its figures are used once its
    // calculation has ended (false when it does not end in time); else the
    // budget is worked out afresh first.
    bool CalcPhasePercentages();
    void StoreTimeByTask(int32_t Time, const QString& TaskCode) override;
    void DoSplitRoutinesByPercentageTask(TAttendanceList& List) override;
    void DoSplitRoutinesByPercentagePhase(TAttendanceList& List) override;
    // The shares, largest first; null except while a split runs.
    const std::vector<TTaskPC>* TaskPCs() const { return FTaskPCs.get(); }
    const std::vector<TPhasePC>* PhasePCs() const { return FPhasePCs.get(); }
    // Managing the parts: lookups, splitting, sorting, certificates,
    // importing from another bill and merging (partsmanage.cpp)
    // Position of the first part with the object id, or -1; that part.
    int GetPartIndexFromID(uint32_t ID) const;
    TPart* GetPartFromID(uint32_t ID) const;
    TParty* GetPartyFromID(uint32_t ID) const;
    // The id of the first party whose description equals the text ignoring
    // case; 0 when none does.
    int32_t GetPartyIDFromDesc(const QString& Text) const;
    // The id of the first party matching the text (its description alone,
    // ignoring case, with MatchNameOnly); 0 when none does.
    int32_t MatchParty(const QString& Text, bool MatchNameOnly) const;
    bool ShortcutExists(int32_t Shortcut) const;
    // The first part whose dates hold the date; a new part at the end when
    // none does and CreateIfNone is set.
    TPart* PartByDate(const TkrDate& Date, bool CreateIfNone);
    // A copy of the part is put after it and the two share the work: the
    // earlier keeps what lies before the date, the copy the rest. Null (and
    // nothing done) unless the object is a part of this bill.
    TPart* SplitPart(TGridItem* Ob, double Date, bool AssignStartAndEnd);
    void SortAttendancesByDate();
    // A procedural step for every funding item that counts; the number made.
    int CreateProcStepsForCertificate(const TCLSFundingCertificate* Certificate);
    int CreateProcStepsForCertificates();
    // The parts of Other at the positions given are copied to the end of
    // this bill, then (with DoPendingWork) its pending work; one message
    // says what was imported. Nothing of this bill refers into Other
    // afterwards.
    void ImportParts(TBill* Other, const QList<int>& PartIndexes, TImportPTAType AssignPTA,
                     bool NoPhaseConflicts, bool DoPendingWork, bool CreateContingentPhases);
    // Before the parts are merged into the first: the rates they use, new
    // categories where their rates differ, and fee-earner copies carrying
    // their work at those rates.
    void AdjustRatesOnMergeParts(const QList<TPart*>& Parts, TMergePartsCopyFeeEarners CopyFeeEarners,
                                 TMergePartsCopyCategories CopyCategories);
    void MergeRatesOfParts(const QList<TPart*>& Parts);
    void CopyFeeEarnersOnMergeParts(const QList<TPart*>& Parts, TMergePartsCopyFeeEarners CopyFeeEarners,
                                    TMergePartsCopyCategories CopyCategories);
    // Fee earners by their display index of the older file format.
    static int SortByDisplayIndex(TGridItem* Item1, TGridItem* Item2);
    // Enhancements: the bill's level, the periods holding the work's date
    // (Date null: none), the fee earner of the assignment and its category
    // (billenh.cpp). A level that excludes everything ends the walk.
    void CumulativeEnhancement(TRateClass RateClass, int WorkAssignment, const TkrDate* Date,
                               Currency& NormalAmount, Currency& OverriddenAmount, bool& OverriddenOnly) const;
    void EnhancementBreakdown(TRateClass RateClass, int WorkAssignment, const TkrDate* Date,
                              TEnhancementBreakdown& BillBreak, TEnhancementBreakdown& CatBreak,
                              TEnhancementBreakdown& FEBreak, TPeriodicBreakdownList* PeriodicList, QString& FEStr,
                              bool& OverriddenOnly, bool& ExcludedAll) const;
    // One line per level that has a text: bill, fee earner, category, periods.
    QString EnhancementComposition(TRateClass RateClass, int WorkAssignment, const TkrDate* Date) const;
    // The bill's hook after a line's party figure; nothing of its own.
    void EnhancementBreakdownEx(TkrObj* Item, TkrObj* Ob, TRateClass RC) const;
    // The fee earner's percentage plus its category's, whatever the
    // exclusion settings; 0 for what is missing.
    Currency CategoryFEEnhancement(TRateClass RateClass, int WorkAssignment) const;
    // The category whose enhancement applies to the assignment's work: the
    // fee earner's, or its schedule category when the fee earner's is not a
    // legal-aid category and it has one.
    TCategory* EnhancementCategoryFromWA(int WorkAssignment) const;

    // The basic bill (basicbill.cpp): the rows of every part, step, party
    // work and list that is not excluded, each priced at its own part's
    // rates and VAT; the lists are sorted and numbered by the caller.
    void AddWorkToLiteBill(TLiteBill& Lists) const;

    // People found by position and name, the pick lists and the has-work
    // questions (assignments.cpp). Positions outside a list give null, -1,
    // false or the placeholder texts; nothing raises.
    TFeeEarner* FeeEarner(int Index) const;
    // The first fee earner (counsel) whose name equals Name ignoring case.
    TFeeEarner* FeeEarner(const QString& Name) const;
    TCounsel* GetCounsel(const QString& Name) const;
    // "Unidentified Counsel" outside the list.
    QString CounselName(int Index) const;
    int FindFEIndex(const QString& Name) const;
    int FindCounselIndex(const QString& Name) const;
    // The first assignment linked to the person's position; -1 for a
    // negative position or none.
    int FindWAIndex(int FEIndex) const;
    int FindCAIndex(int ColIndex) const;
    int CounselIndexFromCA(int CA) const;
    // The assignment's fee earner has a category (with the legal-aid flag).
    bool WorkIsAssigned(int WA) const;
    bool WorkIsCLS(int WA) const;
    bool CounselIsCLS(int CA) const;
    // "Unassigned" first unless StrictlyNames; then every fee earner, or with
    // PartNo (not -1) those with work in that part (none without the part).
    void GetFeeEarnerNames(QStringList& List, int PartNo, bool StrictlyNames) const;
    void GetCounselNames(QStringList& List, bool StrictlyNames) const;
    // Appends (without clearing) the categories that fit the funding
    // display CatType (a TBillType).
    void GetCategoryNames(QStringList& List, uint8_t CatType) const;
    int FeeEarnerCountForPart(int PartIndex) const;
    // More than one category / more than one fee earner in the bill.
    bool ExportingMultipleCategories() const { return FCategories->Count() > 1; }
    bool ExportingMultipleFeeEarners() const { return FFeeEarners->Count() > 1; }
    bool FeeEarnerHasPendingWork(const TFeeEarner* FE) const;
    bool CounselHasPendingWork(const TCounsel* Counsel) const;
    bool CounselHasWorkRC(const QString& CounselName, int RateClass, bool Exporting) const;
    // Summary-assessment amounts, which hold money without attendances.
    bool CounselHasNonRCWork(const QString& CounselName) const;
    bool CategoryHasNonRCWork(const QString& CategoryName) const;
    // Exported work of the category (by its own name) in any part.
    bool CategoryHasWork(const QString& CategoryName) const;
    // Legal-aid counsel with work; when exporting, the events the case plan
    // bills as the solicitor's do not count.
    bool HasLACounselFees(bool Exporting);
    bool HasLeadingCounsel() const;
    bool HasCLSCategories() const;
    bool HasIPCategories() const;
    // The rates in the part of the fee earner's category (schedule category
    // with Sch); null when any of them is missing.
    TRatesClass* RatesFromFE(const QString& FEName, int PartIndex, bool Sch) const;
    TRatesClass* RatesFromFE(const TFeeEarner* FE, int PartIndex, bool Sch) const;

    // The fee earner behind an assignment and the default fee earner, the
    // first of the list (billwork.cpp)
    int FeeEarnerIndexFromWA(int WA) const;
    QString FeeEarnerInitialsFromWA(int WA) const;
    int DefaultFeeEarner() const;
    // Moves fee earner Value to the top, keeping the assignments right.
    void SetDefaultFeeEarner(int Value);
    QString DefaultFeeEarnerStr() const;

private:
    // Every part's factor 1.0, or its inter-partes limitation's factor when
    // the part built alone incurs more profit costs than its budget allows.
    void CostsBudgetLimitationFactors(TCostsBudgetFeed& Budget, TBillFeedSchedules& Schedules);
    // Set while the bill is destroyed: work going with it does not reset the
    // fee earners' has-work answers.
    bool FClosingBill = false;

    // Costs-budget calculation, phase coding and the split of routine items
    std::unique_ptr<std::vector<TTaskPC>> FTaskPCs;
    std::unique_ptr<std::vector<TPhasePC>> FPhasePCs;

    // Stored form, narrative and display switches
    std::unique_ptr<TGridObject> FExportOptions;
    std::unique_ptr<TkrDataList> FPendingAtts;
    std::unique_ptr<TDisbursementList> FPendingDisbs;
    QString FNarrative;
    QString FValueOfAssets;
    QString FCurrentPartyTaskCode;
    QString FDefaultFileLocation;
    bool FShowFormColumns = true;
    bool FExpandCLSAbbreviations = true;
    bool FShowPTAColumns = false;
    bool FNeedProcEventValidation = false;
    uint8_t FPTAMode = 0;

    // The export choices as the body needs them: a missing class cannot be
    // stepped over in the binary forms.
    TKRPersistent* StoredExportOptions(QStringView Form) const;
    void BillCreateStoredForm();

    // Budget phases, phase coding and the narrative window's tabs
    std::unique_ptr<TkrDataList> FCostsBudgetPhases;
    std::unique_ptr<TkrDataList> FOpponentBudgets;
    std::unique_ptr<TNarrativeTabs> FNarrativeTabs;
    TBudgetCalcMode FBudgetCalcMode = bcmBudget;
    int32_t FDefaultJCodePhase = 0;
    int32_t FDefaultBudgetPhase = 0;

    std::unique_ptr<TkrDataList> FParts;
    std::unique_ptr<TkrDataList> FParties;
    std::unique_ptr<TkrDataList> FCategories;
    std::unique_ptr<TVAT> FVAT;
    std::unique_ptr<TCaseDetails> FCaseDetails;
    TSetAdditionalInfo FSetAdditionalinfo = saiByCode;
    bool FNoCodesForBlankDescriptions = true;
    std::unique_ptr<TkrDataList> FFeeEarners;
    std::unique_ptr<TkrDataList> FCounsel;
    std::unique_ptr<TkrDataList> FWorkAssignments;
    std::unique_ptr<TkrDataList> FCounselAssignments;
    std::unique_ptr<TkrDataList> FSuccessFees;
    std::unique_ptr<TEnhancementSettings> FEnhancement;
    uint8_t FShowCLSIP = btAll;
    int FRatesByCategoryIndex = -1;
    std::unique_ptr<TkrList> FRatesByCategoryList;
    std::array<std::unique_ptr<TkrList>, 22> FBillLists;
    void CreateBillLists();

    // While the parts' work is fed to an export the work does not change, so
    // each part's funding answers (the whole-part scans the feed asks again
    // and again) are worked out once. Only the feeding thread, named by
    // FFundingFeeder, keeps and reads them.
    friend class TFundingAnswersKept;
    struct TFundingAnswer
    {
        const TPart* Part; // null: the whole bill
        bool CLS;
        bool Exporting;
        bool Has;
    };
    mutable std::vector<TFundingAnswer> FFundingAnswers;
    std::atomic<const void*> FFundingFeeder{nullptr};
};

// Keeps the bill's funding answers while it lives (the feed of the parts'
// work to an export). A bracket inside another, or on another thread while
// one is open, does nothing.
class TFundingAnswersKept
{
public:
    explicit TFundingAnswersKept(TBill& Bill);
    ~TFundingAnswersKept();
    TFundingAnswersKept(const TFundingAnswersKept&) = delete;
    TFundingAnswersKept& operator=(const TFundingAnswersKept&) = delete;

private:
    TBill* FBill;
};

// Makes the data classes of this folder (and of the folders below) known.
void RegisterBillClasses();
