#include "app/singleinstance.h"

#include "core/framework/prompt.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QLockFile>
#include <QtCore/QStandardPaths>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

TSingleInstance::TSingleInstance(const QString& Title, const QString& Folder)
{
    QString Where = Folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) : Folder;
    if (Where.isEmpty())
        Where = QDir::tempPath();
    FLockPath = QDir(Where).filePath(Title + QStringLiteral(".lock"));
    FLock = std::make_unique<QLockFile>(FLockPath);
    // Only a lock whose process has ended is stale, however old a live one is.
    FLock->setStaleLockTime(0);
}

TSingleInstance::~TSingleInstance() = default;

namespace {

// Whether a living process holds the lock file: a copy holding the lock
// keeps an exclusive file lock on it for as long as it runs, and the system
// drops that lock when the process ends, however it ends. A file that is
// gone is held by nobody; one that cannot be opened is taken as held.
bool HeldByAnyone(const QString& Path)
{
    const int Fd = ::open(QFile::encodeName(Path).constData(), O_RDONLY | O_CLOEXEC);
    if (Fd < 0)
        return errno != ENOENT;
    const bool Held = ::flock(Fd, LOCK_EX | LOCK_NB) != 0;
    ::close(Fd);
    return Held;
}

} // namespace

bool TSingleInstance::TryLock()
{
    if (FLocked)
        return true;
    FLocked = FLock->tryLock(100);
    // The lock's own record of its owner (process, program, machine) can
    // fail to tell a copy that has ended: the record is empty or cut short
    // when the copy was killed while writing it, or names the machine by a
    // name it no longer has. Such a lock that no process holds is taken
    // over, else every later start would be refused.
    if (!FLocked && FLock->error() == QLockFile::LockFailedError && !HeldByAnyone(FLockPath) &&
        FLock->removeStaleLockFile())
        FLocked = FLock->tryLock(0);
    return FLocked;
}

bool MultiInstanceRequested(const QStringList& Arguments)
{
    for (const QString& Argument : Arguments)
        if (Argument.toLower() == QLatin1String("/multi"))
            return true;
    return false;
}

bool MayStartInstance(TSingleInstance& Instance, const QStringList& Arguments)
{
    if (Instance.TryLock())
        return true;
    if (!MultiInstanceRequested(Arguments)) {
        Prompt().ShowMessage(
            QStringLiteral("Karvell is already running. Only one instance of the program is allowed."),
            TPromptKind::Error);
        return false;
    }
    return Prompt().Ask(QStringLiteral("Karvell is already running. Do you want to open a second instance of the "
                                       "program?"),
                        TPromptKind::Confirmation, {TPromptAnswer::Yes, TPromptAnswer::No},
                        TPromptAnswer::No) == TPromptAnswer::Yes;
}
