// The schedules of the bill of costs: the export-side tree into which each
// export rebuilds the bill.
//
// The generic schedules walk the bill's work and ask, for every record,
// which part and list take it; the bill's answers route the work into bill
// parts (with phase lines when the bill is grouped by bill phase) and their
// rows: procedural steps, party work by category, documents, travel and
// waiting, costs of assessment and miscellaneous disbursements. Once built,
// the schedules calculate every part, the success fees and the costs
// draftsman's fees in the order the bill's options ask, the bill-wide
// legal-aid split (core, enhancement, advocacy, the family advocacy scheme
// and the care 2007 fixed fee) and, for phase bills, the phase summary that
// sets the costs before and after the budget against it.
//
// The legal-aid schedule printed with a bill converts the finished bill
// into parts of its own (CLSScheduleParts); while CLSSchedule is set, the
// parts list and the calculation use those.
#pragma once

#include "core/framework/currency.h"
#include "export/billmodel/exportingbillpart.h"
#include "export/model/exportingschedules.h"

#include <QtCore/QString>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class TExportingBill;
class TExportingBillPhase;
class TExportingList;

// One row of the phase summary of a bill grouped by phase.
class TBillPhaseSummaryItem : public TkrObj
{
public:
    explicit TBillPhaseSummaryItem(TGridObject* aParent = nullptr);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    const QString& PhaseName() const { return FPhaseName; }
    void SetPhaseName(const QString& Value) { FPhaseName = Value; }
    // 0 is the unassigned phase.
    int32_t PhaseID() const { return FPhaseID; }
    void SetPhaseID(int32_t Value) { FPhaseID = Value; }
    Currency Budget() const { return FBudget; }
    void SetBudget(Currency Value) { FBudget = Value; }
    Currency PreBudgetCosts() const { return FPreBudgetCosts; }
    void SetPreBudgetCosts(Currency Value) { FPreBudgetCosts = Value; }
    Currency PostBudgetCosts() const { return FPostBudgetCosts; }
    void SetPostBudgetCosts(Currency Value) { FPostBudgetCosts = Value; }
    Currency NonBudgetCosts() const { return FNonBudgetCosts; }
    void SetNonBudgetCosts(Currency Value) { FNonBudgetCosts = Value; }
    bool HasBlankDisbsPreBudget() const { return FHasBlankDisbsPreBudget; }
    bool HasBlankDisbsPostBudget() const { return FHasBlankDisbsPostBudget; }
    bool HasBlankDisbsNonBudget() const { return FHasBlankDisbsNonBudget; }
    int32_t SortOrder() const { return FSortOrder; }
    void SetSortOrder(int32_t Value) { FSortOrder = Value; }

    // The identifier by which equal sort orders are ordered: 25 sorts where
    // 130 does.
    int32_t PhaseSortID() const { return FPhaseID == 25 ? 130 : FPhaseID; }
    Currency TotalCosts() const { return FPreBudgetCosts + FPostBudgetCosts; }
    // Against the budget: the post-budget costs, or all the phase's costs
    // when the bill's budget mode counts all costs.
    Currency Difference() const;
    // Two decimals, no grouping.
    QString DifferenceStr() const;

    // The gathered values back to nothing; identity and budget are kept.
    void Clear();
    // The values of a calculated phase line: its incurred, anticipated and
    // non-budgeted sub-parts' net totals and blank disbursements.
    void AddValues(TExportingBillPhase* Phase);
    // The blank mark where a blank disbursement lies among the costs and
    // the document marks them, else the amount.
    QString PreBudgetCostsStrF(const QString& Format) const;
    QString PostBudgetCostsStrF(const QString& Format) const;
    QString TotalCostsStrF(const QString& Format) const;

    TDataAnswer TranslateDataObj(TExportingTemplate* T, const QString& PreText, const QString& PostText,
                                 const QString& Obj, const QString& Field, const QString& Format) override;

    // The blank flags, as a phase line reports them.
    void MarkBlankDisbs(bool PreBudget, bool PostBudget, bool NonBudget);

    // What the row has gathered from the calculated phase lines, so that a
    // second calculation of copies of them (the legal-aid schedule's) can
    // gather its own and the bill's come back after.
    struct TFigures
    {
        Currency PreBudgetCosts;
        Currency PostBudgetCosts;
        Currency NonBudgetCosts;
        bool BlankPreBudget = false;
        bool BlankPostBudget = false;
        bool BlankNonBudget = false;
    };
    TFigures Figures() const;
    void SetFigures(const TFigures& Value);

private:
    QString MarkedMoney(Currency Amount, bool Blank, const QString& Format) const;

    QString FPhaseName;
    int32_t FPhaseID = -1;
    Currency FBudget;
    Currency FPreBudgetCosts;
    Currency FPostBudgetCosts;
    bool FHasBlankDisbsPostBudget = false;
    bool FHasBlankDisbsPreBudget = false;
    Currency FNonBudgetCosts;
    bool FHasBlankDisbsNonBudget = false;
    int32_t FSortOrder = 0;
};

class TExportingBillSchedules : public TExportingSchedules
{
public:
    explicit TExportingBillSchedules(TGridObject* aParent = nullptr);
    ~TExportingBillSchedules() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // The owning bill document, or null.
    TExportingBill* Bill() const;

    // ---- Bill-wide legal-aid totals --------------------------------------
    Currency CoreVat() const { return FCoreVat; }
    void SetCoreVat(Currency V) { FCoreVat = V; }
    Currency EnhVat() const { return FEnhVat; }
    void SetEnhVat(Currency V) { FEnhVat = V; }
    Currency AdvVat() const { return FAdvVat; }
    void SetAdvVat(Currency V) { FAdvVat = V; }
    Currency TotalCore() const { return FTotalCore; }
    void SetTotalCore(Currency V) { FTotalCore = V; }
    Currency TotalEnh() const { return FTotalEnh; }
    void SetTotalEnh(Currency V) { FTotalEnh = V; }
    Currency TotalAdv() const { return FTotalAdv; }
    void SetTotalAdv(Currency V) { FTotalAdv = V; }
    Currency FAS() const { return FFAS; }
    void SetFAS(Currency V) { FFAS = V; }
    Currency FixedFee() const { return FFixedFee; }
    void SetFixedFee(Currency V) { FFixedFee = V; }

    // ---- The legal-aid schedule, the phase summary, the chronology ------
    TExportingList* CLSScheduleParts() const { return FCLSScheduleParts.get(); }
    // Set by the column bill while it writes the legal-aid schedule. Use
    // TCLSScheduleScope, which sets it back on every path.
    bool CLSSchedule() const { return FCLSSchedule; }
    void SetCLSSchedule(bool Value) { FCLSSchedule = Value; }
    TExportingList* PhaseSummary() const { return FPhaseSummary.get(); }
    int PhaseSummaryCount() const;
    TBillPhaseSummaryItem* PhaseSummaryRow(int Index) const;
    TExportingList* Chronology() const { return FChronology.get(); }
    bool DoingChronology() const { return FDoingChronology; }
    void SetDoingChronology(bool Value) { FDoingChronology = Value; }
    bool VatFromCoreEnh() const { return FVatFromCoreEnh; }
    void SetVatFromCoreEnh(bool Value) { FVatFromCoreEnh = Value; }

    // ---- Phase-summary totals --------------------------------------------
    bool HasBlankDisbsPreBudget() const { return FHasBlankDisbsPreBudget; }
    bool HasBlankDisbsPostBudget() const { return FHasBlankDisbsPostBudget; }
    bool HasBlankDisbsNonBudget() const { return FHasBlankDisbsNonBudget; }
    Currency PreBudgetCosts() const { return FPreBudgetCosts; }
    void SetPreBudgetCosts(Currency V) { FPreBudgetCosts = V; }
    Currency PostBudgetCosts() const { return FPostBudgetCosts; }
    void SetPostBudgetCosts(Currency V) { FPostBudgetCosts = V; }
    Currency NonBudgetCosts() const { return FNonBudgetCosts; }
    void SetNonBudgetCosts(Currency V) { FNonBudgetCosts = V; }
    Currency BudgetTotal() const { return FBudgetTotal; }
    void SetBudgetTotal(Currency V) { FBudgetTotal = V; }
    Currency TotalPrePostBudgetCosts() const { return FPreBudgetCosts + FPostBudgetCosts; }
    Currency TotalBudgetedCosts() const { return TotalPrePostBudgetCosts() + FNonBudgetCosts; }
    QString PreBudgetCostsStrF(const QString& Format) const;
    QString PostBudgetCostsStrF(const QString& Format) const;
    QString NonBudgetCostsStrF(const QString& Format) const;
    QString TotalBudgetedCostsStrF(const QString& Format) const;
    QString TotalPrePostBudgetCostsStrF(const QString& Format) const;

    // ---- Building ----------------------------------------------------------
    // One row per phase of the bill document's grouping, in creation order;
    // nothing without an owning bill.
    void CreatePhaseSummary() override;
    // The rows' sums into the schedules' totals and flags.
    void CalculatePhaseSummaryTotals();
    // The unassigned row gains the exported, non-blank disbursements.
    void AddSFDisbsToPhaseSummary(TDisbursementList* Disbursements) override;
    // A calculated phase line's values into the first row of its phase.
    void AddPhaseSummaryValues(TExportingBillPhase* Phase);
    // A costs draftsman's fee placed in a phase's budgeted work, net of VAT,
    // into the first row of its phase: the unassigned row states only
    // non-budgeted costs, so there it counts with them.
    void AddCDFeeToPhaseSummary(const TExportingBillPhase* Phase, Currency Net);
    // Enhancement and summary lines of every part (of every phase sub-part
    // when grouped by bill phase).
    void CreateEnhAndSummaries() override;
    // A step the document wants gets its line in its part (and, for a
    // phase bill showing the chronology, its two copies); false keeps its
    // work out.
    bool AddProc(TGridItem* Ob) override;
    void AddAssessment(TGridItem* BillPart) override;
    // The legal-aid schedule from the finished bill: the parts that go into
    // it converted, their rates where the bill shows them, calculated, with
    // the bill's item numbers. Called while CLSSchedule is set.
    void ConvertToCLSSchedule();
    bool NeedsDocumentsSchedules() const;
    bool CanShowFixedFee() const;
    bool GroupsByBillPhase() const override { return PartsByPhase() == pbpBill; }
    TFeedSchedulesKind FeedKind() const override { return TFeedSchedulesKind::Bill; }
    void AddDefaultCategory(TGridItem* Ob) override;
    void AddPartDetails(TGridItem* Ob) override;

    // ---- Calculation ---------------------------------------------------------
    // Every part (the legal-aid schedule's while CLSSchedule is set), the
    // fees, the totals; then the phase summary's totals.
    void Calculate(bool CalcCDFees, TkrDataType DT) override;
    void InitialiseValues() override;
    void CalculateScheduleTotals() override;
    void AddPartTotalsToSchedule(TExportingPart* Pt) override;

    // ---- Finishing -----------------------------------------------------------
    void Clear() override;
    // The parts and their lines, the phase summary by sort order, then the
    // chronology by date.
    void Sort() override;
    void SetChronologySortDates();

    TDataAnswer TranslateDataObj(TExportingTemplate* T, const QString& PreText, const QString& PostText,
                                 const QString& Obj, const QString& Field, const QString& Format) override;
    void WriteNamedTotals(TXmlNode Node, bool IP, bool CLS) override;

    // The inter-partes profit costs the bill of costs prints for the bill
    // parts exported as export part PartNo, counsel's attendances among
    // them, as the totals engine works them out (once a calculation);
    // false without a result.
    bool BilledProfitOfPart(int32_t PartNo, Currency& Profit);

protected:
    std::unique_ptr<TExportingPart> CreatePart(TGridItem* Pt) override;
    std::unique_ptr<TExportingSchItem> CreateLine(TGridObject* Parent, int32_t NaturalOrder, TGridList* ParentList,
                                                  TkrDataType DT) override;
    int32_t ExportPartNo(TPart* Pt) override;
    TkrExportOptions* DocumentExportOptions() override;
    TGridList* PartsList(TGridItem* Pt) override;
    bool WantsCombine(TPart* Pt, TkrDataType DT, TGridItem* Work) override;
    int32_t CDFeeActualExportPart(TPart* Pt) const override;
    TGridList* TargetList(TExportingPart* EP, TkrDataType ListDataType, TGridItem* Work, TRateClass RC,
                          TGridObject*& EP2) override;
    // Success fees before the costs draftsman's fees when those include
    // them, after them otherwise.
    void AfterCalculateAllParts() override;
    void AfterCalculateCDFees() override;
    void AfterFinishedCalculation() override;
    void AdjustCDFeeProfit(Currency& ProfitCLS, Currency& ProfitIP) override;
    TExportingPart* CDFeeTarget(TExportingPart* EP) override;
    TExportingPart* SuccessFeeTarget(TExportingPart* EP, bool IsCosts, Currency Amount) override;
    void AddSuccessFeeToPart(TExportingPart* EP, TExportingSchItem* Fee) override;
    void AddCounselSuccessFeeToPart(TExportingPart* EP, TExportingSchItem* Fee, bool IsLeader) override;
    // The claims of the fees as the bill claims its rows.
    TSuccessFeeClaimRule SuccessFeeClaimRule() const override;

private:
    void AddPhaseLines(TExportingBillPart* Part);
    // The first summary row of a phase (0: the unassigned row); none
    // without one.
    TBillPhaseSummaryItem* RowOfPhase(int32_t PhaseID) const;
    TBillPhaseSummaryItem* UnassignedRow() const;
    QString MarkedMoney(Currency Amount, bool Blank, const QString& Format) const;

    Currency FCoreVat;
    Currency FEnhVat;
    Currency FAdvVat;
    Currency FTotalCore;
    Currency FTotalEnh;
    Currency FTotalAdv;
    std::unique_ptr<TExportingList> FCLSScheduleParts;
    bool FCLSSchedule = false;
    Currency FFAS;
    Currency FFixedFee;
    std::unique_ptr<TExportingList> FPhaseSummary;
    std::unique_ptr<TExportingList> FChronology;
    bool FHasBlankDisbsPreBudget = false;
    bool FHasBlankDisbsPostBudget = false;
    Currency FPreBudgetCosts;
    Currency FPostBudgetCosts;
    Currency FNonBudgetCosts;
    Currency FBudgetTotal;
    bool FDoingChronology = false;
    bool FHasBlankDisbsNonBudget = false;
    bool FVatFromCoreEnh = false;
    // The engine's profit costs by export part, worked out at most once a
    // calculation.
    std::map<int32_t, Currency> FBilledProfit;
    bool FBilledProfitWorked = false;
};

// Holds CLSSchedule set while the legal-aid schedule is written and sets it
// back however the writing ends, with the schedules' totals and the phase
// summary those of the bill's own parts again.
class TCLSScheduleScope
{
public:
    explicit TCLSScheduleScope(TExportingBillSchedules* Schedules);
    ~TCLSScheduleScope();
    TCLSScheduleScope(const TCLSScheduleScope&) = delete;
    TCLSScheduleScope& operator=(const TCLSScheduleScope&) = delete;

private:
    TExportingBillSchedules* FSchedules;
    std::vector<TBillPhaseSummaryItem::TFigures> FPhaseFigures;
};
