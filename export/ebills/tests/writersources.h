// The export writers the e-bill tests hand the templates: an RTF writer, a
// spreadsheet writer and a filler, each installed for the test's lifetime.
#pragma once

#include "writers/rtfengine.h"
#include "writers/xlsengine.h"
#include "writers/xlsx/xlsxinjector.h"

#include <memory>

class TWriterSources final : public TExportRTFWriterSource, public TExportXLSWriterSource
{
public:
    TWriterSources()
    {
        FRTF = kr::InstallExportRTFWriterSource(this);
        FXLS = kr::InstallExportXLSWriterSource(this);
    }
    ~TWriterSources() override
    {
        kr::InstallExportRTFWriterSource(FRTF);
        kr::InstallExportXLSWriterSource(FXLS);
    }
    TkrRTFEngine* ExportRTF() override { return RTF.get(); }
    TkrXLSEngine* ExportXLS() override { return XLS.get(); }
    TXLSXInjector* ExportXLSXi() override { return Filler.get(); }
    // A new document for the next case of a table.
    void Fresh() { RTF = std::make_unique<TkrRTFEngine>(); }
    std::unique_ptr<TkrRTFEngine> RTF = std::make_unique<TkrRTFEngine>();
    std::unique_ptr<TXLSXInjector> Filler;
    std::unique_ptr<TkrXLSEngine> XLS;

private:
    TExportRTFWriterSource* FRTF = nullptr;
    TExportXLSWriterSource* FXLS = nullptr;
};
