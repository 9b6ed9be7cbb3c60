#include "app/dataclasses.h"
#include "app/karvellapp.h"
#include "app/mainform.h"
#include "app/messageboxprompt.h"
#include "app/singleinstance.h"
#include "app/soundplayer.h"
#include "app/uihub.h"
#include "core/framework/kroptions.h"
#include "core/framework/appversion.h"
#include "export/engine/viewerlaunch.h"

#include <QtWidgets/QApplication>

int main(int argc, char* argv[])
{
    QApplication Application(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Karvell"));
    QCoreApplication::setApplicationVersion(kr::AppVersion());
    // Messages and questions from here on are message boxes.
    TMessageBoxPrompt Prompts;

    // One copy per edition: the lock is named after the edition's title, so
    // the drafting and the budgeting editions may run side by side.
    const QStringList Arguments = QCoreApplication::arguments();
    const TEdition Edition = EditionFromArguments(Arguments);
    QCoreApplication::setApplicationName(EditionTitle(Edition));
    TSingleInstance Instance(EditionTitle(Edition));
    if (!MayStartInstance(Instance, Arguments))
        return 0;

    // Lists create their items by class name: every data class must be known
    // before the first file is made or read.
    RegisterDataClasses();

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
    // made: the model reaches it as UI, WorkUI, UndoUI, FileUI and the rest.
    // Edits are journalled through it while the local setting lets them,
    // and saving and opening read the local settings through it.
    TUI Hub;
    Hub.Install();
    // Exported documents open in the viewers of the local settings.
    kr::TViewerLaunch Viewers;
    InstallExportUIService(&Viewers);
    struct ViewersUninstall
    {
        ~ViewersUninstall() { InstallExportUIService(nullptr); }
    } UninstallViewers;

    kr::TkrOptionsActions Actions;
    Actions.ClearUserEdits = &TCommandHub::ClearUserEdits;
    App.Options().SetActions(std::move(Actions));

    TMainForm MainForm(Edition);
    MainForm.show();
    // The event sounds, once the main window is up.
    InitialiseAudioEngine();
    return QApplication::exec();
}
