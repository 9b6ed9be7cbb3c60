#include "export/billmodel/exportingbilllines.h"

#include "core/framework/classinfo.h"
#include "core/framework/formatpatterns.h"
#include "core/framework/moneyhelpers.h"
#include "core/work/disbursement.h"
#include "core/work/disbursementlist.h"
#include "export/model/exportingdocument.h"
#include "export/model/exportingpart.h"
#include "export/model/exportingschitem.h"

namespace {

// The export part among Ob's owners (Ob itself excluded).
TExportingPart* LinesOwningExportPart(const TGridObject* Ob)
{
    for (TGridObject* P = Ob ? Ob->Parent() : nullptr; P; P = P->Parent())
        if (auto* Part = dynamic_cast<TExportingPart*>(P))
            return Part;
    return nullptr;
}

Currency LinesPercent(Currency Amount, Currency Percentage) { return kr::VatAtRate(Amount, Percentage); }

} // namespace

// TExportingBillSchItem

const TkrClassInfo& TExportingBillSchItem::StaticClass()
{
    return kr::ClassInfoFor<TExportingBillSchItem, TExportingSchItem>("TExportingBillSchItem");
}
const TkrClassInfo& TExportingBillSchItem::ClassType() const { return StaticClass(); }

TExportingBillSchItem::TExportingBillSchItem(TGridObject* aParent, int32_t aNaturalOrder, TGridList* aParentList,
                                             TkrDataType DT)
    : TExportingSchItem(aParent, aNaturalOrder, aParentList, DT)
{
}

TExportingPart* TExportingBillSchItem::ExportingPart() const { return LinesOwningExportPart(this); }

// TExportingSuccessFee

const TkrClassInfo& TExportingSuccessFee::StaticClass()
{
    return kr::ClassInfoFor<TExportingSuccessFee, TExportingBillSchItem>("TExportingSuccessFee");
}
const TkrClassInfo& TExportingSuccessFee::ClassType() const { return StaticClass(); }

TExportingSuccessFee::TExportingSuccessFee(TGridObject* aParent, int32_t aNaturalOrder, TGridList* aParentList,
                                           TkrDataType DT)
    : TExportingBillSchItem(aParent, aNaturalOrder, aParentList, DT)
{
}

Currency TExportingSuccessFee::ActualSuccessFee() const
{
    return FEnabled ? RoundMoney(LinesPercent(FSFOn, FSFPercentage)) : Currency();
}

Currency TExportingSuccessFee::CalculateSFAmount()
{
    FSFAmount = ActualSuccessFee();
    return FSFAmount;
}

Currency TExportingSuccessFee::CalculateSFVat()
{
    FSFVat = RoundMoney(LinesPercent(FSFAmount, VATRate()));
    return FSFVat;
}

void TExportingSuccessFee::Calculate(TExportingPart*)
{
    CalculateSFAmount();
    CalculateSFVat();
}

void TExportingSuccessFee::ApplySuccessFeeSettings(const TSuccessFeeLineSettings& Settings)
{
    FEnabled = Settings.Enabled;
    FSFPercentage = Settings.Percentage;
    FSFOn = Settings.SFOn;
    FDifferentVatRate = Settings.DifferentVatRate;
}

TSuccessFeeLineSettings TExportingSuccessFee::SuccessFeeSettings() const
{
    TSuccessFeeLineSettings S;
    S.Enabled = FEnabled;
    S.Percentage = FSFPercentage;
    S.SFOn = FSFOn;
    S.DifferentVatRate = FDifferentVatRate;
    return S;
}

// TExportingSolicitorSuccessFee

const TkrClassInfo& TExportingSolicitorSuccessFee::StaticClass()
{
    return kr::ClassInfoFor<TExportingSolicitorSuccessFee, TExportingSuccessFee>("TExportingSolicitorSuccessFee");
}
const TkrClassInfo& TExportingSolicitorSuccessFee::ClassType() const { return StaticClass(); }

TExportingSolicitorSuccessFee::TExportingSolicitorSuccessFee(TGridObject* aParent, int32_t aNaturalOrder,
                                                             TGridList* aParentList, TkrDataType DT)
    : TExportingSuccessFee(aParent, aNaturalOrder, aParentList, DT),
      FDisbursements(std::make_unique<TExportingList>(this))
{
}

TExportingSolicitorSuccessFee::~TExportingSolicitorSuccessFee() = default;

Currency TExportingSolicitorSuccessFee::CalculateSFAmount()
{
    TExportingSuccessFee::CalculateSFAmount();
    if (FLimit) {
        const Currency Cap = LinesPercent(FDamages, FLimitPercentage);
        if (FSFAmount > Cap)
            FSFAmount = Cap;
    }
    return FSFAmount;
}

void TExportingSolicitorSuccessFee::AddDisbursements(TDisbursementList* Lst, Currency VatRate)
{
    if (!Lst)
        return;
    TExportingDocument* Document = ExportingDocument();
    const int32_t N = Document ? Document->NextConsecutiveNumber() : 0;
    for (int i = 0; i < Lst->Count(); ++i) {
        auto* D = dynamic_cast<TDisbursement*>(Lst->GetItem(i));
        if (!D || D->IsBlank() || !D->Exporting())
            continue;
        auto* Line = FDisbursements->Append(
            std::make_unique<TExportingBillSchItem>(this, N, FDisbursements.get(), dtSuccessFeeDisbs));
        Line->AddDisbursementValues(dtSuccessFeeDisbs, D, true);
        Line->SetVATRate(VatRate);
        Line->SetVATAmount(D->VAT());
    }
}

TGridList* TExportingSolicitorSuccessFee::SuccessFeeDisbursements() const { return FDisbursements.get(); }

void TExportingSolicitorSuccessFee::ApplySuccessFeeSettings(const TSuccessFeeLineSettings& Settings)
{
    TExportingSuccessFee::ApplySuccessFeeSettings(Settings);
    FLimit = Settings.Limit;
    FLimitPercentage = Settings.LimitPercentage;
    FDamages = Settings.Damages;
    FCosts = Settings.Costs;
}

TSuccessFeeLineSettings TExportingSolicitorSuccessFee::SuccessFeeSettings() const
{
    TSuccessFeeLineSettings S = TExportingSuccessFee::SuccessFeeSettings();
    S.Limit = FLimit;
    S.LimitPercentage = FLimitPercentage;
    S.Damages = FDamages;
    S.Costs = FCosts;
    return S;
}

// TExportingCounselSuccessFee

const TkrClassInfo& TExportingCounselSuccessFee::StaticClass()
{
    return kr::ClassInfoFor<TExportingCounselSuccessFee, TExportingSuccessFee>("TExportingCounselSuccessFee");
}
const TkrClassInfo& TExportingCounselSuccessFee::ClassType() const { return StaticClass(); }

TExportingCounselSuccessFee::TExportingCounselSuccessFee(TGridObject* aParent, int32_t aNaturalOrder,
                                                         TGridList* aParentList, TkrDataType DT)
    : TExportingSuccessFee(aParent, aNaturalOrder, aParentList, DT)
{
}

// TExportingRatesItem

const TkrClassInfo& TExportingRatesItem::StaticClass()
{
    return kr::ClassInfoFor<TExportingRatesItem, TExportingSchItem>("TExportingRatesItem");
}
const TkrClassInfo& TExportingRatesItem::ClassType() const { return StaticClass(); }

TExportingRatesItem::TExportingRatesItem(TGridObject* aParent, int32_t aNaturalOrder, TGridList* aParentList,
                                         TkrDataType DT)
    : TExportingSchItem(aParent, aNaturalOrder, aParentList, DT)
{
}

TDataAnswer TExportingRatesItem::TranslateDataObj(TExportingTemplate* T, const QString& PreText,
                                                  const QString& PostText, const QString& Obj,
                                                  const QString& Field, const QString& Format)
{
    if (Field == QLatin1String("RATESFROMPART"))
        return TDataAnswer::Plain(FormatIntegerPattern(FRatesFromPart, Format));
    return TExportingSchItem::TranslateDataObj(T, PreText, PostText, Obj, Field, Format);
}

// TExportingRatesCatItem

const TkrClassInfo& TExportingRatesCatItem::StaticClass()
{
    return kr::ClassInfoFor<TExportingRatesCatItem, TExportingSchItem>("TExportingRatesCatItem");
}
const TkrClassInfo& TExportingRatesCatItem::ClassType() const { return StaticClass(); }

TExportingRatesCatItem::TExportingRatesCatItem(TGridObject* aParent, int32_t aNaturalOrder, TGridList* aParentList,
                                               TkrDataType DT)
    : TExportingSchItem(aParent, aNaturalOrder, aParentList, DT), FItems(std::make_unique<TExportingList>(this))
{
}

TExportingRatesCatItem::~TExportingRatesCatItem() = default;

TGridList* TExportingRatesCatItem::RateItems() const { return FItems.get(); }

TExportingPart* TExportingRatesCatItem::ExportingPart() const { return LinesOwningExportPart(this); }

// TExportingBillPhase

const TkrClassInfo& TExportingBillPhase::StaticClass()
{
    return kr::ClassInfoFor<TExportingBillPhase, TExportingSchItem>("TExportingBillPhase");
}
const TkrClassInfo& TExportingBillPhase::ClassType() const { return StaticClass(); }

TExportingBillPhase::TExportingBillPhase(TGridObject* aParent, int32_t aNaturalOrder, TGridList* aParentList,
                                         TkrDataType DT)
    : TExportingSchItem(aParent, aNaturalOrder, aParentList, DT)
{
}

void TExportingBillPhase::AddPhaseProfit(bool CLS, Currency Profit, Currency Vat)
{
    if (CLS) {
        FTotalProfitCLS += Profit;
        FTotalProfitCLSVAT += Vat;
        FActualProfitCLS += Profit;
        FActualProfitCLSVAT += Vat;
    } else {
        FTotalProfitIP += Profit;
        FTotalProfitIPVAT += Vat;
        FActualProfitIP += Profit;
        FActualProfitIPVAT += Vat;
    }
}

void TExportingBillPhase::AddPhaseOtherDisbs(bool CLS, Currency Amount, Currency Vat)
{
    if (CLS) {
        FTotalOtherDisbsCLS += Amount;
        FTotalOtherDisbsCLSVAT += Vat;
    } else {
        FTotalOtherDisbsIP += Amount;
        FTotalOtherDisbsIPVAT += Vat;
    }
}

TExportingPart* TExportingBillPhase::ExportingPart() const { return LinesOwningExportPart(this); }

void RegisterBillLineClasses()
{
    for (const TkrClassInfo* Info :
         {&TExportingBillSchItem::StaticClass(), &TExportingSolicitorSuccessFee::StaticClass(),
          &TExportingCounselSuccessFee::StaticClass(), &TExportingRatesItem::StaticClass(),
          &TExportingRatesCatItem::StaticClass(), &TExportingBillPhase::StaticClass()})
        kr::RegisterClass(*Info);
}
