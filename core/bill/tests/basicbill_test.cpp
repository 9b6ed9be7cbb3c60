// Gathering the rows of the basic bill: which work is taken, how each row
// is priced (at its own part's rates and VAT), how routine counts become
// minutes, and how the rows are ordered and numbered.

#include "core/bill/basicbill.h"
#include "core/bill/tests/basicbillfixture.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"

#include <gtest/gtest.h>

namespace {

// Gathers the rows of the bill that TBasicBillFixture builds and compares them with figures worked
// out by hand. Two tests call AddWorkToLiteBill and then SortAndNumber before reading
// LiteBillItems or LiteBillDisbs by position, so their expected tables depend on that order of
// calls. The exclusion test only counts and scans rows and needs no sorting, and the last test
// feeds handmade rows to the sort alone. GoogleTest constructs a new object for each test, so work
// excluded in one test is back in the next.
class BasicBillRows : public ::testing::Test
{
protected:
    // Members are constructed in this order and destroyed in reverse, so App and Prompts exist
    // while F's constructor fills the bill and until F is gone.
    TTestKarvell App;
    TScriptedPrompt Prompts;
    kr::test::TBasicBillFixture F;
};

struct Row
{
    int ItemNo;
    const char* Description;
    // The description of the fee earner's category, not a person's name: Ann Hill's rows read
    // "Partner". Empty for the lump sum.
    const char* Grade;
    // Routine items are entered as counts but expected as minutes: two letters out give 12, two
    // letters in give 6.
    int Minutes;
    // Pounds an hour, also for routine items: letters in at 5.00 each and 3 minutes each come to
    // 100, the only rate the fixture sets for the Trainee.
    double Rate;
    double Amount;
    double LumpSum;
};

TEST_F(BasicBillRows, ProfitCostsAtTheirOwnPartsRates)
{
    TLiteBill Lists;
    F.Bill.AddWorkToLiteBill(Lists);
    Lists.SortAndNumber();
    const std::vector<Row> Expected = {
        // Same day: the lower work index first.
        {1, "Letters to client", "Partner", 12, 200, 40, 0},
        {2, "Attendance at hearing", "Partner", 90, 200, 300, 0},
        {3, "Conference", "Partner", 30, 200, 100, 0},
        {4, "Letters from client", "Trainee", 6, 100, 10, 0},
        // Part 2's rate, with the hours to four decimals: 0.1667 x 150.
        {5, "Short call", "Partner", 10, 150, 25.005, 0},
        // Undated: sorts with the counsel's work gathered before it.
        {6, "Agreed fee", "", 0, 0, 0, 75},
    };
    // An assertion rather than an expectation, because the loop below indexes the gathered rows by
    // the size of Expected and would read past their end if there were fewer.
    ASSERT_EQ(Lists.LiteBillItems.size(), Expected.size());
    for (size_t i = 0; i < Expected.size(); ++i) {
        const TLiteSchItem& I = Lists.LiteBillItems[i];
        const Row& E = Expected[i];
        EXPECT_EQ(I.ItemNo, E.ItemNo) << E.Description;
        EXPECT_EQ(I.Description, QString::fromLatin1(E.Description));
        EXPECT_EQ(I.FeeEarner, QString::fromLatin1(E.Grade)) << E.Description;
        EXPECT_EQ(I.Time, E.Minutes) << E.Description;
        EXPECT_EQ(I.Rate, Currency::FromDouble(E.Rate)) << E.Description;
        EXPECT_EQ(I.Amount, Currency::FromDouble(E.Amount)) << E.Description;
        EXPECT_EQ(I.LumpSum, Currency::FromDouble(E.LumpSum)) << E.Description;
        // Both parts have VAT enabled, yet rows of profit costs carry none; only the disbursement
        // rows are expected to show VAT.
        EXPECT_EQ(I.VAT, Currency()) << E.Description;
    }
    EXPECT_EQ(Lists.LiteBillItems[0].TimeHrs(), Currency::FromDouble(0.2));
    EXPECT_EQ(Lists.LiteBillItems[3].TimeHrs(), Currency::FromDouble(0.1));
    EXPECT_EQ(Lists.LiteBillItems[4].TimeHrs(), Currency::FromDouble(0.1667));
    EXPECT_EQ(Lists.LiteBillItems[5].Date, 0.0);
    // The row gathered before "Agreed fee" is "Counsel's advice" of 2 April, which went to the
    // other list. The sort date therefore follows the order of gathering across both lists, not
    // the previous row of the same list.
    EXPECT_EQ(Lists.LiteBillItems[5].SortDate, Lists.LiteBillDisbs[2].Date);
}

TEST_F(BasicBillRows, CounselAndDisbursementsWithTheirPartsVAT)
{
    TLiteBill Lists;
    F.Bill.AddWorkToLiteBill(Lists);
    Lists.SortAndNumber();
    struct Disb
    {
        int ItemNo;
        const char* Description;
        double Amount;
        double VAT;
    };
    // Numbering runs on from the six items of profit costs. Counsel's 90 minutes at 200 an hour
    // make 300 in both parts; VAT is 60 at part 1's 20 % and 52.50 at part 2's 17.5 %.
    const std::vector<Disb> Expected = {
        {7, "Counsel's preparation", 300, 60},
        {8, "Court fee", 50, 10},
        {9, "Counsel's advice", 300, 52.5},
        {10, "Copying", 20, 0}, // undated and first in its list: last
    };
    ASSERT_EQ(Lists.LiteBillDisbs.size(), Expected.size());
    for (size_t i = 0; i < Expected.size(); ++i) {
        const TLiteSchItem& I = Lists.LiteBillDisbs[i];
        EXPECT_EQ(I.ItemNo, Expected[i].ItemNo) << Expected[i].Description;
        EXPECT_EQ(I.Description, QString::fromLatin1(Expected[i].Description));
        EXPECT_EQ(I.Amount, Currency::FromDouble(Expected[i].Amount)) << Expected[i].Description;
        EXPECT_EQ(I.VAT, Currency::FromDouble(Expected[i].VAT)) << Expected[i].Description;
        // Counsel's work is timed too, but its row shows only the resulting amount, without time,
        // rate or grade.
        EXPECT_EQ(I.Time, 0);
        EXPECT_EQ(I.Rate, Currency());
        EXPECT_TRUE(I.FeeEarner.isEmpty());
    }
}

TEST_F(BasicBillRows, ExcludedWorkIsLeftOut)
{
    // Part 2 takes "Short call" and "Agreed fee" out of the six items, and "Counsel's advice" and
    // "Copying" out of the four disbursements.
    F.Parts[1]->SetExcluded(true);
    TLiteBill Lists;
    F.Bill.AddWorkToLiteBill(Lists);
    EXPECT_EQ(Lists.LiteBillItems.size(), 4u);
    EXPECT_EQ(Lists.LiteBillDisbs.size(), 2u);
    for (const TLiteSchItem& I : Lists.LiteBillDisbs)
        EXPECT_NE(I.Description, QStringLiteral("Fee of the excluded call"));

    // The exclusions add up: part 2 is still left out, so the count falls from 4 to 3 by "Letters
    // from client", the one row from the party's work.
    static_cast<TParty*>(F.Bill.Parties()->ItemAt(0))->SetExcluded(true);
    TLiteBill WithoutParty;
    F.Bill.AddWorkToLiteBill(WithoutParty);
    EXPECT_EQ(WithoutParty.LiteBillItems.size(), 3u) << "the party's work goes with it";

    F.Bill.SetExcluded(true);
    TLiteBill None;
    F.Bill.AddWorkToLiteBill(None);
    EXPECT_TRUE(None.LiteBillItems.empty() && None.LiteBillDisbs.empty());
}

TEST_F(BasicBillRows, UndatedRowsSortWithThePreviousDatedRowOrLast)
{
    TLiteBill Lists;
    // Natural doubles as the row's identity when the sorted order is read back below.
    auto Add = [&](double Date, double SortDate, int WorkIndex, int Natural) {
        TLiteSchItem I;
        I.Date = Date;
        I.SortDate = SortDate;
        I.WorkIndex = WorkIndex;
        I.NaturalOrder = Natural;
        Lists.LiteBillItems.push_back(I);
    };
    Add(0, 0, 0, 1);          // undated: last
    Add(43500.75, 43500.75, 5, 2); // the time of day does not count
    Add(43500, 43500, 5, 3);
    Add(43500, 43500, 1, 4);
    Add(0, 43400, 9, 5);      // sorts on its predecessor's day
    Lists.SortAndNumber();
    std::vector<int> Order;
    for (const TLiteSchItem& I : Lists.LiteBillItems)
        Order.push_back(I.NaturalOrder);
    // Row 5 comes first on day 43400. On day 43500 row 4 leads with work index 1; rows 2 and 3 tie
    // on index 5 and keep their natural order, where comparing the time of day would have put 3
    // before 2. Row 1 has no sort date at all and ends up last.
    EXPECT_EQ(Order, (std::vector<int>{5, 4, 2, 3, 1}));
    EXPECT_EQ(Lists.LiteBillItems.back().ItemNo, 5);
}

} // namespace
