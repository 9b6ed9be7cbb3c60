// The workbook part of a package and its list of sheets: which part holds
// the workbook, each sheet's name, visibility and part, the active tab, and
// the resolution of relationship targets. Shared by the preview, the
// workbook reader and the template generator, so a package's structure is
// read one way everywhere.
#pragma once

#include "writers/xlsxpackage.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <pugixml.hpp>

#include <string_view>

namespace kr::xlsx {

struct TBookSheet
{
    QString Name;
    bool Visible = true;
    QString State;     // "", "hidden" or "veryHidden"
    QString RelId;     // the relationship id of its part
    QString PartName;  // the package entry of its part; empty when not found
};

// The element's name without its namespace prefix: writers differ in
// whether they give the spreadsheet namespace one.
std::string_view LocalName(const pugi::xml_node& Node);
// The first child element of that local name.
pugi::xml_node LocalChild(const pugi::xml_node& Parent, std::string_view Name);

// The workbook part the package's relationships name, else the usual one.
QString WorkbookPartName(const TXLSXiPackage& Package);
// The relationships part of a part ("xl/_rels/workbook.xml.rels").
QString RelationshipsPartName(const QString& PartName);
// Target of a relationship of the part From, as a package entry name
// ("../tables/table1.xml" of "xl/worksheets/sheet1.xml" is
// "xl/tables/table1.xml"); empty for an external or escaping target.
QString ResolveTarget(const QString& From, const QString& Target);
// The relationships of the part PartName by id, with their targets
// resolved, and their types (the last segment of the type, "worksheet").
struct TRelationship
{
    QString Id, Type, Target;
};
QList<TRelationship> Relationships(const TXLSXiPackage& Package, const QString& PartName);

// The sheets listed by the workbook element, in tab order, with their parts
// found through Rels (the workbook part's relationships).
QList<TBookSheet> BookSheets(const pugi::xml_node& Workbook, const QList<TRelationship>& Rels);
// The active tab of the workbook's first view, from 0.
int BookActiveTab(const pugi::xml_node& Workbook);

} // namespace kr::xlsx
