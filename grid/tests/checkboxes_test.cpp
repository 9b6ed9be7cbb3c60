/*
 * Checks that a check box can be set without its stateChanged handler running, and that the search
 * for the grid around a widget climbs through the parents.
 */
#include "grid/checkboxes.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFrame>

#include <gtest/gtest.h>

// Stands in for the object grid: FindParentGrid knows it by its class name.
class TkrGrid : public QFrame
{
    Q_OBJECT
};

namespace {

TEST(CheckBoxes, QuietlyRunsNoHandler)
{
    QCheckBox Box;
    int Clicks = 0;
    QObject::connect(&Box, &QCheckBox::stateChanged, [&Clicks] { ++Clicks; });
    SetCheckBoxChecked(&Box, true);
    EXPECT_TRUE(Box.isChecked());
    EXPECT_EQ(Clicks, 1);
    SetCheckedQuietly(&Box, false);
    EXPECT_FALSE(Box.isChecked());
    SetCheckedQuietly(&Box, true);
    EXPECT_TRUE(Box.isChecked());
    // Still 1: the quiet calls took the box from on to off and back, unheard.
    EXPECT_EQ(Clicks, 1);
    // The handler is back afterwards.
    SetCheckBoxChecked(&Box, false);
    EXPECT_EQ(Clicks, 2);
}

TEST(CheckBoxes, FindParentGridWalksUp)
{
    TkrGrid Grid;
    QFrame Panel(&Grid);
    QCheckBox Box(&Panel);
    EXPECT_EQ(FindParentGrid(&Box), &Grid);
    // The search starts at the parent, so a grid does not find itself.
    EXPECT_EQ(FindParentGrid(&Grid), nullptr);
    QFrame Lone;
    QCheckBox Other(&Lone);
    EXPECT_EQ(FindParentGrid(&Other), nullptr);
    EXPECT_EQ(FindParentGrid(nullptr), nullptr);
}

} // namespace

#include "checkboxes_test.moc"
