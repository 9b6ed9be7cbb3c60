// Saving the workbook model as XLSX through libxlsxwriter.
#include "writers/workbook.h"

#include "writers/xlsxhelpers.h"
#include "writers/xlsxpackage.h"
#include "writers/xlsxrows.h"
#include "writers/xlsxxml.h"
#include "core/framework/filesystem.h"

#include <QtCore/QDir>
#include <QtCore/QSet>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include <xlsxwriter.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <set>
#include <unordered_map>

namespace kr {
namespace {

// Texts handed to the library: UTF-8 with the characters XML forbids
// already written as "_xHHHH_" (the library escapes the entities itself).
struct XlsxStrings
{
    // Each text sits in its own heap-allocated string, so the pointers already handed out stay
    // good when the vector grows. Held by value, a short text would move along with its string
    // object. Nothing is dropped until the whole object goes, so a pointer lasts as long as the
    // XlsxStrings it came from.
    std::vector<std::unique_ptr<std::string>> Held;
    const char* operator()(const QString& s)
    {
        Held.push_back(std::make_unique<std::string>(XLSXEscapeForbidden(s).toStdString()));
        return Held.back()->c_str();
    }
    // A cell's text (a run of rich text): its carriage returns escaped too.
    const char* Cell(const QString& s)
    {
        Held.push_back(std::make_unique<std::string>(XLSXEscapeCellText(s).toStdString()));
        return Held.back()->c_str();
    }
};

// A TColor carries red in its lowest byte, the library wants red in the highest, so the two outer
// bytes change places: 0x0000FF (red) becomes 0xFF0000. Bits above the low 24 are masked away.
// Black has to leave as the library's own constant, since the library reads a plain 0 as no colour
// set.
lxw_color_t XlsxColour(TColor c)
{
    const uint32_t Rgb = ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
    return Rgb == 0 ? lxw_color_t(LXW_COLOR_BLACK) : Rgb;
}

// The standard theme's colours (dark 1, light 1, dark 2, light 2, accents
// 1 to 6, hyperlink, followed hyperlink) as RRGGBB.
constexpr uint32_t XlsxThemeColours[] = {0x000000, 0xFFFFFF, 0x1F497D, 0xEEECE1, 0x4F81BD, 0xC0504D,
                                         0x9BBB59, 0x8064A2, 0x4BACC6, 0xF79646, 0x0000FF, 0x800080};

// A theme colour with a tint, as spreadsheet programs apply it: the
// lightness moved toward black (negative tint) or white (positive).
lxw_color_t XlsxThemeColour(int Theme, double Tint)
{
    // An index outside the table gives white and does not read past its end.
    const uint32_t Rgb = Theme >= 0 && Theme < int(std::size(XlsxThemeColours))
                             ? XlsxThemeColours[Theme] : 0xFFFFFF;
    // From here the colour goes to hue, saturation and lightness, each from 0 to 1, has only its
    // lightness changed, and goes back to red, green and blue.
    double r = ((Rgb >> 16) & 0xFF) / 255.0, g = ((Rgb >> 8) & 0xFF) / 255.0, b = (Rgb & 0xFF) / 255.0;
    const double Max = std::max({r, g, b}), Min = std::min({r, g, b});
    double h = 0, s = 0, l = (Max + Min) / 2;
    const double d = Max - Min;
    // A grey has no spread between its channels: hue and saturation stay 0, and the divisions by d
    // are skipped.
    if (d > 0) {
        s = l > 0.5 ? d / (2 - Max - Min) : d / (Max + Min);
        // Adding 6 when green is below blue keeps the hue from going negative before it is scaled
        // down to the range 0 to 1.
        if (Max == r) h = (g - b) / d + (g < b ? 6 : 0);
        else if (Max == g) h = (b - r) / d + 2;
        else h = (r - g) / d + 4;
        h /= 6;
    }
    // With a lightness of 0.4, a tint of -0.25 gives 0.4 * 0.75 = 0.3, and a tint of 0.5 gives 0.4
    // * 0.5 + 0.5 = 0.7. A tint of 0 leaves the colour as it was, apart from rounding.
    if (Tint < 0) l = l * (1 + Tint);
    else if (Tint > 0) l = l * (1 - Tint) + Tint;
    // One channel's value at place t on the colour circle, between the lowest channel p and the
    // highest q. The callers shift the hue by a third either way for red and blue, so t can leave
    // the range 0 to 1 and is wrapped once.
    auto Hue = [](double p, double q, double t) {
        if (t < 0) t += 1;
        if (t > 1) t -= 1;
        if (t < 1.0 / 6) return p + (q - p) * 6 * t;
        if (t < 0.5) return q;
        if (t < 2.0 / 3) return p + (q - p) * (2.0 / 3 - t) * 6;
        return p;
    };
    if (s == 0) {
        r = g = b = l;
    } else {
        const double q = l < 0.5 ? l * (1 + s) : l + s - l * s, p = 2 * l - q;
        r = Hue(p, q, h + 1.0 / 3);
        g = Hue(p, q, h);
        b = Hue(p, q, h - 1.0 / 3);
    }
    // The clamp catches small overshoots of the floating-point steps, which would otherwise spill
    // into the neighbouring byte when the channels are put together.
    auto Byte = [](double v) { return uint32_t(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
    const uint32_t Out = (Byte(r) << 16) | (Byte(g) << 8) | Byte(b);
    return Out == 0 ? lxw_color_t(LXW_COLOR_BLACK) : Out;
}

// A value that matches no case falls out of the switch to the library's "none", the same as
// general alignment.
uint8_t XlsxHAlign(TXLSHorizontalAlignment a)
{
    switch (a) {
    case xhaGeneral: return LXW_ALIGN_NONE;
    case xhaLeft: return LXW_ALIGN_LEFT;
    case xhaCentre: return LXW_ALIGN_CENTER;
    case xhaRight: return LXW_ALIGN_RIGHT;
    case xhaFill: return LXW_ALIGN_FILL;
    case xhaJustify: return LXW_ALIGN_JUSTIFY;
    case xhaCentreAcrossSelection: return LXW_ALIGN_CENTER_ACROSS;
    case xhaDistributed: return LXW_ALIGN_DISTRIBUTED;
    }
    return LXW_ALIGN_NONE;
}

uint8_t XlsxVAlign(TXLSVerticalAlignment a)
{
    switch (a) {
    case xvaTop: return LXW_ALIGN_VERTICAL_TOP;
    case xvaCentre: return LXW_ALIGN_VERTICAL_CENTER;
    case xvaBottom: return LXW_ALIGN_VERTICAL_BOTTOM;
    case xvaJustify: return LXW_ALIGN_VERTICAL_JUSTIFY;
    case xvaDistributed: return LXW_ALIGN_VERTICAL_DISTRIBUTED;
    }
    // Bottom is the fallback because it is also a cell's default in the format; XlsxApplyFormat
    // does not even set it.
    return LXW_ALIGN_VERTICAL_BOTTOM;
}

// Only what the model states is set; an empty name, a size of 0 or clNone leaves the library's own
// default. Callers that want the workbook's default font instead have to fill it in beforehand, as
// Format and RunFormat do.
void XlsxApplyFont(lxw_format* f, const TXLCellFormat& c, XlsxStrings& Str)
{
    if (!c.FontName.isEmpty())
        format_set_font_name(f, Str(c.FontName));
    if (c.FontSize > 0)
        format_set_font_size(f, c.FontSize);
    if (c.Bold)
        format_set_bold(f);
    if (c.Italic)
        format_set_italic(f);
    if (c.Underline)
        format_set_underline(f, LXW_UNDERLINE_SINGLE);
    if (c.FontColour != clNone)
        format_set_font_color(f, XlsxColour(c.FontColour));
}

// Turns a model format into calls on a fresh library format. Values equal to a cell's defaults are
// left out, which matters for conditional formats: those should state only what they change.
void XlsxApplyFormat(lxw_format* f, const TXLCellFormat& c, XlsxStrings& Str)
{
    if (!c.NumberFormat.isEmpty())
        format_set_num_format(f, Str(c.NumberFormat));
    if (c.HAlign != xhaGeneral)
        format_set_align(f, XlsxHAlign(c.HAlign));
    if (c.VAlign != xvaBottom)
        format_set_align(f, XlsxVAlign(c.VAlign));
    if (c.Wrap)
        format_set_text_wrap(f);
    // 255 is the file format's mark for stacked text, which the library asks for as 270. Otherwise
    // the angles -90 to 90 are passed on, and a value outside them, such as 120, is ignored and
    // the text stays level.
    if (c.Rotation == 255 || (c.Rotation != 0 && c.Rotation >= -90 && c.Rotation <= 90))
        format_set_rotation(f, int16_t(c.Rotation == 255 ? 270 : c.Rotation));
    // The same steps serve all four edges, with the library's setters passed in as function
    // pointers. The line type is cast straight to the library's number, so the model's line types
    // have to keep the numbering of the library's border styles.
    auto Border = [&](const TXLBorder& b, void (*Style)(lxw_format*, uint8_t),
                      void (*Colour)(lxw_format*, lxw_color_t)) {
        if (b.LineType == xltNone)
            return;
        Style(f, uint8_t(b.LineType));
        if (b.Colour != clNone)
            Colour(f, XlsxColour(b.Colour));
    };
    Border(c.Left, format_set_left, format_set_left_color);
    Border(c.Right, format_set_right, format_set_right_color);
    Border(c.Top, format_set_top, format_set_top_color);
    Border(c.Bottom, format_set_bottom, format_set_bottom_color);
    // A solid pattern shows its foreground colour, hence the fill goes there and not into the
    // background. A theme colour wins over FillColour, and a solid fill with neither becomes
    // white.
    if (c.SolidFill) {
        format_set_pattern(f, LXW_PATTERN_SOLID);
        if (c.FillThemeColour >= 0)
            format_set_fg_color(f, XlsxThemeColour(c.FillThemeColour, c.FillTint));
        else
            format_set_fg_color(f, c.FillColour == clNone ? 0xFFFFFF : XlsxColour(c.FillColour));
    }
    XlsxApplyFont(f, c, Str);
}

// Turns the library's error codes into exceptions. What names the step under way and starts the
// message, followed by the library's own description of the error.
void XlsxCheck(lxw_error Error, const char* What)
{
    if (Error != LXW_NO_ERROR)
        throw std::runtime_error(std::string(What) + ": " + lxw_strerror(Error));
}

uint8_t XlsxCriteria(TXLConditionOperator Op)
{
    switch (Op) {
    case TXLConditionOperator::Equal: return LXW_CONDITIONAL_CRITERIA_EQUAL_TO;
    case TXLConditionOperator::NotEqual: return LXW_CONDITIONAL_CRITERIA_NOT_EQUAL_TO;
    case TXLConditionOperator::Greater: return LXW_CONDITIONAL_CRITERIA_GREATER_THAN;
    case TXLConditionOperator::Less: return LXW_CONDITIONAL_CRITERIA_LESS_THAN;
    case TXLConditionOperator::GreaterOrEqual: return LXW_CONDITIONAL_CRITERIA_GREATER_THAN_OR_EQUAL_TO;
    case TXLConditionOperator::LessOrEqual: return LXW_CONDITIONAL_CRITERIA_LESS_THAN_OR_EQUAL_TO;
    }
    return LXW_CONDITIONAL_CRITERIA_EQUAL_TO;
}

QString XlsxRangeText(const TXLRange& r)
{
    // Both corners are written even for a single cell, so a range of one cell names that cell
    // twice.
    return CellReference(r.Top, r.Left) + u':' + CellReference(r.Bottom, r.Right);
}

// Carries the model into an open library workbook. Only part of the cells go through the library:
// most are noted in one plan per sheet, for XlsxFinishPackage to write once the library's file is
// closed. The plans of formula cells point into the model, so the TWorkbook must stay alive and
// unchanged until then. The library workbook is not owned here; whoever opened it closes it.
class XlsxWriter
{
public:
    XlsxWriter(const TWorkbook& Book, lxw_workbook* Out) : FBook(Book), FOut(Out) {}

    void Write()
    {
        // Model sheets count from 1. They must be added in this order and without gaps, because
        // XlsxFinishPackage matches sheet i with the part "sheet<i>.xml" and with plan i - 1.
        for (int i = 1; i <= FBook.SheetCount(); ++i) {
            const TWorksheet& Sheet = FBook.Sheet(i);
            // An empty name would leave the library to make one up.
            lxw_worksheet* ws =
                Sheet.Name().trimmed().isEmpty() ? nullptr : workbook_add_worksheet(FOut, FStr(Sheet.Name()));
            // The library also answers with null when it refuses a name, for example one that is
            // too long, holds a forbidden character or is already taken, so those cases end here
            // too.
            if (!ws)
                throw std::runtime_error("The sheet name \"" + Sheet.Name().toStdString()
                                         + "\" cannot be used in a workbook");
            WriteSheet(Sheet, ws);
            // Being active comes before being hidden: a sheet marked as both is activated and
            // stays visible, since a workbook must open on a sheet that can be seen.
            if (i == FBook.ActiveSheet())
                worksheet_activate(ws);
            else if (Sheet.Hidden())
                worksheet_hide(ws);
            if (Sheet.HideZeros())
                worksheet_hide_zero(ws);
            if (Sheet.HideGridLines())
                worksheet_gridlines(ws, LXW_HIDE_ALL_GRIDLINES);
        }
        // Names come after the last sheet because the library looks up the sheet of a local name,
        // such as Sheet1!Rate, among those already added. RefersTo is given the equals sign in
        // front that the library's formula text carries.
        for (const TXLDefinedName& n : FBook.DefinedNames())
            XlsxCheck(workbook_define_name(FOut, FStr(n.Name), FStr(u'=' + n.RefersTo)),
                      "Defining a name");
        // Every text is placed: the index is not held while the rows are
        // written.
        FSharedStrings = {};
    }

private:
    // The library format for an index of the model, made on first use and then shared by every
    // cell with that index. A negative index means no format of its own. The result may be null,
    // which the library takes as its default style, so callers must allow for it.
    lxw_format* Format(int Index)
    {
        if (Index < 0)
            return FDefault ? FDefault : (FDefault = DefaultFormat());
        auto& Slot = FFormats[Index];
        if (!Slot) {
            Slot = workbook_add_format(FOut);
            // A copy is taken so that a missing font name or size can be filled from the
            // workbook's defaults without touching the model. Otherwise such a cell would show the
            // library's default font in a workbook that uses another.
            TXLCellFormat f = FBook.FormatAt(Index);
            if (f.FontName.isEmpty())
                f.FontName = FBook.DefaultFontName();
            if (f.FontSize <= 0)
                f.FontSize = FBook.DefaultFontSize();
            XlsxApplyFormat(Slot, f, FStr);
        }
        return Slot;
    }

    // Calibri 11 is the library's own default font, so for that no format is needed and null
    // stands for style 0. With another default font, cells without a format need a real one that
    // names it.
    lxw_format* DefaultFormat()
    {
        if (FBook.DefaultFontName() == QStringLiteral("Calibri") && FBook.DefaultFontSize() == 11)
            return nullptr;
        lxw_format* f = workbook_add_format(FOut);
        format_set_font_name(f, FStr(FBook.DefaultFontName()));
        format_set_font_size(f, FBook.DefaultFontSize());
        return f;
    }

    // One format per run: the cell's font with the run's changes.
    lxw_format* RunFormat(const TXLRichRun& Run, int CellFormat)
    {
        // Only the font fields are copied from the cell, as a run of text has no fill, border or
        // number format of its own.
        TXLCellFormat Font;
        if (CellFormat >= 0) {
            const TXLCellFormat& c = FBook.FormatAt(CellFormat);
            Font.FontName = c.FontName;
            Font.FontSize = c.FontSize;
            Font.Bold = c.Bold;
            Font.Italic = c.Italic;
            Font.Underline = c.Underline;
            Font.FontColour = c.FontColour;
        }
        Font.FontName = Font.FontName.isEmpty() ? FBook.DefaultFontName() : Font.FontName;
        // The run's size comes first, then the cell's, then the workbook's default: a run of 0 in
        // a cell of 10 gives 10, and where both are 0 a default of 11 is used.
        Font.FontSize = Run.Size > 0 ? Run.Size : (Font.FontSize > 0 ? Font.FontSize : FBook.DefaultFontSize());
        // A run can add bold, italic or underline to the cell's font but cannot take them away: a
        // plain run in a bold cell stays bold.
        Font.Bold = Font.Bold || Run.Bold;
        Font.Italic = Font.Italic || Run.Italic;
        Font.Underline = Font.Underline || Run.Underline;
        // The key must hold every property that XlsxApplyFont can set for a run. One left out
        // would make runs that differ in it share the format of whichever came first.
        const QString Key = QStringLiteral("%1|%2|%3%4%5|%6").arg(Font.FontName).arg(Font.FontSize)
                                .arg(Font.Bold).arg(Font.Italic).arg(Font.Underline).arg(Font.FontColour);
        auto& Slot = FRunFormats[Key];
        if (!Slot) {
            Slot = workbook_add_format(FOut);
            XlsxApplyFont(Slot, Font, FStr);
        }
        return Slot;
    }

    // The style of a format as the rows give it.
    int32_t Xf(int Index)
    {
        // The rows are written outside the library and need the style's number itself. Asking the
        // library for it also enters the format among the workbook's used styles, so a format met
        // only in planned cells still reaches the styles part. This has to happen before the
        // workbook is closed. A null format is style 0.
        const auto It = FXf.find(Index);
        if (It != FXf.end())
            return It->second;
        lxw_format* f = Format(Index);
        const int32_t Id = f ? lxw_format_get_xf_index(f) : 0;
        FXf.emplace(Index, Id);
        return Id;
    }

    // The text's place in the shared strings, found first among the texts
    // already placed (a workbook repeats its texts down the columns); the
    // strings' count of uses, which the part states, counts it as the
    // library would.
    uint32_t SharedString(const QString& Text)
    {
        // A text in three cells has to count three uses but only one entry. The first goes through
        // lxw_get_sst_index, which counts it; the two repeats are found here and raise the count
        // by hand.
        if (const auto Known = FSharedStrings.constFind(Text); Known != FSharedStrings.cend()) {
            ++FOut->sst->string_count;
            return Known.value();
        }
        std::string Utf8;
        XlsxAppendXmlText(Utf8, Text, false);
        // The library's own limit of a cell's text, counted as it counts
        // (characters of UTF-8).
        constexpr qsizetype MaxText = 32767;
        // The byte count is tested first because it is cheap: a text of no more than 32767 bytes
        // cannot have more characters than that. Beyond it, the bytes that start a character are
        // counted. In "é", stored as C3 A9, the second byte has the top bits 10 and is skipped,
        // which leaves one character.
        if (Utf8.size() > size_t(MaxText)
            && std::count_if(Utf8.begin(), Utf8.end(), [](char c) { return (uchar(c) & 0xC0) != 0x80; }) > MaxText)
            XlsxCheck(LXW_ERROR_MAX_STRING_LENGTH_EXCEEDED, "Writing a cell");
        struct sst_element* e = lxw_get_sst_index(FOut->sst, Utf8.c_str(), LXW_FALSE);
        if (!e)
            XlsxCheck(LXW_ERROR_MEMORY_MALLOC_FAILED, "Writing a cell");
        FSharedStrings.insert(Text, e->index);
        return e->index;
    }

    // How the rows write the cell, added to the sheet's plan; a cell of
    // several runs of rich text the library writes itself.
    void PlanCell(TXlsxSheetPlan& Sheet, lxw_worksheet* ws, int Row, int Col, const TXLCell& Cell)
    {
        // Row and Col count from 1, and the plan keeps them that way; only calls into the library
        // subtract 1. The limits are tested here because a planned cell does not pass through the
        // library's own check. Row 1048576 is the last one accepted.
        TXlsxCellPlan Plan;
        Plan.Row = Row;
        Plan.Col = Col;
        if (Row < 1 || Col < 1 || lxw_row_t(Row - 1) >= LXW_ROW_MAX || lxw_col_t(Col - 1) >= LXW_COL_MAX)
            XlsxCheck(LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE, "Writing a cell");
        const TXLValue& v = Cell.Value;
        // A blank without a format is no cell at all.
        const auto Blank = [&] {
            // Format gives null only when the cell has no format and the default font is the
            // library's own. An empty text without a format is therefore dropped in a Calibri 11
            // workbook, but kept as a styled blank where the default font differs.
            if (!Format(Cell.FormatIndex))
                return;
            Plan.Xf = Xf(Cell.FormatIndex);
            Plan.Kind = TXlsxCellKind::Blank;
            Sheet.Add(Plan);
        };
        switch (v.Kind()) {
        case TXLValueKind::Empty:
            if (Cell.FormatIndex >= 0)
                Blank();
            return;
        // A date is stored as a bare number; only the cell's number format makes it read as a
        // date.
        case TXLValueKind::Number:
        case TXLValueKind::Date:
            Plan.Kind = TXlsxCellKind::Number;
            Plan.Number = v.Number();
            break;
        case TXLValueKind::Boolean:
            Plan.Kind = TXlsxCellKind::Boolean;
            Plan.Number = v.Number();
            break;
        // An error value that is not a formula's result goes in as ordinary text. An empty text
        // becomes a blank, so that a coloured or bordered cell keeps its looks without an entry in
        // the shared strings.
        case TXLValueKind::Text:
        case TXLValueKind::Rtf:
        case TXLValueKind::Error:
            if (v.Text().isEmpty()) {
                Blank();
                return;
            }
            Plan.Kind = TXlsxCellKind::SharedString;
            Plan.String = SharedString(v.Text());
            break;
        case TXLValueKind::RichText: {
            QList<TXLRichRun> Runs;
            for (const TXLRichRun& Run : v.Runs())
                if (!Run.Text.isEmpty())
                    Runs.append(Run);
            // The library refuses an empty run and needs at least two runs for a rich string.
            // After the empty ones are dropped, a single run left over becomes a plain shared
            // string, and none at all a blank.
            if (Runs.size() < 2) {
                if (Runs.isEmpty()) {
                    Blank();
                    return;
                }
                Plan.Kind = TXlsxCellKind::SharedString;
                Plan.String = SharedString(Runs.first().Text);
                break;
            }
            const lxw_row_t r = lxw_row_t(Row - 1);
            const lxw_col_t c = lxw_col_t(Col - 1);
            // The vector gets its full size at once because the list of pointers refers to its
            // elements; growing it later would leave them dangling.
            std::vector<lxw_rich_string_tuple> Tuples(size_t(Runs.size()));
            std::vector<lxw_rich_string_tuple*> Pointers;
            for (qsizetype i = 0; i < Runs.size(); ++i) {
                Tuples[size_t(i)].format = RunFormat(Runs.at(i), Cell.FormatIndex);
                Tuples[size_t(i)].string = const_cast<char*>(FStr.Cell(Runs.at(i).Text));
                Pointers.push_back(&Tuples[size_t(i)]);
            }
            // The library finds the end of the list by this null pointer.
            Pointers.push_back(nullptr);
            // No plan entry is added for this cell. It lies in the rows the library writes, from
            // which FinishSheet reads it back and joins it with the planned ones.
            XlsxCheck(worksheet_write_rich_string(ws, r, c, Pointers.data(), Format(Cell.FormatIndex)),
                      "Writing a cell");
            return;
        }
        case TXLValueKind::Formula: {
            // The type of the result decides how the row states the formula's stored value: texts,
            // booleans and errors go one way, and every other result, an empty one included, is
            // treated as a number.
            const TXLValueKind Result = v.Result().Kind();
            Plan.Kind = Result == TXLValueKind::Text || Result == TXLValueKind::Rtf ||
                                Result == TXLValueKind::Boolean || Result == TXLValueKind::Error
                            ? TXlsxCellKind::FormulaText
                            : TXlsxCellKind::FormulaNumber;
            // The plan keeps only the address of the model's cell, so formula and result are not
            // copied.
            Plan.Cell = &Cell;
            break;
        }
        }
        // Reached by numbers, booleans, plain strings and formulas. A cell without a format gets
        // the default style here, which is 0 unless the workbook has another default font.
        Plan.Xf = Xf(Cell.FormatIndex);
        Sheet.Add(Plan);
    }

    // Hands one sheet to the library and fills its plan. The model's rows and columns count from 1
    // and the library's from 0, hence the - 1 at nearly every call. A refusal by the library
    // throws and ends the whole save.
    void WriteSheet(const TWorksheet& Sheet, lxw_worksheet* ws)
    {
        for (const auto& [Col, Width] : Sheet.ColumnWidths())
            XlsxCheck(worksheet_set_column(ws, lxw_col_t(Col - 1), lxw_col_t(Col - 1), Width, nullptr),
                      "Setting a column width");
        // The row heights go into the rows (XlsxSheetRows).
        for (const auto& [Row, Height] : Sheet.RowHeights())
            if (Row < 1 || lxw_row_t(Row - 1) >= LXW_ROW_MAX)
                XlsxCheck(LXW_ERROR_WORKSHEET_INDEX_OUT_OF_RANGE, "Setting a row height");

        // Merged blocks first: the library fills them with blanks, which
        // the cells' own values then replace.
        for (const TXLRange& m : Sheet.Merges()) {
            // The block takes the format of its top left cell, found in the model, or -1 when that
            // cell does not exist. Its text is given as empty because the value arrives later with
            // the cell itself. The library refuses to merge a single cell, so such a range makes
            // the save fail.
            const auto It = Sheet.Cells().find({m.Top, m.Left});
            const int Fmt = It == Sheet.Cells().end() ? -1 : It->second.FormatIndex;
            XlsxCheck(worksheet_merge_range(ws, lxw_row_t(m.Top - 1), lxw_col_t(m.Left - 1),
                                            lxw_row_t(m.Bottom - 1), lxw_col_t(m.Right - 1), "",
                                            Format(Fmt)),
                      "Merging cells");
        }
        // The plain cells are written into the rows once the library has
        // written its package; the tables' header and total cells are
        // the library's.
        std::set<std::pair<int, int>> TableCells;
        // For a table over A1:C5 whose total row has only a function in column C, the set holds
        // A1, B1, C1 and C5. A5 and B5 are planned like other cells, because the library writes
        // nothing there and their content would be lost.
        for (const TXLTable& t : Sheet.Tables()) {
            for (int c = t.Range.Left; c <= t.Range.Right; ++c)
                TableCells.insert({t.Range.Top, c});
            if (t.TotalRow)
                for (int i = 0; i < t.Columns.size() && t.Range.Left + i <= t.Range.Right; ++i)
                    if (t.Columns.at(i).TotalFunction != TXLTotalFunction::None || !t.Columns.at(i).TotalLabel.isEmpty())
                        TableCells.insert({t.Range.Bottom, t.Range.Left + i});
        }
        // Every sheet gets a plan, even one without cells, so that plans and sheets keep the same
        // numbering. The reference is good only until the next sheet adds its own plan.
        TXlsxSheetPlan& Plan = FPlans.emplace_back();
        Plan.Cells.reserve(Sheet.Cells().size());
        for (const auto& [Key, Cell] : Sheet.Cells())
            if (TableCells.empty() || !TableCells.count(Key))
                PlanCell(Plan, ws, Key.first, Key.second, Cell);

        for (const auto& [Key, Text] : Sheet.Comments()) {
            lxw_comment_options Options{};
            // The box fitted to the text.
            int Longest = 0;
            const QStringList Lines = Text.split(u'\n');
            for (const QString& Line : Lines)
                Longest = std::max(Longest, int(Line.size()));
            // About 7 pixels for each character of the longest line and 16 for each line, plus a
            // margin. A longest line of 20 characters gives 20 * 7 + 16 = 156 wide; 5 characters
            // give 51, raised to 128. Three lines give 64, raised to 74. The upper limits keep a
            // long text from covering the sheet.
            Options.width = uint16_t(std::clamp(Longest * 7 + 16, 128, 480));
            Options.height = uint16_t(std::clamp(int(Lines.size()) * 16 + 16, 74, 600));
            XlsxCheck(worksheet_write_comment_opt(ws, lxw_row_t(Key.first - 1),
                                                  lxw_col_t(Key.second - 1), FStr(Text), &Options),
                      "Writing a comment");
        }

        for (const TXLValidation& v : Sheet.Validations()) {
            lxw_data_validation d{};
            // Rules without a source are input prompts: any value passes.
            d.validate = LXW_VALIDATION_TYPE_ANY;
            // Only a list with a source restricts the input. The source is passed as a formula, so
            // it can be a range or a name, and needs the equals sign in front.
            if (v.Type == xvtList && !v.Source.isEmpty()) {
                d.validate = LXW_VALIDATION_TYPE_LIST_FORMULA;
                d.value_formula = const_cast<char*>(FStr(u'=' + v.Source));
            }
            // Both states are set explicitly, because the library reads a field left at zero as
            // "default", which is on for these switches. A plain false would not turn anything
            // off.
            d.ignore_blank = v.IgnoreEmpty ? LXW_VALIDATION_ON : LXW_VALIDATION_OFF;
            d.show_input = v.ShowInput ? LXW_VALIDATION_ON : LXW_VALIDATION_OFF;
            d.show_error = v.ShowError ? LXW_VALIDATION_ON : LXW_VALIDATION_OFF;
            d.dropdown = v.InCellDropDown ? LXW_VALIDATION_ON : LXW_VALIDATION_OFF;
            // The library rejects titles over 32 characters and messages over 255. Longer ones are
            // cut here so that one long prompt does not make the save fail.
            if (!v.PromptTitle.isEmpty()) d.input_title = const_cast<char*>(FStr(v.PromptTitle.left(32)));
            if (!v.Prompt.isEmpty()) d.input_message = const_cast<char*>(FStr(v.Prompt.left(255)));
            if (!v.ErrorTitle.isEmpty()) d.error_title = const_cast<char*>(FStr(v.ErrorTitle.left(32)));
            if (!v.ErrorText.isEmpty()) d.error_message = const_cast<char*>(FStr(v.ErrorText.left(255)));
            XlsxCheck(worksheet_data_validation_range(ws, lxw_row_t(v.Range.Top - 1),
                                                      lxw_col_t(v.Range.Left - 1),
                                                      lxw_row_t(v.Range.Bottom - 1),
                                                      lxw_col_t(v.Range.Right - 1), &d),
                      "Adding a data validation");
        }

        for (const TXLConditionalFormat& cf : Sheet.ConditionalFormats()) {
            // A rule without ranges applies nowhere, and the code below takes the first range
            // without asking whether there is one.
            if (cf.Ranges.isEmpty())
                continue;
            lxw_conditional_format c{};
            c.type = cf.Kind == TXLConditionKind::Formula ? LXW_CONDITIONAL_TYPE_FORMULA
                                                          : LXW_CONDITIONAL_TYPE_CELL;
            c.criteria = cf.Kind == TXLConditionKind::Formula ? 0 : XlsxCriteria(cf.Operator);
            c.value_string = const_cast<char*>(FStr(cf.Value));
            // Each rule gets a format of its own and bypasses Format, which would fill in the
            // default font name and size. A conditional format should hold only the properties it
            // changes on top of the cell's own.
            lxw_format* f = workbook_add_format(FOut);
            XlsxApplyFormat(f, cf.Format, FStr);
            c.format = f;
            QStringList All;
            for (const TXLRange& r : cf.Ranges)
                All << XlsxRangeText(r);
            // The ranges are joined with spaces into a single text so that one rule covers them
            // all. The library still needs one range in the call itself, for which the first is
            // used.
            if (cf.Ranges.size() > 1)
                c.multi_range = const_cast<char*>(FStr(All.join(u' ')));
            const TXLRange& First = cf.Ranges.first();
            XlsxCheck(worksheet_conditional_format_range(ws, lxw_row_t(First.Top - 1),
                                                         lxw_col_t(First.Left - 1),
                                                         lxw_row_t(First.Bottom - 1),
                                                         lxw_col_t(First.Right - 1), &c),
                      "Adding a conditional format");
        }

        for (const TXLTable& t : Sheet.Tables()) {
            // Without names of their own the header row's texts become the
            // column names, so that the table and its cells agree.
            const int ColumnCount = t.Range.Right - t.Range.Left + 1;
            // Sized before the loop, because ColPointers keeps the address of each element.
            std::vector<lxw_table_column> Cols(static_cast<size_t>(ColumnCount));
            std::vector<lxw_table_column*> ColPointers;
            QSet<QString> Used;
            for (int i = 0; i < ColumnCount; ++i) {
                lxw_table_column& Col = Cols[size_t(i)];
                // The table may span more columns than it describes; for those beyond the list
                // Given is null and the header comes from the sheet's cell.
                const TXLTableColumn* Given = i < t.Columns.size() ? &t.Columns.at(i) : nullptr;
                QString Header = Given ? Given->Name : Sheet.Value(t.Range.Top, t.Range.Left + i).AsText();
                if (Header.isEmpty())
                    Header = QStringLiteral("Column%1").arg(i + 1);
                // Column names must differ, as spreadsheet programs require.
                const QString Base = Header;
                // The comparison ignores case. Three columns named "Total" become "Total",
                // "Total2" and "Total3": for the third, n = 2 gives a name already used and n = 3
                // a free one. The number is added to Base each time, so the digits do not pile up.
                for (int n = 2; Used.contains(Header.toLower()); ++n)
                    Header = Base + QString::number(n);
                Used.insert(Header.toLower());
                Col.header = const_cast<char*>(FStr(Header));
                const auto It = Sheet.Cells().find({t.Range.Top, t.Range.Left + i});
                if (It != Sheet.Cells().end() && It->second.FormatIndex >= 0)
                    Col.header_format = Format(It->second.FormatIndex);
                if (t.TotalRow && Given) {
                    const auto Total = Sheet.Cells().find({t.Range.Bottom, t.Range.Left + i});
                    // The function's number is passed to the library as it stands, so the model's
                    // functions must be numbered like the library's. The result stored in the
                    // model goes along as the value shown until the sheet is recalculated. A
                    // function wins over a label when a column has both.
                    if (Given->TotalFunction != TXLTotalFunction::None) {
                        Col.total_function = uint8_t(Given->TotalFunction);
                        if (Total != Sheet.Cells().end())
                            Col.total_value = Total->second.Value.Result().Number();
                    } else if (!Given->TotalLabel.isEmpty()) {
                        Col.total_string = const_cast<char*>(FStr(Given->TotalLabel));
                    }
                    if (Total != Sheet.Cells().end() && Total->second.FormatIndex >= 0)
                        Col.format = Format(Total->second.FormatIndex);
                }
                ColPointers.push_back(&Col);
            }
            // The library expects the list of columns to end with a null pointer. The columns' own
            // formulas are not passed here; XlsxFinishPackage puts them into the saved table
            // parts.
            ColPointers.push_back(nullptr);
            lxw_table_options Options{};
            if (!t.Name.isEmpty())
                Options.name = const_cast<char*>(FStr(t.Name));
            Options.style_type = LXW_TABLE_STYLE_TYPE_MEDIUM;
            Options.style_type_number = uint8_t(t.StyleNumber);
            Options.total_row = t.TotalRow ? LXW_TRUE : LXW_FALSE;
            Options.columns = ColPointers.data();
            XlsxCheck(worksheet_add_table(ws, lxw_row_t(t.Range.Top - 1), lxw_col_t(t.Range.Left - 1),
                                          lxw_row_t(t.Range.Bottom - 1), lxw_col_t(t.Range.Right - 1),
                                          &Options),
                      "Adding a table");
        }

        const TXLPageSetup& p = Sheet.PageSetup();
        lxw_header_footer_options HeaderOptions{};
        // A negative margin means that none was given; the calls below then choose the variant
        // without options, and the library keeps its default.
        HeaderOptions.margin = p.MarginHeader;
        lxw_header_footer_options FooterOptions{};
        FooterOptions.margin = p.MarginFooter;
        if (!p.Header.isEmpty())
            XlsxCheck(p.MarginHeader >= 0 ? worksheet_set_header_opt(ws, FStr(p.Header), &HeaderOptions)
                                          : worksheet_set_header(ws, FStr(p.Header)),
                      "Setting the page header");
        if (!p.Footer.isEmpty())
            XlsxCheck(p.MarginFooter >= 0 ? worksheet_set_footer_opt(ws, FStr(p.Footer), &FooterOptions)
                                          : worksheet_set_footer(ws, FStr(p.Footer)),
                      "Setting the page footer");
        // The library takes the header and footer margins only with a
        // header or footer text; a page without one keeps its margin all
        // the same.
        if (p.MarginHeader >= 0)
            ws->margin_header = p.MarginHeader;
        if (p.MarginFooter >= 0)
            ws->margin_footer = p.MarginFooter;
        // All four are passed as soon as one is set, since the library leaves a margin alone when
        // it is given a negative value.
        if (p.MarginLeft >= 0 || p.MarginRight >= 0 || p.MarginTop >= 0 || p.MarginBottom >= 0)
            worksheet_set_margins(ws, p.MarginLeft, p.MarginRight, p.MarginTop, p.MarginBottom);
        if (p.ClearPrintOptions) {
            ws->print_gridlines = LXW_FALSE;
            ws->print_headers = LXW_FALSE;
        }
        if (p.View == xvtPageLayout)
            worksheet_set_page_view(ws);
        // Zooms outside 10 to 400 are not accepted by the format, so they are ignored and the
        // sheet opens at 100.
        if (p.Zoom != 100 && p.Zoom >= 10 && p.Zoom <= 400)
            worksheet_set_zoom(ws, uint16_t(p.Zoom));
        // The scale first: the library switches fitting off when it is set,
        // and a sheet may keep both (fitting wins where it is on).
        if (p.PrintScale != 100 && p.PrintScale >= 10 && p.PrintScale <= 400)
            worksheet_set_print_scale(ws, uint16_t(p.PrintScale));
        if (p.FitToPage)
            worksheet_fit_to_pages(ws, uint16_t(p.PagesWide), uint16_t(p.PagesTall));
        if (p.HorizontalDpi > 0)
            ws->horizontal_dpi = uint16_t(p.HorizontalDpi);
        if (p.VerticalDpi > 0)
            ws->vertical_dpi = uint16_t(p.VerticalDpi);
        if (p.Landscape)
            worksheet_set_landscape(ws);
        if (p.PaperSize > 0)
            worksheet_set_paper(ws, uint8_t(p.PaperSize));

        // The frozen row is the first one that scrolls, counted from 1. A value of 3 with no
        // frozen column gives the library row 2 and column 0, which keeps rows 1 and 2 in place.
        // Values of 0 and 1 both mean that nothing is frozen in that direction.
        if (Sheet.FrozenRow() > 1 || Sheet.FrozenColumn() > 1)
            worksheet_freeze_panes(ws, lxw_row_t(std::max(Sheet.FrozenRow(), 1) - 1),
                                   lxw_col_t(std::max(Sheet.FrozenColumn(), 1) - 1));
        // The library takes at most 1,023 breaks of each kind, as the format
        // does; the lists end with a zero.
        auto Breaks = [](const QList<int>& List, auto Zero) {
            // A break at 1 must be dropped: it would become 0, which the library reads as the end
            // of the list, and the breaks after it would be lost. The list 1, 11, 21 comes out as
            // 10, 20, 0.
            std::vector<decltype(Zero)> v;
            for (int b : List)
                if (b > 1 && v.size() < 1023)
                    v.push_back(decltype(Zero)(b - 1));
            v.push_back(Zero);
            return v;
        };
        if (!p.RowBreaks.isEmpty()) {
            std::vector<lxw_row_t> v = Breaks(p.RowBreaks, lxw_row_t(0));
            XlsxCheck(worksheet_set_h_pagebreaks(ws, v.data()), "Setting the page breaks");
        }
        if (!p.ColumnBreaks.isEmpty()) {
            std::vector<lxw_col_t> v = Breaks(p.ColumnBreaks, lxw_col_t(0));
            XlsxCheck(worksheet_set_v_pagebreaks(ws, v.data()), "Setting the page breaks");
        }
        if (p.PrintArea.Top > 0)
            XlsxCheck(worksheet_print_area(ws, lxw_row_t(p.PrintArea.Top - 1), lxw_col_t(p.PrintArea.Left - 1),
                                           lxw_row_t(p.PrintArea.Bottom - 1), lxw_col_t(p.PrintArea.Right - 1)),
                      "Setting the print area");
        // A last row that is unset or lies before the first is raised to the first, so the title
        // is then that single row. The columns below are treated the same way.
        if (p.PrintTitleFirstRow > 0)
            XlsxCheck(worksheet_repeat_rows(ws, lxw_row_t(p.PrintTitleFirstRow - 1),
                                            lxw_row_t(std::max(p.PrintTitleLastRow, p.PrintTitleFirstRow) - 1)),
                      "Setting the print titles");
        if (p.PrintTitleFirstColumn > 0)
            XlsxCheck(worksheet_repeat_columns(
                          ws, lxw_col_t(p.PrintTitleFirstColumn - 1),
                          lxw_col_t(std::max(p.PrintTitleLastColumn, p.PrintTitleFirstColumn) - 1)),
                      "Setting the print titles");
    }

    const TWorkbook& FBook;
    lxw_workbook* FOut;
    // Lives as long as the writer, which XlsxPackageBytes keeps until after the library has closed
    // its file. The texts handed over thus remain readable while the library writes.
    XlsxStrings FStr;
    std::unordered_map<int, lxw_format*> FFormats;
    QHash<QString, lxw_format*> FRunFormats;
    QHash<QString, uint32_t> FSharedStrings;
    // Null both before first use and when the library's own default will do; in the second case
    // Format simply asks DefaultFormat again.
    lxw_format* FDefault = nullptr;
    std::unordered_map<int, int32_t> FXf;
    std::vector<TXlsxSheetPlan> FPlans;

public:
    // Per sheet, how its cells go into the rows.
    std::vector<TXlsxSheetPlan>& Plans() { return FPlans; }
};

// --- What the library cannot write, set in the saved package

using XlsxPart = std::unique_ptr<pugi::xml_document>;

// Same exchange of red and blue as in XlsxColour, but as text with a full alpha in front: 0x0000FF
// gives "FFFF0000". Black needs no special value here.
QString XlsxArgb(TColor c)
{
    const uint32_t Rgb = ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
    return QStringLiteral("FF%1").arg(Rgb, 6, 16, QChar(u'0')).toUpper();
}

const char* XlsxLineStyle(TXLSLineType t)
{
    // Indexed by the line type's number, so the order of the names must follow that numbering. A
    // number outside the list is moved to its nearest end.
    static const char* const Names[] = {
        "none", "thin", "medium", "dashed", "dotted", "thick", "double", "hair", "mediumDashed",
        "dashDot", "mediumDashDot", "dashDotDot", "mediumDashDotDot", "slantDashDot"};
    return Names[std::clamp(int(t), 0, int(std::size(Names)) - 1)];
}

// Sets the list's count attribute and returns the index of its last child. Called straight after
// one child is appended, it gives that child's id: with three fonts it writes 3 and returns 2. An
// empty list gives -1.
int XlsxCountUp(pugi::xml_node List)
{
    const int n = int(std::distance(List.children().begin(), List.children().end()));
    xlsx::SetAttr(List, "count", QString::number(n));
    return n - 1;
}

// The built-in styles as cell-style formats: each takes the workbook's
// normal font, with its own font, fill, border and number format added.
void XlsxWriteBuiltInStyles(const TWorkbook& Book, pugi::xml_document& Styles)
{
    pugi::xml_node Sheet = Styles.document_element();
    const char* const Order[] = {"numFmts", "fonts", "fills", "borders", "cellStyleXfs", "cellXfs",
                                 "cellStyles", "dxfs", "tableStyles", "colors", "extLst"};
    // The list of that name, created if missing. The format prescribes the order of these
    // elements, so a new one goes before the first later one that exists: without numFmts in the
    // part, it is placed before fonts. Name must be one of those in Order.
    auto List = [&](const char* Name) {
        pugi::xml_node n = Sheet.child(Name);
        if (n)
            return n;
        const auto Pos = std::find_if(std::begin(Order), std::end(Order),
                                      [&](const char* o) { return std::strcmp(o, Name) == 0; });
        for (auto It = Pos + 1; It != std::end(Order); ++It)
            if (pugi::xml_node After = Sheet.child(*It))
                return Sheet.insert_child_before(Name, After);
        return Sheet.append_child(Name);
    };
    pugi::xml_node NumFmts = List("numFmts"), Fonts = List("fonts"), Fills = List("fills");
    pugi::xml_node Borders = List("borders"), StyleXfs = List("cellStyleXfs"), CellStyles = List("cellStyles");
    // Ids below 164 are reserved for built-in number formats. New ones continue after the highest
    // in the part: if that is 166, the next is 167.
    int NextNumFmt = 164;
    for (pugi::xml_node f : NumFmts.children("numFmt"))
        NextNumFmt = std::max(NextNumFmt, f.attribute("numFmtId").as_int() + 1);
    const pugi::xml_node NormalFont = Fonts.first_child();
    for (const auto& [Id, Style] : Book.BuiltInStyles()) {
        const QString Name = BuiltInStyleName(Id);
        if (Name.isEmpty())
            continue;
        // A style of that name already there is replaced.
        for (pugi::xml_node c : CellStyles.children("cellStyle"))
            if (c.attribute("builtinId").as_int(-1) == Id) {
                CellStyles.remove_child(c);
                break;
            }
        pugi::xml_node Xf = StyleXfs.append_child("xf");
        int NumFmt = 0;
        if (!Style.NumberFormat.isEmpty()) {
            NumFmt = BuiltInNumFmtID(Style.NumberFormat);
            // A negative id means the code is not a built-in one. The part is then searched for
            // the same code before a new entry is made, so styles with the same number format
            // share it.
            for (pugi::xml_node f : NumFmts.children("numFmt"))
                if (NumFmt < 0 && xlsx::Str(f.attribute("formatCode")) == Style.NumberFormat)
                    NumFmt = f.attribute("numFmtId").as_int();
            if (NumFmt < 0) {
                NumFmt = NextNumFmt++;
                pugi::xml_node f = NumFmts.append_child("numFmt");
                xlsx::SetAttr(f, "numFmtId", QString::number(NumFmt));
                xlsx::SetAttr(f, "formatCode", Style.NumberFormat);
            }
        }
        int FontId = 0;
        // A style that says nothing about the font keeps font 0, the workbook's normal one.
        // Otherwise a copy of that font is changed, so whatever the style leaves open follows the
        // normal font.
        if (Style.FontColour != clNone || Style.AutomaticFontColour || !Style.FontName.isEmpty()
            || Style.FontSize > 0 || Style.FontFamily >= 0) {
            pugi::xml_node Font = NormalFont ? Fonts.append_copy(NormalFont) : Fonts.append_child("font");
            auto Set = [&](const char* Element, const QString& Value) {
                pugi::xml_node n = Font.child(Element);
                if (!n)
                    n = Font.append_child(Element);
                xlsx::SetAttr(n, "val", Value);
            };
            if (Style.FontSize > 0) Set("sz", xlsx::GeneralNumber(Style.FontSize));
            if (!Style.FontName.isEmpty()) Set("name", Style.FontName);
            if (Style.FontFamily >= 0) Set("family", QString::number(Style.FontFamily));
            if (Style.FontColour != clNone || Style.AutomaticFontColour) {
                // The copy may carry a theme colour, which must not remain beside the new one, so
                // the element is replaced whole. It goes directly after the size, where a font's
                // colour belongs.
                Font.remove_child("color");
                pugi::xml_node c = Font.insert_child_after("color", Font.child("sz"));
                if (Style.AutomaticFontColour)
                    xlsx::SetAttr(c, "auto", "1");
                else
                    xlsx::SetAttr(c, "rgb", XlsxArgb(Style.FontColour));
                // The font no longer follows the theme.
                Font.remove_child("scheme");
            }
            FontId = XlsxCountUp(Fonts);
        }
        int FillId = 0;
        if (Style.FillColour != clNone) {
            pugi::xml_node p = Fills.append_child("fill").append_child("patternFill");
            xlsx::SetAttr(p, "patternType", "solid");
            xlsx::SetAttr(p.append_child("fgColor"), "rgb", XlsxArgb(Style.FillColour));
            xlsx::SetAttr(p.append_child("bgColor"), "indexed", "64");
            FillId = XlsxCountUp(Fills);
        }
        int BorderId = 0;
        // Edges and Names below run in the same order, which is also the order the format wants
        // inside a border. An edge without a line still gets its empty element.
        const TXLBorder* Edges[] = {&Style.Left, &Style.Right, &Style.Top, &Style.Bottom};
        if (std::any_of(std::begin(Edges), std::end(Edges), [](const TXLBorder* b) { return b->LineType != xltNone; })) {
            pugi::xml_node b = Borders.append_child("border");
            const char* const Names[] = {"left", "right", "top", "bottom"};
            for (int i = 0; i < 4; ++i) {
                pugi::xml_node e = b.append_child(Names[i]);
                if (Edges[i]->LineType == xltNone)
                    continue;
                xlsx::SetAttr(e, "style", XlsxLineStyle(Edges[i]->LineType));
                pugi::xml_node c = e.append_child("color");
                if (Edges[i]->Colour == clNone)
                    xlsx::SetAttr(c, "auto", "1");
                else
                    xlsx::SetAttr(c, "rgb", XlsxArgb(Edges[i]->Colour));
            }
            b.append_child("diagonal");
            BorderId = XlsxCountUp(Borders);
        }
        // An id of 0 points to the first entry of its list and means that the style adds nothing
        // of that kind. The apply attributes are therefore set only for ids other than 0.
        xlsx::SetAttr(Xf, "numFmtId", QString::number(NumFmt));
        xlsx::SetAttr(Xf, "fontId", QString::number(FontId));
        xlsx::SetAttr(Xf, "fillId", QString::number(FillId));
        xlsx::SetAttr(Xf, "borderId", QString::number(BorderId));
        if (NumFmt) xlsx::SetAttr(Xf, "applyNumberFormat", "1");
        if (FontId) xlsx::SetAttr(Xf, "applyFont", "1");
        if (FillId) xlsx::SetAttr(Xf, "applyFill", "1");
        if (BorderId) xlsx::SetAttr(Xf, "applyBorder", "1");
        // This style's xf is still the last in the list, as each pass of the loop appends exactly
        // one, so the returned index is its own.
        const int XfId = XlsxCountUp(StyleXfs);
        pugi::xml_node c = CellStyles.append_child("cellStyle");
        xlsx::SetAttr(c, "name", Name);
        xlsx::SetAttr(c, "xfId", QString::number(XfId));
        xlsx::SetAttr(c, "builtinId", QString::number(Id));
        xlsx::SetAttr(c, "customBuiltin", "1");
    }
    // List may have created the element only for this function; if no number format was added, it
    // is taken out again.
    if (NumFmts.first_child())
        XlsxCountUp(NumFmts);
    else
        Sheet.remove_child(NumFmts);
    XlsxCountUp(CellStyles);
}

// What of a sheet the library cannot write: the default width, the header
// and footer options, the page-break view, the views' zooms, the ruler and
// the white space.
bool SheetNeedsFinishing(const TWorksheet& s)
{
    // FinishSheet parses and saves the part as a document only when this is true. A new setting
    // handled there has to be tested here as well, or it is skipped on sheets that need nothing
    // else.
    const TXLPageSetup& p = s.PageSetup();
    return s.DefaultColumnWidth() > 0 || !p.HeaderFooterAlignWithMargins || !p.HeaderFooterScaleWithDoc
           || p.View == xvtPageBreak || p.Zoom != 100 || p.ZoomNormal > 0 || p.ZoomPageLayout > 0 || p.ZoomPageBreak > 0
           || !p.ShowRuler || !p.ShowWhiteSpace;
}

XlsxPart ParseOwnPart(const QByteArray& Data, const QString& Name)
{
    XlsxPart Doc = xlsx::ParsePart(Data);
    if (!Doc)
        throw std::runtime_error("The saved workbook has no readable part " + Name.toStdString());
    return Doc;
}

QByteArray SetRowsAside(const QByteArray& Data, QByteArray& Rows);
void PutRowsBack(const QByteArray& Data, std::vector<std::string>&& Rows, const std::string& Ref,
                 std::vector<std::string>& Pieces);

// The sheet part the library wrote, with the model's rows and what the
// library cannot write of the sheet, in Pieces.
void FinishSheet(const TWorksheet& s, TXlsxSheetPlan& Plan, const QString& Name, QByteArray& Data,
                 std::vector<std::string>& Pieces)
{
    // The rows are taken out first, so that the document parsed below stays small however many
    // cells the library wrote.
    QByteArray LibraryRows;
    QByteArray Part = SetRowsAside(Data, LibraryRows);
    QByteArray LibraryRef;
    // Anything longer than the empty element means that the library wrote rows of its own, for
    // merged blocks, rich text or table cells.
    if (LibraryRows.size() > qsizetype(sizeof("<sheetData/>") - 1)) {
        // The library's own dimension counts only where it wrote cells
        // (an empty sheet says "A1").
        const qsizetype Dim = Part.indexOf("<dimension ref=\"");
        if (Dim >= 0) {
            const qsizetype From = Dim + qsizetype(sizeof("<dimension ref=\"") - 1);
            LibraryRef = Part.mid(From, Part.indexOf('"', From) - From);
        }
    }
    if (SheetNeedsFinishing(s)) {
        const TXLPageSetup& p = s.PageSetup();
        XlsxPart Doc = ParseOwnPart(Part, Name);
        pugi::xml_node Root = Doc->document_element();
        if (s.DefaultColumnWidth() > 0) {
            pugi::xml_node f = xlsx::ChildInOrder(Root, "sheetFormatPr",
                                                  {"cols", "sheetData", "sheetCalcPr", "sheetProtection"});
            xlsx::SetAttr(f, "defaultColWidth", xlsx::GeneralNumber(s.DefaultColumnWidth()));
        }
        // The page-break preview and the views' own settings, which the
        // library has no call for.
        if (pugi::xml_node v = Root.child("sheetViews").child("sheetView")) {
            if (p.View == xvtPageBreak)
                xlsx::SetAttr(v, "view", "pageBreakPreview");
            if (!p.ShowRuler)
                xlsx::SetAttr(v, "showRuler", "0");
            if (!p.ShowWhiteSpace)
                xlsx::SetAttr(v, "showWhiteSpace", "0");
            // The range check also filters out the zooms left at 0, which are not set.
            const auto Zoom = [&v](const char* Attr, int Value) {
                if (Value >= 10 && Value <= 400)
                    xlsx::SetAttr(v, Attr, QString::number(Value));
            };
            // The library leaves the zoom out in the page-layout view.
            if (p.Zoom != 100)
                Zoom("zoomScale", p.Zoom);
            Zoom("zoomScaleNormal", p.ZoomNormal);
            Zoom("zoomScaleSheetLayoutView", p.ZoomPageBreak);
            Zoom("zoomScalePageLayoutView", p.ZoomPageLayout);
        }
        if (pugi::xml_node h = Root.child("headerFooter")) {
            if (!p.HeaderFooterScaleWithDoc)
                xlsx::SetAttr(h, "scaleWithDoc", "0");
            if (!p.HeaderFooterAlignWithMargins)
                xlsx::SetAttr(h, "alignWithMargins", "0");
        }
        Part = xlsx::SavePart(*Doc);
    }
    std::string Ref;
    // Joins the planned cells with those the library wrote and yields the dimension in Ref, which
    // PutRowsBack then enters in the part.
    std::vector<std::string> Rows = XlsxSheetRows(s, Plan, XlsxLibraryCells(LibraryRows), LibraryRef, Ref);
    // The original bytes are let go before the pieces are put together, so a large sheet is not
    // held more often than needed. The result is returned in Pieces and Data stays empty.
    Data = QByteArray();
    PutRowsBack(Part, std::move(Rows), Ref, Pieces);
}

// A sheet's rows set aside while the parts around them are edited. The
// rows come back in place of the empty row list left for them.
QByteArray SetRowsAside(const QByteArray& Data, QByteArray& Rows)
{
    // Works on the bytes without parsing. The row list is either one self-closed element or runs
    // to its closing tag; if neither is found, the data comes back unchanged and Rows is not
    // touched.
    const qsizetype Start = Data.indexOf("<sheetData");
    const qsizetype OpenEnd = Start < 0 ? -1 : Data.indexOf('>', Start);
    if (OpenEnd < 0)
        return Data;
    qsizetype End = OpenEnd + 1;
    if (Data.at(OpenEnd - 1) != '/') {
        const qsizetype Close = Data.indexOf("</sheetData>", OpenEnd);
        if (Close < 0)
            return Data;
        End = Close + qsizetype(sizeof("</sheetData>") - 1);
    }
    Rows = Data.mid(Start, End - Start);
    return Data.left(Start) + "<sheetData/>" + Data.mid(End);
}

// The part with its (empty) row list replaced by Rows, and its dimension
// by Ref, the dimension of those rows, as Pieces to be joined.
void PutRowsBack(const QByteArray& Data, std::vector<std::string>&& Rows, const std::string& Ref,
                 std::vector<std::string>& Pieces)
{
    // The placeholder is matched from its start to the next '>', because saving the document may
    // have written it with a space before the slash. The whole element goes, so Rows must bring
    // its own opening and closing tags.
    const qsizetype Start = Data.indexOf("<sheetData");
    const qsizetype End = Start < 0 ? -1 : Data.indexOf('>', Start);
    if (End < 0)
        throw std::runtime_error("The saved workbook has a sheet without rows");
    std::string Head(Data.constData(), size_t(Start));
    // The dimension stands before the rows, so the search is confined to the part's head. Without
    // one, nothing is added.
    const size_t Dim = Head.find("<dimension ref=\"");
    if (Dim != std::string::npos) {
        const size_t From = Dim + sizeof("<dimension ref=\"") - 1;
        const size_t To = Head.find('"', From);
        if (To != std::string::npos)
            Head.replace(From, To - From, Ref);
    }
    Pieces.clear();
    Pieces.push_back(std::move(Head));
    for (std::string& r : Rows)
        Pieces.push_back(std::move(r));
    Pieces.emplace_back(Data.constData() + End + 1, size_t(Data.size() - End - 1));
}

// The sheet's rows written into the package the library wrote, with the
// default widths and header options the library cannot write; the tables'
// calculated columns and the built-in styles set likewise. The library's
// sheets are "sheet1".. in order, its tables named as given. Every other
// part is copied as the library compressed it. The new package's bytes.
QByteArray XlsxFinishPackage(const TWorkbook& Book, std::vector<TXlsxSheetPlan>& Plans,
                             const QString& Path)
{
    // The part name leads to the sheet's number, counted from 1. A lookup that fails gives 0,
    // which is how Change tells sheets from other parts.
    QHash<QString, int> Sheets;
    QHash<QString, const TXLTable*> Tables;
    bool TableFormulas = false;
    for (int i = 1; i <= Book.SheetCount(); ++i) {
        Sheets.insert(QStringLiteral("xl/worksheets/sheet%1.xml").arg(i), i);
        for (const TXLTable& t : Book.Sheet(i).Tables()) {
            if (!t.Name.isEmpty())
                Tables.insert(t.Name.toLower(), &t);
            for (const TXLTableColumn& c : t.Columns)
                TableFormulas = TableFormulas || !c.Formula.isEmpty();
        }
    }
    const QString StylesPart = QStringLiteral("xl/styles.xml");
    // Picks the parts that Change has to see. Table parts are included only if some column has a
    // formula, and the styles only if there are built-in styles to write, which spares parsing
    // them in most saves of plain data.
    const auto Takes = [&](const QString& Name) {
        return Sheets.contains(Name) || (TableFormulas && Name.startsWith(QStringLiteral("xl/tables/")))
               || (Name == StylesPart && !Book.BuiltInStyles().empty());
    };
    const auto Change = [&](const QString& Name, QByteArray& Data, std::vector<std::string>& Pieces) {
        if (const int i = Sheets.value(Name); i > 0) {
            TXlsxSheetPlan None;
            FinishSheet(Book.Sheet(i), size_t(i - 1) < Plans.size() ? Plans[size_t(i - 1)] : None, Name, Data, Pieces);
            // The plan is emptied as soon as its sheet is finished, so that memory falls as the
            // work goes on. Each sheet can therefore be finished only once.
            if (size_t(i - 1) < Plans.size())
                Plans[size_t(i - 1)] = TXlsxSheetPlan();
        } else if (Name == StylesPart) {
            XlsxPart Doc = ParseOwnPart(Data, Name);
            XlsxWriteBuiltInStyles(Book, *Doc);
            Data = xlsx::SavePart(*Doc);
        } else {
            XlsxPart Doc = ParseOwnPart(Data, Name);
            pugi::xml_node Root = Doc->document_element();
            const TXLTable* t = Tables.value(xlsx::Str(Root.attribute("name")).toLower());
            if (!t)
                return;
            bool Changed = false;
            int i = 0;
            // Columns are matched by position. The formula is put first in its column because the
            // format wants it before a total row's formula, which the library may have written
            // already.
            for (pugi::xml_node c : Root.child("tableColumns").children("tableColumn")) {
                if (i < t->Columns.size() && !t->Columns.at(i).Formula.isEmpty()) {
                    c.prepend_child("calculatedColumnFormula").text().set(xlsx::Utf8(t->Columns.at(i).Formula).c_str());
                    Changed = true;
                }
                ++i;
            }
            if (Changed)
                Data = xlsx::SavePart(*Doc);
        }
    };
    return TXLSXiPackage::RewriteOwnFile(Path, Takes, Change);
}

// The package of Book, finished: the library writes its file at
// LibraryFile (its temporary files in WorkDir), which the rows and the
// rest are then set in. Name is the target named in messages.
QByteArray XlsxPackageBytes(const TWorkbook& Book, const QString& LibraryFile, const std::string& WorkDir,
                            const QString& Name)
{
    lxw_workbook_options Options{};
    Options.tmpdir = const_cast<char*>(WorkDir.c_str());
    // From here on the library workbook must be closed exactly once on every path, as closing is
    // what frees it.
    lxw_workbook* Out = workbook_new_opt(QFile::encodeName(LibraryFile).constData(), &Options);
    if (!Out)
        throw std::runtime_error("Cannot create the workbook \"" + Name.toStdString() + "\"");
    XlsxWriter Writer(Book, Out);
    try {
        Writer.Write();
    } catch (...) {
        // Closing here is only for releasing the workbook. Its result is ignored so that the first
        // error is the one reported.
        workbook_close(Out);
        throw;
    }
    // Closing writes the file and frees the workbook even when it fails, so Out must not be used
    // afterwards. The finishing step reads that file and can start only now; the plans it needs
    // belong to Writer and are still there.
    XlsxCheck(workbook_close(Out), "Saving the workbook");
    try {
        return XlsxFinishPackage(Book, Writer.Plans(), LibraryFile);
    } catch (const EkrXLSXPackageError& E) {
        // Package errors are passed on as the same exception type that every other failure in this
        // function uses.
        throw std::runtime_error(E.what());
    }
}

} // namespace

void TWorkbook::SaveXLSX(const QString& FileName) const
{
    // Written beside the target, flushed and renamed over it, so a failed
    // save leaves no partial file and an existing one untouched.
    const QFileInfo Target(FileName);
    if (!Target.absoluteDir().exists())
        throw std::runtime_error("The folder of \"" + FileName.toStdString() + "\" does not exist");
    const QTemporaryDir Work;
    const std::string WorkDir = QFile::encodeName(Work.path()).toStdString();
    const bool Replaced = kr::DurableReplaceFile(Target.absoluteFilePath(), [&](const QString& TempName) {
        // The library first writes its own file at TempName. The finished package is built from it
        // completely in memory, and only then is the same file truncated and overwritten.
        const QByteArray Finished = XlsxPackageBytes(*this, TempName, WorkDir, FileName);
        // The durable replace around this flushes the file.
        QFile File(TempName);
        // A short write counts as a failure just like a file that cannot be opened. The exception
        // leaves before true is returned, so the target is not reported as replaced.
        if (!File.open(QIODevice::WriteOnly | QIODevice::Truncate) || File.write(Finished) != Finished.size()
            || !File.flush())
            throw std::runtime_error("Cannot write \"" + FileName.toStdString() + "\"");
        return true;
    });
    if (!Replaced)
        throw std::runtime_error("Cannot write \"" + FileName.toStdString() + "\"");
}

QByteArray TWorkbook::XLSXBytes() const
{
    // Bytes in memory want no durable file: the library's file is left in
    // a folder of its own, removed afterwards.
    const QTemporaryDir Work;
    // Without a folder there would be nowhere for the library's file, so this is tested before a
    // path is built from it.
    if (!Work.isValid())
        throw std::runtime_error("Cannot make a folder for the workbook");
    return XlsxPackageBytes(*this, Work.filePath(QStringLiteral("workbook.xlsx")),
                            QFile::encodeName(Work.path()).toStdString(), QStringLiteral("workbook.xlsx"));
}

} // namespace kr
