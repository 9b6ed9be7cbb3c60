#include "core/casefile/filedisk.h"

#include <QtCore/QDateTime>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

QByteArray DiskPath(const QString& Name)
{
    return QFile::encodeName(Name);
}

bool DiskWriteAll(int Fd, const char* Data, qsizetype Size)
{
    while (Size > 0) {
        const ssize_t Done = ::write(Fd, Data, static_cast<size_t>(Size));
        if (Done < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        Data += Done;
        Size -= Done;
    }
    return true;
}

} // namespace

namespace kr {

CaseFileDisk::~CaseFileDisk() = default;

bool CaseFileDisk::WriteWhole(const QString& Name, const QByteArray& Bytes)
{
    const int Fd = ::open(DiskPath(Name).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (Fd < 0)
        return false;
    bool Ok = DiskWriteAll(Fd, Bytes.constData(), Bytes.size());
    Ok = Ok && ::fsync(Fd) == 0;
    Ok = ::close(Fd) == 0 && Ok;
    return Ok;
}

bool CaseFileDisk::Replace(const QString& From, const QString& To)
{
    return ::rename(DiskPath(From).constData(), DiskPath(To).constData()) == 0;
}

bool CaseFileDisk::Remove(const QString& Name)
{
    return ::unlink(DiskPath(Name).constData()) == 0 || errno == ENOENT;
}

bool CaseFileDisk::LinkOrCopy(const QString& From, const QString& To)
{
    const QByteArray Target = DiskPath(To);
    if (::unlink(Target.constData()) != 0 && errno != ENOENT)
        return false;
    if (::link(DiskPath(From).constData(), Target.constData()) == 0)
        return true;
    QFile Source(From);
    if (!Source.open(QIODevice::ReadOnly))
        return false;
    return WriteWhole(To, Source.readAll()) && Source.error() == QFileDevice::NoError;
}

CaseFileDisk& CaseFileDisk::Real()
{
    static CaseFileDisk Disk;
    return Disk;
}

int LockCaseFile(const QString& Name)
{
    const int Fd = ::open(DiskPath(Name).constData(), O_RDONLY | O_CLOEXEC);
    if (Fd < 0)
        return -1;
    if (::flock(Fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(Fd);
        return -1;
    }
    return Fd;
}

void UnlockCaseFile(int Handle)
{
    if (Handle >= 0)
        ::close(Handle); // closing the descriptor releases its lock
}

bool CaseFileLockedElsewhere(const QString& Name)
{
    const int Fd = ::open(DiskPath(Name).constData(), O_RDONLY | O_CLOEXEC);
    if (Fd < 0)
        return false;
    const bool Locked = ::flock(Fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(Fd);
    return Locked;
}

double FileDateOf(const QString& Name)
{
    const QFileInfo Info(Name);
    if (!Info.exists())
        return 0;
    // Days since 30 December 1899, local time.
    const QDateTime Epoch(QDate(1899, 12, 30), QTime(0, 0));
    return static_cast<double>(Epoch.msecsTo(Info.lastModified())) / 86400000.0;
}

} // namespace kr
