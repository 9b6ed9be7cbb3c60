// The case plan's rules: event-rate lookups and rate sets (copied and
// merged by position), the texts the templates print, what it reads from
// its case and bill, and its scan.

#include "core/bill/bill.h"
#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/framework/krlist.h"
#include "core/framework/ui.h"
#include "core/framework/windowtypes.h"
#include "core/model/caseparty.h"
#include "core/model/casedetails.h"
#include "core/model/court.h"
#include "core/model/krdate.h"
#include "core/model/matter.h"
#include "core/model/modelclasses.h"
#include "core/work/counsel.h"
#include "core/bill/partoptions.h"
#include "legalaid/caseplan.h"
#include "legalaid/caseplanschedules.h"
#include "legalaid/claim1.h"
#include "legalaid/eventrates.h"
#include "legalaid/legalaidclasses.h"
#include "legalaid/procstepevents.h"
#include "tests/support/recordingui.h"
#include "tests/support/testkarvell.h"

#include <gtest/gtest.h>

namespace {

// Registers the model, case file and legal aid classes before each test. App is a member, so the
// test application exists before SetUp runs and outlives the test's locals. Tests that use this
// fixture directly make plans belonging to no bill; CasePlanInACase adds a current file.
class CasePlanRules : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterModelClasses();
        RegisterCaseFileClasses();
        RegisterLegalAidClasses();
    }
    TTestKarvell App;
};

TEST_F(CasePlanRules, EventRatesByPositionKindAndAttendance)
{
    TCasePlan Plan;
    // Set 0 is written without having been added: a new plan answers for position 0 of all three
    // kinds, and AddEventRate puts its set behind that one. So the leaders' added set of 300.00 is
    // position 1, while set 0 takes its 200.00 afterwards.
    Plan.SolicitorEventRate(0)->SetNoAttendance(Currency::FromPounds(15));
    Plan.SolicitorEventRate(0)->SetUnderRun(Currency::FromPounds(25));
    Plan.JuniorEventRate(0)->SetEvent(Currency::FromPounds(50));
    auto* Second = static_cast<TCounselEventRate*>(Plan.AddEventRate(ertLeader, true));
    Second->SetEvent(Currency::FromPounds(300));
    Plan.LeaderEventRate(0)->SetEvent(Currency::FromPounds(200));

    // A lookup that finds no rate gives a zero amount and does not fail: the junior's set has none
    // for not attending, position 5 lies past the end and -1 before the start.
    EXPECT_EQ(Plan.EventRates(0, ertJunior, etoNoAttendance), Currency());
    EXPECT_EQ(Plan.EventRates(0, ertJunior, etoEvent), Currency::FromPounds(50));
    EXPECT_EQ(Plan.EventRates(5, ertJunior, etoEvent), Currency());
    EXPECT_EQ(Plan.EventRates(-1, ertSolicitor, etoNoAttendance), Currency());
    // Both calls pass the same attendance, so the kind of event decides: petUnderRun takes the
    // 25.00 under-run rate ahead of the 15.00 for not attending, and petFinal leaves the 15.00.
    EXPECT_EQ(Plan.EventRates(0, ertSolicitor, etNoAttendance, petUnderRun), Currency::FromPounds(25));
    EXPECT_EQ(Plan.EventRates(0, ertSolicitor, etNoAttendance, petFinal), Currency::FromPounds(15));
    EXPECT_EQ(Plan.EventRatesStr(0, ertSolicitor, etoNone), QString());
    EXPECT_EQ(Plan.EventRatesStr(1, ertLeader, etAttendance, petCMC), QStringLiteral("300.00"));

    // By a step's event: the advocate's set, or the first when forced.
    TProcStepEvent Event;
    Event.LeadingCounsel()->SetEventType(etAttendance);
    // The index is a position among the plan's leader sets: 1 is the 300.00 added above, which the
    // forced lookup passes over for the 200.00 at position 0.
    Event.LeadingCounsel()->SetRateIndex(1);
    Event.SetProcEventType(petFinal);
    EXPECT_EQ(Plan.EventRates(&Event, ertLeader, false), Currency::FromPounds(300));
    EXPECT_EQ(Plan.EventRates(&Event, ertLeader, true), Currency::FromPounds(200));
    EXPECT_EQ(Plan.EventRatesStr(&Event, ertJunior, false), QString()); // junior did not attend
    EXPECT_EQ(Plan.EventRates(nullptr, ertLeader, false), Currency());
}

TEST_F(CasePlanRules, CopiesAndMergesOfTheRateSetsByPosition)
{
    TCasePlan Source;
    Source.SolicitorEventRate(0)->SetEvent(Currency::FromPounds(100));
    Source.AddEventRate(ertSolicitor, true)->SetEvent(Currency::FromPounds(120));

    // A copy onto a plan with sets of its own holds the source's.
    TCasePlan Target;
    // The target gets four solicitor sets, its own first and three more, and two junior sets.
    // Assign therefore has to drop the surplus, four becoming two and two becoming one; writing
    // over the matching positions alone would leave old sets behind.
    for (int i = 0; i < 3; ++i)
        Target.AddEventRate(ertSolicitor, true);
    Target.AddEventRate(ertJunior, true);
    Target.Assign(&Source);
    ASSERT_EQ(Target.SolicitorEventsRates().size(), 2u);
    EXPECT_EQ(Target.SolicitorEventRate(1)->Event(), Currency::FromPounds(120));
    EXPECT_EQ(Target.JuniorEventsRates().size(), 1u);

    // A merged first set of zeros keeps this plan's amounts; the rest is
    // appended, and a step event of the other plan naming its set 1 now
    // names where that set lies.
    TCasePlan Own;
    Own.SolicitorEventRate(0)->SetEvent(Currency::FromPounds(100));
    Own.AddEventRate(ertSolicitor, true)->SetEvent(Currency::FromPounds(110));
    TCasePlan Zeros;
    // This first set has an over-run but no event amount, so the merge must go amount by amount:
    // the zero event leaves the 100.00 alone, while the 30.00 fills an over-run that was zero.
    Zeros.SolicitorEventRate(0)->SetOverRun(Currency::FromPounds(30));
    Zeros.AddEventRate(ertSolicitor, true)->SetEvent(Currency::FromPounds(140));
    Own.Merge(&Zeros);
    EXPECT_EQ(Own.SolicitorEventRate(0)->EventStr(), QStringLiteral("100.00"));
    EXPECT_EQ(Own.SolicitorEventRate(0)->OverRun(), Currency::FromPounds(30));
    ASSERT_EQ(Own.SolicitorEventsRates().size(), 3u);
    EXPECT_EQ(Own.MergedRatePosition(ertSolicitor, 0), 0);
    // The other plan's second set was appended behind 100.00 and 110.00, so its position 1 is now
    // 2. A step event left at 1 would be priced at 110.00 in place of 140.00.
    EXPECT_EQ(Own.MergedRatePosition(ertSolicitor, 1), 2);
    EXPECT_EQ(Own.EventRates(Own.MergedRatePosition(ertSolicitor, 1), ertSolicitor, etoEvent),
              Currency::FromPounds(140));
    // The other plan had no second junior set, so nothing was moved and the position comes back as
    // given.
    EXPECT_EQ(Own.MergedRatePosition(ertJunior, 1), 1);
}

TEST_F(CasePlanRules, RemovingASetStopsTheTotalsAndKeepsTheFirst)
{
    TRecordingUI Hub;
    TCasePlan Plan;
    EXPECT_FALSE(Plan.RemoveEventRate(ertJunior, 0));
    Plan.AddEventRate(ertJunior, true)->SetEvent(Currency::FromPounds(1));
    Plan.AddEventRate(ertJunior, true)->SetEvent(Currency::FromPounds(2));
    // Forgets what the additions recorded, so that value(0) below is the first call made by the
    // removal itself.
    Hub.Calls.clear();
    EXPECT_TRUE(Plan.RemoveEventRate(ertJunior, 1));
    EXPECT_EQ(Hub.Calls.value(0), QStringLiteral("StopCalcThread"));
    EXPECT_TRUE(Hub.Calls.contains(QStringLiteral("ChangeData")));
    // The sets were a blank one, 1.00 and 2.00. Taking out position 1 moves the 2.00 down from 2
    // to 1, so a position held from before a removal may name another set, or none.
    ASSERT_EQ(Plan.JuniorEventsRates().size(), 2u);
    EXPECT_EQ(Plan.JuniorEventRate(1)->Event(), Currency::FromPounds(2));
    EXPECT_FALSE(Plan.RemoveEventRate(ertJunior, 2));
}

TEST_F(CasePlanRules, TextsOfThePlan)
{
    TRecordingUI Hub;
    TCasePlan Plan;
    // Zero prints as nothing and not as "0%", so it reads as no figure given.
    const std::pair<int, const char*> Chances[] = {{0, ""}, {60, "60%"}, {100, "100%"}};
    for (const auto& [Value, Text] : Chances) {
        Plan.SetLiabilitySuccess(Value);
        EXPECT_EQ(Plan.LiabilitySuccessStr(), QString::fromLatin1(Text));
    }
    const std::pair<TClaim1Bool, const char*> Answers[] = {{cbYes, "Yes"}, {cbNo, "No"}, {cbUnknown, ""}};
    for (const auto& [Value, Text] : Answers) {
        Plan.SetPreviousSols(Value);
        EXPECT_EQ(Plan.PreviousSolsStr(), QString::fromLatin1(Text));
    }

    // Pre-contract amounts are stored unmarked; rate texts mark the file.
    Hub.Calls.clear();
    EXPECT_TRUE(Plan.SetEventsPreContractProfitStr(QStringLiteral("100")));
    EXPECT_EQ(Plan.EventsPreContractProfit(), Currency::FromPounds(100));
    EXPECT_FALSE(Hub.Calls.contains(QStringLiteral("ChangeData")));
    // Text that is no amount is refused, and the 100.00 entered before stays in place.
    EXPECT_FALSE(Plan.SetEventsPreContractProfitStr(QStringLiteral("abc")));
    EXPECT_EQ(Plan.EventsPreContractProfitStr(), QStringLiteral("100.00"));
    Plan.SetEventsPreContractCounselStr(QStringLiteral("0.5"));
    EXPECT_EQ(Plan.EventsPreContractTotalStr(), QStringLiteral("100.50"));
    EXPECT_TRUE(Plan.SetSingleSetRateStr(ertSolicitor, etoEvent, QStringLiteral("75")));
    EXPECT_TRUE(Hub.Calls.contains(QStringLiteral("ChangeData")));
    EXPECT_EQ(Plan.SolicitorEventsRate(), Currency::FromPounds(75));
    EXPECT_EQ(Plan.SingleSetRateStr(ertSolicitor, etoEvent), QStringLiteral("75.00"));
    // Refused although "5" is a valid amount, because the junior's set has no rate for not
    // attending; the next call is refused for its text.
    EXPECT_FALSE(Plan.SetSingleSetRateStr(ertJunior, etoNoAttendance, QStringLiteral("5")));
    EXPECT_FALSE(Plan.SetSingleSetRateStr(ertLeader, etoOverRun, QStringLiteral("x")));

    // The plan date under a held clock.
    App.SetNow(kr::EncodeDate(2024, 2, 29) + 0.75);
    // A new plan prints the clock's date, so the date stored here does not show until the
    // automatic date is turned off. The clock's extra 0.75 of a day does not carry the text past
    // the 29th.
    Plan.CasePlanDate()->SetDateStr(QStringLiteral("01/01/2020"));
    EXPECT_EQ(Plan.CasePlanDateStr(), QStringLiteral("29/02/2024"));
    Plan.SetAutoCasePlanDate(false);
    EXPECT_EQ(Plan.CasePlanDateStr(), Plan.CasePlanDate()->DateStr());

    Plan.SetEventsFinalCourtType(efcHigh);
    EXPECT_TRUE(Plan.FinishHC());
    Plan.SetSummariseFutureWork(true);
    Plan.SetWantCombinedBoltOns(true);
    Plan.Reset();
    EXPECT_FALSE(Plan.SummariseFutureWork());
    EXPECT_FALSE(Plan.WantCombinedBoltOns());
}

// Takes the plan from the bill of a new current file, so that a test can set up the matter, court,
// claim and counsel the plan reads. Bill and Plan are borrowed from that file and are not deleted
// here; TearDown takes the file out of the shared Current.
class CasePlanInACase : public CasePlanRules
{
protected:
    void SetUp() override
    {
        CasePlanRules::SetUp();
        Current->NewFile();
        Bill = Current->Bill();
        Plan = dynamic_cast<TCasePlan*>(Bill->CaseDetails()->CasePlan());
        ASSERT_TRUE(Plan);
    }
    void TearDown() override { Current->SetMyFile(nullptr); }

    TCounsel* AddCounsel(const char* Name, bool Leader)
    {
        auto* C = static_cast<TCounsel*>(Bill->Counsel()->Add(nullptr, -1));
        C->SetDescription(QString::fromLatin1(Name));
        C->SetLeader(Leader);
        return C;
    }

    TBill* Bill = nullptr;
    TCasePlan* Plan = nullptr;
};

TEST_F(CasePlanInACase, TheTeamWithItsCounsel)
{
    AddCounsel("Jane Roe", false);
    // The empty line between A and B marks the place where the names go. When counsel are wanted
    // but none qualifies, the empty line goes too, and the text closes up to A and B.
    Plan->SetTeamPersonnelInternal(QStringLiteral("A\r\n\r\nB"));
    // Both flags off: the typed text.
    EXPECT_EQ(Plan->TeamPersonnel(true), QStringLiteral("A\r\n\r\nB"));
    Plan->SetIncludeCounsel(true);
    EXPECT_EQ(Plan->TeamPersonnel(true), QStringLiteral("A\r\nJane Roe - Counsel\r\nB"));
    // Without work she is left out unless all counsel are asked for.
    EXPECT_EQ(Plan->TeamPersonnel(false), QStringLiteral("A\r\nB"));
    // Plain text: the writer escapes it.
    AddCounsel("Q{C}", true);
    // One leader among counsel changes how the others are described: Jane Roe goes from "Counsel"
    // to "Junior Counsel".
    EXPECT_EQ(Plan->TeamPersonnel(true),
              QStringLiteral("A\r\nJane Roe - Junior Counsel\r\nQ{C} - Leading Counsel\r\nB"));
    Plan->SetIncludeExperts(true);
    Plan->SetExperts(QStringLiteral("Dr Who"));
    // This typed team has no empty line, so the names follow at its end, counsel before experts.
    Plan->SetTeamPersonnelInternal(QStringLiteral("A"));
    EXPECT_EQ(Plan->TeamPersonnel(true),
              QStringLiteral("A\r\nJane Roe - Junior Counsel\r\nQ{C} - Leading Counsel\r\nDr Who"));
}

TEST_F(CasePlanInACase, WithCounselIncludedAndNoTypedTeamEveryCounselIsListed)
{
    AddCounsel("Jane Roe", false);
    AddCounsel("Ken Poe", false);
    Plan->SetIncludeCounsel(true);
    EXPECT_EQ(Plan->TeamPersonnel(true), QStringLiteral("Jane Roe - Counsel\r\nKen Poe - Counsel"));
    // Both flags off again: the typed text, empty.
    Plan->SetIncludeCounsel(false);
    EXPECT_EQ(Plan->TeamPersonnel(true), QString());
}

TEST_F(CasePlanInACase, WhatItReadsFromTheCase)
{
    TMatter* Matter = Bill->CaseDetails()->Matter();
    auto* Client = static_cast<TCaseParty*>(Matter->Parties()->Add(nullptr, -1));
    Client->SetPartyName(QStringLiteral("Ann"));
    Client->SetStatus(QStringLiteral("Claimant"));
    auto* Other = static_cast<TCaseParty*>(Matter->Parties()->Add(nullptr, -1));
    Other->SetPartyName(QStringLiteral("Bob"));
    Other->SetStatus(QStringLiteral("Defendant"));
    EXPECT_EQ(Plan->CasePartyCount(), 2);
    EXPECT_EQ(Plan->GetCasePartyName(1), QStringLiteral("Bob"));
    EXPECT_EQ(Plan->GetCasePartyName(2), QString());
    EXPECT_EQ(Plan->DetailedPartyInfo(), QStringLiteral("Ann - Claimant\r\nBob - Defendant"));

    TCourt* Court = Matter->Court();
    // Each row expects exactly one level. The first three court types settle it alone; a family
    // court needs its division, which can make it any of the three.
    const struct
    {
        TCourtType Type;
        TCTDivision Division;
        bool FPC, CC, HC;
    } Levels[] = {
        {ctCountyCourt, ctdNone, false, true, false},
        {ctHighCourt, ctdNone, false, false, true},
        {ctMagistratesCourt, ctdNone, true, false, false},
        {ctFamilyCourt, ctdFamilyFPC, true, false, false},
        {ctFamilyCourt, ctdFamilyCC, false, true, false},
        {ctFamilyCourt, ctdFamilyHC, false, false, true},
    };
    for (const auto& L : Levels) {
        SCOPED_TRACE(int(L.Type) * 100 + int(L.Division));
        Court->SetCourtType(L.Type);
        Court->SetDivision(L.Division);
        EXPECT_EQ(Plan->CourtLevelFPC(), L.FPC);
        EXPECT_EQ(Plan->CourtLevelCC(), L.CC);
        EXPECT_EQ(Plan->CourtLevelHC(), L.HC);
    }
    Court->SetCourtType(ctUndefined);
    // With no court type and no short title, the plan prints a choice to be struck through by
    // hand. A court that does have a short title skips this check.
    if (Court->ShortTitle().isEmpty())
        EXPECT_EQ(Plan->CourtLevel(), QStringLiteral("(delete as appropriate) FPC / County / High"));

    auto* Claim = dynamic_cast<TClaim1*>(Bill->CaseDetails()->CLAIM1());
    ASSERT_TRUE(Claim);
    Claim->SetFurtherClaims(cbNo);
    Claim->SetCertificationName(QStringLiteral("A Partner"));
    // Both questions are asked because the answer can also be cbUnknown, so a false "Yes" alone
    // would not prove a "No".
    EXPECT_TRUE(Plan->FurtherClaimsNo());
    EXPECT_FALSE(Plan->FurtherClaimsYes());
    EXPECT_EQ(Plan->CertificationName(), QStringLiteral("A Partner"));
    EXPECT_TRUE(Plan->HighCourtJudgeNo());

    // Outside a case: nothing.
    TCasePlan Alone;
    // This plan hangs on no bill. Its court level is empty and not the choice printed above, and
    // HighCourtJudgeNo is false, though inside a case it was true without being set.
    EXPECT_EQ(Alone.CasePartyCount(), 0);
    EXPECT_EQ(Alone.CourtLevel(), QString());
    EXPECT_FALSE(Alone.HighCourtJudgeNo());
    EXPECT_EQ(Alone.TeamPersonnel(true), QString());
}

// Records what the plan hands to the scan.
class TPlanScanUI final : public TUIService
{
public:
    // The previous service is kept and put back by the destructor, so objects of this class must
    // be destroyed in the reverse order of their making, as locals are.
    TPlanScanUI() { FPrevious = InstallUIService(this); }
    ~TPlanScanUI() override { InstallUIService(FPrevious); }
    QStringList Fields;
    void ScanStrNonGridItem(QString&, int32_t WindowType, int FieldIndex, TkrObj*) override
    {
        if (WindowType == wtCasePlan)
            Fields << QString::number(FieldIndex);
    }
    bool ScanStrNonGridDate(QString&, int32_t WindowType, int FieldIndex, TkrObj*) override
    {
        if (WindowType == wtCasePlan)
            Fields << QString::number(FieldIndex) + u'd';
        return false;
    }

private:
    TUIService* FPrevious = nullptr;
};

TEST_F(CasePlanRules, TheScanGoesByTheWindowsSections)
{
    TPlanScanUI Hub;
    TCasePlan Plan;
    Plan.ScanStr();
    // The order is not by number: dates 19 and 20 and field 21 come before fields 2 to 17.
    EXPECT_EQ(Hub.Fields.join(u' '), QStringLiteral("19d 20d 21 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17"));

    Plan.SetCaseSummary(QStringLiteral("old summary"));
    Plan.SetExperts(QStringLiteral("an old expert"));
    TFindReplaceOptions Options;
    Options.Operation = frReplace;
    Options.DoAll = true;
    // DoAll lets one call change both texts. The match is on plain text, hence "an new expert".
    Plan.FindReplace(QStringLiteral("old"), QStringLiteral("new"), Options);
    EXPECT_EQ(Plan.CaseSummary(), QStringLiteral("new summary"));
    EXPECT_EQ(Plan.Experts(), QStringLiteral("an new expert"));
}

TEST_F(CasePlanRules, CounselAccountsAndPartNarrativesOfTheSchedules)
{
    TCasePlan Plan;
    TCasePlanSchedules* Schedules = Plan.Schedules();
    ASSERT_TRUE(Schedules);
    Schedules->AddToCounselFeeList(QStringLiteral("ACC1"), Currency::FromPounds(100));
    // One line: no accounts are listed.
    EXPECT_EQ(Plan.GetCounselAccount(1), QString());
    EXPECT_EQ(Plan.GetCounselAmount(1), QString());
    // A second account, even at zero, is what makes the list appear, and its amount then prints as
    // "0.00". The next call adds to the first ACC1 line, 100.00 + 25.50 = 125.50, which keeps its
    // place ahead of ACC2.
    Schedules->AddToCounselFeeList(QStringLiteral("ACC2"), Currency());
    Schedules->AddToCounselFeeList(QStringLiteral("ACC1"), Currency::FromPence(2550));
    EXPECT_EQ(Plan.GetCounselAccount(1), QStringLiteral("ACC1"));
    EXPECT_EQ(Plan.GetCounselAmount(1), QStringLiteral("125.50"));
    EXPECT_EQ(Plan.GetCounselAccount(2), QStringLiteral("ACC2"));
    EXPECT_EQ(Plan.GetCounselAmount(2), QStringLiteral("0.00"));
    // Accounts are numbered from 1, so 3 and 0 both lie outside the list of two.
    EXPECT_EQ(Plan.GetCounselAccount(3), QString());
    EXPECT_EQ(Plan.GetCounselAccount(0), QString());

    auto AddPart = [](TExportingList* List, TPartNarrativeAssignment How, const char* Text) {
        auto* Part = new TCasePlanPart(List);
        Part->SetPartNarrativeAssignment(How);
        Part->SetPartNarrative(QString::fromLatin1(Text));
        Part->SetPartEnhJustification(QString::fromLatin1(Text) + QStringLiteral(" why"));
        List->Add(Part, -1);
    };
    EXPECT_FALSE(Plan.HasAppendedPartNarratives());
    AddPart(Schedules->PreCPSections(), pnaInsteadOfNarrative, "pre");
    AddPart(Schedules->PostCPSections(), pnaAppendedToNarrative, "post");
    AddPart(Schedules->PostCPSections(), pnaInsteadOfNarrative, "post2");
    AddPart(Schedules->FutureStages(), pnaInsteadOfNarrative, "future");
    EXPECT_TRUE(Plan.HasAppendedPartNarratives());
    EXPECT_TRUE(Plan.PartNarrativesReplaceNarrative()); // the first list replaces, appends nothing
    // The texts are gathered over the three lists in the order pre, post, future, with an empty
    // line between them. "post" is absent because it is to be appended, and its justification is
    // the single one expected below.
    EXPECT_EQ(Plan.ReplacingPartNarratives(), QStringLiteral("pre\r\n\r\npost2\r\n\r\nfuture"));
    EXPECT_EQ(Plan.AppendedPartEnhJustifications(), QStringLiteral("post why"));

    // Schedules was fetched before Clear and is read after it: Clear empties the lists but keeps
    // the schedules object.
    Plan.Clear();
    EXPECT_EQ(Schedules->CounselFeeList()->Count(), 0);
    EXPECT_EQ(Schedules->PreCPSections()->Count(), 0);
}

} // namespace
