// The command hub's start-up.

#include "app/karvellapp.h"
#include "app/startuptrace.h"
#include "app/uihub.h"

#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/framework/spelling/speller.h"
#include "core/model/global.h"
#include "grid/frame/programservices.h"

#include <QtCore/QDir>

#include <QtCore/QTimer>

void TUI::Initialise(TKarvell& KR, const TCommandLine& Line)
{
    FInitialising = true;
    kr::StartupMark("initialise");
    SetKR(&KR);
    FBasicBill = Line.BasicBill;
    FNoAlphaBlend = Line.NoAlphaBlend;
    KR.Options().SetActions(OptionsActions());
    KR.WindowHooks().Progress = [this](const QString& Text) {
        if (Progress)
            Progress(Text);
    };
    if (!Current->MyFile())
        Current->NewFile();
    KR.SetFixedPaths();
    if (Progress)
        Progress(QStringLiteral("Reading export templates"));
    FExportEngine.CheckExportTemplates();
    kr::StartupMark("templates");
    // The run asks its questions about templates of the installed ones.
    FExportEngine.SetTemplateQueries(&FTemplateQueries);
    // The run writes and opens files by the wizard options the export
    // wizard records and the settings file keeps.
    FExportEngine.SetWizardOptions(&KR.ExportWizardOptions());
    FSpeller = THunspellSpeller::Open(THunspellSpeller::SystemDictionaryFolder(),
                                      QDir(KR.SettingsFolder()).filePath(QStringLiteral("Learning Dictionary.dic")));
    FGridFrameServices = std::make_shared<TProgramGridFrameServices>(FSpeller.get());
    kr::StartupMark("speller");
    TKRGlobal::CreateEnhancementCache();
    SetCache_RC(crcEI);
    KR.LoadSettings();
    kr::StartupMark("settings");
    if (ApplyGeneralSettings)
        ApplyGeneralSettings();
    CreateNewFile();
    kr::StartupMark("newfile");
    // Once the windows are up: the welcome step (the agreement, then the
    // file of the command line or the welcome window), or without windows
    // the file alone.
    const QString CaseFile = Line.CaseFile;
    if (WelcomeStep)
        QTimer::singleShot(0, FAutoSaveTimer.get(), [this, CaseFile] { WelcomeStep(CaseFile); });
    else if (!CaseFile.isEmpty())
        QTimer::singleShot(0, FAutoSaveTimer.get(), [this, CaseFile] { DoLoad(CaseFile); });
    StartAutoSave();
    FInitialising = false;
}
