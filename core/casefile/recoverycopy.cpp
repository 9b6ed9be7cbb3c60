// The recovery copy of the open document and the record of it.

#include "core/casefile/recoverycopy.h"

#include "core/casefile/diskfile.h"
#include "core/casefile/file.h"
#include "core/casefile/fileformat.h"
#include "core/framework/filesystem.h"
#include "core/framework/karvell.h"
#include "core/framework/krstream.h"
#include "core/framework/streaming.h"
#include "core/model/workhub.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>

#include <exception>

namespace {

// What a file name may hold on the file systems the program meets.
constexpr qsizetype MaxFileNameBytes = 255;
// A record is a few names: anything longer is not one this program wrote.
constexpr qint64 MaxRecordBytes = 64 * 1024;

// The record's keys, spelt once for the writer and the reader.
constexpr auto KeyCopy = QLatin1StringView("copy");
constexpr auto KeyOriginal = QLatin1StringView("file");
constexpr auto KeyStampName = QLatin1StringView("stampName");
constexpr auto KeyDevice = QLatin1StringView("device");
constexpr auto KeyInode = QLatin1StringView("inode");
constexpr auto KeySize = QLatin1StringView("size");
constexpr auto KeyModified = QLatin1StringView("modifiedNs");
constexpr auto KeyDigest = QLatin1StringView("digest");

// Whole numbers of 64 bits go as text: a JSON number keeps only 53.
QString NumberText(uint64_t Value) { return QString::number(Value); }
QString NumberText(int64_t Value) { return QString::number(Value); }


} // namespace

QString kr::RecoveryCopyFileName(const QString& FullName)
{
    const QString Key = kr::StampName(FullName);
    const QByteArray Digest = QCryptographicHash::hash(Key.toUtf8(), QCryptographicHash::Sha1).toHex().left(8);
    const QString Tail = QStringLiteral(" (recovery ") + QString::fromLatin1(Digest) + u')' +
                         Karvell->GetCaseFileExtension();
    const QFileInfo Info(Key);
    // A case never saved has no name of its own yet: the caption's.
    QString Body = FullName.isEmpty()      ? QStringLiteral("Untitled")
                   : Info.suffix().isEmpty() ? Info.fileName()
                                             : Info.completeBaseName();
    const qsizetype Room = MaxFileNameBytes - Tail.toUtf8().size();
    while (!Body.isEmpty() && Body.toUtf8().size() > Room) {
        // A character outside the basic plane goes whole.
        Body.chop(Body.size() >= 2 && Body.back().isLowSurrogate() ? 2 : 1);
    }
    return Body + Tail;
}

QByteArray kr::RecoveryCopyBytes(TFile& File)
{
    // Writing the header records it in the document's disk properties, and
    // the body's writing switches the shared table's mode: both are put
    // back, since the document's own file on disk has not changed.
    struct TKeep
    {
        TDiskFileProperties* Props;
        TDiskFileProperties Header;
        QString Full = Props->FileNameFull();
        bool KR2 = Props->IsKR2File();
        TCacheRC Mode = WorkUI->Cache_RC();
        explicit TKeep(TDiskFileProperties* Of) : Props(Of) { Header.Assign(Of); }
        TKeep(const TKeep&) = delete;
        TKeep& operator=(const TKeep&) = delete;
        ~TKeep()
        {
            Props->Assign(&Header);
            Props->SetFileNameFull(Full);
            Props->SetIsKR2File(KR2);
            WorkUI->SetCache_RC(Mode);
        }
    } Keep(File.DiskFileProperties());
    const QString Description = QStringLiteral("Recovery Copy");
    kr::ByteStream Header;
    File.WriteFileHeader(Header, Description, File.Filename(), kr::CurrentDataVersion);
    kr::StreamingDeflater Deflater;
    kr::ByteStream Body;
    Body.SetSink(&Deflater, kr::DeflatePieceBytes);
    File.SaveCompactFileFormat(Body, kr::CurrentDataVersion, Description);
    Body.FlushSink();
    return Header.Data() + Deflater.Finish();
}

bool kr::WriteRecoveryRecord(const QString& Marker, const RecoveryRecord& Record)
{
    if (Marker.isEmpty())
        return false;
    const CaseFileStamp& S = Record.Stamp;
    const QJsonObject Object{
        {KeyCopy, Record.Copy},
        {KeyOriginal, Record.Original},
        {KeyStampName, S.Name},
        {KeyDevice, NumberText(S.Device)},
        {KeyInode, NumberText(S.Inode)},
        {KeySize, NumberText(S.Size)},
        {KeyModified, NumberText(S.ModifiedNs)},
        {KeyDigest, QString::fromLatin1(S.Digest.toHex())},
    };
    // It names a copy of work that may be a private file's: the user's
    // alone from its first byte.
    return kr::DurableReplace(Marker, QJsonDocument(Object).toJson(), {}, QString(), kr::NewFileMode{QString(), true});
}

kr::RecoveryRecord kr::ReadRecoveryRecord(const QString& Marker)
{
    QFile In(Marker);
    if (Marker.isEmpty() || !In.open(QIODevice::ReadOnly) || In.size() > MaxRecordBytes)
        return {};
    const QJsonDocument Doc = QJsonDocument::fromJson(In.read(MaxRecordBytes));
    if (!Doc.isObject())
        return {};
    const QJsonObject Object = Doc.object();
    RecoveryRecord Record;
    Record.Copy = Object.value(KeyCopy).toString();
    Record.Original = Object.value(KeyOriginal).toString();
    // No file: the work of a case never saved, which has no file to stamp.
    if (Record.Copy.isEmpty() || !QFileInfo(Record.Copy).isAbsolute() ||
        (!Record.Original.isEmpty() && !QFileInfo(Record.Original).isAbsolute()))
        return {};
    if (Record.Original.isEmpty())
        return Record;
    CaseFileStamp& S = Record.Stamp;
    S.Name = Object.value(KeyStampName).toString();
    bool Ok[4] = {};
    S.Device = Object.value(KeyDevice).toString().toULongLong(&Ok[0]);
    S.Inode = Object.value(KeyInode).toString().toULongLong(&Ok[1]);
    S.Size = Object.value(KeySize).toString().toLongLong(&Ok[2]);
    S.ModifiedNs = Object.value(KeyModified).toString().toLongLong(&Ok[3]);
    S.Digest = QByteArray::fromHex(Object.value(KeyDigest).toString().toLatin1());
    // A stamp that did not come through whole matches no file: a save of
    // the work taken back asks before it replaces whatever is there.
    if (!(Ok[0] && Ok[1] && Ok[2] && Ok[3]) || S.Name.isEmpty()) {
        S = CaseFileStamp();
        S.Name = kr::StampName(Record.Original);
    }
    return Record;
}
