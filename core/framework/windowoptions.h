// The stored options of one window (its place, size and grid settings),
// kept with the local settings under their "Windows" element.
//
// The window's name, its screen density and the settings of its grid frames
// are interpreted here; everything else the window's element holds is kept
// as read and written back unchanged, so settings the windows store survive a
// load and save by a program that does not read them.
//
// The grid settings class lives with the grid; it registers itself by the
// name "TGridSettings" and is reached here only through TWindowGridOptions.
// Until it is registered the "Grids" element passes through untouched.
#pragma once

#include "core/framework/gridobject.h"
#include "core/framework/krxml.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <cstdint>
#include <memory>
#include <vector>

// What the window's options need of one grid frame's settings.
class TWindowGridOptions : public TGridObject
{
public:
    using TGridObject::TGridObject;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    virtual const QString& GridName() const = 0;
    // Given the grid's own element.
    virtual void LoadSettings(TXmlNode Node) = 0;
    // Appends the grid's element to "Grids".
    virtual void SaveSettings(TXmlNode Parent) const = 0;
};

class TWindowOptions
{
public:
    // The window's name, the key windows look their options up by.
    const QString& WindowName() const { return FWindowName; }
    void SetWindowName(const QString& Value) { FWindowName = Value; }

    TWindowOptions() = default;
    ~TWindowOptions() = default;
    TWindowOptions(const TWindowOptions&) = delete;
    TWindowOptions& operator=(const TWindowOptions&) = delete;

    // The screen density the window was last laid out for; 96 when never
    // stored.
    int32_t DPI() const { return FDPI; }
    void SetDPI(int32_t Value) { FDPI = Value; }

    // Where and how the window last showed: its top-left corner and size in
    // pixels (a size of 0 was never stored), whether it was maximised, the
    // width of its selector panel and the window's own stored value.
    int32_t Left() const { return FLeft; }
    void SetLeft(int32_t Value) { FLeft = Value; }
    int32_t Top() const { return FTop; }
    void SetTop(int32_t Value) { FTop = Value; }
    int32_t Width() const { return FWidth; }
    void SetWidth(int32_t Value) { FWidth = Value; }
    int32_t Height() const { return FHeight; }
    void SetHeight(int32_t Value) { FHeight = Value; }
    bool Maximised() const { return FMaximised; }
    void SetMaximised(bool Value) { FMaximised = Value; }
    int32_t SelectorWidth() const { return FSelectorWidth; }
    void SetSelectorWidth(int32_t Value) { FSelectorWidth = Value; }
    int32_t CustomInfo() const { return FCustomInfo; }
    void SetCustomInfo(int32_t Value) { FCustomInfo = Value; }
    // The colour of the window's bottom panel as 0xBBGGRR; -1 for the
    // style's own.
    int32_t PanelColour() const { return FPanelColour; }
    void SetPanelColour(int32_t Value) { FPanelColour = Value; }

    // The grid frames' settings, in the order they were added or read.
    int GridCount() const { return static_cast<int>(FGrids.size()); }
    TWindowGridOptions* GridOptions(int Index) const;
    // The first settings whose grid name equals Name exactly; null when none.
    TWindowGridOptions* GetGridOptions(const QString& Name) const;
    TWindowGridOptions* AddGridOptions(std::unique_ptr<TWindowGridOptions> Options);
    // Frees Old and puts New in its place (appended when Old is not held).
    TWindowGridOptions* ReplaceGridOptions(const TWindowGridOptions* Old, std::unique_ptr<TWindowGridOptions> New);

    // Reads "WindowName", "DPI", the place ("Left", "Top", "Width",
    // "Height", "WindowState" 2 for maximised, "SelectorWidth",
    // "CustomInfo", "PanelColour") and the grids, and keeps the whole
    // element.
    void LoadSettings(TXmlNode Node);
    // Appends to Parent one element named after the window name without its
    // blanks and "&" characters, holding what was read with "WindowName"
    // and "DPI" set to the current values, then "Grids" when there is at
    // least one grid's settings.
    void SaveSettings(TXmlNode Parent) const;

    // The element name SaveSettings uses.
    QString ElementName() const;

private:
    QString FWindowName;
    int32_t FDPI = 96;
    int32_t FLeft = 0;
    int32_t FTop = 0;
    int32_t FWidth = 0;
    int32_t FHeight = 0;
    bool FMaximised = false;
    int32_t FSelectorWidth = 0;
    int32_t FCustomInfo = 0;
    int32_t FPanelColour = -1;
    // Held by their base: the framework's settings owner frees window
    // options without linking this library.
    std::vector<std::unique_ptr<TGridObject>> FGrids;
    // The grids were read into the list (the settings class was known), so
    // the stored "Grids" gives way to the list on saving.
    bool FGridsRead = false;
    // The element as read (empty for options made by a window), and the
    // name it was read under, used when the window name gives none.
    QByteArray FStored;
    QString FReadName;
};
