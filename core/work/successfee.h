// A success fee: the solicitor's uplift under a conditional fee agreement,
// a percentage of the profit costs of the parts assigned to it, optionally
// capped at a percentage of the damages, placed at the end of the bill, of
// each relevant part or of the last one, with its own VAT rate and its own
// disbursements. The bill keeps its success fees in a list; each part names
// its fee by position.
#pragma once

#include "core/framework/currency.h"
#include "core/model/work.h"
#include "core/work/disbursement.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <cstdint>
#include <memory>
#include <vector>

class TDisbursementList;

enum TSuccessFeeLocation : uint8_t { sflEndOfBill = 0, sflEachPart = 1, sflLastPart = 2 };

class TSuccessFee : public TKRWork, public TDisbursementOwner
{
public:
    // Construction: "Success Fee", at the end of the last relevant part, at
    // the part's VAT rate.
    explicit TSuccessFee(TGridObject* aParent = nullptr);
    ~TSuccessFee() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // Fields
    Currency Damages() const { return FDamages; }
    void SetDamages(Currency Value);
    Currency Percentage() const { return FPercentage; }
    void SetPercentage(Currency Value);
    bool Limit() const { return FLimit; }
    void SetLimit(bool Value);
    Currency LimitPercentage() const { return FLimitPercentage; }
    void SetLimitPercentage(Currency Value);
    TSuccessFeeLocation Location() const { return FLocation; }
    void SetLocation(TSuccessFeeLocation Value);
    // -1: the rate of the part ("As Part").
    Currency VatRate() const { return FVatRate; }
    void SetVatRate(Currency Value);
    TDisbursementList* Disbursements() const { return FDisbursements.get(); }

    // Texts
    // Two decimals while Limit is on, else empty.
    QString DamagesStr() const;
    void SetDamagesStr(const QString& Value);
    QString LimitPercentageStr() const;
    void SetLimitPercentageStr(const QString& Value);
    QString DamagesCurrStr() const;
    void SetDamagesCurrStr(const QString& Value) { SetDamagesStr(Value); }
    QString LimitPercentageCurrStr() const;
    void SetLimitPercentageCurrStr(const QString& Value) { SetLimitPercentageStr(Value); }
    QString PercentageCurrStr() const;
    void SetPercentageCurrStr(const QString& Value) { SetPercentageStr(Value); }
    QString PercentageStr() const { return FPercentage.ToFixedText(2); }
    void SetPercentageStr(const QString& Value);
    QString LocationStr() const;
    void SetLocationStr(const QString& Value);
    QString VatRateStr() const;
    void SetVatRateStr(const QString& Value);
    QString TotalDisbsStr() const;
    QString RawDisbsStr() const;

    // Queries
    // Some part of the bill has this fee's position as its assignment.
    bool IsUsed() const;
    // The fee on an amount, capped at the limit of the damages; Claimed is
    // what other lines of the fee (at other parts, or on the costs of
    // assessment) already took of that cap, which holds the fee as a whole.
    Currency SuccessFeeOn(Currency Amount, Currency Claimed = Currency()) const;
    bool IsSameAs(const TSuccessFee& Other) const;
    // Excluded only when some part uses it and every such part is excluded.
    bool GetExcluded() const override;
    // Cannot be excluded by hand.
    void SetExcluded(bool Value) override;
    // Its disbursements count unless it is used and not excluded.
    bool DisbursementsExcluded() const override;

    // Data checks on the disbursements (" - Disbursements" after the location)
    void SearchForBlankDisbs(QList<TDisbursement*>& Result, const QString& Location) const;
    void SearchForExcludedDisbs(QList<TDisbursement*>& Result, const QString& Location) const;
    void SearchForUnassignedPhaseDisbs(QList<TDisbursement*>& Result, const QString& Location) const;
    void SearchForUnassignedExpenseDisbs(QList<TDisbursement*>& Result, const QString& Location) const;
    void SearchForUnassignedTaskDisbs(QList<TDisbursement*>& Result, const QString& Location) const;

    // Overrides
    void SetDescription(const QString& Value) override;
    QString DataString(int ColType, bool IsActive, bool Raw) override;
    void SaveCellData(int ColType, const QString& Value) override;
    void PropertyIndices(TPropertyIndexArray& ImageArray) override;
    void ScanStr() override;
    void ItemAdded() override;
    void Assign(const TGridItem* Source) override;
    void Merge(TGridItem* Ob) override;
    void XMLTransfer(bool ToXML, TXmlNode Node) override;
    void LoadFromStream(kr::ByteStream& FS, uint16_t Version) override;

private:
    int Position() const;
    void ReportLimitColumns();

    bool FLimit = false;
    Currency FDamages;
    Currency FPercentage;
    Currency FLimitPercentage;
    std::unique_ptr<TDisbursementList> FDisbursements;
    TSuccessFeeLocation FLocation = sflLastPart;
    Currency FVatRate = Currency::FromPounds(-1);
};

class TVAT;

namespace kr {
// The VAT rate a success fee's own rate (the solicitor's "Vat Rate",
// counsel's "SF Vat") charges: none where the bill's VAT (BillVAT, the
// bill's own setting; null when there is no bill) is switched off, as the
// parts then charge none either. A negative rate ("As Part") comes back as
// it is: the caller takes the part's rate.
Currency ChargedOwnSFVatRate(const TVAT* BillVAT, Currency Rate);
// The rate one part's share of a fee is charged at: the fee's own rate
// through ChargedOwnSFVatRate, or, "As Part", PartRate (the part's charged
// rate, TVAT::Amount, already 0 when the part's or the bill's VAT is off).
Currency SuccessFeeShareVatRate(const TVAT* BillVAT, Currency FeeRate, Currency PartRate);
} // namespace kr

