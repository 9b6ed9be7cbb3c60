// Saving a case file on a real disk watched step by step: who may read each
// file while its bytes go in, which file a linked name leads to, the
// backups' names, the files a user may not write, files with other names,
// changes that keep the size and time, and the messages of a save that
// cannot be made.

#include "core/casefile/file.h"
#include "core/casefile/filedisk.h"
#include "core/casefile/filehub.h"
#include "core/casefile/fileformat.h"
#include "core/framework/filesystem.h"
#include "core/model/notes.h"
#include "tests/support/filebytes.h"
#include "tests/support/recordingui.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"
#include "tests/support/installedfilesystem.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QMap>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using kr::test::ReadFileBytes;

void SaveTestWrite(const QString& Name, const QByteArray& Bytes)
{
    ASSERT_TRUE(kr::test::WriteFileBytes(Name, Bytes));
}

// The real disk, watched: the mode each file had when its bytes were
// written (-1: it was not there, so the write made it with the mode of any
// new file), links into one folder refused as between two disks, chosen
// steps refused with a chosen reason, and files this user may not write.
class TWatchedDisk final : public TInstalledFileSystem
{
public:
    QMap<QString, int> ModeAtWrite; // by full name
    QString OtherDisk;              // a folder on another file system
    QStringList NotMine;            // names MayWrite refuses
    // The errno a step ("create", "write", "remove", "link", "rename") on a
    // name fails with; 0: it is taken.
    std::function<int(QStringView What, const QString& Name)> Refuse;
    // Runs after each Create (a disk that does not keep what it was given).
    std::function<void(const QString& Name)> AfterCreate;

    bool Create(const QString& Name, const kr::NewFileMode& Mode) override
    {
        if (!Taken(u"create", Name))
            return false;
        const bool Made = FileSystem::Create(Name, Mode);
        if (Made && AfterCreate)
            AfterCreate(Name);
        return Made;
    }
    bool Write(const QString& Name, const QByteArray& Bytes) override
    {
        if (!Taken(u"write", Name))
            return false;
        struct stat Info {};
        ModeAtWrite[Name] = ::lstat(QFile::encodeName(Name).constData(), &Info) == 0 ? int(Info.st_mode & 07777) : -1;
        return FileSystem::Write(Name, Bytes);
    }
    bool Remove(const QString& Name) override { return Taken(u"remove", Name) && FileSystem::Remove(Name); }
    bool Rename(const QString& From, const QString& To) override
    {
        return Taken(u"rename", To) && FileSystem::Rename(From, To);
    }
    bool Link(const QString& From, const QString& To) override
    {
        if (!Taken(u"link", To))
            return false;
        if (!OtherDisk.isEmpty() && kr::FolderOf(To) == OtherDisk) {
            errno = EXDEV;
            return false;
        }
        return FileSystem::Link(From, To);
    }
    // Writes this many bytes into the file, then fails (a disk that gave
    // out half-way through a write in place); negative: the real copy.
    qsizetype CopyGivesOutAfter = -1;
    bool CopyInto(const QString& From, const QString& To) override
    {
        if (CopyGivesOutAfter < 0)
            return FileSystem::CopyInto(From, To);
        QFile In(From);
        QFile Out(To);
        if (In.open(QIODevice::ReadOnly) && Out.open(QIODevice::ReadWrite))
            Out.write(In.read(CopyGivesOutAfter));
        errno = EIO;
        return false;
    }
    bool MayWrite(const QString& Name) override
    {
        if (NotMine.contains(Name)) {
            errno = EACCES;
            return false;
        }
        return FileSystem::MayWrite(Name);
    }
    // A disk without locks (flock fails), and groups this user is not in.
    bool NoLocks = false;
    bool GroupsRefused = false;
    int Lock(const QString& Name) override
    {
        if (NoLocks) {
            errno = ENOLCK;
            return -1;
        }
        return FileSystem::Lock(Name);
    }
    bool GiveGroup(const QString& Name, int Fd, unsigned Group) override
    {
        if (GroupsRefused) {
            errno = EPERM;
            return false;
        }
        return FileSystem::GiveGroup(Name, Fd, Group);
    }

private:
    bool Taken(QStringView What, const QString& Name)
    {
        if (const int Error = Refuse ? Refuse(What, Name) : 0) {
            errno = Error;
            return false;
        }
        return true;
    }
};

int ModeOf(const QString& Name)
{
    struct stat Info {};
    return ::stat(QFile::encodeName(Name).constData(), &Info) == 0 ? int(Info.st_mode & 07777) : -1;
}

struct stat StatOf(const QString& Name)
{
    struct stat Info {};
    ::stat(QFile::encodeName(Name).constData(), &Info);
    return Info;
}

class CaseFileSave : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterCaseFileClasses();
        ASSERT_TRUE(Dir.isValid());
        FPrevious = InstallFileUIService(&FileHub);
        FileHub.SetNoOfBackups(3);
        File = std::make_unique<TFile>();
        // The file's own parts only: a bill's export choices belong to a
        // library above this one, and what is tested here is the disk.
        File->Bills()->Clear();
        File->LetterNotes()->AddNote(QStringLiteral("Chase the client"), false);
    }
    void TearDown() override { InstallFileUIService(FPrevious); }

    QString Path(const QString& Name) const { return Dir.path() + u'/' + Name; }
    QString Target() const { return Path(QStringLiteral("case.krxd")); }

    // A save of the document with something new in it.
    bool Save(const QString& Name, const QString& Pad = QStringLiteral("new"), kr::TSaveCheck* Check = nullptr)
    {
        File->SetScratchPad(Pad);
        return kr::DoSaveCaseFile(*File, QStringLiteral("User Save"), Name, false, Check);
    }
    // The same as the timer would save it.
    bool AutoSave(const QString& Name, kr::TSaveCheck& Check)
    {
        Check.Unattended = true;
        return Save(Name, QStringLiteral("autosaved"), &Check);
    }

    TRecordingUI Hub;
    TTestKarvell App;
    TFileUIService FileHub;
    TScriptedPrompt Prompts;
    QTemporaryDir Dir;
    std::unique_ptr<TFile> File;

private:
    TFileUIService* FPrevious = nullptr;
};

} // namespace

TEST_F(CaseFileSave, EveryFileASaveWritesIsAsPrivateAsTheCaseBeforeItsFirstByte)
{
    struct Case
    {
        const char* Name;
        int Mode;
        bool PartCopyLeft;   // a killed save's temporary file, 0644
        bool BackupsElsewhere; // a backups folder on another disk
    };
    const Case Cases[] = {
        {"private", 0600, false, false},
        {"shared with the group", 0640, false, false},
        {"private, a killed save's part-copy beside it", 0600, true, false},
        {"private, backups on another disk", 0600, false, true},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        const QTemporaryDir Folder;
        const QString Name = Folder.path() + QStringLiteral("/case.krxd");
        const QString Backups = Folder.path() + QStringLiteral("/backups");
        ASSERT_TRUE(QDir().mkpath(Backups));
        FileHub.SetBackupsPath(C.BackupsElsewhere ? Backups : QString());
        ASSERT_TRUE(Save(Name, QStringLiteral("first")));
        ASSERT_EQ(::chmod(QFile::encodeName(Name).constData(), mode_t(C.Mode)), 0);
        if (C.PartCopyLeft) {
            SaveTestWrite(kr::TempSaveFileName(Name), QByteArray(4096, 'x'));
            ASSERT_EQ(::chmod(QFile::encodeName(kr::TempSaveFileName(Name)).constData(), 0644), 0);
        }
        TWatchedDisk Disk;
        Disk.OtherDisk = C.BackupsElsewhere ? Backups : QString();
        ASSERT_TRUE(Save(Name));
        // The new file, the rotation's journal and (on another disk) the
        // copy that becomes backup 01.
        ASSERT_TRUE(Disk.ModeAtWrite.contains(kr::TempSaveFileName(Name)));
        ASSERT_EQ(Disk.ModeAtWrite.size(), C.BackupsElsewhere ? 3 : 2);
        for (auto It = Disk.ModeAtWrite.cbegin(); It != Disk.ModeAtWrite.cend(); ++It)
            EXPECT_EQ(It.value(), C.Mode) << It.key().toStdString() << " as its bytes were written";
        EXPECT_EQ(ModeOf(Name), C.Mode);
        EXPECT_EQ(ModeOf(kr::BackupFileName(*File, 1)), C.Mode) << "backup 01";
        EXPECT_TRUE(Prompts.Messages.isEmpty()) << Prompts.Messages.join(u'|').toStdString();
    }
}

TEST_F(CaseFileSave, AModeTheDiskDoesNotKeepIsSaid)
{
    ASSERT_TRUE(Save(Target(), QStringLiteral("first")));
    ASSERT_EQ(::chmod(QFile::encodeName(Target()).constData(), 0600), 0);
    TWatchedDisk Disk;
    Disk.AfterCreate = [](const QString& Name) { ::chmod(QFile::encodeName(Name).constData(), 0644); };
    ASSERT_TRUE(Save(Target()));
    ASSERT_EQ(Prompts.Messages.size(), 1);
    EXPECT_TRUE(Prompts.Messages[0].contains(Target()) && Prompts.Messages[0].contains(QLatin1String("0600")) &&
                Prompts.Messages[0].contains(QLatin1String("0644")))
        << Prompts.Messages[0].toStdString();
}

TEST_F(CaseFileSave, AKilledSavesTemporaryFileIsGoneWhenTheFileIsOpened)
{
    ASSERT_TRUE(Save(Target()));
    const QString Temp = kr::TempSaveFileName(Target());
    SaveTestWrite(Temp, QByteArray(4096, 'x'));
    TFile Opened;
    Opened.SetFilename(Target());
    ASSERT_TRUE(Opened.LoadFile(false, false));
    EXPECT_FALSE(QFileInfo::exists(Temp));
    EXPECT_TRUE(Prompts.Messages.isEmpty()) << Prompts.Messages.join(u'|').toStdString();
}

TEST_F(CaseFileSave, ARelativeLinkInALinkedFolderIsFollowedFromTheFolderItIsIn)
{
    // home/cases -> ../phys/cases, and in it case.krxd -> ../real/case.krxd:
    // the system opens phys/real/case.krxd; home/real/case.krxd is another
    // file that the spelling of the path alone would lead to.
    for (const char* Folder : {"home", "phys/cases", "phys/real", "real"})
        ASSERT_TRUE(QDir().mkpath(Path(QString::fromLatin1(Folder))));
    ASSERT_EQ(::symlink("../phys/cases", QFile::encodeName(Path("home/cases")).constData()), 0);
    ASSERT_EQ(::symlink("../real/case.krxd", QFile::encodeName(Path("phys/cases/case.krxd")).constData()), 0);
    const QString Spelt = Path(QStringLiteral("home/cases/case.krxd"));
    const QString Real = Path(QStringLiteral("phys/real/case.krxd"));
    const QString Unrelated = Path(QStringLiteral("home/real/case.krxd"));
    QDir().mkpath(Path(QStringLiteral("home/real")));
    SaveTestWrite(Unrelated, "another case");
    EXPECT_EQ(kr::LinkedFileName(Spelt), Real);

    ASSERT_TRUE(Save(Spelt, QStringLiteral("first")));
    const QByteArray First = ReadFileBytes(Real);
    ASSERT_TRUE(Save(Spelt));
    EXPECT_EQ(ReadFileBytes(Unrelated), "another case");
    EXPECT_EQ(ReadFileBytes(Spelt), ReadFileBytes(Real));
    EXPECT_NE(ReadFileBytes(Real), First);
    EXPECT_TRUE(QFileInfo(Path(QStringLiteral("phys/cases/case.krxd"))).isSymLink()) << "the link stays";
    EXPECT_TRUE(Prompts.Messages.isEmpty()) << Prompts.Messages.join(u'|').toStdString();
}

TEST_F(CaseFileSave, TwoLongNamesThatDifferAtTheirEndsKeepTwoSeries)
{
    const QString Backups = Path(QStringLiteral("backups"));
    struct Case
    {
        const char* Name;
        bool OwnFolder;
        int NameBytes; // the whole file name, extension and all
    };
    const Case Cases[] = {
        {"in a backups folder of its own", true, 248},
        {"beside the file", false, 254},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        FileHub.SetBackupsPath(C.OwnFolder ? Backups : QString());
        const QString Stem(C.NameBytes - 6, u'n');
        const QString A = Path(Stem + QStringLiteral("a.krxd"));
        const QString B = Path(Stem + QStringLiteral("b.krxd"));
        for (int Number : {1, 3}) {
            const QString OfA = kr::BackupFileName(A, Number);
            const QString OfB = kr::BackupFileName(B, Number);
            EXPECT_NE(OfA, OfB);
            EXPECT_LE(QFileInfo(OfA).fileName().toUtf8().size(), 255);
            EXPECT_LE(QFileInfo(OfB).fileName().toUtf8().size(), 255);
        }
    }
    // Names that fit are as they always were.
    FileHub.SetBackupsPath(QString());
    EXPECT_EQ(kr::BackupFileName(Target(), 1), Path(QStringLiteral("case.c01")));
}

TEST_F(CaseFileSave, AFileThisUserMayNotWriteIsAskedAbout)
{
    ASSERT_TRUE(Save(Target(), QStringLiteral("first")));
    // Writable by its mode, by its owner, who is another user.
    ASSERT_EQ(::chmod(QFile::encodeName(Target()).constData(), 0644), 0);
    const QByteArray Theirs = ReadFileBytes(Target());
    TWatchedDisk Disk;
    Disk.NotMine << Target();
    Prompts.Script({TPromptAnswer::No});
    EXPECT_FALSE(Save(Target()));
    ASSERT_EQ(Prompts.Questions.size(), 1);
    EXPECT_TRUE(Prompts.Questions[0].contains(Target())) << Prompts.Questions[0].toStdString();
    EXPECT_EQ(ReadFileBytes(Target()), Theirs);
    Prompts.Script({TPromptAnswer::Yes});
    EXPECT_TRUE(Save(Target()));
    EXPECT_NE(ReadFileBytes(Target()), Theirs);
    EXPECT_EQ(Prompts.Questions.size(), 2);
}

TEST_F(CaseFileSave, AFileWithOtherNamesKeepsThemAndTheyHoldTheSave)
{
    for (int Backups : {0, 3}) {
        SCOPED_TRACE(Backups);
        FileHub.SetNoOfBackups(Backups);
        const QTemporaryDir Folder;
        const QString Name = Folder.path() + QStringLiteral("/case.krxd");
        const QString Other = Folder.path() + QStringLiteral("/other name.krxd");
        ASSERT_TRUE(Save(Name, QStringLiteral("first")));
        const QByteArray Old = ReadFileBytes(Name);
        ASSERT_EQ(::link(QFile::encodeName(Name).constData(), QFile::encodeName(Other).constData()), 0);
        const ino_t Inode = StatOf(Name).st_ino;
        ASSERT_TRUE(Save(Name));
        const QByteArray New = ReadFileBytes(Name);
        EXPECT_NE(New, Old);
        EXPECT_EQ(ReadFileBytes(Other), New) << "the other name sees the save";
        EXPECT_EQ(StatOf(Name).st_ino, Inode);
        EXPECT_EQ(StatOf(Name).st_nlink, nlink_t(2));
        if (Backups > 0) {
            const QString Backup = kr::BackupFileName(*File, 1);
            EXPECT_EQ(ReadFileBytes(Backup), Old);
            EXPECT_NE(StatOf(Backup).st_ino, Inode) << "backup 01 is a copy, not a third name";
        }
        EXPECT_FALSE(QFileInfo::exists(kr::TempSaveFileName(Name)));
        EXPECT_FALSE(QFileInfo::exists(kr::MarkedFileName(Name, u"_&ROT")));
        EXPECT_TRUE(Prompts.Messages.isEmpty()) << Prompts.Messages.join(u'|').toStdString();
        // And the next save sees nothing changed behind its back.
        EXPECT_TRUE(Save(Name, QStringLiteral("newer")));
        EXPECT_EQ(ReadFileBytes(Other), ReadFileBytes(Name));
    }
}

TEST_F(CaseFileSave, AWriteInPlaceThatStopsHalfWayIsFinishedWhenTheFileIsOpened)
{
    FileHub.SetNoOfBackups(2);
    const QString Other = Path(QStringLiteral("other name.krxd"));
    ASSERT_TRUE(Save(Target(), QStringLiteral("first")));
    const QByteArray Old = ReadFileBytes(Target());
    ASSERT_EQ(::link(QFile::encodeName(Target()).constData(), QFile::encodeName(Other).constData()), 0);
    QByteArray New;
    {
        TWatchedDisk Disk;
        Disk.CopyGivesOutAfter = 100;
        EXPECT_FALSE(Save(Target(), QString(5000, u'x')));
        New = ReadFileBytes(kr::TempSaveFileName(Target()));
    }
    ASSERT_EQ(Prompts.Messages.size(), 1);
    EXPECT_TRUE(Prompts.Messages[0].contains(Target()) && Prompts.Messages[0].contains(kr::TempSaveFileName(Target())))
        << Prompts.Messages[0].toStdString();
    ASSERT_GT(New.size(), 100);
    EXPECT_NE(ReadFileBytes(Target()), Old) << "part-written";
    TFile Opened;
    Opened.SetFilename(Target());
    ASSERT_TRUE(Opened.LoadFile(false, false));
    EXPECT_EQ(Opened.ScratchPad(), QString(5000, u'x'));
    EXPECT_EQ(ReadFileBytes(Target()), New);
    EXPECT_EQ(ReadFileBytes(Other), New);
    EXPECT_EQ(ReadFileBytes(kr::BackupFileName(*File, 1)), Old);
    EXPECT_FALSE(QFileInfo::exists(kr::TempSaveFileName(Target())));
    EXPECT_FALSE(QFileInfo::exists(kr::MarkedFileName(Target(), u"_&ROT")));
    EXPECT_EQ(Prompts.Messages.size(), 1);
}

TEST_F(CaseFileSave, AChangeThatKeepsTheSizeAndModificationTimeIsSeen)
{
    ASSERT_TRUE(Save(Target(), QStringLiteral("first")));
    const struct stat Before = StatOf(Target());
    // Another program rewrites a byte and puts the time back.
    QByteArray Theirs = ReadFileBytes(Target());
    Theirs[Theirs.size() - 1] = char(Theirs[Theirs.size() - 1] ^ 0x55);
    {
        QFile F(Target());
        ASSERT_TRUE(F.open(QIODevice::ReadWrite));
        ASSERT_EQ(F.write(Theirs), Theirs.size());
    }
    const struct timespec Times[2] = {Before.st_atim, Before.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(Target()).constData(), Times, 0), 0);
    ASSERT_EQ(StatOf(Target()).st_size, Before.st_size);
    ASSERT_EQ(StatOf(Target()).st_ino, Before.st_ino);

    EXPECT_FALSE(Save(Target()));
    EXPECT_EQ(ReadFileBytes(Target()), Theirs);
    ASSERT_EQ(Prompts.Messages.size(), 1);
    EXPECT_TRUE(Prompts.Messages[0].contains(QLatin1String("has been changed since")))
        << Prompts.Messages[0].toStdString();
}

TEST_F(CaseFileSave, EachFailureNamesTheFileOrFolderAndItsCause)
{
    const QString Backups = Path(QStringLiteral("backups"));
    const QString Gone = Path(QStringLiteral("gone"));
    struct Case
    {
        const char* Name;
        QString Target;
        QString BackupsPath;
        std::function<int(QStringView, const QString&)> Refuse;
        QString Folder; // the folder the message names
        QString Cause;  // and part of its reason
    };
    const auto InFolder = [](QStringView Step, QString Folder, int Error) {
        return [Step, Folder, Error](QStringView What, const QString& Name) {
            return (Step.isEmpty() || What == Step) && kr::FolderOf(Name) == Folder ? Error : 0;
        };
    };
    const Case Cases[] = {
        {"a full disk", Target(), {}, InFolder(u"write", Dir.path(), ENOSPC), Dir.path(),
         QStringLiteral("not enough space")},
        {"a read-only folder", Target(), {}, InFolder(u"create", Dir.path(), EROFS), Dir.path(),
         QStringLiteral("can only be read")},
        {"a folder this user may not write", Target(), {}, InFolder(u"create", Dir.path(), EACCES), Dir.path(),
         QStringLiteral("permission")},
        {"a folder renamed since the file was opened", Gone + QStringLiteral("/case.krxd"), {}, {}, Gone,
         QStringLiteral("no longer there")},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        ASSERT_TRUE(QDir().mkpath(Backups));
        ASSERT_TRUE(QDir().mkpath(Gone));
        FileHub.SetBackupsPath(C.BackupsPath);
        ASSERT_TRUE(Save(C.Target, QStringLiteral("first")));
        if (C.Folder == Gone)
            ASSERT_TRUE(QDir().rename(Gone, Path(QStringLiteral("moved"))));
        const QByteArray Old = ReadFileBytes(C.Target);
        Prompts.Messages.clear();
        {
            TWatchedDisk Disk;
            Disk.Refuse = C.Refuse;
            EXPECT_FALSE(Save(C.Target));
        }
        EXPECT_EQ(ReadFileBytes(C.Target), Old);
        ASSERT_EQ(Prompts.Messages.size(), 1);
        const QString& Said = Prompts.Messages[0];
        EXPECT_TRUE(Said.contains(C.Target)) << Said.toStdString();
        EXPECT_TRUE(Said.contains(C.Folder)) << Said.toStdString();
        EXPECT_TRUE(Said.contains(C.Cause)) << Said.toStdString();
        QDir(Path(QStringLiteral("moved"))).removeRecursively();
    }
}

TEST_F(CaseFileSave, ANumberedBackupOpenedAndSavedIsSaved)
{
    ASSERT_TRUE(Save(Target(), QStringLiteral("first")));
    ASSERT_TRUE(Save(Target(), QStringLiteral("second")));
    const QString Backup = Path(QStringLiteral("case.c01"));
    ASSERT_TRUE(QFileInfo::exists(Backup));
    const QByteArray Case = ReadFileBytes(Target());
    TFile Opened;
    Opened.SetFilename(Backup);
    ASSERT_TRUE(Opened.LoadFile(false, false));
    Opened.Bills()->Clear();
    Opened.SetScratchPad(QStringLiteral("taken back"));
    EXPECT_TRUE(kr::DoSaveCaseFile(Opened, QStringLiteral("User Save"), Backup, false));
    EXPECT_TRUE(Prompts.Messages.isEmpty()) << Prompts.Messages.join(u'|').toStdString();
    EXPECT_EQ(ReadFileBytes(Target()), Case) << "the case file itself is left alone";
    TFile Again;
    Again.SetFilename(Backup);
    ASSERT_TRUE(Again.LoadFile(false, false));
    EXPECT_EQ(Again.ScratchPad(), QStringLiteral("taken back"));
}

TEST_F(CaseFileSave, AFileThatCannotBeReadIsNamed)
{
    ASSERT_TRUE(Save(Target()));
    const QByteArray Good = ReadFileBytes(Target());
    struct Case
    {
        const char* Name;
        QByteArray Bytes;
        QString Cause; // besides the name
    };
    const Case Cases[] = {
        {"empty", QByteArray(), QStringLiteral("it is empty")},
        {"cut short", Good.left(Good.size() - 7), QString()},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        const QString Name = Path(QString::fromLatin1(C.Name) + QStringLiteral(".krxd"));
        SaveTestWrite(Name, C.Bytes);
        Prompts.Messages.clear();
        TFile Opened;
        Opened.SetFilename(Name);
        EXPECT_FALSE(Opened.LoadFile(false, false));
        ASSERT_EQ(Prompts.Messages.size(), 1);
        EXPECT_TRUE(Prompts.Messages[0].contains(Name)) << Prompts.Messages[0].toStdString();
        EXPECT_TRUE(Prompts.Messages[0].contains(C.Cause)) << Prompts.Messages[0].toStdString();
    }
}

TEST_F(CaseFileSave, LookAlikeNamesKeepSeriesOfTheirOwn)
{
    const QString Backups = Path(QStringLiteral("backups"));
    ASSERT_TRUE(QDir().mkpath(Backups));
    struct Case
    {
        const char* A;
        const char* B; // empty: a case file named as A's backups are
    };
    const Case Cases[] = {
        {"Smith v Jones.krxd", "Smith v Jones.KRXD"},
        {"Brown v. Green", "Brown v. Smith"},
        {"Brown v. Green", "Brown v. Green.krxd"},
        {"Smith v Jones", "Smith v Jones.krxd"},
        {"Smith v Jones.krxd.krxd", "Smith v Jones.krxd"},
        {"Smith v Jones", ""},
    };
    for (const bool OwnFolder : {false, true}) {
        FileHub.SetBackupsPath(OwnFolder ? Backups : QString());
        for (const Case& C : Cases) {
            SCOPED_TRACE(std::string(C.A) + " / " + C.B + (OwnFolder ? " in a backups folder" : " beside"));
            const QTemporaryDir Folder;
            const QString A = Folder.path() + u'/' + QString::fromUtf8(C.A);
            const QString B =
                Folder.path() + u'/' +
                (*C.B ? QString::fromUtf8(C.B)
                      : QFileInfo(kr::BackupFileName(A, 1)).completeBaseName() + Karvell->GetCaseFileExtension());
            ASSERT_TRUE(Save(A, QStringLiteral("A first")));
            ASSERT_TRUE(Save(A, QStringLiteral("A second")));
            const QByteArray AFirst = ReadFileBytes(kr::BackupFileName(A, 1));
            ASSERT_FALSE(AFirst.isEmpty());
            // Three saves of the other file: its own series only.
            for (const char* Pad : {"B first", "B second", "B third", "B fourth"})
                ASSERT_TRUE(Save(B, QString::fromLatin1(Pad)));
            for (int n = 1; n <= 3; ++n)
                for (int m = 1; m <= 3; ++m)
                    EXPECT_NE(kr::BackupFileName(A, n), kr::BackupFileName(B, m)) << n << ' ' << m;
            EXPECT_EQ(ReadFileBytes(kr::BackupFileName(A, 1)), AFirst) << "A's backup 01 is still A's";
            EXPECT_FALSE(QFileInfo::exists(kr::BackupFileName(A, 2))) << "nor moved on by B's saves";
            EXPECT_TRUE(Prompts.Messages.isEmpty()) << Prompts.Messages.join(u'|').toStdString();
            QDir(Backups).removeRecursively();
            ASSERT_TRUE(QDir().mkpath(Backups));
        }
    }
    // Where no two names can meet, the names are as they always were.
    FileHub.SetBackupsPath(QString());
    EXPECT_EQ(kr::BackupFileName(Path(QStringLiteral("Brown v. Green.krxd")), 2),
              Path(QStringLiteral("Brown v. Green.c02")));
}

TEST_F(CaseFileSave, NamesUpToTheDisksLimitSaveAndAreNamedAsTheUserGaveThem)
{
    for (int NameBytes = 251; NameBytes <= 255; ++NameBytes) {
        SCOPED_TRACE(NameBytes);
        const QTemporaryDir Folder;
        // Two names that differ in their last letter before the extension.
        const QString Stem(NameBytes - 6, u'n');
        const QString A = Folder.path() + u'/' + Stem + QStringLiteral("a.krxd");
        const QString B = Folder.path() + u'/' + Stem + QStringLiteral("b.krxd");
        ASSERT_EQ(QFileInfo(A).fileName().toUtf8().size(), NameBytes);
        for (const QString& Name : {A, B}) {
            ASSERT_TRUE(Save(Name, QStringLiteral("first")));
            EXPECT_TRUE(Save(Name)) << "saved again, its backups rotating";
            EXPECT_TRUE(QFileInfo::exists(kr::BackupFileName(Name, 1)));
        }
        EXPECT_NE(kr::TempSaveFileName(A), kr::TempSaveFileName(B));
        EXPECT_NE(kr::MarkedFileName(A, u"_&ROT"), kr::MarkedFileName(B, u"_&ROT"));
        EXPECT_LE(QFileInfo(kr::TempSaveFileName(A)).fileName().toUtf8().size(), 255);
        EXPECT_TRUE(Prompts.Messages.isEmpty()) << Prompts.Messages.join(u'|').toStdString();
        // A disk that still finds a name too long is told the user's name.
        TWatchedDisk Disk;
        Disk.Refuse = [](QStringView What, const QString&) { return What == u"create" ? ENAMETOOLONG : 0; };
        EXPECT_FALSE(Save(A));
        ASSERT_EQ(Prompts.Messages.size(), 1);
        EXPECT_TRUE(Prompts.Messages[0].contains(A)) << Prompts.Messages[0].toStdString();
        EXPECT_FALSE(Prompts.Messages[0].contains(QLatin1String("_&"))) << Prompts.Messages[0].toStdString();
        Prompts.Messages.clear();
    }
}

TEST_F(CaseFileSave, ABackupsFolderThatTakesNoBackupAsksWhetherToSaveWithoutIt)
{
    const QString Backups = Path(QStringLiteral("backups"));
    struct Case
    {
        const char* Name;
        int Error;
        bool AutoSave;
        TPromptAnswer Answer;
        bool Saved;
    };
    const Case Cases[] = {
        {"full, saved without it", ENOSPC, false, TPromptAnswer::Yes, true},
        {"full, not saved", ENOSPC, false, TPromptAnswer::No, false},
        {"read-only, saved without it", EROFS, false, TPromptAnswer::Yes, true},
        {"full, autosave", ENOSPC, true, TPromptAnswer::Yes, false},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        QDir(Backups).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(Backups));
        FileHub.SetBackupsPath(Backups);
        ASSERT_TRUE(Save(Target(), QStringLiteral("first")));
        ASSERT_TRUE(Save(Target(), QStringLiteral("second")));
        const QByteArray Old = ReadFileBytes(Target());
        const QByteArray Backup1 = ReadFileBytes(kr::BackupFileName(*File, 1));
        Prompts.Messages.clear();
        Prompts.Questions.clear();
        Prompts.Script({C.Answer});
        kr::TSaveCheck Check;
        bool Saved = false;
        {
            TWatchedDisk Disk;
            // Another disk, so backup 01 is a copy that needs room there; a
            // read-only one refuses even the removal of a name not there.
            Disk.OtherDisk = Backups;
            Disk.Refuse = [&](QStringView What, const QString& Name) {
                return kr::FolderOf(Name) == Backups && (C.Error == EROFS || What == u"write") ? C.Error : 0;
            };
            Saved = C.AutoSave ? AutoSave(Target(), Check) : Save(Target(), QStringLiteral("third"));
        }
        Prompts.ClearScript();
        EXPECT_EQ(Saved, C.Saved);
        EXPECT_EQ(ReadFileBytes(Target()) != Old, C.Saved);
        EXPECT_EQ(ReadFileBytes(kr::BackupFileName(*File, 1)), Backup1) << "the backups as they were";
        EXPECT_FALSE(QFileInfo::exists(kr::TempSaveFileName(Target())));
        EXPECT_FALSE(QFileInfo::exists(kr::MarkedFileName(Target(), u"_&ROT")));
        if (C.AutoSave) {
            EXPECT_TRUE(Prompts.Questions.isEmpty()) << Prompts.Questions.join(u'|').toStdString();
            EXPECT_EQ(Check.BackupsNotKept, Backups);
            ASSERT_EQ(Prompts.Messages.size(), 1);
            EXPECT_TRUE(Prompts.Messages[0].contains(Backups)) << Prompts.Messages[0].toStdString();
        } else {
            ASSERT_EQ(Prompts.Questions.size(), 1);
            EXPECT_TRUE(Prompts.Questions[0].contains(Backups) && Prompts.Questions[0].contains(Target()))
                << Prompts.Questions[0].toStdString();
            EXPECT_TRUE(Prompts.Messages.isEmpty()) << Prompts.Messages.join(u'|').toStdString();
        }
    }
}

TEST_F(CaseFileSave, AWritableFileInAFolderThatTakesNoNewFileIsWrittenInPlace)
{
    const QString Backups = Path(QStringLiteral("backups"));
    const QString Folder = Path(QStringLiteral("shut"));
    const QString Name = Folder + QStringLiteral("/case.krxd");
    struct Case
    {
        const char* Name;
        bool OwnBackups;
        TPromptAnswer Answer; // asked only without a backups folder of its own
        bool Saved;
    };
    const Case Cases[] = {
        {"its backup in a backups folder of its own", true, TPromptAnswer::No, true},
        {"no backups folder, written straight in", false, TPromptAnswer::Yes, true},
        {"no backups folder, not saved", false, TPromptAnswer::No, false},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        QDir(Folder).removeRecursively();
        QDir(Backups).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(Folder) && QDir().mkpath(Backups));
        FileHub.SetBackupsPath(C.OwnBackups ? Backups : QString());
        ASSERT_TRUE(Save(Name, QStringLiteral("first")));
        const QByteArray Old = ReadFileBytes(Name);
        const ino_t Inode = StatOf(Name).st_ino;
        Prompts.Script({C.Answer});
        {
            TWatchedDisk Disk;
            Disk.NotMine << Folder;
            Disk.Refuse = [&](QStringView What, const QString& At) {
                return kr::FolderOf(At) == Folder && What != u"write" ? EACCES : 0;
            };
            EXPECT_EQ(Save(Name), C.Saved);
        }
        Prompts.ClearScript();
        EXPECT_EQ(Prompts.Questions.size(), C.OwnBackups ? 0 : 1);
        EXPECT_TRUE(Prompts.Messages.isEmpty()) << Prompts.Messages.join(u'|').toStdString();
        EXPECT_EQ(StatOf(Name).st_ino, Inode);
        EXPECT_EQ(ReadFileBytes(Name) != Old, C.Saved);
        if (C.OwnBackups) {
            EXPECT_EQ(ReadFileBytes(kr::BackupFileName(*File, 1)), Old) << "its backup first";
            EXPECT_EQ(QDir(Backups).entryList(QDir::Files).size(), 1) << QDir(Backups).entryList().join(u' ').toStdString();
        }
        EXPECT_EQ(QDir(Folder).entryList(QDir::Files), QStringList{QStringLiteral("case.krxd")});
        Prompts.Questions.clear();
    }
}

TEST_F(CaseFileSave, AGroupThatCannotBeGivenLeavesTheFileTheUsersAloneFromItsFirstByte)
{
    ASSERT_TRUE(Save(Target(), QStringLiteral("first")));
    ASSERT_EQ(::chmod(QFile::encodeName(Target()).constData(), 0640), 0);
    // A group other than the user's (the save below may not give it).
    const gid_t Theirs = ::getegid() + 4321;
    if (::chown(QFile::encodeName(Target()).constData(), uid_t(-1), Theirs) != 0)
        GTEST_SKIP() << "this user may not give a file another group to begin with";
    TWatchedDisk Disk;
    Disk.GroupsRefused = true;
    ASSERT_TRUE(Save(Target()));
    ASSERT_FALSE(Disk.ModeAtWrite.isEmpty());
    for (auto It = Disk.ModeAtWrite.cbegin(); It != Disk.ModeAtWrite.cend(); ++It)
        EXPECT_EQ(It.value(), 0600) << It.key().toStdString() << " as its bytes were written";
    EXPECT_EQ(ModeOf(Target()), 0600);
    ASSERT_EQ(Prompts.Messages.size(), 1);
    EXPECT_TRUE(Prompts.Messages[0].contains(Target()) && Prompts.Messages[0].contains(QLatin1String("you alone")))
        << Prompts.Messages[0].toStdString();
}

TEST_F(CaseFileSave, ACopySavedUnderANewNameIsNoMoreReadableThanItsFile)
{
    const mode_t Mask = ::umask(022);
    struct Case
    {
        int Mode;
        int Expected;
    };
    for (const Case C : {Case{0600, 0600}, Case{0640, 0640}, Case{0644, 0644}}) {
        SCOPED_TRACE(C.Mode);
        ASSERT_TRUE(Save(Target(), QStringLiteral("first")));
        ASSERT_EQ(::chmod(QFile::encodeName(Target()).constData(), mode_t(C.Mode)), 0);
        const QString Copy = Path(QStringLiteral("copy %1.krxd").arg(C.Mode, 0, 8));
        TWatchedDisk Disk;
        ASSERT_TRUE(Save(Copy));
        EXPECT_EQ(Disk.ModeAtWrite.value(kr::TempSaveFileName(Copy)), C.Expected) << "as its bytes were written";
        EXPECT_EQ(ModeOf(Copy), C.Expected);
    }
    ::umask(Mask);
}

TEST_F(CaseFileSave, AFolderThatCannotBeLockedIsSaidAndTheSaveAsks)
{
    struct Case
    {
        const char* Name;
        bool AutoSave;
        TPromptAnswer Answer;
        bool Saved;
    };
    const Case Cases[] = {
        {"saved all the same", false, TPromptAnswer::Yes, true},
        {"not saved", false, TPromptAnswer::No, false},
        {"autosave asks nothing", true, TPromptAnswer::Yes, false},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        ASSERT_TRUE(Save(Target(), QStringLiteral("first")));
        const QByteArray Old = ReadFileBytes(Target());
        Prompts.Messages.clear();
        Prompts.Questions.clear();
        Prompts.Script({C.Answer});
        kr::TSaveCheck Check;
        {
            TWatchedDisk Disk;
            Disk.NoLocks = true;
            EXPECT_EQ(C.AutoSave ? AutoSave(Target(), Check) : Save(Target()), C.Saved);
        }
        Prompts.ClearScript();
        EXPECT_EQ(ReadFileBytes(Target()) != Old, C.Saved);
        const QStringList& Said = C.AutoSave ? Prompts.Messages : Prompts.Questions;
        ASSERT_EQ(Said.size(), 1);
        EXPECT_TRUE(Said[0].contains(Dir.path()) && Said[0].contains(QLatin1String("lock")))
            << Said[0].toStdString();
        EXPECT_EQ((C.AutoSave ? Prompts.Questions : Prompts.Messages).size(), 0);
    }
}

TEST_F(CaseFileSave, RevertingAFileWithOtherNamesKeepsThemUnderTheLock)
{
    const QString Other = Path(QStringLiteral("other name.krxd"));
    ASSERT_TRUE(Save(Target(), QStringLiteral("first")));
    const QByteArray First = ReadFileBytes(Target());
    ASSERT_TRUE(Save(Target(), QStringLiteral("second")));
    ASSERT_EQ(::link(QFile::encodeName(Target()).constData(), QFile::encodeName(Other).constData()), 0);
    const ino_t Inode = StatOf(Target()).st_ino;
    EXPECT_TRUE(kr::RevertCaseFile(Target(), First));
    EXPECT_EQ(ReadFileBytes(Target()), First);
    EXPECT_EQ(ReadFileBytes(Other), First) << "the other name sees the copy";
    EXPECT_EQ(StatOf(Target()).st_ino, Inode);
    EXPECT_FALSE(QFileInfo::exists(kr::TempSaveFileName(Target())));
    EXPECT_FALSE(QFileInfo::exists(kr::MarkedFileName(Target(), u"_&ROT")));
    // Without the folder's lock the user decides.
    TWatchedDisk Disk;
    Disk.NoLocks = true;
    Prompts.Script({TPromptAnswer::No});
    EXPECT_FALSE(kr::RevertCaseFile(Target(), "anything"));
    EXPECT_EQ(ReadFileBytes(Target()), First);
    ASSERT_EQ(Prompts.Questions.size(), 1);
    EXPECT_TRUE(Prompts.Questions[0].contains(Dir.path())) << Prompts.Questions[0].toStdString();
}

TEST_F(CaseFileSave, AWriteInPlaceWhoseTidyingFailsIsSaved)
{
    const QString Other = Path(QStringLiteral("other name.krxd"));
    ASSERT_TRUE(Save(Target(), QStringLiteral("first")));
    ASSERT_EQ(::link(QFile::encodeName(Target()).constData(), QFile::encodeName(Other).constData()), 0);
    {
        TWatchedDisk Disk;
        const QString Temp = kr::TempSaveFileName(Target());
        Disk.Refuse = [Temp](QStringView What, const QString& Name) {
            return What == u"remove" && Name == Temp ? EIO : 0;
        };
        EXPECT_TRUE(Save(Target(), QStringLiteral("second")));
    }
    EXPECT_TRUE(Prompts.Messages.isEmpty()) << Prompts.Messages.join(u'|').toStdString();
    EXPECT_EQ(ReadFileBytes(Other), ReadFileBytes(Target()));
    TFile Opened;
    Opened.SetFilename(Other);
    ASSERT_TRUE(Opened.LoadFile(false, false));
    EXPECT_EQ(Opened.ScratchPad(), QStringLiteral("second"));
    // The next save tidies what this one left.
    EXPECT_TRUE(Save(Target(), QStringLiteral("third")));
    EXPECT_FALSE(QFileInfo::exists(kr::TempSaveFileName(Target())));
}
