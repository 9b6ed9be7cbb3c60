// Numbers stored as text in the presets.

#include "reference/presets/presets.h"

#include <gtest/gtest.h>

TEST(Presets, IntegerTextsThatAreNoNumberOrDoNotFitReadAsZero)
{
    struct Case
    {
        const char* Text;
        int32_t Expected;
    };
    // 2147483647 is the largest int32_t and reads as itself; one more gives 0 instead of wrapping.
    // Blanks around a number are ignored, while "7O" ends in a letter and so is no number.
    const Case Cases[] = {{"70", 70},      {" 140 ", 140}, {"-2", -2},        {"", 0},
                          {"seventy", 0},  {"7O", 0},      {"2147483647", 2147483647},
                          {"2147483648", 0}, {"99999999999999999999", 0}, {"1.5", 0}};
    for (const Case& C : Cases)
        EXPECT_EQ(kr::PresetInteger(QString::fromLatin1(C.Text)), C.Expected) << C.Text;
}
