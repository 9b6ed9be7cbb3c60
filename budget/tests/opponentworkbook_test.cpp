// The opponent's workbook read into a new opponent budget: workbooks the
// test writes (through the spreadsheet writer, saved with libxlsxwriter)
// with the marker, phase rows, formula cells and the end row, under the
// machine's locale and under a comma-decimal one; and the bounds and
// failures that leave the budget as it was.

#include "budget/opponentworkbook.h"

#include "budget/budgetclasses.h"
#include "budget/opponentbudget.h"
#include "core/bill/bill.h"
#include "core/bill/budgetphase.h"
#include "core/framework/krexceptions.h"
#include "core/framework/krlist.h"
#include "core/model/modelclasses.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"
#include "writers/workbook.h"

#include <QtCore/QFile>
#include <QtCore/QLocale>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <clocale>
#include <memory>

namespace {

Currency Money(const char* Text)
{
    Currency V;
    EXPECT_TRUE(Currency::TryParsePlain(QString::fromLatin1(Text), V)) << Text;
    return V;
}

class OpponentWorkbook : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterModelClasses();
        RegisterBillClasses();
        RegisterBudgetClasses();
        Bill = std::make_unique<TBill>();
        Budget = static_cast<TOpponentBudget*>(Bill->OpponentBudgets()->Add(nullptr, -1));
        TBill::CreateDefaultPhases(Budget->Phases());
        ASSERT_TRUE(Dir.isValid());
    }
    // A workbook of one sheet with these rows (1-based from the top).
    QString Write(const std::vector<std::vector<kr::TXLValue>>& Rows, const char* Name = "budget.xlsx")
    {
        kr::TWorkbook Book;
        Book.NewFile(1);
        for (size_t r = 0; r < Rows.size(); ++r)
            for (size_t c = 0; c < Rows[r].size(); ++c)
                if (!Rows[r][c].IsEmpty())
                    Book.Sheet(1).SetValue(int(r) + 1, int(c) + 1, Rows[r][c]);
        const QString File = Dir.filePath(QString::fromLatin1(Name));
        Book.SaveXLSX(File);
        return File;
    }
    TCostsBudgetPhase* Phase(const QString& Name) const
    {
        TkrDataList* L = Budget->Phases();
        for (int i = 0; i < L->Count(); ++i)
            if (auto* P = static_cast<TCostsBudgetPhase*>(L->GetItem(i)); P->PhaseName() == Name)
                return P;
        return nullptr;
    }
    std::vector<std::vector<kr::TXLValue>> PrecedentH() const
    {
        using V = kr::TXLValue;
        return {
            {V("Precedent H"), V(), V("Incurred")},
            {V("Disclosure"), V(1.0), V(2.0), V(3.0), V(4.0)}, // before the marker: no figures
            {V("Phase / Work done to date and estimated")},
            {V("disclosure"), V(1234.56), V(2500.0), V::Formula("B4*2", V(2469.12)), V("1,000.50")},
            {V("Expert Reports"), V(), V(10.0)},
            {V("Costs of mediation"), V(5.0), V(6.0), V(7.0), V(8.0)},
            {V("Work done again"), V(1.0)},
            {V("Expert Reports"), V(), V(), V(20.0)},
            {V("TOTAL (grand total)"), V(99.0), V(99.0), V(99.0), V(99.0)},
            {V("After the end"), V(9.0), V(9.0), V(9.0), V(9.0)},
        };
    }
    void ExpectPrecedentHFigures()
    {
        TCostsBudgetPhase* D = Phase(QStringLiteral("Disclosure"));
        ASSERT_NE(D, nullptr);
        EXPECT_EQ(D->OSIncurredNonCounselDisbs(), Money("1234.56"));
        EXPECT_EQ(D->OSIncurredProfit(), Money("2500"));
        EXPECT_EQ(D->OSAnticipatedNonCounselDisbs(), Money("2469.12"));
        EXPECT_EQ(D->OSAnticipatedProfit(), Money("1000.50"));
        // A second row of a phase replaces only its own non-empty cells.
        TCostsBudgetPhase* E = Phase(QStringLiteral("Expert Reports"));
        ASSERT_NE(E, nullptr);
        EXPECT_EQ(E->OSIncurredProfit(), Money("10"));
        EXPECT_EQ(E->OSAnticipatedNonCounselDisbs(), Money("20"));
        // Unknown labels are contingent phases from 1001 up; nothing after
        // the end row is read.
        TCostsBudgetPhase* M = Phase(QStringLiteral("Costs of mediation"));
        ASSERT_NE(M, nullptr);
        EXPECT_EQ(M->PhaseType(), bptContingent);
        EXPECT_GE(M->PhaseID(), 1001);
        EXPECT_EQ(M->OSAnticipatedProfit(), Money("8"));
        TCostsBudgetPhase* Again = Phase(QStringLiteral("Work done again"));
        ASSERT_NE(Again, nullptr);
        EXPECT_GT(Again->PhaseID(), M->PhaseID());
        EXPECT_EQ(Phase(QStringLiteral("After the end")), nullptr);
    }

    TTestKarvell App;
    TScriptedPrompt Prompts;
    QTemporaryDir Dir;
    std::unique_ptr<TBill> Bill;
    TOpponentBudget* Budget = nullptr;
};

} // namespace

TEST_F(OpponentWorkbook, PhaseRowsBetweenTheMarkerAndTheEndFillThePhases)
{
    const int Before = Budget->Phases()->Count();
    kr::ImportOpponentWorkbook(*Budget, Write(PrecedentH()));
    EXPECT_EQ(Budget->Phases()->Count(), Before + 2);
    ExpectPrecedentHFigures();
}

TEST_F(OpponentWorkbook, FiguresAreTheSameUnderACommaDecimalLocale)
{
    const QString File = Write(PrecedentH());
    const char* Was = std::setlocale(LC_ALL, nullptr);
    const std::string Saved = Was ? Was : "C";
    const QLocale WasLocale;
    const bool German = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    kr::ImportOpponentWorkbook(*Budget, File);
    QLocale::setDefault(WasLocale);
    std::setlocale(LC_ALL, Saved.c_str());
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

    // No marker: no figures.
    kr::ImportOpponentWorkbook(*Budget, Write({{V("Disclosure"), V(5.0)}, {V("Grand Total")}}, "nomarker.xlsx"));
    EXPECT_EQ(Phase(QStringLiteral("Disclosure"))->OSIncurredNonCounselDisbs(), Currency());
}
