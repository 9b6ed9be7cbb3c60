// The lock that keeps other copies of the program off an open case file is
// an advisory whole-file lock (flock) on a descriptor the document keeps.
// (The steps of replacing a file are kr::FileSystem's.)
//
// A document also remembers its file as it last read or wrote it, so that a
// save never replaces, unasked, what another copy of the program (another
// user on a shared folder) wrote there since.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <cstdint>

namespace kr {

// A file on disk as it was when its bytes were read or written: where it
// was (device and inode: a save through a rename makes a new one), its size,
// modification time and change time (which no program can set back, so a
// rewrite that puts the size and modification time back is still seen),
// and a digest of the bytes, which tells a file merely touched or copied
// back from one rewritten.
struct CaseFileStamp
{
    QString Name; // absolute, cleaned; empty: no file
    uint64_t Device = 0;
    uint64_t Inode = 0;
    int64_t Size = -1;
    int64_t ModifiedNs = 0;
    int64_t ChangedNs = 0; // 0: not known (a stamp kept elsewhere): the bytes decide
    QByteArray Digest;

    bool Empty() const { return Name.isEmpty(); }
};
// The stamp of Name holding Bytes: of the open descriptor Fd when it is
// given (the file just read, whatever has been renamed over it since), else
// of the file now at Name. Empty when it cannot be examined.
CaseFileStamp StampCaseFile(const QString& Name, const QByteArray& Bytes, int Fd = -1);
// Whether the file at the stamp's name holds other bytes than when it was
// stamped. False for an empty stamp and for a file that is no longer there
// (writing it again loses nothing); true for one that cannot be read. A file
// found to hold the same bytes (only touched, or copied back) takes the
// stamp's place, so the next check need not read it again.
bool CaseFileChangedSince(CaseFileStamp& Stamp);
// The name as stamps keep it.
QString StampName(const QString& Name);
// Whether two names lead to one file (through links or by another spelling
// of a folder); for names not there, whether they are spelt alike.
bool SameCaseFile(const QString& A, const QString& B);
// The file that Name leads to, as the system itself resolves it: the real
// folder Name is in (every linked folder and ".." followed on the disk,
// never by the text), then each symbolic link of the file read from the
// folder it is in, until a name that is no link. Absolute. A link to a file
// not yet there gives the name it leads to; a folder that is not there
// leaves Name as spelt (made absolute), which names nothing either.
QString LinkedFileName(const QString& Name);
// Whether this user may write the file Name leads to (LinkedFileName),
// judged as the system judges this process (its effective user and groups,
// not the mode bits alone: a file another user keeps 0644 is not this
// user's to write); for a name not there, whether its folder takes a new
// file. False sets errno: EROFS for a read-only file system, EACCES or
// EPERM where the permissions refuse. Asked of the installed file system
// (kr::Files().MayWrite), so a test may say no.
bool UserMayWrite(const QString& Name);

// An open descriptor holding an exclusive lock on Name, or -1 when the file
// cannot be opened or another holder has it locked.
int LockCaseFile(const QString& Name);
void UnlockCaseFile(int Handle);
// Whether another holder has Name locked (false when it cannot be opened).
bool CaseFileLockedElsewhere(const QString& Name);

// A file's modification time as a day count (0 when it does not exist).
double FileDateOf(const QString& Name);

} // namespace kr
