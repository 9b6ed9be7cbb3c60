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
#include "core/casefile/recoverycopy.h"
#include "core/casefile/timerecording.h"
#include "core/work/disbursement.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/waits.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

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
    const kr::RecoveryRecord Record = kr::ReadRecoveryRecord(Hub.RecoveryCopyMarker());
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
    EXPECT_FALSE(QFile::exists(Hub.RecoveryCopyMarker()));
    EXPECT_EQ(Status.last(), "") << "the status bar no longer says the autosave cannot save";
}

TEST_F(HubTimers, AnAutosaveOfAReadOnlyFileAsksNothingAndKeepsTheWorkInARecoveryCopy)
{
    App.SetFixedPaths(FDir.filePath("Settings"));
    App.Options().SetBackupsPath(FDir.filePath("Backups"));
    const QString Name = ChangedFile();
    TypeRow("12.34");
    const QByteArray Before = ReadAll(Name);
    ASSERT_TRUE(QFile::setPermissions(Name, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));

    EXPECT_FALSE(Hub.AutoSaveTick());
    EXPECT_FALSE(Hub.AutoSaveTick());
    EXPECT_TRUE(Prompts.Questions.isEmpty()) << "the timer asks nothing";
    ASSERT_EQ(Prompts.Messages.size(), 1) << "told once";
    EXPECT_TRUE(Prompts.Messages[0].contains(u"the file is read-only, and autosave never replaces it unasked"));
    EXPECT_EQ(ReadAll(Name), Before);
    ASSERT_FALSE(Hub.RecoveryCopy().isEmpty());
    EXPECT_EQ(RowsIn(Hub.RecoveryCopy()), QStringList{"12.34"});
    QFile::setPermissions(Name, QFile::ReadOwner | QFile::WriteOwner);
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
