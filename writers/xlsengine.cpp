/*
 * Fills an in-memory workbook cell by cell and writes it out as XLSX, or as XLS by way of a
 * converter. Cell, formula and layout calls work on whichever sheet is active at that moment, so
 * the sheet must be selected before they are made. Cell writers fetch the target cell, merge the
 * requested look into the format it already has, and then store the value. Formats live in the
 * workbook and a cell holds only an index to one, so each change reads a copy, edits it and
 * registers the result. Both ways of saving calculate the formulas first and report failures while
 * writing as EkrXLSError.
 */
#include "writers/xlsengine.h"

#include "writers/exportcell.h"
#include "writers/formulacalc.h"
#include "writers/rtftext.h"

#include <QtCore/QFileInfo>
#include <QtCore/QIODevice>
#include <QtCore/QTemporaryDir>

using kr::TXLCellFormat;
using kr::TXLValue;
using kr::TXLValueKind;

// --- Formats

void TkrXLSBorder::Assign(const TkrXLSBorder& Source)
{
    FLineType = Source.FLineType;
    FColour = Source.FColour;
}

// Copies each side by value, so later changes to Source do not reach this object.
void TkrXLSBorders::Assign(const TkrXLSBorders& Source)
{
    FLeft.Assign(Source.FLeft);
    FRight.Assign(Source.FRight);
    FTop.Assign(Source.FTop);
    FBottom.Assign(Source.FBottom);
}

void TkrXLSFormat::Assign(const TkrXLSFormat& f)
{
    FBorders.Assign(f.FBorders);
    FHAlign = f.FHAlign;
    FVAlign = f.FVAlign;
    FFontName = f.FFontName;
    FFontSize = f.FFontSize;
    FFontColour = f.FFontColour;
    FBold = f.FBold;
    FItalic = f.FItalic;
    FColour = f.FColour;
    FThemeTint = f.FThemeTint;
    FThemeID = f.FThemeID;
    FFormat = f.FFormat;
    FWrap = f.FWrap;
}

// --- Construction

TkrXLSEngine::TkrXLSEngine() = default;
TkrXLSEngine::~TkrXLSEngine() = default;

int TkrXLSEngine::ActiveSheet() const
{
    return FWorkbook.ActiveSheet();
}

// Redirects the cell, formula, layout and range calls that follow; content already written stays
// on its own sheet.
void TkrXLSEngine::SetActiveSheet(int Value)
{
    FWorkbook.SetActiveSheet(Value);
}

// --- Cell values and formats

kr::TXLCellFormat TkrXLSEngine::CellFormat(const kr::TXLCell& Cell) const
{
    // A negative index marks a cell that has no format yet. It gets a default-built format, so the
    // Apply methods can edit the result without a special case for new cells.
    return Cell.FormatIndex < 0 ? TXLCellFormat() : FWorkbook.FormatAt(Cell.FormatIndex);
}

// Expects the cell at Row and Col of the active sheet. The position is passed as well because the
// comment is attached through the sheet, not through the cell. Col comes before Row here, as in
// the engine's other cell methods, while the worksheet takes the row first.
void TkrXLSEngine::SetCellValue(kr::TXLCell& Cell, int Col, int Row, const TXLValue& Value,
                                const QString& Notes)
{
    kr::TWorksheet& Sheet = FWorkbook.Active();
    // Empty plain or rich text counts as nothing to write, so the cell keeps the content it had
    // instead of being overwritten with a blank string.
    const bool EmptyText = (Value.Kind() == TXLValueKind::Text || Value.Kind() == TXLValueKind::Rtf)
                           && Value.Text().isEmpty();
    if (!Value.IsEmpty() && !EmptyText)
        kr::TWorksheet::StoreValue(Cell, Value); // RTF becomes rich text; plain text stays text
    // Notes are handled apart from the value, so a cell with no value can still get a comment.
    // Empty notes leave an existing comment in place.
    if (!Notes.isEmpty())
        Sheet.SetComment(Row, Col, Notes);
}

// Starts from the cell's current format, so properties not set here, such as underline, survive.
// Number format, wrapping, alignment, borders and fill are replaced outright.
void TkrXLSEngine::ApplyCellFormat(kr::TXLCell& Cell, const QString& Format, bool Wrap,
                                   TXLSHorizontalAlignment HAlign, TXLSVerticalAlignment VAlign,
                                   TXLSLineType LeftBorder, TXLSLineType RightBorder,
                                   TXLSLineType TopBorder, TXLSLineType BottomBorder, TColor Colour,
                                   const QString& FontName, int32_t FontSize, bool Bold, bool Italic)
{
    TXLCellFormat f = CellFormat(Cell);
    f.NumberFormat = Format;
    f.Wrap = Wrap;
    f.HAlign = HAlign;
    f.VAlign = VAlign;
    f.Left = {LeftBorder, clNone};
    f.Right = {RightBorder, clNone};
    f.Top = {TopBorder, clNone};
    f.Bottom = {BottomBorder, clNone};
    f.SolidFill = true;
    // The current format may hold a theme colour from an earlier ApplyFormat call; -1 clears it so
    // that the plain colour set next is the one in force.
    f.FillThemeColour = -1;
    // clNone gives a solid white fill, not an unfilled cell. Other colours are resolved first
    // because they may be system colour codes instead of RGB values.
    f.FillColour = Colour == clNone ? 0xFFFFFF : kr::ResolveSystemColour(Colour);
    // An empty name keeps the font already in the cell, whereas a size of 0 selects the engine's
    // default size and not the size the cell had.
    if (!FontName.isEmpty())
        f.FontName = FontName;
    f.FontSize = FontSize == 0 ? FDefaultFontSize : FontSize;
    // Bold and italic can only be switched on: passing false leaves a bold cell bold.
    f.Bold = f.Bold || Bold;
    f.Italic = f.Italic || Italic;
    // The edits were made to a copy, so they take effect only once the cell points to the index
    // registered for it.
    Cell.FormatIndex = FWorkbook.FormatIndex(f);
}

// Does the work of ApplyCellFormat from a format object, and adds border colours, theme fills and
// underline.
void TkrXLSEngine::ApplyFormat(kr::TXLCell& Cell, const TkrXLSFormat& Source)
{
    TXLCellFormat f = CellFormat(Cell);
    f.NumberFormat = Source.Format();
    f.Wrap = Source.WrapText();
    // Only the alignments listed are taken over; with any other value the cell keeps the alignment
    // it had. The vertical switch below works the same way.
    switch (Source.HAlignment()) {
    case xhaLeft: case xhaCentre: case xhaRight: case xhaJustify: f.HAlign = Source.HAlignment(); break;
    default: break;
    }
    switch (Source.VAlignment()) {
    case xvaTop: case xvaCentre: case xvaBottom: f.VAlign = Source.VAlignment(); break;
    default: break;
    }
    // clNone is passed through untouched so that it still means no explicit border colour; only
    // real colours are resolved.
    auto Border = [](const TkrXLSBorder& b) {
        return kr::TXLBorder{b.LineType(), b.Colour() == clNone ? clNone : kr::ResolveSystemColour(b.Colour())};
    };
    f.Left = Border(Source.Borders().Left());
    f.Right = Border(Source.Borders().Right());
    f.Top = Border(Source.Borders().Top());
    f.Bottom = Border(Source.Borders().Bottom());
    f.SolidFill = true;
    // A theme ID of 0 or more takes precedence and Colour is then ignored. A negative ID selects
    // the plain colour, with white standing in for clNone.
    if (Source.ThemeID() >= 0) {
        f.FillThemeColour = Source.ThemeID();
        f.FillTint = Source.ThemeTint(); // -1 (black) .. 1 (white)
    } else {
        f.FillThemeColour = -1;
        f.FillColour = Source.Colour() == clNone ? 0xFFFFFF : kr::ResolveSystemColour(Source.Colour());
    }
    if (!Source.FontName().isEmpty())
        f.FontName = Source.FontName();
    f.FontSize = Source.FontSize() == 0 ? FDefaultFontSize : Source.FontSize();
    f.Bold = f.Bold || Source.Bold();
    f.Italic = f.Italic || Source.Italic();
    f.Underline = Source.Underline();
    Cell.FormatIndex = FWorkbook.FormatIndex(f);
}

// Translates the cell model's own alignment and border types into their spreadsheet counterparts
// before merging them into the cell's format.
void TkrXLSEngine::ApplyCellModel(kr::TXLCell& Cell, const TmeCell& c)
{
    TXLCellFormat f = CellFormat(Cell);
    f.NumberFormat = c.Format();
    f.Wrap = c.WrapText();
    switch (c.HAlign()) {
    case paLeft: f.HAlign = xhaLeft; break;
    case paCentre: f.HAlign = xhaCentre; break;
    case paRight: f.HAlign = xhaRight; break;
    case paJustify: f.HAlign = xhaJustify; break;
    }
    switch (c.VAlign()) {
    case vaTop: f.VAlign = xvaTop; break;
    case vaCentre: f.VAlign = xvaCentre; break;
    case vaBottom: f.VAlign = xvaBottom; break;
    }
    auto Border = [](const TmeBorder& b) {
        // Width only decides whether there is a border; the line's weight comes from the style. A
        // wide border with an unlisted style is therefore still drawn thin.
        if (b.Width() <= 0)
            return kr::TXLBorder{xltNone, clNone};
        TXLSLineType Type = xltThin;
        switch (b.Style()) {
        case pbsThick: Type = xltThick; break;
        case pbsDouble: Type = xltDouble; break;
        case pbsDot: Type = xltDot; break;
        case pbsDash: Type = xltDash; break;
        case pbsHairline: Type = xltHair; break;
        case pbsDotDash: Type = xltDashDot; break;
        case pbsDotDotDash: Type = xltDashDotDot; break;
        default: break;
        }
        return kr::TXLBorder{Type, kr::ResolveSystemColour(b.Colour())};
    };
    f.Left = Border(c.CellBorders().Left());
    f.Right = Border(c.CellBorders().Right());
    f.Top = Border(c.CellBorders().Top());
    f.Bottom = Border(c.CellBorders().Bottom());
    f.SolidFill = true;
    f.FillThemeColour = -1;
    f.FillColour = kr::ResolveSystemColour(c.BGColour());
    if (!c.FontName().isEmpty())
        f.FontName = c.FontName();
    f.FontSize = c.FontSize() == 0 ? FDefaultFontSize : c.FontSize();
    f.Bold = f.Bold || c.Bold();
    f.Italic = f.Italic || c.Italic();
    Cell.FormatIndex = FWorkbook.FormatIndex(f);
}

void TkrXLSEngine::Cell(int Col, int Row, const TXLValue& Value, const QString& Format, bool Wrap,
                        TXLSHorizontalAlignment HAlign, TXLSVerticalAlignment VAlign,
                        TXLSLineType Border, TColor Colour, const QString& FontName,
                        int32_t FontSize, bool Bold, bool Italic, const QString& Notes)
{
    // One line type serves all four sides.
    Cell(Col, Row, Value, Format, Wrap, HAlign, VAlign, Border, Border, Border, Border, Colour,
         FontName, FontSize, Bold, Italic, Notes);
}

void TkrXLSEngine::Cell(int Col, int Row, const TXLValue& Value, const QString& Format, bool Wrap,
                        TXLSHorizontalAlignment HAlign, TXLSVerticalAlignment VAlign,
                        TXLSLineType LeftBorder, TXLSLineType RightBorder, TXLSLineType TopBorder,
                        TXLSLineType BottomBorder, TColor Colour, const QString& FontName,
                        int32_t FontSize, bool Bold, bool Italic, const QString& Notes)
{
    kr::TXLCell& Target = FWorkbook.Active().CellAt(Row, Col);
    ApplyCellFormat(Target, Format, Wrap, HAlign, VAlign, LeftBorder, RightBorder, TopBorder,
                    BottomBorder, Colour, FontName, FontSize, Bold, Italic);
    SetCellValue(Target, Col, Row, Value, Notes);
}

void TkrXLSEngine::Cell(int Col, int Row, const TmeCell& c)
{
    kr::TXLCell& Target = FWorkbook.Active().CellAt(Row, Col);
    ApplyCellModel(Target, c);
    // Notes are passed empty, so a comment already on the cell is kept.
    SetCellValue(Target, Col, Row, TXLValue(c.CellText()), QString());
}

void TkrXLSEngine::Cell(int Col, int Row, const TXLValue& Value, const TkrXLSFormat* fmt,
                        const QString& Notes)
{
    kr::TXLCell& Target = FWorkbook.Active().CellAt(Row, Col);
    // A null format leaves the cell's look alone and writes just the value and notes.
    if (fmt)
        ApplyFormat(Target, *fmt);
    SetCellValue(Target, Col, Row, Value, Notes);
}

void TkrXLSEngine::CellHTML(int Col, int Row, const QString& Html, const QString& Format, bool Wrap,
                            TXLSHorizontalAlignment HAlign, TXLSVerticalAlignment VAlign,
                            TXLSLineType Border, TColor Colour, const QString& FontName,
                            int32_t FontSize, bool Bold, bool Italic)
{
    // The format is applied even when Html is empty, which allows blank cells to be styled; the
    // existing value then stays.
    ApplyCellFormat(FWorkbook.Active().CellAt(Row, Col), Format, Wrap, HAlign, VAlign, Border,
                    Border, Border, Border, Colour, FontName, FontSize, Bold, Italic);
    if (!Html.isEmpty())
        FWorkbook.Active().SetValue(Row, Col, TXLValue(kr::RichTextFromHTML(Html)));
}

// --- Formulas

void TkrXLSEngine::SetFormula(int Col, int Row, const QString& Value, const TXLValue& Result)
{
    // An empty formula stores nothing, so the Formula overloads can also be used to format a cell
    // only. Result is the value held with the formula until the calculation made on saving.
    if (!Value.isEmpty())
        FWorkbook.Active().SetValue(Row, Col, TXLValue::Formula(Value, Result));
}

void TkrXLSEngine::Formula(int Col, int Row, const QString& Value, const TXLValue& Result,
                           const QString& Format, bool Wrap, TXLSHorizontalAlignment HAlign,
                           TXLSVerticalAlignment VAlign, TXLSLineType Border, TColor Colour,
                           const QString& FontName, int32_t FontSize, bool Bold, bool Italic)
{
    Formula(Col, Row, Value, Result, Format, Wrap, HAlign, VAlign, Border, Border, Border, Border,
            Colour, FontName, FontSize, Bold, Italic);
}

void TkrXLSEngine::Formula(int Col, int Row, const QString& Value, const TXLValue& Result,
                           const QString& Format, bool Wrap, TXLSHorizontalAlignment HAlign,
                           TXLSVerticalAlignment VAlign, TXLSLineType LeftBorder,
                           TXLSLineType RightBorder, TXLSLineType TopBorder,
                           TXLSLineType BottomBorder, TColor Colour, const QString& FontName,
                           int32_t FontSize, bool Bold, bool Italic)
{
    ApplyCellFormat(FWorkbook.Active().CellAt(Row, Col), Format, Wrap, HAlign, VAlign, LeftBorder,
                    RightBorder, TopBorder, BottomBorder, Colour, FontName, FontSize, Bold, Italic);
    SetFormula(Col, Row, Value, Result);
}

void TkrXLSEngine::Formula(int Col, int Row, const QString& Value, const TXLValue& Result,
                           const TkrXLSFormat* fmt)
{
    if (fmt)
        ApplyFormat(FWorkbook.Active().CellAt(Row, Col), *fmt);
    SetFormula(Col, Row, Value, Result);
}

// --- Layout

void TkrXLSEngine::DefaultColWidth(int32_t Value)
{
    // Widths arrive in 1/256ths of a character: 2560 becomes 10 characters. Dividing by 256.0
    // keeps fractions that integer division would drop.
    FWorkbook.Active().SetDefaultColumnWidth(Value / 256.0);
}

void TkrXLSEngine::ColWidth(int Col, int32_t Value)
{
    FWorkbook.Active().SetColumnWidth(Col, Value / 256.0);
}

void TkrXLSEngine::RowHeight(int Row, int32_t Value)
{
    // Heights arrive in twentieths of a point, so 300 becomes 15 points.
    FWorkbook.Active().SetRowHeight(Row, Value / 20.0);
}

void TkrXLSEngine::RowHeight(int Row, int32_t TextLength, int32_t SingleRowLength,
                             int32_t SingleRowHeight)
{
    // Estimates the wrapped lines by integer division plus one. With 100 characters, 40 to a line
    // and a line height of 300, 100 / 40 + 1 gives 3 lines and a height of 900, or 45 points.
    // Empty text still gets one line. SingleRowLength must not be 0.
    RowHeight(Row, SingleRowHeight * (TextLength / SingleRowLength + 1));
}

void TkrXLSEngine::HMerge(int Row, int ColStart, int ColEnd)
{
    // Ranges are given as top, left, bottom, right, so merging columns 1 to 4 of row 3 passes {3,
    // 1, 3, 4}.
    FWorkbook.Active().Merge({Row, ColStart, Row, ColEnd});
}

void TkrXLSEngine::VMerge(int Col, int RowStart, int RowEnd)
{
    FWorkbook.Active().Merge({RowStart, Col, RowEnd, Col});
}

// --- Ranges

void TkrXLSEngine::AddDataValidation(TXLSValidationType aType, int StartCol, int StartRow,
                                     int EndCol, int EndRow, const QString& aPrompt,
                                     const QString& aPromptTitle, const QString& aErrorText,
                                     const QString& aErrorTitle, bool aShowError, bool aShowInput,
                                     bool aIgnoreEmpty, bool aInCellDropDown)
{
    kr::TXLValidation v;
    v.Type = aType;
    // The arguments come column first but the range is built row first; swapping them would
    // validate the wrong cells.
    v.Range = {StartRow, StartCol, EndRow, EndCol};
    v.Prompt = aPrompt;
    v.PromptTitle = aPromptTitle;
    v.ErrorText = aErrorText;
    v.ErrorTitle = aErrorTitle;
    v.ShowError = aShowError;
    v.ShowInput = aShowInput;
    v.IgnoreEmpty = aIgnoreEmpty;
    v.InCellDropDown = aInCellDropDown;
    FWorkbook.Active().Validations().append(v);
}

void TkrXLSEngine::ConditionalFormattingRange(int Id, int Top, int Left, int Bottom, int Right)
{
    auto& Formats = FWorkbook.Active().ConditionalFormats();
    // Ids count from 1 on the active sheet, so Id 2 is the entry at index 1. Ids outside the list
    // throw before anything is changed.
    if (Id < 1 || Id > Formats.size())
        throw EkrXLSError("There is no conditional format " + std::to_string(Id) + " on this sheet");
    // An edge of 0 or less means leave as is. If the format covers several ranges, each of them
    // receives the same new edges.
    for (kr::TXLRange& r : Formats[Id - 1].Ranges) {
        if (Top > 0) r.Top = Top;
        if (Left > 0) r.Left = Left;
        if (Bottom > 0) r.Bottom = Bottom;
        if (Right > 0) r.Right = Right;
    }
}

void TkrXLSEngine::ConditionalFormattingRange(int Id, int Bottom)
{
    // Moves only the bottom edge, for instance once the number of data rows is known; the zeros
    // keep the other three.
    ConditionalFormattingRange(Id, 0, 0, Bottom, 0);
}

void TkrXLSEngine::ExpandTableRange(int RowNo, int Count)
{
    // A count of zero or less inserts nothing, so a table with no extra rows needs no check by the
    // caller.
    if (Count <= 0)
        return;
    FWorkbook.Active().InsertRowsBelow(RowNo, Count);
}

// --- Saving

void TkrXLSEngine::Save(const QString& FName)
{
    // Every formula saved carries the value it gives.
    kr::CalculateFormulas(FWorkbook);
    try {
        // Only the suffix decides the format, in either case: "Report.XLS" goes through the
        // converter, while any other suffix, or none, is written directly as XLSX.
        if (QFileInfo(FName).suffix().compare(QStringLiteral("xls"), Qt::CaseInsensitive) != 0) {
            FWorkbook.SaveXLSX(FName);
            return;
        }
        // XLS is made from the XLSX by LibreOffice.
        if (!FConverter.IsAvailable())
            throw EkrXLSError(
                QStringLiteral("The workbook cannot be saved as XLS because LibreOffice is not "
                               "installed. Save it as XLSX instead, or install LibreOffice Calc.")
                    .toStdString());
        // Holds the intermediate XLSX and is deleted with its contents when this block is left,
        // also by an exception. The conversion must therefore finish before Work goes out of
        // scope.
        const QTemporaryDir Work;
        // completeBaseName drops only the last suffix, so "sales.2024.xls" becomes
        // "sales.2024.xlsx".
        const QString Xlsx = Work.filePath(QFileInfo(FName).completeBaseName() + QStringLiteral(".xlsx"));
        FWorkbook.SaveXLSX(Xlsx);
        const kr::TOfficeConverter::TResult Result = FConverter.ToXLS(Xlsx, FName);
        if (!Result.Ok)
            throw EkrXLSError(Result.Error.toStdString());
    } catch (const EkrXLSError&) {
        // Errors raised above already have the right type and message and pass on unchanged; the
        // handler below converts other standard exceptions, so callers need to catch one type for
        // a failed write.
        throw;
    } catch (const std::exception& e) {
        throw EkrXLSError(e.what());
    }
}

void TkrXLSEngine::SaveToStream(QIODevice& S)
{
    // Runs before the try block, so an exception from the calculation reaches the caller in its
    // own type. Save does the same.
    kr::CalculateFormulas(FWorkbook);
    try {
        // A stream has no file name to choose a format by, so the output is XLSX and the converter
        // is not involved.
        S.write(FWorkbook.XLSXBytes());
    } catch (const std::exception& e) {
        throw EkrXLSError(e.what());
    }
}
