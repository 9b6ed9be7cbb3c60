// The events tally of an events-model case plan, driven as the case-plan
// export drives it: one tally per rate set, each line's step event counted
// for the advocate, then uplift and VAT at the part's rate.

#include "core/framework/krexceptions.h"
#include "legalaid/caseplan.h"
#include "legalaid/caseplanevents.h"
#include "legalaid/caseplanschedules.h"
#include "legalaid/claim1schedules.h"
#include "legalaid/eventrates.h"
#include "legalaid/procstepevents.h"
#include "legalaid/tests/claimcase.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using kr::test::Money;

// A case plan on its own with a part in its post-plan sections, a line of
// that part and the plan's first solicitor and junior rate sets priced.
struct CasePlanTally : kr::test::ClaimCase
{
    // Declared ahead of the pointers below, which all point into it or its schedules. They stay
    // null until SetUp has run, and the tests use them without checking.
    TCasePlan Plan;
    TCasePlanPart* Part = nullptr;
    TCasePlanSchItem* Line = nullptr;
    TSolicitorEventRate* Sol = nullptr;
    TCounselEventRate* Junior = nullptr;

    // The base fixture is set up first. The part is then added to its list before a line is made
    // under it, as the line's constructor takes both the part and the part's own item list.
    void SetUp() override
    {
        kr::test::ClaimCase::SetUp();
        TExportingList* List = Plan.Schedules()->PostCPSections();
        Part = new TCasePlanPart(List);
        List->Add(Part, -1);
        Part->SetPartType(cptPost);
        // Append takes over the new line and hands back a plain pointer to it, so Line stays
        // usable after the unique_ptr has been moved away.
        Line = Part->Items()->Append(std::make_unique<TCasePlanSchItem>(Part, 0, Part->Items(), dtProcSteps));
        Sol = Plan.SolicitorEventRate(0);
        Junior = Plan.JuniorEventRate(0);
        // A failed ASSERT returns from SetUp here, and gtest then skips the test body, so neither
        // the pricing below nor a test works through a null rate set.
        ASSERT_TRUE(Sol && Junior);
        // Seven different amounts, one for each kind of event, so that an event counted under the
        // wrong kind also shows up as the wrong money.
        const char* Amounts[] = {"100", "200", "30", "40", "10", "20", "5"};
        Sol->SetEvent(Money(Amounts[0]));
        Sol->SetEventWithCounsel(Money(Amounts[1]));
        Sol->SetOverRun(Money(Amounts[2]));
        Sol->SetOverRunWithCounsel(Money(Amounts[3]));
        Sol->SetUnderRun(Money(Amounts[4]));
        Sol->SetUnderRunWithCounsel(Money(Amounts[5]));
        Sol->SetNoAttendance(Money(Amounts[6]));
        // Counsel are priced in three kinds where a solicitor has seven: nothing here sets a
        // with-counsel or no-attendance rate for the junior.
        Junior->SetEvent(Money("300"));
        Junior->SetOverRun(Money("60"));
        Junior->SetUnderRun(Money("15"));
    }
    // The one step event that the tests change in place. Whatever a test sets on it stays set for
    // the later calls of that test, so tables must set it again on each round.
    TProcStepEvent& E() { return *Line->Events(); }
    // The order is what Case::Item counts by further down: 0 event, 1 event with counsel, 2
    // over-run, 3 over-run with counsel, 4 under-run, 5 under-run with counsel, 6 no attendance.
    // The pointers lead into T and must not outlive it.
    static std::vector<const TCasePlanEventItem*> Items(const TCasePlanEvents& T)
    {
        return {T.Event(),     T.EventWithCounsel(),    T.OverRun(),     T.OverRunWithCounsel(),
                T.UnderRun(),  T.UnderRunWithCounsel(), T.NoAttendance()};
    }
};

TEST_F(CasePlanTally, AFreshTallyAndItsRates)
{
    TCasePlanEvents T;
    for (const TCasePlanEventItem* I : Items(T)) {
        EXPECT_EQ(I->Parent(), &T);
        EXPECT_EQ(I->Rate(), Currency());
        // One check covers net, VAT, both uplifts and both travel amounts of an item no event has
        // reached yet.
        EXPECT_EQ(I->NetAmount() + I->VATAmount() + I->NetUplift() + I->VATUplift() + I->TravelNet()
                      + I->TravelVAT(),
                  Currency());
        EXPECT_EQ(I->TotalItems(), 0);
        EXPECT_EQ(I->ActualItemsStr(), QStringLiteral("0"));
    }
    // The short description comes from the initials of the description's words, "Junior Counsel"
    // giving "JC". Setting it directly afterwards replaces the derived one.
    T.SetDescription(QStringLiteral("Solicitor"));
    EXPECT_EQ(T.ShortDesc(), QStringLiteral("S"));
    T.SetDescription(QStringLiteral("Junior Counsel"));
    EXPECT_EQ(T.ShortDesc(), QStringLiteral("JC"));
    T.SetShortDesc(QStringLiteral("Jr"));
    EXPECT_EQ(T.ShortDesc(), QStringLiteral("Jr"));

    // AddRates copies the prices into the tally's items and counts nothing. The solicitor's set
    // fills the with-counsel and no-attendance kinds too.
    T.AddRates(Sol);
    EXPECT_EQ(T.NoAttendance()->Rate(), Money("5"));
    EXPECT_EQ(T.UnderRunWithCounsel()->Rate(), Money("20"));
    TCasePlanEvents C;
    C.AddRates(Junior);
    EXPECT_EQ(C.Event()->Rate(), Money("300"));
    EXPECT_EQ(C.UnderRun()->Rate(), Money("15"));
    // A counsel rate set has no price for these four kinds, so their rates stay at zero after
    // AddRates.
    for (const TCasePlanEventItem* I : {C.EventWithCounsel(), C.OverRunWithCounsel(), C.UnderRunWithCounsel(),
                                        C.NoAttendance()})
        EXPECT_EQ(I->Rate(), Currency());
}

TEST_F(CasePlanTally, TheSolicitorsShareCountsInOneKind)
{
    // The step gives the length and the solicitor's event type the attendance, and the two
    // together pick the kind. Under-run wins over no attendance (item 4 at 10), while over-run
    // does not: a solicitor who was absent from an over-run gets item 6 at 5, not item 2 at 30.
    struct Case
    {
        const char* Name;
        TProcEventType Step;
        TEventType Type;
        // Matters in the with-counsel rows: the two solicitor-advocate plan types lead to the
        // with-counsel kinds, the other plan types to the plain ones. A final hearing with counsel
        // is thus 200 in one plan and 100 in another.
        TEventsCasePlanType PlanType;
        int Item; // in field order; -1 none
        const char* Amount;
    } Cases[] = {
        {"an event", petCMC, etAttendance, ecpSingleCounsel, 0, "100"},
        {"no attendance on an over-run", petOverRun, etNoAttendance, ecpSingleCounsel, 6, "5"},
        {"no attendance on an under-run", petUnderRun, etNoAttendance, ecpSingleCounsel, 4, "10"},
        {"an over-run", petOverRun, etAttendance, ecpSingleCounsel, 2, "30"},
        {"with counsel, a solicitor advocate", petFinal, etWithCounsel, ecpSolicitorAdvocate, 1, "200"},
        {"with counsel over-run, a solicitor advocate", petOverRun, etWithCounsel, ecpSolicitorAdvocateFAS, 3, "40"},
        {"with counsel under-run, a solicitor advocate", petUnderRun, etWithCounsel, ecpSolicitorAdvocate, 5, "20"},
        // Outside a solicitor-advocate plan with counsel is the plain kind.
        {"with counsel, another plan", petFinal, etWithCounsel, ecpSingleCounsel, 0, "100"},
        {"with counsel over-run, another plan", petOverRun, etWithCounsel, ecpLeaderJunior, 2, "30"},
        {"with counsel under-run, another plan", petUnderRun, etWithCounsel, ecpUnknown, 4, "10"},
        {"none", petFinal, etNone, ecpSingleCounsel, -1, "0"},
    };
    // Plan, step and solicitor's event type are all set afresh for each row, since the plan and
    // the line are shared by the whole table.
    for (const Case& K : Cases) {
        Plan.SetEventsCasePlanType(K.PlanType);
        E().SetProcEventType(K.Step);
        E().Solicitor()->SetEventType(K.Type);
        // A new tally for each row, so that the count of 1 expected below cannot include an
        // earlier row's event.
        TCasePlanEvents T;
        T.AddRates(Sol);
        T.AddSolicitorEvent(Line, Sol, cptPost);
        const auto All = Items(T);
        // All seven items are looked at, not just the expected one: an event counted in two kinds
        // would be paid twice. For the row "none" Item is -1, which matches no index, so every
        // count must be 0.
        for (int i = 0; i < 7; ++i) {
            EXPECT_EQ(All[i]->ActualItems(), i == K.Item ? 1 : 0) << K.Name << " item " << i;
            EXPECT_EQ(All[i]->NetAmount(), i == K.Item ? Money(K.Amount) : Currency()) << K.Name << " item " << i;
        }
        EXPECT_EQ(T.TravelNet(), Currency()) << K.Name;
    }
}

TEST_F(CasePlanTally, FutureWorkIsAnticipatedAndCountsOverflow)
{
    E().SetProcEventType(petIRH);
    E().JuniorCounsel()->SetEventType(etAttendance);
    TCasePlanEvents T;
    // The part type decides the column. Future work is anticipated, while work after the plan and
    // a previous solicitor's work are both actual, which makes 1 and 2 from the three calls.
    T.AddJuniorEvent(Line, Junior, cptFuture, Part, QString(), &Plan);
    T.AddJuniorEvent(Line, Junior, cptPost, Part, QString(), &Plan);
    T.AddJuniorEvent(Line, Junior, cptPrevSol, Part, QString(), &Plan);
    EXPECT_EQ(T.Event()->AnticipatedItems(), 1);
    EXPECT_EQ(T.Event()->ActualItems(), 2);
    EXPECT_EQ(T.Event()->TotalItems(), 3);
    EXPECT_EQ(T.Event()->TotalItemsStr(), QStringLiteral("3"));
    // Anticipated events are priced like actual ones: 3 x 300 = 900. No AddRates came before, so
    // the price is taken from the rate set passed with the event.
    EXPECT_EQ(T.Event()->NetAmount(), Money("900"));
    EXPECT_EQ(T.AnticipatedItems(), 1);
    EXPECT_EQ(T.ActualItems(), 2);

    // Junior counsel with or without counsel's answers nothing.
    E().JuniorCounsel()->SetEventType(etWithCounsel);
    T.AddJuniorEvent(Line, Junior, cptPost, Part, QString(), &Plan);
    EXPECT_EQ(T.ActualItems(), 2);

    // With the count at the largest 32-bit value, one more event must throw rather than wrap round
    // to a negative count. The count is unchanged after the throw.
    T.Event()->SetActualItems(std::numeric_limits<int32_t>::max());
    E().JuniorCounsel()->SetEventType(etAttendance);
    EXPECT_THROW(T.AddJuniorEvent(Line, Junior, cptPost, Part, QString(), &Plan), EkrException);
    EXPECT_EQ(T.Event()->ActualItems(), std::numeric_limits<int32_t>::max());
    // The total overflows by itself here: the 1 anticipated event from above is added to a full
    // actual count, though neither number is out of range alone.
    EXPECT_THROW(T.Event()->TotalItems(), EkrException);
}

TEST_F(CasePlanTally, CounselTravelAndFeesOnlyInCareCaseFeeSchemePlans)
{
    E().SetProcEventType(petFinal);
    // Both counsel attend with travel, in amounts that differ (40 and 8, 70 and 14), so that
    // junior's and leader's travel cannot be mistaken for one another in the part's totals.
    TAdvocateEvent* J = E().JuniorCounsel();
    J->SetEventType(etAttendance);
    J->SetHasTravel(true);
    J->SetTravelNet(Money("40"));
    J->SetTravelVat(Money("8"));
    TAdvocateEvent* L = E().LeadingCounsel();
    L->SetEventType(etAttendance);
    L->SetHasTravel(true);
    L->SetTravelNet(Money("70"));
    L->SetTravelVat(Money("14"));
    TCounselEventRate* Leader = Plan.LeaderEventRate(0);
    ASSERT_TRUE(Leader);
    Leader->SetEvent(Money("500"));

    // The same two events are counted first in an ordinary events plan and then in a care case fee
    // scheme one. The event's own fee is the same in both; travel and the fee list differ.
    for (bool CCFS : {false, true}) {
        Plan.SetIsCCFSEventsTemplate(CCFS);
        // The fee list and the part's travel totals belong to the plan and outlive a tally, so
        // they are put back to empty here. The amounts expected below are those of a single round.
        Plan.Schedules()->CounselFeeList()->Clear();
        Part->SetJuniorCounselTravelEvents(Currency());
        Part->SetJuniorCounselVatTravelEvents(Currency());
        Part->SetLeadingCounselTravelEvents(Currency());
        Part->SetLeadingCounselVatTravelEvents(Currency());
        TCasePlanEvents T;
        T.AddJuniorEvent(Line, Junior, cptPost, Part, QStringLiteral("J1"), &Plan);
        TCasePlanEvents LT;
        LT.AddLeaderEvent(Line, Leader, cptPost, Part, QStringLiteral("L1"), &Plan);
        EXPECT_EQ(T.Event()->NetAmount(), Money("300")) << CCFS;
        EXPECT_EQ(T.TravelNet(), CCFS ? Money("40") : Currency()) << CCFS;
        EXPECT_EQ(T.Event()->TravelVAT(), CCFS ? Money("8") : Currency()) << CCFS;
        EXPECT_EQ(LT.TravelVAT(), CCFS ? Money("14") : Currency()) << CCFS;
        EXPECT_EQ(Part->JuniorCounselTravelEvents(), CCFS ? Money("40") : Currency()) << CCFS;
        EXPECT_EQ(Part->LeadingCounselVatTravelEvents(), CCFS ? Money("14") : Currency()) << CCFS;
        // The part's total joins both counsel: 40 for the junior and 70 for the leader make 110,
        // without VAT.
        EXPECT_EQ(Part->TotalCounselTravelEvents(), CCFS ? Money("110") : Currency()) << CCFS;
        TExportingList* Fees = Plan.Schedules()->CounselFeeList();
        // One entry for each account, J1 and L1. The ASSERT ends the test on a wrong count, before
        // GetItem reads the first entry.
        ASSERT_EQ(Fees->Count(), CCFS ? 2 : 0) << CCFS;
        if (CCFS) {
            auto* First = static_cast<TExportingSchItem*>(Fees->GetItem(0));
            EXPECT_EQ(First->Description(), QStringLiteral("J1"));
            // The entry holds the event fee of 300 alone; the 40 of travel is not in it.
            EXPECT_EQ(First->Counsel(), Money("300"));
        }
    }

    // A junior who held no event still brings travel to the part's totals.
    J->SetEventType(etNone);
    // The plan is still a care case fee scheme one from the loop's last round, and the junior's
    // event still has its travel of 40. Clearing the total shows that the 40 read below was added
    // by this call.
    Part->SetJuniorCounselTravelEvents(Currency());
    TCasePlanEvents T;
    T.AddJuniorEvent(Line, Junior, cptPost, Part, QStringLiteral("J1"), &Plan);
    EXPECT_EQ(T.ActualItems(), 0);
    EXPECT_EQ(T.NetAmount(), Currency());
    EXPECT_EQ(Part->JuniorCounselTravelEvents(), Money("40"));
}

TEST_F(CasePlanTally, UpliftAndVatToTheTenThousandth)
{
    E().SetProcEventType(petCMC);
    E().Solicitor()->SetEventType(etAttendance);
    // An amount with pence, so that the uplift needs all four decimals. A round 100 would not show
    // whether they were cut off.
    Sol->SetEvent(Money("123.45"));
    for (bool Uplift : {true, false}) {
        TCasePlanEvents T;
        // Set before CalculateUpliftAndVAT, which is where the flag takes effect: without it both
        // uplift amounts stay at zero, while the VAT on the fee is the same.
        T.SetUplift(Uplift);
        T.AddRates(Sol);
        T.AddSolicitorEvent(Line, Sol, cptPost);
        // The rate is a percentage. At 20, VAT on 123.45 is 24.69; the uplift is 5%, 6.1725, and
        // VAT on that uplift is 1.2345.
        T.CalculateUpliftAndVAT(Money("20"));
        const TCasePlanEventItem& I = *T.Event();
        EXPECT_EQ(I.NetUplift(), Uplift ? Money("6.1725") : Currency()) << Uplift;
        EXPECT_EQ(I.VATAmount(), Money("24.69")) << Uplift;
        EXPECT_EQ(I.VATUplift(), Uplift ? Money("1.2345") : Currency()) << Uplift;
        // 123.45 + 24.69 = 148.14 with or without uplift: the uplift is kept beside the total and
        // not inside it.
        EXPECT_EQ(I.TotalAmount(), Money("148.14")) << Uplift;
        EXPECT_EQ(I.NetAmountStr(), QStringLiteral("123.45"));

        // The whole plan's tally adds the parts' tallies kind by kind.
        TCasePlanEvents Whole;
        // Adding the same tally twice stands for two like parts: the count becomes 2, the net
        // 246.90 and the VAT 49.38.
        Whole.AddValues(T);
        Whole.AddValues(T);
        EXPECT_EQ(Whole.Event()->ActualItems(), 2);
        EXPECT_EQ(Whole.NetAmount(), Money("246.90"));
        EXPECT_EQ(Whole.VATAmount(), Money("49.38"));
        Currency Net, Vat;
        // The uplifts are handed back through the two arguments, which start at zero: 2 x 6.1725 =
        // 12.345 and 2 x 1.2345 = 2.469, again not rounded to pence.
        Whole.AddUpliftValues(Net, Vat);
        EXPECT_EQ(Net, Uplift ? Money("12.345") : Currency());
        EXPECT_EQ(Vat, Uplift ? Money("2.469") : Currency());
    }
    // Travel is not part of the total.
    TCasePlanEventItem I;
    // An item can be used without a tally. Its total is 10 + 2 = 12; the uplift of 0.5 is left out
    // just as the travel is.
    I.SetNetAmount(Money("10"));
    I.SetVATAmount(Money("2"));
    I.SetNetUplift(Money("0.5"));
    I.SetTravelNet(Money("7"));
    EXPECT_EQ(I.TotalAmount(), Money("12"));
    EXPECT_EQ(I.TotalAmountStr(), QStringLiteral("12.00"));
}

// Every money text a plan prints for a tally, a previous solicitor's part or
// a scheme hearing: two decimals, no thousands separator, and "0.00" for
// zero so that no amount row is left blank.
TEST_F(CasePlanTally, MoneyTextsShowZeroAndNoGrouping)
{
    // The hearing goes into the part's own scheme list, and the test keeps a plain pointer to it
    // for the whole loop.
    auto* Hearing = static_cast<TClaim1FASSchItem*>(Part->EventsFAS()->Append(
        std::make_unique<TClaim1FASSchItem>(Part, 0, Part->EventsFAS(), dtProcSteps)));
    const struct
    {
        const char* Amount;
        const char* Text;
    } Cases[] = {{"0", "0.00"}, {"0.05", "0.05"}, {"7", "7.00"}, {"1234.5", "1234.50"}, {"-0.5", "-0.50"}, {"-1234.56", "-1234.56"}};
    // Each field gets the same amount, so one wanted text serves them all. The item is new each
    // round, but the part and the hearing are reused and have every field overwritten.
    for (const auto& C : Cases) {
        const Currency A = Money(C.Amount);
        const QString Want = QString::fromLatin1(C.Text);
        TCasePlanEventItem I;
        I.SetRate(A);
        I.SetNetAmount(A);
        I.SetVATAmount(A);
        I.SetTravelNet(A);
        I.SetTravelVAT(A);
        Part->SetPrevSolProfit(A);
        Part->SetPrevSolDisbs(A);
        Part->SetPrevSolCounsel(A);
        Part->SetPrevSolVatProfit(A);
        Part->SetPrevSolVatDisbs(A);
        Part->SetPrevSolVatCounsel(A);
        Hearing->SetBoltOnCost(A);
        Hearing->SetBundleCost(A);
        Hearing->SetSettlementFee(A);
        Hearing->SetTravelFee(A);
        // The texts are made here, after all the setters, and kept by value beside a name that
        // says which one failed.
        const std::pair<const char*, QString> Texts[] = {
            {"RateStr", I.RateStr()},
            {"NetAmountStr", I.NetAmountStr()},
            {"VATAmountStr", I.VATAmountStr()},
            {"TravelNetStr", I.TravelNetStr()},
            {"TravelVATStr", I.TravelVATStr()},
            {"PrevSolProfitStr", Part->PrevSolProfitStr()},
            {"PrevSolDisbsStr", Part->PrevSolDisbsStr()},
            {"PrevSolCounselStr", Part->PrevSolCounselStr()},
            {"PrevSolVatProfitStr", Part->PrevSolVatProfitStr()},
            {"PrevSolVatDisbsStr", Part->PrevSolVatDisbsStr()},
            {"PrevSolVatCounselStr", Part->PrevSolVatCounselStr()},
            {"BoltOnCostStr", Hearing->BoltOnCostStr()},
            {"BundleCostStr", Hearing->BundleCostStr()},
            {"SettlementFeeStr", Hearing->SettlementFeeStr()},
            {"TravelFeeStr", Hearing->TravelFeeStr()},
        };
        for (const auto& [Name, Text] : Texts)
            EXPECT_EQ(Text, Want) << Name << " of " << C.Amount;
        // The totals are sums of the same amounts, written the same way.
        const Currency Three = A + A + A;
        // Profit, disbursements and counsel make three times the amount: for 1234.5 the text is
        // 3703.50, still without a separator.
        EXPECT_EQ(Part->PrevSolTotalStr(), Three.ToFixedText(2)) << C.Amount;
        EXPECT_EQ(Part->PrevSolVatTotalStr(), Three.ToFixedText(2)) << C.Amount;
        // Net and VAT make twice the amount. Rate and both travel fields hold the same amount too,
        // so counting one of them by mistake would show.
        EXPECT_EQ(I.TotalAmountStr(), (A + A).ToFixedText(2)) << C.Amount;
    }
}

} // namespace
