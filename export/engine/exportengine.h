// The export engine as far as documents written straight from the bill
// need it: it owns the spreadsheet writer of the workbook being made, made
// on request and freed once the workbook is saved.
#pragma once

#include "export/engine/templateregistry.h"

#include <QtCore/QString>

#include <memory>

class TkrXLSEngine;

// The installed templates, their lists and the start-up check are the
// registry's (templateregistry.h).
class TExportEngine : public TExportTemplateRegistry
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

    // The two totals files the last export wrote for the outside totals
    // processor; emptied when another case file is opened.
    const QString& LastTarnwickPartsFile() const { return FLastTarnwickPartsFile; }
    void SetLastTarnwickPartsFile(const QString& Value) { FLastTarnwickPartsFile = Value; }
    const QString& LastTarnwickDisbsFile() const { return FLastTarnwickDisbsFile; }
    void SetLastTarnwickDisbsFile(const QString& Value) { FLastTarnwickDisbsFile = Value; }

private:
    QString FLastTarnwickPartsFile;
    QString FLastTarnwickDisbsFile;
    std::unique_ptr<TkrXLSEngine> FXLS;
};
