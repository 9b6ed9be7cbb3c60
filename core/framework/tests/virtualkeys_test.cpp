#include "core/framework/virtualkeys.h"

#include <gtest/gtest.h>

using namespace kr;

TEST(VirtualKeys, QtKeysGiveTheCodesTheShortcutTablesName)
{
    struct Case
    {
        int QtKey;
        int Virtual;
    };
    const Case Cases[] = {
        {Qt::Key_A, 65},       {'a', 65},           {Qt::Key_Z, 90},         {Qt::Key_0, 48},
        {Qt::Key_9, 57},       {Qt::Key_F1, 112},   {Qt::Key_F12, 123},      {Qt::Key_Left, 37},
        {Qt::Key_Up, 38},      {Qt::Key_Right, 39}, {Qt::Key_Down, 40},      {Qt::Key_Comma, 188},
        {Qt::Key_Less, 188},   {Qt::Key_Period, 190}, {Qt::Key_Greater, 190}, {Qt::Key_Slash, 191},
        {Qt::Key_Question, 191}, {Qt::Key_Return, 13}, {Qt::Key_Enter, 13},  {Qt::Key_Delete, 46},
        // Ctrl+Shift+digit arrives as the digit's shifted character.
        {Qt::Key_ParenRight, 48}, {Qt::Key_Exclam, 49}, {Qt::Key_Percent, 53}, {Qt::Key_ParenLeft, 57},
        {Qt::Key_F13, 0},      {Qt::Key_Shift, 0},
    };
    for (const Case& C : Cases)
        EXPECT_EQ(VirtualKeyFromQtKey(C.QtKey), C.Virtual) << std::hex << C.QtKey;
}

TEST(VirtualKeys, EveryNamedCodeGoesBackToAQtKeyThatGivesIt)
{
    for (int Code : {8, 9, 13, 27, 32, 33, 34, 35, 36, 37, 38, 39, 40, 45, 46, 187, 188, 189, 190, 191}) {
        const int Key = QtKeyFromVirtualKey(Code);
        ASSERT_NE(Key, 0) << Code;
        EXPECT_EQ(VirtualKeyFromQtKey(Key), Code);
    }
    for (int Code = vkA; Code <= vkZ; ++Code)
        EXPECT_EQ(VirtualKeyFromQtKey(QtKeyFromVirtualKey(Code)), Code);
    for (int Code = vk0; Code <= vk9; ++Code)
        EXPECT_EQ(VirtualKeyFromQtKey(QtKeyFromVirtualKey(Code)), Code);
    for (int Code = vkF1; Code <= vkF12; ++Code)
        EXPECT_EQ(QtKeyFromVirtualKey(Code), Qt::Key_F1 + Code - vkF1);
    EXPECT_EQ(QtKeyFromVirtualKey(0), 0);
    EXPECT_EQ(QtKeyFromVirtualKey(200), 0);
}
