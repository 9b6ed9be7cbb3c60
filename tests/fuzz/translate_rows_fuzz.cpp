// The translation of CSV rows into work data over any file, with its
// default layouts (a version marker in the first field) or a mapping of
// each kind: it must build the tree or refuse the file with a message, and
// a refused file leaves the tree empty. No text of the file may change the
// document's structure: every element is one the translation writes, and
// the document saved reads back as itself.
#include "core/framework/krxml.h"
#include "import/cmsio.h"
#include "import/importmapping.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size)
{
    if (Size < 1)
        return 0;
    static QTemporaryDir Dir;
    const QString Name = Dir.filePath(QStringLiteral("input.csv"));
    {
        QFile F(Name);
        if (!F.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        F.write(reinterpret_cast<const char*>(Data + 1), qint64(Size - 1));
    }
    // The first byte chooses the mapping used when the file needs one.
    TkrImportMapping Map;
    Map.LoadDefault(TIMapType(Data[0] % 4), TImportFileVersion(1 + (Data[0] >> 2) % 8));
    Map.TimeToMinutes = 1 + (Data[0] >> 5);
    Map.StartRow = 1 + (Data[0] & 1);
    Map.CommentPrefix = (Data[0] & 2) ? QStringLiteral("#") : QString();
    TCMSIO Importer;
    if (!Importer.SetInputFileName(Name))
        return 0;
    if (Importer.NeedsMapping())
        Importer.ApplyMap(&Map);
    const bool Ok = Importer.ValidateFile();
    if (!Ok && (!Importer.XMLTree().Root().IsNull() || !Importer.Filename().isEmpty()))
        std::abort();
    if (!Ok)
        return 0;
    const TXmlNode Root = Importer.XMLTree().Root();
    if (Root.Name() != QStringLiteral("FilePackage"))
        std::abort();
    static const QStringList Written = {
        u"FilePackage"_qs, u"FileDetails"_qs, u"CMSName"_qs, u"CMSVersion"_qs, u"Customer"_qs, u"Client"_qs,
        u"FileData"_qs, u"x:WorkBlock"_qs, u"WorkItem"_qs, u"EmbeddedWorkItem"_qs, u"Attendance"_qs,
        u"Disbursement"_qs, u"Date"_qs, u"InvoiceDate"_qs, u"CMSActivity"_qs, u"Description"_qs, u"Part"_qs,
        u"Time"_qs, u"FeeEarner"_qs, u"Counsel"_qs, u"FE_Initials"_qs, u"LumpSum"_qs, u"Category"_qs,
        u"Category2"_qs, u"HourlyRate"_qs, u"Location"_qs, u"Party"_qs, u"Phase"_qs, u"PhaseCode"_qs,
        u"TaskCode"_qs, u"ActivityCode"_qs, u"ExpenseCode"_qs, u"EntryNo"_qs, u"DocRef"_qs, u"Recoverability"_qs,
        u"PrintOut"_qs, u"Enhancement"_qs, u"LAActivity"_qs, u"Note"_qs, u"Amount"_qs, u"VAT"_qs,
        u"Percentage"_qs, u"Payee"_qs, u"InvoiceNo"_qs, u"DatePaid"_qs, u"DisbTypeOther"_qs, u"DisbGroup"_qs,
        u"DisbType"_qs, u"ExpertType"_qs,
    };
    QList<TXmlNode> Pending = {Root};
    while (!Pending.isEmpty()) {
        const TXmlNode Node = Pending.takeLast();
        if (!Written.contains(Node.Name()))
            std::abort();
        for (TXmlNode c = Node.FirstChild(); c; c = c.NextSibling())
            Pending.append(c);
    }
    // Comments are not kept when a document is read: the one ahead of the
    // root is left out of the comparison.
    QByteArray Saved = Importer.XMLTree().SaveToBytes(TXmlDocument::Encoding::Utf8, false);
    TXmlDocument Back;
    if (!Back.TryLoadFromBytes(Saved))
        std::abort();
    const qsizetype Open = Saved.indexOf("<!--"), Close = Saved.indexOf("-->");
    if (Open >= 0 && Close > Open)
        Saved.remove(Open, Close + 3 - Open);
    if (Back.SaveToBytes(TXmlDocument::Encoding::Utf8, false) != Saved)
        std::abort();
    return 0;
}
