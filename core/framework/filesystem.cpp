#include "core/framework/filesystem.h"

#include <QtCore/QFile>
#include <QtCore/QFileInfo>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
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

// The real disk: the pieces of a streamed file go out as they come.
class TRealFileSystem final : public kr::FileSystem
{
public:
    bool WriteStream(const QString& Name, const kr::TByteProducer& Produce) override
    {
        const int Fd = ::open(FileSystemPath(Name).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        if (Fd < 0)
            return false;
        const bool Ok = Produce([Fd](const char* Data, qsizetype Size) { return FileSystemWriteAll(Fd, Data, Size); });
        return ::close(Fd) == 0 && Ok;
    }
};

} // namespace

namespace kr {

FileSystem::~FileSystem() = default;

bool FileSystem::Write(const QString& Name, const QByteArray& Bytes)
{
    const int Fd = ::open(FileSystemPath(Name).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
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
    return ::rename(FileSystemPath(From).constData(), FileSystemPath(To).constData()) == 0;
}

bool FileSystem::Link(const QString& From, const QString& To)
{
    return ::link(FileSystemPath(From).constData(), FileSystemPath(To).constData()) == 0;
}

bool FileSystem::Remove(const QString& Name)
{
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
        ::close(Fd);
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

QString MarkedFileName(const QString& Name, QStringView Marker)
{
    const qsizetype Slash = Name.lastIndexOf(u'/');
    const qsizetype Dot = Name.lastIndexOf(u'.');
    if (Dot <= Slash + 1)
        return Name + Marker.toString();
    return Name.left(Dot) + Marker.toString() + Name.mid(Dot);
}

namespace {

// The steps of a durable replace around the writing of the temporary file.
bool FileSystemReplace(const QString& Target, const QString& TempName,
                       const std::function<bool(FileSystem& Disk, const QString& Temp)>& WriteTemp,
                       const std::function<bool(const QString& TempName)>& Check)
{
    FileSystem& Disk = Files();
    const QString Temp = TempName.isEmpty() ? MarkedFileName(Target, u"_&TMP") : TempName;
    bool Ok = false;
    try {
        Ok = WriteTemp(Disk, Temp) && Disk.Fsync(Temp) && (!Check || Check(Temp)) && Disk.Rename(Temp, Target);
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
    return true;
}

} // namespace

bool DurableReplace(const QString& Target, const QByteArray& Bytes,
                    const std::function<bool(const QString& TempName)>& Check, const QString& TempName)
{
    return FileSystemReplace(
        Target, TempName, [&Bytes](FileSystem& Disk, const QString& Temp) { return Disk.Write(Temp, Bytes); },
        Check);
}

bool DurableReplaceStream(const QString& Target, const TByteProducer& Produce,
                          const std::function<bool(const QString& TempName)>& Check)
{
    return FileSystemReplace(
        Target, QString(),
        [&Produce](FileSystem& Disk, const QString& Temp) { return Disk.WriteStream(Temp, Produce); }, Check);
}

bool DurableReplaceFile(const QString& Target, const TFileWriter& Writer)
{
    return FileSystemReplace(
        Target, QString(),
        [&Writer, &Target](FileSystem& Disk, const QString& Temp) {
            if (!Disk.WriteWith(Temp, Writer))
                return false;
            // A document written again keeps who may read it.
            if (QFileInfo::exists(Target))
                KeepFileMode(Target, Temp);
            return true;
        },
        {});
}

bool KeepFileMode(const QString& From, const QString& To)
{
    struct stat Old {};
    if (::stat(FileSystemPath(From).constData(), &Old) != 0)
        return false;
    const QByteArray Name = FileSystemPath(To);
    // The group first: a change of group may clear the set-group bit that
    // the mode then puts back.
    if (::chown(Name.constData(), static_cast<uid_t>(-1), Old.st_gid) != 0 && errno != EPERM)
        return false;
    return ::chmod(Name.constData(), Old.st_mode & 07777) == 0;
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
