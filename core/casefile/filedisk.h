// The disk operations of saving a case file, one call per step, so that a
// save can be followed step by step (and a test can make any step fail):
// writing a whole file and flushing it to the disk, replacing a file by
// renaming over it, removing one, and giving a file a second name.
//
// The lock that keeps other copies of the program off an open case file is
// an advisory whole-file lock (flock) on a descriptor the document keeps.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

namespace kr {

class CaseFileDisk
{
public:
    virtual ~CaseFileDisk();

    // Creates or truncates Name, writes Bytes and flushes them to the disk.
    virtual bool WriteWhole(const QString& Name, const QByteArray& Bytes);
    // Renames From over To in one step (To, if it exists, is replaced).
    virtual bool Replace(const QString& From, const QString& To);
    // True also when there was nothing to remove.
    virtual bool Remove(const QString& Name);
    // To becomes a second name of From (a hard link), or a flushed copy
    // where linking is not possible; an existing To is replaced.
    virtual bool LinkOrCopy(const QString& From, const QString& To);

    // The real disk.
    static CaseFileDisk& Real();
};

// An open descriptor holding an exclusive lock on Name, or -1 when the file
// cannot be opened or another holder has it locked.
int LockCaseFile(const QString& Name);
void UnlockCaseFile(int Handle);
// Whether another holder has Name locked (false when it cannot be opened).
bool CaseFileLockedElsewhere(const QString& Name);

// A file's modification time as a day count (0 when it does not exist).
double FileDateOf(const QString& Name);

} // namespace kr
