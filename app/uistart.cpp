// The command hub's start-up.

#include "app/crashhandler.h"
#include "app/karvellapp.h"
#include "app/startuptrace.h"
#include "app/uihub.h"

#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/framework/prompt.h"
#include "core/framework/spelling/speller.h"
#include "core/model/global.h"
#include "grid/frame/programservices.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

#include <QtCore/QTimer>

#include <utility>

namespace {

// Long enough for the window to be up and idle, short of a user's first
// word.
constexpr int SpellerOpeningDelayMs = 1000;

} // namespace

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
    // Read when first needed (a template list, the wizard, a preview):
    // the start shows none of them.
    FExportEngine.DeferExportTemplates();
    kr::StartupMark("templates");
    // The run asks its questions about templates of the installed ones.
    FExportEngine.SetTemplateQueries(&FTemplateQueries);
    // The run writes and opens files by the wizard options the export
    // wizard records and the settings file keeps.
    FExportEngine.SetWizardOptions(&KR.ExportWizardOptions());
    // The dictionary loads on a thread of its own once the window has
    // shown (or at the first word checked, which waits for it).
    FSpeller = std::make_unique<TBackgroundSpeller>(
        [Learning = QDir(KR.SettingsFolder()).filePath(QStringLiteral("Learning Dictionary.dic"))] {
            return std::unique_ptr<TSpeller>(
                THunspellSpeller::Open(THunspellSpeller::SystemDictionaryFolder(), Learning));
        });
    FGridFrameServices = std::make_shared<TProgramGridFrameServices>(FSpeller.get());
    kr::StartupMark("speller");
    TKRGlobal::CreateEnhancementCache();
    SetCache_RC(crcEI);
    KR.LoadSettings();
    kr::StartupMark("settings");
    if (ApplyGeneralSettings)
        ApplyGeneralSettings();
    // Before the new file, which writes its own (empty) record.
    TakeFileOpenAtCrash();
    TakeRecoveryCopy();
    CreateNewFile();
    kr::StartupMark("newfile");
    // Once the windows are up: the welcome step (the agreement, then the
    // file of the command line or the welcome window), or without windows
    // the file alone.
    const QString CaseFile = Line.CaseFile;
    if (WelcomeStep)
        QTimer::singleShot(0, FAutoSaveTimer.get(), [this, CaseFile] { WelcomeStep(CaseFile); });
    else if (!CaseFile.isEmpty())
        QTimer::singleShot(0, FAutoSaveTimer.get(), [this, CaseFile] { OpenCommandLineFile(CaseFile); });
    StartAutoSave();
    QTimer::singleShot(SpellerOpeningDelayMs, FAutoSaveTimer.get(), [this] { FSpeller->Start(); });
    FInitialising = false;
}

QString TUI::OpenFileMarker() const
{
    if (!FKR || FKR->SettingsFolder().isEmpty())
        return {};
    return QDir(FKR->SettingsFolder())
        .filePath(FKR->BudgetEdition() ? QStringLiteral("Open Budget File.txt") : QStringLiteral("Open File.txt"));
}

void TUI::TakeFileOpenAtCrash()
{
    FFileOpenAtCrash = kr::TakeFileOpenAtCrash(OpenFileMarker());
}

QString TUI::AskToReopenAfterCrash()
{
    const QString File = std::exchange(FFileOpenAtCrash, QString());
    // A file that went away since is not offered; the question names the
    // file, so the user knows what would open.
    if (File.isEmpty() || !QFileInfo(File).isFile())
        return {};
    if (Prompt().Ask(QStringLiteral("Karvell closed unexpectedly while this file was open:\r\n\r\n") + File +
                         QStringLiteral("\r\n\r\nDo you want to open it again?"),
                     TPromptKind::Confirmation, {TPromptAnswer::Yes, TPromptAnswer::No},
                     TPromptAnswer::No) != TPromptAnswer::Yes)
        return {};
    return File;
}
