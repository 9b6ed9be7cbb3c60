// A filled template opened by LibreOffice headless with recalculation
// forced: the cells hold what was filled and the formulas give the values
// they compute, whatever was cached. Run alone with `ctest -L libreoffice`.
#include "writers/xlsx/xlsxinjector.h"

#include "tests/support/recordingbusymessage.h"
#include "tests/support/scriptedprompt.h"
#include "writers/officeconverter.h"
#include "writers/xlsx/tests/xlsxcheck.h"
#include "writers/pdfexport.h"
#include "writers/xlsx/tests/xlsxfixture.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(XLSXLibreOffice, FilledWorkbookRecalculatesToTheExpectedValues)
{
    kr::TOfficeConverter Converter;
    if (!Converter.IsAvailable())
        GTEST_SKIP() << "LibreOffice is not installed";
    Converter.SetTimeout(180000);
    Converter.SetForceRecalculation(true);
    TScriptedPrompt Prompt;
    TRecordingBusyMessage Busy;
    QTemporaryDir Dir;
    const QString Template = Dir.filePath(QStringLiteral("Template.xlsx"));
    const QString Filled = Dir.filePath(QStringLiteral("Filled.xlsx"));
    kr::test::XlsxFixture().Save(Template);

    TXLSXInjector x(Template, Filled);
    TXLSXiStyle Plain(&x), Money(&x);
    Money.NumberFormat().SetFormat(QStringLiteral("0.00"));
    Money.SetApplyNumberFormat(true);
    TXLSXiTable* t = x.FindTable(QStringLiteral("table1"));
    for (int Row = 4; Row <= 6; ++Row) {
        t->AddString(QStringLiteral("Item {\\b %1} & <co>").arg(Row), 2, Row, Plain);
        t->AddFloat(Row * 10.5, 3, Row, Money);
        t->AddFloat(Row * 2.25, 4, Row, Money);
        // A wrong cached value: only a recalculation gives the sum.
        t->AddFloat(0, 5, Row, Money, QStringLiteral("C%1+D%1").arg(Row));
        t->AddString(QStringLiteral("0042"), 6, Row, Plain);
    }
    x.FindWorksheet(QStringLiteral("sheet1"))
        ->AddFormula(QStringLiteral("SUM(E4:E6)"), QStringLiteral("0"), {}, 3, 20, Money, {}, -1, false, -1);
    ASSERT_TRUE(x.InjectAndSave());

    const QString Csv = Dir.filePath(QStringLiteral("Filled.csv"));
    const auto Result = Converter.ToCSV(Filled, Csv);
    ASSERT_TRUE(Result.Ok) << Result.Error.toStdString();
    QFile f(Csv);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Texts come quoted; the values are what matters here.
    const QStringList Lines = QString::fromUtf8(f.readAll()).remove(u'"').split(QStringLiteral("\n"));
    ASSERT_GE(Lines.size(), 25) << Lines.join(u'\n').toStdString();
    EXPECT_EQ(Lines[0].section(u',', 0, 0), QStringLiteral("Inline title"));
    EXPECT_EQ(Lines[2].section(u',', 1, 5), QStringLiteral("Description,Amount,VAT,Total,Rich heading"));
    EXPECT_EQ(Lines[3].section(u',', 1, 5), QStringLiteral("Item 4 & <co>,42.00,9.00,51.00,42"));
    EXPECT_EQ(Lines[5].section(u',', 1, 5), QStringLiteral("Item 6 & <co>,63.00,13.50,76.50,42"));
    // The grand total of the sums, and the template's own formula over them.
    EXPECT_EQ(Lines[19].section(u',', 2, 2), QStringLiteral("191.25"));
    EXPECT_EQ(Lines[24].section(u',', 1, 2), QStringLiteral("Untouched inline,348.75"));
}

} // namespace
