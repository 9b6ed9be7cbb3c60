// The text of workbook cells against LibreOffice: a workbook in many number
// formats gives for every cell the text LibreOffice writes for it (format 14
// excepted, which shows as "dd/mm/yyyy"), read as XLSX and, converted, as
// XLS; very hidden sheets are skipped by the sheet index; a failed
// conversion names its cause. LibreOffice's texts of the workbooks and
// their XLS forms are made before the tests run, in one start for each kind.

#include "import/cmsio.h"
#include "import/excelfile.h"
#include "writers/officeconverter.h"
#include "writers/workbook.h"
#include "writers/xlsxpackage.h"
#include "tests/support/scriptedprompt.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <tuple>

namespace {

using kr::TXLValue;

// Format is an Excel number format code; an empty one leaves the cell without a format of its own.
struct Cell
{
    TXLValue Value;
    const char* Format;
};

// About forty cells, one a row in column A.
const QList<Cell>& Cells1900()
{
    // The order matters: an entry's place is its row, and the formula =A6*2 refers to the sixth
    // entry, 1234.5, with the stored result 2469. New cells belong at the end, or the formula has
    // to be adjusted. The list is static, so the returned reference stays valid.
    static const QList<Cell> List = {
        {1234.5, ""},
        {0.1, ""},
        {1234567.891, ""},
        {1.0 / 3.0, ""},
        {-42.0, ""},
        {1234.5, "0"},
        {1234.5, "0.00"},
        {1234567.891, "#,##0.00"},
        {-1234.5, "#,##0.00;(#,##0.00)"},
        {1234.5, "#,##0.00;[Red](#,##0.00)"},
        {-1234.5, "#,##0_);(#,##0)"},
        {0.256, "0%"},
        {0.25678, "0.00%"},
        {12345.678, "0.00E+00"},
        {0.0, "#,##0.00;-#,##0.00;\"zero\""},
        {TXLValue::DateSerial(45291), "m/d/yyyy"},
        {TXLValue::DateSerial(45291), "dd/mm/yyyy"},
        {TXLValue::DateSerial(45291), "d-mmm-yy"},
        {TXLValue::DateSerial(45291), "dd mmmm yyyy"},
        {TXLValue::DateSerial(45291.5), "dd/mm/yyyy hh:mm"},
        {0.75, "h:mm AM/PM"},
        {0.0208275, "h:mm:ss"},
        {1.0625, "[h]:mm"},
        {0.5, "hh:mm"},
        {2.75, "[h]:mm:ss"},
        {"text", ""},
        {"text", "@"},
        {1234.5, "\"£\"#,##0.00"},
        {1234.5, "[$£-809]#,##0.00"},
        {5.0, "000"},
        {0.5, "0.0#"},
        {1.25, "#.##"},
        {TXLValue::Boolean(true), ""},
        {TXLValue::Formula(QStringLiteral("=A6*2"), 2469.0), "#,##0"},
        {TXLValue::DateSerial(45291), "ddd dd/mm/yy"},
        {-0.5, "0.00"},
        {TXLValue::DateSerial(36526), "yyyy-mm-dd"},
        {TXLValue::DateSerial(45291), "mmm yyyy"},
        {1234567.0, "#,##0"},
        {0.0, "0.00"},
    };
    return List;
}

const QList<Cell>& Cells1904()
{
    // Serials here count from 1 January 1904, so 0 is that day. 43829 is the same day as 45291 in
    // the other list, since the two systems lie 1462 days apart.
    static const QList<Cell> List = {
        {TXLValue::DateSerial(43829), "dd/mm/yyyy"},
        {TXLValue::DateSerial(0), "dd/mm/yyyy"},
        {TXLValue::DateSerial(43829.25), "dd/mm/yyyy hh:mm"},
        {TXLValue::DateSerial(43829), "m/d/yyyy"},
    };
    return List;
}

// A workbook of the cells on its first sheet, then a very hidden and a
// visible sheet; the 1904 flag set in its package when asked.
void MakeWorkbook(const QString& FileName, const QList<Cell>& Cells, bool Date1904)
{
    kr::TWorkbook Book;
    Book.NewFile(3);
    Book.Sheet(1).SetName(QStringLiteral("Data"));
    Book.Sheet(2).SetName(QStringLiteral("Secret"));
    Book.Sheet(3).SetName(QStringLiteral("Third"));
    Book.Sheet(2).SetHidden(true);
    Book.Sheet(2).SetValue(1, 1, "secret");
    Book.Sheet(3).SetValue(1, 1, "third");
    for (qsizetype i = 0; i < Cells.size(); ++i) {
        kr::TWorksheet& s = Book.Sheet(1);
        // The list counts from 0 and sheet rows from 1.
        const int Row = int(i) + 1;
        s.SetValue(Row, 1, Cells[i].Value);
        kr::TXLCellFormat f;
        f.NumberFormat = QString::fromUtf8(Cells[i].Format);
        s.SetFormat(Row, 1, f);
    }
    const QByteArray Bytes = Book.XLSXBytes();
    // The finished package is opened again because the very hidden state and the 1904 flag have to
    // be written into the workbook part by hand.
    TXLSXiPackage Package = TXLSXiPackage::FromBytes(Bytes);
    const TXLSXiPackage::TEntry* Workbook = Package.Find(QStringLiteral("xl/workbook.xml"));
    // In a function of its own, ASSERT leaves only this function and the caller goes on. The file
    // is then missing, which shows when it is opened.
    ASSERT_NE(Workbook, nullptr);
    QByteArray Xml = Workbook->Data;
    // The writer knows hidden sheets only.
    ASSERT_TRUE(Xml.contains("state=\"hidden\""));
    // The assertion before this line matters: replace does nothing when the text is not found, and
    // the sheet would then silently stay merely hidden.
    Xml.replace("state=\"hidden\"", "state=\"veryHidden\"");
    if (Date1904) {
        ASSERT_TRUE(Xml.contains("<workbookPr"));
        Xml.replace("<workbookPr", "<workbookPr date1904=\"1\"");
    }
    // Xml is a changed copy, so it has to be put back into the package before saving.
    Package.Set(QStringLiteral("xl/workbook.xml"), Xml);
    Package.Save(FileName);
}

// The first sheet's column A as LibreOffice wrote it to the CSV file Csv.
QStringList LibreOfficeTexts(const QString& Csv)
{
    QFile F(Csv);
    // A missing file gives an empty list, which the comparison of sizes in ExpectTexts then
    // reports.
    if (!F.open(QIODevice::ReadOnly))
        return {};
    QStringList Lines = QString::fromUtf8(F.readAll()).split(u'\n');
    // The newline at the end of the last row leaves an empty piece after splitting. Only that one
    // is removed, so the line count stays equal to the row count.
    if (!Lines.isEmpty() && Lines.back().isEmpty())
        Lines.removeLast();
    for (QString& Line : Lines) {
        if (Line.endsWith(u'\r'))
            Line.chop(1);
        // There is one column, so a line is one field and commas need no splitting. A quoted field
        // loses its outer quotes and doubled quotes become single: "1,234,567.89" in quotes gives
        // 1,234,567.89.
        if (Line.size() >= 2 && Line.startsWith(u'"') && Line.endsWith(u'"'))
            Line = Line.mid(1, Line.size() - 2).replace(QStringLiteral("\"\""), QStringLiteral("\""));
    }
    return Lines;
}

class ImportWorkbook : public ::testing::Test
{
public:
    // The workbooks of the tests made, as CSV and as XLS, before the tests
    // run.
    static void SetUpTestSuite()
    {
        // Made anew when the suite starts and shared by its tests, so the slow conversions run
        // once and not for every test.
        FMade = std::make_unique<QTemporaryDir>();
        FWhyNot.clear();
        kr::TOfficeConverter Converter;
        // Leaves without setting a reason. When LibreOffice is missing, SetUp skips each test, so
        // the absent files are never asked for.
        if (!Converter.IsAvailable() || !FMade->isValid())
            return;
        const auto In = [](const char* Name, const char* Ext) { return Made(Name) + QString::fromUtf8(Ext); };
        // The workbook "cause" takes the cells of the 1904 list without the flag. Its content does
        // not matter, only that a real XLS of it exists.
        for (const auto& [Name, Cells, Date1904] : {std::tuple{"book1900", Cells1900(), false},
                                                    std::tuple{"book1904", Cells1904(), true},
                                                    std::tuple{"cause", Cells1904(), false}})
            MakeWorkbook(In(Name, ".xlsx"), Cells, Date1904);
        // Inputs and outputs are paired by position, so both lists must keep the same order.
        const kr::TOfficeConverter::TResult Csv = Converter.ConvertEach(
            {In("book1900", ".xlsx"), In("book1904", ".xlsx")}, {In("book1900", ".csv"), In("book1904", ".csv")},
            kr::TOfficeConverter::CSVFilter());
        const kr::TOfficeConverter::TResult Xls =
            Converter.ConvertEach({In("book1900", ".xlsx"), In("book1904", ".xlsx"), In("cause", ".xlsx")},
                                  {In("book1900", ".xls"), In("book1904", ".xls"), In("cause", ".xls")},
                                  kr::TOfficeConverter::XLSFilter());
        // Empty only when both conversions succeeded. Tests that need the made files assert this
        // first and print the text if they fail.
        FWhyNot = (Csv.Ok ? QString() : Csv.Error + u'\n') + (Xls.Ok ? QString() : Xls.Error);
    }
    // The suite's workbook Name ("book1900"): Name.xlsx, as LibreOffice's
    // Name.csv and Name.xls; and why they were not made.
    static QString Made(const char* Name) { return FMade->filePath(QString::fromUtf8(Name)); }
    static const QString& WhyNot() { return FWhyNot; }

    void SetUp() override
    {
        ASSERT_TRUE(Dir.isValid());
        // A skip in SetUp also keeps the test body from running, so machines without LibreOffice
        // report skipped tests and not failures.
        if (!kr::TOfficeConverter().IsAvailable())
            GTEST_SKIP() << "LibreOffice is not installed";
    }
    QString Path(const char* Name) const { return Dir.filePath(QString::fromUtf8(Name)); }

    void ExpectTexts(const QString& Workbook, const QList<Cell>& Cells, const QStringList& Expected)
    {
        TCMSIO Reader;
        TExcelFile* Xls = Reader.OpenXLSFile(Workbook);
        ASSERT_NE(Xls, nullptr) << qPrintable(Prompt.Messages.join(u'|'));
        Xls->SetActiveSheet(1);
        // Must hold before the loop, which reads Expected by the index of Cells and would
        // otherwise run past its end.
        ASSERT_EQ(Expected.size(), Cells.size());
        for (qsizetype i = 0; i < Cells.size(); ++i) {
            QString Want = Expected[i];
            if (QByteArray(Cells[i].Format) == "m/d/yyyy") {
                // The exception for format 14 is worked out here and not taken from LibreOffice.
                // 45291 days after 30/12/1899 is 31/12/2023; in a 1904 workbook 43829 + 1462 =
                // 45291 gives the same day. The cast drops any time of day.
                const QDate d = QDate(1899, 12, 30).addDays(qint64(Cells[i].Value.Number()) + (Xls->Date1904() ? 1462 : 0));
                Want = d.toString(QStringLiteral("dd/MM/yyyy"));
            }
            EXPECT_EQ(TCMSIO::GetFlexcelString(*Xls, int(i) + 1, 1, false), Want)
                << "row " << i + 1 << " format " << Cells[i].Format << " of " << qPrintable(Workbook);
        }
        // After closing, the reader holds no workbook, so the pointer Xls must not be used any
        // more.
        Reader.Close_File();
        EXPECT_EQ(Reader.Xls(), nullptr);
    }

    QTemporaryDir Dir;
    TScriptedPrompt Prompt;

private:
    static inline std::unique_ptr<QTemporaryDir> FMade;
    static inline QString FWhyNot;
};

TEST_F(ImportWorkbook, CellTextsAsLibreOfficeShowsThem)
{
    struct Case
    {
        const char* Name;
        const QList<Cell>& Cells;
        bool Date1904;
    };
    const Case Cases[] = {{"book1900", Cells1900(), false}, {"book1904", Cells1904(), true}};
    ASSERT_TRUE(WhyNot().isEmpty()) << qPrintable(WhyNot());
    for (const Case& c : Cases) {
        const QString Xlsx = Path(c.Name) + QStringLiteral(".xlsx");
        // Builds the workbook again in the test's own directory with the same arguments as the
        // suite did, so LibreOffice's texts of the suite's copy hold for this one too.
        MakeWorkbook(Xlsx, c.Cells, c.Date1904);
        // LibreOffice's texts of the same workbook.
        const QStringList Expected = LibreOfficeTexts(Made(c.Name) + QStringLiteral(".csv"));
        ExpectTexts(Xlsx, c.Cells, Expected);
        // The same workbook as XLS, converted back on opening.
        ExpectTexts(Made(c.Name) + QStringLiteral(".xls"), c.Cells, Expected);
    }
}

TEST_F(ImportWorkbook, VeryHiddenSheetsAreNotCounted)
{
    const QString Xlsx = Path("sheets.xlsx");
    MakeWorkbook(Xlsx, Cells1904(), false);
    TCMSIO Reader;
    TExcelFile* Xls = Reader.OpenXLSFile(Xlsx);
    ASSERT_NE(Xls, nullptr);
    EXPECT_EQ(Xls->SheetVisibility(2), TSheetVisibility::VeryHidden);
    EXPECT_EQ(TCMSIO::WorkSheetNumber(*Xls, 1), 1);
    // Counts only sheets that are not very hidden and answers with the real position. The second
    // such sheet is sheet 3, as sheet 2 is passed over; there is no third, hence 0.
    EXPECT_EQ(TCMSIO::WorkSheetNumber(*Xls, 2), 3);
    EXPECT_EQ(TCMSIO::WorkSheetNumber(*Xls, 3), 0);
    // Takes the real position and not the counted one, so the third sheet is 3 here although it is
    // the second that counts.
    Xls->SetActiveSheet(3);
    EXPECT_EQ(TCMSIO::GetFlexcelString(*Xls, 1, 1, false), QStringLiteral("third"));
}

TEST_F(ImportWorkbook, FailedOpeningsNameTheirCause)
{
    const QString Xlsx = Path("cause.xlsx");
    const QString Xls = Path("cause.xls");
    MakeWorkbook(Xlsx, Cells1904(), false);
    ASSERT_TRUE(WhyNot().isEmpty()) << qPrintable(WhyNot());
    // The XLS was converted when the suite started, because the reader below is deliberately left
    // without a working converter.
    ASSERT_TRUE(QFile::copy(Made("cause") + QStringLiteral(".xls"), Xls));
    TCMSIO Reader;
    // An XLS is converted on opening, so a program that does not exist makes exactly that step
    // fail.
    Reader.Converter().SetProgram(Path("no-such-program"));
    EXPECT_EQ(Reader.OpenXLSFile(Xls), nullptr);
    // The type is recognised even though the opening fails.
    EXPECT_EQ(Reader.FileType(), ftXLS);
    ASSERT_EQ(Prompt.Messages.size(), 1);
    EXPECT_EQ(Prompt.Messages[0], QStringLiteral("Sorry, that Excel file cannot be opened\n\n")
                                      + kr::TOfficeConverter::NotInstalledMessage());
    // A damaged XLSX: the reader's reason.
    const QString Damaged = Path("damaged.xlsx");
    QFile F(Damaged);
    ASSERT_TRUE(F.open(QIODevice::WriteOnly));
    // Begins with the signature of a ZIP file, so it looks like a package at first, but nothing
    // readable follows.
    F.write("PK\x03\x04 not really a package");
    // Closed here and not at the end of the test, so that the bytes are on disk before the reader
    // opens the file.
    F.close();
    EXPECT_EQ(Reader.OpenXLSFile(Damaged), nullptr);
    ASSERT_EQ(Prompt.Messages.size(), 2);
    EXPECT_TRUE(Prompt.Messages[1].startsWith(QStringLiteral("Sorry, that Excel file cannot be opened\n\n")));
    // The workbook object stays for the next opening.
    EXPECT_NE(Reader.Xls(), nullptr);
    // The same reader succeeds after two failures. Its converter still points to the missing
    // program, which shows that an XLSX is read without conversion.
    EXPECT_NE(Reader.OpenXLSFile(Xlsx), nullptr);
}

} // namespace
