// One part of an exported bill of costs.
//
// Beside what every export part holds, a bill part keeps the bill's
// sections in bill order (procedural steps, party work in nine positions,
// documents, travel and waiting, miscellaneous disbursements, a work-done
// summary, costs of assessment), the split of legal-aid profit into core
// costs, advocacy and enhancement, the family advocacy scheme fees, and the
// sub-parts by phase when the bill groups its parts by bill phase.
//
// The bill schedules make one part per exported part of the bill and route
// every work record to a list of one of its rows, which the part finds by
// key or makes (the Find operations). Then the part builds its summaries and
// enhancement lines, calculates, sorts and, for a legal-aid schedule, is
// converted; the column bills walk the finished part.
#pragma once

#include "core/framework/currency.h"
#include "export/billmodel/billlinetypes.h"
#include "export/billmodel/ownerwalk.h"
#include "export/model/exportingpart.h"
#include "export/options/exportoptiontypes.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>
#include <memory>

class TCategory;
class TExportingBill;
class TExportingBillContainerItem;
class TExportingBillPartyCatSchItem;
class TExportingBillPartyWorkSchItem;
class TExportingBillPhase;
class TExportingBillProcSchItem;
class TExportingBillSchItem;
class TExportingBillSchedules;
class TExportingBillSectionProperties;
class TExportingList;
class TFeeEarner;
class TkrExportOptions;
class TPartyWork;
class TProceduralStep;

// The split of profit while a list of lines is added up.
class TBillCalcObj
{
public:
    Currency ProfitIP;
    Currency AdvocacyCLS;
    Currency CoreCLS;
    Currency EnhCLS;
    Currency AmountForSF;

    Currency ProfitCLS() const { return CoreCLS + AdvocacyCLS + EnhCLS; }
    Currency Profit() const { return ProfitCLS() + ProfitIP; }

    void Clear() { *this = TBillCalcObj(); }
    void Assign(const TBillCalcObj& BCO) { *this = BCO; }
    void Merge(const TBillCalcObj& BCO);
    void IncProfitIP(Currency Amount) { ProfitIP += Amount; }
    void IncCoreCLS(Currency Amount) { CoreCLS += Amount; }
    void IncAdvocacyCLS(Currency Amount) { AdvocacyCLS += Amount; }
    void IncEnhCLS(Currency Amount) { EnhCLS += Amount; }
    void IncAmountForSF(Currency Amount) { AmountForSF += Amount; }
    // Each field the VAT at VatRate on BCO's, to the penny.
    void CalcAsVatOn(const TBillCalcObj& BCO, Currency VatRate);
};

class TExportingBillPart : public TExportingPart
{
public:
    explicit TExportingBillPart(TGridObject* aParent = nullptr);
    ~TExportingBillPart() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // ---- Lists (owned, with their rows) ---------------------------------
    TExportingList* ProcSteps() const { return FProcSteps.get(); }
    TExportingList* PartyWorkBeforeProc() const { return FPartyWorkBeforeProc.get(); }
    TExportingList* PartyWorkAfterProc() const { return FPartyWorkAfterProc.get(); }
    TExportingList* PartyWork() const { return FPartyWork.get(); }
    TExportingList* PartyWorkAfterDocuments() const { return FPartyWorkAfterDocuments.get(); }
    TExportingList* PartyWorkAfterTW() const { return FPartyWorkAfterTW.get(); }
    TExportingList* PartyWorkAfterWorkDone() const { return FPartyWorkAfterWorkDone.get(); }
    TExportingList* PartyWorkAfterDisbs() const { return FPartyWorkAfterDisbs.get(); }
    TExportingList* PartyWorkAfterSF() const { return FPartyWorkAfterSF.get(); }
    TExportingList* PartyWorkAfterCosts() const { return FPartyWorkAfterCosts.get(); }
    TExportingList* DocumentsList() const { return FDocumentsList.get(); }
    TExportingList* TWList() const { return FTWList.get(); }
    TExportingList* CostsList() const { return FCostsList.get(); }
    TExportingList* MiscDisbs() const { return FMiscDisbs.get(); }
    TExportingList* WorkDoneList() const { return FWorkDoneList.get(); }
    TExportingList* Phases() const { return FPhases.get(); }
    // The list of party work at a position; null for ppNone.
    TExportingList* PartyWorkList(TPartyPosition Position) const;

    // ---- Totals and flags -------------------------------------------------
    Currency TotalCore() const { return FTotalCore; }
    void SetTotalCore(Currency V) { FTotalCore = V; }
    Currency CoreVat() const { return FCoreVat; }
    void SetCoreVat(Currency V) { FCoreVat = V; }
    Currency TotalAdv() const { return FTotalAdv; }
    void SetTotalAdv(Currency V) { FTotalAdv = V; }
    Currency AdvVat() const { return FAdvVat; }
    void SetAdvVat(Currency V) { FAdvVat = V; }
    Currency TotalEnh() const { return FTotalEnh; }
    void SetTotalEnh(Currency V) { FTotalEnh = V; }
    Currency EnhVat() const { return FEnhVat; }
    void SetEnhVat(Currency V) { FEnhVat = V; }
    Currency FAS() const { return FFAS; }
    void SetFAS(Currency V) { FFAS = V; }
    bool AttendingAssessment() const { return FAttendingAssessment; }
    void SetAttendingAssessment(bool V) { FAttendingAssessment = V; }
    bool HasPreBudget() const { return FHasPreBudget; }
    bool HasBudgeted() const { return FHasBudgeted; }
    bool HasNonBudgeted() const { return FHasNonBudgeted; }
    // A part referred to for the success fee on costs (not owned).
    TExportingPart* CostsPartForSF() const { return FCostsPartForSF; }
    void SetCostsPartForSF(TExportingPart* V) { FCostsPartForSF = V; }

    // ---- Owners -------------------------------------------------------
    TExportingBill* ExportingBill() const;
    // The bill schedules that own the part, or null.
    TExportingBillSchedules* BillSchedules() const;
    // The phase line that owns this sub-part, or null.
    TExportingBillPhase* OwnerPhase() const;

    // ---- Finding and making rows ---------------------------------------
    TExportingBillContainerItem* FindEBCItem(TPart* Pt, TkrDataType DT);
    TExportingBillContainerItem* FindWorkDone(Currency VatRate);
    TExportingBillProcSchItem* FindProc(TProceduralStep* Proc);
    TExportingBillPartyWorkSchItem* FindPartyWork(TPartyWork* PtyWk, TkrDataType DT);
    TExportingBillPartyCatSchItem* FindPartyCat(TPartyWork* PtyWk, TCategory* Cat, TFeeEarner* FE, TkrDataType DT);
    TExportingBillPart* FindPhasePart(TkrDataType DT, TGridItem* Ob);

    // ---- Queries --------------------------------------------------------
    bool HasWork(bool CheckProcs) const override;
    bool HasWorkDone() const;
    bool HasProcSteps(TProcStepDetail Detail) const;
    bool HasPartyWork() const;
    bool HasCategory(const QString& CatName) const override;
    unsigned PropertiesPresent(unsigned Wanted) const override;
    bool IsExporting(TkrObj* Pt) const override;
    bool IsExportingSuccessFees() const;
    TLimitBills LimitBillType() const override { return lbBills; }
    bool HasSuccessFee() const override;
    void DeterminePrePostWork();
    void GetPhraseFields(QStringList& sl) const;
    // Exactly one rates line, pointing to part 1.
    bool RatesAreAsPartOne() const;
    // Whether some section overflows into a separate schedule document.
    bool NeedsDocumentsSchedules() const;

    // ---- Rates hooks ------------------------------------------------------
    // MixedRateSources: the exported part mixes work priced from different
    // rates sources and must describe its rates itself.
    bool MergedPartRatesDiffer(TPart* Pt) const override;
    bool MixedRateSources(TkrObj* Pt) const;
    // PrepareRatesCatItem: the default category's rates come first.
    void RatesCategoryAdded(TExportingSchItem* Line, TkrObj* Rates) override;

    // ---- Summaries and enhancement analysis ------------------------------
    void CreateEnhAndSummaries();
    void AddEnhancementLines(TExportingBillSchItem* Line, TExportingBillContainerItem* Row, TExportingList* List,
                             TkrDataType DT);
    void AddToSummaryLine(TExportingBillSchItem* Line, TExportingBillContainerItem* Row, TExportingList* List,
                          TkrDataType DT, TEnhSummaryType Kind, int PeriodicIndex);
    void BuildSummary(TExportingList* List, TExportingList* Summary, TExportingBillContainerItem* Row,
                      TkrDataType DT);
    void AppendEnhancementLines(TExportingList* List, TExportingBillContainerItem* Row, TkrDataType DT);
    void MergeEnhancementLines(TExportingBillContainerItem* Row, TExportingList* List, int ListTag);
    void SetRowEnhClaimType(TExportingBillContainerItem* Row);
    void FinishPartyCat(TExportingBillPartyCatSchItem* CatRow);

    // ---- Calculation -----------------------------------------------------
    void Calculate() override;
    void CalculateItems() override;
    void CalculateDisbTotals(TExportingSchItem* MyItem) override;
    Currency CounselFeesForSF(int32_t CA) const override;
    TGridList* CDFeeList(TGridObject* Ob, TGridObject* Pt) const override;
    void AddCDFeeItem(TGridObject* Ob, TGridObject* Pt) override;
    void AddCDFeeTotals(TExportingSchItem* Item, TCDFeeType FeeType, TExportingDocument* ED) override;

    // ---- Legal-aid schedule, order, template services ------------------
    void ConvertToCLSSchedule(TExportingBillPart* FromPart);
    void DoConvertToCLSSchedule(TExportingBillPart* FromPart);
    void Sort() override;
    void Clear() override;
    static QString ColumnPhrase(const QString& s, const TkrExportOptions* Opt);
    static Currency SummaryAmount(const QString& Template, TGridList* List);
    static int SummaryCount(const QString& Template, TGridList* List);
    static int SummaryPadCount(const QString& Template, TGridList* List);

    // The section whose settings govern the work being handled now; set by
    // each step before use.
    TExportingBillSectionProperties* SectionInForce() const { return FSectionInForce; }

private:
    friend class TBillPartSection;
    void DefaultValues();
    // The section of party work at a position.
    TExportingBillSectionProperties* PartySection(TPartyPosition Position) const;
    TBillAttsClaimType ClaimTypeInForce() const;
    bool SeparateEnhInForce() const;

    // Calculation steps
    // With DisbTotals off, the disbursement lines are left out of the part's
    // totals (a list only looked at).
    void AddUpItems(TExportingList* List, TBillCalcObj& Main, TBillCalcObj& Counsel, bool DisbTotals = true);
    void AddUpSummary(TExportingList* List, TBillCalcObj& Main, TBillCalcObj& Counsel);
    void SortSummary(TExportingList* List, bool ByFeeEarner);
    void CalculateContainer(TExportingBillContainerItem* Row, bool FoldsIntoWorkDone);
    void CalculateContainers(TExportingList* List, TExportingBillSectionProperties* Section, bool FoldsIntoWorkDone,
                             bool SF);
    void CalculatePartyWork(TExportingList* List, bool FoldsIntoWorkDone, bool SF);
    void FoldOrAddToPart(TExportingBillContainerItem* Row, bool FoldsIntoWorkDone, bool AddFAS);
    void AddPhaseTotals(TExportingBillPhase* Phase);
    // Grouped by bill phase, the part's phases' shares of the bill's phase
    // summary add up to the inter-partes profit costs the bill of costs
    // claims for the part: a part whose limitation changed them shares the
    // limited profit among its phases in proportion to their own, to the
    // penny; in the phase summary alone (the bill's phases not printed), any
    // other takes the pence between its phases' rounding and the bill's on
    // its largest phase.
    void ShareProfitAmongPhases();
    // Grouped by bill phase, a row of the bill (a procedural step, a
    // party's work, the documents) is parted among the phases its work lies
    // in, and each piece rounds its summary lines and its VAT apart: the
    // largest piece of each takes the pence between the pieces and the row
    // the bill of costs prints, so that the phases add up to the bill.
    void ShareSplitRowsPence();
    // Grouped by bill phase with a work-done section, each phase's work done
    // is charged VAT apart: the largest of them at each VAT rate takes the
    // pence between their VAT and the VAT of the part's whole work done at
    // that rate, which the bill charges, and its phase sums its parts again.
    void ShareWorkDoneVatPence();
    // The amounts Row's lines give it as its calculation adds them up, the
    // part's totals left as they are; Party: a party's work.
    TBillCalcObj RowAmounts(TExportingBillContainerItem* Row, bool Party);

    // Summaries
    void ContainerEnhAndSummaries(TExportingList* Rows, TExportingBillSectionProperties* Section);
    void PartyWorkEnhAndSummaries(TExportingList* Rows);

    // Conversion
    bool ConvertOneLine(TExportingBillSchItem* S, TExportingList* Target, TGridObject* Owner, TExportingList* Summary);
    void ConvertLines(TExportingList* Source, TExportingList* Target, TGridObject* Owner, TExportingList* Summary);
    void ConvertContainers(TExportingList* Source, TExportingList* Target, TExportingBillSectionProperties* Section,
                           bool Steps);
    void ConvertPartyWork(TExportingList* Source, TExportingList* Target, TExportingBillSectionProperties* Section);

    std::unique_ptr<TExportingList> FProcSteps;
    // The step FindProc found last, the row of its line and the line's ID.
    struct TLastProc
    {
        const TProceduralStep* Step = nullptr;
        int Row = -1;
        int32_t ID = 0;
    } FLastProc;
    // The question FindPartyCat answered last, and the row it found there.
    struct TLastPartyCat
    {
        const TPartyWork* PartyWork = nullptr;
        const TCategory* Category = nullptr;
        const TFeeEarner* FeeEarner = nullptr;
        TkrDataType DT = dtFiles;
        bool ByFE = false;
        TExportingList* Items = nullptr;
        int Row = -1;
        TExportingBillPartyCatSchItem* Line = nullptr;
    } FLastPartyCat;
    std::unique_ptr<TExportingList> FPartyWorkBeforeProc;
    std::unique_ptr<TExportingList> FPartyWorkAfterProc;
    std::unique_ptr<TExportingList> FPartyWork;
    std::unique_ptr<TExportingList> FPartyWorkAfterDocuments;
    std::unique_ptr<TExportingList> FPartyWorkAfterTW;
    std::unique_ptr<TExportingList> FPartyWorkAfterWorkDone;
    std::unique_ptr<TExportingList> FPartyWorkAfterDisbs;
    std::unique_ptr<TExportingList> FPartyWorkAfterSF;
    std::unique_ptr<TExportingList> FPartyWorkAfterCosts;
    std::unique_ptr<TExportingList> FDocumentsList;
    std::unique_ptr<TExportingList> FTWList;
    std::unique_ptr<TExportingList> FCostsList;
    std::unique_ptr<TExportingList> FMiscDisbs;
    std::unique_ptr<TExportingList> FWorkDoneList;
    std::unique_ptr<TExportingList> FPhases;
    Currency FTotalCore, FCoreVat, FTotalAdv, FAdvVat, FTotalEnh, FEnhVat;
    Currency FFAS;
    bool FAttendingAssessment = false;
    bool FHasPreBudget = false;
    bool FHasBudgeted = false;
    bool FHasNonBudgeted = false;
    TExportingPart* FCostsPartForSF = nullptr;
    TExportingBillSectionProperties* FSectionInForce = nullptr;
    kr::billmodel::TOwnerBillMemo FBill;
};

// Brings a section into force for the part's work, and makes it the bill's
// current section for the lines' texts; the ones before come back when it
// ends, on every path.
class TBillPartSection
{
public:
    TBillPartSection(TExportingBillPart& Part, TExportingBillSectionProperties* Section);
    ~TBillPartSection();
    TBillPartSection(const TBillPartSection&) = delete;
    TBillPartSection& operator=(const TBillPartSection&) = delete;

private:
    TExportingBillPart& FPart;
    TExportingBillSectionProperties* FSaved;
    TExportingBillSectionProperties* FSavedCurrent;
};
