#include "core/framework/filesystem.h"

#include "core/framework/prompt.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QStringList>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <grp.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::atomic<kr::FileSystem*> InstalledFileSystem{nullptr};

QByteArray FileSystemPath(const QString& Name)
{
    return QFile::encodeName(Name);
}

bool FileSystemWriteAll(int Fd, const char* Data, qsizetype Size)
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

// A file Write fills: one Create made keeps its mode; one made here is the
// user's alone. Never through a link under that name.
int FileSystemOpenForWrite(const QString& Name)
{
    return ::open(FileSystemPath(Name).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
}

// The mode a file of Mode keeps in another group than its own: the members
// of the new group may have been in the old one or not, and everyone else
// too, so group and others get only what both had.
mode_t FileSystemModeInAnotherGroup(mode_t Mode)
{
    const mode_t Both = (Mode >> 3) & Mode & 0007;
    return (Mode & 0700) | (Both << 3) | Both;
}

// The group's name for a message, its number when it has none.
QString FileSystemGroupName(gid_t Group)
{
    struct group Entry {};
    struct group* Found = nullptr;
    char Buffer[4096];
    if (::getgrgid_r(Group, &Entry, Buffer, sizeof Buffer, &Found) == 0 && Found)
        return QString::fromLocal8Bit(Found->gr_name);
    return QString::number(Group);
}

// The real disk: the pieces of a streamed file go out as they come.
class TRealFileSystem final : public kr::FileSystem
{
public:
    bool WriteStream(const QString& Name, const kr::TByteProducer& Produce) override
    {
        const int Fd = OpenForWrite(Name);
        if (Fd < 0)
            return false;
        const bool Ok = Produce([Fd](const char* Data, qsizetype Size) { return FileSystemWriteAll(Fd, Data, Size); });
        return ::close(Fd) == 0 && Ok;
    }
};

} // namespace

namespace kr {

FileSystem::~FileSystem()
{
    for (const int Fd : std::as_const(FCreated))
        ::close(Fd);
}

void FileSystem::KeepCreated(const QString& Name, int Fd)
{
    const std::lock_guard<std::mutex> Guard(FCreatedLock);
    if (const auto It = FCreated.constFind(Name); It != FCreated.cend())
        ::close(It.value());
    FCreated.insert(Name, Fd);
}

int FileSystem::TakeCreated(const QString& Name)
{
    const std::lock_guard<std::mutex> Guard(FCreatedLock);
    const auto It = FCreated.find(Name);
    if (It == FCreated.end())
        return -1;
    const int Fd = It.value();
    FCreated.erase(It);
    return Fd;
}

void FileSystem::DropCreated(const QString& Name)
{
    if (const int Fd = TakeCreated(Name); Fd >= 0)
        ::close(Fd);
}

int FileSystem::OpenForWrite(const QString& Name)
{
    // The file Create made, whatever has that name now.
    const int Fd = TakeCreated(Name);
    if (Fd < 0)
        return FileSystemOpenForWrite(Name);
    if (::lseek(Fd, 0, SEEK_SET) != 0 || ::ftruncate(Fd, 0) != 0) {
        const int Error = errno;
        ::close(Fd);
        errno = Error;
        return -1;
    }
    return Fd;
}

bool FileSystem::GiveGroup(const QString& Name, int Fd, unsigned Group)
{
    if (Fd >= 0)
        return ::fchown(Fd, static_cast<uid_t>(-1), static_cast<gid_t>(Group)) == 0;
    return ::chown(FileSystemPath(Name).constData(), static_cast<uid_t>(-1), static_cast<gid_t>(Group)) == 0;
}

bool FileSystem::Create(const QString& Name, const NewFileMode& Mode)
{
    const QByteArray Path = FileSystemPath(Name);
    // Whatever had the name keeps its own mode, and a reader that opened it
    // would read on: the new file must be a new one.
    if (::unlink(Path.constData()) != 0 && errno != ENOENT)
        return false;
    struct stat Old {};
    const bool Like = !Mode.Private && !Mode.Like.isEmpty() &&
                      ::stat(FileSystemPath(Mode.Like).constData(), &Old) == 0;
    struct stat Copied {};
    const bool Narrow = !Mode.Private && !Like && !Mode.NoWiderThan.isEmpty() &&
                        ::stat(FileSystemPath(Mode.NoWiderThan).constData(), &Copied) == 0;
    // Without a file to take after, the mode every new file gets (the
    // umask decides); else the user's alone until it has the old mode.
    const mode_t Made = Mode.Private || Like ? 0600 : 0666;
    const int Fd = ::open(Path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, Made);
    if (Fd < 0)
        return false;
    struct stat New {};
    if (Like) {
        // The group first: a change of group may clear the set-group bit
        // that the mode then puts back. A group that cannot be given leaves
        // the file in one its user never meant to read it: its bits go.
        const bool Group = ::fstat(Fd, &New) != 0 || New.st_gid == Old.st_gid || GiveGroup(Name, Fd, Old.st_gid);
        (void)::fchmod(Fd, Group ? Old.st_mode & 07777 : FileSystemModeInAnotherGroup(Old.st_mode));
    } else if (Narrow && ::fstat(Fd, &New) == 0) {
        const mode_t Widest =
            New.st_gid == Copied.st_gid ? Copied.st_mode & 0777 : FileSystemModeInAnotherGroup(Copied.st_mode);
        (void)::fchmod(Fd, New.st_mode & 0777 & (Widest | 0700));
    }
    KeepCreated(Name, Fd);
    return true;
}

bool FileSystem::Write(const QString& Name, const QByteArray& Bytes)
{
    const int Fd = OpenForWrite(Name);
    if (Fd < 0)
        return false;
    const bool Ok = FileSystemWriteAll(Fd, Bytes.constData(), Bytes.size());
    return ::close(Fd) == 0 && Ok;
}

bool FileSystem::WriteStream(const QString& Name, const TByteProducer& Produce)
{
    QByteArray Bytes;
    if (!Produce([&Bytes](const char* Data, qsizetype Size) {
            Bytes.append(Data, Size);
            return true;
        }))
        return false;
    return Write(Name, Bytes);
}

bool FileSystem::WriteWith(const QString& Name, const TFileWriter& Writer)
{
    return Writer(Name);
}

bool FileSystem::CopyInto(const QString& From, const QString& To)
{
    const int In = ::open(FileSystemPath(From).constData(), O_RDONLY | O_CLOEXEC);
    if (In < 0)
        return false;
    const int Out = ::open(FileSystemPath(To).constData(), O_WRONLY | O_CLOEXEC);
    if (Out < 0) {
        const int Error = errno;
        ::close(In);
        errno = Error;
        return false;
    }
    // Room for all of it first, where the disk can say: a full disk then
    // fails before the first byte, with To as it was.
    struct stat Source {};
    if (::fstat(In, &Source) == 0 && Source.st_size > 0 &&
        ::fallocate(Out, FALLOC_FL_KEEP_SIZE, 0, Source.st_size) != 0 && (errno == ENOSPC || errno == EDQUOT)) {
        const int Error = errno;
        ::close(Out);
        ::close(In);
        errno = Error;
        return false;
    }
    QByteArray Piece(qsizetype(1) << 20, Qt::Uninitialized);
    off_t Length = 0;
    bool Ok = true;
    for (;;) {
        const ssize_t Got = ::read(In, Piece.data(), size_t(Piece.size()));
        if (Got < 0 && errno == EINTR)
            continue;
        if (Got <= 0) {
            Ok = Got == 0;
            break;
        }
        if (!FileSystemWriteAll(Out, Piece.constData(), Got)) {
            Ok = false;
            break;
        }
        Length += Got;
    }
    int Result = Ok ? ::ftruncate(Out, Length) : -1;
    while (Result == 0 && ::fsync(Out) != 0) {
        if (errno != EINTR)
            Result = -1;
    }
    const int Error = errno;
    const bool Closed = ::close(Out) == 0;
    ::close(In);
    errno = Error;
    return Ok && Result == 0 && Closed;
}

bool FileSystem::Fsync(const QString& Name)
{
    // A folder opens read-only; a file is flushed through the same call.
    const int Fd = ::open(FileSystemPath(Name).constData(), O_RDONLY | O_CLOEXEC);
    if (Fd < 0)
        return false;
    int Result;
    do
        Result = ::fsync(Fd);
    while (Result != 0 && errno == EINTR);
    // Some file systems cannot flush a folder; their entries are then as
    // safe as they can be made.
    const bool Ok = Result == 0 || errno == EINVAL;
    return ::close(Fd) == 0 && Ok;
}

bool FileSystem::Rename(const QString& From, const QString& To)
{
    DropCreated(From);
    return ::rename(FileSystemPath(From).constData(), FileSystemPath(To).constData()) == 0;
}

bool FileSystem::Link(const QString& From, const QString& To)
{
    return ::link(FileSystemPath(From).constData(), FileSystemPath(To).constData()) == 0;
}

bool FileSystem::Remove(const QString& Name)
{
    DropCreated(Name);
    return ::unlink(FileSystemPath(Name).constData()) == 0 || errno == ENOENT || errno == ENAMETOOLONG;
}

int FileSystem::Lock(const QString& Name)
{
    const int Fd = ::open(FileSystemPath(Name).constData(), O_RDONLY | O_CLOEXEC);
    if (Fd < 0)
        return -1;
    int Result;
    do
        Result = ::flock(Fd, LOCK_EX);
    while (Result != 0 && errno == EINTR);
    if (Result != 0) {
        const int Error = errno;
        ::close(Fd);
        errno = Error;
        return -1;
    }
    return Fd;
}

void FileSystem::Unlock(int Handle)
{
    if (Handle >= 0)
        ::close(Handle); // closing the descriptor releases its lock
}

bool FileSystem::MayWrite(const QString& Name)
{
    struct stat Info {};
    if (::lstat(FileSystemPath(Name).constData(), &Info) == 0)
        return ::faccessat(AT_FDCWD, FileSystemPath(Name).constData(), W_OK, AT_EACCESS) == 0;
    if (errno != ENOENT)
        return false;
    // A new file: its folder must take one.
    return ::faccessat(AT_FDCWD, FileSystemPath(FolderOf(Name)).constData(), W_OK | X_OK, AT_EACCESS) == 0;
}

FileSystem& FileSystem::Real()
{
    static TRealFileSystem Disk;
    return Disk;
}

FileSystem& Files()
{
    FileSystem* Installed = InstalledFileSystem.load(std::memory_order_acquire);
    return Installed ? *Installed : FileSystem::Real();
}

FileSystem* InstallFileSystem(FileSystem* Files)
{
    return InstalledFileSystem.exchange(Files, std::memory_order_acq_rel);
}

QString FolderOf(const QString& Name)
{
    const qsizetype Slash = Name.lastIndexOf(u'/');
    if (Slash < 0)
        return QStringLiteral(".");
    if (Slash == 0)
        return QStringLiteral("/");
    return Name.left(Slash);
}

QString FitUtf8Bytes(QString Text, qsizetype Bytes)
{
    while (!Text.isEmpty() && Text.toUtf8().size() > Bytes) {
        Text.chop(1);
        if (!Text.isEmpty() && Text.back().isHighSurrogate())
            Text.chop(1);
    }
    return Text;
}

QString MarkedFileName(const QString& Name, QStringView Marker)
{
    // The longest file name of the file systems in use.
    constexpr qsizetype Longest = 255;
    const qsizetype Slash = Name.lastIndexOf(u'/');
    const qsizetype Dot = Name.lastIndexOf(u'.');
    const QString Folder = Name.left(Slash + 1);
    QString Body = Dot <= Slash + 1 ? Name.mid(Slash + 1) : Name.mid(Slash + 1, Dot - Slash - 1);
    QString Ending = Marker.toString() + (Dot <= Slash + 1 ? QString() : Name.mid(Dot));
    if ((Body + Ending).toUtf8().size() <= Longest)
        return Folder + Body + Ending;
    const QString Digest =
        u'~' + QString::fromLatin1(
                   QCryptographicHash::hash(Name.mid(Slash + 1).toUtf8(), QCryptographicHash::Sha1).toHex().left(8));
    // An extension too long to keep goes with the body.
    if (Ending.toUtf8().size() + Digest.size() > Longest / 2) {
        Body = Name.mid(Slash + 1);
        Ending = Marker.toString();
    }
    return Folder + FitUtf8Bytes(Body, Longest - Digest.size() - Ending.toUtf8().size()) + Digest + Ending;
}

namespace {

// The steps of a durable replace around the writing of the temporary file.
bool FileSystemReplace(const QString& Target, const QString& TempName,
                       const std::function<bool(FileSystem& Disk, const QString& Temp)>& WriteTemp,
                       const std::function<bool(const QString& TempName)>& Check, const NewFileMode& Mode)
{
    FileSystem& Disk = Files();
    const QString Temp = TempName.isEmpty() ? MarkedFileName(Target, u"_&TMP") : TempName;
    NewFileMode Made = Mode;
    if (!Made.Private && Made.Like.isEmpty())
        Made.Like = Target;
    QString Lost;
    const auto Examine = [&] {
        if (!Made.Private && QFileInfo::exists(Made.Like))
            Lost = FileModeNotKept(Made.Like, Temp, Target);
        return true;
    };
    bool Ok = false;
    try {
        Ok = Disk.Create(Temp, Made) && WriteTemp(Disk, Temp) && Examine() && Disk.Fsync(Temp) &&
             (!Check || Check(Temp)) && Disk.Rename(Temp, Target);
    } catch (...) {
        // A writer that gave up half-way may have left part of its file.
        Disk.Remove(Temp);
        throw;
    }
    if (!Ok) {
        Disk.Remove(Temp);
        return false;
    }
    // The rename is made; flushing the folder makes it last. A failure here
    // cannot be undone (the old file is gone), so it does not fail the save.
    Disk.Fsync(FolderOf(Target));
    if (!Lost.isEmpty())
        Prompt().ShowMessage(Lost, TPromptKind::Warning);
    return true;
}

} // namespace

bool DurableReplace(const QString& Target, const QByteArray& Bytes,
                    const std::function<bool(const QString& TempName)>& Check, const QString& TempName,
                    const NewFileMode& Mode)
{
    return FileSystemReplace(
        Target, TempName, [&Bytes](FileSystem& Disk, const QString& Temp) { return Disk.Write(Temp, Bytes); },
        Check, Mode);
}

bool DurableReplaceStream(const QString& Target, const TByteProducer& Produce,
                          const std::function<bool(const QString& TempName)>& Check, const NewFileMode& Mode)
{
    return FileSystemReplace(
        Target, QString(),
        [&Produce](FileSystem& Disk, const QString& Temp) { return Disk.WriteStream(Temp, Produce); }, Check,
        Mode);
}

bool DurableReplaceFile(const QString& Target, const TFileWriter& Writer)
{
    return FileSystemReplace(
        Target, QString(),
        [&Writer, &Target](FileSystem& Disk, const QString& Temp) {
            if (!Disk.WriteWith(Temp, Writer))
                return false;
            // A document written again keeps who may read it (a writer
            // that made its file anew lost what Create gave it).
            if (QFileInfo::exists(Target))
                KeepFileMode(Target, Temp);
            return true;
        },
        {}, {});
}

bool KeepFileMode(const QString& From, const QString& To)
{
    struct stat Old {};
    if (::stat(FileSystemPath(From).constData(), &Old) != 0)
        return false;
    struct stat New {};
    const QByteArray Name = FileSystemPath(To);
    // The group first: a change of group may clear the set-group bit that
    // the mode then puts back. A group that cannot be given leaves the file
    // in one its user never meant to read it: its bits go.
    const bool Group = (::stat(Name.constData(), &New) == 0 && New.st_gid == Old.st_gid) ||
                       Files().GiveGroup(To, -1, Old.st_gid);
    const bool Mode =
        ::chmod(Name.constData(), Group ? Old.st_mode & 07777 : FileSystemModeInAnotherGroup(Old.st_mode)) == 0;
    return Group && Mode;
}

QString FileModeNotKept(const QString& From, const QString& To, const QString& Shown)
{
    struct stat Old {};
    struct stat New {};
    if (::stat(FileSystemPath(From).constData(), &Old) != 0 || ::stat(FileSystemPath(To).constData(), &New) != 0)
        return QString();
    const auto Octal = [](mode_t Mode) { return QString::number(Mode & 07777, 8).rightJustified(4, u'0'); };
    const bool GroupLost = New.st_gid != Old.st_gid;
    const bool ModeLost = (New.st_mode & 07777) != (Old.st_mode & 07777);
    if (!GroupLost && !ModeLost)
        return QString();
    // Narrowed for want of its group: nobody reads it who could not before,
    // and the user is told who no longer can.
    if (GroupLost && ModeLost && (New.st_mode & 07777) == FileSystemModeInAnotherGroup(Old.st_mode))
        return QStringLiteral("Karvell saved ") + Shown + QStringLiteral(", but could not give it the group \"") +
               FileSystemGroupName(Old.st_gid) +
               QStringLiteral("\" it had (you may give a file only a group you are a member of). So that the "
                              "group \"%1\" it is in now cannot read what only \"%2\" could, it has the "
                              "permissions %3 in place of %4%5: give it its group again if others are to open it.")
                   .arg(FileSystemGroupName(New.st_gid), FileSystemGroupName(Old.st_gid), Octal(New.st_mode),
                        Octal(Old.st_mode),
                        (New.st_mode & 0077) == 0 ? QStringLiteral(", readable by you alone") : QString());
    QStringList Lost;
    if (GroupLost)
        Lost << QStringLiteral("the group \"%1\" it had (it is now in the group \"%2\": you may give a file only a "
                               "group you are a member of)")
                    .arg(FileSystemGroupName(Old.st_gid), FileSystemGroupName(New.st_gid));
    if (ModeLost)
        Lost << QStringLiteral("the permissions %1 it had (it now has %2: the disk does not keep them)")
                    .arg(Octal(Old.st_mode), Octal(New.st_mode));
    return QStringLiteral("Karvell saved ") + Shown + QStringLiteral(", but could not give it ") +
           Lost.join(QStringLiteral(", nor ")) +
           QStringLiteral(". Whoever could open the file before may not be able to now, or others may: check its "
                          "permissions.");
}

bool HoldsBytes(const QString& Target, const QByteArray& Bytes)
{
    QFile File(Target);
    // The size first: a changed file is most often told by it alone.
    if (!File.open(QIODevice::ReadOnly) || File.size() != Bytes.size())
        return false;
    // Compared a window at a time: a long file is never held twice.
    constexpr qsizetype Window = qsizetype(1) << 20;
    QByteArray Held(std::min(Window, std::max<qsizetype>(Bytes.size(), 1)), Qt::Uninitialized);
    for (qsizetype At = 0; At < Bytes.size();) {
        const qint64 Got = File.read(Held.data(), std::min(Window, Bytes.size() - At));
        if (Got <= 0 || std::memcmp(Held.constData(), Bytes.constData() + At, size_t(Got)) != 0)
            return false;
        At += qsizetype(Got);
    }
    // Nor anything after them (a file grown since its size was read).
    return File.read(Held.data(), 1) == 0 && File.error() == QFile::NoError;
}

bool ReplaceIfChanged(const QString& Target, const QByteArray& Bytes)
{
    return HoldsBytes(Target, Bytes) || DurableReplace(Target, Bytes);
}

bool ReplaceSettingsFile(const QString& Target, const QByteArray& Bytes)
{
    if (!HoldsBytes(Target, Bytes))
        return DurableReplace(Target, Bytes);
    FileSystem& Disk = Files();
    const QString Temp = MarkedFileName(Target, u"_&TMP");
    const bool Ok = Disk.Write(Temp, QByteArray());
    Disk.Remove(Temp);
    return Ok;
}

} // namespace kr
