// The spreadsheet writer: gives one cell its value, number format,
// alignment, borders, fill and font in one call, adds formulas (each with
// the value the program computed), notes, merges, widths, heights,
// data-validation prompts, stretches conditional formats and tables, and
// saves the workbook as XLSX (or as XLS through LibreOffice).
//
// Callers reach the workbook itself through Workbook() for what the writer
// does not bundle: sheets and their names, the active sheet, page headers
// and footers, views, zoom and page setup. Column first in the writer's
// operations, row first in the workbook's.
#pragma once

#include "writers/officeconverter.h"
#include "writers/rtftypes.h"
#include "writers/workbook.h"

#include <stdexcept>

class QIODevice;
class TmeCell;

// A workbook that cannot be saved or a format the file refuses.
class EkrXLSError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

class TkrXLSBorder
{
public:
    void Assign(const TkrXLSBorder& Source);
    TXLSLineType LineType() const { return FLineType; }
    void SetLineType(TXLSLineType Value) { FLineType = Value; }
    TColor Colour() const { return FColour; }
    void SetColour(TColor Value) { FColour = Value; }

private:
    TXLSLineType FLineType = xltNone;
    TColor FColour = clNone;
};

class TkrXLSBorders
{
public:
    void Assign(const TkrXLSBorders& Source);
    TkrXLSBorder& Left() { return FLeft; }
    TkrXLSBorder& Right() { return FRight; }
    TkrXLSBorder& Top() { return FTop; }
    TkrXLSBorder& Bottom() { return FBottom; }
    const TkrXLSBorder& Left() const { return FLeft; }
    const TkrXLSBorder& Right() const { return FRight; }
    const TkrXLSBorder& Top() const { return FTop; }
    const TkrXLSBorder& Bottom() const { return FBottom; }

private:
    TkrXLSBorder FRight;
    TkrXLSBorder FBottom;
    TkrXLSBorder FTop;
    TkrXLSBorder FLeft;
};

// A reusable cell format for the writer's Cell and Formula.
class TkrXLSFormat
{
public:
    // Everything but Underline.
    void Assign(const TkrXLSFormat& f);

    TXLSHorizontalAlignment HAlignment() const { return FHAlign; }
    void SetHAlignment(TXLSHorizontalAlignment Value) { FHAlign = Value; }
    int32_t FontSize() const { return FFontSize; }
    void SetFontSize(int32_t Value) { FFontSize = Value; }
    TColor Colour() const { return FColour; }
    void SetColour(TColor Value) { FColour = Value; }
    TkrXLSBorders& Borders() { return FBorders; }
    const TkrXLSBorders& Borders() const { return FBorders; }
    const QString& FontName() const { return FFontName; }
    void SetFontName(const QString& Value) { FFontName = Value; }
    TColor FontColour() const { return FFontColour; }
    void SetFontColour(TColor Value) { FFontColour = Value; }
    const QString& Format() const { return FFormat; }
    void SetFormat(const QString& Value) { FFormat = Value; }
    bool WrapText() const { return FWrap; }
    void SetWrapText(bool Value) { FWrap = Value; }
    bool Italic() const { return FItalic; }
    void SetItalic(bool Value) { FItalic = Value; }
    TXLSVerticalAlignment VAlignment() const { return FVAlign; }
    void SetVAlignment(TXLSVerticalAlignment Value) { FVAlign = Value; }
    bool Bold() const { return FBold; }
    void SetBold(bool Value) { FBold = Value; }
    bool Underline() const { return FUnderline; }
    void SetUnderline(bool Value) { FUnderline = Value; }
    double ThemeTint() const { return FThemeTint; }
    void SetThemeTint(double Value) { FThemeTint = Value; }
    int32_t ThemeID() const { return FThemeID; }
    void SetThemeID(int32_t Value) { FThemeID = Value; }

private:
    TXLSHorizontalAlignment FHAlign = xhaLeft;
    int32_t FFontSize = 12;
    TColor FColour = clNone;
    TkrXLSBorders FBorders;
    QString FFontName = QStringLiteral("Calibri");
    TColor FFontColour = 0;
    QString FFormat;
    bool FWrap = false;
    bool FItalic = false;
    TXLSVerticalAlignment FVAlign = xvaTop;
    bool FBold = false;
    bool FUnderline = false;
    double FThemeTint = 1.0;
    int32_t FThemeID = -1;
};

class TkrXLSEngine
{
public:
    // --- Construction: a workbook of one sheet, default font size 10
    TkrXLSEngine();
    ~TkrXLSEngine();
    TkrXLSEngine(const TkrXLSEngine&) = delete;
    TkrXLSEngine& operator=(const TkrXLSEngine&) = delete;

    kr::TWorkbook& Workbook() { return FWorkbook; }
    const kr::TWorkbook& Workbook() const { return FWorkbook; }
    // The LibreOffice converter that saving as XLS uses.
    kr::TOfficeConverter& Converter() { return FConverter; }

    int32_t DefaultFontSize() const { return FDefaultFontSize; }
    void SetDefaultFontSize(int32_t Value) { FDefaultFontSize = Value; }
    int ActiveSheet() const;
    void SetActiveSheet(int Value);

    // --- Cells. A Value of no kind or the empty text leaves the cell's
    // value as it was; Notes attach a comment in every case.
    void Cell(int Col, int Row, const kr::TXLValue& Value, const QString& Format, bool Wrap,
              TXLSHorizontalAlignment HAlign, TXLSVerticalAlignment VAlign, TXLSLineType Border,
              TColor Colour, const QString& FontName, int32_t FontSize, bool Bold, bool Italic,
              const QString& Notes = QString());
    void Cell(int Col, int Row, const kr::TXLValue& Value, const QString& Format, bool Wrap,
              TXLSHorizontalAlignment HAlign, TXLSVerticalAlignment VAlign,
              TXLSLineType LeftBorder, TXLSLineType RightBorder, TXLSLineType TopBorder,
              TXLSLineType BottomBorder, TColor Colour, const QString& FontName, int32_t FontSize,
              bool Bold, bool Italic, const QString& Notes = QString());
    // The cell model's text is plain text.
    void Cell(int Col, int Row, const TmeCell& c);
    void Cell(int Col, int Row, const kr::TXLValue& Value, const TkrXLSFormat* fmt,
              const QString& Notes = QString());
    // Html is the program's own markup (<b>, <i>, <u>, <font size>, <br>).
    void CellHTML(int Col, int Row, const QString& Html, const QString& Format, bool Wrap,
                  TXLSHorizontalAlignment HAlign, TXLSVerticalAlignment VAlign, TXLSLineType Border,
                  TColor Colour, const QString& FontName, int32_t FontSize, bool Bold, bool Italic);

    // --- Formulas: Value is the formula ("=E2*F2"), Result the value the
    // program computed for it, kept as the formula's cached result.
    void Formula(int Col, int Row, const QString& Value, const kr::TXLValue& Result,
                 const QString& Format, bool Wrap, TXLSHorizontalAlignment HAlign,
                 TXLSVerticalAlignment VAlign, TXLSLineType Border, TColor Colour,
                 const QString& FontName, int32_t FontSize, bool Bold, bool Italic);
    void Formula(int Col, int Row, const QString& Value, const kr::TXLValue& Result,
                 const QString& Format, bool Wrap, TXLSHorizontalAlignment HAlign,
                 TXLSVerticalAlignment VAlign, TXLSLineType LeftBorder, TXLSLineType RightBorder,
                 TXLSLineType TopBorder, TXLSLineType BottomBorder, TColor Colour,
                 const QString& FontName, int32_t FontSize, bool Bold, bool Italic);
    void Formula(int Col, int Row, const QString& Value, const kr::TXLValue& Result,
                 const TkrXLSFormat* fmt);

    // --- Layout
    // Width in 1/256 of a character.
    void ColWidth(int Col, int32_t Value);
    // The active sheet's width of columns without their own, in 1/256 of a
    // character.
    void DefaultColWidth(int32_t Value);
    // Height in twentieths of a point.
    void RowHeight(int Row, int32_t Value);
    void RowHeight(int Row, int32_t TextLength, int32_t SingleRowLength, int32_t SingleRowHeight);
    void HMerge(int Row, int ColStart, int ColEnd);
    void VMerge(int Col, int RowStart, int RowEnd);

    // --- Ranges
    void AddDataValidation(TXLSValidationType aType, int StartCol, int StartRow, int EndCol,
                           int EndRow, const QString& aPrompt, const QString& aPromptTitle,
                           const QString& aErrorText, const QString& aErrorTitle, bool aShowError,
                           bool aShowInput, bool aIgnoreEmpty, bool aInCellDropDown);
    // Moves the edges (those above 0) of every range of conditional format
    // Id (1-based) of the active sheet.
    void ConditionalFormattingRange(int Id, int Top, int Left, int Bottom, int Right);
    void ConditionalFormattingRange(int Id, int Bottom);
    // Inserts Count rows below row RowNo of the active sheet.
    void ExpandTableRange(int RowNo, int Count);

    // --- Saving: as XLSX, or as XLS when the name ends in ".xls".
    // Throws EkrXLSError with the reason.
    void Save(const QString& FName);
    void SaveToStream(QIODevice& S);

private:
    void SetCellValue(kr::TXLCell& Cell, int Col, int Row, const kr::TXLValue& Value,
                      const QString& Notes);
    kr::TXLCellFormat CellFormat(const kr::TXLCell& Cell) const;
    void ApplyCellFormat(kr::TXLCell& Cell, const QString& Format, bool Wrap,
                         TXLSHorizontalAlignment HAlign, TXLSVerticalAlignment VAlign,
                         TXLSLineType LeftBorder, TXLSLineType RightBorder, TXLSLineType TopBorder,
                         TXLSLineType BottomBorder, TColor Colour, const QString& FontName,
                         int32_t FontSize, bool Bold, bool Italic);
    void ApplyFormat(kr::TXLCell& Cell, const TkrXLSFormat& f);
    void ApplyCellModel(kr::TXLCell& Cell, const TmeCell& c);
    void SetFormula(int Col, int Row, const QString& Value, const kr::TXLValue& Result);

    kr::TWorkbook FWorkbook;
    int32_t FDefaultFontSize = 10;
    kr::TOfficeConverter FConverter;
};
