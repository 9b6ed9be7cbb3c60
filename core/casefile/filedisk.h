// The lock that keeps other copies of the program off an open case file is
// an advisory whole-file lock (flock) on a descriptor the document keeps.
// (The steps of replacing a file are kr::FileSystem's.)
#pragma once

#include <QtCore/QString>

namespace kr {

// An open descriptor holding an exclusive lock on Name, or -1 when the file
// cannot be opened or another holder has it locked.
int LockCaseFile(const QString& Name);
void UnlockCaseFile(int Handle);
// Whether another holder has Name locked (false when it cannot be opened).
bool CaseFileLockedElsewhere(const QString& Name);

// A file's modification time as a day count (0 when it does not exist).
double FileDateOf(const QString& Name);

} // namespace kr
