// The budget variation as the export writes it: the workbook's two sheets
// in their order, the front sheet's references into the particulars (one
// row higher after a pre-action phase without a variation), the expert
// summary and its link into the Expert Reports row, the colour schemes, a
// budget without phases, and data text in the RTF printed as typed.

#include "budget/export/tests/precedenttfixture.h"

#include "core/bill/cbcalc.h"
#include "core/work/limitation.h"

#include <set>

namespace {

// Changes the fixture's bill, exports it through the variation template, reads the workbook or RTF
// back, and compares cells with the schedules the budget holds after that export. Expected
// positions are computed and not fixed, because the front sheet gives each phase a row from 7
// while the particulars give rows from 9 only to phases that qualify. A test must therefore change
// the bill first, export next, and only then read Parts(), ParticularsRows() or Built(). The
// formula checks look at the text and, where a figure matters, at the cached result too.
TEST_F(PrecedentT, TheFrontSheetRefersToTheParticularsRowOfEachPhase)
{
    VariationBudget();
    Budget().SetViewType(xvtPageBreak);
    for (bool PreActionVariation : {true, false}) {
        SCOPED_TRACE(PreActionVariation ? "pre-action varied" : "pre-action unchanged");
        PreAction->SetTime(PreActionVariation ? 30 : 0);
        const auto Book = Workbook();
        ASSERT_NE(Book, nullptr);
        ASSERT_EQ(Book->Workbook().SheetCount(), 2);
        EXPECT_EQ(Front(*Book).Name(), Q("Precedent T (front sheet)"));
        EXPECT_EQ(Particulars(*Book).Name(), Q("Variation particulars"));
        EXPECT_EQ(Book->Workbook().ActiveSheet(), 1);
        // Each sheet prints one page wide, in the budget's view at zoom 100.
        for (int Sheet = 1; Sheet <= 2; ++Sheet) {
            const kr::TXLPageSetup& Page = Book->Workbook().Sheet(Sheet).PageSetup();
            // PagesTall 0 leaves the height free, so a long sheet runs over several pages while
            // its width is held to one.
            EXPECT_TRUE(Page.FitToPage && Page.PagesWide == 1 && Page.PagesTall == 0) << Sheet;
            EXPECT_EQ(Page.View, xvtPageBreak) << Sheet;
            EXPECT_EQ(Page.Zoom, 100) << Sheet;
        }

        const std::vector<TCostsBudgetPart*> P = Parts();
        ASSERT_GT(P.size(), 3u);
        ASSERT_EQ(P.front()->Phase(), 20);
        // The pre-action phase keeps its front sheet row in both passes because it has incurred
        // work; only its particulars row comes and goes.
        EXPECT_EQ(kr::cbvariation::HasParticularsRow(*P.front()), PreActionVariation);
        // With the pre-action phase varied the rows begin 9, 10; without it they begin 0, 9, where
        // 0 means that the phase has no row.
        const std::vector<int> Rows = ParticularsRows();
        for (size_t j = 0; j < P.size(); ++j) {
            const int Row = 7 + int(j);
            const QString r = QString::number(Row);
            EXPECT_EQ(FormulaAt(Front(*Book), Row, 5), Q("=C") + r + Q("+D") + r);
            // The cell must be empty altogether: a link written here would show the variation of
            // whichever phase took that row.
            if (Rows[j] == 0) {
                EXPECT_EQ(FormulaAt(Front(*Book), Row, 4), QString());
                EXPECT_TRUE(Front(*Book).Value(Row, 4).AsText().isEmpty());
                continue;
            }
            EXPECT_EQ(FormulaAt(Front(*Book), Row, 4), Q("='Variation particulars'!D%1").arg(Rows[j])) << j;
            const QString n = QString::number(Rows[j]);
            EXPECT_EQ(FormulaAt(Particulars(*Book), Rows[j], 4), Q("=B") + n + Q("+C") + n);
            // The row's cached total is the phase's variation.
            EXPECT_NEAR(Particulars(*Book).Value(Rows[j], 4).Result().Number(), P[j]->VariationTotal().ToDouble(),
                        0.001)
                << j;
        }
        // The certificate's two lines and the signature rows.
        const int R = 7 + int(P.size());
        EXPECT_EQ(Front(*Book).RowHeight(R + 6), 30.0);
        for (int Row = R + 7; Row <= R + 10; ++Row)
            EXPECT_EQ(Front(*Book).RowHeight(Row), 29.25) << Row;
        // The first phase after the pre-action one, either way.
        EXPECT_EQ(FormulaAt(Front(*Book), 8, 4), Q("='Variation particulars'!D%1").arg(PreActionVariation ? 10 : 9));
    }
}

TEST_F(PrecedentT, TheExpertSummaryListsTheTypesAndLinksTheExpertReportsRow)
{
    // The experts' further disbursements, the other disbursements of the
    // phase, and what the link adds to the summary's total.
    const struct
    {
        int Disbursement, Copying;
        // The exact text after the cell reference: the amount carries its own sign and two
        // decimals, and a zero amount adds nothing, not even "+0.00".
        const char* Added;
    } Cases[] = {{0, 0, ""}, {1250, 0, "+1250.00"}, {0, -300, "-300.00"}};
    VariationBudget();
    PreAction->SetTime(30);
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Added);
        ExpertDisbursement->SetAmount(Currency::FromPounds(C.Disbursement));
        Copying->SetAmount(Currency::FromPounds(C.Copying));
        const auto Book = Workbook();
        ASSERT_NE(Book, nullptr);
        const kr::TWorksheet& Sheet = Particulars(*Book);
        const std::vector<int> Rows = ParticularsRows();
        const int Listed = int(std::count_if(Rows.begin(), Rows.end(), [](int R) { return R > 0; }));
        // The summary's place depends on how many phases are listed. With five, the particulars'
        // total is in row 14, the summary starts in row 16, its lines run from 19 to 32 and its
        // totals are in row 33.
        const int Total = 9 + Listed, Start = Total + 2, FirstLine = Start + 3, Totals = FirstLine + 14;
        EXPECT_EQ(Sheet.Value(Start, 2).AsText(), Q("Expert fee summary : variation +/- disbursements only"));
        EXPECT_EQ(Sheet.Value(Totals, 1).AsText(), Q("Total expert fees: estimated"));
        // One line for each type, in the order the fixture adds them. The surgeon has an estimated
        // fee, a varied fee and a further disbursement, yet takes a single line.
        const QStringList Types{Q("Orthopaedic surgeon"), Q("}{"), Q("Engineer")};
        // The summary has at least 14 lines. Those after the third have no type but still hold a
        // number in column 2 and the row's sum, so the totals formula covers a full block.
        for (int k = 0; k < 14; ++k) {
            const int Row = FirstLine + k;
            EXPECT_EQ(Sheet.Value(Row, 1).AsText(), k < 3 ? Types[k] : QString()) << Row;
            EXPECT_EQ(FormulaAt(Sheet, Row, 5), Q("=SUM(B%1:D%1)").arg(Row));
            if (k >= 3)
                EXPECT_EQ(Sheet.Value(Row, 2).Kind(), kr::TXLValueKind::Number);
        }
        EXPECT_EQ(FormulaAt(Sheet, Totals, 5), Q("=SUM(E%1:E%2)").arg(FirstLine).arg(Totals - 1));

        TCostsBudgetPart* Experts = PartOf(90);
        ASSERT_NE(Experts, nullptr);
        const std::vector<TCostsBudgetPart*> P = Parts();
        // Rows is parallel to P, so the part's position in P picks its particulars row.
        const int ExpertRow = Rows[size_t(std::find(P.begin(), P.end(), Experts) - P.begin())];
        // The summary leaves out the further disbursement and the copying, so the link has to add
        // them. The experts' varied fees are 1800 + 600 + 450 = 2850; with 1250 more the cell
        // comes to 4100, with 300 less to 2550.
        EXPECT_EQ(FormulaAt(Sheet, ExpertRow, 3), Q("=E%1").arg(Totals) + Q(C.Added));
        // The linked cell shows the phase's disbursements, its row the
        // phase's variation, both as cached.
        EXPECT_NEAR(Sheet.Value(ExpertRow, 3).Result().Number(), Experts->VariationDisbs().ToDouble(), 0.001);
        EXPECT_NEAR(Sheet.Value(ExpertRow, 4).Result().Number(), Experts->VariationTotal().ToDouble(), 0.001);
        EXPECT_NEAR(Sheet.Value(Total, 4).Result().Number(), Built().VariationTotal().ToDouble(), 0.001);
    }
}

// The second template cuts the Expert Reports phase to its first expert line before it exports.
// The workbook still lists the type in that state, while the RTF leaves the summary's lines and
// total figures blank.
TEST_F(PrecedentT, OneExpertLineListsTheTypesInTheWorkbookOnly)
{
    VariationBudget();
    const auto Book = Workbook(Q("One Expert Line"));
    ASSERT_NE(Book, nullptr);
    const std::vector<int> Rows = ParticularsRows();
    const int Listed = int(std::count_if(Rows.begin(), Rows.end(), [](int R) { return R > 0; }));
    // The first summary line is five rows below the particulars' total: two to the summary's start
    // and three more to its lines.
    EXPECT_EQ(Particulars(*Book).Value(9 + Listed + 5, 1).AsText(), Q("Orthopaedic surgeon"));

    // The full template runs after the shortened workbook, so finding both types again also shows
    // that the cut did not carry over into a later export.
    for (const QString& Template : {VariationName, Q("One Expert Line")}) {
        SCOPED_TRACE(Template.toStdString());
        const QList<TRTFRow> RtfRows = Rtf(Template).Rows();
        const auto Heading = std::find_if(RtfRows.begin(), RtfRows.end(), [](const TRTFRow& R) {
            return !R.Cells.isEmpty() && R.Cells.front().Text() == Q("Type");
        });
        ASSERT_NE(Heading, RtfRows.end());
        // Keeps the offsets below inside the list: the heading is followed by 14 lines, and the
        // totals come at offset 15.
        ASSERT_GT(RtfRows.end() - Heading, 16);
        const bool Lines = Template == VariationName;
        EXPECT_EQ((Heading + 1)->Texts().front(), Lines ? Q("Orthopaedic surgeon") : QString());
        EXPECT_EQ((Heading + 2)->Texts().front(), Lines ? Q("}{") : QString());
        // The fourteenth line is blank under both templates, as the bill has only three types.
        EXPECT_EQ((Heading + 14)->Texts(), QStringList(6, QString()));
        const QStringList Totals = (Heading + 15)->Texts();
        ASSERT_EQ(Totals.size(), 6);
        EXPECT_EQ(Totals[0], Q("Total expert fees: estimated"));
        // Column 4 is the varied fees, 1800 + 600 + 450, and column 5 the surgeon's estimated
        // 2000.
        EXPECT_EQ(Totals[4], Lines ? Q("2850.00") : QString());
        EXPECT_EQ(Totals[5], Lines ? Q("2000.00") : QString());
    }
}

TEST_F(PrecedentT, TwentyExpertTypesFillTwentyRowsBeforeTheTotals)
{
    VariationBudget();
    // VariationBudget adds the incurred, anticipated and variation parts in that order, so index 2
    // is the variation.
    TPart* Variation = static_cast<TPart*>(Cur.Bill()->Parts()->ItemAt(2));
    // Seventeen new types join the fixture's three to make twenty, more than the usual 14 lines,
    // so the block has to grow.
    for (int k = 4; k <= 20; ++k)
        Expert(Variation, qPrintable(Q("Type %1").arg(k)), ewtReport, 10 * k);
    const auto Book = Workbook();
    ASSERT_NE(Book, nullptr);
    const std::vector<int> Rows = ParticularsRows();
    const int Listed = int(std::count_if(Rows.begin(), Rows.end(), [](int R) { return R > 0; }));
    // The twentieth type is at FirstLine + 19 and the totals follow at once, with no filler line.
    // If FirstLine is 19, row 39 sums B19 to B38.
    const int FirstLine = 9 + Listed + 5;
    const kr::TWorksheet& Sheet = Particulars(*Book);
    EXPECT_EQ(Sheet.Value(FirstLine + 19, 1).AsText(), Q("Type 20"));
    EXPECT_EQ(Sheet.Value(FirstLine + 20, 1).AsText(), Q("Total expert fees: estimated"));
    EXPECT_EQ(FormulaAt(Sheet, FirstLine + 20, 2), Q("=SUM(B%1:B%2)").arg(FirstLine).arg(FirstLine + 19));

    const QList<TRTFRow> RtfRows = Rtf().Rows();
    const auto Heading = std::find_if(RtfRows.begin(), RtfRows.end(), [](const TRTFRow& R) {
        return !R.Cells.isEmpty() && R.Cells.front().Text() == Q("Type");
    });
    // The totals are at offset 21 here, so at least 22 rows are needed from the heading on.
    ASSERT_GT(RtfRows.end() - Heading, 21);
    EXPECT_EQ((Heading + 20)->Texts().front(), Q("Type 20"));
    EXPECT_EQ((Heading + 21)->Texts().front(), Q("Total expert fees: estimated"));
}

TEST_F(PrecedentT, TheRtfPrintsTheTokensFiguresAndDataTextAsTyped)
{
    VariationBudget();
    const kr::test::TRTFDocument Doc = Rtf();
    const QList<TRTFRow> Rows = Doc.Rows();
    ASSERT_FALSE(Rows.isEmpty());
    EXPECT_EQ(Rows.front().Texts(), (QStringList{Q("Precedent T Summary Sheet"), Q("Page 1")}));
    EXPECT_EQ(Doc.PageBreaks, 2);

    // The summary's phase rows from row 7 of the plan, each with its four
    // figures; then the captions and the sub totals.
    const std::vector<TCostsBudgetPart*> P = Parts();
    for (size_t j = 0; j < P.size(); ++j) {
        // Rows counts from 0, so row 7 of the plan is index 6. Money gives an empty string for
        // zero, which is what the unvaried pre-action phase must show as its variation.
        const QStringList T = Rows[6 + int(j)].Texts();
        ASSERT_EQ(T.size(), 6) << j;
        EXPECT_EQ(T.mid(1, 4), (QStringList{Money(P[j]->IncurredTotal()), Money(P[j]->AnticipatedBudget()),
                                            Money(P[j]->VariationTotal()),
                                            Money(P[j]->AnticipatedBudget() + P[j]->VariationTotal())}))
            << j;
    }
    TCostsBudgetSchedules& S = Built();
    // R is the row after the last phase, and the sub totals follow one below it, as in the
    // workbook.
    const int R = 6 + int(P.size());
    EXPECT_EQ(Rows[R + 1].Texts().mid(1, 4),
              (QStringList{Money(S.IncurredTotal()), Money(S.AnticipatedBudget()), Money(S.VariationTotal()),
                           Money(S.AnticipatedBudget() + S.VariationTotal())}));
    EXPECT_EQ(Rows[R + 2].Texts()[1], Money(S.IncurredTotal() + S.AnticipatedBudget()));
    // The grand total row holds its last figure at index 3, whereas the sub total row above holds
    // it at index 4.
    EXPECT_EQ(Rows[R + 2].Texts()[3], Money(S.IncurredTotal() + S.AnticipatedBudget() + S.VariationTotal()));

    // The particulars list every phase but the pre-action one; the total
    // is the schedules' own.
    const auto Title = std::find_if(Rows.begin(), Rows.end(), [](const TRTFRow& Row) {
        return Row.Texts() == QStringList{Q("Precedent T Particulars")};
    });
    ASSERT_NE(Title, Rows.end());
    // The first phase listed is 30, because the pre-action work is left at zero minutes in this
    // test. Its explanation is text that RTF would read as a bold group if it were not escaped.
    const auto FirstPhase = Title + 8;
    EXPECT_EQ(FirstPhase->Texts().mid(1, 4),
              (QStringList{Money(PartOf(30)->VariationProfit()), Money(PartOf(30)->VariationDisbs()),
                           Money(PartOf(30)->VariationTotal()), Q("{\\b x}")}));
    // One phase is not listed, so the total comes P.size() - 1 rows after the first: with five
    // phases, four rows and then the total.
    EXPECT_EQ((FirstPhase + int(P.size()) - 1)->Texts().mid(0, 2),
              (QStringList{Q("Total"), Money(S.VariationTotal())}));

    // Data text as typed, however it looks to RTF.
    QStringList Texts;
    for (const TRTFRow& Row : Rows)
        Texts << Row.Texts();
    for (const char* Typed : {"{\\b x}", "}{", "Amendment {of} the claim \\ new issue"})
        EXPECT_TRUE(Texts.contains(Q(Typed))) << Typed;
    // The party's name is printed within a longer text, so this looks for a part of a cell where
    // the check above wants the whole.
    EXPECT_TRUE(std::any_of(Texts.begin(), Texts.end(),
                            [](const QString& T) { return T.contains(Q("Harbour \\ Marine Ltd")); }));
}

TEST_F(PrecedentT, TheColourSchemesShadeOnlyTheirCells)
{
    VariationBudget();
    const TColor Grey = Rgb(217, 217, 217), PhaseGrey = Rgb(128, 128, 128);
    for (TCostsBudgetColourType Scheme : {cbcGrey, cbcBW}) {
        SCOPED_TRACE(int(Scheme));
        Budget().SetColourType(Scheme);
        const auto Book = Workbook();
        ASSERT_NE(Book, nullptr);
        std::set<std::tuple<int, int, int>> Shaded;
        for (int Sheet = 1; Sheet <= 2; ++Sheet)
            for (const auto& [At, Cell] : Book->Workbook().Sheet(Sheet).Cells()) {
                const kr::TXLCellFormat F = Book->Workbook().Sheet(Sheet).Format(At.first, At.second);
                // A white fill counts as no shading, so only visible colour gets into the set.
                if (!F.SolidFill || F.FillColour == White)
                    continue;
                // Column 1 of rows 6 to 8 on the particulars has a darker grey of its own, which
                // stays in both schemes.
                const bool PhaseHeading = Sheet == 2 && At.second == 1 && At.first >= 6 && At.first <= 8;
                EXPECT_EQ(F.FillColour, PhaseHeading ? PhaseGrey : Grey)
                    << Sheet << ':' << At.first << ':' << At.second;
                Shaded.insert({Sheet, At.first, At.second});
            }
        if (Scheme == cbcBW) {
            // Compares the whole set, so one extra shaded cell anywhere in either sheet fails the
            // black and white scheme.
            EXPECT_EQ(Shaded, (std::set<std::tuple<int, int, int>>{{2, 6, 1}, {2, 7, 1}, {2, 8, 1}}));
        } else {
            // Headings and the court's column, not the variation or offer cells.
            for (const auto& Cell : {std::tuple{1, 2, 1}, {1, 5, 6}, {2, 2, 1}, {2, 2, 6}})
                EXPECT_TRUE(Shaded.count(Cell)) << std::get<0>(Cell) << ':' << std::get<1>(Cell);
            for (const auto& Cell : {std::tuple{1, 5, 4}, {2, 6, 6}, {2, 9, 4}})
                EXPECT_FALSE(Shaded.count(Cell)) << std::get<0>(Cell) << ':' << std::get<1>(Cell);
        }

        const kr::test::TRTFDocument Doc = Rtf();
        int ShadedCells = 0;
        for (const TRTFRow& Row : Doc.Rows())
            for (const kr::test::TRTFCell& Cell : Row.Cells)
                if (Cell.Shading > 0) {
                    ++ShadedCells;
                    EXPECT_EQ(TColor(Doc.Colours.value(Cell.Shading)), Grey);
                }
        // In black and white the RTF has no shading at all, unlike the workbook, which keeps its
        // three darker cells.
        EXPECT_EQ(ShadedCells > 0, Scheme == cbcGrey);
    }
}

// A part limited by the indemnity principle for every document or for
// budgets states its incurred profit costs held to its limit on the front
// sheet, phase by phase in proportion, while the costs budget window's
// phases count its work in full; a limit for bills alone leaves the
// variation the work in full.
TEST_F(PrecedentT, APartLimitedForBudgetsStatesItsIncurredProfitHeldToItsLimit)
{
    TPart* Incurred = AddPart(pwtIncurred, 200);
    Work(Incurred, 20, 60);  // 200.00
    Work(Incurred, 30, 90);  // 300.00
    Disb(Incurred, 30, 40, false);
    Incurred->IPLimitation()->SetLimitType(ltMaximum);
    Incurred->IPLimitation()->SetAmount(Currency::FromPounds(250));
    // The limit of 250 against 500 of profit costs halves each phase: 200 becomes 100, and 300
    // becomes 150, to which the unlimited disbursement of 40 is added to give 190. A limit for
    // bills alone leaves 200 and 300 + 40 = 340.
    const struct
    {
        TLimitBills For;
        double PreAction, Issue;
    } Cases[] = {{lbAll, 100, 190}, {lbBudget, 100, 190}, {lbBills, 200, 340}};
    for (const auto& C : Cases) {
        SCOPED_TRACE(int(C.For));
        Incurred->IPLimitation()->SetLimitBill(C.For);
        const auto Book = Workbook();
        ASSERT_NE(Book, nullptr);
        ASSERT_EQ(Parts().front()->Phase(), 20);
        ASSERT_EQ(Parts()[1]->Phase(), 30);
        // The disbursement is not limited.
        EXPECT_NEAR(Front(*Book).Value(7, 2).Number(), C.PreAction, 0.005);
        EXPECT_NEAR(Front(*Book).Value(8, 2).Number(), C.Issue, 0.005);
        // The sub totals are one row below the row after the last phase, so 7 + PartCount() + 1.
        const int Sub = 8 + Built().PartCount();
        EXPECT_NEAR(Front(*Book).Value(Sub, 2).Result().Number(), C.PreAction + C.Issue, 0.005);
        // Recalculates the bill's own phases, which must show the full 200 and 340 in all three
        // cases, whatever the export stated.
        kr::RecalculateBudget(*Cur.Bill());
        EXPECT_EQ(PhaseOf(20)->Incurred(), Currency::FromPounds(200));
        EXPECT_EQ(PhaseOf(30)->Incurred(), Currency::FromPounds(340));
    }
}

TEST_F(PrecedentT, ABudgetWithoutPhasesTotalsItsParticularsAsZero)
{
    TkrDataList* Phases = Cur.Bill()->CostsBudgetPhases();
    while (Phases->Count() > 0)
        Phases->Delete(0, true);
    const auto Book = Workbook();
    ASSERT_NE(Book, nullptr);
    ASSERT_EQ(Built().PartCount(), 0);
    // Row 9 would be the first phase's; with none listed it is the total's. A sum from row 9 would
    // include itself there, so a plain 0 is expected.
    for (int Col : {4, 6}) {
        const kr::TXLValue V = Particulars(*Book).Value(9, Col);
        EXPECT_EQ(V.Kind(), kr::TXLValueKind::Number) << Col;
        EXPECT_EQ(V.Number(), 0);
    }
    // The sub totals are in row 8 here. The range runs backwards but covers only rows 6 and 7, so
    // it does not reach its own cell and can stay a formula.
    EXPECT_EQ(FormulaAt(Front(*Book), 8, 2), Q("=SUM(B7:B6)"));
}

} // namespace
