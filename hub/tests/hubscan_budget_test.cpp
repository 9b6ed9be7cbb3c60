// Search and replace over the costs budget: the budget's own texts are found
// in the costs budget window by field, an opponent budget's name by its
// place in the bill's list, and a replace over the whole file changes both.

#include "budget/budgetclasses.h"
#include "budget/costsbudget.h"
#include "budget/opponentbudget.h"
#include "hub/hubscan.h"

#include "hub/tests/hubcasetest.h"
#include "tests/support/utf8.h"

#include <gtest/gtest.h>

namespace {

using kr::test::Q;

// The search window with every box ticked; each hit outside the grids it is
// asked to show is recorded as "window:<type>:<index>".
class BudgetScanWindows final : public TScanWindows
{
public:
    QStringList Shown;
    bool SearchOpen() const override { return true; }
    bool SectionTicked(TScanSection) const override { return true; }
    // Follows the installed bill, so the scan sees no parts when none is open.
    int PartsCount() const override { return Current->Bill() ? Current->Bill()->Parts()->Count() : 0; }
    bool PartTicked(int) const override { return true; }
    void FocusSearch() override {}
    void ShowObjectInGrid(TkrObj*, TkrGridCol ColType, int, int) override
    {
        // Hits in grids are recorded too, under another prefix, so a budget text sent down the
        // wrong route would show up in Shown.
        Shown << QStringLiteral("grid:%1").arg(int(ColType));
    }
    void ShowNonGrid(TkrWindowType WindowType, int CtrlIdx, int, int, TkrObj*, bool) override
    {
        Shown << QStringLiteral("window:%1:%2").arg(WindowType).arg(CtrlIdx);
    }
    TSpellStop CheckSpelling(QString&) override { return {}; }
    bool SpellingCancelled() const override { return false; }
    int WordsChecked() const override { return 0; }
};

class BudgetScan : public THubCaseTest
{
public:
    void SetUp() override
    {
        // Registered before the base SetUp, after which the bill and its costs budget are already
        // there to be read.
        RegisterBudgetClasses();
        THubCaseTest::SetUp();
        H.ScanEngine().SetWindows(&Windows);
        Budget = dynamic_cast<TCostsBudget*>(Cur.Bill()->CaseDetails()->CostsBudget());
    }
    void TearDown() override
    {
        // Windows belongs to this class and is destroyed before the base's members, so the engine
        // has to let go of it here.
        H.ScanEngine().SetWindows(nullptr);
        THubCaseTest::TearDown();
    }
    TOpponentBudget* AddOpponent(const char* Name)
    {
        auto* B = static_cast<TOpponentBudget*>(Cur.Bill()->OpponentBudgets()->Add(nullptr, -1));
        B->SetOpponentName(Q(Name));
        return B;
    }
    THubScan::TSearchResult Search(const char* Find, bool Continue)
    {
        THubScan::TSearchOptions O;
        O.Search = Q(Find);
        return H.ScanEngine().RunSearch(O, false, Continue);
    }

    BudgetScanWindows Windows;
    TCostsBudget* Budget = nullptr;
};

} // namespace

TEST_F(BudgetScan, BudgetTextsAndOpponentNamesAreFoundAndReplaced)
{
    ASSERT_NE(Budget, nullptr);
    Budget->SetOtherExclusion(Q("Quill costs"));
    // Holds the searched word on purpose: the scan must neither stop here nor change it.
    Budget->SetVariationResponse(Q("Quill reply, not scanned"));
    TOpponentBudget* First = AddOpponent("First Defendant");
    TOpponentBudget* Second = AddOpponent("Quill Holdings");

    // Lower case finds "Quill", so a search left at its default options ignores case.
    Search("quill", false);
    ASSERT_FALSE(Windows.Shown.isEmpty());
    EXPECT_EQ(Windows.Shown.last(), QStringLiteral("window:%1:2").arg(wtCostsBudget));
    Search("quill", true);
    // Opponent budgets are told apart from the budget's own fields by a negative index, counted
    // from one: "First Defendant" would be -1, and "Quill Holdings" is -2.
    EXPECT_EQ(Windows.Shown.last(), QStringLiteral("window:%1:-2").arg(wtCostsBudget))
        << "the second opponent budget";
    // Two searches, one hit each; continuing moves on from the last hit instead of finding it
    // again.
    EXPECT_EQ(Windows.Shown.size(), 2);

    // The flag is cleared after the setup, so finding it set at the end is down to the replace
    // alone.
    UI->SetDataChangedFlag(false);
    THubScan::TSearchOptions O;
    O.Search = Q("Quill");
    O.Replacement = Q("Pen");
    O.Replace = true;
    // Without prompting, one call runs through the whole file and changes both texts, where the
    // searches above stopped at each hit.
    O.Prompt = false;
    EXPECT_EQ(H.ScanEngine().RunSearch(O, true, false), THubScan::TSearchResult::Completed);
    // Only the matched word changes; the rest of the text stays.
    EXPECT_EQ(Budget->OtherExclusion(), Q("Pen costs"));
    EXPECT_EQ(Second->OpponentName(), Q("Pen Holdings"));
    EXPECT_EQ(First->OpponentName(), Q("First Defendant"));
    EXPECT_EQ(Budget->VariationResponse(), Q("Quill reply, not scanned"));
    EXPECT_TRUE(UI->DataChangedFlag());
}
