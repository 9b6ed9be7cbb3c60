// The stored form of a grid frame's settings: element names and order, the
// fixed values kept for older readers, colours resolved to RGB, and the
// reading rules for toolbars, columns and values out of range.
#include "core/framework/gridcols.h"
#include "core/framework/gridroutines.h"
#include "grid/settings/gridsettings.h"

#include <gtest/gtest.h>

namespace {

// Names come in document order with repeats kept, so one comparison with a full list catches an
// element that is missing, added, doubled or out of place.
QStringList ChildNames(TXmlNode Node)
{
    QStringList Names;
    for (const TXmlNode Child : Node.Children())
        Names << Child.Name();
    return Names;
}

// The filled settings that the tests below share. ShowBands, the band and selection colours and
// the list type differ from what DefaultValues gives, so a field lost in storage or left alone by
// a reset shows up.
std::unique_ptr<TGridSettings> FullSettings()
{
    auto Owned = std::make_unique<TGridSettings>();
    TGridSettings& Settings = *Owned;
    Settings.SetGridName(QStringLiteral("FeeEarnerGrid"));
    Settings.SetVersion(4217);
    Settings.SetShowBands(true);
    Settings.SetExpanded(true);
    Settings.SetMultiSelect(true);
    Settings.SetBandColour(0x00112233);
    // A system colour on purpose: the stored form holds plain RGB, so the writer has to resolve
    // this one, while the band colour is RGB already.
    Settings.SetGridColour(clWindow);
    Settings.SetSelectionColour(0x00ABCDEF);
    Settings.Font().Name = QStringLiteral("DejaVu Sans");
    Settings.Font().Size = 11;
    Settings.Font().Bold = true;
    Settings.SetListDataType(dtFeeEarners);
    Settings.SetFontAndColoursEnabled(true);
    // Must come before the next line, which indexes the bars. The bars are Main, State and
    // Properties in that order, so index 1 hides State.
    Settings.CreateToolbarSettings();
    Settings.Toolbars()[1]->Setvisible(false);

    auto Col = std::make_unique<TkrGridColitem>();
    Col->SetName(QStringLiteral("Description"));
    Col->SetHeader(QStringLiteral("What was done"));
    Col->SetColType(cgcDesc);
    Col->SetWidth(240);
    Col->SetHidden(true);
    Col->SetSpellCheck(true);
    Col->SetAlignment(taCenter);
    Col->SetColor(0x00010203);
    Col->SetEditor(edBtnEdit);
    Col->Font().Italic = true;
    Col->SetCaretPosition(cpSelectAll);
    Col->SetUseColumnStyle(true);
    // Ownership passes to the settings and Col is empty from here on, so its values are set before
    // this call. The order of adding is the order of Columns(): Description is 0, Amount is 1.
    Settings.AddColumn(std::move(Col));

    // A column of the set-up: plain descriptor, no title of its own, hidden
    // but shown for the moment.
    auto Plain = std::make_unique<TGridColItem>();
    Plain->SetName(QStringLiteral("Amount"));
    Plain->SetColType(cgcAmount);
    Plain->SetHidden(true);
    Plain->SetTempVisible(true);
    Settings.AddColumn(std::move(Plain));
    return Owned;
}

// The whole document as bytes, so that two settings can be compared in one step, down to the order
// and the text of the elements.
QByteArray Written(const TGridSettings& Settings)
{
    TXmlDocument Doc;
    Settings.SaveSettings(Doc.CreateRoot("Grids"));
    return Doc.SaveToBytes();
}

} // namespace

// Writes the full settings once and checks the result element by element, so that a change to the
// stored form fails here at the element concerned. FixedCellColour, ActiveCellColour,
// GridLineWidth, GridLook and the like have no setter call in FullSettings; the writer supplies
// them.
TEST(GridSettingsStorage, WritesEveryElementInOrderWithFixedValuesAndRgbColours)
{
    const auto Owned = FullSettings();
    const TGridSettings& Settings = *Owned;
    TXmlDocument Doc;
    const TXmlNode Grids = Doc.CreateRoot("Grids");
    Settings.SaveSettings(Grids);
    // SaveSettings adds the grid under the node it is given, as an element named after the grid.
    const TXmlNode Grid = Grids.FindChild("FeeEarnerGrid", Qt::CaseSensitive);
    ASSERT_TRUE(Grid);
    EXPECT_EQ(ChildNames(Grid),
              QStringList({"Version", "Name", "ShowBands", "Expanded", "MultiSelect", "BandColour1", "GridColour",
                           "SelectionColour", "Font", "ListDataType", "FontAndColoursEnabled", "FixedCellColour",
                           "ActiveCellColour", "FixedCellFont", "ActiveCellFont", "ActiveCellShow", "GridLineWidth",
                           "GridLineColour", "BandColour2", "GridLook", "Toolbars", "Columns"}));
    // The stored form of a colour: a "$" and eight upper-case hex digits, padded with zeros.
    // 0x00C0C0C0 gives "$00C0C0C0".
    const auto Hex = [](TColor C) { return u'$' + QStringLiteral("%1").arg(C, 8, 16, QLatin1Char('0')).toUpper(); };
    EXPECT_EQ(Grid.FindChild("Version").Text(), "4217");
    EXPECT_EQ(Grid.FindChild("BandColour1").Text(), "$00112233");
    // The expected text is worked out by the same resolver and not written as a literal, so the
    // check holds whatever RGB the system colour has on the machine running it.
    EXPECT_EQ(Grid.FindChild("GridColour").Text(), Hex(kr::ResolveSystemColour(clWindow)));
    EXPECT_EQ(Grid.FindChild("FixedCellColour").Text(), Hex(kr::ResolveSystemColour(clBtnFace)));
    EXPECT_EQ(Grid.FindChild("BandColour2").Text(), Hex(kr::ResolveSystemColour(clWindow)));
    EXPECT_EQ(Grid.FindChild("ActiveCellColour").Text(), "$00C0C0C0");
    EXPECT_EQ(Grid.FindChild("GridLineColour").Text(), "$00C0C0C0");
    EXPECT_EQ(Grid.FindChild("ActiveCellShow").Text(), "true");
    EXPECT_EQ(Grid.FindChild("GridLineWidth").Text(), "1");
    EXPECT_EQ(Grid.FindChild("GridLook").Text(), "4");
    // Enumerations are stored as their ordinals. Putting a new value in the middle of one would
    // change the meaning of settings already stored.
    EXPECT_EQ(Grid.FindChild("ListDataType").Text(), QString::number(dtFeeEarners));
    EXPECT_EQ(ChildNames(Grid.FindChild("Font")),
              QStringList({"Name", "Color", "Size", "Bold", "Italic", "Underline", "Strikeout"}));
    // The fixed cells have no font of their own set: the name written for them is the one given to
    // the grid's font.
    EXPECT_EQ(Grid.FindChild("FixedCellFont").FindChild("Name").Text(), "DejaVu Sans");

    const TXmlNode Bars = Grid.FindChild("Toolbars");
    EXPECT_EQ(ChildNames(Bars), QStringList({"Main", "State", "Properties"}));
    EXPECT_EQ(ChildNames(Bars.FindChild("State")), QStringList({"Top", "Left", "Visible", "Type"}));
    // The bar that FullSettings hid through index 1.
    EXPECT_EQ(Bars.FindChild("State").FindChild("Visible").Text(), "false");
    EXPECT_EQ(Bars.FindChild("Properties").FindChild("Left").Text(), "2");
    EXPECT_EQ(Bars.FindChild("Properties").FindChild("Type").Text(), "2");

    // The list and its entries are both called "Columns", so the entries are taken by position and
    // not looked up by name.
    const QList<TXmlNode> Cols = Grid.FindChild("Columns").Children();
    ASSERT_EQ(Cols.size(), 2);
    EXPECT_EQ(Cols[0].Name(), "Columns");
    EXPECT_EQ(ChildNames(Cols[0]),
              QStringList({"Name", "Title", "Type", "Width", "Hidden", "SpellCheck", "Alignment", "Colour",
                           "EditorType", "Font", "CaretPosition", "UseColumnStyle"}));
    EXPECT_EQ(Cols[0].FindChild("Title").Text(), "What was done");
    EXPECT_EQ(Cols[0].FindChild("Hidden").Text(), "true");
    // Eight digits even for a small value: 0x00010203 keeps its leading zeros.
    EXPECT_EQ(Cols[0].FindChild("Colour").Text(), "$00010203");
    EXPECT_EQ(Cols[0].FindChild("EditorType").Text(), QString::number(edBtnEdit));
    // Without a title of its own the name stands in; shown for the moment
    // counts as not hidden.
    EXPECT_EQ(Cols[1].FindChild("Title").Text(), "Amount");
    EXPECT_EQ(Cols[1].FindChild("Hidden").Text(), "false");
}

// Saves, reads and saves again. Equal bytes show that reading takes back all that writing stored;
// the single checks after it cover values that come back in another form than they were set.
TEST(GridSettingsStorage, ReadAndWrittenAgainGivesIdenticalXml)
{
    const QByteArray First = Written(*FullSettings());
    TXmlDocument Doc;
    Doc.LoadFromBytes(First);
    TGridSettings Read;
    // Reading takes the grid's own element, while SaveSettings takes the parent of that element.
    Read.LoadSettings(Doc.Root().FindChild("FeeEarnerGrid"));
    EXPECT_EQ(Written(Read), First);

    EXPECT_EQ(Read.GridName(), "FeeEarnerGrid");
    // The system colour does not survive storage: clWindow went in and its RGB value comes back.
    EXPECT_EQ(Read.GridColour(), kr::ResolveSystemColour(clWindow));
    ASSERT_EQ(Read.Columns().size(), 2u);
    // The name that stood in for the missing title was written as "Title", so after reading it is
    // the column's header.
    EXPECT_EQ(Read.Columns()[1]->Header(), "Amount");
    // Set hidden but shown for the moment, the column was stored as not hidden and reads back that
    // way.
    EXPECT_FALSE(Read.Columns()[1]->StoredHidden());
    EXPECT_EQ(Read.Columns()[0]->Editor(), edBtnEdit);
    // A column that was read points to the settings that hold it.
    EXPECT_EQ(Read.Columns()[0]->Parent(), &Read);

    // A copy writes the same too.
    TGridSettings Copy;
    Copy.Assign(Read);
    EXPECT_EQ(Written(Copy), First);
}

// An empty column list leaves "Columns" out altogether, while "Toolbars" is written even though
// CreateToolbarSettings was not called. Reading that element gives no bars, so an empty list stays
// empty.
TEST(GridSettingsStorage, GridWithoutColumnsWritesNoColumnsAndReadsEmpty)
{
    TGridSettings Settings;
    Settings.SetGridName(QStringLiteral("ProcGrid"));
    TXmlDocument Doc;
    const TXmlNode Grids = Doc.CreateRoot("Grids");
    Settings.SaveSettings(Grids);
    const TXmlNode Grid = Grids.FindChild("ProcGrid");
    EXPECT_FALSE(Grid.FindChild("Columns"));
    EXPECT_TRUE(Grid.FindChild("Toolbars"));
    TGridSettings Read;
    Read.LoadSettings(Grid);
    EXPECT_TRUE(Read.Columns().empty());
    EXPECT_TRUE(Read.Toolbars().empty());

    // Writing with no parent writes nothing and does not fail.
    Settings.SaveSettings(TXmlNode());
}

namespace {

// Reads the markup's root as the grid element, which is why the tests can call it "G". The
// document is gone when this returns; the settings must not depend on it.
std::unique_ptr<TGridSettings> ReadGrid(const char* Markup)
{
    TXmlDocument Doc;
    Doc.LoadFromBytes(QByteArray(Markup));
    auto Settings = std::make_unique<TGridSettings>();
    Settings->LoadSettings(Doc.Root());
    return Settings;
}

} // namespace

// Four bars in the markup give two. The first "Main" is taken and the second, with Left 9, is
// passed over; "Other" is no known name; "Properties" comes after Main although it stands first in
// the file.
TEST(GridSettingsStorage, ToolbarsReadInFixedOrderAndTypedByType)
{
    const auto Owned = ReadGrid("<G><Toolbars>"
                                            "<Properties><Left>2</Left><Visible>true</Visible><Type>2</Type></Properties>"
                                            "<Main><Left>0</Left><Visible>1</Visible><Type>2</Type></Main>"
                                            "<Main><Left>9</Left><Type>0</Type></Main>"
                                            "<Other><Type>1</Type></Other>"
                                            "</Toolbars></G>");
    const TGridSettings& Settings = *Owned;
    ASSERT_EQ(Settings.Toolbars().size(), 2u);
    // Main first whatever the file's order, its type from "Type".
    EXPECT_EQ(Settings.Toolbars()[0]->Left(), 0);
    // Type 2 wins over the element's name, so a bar stored as "Main" is a properties bar here.
    EXPECT_EQ(Settings.Toolbars()[0]->ToolbarType(), gtProperties);
    // Visible was stored as "1"; it reads as true just as "true" does.
    EXPECT_TRUE(Settings.Toolbars()[0]->visible());
    EXPECT_EQ(Settings.Toolbars()[1]->Left(), 2);
}

// The rename needs both the name, compared without regard to case, and the type cgcCLSLtdAmount.
// The first column has both and is renamed; the second has the name with another type and keeps
// it.
TEST(GridSettingsStorage, ColumnsReadWithRenameOnlyForTheLimitColumn)
{
    const QByteArray Markup = QStringLiteral("<G><Columns>"
                                             "<Columns><Name>cls profit LIMITED to</Name><Type>%1</Type></Columns>"
                                             "<Columns><Name>CLS Profit Limited to</Name><Type>%2</Type></Columns>"
                                             "<Anything><Name>Third</Name><Width>$20</Width></Anything>"
                                             "<Columns/>"
                                             "</Columns></G>")
                                  .arg(cgcCLSLtdAmount)
                                  .arg(cgcAmount)
                                  .toUtf8();
    const auto Owned = ReadGrid(Markup.constData());
    const TGridSettings& Settings = *Owned;
    // Four entries give three columns: the empty one is skipped, while "Anything" counts, since an
    // entry is not judged by its element name.
    ASSERT_EQ(Settings.Columns().size(), 3u);
    EXPECT_EQ(Settings.Columns()[0]->Name(), "LA Profit Limited to");
    EXPECT_EQ(Settings.Columns()[1]->Name(), "CLS Profit Limited to");
    // A number may be stored in hex with a "$": "$20" is 2 * 16 = 32.
    EXPECT_EQ(Settings.Columns()[2]->Width(), 32);
    // The lookup gives a plain pointer to a column the settings still own, and null when no name
    // matches exactly, case included.
    EXPECT_EQ(Settings.GetColumns(QStringLiteral("Third")), Settings.Columns()[2].get());
    EXPECT_EQ(Settings.GetColumns(QStringLiteral("third")), nullptr);
}

// Four stored ordinals are read with the same text: one below the range, one above it, one that is
// no number and one that fits. The first three must give the default and not an enumeration value
// that does not exist.
TEST(GridSettingsStorage, OrdinalsOutsideTheirRangesGiveTheDefaults)
{
    struct Case
    {
        const char* Value;
        bool InRange;
    };
    for (const Case& C : {Case{"-1", false}, Case{"250", false}, Case{"x", false}, Case{"2", true}}) {
        // The checks run once for each value from the same lines, so a failure has to name the
        // value it came from.
        SCOPED_TRACE(C.Value);
        // The single arg call fills all four "%1" places, so the list type, alignment, editor and
        // caret position get the same value in one pass.
        const QByteArray Markup = QStringLiteral("<G><ListDataType>%1</ListDataType><Columns><Columns>"
                                                 "<Name>A</Name><Alignment>%1</Alignment><EditorType>%1</EditorType>"
                                                 "<CaretPosition>%1</CaretPosition></Columns></Columns></G>")
                                      .arg(QLatin1String(C.Value))
                                      .toUtf8();
        const auto Owned = ReadGrid(Markup.constData());
        const TGridSettings& Settings = *Owned;
        const TGridColItem& Col = *Settings.Columns().at(0);
        EXPECT_EQ(Settings.ListDataType(), C.InRange ? dtCategories : dtFiles);
        EXPECT_EQ(Col.Alignment(), C.InRange ? taCenter : taLeftJustify);
        EXPECT_EQ(Col.Editor(), C.InRange ? edComboEdit : edNone);
        EXPECT_EQ(Col.CaretPosition(), C.InRange ? cpSelectAll : cpBeginning);
    }
}

// Covers two kinds of reset. ResetTempVisibleColumns only ends the momentary showing of columns;
// DefaultValues puts colours, font and options back but leaves the name, version and columns as
// they are.
TEST(GridSettingsStorage, DefaultsKeepNameListsAndVersion)
{
    const auto Owned = FullSettings();
    TGridSettings& Settings = *Owned;
    // The second column is already shown for the moment by FullSettings. With the first one set
    // too, the reset has to go through the whole list.
    Settings.Columns()[0]->SetTempVisible(true);
    Settings.ResetTempVisibleColumns();
    EXPECT_FALSE(Settings.Columns()[0]->TempVisible());
    EXPECT_FALSE(Settings.Columns()[1]->TempVisible());
    Settings.DefaultValues();
    EXPECT_EQ(Settings.GridName(), "FeeEarnerGrid");
    EXPECT_EQ(Settings.Version(), 4217);
    EXPECT_EQ(Settings.Columns().size(), 2u);
    EXPECT_FALSE(Settings.ShowBands());
    EXPECT_EQ(Settings.BandColour(), 0x00D9FFFFu);
    EXPECT_EQ(Settings.SelectionColour(), 0x00FEF4EEu);
    // The default is the system colour itself, not the RGB it resolves to.
    EXPECT_EQ(Settings.GridColour(), clWindow);
    EXPECT_EQ(Settings.Font(), TkrFont{});
    EXPECT_EQ(Settings.ListDataType(), dtFiles);
}

// Loads a window with two grids, replaces one, saves and loads again. Data the window options do
// not deal with, such as "Extra", must come through unchanged.
TEST(GridSettingsStorage, WindowOptionsReadTheirGridsAndKeepTheirOtherChildren)
{
    // Comes before the load, whose grid entries the dynamic_cast below expects to be
    // TGridSettings.
    RegisterGridSettingsClasses();
    TXmlDocument Doc;
    Doc.LoadFromBytes("<Windows><FeeEarners><WindowName>Fee Earners</WindowName><Width>640</Width>"
                      "<Grids><A><Name>FeeEarnerGrid</Name><Version>1</Version></A><Skipped/>"
                      "<B><Name>FeeEarnerGrid</Name><Version>2</Version></B></Grids>"
                      "<Extra><Kept>yes</Kept></Extra></FeeEarners></Windows>");
    TWindowOptions Window;
    Window.LoadSettings(Doc.Root().FirstChild());
    // The markup has no "DPI", so the default applies.
    EXPECT_EQ(Window.DPI(), 96);
    // Three entries under "Grids" give two grids, as the empty one is skipped.
    ASSERT_EQ(Window.GridCount(), 2);
    auto* First = dynamic_cast<TGridSettings*>(Window.GetGridOptions(QStringLiteral("FeeEarnerGrid")));
    ASSERT_NE(First, nullptr);
    // Two grids share the name and the lookup gives the first in file order. It minds case, as the
    // next check shows.
    EXPECT_EQ(First->Version(), 1);
    EXPECT_EQ(Window.GetGridOptions(QStringLiteral("feeearnergrid")), nullptr);

    // A grid reset puts new settings in the old one's place.
    auto Fresh = std::make_unique<TGridSettings>();
    Fresh->SetGridName(QStringLiteral("CounselGrid"));
    Window.ReplaceGridOptions(First, std::move(Fresh));
    Window.SetDPI(120);

    TXmlDocument Out;
    Window.SaveSettings(Out.CreateRoot("Windows"));
    const TXmlNode Saved = Out.Root().FindChild("FeeEarners", Qt::CaseSensitive);
    EXPECT_EQ(Saved.FindChild("Width").Text(), "640");
    EXPECT_EQ(Saved.FindChild("Extra").FindChild("Kept").Text(), "yes");
    EXPECT_EQ(Saved.FindChild("DPI").Text(), "120");
    // The loaded element had a "Grids" of its own. Were it kept along with the other children,
    // there would be two here.
    EXPECT_EQ(Saved.FindChildren("Grids").size(), 1);
    // The new grid stands where the replaced one was, and the second FeeEarnerGrid is untouched.
    // The elements carry the grids' names now, not the "A" and "B" they were read from.
    EXPECT_EQ(ChildNames(Saved.FindChild("Grids")), QStringList({"CounselGrid", "FeeEarnerGrid"}));

    // Read again, the same element comes back.
    TWindowOptions Again;
    Again.LoadSettings(Saved);
    EXPECT_EQ(Again.DPI(), 120);
    TXmlDocument Out2;
    Again.SaveSettings(Out2.CreateRoot("Windows"));
    EXPECT_EQ(Out2.SaveToBytes(), Out.SaveToBytes());

    // A window's own new options without grids write no "Grids".
    TXmlDocument Out3;
    TWindowOptions Empty;
    Empty.SetWindowName(QStringLiteral("Plain"));
    Empty.SaveSettings(Out3.CreateRoot("Windows"));
    EXPECT_FALSE(Out3.Root().FirstChild().FindChild("Grids"));
}
