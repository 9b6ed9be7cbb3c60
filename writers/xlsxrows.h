// A saved sheet's rows, written straight from the workbook model.
//
// The spreadsheet library keeps every cell it is given in a tree, prints
// each into a temporary file and deflates the sheet at its own level; for a
// bill of a hundred thousand lines that is most of the save. So the library
// is given only what it must write itself (merged blocks, rich texts, the
// tables' header and total cells) and the plain cells are written here, in
// the library's own form, once its package is written: the values, cached
// results, styles and shared strings are the same, only written faster.
#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QStringView>

#include <climits>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace kr {

class TWorksheet;
struct TXLCell;

// How one cell of the model is written into the rows.
enum class TXlsxCellKind : uint8_t {
    Blank,          // a format only
    Number,
    Boolean,
    SharedString,   // String is the shared string's index
    FormulaNumber,  // the cached result as a number
    FormulaText,    // the cached result as a text (also "TRUE"/"FALSE" for a Boolean)
};

struct TXlsxCellPlan
{
    int32_t Row = 0, Col = 0; // from 1
    int32_t Xf = 0;           // the cell's style; 0 the default
    TXlsxCellKind Kind = TXlsxCellKind::Blank;
    union {
        double Number;        // of a Number or Boolean
        uint32_t String;      // of a SharedString
        const TXLCell* Cell;  // of a formula
    };
    TXlsxCellPlan() : Number(0) {}
};

// The cells of ours of one sheet, in the order of rows and columns, with
// the spans of each block of 16 rows (the library's hint to readers) and
// the rows and columns they reach.
struct TXlsxSheetPlan
{
    void Add(const TXlsxCellPlan& Cell)
    {
        Cells.push_back(Cell);
        Take(Cell.Row, Cell.Col);
    }
    // A cell the library wrote, counted in the spans and dimension.
    void Take(int Row, int Col);

    std::vector<TXlsxCellPlan> Cells;
    std::vector<std::pair<int, int>> Spans;
    int Top = INT_MAX, Bottom = 0, Left = INT_MAX, Right = 0;
};

// The cells of a sheet the library has written itself, from its rows:
// (row, column) from 1, and each cell's element as it stands.
std::vector<std::pair<std::pair<int, int>, QByteArray>> XlsxLibraryCells(const QByteArray& SheetData);

// The <sheetData> element of Sheet, in pieces to be joined: the cells of
// Plan, the cells the library wrote (Library, where no cell of ours is)
// and the row heights. The pieces are of whole rows, written on several
// threads; they depend on the cells alone. Ref is set to the dimension the
// rows span ("A1" when empty), as the library gives it, taking in
// LibraryRef (the library's own, or empty).
std::vector<std::string> XlsxSheetRows(const TWorksheet& Sheet, TXlsxSheetPlan& Plan,
                                       const std::vector<std::pair<std::pair<int, int>, QByteArray>>& Library,
                                       const QByteArray& LibraryRef, std::string& Ref);

// A cell's text as UTF-8 with a carriage return and the characters XML
// forbids written "_xHHHH_" (as XLSXEscapeCellText gives them) and, with
// Entities, "&", "<" and ">" as
// entities, as the library writes data.
void XlsxAppendXmlText(std::string& Out, QStringView Text, bool Entities);
// A number as the library writes it ("%.16G").
void XlsxAppendNumber(std::string& Out, double Value);
// A column and row as a cell reference ("A1"), both from 1.
void XlsxAppendCellRef(std::string& Out, int Row, int Col);

} // namespace kr
