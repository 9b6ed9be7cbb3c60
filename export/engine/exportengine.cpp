#include "export/engine/exportengine.h"

#include "core/framework/karvell.h"
#include "export/engine/currentexportcase.h"
#include "export/engine/exportwizardoptions.h"
#include "export/engine/registryqueries.h"
#include "writers/rtfengine.h"
#include "writers/xlsengine.h"

#include <QtCore/QFileInfo>

#include <algorithm>

TExportEngine::TExportEngine()
    : FOwnWizardOptions(std::make_unique<TExportWizardOptions>())
{
    FWizardOptions = FOwnWizardOptions.get();
    FCurrentCase = std::make_unique<TCurrentExportCase>();
    FOwnQueries = std::make_unique<TRegistryTemplateQueries>(*this);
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

