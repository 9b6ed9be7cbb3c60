/*
 * Checks that TCalcSection keeps counsel success fees by index, summing repeats and growing to
 * fit, and that its named totals stay apart.
 */
#include "core/calc/calcsection.h"
#include "tests/support/testvalues.h"

#include <gtest/gtest.h>

namespace {

TEST(CalcSection, CounselSuccessFeeTotalsGrowWithZeros)
{
    TCalcSection S;
    S.IncCounselSF(Money("10"), 3);
    S.IncCounselSF(Money("5"), 3);
    // A negative index is ignored: the count stays 4 and slot 3 stays 15.
    S.IncCounselSF(Money("1"), -1);
    EXPECT_EQ(S.CounselSFCount(), 4);
    EXPECT_EQ(S.CounselSF(3), Money("15"));
    EXPECT_EQ(S.CounselSF(0), Currency());
    EXPECT_EQ(S.CounselSF(9), Currency());
}

TEST(CalcSection, EachAdderAddsToItsOwnTotal)
{
    TCalcSection S;
    S.IncCounselLeaderCLSNet(Money("1"));
    S.IncCounselLeaderCLSNet(Money("2"));
    S.IncDisbsOtherIPVAT(Money("0.5"));
    EXPECT_EQ(S.CounselLeaderCLSNet(), Money("3"));
    EXPECT_EQ(S.DisbsOtherIPVAT(), Money("0.5"));
    EXPECT_EQ(S.CounselLeaderIPNet(), Currency());
}

} // namespace
