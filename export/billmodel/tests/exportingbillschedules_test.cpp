// The bill schedules: the phase summary of each grouping and its order, the
// blank marks of its money texts, the budget differences, the legal-aid
// totals written to the exported-totals file, the export part of a special
// legal-aid part, and what Clear resets.

#include "core/bill/bill.h"
#include "core/bill/budgetphase.h"
#include "core/bill/part.h"
#include "core/bill/partoptions.h"
#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/framework/krxml.h"
#include "core/model/casedetails.h"
#include "core/model/modelclasses.h"
#include "core/work/disbursement.h"
#include "core/work/disbursementlist.h"
#include "export/billmodel/billmodelclasses.h"
#include "export/billmodel/exportingbill.h"
#include "export/billmodel/exportingbillschedules.h"
#include "tests/support/testkarvell.h"

#include <gtest/gtest.h>

namespace {

// Opens up the part numbering of the bill's schedules.
class NumberingSchedules : public TExportingBillSchedules
{
public:
    using TExportingBillSchedules::ExportPartNo;
    using TExportingBillSchedules::TExportingBillSchedules;
};

// Bill, Doc and S are borrowed from the file that SetUp opens in Current, and none of them may be
// used once TearDown has detached it.
class BillSchedules : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The classes are registered before NewFile builds the file and its bill. The cast below
        // then checks that the bill's export object is a TExportingBill; if it is not, the fatal
        // failure keeps the test body from running.
        RegisterModelClasses();
        RegisterBillClasses();
        RegisterBillModelClasses();
        Current->NewFile();
        Bill = Current->Bill();
        Doc = dynamic_cast<TExportingBill*>(Bill->CaseDetails()->ExportingBill());
        ASSERT_NE(Doc, nullptr);
        S = Doc->Schedules();
    }
    void TearDown() override { Current->SetMyFile(nullptr); }

    QStringList RowNames() const
    {
        QStringList Names;
        for (int i = 0; i < S->PhaseSummaryCount(); ++i)
            Names << S->PhaseSummaryRow(i)->PhaseName();
        return Names;
    }
    // Replaces the bill's budget phases with the given ones in the given order, with budgets in
    // whole pounds. The summary does not follow by itself: CreatePhaseSummary has to be called
    // afterwards.
    void SetBudgetPhases(std::initializer_list<std::tuple<int32_t, const char*, int>> Phases)
    {
        Bill->CostsBudgetPhases()->Clear();
        for (const auto& [ID, Name, Budget] : Phases) {
            auto* P = static_cast<TCostsBudgetPhase*>(Bill->CostsBudgetPhases()->Add(nullptr, -1));
            P->SetPhaseID(ID);
            P->SetPhaseName(QString::fromLatin1(Name));
            P->SetBudget(Currency::FromPounds(Budget));
        }
    }

    TTestKarvell App;
    TBill* Bill = nullptr;
    TExportingBill* Doc = nullptr;
    TExportingBillSchedules* S = nullptr;
};

TEST_F(BillSchedules, PhaseSummaryOfEachGroupingInItsOrder)
{
    struct Case
    {
        uint8_t Grouping;
        bool Force;
        int Rows;
        const char* First;
        const char* Last;
    };
    // The identifiers are deliberately out of sequence, so an order by position can be told from
    // one by identifier.
    SetBudgetPhases({{0, "Unassigned", -1}, {25, "Late", 100}, {130, "ADR", 50}, {20, "Early", 300}});
    // Groupings 1 and 2 bring their own sets of 16 and 14 phases, with the unassigned one sorted
    // last. Grouping 0 uses the four budget phases in their own order, and forcing budget phases
    // makes grouping 2 do the same.
    const Case Cases[] = {
        {1, false, 16, "Initial and Pre-action protocol work", "Unassigned"},
        {2, false, 14, "Funding", "Unassigned"},
        {2, true, 4, "Unassigned", "Early"},
        {0, false, 4, "Unassigned", "Early"},
    };
    for (const Case& C : Cases) {
        Doc->SetPhaseSummaryGrouping(C.Grouping);
        Doc->SetForceBudgetPhases(C.Force);
        // Each call must replace the rows of the round before, as the exact counts show: 16 rows,
        // then 14, then 4.
        S->CreatePhaseSummary();
        ASSERT_EQ(S->PhaseSummaryCount(), C.Rows) << int(C.Grouping);
        // Row 0 is the unassigned one only until Sort runs; under the first two groupings it moves
        // to the end.
        EXPECT_EQ(S->PhaseSummaryRow(0)->PhaseID(), 0) << "the rows are made unassigned first";
        S->Sort();
        EXPECT_EQ(RowNames().first(), QString::fromLatin1(C.First)) << int(C.Grouping) << C.Force;
        EXPECT_EQ(RowNames().last(), QString::fromLatin1(C.Last)) << int(C.Grouping) << C.Force;
    }
    // Budget phases sort by their position; a budget of -1.00 gives 0.
    EXPECT_EQ(RowNames(), QStringList({"Unassigned", "Late", "ADR", "Early"}));
    EXPECT_EQ(S->PhaseSummaryRow(0)->Budget(), Currency());
    EXPECT_EQ(S->PhaseSummaryRow(1)->Budget(), Currency::FromPounds(100));

    // On an equal sort order identifier 25 sorts where 130 would.
    for (int i = 0; i < S->PhaseSummaryCount(); ++i)
        S->PhaseSummaryRow(i)->SetSortOrder(1);
    // With all sort orders equal the identifiers decide: 0 first, then 20, and 25 ahead of 130.
    S->Sort();
    EXPECT_EQ(RowNames(), QStringList({"Unassigned", "Early", "Late", "ADR"}));
}

TEST_F(BillSchedules, BlankMarksAndBudgetDifferences)
{
    SetBudgetPhases({{0, "Unassigned", 0}, {20, "Early", 300}});
    S->CreatePhaseSummary();
    TBillPhaseSummaryItem* Early = S->PhaseSummaryRow(1);
    Early->SetPreBudgetCosts(Currency::FromPounds(100));
    Early->SetPostBudgetCosts(Currency::FromPounds(150));
    // The first flag is the pre-budget one, so only sums that include pre-budget costs may show
    // the mark.
    Early->MarkBlankDisbs(true, false, false);
    S->PhaseSummaryRow(0)->SetNonBudgetCosts(Currency::FromPounds(40));
    // The schedule's own totals and blank flags come from the rows in this call, so it has to
    // follow the changes to them. The costs are 100.00 + 150.00 + 40.00 = 290.00.
    S->CalculatePhaseSummaryTotals();
    EXPECT_EQ(S->BudgetTotal(), Currency::FromPounds(300));
    EXPECT_EQ(S->TotalBudgetedCosts(), Currency::FromPounds(290));
    EXPECT_TRUE(S->HasBlankDisbsPreBudget());

    // Reads a value by its field name through TranslateDataObj, where the mark is put in. Taking
    // the base class lets one helper serve both the schedule and a row.
    auto Field = [](TkrObj* Ob, const char* Name) {
        return Ob->TranslateDataObj(nullptr, QString(), QString(), QStringLiteral("DATA"), QString::fromLatin1(Name),
                                    QString())
            .Text();
    };
    const QString Mark = QStringLiteral("  x");
    EXPECT_NE(Field(S, "PREBUDGETCOSTS"), Mark) << "no mark unless the document marks blanks";
    Doc->SetBlankDisbMark(true);
    struct Case
    {
        const char* Name;
        bool Marked;
    };
    for (const Case& C : {Case{"PREBUDGETCOSTS", true}, Case{"TOTALBUDGETCOSTS", true},
                          Case{"TOTALPREPOSTBUDGETCOSTS", true}, Case{"PREBUDGETCOSTSNOMARKER", false},
                          Case{"POSTBUDGETCOSTS", false}, Case{"NONBUDGETCOSTS", false}}) {
        // The mark replaces the whole text of a field, so equality is enough to find it. The
        // NOMARKER name gives the same costs without it.
        EXPECT_EQ(Field(S, C.Name) == Mark, C.Marked) << C.Name;
        // The row follows the same table except for TOTALPREPOSTBUDGETCOSTS, which shows the mark
        // on the schedule only. QByteArray makes the comparison one of text, not of pointers.
        EXPECT_EQ(Field(Early, C.Name) == Mark, C.Marked && QByteArray(C.Name) != "TOTALPREPOSTBUDGETCOSTS" &&
                                                    QByteArray(C.Name) != "NONBUDGETCOSTS")
            << "row " << C.Name;
    }

    // In this mode only the 150.00 after the budget is set against the 300.00, giving -150.00.
    // With all costs counted, 100.00 + 150.00 - 300.00 gives -50.00. The mode is read at each
    // call, so nothing is recalculated in between.
    Bill->SetBudgetCalcMode(bcmBudget);
    EXPECT_EQ(Early->Difference(), Currency::FromPounds(-150));
    EXPECT_EQ(Early->DifferenceStr(), QStringLiteral("-150.00"));
    Bill->SetBudgetCalcMode(bcmAllCosts);
    EXPECT_EQ(Early->Difference(), Currency::FromPounds(-50));

    S->Clear();
    EXPECT_FALSE(S->HasBlankDisbsPreBudget() || S->HasBlankDisbsPostBudget() || S->HasBlankDisbsNonBudget());
    EXPECT_EQ(S->PhaseSummaryCount(), 0);
}

TEST_F(BillSchedules, SuccessFeeDisbursementsJoinTheUnassignedPhase)
{
    // The unassigned phase is given second here, so it must be found by its identifier 0 and not
    // taken to be the first row.
    SetBudgetPhases({{20, "Early", 300}, {0, "Unassigned", 0}});
    S->CreatePhaseSummary();
    TDisbursementList List(nullptr, dtMiscDisbs, true);
    // Only the 30.00 counts: the zero amount adds nothing and the 12.00 is excluded, so the phase
    // gets 30.00 and not 42.00.
    for (int Pounds : {30, 0, 12}) {
        auto* D = static_cast<TDisbursement*>(List.Add(nullptr, -1));
        D->SetDescription(QStringLiteral("Fee"));
        D->SetAmount(Currency::FromPounds(Pounds));
        if (Pounds == 12)
            D->SetExcluded(true);
    }
    S->AddSFDisbsToPhaseSummary(&List);
    EXPECT_EQ(S->PhaseSummaryRow(1)->NonBudgetCosts(), Currency::FromPounds(30));
    EXPECT_EQ(S->PhaseSummaryRow(0)->NonBudgetCosts(), Currency());
}

TEST_F(BillSchedules, LegalAidTotalsInTheExportedTotalsFile)
{
    S->SetTotalCore(Currency::FromPounds(100));
    // A third decimal shows the rounding: 12.345 is written as 12.35.
    S->SetFAS(Currency::FromDouble(12.345));
    for (bool CLS : {false, true}) {
        // Each round has a document of its own, so an element found in it was written in that
        // round.
        TXmlDocument X;
        TXmlNode Root = X.CreateRoot(u"ExportedTotals");
        S->WriteNamedTotals(Root, true, CLS);
        EXPECT_EQ(Root.FindChild(u"TotalProfitCoreCLSNet").IsNull(), !CLS);
        if (CLS) {
            EXPECT_EQ(Root.FindChild(u"TotalProfitCoreCLSNet").Text(), QStringLiteral("100.00"));
            EXPECT_EQ(Root.FindChild(u"TotalFASCLS").Text(), QStringLiteral("12.35"));
            // No fixed fees were set, yet the element is there: a zero total is written, not left
            // out.
            EXPECT_FALSE(Root.FindChild(u"TotalFixedFeesCLS").IsNull());
        }
    }
}

TEST_F(BillSchedules, ASpecialLegalAidPartTakesItsSecondPartWhileTheBillIsBuilt)
{
    auto* P = static_cast<TPart*>(Bill->Parts()->Add(nullptr, -1));
    // The part has two numbers, 2 as its actual export part and 5 as the second, so each result
    // below shows which one was chosen.
    P->Options()->ExportSettings()->Committed().BillActualExportPart = 2;
    P->Options()->ExportSettings()->SetBillSecondExportPart(5);
    NumberingSchedules N(Doc);
    EXPECT_EQ(N.ExportPartNo(P), 2);
    P->SetUseSpecialExportPart(true);
    // The second number is taken once the part is both special and claimed as legal aid; without
    // these settings the same part gave 2.
    P->SetExportingClaimType(ctCLS);
    EXPECT_EQ(N.ExportPartNo(P), 5);
    // While the legal-aid schedule itself is being made, the part goes back to its actual number.
    // Clear has to reset this flag, or it would carry over into the next use of the object.
    N.SetCLSSchedule(true);
    EXPECT_EQ(N.ExportPartNo(P), 2);
    N.Clear();
    EXPECT_FALSE(N.CLSSchedule());
    // A missing part is accepted and gives number 0.
    EXPECT_EQ(N.ExportPartNo(nullptr), 0);
}

} // namespace
