// The rows a saved workbook's sheets hold: written by the workbook itself,
// they must be what the spreadsheet library writes for the same cells
// (values, cached results, styles, shared strings, spans, heights, the
// dimension), next to the cells the library still writes (merged blocks,
// rich text, table headers and totals); and the package that carries
// them: parts copied as compressed, large parts deflated in pieces.
#include "writers/workbook.h"
#include "writers/xlsxpackage.h"
#include "writers/tests/zipreader.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <xlsxwriter.h>

#include <gtest/gtest.h>

#include <functional>
#include <limits>

using kr::TXLValue;

namespace {

// One cell given to the workbook, and the same cell given to the library.
struct TRowsCase
{
    // Rows and columns count from 1 here, as in the workbook. The library counts from 0, so every
    // call of Library subtracts 1 from both.
    int Row, Col;
    TXLValue Value;
    // The workbook side turns this into a bold TXLCellFormat, the library side into the format
    // from LibraryBold. False passes a null format to the library.
    bool Bold;
    // Null for the rich text case alone, because its runs need formats made in the same library
    // workbook; LibraryWorkbook writes that cell itself.
    std::function<lxw_error(lxw_worksheet*, lxw_row_t, lxw_col_t, lxw_format*)> Library;
};

// The emoji takes two UTF-16 units and four UTF-8 bytes, the accented letter two bytes and the
// euro sign three, so encodings of one to four bytes meet in a single string.
QString Surrogates()
{
    return QString::fromUtf16(u"\U0001F600 \u00E9\u20AC");
}

// The first run ends in a space, so a writer that trims or fails to preserve run text shows up in
// the comparison.
TXLValue Rich()
{
    kr::TXLRichRun Bold, Plain;
    Bold.Text = QStringLiteral("Bold ");
    Bold.Bold = true;
    Plain.Text = QStringLiteral("plain");
    return TXLValue(kr::TXLRichText{Bold, Plain});
}

// The list runs by row and then by column, the order in which FCells is sorted too. That matters
// because the library numbers shared strings as they are written, and the shared string part is
// compared whole.
std::vector<TRowsCase> Cases()
{
    using W = lxw_worksheet*;
    using F = lxw_format*;
    // The helpers below each return a function that writes one kind of cell, so a case can state
    // the value once for each side.
    const auto Number = [](double v) {
        return [v](W ws, lxw_row_t r, lxw_col_t c, F f) { return worksheet_write_number(ws, r, c, v, f); };
    };
    // The returned function keeps only the pointer, so t must outlive the list: a literal, or the
    // static string below.
    const auto Text = [](const char* t) {
        return [t](W ws, lxw_row_t r, lxw_col_t c, F f) { return worksheet_write_string(ws, r, c, t, f); };
    };
    const auto Formula = [](const char* t, double v) {
        return [t, v](W ws, lxw_row_t r, lxw_col_t c, F f) { return worksheet_write_formula_num(ws, r, c, t, f, v); };
    };
    const auto FormulaText = [](const char* t, const char* v) {
        return [t, v](W ws, lxw_row_t r, lxw_col_t c, F f) { return worksheet_write_formula_str(ws, r, c, t, f, v); };
    };
    // The library drops a blank cell that has no format, which is what the case at row 4, column 4
    // relies on.
    const auto Blank = [](W ws, lxw_row_t r, lxw_col_t c, F f) { return worksheet_write_blank(ws, r, c, f); };
    // Static because Text stores the pointer from c_str(), which is used long after Cases has
    // returned.
    static const std::string SurrogatesUtf8 = Surrogates().toStdString();
    // Some pairs differ on purpose, since the library is handed the text that the workbook has to
    // arrive at: the control character 1 becomes _x0001_, a form feed becomes a line break, and a
    // literal _x0041_ gets its underscore escaped so that it is not read back as the letter A. The
    // text at row 2, column 1 returns at column 6 without bold, so one shared string serves two
    // cells. A formula with an empty result must match the library's result of 0.
    return {
        {1, 1, 1.5, false, Number(1.5)},
        {1, 2, 0.1 + 0.2, true, Number(0.1 + 0.2)},
        {1, 3, 1e20, false, Number(1e20)},
        {1, 4, -0.0000123, false, Number(-0.0000123)},
        {1, 5, -0.0, false, Number(-0.0)},
        {1, 6, 123456789012345678.0, false, Number(123456789012345678.0)},
        {1, 7, 1.0 / 3, false, Number(1.0 / 3)},
        {1, 8, std::numeric_limits<double>::infinity(), false, Number(std::numeric_limits<double>::infinity())},
        {2, 1, QStringLiteral("a<b & \"c\" >"), true, Text("a<b & \"c\" >")},
        {2, 2, QStringLiteral(" lead"), false, Text(" lead")},
        {2, 3, QStringLiteral("a\x01z\fy"), false, Text("a_x0001_z\r\ny")},
        {2, 4, QStringLiteral("_x0041_ and _x"), false, Text("_x005F_x0041_ and _x")},
        {2, 5, Surrogates(), false, Text(SurrogatesUtf8.c_str())},
        {2, 6, QStringLiteral("a<b & \"c\" >"), false, Text("a<b & \"c\" >")},
        {3, 1, TXLValue::Formula(QStringLiteral("=SUM(A1:B1)&\"<\""), 1.8), true, Formula("SUM(A1:B1)&\"<\"", 1.8)},
        {3, 2, TXLValue::Formula(QStringLiteral("A2"), QStringLiteral("x<y")), false, FormulaText("A2", "x<y")},
        {3, 3, TXLValue::Formula(QStringLiteral("\"a\"&\"b\""), QStringLiteral("ab")), false, FormulaText("\"a\"&\"b\"", "ab")},
        {3, 4, TXLValue::Formula(QStringLiteral("{=A1}"), -0.0), false, Formula("{=A1}", -0.0)},
        {3, 5, TXLValue::Formula(QStringLiteral("A1"), TXLValue()), false, Formula("A1", 0)},
        {4, 1, TXLValue::Boolean(true), false,
         [](W ws, lxw_row_t r, lxw_col_t c, F f) { return worksheet_write_boolean(ws, r, c, 1, f); }},
        {4, 2, TXLValue(), true, Blank},
        {4, 3, QString(), true, Blank},
        // Nothing at all: no value and no format.
        {4, 4, QString(), false, Blank},
        // Inside the merged block of row 6: the cell's own value wins.
        {6, 2, 7.0, false, Number(7.0)},
        {8, 2, Rich(), false, nullptr},
        {8, 3, QStringLiteral("after the rich text"), false, Text("after the rich text")},
        // Under the table's header and total: the library's cells win.
        {10, 1, QStringLiteral("overwritten"), false, Text("overwritten")},
        {11, 2, 2.5, false, Number(2.5)},
        {12, 2, 10.0, false, Number(10.0)},
        {13, 2, 99.0, false, Number(99.0)},
        {40, 30, QStringLiteral("far"), false, Text("far")},
        {41, 2, 5.0, false, Number(5.0)},
    };
}

// The format the workbook's writer gives a bold cell of the default font.
lxw_format* LibraryBold(lxw_workbook* Book)
{
    // Each call adds another format to Book, which owns it until workbook_close.
    lxw_format* f = workbook_add_format(Book);
    format_set_bold(f);
    format_set_font_name(f, "Calibri");
    format_set_font_size(f, 11);
    return f;
}

// FillBook's row heights and merged block, given to the library.
void LibraryHeightsAndMerge(lxw_worksheet* ws, lxw_format* Bold)
{
    // These are rows 3, 50 and 60 of FillBook, counted from 0. Cases has no cells in rows 50 and
    // 60, so there a row exists for its height alone.
    worksheet_set_row(ws, 2, 12.75, nullptr);
    worksheet_set_row(ws, 49, 15, nullptr);
    worksheet_set_row(ws, 59, 20.5, nullptr);
    // The merge fills its block with formatted blanks, so it must come before the cell writes: the
    // 7 at row 6, column 2 then replaces a blank instead of being replaced by one.
    worksheet_merge_range(ws, 5, 0, 6, 2, "", Bold);
}

// The cases as the workbook holds them, and as the library writes them
// when given each cell in turn (merged blocks first, tables last).
void FillBook(kr::TWorkbook& Book, const std::vector<TRowsCase>& List)
{
    // NewFile destroys the sheets there were, so the reference to sheet 1 is taken only
    // afterwards.
    Book.NewFile(1);
    kr::TWorksheet& s = Book.Sheet(1);
    kr::TXLCellFormat Bold;
    Bold.Bold = true;
    for (const TRowsCase& c : List) {
        // SetValue leaves the format of a cell alone and SetFormat its value, so these two calls
        // could come in either order.
        s.SetValue(c.Row, c.Col, c.Value);
        if (c.Bold)
            s.SetFormat(c.Row, c.Col, Bold);
    }
    // The block's format goes on its top left cell only, while the library call formats the whole
    // block; the rows agree only if the saved sheet spreads it.
    s.SetFormat(6, 1, Bold);
    s.Merge({6, 1, 7, 3});
    s.SetRowHeight(3, 12.75);
    s.SetRowHeight(50, 15);
    s.SetRowHeight(60, 20.5);
    kr::TXLTable t;
    // Row 10 is the header, rows 11 and 12 hold data and row 13 the total.
    t.Range = {10, 1, 13, 2};
    t.Name = QStringLiteral("Amounts");
    t.Columns = {{QStringLiteral("Name"), QString(), kr::TXLTotalFunction::None, QStringLiteral("Total")},
                 {QStringLiteral("Amount"), QString(), kr::TXLTotalFunction::Sum, QString()}};
    t.TotalRow = true;
    s.Tables().append(t);
}

QByteArray LibraryWorkbook(const QString& Path, const std::vector<TRowsCase>& List)
{
    // The library writes to a file, not to memory, so the bytes are read back from Path after
    // closing.
    lxw_workbook* Book = workbook_new(QFile::encodeName(Path).constData());
    lxw_worksheet* ws = workbook_add_worksheet(Book, "Sheet1");
    lxw_format* Bold = LibraryBold(Book);
    LibraryHeightsAndMerge(ws, Bold);
    for (const TRowsCase& c : List) {
        // The table's header and total cells are the table's.
        if (c.Row == 10 || c.Row == 13)
            continue;
        if (c.Library) {
            EXPECT_EQ(c.Library(ws, lxw_row_t(c.Row - 1), lxw_col_t(c.Col - 1), c.Bold ? Bold : nullptr), LXW_NO_ERROR)
                << c.Row << "," << c.Col;
            continue;
        }
        lxw_format* RunBold = LibraryBold(Book);
        lxw_format* RunPlain = workbook_add_format(Book);
        format_set_font_name(RunPlain, "Calibri");
        format_set_font_size(RunPlain, 11);
        lxw_rich_string_tuple First{RunBold, const_cast<char*>("Bold ")}, Second{RunPlain, const_cast<char*>("plain")};
        // The library finds the end of the runs by the null pointer, as it does for the table
        // columns below.
        lxw_rich_string_tuple* Runs[] = {&First, &Second, nullptr};
        EXPECT_EQ(worksheet_write_rich_string(ws, lxw_row_t(c.Row - 1), lxw_col_t(c.Col - 1), Runs, nullptr), LXW_NO_ERROR);
    }
    // The braces zero every field, so options that are not set below stay at the library's
    // defaults.
    lxw_table_column Name{}, Amount{};
    Name.header = const_cast<char*>("Name");
    Name.total_string = const_cast<char*>("Total");
    Amount.header = const_cast<char*>("Amount");
    Amount.total_function = LXW_TABLE_FUNCTION_SUM;
    // The data rows add up to 2.5 + 10 = 12.5. A cached total of 99 therefore shows that the
    // stored result is written, not a sum worked out on the way.
    Amount.total_value = 99;
    lxw_table_column* Columns[] = {&Name, &Amount, nullptr};
    lxw_table_options Options{};
    Options.name = const_cast<char*>("Amounts");
    Options.style_type = LXW_TABLE_STYLE_TYPE_MEDIUM;
    Options.style_type_number = 9;
    Options.total_row = LXW_TRUE;
    Options.columns = Columns;
    // Rows 10 to 13 and columns 1 to 2, counted from 0. The table is added after the cells because
    // it writes its own header and total cells.
    EXPECT_EQ(worksheet_add_table(ws, 9, 0, 12, 1, &Options), LXW_NO_ERROR);
    // Closing writes the file and frees Book with its sheet and formats, so none of them may be
    // used past this line.
    EXPECT_EQ(workbook_close(Book), LXW_NO_ERROR);
    QFile File(Path);
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
}

// From the dimension to the end of the rows, where the two must agree.
QByteArray RowsOf(const QByteArray& Zip)
{
    // The stretch from the sheet views up to the sheet data is cut out, so settings written there
    // cannot fail a comparison of rows. If one of the four markers is missing, the whole part is
    // returned and the difference shows in the failure message.
    const QByteArray Sheet = kr::test::ZipMember(Zip, QStringLiteral("xl/worksheets/sheet1.xml"));
    const qsizetype From = Sheet.indexOf("<dimension");
    const qsizetype Views = Sheet.indexOf("<sheetViews");
    const qsizetype Rows = Sheet.indexOf("<sheetData");
    const qsizetype To = Sheet.indexOf("</sheetData>");
    if (From < 0 || Views < 0 || Rows < 0 || To < 0)
        return Sheet;
    return Sheet.mid(From, Views - From) + Sheet.mid(Rows, To - Rows);
}

TEST(XlsxRows, TheRowsAreWhatTheLibraryWritesForTheSameCells)
{
    QTemporaryDir Dir;
    const std::vector<TRowsCase> List = Cases();
    kr::TWorkbook Book;
    FillBook(Book, List);
    // FillBook has put the plain number 99 in the total cell. The library writes a formula there
    // for its Sum column, so the workbook's cell gets the same formula with the same cached
    // result.
    Book.Sheet(1).SetValue(13, 2, TXLValue::Formula(QStringLiteral("SUBTOTAL(109,[Amount])"), 99.0));
    const QByteArray Ours = Book.XLSXBytes();
    const QByteArray Theirs = LibraryWorkbook(Dir.filePath(QStringLiteral("library.xlsx")), List);
    // Without this stop an unreadable library file would give empty parts, and comparing those
    // would say nothing useful.
    ASSERT_FALSE(Theirs.isEmpty());
    EXPECT_EQ(RowsOf(Ours), RowsOf(Theirs));
    // Comparing the whole part checks the order and the counts of the strings as well as their
    // text.
    EXPECT_EQ(kr::test::ZipMember(Ours, QStringLiteral("xl/sharedStrings.xml")),
              kr::test::ZipMember(Theirs, QStringLiteral("xl/sharedStrings.xml")));
    EXPECT_EQ(kr::test::ZipMember(Ours, QStringLiteral("xl/styles.xml")),
              kr::test::ZipMember(Theirs, QStringLiteral("xl/styles.xml")));
}

// A sheet too large for one piece: its rows are written in slices on
// several threads and deflated in pieces, and still read back whole.
// A Boolean result is cached as a Boolean, as a recalculation saves it
// (the library would write it as the text "TRUE").
TEST(XlsxRows, ABooleanResultIsCachedAsABoolean)
{
    kr::TWorkbook Book;
    // A new TWorkbook already has one sheet, so Sheet(1) is valid without NewFile.
    Book.Sheet(1).SetValue(1, 1, TXLValue::Formula(QStringLiteral("1=1"), TXLValue::Boolean(true)));
    Book.Sheet(1).SetValue(1, 2, TXLValue::Formula(QStringLiteral("1=2"), TXLValue::Boolean(false)));
    const QByteArray Sheet = kr::test::ZipMember(Book.XLSXBytes(), QStringLiteral("xl/worksheets/sheet1.xml"));
    EXPECT_TRUE(Sheet.contains("<c r=\"A1\" t=\"b\"><f>1=1</f><v>1</v></c>")) << Sheet.toStdString();
    EXPECT_TRUE(Sheet.contains("<c r=\"B1\" t=\"b\"><f>1=2</f><v>0</v></c>")) << Sheet.toStdString();
}

TEST(XlsxRows, ALargeSheetIsTheLibrarysToo)
{
    QTemporaryDir Dir;
    std::vector<TRowsCase> List;
    // Each row holds a number, a text and a formula, which makes 90000 cells in all.
    for (int r = 1; r <= 30000; ++r) {
        // Row 6 starts the merged block, whose first cell is bold.
        List.push_back({r, 1, double(r) / 7, r == 6, [v = double(r) / 7](lxw_worksheet* ws, lxw_row_t rr, lxw_col_t c, lxw_format* f) {
                            return worksheet_write_number(ws, rr, c, v, f);
                        }});
        // The remainder gives 977 different texts, so each is shared by about thirty rows.
        const std::string Text = "line " + std::to_string(r % 977);
        List.push_back({r, 2, QString::fromStdString(Text), r % 5 == 0,
                        [Text](lxw_worksheet* ws, lxw_row_t rr, lxw_col_t c, lxw_format* f) {
                            return worksheet_write_string(ws, rr, c, Text.c_str(), f);
                        }});
        List.push_back({r, 3, TXLValue::Formula(QStringLiteral("A%1*2").arg(r), 2.0 * r / 7), false,
                        [r](lxw_worksheet* ws, lxw_row_t rr, lxw_col_t c, lxw_format* f) {
                            const std::string F = "A" + std::to_string(r) + "*2";
                            return worksheet_write_formula_num(ws, rr, c, F.c_str(), f, 2.0 * r / 7);
                        }});
    }
    kr::TWorkbook Book;
    FillBook(Book, List);
    // FillBook adds a table over rows 10 to 13, which would claim cells there; the library side of
    // this test has no table.
    Book.Sheet(1).Tables().clear();
    const QString Path = Dir.filePath(QStringLiteral("ours.xlsx"));
    Book.SaveXLSX(Path);
    // Read through the package, which checks every part's checksum.
    const TXLSXiPackage Package = TXLSXiPackage::FromFile(Path);
    const TXLSXiPackage::TEntry* Sheet = Package.Find(QStringLiteral("xl/worksheets/sheet1.xml"));
    ASSERT_TRUE(Sheet);
    // At least 2 MiB of XML, so that the sheet is truly a large one.
    EXPECT_GT(Sheet->Data.size(), 2 << 20);
    // The cached result is 60000 / 7; the expected text stops before the closing tag, so a further
    // digit would not matter.
    EXPECT_TRUE(Sheet->Data.contains("<c r=\"C30000\"><f>A30000*2</f><v>8571.42857142857"));
    // Row 50 was given a height of 15 and still appears without a height attribute. The match also
    // shows that row 49 ends directly before it.
    EXPECT_TRUE(Sheet->Data.contains("</c></row><row r=\"50\" spans=\"1:3\">"));

    lxw_workbook* Library = workbook_new(QFile::encodeName(Dir.filePath(QStringLiteral("library.xlsx"))).constData());
    lxw_worksheet* ws = workbook_add_worksheet(Library, "Sheet1");
    lxw_format* Bold = LibraryBold(Library);
    LibraryHeightsAndMerge(ws, Bold);
    for (const TRowsCase& c : List)
        c.Library(ws, lxw_row_t(c.Row - 1), lxw_col_t(c.Col - 1), c.Bold ? Bold : nullptr);
    ASSERT_EQ(workbook_close(Library), LXW_NO_ERROR);
    QFile File(Dir.filePath(QStringLiteral("library.xlsx")));
    ASSERT_TRUE(File.open(QIODevice::ReadOnly));
    QFile OursFile(Path);
    ASSERT_TRUE(OursFile.open(QIODevice::ReadOnly));
    const QByteArray A = RowsOf(OursFile.readAll()), B = RowsOf(File.readAll());
    // The sheets are megabytes long, so instead of printing both, the loop finds the first byte
    // that differs and the message shows up to 200 bytes on either side of it.
    qsizetype i = 0;
    while (i < A.size() && i < B.size() && A[i] == B[i])
        ++i;
    EXPECT_EQ(A.size(), B.size());
    EXPECT_EQ(i, A.size()) << A.mid(std::max<qsizetype>(0, i - 200), 400).constData() << "\n---\n"
                           << B.mid(std::max<qsizetype>(0, i - 200), 400).constData();
}

TEST(XlsxPackageRewrite, PartsNotTakenAreCopiedAndPiecesAreJoined)
{
    QTemporaryDir Dir;
    const QString Path = Dir.filePath(QStringLiteral("package.zip"));
    TXLSXiPackage Package;
    QByteArray Kept;
    // Long and repetitive, so that its compressed form differs clearly from the plain text.
    for (int i = 0; i < 2000; ++i)
        Kept += "<row r=\"" + QByteArray::number(i) + "\"/>";
    Package.Set(QStringLiteral("kept.xml"), Kept);
    Package.Set(QStringLiteral("small.xml"), "<a/>");
    Package.Set(QStringLiteral("changed.xml"), "<old/>");
    Package.Set(QStringLiteral("joined.xml"), "<old/>");
    Package.Save(Path);

    // Pieces of different sizes, each crossing the deflate pieces.
    std::vector<std::string> Joined;
    std::string Whole;
    // The pieces hold at least 100000, 250000 and so on up to 1000000 bytes. Each stops at the
    // first whole cell that reaches its size, so the lengths are not round numbers.
    for (int i = 0; i < 7; ++i) {
        std::string Piece;
        for (int n = 0; Piece.size() < size_t(100000 + i * 150000); ++n)
            Piece += "<c r=\"A" + std::to_string(n * (i + 1)) + "\"><v>" + std::to_string(n % 1000) + "</v></c>";
        // Whole must take its copy before the move below empties Piece.
        Whole += Piece;
        Joined.push_back(std::move(Piece));
    }
    // The first function picks the parts to rewrite. The second gets the old content and either
    // replaces Data or fills Pieces; for joined.xml Data stays as it was, and the pieces must win.
    const QByteArray Rewritten = TXLSXiPackage::RewriteOwnFile(
        Path, [](const QString& Name) { return Name == QStringLiteral("changed.xml") || Name == QStringLiteral("joined.xml"); },
        [&](const QString& Name, QByteArray& Data, std::vector<std::string>& Pieces) {
            EXPECT_EQ(Data, "<old/>");
            if (Name == QStringLiteral("changed.xml"))
                Data = "<new/>";
            else
                Pieces = Joined;
        });
    const TXLSXiPackage Back = TXLSXiPackage::FromBytes(Rewritten);
    // An assertion, because the lines below index the four entries, which must keep the order in
    // which they were set.
    ASSERT_EQ(Back.Entries().size(), 4u);
    EXPECT_EQ(Back.Entries()[0].Name, QStringLiteral("kept.xml"));
    EXPECT_EQ(Back.Entries()[0].Data, Kept);
    EXPECT_EQ(Back.Entries()[1].Data, "<a/>");
    EXPECT_EQ(Back.Entries()[2].Data, "<new/>");
    // Compared inside EXPECT_TRUE so that a failure does not print nearly four megabytes twice.
    EXPECT_TRUE(Back.Entries()[3].Data == QByteArray::fromStdString(Whole));
    // The part not taken keeps its compressed bytes.
    QFile Original(Path);
    ASSERT_TRUE(Original.open(QIODevice::ReadOnly));
    const QByteArray Before = Original.readAll();
    // kept.xml is the first part, so everything before the first mention of small.xml covers its
    // header and its compressed bytes.
    EXPECT_EQ(Before.left(Before.indexOf("small.xml")), Rewritten.left(Rewritten.indexOf("small.xml")));
}

} // namespace
