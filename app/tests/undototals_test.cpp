// Totals through undo and redo: random edits of an open file's bill, each
// journalled, with undos and redos among them. An undo puts back a snapshot
// of the bill (new objects in place of the old ones) while the totals
// thread may be working, and asks for a full recalculation; after every
// step the totals the thread delivers must equal a walk from scratch.

#include "app/dataclasses.h"
#include "core/calc/totals/tests/totalsedits.h"
#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/casefile/undohub.h"
#include "core/casefile/useredit.h"
#include "tests/support/waits.h"

namespace {

using namespace kr::test;

// Undo's requests for totals reach the totals thread, as the
// application's hub passes them on.
class TotalsUndoHub final : public TUndoUIService
{
public:
    explicit TotalsUndoHub(TTotalsHub& Totals) : FTotals(Totals) { FPrevious = InstallUndoUIService(this); }
    ~TotalsUndoHub() override { InstallUndoUIService(FPrevious); }
    void UpdateTotals(bool Force) override { FTotals.UpdateTotals(Force); }

private:
    TTotalsHub& FTotals;
    TUndoUIService* FPrevious = nullptr;
};

class UndoTotals : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterDataClasses();
        Previous = InstallCurrent(&Cur);
        Cur.NewFile();
        kr::UserEdits().Clear();
        App.SetLastUserEditIndex(0);
        TotalsBill::Furnish(*Cur.Bill());
        RandomEdits::Fill(*Cur.Bill());
    }
    void TearDown() override
    {
        Hub.Totals.Close();
        kr::UserEdits().Clear();
        InstallCurrent(Previous);
    }

    bool NextResult()
    {
        UI->UpdateTotals(false);
        const int Before = Results;
        return kr::test::WaitUntil([&] { return Results > Before; });
    }

    TTestKarvell App;
    TScriptedPrompt Prompts;
    TCurrent Cur;
    TCurrent* Previous = nullptr;
    TotalsFollowingHub Hub;
    TotalsUndoHub UndoHub{Hub.Totals};
    RandomEdits Editor;
    int Results = 0;
};

TEST_F(UndoTotals, UndoAndRedoAmongRandomEditsGiveTheTotalsOfAWalkFromScratch)
{
    Hub.Totals.Open(
        -1, [this] { return std::vector<const TBill*>{Cur.Bill()}; }, [this](const TCalcGroup&) { ++Results; });
    ASSERT_TRUE(NextResult());
    std::mt19937& Random = Editor.Random;
    int Undone = 0;
    int Redone = 0;
    for (int n = 0; n < 600; ++n) {
        // An undo replaces the bill's objects: find its lists again.
        Editor.Collect(*Cur.Bill());
        const unsigned Roll = Random() % 10;
        std::string What;
        if (Roll < 2 && UndoUI->UndoNext()) {
            What = "undo";
            ++Undone;
        } else if (Roll == 2 && UndoUI->RedoNext()) {
            What = "redo";
            ++Redone;
        } else {
            const auto Kind = TEditKind(Random() % ekKindCount);
            What = EditNames[Kind];
            // The whole bill is kept: the entry comes before the change.
            ASSERT_NE(UndoUI->CreateUserEdit(udAddItem, dtFeeEarners, {}, wtNone), nullptr);
            Editor.Edit(Kind);
        }
        ASSERT_TRUE(NextResult()) << What;
        TCalcRun Run;
        TCalcGroup Fresh;
        ASSERT_TRUE(Fresh.Calculate({Cur.Bill()}, false, -1, Run));
        ASSERT_NE(Hub.Totals.Thread().LastResult(), nullptr);
        ExpectSameTotals(*Hub.Totals.Thread().LastResult(), Fresh, "step " + std::to_string(n) + " (" + What + ")");
        if (HasFailure())
            return;
    }
    EXPECT_GT(Undone, 50) << Prompts.Messages.join(QLatin1Char('|')).left(300).toStdString();
    EXPECT_GT(Redone, 10);
}

} // namespace
