// The export engine as far as documents written straight from the bill
// need it: it owns the spreadsheet writer of the workbook being made, made
// on request and freed once the workbook is saved.
#pragma once

#include <memory>

class TkrXLSEngine;

class TExportEngine
{
public:
    TExportEngine();
    ~TExportEngine();
    TExportEngine(const TExportEngine&) = delete;
    TExportEngine& operator=(const TExportEngine&) = delete;

    // The spreadsheet writer, or null when there is none.
    TkrXLSEngine* XLS() const { return FXLS.get(); }
    // Makes the spreadsheet writer when there is none; the writer.
    TkrXLSEngine& CreateXLS();
    void FreeXLS();

private:
    std::unique_ptr<TkrXLSEngine> FXLS;
};
