// The success-fee lines of the breakdowns and statements of costs.
//
// A success fee is claimed once, part by part, by the totals engine (see
// TSuccessFeeClaim): each bill part it covers has its share, its VAT and,
// under the part's limit, what remains of it. A part of a breakdown may
// state several bill parts; its lines state the claim's shares of the bill
// parts whose lines the bill prints in them, one line a fee, so that the
// breakdown claims what the bill claims wherever the fee is printed. A line
// never works a fee out of a base of its own.
#pragma once

#include "core/calc/totals/successfeeclaim.h"
#include "core/framework/currency.h"
#include "export/billmodel/exportingbilllines.h"

#include <vector>

// What the breakdown part asks a line that states a claim.
class TBreakdownClaimedFee
{
public:
    // The line states Billed (the claim's line as the bill prints it) and
    // keeps Limited for its part's limitation.
    virtual void StateClaim(const TClaimFigures& Billed, const TClaimFigures& Limited) = 0;
    // The line's figures as its parts' limits leave them.
    virtual const TClaimFigures& LimitedFigures() const = 0;

protected:
    ~TBreakdownClaimedFee() = default;
};

// A solicitor's or counsel's success-fee line (TLine) that states a line of
// the claim, as every fee line does, and keeps what its parts' limits leave
// of it for its breakdown part's limitation. It answers its line's class
// name.
template <class TLine>
class TBreakdownSuccessFeeLine final : public TLine, public TBreakdownClaimedFee
{
public:
    using TLine::TLine;

    void StateClaim(const TClaimFigures& Billed, const TClaimFigures& Limited) override
    {
        FLimited = Limited;
        this->SetClaimFigures(Billed);
    }
    const TClaimFigures& LimitedFigures() const override { return FLimited; }

private:
    TClaimFigures FLimited;
};
