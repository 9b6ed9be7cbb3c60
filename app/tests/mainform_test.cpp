// The main window over the real hub: its title by edition, the toolbar
// buttons by name, the toolbar layout text kept and changed, the commands of
// each edition, "Create Bill", the program-wide keys, a command's failure,
// and the close with its save question.

#include "app/actionlist.h"
#include "app/appformui.h"
#include "app/dataclasses.h"
#include "app/karvellapp.h"
#include "app/mainform.h"
#include "app/programwindows.h"
#include "app/uihub.h"
#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/framework/krlist.h"
#include "core/model/party.h"
#include "core/model/work.h"
#include "windows/base/markassessedform.h"
#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/framework/krexceptions.h"
#include "core/framework/registry.h"
#include "core/framework/shortcuts.h"
#include "core/framework/toolbarsettings.h"
#include "core/model/global.h"
#include "core/framework/virtualkeys.h"
#include "export/engine/exportengine.h"
#include "export/engine/viewerlaunch.h"
#include "export/options/billexportchoices.h"
#include "export/wizard/exportwizard.h"
#include "tests/support/recordingbusymessage.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/windowwaits.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QAction>
#include <QtGui/QGuiApplication>
#include <QtGui/QImage>
#include <QtGui/QKeyEvent>
#include <QtGui/QPixmap>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QToolBar>
#include <QtWidgets/QToolButton>
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <iostream>

namespace {

// One command line and the window title it must give. Arguments starts with the program's own
// name, as a real command line does.
struct TitleCase
{
    QStringList Arguments;
    const char* Title;
};

class MainFormTitle : public ::testing::TestWithParam<TitleCase>
{
};

// The window is made without a hub here, so the title is the bare name of the edition, with no
// file name after it.
TEST_P(MainFormTitle, FollowsTheEditionSwitch)
{
    const TitleCase& Case = GetParam();
    TMainForm Form(EditionFromArguments(Case.Arguments));
    Form.show();
    QApplication::processEvents();
    EXPECT_EQ(Form.windowTitle(), QString::fromLatin1(Case.Title));
    Form.close();
}

// The switch counts in any case and at any position, but it must be the whole argument, slash
// included.
INSTANTIATE_TEST_SUITE_P(
    Switches, MainFormTitle,
    ::testing::Values(
        TitleCase{{QStringLiteral("karvell")}, "Karvell Pellord"},
        TitleCase{{QStringLiteral("karvell"), QStringLiteral("/BREVANE")}, "Karvell Brevane"},
        TitleCase{{QStringLiteral("karvell"), QStringLiteral("/brevane")}, "Karvell Brevane"},
        TitleCase{{QStringLiteral("karvell"), QStringLiteral("case.krxd"), QStringLiteral("/BreVane")},
                  "Karvell Brevane"},
        // A file named like the switch is not the switch.
        TitleCase{{QStringLiteral("karvell"), QStringLiteral("BREVANE")}, "Karvell Pellord"},
        TitleCase{{QStringLiteral("karvell"), QStringLiteral("/BREVANE.krxd")}, "Karvell Pellord"}));

// Stands in for the file dialogs: each call takes the next name from Names, and an empty queue
// acts as a dialog the user cancelled. Tests fill Names before the command and read Filters and
// Folders after it.
class TScriptedDialogs final : public TFileDialogService
{
public:
    std::deque<QString> Names;
    // The filter and the folder of each dialog, in order.
    QStringList Filters;
    QStringList Folders;
    bool OpenFiles(const QString& Filter, const QString& Folder, bool, bool, QStringList& Chosen) override
    {
        // Recorded before the queue is looked at, so a dialog that ends as cancelled is still
        // counted.
        Filters << Filter;
        Folders << Folder;
        if (Names.empty())
            return false;
        // One name is returned even where the caller would take several.
        Chosen = {Names.front()};
        Names.pop_front();
        return true;
    }
    bool SaveFile(const QString& Filter, int, const QString& Folder, QString& Name) override
    {
        Filters << Filter;
        Folders << Folder;
        if (Names.empty())
            return false;
        Name = Names.front();
        Names.pop_front();
        return true;
    }
};

// A file that cannot be opened gives an empty array, so tests that need the file to exist check
// that separately.
QByteArray ReadAll(const QString& Path)
{
    QFile File(Path);
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
}

// Builds the program around the window: the settings, the current objects and the hub are real,
// while file dialogs and prompts are scripted. SetUp installs the test's own objects as the
// program-wide ones and remembers those it replaced; TearDown puts them back. FDir is declared
// first and so destroyed last, after the objects that may still use files in it.
class MainForm : public ::testing::Test
{
protected:
    // QTemporaryDir replaces the XXXXXX with characters of its own, so tests running side by side
    // get separate folders, and removes the folder when it is destroyed.
    MainForm() : FDir(qEnvironmentVariable("KARVELL_BINARY_DIR", QDir::currentPath()) + "/mainform-XXXXXX") {}

    void SetUp() override
    {
        ASSERT_TRUE(FDir.isValid());
        RegisterDataClasses();
        // The services are in place before the hub is installed and before the first file is
        // created, since both work with the installed program and current objects.
        FPreviousKarvell = InstallKarvellService(&App);
        FPreviousCurrent = InstallCurrent(&Cur);
        Hub.Install();
        Hub.SetKR(&App);
        Hub.SetFileDialogs(&Dialogs);
        // No backups, so saving leaves just the files that a test names.
        App.Options().SetNoOfBackups(0);
        // Locking is on, so the close tests can see a lock being released.
        App.Options().SetLockFiles(true);
        // Comes last: the new file becomes the current one, and many tests use its bill without
        // creating it.
        Hub.CreateNewFile();
    }
    void TearDown() override
    {
        // The reverse of SetUp: the hub goes first, then the file is let go while this test's
        // services are still installed, and then the earlier services return.
        Hub.Uninstall();
        Cur.SetMyFile(nullptr);
        InstallCurrent(FPreviousCurrent);
        InstallKarvellService(FPreviousKarvell);
        App.SetBudgetEdition(false);
    }
    // The local settings as a first start leaves them: the layout of the
    // edition.
    void FirstStart(bool Budget)
    {
        App.SetBudgetEdition(Budget);
        App.Options().SetDefaultToolbarPositions();
    }
    QString Path(const QString& Name) const { return FDir.filePath(Name); }
    std::unique_ptr<TMainForm> Form(bool Budget)
    {
        return std::make_unique<TMainForm>(Budget ? TEdition::Budgeting : TEdition::Drafting, &Hub);
    }
    // Toolbars in one row share the same y, so tests compare y to tell rows apart.
    static QPoint PlaceOf(TMainForm& F, const char* Bar) { return F.Toolbar(QString::fromLatin1(Bar))->geometry().topLeft(); }

    QTemporaryDir FDir;
    TKarvell App;
    TCurrent Cur;
    TUI Hub;
    TScriptedDialogs Dialogs;
    TScriptedPrompt Prompts;
    TKarvellService* FPreviousKarvell = nullptr;
    TCurrent* FPreviousCurrent = nullptr;
};

TEST_F(MainForm, EveryToolbarButtonOfTheDefaultsExistsByItsExactName)
{
    for (const bool Budget : {false, true}) {
        FirstStart(Budget);
        auto F = Form(Budget);
        // A fresh set of options, untouched by the window, so the expected button names do not
        // come from the thing being tested.
        TkrOptions Defaults;
        for (const QString& BarName : kr::MainToolbarNames()) {
            QToolBar* Bar = F->Toolbar(BarName);
            ASSERT_NE(Bar, nullptr) << BarName.toStdString();
            // The defaults of the local settings name them independently of
            // the window.
            TToolbarSettings* Settings = Defaults.ToolbarSettings(BarName);
            // An empty list would let the loop below pass without checking a button.
            ASSERT_FALSE(Settings->Buttons().empty());
            for (const auto& Button : Settings->Buttons())
                EXPECT_NE(Bar->findChild<QToolButton*>(Button->Name()), nullptr)
                    << BarName.toStdString() << "." << Button->Name().toStdString();
        }
    }
}

// Covers four cases, both editions with the window shown and not shown. Before it is shown, a
// window has not laid out its toolbars, and saving in that state must not overwrite the layout
// with made-up positions.
TEST_F(MainForm, AnUntouchedLayoutIsSavedAsItWasRead)
{
    for (const bool Budget : {false, true})
        for (const bool Shown : {false, true}) {
            FirstStart(Budget);
            const QStringList Default = TkrOptions::DefaultToolbarPositions(Budget);
            auto F = Form(Budget);
            if (Shown) {
                F->show();
                // Lets the layout settle, so that real positions are what gets saved.
                QApplication::processEvents();
            }
            F->SaveToolbarPositions();
            // The editions keep their layouts in separate texts.
            const QStringList& Saved = Budget ? App.Options().TBIniFileBM() : App.Options().TBIniFile();
            // Compared as one text, so a failure prints both layouts in full.
            EXPECT_EQ(Saved.join('\n').toStdString(), Default.join('\n').toStdString())
                << (Budget ? "budgeting" : "drafting") << (Shown ? ", shown" : "");
            // The options toolbar is hidden by the layout, the file toolbar
            // shown.
            EXPECT_TRUE(F->Toolbar("MainOptionsBar")->isHidden());
            EXPECT_FALSE(F->Toolbar("MainFileBar")->isHidden());
            F->hide();
        }
}

// The first window is changed, saved and destroyed; a second one is built from the same options.
// What it shows can then come only from the saved text, not from state left in the first window.
TEST_F(MainForm, MovedAndHiddenToolbarsComeBackAsTheyWereLeft)
{
    FirstStart(false);
    {
        auto F = Form(false);
        F->show();
        QApplication::processEvents();
        // Both toolbars must start in one row; otherwise the later check for a row of its own
        // would prove nothing.
        ASSERT_EQ(PlaceOf(*F, "MainWorkBar").y(), PlaceOf(*F, "MainFileBar").y());
        // The work toolbar to a row of its own; the bill toolbar hidden; the
        // tools toolbar shown; one button taken off.
        F->insertToolBarBreak(F->Toolbar("MainWorkBar"));
        F->Toolbar("MainBillBar")->hide();
        F->Toolbar("MainToolsBar")->show();
        QApplication::processEvents();
        F->SaveToolbarPositions();
    }
    // A copy, not a reference, as it is compared with the options again after the second save.
    const QStringList Saved = App.Options().TBIniFile();
    // The restart finds the settings file the close wrote.
    QFile Settings(Path("Local Settings.xml"));
    ASSERT_TRUE(Settings.open(QIODevice::WriteOnly));
    Settings.close();
    App.Options().SetFileName(Settings.fileName());
    EXPECT_TRUE(Saved.contains("MainBillBar.Visible=0"));
    EXPECT_TRUE(Saved.contains("MainToolsBar.Visible=1"));
    auto F = Form(false);
    F->show();
    QApplication::processEvents();
    EXPECT_TRUE(F->Toolbar("MainBillBar")->isHidden());
    EXPECT_FALSE(F->Toolbar("MainToolsBar")->isHidden());
    EXPECT_GT(PlaceOf(*F, "MainWorkBar").y(), PlaceOf(*F, "MainFileBar").y()) << "a row of its own";
    // Saving again without a change keeps the text.
    F->SaveToolbarPositions();
    // Reading and saving must come to rest: if a save shifted positions slightly, the toolbars
    // would wander a little with each start.
    EXPECT_EQ(App.Options().TBIniFile(), Saved);
}

// Walks one table in both editions. Actions exist in both and differ in being visible, so each is
// found by name first and then checked.
TEST_F(MainForm, EachEditionShowsItsOwnCommands)
{
    struct Case
    {
        const char* Action;
        bool InDrafting;
        bool InBudgeting;
        // The text expected in budgeting, or null where the text is not checked. In Qt a single &
        // marks the key of the command and && is a plain ampersand, so "&Grades && Rates" shows as
        // "Grades & Rates".
        const char* BudgetText;
    };
    const Case Cases[] = {
        {"aBills", true, false, nullptr},
        {"aParties", true, false, nullptr},
        {"aPendingWork", true, false, nullptr},
        {"aClaim1", true, false, nullptr},
        {"aCasePlan", true, false, nullptr},
        {"aListOfPartiesRTF", true, false, nullptr},
        {"aCaseDetailsBudget", false, true, nullptr},
        {"aCostsBudget", true, true, nullptr},
        {"aCategories", true, true, "&Grades && Rates"},
        {"aBreakdownSettings", true, true, "&N260 Settings"},
        // Only with "/BASICBILL".
        {"aCreateBasicBill", false, false, nullptr},
    };
    for (const bool Budget : {false, true}) {
        FirstStart(Budget);
        auto F = Form(Budget);
        for (const Case& C : Cases) {
            QAction* Action = F->Actions()->FindByName(C.Action);
            ASSERT_NE(Action, nullptr) << C.Action;
            EXPECT_EQ(Action->isVisible(), Budget ? C.InBudgeting : C.InDrafting)
                << C.Action << (Budget ? " budgeting" : " drafting");
            if (Budget && C.BudgetText)
                EXPECT_EQ(Action->text().toStdString(), C.BudgetText);
        }
        // A hidden command's button goes with it.
        EXPECT_EQ(F->Toolbar("MainBillBar")->findChild<QToolButton*>("BillsBtn")->isVisibleTo(F.get()), !Budget);
    }
}

// The runner and the wizard are replaced, so the test sees which kinds would be exported, with
// which templates and in which order, without writing a document. Three situations are tried: no
// bill, a wizard accepted and a wizard cancelled.
TEST_F(MainForm, CreateBillAsksForABillAndExportsTheChosenKindsInOrder)
{
    FirstStart(false);
    App.Options().SetExportedDocumentsPath(FDir.path());
    auto F = Form(false);
    std::vector<std::pair<int, QStringList>> Runs;
    // Stands in for the export of one kind. The CLAIM1 flag must be true for that kind and false
    // for the others.
    F->SetExportRunner([&](int Kind, QStringList& Templates, bool Claim1) {
        Runs.push_back({Kind, Templates});
        EXPECT_EQ(Claim1, Kind == edCLAIM1);
        // The PDFs of every kind are made together when the last is done.
        EXPECT_NE(Hub.ExportEngine().PDFBatch(), nullptr);
    });
    // Without a bill the command stops at the message, before it reaches the runner.
    Current->MyFile()->Bills()->Clear();
    F->aExportExecute();
    EXPECT_EQ(Prompts.Messages.value(0), "Please create a bill first");
    EXPECT_TRUE(Runs.empty());

    // Brings back a file with a bill, whose export choices are then set by hand.
    Hub.CreateNewFile();
    auto* Choices = dynamic_cast<krBillExportOptions::TBillExportOptions*>(Current->Bill()->ExportOptions());
    ASSERT_NE(Choices, nullptr);
    Choices->SetReport(true);
    Choices->SetReportTemplate("Report A");
    Choices->SetCLAIM1(true);
    Choices->SetCLAIM1Template("Claim");
    Choices->SetBill(true);
    // The stored text is a list in brackets: this one must reach the runner as two templates in a
    // single run of the bill.
    Choices->SetBillTemplate("[Bill A, Bill B]");
    Choices->SetBreakdown(true);
    Choices->SetBreakdownTemplate("Breakdown");
    // The schedule goes inside the bill; the front sheet on its own.
    Choices->SetSchedule(true);
    Choices->SetScheduleTemplate("Schedule");
    // A schedule that goes inside the bill must not get a run of its own, so it is missing from
    // the expected runs; the front sheet has this off and is expected.
    Choices->SetScheduleWithBill(true);
    Choices->SetFrontSheet(true);
    Choices->SetFrontSheetTemplate("Front Sheet");
    Choices->SetFrontSheetWithBill(false);
    // Ticked with no template: handed over empty, for the kind's default.
    Choices->SetNOC(true);
    Choices->SetNOCTemplate("[]");
    bool WizardAsked = false;
    // Takes the place of the wizard; returning true is the user's OK.
    F->SetExportWizard([&] {
        WizardAsked = true;
        return true;
    });
    F->aExportExecute();
    EXPECT_TRUE(WizardAsked);
    // The report was chosen first above but runs last, so the order belongs to the command and not
    // to the order of the choices.
    const std::vector<std::pair<int, QStringList>> Expected = {
        {edBill, {"Bill A", "Bill B"}}, {edBreakdown, {"Breakdown"}}, {edFrontSheet, {"Front Sheet"}},
        {edNOC, {}},                     {edCLAIM1, {"Claim"}},       {edReport, {"Report A"}}};
    EXPECT_EQ(Runs, Expected);
    // The batch was there during each run and is gone after the last, so a later export starts
    // without it.
    EXPECT_EQ(Hub.ExportEngine().PDFBatch(), nullptr);

    // A wizard cancelled exports nothing.
    Runs.clear();
    F->SetExportWizard([] { return false; });
    F->aExportExecute();
    EXPECT_TRUE(Runs.empty());
}

// "Save as Template..." writes into the program templates folder and "New
// from Template..." starts there; the new file is not the template, so saving
// it asks for a name and leaves the template as it was.
TEST_F(MainForm, TemplatesAreSavedToAndStartedFromTheProgramTemplatesFolder)
{
    FirstStart(false);
    App.Options().SetProgramTemplatesPath(Path("Program Templates"));
    const QString Folder = App.Options().ProgramTemplatesPath();
    ASSERT_TRUE(QFileInfo(Folder).isDir());
    auto F = Form(false);
    // The value must differ from btIP before it is set, or finding btIP in the new file would not
    // show that it came from the template.
    ASSERT_NE(Current->Bill()->ShowCLSIP(), btIP);
    Current->Bill()->SetShowCLSIP(btIP);
    // Given without an extension: "Standard" must be saved as Standard.krxdt.
    Dialogs.Names = {Folder + "/Standard"};
    F->aSaveAsTemplateExecute();
    ASSERT_EQ(Dialogs.Folders.size(), 1);
    EXPECT_EQ(Dialogs.Folders.back(), Folder);
    EXPECT_TRUE(Dialogs.Filters.back().startsWith("Karvell Templates|*.krxdt")) << Dialogs.Filters.back().toStdString();
    const QString Template = Folder + "/Standard.krxdt";
    ASSERT_TRUE(QFileInfo::exists(Template));
    // The template's bytes, kept to show at the end that saving the new file did not touch it.
    const QByteArray Saved = ReadAll(Template);

    // A blank file in between, so the content checked below cannot be left over from the file that
    // was saved as the template.
    Hub.CreateNewFile();
    Dialogs.Names = {Template};
    F->aNewFromTemplateExecute();
    ASSERT_EQ(Dialogs.Folders.size(), 2);
    EXPECT_EQ(Dialogs.Folders.back(), Folder);
    EXPECT_TRUE(Dialogs.Filters.back().startsWith("Karvell Templates|*.krxdt"));
    ASSERT_NE(Current->Bill(), nullptr);
    EXPECT_EQ(Current->Bill()->ShowCLSIP(), btIP) << "the template's content";
    // The empty name is what makes the next save ask for one instead of writing over the template.
    EXPECT_TRUE(Current->MyFile()->Filename().isEmpty()) << "a new file, not the template";

    Dialogs.Names = {Path("Harbour.krxd")};
    F->aSaveExecute();
    // The third dialog: one for saving the template, one for opening it and one for this save.
    EXPECT_EQ(Dialogs.Folders.size(), 3) << "saving asked for a name";
    EXPECT_TRUE(QFileInfo::exists(Path("Harbour.krxd")));
    EXPECT_EQ(ReadAll(Template), Saved) << "the template is left as it was";
}

// Two conditions are needed, a bill and a registered opener, and each is taken away while the
// other holds.
TEST_F(MainForm, PreviewIsOfferedOnlyWithABill)
{
    FirstStart(false);
    auto F = Form(false);
    TProgramWindows Windows;
    // Registers the openers of the program's windows, without which Preview would be disabled even
    // with a bill.
    RegisterProgramWindows(Hub, Windows);
    QAction* Preview = F->Actions()->Action(TActionId::Preview);
    ASSERT_NE(Preview, nullptr);
    F->UpdateControls();
    EXPECT_TRUE(Preview->isEnabled());
    Current->MyFile()->Bills()->Clear();
    F->UpdateControls();
    EXPECT_FALSE(Preview->isEnabled());
    // The opener is removed and a bill is brought back, so the missing opener alone can explain a
    // disabled command.
    Hub.RegisterOpener(wtPreview, nullptr);
    Hub.CreateNewFile();
    F->UpdateControls();
    EXPECT_FALSE(Preview->isEnabled()) << "nor without its opener";
    // The hub outlives the local Windows, so the openers registered with it are removed before
    // Windows goes.
    for (TkrWindowType Type : Hub.OpenerTypes())
        Hub.RegisterOpener(Type, nullptr);
}

// Runs Step on the export wizard once it shows modally.
void WhenWizardShows(std::function<void(TExportWizard&)> Step)
{
    // Must be called before the command that opens the wizard: the command blocks in the modal
    // loop, and the timer fires inside it. Step is captured by value because this function has
    // returned by then.
    QTimer::singleShot(0, [Step] {
        auto* Wizard = qobject_cast<TExportWizard*>(QApplication::activeModalWidget());
        ASSERT_NE(Wizard, nullptr) << "the export wizard is not showing";
        Step(*Wizard);
    });
}

// The real wizard is driven here and only the export runner is replaced. The three runs build on
// each other: what an accepted wizard records is where the next one starts from.
TEST_F(MainForm, CreateBillExportsWhatTheWizardRecordsOnlyOnOK)
{
    FirstStart(false);
    App.Options().SetExportedDocumentsPath(FDir.path());
    auto F = Form(false);
    std::vector<std::pair<int, QStringList>> Runs;
    F->SetExportRunner([&](int Kind, QStringList& Templates, bool) { Runs.push_back({Kind, Templates}); });
    Hub.CreateNewFile();
    auto* Choices = dynamic_cast<krBillExportOptions::TBillExportOptions*>(Current->Bill()->ExportOptions());
    ASSERT_NE(Choices, nullptr);

    // Cancel: nothing recorded, nothing exported.
    WhenWizardShows([](TExportWizard& W) {
        // The bill is ticked before Cancel, so there is a choice that could wrongly be recorded.
        W.DocumentBox(TExportWizard::drBill)->click();
        W.CancelBtn()->click();
    });
    F->aExportExecute();
    EXPECT_TRUE(Runs.empty());
    EXPECT_FALSE(Choices->Bill());

    // Finish on the last page.
    WhenWizardShows([](TExportWizard& W) {
        // Leads to the documents page, where the kinds and their templates are chosen.
        W.NextBtn()->click();
        W.DocumentBox(TExportWizard::drBill)->click();
        W.TemplateBox(TExportWizard::drBill)->setText(QStringLiteral("[3 Column IP Bill]"));
        W.FileTypePDFBox()->setChecked(true);
        // Next is clicked until the last page finishes the wizard. The limit of 30 ends the loop
        // if a page refuses to go on, so the test cannot spin here for ever.
        for (int i = 0; i < 30 && W.isVisible(); ++i)
            W.NextBtn()->click();
    });
    F->aExportExecute();
    const std::vector<std::pair<int, QStringList>> Bill = {{edBill, {"3 Column IP Bill"}}};
    EXPECT_EQ(Runs, Bill);
    EXPECT_EQ(Choices->BillTemplate(), "[3 Column IP Bill]");
    EXPECT_TRUE(Choices->FileTypePDF());

    // "Export Now" on the documents page; a claim without template reaches
    // the run with an empty list.
    Runs.clear();
    WhenWizardShows([](TExportWizard& W) {
        W.NextBtn()->click();
        // The earlier run recorded the bill as chosen, so this click clears it; the claim below is
        // newly ticked. That is why the run holds the claim alone and Bill() is false afterwards.
        W.DocumentBox(TExportWizard::drBill)->click();
        W.DocumentBox(TExportWizard::drClaim1)->click();
        // An empty list in brackets must arrive as an empty list, not as one template with an
        // empty name.
        W.TemplateBox(TExportWizard::drClaim1)->setText(QStringLiteral("[]"));
        W.ExportBtn()->click();
    });
    F->aExportExecute();
    const std::vector<std::pair<int, QStringList>> Claim = {{edCLAIM1, {}}};
    EXPECT_EQ(Runs, Claim);
    EXPECT_FALSE(Choices->Bill());
    EXPECT_TRUE(Choices->CLAIM1());
}

// Keys go through ProcessShortcut, whose result says whether a command took the key. A false
// result leaves the key to the control that has the focus.
TEST_F(MainForm, ProgramKeysRunEnabledCommandsAndACommandsFailureIsShown)
{
    FirstStart(false);
    int Opened = 0;
    Hub.RegisterOpener(wtTotals, [&] { ++Opened; });
    // An opener that throws, to see that the failure of a command ends in a message and does not
    // leave the trigger as an exception.
    Hub.RegisterOpener(wtSearch, [] { throw EkrException("The search could not start.", "test"); });
    auto F = Form(false);
    // Brings the enabled state of the commands up to date with the openers just registered; a
    // disabled command would not answer its key.
    F->UpdateControls();
    // Ctrl+Alt+C is the Control Centre's key.
    EXPECT_TRUE(F->Actions()->ProcessShortcut('C', kr::ssCtrl | kr::ssAlt));
    EXPECT_EQ(Opened, 1);
    EXPECT_FALSE(F->Actions()->ProcessShortcut('C', kr::ssCtrl)) << "no command has Ctrl+C: the grids keep it";
    // A command whose window is not there is disabled, its key does nothing.
    EXPECT_FALSE(F->Actions()->FindByName("aTimeRecording")->isEnabled());
    EXPECT_FALSE(F->Actions()->ProcessShortcut('T', kr::ssCtrl | kr::ssAlt));
    // Commands not offered yet stay disabled.
    EXPECT_FALSE(F->Actions()->FindByName("aHelp")->isEnabled());
    EXPECT_FALSE(F->Actions()->FindByName("aSortAtts")->isEnabled());
    EXPECT_TRUE(F->Actions()->FindByName("aBlankTimeSearch")->isEnabled()) << "the searches are offered with a bill";
    EXPECT_TRUE(F->Actions()->FindByName("aCheckSpelling")->isEnabled());

    F->Actions()->FindByName("aSearchAndReplace")->trigger();
    EXPECT_EQ(Prompts.Messages.value(0), "The search could not start.");
    // Run after the failure on purpose: the count goes from 1 to 2, so commands still work once
    // one has failed.
    F->Actions()->FindByName("aViewTotals")->trigger();
    EXPECT_EQ(Opened, 2) << "the program goes on";
}

// The window as the user sees it, in both editions, kept as a picture in the
// test output (offscreen and on the virtual X server).
using OnScreen = MainForm;

// The window is really shown here, with the hub, so the title also carries the file's name, and
// button visibility is the actual one rather than what it would be.
TEST_F(OnScreen, BothEditionsShowTheirTitleTheirCommandsAndAPicture)
{
    for (const bool Budget : {false, true}) {
        FirstStart(Budget);
        auto F = Form(Budget);
        // Waits until the window is exposed; a picture taken earlier could miss parts not yet
        // painted.
        ASSERT_TRUE(kr::test::ShowExposed(*F)) << "the window is on the screen before its picture is taken";
        // The blank file the program starts with has no name yet.
        EXPECT_EQ(F->windowTitle(), Budget ? "Karvell Brevane - Untitled" : "Karvell Pellord - Untitled");
        EXPECT_EQ(F->Toolbar("MainBillBar")->findChild<QToolButton*>("BillsBtn")->isVisible(), !Budget);
        EXPECT_EQ(F->Toolbar("MainBillBar")->findChild<QToolButton*>("CategoriesBtn")->toolTip(),
                  Budget ? "Show the grades and their rates" : "Show the fee-earner categories");
        const QPixmap Shot = F->grab();
        ASSERT_FALSE(Shot.isNull());
        const QString Folder = qEnvironmentVariable("KARVELL_BINARY_DIR", QStringLiteral(".")) +
                               QStringLiteral("/test-output/app");
        QDir().mkpath(Folder);
        // The name holds edition and platform, for example main-window-drafting-offscreen.png, so
        // runs on different platforms do not overwrite each other's pictures.
        const QString File = Folder + QStringLiteral("/main-window-") + (Budget ? "budgeting-" : "drafting-") +
                             QGuiApplication::platformName() + QStringLiteral(".png");
        ASSERT_TRUE(Shot.save(File));
        std::cout << "Screenshot: " << File.toStdString() << std::endl;
        F->hide();
    }
}

// The key is tried in two ways, first through the key handler directly and then as a key event
// sent to the window, to show that the window passes its keys on.
TEST_F(MainForm, APartysFunctionKeyMakesItCurrentAndShowsItsDetails)
{
    FirstStart(false);
    auto F = Form(false);
    TAppFormUI Keys(*F);
    TBill* Bill = Current->Bill();
    // The bill may start without a part; one is made and set as the current part before the
    // parties are used.
    if (Bill->Parts()->Count() == 0)
        Bill->Parts()->Add(nullptr, -1);
    Cur.SetPart(static_cast<TPart*>(Bill->Parts()->GetItem(0)));
    for (int I = 0; I < 2; ++I)
        Bill->Parties()->Add(nullptr, -1);
    // The last party is used and index 0 is made current, so a change of the current party can be
    // seen.
    auto* Second = static_cast<TParty*>(Bill->Parties()->GetItem(Bill->Parties()->Count() - 1));
    Second->SetShortCut(ShortcutFromKey(Qt::Key_F5, kr::ssCtrl));
    int Shown = 0;
    Hub.RegisterOpener(wtPartyRate, [&] { ++Shown; });
    Bill->Parties()->SetCurrentItemIndex(0);

    // Function keys have consecutive codes, so F1 + 4 is F5, the key given to the second party
    // together with Ctrl.
    int Key = kr::vkF1 + 4;
    EXPECT_TRUE(Keys.ProcessPartyShortcut(Key, kr::ssCtrl));
    // The key is passed by reference and set to 0 when it is used, which tells the caller not to
    // handle it again.
    EXPECT_EQ(Key, 0);
    EXPECT_EQ(Bill->Parties()->CurrentItem(), static_cast<TGridItem*>(Second));
    EXPECT_EQ(Shown, 1);
    // Set again because the handled call cleared it; with 0 the refusal below would say nothing
    // about Shift.
    Key = kr::vkF1 + 4;
    EXPECT_FALSE(Keys.ProcessPartyShortcut(Key, kr::ssShift)) << "another party's key: nobody's";
    // Back to the first party, so that the event must move the choice again.
    Bill->Parties()->SetCurrentItemIndex(0);
    QKeyEvent Press(QEvent::KeyPress, Qt::Key_F5, Qt::ControlModifier);
    QCoreApplication::sendEvent(F.get(), &Press);
    EXPECT_EQ(Shown, 2) << "the key pressed in the main window itself";
    EXPECT_EQ(Bill->Parties()->CurrentItem(), static_cast<TGridItem*>(Second));
    App.SetBudgetEdition(true);
    // The same key and the same party as before, so the edition is the one difference behind the
    // refusal.
    Key = kr::vkF1 + 4;
    EXPECT_FALSE(Keys.ProcessPartyShortcut(Key, kr::ssCtrl)) << "the budgeting edition has no party keys";
}

// The table is updated twice with the same data, before and after the switch, so the switch alone
// accounts for the text.
TEST_F(MainForm, TheEnhancementTableShowsInTheStatusBarOnlyWithTheDebugSwitch)
{
    FirstStart(false);
    auto F = Form(false);
    F->UpdateEnhTable();
    // Pending events are delivered before the text is read, so an update that arrives late is not
    // missed.
    QCoreApplication::processEvents();
    EXPECT_TRUE(F->EnhancementStatusText().isEmpty());
    F->SetEnableEnhDebug(true);
    F->UpdateEnhTable();
    QCoreApplication::processEvents();
    EXPECT_EQ(F->EnhancementStatusText(), TKRGlobal::EnhancementDbgStr());
    // Rules out that the comparison above passed with two empty texts.
    EXPECT_FALSE(F->EnhancementStatusText().isEmpty());
}

TEST_F(MainForm, TheProcessorsMenuShowsOnlyWhereItIsSetUpAndOnlyForDrafting)
{
    // Machine-wide settings are sent to the test's own folder, so the result does not depend on
    // the computer and nothing is written to it.
    kr::TRegistry::SetStorageFolder(kr::TRegistryRoot::LocalMachine, Path("etc"));
    // Builds a new window for each question, so the menu is judged by the settings as they are at
    // that moment.
    const auto MenuShown = [&](bool Budget) {
        FirstStart(Budget);
        auto F = Form(Budget);
        return F->Menu("Tar&nwick")->menuAction()->isVisible();
    };
    EXPECT_FALSE(MenuShown(false));
    {
        kr::TRegistry Machine(kr::TRegistryRoot::LocalMachine);
        // The second argument asks for the key to be created. The block ends before the next
        // window is built, so the registry object is closed by the time the value is read.
        ASSERT_TRUE(Machine.OpenKey(R"(\Software\Karvell\Tarnwick)", true));
        ASSERT_TRUE(Machine.WriteString("PartsPath", Path("parts")));
    }
    EXPECT_TRUE(MenuShown(false));
    // The setting is still there, so the edition alone hides the menu.
    EXPECT_FALSE(MenuShown(true));
}

// Adds a file that is saved and then changed, which is the state in which closing the program has
// to ask.
class MainFormClose : public MainForm
{
protected:
    int FChanges = 0;
    // A saved file, then a change to it.
    void OpenChanged(const QString& Name)
    {
        // The name must be queued before SaveFileAs, which takes it from the scripted dialog. The
        // change follows the save, as saving clears the changed flag. The counter makes each
        // narrative new, so a second call is a real change too.
        Dialogs.Names.push_back(Name);
        ASSERT_TRUE(Hub.SaveFileAs());
        Current->Bill()->SetNarrative(QStringLiteral("changed %1").arg(++FChanges));
        ASSERT_TRUE(Hub.DataChangedFlag());
    }
};

// One window is closed twice: Cancel must leave it open and working, so that the second attempt
// can be answered with No.
TEST_F(MainFormClose, TheSaveQuestionDecidesWhetherAndHowTheProgramCloses)
{
    FirstStart(false);
    const QString Case = Path("case.krxd");
    OpenChanged(Case);
    // The saved file without the change; after No the disk must still hold exactly this.
    const QByteArray Before = ReadAll(Case);
    auto F = Form(false);
    F->show();

    Prompts.Script({TPromptAnswer::Cancel});
    EXPECT_FALSE(F->close());
    EXPECT_TRUE(F->isVisible());
    // With autosave switched off there is no timer to restart, so that case passes as well.
    EXPECT_TRUE(Hub.AutoSaveTimerActive() || !App.Options().Autosave()) << "the timers run again";

    Prompts.Script({TPromptAnswer::No});
    bool LockedWhenClosing = true;
    F->OnClosing = [&] {};
    // Created before the close, so that it records the busy message shown while closing.
    TRecordingBusyMessage Busy;
    EXPECT_TRUE(F->close());
    EXPECT_TRUE(Busy.Shown.join(u'\n').contains("Karvell is closing")) << Busy.Shown.join(u'\n').toStdString();
    LockedWhenClosing = Current->MyFile()->Locked();
    // SetUp turned locking on and the file was saved under a name, so a free lock here means that
    // closing released it.
    EXPECT_FALSE(LockedWhenClosing) << "the lock is free before the hub closes";
    EXPECT_EQ(ReadAll(Case), Before) << "No leaves the disk untouched";
    // One question for each attempt: the second close asked again and did not reuse the first
    // answer.
    EXPECT_EQ(Prompts.Questions.size(), 2);
}

// Yes is answered twice, once where the save works and once where it cannot. The failed save must
// stop the close, or the user's changes would be lost.
TEST_F(MainFormClose, YesSavesAndAFailedSaveKeepsTheProgramOpen)
{
    FirstStart(false);
    const QString Case = Path("case.krxd");
    OpenChanged(Case);
    {
        auto F = Form(false);
        F->show();
        Prompts.Script({TPromptAnswer::Yes});
        EXPECT_TRUE(F->close());
        // A cleared flag shows that Yes saved, rather than closing without a save.
        EXPECT_FALSE(Hub.DataChangedFlag());
        EXPECT_TRUE(ReadAll(Case).size() > 0);
    }
    // The file's folder is gone: the save fails and the close is cancelled.
    ASSERT_TRUE(QDir().mkpath(Path("gone")));
    OpenChanged(Path("gone/case.krxd"));
    // The lock is released before the folder is removed, and the removal is asserted, because the
    // save has to fail for want of its folder.
    Current->MyFile()->UnlockFile();
    ASSERT_TRUE(QDir(Path("gone")).removeRecursively());
    auto F = Form(false);
    F->show();
    Prompts.Script({TPromptAnswer::Yes});
    EXPECT_FALSE(F->close());
    EXPECT_TRUE(F->isVisible());
    EXPECT_TRUE(Hub.DataChangedFlag()) << "the changed file stays open";
}

} // namespace

// An export whose documents no viewer can open says so once, naming every
// file written and the folder they are in; a message the run's documents
// give again is said once.
TEST_F(MainForm, CreateBillSaysOnceWhatEachOfItsDocumentsWouldSayAgain)
{
    FirstStart(false);
    App.Options().SetExportedDocumentsPath(FDir.path());
    App.Options().SetViewExportRTF(evSpecificApp);
    // A viewer that does not exist, so every attempt to open a document fails.
    App.Options().SetViewExportRTFPath(Path("no-such-viewer"));
    // Documents are opened through the installed export service, so the hub takes that place for
    // this test; the previous service is put back right after the export.
    TExportUIService* Previous = InstallExportUIService(&Hub);
    auto F = Form(false);
    const QStringList Written{Path("Harbour (3 Column IP Bill).rtf"), Path("Harbour (Front Sheet).rtf"),
                              Path("Harbour (Documents Schedule).rtf")};
    // Counts through the files over all calls of the runner, so each file is written and opened
    // once.
    int Next = 0;
    F->SetExportRunner([&](int, QStringList&, bool) {
        // Each document written, then opened as the export opens it, and a
        // message every kind gives.
        for (int i = 0; i < 3; ++i) {
            QFile File(Written[Next]);
            ASSERT_TRUE(File.open(QIODevice::WriteOnly));
            File.write("{\\rtf1 }");
            File.close();
            // Gives false at once although no message appears yet; the hub collects the failures
            // until the export is over.
            EXPECT_FALSE(ExportUI().LaunchWP(Written[Next++]));
            // Said three times, once for each document, and expected once among the messages.
            ShowMessage(QStringLiteral("\"Fee Earner Schedule\" was not written."));
        }
    });
    auto* Choices = dynamic_cast<krBillExportOptions::TBillExportOptions*>(Current->Bill()->ExportOptions());
    ASSERT_NE(Choices, nullptr);
    Choices->SetBill(true);
    Choices->SetBillTemplate("[3 Column IP Bill]");
    F->SetExportWizard([] { return true; });
    F->aExportExecute();
    InstallExportUIService(Previous);
    // Six reports come down to two messages: the repeated text once, and one message for the three
    // files that could not be opened.
    ASSERT_EQ(Prompts.Messages.size(), 2) << Prompts.Messages.join(" / ").toStdString();
    EXPECT_EQ(Prompts.Messages[0], "\"Fee Earner Schedule\" was not written.");
    const QString& Viewer = Prompts.Messages[1];
    EXPECT_TRUE(Viewer.startsWith("3 files were written but could not be opened.")) << Viewer.toStdString();
    for (const QString& Name : Written)
        EXPECT_TRUE(Viewer.contains(QFileInfo(Name).fileName())) << Viewer.toStdString();
    EXPECT_TRUE(Viewer.contains(QDir::toNativeSeparators(FDir.path()))) << "where they are: " << Viewer.toStdString();
    EXPECT_TRUE(Viewer.contains("no-such-viewer")) << "why: " << Viewer.toStdString();

    // Outside an export a file not opened is said at once.
    Prompts.Messages.clear();
    // The same failure with no export running has nothing to wait for, so it is a message of its
    // own with the full path.
    EXPECT_FALSE(Hub.LaunchWP(Written[0]));
    ASSERT_EQ(Prompts.Messages.size(), 1);
    EXPECT_TRUE(Prompts.Messages[0].contains(QDir::toNativeSeparators(Written[0])));
}

// A Tools command over the whole file that finds nothing to do leaves the
// file as it was: no history entry, and no question when the program
// closes. One that finds something records one entry and marks the file
// changed.
TEST_F(MainFormClose, AToolsCommandWithNothingToDoLeavesTheFileUnchanged)
{
    FirstStart(false);
    TBill* Bill = Current->Bill();
    if (Bill->Parts()->Count() == 0)
        Bill->Parts()->Add(nullptr, -1);
    auto* Part = static_cast<TPart*>(Bill->Parts()->GetItem(0));
    // The one attendance on which the outcome of the commands depends.
    auto* Work = static_cast<TKRWork*>(Part->Documents()->Add(nullptr, -1));
    // Saved after the part and the attendance were added, so the file starts out unchanged.
    Dialogs.Names.push_back(Path("case.krxd"));
    ASSERT_TRUE(Hub.SaveFileAs());
    ASSERT_FALSE(Hub.DataChangedFlag());
    auto F = Form(false);
    F->show();
    F->UpdateControls();
    // Triggers a command by name. Marking disbursements opens a modal window, so its OK is queued
    // before the trigger; the other command opens none.
    const auto Run = [&](const char* Action) {
        if (QByteArrayView(Action) == "aMarkDisbsAssessed")
            kr::test::WhenShown<TMarkAssessedForm>([](TMarkAssessedForm& W) { W.OKBtn()->click(); });
        F->Actions()->FindByName(QString::fromLatin1(Action))->trigger();
        QCoreApplication::processEvents();
    };
    // The cases run in this order on the same attendance: the third excludes it, and the fourth
    // finds it already excluded and so has nothing to do.
    struct Case
    {
        const char* Name;
        const char* Action;
        bool Estimated; // the attendance estimated before the command
        bool Changes;
    } Cases[] = {
        {"nothing estimated", "aMarkEstimatedAsExcluded", false, false},
        {"no disbursement to mark", "aMarkDisbsAssessed", false, false},
        {"an estimated attendance", "aMarkEstimatedAsExcluded", true, true},
        {"the estimated attendance already excluded", "aMarkEstimatedAsExcluded", true, false},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        // Setting the estimate is a change in itself, so it is saved here and cannot be mistaken
        // for the work of the command. The fourth case finds it already set and skips this.
        if (C.Estimated && !Work->Estimated()) {
            Work->SetEstimated(true);
            ASSERT_TRUE(Hub.SaveFile());
        }
        ASSERT_FALSE(Hub.DataChangedFlag());
        // Counted afresh for each case, so entries left by earlier cases do not matter.
        const int Entries = kr::UserEdits().Count();
        Run(C.Action);
        EXPECT_EQ(kr::UserEdits().Count(), Entries + (C.Changes ? 1 : 0));
        EXPECT_EQ(Hub.DataChangedFlag(), C.Changes);
        if (C.Changes) {
            EXPECT_TRUE(Work->Excluded());
            // Makes the file unchanged again, which the next case and the close at the end both
            // rely on.
            ASSERT_TRUE(Hub.SaveFile());
        }
    }
    // Closing an unchanged file asks nothing.
    Prompts.Questions.clear();
    EXPECT_TRUE(F->close());
    EXPECT_TRUE(Prompts.Questions.isEmpty()) << Prompts.Questions.join(u'|').toStdString();
}
