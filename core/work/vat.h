// The VAT setting of the bill and of each part: a switch and a rate.
//
// It works out the VAT on a net amount and splits a VAT-inclusive total into
// net and VAT. A part's VAT counts only while its bill's VAT is on: every
// amount it gives is 0 unless the setting is effectively enabled.
#pragma once

#include "core/framework/currency.h"
#include "core/framework/moneyhelpers.h"
#include "core/model/recordeditem.h"

#include <QtCore/QString>

class TVAT : public TkrAssessment
{
public:
    // Construction: on, at the local settings' default rate.
    explicit TVAT(TGridObject* aParent = nullptr);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // The switch and the rate
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value);
    // The stored rate while effectively enabled, else 0.
    Currency Amount() const;
    void SetAmount(Currency Value);
    // Amount without trailing zeros ("20", "17.5"); the setter reads typed
    // text, ignoring "%" signs and commas.
    QString AmountStr() const;
    void SetAmountStr(const QString& Value);
    // "20%" while the own switch is on, else "Disabled".
    QString AmountCurrStr() const;
    void SetAmountCurrStr(const QString& Value) { SetAmountStr(Value); }
    // The stored rate whatever the switches.
    Currency ActualAmount() const { return FAmount; }
    QString ActualAmountStr() const;
    // On here, and for a part's setting on in its bill too.
    bool EffectivelyEnabled() const;

    // Calculations
    // Net × rate ÷ 100 to the fourth place (no rounding to pence); 0 unless
    // effectively enabled.
    Currency VatOn(Currency Net) const;
    // VatOn of typed text, as two-decimal text.
    QString VatOnStr(const QString& Net) const;
    // A VAT-inclusive total into net and VAT. Not effectively enabled, the
    // whole total is net.
    void SplitVat(Currency Total, Currency& Net, Currency& Vat) const;
    // The same on texts (two decimals each); false, and the texts cleared,
    // when the total is no amount.
    bool SplitVatStr(const QString& Total, QString& Net, QString& Vat) const;

    // What the VAT rate deduction needs of a part's setting.
    kr::TVatSetting Setting() const { return {EffectivelyEnabled(), FAmount}; }

    // Copying and comparing
    // Another setting gives its switch and its effective rate (0 when it is
    // off); an object of another class gives only its assessment.
    void Assign(const TGridItem* Source) override;
    // A setting that is off takes the other's switch and stored rate.
    void Merge(TGridItem* Ob) override;
    bool IsSameAs(const TVAT& Other) const;

    // Persistence: the assessment, then "Enabled" and "Amount".
    void XMLTransfer(bool ToXML, TXmlNode Node) override;
    void LoadFromStream(kr::ByteStream& FS, uint16_t Version) override;

private:
    // The bill's setting when this one belongs to a part of a bill.
    const TVAT* EnclosingBillVAT() const;

    bool FEnabled = true;
    Currency FAmount;
};

// The bill and each part own one VAT setting; a part's setting asks its
// bill's through this.
class TVATOwner
{
public:
    virtual TVAT* VAT() const = 0;

protected:
    ~TVATOwner() = default;
};

// DeduceVatRate for an amount of a part, with the part's VAT setting.
inline Currency DeduceVatRate(Currency Amount, Currency Vat, const TVAT* PartVAT)
{
    return DeduceVatRate(Amount, Vat,
                         PartVAT ? std::optional(PartVAT->Setting()) : std::nullopt);
}
