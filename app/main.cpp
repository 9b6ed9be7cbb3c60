#include "app/dataclasses.h"
#include "app/filehubservice.h"
#include "app/karvellapp.h"
#include "app/mainform.h"
#include "app/soundplayer.h"
#include "app/uihub.h"
#include "app/undohubservice.h"
#include "core/casefile/kroptions.h"
#include "core/framework/appversion.h"
#include "export/engine/viewerlaunch.h"

#include <QtWidgets/QApplication>

int main(int argc, char* argv[])
{
    QApplication Application(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Karvell"));
    QCoreApplication::setApplicationVersion(kr::AppVersion());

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

    // The real hub for the whole run; the model reaches it as UI.
    TUI Hub;
    InstallUIService(&Hub);
    struct HubUninstall
    {
        ~HubUninstall() { InstallUIService(nullptr); }
    } UninstallHub;
    // Saving and opening case files read the local settings and feed the
    // journal through this one.
    TFileUI FileHub;
    InstallFileUIService(&FileHub);
    struct FileHubUninstall
    {
        ~FileHubUninstall() { InstallFileUIService(nullptr); }
    } UninstallFileHub;
    // Exported documents open in the viewers of the local settings.
    kr::TViewerLaunch Viewers;
    InstallExportUIService(&Viewers);
    struct ViewersUninstall
    {
        ~ViewersUninstall() { InstallExportUIService(nullptr); }
    } UninstallViewers;

    // Edits are journalled through this one, while the local setting lets
    // them.
    TUndoUI UndoHub;
    InstallUndoUIService(&UndoHub);
    struct UndoHubUninstall
    {
        ~UndoHubUninstall() { InstallUndoUIService(nullptr); }
    } UninstallUndoHub;
    // New fee earners, counsel and enhancement names made while typing reach
    // the journal too.
    kr::TJournalledWorkHubs WorkJournal;
    kr::TkrOptionsActions Actions;
    Actions.ClearUserEdits = &TUndoUI::ClearUserEdits;
    App.Options().SetActions(std::move(Actions));

    const TEdition Edition = EditionFromArguments(QCoreApplication::arguments());
    QCoreApplication::setApplicationName(EditionTitle(Edition));

    TMainForm MainForm(Edition);
    MainForm.show();
    // The event sounds, once the main window is up.
    InitialiseAudioEngine();
    return QApplication::exec();
}
