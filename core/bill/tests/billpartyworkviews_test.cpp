// Party work in a real bill: the work-for-all-parts view of its grid row,
// the routine rows built per work assignment, the attendance lists' totals
// by funding, and the part's travelling and waiting through the stored
// forms.

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/framework/krxml.h"
#include "core/model/category.h"
#include "core/model/party.h"
#include "core/model/rates.h"
#include "core/model/workhub.h"
#include "core/work/attendance.h"
#include "core/work/attendanceui.h"
#include "core/work/feeearner.h"
#include "core/work/partywork.h"
#include "core/work/routine.h"
#include "core/work/tw.h"
#include "core/work/vat.h"
#include "tests/support/testkarvell.h"
#include "tests/support/transfertesting.h"

#include <gtest/gtest.h>

namespace {

// The hub with a current bill.
class ViewsHub final : public TWorkUIService
{
public:
    TKRWork* CurrentBill() const override { return Bill; }
    // Not owned. SetUp points it at the fixture's bill, and a test may set it to null to stand for
    // having no current bill.
    TKRWork* Bill = nullptr;
};

// Work assignment 0 belongs to "Partner", which is not legal aid, and assignment 1 to "Legal aid",
// which is. With two parts and one party, the same party's work can be compared across parts and
// across funding.
class BillPartyWorkViews : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterBillClasses();
        Hub.Bill = &Bill;
        // The service that was installed before is kept so that TearDown can put it back.
        // Otherwise the pointer to this fixture's Hub would stay installed after the Hub is
        // destroyed.
        Previous = InstallWorkUIService(&Hub);
        int Index = 0;
        for (const char* Name : {"Partner", "Legal aid"}) {
            auto* Cat = dynamic_cast<TCategory*>(Bill.Categories()->Add(nullptr, -1));
            Cat->SetDescription(QString::fromLatin1(Name));
            Cat->SetCLS(Index == 1);
            auto* FE = dynamic_cast<TFeeEarner*>(Bill.FeeEarners()->Add(nullptr, -1));
            FE->SetDescription(QString::fromLatin1(Name));
            // Index is raised only here, after SetCLS has read it, so the category and the fee
            // earner made in one pass share a number: 0 for "Partner", 1 for "Legal aid".
            FE->SetCategoryIndex(Index++);
        }
        // Every rates entry of both parts gets the same hourly preparation rate, so an expected
        // amount depends on time alone: 45 minutes give 180 x 45/60 = 135.00.
        for (int p = 0; p < 2; ++p) {
            Bill.Parts()->Add(nullptr, -1);
            for (int c = 0; c < Part(p)->Rates()->Count(); ++c)
                dynamic_cast<TRatesClass*>(Part(p)->Rates()->GetItem(c))
                    ->Preparation()
                    ->SetAmount(Currency::FromPounds(180));
        }
        // The party comes after the parts, and each part still gets a party work entry for it.
        // That is the entry Work() reads at position 0.
        dynamic_cast<TParty*>(Bill.Parties()->Add(nullptr, -1))->SetDescription(QStringLiteral("Claimant"));
    }
    void TearDown() override
    {
        // AttsUI is not part of the fixture, so the view flag would carry over into the next test.
        // TearDown also runs when an ASSERT has ended a test early.
        AttsUI->SetWorkForAllParts(false);
        InstallWorkUIService(Previous);
    }

    TPart* Part(int i) const { return dynamic_cast<TPart*>(Bill.Parts()->GetItem(i)); }
    TPartyWork* Work(int i) const { return Part(i)->PartyWorkAt(0); }
    // Time holds minutes for preparation and travelling, but a number of items for the routine
    // classes: Add(List, 0, 2, rcTC) means two telephone calls, not two minutes.
    static TAttendance* Add(TAttendanceList* List, int WA, int32_t Time, TRateClass RC = rcPreparation)
    {
        auto* A = dynamic_cast<TAttendance*>(List->Add(nullptr, -1));
        A->SetWorkAssignmentIndex(WA);
        A->SetRateClass(RC);
        A->SetTime(Time);
        return A;
    }

    // Members are constructed in this order and destroyed in reverse, so App and Hub exist for the
    // whole life of Bill.
    TTestKarvell App;
    ViewsHub Hub;
    TWorkUIService* Previous = nullptr;
    TBill Bill;
};

} // namespace

TEST_F(BillPartyWorkViews, AllPartsViewSumsThePartysWorkInEveryPart)
{
    Add(Work(0)->Attendances(), 0, 30);
    Add(Work(1)->Attendances(), 0, 45);
    // The calls are put on different assignments, 2 on the first and 3 on the second, so the sum
    // of 5 expected below runs across fee earners as well as parts.
    Add(Work(0)->StandardTelephoneCalls(), 0, 2, rcTC);
    Add(Work(1)->StandardTelephoneCalls(), 1, 3, rcTC);
    // With the view off the row counts its own part only. The 45 minutes in the other part must
    // not show, which is why the text is compared with the total of part 0's own list.
    const QString Own = Work(0)->DataString(cgcAtts, false, false);
    EXPECT_EQ(Own, Work(0)->Attendances()->TotalRecordedStr(false));
    EXPECT_EQ(Work(0)->DataString(cgcPartyWorkTC, false, false), "2");

    // From here 30 + 45 = 75 minutes show as "1:15". One check asks part 0's row and the next part
    // 1's, since either row must give the sum of both parts.
    AttsUI->SetWorkForAllParts(true);
    EXPECT_EQ(Work(0)->DataString(cgcAtts, false, false), "1:15");
    EXPECT_EQ(Work(1)->DataString(cgcPartyWorkTC, false, false), "5");
    EXPECT_EQ(Work(0)->DataString(cgcPartyWorkParty, false, false),
              Work(0)->Party()->Description() + " (" + Work(0)->Party()->ShortcutStr() + ") ");

    // Without a current bill the view shows nothing.
    Hub.Bill = nullptr;
    // The view flag is still on and the parts still hold their work. The text is empty because the
    // other parts are reached through the hub's current bill, not through the party work itself.
    EXPECT_EQ(Work(0)->DataString(cgcAtts, false, false), "");
}

TEST_F(BillPartyWorkViews, RoutineRowsPerWorkAssignment)
{
    Add(Work(0)->StandardTelephoneCalls(), 0, 2, rcTC);
    Add(Work(1)->StandardTelephoneCalls(), 0, 3, rcTC);
    Add(Work(0)->StandardLetters(), 1, 4, rcLO);
    std::unique_ptr<TkrList> Rows = Work(0)->BuildRoutinesList();
    // Rows stand in the order of the work assignments, so row r carries the counts of assignment
    // r, and an assignment without work in this part would still have its row.
    ASSERT_EQ(Rows->Count(), Bill.WorkAssignments()->Count());
    ASSERT_EQ(Rows->Count(), 2);
    auto* First = dynamic_cast<TRoutine*>(Rows->GetItem(0));
    auto* Second = dynamic_cast<TRoutine*>(Rows->GetItem(1));
    EXPECT_EQ(First->TelephoneCalls(), 2);
    EXPECT_EQ(Second->LettersOut(), 4);
    EXPECT_EQ(First->FeeEarnerName(), "Partner");
    // The count is given only when the name is that of the category of the row's fee earner; for
    // another category the same row answers 0, not its own count.
    EXPECT_EQ(First->TelephoneCallsByCategory(QStringLiteral("Partner"), false), 2);
    EXPECT_EQ(First->TelephoneCallsByCategory(QStringLiteral("Legal aid"), false), 0);
    EXPECT_EQ(Rows->CurrentItemIndex(), 0) << "the assignment of the first fee earner";

    // In the work-for-all-parts view the rows carry the sums of every part.
    AttsUI->SetWorkForAllParts(true);
    // Assigning the new list destroys the old one, so First and Second must not be used after
    // this. Row 0 now holds 2 + 3 = 5 calls for assignment 0.
    Rows = Work(0)->BuildRoutinesList();
    EXPECT_EQ(dynamic_cast<TRoutine*>(Rows->GetItem(0))->BillCount(rcTC), 5);
}

// A count typed into a routine row of a real bill is stored for that fee
// earner alone, read back by the row and the party work, for each kind.
TEST_F(BillPartyWorkViews, CountsTypedIntoRoutineRowsAreStored)
{
    AttsUI->SetDontWarnAboutRoutineTaskActivity(true);
    // Pairs the grid column that is typed into with the rate class under which the count is
    // stored, so that each column is checked against its own class.
    const std::pair<int, TRateClass> Kinds[] = {
        {cgcTC, rcTC}, {cgcLO, rcLO}, {cgcLI, rcLI}, {cgcrLO, rcRLO}, {cgcEmail, rcEmail}};
    std::unique_ptr<TkrList> Rows = Work(0)->BuildRoutinesList();
    ASSERT_EQ(Rows->Count(), 2);
    for (int r = 0; r < Rows->Count(); ++r) {
        auto* Row = dynamic_cast<TRoutine*>(Rows->GetItem(r));
        ASSERT_NE(Row, nullptr);
        for (const auto& [Column, Kind] : Kinds) {
            SCOPED_TRACE(testing::Message() << "row " << r << " column " << Column);
            Row->SaveCellData(Column, QStringLiteral("3"));
            EXPECT_EQ(Row->Count(Kind), 3);
            EXPECT_EQ(Row->DataString(Column, false, false), "3");
            EXPECT_EQ(Work(0)->GetRoutineCount(Kind, r), 3);
            // The second entry must replace the first. If counts were added up, the party work
            // would hold 3 + 1 = 4 here instead of 1.
            Row->SaveCellData(Column, QStringLiteral("1"));
            EXPECT_EQ(Work(0)->GetRoutineCount(Kind, r), 1);
        }
    }
    // The other fee earner's counts and the other part are untouched.
    EXPECT_EQ(Work(1)->GetRoutineCount(rcTC, 0), 0);
    AttsUI->SetDontWarnAboutRoutineTaskActivity(false);
}

TEST_F(BillPartyWorkViews, ListTotalsByFunding)
{
    TAttendanceList* List = Work(0)->Attendances();
    Add(List, 0, 45); // 135.00 inter partes
    Add(List, 1, 30); // 90.00 legal aid
    EXPECT_EQ(List->TotalAmountIP(), Currency::FromPounds(135));
    EXPECT_EQ(List->TotalAmountCLS(), Currency::FromPounds(90));
    // VAT is expected from the part's own VAT object, not as a literal, so the test holds whatever
    // rate that object applies.
    EXPECT_EQ(List->TotalVatIP(), Part(0)->VAT()->VatOn(Currency::FromPounds(135)));
    EXPECT_EQ(List->TotalVatCLS(), Part(0)->VAT()->VatOn(Currency::FromPounds(90)));
    EXPECT_EQ(List->Attendance(0)->VAT(), Part(0)->VAT()->VatOn(Currency::FromPounds(135)));
}

TEST_F(BillPartyWorkViews, TravellingAndWaitingGoesWithThePart)
{
    auto* TW = dynamic_cast<TTW*>(Part(0)->TWHolder());
    ASSERT_NE(TW, nullptr);
    TAttendance* Journey = Add(TW->Attendances(), 0, 90, rcTW);
    Journey->SetDescription(QStringLiteral("Travel to court"));

    TXmlDocument Doc;
    // Part 0 is written below the root and read back into part 1, which had no journey of its own.
    // A count of 1 there shows that the travelling and waiting was stored as part of the part.
    kr::test::WriteXml(*Part(0), Doc.CreateRoot(u"0"));
    kr::test::ReadXml(*Part(1), Doc.Root());
    auto* Read = dynamic_cast<TTW*>(Part(1)->TWHolder());
    ASSERT_NE(Read, nullptr);
    ASSERT_EQ(Read->Attendances()->Count(), 1);
    EXPECT_EQ(Read->Attendances()->Attendance(0)->Description(), "Travel to court");
    EXPECT_EQ(Read->Attendances()->Attendance(0)->Time(), 90);

    TTW Copy;
    Copy.Assign(TW);
    ASSERT_EQ(Copy.Attendances()->Count(), 1);
    // Read holds the same journey as Copy, by description and time. Merge still appends it, giving
    // 1 + 1 = 2, so merging does not drop an entry for looking like one already there.
    Copy.Merge(Read);
    EXPECT_EQ(Copy.Attendances()->Count(), 2);
}
