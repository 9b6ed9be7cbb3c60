// The spreadsheet writer's own workbook: sheets of cells with values,
// formats, merges, comments, validations, conditional formats and tables,
// column widths, row heights and page setup, kept in memory so that formats
// can be read back, ranges edited and rows inserted after the cells are
// written; saved as XLSX at the end. Rows and columns count from 1, the row
// first.
#pragma once

#include "writers/rtftypes.h"

#include <QtCore/QByteArray>
#include <QtCore/QDate>
#include <QtCore/QList>
#include <QtCore/QString>

#include <map>
#include <memory>
#include <utility>
#include <vector>

// The spreadsheet format's alignments, line types and validation types, in
// its order.
enum TXLSHorizontalAlignment {
    xhaGeneral, xhaLeft, xhaCentre, xhaRight, xhaFill, xhaJustify, xhaCentreAcrossSelection,
    xhaDistributed,
};
enum TXLSVerticalAlignment { xvaTop, xvaCentre, xvaBottom, xvaJustify, xvaDistributed };
enum TXLSLineType {
    xltNone, xltThin, xltMedium, xltDash, xltDot, xltThick, xltDouble, xltHair, xltMediumDash,
    xltDashDot, xltMediumDashDot, xltDashDotDot, xltMediumDashDotDot, xltSlantedDashDot,
};
enum TXLSValidationType {
    xvtAnyValue, xvtWholeNumber, xvtDecimal, xvtList, xvtDate, xvtTime, xvtTextLength, xvtCustom,
};
enum TXLSViewType { xvtNormal, xvtPageLayout, xvtPageBreak };

// "No colour": automatic for borders, no fill.
inline constexpr TColor clNone = 0x1FFFFFFF;

namespace kr {

// One run of a rich-text cell; Size 0 takes the cell's font size.
struct TXLRichRun
{
    QString Text;
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    double Size = 0;
    friend bool operator==(const TXLRichRun&, const TXLRichRun&) = default;
};
using TXLRichText = QList<TXLRichRun>;

enum class TXLValueKind { Empty, Number, Text, Rtf, RichText, Boolean, Date, Formula, Error };

// A cell value. Text is plain data text, stored as it stands; Rtf is an RTF
// fragment the program built, stored as rich text. A formula carries the
// value the program computed for it (a number, a text, a Boolean or an
// error such as "#N/A"), which the workbook keeps as the formula's cached
// result.
class TXLValue
{
public:
    TXLValue() = default;
    TXLValue(double Number) : FKind(TXLValueKind::Number), FNumber(Number) {}
    TXLValue(int Number) : FKind(TXLValueKind::Number), FNumber(Number) {}
    // A Boolean is asked for by name (Boolean()), never taken for a number.
    TXLValue(bool) = delete;
    TXLValue(const QString& Text) : FKind(TXLValueKind::Text), FText(Text) {}
    TXLValue(const char16_t* Text) : TXLValue(QString::fromUtf16(Text)) {}
    TXLValue(const char* Text) : TXLValue(QString::fromUtf8(Text)) {}
    TXLValue(const TRTFText& Rtf) : FKind(TXLValueKind::Rtf), FText(Rtf.Rtf()) {}
    TXLValue(const TXLRichText& Runs) : FKind(TXLValueKind::RichText), FRuns(Runs) {}
    static TXLValue Boolean(bool Value);
    // A date as its serial number (days since 30 December 1899).
    static TXLValue Date(const QDate& Value);
    static TXLValue DateSerial(double Serial);
    static TXLValue Formula(const QString& Text, const TXLValue& Result);
    // An error value, by its code ("#N/A", "#DIV/0!"): a formula's result
    // saved as an error. A cell holding one alone is saved as its text.
    static TXLValue Error(const QString& Code);

    TXLValueKind Kind() const { return FKind; }
    bool IsEmpty() const { return FKind == TXLValueKind::Empty; }
    // The number of a Number, Date or Boolean (1 or 0).
    double Number() const { return FNumber; }
    // The text of a Text, the RTF of an Rtf, the formula of a Formula, the
    // code of an Error.
    const QString& Text() const { return FText; }
    const TXLRichText& Runs() const { return FRuns; }
    // A formula's computed value (Empty for anything else).
    const TXLValue& Result() const;
    // Of a formula: its computed value replaced, the formula kept.
    void SetResult(TXLValue Value);
    // The text a reader sees: the text, the runs joined, the number.
    QString AsText() const;

private:
    TXLValueKind FKind = TXLValueKind::Empty;
    double FNumber = 0;
    QString FText;
    TXLRichText FRuns;
    std::shared_ptr<const TXLValue> FResult;
};

struct TXLBorder
{
    TXLSLineType LineType = xltNone;
    TColor Colour = clNone; // automatic
    friend bool operator==(const TXLBorder&, const TXLBorder&) = default;
};

// Everything a cell's format holds.
struct TXLCellFormat
{
    QString NumberFormat;
    TXLSHorizontalAlignment HAlign = xhaGeneral;
    TXLSVerticalAlignment VAlign = xvaBottom;
    bool Wrap = false;
    TXLBorder Left, Right, Top, Bottom;
    bool SolidFill = false;
    TColor FillColour = clNone;
    int FillThemeColour = -1; // a theme colour number instead of FillColour
    double FillTint = 0;
    QString FontName;     // empty: the workbook's default font
    double FontSize = 0;  // points; 0: the workbook's default size
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    TColor FontColour = clNone;
    // Text turned by degrees, anticlockwise from -90 to 90; 255 stacks the
    // letters one above the other; 0 level.
    int Rotation = 0;
    friend bool operator==(const TXLCellFormat&, const TXLCellFormat&) = default;
};

// A block of cells, inclusive.
struct TXLRange
{
    int Top = 1, Left = 1, Bottom = 1, Right = 1;
    bool Contains(int Row, int Col) const { return Row >= Top && Row <= Bottom && Col >= Left && Col <= Right; }
    friend bool operator==(const TXLRange&, const TXLRange&) = default;
};

struct TXLValidation
{
    TXLSValidationType Type = xvtAnyValue;
    TXLRange Range;
    // A list's source: a range or name formula without the "=" (
    // "'Data Validation Source'!$A$1:$A$3"), or the choices separated by
    // commas in double quotes. Empty for the other types, which are kept as
    // input prompts that let any value pass.
    QString Source;
    QString Prompt, PromptTitle, ErrorText, ErrorTitle;
    bool ShowError = false, ShowInput = false, IgnoreEmpty = true, InCellDropDown = false;
};

enum class TXLConditionKind { CellValue, Formula };
enum class TXLConditionOperator { Equal, NotEqual, Greater, Less, GreaterOrEqual, LessOrEqual };

// One conditional format: its rule, its format and the ranges it covers.
struct TXLConditionalFormat
{
    TXLConditionKind Kind = TXLConditionKind::CellValue;
    TXLConditionOperator Operator = TXLConditionOperator::Equal;
    QString Value; // the compared value, or the formula
    TXLCellFormat Format;
    QList<TXLRange> Ranges;
};

// The functions of a table's total row, as SUBTOTAL numbers them.
enum class TXLTotalFunction {
    None = 0, Average = 101, CountNums = 102, Count = 103, Max = 104, Min = 105, StdDev = 107,
    Sum = 109, Var = 110,
};

struct TXLTableColumn
{
    QString Name;     // exactly as given (trailing spaces are part of it)
    QString Formula;  // the calculated column's formula without "=", or empty
    TXLTotalFunction TotalFunction = TXLTotalFunction::None;
    QString TotalLabel; // the total row's text, where there is no function
    friend bool operator==(const TXLTableColumn&, const TXLTableColumn&) = default;
};

struct TXLTable
{
    TXLRange Range; // the header row is its first row; the total row its last
    QString Name;
    int StyleNumber = 9; // "TableStyleMedium9"
    // The columns by name; empty takes the names from the header cells.
    QList<TXLTableColumn> Columns;
    bool TotalRow = false;
};

// A name of the whole workbook: "FundingList" for "'Funding'!$A$3:$H$4".
struct TXLDefinedName
{
    QString Name;
    QString RefersTo; // a formula without "="
    friend bool operator==(const TXLDefinedName&, const TXLDefinedName&) = default;
};

// A built-in cell style redefined: the style of that ECMA-376 built-in id
// (3 "Comma", 16 "Heading 1", 30 "20% - Accent1" ...) takes the attributes
// set here; the others keep the workbook's definition. Colours are
// TColor values (blue, green, red bytes); clNone leaves the attribute.
struct TXLBuiltInStyle
{
    int BuiltInId = 0;
    QString NumberFormat;
    TColor FontColour = clNone;
    bool AutomaticFontColour = false; // the font colour set to automatic
    QString FontName;
    double FontSize = 0;
    int FontFamily = -1;
    TColor FillColour = clNone;
    TXLBorder Left, Right, Top, Bottom;
    friend bool operator==(const TXLBuiltInStyle&, const TXLBuiltInStyle&) = default;
};

// The name the format gives a built-in style id ("Heading 1"); empty for
// an id it does not know.
QString BuiltInStyleName(int BuiltInId);
// The redefinition of 47 built-in styles (the accent tints, headings,
// input and output cells, notes, links, comma and currency formats) that
// the budget, breakdown and e-bill workbooks share.
const QList<TXLBuiltInStyle>& StandardBuiltInStyles();
// The same redefinition as the N260A/N260B and fixed-costs workbooks give
// it: links and notes at 10 points in the workbook's own font (the followed
// link in Arial).
const QList<TXLBuiltInStyle>& StatementBuiltInStyles();

struct TXLPageSetup
{
    QString Header, Footer; // with the format's "&" codes
    TXLSViewType View = xvtNormal;
    int Zoom = 100; // of the view the sheet opens in
    // The zoom each view takes when the user switches to it, in per cent;
    // 0 leaves it to the program that opens the file.
    int ZoomNormal = 0, ZoomPageLayout = 0, ZoomPageBreak = 0;
    // The page-layout view's ruler and the white space between its pages.
    bool ShowRuler = true, ShowWhiteSpace = true;
    bool FitToPage = false;
    int PagesWide = 1, PagesTall = 1; // 0: as many as needed
    int PrintScale = 100;
    int HorizontalDpi = 0, VerticalDpi = 0; // 0: the printer's default
    bool Landscape = false;
    int PaperSize = 0; // the format's paper code (9 is A4); 0 the printer's default
    // Page margins in inches; negative keeps the format's defaults (all
    // four are written together once any of them is set).
    double MarginLeft = -1, MarginRight = -1, MarginTop = -1, MarginBottom = -1;
    double MarginHeader = -1, MarginFooter = -1;
    // Print options cleared: no gridlines, headings or centring.
    bool ClearPrintOptions = false;
    // The header and footer follow the document's scaling and are placed
    // by their own margins rather than the page's.
    bool HeaderFooterScaleWithDoc = true;
    bool HeaderFooterAlignWithMargins = true;
    // Manual page breaks: a new page starts at each of these rows (above
    // it) and columns (left of it), in ascending order without repeats.
    QList<int> RowBreaks, ColumnBreaks;
    // The block printed; Top 0 prints the whole sheet.
    TXLRange PrintArea{0, 0, 0, 0};
    // Rows and columns printed on every page (first and last); 0 for none.
    int PrintTitleFirstRow = 0, PrintTitleLastRow = 0;
    int PrintTitleFirstColumn = 0, PrintTitleLastColumn = 0;
};

// The page set-up the statements' workbooks give a sheet (N260A/N260B and
// fixed costs; the disbursement report too, with its own paper and header
// alignment): no header, "Page &P of &N" at the foot, their margins, 76 %
// at 600 dpi, print options cleared, A4 landscape.
void ApplyStatementPageSetup(TXLPageSetup& Page);

// A merge given up because a later one overlapped it.
struct TXLDroppedMerge
{
    TXLRange Dropped, By;
    friend bool operator==(const TXLDroppedMerge&, const TXLDroppedMerge&) = default;
};

struct TXLCell
{
    TXLValue Value;
    int FormatIndex = -1; // into the workbook's formats; -1 the default
};

class TWorkbook;

class TWorksheet
{
public:
    explicit TWorksheet(TWorkbook& Owner, QString Name);

    const QString& Name() const { return FName; }
    void SetName(const QString& Value) { FName = Value; }

    // --- Cells
    // The cell's value, empty when the cell has none.
    TXLValue Value(int Row, int Col) const;
    void SetValue(int Row, int Col, const TXLValue& Value);
    // The cell's format (the default when it has none).
    TXLCellFormat Format(int Row, int Col) const;
    void SetFormat(int Row, int Col, const TXLCellFormat& Format);
    const std::map<std::pair<int, int>, TXLCell>& Cells() const { return FCells; }
    // The cell itself, created when missing (the reference stays valid
    // until rows are inserted).
    TXLCell& CellAt(int Row, int Col) { return FCells[{Row, Col}]; }
    // Stores Value in Cell (an RTF value as its rich text).
    static void StoreValue(TXLCell& Cell, const TXLValue& Value);

    QString Comment(int Row, int Col) const;
    void SetComment(int Row, int Col, const QString& Text);
    const std::map<std::pair<int, int>, QString>& Comments() const { return FComments; }

    // --- Layout
    // Width in characters of the default font; 0 when not set.
    double ColumnWidth(int Col) const;
    void SetColumnWidth(int Col, double Characters);
    const std::map<int, double>& ColumnWidths() const { return FColumnWidths; }
    // Height in points; 0 when not set. The format holds no row higher
    // than MaxRowHeight: a taller one is stored at that height.
    double RowHeight(int Row) const;
    void SetRowHeight(int Row, double Points);
    static constexpr double MaxRowHeight = 409.5;
    const std::map<int, double>& RowHeights() const { return FRowHeights; }

    // A block that overlaps earlier merges replaces them; each one given
    // up is recorded with the block that replaced it.
    void Merge(const TXLRange& Range);
    const QList<TXLRange>& Merges() const { return FMerges; }
    const QList<TXLDroppedMerge>& DroppedMerges() const { return FDroppedMerges; }

    QList<TXLValidation>& Validations() { return FValidations; }
    const QList<TXLValidation>& Validations() const { return FValidations; }
    QList<TXLConditionalFormat>& ConditionalFormats() { return FConditionalFormats; }
    const QList<TXLConditionalFormat>& ConditionalFormats() const { return FConditionalFormats; }
    QList<TXLTable>& Tables() { return FTables; }
    const QList<TXLTable>& Tables() const { return FTables; }

    TXLPageSetup& PageSetup() { return FPageSetup; }
    const TXLPageSetup& PageSetup() const { return FPageSetup; }

    // --- Display
    bool Hidden() const { return FHidden; }
    void SetHidden(bool Value) { FHidden = Value; }
    // Hidden so that the user cannot show it again (a reader's flag: the
    // workbook saves it as hidden).
    bool VeryHidden() const { return FVeryHidden; }
    void SetVeryHidden(bool Value) { FVeryHidden = Value; }
    bool HideZeros() const { return FHideZeros; }
    void SetHideZeros(bool Value) { FHideZeros = Value; }
    bool HideGridLines() const { return FHideGridLines; }
    void SetHideGridLines(bool Value) { FHideGridLines = Value; }
    // Panes frozen above row Row and left of column Col (the first cell
    // that scrolls); 0 and 0 for none.
    int FrozenRow() const { return FFrozenRow; }
    int FrozenColumn() const { return FFrozenColumn; }
    void FreezePanes(int Row, int Col);
    // A manual page break above Row, or left of Col (kept sorted, once).
    void AddRowBreak(int Row);
    void AddColumnBreak(int Col);
    // The width of columns without one of their own, in characters; 0 the
    // format's default.
    double DefaultColumnWidth() const { return FDefaultColumnWidth; }
    void SetDefaultColumnWidth(double Characters) { FDefaultColumnWidth = Characters; }

    // --- Changes
    // Inserts Count rows below row Row: everything further down moves with
    // its formats, comments and merges; the new rows take the formats and
    // height of row Row; validations, conditional formats and tables that
    // cover row Row grow over the new rows; formula references to the moved
    // rows (from every sheet and from the workbook's names) follow them.
    // The new rows also take row Row's formulas: structured references stay
    // as they are, references to row Row itself move to the new row.
    void InsertRowsBelow(int Row, int Count);

private:
    friend class TWorkbook;
    void ShiftFormulas(const QString& MovedSheet, int Row, int Count);

    TWorkbook* FOwner;
    QString FName;
    std::map<std::pair<int, int>, TXLCell> FCells;
    std::map<std::pair<int, int>, QString> FComments;
    std::map<int, double> FColumnWidths;
    std::map<int, double> FRowHeights;
    QList<TXLRange> FMerges;
    QList<TXLDroppedMerge> FDroppedMerges;
    QList<TXLValidation> FValidations;
    QList<TXLConditionalFormat> FConditionalFormats;
    QList<TXLTable> FTables;
    TXLPageSetup FPageSetup;
    bool FHidden = false, FVeryHidden = false, FHideZeros = false, FHideGridLines = false;
    double FDefaultColumnWidth = 0;
    int FFrozenRow = 0, FFrozenColumn = 0;
};

class TWorkbook
{
public:
    TWorkbook();
    ~TWorkbook();
    TWorkbook(const TWorkbook&) = delete;
    TWorkbook& operator=(const TWorkbook&) = delete;

    // --- Sheets
    // Replaces every sheet with Count new sheets named "Sheet1", "Sheet2"...
    void NewFile(int Count);
    int SheetCount() const { return int(FSheets.size()); }
    // Appends a sheet and answers its number.
    int AddSheet(const QString& Name = QString());
    // Sheet Index (1-based).
    TWorksheet& Sheet(int Index);
    const TWorksheet& Sheet(int Index) const;
    // The sheet cell operations write to, 1-based.
    int ActiveSheet() const { return FActiveSheet; }
    void SetActiveSheet(int Index);
    TWorksheet& Active() { return Sheet(FActiveSheet); }

    // --- Defaults
    const QString& DefaultFontName() const { return FDefaultFontName; }
    void SetDefaultFontName(const QString& Value) { FDefaultFontName = Value; }
    double DefaultFontSize() const { return FDefaultFontSize; }
    void SetDefaultFontSize(double Value) { FDefaultFontSize = Value; }

    // Date serials count from 1 January 1904 (a workbook read from a file
    // that says so); otherwise from 30 December 1899.
    bool Date1904() const { return FDate1904; }
    void SetDate1904(bool Value) { FDate1904 = Value; }

    // --- Names of the whole workbook, in the order they were defined.
    // Defining a name again replaces its reference (names compare without
    // regard to case).
    void DefineName(const QString& Name, const QString& RefersTo);
    const QList<TXLDefinedName>& DefinedNames() const { return FDefinedNames; }
    // The reference of Name; empty when it is not defined.
    QString NameRefersTo(const QString& Name) const;

    // --- Built-in cell styles redefined, by built-in id (a later
    // redefinition of an id replaces the earlier).
    void RedefineBuiltInStyles(const QList<TXLBuiltInStyle>& Styles);
    const std::map<int, TXLBuiltInStyle>& BuiltInStyles() const { return FBuiltInStyles; }

    // --- Replaces everything the workbook holds by Source's contents,
    // leaving Source empty (one sheet).
    void TakeFrom(TWorkbook& Source);

    // --- Formats, shared by every cell that uses one
    int FormatIndex(const TXLCellFormat& Format);
    const TXLCellFormat& FormatAt(int Index) const;
    int FormatCount() const { return int(FFormats.size()); }

    // --- Saving: the workbook as XLSX, written beside FileName, flushed and
    // renamed over it (a failure leaves the old file as it was). Throws
    // std::runtime_error with the reason when the library refuses the
    // workbook or the file.
    void SaveXLSX(const QString& FileName) const;
    QByteArray XLSXBytes() const;

private:
    friend class TWorksheet;
    std::vector<std::unique_ptr<TWorksheet>> FSheets;
    int FActiveSheet = 1;
    QString FDefaultFontName = QStringLiteral("Calibri");
    double FDefaultFontSize = 11;
    bool FDate1904 = false;
    std::vector<TXLCellFormat> FFormats;
    std::map<size_t, std::vector<int>> FFormatLookup; // hash -> format indices
    int FLastFormat = -1; // cells written in a row mostly share one
    QList<TXLDefinedName> FDefinedNames;
    std::map<int, TXLBuiltInStyle> FBuiltInStyles;
};

// Cell and column references in Formula to rows below Row of the sheet
// named MovedSheet (unqualified ones when FormulaSheet is that sheet) moved
// down by Count; a range that runs across the insertion grows, and none
// moves past the sheet's last row (1048576).
QString ShiftFormulaRows(const QString& Formula, const QString& FormulaSheet,
                         const QString& MovedSheet, int Row, int Count);
// Formula (of a cell on FormulaSheet, row FromRow) copied to row ToRow:
// relative references to row FromRow of its own sheet, alone or as both
// ends of a range, point at ToRow; every other reference stays.
QString CopyFormulaToRow(const QString& Formula, int FromRow, int ToRow);

// The rich text of the small HTML subset the writers produce: <b>, <i>,
// <u>, <font size="pt">, <br> and the entities &amp; &lt; &gt; &quot; &#N;.
TXLRichText RichTextFromHTML(const QString& Html);

// "A1" style reference of a cell.
QString CellReference(int Row, int Col);

} // namespace kr
