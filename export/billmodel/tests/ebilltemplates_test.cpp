// The electronic-bill template bases: the export sequence, the XML file
// they write, the value texts, the output name and the workbook formats.

#include "core/framework/krxml.h"
#include "export/billmodel/ebilltemplates.h"
#include "export/billmodel/jbill.h"
#include "tests/support/recordingui.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"
#include "writers/xlsengine.h"
#include "writers/xlsx/xlsxstyles.h"

#include <QtCore/QDate>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A template that writes one element with a data value.
class TTestEBillXML : public TEBillXMLTemplate
{
public:
    TTestEBillXML()
        : TEBillXMLTemplate(QStringLiteral("Test E-Bill"), QString(), QString(), false, true, false, false, false,
                            QString())
    {
    }
    void BuildEBill(TExportingDocument* Doc, bool Preview, bool WantVisual) override
    {
        // The base builds first and the element is added after it. Nothing here names the root, so
        // the x:Bill read back later comes from the base classes.
        TEBillXMLTemplate::BuildEBill(Doc, Preview, WantVisual);
        // Counts the builds, so that a test can tell an export that built without writing from one
        // that never built.
        ++Builds;
        // The text holds characters XML has to escape and one outside ASCII, so a single value
        // tests both the escaping and the encoding.
        XML().Root().AppendChild("Claimant").SetText(QStringLiteral("Smith & Jones <Ltd> £"));
    }
    int Builds = 0;
};

// The two overrides are stubs that make the class concrete; the tests call just its formatting
// helpers.
class TTestXLSX : public TXLSXTemplate
{
public:
    TTestXLSX()
        : TXLSXTemplate(QStringLiteral("Test Workbook"), QString(), QString(), false, true, false, false, false,
                        QString())
    {
    }
    void BuildEBill(TExportingDocument*, bool, bool) override {}
    QString XLSXTemplateName(TExportingDocument*, bool) override { return QStringLiteral("Test.xlsx"); }
};

class EBillTemplates : public ::testing::Test
{
protected:
    // Members are destroyed in reverse order, so App has to stay first to outlive the two below
    // it.
    TTestKarvell App;
    TRecordingUI UI;
    TScriptedPrompt Prompt;
};

TEST_F(EBillTemplates, WritesItsXmlInUtf8WithTheBillRoot)
{
    QTemporaryDir Dir;
    TTestEBillXML T;
    EXPECT_TRUE(T.CanDoEBill());
    EXPECT_TRUE(T.WantEBillExport());
    EXPECT_TRUE(T.DoRTF());
    // Given an .rtf name, the template swaps the extension alone; the space and brackets stay.
    T.SetFilename(Dir.filePath(QStringLiteral("Case (Test E-Bill).rtf")));
    EXPECT_EQ(T.Filename(), Dir.filePath(QStringLiteral("Case (Test E-Bill).xml")));
    TJBill Doc;
    // The second argument is the preview flag: false writes the file, while true builds without
    // writing.
    T.EBillExport(&Doc, false, true);
    QFile File(T.Filename());
    ASSERT_TRUE(File.open(QIODevice::ReadOnly));
    const QByteArray Bytes = File.readAll();
    // A declaration without an encoding passes too, since XML without one is read as UTF-8.
    EXPECT_TRUE(Bytes.contains("encoding=\"UTF-8\"") || !Bytes.contains("encoding=")) << Bytes.constData();
    TXmlDocument Back;
    Back.LoadFromBytes(Bytes);
    EXPECT_EQ(Back.Root().Name(), QStringLiteral("x:Bill"));
    // The data value comes back as it was: escaped once, not twice.
    EXPECT_EQ(Back.Root().FindChild("Claimant").Text(), QStringLiteral("Smith & Jones <Ltd> £"));
    // These are the two UTF-8 bytes of the pound sign. The parsed text would match even if the
    // file held a character reference, so the raw bytes are checked as well.
    EXPECT_TRUE(Bytes.contains("\xC2\xA3"));
    EXPECT_TRUE(Prompt.Messages.isEmpty());
}

TEST_F(EBillTemplates, APreviewBuildsButWritesNothing)
{
    QTemporaryDir Dir;
    TTestEBillXML T;
    T.SetFilename(Dir.filePath(QStringLiteral("Preview.xml")));
    TJBill Doc;
    T.EBillExport(&Doc, true, true);
    EXPECT_EQ(T.Builds, 1);
    EXPECT_FALSE(QFile::exists(T.Filename()));
}

TEST_F(EBillTemplates, ASaveIntoAMissingFolderIsReportedAndTheExportGoesOn)
{
    QTemporaryDir Dir;
    TTestEBillXML T;
    // The temporary folder exists but the subfolder does not, so the file can't be created.
    T.SetFilename(Dir.filePath(QStringLiteral("no such folder/Bill.xml")));
    TJBill Doc;
    EXPECT_NO_THROW(T.EBillExport(&Doc, false, true));
    // An ASSERT, because the next check indexes the first message.
    ASSERT_EQ(Prompt.Messages.size(), 1);
    EXPECT_EQ(Prompt.Messages[0],
              QStringLiteral("Error creating the XML file. Please check that you are saving to a valid location. If "
                             "it is a network location please verify that the location exists."));
}

struct TNameCase
{
    // Becomes the end of the generated test name, so it must be unique and hold no spaces or
    // punctuation.
    const char* Name;
    const char* Given;
    const char* Expected;
};

class OutputNames : public EBillTemplates, public ::testing::WithParamInterface<TNameCase>
{
};

TEST_P(OutputNames, EndInXml)
{
    TTestEBillXML T;
    T.SetFilename(QString::fromUtf8(GetParam().Given));
    EXPECT_EQ(T.Filename(), QString::fromUtf8(GetParam().Expected));
}

// In the last case the only full stop is in the folder; cutting at it would give /tmp/a.xml.
INSTANTIATE_TEST_SUITE_P(Cases, OutputNames,
                         ::testing::Values(TNameCase{"Workbook", "/tmp/Claim.xlsx", "/tmp/Claim.xml"},
                                           TNameCase{"NoFullStop", "/tmp/Claim", "/tmp/Claim.xml"},
                                           TNameCase{"FullStopInFolder", "/tmp/a.b/Claim", "/tmp/a.b/Claim.xml"}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(EBillTemplates, ValueTexts)
{
    TTestEBillXML T;
    const struct
    {
        // Minutes become hours and minutes, with hours padded to two digits but not wrapped at a
        // day: 90 gives 0130, and 6000, a hundred hours, gives 10000.
        int32_t Minutes;
        const char* Text;
    } Times[] = {{5, "0005"}, {90, "0130"}, {600, "1000"}, {6000, "10000"}};
    for (const auto& C : Times)
        EXPECT_EQ(T.XMLTimeStr(C.Minutes), QString::fromLatin1(C.Text)) << C.Minutes;
    // Day numbers count from 30 December 1899, so 31 December 1999 is 36525.
    const auto DayNumber = [](int Y, int M, int D) { return double(QDate(1899, 12, 30).daysTo(QDate(Y, M, D))); };
    EXPECT_EQ(T.XMLDateStr(DayNumber(1999, 12, 31)), QStringLiteral("19991231"));
    // The fraction is the time of day, here 18:00, and is dropped, not rounded up to the next day.
    EXPECT_EQ(T.XMLDateStr(DayNumber(2070, 1, 1) + 0.75), QStringLiteral("20700101"));
    // Zero stands for no date and gives today's, unlike the null date below, which gives empty
    // text.
    EXPECT_EQ(T.XMLDateStr(0), QDate::currentDate().toString(QStringLiteral("yyyyMMdd")));
    // The raw value counts ten-thousandths: 12345678 is 1234.5678, which rounds to 1234.57.
    EXPECT_EQ(T.XMLCurrStr(Currency::FromRaw(12345678)), QStringLiteral("1234.57"));
    EXPECT_EQ(T.XMLBoolStr(true), QStringLiteral("true"));
    EXPECT_EQ(T.XMLFloatStr(0.1), QStringLiteral("0.1"));
    EXPECT_EQ(T.XMLKRDateStr(nullptr), QString());
}

TEST_F(EBillTemplates, CellFormatsOfTheWorkbookTemplates)
{
    TTestXLSX T;
    TkrXLSFormat Percent;
    T.FormatPercentCell(Percent);
    EXPECT_EQ(Percent.Format(), QStringLiteral("0.00%"));
    EXPECT_EQ(Percent.HAlignment(), xhaCentre);
    EXPECT_EQ(Percent.Borders().Top().LineType(), xltThin);

    TkrXLSFormat Number;
    T.FormatNumberCell(Number);
    // The sections are for positive, negative and zero values; the empty last one leaves a zero
    // cell blank.
    EXPECT_EQ(Number.Format(), QStringLiteral("0.00_ ;[Red]\\-0.00\\ ;"));
    EXPECT_EQ(Number.HAlignment(), xhaRight);

    TkrXLSFormat Text;
    // False asks for no border, as it does for StyleTextCell below.
    T.FormatTextCell(Text, false);
    EXPECT_TRUE(Text.WrapText());
    EXPECT_EQ(Text.Borders().Left().LineType(), xltNone);

    TkrXLSFormat Money;
    T.FormatMoneyFormat(Money);
    EXPECT_EQ(Money.Format(), QStringLiteral("#,##0.00;[Red]\\-#,##0.00;\"\""));
    // Applied to the same object to show that it replaces the earlier format.
    TXLSXTemplate::SetCurrencyFormat(Money);
    EXPECT_EQ(Money.Format(), QStringLiteral("\"£\"#,##0.00"));

    TXLSXiStyle Style;
    T.StylePercentCell(Style);
    // 10 is the built-in workbook format 0.00%, so it needs no custom format string.
    EXPECT_EQ(Style.NumberFormat().ID(), 10);
    EXPECT_EQ(Style.Border().Left().Style(), TXLSXiBorderStyle::xbsThin);
    EXPECT_EQ(Style.Border().Left().Colour().IndexValue(), 64);
    EXPECT_TRUE(Style.ApplyBorder());
    // Style still has its border from the percent call, so this shows that false turns it off
    // again.
    T.StyleTextCell(Style, false);
    EXPECT_FALSE(Style.ApplyBorder());
    EXPECT_TRUE(Style.WrapText());

    TkrXLSFormat Red;
    TXLSXTemplate::SetRedSideBorders(Red, true);
    EXPECT_EQ(Red.Borders().Left().LineType(), xltDouble);
    EXPECT_EQ(Red.Borders().Right().LineType(), xltThin);
    // TColor keeps red in its lowest byte, so 255 is pure red.
    EXPECT_EQ(Red.Borders().Left().Colour(), TColor(255));
    EXPECT_TRUE(T.PreviewInfo().isEmpty());
    EXPECT_EQ(T.PageOffset(), 0);
}

} // namespace
