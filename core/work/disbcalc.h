// The assessed amounts of disbursements gathered into groups by VAT rate,
// experts kept apart from the other disbursements, with their totals. The
// legal-aid claim builds one assessed line per group (expert or other, net
// and VAT) from it.
#pragma once

#include "core/framework/currency.h"

#include <QtCore/QString>

#include <memory>
#include <vector>

class TDisbursement;
class TGridObject;

// One group: a VAT rate, the sums of the amounts and VAT at it.
class TDisbCalcItem
{
public:
    Currency VatRate() const { return FVatRate; }
    Currency Amount() const { return FAmount; }
    Currency VatAmount() const { return FVatAmount; }
    bool Expert() const { return FExpert; }
    void SetExpert(bool Value) { FExpert = Value; }

    void AddValues(Currency Amount, Currency Vat);
    void AddValuesAndRate(Currency Amount, Currency Vat, Currency Rate);

private:
    Currency FVatRate;
    Currency FAmount;
    Currency FVatAmount;
    bool FExpert = false;
};

class TDisbCalc
{
public:
    TDisbCalc() = default;

    // The groups, in order of first appearance.
    int Count() const { return static_cast<int>(FItems.size()); }
    const TDisbCalcItem& Item(int Index) const { return *FItems.at(static_cast<size_t>(Index)); }

    Currency ExpertTotal() const { return FExpertTotal; }
    Currency ExpertVatTotal() const { return FExpertVatTotal; }
    Currency DisbTotal() const { return FDisbTotal; }
    Currency DisbVatTotal() const { return FDisbVatTotal; }
    QString ExpertTotalStr() const { return FExpertTotal.ToFixedText(2); }
    QString ExpertVatTotalStr() const { return FExpertVatTotal.ToFixedText(2); }
    QString DisbTotalStr() const { return FDisbTotal.ToFixedText(2); }
    QString DisbVatTotalStr() const { return FDisbVatTotal.ToFixedText(2); }
    // A disbursement with an amount had no assessed amount.
    bool AssessedWarning() const { return FAssessedWarning; }
    bool WantSeparateExperts() const { return FWantSeparateExperts; }
    void SetWantSeparateExperts(bool Value) { FWantSeparateExperts = Value; }

    // Removes the groups and zeroes the totals; the flags stay.
    void Clear();
    // An amount with its VAT, grouped by the rate the VAT was charged at
    // (the owning part's rate tried first when Owner is a part).
    void AddValues(Currency Amount, Currency Vat, bool Expert, TGridObject* Owner);
    // A disbursement's assessed amount, and its assessed VAT when it
    // attracts VAT.
    void AddValues(const TDisbursement& Disb, TGridObject* Owner);

private:
    std::vector<std::unique_ptr<TDisbCalcItem>> FItems;
    Currency FExpertTotal;
    Currency FExpertVatTotal;
    Currency FDisbTotal;
    Currency FDisbVatTotal;
    bool FWantSeparateExperts = true;
    bool FAssessedWarning = false;
};
