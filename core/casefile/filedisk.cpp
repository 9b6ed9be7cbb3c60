/*
 * Answers questions about a case file on disk: whether it changed since it was last seen, which
 * file a name really leads to, and whether a program holds it. A stamp joins the file system's
 * identity and times with a digest of the bytes, so the cheap comparison comes first and the
 * contents are read only when that differs. Locks are advisory flock locks that last as long as
 * their descriptor is open, so the handle must be kept and given back.
 */
#include "core/casefile/filedisk.h"

#include "core/framework/filesystem.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray DiskPath(const QString& Name)
{
    return QFile::encodeName(Name);
}

QByteArray StampDigest(const QByteArray& Bytes)
{
    return QCryptographicHash::hash(Bytes, QCryptographicHash::Sha1);
}

// Fills only what stat knows; name and digest are left to the caller. Times become whole
// nanoseconds, so two writes within one second can still differ. The change time is kept as well
// because a program can set the modification time back, but not that one.
void StampFill(kr::CaseFileStamp& Stamp, const struct stat& Info)
{
    Stamp.Device = static_cast<uint64_t>(Info.st_dev);
    Stamp.Inode = static_cast<uint64_t>(Info.st_ino);
    Stamp.Size = static_cast<int64_t>(Info.st_size);
    Stamp.ModifiedNs = static_cast<int64_t>(Info.st_mtim.tv_sec) * 1000000000 + Info.st_mtim.tv_nsec;
    Stamp.ChangedNs = static_cast<int64_t>(Info.st_ctim.tv_sec) * 1000000000 + Info.st_ctim.tv_nsec;
}

} // namespace

namespace kr {

QString StampName(const QString& Name)
{
    return Name.isEmpty() ? QString() : QDir::cleanPath(QFileInfo(Name).absoluteFilePath());
}

// Bytes must be the contents just read or written, since the digest is made from them and not from
// the disk. With a descriptor the stamp describes the open file itself, even if the name has since
// passed to another. On failure the stamp comes back empty.
CaseFileStamp StampCaseFile(const QString& Name, const QByteArray& Bytes, int Fd)
{
    CaseFileStamp Stamp;
    struct stat Info {};
    if (Name.isEmpty() || (Fd >= 0 ? ::fstat(Fd, &Info) : ::stat(DiskPath(Name).constData(), &Info)) != 0)
        return Stamp;
    StampFill(Stamp, Info);
    Stamp.Name = StampName(Name);
    Stamp.Digest = StampDigest(Bytes);
    return Stamp;
}

bool CaseFileChangedSince(CaseFileStamp& Stamp)
{
    if (Stamp.Empty())
        return false;
    struct stat Info {};
    // A file that is gone counts as unchanged, as there is nothing a save could overwrite; any
    // other failure counts as changed.
    if (::stat(DiskPath(Stamp.Name).constData(), &Info) != 0)
        return errno != ENOENT && errno != ENOTDIR;
    CaseFileStamp Now;
    StampFill(Now, Info);
    if (Now.Device == Stamp.Device && Now.Inode == Stamp.Inode && Now.Size == Stamp.Size &&
        Now.ModifiedNs == Stamp.ModifiedNs && Now.ChangedNs == Stamp.ChangedNs)
        return false;
    // Another file, or the same one written since: its bytes decide.
    if (Now.Size != Stamp.Size)
        return true;
    QFile File(Stamp.Name);
    // A file that cannot be read is reported as changed, so doubt never passes for "unchanged".
    if (!File.open(QIODevice::ReadOnly))
        return true;
    const QByteArray Bytes = File.readAll();
    if (File.error() != QFileDevice::NoError || StampDigest(Bytes) != Stamp.Digest)
        return true;
    // Same bytes under new times or a new inode, as after a touch or a copy back: the stamp takes
    // them over, and the next check ends at the cheap comparison.
    Stamp.Device = Now.Device;
    Stamp.Inode = Now.Inode;
    Stamp.ModifiedNs = Now.ModifiedNs;
    Stamp.ChangedNs = Now.ChangedNs;
    return false;
}

bool SameCaseFile(const QString& A, const QString& B)
{
    // Comparing the text first also matches names of files that do not exist yet.
    if (StampName(A) == StampName(B))
        return true;
    const QString RealA = QFileInfo(A).canonicalFilePath();
    // The canonical path is empty for a missing file; without this test two different missing
    // files would count as the same.
    return !RealA.isEmpty() && RealA == QFileInfo(B).canonicalFilePath();
}

QString LinkedFileName(const QString& Name)
{
    if (Name.isEmpty())
        return QString();
    // Absolute, but spelt as given: ".." after a linked folder leads where
    // the system takes it, which the text alone cannot tell.
    QString Path = Name.startsWith(u'/') ? Name : QDir::currentPath() + u'/' + Name;
    // As many links as the system itself follows before it gives up.
    for (int Hops = 0; Hops <= 40; ++Hops) {
        while (Path.size() > 1 && Path.endsWith(u'/'))
            Path.chop(1);
        const qsizetype Slash = Path.lastIndexOf(u'/');
        const QString Leaf = Path.mid(Slash + 1);
        const QString Folder = Slash <= 0 ? QStringLiteral("/") : Path.left(Slash);
        if (Leaf == u"." || Leaf == u"..") {
            // A folder, not a file: the system's own answer, if any.
            const QString Real = QFileInfo(Path).canonicalFilePath();
            return Real.isEmpty() ? Path : Real;
        }
        // Only the folder is resolved here, so the last part may be missing or be a link itself.
        // The system allocates the result, hence the free below.
        char* RealFolder = ::realpath(DiskPath(Folder).constData(), nullptr);
        if (!RealFolder)
            return Path;
        const QString Base = QFile::decodeName(RealFolder);
        std::free(RealFolder);
        const QString Here = Base == u"/" ? Base + Leaf : Base + u'/' + Leaf;
        QByteArray Link(PATH_MAX, Qt::Uninitialized);
        // readlink adds no terminating zero, so only the first Size bytes are used.
        const ssize_t Size = ::readlink(DiskPath(Here).constData(), Link.data(), size_t(Link.size()));
        if (Size < 0)
            return Here; // no link (or nothing there): this is the file
        const QString Target = QFile::decodeName(Link.left(Size));
        // A relative link is read from the folder the link is in.
        Path = Target.startsWith(u'/') ? Target : Base + u'/' + Target;
    }
    // Reached when links go on too long or in a circle: the last path is returned unresolved.
    return Path;
}

bool UserMayWrite(const QString& Name)
{
    return Files().MayWrite(LinkedFileName(Name));
}

int LockCaseFile(const QString& Name)
{
    // Read access is enough for flock, so a read-only file can be locked too. O_CLOEXEC keeps a
    // started program from inheriting the descriptor and with it the lock.
    const int Fd = ::open(DiskPath(Name).constData(), O_RDONLY | O_CLOEXEC);
    if (Fd < 0)
        return -1;
    // Does not wait: a lock held elsewhere gives -1 at once, the same answer as a file that cannot
    // be opened. The lock belongs to the file, not its name, so a file renamed into place needs a
    // new one.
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
    // A shared request collides only with an exclusive lock, so two programs asking at once do not
    // take each other for a holder. A lock this process holds through another descriptor counts as
    // well.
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
    // The time of day is the fraction: noon on 31 December 1899 gives 1.5. A missing file gives 0
    // above.
    return static_cast<double>(Epoch.msecsTo(Info.lastModified())) / 86400000.0;
}

} // namespace kr
