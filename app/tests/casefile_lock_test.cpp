// The steps of a save with a failure at each one, the backups they rotate,
// and the lock that keeps a second document off an open file.

#include "casefile_fixture.h"

#include "core/casefile/diskfile.h"
#include "core/casefile/filedisk.h"

#include <QtCore/QDir>

namespace {

using CaseFileSteps = CaseFileOnDisk;

// The real disk, failing at one chosen operation (counted from 1).
class FailingDisk final : public kr::CaseFileDisk
{
public:
    int FailAt = 0;
    int Count = 0;
    QStringList Done;

    bool WriteWhole(const QString& Name, const QByteArray& Bytes) override
    {
        return Step(u"write", Name) && CaseFileDisk::WriteWhole(Name, Bytes);
    }
    bool Replace(const QString& From, const QString& To) override
    {
        return Step(u"replace", From) && CaseFileDisk::Replace(From, To);
    }
    bool Remove(const QString& Name) override { return Step(u"remove", Name) && CaseFileDisk::Remove(Name); }
    bool LinkOrCopy(const QString& From, const QString& To) override
    {
        return Step(u"link", To) && CaseFileDisk::LinkOrCopy(From, To);
    }

private:
    bool Step(QStringView What, const QString& Name)
    {
        Done << What.toString() + u' ' + Name.section(u'/', -1);
        return ++Count != FailAt;
    }
};

} // namespace

TEST_F(CaseFileSteps, AFailureAtAnyStepLeavesAWholeFileAndConsistentBackups)
{
    FileHub.SetNoOfBackups(3);
    const QString Target = Path("case.krxd");
    auto File = FullDocument(8);
    File->SetFilename(Target);
    // Three saves: the file and two backups, each a different scratch pad.
    QList<QByteArray> Saved;
    for (int i = 0; i < 3; ++i) {
        File->SetScratchPad(QStringLiteral("save %1").arg(i));
        ASSERT_TRUE(kr::DoSaveCaseFile(*File, QStringLiteral("User Save"), Target, false));
        Saved.prepend(ReadAll(Target));
    }
    ASSERT_EQ(ReadAll(Path("case.c01")), Saved[1]);
    ASSERT_EQ(ReadAll(Path("case.c02")), Saved[2]);
    EXPECT_EQ(FileHub.Journal.last(), "saved User Save case.krxd");

    // A save that succeeds: its steps, in order.
    File->SetScratchPad(QStringLiteral("new"));
    FailingDisk Probe;
    FileHub.Journal.clear();
    ASSERT_TRUE(kr::DoSaveCaseFile(*File, QStringLiteral("User Save"), Target, false, &Probe));
    EXPECT_EQ(Probe.Done, QStringList({"write case_&TMP.krxd", "replace case.c02", "replace case.c01",
                                       "link case.c01", "replace case_&TMP.krxd"}));
    EXPECT_EQ(FileHub.Journal, QStringList({"rename case.c02 case.c03", "rename case.c01 case.c02",
                                            "rename case.krxd case.c01", "saved User Save case.krxd"}));
    const QByteArray NewFile = ReadAll(Target);
    ASSERT_EQ(ReadAll(Path("case.c01")), Saved[0]);
    ASSERT_EQ(ReadAll(Path("case.c03")), Saved[2]);

    // Now the full rotation (the oldest goes) with a failure at each step.
    for (int FailAt = 1; FailAt <= 6; ++FailAt) {
        SCOPED_TRACE(FailAt);
        const QByteArray Before = ReadAll(Target);
        QMap<QString, QByteArray> Backups;
        for (const QString& B : QDir(Dir.path()).entryList({"case.c*"}))
            Backups[B] = ReadAll(Path(B));
        File->SetScratchPad(QStringLiteral("attempt %1").arg(FailAt));
        FailingDisk Disk;
        Disk.FailAt = FailAt;
        FileHub.Journal.clear();
        Prompts.Messages.clear();
        const bool Ok = kr::DoSaveCaseFile(*File, QStringLiteral("User Save"), Target, false, &Disk);
        // The failed step, then the temporary file removed.
        ASSERT_EQ(Disk.Done.size(), FailAt + 1) << Disk.Done.join(u", ").toStdString();
        EXPECT_FALSE(Ok);
        EXPECT_EQ(ReadAll(Target), Before) << "the target holds the old file";
        EXPECT_FALSE(QFile::exists(Path("case_&TMP.krxd")));
        EXPECT_EQ(Prompts.Messages.size(), 1);
        // Every backup is a whole file that was saved before; the journal
        // heard of exactly the moves that happened.
        for (const QString& B : QDir(Dir.path()).entryList({"case.c*"})) {
            const QByteArray Bytes = ReadAll(Path(B));
            EXPECT_TRUE(Bytes == Before || Backups.values().contains(Bytes)) << B.toStdString();
        }
        const int Moves = static_cast<int>(FileHub.Journal.size());
        EXPECT_EQ(Moves, std::max(0, FailAt - 2)) << FileHub.Journal.join(u", ").toStdString();
        EXPECT_EQ(File->Filename(), Target);
        // The failed save is followed by a good one before the next try.
        ASSERT_TRUE(kr::DoSaveCaseFile(*File, QStringLiteral("User Save"), Target, false));
    }
    (void)NewFile;
}

TEST_F(CaseFileSteps, AFailedVerificationLeavesTheOldFile)
{
    FileHub.SetVerifySavedFiles(true);
    const QString Target = Path("v.krxd");
    TFile File;
    ASSERT_TRUE(File.SaveFile(QStringLiteral("User Save"), -1, Target, false));
    const QByteArray Old = ReadAll(Target);
    // A disk that writes a damaged file in place of the temporary one.
    class DamagingDisk final : public kr::CaseFileDisk
    {
    public:
        bool WriteWhole(const QString& Name, const QByteArray& Bytes) override
        {
            return CaseFileDisk::WriteWhole(Name, Bytes.left(Bytes.size() - 8) + QByteArray(8, '\x55'));
        }
    } Disk;
    File.SetScratchPad(QStringLiteral("changed"));
    EXPECT_FALSE(File.SaveFile(QStringLiteral("User Save"), -1, Target, false, &Disk));
    EXPECT_EQ(ReadAll(Target), Old);
    EXPECT_FALSE(QFile::exists(kr::TempSaveFileName(Target)));
    EXPECT_EQ(Prompts.Messages,
              QStringList{"Windows reports that the file was correctly saved to disk but the verification process "
                          "indicates the file will not reopen! You may wish to try saving again using SaveAs... and "
                          "saving to a local drive that you are certain exists."});
    // A good save verifies silently and changes nothing of the ids.
    Prompts.Messages.clear();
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
    auto First = kr::LoadCaseFileDocument(Name, false, false);
    ASSERT_TRUE(First);
    EXPECT_TRUE(First->Locked());
    Prompts.Messages.clear();
    EXPECT_EQ(kr::LoadCaseFileDocument(Name, false, false), nullptr);
    ASSERT_EQ(Prompts.Messages.size(), 1);
    EXPECT_TRUE(Prompts.Messages[0].startsWith("Karvell could not open " + Name));

    // Destroying the document releases its lock.
    First.reset();
    auto Second = kr::LoadCaseFileDocument(Name, false, false);
    ASSERT_TRUE(Second);
    Second.reset();

    // Verification and import loads take no lock.
    for (const bool Verify : {true, false}) {
        auto Doc = kr::LoadCaseFileDocument(Name, Verify, !Verify);
        ASSERT_TRUE(Doc);
        EXPECT_FALSE(Doc->Locked());
        auto Other = kr::LoadCaseFileDocument(Name, false, false);
        EXPECT_TRUE(Other);
    }

    // With locking off nothing is locked.
    FileHub.SetLockFiles(false);
    auto Unlocked = kr::LoadCaseFileDocument(Name, false, false);
    ASSERT_TRUE(Unlocked);
    EXPECT_FALSE(Unlocked->Locked());
}
