/*
 * Parses XML parts into pugixml trees, reads and edits them, and writes them back as UTF-8 without
 * reformatting. ParsePart and SavePart belong together: the first keeps whitespace, comments and
 * the declaration in the tree so that the second can write them out again. In between, numbers are
 * read by case-insensitive look-ups that fall back to a default, while SetAttr and ChildInOrder
 * match names exactly.
 */
#include "writers/xlsxxml.h"

#include <QtCore/QLocale>

#include <cstring>
#include <strings.h>

namespace kr::xlsx {

namespace {

// Line-end and attribute whitespace conversion are left out, so those characters reach the tree
// unchanged.
constexpr unsigned XlsxXmlParseFlags = pugi::parse_cdata | pugi::parse_escapes | pugi::parse_declaration |
                                       pugi::parse_ws_pcdata | pugi::parse_pi | pugi::parse_comments;

struct XlsxXmlWriter final : pugi::xml_writer
{
    QByteArray Out;
    void write(const void* Data, size_t Size) override
    {
        Out.append(static_cast<const char*>(Data), qsizetype(Size));
    }
};

} // namespace

std::unique_ptr<pugi::xml_document> ParsePart(const QByteArray& Bytes)
{
    auto Doc = std::make_unique<pugi::xml_document>();
    const pugi::xml_parse_result Result =
        Doc->load_buffer(Bytes.constData(), size_t(Bytes.size()), XlsxXmlParseFlags, pugi::encoding_auto);
    if (!Result || !Doc->document_element())
        return nullptr;
    // The line break after the declaration lies outside every element, where
    // the parser keeps no text; it is put back so the part saves as it was.
    const pugi::xml_node Decl = Doc->first_child();
    if (Decl.type() == pugi::node_declaration) {
        const qsizetype End = Bytes.indexOf("?>");
        qsizetype i = End + 2;
        while (End >= 0 && i < Bytes.size() && (Bytes[i] == ' ' || Bytes[i] == '\r' || Bytes[i] == '\n' || Bytes[i] == '\t'))
            ++i;
        // With "?>\r\n<a>", i stops at "<" and the two characters between become a text node after
        // the declaration.
        if (End >= 0 && i > End + 2)
            Doc->insert_child_after(pugi::node_pcdata, Decl).set_value(Bytes.mid(End + 2, i - End - 2).constData());
    }
    return Doc;
}

QByteArray SavePart(const pugi::xml_document& Doc)
{
    XlsxXmlWriter Writer;
    // The flag only stops pugixml from adding a declaration of its own; one held in the tree is
    // still written.
    Doc.save(Writer, "", pugi::format_raw | pugi::format_no_declaration, pugi::encoding_utf8);
    return Writer.Out;
}

pugi::xml_node ChildCI(const pugi::xml_node& Node, const char* Name)
{
    for (pugi::xml_node c = Node.first_child(); c; c = c.next_sibling())
        if (c.type() == pugi::node_element && strcasecmp(c.name(), Name) == 0)
            return c;
    return {};
}

pugi::xml_attribute AttrCI(const pugi::xml_node& Node, const char* Name)
{
    for (pugi::xml_attribute a = Node.first_attribute(); a; a = a.next_attribute())
        if (strcasecmp(a.name(), Name) == 0)
            return a;
    return {};
}

int AttrInt(const pugi::xml_node& Node, const char* Name, int Default)
{
    const pugi::xml_attribute a = AttrCI(Node, Name);
    if (!a)
        return Default;
    bool Ok = false;
    // Surrounding blanks are allowed: " 12 " gives 12, but "12.5" or a value beyond int gives
    // Default.
    const int v = QByteArrayView(a.value()).trimmed().toInt(&Ok);
    return Ok ? v : Default;
}

double AttrDouble(const pugi::xml_node& Node, const char* Name, double Default)
{
    const pugi::xml_attribute a = AttrCI(Node, Name);
    if (!a)
        return Default;
    bool Ok = false;
    const double v = QByteArrayView(a.value()).trimmed().toDouble(&Ok);
    return Ok ? v : Default;
}

void SetAttr(pugi::xml_node Node, const char* Name, const QString& Value)
{
    SetAttr(Node, Name, Value.toUtf8().constData());
}

void SetAttr(pugi::xml_node Node, const char* Name, const char* Value)
{
    pugi::xml_attribute a = Node.attribute(Name);
    if (!a)
        a = Node.append_attribute(Name);
    a.set_value(Value);
}

pugi::xml_node ChildInOrder(pugi::xml_node Parent, const char* Name, std::initializer_list<const char*> Order)
{
    if (pugi::xml_node Found = Parent.child(Name))
        return Found;
    // The names that must come after the new element.
    bool After = false;
    // With Order a, b, c and Name b, Later holds only c, and the new element goes before the first
    // c. A Name not in Order leaves Later empty and is appended.
    std::vector<const char*> Later;
    for (const char* n : Order) {
        if (After)
            Later.push_back(n);
        if (std::strcmp(n, Name) == 0)
            After = true;
    }
    for (pugi::xml_node c = Parent.first_child(); c; c = c.next_sibling()) {
        if (c.type() != pugi::node_element)
            continue;
        for (const char* n : Later)
            if (std::strcmp(c.name(), n) == 0)
                return Parent.insert_child_before(Name, c);
    }
    return Parent.append_child(Name);
}

QString GeneralNumber(double Value)
{
    // Fifteen digits hide binary rounding: 0.1 + 0.2 gives "0.3".
    return QLocale::c().toString(Value, 'g', 15);
}

} // namespace kr::xlsx
