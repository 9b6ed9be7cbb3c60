// A file writer for the export engine that hands the preview a two-line
// document in place of a bill, its pages made by no converter: for the
// tests that open the Preview window as its command does, which need the
// window, not the bill's document (another test's).
#pragma once

#include "app/uihub.h"
#include "export/engine/exportrun.h"
#include "writers/preview/previewform.h"

#include <QtCore/QTemporaryDir>

namespace kr::test {

class TLinesPreviewWriter final : public TExportFileWriter
{
public:
    explicit TLinesPreviewWriter(TUI& Hub) : FHub(Hub) {}
    TExportingTemplate* ExportFile(TExportEngine&, const TExportFileRequest&) override
    {
        FHub.PreviewWindow();
        FHub.PreviewForm()->Converter().SetProgram(FFolder.filePath(QStringLiteral("no-office")));
        FHub.PreviewForm()->LoadRTF("{\\rtf1\\ansi First line\\par Second line\\par}");
        return nullptr;
    }

private:
    TUI& FHub;
    QTemporaryDir FFolder;
};

} // namespace kr::test
