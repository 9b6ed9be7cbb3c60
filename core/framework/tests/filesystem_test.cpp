// The disk steps that make and fill files: a file made afresh has the mode it
// is to have before its first byte, whatever had its name; a file written in
// place keeps its other names; a durable replace keeps the mode of the file
// it replaces from the start.

#include "core/framework/filesystem.h"
#include "tests/support/filebytes.h"

#include <QtCore/QFile>
#include <QtCore/QMap>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

struct stat StatOf(const QString& Name)
{
    struct stat Info {};
    ::lstat(QFile::encodeName(Name).constData(), &Info);
    return Info;
}

int ModeOf(const QString& Name)
{
    struct stat Info {};
    return ::lstat(QFile::encodeName(Name).constData(), &Info) == 0 ? int(Info.st_mode & 07777) : -1;
}

using kr::test::ReadFileBytes;

bool WriteAll(const QString& Name, const QByteArray& Bytes, int Mode)
{
    return kr::test::WriteFileBytes(Name, Bytes) && ::chmod(QFile::encodeName(Name).constData(), mode_t(Mode)) == 0;
}

// The mode any new file gets here.
int NewFileDefault()
{
    const mode_t Mask = ::umask(022);
    ::umask(Mask);
    return int(0666 & ~Mask);
}

// The real disk, with the mode each file had as Write began to fill it
// (-1: not there, the write made it).
class TModeAtWrite final : public kr::FileSystem
{
public:
    TModeAtWrite() { FPrevious = kr::InstallFileSystem(this); }
    ~TModeAtWrite() override { kr::InstallFileSystem(FPrevious); }
    TModeAtWrite(const TModeAtWrite&) = delete;
    TModeAtWrite& operator=(const TModeAtWrite&) = delete;

    QMap<QString, int> Modes;
    bool Write(const QString& Name, const QByteArray& Bytes) override
    {
        Modes[Name] = ModeOf(Name);
        return FileSystem::Write(Name, Bytes);
    }

private:
    kr::FileSystem* FPrevious = nullptr;
};

} // namespace

TEST(FileSystem, AFileMadeAfreshHasItsModeBeforeItsFirstByteWhateverHadItsName)
{
    const QTemporaryDir Dir;
    const QString Like = Dir.filePath(QStringLiteral("case.krxd"));
    const QString Made = Dir.filePath(QStringLiteral("case_&TMP.krxd"));
    const QString Victim = Dir.filePath(QStringLiteral("victim"));
    struct Case
    {
        const char* Name;
        int LikeMode; // -1: no such file
        bool Private;
        const char* Before; // "", "file" (0644, with a second name) or "link" (to Victim)
        int Expected;
    };
    const Case Cases[] = {
        {"private like its file", 0600, false, "", 0600},
        {"shared with the group like its file", 0640, false, "", 0640},
        {"no file to take after", -1, false, "", NewFileDefault()},
        {"private whatever its file", 0644, true, "", 0600},
        {"a part-copy with a second name was there", 0600, false, "file", 0600},
        {"a link was planted there", 0600, false, "link", 0600},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        QFile::remove(Like);
        QFile::remove(Made);
        QFile::remove(Victim);
        if (C.LikeMode >= 0)
            ASSERT_TRUE(WriteAll(Like, "the case", C.LikeMode));
        ASSERT_TRUE(WriteAll(Victim, "someone's file", 0644));
        const QString Second = Dir.filePath(QStringLiteral("second name"));
        QFile::remove(Second);
        if (QByteArray(C.Before) == "file") {
            ASSERT_TRUE(WriteAll(Made, "part of an old save", 0644));
            ASSERT_EQ(::link(QFile::encodeName(Made).constData(), QFile::encodeName(Second).constData()), 0);
        } else if (QByteArray(C.Before) == "link") {
            ASSERT_EQ(::symlink(QFile::encodeName(Victim).constData(), QFile::encodeName(Made).constData()), 0);
        }
        ASSERT_TRUE(kr::Files().Create(Made, {C.LikeMode >= 0 ? Like : QString(), C.Private}));
        EXPECT_TRUE(S_ISREG(StatOf(Made).st_mode));
        EXPECT_EQ(StatOf(Made).st_size, 0);
        EXPECT_EQ(ModeOf(Made), C.Expected);
        ASSERT_TRUE(kr::Files().Write(Made, "new bytes"));
        EXPECT_EQ(ModeOf(Made), C.Expected) << "the write keeps it";
        EXPECT_EQ(ReadFileBytes(Victim), "someone's file");
        if (QByteArray(C.Before) == "file")
            EXPECT_EQ(ReadFileBytes(Second), "part of an old save");
    }
}

TEST(FileSystem, AFileWrittenInPlaceKeepsItsOtherNamesModeAndLength)
{
    const QTemporaryDir Dir;
    const QString From = Dir.filePath(QStringLiteral("new"));
    const QString To = Dir.filePath(QStringLiteral("case"));
    const QString Other = Dir.filePath(QStringLiteral("other name"));
    for (const QByteArray& Old : {QByteArray(3000, 'o'), QByteArray("short")}) {
        SCOPED_TRACE(Old.size());
        QFile::remove(To);
        QFile::remove(Other);
        ASSERT_TRUE(WriteAll(From, QByteArray(1000, 'n'), 0600));
        ASSERT_TRUE(WriteAll(To, Old, 0640));
        ASSERT_EQ(::link(QFile::encodeName(To).constData(), QFile::encodeName(Other).constData()), 0);
        const ino_t Inode = StatOf(To).st_ino;
        ASSERT_TRUE(kr::Files().CopyInto(From, To));
        EXPECT_EQ(ReadFileBytes(To), QByteArray(1000, 'n'));
        EXPECT_EQ(ReadFileBytes(Other), QByteArray(1000, 'n'));
        EXPECT_EQ(StatOf(To).st_ino, Inode);
        EXPECT_EQ(ModeOf(To), 0640);
    }
}

TEST(FileSystem, ADurableReplaceIsAsPrivateAsItsTargetFromTheFirstByte)
{
    const QTemporaryDir Dir;
    const QString Target = Dir.filePath(QStringLiteral("settings.xml"));
    struct Case
    {
        const char* Name;
        int TargetMode; // -1: none yet
        bool Private;
        int Expected;
    };
    const Case Cases[] = {
        {"a private file", 0600, false, 0600},
        {"a file shared with the group", 0640, false, 0640},
        {"a new file", -1, false, NewFileDefault()},
        {"made private", 0644, true, 0600},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        QFile::remove(Target);
        if (C.TargetMode >= 0)
            ASSERT_TRUE(WriteAll(Target, "old", C.TargetMode));
        TModeAtWrite Disk;
        ASSERT_TRUE(kr::DurableReplace(Target, "new", {}, {}, {QString(), C.Private}));
        ASSERT_EQ(Disk.Modes.size(), 1);
        EXPECT_EQ(Disk.Modes.first(), C.Expected) << "as the bytes went in";
        EXPECT_EQ(ModeOf(Target), C.Expected);
        EXPECT_EQ(ReadFileBytes(Target), "new");
    }
}
