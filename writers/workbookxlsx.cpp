// Saving the workbook model as XLSX through libxlsxwriter.
#include "writers/workbook.h"

#include "writers/xlsxhelpers.h"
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
#include <unordered_map>

namespace kr {
namespace {

// Texts handed to the library: UTF-8 with the characters XML forbids
// already written as "_xHHHH_" (the library escapes the entities itself).
struct XlsxStrings
{
    std::vector<std::unique_ptr<std::string>> Held;
    const char* operator()(const QString& s)
    {
        Held.push_back(std::make_unique<std::string>(XLSXEscapeForbidden(s).toStdString()));
        return Held.back()->c_str();
    }
};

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
    const uint32_t Rgb = Theme >= 0 && Theme < int(std::size(XlsxThemeColours))
                             ? XlsxThemeColours[Theme] : 0xFFFFFF;
    double r = ((Rgb >> 16) & 0xFF) / 255.0, g = ((Rgb >> 8) & 0xFF) / 255.0, b = (Rgb & 0xFF) / 255.0;
    const double Max = std::max({r, g, b}), Min = std::min({r, g, b});
    double h = 0, s = 0, l = (Max + Min) / 2;
    const double d = Max - Min;
    if (d > 0) {
        s = l > 0.5 ? d / (2 - Max - Min) : d / (Max + Min);
        if (Max == r) h = (g - b) / d + (g < b ? 6 : 0);
        else if (Max == g) h = (b - r) / d + 2;
        else h = (r - g) / d + 4;
        h /= 6;
    }
    if (Tint < 0) l = l * (1 + Tint);
    else if (Tint > 0) l = l * (1 - Tint) + Tint;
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
    auto Byte = [](double v) { return uint32_t(std::lround(std::clamp(v, 0.0, 1.0) * 255)); };
    const uint32_t Out = (Byte(r) << 16) | (Byte(g) << 8) | Byte(b);
    return Out == 0 ? lxw_color_t(LXW_COLOR_BLACK) : Out;
}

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
    return LXW_ALIGN_VERTICAL_BOTTOM;
}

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
    if (c.SolidFill) {
        format_set_pattern(f, LXW_PATTERN_SOLID);
        if (c.FillThemeColour >= 0)
            format_set_fg_color(f, XlsxThemeColour(c.FillThemeColour, c.FillTint));
        else
            format_set_fg_color(f, c.FillColour == clNone ? 0xFFFFFF : XlsxColour(c.FillColour));
    }
    XlsxApplyFont(f, c, Str);
}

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
    return CellReference(r.Top, r.Left) + u':' + CellReference(r.Bottom, r.Right);
}

class XlsxWriter
{
public:
    XlsxWriter(const TWorkbook& Book, lxw_workbook* Out) : FBook(Book), FOut(Out) {}

    void Write()
    {
        for (int i = 1; i <= FBook.SheetCount(); ++i) {
            const TWorksheet& Sheet = FBook.Sheet(i);
            lxw_worksheet* ws = workbook_add_worksheet(FOut, FStr(Sheet.Name()));
            if (!ws)
                throw std::runtime_error("The sheet name \"" + Sheet.Name().toStdString()
                                         + "\" cannot be used in a workbook");
            WriteSheet(Sheet, ws);
            if (i == FBook.ActiveSheet())
                worksheet_activate(ws);
        }
    }

private:
    lxw_format* Format(int Index)
    {
        if (Index < 0)
            return FDefault ? FDefault : (FDefault = DefaultFormat());
        auto& Slot = FFormats[Index];
        if (!Slot) {
            Slot = workbook_add_format(FOut);
            TXLCellFormat f = FBook.FormatAt(Index);
            if (f.FontName.isEmpty())
                f.FontName = FBook.DefaultFontName();
            if (f.FontSize <= 0)
                f.FontSize = FBook.DefaultFontSize();
            XlsxApplyFormat(Slot, f, FStr);
        }
        return Slot;
    }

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
        Font.FontSize = Run.Size > 0 ? Run.Size : (Font.FontSize > 0 ? Font.FontSize : FBook.DefaultFontSize());
        Font.Bold = Font.Bold || Run.Bold;
        Font.Italic = Font.Italic || Run.Italic;
        Font.Underline = Font.Underline || Run.Underline;
        const QString Key = QStringLiteral("%1|%2|%3%4%5|%6").arg(Font.FontName).arg(Font.FontSize)
                                .arg(Font.Bold).arg(Font.Italic).arg(Font.Underline).arg(Font.FontColour);
        auto& Slot = FRunFormats[Key];
        if (!Slot) {
            Slot = workbook_add_format(FOut);
            XlsxApplyFont(Slot, Font, FStr);
        }
        return Slot;
    }

    void WriteCell(lxw_worksheet* ws, int Row, int Col, const TXLCell& Cell)
    {
        const lxw_row_t r = lxw_row_t(Row - 1);
        const lxw_col_t c = lxw_col_t(Col - 1);
        lxw_format* f = Format(Cell.FormatIndex);
        const TXLValue& v = Cell.Value;
        switch (v.Kind()) {
        case TXLValueKind::Empty:
            if (Cell.FormatIndex >= 0)
                XlsxCheck(worksheet_write_blank(ws, r, c, f), "Writing a cell");
            return;
        case TXLValueKind::Number:
        case TXLValueKind::Date:
            XlsxCheck(worksheet_write_number(ws, r, c, v.Number(), f), "Writing a cell");
            return;
        case TXLValueKind::Boolean:
            XlsxCheck(worksheet_write_boolean(ws, r, c, v.Number() != 0, f), "Writing a cell");
            return;
        case TXLValueKind::Text:
        case TXLValueKind::Rtf:
            if (v.Text().isEmpty())
                XlsxCheck(worksheet_write_blank(ws, r, c, f), "Writing a cell");
            else
                XlsxCheck(worksheet_write_string(ws, r, c, FStr(v.Text()), f), "Writing a cell");
            return;
        case TXLValueKind::RichText: {
            QList<TXLRichRun> Runs;
            for (const TXLRichRun& Run : v.Runs())
                if (!Run.Text.isEmpty())
                    Runs.append(Run);
            if (Runs.size() < 2) {
                const QString Text = Runs.isEmpty() ? QString() : Runs.first().Text;
                XlsxCheck(worksheet_write_string(ws, r, c, FStr(Text), f), "Writing a cell");
                return;
            }
            std::vector<lxw_rich_string_tuple> Tuples(size_t(Runs.size()));
            std::vector<lxw_rich_string_tuple*> Pointers;
            for (qsizetype i = 0; i < Runs.size(); ++i) {
                Tuples[size_t(i)].format = RunFormat(Runs.at(i), Cell.FormatIndex);
                Tuples[size_t(i)].string = const_cast<char*>(FStr(Runs.at(i).Text));
                Pointers.push_back(&Tuples[size_t(i)]);
            }
            Pointers.push_back(nullptr);
            XlsxCheck(worksheet_write_rich_string(ws, r, c, Pointers.data(), f), "Writing a cell");
            return;
        }
        case TXLValueKind::Formula: {
            const TXLValue& Result = v.Result();
            const char* Text = FStr(v.Text());
            if (Result.Kind() == TXLValueKind::Text || Result.Kind() == TXLValueKind::Rtf)
                XlsxCheck(worksheet_write_formula_str(ws, r, c, Text, f, FStr(Result.Text())),
                          "Writing a formula");
            else if (Result.Kind() == TXLValueKind::Boolean)
                XlsxCheck(worksheet_write_formula_str(ws, r, c, Text, f,
                                                      Result.Number() != 0 ? "TRUE" : "FALSE"),
                          "Writing a formula");
            else
                XlsxCheck(worksheet_write_formula_num(ws, r, c, Text, f, Result.Number()),
                          "Writing a formula");
            return;
        }
        }
    }

    void WriteSheet(const TWorksheet& Sheet, lxw_worksheet* ws)
    {
        for (const auto& [Col, Width] : Sheet.ColumnWidths())
            XlsxCheck(worksheet_set_column(ws, lxw_col_t(Col - 1), lxw_col_t(Col - 1), Width, nullptr),
                      "Setting a column width");
        for (const auto& [Row, Height] : Sheet.RowHeights())
            XlsxCheck(worksheet_set_row(ws, lxw_row_t(Row - 1), Height, nullptr), "Setting a row height");

        // Merged blocks first: the library fills them with blanks, which
        // the cells' own values then replace.
        for (const TXLRange& m : Sheet.Merges()) {
            const auto It = Sheet.Cells().find({m.Top, m.Left});
            const int Fmt = It == Sheet.Cells().end() ? -1 : It->second.FormatIndex;
            XlsxCheck(worksheet_merge_range(ws, lxw_row_t(m.Top - 1), lxw_col_t(m.Left - 1),
                                            lxw_row_t(m.Bottom - 1), lxw_col_t(m.Right - 1), "",
                                            Format(Fmt)),
                      "Merging cells");
        }
        for (const auto& [Key, Cell] : Sheet.Cells())
            WriteCell(ws, Key.first, Key.second, Cell);

        for (const auto& [Key, Text] : Sheet.Comments()) {
            lxw_comment_options Options{};
            // The box fitted to the text.
            int Longest = 0;
            const QStringList Lines = Text.split(u'\n');
            for (const QString& Line : Lines)
                Longest = std::max(Longest, int(Line.size()));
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
            d.ignore_blank = v.IgnoreEmpty ? LXW_VALIDATION_ON : LXW_VALIDATION_OFF;
            d.show_input = v.ShowInput ? LXW_VALIDATION_ON : LXW_VALIDATION_OFF;
            d.show_error = v.ShowError ? LXW_VALIDATION_ON : LXW_VALIDATION_OFF;
            d.dropdown = v.InCellDropDown ? LXW_VALIDATION_ON : LXW_VALIDATION_OFF;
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
            if (cf.Ranges.isEmpty())
                continue;
            lxw_conditional_format c{};
            c.type = cf.Kind == TXLConditionKind::Formula ? LXW_CONDITIONAL_TYPE_FORMULA
                                                          : LXW_CONDITIONAL_TYPE_CELL;
            c.criteria = cf.Kind == TXLConditionKind::Formula ? 0 : XlsxCriteria(cf.Operator);
            c.value_string = const_cast<char*>(FStr(cf.Value));
            lxw_format* f = workbook_add_format(FOut);
            XlsxApplyFormat(f, cf.Format, FStr);
            c.format = f;
            QStringList All;
            for (const TXLRange& r : cf.Ranges)
                All << XlsxRangeText(r);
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
            // The header row's texts become the column names, so that the
            // table and its cells agree.
            const int ColumnCount = t.Range.Right - t.Range.Left + 1;
            std::vector<lxw_table_column> Cols(static_cast<size_t>(ColumnCount));
            std::vector<lxw_table_column*> ColPointers;
            QSet<QString> Used;
            for (int i = 0; i < ColumnCount; ++i) {
                QString Header = Sheet.Value(t.Range.Top, t.Range.Left + i).AsText();
                if (Header.isEmpty())
                    Header = QStringLiteral("Column%1").arg(i + 1);
                // Column names must differ, as spreadsheet programs require.
                const QString Base = Header;
                for (int n = 2; Used.contains(Header.toLower()); ++n)
                    Header = Base + QString::number(n);
                Used.insert(Header.toLower());
                Cols[size_t(i)].header = const_cast<char*>(FStr(Header));
                const auto It = Sheet.Cells().find({t.Range.Top, t.Range.Left + i});
                if (It != Sheet.Cells().end() && It->second.FormatIndex >= 0)
                    Cols[size_t(i)].header_format = Format(It->second.FormatIndex);
                ColPointers.push_back(&Cols[size_t(i)]);
            }
            ColPointers.push_back(nullptr);
            lxw_table_options Options{};
            if (!t.Name.isEmpty())
                Options.name = const_cast<char*>(FStr(t.Name));
            Options.style_type = LXW_TABLE_STYLE_TYPE_MEDIUM;
            Options.style_type_number = uint8_t(t.StyleNumber);
            Options.columns = ColPointers.data();
            XlsxCheck(worksheet_add_table(ws, lxw_row_t(t.Range.Top - 1), lxw_col_t(t.Range.Left - 1),
                                          lxw_row_t(t.Range.Bottom - 1), lxw_col_t(t.Range.Right - 1),
                                          &Options),
                      "Adding a table");
        }

        const TXLPageSetup& p = Sheet.PageSetup();
        lxw_header_footer_options HeaderOptions{};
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
        if (p.MarginLeft >= 0 || p.MarginRight >= 0 || p.MarginTop >= 0 || p.MarginBottom >= 0)
            worksheet_set_margins(ws, p.MarginLeft, p.MarginRight, p.MarginTop, p.MarginBottom);
        if (p.ClearPrintOptions) {
            ws->print_gridlines = LXW_FALSE;
            ws->print_headers = LXW_FALSE;
        }
        if (p.View == xvtPageLayout)
            worksheet_set_page_view(ws);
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
    }

    const TWorkbook& FBook;
    lxw_workbook* FOut;
    XlsxStrings FStr;
    std::unordered_map<int, lxw_format*> FFormats;
    QHash<QString, lxw_format*> FRunFormats;
    lxw_format* FDefault = nullptr;
};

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
        lxw_workbook_options Options{};
        Options.tmpdir = const_cast<char*>(WorkDir.c_str());
        lxw_workbook* Out = workbook_new_opt(QFile::encodeName(TempName).constData(), &Options);
        if (!Out)
            throw std::runtime_error("Cannot create the workbook \"" + FileName.toStdString() + "\"");
        try {
            XlsxWriter(*this, Out).Write();
        } catch (...) {
            workbook_close(Out);
            throw;
        }
        XlsxCheck(workbook_close(Out), "Saving the workbook");
        return true;
    });
    if (!Replaced)
        throw std::runtime_error("Cannot write \"" + FileName.toStdString() + "\"");
}

QByteArray TWorkbook::XLSXBytes() const
{
    const QTemporaryDir Work;
    const QString Path = Work.filePath(QStringLiteral("workbook.xlsx"));
    SaveXLSX(Path);
    QFile File(Path);
    if (!File.open(QIODevice::ReadOnly))
        throw std::runtime_error("Cannot read the saved workbook back");
    return File.readAll();
}

} // namespace kr
