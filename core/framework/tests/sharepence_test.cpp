// Rows printed to the penny that add up to their totals rounded once: each
// group's rows to the group's total, all of them to the whole.

#include "core/framework/moneyhelpers.h"
#include "core/framework/sharepence.h"
#include "tests/support/testkarvell.h"

#include <gtest/gtest.h>

#include <map>

namespace {

Currency Raw(int64_t TenThousandths) { return Currency::FromRaw(TenThousandths); }

struct TShareCase
{
    const char* Name;
    std::vector<Currency> Amounts;
    std::vector<int> Groups;
};

TEST(SharePence, RowsAddUpToEachGroupsTotalAndToTheWholeRoundedOnce)
{
    TTestKarvell App;
    // 400.00 an hour for 7, 13, 19, 25 and 31 minutes: a third of a penny
    // over each row's pence.
    std::vector<Currency> Time;
    for (int64_t Minutes : {7, 13, 19, 25, 31})
        Time.push_back(Raw((Minutes * 4000000 + 30) / 60));
    const TShareCase Cases[] = {
        {"one counsel's time", Time, {0, 0, 0, 0, 0}},
        {"two counsel, each a third of a penny over on three rows",
         {Raw(3333), Raw(3333), Raw(3333), Raw(13333), Raw(13333), Raw(13333)},
         {0, 0, 0, 1, 1, 1}},
        // Each counsel's rows round to nothing; together they make a penny.
        {"two counsel whose own totals round away", {Raw(40), Raw(40)}, {0, 1}},
        {"no rows", {}, {}},
    };
    for (const TShareCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        const std::vector<Currency> Printed = kr::SharePence(C.Amounts, C.Groups);
        ASSERT_EQ(Printed.size(), C.Amounts.size());
        std::map<int, std::pair<Currency, Currency>> ByGroup; // amounts, printed
        Currency Whole, PrintedWhole;
        for (size_t i = 0; i < Printed.size(); ++i) {
            EXPECT_EQ(Printed[i], RoundMoney(Printed[i])) << "row " << i << " is in whole pence";
            const Currency Moved = Printed[i] - C.Amounts[i];
            EXPECT_LE(Moved < Currency() ? -Moved : Moved, Raw(50 * int64_t(C.Amounts.size()))) << "row " << i;
            ByGroup[C.Groups[i]].first += C.Amounts[i];
            ByGroup[C.Groups[i]].second += Printed[i];
            Whole += C.Amounts[i];
            PrintedWhole += Printed[i];
        }
        EXPECT_EQ(PrintedWhole, RoundMoney(Whole));
        // Every group but one (the one that carries the whole's pence) adds
        // up to its own total rounded.
        int Off = 0;
        for (const auto& [Group, Sums] : ByGroup)
            Off += Sums.second != RoundMoney(Sums.first);
        EXPECT_LE(Off, 1);
    }
}

} // namespace
