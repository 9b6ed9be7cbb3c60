// The program's file version, as the about box, the support report, the
// case-file header and every version gate see it.
#pragma once

#include <QtCore/QString>

namespace kr {

// "6.1.14.5562"
QString AppVersion();

// The version packed as one number: major, minor and release take one, two
// and two digits, the build four (6.1.14.5562 gives 601145562).
constexpr int PackVersion(int Major, int Minor, int Release, int Build)
{
    return ((Major * 100 + Minor) * 100 + Release) * 10000 + Build;
}

// The program's own version packed as above.
int AppFullVersion();

} // namespace kr
