// A test's texts as they are typed in its source: UTF-8, so that a pound
// sign or an accent reads as itself.
#pragma once

#include <QtCore/QString>

namespace kr::test {

inline QString Q(const char* Text) { return QString::fromUtf8(Text); }

} // namespace kr::test
