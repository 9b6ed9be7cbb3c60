// The family case plan in its extended format: the document's sections in
// order, the work tables' blocks and routine correspondence, the split
// counsel and disbursement totals, the future stages and the summary.

#include "legalaid/caseplans/tests/familyplancase.h"

#include "core/framework/formatpatterns.h"
#include "core/work/limitation.h"
#include "legalaid/caseplans/caseplanfamily.h"
#include "legalaid/caseplans/caseplanfamilyextended.h"

namespace {

using kr::test::Amount;
using kr::test::Money;
using kr::test::RowWith;
using kr::test::TRTFDocument;
using kr::test::TRTFRow;

// Fixture of the tests below. A test adds parts and lines straight to the plan, then Written()
// calculates the totals, has the template write the plan and reads the RTF back, so the checks
// look at table rows and cell texts. SetUp leaves a prepared plan ready for the first document; a
// test that writes several documents calls Prepare again before filling each one, or the parts of
// the last case would still be there.
struct FamilyExtendedPlan : kr::test::FamilyPlanCase
{
    std::unique_ptr<TCasePlanFamilyExtendedTemplate> T = nullptr;
    // The order matters: the base sets up the plan and the bill, the template is made next, and
    // Prepare comes last because it takes the template.
    void SetUp() override
    {
        FamilyPlanCase::SetUp();
        T = MakeTemplate<TCasePlanFamilyExtendedTemplate>();
        Prepare(*T);
    }
    // Calculation and writing go together here, so lines, limits and fees must be set before this
    // call to show in the totals.
    TRTFDocument Written() { return CalculateAndWrite(*T); }
    // A counsel's fee, an expert's fee or another disbursement of the part.
    TCasePlanSchItem* Fee(TCasePlanPart* P, TExportWorkType Work, const char* Amount, bool Leader = false)
    {
        // The line has no minutes, so it adds nothing to the profit costs and a test can reckon
        // profit from its time lines alone. The work type decides which one of the three amounts
        // is set below: counsel, expert or other disbursement.
        TCasePlanSchItem* L = AddLine(P, QStringLiteral("Fee"), rcPreparation, 0, "0", Work);
        if (Work == ewtCounselDisb)
            L->SetCounsel(Money(Amount));
        else if (Work == ewtExpert)
            L->SetExpert(Money(Amount));
        else
            L->SetDisbursement(Money(Amount));
        // Leader tells leading counsel's fee from junior counsel's. It matters for counsel lines,
        // where the two kinds get rows of their own once a part holds both.
        L->SetLeader(Leader);
        return L;
    }
    // The costs of preparing the plan: a line of the plan's own costs part.
    void CostsWork()
    {
        // The plan keeps this part itself, so the helper fetches it instead of adding one.
        // ASSERT_NE needs a function returning void, and on failure it leaves this helper but not
        // the test that called it.
        TCasePlanPart* Costs = Plan->Schedules()->CostsPart();
        ASSERT_NE(Costs, nullptr);
        AddLine(Costs, QStringLiteral("Drafting the plan"), rcPreparation, 30);
        Costs->Calculate();
    }
};

// Writes the same plan twice, with and without costs work, and checks that the headings and typed
// texts come in order. The pass with costs work runs first, so the second pass also shows that
// Prepare leaves none of that work behind.
TEST_F(FamilyExtendedPlan, TheDocumentKeepsTheStandardTitleAndItsSectionsInOrder)
{
    for (bool WithCosts : {true, false}) {
        Prepare(*T);
        AddLine(AddPlanPart(cptPre, 1, QStringLiteral("Before")), QStringLiteral("Attending client"));
        AddLine(AddPlanPart(cptPost, 2, QStringLiteral("Since")), QStringLiteral("Hearing"));
        AddLine(AddPlanPart(cptFuture, 3, QStringLiteral("Ahead")), QStringLiteral("Trial"))
            ->SetEvent(QStringLiteral("Final hearing"));
        if (WithCosts)
            CostsWork();
        // Two sources feed the narrative sections: the text under A comes from the bill, the text
        // under F from the plan. The literals are unusual enough to be found in the right place
        // among the fixed headings.
        Cur.Bill()->SetNarrative(QStringLiteral("The story"));
        Plan->SetRatesApplied(QStringLiteral("Prescribed rates"));
        const TRTFDocument Doc = Written();
        // Stage numbers do not count the pre-contract part: the part added as number 2 is expected
        // as stage 1 and the one added as 3 as stage 2.
        QStringList InOrder{"Case Plan (Family)",
                            "CASE INFORMATION",
                            "A. Summary of Case (as well as a detailed case history",
                            "The story",
                            "Hearing Dates:",
                            "B. Objectives",
                            "C. Case Analysis",
                            "D. Funding Code Assessment",
                            "E. Case Theory",
                            "F. Rates applied and enhancement sought",
                            "Prescribed rates",
                            "CASE ACTIVITIES AND COSTS INFORMATION",
                            "Part 1a - Costs To-Date (pre contract costs) - ",
                            "Activity",
                            "Total Costs",
                            "Part 1b - Pre-contract costs summary",
                            "Part 2a - Costs already incurred post contract - ",
                            "Part 2b - Costs already incurred post-contract summary",
                            "Part 3 - Future Overall & Staged Costs - ",
                            "Stage 2 - Ahead",
                            "Rates and Enhancement applied"};
        // The costs of preparing the plan take number 4 when there are any, which moves the
        // summary to 5a. Without them the summary itself is 4a, so the numbers have no gap.
        if (WithCosts)
            InOrder << "Part 4 - Preparation of Case Plan" << "Part 5a - Costs Summary";
        else
            InOrder << "Part 4a - Costs Summary";
        InOrder << "Part 1 - Pre-Contract Costs" << "Part 2 - Costs already incurred post contract - stage 1"
                << "Part 3 - Future Work stage 2" << "TOTAL" << "CASE MANAGEMENT INFORMATION"
                << "I. Team Personnel" << "I confirm that a copy of this case plan has been sent to the "
                                          "client/children's guardian"
                << "Signed";
        ExpectSoundPlan(Doc, InOrder, WithCosts ? "with costs work" : "without costs work");
        EXPECT_EQ(Doc.Text.contains(QStringLiteral("Preparation of Case Plan")), WithCosts);
        EXPECT_FALSE(Doc.Text.contains(QStringLiteral("Part 3a"))) << "a future stage's label has no letter";
        EXPECT_FALSE(Doc.Text.contains(QStringLiteral("Appendix 1")));
    }
}

// Each case adds one line for each rate class it names and compares the block headings found, in
// document order, with those expected. A block without lines must leave no heading.
TEST_F(FamilyExtendedPlan, TheWorkTableHasABlockOnlyForEachRateClassWithLines)
{
    struct Case
    {
        const char* Name;
        std::initializer_list<TRateClass> Classes;
        // Headings in the order the table prints them, not the order the lines were added: the
        // second case adds travel, advocacy, counsel and expects counsel, advocacy, travel.
        QStringList Blocks;
    } Cases[] = {
        {"preparation only", {rcPreparation}, {"Preparation and attendances"}},
        {"counsel, advocacy and travel, in the table's order",
         {rcTW, rcAdvocacy, rcCounsel},
         {"Conferences and hearings with Counsel", "Advocacy", "Travelling & Waiting"}},
        {"routine letters in their own block",
         {rcPreparation, rcLO},
         {"Preparation and attendances", "Routine correspondence and telephone calls"}},
    };
    const QStringList All{"Preparation and attendances", "Routine correspondence and telephone calls",
                          "Conferences and hearings with Counsel", "Advocacy", "Travelling & Waiting"};
    for (const Case& C : Cases) {
        Prepare(*T);
        TCasePlanPart* P = AddPlanPart(cptPre, 1);
        for (TRateClass RC : C.Classes)
            AddLine(P, QStringLiteral("Work"), RC, RC == rcLO ? 2 : 60);
        const TRTFDocument Doc = Written();
        QStringList Seen;
        // The five cell edges pick out the rows of the work table. Comparing the whole row text
        // with the known headings then drops the column headings and the work lines.
        for (const TRTFRow& R : RowsWithEdges(Doc, {5387, 7513, 9639, 11766, 14000}))
            if (All.contains(R.Text()))
                Seen << R.Text();
        EXPECT_EQ(Seen, C.Blocks) << C.Name;
    }
}

// A line in a user rate class has no block to stand in, yet its money must not drop out of the
// totals. The test looks for its text, which must be absent, and for its amount, which must be
// counted.
TEST_F(FamilyExtendedPlan, UserRateClassLinesStandInNoBlockButCountInTheTotals)
{
    TCasePlanPart* P = AddPlanPart(cptPre, 1);
    AddLine(P, QStringLiteral("Ordinary work"), rcPreparation, 60);
    // The lump sum replaces the price by time: 30 minutes are recorded, but the line counts as 77.
    AddLine(P, QStringLiteral("Own class work"), rcUSer1, 30)->SetLumpSum(Money("77"));
    const TRTFDocument Doc = Written();
    EXPECT_FALSE(Doc.Text.contains(QStringLiteral("Own class work")));
    EXPECT_EQ(RowsWithEdges(Doc, {5387, 7513, 9639, 11766, 14000}).size(), 3) << "headings, block, one line";
    // 120 for the hour of ordinary work plus the lump sum of 77 makes 197. With no fees in the
    // part, the profit cell and the total cell of the summary row show the same figure.
    const QString Total = Amount("197");
    // RowWith returns a pointer into the list it is given, so the rows are kept in a local that
    // outlives the pointers. Passing Doc.Rows() directly would leave them dangling.
    const QList<TRTFRow> Rows = Doc.Rows();
    const TRTFRow* Profit = RowWith(Rows, QStringLiteral("TOTAL PROFIT COSTS"));
    ASSERT_NE(Profit, nullptr);
    EXPECT_EQ(Profit->Texts().value(1), Total);
    const TRTFRow* Summary = RowWith(Rows, QStringLiteral("Part 1 - Pre-Contract Costs"));
    ASSERT_NE(Summary, nullptr);
    EXPECT_EQ(Summary->Texts().value(1), Total);
    EXPECT_EQ(Summary->Texts().value(5), Total);
}

// Categories come in the order they first appear among the lines, and within a category the lines
// are regrouped by class: calls, letters out, emails, routine letters out, letters in. The lines
// are added out of that order so that a plain copy would fail.
TEST_F(FamilyExtendedPlan, RoutineLinesStandUnderTheirCategoriesClassByClass)
{
    TCasePlanPart* P = AddPlanPart(cptPre, 1);
    P->SetDefaultCategory(QStringLiteral("Solicitor"));
    struct Line
    {
        TRateClass RC;
        // The braces and the backslash are RTF control characters. They must be escaped on writing
        // for the name to read back as typed.
        const char* Category;
    } Lines[] = {{rcLI, "Partner {a}\\b"}, {rcTC, "Solicitor"}, {rcEmail, "Partner {a}\\b"}, {rcLO, ""},
                 {rcTC, "Partner {a}\\b"}, {rcRLO, "Partner {a}\\b"}, {rcLO, "Partner {a}\\b"}};
    for (const Line& L : Lines)
        AddLine(P, QStringLiteral("Routine"), L.RC, 2)->SetCategoryName(QString::fromUtf8(L.Category));
    // The grouping is checked directly first, so a failure here can be told from one in the
    // written table. The default and the empty category are groups too, although neither gets a
    // row with its name.
    const auto Categories = TCasePlanFamilyExtendedTemplate::RoutineCategories(P);
    ASSERT_EQ(Categories.size(), 3);
    EXPECT_EQ(Categories[0].Name, QStringLiteral("Partner {a}\\b"));
    EXPECT_EQ(Categories[1].Name, QStringLiteral("Solicitor"));
    EXPECT_EQ(Categories[2].Name, QString());
    QList<TRateClass> Order;
    for (TCasePlanSchItem* L : Categories[0].Lines)
        Order << L->RateClass();
    EXPECT_EQ(Order, (QList<TRateClass>{rcTC, rcLO, rcEmail, rcRLO, rcLI}));
    EXPECT_EQ(Categories[1].Lines.size(), 1);
    EXPECT_EQ(Categories[2].Lines.size(), 1);

    // The category row reads as typed; the default category and the empty
    // one have none.
    const TRTFDocument Doc = Written();
    QStringList Rows;
    for (const TRTFRow& R : RowsWithEdges(Doc, {5387, 7513, 9639, 11766, 14000}))
        Rows << R.Texts().value(0);
    // The position is asserted before use, since a missing heading gives -1 and the comparison
    // would then run over the table from its top. Eight rows are expected after it: one name and
    // its five lines, then one line for each of the two categories without a name row.
    const qsizetype Block = Rows.indexOf(QStringLiteral("Routine correspondence and telephone calls"));
    ASSERT_GE(Block, 0);
    EXPECT_EQ(Rows.mid(Block + 1),
              (QStringList{"Partner {a}\\b", "Telephone Calls", "Letters Out", "Emails", "Routine Letters Out",
                           "Letters In", "Telephone Calls", "Letters Out"}));
    // Without routine lines there is no block.
    Prepare(*T);
    AddLine(AddPlanPart(cptPre, 1), QStringLiteral("Attending"));
    EXPECT_FALSE(Written().Text.contains(QStringLiteral("Routine correspondence")));
    EXPECT_TRUE(TCasePlanFamilyExtendedTemplate::RoutineCategories(
                    static_cast<TCasePlanPart*>(Plan->Schedules()->PreCPSections()->GetItem(0)))
                    .isEmpty());
}

// A heading row carries the amount itself while there is one kind of fee under it, and is split
// into labelled rows when there are two. Expert fees differ: they get their own row even when they
// stand alone.
TEST_F(FamilyExtendedPlan, CounselAndDisbursementRowsFollowWhatThePartHolds)
{
    struct Case
    {
        const char* Name;
        bool Junior, Leading, Expert, Other;
        QStringList Labels;
    } Cases[] = {
        {"nothing but profit", false, false, false, false, {}},
        // Counsel's fees are disbursements too: the row of the other
        // disbursements stands, empty.
        {"junior counsel only", true, false, false, false, {"COUNSEL'S FEES", "DISBURSEMENTS"}},
        {"leading counsel only", false, true, false, false, {"COUNSEL'S FEES", "DISBURSEMENTS"}},
        {"both counsel",
         true,
         true,
         false,
         false,
         {"COUNSEL'S FEES", "Junior Counsel", "Leading Counsel", "DISBURSEMENTS"}},
        {"expert fees only", false, false, true, false, {"DISBURSEMENTS", "Expert Fees"}},
        {"other disbursements only", false, false, false, true, {"DISBURSEMENTS"}},
        {"expert fees and others", false, false, true, true, {"DISBURSEMENTS", "Expert Fees", "Other Disbursements"}},
    };
    // Used as a filter, so that other rows with the same two columns, such as totals, do not enter
    // the comparison.
    const QStringList Possible{"COUNSEL'S FEES", "Junior Counsel", "Leading Counsel", "DISBURSEMENTS", "Expert Fees",
                               "Other Disbursements"};
    for (const Case& C : Cases) {
        Prepare(*T);
        TCasePlanPart* P = AddPlanPart(cptPre, 1);
        AddLine(P, QStringLiteral("Attending"));
        if (C.Junior)
            Fee(P, ewtCounselDisb, "300");
        if (C.Leading)
            Fee(P, ewtCounselDisb, "500", true);
        if (C.Expert)
            Fee(P, ewtExpert, "800");
        if (C.Other)
            Fee(P, ewtDisb, "55");
        const TRTFDocument Doc = Written();
        QStringList Labels;
        QStringList Amounts;
        for (const TRTFRow& R : RowsWithEdges(Doc, {11766, 14000}))
            if (Possible.contains(R.Texts().value(0))) {
                Labels << R.Texts().value(0);
                Amounts << R.Texts().value(1);
            }
        EXPECT_EQ(Labels, C.Labels) << C.Name;
        // With both counsel the heading is empty and 300 and 500 stand on their own rows; the last
        // empty cell is the disbursements heading. With one counsel the fee is on the heading row,
        // at index 0.
        if (C.Junior && C.Leading)
            EXPECT_EQ(Amounts, (QStringList{QString(), Amount("300"), Amount("500"), QString()})) << C.Name;
        else if (C.Junior || C.Leading)
            EXPECT_EQ(Amounts.value(0), Amount(C.Junior ? "300" : "500")) << C.Name;
        if (C.Other && !C.Expert)
            EXPECT_EQ(Amounts.value(0), Amount("55")) << C.Name;
        // The cases with an expert have no counsel, so index 0 is the disbursements heading and
        // index 1 the expert's row.
        if (C.Expert)
            EXPECT_EQ(Amounts.value(1), Amount("800")) << C.Name;
    }
}

// Two hours at 120 make 240, and a maximum of 200 cuts that down. The part's own total must show
// "(240) 200" with the limit described in its label, while the summary carries 200 alone.
// Pre-contract and future parts use different tables, so both are tried.
TEST_F(FamilyExtendedPlan, ALimitedProfitShowsTheFullFigureInBracketsAndTheLimit)
{
    for (TCPType Kind : {cptPre, cptFuture}) {
        Prepare(*T);
        TCasePlanPart* P = AddPlanPart(Kind, 1);
        AddLine(P, QStringLiteral("Attending"), rcPreparation, 120);
        P->CLSLimitation()->SetLimitType(ltMaximum);
        P->CLSLimitation()->SetLimitBill(lbAll);
        P->CLSLimitation()->SetAmount(Money("200"));
        const TRTFDocument Doc = Written();
        const QString Expected = QStringLiteral("(") + Amount("240") + QStringLiteral(") ") + Amount("200");
        const QList<TRTFRow> Rows = Doc.Rows();
        // The match is case-sensitive and takes the first row that holds the text, so "Total"
        // finds the future stage's row and passes over the "TOTAL" rows.
        const TRTFRow* Row = RowWith(Rows, Kind == cptPre ? QStringLiteral("TOTAL PROFIT COSTS") : QStringLiteral("Total"));
        ASSERT_NE(Row, nullptr) << Kind;
        EXPECT_EQ(Row->Texts().value(1), Expected) << Kind;
        EXPECT_TRUE(Row->Texts().value(0).contains(P->CLSLimitation()->Description().simplified())) << Kind;
        // The summary shows the limited figure.
        const TRTFRow* Summary = RowWith(Rows, Kind == cptPre ? QStringLiteral("Part 1 - Pre-Contract Costs")
                                                              : QStringLiteral("Part 1 - Future Work stage 1"));
        ASSERT_NE(Summary, nullptr) << Kind;
        EXPECT_EQ(Summary->Texts().value(1), Amount("200")) << Kind;
    }
}

// The event's name is printed on the first of its lines and not repeated. A spacer goes before a
// new event unless that event starts on the last line: Hearing, Hearing, Appeal, Appeal gives one
// spacer, Hearing, Appeal gives none.
TEST_F(FamilyExtendedPlan, AFutureStageShowsEachKeyEventOnceWithSpacersBetween)
{
    struct Case
    {
        const char* Name;
        QStringList Events;
        QStringList Shown;
        int Spacers;
    } Cases[] = {
        {"two events of two lines", {"Hearing", "Hearing", "Appeal {1}", "Appeal {1}"}, {"Hearing", "Appeal {1}"}, 1},
        {"a new event on the last line has no spacer", {"Hearing", "Appeal"}, {"Hearing", "Appeal"}, 0},
        {"one event throughout", {"Hearing", "Hearing", "Hearing"}, {"Hearing"}, 0},
    };
    for (const Case& C : Cases) {
        const TKeyEvents Seen = KeyEventsOf(*T, C.Events, {2552, 6604, 7938, 9123, 10234, 11331, 14000}, false);
        EXPECT_EQ(Seen.Shown, C.Shown) << C.Name;
        EXPECT_EQ(Seen.Spacers, C.Spacers) << C.Name;
    }
}

TEST_F(FamilyExtendedPlan, AFutureLineShowsItsTimeRatesAndPercentageNote)
{
    TCasePlanPart* P = AddPlanPart(cptFuture, 1);
    TCasePlanSchItem* Dated = AddLine(P, QStringLiteral("Drafting {x}"), rcPreparation, 90);
    Dated->SetEvent(QStringLiteral("Trial \\ day"));
    Dated->SetMiscType(cpmProc);
    Dated->Date()->SetDateStr(QStringLiteral("01/05/2020"));
    Dated->SetHeader(QStringLiteral("Header {h}"));
    TCasePlanSchItem* Half = Fee(P, ewtExpert, "100");
    // The note prints the percentage and the original amount as stored. Nothing is worked out from
    // them: 12.5% of 200 would be 25, but the expert cell must still show the 100 set on the line.
    Half->SetPercentage(Money("12.5"));
    Half->SetOriginalDisbursement(Money("200"));
    // Event, kind and date repeat those of the first line, so the two lines belong to the same key
    // event and no spacer may come between them.
    Half->SetEvent(QStringLiteral("Trial \\ day"));
    Half->SetMiscType(cpmProc);
    Half->Date()->SetDateStr(QStringLiteral("01/05/2020"));
    // No percentage is set here and the original equals the fee, so the note must be empty. Its
    // event differs from the one before, but as the last line it brings no spacer.
    TCasePlanSchItem* Whole = Fee(P, ewtExpert, "80");
    Whole->SetOriginalDisbursement(Money("80"));
    EXPECT_EQ(kr::caseplanfamily::PercentageNote(Half),
              QStringLiteral(" (12.5% of \u00A3200.00 claimed)"));
    EXPECT_EQ(kr::caseplanfamily::PercentageNote(Whole), QString());
    const TRTFDocument Doc = Written();
    const QList<TRTFRow> Lines = RowsWithEdges(Doc, {2552, 6604, 7938, 9123, 10234, 11331, 14000});
    ASSERT_EQ(Lines.size(), 3) << "three lines, no spacer between the same event";
    // Taken from the line, so the test does not depend on how dates are formatted. An empty date
    // is ruled out first, since the comparison below would otherwise prove nothing about it.
    const QString Date = Dated->DateStrEx();
    ASSERT_FALSE(Date.isEmpty());
    EXPECT_EQ(Lines[0].Texts().value(0), Date + QStringLiteral(" - Trial \\ day"));
    EXPECT_EQ(Lines[0].Texts().value(1), QStringLiteral("Header {h} Drafting {x} - ") + Dated->LongTimeStr());
    EXPECT_TRUE(Lines[1].Texts().value(1).endsWith(QStringLiteral(" (12.5% of \u00A3200.00 claimed)")))
        << Lines[1].Texts().value(1).toStdString();
    EXPECT_FALSE(Lines[2].Texts().value(1).contains(QStringLiteral("claimed")));
    EXPECT_EQ(Lines[1].Texts().value(4), Amount("100"));
}

// A subtotal row appears when it has at least two parts to add up. The costs of preparing the plan
// count on the post-contract side, so one future part with costs work gets the row and one alone
// does not.
TEST_F(FamilyExtendedPlan, TheSummaryTotalRowsFollowThePartsAndBlankMarksSpareTheProfit)
{
    struct Case
    {
        const char* Name;
        int Pre, Future;
        bool CostsWork;
        bool PreTotal, PostTotal;
    } Cases[] = {
        {"one pre-contract part", 1, 0, false, false, false},
        {"two pre-contract parts", 2, 0, false, true, false},
        {"one future part with costs work", 0, 1, true, false, true},
        {"one future part without costs work", 0, 1, false, false, false},
        {"two future parts", 0, 2, false, false, true},
    };
    for (const Case& C : Cases) {
        Prepare(*T);
        // Numbering runs on from the pre-contract parts into the future ones, so no two parts of a
        // case share a number.
        int Number = 1;
        for (int i = 0; i < C.Pre; ++i)
            AddLine(AddPlanPart(cptPre, Number++), QStringLiteral("Work"));
        for (int i = 0; i < C.Future; ++i)
            AddLine(AddPlanPart(cptFuture, Number++), QStringLiteral("Work"));
        if (C.CostsWork)
            CostsWork();
        const TRTFDocument Doc = Written();
        const QList<TRTFRow> Rows = Doc.Rows();
        EXPECT_EQ(RowWith(Rows, QStringLiteral("TOTAL PRE-CONTRACT COSTS")) != nullptr, C.PreTotal) << C.Name;
        EXPECT_EQ(RowWith(Rows, QStringLiteral("TOTAL POST-CONTRACT COSTS")) != nullptr, C.PostTotal) << C.Name;
    }

    // A counsel's fee recorded without amount: with blank marking on, the
    // counsel and total cells of the total rows read "  x", the profit is
    // still shown, and the expert and disbursement cells are not marked.
    Prepare(*T);
    Plan->SetBlankDisbMark(true);
    TCasePlanPart* First = AddPlanPart(cptPre, 1);
    AddLine(First, QStringLiteral("Work"));
    Fee(First, ewtCounselDisb, "0");
    // The second part is needed for the pre-contract subtotal to be printed at all. It brings the
    // profit to 240 and adds an expert's fee of 50; the total would be 290, but the blank
    // counsel's fee makes it unknown, so the mark stands there instead.
    TCasePlanPart* Second = AddPlanPart(cptPre, 2);
    AddLine(Second, QStringLiteral("Work"));
    Fee(Second, ewtExpert, "50");
    const TRTFDocument Doc = Written();
    // The mark is compared without its leading spaces, as the cell texts are read back without
    // them.
    const QString X = TCasePlanSchedules::BlankFigureMark().simplified();
    for (const char* Label : {"TOTAL PRE-CONTRACT COSTS", "TOTAL"}) {
        QList<TRTFRow> Found;
        // The first cell is compared whole, because "TOTAL" is also part of the longer labels and
        // a search by content would stop at the wrong row.
        for (const TRTFRow& R : RowsWithEdges(Doc, {4395, 6237, 8080, 10206, 12091, 14000}))
            if (R.Texts().value(0) == QLatin1String(Label))
                Found << R;
        ASSERT_EQ(Found.size(), 1) << Label;
        const QStringList Cells = Found[0].Texts();
        EXPECT_EQ(Cells.value(1), Amount("240")) << Label;
        EXPECT_EQ(Cells.value(2), X) << Label;
        EXPECT_EQ(Cells.value(3), Amount("50")) << Label;
        EXPECT_EQ(Cells.value(4), Amount("0")) << Label;
        EXPECT_EQ(Cells.value(5), X) << Label;
    }
}

// The summary zeroes the amounts of its records but leaves their blank
// marks, which the plan's own reset clears before the next export.
TEST_F(FamilyExtendedPlan, TheSummaryClearsTheAmountsAndKeepsTheBlankMarks)
{
    AddLine(AddPlanPart(cptPre, 1), QStringLiteral("Work"));
    TCPSchTotals* Pre = Plan->Schedules()->PreTots();
    // A stale figure and a stale mark are planted before writing. If the summary added to what it
    // found, the profit would come to 1119; the expected 120 shows it was zeroed first. The mark
    // has no blank fee behind it, so it can only have survived.
    Pre->Profit = Money("999");
    Pre->BlankExpert = true;
    Written();
    EXPECT_EQ(Pre->Profit, Money("120"));
    EXPECT_TRUE(Pre->BlankExpert);
}

} // namespace
