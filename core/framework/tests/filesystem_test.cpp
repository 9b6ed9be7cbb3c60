// The disk steps that make and fill files: a file made afresh has the mode it
// is to have before its first byte, whatever had its name; a file written in
// place keeps its other names; a durable replace keeps the mode of the file
// it replaces from the start.

#include "core/framework/filesystem.h"
#include "tests/support/filebytes.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/installedfilesystem.h"

#include <QtCore/QFile>
#include <QtCore/QMap>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Reads the name itself through lstat, so a symbolic link is reported as a link and never as the
// file it points to. The call's result is dropped: a name that is not there does not show as an
// error here.
struct stat StatOf(const QString& Name)
{
    struct stat Info {};
    ::lstat(QFile::encodeName(Name).constData(), &Info);
    return Info;
}

// The mask drops the file type and keeps the permission, set-id and sticky bits, so a regular
// file's 0100640 reads as 0640. No real mode is negative, so -1 can stand for a missing name.
int ModeOf(const QString& Name)
{
    struct stat Info {};
    return ::lstat(QFile::encodeName(Name).constData(), &Info) == 0 ? int(Info.st_mode & 07777) : -1;
}

using kr::test::ReadFileBytes;

bool WriteAll(const QString& Name, const QByteArray& Bytes, int Mode)
{
    // The mode is set by chmod after the write because the umask trims the mode a file is made
    // with but not the one chmod sets.
    return kr::test::WriteFileBytes(Name, Bytes) && ::chmod(QFile::encodeName(Name).constData(), mode_t(Mode)) == 0;
}

// The mode any new file gets here.
int NewFileDefault()
{
    // The mask can only be read by setting it, so 022 goes in for a moment and the old mask goes
    // straight back. It belongs to the whole process: no other thread should make files in
    // between. With a mask of 022 the answer is 0644, with 077 it is 0600.
    const mode_t Mask = ::umask(022);
    ::umask(Mask);
    return int(0666 & ~Mask);
}

// The real disk, with the mode each file had as Write began to fill it
// (-1: not there, the write made it).
class TModeAtWrite final : public TInstalledFileSystem
{
public:
    // Keyed by the name written, so a second write to one name replaces its entry instead of
    // adding one.
    QMap<QString, int> Modes;
    bool Write(const QString& Name, const QByteArray& Bytes) override
    {
        // Must come before the real write; read afterwards, it could not tell a file that was
        // private all along from one narrowed at the end.
        Modes[Name] = ModeOf(Name);
        return FileSystem::Write(Name, Bytes);
    }
    // Groups this user is not in.
    bool GroupsRefused = false;
    bool GiveGroup(const QString& Name, int Fd, unsigned Group) override
    {
        if (GroupsRefused) {
            // Callers see what a refused chown leaves behind: false, with errno set to EPERM.
            errno = EPERM;
            return false;
        }
        return FileSystem::GiveGroup(Name, Fd, Group);
    }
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
        // Removing a link takes away the link and not its target, so a link left at Made by the
        // round before goes without touching Victim.
        QFile::remove(Like);
        QFile::remove(Made);
        QFile::remove(Victim);
        if (C.LikeMode >= 0)
            ASSERT_TRUE(WriteAll(Like, "the case", C.LikeMode));
        // Written anew each round, so the check on its text at the end speaks for this case alone.
        ASSERT_TRUE(WriteAll(Victim, "someone's file", 0644));
        const QString Second = Dir.filePath(QStringLiteral("second name"));
        // link() fails when the new name is already there, so the last round's must go first.
        QFile::remove(Second);
        if (QByteArray(C.Before) == "file") {
            ASSERT_TRUE(WriteAll(Made, "part of an old save", 0644));
            // Both names now share one inode. Emptying the old file and reusing it would empty
            // Second too, which the last check of the round would show.
            ASSERT_EQ(::link(QFile::encodeName(Made).constData(), QFile::encodeName(Second).constData()), 0);
        } else if (QByteArray(C.Before) == "link") {
            ASSERT_EQ(::symlink(QFile::encodeName(Victim).constData(), QFile::encodeName(Made).constData()), 0);
        }
        ASSERT_TRUE(kr::Files().Create(Made, {C.LikeMode >= 0 ? Like : QString(), C.Private}));
        // A link still standing at Made fails here, even one that leads to a regular file.
        EXPECT_TRUE(S_ISREG(StatOf(Made).st_mode));
        EXPECT_EQ(StatOf(Made).st_size, 0);
        // Checked while the file is still empty, so the first byte cannot have gone in under a
        // wider mode.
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
    // The new text is 1000 bytes, between the two old lengths. Over 3000 bytes the file must be
    // cut, or 2000 old ones would trail behind; over 5 it must grow.
    for (const QByteArray& Old : {QByteArray(3000, 'o'), QByteArray("short")}) {
        SCOPED_TRACE(Old.size());
        QFile::remove(To);
        QFile::remove(Other);
        ASSERT_TRUE(WriteAll(From, QByteArray(1000, 'n'), 0600));
        ASSERT_TRUE(WriteAll(To, Old, 0640));
        ASSERT_EQ(::link(QFile::encodeName(To).constData(), QFile::encodeName(Other).constData()), 0);
        // A copy that renamed a new file over To would change this inode and leave Other with the
        // old text.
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
        bool OtherGroup; // the target's group is one this user may not give
        int Expected;
    };
    const Case Cases[] = {
        {"a private file", 0600, false, false, 0600},
        {"a file shared with the group", 0640, false, false, 0640},
        {"a new file", -1, false, false, NewFileDefault()},
        {"made private", 0644, true, false, 0600},
        {"a group that cannot be given", 0640, false, true, 0600},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        QFile::remove(Target);
        if (C.TargetMode >= 0)
            ASSERT_TRUE(WriteAll(Target, "old", C.TargetMode));
        // uid_t(-1) leaves the owner alone and changes only the group. A user who can do this
        // could probably give the group to the new file as well, which is why Disk is told to
        // refuse it.
        if (C.OtherGroup && ::chown(QFile::encodeName(Target).constData(), uid_t(-1), ::getegid() + 4321) != 0)
            continue; // this user may not make such a file to begin with
        TScriptedPrompt Prompts;
        // Made anew each round, so Modes starts empty and its one entry comes from this replace.
        TModeAtWrite Disk;
        Disk.GroupsRefused = C.OtherGroup;
        ASSERT_TRUE(kr::DurableReplace(Target, "new", {}, {}, {QString(), C.Private}));
        ASSERT_EQ(Disk.Modes.size(), 1);
        // The mode during the write and the mode at the end are checked apart: a file filled at
        // 0644 and then narrowed to 0600 would pass only the second.
        EXPECT_EQ(Disk.Modes.first(), C.Expected) << "as the bytes went in";
        EXPECT_EQ(ModeOf(Target), C.Expected);
        EXPECT_EQ(ReadFileBytes(Target), "new");
        // What could not be kept is said, naming the file.
        ASSERT_EQ(Prompts.Messages.size(), C.OtherGroup ? 1 : 0);
        if (C.OtherGroup)
            EXPECT_TRUE(Prompts.Messages[0].contains(Target)) << Prompts.Messages[0].toStdString();
    }
}

TEST(FileSystem, TheBytesGoIntoTheFileCreateMadeWhateverHasItsNameSince)
{
    const QTemporaryDir Dir;
    const QString Made = Dir.filePath(QStringLiteral("case_&TMP.krxd"));
    const QString Kept = Dir.filePath(QStringLiteral("kept"));
    const QString Planted = Dir.filePath(QStringLiteral("planted"));
    for (const bool Streamed : {false, true}) {
        SCOPED_TRACE(Streamed ? "written piece by piece" : "written whole");
        QFile::remove(Made);
        QFile::remove(Kept);
        ASSERT_TRUE(kr::Files().Create(Made, {}));
        // Another user of a shared folder gives the name to a file of theirs.
        ASSERT_EQ(::link(QFile::encodeName(Made).constData(), QFile::encodeName(Kept).constData()), 0);
        ASSERT_TRUE(WriteAll(Planted, "theirs", 0666));
        // The rename puts the planted file at Made in one step, while the created file lives on
        // under Kept. From here, opening Made by name reaches the wrong file, so the write has to
        // go to the one Create made.
        ASSERT_EQ(::rename(QFile::encodeName(Planted).constData(), QFile::encodeName(Made).constData()), 0);
        const QByteArray Bytes("the private case");
        ASSERT_TRUE(Streamed ? kr::Files().WriteStream(Made, [&](const kr::TByteSink& Sink) {
            return Sink(Bytes.constData(), Bytes.size());
        })
                             : kr::Files().Write(Made, Bytes));
        EXPECT_EQ(ReadFileBytes(Made), "theirs") << "their file never sees the bytes";
        EXPECT_EQ(ReadFileBytes(Kept), Bytes);
    }
}

TEST(FileSystem, AMarkedNameFitsTheDiskAndTellsLongNamesApart)
{
    struct Case
    {
        const char* Name;
        QString A, B; // file names
    };
    // The pairs differ only in the last letter before the extension, or the last of the extension,
    // where cutting to make room for the mark could make them equal. The accented letters take two
    // bytes each, so 123 of them fill 246 bytes, and a limit counted in characters would let the
    // marked name through too long.
    const Case Cases[] = {
        {"short", QStringLiteral("case.krxd"), QStringLiteral("case2.krxd")},
        {"255 bytes", QString(250, u'n') + QStringLiteral(".krxd"), QString(249, u'n') + QStringLiteral("m.krxd")},
        {"251 bytes of two-byte letters",
         QString(123, QChar(0xe9)) + QStringLiteral("a.krxd"), QString(123, QChar(0xe9)) + QStringLiteral("b.krxd")},
        {"a long extension", QStringLiteral("a.") + QString(252, u'x'), QStringLiteral("a.") + QString(251, u'x') + u'y'},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        const QString A = kr::MarkedFileName(QStringLiteral("/some/folder/") + C.A, u"_&TMP");
        const QString B = kr::MarkedFileName(QStringLiteral("/some/folder/") + C.B, u"_&TMP");
        EXPECT_NE(A, B);
        EXPECT_TRUE(A.startsWith(QLatin1String("/some/folder/")));
        // The folder part is 13 characters; the limit of 255 bytes holds for the file name alone.
        EXPECT_LE(A.mid(13).toUtf8().size(), 255);
        EXPECT_LE(B.mid(13).toUtf8().size(), 255);
        EXPECT_TRUE(A.contains(QLatin1String("_&TMP")));
    }
    // A name with room to spare is not shortened: the mark goes in just before the extension.
    EXPECT_EQ(kr::MarkedFileName(QStringLiteral("/f/case.krxd"), u"_&TMP"), QStringLiteral("/f/case_&TMP.krxd"));
}
