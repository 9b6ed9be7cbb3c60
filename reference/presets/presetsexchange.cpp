// Preset exchange files: chosen entries of one list written to, or appended
// from, the kind's element of a file.

#include "reference/presets/presets.h"

#include "core/framework/transfer.h"

#include <pugixml.hpp>

void TkrPresets::ImportExportPresets(bool Import, TXmlNode ParentNode, TPresetType Kind, const QList<int>& Indexes)
{
    if (Kind >= PresetTypeCount || !ParentNode)
        return;
    TkrPresetListBase& Target = List(Kind);
    if (Import) {
        for (int N : Indexes) {
            const TXmlNode Item = ParentNode.FindChild(QStringLiteral("Item") + QString::number(N));
            if (Item)
                Target.AddNew()->LoadSettings(Item);
        }
        return;
    }
    WriteNodeString(ParentNode, "Count", QString::number(Indexes.size()));
    for (int P = 0; P < Indexes.size(); ++P)
        if (const TkrPreset* Entry = Target.Preset(Indexes[P]))
            Entry->SaveSettings(ParentNode.AppendChild(QStringLiteral("Item") + QString::number(P)));
}

void kr::AddRootComment(TXmlNode Root, const QString& Text)
{
    pugi::xml_node Node(Root.Handle());
    if (Node)
        Node.parent().insert_child_before(pugi::node_comment, Node).set_value(Text.toUtf8().constData());
}

TXmlNode kr::NewPresetExchangeDocument(TXmlDocument& Doc, TPresetType Kind)
{
    TXmlNode Root = Doc.CreateRoot("Presets");
    AddRootComment(Root, PresetExchangeComment(Kind));
    return Root.AppendChild(PresetListElement(Kind));
}

TXmlNode kr::FindPresetExchangeElement(const TXmlDocument& Doc, TPresetType Kind)
{
    const TXmlNode Root = Doc.Root();
    return Root ? Root.FindChild(PresetListElement(Kind)) : TXmlNode();
}
