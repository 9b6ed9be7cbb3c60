// The bill's costs-budget calculation: where each kind of work lands among
// the phases and under which work type, what a summarily assessed step
// adds, and that a fresh calculation counts the work once.

#include "core/bill/bill.h"
#include "core/bill/cbcalc.h"
#include "core/bill/part.h"
#include "core/model/category.h"
#include "core/model/rates.h"
#include "core/work/attendance.h"
#include "core/work/disbursement.h"
#include "core/work/disbursementlist.h"
#include "core/work/feeearner.h"
#include "core/work/summaryassessment.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"
#include "tests/support/testvalues.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace {

// A bill with an inter-partes partner (assignment 0) and a legal-aid
// solicitor (assignment 1), both at 150.00 an hour, and one part with one
// procedural step.
class BudgetCalculation : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterBillClasses();
        AddCategory(QStringLiteral("Partner"), false);
        AddCategory(QStringLiteral("Legal aid"), true);
        Part = static_cast<TPart*>(Bill.Parts()->Add(nullptr, -1));
        for (int i = 0; i < 2; ++i)
            static_cast<TRates*>(Part->Rates()->ItemAt(i))->Preparation()->SetAmount(Money("150"));
        AddFeeEarner(QStringLiteral("Ann Hill"), 0);
        AddFeeEarner(QStringLiteral("Lee Ward"), 1);
        Step = static_cast<TProceduralStep*>(Part->ProceduralSteps()->Add(nullptr, -1));
    }

    void AddCategory(const QString& Name, bool CLS)
    {
        auto* Category = static_cast<TCategory*>(Bill.Categories()->Add(nullptr, -1));
        Category->SetDescription(Name);
        Category->SetCLS(CLS);
    }
    void AddFeeEarner(const QString& Name, int Category)
    {
        auto* FE = static_cast<TFeeEarner*>(Bill.FeeEarners()->Add(nullptr, -1));
        FE->SetDescription(Name);
        FE->SetCategoryIndex(Category);
    }
    TAttendance* AddAttendance(TAttendanceList* List, int WA, int32_t Phase, const QString& Task = {})
    {
        auto* A = static_cast<TAttendance*>(List->Add(nullptr, -1));
        A->SetWorkAssignmentIndex(WA);
        A->SetPhaseAndTask(Phase, Task);
        return A;
    }
    TCostsBudgetPhase* Phase(int32_t ID) const
    {
        for (int i = 0; i < Bill.CostsBudgetPhases()->Count(); ++i)
            if (auto* P = static_cast<TCostsBudgetPhase*>(Bill.CostsBudgetPhases()->GetItem(i)); P->PhaseID() == ID)
                return P;
        return nullptr;
    }
    // "phase: incurred/anticipated/variation" of every phase with figures.
    QStringList Figures() const
    {
        QStringList Result;
        for (int i = 0; i < Bill.CostsBudgetPhases()->Count(); ++i) {
            auto* P = static_cast<TCostsBudgetPhase*>(Bill.CostsBudgetPhases()->GetItem(i));
            if (!P->Incurred().IsZero() || !P->Anticipated().IsZero() || !P->Variation().IsZero())
                Result << QStringLiteral("%1: %2/%3/%4")
                              .arg(P->PhaseID())
                              .arg(P->IncurredStr(), P->AnticipatedStr(), P->VariationStr());
        }
        return Result;
    }

    TTestKarvell App;
    TScriptedPrompt Prompts;
    TBill Bill;
    TPart* Part = nullptr;
    TProceduralStep* Step = nullptr;
};

TEST(BudgetCalculator, TimeIsPricedOnceAfterSumming)
{
    struct Case
    {
        const char* Name;
        std::vector<std::tuple<int32_t, const char*, TPartWorkType>> Added; // minutes, rate, work type
        const char* Incurred;
        const char* Anticipated;
        int32_t IncurredTime;
    };
    const Case Cases[] = {
        // Each minute alone would be 0.0167; three together are 0.05.
        {"three single minutes", {{1, "1", pwtIncurred}, {1, "1", pwtIncurred}, {1, "1", pwtIncurred}}, "0.0500",
         "0.0000", 3},
        {"each rate on its own", {{30, "150", pwtIncurred}, {30, "100", pwtIncurred}}, "125.0000", "0.0000", 60},
        {"each work type on its own", {{60, "150", pwtIncurred}, {60, "150", pwtAnticipated}}, "150.0000",
         "150.0000", 60},
        // 1 minute at 0.0030 is 0.00005: the half goes to the even digit.
        {"halves to even", {{1, "0.003", pwtIncurred}}, "0.0000", "0.0000", 1},
        {"no rate prices nothing", {{60, "0", pwtIncurred}, {60, "-10", pwtIncurred}}, "0.0000", "0.0000", 120},
        {"work outside the budget is dropped", {{60, "150", pwtNonBudget}}, "0.0000", "0.0000", 0},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        TCBCalc Calc;
        for (const auto& [Minutes, Rate, Type] : C.Added)
            Calc.AddTime(Minutes, Money(Rate), Type);
        Currency Incurred, Anticipated, Variation;
        Calc.Calculate(Incurred, Anticipated, Variation);
        EXPECT_EQ(Incurred.ToFixedText(4), QLatin1String(C.Incurred));
        EXPECT_EQ(Anticipated.ToFixedText(4), QLatin1String(C.Anticipated));
        EXPECT_EQ(Calc.Time(pwtIncurred), C.IncurredTime);
        EXPECT_EQ(Calc.Total(), Incurred + Anticipated + Variation);
    }
}

// The budget's documents state a phase's profit costs and counsel's fees
// each in pence: the calculator's figures are theirs.
TEST(BudgetCalculator, ProfitCostsAndCounselAreEachRoundedOnce)
{
    struct Case
    {
        const char* Name;
        std::vector<std::tuple<int32_t, const char*, bool>> Time; // minutes, rate, counsel's
        std::vector<std::pair<const char*, bool>> LumpSums; // amount, counsel's
        const char* Disbursements;
        const char* Incurred;
    };
    const Case Cases[] = {
        // 33.3333 each: 66.67 rounded together.
        {"profit and counsel apart", {{20, "100", false}, {20, "100", true}}, {}, "0", "66.66"},
        // 0.0067 + 0.0068 round once to 0.01 (each alone would be 0.01).
        {"one rounding of the profit costs", {{1, "0.4", false}, {1, "0.41", false}}, {}, "0", "0.01"},
        {"a lump sum rounded with the time", {{1, "1", false}}, {{"10.004", false}}, "0", "10.02"},
        {"counsel's lump sum with counsel's time", {{20, "100", true}}, {{"0.004", true}}, "0", "33.34"},
        {"disbursements as recorded", {}, {}, "12.5", "12.50"},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        TCBCalc Calc;
        for (const auto& [Minutes, Rate, Counsel] : C.Time)
            Calc.AddTime(Minutes, Money(Rate), pwtIncurred, Counsel);
        for (const auto& [Amount, Counsel] : C.LumpSums)
            Calc.AddLumpSum(Money(Amount), pwtIncurred, Counsel);
        Calc.AddDisb(Money(C.Disbursements), pwtIncurred);
        Currency Incurred, Anticipated, Variation;
        Calc.Calculate(Incurred, Anticipated, Variation);
        EXPECT_EQ(Incurred.ToFixedText(4), QString(QLatin1String(C.Incurred) + QStringLiteral("00")));
    }
}

TEST_F(BudgetCalculation, WhereAnItemLands)
{
    struct Case
    {
        const char* Name;
        TPartWorkType WorkType;
        int WA;
        int32_t Phase;
        const char* Task;
        const char* LumpSum;
        int32_t Recoverability;
        QStringList Expected;
    };
    const Case Cases[] = {
        {"90 minutes at 150.00", pwtIncurred, 0, 30, "", "0", 0, {"30: 225.00/0.00/0.00"}},
        {"anticipated work", pwtAnticipated, 0, 30, "", "0", 0, {"30: 0.00/225.00/0.00"}},
        {"variation work", pwtVariation, 0, 30, "", "0", 0, {"30: 0.00/0.00/225.00"}},
        {"work outside the budget", pwtNonBudget, 0, 30, "", "0", 0, {}},
        {"a lump sum", pwtIncurred, 0, 70, "", "40", 0, {"70: 40.00/0.00/0.00"}},
        {"the task's phase wins", pwtIncurred, 0, 30, "JC10", "0", 0, {"20: 225.00/0.00/0.00"}},
        {"solicitor-client work is unassigned", pwtIncurred, 0, 70, "", "0", -1, {"0: 225.00/0.00/0.00"}},
        {"legal-aid work is unassigned", pwtIncurred, 1, 70, "", "0", 0, {"0: 225.00/0.00/0.00"}},
    };
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        Step->Attendances()->Clear();
        Part->Options()->SetPartWorkType(C.WorkType);
        TAttendance* A = AddAttendance(Step->Attendances(), C.WA, C.Phase, QString::fromLatin1(C.Task));
        A->SetTime(90);
        A->SetLumpSum(Money(C.LumpSum));
        A->SetRecoverability(C.Recoverability);
        kr::RecalculateBudget(Bill);
        EXPECT_EQ(Figures(), C.Expected);
    }
}

TEST_F(BudgetCalculation, EveryListOfThePartIsCounted)
{
    // 30 and 60 minutes at one rate are priced once, as 90 minutes.
    AddAttendance(Step->Attendances(), 0, 50)->SetTime(30);
    AddAttendance(Part->Documents(), 0, 50)->SetTime(60);
    auto* Disb = static_cast<TDisbursement*>(Part->MiscDisbs()->Add(nullptr, -1));
    Disb->SetActualPhase(50);
    Disb->SetAmount(Money("12.50"));
    auto* StepDisb = static_cast<TDisbursement*>(Step->Disbursements()->Add(nullptr, -1));
    StepDisb->SetActualPhase(80);
    StepDisb->SetAmount(Money("7"));
    // Excluded work counts nowhere.
    AddAttendance(Step->Attendances(), 0, 50)->SetTime(600);
    static_cast<TAttendance*>(Step->Attendances()->GetItem(1))->SetExcluded(true);

    kr::RecalculateBudget(Bill);
    EXPECT_EQ(Figures(), (QStringList{"50: 237.50/0.00/0.00", "80: 7.00/0.00/0.00"}));
    EXPECT_EQ(Phase(50)->Calc()->Time(pwtIncurred), 90);
    EXPECT_EQ(Phase(50)->Calc()->GetIncurredProfit(), Money("225"));

    // A second calculation starts again from nothing.
    kr::RecalculateBudget(Bill);
    EXPECT_EQ(Figures(), (QStringList{"50: 237.50/0.00/0.00", "80: 7.00/0.00/0.00"}));
}

TEST_F(BudgetCalculation, ASummarilyAssessedStepAddsItsAllowedFigures)
{
    AddAttendance(Step->Attendances(), 0, 30)->SetTime(90);
    TSummaryAssessmentDetails& SA = *Step->SummaryAssessmentDetails();
    SA.SetEnabled(true);
    SA.SetProfit(Money("100"));
    SA.SetCounsel(Money("50"));
    SA.SetDisbs(Money("5"));

    // Without a phase the step adds nothing, not even its own work.
    Step->SetPhaseAndTask(0, QString());
    kr::RecalculateBudget(Bill);
    EXPECT_EQ(Figures(), QStringList{});

    // With one, all three figures are lump sums of the step's phase: the
    // counsel's figure is profit.
    Step->SetPhaseAndTask(30, QString());
    kr::RecalculateBudget(Bill);
    EXPECT_EQ(Figures(), QStringList{"30: 155.00/0.00/0.00"});
    EXPECT_EQ(Phase(30)->Calc()->GetIncurredProfit(), Money("155"));
}

TEST_F(BudgetCalculation, SolicitorClientWorkStopsAtTheFirstUnassignedPhase)
{
    // With the unassigned phase moved to the end, a solicitor-client item
    // meets its own phase first; one of a phase the bill does not have
    // falls to the unassigned phase, where other work of it lands nowhere.
    Bill.CostsBudgetPhases()->MoveItem(0, Bill.CostsBudgetPhases()->Count() - 1, false);
    const std::tuple<int32_t, int32_t> Items[] = {{30, -1}, {1005, -1}, {1005, 0}};
    for (auto [ItemPhase, Recoverability] : Items) {
        TAttendance* A = AddAttendance(Step->Attendances(), 0, ItemPhase);
        A->SetTime(60);
        A->SetRecoverability(Recoverability);
    }
    kr::RecalculateBudget(Bill);
    EXPECT_EQ(Figures(), (QStringList{"30: 150.00/0.00/0.00", "0: 150.00/0.00/0.00"}));
}

} // namespace
