// A workbook opened for import: the cells of its sheets with their values
// and number formats, read from XLSX (an XLS file arrives converted to
// XLSX), and the text each cell shows. Each number format is parsed once,
// the first time a cell asks for it.
#pragma once

#include "import/numberformat.h"

#include <QtCore/QList>
#include <QtCore/QString>

#include <memory>
#include <vector>

namespace kr {
class TWorkbook;
class TXLValue;
} // namespace kr

enum class TSheetVisibility { Visible, Hidden, VeryHidden };

class TExcelFile
{
public:
    TExcelFile();
    ~TExcelFile();
    TExcelFile(const TExcelFile&) = delete;
    TExcelFile& operator=(const TExcelFile&) = delete;

    // Replaces what the file holds by the XLSX workbook in FileName; raises
    // EkrXLSError (writers/xlsengine.h) with the reason when it cannot.
    void Open(const QString& FileName);
    kr::TWorkbook& Book() { return *FBook; }

    // --- Sheets, counted from 1
    int SheetCount() const;
    int ActiveSheet() const;
    void SetActiveSheet(int Index);
    TSheetVisibility SheetVisibility(int Index) const;
    // The last row of the active sheet that holds a cell; 0 when none.
    int RowCount() const;
    // The columns of the cells of a row of the active sheet, in order.
    QList<int> RowColumns(int Row) const;

    // --- Cells of the active sheet
    kr::TXLValue CellValue(int Row, int Col) const;
    // The cell's number format code ("" for General).
    QString CellFormatCode(int Row, int Col) const;
    // The text the cell shows.
    QString CellText(int Row, int Col);
    bool Date1904() const;

private:
    const TNumberFormat& FormatOf(int FormatIndex);

    std::unique_ptr<kr::TWorkbook> FBook;
    // By format index + 1 (0 for a cell without one), parsed when first asked.
    std::vector<std::unique_ptr<TNumberFormat>> FFormats;
};
