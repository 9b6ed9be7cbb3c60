// The case number of a totals file, from the exported document's name.

#include "export/model/casenumber.h"

#include <gtest/gtest.h>

namespace {

TEST(CaseNumberFromFileName, FirstLongRunOfDigitsOrTheTrailingOnesOrTheName)
{
    struct Case { const char* FileName; const char* Expected; };
    // The short 12 before 123456 is passed over, and of two long runs the first wins. "abc12"
    // gives its last digits, while "Bill 12.xml" gives the whole name without its extension.
    for (const Case& C : {Case{"/exports/Bill 12 costs 123456.xml", "123456"}, Case{"Bill 12.xml", "Bill 12"},
                          Case{"abc12", "12"}, Case{"1234567 and 999999.rtf", "1234567"},
                          Case{"12 ab 34.rtf", "12 ab 34"}, Case{"Smith.rtf", "Smith"}, Case{"", ""}}) {
        EXPECT_EQ(kr::CaseNumberFromFileName(QString::fromUtf8(C.FileName)), QString::fromUtf8(C.Expected))
            << C.FileName;
    }
}

} // namespace
