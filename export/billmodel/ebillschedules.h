// The schedules of an electronic bill.
//
// Every work line goes into one export part, while the bill's own parts are
// kept as a list of part references, one per e-bill part number, each line
// recording the reference it belongs to. Beside the lines the schedules keep
// the tables an e-bill prints besides its work: the legal team, the
// chronology of procedural steps, the budget phases, the success fees on
// summarily assessed costs, and the summaries by phase, communication,
// activity and fee earner with their totals.
//
// The bill drives one export: notes and parties, the budget figures,
// AddBudgetPhases, CreatePartRefs (a No stops the export), the work of the
// parts, the Court of Protection limitation notes, AddSuccessFeeDisbs for
// each success fee, Calculate, Sort and AssignItemNumbers.
#pragma once

#include "core/framework/currency.h"
#include "export/model/exportingschedules.h"

#include <QtCore/QString>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class TBill;
class TPart;
class TJBill;
class TJBillBudgetPhase;
class TJBillLTMItem;
class TJBillPart;
class TJBillSACItem;
class TJBillSchItem;
class TJBillSummaryItem;
class TProceduralStep;
class TSuccessFee;
class TVAT;

class TJBillSchedules : public TExportingSchedules
{
public:
    explicit TJBillSchedules(TGridObject* aParent = nullptr);
    ~TJBillSchedules() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // ---- Owner and switches -------------------------------------------------
    TJBill* JBill() const;
    bool GroupByActivity() const { return FGroupByActivity; }
    void SetGroupByActivity(bool Value) { FGroupByActivity = Value; }
    bool BudgetHasBeenSet() const;
    bool IsCOP() const;

    // ---- Tables -------------------------------------------------------------
    TExportingList* LTM() const { return FLTM.get(); }
    TExportingList* Chronology() const { return FChronology.get(); }
    TExportingList* BudgetPhases() const { return FBudgetPhases.get(); }
    TExportingList* SAC() const { return FSAC.get(); }
    TExportingList* PartRefs() const { return FPartRefs.get(); }
    TExportingList* PhaseSummary() const { return FPhaseSummary.get(); }
    TExportingList* CommsSummary() const { return FCommsSummary.get(); }
    TExportingList* ActivitySummary() const { return FActivitySummary.get(); }
    TExportingList* FESummary() const { return FFESummary.get(); }
    TJBillPart* PartRef(int Index) const;
    // The reference's PartNoStr, made once for all the lines of its part.
    const QString& PartRefNoText(const TJBillPart& Ref) const;
    // The single export part holding every line; null before any is made.
    TJBillPart* FirstExportPart() const;

    // ---- Building -----------------------------------------------------------
    // The part references of the bill's exported parts; false when the user
    // declines to go on with settings the e-bill cannot calculate.
    bool CreatePartRefs(TGridItem* BillOb);
    // The question asked before an e-bill that cannot state what the bill
    // claims is written: what it cannot state, and (Figures) the parts
    // whose figures it would state otherwise. Limit: a part's limit it
    // cannot state. With nothing to blame, the question names the figures
    // alone.
    struct TCombined
    {
        bool Unsupported = false, MixedTypes = false, DifferentPercentages = false, Vat = false, SF = false,
             Limit = false;
    };
    static QString CombineQuestion(const TCombined& C, const QString& Figures = QString());
    // The first reference of the bill part's e-bill part number; none for
    // anything but a bill part.
    TJBillPart* FindPartRef(TGridItem* Pt) const;
    void AddBudgetPhases(TGridItem* BillOb);
    void AddSuccessFeeDisbs(TSuccessFee* Fee);
    void CreateCOPLimitationItems();
    void AssignItemNumbers();
    // The member a piece of work belongs to, found or made; none for a
    // disbursement other than counsel's fee.
    TJBillLTMItem* AddLTM(TGridItem* Work);
    // A member identifier not used yet (ignoring case).
    QString UniqueLTM(const QString& Text) const;

    // ---- Summaries ------------------------------------------------------------
    void CreateSummaries();
    // The adding steps of one line.
    void AddToPhaseSummary(TJBillSchItem* Line);
    void AddToBudgetSummary(TJBillSchItem* Line);
    void AddToPartSummary(TJBillSchItem* Line, bool PreLimitation);
    void AddToCommsSummary(TJBillSchItem* Line);
    void AddToActivitySummary(TJBillSchItem* Line);
    void AddToCOPCommsSummary(TJBillSchItem* Line);
    void AddToFESummary(TJBillSchItem* Line);

    // ---- Totals ---------------------------------------------------------------
    int32_t MainSummaryCount() const { return FMainSummaryCount; }
    int32_t BaseSummaryCount() const { return FBaseSummaryCount; }
    int32_t PhaseSummaryMaxRowCount() const { return FPhaseSummaryMaxRowCount; }
    void SetPhaseSummaryMaxRowCount(int32_t Value) { FPhaseSummaryMaxRowCount = Value; }
    Currency PhaseSummaryTotalCounsel() const { return FPhaseSummaryTotalCounsel; }
    Currency PhaseSummaryTotalProfit() const { return FPhaseSummaryTotalProfit; }
    Currency PhaseSummaryTotalOtherDisbs() const { return FPhaseSummaryTotalOtherDisbs; }
    Currency PhaseSummaryTotalTime() const { return FPhaseSummaryTotalTime; }
    Currency PhaseSummaryTotalSolSF() const { return FPhaseSummaryTotalSolSF; }
    Currency PhaseSummaryTotalCslSF() const { return FPhaseSummaryTotalCslSF; }
    Currency PhaseSummaryTotalVat() const { return FPhaseSummaryTotalVat; }
    Currency PhaseSummaryTotalATEIPremium() const { return FPhaseSummaryTotalATEIPremium; }
    Currency SACProfit() const { return FSACProfit; }
    Currency SACCounsel() const { return FSACCounsel; }
    Currency SACDisbs() const { return FSACDisbs; }
    Currency SACSolSF() const { return FSACSolSF; }
    Currency SACCslSF() const { return FSACCslSF; }
    Currency SACVatOnSolSF() const { return FSACVatOnSolSF; }
    Currency SACVatOnCslSF() const { return FSACVatOnCslSF; }
    Currency SACTotalSF() const { return FSACTotalSF; }
    Currency PartRefTotalOtherDisbs() const { return FPartRefTotalOtherDisbs; }
    Currency PartRefTotalCounsel() const { return FPartRefTotalCounsel; }
    Currency PartRefTotalCounselSF() const { return FPartRefTotalCounselSF; }
    Currency PartRefTotalCounselSFVAT() const { return FPartRefTotalCounselSFVAT; }
    Currency PartRefTotalProfit() const { return FPartRefTotalProfit; }
    Currency PartRefTotalSolSF() const { return FPartRefTotalSolSF; }
    Currency PartRefATEIPremium() const { return FPartRefATEIPremium; }
    Currency PartRefVATTotal() const { return FPartRefVATTotal; }
    Currency CommsSummaryTotalTime() const { return FCommsSummaryTotalTime; }
    Currency CommsSummaryTotalProfit() const { return FCommsSummaryTotalProfit; }
    Currency CommsSummaryTotalDisbs() const { return FCommsSummaryTotalDisbs; }
    Currency ActivitySummaryTotalProfit() const { return FActivitySummaryTotalProfit; }
    Currency ActivitySummaryTotalProfitVat() const { return FActivitySummaryTotalProfitVat; }
    Currency FESummaryTotalTime() const { return FFESummaryTotalTime; }
    Currency FESummaryTotalProfit() const { return FFESummaryTotalProfit; }

    Currency PartRefTotalBaseCosts() const
    {
        return FPartRefTotalProfit + FPartRefTotalCounsel + FPartRefTotalOtherDisbs;
    }
    Currency PartRefGrandTotal() const
    {
        return PartRefTotalBaseCosts() + FPartRefTotalSolSF + FPartRefTotalCounselSF + FPartRefVATTotal
               + FPartRefATEIPremium;
    }
    Currency PartRefTotalBill() const { return PartRefGrandTotal() + FSACTotalSF; }
    Currency PhaseSummaryTotalBaseCosts() const
    {
        return FPhaseSummaryTotalCounsel + FPhaseSummaryTotalOtherDisbs + FPhaseSummaryTotalProfit;
    }
    Currency PhaseSummaryTotalCosts() const
    {
        return PhaseSummaryTotalBaseCosts() + FPhaseSummaryTotalSolSF + FPhaseSummaryTotalCslSF
               + FPhaseSummaryTotalVat + FPhaseSummaryTotalATEIPremium;
    }
    Currency PhaseSummaryTotalBill() const { return PhaseSummaryTotalCosts() + FSACTotalSF; }
    // The whole claim: the grand total and the success fees on the costs
    // summarily assessed, which the bill claims with the part's costs.
    Currency TotalBill() const { return IsCOP() ? GrandTotalIP() + FSACTotalSF : PhaseSummaryTotalBill(); }
    // Minutes as hours to four places, ties to even.
    Currency PhaseSummaryTotalTimeFractionalHours() const;
    Currency CommsSummaryTotalTimeFractionalHours() const;
    Currency FESummaryTotalTimeFractionalHours() const;

    // The texts of the totals by their names ("PhaseSummaryTotalTimeStr"
    // and so on): empty for zero; the phase time and its hours as plain
    // numbers, every other one by the money pattern. Empty for an unknown
    // name.
    QString TotalStr(const QString& Name) const;

    // ---- Overrides ----------------------------------------------------------
    // "GRANDTOTALIP" is the whole claim (TotalBill), as a notice quotes it;
    // every other name as the schedules answer it.
    TDataAnswer TranslateDataObj(TExportingTemplate* T, const QString& PreText, const QString& PostText,
                                 const QString& Obj, const QString& Field, const QString& Format) override;
    TFeedSchedulesKind FeedKind() const override { return TFeedSchedulesKind::JBill; }
    // The claims of the fees as the bill claims its rows; the e-bill claims
    // the fees on the costs summarily assessed and on the costs of
    // assessment whatever its settings.
    TSuccessFeeClaimRule SuccessFeeClaimRule() const override;
    bool SuccessFeeClaimedOn(TkrDataType) const override { return true; }
    // A Court of Protection bill claims no success fee: its costs
    // draftsman's fees are worked without them.
    bool ClaimsSolicitorsFees() const override { return !IsCOP(); }
    // The limits the e-bill states (LimitStated).
    bool StatesLimitOf(int PartIndex) const override;
    void Calculate(bool CalcCDFees, TkrDataType DT) override;
    void CalculateCDFees() override;
    void Clear() override;
    void Sort() override;
    bool AddProc(TGridItem* Ob) override;
    void AddDefaultCategory(TGridItem*) override {}
    bool GroupsByPhase() const override { return true; }
    bool TreatEmailsAsLetters() const override;
    bool WantedForExport(TGridItem* Ob, TkrDataType DT) override;
    TGridList* GetTarnwickPartsList() override;
    // The e-bill part's answer: a line for summarily assessed costs only.
    TExportingTotalsItem* FindTarnwickTotals(TExportingPart* EP, TkrObj* MyItem, TRateClass RC) override;

    // The rows of the costs summarily assessed in the part Ref.
    std::vector<TJBillSACItem*> SACOf(const TJBillPart& Ref) const;
    // The inter-partes lines of profit costs of the part Ref, in every part.
    std::vector<TJBillSchItem*> ProfitLinesOf(const TJBillPart& Ref) const;

protected:
    std::unique_ptr<TExportingPart> CreatePart(TGridItem* Pt) override;
    std::unique_ptr<TExportingSchItem> CreateLine(TGridObject* Parent, int32_t NaturalOrder, TGridList* ParentList,
                                                  TkrDataType DT) override;
    int32_t ExportPartNo(TPart*) override { return 1; }
    TkrExportOptions* DocumentExportOptions() override;
    TGridList* TargetList(TExportingPart* EP, TkrDataType DT, TGridItem* Work, TRateClass RC,
                          TGridObject*& EP2) override;
    bool WantsCombine(TPart* Pt, TkrDataType DT, TGridItem* Work) override;
    bool IsEBillPart(TExportingPart*) const override { return true; }
    // A Court of Protection bill prints its total beside its profit costs,
    // disbursements and VAT: the sum of the three to the penny, as printed.
    Currency GetGrandTotal() const override;

private:
    int32_t NextNumber();
    // The VAT setting of the bill the schedules export (null without one).
    const TVAT* OwnerBillVAT() const;
    // The totals processor's lines of a step's summarily assessed costs:
    // on its part reference, and counsel's success fee on them.
    void AddTarnwickProc(TProceduralStep* Step, TBill* Bill, TJBillPart* Ref, TJBillSACItem* Row);
    void AllocateEntries();
    // Every line and part states the claims: each bill part's lines the
    // share of their costs its limit leaves (the recoverable percentage),
    // and the fee's share of it after the limit as a percentage of their
    // costs (the fee's own where nothing changed it), at the share's VAT
    // rate; the summarily assessed costs' rows the same percentage. A part
    // reference states its bill parts' recoverable share together and one
    // percentage of their fees. Schedules fed without a bill have no claim
    // and state their lines as they are.
    void StateClaims();
    // The bill part's inter-partes limit is one the e-bill states.
    bool LimitStated(const TPart& Pt) const;
    // The bill parts (by index) a part reference states.
    std::vector<int> BillPartsStatedBy(const TJBillPart& Ref) const;
    // The bill parts that share one claim of a success fee as the bill
    // claims it, with the part references that state them: all the parts
    // assigned to a fee, or each part reference's alone where the fee is
    // claimed with each part (all of them together with WholeFees: the fee
    // as a whole, which its cap holds). A reference that merges parts with
    // different fees is in the claim of each.
    struct TFeeClaimGroup
    {
        const TSuccessFee* Fee = nullptr;
        int FeeIndex = -1;
        std::vector<TJBillPart*> Refs;
        std::vector<int> BillParts;
        // The line is work of one of the claim's bill parts.
        bool Holds(const TJBillSchItem& Line) const;
    };
    std::vector<TFeeClaimGroup> SuccessFeeClaims(bool WholeFees = false) const;
    // The claims whose fee and VAT the e-bill states to the penny: a capped
    // fee as a whole, else each as the bill claims it.
    std::vector<TFeeClaimGroup> SolicitorFeeGroups() const;
    std::vector<TJBillSchItem*> ProfitLinesOf(const TFeeClaimGroup& Claim) const;
    std::vector<TJBillSACItem*> SACOf(const TFeeClaimGroup& Claim) const;
    // Each part states the profit costs and VAT of the bill of costs (of a
    // part a limit cuts, what the claim's limit leaves): its lines add up
    // every item exactly, while the bill rounds each of its lines and rows
    // to the penny, so the pence between the two go onto the part's largest
    // line. A part whose lines are not the bill's work to within rounding
    // keeps its own sums.
    void TakeBilledPence();
    // Each counsel's success fee is the fee on all that counsel's fees, as
    // the totals engine works it, rounded once: the lines' fees are whole
    // pence, and the largest line takes what the summarily assessed costs'
    // rows and the other lines leave of it.
    void TakeCounselSFPence();
    // A Court of Protection bill states each line's VAT to the penny: the
    // rows of counsel's fees charged VAT at their rate add up, in each part,
    // to the VAT on the part's fees rounded once, the largest row carrying
    // what the rows' rounding leaves. VAT counsel recorded on a fee is the
    // fee's own and stays.
    void TakeCounselVatPence();
    // The solicitor's success fee on the lines of the parts that share its
    // claim, with the one on their summarily assessed costs' rows (whole
    // pence each), is the fee and VAT the fee's claim has on those parts
    // after their limits: the largest line takes the pence.
    void TakeSolicitorSFPence();
    void TotalSAC();
    void RollUpSummaries();
    void CalculateIPTotals();
    void SortSummaries();

    std::unique_ptr<TExportingList> FLTM;
    std::unique_ptr<TExportingList> FChronology;
    std::unique_ptr<TExportingList> FBudgetPhases;
    std::unique_ptr<TExportingList> FSAC;
    std::unique_ptr<TExportingList> FPartRefs;
    // The text PartRefNoText made last, with what it was made from.
    struct TPartRefNoText
    {
        const TJBillPart* Ref = nullptr;
        int32_t PartNo = 0;
        int RefCount = -1;
        QString Text;
    };
    mutable TPartRefNoText FPartRefNoText;
    std::unique_ptr<TExportingList> FPhaseSummary;
    std::unique_ptr<TExportingList> FCommsSummary;
    std::unique_ptr<TExportingList> FActivitySummary;
    std::unique_ptr<TExportingList> FFESummary;
    bool FGroupByActivity = false;
    int32_t FMainSummaryCount = 0;
    int32_t FBaseSummaryCount = 0;
    int32_t FPhaseSummaryMaxRowCount = 0;
    Currency FPhaseSummaryTotalCounsel;
    Currency FPhaseSummaryTotalProfit;
    Currency FPhaseSummaryTotalOtherDisbs;
    Currency FPhaseSummaryTotalTime;
    Currency FPhaseSummaryTotalSolSF;
    Currency FPhaseSummaryTotalCslSF;
    Currency FPhaseSummaryTotalVat;
    Currency FPhaseSummaryTotalATEIPremium;
    Currency FSACProfit;
    Currency FSACCounsel;
    Currency FSACDisbs;
    Currency FSACSolSF;
    Currency FSACCslSF;
    Currency FSACVatOnSolSF;
    Currency FSACVatOnCslSF;
    Currency FSACTotalSF;
    Currency FPartRefTotalOtherDisbs;
    Currency FPartRefTotalCounsel;
    Currency FPartRefTotalCounselSF;
    Currency FPartRefTotalCounselSFVAT;
    Currency FPartRefTotalProfit;
    Currency FPartRefTotalSolSF;
    Currency FPartRefATEIPremium;
    Currency FPartRefVATTotal;
    Currency FCommsSummaryTotalTime;
    Currency FCommsSummaryTotalProfit;
    Currency FCommsSummaryTotalDisbs;
    Currency FActivitySummaryTotalProfit;
    Currency FActivitySummaryTotalProfitVat;
    Currency FFESummaryTotalTime;
    Currency FFESummaryTotalProfit;
};
