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
#include "core/work/feeearner.h"
#include "core/work/routine.h"
#include "core/work/costs.h"
#include "core/work/successfee.h"
#include "core/work/tw.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Answers the questions a party fill asks about what is current. Tests write the two public fields
// directly, and the fixture hands this object to SetBillListsCurrent so that the fills reach it.
class BillListsTestCurrent : public TBillListsCurrent
{
public:
    TPart* CurrentPart() const override { return Part; }
    int PartyWorkIndex() const override { return PartyIndex; }
    // A null Part gives null, the state of no current party work. The index is handed on
    // unchecked, so a value such as 5 reaches PartyWorkAt as it stands.
    TPartyWork* CurrentPartyWork() const override { return Part ? Part->PartyWorkAt(PartyIndex) : nullptr; }
    TPart* Part = nullptr;
    int PartyIndex = -1;
};

// Gives each test a bill with three empty parts. The tests add work to the parts' own lists, run a
// fill, then compare the rows by description.
class BillLists : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Has to come before the first Add, which is passed no object and returns one that the
        // list has made itself.
        RegisterBillClasses();
        for (int i = 0; i < 3; ++i)
            Parts[i] = static_cast<TPart*>(Bill.Parts()->Add(nullptr, -1));
        // Registers the address of a fixture member, so it must be withdrawn in TearDown before
        // that member is destroyed.
        kr::SetBillListsCurrent(&Current);
    }
    void TearDown() override
    {
        kr::SetBillListsCurrent(nullptr);
        // The current object may be an item of Bill, which is destroyed after TearDown. Clearing
        // it here keeps the UI from holding a pointer to a freed item in the next test.
        UI->SetCurrentObject(nullptr);
    }

    // T must match the class the list creates, because the cast is unchecked. The item stays in
    // the list, so the reference holds only until the item is deleted there.
    template <class T = TAttendance>
    static T& Add(TkrList* List, const char* Description)
    {
        // Position -1 appends: adding A1 and then A2 reads back as A1, A2.
        auto* Item = static_cast<T*>(List->Add(nullptr, -1));
        Item->SetDescription(QString::fromLatin1(Description));
        return *Item;
    }

    // Reads the rows in list order through TKRWork, so it suits only lists whose items derive from
    // that class.
    static QStringList Descriptions(const TkrList* List)
    {
        QStringList Result;
        for (int i = 0; i < List->Count(); ++i)
            Result << static_cast<TKRWork*>(List->GetItem(i))->Description();
        return Result;
    }

    // Members are built from the top down and destroyed from the bottom up, so App, Prompts and
    // Current exist for the whole life of Bill. Keep Bill below them.
    TTestKarvell App;
    TScriptedPrompt Prompts;
    BillListsTestCurrent Current;
    TBill Bill;
    // Borrowed pointers to parts held in Bill's list. They dangle once a test deletes the part.
    TPart* Parts[3] = {};
};

TEST_F(BillLists, DocumentsOfEveryPartInOrderWithTheCurrentPartsRow)
{
    Add(Parts[0]->Documents(), "A1");
    Add(Parts[0]->Documents(), "A2");
    TAttendance& C1 = Add(Parts[2]->Documents(), "C1");
    Add(Parts[2]->Documents(), "C2");
    // Set explicitly so that the expected row does not hang on what adding an item does to a
    // list's current item.
    Parts[2]->Documents()->SetCurrentItem(&C1);
    Current.Part = Parts[2];
    TkrList* List = Bill.FillBillListOf(dtBillDocs, true);
    // The fill returns the bill's own list object, so List can be read again after the second fill
    // below.
    EXPECT_EQ(List, Bill.BillDocsList());
    EXPECT_EQ(Descriptions(List), QStringList({"A1", "A2", "C1", "C2"}));
    // C1 is the first row in its part but the third here, after A1 and A2, so the current row is
    // found by item and not by position.
    EXPECT_EQ(List->CurrentItem(), &C1);
    // The object last made current wins when the list holds it.
    UI->SetCurrentObject(dynamic_cast<TkrObj*>(Parts[0]->Documents()->GetItem(1)));
    Bill.FillBillListOf(dtBillDocs, true);
    // A2 wins although Parts[2] is still the current part and C1 is still current in its list.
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
    // Adding to a part does not mark the gathered list stale, so B2 stays out and the old single
    // row is kept.
    EXPECT_EQ(List->Count(), 1);
    // Marks the list for reloading. The same unforced call that did nothing above now refills it,
    // and the refill clears the mark.
    Bill.ReloadWorkForAllPartsLists();
    EXPECT_TRUE(List->ReloadFlag());
    List->Fill(false);
    EXPECT_EQ(List->Count(), 2);
    EXPECT_FALSE(List->ReloadFlag());
    EXPECT_FALSE(Bill.FillingPartAttsList());
}

TEST_F(BillLists, TheCurrentPartysWorkOfEveryPart)
{
    // The parties must exist before PartyWorkAt(0) and PartyWorkAt(1) are used. The parts were
    // created earlier, in SetUp, and still get work for parties added afterwards.
    for (const char* Name : {"Claimant", "Defendant"})
        static_cast<TParty*>(Bill.Parties()->Add(nullptr, -1))->SetDescription(QString::fromLatin1(Name));
    Add(Parts[0]->PartyWorkAt(0)->Attendances(), "first party");
    Add(Parts[0]->PartyWorkAt(1)->Attendances(), "second party, part 1");
    Add(Parts[2]->PartyWorkAt(1)->Attendances(), "second party, part 3");
    // The current part does not narrow the result: work from Parts[2] is expected too. The party
    // index does the choosing, which is why "first party" is left out.
    Current.Part = Parts[0];
    Current.PartyIndex = 1;
    EXPECT_EQ(Descriptions(Bill.FillBillListOf(dtBillPartyAtts, true)),
              QStringList({"second party, part 1", "second party, part 3"}));
    // There are just two parties, so index 5 matches none. The forced fill must drop the two rows
    // gathered before and not keep them.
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
    // Letter was added before Call but is listed after it: the order follows the part's lists, not
    // the order in which items were added.
    EXPECT_EQ(Descriptions(Parts[0]->PartAttsList()), QStringList({"Attend trial", "Call", "Letter"}));
    // The date is read from the step so that the test depends on no particular day. The opening
    // bracket comes from the text put in front, giving "Procedural Step (<date> - Trial)".
    const QString StepPlace = Step.Date() + QStringLiteral(" - Trial)");
    EXPECT_EQ(Attend.Location(), QStringLiteral("Procedural Step (") + StepPlace);
    EXPECT_EQ(Call.Location(), QStringLiteral("Claimant Telephone Calls"));
    EXPECT_EQ(Letter.Location(), QStringLiteral("Claimant Standard Letters Out"));

    Parts[0]->FillPartDisbsList();
    // A disbursement inside a standard letter is not gathered.
    EXPECT_EQ(Descriptions(Parts[0]->PartDisbsList()), QStringList({"Fare", "Court fee"}));
    // Fare lies two levels down, in an attendance within a step, and its location names both. This
    // wording has a colon after "Procedural Step", which the attendance's own location lacks.
    EXPECT_EQ(Fare.Location(),
              QStringLiteral("Embedded in Attendance Attend trial in Procedural Step: (") + StepPlace);
    EXPECT_EQ(Fee.Location(), QStringLiteral("Miscellaneous Disbursements"));

    // Success fees belong to the bill and not to a part, so their disbursements join the bill-wide
    // list after those of the parts.
    auto* SF = static_cast<TSuccessFee*>(Bill.SuccessFees()->Add(nullptr, -1));
    TDisbursement& Premium = Add<TDisbursement>(SF->Disbursements(), "Premium");
    TkrList* All = Bill.FillBillListOf(dtPartDisbs, true);
    EXPECT_EQ(Descriptions(All), QStringList({"Fare", "Court fee", "Premium"}));
    EXPECT_EQ(Premium.Location(), QStringLiteral("Success Fee Disbursements"));
}

TEST_F(BillLists, TravellingAndWaitingOfEveryPartWithWhereItLives)
{
    TAttendance& Journey = Add(Parts[0]->TWAttendances(), "Journey");
    TDisbursement& Fare = Add<TDisbursement>(Journey.Disbursements(), "Fare");
    Add(Parts[2]->TWAttendances(), "Wait");
    EXPECT_EQ(Descriptions(Bill.FillBillTWList(true)), QStringList({"Journey", "Wait"}));

    Add(Parts[0]->Documents(), "Bundle");
    TAttendance& Costs = Add(Parts[0]->Costs()->Attendances(), "Drafting");
    Parts[0]->FillPartAttsList();
    // Bundle was added after Journey but comes first, as documents precede travelling and waiting,
    // and costs come last. "Wait" belongs to another part and is absent.
    EXPECT_EQ(Descriptions(Parts[0]->PartAttsList()), QStringList({"Bundle", "Journey", "Drafting"}));
    EXPECT_EQ(Journey.Location(), QStringLiteral("Travelling & Waiting"));
    EXPECT_EQ(Costs.Location(), QStringLiteral("Costs of Assessment"));
    Parts[0]->FillPartDisbsList();
    EXPECT_EQ(Descriptions(Parts[0]->PartDisbsList()), QStringList({"Fare"}));
    EXPECT_EQ(Fare.Location(), QStringLiteral("Embedded in Travelling & waiting item: Journey"));
}

TEST_F(BillLists, EachNamedFillRefillsItsOwnList)
{
    using Filler = std::function<TkrList*(TBill&, bool)>;
    // Pairs each fill with the list it must return, which catches a fill wired to the wrong list.
    // The list pointers are taken before any fill and must still be the same objects afterwards.
    const std::pair<Filler, TkrList*> Cases[] = {
        {[](TBill& B, bool F) { return B.FillBillDocsList(F); }, Bill.BillDocsList()},
        {[](TBill& B, bool F) { return B.FillBillProcsList(F); }, Bill.BillProcsList()},
        {[](TBill& B, bool F) { return B.FillBillTWList(F); }, Bill.BillTWList()},
        {[](TBill& B, bool F) { return B.FillBillCostsAttsList(F); }, Bill.BillCostsAttsList()},
        {[](TBill& B, bool F) { return B.FillBillMiscDisbsList(F); }, Bill.BillMiscDisbsList()},
        {[](TBill& B, bool F) { return B.FillBillCostsDisbsList(F); }, Bill.BillCostsDisbsList()},
        {[](TBill& B, bool F) { return B.FillBillPartyAttsList(F); }, Bill.BillPartyAttsList()},
        {[](TBill& B, bool F) { return B.FillBillPartyStandardRLOsList(F); }, Bill.BillPartyStandardRLOsList()},
        {[](TBill& B, bool F) { return B.FillBillPartyDisbsList(F); }, Bill.BillPartyDisbsList()},
    };
    static_cast<TParty*>(Bill.Parties()->Add(nullptr, -1))->SetDescription(QStringLiteral("Claimant"));
    // The three party lists need a current part and party. Without them their forced fills would
    // find no work and the count of 1 would fail.
    Current.Part = Parts[1];
    Current.PartyIndex = 0;
    TPartyWork& PW = *Parts[1]->PartyWorkAt(0);
    Add(Parts[1]->Documents(), "Doc");
    Parts[1]->ProceduralSteps()->Add(nullptr, -1);
    Add(Parts[1]->TWAttendances(), "TW");
    Add(Parts[1]->Costs()->Attendances(), "Costs");
    Add<TDisbursement>(Parts[1]->MiscDisbs(), "Misc");
    Add<TDisbursement>(Parts[1]->Costs()->Disbursements(), "Costs disb");
    Add(PW.Attendances(), "Party att");
    // Kept in a different list from "Party att", so a count of 1 in both party lists shows that
    // neither gathers the other's work.
    Add(PW.StandardRLetters(), "Routine letter");
    Add<TDisbursement>(PW.Disbursements(), "Party disb");
    // One item of each kind exists, so a count of 1 proves both that the kind was found and that
    // no other kind slipped in.
    for (const auto& [Fill, List] : Cases) {
        EXPECT_EQ(Fill(Bill, false), List) << List->ListName().toStdString();
        EXPECT_EQ(List->Count(), 0) << "a list never filled nor stale stays empty";
        EXPECT_EQ(Fill(Bill, true)->Count(), 1) << List->ListName().toStdString();
    }
}

TEST_F(BillLists, RoutineRowsForTheCurrentPartysWork)
{
    static_cast<TParty*>(Bill.Parties()->Add(nullptr, -1))->SetDescription(QStringLiteral("Claimant"));
    for (const char* Name : {"Ann", "Bob"})
        static_cast<TFeeEarner*>(Bill.FeeEarners()->Add(nullptr, -1))->SetDescription(QString::fromLatin1(Name));
    TkrBillList* Rows = Bill.FillBillPartyRoutinesList(true);
    EXPECT_EQ(Rows->Count(), 0) << "no current party work";
    Current.Part = Parts[0];
    Current.PartyIndex = 0;
    Bill.FillBillPartyRoutinesList(true);
    // Stops the test on a mismatch before row 0 is read.
    ASSERT_EQ(Rows->Count(), Bill.WorkAssignments()->Count());
    EXPECT_NE(dynamic_cast<TRoutine*>(Rows->GetItem(0)), nullptr);
    // These rows are owned by the list itself, unlike gathered work, which stays with its part.
    EXPECT_TRUE(Rows->OwnsObjects());
}

TEST_F(BillLists, ListsByNameFavourThePartOverItsSteps)
{
    auto& Step = *static_cast<TProceduralStep*>(Parts[1]->ProceduralSteps()->Add(nullptr, -1));
    // Gives two lists of the same part one name, so the search has to choose between them.
    Step.Attendances()->SetListName(Parts[1]->Documents()->ListName());
    // Case is ignored. The parts' document lists share a name, so the bill's search returns the
    // first part's list even though the name was read from Parts[1].
    EXPECT_EQ(Bill.FindList(Parts[1]->Documents()->ListName().toUpper()), Parts[0]->Documents());
    EXPECT_EQ(Parts[1]->FindList(Parts[1]->Documents()->ListName()), Parts[1]->Documents());
    EXPECT_EQ(Bill.FindList(QStringLiteral("travelling and waiting attendances")), Parts[0]->TWAttendances());
    EXPECT_EQ(Bill.FindList(Bill.BillDocsList()->ListName()), nullptr) << "gathered lists are not searched";
}

TEST_F(BillLists, AListThatLostAnItemRefillsAtItsNextRequest)
{
    Add(Parts[0]->Documents(), "A1");
    Add(Parts[1]->Documents(), "B1");
    TkrBillAttList* List = Bill.FillBillDocsList(true);
    ASSERT_EQ(List->Count(), 2);
    Parts[0]->Documents()->Delete(0, true);
    // The row goes at the moment of deletion, before any refill, so the list holds no pointer to
    // the freed item in between.
    EXPECT_EQ(Descriptions(List), QStringList({"B1"}));
    EXPECT_TRUE(List->ReloadFlag());
    Add(Parts[0]->Documents(), "A2");
    // A2 comes before B1, which shows a full refill in part order. Appending the new item would
    // have given B1, A2.
    EXPECT_EQ(Descriptions(Bill.FillBillDocsList(false)), QStringList({"A2", "B1"}));
    // Lists that lost nothing are not marked.
    EXPECT_FALSE(Bill.BillTWList()->ReloadFlag());
}

// Every gathered list is filled, an item or list goes, and every row of
// every gathered list is read again: under the address sanitizer a row left
// behind for a freed item fails here.
TEST_F(BillLists, GatheredListsNeverKeepWhatLeavesTheBill)
{
    auto StepOf = [](TPart& P) { return static_cast<TProceduralStep*>(P.ProceduralSteps()->GetItem(0)); };
    // Gone names everything that must vanish with the removal, nested items included. Whatever
    // else was gathered must stay.
    struct Case
    {
        const char* Name;
        std::function<void(TBill&, TPart&)> Remove;
        QStringList Gone;
    };
    const Case Cases[] = {
        {"a document", [](TBill&, TPart& P) { P.Documents()->Delete(0, true); }, {"Doc"}},
        {"a step with its work", [](TBill&, TPart& P) { P.ProceduralSteps()->Delete(0, true); },
         {"Step", "Step att", "Step disb", "Embedded"}},
        {"an attendance with its disbursement",
         [StepOf](TBill&, TPart& P) { StepOf(P)->Attendances()->Delete(0, true); }, {"Step att", "Embedded"}},
        {"a whole part", [](TBill& B, TPart&) { B.Parts()->Delete(0, true); },
         {"Doc", "Step", "Step att", "Step disb", "Embedded", "TW", "Party att", "Party disb", "Misc"}},
        {"a party", [](TBill& B, TPart&) { B.Parties()->Delete(0, true); }, {"Party att", "Party disb"}},
        {"a cleared list", [](TBill&, TPart& P) { P.TWAttendances()->Clear(); }, {"TW"}},
        {"a success fee", [](TBill& B, TPart&) { B.SuccessFees()->Delete(0, true); }, {"Premium"}},
        {"an item taken out and freed by its taker",
         [](TBill&, TPart& P) {
             // The pointer is taken while the item is still in the list, and the item is freed
             // when Taken leaves scope, after Delete has detached it without freeing it.
             std::unique_ptr<TGridItem> Taken(P.MiscDisbs()->GetItem(0));
             P.MiscDisbs()->Delete(0, false);
         },
         {"Misc"}},
    };
    for (const Case& Row : Cases) {
        // A fresh bill for each case, so one removal cannot affect the next.
        TBill B;
        static_cast<TParty*>(B.Parties()->Add(nullptr, -1))->SetDescription(QStringLiteral("Claimant"));
        auto& P0 = *static_cast<TPart*>(B.Parts()->Add(nullptr, -1));
        B.Parts()->Add(nullptr, -1);
        Add(P0.Documents(), "Doc");
        auto& Step = *static_cast<TProceduralStep*>(P0.ProceduralSteps()->Add(nullptr, -1));
        Step.SetDescription(QStringLiteral("Step"));
        Add<TDisbursement>(Add(Step.Attendances(), "Step att").Disbursements(), "Embedded");
        Add<TDisbursement>(Step.Disbursements(), "Step disb");
        Add(P0.TWAttendances(), "TW");
        Add(P0.PartyWorkAt(0)->Attendances(), "Party att");
        Add<TDisbursement>(P0.PartyWorkAt(0)->Disbursements(), "Party disb");
        Add<TDisbursement>(P0.MiscDisbs(), "Misc");
        Add<TDisbursement>(static_cast<TSuccessFee*>(B.SuccessFees()->Add(nullptr, -1))->Disbursements(), "Premium");
        Current.Part = &P0;
        Current.PartyIndex = 0;
        const TkrDataType Gathered[] = {dtPartAtts,      dtPartDisbs,     dtBillDocs,      dtBillProcs,
                                        dtBillTW,        dtBillMiscDisbs, dtBillPartyAtts, dtBillPartyDisbs};
        for (TkrDataType Type : Gathered)
            B.FillBillListOf(Type, true);

        // Reads the lists as they stand, with no fill, so a leftover row would be touched. Part
        // lists are looked up through the bill on each call, which avoids a deleted part. Names
        // are kept once, since "Doc" appears in several lists.
        auto ReadAll = [&B, &Gathered]() {
            QStringList Seen;
            std::vector<TkrList*> Lists;
            for (TkrDataType Type : Gathered)
                Lists.push_back(B.BillList(Type));
            for (int i = 0; i < B.Parts()->Count(); ++i) {
                Lists.push_back(static_cast<TPart*>(B.Parts()->GetItem(i))->PartAttsList());
                Lists.push_back(static_cast<TPart*>(B.Parts()->GetItem(i))->PartDisbsList());
            }
            for (TkrList* List : Lists)
                for (int i = 0; i < List->Count(); ++i)
                    if (const QString Name = static_cast<TKRWork*>(List->GetItem(i))->Description();
                        !Seen.contains(Name))
                        Seen << Name;
            return Seen;
        };
        const QStringList Before = ReadAll();
        // A name that was never gathered would make its later absence prove nothing.
        for (const QString& Name : Row.Gone)
            ASSERT_TRUE(Before.contains(Name)) << Row.Name << ": " << Name.toStdString();
        // One case deletes this part, so the pointer is dropped first. P0 must not be used after
        // Remove either.
        Current.Part = nullptr;
        Row.Remove(B, P0);
        const QStringList After = ReadAll();
        // Checks both directions: after "a party" goes, "Party att" must be missing and "Doc" must
        // still be there.
        for (const QString& Name : Before)
            EXPECT_EQ(After.contains(Name), !Row.Gone.contains(Name)) << Row.Name << ": " << Name.toStdString();
    }
}

// A run of items deleted at once leaves the gathered lists as deleting each
// in turn would: what went is gone from every one of them (read again, which
// the address sanitizer checks), the rest keeps its order, and a list that
// lost rows refills at its next request.
TEST_F(BillLists, ARunDeletedAtOnceLeavesNoRowBehind)
{
    TkrList* Docs = Parts[0]->Documents();
    for (const char* Name : {"A1", "A2", "A3", "A4"})
        Add(Docs, Name);
    Add(Parts[1]->Documents(), "B1");
    TkrList* Misc = Parts[0]->MiscDisbs();
    Add<TDisbursement>(Misc, "M1");
    TkrBillAttList* List = Bill.FillBillDocsList(true);
    Bill.FillBillMiscDisbsList(true);
    ASSERT_EQ(Descriptions(List), QStringList({"A1", "A2", "A3", "A4", "B1"}));
    // Makes A3 current so that its deletion has to clear the UI's current object.
    UI->SetCurrentObject(static_cast<TkrObj*>(Docs->GetItem(2)));
    // The items are looked up before anything is deleted, so indexes 2 and 0 mean A3 and A1. The
    // run is deliberately out of order and includes M1 from another list.
    Docs->DeleteItems({Docs->GetItem(2), Misc->GetItem(0), Docs->GetItem(0)}, true);
    EXPECT_EQ(Descriptions(Docs), QStringList({"A2", "A4"}));
    EXPECT_EQ(Descriptions(List), QStringList({"A2", "A4", "B1"}));
    EXPECT_TRUE(List->ReloadFlag());
    EXPECT_EQ(UI->CurrentObject(), nullptr);
    EXPECT_EQ(Descriptions(Misc), QStringList({"M1"})) << "an item of another list is passed over";
    // M1 was passed over, so this list lost no row and must not be marked stale.
    EXPECT_FALSE(Bill.BillMiscDisbsList()->ReloadFlag());
    EXPECT_EQ(Descriptions(Bill.FillBillDocsList(false)), QStringList({"A2", "A4", "B1"}));
}

} // namespace
