// The budget comparison's workbook recalculated by LibreOffice, as XLSX and
// as the 97-2003 format: every party total is the model's totals line,
// party names with wildcard and operator characters included. Run alone
// with `ctest -L libreoffice`.

#include "budget/export/tests/budgetreportsfixture.h"
#include "writers/officeconverter.h"

TEST_F(BudgetReports, TheRecalculatedComparisonGivesTheModelsTotalsInBothFormats)
{
    kr::TOfficeConverter Converter;
    if (!Converter.IsAvailable())
        GTEST_SKIP() << "LibreOffice is not installed";
    Converter.SetTimeout(180000);
    Converter.SetForceRecalculation(true);
    SomeWork();
    AddOpponent(Q("Smith* \"Ltd\""), 1);
    AddOpponent(Q("<5"), 2);
    // What the first name would match as a pattern.
    AddOpponent(Q("Smith & Co \"Ltd\""), 3);
    Budget().SetComparisonShowCounselSeparately(true);
    for (const char* Ext : {".xlsx", ".xls"}) {
        ASSERT_NE(Workbook(Ext), nullptr) << Ext << Prompts.Messages.join(u'|').toStdString();
        const QString Recalculated = Dir.filePath(Q("recalculated.xlsx"));
        QFile::remove(Recalculated);
        const kr::TOfficeConverter::TResult Result = Converter.Convert(
            File("Costs Budget Comparison", Ext), Recalculated, Q("xlsx:Calc MS Excel 2007 XML"));
        ASSERT_TRUE(Result.Ok) << Result.Error.toStdString();
        TkrXLSEngine Book;
        kr::OpenWorkbookFile(Book, Recalculated);
        const kr::TWorksheet& Sheet = Book.Workbook().Sheet(1);
        TCostsBudgetSchedules& S = Built();
        const int Own = 7 + 4 * S.PartCount();
        for (int j = -1; j < S.OpponentBudgetTotals()->Count(); ++j) {
            const std::vector<Currency> Expected =
                j < 0 ? ModelFigures(S, true)
                      : ModelFigures(*static_cast<TCostsBudgetOpponentBudget*>(S.OpponentBudgetTotals()->GetItem(j)),
                                     true);
            EXPECT_NE(Expected.back(), Currency());
            for (int k = 0; k < int(Expected.size()); ++k) {
                const kr::TXLValue V = Sheet.Value(Own + 1 + j, 4 + k);
                ASSERT_EQ(V.Kind(), kr::TXLValueKind::Formula) << Ext << ' ' << j << ':' << k;
                EXPECT_NEAR(V.Result().Number(), Expected[size_t(k)].ToDouble(), 0.001)
                    << Ext << ' ' << Sheet.Value(Own + 1 + j, 2).AsText().toStdString() << ' ' << k;
            }
        }
    }
}
