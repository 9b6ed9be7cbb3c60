// The stored look of one grid frame: colours, font, bands, expansion,
// multiple selection, its toolbars and its columns, kept with the options of
// the window that holds the frame under that window's "Grids" element.
//
// Plain data: nothing here knows a widget. The row filters live with the
// settings in memory only and are never written.
#pragma once

#include "core/framework/settingsvalues.h"
#include "core/framework/windowoptions.h"
#include "core/framework/datatypes.h"
#include "core/framework/gridobject.h"
#include "core/framework/krxml.h"
#include "grid/settings/gridcolitem.h"
#include "grid/settings/gridfilter.h"

#include <QtCore/QString>

#include <cstdint>
#include <memory>
#include <vector>

enum TGridToolbarType : uint8_t {
    gtMain = 0,
    gtState = 1,
    gtProperties = 2,
};

class TGridToolbar
{
public:
    bool visible() const { return Fvisible; }
    void Setvisible(bool Value) { Fvisible = Value; }
    int32_t Top() const { return FTop; }
    void SetTop(int32_t Value) { FTop = Value; }
    int32_t Left() const { return FLeft; }
    void SetLeft(int32_t Value) { FLeft = Value; }
    TGridToolbarType ToolbarType() const { return FToolbarType; }
    void SetToolbarType(TGridToolbarType Value) { FToolbarType = Value; }

    void Assign(const TGridToolbar& Source);
    // Given the toolbar's own element; nothing on a nil node.
    void LoadSettings(TXmlNode Node);
    // Appends "Main", "State" or "Properties" to the "Toolbars" element; a
    // toolbar of any other type is not written.
    void SaveSettings(TXmlNode Parent) const;

private:
    bool Fvisible = false;
    int32_t FTop = 0;
    int32_t FLeft = 0;
    TGridToolbarType FToolbarType = gtMain;
};

// A column descriptor that knows its stored form.
class TkrGridColitem : public TGridColItem
{
public:
    explicit TkrGridColitem(TGridObject* ParentList = nullptr);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // Given the column's element. Ordinals outside their ranges read as the
    // element's default, so every column keeps a usable editor and layout.
    void LoadSettings(TXmlNode Node);
    // Appends one "Columns" element to the "Columns" element.
    void SaveSettings(TXmlNode Parent) const;
};

class TGridSettings : public TWindowGridOptions
{
public:
    explicit TGridSettings(TGridObject* aParent = nullptr);
    ~TGridSettings() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // Resets bands, expansion, multiple selection, font, colours, list type
    // and the own-font switch; the name, lists and version stay.
    void DefaultValues();
    void Assign(const TGridSettings& Source);

    const QString& GridName() const override { return FGridName; }
    void SetGridName(const QString& Value) { FGridName = Value; }
    bool ShowBands() const { return FShowBands; }
    void SetShowBands(bool Value) { FShowBands = Value; }
    bool Expanded() const { return FExpanded; }
    void SetExpanded(bool Value) { FExpanded = Value; }
    bool MultiSelect() const { return FMultiSelect; }
    void SetMultiSelect(bool Value) { FMultiSelect = Value; }
    TColor BandColour() const { return FBandColour; }
    void SetBandColour(TColor Value) { FBandColour = Value; }
    TColor GridColour() const { return FGridColour; }
    void SetGridColour(TColor Value) { FGridColour = Value; }
    TkrFont& Font() { return FFont; }
    const TkrFont& Font() const { return FFont; }
    int32_t Version() const { return FVersion; }
    void SetVersion(int32_t Value) { FVersion = Value; }
    TkrDataType ListDataType() const { return FListDataType; }
    void SetListDataType(TkrDataType Value) { FListDataType = Value; }
    bool FontAndColoursEnabled() const { return FFontAndColoursEnabled; }
    void SetFontAndColoursEnabled(bool Value) { FFontAndColoursEnabled = Value; }
    bool UseLocalFontsAndColours() const { return FUseLocalFontsAndColours; }
    void SetUseLocalFontsAndColours(bool Value) { FUseLocalFontsAndColours = Value; }
    TColor SelectionColour() const { return FSelectionColour; }
    void SetSelectionColour(TColor Value) { FSelectionColour = Value; }

    // The lists, owned, in display order.
    std::vector<std::unique_ptr<TGridColItem>>& Columns() { return FColumns; }
    const std::vector<std::unique_ptr<TGridColItem>>& Columns() const { return FColumns; }
    std::vector<std::unique_ptr<TGridToolbar>>& Toolbars() { return FToolbars; }
    const std::vector<std::unique_ptr<TGridToolbar>>& Toolbars() const { return FToolbars; }
    std::vector<std::unique_ptr<TGridFilter>>& Filters() { return FFilters; }
    const std::vector<std::unique_ptr<TGridFilter>>& Filters() const { return FFilters; }
    // Appends a new filter, every field at its initial value.
    TGridFilter* AddFilter();

    // Appends a column made with the column defaults, parented here.
    TGridColItem* AddColumn(std::unique_ptr<TGridColItem> Col);
    // The three toolbars Main, State and Properties, visible, at 0, 1 and 2.
    void CreateToolbarSettings();
    // The first column of exactly that name; null when none.
    TGridColItem* GetColumns(const QString& Name) const;
    void ResetTempVisibleColumns();

    // Given the grid's own element.
    void LoadSettings(TXmlNode Node) override;
    // Appends the grid's element, named after GridName, to "Grids".
    void SaveSettings(TXmlNode Parent) const override;

private:
    QString FGridName;
    std::vector<std::unique_ptr<TGridColItem>> FColumns;
    std::vector<std::unique_ptr<TGridToolbar>> FToolbars;
    std::vector<std::unique_ptr<TGridFilter>> FFilters;
    bool FShowBands = false;
    bool FExpanded = false;
    bool FMultiSelect = false;
    TColor FBandColour = 0x00D9FFFF;
    TColor FGridColour = clWindow;
    TkrFont FFont;
    int32_t FVersion = 0;
    TkrDataType FListDataType = dtFiles;
    bool FFontAndColoursEnabled = false;
    bool FUseLocalFontsAndColours = false;
    TColor FSelectionColour = 0x00FEF4EE;
};

// Makes the settings classes known by name, so the window options read their
// grids; repeating it does nothing.
void RegisterGridSettingsClasses();
