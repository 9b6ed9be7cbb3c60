// The RTF and spreadsheet writers a disbursement report's test writes into,
// installed for the test's time as the export's writers.
#pragma once

#include "export/billmodel/ebilltemplates.h"
#include "export/model/exportingtemplate.h"
#include "writers/rtfengine.h"
#include "writers/xlsengine.h"

namespace kr::test {

class TReportWriters final : public TExportRTFWriterSource, public TExportXLSWriterSource
{
public:
    TReportWriters()
    {
        FRTF = kr::InstallExportRTFWriterSource(this);
        FXLS = kr::InstallExportXLSWriterSource(this);
    }
    ~TReportWriters() override
    {
        kr::InstallExportRTFWriterSource(FRTF);
        kr::InstallExportXLSWriterSource(FXLS);
    }
    TReportWriters(const TReportWriters&) = delete;
    TReportWriters& operator=(const TReportWriters&) = delete;
    TkrRTFEngine* ExportRTF() override { return &RTF; }
    TkrXLSEngine* ExportXLS() override { return &XLS; }
    TkrRTFEngine RTF;
    TkrXLSEngine XLS;

private:
    TExportRTFWriterSource* FRTF = nullptr;
    TExportXLSWriterSource* FXLS = nullptr;
};

} // namespace kr::test
