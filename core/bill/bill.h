// The one bill of a case file and its lists: parts, parties and categories.
#pragma once

#include "core/framework/krlist.h"
#include "core/model/autocoding.h"
#include "core/model/category.h"
#include "core/model/global.h"
#include "core/model/linkedlist.h"
#include "core/model/party.h"
#include "core/work/attlist.h"
#include "core/model/rates.h"
#include "core/work/counsel.h"
#include "core/work/feeearner.h"
#include "core/work/disbursement.h"
#include "core/work/timedattendance.h"
#include "core/work/vat.h"

#include <memory>

class TCaseDetails;
class TEnhancementSettings;

class TBill : public TKRGlobal, public TVATOwner, public TRatesBill, public TAutoCodingBill, public TCategoryBill,
              public TLinkedListBill, public TFeeEarnerBill, public TCounselBill, public TDisbursementBill,
              public TPartyBill, public TAttendanceListBill, public TAttendanceBill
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
    int FindCAIndex(const QString& CounselName) const;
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

    // What a disbursement asks of its bill.
    void SuccessFeeParts(int Position, int& Count, int& ExcludedCount) const override;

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

private:
    std::unique_ptr<TkrDataList> FParts;
    std::unique_ptr<TkrDataList> FParties;
    std::unique_ptr<TkrDataList> FCategories;
    std::unique_ptr<TVAT> FVAT;
    std::unique_ptr<TCaseDetails> FCaseDetails;
    TSetAdditionalInfo FSetAdditionalinfo = saiByCode;
    bool FNoCodesForBlankDescriptions = false;
    std::unique_ptr<TkrDataList> FFeeEarners;
    std::unique_ptr<TkrDataList> FCounsel;
    std::unique_ptr<TkrDataList> FWorkAssignments;
    std::unique_ptr<TkrDataList> FCounselAssignments;
    std::unique_ptr<TkrDataList> FSuccessFees;
    std::unique_ptr<TEnhancementSettings> FEnhancement;
};

// Makes the data classes of this folder (and of the folders below) known.
void RegisterBillClasses();
