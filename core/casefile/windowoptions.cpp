#include "core/casefile/windowoptions.h"

#include "core/casefile/settingsvalues.h"

#include <pugixml.hpp>

#include <sstream>

namespace {

constexpr unsigned WindowOptionsParse = pugi::parse_cdata | pugi::parse_escapes | pugi::parse_ws_pcdata_single;

} // namespace

void TWindowOptions::LoadSettings(TXmlNode Node)
{
    if (!Node)
        return;
    FWindowName = kr::ReadSettingString(Node, "WindowName", QString());
    FReadName = Node.Name();
    // pugixml holds the names in the escaped form the XML layer gave them, so
    // the copy reads back as it stands.
    std::ostringstream Stream;
    pugi::xml_node(Node.Handle()).print(Stream, "", pugi::format_raw);
    const std::string Markup = Stream.str();
    FStored = QByteArray(Markup.data(), static_cast<qsizetype>(Markup.size()));
}

QString TWindowOptions::ElementName() const
{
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
}
