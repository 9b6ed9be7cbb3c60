/*
 * Checks spreadsheet references and sum formulas, the conversion of centimetres to twips, and the
 * colours that show how much of a budget is used. The first two depend on their arguments alone;
 * the colours also depend on a mode in the application's options, which the test sets before each
 * case.
 */
#include "core/framework/cells.h"
#include "tests/support/testkarvell.h"

#include "core/framework/kroptions.h"
#include "core/framework/karvell.h"

#include <gtest/gtest.h>

namespace {

TEST(Cells, ReferencesAndFormulas)
{
    // CellReference takes the row first, while SumFormula below takes the column first.
    EXPECT_EQ(CellReference(3, 2), "B3");
    EXPECT_EQ(CellReference(1, 27), "AA1");
    EXPECT_EQ(CellReference(10, 702), "ZZ10");
    EXPECT_EQ(SumFormula(1, 2, 3, 10), "=SUM(A2:C10)");
    // A start row of 0 makes the range shrink to its end cell, so the formula never names a row 0.
    EXPECT_EQ(SumFormula(0, 0, 4, 7), "=SUM(D7:D7)");
    EXPECT_EQ(SumFormula(2, 0, 2, 9), "=SUM(B9:B9)");
    for (const auto& [Letters, Number] : {std::pair{"A", 1}, {"Z", 26}, {"AA", 27}, {"ab", 28}, {"ZZ", 702}})
        EXPECT_EQ(LettersToNumber(QString::fromLatin1(Letters)), Number) << Letters;
    // Row 1 adds a single digit, so chopping one character leaves the column's letters. The
    // columns sit on either side of each change in length: 26 is Z and 27 AA, 702 is ZZ and 703
    // AAA.
    for (int Column : {1, 26, 27, 52, 53, 702, 703, 16384})
        EXPECT_EQ(LettersToNumber(CellReference(1, Column).chopped(1)), Column);
}

TEST(Cells, Twips)
{
    EXPECT_EQ(RoundCentimetresToTwips(2.54), 1440);
    // 1440 twips to 2.54 cm makes 566.93, rounded to 567.
    EXPECT_EQ(RoundCentimetresToTwips(1.0), 567);
    EXPECT_EQ(RoundCentimetresToTwips(0.0), 0);
    EXPECT_EQ(RoundCentimetresToTwips(21.0), 11906);
}

struct ColourCase
{
    TBudgetColours Mode;
    int32_t Percentage;
    uint32_t Usage;
    uint32_t Variance;
};

constexpr uint32_t Green = MakeColour(190, 255, 190);
constexpr uint32_t Yellow = MakeColour(255, 255, 190);
constexpr uint32_t Red = MakeColour(255, 190, 190);
constexpr uint32_t White = MakeColour(255, 255, 255);

TEST(Cells, BudgetColours)
{
    EXPECT_EQ(MakeColour(1, 2, 3), 1u + 2u * 256 + 3u * 65536);
    // Usage runs from green at 75 through yellow at 100 to red at 125; in gradient mode variance
    // does the same 25 later. A channel moves 65 over 25 steps, fractions going up: at 112 usage
    // has 255 - 31.2 = 223.8, so 224, and variance 190 + 31.2 = 221.2, so 222. Zero variance is
    // white in both coloured modes, while a negative one is green.
    const ColourCase Cases[] = {
        {bcNone, 50, White, White},
        {bcNone, 200, White, White},
        {bcSolid, 0, Green, White},
        {bcSolid, -10, Green, Green},
        {bcSolid, 75, Green, Green},
        {bcSolid, 76, Yellow, Green},
        {bcSolid, 100, Yellow, Green},
        {bcSolid, 101, Red, Yellow},
        {bcSolid, 124, Red, Yellow},
        {bcSolid, 125, Red, Red},
        {bcSolid, 150, Red, Red},
        {bcGradient, 0, Green, White},
        {bcGradient, -10, Green, Green},
        {bcGradient, 76, MakeColour(193, 255, 190), Green},  // one step of 25 toward yellow
        {bcGradient, 100, Yellow, Green},
        {bcGradient, 101, MakeColour(255, 253, 190), MakeColour(193, 255, 190)},
        {bcGradient, 112, MakeColour(255, 224, 190), MakeColour(222, 255, 190)},
        {bcGradient, 125, Red, MakeColour(255, 255, 190)},
        {bcGradient, 126, Red, MakeColour(255, 253, 190)},
        {bcGradient, 149, Red, MakeColour(255, 193, 190)},
        {bcGradient, 150, Red, Red},
    };
    TTestKarvell App;
    for (const ColourCase& C : Cases) {
        App.Options().SetBudgetColours(C.Mode);
        EXPECT_EQ(BudgetUsageColour(C.Percentage), C.Usage) << int(C.Mode) << " " << C.Percentage;
        EXPECT_EQ(BudgetVarianceColour(C.Percentage), C.Variance) << int(C.Mode) << " " << C.Percentage;
    }
}

} // namespace
