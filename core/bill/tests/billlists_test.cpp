// The bill's gathered work lists: the work of one kind from every part in
// part order, the current row, refilling only when forced or stale, the
// current party's work, and the part's lists of all its attendances and
// disbursements with where each item lives.

#include "core/bill/bill.h"
#include "core/bill/billlists.h"
#include "core/bill/part.h"
#include "core/framework/ui.h"
#include "core/model/party.h"
#include "core/work/attendance.h"
#include "core/work/disbursement.h"
#include "core/work/disbursementlist.h"
#include "core/work/partywork.h"
#include "core/work/successfee.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"

#include <gtest/gtest.h>

namespace {

class BillListsTestCurrent : public TBillListsCurrent
{
public:
    TPart* CurrentPart() const override { return Part; }
    int PartyWorkIndex() const override { return PartyIndex; }
    TPartyWork* CurrentPartyWork() const override { return Part ? Part->PartyWorkAt(PartyIndex) : nullptr; }
    TPart* Part = nullptr;
    int PartyIndex = -1;
};

class BillLists : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterBillClasses();
        for (int i = 0; i < 3; ++i)
            Parts[i] = static_cast<TPart*>(Bill.Parts()->Add(nullptr, -1));
        kr::SetBillListsCurrent(&Current);
    }
    void TearDown() override
    {
        kr::SetBillListsCurrent(nullptr);
        UI->SetCurrentObject(nullptr);
    }

    template <class T = TAttendance>
    static T& Add(TkrList* List, const char* Description)
    {
        auto* Item = static_cast<T*>(List->Add(nullptr, -1));
        Item->SetDescription(QString::fromLatin1(Description));
        return *Item;
    }

    static QStringList Descriptions(const TkrList* List)
    {
        QStringList Result;
        for (int i = 0; i < List->Count(); ++i)
            Result << static_cast<TKRWork*>(List->GetItem(i))->Description();
        return Result;
    }

    TTestKarvell App;
    TScriptedPrompt Prompts;
    BillListsTestCurrent Current;
    TBill Bill;
    TPart* Parts[3] = {};
};

TEST_F(BillLists, DocumentsOfEveryPartInOrderWithTheCurrentPartsRow)
{
    Add(Parts[0]->Documents(), "A1");
    Add(Parts[0]->Documents(), "A2");
    TAttendance& C1 = Add(Parts[2]->Documents(), "C1");
    Add(Parts[2]->Documents(), "C2");
    Parts[2]->Documents()->SetCurrentItem(&C1);
    Current.Part = Parts[2];
    TkrList* List = Bill.FillBillListOf(dtBillDocs, true);
    EXPECT_EQ(List, Bill.BillDocsList());
    EXPECT_EQ(Descriptions(List), QStringList({"A1", "A2", "C1", "C2"}));
    EXPECT_EQ(List->CurrentItem(), &C1);
    // The object last made current wins when the list holds it.
    UI->SetCurrentObject(dynamic_cast<TkrObj*>(Parts[0]->Documents()->GetItem(1)));
    Bill.FillBillListOf(dtBillDocs, true);
    EXPECT_EQ(List->CurrentItem(), Parts[0]->Documents()->GetItem(1));
    // Gathering does not take the items away from their parts.
    EXPECT_EQ(Parts[2]->Documents()->Count(), 2);
}

TEST_F(BillLists, RefilledOnlyWhenForcedOrStale)
{
    Add(Parts[1]->Documents(), "B1");
    TkrBillAttList* List = Bill.BillDocsList();
    List->Fill(true);
    ASSERT_EQ(List->Count(), 1);
    Add(Parts[1]->Documents(), "B2");
    List->Fill(false);
    EXPECT_EQ(List->Count(), 1);
    Bill.ReloadWorkForAllPartsLists();
    EXPECT_TRUE(List->ReloadFlag());
    List->Fill(false);
    EXPECT_EQ(List->Count(), 2);
    EXPECT_FALSE(List->ReloadFlag());
    EXPECT_FALSE(Bill.FillingPartAttsList());
}

TEST_F(BillLists, TheCurrentPartysWorkOfEveryPart)
{
    for (const char* Name : {"Claimant", "Defendant"})
        static_cast<TParty*>(Bill.Parties()->Add(nullptr, -1))->SetDescription(QString::fromLatin1(Name));
    Add(Parts[0]->PartyWorkAt(0)->Attendances(), "first party");
    Add(Parts[0]->PartyWorkAt(1)->Attendances(), "second party, part 1");
    Add(Parts[2]->PartyWorkAt(1)->Attendances(), "second party, part 3");
    Current.Part = Parts[0];
    Current.PartyIndex = 1;
    EXPECT_EQ(Descriptions(Bill.FillBillListOf(dtBillPartyAtts, true)),
              QStringList({"second party, part 1", "second party, part 3"}));
    Current.PartyIndex = 5;
    EXPECT_EQ(Bill.FillBillListOf(dtBillPartyAtts, true)->Count(), 0);
}

TEST_F(BillLists, ThePartsWorkWithWhereItLives)
{
    static_cast<TParty*>(Bill.Parties()->Add(nullptr, -1))->SetDescription(QStringLiteral("Claimant"));
    auto& Step = *static_cast<TProceduralStep*>(Parts[0]->ProceduralSteps()->Add(nullptr, -1));
    Step.SetDescription(QStringLiteral("Trial"));
    TAttendance& Attend = Add(Step.Attendances(), "Attend trial");
    TDisbursement& Fare = Add<TDisbursement>(Attend.Disbursements(), "Fare");
    TPartyWork& PW = *Parts[0]->PartyWorkAt(0);
    TAttendance& Letter = Add(PW.StandardLetters(), "Letter");
    Add<TDisbursement>(Letter.Disbursements(), "Postage");
    TAttendance& Call = Add(PW.LongTelephoneCalls(), "Call");
    TDisbursement& Fee = Add<TDisbursement>(Parts[0]->MiscDisbs(), "Court fee");

    Parts[0]->FillPartAttsList();
    EXPECT_EQ(Descriptions(Parts[0]->PartAttsList()), QStringList({"Attend trial", "Call", "Letter"}));
    const QString StepPlace = Step.Date() + QStringLiteral(" - Trial)");
    EXPECT_EQ(Attend.Location(), QStringLiteral("Procedural Step (") + StepPlace);
    EXPECT_EQ(Call.Location(), QStringLiteral("Claimant Telephone Calls"));
    EXPECT_EQ(Letter.Location(), QStringLiteral("Claimant Standard Letters Out"));

    Parts[0]->FillPartDisbsList();
    // A disbursement inside a standard letter is not gathered.
    EXPECT_EQ(Descriptions(Parts[0]->PartDisbsList()), QStringList({"Fare", "Court fee"}));
    EXPECT_EQ(Fare.Location(),
              QStringLiteral("Embedded in Attendance Attend trial in Procedural Step: (") + StepPlace);
    EXPECT_EQ(Fee.Location(), QStringLiteral("Miscellaneous Disbursements"));

    auto* SF = static_cast<TSuccessFee*>(Bill.SuccessFees()->Add(nullptr, -1));
    TDisbursement& Premium = Add<TDisbursement>(SF->Disbursements(), "Premium");
    TkrList* All = Bill.FillBillListOf(dtPartDisbs, true);
    EXPECT_EQ(Descriptions(All), QStringList({"Fare", "Court fee", "Premium"}));
    EXPECT_EQ(Premium.Location(), QStringLiteral("Success Fee Disbursements"));
}

} // namespace
