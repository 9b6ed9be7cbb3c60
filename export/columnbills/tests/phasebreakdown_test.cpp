// The phase breakdown: the court heading's rows at their edges with the
// case's texts as written, the title block, one row of six cells per
// budget phase with its departure from the budget, a totals row without
// non-budgeted costs, and the program's identification line.

#include "core/model/court.h"
#include "core/model/matter.h"
#include "export/columnbills/phasebreakdown.h"
#include "export/columnbills/tests/columnbillfixture.h"
#include "export/model/exportingcasepartyitem.h"
#include "export/model/templateclasses.h"
#include "core/framework/appnames.h"

namespace {

using namespace kr::test::columns;

// The RTF without the writer's line wrapping.
QString Flat(QString Rtf) { return Rtf.remove(u'\r').remove(u'\n'); }

// Each row's left position.
QList<int> RowLefts(const QString& Rtf)
{
    QList<int> Out;
    for (const TRow& Row : Rows(Rtf))
        Out.append(Row.Left);
    return Out;
}

// The fixture bill has one real phase (100 pre-budget, 50 budgeted, budget 120) and a phase 0
// carrying 999 of non-budgeted cost. The expected figures in the tests below follow from these
// amounts, so changing one here means reworking them.
class PhaseBreakdown : public ColumnBillFixture
{
protected:
    void SetUp() override
    {
        // The base set-up runs first: Current and Bill, used further down, belong to the base
        // fixture.
        ColumnBillFixture::SetUp();
        T.DefaultValues();
        Quiet(T);
        TBillExportOptions* P = T.ExportOptions()->BillEP();
        Say(P->FSCourt(), "Court |$DATA.CASENO$|");
        Say(P->FSCaseNo(), "|$DATA.CASENO$|");
        Say(P->FSBetween(), "Between");
        Say(P->FSCasePartyName(), "|$DATA.DESCRIPTION$|");
        Say(P->FSCasePartyStatus(), "|$DATA.PARTYSTATUS$|");
        Say(P->FSCasePartyConjunction(), "and");
        // Braces and the backslash are RTF's own control characters, so this number reads back as
        // A{1}\B only if the export escapes them. The party and phase names carry them for the
        // same reason.
        Current->Bill()->CaseDetails()->Matter()->Court()->SetCaseNo(Q("A{1}\\B"));

        Sch = Bill->Schedules();
        AddPhase(0, "Unassigned", 0, 0, 0);
        AddPhase(5, "Issue {and} \\ statements", 100, 50, 120);
        Sch->SetPreBudgetCosts(Currency::FromPounds(100));
        Sch->SetPostBudgetCosts(Currency::FromPounds(50));
        // The figure 999 occurs in no expected amount, so finding it in the visible text means
        // non-budgeted costs have leaked into the table.
        Sch->SetNonBudgetCosts(Currency::FromPounds(999));
        Sch->SetBudgetTotal(Currency::FromPounds(120));
    }
    // The amounts are whole pounds. ID 0 alone also gets the 999 of non-budgeted costs; a phase
    // with another ID gets none.
    void AddPhase(int ID, const char* Name, int Pre, int Post, int Budget)
    {
        auto Row = std::make_unique<TBillPhaseSummaryItem>(Sch);
        Row->SetPhaseID(ID);
        Row->SetPhaseName(Q(Name));
        Row->SetPreBudgetCosts(Currency::FromPounds(Pre));
        Row->SetPostBudgetCosts(Currency::FromPounds(Post));
        Row->SetNonBudgetCosts(Currency::FromPounds(ID == 0 ? 999 : 0));
        Row->SetBudget(Currency::FromPounds(Budget));
        // The list takes over the row here and Row is null afterwards, so its values have to be
        // set before this.
        Sch->PhaseSummary()->Append(std::move(Row));
    }
    void AddParty(const char* Name)
    {
        auto Line = std::make_unique<TExportingCasePartyItem>(Bill, Bill->NextConsecutiveNumber(),
                                                              Bill->CaseParties(), dtCaseParty);
        Line->SetDescription(Q(Name));
        Line->SetPartyStatus(Q("Claimant"));
        Bill->CaseParties()->Append(std::move(Line));
    }
    // The rows of the table: those of six cells.
    static QList<TRow> TableRows(const QList<TRow>& All)
    {
        // Six cells mark the table: the court row has two, a party row three and a title row one,
        // so none of the heading passes the filter.
        QList<TRow> Out;
        for (const TRow& R : All)
            if (R.Edges().size() == 6)
                Out.append(R);
        return Out;
    }

    TPhaseBreakdown T{Q("Phase Breakdown"), QString(), QString(), false, true, false, false, false, QString()};
    // Points into Bill's schedules and owns nothing; SetUp sets it anew for each test.
    TExportingBillSchedules* Sch = nullptr;
};

TEST_F(PhaseBreakdown, HeadingRowsAtTheirEdgesWithTheCaseTextsAsWritten)
{
    AddParty("Smith {Ltd} \\ Co");
    AddParty("Jones");
    TestRTFSource Source;
    T.RTFExport(Bill);
    // The raw searches below need the line breaks gone, since the writer may wrap in the middle of
    // a phrase.
    const QString Rtf = Flat(Source.Rtf());
    const QList<TRow> R = Rows(Rtf);
    const QList<int> Lefts = RowLefts(Rtf);
    // One court row, six party rows, six title rows and three table rows make 16. The assertion
    // stops the test before the indexed reads below could run past the end.
    ASSERT_EQ(R.size(), 16);
    EXPECT_EQ(R[0].Edges(), (QList<int>{7100, 10090}));
    EXPECT_EQ(R[0].Texts(), (QStringList{Q("Court A{1}\\B"), Q("A{1}\\B")}));
    // Party, empty, conjunction, empty, party, empty.
    const char* const Parties[][2] = {{"Smith {Ltd} \\ Co", "Claimant"}, {"", ""}, {"and", ""},
                                      {"", ""}, {"Jones", "Claimant"}, {"", ""}};
    for (int i = 0; i < 6; ++i) {
        // The edges settle that there are three cells; value() alone would not, as it also gives
        // an empty string for a cell that is missing.
        EXPECT_EQ(R[1 + i].Edges(), (QList<int>{2250, 7840, 10090})) << i;
        EXPECT_EQ(R[1 + i].Texts().value(0), QString()) << i;
        EXPECT_EQ(R[1 + i].Texts().value(1), Q(Parties[i][0])) << i;
        EXPECT_EQ(R[1 + i].Texts().value(2), Q(Parties[i][1])) << i;
    }
    // The title block.
    for (int i = 7; i < 13; ++i)
        EXPECT_EQ(R[i].Edges(), (QList<int>{10090})) << i;
    EXPECT_EQ(R[9].Text(), Q("Summary of Costs as Claimed vs Amounts in Last Approved / Agreed Budget"));
    // Bold shows only in the raw RTF, because the row's text has lost its formatting.
    EXPECT_TRUE(Rtf.contains(Q("{\\b Summary of Costs as Claimed vs Amounts in Last Approved / Agreed Budget}")));
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(Lefts.value(i), 964) << i;
    // Nothing of the bill body.
    EXPECT_FALSE(Rtf.contains(Q("att one")));
    EXPECT_FALSE(Rtf.contains(Q("fee one")));
}

TEST_F(PhaseBreakdown, OneRowPerBudgetPhaseAndTotalsWithoutNonBudgetedCosts)
{
    TestRTFSource Source;
    T.RTFExport(Bill);
    const QString Rtf = Flat(Source.Rtf());
    const QList<TRow> All = Rows(Rtf);
    const QList<int> Lefts = RowLefts(Rtf);
    const QList<TRow> R = TableRows(All);
    ASSERT_EQ(R.size(), 3);
    // Lefts runs parallel to All, not to the filtered R, so the loop goes over every row and picks
    // out the table's by their cell count.
    for (int i = 0; i < All.size(); ++i)
        if (All[i].Edges().size() == 6) {
            EXPECT_EQ(All[i].Edges(), (QList<int>{2500, 4000, 5500, 7000, 8500, 10000}));
            EXPECT_EQ(Lefts.value(i), 696) << i;
        }
    EXPECT_EQ(R[0].Texts(), (QStringList{Q("Phase"), Q("Pre-Budget"), Q("Budgeted"), Q("Total"),
                                       Q("Last Approved/ Agreed Budget"),
                                       Q("Departure from Last Approved/ Agreed Budget")}));
    // The total is 100 + 50 = 150, and the departure is the budgeted 50 less the budget of 120,
    // which is -70. Pre-budget costs do not enter into it here.
    EXPECT_EQ(R[1].Texts(), (QStringList{Q("Issue {and} \\ statements"), Q("100 00"), Q("50 00"), Q("150 00"),
                                       Q("120 00"), Q("-70.00")}));
    // With the non-budgeted costs the total would be 1149 instead of 150. The totals row gives no
    // departure.
    EXPECT_EQ(R[2].Texts(), (QStringList{Q("Totals"), Q("100 00"), Q("50 00"), Q("150 00"), Q("120 00"), QString()}));
    // Searched in the visible text, as digits in the RTF's control words could match by chance.
    EXPECT_FALSE(kr::test::RTFVisibleText(Rtf).contains(Q("999")));
    EXPECT_FALSE(kr::test::RTFVisibleText(Rtf).contains(Q("Unassigned")));
    // Every table cell ruled all round.
    EXPECT_EQ(Rtf.count(Q("\\clbrdrl\\brdrw15\\brdrs\\clbrdrr\\brdrw15\\brdrs\\clbrdrt\\brdrw15")), 18);
    EXPECT_TRUE(kr::test::RTFVisibleText(Rtf).trimmed().endsWith(kr::AppID()));
}

TEST_F(PhaseBreakdown, TheDepartureFollowsTheBudgetCalculationMode)
{
    // With all costs the departure is 150 - 120 = 30; with the budget mode it is 50 - 120 = -70.
    // Hiding the budget empties the fifth cell and leaves the sum alone.
    const struct
    {
        TBudgetCalcMode Mode;
        bool ShowBudget;
        const char* Budget;
        const char* Departure;
    } Cases[] = {
        {bcmAllCosts, true, "120 00", "30.00"},
        {bcmBudget, true, "120 00", "-70.00"},
        // Without the budget the column stays, empty, and the departure is still given.
        {bcmBudget, false, "", "-70.00"},
    };
    for (const auto& C : Cases) {
        Current->Bill()->SetBudgetCalcMode(C.Mode);
        Bill->SetShowBudgetInSummary(C.ShowBudget);
        // A new source for each case, so that the rows read are those of this export.
        TestRTFSource Source;
        T.ExportPhaseSummary(Bill, false, true);
        const QList<TRow> R = TableRows(Rows(Source.Rtf()));
        ASSERT_EQ(R.size(), 3);
        ASSERT_EQ(R[1].Texts().size(), 6);
        EXPECT_EQ(R[1].Texts()[4], Q(C.Budget)) << C.Departure;
        EXPECT_EQ(R[1].Texts()[5], Q(C.Departure));
        // The departure is plain ASCII.
        EXPECT_TRUE(Source.Rtf().contains(Q(C.Departure))) << C.Departure;
    }
}

TEST_F(PhaseBreakdown, ABillWithoutPhasesStillHasItsTableFrame)
{
    // The phase rows go but the totals set in SetUp stay, so the heading row and the totals row
    // are the two left.
    Sch->PhaseSummary()->Clear();
    TestRTFSource Source;
    T.RTFExport(Bill);
    const QList<TRow> R = TableRows(Rows(Source.Rtf()));
    ASSERT_EQ(R.size(), 2);
    EXPECT_EQ(R[1].Texts().value(0), Q("Totals"));
}

TEST_F(PhaseBreakdown, PreparationAndCreation)
{
    EXPECT_EQ(T.PartsByPhase(), pbpBill);
    EXPECT_FALSE(T.DoTableLines());
    EXPECT_EQ(T.DefaultLineColour(), TColor(0));
    EXPECT_TRUE(T.ShowBudgetColumn());
    T.SetTemplateVariables(Bill);
    // Preparing the template changes the bill itself: it is left with budget phases forced on.
    EXPECT_TRUE(Bill->ForceBudgetPhases());

    // A document that is not an exported bill gets no content.
    TestRTFSource Source;
    TExportingDocument Other;
    T.RTFExport(&Other);
    EXPECT_TRUE(Rows(Source.Rtf()).isEmpty());

    TExportingTemplateArgs Args;
    Args.TemplateName = Q("Phase Breakdown");
    Args.IP = true;
    auto Made = kr::CreateTemplate(Q("TPhaseBreakdown"), Args);
    // The factory returns a base pointer, so the cast proves the class made; it is null for
    // another class and for no template at all.
    ASSERT_NE(dynamic_cast<TPhaseBreakdown*>(Made.get()), nullptr);
    EXPECT_EQ(QString::fromLatin1(Made->ClassType().Name), Q("TPhaseBreakdown"));
    EXPECT_TRUE(Made->OldSettingsFileName().isEmpty());
}

} // namespace
