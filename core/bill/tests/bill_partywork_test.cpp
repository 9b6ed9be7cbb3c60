// The parties' side of the bill's linked lists: every part's party work
// follows the bill's parties (added, moved, swapped, deleted), a new part
// receives one party work per party, and a party's N260 change reaches its
// attendances in every part.

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/model/kr2partywork.h"
#include "core/model/kr2people.h"
#include "core/model/kr2records.h"
#include "core/framework/kroptions.h"
#include "core/model/party.h"
#include "core/work/attendance.h"
#include "core/work/partywork.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"

#include <gtest/gtest.h>

namespace {

// Keeps the parties of a bill and the party work of its parts in step, and tests what flows
// between them. The fixture makes two parts before any party exists, so a party added later has to
// reach both of them. The tests then change the party list, a party's N260 section or the routine
// counts on one side and read the effect in the parts. Another test converts version two party
// work, where the number of fee earners must match the data.
class BillPartyWork : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterBillClasses();
        Bill.Parts()->Add(nullptr, -1);
        Bill.Parts()->Add(nullptr, -1);
    }

    // The default index appends; another index inserts the party there and pushes later ones up.
    TParty* AddParty(const QString& Name, int Index = -1)
    {
        auto* P = dynamic_cast<TParty*>(Bill.Parties()->Add(nullptr, Index));
        P->SetDescription(Name);
        return P;
    }
    TPart* Part(int i) { return dynamic_cast<TPart*>(Bill.Parts()->GetItem(i)); }
    // The descriptions of the parties of each part's party work, in order.
    QStringList PartyNames(int PartIndex)
    {
        QStringList Names;
        TPartyWorkList* List = Part(PartIndex)->PartyWork();
        for (int i = 0; i < List->Count(); ++i) {
            TPartyWork* PW = List->PartyWork(i);
            // A row shows "?" if it is null, has no party, or holds a party index other than its
            // own position. Comparing the names therefore checks the links as well as the order.
            Names << (PW && PW->Party() && PW->PartyIndex() == i ? PW->Party()->Description() : QStringLiteral("?"));
        }
        return Names;
    }

    TTestKarvell App;
    TScriptedPrompt Answers;
    TBill Bill;
};

} // namespace

TEST_F(BillPartyWork, PartyWorkFollowsTheParties)
{
    AddParty(QStringLiteral("Claimant"));
    AddParty(QStringLiteral("Defendant"));
    // Inserted between the two others, so Defendant moves from index 1 to 2 and its work in both
    // parts has to follow.
    AddParty(QStringLiteral("Court"), 1);
    for (int p = 0; p < 2; ++p)
        EXPECT_EQ(PartyNames(p), (QStringList{"Claimant", "Court", "Defendant"})) << p;

    // Claimant goes from the front to the end, and the other two each move down by one.
    Bill.Parties()->MoveItem(0, 2, false);
    EXPECT_EQ(PartyNames(0), (QStringList{"Court", "Defendant", "Claimant"}));
    Bill.Parties()->SwapItems(0, 1);
    EXPECT_EQ(PartyNames(1), (QStringList{"Defendant", "Court", "Claimant"}));
    // Removes Court. Claimant drops from index 2 to 1, and PartyNames would show "?" if its work
    // kept the old index.
    Bill.Parties()->Delete(1, true);
    EXPECT_EQ(PartyNames(0), (QStringList{"Defendant", "Claimant"}));
    EXPECT_EQ(PartyNames(1), (QStringList{"Defendant", "Claimant"}));

    // A new part receives one party work per party.
    Bill.Parts()->Add(nullptr, -1);
    EXPECT_EQ(PartyNames(2), (QStringList{"Defendant", "Claimant"}));

    Bill.Parties()->Clear();
    EXPECT_EQ(Part(2)->PartyWork()->Count(), 0);
}

TEST_F(BillPartyWork, APartysChangesReachItsWorkInEveryPart)
{
    TParty* P = AddParty(QStringLiteral("Claimant"));
    // Work that exports: a fee earner with a category.
    Bill.Categories()->Add(nullptr, -1);
    auto* FE = dynamic_cast<TFeeEarner*>(Bill.FeeEarners()->Add(nullptr, -1));
    ASSERT_NE(FE, nullptr);
    FE->SetCategoryIndex(0);
    for (int p = 0; p < 2; ++p) {
        auto* A = dynamic_cast<TAttendance*>(Part(p)->PartyWorkAt(0)->Attendances()->Add(nullptr, -1));
        ASSERT_NE(A, nullptr);
        A->SetDescription(QStringLiteral("Meeting"));
        A->SetWorkAssignmentIndex(0);
    }
    EXPECT_TRUE(Bill.PartyHasWork(QStringLiteral("Claimant"), false, false));
    EXPECT_FALSE(Bill.PartyHasWork(QStringLiteral("Court"), false, false));

    App.Options().SetPartyN260(psdAll);
    // PartyUI is not a member of the fixture, so its remembered choice is cleared before the
    // change and again after it, to keep it out of other tests.
    PartyUI->SetMultipleN260SetOption(psrNotSet);
    // Set only now, with an attendance already in each part, because the point is that existing
    // work takes over the party's section.
    P->SetN260Section(pnsOpponent);
    PartyUI->SetMultipleN260SetOption(psrNotSet);
    for (int p = 0; p < 2; ++p)
        EXPECT_EQ(Part(p)->PartyWorkAt(0)->Attendances()->Attendance(0)->N260PartySection(), pnsOpponent) << p;
    EXPECT_TRUE(Bill.PartyWorkHasSameN260Values(0, pnsOpponent));

    // Found by description, or created as a copy of the party given.
    TParty Other;
    Other.SetDescription(QStringLiteral("Expert"));
    EXPECT_EQ(Bill.PartyIndexOf(QStringLiteral("claimant"), &Other, true), 0);
    // With the last argument false an unknown name gives -1 and adds nothing. The next call passes
    // true and gets the new party's index, 1.
    EXPECT_EQ(Bill.PartyIndexOf(QStringLiteral("Expert"), &Other, false), -1);
    EXPECT_EQ(Bill.PartyIndexOf(QStringLiteral("Expert"), &Other, true), 1);
    EXPECT_EQ(Part(1)->PartyWork()->Count(), 2);
}

TEST_F(BillPartyWork, VersionTwoPartyWork)
{
    AddParty(QStringLiteral("Claimant"));
    Bill.FeeEarners()->Add(nullptr, -1);
    Bill.FeeEarners()->Add(nullptr, -1);
    TPartyWork* PW = Part(0)->PartyWorkAt(0);
    KR2DisbBill OldBill;
    EnhObj Enhancement;

    // One row of the older miscellaneous work: its time, its TW time and its description.
    struct Extra
    {
        int32_t Time;
        int32_t TW;
        const char* Desc;
    };
    PartyWorkObj Old;
    // The bill has a single party, so index 7 matches none. That is reported as an error, yet the
    // work is still converted.
    Old.PartyNameindex = 7;
    // One rate list for each of the two fee earners. The position in this vector becomes the
    // assignment index, so work put in list 1 arrives with assignment 1.
    Old.PartyRateList.resize(2);
    LongAttsObj Att;
    Att.Desc = QStringLiteral("Meeting");
    Att.Time = 45;
    Att.PartDate = QStringLiteral("01/02/2024");
    Old.PartyRateList[1].AttsList << Att;
    // Each row gives an item for each time that is not zero: Visit with 30 and 15 becomes two
    // items, and Travel with only a TW time becomes one of rate class 3. Note has no time but
    // keeps an item for its description, and the row with nothing is dropped.
    for (const Extra E : {Extra{0, 0, "Note"}, Extra{30, 15, "Visit"}, Extra{0, 15, "Travel"}, Extra{0, 0, ""}}) {
        ExtraObj X;
        X.Time = E.Time;
        X.TWTime = E.TW;
        X.Desc = QString::fromLatin1(E.Desc);
        Old.PartyRateList[0].ExtraList << X;
    }
    QStringList Errors;
    QStringList Warnings;
    PW->ConvertKR2File(OldBill, Enhancement, Old, Errors, Warnings, nullptr);
    EXPECT_EQ(Errors, QStringList{"Unable to assign party to party work with index 7"});
    ASSERT_EQ(PW->Attendances()->Count(), 1) << "converted without a party";
    EXPECT_EQ(PW->Attendances()->Attendance(0)->Time(), 45);
    EXPECT_EQ(PW->Attendances()->Attendance(0)->WorkAssignmentIndex(), 1);
    TAttendanceList* Misc = PW->MiscellaneousAttendances();
    QStringList Got;
    for (int i = 0; i < Misc->Count(); ++i)
        Got << QStringLiteral("%1 %2 %3")
                   .arg(Misc->Attendance(i)->Description())
                   .arg(Misc->Attendance(i)->Time())
                   .arg(int(Misc->Attendance(i)->RateClass()));
    EXPECT_EQ(Got, (QStringList{"Note 0 0", "Visit 30 0", "Visit 15 3", "Travel 15 3"}));

    // A bill with another number of fee earners converts nothing.
    Bill.FeeEarners()->Add(nullptr, -1);
    Errors.clear();
    TPartyWork* Second = Part(1)->PartyWorkAt(0);
    // The party index is valid now, which leaves the count as the only obstacle: two rate lists
    // against three fee earners.
    Old.PartyNameindex = 0;
    Second->ConvertKR2File(OldBill, Enhancement, Old, Errors, Warnings, nullptr);
    EXPECT_EQ(Errors, QStringList{"Error - The number of party rate objects is not the same as the number of fee "
                                  "earners. Aborting conversion."});
    EXPECT_EQ(Second->Attendances()->Count(), 0);

    // A party treated as advocacy whose work holds nothing leaves no step.
    PartyObj Advocate;
    Advocate.PartyName = QStringLiteral("Counsel's clerk");
    Advocate.TreatAsAdvocacy = true;
    // Marks party 0 itself as treated as advocacy. The conversions below look at the party, not at
    // anything in the party work passed in.
    dynamic_cast<TParty*>(Bill.Parties()->GetItem(0))->ConvertKR2File(Advocate, Errors, Warnings, false);
    PartyWorkObj Empty;
    // Three lists to match the three fee earners, or the count check would stop the conversion
    // before the advocacy rule is reached.
    Empty.PartyRateList.resize(3);
    Errors.clear();
    Second->ConvertKR2File(OldBill, Enhancement, Empty, Errors, Warnings, nullptr);
    EXPECT_TRUE(Errors.isEmpty());
    EXPECT_EQ(Part(1)->ProceduralSteps()->Count(), 0);
    // With work it goes to the new step.
    Empty.PartyRateList[0].AttsList << Att;
    Second->ConvertKR2File(OldBill, Enhancement, Empty, Errors, Warnings, nullptr);
    ASSERT_EQ(Part(1)->ProceduralSteps()->Count(), 1);
    auto* Step = dynamic_cast<TProceduralStep*>(Part(1)->ProceduralSteps()->GetItem(0));
    EXPECT_EQ(Step->ProcType(), stHearingWithoutCounsel);
    EXPECT_EQ(Step->Attendances()->Count(), 1);
    // The attendance went to the new step instead of the party work, so it is not counted twice.
    EXPECT_EQ(Second->Attendances()->Count(), 0);
    EXPECT_TRUE(Step->Description().startsWith("Created on the import of a party named Counsel's clerk"));
}

TEST_F(BillPartyWork, RoutineRowsReadThePartyWorkOfEveryPart)
{
    AddParty(QStringLiteral("Claimant"));
    Bill.Categories()->Add(nullptr, -1);
    auto* FE = dynamic_cast<TFeeEarner*>(Bill.FeeEarners()->Add(nullptr, -1));
    FE->SetCategoryIndex(0);
    TPartyWork* First = Part(0)->PartyWorkAt(0);
    TPartyWork* Second = Part(1)->PartyWorkAt(0);
    First->SetRoutineCount(rcTC, 0, 4);
    Second->SetRoutineCount(rcEmail, 0, 2);
    EXPECT_EQ(First->GetRoutineCount(rcTC, 0), 4);
    // Four calls are held as one item that carries the count, not as four items.
    EXPECT_EQ(First->StandardTelephoneCalls()->Count(), 1);
    EXPECT_EQ(First->RoutinePartCount(), 2);
    int32_t Counts[5] = {};
    // The first part's party work is asked about part 1, so the answer holds the two e-mails set
    // there and none of the four calls of part 0.
    ASSERT_TRUE(First->RoutineCountsInPart(1, 0, Counts));
    EXPECT_EQ(Counts[0], 0);
    EXPECT_EQ(Counts[4], 2) << "e-mails, the fifth kind";
    EXPECT_FALSE(First->RoutineCountsInPart(5, 0, Counts));
}

TEST_F(BillPartyWork, RepairingN260SectionsReachesEveryPart)
{
    TParty* P = AddParty(QStringLiteral("Claimant"));
    App.Options().SetPartyN260(psdAll);
    PartyUI->SetMultipleN260SetOption(psrNotSet);
    P->SetN260Section(pnsOpponent);
    for (int p = 0; p < 2; ++p) {
        auto* A = dynamic_cast<TAttendance*>(Part(p)->PartyWorkAt(0)->Attendances()->Add(nullptr, -1));
        ASSERT_NE(A, nullptr);
        // Undoes the section on the new item, so that a match after FixN260Sections can only come
        // from the repair.
        A->SetN260PartySection(pnsUnspecified);
    }
    Bill.FixN260Sections();
    for (int p = 0; p < 2; ++p)
        EXPECT_EQ(Part(p)->PartyWorkAt(0)->Attendances()->Attendance(0)->N260PartySection(), pnsOpponent) << p;
}
