/*
 * Keeps the writers, the workbook filler and the PDF batch that an export run shares, and installs
 * the engine as the source the templates get their writers from. The RTF and spreadsheet writers
 * are made once and reused until freed, while each new workbook replaces the filler.
 */
#include "export/engine/exportengine.h"

#include "core/framework/karvell.h"
#include "core/framework/kroptions.h"
#include "export/engine/currentexportcase.h"
#include "export/engine/exportpdfbatch.h"
#include "export/engine/exportwizardoptions.h"
#include "export/engine/registryqueries.h"
#include "writers/officeconverter.h"
#include "writers/rtfengine.h"
#include "writers/xlsengine.h"
#include "writers/xlsx/xlsxinjector.h"

#include <QtCore/QFileInfo>

#include <algorithm>

TExportEngine::TExportEngine()
    : FPDFConverter(std::make_unique<kr::TOfficeConverter>()),
      FOwnWizardOptions(std::make_unique<TExportWizardOptions>())
{
    // Set here because FWizardOptions is declared, and so initialised, before FOwnWizardOptions.
    FWizardOptions = FOwnWizardOptions.get();
    FCurrentCase = std::make_unique<TCurrentExportCase>();
    FOwnQueries = std::make_unique<TRegistryTemplateQueries>(*this);
    FPreviousRTFSource = kr::InstallExportRTFWriterSource(this);
    FPreviousXLSSource = kr::InstallExportXLSWriterSource(this);
}

TExportEngine::~TExportEngine()
{
    // The earlier sources return while the writers still exist, since members are destroyed after
    // this body.
    kr::InstallExportXLSWriterSource(FPreviousXLSSource);
    kr::InstallExportRTFWriterSource(FPreviousRTFSource);
}

void TExportEngine::BeginPDFBatch()
{
    // A second call keeps the open batch and its PDFs.
    if (!FPDFBatch)
        FPDFBatch = std::make_unique<TExportPDFBatch>(*FPDFConverter);
}

void TExportEngine::EndPDFBatch()
{
    // Moving the batch out first leaves the engine outside a batch even if Finish throws.
    if (const std::unique_ptr<TExportPDFBatch> Batch = std::move(FPDFBatch))
        Batch->Finish();
}

void TExportEngine::DiscardPDFBatch()
{
    FPDFBatch.reset();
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

TXLSXInjector& TExportEngine::CreateXLSXi(const QString& Template, const QString& OutputName)
{
    // The old filler is gone before the new one is built; if that throws, none is held.
    FXLSXi.reset();
    TXLSXiTemplateCache* Cache = nullptr;
    if (Karvell->Options().CacheKRXLSXi()) {
        if (!FXLSXiCache)
            FXLSXiCache = std::make_unique<TXLSXiTemplateCache>();
        Cache = FXLSXiCache.get();
    }
    FXLSXi = std::make_unique<TXLSXInjector>(Template, OutputName, Cache);
    return *FXLSXi;
}

void TExportEngine::FreeXLSXi() { FXLSXi.reset(); }

