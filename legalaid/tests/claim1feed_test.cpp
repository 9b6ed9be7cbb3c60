// The bill fed into the claim: which line each record reaches, the events
// of the steps on an events claim (paid once, by the event), the advocacy
// scheme's bolt-ons of a step, a court-assessed claim leaving out what the
// court did not assess; what the claim reads from the bill itself: the
// assessed disbursements' lines and the names of the family graduated fee
// counsel.

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/bill/partoptions.h"
#include "core/bill/partwalk.h"
#include "core/calc/fas.h"
#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/model/casedetails.h"
#include "core/model/category.h"
#include "core/model/modelclasses.h"
#include "core/model/rates.h"
#include "core/work/attendance.h"
#include "core/work/attlist.h"
#include "core/work/counsel.h"
#include "core/work/disbursement.h"
#include "core/work/disbursementlist.h"
#include "core/work/feeearner.h"
#include "core/work/vat.h"
#include "legalaid/caseplan.h"
#include "legalaid/claim1.h"
#include "legalaid/claim1ass.h"
#include "legalaid/claim1schedules.h"
#include "legalaid/eventrates.h"
#include "legalaid/legalaidclasses.h"
#include "legalaid/procstepevents.h"
#include "legalaid/tests/claimcase.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"

#include <gtest/gtest.h>

namespace {

using kr::test::Money;

// A bill of one part at 20% VAT with a legal-aid category (fee earner 0)
// and an inter-partes one (fee earner 1), both at 120.00 an hour.
struct ClaimFeed : kr::test::ClaimCase
{
    // Points into the bill's own part list and is set by SetUp; the tests add their work to the
    // claim through it.
    TPart* Part = nullptr;

    // The base set-up must run first, because everything below takes the current bill from Cur.
    void SetUp() override
    {
        kr::test::ClaimCase::SetUp();
        TBill& Bill = *Cur.Bill();
        // The order of the names matters: the category at index 0 is marked as legal aid just
        // below, and fee earner f takes category f, so Earner 0 is claimed and Earner 1 is not.
        for (const char* Name : {"Legal aid", "Partner"})
            static_cast<TCategory*>(Bill.Categories()->Add(nullptr, -1))->SetDescription(QString::fromLatin1(Name));
        static_cast<TCategory*>(Bill.Categories()->ItemAt(0))->SetCLS(true);
        for (int f = 0; f < 2; ++f) {
            auto* FE = static_cast<TFeeEarner*>(Bill.FeeEarners()->Add(nullptr, -1));
            FE->SetDescription(QStringLiteral("Earner %1").arg(f));
            FE->SetCategoryIndex(f);
        }
        // Reuses the part a bill may already have instead of adding a second, so the work put in
        // by the tests belongs to the first part.
        Part = Bill.Parts()->Count() > 0 ? static_cast<TPart*>(Bill.Parts()->ItemAt(0))
                                         : static_cast<TPart*>(Bill.Parts()->Add(nullptr, -1));
        // Each set of rates gets the same prices, so the expected figures do not depend on which
        // set is used: an hour is 120.00 and an e-mail 10.00.
        for (int r = 0; r < Part->Rates()->Count(); ++r) {
            auto* Rates = static_cast<TRates*>(Part->Rates()->ItemAt(r));
            Rates->Preparation()->SetAmount(Currency::FromPounds(120));
            Rates->Advocacy()->SetAmount(Currency::FromPounds(120));
            Rates->Email()->SetAmount(Currency::FromPounds(10));
        }
        // The amount is a percentage held as Currency: 20 here turns 250.00 of costs into 50.00 of
        // VAT.
        Part->VAT()->SetAmount(Currency::FromPounds(20));
    }
    // Null when the feed has made no part, so tests assert on the result before they read its
    // lists.
    TCLAIM1Part* ClaimPart() { return S().PartCount() > 0 ? S().ClaimPart(0) : nullptr; }

    // Adds one attendance and returns it for further settings. The fee earner is linked by name,
    // so FE must be 0 or 1 to match the earners made in SetUp. The description takes the count
    // after the add, so the first item in a list is "Work 1".
    TAttendance* Att(TAttendanceList* List, int FE, int Minutes, TRateClass RC = rcPreparation)
    {
        auto* A = static_cast<TAttendance*>(List->Add(nullptr, -1));
        A->SetDescription(QStringLiteral("Work %1").arg(List->Count()));
        A->SetFeeEarnerName(QStringLiteral("Earner %1").arg(FE));
        A->SetRateClass(RC);
        A->SetTime(Minutes);
        return A;
    }

    // May be called again after the bill or the claim type has changed. Several tests rely on the
    // second feed replacing the lines of the first instead of adding to them.
    void Feed() { FeedPaperClaim(); }
};

} // namespace

// Four attendances follow four routes: an empty line, hearing time, preparation time and the list
// of letters out. The totals then show that the three claimed ones add up and the inter-partes one
// adds nothing.
TEST_F(ClaimFeed, EachAttendanceReachesItsBoxOfTheForm)
{
    Att(Part->Documents(), 1, 60);                                  // inter partes: not claimed
    Att(Part->Documents(), 0, 90)->SetClaim1Column(catHg);          // a hearing
    Att(Part->Documents(), 0, 30);                                  // no column: preparation
    Att(Part->Documents(), 0, 1, rcEmail);                          // an e-mail: a letter out
    Feed();
    TCLAIM1Part* P = ClaimPart();
    ASSERT_NE(P, nullptr);
    // Three items from four attendances: the inter-partes one still holds its place at index 0,
    // while the e-mail goes to LOList and not here.
    ASSERT_EQ(P->Items()->Count(), 3);
    // The inter-partes attendance's line is left empty.
    auto* IP = static_cast<TCLAIM1SchItem*>(P->Items()->GetItem(0));
    EXPECT_FALSE(IP->CLS());
    EXPECT_EQ(IP->Time() + IP->HgTime(), 0);
    EXPECT_TRUE(IP->Basic().IsZero());
    auto* Hearing = static_cast<TCLAIM1SchItem*>(P->Items()->GetItem(1));
    EXPECT_EQ(Hearing->AttsType(), catHg);
    EXPECT_EQ(Hearing->HgTime(), 90);
    EXPECT_EQ(Hearing->Time(), 0);
    // 90 minutes at 120.00 an hour: 1.5 x 120.00 = 180.00.
    EXPECT_EQ(Hearing->Basic(), Money("180"));
    EXPECT_EQ(static_cast<TCLAIM1SchItem*>(P->Items()->GetItem(2))->AttsType(), catPrep);
    ASSERT_EQ(P->LOList()->Count(), 1);
    EXPECT_EQ(static_cast<TCLAIM1SchItem*>(P->LOList()->GetItem(0))->RateClass(), rcLO);
    EXPECT_EQ(S().HgTime(), 90);
    EXPECT_EQ(S().PrepTime(), 30);
    // 240.00 is the hearing's 180.00 plus 60.00 for half an hour of preparation; the e-mail adds
    // its 10.00. The inter-partes hour would have added another 120.00.
    EXPECT_EQ(S().NetProfit(), Money("240") + Money("10"));
    // 20% of the whole 250.00, so the e-mail bears VAT as well.
    EXPECT_EQ(S().ProfitVat(), Money("50"));
}

// One step and one event are reused for all the cases. Each case changes the rate, the uplift and
// the event type, feeds the claim again and expects a single line whose lump sum is the event's
// price.
TEST_F(ClaimFeed, AnEventsClaimPaysAStepOnceByItsEvent)
{
    TClaim1& C = Claim();
    C.SetClaimType(cctHCCEvents);
    // The case details hand out the plan as a more general type, so the cast both reaches the
    // event rates and proves that the legal-aid plan is the one in use.
    auto* Plan = dynamic_cast<TCasePlan*>(Cur.Bill()->CaseDetails()->CasePlan());
    ASSERT_NE(Plan, nullptr);
    // Row 0 is the row the event is pointed at below by its rate index, so prices set here are the
    // ones the feed uses.
    TSolicitorEventRate* Rate = Plan->SolicitorEventRate(0);
    ASSERT_NE(Rate, nullptr);
    Rate->SetEvent(Money("250"));
    // Set once and expected in no case: if the case with counsel took this price, it would show
    // 400.00 where 250.00 is expected.
    Rate->SetEventWithCounsel(Money("400"));
    auto* Step = static_cast<TProceduralStep*>(Part->ProceduralSteps()->Add(nullptr, -1));
    Step->SetDescription(QStringLiteral("Final hearing"));
    // By time this hour would be worth 120.00. It is here to show that the event pays for the step
    // and the attendance makes no line of its own.
    Att(Step->Attendances(), 0, 60);
    auto* Event = dynamic_cast<TProcStepEvent*>(Step->Events());
    ASSERT_NE(Event, nullptr);
    Event->Solicitor()->SetRateIndex(0);

    // The order of the cases matters. Once a case has added the disbursement it stays in the step,
    // so cases without one must come before those with one.
    struct Case
    {
        const char* Name;
        TEventType Type;
        bool Disbursement;
        const char* Rate;
        bool Uplift;
        // The uplift is 5%: 100 becomes 105. In the last case 10.0010 x 1.05 = 10.50105, halfway
        // between 10.5010 and 10.5011 at four decimals, and the tie goes to the even last digit,
        // 10.5010.
        const char* Amount;
    } Cases[] = {
        {"event alone", etAttendance, false, "250", false, "250"},
        // Outside a solicitor-advocate plan the windows show the event.
        {"with counsel, priced as the event", etWithCounsel, false, "250", false, "250"},
        {"event and a disbursement", etAttendance, true, "250", false, "250"},
        {"uplifted", etAttendance, true, "100", true, "105"},
        {"uplifted, ties to even", etAttendance, true, "10.0010", true, "10.5010"},
    };
    for (const Case& K : Cases) {
        Rate->SetEvent(Money(K.Rate));
        Plan->SetSolicitorEventsUplift(K.Uplift);
        Event->Solicitor()->SetEventType(K.Type);
        // The count check keeps the later cases from adding a second court fee, which would break
        // the expected count of one.
        if (K.Disbursement && Step->Disbursements()->Count() == 0) {
            auto* D = static_cast<TDisbursement*>(Step->Disbursements()->Add(nullptr, -1));
            D->SetDescription(QStringLiteral("Court fee"));
            D->SetAmount(Money("30"));
            D->SetCLS(true);
        }
        Feed();
        TCLAIM1Part* P = ClaimPart();
        ASSERT_NE(P, nullptr) << K.Name;
        // Still one line after the fifth feed, so earlier feeds leave nothing behind.
        ASSERT_EQ(P->Items()->Count(), 1) << K.Name << ": the event line and no attendance";
        EXPECT_EQ(static_cast<TCLAIM1SchItem*>(P->Items()->GetItem(0))->LumpSum(), Money(K.Amount)) << K.Name;
        // A disbursement lands in one of two lists, with or without VAT. Adding the counts keeps
        // the check independent of which one it is.
        EXPECT_EQ(P->DisbsList()->Count() + P->DisbNoVatList()->Count(), K.Disbursement ? 1 : 0) << K.Name;
    }
}

// Both disbursements claim 50.00, but one is assessed at nothing and the other at 40.00. The feed
// must drop the first and take the assessed figure, not the claimed one, for the second.
TEST_F(ClaimFeed, ACourtAssessedClaimLeavesOutWhatTheCourtDidNotAssess)
{
    TClaim1& C = Claim();
    // This claim type draws its costs from the assessed figures; other types, such as cctLSC, do
    // not.
    C.SetClaimType(cctCourt);
    C.SetAssessedNatureOfProceedings(cnpChildren2010);
    for (const char* Assessed : {"0", "40"}) {
        auto* D = static_cast<TDisbursement*>(Part->MiscDisbs()->Add(nullptr, -1));
        D->SetDescription(QStringLiteral("Fee"));
        D->SetAmount(Money("50"));
        D->SetCLS(true);
        D->SetAssessedAmount(Money(Assessed));
    }
    Feed();
    // Counts over both disbursement lists of each part, so a stray line is noticed wherever it
    // lands.
    int Lines = 0;
    Currency Amount;
    for (int i = 0; i < S().PartCount(); ++i)
        for (TExportingList* L : {S().ClaimPart(i)->DisbsList(), S().ClaimPart(i)->DisbNoVatList()})
            for (int j = 0; j < L->Count(); ++j) {
                ++Lines;
                Amount += static_cast<TExportingSchItem*>(L->GetItem(j))->Disbursement();
            }
    EXPECT_EQ(Lines, 1);
    // 40.00 is the assessed amount; 50.00 here would mean that the claimed amount had been used,
    // and 90.00 that both lines had come through.
    EXPECT_EQ(Amount, Money("40"));
}

TEST_F(ClaimFeed, AStepsSchemeHearingBringsItsBoltOnsByName)
{
    // Public law: a care case allows all three bolt-ons.
    Part->SetNatureOfProceedings(cnpCare2010);
    auto* Step = static_cast<TProceduralStep*>(Part->ProceduralSteps()->Add(nullptr, -1));
    Step->SetDescription(QStringLiteral("Final hearing"));
    TFAS* FAS = Step->FAS();
    FAS->SetFASEnabled(true);
    // Checked before the bolt-ons are set, so that a scheme that did not switch on fails here and
    // not later as a missing line.
    ASSERT_TRUE(FAS->GetFASEnabled());
    FAS->SetBoltOnAllegationsOfHarm(true);
    FAS->SetBoltOnLackOfUnderstanding(true);
    FAS->SetBoltOnExpertCrossExamined(true);
    FAS->SetBoltOnTravel(true);
    Feed();
    TCLAIM1Part* P = ClaimPart();
    ASSERT_NE(P, nullptr);
    // The hearing itself makes one line in the scheme's list; its bolt-ons go to separate lists.
    EXPECT_EQ(P->FASList()->Count(), 1);
    QStringList BoltOns;
    for (int i = 0; i < P->BoltOnList()->Count(); ++i)
        BoltOns << static_cast<TExportingSchItem*>(P->BoltOnList()->GetItem(i))->Description();
    // The comparison fixes the order as well as the names. Travel is absent because it has a list
    // of its own.
    EXPECT_EQ(BoltOns, (QStringList{"B1 - Allegations of Harm", "B2 - Lack of Understanding",
                                    "B3 - Expert Cross Examined"}));
    EXPECT_EQ(P->TravelBoltOnList()->Count(), 1);

    // Takes away the middle bolt-on. The last one moves up to index 1 but stays "B3", so the
    // number belongs to the bolt-on and not to its place in the list.
    FAS->SetBoltOnLackOfUnderstanding(false);
    FAS->SetBoltOnTravel(false);
    Feed();
    // The part is asked for again after the second feed, so the checks do not depend on the
    // earlier pointer P still being good.
    ASSERT_EQ(ClaimPart()->BoltOnList()->Count(), 2);
    EXPECT_EQ(static_cast<TExportingSchItem*>(ClaimPart()->BoltOnList()->GetItem(1))->Description(),
              QStringLiteral("B3 - Expert Cross Examined"));
    EXPECT_EQ(ClaimPart()->TravelBoltOnList()->Count(), 0);
}

// Disbursements are grouped by VAT rate, worked out from their assessed figures, and by whether
// they are expert fees. 100.00/20.00 and 30.00/6.00 are both at 20% and join as 130.00/26.00;
// 50.00/2.50 at 5% and the expert's 70.00/14.00 each stand alone.
TEST_F(ClaimFeed, AssessedDisbursementsGiveOneAutomaticLinePerRateAndKindFromTheClaimedPartsOnly)
{
    TClaim1& C = Claim();
    Cur.Bill()->VAT()->SetEnabled(true);
    Part->VAT()->SetEnabled(true);
    // The claimed and assessed figures are made equal, so only the VAT rate and the expert mark
    // can separate one disbursement from another.
    auto Disb = [](TPart* In, const char* Assessed, const char* Vat, bool Expert) {
        auto* D = static_cast<TDisbursement*>(In->MiscDisbs()->Add(nullptr, -1));
        D->SetDescription(QStringLiteral("Fee"));
        D->SetAmount(Money(Assessed));
        D->SetVAT(Money(Vat));
        D->SetExpertFees(Expert);
        D->SetAssessedAmount(Money(Assessed));
        D->SetAssessedVAT(Money(Vat));
        return D;
    };
    Disb(Part, "100", "20", false);
    Disb(Part, "50", "2.50", false);  // 5%
    Disb(Part, "30", "6", false);     // 20% again
    Disb(Part, "70", "14", true);     // an expert at 20%: a line of its own
    // A second part whose 999.00 bears no VAT. Were it read, it would show as an extra line at a
    // rate that no other disbursement has.
    auto* Other = static_cast<TPart*>(Cur.Bill()->Parts()->Add(nullptr, -1));
    Other->VAT()->SetEnabled(true);
    Other->VAT()->SetAmount(Currency::FromPounds(20));
    Disb(Other, "999", "0", false);
    Other->SetExcluded(true);
    // Stands for a line typed by hand. It has the same work type as the automatic lines, so the
    // update must remove it or the disbursements would be counted twice.
    auto* Manual = static_cast<TClaim1Ass*>(C.AssItems()->Add(nullptr, -1));
    Manual->SetWorkType(awtOtherDisbs);
    Manual->SetNet(Money("5"));
    // No work type is set here; the expected list below shows that a new line starts as awtProfit.
    auto* Profit = static_cast<TClaim1Ass*>(C.AssItems()->Add(nullptr, -1));
    Profit->SetNet(Money("500"));

    // The flag is set before the update, here and again when it is turned off, because the update
    // acts on the flag's current state.
    C.SetAssDisbsAuto(true);
    C.UpdateAssDisbs(true, false);
    // The manual line is replaced without a message to the user.
    EXPECT_TRUE(Prompt.Messages.isEmpty());
    struct Line
    {
        TClaim1AssWorkType Type;
        QString Figures;
        bool Auto;
        // Equality over all three members lets whole lists be compared, so a missing, extra or
        // reordered line fails the test.
        bool operator==(const Line&) const = default;
    };
    // Reads the claim afresh at each call, so the same helper shows the lines before and after the
    // automatic mode is turned off. Net and VAT are joined as text, for example "130.00/26.00".
    auto Lines = [&] {
        std::vector<Line> Result;
        for (int i = 0; i < C.AssItems()->Count(); ++i) {
            auto* L = static_cast<TClaim1Ass*>(C.AssItems()->GetItem(i));
            Result.push_back({L->WorkType(), L->NetStr() + u'/' + L->VatStr(), L->Auto()});
        }
        return Result;
    };
    // The manual disbursement line goes; the profit line stays; the excluded
    // part's 999.00 makes nothing.
    EXPECT_EQ(Lines(), (std::vector<Line>{{awtProfit, "500.00/0.00", false},
                                          {awtOtherDisbs, "130.00/26.00", true},
                                          {awtOtherDisbs, "50.00/2.50", true},
                                          {awtExpert, "70.00/14.00", true}}));
    // An automatic line keeps its figures against typing.
    auto* First = static_cast<TClaim1Ass*>(C.AssItems()->GetItem(1));
    // The setter leaves an automatic line untouched; index 1 is the 130.00 line, after the profit
    // line at 0.
    First->SetNet(Money("1"));
    EXPECT_EQ(First->Net(), Money("130"));

    // Off: the marks go, the lines and their figures stay.
    C.SetAssDisbsAuto(false);
    // The manual 5.00 line does not come back: the update only clears the marks on the lines it
    // finds.
    C.UpdateAssDisbs(true, false);
    EXPECT_EQ(Lines(), (std::vector<Line>{{awtProfit, "500.00/0.00", false},
                                          {awtOtherDisbs, "130.00/26.00", false},
                                          {awtOtherDisbs, "50.00/2.50", false},
                                          {awtExpert, "70.00/14.00", false}}));
}

// The names depend on three things, each tried here: the counsel's FGF mark, work in a part of the
// bill, and whether that part is claimed under the form in use.
TEST_F(ClaimFeed, FamilyGraduatedFeeCounselAreNamedWhenTheyWorkInAClaimedPart)
{
    TBill& Bill = *Cur.Bill();
    // Eve Fox works in the same part as the others but lacks the FGF mark, so her absence from the
    // list is owed to the mark alone. The braces in the second name check that the text comes back
    // unescaped.
    for (const auto& [Name, FGF] : {std::pair{"Ann Brown", true}, {"Carl {Dane} & Co", true}, {"Eve Fox", false}}) {
        auto* Counsel = static_cast<TCounsel*>(Bill.Counsel()->Add(nullptr, -1));
        Counsel->SetDescription(QString::fromLatin1(Name));
        Counsel->SetFGF(FGF);
        Counsel->SetCLS(true);
        // The lookup is by name, so it has to follow SetDescription; a negative index would mean
        // no match.
        const int CA = Bill.FindCAIndex(QString::fromLatin1(Name));
        ASSERT_GE(CA, 0) << Name;
        auto* A = Att(Part->Documents(), 0, 60);
        // Giving the attendance a counsel's index is what turns the fee earner's item into
        // counsel's work, as the next check confirms.
        A->SetCounselAssignmentIndex(CA);
        ASSERT_TRUE(A->IsCounsel()) << Name;
    }
    TClaim1& C = Claim();
    // Plain text: the writer escapes it where it lands.
    EXPECT_EQ(C.FGFCounselNamesStr(), QStringLiteral("Ann Brown, Carl {Dane} & Co"));
    // All the counsel work in this single part, so leaving it out of the claim empties the list.
    Part->Options()->ExportSettings()->SetCLAIM1Export(etNotExported);
    EXPECT_EQ(C.FGFCounselNamesStr(), QString()) << "their only part is not claimed";
    // The part's setting is still in force; only the form type has changed, and that alone brings
    // the names back.
    C.SetFormType(cftCCMS);
    EXPECT_EQ(C.FGFCounselNamesStr(), QStringLiteral("Ann Brown, Carl {Dane} & Co")) << "a CCMS claim takes every part";
}

// The same two disbursements are fed twice, first on the claim's initial type and then on a
// court-assessed one, to show how a counsel's fee note with no amount is treated in each.
TEST_F(ClaimFeed, CounselsFeeNoteOfNothingIsABlankDisbursementAndTheAssessedGridTakesNone)
{
    TBill& Bill = *Cur.Bill();
    auto* Counsel = static_cast<TCounsel*>(Bill.Counsel()->Add(nullptr, -1));
    Counsel->SetDescription(QStringLiteral("Ann Brown"));
    Counsel->SetCLS(true);
    const int CA = Bill.FindCAIndex(QStringLiteral("Ann Brown"));
    ASSERT_GE(CA, 0);
    // The note's amount is never set and so stays at nothing, which is what makes it a blank
    // disbursement.
    auto* Note = static_cast<TDisbursement*>(Part->MiscDisbs()->Add(nullptr, -1));
    Note->SetDescription(QStringLiteral("Counsel's fee"));
    // The counsel's index is what makes this a fee note and not an ordinary disbursement.
    Note->SetCounselAssignmentIndex(CA);
    Note->SetCLS(true);
    // Assessed, so that the court-assessed claim is offered it.
    Note->SetAssessedAmount(Money("100"));
    ASSERT_TRUE(Note->Counsel());
    auto* Fee = static_cast<TDisbursement*>(Part->MiscDisbs()->Add(nullptr, -1));
    Fee->SetDescription(QStringLiteral("Court fee"));
    Fee->SetAmount(Money("50"));
    Fee->SetCLS(true);
    Fee->SetAssessedAmount(Money("40"));
    Fee->SetAssessedVAT(Money("8"));

    Feed();
    ASSERT_EQ(S().CounselList()->Count(), 1);
    auto* Line = static_cast<TCLAIM1SchItem*>(S().CounselList()->GetItem(0));
    EXPECT_TRUE(Line->ContainsBlankDisbursement());
    EXPECT_TRUE(S().BlankCounsel());
    ASSERT_EQ(S().CounselFeeList()->Count(), 1);
    // The note still gets its line, at nothing: its assessed 100.00 has no part in this type of
    // claim.
    EXPECT_EQ(static_cast<TCLAIM1SchItem*>(S().CounselFeeList()->GetItem(0))->Counsel(), Currency());
    // Just the court fee is among the ordinary disbursements; the note has gone to counsel's
    // lists.
    ASSERT_EQ(ClaimPart()->DisbNoVatList()->Count() + ClaimPart()->DisbsList()->Count(), 1);

    // From the assessed grid: counsel's fee notes add nothing, the other
    // disbursement its assessed figures.
    Claim().SetClaimType(cctCourt);
    Feed();
    // The note is assessed at 100.00, so being empty of an assessed figure cannot be why it is
    // missing.
    EXPECT_EQ(S().CounselFeeList()->Count(), 0);
    EXPECT_FALSE(S().BlankCounsel());
    TCLAIM1Part* P = ClaimPart();
    ASSERT_NE(P, nullptr);
    // Takes whichever list received the court fee, since the test is about its figures and not
    // about where it lands.
    TExportingList* Disbs = P->DisbsList()->Count() ? P->DisbsList() : P->DisbNoVatList();
    ASSERT_EQ(Disbs->Count(), 1);
    auto* Assessed = static_cast<TCLAIM1SchItem*>(Disbs->GetItem(0));
    // The assessed 40.00 and 8.00, in place of the 50.00 claimed on the first feed.
    EXPECT_EQ(Assessed->Disbursement(), Money("40"));
    EXPECT_EQ(Assessed->VATAmount(), Money("8"));
}

// The junior's 200.00 is uplifted by 5% to 210.00 with 42.00 VAT; the leader's 300.00 stays as it
// is with 60.00 VAT. Different rates and opposite uplift settings make any mix-up between the two
// visible.
TEST_F(ClaimFeed, AnEventsJuniorAndLeaderAreEachPricedFromTheirOwnRatesAndUplift)
{
    TClaim1& C = Claim();
    C.SetClaimType(cctHCCEvents);
    auto* Plan = dynamic_cast<TCasePlan*>(Cur.Bill()->CaseDetails()->CasePlan());
    ASSERT_NE(Plan, nullptr);
    TCounselEventRate* JuniorRate = Plan->JuniorEventRate(0);
    TCounselEventRate* LeaderRate = Plan->LeaderEventRate(0);
    ASSERT_NE(JuniorRate, nullptr);
    ASSERT_NE(LeaderRate, nullptr);
    JuniorRate->SetEvent(Money("200"));
    LeaderRate->SetEvent(Money("300"));
    Plan->SetJuniorCounselEventsUplift(true);
    Plan->SetLeadingCounselEventsUplift(false);
    auto* Step = static_cast<TProceduralStep*>(Part->ProceduralSteps()->Add(nullptr, -1));
    Step->SetDescription(QStringLiteral("Final hearing"));
    auto* Event = dynamic_cast<TProcStepEvent*>(Step->Events());
    ASSERT_NE(Event, nullptr);
    // Both use rate index 0, but each index counts in that advocate's own table, so it finds
    // 200.00 for the junior and 300.00 for the leader.
    for (TAdvocateEvent* Counsel : {Event->JuniorCounsel(), Event->LeadingCounsel()}) {
        Counsel->SetEventType(etAttendance);
        Counsel->SetRateIndex(0);
    }
    ASSERT_TRUE(Event->Enabled());
    Feed();
    ASSERT_EQ(S().CounselList()->Count(), 2);
    struct Seen
    {
        QString Name;
        Currency Fee;
        Currency Vat;
        bool operator==(const Seen&) const = default;
    };
    std::vector<Seen> Lines;
    for (int i = 0; i < S().CounselList()->Count(); ++i) {
        auto* L = static_cast<TCLAIM1SchItem*>(S().CounselList()->GetItem(i));
        Lines.push_back({L->Description(), L->Counsel(), L->VATAmount()});
    }
    // No counsel is named in this bill, so the lines are described by role.
    EXPECT_EQ(Lines, (std::vector<Seen>{{"Junior Counsel", Money("210"), Money("42")},
                                        {"Leading Counsel", Money("300"), Money("60")}}));
}

// The three attendances share one step and differ only in date, so the test shows which texts come
// from the attendance and which from the step.
TEST_F(ClaimFeed, AStepsAttendanceDatedOtherwiseKeepsItsOwnDateAndDescription)
{
    auto* Step = static_cast<TProceduralStep*>(Part->ProceduralSteps()->Add(nullptr, -1));
    Step->SetDescription(QStringLiteral("Hearing"));
    Step->SetDate(QStringLiteral("1/3/2019"));
    // Another day, the step's day, and the step's day typed otherwise.
    for (const char* Date : {"5/3/2019", "1/3/2019", "01/03/2019"})
        Att(Step->Attendances(), 0, 60)->SetDate(QString::fromLatin1(Date));
    Feed();
    TCLAIM1Part* P = ClaimPart();
    ASSERT_NE(P, nullptr);
    // The lines as sorted by date: each its attendance's own description
    // (no step date before it) and date.
    QStringList Lines;
    // The two items on the step's day come first, in the order they were added, and "Work 1"
    // follows because its date is later. A date typed as 1/3/2019 reads back as 01/03/2019.
    for (int i = 0; i < P->Items()->Count(); ++i) {
        auto* L = static_cast<TCLAIM1SchItem*>(P->Items()->GetItem(i));
        Lines << L->Description() + u' ' + L->Date()->DateStr();
        // The step's description travels beside the line's own description and is not joined to
        // it.
        EXPECT_EQ(L->ProcDescription(), QStringLiteral("Hearing"));
    }
    EXPECT_EQ(Lines, (QStringList{"Work 2 01/03/2019", "Work 3 01/03/2019", "Work 1 05/03/2019"}));
}
