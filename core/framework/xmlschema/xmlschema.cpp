#include "core/framework/xmlschema/xmlschema.h"

#include "core/framework/prompt.h"
#include "core/framework/sidebyside.h"

#include <QtCore/QBuffer>
#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QStringList>
#include <QtCore/QXmlStreamReader>

#include <libxml/SAX2.h>
#include <libxml/parser.h>
#include <libxml/schemasInternals.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlschemas.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <mutex>
#include <vector>

namespace {

// libxml2's entity loader is one setting for the whole process, so one
// validation runs at a time and the loader reads the folder it may open
// from here.
std::mutex XmlSchemaMutex;
QString XmlSchemaAllowedFolder; // canonical, with a final "/"; empty: nothing

xmlExternalEntityLoader XmlSchemaPreviousLoader = nullptr;

// Opens only local files inside the schema folder (the schema and the
// schemas it includes); every other entity, DTD or address is refused.
xmlParserInputPtr XmlSchemaLoader(const char* URL, const char* ID, xmlParserCtxtPtr Context)
{
    if (!URL || XmlSchemaAllowedFolder.isEmpty())
        return nullptr;
    QString Path = QString::fromUtf8(URL);
    if (Path.startsWith(QLatin1String("file://")))
        Path = Path.mid(7);
    if (Path.contains(QLatin1String("://")))
        return nullptr;
    const QString Canonical = QFileInfo(Path).canonicalFilePath();
    if (Canonical.isEmpty() || !Canonical.startsWith(XmlSchemaAllowedFolder))
        return nullptr;
    return xmlNoNetExternalEntityLoader(QFile::encodeName(Canonical).constData(), ID, Context);
}

// Collects the messages libxml2 reports.
void XmlSchemaCollect(void* Data, xmlErrorPtr Error)
{
    auto* Messages = static_cast<QStringList*>(Data);
    if (!Error || !Error->message || Messages->size() >= 10)
        return;
    QString Text = QString::fromUtf8(Error->message).trimmed();
    if (Error->line > 0)
        Text = QStringLiteral("Line %1: %2").arg(Error->line).arg(Text);
    Messages->append(Text);
}

// libxml2 prints its "unimplemented" notes this way (one on every entity
// reference the schema check meets); they are not messages for the user.
void XmlSchemaIgnoreGenericError(void*, const char*, ...) {}

// Sets the loader and the error collector for one validation and puts the
// previous ones back when it ends.
class TXmlSchemaScope
{
public:
    TXmlSchemaScope(const QString& Folder, QStringList* Messages) : FLock(XmlSchemaMutex)
    {
        xmlInitParser();
        XmlSchemaAllowedFolder = Folder;
        XmlSchemaPreviousLoader = xmlGetExternalEntityLoader();
        xmlSetExternalEntityLoader(XmlSchemaLoader);
        xmlSetStructuredErrorFunc(Messages, XmlSchemaCollect);
        FPreviousGeneric = xmlGenericError;
        FPreviousGenericContext = xmlGenericErrorContext;
        xmlSetGenericErrorFunc(nullptr, XmlSchemaIgnoreGenericError);
    }
    ~TXmlSchemaScope()
    {
        xmlSetGenericErrorFunc(FPreviousGenericContext, FPreviousGeneric);
        xmlSetStructuredErrorFunc(nullptr, nullptr);
        xmlSetExternalEntityLoader(XmlSchemaPreviousLoader);
        XmlSchemaAllowedFolder.clear();
    }
    TXmlSchemaScope(const TXmlSchemaScope&) = delete;
    TXmlSchemaScope& operator=(const TXmlSchemaScope&) = delete;

    // While the file itself is read, nothing at all may be loaded.
    void CloseFolder() { XmlSchemaAllowedFolder.clear(); }

private:
    std::lock_guard<std::mutex> FLock;
    xmlGenericErrorFunc FPreviousGeneric = nullptr;
    void* FPreviousGenericContext = nullptr;
};

// The schema file's canonical path when it lies inside the folder.
QString XmlSchemaResolve(const QString& SchemaFile, const QString& CanonicalFolder)
{
    if (CanonicalFolder.isEmpty() || SchemaFile.isEmpty())
        return {};
    const QString Path = QFileInfo(SchemaFile).isAbsolute()
        ? SchemaFile
        : CanonicalFolder + SchemaFile;
    const QString Canonical = QFileInfo(Path).canonicalFilePath();
    if (Canonical.isEmpty() || !Canonical.startsWith(CanonicalFolder)
        || !QFileInfo(Canonical).isFile())
        return {};
    return Canonical;
}

void XmlSchemaFail(const QString& Reason)
{
    Prompt().ShowMessage(QStringLiteral("XML Validation Failed because:\r\n") + Reason,
                         TPromptKind::Error);
}

} // namespace

QString DefaultSchemaFolder()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath()
                           + QStringLiteral("/../share/karvell/ImportSchema"));
}

namespace {

enum class TXmlCheck { Valid, NoSchema, Unavailable, Unreadable, Invalid };

// The stream being checked on this thread.
struct TXmlSchemaStream
{
    xmlParserCtxtPtr Parser = nullptr;
    QStringList* Messages = nullptr;
    bool Refused = false;
};
thread_local TXmlSchemaStream* XmlSchemaStream = nullptr;

// A reference to an entity the parser does not know (one declared in a DTD
// that is never read). A whole-document check refuses such a document, so
// this one does too, and stops reading.
void XmlSchemaReference(void*, const xmlChar* Name)
{
    if (!XmlSchemaStream)
        return;
    XmlSchemaStream->Refused = true;
    if (XmlSchemaStream->Messages->size() < 10)
        XmlSchemaStream->Messages->append(QStringLiteral("Line %1: The entity reference &%2; is not allowed.")
                                              .arg(xmlSAX2GetLineNumber(XmlSchemaStream->Parser))
                                              .arg(QString::fromUtf8(reinterpret_cast<const char*>(Name))));
    xmlStopParser(XmlSchemaStream->Parser);
}


// Where libxml2's schema validator takes its line numbers from while it is
// fed from SAX: the line the parser has reached.
int XmlSchemaParserLine(void* Context, const char** File, unsigned long* Line)
{
    auto* Parser = static_cast<xmlParserCtxtPtr>(Context);
    if (File)
        *File = nullptr;
    if (Line)
        *Line = Parser && Parser->input ? static_cast<unsigned long>(Parser->input->line) : 0;
    return 0;
}

// A push parser whose SAX events a schema validator checks as they come,
// with Handler's own events besides; made and taken apart in one place.
class TXmlSchemaPush
{
public:
    TXmlSchemaPush(xmlSchemaPtr Schema, QStringList& Messages, xmlSAXHandler Handler)
    {
        FValidator = xmlSchemaNewValidCtxt(Schema);
        if (!FValidator)
            return;
        xmlSchemaSetValidStructuredErrors(FValidator, XmlSchemaCollect, &Messages);
        // The plug wraps a SAX2 handler only: a zeroed handler counts as
        // SAX1, which it refuses, and the validation then fails with no
        // message.
        FSax = Handler;
        FSax.initialized = XML_SAX2_MAGIC;
        FSax.reference = XmlSchemaReference;
        FSaxHandler = &FSax;
        // The plug hands the user data, not its validation context, to its
        // own handler of entity references, which reads it as that context:
        // so the user data is the context (a null one crashes libxml2 2.9).
        // The plug keeps where both stand and puts them back when unplugged.
        FUserData = FValidator;
        FPlug = xmlSchemaSAXPlug(FValidator, &FSaxHandler, &FUserData);
        FParser = FPlug ? xmlCreatePushParserCtxt(FSaxHandler, FUserData, nullptr, 0, nullptr) : nullptr;
        if (!FParser)
            return;
        // No network, no DTD loading, no entity substitution.
        xmlCtxtUseOptions(FParser, XML_PARSE_NONET);
        xmlSchemaValidateSetLocator(FValidator, XmlSchemaParserLine, FParser);
        Stream.Parser = FParser;
        Stream.Messages = &Messages;
        XmlSchemaStream = &Stream;
    }
    ~TXmlSchemaPush()
    {
        if (FParser) {
            XmlSchemaStream = nullptr;
            xmlSchemaValidateSetLocator(FValidator, nullptr, nullptr);
        }
        if (FPlug)
            xmlSchemaSAXUnplug(FPlug);
        if (FParser)
            xmlFreeParserCtxt(FParser);
        if (FValidator)
            xmlSchemaFreeValidCtxt(FValidator);
    }
    TXmlSchemaPush(const TXmlSchemaPush&) = delete;
    TXmlSchemaPush& operator=(const TXmlSchemaPush&) = delete;

    bool Ok() const { return FParser != nullptr; }
    xmlParserCtxtPtr Parser() const { return FParser; }
    // Whether the document has failed so far.
    bool Failed() const { return !FParser->wellFormed || Stream.Refused || xmlSchemaIsValid(FValidator) != 1; }

    TXmlSchemaStream Stream;

private:
    xmlSchemaValidCtxtPtr FValidator = nullptr;
    xmlSchemaSAXPlugPtr FPlug = nullptr;
    xmlParserCtxtPtr FParser = nullptr;
    xmlSAXHandler FSax;
    xmlSAXHandlerPtr FSaxHandler = nullptr;
    void* FUserData = nullptr;
};

// Reads Input in chunks into a push parser whose SAX events the schema
// validator checks as they come, so no tree of the document is built and a
// file of any size is checked in little memory. Reading stops early once
// the file has failed and ten messages are collected.
TXmlCheck XmlSchemaValidateStream(xmlSchemaPtr Schema, QIODevice& Input, QStringList& Messages)
{
    xmlSAXHandler Handler;
    std::memset(&Handler, 0, sizeof Handler);
    TXmlSchemaPush Push(Schema, Messages, Handler);
    if (!Push.Ok())
        return TXmlCheck::Unavailable;
    xmlParserCtxtPtr Parser = Push.Parser();

    constexpr qint64 ChunkSize = qint64(1) << 18;
    QByteArray Chunk(int(ChunkSize), Qt::Uninitialized);
    bool ReadFailed = false, Complete = false;
    for (;;) {
        if ((Push.Failed() && Messages.size() >= 10) || Push.Stream.Refused)
            break;
        const qint64 Count = Input.read(Chunk.data(), ChunkSize);
        if (Count < 0) {
            ReadFailed = true;
            break;
        }
        if (Count == 0) {
            xmlParseChunk(Parser, nullptr, 0, 1);
            Complete = true;
            break;
        }
        xmlParseChunk(Parser, Chunk.constData(), int(Count), 0);
    }
    const bool WellFormed = Parser->wellFormed != 0;
    const bool Matches = Complete && !Push.Failed();

    if (ReadFailed)
        return TXmlCheck::Unreadable;
    if (Matches)
        return TXmlCheck::Valid;
    if (Messages.isEmpty())
        Messages.append(WellFormed ? QStringLiteral("The file does not match its schema.")
                                   : QStringLiteral("The file is not well-formed XML."));
    return TXmlCheck::Invalid;
}

// The schema folder's canonical path with a final "/" (empty: none).
QString XmlSchemaFolderPath(const QString& SchemaFolder)
{
    QString Folder = QFileInfo(SchemaFolder).canonicalFilePath();
    if (!Folder.isEmpty() && !Folder.endsWith(QLatin1Char('/')))
        Folder += QLatin1Char('/');
    return Folder;
}

// Reads the schema at SchemaPath (while a scope holds the folder open);
// null when it cannot be read or its target namespace is not Namespace.
xmlSchemaPtr XmlSchemaLoad(const QString& SchemaPath, const QString& Namespace, QStringList& Messages)
{
    xmlSchemaParserCtxtPtr ParserContext = xmlSchemaNewParserCtxt(QFile::encodeName(SchemaPath).constData());
    if (!ParserContext)
        return nullptr;
    xmlSchemaSetParserStructuredErrors(ParserContext, XmlSchemaCollect, &Messages);
    xmlSchemaPtr Schema = xmlSchemaParse(ParserContext);
    xmlSchemaFreeParserCtxt(ParserContext);
    if (!Schema)
        return nullptr;
    const QString TargetNamespace = Schema->targetNamespace
        ? QString::fromUtf8(reinterpret_cast<const char*>(Schema->targetNamespace))
        : QString();
    if (TargetNamespace != Namespace) {
        xmlSchemaFree(Schema);
        return nullptr;
    }
    return Schema;
}

// Checks Input (null: the file cannot be read) against the schema; Reasons
// gets libxml2's messages (at most ten, each with its line) when it is not
// valid. The schema is loaded first, so a missing schema is reported as such.
TXmlCheck XmlSchemaCheck(const QString& SchemaFile, QIODevice* Input, const QString& Namespace,
                         const QString& SchemaFolder, QStringList& Reasons)
{
    const QString Folder = XmlSchemaFolderPath(SchemaFolder);
    const QString SchemaPath = XmlSchemaResolve(SchemaFile, Folder);
    if (SchemaPath.isEmpty())
        return TXmlCheck::NoSchema;

    QStringList Messages;
    TXmlSchemaScope Scope(Folder, &Messages);

    // A parser context that cannot even be made means no validation at all.
    xmlSchemaParserCtxtPtr Probe = xmlSchemaNewParserCtxt(QFile::encodeName(SchemaPath).constData());
    if (!Probe)
        return TXmlCheck::Unavailable;
    xmlSchemaFreeParserCtxt(Probe);
    xmlSchemaPtr Schema = XmlSchemaLoad(SchemaPath, Namespace, Messages);
    if (!Schema)
        return TXmlCheck::NoSchema;
    Messages.clear();
    Scope.CloseFolder();

    const TXmlCheck Result = Input ? XmlSchemaValidateStream(Schema, *Input, Messages) : TXmlCheck::Unreadable;
    if (Result == TXmlCheck::Invalid)
        Reasons = Messages;
    xmlSchemaFree(Schema);
    return Result;
}

// ---------------------------------------------------------------------------
// A long document checked in pieces side by side.
//
// A document W whose middle is a long run of sibling elements E (a claim's
// lines) is cut as W = A + S1 + ... + Sn + Z: A ends where the first E's
// line begins, each Sk begins at the line of an E, and Z begins after the
// line that closes the last E. Each piece A + Sk + Z is checked as a
// document of its own, on its own thread. When every piece is valid, so is
// W, for the reasons below; when any piece is not, or W cannot be cut so,
// W is checked whole as one stream, which alone gives the verdict and the
// messages (with the file's own lines).
// - The parser reads each Sk and Z in W as in the pieces: each piece shows
//   that after A, and again after its Sk, the parser is in element content
//   at the same depth with nothing but blanks unread, in UTF-8 with no
//   converter holding bytes back; the namespaces in force are A's.
// - At that depth each Sk holds only E elements, at least one, and closes
//   nothing it did not open (counted as the pieces are read).
// - The schema (XmlSchemaAllowsPieces) makes E the only particle of its
//   parent's content, repeated without bound, so the parent takes any
//   number of E from one up; and nothing it checks reaches across E
//   elements: no identity constraint's path names E or descends past a
//   step, and no ID, IDREF or ENTITY type is used. So an E is valid or not
//   whatever its neighbours, and Z is read after the last E as in piece n.

bool XmlSchemaIsBlank(unsigned char C) { return C == ' ' || C == '\t' || C == '\r' || C == '\n'; }

QStringView XmlSchemaLocalName(QStringView QualifiedName)
{
    const qsizetype Colon = QualifiedName.lastIndexOf(u':');
    return Colon < 0 ? QualifiedName : QualifiedName.mid(Colon + 1);
}

// Whether a selector's or field's path can reach no E but its own scope's:
// child steps only, none of them naming E.
bool XmlSchemaPathStaysInside(QStringView Path, QStringView Name)
{
    if (Path.contains(u"//") || Path.contains(u'*') || Path.contains(u"..") || Path.contains(u"::"))
        return false;
    for (QStringView Branch : Path.split(u'|'))
        for (QStringView Step : Branch.split(u'/')) {
            Step = Step.trimmed();
            if (!Step.startsWith(u'@') && XmlSchemaLocalName(Step) == Name)
                return false;
        }
    return true;
}

// Whether the schema file lets a document of many Name siblings be checked
// in pieces (see above). Anything it does not know for sure says no: an
// include or import, a declaration of Name that is not the only particle of
// a complex type's sequence or choice repeated without bound, a path that
// could cross Name, a type checked across the whole document.
bool XmlSchemaAllowsPieces(const QString& SchemaPath, QByteArrayView Element)
{
    QFile File(SchemaPath);
    if (!File.open(QIODevice::ReadOnly))
        return false;
    static const QString Xs = QStringLiteral("http://www.w3.org/2001/XMLSchema");
    const QString Name = QString::fromUtf8(Element);
    struct TLevel
    {
        QString Kind; // the schema element's name; empty outside the schema's namespace
        int Particles = 0;
        bool HoldsName = false;
        bool Once = true; // occurs exactly once
    };
    std::vector<TLevel> Stack;
    bool Found = false;
    QXmlStreamReader Reader(&File);
    while (!Reader.atEnd()) {
        const QXmlStreamReader::TokenType Token = Reader.readNext();
        if (Token == QXmlStreamReader::EndElement) {
            if (Stack.empty())
                return false;
            const TLevel Level = Stack.back();
            Stack.pop_back();
            if (Level.HoldsName && Level.Particles != 1)
                return false;
            continue;
        }
        if (Token != QXmlStreamReader::StartElement)
            continue;
        TLevel Level;
        if (Reader.namespaceUri() == Xs)
            Level.Kind = Reader.name().toString();
        const QXmlStreamAttributes Attributes = Reader.attributes();
        for (const QXmlStreamAttribute& A : Attributes) {
            const QStringView What = A.name();
            if (What == u"type" || What == u"base" || What == u"itemType" || What == u"memberTypes")
                for (QStringView Type : A.value().split(u' ', Qt::SkipEmptyParts)) {
                    const QStringView Local = XmlSchemaLocalName(Type);
                    if (Local == u"ID" || Local == u"IDREF" || Local == u"IDREFS" || Local == u"ENTITY"
                        || Local == u"ENTITIES" || Local == u"NOTATION")
                        return false;
                }
        }
        const QString& Kind = Level.Kind;
        if (Kind == u"include" || Kind == u"import" || Kind == u"redefine" || Kind == u"override")
            return false;
        if ((Kind == u"selector" || Kind == u"field")
            && !XmlSchemaPathStaysInside(Attributes.value(QStringLiteral("xpath")), Name))
            return false;
        const QStringView MinOccurs = Attributes.value(QStringLiteral("minOccurs"));
        const QStringView MaxOccurs = Attributes.value(QStringLiteral("maxOccurs"));
        Level.Once = (MinOccurs.isEmpty() || MinOccurs == u"1") && (MaxOccurs.isEmpty() || MaxOccurs == u"1");
        const bool Particle = Kind == u"element" || Kind == u"group" || Kind == u"choice" || Kind == u"sequence"
                              || Kind == u"any" || Kind == u"all";
        if (Particle && !Stack.empty())
            ++Stack.back().Particles;
        if (Kind == u"element"
            && (XmlSchemaLocalName(Attributes.value(QStringLiteral("name"))) == Name
                || XmlSchemaLocalName(Attributes.value(QStringLiteral("ref"))) == Name)) {
            // A global declaration is used through references, each
            // checked where it stands.
            const bool Global = Stack.size() == 1 && Stack.back().Kind == u"schema";
            if (!Global) {
                if (Stack.size() < 2 || MaxOccurs != u"unbounded"
                    || !(MinOccurs.isEmpty() || MinOccurs == u"0" || MinOccurs == u"1"))
                    return false;
                TLevel& Group = Stack.back();
                if ((Group.Kind != u"sequence" && Group.Kind != u"choice") || !Group.Once
                    || Stack[Stack.size() - 2].Kind != u"complexType")
                    return false;
                Group.HoldsName = true;
                Found = true;
            }
        }
        Stack.push_back(Level);
    }
    return Found && !Reader.hasError();
}

// What a piece's parser has met, counted by its SAX handler.
struct TXmlPiece
{
    QByteArrayView Name, Namespace;
    int Depth = 0;       // elements open
    int ParentDepth = -1; // E's depth while the slice is read; -1 outside it
    qsizetype Count = 0;  // E elements the slice began
    bool Strayed = false; // the slice held another element there, or closed E's parent
};
thread_local TXmlPiece* XmlSchemaPiece = nullptr;

void XmlSchemaPieceStart(void*, const xmlChar* Local, const xmlChar*, const xmlChar* URI, int, const xmlChar**, int,
                         int, const xmlChar**)
{
    TXmlPiece* P = XmlSchemaPiece;
    if (!P)
        return;
    if (P->ParentDepth >= 0 && P->Depth == P->ParentDepth) {
        const auto Same = [](const xmlChar* Text, QByteArrayView Wanted) {
            return QByteArrayView(reinterpret_cast<const char*>(Text ? Text : reinterpret_cast<const xmlChar*>("")))
                   == Wanted;
        };
        if (Same(Local, P->Name) && Same(URI, P->Namespace))
            ++P->Count;
        else
            P->Strayed = true;
    }
    ++P->Depth;
}

void XmlSchemaPieceEnd(void*, const xmlChar*, const xmlChar*, const xmlChar*)
{
    TXmlPiece* P = XmlSchemaPiece;
    if (!P)
        return;
    --P->Depth;
    if (P->ParentDepth >= 0 && P->Depth < P->ParentDepth)
        P->Strayed = true;
}

// Whether the parser has read everything it was given but blanks, stands
// in element content at Depth, and holds no bytes back in a converter.
bool XmlSchemaPieceAtRest(xmlParserCtxtPtr Parser, int Depth)
{
    if (!Parser->wellFormed || Parser->instate != XML_PARSER_CONTENT || Parser->nameNr != Depth
        || Parser->inputNr != 1 || !Parser->input || !Parser->input->buf || Parser->input->buf->encoder)
        return false;
    for (const xmlChar* C = Parser->input->cur; C && C < Parser->input->end; ++C)
        if (!XmlSchemaIsBlank(*C))
            return false;
    return true;
}

// Reads Prefix, Slice and Suffix into Push, each boundary checked as the
// cut needs it; true only when the document is valid and the slice a run
// of Name elements at one depth.
bool XmlSchemaFeedPiece(TXmlSchemaPush& Push, QByteArrayView Prefix, QByteArrayView Slice, QByteArrayView Suffix,
                        QByteArrayView Name, QByteArrayView Namespace, const std::atomic<bool>& Stop)
{
    xmlParserCtxtPtr Parser = Push.Parser();
    TXmlPiece Piece;
    Piece.Name = Name;
    Piece.Namespace = Namespace;
    XmlSchemaPiece = &Piece;
    const auto Going = [&] { return !Push.Failed() && !Piece.Strayed && !Stop.load(std::memory_order_relaxed); };
    const auto Feed = [&](QByteArrayView Bytes) {
        constexpr qsizetype ChunkSize = qsizetype(1) << 18;
        for (qsizetype At = 0; At < Bytes.size() && Going(); At += ChunkSize)
            xmlParseChunk(Parser, Bytes.data() + At, int(std::min(ChunkSize, Bytes.size() - At)), 0);
        return Going();
    };
    bool Valid = Feed(Prefix) && XmlSchemaPieceAtRest(Parser, Piece.Depth) && Piece.Depth >= 1;
    if (Valid) {
        const int Depth = Piece.Depth;
        Piece.ParentDepth = Depth;
        Valid = Feed(Slice) && XmlSchemaPieceAtRest(Parser, Depth) && Piece.Depth == Depth && Piece.Count > 0;
        Piece.ParentDepth = -1;
    }
    if (Valid && Feed(Suffix)) {
        xmlParseChunk(Parser, nullptr, 0, 1);
        Valid = Going() && Piece.Depth == 0;
    } else {
        Valid = false;
    }
    XmlSchemaPiece = nullptr;
    return Valid;
}

// Checks the document Prefix + Slice + Suffix against Schema; true only
// when it is valid and the slice is a run of Name elements as above.
// Stops early once Stop is set (another piece has failed).
bool XmlSchemaCheckPiece(xmlSchemaPtr Schema, QByteArrayView Prefix, QByteArrayView Slice, QByteArrayView Suffix,
                         QByteArrayView Name, QByteArrayView Namespace, const std::atomic<bool>& Stop)
{
    QStringList Messages; // not shown: a failed piece sends the document to the whole check
    xmlSetStructuredErrorFunc(&Messages, XmlSchemaCollect);
    xmlSetGenericErrorFunc(nullptr, XmlSchemaIgnoreGenericError);
    bool Valid = false;
    {
        xmlSAXHandler Handler;
        std::memset(&Handler, 0, sizeof Handler);
        Handler.startElementNs = XmlSchemaPieceStart;
        Handler.endElementNs = XmlSchemaPieceEnd;
        TXmlSchemaPush Push(Schema, Messages, Handler);
        if (Push.Ok())
            Valid = XmlSchemaFeedPiece(Push, Prefix, Slice, Suffix, Name, Namespace, Stop);
    }
    xmlSetGenericErrorFunc(nullptr, nullptr);
    xmlSetStructuredErrorFunc(nullptr, nullptr);
    return Valid;
}

// Where the lines of Name elements begin: the start of the first such line
// (an opening tag after blanks), then of later ones at the same indent near
// each of Count equal parts, then the start of the line after the last
// closing tag. Empty when the bytes cannot be cut so into two slices.
std::vector<qsizetype> XmlSchemaCuts(QByteArrayView Bytes, QByteArrayView Name, size_t Count)
{
    const auto OpensHere = [&](qsizetype At) {
        const qsizetype After = At + 1 + Name.size();
        if (After >= Bytes.size())
            return false;
        const char C = Bytes[After];
        return C == '>' || C == '/' || XmlSchemaIsBlank(static_cast<unsigned char>(C));
    };
    const QByteArray Open = '<' + Name.toByteArray();
    qsizetype First = -1, Indent = 0;
    for (qsizetype At = Bytes.indexOf(Open); At >= 0; At = Bytes.indexOf(Open, At + 1)) {
        if (!OpensHere(At))
            continue;
        qsizetype LineStart = At;
        while (LineStart > 0 && Bytes[LineStart - 1] == ' ')
            --LineStart;
        if (LineStart > 0 && Bytes[LineStart - 1] == '\n') {
            First = LineStart;
            Indent = At - LineStart;
        }
        break;
    }
    const QByteArray Close = "</" + Name.toByteArray() + '>';
    const qsizetype LastClose = Bytes.lastIndexOf(Close);
    const qsizetype LineEnd = LastClose < 0 ? -1 : Bytes.indexOf('\n', LastClose);
    if (First < 0 || LineEnd < 0 || LineEnd <= First)
        return {};
    const qsizetype End = LineEnd + 1;
    const QByteArray Line = '\n' + QByteArray(Indent, ' ') + Open;
    std::vector<qsizetype> Cuts{First};
    for (size_t k = 1; k < Count; ++k) {
        const qsizetype From = std::max(Cuts.back() + 1, First + (End - First) * qsizetype(k) / qsizetype(Count));
        qsizetype At = Bytes.indexOf(Line, From - 1);
        while (At >= 0 && At + 1 < End && !OpensHere(At + 1 + Indent))
            At = Bytes.indexOf(Line, At + 1);
        if (At < 0 || At + 1 >= End)
            break;
        if (At + 1 > Cuts.back())
            Cuts.push_back(At + 1);
    }
    Cuts.push_back(End);
    if (Cuts.size() < 3)
        return {};
    return Cuts;
}

// True when Bytes, checked in pieces side by side, is shown valid; false
// when it is not shown so (a piece failed, or it cannot be cut).
bool XmlSchemaPiecesValid(const QString& SchemaFile, QByteArrayView Bytes, const QString& Namespace,
                          const QString& SchemaFolder, QByteArrayView Name)
{
    const QString Folder = XmlSchemaFolderPath(SchemaFolder);
    const QString SchemaPath = XmlSchemaResolve(SchemaFile, Folder);
    if (SchemaPath.isEmpty() || Name.isEmpty() || !XmlSchemaAllowsPieces(SchemaPath, Name))
        return false;
    const int Threads = std::clamp(kr::UsableCores(), 1, 8);
    const std::vector<qsizetype> Cuts = XmlSchemaCuts(Bytes, Name, size_t(std::max(Threads * 4, 2)));
    if (Cuts.empty())
        return false;
    const size_t Count = Cuts.size() - 1;
    QStringList Messages;
    TXmlSchemaScope Scope(Folder, &Messages);
    // One schema a piece: a validation never shares what another one reads.
    std::vector<xmlSchemaPtr> Schemas;
    for (size_t k = 0; k < Count; ++k)
        if (xmlSchemaPtr Schema = XmlSchemaLoad(SchemaPath, Namespace, Messages))
            Schemas.push_back(Schema);
    Scope.CloseFolder();
    bool Valid = Schemas.size() == Count;
    if (Valid) {
        const QByteArray Uri = Namespace.toUtf8();
        const QByteArrayView Prefix = Bytes.first(Cuts.front());
        const QByteArrayView Suffix = Bytes.sliced(Cuts.back());
        std::atomic<bool> Stop{false};
        std::vector<char> Passed(Count, 0);
        kr::RunSideBySide(Count, Threads, [&](size_t k) {
            bool Ok = false;
            try {
                Ok = XmlSchemaCheckPiece(Schemas[k], Prefix, Bytes.sliced(Cuts[k], Cuts[k + 1] - Cuts[k]), Suffix,
                                         Name, Uri, Stop);
            } catch (...) {
                Ok = false;
            }
            Passed[k] = Ok;
            if (!Ok)
                Stop = true;
        });
        Valid = std::all_of(Passed.begin(), Passed.end(), [](char P) { return P != 0; });
    }
    for (xmlSchemaPtr Schema : Schemas)
        xmlSchemaFree(Schema);
    return Valid;
}

} // namespace

bool ValidateXMLFile(const QString& SchemaFile, const QString& XMLFile, const QString& Namespace,
                     const QString& SchemaFolder)
{
    QFile File(XMLFile);
    const bool Readable = File.open(QIODevice::ReadOnly);
    QStringList Reasons;
    switch (XmlSchemaCheck(SchemaFile, Readable ? &File : nullptr, Namespace, SchemaFolder, Reasons)) {
    case TXmlCheck::Valid: return true;
    case TXmlCheck::NoSchema:
        Prompt().ShowMessage(QStringLiteral("Failed to load schema file: ") + SchemaFile, TPromptKind::Error);
        return false;
    case TXmlCheck::Unavailable:
        Prompt().ShowMessage(QStringLiteral("XML Validation is not available on this system"), TPromptKind::Error);
        return false;
    case TXmlCheck::Unreadable:
        XmlSchemaFail(QStringLiteral("The file could not be read: ") + XMLFile);
        return false;
    case TXmlCheck::Invalid: break;
    }
    XmlSchemaFail(Reasons.join(QStringLiteral("\r\n")));
    return false;
}

bool ValidateXMLBytes(const QString& SchemaFile, const QByteArray& Bytes, const QString& Namespace,
                      QString* Reason, const QString& SchemaFolder)
{
    QBuffer Input;
    Input.setData(Bytes);
    Input.open(QIODevice::ReadOnly);
    QStringList Reasons;
    switch (XmlSchemaCheck(SchemaFile, &Input, Namespace, SchemaFolder, Reasons)) {
    case TXmlCheck::Valid: return true;
    case TXmlCheck::NoSchema:
        Reasons = {QStringLiteral("Failed to load schema file: ") + SchemaFile};
        break;
    case TXmlCheck::Unavailable:
        Reasons = {QStringLiteral("XML Validation is not available on this system")};
        break;
    case TXmlCheck::Unreadable:
        Reasons = {QStringLiteral("The document could not be read.")};
        break;
    case TXmlCheck::Invalid: break;
    }
    if (Reason)
        *Reason = Reasons.value(0);
    return false;
}

bool XMLBytesShownValidInPieces(const QString& SchemaFile, QByteArrayView Bytes, const QString& Namespace,
                                QByteArrayView RepeatedElement, const QString& SchemaFolder)
{
    try {
        return XmlSchemaPiecesValid(SchemaFile, Bytes, Namespace, SchemaFolder, RepeatedElement);
    } catch (...) {
        // Out of memory for the pieces: the whole check, in little memory, decides.
        return false;
    }
}

bool XMLFileShownValidInPieces(const QString& SchemaFile, const QString& XMLFile, const QString& Namespace,
                               QByteArrayView RepeatedElement, const QString& SchemaFolder)
{
    QFile File(XMLFile);
    if (!File.open(QIODevice::ReadOnly) || File.size() == 0)
        return false;
    uchar* Map = File.map(0, File.size());
    if (!Map)
        return false;
    const bool Valid = XMLBytesShownValidInPieces(SchemaFile, QByteArrayView(Map, File.size()), Namespace,
                                                  RepeatedElement, SchemaFolder);
    File.unmap(Map);
    return Valid;
}

bool ValidateLargeXMLFile(const QString& SchemaFile, const QString& XMLFile, const QString& Namespace,
                          QByteArrayView RepeatedElement, const QString& SchemaFolder)
{
    // A short file, or one process core, gains nothing from pieces.
    constexpr qint64 PiecesFrom = qint64(1) << 18;
    if (kr::UsableCores() >= 2 && QFileInfo(XMLFile).size() >= PiecesFrom
        && XMLFileShownValidInPieces(SchemaFile, XMLFile, Namespace, RepeatedElement, SchemaFolder))
        return true;
    return ValidateXMLFile(SchemaFile, XMLFile, Namespace, SchemaFolder);
}
