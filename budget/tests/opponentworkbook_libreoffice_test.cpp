// The opponent's workbook in the 97-2003 format: the test's workbook saved
// as XLS by LibreOffice, then read (through LibreOffice again) with the same
// figures as the XLSX gives, formula results included, under a comma-decimal
// locale too; an XLSX named ".xls" is read as what it is. Run alone with `ctest -L libreoffice`.

#include "budget/tests/opponentworkbookfixture.h"
#include "writers/officeconverter.h"

TEST_F(OpponentWorkbook, AWorkbookInThe97To2003FormatGivesTheSameFigures)
{
    kr::TOfficeConverter Converter;
    if (!Converter.IsAvailable())
        GTEST_SKIP() << "LibreOffice is not installed";
    Converter.SetTimeout(180000);
    const QString Xls = Dir.filePath(QStringLiteral("budget.xls"));
    const kr::TOfficeConverter::TResult Result = Converter.ToXLS(Write(PrecedentH()), Xls);
    ASSERT_TRUE(Result.Ok) << Result.Error.toStdString();
    const int Before = Budget->Phases()->Count();
    kr::ImportOpponentWorkbook(*Budget, Xls);
    EXPECT_EQ(Budget->Phases()->Count(), Before + 2);
    ExpectPrecedentHFigures();

    SetUp();
    const QString Renamed = Dir.filePath(QStringLiteral("renamed.xls"));
    ASSERT_TRUE(QFile::copy(Write(PrecedentH()), Renamed));
    kr::ImportOpponentWorkbook(*Budget, Renamed);
    ExpectPrecedentHFigures();

    SetUp();
    const bool German = ImportUnderCommaLocale(Xls);
    ExpectPrecedentHFigures();
    if (!German)
        GTEST_SKIP() << "the de_DE.UTF-8 locale is not installed: only Qt's default locale was German";
}
