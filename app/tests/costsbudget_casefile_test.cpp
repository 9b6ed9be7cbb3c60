// The costs budget, the bill's budget phases and an opponent's budget saved
// in a case file and opened again: every value the budget window and the
// opponent budgets hold reads back as it was.

#include "casefile_fixture.h"

#include "budget/costsbudget.h"
#include "budget/opponentbudget.h"
#include "core/bill/budgetphase.h"
#include "core/framework/krlist.h"
#include "core/model/casedetails.h"
#include "core/model/krdate.h"
#include "tests/support/amounts.h"
#include "tests/support/utf8.h"

namespace costsbudgetcasefile {

using kr::test::Pounds;
using kr::test::Q;

// The cast gives null when the case details hold no budget or one of another type, so a caller has
// to assert on the result before using it.
TCostsBudget* BudgetOf(const TBill* Bill)
{
    return dynamic_cast<TCostsBudget*>(Bill->CaseDetails()->CostsBudget());
}

// Searches by ID instead of position, so the order in which phases are stored or read back does
// not matter. Items of another type are passed over, the first match wins, and null means that no
// phase has the ID.
TCostsBudgetPhase* PhaseWithID(TkrDataList* List, int32_t ID)
{
    for (int i = 0; i < List->Count(); ++i)
        if (auto* P = dynamic_cast<TCostsBudgetPhase*>(List->GetItem(i)); P && P->PhaseID() == ID)
            return P;
    return nullptr;
}

} // namespace costsbudgetcasefile

using CostsBudgetCaseFile = CaseFileOnDisk;
using namespace costsbudgetcasefile;

TEST_F(CostsBudgetCaseFile, BudgetPhasesAndOpponentBudgetsReadBackAsSaved)
{
    TFile File;
    TBill* Bill = BillOf(File);
    TCostsBudget* Budget = BudgetOf(Bill);
    ASSERT_NE(Budget, nullptr);
    // Both dates are later compared with this Budget's own DateStr instead of a literal, so the
    // test does not depend on how a date is printed. File must therefore stay alive until the end.
    Budget->Date()->SetDateStr(Q("03/04/2025"));
    Budget->CMCDate()->SetDateStr(Q("05/06/2025"));
    // Braces, ampersands and angle brackets have a meaning in markup, so this text shows that they
    // come back as plain characters.
    Budget->SetOtherExclusion(Q("Costs {of} the appeal & <more>"));
    Budget->SetColourType(cbcGrey);
    Budget->SetCounselGrouping(ccgJuniorLeader);
    // Entered with a thousands separator but expected back as 1250.00: the amount is kept, not the
    // typing.
    Budget->SetValueOfClaimStr(Q("1,250.00"));
    Budget->SetPhasesPerPageStr(Q("4"));
    Budget->SetVariationDesc(Q("A new expert"));
    Budget->SetIncludeBudgetDiscussions(true);

    // The test adds no phase to the bill, so phase 30 must already be in the one it starts with.
    TCostsBudgetPhase* Issue = PhaseWithID(Bill->CostsBudgetPhases(), 30);
    ASSERT_NE(Issue, nullptr);
    Issue->SetBudget(Pounds(5000));
    Issue->SetAssumptions(Q("Two days"));
    Issue->SetDiscussion(Q("Agreed in part"));
    Issue->SetOSIncurredProfit(Pounds(700));

    // Given null, the list supplies the item itself. The cast is unchecked and relies on that item
    // being a TOpponentBudget.
    auto* Opponent = static_cast<TOpponentBudget*>(Bill->OpponentBudgets()->Add(nullptr, -1));
    Opponent->SetOpponentName(Q("Quill Holdings Limited"));
    Opponent->SetOpponentInitials(Q("QH"));
    Opponent->SetPreliminaryPoints(Q("Rates too high"));
    for (auto [ID, Type] : {std::pair{20, bptStandard}, std::pair{1001, bptContingent}, std::pair{1002, bptInterimApp}}) {
        auto Phase = TCostsBudgetPhase::CreateStandardPhase(ID, Q("Phase"), Opponent->Phases());
        Phase->SetPhaseType(Type);
        // Using the ID as the amount gives each phase a different profit, so a lost or repeated
        // phase shows in the total.
        Phase->SetOSIncurredProfit(Pounds(ID));
        Phase->SetOSAnticipatedTime(90);
        Phase->SetOfferedProfit(Pounds(10));
        // Add takes a raw pointer, so the smart pointer gives it up here. Phase is empty
        // afterwards, which is why the setters come first.
        Opponent->Phases()->Add(Phase.release(), -1);
    }

    ASSERT_TRUE(File.SaveFile(Q("User Save"), -1, Path(Q("budget.krxd")), false));
    auto Loaded = kr::LoadCaseFileDocument(Path(Q("budget.krxd")), false, false);
    ASSERT_TRUE(Loaded);

    TCostsBudget* Read = BudgetOf(BillOf(*Loaded));
    ASSERT_NE(Read, nullptr);
    EXPECT_EQ(Read->Date()->DateStr(), Budget->Date()->DateStr());
    EXPECT_EQ(Read->CMCDate()->DateStr(), Budget->CMCDate()->DateStr());
    EXPECT_EQ(Read->OtherExclusion(), Q("Costs {of} the appeal & <more>"));
    EXPECT_EQ(Read->ColourType(), cbcGrey);
    EXPECT_EQ(Read->CounselGrouping(), ccgJuniorLeader);
    EXPECT_EQ(Read->ValueOfClaimStr(), Q("1250.00"));
    EXPECT_EQ(Read->PhasesPerPage(), 4);
    EXPECT_EQ(Read->VariationDesc(), Q("A new expert"));
    EXPECT_TRUE(Read->IncludeBudgetDiscussions());

    TBill* ReadBill = BillOf(*Loaded);
    TCostsBudgetPhase* ReadIssue = PhaseWithID(ReadBill->CostsBudgetPhases(), 30);
    ASSERT_NE(ReadIssue, nullptr);
    EXPECT_EQ(ReadIssue->Budget(), Pounds(5000));
    EXPECT_EQ(ReadIssue->Assumptions(), Q("Two days"));
    EXPECT_EQ(ReadIssue->Discussion(), Q("Agreed in part"));
    EXPECT_EQ(ReadIssue->OSIncurredProfit(), Pounds(700));

    ASSERT_EQ(ReadBill->OpponentBudgets()->Count(), 1);
    auto* ReadOpponent = static_cast<TOpponentBudget*>(ReadBill->OpponentBudgets()->GetItem(0));
    EXPECT_EQ(ReadOpponent->OpponentName(), Q("Quill Holdings Limited"));
    EXPECT_EQ(ReadOpponent->OpponentInitials(), Q("QH"));
    EXPECT_EQ(ReadOpponent->PreliminaryPoints(), Q("Rates too high"));
    // Not set above, so this expects the value that a new opponent budget starts with.
    EXPECT_TRUE(ReadOpponent->IncludeInDiscussion());
    ASSERT_EQ(ReadOpponent->Phases()->Count(), 3);
    EXPECT_EQ(PhaseWithID(ReadOpponent->Phases(), 1002)->PhaseType(), bptInterimApp);
    // The opponent's figures are sums over its three phases: 2023 pounds incurred, 3 x 90 = 270 of
    // time and 3 x 10 = 30 pounds offered.
    EXPECT_EQ(ReadOpponent->IncurredProfit(), Pounds(20 + 1001 + 1002));
    EXPECT_EQ(ReadOpponent->AnticipatedTime(), 270);
    EXPECT_EQ(ReadOpponent->OfferedProfit(), Pounds(30));
}
