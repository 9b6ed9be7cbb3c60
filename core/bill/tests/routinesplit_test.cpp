// Splitting uncoded standard routine items over the tasks (by the coded
// time of each task) and over the budget phases (by each phase's budget
// total), with the messages when no shares can be worked out.

#include "core/bill/bill.h"
#include "core/bill/cbcalc.h"
#include "core/bill/part.h"
#include "core/bill/routinesplit.h"
#include "core/bill/tests/phasefixture.h"
#include "core/model/category.h"
#include "core/model/party.h"
#include "core/model/rates.h"
#include "core/work/attendance.h"
#include "core/work/feeearner.h"
#include "core/work/partywork.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

const QString TaskMessage = QStringLiteral(
    "Unable to define the task percentages - this may be because there is no work assigned to any task!");
const QString PhaseMessage = QStringLiteral("Unable to define the phase percentages.");

// The costs-budget window as the split sees it: open, its calculation
// running for the first RunningChecks questions.
class TOpenBudgetWindow final : public TBudgetUIService
{
public:
    explicit TOpenBudgetWindow(int RunningChecks) : FRunningChecks(RunningChecks)
    {
        FPrevious = InstallBudgetUIService(this);
    }
    ~TOpenBudgetWindow() override { InstallBudgetUIService(FPrevious); }
    bool CostsBudgetWindowOpen() const override { return true; }
    bool BudgetCalcRunning() const override { return ++Checks <= FRunningChecks; }
    mutable int Checks = 0;

private:
    int FRunningChecks;
    TBudgetUIService* FPrevious = nullptr;
};

// A bill with one inter-partes fee earner at 150.00 an hour and one party,
// whose party work in the one part records the coded work and the letters.
class RoutineSplit : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterBillClasses();
        auto* Category = static_cast<TCategory*>(Bill.Categories()->Add(nullptr, -1));
        Category->SetDescription(QStringLiteral("Partner"));
        Part = static_cast<TPart*>(Bill.Parts()->Add(nullptr, -1));
        static_cast<TRates*>(Part->Rates()->ItemAt(0))->Preparation()->SetAmount(Currency::FromPounds(150));
        auto* FE = static_cast<TFeeEarner*>(Bill.FeeEarners()->Add(nullptr, -1));
        FE->SetDescription(QStringLiteral("Ann Hill"));
        FE->SetCategoryIndex(0);
        static_cast<TParty*>(Bill.Parties()->Add(nullptr, -1))->SetDescription(QStringLiteral("Claimant"));
        Work = Part->PartyWorkAt(0);
        ASSERT_NE(Work, nullptr);
    }

    void AddCodedTime(int32_t Minutes, int32_t Phase, const QString& Task)
    {
        auto* A = static_cast<TAttendance*>(Work->Attendances()->Add(nullptr, -1));
        A->SetWorkAssignmentIndex(0);
        A->SetPhaseAndTask(Phase, Task);
        A->SetTime(Minutes);
    }
    TAttendance* AddLetters(int32_t Count, int32_t Phase, const QString& Task)
    {
        auto* L = static_cast<TAttendance*>(Work->StandardLetters()->Add(nullptr, -1));
        L->SetWorkAssignmentIndex(0);
        L->SetRateClass(rcLO);
        L->SetPhaseAndTask(Phase, Task);
        L->SetTime(Count);
        return L;
    }
    // "code:count" of each standard letter item, in list order; the code
    // is the task, or the phase when ByPhase.
    QStringList Letters(bool ByPhase = false) const
    {
        QStringList Result;
        for (int i = 0; i < Work->StandardLetters()->Count(); ++i) {
            const TAttendance* L = Work->StandardLetters()->Attendance(i);
            Result << (ByPhase ? QString::number(L->ActualPhase()) : L->TaskCode()) + u':'
                          + QString::number(L->Time());
        }
        return Result;
    }

    TTestKarvell App;
    TScriptedPrompt Prompts;
    TPhaseCodingHub Hub;
    TBill Bill;
    TPart* Part = nullptr;
    TPartyWork* Work = nullptr;
};

TEST_F(RoutineSplit, LettersSplitOverTheTasksByTheirCodedTime)
{
    struct Case
    {
        const char* Name;
        std::vector<std::pair<const char*, int32_t>> Time; // task, minutes
        int32_t Count;
        QStringList Expected;
    };
    const Case Cases[] = {
        {"0.6 and 0.4", {{"JA10", 60}, {"JB10", 40}}, 10, {"JA10:6", "JB10:4"}},
        {"the larger share first", {{"JA10", 40}, {"JB10", 60}}, 10, {"JB10:6", "JA10:4"}},
        // The first share, 1.5, rounds to 2; the second is what is left.
        {"three halved", {{"JA10", 50}, {"JB10", 50}}, 3, {"JA10:2", "JB10:1"}},
        // 2.5 rounds to 2 for both: the remainder goes to the last share.
        {"five halved", {{"JA10", 50}, {"JB10", 50}}, 5, {"JA10:2", "JB10:3"}},
        // A share that rounds to nothing takes all there is.
        {"one letter", {{"JA10", 30}, {"JB10", 30}, {"JC10", 20}, {"JD10", 20}}, 1, {"JA10:1"}},
        {"the time of one task added up", {{"JA10", 30}, {"ja10", 30}, {"JB10", 40}}, 10, {"JA10:6", "JB10:4"}},
    };
    Hub.Bill.Mode = kr::ptaJCodes;
    for (const Case& C : Cases) {
        SCOPED_TRACE(C.Name);
        Work->Attendances()->Clear();
        Work->StandardLetters()->Clear();
        for (const auto& [Task, Minutes] : C.Time)
            AddCodedTime(Minutes, 0, QString::fromLatin1(Task));
        AddLetters(C.Count, 0, QString());
        Bill.SplitTaskRoutinesByPercentage();
        EXPECT_EQ(Letters(), C.Expected);
        EXPECT_TRUE(Prompts.Messages.isEmpty());
        EXPECT_EQ(Bill.TaskPCs(), nullptr);
    }
}

TEST_F(RoutineSplit, OnlyUncodedCountedRoutineItemsAreSplit)
{
    Hub.Bill.Mode = kr::ptaJCodes;
    AddCodedTime(60, 0, QStringLiteral("JA10"));
    AddCodedTime(40, 0, QStringLiteral("JB10"));
    AddLetters(7, 0, QStringLiteral("JC10"));
    AddLetters(0, 0, QString());
    AddLetters(10, 0, QString())->SetDescription(QStringLiteral("Letters to the court"));
    // Routine items are not coded time: this one changes no share.
    AddLetters(500, 0, QStringLiteral("JB10"));
    Bill.SplitTaskRoutinesByPercentage();
    EXPECT_EQ(Letters(), (QStringList{"JC10:7", ":0", "JB10:500", "JA10:6", "JB10:4"}));
    // The shares are copies of the split item: letters of its fee earner.
    for (int i = 3; i < Work->StandardLetters()->Count(); ++i) {
        const TAttendance* L = Work->StandardLetters()->Attendance(i);
        EXPECT_EQ(L->RateClass(), rcLO);
        EXPECT_EQ(L->WorkAssignmentIndex(), 0);
        EXPECT_EQ(L->Description(), "Letters to the court");
    }
}

TEST_F(RoutineSplit, WithoutCodedTimeNothingChanges)
{
    Hub.Bill.Mode = kr::ptaJCodes;
    AddCodedTime(60, 0, QString());
    AddLetters(10, 0, QString());
    Bill.SplitTaskRoutinesByPercentage();
    EXPECT_EQ(Prompts.Messages, QStringList{TaskMessage});
    EXPECT_EQ(Letters(), QStringList{":10"});
    EXPECT_EQ(Bill.TaskPCs(), nullptr);
}

TEST_F(RoutineSplit, LettersSplitOverThePhasesByTheirTotals)
{
    Hub.Bill.Mode = kr::ptaBudgetPhases;
    AddCodedTime(40, 30, QString());
    AddCodedTime(60, 70, QString());
    // The unassigned phase takes no share.
    AddCodedTime(600, 0, QString());
    AddLetters(10, -1, QString());
    AddLetters(5, 0, QString());
    AddLetters(3, 80, QString());
    // Figures left in a calculator from before are not counted again.
    auto* Disclosure = static_cast<TCostsBudgetPhase*>(Bill.CostsBudgetPhases()->GetItem(4));
    ASSERT_EQ(Disclosure->PhaseID(), 70);
    Disclosure->Calc()->AddLumpSum(Currency::FromPounds(1000), pwtIncurred);

    Bill.SplitPhaseRoutinesByPercentage();
    EXPECT_TRUE(Prompts.Messages.isEmpty());
    EXPECT_EQ(Letters(true), (QStringList{"80:3", "70:6", "30:4", "70:3", "30:2"}));
    EXPECT_EQ(Bill.PhasePCs(), nullptr);
    EXPECT_EQ(Disclosure->IncurredStr(), "150.00");
}

TEST_F(RoutineSplit, AnOpenBudgetWindowIsWaitedFor)
{
    Hub.Bill.Mode = kr::ptaBudgetPhases;
    AddCodedTime(60, 30, QString());
    AddLetters(4, 0, QString());
    {
        // A calculation that does not end in time: nothing is split.
        TOpenBudgetWindow Window(1000);
        Bill.SplitPhaseRoutinesByPercentage();
        EXPECT_EQ(Prompts.Messages, QStringList{PhaseMessage});
        EXPECT_EQ(Letters(true), QStringList{"0:4"});
        EXPECT_GT(Window.Checks, 1);
        EXPECT_LT(Window.Checks, 1000);
    }
    Prompts.Messages.clear();
    {
        // Once it has ended its figures are used as they are, without a
        // calculation of the split's own.
        auto Phase = [&](int Index) {
            return static_cast<TCostsBudgetPhase*>(Bill.CostsBudgetPhases()->GetItem(Index));
        };
        for (int Index : {2, 3}) {
            Phase(Index)->InitialiseCalc();
            Phase(Index)->Calc()->AddLumpSum(Currency::FromPounds(10), pwtIncurred);
            Phase(Index)->Calculate();
        }
        TOpenBudgetWindow Window(3);
        Bill.SplitPhaseRoutinesByPercentage();
        EXPECT_TRUE(Prompts.Messages.isEmpty());
        EXPECT_EQ(Letters(true), (QStringList{"30:2", "50:2"}));
    }
}

} // namespace
