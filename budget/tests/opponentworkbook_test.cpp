// The opponent's workbook read into a new opponent budget: workbooks the
// test writes (through the spreadsheet writer, saved with libxlsxwriter)
// with the marker, phase rows, formula cells and the end row, under the
// machine's locale and under a comma-decimal one; and the bounds and
// failures that leave the budget as it was.

#include "budget/tests/opponentworkbookfixture.h"

TEST_F(OpponentWorkbook, PhaseRowsBetweenTheMarkerAndTheEndFillThePhases)
{
    const int Before = Budget->Phases()->Count();
    kr::ImportOpponentWorkbook(*Budget, Write(PrecedentH()));
    EXPECT_EQ(Budget->Phases()->Count(), Before + 2);
    ExpectPrecedentHFigures();
}

TEST_F(OpponentWorkbook, FiguresAreTheSameUnderACommaDecimalLocale)
{
    const bool German = ImportUnderCommaLocale(Write(PrecedentH()));
    ExpectPrecedentHFigures();
    if (!German)
        GTEST_SKIP() << "the de_DE.UTF-8 locale is not installed: only Qt's default locale was German";
}

TEST_F(OpponentWorkbook, BoundsAndFailuresLeaveTheBudgetAsItWas)
{
    using V = kr::TXLValue;
    const int Before = Budget->Phases()->Count();
    // More new phases than the bound: one message with the file and row.
    std::vector<std::vector<V>> Many{{V("Work done")}};
    for (int i = 0; i <= kr::OpponentImportMaxNewPhases; ++i)
        Many.push_back({V(QStringLiteral("Stage %1").arg(i)), V(1.0)});
    const QString ManyFile = Write(Many, "many.xlsx");
    try {
        kr::ImportOpponentWorkbook(*Budget, ManyFile);
        ADD_FAILURE() << "no error";
    } catch (const EkrException& E) {
        EXPECT_TRUE(E.Message().contains(ManyFile)) << E.Message().toStdString();
        EXPECT_TRUE(E.Message().contains(QStringLiteral("row %1").arg(kr::OpponentImportMaxNewPhases + 2)))
            << E.Message().toStdString();
    }
    EXPECT_EQ(Budget->Phases()->Count(), Before);

    // A label beyond the bound.
    const QString LongFile = Write({{V("Work done")}, {V("Disclosure"), V(5.0)}, {V(QString(201, u'x')), V(1.0)}},
                                   "long.xlsx");
    EXPECT_THROW(kr::ImportOpponentWorkbook(*Budget, LongFile), EkrException);
    EXPECT_EQ(Phase(QStringLiteral("Disclosure"))->OSIncurredNonCounselDisbs(), Currency());

    // A file that is no workbook names the file.
    const QString Junk = Dir.filePath(QStringLiteral("junk.xlsx"));
    {
        QFile F(Junk);
        ASSERT_TRUE(F.open(QIODevice::WriteOnly));
        F.write("not a workbook");
    }
    try {
        kr::ImportOpponentWorkbook(*Budget, Junk);
        ADD_FAILURE() << "no error";
    } catch (const EkrException& E) {
        EXPECT_TRUE(E.Message().contains(Junk));
    }
    EXPECT_EQ(Budget->Phases()->Count(), Before);

    // Nor is a file named ".xls" that is no such workbook.
    const QString JunkXls = Dir.filePath(QStringLiteral("junk.xls"));
    QFile::copy(Junk, JunkXls);
    try {
        kr::ImportOpponentWorkbook(*Budget, JunkXls);
        ADD_FAILURE() << "no error";
    } catch (const EkrException& E) {
        EXPECT_TRUE(E.Message().contains(JunkXls)) << E.Message().toStdString();
        EXPECT_TRUE(E.Message().contains(QStringLiteral("97-2003 format"))) << E.Message().toStdString();
    }
    EXPECT_EQ(Budget->Phases()->Count(), Before);

    // No marker: no figures.
    kr::ImportOpponentWorkbook(*Budget, Write({{V("Disclosure"), V(5.0)}, {V("Grand Total")}}, "nomarker.xlsx"));
    EXPECT_EQ(Phase(QStringLiteral("Disclosure"))->OSIncurredNonCounselDisbs(), Currency());
}
