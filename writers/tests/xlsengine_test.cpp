// The spreadsheet writer and its workbook: formats applied and read back,
// values and rich text, notes, merges, sizes, inserted rows, and what the
// saved XLSX holds.
#include "writers/xlsengine.h"

#include "writers/exportcell.h"
#include "writers/tests/zipreader.h"
#include "writers/xlsxhelpers.h"
#include "tests/support/faultyfiles.h"

#include <QtCore/QBuffer>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

using kr::TXLCellFormat;
using kr::TXLRange;
using kr::TXLValue;
using kr::TXLValueKind;

namespace {

QByteArray FileBytes(const QString& Path)
{
    QFile File(Path);
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray("<none>");
}

// Each test gets a new engine with its own workbook. Sheet() asks for the active sheet on every
// call, so it follows NewFile and SetActiveSheet instead of holding on to an earlier sheet.
class XLSEngine : public ::testing::Test
{
protected:
    kr::TWorksheet& Sheet() { return Xls.Workbook().Active(); }
    // The engine takes the column first, but the sheet's accessors take the row first: Plain(1, 2,
    // v) writes A2, which is read back as Sheet().Value(2, 1). Mixing up the two orders still
    // compiles, as both are ints.
    void Plain(int Col, int Row, const TXLValue& v, const QString& Notes = QString())
    {
        Xls.Cell(Col, Row, v, QString(), true, xhaLeft, xvaTop, xltThin, 0xFFFFFF, QString(), 0,
                 false, false, Notes);
    }
    TkrXLSEngine Xls;
};

TEST_F(XLSEngine, CellFormatFromArguments)
{
    // This overload takes one line type for each edge, in the order left, right, top, bottom. Four
    // different types are used so that a swapped pair would show in the checks below.
    Xls.Cell(2, 3, 12.5, QStringLiteral("#,##0.00"), true, xhaRight, xvaBottom, xltNone, xltThin,
             xltMedium, xltDouble, 0x00FFFF, QStringLiteral("Arial"), 0, true, false);
    const TXLCellFormat f = Sheet().Format(3, 2);
    EXPECT_EQ(f.NumberFormat, QStringLiteral("#,##0.00"));
    EXPECT_TRUE(f.Wrap);
    EXPECT_EQ(f.HAlign, xhaRight);
    EXPECT_EQ(f.VAlign, xvaBottom);
    EXPECT_EQ(f.Left.LineType, xltNone);
    EXPECT_EQ(f.Right.LineType, xltThin);
    EXPECT_EQ(f.Top.LineType, xltMedium);
    EXPECT_EQ(f.Bottom.LineType, xltDouble);
    EXPECT_TRUE(f.SolidFill);
    EXPECT_EQ(f.FillColour, 0x00FFFFu);
    EXPECT_EQ(f.FontName, QStringLiteral("Arial"));
    EXPECT_EQ(f.FontSize, 10); // size 0: the writer's default
    EXPECT_TRUE(f.Bold);
    EXPECT_EQ(Sheet().Value(3, 2).Number(), 12.5);

    // Bold and italic are switched on, never off.
    Xls.Cell(2, 3, TXLValue(), QString(), false, xhaLeft, xvaTop, xltNone, 0xFFFFFF, QString(), 14,
             false, true);
    // The second call passed false for bold and true for italic, so the two flags add to what the
    // cell has. The empty font name leaves Arial alone in the same way, while the size of 14
    // replaces the 10.
    EXPECT_TRUE(Sheet().Format(3, 2).Bold);
    EXPECT_TRUE(Sheet().Format(3, 2).Italic);
    EXPECT_EQ(Sheet().Format(3, 2).FontSize, 14);
    EXPECT_EQ(Sheet().Format(3, 2).FontName, QStringLiteral("Arial"));
    EXPECT_EQ(Sheet().Value(3, 2).Number(), 12.5); // an empty value changes nothing
}

TEST_F(XLSEngine, EmptyValueWithANoteKeepsTheValue)
{
    Plain(1, 1, QStringLiteral("kept"));
    // An empty string counts as no value, so the text stays, but the note is still attached. Notes
    // can therefore be added after the cell has been filled.
    Plain(1, 1, QString(), QStringLiteral("A note"));
    EXPECT_EQ(Sheet().Value(1, 1).Text(), QStringLiteral("kept"));
    EXPECT_EQ(Sheet().Comment(1, 1), QStringLiteral("A note"));
}

TEST_F(XLSEngine, RtfBecomesRichTextButPlainTextNeverDoes)
{
    // The bold group closes before \par, so the break belongs to the second, plain run and arrives
    // there as "\n". The & and < are ordinary characters in RTF and must come through unchanged.
    Plain(1, 1, TRTFText::Fragment(QStringLiteral("{\\b Total}\\par due & <owing>")));
    const TXLValue Rich = Sheet().Value(1, 1);
    ASSERT_EQ(Rich.Kind(), TXLValueKind::RichText);
    ASSERT_EQ(Rich.Runs().size(), 2);
    EXPECT_EQ(Rich.Runs().at(0), (kr::TXLRichRun{QStringLiteral("Total"), true, false, false, 0}));
    EXPECT_EQ(Rich.Runs().at(1).Text, QStringLiteral("\ndue & <owing>"));

    // The text holds a backslash path, braces, \par and an HTML entity, all of which would change
    // if it were parsed as RTF or HTML. Passed as a QString it must be kept character for
    // character.
    const QString Data = QStringLiteral("C:\\x {a} \\par b\n\u00E9 \u20AC &amp;");
    Plain(1, 2, Data);
    EXPECT_EQ(Sheet().Value(2, 1).Kind(), TXLValueKind::Text);
    EXPECT_EQ(Sheet().Value(2, 1).Text(), Data);
}

TEST_F(XLSEngine, HtmlCellsDecodeEntities)
{
    // Entities are decoded without the result being read as markup: &lt;x&gt; ends up as the
    // visible text <x>, not as a tag. <br> becomes a line feed and &#8364; the character U+20AC.
    Xls.CellHTML(1, 1, QStringLiteral("<b>A &amp; B</b> &lt;x&gt;<br>&#8364;"), QString(), true, xhaLeft,
                 xvaTop, xltNone, 0xFFFFFF, QString(), 0, false, false);
    EXPECT_EQ(Sheet().Value(1, 1).AsText(), QStringLiteral("A & B <x>\n\u20AC"));
    EXPECT_TRUE(Sheet().Value(1, 1).Runs().first().Bold);
}

TEST_F(XLSEngine, FormatObjectDefaultsAndRules)
{
    TkrXLSFormat Fmt;
    // A default format object still writes a full look: solid white fill, Calibri and size 12.
    // That differs from the overload with separate arguments, where size 0 gives 10.
    Xls.Cell(1, 1, 1.0, &Fmt);
    TXLCellFormat f = Sheet().Format(1, 1);
    EXPECT_TRUE(f.SolidFill);
    EXPECT_EQ(f.FillColour, 0xFFFFFFu);
    EXPECT_EQ(f.HAlign, xhaLeft);
    EXPECT_EQ(f.VAlign, xvaTop);
    EXPECT_EQ(f.FontName, QStringLiteral("Calibri"));
    EXPECT_EQ(f.FontSize, 12);
    EXPECT_EQ(f.Left.LineType, xltNone);

    TkrXLSFormat Other;
    Other.SetHAlignment(xhaFill);          // not applied: the cell keeps left
    Other.SetVAlignment(xvaDistributed);   // not applied
    // Size 0 does not keep the 12 points already in the cell; it sets the writer's default of 10.
    Other.SetFontSize(0);
    Other.SetUnderline(true);
    Other.SetThemeID(4);
    Other.SetThemeTint(0.4);
    Other.Borders().Bottom().SetLineType(xltThick);
    Other.Borders().Bottom().SetColour(0x0000FF);
    Xls.Cell(1, 1, TXLValue(), &Other);
    // f is a copy of the format, so it has to be fetched again after each write to the cell.
    f = Sheet().Format(1, 1);
    EXPECT_EQ(f.HAlign, xhaLeft);
    EXPECT_EQ(f.VAlign, xvaTop);
    EXPECT_EQ(f.FontSize, 10);
    EXPECT_TRUE(f.Underline);
    EXPECT_EQ(f.FillThemeColour, 4);
    EXPECT_DOUBLE_EQ(f.FillTint, 0.4);
    EXPECT_EQ(f.Bottom.LineType, xltThick);
    // Colours hold red in the lowest byte, as 0xBBGGRR, so 0x0000FF is red and not blue.
    EXPECT_EQ(f.Bottom.Colour, 0x0000FFu);

    TkrXLSFormat Copy;
    // Assign is not a complete copy: the theme colour and the borders are taken over, but the
    // underline is not.
    Copy.Assign(Other);
    EXPECT_FALSE(Copy.Underline());
    EXPECT_EQ(Copy.ThemeID(), 4);
    EXPECT_EQ(Copy.Borders().Bottom().LineType(), xltThick);
}

TEST_F(XLSEngine, CellModels)
{
    TmeCell Fresh;
    Xls.Cell(1, 1, Fresh);
    TXLCellFormat f = Sheet().Format(1, 1);
    EXPECT_TRUE(f.SolidFill);
    EXPECT_EQ(f.FillColour, 0xFFFFFFu);
    EXPECT_TRUE(f.Wrap);
    EXPECT_EQ(f.Left.LineType, xltNone);
    EXPECT_EQ(f.FontSize, 10);

    TmeCell c;
    // The cell's text is plain data even though it looks like RTF, so it has to arrive as Text and
    // not as RichText.
    c.SetCellText(QStringLiteral("\\par {x}"));
    c.SetVAlign(vaBottom);
    c.CellBorders().Left().SetWidth(1);
    c.CellBorders().Left().SetColour(0x0000FF);
    // The line style decides here, not the width: a dot-dash line stays dot-dash at width 30,
    // while the left border, which sets no style, becomes thin at width 1.
    c.CellBorders().Top().SetWidth(30);
    c.CellBorders().Top().SetStyle(pbsDotDash);
    Xls.Cell(2, 1, c);
    f = Sheet().Format(1, 2);
    EXPECT_EQ(f.VAlign, xvaBottom);
    EXPECT_EQ(f.Left.LineType, xltThin);
    EXPECT_EQ(f.Left.Colour, 0x0000FFu);
    EXPECT_EQ(f.Top.LineType, xltDashDot);
    EXPECT_EQ(Sheet().Value(1, 2).Kind(), TXLValueKind::Text);

    TmeCell Target;
    Target.SetCellText(QStringLiteral("mine"));
    TmeCell Source;
    Source.SetVMerge(mtFirst);
    Source.SetBold(true);
    Source.AllBorders();
    // AssignProperties copies the look of a cell but not its place in the table: bold and borders
    // come across, while the target keeps its own text and its own merge state.
    Target.AssignProperties(Source);
    EXPECT_EQ(Target.VMerge(), mtNone);
    EXPECT_EQ(Target.CellText(), QStringLiteral("mine"));
    EXPECT_TRUE(Target.Bold());
    EXPECT_EQ(Target.CellBorders().Right().Width(), 1);
    Source.CellBorders().Right().SetWidth(5);
    EXPECT_EQ(Target.CellBorders().Right().Width(), 1); // own borders, copied values
}

TEST_F(XLSEngine, SizesAndMerges)
{
    // Column widths are given in 1/256 of a character, so 2560 is 10 characters. Row heights are
    // given in twentieths of a point, so 300 is 15 points.
    Xls.ColWidth(2, 2560);
    Xls.RowHeight(4, 300);
    // The four-argument form works the height out from a length: 250 at 100 to a line needs three
    // lines, and 3 * 300 = 900 twentieths, or 45 points.
    Xls.RowHeight(5, 250, 100, 300);
    EXPECT_DOUBLE_EQ(Sheet().ColumnWidth(2), 10.0);
    EXPECT_DOUBLE_EQ(Sheet().RowHeight(4), 15.0);
    EXPECT_DOUBLE_EQ(Sheet().RowHeight(5), 45.0); // 900 twentieths
    // VMerge takes a column and then two rows, HMerge a row and then two columns. A TXLRange is
    // written top, left, bottom, right, so the two merges read back as {5, 2, 7, 2} and {3, 1, 3,
    // 4}.
    Xls.VMerge(2, 5, 7);
    Xls.HMerge(3, 1, 4);
    EXPECT_EQ(Sheet().Merges(), (QList<TXLRange>{{5, 2, 7, 2}, {3, 1, 3, 4}}));
    EXPECT_TRUE(Sheet().DroppedMerges().isEmpty());
    // The format holds no row above 409.5 points (8,190 twentieths).
    Xls.RowHeight(6, 8190);
    Xls.RowHeight(7, 8191);
    // The limit also holds for a computed height: 60000 at 10 to a line is 6000 lines of 300
    // twentieths, far over 8190, so the row gets 409.5 points.
    Xls.RowHeight(8, 60000, 10, 300);
    EXPECT_DOUBLE_EQ(Sheet().RowHeight(6), 409.5);
    EXPECT_DOUBLE_EQ(Sheet().RowHeight(7), 409.5);
    EXPECT_DOUBLE_EQ(Sheet().RowHeight(8), 409.5);
}

// A merge over an earlier one replaces it, and the one given up is recorded
// with the merge that replaced it; merging the same block again drops
// nothing.
TEST_F(XLSEngine, AnOverlappingMergeReplacesTheEarlierAndRecordsIt)
{
    Xls.HMerge(3, 1, 4);
    Xls.HMerge(3, 1, 4);
    EXPECT_TRUE(Sheet().DroppedMerges().isEmpty());
    // B2:B6 and A3:D3 share only the cell B3, and that is enough for the earlier merge to be given
    // up as a whole rather than trimmed.
    Xls.VMerge(2, 2, 6);
    EXPECT_EQ(Sheet().Merges(), (QList<TXLRange>{{2, 2, 6, 2}}));
    ASSERT_EQ(Sheet().DroppedMerges().size(), 1);
    EXPECT_EQ(Sheet().DroppedMerges().front().Dropped, (TXLRange{3, 1, 3, 4}));
    EXPECT_EQ(Sheet().DroppedMerges().front().By, (TXLRange{2, 2, 6, 2}));
}

TEST_F(XLSEngine, ConditionalFormatRanges)
{
    kr::TXLConditionalFormat cf;
    cf.Ranges = {{2, 2, 5, 3}, {2, 6, 5, 6}};
    Sheet().ConditionalFormats().append(cf);
    // The first argument is the number of the conditional format, counted from 1. Giving only a
    // last row moves the bottom edge of every range in that format, here from 5 to 40, and leaves
    // the columns alone.
    Xls.ConditionalFormattingRange(1, 40);
    EXPECT_EQ(Sheet().ConditionalFormats().first().Ranges, (QList<TXLRange>{{2, 2, 40, 3}, {2, 6, 40, 6}}));
    // A zero keeps the edge a range already has. Row 3 and column 1 become the top left of both
    // ranges, while the bottom row 40 and the right-hand columns 3 and 6 stay.
    Xls.ConditionalFormattingRange(1, 3, 1, 0, 0);
    EXPECT_EQ(Sheet().ConditionalFormats().first().Ranges, (QList<TXLRange>{{3, 1, 40, 3}, {3, 1, 40, 6}}));
    // Only one format exists, so number 2 is out of range and must throw instead of being ignored.
    EXPECT_THROW(Xls.ConditionalFormattingRange(2, 40), EkrXLSError);
}

TEST_F(XLSEngine, ExpandTableRangeMovesEverythingBelow)
{
    kr::TWorkbook& Book = Xls.Workbook();
    Book.NewFile(2);
    // The space in the name means that references to this sheet need quotes, which the formula on
    // the second sheet uses to test that the quoted name is recognised.
    Book.Sheet(1).SetName(QStringLiteral("Bill Items"));
    Plain(1, 1, QStringLiteral("Head"));
    Plain(1, 2, 10.0);
    Xls.Cell(2, 2, 3.0, QStringLiteral("0.00"), false, xhaRight, xvaBottom, xltThin, 0xFFFFFF,
             QString(), 0, false, false);
    Plain(1, 3, 20.0, QStringLiteral("below"));
    Xls.Formula(1, 4, QStringLiteral("=SUM(A2:A3)+$A$3+A1+\"A3\""), 30.0, QString(), false, xhaRight,
                xvaBottom, xltThin, 0xFFFFFF, QString(), 0, true, false);
    Xls.HMerge(5, 1, 2);
    // The corners are given column first, so 1, 2, 1, 2 is the single cell A2. It lies in the row
    // that is expanded, so its range should grow and not move.
    Xls.AddDataValidation(xvtAnyValue, 1, 2, 1, 2, QStringLiteral("Type"), QStringLiteral("T"),
                          QString(), QStringLiteral("Incorrect Value"), false, true, true, false);
    Sheet().Tables().append(kr::TXLTable{{1, 1, 2, 2}, QStringLiteral("Items")});
    kr::TXLConditionalFormat cf;
    cf.Ranges = {{3, 1, 4, 1}};
    Sheet().ConditionalFormats().append(cf);
    // The formula sits on the second sheet, so only its qualified 'Bill Items'!A3 may follow the
    // inserted rows. The bare A3 means the second sheet's own cell and must stay.
    Book.Sheet(2).SetValue(1, 1, TXLValue::Formula(QStringLiteral("='Bill Items'!A3*2+A3"), 40.0));

    // Adding no rows is allowed and leaves everything where it was.
    Xls.ExpandTableRange(2, 0);
    EXPECT_EQ(Sheet().Value(3, 1).Number(), 20.0);

    // Two rows go in below row 2, so old rows 3, 4 and 5 become 5, 6 and 7, together with their
    // values, notes, formats and merges.
    Xls.ExpandTableRange(2, 2);
    EXPECT_EQ(Sheet().Value(5, 1).Number(), 20.0);
    EXPECT_EQ(Sheet().Comment(5, 1), QStringLiteral("below"));
    // The new rows take the formats of row 2 but not its values, so the 10 in A2 is not repeated.
    EXPECT_TRUE(Sheet().Value(3, 1).IsEmpty());
    EXPECT_EQ(Sheet().Format(3, 2).NumberFormat, QStringLiteral("0.00")); // copied from row 2
    EXPECT_EQ(Sheet().Format(4, 2).HAlign, xhaRight);
    const TXLValue Total = Sheet().Value(6, 1);
    // References to row 3 become row 5 whether absolute or not, because the cell itself has moved.
    // A1 and A2 lie above the insertion, and "A3" in quotes is text, so they stay.
    EXPECT_EQ(Total.Text(), QStringLiteral("=SUM(A2:A5)+$A$5+A1+\"A3\""));
    // The stored result travels with the formula and is not worked out again.
    EXPECT_EQ(Total.Result().Number(), 30.0);
    EXPECT_TRUE(Sheet().Format(6, 1).Bold);
    EXPECT_EQ(Sheet().Merges(), (QList<TXLRange>{{7, 1, 7, 2}}));
    // A range that ends in the expanded row is stretched over the new rows: A2 becomes A2:A4, and
    // the table A1:B2 becomes A1:B4. A range that starts below, like the conditional format on
    // A3:A4, moves whole to A5:A6.
    EXPECT_EQ(Sheet().Validations().first().Range, (TXLRange{2, 1, 4, 1}));
    EXPECT_EQ(Sheet().Tables().first().Range, (TXLRange{1, 1, 4, 2}));
    EXPECT_EQ(Sheet().ConditionalFormats().first().Ranges.first(), (TXLRange{5, 1, 6, 1}));
    EXPECT_EQ(Book.Sheet(2).Value(1, 1).Text(), QStringLiteral("='Bill Items'!A5*2+A3"));
}

TEST(ShiftFormulaRows, Cases)
{
    struct Case { const char* In; const char* Out; };
    // Rows after 2 move down by 2, so row 3 becomes 5 and rows 1 and 2 stay. LOG10 followed by a
    // bracket is a function, not a cell, and A:A has no row to move. Rows stop at 1048576, the
    // sheet's last: B1048575 would become 1048577 and is held at the limit.
    const Case Cases[] = {
        {"=A1+A2+A3", "=A1+A2+A5"},
        {"=SUM(B1:B9)", "=SUM(B1:B11)"},
        {"=SUM(B3:B9)", "=SUM(B5:B11)"},
        {"=$C$3*2", "=$C$5*2"},
        {"=\"B3\"&B3", "=\"B3\"&B5"},
        {"=LOG10(B3)", "=LOG10(B5)"},
        {"=Other!B3+B3", "=Other!B3+B5"},
        {"=A:A", "=A:A"},
        {"=$A$3:$I$1048576", "=$A$5:$I$1048576"},
        {"=B1048575", "=B1048576"},
    };
    for (const Case& c : Cases)
        EXPECT_EQ(kr::ShiftFormulaRows(QString::fromLatin1(c.In), QStringLiteral("S"), QStringLiteral("S"), 2, 2),
                  QString::fromLatin1(c.Out)) << c.In;
}

TEST(XLSXHelpers, NumberFormatsBothWays)
{
    EXPECT_EQ(BuiltInNumFmtID(QStringLiteral("#,##0.00")), 4);
    // -1 means that a code has no built-in id. "General" is reported that way, while an empty
    // format gives id 0, and id 0 gives an empty code back.
    EXPECT_EQ(BuiltInNumFmtID(QStringLiteral("General")), -1);
    EXPECT_EQ(BuiltInNumFmtID(QString()), 0);
    EXPECT_EQ(BuiltInNumFmtID(QStringLiteral("# ?\?/??")), 13);
    EXPECT_EQ(BuiltInNumFmtCode(14), QStringLiteral("m/d/yyyy"));
    EXPECT_EQ(BuiltInNumFmtCode(23), QString());
    EXPECT_EQ(BuiltInNumFmtCode(0), QString());
}

TEST(XLSXHelpers, EscapingBooleansAndColours)
{
    EXPECT_EQ(XLSXEscape(QStringLiteral("a&b<c>\"d'\fe"), false), QStringLiteral("a&amp;b&lt;c&gt;\"d'_x000D_\ne"));
    // The flag decides about double quotes: with true they are escaped, as an attribute value
    // needs, and with false they are left as they are.
    EXPECT_EQ(XLSXEscape(QStringLiteral("\""), true), QStringLiteral("&quot;"));
    // XML cannot hold most control characters, nor U+FFFE, so they are written in the _xHHHH_ form
    // that spreadsheet files use. A tab is allowed in XML and stays.
    EXPECT_EQ(XLSXEscape(QStringLiteral("tab\tv\vnul") + QChar(0) + QChar(0xFFFE), false),
              QStringLiteral("tab\tv_x000B_nul_x0000__xFFFE_"));
    // Text that already looks like an escape gets its first underscore escaped, or a reader would
    // turn _x0041_ into A. _x00_ has only two digits, is no escape, and needs nothing.
    EXPECT_EQ(XLSXEscape(QStringLiteral("_x0041_ _x00_"), false), QStringLiteral("_x005F_x0041_ _x00_"));
    // Half of a surrogate pair on its own cannot be written as valid UTF-8, so it is escaped too.
    EXPECT_EQ(XLSXEscape(QString(QChar(0xD800)) + QStringLiteral("x"), false), QStringLiteral("_xD800_x"));
    EXPECT_EQ(BoolToXLSX(true, true), QStringLiteral("\"1\""));
    EXPECT_EQ(BoolToXLSX(false, false), QStringLiteral("0"));
    EXPECT_EQ(RGBStrToColour(QStringLiteral("FF8000")), 0x0080FFu);
    // Eight digits start with the alpha value, which is dropped. The rest is turned from RRGGBB
    // into 0xBBGGRR: 112233 becomes 0x332211.
    EXPECT_EQ(RGBStrToColour(QStringLiteral("FF112233")), 0x332211u);
    EXPECT_THROW(RGBStrToColour(QStringLiteral("GG0000")), std::invalid_argument);
    EXPECT_EQ(IndexedColour(0), 0u);
    // Indices 0 to 7 repeat 8 to 15, so 0 and 8 are both black, and 2 and 10 both red.
    EXPECT_EQ(IndexedColour(8), 0u);
    EXPECT_EQ(IndexedColour(2), 0x0000FFu);
    EXPECT_EQ(IndexedColour(10), 0x0000FFu);
    EXPECT_EQ(IndexedColour(24), 0xFF9999u);
    EXPECT_EQ(IndexedColour(63), 0x333333u);
    // 64 and 65 are the system text and background colours, given as black and white. An index
    // past them falls back to black.
    EXPECT_EQ(IndexedColour(64), 0u);
    EXPECT_EQ(IndexedColour(65), 0xFFFFFFu);
    EXPECT_EQ(IndexedColour(66), 0u);
}

TEST_F(XLSEngine, SavedWorkbookHoldsValuesFormulasAndEscapedTexts)
{
    QTemporaryDir Dir;
    const QString Path = Dir.filePath(QStringLiteral("book.xlsx"));
    Plain(1, 1, QStringLiteral("tab\vvertical & <b>"));
    Xls.Formula(2, 1, QStringLiteral("=3*4"), 12.0, QString(), false, xhaRight, xvaBottom, xltNone,
                0xFFFFFF, QString(), 0, false, false);
    Plain(3, 1, TRTFText::Fragment(QStringLiteral("{\\b B}\\line x")));
    Plain(1, 2, QString(), QStringLiteral("A comment"));
    // A header made only of blanks must be saved as it is, neither trimmed nor left out. The page
    // settings are made while the first sheet is active, as Active() would mean the other sheet
    // after SetActiveSheet below.
    Xls.Workbook().Active().PageSetup().Header = QStringLiteral("    ");
    Xls.Workbook().Active().PageSetup().Landscape = true;
    Xls.Workbook().Active().PageSetup().PaperSize = 9;
    Xls.Workbook().Active().PageSetup().HorizontalDpi = 600;
    Xls.Workbook().Active().PageSetup().VerticalDpi = 600;
    Xls.Workbook().Active().PageSetup().FitToPage = true;
    // With FitToPage on, a height of 0 pages sets no limit on the number of pages down. It has to
    // be written as fitToHeight="0", because leaving it out would mean one page.
    Xls.Workbook().Active().PageSetup().PagesTall = 0;
    Xls.Workbook().Active().PageSetup().PrintScale = 67;
    Xls.Workbook().Active().PageSetup().Zoom = 85;
    Xls.Workbook().Active().SetName(QStringLiteral("Profit Costs"));
    EXPECT_EQ(Xls.Workbook().AddSheet(QStringLiteral("Disbursements")), 2);
    Xls.SetActiveSheet(2);
    Xls.Save(Path);
    // Hidden files are listed as well, so a temporary file left beside the workbook would be
    // noticed.
    EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("book.xlsx")});

    const QByteArray Strings = kr::test::ZipFileMember(Path, QStringLiteral("xl/sharedStrings.xml"));
    EXPECT_TRUE(Strings.contains("tab_x000B_vertical &amp; &lt;b&gt;")) << Strings.constData();
    EXPECT_FALSE(Strings.contains('\v'));
    EXPECT_TRUE(Strings.contains("<b/>")) << Strings.constData();
    const QByteArray Sheet1 = kr::test::ZipFileMember(Path, QStringLiteral("xl/worksheets/sheet1.xml"));
    // The 12 is the result the caller passed in, saved beside the formula so that a reader can
    // show it without calculating.
    EXPECT_TRUE(Sheet1.contains("<f>3*4</f><v>12</v>")) << Sheet1.constData();
    EXPECT_TRUE(Sheet1.contains("orientation=\"landscape\""));
    EXPECT_TRUE(Sheet1.contains("paperSize=\"9\""));
    EXPECT_TRUE(Sheet1.contains("horizontalDpi=\"600\""));
    EXPECT_TRUE(Sheet1.contains("<pageSetUpPr fitToPage=\"1\"/>"));
    EXPECT_TRUE(Sheet1.contains("fitToHeight=\"0\""));
    EXPECT_TRUE(Sheet1.contains("scale=\"67\""));
    EXPECT_TRUE(Sheet1.contains("zoomScale=\"85\""));
    EXPECT_TRUE(Sheet1.contains("<oddHeader>    </oddHeader>"));
    const QByteArray Book = kr::test::ZipFileMember(Path, QStringLiteral("xl/workbook.xml"));
    // The file counts sheets from 0 and the engine from 1, so active sheet 2 is saved as tab 1.
    EXPECT_TRUE(Book.contains("activeTab=\"1\""));
    EXPECT_TRUE(Book.contains("name=\"Profit Costs\""));
    EXPECT_TRUE(Book.contains("name=\"Disbursements\""));
    const QByteArray Comments = kr::test::ZipFileMember(Path, QStringLiteral("xl/comments1.xml"));
    EXPECT_TRUE(Comments.contains("A comment"));

    QBuffer Stream;
    Stream.open(QIODevice::WriteOnly);
    // The engine writes to a device the caller has already opened. "PK" is how a ZIP archive
    // begins, which is what an XLSX file is.
    Xls.SaveToStream(Stream);
    EXPECT_TRUE(Stream.data().startsWith("PK"));
}

TEST_F(XLSEngine, SavedWorkbookHoldsTablesValidationsAndConditionalFormats)
{
    QTemporaryDir Dir;
    const QString Path = Dir.filePath(QStringLiteral("ranges.xlsx"));
    Plain(1, 1, QStringLiteral("Item"));
    // Both headings are the same on purpose. Column names in a table must be unique, so the second
    // is saved as Item2.
    Plain(2, 1, QStringLiteral("Item"));
    Plain(1, 2, QStringLiteral("Letter"));
    Plain(2, 2, 5.0);
    Sheet().Tables().append(kr::TXLTable{{1, 1, 2, 2}, QStringLiteral("Items")});
    Xls.AddDataValidation(xvtAnyValue, 2, 2, 2, 2, QStringLiteral("Enter the amount"), QStringLiteral("Amount"),
                          QStringLiteral("Not a number"), QStringLiteral("Incorrect Value"), true, true, true, false);
    kr::TXLConditionalFormat cf;
    cf.Operator = kr::TXLConditionOperator::Greater;
    cf.Value = QStringLiteral("3");
    cf.Format.Bold = true;
    cf.Ranges = {{2, 2, 2, 2}};
    Sheet().ConditionalFormats().append(cf);
    // Row 2 is the last row of the table, the validation and the conditional format, so three more
    // rows stretch all of them to row 5 before the save.
    Xls.ExpandTableRange(2, 3);
    Xls.Save(Path);
    const QByteArray Table = kr::test::ZipFileMember(Path, QStringLiteral("xl/tables/table1.xml"));
    EXPECT_TRUE(Table.contains("ref=\"A1:B5\"")) << Table.constData();
    EXPECT_TRUE(Table.contains("name=\"Item\"") && Table.contains("name=\"Item2\""));
    const QByteArray Sheet1 = kr::test::ZipFileMember(Path, QStringLiteral("xl/worksheets/sheet1.xml"));
    EXPECT_TRUE(Sheet1.contains("<conditionalFormatting sqref=\"B2:B5\">")) << Sheet1.constData();
    EXPECT_TRUE(Sheet1.contains("sqref=\"B2:B5\"") && Sheet1.contains("promptTitle=\"Amount\""));
    EXPECT_TRUE(Sheet1.contains("errorTitle=\"Incorrect Value\""));
}

TEST_F(XLSEngine, FailedSaveLeavesNothingAndSaysWhy)
{
    QTemporaryDir Dir;
    // The folder "missing" is never created, so the file cannot be opened for writing.
    const QString Path = Dir.filePath(QStringLiteral("missing/book.xlsx"));
    Plain(1, 1, 1.0);
    EXPECT_THROW(Xls.Save(Path), EkrXLSError);
    const QString Good = Dir.filePath(QStringLiteral("book.xlsx"));
    // A name the format refuses, and no name at all (which the library
    // would replace by one of its own).
    for (const QString& Name : {QStringLiteral("bad[name]"), QString(), QStringLiteral("  ")}) {
        // SetName accepts any text; the name is only refused when the workbook is saved.
        Xls.Workbook().Active().SetName(Name);
        try {
            Xls.Save(Good);
            // ADD_FAILURE notes the failure and goes on, so the remaining names are still tried.
            ADD_FAILURE() << "saved a sheet named \"" << Name.toStdString() << '"';
        } catch (const EkrXLSError& E) {
            EXPECT_EQ(QString::fromUtf8(E.what()),
                      QStringLiteral("The sheet name \"%1\" cannot be used in a workbook").arg(Name));
        }
    }
    EXPECT_TRUE(QDir(Dir.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
}

// A save over an existing workbook that fails at any step of the disk
// (writing, flushing, renaming) says so and leaves the old workbook byte
// for byte, with nothing beside it; only a failure after the new workbook
// is in place (flushing the folder) cannot undo the save.
TEST_F(XLSEngine, ASaveThatFailsAtAnyStepLeavesTheOldWorkbook)
{
    QTemporaryDir Dir;
    const QString Path = Dir.filePath(QStringLiteral("book.xlsx"));
    Plain(1, 1, 1.0);
    Xls.Save(Path);
    const QByteArray Old = FileBytes(Path);
    // The second value makes the new workbook differ from the saved one. Without it, the
    // comparison of bytes below could not tell an old file from a new one.
    Plain(1, 2, 2.0);
    QStringList Steps;
    {
        // Without an argument the object lets every step succeed and lists them in Done. Its block
        // ends before the clean-up, so that runs on the ordinary disk.
        const TFaultyFiles Count;
        Xls.Save(Dir.filePath(QStringLiteral("count.xlsx")));
        Steps = Count.Done;
    }
    // The trial file has to go, because the loop expects book.xlsx to be the only file in the
    // folder.
    QFile::remove(Dir.filePath(QStringLiteral("count.xlsx")));
    ASSERT_EQ(Steps.size(), 4) << Steps.join(u", ").toStdString();
    for (int At = 1; At <= Steps.size(); ++At) {
        SCOPED_TRACE("failing " + Steps[At - 1].toStdString());
        // Flushing the workbook happens before it is in place, so a failure there can be undone. A
        // flush whose path doesn't end in .xlsx is that of the folder, which comes after the
        // rename.
        const bool Undoable = !Steps[At - 1].startsWith(u"fsync ") || Steps[At - 1].endsWith(u".xlsx");
        {
            // The step numbered At, counted from 1, fails while Disk exists. The block ends before
            // the files are read and restored, so neither can hit the fault.
            const TFaultyFiles Disk(At);
            if (Undoable)
                EXPECT_THROW(Xls.Save(Path), EkrXLSError);
            else
                EXPECT_NO_THROW(Xls.Save(Path));
        }
        const QByteArray Now = FileBytes(Path);
        EXPECT_EQ(Now == Old, Undoable);
        EXPECT_EQ(QDir(Dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("book.xlsx")});
        if (!Undoable)
            EXPECT_TRUE(kr::test::ZipFileMember(Path, QStringLiteral("xl/worksheets/sheet1.xml")).contains("<v>2</v>"));
        // The next try starts from the old workbook again.
        QFile Restore(Path);
        // Opening for writing empties the file first. Restore is closed at the end of each pass,
        // so the old bytes are on disk before the next save begins.
        ASSERT_TRUE(Restore.open(QIODevice::WriteOnly));
        Restore.write(Old);
    }
}

TEST_F(XLSEngine, XlsWithoutLibreOfficeSaysSoAndXlsxStillSaves)
{
    QTemporaryDir Dir;
    // A program path that doesn't exist makes the outcome the same on machines with and without
    // LibreOffice.
    Xls.Converter().SetProgram(Dir.filePath(QStringLiteral("no-soffice")));
    Plain(1, 1, 1.0);
    try {
        Xls.Save(Dir.filePath(QStringLiteral("book.xls")));
        FAIL() << "saved without LibreOffice";
    } catch (const EkrXLSError& e) {
        EXPECT_NE(QString::fromStdString(e.what()).indexOf(QStringLiteral("LibreOffice is not installed")), -1) << e.what();
    }
    EXPECT_FALSE(QFile::exists(Dir.filePath(QStringLiteral("book.xls"))));
    // The ending of the name picks the format: .xls goes through the converter, .xlsx is written
    // directly and still works after the failed conversion.
    Xls.Save(Dir.filePath(QStringLiteral("book.xlsx")));
    EXPECT_TRUE(QFile::exists(Dir.filePath(QStringLiteral("book.xlsx"))));
}

} // namespace

namespace {

TEST(CopyFormulaToRow, Cases)
{
    struct Case { const char* In; const char* Out; };
    const Case Cases[] = {
        {"=A3*B3", "=A5*B5"},                      // the row's own cells move with it
        {"=SUM(C3:F3)", "=SUM(C5:F5)"},            // a range along the row
        {"=A3+A2+A4", "=A5+A2+A4"},                // other rows stay
        {"=SUM(A1:A3)", "=SUM(A1:A3)"},            // a range across rows stays
        {"=$A$3+A$3+$A3", "=$A$3+A$3+$A5"},        // absolute rows stay
        {"='Other'!A3+A3", "='Other'!A3+A5"},      // another sheet's row stays
        {"=\"A3\"&A3", "=\"A3\"&A5"},              // quoted text stays
        {"=Items[[#This Row],[Time]]*Items[Rate3]", "=Items[[#This Row],[Time]]*Items[Rate3]"},
    };
    // The formula is copied from row 3 to row 5. Unlike an ordinary fill down, only references to
    // row 3 itself change: A2 and A4 stay instead of becoming A4 and A6.
    for (const Case& c : Cases)
        EXPECT_EQ(kr::CopyFormulaToRow(QString::fromUtf8(c.In), 3, 5), QString::fromUtf8(c.Out)) << c.In;
}

// Rows grown below a table's prepared row take its formulas, and the names
// over the table grow with it as a formula below follows the moved cells.
TEST(ExpandTableRange, CopiesTheRowsFormulasAndGrowsTheNames)
{
    TkrXLSEngine Xls;
    kr::TWorkbook& Book = Xls.Workbook();
    kr::TWorksheet& s = Book.Active();
    s.SetName(QStringLiteral("Detail"));
    s.SetValue(3, 1, 2.0);
    s.SetValue(3, 2, TXLValue::Formula(QStringLiteral("=A3*10"), 20.0));
    // The structured reference names no row, so it fits any row as it stands. A2 lies outside the
    // copied row and must stay the same in the copies.
    s.SetValue(3, 3, TXLValue::Formula(QStringLiteral("=Items[[#This Row],[Amount]]+A2"), 22.0));
    s.SetValue(4, 2, TXLValue::Formula(QStringLiteral("=A4*10"), 0.0));
    s.SetValue(6, 2, TXLValue::Formula(QStringLiteral("=SUM(B3:B4)"), 20.0));
    s.Tables().append(kr::TXLTable{{2, 1, 4, 3}, QStringLiteral("Items")});
    // ItemList covers the data rows 3 and 4 and has to grow, while Header covers only row 2, above
    // the insertion, and must not change.
    Book.DefineName(QStringLiteral("ItemList"), QStringLiteral("Detail!$A$3:$C$4"));
    Book.DefineName(QStringLiteral("Header"), QStringLiteral("Detail!$A$2:$C$2"));

    // Two rows go in after row 3. The new rows are 4 and 5, the old row 4 becomes 6, and the sum
    // in row 6 becomes row 8.
    Xls.ExpandTableRange(3, 2);

    // This is the copy of B3 written for the new row 4, not the formula that stood here before;
    // that one is now in B6.
    EXPECT_EQ(s.Value(4, 2).Text(), QStringLiteral("=A4*10"));
    EXPECT_EQ(s.Value(5, 2).Text(), QStringLiteral("=A5*10"));
    EXPECT_EQ(s.Value(5, 3).Text(), QStringLiteral("=Items[[#This Row],[Amount]]+A2"));
    EXPECT_TRUE(s.Value(5, 1).IsEmpty()) << "values are not copied";
    EXPECT_EQ(s.Value(6, 2).Text(), QStringLiteral("=A6*10")) << "the second prepared row moved down";
    // The range still starts at B3, but its end follows the old row 4 to row 6, so the sum takes
    // in the new rows.
    EXPECT_EQ(s.Value(8, 2).Text(), QStringLiteral("=SUM(B3:B6)"));
    EXPECT_EQ(s.Tables().first().Range, (TXLRange{2, 1, 6, 3}));
    // Names are found whatever their case. The end of the range goes from $C$4 to $C$6, as
    // absolute references also follow cells that move.
    EXPECT_EQ(Book.NameRefersTo(QStringLiteral("itemlist")), QStringLiteral("Detail!$A$3:$C$6"));
    EXPECT_EQ(Book.NameRefersTo(QStringLiteral("Header")), QStringLiteral("Detail!$A$2:$C$2"));
}

} // namespace

namespace {

// The shared table of redefined built-in styles lands under the styles'
// built-in ids, each with the attributes the table gives it.
TEST(BuiltInStyles, TheStandardTableIsWrittenUnderTheBuiltInIds)
{
    EXPECT_EQ(kr::StandardBuiltInStyles().size(), 47);
    EXPECT_EQ(kr::BuiltInStyleName(31), QStringLiteral("40% - Accent1"));
    EXPECT_EQ(kr::BuiltInStyleName(49), QStringLiteral("Accent6"));
    EXPECT_EQ(kr::BuiltInStyleName(53), QStringLiteral("Explanatory Text"));
    QTemporaryDir Dir;
    const QString Path = Dir.filePath(QStringLiteral("styles.xlsx"));
    kr::TWorkbook Book;
    Book.Active().SetValue(1, 1, QStringLiteral("x"));
    Book.RedefineBuiltInStyles(kr::StandardBuiltInStyles());
    Book.SaveXLSX(Path);
    const QByteArray Styles = kr::test::ZipFileMember(Path, QStringLiteral("xl/styles.xml"));
    // Each redefined style must carry the mark once, so the count equals the size of the table.
    EXPECT_EQ(Styles.count("customBuiltin=\"1\""), 47);
    // Normal isn't among the redefined styles, so it keeps id 0 and has no customBuiltin mark.
    EXPECT_TRUE(Styles.contains("<cellStyle name=\"Normal\" xfId=\"0\" builtinId=\"0\"/>")) << "Normal stays";
    EXPECT_TRUE(Styles.contains("name=\"Heading 1\" xfId=")) << Styles.constData();
    EXPECT_TRUE(Styles.contains("builtinId=\"16\""));
    // Note: automatic font, a light yellow fill, thin silver borders.
    EXPECT_TRUE(Styles.contains("<fgColor rgb=\"FFFFFFCC\"/>"));
    EXPECT_TRUE(Styles.contains("<left style=\"thin\"><color rgb=\"FFC0C0C0\"/></left>"));
    EXPECT_TRUE(Styles.contains("formatCode=\"_-* #,##0.00_-;\\-* #,##0.00_-;_-* &quot;-&quot;??_-;_-@_-\""))
        << "Comma and Currency share the format";
    // Counting the start of the code shows that styles with the same number format refer to one
    // stored entry instead of each adding their own.
    EXPECT_EQ(Styles.count("formatCode=\"_-* #,##0.00_-;"), 1) << "the format is added once per style";
}

} // namespace
