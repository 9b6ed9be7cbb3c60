// Saves that fail at every file-system call, and saves killed before every
// call: the target is always the whole old or new file, the backups are
// always a correct rotation of what was saved before (compared file by
// file), nothing is left behind unless the process died, and the next save
// tidies up and succeeds. The same for the XML form and the settings files.

#include "casefile_fixture.h"

#include "core/casefile/filedisk.h"
#include "core/framework/kroptions.h"
#include "core/framework/filesystem.h"
#include "tests/support/faultyfiles.h"

#include <QtCore/QDir>
#include <QtCore/QDirIterator>
#include <QtCore/QMap>
#include <QtCore/QRandomGenerator>

#include <csignal>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Every file under the test folder: its path below the folder and its bytes.
using Folder = QMap<QString, QByteArray>;

std::string Describe(const Folder& F)
{
    std::string Out;
    for (auto It = F.begin(); It != F.end(); ++It)
        Out += It.key().toStdString() + " (" + std::to_string(It.value().size()) + " bytes, " +
               std::to_string(qHash(It.value())) + ") ";
    return Out;
}

// One arrangement of a folder before a save.
struct SaveSetting
{
    int Backups = 0;          // the setting
    QList<int> Prior;         // backups on disk before the save (gaps allowed)
    bool TargetExists = true; // a first save has no file to back up
    bool Verify = false;
    bool BackupsFolder = false; // a folder of their own
    bool CrossDevice = false;   // ... on another file system: copies, not links
    qsizetype PadSize = 0;      // the scratch pad, for files of other sizes

    std::string Text() const
    {
        std::string Out = "backups " + std::to_string(Backups) + ", prior";
        for (int n : Prior)
            Out += ' ' + std::to_string(n);
        return Out + (TargetExists ? "" : ", no target") + (Verify ? ", verify" : "") +
               (BackupsFolder ? ", own folder" : "") + (CrossDevice ? ", other disk" : "") + ", pad " +
               std::to_string(PadSize);
    }
};

class DurableSave : public CaseFileOnDisk
{
protected:
    void SetUp() override
    {
        CaseFileOnDisk::SetUp();
        // A small document: the file's size comes from its scratch pad.
        File = std::make_unique<TFile>();
        File->LetterNotes()->AddNote(QStringLiteral("Chase the client"), false);
        File->SetFilename(Target());
    }

    QString Target() const { return Path("case.krxd"); }
    static QString Temp() { return QStringLiteral("case_&TMP.krxd"); }

    Folder Snapshot() const
    {
        Folder F;
        QDirIterator It(Dir.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (It.hasNext()) {
            const QString Name = It.next();
            F[QDir(Dir.path()).relativeFilePath(Name)] = ReadAll(Name);
        }
        return F;
    }

    void Restore(const Folder& F) const
    {
        QDirIterator It(Dir.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (It.hasNext())
            QFile::remove(It.next());
        QDir(Dir.path()).mkpath(QStringLiteral("bk"));
        for (auto It2 = F.begin(); It2 != F.end(); ++It2)
            WriteAll(Path(It2.key()), It2.value());
    }

    // In a backups folder of its own the series carries the file's folder.
    QString BackupKey(const SaveSetting& S, int n) const
    {
        return (S.BackupsFolder ? QStringLiteral("bk/case") + kr::BackupFolderTag(Dir.path()) : QStringLiteral("case")) +
               QStringLiteral(".c%1").arg(n, 2, 10, QLatin1Char('0'));
    }

    Folder Before(const SaveSetting& S, QRandomGenerator& Random) const
    {
        Folder F;
        const auto Bytes = [&Random](const char* What, int n) {
            QByteArray B = QByteArray(What) + QByteArray::number(n) + ' ';
            const int Size = static_cast<int>(Random.bounded(1, 3000));
            for (int i = 0; i < Size; ++i)
                B += static_cast<char>(Random.bounded(256));
            return B;
        };
        if (S.TargetExists)
            F[QStringLiteral("case.krxd")] = Bytes("old file", 0);
        for (int n : S.Prior)
            F[BackupKey(S, n)] = Bytes("backup", n);
        return F;
    }

    // The folder after a good save of New over From: the oldest backup
    // gone, each other one number up, the old file backup 01.
    Folder Rotated(const SaveSetting& S, const Folder& From, const QByteArray& New) const
    {
        // Nothing rotates before the first save of a file.
        const bool Rotates = S.Backups > 0 && From.contains(QStringLiteral("case.krxd"));
        Folder F = Rotates ? Folder() : From;
        if (Rotates) {
            for (int n = 1; n < S.Backups; ++n)
                if (From.contains(BackupKey(S, n)))
                    F[BackupKey(S, n + 1)] = From[BackupKey(S, n)];
            F[BackupKey(S, 1)] = From[QStringLiteral("case.krxd")];
        }
        F[QStringLiteral("case.krxd")] = New;
        return F;
    }

    void Configure(const SaveSetting& S)
    {
        FileHub.SetNoOfBackups(S.Backups);
        FileHub.SetVerifySavedFiles(S.Verify);
        FileHub.SetBackupsPath(S.BackupsFolder ? Path(QStringLiteral("bk")) : QString());
        File->SetScratchPad(QString(S.PadSize, u'x'));
    }

    // The folder is put back by hand between saves, which the document is
    // not to take for another copy's save.
    bool Save()
    {
        File->SetDiskStamp({});
        return kr::DoSaveCaseFile(*File, QStringLiteral("User Save"), Target(), false);
    }

    // A good save from what is on disk now: the right rotation, nothing left.
    void ExpectAGoodSaveFrom(const SaveSetting& S, const Folder& From)
    {
        TFaultyFiles Disk;
        Disk.CrossDevice = S.CrossDevice;
        ASSERT_TRUE(Save());
        const Folder After = Snapshot();
        const Folder Expected = Rotated(S, From, Disk.Written.value(Path(Temp())));
        EXPECT_TRUE(After == Expected) << Describe(After) << "\nexpected " << Describe(Expected);
    }

    static SaveSetting RandomSetting(QRandomGenerator& Random)
    {
        SaveSetting S;
        S.Backups = static_cast<int>(Random.bounded(0, 7));
        for (int n = 1; n <= S.Backups; ++n)
            if (Random.bounded(4) != 0)
                S.Prior << n;
        S.TargetExists = Random.bounded(8) != 0;
        S.Verify = Random.bounded(4) == 0;
        S.BackupsFolder = Random.bounded(3) == 0;
        S.CrossDevice = S.BackupsFolder && Random.bounded(2) == 0;
        S.PadSize = Random.bounded(0, 40000);
        return S;
    }

    std::unique_ptr<TFile> File;
};

// Removes the files a save leaves for the next one to finish.
Folder WithoutLeftovers(Folder F)
{
    for (auto It = F.begin(); It != F.end();)
        It = It.key().contains(QLatin1String("_&")) ? F.erase(It) : std::next(It);
    return F;
}

} // namespace

TEST_F(DurableSave, AFailureAtEveryCallLeavesTheOldFilesOrTheNewOnesWhole)
{
    QRandomGenerator Random(20261217);
    for (int Round = 0; Round < 70; ++Round) {
        const SaveSetting S = RandomSetting(Random);
        SCOPED_TRACE(S.Text());
        Configure(S);
        const Folder Old = Before(S, Random);
        Restore(Old);
        int Calls = 0;
        QByteArray New;
        QStringList Steps;
        {
            TFaultyFiles Count;
            Count.CrossDevice = S.CrossDevice;
            ASSERT_TRUE(Save());
            Calls = Count.Calls;
            Steps = Count.Done;
            New = Count.Written.value(Path(Temp()));
        }
        ASSERT_TRUE(Snapshot() == Rotated(S, Old, New)) << Describe(Snapshot());
        for (int At = 1; At <= Calls; ++At) {
            SCOPED_TRACE("failing " + Steps[At - 1].toStdString());
            Restore(Old);
            Prompts.Messages.clear();
            Prompts.Questions.clear();
            bool Ok = false;
            {
                TFaultyFiles Disk(At);
                Disk.CrossDevice = S.CrossDevice;
                Ok = Save();
                if (Disk.Written.contains(Path(Temp())))
                    ASSERT_TRUE(Disk.Written.value(Path(Temp())) == New);
            }
            const Folder After = Snapshot();
            if (!Ok) {
                // Everything exactly as before, nothing left over.
                EXPECT_TRUE(After == Old) << Describe(After) << "\nexpected " << Describe(Old);
                // A word for each: a message, or (a backup that its own
                // folder would not take) the question whether to save
                // without it, answered no.
                EXPECT_EQ(Prompts.Messages.size() + Prompts.Questions.size(), 1);
                EXPECT_EQ(File->Filename(), Target());
                ExpectAGoodSaveFrom(S, Old);
            } else {
                // Only the tidying after the new file was in place failed.
                EXPECT_TRUE(WithoutLeftovers(After) == Rotated(S, Old, New)) << Describe(After);
                ExpectAGoodSaveFrom(S, WithoutLeftovers(After));
            }
        }
    }
}

TEST_F(DurableSave, ASaveKilledBeforeAnyCallIsUndoneOrFinishedByTheNextSaveOrOpen)
{
    // What puts a killed save right: the next save, which does it first, or
    // opening the file again, before it is read, so the backups listed for
    // the file are never those of a rotation half done.
    struct Way
    {
        const char* Name;
        std::function<void()> Run;
    };
    const Way Ways[] = {
        {"the next save", [this] { ASSERT_TRUE(kr::RecoverInterruptedSave(Target())); }},
        {"opening the file", [this] {
             // In a process of its own: a file that loads takes over the
             // program's shared tables, which the saves that follow here
             // must not see.
             const pid_t Child = ::fork();
             ASSERT_GE(Child, 0);
             if (Child == 0) {
                 Prompts.Messages.clear();
                 // The old file of the fixture is not a case file: it is
                 // refused after the recovery, with the one message of a
                 // file that cannot be read, and nothing about the backups
                 // (nothing at all when there is no file yet).
                 const bool Exists = QFileInfo::exists(Target());
                 const bool Loaded = kr::LoadCaseFileDocument(Target(), false, false) != nullptr;
                 ::_exit(Prompts.Messages.size() == (Loaded || !Exists ? 0 : 1) ? 0 : 1);
             }
             int Status = 0;
             ASSERT_EQ(::waitpid(Child, &Status, 0), Child);
             EXPECT_TRUE(WIFEXITED(Status) && WEXITSTATUS(Status) == 0);
         }},
    };
    QRandomGenerator Random(1217);
    for (int Round = 0; Round < 8; ++Round) {
        const SaveSetting S = RandomSetting(Random);
        SCOPED_TRACE(S.Text());
        Configure(S);
        const Folder Old = Before(S, Random);
        Restore(Old);
        int Calls = 0;
        QByteArray New;
        {
            TFaultyFiles Count;
            Count.CrossDevice = S.CrossDevice;
            ASSERT_TRUE(Save());
            Calls = Count.Calls;
            New = Count.Written.value(Path(Temp()));
        }
        for (int At = 1; At <= Calls; ++At) {
            for (const Way& W : Ways) {
                SCOPED_TRACE(std::to_string(At) + ", put right by " + W.Name);
                Restore(Old);
                const pid_t Child = ::fork();
                ASSERT_GE(Child, 0);
                if (Child == 0) {
                    TFaultyFiles Disk(At, TFaultyFiles::Fault::Kill);
                    Disk.CrossDevice = S.CrossDevice;
                    Save();
                    ::_exit(0);
                }
                int Status = 0;
                ASSERT_EQ(::waitpid(Child, &Status, 0), Child);
                ASSERT_TRUE(WIFSIGNALED(Status) && WTERMSIG(Status) == SIGKILL);

                Folder After = Snapshot();
                const QByteArray Now = After.value(QStringLiteral("case.krxd"));
                const bool Replaced = Now == New;
                EXPECT_TRUE(Replaced || Now == Old.value(QStringLiteral("case.krxd"))) << Describe(After);
                // A half-written temporary file may stay, as the process
                // died.
                W.Run();
                After = Snapshot();
                After.remove(Temp());
                EXPECT_TRUE(After == (Replaced ? Rotated(S, Old, New) : Old)) << Describe(After);
                ExpectAGoodSaveFrom(S, After);
            }
        }
    }
}

// A rotation that cannot be put right when the file is opened: the file is
// still opened, whole, and the user is told why its saves will fail.
TEST_F(DurableSave, OpeningAFileWhoseInterruptedSaveCannotBePutRightSaysSo)
{
    Configure(SaveSetting{});
    File->SetFilename(Target());
    ASSERT_TRUE(Save());
    // A journal that cannot be read.
    ASSERT_TRUE(QDir(Dir.path()).mkdir(QStringLiteral("case_&ROT.krxd")));
    Prompts.Messages.clear();
    const std::unique_ptr<TFile> Loaded = kr::LoadCaseFileDocument(Target(), false, false);
    EXPECT_NE(Loaded, nullptr);
    ASSERT_EQ(Prompts.Messages.size(), 1);
    EXPECT_TRUE(Prompts.Messages.front().contains(QStringLiteral("was interrupted"))) << Prompts.Messages.front().toStdString();
}

TEST_F(DurableSave, TheXmlFormAndTheSettingsFilesAreReplacedWhole)
{
    // A killed writer's new file has its own time stamps and history: whole
    // means the same start and the same end as the one written here.
    const auto Whole = [](const QByteArray& File, const QByteArray& New) {
        return File.left(64) == New.left(64) && File.right(64) == New.right(64);
    };
    File->SetFilename(Target());
    const QString Xml = Path("case.xml");
    const QString Local = Path("Local Settings.xml");
    const QString Shared = Path("File Settings.xml");
    TkrOptions Options;
    Options.SetFileName(Local);
    Options.SetFileSettingsPath(Shared);

    struct Writer
    {
        const char* Name;
        std::function<void()> Run;
        QStringList Files;
    };
    const QList<Writer> Writers = {
        {"xml", [&] { File->SaveFileAsXML(); }, {Xml}},
        {"settings", [&] { Options.Save(); }, {Local, Shared}},
    };
    for (const Writer& W : Writers) {
        SCOPED_TRACE(W.Name);
        for (const bool Existed : {false, true}) {
            Folder Old;
            if (Existed)
                for (const QString& F : W.Files)
                    Old[QDir(Dir.path()).relativeFilePath(F)] = "<old/>";
            Restore(Old);
            Prompts.Script({TPromptAnswer::Yes});
            int Calls = 0;
            Folder New;
            {
                TFaultyFiles Count;
                W.Run();
                Calls = Count.Calls;
                New = Snapshot();
            }
            ASSERT_GT(Calls, 0);
            for (int At = 1; At <= Calls; ++At) {
                SCOPED_TRACE(At);
                for (const auto How : {TFaultyFiles::Fault::Fail, TFaultyFiles::Fault::Kill}) {
                    Restore(Old);
                    Prompts.Script({TPromptAnswer::Yes});
                    if (How == TFaultyFiles::Fault::Fail) {
                        TFaultyFiles Disk(At);
                        W.Run();
                    } else {
                        const pid_t Child = ::fork();
                        ASSERT_GE(Child, 0);
                        if (Child == 0) {
                            TFaultyFiles Disk(At, How);
                            W.Run();
                            ::_exit(0);
                        }
                        int Status = 0;
                        ASSERT_EQ(::waitpid(Child, &Status, 0), Child);
                        ASSERT_TRUE(WIFSIGNALED(Status));
                    }
                    // Each file is whole, old or new; only a killed writer
                    // leaves a temporary file.
                    Folder After = Snapshot();
                    for (auto It = After.begin(); It != After.end();) {
                        if (It.key().contains(QLatin1String("_&TMP"))) {
                            EXPECT_EQ(How, TFaultyFiles::Fault::Kill) << It.key().toStdString();
                            It = After.erase(It);
                            continue;
                        }
                        EXPECT_TRUE(It.value() == Old.value(It.key()) || Whole(It.value(), New.value(It.key())))
                            << It.key().toStdString();
                        ++It;
                    }
                    for (auto It = Old.begin(); It != Old.end(); ++It)
                        EXPECT_TRUE(After.contains(It.key())) << "lost " << It.key().toStdString();
                }
            }
        }
    }
}

TEST(FileSystemNames, TheRealDiskFlushesFilesAndFolders)
{
    QTemporaryDir Dir;
    const QString Name = Dir.path() + QStringLiteral("/a.txt");
    kr::FileSystem& Disk = kr::FileSystem::Real();
    ASSERT_TRUE(Disk.Write(Name, "abc"));
    EXPECT_TRUE(Disk.Fsync(Name));
    EXPECT_TRUE(Disk.Fsync(Dir.path()));
    EXPECT_FALSE(Disk.Fsync(Dir.path() + QStringLiteral("/missing")));
    EXPECT_TRUE(Disk.Link(Name, Dir.path() + QStringLiteral("/b.txt")));
    EXPECT_FALSE(Disk.Link(Name, Dir.path() + QStringLiteral("/b.txt"))) << "an existing name is not replaced";
    EXPECT_TRUE(Disk.Remove(Name));
    EXPECT_TRUE(Disk.Remove(Name)) << "nothing to remove";
    EXPECT_TRUE(Disk.Rename(Dir.path() + QStringLiteral("/b.txt"), Name));
    QFile F(Name);
    ASSERT_TRUE(F.open(QIODevice::ReadOnly));
    EXPECT_EQ(F.readAll(), "abc");
}

TEST(FileSystemNames, MarkedNamesAndFolders)
{
    EXPECT_EQ(kr::MarkedFileName(QStringLiteral("/a/case.krxd"), u"_&TMP"), QStringLiteral("/a/case_&TMP.krxd"));
    EXPECT_EQ(kr::MarkedFileName(QStringLiteral("/a.b/case"), u"_&TMP"), QStringLiteral("/a.b/case_&TMP"));
    EXPECT_EQ(kr::MarkedFileName(QStringLiteral("/a/.hidden"), u"_&TMP"), QStringLiteral("/a/.hidden_&TMP"));
    EXPECT_EQ(kr::FolderOf(QStringLiteral("/a/b/c.x")), QStringLiteral("/a/b"));
    EXPECT_EQ(kr::FolderOf(QStringLiteral("/c.x")), QStringLiteral("/"));
    EXPECT_EQ(kr::FolderOf(QStringLiteral("c.x")), QStringLiteral("."));
}
