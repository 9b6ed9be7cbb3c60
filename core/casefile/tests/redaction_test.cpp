// The redaction rule and the copy's name; which texts of the body are
// redacted (the copy itself is tested with every data class, in app/).

#include "core/casefile/redaction.h"
#include "tests/support/utf8.h"


#include <gtest/gtest.h>


namespace {

using kr::test::Q;

// Tables of cases are run through RedactText, RedactedFileName and RedactKeyIsText, each a plain
// call with no file open. Q turns the UTF-8 literals into QStrings. A failing row prints its input
// text, name or key, so the tables need no case names.
TEST(RedactionRule, PairsApplyInOrderEveryLetterCaseBlind)
{
    struct Case
    {
        QStringList Finds, Subs;
        const char* Text;
        const char* Expected;
    };
    // Pairs work on the result of the pairs before them. With "Acme" first the text is already
    // "Client Ltd" when "Acme Ltd" is looked for, so the longer find must come first to match. An
    // empty substitute gives one X per letter; "Zoë" gives three although it takes four bytes in
    // UTF-8.
    const Case Cases[] = {
        {{"Acme", "Acme Ltd"}, {"Client", "X"}, "Acme Ltd", "Client Ltd"},
        {{"Acme Ltd", "Acme"}, {"X", "Client"}, "Acme Ltd", "X"},
        {{"Smith"}, {""}, "Mr SMITH", "Mr XXXXX"},
        {{Q("Zoë")}, {""}, "ZOË and zoë", "XXX and XXX"},
        {{"js"}, {"x"}, "JS js Js", "x x x"},
        {{"Smith"}, {"Client"}, "no match", "no match"},
    };
    for (const Case& C : Cases)
        EXPECT_EQ(kr::RedactText(Q(C.Text), C.Finds, C.Subs), Q(C.Expected)) << C.Text;
}

TEST(RedactionRule, TheCopysName)
{
    struct Case
    {
        const char* Name;
        bool WasRedacted;
        QStringList Finds, Subs;
        const char* Expected;
    };
    // The suffix is not added a second time to a copy of a copy. A slash, backslash or line break
    // in a substitute becomes an underscore, so the new name stays in the same folder.
    const Case Cases[] = {
        {"/f/Case.krxd", false, {"Smith"}, {""}, "/f/Case - REDACTED.krxd"},
        {"/f/Case - REDACTED.krxd", true, {"Smith"}, {""}, "/f/Case - REDACTED.krxd"},
        {"/f/Smith v Jones.krxd", false, {"Smith"}, {"Client"}, "/f/Client v Jones - REDACTED.krxd"},
        {"/f/Smith v Jones.krxd", false, {"smith"}, {"a/b"}, "/f/a_b v Jones - REDACTED.krxd"},
        {"/f/Smith.krxd", false, {"Smith"}, {"..\\x\ny"}, "/f/.._x_y - REDACTED.krxd"},
        {"/f/Smith.krxd", false, {"Smith"}, {""}, "/f/XXXXX - REDACTED.krxd"},
    };
    for (const Case& C : Cases)
        EXPECT_EQ(kr::RedactedFileName(Q(C.Name), C.WasRedacted, C.Finds, C.Subs), Q(C.Expected)) << C.Name;
}

TEST(RedactionRule, CodesAmountsAndTemplatesAreNotTexts)
{
    for (const char* Key : {"Code", "FTaskCode", "FActivityCode", "LAActivity", "TotalCostsAwarded", "BillTemplate"})
        EXPECT_FALSE(kr::RedactKeyIsText(QLatin1StringView(Key))) << Key;
    for (const char* Key : {"Description", "Objection", "Reply", "ScratchPad", "SCCORef", "CaseType", "COPBillType"})
        EXPECT_TRUE(kr::RedactKeyIsText(QLatin1StringView(Key))) << Key;
}

} // namespace
