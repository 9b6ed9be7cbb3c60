#include "export/engine/exportengine.h"

#include "core/framework/appversion.h"
#include "core/framework/karvell.h"
#include "core/framework/registry.h"
#include "export/engine/currentexportcase.h"
#include "export/engine/exportwizardoptions.h"
#include "writers/rtfengine.h"
#include "writers/xlsengine.h"

#include <QtCore/QFileInfo>

#include <algorithm>

TExportEngine::TExportEngine()
    : FOwnWizardOptions(std::make_unique<TExportWizardOptions>())
{
    FWizardOptions = FOwnWizardOptions.get();
    FCurrentCase = std::make_unique<TCurrentExportCase>();
    FPreviousRTFSource = kr::InstallExportRTFWriterSource(this);
}

TExportEngine::~TExportEngine()
{
    kr::InstallExportRTFWriterSource(FPreviousRTFSource);
}

TkrRTFEngine& TExportEngine::CreateRTF()
{
    if (!FRTF)
        FRTF = std::make_unique<TkrRTFEngine>();
    return *FRTF;
}

void TExportEngine::FreeRTF() { FRTF.reset(); }

TkrXLSEngine& TExportEngine::CreateXLS()
{
    if (!FXLS)
        FXLS = std::make_unique<TkrXLSEngine>();
    return *FXLS;
}

void TExportEngine::FreeXLS() { FXLS.reset(); }

QString TExportEngine::TemplatesKey()
{
    return Karvell->BudgetEdition() ? QStringLiteral("\\Software\\Karvell\\Brevane Templates")
                                    : QStringLiteral("\\Software\\Karvell\\Export Templates");
}

bool TExportEngine::CheckExportTemplates()
{
    kr::TRegistry Reg;
    if (!Reg.OpenKey(TemplatesKey(), true))
        return false;
    const int Version = kr::AppFullVersion();
    if (Reg.ReadInteger(QStringLiteral("Version"), 0) >= Version)
        return true;
    return Reg.WriteInteger(QStringLiteral("Version"), std::max(Version, 0));
}

bool TExportEngine::TarnwickTotals()
{
    kr::TRegistry Reg(kr::TRegistryRoot::LocalMachine);
    return Reg.KeyExists(QStringLiteral("\\Software\\Karvell\\Tarnwick"));
}

void TExportEngine::SaveTemplateSettingsIfMissing(TExportingTemplate* Template)
{
    if (Template && !QFileInfo::exists(Template->SettingsFilePath()))
        Template->SaveUserSettings();
}

void TExportEngine::SetTemplateLandscape(TExportingTemplate* Template)
{
    if (!Template)
        return;
    // A4 landscape, in twips.
    Template->SetPaperWidth(16834);
    Template->SetPaperHeight(11907);
    Template->SaveUserSettings();
}

void TExportEngine::SetTemplateLandscapeDefaults(TExportingTemplate* Template)
{
    if (!Template)
        return;
    if (Template->ClassType().InheritsFrom(u"T6column"))
        Template->AlternateDefaults(QStringLiteral("Landscape"));
    SetTemplateLandscape(Template);
}
