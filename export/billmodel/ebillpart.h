// The part, summary row and totals line of an electronic bill.
//
// TJBillPart serves twice: as the single export part that holds every line
// of the e-bill, and as a part reference, one per e-bill part number, that
// carries the part's description, dates, VAT rate, success fee and
// limitation and the sums of the lines that belong to it.
//
// TJBillSummaryItem is a row of the e-bill summaries; TJBillTotalsItem a
// line of a part reference's totals for the outside totals processor.
#pragma once

#include "core/framework/currency.h"
#include "core/work/limitation.h"
#include "export/model/exportingpart.h"
#include "export/model/exportingsummaryitem.h"
#include "export/model/exportingtotalsitem.h"

#include <QtCore/QString>

#include <utility>

class TJBill;
class TJBillSchItem;
class TJBillSchedules;
class TJBillTotalsItem;
class TProceduralStep;
class TSuccessFee;

class TJBillPart : public TExportingPart
{
public:
    explicit TJBillPart(TGridObject* aParent = nullptr);
    ~TJBillPart() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // ---- Owners ---------------------------------------------------------
    TJBillSchedules* OwnerSchedules() const;
    TJBill* JBill() const;

    // ---- Fields ---------------------------------------------------------
    bool IsPartRef() const { return FIsPartRef; }
    void SetIsPartRef(bool Value) { FIsPartRef = Value; }
    Currency SF() const { return FSF; }
    void SetSF(Currency Value) { FSF = Value; }
    TSuccessFee* SFOb() const { return FSFOb; }
    void SetSFOb(TSuccessFee* Value) { FSFOb = Value; }
    Currency Limitation() const { return FLimitation; }
    void SetLimitation(Currency Value) { FLimitation = Value; }
    TLimitationType LimitType() const { return FLimitType; }
    void SetLimitType(TLimitationType Value) { FLimitType = Value; }
    double RecoverablePercentage() const { return FRecoverablePercentage; }
    void SetRecoverablePercentage(double Value) { FRecoverablePercentage = Value; }
    // The profit costs the claim's limits leave the part where they cut its
    // costs (nothing where they cut none).
    Currency LimitedProfit() const { return FLimitedProfit; }
    void SetLimitedProfit(Currency Value) { FLimitedProfit = Value; }
    Currency ActualProfitWhereLimited() const { return FActualProfitWhereLimited; }
    void SetActualProfitWhereLimited(Currency Value) { FActualProfitWhereLimited = Value; }
    Currency PartRefProfitPreLimitation() const { return FPartRefProfitPreLimitation; }
    void SetPartRefProfitPreLimitation(Currency Value) { FPartRefProfitPreLimitation = Value; }
    Currency ATEIPremium() const { return FATEIPremium; }
    void SetATEIPremium(Currency Value) { FATEIPremium = Value; }
    Currency PartRefProfit() const { return FPartRefProfit; }
    void SetPartRefProfit(Currency Value) { FPartRefProfit = Value; }
    Currency PartRefProfitVat() const { return FPartRefProfitVat; }
    void SetPartRefProfitVat(Currency Value) { FPartRefProfitVat = Value; }
    Currency PartRefCounsel() const { return FPartRefCounsel; }
    void SetPartRefCounsel(Currency Value) { FPartRefCounsel = Value; }
    Currency PartRefCounselVat() const { return FPartRefCounselVat; }
    void SetPartRefCounselVat(Currency Value) { FPartRefCounselVat = Value; }
    Currency PartRefDisbs() const { return FPartRefDisbs; }
    void SetPartRefDisbs(Currency Value) { FPartRefDisbs = Value; }
    Currency PartRefDisbsVat() const { return FPartRefDisbsVat; }
    void SetPartRefDisbsVat(Currency Value) { FPartRefDisbsVat = Value; }
    Currency PartRefSolSF() const { return FPartRefSolSF; }
    void SetPartRefSolSF(Currency Value) { FPartRefSolSF = Value; }
    Currency PartRefSolSFVat() const { return FPartRefSolSFVat; }
    void SetPartRefSolSFVat(Currency Value) { FPartRefSolSFVat = Value; }
    Currency PartRefCounselSF() const { return FPartRefCounselSF; }
    void SetPartRefCounselSF(Currency Value) { FPartRefCounselSF = Value; }
    Currency PartRefCounselSFVat() const { return FPartRefCounselSFVat; }
    void SetPartRefCounselSFVat(Currency Value) { FPartRefCounselSFVat = Value; }
    // The eleven sums of the lines back to 0 (the profit before limitation
    // is kept).
    void ClearPartRefSums();

    // ---- Computed values ----------------------------------------------------
    Currency PartRefBaseCosts() const { return FPartRefProfit + FPartRefDisbs + FPartRefCounsel; }
    Currency PartRefVat() const
    {
        return FPartRefProfitVat + FPartRefCounselVat + FPartRefDisbsVat + FPartRefSolSFVat + FPartRefCounselSFVat;
    }
    Currency PartRefTotal() const
    {
        return PartRefBaseCosts() + FPartRefSolSF + FPartRefCounselSF + PartRefVat() + FATEIPremium;
    }
    Currency TotalDisbsIP() const override;

    // ---- Texts ------------------------------------------------------------
    // "Part " and the number with as many digits as the count of part
    // references has; empty for a number below 1.
    QString PartNoStr() const override;
    QString ATEIPremiumStr() const;
    QString LimitationStr() const;
    QString PartRefbaseCostsStr() const;
    QString PartRefCounselStr() const;
    QString PartRefCounselVatStr() const;
    QString PartRefCounselSFStr() const;
    QString PartRefCounselSFVatStr() const;
    QString PartRefDisbsStr() const;
    QString PartRefDisbsVatStr() const;
    QString PartRefProfitStr() const;
    QString PartRefProfitVatStr() const;
    QString PartRefProfitPreLimitationStr() const;
    QString PartRefSolSFStr() const;
    QString PartRefSolSFVatStr() const;
    QString PartRefTotalStr() const;
    QString PartRefVatStr() const;
    QString SFStr() const;
    QString VatRateStrEx() const;
    QString RecoverablePercentageStr() const;
    QString ActualProfitWhereLimitedStr() const;
    QString ActualprofitIPStrEx() const;

    // ---- Totals processor ---------------------------------------------------
    // The totals line of a profit line's grade, rate and VAT rate, found or
    // made; none for other lines.
    TJBillTotalsItem* FindTarnwickTotalsEx(TJBillSchItem* Line);
    // The totals line of a procedural step of a bill part (summarily
    // assessed costs), found or made; none for any other work, whose
    // totals come from the lines instead.
    TJBillTotalsItem* FindTarnwickTotals(TkrObj* Work, TRateClass RC);

    // ---- Overrides ----------------------------------------------------------
    void AddItemTotals(TExportingSchItem* Item) override;
    bool MergedPartRatesDiffer(TPart*) const override { return false; }
    // The line sort dates, then the e-bill's own order.
    void Sort() override;
    // The e-bill applies its own limitations.
    void DoCalculatePartTotals(bool DoLimitation) override;
    TLimitBills LimitBillType() const override { return lbJBill; }

private:
    Currency FSF;
    Currency FLimitation;
    double FRecoverablePercentage = 100.0;
    Currency FActualProfitWhereLimited;
    Currency FLimitedProfit;
    Currency FPartRefCounselSF;
    Currency FPartRefSolSF;
    Currency FATEIPremium;
    Currency FPartRefCounselSFVat;
    Currency FPartRefSolSFVat;
    Currency FPartRefCounselVat;
    Currency FPartRefProfit;
    Currency FPartRefProfitVat;
    Currency FPartRefDisbs;
    Currency FPartRefDisbsVat;
    Currency FPartRefCounsel;
    TSuccessFee* FSFOb = nullptr;
    Currency FPartRefProfitPreLimitation;
    bool FIsPartRef = false;
    TLimitationType FLimitType = ltMaximum;
};

class TJBillSummaryItem : public TExportingSummaryItem
{
public:
    explicit TJBillSummaryItem(TGridObject* aParent = nullptr, int32_t aNaturalOrder = 0,
                               TGridList* aParentList = nullptr, TkrDataType DT = dtFiles);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    TExportingPart* ExportingPart() const override;
    // The Court of Protection activities by code where the base knows none.
    QString ActivityName() const override;
    int PTAMode() const override;
};

class TJBillTotalsItem : public TExportingTotalsItem
{
public:
    using TExportingTotalsItem::TExportingTotalsItem;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // A line's lump sum, or its time as calls, letters, letters in or
    // minutes by its communication method; and its success fee.
    void AddItem(TJBillSchItem* Line);
    // A procedural step's summarily assessed amounts and, where its part
    // carries one of the bill's success fees, that success fee on its
    // profit costs with the part's VAT; the fee and VAT it added.
    std::pair<Currency, Currency> AddProc(TProceduralStep* Step, TExportingDocument* Doc);
};
