// An opponent budget with the default phases, workbooks of one sheet the
// test writes, and the figures the Precedent H rows should give.
#pragma once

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
#include "tests/support/testvalues.h"
#include "writers/workbook.h"

#include <QtCore/QFile>
#include <QtCore/QLocale>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <clocale>
#include <string>
#include <memory>

namespace {

// Gives a test a bill with one opponent budget holding the default phases, a folder for its
// workbooks and the expected figures. A test may call SetUp again to start from a fresh budget;
// files already written to Dir stay there.
class OpponentWorkbook : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterModelClasses();
        RegisterBillClasses();
        RegisterBudgetClasses();
        // Replacing the bill destroys the former one with its budgets, so Budget has to be set
        // anew straight after.
        Bill = std::make_unique<TBill>();
        Budget = static_cast<TOpponentBudget*>(Bill->OpponentBudgets()->Add(nullptr, -1));
        // Labels such as "Disclosure" and "Expert Reports" find their phases among these defaults;
        // others become contingent phases.
        TBill::CreateDefaultPhases(Budget->Phases());
        ASSERT_TRUE(Dir.isValid());
    }
    // A workbook of one sheet with these rows (1-based from the top).
    QString Write(const std::vector<std::vector<kr::TXLValue>>& Rows, const char* Name = "budget.xlsx")
    {
        // Vector positions count from 0 and sheet cells from 1, so Rows[3][1] becomes B4. Empty
        // values are left unwritten.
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
    // Finds the first phase whose name matches exactly, case included, or null. Tests compare the
    // pointer with null before using it, or rely on a default phase.
    TCostsBudgetPhase* Phase(const QString& Name) const
    {
        TkrDataList* L = Budget->Phases();
        for (int i = 0; i < L->Count(); ++i)
            if (auto* P = static_cast<TCostsBudgetPhase*>(L->GetItem(i)); P->PhaseName() == Name)
                return P;
        return nullptr;
    }
    // Columns B to E hold incurred disbursements, incurred profit, anticipated disbursements and
    // anticipated profit. The marker is row 3, so "disclosure" is row 4 and its formula B4*2 gives
    // 1234.56 * 2 = 2469.12. The text "1,000.50" must be read as a number as well.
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
        // This label begins like the marker, but after the marker it is an ordinary unknown label
        // and gets the next higher identifier.
        EXPECT_GT(Again->PhaseID(), M->PhaseID());
        EXPECT_EQ(Phase(QStringLiteral("After the end")), nullptr);
    }

    // Imports File under a comma-decimal locale (de_DE, and Qt's default
    // German); false when the C library has no such locale.
    bool ImportUnderCommaLocale(const QString& File)
    {
        // The string setlocale returns may be overwritten by the next call, so it is copied before
        // the locale changes.
        const char* Was = std::setlocale(LC_ALL, nullptr);
        const std::string Saved = Was ? Was : "C";
        const QLocale WasLocale;
        // A null result means the C locale was left as it was; the import still runs under Qt's
        // German default.
        const bool German = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        kr::ImportOpponentWorkbook(*Budget, File);
        QLocale::setDefault(WasLocale);
        std::setlocale(LC_ALL, Saved.c_str());
        return German;
    }

    // Declared before Bill, so it is destroyed after it.
    TTestKarvell App;
    TScriptedPrompt Prompts;
    QTemporaryDir Dir;
    std::unique_ptr<TBill> Bill;
    // Owned by the bill's list of opponent budgets and valid only as long as that bill.
    TOpponentBudget* Budget = nullptr;
};

} // namespace
