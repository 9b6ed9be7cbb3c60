#include "app/mainform.h"

#include <QtWidgets/QApplication>
#include <gtest/gtest.h>

namespace {

struct TitleCase
{
    QStringList Arguments;
    const char* Title;
};

class MainFormTitle : public ::testing::TestWithParam<TitleCase>
{
};

TEST_P(MainFormTitle, FollowsTheEditionSwitch)
{
    const TitleCase& Case = GetParam();
    TMainForm Form(EditionFromArguments(Case.Arguments));
    Form.show();
    QApplication::processEvents();
    EXPECT_EQ(Form.windowTitle(), QString::fromLatin1(Case.Title));
    Form.close();
}

INSTANTIATE_TEST_SUITE_P(
    Switches, MainFormTitle,
    ::testing::Values(
        TitleCase{{QStringLiteral("karvell")}, "Karvell Pellord"},
        TitleCase{{QStringLiteral("karvell"), QStringLiteral("/BREVANE")}, "Karvell Brevane"},
        TitleCase{{QStringLiteral("karvell"), QStringLiteral("/brevane")}, "Karvell Brevane"},
        TitleCase{{QStringLiteral("karvell"), QStringLiteral("case.krxd"), QStringLiteral("/BreVane")},
                  "Karvell Brevane"},
        // A file named like the switch is not the switch.
        TitleCase{{QStringLiteral("karvell"), QStringLiteral("BREVANE")}, "Karvell Pellord"},
        TitleCase{{QStringLiteral("karvell"), QStringLiteral("/BREVANE.krxd")}, "Karvell Pellord"}));

} // namespace
