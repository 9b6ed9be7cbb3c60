#include "core/framework/texthelpers.h"

#include <gtest/gtest.h>

namespace {

struct AppendCase
{
    const char* Text;
    const char* Addition;
    int Kind;
    const char* Expected;
};

TEST(AppendPhrase, JoinsBySeparatorKind)
{
    const AppendCase Cases[] = {
        {"", "Added", psSentence, "Added"},
        {"Own", "", psSentence, "Own"},
        {"Call client", "call CLIENT", psSpace, "Call client"},      // equal ignoring case
        {"Call client today", "client", psSpace, "Call client today"}, // already contained
        {"Call client today", "Client", psSpace, "Call client today Client"}, // containment is exact
        {"Own", "more", psSpace, "Own more"},
        {"Own", "Next", psSentence, "Own.  Next"},
        {"Own.", "Next", psSentence, "Own.  Next"},
        {"Own?", "Next", psSentence, "Own?  Next"},
        {"Own", "Next", psBlankLine, "Own\r\n\r\nNext"},
        {"Own", "Next", psLineBreak, "Own\r\nNext"},
        {"A1", "B2", psBackslash, "A1 \\ B2"},
        {"A1", "B2", psPlus, "A1 + B2"},
        {"Ref 1", "Ref 2", psComma, "Ref 1, Ref 2"},
        {"Ref 1;", "Ref 2", psComma, "Ref 1; Ref 2"},
        {"Own", "Next", psNothing, "Own"},
        {"Own", "Next", 42, "OwnNext"},
    };
    for (const AppendCase& C : Cases) {
        QString Text = QString::fromLatin1(C.Text);
        AppendPhrase(Text, QString::fromLatin1(C.Addition), C.Kind);
        EXPECT_EQ(Text, QString::fromLatin1(C.Expected)) << C.Text << " + " << C.Addition;
    }
}

TEST(AppendPhrase, OwnSeparator)
{
    QString Text = QStringLiteral("IN THE MATTER OF A");
    AppendPhrase(Text, QStringLiteral("B"), psOwn, QStringLiteral("\r\n\r\n AND IN THE MATTER OF "));
    EXPECT_EQ(Text, QStringLiteral("IN THE MATTER OF A\r\n\r\n AND IN THE MATTER OF B"));
}

} // namespace
