#include "core/framework/xmlschema/xmlschema.h"

#include "core/framework/prompt.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QStringList>

#include <libxml/parser.h>
#include <libxml/schemasInternals.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlschemas.h>

#include <mutex>

namespace {

// Larger files are refused rather than read into memory.
constexpr qint64 XmlSchemaMaxFileSize = qint64(1) << 30;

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
    }
    ~TXmlSchemaScope()
    {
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

enum class TXmlCheck { Valid, NoSchema, Unavailable, Invalid };

// Checks Bytes against the schema; Reasons gets libxml2's messages (at most
// ten, each with its line) when the bytes are not valid.
TXmlCheck XmlSchemaCheck(const QString& SchemaFile, const QByteArray& Bytes, const QString& Namespace,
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

    TXmlCheck Result = TXmlCheck::Invalid;
    // No network, no DTD loading, no entity substitution.
    xmlDocPtr Document = xmlReadMemory(Bytes.constData(), int(Bytes.size()), nullptr, nullptr, XML_PARSE_NONET);
    if (!Document) {
        Reasons = Messages.isEmpty() ? QStringList{QStringLiteral("The file is not well-formed XML.")} : Messages;
    } else {
        xmlSchemaValidCtxtPtr ValidContext = xmlSchemaNewValidCtxt(Schema);
        if (!ValidContext) {
            Result = TXmlCheck::Unavailable;
        } else {
            xmlSchemaSetValidStructuredErrors(ValidContext, XmlSchemaCollect, &Messages);
            if (xmlSchemaValidateDoc(ValidContext, Document) == 0)
                Result = TXmlCheck::Valid;
            else
                Reasons = Messages.isEmpty() ? QStringList{QStringLiteral("The file does not match its schema.")}
                                             : Messages;
            xmlSchemaFreeValidCtxt(ValidContext);
        }
        xmlFreeDoc(Document);
    }
    xmlSchemaFree(Schema);
    return Result;
}

} // namespace

bool ValidateXMLFile(const QString& SchemaFile, const QString& XMLFile, const QString& Namespace,
                     const QString& SchemaFolder)
{
    QFile File(XMLFile);
    QByteArray Bytes;
    const bool Readable = File.open(QIODevice::ReadOnly) && File.size() <= XmlSchemaMaxFileSize;
    if (Readable)
        Bytes = File.readAll();
    // The schema is checked first, so a missing schema is reported as such.
    QStringList Reasons;
    const TXmlCheck Check = XmlSchemaCheck(SchemaFile, Readable ? Bytes : QByteArray("<x/>"), Namespace,
                                           SchemaFolder, Reasons);
    switch (Check) {
    case TXmlCheck::NoSchema:
        Prompt().ShowMessage(QStringLiteral("Failed to load schema file: ") + SchemaFile, TPromptKind::Error);
        return false;
    case TXmlCheck::Unavailable:
        Prompt().ShowMessage(QStringLiteral("XML Validation is not available on this system"), TPromptKind::Error);
        return false;
    default: break;
    }
    if (!Readable) {
        XmlSchemaFail(File.isOpen() ? QStringLiteral("The file is too large: ") + XMLFile
                                    : QStringLiteral("The file could not be read: ") + XMLFile);
        return false;
    }
    if (Check != TXmlCheck::Valid) {
        XmlSchemaFail(Reasons.join(QStringLiteral("\r\n")));
        return false;
    }
    return true;
}

bool ValidateXMLBytes(const QString& SchemaFile, const QByteArray& Bytes, const QString& Namespace,
                      QString* Reason, const QString& SchemaFolder)
{
    QStringList Reasons;
    switch (XmlSchemaCheck(SchemaFile, Bytes, Namespace, SchemaFolder, Reasons)) {
    case TXmlCheck::Valid: return true;
    case TXmlCheck::NoSchema:
        Reasons = {QStringLiteral("Failed to load schema file: ") + SchemaFile};
        break;
    case TXmlCheck::Unavailable:
        Reasons = {QStringLiteral("XML Validation is not available on this system")};
        break;
    case TXmlCheck::Invalid: break;
    }
    if (Reason)
        *Reason = Reasons.value(0);
    return false;
}
