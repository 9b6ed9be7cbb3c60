#include "core/framework/virtualkeys.h"

#include <array>
#include <utility>

namespace {

// Keys outside the letter, digit and function-key runs.
constexpr std::array<std::pair<int, int>, 22> VirtualKeysNamed = {{
    {Qt::Key_Backspace, kr::vkBack},
    {Qt::Key_Tab, kr::vkTab},
    {Qt::Key_Backtab, kr::vkTab},
    {Qt::Key_Return, kr::vkReturn},
    {Qt::Key_Enter, kr::vkReturn},
    {Qt::Key_Escape, kr::vkEscape},
    {Qt::Key_Space, kr::vkSpace},
    {Qt::Key_PageUp, kr::vkPrior},
    {Qt::Key_PageDown, kr::vkNext},
    {Qt::Key_End, kr::vkEnd},
    {Qt::Key_Home, kr::vkHome},
    {Qt::Key_Left, kr::vkLeft},
    {Qt::Key_Up, kr::vkUp},
    {Qt::Key_Right, kr::vkRight},
    {Qt::Key_Down, kr::vkDown},
    {Qt::Key_Insert, kr::vkInsert},
    {Qt::Key_Delete, kr::vkDelete},
    {Qt::Key_Equal, kr::vkOemPlus},
    {Qt::Key_Comma, kr::vkComma},
    {Qt::Key_Minus, kr::vkOemMinus},
    {Qt::Key_Period, kr::vkPeriod},
    {Qt::Key_Slash, kr::vkSlash},
}};

} // namespace

namespace kr {

int VirtualKeyFromQtKey(int QtKey)
{
    if (QtKey >= Qt::Key_A && QtKey <= Qt::Key_Z)
        return vkA + (QtKey - Qt::Key_A);
    // Qt gives lower-case letters no key values of their own, but a key
    // made from a character may carry one.
    if (QtKey >= 'a' && QtKey <= 'z')
        return vkA + (QtKey - 'a');
    if (QtKey >= Qt::Key_0 && QtKey <= Qt::Key_9)
        return vk0 + (QtKey - Qt::Key_0);
    if (QtKey >= Qt::Key_F1 && QtKey <= Qt::Key_F12)
        return vkF1 + (QtKey - Qt::Key_F1);
    // A shifted key keeps its code, as the tables name the key and not the
    // character: "<" is Shift with the comma key, "(" Shift with the 9 (the
    // digit row as UK and US keyboards have it).
    switch (QtKey) {
    case Qt::Key_ParenRight:
        return vk0;
    case Qt::Key_Exclam:
        return vk0 + 1;
    case Qt::Key_At:
        return vk0 + 2;
    case Qt::Key_sterling:
    case Qt::Key_NumberSign:
        return vk0 + 3;
    case Qt::Key_Dollar:
        return vk0 + 4;
    case Qt::Key_Percent:
        return vk0 + 5;
    case Qt::Key_AsciiCircum:
        return vk0 + 6;
    case Qt::Key_Ampersand:
        return vk0 + 7;
    case Qt::Key_Asterisk:
        return vk0 + 8;
    case Qt::Key_ParenLeft:
        return vk9;
    case Qt::Key_Less:
        return vkComma;
    case Qt::Key_Greater:
        return vkPeriod;
    case Qt::Key_Question:
        return vkSlash;
    case Qt::Key_Plus:
        return vkOemPlus;
    case Qt::Key_Underscore:
        return vkOemMinus;
    default:
        break;
    }
    for (const auto& [Qt, Virtual] : VirtualKeysNamed)
        if (Qt == QtKey)
            return Virtual;
    return vkNone;
}

int QtKeyFromVirtualKey(int VirtualKey)
{
    if (VirtualKey >= vkA && VirtualKey <= vkZ)
        return Qt::Key_A + (VirtualKey - vkA);
    if (VirtualKey >= vk0 && VirtualKey <= vk9)
        return Qt::Key_0 + (VirtualKey - vk0);
    if (IsFunctionVirtualKey(VirtualKey))
        return Qt::Key_F1 + (VirtualKey - vkF1);
    for (const auto& [Qt, Virtual] : VirtualKeysNamed)
        if (Virtual == VirtualKey)
            return Qt;
    return 0;
}

} // namespace kr
