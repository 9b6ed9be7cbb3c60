/*
 * Copies a toolbar's layout and its buttons between memory and a settings element, one named value
 * per field. The buttons are stored as a count plus children Item0, Item1 and so on, which keeps
 * their order. Loading and saving must use the same names, since a value renamed on one side only
 * would come back as its default.
 */
#include "core/framework/toolbarsettings.h"

#include "core/framework/settingsvalues.h"

#include <algorithm>

void TButtonSettings::LoadSettings(TXmlNode Node)
{
    // A nil node leaves the fields alone, so a new button stays nameless and hidden, whereas an
    // element that merely lacks "Visible" gives a shown one.
    if (!Node)
        return;
    FName = kr::ReadSettingString(Node, "Name", QString());
    FVisible = kr::ReadSettingBool(Node, "Visible", true);
}

void TButtonSettings::SaveSettings(TXmlNode Node) const
{
    if (!Node)
        return;
    kr::WriteSettingString(Node, "Name", FName);
    kr::WriteSettingBool(Node, "Visible", FVisible);
}

TButtonSettings* TToolbarSettings::ButtonSettings(const QString& Name, bool Visible)
{
    // For a button already present the Visible argument is ignored, so a loaded state wins over
    // the caller's default.
    for (const auto& Button : FButtons)
        if (Button->Name() == Name)
            return Button.get();
    auto Button = std::make_unique<TButtonSettings>();
    Button->SetName(Name);
    Button->SetVisible(Visible);
    FButtons.push_back(std::move(Button));
    // The button has its own heap allocation, so this pointer survives growth of the vector; it is
    // valid until LoadSettings clears the list.
    return FButtons.back().get();
}

void TToolbarSettings::LoadSettings(TXmlNode Node)
{
    FButtons.clear();
    if (!Node)
        return;
    FName = kr::ReadSettingString(Node, "Name", QString());
    FVisible = kr::ReadSettingBool(Node, "Visible", false);
    FShowCaption = kr::ReadSettingBool(Node, "ShowCaption", false);
    FAutoArrange = kr::ReadSettingBool(Node, "AutoArrange", false);
    FOldFloating = kr::ReadSettingBool(Node, "Floating", false);
    FLeft = kr::ReadSettingInt(Node, "Left", 0);
    FTop = kr::ReadSettingInt(Node, "Top", 0);
    FRow = kr::ReadSettingInt(Node, "Row", 0);
    FWidth = kr::ReadSettingInt(Node, "Width", 0);
    FHeight = kr::ReadSettingInt(Node, "Height", 0);
    FOldFloatingWidth = kr::ReadSettingInt(Node, "FloatingWidth", 0);
    FOldDockPos = kr::ReadSettingInt(Node, "DockPos", 0);
    FOldDockRow = kr::ReadSettingInt(Node, "DockRow", 0);
    FOldFloatingX = kr::ReadSettingInt(Node, "FloatingX", 0);
    FOldFloatingY = kr::ReadSettingInt(Node, "FloatingY", 0);
    const int32_t Count = kr::ReadSettingInt(Node, "ButtonCount", 0);
    // Each missing item becomes a blank button. A toolbar has a few dozen
    // buttons, so a count beyond the cap is a damaged file and must not make
    // millions of them.
    const int32_t Limit = std::min<int32_t>(Count, kr::MaxStoredListCount);
    // A count of zero or below adds nothing. With a count of 3 and no Item1, three buttons result
    // and the second is blank, so Item2 still lands in third place.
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
    kr::WriteSettingString(Node, "Name", FName);
    kr::WriteSettingBool(Node, "Visible", FVisible);
    kr::WriteSettingBool(Node, "ShowCaption", FShowCaption);
    kr::WriteSettingBool(Node, "AutoArrange", FAutoArrange);
    kr::WriteSettingInt(Node, "Left", FLeft);
    kr::WriteSettingInt(Node, "Top", FTop);
    kr::WriteSettingInt(Node, "Row", FRow);
    kr::WriteSettingInt(Node, "Width", FWidth);
    kr::WriteSettingInt(Node, "Height", FHeight);
    kr::WriteSettingBool(Node, "Floating", FOldFloating);
    kr::WriteSettingInt(Node, "FloatingWidth", FOldFloatingWidth);
    kr::WriteSettingInt(Node, "DockPos", FOldDockPos);
    kr::WriteSettingInt(Node, "DockRow", FOldDockRow);
    kr::WriteSettingInt(Node, "FloatingX", FOldFloatingX);
    kr::WriteSettingInt(Node, "FloatingY", FOldFloatingY);
    // Must equal the number of items written below, because loading goes by this count and not by
    // the children it finds.
    kr::WriteSettingInt(Node, "ButtonCount", static_cast<int32_t>(FButtons.size()));
    for (size_t i = 0; i < FButtons.size(); ++i)
        FButtons[i]->SaveSettings(Node.AppendChild(QStringLiteral("Item%1").arg(i)));
}
