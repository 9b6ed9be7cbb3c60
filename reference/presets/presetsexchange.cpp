// Preset exchange files: chosen entries of one list written to, or appended
// from, the kind's element of a file.

#include "reference/presets/presets.h"

#include "core/framework/transfer.h"

#include <pugixml.hpp>

#include <algorithm>

// Moves chosen entries of one preset list to or from an XML element that holds a Count and
// children Item0, Item1 and so on. For writing, NewPresetExchangeDocument makes the element and
// ImportExportPresets fills it. For reading, ReadPresetExchangeFile finds the element,
// PresetExchangeItems lists its item numbers with their descriptions, and the chosen numbers can
// go back to ImportExportPresets. Indexes therefore holds positions in the list on export, but
// item numbers of the file on import.
void TkrPresets::ImportExportPresets(bool Import, TXmlNode ParentNode, TPresetType Kind, const QList<int>& Indexes)
{
    if (Kind >= PresetTypeCount || !ParentNode)
        return;
    TkrPresetListBase& Target = List(Kind);
    if (Import) {
        // Imported entries join those already there, so importing an item twice gives two entries.
        // A number with no item is passed over.
        for (int N : Indexes) {
            const TXmlNode Item = ParentNode.FindChild(QStringLiteral("Item") + QString::number(N));
            if (Item)
                Target.AddNew()->LoadSettings(Item);
        }
        return;
    }
    WriteNodeString(ParentNode, "Count", QString::number(Indexes.size()));
    // Items are numbered by their place in Indexes, not in the list: exporting entries 4 and 7
    // writes Item0 and Item1.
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

TXmlNode kr::ReadPresetExchangeFile(TXmlDocument& Doc, const QString& FileName, TPresetType Kind, QString& Message)
{
    Message.clear();
    try {
        Doc.LoadFromFile(FileName);
    } catch (const std::exception& E) {
        Message = QString::fromUtf8(E.what());
        return TXmlNode();
    }
    const TXmlNode Element = FindPresetExchangeElement(Doc, Kind);
    if (!Element)
        Message = QStringLiteral("No presets of this type found in the file.");
    return Element;
}

QList<std::pair<int, QString>> kr::PresetExchangeItems(TXmlNode Element)
{
    QList<std::pair<int, QString>> Items;
    for (const TXmlNode& Child : Element.Children()) {
        const QString Name = Child.Name();
        if (!Name.startsWith(QLatin1String("Item"), Qt::CaseInsensitive))
            continue;
        bool Ok = false;
        const int Number = Name.mid(4).toInt(&Ok);
        // The number must read back as the same text, because the import rebuilds the element name
        // from it: "Item01" parses as 1 but would be looked up as "Item1".
        if (Ok && Number >= 0 && Name.mid(4) == QString::number(Number))
            Items.append({Number, ReadPresetString(Child, "Description")});
    }
    // Sorted by number, so Item10 follows Item9 whatever the order in the file.
    std::stable_sort(Items.begin(), Items.end(), [](const auto& A, const auto& B) { return A.first < B.first; });
    return Items;
}
