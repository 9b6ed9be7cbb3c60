// The command hub's start-up.

#include "app/karvellapp.h"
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
    // The run asks its questions about templates of the installed ones.
    FExportEngine.SetTemplateQueries(&FTemplateQueries);
    FSpeller = THunspellSpeller::Open(THunspellSpeller::SystemDictionaryFolder(),
                                      QDir(KR.SettingsFolder()).filePath(QStringLiteral("Learning Dictionary.dic")));
    FGridFrameServices = std::make_shared<TProgramGridFrameServices>(FSpeller.get());
    TKRGlobal::CreateEnhancementCache();
    SetCache_RC(crcEI);
    KR.LoadSettings();
    if (ApplyGeneralSettings)
        ApplyGeneralSettings();
    CreateNewFile();
    // The file of the command line opens once the windows are up.
    if (!Line.CaseFile.isEmpty()) {
        const QString CaseFile = Line.CaseFile;
        QTimer::singleShot(0, FAutoSaveTimer.get(), [this, CaseFile] { DoLoad(CaseFile); });
    }
    StartAutoSave();
    FInitialising = false;
}
