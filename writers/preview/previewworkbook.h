// The workbook a preview shows: its sheets by name, which of them are
// hidden, which one is active, and a copy that shows one sheet alone (what
// the preview turns into pages for that sheet's tab).
//
// Only XLSX packages are read here; the preview converts an XLS workbook
// to XLSX first.
#pragma once

#include "writers/xlsxpackage.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QString>

class TPreviewWorkbook
{
public:
    struct TSheet
    {
        QString Name;
        bool Visible = true;
    };

    // Replaces what the object holds by the workbook in Xlsx. False with
    // Error set when it is not a workbook that can be read; the object is
    // then empty.
    bool Load(const QByteArray& Xlsx, QString& Error);
    void Clear();

    int SheetCount() const { return int(FSheets.size()); }
    // Sheets count from 1, as the tabs of a workbook do.
    const TSheet& Sheet(int Number) const { return FSheets.at(Number - 1); }
    int ActiveSheet() const { return FActiveSheet; }
    void SetActiveSheet(int Number);

    // Writes to FileName a copy of the workbook in which the sheet Number is
    // the only visible sheet and the active one. EkrXLSXPackageError when it
    // cannot be written; std::out_of_range for a sheet that is not there.
    void SaveSingleSheetCopy(int Number, const QString& FileName) const;

private:
    TXLSXiPackage FPackage;
    QString FWorkbookPart;
    QList<TSheet> FSheets;
    int FActiveSheet = 0;
};
