/*
 * Runs HasVisibleRTFText over a table of RTF snippets, each paired with whether it would show
 * anything on the page.
 */
#include "core/framework/rtftext.h"

#include <gtest/gtest.h>

namespace {

TEST(HasVisibleRTFText, FormattingAloneShowsNothing)
{
    struct Case { const char* Text; bool Visible; };
    // One space after a control word belongs to the word, and so do a minus and digits before it:
    // "{\fs-2 }" has nothing left over and shows nothing. Paragraph and line breaks and escaped
    // characters count as visible, a tab does not, and "\PAR" counts like "\par".
    const Case Cases[] = {
        {"", false},
        {"{}", false},
        {"{\\b\\ul }", false},
        {"{\\b \\i }", false},
        {"{\\fs24 }{\\cf1\\highlight2}", false},
        {"\\pard\\plain ", false},
        {"{\\*\\bkmkstart x}", true},   // the bookmark's name is text
        {"{\\b  }", true},              // a second space is text
        {"{\\b x}", true},
        {"\\par ", true},
        {"{\\PAR}", true},
        {"\\line", true},
        {"\\b\\", true},                // a backslash at the end
        {"\\'e9", true},
        {"\\~", true},
        {"\\-", true},
        {"\\_", true},
        {"\\{", true},
        {"\\*", false},
        {"{\\fs-2 }", false},
        {"\\tab ", false},
    };
    for (const Case& C : Cases)
        EXPECT_EQ(HasVisibleRTFText(QString::fromUtf8(C.Text)), C.Visible) << C.Text;
}

} // namespace
