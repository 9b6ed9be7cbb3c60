// The steps of a save, the backups they rotate, the verification, the
// lock that keeps a second document off an open file, and what a save keeps
// of the file it replaces (its mode, its link, names that fit).

#include "casefile_fixture.h"

#include "core/casefile/diskfile.h"
#include "core/casefile/filedisk.h"
#include "tests/support/faultyfiles.h"
#include "tests/support/installedfilesystem.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QRegularExpression>

#include <sys/stat.h>
#include <unistd.h>

namespace {

using CaseFileSteps = CaseFileOnDisk;

} // namespace

TEST_F(CaseFileSteps, ASaveRotatesTheBackupsAndTellsTheJournal)
{
    FileHub.SetNoOfBackups(3);
    const QString Target = Path("case.krxd");
    auto File = FullDocument(8);
    File->SetFilename(Target);
    // Three saves: the file and two backups, each a different scratch pad.
    QList<QByteArray> Saved;
    // Saved holds the newest bytes first, so after the loop Saved[0] is the file itself, Saved[1]
    // is backup 01 and Saved[2] is backup 02.
    for (int i = 0; i < 3; ++i) {
        File->SetScratchPad(QStringLiteral("save %1").arg(i));
        ASSERT_TRUE(kr::DoSaveCaseFile(*File, QStringLiteral("User Save"), Target, false));
        Saved.prepend(ReadAll(Target));
    }
    ASSERT_EQ(ReadAll(Path("case.c01")), Saved[1]);
    ASSERT_EQ(ReadAll(Path("case.c02")), Saved[2]);
    EXPECT_EQ(FileHub.Journal.last(), "saved User Save case.krxd");

    // A save that succeeds: the journal hears of the moves once they are made.
    File->SetScratchPad(QStringLiteral("new"));
    FileHub.Journal.clear();
    ASSERT_TRUE(kr::DoSaveCaseFile(*File, QStringLiteral("User Save"), Target, false));
    // The highest number moves first, so each name is free before the next file takes it. There is
    // no delete yet, because case.c03 did not exist.
    EXPECT_EQ(FileHub.Journal, QStringList({"rename case.c02 case.c03", "rename case.c01 case.c02",
                                            "rename case.krxd case.c01", "saved User Save case.krxd"}));
    // The bytes of this save were not put into Saved, so the indexes are one lower than before:
    // what was the file, Saved[0], is now backup 01.
    EXPECT_EQ(ReadAll(Path("case.c01")), Saved[0]);
    EXPECT_EQ(ReadAll(Path("case.c02")), Saved[1]);
    EXPECT_EQ(ReadAll(Path("case.c03")), Saved[2]);

    // With every backup there, the oldest goes (and only once the new file
    // is in place); the steps in order.
    Saved.prepend(ReadAll(Target));
    File->SetScratchPad(QStringLiteral("newer"));
    FileHub.Journal.clear();
    // Made without a step number, it lets the whole save through and lists each disk operation in
    // Done.
    TFaultyFiles Probe;
    ASSERT_TRUE(kr::DoSaveCaseFile(*File, QStringLiteral("User Save"), Target, false));
    // The journal is told of a rename from case.krxd to case.c01, although on disk that step is a
    // link, as the list below shows.
    EXPECT_EQ(FileHub.Journal, QStringList({"delete case.c03", "rename case.c02 case.c03", "rename case.c01 case.c02",
                                            "rename case.krxd case.c01", "saved User Save case.krxd"}));
    const QString Folder = Dir.path().section(u'/', -1);
    // The new contents are written and flushed under a temporary name before any backup moves. The
    // oldest backup is only set aside as case_&OLD.c03 and is removed after the new file has its
    // name. The current file becomes backup 01 by a link, so case.krxd exists at each point until
    // the last rename replaces it. Each link, rename and remove is followed by a flush of the
    // folder, which keeps their order on disk; case_&ROT.krxd is there from before the first move
    // until the end.
    EXPECT_EQ(Probe.Done,
              QStringList({"write case_&TMP.krxd", "fsync case_&TMP.krxd", "write case_&ROT.krxd",
                           "fsync case_&ROT.krxd", "fsync " + Folder, "rename case.c03 case_&OLD.c03", "fsync " + Folder,
                           "rename case.c02 case.c03", "fsync " + Folder, "rename case.c01 case.c02", "fsync " + Folder,
                           "link case.krxd case.c01", "fsync " + Folder, "rename case_&TMP.krxd case.krxd",
                           "fsync " + Folder, "remove case_&OLD.c03", "fsync " + Folder, "remove case_&ROT.krxd",
                           "fsync " + Folder}));
    // The file's bytes were put at the front of Saved before this save, so backup n is Saved[n -
    // 1]. The number is padded to two digits, 1 giving case.c01.
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(ReadAll(Path(QStringLiteral("case.c%1").arg(n, 2, 10, QLatin1Char('0')))), Saved[n - 1]) << n;
    // The file and its three backups are all that is left, so the three helper files are gone.
    EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files).size(), 4);
}

TEST_F(CaseFileSteps, AFailedVerificationLeavesTheOldFile)
{
    // Verification is on for the first save as well, so the old file has itself passed it.
    FileHub.SetVerifySavedFiles(true);
    const QString Target = Path("v.krxd");
    TFile File;
    ASSERT_TRUE(File.SaveFile(QStringLiteral("User Save"), -1, Target, false));
    const QByteArray Old = ReadAll(Target);
    // A disk that writes a damaged file in place of the temporary one.
    class DamagingDisk final : public TInstalledFileSystem
    {
    public:
        bool Write(const QString& Name, const QByteArray& Bytes) override
        {
            // The last eight bytes are replaced and the length stays the same, so comparing sizes
            // would not show the damage; the contents have to be read back.
            return FileSystem::Write(Name, Bytes.left(Bytes.size() - 8) + QByteArray(8, '\x55'));
        }
    };
    File.SetScratchPad(QStringLiteral("changed"));
    {
        // The damage lasts as long as this object does, which is why the save at the end of the
        // test can succeed.
        DamagingDisk Disk;
        EXPECT_FALSE(File.SaveFile(QStringLiteral("User Save"), -1, Target, false));
    }
    // The old bytes are still there because the check fails before the temporary file takes the
    // target's name. The temporary file must go too, or a damaged copy would stay beside the good
    // one.
    EXPECT_EQ(ReadAll(Target), Old);
    EXPECT_FALSE(QFile::exists(kr::TempSaveFileName(Target)));
    EXPECT_EQ(Prompts.Messages,
              QStringList{"Windows reports that the file was correctly saved to disk but the verification process "
                          "indicates the file will not reopen! You may wish to try saving again using SaveAs... and "
                          "saving to a local drive that you are certain exists."});
    // A good save verifies silently and changes nothing of the ids.
    Prompts.Messages.clear();
    // Verifying loads a whole second document, which must not move the counter that gives out
    // object ids.
    const uint32_t Id = App.CurrentID();
    EXPECT_TRUE(File.SaveFile(QStringLiteral("User Save"), -1, Target, false));
    EXPECT_TRUE(Prompts.Messages.isEmpty());
    EXPECT_EQ(App.CurrentID(), Id);
}

TEST_F(CaseFileSteps, ALoadedLockedFileCannotBeLoadedAgain)
{
    FileHub.SetLockFiles(true);
    const QString Name = Path("locked.krxd");
    {
        TFile Writer;
        ASSERT_TRUE(Writer.SaveFile(QStringLiteral("User Save"), -1, Name, true)); // a template: no lock
        EXPECT_FALSE(Writer.Locked());
    }
    // The second argument marks a load for verification and the third one for import; with both
    // false it is an ordinary opening, which takes the lock.
    auto First = kr::LoadCaseFileDocument(Name, false, false);
    ASSERT_TRUE(First);
    EXPECT_TRUE(First->Locked());
    Prompts.Messages.clear();
    // Both loads are made in this one process, so the lock must also hold between two documents of
    // the same program.
    EXPECT_EQ(kr::LoadCaseFileDocument(Name, false, false), nullptr);
    EXPECT_EQ(Prompts.Messages, QStringList{"Karvell could not open " + Name +
                                            "\r\n\r\nThe file is locked by another copy of Karvell, which has it "
                                            "open. Close it there, or open a copy of it."});

    // Destroying the document releases its lock.
    First.reset();
    auto Second = kr::LoadCaseFileDocument(Name, false, false);
    ASSERT_TRUE(Second);
    // The lock is given up here so that the loop below starts with the file free.
    Second.reset();

    // Verification and import loads take no lock.
    for (const bool Verify : {true, false}) {
        // One of the two flags is set in each pass: verification in the first, import in the
        // second.
        auto Doc = kr::LoadCaseFileDocument(Name, Verify, !Verify);
        ASSERT_TRUE(Doc);
        EXPECT_FALSE(Doc->Locked());
        // This ordinary load would be refused if Doc held a lock. It takes the lock itself and
        // gives it up at the end of the pass, before the next one begins.
        auto Other = kr::LoadCaseFileDocument(Name, false, false);
        EXPECT_TRUE(Other);
    }

    // With locking off nothing is locked.
    FileHub.SetLockFiles(false);
    auto Unlocked = kr::LoadCaseFileDocument(Name, false, false);
    ASSERT_TRUE(Unlocked);
    EXPECT_FALSE(Unlocked->Locked());
}

TEST_F(CaseFileSteps, SameNamedFilesInTwoFoldersKeepTheirOwnBackups)
{
    // Eleven saves follow. The first has nothing to back up and the other ten make one backup
    // each, so both series end up full.
    FileHub.SetNoOfBackups(10);
    const QString Backups = Path("backups");
    for (const char* Folder : {"backups", "files", "other"})
        ASSERT_TRUE(QDir(Dir.path()).mkdir(QString::fromLatin1(Folder)));
    FileHub.SetBackupsPath(Backups);
    // A backup of the older naming, which either file may own.
    WriteAll(Backups + "/dual.c01", "older naming");

    const QStringList Names = {Path("files/dual.krxd"), Path("other/dual.krxd")};
    std::unique_ptr<TFile> Files[2] = {std::make_unique<TFile>(), std::make_unique<TFile>()};
    QList<QByteArray> Saved[2];
    // The saves of the two documents alternate, so if they shared backup names each series would
    // hold files of the other.
    for (int Save = 0; Save < 11; ++Save)
        for (int f = 0; f < 2; ++f) {
            Files[f]->SetScratchPad(QStringLiteral("%1 save %2").arg(Names[f]).arg(Save));
            ASSERT_TRUE(kr::DoSaveCaseFile(*Files[f], QStringLiteral("User Save"), Names[f], false));
            Saved[f].prepend(ReadAll(Names[f]));
        }
    const QString Tags[2] = {kr::BackupFolderTag(Path("files")), kr::BackupFolderTag(Path("other"))};
    EXPECT_NE(Tags[0], Tags[1]);
    // The tag is a space and, in brackets, the folder's own name and eight hexadecimal digits, in
    // the form " (files 0a1b2c3d)".
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^ \\(files [0-9a-f]{8}\\)$")).match(Tags[0]).hasMatch())
        << Tags[0].toStdString();
    for (int f = 0; f < 2; ++f)
        for (int n = 1; n <= 10; ++n) {
            const QString Backup = kr::BackupFileName(*Files[f], n);
            // The tag stands between the base name and the number, so backup 7 of the first file
            // ends in the tag followed by ".c07".
            EXPECT_EQ(Backup.toStdString(),
                      (Backups + "/dual" + Tags[f] + QStringLiteral(".c%1").arg(n, 2, 10, QLatin1Char('0'))).toStdString());
            // Each Saved list has eleven entries with the current file at 0, so index n is what
            // backup n must hold.
            EXPECT_TRUE(ReadAll(Backup) == Saved[f][n]) << "not its own save: " << Backup.toStdString();
        }
    EXPECT_EQ(ReadAll(Backups + "/dual.c01"), "older naming") << "never moved nor deleted";
    // Two series of ten and the one file of the older naming make 21.
    EXPECT_EQ(QDir(Backups).entryList(QDir::Files).size(), 21);

    // A load offers both series to the journal, the older naming's first.
    Files[0].reset();
    auto Loaded = kr::LoadCaseFileDocument(Names[0], false, false);
    ASSERT_TRUE(Loaded);
    // A stem is the full path up to and including ".c", without the two digits, so one stem stands
    // for a whole series.
    EXPECT_EQ(FileHub.BackupStems.join(u'|').toStdString(),
              (Backups + "/dual.c|" + Backups + "/dual" + Tags[0] + ".c").toStdString());

    // Backups beside their file keep the name they always had.
    FileHub.SetBackupsPath(QString());
    // With no backups folder set, backups go beside the file and need no tag, since two files in
    // one folder cannot share a name.
    EXPECT_EQ(kr::BackupFileName(*Loaded, 1).toStdString(), Path("files/dual.c01").toStdString());
    // A setting that names the file's own folder counts as no separate folder, even with a slash
    // at its end.
    FileHub.SetBackupsPath(Path("files/"));
    EXPECT_EQ(kr::BackupFileName(*Loaded, 1).toStdString(), Path("files/dual.c01").toStdString());
}

namespace {

// Gives the permission bits with the set-id and sticky bits. A failed call gives 0, which no row
// below expects, so a missing file cannot pass.
mode_t ModeOf(const QString& Name)
{
    struct stat Info {};
    return ::stat(QFile::encodeName(Name).constData(), &Info) == 0 ? Info.st_mode & 07777 : 0;
}

// A failed call also gives 0, which is a real group id too, so this is of use only on a file known
// to exist.
gid_t GroupOf(const QString& Name)
{
    struct stat Info {};
    return ::stat(QFile::encodeName(Name).constData(), &Info) == 0 ? Info.st_gid : 0;
}

} // namespace

TEST_F(CaseFileSteps, ASaveKeepsTheFilesModeAndGroupAndAsksBeforeReplacingAReadOnlyOne)
{
    FileHub.SetNoOfBackups(2);
    const QString Target = Path("case.krxd");
    const QString ReadOnlyQuestion = "The file " + Target +
                                     " is read-only.\r\n\r\nDo you want to replace it with your copy all the same? "
                                     "Your copy will be read-only too.";
    // A row with no answers expects no question. The two read-only rows differ just in the answer,
    // which decides whether the save goes ahead.
    const struct
    {
        const char* Name;
        mode_t Mode;
        std::initializer_list<TPromptAnswer> Answers;
        bool Saves;
    } Cases[] = {
        {"private", 0600, {}, true},
        {"shared with the group", 0660, {}, true},
        {"read-only, kept", 0444, {TPromptAnswer::No}, false},
        {"read-only, replaced", 0444, {TPromptAnswer::Yes}, true},
    };
    for (const auto& Row : Cases) {
        SCOPED_TRACE(Row.Name);
        auto File = FullDocument(4);
        // This save gives the row a file to replace. No answer is scripted for it, so the target
        // must be writable or absent at this point.
        ASSERT_TRUE(kr::DoSaveCaseFile(*File, QStringLiteral("User Save"), Target, false));
        ASSERT_EQ(::chmod(QFile::encodeName(Target).constData(), Row.Mode), 0);
        // A group of its own where this user may give one.
        const gid_t Group = ::chown(QFile::encodeName(Target).constData(), static_cast<uid_t>(-1), 1) == 0
                                ? gid_t(1)
                                : GroupOf(Target);
        const QByteArray Before = ReadAll(Target);
        Prompts.Questions.clear();
        Prompts.Script(Row.Answers);
        File->SetScratchPad(QStringLiteral("changed"));
        EXPECT_EQ(kr::DoSaveCaseFile(*File, QStringLiteral("User Save"), Target, false), Row.Saves);
        // The question depends on the mode: 0444 asks once, while 0600 and 0660 ask nothing.
        EXPECT_EQ(Prompts.Questions, Row.Mode == 0444 ? QStringList{ReadOnlyQuestion} : QStringList());
        // The bytes must differ exactly when the save went ahead; after a No the file is as it
        // was.
        EXPECT_EQ(ReadAll(Target) != Before, Row.Saves);
        // A save puts a new file under the old name, so mode and group have to be carried over.
        // The replaced 0444 file must come out as 0444 again.
        EXPECT_EQ(ModeOf(Target), Row.Mode);
        EXPECT_EQ(GroupOf(Target), Group);
        // Makes the file writable for the next row, whose first save would otherwise ask about it.
        ASSERT_EQ(::chmod(QFile::encodeName(Target).constData(), 0644), 0);
    }
}

TEST_F(CaseFileSteps, ASaveThroughALinkWritesTheFileItNamesAndKeepsTheLink)
{
    FileHub.SetNoOfBackups(3);
    ASSERT_TRUE(QDir(Dir.path()).mkpath(QStringLiteral("d")));
    ASSERT_TRUE(QDir(Dir.path()).mkpath(QStringLiteral("real")));
    const QString Real = Path("real/case.krxd");
    const QString Link = Path("d/case.krxd");
    // The link is tried with a relative and an absolute target. The relative one counts from the
    // folder of the link, d, and not from the working folder.
    for (const QString& Points : {QStringLiteral("../real/case.krxd"), Real}) {
        SCOPED_TRACE(Points.toStdString());
        // Removes the link and not the file it names, since symlink fails on a name that exists.
        // The backups of the first pass go as well, so both passes start alike.
        QFile::remove(Link);
        for (const char* Backup : {"d/case.c01", "d/case.c02", "real/case.c01"})
            QFile::remove(Path(QString::fromLatin1(Backup)));
        {
            auto Writer = FullDocument(4);
            ASSERT_TRUE(kr::DoSaveCaseFile(*Writer, QStringLiteral("User Save"), Real, false));
        }
        ASSERT_EQ(::symlink(QFile::encodeName(Points).constData(), QFile::encodeName(Link).constData()), 0);
        auto File = kr::LoadCaseFileDocument(Link, false, false);
        ASSERT_TRUE(File);
        // The second save shows that the first left a working link and did not put a plain file in
        // its place.
        for (int Save = 0; Save < 2; ++Save) {
            const QByteArray Before = ReadAll(Real);
            File->SetScratchPad(QStringLiteral("through the link %1").arg(Save));
            ASSERT_TRUE(kr::DoSaveCaseFile(*File, QStringLiteral("User Save"), Link, false));
            EXPECT_TRUE(QFileInfo(Link).isSymLink());
            // Qt gives the target as an absolute path, so both forms of the link compare equal to
            // Real.
            EXPECT_EQ(QFileInfo(Link).symLinkTarget(), Real);
            EXPECT_NE(ReadAll(Real), Before);
            const QString Backup = kr::BackupFileName(*File, 1);
            // The backup is named after the path the document was opened by, so it lies beside the
            // link and not beside the real file.
            EXPECT_EQ(Backup, Path("d/case.c01"));
            // The backup must be a file of its own. A second link to the real file would show the
            // new contents and the old ones would be lost.
            EXPECT_FALSE(QFileInfo(Backup).isSymLink());
            EXPECT_TRUE(QFileInfo(Backup).isFile());
            EXPECT_EQ(ReadAll(Backup), Before);
        }
        EXPECT_FALSE(File->FileChangedOnDisk(Link)) << "the stamp is of the file the link names";
        // The temporary file may lie in neither folder once the save is done.
        EXPECT_FALSE(QFile::exists(Path("real/case_&TMP.krxd")));
        EXPECT_FALSE(QFile::exists(Path("d/case_&TMP.krxd")));
    }
}

TEST_F(CaseFileSteps, BackupsOfALongNameInALongFolderFitTheFileSystemAndAreFound)
{
    FileHub.SetNoOfBackups(10);
    const QString Backups = Path("backups");
    // With the full tag a backup's name would have 96 characters for the base, 196 for the tag
    // (184 for the folder's name and 12 for the rest) and 4 for ".c01". That is 296, over the 255
    // bytes common file systems allow, so the name must be shortened.
    const QString Folder = Path(QString(184, u'f'));
    ASSERT_TRUE(QDir().mkpath(Backups));
    ASSERT_TRUE(QDir().mkpath(Folder));
    FileHub.SetBackupsPath(Backups);
    const QString Target = Folder + u'/' + QString(96, u'n') + QStringLiteral(".krxd");
    ASSERT_EQ(QFileInfo(Target).fileName().size(), 101);
    auto File = FullDocument(4);
    QList<QByteArray> Saved;
    for (int Save = 1; Save <= 11; ++Save) {
        SCOPED_TRACE(Save);
        File->SetScratchPad(QStringLiteral("save %1").arg(Save));
        ASSERT_TRUE(kr::DoSaveCaseFile(*File, QStringLiteral("User Save"), Target, false));
        Saved.prepend(ReadAll(Target));
    }
    for (int n = 1; n <= 10; ++n) {
        const QString Backup = kr::BackupFileName(*File, n);
        EXPECT_EQ(kr::FolderOf(Backup), Backups);
        // The length is counted in UTF-8 bytes, because the file system's limit is in bytes and
        // not in characters.
        EXPECT_LE(QFileInfo(Backup).fileName().toUtf8().size(), 250) << Backup.toStdString();
        // A shortened name must still keep the ten numbers apart, or one backup would overwrite
        // another.
        EXPECT_TRUE(ReadAll(Backup) == Saved[n]) << n;
    }
    // The tag still tells the folder apart, and a load offers the series.
    EXPECT_NE(kr::BackupFileName(*File, 1), kr::BackupFileName(Path("other/") + QFileInfo(Target).fileName(), 1));
    File.reset();
    FileHub.BackupStems.clear();
    auto Loaded = kr::LoadCaseFileDocument(Target, false, false);
    ASSERT_TRUE(Loaded);
    QString Stem = kr::BackupFileName(*Loaded, 1);
    // Taking off the two digits turns a name ending in ".c01" into the stem a load offers.
    Stem.chop(2);
    EXPECT_TRUE(FileHub.BackupStems.contains(Stem));
    EXPECT_EQ(QDir(Backups).entryList(QDir::Files).size(), 10);
}

TEST_F(CaseFileSteps, AFileOnlyTouchedIsReadOnceAndNotTakenForAChange)
{
    const QString Target = Path("case.krxd");
    auto File = FullDocument(4);
    ASSERT_TRUE(kr::DoSaveCaseFile(*File, QStringLiteral("User Save"), Target, false));
    {
        QFile F(Target);
        ASSERT_TRUE(F.open(QIODevice::ReadWrite));
        // The time moves back 50 seconds and the contents stay, so time alone says the file
        // changed. The block closes the file before its time is read below.
        ASSERT_TRUE(F.setFileTime(QDateTime::currentDateTime().addSecs(-50), QFileDevice::FileModificationTime));
    }
    struct stat Info {};
    ASSERT_EQ(::stat(QFile::encodeName(Target).constData(), &Info), 0);
    EXPECT_FALSE(File->FileChangedOnDisk(Target));
    // The stamp takes the new time: the next check reads nothing.
    EXPECT_EQ(File->DiskStamp().ModifiedNs, int64_t(Info.st_mtim.tv_sec) * 1000000000 + Info.st_mtim.tv_nsec);
    EXPECT_FALSE(File->FileChangedOnDisk(Target));
}

TEST_F(CaseFileSteps, ABackupThatCannotBeKeptInItsOwnFolderNamesThatFolderAndAsks)
{
    FileHub.SetNoOfBackups(3);
    const QString Backups = Path("backups");
    ASSERT_TRUE(QDir().mkpath(Backups));
    FileHub.SetBackupsPath(Backups);
    const QString Target = Path("case.krxd");
    auto File = FullDocument(4);
    ASSERT_TRUE(kr::DoSaveCaseFile(*File, QStringLiteral("User Save"), Target, false));
    // The step that puts backup 01 in the backups folder fails.
    int At = 0;
    {
        // A first run without faults lists the steps, so the number of the link step is looked up
        // and not written into the test.
        TFaultyFiles Probe;
        ASSERT_TRUE(kr::DoSaveCaseFile(*File, QStringLiteral("User Save"), Target, false));
        // indexOf counts from 0 and gives -1 when nothing matches. Adding 1 makes the number count
        // from 1 and leaves 0 for not found, which the assertion below stops at.
        At = int(Probe.Done.indexOf(QRegularExpression(QStringLiteral("^link .*\\.c01$")))) + 1;
    }
    ASSERT_GT(At, 0);
    const QByteArray Saved = ReadAll(Target);
    Prompts.Messages.clear();
    File->SetScratchPad(QStringLiteral("not kept"));
    {
        TFaultyFiles Disk(At);
        EXPECT_FALSE(kr::DoSaveCaseFile(*File, QStringLiteral("User Save"), Target, false));
    }
    // Asked whether to save without it, the user says no.
    EXPECT_EQ(ReadAll(Target), Saved);
    // The failure is put to the user as one question and is not also shown as a message.
    EXPECT_TRUE(Prompts.Messages.isEmpty()) << Prompts.Messages.join(u'|').toStdString();
    ASSERT_EQ(Prompts.Questions.size(), 1);
    // The start of the text names both the file and the backups folder, so the user can tell which
    // of the two places failed.
    EXPECT_TRUE(Prompts.Questions[0].startsWith("Karvell could not keep a backup of the file " + Target +
                                                " in the backups folder " + Backups + "."))
        << Prompts.Questions[0].toStdString();
}
