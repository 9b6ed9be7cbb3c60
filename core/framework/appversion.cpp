#include "core/framework/appversion.h"

#include "core/framework/version.h"

namespace kr {

QString AppVersion()
{
    return QString::fromLatin1(build::VersionText);
}

QString AppVersionStr(const QString& FullVersion)
{
    if (FullVersion.size() < 2)
        return QStringLiteral("0.0");
    const qsizetype Dot = FullVersion.lastIndexOf(u'.');
    return Dot < 0 ? FullVersion : FullVersion.left(Dot);
}

QString AppVersionStr()
{
    return AppVersionStr(AppVersion());
}

int AppFullVersion()
{
    return PackVersion(build::VersionMajor, build::VersionMinor, build::VersionRelease,
                       build::VersionBuild);
}

} // namespace kr
