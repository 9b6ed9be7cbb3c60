// The hub's timers and launches: autosave of a changed file and its pause
// while a file is transferred, the idle timer of the time recording, a
// viewer given an awkward file name, and the close while the totals run.

#include "app/dataclasses.h"
#include "app/karvellapp.h"
#include "app/uihub.h"
#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/calc/totals/calctotals.h"
#include "core/casefile/current.h"
#include "core/casefile/diskfile.h"
#include "core/casefile/file.h"
#include "core/casefile/filedisk.h"
#include "core/casefile/recoverycopy.h"
#include "core/casefile/timerecording.h"
#include "core/framework/filesystem.h"
#include "core/work/disbursement.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/waits.h"
#include "tests/support/installedfilesystem.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <memory>
#include <utility>

namespace {

QByteArray ReadAll(const QString& Path)
{
    QFile File(Path);
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
}

class HubTimers : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FDir.isValid());
        RegisterDataClasses();
        FPreviousKarvell = InstallKarvellService(&App);
        FPreviousCurrent = InstallCurrent(&Cur);
        Hub.Install();
        Hub.SetKR(&App);
        App.Options().SetActions(Hub.OptionsActions());
        App.Options().SetNoOfBackups(0);
        Hub.CreateNewFile();
    }
    void TearDown() override
    {
        App.Options().SetActions({});
        Hub.Uninstall();
        Cur.SetMyFile(nullptr);
        InstallCurrent(FPreviousCurrent);
        InstallKarvellService(FPreviousKarvell);
    }

    // A named file on disk with a change not yet saved.
    QString ChangedFile()
    {
        const QString Name = FDir.filePath("case.krxd");
        EXPECT_TRUE(Hub.DoSave(-1, "User Save", Name, false));
        Current->Bill()->SetNarrative("changed");
        Hub.SetDataChangedFlag(true);
        return Name;
    }

    // A row typed into the open file: a disbursement of that amount.
    static void TypeRow(const char* Amount)
    {
        TkrDataList* Parts = Current->Bill()->Parts();
        if (Parts->Count() == 0)
            Parts->Add(nullptr, -1);
        auto* Part = static_cast<TPart*>(Parts->GetItem(0));
        static_cast<TDisbursement*>(Part->MiscDisbs()->Add(nullptr, -1))->SetAmountStr(QString::fromLatin1(Amount));
    }
    // The amounts of the rows a case file on disk holds.
    static QStringList RowsIn(const QString& CaseFile)
    {
        QStringList Rows;
        const std::unique_ptr<TFile> File = kr::LoadCaseFileDocument(CaseFile, true, true);
        if (!File)
            return {QStringLiteral("(unreadable)")};
        const auto* Part = static_cast<TPart*>(static_cast<TBill*>(File->Bills()->GetItem(0))->Parts()->GetItem(0));
        for (int i = 0; i < Part->MiscDisbs()->Count(); ++i)
            Rows << static_cast<TDisbursement*>(Part->MiscDisbs()->GetItem(i))->Amount().ToFixedText(2);
        return Rows;
    }

    QTemporaryDir FDir;
    TScriptedPrompt Prompts;
    TKarvell App;
    TCurrent Cur;
    TUI Hub;

private:
    TKarvellService* FPreviousKarvell = nullptr;
    TCurrent* FPreviousCurrent = nullptr;
};

} // namespace

TEST_F(HubTimers, TheSettingsDriveTheAutosaveTimer)
{
    App.Options().SetAutosaveTime(7);
    App.Options().SetAutosave(true);
    EXPECT_TRUE(Hub.AutoSaveTimerActive());
    EXPECT_EQ(Hub.AutoSaveTimerInterval(), 7 * 60000);
    App.Options().SetAutosave(false);
    EXPECT_FALSE(Hub.AutoSaveTimerActive());
}

TEST_F(HubTimers, AutosaveSavesAChangedNamedFileAndNothingDuringATransfer)
{
    EXPECT_FALSE(Hub.AutoSaveTick()) << "an unnamed file is not autosaved";
    const QString Name = ChangedFile();
    const QByteArray Before = ReadAll(Name);

    // A question inside a load, save or undo runs events: the tick waits.
    for (const auto& Set : std::initializer_list<std::function<void(bool)>>{
             [&](bool V) { Hub.SetLoadingFile(V); }, [&](bool V) { Hub.SetVerifyingFile(V); },
             [&](bool V) { Hub.SetUndoRedoInProgress(V); }}) {
        Set(true);
        EXPECT_FALSE(Hub.AutoSaveTick());
        Set(false);
        EXPECT_EQ(ReadAll(Name), Before);
    }

    int Commits = 0;
    Hub.CommitEdits = [&] { ++Commits; };
    ASSERT_TRUE(Hub.AutoSaveTick());
    EXPECT_EQ(Commits, 1);
    EXPECT_NE(ReadAll(Name), Before);
    EXPECT_EQ(Current->MyFile()->DiskFileProperties()->Desc(), "Auto Save");
    EXPECT_FALSE(Hub.DataChangedFlag());
    EXPECT_FALSE(Hub.AutoSaveTick()) << "nothing changed since";
    EXPECT_TRUE(Prompts.Messages.isEmpty()) << Prompts.Messages.join(u'\n').toStdString();
}

// A file another copy wrote since the last save is not replaced by the
// autosave: the user is told once why, where the work is and what to do;
// every tick keeps the work in a recovery copy beside the backups, and the
// user's own save, which asks, takes the copy away.
TEST_F(HubTimers, AnAutosaveOfAFileChangedOnDiskKeepsTheWorkInARecoveryCopyAndSaysSoOnce)
{
    App.SetFixedPaths(FDir.filePath("Settings"));
    const QString Backups = FDir.filePath("Backups");
    App.Options().SetBackupsPath(Backups);
    QStringList Status;
    Hub.OnShowStatus = [&Status](const QString& Text) { Status << Text; };
    const QString Name = ChangedFile();
    TypeRow("12.34");
    const QByteArray Theirs = "another copy's version";
    {
        QFile Out(Name);
        ASSERT_TRUE(Out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        Out.write(Theirs);
    }

    EXPECT_FALSE(Hub.AutoSaveTick());
    EXPECT_EQ(ReadAll(Name), Theirs);
    const QString Copy = Hub.RecoveryCopy();
    ASSERT_FALSE(Copy.isEmpty());
    EXPECT_EQ(QFileInfo(Copy).absolutePath(), Backups);
    EXPECT_EQ(QFileInfo(Copy).permissions() & ~(QFile::ReadUser | QFile::WriteUser),
              QFile::ReadOwner | QFile::WriteOwner)
        << "the user's alone";
    EXPECT_EQ(RowsIn(Copy), QStringList{"12.34"});
    EXPECT_EQ(Current->MyFile()->Filename(), Name) << "the document's own file is still that one";
    EXPECT_EQ(Current->MyFile()->DiskFileProperties()->Desc(), "User Save");
    EXPECT_TRUE(Hub.DataChangedFlag());
    ASSERT_EQ(Prompts.Messages.size(), 1);
    EXPECT_EQ(Prompts.Messages[0],
              "Karvell could not autosave " + Name +
                  ": the file has been changed since you opened or last saved it (by another copy of Karvell, another "
                  "user or another program), and autosave never replaces it unasked.\r\n\r\nYour changes are kept "
                  "in the recovery copy " +
                  Copy +
                  " until you save them; should Karvell close before then, it offers them to you at its next "
                  "start.\r\n\r\nSave the file (Ctrl+S) to choose whether to replace that file with your copy or to "
                  "save your copy under another name.");
    const QString Marker = Hub.RecoveryCopyMarker();
    const kr::RecoveryRecord Record = kr::ReadRecoveryRecord(Marker);
    EXPECT_EQ(Record.Copy, Copy);
    EXPECT_EQ(Record.Original, Name);

    // Typed since: the next tick keeps it too, and says nothing more.
    TypeRow("56.78");
    EXPECT_FALSE(Hub.AutoSaveTick());
    EXPECT_EQ(Prompts.Messages.size(), 1) << "told once";
    EXPECT_EQ(RowsIn(Copy), QStringList({"12.34", "56.78"}));
    ASSERT_FALSE(Status.isEmpty());
    EXPECT_EQ(Status.last(), "Autosave could not save case.krxd: your changes are kept in a recovery copy");
    EXPECT_EQ(ReadAll(Name), Theirs);

    // The user's save asks first; replacing that file saves the work, and
    // the copy and its record go.
    Prompts.Script({TPromptAnswer::No});
    ASSERT_TRUE(Hub.SaveFile());
    EXPECT_EQ(Prompts.Questions.size(), 1);
    EXPECT_EQ(RowsIn(Name), QStringList({"12.34", "56.78"}));
    EXPECT_TRUE(Hub.RecoveryCopy().isEmpty());
    EXPECT_FALSE(QFile::exists(Copy));
    EXPECT_FALSE(QFile::exists(Marker));
    EXPECT_EQ(Status.last(), "") << "the status bar no longer says the autosave cannot save";
}

// Work kept in recovery copies by runs that ended before it was saved: each
// copy stays, under a name of its own, and is offered at every start until
// the user takes it back or discards it, however the run before ended; a
// run still going keeps its own copy to itself.
TEST_F(HubTimers, EveryRecoveryCopyIsKeptAndOfferedUntilTheUserHandlesIt)
{
    App.SetFixedPaths(FDir.filePath("Settings"));
    App.Options().SetBackupsPath(FDir.filePath("Backups"));
    const QString Name = ChangedFile();
    const QByteArray Saved = ReadAll(Name);
    // Another run of the program, started as the program starts.
    const auto Start = [this] {
        auto Run = std::make_unique<TUI>();
        Run->Install();
        Run->SetKR(&App);
        Run->TakeRecoveryCopy();
        return Run;
    };
    // The run opens the file, types a row, and another copy writes the file
    // before the autosave: the work goes into a recovery copy.
    const auto WorkKept = [&](TUI& Run, const char* Amount) {
        const auto Write = [&Name](const QByteArray& Bytes) {
            QFile Out(Name);
            EXPECT_TRUE(Out.open(QIODevice::WriteOnly | QIODevice::Truncate));
            Out.write(Bytes);
        };
        Write(Saved);
        EXPECT_TRUE(Run.DoLoad(Name));
        TypeRow(Amount);
        Run.SetDataChangedFlag(true);
        Write("another copy's version");
        EXPECT_FALSE(Run.AutoSaveTick());
        return Run.RecoveryCopy();
    };
    const auto Offered = [&](TUI& Run, std::initializer_list<TPromptAnswer> Answers) {
        Prompts.Questions.clear();
        Prompts.Script(Answers);
        Run.OfferRecoveryCopy();
        Prompts.ClearScript();
        QStringList Copies;
        for (const QString& Question : Prompts.Questions)
            if (Question.startsWith(QStringLiteral("Karvell closed before")))
                Copies << Question.section(QStringLiteral("\r\n\r\n"), 3, 3);
        return Copies;
    };

    auto Run = Start();
    const QString First = WorkKept(*Run, "12.34");
    ASSERT_FALSE(First.isEmpty());
    {
        // Another copy started meanwhile (/MULTI) neither offers nor takes it.
        auto Other = Start();
        EXPECT_TRUE(Offered(*Other, {TPromptAnswer::Discard}).isEmpty());
    }
    EXPECT_TRUE(QFile::exists(First));
    Run.reset(); // killed: nothing cleaned up

    // A start that ends before its offer (the agreement declined, a crash)
    // loses nothing.
    Start().reset();
    Run = Start();
    EXPECT_EQ(Offered(*Run, {TPromptAnswer::No}), QStringList{First});
    const QString Second = WorkKept(*Run, "56.78");
    ASSERT_FALSE(Second.isEmpty());
    EXPECT_NE(Second, First) << "the copy the user kept is not written over";
    EXPECT_EQ(RowsIn(First), QStringList{"12.34"});
    EXPECT_EQ(RowsIn(Second), QStringList{"56.78"});
    Run.reset();

    // Both offered at every start; Delete Copy, said twice, deletes one,
    // Open It opens the other.
    Run = Start();
    EXPECT_EQ(Offered(*Run, {TPromptAnswer::No, TPromptAnswer::No}), QStringList({First, Second}));
    Run.reset();
    Run = Start();
    EXPECT_EQ(Offered(*Run, {TPromptAnswer::Discard, TPromptAnswer::Yes, TPromptAnswer::Yes}),
              QStringList({First, Second}));
    EXPECT_FALSE(QFile::exists(First));
    EXPECT_EQ(Run->RecoveryCopy(), Second);
    EXPECT_EQ(Current->MyFile()->Filename(), Name);
    Run.reset();
    // Opened but not saved before the run ended: offered again.
    Run = Start();
    EXPECT_EQ(Offered(*Run, {TPromptAnswer::Discard, TPromptAnswer::Yes}), QStringList{Second});
    EXPECT_FALSE(QFile::exists(Second));
    Run.reset();
    Run = Start();
    EXPECT_TRUE(Offered(*Run, {}).isEmpty());
    EXPECT_TRUE(QDir(FDir.filePath("Settings")).entryList({"Recovery*"}, QDir::Files).isEmpty())
        << "no record is left of the copies handled";
}

// The offer's buttons carry the program's own words; deleting a copy is
// asked once more; once one copy is taken back, the others are named and
// left for the next start. A case never saved is kept by the autosave in a
// copy of its own (said once in the status bar) and offered like any other.
TEST_F(HubTimers, ANewCaseIsKeptAndEveryCopyIsOfferedInTheProgramsWords)
{
    App.SetFixedPaths(FDir.filePath("Settings"));
    const QString Backups = FDir.filePath("Backups");
    App.Options().SetBackupsPath(Backups);
    QStringList Status;
    const auto Start = [this, &Status] {
        auto Run = std::make_unique<TUI>();
        Run->Install();
        Run->SetKR(&App);
        Run->OnShowStatus = [&Status](const QString& Text) { Status << Text; };
        Run->TakeRecoveryCopy();
        return Run;
    };
    // Two runs, each with a new case typed into and never saved, killed
    // after an autosave.
    QStringList Copies;
    for (const char* Amount : {"12.34", "56.78"}) {
        SCOPED_TRACE(Amount);
        auto Run = Start();
        Run->CreateNewFile();
        TypeRow(Amount);
        Run->SetDataChangedFlag(true);
        Status.clear();
        EXPECT_FALSE(Run->AutoSaveTick());
        TypeRow("1.00");
        EXPECT_FALSE(Run->AutoSaveTick());
        const QString Copy = Run->RecoveryCopy();
        ASSERT_FALSE(Copy.isEmpty());
        EXPECT_EQ(QFileInfo(Copy).absolutePath(), Backups) << "beside the other copies";
        EXPECT_EQ(QFileInfo(Copy).permissions() & ~(QFile::ReadUser | QFile::WriteUser),
                  QFile::ReadOwner | QFile::WriteOwner)
            << "the user's alone";
        EXPECT_EQ(RowsIn(Copy), QStringList({Amount, "1.00"}));
        EXPECT_EQ(Status, QStringList{"Autosave keeps this new case in a recovery copy until you save it (Ctrl+S)"})
            << "said once";
        EXPECT_TRUE(Prompts.Messages.isEmpty()) << Prompts.Messages.join(u'\n').toStdString();
        Copies << Copy;
    }
    ASSERT_NE(Copies[0], Copies[1]);

    const QStringList Words{"Open It", "Keep for Later", "Delete Copy"};
    auto Run = Start();
    // Delete Copy, then No to the second question: nothing is deleted.
    Prompts.Script({TPromptAnswer::Discard, TPromptAnswer::No, TPromptAnswer::No});
    EXPECT_FALSE(Run->OfferRecoveryCopy());
    ASSERT_EQ(Prompts.Questions.size(), 3);
    EXPECT_TRUE(Prompts.Questions[0].startsWith("Karvell closed before you saved the new case you were working "
                                                "on\r\n\r\nUntitled\r\n\r\nYour work on it is kept in the recovery copy\r\n\r\n" +
                                                Copies[0]));
    EXPECT_TRUE(Prompts.Questions[1].startsWith("Do you want to delete the recovery copy\r\n\r\n" + Copies[0]));
    EXPECT_EQ(Prompts.Captions, QList<QStringList>({Words, Words}));
    EXPECT_TRUE(QFile::exists(Copies[0]) && QFile::exists(Copies[1]));
    Run.reset();

    // Open It: the work is a new case again, changed; the other copy is
    // named and kept for the next start.
    Run = Start();
    Prompts.Questions.clear();
    Prompts.Messages.clear();
    Prompts.Script({TPromptAnswer::Yes});
    EXPECT_TRUE(Run->OfferRecoveryCopy());
    EXPECT_EQ(Prompts.Questions.size(), 1);
    EXPECT_TRUE(Current->MyFile()->Filename().isEmpty());
    EXPECT_TRUE(Run->DataChangedFlag());
    EXPECT_EQ(RowsIn(Copies[0]), QStringList({"12.34", "1.00"}));
    ASSERT_EQ(Prompts.Messages.size(), 1);
    EXPECT_TRUE(Prompts.Messages[0].contains(Copies[1])) << Prompts.Messages[0].toStdString();
    EXPECT_FALSE(Prompts.Messages[0].contains(Copies[0]));
    // Saved under a name: its copy goes; the other is offered next time.
    ASSERT_TRUE(Run->DoSave(-1, "User Save", FDir.filePath("Brown v. Green.krxd"), false));
    EXPECT_FALSE(QFile::exists(Copies[0]));
    Run.reset();
    Run = Start();
    Prompts.Questions.clear();
    Prompts.Script({TPromptAnswer::Discard, TPromptAnswer::Yes});
    EXPECT_FALSE(Run->OfferRecoveryCopy());
    ASSERT_EQ(Prompts.Questions.size(), 2);
    EXPECT_EQ(Prompts.Questions[0].section(QStringLiteral("\r\n\r\n"), 3, 3), Copies[1]);
    EXPECT_FALSE(QFile::exists(Copies[1]));
    EXPECT_TRUE(QDir(FDir.filePath("Settings")).entryList({"Recovery*.json"}, QDir::Files).isEmpty());
}

namespace {

// The real disk with one fault, whatever the autosave writes: a write fails
// (a full disk), a flush fails (an input/output error), or anything put into
// one folder fails (a backups folder that takes nothing).
class TFaultyDisk final : public TInstalledFileSystem
{
public:
    enum TFault { DiskFull, IOError, FolderFault };
    TFaultyDisk(TFault Fault, const QString& Folder) : FFault(Fault), FFolder(Folder + u'/') {}

    bool Write(const QString& Name, const QByteArray& Bytes) override
    {
        if (FFault == DiskFull || In(Name))
            return false;
        return FileSystem::Write(Name, Bytes);
    }
    bool Fsync(const QString& Name) override { return FFault != IOError && FileSystem::Fsync(Name); }
    bool Rename(const QString& From, const QString& To) override
    {
        return !In(To) && FileSystem::Rename(From, To);
    }
    bool Link(const QString& From, const QString& To) override { return !In(To) && FileSystem::Link(From, To); }

private:
    bool In(const QString& Name) const { return FFault == FolderFault && Name.startsWith(FFolder); }
    TFault FFault;
    QString FFolder;
};

} // namespace

// A record of the recovery copy that cannot be written is said (the copy
// would not be offered at the next start), once.
TEST_F(HubTimers, ARecoveryRecordThatCannotBeWrittenIsSaid)
{
    const QString Settings = FDir.filePath("Settings");
    App.SetFixedPaths(Settings);
    App.Options().SetBackupsPath(FDir.filePath("Backups"));
    const QString Name = ChangedFile();
    {
        QFile Out(Name);
        ASSERT_TRUE(Out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        Out.write("another copy's version");
    }
    TFaultyDisk Disk(TFaultyDisk::FolderFault, Settings);
    EXPECT_FALSE(Hub.AutoSaveTick());
    EXPECT_FALSE(Hub.AutoSaveTick());
    const QString Copy = Hub.RecoveryCopy();
    ASSERT_FALSE(Copy.isEmpty());
    ASSERT_EQ(Prompts.Messages.size(), 1);
    EXPECT_TRUE(Prompts.Messages[0].contains("Your changes are kept in the recovery copy " + Copy +
                                             " until you save them, but Karvell could not write down where that "
                                             "copy is"))
        << Prompts.Messages[0].toStdString();
    EXPECT_FALSE(Prompts.Messages[0].contains("it offers them to you at its next start"));
    EXPECT_TRUE(QDir(Settings).entryList({"Recovery*.json"}, QDir::Files).isEmpty()) << "no empty record is left";
}

// An autosave that cannot save says so once for each cause, however many
// ticks find it, until a save succeeds; the status bar says it at each tick.
TEST_F(HubTimers, AnAutosaveThatKeepsFailingSaysSoOnceUntilASaveSucceeds)
{
    App.SetFixedPaths(FDir.filePath("Settings"));
    const QString Backups = FDir.filePath("Backups");
    App.Options().SetBackupsPath(Backups);
    App.Options().SetNoOfBackups(1);
    QStringList Status;
    Hub.OnShowStatus = [&Status](const QString& Text) { Status << Text; };
    const QString Name = ChangedFile();
    int Held = -1;
    const struct
    {
        const char* Cause;
        std::function<std::unique_ptr<TFaultyDisk>()> Fault;
    } Causes[] = {
        {"a full disk", [&] { return std::make_unique<TFaultyDisk>(TFaultyDisk::DiskFull, QString()); }},
        {"an input/output error", [&] { return std::make_unique<TFaultyDisk>(TFaultyDisk::IOError, QString()); }},
        {"the backups folder", [&] { return std::make_unique<TFaultyDisk>(TFaultyDisk::FolderFault, Backups); }},
        {"the file locked by another copy",
         [&] {
             Current->MyFile()->UnlockFile();
             Held = kr::LockCaseFile(Name);
             EXPECT_GE(Held, 0);
             return nullptr;
         }},
    };
    for (const auto& Row : Causes) {
        SCOPED_TRACE(Row.Cause);
        for (int Round = 1; Round <= 2; ++Round) {
            Prompts.Messages.clear();
            Prompts.MessageKinds.clear();
            Status.clear();
            {
                const std::unique_ptr<TFaultyDisk> Disk = Row.Fault();
                for (int Tick = 1; Tick <= 3; ++Tick) {
                    TypeRow("1.00");
                    Hub.SetDataChangedFlag(true);
                    EXPECT_FALSE(Hub.AutoSaveTick());
                }
            }
            if (Held >= 0)
                kr::UnlockCaseFile(std::exchange(Held, -1));
            EXPECT_EQ(Prompts.Messages.size(), 1) << Prompts.Messages.join(u'\n').toStdString();
            EXPECT_EQ(Prompts.MessageKinds, QList<TPromptKind>{TPromptKind::Error}) << "with the error icon";
            ASSERT_EQ(Status.size(), 3);
            EXPECT_TRUE(Status.last().startsWith("Autosave could not save case.krxd: "));
            // The fault mended, the next tick saves; the next fault is told
            // again.
            EXPECT_TRUE(Hub.AutoSaveTick());
            EXPECT_FALSE(Hub.DataChangedFlag());
        }
    }
}

namespace {

// The real disk, which says that this user may not write one file (as the
// system says of a read-only file, or of another user's 0644 file).
class TNotYours final : public TInstalledFileSystem
{
public:
    explicit TNotYours(const QString& Name) : FName(Name) {}

    bool MayWrite(const QString& Name) override
    {
        if (QFileInfo(Name).canonicalFilePath() != QFileInfo(FName).canonicalFilePath())
            return FileSystem::MayWrite(Name);
        errno = EACCES;
        return false;
    }

private:
    QString FName;
};

} // namespace

namespace {

// The real disk, which lets this user write whatever the modes say (as the
// system lets the administrator), or which refuses any new file in one
// folder for one reason.
class TDiskAnswers final : public TInstalledFileSystem
{
public:
    QString Folder;
    int Refusal = 0;

    bool MayWrite(const QString&) override { return true; }
    bool Create(const QString& Name, const kr::NewFileMode& Mode) override
    {
        if (Refusal != 0 && Name.startsWith(Folder + u'/')) {
            errno = Refusal;
            return false;
        }
        return FileSystem::Create(Name, Mode);
    }
};

} // namespace

// A file the user may not write (the system's answer for this user, not its
// mode bits: here another's 0644 file), or one nobody may (0444: even for a
// user the system lets write anything), is never asked about by the timer
// (every minute): the work goes into a recovery copy, told once.
TEST_F(HubTimers, AnAutosaveOfAFileTheUserMayNotWriteAsksNothingAndKeepsTheWorkInARecoveryCopy)
{
    App.SetFixedPaths(FDir.filePath("Settings"));
    App.Options().SetBackupsPath(FDir.filePath("Backups"));
    const QString Name = ChangedFile();
    const struct
    {
        const char* Case;
        QFile::Permissions Mode;
        std::function<std::unique_ptr<kr::FileSystem>()> Disk;
        QString Cause;
    } Rows[] = {
        {"another's file", QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther,
         [&] { return std::make_unique<TNotYours>(Name); },
         "the file is read-only for you, and autosave never replaces it unasked"},
        {"a read-only file, the system letting this user write it",
         QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther, [] { return std::make_unique<TDiskAnswers>(); },
         "the file is read-only, and autosave never replaces it unasked"},
    };
    QStringList Typed;
    for (const auto& Row : Rows) {
        SCOPED_TRACE(Row.Case);
        Prompts.Messages.clear();
        TypeRow("12.34");
        Typed << "12.34";
        Hub.SetDataChangedFlag(true);
        const QByteArray Before = ReadAll(Name);
        ASSERT_TRUE(QFile::setPermissions(Name, Row.Mode));
        {
            const std::unique_ptr<kr::FileSystem> Disk = Row.Disk();
            for (int Tick = 1; Tick <= 3; ++Tick)
                EXPECT_FALSE(Hub.AutoSaveTick());
        }
        ASSERT_TRUE(QFile::setPermissions(Name, QFile::ReadOwner | QFile::WriteOwner));
        EXPECT_TRUE(Prompts.Questions.isEmpty()) << Prompts.Questions.join(u'\n').toStdString();
        ASSERT_EQ(Prompts.Messages.size(), 1) << "told once";
        EXPECT_TRUE(Prompts.Messages[0].contains(Row.Cause)) << Prompts.Messages[0].toStdString();
        EXPECT_EQ(ReadAll(Name), Before);
        ASSERT_FALSE(Hub.RecoveryCopy().isEmpty());
        EXPECT_EQ(RowsIn(Hub.RecoveryCopy()), Typed);
    }
}

namespace {

// The real disk, on which the file's permissions change between the
// autosave's look at the file and its save's (each other answer says this
// user may not write it): the save asks its question at every tick.
class TChangingPermissions final : public TInstalledFileSystem
{
public:
    bool MayWrite(const QString&) override
    {
        if (++FCalls % 2 == 1)
            return true;
        errno = EACCES;
        return false;
    }

private:
    int FCalls = 0;
};

} // namespace

// A question the save asks is asked of the user once; the later ticks take
// the answer it got, until the user's own save.
TEST_F(HubTimers, AnAutosaveAsksEachQuestionOnceUntilTheUsersOwnSave)
{
    App.SetFixedPaths(FDir.filePath("Settings"));
    App.Options().SetBackupsPath(FDir.filePath("Backups"));
    const QString Name = ChangedFile();
    TypeRow("12.34");
    const QByteArray Before = ReadAll(Name);
    {
        TChangingPermissions Disk;
        Prompts.Script({TPromptAnswer::No});
        for (int Tick = 1; Tick <= 3; ++Tick) {
            Hub.SetDataChangedFlag(true);
            EXPECT_FALSE(Hub.AutoSaveTick());
        }
    }
    ASSERT_EQ(Prompts.Questions.size(), 1) << Prompts.Questions.join(u'\n').toStdString();
    EXPECT_TRUE(Prompts.Questions[0].startsWith("You do not have permission to change the file " + Name));
    EXPECT_EQ(ReadAll(Name), Before) << "the answer No stands";
    EXPECT_EQ(RowsIn(Hub.RecoveryCopy()), QStringList{"12.34"});
    // The user's own save; the autosave asks again after it.
    ASSERT_TRUE(Hub.SaveFile());
    TChangingPermissions Disk;
    TypeRow("56.78");
    Hub.SetDataChangedFlag(true);
    EXPECT_FALSE(Hub.AutoSaveTick());
    EXPECT_EQ(Prompts.Questions.size(), 2);
}

// A folder that takes no new file: the message names the cause as a save
// names it, with advice that fits it, once.
TEST_F(HubTimers, AnAutosaveNamesWhyTheFolderTakesNoFileAndAdvisesAccordingly)
{
    App.SetFixedPaths(FDir.filePath("Settings"));
    App.Options().SetBackupsPath(FDir.filePath("Backups"));
    // The case in a folder of its own; the copies go elsewhere.
    const QString Folder = FDir.filePath("Cases");
    ASSERT_TRUE(QDir().mkpath(Folder));
    const QString Name = Folder + "/case.krxd";
    ASSERT_TRUE(Hub.DoSave(-1, "User Save", Name, false));
    const struct
    {
        int Error;
        QString Cause;
        QString Advice;
    } Rows[] = {
        {ENOSPC, "there is not enough space left on the disk that holds the folder " + Folder,
         "Make room on that disk (autosave saves the file again at its next turn), or save your copy under another "
         "name (Ctrl+Shift+S) on another disk."},
        {EROFS, "the folder " + Folder + " is on a disk that can only be read",
         "Save your copy under another name (Ctrl+Shift+S) on a disk that takes changes."},
        {ENOENT, "the folder " + Folder +
                     " is no longer there (it may have been renamed, moved or removed since the file was opened)",
         "Save your copy under another name (Ctrl+Shift+S) in a folder that is there, or save the file (Ctrl+S) once "
         "its folder is back."},
    };
    for (const auto& Row : Rows) {
        SCOPED_TRACE(Row.Error);
        Prompts.Messages.clear();
        {
            TDiskAnswers Disk;
            Disk.Folder = Folder;
            Disk.Refusal = Row.Error;
            TypeRow("1.00");
            Hub.SetDataChangedFlag(true);
            EXPECT_FALSE(Hub.AutoSaveTick());
            EXPECT_FALSE(Hub.AutoSaveTick());
        }
        ASSERT_EQ(Prompts.Messages.size(), 1);
        const QString& Said = Prompts.Messages[0];
        EXPECT_TRUE(Said.startsWith("Karvell could not autosave " + Name + ": " + Row.Cause + ".\r\n\r\n"))
            << Said.toStdString();
        EXPECT_TRUE(Said.endsWith("\r\n\r\n" + Row.Advice)) << Said.toStdString();
        EXPECT_TRUE(Said.contains("Your changes are kept in the recovery copy " + Hub.RecoveryCopy()));
        ASSERT_TRUE(Hub.AutoSaveTick()) << "saved once the folder takes files";
    }
}

// A backups folder that cannot take the backup: the autosave keeps its copy
// beside the case, where there is room, and says where, once, in the box
// that says why the save failed.
TEST_F(HubTimers, AnAutosaveWhoseBackupsFolderTakesNothingKeepsTheWorkBesideTheCase)
{
    App.SetFixedPaths(FDir.filePath("Settings"));
    const QString Backups = FDir.filePath("Backups");
    App.Options().SetBackupsPath(Backups);
    App.Options().SetNoOfBackups(1);
    const QString Name = ChangedFile();
    TypeRow("12.34");
    const QByteArray Before = ReadAll(Name);
    {
        TFaultyDisk Disk(TFaultyDisk::FolderFault, Backups);
        EXPECT_FALSE(Hub.AutoSaveTick());
        TypeRow("56.78");
        EXPECT_FALSE(Hub.AutoSaveTick());
    }
    const QString Copy = Hub.RecoveryCopy();
    ASSERT_FALSE(Copy.isEmpty());
    EXPECT_EQ(QFileInfo(Copy).absolutePath(), FDir.path());
    EXPECT_EQ(RowsIn(Copy), QStringList({"12.34", "56.78"}));
    ASSERT_EQ(Prompts.Messages.size(), 1) << Prompts.Messages.join(u'\n').toStdString();
    EXPECT_TRUE(Prompts.Messages[0].contains("Your changes are kept in the recovery copy " + Copy))
        << Prompts.Messages[0].toStdString();
    EXPECT_EQ(ReadAll(Name), Before);
}

namespace {

// Answers a load's question only after the autosave has ticked.
class TickingPrompt final : public TPromptService
{
public:
    explicit TickingPrompt(TUI& Hub) : FHub(Hub) { FPrevious = InstallPromptService(this); }
    ~TickingPrompt() override { InstallPromptService(FPrevious); }
    void ShowMessage(const QString&, TPromptKind) override {}
    TPromptAnswer Ask(const QString&, TPromptKind, const QList<TPromptAnswer>&, TPromptAnswer) override
    {
        Ticked = FHub.AutoSaveTick();
        Asked = true;
        return TPromptAnswer::Yes;
    }
    bool Asked = false;
    bool Ticked = true;

private:
    TUI& FHub;
    TPromptService* FPrevious = nullptr;
};

} // namespace

TEST_F(HubTimers, AnAutosaveDueWhileALoadAsksDoesNothing)
{
    // A budgeting file opened in the drafting edition asks first.
    App.SetBudgetEdition(true);
    Hub.CreateNewFile();
    const QString Budget = FDir.filePath("budget.krxq");
    ASSERT_TRUE(Hub.DoSave(-1, "User Save", Budget, false));
    App.SetBudgetEdition(false);
    const QByteArray Bytes = ReadAll(Budget);
    TickingPrompt Prompt(Hub);
    EXPECT_TRUE(Hub.DoLoad(Budget));
    EXPECT_TRUE(Prompt.Asked);
    EXPECT_FALSE(Prompt.Ticked);
    EXPECT_EQ(ReadAll(Budget), Bytes);
}

TEST_F(HubTimers, IdlenessStopsTheRecordingAndInputResumesIt)
{
    TTimeRecording& Recording = *Current->MyFile()->TimeRecording();
    Recording.SetEnabled(true);
    int Refreshes = 0;
    Hub.OnTimeRecordingChanged = [&] { ++Refreshes; };
    Hub.StartRecordingTime();
    EXPECT_TRUE(Recording.Recording());
    EXPECT_TRUE(Hub.IdleTimerActive());
    EXPECT_EQ(Hub.IdleTimerInterval(), Recording.IdleTimeOut() * 60000);

    Hub.IdleTimeout();
    EXPECT_FALSE(Recording.Recording());
    EXPECT_TRUE(Hub.Idling());
    Hub.UserInput();
    EXPECT_TRUE(Recording.Recording()) << "the next input resumes the recording";
    EXPECT_FALSE(Hub.Idling());
    EXPECT_EQ(Refreshes, 3);

    // While a load waits for an answer the user is not idle.
    Hub.SetLoadingFile(true);
    Hub.IdleTimeout();
    Hub.SetLoadingFile(false);
    EXPECT_TRUE(Recording.Recording());
}

TEST_F(HubTimers, AViewerGetsAnAwkwardFileNameAsOneArgument)
{
    const QString Script = FDir.filePath("viewer.sh");
    const QString Out = FDir.filePath("args.txt");
    {
        QFile F(Script);
        ASSERT_TRUE(F.open(QIODevice::WriteOnly));
        F.write("#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"" + Out.toUtf8() + ".part\"\nmv \"" + Out.toUtf8() +
                ".part\" \"" + Out.toUtf8() + "\"\n");
    }
    ASSERT_TRUE(QFile::setPermissions(Script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    const QString Document = FDir.filePath("Bill of \"costs\"; $(touch x) `id`.rtf");
    {
        QFile F(Document);
        ASSERT_TRUE(F.open(QIODevice::WriteOnly));
    }
    App.Options().SetViewExportRTF(evSpecificApp);
    App.Options().SetViewExportRTFPath(Script);
    EXPECT_FALSE(Hub.LaunchWP(FDir.filePath("missing.rtf")));
    ASSERT_TRUE(Hub.LaunchWP(Document));
    EXPECT_TRUE(kr::test::WaitUntil([&Out] { return QFile::exists(Out); })) << "the viewer runs";
    EXPECT_EQ(ReadAll(Out), "1\n" + Document.toUtf8() + "\n");
    EXPECT_FALSE(QFile::exists(QDir::current().filePath("x")));
}

TEST_F(HubTimers, ClosingWhileTheTotalsRunStopsThemFirst)
{
    App.SetFixedPaths(FDir.filePath("Settings"));
    App.Options().SetFileName(FDir.filePath("Settings/Local Settings.xml"));
    int Results = 0;
    Hub.Totals().Open(
        0, [] { return std::vector<const TBill*>{Current->Bill()}; }, [&](const TCalcGroup&) { ++Results; });
    Hub.UpdateTotals(true);
    QCoreApplication::processEvents();
    Hub.Close();
    EXPECT_TRUE(Hub.Closing());
    EXPECT_EQ(Current->MyFile(), nullptr);
    EXPECT_FALSE(Hub.AutoSaveTimerActive());
    EXPECT_TRUE(QFile::exists(FDir.filePath("Settings/Local Settings.xml"))) << "the settings were saved";
    Hub.SetClosing(false);
    Hub.Totals().Close();
}
