// Folders a test may read from or write to, as CTest hands them over.
#pragma once

#include <QtCore/QString>

namespace kr::test {

// The project's source root.
inline QString SourceDir() { return qEnvironmentVariable("KARVELL_SOURCE_DIR"); }

// The build folder (generated files, the built program's data folder).
inline QString BinaryDir() { return qEnvironmentVariable("KARVELL_BINARY_DIR"); }

// The tests/ folder beside the code under test.
inline QString TestDataDir() { return qEnvironmentVariable("KARVELL_TEST_DATA_DIR"); }

} // namespace kr::test
