// The open bill as the phase helpers read it: the names its costs budget
// and its opponents' budgets give their phases, read from the bill open at
// the time of asking.

#include "core/bill/tests/phasefixture.h"
#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/casefile/openbillcoding.h"

namespace {

TCostsBudgetPhase* PhaseWithID(TkrDataList* Phases, int32_t ID)
{
    for (int i = 0; i < Phases->Count(); ++i)
        if (auto* Phase = static_cast<TCostsBudgetPhase*>(Phases->GetItem(i)); Phase->PhaseID() == ID)
            return Phase;
    return nullptr;
}

} // namespace

TEST(OpenBillCoding, NamesThePhasesOfTheBillOpenAndOfItsOpponents)
{
    RegisterCaseFileClasses();
    kr::RegisterClass(TTestOpponentBudget::StaticClass());
    TTestKarvell App;
    TCurrent Now;
    TCurrent* Before = InstallCurrent(&Now);
    const TOpenBillCoding Coding;
    const QString Unknown = QStringLiteral("ERROR - UNKNOWN PHASE");
    EXPECT_EQ(kr::CBPhaseStr(30, true, &Coding), Unknown) << "no bill open";

    Now.NewFile();
    TBill* Bill = Now.Bill();
    ASSERT_NE(Bill, nullptr);
    // A standard phase by the name the bill holds, a contingent phase by
    // its own, and an opponent's phase the bill does not hold by the
    // opponent's.
    TCostsBudgetPhase* Issue = PhaseWithID(Bill->CostsBudgetPhases(), 30);
    ASSERT_NE(Issue, nullptr);
    Issue->SetPhaseName(QStringLiteral("Issue and pleadings"));
    auto* Contingent = static_cast<TCostsBudgetPhase*>(Bill->CostsBudgetPhases()->Add(nullptr, -1));
    Contingent->SetPhaseName(QStringLiteral("Interim injunction"));
    auto* Opponent = static_cast<TTestOpponentBudget*>(Bill->OpponentBudgets()->Add(nullptr, -1));
    auto* Theirs = static_cast<TCostsBudgetPhase*>(Opponent->Phases()->Add(nullptr, -1));
    Theirs->SetPhaseName(QStringLiteral("Strike out"));
    ASSERT_GE(Contingent->PhaseID(), 1000);
    ASSERT_NE(Theirs->PhaseID(), Contingent->PhaseID());

    EXPECT_EQ(kr::CBPhaseStr(30, false, &Coding), Issue->PhaseName());
    EXPECT_EQ(kr::CBPhaseStr(Contingent->PhaseID(), false, &Coding), Contingent->PhaseName());
    EXPECT_EQ(kr::CBPhaseStr(Theirs->PhaseID(), true, &Coding), Theirs->PhaseName());
    EXPECT_EQ(kr::CBPhaseStr(Theirs->PhaseID(), false, &Coding), Unknown) << "the opponent's phase is not the bill's";
    EXPECT_EQ(Coding.PTAMode(), static_cast<uint8_t>(Bill->PTAMode()));

    // Another file opened: its bill's names, not the first's.
    Now.NewFile();
    TCostsBudgetPhase* Fresh = PhaseWithID(Now.Bill()->CostsBudgetPhases(), 30);
    ASSERT_NE(Fresh, nullptr);
    EXPECT_EQ(kr::CBPhaseStr(30, false, &Coding), Fresh->PhaseName());
    EXPECT_NE(Fresh->PhaseName(), QStringLiteral("Issue and pleadings"));
    InstallCurrent(Before);
}
