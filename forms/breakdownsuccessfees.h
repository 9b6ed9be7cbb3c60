// The success-fee lines of the breakdowns and statements of costs.
//
// A part of a breakdown may state several bill parts, and a bill across a
// change of VAT rate has them at different rates. A success fee "As Part"
// is charged at the rate of each part whose costs make its base: one line
// over parts at different rates carries the VAT of each part's share of
// the fee at that part's rate, as the bill claims it, wherever the line is
// printed. A fee at a VAT rate of its own keeps that rate.
#pragma once

#include "core/framework/currency.h"
#include "core/work/successfee.h"
#include "export/billmodel/exportingbilllines.h"

#include <optional>
#include <utility>
#include <vector>

namespace kr::breakdown {

// The VAT on Amount shared out by the Shares' bases, each share at its
// rate, rounded to the penny once; none where nothing is shared.
std::optional<Currency> VatOnFeeShares(Currency Amount, const std::vector<TSuccessFeeShare>& Shares);

} // namespace kr::breakdown

// What the schedules tell a success-fee line of the parts its base comes from.
class TBreakdownFeeVatShares
{
public:
    // The line's VAT is worked again on the shares.
    virtual void SetVatShares(std::vector<TSuccessFeeShare> Shares) = 0;

protected:
    ~TBreakdownFeeVatShares() = default;
};

// A solicitor's or counsel's success-fee line (TLine) that charges its VAT
// on the shares it is given; without them, as the line itself does. It
// answers its line's class name.
template <class TLine>
class TBreakdownSuccessFeeLine final : public TLine, public TBreakdownFeeVatShares
{
public:
    using TLine::TLine;

    void SetVatShares(std::vector<TSuccessFeeShare> Shares) override
    {
        FShares = std::move(Shares);
        this->Calculate(nullptr);
    }
    Currency CalculateSFVat() override
    {
        if (const std::optional<Currency> Vat = kr::breakdown::VatOnFeeShares(this->SFAmount(), FShares)) {
            this->FSFVat = *Vat;
            return *Vat;
        }
        return TLine::CalculateSFVat();
    }

private:
    std::vector<TSuccessFeeShare> FShares;
};
