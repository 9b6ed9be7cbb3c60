// The generated budget case with opponents (the case-file generator's
// --opponents), which the discussion reports are tried on: the own budget
// and both opponents marked for discussion, and only the phases added to an
// opponent's budget counted as its interim applications and contingencies.

#include "bench/support/generatedcase.h"
#include "budget/budgetclasses.h"
#include "budget/costsbudget.h"
#include "budget/opponentbudget.h"
#include "core/bill/bill.h"
#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/framework/krlist.h"
#include "core/model/casedetails.h"
#include "core/model/modelclasses.h"
#include "export/billmodel/billmodelclasses.h"
#include "legalaid/legalaidclasses.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"

#include <gtest/gtest.h>

namespace {

struct GeneratedOpponents : ::testing::Test
{
    TTestKarvell App;
    TScriptedPrompt Prompt;
    TCurrent Cur;
    TCurrent* Previous = nullptr;

    void SetUp() override
    {
        RegisterModelClasses();
        RegisterCaseFileClasses();
        RegisterBillModelClasses();
        RegisterLegalAidClasses();
        RegisterBudgetClasses();
        Previous = InstallCurrent(&Cur);
        App.SetBudgetEdition(true);
        kr::bench::TGeneratedCaseOptions O;
        O.Budget = O.PrecedentH = O.Discussion = O.Opponents = true;
        Cur.SetMyFile(kr::bench::MakeGeneratedCase(200, O));
    }
    void TearDown() override
    {
        App.SetBudgetEdition(false);
        InstallCurrent(Previous);
    }
    TOpponentBudget* Opponent(int i) const
    {
        return static_cast<TOpponentBudget*>(Cur.Bill()->OpponentBudgets()->GetItem(i));
    }
};

TEST_F(GeneratedOpponents, TheOwnBudgetAndBothOpponentsAreMarkedForDiscussion)
{
    auto* Budget = dynamic_cast<TCostsBudget*>(Cur.Bill()->CaseDetails()->CostsBudget());
    ASSERT_NE(Budget, nullptr);
    EXPECT_TRUE(Budget->IncludeOwnBudgetInDiscussion());
    ASSERT_EQ(Cur.Bill()->OpponentBudgets()->Count(), 2);
    // The first has preliminary points and a name without initials.
    const struct
    {
        const char* Name;
        const char* Initials;
        bool Points;
    } Cases[] = {{"{-}", "", true}, {"Smith {A} \\ B", "SAB", false}};
    for (int i = 0; i < 2; ++i) {
        const TOpponentBudget* O = Opponent(i);
        EXPECT_EQ(O->OpponentName(), QString::fromUtf8(Cases[i].Name)) << i;
        EXPECT_EQ(O->OpponentInitials(), QString::fromUtf8(Cases[i].Initials)) << i;
        EXPECT_TRUE(O->IncludeInDiscussion()) << i;
        EXPECT_EQ(O->ShowPreliminaryPoints(), Cases[i].Points) << i;
        EXPECT_EQ(O->PreliminaryPoints().isEmpty(), !Cases[i].Points) << i;
    }
}

TEST_F(GeneratedOpponents, OnlyTheAddedPhasesAreAnInterimApplicationAndAContingency)
{
    // Per opponent: phases of each kind (standard, additional, interim,
    // contingent) and the pounds incurred and offered over them.
    const struct
    {
        int Kinds[4];
        int Incurred, Offered;
    } Cases[] = {{{11, 0, 0, 0}, 3750, 7300}, {{11, 0, 1, 1}, 1500, 4200}};
    for (int i = 0; i < 2; ++i) {
        const TOpponentBudget* O = Opponent(i);
        int Kinds[4] = {};
        for (int p = 0; p < O->Phases()->Count(); ++p) {
            const auto* Phase = static_cast<const TCostsBudgetPhase*>(O->Phases()->GetItem(p));
            ++Kinds[Phase->PhaseType()];
            if (Phase->PhaseID() < 1000)
                EXPECT_EQ(Phase->PhaseType(), bptStandard) << i << ' ' << Phase->PhaseID();
        }
        EXPECT_EQ(std::vector<int>(Kinds, Kinds + 4), std::vector<int>(Cases[i].Kinds, Cases[i].Kinds + 4)) << i;
        EXPECT_EQ(O->IncurredProfit() + O->IncurredNonCounselDisbs() + O->IncurredCounsel(),
                  Currency::FromPounds(Cases[i].Incurred))
            << i;
        EXPECT_EQ(O->TotalOffered(), Currency::FromPounds(Cases[i].Offered)) << i;
    }
}

} // namespace
