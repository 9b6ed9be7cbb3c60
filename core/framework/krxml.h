// The program's XML documents: settings files, the XML form of data objects,
// exports and imported work. A small layer over pugixml that reads what the
// earlier program wrote and writes the same.
//
// That program's XML is not always well-formed: list items are elements
// named "0", "1", ..., and some keys end in "," or hold spaces. Such names are
// escaped reversibly before pugixml parses a document and unescaped when it
// is saved, so TXmlNode::Name() always gives the name as written. (Names
// beginning "kr-esc." are reserved for that escape.)
// - Element names are compared ignoring ASCII case where a caller asks
//   (the default of the lookups), as that program compared them.
// - Documents are read as UTF-8 (with or without a byte-order mark), UTF-16
//   with a byte-order mark, or Windows-1252 (declared, or not valid UTF-8);
//   they are written as UTF-8 or as Windows-1252 with the characters outside
//   it as character references.
// - Texts keep CR-LF, leading and trailing blanks and whitespace-only values
//   exactly; the predefined entities and character references are decoded.
// - A DTD is never processed: a DOCTYPE is dropped unread, other entity
//   references stay literal text, nothing is fetched.
#pragma once

#include <QtCore/QAnyStringView>
#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>

#include <cstdint>
#include <functional>
#include <memory>

namespace pugi {
struct xml_node_struct;
class xml_document;
} // namespace pugi

// One element of a document, or nil. A handle: copying it copies the
// reference, and it stays valid while the element is in its document.
class TXmlNode
{
public:
    // Construction
    TXmlNode() noexcept = default;
    explicit TXmlNode(pugi::xml_node_struct* Handle) noexcept;

    // Queries
    bool IsNull() const noexcept { return FNode == nullptr; }
    explicit operator bool() const noexcept { return FNode != nullptr; }
    friend bool operator==(TXmlNode A, TXmlNode B) noexcept { return A.FNode == B.FNode; }
    pugi::xml_node_struct* Handle() const noexcept { return FNode; }

    // The name as the document has it ("0", "ExtraDesc,").
    QString Name() const;
    // Name compared ignoring ASCII case unless asked otherwise.
    bool NameIs(QAnyStringView Name, Qt::CaseSensitivity Cs = Qt::CaseInsensitive) const;
    // The text: the concatenated text and CDATA children, decoded.
    QString Text() const;
    // The text of every descendant (text and CDATA) in document order, as
    // one plain text: what lies inside child elements included.
    QString WholeText() const;
    QString Attribute(QAnyStringView Name, Qt::CaseSensitivity Cs = Qt::CaseSensitive) const;
    bool HasAttribute(QAnyStringView Name) const;

    // Navigation over element children only, in document order.
    TXmlNode Parent() const;
    TXmlNode FirstChild() const;
    TXmlNode NextSibling() const;
    QList<TXmlNode> Children() const;
    int ChildCount() const;
    // The first direct child element of that name, or nil.
    TXmlNode FindChild(QAnyStringView Name, Qt::CaseSensitivity Cs = Qt::CaseInsensitive) const;
    // The first direct child element of each of Names (distinct, ignoring
    // ASCII case) or nil, as FindChild finds them one by one, but in one
    // walk over the children when they stand in the order asked for.
    QList<TXmlNode> FindEach(const QList<QAnyStringView>& Names) const;
    // Every direct child element of that name, in document order.
    QList<TXmlNode> FindChildren(QAnyStringView Name, Qt::CaseSensitivity Cs = Qt::CaseInsensitive) const;
    // The first element of that name among the descendants, depth-first,
    // each child compared before its own descendants are searched.
    TXmlNode FindDescendant(QAnyStringView Name, Qt::CaseSensitivity Cs = Qt::CaseInsensitive) const;

    // Changes (nothing on a nil node; appending to nil gives nil)
    void SetName(QAnyStringView Name);
    // Replaces the text children; element children stay.
    void SetText(const QString& Text);
    void SetAttribute(QAnyStringView Name, const QString& Value);
    TXmlNode AppendChild(QAnyStringView Name);
    // A new last child element holding Text.
    TXmlNode AppendChild(QAnyStringView Name, QAnyStringView Text);
    // The text of the first child of that name (ignoring ASCII case),
    // appended when there is none: FindChild, AppendChild and SetText in one.
    TXmlNode SetChildText(QAnyStringView Name, QAnyStringView Text);
    bool RemoveChild(TXmlNode Child);
    void RemoveChildren();
    // Orders the element children by Less, stably: children that neither
    // precedes keep their document order. Handles to them stay valid; text
    // between them ends up ahead of them.
    void SortChildren(const std::function<bool(TXmlNode, TXmlNode)>& Less);

private:
    pugi::xml_node_struct* FNode = nullptr;
};

// The direct child elements of one element looked up by name (ignoring
// ASCII case), as FindChild finds them, for readers that ask one element for
// hundreds of children: the children are walked once, not once a name.
class TXmlChildIndex
{
public:
    explicit TXmlChildIndex(TXmlNode Parent);
    ~TXmlChildIndex();
    TXmlChildIndex(const TXmlChildIndex&) = delete;
    TXmlChildIndex& operator=(const TXmlChildIndex&) = delete;

    // The first child of that name, or nil.
    TXmlNode Find(QAnyStringView Name) const;

private:
    struct TImpl;
    std::unique_ptr<TImpl> FImpl;
};

// A document written as markup into one buffer, for TXmlDocument::LoadMarkup
// to read in one pass: a large document made from outside texts (an
// import's translation) is built far quicker so than element by element,
// and in less memory. Every text and attribute value is escaped (markup
// characters, and control characters as character references), so no text
// can change the document's structure; a text ends at a NUL, as a text set
// on a node does. Element names are taken as AppendChild takes them.
//
// Indented markup (ResetIndented) is laid out and escaped as
// TXmlDocument::SaveToBytes(Utf8, true) writes the document: a large
// document that is only to be saved is then never read into a tree and
// written out again. LoadMarkup reads it too.
class TXmlMarkup
{
public:
    TXmlMarkup() = default;
    TXmlMarkup(const TXmlMarkup&) = delete;
    TXmlMarkup& operator=(const TXmlMarkup&) = delete;

    // A start tag; its attributes may follow until anything else is written.
    void Open(QAnyStringView Name);
    void Attribute(QAnyStringView Name, QStringView Value);
    // The end of the latest open element ("<Name/>" when nothing was
    // written into it).
    void Close(QAnyStringView Name);
    // An element holding only Text ("<Name/>" when Text is empty).
    void Element(QAnyStringView Name, QStringView Text);
    // Text in the latest open element, after its attributes.
    void Text(QStringView Text);
    // What Other holds, written here. Indented markup keeps its saved form
    // when Other is indented markup begun at this markup's depth with an
    // element, or with the end of an element that already holds something.
    void Append(const TXmlMarkup& Other);
    // Empties the markup, keeping its buffer for more.
    void Reset();
    // Empties the markup and lays what follows out indented, for elements
    // written at Depth (0: a whole document, which then begins with the
    // XML declaration).
    void ResetIndented(int Depth = 0);
    // Room for Bytes in all, made at once.
    void Reserve(qsizetype Bytes);
    bool IsEmpty() const noexcept { return FSize == 0; }
    // The depth the next element of indented markup is written at.
    int Depth() const noexcept { return FDepth; }
    // A whole indented document's text, its buffer taken over: what
    // SaveToBytes(Utf8, true) writes for the document LoadMarkup reads from
    // the same calls made on plain markup. False, the markup untouched, for
    // anything else: an unfinished document, or one holding what only the
    // document's writer writes exactly (a name that is not a plain ASCII XML
    // name, nesting past 1,000 levels, a text beside the root, markup
    // appended where Append does not keep the saved form).
    bool TakeText(QByteArray& Text);

private:
    friend class TXmlDocument;
    // What the first thing written into indented markup was.
    enum class TFirst : uint8_t { Nothing, Element, End, Text };
    char* Room(qsizetype Bytes);
    void Put(const char* Bytes, qsizetype Size);
    void Put(char C);
    void EndStartTag();
    // False when the name is written escaped.
    bool PutName(QAnyStringView Name);
    void PutText(QStringView Text, bool InAttribute);
    // Indented markup: the line break and indent ahead of a node at Depth.
    void PutLine(int Depth);
    // Indented markup: before anything but a text, a deferred blank text is
    // dropped (the reader drops it).
    void DropBlank();
    void First(TFirst What);

    // The buffer's whole size is room; FSize bytes of it are written.
    QByteArray FBytes;
    char* FData = nullptr;
    qsizetype FSize = 0;
    bool FInStartTag = false;
    bool FEscaped = false; // a reference was written
    // Indented markup only.
    bool FIndented = false;
    bool FSavedForm = true; // the text is what the document's writer writes
    bool FAfterNode = true; // not after a text: the next node starts a line
    bool FTagAttributes = false; // the open start tag holds attributes
    bool FBlankAlone = false; // the deferred blank opened its element
    bool FDocumentStart = false; // the root's line begins right after the declaration
    TFirst FFirst = TFirst::Nothing;
    int FDepth = 0;
    int FStartDepth = 0;
    // A text of only blanks, held back until what follows shows whether
    // the reader keeps it (alone in its element) or drops it.
    qsizetype FBlank = 0;
};

// A whole document.
class TXmlDocument
{
public:
    enum class Encoding { Utf8, Windows1252 };

    // Construction: an empty document.
    TXmlDocument();
    ~TXmlDocument();
    TXmlDocument(const TXmlDocument&) = delete;
    TXmlDocument& operator=(const TXmlDocument&) = delete;

    // The document element (nil when empty), and a new one replacing it.
    TXmlNode Root() const;
    TXmlNode CreateRoot(QAnyStringView Name);
    void Clear();
    // The comment written ahead of the root element, after the declaration;
    // replaces an earlier one. A "--" in Text is broken up so the comment
    // stays well-formed. Comments are not kept when a document is read.
    void SetComment(const QString& Text);

    // Reading. The throwing forms raise EkrXmlReadError for a document that
    // is not well-formed or a file that cannot be read; the document is left
    // empty then.
    void LoadFromBytes(const QByteArray& Bytes);
    void LoadFromFile(const QString& FileName);
    bool TryLoadFromBytes(const QByteArray& Bytes, QString* ErrorText = nullptr);
    // Reads markup written by TXmlMarkup, taking over its buffer: the texts
    // are read where they stand, not copied one by one. An element's only
    // text is held by the element itself, which every call here answers for
    // as for a text child. False, the document left empty, when the markup
    // is not a well-formed document (unclosed elements).
    bool LoadMarkup(TXmlMarkup&& Markup, QString* ErrorText = nullptr);
    // The encoding the last document read was in (Utf8 for a new one).
    Encoding SourceEncoding() const noexcept { return FSourceEncoding; }

    // Writing, with an XML declaration naming the encoding, indented by two
    // blanks unless Indent is false.
    QByteArray SaveToBytes(Encoding Enc = Encoding::Utf8, bool Indent = true) const;
    // Writes beside the file and replaces it; false when that fails.
    bool SaveToFile(const QString& FileName, Encoding Enc = Encoding::Utf8, bool Indent = true) const;

private:
    // The buffer a document read by LoadMarkup was parsed in. The document
    // points into it, so it is declared first and outlives the document.
    QByteArray FMarkup;
    std::unique_ptr<pugi::xml_document> FDocument;
    Encoding FSourceEncoding = Encoding::Utf8;
};

namespace kr {

// Element names that are not XML names, to and from the form pugixml holds.
// Exposed for the tests and the fuzz target; callers use TXmlNode.
QByteArray EscapeXmlName(QByteArrayView Name);
QByteArray UnescapeXmlName(QByteArrayView Name);
// A whole document's markup with every element name escaped (text, comments
// and CDATA untouched, a DOCTYPE dropped), and the reverse for saved output.
// A name that could not be read back as itself (one starting with "?" or
// holding "<", "=", a control character, or, for a Windows-1252 document, a
// character outside it) stays escaped, in ASCII.
QByteArray EscapeXmlMarkup(QByteArrayView Utf8);
QByteArray UnescapeXmlMarkup(QByteArrayView Utf8, bool ForWindows1252 = false);

// Date-times of the XML form: "2024-01-31T09:05:07Z", the wall-clock fields
// of the day-count value as they stand, whole seconds, no time-zone shift.
QString FormatXmlDateTime(double Value);
// Reads "YYYY-MM-DD", optionally followed by "T" (or a blank) and
// "hh:mm[:ss[.fff]]", optionally followed by "Z" or an offset, which is
// ignored: the fields are taken as written. False for anything else.
bool ParseXmlDateTime(QStringView Text, double& Value);

} // namespace kr
