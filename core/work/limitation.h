// A limitation of a part's costs: the profit costs claimed are capped at a
// maximum, raised to a minimum, taken at a percentage or replaced by a fixed
// sum, for every kind of bill or for one kind only.
//
// Each part owns one for legal-aid costs and one for inter-partes costs; the
// export models ask it whether and how an amount is limited, and keep the
// factor it applied.
#pragma once

#include "core/framework/currency.h"
#include "core/model/work.h"

#include <QtCore/QString>

#include <cstdint>

enum TLimitationType : uint8_t { ltMaximum = 0, ltMinimum = 1, ltPercentage = 2, ltFixed = 3 };

enum TLimitBills : uint8_t {
    lbAll = 0,
    lbBills = 1,
    lbCLAIM1 = 2,
    lbBreakdown = 3,
    lbSAS = 4,
    lbCasePlan = 5,
    lbJBill = 6,
    lbBudget = 7,
};

namespace kr {
// The hub's names of the bill kinds and limitation types; "Unknown" for a
// value outside them.
QString LimitBillStr(int Kind);
QString LimitTypeStr(int Type);
// What a limit of a type and amount leaves of a non-zero amount; false, the
// amount untouched, when it leaves it as it is.
bool LimitAmount(TLimitationType Type, Currency Limit, Currency& Amount);
} // namespace kr

class TLimitation : public TKRWork
{
public:
    // Construction: "Limited to", a maximum of 0 for every kind of bill.
    explicit TLimitation(TGridObject* aParent = nullptr);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // The limit: money, or a number of percent for a percentage.
    Currency Amount() const { return FAmount; }
    void SetAmount(Currency Value);
    TLimitationType LimitType() const { return FLimitType; }
    void SetLimitType(TLimitationType Value);
    TLimitBills LimitBill() const { return FLimitBill; }
    void SetLimitBill(TLimitBills Value);
    // The factor the last successful IsLimited applied (1.0 at first).
    double LimitFactor() const { return FLimitFactor; }

    // Texts
    // Two decimals; typed text gives the type by its marks ("%", "min",
    // "fix", "max", case-sensitive) and the amount by its first number.
    QString AmountStr() const;
    void SetAmountStr(const QString& Value);
    // The amount, not the factor.
    QString LimitFactorStr() const { return AmountStr(); }
    // "75%" for a percentage, else "£5,000.00"; " (min)" or " (fix)" after
    // a minimum or a fixed sum.
    QString AmountCurrStr() const;
    void SetAmountCurrStr(const QString& Value) { SetAmountStr(Value); }
    // Exact names; other texts are ignored.
    QString LimitTypeStr() const { return kr::LimitTypeStr(FLimitType); }
    void SetLimitTypeStr(const QString& Value);
    QString LimitBillStr() const { return kr::LimitBillStr(FLimitBill); }
    void SetLimitBillStr(const QString& Value);

    // Queries
    // A positive limit (that applies to the bill kind).
    bool HasLimitation() const;
    bool HasLimitation(TLimitBills Kind) const;
    // Limits the amount for the bill kind; false, the amount untouched, when
    // nothing was limited. Zero amounts are never limited.
    bool IsLimited(Currency& Amount, TLimitBills Kind);
    // The same without keeping the factor: safe on a limitation others
    // read at the same time.
    bool Limits(Currency& Amount, TLimitBills Kind) const;
    // Adds another limitation into this one: an empty one becomes a copy;
    // sums of the same type add up; percentages never do.
    void Aggregate(const TLimitation& Other);

    // Copying
    // The work item, then amount, type and bill kind (not the factor).
    void Assign(const TGridItem* Source) override;
    // The work item; differing bill kinds give one for every kind.
    void Merge(TGridItem* Ob) override;

    // Persistence: after the work item's, "Amount", "LimitType", "LimitBill".
    void XMLTransfer(bool ToXML, TXmlNode Node) override;
    void LoadFromStream(kr::ByteStream& FS, uint16_t Version) override;

private:
    TLimitationType FLimitType = ltMaximum;
    Currency FAmount;
    TLimitBills FLimitBill = lbAll;
    bool FUpdating = false;
    double FLimitFactor = 1.0;
};
