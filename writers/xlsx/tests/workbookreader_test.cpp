// Opening a workbook file in the spreadsheet writer: what a save writes
// reads back cell by cell, and a damaged or foreign file is refused with
// the reason, the workbook left as it was.
#include "writers/xlsx/xlsxworkbookreader.h"

#include "writers/xlsengine.h"
#include "writers/xlsx/tests/xlsxfixture.h"
#include "writers/xlsxpackage.h"

#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using kr::TWorkbook;
using kr::TWorksheet;
using kr::TXLValue;
using kr::TXLValueKind;

namespace {

// Saves Book and opens the file in a fresh engine.
void RoundTrip(const TWorkbook& Book, TWorkbook& Read)
{
    // The directory is deleted with its file when the function returns, so saving and opening must
    // both happen while Dir is in scope.
    QTemporaryDir Dir;
    const QString Path = Dir.filePath(QStringLiteral("book.xlsx"));
    Book.SaveXLSX(Path);
    TkrXLSEngine Engine;
    kr::OpenWorkbookFile(Engine, Path);
    // Engine is local, so its workbook has to be handed over to Read before the function ends.
    Read.TakeFrom(Engine.Workbook());
}

// Every cell of every sheet: the value, the formula and its cached result.
void ExpectSameCells(const TWorkbook& Want, const TWorkbook& Got)
{
    // Stops here on a different count, because the loop asks Got for every sheet number that Want
    // has. The ASSERT leaves only this helper; the calling test goes on.
    ASSERT_EQ(Got.SheetCount(), Want.SheetCount());
    for (int i = 1; i <= Want.SheetCount(); ++i) {
        const TWorksheet& w = Want.Sheet(i);
        const TWorksheet& g = Got.Sheet(i);
        EXPECT_EQ(g.Name(), w.Name());
        EXPECT_EQ(g.Hidden(), w.Hidden()) << w.Name().toStdString();
        // The walk follows the cells of Want, with the key holding row, then column. A cell found
        // only in Got is not looked at.
        for (const auto& [Key, Cell] : w.Cells()) {
            const TXLValue a = Cell.Value, b = g.Value(Key.first, Key.second);
            const std::string At = w.Name().toStdString() + " " + kr::CellReference(Key.first, Key.second).toStdString();
            // A cell without a value and one with the empty text count as the same here: either
            // may come back for the other. This also covers cells that carry only a format.
            if (a.IsEmpty() || (a.Kind() == TXLValueKind::Text && a.Text().isEmpty())) {
                EXPECT_TRUE(b.IsEmpty() || b.AsText().isEmpty()) << At;
                continue;
            }
            EXPECT_EQ(int(b.Kind()), int(a.Kind())) << At;
            EXPECT_EQ(b.AsText(), a.AsText()) << At;
            // For a formula, Text is the formula itself and Result the cached value. The result is
            // compared by its text only, so a case that cares about the result's kind has to test
            // it in its own Check.
            if (a.Kind() == TXLValueKind::Formula) {
                EXPECT_EQ(b.Text(), a.Text()) << At;
                EXPECT_EQ(b.Result().AsText(), a.Result().AsText()) << At;
            }
        }
    }
}

// Texts a cell holds that the format escapes, or that look like its
// escapes: line breaks, a tab, escapes typed as text, characters outside
// the basic plane.
const QStringList& EscapedTexts()
{
    // The format writes a character it must escape as _xHHHH_, so the same pattern typed by a user
    // needs its underscore escaped as _x005F_. Left unescaped, the typed _x000D_ would read back
    // as a carriage return. _xZZZZ_ and the cut-off _x are not escapes and must stay literal. In
    // the last text the \x01 ends before the z, which is no hex digit; XML 1.0 cannot hold that
    // character directly.
    static const QStringList Texts{
        QStringLiteral("two\r\nlines\r\n"), QStringLiteral("\r\n"), QStringLiteral("a\ttab"),
        QStringLiteral("typed _x000D_ here"), QStringLiteral("_x005F_x000D_"), QStringLiteral("_x00e9_ _xZZZZ_ _x"),
        QString::fromUtf8("\xF0\x9F\x98\x80 and \xF0\x90\x8D\x88"), QStringLiteral("a\x01z")};
    return Texts;
}

// Build fills a new workbook and Check states what must survive. Check runs after the first round
// trip and again after the second, so it may depend only on the workbook it is given.
struct Case
{
    const char* Name;
    std::function<void(TWorkbook&)> Build;
    std::function<void(const TWorkbook&)> Check;
};

// Each name also becomes a gtest name with every character other than a letter or digit replaced
// by an underscore, so two names must still differ after that.
const Case Cases[] = {
    {"texts with line breaks, tabs, typed escapes and characters outside the basic plane",
     [](TWorkbook& b) {
         TWorksheet& s = b.Active();
         int Row = 0;
         for (const QString& Text : EscapedTexts()) {
             ++Row;
             s.SetValue(Row, 1, Text);
             // The same text goes through three forms: a plain value in column 1, a formula's
             // cached result in column 2 (row 3 has "=A3") and a rich text run in column 3.
             // Escaping must hold in each of them.
             s.SetValue(Row, 2, TXLValue::Formula(QStringLiteral("=A%1").arg(Row), Text));
             // The first run is bold and ends in a line break, which puts the break right at the
             // border between two runs, where trimmed whitespace would show.
             s.SetValue(Row, 3, TXLValue(kr::TXLRichText{{QStringLiteral("b\r\n"), true}, {Text}}));
         }
     },
     [](const TWorkbook& b) {
         int Row = 0;
         for (const QString& Text : EscapedTexts()) {
             ++Row;
             const std::string At = Text.toStdString();
             EXPECT_EQ(b.Sheet(1).Value(Row, 1).Text(), Text) << At;
             EXPECT_EQ(b.Sheet(1).Value(Row, 2).Result().Text(), Text) << At;
             const kr::TXLRichText Runs = b.Sheet(1).Value(Row, 3).Runs();
             // Must be an ASSERT: the at() calls below need both runs to exist.
             ASSERT_EQ(Runs.size(), 2) << At;
             EXPECT_EQ(Runs.at(0).Text, QStringLiteral("b\r\n")) << At;
             EXPECT_EQ(Runs.at(1).Text, Text) << At;
         }
     }},
    {"cells and formulas with cached results, an error among them",
     [](TWorkbook& b) {
         TWorksheet& s = b.Active();
         s.SetValue(1, 1, QStringLiteral("Text & <markup>"));
         s.SetValue(1, 2, 12.5);
         s.SetValue(2, 1, TXLValue::Boolean(true));
         s.SetValue(2, 2, TXLValue::Formula(QStringLiteral("=B1*2"), 25.0));
         s.SetValue(3, 2, TXLValue::Formula(QStringLiteral("=A1&\"!\""), QStringLiteral("Text & <markup>!")));
         s.SetValue(4, 3, TXLValue(kr::TXLRichText{{QStringLiteral("bold"), true}, {QStringLiteral(" plain")}}));
         s.SetValue(5, 2, TXLValue::Formula(QStringLiteral("=1/0"), TXLValue::Error(QStringLiteral("#DIV/0!"))));
     },
     [](const TWorkbook& b) {
         // ExpectSameCells compares texts, which do not show a run's bold flag, so it is tested
         // here.
         EXPECT_TRUE(b.Sheet(1).Value(4, 3).Runs().first().Bold);
         // An error stays an error, not the text of its code.
         const TXLValue Error = b.Sheet(1).Value(5, 2).Result();
         EXPECT_EQ(Error.Kind(), TXLValueKind::Error);
         EXPECT_EQ(Error.Text(), QStringLiteral("#DIV/0!"));
     }},
    {"tables with their columns and totals",
     [](TWorkbook& b) {
         TWorksheet& s = b.Active();
         s.SetName(QStringLiteral("Detail"));
         // The header cells show the column names.
         s.SetValue(1, 1, QStringLiteral("Code"));
         s.SetValue(1, 2, QStringLiteral("Amount"));
         // The trailing space is deliberate test data: header cell and column name both carry it,
         // and Check expects it back untrimmed.
         s.SetValue(1, 3, QStringLiteral("Phase Code "));
         s.SetValue(2, 1, QStringLiteral("one"));
         s.SetValue(2, 2, 4.0);
         // Row 2 is the only data row with an amount, so the cached results follow from its 4: 4 *
         // 2 = 8 here, and a total of 4 in row 4.
         s.SetValue(2, 3, TXLValue::Formula(QStringLiteral("=Lines[[#This Row],[Amount]]*2"), 8.0));
         s.SetValue(4, 1, QStringLiteral("Total"));
         s.SetValue(4, 2, TXLValue::Formula(QStringLiteral("=SUBTOTAL(109,[Amount])"), 4.0));
         // Ranges are top, left, bottom, right: the header is in row 1, the totals are in row 4,
         // and the table spans columns 1 to 3. The total row is inside the range.
         kr::TXLTable t{{1, 1, 4, 3}, QStringLiteral("Lines")};
         t.TotalRow = true;
         // Each column gives its name, formula, total function and total label, in that order. The
         // column formula has no leading "=", while the cell's formula in row 2 has one.
         t.Columns = {{QStringLiteral("Code"), {}, kr::TXLTotalFunction::None, QStringLiteral("Total")},
                      {QStringLiteral("Amount"), {}, kr::TXLTotalFunction::Sum, {}},
                      {QStringLiteral("Phase Code "), QStringLiteral("Lines[[#This Row],[Amount]]*2"),
                       kr::TXLTotalFunction::None, {}}};
         s.Tables().append(t);
     },
     [](const TWorkbook& b) {
         ASSERT_EQ(b.Sheet(1).Tables().size(), 1);
         const kr::TXLTable& t = b.Sheet(1).Tables().first();
         EXPECT_EQ(t.Name, QStringLiteral("Lines"));
         EXPECT_EQ(t.Range, (kr::TXLRange{1, 1, 4, 3}));
         EXPECT_TRUE(t.TotalRow);
         ASSERT_EQ(t.Columns.size(), 3);
         EXPECT_EQ(t.Columns.at(2).Name, QStringLiteral("Phase Code ")) << "the trailing space is kept";
         EXPECT_EQ(t.Columns.at(2).Formula, QStringLiteral("Lines[[#This Row],[Amount]]*2"));
         EXPECT_EQ(t.Columns.at(1).TotalFunction, kr::TXLTotalFunction::Sum);
         EXPECT_EQ(t.Columns.at(0).TotalLabel, QStringLiteral("Total"));
     }},
    {"budget sheet settings: panes, page breaks, print area and titles, rotation, page-break view",
     [](TWorkbook& b) {
         b.NewFile(2);
         TWorksheet& s = b.Sheet(1);
         s.SetName(QStringLiteral("Budget"));
         for (int r = 1; r <= 60; ++r)
             s.SetValue(r, 1, double(r));
         s.FreezePanes(4, 3);
         // Added out of order and with 21 twice, so that Check can demand the sorted list 21, 41
         // without a duplicate.
         s.AddRowBreak(41);
         s.AddRowBreak(21);
         s.AddRowBreak(21);
         s.AddColumnBreak(6);
         kr::TXLPageSetup& p = s.PageSetup();
         p.View = xvtPageBreak;
         p.PrintArea = {1, 1, 60, 8};
         p.PrintTitleFirstRow = 1;
         p.PrintTitleLastRow = 3;
         p.PrintTitleFirstColumn = 1;
         p.PrintTitleLastColumn = 2;
         // The file format stores upward angles as 0 to 90 and downward ones as 90 plus the angle,
         // so -45 is written as 135. 255 is no angle but the mark for stacked letters. The three
         // cells cover each of these forms.
         kr::TXLCellFormat Up, Down, Stacked;
         Up.Rotation = 90;
         Down.Rotation = -45;
         Stacked.Rotation = 255;
         s.SetFormat(1, 2, Up);
         s.SetFormat(1, 3, Down);
         s.SetFormat(1, 4, Stacked);
         // The second sheet prints its own rows only.
         b.Sheet(2).SetName(QStringLiteral("Addendum"));
         b.Sheet(2).SetValue(1, 1, QStringLiteral("title"));
         // Only the rows are set. Check then expects 0 for the title column and the top of the
         // print area, which shows that nothing leaked over from the first sheet.
         b.Sheet(2).PageSetup().PrintTitleFirstRow = 2;
         b.Sheet(2).PageSetup().PrintTitleLastRow = 2;
     },
     [](const TWorkbook& b) {
         const TWorksheet& s = b.Sheet(1);
         EXPECT_EQ(s.FrozenRow(), 4);
         EXPECT_EQ(s.FrozenColumn(), 3);
         EXPECT_EQ(s.PageSetup().RowBreaks, (QList<int>{21, 41})) << "sorted, once";
         EXPECT_EQ(s.PageSetup().ColumnBreaks, QList<int>{6});
         EXPECT_EQ(s.PageSetup().View, xvtPageBreak);
         EXPECT_EQ(s.PageSetup().PrintArea, (kr::TXLRange{1, 1, 60, 8}));
         EXPECT_EQ(s.PageSetup().PrintTitleFirstRow, 1);
         EXPECT_EQ(s.PageSetup().PrintTitleLastRow, 3);
         EXPECT_EQ(s.PageSetup().PrintTitleFirstColumn, 1);
         EXPECT_EQ(s.PageSetup().PrintTitleLastColumn, 2);
         EXPECT_EQ(s.Format(1, 2).Rotation, 90);
         EXPECT_EQ(s.Format(1, 3).Rotation, -45);
         EXPECT_EQ(s.Format(1, 4).Rotation, 255);
         const kr::TXLPageSetup& q = b.Sheet(2).PageSetup();
         EXPECT_EQ(q.PrintTitleFirstRow, 2) << "names local to their sheet";
         EXPECT_EQ(q.PrintTitleFirstColumn, 0);
         EXPECT_EQ(q.PrintArea.Top, 0);
         // The file keeps print areas and print titles as reserved defined names tied to a sheet.
         // The reader has to turn them into page setup and leave them out of the workbook's own
         // names.
         EXPECT_TRUE(b.DefinedNames().isEmpty()) << "the print names are not the workbook's";
     }},
    {"names, list validations and hidden sheets",
     [](TWorkbook& b) {
         b.NewFile(2);
         b.Sheet(2).SetName(QStringLiteral("Data Validation Source"));
         // The flag itself is compared by ExpectSameCells, for every sheet of every case.
         b.Sheet(2).SetHidden(true);
         b.Sheet(2).SetValue(1, 1, QStringLiteral("Pre-Budget"));
         b.Sheet(2).SetValue(2, 1, QStringLiteral("Budgeted"));
         // The sheet's name contains spaces, so the reference needs the single quotes, and they
         // must come back unchanged. The validation below uses the same reference directly, not
         // through the name Choices.
         b.DefineName(QStringLiteral("Choices"), QStringLiteral("'Data Validation Source'!$A$1:$A$2"));
         kr::TXLValidation v;
         v.Type = xvtList;
         // Rows 3 to 7 of column 13, that is M3:M7.
         v.Range = {3, 13, 7, 13};
         v.Source = QStringLiteral("'Data Validation Source'!$A$1:$A$2");
         v.ErrorTitle = QStringLiteral("Incorrect Value");
         v.ShowError = true;
         v.InCellDropDown = true;
         b.Sheet(1).Validations().append(v);
     },
     [](const TWorkbook& b) {
         EXPECT_EQ(b.NameRefersTo(QStringLiteral("Choices")), QStringLiteral("'Data Validation Source'!$A$1:$A$2"));
         ASSERT_EQ(b.Sheet(1).Validations().size(), 1);
         const kr::TXLValidation& v = b.Sheet(1).Validations().first();
         EXPECT_EQ(v.Type, xvtList);
         EXPECT_EQ(v.Source, QStringLiteral("'Data Validation Source'!$A$1:$A$2"));
         EXPECT_EQ(v.Range, (kr::TXLRange{3, 13, 7, 13}));
         // The file's showDropDown attribute works in reverse: set, it hides the arrow. A reader
         // taking it at face value would fail here.
         EXPECT_TRUE(v.ShowError && v.InCellDropDown);
         EXPECT_EQ(v.ErrorTitle, QStringLiteral("Incorrect Value"));
     }},
    {"the three views with a zoom each, ruler, white space and header scaling",
     [](TWorkbook& b) {
         b.NewFile(3);
         const TXLSViewType Views[] = {xvtNormal, xvtPageLayout, xvtPageBreak};
         for (int i = 1; i <= 3; ++i) {
             kr::TXLPageSetup& p = b.Sheet(i).PageSetup();
             b.Sheet(i).SetValue(1, 1, QStringLiteral("Sheet %1").arg(i));
             p.View = Views[i - 1];
             // Every zoom differs within a sheet and between sheets, so a swapped field shows up.
             // Sheet 2, for instance, has 92, 102, 112 and 122.
             p.Zoom = 90 + i;
             p.ZoomNormal = 100 + i;
             p.ZoomPageLayout = 110 + i;
             p.ZoomPageBreak = 120 + i;
             p.Header = QStringLiteral("    ");
         }
         // Each flag is switched off on just one sheet. The others keep the default of true, which
         // is what the i != 2 and i != 3 comparisons in Check rely on.
         b.Sheet(2).PageSetup().ShowRuler = false;
         b.Sheet(3).PageSetup().ShowWhiteSpace = false;
         b.Sheet(3).PageSetup().HeaderFooterScaleWithDoc = false;
         b.Sheet(3).PageSetup().Footer = QStringLiteral("Page &P of &N");
     },
     [](const TWorkbook& b) {
         const TXLSViewType Views[] = {xvtNormal, xvtPageLayout, xvtPageBreak};
         for (int i = 1; i <= 3; ++i) {
             const kr::TXLPageSetup& p = b.Sheet(i).PageSetup();
             EXPECT_EQ(p.View, Views[i - 1]) << i;
             EXPECT_EQ(p.Zoom, 90 + i) << i;
             EXPECT_EQ(p.ZoomNormal, 100 + i) << i;
             EXPECT_EQ(p.ZoomPageLayout, 110 + i) << i;
             EXPECT_EQ(p.ZoomPageBreak, 120 + i) << i;
             EXPECT_EQ(p.ShowRuler, i != 2) << i;
             EXPECT_EQ(p.ShowWhiteSpace, i != 3) << i;
             EXPECT_EQ(p.HeaderFooterScaleWithDoc, i != 3) << i;
             // Never set in Build, so this tests that the default of true survives beside the
             // flags that were changed.
             EXPECT_TRUE(p.HeaderFooterAlignWithMargins) << i;
         }
     }},
    {"merges, comments, sizes and sheet display",
     [](TWorkbook& b) {
         TWorksheet& s = b.Active();
         s.SetValue(1, 1, QStringLiteral("Across"));
         s.Merge({1, 1, 1, 4});
         // The comment is set before the value and format of the same cell, and all three must be
         // there after reading: Check covers comment and format, ExpectSameCells the value.
         s.SetComment(2, 2, QStringLiteral("A note\non two lines"));
         s.SetValue(2, 2, 1.0);
         s.SetColumnWidth(2, 30);
         s.SetRowHeight(2, 40);
         s.SetHideZeros(true);
         s.SetHideGridLines(true);
         // This is 2340/256, a value a double holds exactly, so Check can compare it without the
         // tolerance that the width of column 2 gets.
         s.SetDefaultColumnWidth(9.140625);
         s.PageSetup().Footer = QStringLiteral("&CPage &P of &N");
         // Only the alignment flag is cleared; Check expects the scaling flag still true, so the
         // two must be stored separately.
         s.PageSetup().HeaderFooterAlignWithMargins = false;
         kr::TXLCellFormat f;
         f.Bold = true;
         // The third section applies to zero and is an empty quoted text, so zeros show nothing.
         // Its quotes have to survive being written into an XML attribute.
         f.NumberFormat = QStringLiteral("#,##0.00;#,##0.00;\"\"");
         f.SolidFill = true;
         f.FillColour = 0x9BBB59;
         s.SetFormat(2, 2, f);
     },
     [](const TWorkbook& b) {
         const TWorksheet& s = b.Sheet(1);
         EXPECT_EQ(s.Merges(), (QList<kr::TXLRange>{{1, 1, 1, 4}}));
         EXPECT_EQ(s.Comment(2, 2), QStringLiteral("A note\non two lines"));
         // A column width may come back up to 0.01 off, while the row height must match exactly.
         EXPECT_NEAR(s.ColumnWidth(2), 30, 0.01);
         EXPECT_EQ(s.RowHeight(2), 40);
         EXPECT_TRUE(s.HideZeros());
         EXPECT_TRUE(s.HideGridLines());
         EXPECT_DOUBLE_EQ(s.DefaultColumnWidth(), 9.140625);
         EXPECT_EQ(s.PageSetup().Footer, QStringLiteral("&CPage &P of &N"));
         EXPECT_FALSE(s.PageSetup().HeaderFooterAlignWithMargins);
         EXPECT_TRUE(s.PageSetup().HeaderFooterScaleWithDoc);
         const kr::TXLCellFormat f = s.Format(2, 2);
         EXPECT_TRUE(f.Bold);
         EXPECT_EQ(f.NumberFormat, QStringLiteral("#,##0.00;#,##0.00;\"\""));
         EXPECT_TRUE(f.SolidFill);
         EXPECT_EQ(f.FillColour, TColor(0x9BBB59));
     }},
};

class OpenThenSave : public ::testing::TestWithParam<Case>
{
};

TEST_P(OpenThenSave, KeepsWhatTheWorkbookHeld)
{
    TWorkbook Book;
    GetParam().Build(Book);
    // Twice is read from a save of Once, so it shows what the reader lost or changed that a second
    // save makes visible. Both are compared with Book, the workbook as built, and not with each
    // other.
    TWorkbook Once, Twice;
    RoundTrip(Book, Once);
    ExpectSameCells(Book, Once);
    GetParam().Check(Once);
    // A workbook opened and saved again reads back the same.
    RoundTrip(Once, Twice);
    ExpectSameCells(Book, Twice);
    GetParam().Check(Twice);
}

INSTANTIATE_TEST_SUITE_P(Cases, OpenThenSave, ::testing::ValuesIn(Cases),
                         [](const auto& Info) {
                             // gtest accepts only letters, digits and underscores in a test name:
                             // "names, list validations" becomes "names__list_validations", the
                             // comma and the space giving one underscore each.
                             std::string n = Info.param.Name;
                             // The cast is needed because isalnum is undefined for negative
                             // values, which a plain char can hold.
                             for (char& c : n)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return n;
                         });

// The archive's bytes with the entry Name's stored data or header changed:
// Change gets the offsets of its local header and central directory record
// (the program's own archives have no extra fields).
QByteArray WithEntryChanged(QByteArray Archive, const QByteArray& Name,
                            const std::function<void(QByteArray&, qsizetype Local, qsizetype Central)>& Change)
{
    // Goes from signature to signature until the entry's name stands at the given offset.
    // Signature bytes that turn up by chance in compressed data are passed over because the name
    // does not follow. Only the first Name.size() bytes are compared, so Name must not be the
    // beginning of another entry's name that comes earlier.
    const auto Find = [&](const char* Signature, qsizetype NameAt) {
        for (qsizetype At = Archive.indexOf(Signature); At >= 0; At = Archive.indexOf(Signature, At + 1))
            if (Archive.mid(At + NameAt, Name.size()) == Name)
                return At;
        return qsizetype(-1);
    };
    // The name follows the fixed part of each record: 30 bytes in a local header, 46 in a central
    // directory record. Both offsets are found before Change touches anything.
    const qsizetype Local = Find("PK\x03\x04", 30), Central = Find("PK\x01\x02", 46);
    // An entry that is not there fails the test at this point, and the archive is returned
    // unchanged. Without these checks, a test expecting a file to stay readable could pass with
    // nothing damaged.
    EXPECT_GE(Local, 0);
    EXPECT_GE(Central, 0);
    if (Local >= 0 && Central >= 0)
        Change(Archive, Local, Central);
    return Archive;
}

// Writes V with the lowest byte first, as ZIP headers store numbers: 0x01020304 becomes 04 03 02
// 01. The four bytes must already exist in Bytes.
void Put32(QByteArray& Bytes, qsizetype At, uint32_t V)
{
    for (int i = 0; i < 4; ++i)
        Bytes[At + i] = char((V >> (8 * i)) & 0xFF);
}

// An opened package inflates a part when Find first returns it: a damaged
// part (bad data, a wrong checksum, a stream shorter or longer than its
// size) is refused then, naming it, and only then; the others read as a
// whole read gives them.
TEST(OpenedPackage, InflatesEachPartWhenFirstAskedFor)
{
    TXLSXiPackage p;
    QByteArray Large;
    // Repetitive text that compresses well: 400 rows of 12 to 14 bytes make 5490 bytes.
    for (int i = 0; i < 400; ++i)
        Large += "<row r=\"" + QByteArray::number(i) + "\"/>";
    p.Set(QStringLiteral("large.xml"), Large); // deflated
    p.Set(QStringLiteral("small.xml"), "<small/>"); // stored
    p.Set(QStringLiteral("other.xml"), Large + "<end/>");
    const QByteArray Good = p.ToBytes();
    // Hits the compressed data: 30 bytes of header, 9 for the name "large.xml", then 20 bytes into
    // the stream. It fits only an entry with a name of that length.
    const auto Flip = [](QByteArray& a, qsizetype Local, qsizetype) { a[Local + 30 + 9 + 20] = char(a[Local + 30 + 9 + 20] ^ 0x55); };
    // The checksum is at offset 14 of the local header and 16 of the central record. Both get the
    // same change, so the two still agree and only a comparison with the data itself reveals the
    // damage.
    const auto Crc = [](QByteArray& a, qsizetype Local, qsizetype Central) {
        a[Local + 14] = char(a[Local + 14] ^ 1);
        a[Central + 16] = char(a[Central + 16] ^ 1);
    };
    // Changes the declared uncompressed size, not the data. With -1 the header says 5489 for a
    // stream of 5490 bytes, so the stream is longer than its size; with +1 it is shorter.
    const auto Size = [](qint64 Delta) {
        return [Delta](QByteArray& a, qsizetype Local, qsizetype Central) {
            // Reads the three lower bytes of the size, which is enough for parts below 16 MiB.
            const uint32_t Was = uint8_t(a[Central + 24]) | uint8_t(a[Central + 25]) << 8 | uint8_t(a[Central + 26]) << 16;
            Put32(a, Local + 22, uint32_t(Was + Delta));
            Put32(a, Central + 24, uint32_t(Was + Delta));
        };
    };
    const struct
    {
        const char* Name;
        QByteArray Bytes;
    } Cases[] = {
        {"bad data", WithEntryChanged(Good, "large.xml", Flip)},
        {"wrong checksum", WithEntryChanged(Good, "large.xml", Crc)},
        {"longer than its size", WithEntryChanged(Good, "large.xml", Size(-1))},
        {"shorter than its size", WithEntryChanged(Good, "large.xml", Size(+1))},
        {"stored, wrong checksum", WithEntryChanged(Good, "small.xml", Crc)},
    };
    for (const auto& c : Cases) {
        // The case's name decides which part is expected to fail, so a new case that damages
        // small.xml must have a name beginning with "stored".
        const QString Damaged = QString::fromLatin1(c.Name).startsWith(QLatin1String("stored"))
                                    ? QStringLiteral("small.xml") : QStringLiteral("large.xml");
        const QString Intact = QStringLiteral("other.xml");
        // FromBytes reads all parts at once and so refuses the archive immediately, while Open on
        // the same bytes succeeds and can still tell that the damaged part exists.
        EXPECT_THROW(TXLSXiPackage::FromBytes(c.Bytes), EkrXLSXPackageError) << c.Name;
        const TXLSXiPackage Opened = TXLSXiPackage::Open(c.Bytes);
        EXPECT_TRUE(Opened.Contains(Damaged)) << c.Name;
        // The intact part is asked for before the damaged one, and must be readable although the
        // archive holds damage elsewhere.
        ASSERT_NE(Opened.Find(Intact), nullptr) << c.Name;
        EXPECT_EQ(Opened.Find(Intact)->Data, Large + "<end/>") << c.Name;
        try {
            Opened.Find(Damaged);
            ADD_FAILURE() << c.Name << " was read";
        } catch (const EkrXLSXPackageError& E) {
            EXPECT_EQ(QString::fromUtf8(E.what()),
                      QStringLiteral("The entry \"%1\" of the workbook is damaged.").arg(Damaged)) << c.Name;
        }
        // Entries gives out the data of all parts, so it cannot avoid the damaged one. It must
        // throw even though Find has already failed on that part.
        EXPECT_THROW(Opened.Entries(), EkrXLSXPackageError) << c.Name;
    }
    const TXLSXiPackage Whole = TXLSXiPackage::FromBytes(Good), Opened = TXLSXiPackage::Open(Good);
    ASSERT_EQ(Opened.Entries().size(), Whole.Entries().size());
    // Comparing by index also requires both ways of opening to keep the parts in the same order.
    for (size_t i = 0; i < Whole.Entries().size(); ++i)
        EXPECT_EQ(Opened.Entries()[i].Data, Whole.Entries()[i].Data) << i;
    // Writing the opened package again must reproduce the archive byte for byte.
    EXPECT_EQ(Opened.ToBytes(), Good);
}

// The reader inflates only the parts it reads: damage in one it never
// reads (the document's properties) leaves the workbook readable, damage
// in a sheet is refused with the sheet's name.
TEST(OpenWorkbookFile, OnlyThePartsReadMustBeSound)
{
    TWorkbook Book;
    for (int r = 1; r <= 200; ++r)
        Book.Active().SetValue(r, 1, QStringLiteral("row %1 of the sheet").arg(r));
    const QByteArray Good = Book.XLSXBytes();
    const auto Crc = [](QByteArray& a, qsizetype Local, qsizetype Central) {
        a[Local + 14] = char(a[Local + 14] ^ 1);
        a[Central + 16] = char(a[Central + 16] ^ 1);
    };
    TWorkbook Read;
    // Must not throw: the wrong checksum is in a part the reader does not ask for. Reading the
    // last row afterwards shows that the sheet arrived whole.
    kr::ReadWorkbookBytes(Read, WithEntryChanged(Good, "docProps/app.xml", Crc));
    EXPECT_EQ(Read.Active().Value(200, 1).AsText(), QStringLiteral("row 200 of the sheet"));
    try {
        kr::ReadWorkbookBytes(Read, WithEntryChanged(Good, "xl/worksheets/sheet1.xml", Crc));
        ADD_FAILURE() << "a damaged sheet was read";
    } catch (const EkrXLSError& E) {
        // The package's own error arrives as an EkrXLSError, with its message kept after the
        // reader's introduction, so callers need to catch only one type.
        EXPECT_EQ(QString::fromUtf8(E.what()),
                  QStringLiteral("The workbook cannot be opened: The entry \"xl/worksheets/sheet1.xml\" of the "
                                 "workbook is damaged."));
    }
}

// A truncated package, a foreign file and a workbook with a damaged part
// are each refused with a reason, and the engine's workbook stays as it was.
TEST(OpenWorkbookFile, ADamagedFileRaisesTheErrorAndChangesNothing)
{
    QTemporaryDir Dir;
    TWorkbook Book;
    Book.Active().SetValue(1, 1, QStringLiteral("kept"));
    const QByteArray Good = Book.XLSXBytes();
    TXLSXiPackage Damaged = TXLSXiPackage::FromBytes(Good);
    // Set replaces the part inside an otherwise sound package, so the archive opens and the
    // failure comes from parsing XML that breaks off inside a tag.
    Damaged.Set(QStringLiteral("xl/worksheets/sheet1.xml"), QByteArray("<worksheet><sheetData><row><c r=\"A1\""));
    TXLSXiPackage NoSheet = TXLSXiPackage::FromBytes(Good);
    // The workbook part still lists the sheet, so the reader follows the reference and finds
    // nothing there.
    NoSheet.Remove(QStringLiteral("xl/worksheets/sheet1.xml"));
    TXLSXiPackage BadString = TXLSXiPackage::FromBytes(Good);
    // The table is well-formed but empty, while the sheet's text cell still refers to an entry in
    // it.
    BadString.Set(QStringLiteral("xl/sharedStrings.xml"), QByteArray("<sst/>"));
    const struct
    {
        // Write receives the path to create and Reason is a piece of the expected message. The
        // lambdas capture the packages by reference, so they may run only while this test's locals
        // exist.
        const char* Name;
        std::function<void(const QString&)> Write;
        const char* Reason;
    } Files[] = {
        {"truncated", [&](const QString& p) { QFile f(p); f.open(QIODevice::WriteOnly); f.write(Good.left(Good.size() / 2)); }, ""},
        {"foreign", [&](const QString& p) { QFile f(p); f.open(QIODevice::WriteOnly); f.write("{\\rtf1 not a workbook}"); }, ""},
        {"damaged part", [&](const QString& p) { Damaged.Save(p); }, "damaged"},
        {"missing sheet", [&](const QString& p) { NoSheet.Save(p); }, "has no part"},
        {"string not there", [&](const QString& p) { BadString.Save(p); }, "string"},
    };
    for (const auto& f : Files) {
        const QString Path = Dir.filePath(QString::fromLatin1(f.Name) + QStringLiteral(".xlsx"));
        f.Write(Path);
        // Each file gets a new engine holding a known value, so neither an earlier failure nor a
        // partial read can pass for the untouched state.
        TkrXLSEngine Engine;
        Engine.Workbook().Active().SetValue(1, 1, QStringLiteral("before"));
        try {
            kr::OpenWorkbookFile(Engine, Path);
            ADD_FAILURE() << f.Name << " was opened";
        } catch (const EkrXLSError& E) {
            const QString Why = QString::fromUtf8(E.what());
            EXPECT_TRUE(Why.contains(Path)) << Why.toStdString();
            EXPECT_TRUE(Why.contains(QString::fromLatin1(f.Reason))) << f.Name << ": " << Why.toStdString();
        }
        // Checked after the try block and so in either outcome: a failed open must leave the old
        // value in place, which rules out filling the engine's workbook while still reading.
        EXPECT_EQ(Engine.Workbook().Active().Value(1, 1).AsText(), QStringLiteral("before")) << f.Name;
    }
}

} // namespace
