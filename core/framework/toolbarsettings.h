// The stored layout of one toolbar of the main window and of its buttons:
// whether the toolbar and each button is shown, its caption and arrangement
// switches and its place in the dock. Kept with the local settings under
// their "Toolbars" element.
#pragma once

#include "core/framework/krxml.h"

#include <QtCore/QString>

#include <cstdint>
#include <memory>
#include <vector>

class TButtonSettings
{
public:
    bool Visible() const { return FVisible; }
    void SetVisible(bool Value) { FVisible = Value; }
    const QString& Name() const { return FName; }
    void SetName(const QString& Value) { FName = Value; }

    // "Name" and "Visible" (true when missing); nothing on a nil node.
    void LoadSettings(TXmlNode Node);
    void SaveSettings(TXmlNode Node) const;

private:
    bool FVisible = false;
    QString FName;
};

class TToolbarSettings
{
public:
    // Queries and changes
    bool Visible() const { return FVisible; }
    void SetVisible(bool Value) { FVisible = Value; }
    int32_t Left() const { return FLeft; }
    void SetLeft(int32_t Value) { FLeft = Value; }
    int32_t Top() const { return FTop; }
    void SetTop(int32_t Value) { FTop = Value; }
    bool ShowCaption() const { return FShowCaption; }
    void SetShowCaption(bool Value) { FShowCaption = Value; }
    bool AutoArrange() const { return FAutoArrange; }
    void SetAutoArrange(bool Value) { FAutoArrange = Value; }
    const QString& Name() const { return FName; }
    void SetName(const QString& Value) { FName = Value; }
    int32_t Row() const { return FRow; }
    void SetRow(int32_t Value) { FRow = Value; }
    int32_t Width() const { return FWidth; }
    void SetWidth(int32_t Value) { FWidth = Value; }
    int32_t Height() const { return FHeight; }
    void SetHeight(int32_t Value) { FHeight = Value; }

    // The buttons, in the order they were added.
    const std::vector<std::unique_ptr<TButtonSettings>>& Buttons() const { return FButtons; }
    // The first button of exactly that name; else a new one with that name
    // and visibility, appended.
    TButtonSettings* ButtonSettings(const QString& Name, bool Visible);

    // Persistence, each given the toolbar's own element. Loading first
    // empties the buttons and stops there on a nil node; a stored toolbar
    // without "Visible" or "AutoArrange" reads them as false.
    void LoadSettings(TXmlNode Node);
    void SaveSettings(TXmlNode Node) const;

private:
    // Kept from the older floating toolbars and written back as read.
    bool FOldFloating = false;
    int32_t FOldFloatingWidth = 0;
    int32_t FOldDockPos = 0;
    int32_t FOldDockRow = 0;
    int32_t FOldFloatingX = 0;
    int32_t FOldFloatingY = 0;
    int32_t FLeft = 0;
    int32_t FTop = 0;
    std::vector<std::unique_ptr<TButtonSettings>> FButtons;
    QString FName;
    bool FVisible = true;
    bool FShowCaption = false;
    bool FAutoArrange = true;
    int32_t FRow = 0;
    int32_t FWidth = 0;
    int32_t FHeight = 0;
};
