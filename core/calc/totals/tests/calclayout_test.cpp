// Walks over the figures an earlier walk kept (TCalcLayout) against walks
// of the items themselves: the same totals in every section, and a full
// recalculation finds the same new amounts, in every recoverability mode,
// for work of every kind; and after changes to the bill around the items,
// which leave the kept figures as they are.

#include "core/calc/calclayout.h"
#include "core/calc/totals/tests/totalsedits.h"
#include "core/model/category.h"
#include "core/work/counsel.h"
#include "core/work/feeearner.h"

#include <functional>
#include <string>
#include <utility>

namespace {

using namespace kr::test;

class CalcLayout : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RandomEdits::Fill(F.Bill);
        Work.Collect(F.Bill);
        auto* Step = static_cast<TProceduralStep*>(F.Part->ProceduralSteps()->ItemAt(0));
        TAttendanceList& L = *Step->Attendances();
        TAttendanceList& Party = *Work.Lists[4];
        // Counsel's work, lump sums, work of no recoverability and of none
        // set, an excluded item, routine items (merged in a party's work),
        // an enhanced legal-aid item, an item with its own disbursement.
        TotalsBill::AddWork(L, CALeader, 45, 100, nullptr, true);
        TotalsBill::AddWork(L, CAJunior, 30, 50, "75.25", true);
        TotalsBill::AddWork(L, WAIP, 0, 50, "55.55");
        TotalsBill::AddWork(L, WACLS, 0, 100, "12.34");
        TotalsBill::AddWork(L, WAIP, 25, 0);
        TotalsBill::AddWork(L, WAIP, 35, -1);
        TotalsBill::AddWork(L, WAIP, 40).SetExcluded(true);
        TotalsBill::AddWork(L, WAIP, 12).SetRateClass(rcTC);
        TotalsBill::AddWork(Party, WAIP, 18).SetRateClass(rcLO);
        TotalsBill::AddWork(Party, WACLS, 6).SetRateClass(rcTC);
        TotalsBill::AddWork(L, WACLS, 50).SetEnhStr(QStringLiteral("12.5"));
        TAttendance& WithDisb = TotalsBill::AddWork(L, WAIP, 15);
        TotalsBill::AddDisb(*WithDisb.Disbursements(), "40", "8", 50);
        // Expert's fees, a share, one linked to counsel.
        TotalsBill::AddDisb(*F.Part->MiscDisbs(), "300", "60").SetExpertFees(true);
        TotalsBill::AddDisb(*F.Part->MiscDisbs(), "99.99", "19.99").SetPercentage(Money("33.33"));
        TotalsBill::AddDisb(*F.Part->MiscDisbs(), "500", "100").SetCounselAssignmentIndex(CALeader);
        TotalsBill::AddDisb(*F.Part->MiscDisbs(), "20", "4", 0);
        // Half of it is a tie at the half penny.
        TotalsBill::AddDisb(*F.Part->MiscDisbs(), "0.17", "0.03").SetPercentage(Money("50"));
        // The stored amounts fall behind the rates, so that a full
        // recalculation has amounts to store.
        TotalsBill::SetRate(*F.Part, 0, "210.5");
    }

    // A walk of the items, and two with a layout: the first finds nothing
    // kept and keeps the figures, the second walks them. All three agree.
    void ExpectKeptWalksAgree(const std::string& After)
    {
        SCOPED_TRACE(After);
        for (bool Full : {false, true})
            for (int Recoverability : {-1, 0, 50, 100}) {
                const std::string Mode = (Full ? "full, " : "partial, ") + std::to_string(Recoverability);
                TCalcRun ItemsRun;
                TCalcGroup Items;
                ASSERT_TRUE(Items.Calculate({&F.Bill}, Full, Recoverability, ItemsRun));
                TCalcLayout Layout;
                TCalcRun FirstRun;
                FirstRun.SetLayout(&Layout);
                TCalcGroup First;
                ASSERT_TRUE(First.Calculate({&F.Bill}, Full, Recoverability, FirstRun));
                ASSERT_GT(Layout.ListCount(), 0u);
                TCalcRun KeptRun;
                KeptRun.SetLayout(&Layout);
                TCalcGroup Kept;
                ASSERT_TRUE(Kept.Calculate({&F.Bill}, Full, Recoverability, KeptRun));
                ExpectSameTotals(First, Items, Mode + ", first walk");
                ExpectSameTotals(Kept, Items, Mode + ", kept figures");
                EXPECT_EQ(NewAmounts(FirstRun), NewAmounts(ItemsRun)) << Mode;
                EXPECT_EQ(NewAmounts(KeptRun), NewAmounts(ItemsRun)) << Mode;
                if (Full)
                    EXPECT_FALSE(ItemsRun.NewAmounts().empty()) << Mode;
            }
    }

    static std::vector<std::pair<const void*, Currency>> NewAmounts(const TCalcRun& Run)
    {
        std::vector<std::pair<const void*, Currency>> Result;
        for (const TCalcRun::TNewAmount& A : Run.NewAmounts())
            Result.emplace_back(A.Item, A.Amount);
        return Result;
    }

    TotalsBill F;
    RandomEdits Work;
};

TEST_F(CalcLayout, KeptFiguresGiveTheTotalsOfAWalkOfTheItems) { ExpectKeptWalksAgree("as made"); }

// The figures are the items' own: what the bill answers for them is asked
// by every walk, so a walk over figures kept before a change to the bill
// agrees with a walk of the items after it.
TEST_F(CalcLayout, ChangesAroundTheItemsLeaveTheKeptFiguresRight)
{
    auto* Step = static_cast<TProceduralStep*>(F.Part->ProceduralSteps()->ItemAt(0));
    const std::pair<const char*, std::function<void()>> Changes[] = {
        {"rate", [&] { TotalsBill::SetRate(*F.Part, 1, "75"); }},
        {"part VAT", [&] { F.Part->VAT()->SetEnabled(false); }},
        {"category funding", [&] { static_cast<TCategory*>(F.Bill.Categories()->ItemAt(0))->SetCLS(true); }},
        {"fee earner's category", [&] { static_cast<TFeeEarner*>(F.Bill.FeeEarners()->ItemAt(1))->SetCategoryIndex(0); }},
        {"counsel's funding", [&] { static_cast<TCounsel*>(F.Bill.Counsel()->ItemAt(0))->SetCLS(true); }},
        {"advocacy step", [&] { Step->SetProcType(stHearingWithoutCounsel); }},
        // As the settings window changes it, once the totals have stopped.
        {"rounding", [&] { F.App.Options().SetRoundingMethod(rmBankers); }},
    };
    for (const auto& [Name, Change] : Changes) {
        for (bool Full : {false, true}) {
            TCalcLayout Layout;
            TCalcRun Before;
            Before.SetLayout(&Layout);
            TCalcGroup Ignored;
            ASSERT_TRUE(Ignored.Calculate({&F.Bill}, Full, -1, Before));
            Change();
            TCalcRun KeptRun;
            KeptRun.SetLayout(&Layout);
            TCalcGroup Kept;
            ASSERT_TRUE(Kept.Calculate({&F.Bill}, Full, -1, KeptRun));
            TCalcRun ItemsRun;
            TCalcGroup Items;
            ASSERT_TRUE(Items.Calculate({&F.Bill}, Full, -1, ItemsRun));
            ExpectSameTotals(Kept, Items, std::string(Name) + (Full ? ", full" : ", partial"));
            EXPECT_EQ(NewAmounts(KeptRun), NewAmounts(ItemsRun)) << Name;
        }
    }
    ExpectKeptWalksAgree("after the changes");
}

} // namespace
