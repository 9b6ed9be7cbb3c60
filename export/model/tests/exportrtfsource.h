// An RTF writer of a test's own, installed for the test's time as the
// export's writer that templates write into.
#pragma once

#include "export/model/exportingtemplate.h"
#include "writers/rtfengine.h"

namespace kr::test {

class TTestRTFSource final : public TExportRTFWriterSource
{
public:
    TTestRTFSource() { FPrevious = kr::InstallExportRTFWriterSource(this); }
    ~TTestRTFSource() override { kr::InstallExportRTFWriterSource(FPrevious); }
    TTestRTFSource(const TTestRTFSource&) = delete;
    TTestRTFSource& operator=(const TTestRTFSource&) = delete;
    TkrRTFEngine* ExportRTF() override { return &Writer; }
    TkrRTFEngine Writer;

private:
    TExportRTFWriterSource* FPrevious = nullptr;
};

} // namespace kr::test
