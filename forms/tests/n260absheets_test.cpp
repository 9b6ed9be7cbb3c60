// The legal team, documents schedule and profit costs of an N260A/N260B
// statement, written from schedules made by hand: the cells, formulas and
// cached results of the worksheets, the workbook name the rates are looked
// up in, and the RTF with its data escaped once.

#include "forms/breakdown.h"
#include "forms/breakdownschedules.h"
#include "forms/n260ab.h"
#include "forms/n260abpart.h"
#include "forms/tests/reportwritersource.h"
#include "tests/support/amounts.h"
#include "tests/support/testkarvell.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

using kr::test::Pounds;

// Fixture for the schedule tests. A test fills the legal team and the part's lines through Member
// and Work, calls Build, exports with Frame, and reads the result back from Writers as cells or
// RTF. App and Writers are declared ahead of Doc and Frame, so they are constructed before them
// and destroyed after them.
struct N260ABSheets : ::testing::Test
{
    TTestKarvell App;
    kr::test::TReportWriters Writers;
    TBreakdown Doc;
    TN260AB Frame{QStringLiteral("N260A Test"), QString(), QString(), false, true, false, false, false, QString()};
    // Not owned: the unique_ptr goes to the parts list in SetUp, and this keeps a plain pointer
    // for Work to write through. A test that clears the parts list has to set it again.
    TN260ABPart* Part = nullptr;

    // Leaves an interim statement with one empty part at 20 % VAT and no members. Tests of the
    // trial layout switch the type themselves.
    void SetUp() override
    {
        Frame.ResetToDefault();
        Frame.SetTemplateVariables(&Doc);
        S().SetN260ABType(nabInterim);
        Part = static_cast<TN260ABPart*>(S().Parts()->Append(std::make_unique<TN260ABPart>(&S())));
        // VAT rates are held as percentages in the same Currency type as money, so Pounds(20)
        // means 20 % here and shows as 0.2 on the sheet.
        Part->SetVatRate(Pounds(20));
    }
    TBreakdownSchedules& S() { return *Doc.Schedules(); }
    // Appends a member in team order: the first lands on row 4 of the team sheet, the second on
    // row 5. Id is the grade the rate formulas look up, so it has to match the Id given to Work.
    TN260ABLTMItem* Member(const char* Id, const QString& Name, int Rate)
    {
        auto* M = S().N260ABLTM()->Append(std::make_unique<TN260ABLTMItem>(&S()));
        M->SetID(QString::fromLatin1(Id));
        M->SetName(Name);
        M->SetStatus(QStringLiteral("Status of ") + Name);
        M->SetRate(Pounds(Rate));
        return M;
    }
    // A line of profit work by the member Id at Rate, of Minutes.
    TN260ABSchItem* Work(const char* Id, const char* Activity, int Minutes, int Rate, int VatRate = 20)
    {
        TExportingList* Items = Part->Items();
        // The index passed in is the count before the append, 0 for the first line.
        auto* L = Items->Append(std::make_unique<TN260ABSchItem>(Part, Items->Count(), Items, dtDocuments));
        L->SetFeeEarner(QString::fromLatin1(Id));
        L->SetCategoryName(QString::fromLatin1(Id));
        L->SetActivityCode(QString::fromLatin1(Activity));
        // The count now includes the new line, so the first is "Item 1 {draft}", dated 46001. The
        // braces are there because RTF has to escape them.
        L->SetDescription(QStringLiteral("Item %1 {draft}").arg(Items->Count()));
        L->Date()->SetDate(46000 + Items->Count());
        // The line keeps its own rate while the sheet looks one up by grade in the team. Tests
        // give both the same figure, or the sheet's results would part from the schedule's totals.
        L->SetRate(Pounds(Rate));
        // Minutes here, hours on the sheet: 30 is written as 0.5.
        L->SetTime(Minutes);
        L->SetVATRate(Pounds(VatRate));
        return L;
    }
    // Has to run after the members and lines are added and before the export, which writes the
    // calculated schedules. Layout settings such as the phase mode can change afterwards and need
    // just another export.
    void Build() { S().Calculate(true, dtFiles); }
    // Sheets count from 1: the legal team is 2, the profit costs 3 and the documents schedule 5.
    const kr::TWorksheet& Sheet(int n) { return Writers.XLS.Workbook().Sheet(n); }
    QString Formula(int n, int Row, int Col) { return Sheet(n).Value(Row, Col).Text(); }
    // Gives the number a cell shows: the stored result for a formula, the value itself for a plain
    // number. Tests can so check a figure whichever way it was written.
    double Cached(int n, int Row, int Col)
    {
        const kr::TXLValue V = Sheet(n).Value(Row, Col);
        return V.Kind() == kr::TXLValueKind::Formula ? V.Result().Number() : V.Number();
    }
    // The RTF without the writer's line breaks.
    QString Rtf() { return QString::fromLatin1(Writers.RTF.RTFBytes()).remove(u'\r').remove(u'\n'); }
};

// ---- The legal team ---------------------------------------------------------

TEST_F(N260ABSheets, TheMembersCarryTheWorkbookNameTheRatesAreLookedUpIn)
{
    // The braces in the name test the RTF escaping further down.
    Member("A", QStringLiteral("Smith {Ltd}"), 250);
    Member("B", QStringLiteral("Jones"), 180);
    Member("JC", QStringLiteral("Junior Counsel"), 300);
    Build();
    Frame.XLSExport(&Doc, false);
    const kr::TWorksheet& Team = Sheet(2);
    EXPECT_EQ(Team.Value(1, 1).Text(), QStringLiteral("Legal Team and Hourly Rates"));
    EXPECT_EQ(Team.Value(3, 1).Text(), QStringLiteral("LTM Grade"));
    EXPECT_EQ(Team.Value(3, 3).Text(), QStringLiteral("LTM Status"));
    EXPECT_EQ(Team.Value(3, 4).Text(), QStringLiteral("LTM Rate"));
    // Three members from row 4 end on row 6. The rate formulas take column 4 of this range, so the
    // name has to reach column D, where the rate is.
    EXPECT_EQ(Writers.XLS.Workbook().NameRefersTo(QStringLiteral("Legal_Team")), QStringLiteral("'Legal Team'!$A$4:$D$6"));
    EXPECT_EQ(Team.Value(5, 1).Text(), QStringLiteral("B"));
    EXPECT_EQ(Team.Value(5, 4).Number(), 180);
    // Only the last member's row has the bottom rule.
    for (int r = 4; r <= 6; ++r)
        for (int c = 1; c <= 4; ++c)
            EXPECT_EQ(Team.Format(r, c).Bottom.LineType, r == 6 ? xltThin : xltNone) << r << "," << c;
    EXPECT_TRUE(Team.HideGridLines());
    EXPECT_EQ(Team.HideZeros(), Doc.XLSHideZeroes());

    Frame.RTFExport(&Doc);
    const QString Text = Rtf();
    EXPECT_TRUE(Text.contains(QStringLiteral("Smith \\'7bLtd\\'7d"))) << "escaped once";
    // \'5c is an escaped backslash. Escaping twice would turn the backslash of \'7b into one, so
    // finding none shows a single pass.
    EXPECT_FALSE(Text.contains(QStringLiteral("\\'5c"))) << "and not twice";
    EXPECT_TRUE(Text.contains(QStringLiteral("{\\b LTM Status}")));
}

// With no members the name's last row is 4 + 0 - 1 = 3, the header row. The name still exists, so
// formulas that use Legal_Team have something to refer to.
TEST_F(N260ABSheets, AnEmptyTeamHasItsHeaderAndANameEndingAboveItsStart)
{
    Build();
    Frame.XLSExport(&Doc, false);
    EXPECT_EQ(Sheet(2).Value(3, 1).Text(), QStringLiteral("LTM Grade"));
    EXPECT_EQ(Writers.XLS.Workbook().NameRefersTo(QStringLiteral("Legal_Team")), QStringLiteral("'Legal Team'!$A$4:$D$3"));
    // Without the status column the name ends in column C.
    S().SetN260ABWantLTMStatus(false);
    // No new Build is needed, as the status column is a matter of layout. The second export is
    // read from the same sheet number.
    Frame.XLSExport(&Doc, false);
    EXPECT_EQ(Writers.XLS.Workbook().NameRefersTo(QStringLiteral("Legal_Team")), QStringLiteral("'Legal Team'!$A$4:$C$3"));
    // The rate moves from column D into the place of the status.
    EXPECT_EQ(Sheet(2).Value(3, 3).Text(), QStringLiteral("LTM Rate"));
}

TEST_F(N260ABSheets, TheGradeDefinitionsBoxFollowsTheTwoEmptyRows)
{
    Member("A", QStringLiteral("Smith"), 250);
    Member("B", QStringLiteral("Jones"), 180);
    Build();
    Frame.XLSExport(&Doc, false);
    const kr::TWorksheet& Team = Sheet(2);
    // Members on rows 4 and 5, empty rows 6 and 7, the box from row 8.
    EXPECT_TRUE(Team.Value(6, 1).Text().isEmpty());
    EXPECT_TRUE(Team.Value(7, 1).Text().isEmpty());
    EXPECT_EQ(Team.Value(8, 1).Text(), QStringLiteral("Grade Definitions:"));
    // The space inside "(C )" belongs to the expected text, in the sheet and in the RTF below.
    EXPECT_TRUE(Team.Value(11, 1).Text().startsWith(QStringLiteral("(C ) Other solicitors")));
    EXPECT_EQ(Team.Value(12, 1).Text(), QStringLiteral("(D) Trainee solicitors, paralegals and other fee earners."));
    EXPECT_TRUE(Team.Value(13, 1).Text().isEmpty());
    EXPECT_TRUE(Team.Value(14, 1).Text().startsWith(
        QStringLiteral("\u201CChartered Legal Executive\u201D means a Fellow of the Chartered Institute")));
    // A row of the box and whether the box's outer line runs along its top or bottom.
    struct Edge
    {
        int Row;
        bool Top, Bottom;
    };
    // Samples the first row, two inner rows and the last. The top line belongs to row 8 and the
    // bottom line to row 14; a line on an inner row would cut the box in two.
    for (const Edge& E : {Edge{8, true, false}, Edge{9, false, false}, Edge{13, false, false}, Edge{14, false, true}}) {
        // Each row is merged over A and B, yet the border is set per cell: the left line on A, the
        // right on B, and none between them.
        EXPECT_EQ(Team.Format(E.Row, 1).Left.LineType, xltThin) << E.Row;
        EXPECT_EQ(Team.Format(E.Row, 1).Right.LineType, xltNone) << E.Row;
        EXPECT_EQ(Team.Format(E.Row, 2).Right.LineType, xltThin) << E.Row;
        EXPECT_EQ(Team.Format(E.Row, 2).Left.LineType, xltNone) << E.Row;
        for (int c = 1; c <= 2; ++c) {
            EXPECT_EQ(Team.Format(E.Row, c).Top.LineType, E.Top ? xltThin : xltNone) << E.Row;
            EXPECT_EQ(Team.Format(E.Row, c).Bottom.LineType, E.Bottom ? xltThin : xltNone) << E.Row;
        }
        EXPECT_TRUE(Team.Format(E.Row, 1).Wrap) << E.Row;
        EXPECT_TRUE(Team.Merges().contains(kr::TXLRange{E.Row, 1, E.Row, 2})) << E.Row;
    }
    // A to C are taller rows, D the default, the closing note twice A's.
    const auto& Heights = Team.RowHeights();
    for (int r : {9, 10, 11})
        EXPECT_EQ(Team.RowHeight(r), Team.RowHeight(9)) << r;
    // The map is keyed by row, so a row missing from it has had no height set and keeps the
    // default.
    EXPECT_FALSE(Heights.count(8) || Heights.count(12) || Heights.count(13));
    EXPECT_DOUBLE_EQ(Team.RowHeight(14), 2 * Team.RowHeight(9));

    Frame.RTFExport(&Doc);
    const QString Text = Rtf();
    const qsizetype Box = Text.indexOf(QStringLiteral("Grade Definitions:"));
    // indexOf gives -1 for a missing heading, which cannot be greater than the other position, so
    // the test stops here before Box is used as a starting point below.
    ASSERT_GT(Box, Text.indexOf(QStringLiteral("Jones")));
    EXPECT_GT(Text.indexOf(QStringLiteral("(C ) Other solicitors"), Box), Box);
    EXPECT_GT(Text.indexOf(QStringLiteral("(D) Trainee solicitors"), Box), Box);
    EXPECT_GT(Text.indexOf(QStringLiteral("Chartered Legal Executive"), Box), Box);
}

// ---- The documents schedule --------------------------------------------------

TEST_F(N260ABSheets, TheDocumentsScheduleLooksRatesUpAndTotals)
{
    Member("A", QStringLiteral("Smith"), 120);
    // Four half hours at 120 make 60 each, on rows 4 to 7.
    for (int i = 0; i < 4; ++i)
        Work("A", "A10", 30, 120);
    // A lump sum has no time or rate of its own. As the fifth line it goes on row 8.
    TN260ABSchItem* Lump = Work("A", "A10", 0, 0);
    Lump->SetLumpSum(Pounds(75));
    Work("A", "A11", 60, 120); // not documents work
    Build();
    // Six lines were added; the A11 one is left out of this schedule.
    ASSERT_EQ(S().N260ABDocsSchedule()->Count(), 5);
    Frame.XLSExport(&Doc, false);
    // Items on rows 4 to 8: date A, description B, grade C, rate D, time
    // E, base F.
    EXPECT_EQ(Formula(5, 4, 4), QStringLiteral("=IF(C4=\"\",\"\",VLOOKUP(C4,Legal_Team,4,FALSE))"));
    EXPECT_EQ(Cached(5, 4, 4), 120);
    EXPECT_EQ(Sheet(5).Value(4, 5).Number(), 0.5);
    EXPECT_EQ(Formula(5, 4, 6), QStringLiteral("=D4*E4"));
    EXPECT_EQ(Cached(5, 4, 6), 60);
    EXPECT_EQ(Sheet(5).Value(8, 6).Kind(), kr::TXLValueKind::Number) << "a lump sum is a number";
    EXPECT_EQ(Sheet(5).Value(8, 6).Number(), 75);
    EXPECT_TRUE(Sheet(5).Value(9, 2).IsEmpty()) << "the blank row";
    // The sum runs through the blank row 9, just above the total.
    EXPECT_EQ(Formula(5, 10, 5), QStringLiteral("=SUM(E4:E9)"));
    EXPECT_EQ(Sheet(5).Format(10, 5).NumberFormat, QStringLiteral("0.00"));
    EXPECT_EQ(Formula(5, 10, 6), QStringLiteral("=SUM(F4:F9)"));
    // 4 x 60 + 75 = 315, the lump sum included.
    EXPECT_DOUBLE_EQ(Cached(5, 10, 6), 315);
    EXPECT_DOUBLE_EQ(Cached(5, 10, 6), S().N260ABDocsScheduleProfit().ToDouble());
    EXPECT_EQ(Sheet(5).PageSetup().PrintScale, 100) << "the frame's 76 % replaced";
    EXPECT_TRUE(Sheet(5).Value(10, 1).IsEmpty()) << "the interim total has no label";

    Frame.RTFExport(&Doc);
    EXPECT_TRUE(Rtf().contains(QStringLiteral("Item 1 \\'7bdraft\\'7d")));
    // The RTF labels the total even for the interim statement, unlike the sheet.
    EXPECT_TRUE(Rtf().contains(QStringLiteral("{\\b Document Schedule Total}")));
}

TEST_F(N260ABSheets, TheDocumentsScheduleWithVatAndInTheTrialLayout)
{
    Member("A", QStringLiteral("Smith"), 120);
    S().SetN260ABWantDocsScheduleVat(true);
    // A second part at 0 % gives the statement two VAT rates. The line below still goes into the
    // first part, at 20 %.
    auto* Other = static_cast<TN260ABPart*>(S().Parts()->Append(std::make_unique<TN260ABPart>(&S())));
    Other->SetVatRate(Pounds(0));
    TN260ABSchItem* L = Work("A", "A10", 60, 120);
    L->SetPhaseCode(QStringLiteral("P1"));
    L->SetBudgetPhase(QStringLiteral("Budget phase one"));
    Build();
    Frame.XLSExport(&Doc, false);
    EXPECT_EQ(Sheet(5).Value(4, 7).Number(), 0.2);
    EXPECT_EQ(Sheet(5).Format(4, 7).NumberFormat, QStringLiteral("0.00%"));
    EXPECT_EQ(Formula(5, 4, 8), QStringLiteral("=F4*G4"));
    // One hour at 120 with 20 % VAT: 120 x 0.2 = 24.
    EXPECT_DOUBLE_EQ(Cached(5, 4, 8), 24);
    // One item on row 4 and the blank row 5 put the total on row 6.
    EXPECT_EQ(Formula(5, 6, 8), QStringLiteral("=SUM(H4:H5)"));

    // The trial: the phase first, named by its code's description or by
    // the budget phase as the phase mode says.
    S().SetN260ABType(nabTrial);
    // Mode 0 takes the name from the line's budget phase; mode 1, further down, does not. Both are
    // read at export, so the schedules are not built again.
    Doc.SetN260ABPhaseMode(0);
    Frame.XLSExport(&Doc, false);
    EXPECT_EQ(Sheet(5).Value(3, 1).Text(), QStringLiteral("Phase Name"));
    EXPECT_EQ(Sheet(5).Value(4, 1).Text(), QStringLiteral("Budget phase one"));
    EXPECT_EQ(Sheet(5).Value(6, 1).Text(), QStringLiteral("Document Schedule Total"));
    Doc.SetN260ABPhaseMode(1);
    Frame.XLSExport(&Doc, false);
    // Checks just that the budget phase is gone, not which text takes its place.
    EXPECT_NE(Sheet(5).Value(4, 1).Text(), QStringLiteral("Budget phase one"));
}

// The blank row stays even without items, so the total on row 5 sums E4:E4 and gives 0 instead of
// a range that runs backwards or includes the total itself.
TEST_F(N260ABSheets, NoDocumentsGiveTheHeaderABlankRowAndTheTotal)
{
    Build();
    Frame.XLSExport(&Doc, false);
    EXPECT_EQ(Sheet(5).Value(3, 2).Text(), QStringLiteral("Description of Work"));
    EXPECT_EQ(Formula(5, 5, 5), QStringLiteral("=SUM(E4:E4)"));
    EXPECT_EQ(Cached(5, 5, 5), 0);
}

// ---- The profit costs ----------------------------------------------------------

TEST_F(N260ABSheets, ProfitCostsByActivityWithSubtotalsAndTheGrandTotal)
{
    Member("A", QStringLiteral("Smith"), 250);
    Member("C", QStringLiteral("Brown"), 150);
    // One hour at 250 and half an hour at 150 give 250 + 75 = 325 before VAT, on rows 4 and 5.
    Work("A", "A10", 60, 250);
    Work("C", "A10", 30, 150);
    Build();
    Frame.XLSExport(&Doc, false);
    const kr::TWorksheet& P = Sheet(3);
    EXPECT_EQ(P.Value(3, 1).Text(), QStringLiteral("Activity Name"));
    EXPECT_EQ(P.Value(3, 2).Text(), QStringLiteral("LTM Grade"));
    const QString Activity = P.Value(4, 1).Text();
    EXPECT_FALSE(Activity.isEmpty());
    EXPECT_TRUE(P.Value(5, 1).IsEmpty()) << "the activity's name on its first line only";
    EXPECT_EQ(Formula(3, 4, 3), QStringLiteral("=IF(B4=\"\",\"\",VLOOKUP(B4,Legal_Team,4,FALSE))"));
    EXPECT_EQ(Formula(3, 4, 5), QStringLiteral("=ROUND(C4*D4,2)"));
    // With a single VAT rate there is no rate column, so the rate stands in the formula as a
    // literal.
    EXPECT_EQ(Formula(3, 4, 6), QStringLiteral("=ROUND(E4*0.20,2)"));
    EXPECT_EQ(Formula(3, 4, 7), QStringLiteral("=E4+F4"));
    EXPECT_EQ(P.Value(6, 1).Text(), Activity + QStringLiteral(" Total"));
    EXPECT_EQ(Formula(3, 6, 5), QStringLiteral("=SUM(E4:E5)"));
    EXPECT_TRUE(P.Format(6, 1).SolidFill);
    // Passes for a row with no fill as well as for one filled in a colour other than the
    // subtotal's grey.
    EXPECT_FALSE(P.Format(7, 1).SolidFill && P.Format(7, 1).FillColour == TColor(0xC0C0C0)) << "white closing row";
    EXPECT_EQ(P.Value(8, 1).Text(), QStringLiteral("Total Profit Costs"));
    // The grand total adds the subtotals, not the lines. One activity has one subtotal, hence the
    // single reference.
    EXPECT_EQ(Formula(3, 8, 5), QStringLiteral("=E6"));
    // The export records where the grand total's base and VAT went. Lines on 4 and 5, the subtotal
    // on 6 and the closing row 7 put it on row 8.
    EXPECT_EQ(Frame.ProfitBaseCell(), QStringLiteral("E8"));
    EXPECT_EQ(Frame.ProfitVATCell(), QStringLiteral("F8"));
    EXPECT_DOUBLE_EQ(Cached(3, 8, 5), 325);
    EXPECT_DOUBLE_EQ(Cached(3, 8, 5), S().N260ABProfitSummaryProfit().ToDouble());
    EXPECT_DOUBLE_EQ(Cached(3, 8, 6), S().N260ABProfitSummaryVAT().ToDouble());
    EXPECT_DOUBLE_EQ(Cached(3, 8, 7), S().N260ABProfitSummaryTotalCosts().ToDouble());

    Frame.RTFExport(&Doc);
    const QString Text = Rtf();
    EXPECT_TRUE(Text.contains(QStringLiteral("{\\b Activity Name}")));
    EXPECT_TRUE(Text.contains(QStringLiteral("{\\b Total Profit Costs}")));
    EXPECT_TRUE(Text.contains(Activity + QStringLiteral(" Total}")));
}

// Times of minutes that hours to four decimals do not hold: 10 minutes at
// 185.00 are 30.83 on the bill, where 0.1667 hours would make 30.84.
TEST_F(N260ABSheets, TheSheetsGiveTheBillsFiguresToThePenny)
{
    Member("A", QStringLiteral("Smith"), 185);
    Member("B", QStringLiteral("Jones"), 233);
    // 7 minutes at 233 are 27.1833, so 27.18, where 0.1167 hours would give 27.19. Each of these
    // times is a fraction of an hour that four decimals cut short.
    Work("A", "A11", 10, 185);
    Work("B", "A11", 7, 233);
    Work("A", "A12", 50, 185);
    Work("B", "A12", 13, 233);
    Work("B", "A10", 10, 233);
    Work("A", "A10", 10, 185);
    Build();
    Frame.XLSExport(&Doc, false);
    // Whole pence compare exactly, where sums of doubles may differ in their last bits.
    const auto Pence = [](double Pounds) { return std::llround(Pounds * 100); };
    // The profit costs' lines and totals: as the bill has them, where the
    // old four-decimal hours gave 30.84, 27.19, ... and a total 3 pence high.
    const kr::TWorksheet& P = Sheet(3);
    // A multiset ignores the order of the lines but counts equal amounts: 10 minutes at 185 occurs
    // twice, and both 3083s have to be found.
    std::multiset<long long> Lines;
    int Total = 0;
    for (int r = 4; r <= 30; ++r) {
        if (P.Value(r, 1).Text() == QStringLiteral("Total Profit Costs"))
            Total = r;
        // The formula has to name its own row, which picks out the lines and passes over
        // subtotals, whose base is a SUM.
        if (P.Value(r, 5).Text() == QStringLiteral("=ROUND(C%1*D%1,2)").arg(r))
            Lines.insert(Pence(Cached(3, r, 5)));
    }
    ASSERT_GT(Total, 0);
    std::multiset<long long> Bill;
    for (int i = 0; i < Part->Items()->Count(); ++i) {
        auto* L = static_cast<TN260ABSchItem*>(Part->Items()->GetItem(i));
        // When the documents summary is wanted, A10 work is not written as lines of its own here,
        // so it is left out of the comparison.
        if (!S().N260ABWantDocsScheduleSummary() || L->ActivityCode() != u"A10")
            Bill.insert(Pence(L->Profit().ToDouble()));
    }
    EXPECT_EQ(Lines, Bill);
    EXPECT_EQ(Pence(Cached(3, Total, 5)), Pence(S().N260ABProfitSummaryProfit().ToDouble()));
    EXPECT_EQ(Pence(Cached(3, Total, 6)), Pence(S().N260ABProfitSummaryVAT().ToDouble()));
    EXPECT_EQ(Pence(Cached(3, Total, 7)), Pence(S().N260ABProfitSummaryTotalCosts().ToDouble()));
    // The time still shows two decimals.
    for (int r = 4; r < Total; ++r)
        if (P.Value(r, 4).Kind() == kr::TXLValueKind::Number)
            EXPECT_EQ(P.Format(r, 4).NumberFormat, QStringLiteral("0.00")) << r;
    // The documents schedule's lines the same.
    const kr::TWorksheet& D = Sheet(5);
    // The total is the row whose base is a SUM; the items' bases are products. Two documents lines
    // on rows 4 and 5 and a blank row put it on row 7.
    int Docs = 0;
    for (int r = 4; r <= 12; ++r)
        if (D.Value(r, 6).Kind() == kr::TXLValueKind::Formula && D.Value(r, 6).Text().startsWith(QStringLiteral("=SUM")))
            Docs = r;
    ASSERT_GT(Docs, 0);
    EXPECT_EQ(Pence(Cached(5, Docs, 6)), Pence(S().N260ABDocsScheduleProfit().ToDouble()));
    // The items' bases are not rounded in this schedule: 69.6667 gives 69.67, where adding the
    // rounded 38.83 and 30.83 would give 69.66.
    EXPECT_EQ(Pence(Cached(5, Docs, 6)), 6967) << "38.8333 + 30.8333, not 0.1667 hours' 69.68";
}

TEST_F(N260ABSheets, TheCommunicationMethodColumnAndALumpSum)
{
    // The extra column moves the grade, rate, time and base one place to the right, so the base is
    // in F here.
    S().SetN260ABWantProfitCommMethod(true);
    Member("A", QStringLiteral("Smith"), 250);
    Work("A", "A11", 60, 250)->SetCommunicationMethod(QStringLiteral("Letter {x}"));
    TN260ABSchItem* Lump = Work("A", "A11", 0, 0);
    Lump->SetLumpSum(Pounds(40));
    Build();
    Frame.XLSExport(&Doc, false);
    const kr::TWorksheet& P = Sheet(3);
    EXPECT_EQ(P.Value(3, 1).Text(), QStringLiteral("Activity Name"));
    EXPECT_EQ(P.Value(3, 2).Text(), QStringLiteral("Communication Method"));
    // Rows 4 and 5 are the two lines, in either order.
    for (int r = 4; r <= 5; ++r) {
        // The kind of the base cell tells the lump sum from the timed line, as the order of the
        // two is left open.
        if (P.Value(r, 6).Kind() == kr::TXLValueKind::Number) {
            EXPECT_EQ(P.Value(r, 6).Number(), 40) << "a lump sum's base is a number";
            EXPECT_TRUE(P.Value(r, 4).IsEmpty());
            EXPECT_TRUE(P.Value(r, 5).IsEmpty());
        } else {
            EXPECT_EQ(Formula(3, r, 4), QStringLiteral("=IF(C%1=\"\",\"\",VLOOKUP(C%1,Legal_Team,4,FALSE))").arg(r));
            EXPECT_EQ(Formula(3, r, 6), QStringLiteral("=ROUND(D%1*E%1,2)").arg(r));
        }
    }
    EXPECT_EQ(P.Value(4, 2).Text(), QStringLiteral("Letter {x}")) << "plain text in the sheet";
    Frame.RTFExport(&Doc);
    EXPECT_TRUE(Rtf().contains(QStringLiteral("Letter \\'7bx\\'7d"))) << "escaped once in the RTF";
    EXPECT_TRUE(Rtf().contains(QStringLiteral("{\\b Communication Method}")));
}

TEST_F(N260ABSheets, TwoVatRatesAddTheVatRateColumnToBoth)
{
    auto* Other = static_cast<TN260ABPart*>(S().Parts()->Append(std::make_unique<TN260ABPart>(&S())));
    // Raw units are ten-thousandths, so 175000 is 17.5 %.
    Other->SetVatRate(Currency::FromRaw(175000));
    Member("A", QStringLiteral("Smith"), 100);
    // The 0 passed to Work is replaced at once by 17.5. The line itself is in the first part,
    // whose rate stays 20.
    Work("A", "A11", 60, 100, 0)->SetVATRate(Currency::FromRaw(175000));
    Build();
    Frame.XLSExport(&Doc, false);
    const kr::TWorksheet& P = Sheet(3);
    EXPECT_EQ(P.Value(3, 6).Text(), QStringLiteral("VAT Rate"));
    EXPECT_DOUBLE_EQ(P.Value(4, 6).Number(), 0.175);
    // With a rate column the VAT formula refers to the line's own rate cell instead of a literal.
    EXPECT_EQ(Formula(3, 4, 7), QStringLiteral("=ROUND(E4*F4,2)"));
    EXPECT_DOUBLE_EQ(Cached(3, 4, 7), 17.5);
    Frame.RTFExport(&Doc);
    EXPECT_TRUE(Rtf().contains(QStringLiteral("{\\b VAT Rate}")));
}

TEST_F(N260ABSheets, PhasesTotalledByTheirNamesAndAGrandTotalOfTheSubtotals)
{
    S().SetN260ABType(nabTrial);
    S().SetN260ABWantProfitPhase(true);
    Doc.SetN260ABPhaseMode(0);
    Member("A", QStringLiteral("Smith"), 100);
    // Four lines of one hour at 100, two activities in each phase. The phase's ID is set along
    // with its name, 1 for the first and 2 for the second.
    for (const char* Phase : {"First phase", "Second phase"})
        for (const char* Activity : {"A10", "A11"}) {
            TN260ABSchItem* L = Work("A", Activity, 60, 100);
            L->SetBudgetPhase(QString::fromLatin1(Phase));
            L->SetBudgetPhaseID(Phase[0] == 'F' ? 1 : 2);
        }
    Build();
    Frame.XLSExport(&Doc, false);
    const kr::TWorksheet& P = Sheet(3);
    // Two lines, then the phase's subtotal: rows 4-5, 6; 7-8, 9.
    EXPECT_EQ(P.Value(4, 1).Text(), QStringLiteral("First phase"));
    EXPECT_EQ(P.Value(6, 1).Text(), QStringLiteral("First phase Total"));
    EXPECT_EQ(P.Value(9, 1).Text(), QStringLiteral("Second phase Total"));
    // Adding the subtotals counts each line once; a SUM down the whole column would take in lines
    // and subtotals both.
    EXPECT_EQ(Formula(3, 11, 6), QStringLiteral("=F6+F9"));
    EXPECT_DOUBLE_EQ(Cached(3, 11, 6), 400);
}

// Without lines there is no subtotal to add. The total row follows the header and one blank row,
// on row 5, and the base cell's address is still recorded for it.
TEST_F(N260ABSheets, NoProfitWorkLeavesTheGrandTotalBlank)
{
    Build();
    Frame.XLSExport(&Doc, false);
    const kr::TWorksheet& P = Sheet(3);
    EXPECT_EQ(P.Value(5, 1).Text(), QStringLiteral("Total Profit Costs"));
    EXPECT_TRUE(P.Value(5, 4).IsEmpty());
    EXPECT_EQ(Frame.ProfitBaseCell(), QStringLiteral("E5"));
}

// The documents block of a bill whose profit work is all documents work at
// no VAT multiplies by the part's rate of 0, not by 20 %.
class TDocumentsBlock : public TN260AB
{
public:
    using TN260AB::TN260AB;
    // Stands for the writer of the totals by fee earner: two rows under the
    // schedule's total, grade in C and base in F.
    void ExportFeeEarnerTotalsXLS(TBreakdown*, int& Row, int, int) override
    {
        // Writes to whichever sheet is active at the call, which is the documents schedule: the
        // block's formulas below refer to these rows there.
        kr::TWorksheet& Sheet = XLS()->Workbook().Active();
        for (int i = 0; i < 2; ++i) {
            Sheet.SetValue(Row + i, 3, QStringLiteral("A"));
            Sheet.SetValue(Row + i, 5, 1.0);
            Sheet.SetValue(Row + i, 6, 100.0);
        }
        // First and last row, both included. The profit costs, written from these row numbers, get
        // one block line for each. Row itself is left as it came.
        SetDocsSummaryFERows(Row, Row + 1);
    }
};

TEST_F(N260ABSheets, TheDocumentsBlockOfAVatFreeBillHasNoVat)
{
    // The override needs an object of this class, so Frame cannot serve here and Block goes
    // through the same preparation as in SetUp.
    TDocumentsBlock Block{QStringLiteral("Block"), QString(), QString(), false, true, false, false, false, QString()};
    Block.ResetToDefault();
    Block.SetTemplateVariables(&Doc);
    S().SetN260ABWantDocsScheduleSummary(true);
    Part->Clear();
    // The part made in SetUp goes with the list, so Part has to be set anew before Work writes
    // through it. Clearing also removes the 20 % rate, leaving 0 % as the statement's one rate.
    S().Parts()->Clear();
    Part = static_cast<TN260ABPart*>(S().Parts()->Append(std::make_unique<TN260ABPart>(&S())));
    Part->SetVatRate(Pounds(0));
    Member("A", QStringLiteral("Smith"), 100);
    Work("A", "A10", 60, 100, 0);
    Build();
    Block.XLSExport(&Doc, false);
    const kr::TWorksheet& P = Sheet(3);
    // The documents activity gives way to the block: row 4 is its first.
    EXPECT_EQ(P.Value(4, 1).Text(), QStringLiteral("Plan, Prepare, Draft, Review (see Documents Schedule)"));
    EXPECT_TRUE(P.Value(5, 1).IsEmpty());
    // One item on row 4, a blank row 5 and the total on row 6 put the first fee earner row on 7.
    EXPECT_EQ(Formula(3, 4, 2), QStringLiteral("='Document Schedule'!C7"));
    EXPECT_EQ(Formula(3, 4, 5), QStringLiteral("=ROUND('Document Schedule'!F7,2)"));
    EXPECT_EQ(Formula(3, 4, 6), QStringLiteral("=ROUND(E4*0.00,2)"));
    EXPECT_EQ(Cached(3, 4, 6), 0);
    // The two fee earner rows fill rows 4 and 5, so the block's total is on row 6.
    EXPECT_EQ(P.Value(6, 1).Text(), QStringLiteral("Plan, Prepare, Draft, Review Total"));
}

} // namespace
