// What the schedules set and ask of a success-fee line.
//
// The solicitor's and counsel's success-fee lines belong to the bill's
// export model, above the schedules; the schedules make them by class name
// ("TExportingSolicitorSuccessFee", "TExportingCounselSuccessFee") and fill
// them through this interface.
#pragma once

#include "core/framework/currency.h"
#include "core/work/successfee.h"
#include "export/model/exportingpart.h"

class TBill;
class TDisbursementList;
class TGridObject;

namespace kr {
// The VAT rate a success fee's own rate (the solicitor's "Vat Rate",
// counsel's "SF Vat") charges on Bill: none where the bill has its VAT
// switched off, as the totals charge it. Of: the bill that holds it.
Currency ChargedOwnSFVatRate(const TBill* Bill, Currency Rate);
Currency ChargedOwnSFVatRate(TGridObject& Of, Currency Rate);
} // namespace kr
class TGridList;

// The success-fee settings of one line, as the schedules work them out.
struct TSuccessFeeLineSettings
{
    bool Enabled = true;
    Currency Percentage;
    Currency SFOn;
    bool DifferentVatRate = false;
    // A solicitor's success fee only.
    bool Limit = false;
    Currency LimitPercentage = Currency::FromPounds(100);
    Currency Damages;
    bool Costs = false;
    // The bill's success fee the line is worked for (its place in the
    // bill's list), -1 where the line does not say.
    int32_t Fee = -1;
    // What the fee's other lines already took of its cap: a cap holds the
    // fee as a whole, however many lines claim it.
    Currency Claimed;
    // The parts whose costs make the line's base, each with its VAT rate,
    // where the fee's VAT is "As Part": each share is charged at its part's
    // rate, whatever part the line stands in. Empty: the line's own rate.
    std::vector<TSuccessFeeShare> VatShares;
};

class TExportingSuccessFeeLine : public TExportingSuccessFeeAmounts
{
public:
    ~TExportingSuccessFeeLine() override;

    virtual void ApplySuccessFeeSettings(const TSuccessFeeLineSettings& Settings) = 0;
    virtual TSuccessFeeLineSettings SuccessFeeSettings() const = 0;
    // Works out the fee and its VAT (at the line's VAT rate).
    virtual void CalculateSuccessFee(TExportingPart* Pt) = 0;
    // The pence the line's fee takes beyond its own rounding, so that the
    // lines of one fee add up to the fee worked on all their sums at once;
    // the fee and its VAT are worked out again.
    virtual void SetSFPence(Currency Pence) = 0;
    // The fee claimed to Most at most (what its parts' limit leaves it);
    // its VAT is worked out again.
    virtual void LimitSFAmount(Currency Most) = 0;
    // The disbursements claimed with a solicitor's success fee: added at
    // VatRate, and their lines; none for counsel.
    virtual void AddSuccessFeeDisbursements(TDisbursementList* Lst, Currency VatRate);
    virtual TGridList* SuccessFeeDisbursements() const;
};
