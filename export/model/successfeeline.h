// What the schedules set and ask of a success-fee line.
//
// The solicitor's and counsel's success-fee lines belong to the bill's
// export model, above the schedules; the schedules make them by class name
// ("TExportingSolicitorSuccessFee", "TExportingCounselSuccessFee") and fill
// them through this interface.
#pragma once

#include "core/calc/totals/successfeeclaim.h"
#include "core/framework/currency.h"
#include "export/model/exportingpart.h"

class TDisbursementList;
class TGridList;

// The success-fee settings of one line: what its texts state besides its
// figures (the percentage, the damages cap), as the bill's fee has them.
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
};

class TExportingSuccessFeeLine : public TExportingSuccessFeeAmounts
{
public:
    ~TExportingSuccessFeeLine() override;

    virtual void ApplySuccessFeeSettings(const TSuccessFeeLineSettings& Settings) = 0;
    virtual TSuccessFeeLineSettings SuccessFeeSettings() const = 0;
    // The line's figures as the fee's claim gives them: the costs it is
    // worked on (SFOn), the fee before the damages cap, the fee it claims
    // and its VAT. Nothing is worked out again from the settings.
    virtual void SetClaimFigures(const TClaimFigures& Figures) = 0;
    // The disbursements claimed with a solicitor's success fee: added at
    // VatRate, and their lines; none for counsel.
    virtual void AddSuccessFeeDisbursements(TDisbursementList* Lst, Currency VatRate);
    virtual TGridList* SuccessFeeDisbursements() const;
};
