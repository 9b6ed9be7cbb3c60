// The advocates of a procedural step's event follow the bill's assignments:
// removing an assignment unassigns the advocate linked to it and moves the
// later links down, and merging two people moves the advocate with the work.
// They follow the case plan's rate sets too when another file is merged in.

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/work/counsel.h"
#include "core/work/feeearner.h"
#include "core/model/casedetails.h"
#include "legalaid/caseplan.h"
#include "legalaid/eventrates.h"
#include "legalaid/legalaidclasses.h"
#include "legalaid/procstepevents.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"

#include <gtest/gtest.h>

namespace {

class ProcStepEventAssignments : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterBillClasses();
        RegisterLegalAidClasses();
        auto* Part = static_cast<TPart*>(Bill.Parts()->Add(nullptr, -1));
        for (int i = 0; i < 3; ++i) {
            Bill.FeeEarners()->Add(nullptr, -1);
            Bill.Counsel()->Add(nullptr, -1);
        }
        auto* Step = static_cast<TProceduralStep*>(Part->ProceduralSteps()->Add(nullptr, -1));
        Event = dynamic_cast<TProcStepEvent*>(Step->Events());
        ASSERT_NE(Event, nullptr);
        Event->Solicitor()->SetAssignmentIndex(1);
        Event->JuniorCounsel()->SetAssignmentIndex(2);
        Event->LeadingCounsel()->SetAssignmentIndex(0);
    }
    QList<int> Links() const
    {
        return {Event->Solicitor()->AssignmentIndex(), Event->JuniorCounsel()->AssignmentIndex(),
                Event->LeadingCounsel()->AssignmentIndex()};
    }

    TTestKarvell App;
    TScriptedPrompt Prompts;
    TBill Bill;
    TProcStepEvent* Event = nullptr;
};

TEST_F(ProcStepEventAssignments, RemovingAnAssignmentUnassignsItsAdvocateAndMovesTheLaterOnesDown)
{
    Bill.WorkAssignments()->Delete(1, true, true);
    EXPECT_EQ(Links(), QList<int>({-1, 2, 0}));
    Bill.CounselAssignments()->Delete(1, true, true);
    EXPECT_EQ(Links(), QList<int>({-1, 1, 0}));
    Bill.CounselAssignments()->Delete(0, true, true);
    EXPECT_EQ(Links(), QList<int>({-1, 0, -1}));
}

TEST_F(ProcStepEventAssignments, MergingPeopleMovesTheAdvocatesWithTheWork)
{
    // Fee earner 1 into fee earner 2: the solicitor ends on the kept
    // assignment, which is position 1 once the merged one has gone.
    auto FE = [&](int i) { return static_cast<TFeeEarner*>(Bill.FeeEarners()->ItemAt(i)); };
    FE(2)->Merge(FE(1));
    EXPECT_EQ(Links(), QList<int>({1, 2, 0}));
    auto Counsel = [&](int i) { return static_cast<TCounsel*>(Bill.Counsel()->ItemAt(i)); };
    Counsel(0)->Merge(Counsel(2));
    EXPECT_EQ(Links(), QList<int>({1, 0, 0}));
}

// Two files, each with a plan of its own rate sets and steps on them: after
// the merge every incoming event is priced from the set it named in its own
// file, wherever that set now lies, and this file's events keep theirs.
TEST_F(ProcStepEventAssignments, MergedFileEventsFollowTheirRateSets)
{
    auto PlanOf = [](TBill& B) { return dynamic_cast<TCasePlan*>(B.CaseDetails()->CasePlan()); };
    auto AddStep = [](TBill& B, TEventType Solicitor, int SolicitorSet, int JuniorSet, int LeaderSet) {
        auto* Part = B.Parts()->Count() ? static_cast<TPart*>(B.Parts()->ItemAt(0))
                                         : static_cast<TPart*>(B.Parts()->Add(nullptr, -1));
        auto* Step = static_cast<TProceduralStep*>(Part->ProceduralSteps()->Add(nullptr, -1));
        auto* E = dynamic_cast<TProcStepEvent*>(Step->Events());
        E->SetProcEventType(petFinal);
        E->Solicitor()->SetEventType(Solicitor);
        E->Solicitor()->SetRateIndex(SolicitorSet);
        E->JuniorCounsel()->SetEventType(etAttendance);
        E->JuniorCounsel()->SetRateIndex(JuniorSet);
        E->LeadingCounsel()->SetEventType(etAttendance);
        E->LeadingCounsel()->SetRateIndex(LeaderSet);
        return E;
    };
    auto Pounds = [](int n) { return Currency::FromPounds(n); };
    // Made once the legal-aid classes are registered, so with a plan.
    TBill Into;

    // This file: solicitor sets 100, 110; junior 10, 20; leader 1.
    TCasePlan* Own = PlanOf(Into);
    ASSERT_NE(Own, nullptr);
    Own->SolicitorEventRate(0)->SetEvent(Pounds(100));
    Own->AddEventRate(ertSolicitor, true)->SetEvent(Pounds(110));
    Own->JuniorEventRate(0)->SetEvent(Pounds(10));
    Own->AddEventRate(ertJunior, true)->SetEvent(Pounds(20));
    Own->LeaderEventRate(0)->SetEvent(Pounds(1));
    TProcStepEvent* Kept = AddStep(Into, etAttendance, 1, 1, 0);
    const Currency KeptTotal = Kept->Total();
    EXPECT_EQ(KeptTotal, Pounds(110 + 20 + 1));

    // The other file: solicitor sets 0 (no amount), 140, 160; junior 30,
    // 70; leader 2, 5, 9.
    TBill Other;
    TCasePlan* Theirs = PlanOf(Other);
    Theirs->AddEventRate(ertSolicitor, true)->SetEvent(Pounds(140));
    Theirs->AddEventRate(ertSolicitor, true)->SetEvent(Pounds(160));
    Theirs->JuniorEventRate(0)->SetEvent(Pounds(30));
    Theirs->AddEventRate(ertJunior, true)->SetEvent(Pounds(70));
    Theirs->LeaderEventRate(0)->SetEvent(Pounds(2));
    Theirs->AddEventRate(ertLeader, true)->SetEvent(Pounds(5));
    Theirs->AddEventRate(ertLeader, true)->SetEvent(Pounds(9));
    TProcStepEvent* A = AddStep(Other, etAttendance, 2, 1, 2);
    TProcStepEvent* B = AddStep(Other, etNone, 0, 0, 1);
    EXPECT_EQ(A->Total(), Pounds(160 + 70 + 9));

    const int PartsBefore = Into.Parts()->Count();
    Into.Merge(&Other);

    ASSERT_EQ(Into.Parts()->Count(), PartsBefore + 1);
    ASSERT_EQ(Own->SolicitorEventsRates().size(), 4u);
    ASSERT_EQ(Own->JuniorEventsRates().size(), 3u);
    ASSERT_EQ(Own->LeaderEventsRates().size(), 3u);
    // Each share names the set it named before, now appended.
    const struct
    {
        TProcStepEvent* Event;
        int Solicitor, Junior, Leader;
    } Expected[] = {{Kept, 1, 1, 0}, {A, 3, 2, 2}, {B, 0, 0, 1}};
    for (const auto& E : Expected) {
        EXPECT_EQ(E.Event->FindOwner(u"TBill"), &Into);
        EXPECT_EQ(E.Event->Solicitor()->RateIndex(), E.Solicitor);
        EXPECT_EQ(E.Event->JuniorCounsel()->RateIndex(), E.Junior);
        EXPECT_EQ(E.Event->LeadingCounsel()->RateIndex(), E.Leader);
    }
    EXPECT_EQ(Kept->Total(), KeptTotal);
    EXPECT_EQ(A->Total(), Pounds(160 + 70 + 9));
    // The first sets were merged: this file's own amounts stay.
    EXPECT_EQ(B->Total(), Pounds(10 + 5));
    EXPECT_EQ(B->Solicitor()->EventType(), etNone);
    EXPECT_EQ(Own->JuniorEventRate(0)->Event(), Pounds(10));
}

} // namespace
