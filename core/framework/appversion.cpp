#include "core/framework/appversion.h"

#include "core/framework/version.h"

namespace kr {

QString AppVersion()
{
    return QString::fromLatin1(build::VersionText);
}

int AppFullVersion()
{
    return PackVersion(build::VersionMajor, build::VersionMinor, build::VersionRelease,
                       build::VersionBuild);
}

} // namespace kr
