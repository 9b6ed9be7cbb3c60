// The program's start: the command line's switches and case file, the hub's
// start-up in an empty home folder opening the file named on the command
// line (the templates left to their first use), and the crash report a dying
// process leaves for the next start.

#include "app/commandline.h"
#include "app/crashhandler.h"
#include "app/dataclasses.h"
#include "app/karvellapp.h"
#include "app/uihub.h"
#include "core/bill/bill.h"
#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/framework/appnames.h"
#include "core/framework/registry.h"
#include "core/framework/spelling/speller.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/waits.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

// Each row gives a whole argument list, the program's name first, and the exact result expected
// from it, so a switch that also set another flag would fail its row. In the third row two case
// files are named, and the first, "/home/u/a case.krxd", is kept.
TEST(CommandLine, SwitchesInAnyCaseAndOneCaseFile)
{
    const struct
    {
        QStringList Arguments;
        bool Multi, Brevane, BasicBill, NoAlphaBlend;
        QString CaseFile;
    } Cases[] = {
        {{"karvell"}, false, false, false, false, {}},
        {{"karvell", "/MULTI", "/brevane"}, true, true, false, false, {}},
        {{"karvell", "/BasicBill", "/NOALPHABLEND", "/home/u/a case.krxd", "/srv/b.krxd"},
         false, false, true, true, "/home/u/a case.krxd"},
        // A path starting with "/" is a file, not an unknown switch.
        {{"karvell", "/multiple.krxd"}, false, false, false, false, "/multiple.krxd"},
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Arguments.join(u' ').toStdString());
        const TCommandLine Line = ParseCommandLine(Case.Arguments);
        EXPECT_EQ(Line.Multi, Case.Multi);
        EXPECT_EQ(Line.Brevane, Case.Brevane);
        EXPECT_EQ(Line.BasicBill, Case.BasicBill);
        EXPECT_EQ(Line.NoAlphaBlend, Case.NoAlphaBlend);
        EXPECT_EQ(Line.CaseFile, Case.CaseFile);
    }
    // A relative name comes back absolute, taken from the folder that is current while parsing.
    EXPECT_EQ(ParseCommandLine({"karvell", "rel.krxd"}).CaseFile, QDir::current().absoluteFilePath("rel.krxd"));
}

namespace {

// Runs each test against a home folder and registry stores inside FHome, with its own App, Cur and
// Hub installed in place of the process-wide ones. SetUp keeps what it replaces, and TearDown puts
// it back in the opposite order.
class StartUp : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FHome.isValid());
        FOldHome = qgetenv("HOME");
        // HOME and the storage folders belong to the whole process, so they are redirected before
        // anything below can read or write settings.
        qputenv("HOME", FHome.path().toLocal8Bit());
        kr::TRegistry::SetStorageFolder(kr::TRegistryRoot::CurrentUser, FHome.filePath(".config"));
        kr::TRegistry::SetStorageFolder(kr::TRegistryRoot::LocalMachine, FHome.filePath("etc"));
        RegisterDataClasses();
        FPreviousKarvell = InstallKarvellService(&App);
        FPreviousCurrent = InstallCurrent(&Cur);
        Hub.Install();
    }
    void TearDown() override
    {
        App.Options().SetActions({});
        Hub.Uninstall();
        // The file is dropped while Cur is still the installed current object; the previous one
        // returns on the next line.
        Cur.SetMyFile(nullptr);
        InstallCurrent(FPreviousCurrent);
        InstallKarvellService(FPreviousKarvell);
        qputenv("HOME", FOldHome);
    }

    // Members are destroyed in reverse order, so the folder declared first is removed only after
    // Hub, Cur and App are gone.
    QTemporaryDir FHome;
    QByteArray FOldHome;
    TScriptedPrompt Prompts;
    TKarvell App;
    TCurrent Cur;
    TUI Hub;

private:
    TKarvellService* FPreviousKarvell = nullptr;
    TCurrent* FPreviousCurrent = nullptr;
};

} // namespace

TEST_F(StartUp, AFirstStartOpensTheCommandLinesFile)
{
    // A case file saved beforehand.
    const QString Case = FHome.filePath("Documents/case.krxd");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(Case).path()));
    {
        Current->NewFile();
        Current->Bill()->SetNarrative("from the command line");
        ASSERT_TRUE(Current->MyFile()->SaveFile("User Save", -1, Case, true));
    }
    QStringList Texts;
    // Set before Initialise, so that a progress text sent during start-up would be caught.
    Hub.Progress = [&](const QString& Text) { Texts << Text; };
    Hub.Initialise(App, ParseCommandLine({"karvell", "/basicbill", Case}));
    EXPECT_FALSE(Hub.Initialising());
    EXPECT_TRUE(Hub.BasicBill());
    EXPECT_TRUE(QFileInfo(kr::SettingsDir()).isDir());
    EXPECT_TRUE(Texts.isEmpty()) << "the templates are read at their first use";
    EXPECT_FALSE(Hub.ExportEngine().ExportTemplatesChecked());
    // This has to be checked before WaitUntil below runs the event loop, which is what opens the
    // file.
    EXPECT_TRUE(Current->MyFile()->Filename().isEmpty()) << "a new file until the event loop runs";
    EXPECT_TRUE(Hub.AutoSaveTimerActive()) << "autosave is on by default";
    // Checked only where the system has the British dictionary; "colour" is a word that an
    // American one would refuse.
    if (QFileInfo::exists(THunspellSpeller::SystemDictionaryFolder() + "/en_GB.dic")) {
        ASSERT_NE(Hub.Speller(), nullptr);
        EXPECT_TRUE(Hub.Speller()->Accept("colour"));
    }
    // The order matters: the key must be looked for before ExportTemplates() is called, because
    // that call installs the templates and creates the key.
    EXPECT_FALSE(kr::TRegistry().KeyExists(R"(\Software\Karvell\Export Templates)"));
    EXPECT_FALSE(Hub.ExportEngine().ExportTemplates().empty());
    EXPECT_TRUE(kr::TRegistry().KeyExists(R"(\Software\Karvell\Export Templates)")) << "installed at the first use";
    EXPECT_TRUE(kr::test::WaitUntil([] { return !Current->MyFile()->Filename().isEmpty(); }))
        << "the command line's file opens from the event loop";
    EXPECT_EQ(Current->MyFile()->Filename(), Case);
    EXPECT_EQ(Current->Bill()->Narrative(), "from the command line");
    EXPECT_TRUE(Prompts.Messages.isEmpty()) << Prompts.Messages.join(u'\n').toStdString();
    Hub.StopAutoSave();
}

// A name on the command line is the file the system would open: ".." after
// a linked folder leads up from the folder the link names. A name that is
// no file is said, naming it, and the new file stays.
TEST_F(StartUp, ACommandLineNameIsTheFileTheSystemWouldOpenAndOneThatIsNoFileIsSaid)
{
    // The link leads to real/sub, so link/../case.krxd is real/case.krxd to the system, while
    // cleaning the text alone would give case.krxd in the home folder, where the decoy lies.
    const QString Real = FHome.filePath("real");
    ASSERT_TRUE(QDir().mkpath(Real + "/sub"));
    const QString Case = Real + "/case.krxd";
    Current->NewFile();
    Current->Bill()->SetNarrative("the real case");
    ASSERT_TRUE(Current->MyFile()->SaveFile("User Save", -1, Case, true));
    ASSERT_TRUE(QFile::link(Real + "/sub", FHome.filePath("link")));
    // The same name cleaned as text: another file, which must not open.
    const QString Decoy = FHome.filePath("case.krxd");
    Current->Bill()->SetNarrative("the decoy");
    ASSERT_TRUE(Current->MyFile()->SaveFile("User Save", -1, Decoy, true));

    const QString Resolved = ParseCommandLine({"karvell", FHome.filePath("link/../case.krxd")}).CaseFile;
    // Compared with the canonical path, since the temporary folder's own path may pass through
    // links.
    EXPECT_EQ(Resolved, QFileInfo(Case).canonicalFilePath());
    // The decoy was saved last and is still current, so a new file is started before opening the
    // real case.
    Hub.CreateNewFile();
    ASSERT_TRUE(Hub.OpenCommandLineFile(Resolved));
    EXPECT_EQ(Current->Bill()->Narrative(), "the real case");
    EXPECT_TRUE(Prompts.Messages.isEmpty());

    // The first link names itself as its target, and the second points to a file that is never
    // created.
    ASSERT_TRUE(QFile::link(FHome.filePath("loop"), FHome.filePath("loop")));
    ASSERT_TRUE(QFile::link(FHome.filePath("nothing.krxd"), FHome.filePath("dangling")));
    const struct
    {
        const char* Name;
        QString Said;
    } Rows[] = {
        {"loop", "It is a link that leads round in a loop, never to a file."},
        {"dangling", "It is a link to " + FHome.filePath("nothing.krxd") + ", which is not there."},
        {"missing.krxd", "There is no such file."},
    };
    for (const auto& Row : Rows) {
        SCOPED_TRACE(Row.Name);
        // Each row starts from an unnamed file and no messages, so the checks below see only what
        // this row's opening did.
        Hub.CreateNewFile();
        Prompts.Messages.clear();
        const QString Name = ParseCommandLine({"karvell", FHome.filePath(QString::fromLatin1(Row.Name))}).CaseFile;
        EXPECT_FALSE(Hub.OpenCommandLineFile(Name));
        EXPECT_EQ(Prompts.Messages, QStringList{"Karvell could not open " + Name + "\r\n\r\n" + Row.Said});
        EXPECT_TRUE(Current->MyFile()->Filename().isEmpty());
    }
}

TEST(CrashHandler, ADyingProcessLeavesAReportOfferedOnce)
{
    QTemporaryDir Dir;
    ASSERT_TRUE(Dir.isValid());
    for (const int Signal : {SIGSEGV, SIGABRT}) {
        // The handler is installed in the child alone, so the test process keeps its own signal
        // handling and survives to inspect the result.
        const pid_t Child = fork();
        ASSERT_GE(Child, 0);
        if (Child == 0) {
            kr::InstallCrashHandler(Dir.path());
            std::raise(Signal);
            // Reached only if the signal did not end the child. Leaving by _exit skips the
            // destructors and exit handlers copied from the parent, and WIFSIGNALED then fails the
            // test.
            _exit(0);
        }
        int Status = 0;
        ASSERT_EQ(waitpid(Child, &Status, 0), Child);
        EXPECT_TRUE(WIFSIGNALED(Status)) << "the signal still ends the process";
        EXPECT_EQ(WTERMSIG(Status), Signal);
    }
    const QStringList Reports = QDir(Dir.path()).entryList({"Karvell crash *.txt"});
    // Two crashes close together must get different names, or the second report would replace the
    // first.
    ASSERT_EQ(Reports.size(), 2);
    QFile Report(QDir(Dir.path()).filePath(Reports.first()));
    ASSERT_TRUE(Report.open(QIODevice::ReadOnly));
    const QByteArray Text = Report.readAll();
    EXPECT_TRUE(Text.startsWith("Karvell "));
    // Either signal's report may come first in the listing, so only the common start of the name
    // is checked.
    EXPECT_TRUE(Text.contains("Fatal signal: SIG"));
    EXPECT_TRUE(Text.contains("Call stack:"));

    QStringList Offered;
    // One call more than there are reports: the third must return an empty path.
    for (int I = 0; I < 3; ++I)
        if (const QString Path = kr::TakePendingCrashReport(Dir.path()); !Path.isEmpty())
            Offered << Path;
    EXPECT_EQ(Offered.size(), 2) << "each report is offered once";
}

TEST(TerminationHandler, ARequestToEndReachesTheEventLoop)
{
    int Requests = 0;
    kr::InstallTerminationHandler([&Requests] { ++Requests; });
    std::raise(SIGTERM);
    EXPECT_TRUE(kr::test::WaitUntil([&Requests] { return Requests > 0; }));
    EXPECT_EQ(Requests, 1);
    // The callback refers to the local Requests, so it must not stay installed once the test
    // returns.
    kr::InstallTerminationHandler({});
}
