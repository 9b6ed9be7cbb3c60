// The markup of a document's tree as TXmlDocument::SaveToBytes writes it,
// made straight from the tree in one pass: the layout pugixml gives a saved
// document (its indenting, escapes and empty-element tags), with the tags of
// empty elements that have no attributes written "<Name/>".
#pragma once

#include <QtCore/QByteArray>

namespace pugi {
class xml_node;
} // namespace pugi

namespace kr {

// Appends the markup of Document's children (no XML declaration) to Out,
// indented by two blanks when Indent is set. False, Out then holding part of
// it, for a document holding what only the general writer writes exactly:
// an element name that is not a plain ASCII XML name (an escaped one among
// them), an attribute name that is not an XML name, a processing
// instruction, declaration or DOCTYPE node, or elements nested deeper than
// the writer goes. With Windows1252 set the markup is written in that code
// page, a character outside it as a character reference; a document with
// such a character where no reference can stand (a comment, a CDATA
// section, an attribute name) is then left to the general writer as well.
bool WriteXmlMarkup(const pugi::xml_node& Document, bool Indent, QByteArray& Out, bool Windows1252 = false);

} // namespace kr
