// One stage of a case plan's export on its own: the summary lines of a
// summarised future stage and its RTF summary, routine counts, the orders
// of its lines, the events tally's blank marks, and the figures the
// templates read of the schedules.

#include "core/framework/formatpatterns.h"
#include "core/framework/tokenservices.h"
#include "legalaid/caseplan.h"
#include "legalaid/caseplanevents.h"
#include "legalaid/caseplanschedules.h"
#include "legalaid/procstepevents.h"
#include "legalaid/tests/claimcase.h"

#include <gtest/gtest.h>

namespace {

using kr::test::Money;

// A test-controlled answer to the wizard's options. The field is read afresh at each call, so a
// test installs one object and changes ByDate between cases without installing it again.
struct TSortByDate final : TExportWizardOptionsService
{
    bool ByDate = true;
    bool Notes() const override { return false; }
    bool SortByDate() const override { return ByDate; }
};

// The bill's case plan, with one part of a given kind in the list that kind
// belongs to.
struct CasePlanStage : kr::test::ClaimCase
{
    TCasePlan* Plan = nullptr;
    // Line() passes this pointer to each line it constructs, so it has to be set before Line() is
    // called, by MakePart or by hand.
    TCasePlanPart* Part = nullptr;

    // The base class has to run first because Cur's bill is read here. The cast gives null if the
    // bill's case plan is of another type, and the fatal assertion then keeps googletest from
    // running the test body.
    void SetUp() override
    {
        kr::test::ClaimCase::SetUp();
        Plan = dynamic_cast<TCasePlan*>(Cur.Bill()->CaseDetails()->CasePlan());
        ASSERT_NE(Plan, nullptr);
    }

    // An events template outranks the kind: such a plan puts a part of any kind in Parts().
    // Otherwise future and post kinds have their own lists and every other kind, cptCosts
    // included, goes to PreCPSections(). SetIsEventsTemplate must therefore be called before this.
    void MakePart(TCPType Kind)
    {
        TCasePlanSchedules& S = *Plan->Schedules();
        TExportingList* List = Plan->IsEventsTemplate() ? S.Parts()
                               : Kind == cptFuture      ? S.FutureStages()
                               : Kind == cptPost        ? S.PostCPSections()
                                                        : S.PreCPSections();
        Part = new TCasePlanPart(List);
        List->Add(Part, -1);
        Part->SetPartType(Kind);
        // Numbered after the part is added, so the first part in a list gets 1; taking the count
        // before the Add would start at 0.
        Part->SetPartNo(List->Count());
    }
    // Appends a line with the defaults the tests share: class rcPreparation, CLS on, and no lump
    // sum unless one is given. The list takes the object, and the returned pointer lets a test
    // override a default, as with SetLeader or SetRateClass.
    TCasePlanSchItem* Line(TExportingList* List, TExportWorkType W, const char* Category, const char* Rate, int Time,
                           const char* Lump = "0")
    {
        auto* L = List->Append(std::make_unique<TCasePlanSchItem>(Part, List->Count() + 1, List, dtDocuments));
        L->SetWorkType(W);
        L->SetCategoryName(QString::fromLatin1(Category));
        L->SetRate(Money(Rate));
        L->SetTime(Time);
        L->SetLumpSum(Money(Lump));
        L->SetRateClass(rcPreparation);
        L->SetCLS(true);
        return L;
    }
    // Reads the descriptions in the list's current order, so a sort can be compared with plain
    // strings. The cast is unchecked: the list must hold TExportingSchItem objects.
    static QStringList Descriptions(const TExportingList* List)
    {
        QStringList D;
        for (int i = 0; i < List->Count(); ++i)
            D << static_cast<TExportingSchItem*>(List->GetItem(i))->Description();
        return D;
    }
};

TEST_F(CasePlanStage, ASummarisedFutureStageAndItsLimitedSummary)
{
    MakePart(cptFuture);
    Plan->SetSummariseFutureWork(true);
    Line(Part->Items(), ewtProfit, "Partner", "120", 60);
    Line(Part->Items(), ewtProfit, "Partner", "120", 30);
    Line(Part->Items(), ewtProfit, "Partner", "100", 30);
    Line(Part->Items(), ewtProfit, "Partner", "0", 0, "50");
    Line(Part->Items(), ewtCounselAtts, "", "200", 60)->SetLeader(true);
    Line(Part->Items(), ewtCounselAtts, "", "0", 0, "75");
    Line(Part->Items(), ewtExpert, "", "0", 0);
    Part->Calculate();
    // One line for the two at 120.00 (90 minutes), one at 100.00, one of the
    // lump sum; counsel's timed work and counsel's lump sum apart; the
    // expert in neither.
    ASSERT_EQ(Part->SolicitorTotals()->Count(), 3);
    auto* First = static_cast<TExportingSchItem*>(Part->SolicitorTotals()->GetItem(0));
    EXPECT_EQ(First->Rate(), Money("120"));
    EXPECT_EQ(First->Time(), 90);
    EXPECT_EQ(Part->CounselTotals()->Count(), 2);
    // 90 minutes at 120 give 180, 30 minutes at 100 give 50, and the lump sum adds 50, so 280 in
    // all. Counsel's 200 and 75 stay out of the profit.
    EXPECT_EQ(Part->TotalProfitCLS(), Money("180") + Money("50") + Money("50"));
    EXPECT_EQ(Part->ActualProfit(), Part->TotalProfit());
    EXPECT_FALSE(Part->PartSummary().contains(QStringLiteral("Limited to")));
    // Limited to 200.00: the summary shows the total in brackets.
    Part->CLSLimitation()->SetLimitType(ltMaximum);
    Part->CLSLimitation()->SetLimitBill(lbAll);
    Part->CLSLimitation()->SetAmount(Money("200"));
    // The limit reaches the figures through a fresh calculation; 280 is then cut to 200.
    Part->Calculate();
    EXPECT_EQ(Part->ActualProfit(), Money("200"));
    const QString Summary = Part->PartSummary();
    // Bold italic brackets hold the full 280, and the bold 200 follows on the "Limited to" line
    // after a tab. The amounts go through FormatMoneyPattern here too, so the check does not
    // depend on how money is written.
    EXPECT_TRUE(Summary.contains(QStringLiteral("{\\b\\i (") + FormatMoneyPattern(Money("280"), QString(), 0)
                                 + QStringLiteral(")}\r\n{\\b Limited to}\t{\\b ")
                                 + FormatMoneyPattern(Money("200"), QString(), 0) + QStringLiteral("}")))
        << Summary.toStdString();
    EXPECT_TRUE(Summary.startsWith(QStringLiteral("\r\n{\\b\\ul Solicitor}\r\n\r\nPartner")));
    // Counsel's lines were made with an empty category, so this name does not come from the
    // category text; the first of them is the one marked as leader.
    EXPECT_TRUE(Summary.contains(QStringLiteral("{\\b\\ul Counsel}\r\n\r\nLeading Counsel")));
    // A plan that does not summarise keeps the stage's lines as they are.
    Plan->SetSummariseFutureWork(false);
    Part->Calculate();
    // Grouping changes the lines but not their sum, and this total stays at 280 although the limit
    // of 200 is still set.
    EXPECT_EQ(Part->TotalProfitCLS(), Money("280"));
}

// A plan that is not the current bill's follows its own switches.
TEST_F(CasePlanStage, APlanOfAnotherBillSummarisesByItsOwnSwitch)
{
    TCasePlan Other;
    Other.SetSummariseFutureWork(true);
    Other.SetSeparateFutureDisbs(true);
    // The two plans must differ here. If the part followed the bill's plan, which does not
    // summarise, the single merged line expected below would prove nothing.
    ASSERT_FALSE(Plan->SummariseFutureWork());
    auto* P = new TCasePlanPart(Other.Schedules()->FutureStages());
    Other.Schedules()->FutureStages()->Add(P, -1);
    P->SetPartType(cptFuture);
    // MakePart works on the bill's plan, so the part is made by hand and put in the fixture's
    // pointer for Line() to use.
    Part = P;
    Line(P->Items(), ewtProfit, "Partner", "120", 60);
    Line(P->Items(), ewtProfit, "Partner", "120", 30);
    P->Calculate();
    EXPECT_EQ(P->SolicitorTotals()->Count(), 1);
    EXPECT_EQ(P->TotalProfitCLS(), Money("180"));
}

TEST_F(CasePlanStage, RoutineCountsLinesAndTheirCategories)
{
    MakePart(cptPost);
    for (auto [Category, RC] : {std::pair{"Partner", rcTC}, {"Partner", rcLO}, {"Trainee", rcLI}})
        Line(Part->Items(), ewtProfit, Category, "12", 1)->SetRateClass(RC);
    Line(Part->Items(), ewtProfit, "Clerk", "120", 60);
    // Three routine lines plus their two distinct categories, Partner and Trainee, make 5. The
    // Clerk line keeps rcPreparation and adds neither a line nor a category.
    EXPECT_EQ(Part->RoutineCount(), 5);
    QStringList Given{QStringLiteral("Clerk"), QStringLiteral("Partner")};
    // The list is both input and output: Trainee is missing and gets appended, while Partner is
    // not repeated. The count is the three lines plus the three categories the list now holds.
    EXPECT_EQ(Part->RoutineCount(&Given), 3 + 3);
    EXPECT_EQ(Given, (QStringList{"Clerk", "Partner", "Trainee"}));
}

TEST_F(CasePlanStage, TheOrdersOfAStagesLines)
{
    TSortByDate Options;
    // The service is held as a pointer to a local object, so the earlier one is put back at the
    // end. The checks in between are EXPECT, not ASSERT, because an early return would leave the
    // pointer to a destroyed object installed.
    TExportWizardOptionsService* Was = InstallExportWizardOptionsService(&Options);
    struct Case
    {
        const char* Name;
        TCPType Kind;
        bool Events;
        bool ByDate;
        QStringList Expected;
    } Cases[] = {
        // Category, then rate down.
        {"before the plan", cptPre, false, true, {"B 120", "B 100", "C 200", "step late", "step early", "costs"}},
        // Misc type, then date for steps only when sorting by date.
        {"future by date", cptFuture, false, true, {"step early", "step late", "B 120", "B 100", "C 200", "costs"}},
        {"future as entered", cptFuture, false, false, {"step late", "step early", "B 120", "B 100", "C 200", "costs"}},
        {"costs part", cptCosts, false, true, {"B 100", "C 200", "step late", "step early", "costs", "B 120"}},
        // Date (an undated line takes the date before it), then as entered.
        {"events", cptPre, true, true, {"step early", "costs", "B 120", "B 100", "C 200", "step late"}},
    };
    for (const Case& K : Cases) {
        Options.ByDate = K.ByDate;
        // Set before MakePart, which picks the part's list by this switch. Clear() then removes
        // the previous case's parts.
        Plan->SetIsEventsTemplate(K.Events);
        Plan->Schedules()->Clear();
        MakePart(K.Kind);
        struct L
        {
            const char* Description;
            const char* Category;
            const char* Rate;
            TCasePlanMiscType Misc;
            // Each date ends in /1/2020, so the order is the same whether day or month is read
            // first. B 120 has no date and is made straight after costs at 3/1, so by date it
            // stands with costs, ahead of B 100 at 5/1.
            const char* Date;
            int Original;
        } Lines[] = {
            {"B 100", "B", "100", cpmAtts, "5/1/2020", 1},
            {"C 200", "C", "200", cpmAtts, "6/1/2020", 1},
            {"step late", "Z", "90", cpmProc, "9/1/2020", 1},
            {"step early", "Z", "80", cpmProc, "2/1/2020", 1},
            {"costs", "Z", "10", cpmCosts, "3/1/2020", 1},
            {"B 120", "B", "120", cpmAtts, "", 2},
        };
        for (const L& Each : Lines) {
            TCasePlanSchItem* Made = Line(Part->Items(), ewtProfit, Each.Category, Each.Rate, 60);
            Made->SetDescription(QString::fromLatin1(Each.Description));
            Made->SetMiscType(Each.Misc);
            Made->Date()->SetDateStr(QString::fromLatin1(Each.Date));
            Made->SetOriginalPart(Each.Original);
        }
        Part->Sort();
        EXPECT_EQ(Descriptions(Part->Items()), K.Expected) << K.Name;
    }
    InstallExportWizardOptionsService(Was);
}

TEST_F(CasePlanStage, TheTallysBlankMarksOfCounselsLines)
{
    Plan->SetIsEventsTemplate(true);
    struct Case
    {
        TCPType Kind;
        bool Expenses;
        bool Leader;
        // At most one of these four is expected in a case: the part's kind and Expenses choose the
        // pair, and Leader chooses within it for expenses.
        bool EscapedJunior, EscapedLeading, JuniorExpenses, LeadingExpenses;
    } Cases[] = {
        {cptEscaped, true, false, true, false, false, false},
        {cptPre, true, false, false, false, true, false},
        {cptEscaped, true, true, false, true, false, false},
        {cptPre, true, true, false, false, false, true},
        // A fee left blank marks the expenses, and only in escaped costs.
        {cptEscaped, false, false, false, false, true, false},
        {cptPre, false, true, false, false, false, false},
    };
    for (const Case& K : Cases) {
        Plan->Schedules()->Clear();
        // The escaped part belongs to the schedules themselves, so it is fetched after Clear()
        // instead of being made and added to a list.
        if (K.Kind == cptEscaped)
            Part = Plan->Schedules()->EscapedPart();
        else
            MakePart(K.Kind);
        // Rate, time and lump sum are all zero, which is what makes the line a blank one.
        TCasePlanSchItem* Fee = Line(Part->DisbsList(), ewtCounselDisb, "", "0", 0);
        Fee->SetCounselExpenses(K.Expenses);
        Fee->SetLeader(K.Leader);
        Part->CalculateEvents();
        const std::string Name = std::to_string(K.Kind) + (K.Expenses ? " expenses" : " fee") + (K.Leader ? " leader" : "");
        EXPECT_EQ(Part->BlankEscapedJuniorCounsel(), K.EscapedJunior) << Name;
        EXPECT_EQ(Part->BlankEscapedLeadingCounsel(), K.EscapedLeading) << Name;
        EXPECT_EQ(Part->BlankJuniorCounselExpenses(), K.JuniorExpenses) << Name;
        EXPECT_EQ(Part->BlankLeadingCounselExpenses(), K.LeadingExpenses) << Name;
        // The presence flag is raised by the line itself, even though its amount is zero.
        EXPECT_EQ(K.Expenses ? Part->HasCounselExpensesEvents() : Part->HasCounselFGFEvents(), true) << Name;
    }
}

// ---- The figures ---------------------------------------------------------------------------------

TEST_F(CasePlanStage, EveryFigureAndItsTexts)
{
    Plan->SetIsEventsTemplate(true);
    MakePart(cptPre);
    // An expert left blank and other figures of every kind.
    Line(Part->DisbsList(), ewtExpert, "", "0", 0);
    TCasePlanSchItem* Disb = Line(Part->DisbsList(), ewtDisb, "", "0", 0);
    Disb->SetDisbursement(Money("12.5"));
    Disb->SetVATAmount(Money("2.5"));
    Line(Part->DisbsList(), ewtCounselDisb, "", "0", 0)->SetCounsel(Money("40"));
    TCasePlanSchedules& S = *Plan->Schedules();
    // Gathers the parts' events into the schedules' totals and blank flags, so it must run before
    // any of them is read.
    S.CalculateEventsTotals();
    ASSERT_TRUE(S.BlankExpertEvents());
    ASSERT_FALSE(S.BlankOtherDisbsEvents());
    ASSERT_EQ(S.OtherDisbsEventsNetAmount(), Money("12.5"));
    const QString Mark = QStringLiteral("  x");
    for (bool MarkBlanks : {false, true}) {
        Plan->SetBlankDisbMark(MarkBlanks);
        // Walks the class's own table of member pointers, so a figure added there is checked here
        // too. The outer brackets are needed because a call binds tighter than .* does.
        for (const TCasePlanSchedules::TFigure& F : TCasePlanSchedules::Figures()) {
            const Currency Value = (S.*F.Value)();
            // Whole pence here, so the rounding option leaves every text as
            // two decimals; a zero figure prints "0.00", never a blank cell.
            EXPECT_EQ((S.*F.Str)(), Value.ToFixedText(2)) << F.Name;
            // StrEx may be null for a figure that has no marked text. Where it is set, Blank must
            // be set as well, since it is called once marking is on.
            if (F.StrEx)
                EXPECT_EQ((S.*F.StrEx)(), MarkBlanks && (S.*F.Blank)() ? Mark : (S.*F.Str)()) << F.Name;
        }
    }
    // With only the expert blank: these are blanked, these are not.
    EXPECT_EQ(S.ExpertEventsNetAmountStrEx(), Mark);
    // A combined figure is marked as soon as one contributor is blank, even though it has a VAT
    // amount of 2.50 to show.
    EXPECT_EQ(S.DisbursementEventsVatAmountStrEx(), Mark);
    EXPECT_EQ(S.SolicitorEventsAndDisbsAndEscapedNetStrEx(), Mark);
    EXPECT_EQ(S.TotalEventsAmountStrEx(), Mark);
    EXPECT_EQ(S.OtherDisbsEventsNetAmountStrEx(), S.OtherDisbsEventsNetAmountStr());
    EXPECT_EQ(S.CounselFGFEventsAmountStrEx(), S.CounselFGFEventsAmountStr());
    EXPECT_EQ(S.CounselFGFEventsAmount(), Money("40"));
    // The plain text ignores the mark: 12.50 from the other disbursement, nothing from the expert,
    // and counsel's 40 is kept apart.
    EXPECT_EQ(S.DisbursementEventsNEtAmountStr(), QStringLiteral("12.50"));
    // The three kinds of part in the counts: all, actual and anticipated.
    Plan->Schedules()->Clear();
    for (TCPType Kind : {cptPre, cptFuture, cptPrevSol}) {
        MakePart(Kind);
        TCasePlanSchItem* L = Line(Part->Items(), ewtProfit, "", "0", 0);
        // The lines carry no time or money; the event type is what gets them counted. Of the
        // three, one counts as actual and one as anticipated, and the third appears in the overall
        // count alone.
        L->Events()->Solicitor()->SetEventType(etAttendance);
    }
    EXPECT_EQ(S.TotalSolicitorOverallEvents(), 3);
    EXPECT_EQ(S.TotalSolicitorOverallActualEvents(), 1);
    EXPECT_EQ(S.TotalSolicitorOverallAnticipatedEventsStr(), QStringLiteral("1"));
    EXPECT_EQ(S.TotalCounselLeaderEventsStr(), QStringLiteral("0"));
    for (const auto& C : TCasePlanSchedules::CountFigures())
        EXPECT_EQ((S.*C.Str)(), QString::number((S.*C.Value)())) << C.Name;
}

TEST_F(CasePlanStage, SchemeEventsAreHiddenFromAPlanThatDoesNotWantThem)
{
    Plan->SetIsEventsTemplate(true);
    MakePart(cptPre);
    Line(Part->EventsFAS(), ewtProfit, "", "0", 0, "150");
    for (bool Wanted : {true, false}) {
        Plan->SetWantFAS(Wanted);
        Plan->Schedules()->CalculateEventsTotals();
        // The amount stays at 150 whichever way the switch is set; the Has flag is what tells
        // whether to show it.
        EXPECT_EQ(Plan->Schedules()->EventsFASNetAmount(), Money("150"));
        EXPECT_EQ(Plan->Schedules()->HasEventsFAS(), Wanted);
    }
}

TEST_F(CasePlanStage, VaryingVatRatesAcrossTheStages)
{
    TCasePlanSchedules& S = *Plan->Schedules();
    struct Case
    {
        const char* Name;
        const char* Pre;
        const char* Post;
        bool CostsAndEscapedRated; // a part without work has no rate yet
        bool Varying;
    } Cases[] = {
        {"one rate everywhere", "20", "20", true, false},
        {"a stage at another rate", "20", "17.5", true, true},
        {"the costs part without work", "20", "20", false, true},
    };
    for (const Case& K : Cases) {
        // Clear() must also take the rates off the costs and escaped parts, or the last case would
        // still find the 20 set by the cases before it.
        S.Clear();
        MakePart(cptPre);
        // Set before the next MakePart, which points Part at the new stage.
        Part->SetVatRate(Money(K.Pre));
        MakePart(cptPost);
        Part->SetVatRate(Money(K.Post));
        if (K.CostsAndEscapedRated)
            for (TCasePlanPart* P : {S.CostsPart(), S.EscapedPart()})
                P->SetVatRate(Money(K.Pre));
        // A part without a rate counts as differing: in the last case both stages are at 20, yet
        // the unrated costs and escaped parts make the result true.
        EXPECT_EQ(S.VaryingVatRate(), K.Varying) << K.Name;
    }
}

} // namespace
