// The line kinds of an exported bill that the export parts and schedules
// make: the bill line, the success-fee lines, the rate lines and the phase
// line.
//
// The success-fee lines claim a percentage uplift on the solicitor's profit
// costs (optionally limited to a percentage of the damages, with the
// disbursements claimed with it) or on counsel's fees. The rate lines state
// a part's rates: one line per category with a line per rate class, or one
// line pointing to the part whose rates apply. A phase line carries the
// totals of one phase of a bill grouped by phase.
//
// Each is made by class name with its owner as parent; the maker then sets
// its consecutive number, list and data type.
#pragma once

#include "core/framework/currency.h"
#include "export/model/exportingschitem.h"
#include "export/model/successfeeline.h"

#include <QtCore/QString>

#include <cstdint>
#include <memory>

class TDisbursementList;
class TExportingList;

// A line of the exported bill.
class TExportingBillSchItem : public TExportingSchItem
{
public:
    explicit TExportingBillSchItem(TGridObject* aParent = nullptr, int32_t aNaturalOrder = 0,
                                   TGridList* aParentList = nullptr, TkrDataType DT = dtFiles);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // The export part among the line's owners.
    TExportingPart* ExportingPart() const override;
};

// The common base of the success-fee lines. Setters only store.
class TExportingSuccessFee : public TExportingBillSchItem, public TExportingSuccessFeeLine
{
public:
    explicit TExportingSuccessFee(TGridObject* aParent = nullptr, int32_t aNaturalOrder = 0,
                                  TGridList* aParentList = nullptr, TkrDataType DT = dtSuccessFees);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value) { FEnabled = Value; }
    // The success-fee percentage (not the line's own percentage).
    Currency Percentage() const { return FSFPercentage; }
    void SetPercentage(Currency Value) { FSFPercentage = Value; }
    Currency SFOn() const { return FSFOn; }
    void SetSFOn(Currency Value) { FSFOn = Value; }
    Currency SFAmount() const override { return FSFAmount; }
    Currency SFVat() const override { return FSFVat; }
    bool DifferentVatRate() const { return FDifferentVatRate; }
    void SetDifferentVatRate(bool Value) { FDifferentVatRate = Value; }
    bool SFEffective() const { return !FSFOn.IsZero() && !FSFPercentage.IsZero(); }

    // The fee before any limit: the percentage of SFOn to pence; 0 when
    // the fee is not claimed.
    Currency ActualSuccessFee() const;
    virtual Currency CalculateSFAmount();
    virtual Currency CalculateSFVat();
    // The amount, then its VAT (Pt is not used).
    virtual void Calculate(TExportingPart* Pt);
    using TExportingBillSchItem::Calculate;

    // What the schedules set and ask
    void ApplySuccessFeeSettings(const TSuccessFeeLineSettings& Settings) override;
    TSuccessFeeLineSettings SuccessFeeSettings() const override;
    void CalculateSuccessFee(TExportingPart* Pt) override { Calculate(Pt); }

protected:
    bool FEnabled = false;
    Currency FSFPercentage;
    Currency FSFOn;
    Currency FSFAmount;
    Currency FSFVat;
    bool FDifferentVatRate = false;
};

// The solicitor's success fee, with its damages limit and the
// disbursements claimed with it.
class TExportingSolicitorSuccessFee : public TExportingSuccessFee
{
public:
    explicit TExportingSolicitorSuccessFee(TGridObject* aParent = nullptr, int32_t aNaturalOrder = 0,
                                           TGridList* aParentList = nullptr, TkrDataType DT = dtSuccessFees);
    ~TExportingSolicitorSuccessFee() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    bool Limit() const { return FLimit; }
    void SetLimit(bool Value) { FLimit = Value; }
    Currency LimitPercentage() const { return FLimitPercentage; }
    void SetLimitPercentage(Currency Value) { FLimitPercentage = Value; }
    Currency Damages() const { return FDamages; }
    void SetDamages(Currency Value) { FDamages = Value; }
    bool Costs() const override { return FCosts; }
    void SetCosts(bool Value) { FCosts = Value; }
    TExportingList* Disbursements() const { return FDisbursements.get(); }

    // The base amount, capped at LimitPercentage of Damages when limited
    // (the cap is not rounded to pence).
    Currency CalculateSFAmount() override;
    // One line per disbursement of Lst that is not blank and is exported,
    // all with the owning document's next consecutive number, at VatRate
    // with the disbursement's own VAT.
    void AddDisbursements(TDisbursementList* Lst, Currency VatRate);

    void ApplySuccessFeeSettings(const TSuccessFeeLineSettings& Settings) override;
    TSuccessFeeLineSettings SuccessFeeSettings() const override;
    void AddSuccessFeeDisbursements(TDisbursementList* Lst, Currency VatRate) override
    {
        AddDisbursements(Lst, VatRate);
    }
    TGridList* SuccessFeeDisbursements() const override;

private:
    bool FLimit = false;
    Currency FLimitPercentage;
    Currency FDamages;
    bool FCosts = false;
    std::unique_ptr<TExportingList> FDisbursements;
};

// Counsel's success fee: told apart from the solicitor's by class.
class TExportingCounselSuccessFee : public TExportingSuccessFee
{
public:
    explicit TExportingCounselSuccessFee(TGridObject* aParent = nullptr, int32_t aNaturalOrder = 0,
                                         TGridList* aParentList = nullptr,
                                         TkrDataType DT = dtCounselSuccessFees);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;
};

// One rate of a category, or the pointer to the part whose rates apply.
class TExportingRatesItem : public TExportingSchItem, public TExportingRatesReferenceLine
{
public:
    explicit TExportingRatesItem(TGridObject* aParent = nullptr, int32_t aNaturalOrder = 0,
                                 TGridList* aParentList = nullptr, TkrDataType DT = dtRates);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // -1 for an ordinary rate line.
    int32_t RatesFromPart() const override { return FRatesFromPart; }
    void SetRatesFromPart(int32_t Value) override { FRatesFromPart = Value; }

    // A rate line names no part of its own.
    TExportingPart* ExportingPart() const override { return nullptr; }
    TDataAnswer TranslateDataObj(TExportingTemplate* T, const QString& PreText, const QString& PostText,
                                 const QString& Obj, const QString& Field, const QString& Format) override;

private:
    int32_t FRatesFromPart = -1;
};

// The rates of one category: a line per rate class in Items.
class TExportingRatesCatItem : public TExportingSchItem, public TExportingRatesCategoryLine
{
public:
    explicit TExportingRatesCatItem(TGridObject* aParent = nullptr, int32_t aNaturalOrder = 0,
                                    TGridList* aParentList = nullptr, TkrDataType DT = dtRates);
    ~TExportingRatesCatItem() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    TExportingList* Items() const { return FItems.get(); }
    TGridList* RateItems() const override;
    QString OriginalCategoryName() const override { return FOriginalCategoryName; }
    void SetOriginalCategoryName(const QString& Value) override { FOriginalCategoryName = Value; }

    // The export part among the line's owners.
    TExportingPart* ExportingPart() const override;

private:
    std::unique_ptr<TExportingList> FItems;
    QString FOriginalCategoryName;
};

// A phase of a bill grouped by phase, with the totals its parts pass up.
class TExportingBillPhase : public TExportingSchItem, public TExportingPhaseTotals
{
public:
    explicit TExportingBillPhase(TGridObject* aParent = nullptr, int32_t aNaturalOrder = 0,
                                 TGridList* aParentList = nullptr, TkrDataType DT = dtFiles);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    Currency TotalProfitCLS() const { return FTotalProfitCLS; }
    void SetTotalProfitCLS(Currency V) { FTotalProfitCLS = V; }
    Currency TotalProfitCLSVAT() const { return FTotalProfitCLSVAT; }
    void SetTotalProfitCLSVAT(Currency V) { FTotalProfitCLSVAT = V; }
    Currency ActualProfitCLS() const { return FActualProfitCLS; }
    void SetActualProfitCLS(Currency V) { FActualProfitCLS = V; }
    Currency ActualProfitCLSVAT() const { return FActualProfitCLSVAT; }
    void SetActualProfitCLSVAT(Currency V) { FActualProfitCLSVAT = V; }
    Currency TotalProfitIP() const { return FTotalProfitIP; }
    void SetTotalProfitIP(Currency V) { FTotalProfitIP = V; }
    Currency TotalProfitIPVAT() const { return FTotalProfitIPVAT; }
    void SetTotalProfitIPVAT(Currency V) { FTotalProfitIPVAT = V; }
    Currency ActualProfitIP() const { return FActualProfitIP; }
    void SetActualProfitIP(Currency V) { FActualProfitIP = V; }
    Currency ActualProfitIPVAT() const { return FActualProfitIPVAT; }
    void SetActualProfitIPVAT(Currency V) { FActualProfitIPVAT = V; }
    Currency TotalOtherDisbsCLS() const { return FTotalOtherDisbsCLS; }
    void SetTotalOtherDisbsCLS(Currency V) { FTotalOtherDisbsCLS = V; }
    Currency TotalOtherDisbsCLSVAT() const { return FTotalOtherDisbsCLSVAT; }
    void SetTotalOtherDisbsCLSVAT(Currency V) { FTotalOtherDisbsCLSVAT = V; }
    Currency TotalOtherDisbsIP() const { return FTotalOtherDisbsIP; }
    void SetTotalOtherDisbsIP(Currency V) { FTotalOtherDisbsIP = V; }
    Currency TotalOtherDisbsIPVAT() const { return FTotalOtherDisbsIPVAT; }
    void SetTotalOtherDisbsIPVAT(Currency V) { FTotalOtherDisbsIPVAT = V; }

    // A part under the phase passes its fee totals up: profit adds to the
    // recorded and the actual profit of the funding.
    void AddPhaseProfit(bool CLS, Currency Profit, Currency Vat) override;
    void AddPhaseOtherDisbs(bool CLS, Currency Amount, Currency Vat) override;

    // The phase line's owner is the export part that holds it.
    TExportingPart* ExportingPart() const override;

private:
    Currency FTotalProfitCLS;
    Currency FTotalProfitCLSVAT;
    Currency FActualProfitCLS;
    Currency FActualProfitCLSVAT;
    Currency FTotalProfitIP;
    Currency FTotalProfitIPVAT;
    Currency FActualProfitIP;
    Currency FActualProfitIPVAT;
    Currency FTotalOtherDisbsCLS;
    Currency FTotalOtherDisbsCLSVAT;
    Currency FTotalOtherDisbsIP;
    Currency FTotalOtherDisbsIPVAT;
};

// Makes the line classes known by name, so that parts and schedules below
// the bill's export model can make them.
void RegisterBillLineClasses();
