// A summary line that heads a group of other summary lines and adds up
// their phase figures. The electronic bill and the N260A/N260B statement
// derive their summary lines from it, build the trees and fill the leaves;
// Calculate on the root rolls the figures up once.
#pragma once

#include "export/model/exportingschitem.h"

class TExportingSummaryItem : public TExportingSchItem
{
public:
    TExportingSummaryItem(TGridObject* aParent, int32_t aNaturalOrder, TGridList* aParentList, TkrDataType DT);
    ~TExportingSummaryItem() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // The summaries below this one (owned).
    TExportingList* Items() const { return FItems.get(); }
    int32_t MaxRowCount() const { return FMaxRowCount; }
    bool WantSummary() const { return FWantSummary; }
    void SetWantSummary(bool Value) { FWantSummary = Value; }

    // Figures the schedules set on the leaves.
    Currency PhaseSummaryOtherDisbs() const { return FPhaseSummaryOtherDisbs; }
    void SetPhaseSummaryOtherDisbs(Currency Value) { FPhaseSummaryOtherDisbs = Value; }
    Currency PhaseSummaryCounsel() const { return FPhaseSummaryCounsel; }
    void SetPhaseSummaryCounsel(Currency Value) { FPhaseSummaryCounsel = Value; }
    Currency PhaseSummaryProfit() const { return FPhaseSummaryProfit; }
    void SetPhaseSummaryProfit(Currency Value) { FPhaseSummaryProfit = Value; }
    int32_t PhaseSummaryTime() const { return FPhaseSummaryTime; }
    void SetPhaseSummaryTime(int32_t Value) { FPhaseSummaryTime = Value; }
    Currency PhaseSummarySolSF() const { return FPhaseSummarySolSF; }
    void SetPhaseSummarySolSF(Currency Value) { FPhaseSummarySolSF = Value; }
    Currency PhaseSummaryCslSF() const { return FPhaseSummaryCslSF; }
    void SetPhaseSummaryCslSF(Currency Value) { FPhaseSummaryCslSF = Value; }
    Currency PhaseSummaryVat() const { return FPhaseSummaryVat; }
    void SetPhaseSummaryVat(Currency Value) { FPhaseSummaryVat = Value; }
    Currency PhaseSummaryATEIPremium() const { return FPhaseSummaryATEIPremium; }
    void SetPhaseSummaryATEIPremium(Currency Value) { FPhaseSummaryATEIPremium = Value; }
    Currency CommsSummaryProfit() const { return FCommsSummaryProfit; }
    void SetCommsSummaryProfit(Currency Value) { FCommsSummaryProfit = Value; }
    int32_t CommsSummaryTime() const { return FCommsSummaryTime; }
    void SetCommsSummaryTime(int32_t Value) { FCommsSummaryTime = Value; }
    Currency CommsSummaryDisbs() const { return FCommsSummaryDisbs; }
    void SetCommsSummaryDisbs(Currency Value) { FCommsSummaryDisbs = Value; }
    Currency ActivitySummaryProfit() const { return FActivitySummaryProfit; }
    void SetActivitySummaryProfit(Currency Value) { FActivitySummaryProfit = Value; }
    Currency ActivitySummaryProfitVAT() const { return FActivitySummaryProfitVAT; }
    void SetActivitySummaryProfitVAT(Currency Value) { FActivitySummaryProfitVAT = Value; }
    int32_t FESummaryTime() const { return FFESummaryTime; }
    void SetFESummaryTime(int32_t Value) { FFESummaryTime = Value; }
    Currency FESummaryProfit() const { return FFESummaryProfit; }
    void SetFESummaryProfit(Currency Value) { FFESummaryProfit = Value; }

    // Derived figures
    Currency PhaseSummaryBaseCosts() const;
    Currency PhaseSummaryTotalCosts() const;
    // Minutes as hours to four places (ties to even).
    Currency PhaseSummaryTimeFractionalHours() const;
    Currency CommsSummaryTimeFractionalHours() const;
    Currency FESummaryTimeFractionalHours() const;

    // Texts: empty when zero, else money by the default pattern.
    QString PhaseSummaryOtherDisbsStr() const;
    QString PhaseSummaryCounselStr() const;
    QString PhaseSummaryProfitStr() const;
    QString PhaseSummarySolSFStr() const;
    QString PhaseSummaryCslSFStr() const;
    QString PhaseSummaryVatStr() const;
    QString PhaseSummaryATEIPremiumStr() const;
    QString PhaseSummaryBaseCostsStr() const;
    QString PhaseSummaryTotalCostsStr() const;
    QString CommsSummaryProfitStr() const;
    QString CommsSummaryDisbsStr() const;
    QString ActivitySummaryProfitStr() const;
    QString ActivitySummaryProfitVATStr() const;
    QString FESummaryProfitStr() const;
    QString PhaseSummaryTimeFractionalHoursStr() const;
    QString CommsSummaryTimeFractionalHoursStr() const;
    QString FESummaryTimeFractionalHoursStr() const;
    // Minutes as plain decimal text.
    QString PhaseSummaryTimeStr() const;
    // Minutes as a money value through the money pattern.
    QString CommsSummaryTimeStr() const;
    QString FESummaryTimeStr() const;

    // The line's own values, then the whole tree below, rolled up once.
    void Calculate() override;

private:
    std::unique_ptr<TExportingList> FItems;
    Currency FPhaseSummaryOtherDisbs;
    Currency FPhaseSummaryCounsel;
    Currency FPhaseSummaryProfit;
    int32_t FMaxRowCount = 0;
    int32_t FPhaseSummaryTime = 0;
    Currency FPhaseSummarySolSF;
    Currency FPhaseSummaryCslSF;
    Currency FPhaseSummaryVat;
    Currency FPhaseSummaryATEIPremium;
    Currency FCommsSummaryProfit;
    int32_t FCommsSummaryTime = 0;
    bool FWantSummary = false;
    Currency FCommsSummaryDisbs;
    Currency FActivitySummaryProfit;
    Currency FActivitySummaryProfitVAT;
    int32_t FFESummaryTime = 0;
    Currency FFESummaryProfit;
};
