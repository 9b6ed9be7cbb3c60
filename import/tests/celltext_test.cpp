// The text of workbook cells without LibreOffice: RoundXLSMinutes on and
// off over times of day and elapsed times, the number-format renderer over
// codes the LibreOffice comparison does not hold, and the workbook freed by
// Close_File.

#include "import/cmsio.h"
#include "import/excelfile.h"
#include "import/numberformat.h"
#include "tests/support/scriptedprompt.h"
#include "writers/workbook.h"

#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using kr::TXLValue;

TEST(CellText, RoundXLSMinutes)
{
    struct Case
    {
        const char* Name;
        TXLValue Value;
        const char* Format;
        const char* Off; // as displayed
        const char* On;  // with RoundXLSMinutes
    };
    const Case Cases[] = {
        {"seconds round to the minute", 0.0208275, "h:mm:ss", "0:29:59", "00:30:00"},
        {"elapsed hours", 1.0625, "[h]:mm", "25:30", "25:30"},
        {"two colons under elapsed", 1.0 + 1.0 / 1440 * 30.6, "[h]:mm:ss", "24:30:36", "24:31:00"},
        {"with PM", 0.75, "h:mm AM/PM", "6:00 PM", "6:00 PM"},
        {"minutes without hours", 0.0208275, "mm:ss", "29:59", "29:59"},
        {"text that looks like a time", "1:30", "", "1:30", "1:30"},
        {"a plain number", 90.0, "0", "90", "90"},
        {"hours and minutes", 0.3, "hh:mm", "07:12", "07:12"},
    };
    QTemporaryDir Dir;
    const QString Name = Dir.filePath(QStringLiteral("times.xlsx"));
    {
        kr::TWorkbook Book;
        for (qsizetype i = 0; i < std::size(Cases); ++i) {
            Book.Sheet(1).SetValue(int(i) + 1, 1, Cases[i].Value);
            kr::TXLCellFormat f;
            f.NumberFormat = QString::fromUtf8(Cases[i].Format);
            Book.Sheet(1).SetFormat(int(i) + 1, 1, f);
        }
        Book.SaveXLSX(Name);
    }
    TScriptedPrompt Prompt;
    TCMSIO Reader;
    TExcelFile* Xls = Reader.OpenXLSFile(Name);
    ASSERT_NE(Xls, nullptr) << qPrintable(Prompt.Messages.join(u'|'));
    for (qsizetype i = 0; i < std::size(Cases); ++i) {
        EXPECT_EQ(TCMSIO::GetFlexcelString(*Xls, int(i) + 1, 1, false), QString::fromUtf8(Cases[i].Off)) << Cases[i].Name;
        EXPECT_EQ(TCMSIO::GetFlexcelString(*Xls, int(i) + 1, 1, true), QString::fromUtf8(Cases[i].On)) << Cases[i].Name;
    }
    EXPECT_EQ(TCMSIO::GetFlexcelString(*Xls, 99, 1, true), QString());
    Reader.Close_File();
    EXPECT_EQ(Reader.Xls(), nullptr);
    EXPECT_NE(Reader.OpenXLSFile(Name), nullptr);
}

TEST(CellText, NumberFormats)
{
    struct Case
    {
        const char* Format;
        double Value;
        const char* Text;
    };
    const Case Cases[] = {
        {"0.00", 2.675, "2.68"},
        {"0.00", 1.005, "1.01"},
        {"#,##0", 999.5, "1,000"},
        {"#,##0.00", -0.004, "0.00"},
        {"0.0,,\"m\"", 12345678, "12.3m"},
        {"000-000", 12345, "012-345"},
        {"0.00;[Red]-0.00;\"nil\"", 0, "nil"},
        {"[>=100]\"big\";\"small\"", 150, "big"},
        {"[>=100]\"big\";\"small\"", 50, "small"},
        {"0.0E+00", 0.000123, "1.2E-04"},
        {"##0.0E+0", 12345, "12.3E+3"},
        {"\\$0.00_)", 3, "$3.00 "},
        {"[h]:mm", -0.5, "-12:00"},
        {"mm:ss.0", 1.0 / 86400 * 61.26, "01:01.3"},
        {"yyyy-mm-dd hh:mm:ss", 0.99999999, "1899-12-31 00:00:00"},
        {"General", 1e21, "1E+021"},
        {"General", -2.5e-12, "-2.5E-12"},
        {"dd/mm/yyyy", 60, "28/02/1900"},
        {"m/d/yyyy", 45291, "31/12/2023"},
    };
    for (const Case& c : Cases)
        EXPECT_EQ(TNumberFormat(QString::fromUtf8(c.Format)).FormatNumber(c.Value), QString::fromUtf8(c.Text))
            << c.Format << " " << c.Value;
    EXPECT_EQ(TNumberFormat(QStringLiteral("0.00;-0.00;0;\"[\"@\"]\"")).FormatText(QStringLiteral("x")), QStringLiteral("[x]"));
    EXPECT_EQ(TNumberFormat(QStringLiteral("0.00")).FormatText(QStringLiteral("x")), QStringLiteral("x"));
    EXPECT_EQ(TNumberFormat(QStringLiteral("dd/mm/yyyy")).FormatNumber(0, true), QStringLiteral("01/01/1904"));
    EXPECT_TRUE(TNumberFormat(QStringLiteral("[h]:mm")).IsDateTime());
    EXPECT_FALSE(TNumberFormat(QStringLiteral("#,##0")).IsDateTime());
}

} // namespace
