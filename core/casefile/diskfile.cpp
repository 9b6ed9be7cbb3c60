/*
 * Takes a case file's full name apart with plain text searches and judges from the pieces what
 * kind of file it is. The name tests build on one another: the backup and autosave checks use the
 * extension and leaf name, and the name to save under uses the backup check. None of them looks at
 * the disk, so a name need not exist.
 */
#include "core/casefile/diskfile.h"

#include "core/framework/karvell.h"

#include <QtCore/QDir>

namespace {

constexpr QChar DiskFileSeparator = u'/';

// Strips every trailing separator, so "/cases//" gives "/cases" and "/" alone gives empty text.
QString DiskFileWithoutTrailingSeparator(QString Text)
{
    while (Text.endsWith(DiskFileSeparator))
        Text.chop(1);
    return Text;
}

} // namespace

const TkrClassInfo& TDiskFileProperties::StaticClass()
{
    return kr::ClassInfoFor<TDiskFileProperties, TkrObj>("TDiskFileProperties");
}
const TkrClassInfo& TDiskFileProperties::ClassType() const { return StaticClass(); }

TDiskFileProperties::TDiskFileProperties(TGridObject* aParent) : TkrObj(aParent) {}

void TDiskFileProperties::Clear()
{
    FAppVersion = -1;
    FVersion = -1;
    FAppNAme.clear();
    FAppState.clear();
    FDesc.clear();
}

void TDiskFileProperties::Assign(const TGridItem* Source)
{
    TkrObj::Assign(Source);
    const auto* Other = dynamic_cast<const TDiskFileProperties*>(Source);
    // A source of another class has had its base part copied already; the header fields here then
    // stay as they were.
    if (!Other)
        return;
    FAppVersion = Other->FAppVersion;
    FVersion = Other->FVersion;
    FAppNAme = Other->FAppNAme;
    FAppState = Other->FAppState;
    FDesc = Other->FDesc;
}

QString TDiskFileProperties::FileName() const
{
    // With no separator lastIndexOf gives -1, so mid(0) takes the whole name.
    return DiskFileWithoutTrailingSeparator(
        FFileNameFull.mid(FFileNameFull.lastIndexOf(DiskFileSeparator) + 1));
}

QString TDiskFileProperties::FileNameBody() const
{
    const QString Name = FileName();
    const qsizetype Dot = Name.lastIndexOf(u'.');
    return Dot < 0 ? QString() : Name.left(Dot);
}

QString TDiskFileProperties::FileNameExt() const
{
    const qsizetype Dot = FFileNameFull.lastIndexOf(u'.');
    // A dot before the last separator belongs to a folder: "/cases.old/Smith" has no extension.
    if (Dot < 0 || Dot < FFileNameFull.lastIndexOf(DiskFileSeparator))
        return QString();
    return DiskFileWithoutTrailingSeparator(FFileNameFull.mid(Dot));
}

QString TDiskFileProperties::FilePath() const
{
    const qsizetype Slash = FFileNameFull.lastIndexOf(DiskFileSeparator);
    return Slash < 0 ? QString() : DiskFileWithoutTrailingSeparator(FFileNameFull.left(Slash + 1));
}

QString TDiskFileProperties::SaveFileNameFull() const
{
    if (!FIsKR2File && !IsBackupFile())
        return FFileNameFull;
    return FilePath() + DiskFileSeparator + FileNameBody() + Karvell->GetCaseFileExtension();
}

bool TDiskFileProperties::IsAutoSaveFile() const
{
    return FileName().compare(QLatin1String("autosave") + Karvell->GetCaseFileExtension(),
                              Qt::CaseInsensitive) == 0;
}

bool TDiskFileProperties::IsBackupFile() const
{
    const QString Ext = FileNameExt().toUpper();
    const QString Prefix = Karvell->GetBackupExtension().toUpper();
    if (!Ext.startsWith(Prefix))
        return false;
    // The number must fill the rest of the extension; nothing after the prefix makes toInt fail,
    // so the bare prefix is no backup.
    bool IsNumber = false;
    Ext.mid(Prefix.size()).toInt(&IsNumber);
    return IsNumber;
}

bool TDiskFileProperties::IsTempFile() const
{
    const QString Temp = DiskFileWithoutTrailingSeparator(QDir::cleanPath(QDir::tempPath()));
    if (Temp.isEmpty() || FFileNameFull.isEmpty())
        return false;
    // The separator keeps "/tmpfiles/a" from counting as inside "/tmp", and cleanPath resolves
    // ".." first. Symbolic links are not followed.
    return QDir::cleanPath(FFileNameFull).startsWith(Temp + DiskFileSeparator);
}

bool TDiskFileProperties::IsBudgetModeFile() const
{
    return FAppNAme.contains(QLatin1String("Brevane"));
}

QString TDiskFileProperties::AppVersionStr() const
{
    const auto Groups = [](int32_t V) {
        return QStringLiteral("%1.%2.%3").arg(V / 10000 % 100).arg(V / 100 % 100).arg(V % 100);
    };
    if (FIsKR2File)
        return Groups(FAppVersion);
    // 601145562 splits into 60114, read in pairs as 6.1.14, and the remainder 5562.
    return Groups(FAppVersion / 10000) + QLatin1Char('.') + QString::number(FAppVersion % 10000);
}
