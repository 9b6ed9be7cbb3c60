#include "core/work/vat.h"

#include "core/casefile/kroptions.h"
#include "core/framework/karvell.h"

#include <cmath>

TVAT::TVAT()
    : FAmount(Karvell->Options().DefaultVATRate())
{
}

void TVAT::SetEnabled(bool Value)
{
    if (FEnabled == Value)
        return;
    FEnabled = Value;
}

Currency TVAT::Amount() const
{
    return EffectivelyEnabled() ? FAmount : Currency();
}

void TVAT::SetAmount(Currency Value)
{
    if (FAmount == Value)
        return;
    FAmount = Value;
}

QString TVAT::AmountStr() const
{
    return Amount().ToPlainText();
}

void TVAT::SetAmountStr(const QString& Value)
{
    SetAmount(StrToMoney(Value));
}

QString TVAT::AmountCurrStr() const
{
    return FEnabled ? FAmount.ToPlainText() + QLatin1Char('%') : QStringLiteral("Disabled");
}

QString TVAT::ActualAmountStr() const
{
    return FAmount.ToPlainText();
}

bool TVAT::EffectivelyEnabled() const
{
    if (!FEnabled)
        return false;
    return FBillVAT ? FBillVAT->EffectivelyEnabled() : true;
}

Currency TVAT::VatOn(Currency Net) const
{
    if (!EffectivelyEnabled())
        return Currency();
    return kr::VatAtRate(Net, FAmount);
}

QString TVAT::VatOnStr(const QString& Net) const
{
    return VatOn(StrToMoney(Net)).ToFixedText(2);
}

void TVAT::SplitVat(Currency Total, Currency& Net, Currency& Vat) const
{
    if (!EffectivelyEnabled()) {
        // Without VAT the whole total is net, so the two still add up.
        Net = Total;
        Vat = Currency();
        return;
    }
    // total ÷ (1 + rate ÷ 100), worked on the total's integer representation
    // as total ÷ (rate × 100 + 10000) × 10000.
    const double Divisor = FAmount.ToDouble() * 100.0 + 10000.0;
    const double Raw = static_cast<double>(Total.Raw()) / Divisor * 10000.0;
    Net = Currency::FromRaw(static_cast<int64_t>(std::nearbyint(Raw)));
    Vat = VatOn(Net);
}

bool TVAT::SplitVatStr(const QString& Total, QString& Net, QString& Vat) const
{
    Currency Amount;
    if (!TryStrToMoney(Total, Amount)) {
        Net.clear();
        Vat.clear();
        return false;
    }
    Currency NetAmount;
    Currency VatAmount;
    SplitVat(Amount, NetAmount, VatAmount);
    Net = NetAmount.ToFixedText(2);
    Vat = VatAmount.ToFixedText(2);
    return true;
}

void TVAT::Assign(const TVAT& Source)
{
    SetEnabled(Source.FEnabled);
    SetAmount(Source.Amount());
}

void TVAT::Merge(const TVAT& Other)
{
    if (FEnabled)
        return;
    SetEnabled(Other.FEnabled);
    SetAmount(Other.FAmount);
}

bool TVAT::IsSameAs(const TVAT& Other) const
{
    return FEnabled == Other.FEnabled && FAmount == Other.FAmount;
}
