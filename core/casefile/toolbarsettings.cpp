/*
 * Loads and saves the layout of a toolbar and its buttons as named values under an XML node.
 * Saving writes the number of buttons and then one child node per button, Item0, Item1 and so on,
 * and loading rebuilds the list from the same count and names, so both sides must change together.
 * Between the two, ButtonSettings looks a button up by name and creates it when it is missing.
 */
#include "core/casefile/toolbarsettings.h"

#include "core/casefile/settingsvalues.h"

#include <algorithm>

using namespace kr;

void TButtonSettings::LoadSettings(TXmlNode Node)
{
    // Without a node the button keeps the values it was created with.
    if (!Node)
        return;
    FName = ReadSettingString(Node, "Name", QString());
    FVisible = ReadSettingBool(Node, "Visible", true);
}

void TButtonSettings::SaveSettings(TXmlNode Node) const
{
    if (!Node)
        return;
    WriteSettingString(Node, "Name", FName);
    WriteSettingBool(Node, "Visible", FVisible);
}

// Visible applies only to a button created here; one already known keeps its own state. The
// toolbar owns the result, which stays valid as more buttons are added but not past the next
// LoadSettings.
TButtonSettings* TToolbarSettings::ButtonSettings(const QString& Name, bool Visible)
{
    for (const auto& Button : FButtons)
        if (Button->Name() == Name)
            return Button.get();
    auto Button = std::make_unique<TButtonSettings>();
    Button->SetName(Name);
    Button->SetVisible(Visible);
    FButtons.push_back(std::move(Button));
    return FButtons.back().get();
}

void TToolbarSettings::LoadSettings(TXmlNode Node)
{
    // Cleared before the node is tested: loading from an empty node leaves no buttons, while the
    // other fields keep their values.
    FButtons.clear();
    if (!Node)
        return;
    FName = ReadSettingString(Node, "Name", QString());
    FVisible = ReadSettingBool(Node, "Visible", false);
    FShowCaption = ReadSettingBool(Node, "ShowCaption", false);
    FAutoArrange = ReadSettingBool(Node, "AutoArrange", false);
    FOldFloating = ReadSettingBool(Node, "Floating", false);
    FLeft = ReadSettingInt(Node, "Left", 0);
    FTop = ReadSettingInt(Node, "Top", 0);
    FRow = ReadSettingInt(Node, "Row", 0);
    FWidth = ReadSettingInt(Node, "Width", 0);
    FHeight = ReadSettingInt(Node, "Height", 0);
    FOldFloatingWidth = ReadSettingInt(Node, "FloatingWidth", 0);
    FOldDockPos = ReadSettingInt(Node, "DockPos", 0);
    FOldDockRow = ReadSettingInt(Node, "DockRow", 0);
    FOldFloatingX = ReadSettingInt(Node, "FloatingX", 0);
    FOldFloatingY = ReadSettingInt(Node, "FloatingY", 0);
    const int32_t Count = ReadSettingInt(Node, "ButtonCount", 0);
    // Each missing item becomes a blank button. A toolbar has a few dozen
    // buttons, so a count beyond the cap is a damaged file and must not make
    // millions of them.
    const int32_t Limit = std::min<int32_t>(Count, kr::MaxStoredListCount);
    // A count of 0 or less gives no buttons.
    for (int32_t i = 0; i < Limit; ++i) {
        auto Button = std::make_unique<TButtonSettings>();
        Button->LoadSettings(Node.FindChild(QStringLiteral("Item%1").arg(i)));
        FButtons.push_back(std::move(Button));
    }
}

void TToolbarSettings::SaveSettings(TXmlNode Node) const
{
    if (!Node)
        return;
    WriteSettingString(Node, "Name", FName);
    WriteSettingBool(Node, "Visible", FVisible);
    WriteSettingBool(Node, "ShowCaption", FShowCaption);
    WriteSettingBool(Node, "AutoArrange", FAutoArrange);
    WriteSettingInt(Node, "Left", FLeft);
    WriteSettingInt(Node, "Top", FTop);
    WriteSettingInt(Node, "Row", FRow);
    WriteSettingInt(Node, "Width", FWidth);
    WriteSettingInt(Node, "Height", FHeight);
    // The FOld fields are stored under plain names, without the "Old", and LoadSettings reads them
    // back by those.
    WriteSettingBool(Node, "Floating", FOldFloating);
    WriteSettingInt(Node, "FloatingWidth", FOldFloatingWidth);
    WriteSettingInt(Node, "DockPos", FOldDockPos);
    WriteSettingInt(Node, "DockRow", FOldDockRow);
    WriteSettingInt(Node, "FloatingX", FOldFloatingX);
    WriteSettingInt(Node, "FloatingY", FOldFloatingY);
    WriteSettingInt(Node, "ButtonCount", static_cast<int32_t>(FButtons.size()));
    for (size_t i = 0; i < FButtons.size(); ++i)
        FButtons[i]->SaveSettings(Node.AppendChild(QStringLiteral("Item%1").arg(i)));
}
