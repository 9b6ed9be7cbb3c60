// The case plan's schedules built from a bill as its writer builds them:
// which stage each bill part's work lands in, the lines of steps, of the
// advocacy scheme, of joint experts and of previous solicitors, then the
// calculation with the costs draftsman's fees, the events sums and the
// exported totals.

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/bill/partoptions.h"
#include "core/calc/fas.h"
#include "core/framework/krxml.h"
#include "core/framework/moneyhelpers.h"
#include "core/model/category.h"
#include "core/model/rates.h"
#include "core/work/feeearner.h"
#include "core/work/attendance.h"
#include "core/work/attlist.h"
#include "core/work/costs.h"
#include "core/work/disbursement.h"
#include "core/work/disbursementlist.h"
#include "core/work/vat.h"
#include "legalaid/caseplan.h"
#include "legalaid/caseplanevents.h"
#include "legalaid/caseplanschedules.h"
#include "legalaid/claim1schedules.h"
#include "legalaid/eventrates.h"
#include "legalaid/procstepevents.h"
#include "legalaid/tests/claimcase.h"
#include "tests/support/testpaths.h"

#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using kr::test::Money;

// A bill whose parts the test adds, each at 20% VAT with rates of 120.00 an
// hour, and the bill's case plan.
struct CasePlanFeed : kr::test::ClaimCase
{
    // Borrowed from the current bill by SetUp and not deleted here. S() dereferences it, so it may
    // be used once SetUp has passed its check.
    TCasePlan* Plan = nullptr;

    void SetUp() override
    {
        kr::test::ClaimCase::SetUp();
        Plan = dynamic_cast<TCasePlan*>(Cur.Bill()->CaseDetails()->CasePlan());
        ASSERT_NE(Plan, nullptr);
        TBill& Bill = *Cur.Bill();
        auto* Cat = static_cast<TCategory*>(Bill.Categories()->Add(nullptr, -1));
        Cat->SetDescription(QStringLiteral("Legal aid"));
        Cat->SetCLS(true);
        auto* FE = static_cast<TFeeEarner*>(Bill.FeeEarners()->Add(nullptr, -1));
        // Att names its fee earner by this text, so the two must stay the same. The category is
        // given by position.
        FE->SetDescription(QStringLiteral("Earner"));
        FE->SetCategoryIndex(0);
        // Drops the parts a new bill may start with, so that each test counts the parts it added
        // itself. Deleting at 0 works because the list shrinks with each turn.
        while (Bill.Parts()->Count() > 0)
            Bill.Parts()->Delete(0, true);
    }
    TCasePlanSchedules& S() { return *Plan->Schedules(); }
    // Kind decides the stage the part's work goes to. Bill parts given the same positive
    // ExportPart end up in one exported part; with 0 the export setting is left as the new part
    // has it.
    TPart* AddPart(TCasePlanPartType Kind, int ExportPart = 0)
    {
        auto* P = static_cast<TPart*>(Cur.Bill()->Parts()->Add(nullptr, -1));
        // All rate rows get the same amount, so it does not matter which one an attendance picks:
        // 60 minutes come to 120.00.
        for (int r = 0; r < P->Rates()->Count(); ++r)
            static_cast<TRates*>(P->Rates()->ItemAt(r))->Preparation()->SetAmount(Currency::FromPounds(120));
        // The percentage is held in a Currency: 20.00 here means 20%.
        P->VAT()->SetAmount(Currency::FromPounds(20));
        TPartExportSettings* Settings = P->Options()->ExportSettings();
        Settings->SetCasePlanPart(Kind);
        if (ExportPart > 0) {
            Settings->SetCasePlanExport(etSpecificPart);
            Settings->SetCasePlanExportPart(ExportPart);
        }
        return P;
    }
    static TAttendance* Att(TAttendanceList* List, int Minutes)
    {
        auto* A = static_cast<TAttendance*>(List->Add(nullptr, -1));
        // The count is taken after the addition, so the first line is "Work 1", the second "Work
        // 2", and no two lines of a list share a description.
        A->SetDescription(QStringLiteral("Work %1").arg(List->Count()));
        A->SetFeeEarnerName(QStringLiteral("Earner"));
        A->SetTime(Minutes);
        return A;
    }
    // Vat is an amount and not a rate: "90" with "18" is an outlay of 90.00 carrying 18.00 of VAT.
    static TDisbursement* Disb(TDisbursementList* List, const char* Amount, const char* Vat)
    {
        auto* D = static_cast<TDisbursement*>(List->Add(nullptr, -1));
        D->SetDescription(QStringLiteral("Outlay"));
        D->SetCLS(true);
        D->SetAmount(Money(Amount));
        D->SetVAT(Money(Vat));
        return D;
    }
    // Brief is the text an events plan prints for the step's line. The type starts as a hearing
    // with counsel; tests that need another kind set it on the returned step.
    static TProceduralStep* Step(TPart* P, const char* Brief)
    {
        auto* St = static_cast<TProceduralStep*>(P->ProceduralSteps()->Add(nullptr, -1));
        St->SetBriefDescription(QString::fromLatin1(Brief));
        St->SetDescription(QStringLiteral("Hearing"));
        St->SetProcType(stHearingWithCounsel);
        return St;
    }
    static TProcStepEvent* Events(TProceduralStep* St) { return dynamic_cast<TProcStepEvent*>(St->Events()); }
    // The plan built as its writer builds it.
    void Feed()
    {
        // Clearing comes first because tests feed the same plan repeatedly and expect figures that
        // start afresh. The parts are rebuilt each time, so a part pointer taken before a Feed
        // must be fetched again after it. Several tests read totals straight afterwards, so a
        // calculation has already run within these calls.
        Plan->Clear();
        Cur.Bill()->CommitExportParts(bekCasePlan, false);
        bool NotClaimed = false;
        Cur.Bill()->AddWorkToCasePlan(NotClaimed, dtFiles);
        S().Sort();
    }
    static TCasePlanPart* At(TExportingList* List, int i) { return static_cast<TCasePlanPart*>(List->GetItem(i)); }
    // Adds up the time of the part's Items alone; its disbursements are in a list of their own.
    static int Minutes(const TExportingPart* P)
    {
        int M = 0;
        for (int i = 0; i < P->Items()->Count(); ++i)
            M += static_cast<TExportingSchItem*>(P->Items()->GetItem(i))->Time();
        return M;
    }
};

TEST_F(CasePlanFeed, EachKindOfBillPartLandsInItsStage)
{
    struct Case
    {
        // Kind and Events together choose the place. A pre-plan part goes to PreCPSections in a
        // staged plan but to the flat Parts list in an events plan, and escaped work goes to
        // neither: it has a part of its own.
        TCasePlanPartType Kind;
        bool Events;
        int Pre, Post, Future, Flat; // parts in each list
        int Escaped;                  // minutes in the escaped part
    } Cases[] = {
        {cppPreCasePlan, false, 1, 0, 0, 0, 0},
        {cppPostCasePlanDone, false, 0, 1, 0, 0, 0},
        {cppPostCasePlanFuture, false, 0, 0, 1, 0, 0},
        // The events kinds have no stage in a staged plan: their work is left out.
        {cppEventsPrevSol, false, 0, 0, 0, 0, 0},
        {cppEventsEscaped, false, 0, 0, 0, 0, 0},
        {cppPreCasePlan, true, 0, 0, 0, 1, 0},
        {cppEventsEscaped, true, 0, 0, 0, 0, 120},
    };
    for (const Case& K : Cases) {
        // The bill, the plan and its flags are shared by all rows, so each row starts by removing
        // the last one's parts and setting both flags again.
        while (Cur.Bill()->Parts()->Count() > 0)
            Cur.Bill()->Parts()->Delete(0, true);
        Plan->SetIsEventsTemplate(K.Events);
        // Attendances of escaped costs are exported in the care case fee
        // scheme's plan.
        Plan->SetIsCCFSEventsTemplate(K.Events);
        // Two bill parts of the kind, the second numbered as the first.
        TPart* A = AddPart(K.Kind, 1);
        // Because both bill parts carry number 1, a row expects a count of 1 and not 2, with 60 +
        // 60 = 120 minutes in that single part.
        TPart* B = AddPart(K.Kind, 1);
        Att(A->Documents(), 60);
        Att(B->Documents(), 60);
        Feed();
        const std::string Name = std::to_string(K.Kind) + (K.Events ? " events" : " staged");
        EXPECT_EQ(S().PreCPSections()->Count(), K.Pre) << Name;
        EXPECT_EQ(S().PostCPSections()->Count(), K.Post) << Name;
        EXPECT_EQ(S().FutureStages()->Count(), K.Future) << Name;
        EXPECT_EQ(S().Parts()->Count(), K.Flat) << Name;
        // The escaped part is read in every row, staged ones included, so it has to exist even
        // when nothing was put in it.
        EXPECT_EQ(Minutes(S().EscapedPart()), K.Escaped) << Name;
        for (TExportingList* List : {S().PreCPSections(), S().PostCPSections(), S().FutureStages()})
            if (List->Count() == 1)
                EXPECT_EQ(Minutes(At(List, 0)), 120) << Name << ": both bill parts in one part";
    }
}

TEST_F(CasePlanFeed, AFutureStagesCostsGoToTheCostsPartWhenClaimedSeparately)
{
    // The stage has 30 minutes of documents and 45 of costs. Claimed together they make 75 in the
    // stage and none in the costs part; claimed separately they split into 30 and 45, so no minute
    // is lost or counted twice.
    TPart* P = AddPart(cppPostCasePlanFuture);
    Att(P->Documents(), 30);
    Att(P->Costs()->Attendances(), 45);
    for (bool Separate : {false, true}) {
        P->Costs()->SetClaimCasePlanCostsAsSeparateStage(Separate);
        Feed();
        ASSERT_EQ(S().FutureStages()->Count(), 1);
        EXPECT_EQ(Minutes(At(S().FutureStages(), 0)), Separate ? 30 : 75) << Separate;
        EXPECT_EQ(Minutes(S().CostsPart()), Separate ? 45 : 0) << Separate;
    }
}

TEST_F(CasePlanFeed, JointExpertsOfTheClaimsText)
{
    // The part carries no work: the experts come from the claim's text and not from the bill's
    // attendances or disbursements.
    AddPart(cppPreCasePlan);
    struct Case
    {
        // An expert takes five fields, each closed by a bar. After "50%|" the second expert
        // begins, so Doctor and Bob belong together and the solicitor is empty. Text after the
        // last bar is dropped, which is why the Valuer has no party name.
        const char* Text;
        QStringList Types, Parties, Solicitors;
    } Cases[] = {
        {"", {}, {}, {}},
        {"Surveyor|Ann|Firm A|C1|50%|Doctor|Bob|", {"Surveyor", "Doctor"}, {"Ann", "Bob"}, {"Firm A", ""}},
        {"Valuer|tail without a bar", {"Valuer"}, {""}, {""}},
    };
    for (const Case& K : Cases) {
        Claim().SetJointExperts(QString::fromLatin1(K.Text));
        Feed();
        QStringList Types, Parties, Solicitors;
        // Whole lists are compared afterwards, so a wrong number or order of experts fails as well
        // as a wrong name.
        for (int i = 0; i < S().JointExperts()->Count(); ++i) {
            auto* E = static_cast<TClaim1JointExpert*>(S().JointExperts()->GetItem(i));
            Types << E->ExpertType();
            Parties << E->PartyName();
            Solicitors << E->Solicitor();
        }
        EXPECT_EQ(Types, K.Types) << K.Text;
        EXPECT_EQ(Parties, K.Parties) << K.Text;
        EXPECT_EQ(Solicitors, K.Solicitors) << K.Text;
    }
}

TEST_F(CasePlanFeed, PreviousSolicitorsAmountsCarryTheirVatOnlyWithVat)
{
    // Previous solicitors' parts have no place in a staged plan, so without this flag there would
    // be no part to look at.
    Plan->SetIsEventsTemplate(true);
    for (bool Vat : {true, false}) {
        while (Cur.Bill()->Parts()->Count() > 0)
            Cur.Bill()->Parts()->Delete(0, true);
        TPart* P = AddPart(cppEventsPrevSol);
        // The VAT amounts are typed in both rounds; the part's switch alone decides whether they
        // are exported.
        P->VAT()->SetEnabled(Vat);
        P->SetPrevSolProfit(Money("1000"));
        P->SetPrevSolDisbs(Money("100"));
        P->SetPrevSolCounsel(Money("50"));
        P->SetPrevSolProfitVat(Money("200"));
        P->SetPrevSolDisbsVat(Money("20"));
        P->SetPrevSolCounselVat(Money("10"));
        P->SetPrevSolEvents(true);
        Feed();
        ASSERT_EQ(S().Parts()->Count(), 1);
        TCasePlanPart* EP = At(S().Parts(), 0);
        EXPECT_EQ(EP->PartType(), cptPrevSol);
        EXPECT_TRUE(EP->PrevSolEvents());
        // 1,000.00 + 100.00 + 50.00, without VAT in either round. The VAT beside it is 200.00 +
        // 20.00 + 10.00 = 230.00, or zero when the part's VAT is off. With a single part, the
        // schedules' sums equal the part's.
        EXPECT_EQ(EP->PrevSolTotal(), Money("1150"));
        EXPECT_EQ(EP->PrevSolVatTotal(), Vat ? Money("230") : Currency()) << Vat;
        EXPECT_EQ(S().PrevSolEventsAmount(), Money("1150"));
        EXPECT_EQ(S().PrevSolEventsVatAmount(), Vat ? Money("230") : Currency()) << Vat;
        EXPECT_TRUE(S().HasPrevSolParts());
    }
}

TEST_F(CasePlanFeed, StepsOfAnEventsPlanAndTheLeadersEventOfAJuniorPlan)
{
    Plan->SetIsEventsTemplate(true);
    TPart* P = AddPart(cppPreCasePlan);
    TProceduralStep* Sol = Step(P, "IRH");
    Events(Sol)->Solicitor()->SetEventType(etWithCounsel);
    // These 60 minutes make no line of their own in the events plan: the part is expected to hold
    // the step's one line.
    Att(Sol->Attendances(), 60);
    TProceduralStep* Leader = Step(P, "Final");
    Events(Leader)->LeadingCounsel()->SetEventType(etAttendance);
    // The disbursement hangs on a step whose single event is the leader's, so it shares the step's
    // fate: left out of a junior plan and taken into a leaders' plan.
    Disb(Leader->Disbursements(), "90", "18");
    Feed();
    ASSERT_EQ(S().Parts()->Count(), 1);
    TCasePlanPart* EP = At(S().Parts(), 0);
    // The solicitor's step is one events line; outside a solicitor-advocate
    // plan "with counsel" is priced as attending. The leader-only step adds
    // neither a line nor its disbursement, and the writer is to ask.
    ASSERT_EQ(EP->Items()->Count(), 1);
    auto* Line = static_cast<TCasePlanSchItem*>(EP->Items()->GetItem(0));
    EXPECT_EQ(Line->Description(), QStringLiteral("IRH"));
    EXPECT_EQ(Line->Events()->Solicitor()->EventType(), etAttendance);
    EXPECT_EQ(EP->DisbsList()->Count(), 0);
    EXPECT_TRUE(S().LeadingCounselWarning());
    // A leaders' plan takes the step, its disbursement and no question.
    Plan->SetIsLeadingCounselEventsTemplate(true);
    Feed();
    // Feed has rebuilt the parts, so EP is fetched anew before it is read.
    EP = At(S().Parts(), 0);
    EXPECT_EQ(EP->Items()->Count(), 2);
    EXPECT_EQ(EP->DisbsList()->Count(), 1);
    EXPECT_FALSE(S().LeadingCounselWarning());
}

TEST_F(CasePlanFeed, SchemeLinesOfEventsAndStagedPlans)
{
    TPart* P = AddPart(cppPostCasePlanDone);
    P->SetNatureOfProceedings(cnpCare2010);
    // Two steps with the same claim and the same two bolt-ons, so each expected sum below is twice
    // one step's total and each count of lines can be traced to the steps.
    for (const char* Brief : {"FH", "IH"}) {
        TProceduralStep* St = Step(P, Brief);
        TFAS* FAS = St->FAS();
        FAS->SetFASEnabled(true);
        FAS->SetCost(Money("150"));
        FAS->SetBoltOnAllegationsOfHarm(true);
        FAS->SetBoltOnExpertCrossExamined(true);
    }
    // The expected total is read from the step and not worked out here. The zero check matters:
    // with a total of nothing the sums below would agree even if no claim had been exported.
    const Currency OneTotal = static_cast<TProceduralStep*>(P->ProceduralSteps()->GetItem(0))->FAS()->GetTotal();
    ASSERT_FALSE(OneTotal.IsZero());
    // A staged plan's done part gathers every scheme claim in one line.
    Feed();
    ASSERT_EQ(S().PostCPSections()->Count(), 1);
    TCasePlanPart* EP = At(S().PostCPSections(), 0);
    int FASLines = 0;
    for (int i = 0; i < EP->Items()->Count(); ++i)
        if (auto* L = static_cast<TCasePlanSchItem*>(EP->Items()->GetItem(i)); L->IsFAS()) {
            ++FASLines;
            EXPECT_EQ(L->LumpSum(), OneTotal + OneTotal);
            EXPECT_EQ(L->Description(), QStringLiteral("Costs under FAS"));
        }
    EXPECT_EQ(FASLines, 1);
    // A future stage has the series: the claim and the bolt-ons of each.
    P->Options()->ExportSettings()->SetCasePlanPart(cppPostCasePlanFuture);
    Feed();
    ASSERT_EQ(S().FutureStages()->Count(), 1);
    QStringList Series;
    for (int i = 0; i < At(S().FutureStages(), 0)->Items()->Count(); ++i)
        Series << static_cast<TCasePlanSchItem*>(At(S().FutureStages(), 0)->Items()->GetItem(i))->Description();
    // The description carries an RTF paragraph mark, so a comparison has to include it. Lines are
    // counted by text because the series may hold others besides.
    EXPECT_EQ(Series.count(QStringLiteral("Costs claimed under FAS \\par")), 2);
    EXPECT_EQ(Series.count(QStringLiteral("Bolt-Ons")), 2);
    // An events plan: a lump-sum line each, and the bolt-ons combined.
    P->Options()->ExportSettings()->SetCasePlanPart(cppPreCasePlan);
    Plan->SetIsEventsTemplate(true);
    Plan->SetWantFAS(true);
    // Combined, the two bolt-ons of a step share one line, "B1, B3", so two steps give two lines.
    // Turned off below, each bolt-on has its own: two steps with two each make four.
    Plan->SetWantCombinedBoltOns(true);
    Feed();
    ASSERT_EQ(S().Parts()->Count(), 1);
    EP = At(S().Parts(), 0);
    ASSERT_EQ(EP->EventsFAS()->Count(), 2);
    EXPECT_EQ(static_cast<TExportingSchItem*>(EP->EventsFAS()->GetItem(0))->LumpSum(), OneTotal);
    ASSERT_EQ(EP->EventsBoltOns()->Count(), 2);
    EXPECT_EQ(static_cast<TExportingSchItem*>(EP->EventsBoltOns()->GetItem(0))->Description(),
              QStringLiteral("B1, B3"));
    EXPECT_TRUE(S().HasEventsFAS());
    EXPECT_EQ(S().EventsFASNetAmount(), OneTotal + OneTotal);
    Plan->SetWantCombinedBoltOns(false);
    Feed();
    EXPECT_EQ(At(S().Parts(), 0)->EventsBoltOns()->Count(), 4);
}

// ---- Calculation --------------------------------------------------------------------------------------

TEST_F(CasePlanFeed, CostsDraftsmansFeeLines)
{
    struct Case
    {
        const char* Name;
        TCDFeeType Type;
        // Where the fee's range starts: -1 takes the fee's own part, and 0 starts from the first
        // bill part, so three parts of 1,000.00 give a base of 3,000.00.
        int PartStart;
        int BillParts; // all numbered into one exported part
        const char* HourlyRate;
        // The expected lump sum. An hourly fee has 0 here because its value lies in its minutes,
        // and the disbursement row never gets as far as this check.
        const char* Fee;
        // An hourly fee turns the 100.00 into time: at 60.00 an hour that is 100 minutes. With no
        // rate there is nothing to divide by, so the time is 0, yet the line is still made.
        int Minutes;
    } Cases[] = {
        // 10% of 1,000.00 (500 minutes at 120.00 an hour).
        {"lump sum on its own part", cfLumpSumProfit, -1, 1, "0", "100", 0},
        {"lump sum over three bill parts in one part", cfLumpSumProfit, 0, 3, "0", "300", 0},
        {"hourly", cfHourlyProfit, -1, 1, "60", "0", 100},
        {"hourly at no rate", cfHourlyProfit, -1, 1, "0", "0", 0},
        {"disbursement", cfDisbursement, -1, 1, "0", "0", 0},
    };
    for (const Case& K : Cases) {
        while (Cur.Bill()->Parts()->Count() > 0)
            Cur.Bill()->Parts()->Delete(0, true);
        TPart* Last = nullptr;
        for (int i = 0; i < K.BillParts; ++i) {
            // Last ends up at the final part added, which then carries the fee, so a range
            // starting at 0 takes in all the parts before it.
            Last = AddPart(cppPostCasePlanDone, 1);
            Att(Last->Documents(), 500);
        }
        TCDFee* Fee = Last->Costs()->CDFee();
        Fee->SetEnabled(true);
        // A percentage here and not a sum: 10 of a 1,000.00 base makes 100.00.
        Fee->SetAmount(Money("10"));
        Fee->SetFeeType(K.Type);
        Fee->SetPartStart(K.PartStart);
        Fee->SetHourlyRate(Money(K.HourlyRate));
        Feed();
        ASSERT_EQ(S().PostCPSections()->Count(), 1) << K.Name;
        TCasePlanPart* EP = At(S().PostCPSections(), 0);
        TCasePlanSchItem* FeeLine = nullptr;
        // The type of fee decides which list its line joins, so both are searched. The check on
        // FeeLine fails as soon as a second line turns up, which would happen if a repeated
        // calculation added the fee again.
        for (TExportingList* List : {EP->Items(), EP->DisbsList()})
            for (int i = 0; i < List->Count(); ++i)
                if (auto* L = static_cast<TCasePlanSchItem*>(List->GetItem(i)); L->DataType() == dtCDFees) {
                    EXPECT_EQ(FeeLine, nullptr) << K.Name << ": one line";
                    FeeLine = L;
                }
        ASSERT_NE(FeeLine, nullptr) << K.Name;
        EXPECT_EQ(FeeLine->OriginalPart(), 1) << K.Name;
        // The base leaves the fee itself out: for three parts it is 3,000.00 and not 3,300.00.
        // Otherwise the fee would grow with each calculation.
        EXPECT_EQ(S().TotalProfitForCDFees(), Money("1000") * K.BillParts) << K.Name;
        if (K.Type == cfDisbursement) {
            EXPECT_EQ(FeeLine->Disbursement(), Money("100") * K.BillParts) << K.Name;
            // The fields checked below belong to a fee claimed as profit, so a disbursement stops
            // here.
            continue;
        }
        EXPECT_EQ(FeeLine->CategoryOrder(), 2147483645) << K.Name;
        EXPECT_EQ(FeeLine->Event(), QStringLiteral("Costs of Preparing Case Plan")) << K.Name;
        EXPECT_EQ(FeeLine->LumpSum(), Money(K.Fee)) << K.Name;
        EXPECT_EQ(FeeLine->Time(), K.Minutes) << K.Name;
        // The second run of the calculation takes the line into the totals.
        EXPECT_EQ(EP->TotalProfit(), Money("1000") * K.BillParts + FeeLine->Profit()) << K.Name;
    }
}

TEST_F(CasePlanFeed, AFeesPartNumberedPastTheStagePartsCountsOnce)
{
    // The numbers leave a gap and repeat: three bill parts make two exported parts, and the gap
    // between 1 and 9 makes no empty ones.
    for (int No : {1, 9, 9}) {
        TPart* P = AddPart(cppPreCasePlan, No);
        Att(P->Documents(), 500);
    }
    // The third bill part, one of the two numbered 9, carries the fee; its range from 0 takes in
    // the other two as well.
    TPart* Last = static_cast<TPart*>(Cur.Bill()->Parts()->GetItem(2));
    TCDFee* Fee = Last->Costs()->CDFee();
    Fee->SetEnabled(true);
    Fee->SetAmount(Money("10"));
    Fee->SetFeeType(cfLumpSumProfit);
    Fee->SetPartStart(0);
    Feed();
    ASSERT_EQ(S().PreCPSections()->Count(), 2);
    // Part 1 (1,000.00) and part 9 (2,000.00), each once.
    EXPECT_EQ(S().TotalProfitForCDFees(), Money("3000"));
    // 10% of 3,000.00. Taking part 9 once for each of its bill parts would give a base of 5,000.00
    // and a fee of 500.00.
    EXPECT_EQ(S().TotalCDFees(), Money("300"));
}

TEST_F(CasePlanFeed, AnEventsPlanCountsItsEventsTheSameEachTime)
{
    Plan->SetIsEventsTemplate(true);
    Plan->SolicitorEventRate(0)->SetEvent(Money("100"));
    Plan->JuniorEventRate(0)->SetEvent(Money("300"));
    // The uplift is set for the solicitor alone, so 100.00 becomes 105.00 while the junior's
    // 300.00 stays as it is.
    Plan->SetSolicitorEventsUplift(true);
    TPart* P = AddPart(cppPreCasePlan);
    TProceduralStep* St = Step(P, "IRH");
    Events(St)->Solicitor()->SetEventType(etAttendance);
    Events(St)->JuniorCounsel()->SetEventType(etAttendance);
    // One outlay with VAT and one without, since the two kinds go into separate totals: 50.00 and
    // 25.00.
    Disb(St->Disbursements(), "50", "10");
    Disb(St->Disbursements(), "25", "0");
    TPart* Prev = AddPart(cppEventsPrevSol);
    Prev->SetPrevSolProfit(Money("400"));
    TPart* After = AddPart(cppPreCasePlan);
    // An hour of ordinary work that must not show in the result: with it counted, the profit would
    // be 625.00 and not 505.00.
    Att(After->Documents(), 60);
    Feed();
    // Reads the text of each figure through the method pointers of the Figures table and adds the
    // profit, so two calls can be compared as lists. A figure added to that table is covered
    // without a change here.
    auto Figures = [this] {
        QStringList F;
        for (const auto& Fig : TCasePlanSchedules::Figures())
            F << (S().*Fig.Str)();
        F << RoundedMoneyToStr(S().TotalProfitCLS());
        return F;
    };
    const QStringList First = Figures();
    // 100.00 plus 5% uplift, then the previous solicitor's 400.00 (added
    // before a later part, kept); the junior's 300.00.
    EXPECT_EQ(S().SolicitorOverallEventsAmount(), Money("105"));
    EXPECT_EQ(S().TotalProfitCLS(), Money("505"));
    EXPECT_EQ(S().CounselJuniorOverallEventsAmount(), Money("300"));
    EXPECT_EQ(S().OtherDisbsEventsSubjectToVatAmount(), Money("50"));
    EXPECT_EQ(S().OtherDisbsEventsNotSubjectToVatAmount(), Money("25"));
    // 105.00 + 300.00 + 75.00 + 400.00 = 880.00; the 75.00 is both disbursements together, without
    // the 10.00 of VAT.
    EXPECT_EQ(S().TotalEventsAmount(), Money("105") + Money("300") + Money("75") + Money("400"));
    // Calculating again over the same lines must start its sums from zero; sums that ran on would
    // show here as doubled figures.
    S().Calculate(true, dtFiles);
    EXPECT_EQ(Figures(), First);
    // Not the care case fee scheme: the parts' own lines are not calculated.
    EXPECT_EQ(At(S().Parts(), 0)->TotalProfit(), Currency());
}

// ---- Exported totals ------------------------------------------------------------------------------

QStringList ElementsOf(TCasePlanSchedules& S, QStringList* Texts = nullptr)
{
    TXmlDocument Doc;
    TXmlNode Root = Doc.CreateRoot(u"ExportedTotals");
    S.WriteNamedTotals(Root, false, true);
    QStringList Names;
    // Collects the root's children in the order they were written. Names and texts share an index,
    // which the schema check below relies on when it pairs them again.
    for (TXmlNode N = Root.FirstChild(); !N.IsNull(); N = N.NextSibling()) {
        Names << N.Name();
        if (Texts)
            *Texts << N.Text();
    }
    return Names;
}

TEST_F(CasePlanFeed, ExportedTotalsOfBothKindsPassTheSchema)
{
    // The order of the names is part of what is checked, since whole lists are compared. Some
    // names, such as ActualProfitNet and TotalExpertNet, stand in both kinds of plan.
    const QStringList Events = QStringLiteral(
        "SolicitorEventsNet SolicitorEventsWithCounselNet SolicitorEventsNoAttendanceNet SolicitorEventsOverrunNet "
        "SolicitorEventsOverrunWithCounselNet SolicitorEventsUnderrunNet SolicitorEventsUnderrunWithCounselNet "
        "SolicitorEventsUpliftNet SolicitorEventsFASNet SolicitorEventsOverallNet JuniorCounselEventsNet "
        "JuniorCounselEventsOverrunNet JuniorCounselEventsUnderrunNet JuniorCounselEventsUpliftNet "
        "JuniorCounselEventsOverallNet LeadingCounselEventsNet LeadingCounselEventsOverrunNet "
        "LeadingCounselEventsUnderrunNet LeadingCounselEventsUpliftNet LeadingCounselEventsOverallNet "
        "ExpertEventsSubjVatNet ExpertEventsNotSubjVatNet ExpertEventsNet ExpertEventsVat TotalExpertNet "
        "OtherDisbsEventsSubjVatNet OtherDisbsEventsNotSubjVatNet OtherDisbsEventsNet OtherDisbsEventsVat "
        "TotalOtherDisbsNet PreviousSolicitorProfitNet PreviousSolicitorCounselNet PreviousSolicitorDisbsNet "
        "PreviousSolicitorNet JuniorCounselEventsFASFGFNet LeadingCounselEventsFASFGFNet "
        "TotalCounselEventsFASFGFNet JuniorCounselEventsExpensesNet LeadingCounselEventsExpensesNet "
        "TotalCounselEventsExpensesNet ActualProfitNet CurrentCostsNet TotalNetCosts")
                                  .split(QLatin1Char(' '));
    // After the two fee figures come five totals, given three times: for the whole plan, then with
    // the endings Pre and Post.
    const QStringList Staged = QStringLiteral(
        "TotalCDFees ProfitForCDFees RecordedProfitNet ActualProfitNet TotalCounselNet TotalExpertNet "
        "TotalOtherDisbsNet RecordedProfitNetPre ActualProfitNetPre TotalCounselNetPre TotalExpertNetPre "
        "TotalOtherDisbsNetPre RecordedProfitNetPost ActualProfitNetPost TotalCounselNetPost TotalExpertNetPost "
        "TotalOtherDisbsNetPost")
                                  .split(QLatin1Char(' '));
    QTemporaryDir Dir;
    auto Valid = [&](const QByteArray& Xml) {
        const QString File = Dir.filePath(QStringLiteral("t.xml"));
        QFile F(File);
        F.open(QIODevice::WriteOnly);
        F.write(Xml);
        // Closing writes out what is still buffered, so that xmllint, a separate process, finds
        // the whole document in the file.
        F.close();
        // Valid means that xmllint ended with 0. It has to be installed: when it cannot be
        // started, execute returns a negative number, and the EXPECT_TRUE on the full document
        // fails.
        return QProcess::execute(QStringLiteral("xmllint"),
                                 {QStringLiteral("--noout"), QStringLiteral("--nonet"), QStringLiteral("--schema"),
                                  kr::test::SourceDir() + QStringLiteral("/legalaid/caseplantotals.xsd"), File})
               == 0;
    };
    auto Document = [](const QStringList& Names, const QStringList& Texts) {
        // WriteNamedTotals does not write ExportDate, so it is put in front here. Names and Texts
        // must have the same length, as they are read by one index.
        QByteArray X = "<?xml version=\"1.0\"?><ExportedTotals><ExportDate>2026-12-29T08:00:00</ExportDate>";
        for (qsizetype i = 0; i < Names.size(); ++i)
            X += "<" + Names[i].toUtf8() + ">" + Texts[i].toUtf8() + "</" + Names[i].toUtf8() + ">";
        return X + "</ExportedTotals>";
    };
    AddPart(cppPreCasePlan);
    for (bool IsEvents : {true, false}) {
        Plan->SetIsEventsTemplate(IsEvents);
        Feed();
        QStringList Texts;
        const QStringList Names = ElementsOf(S(), &Texts);
        EXPECT_EQ(Names, IsEvents ? Events : Staged);
        // An empty plan writes every figure as 0.00.
        EXPECT_EQ(Texts, QStringList(Names.size(), QStringLiteral("0.00")));
        EXPECT_TRUE(Valid(Document(Names, Texts))) << IsEvents;
        QStringList Short = Names;
        // The name and its text go together to keep the pairs in step. The shortened document must
        // fail, which shows that the schema asks for this element and that the check can tell a
        // bad document from a good one.
        Short.removeAt(3);
        Texts.removeAt(3);
        EXPECT_FALSE(Valid(Document(Short, Texts))) << IsEvents << ": one element missing";
    }
}

TEST_F(CasePlanFeed, TheLeadersTravelGoesWithTheLeadersEventDroppedFromAJuniorPlan)
{
    Plan->SetIsEventsTemplate(true);
    Plan->SetIsCCFSEventsTemplate(true);
    TProcStepEvent* E = Events(Step(AddPart(cppPreCasePlan), "IRH"));
    // Two different amounts, so that a sum shows whose travel it holds: 64.00 is the junior alone,
    // 80.00 the leader alone and 144.00 both.
    for (auto [A, Net] : {std::pair{E->JuniorCounsel(), "64"}, std::pair{E->LeadingCounsel(), "80"}}) {
        A->SetEventType(etAttendance);
        A->SetHasTravel(true);
        A->SetTravelNet(Money(Net));
    }
    // The junior plan comes first: it drops the leader's event and with it the 80.00, and sets the
    // warning. The leaders' plan after it has to take the travel up again from the same step and
    // withdraw the warning.
    for (bool Leaders : {false, true}) {
        Plan->SetIsLeadingCounselEventsTemplate(Leaders);
        Feed();
        S().Calculate(true, dtFiles);
        EXPECT_EQ(S().LeadingCounselWarning(), !Leaders);
        EXPECT_EQ(S().JuniorCounselTravelEventsAmount(), Money("64")) << Leaders;
        EXPECT_EQ(S().LeadingCounselTravelEventsAmount(), Leaders ? Money("80") : Currency()) << Leaders;
        EXPECT_EQ(S().CounselTravelEventsAmount(), Leaders ? Money("144") : Money("64")) << Leaders;
    }
    // The step keeps what was typed.
    EXPECT_TRUE(E->LeadingCounsel()->HasTravel());
}

TEST_F(CasePlanFeed, ClearForgetsTheLastExportsMarks)
{
    // Sets by hand a flag and an amount such as an earlier export could leave, so that there is
    // something to forget.
    S().PreTots()->BlankDisb = true;
    S().PostTots()->Profit = Money("5");
    Plan->SetIsEventsTemplate(true);
    TProceduralStep* Leader = Step(AddPart(cppPreCasePlan), "Final");
    Events(Leader)->LeadingCounsel()->SetEventType(etAttendance);
    // Feed runs its own Clear before adding work, so the warning asserted next was raised by this
    // export and not left from before.
    Feed();
    ASSERT_TRUE(S().LeadingCounselWarning());
    Plan->Clear();
    EXPECT_FALSE(S().LeadingCounselWarning());
    EXPECT_FALSE(S().PreTots()->BlankDisb);
    EXPECT_EQ(S().PostTots()->Profit, Currency());
    // The record's own Clear keeps its flags.
    S().PreTots()->BlankExpert = true;
    S().PreTots()->Profit = Money("1");
    // Contrast with the plan's Clear above, which also took back BlankDisb: here the amount goes
    // to zero while the flag stays. Code that clears just this record keeps the flag for the next
    // export.
    S().PreTots()->Clear();
    EXPECT_TRUE(S().PreTots()->BlankExpert);
    EXPECT_EQ(S().PreTots()->Profit, Currency());
}

} // namespace

// This and the following tests stand outside the unnamed namespace. They still reach its fixture
// and Money, because the names of an unnamed namespace are visible in the scope around it.
TEST_F(CasePlanFeed, ACounselWithoutAnEventTypeLeavesHisTravelOutOfThePlan)
{
    Plan->SetIsEventsTemplate(true);
    Plan->SetIsCCFSEventsTemplate(true);
    Plan->SetIsLeadingCounselEventsTemplate(true);
    TPart* P = AddPart(cppPreCasePlan);
    TProcStepEvent* Attending = Events(Step(P, "IRH"));
    TProcStepEvent* Absent = Events(Step(P, "FH"));
    // Both steps have travel typed for both advocates and differ in the event type. The amounts
    // are all different, so a wrong sum tells which one slipped in.
    const struct
    {
        TProcStepEvent* Step;
        TEventType Type;
        const char* Junior;
        const char* Leader;
    } Steps[] = {{Attending, etAttendance, "64", "80"}, {Absent, etNone, "48", "70"}};
    for (const auto& St : Steps)
        for (auto [A, Net] : {std::pair{St.Step->JuniorCounsel(), St.Junior}, std::pair{St.Step->LeadingCounsel(), St.Leader}}) {
            A->SetEventType(St.Type);
            A->SetHasTravel(true);
            A->SetTravelNet(Money(Net));
            A->SetTravelVat(Money("10"));
        }
    Feed();
    S().Calculate(true, dtFiles);
    // Only the travel the plan lists (an advocate with an event) is counted.
    EXPECT_EQ(S().JuniorCounselTravelEventsAmount(), Money("64"));
    EXPECT_EQ(S().LeadingCounselTravelEventsAmount(), Money("80"));
    // 64.00 + 80.00. Counting the absent advocates' 48.00 and 70.00 too would give 262.00, and
    // their VAT would make the 20.00 below 40.00.
    EXPECT_EQ(S().CounselTravelEventsAmount(), Money("144"));
    EXPECT_EQ(S().CounselTravelEventsVatAmount(), Money("20"));
    // The step keeps what was typed.
    EXPECT_TRUE(Absent->JuniorCounsel()->HasTravel());
    EXPECT_EQ(Absent->JuniorCounsel()->TravelNet(), Money("48"));
}

TEST_F(CasePlanFeed, EachStageCountsTheHearingStepsOfItsBillParts)
{
    // Plan part 1: two hearings on one date, an excluded hearing, an
    // advocates' meeting and a step that is no hearing.
    TPart* Pre = AddPart(cppPreCasePlan, 1);
    // Two steps on one date count as two: hearings are counted by step and not by day.
    Step(Pre, "A")->SetDate(QStringLiteral("1/2/2020"));
    Step(Pre, "B")->SetDate(QStringLiteral("1/2/2020"));
    Step(Pre, "C")->SetExcluded(true);
    Step(Pre, "D")->SetProcType(stAdvocatesMeeting);
    Step(Pre, "E")->SetProcType(stConferenceWithCounsel);
    // Plan part 2: one hearing; plan part 3: two bill parts, three hearings.
    Step(AddPart(cppPostCasePlanDone, 2), "F");
    TPart* FutureA = AddPart(cppPostCasePlanFuture, 3);
    TPart* FutureB = AddPart(cppPostCasePlanFuture, 3);
    Step(FutureA, "G");
    Step(FutureB, "H");
    Step(FutureB, "I")->SetProcType(stHearingWithoutCounsel);
    for (TPart* P : {Pre, FutureA, FutureB})
        Att(P->Documents(), 30);
    // The part of step F was added without keeping a pointer, so it is reached by position: Pre is
    // 0, this one 1, and the two future parts follow.
    Att(static_cast<TPart*>(Cur.Bill()->Parts()->ItemAt(1))->Documents(), 30);
    Feed();
    ASSERT_EQ(S().PreCPSections()->Count(), 1);
    ASSERT_EQ(S().PostCPSections()->Count(), 1);
    ASSERT_EQ(S().FutureStages()->Count(), 1);
    // A and B, the excluded C and the advocates' meeting D make four. Exclusion does not take a
    // step out of the count; the conference E is the one left out.
    EXPECT_EQ(At(S().PreCPSections(), 0)->HearingCount(), 4);
    EXPECT_EQ(At(S().PostCPSections(), 0)->HearingCount(), 1);
    // One from the first bill part and two from the second, the hearing without counsel included.
    // After the second Feed it must be 3 again and not 6.
    EXPECT_EQ(At(S().FutureStages(), 0)->HearingCount(), 3);
    // A second export counts afresh.
    Feed();
    EXPECT_EQ(At(S().FutureStages(), 0)->HearingCount(), 3);
}

TEST_F(CasePlanFeed, AStagedPartsLinesArePenceAndTakeTheBillsFigures)
{
    TPart* P = AddPart(cppPreCasePlan);
    for (int r = 0; r < P->Rates()->Count(); ++r)
        static_cast<TRates*>(P->Rates()->ItemAt(r))->Preparation()->SetAmount(Money("100"));
    // At 100.00 an hour these come to 1.67, 3.33 and 6.67 when rounded, together 11.67. None of
    // them is a whole penny before rounding, so unrounded lines would be noticed.
    for (int m : {1, 2, 4})
        Att(P->Documents(), m)->SetDescription(QStringLiteral("Work of %1 minutes").arg(m));
    Feed();
    ASSERT_EQ(S().PreCPSections()->Count(), 1);
    TCasePlanPart* Part = At(S().PreCPSections(), 0);
    const auto Lines = [Part] {
        Currency Sum;
        for (int i = 0; i < Part->Items()->Count(); ++i) {
            const Currency Profit = static_cast<TExportingSchItem*>(Part->Items()->GetItem(i))->Profit();
            // Raw counts in hundredths of a penny, so an amount in whole pence is a multiple of
            // 100.
            EXPECT_EQ(Profit.Raw() % 100, 0) << "each line to the penny";
            Sum += Profit;
        }
        return Sum;
    };
    const Currency Rounded = Lines();
    EXPECT_EQ(Part->TotalProfit(), Rounded);
    // The bill's figure of the same work, pence apart: the part and its
    // lines give it, the largest line carrying the pence.
    ASSERT_TRUE(Part->TakeEngineFigures(Rounded - Money("0.01"), Currency(), 1));
    EXPECT_EQ(Part->TotalProfit(), Rounded - Money("0.01"));
    EXPECT_EQ(Lines(), Rounded - Money("0.01"));
    // A figure further off than the lines' rounding is other work: the
    // lines stand as they are, without the earlier pence.
    EXPECT_FALSE(Part->TakeEngineFigures(Rounded + Money("10"), Currency(), 1));
    EXPECT_EQ(Part->TotalProfit(), Rounded);
    EXPECT_EQ(Lines(), Rounded);
}

TEST_F(CasePlanFeed, ThePrintedLinesOfASummarisedStageAndOfEscapedWorkAddToTheBillsFigure)
{
    // Three minutes of work, a minute at a time at 100.00 an hour: 1.67 a
    // line, 5.01 the lines, 5.00 the three minutes summed.
    const struct
    {
        const char* Name;
        TCasePlanPartType Kind;
        bool Events;
        // The two figures pull in opposite directions. Three minutes in one summary line come to
        // 5.00 and must rise to 5.01, while three escaped lines of 1.67 come to 5.01 and must fall
        // to 5.00.
        const char* Bill;
    } Cases[] = {
        {"a future stage summarised by its grades' time", cppPostCasePlanFuture, false, "5.01"},
        {"the escaped work of a care case fee scheme plan", cppEventsEscaped, true, "5.00"},
    };
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Name);
        while (Cur.Bill()->Parts()->Count() > 0)
            Cur.Bill()->Parts()->Delete(0, true);
        Plan->SetSummariseFutureWork(!C.Events);
        Plan->SetIsEventsTemplate(C.Events);
        Plan->SetIsCCFSEventsTemplate(C.Events);
        TPart* P = AddPart(C.Kind);
        for (int r = 0; r < P->Rates()->Count(); ++r)
            static_cast<TRates*>(P->Rates()->ItemAt(r))->Preparation()->SetAmount(Money("100"));
        for (int i = 0; i < 3; ++i)
            Att(P->Documents(), 1);
        Feed();
        // Fetched after Feed, which rebuilds the parts, and before the callback below, which uses
        // it.
        TCasePlanPart* Part = C.Events ? S().EscapedPart() : At(S().FutureStages(), 0);
        ASSERT_NE(Part, nullptr);
        // The plan's writer hands the bill's figure over as the plan is
        // calculated.
        bool Taken = false;
        // The callback runs inside Calculate and holds Taken, Part and C by reference. It is
        // replaced by an empty one right after the calculation, since a later Calculate would
        // otherwise reach locals that are gone. Taken shows both that it ran and that the figure
        // was accepted.
        S().SetEngineFigures([&](TCasePlanSchedules&) { Taken = Part->TakeEngineFigures(Money(C.Bill), Currency(), 1); });
        S().Calculate(true, dtFiles);
        S().SetEngineFigures({});
        EXPECT_TRUE(Taken);
        // The lines that are printed differ: escaped work shows its own items, a summarised future
        // stage shows its solicitor totals.
        TExportingList* Printed = C.Events ? Part->Items() : Part->SolicitorTotals();
        Currency Sum;
        for (int i = 0; i < Printed->Count(); ++i) {
            const Currency Profit = static_cast<TExportingSchItem*>(Printed->GetItem(i))->Profit();
            EXPECT_EQ(Profit.Raw() % 100, 0) << "each line to the penny";
            Sum += Profit;
        }
        EXPECT_EQ(Sum, Money(C.Bill));
        EXPECT_EQ(Part->ActualProfitCLS(), Money(C.Bill));
        if (C.Events)
            EXPECT_EQ(S().EscapedProfit(), Money(C.Bill));
    }
}

TEST_F(CasePlanFeed, AnEventsPlanOfAnotherSchemeCarriesNoEscapedWorkOfTheLastPlan)
{
    Plan->SetIsEventsTemplate(true);
    Att(AddPart(cppEventsEscaped)->Documents(), 60);
    Plan->SetIsCCFSEventsTemplate(true);
    Feed();
    S().Calculate(true, dtFiles);
    // 60 minutes at 120.00 an hour. Asserted so that the zero expected later is a change and not a
    // figure that was never there.
    ASSERT_EQ(S().EscapedNetTotal(), Money("120"));
    // The next plan written, of another scheme, never works its escaped part.
    Plan->SetIsCCFSEventsTemplate(false);
    Feed();
    S().Calculate(true, dtFiles);
    EXPECT_EQ(S().EscapedNetTotal(), Currency());
    EXPECT_EQ(S().TotalEventsAmount(), Currency());
}
