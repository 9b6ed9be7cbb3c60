// The schedules of the breakdown document. One object serves five kinds of
// document, chosen by the template before any work is added: the breakdown
// of costs (and the Court of Protection short-form bill), the statement of
// costs for summary assessment, the N260, the N260A/N260B and the statement
// of fixed costs. The kind decides the part and line classes and where each
// work record goes.
//
// Work that a kind does not take is left out without a message; each record
// so left out is noted in Unplaced() with its amount and the reason, for the
// document to read.
#pragma once

#include "core/framework/currency.h"
#include "export/model/exportingschedules.h"

#include <QtCore/QString>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class TBillCalc;
class TBreakdown;
class TCalcGroup;
class TClaimLimits;
namespace kr {
struct TEngineWork;
}
class TBreakdownPart;
class TBreakdownPartySchItem;
class TN260ABLTMItem;
class TN260ABSchItem;

enum TN260Type : uint8_t { n260Original = 0, n260Electronic = 1 };
enum TN260ABType : uint8_t { nabInterim = 0, nabTrial = 1 };

// A work record the schedules left out of the document.
struct TBreakdownUnplaced
{
    const TGridItem* Work = nullptr;
    TkrDataType DataType = dtFiles;
    Currency Amount;
    QString Reason;
};

class TBreakdownSchedules : public TExportingSchedules
{
public:
    explicit TBreakdownSchedules(TGridObject* aParent = nullptr);
    ~TBreakdownSchedules() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // The kind, set by the template after Clear; never saved.
    bool IsSAS() const { return FIsSAS; }
    void SetIsSAS(bool Value) { FIsSAS = Value; }
    bool IsN260() const { return FisN260; }
    void SetIsN260(bool Value) { FisN260 = Value; }
    bool IsFRC() const { return FisFRC; }
    void SetIsFRC(bool Value) { FisFRC = Value; }
    TN260Type N260Type() const { return FN260Type; }
    void SetN260Type(TN260Type Value) { FN260Type = Value; }
    TN260ABType N260ABType() const { return FN260ABType; }
    void SetN260ABType(TN260ABType Value) { FN260ABType = Value; }

    // The N260A/N260B options the templates set.
    bool N260ABWantCounselType() const { return FN260ABWantCounselType; }
    void SetN260ABWantCounselType(bool Value) { FN260ABWantCounselType = Value; }
    bool N260ABWantCounselPhaseTask() const { return FN260ABWantCounselPhaseTask; }
    void SetN260ABWantCounselPhaseTask(bool Value) { FN260ABWantCounselPhaseTask = Value; }
    bool N260ABWantDisbsSummary() const { return FN260ABWantDisbsSummary; }
    void SetN260ABWantDisbsSummary(bool Value) { FN260ABWantDisbsSummary = Value; }
    bool N260ABWantDisbsPhase() const { return FN260ABWantDisbsPhase; }
    void SetN260ABWantDisbsPhase(bool Value) { FN260ABWantDisbsPhase = Value; }
    bool N260ABWantDocsScheduleSummary() const { return FN260ABWantDocsScheduleSummary; }
    void SetN260ABWantDocsScheduleSummary(bool Value) { FN260ABWantDocsScheduleSummary = Value; }
    bool N260ABWantProfitPhase() const { return FN260ABWantProfitPhase; }
    void SetN260ABWantProfitPhase(bool Value) { FN260ABWantProfitPhase = Value; }
    bool N260ABWantProfitCommMethod() const { return FN260ABWantProfitCommMethod; }
    void SetN260ABWantProfitCommMethod(bool Value) { FN260ABWantProfitCommMethod = Value; }
    bool N260ABWantDocsScheduleVat() const { return FN260ABWantDocsScheduleVat; }
    void SetN260ABWantDocsScheduleVat(bool Value) { FN260ABWantDocsScheduleVat = Value; }
    bool N260ABWantLTMStatus() const { return FN260ABWantLTMStatus; }
    void SetN260ABWantLTMStatus(bool Value) { FN260ABWantLTMStatus = Value; }

    // The N260 categories' lists and the N260A/N260B summaries are filled
    // where those kinds are built; here they are kept and emptied.
    TExportingList* N260Categories() const { return FN260Categories.get(); }
    TExportingList* N260ABLTM() const { return FN260ABLTM.get(); }
    TExportingList* N260ABProfitSummary() const { return FN260ABProfitSummary.get(); }
    TExportingList* N260ABCounselSummary() const { return FN260ABCounselSummary.get(); }
    TExportingList* N260ABDisbsSummary() const { return FN260ABDisbsSummary.get(); }
    TExportingList* N260ABDocsSchedule() const { return FN260ABDocsSchedule.get(); }
    TExportingList* N260ABDocsScheduleFESummary() const { return FN260ABDocsScheduleFESummary.get(); }
    // Before any work is added to an N260: the single part, one category
    // per fee-earner category and hourly rate with work, those categories'
    // entries in the category sections, and one entry per counsel with
    // work. Rates out of step with the categories are reported and passed
    // over.
    void CreateN260Categories();
    // The position of the first N260 category of that description
    // (case ignored) and exactly that rate; -1 for none.
    int N260CategoryOrder(const QString& CategoryName, Currency Rate) const;

    // ---- N260A/N260B (n260abschedules.cpp)
    // The legal-team member of an attendance or counsel's fee: the first
    // that IsSameAs accepts (its name may grow), else a new one. None for
    // any other disbursement.
    TN260ABLTMItem* AddN260ABLTM(TGridItem* Work);
    // Text, or text with its trailing number raised, that no member has as
    // identifier (case ignored).
    QString N260ABUniqueLTM(const QString& Text) const;
    // The common VAT rate: the first rate seen, -2 once another is seen.
    void StoreN260ABVatRate(Currency Rate);
    Currency N260ABVATRate() const { return FN260ABVATRate; }
    bool N260ABVaryingVATRates() const;
    // The summaries' totals (worked by Calculate for N260A/N260B only).
    Currency N260ABProfitSummaryVAT() const { return FN260ABProfitSummaryVAT; }
    // Whether the profit costs' totals are the totals engine's (the
    // statement states the same work as the bill), with the pence its rows'
    // rounding leaves in one row; else they are the rows' own sums.
    bool N260ABTookEngineProfit() const { return FN260ABTookEngineProfit; }
    // The totals engine's figures of the bill parts that Part states
    // (worked once for each calculation of the schedules). False without a
    // bill or its result.
    bool EngineWorkOf(const TExportingPart* Part, kr::TEngineWork& Work);
    // What the claim's limits of the bill parts Part states take off their
    // costs and off the costs' VAT (see TClaimPartLimit: each part's costs
    // held with its share of the solicitor's fee, the VAT of what remains
    // worked afresh). False where no limit changes them.
    bool LimitsOff(const TExportingPart* Part, Currency& Off, Currency& OffVat);
    // The bill's inter-partes parts (by index) stated in the parts of the
    // document that Takes picks.
    std::vector<int> BillPartsIn(const std::function<bool(TExportingPart*)>& Takes);
    // The engine's totals of the bill, worked once a calculation, with its
    // success fees claimed as this document takes them (on the costs
    // summarily assessed, on the costs of assessment, where it says so).
    const TBillCalc* BilledTotals();
    // The bill parts' limits for this document's kind, each part's costs
    // with its share of the solicitor's fee; null without the engine's
    // totals.
    const TClaimLimits* ClaimLimits();
    int32_t N260ABProfitSummaryTime() const { return FN260ABProfitSummaryTime; }
    Currency N260ABProfitSummaryProfit() const { return FN260ABProfitSummaryProfit; }
    Currency N260ABCounselSummaryVAT() const { return FN260ABCounselSummaryVAT; }
    Currency N260ABCounselSummaryCounsel() const { return FN260ABCounselSummaryCounsel; }
    Currency N260ABDisbsSummaryVAT() const { return FN260ABDisbsSummaryVAT; }
    Currency N260ABDisbsSummaryDisbs() const { return FN260ABDisbsSummaryDisbs; }
    int32_t N260ABDocsScheduleTime() const { return FN260ABDocsScheduleTime; }
    Currency N260ABDocsScheduleProfit() const { return FN260ABDocsScheduleProfit; }
    Currency N260ABDocsScheduleVat() const { return FN260ABDocsScheduleVat; }
    Currency N260ABProfitSummaryTotalCosts() const { return FN260ABProfitSummaryProfit + FN260ABProfitSummaryVAT; }
    Currency N260ABCounselSummaryTotalCosts() const
    {
        return FN260ABCounselSummaryCounsel + FN260ABCounselSummaryVAT;
    }
    Currency N260ABDisbsSummaryTotalCosts() const { return FN260ABDisbsSummaryDisbs + FN260ABDisbsSummaryVAT; }
    // Whether a bill part's own limitation cuts the profit costs the
    // statement claims, and those it claims: its rows' totals less what each
    // part's limit takes off that part's profit costs and their VAT.
    bool N260ABProfitLimited() const { return FN260ABProfitLimited; }
    Currency N260ABProfitClaimed() const { return FN260ABProfitSummaryProfit - FN260ABLimitedOff; }
    Currency N260ABProfitClaimedVAT() const { return FN260ABProfitSummaryVAT - FN260ABLimitedOffVat; }
    QString N260ABProfitClaimedStr() const { return N260ABTotalStr(N260ABProfitClaimed()); }
    QString N260ABProfitClaimedVATStr() const { return N260ABTotalStr(N260ABProfitClaimedVAT()); }
    QString N260ABProfitClaimedTotalStr() const
    {
        return N260ABTotalStr(N260ABProfitClaimed() + N260ABProfitClaimedVAT());
    }
    Currency N260ABGrandTotal() const
    {
        return N260ABProfitClaimed() + N260ABProfitClaimedVAT() + N260ABCounselSummaryTotalCosts()
               + N260ABDisbsSummaryTotalCosts();
    }
    // Minutes as hours to four places, ties to even.
    Currency N260ABProfitSummaryTimeFractionalHours() const;
    Currency N260ABDocsScheduleTimeFractionalHours() const;
    // Minutes as a whole number; empty for none.
    QString N260ABProfitSummaryTimeStr() const;
    QString N260ABDocsScheduleTimeStr() const;
    // Money by the default pattern; empty for none.
    static QString N260ABTotalStr(Currency Value);
    QString N260ABProfitSummaryProfitStr() const { return N260ABTotalStr(FN260ABProfitSummaryProfit); }
    QString N260ABProfitSummaryVATStr() const { return N260ABTotalStr(FN260ABProfitSummaryVAT); }
    QString N260ABCounselSummaryCounselStr() const { return N260ABTotalStr(FN260ABCounselSummaryCounsel); }
    QString N260ABCounselSummaryVATStr() const { return N260ABTotalStr(FN260ABCounselSummaryVAT); }
    QString N260ABDisbsSummaryDisbsStr() const { return N260ABTotalStr(FN260ABDisbsSummaryDisbs); }
    QString N260ABDisbsSummaryVATStr() const { return N260ABTotalStr(FN260ABDisbsSummaryVAT); }
    QString N260ABDocsScheduleProfitStr() const { return N260ABTotalStr(FN260ABDocsScheduleProfit); }
    QString N260ABDocsScheduleVatStr() const { return N260ABTotalStr(FN260ABDocsScheduleVat); }
    QString N260ABProfitSummaryTotalCostsStr() const { return N260ABTotalStr(N260ABProfitSummaryTotalCosts()); }
    QString N260ABCounselSummaryTotalCostsStr() const { return N260ABTotalStr(N260ABCounselSummaryTotalCosts()); }
    QString N260ABDisbsSummaryTotalCostsStr() const { return N260ABTotalStr(N260ABDisbsSummaryTotalCosts()); }
    QString N260ABGrandTotalStr() const { return N260ABTotalStr(N260ABGrandTotal()); }
    QString N260ABProfitSummaryTimeFractionalHoursStr() const
    {
        return N260ABTotalStr(N260ABProfitSummaryTimeFractionalHours());
    }
    QString N260ABDocsScheduleTimeFractionalHoursStr() const
    {
        return N260ABTotalStr(N260ABDocsScheduleTimeFractionalHours());
    }

    // Statement of fixed costs totals.
    Currency FRCProfitNet() const { return FFRCProfitNet; }
    Currency FRCProfitVat() const { return FFRCProfitVat; }
    Currency FRCProfitTotal() const { return FFRCProfitTotal; }
    Currency FRCDisbsTotal() const { return FFRCDisbsTotal; }
    Currency FRCCourtFeesTotal() const { return FFRCCourtFeesTotal; }
    Currency FRCProfitForACCalc() const { return FFRCProfitForACCalc; }
    Currency FRCProfitForLWCalc() const { return FFRCProfitForLWCalc; }
    Currency FRCTotal() const { return FFRCProfitTotal + FFRCDisbsTotal + FFRCCourtFeesTotal; }
    // The totals as money texts, zero included.
    QString FRCProfitNetStr() const;
    QString FRCProfitVatStr() const;
    QString FRCProfitTotalStr() const;
    QString FRCDisbsTotalStr() const;
    QString FRCCourtFeesTotalStr() const;
    QString FRCProfitForACCalcStr() const;
    QString FRCProfitForLWCalcStr() const;
    QString FRCTotalStr() const;
    // The lines of the statement of fixed costs from the breakdown's
    // fixed-costs record, after the disbursements are in. Throws when the
    // parts chosen have different VAT rates.
    void AddFixedCosts();

    // What routing left out since the last Clear.
    const std::vector<TBreakdownUnplaced>& Unplaced() const { return FUnplaced; }
    Currency UnplacedAmount() const;

    // The owning breakdown, or null.
    TBreakdown* Breakdown() const;
    bool IsN260Family() const { return FisN260; }

    // The solicitor's success fees give up their disbursement lines to the
    // parts' other disbursements (breakdown kinds only).
    void AdjustSFDisbs();

    TFeedSchedulesKind FeedKind() const override { return TFeedSchedulesKind::Breakdown; }
    void AddSASItem(TPart* Part) override;
    TExportingPart* FindPart(TGridItem* Pt, TkrDataType DT, bool AppendDescription, bool CreateIfNotFound) override;
    bool AddProc(TGridItem* Ob) override;
    void AddPartDetails(TGridItem* Ob) override;
    void AddDefaultCategory(TGridItem* Ob) override;
    bool WantedForExport(TGridItem* Ob, TkrDataType DT) override;
    void Clear() override;

    // The routing, open to the feed's tests: the list and owner a record's
    // line goes to, or none.
    TGridList* RouteWork(TExportingPart* EP, TkrDataType DT, TGridItem* Work, TRateClass RC, TGridObject*& Owner)
    {
        return TargetList(EP, DT, Work, RC, Owner);
    }

protected:
    std::unique_ptr<TExportingPart> CreatePart(TGridItem* Pt) override;
    std::unique_ptr<TExportingSchItem> CreateLine(TGridObject* Parent, int32_t NaturalOrder, TGridList* ParentList,
                                                  TkrDataType DT) override;
    // The breakdown part number a bill part goes into.
    int32_t ExportPartNo(TPart* Pt) override;
    TkrExportOptions* DocumentExportOptions() override;
    TGridList* TargetList(TExportingPart* EP, TkrDataType DT, TGridItem* Work, TRateClass RC,
                          TGridObject*& EP2) override;
    bool WantsCombine(TPart* Pt, TkrDataType DT, TGridItem* Work) override;
    void AfterCalculatePart(TExportingPart* Pt) override;
    // A fixed-costs part's sums added to the schedules' fixed-costs totals.
    void AddFRCPartTotals(TExportingPart* Pt);
    // The fixed-costs VAT at the first part's rate, and the profit total.
    void CalculateFRCVat();
    // The fixed-costs totals back to 0, before each calculation.
    void ResetFRCTotals();
    void AfterCalculateAllParts() override;
    void AfterCalculateCDFees() override;
    // The bill's rows as the bill claims them, as BilledTotals works them:
    // the costs draftsman's fees are the bill's.
    TSuccessFeeClaimRule SuccessFeeClaimRule() const override;
    // The statements for summary assessment claim no solicitor's fee.
    bool ClaimsSolicitorsFees() const override { return !FisN260; }
    // The single part of an N260 or N260A/N260B claims counsel's success
    // fees as the bill does, on every part's counsel's fees at once.
    void AddSingleStatementCounselSuccessFees();
    // Success-fee lines that state the totals engine's claim of the fee
    // (breakdownsuccessfees.cpp).
    std::unique_ptr<TExportingSchItem> CreateSuccessFeeLine(bool Counsel, TExportingPart* Owner, int32_t NaturalOrder,
                                                            TGridList* List) override;
    // The lines of every success fee as the bill prints them, each in the
    // part of the document that states the bill part it stands in; the
    // lines of one fee a document's part gathers are one line (the sum of
    // their shares). The solicitor's fees only where Solicitors; counsel's
    // always. Each part's totals are then limited again.
    void PlaceClaimedSuccessFees(bool Solicitors);

public:
    // The base's calculation, then (with fee calculation) the N260A/N260B
    // summaries built, sorted and, for N260A/N260B, totalled.
    void Calculate(bool CalcCDFees, TkrDataType DT) override;
    // The base's sort, then the legal team by identifier.
    void Sort() override;

protected:

private:
    TGridList* BreakdownTarget(TBreakdownPart* EP, TkrDataType DT, TGridItem* Work, TRateClass RC,
                               TGridObject*& Owner);
    // The N260's routing: the section or category entry the record goes
    // to; Reason says why there is none.
    TGridList* N260Target(TExportingPart* EP, TkrDataType DT, TGridItem* Work, TGridObject*& Owner, QString& Reason);
    void AddN260Category(const TkrObj* Category, int CategoryIndex, Currency Rate);
    TGridList* PartyWorkTarget(TBreakdownPart* EP, TkrDataType DT, TGridItem* Work, TRateClass RC,
                               TGridObject*& Owner);
    void NoteUnplaced(const TGridItem* Work, TkrDataType DT, const QString& Reason);
    // N260A/N260B (n260abschedules.cpp).
    TGridList* N260ABTarget(TExportingPart* EP, TkrDataType DT, TGridItem* Work, TRateClass RC, TGridObject*& Owner);
    void BuildN260ABSummaries();
    void AddToN260ABProfitSummary(TN260ABSchItem* Line);
    void AddToN260ABDocsSchedule(TN260ABSchItem* Line);
    void AddToN260ABCounselSummary(TN260ABSchItem* Line);
    void AddToN260ABDisbsSummary(TN260ABSchItem* Line);
    void SortN260ABSummaries();
    void TotalN260ABSummaries();
    // The totals engine's profit costs and VAT for the statement's profit
    // costs, their pence put into one row (n260abschedules.cpp).
    void TakeEngineN260ABProfit();

    bool FisN260 = false;
    bool FisFRC = false;
    std::unique_ptr<TExportingList> FN260Categories;
    bool FIsSAS = false;
    TN260Type FN260Type = n260Original;
    TN260ABType FN260ABType = nabInterim;
    std::unique_ptr<TExportingList> FN260ABLTM;
    std::unique_ptr<TExportingList> FN260ABProfitSummary;
    std::unique_ptr<TExportingList> FN260ABCounselSummary;
    std::unique_ptr<TExportingList> FN260ABDisbsSummary;
    std::unique_ptr<TExportingList> FN260ABDocsSchedule;
    std::unique_ptr<TExportingList> FN260ABDocsScheduleFESummary;
    Currency FN260ABVATRate = Currency::FromPounds(-1);
    bool FN260ABTookEngineProfit = false;
    bool FN260ABProfitLimited = false;
    Currency FN260ABLimitedOff, FN260ABLimitedOffVat;
    // The engine's result for the bill, while a calculation runs.
    std::shared_ptr<TCalcGroup> FEngine;
    bool FEngineRun = false;
    std::unique_ptr<TClaimLimits> FLimits;
    bool FN260ABWantCounselType = false;
    bool FN260ABWantCounselPhaseTask = false;
    bool FN260ABWantDisbsSummary = false;
    bool FN260ABWantDisbsPhase = false;
    bool FN260ABWantDocsScheduleSummary = false;
    bool FN260ABWantProfitPhase = false;
    bool FN260ABWantProfitCommMethod = false;
    bool FN260ABWantDocsScheduleVat = false;
    bool FN260ABWantLTMStatus = false;
    Currency FN260ABProfitSummaryVAT;
    int32_t FN260ABProfitSummaryTime = 0;
    Currency FN260ABProfitSummaryProfit;
    Currency FN260ABCounselSummaryVAT;
    Currency FN260ABCounselSummaryCounsel;
    Currency FN260ABDisbsSummaryVAT;
    Currency FN260ABDisbsSummaryDisbs;
    int32_t FN260ABDocsScheduleTime = 0;
    Currency FN260ABDocsScheduleProfit;
    Currency FN260ABDocsScheduleVat;
    Currency FFRCProfitVat;
    Currency FFRCCourtFeesTotal;
    Currency FFRCProfitTotal;
    Currency FFRCProfitNet;
    Currency FFRCDisbsTotal;
    Currency FFRCProfitForLWCalc;
    Currency FFRCProfitForACCalc;
    std::vector<TBreakdownUnplaced> FUnplaced;
    // The party line of each party in each section, found or made since
    // the last Clear.
    std::map<std::pair<const TGridObject*, const TGridItem*>, TBreakdownPartySchItem*> FPartyLines;
};
