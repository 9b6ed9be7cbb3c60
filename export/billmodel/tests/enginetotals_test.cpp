// The one rule for a document's money: which printed row takes the pence a
// document's rounding leaves from the bill's totals, and a part's
// limitation reaching that part's profit costs alone.

#include "export/billmodel/enginetotals.h"

#include "core/calc/totals/calctotals.h"
#include "core/work/limitation.h"
#include "core/work/successfee.h"
#include "tests/support/amounts.h"
#include "tests/support/testkarvell.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using kr::test::Pence;

struct TPenceCase
{
    const char* What;
    std::vector<kr::TPenceRow> Rows;
    bool VatMoves;
    int Into;
};

TEST(EngineTotals, ThePenceGoIntoTheLargestRowThatKeepsNoAmountOfItsOwn)
{
    const TPenceCase Cases[] = {
        {"the largest of the sums of work", {{Pence(900), true, true}, {Pence(300), true, false}, {Pence(500), true, false}}, false, 2},
        {"only rows that keep their amounts: the largest", {{Pence(900), true, true}, {Pence(1200), true, true}}, false, 1},
        {"a moving VAT needs a row charged VAT", {{Pence(900), false, false}, {Pence(100), true, true}}, true, 1},
        {"without VAT moving any row", {{Pence(900), false, false}, {Pence(100), true, true}}, false, 0},
        {"a negative row counts by its size", {{Pence(-1000), true, false}, {Pence(200), true, false}}, false, 0},
        {"empty rows take nothing", {{Currency(), true, false}}, false, -1},
        {"no rows", {}, false, -1},
    };
    for (const TPenceCase& C : Cases)
        EXPECT_EQ(kr::RowForEnginePence(C.Rows, C.VatMoves), C.Into) << C.What;
}

// A document that states a success fee by its percentage claims the bill's
// fee at that percentage: the fee's own, or where its cap on damages cuts
// the fee, the share of the base the cap is (a percentage to four places).
TEST(EngineTotals, ACappedSuccessFeeIsStatedAtThePercentageOfItsCap)
{
    TTestKarvell App;
    struct TCase
    {
        const char* What;
        int64_t BasePence;
        bool Limit;
        int64_t DamagesPence;
        int LimitPercent;
        Currency Percentage;
    } const Cases[] = {
        {"no cap", 122533, false, 0, 0, Currency::FromPounds(50)},
        {"a cap above the fee", 122533, true, 2000000, 25, Currency::FromPounds(50)},
        // 100.00 of 1,225.33: 8.16107...%.
        {"a cap under the fee", 122533, true, 40000, 25, Currency::FromRaw(81611)},
        {"no base", 0, true, 40000, 25, Currency::FromPounds(50)},
    };
    for (const TCase& C : Cases) {
        TSuccessFee Fee;
        Fee.SetPercentage(Currency::FromPounds(50));
        Fee.SetLimit(C.Limit);
        Fee.SetDamages(Pence(C.DamagesPence));
        Fee.SetLimitPercentage(Currency::FromPounds(C.LimitPercent));
        EXPECT_EQ(kr::SuccessFeePercentageOn(Fee, Pence(C.BasePence)), C.Percentage) << C.What;
    }
}

TEST(EngineTotals, TimeAtARateIsRoundedOnce)
{
    // 79:40 at 170.00 is 13,543.333..., 6 minutes at 246.30 is 24.63.
    EXPECT_EQ(kr::TimeAtRate(Currency::FromPounds(170), 79 * 60 + 40), Pence(1354333));
    EXPECT_EQ(kr::TimeAtRate(Pence(24630), 6), Pence(2463));
}

} // namespace
