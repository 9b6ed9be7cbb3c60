// The parties' side of the bill's linked lists: every part's party work
// follows the bill's parties (added, moved, swapped, deleted), a new part
// receives one party work per party, and a party's N260 change reaches its
// attendances in every part.

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/casefile/kroptions.h"
#include "core/model/party.h"
#include "core/work/attendance.h"
#include "core/work/partywork.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"

#include <gtest/gtest.h>

namespace {

class BillPartyWork : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterBillClasses();
        Bill.Parts()->Add(nullptr, -1);
        Bill.Parts()->Add(nullptr, -1);
    }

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
    AddParty(QStringLiteral("Court"), 1);
    for (int p = 0; p < 2; ++p)
        EXPECT_EQ(PartyNames(p), (QStringList{"Claimant", "Court", "Defendant"})) << p;

    Bill.Parties()->MoveItem(0, 2, false);
    EXPECT_EQ(PartyNames(0), (QStringList{"Court", "Defendant", "Claimant"}));
    Bill.Parties()->SwapItems(0, 1);
    EXPECT_EQ(PartyNames(1), (QStringList{"Defendant", "Court", "Claimant"}));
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
    PartyUI->SetMultipleN260SetOption(psrNotSet);
    P->SetN260Section(pnsOpponent);
    PartyUI->SetMultipleN260SetOption(psrNotSet);
    for (int p = 0; p < 2; ++p)
        EXPECT_EQ(Part(p)->PartyWorkAt(0)->Attendances()->Attendance(0)->N260PartySection(), pnsOpponent) << p;
    EXPECT_TRUE(Bill.PartyWorkHasSameN260Values(0, pnsOpponent));

    // Found by description, or created as a copy of the party given.
    TParty Other;
    Other.SetDescription(QStringLiteral("Expert"));
    EXPECT_EQ(Bill.PartyIndexOf(QStringLiteral("claimant"), &Other, true), 0);
    EXPECT_EQ(Bill.PartyIndexOf(QStringLiteral("Expert"), &Other, false), -1);
    EXPECT_EQ(Bill.PartyIndexOf(QStringLiteral("Expert"), &Other, true), 1);
    EXPECT_EQ(Part(1)->PartyWork()->Count(), 2);
}
