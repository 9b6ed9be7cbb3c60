// The key codes of the shortcut tables: the window and the grid frame name
// their keys by the classic virtual-key numbers (letters by their upper-case
// character, digits by theirs, F1 = 112, Left = 37, comma = 188), while Qt
// reports its own key values. One table turns one into the other, so the
// window's shortcut handler and the frame's shortcut tables agree on every
// key.
#pragma once

#include <QtCore/qnamespace.h>

namespace kr {

// The virtual-key codes the tables name.
enum TVirtualKey : int {
    vkNone = 0,
    vkBack = 8,
    vkTab = 9,
    vkReturn = 13,
    vkEscape = 27,
    vkSpace = 32,
    vkPrior = 33,
    vkNext = 34,
    vkEnd = 35,
    vkHome = 36,
    vkLeft = 37,
    vkUp = 38,
    vkRight = 39,
    vkDown = 40,
    vkInsert = 45,
    vkDelete = 46,
    vk0 = 48,
    vk9 = 57,
    vkA = 65,
    vkZ = 90,
    vkF1 = 112,
    vkF12 = 123,
    vkOemPlus = 187,
    vkComma = 188,
    vkOemMinus = 189,
    vkPeriod = 190,
    vkSlash = 191,
};

// The virtual-key code of a Qt key (letters in either case, keypad digits
// included); vkNone for a key the tables do not name.
int VirtualKeyFromQtKey(int QtKey);
// The Qt key of a virtual-key code (letters as upper case); 0 for none.
int QtKeyFromVirtualKey(int VirtualKey);

// Whether the code is one of F1..F12.
inline bool IsFunctionVirtualKey(int VirtualKey) { return VirtualKey >= vkF1 && VirtualKey <= vkF12; }

} // namespace kr
