// The VAT of a success fee shared out over the parts its base comes from.

#include "forms/breakdownsuccessfees.h"

#include <gtest/gtest.h>

namespace {

// Holds the VAT worked out on a success fee to a table of expected pence. A fee is split in
// proportion to the bases of its shares, VAT is taken on each piece at that share's rate, and the
// sum is rounded once at the end. With no base to split by there is no answer, and the case
// expects none.
Currency Pence(int64_t P) { return Currency::FromPence(P); }

TEST(SuccessFeeVatShares, EachShareAtItsRateRoundedOnce)
{
    struct TCase
    {
        const char* Name;
        int64_t Fee;
        std::vector<TSuccessFeeShare> Shares;
        std::optional<int64_t> Vat; // pence; none: the line keeps its own
    };
    // Percentages carried as Currency, so 1750 pence reads as 17.50 %. The two-rate case splits
    // 180.00 into 60.00 and 120.00.
    const Currency Low = Pence(1750), High = Pence(2000);
    const TCase Cases[] = {
        {"nothing shared", 18000, {}, std::nullopt},
        {"no base", 18000, {{Currency(), Low}}, std::nullopt},
        {"one part", 6000, {{Pence(12000), Low}}, 1050},
        {"one rate over two parts", 6000, {{Pence(12000), Low}, {Pence(24000), Low}}, 1050},
        {"a share of nothing takes no rate", 6000, {{Currency(), High}, {Pence(12000), Low}}, 1050},
        {"two rates: 10.50 + 24.00", 18000, {{Pence(12000), Low}, {Pence(24000), High}}, 3450},
        // Thirds of 100.00: 5.8333 + 13.3333 = 19.1667.
        {"thirds, rounded once", 10000, {{Pence(100), Low}, {Pence(200), High}}, 1917},
        {"a credit", -18000, {{Pence(12000), Low}, {Pence(24000), High}}, -3450},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        const std::optional<Currency> Vat = kr::breakdown::VatOnFeeShares(Pence(C.Fee), C.Shares);
        EXPECT_EQ(Vat.has_value(), C.Vat.has_value());
        if (Vat && C.Vat)
            EXPECT_EQ(Vat->Raw(), Pence(*C.Vat).Raw());
    }
}

} // namespace
