// The CCMS claim's schedules: one part per nature, the events lines of an
// events claim (a step paid once), the checks run before an export and the
// lines of the court's assessed-costs grid.

#include "legalaid/caseplan.h"
#include "legalaid/claim1ass.h"
#include "legalaid/claim1settings.h"
#include "legalaid/eventrates.h"
#include "legalaid/procstepevents.h"
#include "legalaid/tests/ccmscase.h"

#include "core/work/costs.h"

namespace {

using kr::test::Money;

// Adds nothing to CCMSCase: it gives these tests a suite name of their own and is the base on
// which CCMSEvents builds its events claim.
struct CCMSSchedules : kr::test::CCMSCase
{
};

// The first and third bill parts share a nature, so their lines land in one CCMS part. Numbering
// follows first use: private law came first and is part 1, non-family is part 2.
TEST_F(CCMSSchedules, BillPartsOfOneNatureFeedOneCCMSPartNumberedByFirstUse)
{
    Att(AddPart(cnpPrivatelaw)->Documents(), 60);
    Att(AddPart(cnpNonFamily)->Documents(), 30);
    Att(AddPart(cnpPrivatelaw)->Documents(), 90);
    Feed();
    // Fatal on a wrong count, because the lines below dereference parts 0 and 1.
    ASSERT_EQ(CCMS().PartCount(), 2);
    EXPECT_EQ(CCMSPart(0)->NatureOfProceedings(), cnpPrivatelaw);
    EXPECT_EQ(CCMSPart(0)->PartNo(), 1);
    EXPECT_EQ(CCMSPart(0)->Items()->Count(), 2);
    EXPECT_EQ(CCMSPart(1)->NatureOfProceedings(), cnpNonFamily);
    EXPECT_EQ(CCMSPart(1)->PartNo(), 2);
    // An hour and a half at 120.00 with 20% VAT, and half an hour.
    EXPECT_EQ(CCMSPart(0)->NetHourly(), Money("300"));
    // The first CCMS part holds 60 + 90 minutes, 2.5 hours at 120.00, which is 300; the other's 30
    // minutes add 60. That makes 360 net, and 20% of it is 72.
    EXPECT_EQ(CCMS().NetProfit(), Money("360"));
    EXPECT_EQ(CCMS().ProfitVat(), Money("72"));
    EXPECT_TRUE(CCMS().HasPrescHR());
    EXPECT_TRUE(CCMS().HasNonFamHR());
}

// An events claim with a case plan whose first solicitor and junior sets
// price an event at 100.00 and one with counsel at 160.00.
struct CCMSEvents : CCMSSchedules
{
    // Borrowed from the bill's case details, not owned by the fixture.
    TCasePlan* Plan = nullptr;
    TPart* P = nullptr;
    // The step under test, with an hour of attendance and an attendance event. Its hour would come
    // to 120.00 and its event to 100.00, so an amount shows which of the two was claimed.
    TProceduralStep* Second = nullptr;

    void SetUp() override
    {
        CCMSSchedules::SetUp();
        Claim().SetClaimType(cctHCCEvents);
        Plan = dynamic_cast<TCasePlan*>(Cur.Bill()->CaseDetails()->CasePlan());
        // A plan of another class gives null here. A fatal failure in SetUp makes GoogleTest skip
        // the test body, so the tests use Plan without checking it again.
        ASSERT_NE(Plan, nullptr);
        ASSERT_NE(Plan->SolicitorEventRate(0), nullptr);
        Plan->SolicitorEventRate(0)->SetEvent(Money("100"));
        Plan->SolicitorEventRate(0)->SetEventWithCounsel(Money("160"));
        P = AddPart(cnpNonFamily);
        // This step stays empty and its pointer is not kept. It puts the step under test at index
        // 1, which the line reference of the events line shows as "Prc:1".
        Step(P);
        Second = Step(P);
        Att(Second->Attendances(), 60);
        // Index 0 picks the set of rates priced above; an index of -1 means that no set is chosen.
        Events(Second)->Solicitor()->SetRateIndex(0);
        Events(Second)->Solicitor()->SetEventType(etAttendance);
    }
    // The cast gives null if the step's events are of another class, and the callers dereference
    // the result at once, so S must be a step with TProcStepEvent events.
    static TProcStepEvent* Events(TProceduralStep* S) { return dynamic_cast<TProcStepEvent*>(S->Events()); }
};

// The step carries an attendance and an event for the same work. Feeding both would charge the
// work twice, so one line is expected, while the disbursement is claimed as usual.
TEST_F(CCMSEvents, AStepOnAnEventsClaimIsPaidOnceByItsEventsLine)
{
    // The uplift adds 5% to the event's price.
    Plan->SetSolicitorEventsUplift(true);
    Disb(Second->Disbursements(), "30");
    Feed();
    TCCMSPart* Part = CCMSPart();
    ASSERT_NE(Part, nullptr);
    // The events line, and no line of the step's attendance.
    ASSERT_EQ(Part->Items()->Count(), 1);
    TCCMSSchItem* Ev = Line(Part->Items(), 0);
    ASSERT_NE(Ev, nullptr);
    // 100.00 for the event plus 5% is 105.00. The line runs for 60 minutes, so its profit equals
    // its rate.
    EXPECT_EQ(Ev->Rate(), Money("105"));
    EXPECT_EQ(Ev->Time(), 60);
    EXPECT_EQ(Ev->Profit(), Money("105"));
    EXPECT_EQ(Ev->FeeScheme(), cfsVHCC);
    EXPECT_EQ(Ev->LineRef(), QStringLiteral("Events, Pt:0, Prc:1"));
    EXPECT_TRUE(CCMS().HasVHCC());
    // The step's disbursement is still claimed.
    ASSERT_EQ(Part->DisbsList()->Count(), 1);
    EXPECT_EQ(Part->NetOtherDisbs(), Money("30"));
}

// Runs the rows one after another on the same claim and plan. Each row therefore sets the claim
// type, the events and the plan's switch again instead of relying on the row before.
TEST_F(CCMSEvents, WhatTheEventsHandlingAnswersForAStep)
{
    struct Case
    {
        const char* Name;
        TClaim1ClaimType Type;
        TEventType Event;
        // True gives the junior counsel the first set of rates, false takes the junior off the
        // step.
        bool Junior;
        bool JuniorAsSolicitor;
        // What AddProc returns: true where the step's own work is still to be claimed, false where
        // nothing more of the step is.
        bool Answer;
        int Lines;
        // The net after a feed: 120 is the hour's attendance at the hourly rate, 100 is one event,
        // 200 is the solicitor's event and the junior's.
        const char* Amount;
    } Cases[] = {
        {"not an events claim: the step's own work", cctLSC, etAttendance, false, false, true, 1, "120"},
        {"no disbursement: nothing more of the step", cctHCCEvents, etAttendance, false, false, false, 1, "100"},
        {"with counsel outside a solicitor-advocate plan: the attendance amount", cctHCCEvents, etWithCounsel, false,
         false, false, 1, "100"},
        {"a junior not billed as solicitor: nothing for the junior", cctHCCEvents, etAttendance, true, false, false, 1,
         "100"},
        {"a junior billed as solicitor: a line of its own", cctHCCEvents, etAttendance, true, true, false, 2, "200"},
    };
    for (const Case& K : Cases) {
        Claim().SetClaimType(K.Type);
        Events(Second)->Solicitor()->SetEventType(K.Event);
        // The -1 keeps a row without a junior from inheriting one from an earlier row.
        Events(Second)->JuniorCounsel()->SetRateIndex(K.Junior ? 0 : -1);
        if (K.Junior)
            Events(Second)->JuniorCounsel()->SetEventType(etAttendance);
        Plan->SetJuniorCounselEventsBillAsSolicitor(K.JuniorAsSolicitor);
        if (Plan->JuniorEventRate(0))
            Plan->JuniorEventRate(0)->SetEvent(Money("100"));
        // Removes the lines fed for the row before, so that AddProc starts from an empty claim.
        Claim().Clear();
        EXPECT_EQ(CCMS().AddProc(Second), K.Answer) << K.Name;
        // The expected counts are those of a single feed; the direct AddProc call above does not
        // add to them.
        Feed();
        ASSERT_NE(CCMSPart(), nullptr) << K.Name;
        EXPECT_EQ(CCMSPart()->Items()->Count(), K.Lines) << K.Name;
        EXPECT_EQ(CCMSPart()->NetHourly(), Money(K.Amount)) << K.Name;
    }
    EXPECT_FALSE(CCMS().AddProc(P)) << "a part is not a procedural step";
}

// The claim-level fixed-fee answers chosen and compared across natures.
TEST_F(CCMSSchedules, AspectSettingsMustAgreeAcrossTheFixedFeeNatures)
{
    TClaim1& C = Claim();
    struct Case
    {
        const char* Name;
        // Goes into the finance settings while the children settings stay at false, so true means
        // that the two disagree.
        bool OtherProviders;
        // True puts the finance settings at the High Court against the County Court of the
        // children settings.
        bool Finished;
        bool CareHR;
        bool Answer;
        // The list the message must contain, with a CRLF after the entry; empty where no message
        // is expected.
        const char* Inconsistent;
    } Cases[] = {
        {"other providers differ", true, false, false, false, "Other Providers Acted\r\n"},
        {"only the court finished differs, no hourly lines", false, true, false, true, ""},
        {"the court finished differs with care hourly lines", false, true, true, false,
         "Court in which the matter finished\r\n"},
    };
    for (const Case& K : Cases) {
        // The prompt collects messages across rows, and the check below expects exactly one for
        // the row at hand.
        Prompt.Messages.clear();
        // Clear comes before the flags are set by hand. They take the place of a feed, so no bill
        // content is needed.
        CCMS().Clear();
        CCMS().Flags().HasPFLRS = true;
        CCMS().Flags().HasCareHR = K.CareHR;
        CCMS().SetHasChildren2010FixedFees(true);
        CCMS().SetHasFinance2010FixedFees(true);
        C.Children2010Settings()->SetOtherProvidersActed(false);
        C.Finance2010Settings()->SetOtherProvidersActed(K.OtherProviders);
        C.Children2010Settings()->SetFinished(ccfCounty);
        C.Finance2010Settings()->SetFinished(K.Finished ? ccfHigh : ccfCounty);
        // A difference in other providers blocks the export even without care hourly lines. A
        // difference in the finishing court blocks it when care hourly lines are present and is
        // ignored otherwise.
        EXPECT_EQ(CCMS().ValidateAspectSettings(), K.Answer) << K.Name;
        // The children settings are chosen over the finance ones whether or not the two agree.
        EXPECT_EQ(CCMS().CommonSettings(), C.Children2010Settings()) << K.Name;
        if (K.Answer) {
            EXPECT_TRUE(Prompt.Messages.isEmpty()) << K.Name;
            continue;
        }
        ASSERT_EQ(Prompt.Messages.size(), 1) << K.Name;
        // The whole text is compared, so wording, spelling and line ends must stay exactly as the
        // program shows them.
        EXPECT_EQ(Prompt.Messages[0],
                  QStringLiteral("The export cannot proceed because the program has detected that you are exporting "
                                 "work with multiple apects but the settings for the aspects are inconsistent and may "
                                 "result in an incorrect claim. The inconsistent values are:\r\n\r\n")
                      + QLatin1String(K.Inconsistent)
                      + QStringLiteral("\r\nYou should prepare separate CCMS claims where these settings differ."))
            << K.Name;
    }
}

// Walks through the choice of settings in order of precedence: a fixed-fee nature, then a nature
// merely present, then the assessed nature, then none. The stages share one claim, so each first
// takes back what the stage before had set.
TEST_F(CCMSSchedules, CommonSettingsWithOneOrNoFixedFeeNature)
{
    TClaim1& C = Claim();
    CCMS().Flags().HasCPGFS = true;
    CCMS().SetHasCare2010FixedFees(true);
    C.Care2010Settings()->SetOtherProvidersActed(true);
    EXPECT_TRUE(CCMS().ValidateAspectSettings());
    EXPECT_EQ(CCMS().CommonSettings(), C.Care2010Settings());

    // No fixed-fee nature: the last nature present answers.
    CCMS().SetHasCare2010FixedFees(false);
    CCMS().SetHasCare2007(true);
    CCMS().SetHasFinance2010(true);
    EXPECT_TRUE(CCMS().ValidateAspectSettings());
    EXPECT_EQ(CCMS().CommonSettings(), C.Finance2010Settings());

    // None present: the assessed nature's.
    CCMS().SetHasCare2007(false);
    CCMS().SetHasFinance2010(false);
    // The fallback to the assessed nature needs a claim type with assessed costs, which the
    // assertion below confirms.
    C.SetClaimType(cctCourt);
    C.SetAssessedNatureOfProceedings(cnpDomesticAbuse2010);
    ASSERT_TRUE(C.ASsessedCosts());
    EXPECT_TRUE(CCMS().ValidateAspectSettings());
    EXPECT_EQ(CCMS().CommonSettings(), C.DomesticAbuse2010Settings());

    // Both omit switches: no fixed-fee attributes and nothing chosen.
    C.SetOmitFixedFee(true);
    C.SetOmitFixedFeeAttributes(true);
    EXPECT_FALSE(CCMS().WantFixedFeeAttributes());
    CCMS().SetHasCare2010FixedFees(true);
    C.Care2007Settings()->SetOtherProvidersActed(true);
    // Two fixed-fee natures are present again, so the null below comes from the omit switches and
    // not from a lack of natures. Callers of CommonSettings have to expect null.
    CCMS().SetHasCare2007FixedFees(true);
    EXPECT_TRUE(CCMS().ValidateAspectSettings());
    EXPECT_EQ(CCMS().CommonSettings(), nullptr);
    EXPECT_TRUE(Prompt.Messages.isEmpty());
}

TEST_F(CCMSSchedules, DisbursementsOnlyUntilAnAdvocacySchemeLine)
{
    TPart* P = AddPart(cnpPublicLaw2010);
    Disb(P->MiscDisbs(), "50");
    Feed();
    EXPECT_TRUE(CCMS().HasDisbs());
    EXPECT_TRUE(CCMS().DisbsOnly());
    EXPECT_TRUE(CCMS().HasDisbsInList());

    TProceduralStep* S = Step(P);
    // The second feed still holds the disbursement of 50; it is the advocacy scheme's cost that
    // ends the disbursements-only state.
    S->FAS()->SetFASEnabled(true);
    S->FAS()->SetCost(Money("200"));
    Feed();
    EXPECT_TRUE(CCMS().HasFAS());
    EXPECT_FALSE(CCMS().DisbsOnly());
}

TEST_F(CCMSSchedules, TheAssessedGridBecomesDisbursementLinesOfTheAssessedNature)
{
    TClaim1& C = Claim();
    C.SetClaimType(cctCourtWithFAS);
    C.SetAssessedNatureOfProceedings(cnpPrivatelaw);
    // The VAT amounts are picked for the rate worked out from them: 17.50 on 100 is 17.5%, 12.34
    // on 100 is rounded to 12.3%, and 16 on 80 is 20%.
    struct Row
    {
        TClaim1AssWorkType Type;
        const char* Net;
        const char* Vat;
    } Rows[] = {{awtProfit, "100", "17.50"}, {awtAdv, "50", "10"}, {awtCofA, "100", "12.34"}, {awtExpert, "80", "16"}};
    for (const Row& R : Rows) {
        auto* A = static_cast<TClaim1Ass*>(C.AssItems()->Add(nullptr, -1));
        A->SetWorkType(R.Type);
        A->SetNet(Money(R.Net));
        A->SetVat(Money(R.Vat));
    }
    CCMS().Clear();
    // Called directly instead of through a feed, so the one part comes from the grid alone.
    CCMS().AddAssessedCosts();
    ASSERT_EQ(CCMS().PartCount(), 1);
    TCCMSPart* P = CCMSPart();
    EXPECT_EQ(P->NatureOfProceedings(), cnpPrivatelaw);
    struct Want
    {
        const char* Ref;
        const char* Activity;
        const char* Rate;
    } Wants[] = {
        {"Assessed Profit (0)", "Profit Costs (Summary)", "17.5"},
        // The advocacy line (1) is not claimed with the scheme's fees.
        {"Costs of Assessment (2)", "Court Assess Cost LA", "12.3"},
        {"Assessed Expert (3)", "Disbursements (Summary)", "20"},
    };
    ASSERT_EQ(P->AssessedCosts()->Count(), int(std::size(Wants)));
    for (int i = 0; i < int(std::size(Wants)); ++i) {
        TCCMSSchItem* L = Line(P->AssessedCosts(), i);
        // The number in the reference is the row's place in the grid, not the line's: the second
        // line made is (2), because row 1 was left out.
        EXPECT_EQ(L->LineRef(), QLatin1String(Wants[i].Ref));
        EXPECT_EQ(L->Activity(), QLatin1String(Wants[i].Activity));
        EXPECT_EQ(L->VATRate(), Money(Wants[i].Rate)) << Wants[i].Ref;
        EXPECT_EQ(L->FeeScheme(), cfsDISB);
        EXPECT_EQ(L->CategoryOfWork(), QStringLiteral("Prescribed Hourly Rates"));
    }
    EXPECT_TRUE(CCMS().HasDisbs());
    EXPECT_TRUE(CCMS().HasPrescHR());
    P->Calculate();
    EXPECT_EQ(P->NetAssDisbs(), Money("80"));
    // Profit of 100 plus costs of assessment of 100; the advocacy of 50 is not in it.
    EXPECT_EQ(P->NetAssProfitLessAdv(), Money("200"));
    // The part of the assessed nature claims the assessed profit.
    EXPECT_EQ(P->NetProfitLessAdv(), Money("100"));
}

TEST_F(CCMSSchedules, ALumpSumCostsDraftsmansFeeIsLeftOutWhenTheUserGoesOn)
{
    TPart* P = AddPart(cnpNonFamily);
    Att(P->Documents(), 60);
    TCDFee* Fee = P->Costs()->CDFee();
    Fee->SetEnabled(true);
    Fee->SetFeeType(cfLumpSumProfit);
    Fee->SetCLS(true);
    Fee->SetAmount(Money("10"));
    Fee->SetHourlyRate(Money("60"));
    Feed();
    for (int i = 0; i < CCMSPart()->Items()->Count(); ++i)
        EXPECT_NE(Line(CCMSPart()->Items(), i)->DataType(), dtCDFees) << "no line of the lump-sum fee";
    // The answers are used in order: Yes lets the first validation pass and No makes the second
    // fail. Each call asks anew.
    Prompt.Script({TPromptAnswer::Yes, TPromptAnswer::No});
    EXPECT_TRUE(CCMS().ValidateCDFees());
    EXPECT_FALSE(CCMS().ValidateCDFees());
    ASSERT_EQ(Prompt.Questions.size(), 2);
    EXPECT_TRUE(Prompt.Questions[0].endsWith(QStringLiteral("will not be included.\r\n\r\nDo you want to continue?")));

    // Questions is not cleared, so a count still at 2 proves that the hourly fee asked nothing.
    Fee->SetFeeType(cfHourlyProfit);
    Feed();
    EXPECT_TRUE(CCMS().ValidateCDFees());
    EXPECT_EQ(Prompt.Questions.size(), 2) << "an hourly fee asks nothing";
}

} // namespace

namespace {

// Feeds one bill under two claim types. It holds ordinary work in two natures and one advocacy
// scheme claim, so whatever a claim type lets through shows up in the lists.
TEST_F(CCMSSchedules, ACourtAssessedClaimFeedsOnlyWhatItsClaimTypeClaims)
{
    TPart* Assessed = AddPart(cnpChildren2010);
    Att(Assessed->Documents(), 60);
    TProceduralStep* S = Step(Assessed);
    Att(S->Attendances(), 30);
    S->FAS()->SetFASEnabled(true);
    S->FAS()->SetCost(Money("250"));
    Att(AddPart(cnpNonFamily)->Documents(), 60);
    Claim().SetAssessedNatureOfProceedings(cnpChildren2010);

    // The court's figures alone: the assessed nature's part, no work.
    Claim().SetClaimType(cctCourt);
    Feed();
    // The part of the assessed nature is made even though the grid has no rows and none of the
    // bill's work is taken.
    ASSERT_EQ(CCMS().PartCount(), 1);
    EXPECT_EQ(CCMSPart()->NatureOfProceedings(), cnpChildren2010);
    EXPECT_EQ(CCMSPart()->Items()->Count(), 0);
    EXPECT_EQ(CCMSPart()->FASHearings()->Count(), 0);

    // With the scheme's fees: the steps' scheme claims and nothing else.
    Claim().SetClaimType(cctCourtWithFAS);
    Feed();
    ASSERT_NE(CCMSPart(), nullptr);
    EXPECT_EQ(CCMSPart()->FASHearings()->Count(), 1);
    // Looks at whatever parts there are, since the test does not fix whether the non-family nature
    // gets one.
    for (int i = 0; i < CCMS().PartCount(); ++i)
        EXPECT_EQ(CCMSPart(i)->Items()->Count(), 0) << i;
}

} // namespace
