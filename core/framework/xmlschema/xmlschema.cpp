#include "core/framework/xmlschema/xmlschema.h"

#include "core/framework/prompt.h"

#include <QtCore/QBuffer>
#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QStringList>

#include <libxml/SAX2.h>
#include <libxml/parser.h>
#include <libxml/schemasInternals.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlschemas.h>

#include <cstring>
#include <mutex>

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

// The stream being checked (one at a time, under the mutex).
struct TXmlSchemaStream
{
    xmlParserCtxtPtr Parser = nullptr;
    QStringList* Messages = nullptr;
    bool Refused = false;
};
TXmlSchemaStream* XmlSchemaStream = nullptr;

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

// Reads Input in chunks into a push parser whose SAX events the schema
// validator checks as they come, so no tree of the document is built and a
// file of any size is checked in little memory. Reading stops early once
// the file has failed and ten messages are collected.
TXmlCheck XmlSchemaValidateStream(xmlSchemaPtr Schema, QIODevice& Input, QStringList& Messages)
{
    xmlSchemaValidCtxtPtr Validator = xmlSchemaNewValidCtxt(Schema);
    if (!Validator)
        return TXmlCheck::Unavailable;
    xmlSchemaSetValidStructuredErrors(Validator, XmlSchemaCollect, &Messages);
    // The plug wraps a SAX2 handler only: a zeroed handler counts as SAX1,
    // which it refuses, and the validation then fails with no message.
    xmlSAXHandler Sax;
    std::memset(&Sax, 0, sizeof Sax);
    Sax.initialized = XML_SAX2_MAGIC;
    Sax.reference = XmlSchemaReference;
    xmlSAXHandlerPtr SaxHandler = &Sax;
    // The plug hands the user data, not its validation context, to its own
    // handler of entity references, which reads it as that context: so the
    // user data is the context (a null one crashes libxml2 2.9).
    void* UserData = Validator;
    xmlSchemaSAXPlugPtr Plug = xmlSchemaSAXPlug(Validator, &SaxHandler, &UserData);
    xmlParserCtxtPtr Parser = Plug ? xmlCreatePushParserCtxt(SaxHandler, UserData, nullptr, 0, nullptr) : nullptr;
    if (!Parser) {
        if (Plug)
            xmlSchemaSAXUnplug(Plug);
        xmlSchemaFreeValidCtxt(Validator);
        return TXmlCheck::Unavailable;
    }
    // No network, no DTD loading, no entity substitution.
    xmlCtxtUseOptions(Parser, XML_PARSE_NONET);
    xmlSchemaValidateSetLocator(Validator, XmlSchemaParserLine, Parser);
    TXmlSchemaStream Stream;
    Stream.Parser = Parser;
    Stream.Messages = &Messages;
    XmlSchemaStream = &Stream;

    constexpr qint64 ChunkSize = qint64(1) << 18;
    QByteArray Chunk(int(ChunkSize), Qt::Uninitialized);
    bool ReadFailed = false, Complete = false;
    for (;;) {
        const bool Failed = !Parser->wellFormed || Stream.Refused || xmlSchemaIsValid(Validator) != 1;
        if ((Failed && Messages.size() >= 10) || Stream.Refused)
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
    const bool Matches = Complete && WellFormed && !Stream.Refused && xmlSchemaIsValid(Validator) == 1;
    XmlSchemaStream = nullptr;
    xmlSchemaValidateSetLocator(Validator, nullptr, nullptr);
    xmlSchemaSAXUnplug(Plug);
    xmlFreeParserCtxt(Parser);
    xmlSchemaFreeValidCtxt(Validator);

    if (ReadFailed)
        return TXmlCheck::Unreadable;
    if (Matches)
        return TXmlCheck::Valid;
    if (Messages.isEmpty())
        Messages.append(WellFormed ? QStringLiteral("The file does not match its schema.")
                                   : QStringLiteral("The file is not well-formed XML."));
    return TXmlCheck::Invalid;
}

// Checks Input (null: the file cannot be read) against the schema; Reasons
// gets libxml2's messages (at most ten, each with its line) when it is not
// valid. The schema is loaded first, so a missing schema is reported as such.
TXmlCheck XmlSchemaCheck(const QString& SchemaFile, QIODevice* Input, const QString& Namespace,
                         const QString& SchemaFolder, QStringList& Reasons)
{
    QString Folder = QFileInfo(SchemaFolder).canonicalFilePath();
    if (!Folder.isEmpty() && !Folder.endsWith(QLatin1Char('/')))
        Folder += QLatin1Char('/');
    const QString SchemaPath = XmlSchemaResolve(SchemaFile, Folder);
    if (SchemaPath.isEmpty())
        return TXmlCheck::NoSchema;

    QStringList Messages;
    TXmlSchemaScope Scope(Folder, &Messages);

    xmlSchemaParserCtxtPtr ParserContext = xmlSchemaNewParserCtxt(QFile::encodeName(SchemaPath).constData());
    if (!ParserContext)
        return TXmlCheck::Unavailable;
    xmlSchemaSetParserStructuredErrors(ParserContext, XmlSchemaCollect, &Messages);
    xmlSchemaPtr Schema = xmlSchemaParse(ParserContext);
    xmlSchemaFreeParserCtxt(ParserContext);
    if (!Schema)
        return TXmlCheck::NoSchema;
    const QString TargetNamespace = Schema->targetNamespace
        ? QString::fromUtf8(reinterpret_cast<const char*>(Schema->targetNamespace))
        : QString();
    if (TargetNamespace != Namespace) {
        xmlSchemaFree(Schema);
        return TXmlCheck::NoSchema;
    }
    Messages.clear();
    Scope.CloseFolder();

    const TXmlCheck Result = Input ? XmlSchemaValidateStream(Schema, *Input, Messages) : TXmlCheck::Unreadable;
    if (Result == TXmlCheck::Invalid)
        Reasons = Messages;
    xmlSchemaFree(Schema);
    return Result;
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
