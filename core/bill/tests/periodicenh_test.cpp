// Periodic enhancements on a date: the levels they add to an item's chain,
// their composition text and the breakdown lines for the export model.

#include "core/bill/bill.h"
#include "core/bill/periodenh.h"
#include "core/model/enhancement.h"
#include "core/model/krdate.h"
#include "core/work/enhancementsettings.h"
#include "tests/support/testkarvell.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Stands in for a line of the export model and keeps what it is given, so a test can read the
// values back. ID starts at -1 and is filled in by Lines::AddLine.
struct Line final : TPeriodicBreakdownLine
{
    int32_t ID = -1;
    QString Description;
    QString FullDescription;
    Currency Rate;
    Currency Overridden;
    Currency Theoretical;
    bool Mixed = false;
    double Start = 0;
    // Keeps only the start, as the plain number from EarliestDate(), so it compares directly with
    // constants such as Jan2020. The end date can still be checked through the full description.
    void SetPeriodDates(const TkrDate& S, const TkrDate&) override { Start = S.EarliestDate(); }
    void SetDescription(const QString& V) override { Description = V; }
    void SetFullDescription(const QString& V) override { FullDescription = V; }
    void SetRate(Currency V) override { Rate = V; }
    void SetOverriddenRate(Currency V) override { Overridden = V; }
    void SetTheoreticalRate(Currency V) override { Theoretical = V; }
    void SetHasMixedRateClass(bool V) override { Mixed = V; }
};

struct Lines final : TPeriodicBreakdownList
{
    // Held by pointer because AddLine hands out a reference: the vector may move its pointers as
    // it grows, but each Line stays where it is until ClearLines.
    std::vector<std::unique_ptr<Line>> Items;
    TPeriodicBreakdownLine& AddLine(int32_t ID) override
    {
        Items.push_back(std::make_unique<Line>());
        Items.back()->ID = ID;
        return *Items.back();
    }
    void ClearLines() override { Items.clear(); }
    // Copies the overridden rate over the normal one in the lines added so far, so the earlier
    // value of Rate is lost. A line added later is not touched.
    void UseOverriddenRates() override
    {
        for (auto& L : Items)
            L->Rate = L->Overridden;
        OverriddenOnly = true;
    }
    bool OverriddenOnly = false;
};

class PeriodicEnhancements : public ::testing::Test
{
protected:
    void SetUp() override { RegisterBillClasses(); }

    // Adds a period with a level for rcPreparation alone, so a test that asks about another class
    // would find none set here. Percent must be a whole number as text, since toInt() gives 0 for
    // anything else.
    TPeriodEnh* AddPeriod(double From, double To, const char* Percent, TExcludeEnh Exclude = eeNo)
    {
        auto* P = static_cast<TPeriodEnh*>(Bill.Enhancement()->Periods()->Add(nullptr, -1));
        P->StartDate()->SetDate(From);
        P->EndDate()->SetDate(To);
        // Count() is read after Add, so the first period is named "Period 1" while its breakdown
        // ID is 0.
        P->SetDescription(QStringLiteral("Period %1").arg(Bill.Enhancement()->Periods()->Count()));
        TEnhancementItem* E = P->EnhancementW();
        E->SetActualValue(rcPreparation, Currency::FromPounds(QByteArray(Percent).toInt()));
        E->SetExclude(Exclude);
        // Comes last, once both the level and the exclusion have been set on the item from
        // EnhancementW().
        P->SaveEnhancement();
        return P;
    }

    TTestKarvell App;
    TBill Bill;
};

constexpr double Jan2020 = 43831; // 1 January 2020
// 60 days after Jan2020, as January has 31 days and February 29 in 2020: 1 March 2020.
constexpr double Mar2020 = 43891;

TEST_F(PeriodicEnhancements, OverlappingPeriodsAddUp)
{
    AddPeriod(Jan2020, Mar2020, "10");
    AddPeriod(Jan2020 + 10, Mar2020 + 60, "20");
    AddPeriod(0, 0, "50"); // blank: never applies
    TkrDate Work(nullptr, true);
    // 21 January lies in both dated periods, 1 January to 1 March and 11 January to 30 April, so
    // 10 + 20 = 30 is expected. Had the blank period counted, the sum would be 80.
    Work.SetDate(Jan2020 + 20);
    Currency Normal;
    Currency Overridden;
    bool OverriddenOnly = false;
    EXPECT_TRUE(Bill.Enhancement()->CumulativePeriodicEnhancement(rcPreparation, Work, Normal, Overridden,
                                                                  OverriddenOnly));
    EXPECT_EQ(Normal, Currency::FromPounds(30));

    Lines Breakdown;
    EXPECT_TRUE(Bill.Enhancement()->PeriodicEnhBreakdown(rcPreparation, Work, Breakdown, OverriddenOnly));
    ASSERT_EQ(Breakdown.Items.size(), 2u);
    EXPECT_EQ(Breakdown.Items[0]->ID, 0);
    EXPECT_EQ(Breakdown.Items[1]->ID, 1);
    EXPECT_EQ(Breakdown.Items[1]->Rate, Currency::FromPounds(20));
    EXPECT_EQ(Breakdown.Items[1]->FullDescription, "Period 2 between 11/01/2020 and 30/04/2020");
    EXPECT_EQ(Breakdown.Items[0]->Start, Jan2020);

    // 31 March is past the end of the first period but before 30 April, when the second one ends.
    Work.SetDate(Mar2020 + 30);
    // Cleared so that the 30 from the first date cannot play a part in the 20 expected next.
    Normal = Currency();
    EXPECT_TRUE(Bill.Enhancement()->CumulativePeriodicEnhancement(rcPreparation, Work, Normal, Overridden,
                                                                  OverriddenOnly));
    EXPECT_EQ(Normal, Currency::FromPounds(20)) << "only the second period holds the date";
    EXPECT_EQ(Bill.Enhancement()->PeriodicComposition(rcPreparation, Work).count(QStringLiteral("\r\n")), 1);
    EXPECT_TRUE(Bill.Enhancement()->PeriodicComposition(rcPreparation, Work).startsWith("Periodic Enhancement ("));
}

TEST_F(PeriodicEnhancements, AnAlwaysExcludedPeriod)
{
    AddPeriod(Jan2020, Mar2020, "10", eeAlways);
    AddPeriod(Jan2020, Mar2020, "20");
    TkrDate Work(nullptr, true);
    Work.SetDate(Jan2020 + 5);
    Currency Normal;
    Currency Overridden;
    bool OverriddenOnly = false;
    // One period excluded always is enough to make the call return false, although the other
    // period also holds the date and carries 20.
    EXPECT_FALSE(Bill.Enhancement()->CumulativePeriodicEnhancement(rcPreparation, Work, Normal, Overridden,
                                                                   OverriddenOnly));

    Lines Breakdown;
    // A leftover line, there to show that the breakdown empties the list before filling it: two
    // periods must give two lines, not three.
    Breakdown.AddLine(99);
    bool ExcludedAll = false;
    EXPECT_TRUE(Bill.Enhancement()->PeriodicEnhBreakdownEx(rcPreparation, Work, Breakdown, OverriddenOnly,
                                                           ExcludedAll));
    EXPECT_TRUE(ExcludedAll);
    ASSERT_EQ(Breakdown.Items.size(), 2u) << "emptied first";
    // With everything excluded, the second period is still listed. Its payable and overridden
    // rates are zero, while the theoretical rate keeps the 20 it would have given.
    EXPECT_EQ(Breakdown.Items[1]->Rate, Currency());
    EXPECT_EQ(Breakdown.Items[1]->Overridden, Currency());
    EXPECT_EQ(Breakdown.Items[1]->Theoretical, Currency::FromPounds(20));

    Lines Plain;
    // Unlike the Ex form, this one reports failure and goes no further than the excluding period,
    // so the second period gets no line.
    EXPECT_FALSE(Bill.Enhancement()->PeriodicEnhBreakdown(rcPreparation, Work, Plain, OverriddenOnly));
    EXPECT_EQ(Plain.Items.size(), 1u) << "the excluding period's line stays, without rates";
}

} // namespace
