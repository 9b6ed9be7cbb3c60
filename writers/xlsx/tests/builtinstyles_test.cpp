// The two tables of redefined built-in cell styles as a saved workbook's
// styles part holds them, read back with libxml2: each style under its
// built-in id with the table's font colour, fill, borders and number format.

#include "writers/workbook.h"
#include "writers/xlsx/tests/xlsxcheck.h"

#include <QtCore/QMap>

#include <gtest/gtest.h>

#include <libxml/tree.h>

#include <cstring>
#include <vector>

namespace {

// The styles part's elements that the cell styles point into.
class TStylesPart
{
public:
    // Walks two levels only: each element under the root is a list such as fonts or cellStyleXfs,
    // and its element children are stored under its name in document order. That order matters
    // because StyleXf and Of use the file's ids as positions in these vectors.
    explicit TStylesPart(const QByteArray& Xml)
    {
        FDoc = xmlReadMemory(Xml.constData(), int(Xml.size()), "styles.xml", nullptr, XML_PARSE_NONET);
        // Text that does not parse leaves FDoc null and FLists empty. Parsed reports this, and the
        // lookups then find empty lists instead of touching a missing root.
        if (!FDoc)
            return;
        const xmlNode* Root = xmlDocGetRootElement(FDoc);
        for (const xmlNode* List = Root->children; List; List = List->next) {
            if (List->type != XML_ELEMENT_NODE)
                continue;
            const QByteArray Name = reinterpret_cast<const char*>(List->name);
            for (const xmlNode* e = List->children; e; e = e->next)
                if (e->type == XML_ELEMENT_NODE)
                    FLists[Name].push_back(e);
        }
    }
    // The nodes in FLists, and every node pointer handed out by the lookups, belong to this
    // document and die with it. xmlFreeDoc accepts null, so a failed parse needs no check.
    ~TStylesPart() { xmlFreeDoc(FDoc); }
    // A copy would hold the same FDoc and free it a second time.
    TStylesPart(const TStylesPart&) = delete;
    TStylesPart& operator=(const TStylesPart&) = delete;

    bool Parsed() const { return FDoc != nullptr; }
    int CustomBuiltInCount() const
    {
        int n = 0;
        for (const xmlNode* c : List("cellStyles"))
            n += Attr(c, "customBuiltin") == "1";
        // The comparison yields 0 or 1, so the sum counts the styles flagged as customised
        // built-ins.
        return n;
    }
    // The cell style xf of a built-in id; null when none.
    const xmlNode* StyleXf(int Id) const
    {
        for (const xmlNode* c : List("cellStyles"))
            if (Attr(c, "builtinId") == QByteArray::number(Id) && Attr(c, "customBuiltin") == "1") {
                // xfId is a zero-based position in cellStyleXfs, not a key to search for; an xfId
                // beyond the list gives null.
                const int Xf = Attr(c, "xfId").toInt();
                const auto& Xfs = List("cellStyleXfs");
                return Xf < int(Xfs.size()) ? Xfs[size_t(Xf)] : nullptr;
            }
        return nullptr;
    }
    // Follows one of the xf's index attributes into the named list, for example fontId 3 to the
    // fourth font. Xf must not be null: a missing attribute reads as 0 and would quietly return
    // the first entry, so the test asserts each xf before using it.
    const xmlNode* Of(const xmlNode* Xf, const char* IdAttr, const char* ListName) const
    {
        const auto& L = List(ListName);
        const int i = Attr(Xf, IdAttr).toInt();
        return i < int(L.size()) ? L[size_t(i)] : nullptr;
    }
    // Unlike fonts and fills, number formats are matched by the value of numFmtId, not by
    // position. An id without an entry in numFmts comes back as its own digits, so a comparison
    // with a format code then fails visibly.
    QString NumberFormat(const xmlNode* Xf) const
    {
        const QByteArray Id = Attr(Xf, "numFmtId");
        for (const xmlNode* f : List("numFmts"))
            if (Attr(f, "numFmtId") == Id)
                return QString::fromUtf8(Attr(f, "formatCode"));
        return QString::fromUtf8(Id);
    }

    // Takes a null Node and returns null for it, so calls can be nested and a missing element ends
    // as an empty attribute in the comparison, not a crash.
    static const xmlNode* Child(const xmlNode* Node, const char* Name)
    {
        for (const xmlNode* c = Node ? Node->children : nullptr; c; c = c->next)
            if (c->type == XML_ELEMENT_NODE && std::strcmp(reinterpret_cast<const char*>(c->name), Name) == 0)
                return c;
        return nullptr;
    }
    static QByteArray Attr(const xmlNode* Node, const char* Name)
    {
        if (!Node)
            return {};
        // xmlGetProp returns an allocated copy that the caller must free, so the text is copied
        // into the QByteArray before xmlFree.
        xmlChar* v = xmlGetProp(Node, reinterpret_cast<const xmlChar*>(Name));
        QByteArray r = v ? QByteArray(reinterpret_cast<const char*>(v)) : QByteArray();
        xmlFree(v);
        return r;
    }

private:
    const std::vector<const xmlNode*>& List(const char* Name) const
    {
        // Static because the function returns a reference, which must outlive the call when the
        // list is absent.
        static const std::vector<const xmlNode*> None;
        auto It = FLists.find(Name);
        return It == FLists.end() ? None : It.value();
    }
    xmlDoc* FDoc = nullptr;
    QMap<QByteArray, std::vector<const xmlNode*>> FLists;
};

// The styles part of a saved workbook, which a strict reader also takes.
QByteArray SavedStyles(const QList<kr::TXLBuiltInStyle>& Table)
{
    kr::TWorkbook Book;
    Book.Active().SetValue(1, 1, QStringLiteral("x"));
    Book.RedefineBuiltInStyles(Table);
    const TXLSXiPackage p = TXLSXiPackage::FromBytes(Book.XLSXBytes());
    // An EXPECT, since gtest's ASSERT macros need a function returning void. An unsound package is
    // reported and the styles are still examined.
    EXPECT_EQ(kr::test::CheckXlsxPackage(p), QStringList());
    const TXLSXiPackage::TEntry* e = p.Find(QStringLiteral("xl/styles.xml"));
    return e ? e->Data : QByteArray();
}

struct TableCase
{
    const char* Name;
    const QList<kr::TXLBuiltInStyle>& (*Table)();
    const char* LinkFont; // the hyperlink style's font name
};

class BuiltInStyleTables : public ::testing::TestWithParam<TableCase>
{
};

// Runs once per table. Apart from the hyperlink's font name, the expected values are the same for
// both tables.
TEST_P(BuiltInStyleTables, TheStylesPartHoldsEachStyleOfTheTable)
{
    const QByteArray Xml = SavedStyles(GetParam().Table());
    TStylesPart S(Xml);
    ASSERT_TRUE(S.Parsed());
    EXPECT_EQ(GetParam().Table().size(), 47);
    EXPECT_EQ(S.CustomBuiltInCount(), 47);

    // Heading 1: navy font, a thick bottom rule in 51,51,153.
    const xmlNode* H1 = S.StyleXf(16);
    ASSERT_NE(H1, nullptr);
    const xmlNode* H1Font = S.Of(H1, "fontId", "fonts");
    // Colours are stored as alpha, red, green, blue in hex: the leading FF is the alpha, and
    // 003366 is 0,51,102.
    EXPECT_EQ(TStylesPart::Attr(TStylesPart::Child(H1Font, "color"), "rgb"), "FF003366");
    const xmlNode* H1Bottom = TStylesPart::Child(S.Of(H1, "borderId", "borders"), "bottom");
    EXPECT_EQ(TStylesPart::Attr(H1Bottom, "style"), "thick");
    EXPECT_EQ(TStylesPart::Attr(TStylesPart::Child(H1Bottom, "color"), "rgb"), "FF333399");

    // Note: a pale yellow fill and a grey thin box, 10 points.
    const xmlNode* Note = S.StyleXf(10);
    ASSERT_NE(Note, nullptr);
    const xmlNode* Fill = TStylesPart::Child(S.Of(Note, "fillId", "fills"), "patternFill");
    // In a solid pattern fill the visible colour is fgColor, not bgColor.
    EXPECT_EQ(TStylesPart::Attr(TStylesPart::Child(Fill, "fgColor"), "rgb"), "FFFFFFCC");
    const xmlNode* Box = S.Of(Note, "borderId", "borders");
    for (const char* Edge : {"left", "right", "top", "bottom"}) {
        const xmlNode* e = TStylesPart::Child(Box, Edge);
        EXPECT_EQ(TStylesPart::Attr(e, "style"), "thin") << Edge;
        EXPECT_EQ(TStylesPart::Attr(TStylesPart::Child(e, "color"), "rgb"), "FFC0C0C0") << Edge;
    }
    EXPECT_EQ(TStylesPart::Attr(TStylesPart::Child(S.Of(Note, "fontId", "fonts"), "sz"), "val"), "10");

    // Comma and Currency share the accounting format.
    for (int Id : {3, 4}) {
        const xmlNode* Xf = S.StyleXf(Id);
        ASSERT_NE(Xf, nullptr) << Id;
        EXPECT_EQ(S.NumberFormat(Xf), QStringLiteral("_-* #,##0.00_-;\\-* #,##0.00_-;_-* \"-\"??_-;_-@_-")) << Id;
    }
    // 60 % - Accent1: white on 0,102,204.
    const xmlNode* Accent = S.StyleXf(32);
    ASSERT_NE(Accent, nullptr);
    EXPECT_EQ(TStylesPart::Attr(TStylesPart::Child(S.Of(Accent, "fontId", "fonts"), "color"), "rgb"), "FFFFFFFF");
    EXPECT_EQ(TStylesPart::Attr(TStylesPart::Child(TStylesPart::Child(S.Of(Accent, "fillId", "fills"), "patternFill"),
                                                   "fgColor"),
                                "rgb"),
              "FF0066CC");

    // Where the tables differ: the hyperlink's font.
    const xmlNode* Link = S.StyleXf(8);
    ASSERT_NE(Link, nullptr);
    const xmlNode* LinkFont = S.Of(Link, "fontId", "fonts");
    EXPECT_EQ(TStylesPart::Attr(TStylesPart::Child(LinkFont, "name"), "val"), GetParam().LinkFont);
    EXPECT_EQ(TStylesPart::Attr(TStylesPart::Child(LinkFont, "sz"), "val"), "10");
    EXPECT_EQ(TStylesPart::Attr(TStylesPart::Child(LinkFont, "color"), "rgb"), "FF0000FF");
}

// The last argument names each run after its table, so a failure shows Standard or Statement
// instead of an index. gtest allows only letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(Tables, BuiltInStyleTables,
                         ::testing::Values(TableCase{"Standard", &kr::StandardBuiltInStyles, "Arial"},
                                           TableCase{"Statement", &kr::StatementBuiltInStyles, "Calibri"}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

} // namespace
