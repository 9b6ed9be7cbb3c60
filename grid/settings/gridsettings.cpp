/*
 * Keeps the look of a grid frame in memory, copies it, and reads and writes it as XML elements.
 * TGridSettings owns its columns, toolbars and filters through unique pointers; the plain pointers
 * it hands out last only while the entry stays in its list. LoadSettings reads the grid's own
 * values, then lets each toolbar and column read its own element, and SaveSettings writes them
 * back in the same layout with some extra keys. SaveColumn and CopyColumn work on the base column
 * class, so they serve both column types. RegisterGridSettingsClasses has to run before these
 * classes can be found by name.
 */
#include "grid/settings/gridsettings.h"

#include "core/framework/gridcols.h"

namespace {

// An ordinal read from Key, or Default when it lies outside 0..Last.
int ReadOrdinal(TXmlNode Node, QAnyStringView Key, int Last, int Default)
{
    // A missing key and a value out of range both end as Default, so the callers can cast the
    // result to their enum. With Last 2 and Default 0, a stored 7 reads as 0.
    const int32_t Value = kr::ReadSettingInt(Node, Key, Default);
    return Value < 0 || Value > Last ? Default : Value;
}

// These names must stay the same as the ones TGridSettings::LoadSettings looks for under
// "Toolbars". Null tells the caller that the type has no element.
const char* ToolbarElementName(TGridToolbarType Type)
{
    switch (Type) {
    case gtMain:
        return "Main";
    case gtState:
        return "State";
    case gtProperties:
        return "Properties";
    }
    return nullptr;
}

// Light grey, written for both "GridLineColour" and "ActiveCellColour"; no setting changes it.
constexpr TColor FixedGridLineColour = 0x00C0C0C0;

void SaveColumn(const TGridColItem& Col, TXmlNode Parent)
{
    if (!Parent)
        return;
    // The column's element takes its parent's name, so a column under "Columns" is itself called
    // "Columns". Spaces and ampersands are taken out because an XML element name cannot hold them.
    QString ElementName = Parent.Name();
    ElementName.remove(u' ');
    ElementName.remove(u'&');
    const TXmlNode Node = Parent.AppendChild(ElementName);
    kr::WriteSettingString(Node, "Name", Col.Name());
    // An empty title is stored as the column's name, so after loading the column has a title of
    // its own equal to that name, and a later SetName no longer changes what is shown as its
    // title.
    kr::WriteSettingString(Node, "Title", Col.Header().isEmpty() ? Col.Name() : Col.Header());
    kr::WriteSettingInt(Node, "Type", Col.ColType());
    kr::WriteSettingInt(Node, "Width", Col.Width());
    // A hidden column that is shown for the moment is written as not hidden. Calling
    // ResetTempVisibleColumns before saving makes the user's own flag the one that is stored.
    kr::WriteSettingBool(Node, "Hidden", Col.StoredHidden() && !Col.TempVisible());
    kr::WriteSettingBool(Node, "SpellCheck", Col.SpellCheck());
    kr::WriteSettingInt(Node, "Alignment", Col.Alignment());
    kr::WriteSettingColor(Node, "Colour", Col.Color());
    kr::WriteSettingInt(Node, "EditorType", Col.Editor());
    kr::WriteSettingFont(Node, "Font", Col.Font());
    kr::WriteSettingInt(Node, "CaretPosition", Col.CaretPosition());
    kr::WriteSettingBool(Node, "UseColumnStyle", Col.UseColumnStyle());
}

// Copies field by field, so a field added to TGridColItem has to be added here too, and to
// SaveColumn and TkrGridColitem::LoadSettings if it is to be stored.
void CopyColumn(const TGridColItem& From, TGridColItem& To)
{
    To.TGridItem::Assign(&From);
    To.SetName(From.Name());
    To.SetColType(From.ColType());
    To.SetSpellCheck(From.SpellCheck());
    To.SetWidth(From.Width());
    // The height must follow the width, because SetWidth forgets the measured height and would
    // wipe out a value copied before it.
    To.SetHeight(From.Height());
    To.SetHeader(From.Header());
    To.SetColor(From.Color());
    // The stored flag is copied, not the answer of Hidden(), which also depends on the temporary
    // flag and on the grid's owner.
    To.SetHidden(From.StoredHidden());
    To.SetTempVisible(From.TempVisible());
    To.Font() = From.Font();
    To.SetAlignment(From.Alignment());
    To.SetEditor(From.Editor());
    To.SetCaretPosition(From.CaretPosition());
    To.SetUseColumnStyle(From.UseColumnStyle());
}

} // namespace

// Toolbars ------------------------------------------------------------------

void TGridToolbar::Assign(const TGridToolbar& Source)
{
    Fvisible = Source.Fvisible;
    FTop = Source.FTop;
    FLeft = Source.FLeft;
    FToolbarType = Source.FToolbarType;
}

void TGridToolbar::LoadSettings(TXmlNode Node)
{
    if (!Node)
        return;
    FTop = kr::ReadSettingInt(Node, "Top", 0);
    FLeft = kr::ReadSettingInt(Node, "Left", 0);
    Fvisible = kr::ReadSettingBool(Node, "Visible", false);
    // A type outside the three known ones reads as gtMain, so a loaded toolbar can always be saved
    // again.
    FToolbarType = static_cast<TGridToolbarType>(ReadOrdinal(Node, "Type", gtProperties, gtMain));
}

void TGridToolbar::SaveSettings(TXmlNode Parent) const
{
    const char* Name = ToolbarElementName(FToolbarType);
    // Both checks come before AppendChild, so a toolbar of an unknown type leaves no empty element
    // behind.
    if (!Parent || !Name)
        return;
    const TXmlNode Node = Parent.AppendChild(Name);
    kr::WriteSettingInt(Node, "Top", FTop);
    kr::WriteSettingInt(Node, "Left", FLeft);
    kr::WriteSettingBool(Node, "Visible", Fvisible);
    kr::WriteSettingInt(Node, "Type", FToolbarType);
}

// Columns -------------------------------------------------------------------

const TkrClassInfo& TkrGridColitem::StaticClass()
{
    // Built on the first call and shared afterwards. It links to the base class's record, and
    // kr::ConstructAs supplies the function that makes an object of this class.
    static const TkrClassInfo Info{"TkrGridColitem", &TGridColItem::StaticClass(), kr::ConstructAs<TkrGridColitem>};
    return Info;
}
const TkrClassInfo& TkrGridColitem::ClassType() const { return StaticClass(); }

TkrGridColitem::TkrGridColitem(TGridObject* ParentList) : TGridColItem(ParentList) {}

void TkrGridColitem::LoadSettings(TXmlNode Node)
{
    // With no node every field keeps its value; with one, every field read below is overwritten,
    // by a default where the key is missing. The height is not stored and is not read here.
    if (!Node)
        return;
    SetName(kr::ReadSettingString(Node, "Name", QString()));
    SetHeader(kr::ReadSettingString(Node, "Title", QString()));
    SetColType(kr::ReadSettingInt(Node, "Type", 0));
    SetWidth(kr::ReadSettingInt(Node, "Width", 0));
    SetHidden(kr::ReadSettingBool(Node, "Hidden", false));
    SetSpellCheck(kr::ReadSettingBool(Node, "SpellCheck", false));
    SetAlignment(static_cast<TAlignment>(ReadOrdinal(Node, "Alignment", taCenter, taLeftJustify)));
    SetColor(static_cast<TColor>(kr::ReadSettingInt(Node, "Colour", 0)));
    // The last valid ordinal is passed by name, so an editor type added after edSpinEdit needs
    // this limit raised or it will load as edNone. The alignment and caret position work the same
    // way.
    SetEditor(static_cast<TEditorType>(ReadOrdinal(Node, "EditorType", edSpinEdit, edNone)));
    kr::ReadSettingFont(Node, "Font", Font());
    SetCaretPosition(static_cast<TCaretPosition>(ReadOrdinal(Node, "CaretPosition", cpSelectAll, cpBeginning)));
    SetUseColumnStyle(kr::ReadSettingBool(Node, "UseColumnStyle", false));
}

// Shares SaveColumn with TGridSettings::SaveSettings, so a column is written alike whichever of
// the two saves it.
void TkrGridColitem::SaveSettings(TXmlNode Parent) const { SaveColumn(*this, Parent); }

// Grid settings -------------------------------------------------------------

const TkrClassInfo& TGridSettings::StaticClass()
{
    static const TkrClassInfo Info{"TGridSettings", &TWindowGridOptions::StaticClass(), kr::ConstructAs<TGridSettings>};
    return Info;
}
const TkrClassInfo& TGridSettings::ClassType() const { return StaticClass(); }

TGridSettings::TGridSettings(TGridObject* aParent) : TWindowGridOptions(aParent)
{
    DefaultValues();
}

TGridSettings::~TGridSettings() = default;

// The constructor runs this too, so these values override the member initialisers in the header
// and the two should be changed together. FUseLocalFontsAndColours is left as it is, along with
// the fields the header names.
void TGridSettings::DefaultValues()
{
    FShowBands = false;
    FExpanded = false;
    FMultiSelect = false;
    FFont = TkrFont{};
    FGridColour = clWindow;
    FBandColour = 0x00D9FFFF;
    FSelectionColour = 0x00FEF4EE;
    FListDataType = dtFiles;
    FFontAndColoursEnabled = false;
}

void TGridSettings::Assign(const TGridSettings& Source)
{
    // Without this check the clear below would empty the source before anything was copied from
    // it.
    if (&Source == this)
        return;
    // Destroys the present columns, so pointers got earlier from AddColumn or GetColumns are no
    // longer valid after an Assign.
    FColumns.clear();
    for (const auto& Col : Source.FColumns) {
        // The copy keeps the column's class, so one that can load and save itself still can. Any
        // class other than TkrGridColitem comes out as a plain TGridColItem. The new column is
        // parented to this object, not to the source.
        auto Copy = std::unique_ptr<TGridColItem>(
            dynamic_cast<TkrGridColitem*>(Col.get()) ? new TkrGridColitem(this) : new TGridColItem(this));
        CopyColumn(*Col, *Copy);
        FColumns.push_back(std::move(Copy));
    }
    FToolbars.clear();
    for (const auto& Bar : Source.FToolbars) {
        auto Copy = std::make_unique<TGridToolbar>();
        Copy->Assign(*Bar);
        FToolbars.push_back(std::move(Copy));
    }
    // Filters are copied whole: a copy edited in the settings window and
    // assigned back must keep the conditions it was given.
    FFilters.clear();
    for (const auto& Filter : Source.FFilters)
        FFilters.push_back(std::make_unique<TGridFilter>(*Filter));
    FGridName = Source.FGridName;
    FShowBands = Source.FShowBands;
    FExpanded = Source.FExpanded;
    FMultiSelect = Source.FMultiSelect;
    FBandColour = Source.FBandColour;
    FGridColour = Source.FGridColour;
    FFont = Source.FFont;
    FVersion = Source.FVersion;
    FListDataType = Source.FListDataType;
    FFontAndColoursEnabled = Source.FFontAndColoursEnabled;
    // Lives in memory only: neither LoadSettings nor SaveSettings handles it, so Assign is what
    // carries it from one object to another.
    FUseLocalFontsAndColours = Source.FUseLocalFontsAndColours;
    FSelectionColour = Source.FSelectionColour;
}

TGridColItem* TGridSettings::AddColumn(std::unique_ptr<TGridColItem> Col)
{
    if (!Col)
        return nullptr;
    // The column may have been made without a parent or with another one, so it is always attached
    // to these settings before it joins the list.
    Col->SetParent(this);
    FColumns.push_back(std::move(Col));
    // The pointer is borrowed. It stays good when the list grows, because the vector moves the
    // unique pointers and not the columns themselves.
    return FColumns.back().get();
}

TGridFilter* TGridSettings::AddFilter()
{
    FFilters.push_back(std::make_unique<TGridFilter>());
    return FFilters.back().get();
}

void TGridSettings::CreateToolbarSettings()
{
    for (const TGridToolbarType Type : {gtMain, gtState, gtProperties}) {
        auto Bar = std::make_unique<TGridToolbar>();
        Bar->SetToolbarType(Type);
        // The enum value doubles as the position: gtMain at 0, gtState at 1 and gtProperties at 2,
        // all in row 0. The bars are added to the list without clearing it, so this is meant for
        // an empty one.
        Bar->SetLeft(Type);
        Bar->SetTop(0);
        Bar->Setvisible(true);
        FToolbars.push_back(std::move(Bar));
    }
}

TGridColItem* TGridSettings::GetColumns(const QString& Name) const
{
    for (const auto& Col : FColumns)
        if (Col->Name() == Name)
            return Col.get();
    return nullptr;
}

void TGridSettings::ResetTempVisibleColumns()
{
    // Only the temporary flag is dropped; columns the user has hidden disappear again because
    // their stored flag was never touched.
    for (const auto& Col : FColumns)
        Col->SetTempVisible(false);
}

void TGridSettings::LoadSettings(TXmlNode Node)
{
    if (!Node)
        return;
    // The defaults given here apply to missing keys and do not all match DefaultValues, so an
    // element with few keys does not give the same result as a reset.
    FVersion = kr::ReadSettingInt(Node, "Version", 0);
    FGridName = kr::ReadSettingString(Node, "Name", QString());
    FShowBands = kr::ReadSettingBool(Node, "ShowBands", false);
    FExpanded = kr::ReadSettingBool(Node, "Expanded", false);
    FMultiSelect = kr::ReadSettingBool(Node, "MultiSelect", false);
    FBandColour = static_cast<TColor>(kr::ReadSettingInt(Node, "BandColour1", 0));
    FGridColour = static_cast<TColor>(kr::ReadSettingInt(Node, "GridColour", 0));
    FSelectionColour = static_cast<TColor>(kr::ReadSettingInt(Node, "SelectionColour", 0x00FEF4EE));
    kr::ReadSettingFont(Node, "Font", FFont);
    // DataTypeCount is one past the last valid type, hence the minus one; anything outside the
    // range reads as dtFiles.
    FListDataType = static_cast<TkrDataType>(ReadOrdinal(Node, "ListDataType", DataTypeCount - 1, dtFiles));
    FFontAndColoursEnabled = kr::ReadSettingBool(Node, "FontAndColoursEnabled", false);

    if (const TXmlNode Bars = Node.FindChild("Toolbars")) {
        // Asking by name fixes the order as Main, State, Properties whatever the order in the
        // file, and a toolbar without an element is passed over.
        for (const char* Name : {"Main", "State", "Properties"}) {
            const TXmlNode BarNode = Bars.FindChild(Name);
            if (!BarNode)
                continue;
            auto Bar = std::make_unique<TGridToolbar>();
            Bar->LoadSettings(BarNode);
            FToolbars.push_back(std::move(Bar));
        }
    }

    if (const TXmlNode Cols = Node.FindChild("Columns")) {
        // The present columns are dropped only when a "Columns" element exists; without one the
        // grid keeps the columns it had.
        FColumns.clear();
        for (const TXmlNode ColNode : Cols.Children()) {
            // An element without children has no settings to read and would only add a nameless
            // column of width 0.
            if (ColNode.ChildCount() == 0)
                continue;
            // Made as TkrGridColitem because the base class has no LoadSettings. A plain column
            // that was saved therefore comes back as this class.
            auto Col = std::make_unique<TkrGridColitem>(this);
            Col->LoadSettings(ColNode);
            // The legal-aid limit column was renamed; older files still
            // carry the first name.
            if (Col->ColType() == cgcCLSLtdAmount
                && Col->Name().compare(QStringLiteral("CLS Profit Limited to"), Qt::CaseInsensitive) == 0)
                Col->SetName(QStringLiteral("LA Profit Limited to"));
            FColumns.push_back(std::move(Col));
        }
    }
}

void TGridSettings::SaveSettings(TXmlNode Parent) const
{
    if (!Parent)
        return;
    // The grid's name is both the name of the element and its "Name" value; LoadSettings takes it
    // from the value.
    const TXmlNode Node = Parent.AppendChild(FGridName);
    kr::WriteSettingInt(Node, "Version", FVersion);
    kr::WriteSettingString(Node, "Name", FGridName);
    kr::WriteSettingBool(Node, "ShowBands", FShowBands);
    kr::WriteSettingBool(Node, "Expanded", FExpanded);
    kr::WriteSettingBool(Node, "MultiSelect", FMultiSelect);
    kr::WriteSettingColor(Node, "BandColour1", FBandColour);
    kr::WriteSettingColor(Node, "GridColour", FGridColour);
    kr::WriteSettingColor(Node, "SelectionColour", FSelectionColour);
    kr::WriteSettingFont(Node, "Font", FFont);
    kr::WriteSettingInt(Node, "ListDataType", FListDataType);
    kr::WriteSettingBool(Node, "FontAndColoursEnabled", FFontAndColoursEnabled);
    // Kept for older programs that read the grid's look from these.
    kr::WriteSettingColor(Node, "FixedCellColour", clBtnFace);
    // LoadSettings reads none of the keys from "FixedCellColour" to "GridLook". Most are
    // constants, while both cell fonts repeat the grid's own font.
    kr::WriteSettingColor(Node, "ActiveCellColour", FixedGridLineColour);
    kr::WriteSettingFont(Node, "FixedCellFont", FFont);
    kr::WriteSettingFont(Node, "ActiveCellFont", FFont);
    kr::WriteSettingBool(Node, "ActiveCellShow", true);
    kr::WriteSettingInt(Node, "GridLineWidth", 1);
    kr::WriteSettingColor(Node, "GridLineColour", FixedGridLineColour);
    kr::WriteSettingColor(Node, "BandColour2", clWindow);
    kr::WriteSettingInt(Node, "GridLook", 4);

    // "Toolbars" is asked for even when there are no toolbars, but "Columns" only when there are
    // columns. Loading a grid saved without columns therefore leaves the reader's own columns in
    // place.
    const TXmlNode Bars = kr::SettingElement(Node, "Toolbars");
    for (const auto& Bar : FToolbars)
        Bar->SaveSettings(Bars);
    if (!FColumns.empty()) {
        const TXmlNode Cols = kr::SettingElement(Node, "Columns");
        // The helper is called directly because the list may hold plain TGridColItem objects,
        // which have no SaveSettings.
        for (const auto& Col : FColumns)
            SaveColumn(*Col, Cols);
    }
}

// Call this before window options are read. The base column class is not registered here, and
// LoadSettings does not need it because it makes its columns directly.
void RegisterGridSettingsClasses()
{
    kr::RegisterClass(TGridSettings::StaticClass());
    kr::RegisterClass(TkrGridColitem::StaticClass());
}
