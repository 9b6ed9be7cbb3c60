// Another copy of the program saving a case file, as a process of its own,
// for the test of the folder lock: it takes the lock of the case file's
// folder as every copy's save does, says "locked" on standard output, waits
// until another process is waiting for that same lock, then replaces the
// case file with the bytes of a second file and lets the lock go.
//
//   kr_folderlock_holder <case file> <file of the bytes it saves>
//
// Exit status 0 when all went so; 3 when nobody came to wait for the lock
// within half a minute (the other save did not wait for it).

#include "core/framework/filesystem.h"

#include <QtCore/QByteArray>
#include <QtCore/QFile>
#include <QtCore/QSaveFile>
#include <QtCore/QString>

#include <chrono>
#include <cstdio>
#include <thread>

#include <sys/stat.h>

namespace {

// Whether the kernel's table of file locks shows a process blocked on a
// whole-file lock of the file with inode Inode ("1: -> FLOCK ADVISORY WRITE
// <pid> <major>:<minor>:<inode> 0 EOF").
bool SomeoneWaitsFor(ino_t Inode)
{
    QFile Locks(QStringLiteral("/proc/locks"));
    if (!Locks.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    const QByteArray Tail = ':' + QByteArray::number(static_cast<qulonglong>(Inode)) + ' ';
    for (const QByteArray& Line : Locks.readAll().split('\n'))
        if (Line.contains("-> FLOCK") && Line.contains(Tail))
            return true;
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    const QString Case = QString::fromLocal8Bit(argv[1]);
    const QString Folder = kr::FolderOf(Case);
    struct stat Info {};
    if (::stat(QFile::encodeName(Folder).constData(), &Info) != 0)
        return 2;
    QFile Source(QString::fromLocal8Bit(argv[2]));
    if (!Source.open(QIODevice::ReadOnly))
        return 2;
    const QByteArray Theirs = Source.readAll();

    const int Handle = kr::Files().Lock(Folder);
    if (Handle < 0)
        return 2;
    std::fputs("locked\n", stdout);
    std::fflush(stdout);
    const auto Until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!SomeoneWaitsFor(Info.st_ino)) {
        if (std::chrono::steady_clock::now() > Until) {
            std::fputs("nobody waited for the lock\n", stdout);
            kr::Files().Unlock(Handle);
            return 3;
        }
        std::this_thread::yield();
    }
    QSaveFile Out(Case);
    const bool Saved = Out.open(QIODevice::WriteOnly) && Out.write(Theirs) == Theirs.size() && Out.commit();
    kr::Files().Unlock(Handle);
    return Saved ? 0 : 4;
}
