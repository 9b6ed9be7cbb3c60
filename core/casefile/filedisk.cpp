#include "core/casefile/filedisk.h"

#include <QtCore/QDateTime>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

QByteArray DiskPath(const QString& Name)
{
    return QFile::encodeName(Name);
}

} // namespace

namespace kr {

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
