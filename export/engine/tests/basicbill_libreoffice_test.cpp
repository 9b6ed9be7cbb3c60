// The basic bill recalculated by LibreOffice: every formula's cached value
// (the program's figure) is what another spreadsheet engine computes from
// the sheet's own cells, a ten-minute item included. Run alone with
// `ctest -L libreoffice`.

#include "core/bill/basicbill.h"
#include "core/bill/tests/basicbillfixture.h"
#include "export/engine/exportengine.h"
#include "export/engine/litebilltemplate.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"
#include "writers/officeconverter.h"
#include "writers/tests/zipreader.h"
#include "writers/xlsengine.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

namespace {

// The values of the formula cells of a saved sheet, by "A1" reference.
std::map<QString, double> FormulaValues(const QString& Xlsx, int Sheet)
{
    const QString Xml = QString::fromUtf8(
        kr::test::ZipFileMember(Xlsx, QStringLiteral("xl/worksheets/sheet%1.xml").arg(Sheet)));
    static const QRegularExpression Cell(
        QStringLiteral("<c r=\"([A-Z]+[0-9]+)\"[^>]*>\\s*<f[^>]*>[^<]*</f>\\s*<v>([^<]*)</v>"));
    std::map<QString, double> Values;
    for (const QRegularExpressionMatch& M : Cell.globalMatch(Xml))
        Values[M.captured(1)] = M.captured(2).toDouble();
    return Values;
}

TEST(BasicBillInLibreOffice, CachedFormulaValuesMatchTheRecalculation)
{
    kr::TOfficeConverter Converter;
    if (!Converter.IsAvailable())
        GTEST_SKIP() << "LibreOffice is not installed";
    Converter.SetTimeout(180000);
    Converter.SetForceRecalculation(true);

    TTestKarvell App;
    TScriptedPrompt Prompts;
    kr::test::TBasicBillFixture F;
    TLiteBill Lists;
    F.Bill.AddWorkToLiteBill(Lists);
    Lists.SortAndNumber();
    TExportEngine Engine;
    TLiteBillTemplate().XLSExport(Engine.CreateXLS(), Lists);
    kr::TWorkbook& Book = Engine.XLS()->Workbook();

    // What the program cached, before one value is spoiled to show that the
    // other engine really recalculates.
    std::map<QString, double> Cached[2];
    for (int s = 1; s <= 2; ++s)
        for (const auto& [Key, Cell] : Book.Sheet(s).Cells())
            if (Cell.Value.Kind() == kr::TXLValueKind::Formula)
                Cached[s - 1][kr::CellReference(Key.first, Key.second)] = Cell.Value.Result().Number();
    ASSERT_EQ(Cached[0].size(), 5u) << "every profit-costs row but the lump sum";
    ASSERT_EQ(Cached[1].size(), 4u);
    ASSERT_TRUE(Cached[0].count(QStringLiteral("G6"))) << "the ten-minute item";
    EXPECT_DOUBLE_EQ(Cached[0][QStringLiteral("G6")], 25.005);
    Book.Sheet(1).SetValue(6, 7, kr::TXLValue::Formula(QStringLiteral("=E6*F6"), 999.0));

    QTemporaryDir Dir;
    const QString Written = Dir.filePath(QStringLiteral("basic.xlsx"));
    Engine.XLS()->Save(Written);
    const QString Recalculated = Dir.filePath(QStringLiteral("recalculated.xlsx"));
    const kr::TOfficeConverter::TResult Result =
        Converter.Convert(Written, Recalculated, QStringLiteral("xlsx:Calc MS Excel 2007 XML"));
    ASSERT_TRUE(Result.Ok) << Result.Error.toStdString();

    for (int s = 1; s <= 2; ++s) {
        const std::map<QString, double> Values = FormulaValues(Recalculated, s);
        ASSERT_EQ(Values.size(), Cached[s - 1].size()) << "sheet " << s;
        for (const auto& [Ref, Value] : Cached[s - 1]) {
            ASSERT_TRUE(Values.count(Ref)) << Ref.toStdString();
            EXPECT_NEAR(Values.at(Ref), Value, 1e-9) << "sheet " << s << " " << Ref.toStdString();
        }
    }
}

} // namespace
