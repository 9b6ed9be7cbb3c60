// The XML side of the workbook filler: parts parsed with pugixml and saved
// back with their whitespace as it was, case-insensitive look-ups where the
// package's writers differ in case, and the insertion of a new element at
// the place its schema gives it.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <pugixml.hpp>

#include <initializer_list>
#include <memory>

namespace kr::xlsx {

// A part parsed as it is: whitespace, comments and the declaration kept;
// no document type is read, so nothing outside the part is ever loaded.
// Null when the bytes are not well-formed.
std::unique_ptr<pugi::xml_document> ParsePart(const QByteArray& Bytes);
// The document saved as UTF-8 without reformatting.
QByteArray SavePart(const pugi::xml_document& Doc);

inline QString Str(const char* s) { return QString::fromUtf8(s); }
inline QString Str(const pugi::xml_attribute& a) { return QString::fromUtf8(a.value()); }
inline std::string Utf8(const QString& s) { return s.toStdString(); }

// The first child element or attribute named Name, without regard to case.
pugi::xml_node ChildCI(const pugi::xml_node& Node, const char* Name);
pugi::xml_attribute AttrCI(const pugi::xml_node& Node, const char* Name);
// An attribute's value as a whole number or number; Default when absent or
// not a number.
int AttrInt(const pugi::xml_node& Node, const char* Name, int Default);
double AttrDouble(const pugi::xml_node& Node, const char* Name, double Default);
// Sets (or adds) the attribute.
void SetAttr(pugi::xml_node Node, const char* Name, const QString& Value);
void SetAttr(pugi::xml_node Node, const char* Name, const char* Value);

// The child Name of Parent, made when missing: placed before the first
// child that comes after it in Order (the schema's order of the parent's
// children), else at the end.
pugi::xml_node ChildInOrder(pugi::xml_node Parent, const char* Name,
                            std::initializer_list<const char*> Order);

// A number in general form: up to 15 significant digits, "." as decimal
// separator, no exponent for ordinary sizes.
QString GeneralNumber(double Value);

} // namespace kr::xlsx
