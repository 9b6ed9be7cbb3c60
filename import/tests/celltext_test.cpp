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

#include <charconv>
#include <cmath>
#include <cstring>
#include <iomanip>
#include <random>
#include <string>
#include <vector>

namespace {

using kr::TXLValue;

// Each case is written to a real .xlsx and read back through TCMSIO, so the value, its format and
// the time rounding are tested together.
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
    // 0.0208275 of a day is 1799.496 seconds: it shows as 0:29:59, but rounds to 30 minutes, and
    // the rounded text also pads the hour. Under "mm:ss" the same value stays 29:59, so the format
    // decides whether rounding applies, not the value alone.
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
        // Case i goes to row i + 1 of column 1, because rows count from 1. The reading loop below
        // relies on the same mapping.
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
    // Row 99 lies beyond the rows written, and a cell with no content gives an empty text even
    // with rounding on.
    EXPECT_EQ(TCMSIO::GetFlexcelString(*Xls, 99, 1, true), QString());
    // Xls must not be used after this call. The reader itself stays usable and can open the same
    // file again.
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
    // 2.675 and 1.005 are stored slightly below their decimal form, yet must round up as a reader
    // of the decimals expects. -0.004 rounds to zero and loses its sign. 0.99999999 is under a
    // millisecond short of midnight, so the carry must reach the date and give day 1, 1899-12-31.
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

// General shows fifteen significant digits, correctly rounded, trailing
// zeros dropped. The renderer works them out in integers for the usual
// magnitudes; the library's conversion at that precision is the reference,
// over values across those magnitudes, both sides of each power of ten and
// exact ties at the sixteenth digit.
QString GeneralFromLibrary(double Value)
{
    // The longest result takes 21 characters. One byte is held back because to_chars writes no
    // terminator, and strchr and atoi below need one.
    char e[40];
    // Fourteen digits after the point and one before it make the fifteen significant ones. The
    // sign is left out here and put back at the end.
    const auto Made = std::to_chars(e, e + sizeof e - 1, std::fabs(Value), std::chars_format::scientific, 14);
    *Made.ptr = 0;
    const int Exp = std::atoi(std::strchr(e, 'e') + 1);
    std::string Digits = std::string(1, e[0]) + std::string(e + 2, 14);
    // With an exponent of 15 the integer part needs sixteen digits, so one zero is added. Without
    // it the second substr below would start past the end and throw.
    if (Exp + 1 > int(Digits.size()))
        Digits.append(size_t(Exp + 1) - Digits.size(), '0');
    std::string Text;
    if (Exp < 0)
        Text = "0." + std::string(size_t(-Exp - 1), '0') + Digits;
    else
        Text = Digits.substr(0, size_t(Exp + 1)) + "." + Digits.substr(size_t(Exp + 1));
    // The text holds a point in both branches, so this stops there and zeros of the integer part
    // survive: 100.000000000000 becomes "100." and then "100".
    while (Text.back() == '0')
        Text.pop_back();
    if (Text.back() == '.')
        Text.pop_back();
    return QString::fromStdString((Value < 0 ? "-" : "") + Text);
}

TEST(CellText, GeneralDigitsMatchTheExactConversion)
{
    const TNumberFormat General(QStringLiteral("General"));
    // 1e15 - 0.5 is an exact tie whose rounding carries through all fifteen nines and lengthens
    // the integer part to sixteen digits.
    std::vector<double> Values = {0.1, 0.3, 1.0 / 3, 2.0 / 3, 1.37 * 7 - 5000, 100000000000000.5, 100000000000001.5,
                                  999999999999999.4, 9.999999999999995, 0.000123456789012345, 4503599627370495.5,
                                  0.00001, 0.0000099999999999999, 1e15 - 0.5};
    for (int Power = -9; Power <= 15; ++Power) {
        const double p = std::pow(10.0, Power);
        Values.insert(Values.end(), {p, std::nextafter(p, 0.0), std::nextafter(p, 1e300), p * 0.95, p * 1.05});
    }
    // The fixed seed repeats the same values on each run with a given standard library, so a
    // failure can be reproduced.
    std::mt19937_64 Random(20261228);
    std::uniform_real_distribution<double> Mantissa(1.0, 10.0);
    std::uniform_int_distribution<int> Power(-9, 15);
    for (int i = 0; i < 200000; ++i)
        Values.push_back(Mantissa(Random) * std::pow(10.0, Power(Random)) * (i % 2 ? -1 : 1));
    int Wrong = 0;
    for (double v : Values) {
        // Outside this range General may switch to an exponent, which the reference text never
        // has. The neighbours just below 1e-9 are dropped here.
        if (std::fabs(v) < 1e-9 || std::fabs(v) >= 1e16)
            continue;
        const QString Shown = General.FormatNumber(v);
        // Wrong rises only on a mismatch. The first five are reported, with seventeen digits to
        // identify the double exactly, and the rest are just counted.
        if (Shown != GeneralFromLibrary(v) && ++Wrong <= 5)
            ADD_FAILURE() << std::setprecision(17) << v << ": " << Shown.toStdString() << " against "
                          << GeneralFromLibrary(v).toStdString();
    }
    EXPECT_EQ(Wrong, 0);
}

} // namespace
