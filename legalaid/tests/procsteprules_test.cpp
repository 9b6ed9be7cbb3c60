// The event of a procedural step as the events window and the templates
// see it: its texts, its price from the case plan, the advocate named by
// the user (with the question whether to create one), the fee earner's
// work cache and the scan of the travel texts.

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/casefile/file.h"
#include "core/casefile/undohub.h"
#include "core/casefile/useredit.h"
#include "core/framework/krlist.h"
#include "core/model/casedetails.h"
#include "core/work/counsel.h"
#include "core/work/feeearner.h"
#include "legalaid/caseplan.h"
#include "legalaid/eventrates.h"
#include "legalaid/legalaidclasses.h"
#include "legalaid/legalaidui.h"
#include "legalaid/procstepevents.h"
#include "legalaid/tests/legalaidtesting.h"
#include "tests/support/recordingui.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"

#include <gtest/gtest.h>

namespace {

// Checks a step's event as part of a whole bill, where texts, prices and names depend on the case
// plan, the step and the bill's people. Each test changes the event or its plan and reads the
// result back through the event, the step's column, the fee earner's cache or the XML. Questions
// to the user are answered by a script set beforehand, and this recorder counts the notices sent
// to the windows. The bill has to be made after the classes are registered, because its plan and
// the step's event come from them.
class TLegalAidRecordingUI final : public TLegalAidUIService
{
public:
    // Installs itself and remembers the service it replaced, which the destructor puts back.
    // Recorders must therefore end in the reverse order of their creation; as local variables they
    // do.
    TLegalAidRecordingUI() { FPrevious = InstallLegalAidUIService(this); }
    ~TLegalAidRecordingUI() override { InstallLegalAidUIService(FPrevious); }
    int WorkChanged = 0;
    int Grew = 0;
    void FeeEarnerWorkChanged(TFeeEarner*) override { ++WorkChanged; }
    void PeopleListGrew(bool) override { ++Grew; }

private:
    TLegalAidUIService* FPrevious = nullptr;
};

class ProcStepRules : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // All four groups are registered before the bill exists. Without the legal-aid classes the
        // casts to TProcStepEvent and TCasePlan below would give null and stop the test.
        RegisterBillClasses();
        RegisterCaseFileClasses();
        RegisterUserEditClasses();
        RegisterLegalAidClasses();
        // The bill makes its case plan from the registered classes.
        BillOwner = std::make_unique<TBill>();
        auto* Part = static_cast<TPart*>(Bill().Parts()->Add(nullptr, -1));
        Step = static_cast<TProceduralStep*>(Part->ProceduralSteps()->Add(nullptr, -1));
        Event = dynamic_cast<TProcStepEvent*>(Step->Events());
        ASSERT_NE(Event, nullptr);
        Plan = dynamic_cast<TCasePlan*>(Bill().CaseDetails()->CasePlan());
        ASSERT_NE(Plan, nullptr);
    }

    TTestKarvell App;
    TScriptedPrompt Prompts;
    // Held by pointer because a plain member would be built before SetUp has registered the
    // classes. It is declared after the application and the prompts, so it is destroyed before
    // them.
    std::unique_ptr<TBill> BillOwner;
    TBill& Bill() { return *BillOwner; }
    // These three point at objects reached through the bill and are valid only as long as it
    // lives.
    TProceduralStep* Step = nullptr;
    TProcStepEvent* Event = nullptr;
    TCasePlan* Plan = nullptr;
};

TEST_F(ProcStepRules, ANewEventHasNoPrice)
{
    EXPECT_FALSE(Event->Enabled());
    // With nobody taking part the price is an empty text, not a zero amount, and the step's column
    // stays blank as well.
    EXPECT_EQ(Event->TotalStr(), QString());
    EXPECT_EQ(Step->DataString(cgcProcEvent, false, false), QString());
    EXPECT_EQ(Event->Solicitor()->AssignmentIndex(), -1);
    // An unassigned share shows X for its initials, while its name is empty.
    EXPECT_EQ(Event->Solicitor()->InitialsEx(), QStringLiteral("X"));
    EXPECT_EQ(Event->JuniorCounsel()->Name(), QString());
    // Without a bill there is no case plan to price from, so even an attendance comes to zero.
    TProcStepEvent Alone;
    Alone.Solicitor()->SetEventType(etAttendance);
    EXPECT_EQ(Alone.Total(), Currency()); // outside a bill
}

TEST_F(ProcStepRules, EventTypeTextsBothWays)
{
    TAdvocateEvent* Solicitor = Event->Solicitor();
    // The columns hold the solicitor's text under an ordinary plan, the solicitor's text under a
    // solicitor-advocate plan, and counsel's text. With counsel reads "Event" in the first, "With
    // Counsel" in the second, and is empty for counsel.
    const struct
    {
        TEventType Type;
        const char* Other;
        const char* Advocate;
        const char* Counsel;
    } Cases[] = {
        {etNone, "None", "None", "None"},
        {etAttendance, "Event", "Advocacy", "Event"},
        {etWithCounsel, "Event", "With Counsel", ""},
        {etNoAttendance, "No Attendance", "No Attendance", "None"},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(int(C.Type));
        // Set again for every row, because the previous row left the solicitor-advocate plan in
        // place.
        Plan->SetEventsCasePlanType(ecpLeaderJunior);
        Solicitor->SetEventType(C.Type);
        Event->JuniorCounsel()->SetEventType(C.Type);
        EXPECT_EQ(Solicitor->EventTypeStr(), QString::fromLatin1(C.Other));
        EXPECT_EQ(Event->JuniorCounsel()->EventTypeStrCounsel(), QString::fromLatin1(C.Counsel));
        Plan->SetEventsCasePlanType(ecpSolicitorAdvocateFAS);
        EXPECT_EQ(Solicitor->EventTypeStr(), QString::fromLatin1(C.Advocate));
    }
    // Input is matched without regard to case, and both names of an attendance are accepted
    // whatever the plan. Unknown text clears the type to etNone; it does not keep the earlier one.
    const std::pair<const char*, TEventType> Typed[] = {
        {"advocacy", etAttendance}, {"EVENT", etAttendance},     {"with counsel", etWithCounsel},
        {"No Attendance", etNoAttendance}, {"None/FAS", etNone}, {"rubbish", etNone},
    };
    for (const auto& [Text, Type] : Typed) {
        Solicitor->SetEventTypeStr(QString::fromLatin1(Text));
        EXPECT_EQ(Solicitor->EventType(), Type) << Text;
    }
    // With this flag on the step, a counsel without an event reads "None/FAS" in place of "None".
    Step->SetCounselFGF(true);
    Event->JuniorCounsel()->SetEventType(etNone);
    EXPECT_EQ(Event->JuniorCounsel()->EventTypeStrCounsel(), QStringLiteral("None/FAS"));
}

TEST_F(ProcStepRules, ThePriceFromThePlansSets)
{
    Plan->SolicitorEventRate(0)->SetEvent(Currency::FromPounds(100));
    Plan->SolicitorEventRate(0)->SetEventWithCounsel(Currency::FromPounds(60));
    Plan->JuniorEventRate(0)->SetEvent(Currency::FromPounds(40));
    // This becomes junior set 1, next to the set 0 that the plan already has.
    Plan->AddEventRate(ertJunior, true)->SetEvent(Currency::FromPounds(50));
    Event->SetProcEventType(petFinal);
    Event->Solicitor()->SetEventType(etAttendance);
    Event->JuniorCounsel()->SetEventType(etAttendance);
    Event->JuniorCounsel()->SetRateIndex(1);
    // The solicitor's 100 from set 0 plus the junior's 50 from set 1. The 40 in junior set 0 is
    // not used, because the junior's rate index is 1.
    EXPECT_EQ(Event->TotalStr(), QStringLiteral("£150.00"));
    // The step's Events column shows the same price.
    EXPECT_EQ(Step->DataString(cgcProcEvent, false, false), QStringLiteral("£150.00"));
    // With counsel, outside a solicitor-advocate plan: the event rate.
    Event->Solicitor()->SetEventType(etWithCounsel);
    EXPECT_EQ(Event->Total(), Currency::FromPounds(150));
    Plan->SetEventsCasePlanType(ecpSolicitorAdvocate);
    // Only now does the with-counsel rate apply: 60 for the solicitor and 50 for the junior.
    EXPECT_EQ(Event->Total(), Currency::FromPounds(110));
    // A set that no longer exists prices as nothing.
    Event->JuniorCounsel()->SetRateIndex(7);
    // The junior adds 0 and the solicitor's 60 remains, so a stale index lowers the total without
    // failing.
    EXPECT_EQ(Event->Total(), Currency::FromPounds(60));
}

TEST_F(ProcStepRules, NamingACounselWhoIsNotThere)
{
    TUndoUIService Undo;
    // History is switched on so that creating a counsel leaves an entry that can be counted below.
    Undo.SetEnableHistory(true);
    TUndoUIService* Previous = InstallUndoUIService(&Undo);
    TLegalAidRecordingUI Windows;
    TAdvocateEvent* Leader = Event->LeadingCounsel();

    // Refusing must change nothing: the share stays unassigned and no counsel is added to the
    // bill.
    Prompts.Script({TPromptAnswer::No});
    Leader->SetName(QStringLiteral("Jane Roe"));
    ASSERT_EQ(Prompts.Questions.size(), 1);
    EXPECT_EQ(Prompts.Questions[0], QStringLiteral("Do you want to create the counsel \"Jane Roe\"?"));
    EXPECT_EQ(Leader->AssignmentIndex(), -1);
    EXPECT_EQ(Bill().Counsel()->Count(), 0);

    // Counted just before the second attempt, so exactly one new entry can be put down to creating
    // Jane.
    const int Entries = kr::UserEdits().Count();
    Prompts.Script({TPromptAnswer::Yes});
    Leader->SetName(QStringLiteral("Jane Roe"));
    ASSERT_EQ(Bill().Counsel()->Count(), 1);
    auto* Jane = static_cast<TCounsel*>(Bill().Counsel()->GetItem(0));
    // The new counsel takes its leader flag from the share it was named in; the one made through
    // the junior share further down is not a leader.
    EXPECT_TRUE(Jane->CLS());
    EXPECT_TRUE(Jane->Leader());
    EXPECT_GE(Leader->AssignmentIndex(), 0);
    EXPECT_EQ(Leader->Name(), QStringLiteral("Jane Roe"));
    EXPECT_EQ(kr::UserEdits().Count(), Entries + 1);
    // The newest edit stands at position 0.
    EXPECT_EQ(kr::UserEditAt(0)->UndoType(), udAutoCreateCounsel);
    EXPECT_EQ(Windows.Grew, 1);

    // Naming another existing counsel marks the file changed.
    auto* John = static_cast<TCounsel*>(Bill().Counsel()->Add(nullptr, -1));
    John->SetDescription(QStringLiteral("John Doe"));
    // Created only now, so the recorded ChangeData comes from naming John and not from the steps
    // before.
    TRecordingUI Hub;
    Leader->SetName(QStringLiteral("John Doe"));
    EXPECT_EQ(Leader->Name(), QStringLiteral("John Doe"));
    EXPECT_TRUE(Hub.Calls.contains(QStringLiteral("ChangeData")));
    // Still the two questions asked about Jane, since John is already in the list and needs no
    // creating.
    EXPECT_EQ(Prompts.Questions.size(), 2);

    // While an undo runs the counsel is made without a question.
    Undo.SetUndoInProgress(true);
    Event->JuniorCounsel()->SetName(QStringLiteral("Sam Poe"));
    Undo.SetUndoInProgress(false);
    EXPECT_EQ(Prompts.Questions.size(), 2);
    EXPECT_EQ(Event->JuniorCounsel()->Name(), QStringLiteral("Sam Poe"));
    // Jane is at 0 and John at 1, so the counsel made during the undo is at 2.
    EXPECT_FALSE(static_cast<TCounsel*>(Bill().Counsel()->GetItem(2))->Leader());
    InstallUndoUIService(Previous);
}

TEST_F(ProcStepRules, TheSolicitorsFeeEarnerGainsWorkWithAnEvent)
{
    TLegalAidRecordingUI Windows;
    auto* FeeEarner = static_cast<TFeeEarner*>(Bill().FeeEarners()->Add(nullptr, -1));
    FeeEarner->SetDescription(QStringLiteral("Ann Smith"));
    TAdvocateEvent* Solicitor = Event->Solicitor();
    // The link is a position among the bill's work assignments, found here by the fee earner's
    // name.
    Solicitor->SetAssignmentIndex(Bill().FindWAIndex(QStringLiteral("Ann Smith")));
    ASSERT_GE(Solicitor->AssignmentIndex(), 0);
    EXPECT_EQ(Solicitor->Name(), QStringLiteral("Ann Smith"));
    EXPECT_FALSE(Solicitor->InitialsEx().isEmpty());
    // Clears the remembered answer, so the value checked next must come from the change of event
    // type.
    FeeEarner->ResetHasWorkCache();
    Solicitor->SetEventType(etAttendance);
    // The cache answers 1 for work and -1 for none, and each change of the solicitor's type sends
    // the windows one notice.
    EXPECT_EQ(FeeEarner->HasWorkCache(false), 1);
    EXPECT_EQ(Windows.WorkChanged, 1);
    Solicitor->SetEventType(etNone);
    EXPECT_EQ(FeeEarner->HasWorkCache(false), -1);
    EXPECT_EQ(Windows.WorkChanged, 2);
    // Counsel's shares leave the fee earners alone.
    Event->JuniorCounsel()->SetEventType(etAttendance);
    EXPECT_EQ(Windows.WorkChanged, 2);
}

TEST_F(ProcStepRules, TravelTextsAndKindsOutsideTheirTypes)
{
    TAdvocateEvent* Junior = Event->JuniorCounsel();
    Junior->SetTravelNetStr(QStringLiteral("12.5"));
    EXPECT_EQ(Junior->TravelNetStr(), QStringLiteral("12.50"));
    // Text that is no amount sets the value to zero and does not keep the earlier 12.50.
    Junior->SetTravelNetStr(QStringLiteral("lots"));
    EXPECT_EQ(Junior->TravelNet(), Currency());

    TXmlDocument Document;
    TXmlNode Root = Document.CreateRoot("Event");
    kr::test::WriteXml(*Event, Root);
    // A key may be left out when its value is the default, so the test changes it if it is there
    // and adds it if not. The solicitor's event type below is handled the same way.
    Root.FindChild("ProcEventType") ? Root.FindChild("ProcEventType").SetText(QStringLiteral("99"))
                                    : Root.AppendChild("ProcEventType").SetText(QStringLiteral("99"));
    TXmlNode Solicitor = Root.FindChild("SolicitorEvent");
    ASSERT_TRUE(Solicitor);
    (Solicitor.FindChild("EventType") ? Solicitor.FindChild("EventType") : Solicitor.AppendChild("EventType"))
        .SetText(QStringLiteral("40"));
    TProcStepEvent Read;
    kr::test::ReadXml(Read, Root);
    // Numbers outside the enumerations, 99 and 40 here, must not reach the event; it ends with the
    // values of a new one.
    EXPECT_EQ(Read.ProcEventType(), petInterim);
    EXPECT_EQ(Read.Solicitor()->EventType(), etNone);
}

TEST_F(ProcStepRules, AStepsXmlKeepsTheEventsOwnIdInItsChild)
{
    // Both objects need ids of their own first, as the test could not tell the two apart if they
    // were equal.
    Step->ItemAdded();
    Event->ItemAdded();
    ASSERT_NE(Step->krID(), Event->krID());
    Event->Solicitor()->SetEventType(etAttendance);
    TXmlDocument Document;
    TXmlNode Root = Document.CreateRoot("Step");
    kr::test::WriteXml(*Step, Root);
    EXPECT_EQ(Root.FindChild("KRID").Text(), QString::number(Step->krID()));
    const TXmlNode Own = Root.FindChild("StepEvent");
    ASSERT_TRUE(Own);
    EXPECT_EQ(Own.FindChild("KRID").Text(), QString::number(Event->krID()));
    // The step must hold a single id directly under it; the event's id appears only inside its
    // child.
    EXPECT_EQ(Root.FindChildren("KRID").size(), 1);

    TProceduralStep Read;
    kr::test::ReadXml(Read, Root);
    auto* ReadEvent = static_cast<TProcStepEvent*>(Read.Events());
    EXPECT_EQ(Read.krID(), Step->krID());
    EXPECT_EQ(ReadEvent->krID(), Event->krID());
    EXPECT_EQ(ReadEvent->Solicitor()->EventType(), etAttendance);

    // The older form, the event's keys among the step's: it still reads,
    // and the event takes an id of its own.
    TXmlDocument Older;
    // The older form is made from the current one by dropping the child. The event's keys must
    // therefore also be written among the step's, or the attendance could not be read back below.
    TXmlNode OldRoot = Older.CreateRoot("Step");
    kr::test::WriteXml(*Step, OldRoot);
    // Older programs wrote the event's id over the step's.
    OldRoot.RemoveChild(OldRoot.FindChild("StepEvent"));
    OldRoot.FindChild("KRID").SetText(QString::number(Event->krID()));
    TProceduralStep FromOld;
    kr::test::ReadXml(FromOld, OldRoot);
    auto* OldEvent = static_cast<TProcStepEvent*>(FromOld.Events());
    EXPECT_EQ(OldEvent->Solicitor()->EventType(), etAttendance);
    // The single stored id goes to the step. If the event took it too, two objects in one file
    // would share an id.
    EXPECT_NE(OldEvent->krID(), FromOld.krID());
}

} // namespace
