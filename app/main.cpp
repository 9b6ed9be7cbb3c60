#include "app/actionlist.h"
#include "app/appformui.h"
#include "app/application.h"
#include "app/commandline.h"
#include "app/crashhandler.h"
#include "app/crashreport.h"
#include "app/dataclasses.h"
#include "app/filedialogs.h"
#include "app/karvellapp.h"
#include "app/mainform.h"
#include "app/programwindows.h"
#include "app/messageboxprompt.h"
#include "app/singleinstance.h"
#include "app/soundplayer.h"
#include "app/startuptrace.h"
#include "app/uihub.h"
#include "app/welcome.h"
#include "core/casefile/timerecording.h"
#include "core/framework/kroptions.h"
#include "core/framework/appversion.h"
#include "core/framework/prompt.h"
#include "budget/export/budgetwriter.h"
#include "forms/export/reportwriter.h"
#include "legalaid/export/claimwriter.h"
#include "windows/splash/editionicon.h"
#include "windows/splash/messageform.h"
#include "windows/splash/splashscreen.h"
#include "writers/officeconverter.h"

#include <QtWidgets/QApplication>
#include <QtWidgets/QStatusBar>

#include <cstdlib>

int main(int argc, char* argv[])
{
    kr::StartupMark("main");
    TKarvellApplication Application(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Karvell"));
    QCoreApplication::setApplicationVersion(kr::AppVersion());
    // A crash leaves a report, offered at the next start.
    kr::InstallCrashHandler(kr::CrashReportFolder());
    // A conversion still running when the program ends, however it ends,
    // goes with it.
    QObject::connect(&Application, &QCoreApplication::aboutToQuit,
                     [] { kr::TOfficeConverter::EndRunningConversions(); });
    std::atexit([] { kr::TOfficeConverter::EndRunningConversions(); });
    // Messages and questions from here on are message boxes.
    TMessageBoxPrompt Prompts;

    // One copy per edition: the lock is named after the edition's title, so
    // the drafting and the budgeting editions may run side by side.
    const QStringList Arguments = QCoreApplication::arguments();
    const TCommandLine Line = ParseCommandLine(Arguments);
    const TEdition Edition = EditionFromArguments(Arguments);
    QCoreApplication::setApplicationName(EditionTitle(Edition));
    // The edition's icon, and its desktop entry for the desktop to match the
    // windows with.
    const bool Budgeting = Edition == TEdition::Budgeting;
    QGuiApplication::setDesktopFileName(Budgeting ? QStringLiteral("karvell-brevane")
                                                  : QStringLiteral("karvell-pellord"));
    QApplication::setWindowIcon(kr::EditionWindowIcon(Budgeting));
    TSingleInstance Instance(EditionTitle(Edition));
    // A copy that does not start says so to whoever started it.
    if (!MayStartInstance(Instance, Arguments))
        return 1;

    // Lists create their items by class name: every data class must be known
    // before the first file is made or read.
    RegisterDataClasses();
    // The export engine's writers of the kinds other folders own.
    RegisterLegalAidDocumentWriters();
    RegisterBudgetDocumentWriters();
    RegisterFormsDocumentWriters();

    // The application object for the whole run; the model reaches it as
    // Karvell.
    TKarvell App;
    InstallKarvellService(&App);
    struct KarvellUninstall
    {
        ~KarvellUninstall() { InstallKarvellService(nullptr); }
    } UninstallKarvell;

    // The edition is set once, before any file is made or read.
    App.SetBudgetEdition(Edition == TEdition::Budgeting);

    // The one command hub for the whole run, installed before any file is
    // made: the model reaches it as UI, WorkUI, UndoUI, FileUI and the rest,
    // and the time recording's idle timer and the viewers of exported
    // documents are its own.
    TUI Hub;
    Hub.Install();
    InstallIdleTimerService(&Hub);
    InstallExportUIService(&Hub);
    struct HubUninstall
    {
        ~HubUninstall()
        {
            InstallExportUIService(nullptr);
            InstallIdleTimerService(nullptr);
        }
    } UninstallHub;

    // The splash while the program starts; start-up texts go to it while
    // it shows, else to the status bar.
    Hub.ShowSplash(Edition == TEdition::Budgeting, Arguments);
    TMainForm MainForm(Edition, &Hub);
    // The program-wide keys of every window are the action list's.
    TAppFormUI FormKeys(MainForm);
    // The windows the hub opens: the fee earners, counsel and procedural
    // steps, the Control Centre, the preview, find and replace and the
    // windows that show what a scan finds, the scratch pad, the colour picker,
    // and the record edit windows of parts and bills with their value editors.
    TProgramWindows Windows;
    RegisterProgramWindows(Hub, Windows);
    // Long work on the main thread shows the message window.
    TMessageFormBusyMessage Busy;
    TQtFileDialogs Dialogs(&MainForm);
    Hub.SetFileDialogs(&Dialogs);
    Hub.Progress = [&Hub, &MainForm](const QString& Text) {
        if (TSplashScreen* Splash = Hub.Splash())
            Splash->Progress(Text);
        else
            MainForm.statusBar()->showMessage(Text);
    };
    Hub.OnCaptionChanged = [&MainForm](const QString&) { MainForm.UpdateControls(); };
    Hub.OnShowStatus = [&MainForm](const QString& Text) { MainForm.ShowStatus(Text); };
    // Input anywhere restarts the idle timer of the time recording.
    Hub.InstallInputFilter();
    Hub.WelcomeStep = [&Hub, &MainForm](const QString& CaseFile) { kr::RunWelcomeStep(Hub, MainForm, CaseFile); };
    Hub.Initialise(App, Line);
    MainForm.ConnectSettings();
    // The settings are read: the toolbars, icons and recent files follow them.
    MainForm.ReloadToolbars();
    MainForm.ApplyIconSize();
    MainForm.RebuildRecentFiles();
    MainForm.UpdateControls();
    kr::StartupMark("mainwindow");
    // The main window is made: the splash holds its time, fades out and
    // goes before the program goes on.
    Hub.SplashInitialised();
    Hub.WaitForSplashDone();

    const QString Report = kr::TakePendingCrashReport(kr::CrashReportFolder());
    if (!Report.isEmpty() &&
        Prompt().Ask(QStringLiteral("Karvell closed unexpectedly last time and wrote a report about it:\r\n\r\n") +
                         Report + QStringLiteral("\r\n\r\nDo you want to look at the report now?"),
                     TPromptKind::Confirmation, {TPromptAnswer::Yes, TPromptAnswer::No},
                     TPromptAnswer::No) == TPromptAnswer::Yes)
        // A desktop without a viewer of text files still shows it: in a
        // window of the program.
        kr::ShowCrashReport(
            Report,
            [&Hub](const QString& Path) {
                return !TUI::DefaultAppPath(QStringLiteral(".txt")).isEmpty() &&
                       Hub.LaunchWPApp(Path, QStringLiteral("xdg-open"));
            },
            &MainForm);

    // A logout or shutdown closes the program as the user would.
    kr::InstallTerminationHandler([&MainForm] { MainForm.close(); });
    MainForm.PlaceOnScreen();
    MainForm.show();
    const int Result = QApplication::exec();
    kr::StartupMark("loopend");
    // The windows closed on the way out are freed while the hub they talk
    // to is still there.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Hub.Close();
    Hub.DataModuleDestroy();
    kr::StartupMark("exit");
    return Result;
}
