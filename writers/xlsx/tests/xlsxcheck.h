// Checks a written workbook package the way a strict reader would: every
// part namespace-well-formed (libxml2), every override and internal
// relationship resolving to a part, every cell style below the number of
// cell formats, every string index below the number of strings, and every
// count attribute equal to the children it counts.
#pragma once

#include "tests/support/testvalues.h"
#include "writers/xlsxpackage.h"

#include <QtCore/QStringList>

#include <libxml/parser.h>
#include <pugixml.hpp>

#include <cstring>
#include <ostream>

namespace kr::test {

// Both flags are needed: text with an undeclared prefix is still well-formed XML and can yield a
// document, and only nsWellFormed turns it down.
inline bool XmlNamespaceWellFormed(const QByteArray& Data)
{
    xmlParserCtxtPtr Ctxt = xmlNewParserCtxt();
    xmlDocPtr Doc = xmlCtxtReadMemory(Ctxt, Data.constData(), int(Data.size()), "part.xml", nullptr,
                                      XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING);
    // The flags live in the context, so the result must be taken before the context is freed. The
    // document is freed separately, and xmlFreeDoc accepts null.
    const bool Ok = Doc && Ctxt->wellFormed && Ctxt->nsWellFormed;
    xmlFreeDoc(Doc);
    xmlFreeParserCtxt(Ctxt);
    return Ok;
}

// Turns a relationship target into a name that Contains can look up. From
// "xl/worksheets/_rels/sheet1.xml.rels" the target "../tables/table1.xml" is joined to
// "xl/worksheets/../tables/table1.xml" and comes out as "xl/tables/table1.xml". For "_rels/.rels"
// the base is empty, so targets count from the package root.
inline QString ResolvePartTarget(const QString& RelsName, const QString& Target)
{
    if (Target.startsWith(u'/'))
        return Target.mid(1);
    // "xl/worksheets/_rels/sheet1.xml.rels" relates to "xl/worksheets/".
    QString Base = RelsName.left(RelsName.lastIndexOf(QLatin1String("_rels/")));
    QStringList Parts = (Base + Target).split(u'/', Qt::SkipEmptyParts);
    QStringList Out;
    for (const QString& p : Parts) {
        if (p == QLatin1String(".."))
            Out.removeLast();
        else if (p != QLatin1String("."))
            Out << p;
    }
    return Out.join(u'/');
}

// The problems found, one line each; empty for a sound package.
inline QStringList CheckXlsxPackage(const TXLSXiPackage& p)
{
    QStringList Problems;
    // False means either that the part is absent or that pugixml could not load it. Callers that
    // ignore the result go on with a document whose nodes are null, and their loops then run zero
    // times.
    auto Parse = [&](const QString& Name, pugi::xml_document& Doc) {
        const TXLSXiPackage::TEntry* e = p.Find(Name);
        return e && Doc.load_buffer(e->Data.constData(), size_t(e->Data.size()));
    };
    // A missing element or a missing count attribute passes, so only a count that is present can
    // be wrong. A mergeCells with count 2 and a single mergeCell gives "mergeCells: count 2 but 1
    // mergeCell" after the sheet's name.
    auto CountMatches = [&](const pugi::xml_node& n, const char* Child, const QString& Where) {
        if (!n || !n.attribute("count"))
            return;
        int Children = 0;
        for (pugi::xml_node c = n.child(Child); c; c = c.next_sibling(Child))
            ++Children;
        if (n.attribute("count").as_int() != Children)
            Problems << QStringLiteral("%1: count %2 but %3 %4").arg(Where).arg(n.attribute("count").as_int()).arg(Children).arg(QString::fromUtf8(Child));
    };
    // libxml2 does this pass because pugixml, used for the rest, does not check namespaces.
    for (const auto& e : p.Entries())
        if ((e.Name.endsWith(QLatin1String(".xml")) || e.Name.endsWith(QLatin1String(".rels"))) &&
            !XmlNamespaceWellFormed(e.Data))
            Problems << e.Name + QStringLiteral(": not namespace-well-formed");

    pugi::xml_document Types;
    if (!Parse(QStringLiteral("[Content_Types].xml"), Types))
        Problems << QStringLiteral("no content types");
    for (pugi::xml_node o = Types.first_child().child("Override"); o; o = o.next_sibling("Override")) {
        // Part names here start with a slash while package entries do not, so "/xl/styles.xml" is
        // looked up as "xl/styles.xml".
        const QString Part = QString::fromUtf8(o.attribute("PartName").value()).mid(1);
        if (!p.Contains(Part))
            Problems << QStringLiteral("override without part: ") + Part;
    }
    for (const auto& e : p.Entries()) {
        if (!e.Name.endsWith(QLatin1String(".rels")))
            continue;
        pugi::xml_document Rels;
        Parse(e.Name, Rels);
        for (pugi::xml_node r = Rels.first_child().child("Relationship"); r; r = r.next_sibling("Relationship")) {
            // An external target lies outside the package and has no part to find. A missing
            // TargetMode reads as an empty string and is treated as internal.
            if (std::strcmp(r.attribute("TargetMode").value(), "External") == 0)
                continue;
            const QString Part = ResolvePartTarget(e.Name, QString::fromUtf8(r.attribute("Target").value()));
            if (!p.Contains(Part))
                Problems << e.Name + QStringLiteral(": relationship without part: ") + Part;
        }
    }

    pugi::xml_document Styles, Strings;
    Parse(QStringLiteral("xl/styles.xml"), Styles);
    const pugi::xml_node StyleRoot = Styles.first_child();
    // Stays 0 without a styles part, and then even a cell without an s attribute is reported,
    // because 0 is not below 0.
    int CellFormats = 0;
    for (pugi::xml_node x = StyleRoot.child("cellXfs").child("xf"); x; x = x.next_sibling("xf"))
        ++CellFormats;
    CountMatches(StyleRoot.child("numFmts"), "numFmt", QStringLiteral("numFmts"));
    CountMatches(StyleRoot.child("fonts"), "font", QStringLiteral("fonts"));
    CountMatches(StyleRoot.child("fills"), "fill", QStringLiteral("fills"));
    CountMatches(StyleRoot.child("borders"), "border", QStringLiteral("borders"));
    CountMatches(StyleRoot.child("cellXfs"), "xf", QStringLiteral("cellXfs"));
    // Stays 0 without a strings part, so a cell that refers to a shared string is then reported.
    // Only uniqueCount is compared with the si elements; the sst element's count is not read.
    int UniqueCount = 0;
    if (Parse(QStringLiteral("xl/sharedStrings.xml"), Strings)) {
        UniqueCount = Strings.first_child().attribute("uniqueCount").as_int();
        int Si = 0;
        for (pugi::xml_node s = Strings.first_child().child("si"); s; s = s.next_sibling("si"))
            ++Si;
        if (Si != UniqueCount)
            Problems << QStringLiteral("uniqueCount %1 but %2 strings").arg(UniqueCount).arg(Si);
    }
    for (const auto& e : p.Entries()) {
        // The prefix also keeps out "xl/worksheets/_rels/", whose parts hold relationships and no
        // cells.
        if (!e.Name.startsWith(QLatin1String("xl/worksheets/sheet")))
            continue;
        pugi::xml_document Sheet;
        Parse(e.Name, Sheet);
        const pugi::xml_node Root = Sheet.first_child();
        CountMatches(Root.child("mergeCells"), "mergeCell", e.Name + QStringLiteral(" mergeCells"));
        CountMatches(Root.child("dataValidations"), "dataValidation", e.Name + QStringLiteral(" dataValidations"));
        // pugixml matches names with their prefix as plain text, so these lists are checked only
        // when the prefix is literally x14.
        for (pugi::xml_node x : Root.child("extLst").children("ext"))
            CountMatches(x.child("x14:dataValidations"), "x14:dataValidation", e.Name + QStringLiteral(" x14"));
        for (pugi::xml_node r : Root.child("sheetData").children("row"))
            for (pugi::xml_node c : r.children("c")) {
                // A missing s reads as 0, the first format. With three formats the index 2 passes
                // and 3 is reported.
                if (c.attribute("s").as_int() >= CellFormats)
                    Problems << e.Name + QStringLiteral(": style beyond the cell formats in ") + QString::fromUtf8(c.attribute("r").value());
                // A string cell without a v element is accepted, which is how the injector saves
                // an empty string.
                if (std::strcmp(c.attribute("t").value(), "s") == 0 && c.child("v") &&
                    c.child("v").text().as_int() >= UniqueCount)
                    Problems << e.Name + QStringLiteral(": string beyond the table in ") + QString::fromUtf8(c.attribute("r").value());
            }
    }
    return Problems;
}

} // namespace kr::test
