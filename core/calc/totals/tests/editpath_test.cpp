// Totals that follow an edit: after each of many random edits the result
// the totals thread delivers (working out again only what the edit touched
// where it can, and walking the figures it kept of the items elsewhere)
// must equal a walk of the whole bill's items from scratch, in every
// section, to the last ten-thousandth; now and then the thread's
// calculation is a full one, which stores the amounts it works out.

#include "core/calc/totals/tests/totalsedits.h"

namespace {

using namespace kr::test;

class EditPath : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RandomEdits::Fill(F.Bill);
        Editor.Collect(F.Bill);
    }
    void Edit(TEditKind Kind) { Editor.Edit(Kind); }

    // The result of the edit: a calculation is asked for even when the edit
    // changed nothing, so that one always comes.
    bool NextResult(bool Full = false)
    {
        UI->UpdateTotals(Full);
        return WaitForMoreResults(Results, Results);
    }

    TotalsBill F;
    TotalsFollowingHub Hub;
    RandomEdits Editor;
    std::mt19937& Random = Editor.Random;
    int Results = 0;
};

TEST_F(EditPath, EveryEditGivesTheTotalsOfAWalkFromScratch)
{
    for (int Recoverability : {-1, 0}) {
        Hub.Totals.Open(
            Recoverability, [this] { return std::vector<const TBill*>{&F.Bill}; }, [this](const TCalcGroup&) { ++Results; });
        ASSERT_TRUE(NextResult());
        std::vector<TEditKind> Edits;
        for (int Round = 0; Round < 300; ++Round)
            for (int Kind = 0; Kind < ekKindCount; ++Kind)
                Edits.push_back(TEditKind(Kind));
        std::shuffle(Edits.begin(), Edits.end(), Random);
        int TimeEdits = 0;
        int TimeEditsIncremental = 0;
        int TimeEditsByItem = 0;
        for (size_t n = 0; n < Edits.size(); ++n) {
            const int Incremental = Hub.Totals.Thread().StartedIncremental();
            Edit(Edits[n]);
            ASSERT_TRUE(NextResult(n % 16 == 15));
            if (Edits[n] == ekTime) {
                ++TimeEdits;
                TimeEditsIncremental += Hub.Totals.Thread().StartedIncremental() > Incremental;
                TimeEditsByItem += Hub.Totals.Thread().LastResult() && Hub.Totals.Thread().LastResult()->ItemsTaken() > 0;
            }
            TCalcRun Run;
            TCalcGroup Fresh;
            ASSERT_TRUE(Fresh.Calculate({&F.Bill}, false, Recoverability, Run));
            ASSERT_NE(Hub.Totals.Thread().LastResult(), nullptr);
            ExpectSameTotals(*Hub.Totals.Thread().LastResult(), Fresh,
                             "edit " + std::to_string(n) + " (" + EditNames[Edits[n]] + ")");
            if (HasFailure())
                return;
        }
        // Most time edits take the short path: not the first after the
        // window opens with a full walk, nor one whose own calculation
        // refreshes what a category edit left to work out again.
        EXPECT_GT(TimeEditsIncremental, TimeEdits / 2);
        // And most of those take the one item out of its section and put it
        // back in, without walking the section's list.
        EXPECT_GT(TimeEditsByItem, TimeEditsIncremental / 2);
        Hub.Totals.Close();
    }
}

// What an edit of an object's own fields reaches: an object in a work list
// names its section and a part's VAT the part; the part's, a step's and the
// bill's other own objects name nothing.
TEST_F(EditPath, AnEditNamesTheSectionThatHoldsIt)
{
    auto* Step = static_cast<TProceduralStep*>(F.Part->ProceduralSteps()->ItemAt(0));
    auto* PW = static_cast<TPartyWork*>(F.Part->PartyWork()->ItemAt(0));
    EXPECT_EQ(TCalcGroup::SectionOf(Step->Attendances()->Attendance(0)), Step);
    EXPECT_EQ(TCalcGroup::SectionOf(PW->Attendances()->Attendance(0)), PW);
    EXPECT_EQ(TCalcGroup::SectionOf(F.Part->Documents()->Attendance(0)), F.Part);
    EXPECT_EQ(TCalcGroup::SectionOf(F.Part->MiscDisbs()->Disbursement(0)), F.Part);
    EXPECT_EQ(TCalcGroup::SectionOf(F.Part->Costs()->Attendances()->Attendance(0)), F.Part->Costs());
    EXPECT_EQ(TCalcGroup::SectionOf(Step), nullptr);
    EXPECT_EQ(TCalcGroup::SectionOf(F.Part), nullptr);
    EXPECT_EQ(TCalcGroup::SectionOf(F.Part->VAT()), F.Part->VAT());
    EXPECT_EQ(TCalcGroup::SectionOf(F.Bill.VAT()), nullptr);
    EXPECT_EQ(TCalcGroup::SectionOf(F.Bill.FeeEarners()->ItemAt(0)), nullptr);
    EXPECT_EQ(TCalcGroup::SectionOf(nullptr), nullptr);
}

} // namespace
