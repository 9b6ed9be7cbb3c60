#include "core/framework/appnames.h"

#include "core/framework/appversion.h"
#include "core/framework/karvell.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QStandardPaths>
#include <QtCore/QStringList>

#include <cstdint>
#include <limits>

namespace kr {

QString AppNAmeLong()
{
    return Karvell->BudgetEdition() ? QStringLiteral("Karvell Brevane") : QStringLiteral("Karvell Pellord");
}

QString AppState()
{
    return QStringLiteral("Final");
}

int AppFullVersion(const QString& VersionText)
{
    if (VersionText.size() < 2)
        return -1;
    const QStringList Parts = VersionText.split(u'.');
    if (Parts.size() > 4)
        return -1;
    int64_t Packed = 0;
    // Minor and release take two digits, the build four; a wider part would
    // pack into another version.
    static constexpr int64_t Widths[4] = {1, 100, 100, 10000};
    for (int i = 0; i < 4; ++i) {
        int64_t Number = 0;
        if (i < Parts.size()) {
            bool Ok = false;
            Number = Parts[i].toLongLong(&Ok);
            if (!Ok || Number < 0 || (i > 0 && Number >= Widths[i]))
                return -1;
        }
        Packed = Packed * Widths[i] + Number;
        if (Packed > std::numeric_limits<int32_t>::max())
            return -1;
    }
    return static_cast<int>(Packed);
}

QString AppVersionStr(const QString& VersionText)
{
    if (VersionText.size() < 2)
        return QStringLiteral("0.0");
    const qsizetype Dot = VersionText.lastIndexOf(u'.');
    return Dot < 0 ? VersionText : VersionText.left(Dot);
}

QString AppVersionStr()
{
    return AppVersionStr(AppVersion());
}

QString AppFullVersionStr()
{
    return AppVersion();
}

QString AppMajorVersionStr()
{
    return AppVersion().section(u'.', 0, 0);
}

QString AppID()
{
    return QStringLiteral("Produced by ") + AppNAmeLong() + QLatin1Char(' ') + AppVersionStr();
}

QString AppCaption(const QString& FileName, bool Redacted)
{
    QString Caption = AppNAmeLong();
    if (!FileName.isEmpty())
        Caption += QStringLiteral(" - ") + FileName;
    if (Redacted)
        Caption += QStringLiteral(" (Redacted)");
    return Caption;
}

namespace {

QString UserDataRoot()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Karvell");
}

} // namespace

QString SettingsDir()
{
    return UserDataRoot() + QStringLiteral("/Settings");
}

QString SettingsDir2to4()
{
    return UserDataRoot() + QStringLiteral("/Pellord");
}

QString KR2IniPath()
{
    return SettingsDir2to4() + QStringLiteral("/kvd.ini");
}

QString ExportTemplateSettingsDir()
{
    return SettingsDir() + (Karvell->BudgetEdition() ? QStringLiteral("/Brevane Template Settings")
                                                     : QStringLiteral("/Export Template Settings"));
}

QString DefaultDocsPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QStringLiteral("/Karvell Files");
}

QString DefaultBackupsPath()
{
    return DefaultDocsPath() + QStringLiteral("/Backups");
}

QString DefaultProgramTemplatesPath()
{
    return DefaultDocsPath() + QStringLiteral("/Program Templates");
}

QString CommonFilesPath()
{
    return QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/karvell"));
}

QString AudioFilesPath()
{
    return CommonFilesPath() + QStringLiteral("/Audio Files");
}

QString XLSXTemplatesPath()
{
    return CommonFilesPath() + QStringLiteral("/XLSX Templates");
}

} // namespace kr
