/*
 * Finds the parts of a workbook package by following its relationships. A part name leads to its
 * .rels part, whose entries become an id, a type and a resolved target; WorkbookPartName uses the
 * package's own entries, and BookSheets joins sheet elements to relationships by id. Elements are
 * matched without their namespace prefix. A missing or unparsable .rels part gives an empty list,
 * not an error.
 */
#include "writers/xlsx/xlsxbook.h"

#include "writers/xlsxxml.h"

#include <QtCore/QDir>

#include <cstring>

namespace kr::xlsx {

// The view points into the node's own name, so it must not outlive the document. "x:sheet" gives
// "sheet".
std::string_view LocalName(const pugi::xml_node& Node)
{
    const std::string_view Name = Node.name();
    const size_t Colon = Name.find(':');
    return Colon == std::string_view::npos ? Name : Name.substr(Colon + 1);
}

pugi::xml_node LocalChild(const pugi::xml_node& Parent, std::string_view Name)
{
    for (pugi::xml_node Child : Parent.children())
        if (Child.type() == pugi::node_element && LocalName(Child) == Name)
            return Child;
    // A null node accepts further lookups in pugixml, so calls can be chained without checking
    // each step.
    return {};
}

QString RelationshipsPartName(const QString& PartName)
{
    // Without a slash the index is -1, so the folder is empty and the whole name is kept.
    // "xl/workbook.xml" gives "xl/_rels/workbook.xml.rels", and an empty name gives "_rels/.rels",
    // the package's own relationships.
    const qsizetype Slash = PartName.lastIndexOf(u'/');
    return PartName.left(Slash + 1) + QStringLiteral("_rels/") + PartName.mid(Slash + 1)
           + QStringLiteral(".rels");
}

// Returns a name relative to the package root without a leading slash, or an empty string for a
// URL or a path that climbs out. From "xl/workbook.xml", "../docProps/app.xml" gives
// "docProps/app.xml".
QString ResolveTarget(const QString& From, const QString& Target)
{
    if (Target.contains(QLatin1String("://")))
        return QString();
    QString Path;
    if (Target.startsWith(u'/'))
        Path = Target.mid(1);
    else
        Path = From.left(From.lastIndexOf(u'/') + 1) + Target;
    // Most targets name a part plainly ("worksheets/sheet1.xml"), which
    // cleaning would leave as it is.
    const auto Plain = [](QStringView p) {
        if (p.isEmpty())
            return false;
        for (QStringView Segment : p.tokenize(u'/'))
            if (Segment.isEmpty() || Segment == u"." || Segment == u"..")
                return false;
        return true;
    };
    if (!Plain(Path))
        Path = QDir::cleanPath(Path);
    // Cleaning folds inner ".." segments, so one left at the front means the path leaves the
    // package.
    if (Path.startsWith(QLatin1String("..")) || Path.startsWith(u'/'))
        return QString();
    return Path;
}

QList<TRelationship> Relationships(const TXLSXiPackage& Package, const QString& PartName)
{
    QList<TRelationship> List;
    const TXLSXiPackage::TEntry* Rels = Package.Find(RelationshipsPartName(PartName));
    if (!Rels)
        return List;
    const auto Doc = ParsePart(Rels->Data);
    if (!Doc)
        return List;
    for (pugi::xml_node Rel : LocalChild(*Doc, "Relationships").children()) {
        if (Rel.type() != pugi::node_element || LocalName(Rel) != "Relationship")
            continue;
        if (std::string_view(Rel.attribute("TargetMode").value()) == "External")
            continue;
        // The type's last segment ("…/worksheet"); a slash is one byte in UTF-8.
        const char* TypeText = Rel.attribute("Type").value();
        const char* Slash = std::strrchr(TypeText, '/');
        const QString Type = Str(Slash ? Slash + 1 : TypeText);
        // An entry whose target resolves to nothing is still listed, with an empty target.
        List.append({Str(Rel.attribute("Id")), Type, ResolveTarget(PartName, Str(Rel.attribute("Target")))});
    }
    return List;
}

QString WorkbookPartName(const TXLSXiPackage& Package)
{
    const QString Usual = QStringLiteral("xl/workbook.xml");
    // The target must exist in the package, so a dangling entry falls through to the usual name,
    // which is returned unchecked.
    for (const TRelationship& r : Relationships(Package, QString()))
        if (r.Type == QLatin1String("officeDocument") && Package.Contains(r.Target))
            return r.Target;
    return Usual;
}

QList<TBookSheet> BookSheets(const pugi::xml_node& Workbook, const QList<TRelationship>& Rels)
{
    QList<TBookSheet> Sheets;
    for (pugi::xml_node Node : LocalChild(Workbook, "sheets").children()) {
        if (Node.type() != pugi::node_element || LocalName(Node) != "sheet")
            continue;
        TBookSheet s;
        s.Name = Str(Node.attribute("name"));
        s.State = Str(Node.attribute("state"));
        // A missing state reads as empty and so counts as visible.
        s.Visible = s.State != QLatin1String("hidden") && s.State != QLatin1String("veryHidden");
        s.RelId = Str(Node.attribute("r:id"));
        for (const TRelationship& r : Rels)
            if (r.Id == s.RelId)
                s.PartName = r.Target;
        // A sheet whose id matches no relationship is kept with an empty PartName, so list
        // positions still follow the workbook's sheet order.
        Sheets.append(s);
    }
    return Sheets;
}

int BookActiveTab(const pugi::xml_node& Workbook)
{
    // The index counts from zero and comes from the first view; a missing element or attribute
    // gives 0.
    return LocalChild(LocalChild(Workbook, "bookViews"), "workbookView").attribute("activeTab").as_int(0);
}

} // namespace kr::xlsx
