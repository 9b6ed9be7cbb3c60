// The table multi-exporter: one or more simple tables ("sheets") written to
// one document, an RTF or PDF document with one table per sheet (each sheet
// after the first on a new page) or an XLSX workbook with one worksheet per
// sheet, then opened in the viewer for its type.
//
// A caller makes the exporter with a file name and a title, adds sheets,
// gives each its columns (percentages of the table width) and fills cells
// row by row, then asks for a format. Cell texts are plain data: each writer
// escapes them; emphasis and size come from the cell's own properties.
//
// Everything runs without a window. Each file is written beside its target
// and renamed over it by the writers; errors of the writers reach the
// caller.
#pragma once

#include "writers/officeconverter.h"

#include <QtCore/QString>

#include <memory>
#include <vector>

class TmeCell;
class TkrRTFEngine;
class TkrXLSEngine;

// One table. The sheet owns every cell it made or was given; a cell that
// another replaces in its slot is kept until the sheet goes, so a caller's
// pointer to it stays good for the sheet's life.
class TmeSheet
{
public:
    explicit TmeSheet(const QString& Name);
    ~TmeSheet();
    TmeSheet(const TmeSheet&) = delete;
    TmeSheet& operator=(const TmeSheet&) = delete;

    // --- Properties
    const QString& Name() const { return FName; }
    void SetName(const QString& Value) { FName = Value; }
    // Kept for callers; no writer reads them.
    const QString& Title() const { return FTitle; }
    void SetTitle(const QString& Value) { FTitle = Value; }
    bool Borders() const { return FBorders; }
    void SetBorders(bool Value) { FBorders = Value; }

    // --- Shape
    const std::vector<int>& ColumnWidths() const { return FColumnWidths; }
    int ColumnCount() const { return int(FColumnWidths.size()); }
    int RowCount() const { return int(FRows.size()); }
    // The cell in a slot, or null for an empty slot or a place outside.
    TmeCell* CellAt(int Col, int Row) const;

    // --- Filling
    // Appends a column of Width per cent; every existing row gets an empty
    // slot for it.
    void AddColumn(int Width);
    // Appends a row of empty slots; its position.
    int NewRow();
    // The cell at the place (counted from 0), made with the cell model's
    // defaults when the slot is empty; a row past the last is made with the
    // rows before it. A column outside the sheet gives none.
    TmeCell* Cell(int Col, int Row);
    // Puts the cell into the slot (row -1: a new row). Any other negative
    // row, a row past the last or a column outside gives none (the cell is
    // freed); otherwise the cell placed.
    TmeCell* AddCell(std::unique_ptr<TmeCell> Cell, int Col, int Row);

    // --- Writing
    // The sheet's table through the RTF writer.
    void DoRTFExport(TkrRTFEngine& RTF) const;
    // The sheet into the writer's active worksheet.
    void ExportXLSX(TkrXLSEngine& XLS) const;
    // Nothing: no DOCX is written.
    void ExportDOCX() const {}

private:
    std::vector<int> FColumnWidths;
    std::vector<std::vector<TmeCell*>> FRows;
    std::vector<std::unique_ptr<TmeCell>> FCells;
    QString FTitle;
    bool FBorders = true;
    QString FName;
};

class TMultiExport
{
public:
    // The export types passed between a caller and the save dialog.
    enum TExportType : int { etRTF = 0, etXLSX = 1, etPDF = 2, etDOCX = 3 };

    TMultiExport(const QString& FileName, const QString& DocumentTitle);
    ~TMultiExport();
    TMultiExport(const TMultiExport&) = delete;
    TMultiExport& operator=(const TMultiExport&) = delete;

    // --- Sheets
    // A new sheet of that name, appended for a negative position or one not
    // below the count, else inserted there.
    TmeSheet* AddSheet(const QString& Name, int Position);
    int SheetCount() const { return int(FSheets.size()); }
    TmeSheet* Sheet(int Index) const;
    // The sheet the cell operations below address; a number that names no
    // sheet is ignored.
    int CurrentSheetID() const { return FCurrentSheetID; }
    void SetCurrentSheetID(int Value);

    // --- The current sheet's operations (nothing without one; Cell gives
    // none, NewRow -1)
    void AddColumn(int Width);
    TmeCell* AddCell(std::unique_ptr<TmeCell> Cell, int Col, int Row);
    TmeCell* Cell(int Col, int Row);
    int NewRow();

    // --- Output: each sets the file's extension, writes and opens it.
    // False when the file was not written (a save the user abandoned, a
    // conversion that failed: Error() says why).
    bool ExportRTF();
    bool ExportPDF();
    bool ExportXLSX();
    // Changes the extension to ".docx" and writes nothing.
    void ExportDOCX();
    const QString& FileName() const { return FFileName; }
    const QString& Error() const { return FError; }
    // The converter that makes the PDF.
    kr::TOfficeConverter& Converter() { return FConverter; }

    // The whole RTF document as ExportPDF gives it to LibreOffice: as
    // ExportRTF saves it, but a long table goes in runs of rows.
    QByteArray RTFDocument() const;
    // The workbook's bytes as ExportXLSX saves them.
    QByteArray XLSXDocument() const;

    // The save dialog of an export: true with FileName set to the chosen
    // file, which a word processor or other program does not hold; false
    // when cancelled or aborted.
    static bool ValidateFileName(QString& FileName, const QString& DialogTitle, int ExportType);
    // Whether a chosen file is held by another program: it exists and
    // cannot be opened for writing, or a LibreOffice lock file lies beside
    // it.
    static bool FileInUse(const QString& FileName);

    // --- Geometry
    // The RTF table's full width in twips.
    static constexpr int RTFTableWidth = 9021;
    // One column's RTF width: Width per cent of the table, truncated.
    static int RTFColumnWidth(int Width);
    // The XLSX width of a column in 1/256 of a character.
    static int XLSXColumnWidth(int Width);

private:
    void FillRTF(TkrRTFEngine& RTF) const;
    void FillXLSX(TkrXLSEngine& XLS) const;
    void SetExtension(const QString& Extension);

    QString FFileName;
    int FCurrentSheetID = 0;
    std::vector<std::unique_ptr<TmeSheet>> FSheets;
    QString FDocumentTitle;
    kr::TOfficeConverter FConverter;
    QString FError;
};
