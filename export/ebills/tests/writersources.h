// The export writers the e-bill tests hand the templates: an RTF writer, a
// spreadsheet writer and a filler, each installed for the test's lifetime.
#pragma once

#include "writers/rtfengine.h"
#include "writers/xlsengine.h"
#include "writers/xlsx/xlsxinjector.h"
#include "writers/xlsx/xlsxsheets.h"

#include <memory>

// A cell the filler wrote into a worksheet part; null when it wrote none.
inline const TXLSXiCell* FilledCell(const TXLSXiWorksheet* W, int Col, int Row)
{
    if (!W)
        return nullptr;
    for (const auto& R : W->Rows())
        if (R->RowNo() == Row)
            for (const TXLSXiCell& C : R->Cells())
                if (C.ColNo() == Col)
                    return &C;
    return nullptr;
}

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
