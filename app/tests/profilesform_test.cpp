// The profiles and toolbars windows over a settings folder of the test's
// own: each profile change written at once and refused names changing
// nothing, the switch saving the old profile and reading the new, and the
// toolbars' choices kept over a restart; the Options menu's three commands
// and buttons open their windows in both editions.

#include "app/actionlist.h"
#include "app/localsettingsform.h"
#include "app/mainform.h"
#include "app/profilesform.h"
#include "app/programwindows.h"
#include "app/tests/optionswindows.h"
#include "core/framework/kroptions.h"
#include "core/framework/toolbarsettings.h"

#include <QtCore/QFileInfo>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>

#include <deque>
#include <memory>

namespace {

// Drives the profiles and toolbars windows through their own lists and buttons, then checks the
// outcome in the rows shown, in App's memory and in the files of the settings folder. The profile
// tests answer the window's questions through Names and Chosen, which a test fills before it
// clicks. A fresh TKarvell stands for a restart, since it knows just what was written to disk. The
// toolbar tests change a main window and compare it with the saved layout. The last test opens
// each window by menu action and by button, with a queued timer closing it.
class Profiles : public TOptionsFixture
{
protected:
    // The form comes with its name and file questions replaced, so no dialog waits for a user.
    // Both lambdas read the fixture's members when called, so a test may set Names or Chosen after
    // Open; the form must not outlive the fixture.
    std::unique_ptr<TProfilesForm> Open()
    {
        auto Form = std::make_unique<TProfilesForm>(App);
        Form->AskName = [this](const QString&, QString& Name) {
            // An empty queue answers as a cancelled question does. Each name serves one question,
            // so a test that clicks twice must fill Names twice.
            if (Names.empty())
                return false;
            Name = Names.front();
            Names.pop_front();
            return true;
        };
        Form->ChooseFile = [this] { return Chosen; };
        Form->show();
        return Form;
    }
    // The texts include the mark of the profile in use, so one comparison checks the names, their
    // order and the mark.
    static QStringList Rows(const TProfilesForm& Form)
    {
        QStringList Out;
        for (int I = 0; I < Form.ProfileList()->count(); ++I)
            Out << Form.ProfileList()->item(I)->text();
        return Out;
    }
    // The profiles file as a fresh program reads it.
    std::pair<QStringList, int> Stored()
    {
        TKarvell Fresh;
        Fresh.SetFixedPaths();
        Fresh.LoadProfiles();
        return {Fresh.Profiles(), Fresh.DefaultProfile()};
    }

    std::deque<QString> Names;
    QString Chosen;
};

// Text of the list's first row, which is no profile. It shifts the rows by one against
// App.Profiles(): row 1 is profile 0, and DefaultProfile() is -1 while this row is in use.
const QString None = QStringLiteral("(No profile: the local settings)");

TEST_F(Profiles, AddRenameDeleteAndUseAreWrittenAtOnce)
{
    auto Form = Open();
    EXPECT_EQ(Rows(*Form), (QStringList{None + "  (in use)"}));
    // Set in memory before the first profile is added and not saved by the test. Finding it in
    // House.xml at the end shows that a new profile takes the settings as they stand, and that the
    // rename kept them.
    App.Options().SetDraftsmansName("Shared");

    struct TStep
    {
        const char* What;
        std::function<void()> Act;
        QStringList Rows;
        int InUse;
    };
    // The steps build on one another and must run in this order: each one's row numbers and
    // expected list assume the changes before it. InUse is the profile's index, not its row, so
    // using row 2 gives 1.
    const TStep Steps[] = {
        {"add from the current settings",
         [&] {
             Names = {"Office"};
             Form->AddBtn()->click();
         },
         {None + "  (in use)", "Office"}, -1},
        {"add another",
         [&] {
             Names = {"Home"};
             Form->AddBtn()->click();
         },
         {None + "  (in use)", "Office", "Home"}, -1},
        {"use the second",
         [&] {
             Form->ProfileList()->setCurrentRow(2);
             Form->UseBtn()->click();
         },
         {None, "Office", "Home  (in use)"}, 1},
        {"rename the one in use",
         [&] {
             Names = {"House"};
             Form->ProfileList()->setCurrentRow(2);
             Form->RenameBtn()->click();
         },
         {None, "Office", "House  (in use)"}, 1},
        {"delete the row above the one in use",
         [&] {
             // The answer to the delete question has to be scripted before the click. Office,
             // profile 0, lies above the one in use, so House moves from index 1 to 0 and the
             // stored default must follow it.
             Prompts.Script({TPromptAnswer::Yes});
             Form->ProfileList()->setCurrentRow(1);
             Form->DeleteBtn()->click();
         },
         {None, "House  (in use)"}, 0},
    };
    for (const TStep& Step : Steps) {
        SCOPED_TRACE(Step.What);
        Step.Act();
        EXPECT_EQ(Rows(*Form), Step.Rows);
        EXPECT_EQ(App.DefaultProfile(), Step.InUse);
        // The file holds bare names, so the local settings row is left out and the mark cut off:
        // the rows None, "Office" and "House  (in use)" become Office and House, with default 1.
        QStringList Expected;
        for (const QString& Row : Step.Rows)
            if (Row != None && Row != None + "  (in use)")
                Expected << QString(Row).remove("  (in use)");
        // Read back after each step, not once at the end, so a change held in memory until a later
        // step wrote it would fail here.
        EXPECT_EQ(Stored(), std::make_pair(Expected, Step.InUse)) << "written to the profiles file";
        EXPECT_TRUE(Prompts.Messages.isEmpty()) << Prompts.Messages.join(u'\n').toStdString();
    }
    // Office.xml went with its deleted profile and Home.xml with the rename to House, so a
    // profile's file follows its name.
    EXPECT_FALSE(QFileInfo::exists(PathOf("Office.xml")));
    EXPECT_FALSE(QFileInfo::exists(PathOf("Home.xml")));
    EXPECT_TRUE(QFileInfo::exists(PathOf("House.xml")));
    EXPECT_EQ(App.Options().FileName(), PathOf("House.xml"));
    EXPECT_EQ(App.Options().DraftsmansName(), "Shared") << "made from the settings as they were";
    EXPECT_FALSE(Form->DeleteBtn()->isEnabled()) << "not the one in use";
    // The refusal is checked in App as well as in the button, so a caller that bypasses the window
    // can't delete the profile in use either.
    EXPECT_FALSE(App.DeleteProfile(0));

    // A restart starts in it.
    TKarvell Fresh;
    Fresh.SetFixedPaths();
    Fresh.LoadSettings();
    EXPECT_EQ(Fresh.DefaultProfile(), 0);
    EXPECT_EQ(Fresh.Options().FileName(), PathOf("House.xml"));
}

TEST_F(Profiles, NamesThatWouldMisplaceOrOverwriteAFileAreRefused)
{
    ASSERT_TRUE(App.AddProfile("Office"));
    ASSERT_TRUE(App.AddProfile("Home"));
    // Taken after both profiles exist, so any file added, removed or changed by a refused name
    // shows as a difference.
    const QMap<QString, QByteArray> Files = Snapshot();
    auto Form = Open();
    // "../x" and "a/b" hold a path separator, "Local Settings" is the name of the settings file
    // itself, and "OFFICE" differs from an existing profile in letter case alone.
    const char* Refused[] = {"../x", "a/b", "", "presets", "Local Settings", "PROFILES", "export phrases", "OFFICE"};
    for (const char* Name : Refused) {
        SCOPED_TRACE(Name);
        Prompts.Messages.clear();
        Names = {QString::fromUtf8(Name)};
        Form->AddBtn()->click();
        EXPECT_EQ(Prompts.Messages.size(), 1);
        // The add has used up the queued name. Without a second one the rename would count as
        // cancelled, give no message and leave the count at 1.
        Names = {QString::fromUtf8(Name)};
        // Row 2 is Home, so "OFFICE" clashes with the other profile here. On row 1 it would be a
        // change of case in the profile's own name, which is allowed.
        Form->ProfileList()->setCurrentRow(2);
        Form->RenameBtn()->click();
        EXPECT_EQ(Prompts.Messages.size(), 2);
        EXPECT_EQ(App.Profiles(), (QStringList{"Office", "Home"}));
        EXPECT_EQ(Snapshot(), Files) << "nothing written";
    }
    // Another letter case of its own name is a rename.
    Prompts.Messages.clear();
    Names = {"OFFICE"};
    Form->ProfileList()->setCurrentRow(1);
    Form->RenameBtn()->click();
    EXPECT_TRUE(Prompts.Messages.isEmpty());
    EXPECT_EQ(App.Profiles(), (QStringList{"OFFICE", "Home"}));
    // The folder's listing gives the name as it is spelt on disk. Asking whether OFFICE.xml exists
    // would also succeed for Office.xml on a file system that ignores case.
    EXPECT_TRUE(QDir(kr::SettingsDir()).entryList(QDir::Files).contains("OFFICE.xml"));
}

TEST_F(Profiles, AFileThatIsNoLocalSettingsMakesNoProfileAndIsLeftAlone)
{
    QFile Bad(Home("notes.xml"));
    ASSERT_TRUE(Bad.open(QIODevice::WriteOnly));
    // Well-formed XML with another root element, so the refusal has to come from what the file
    // holds and not from a parsing error.
    Bad.write("<Notes><Line>not settings</Line></Notes>");
    Bad.close();
    auto Form = Open();
    Chosen = Home("notes.xml");
    Names = {"Notes"};
    Form->AddFromFileBtn()->click();
    EXPECT_EQ(Prompts.Messages.size(), 1);
    EXPECT_TRUE(App.Profiles().isEmpty());
    EXPECT_FALSE(QFileInfo::exists(PathOf("Notes.xml")));
    EXPECT_TRUE(QFileInfo::exists(Home("notes.xml"))) << "not renamed aside";

    // A local settings file of another copy becomes a profile of its own.
    App.Options().SetDraftsmansFirm("Other Firm");
    ASSERT_TRUE(App.Options().SaveAs(Home("other.xml")));
    // Points the live settings back at this copy's own file after the save to other.xml, which is
    // from here on just a file to choose.
    App.Options().SetFileName(PathOf("Local Settings.xml"));
    App.Options().SetDraftsmansFirm("This Firm");
    Chosen = Home("other.xml");
    Names = {"Other"};
    Form->AddFromFileBtn()->click();
    EXPECT_EQ(App.Profiles(), QStringList{"Other"});
    EXPECT_EQ(Elements(PathOf("Other.xml")).value("DraftsmansFirm"), "Other Firm");
    // Adding from a file must not read that file into the settings in use, or "Other Firm" would
    // appear here.
    EXPECT_EQ(App.Options().DraftsmansFirm(), "This Firm");
}

TEST_F(Profiles, ASwitchSavesTheOldProfileWithItsToolbarsAndRestartsTheTimer)
{
    int Starts = 0;
    kr::TkrOptionsActions Actions;
    Actions.StartAutoSaveTimer = [&](int32_t Ms) {
        ++Starts;
        EXPECT_EQ(Ms, 7 * 60000);
    };
    App.Options().SetAutosaveTime(7);
    ASSERT_TRUE(App.AddProfile("Office"));
    // Office was made while the time was 7, so it keeps 7 while the local settings go on with 15.
    // The two values tell which file was read and which was saved.
    App.Options().SetAutosaveTime(15);
    // Installed after both changes of the autosave time, so Starts counts the switch alone. The
    // timer must be started with the new profile's 7 minutes, 420000 ms, not with 15.
    App.Options().SetActions(Actions);
    auto Main = std::make_unique<TMainForm>(TEdition::Drafting, &Hub);
    Main->Toolbar("MainWorkBar")->setVisible(false);
    auto Form = Open();
    QStringList Totals;
    // Each hook notes the settings file current at its call, which proves the order: BeforeSwitch
    // still sees the old file, AfterSwitch the new one.
    Form->BeforeSwitch = [&] { Totals << "stopped:" + App.Options().FileName().section(u'/', -1); };
    Form->AfterSwitch = [&] { Totals << "started:" + App.Options().FileName().section(u'/', -1); };
    Form->ProfileList()->setCurrentRow(1);
    Form->UseBtn()->click();
    EXPECT_EQ(Totals, (QStringList{"stopped:Local Settings.xml", "started:Office.xml"}));
    EXPECT_EQ(App.DefaultProfile(), 0);
    EXPECT_EQ(App.Options().AutosaveTime(), 7) << "the new profile read";
    EXPECT_EQ(Starts, 1);
    // The toolbar was hidden in the window alone, so the switch has to collect the main window's
    // layout before it saves the old profile.
    EXPECT_TRUE(Elements(PathOf("Local Settings.xml")).value("AdvToolbarPositions").contains("MainWorkBar.Visible=0"));
    EXPECT_EQ(Elements(PathOf("Local Settings.xml")).value("AutoSaveTime"), "15");
    Form.reset();
    Main.reset();
}

class Toolbars : public TOptionsFixture
{
};

TEST_F(Toolbars, HiddenToolbarsAndButtonsStaySoAfterARestart)
{
    {
        TMainForm Main(TEdition::Drafting, &Hub);
        TToolbarSettingsForm Form(App, &Main);
        Form.show();
        // Bill is the second toolbar; New the first button of the first.
        Form.ToolbarList()->item(1)->setCheckState(Qt::Unchecked);
        // The button list follows the selected toolbar, so the row is set before its items are
        // read.
        Form.ToolbarList()->setCurrentRow(0);
        ASSERT_EQ(Form.ButtonList()->item(0)->data(Qt::UserRole).toString(), "NewBtn");
        Form.ButtonList()->item(0)->setCheckState(Qt::Unchecked);
        Form.IconSizeBox()->setCurrentIndex(isLarge);
        Form.OKBtn()->click();
        // isHidden tells a toolbar switched off from one whose window isn't on screen. The test
        // doesn't show Main, so isVisible would say nothing about the choice.
        EXPECT_TRUE(Main.Toolbar("MainBillBar")->isHidden());
        EXPECT_FALSE(Main.ButtonWanted("MainFileBar", "NewBtn"));
        EXPECT_TRUE(App.SaveSettings());
    }
    TKarvell Fresh;
    // The new main window has to find the fresh settings through the installed service. The
    // previous service is put back at the end, because Fresh is a local that goes with the test.
    TKarvellService* Previous = InstallKarvellService(&Fresh);
    Fresh.SetFixedPaths();
    Fresh.LoadSettings();
    {
        TMainForm Main(TEdition::Drafting);
        EXPECT_TRUE(Main.Toolbar("MainBillBar")->isHidden());
        EXPECT_FALSE(Main.Toolbar("MainFileBar")->isHidden());
        EXPECT_FALSE(Main.ButtonWanted("MainFileBar", "NewBtn"));
        EXPECT_TRUE(Main.ButtonWanted("MainFileBar", "OpenBtn"));
        EXPECT_EQ(Fresh.Options().TBIconSize(), isLarge);
    }
    InstallKarvellService(Previous);
}

TEST_F(Toolbars, ResetGivesTheEditionsLayoutAndCancelChangesNothing)
{
    for (const bool Budget : {false, true}) {
        SCOPED_TRACE(Budget ? "budgeting" : "drafting");
        App.SetBudgetEdition(Budget);
        TMainForm Main(Budget ? TEdition::Budgeting : TEdition::Drafting, &Hub);
        // A reference to the edition's own layout list, so the later comparisons see what Cancel
        // and OK have done to it.
        QStringList& Layout = Budget ? App.Options().TBIniFileBM() : App.Options().TBIniFile();
        Main.Toolbar("MainHelpBar")->setVisible(true);
        Main.SaveToolbarPositions();
        const QStringList Before = Layout;
        // Showing the help toolbar must have made a difference. Were the layout still the default,
        // the checks after Cancel and after Reset would pass without proving anything.
        ASSERT_NE(Before, TkrOptions::DefaultToolbarPositions(Budget));
        {
            TToolbarSettingsForm Form(App, &Main);
            Form.show();
            Form.ResetBtn()->click();
            Form.CancelBtn()->click();
        }
        EXPECT_EQ(Layout, Before) << "Cancel";
        {
            TToolbarSettingsForm Form(App, &Main);
            Form.show();
            Form.ResetBtn()->click();
            EXPECT_EQ(Form.ToolbarList()->item(5)->checkState(), Qt::Unchecked) << "help hidden again";
            Form.OKBtn()->click();
        }
        EXPECT_EQ(Layout, TkrOptions::DefaultToolbarPositions(Budget));
        EXPECT_TRUE(Main.Toolbar("MainHelpBar")->isHidden());
        // A button the edition has no command for is not offered.
        TToolbarSettingsForm Form(App, &Main);
        Form.ToolbarList()->setCurrentRow(1);
        QStringList Buttons;
        for (int I = 0; I < Form.ButtonList()->count(); ++I)
            Buttons << Form.ButtonList()->item(I)->data(Qt::UserRole).toString();
        // Row 1 is the bill toolbar, whose BillsBtn is offered in drafting and left out in
        // budgeting.
        EXPECT_EQ(Buttons.contains("BillsBtn"), !Budget);
    }
    App.SetBudgetEdition(false);
}

class OptionsCommands : public TOptionsFixture
{
};

// Both editions: the commands and the buttons of the options toolbar open
// the three windows.
TEST_F(OptionsCommands, TheMenuCommandsAndButtonsOpenTheirWindows)
{
    TProgramWindows Windows;
    RegisterProgramWindows(Hub, Windows);
    for (const bool Budget : {false, true}) {
        App.SetBudgetEdition(Budget);
        TMainForm Main(Budget ? TEdition::Budgeting : TEdition::Drafting, &Hub);
        Main.UpdateControls();
        // The action, the object name of its button and the object name of the window that both
        // must open.
        const std::tuple<TActionId, const char*, const char*> Commands[] = {
            {TActionId::LocalSettings, "LocalSettingsBtn", "LocalSettingsForm"},
            {TActionId::Profiles, "ProfilesBtn", "ProfilesForm"},
            {TActionId::ToolbarSettings, "ToolBarBtn", "ToolbarSettingsForm"},
        };
        for (const auto& [Id, Button, Window] : Commands) {
            SCOPED_TRACE(std::string(Button) + (Budget ? " budgeting" : " drafting"));
            QAction* Command = Main.Actions()->Action(Id);
            ASSERT_TRUE(Command->isEnabled());
            auto* Tool = Main.Toolbar("MainOptionsBar")->findChild<QToolButton*>(Button);
            ASSERT_NE(Tool, nullptr);
            for (const std::function<void()>& Use : {std::function<void()>([Command] { Command->trigger(); }),
                                                      std::function<void()>([Tool] { Tool->click(); })}) {
                QString Seen;
                // Queued before the command, because a modal window holds up Use() until it
                // closes. The timer fires in that window's event loop, notes its name and closes
                // it. If no modal window opens, Seen stays empty and the comparison fails.
                QTimer::singleShot(0, [&Seen] {
                    if (QWidget* Modal = QApplication::activeModalWidget()) {
                        Seen = Modal->objectName();
                        Modal->close();
                    }
                });
                Use();
                EXPECT_EQ(Seen.toStdString(), Window);
            }
        }
    }
    App.SetBudgetEdition(false);
    // The openers were registered with the local Windows, so they are dropped from the hub before
    // it goes.
    for (TkrWindowType Type : Hub.OpenerTypes())
        Hub.RegisterOpener(Type, nullptr);
}

} // namespace
