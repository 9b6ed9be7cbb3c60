/*
 * Keeps one window's stored layout (place, size, panel colour and grid settings) and moves it
 * between XML and memory. LoadSettings reads the known values and also keeps the whole element as
 * markup; SaveSettings starts from that markup and writes the known values over it, so elements
 * this class does not know survive a load and save. FGridsRead tells whether the grid list stands
 * for the stored grids, and so whether saving may replace them.
 */
#include "core/framework/windowoptions.h"

#include "core/framework/settingsvalues.h"

#include <pugixml.hpp>

#include <algorithm>
#include <sstream>

namespace {

// Keeps what a plain parse would drop from the stored copy: CDATA sections, and text of nothing
// but white space when it is an element's sole content.
constexpr unsigned WindowOptionsParse = pugi::parse_cdata | pugi::parse_escapes | pugi::parse_ws_pcdata_single;

constexpr int32_t DefaultDPI = 96;
// The stored window state of a maximised window.
constexpr int32_t WindowStateMaximised = 2;

} // namespace

const TkrClassInfo& TWindowGridOptions::StaticClass()
{
    // Built on the first call, so the parent's class information is ready whatever order the
    // source files are initialised in.
    static const TkrClassInfo Info{"TWindowGridOptions", &TGridObject::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& TWindowGridOptions::ClassType() const { return StaticClass(); }

// The list keeps ownership of the object returned. The downcast holds because the methods here put
// nothing but TWindowGridOptions into FGrids.
TWindowGridOptions* TWindowOptions::GridOptions(int Index) const
{
    if (Index < 0 || Index >= GridCount())
        return nullptr;
    return static_cast<TWindowGridOptions*>(FGrids[static_cast<size_t>(Index)].get());
}

TWindowGridOptions* TWindowOptions::GetGridOptions(const QString& Name) const
{
    for (int I = 0; I < GridCount(); ++I)
        if (TWindowGridOptions* Grid = GridOptions(I); Grid->GridName() == Name)
            return Grid;
    return nullptr;
}

TWindowGridOptions* TWindowOptions::AddGridOptions(std::unique_ptr<TWindowGridOptions> Options)
{
    if (!Options)
        return nullptr;
    TWindowGridOptions* Added = Options.get();
    FGrids.push_back(std::move(Options));
    // From now on SaveSettings writes the list in place of any stored grids.
    FGridsRead = true;
    return Added;
}

// Finds Old by its address, not its name, and puts New in the same position. Old is destroyed by
// this, so pointers to it must not be used afterwards. When Old is not in the list, New is added
// at the end.
TWindowGridOptions* TWindowOptions::ReplaceGridOptions(const TWindowGridOptions* Old,
                                                       std::unique_ptr<TWindowGridOptions> New)
{
    if (!New)
        return nullptr;
    for (auto& Grid : FGrids) {
        if (Grid.get() == Old) {
            TWindowGridOptions* Added = New.get();
            Grid = std::move(New);
            return Added;
        }
    }
    return AddGridOptions(std::move(New));
}

void TWindowOptions::LoadSettings(TXmlNode Node)
{
    if (!Node)
        return;
    FWindowName = kr::ReadSettingString(Node, "WindowName", QString());
    FDPI = kr::ReadSettingInt(Node, "DPI", DefaultDPI);
    FLeft = kr::ReadSettingInt(Node, "Left", 0);
    FTop = kr::ReadSettingInt(Node, "Top", 0);
    // A negative size becomes 0, which SaveSettings takes to mean that no place was stored.
    FWidth = std::max(0, kr::ReadSettingInt(Node, "Width", 0));
    FHeight = std::max(0, kr::ReadSettingInt(Node, "Height", 0));
    FMaximised = kr::ReadSettingInt(Node, "WindowState", 0) == WindowStateMaximised;
    FSelectorWidth = kr::ReadSettingInt(Node, "SelectorWidth", 0);
    FCustomInfo = kr::ReadSettingInt(Node, "CustomInfo", 0);
    FPanelColour = kr::ReadSettingInt(Node, "PanelColour", -1);
    FReadName = Node.Name();
    FGrids.clear();
    // Stays false when no class of that name can be constructed. SaveSettings then leaves the
    // grids in the stored markup untouched.
    FGridsRead = false;
    if (const TkrObjClass GridClass = kr::FindClass(QStringLiteral("TGridSettings")); GridClass && GridClass->Construct) {
        FGridsRead = true;
        if (const TXmlNode Grids = Node.FindChild("Grids")) {
            for (const TXmlNode Child : Grids.Children()) {
                if (Child.ChildCount() == 0)
                    continue;
                std::unique_ptr<TGridObject> Made = GridClass->Construct(nullptr);
                auto* Grid = dynamic_cast<TWindowGridOptions*>(Made.get());
                // Each child is made from the same class, so if one is of the wrong type the rest
                // would be too.
                if (!Grid)
                    break;
                // Grid points to the object Made owns. Made must let go of it, or both it and
                // FGrids would delete it.
                Made.release();
                FGrids.emplace_back(Grid);
                Grid->LoadSettings(Child);
            }
        }
    }
    // pugixml holds the names in the escaped form the XML layer gave them, so
    // the copy reads back as it stands.
    std::ostringstream Stream;
    pugi::xml_node(Node.Handle()).print(Stream, "", pugi::format_raw);
    const std::string Markup = Stream.str();
    FStored = QByteArray(Markup.data(), static_cast<qsizetype>(Markup.size()));
}

QString TWindowOptions::ElementName() const
{
    // Spaces and ampersands cannot stand in an XML name, so "Costs & Rates" becomes "CostsRates".
    // A name with nothing left falls back to the element name last read, then to "Window".
    QString Name = FWindowName;
    Name.remove(u' ');
    Name.remove(u'&');
    if (Name.isEmpty())
        Name = FReadName;
    return Name.isEmpty() ? QStringLiteral("Window") : Name;
}

void TWindowOptions::SaveSettings(TXmlNode Parent) const
{
    if (!Parent)
        return;
    TXmlNode Element;
    pugi::xml_document Stored;
    if (!FStored.isEmpty()
        && Stored.load_buffer(FStored.constData(), static_cast<size_t>(FStored.size()), WindowOptionsParse,
                              pugi::encoding_utf8)
        && Stored.document_element()) {
        // The copy is deep and belongs to the parent's document, so it outlives Stored. It is
        // renamed next because the window's name may have changed since the load.
        pugi::xml_node Copy = pugi::xml_node(Parent.Handle()).append_copy(Stored.document_element());
        Element = TXmlNode(Copy.internal_object());
        Element.SetName(ElementName());
    } else {
        Element = Parent.AppendChild(ElementName());
    }
    TXmlNode NameNode = Element.FindChild("WindowName");
    if (!NameNode)
        NameNode = Element.AppendChild("WindowName");
    NameNode.SetText(FWindowName);
    kr::WriteSettingInt(Element, "DPI", FDPI);
    // The place only once a window stored one.
    if (FWidth > 0 && FHeight > 0) {
        kr::WriteSettingInt(Element, "Left", FLeft);
        kr::WriteSettingInt(Element, "Top", FTop);
        kr::WriteSettingInt(Element, "Width", FWidth);
        kr::WriteSettingInt(Element, "Height", FHeight);
        // Maximised is the one state remembered, so any stored value other than 2 is written back
        // as 0.
        kr::WriteSettingInt(Element, "WindowState", FMaximised ? WindowStateMaximised : 0);
        kr::WriteSettingInt(Element, "SelectorWidth", FSelectorWidth);
        kr::WriteSettingInt(Element, "CustomInfo", FCustomInfo);
    }
    if (FPanelColour >= 0)
        kr::WriteSettingInt(Element, "PanelColour", FPanelColour);
    if (!FGridsRead)
        return;
    // The copied markup may bring its own grids, which would otherwise stand beside the new ones.
    while (const TXmlNode Old = Element.FindChild("Grids"))
        Element.RemoveChild(Old);
    if (FGrids.empty())
        return;
    const TXmlNode Grids = Element.AppendChild("Grids");
    for (int I = 0; I < GridCount(); ++I)
        GridOptions(I)->SaveSettings(Grids);
}
