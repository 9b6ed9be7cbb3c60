// Folders a test may read from or write to, as CTest hands them over.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QString>

namespace kr::test {

// The project's source root.
inline QString SourceDir() { return qEnvironmentVariable("KARVELL_SOURCE_DIR"); }

// The build folder (generated files, the built program's data folder).
inline QString BinaryDir() { return qEnvironmentVariable("KARVELL_BINARY_DIR"); }

// The tests/ folder beside the code under test.
inline QString TestDataDir() { return qEnvironmentVariable("KARVELL_TEST_DATA_DIR"); }

// Files in the system's temporary folder never join the recent files. A test
// whose files, made in the build tree, must count as the user's gives itself
// a temporary folder of its own beside them, so that they still count when
// the build tree itself lies in the system's temporary folder.
inline void UseOwnTempFolder(const QString& Name)
{
    const QString Dir = BinaryDir() + QStringLiteral("/") + Name + QStringLiteral("-tmp");
    QDir().mkpath(Dir);
    qputenv("TMPDIR", QFile::encodeName(Dir));
}

} // namespace kr::test
