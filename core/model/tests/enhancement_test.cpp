// Enhancements: the accumulation rule of one level and its breakdown, the
// single typed value, merging, and the debug picture of the shared table.

#include "core/casefile/kroptions.h"
#include "core/model/category.h"
#include "core/model/enhancement.h"
#include "core/model/global.h"
#include "core/model/modelclasses.h"
#include "tests/support/recordingui.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"

#include <gtest/gtest.h>

namespace {

Currency Pct(int64_t Percent) { return Currency::FromPounds(Percent); }

// A level of the chain: one percentage for every class and a setting.
std::unique_ptr<TEnhancementItem> Level(int64_t Percent, TExcludeEnh Exclude)
{
    auto E = std::make_unique<TEnhancementItem>();
    E->AutoComplete(QString::number(Percent), rcPreparation);
    E->SetExclude(Exclude);
    return E;
}

struct ChainCase
{
    const char* Name;
    std::vector<std::pair<int64_t, TExcludeEnh>> Levels;
    int64_t Normal;
    int64_t Overridden;
    bool OverriddenOnly;
    bool Result;
    int64_t Theoretical;
};

class Enhancements : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterModelClasses();
        TKRGlobal::ClearEnhancementCache(false);
    }
    void TearDown() override { TKRGlobal::ClearEnhancementCache(false); }

    TRecordingUI Hub;
    TTestKarvell App;
    TScriptedPrompt Answers;
};

} // namespace

TEST_F(Enhancements, ChainsAccumulateLevelByLevel)
{
    const ChainCase Cases[] = {
        {"bill, excluded part, fee earner, never-excluded item",
         {{10, eeNo}, {0, eeYes}, {20, eeNo}, {5, eeNever}}, 0, 5, true, true, 35},
        {"the same without the part's exclusion", {{10, eeNo}, {20, eeNo}, {5, eeNever}}, 35, 5, false, true, 35},
        {"an always-excluded level stops the chain", {{10, eeNo}, {5, eeNever}, {0, eeAlways}, {20, eeNo}},
         0, 0, false, false, 35},
        {"never-excluded before an exclusion stays overridden", {{5, eeNever}, {0, eeYes}, {20, eeNo}},
         0, 5, true, true, 25},
    };
    for (const ChainCase& C : Cases) {
        SCOPED_TRACE(C.Name);
        Currency Normal, Overridden;
        bool OverriddenOnly = false;
        bool Result = true;
        TEnhancementBreakdown EBT;
        bool OnlyEx = false, ExcludedAll = false;
        for (const auto& [Percent, Exclude] : C.Levels) {
            auto E = Level(Percent, Exclude);
            if (Result)
                Result = E->CumulativeValue(rcPreparation, Normal, Overridden, OverriddenOnly);
            EXPECT_TRUE(E->CumulativeValueEx(rcPreparation, EBT, OnlyEx, ExcludedAll));
        }
        EXPECT_EQ(Normal, Pct(C.Normal));
        EXPECT_EQ(Overridden, Pct(C.Overridden));
        EXPECT_EQ(OverriddenOnly, C.OverriddenOnly);
        EXPECT_EQ(Result, C.Result);
        // The breakdown agrees, and counts every level in its theory.
        EXPECT_EQ(EBT.Normal(), Pct(C.Normal));
        EXPECT_EQ(EBT.Overridden(), Pct(C.Overridden));
        EXPECT_EQ(EBT.Theoretical(), Pct(C.Theoretical));
    }
}

TEST_F(Enhancements, BreakdownMarksMixedClassesAndUserClassesReadZero)
{
    TEnhancementItem E;
    E.SetActualValue(rcPreparation, Pct(50));
    E.SetActualValue(rcAdvocacy, Pct(25));
    TEnhancementBreakdown EBT;
    bool Only = false, All = false;
    E.CumulativeValueEx(rcAdvocacy, EBT, Only, All);
    EXPECT_TRUE(EBT.MixedRateClass());
    EXPECT_EQ(EBT.Normal(), Pct(25));
    EXPECT_EQ(E.ActualValue(rcUser2), Currency()); // a user class
    E.SetActualValue(rcUser2, Pct(7));
    EXPECT_EQ(E.ActualValue(rcUser2), Currency());
}

TEST_F(Enhancements, SingleTextsAndExclusionTexts)
{
    TEnhancementItem E;
    EXPECT_EQ(E.SingleEnhStr(), "0.00");
    E.SetActualValue(rcCounsel, Pct(15)); // counsel first above 0
    E.SetActualValue(rcLO, Pct(30));
    EXPECT_EQ(E.SingleEnhStr(), "15");
    EXPECT_EQ(E.Composition(rcLO), "30%");
    EXPECT_EQ(E.Composition(rcPreparation), "");
    E.SetActiveExcludeStr("always");
    EXPECT_EQ(E.Exclude(), eeAlways);
    EXPECT_EQ(E.SingleEnhStr(), "Excluded");
    EXPECT_EQ(E.ExcludeStr(), "0");
    E.SetActiveExcludeStr("Perhaps");
    EXPECT_EQ(E.ActiveExcludeStr(), "Always");
    E.SetActiveExcludeStr("NEVER");
    EXPECT_EQ(E.Composition(rcPreparation), "Exclude Never");
}

TEST_F(Enhancements, TypingOneValueFollowsTheOwner)
{
    TCategory Cat;
    TEnhancementItem* E = Cat.EnhancementW();
    E->SetSingleEnhStr("50");
    EXPECT_TRUE(Answers.Questions.isEmpty()) << "all classes at 0 differ in nothing";
    for (TRateClass RC : {rcPreparation, rcAdvocacy, rcCounsel, rcTW, rcTC, rcLO, rcLI, rcRLO, rcEmail})
        EXPECT_EQ(E->ActualValue(RC), Pct(50)) << int(RC);
    E->SetActualValue(rcTW, Pct(10));
    Answers.Script({TPromptAnswer::No});
    E->SetSingleEnhStr("25");
    ASSERT_EQ(Answers.Questions.size(), 1);
    EXPECT_EQ(Answers.Questions[0],
              "Do you want to overwrite the different enhancement values with the single value 25?");
    EXPECT_EQ(E->ActualValue(rcPreparation), Pct(50));
    Cat.SaveEnhancement();

    // Any other owner: preparation and advocacy only.
    TKRGlobal Party;
    TEnhancementItem* P = Party.EnhancementW();
    P->SetSingleEnhStr("50");
    EXPECT_EQ(P->ActualValue(rcPreparation), Pct(50));
    EXPECT_EQ(P->ActualValue(rcAdvocacy), Pct(50));
    EXPECT_EQ(P->ActualValue(rcCounsel), Currency());

    // "x" excludes; with the option on, always; a number keeps the setting.
    App.Options().SetEnhancementExcludeAlways(true);
    P->SetSingleEnhStr("x");
    EXPECT_EQ(P->Exclude(), eeAlways);
    P->SetSingleEnhStr("30");
    EXPECT_EQ(P->Exclude(), eeAlways);
    Party.SaveEnhancement();
}

TEST_F(Enhancements, MergeTakesTheStrongerExclusionAndNoPercentages)
{
    TEnhancementItem Into;
    Into.SetExclude(eeYes);
    Into.SetActualValue(rcPreparation, Pct(10));
    TEnhancementItem From;
    From.SetExclude(eeNever);
    From.SetActualValue(rcPreparation, Pct(40));
    Into.Merge(&From);
    EXPECT_EQ(Into.Exclude(), eeNever);
    EXPECT_EQ(Into.ActualValue(rcPreparation), Pct(10));
    From.SetExclude(eeNo);
    Into.Merge(&From);
    EXPECT_EQ(Into.Exclude(), eeNever);
}

TEST_F(Enhancements, DebugPictureOfTheTable)
{
    EXPECT_EQ(TKRGlobal::EnhancementDbgStr(), "()");
    TKRGlobal A, B, C;
    A.EnhancementR();
    TEnhancementItem* E = B.EnhancementW();
    E->AutoComplete(QStringLiteral("50"), rcPreparation);
    B.SaveEnhancement();
    E = C.EnhancementW();
    E->SetActualValue(rcPreparation, Currency::FromRaw(125000)); // 12.5
    E->SetActualValue(rcAdvocacy, Pct(5));
    E->SetActualValue(rcEmail, Pct(3));
    C.SaveEnhancement();
    EXPECT_EQ(TKRGlobal::EnhancementDbgStr(), "(1:0=)(1:50=)(1:12.5,5,0,0,0,0,3)");
}
