// The step after start-up: the agreement until it is accepted, then the
// command line's file or the welcome window's choice; and the about box.

#include "app/dataclasses.h"
#include "app/karvellapp.h"
#include "app/mainform.h"
#include "app/uihub.h"
#include "app/welcome.h"
#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/framework/appnames.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testpaths.h"
#include "tests/support/windowwaits.h"

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <gtest/gtest.h>

#include <functional>

namespace {

class TNoDialogs final : public TFileDialogService
{
public:
    bool OpenFiles(const QString&, const QString&, bool, bool, QStringList&) override { return false; }
    bool SaveFile(const QString&, int, const QString&, QString& Name) override
    {
        Name = Next;
        return !Name.isEmpty();
    }
    QString Next;
};

using kr::test::WhenShown;

class Welcome : public ::testing::Test
{
protected:
    Welcome() : FDir(qEnvironmentVariable("KARVELL_BINARY_DIR", QDir::currentPath()) + "/welcome-XXXXXX") {}
    void SetUp() override
    {
        kr::test::UseOwnTempFolder(QStringLiteral("welcome"));
        RegisterDataClasses();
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
        Form.reset();
        Hub.Uninstall();
        Cur.SetMyFile(nullptr);
        InstallCurrent(FPreviousCurrent);
        InstallKarvellService(FPreviousKarvell);
    }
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
    App.Options().SetEULAVersion(0);
    WhenShown<TAgreementDialog>([](TAgreementDialog& D) { D.DeclineBtn()->click(); });
    kr::RunWelcomeStep(Hub, *Form, QString());
    EXPECT_EQ(App.Options().EULAVersion(), 0);
    EXPECT_TRUE(Form->Closed()) << "declined: the program closes";

    Form = std::make_unique<TMainForm>(TEdition::Drafting, &Hub);
    Form->show();
    bool WelcomeShown = false;
    WhenShown<TAgreementDialog>([&](TAgreementDialog& D) {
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
        emit W.RecentList()->itemActivated(W.RecentList()->item(0));
    });
    kr::RunWelcomeStep(Hub, *Form, QString());
    EXPECT_EQ(Current->MyFile()->Filename(), Case);

    WhenShown<TWelcomeDialog>([](TWelcomeDialog& W) { W.NewBtn()->click(); });
    kr::RunWelcomeStep(Hub, *Form, QString());
    EXPECT_TRUE(Current->MyFile()->Filename().isEmpty()) << "a new file";
}

TEST_F(Welcome, TheAboutBoxNamesTheProgramAndItsVersion)
{
    TAboutDialog About;
    QStringList Texts;
    for (QLabel* Label : About.findChildren<QLabel*>())
        Texts << Label->text();
    EXPECT_TRUE(Texts.contains(kr::AppID()));
    EXPECT_TRUE(kr::AppID().startsWith("Produced by Karvell Pellord "));
}

} // namespace
