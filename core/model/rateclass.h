// Rate classes and the rate of one class.
//
// Work is charged by rate class: preparation, advocacy, counsel, travelling
// and waiting, the routine items (telephone calls, letters out and in,
// routine letters, e-mails) and four user classes. A TRatesClassUnit holds
// the rate of one class: an hourly rate, or a price per item with the
// divisors that turn an hourly rate into an item rate (Divisor) and an item
// rate into an equivalent hourly rate (EquivalentDivisor). In an
// enhancement the amount is a percentage.
#pragma once

#include "core/framework/currency.h"
#include "core/framework/krobj.h"

#include <QtCore/QString>

#include <cstdint>

// Stored by ordinal value.
enum TRateClass : uint8_t {
    rcPreparation = 0,
    rcAdvocacy = 1,
    rcCounsel = 2,
    rcTW = 3,
    rcTC = 4,
    rcLO = 5,
    rcLI = 6,
    rcRLO = 7,
    rcUSer1 = 8,
    rcUser2 = 9,
    rcUser3 = 10,
    rcUser4 = 11,
    rcEmail = 12,
};

enum TRateClassCalc : uint8_t { rccHourly = 0, rccUnitary = 1 };

// Divisor values with a meaning of their own for auto-completion.
inline constexpr Currency AutoCompleteSetsZero = Currency::FromPounds(-1);
inline constexpr Currency AutoCompleteLeavesAlone = Currency::FromPounds(-2);

class TRatesClassUnit : public TKRPersistent
{
public:
    // A unit of the class with that class's name, calculation and divisors.
    explicit TRatesClassUnit(TGridObject* aParent = nullptr, TRateClass RClassType = rcPreparation);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // Fields
    Currency Amount() const { return FAmount; }
    // Stores, marks changed, redraws the rate's column and refreshes totals.
    void SetAmount(Currency Value);
    const QString& Name() const { return FName; }
    void SetName(const QString& Value);
    TRateClass RType() const { return FRType; }
    void SetRType(TRateClass Value);
    TRateClassCalc CalcType() const { return FCalcType; }
    void SetCalcType(TRateClassCalc Value);
    Currency Divisor() const { return FDivisor; }
    void SetDivisor(Currency Value);
    Currency EquivalentDivisor() const { return FEquivalentDivisor; }
    void SetEquivalentDivisor(Currency Value);

    // Texts of the amount
    // Two decimals at least ("12.00", "12.50", "12.345"); fixed at two when
    // rates are rounded.
    QString AmountStr() const;
    QString AmountCurrStr() const;
    QString SimpleAmountStr() const;
    // Typed money (commas and per cent signs removed, 0 when no number).
    void SetAmountStr(const QString& Value);
    // The amount as the user typed it: text that is no number, or a number
    // outside the set's TypedAmountRule, is refused with a message and the
    // amount stays (false).
    bool SetTypedAmountStr(const QString& Value);
    void SetAmountCurrStr(const QString& Value) { SetAmountStr(Value); }

    // Calculation
    // Pounds per item (unitary) or per minute (hourly).
    double CalcAmount() const;
    Currency EquivalentHourlyRate() const;
    // Minutes that Units items are worth; hourly units are minutes already.
    int32_t UnitaryTime(int32_t Units);
    void SetDefaultEquivalentDivisor();
    // The amount from an hourly amount, by the divisor.
    void AutoAmount(Currency Amt);

    // Comparison, copy and merge
    bool IsDifferentFrom(const TRatesClassUnit* RCU) const;
    void Assign(const TGridItem* Source) override;
    // The six fields of Source alone: the unit keeps its id and nothing is
    // notified (copies made inside shared tables, under their lock).
    void AssignValues(const TRatesClassUnit& Source);
    // Sets up how the unit calculates, without notification (objects being
    // built, before anything can see them).
    void SetUpCalc(TRateClassCalc CalcType, Currency Divisor);
    // The amount alone, without notification (rates kept in the presets,
    // which belong to no case file).
    void StoreAmount(Currency Value) { FAmount = Value; }
    void Merge(TGridItem* Ob) override;

    // Persistence
    void XMLTransfer(bool ToXML, TXmlNode Node) override;
    void LoadFromStream(kr::ByteStream& FS, uint16_t Version) override;
    // The presets form: the class as "RateType", money as floating point.
    void SaveSettings(TXmlNode ParentNode) const;
    void LoadSettings(TXmlNode ParentNode);

private:
    void NotifyAmountChanged();

    Currency FAmount;
    QString FName;
    TRateClass FRType = rcPreparation;
    TRateClassCalc FCalcType = rccHourly;
    Currency FDivisor;
    Currency FEquivalentDivisor;
};
