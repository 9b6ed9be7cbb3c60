// Pending work items in a real bill: their proposal cells, copies from
// another bill, the move into the bill with its counts, reasons and
// messages, the move of a budgeting edition file's work and the move of
// placed work back into pending work.
#include "windows/editors/pending/pendingmove.h"

#include "hub/tests/hubcasetest.h"
#include "core/bill/partwalk.h"
#include "core/model/party.h"
#include "core/work/costs.h"
#include "core/work/disbursementlist.h"
#include "core/work/feeearner.h"
#include "core/work/partywork.h"
#include "windows/editors/editorsdataclasses.h"
#include "windows/editors/pendingwork.h"

#include <stdexcept>

namespace {

// A bill with one described part, one party and one fee earner, the least that a pending item
// needs to find its destination. The tests build pending items with Att, run the move over AllAtts
// and look at where the items ended.
class PendingMove : public THubCaseTest
{
public:
    void SetUp() override
    {
        THubCaseTest::SetUp();
        RegisterEditorsDataClasses();
        Bill = Cur.Bill();
        PartAt(0)->SetDescription(QStringLiteral("Trial"));
        Expert = AddParty(QStringLiteral("Expert"));
        // The same name that Att gives its items, so their fee earner exists in the bill.
        auto* FE = static_cast<TFeeEarner*>(Bill->FeeEarners()->Add(nullptr, -1));
        FE->SetDescription(QStringLiteral("Ann"));
    }

    TParty* AddParty(const QString& Name)
    {
        auto* Party = static_cast<TParty*>(Bill->Parties()->Add(nullptr, -1));
        Party->SetDescription(Name);
        return Party;
    }
    // Adds a pending attendance with a proposed location but no proposed part, so a run has to
    // settle the part itself. Without a Party the proposed party is left unset, which matters only
    // for party work locations.
    TPendingAttendance* Att(TkrDataType Location, int32_t Time = 30, TParty* Party = nullptr)
    {
        auto* A = static_cast<TPendingAttendance*>(Bill->PendingAtts()->Add(nullptr, -1));
        A->SetProposedLocation(Location);
        A->SetTime(Time);
        A->SetFeeEarnerName(QStringLiteral("Ann"));
        if (Party)
            A->SetProposedPartyID(int32_t(Party->krID()));
        return A;
    }
    // Copies the pointers out of the list, because a run removes from PendingAtts the items it has
    // placed. Take a new copy for each run; the old one may still name items that have gone.
    QList<TPendingAttendance*> AllAtts() const
    {
        QList<TPendingAttendance*> List;
        for (int i = 0; i < Bill->PendingAtts()->Count(); ++i)
            List << static_cast<TPendingAttendance*>(Bill->PendingAtts()->GetItem(i));
        return List;
    }
    // A part's party work is looked up by the party's position in the bill's list, not by its ID.
    TPartyWork* WorkOf(TParty* Party, int Part = 0) const
    {
        return PartAt(Part)->PartyWorkAt(Bill->Parties()->IndexOf(Party));
    }

    // Both are borrowed: the bill is the current one, and the party belongs to the bill's list.
    TBill* Bill = nullptr;
    TParty* Expert = nullptr;
};

TEST_F(PendingMove, ProposalCellsReadAndTakeTypedText)
{
    // dtFiles is the value for "no location proposed", so all three cells start empty.
    TPendingAttendance* A = Att(dtFiles);
    for (int Col : {cgcProposedPart, cgcProposedLocation, cgcProposedParty})
        EXPECT_EQ(A->DataString(Col, false, true), QString()) << Col;
    struct Case
    {
        const char* Name;
        int Col;
        QString Typed;
        QString Shown;
    };
    // The cases share one item and run in order, so each refused text must also clear what an
    // earlier case stored: "nowhere" follows "bill", and "expert" follows an accepted "Expert".
    // Locations and parts match in any case, parties only exactly. An accepted location shows the
    // list's own name, not the typed text.
    const Case Cases[] = {
        {"location in any case", cgcProposedLocation, QStringLiteral("PARTY work standard letters OUT"),
         QStringLiteral("Party work standard letters out")},
        {"a list that is no location", cgcProposedLocation, QStringLiteral("bill"), QStringLiteral("Bills")},
        {"a text naming no list", cgcProposedLocation, QStringLiteral("nowhere"), QString()},
        {"part ignoring case", cgcProposedPart, QStringLiteral("part 1: TRIAL"), QStringLiteral("Part 1: Trial")},
        {"no such part", cgcProposedPart, QStringLiteral("Part 9: Appeal"), QString()},
        {"party exactly", cgcProposedParty, QStringLiteral("Expert"), QStringLiteral("Expert")},
        {"party in another case", cgcProposedParty, QStringLiteral("expert"), QString()},
    };
    for (const Case& C : Cases) {
        A->SaveCellData(C.Col, C.Typed);
        EXPECT_EQ(A->DataString(C.Col, false, true), C.Shown) << C.Name;
    }
    // Checks the stored value behind the cell: a known name gives its data type, and an unknown
    // one returns to dtFiles instead of keeping the earlier location.
    A->SaveCellData(cgcProposedLocation, QStringLiteral("party work standard letters out"));
    EXPECT_EQ(A->ProposedLocation(), dtPartyWorkStandardLOs);
    A->SaveCellData(cgcProposedLocation, QStringLiteral("nowhere"));
    EXPECT_EQ(A->ProposedLocation(), dtFiles);
    A->SaveCellData(cgcProposedPart, QStringLiteral("Part 1: Trial"));
    // The cell's text carries the part number, while the stored proposal leads to the part itself,
    // whose description is "Trial" alone.
    EXPECT_EQ(A->ProposedPartDescription(), QStringLiteral("Trial"));
    // A deleted part leaves its ID behind, read as nothing.
    const int32_t PartID = A->ProposedPartID();
    Bill->Parts()->Delete(0, true);
    EXPECT_EQ(A->ProposedPartID(), PartID);
    EXPECT_EQ(A->ProposedPartStr(), QString());
    // A location byte naming no data type shows nothing.
    A->SetProposedLocation(static_cast<TkrDataType>(250));
    EXPECT_EQ(A->ProposedLocationStr(), QString());
}

TEST_F(PendingMove, CopiesFromAnotherBillFindOrMakeTheirParty)
{
    // A second bill, whose part and party IDs mean nothing in the first. The import has to
    // translate them, the part to its imported copy and the party by its description.
    TBill Other;
    auto* Witness = static_cast<TParty*>(Other.Parties()->Add(nullptr, -1));
    Witness->SetDescription(QStringLiteral("Witness"));
    // The shortcut is set so that the test can see it carried over to the party made in the
    // receiving bill.
    Witness->SetShortCut(40);
    auto* SameName = static_cast<TParty*>(Other.Parties()->Add(nullptr, -1));
    // Differs from the receiving bill's "Expert" only in case, so it must be matched to that party
    // and not added as a new one.
    SameName->SetDescription(QStringLiteral("EXPERT"));
    auto* FromAtt = static_cast<TPendingAttendance*>(Other.PendingAtts()->Add(nullptr, -1));
    FromAtt->SetProposedLocation(dtPartyWorkAtts);
    FromAtt->SetProposedPartyID(int32_t(Witness->krID()));
    auto* FromDisb = static_cast<TPendingDisbursement*>(Other.PendingDisbs()->Add(nullptr, -1));
    FromDisb->SetProposedLocation(dtPartyWorkDisbs);
    FromDisb->SetProposedPartyID(int32_t(SameName->krID()));
    auto* OtherPart = static_cast<TPart*>(Other.Parts()->Add(nullptr, -1));
    FromAtt->SetProposedPartID(int32_t(OtherPart->krID()));
    FromDisb->SetProposedPartID(int32_t(OtherPart->krID()));

    // Imports the other bill's first part. It lands after "Trial", which is why the checks below
    // look for it at index 1.
    Bill->ImportParts(&Other, {0}, iptNone, false, true, false);
    ASSERT_EQ(Bill->PendingAtts()->Count(), 1);
    ASSERT_EQ(Bill->PendingDisbs()->Count(), 1);
    auto* A = static_cast<TPendingAttendance*>(Bill->PendingAtts()->GetItem(0));
    auto* D = static_cast<TPendingDisbursement*>(Bill->PendingDisbs()->GetItem(0));
    // The imported part, the location, and the party by description: made
    // with its shortcut, or found ignoring case.
    EXPECT_EQ(A->ProposedPartStr(), static_cast<TPart*>(Bill->Parts()->GetItem(1))->DescriptionWithPartNo());
    EXPECT_EQ(A->ProposedLocation(), dtPartyWorkAtts);
    EXPECT_EQ(A->ProposedPartyStr(), QStringLiteral("Witness"));
    EXPECT_EQ(TParty::PartyFromShortcut(40) != nullptr, true);
    // Compared by ID and not by name, which proves that the item points to the party that was
    // already there.
    EXPECT_EQ(D->ProposedPartyID(), int32_t(Expert->krID()));
    EXPECT_EQ(D->ProposedLocation(), dtPartyWorkDisbs);
    EXPECT_EQ(D->ProposedPartStr(), A->ProposedPartStr());
}

TEST_F(PendingMove, AMoveIntoPendingProposesWhereTheItemWas)
{
    // Makes the expert's work the current one before the hub's move, which is given a destination
    // and an item but no source.
    Cur.SetPartyWork(WorkOf(Expert));
    auto* Placed = static_cast<TAttendance*>(WorkOf(Expert)->Attendances()->Add(nullptr, -1));
    Placed->SetTime(12);
    ASSERT_TRUE(H.MoveOrCopyToLocation(dtPendingAtts, {Placed}, false));
    ASSERT_EQ(Bill->PendingAtts()->Count(), 1);
    auto* P = static_cast<TPendingAttendance*>(Bill->PendingAtts()->GetItem(0));
    // The proposal names the part, list and party the item came from, so a later move can put it
    // back.
    EXPECT_EQ(P->ProposedPartStr(), QStringLiteral("Part 1: Trial"));
    EXPECT_EQ(P->ProposedLocation(), dtPartyWorkAtts);
    EXPECT_EQ(P->ProposedPartyStr(), QStringLiteral("Expert"));
}

// Routine lists hold counts, with six minutes to one item. Time in minutes is therefore divided by
// 6 and refused when it does not divide evenly, while an item already of a letter class keeps its
// number as a count.
TEST_F(PendingMove, RoutineItemsBecomeCountsOrAreSkippedWithTheirReason)
{
    struct Case
    {
        const char* Name;
        int32_t Time;
        TRateClass Class;
        bool Moves;
        int32_t Count;
        // Whether the run must record that a time was not a multiple of 6.
        bool Reason1;
    };
    // 15 leaves a remainder and stays pending; 18 / 6 gives 3 calls; 2 letters stay 2, although 2
    // is no multiple of 6.
    const Case Cases[] = {
        {"15 minutes of preparation", 15, rcPreparation, false, 0, true},
        {"18 minutes of preparation", 18, rcPreparation, true, 3, false},
        {"already a count of letters", 2, rcLO, true, 2, false},
    };
    for (const Case& C : Cases) {
        // Both ends are emptied for each case, since the checks expect at most one placed item and
        // nothing left over from the case before.
        Bill->PendingAtts()->Clear();
        WorkOf(Expert)->StandardTelephoneCalls()->Clear();
        TPendingAttendance* A = Att(dtPartyWorkStandardTCs, 0, Expert);
        // The class is set before the time, so the number is recorded under the class that decides
        // whether it means minutes or a count.
        A->SetRateClass(C.Class);
        A->SetTime(C.Time);
        kr::TPendingMoveRun Run;
        kr::MovePendingAttendances(*Bill, AllAtts(), Run);
        EXPECT_EQ(Run.Moved, C.Moves ? 1 : 0) << C.Name;
        EXPECT_EQ(Run.ReasonNotMultipleOf6, C.Reason1) << C.Name;
        TkrList* Calls = WorkOf(Expert)->StandardTelephoneCalls();
        ASSERT_EQ(Calls->Count(), C.Moves ? 1 : 0) << C.Name;
        if (C.Moves) {
            auto* Placed = static_cast<TAttendance*>(Calls->GetItem(0));
            EXPECT_EQ(Placed->Time(), C.Count) << C.Name;
            // The destination list decides the class: preparation and letters alike become
            // telephone calls there.
            EXPECT_EQ(Placed->RateClass(), rcTC) << C.Name;
            // What is placed is an ordinary attendance, not the pending item itself.
            EXPECT_EQ(Placed->ClassType().ClassName(), QStringLiteral("TAttendance")) << C.Name;
        }
    }
    // Two identical items combine when asked, else stay two.
    for (const bool Combine : {true, false}) {
        Bill->PendingAtts()->Clear();
        WorkOf(Expert)->StandardTelephoneCalls()->Clear();
        // 12 and 18 minutes are 2 and 3 calls. Combined they are one item of 5; otherwise each
        // keeps its own row.
        Att(dtPartyWorkStandardTCs, 12, Expert);
        Att(dtPartyWorkStandardTCs, 18, Expert);
        kr::TPendingMoveRun Run;
        Run.CombineRoutines = Combine;
        kr::MovePendingAttendances(*Bill, AllAtts(), Run);
        TkrList* Calls = WorkOf(Expert)->StandardTelephoneCalls();
        ASSERT_EQ(Calls->Count(), Combine ? 1 : 2);
        if (Combine)
            EXPECT_EQ(static_cast<TAttendance*>(Calls->GetItem(0))->Time(), 5);
    }
}

TEST_F(PendingMove, DestinationsArePartsStepsAndPartyWork)
{
    // Without a proposed part: the one part; a step made for a new date and
    // found again for the same date; party work needs its party.
    TPendingAttendance* First = Att(dtProcStepAtts);
    First->SetDate(QStringLiteral("01/02/2024"));
    TPendingAttendance* Second = Att(dtProcStepAtts);
    Second->SetDate(QStringLiteral("01/02/2024"));
    // Three items that cannot be placed, each for its own reason: party work without a party, a
    // value naming no data type, and a list that is no destination for work.
    Att(dtPartyWorkAtts);
    Att(static_cast<TkrDataType>(250));
    Att(dtBills);
    kr::TPendingMoveRun Run;
    kr::MovePendingAttendances(*Bill, AllAtts(), Run);
    EXPECT_EQ(Run.Moved, 2);
    EXPECT_EQ(Run.Skipped, 3);
    // One step for two items: the first item made it, and the second found it by its date.
    ASSERT_EQ(PartAt(0)->ProceduralSteps()->Count(), 1);
    auto* Step = static_cast<TProceduralStep*>(PartAt(0)->ProceduralSteps()->GetItem(0));
    EXPECT_EQ(Step->Attendances()->Count(), 2);
    EXPECT_EQ(Step->Date(), QStringLiteral("01/02/2024"));
    // The message counts both groups and uses the plural for each.
    EXPECT_EQ(kr::PendingMoveMessage(Run),
              QStringLiteral("2 items moved to their new location. 3 items skipped due to insufficient location "
                             "information."));

    // Two parts and no proposal: skipped; no part at all: one is made.
    Bill->PendingAtts()->Clear();
    // With a second part the choice is no longer clear, so an item without a proposed part has to
    // be skipped.
    Bill->Parts()->Add(nullptr, -1);
    Att(dtDocuments);
    kr::TPendingMoveRun Two;
    kr::MovePendingAttendances(*Bill, AllAtts(), Two);
    EXPECT_EQ(Two.Skipped, 1);
    // The item skipped above is still pending and is used again, now in a bill with no part at
    // all.
    Bill->Parts()->Clear();
    kr::TPendingMoveRun None;
    kr::MovePendingAttendances(*Bill, AllAtts(), None);
    EXPECT_EQ(None.Moved, 1);
    ASSERT_EQ(Bill->Parts()->Count(), 1);
    EXPECT_EQ(PartAt(0)->Documents()->Count(), 1);
    // A single item takes the singular wording, and the sentence about skipped items is left out
    // when none were skipped.
    EXPECT_EQ(kr::PendingMoveMessage(None), QStringLiteral("1 item moved to its new location."));
}

TEST_F(PendingMove, MessagesNameTheRoutineReasonsInOrder)
{
    // The run is filled in by hand, so only the wording is tested. Zero moved items take the
    // plural and one skipped item the singular. The reasons follow after an empty line, the
    // multiples of 6 before the disbursements whatever order the flags were set in, and the advice
    // about the long lists comes last.
    kr::TPendingMoveRun Run;
    Run.Skipped = 1;
    Run.ReasonDisbursements = Run.ReasonNotMultipleOf6 = true;
    EXPECT_EQ(kr::PendingMoveMessage(Run),
              QStringLiteral("0 items moved to their new location. 1 item skipped due to insufficient location "
                             "information.\n\nRoutine items can only be added if the time recorded is in multiples "
                             "of 6.\nRoutine items cannot be added if they contain disbursements.\nYou could move them "
                             "to the \"long\" lists instead."));
}

TEST_F(PendingMove, CopRoutineLettersAskOnceARun)
{
    // The question depends on the bill's type, so the type is set before the run. Six minutes is
    // one whole letter, so neither item can be skipped for its time.
    Bill->SetShowCLSIP(btIP);
    Att(dtPartyWorkStandardRLOs, 6, Expert);
    Att(dtPartyWorkStandardRLOs, 6, Expert);
    Prompts.Script({TPromptAnswer::No});
    kr::TPendingMoveRun Run;
    kr::MovePendingAttendances(*Bill, AllAtts(), Run);
    // Two items raise one question: the first answer holds for the rest of the run, and No skips
    // both.
    ASSERT_EQ(Prompts.Questions.size(), 1);
    EXPECT_TRUE(Prompts.Questions[0].startsWith(QStringLiteral("At least one of the items has a destination")));
    EXPECT_TRUE(Prompts.Questions[0].endsWith(QStringLiteral("Move these items anyway?")));
    EXPECT_EQ(Run.Skipped, 2);
    Prompts.Script({TPromptAnswer::Yes});
    // The answer is kept with the run, not the bill, so a new run asks again. Both items are still
    // pending after the No, and now both move.
    kr::TPendingMoveRun Again;
    kr::MovePendingAttendances(*Bill, AllAtts(), Again);
    EXPECT_EQ(Prompts.Questions.size(), 2);
    EXPECT_EQ(Again.Moved, 2);
}

// What a run placed leaves pending work, the rest in its order with the
// current item a delete of each would leave; a run stopped by an error
// still takes out what it had placed, so nothing is both placed and
// pending.
TEST_F(PendingMove, AMoveTakesOutWhatItPlacedAndOnlyThat)
{
    // The times serve as labels for the items: 6, 18 and 30 can be placed, while 12 has no
    // location and 24 a location that names no data type.
    Att(dtDocuments, 6);
    Att(dtFiles, 12);
    Att(dtDocuments, 18);
    Att(static_cast<TkrDataType>(250), 24);
    Att(dtDocuments, 30);
    // The last item is current, and it is one of those that will be moved.
    Bill->PendingAtts()->SetCurrentItemIndex(4);
    kr::TPendingMoveRun Run;
    kr::MovePendingAttendances(*Bill, AllAtts(), Run);
    EXPECT_EQ(Run.Moved, 3);
    ASSERT_EQ(Bill->PendingAtts()->Count(), 2);
    EXPECT_EQ(AllAtts()[0]->Time(), 12);
    EXPECT_EQ(AllAtts()[1]->Time(), 24);
    // Index 4 falls to 2 as the two placed items before it go, then to 1 when the current item
    // goes too and nothing follows it.
    EXPECT_EQ(Bill->PendingAtts()->CurrentItemIndex(), 1);
    TkrList* Docs = PartAt(0)->Documents();
    ASSERT_EQ(Docs->Count(), 3);
    // The placed items keep their order: 6, 18, 30.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(static_cast<TAttendance*>(Docs->GetItem(i))->Time(), 6 + 12 * i);

    Bill->PendingAtts()->Clear();
    // Enough items that some are still waiting when the run is stopped.
    for (int i = 0; i < 60; ++i)
        Att(dtDocuments, 6);
    kr::TPendingMoveRun Stopped;
    // A report of 1 passes and the next higher one throws. The counts below show that 51 items had
    // been placed by then.
    Stopped.Progress = [](int Done) {
        if (Done > 1)
            throw std::runtime_error("stopped");
    };
    EXPECT_THROW(kr::MovePendingAttendances(*Bill, AllAtts(), Stopped), std::runtime_error);
    // The 3 documents of the first run are still there. The 51 placed before the error have left
    // pending work and the other 9 remain, so the two counts together account for every item.
    EXPECT_EQ(Docs->Count(), 3 + 51);
    EXPECT_EQ(Bill->PendingAtts()->Count(), 60 - 51);
}

TEST_F(PendingMove, BudgetingWorkBecomesPendingForItsPart)
{
    // Two parts with different times, 6 and 12 minutes, so an item proposed for the wrong part
    // would show.
    Bill->Parts()->Add(nullptr, -1);
    for (int p = 0; p < 2; ++p) {
        static_cast<TAttendance*>(PartAt(p)->Documents()->Add(nullptr, -1))->SetTime(6 * (p + 1));
        PartAt(p)->MiscDisbs()->Add(nullptr, -1);
    }
    kr::MoveBudgetWorkToPending(*Bill);
    ASSERT_EQ(Bill->PendingAtts()->Count(), 2);
    ASSERT_EQ(Bill->PendingDisbs()->Count(), 2);
    for (int p = 0; p < 2; ++p) {
        // The work is moved and not copied: the part's documents are empty afterwards.
        EXPECT_EQ(PartAt(p)->Documents()->Count(), 0);
        auto* A = static_cast<TPendingAttendance*>(Bill->PendingAtts()->GetItem(p));
        EXPECT_EQ(A->ProposedPartID(), int32_t(PartAt(p)->krID()));
        // Only the part is proposed. The location stays at the value for none, as the budgeting
        // edition has no locations.
        EXPECT_EQ(A->ProposedLocation(), dtFiles);
        EXPECT_EQ(A->Time(), 6 * (p + 1));
        EXPECT_EQ(static_cast<TPendingDisbursement*>(Bill->PendingDisbs()->GetItem(p))->ProposedPartID(),
                  int32_t(PartAt(p)->krID()));
    }
    // In the budgeting edition they all go back whatever their location.
    App.SetBudgetEdition(true);
    kr::TPendingMoveRun Run;
    // This flag makes the run ignore the location. Without it items at dtFiles are skipped, as in
    // the test above of what a move takes out.
    Run.BudgetEdition = true;
    kr::MovePendingAttendances(*Bill, AllAtts(), Run);
    EXPECT_EQ(Run.Moved, 2);
    // Each item returned to its own part, so the second part has one document and not two.
    EXPECT_EQ(PartAt(1)->Documents()->Count(), 1);
}

TEST_F(PendingMove, PlacedWorkGoesBackProposedForWhereItWas)
{
    // Work in a procedural step belongs to no party, unlike the calls below, so the two kinds of
    // proposal can be compared.
    auto* Step = static_cast<TProceduralStep*>(PartAt(0)->ProceduralSteps()->Add(nullptr, -1));
    Step->Attendances()->Add(nullptr, -1);
    auto* Calls = static_cast<TAttendance*>(WorkOf(Expert)->StandardTelephoneCalls()->Add(nullptr, -1));
    Calls->SetRateClass(rcTC);
    // With the telephone class set, 3 is a number of calls and not minutes.
    Calls->SetTime(3);
    // The moved items' texts go with them into their pending copies.
    Calls->SetDescription(QStringLiteral("Calls to the expert"));
    Calls->SetDocRef(QStringLiteral("E/12"));
    PartAt(0)->MiscDisbs()->Add(nullptr, -1);
    PartAt(0)->MiscDisbs()->Add(nullptr, -1);

    kr::TMoveToPendingChoice Choice;
    Choice.Parts = {PartAt(0)};
    Choice.Parties = {Expert};
    // Every kind of work is chosen, both outside and inside party work, so only the lists of parts
    // and parties limit what is moved.
    std::fill(std::begin(Choice.NonPartyWork), std::end(Choice.NonPartyWork), true);
    std::fill(std::begin(Choice.PartyWork), std::end(Choice.PartyWork), true);
    const kr::TMoveToPendingCounts Counts = kr::MoveToPending(*Bill, Choice);
    EXPECT_EQ(kr::MoveToPendingMessage(Counts), QStringLiteral("2 attendances and 2 disbursements moved to Pending Work"));
    // The step itself stays in the part; only the attendance inside it was moved.
    EXPECT_EQ(PartAt(0)->ProceduralSteps()->Count(), 1);
    auto* StepAtt = static_cast<TPendingAttendance*>(Bill->PendingAtts()->GetItem(0));
    EXPECT_EQ(StepAtt->ProposedLocation(), dtProcStepAtts);
    // Zero means that no party is proposed.
    EXPECT_EQ(StepAtt->ProposedPartyID(), 0);
    auto* Call = static_cast<TPendingAttendance*>(Bill->PendingAtts()->GetItem(1));
    EXPECT_EQ(Call->ProposedLocation(), dtPartyWorkStandardTCs);
    EXPECT_EQ(Call->ProposedPartyID(), int32_t(Expert->krID()));
    EXPECT_EQ(Call->Time(), 3);
    EXPECT_EQ(Call->RateClass(), rcTC);
    EXPECT_EQ(Call->Description(), QStringLiteral("Calls to the expert"));
    EXPECT_EQ(Call->DocRef(), QStringLiteral("E/12"));
    // The same choice again finds nothing, since the first move emptied the chosen lists.
    EXPECT_EQ(kr::MoveToPendingMessage(kr::MoveToPending(*Bill, Choice)), QStringLiteral("No items moved to Pending Work"));
    // A kind with a count of zero is left out of the message.
    EXPECT_EQ(kr::MoveToPendingMessage({1, 0}), QStringLiteral("1 attendances moved to Pending Work"));

    // And back: the count stays a count.
    kr::TPendingMoveRun Run;
    // Only this one item is given to the run. Its 3 is no multiple of 6, yet it is placed
    // unchanged because its class marks it as a count already; its description also survives both
    // moves.
    kr::MovePendingAttendances(*Bill, {Call}, Run);
    ASSERT_EQ(WorkOf(Expert)->StandardTelephoneCalls()->Count(), 1);
    EXPECT_EQ(static_cast<TAttendance*>(WorkOf(Expert)->StandardTelephoneCalls()->GetItem(0))->Time(), 3);
    EXPECT_EQ(static_cast<TAttendance*>(WorkOf(Expert)->StandardTelephoneCalls()->GetItem(0))->Description(),
              QStringLiteral("Calls to the expert"));
}

} // namespace
