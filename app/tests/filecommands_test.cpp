// The hub's file commands on real files: save as, save again with its
// backups, reopen, revert to an earlier copy, the question about wrongly
// assigned work, damaged and locked files, the edition's file names, and
// the recent files and caption that follow.

#include "app/dataclasses.h"
#include "app/karvellapp.h"
#include "app/uihub.h"
#include "core/bill/bill.h"
#include "core/casefile/current.h"
#include "core/casefile/diskfile.h"
#include "core/casefile/file.h"
#include "core/casefile/filedisk.h"
#include "core/framework/filesystem.h"
#include "core/framework/registry.h"
#include "core/work/workassignment.h"
#include "tests/support/recordingbusymessage.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testpaths.h"
#include "tests/support/installedfilesystem.h"

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <deque>
#include <sys/stat.h>
#include <functional>
#include <utility>
#include <vector>

namespace {

// Dialog answers from a script: each dialog takes the next name, an empty
// one cancelling.
class TScriptedDialogs final : public TFileDialogService
{
public:
    std::deque<QString> Names;
    QStringList Filters;

    bool OpenFiles(const QString& Filter, const QString&, bool, bool, QStringList& Chosen) override
    {
        Filters << Filter;
        const QString Name = Next();
        if (Name.isEmpty())
            return false;
        Chosen = {Name};
        return true;
    }
    bool SaveFile(const QString& Filter, int, const QString&, QString& Name) override
    {
        Filters << Filter;
        Name = Next();
        return !Name.isEmpty();
    }

private:
    QString Next()
    {
        if (Names.empty())
            return {};
        QString Name = Names.front();
        Names.pop_front();
        return Name;
    }
};

QByteArray ReadAll(const QString& Path)
{
    QFile File(Path);
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
}

class FileCommands : public ::testing::Test
{
protected:
    // Files in the system's temporary folder never join the recent files,
    // so the test's own folder is in the build tree.
    FileCommands() : FDir(qEnvironmentVariable("KARVELL_BINARY_DIR", QDir::currentPath()) + "/filecommands-XXXXXX") {}

    void SetUp() override
    {
        kr::test::UseOwnTempFolder(QStringLiteral("filecommands"));
        ASSERT_TRUE(FDir.isValid());
        RegisterDataClasses();
        FPreviousKarvell = InstallKarvellService(&App);
        FPreviousCurrent = InstallCurrent(&Cur);
        Hub.Install();
        Hub.SetKR(&App);
        Hub.SetFileDialogs(&Dialogs);
        App.Options().SetBackupsPath(FDir.path());
        App.Options().SetNoOfBackups(3);
        Hub.CreateNewFile();
    }
    void TearDown() override
    {
        Hub.Uninstall();
        Cur.SetMyFile(nullptr);
        InstallCurrent(FPreviousCurrent);
        InstallKarvellService(FPreviousKarvell);
    }

    QString Path(const QString& Name) const { return FDir.filePath(Name); }
    // Saves under the name the dialog is given, the bill told apart by its
    // reference.
    void SaveAs(const QString& Name, const QString& Reference)
    {
        Current->Bill()->SetNarrative(Reference);
        Dialogs.Names.push_back(Path(Name));
        ASSERT_TRUE(Hub.SaveFileAs());
    }
    void Save(const QString& Reference)
    {
        Current->Bill()->SetNarrative(Reference);
        ASSERT_TRUE(Hub.SaveFile());
    }
    // Another copy of the program saves the file with its own reference.
    static void OtherCopySaves(const QString& Case, const QString& Reference)
    {
        auto Other = kr::LoadCaseFileDocument(Case, false, false);
        ASSERT_TRUE(Other);
        dynamic_cast<TBill*>(Other->Bills()->GetItem(0))->SetNarrative(Reference);
        ASSERT_TRUE(kr::DoSaveCaseFile(*Other, QStringLiteral("User Save"), Case, false));
    }

    QTemporaryDir FDir;
    TScriptedPrompt Prompts;
    TScriptedDialogs Dialogs;
    TKarvell App;
    TCurrent Cur;
    TUI Hub;

private:
    TKarvellService* FPreviousKarvell = nullptr;
    TCurrent* FPreviousCurrent = nullptr;
};

} // namespace

TEST_F(FileCommands, SavingRotatesTheBackupsAndReopeningReadsTheFileBack)
{
    QString Caption;
    Hub.OnCaptionChanged = [&](const QString& Text) { Caption = Text; };
    SaveAs("case", "first");
    const QString Case = Path("case.krxd");
    EXPECT_TRUE(QFileInfo(Case).isFile()) << "the edition's extension is added";
    EXPECT_FALSE(Hub.DataChangedFlag());
    EXPECT_EQ(Hub.ApplicationTitle(), "case.krxd");
    EXPECT_TRUE(Caption.endsWith(Case));
    EXPECT_EQ(App.MRU().Items(), QStringList{Case});

    const QByteArray First = ReadAll(Case);
    Save("second");
    const QByteArray Second = ReadAll(Case);
    EXPECT_EQ(ReadAll(Path("case.c01")), First);
    Save("third");
    EXPECT_EQ(ReadAll(Path("case.c01")), Second);
    EXPECT_EQ(ReadAll(Path("case.c02")), First);
    EXPECT_EQ(App.MRU().Items(), QStringList{Case}) << "once only";

    Hub.CreateNewFile();
    EXPECT_TRUE(Current->MyFile()->Filename().isEmpty());
    EXPECT_TRUE(Hub.DoLoad(Case));
    EXPECT_EQ(Current->Bill()->Narrative(), "third");
    EXPECT_TRUE(Prompts.Messages.isEmpty()) << Prompts.Messages.join(u'\n').toStdString();
}

TEST_F(FileCommands, RevertingToABackupPutsBackExactlyItsBytes)
{
    SaveAs("case", "first");
    Save("second");
    Save("third");
    Save("fourth");
    const QString Case = Path("case.krxd");
    // Each backup a second apart, as saves made at different times are.
    const QDateTime Base = QDateTime::currentDateTime().addSecs(-100);
    for (int N = 1; N <= 3; ++N) {
        QFile F(Path(QStringLiteral("case.c0%1").arg(N)));
        ASSERT_TRUE(F.open(QIODevice::ReadWrite));
        ASSERT_TRUE(F.setFileTime(Base.addSecs(-N), QFileDevice::FileModificationTime));
    }
    const QString Chosen = Path("case.c02");
    const QByteArray Bytes = ReadAll(Chosen);
    const double Date = kr::FileDateOf(Chosen);

    Current->Bill()->SetNarrative("unsaved change");
    ASSERT_TRUE(Hub.RevertToFile(Chosen, Date));
    EXPECT_EQ(ReadAll(Case), Bytes);
    EXPECT_EQ(Current->Bill()->Narrative(), "second");
    // The open file's save moved the copy to 03; the two newer ones went.
    EXPECT_EQ(ReadAll(Path("case.c03")), Bytes);
    EXPECT_FALSE(QFileInfo::exists(Path("case.c01")));
    EXPECT_FALSE(QFileInfo::exists(Path("case.c02")));

    EXPECT_FALSE(Hub.RevertToFile(Path("case.c09"), Date));
    EXPECT_EQ(Prompts.Messages.last(), "Karvell couldn't find the file " + Path("case.c09"));
}

// The file a link leads to is the one written, as the system finds it: a
// relative link is read from the real folder it lies in, not from the
// folder its path was spelt through (where an unrelated file of that name
// waits).
TEST_F(FileCommands, RevertingThroughALinkWritesTheFileItLeadsToAndKeepsItsMode)
{
    const struct
    {
        const char* Name;
        const char* RealFile; // under the test's folder
        const char* Opened;
        std::vector<std::pair<const char*, const char*>> Links; // name, what it holds
    } Rows[] = {
        {"a link beside the file", "real.krxd", "link.krxd", {{"link.krxd", "real.krxd"}}},
        {"a relative link in a linked folder",
         "phys/real/case.krxd",
         "home/cases/case.krxd",
         {{"home/cases", "../phys/cases"}, {"phys/cases/case.krxd", "../real/case.krxd"}}},
    };
    for (const auto& Row : Rows) {
        SCOPED_TRACE(Row.Name);
        for (const char* Folder : {"phys/real", "phys/cases", "home", "home/real"})
            ASSERT_TRUE(QDir().mkpath(Path(Folder)));
        const QString Real = Path(Row.RealFile);
        Hub.CreateNewFile();
        SaveAs(Row.RealFile, "first");
        Save("second");
        ASSERT_EQ(::chmod(QFile::encodeName(Real).constData(), 0600), 0);
        for (const auto& [Name, Target] : Row.Links)
            ASSERT_TRUE(QFile::link(QString::fromLatin1(Target), Path(Name)));
        // What the link's spelling would lead to by the text of the path.
        const QString Spelt = Path("home/real/case.krxd");
        {
            QFile F(Spelt);
            ASSERT_TRUE(F.open(QIODevice::WriteOnly | QIODevice::Truncate));
            F.write("unrelated");
        }
        // The newest backup of the file under its own name.
        const QStringList Backups =
            QDir(FDir.path()).entryList({QFileInfo(Real).completeBaseName() + "*.c01"}, QDir::Files);
        ASSERT_EQ(Backups.size(), 1);
        const QString Chosen = Path(Backups.first());
        ASSERT_TRUE(Hub.DoLoad(Path(Row.Opened)));
        const QByteArray Bytes = ReadAll(Chosen);
        ASSERT_TRUE(Hub.RevertToFile(Chosen, kr::FileDateOf(Chosen))) << Prompts.Messages.join(u'\n').toStdString();
        EXPECT_TRUE(QFileInfo(Path(Row.Links.back().first)).isSymLink());
        EXPECT_EQ(ReadAll(Real), Bytes);
        EXPECT_EQ(ReadAll(Spelt), "unrelated");
        EXPECT_EQ(QFile::permissions(Real), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
        EXPECT_EQ(Current->Bill()->Narrative(), "first");
        EXPECT_TRUE(Prompts.Messages.isEmpty()) << Prompts.Messages.join(u'\n').toStdString();
    }
}

TEST_F(FileCommands, WronglyAssignedWorkAsksAndNoLeavesTheDiskAlone)
{
    SaveAs("case", "first");
    const QByteArray Before = ReadAll(Path("case.krxd"));
    Current->Bill()->WorkAssignments()->Append(std::make_unique<TWorkAssignment>(nullptr));
    ASSERT_NE(Current->Bill()->ValidateAssignments(false), 0);
    Current->Bill()->SetNarrative("changed");
    Prompts.Script({TPromptAnswer::No});
    EXPECT_FALSE(Hub.SaveFile());
    ASSERT_EQ(Prompts.Questions.size(), 1);
    EXPECT_TRUE(Prompts.Questions.first().startsWith("The program has detected an error in the assignment of work."));
    EXPECT_EQ(ReadAll(Path("case.krxd")), Before);
    EXPECT_FALSE(QFileInfo::exists(Path("case.c01")));
    Prompts.Script({TPromptAnswer::Yes});
    EXPECT_TRUE(Hub.SaveFile());
    EXPECT_NE(ReadAll(Path("case.krxd")), Before);
}

TEST_F(FileCommands, ADamagedOrLockedFileGivesOneMessageAndAnEmptyFile)
{
    SaveAs("case", "kept");
    QByteArray Damaged = ReadAll(Path("case.krxd"));
    Damaged.chop(Damaged.size() / 2);
    {
        QFile F(Path("damaged.krxd"));
        ASSERT_TRUE(F.open(QIODevice::WriteOnly));
        F.write(Damaged);
    }
    EXPECT_FALSE(Hub.DoLoad(Path("damaged.krxd")));
    EXPECT_EQ(Prompts.Messages,
              QStringList{"Karvell could not read the contents of the file " + Path("damaged.krxd") +
                          ". This may be because the file is corrupt. If so you may have to revert to your most "
                          "recent backup."});
    EXPECT_TRUE(Current->MyFile()->Filename().isEmpty()) << "an empty file follows";
    EXPECT_EQ(ReadAll(Path("damaged.krxd")), Damaged) << "the file on disk is untouched";
    EXPECT_LT(App.CurrentID(), 100000u) << "ids count from a new file's start";

    // Another copy of the program holds the file.
    Prompts.Messages.clear();
    App.Options().SetLockFiles(true);
    ASSERT_TRUE(Hub.DoLoad(Path("case.krxd")));
    const int Held = kr::LockCaseFile(Path("case.krxd"));
    Current->MyFile()->UnlockFile();
    const int Other = kr::LockCaseFile(Path("case.krxd"));
    ASSERT_GE(Other, 0);
    Hub.CreateNewFile();
    EXPECT_FALSE(Hub.DoLoad(Path("case.krxd")));
    ASSERT_EQ(Prompts.Messages.size(), 1);
    EXPECT_TRUE(Prompts.Messages.first().startsWith("Karvell could not open " + Path("case.krxd")));
    kr::UnlockCaseFile(Other);
    if (Held >= 0)
        kr::UnlockCaseFile(Held);
}

TEST_F(FileCommands, OpeningAFileCountsIdsAfresh)
{
    SaveAs("case", "ids");
    // A damaged file once left the counter at its end.
    App.SetCurrentID(0xFFFFFFF0u);
    ASSERT_TRUE(Hub.DoLoad(Path("case.krxd")));
    EXPECT_LT(App.CurrentID(), 0x10000000u);
    EXPECT_NE(App.NewId(), 0u);
    EXPECT_TRUE(Prompts.Messages.isEmpty());
}

TEST_F(FileCommands, TheBudgetingEditionSavesItsOwnFilesAndRefusesDraftingOnes)
{
    SaveAs("drafting", "d");
    App.SetBudgetEdition(true);
    Hub.CreateNewFile();
    SaveAs("budget", "b");
    Save("b2");
    const QString Budget = Path("budget.krxq");
    const QByteArray Header = ReadAll(Budget).left(200);
    EXPECT_TRUE(Header.contains("Karvell Brevane") ||
                Header.contains(QByteArray("K\0a\0r\0v\0e\0l\0l\0 \0B\0r\0e\0v\0a\0n\0e", 30)));
    EXPECT_TRUE(QFileInfo(Path("budget.q01")).isFile());
    EXPECT_FALSE(Hub.DoLoad(Path("drafting.krxd")));
    ASSERT_EQ(Prompts.Messages.size(), 1);
    EXPECT_EQ(Prompts.Messages.first(), "The file you are trying to open was not saved with Karvell Brevane and "
                                        "cannot be opened by this version.");
    App.SetBudgetEdition(false);
}

TEST_F(FileCommands, AFailedSaveBeforeOpeningKeepsTheFileAndItsChanges)
{
    SaveAs("case", "saved");
    Current->Bill()->SetNarrative("unsaved");
    Hub.SetDataChangedFlag(true);
    // Yes to saving, then the save is refused by the work check.
    Current->Bill()->WorkAssignments()->Append(std::make_unique<TWorkAssignment>(nullptr));
    Prompts.Script({TPromptAnswer::Yes, TPromptAnswer::No});
    EXPECT_FALSE(Hub.SaveChangesFirst());
    EXPECT_EQ(Current->Bill()->Narrative(), "unsaved");
    EXPECT_TRUE(Hub.DataChangedFlag());
    // The open and the new stop there too.
    Prompts.Script({TPromptAnswer::Yes});
    SaveAs("other", "other");
    Current->Bill()->SetNarrative("unsaved again");
    Hub.SetDataChangedFlag(true);
    Prompts.Script({TPromptAnswer::Yes, TPromptAnswer::No});
    EXPECT_FALSE(Hub.OpenFileCommand(Path("case.krxd")));
    Prompts.Script({TPromptAnswer::Yes, TPromptAnswer::No});
    EXPECT_FALSE(Hub.NewFileCommand());
    EXPECT_EQ(Current->MyFile()->Filename(), Path("other.krxd"));
    EXPECT_EQ(Current->Bill()->Narrative(), "unsaved again");
    Prompts.Script({TPromptAnswer::Cancel});
    EXPECT_FALSE(Hub.SaveChangesFirst());
    Prompts.Script({TPromptAnswer::No});
    EXPECT_TRUE(Hub.SaveChangesFirst());
}

TEST_F(FileCommands, DialogsRefuseOnlyAnEmptyName)
{
    QString Name;
    Dialogs.Names = {"/home/user/import.csv", QString()};
    EXPECT_TRUE(Hub.SelectInputFile(ffsCMS, Name)) << "an absolute name is a name";
    EXPECT_EQ(Name, "/home/user/import.csv");
    EXPECT_FALSE(Hub.SelectInputFile(ffsCMS, Name));
    EXPECT_EQ(Dialogs.Filters.first(),
              "Current CMS Import Files|*.csv;*.xls;*.xlsx|Excel xls(x) Files only|*.xls;*.xlsx|CSV Files only|*.csv|"
              "Karvell Import Format Files only|*.xml|All Files|*.*");
    Dialogs.Names = {"/tmp/rows.csv"};
    EXPECT_TRUE(Hub.SelectGridOutputFile(Name));
    EXPECT_EQ(Name, "/tmp/rows.csv");
    EXPECT_EQ(Dialogs.Filters.last(), "XML files|*.xml|CSV Files|*.csv|All Files|*.*");
    EXPECT_EQ(DialogFilter("XML files|*.xml|Proc|*.csv;*.xls"), "XML files (*.xml);;Proc (*.csv *.xls)");
}

TEST_F(FileCommands, TheLastExportedTotalsGoOnlyIntoTheProcessorsFolders)
{
    kr::TRegistry::SetStorageFolder(kr::TRegistryRoot::LocalMachine, Path("etc"));
    const auto Write = [](const QString& Name, const QByteArray& Bytes) {
        QFile F(Name);
        ASSERT_TRUE(F.open(QIODevice::WriteOnly));
        F.write(Bytes);
    };
    Write(Path("bill.totals.csv"), "totals");
    Write(Path("bill.disbursements.csv"), "disbs");
    Hub.ExportEngine().SetLastTarnwickPartsFile(Path("bill.totals.csv"));
    Hub.ExportEngine().SetLastTarnwickDisbsFile(Path("bill.disbursements.csv"));
    ASSERT_TRUE(QDir().mkpath(Path("parts")));
    {
        // No processor set up on the machine: said so, nothing sent.
        TScriptedPrompt Prompts;
        EXPECT_FALSE(Hub.SendLastExportedTotals());
        EXPECT_EQ(Prompts.Messages.size(), 1);
    }
    {
        kr::TRegistry Machine(kr::TRegistryRoot::LocalMachine);
        ASSERT_TRUE(Machine.OpenKey(R"(\Software\Karvell\Tarnwick)", true));
        ASSERT_TRUE(Machine.WriteString("PartsPath", Path("parts")));
        ASSERT_TRUE(Machine.WriteString("DisbsPath", Path("disbs")));
    }
    EXPECT_FALSE(Hub.SendLastExportedTotals()) << "a folder that is not there";
    EXPECT_FALSE(QFileInfo::exists(Path("parts/bill.totals.csv"))) << "nothing is sent by halves";
    ASSERT_TRUE(QDir().mkpath(Path("disbs")));
    EXPECT_TRUE(Hub.SendLastExportedTotals());
    EXPECT_EQ(ReadAll(Path("parts/bill.totals.csv")), "totals");
    EXPECT_EQ(ReadAll(Path("disbs/bill.disbursements.csv")), "disbs");
}

TEST_F(FileCommands, LoadingVerifyingAndSavingShowTheirTexts)
{
    TRecordingBusyMessage Busy;
    App.Options().SetVerifySavedFiles(true);
    SaveAs("case", "shown");
    const QString Case = Path("case.krxd");
    ASSERT_TRUE(Hub.DoLoad(Case));
    EXPECT_EQ(Busy.Shown.join(u'\n').toStdString(),
              (QStringList{"Save File|Karvell is saving your file|Please wait while the file " + Case + " is saved.",
                           "Verify File|Karvell is verifying your saved file|Please wait while the file " + Case +
                               " is checked.",
                           "Load File|Karvell is loading your file|Please wait while the file " + Case +
                               " is loaded."})
                  .join(u'\n')
                  .toStdString());
    EXPECT_EQ(Busy.Hidden, 2) << "the check inside the save hides nothing";
}

TEST_F(FileCommands, ASaveOverAFileAnotherCopyWroteAsksFirst)
{
    SaveAs("case", "mine");
    const QString Case = Path("case.krxd");
    const auto OtherSaves = [&](const QString& Reference) { OtherCopySaves(Case, Reference); };
    // A save of this copy's own file, and a file only touched since, ask nothing.
    Save("mine again");
    {
        QFile F(Case);
        ASSERT_TRUE(F.open(QIODevice::ReadWrite));
        ASSERT_TRUE(F.setFileTime(QDateTime::currentDateTime().addSecs(-50), QFileDevice::FileModificationTime));
    }
    Save("mine once more");
    Hub.SetDataChangedFlag(true);
    EXPECT_TRUE(Hub.AutoSaveTick());
    EXPECT_TRUE(Prompts.Questions.isEmpty()) << Prompts.Questions.join(u'\n').toStdString();

    OtherSaves("theirs");
    const QByteArray Theirs = ReadAll(Case);
    Hub.SetDataChangedFlag(true);
    // Neither an autosave nor a revert writes over it; each says so.
    EXPECT_FALSE(Hub.AutoSaveTick());
    EXPECT_FALSE(Hub.RevertToFile(Path("case.c01"), kr::FileDateOf(Path("case.c01"))));
    ASSERT_EQ(Prompts.Messages.size(), 2);
    EXPECT_TRUE(Prompts.Messages[0].startsWith("Karvell could not autosave " + Case + ": the file has been changed"));
    EXPECT_TRUE(Prompts.Messages[1].startsWith("Karvell cannot revert " + Case + ": the file has been changed"));
    EXPECT_TRUE(Prompts.Questions.isEmpty());
    // Cancel, and another name not given, save nothing.
    const struct
    {
        std::initializer_list<TPromptAnswer> Answers;
        const char* Name;
    } Refused[] = {{{TPromptAnswer::Cancel}, ""}, {{TPromptAnswer::Yes}, ""}};
    for (const auto& Row : Refused) {
        Prompts.Questions.clear();
        Prompts.Script(Row.Answers);
        Dialogs.Names = {QString::fromLatin1(Row.Name)};
        EXPECT_FALSE(Hub.SaveFile());
        ASSERT_EQ(Prompts.Questions.size(), 1);
        EXPECT_EQ(Prompts.Questions.first(),
                  "The file " + Case +
                      " has been changed since you opened or last saved it (by another copy of Karvell, another user "
                      "or another program).\r\n\r\nDo you want to save your copy under another name?\r\n\r\nYes: "
                      "save under another name, leaving that file as it is.\r\nNo: replace that file with your "
                      "copy (that file is kept as the backup " +
                      Path("case.c01") + ").\r\nCancel: save nothing.");
        EXPECT_EQ(ReadAll(Case), Theirs);
        EXPECT_TRUE(Hub.DataChangedFlag());
    }
    Dialogs.Names.clear();

    // Yes: under another name (the same name chosen again asks again).
    Prompts.Questions.clear();
    Prompts.Script({TPromptAnswer::Yes, TPromptAnswer::Yes});
    Dialogs.Names = {Case, Path("mine")};
    Current->Bill()->SetNarrative("mine elsewhere");
    ASSERT_TRUE(Hub.SaveFile());
    EXPECT_EQ(Prompts.Questions.size(), 2);
    EXPECT_EQ(ReadAll(Case), Theirs);
    EXPECT_EQ(Current->MyFile()->Filename(), Path("mine.krxd"));
    EXPECT_FALSE(Hub.DataChangedFlag());

    // No: replaced, what the other copy wrote kept as the newest backup.
    ASSERT_TRUE(Hub.DoLoad(Case));
    OtherSaves("theirs again");
    const QByteArray TheirsAgain = ReadAll(Case);
    Prompts.Questions.clear();
    Prompts.Script({TPromptAnswer::No});
    Save("mine over theirs");
    EXPECT_EQ(Prompts.Questions.size(), 1);
    EXPECT_EQ(ReadAll(Path("case.c01")), TheirsAgain);
    Hub.CreateNewFile();
    ASSERT_TRUE(Hub.DoLoad(Case));
    EXPECT_EQ(Current->Bill()->Narrative(), "mine over theirs");
    // The replacing save is this copy's own again: the next asks nothing.
    Prompts.Questions.clear();
    Save("and again");
    EXPECT_TRUE(Prompts.Questions.isEmpty());
}

// A name typed without the extension is not the name the dialog saw (and
// asked about): an existing file of the name with it is asked about before
// it is replaced, and No shows the dialog again, leaving that file as it is.
TEST_F(FileCommands, ANameTypedWithoutTheExtensionAsksBeforeReplacingAFileOfThatName)
{
    SaveAs("Other Case", "theirs");
    const QString Other = Path("Other Case.krxd");
    const QByteArray Theirs = ReadAll(Other);
    const QString Asked = "The file " + Other + " already exists.\r\n\r\nDo you want to replace it?";
    const struct
    {
        const char* Name;
        bool FromTheChangedFileQuestion; // else Save As
        TPromptAnswer Answer;
    } Rows[] = {
        {"Save As, No", false, TPromptAnswer::No},
        {"another name for a file changed on disk, No", true, TPromptAnswer::No},
        {"Save As, Yes", false, TPromptAnswer::Yes},
    };
    for (const auto& Row : Rows) {
        SCOPED_TRACE(Row.Name);
        const bool Yes = Row.Answer == TPromptAnswer::Yes;
        Hub.CreateNewFile();
        SaveAs("case.krxd", "mine");
        Prompts.Questions.clear();
        Dialogs.Names = {Path("Other Case"), QString()};
        if (Row.FromTheChangedFileQuestion) {
            OtherCopySaves(Path("case.krxd"), "their case");
            // Yes: save under another name.
            Prompts.Script({TPromptAnswer::Yes, Row.Answer});
            EXPECT_EQ(Hub.SaveFile(), Yes);
        } else {
            Prompts.Script({Row.Answer});
            EXPECT_EQ(Hub.SaveFileAs(), Yes);
        }
        EXPECT_EQ(Prompts.Questions.count(Asked), 1) << Prompts.Questions.join(u'\n').toStdString();
        if (Yes) {
            EXPECT_EQ(Current->MyFile()->Filename(), Other);
            EXPECT_NE(ReadAll(Other), Theirs);
        } else {
            EXPECT_TRUE(Dialogs.Names.empty()) << "the dialog is shown again";
            EXPECT_EQ(ReadAll(Other), Theirs);
        }
    }
    // The open file's own name asks nothing.
    Prompts.Questions.clear();
    Dialogs.Names = {Path("Other Case")};
    EXPECT_TRUE(Hub.SaveFileAs());
    EXPECT_TRUE(Prompts.Questions.isEmpty());
}

// Every save dialog whose caller writes a name the dialog did not see: the
// name is given the extension unless it already ends with it, in any case
// (a point in "Brown v. Green" is no extension), and replacing a file is
// asked about under the name written.
TEST_F(FileCommands, EverySaveDialogAsksBeforeReplacingAFileUnderTheNameWritten)
{
    App.Options().SetProgramTemplatesPath(FDir.path());
    App.Options().SetDocsPath(FDir.path());
    const struct
    {
        const char* Name;
        const char* Ext;
        std::function<bool(QString&)> Select;
    } Rows[] = {
        {"a case file", ".krxd", [&](QString& N) { return Hub.SelectCaseFileOutput(N); }},
        {"a case-file template", ".krxdt", [&](QString& N) { return Hub.SelectProgramTemplateOutput(N); }},
        {"an XML file", ".xml", [&](QString& N) { return Hub.SelectXMLOutputFile("XML E Bill Files", N); }},
        {"an export template's settings", ".xml", [&](QString& N) { return Hub.SaveTemplateFile(FDir.path(), N); }},
    };
    for (const auto& Row : Rows) {
        SCOPED_TRACE(Row.Name);
        const QString Ext = QString::fromLatin1(Row.Ext);
        const QString Written = Path("Brown v. Green" + Ext);
        {
            QFile F(Written);
            ASSERT_TRUE(F.open(QIODevice::WriteOnly | QIODevice::Truncate));
            F.write("kept");
        }
        for (const TPromptAnswer Answer : {TPromptAnswer::No, TPromptAnswer::Yes}) {
            Prompts.Questions.clear();
            Prompts.Script({Answer});
            Dialogs.Names = {Path("Brown v. Green"), QString()};
            QString Name;
            EXPECT_EQ(Row.Select(Name), Answer == TPromptAnswer::Yes);
            EXPECT_EQ(Prompts.Questions,
                      QStringList{"The file " + Written + " already exists.\r\n\r\nDo you want to replace it?"});
            if (Answer == TPromptAnswer::Yes)
                EXPECT_EQ(Name, Written);
            else
                EXPECT_TRUE(Dialogs.Names.empty()) << "the dialog is shown again";
        }
        // A name that ends with the extension in another case keeps it; the
        // name the dialog saw and asked about is not asked again.
        for (const QString& Typed : {Path("Brown v. Green" + Ext.toUpper()), Written}) {
            Prompts.Questions.clear();
            Dialogs.Names = {Typed};
            QString Name;
            EXPECT_TRUE(Row.Select(Name));
            EXPECT_EQ(Name, Typed);
            EXPECT_TRUE(Prompts.Questions.isEmpty());
        }
    }
}

namespace {

// The real disk, with another copy's save landing while this copy's is
// under way: AtLock runs as this save waits for the folder's lock (the other
// copy got there first), AtWrite as it writes its temporary file (a program
// that takes no lock). Each runs once.
class TInterloper final : public TInstalledFileSystem
{
public:
    std::function<void()> AtLock, AtWrite;

    int Lock(const QString& Name) override
    {
        if (const auto Run = std::exchange(AtLock, {}))
            Run();
        return FileSystem::Lock(Name);
    }
    bool Write(const QString& Name, const QByteArray& Bytes) override
    {
        if (Name.contains(QLatin1String("_&TMP")))
            if (const auto Run = std::exchange(AtWrite, {}))
                Run();
        return FileSystem::Write(Name, Bytes);
    }
};

} // namespace

TEST_F(FileCommands, AnotherCopysSaveJustBeforeTheRenameIsAskedAboutNotReplaced)
{
    SaveAs("case", "mine");
    const QString Case = Path("case.krxd");
    // Another copy's version of the file, as its save would write it.
    const auto TheirBytes = [&](const QString& Reference) {
        auto Other = kr::LoadCaseFileDocument(Case, false, false);
        dynamic_cast<TBill*>(Other->Bills()->GetItem(0))->SetNarrative(Reference);
        EXPECT_TRUE(Other->SaveFile(QStringLiteral("User Save"), -1, Path("theirs.krxd"), true));
        return ReadAll(Path("theirs.krxd"));
    };
    const struct
    {
        const char* Name;
        bool AtLock; // else while this copy writes
        TPromptAnswer Answer;
        int Backups;
    } Cases[] = {
        {"their save took the lock first, cancel", true, TPromptAnswer::Cancel, 3},
        {"a program without the lock, while this one writes, cancel", false, TPromptAnswer::Cancel, 3},
        {"no backups kept, cancel", true, TPromptAnswer::Cancel, 0},
        {"their save took the lock first, replace it", true, TPromptAnswer::No, 3},
    };
    for (const auto& Row : Cases) {
        SCOPED_TRACE(Row.Name);
        App.Options().SetNoOfBackups(Row.Backups);
        ASSERT_TRUE(Hub.DoLoad(Case));
        QByteArray Theirs;
        {
            TInterloper Disk;
            if (Row.AtLock) {
                Disk.AtLock = [&] {
                    OtherCopySaves(Case, Row.Name);
                    Theirs = ReadAll(Case);
                };
            } else {
                Theirs = TheirBytes(Row.Name);
                Disk.AtWrite = [&] { ASSERT_TRUE(kr::DurableReplace(Case, Theirs, {}, Path("other.tmp"))); };
            }
            Prompts.Questions.clear();
            Prompts.Script({Row.Answer});
            Current->Bill()->SetNarrative("mine, typed since");
            EXPECT_EQ(Hub.SaveFile(), Row.Answer == TPromptAnswer::No);
        }
        ASSERT_EQ(Prompts.Questions.size(), 1);
        EXPECT_TRUE(Prompts.Questions.first().startsWith("The file " + Case + " has been changed since"));
        // What "No" does with their version.
        EXPECT_TRUE(Prompts.Questions.first().contains(
            Row.Backups ? "\r\nNo: replace that file with your copy (that file is kept as the backup " +
                              Path("case.c01") + ").\r\n"
                        : QStringLiteral("\r\nNo: replace that file with your copy (no backups are kept, so that "
                                         "file will be lost).\r\n")));
        if (Row.Answer == TPromptAnswer::Cancel) {
            EXPECT_EQ(ReadAll(Case), Theirs);
            EXPECT_TRUE(Hub.DataChangedFlag());
        } else {
            // Nothing lost: theirs the newest backup, this copy's work the file.
            EXPECT_EQ(ReadAll(Path("case.c01")), Theirs);
            EXPECT_FALSE(Hub.DataChangedFlag());
            auto Saved = kr::LoadCaseFileDocument(Case, false, false);
            ASSERT_TRUE(Saved);
            EXPECT_EQ(dynamic_cast<TBill*>(Saved->Bills()->GetItem(0))->Narrative(), "mine, typed since");
        }
    }
}

// The user chose to replace the file another copy wrote: that file is what
// the save may replace, and one only touched since (the same bytes) is
// still it.
TEST_F(FileCommands, AFileOnlyTouchedAfterTheUserChoseToReplaceItIsNotAskedAboutAgain)
{
    SaveAs("case", "mine");
    const QString Case = Path("case.krxd");
    OtherCopySaves(Case, "theirs");
    const QByteArray Theirs = ReadAll(Case);
    TInterloper Disk;
    Disk.AtLock = [&] {
        QFile F(Case);
        ASSERT_TRUE(F.open(QIODevice::ReadWrite));
        ASSERT_TRUE(F.setFileTime(QDateTime::currentDateTime().addSecs(-30), QFileDevice::FileModificationTime));
    };
    Prompts.Script({TPromptAnswer::No});
    Current->Bill()->SetNarrative("mine over theirs");
    EXPECT_TRUE(Hub.SaveFile());
    EXPECT_EQ(Prompts.Questions.size(), 1) << Prompts.Questions.join(u'\n').toStdString();
    EXPECT_EQ(ReadAll(Path("case.c01")), Theirs);
}

// Another copy of the program, a process of its own, holds the folder's lock
// while it saves the case file: this copy's save waits for it, then finds
// the file changed and asks (here Cancel, which leaves their file).
TEST_F(FileCommands, ASaveWaitsForTheFolderLockAnotherCopyHoldsThenAsks)
{
    const QString Holder = qEnvironmentVariable("KARVELL_FOLDER_LOCK_HOLDER");
    ASSERT_FALSE(Holder.isEmpty()) << "the test's helper program";
    SaveAs("case", "mine");
    const QString Case = Path("case.krxd");
    {
        auto Other = kr::LoadCaseFileDocument(Case, false, false);
        ASSERT_TRUE(Other);
        dynamic_cast<TBill*>(Other->Bills()->GetItem(0))->SetNarrative("theirs");
        ASSERT_TRUE(Other->SaveFile(QStringLiteral("User Save"), -1, Path("theirs.krxd"), true));
    }
    const QByteArray Theirs = ReadAll(Path("theirs.krxd"));
    QProcess Other;
    Other.start(Holder, {Case, Path("theirs.krxd")});
    ASSERT_TRUE(Other.waitForReadyRead(30000));
    ASSERT_EQ(Other.readLine(), "locked\n");

    Prompts.Script({TPromptAnswer::Cancel});
    Current->Bill()->SetNarrative("mine, typed since");
    EXPECT_FALSE(Hub.SaveFile());
    ASSERT_TRUE(Other.waitForFinished(60000));
    EXPECT_EQ(Other.exitCode(), 0) << "the save did not wait for the lock: " << Other.readAll().toStdString();
    ASSERT_EQ(Prompts.Questions.size(), 1);
    EXPECT_TRUE(Prompts.Questions.first().startsWith("The file " + Case + " has been changed since"));
    EXPECT_EQ(ReadAll(Case), Theirs);
    EXPECT_TRUE(Hub.DataChangedFlag());
}

TEST_F(FileCommands, SaveAsOntoAFileAnotherCopyHoldsOrByAnotherPathIsRefusedOrAsked)
{
    SaveAs("case", "mine");
    const QString Case = Path("case.krxd");
    // The same file by another path: a linked folder.
    ASSERT_TRUE(QFile::link(FDir.path(), Path("linked")));
    const QString Linked = Path("linked/case.krxd");
    auto Other = kr::LoadCaseFileDocument(Case, false, false);
    ASSERT_TRUE(Other);
    dynamic_cast<TBill*>(Other->Bills()->GetItem(0))->SetNarrative("theirs");
    ASSERT_TRUE(kr::DoSaveCaseFile(*Other, QStringLiteral("User Save"), Case, false));
    const QByteArray Theirs = ReadAll(Case);

    // Picked through the link, the changed file is still asked about.
    Prompts.Script({TPromptAnswer::Cancel});
    Dialogs.Names = {Linked};
    Current->Bill()->SetNarrative("mine again");
    EXPECT_FALSE(Hub.SaveFileAs());
    ASSERT_EQ(Prompts.Questions.size(), 1);
    EXPECT_TRUE(Prompts.Questions.first().startsWith("The file " + Linked + " has been changed since"));
    EXPECT_EQ(ReadAll(Case), Theirs);

    // Held open by another copy with the lock on: refused, whatever name.
    App.Options().SetLockFiles(true);
    ASSERT_TRUE(Other->LockFile());
    for (const QString& Name : {Case, Linked}) {
        SCOPED_TRACE(Name.toStdString());
        Prompts.Questions.clear();
        Prompts.Messages.clear();
        // Replace it, when asked: the lock still stands in the way.
        Prompts.Script({TPromptAnswer::No});
        Dialogs.Names = {Name};
        EXPECT_FALSE(Hub.SaveFileAs());
        ASSERT_EQ(Prompts.Messages.size(), 1);
        EXPECT_EQ(Prompts.Messages.first(), "Karvell cannot save to " + Name +
                                                ": the file is locked by another copy of Karvell, which has it open. "
                                                "Save your copy under another name, or close the file in that copy "
                                                "first.");
        EXPECT_EQ(ReadAll(Case), Theirs);
        EXPECT_TRUE(Other->Locked());
    }
}

TEST_F(FileCommands, AFolderGivenAsTheCaseFileIsToldAndAMissingNameIsNot)
{
    ASSERT_TRUE(QDir().mkpath(Path("x.krxd")));
    EXPECT_FALSE(Hub.DoLoad(Path("x.krxd")));
    EXPECT_EQ(Prompts.Messages,
              QStringList{"Karvell could not open " + Path("x.krxd") + "\r\n\r\nIt is a folder, not a case file."});
    EXPECT_TRUE(Current->MyFile()->Filename().isEmpty());
    Prompts.Messages.clear();
    EXPECT_FALSE(Hub.DoLoad(Path("missing.krxd")));
    EXPECT_TRUE(Prompts.Messages.isEmpty());
}
