// The step after start-up: the agreement until it is accepted, then the
// command line's file or the welcome window's choice; and the about box.

#include "app/dataclasses.h"
#include "app/karvellapp.h"
#include "app/mainform.h"
#include "app/uihub.h"
#include "app/welcome.h"
#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/work/disbursement.h"
#include "core/framework/appnames.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testpaths.h"
#include "tests/support/windowwaits.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Stands in for the file dialogs so that no test waits on a real one. Opening refuses each time,
// as if the user cancelled; saving answers with the path in Next, and an empty Next counts as a
// cancel.
class TNoDialogs final : public TFileDialogService
{
public:
    bool OpenFiles(const QString&, const QString&, bool, bool, QStringList&) override { return false; }
    bool SaveFile(const QString&, int, const QString&, QString& Name) override
    {
        Name = Next;
        return !Name.isEmpty();
    }
    // Set this before a call that asks for a name, such as SaveFileAs. It is not cleared after
    // use, so a later save that asks gets the same path again.
    QString Next;
};

using kr::test::WhenShown;

// Gives each test its own application, current case, hub and shown main form, wired together in
// SetUp and taken apart in TearDown. The tests drive dialogs by registering a WhenShown handler
// and then calling RunWelcomeStep.
class Welcome : public ::testing::Test
{
protected:
    // QTemporaryDir replaces the XXXXXX with a unique suffix and removes the folder when the
    // fixture is destroyed. Without the environment variable the folder is made under the working
    // directory.
    Welcome() : FDir(qEnvironmentVariable("KARVELL_BINARY_DIR", QDir::currentPath()) + "/welcome-XXXXXX") {}
    void SetUp() override
    {
        kr::test::UseOwnTempFolder(QStringLiteral("welcome"));
        RegisterDataClasses();
        // Both install calls hand back what was installed before. TearDown needs those pointers to
        // put the earlier services back for whatever test runs next.
        FPreviousKarvell = InstallKarvellService(&App);
        FPreviousCurrent = InstallCurrent(&Cur);
        Hub.Install();
        Hub.SetKR(&App);
        Hub.SetFileDialogs(&Dialogs);
        App.Options().SetNoOfBackups(0);
        Hub.CreateNewFile();
        Form = std::make_unique<TMainForm>(TEdition::Drafting, &Hub);
        Form->show();
    }
    void TearDown() override
    {
        // The form was built on a pointer to Hub, so it goes first, while the hub is still
        // installed; the rest then undoes SetUp in roughly the reverse order.
        Form.reset();
        Hub.Uninstall();
        Cur.SetMyFile(nullptr);
        InstallCurrent(FPreviousCurrent);
        InstallKarvellService(FPreviousKarvell);
    }
    // Declared first and therefore destroyed last, so the folder outlives the objects below that
    // are given paths inside it.
    QTemporaryDir FDir;
    TKarvell App;
    TCurrent Cur;
    TUI Hub;
    TNoDialogs Dialogs;
    TScriptedPrompt Prompts;
    std::unique_ptr<TMainForm> Form;
    TKarvellService* FPreviousKarvell = nullptr;
    TCurrent* FPreviousCurrent = nullptr;
};

TEST_F(Welcome, TheAgreementComesFirstAndIsAskedUntilAccepted)
{
    // Any value other than CurrentEULAVersion would leave the agreement outstanding; declining
    // must leave this 0 as it is.
    App.Options().SetEULAVersion(0);
    // The handler has to be registered before the step runs, because the outcome is checked as
    // soon as RunWelcomeStep returns and nothing else would press the button.
    WhenShown<TAgreementDialog>([](TAgreementDialog& D) { D.DeclineBtn()->click(); });
    kr::RunWelcomeStep(Hub, *Form, QString());
    EXPECT_EQ(App.Options().EULAVersion(), 0);
    EXPECT_TRUE(Form->Closed()) << "declined: the program closes";

    // The declined form is closed, so the second half needs a fresh one. The new form is built
    // before the assignment destroys the old one, so for a moment both exist on the same hub.
    Form = std::make_unique<TMainForm>(TEdition::Drafting, &Hub);
    Form->show();
    bool WelcomeShown = false;
    WhenShown<TAgreementDialog>([&](TAgreementDialog& D) {
        // Registered inside the agreement's handler and ahead of the click, so it is in place
        // before accepting can bring up the welcome window.
        WhenShown<TWelcomeDialog>([&](TWelcomeDialog& W) {
            WelcomeShown = true;
            W.reject();
        });
        D.AcceptBtn()->click();
    });
    kr::RunWelcomeStep(Hub, *Form, QString());
    EXPECT_EQ(App.Options().EULAVersion(), CurrentEULAVersion);
    EXPECT_TRUE(WelcomeShown);
    EXPECT_FALSE(Form->Closed());
}

TEST_F(Welcome, TheCommandLinesFileOpensInsteadOfTheWelcomeWindow)
{
    App.Options().SetEULAVersion(CurrentEULAVersion);
    const QString Case = FDir.filePath("case.krxd");
    Dialogs.Next = Case;
    ASSERT_TRUE(Hub.SaveFileAs());
    // Moves off the file just saved; otherwise the final check would pass even if the step loaded
    // nothing.
    Hub.CreateNewFile();
    kr::RunWelcomeStep(Hub, *Form, Case);
    EXPECT_EQ(Current->MyFile()->Filename(), Case);
}

TEST_F(Welcome, TheWelcomeWindowOffersNewOpenAndTheRecentFiles)
{
    App.Options().SetEULAVersion(CurrentEULAVersion);
    const QString Case = FDir.filePath("recent.krxd");
    Dialogs.Next = Case;
    ASSERT_TRUE(Hub.SaveFileAs());
    Hub.CreateNewFile();
    ASSERT_EQ(App.MRU().Items().value(0), Case);
    WhenShown<TWelcomeDialog>([](TWelcomeDialog& W) {
        ASSERT_EQ(W.RecentList()->count(), 1);
        // Emitting the signal takes the place of the user activating the first row, which is the
        // file saved above.
        emit W.RecentList()->itemActivated(W.RecentList()->item(0));
    });
    kr::RunWelcomeStep(Hub, *Form, QString());
    EXPECT_EQ(Current->MyFile()->Filename(), Case);

    // This round starts with recent.krxd open, so an empty file name afterwards can only come from
    // the New button.
    WhenShown<TWelcomeDialog>([](TWelcomeDialog& W) { W.NewBtn()->click(); });
    kr::RunWelcomeStep(Hub, *Form, QString());
    EXPECT_TRUE(Current->MyFile()->Filename().isEmpty()) << "a new file";
}

// A run that died with a file open leaves its name in the settings folder;
// the next start without a file on the command line asks about it: Yes
// opens it instead of the welcome window, No goes on to the welcome window,
// and a file that is gone is not offered. A clean close leaves nothing.
TEST_F(Welcome, AfterACrashTheFileThatWasOpenIsOfferedAgain)
{
    App.Options().SetEULAVersion(CurrentEULAVersion);
    App.SetFixedPaths(FDir.filePath("Settings"));
    const QString Marker = Hub.OpenFileMarker();
    ASSERT_FALSE(Marker.isEmpty());
    // A marker that cannot be opened reads as "(none)", which keeps a missing file distinct from
    // one that exists but is empty.
    const auto Recorded = [&Marker] {
        QFile In(Marker);
        return In.open(QIODevice::ReadOnly) ? QString::fromUtf8(In.readAll()) : QStringLiteral("(none)");
    };
    const QString Case = FDir.filePath("crashed.krxd");
    Dialogs.Next = Case;
    ASSERT_TRUE(Hub.SaveFileAs());
    EXPECT_EQ(Recorded(), Case) << "the file open now is written down";
    Hub.CreateNewFile();
    EXPECT_EQ(Recorded(), "(none)") << "a new file has no name to offer";

    // Asked and Opened are separate expectations: answering No is asked but not opened, while a
    // file that is gone is neither, even with a Yes scripted for it.
    struct Step
    {
        const char* Name;
        bool FileThere;
        TPromptAnswer Answer;
        bool Asked;
        bool Opened;
    };
    const Step Steps[] = {
        {"Yes", true, TPromptAnswer::Yes, true, true},
        {"No", true, TPromptAnswer::No, true, false},
        {"the file is gone", false, TPromptAnswer::Yes, false, false},
    };
    for (const Step& S : Steps) {
        SCOPED_TRACE(S.Name);
        // Drops the case a previous Yes round opened. It must come before the marker is written,
        // because starting a new file clears the marker.
        Hub.CreateNewFile();
        // What the run that died left.
        {
            // The inner scope closes the file, so the bytes are on disk before the hub reads them.
            QFile Out(Marker);
            ASSERT_TRUE(Out.open(QIODevice::WriteOnly));
            Out.write((S.FileThere ? Case : FDir.filePath("gone.krxd")).toUtf8());
        }
        // The hub takes the name over and the marker goes at once; the question asked later in the
        // step works from what the hub kept.
        Hub.TakeFileOpenAtCrash();
        EXPECT_EQ(Recorded(), "(none)") << "offered once";
        Prompts.Questions.clear();
        Prompts.Script({S.Answer});
        // Watched for only where it is to come: a watch for a window that
        // never comes would outlive the step and take another's window.
        bool WelcomeShown = false;
        if (!S.Opened)
            WhenShown<TWelcomeDialog>([&](TWelcomeDialog& W) {
                WelcomeShown = true;
                W.reject();
            });
        kr::RunWelcomeStep(Hub, *Form, QString());
        if (S.Asked) {
            ASSERT_EQ(Prompts.Questions.size(), 1);
            EXPECT_EQ(Prompts.Questions.front(),
                      "Karvell closed unexpectedly while this file was open:\r\n\r\n" + Case +
                          "\r\n\r\nDo you want to open it again?");
        } else {
            EXPECT_TRUE(Prompts.Questions.isEmpty());
        }
        // When nothing is opened, the new file from the top of the loop is still current, and its
        // name is empty.
        EXPECT_EQ(Current->MyFile()->Filename(), S.Opened ? Case : QString());
        EXPECT_EQ(WelcomeShown, !S.Opened);
        // Asked once only.
        EXPECT_TRUE(Hub.AskToReopenAfterCrash().isEmpty());
    }

    ASSERT_TRUE(Hub.DoLoad(Case));
    EXPECT_EQ(Recorded(), Case);
    Hub.Close();
    EXPECT_EQ(Recorded(), "(none)") << "a clean close leaves no file to offer";
}

// Work the autosave could not write, left by a run that died before it was
// saved: the next start asks about it before anything else. No leaves the
// copy where it is and goes on to the welcome window; Yes opens the work
// under the name of its own file, changed, and a save still asks before it
// replaces what another copy wrote there.
TEST_F(Welcome, WorkTheAutosaveCouldNotSaveIsOfferedAtTheNextStart)
{
    App.Options().SetEULAVersion(CurrentEULAVersion);
    App.SetFixedPaths(FDir.filePath("Settings"));
    const auto Read = [](const QString& Path) {
        QFile In(Path);
        return In.open(QIODevice::ReadOnly) ? In.readAll() : QByteArray("(none)");
    };
    // ASSERT_TRUE needs a function returning void, and a failure leaves only this lambda, not the
    // test. Truncate keeps no tail of longer earlier contents.
    const auto Write = [](const QString& Path, const QByteArray& Bytes) {
        QFile Out(Path);
        ASSERT_TRUE(Out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        Out.write(Bytes);
    };
    // Looks the part up through Current on each call, since opening a file can replace the bill. A
    // null part gives an empty list.
    const auto Rows = [] {
        QStringList Amounts;
        const auto* Part = static_cast<TPart*>(Current->Bill()->Parts()->GetItem(0));
        for (int i = 0; Part && i < Part->MiscDisbs()->Count(); ++i)
            Amounts << static_cast<TDisbursement*>(Part->MiscDisbs()->GetItem(i))->Amount().ToFixedText(2);
        return Amounts;
    };
    const QString Case = FDir.filePath("case.krxd");
    // The part is added before the save and the 12.34 row after it, so the saved file never holds
    // that row and finding it later proves that the recovery copy was read.
    Current->Bill()->Parts()->Add(nullptr, -1);
    Dialogs.Next = Case;
    ASSERT_TRUE(Hub.SaveFileAs());
    const auto* Part = static_cast<TPart*>(Current->Bill()->Parts()->GetItem(0));
    static_cast<TDisbursement*>(Part->MiscDisbs()->Add(nullptr, -1))->SetAmountStr(QStringLiteral("12.34"));
    Hub.SetDataChangedFlag(true);
    const QByteArray Theirs = "another copy's version";
    // Changes the file behind the program's back, which is what makes the autosave below refuse
    // and keep the work in a recovery copy.
    Write(Case, Theirs);
    ASSERT_FALSE(Hub.AutoSaveTick());
    const QString Copy = Hub.RecoveryCopy();
    ASSERT_FALSE(Copy.isEmpty());
    const QString Marker = Hub.RecoveryCopyMarker();
    // What the run that died left (a close would have taken them away).
    const QByteArray Left[2] = {Read(Copy), Read(Marker)};
    Hub.CreateNewFile();
    EXPECT_FALSE(QFile::exists(Copy)) << "a new file gives the work up";
    EXPECT_FALSE(QFile::exists(Marker));

    // Yes runs last, so the checks after the loop see the recovered work still open.
    for (const TPromptAnswer Answer : {TPromptAnswer::No, TPromptAnswer::Yes}) {
        const bool Yes = Answer == TPromptAnswer::Yes;
        SCOPED_TRACE(Yes ? "Yes" : "No");
        Hub.CreateNewFile();
        Write(Copy, Left[0]);
        Write(Marker, Left[1]);
        Hub.TakeRecoveryCopy();
        EXPECT_TRUE(QFile::exists(Marker)) << "kept until the user answers";
        Prompts.Questions.clear();
        // In this question Yes stands for "Open It" and No for "Keep for Later"; deleting the copy
        // is not exercised here.
        Prompts.Script({Answer});
        bool WelcomeShown = false;
        if (!Yes)
            WhenShown<TWelcomeDialog>([&](TWelcomeDialog& W) {
                WelcomeShown = true;
                W.reject();
            });
        kr::RunWelcomeStep(Hub, *Form, QString());
        ASSERT_EQ(Prompts.Questions.size(), 1);
        EXPECT_EQ(Prompts.Questions.front(),
                  "Karvell closed before it could save your last changes to the file\r\n\r\n" + Case +
                      "\r\n\r\nThey are kept in the recovery copy\r\n\r\n" + Copy +
                      "\r\n\r\nDo you want to take them back now?\r\n\r\nOpen It: open the recovery copy in "
                      "place of that file (saving it asks first if that file has been changed since).\r\nKeep for "
                      "Later: leave the recovery copy where it is (you are asked again at the next start).\r\nDelete "
                      "Copy: delete the recovery copy; the changes in it are lost.");
        EXPECT_EQ(WelcomeShown, !Yes);
        EXPECT_TRUE(QFile::exists(Copy));
        EXPECT_TRUE(QFile::exists(Marker)) << "offered again at the next start";
        EXPECT_FALSE(Hub.OfferRecoveryCopy()) << "asked once a run";
    }
    // The name is that of the original file although the contents came from the recovery copy, and
    // the other version on disk is still untouched.
    EXPECT_EQ(Current->MyFile()->Filename(), Case);
    EXPECT_EQ(Rows(), QStringList{"12.34"});
    EXPECT_TRUE(Hub.DataChangedFlag());
    EXPECT_EQ(Hub.RecoveryCopy(), Copy);
    EXPECT_TRUE(QFile::exists(Marker)) << "offered again should this run die too";
    EXPECT_EQ(Read(Case), Theirs);

    Prompts.Questions.clear();
    // Cancelling the question makes SaveFile return false and leaves the other version's bytes in
    // place.
    Prompts.Script({TPromptAnswer::Cancel});
    EXPECT_FALSE(Hub.SaveFile());
    ASSERT_EQ(Prompts.Questions.size(), 1);
    EXPECT_TRUE(Prompts.Questions.front().startsWith("The file " + Case + " has been changed since"));
    EXPECT_EQ(Read(Case), Theirs);
}

TEST_F(Welcome, TheAboutBoxNamesTheProgramAndItsVersion)
{
    // The dialog is never shown: its labels are read straight after construction, and findChildren
    // also reaches nested ones. One label's whole text must equal AppID.
    TAboutDialog About;
    QStringList Texts;
    for (QLabel* Label : About.findChildren<QLabel*>())
        Texts << Label->text();
    EXPECT_TRUE(Texts.contains(kr::AppID()));
    EXPECT_TRUE(kr::AppID().startsWith("Produced by Karvell Pellord "));
}

} // namespace
