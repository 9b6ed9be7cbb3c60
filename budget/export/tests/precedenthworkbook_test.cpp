// The Precedent H workbook's sheets: the breakdown's blocks and their
// figures against the built budget, the summary's formulas into them, the
// expert report fee summary fed back into the Expert Reports phase, the
// addendum's sections, and over every sheet no dropped merge and no formula
// that takes in its own cell.

#include "budget/export/tests/precedenthworkbook.h"

namespace {

// One combination of the three layout options. The test below runs all eight, because the repeated
// columns move cells sideways and the subtotal rows move them down, so no cell address can be
// taken as fixed.
struct TSwitches
{
    // In order, the values handed to SetXLSRepeatDetailCols, SetExpertSubTotals and
    // SetCounselSubTotals; the braced initialiser in the loop relies on this order.
    bool Repeat, ExpertSub, CounselSub;
};

// Spells the combination out for failure messages, since the same assertions run eight times and a
// bare row or phase number would not tell which run failed.
std::string Named(const TSwitches& W)
{
    return std::string("repeat ") + (W.Repeat ? "on" : "off") + ", expert subtotals " + (W.ExpertSub ? "on" : "off")
           + ", counsel subtotals " + (W.CounselSub ? "on" : "off");
}

// Follows the links from both ends. The parts give the addresses at which their figures were
// written, the summary must hold plain references to those addresses, and the values found there
// must match the figures the budget calculated. No breakdown row is hard coded except the first
// fee earner row, 9.
TEST_F(PrecedentHWorkbook, EveryPhaseOfTheBreakdownAndTheSummaryIsThePartsFigureUnderEverySwitch)
{
    FullBudget();
    Budget().SetAssumptionsInAddendum(aiaNever);
    for (bool Repeat : {false, true})
        for (bool ES : {false, true})
            for (bool CS : {false, true}) {
                const TSwitches W{Repeat, ES, CS};
                const std::string At = Named(W);
                Budget().SetXLSRepeatDetailCols(Repeat);
                Budget().SetExpertSubTotals(ES);
                Budget().SetCounselSubTotals(CS);
                // Constructed before WriteBook and new in each pass: the second export, XLSExport,
                // writes into this set, although WriteBook does nothing with the argument itself.
                // The sheets are then read from memory, not from the saved file.
                kr::test::TReportWriters Writers;
                ASSERT_NE(WriteBook(Writers), nullptr) << Prompts.Messages.join(u'|').toStdString();
                const kr::TWorkbook& Book = Writers.XLS.Workbook();
                ASSERT_GE(Book.SheetCount(), 2);
                ASSERT_EQ(Book.Sheet(2).Name(), Q("Breakdown"));
                const kr::TWorksheet& Summary = Book.Sheet(1);
                const kr::TWorksheet& Detail = Book.Sheet(2);
                ExpectSoundSheets(Book, At);
                // Fetched after WriteBook, because its file export builds the schedules that own
                // these parts. Pointers or cell addresses kept from an earlier pass must not be
                // reused.
                const std::vector<TCostsBudgetPart*> All = Parts();
                // Ten standard phases and three added ones. The check also keeps the loop below
                // from passing on an empty list.
                ASSERT_EQ(All.size(), 13u);
                // The summary has one row per part from row 7, in the order of the schedules, so
                // 13 parts fill rows 7 to 19 and leave Row at 20, the total row.
                int Row = 7;
                for (TCostsBudgetPart* P : All) {
                    const std::string Phase = At + " phase " + std::to_string(P->Phase());
                    // The order matches the summary's columns B to E, and Figures must keep the
                    // same order, since k indexes both arrays and the column 2 + k.
                    const QString Cells[] = {P->IncurredDisbsCell(), P->IncurredProfitCell(), P->AnticipatedDisbsCell(),
                                             P->AnticipatedProfitCell()};
                    const Currency Figures[] = {P->IncurredDisbs(), P->IncurredProfit(), P->AnticipatedDisbs(),
                                                P->AnticipatedProfit()};
                    for (int k = 0; k < 4; ++k) {
                        ASSERT_TRUE(Cells[k].startsWith(Q("'Breakdown'!"))) << Phase;
                        EXPECT_EQ(Formula(Summary, Row, 2 + k), u'=' + Cells[k]) << Phase << ' ' << k;
                        // Address gives the row first and the column second, as the sheet's
                        // accessors take them.
                        const auto [R, C] = Address(Cells[k]);
                        // Hours times rate is not rounded per line on the sheet.
                        EXPECT_NEAR(Shown(Detail, R, C), Figures[k].ToDouble(), 0.02) << Phase << ' ' << k;
                        // Compared exactly: the summary cell only refers to the detail cell, so no
                        // rounding can come between them.
                        EXPECT_EQ(Shown(Summary, Row, 2 + k), Shown(Detail, R, C)) << Phase << ' ' << k;
                    }
                    // The block's Total row adds time value and disbursements.
                    const auto [TimeRow, IncCol] = Address(P->IncurredProfitCell());
                    // Both incurred figures of a phase stand in the same column, the first of the
                    // block's four. The other columns are reached from it: + 2 is the estimated
                    // amount and + 3 the phase's total.
                    const auto [DisbsRow, IncCol2] = Address(P->IncurredDisbsCell());
                    EXPECT_EQ(IncCol, IncCol2) << Phase;
                    // With time value in row 14 and disbursements in row 23, the first block, in
                    // column D, must have "=D14+D23" in row 24.
                    EXPECT_EQ(Formula(Detail, DisbsRow + 1, IncCol),
                              u'=' + CellReference(TimeRow, IncCol) + u'+' + CellReference(DisbsRow, IncCol))
                        << Phase;
                    EXPECT_NEAR(Shown(Detail, DisbsRow + 1, IncCol + 3), P->NetTotal().ToDouble(), 0.02) << Phase;
                    // Every fee earner's estimate reads the rate of column C,
                    // rounded to the penny.
                    for (int r = 9; r < TimeRow; ++r) {
                        // Empty for blank rows and for lump sums, which are entered as values, so
                        // those rows are passed over. The rate must come from column C even when
                        // the labels are repeated beside the block.
                        const QString F = Formula(Detail, r, IncCol + 2);
                        if (!F.isEmpty())
                            EXPECT_TRUE(F.startsWith(Q("=ROUND(C") + QString::number(r) + u'*')) << Phase << ' ' << r;
                    }
                    ++Row;
                }
                // A wider tolerance than for one phase, because the small rounding differences of
                // 13 phases add up here.
                EXPECT_NEAR(Shown(Summary, Row, 6), Schedules().NetTotal().ToDouble(), 0.05) << At;
                EXPECT_EQ(Formula(Summary, Row, 6), Q("=SUM(F7:F19)")) << At;
            }
}

// Fixes the addresses that the other tests work out or take for granted. The expected rows depend
// on the grades, lump sums and expenses that FullBudget enters, so a change there moves them.
TEST_F(PrecedentHWorkbook, TheBlocksRowsLabelsAndColumnsFollowTheVersion3Layout)
{
    FullBudget();
    for (bool Repeat : {false, true}) {
        Budget().SetXLSRepeatDetailCols(Repeat);
        kr::test::TReportWriters Writers;
        ASSERT_NE(WriteBook(Writers), nullptr);
        const kr::TWorksheet& D = Writers.XLS.Workbook().Sheet(2);
        // Three grades, the partner's in two rows, then a blank row: the
        // section takes five rows.
        EXPECT_EQ(D.Value(9, 2).Text(), Q("Partner"));
        EXPECT_EQ(D.Value(11, 2).Text(), Q("Associate"));
        EXPECT_EQ(D.Value(12, 2).Text(), Q("Trainee"));
        // The range is first row, first column, last row, last column. The labels in column B
        // serve the phases side by side, so the partner's second row, needed only in the trial
        // phase, is there for the other phases too.
        EXPECT_TRUE(D.Merges().contains(kr::TXLRange{9, 1, 10, 1})) << "one line number over both rows";
        EXPECT_EQ(Shown(D, 9, 1), 1);
        EXPECT_EQ(Shown(D, 11, 1), 2);
        EXPECT_EQ(Shown(D, 13, 1), 4);
        EXPECT_EQ(D.Value(14, 2).Text(), Q("Time value (1 to 3)"));
        EXPECT_EQ(D.Value(23, 2).Text(), Q("Total Disbursements (6 to 11)"));
        EXPECT_EQ(D.Value(24, 2).Text(), Q("Total (5 + 12)"));
        // The trainee's lump sum alone in the issue phase (block H..K) is a
        // value, not a rate formula.
        EXPECT_EQ(D.Value(5, 8).Text(), Q("Issue / statements of case"));
        // The kind is checked as well as the amount, since a formula could show 120 too.
        EXPECT_EQ(D.Value(12, 10).Kind(), kr::TXLValueKind::Number);
        EXPECT_EQ(Shown(D, 12, 10), 120);
        // Page labels and breaks: after O, AB or Y, the expert summary ...
        EXPECT_EQ(D.Value(1, 4).Text(), Q("Page 2"));
        const QList<int> Breaks = D.PageSetup().ColumnBreaks;
        ASSERT_GE(Breaks.size(), 5);
        // A break is held as the first column of the next page: O is column 15, so the entry is
        // 16. The first page is the same in both layouts, with three label columns and three
        // blocks of four.
        EXPECT_EQ(Breaks[0], LettersToNumber(Q("O")) + 1);
        // Each later page that repeats the labels is three columns wider, and the shifts add up: Y
        // to AB is three columns, AI to AO six, AS to BB nine and BC to BO twelve.
        EXPECT_EQ(Breaks[1], LettersToNumber(Repeat ? Q("AB") : Q("Y")) + 1);
        EXPECT_EQ(Breaks[2], LettersToNumber(Repeat ? Q("AO") : Q("AI")) + 1);
        EXPECT_EQ(Breaks[3], LettersToNumber(Repeat ? Q("BB") : Q("AS")) + 1);
        EXPECT_EQ(Breaks[4], LettersToNumber(Repeat ? Q("BO") : Q("BC")) + 1);
        // Columns A to C are print titles only when the labels are not already repeated in the
        // cells; with both, they would be printed twice on a page.
        EXPECT_EQ(D.PageSetup().PrintTitleLastColumn, Repeat ? 0 : 3);
        EXPECT_EQ(D.PageSetup().PrintScale, 80);
        EXPECT_EQ(D.PageSetup().PaperSize, 9);
        if (Repeat) {
            // The labels before the disclosure phase (P..R) repeat column A..C.
            EXPECT_EQ(Formula(D, 9, LettersToNumber(Q("Q"))), Q("=B9"));
            EXPECT_EQ(D.Value(9, LettersToNumber(Q("Q"))).Result().Text(), Q("Partner"));
            // S to V is the disclosure block after its labels in P to R: T has the hours and U the
            // amount. The rate is still C9, not the copy in R9.
            EXPECT_EQ(Formula(D, 9, LettersToNumber(Q("U"))), Q("=ROUND(C9*T9,2)"));
            EXPECT_EQ(D.Value(2, LettersToNumber(Q("P"))).Text(), Q("Court:")) << "heading labels as values";
        }
    }
}

// The experts' figures run from the summary into the phase block and not the other way: the rows
// by type are summed, and the block's first "Fees" line refers to those sums.
TEST_F(PrecedentHWorkbook, TheExpertFeeSummaryFeedsTheExpertReportsPhase)
{
    FullBudget();
    kr::test::TReportWriters Writers;
    ASSERT_NE(WriteBook(Writers), nullptr);
    const kr::TWorksheet& D = Writers.XLS.Workbook().Sheet(2);
    // Without repeated columns the Expert Reports block takes Z to AC, so the summary beside it
    // starts at AD. Its incurred amounts are in AE and its estimated ones in AI.
    const int c = LettersToNumber(Q("AD"));
    EXPECT_EQ(D.Value(5, c).Text(), Q("Expert Report Fee Summary"));
    EXPECT_EQ(D.Value(9, c).Text(), Q("Surgeon"));
    EXPECT_EQ(D.Value(10, c).Text(), Q("Engineer"));
    TCostsBudgetPart* Experts = nullptr;
    for (TCostsBudgetPart* P : Parts())
        if (P->Phase() == 90)
            Experts = P;
    ASSERT_NE(Experts, nullptr);
    const auto [DisbsRow, IncCol] = Address(Experts->IncurredDisbsCell());
    // The sub total stands level with Total Disbursements.
    const int Sub = DisbsRow;
    EXPECT_EQ(D.Value(Sub, c).Text(), Q("Sub total"));
    EXPECT_EQ(Formula(D, Sub, c + 1), Q("=SUM(AE9:AE") + QString::number(Sub - 1) + u')');
    // The first expert line ("Fees") takes the summary's totals.
    int Anchor = 0;
    for (int r = 9; r < DisbsRow && !Anchor; ++r)
        if (D.Value(r, 2).Text() == Q("Fees"))
            Anchor = r;
    ASSERT_GT(Anchor, 0);
    EXPECT_EQ(Formula(D, Anchor, IncCol), Q("=AE") + QString::number(Sub));
    // The surgeon's conference at 300 and the engineer's report at 900 make the 1200 expected
    // below; the surgeon's incurred report is the 500.
    EXPECT_EQ(Formula(D, Anchor, IncCol + 2), Q("=AI") + QString::number(Sub));
    EXPECT_EQ(Shown(D, Anchor, IncCol), 500);
    EXPECT_EQ(Shown(D, Anchor, IncCol + 2), 1200);
    EXPECT_NEAR(Shown(D, DisbsRow, IncCol + 2), Experts->AnticipatedDisbs().ToDouble(), 0.005);
    EXPECT_EQ(Formula(D, Sub + 1, c + 5), Q("=AE%1+AI%1").arg(Sub));
    EXPECT_EQ(Shown(D, Sub + 1, c + 5), 1700);
}

TEST_F(PrecedentHWorkbook, WithoutExpertsTheSummaryShowsZeroAndSubtotalsOfNothingAreZero)
{
    FullBudget(false);
    Budget().SetExpertSubTotals(true);
    kr::test::TReportWriters Writers;
    ASSERT_NE(WriteBook(Writers), nullptr);
    const kr::TWorkbook& Book = Writers.XLS.Workbook();
    ExpectSoundSheets(Book, "no expert fees");
    const kr::TWorksheet& D = Book.Sheet(2);
    const int c = LettersToNumber(Q("AD"));
    int Sub = 0;
    // Searched for and not computed, as the expert subtotal moves the rows down; the search ends
    // at the first match.
    for (int r = 9; r < 60 && !Sub; ++r)
        if (D.Value(r, c).Text() == Q("Sub total"))
            Sub = r;
    ASSERT_GT(Sub, 0);
    EXPECT_EQ(Shown(D, Sub, c + 5), 0);
    // The combined lines still stand in the block: fed, they show zero.
    const int Z = LettersToNumber(Q("Z"));
    int Anchor = 0;
    for (int r = 9; r < Sub && !Anchor; ++r)
        if (D.Value(r, 2).Text() == Q("Fees"))
            Anchor = r;
    ASSERT_GT(Anchor, 0);
    EXPECT_EQ(Formula(D, Anchor, Z), Q("=AE") + QString::number(Sub));
    EXPECT_EQ(Shown(D, Anchor, Z), 0);

    // Without expert lines at all nothing is fed, and the expert subtotal
    // over no row is the number 0.
    Schedules().Experts()->Clear();
    kr::test::TReportWriters Again;
    auto* T = dynamic_cast<TCostsBudgetTemplatev3*>(Write("Real H", edtXLS, Q("budget.xlsx")));
    ASSERT_NE(T, nullptr);
    // Must stand between Write, which builds the schedules, and XLSExport, which reads them.
    // WriteBook runs the two together and leaves no room for it.
    Schedules().Experts()->Clear();
    T->XLSExport(&Budget(), false);
    ExpectSoundSheets(Again.XLS.Workbook(), "no expert lines");
    const kr::TWorksheet& E = Again.XLS.Workbook().Sheet(2);
    for (const auto& [At, Cell] : E.Cells())
        EXPECT_FALSE(At.second < c && Cell.Value.Kind() == kr::TXLValueKind::Formula
                     && Cell.Value.Text().startsWith(Q("=AE")))
            << CellReference(At.first, At.second).toStdString();
    EXPECT_EQ(E.Value(16, 2).Text(), Q("Total Expert's Costs"));
    EXPECT_EQ(E.Value(16, 4).Kind(), kr::TXLValueKind::Number);
}

// With no phase rows the grand total moves up to row 7. A sum built as usual would be F7:F6, which
// takes in its own cell, so the totals have to be plain numbers.
TEST_F(PrecedentHWorkbook, ABudgetWithoutPartsHasASummaryOfZeros)
{
    kr::test::TReportWriters Writers;
    // The export comes first so that there are schedules to clear; XLSExport then writes from the
    // emptied ones.
    auto* T = dynamic_cast<TCostsBudgetTemplatev3*>(Write("Real H", edtXLS, Q("budget.xlsx")));
    ASSERT_NE(T, nullptr);
    Budget().Schedules()->Clear();
    ASSERT_EQ(Budget().Schedules()->PartCount(), 0);
    T->XLSExport(&Budget(), false);
    const kr::TWorkbook& Book = Writers.XLS.Workbook();
    ExpectSoundSheets(Book, "no parts");
    const kr::TWorksheet& S = Book.Sheet(1);
    EXPECT_EQ(S.Value(7, 1).Text(), Q("GRAND TOTAL (including both incurred costs and estimated costs)"));
    for (int c = 2; c <= 6; ++c) {
        EXPECT_EQ(S.Value(7, c).Kind(), kr::TXLValueKind::Number) << c;
        EXPECT_EQ(Shown(S, 7, c), 0) << c;
    }
}

TEST_F(PrecedentHWorkbook, AddendumSectionsAreNumberedAndTheirItemsSuffixedAndNumberedAfresh)
{
    FullBudget();
    // FullBudget adds the incurred part first and the anticipated one second, hence index 1.
    auto* Anticipated = static_cast<TPart*>(Cur.Bill()->Parts()->ItemAt(1));
    // The payee is added in brackets unless the description already has it, ignoring case:
    // "Searches" becomes "Searches (Land Registry)", while "Couriers (FAST post)" already names
    // Fast Post and stays as it is.
    const std::pair<const char*, const char*> Items[] = {{"Searches", "Land Registry"},
                                                         {"Couriers (FAST post)", "Fast Post"}};
    for (const auto& [Text, Payee] : Items) {
        auto* D = static_cast<TDisbursement*>(Anticipated->MiscDisbs()->Add(nullptr, -1));
        D->SetDescription(Q(Text));
        D->SetPayee(Q(Payee));
        D->SetAmount(Currency::FromPounds(12));
        D->SetPhaseAndTask(120, QString());
    }
    // An expert's item naming its type gets its payee instead.
    for (int i = 0; i < Anticipated->MiscDisbs()->Count(); ++i)
        if (auto* D = static_cast<TDisbursement*>(Anticipated->MiscDisbs()->ItemAt(i)); D->Payee() == Q("Prof Birch"))
            D->SetDescription(Q("ENGINEER's report"));
    Budget().SetShowExpertFeeSummary(true);
    for (bool Assumptions : {false, true})
        for (bool Rate : {true, false}) {
            Budget().SetAssumptionsInAddendum(Assumptions ? aiaAlways : aiaNever);
            Budget().SetShowRateColInAddendum(Rate);
            kr::test::TReportWriters Writers;
            ASSERT_NE(WriteBook(Writers), nullptr);
            const kr::TWorkbook& Book = Writers.XLS.Workbook();
            ASSERT_EQ(Book.Sheet(3).Name(), Q("Addendum"));
            const kr::TWorksheet& A = Book.Sheet(3);
            // Without the rate column the addendum is one column narrower, and its page break
            // moves with it.
            const int Last = Rate ? 5 : 4;
            QStringList Titles, Described;
            int Number = 0;
            // Relies on the cells coming row by row: a title must be met before the numbered items
            // of its section for the count to be right.
            for (const auto& [At, Cell] : A.Cells()) {
                EXPECT_LE(At.second, Last) << "row " << At.first;
                if (At.second == 1 && Cell.Value.Text().startsWith(Q("ADDENDUM "))) {
                    Titles << Cell.Value.Text();
                    Number = 0;
                }
                if (At.second == 1 && Cell.Value.Kind() == kr::TXLValueKind::Number) {
                    // Numbers in column A must run 1, 2, 3 without a gap; the count went back to 0
                    // at the last title.
                    EXPECT_EQ(int(Cell.Value.Number()), ++Number) << "row " << At.first;
                    Described << A.Value(At.first, 2).Text();
                }
            }
            // Assumptions, when shown, take number 1 and push disbursements to 2 and the experts'
            // fees to 3.
            const int First = Assumptions ? 2 : 1;
            QStringList Want;
            if (Assumptions)
                Want << Q("ADDENDUM 1 - ASSUMPTIONS");
            Want << Q("ADDENDUM %1 - DISBURSEMENTS").arg(First) << Q("ADDENDUM %1 - Schedule of Experts' Fees").arg(First + 1);
            EXPECT_EQ(Titles, Want);
            EXPECT_TRUE(Described.contains(Q("Searches (Land Registry)"))) << Described.join(u'|').toStdString();
            EXPECT_TRUE(Described.contains(Q("Couriers (FAST post)")));
            EXPECT_TRUE(Described.contains(Q("ENGINEER's report (Prof Birch)")));
            EXPECT_TRUE(Described.contains(Q("Expert's fee (Surgeon)")));
            EXPECT_EQ(A.PageSetup().ColumnBreaks, QList<int>{Last + 1});
            EXPECT_EQ(A.PageSetup().PagesTall, 0) << "as many pages tall as needed";
            ExpectSoundSheets(Book, Assumptions ? "assumptions" : "no assumptions");
        }
}

// There is no breakdown sheet to refer to here, so the summary must hold the amounts as numbers.
TEST_F(PrecedentHWorkbook, ASinglePageBudgetCarriesTheFiguresThemselves)
{
    FullBudget();
    Budget().SetSinglePageBudget(true);
    kr::test::TReportWriters Writers;
    ASSERT_NE(WriteBook(Writers), nullptr);
    const kr::TWorkbook& Book = Writers.XLS.Workbook();
    ASSERT_EQ(Book.SheetCount(), 1);
    const kr::TWorksheet& S = Book.Sheet(1);
    EXPECT_EQ(S.Name(), Q("Precedent H"));
    int Row = 7;
    for (TCostsBudgetPart* P : Parts()) {
        EXPECT_EQ(S.Value(Row, 2).Kind(), kr::TXLValueKind::Number);
        // Exact, unlike the breakdown's tolerance of 0.02: the part's own figure is written, not
        // hours times rate.
        EXPECT_EQ(Shown(S, Row, 3), P->IncurredProfit().ToDouble());
        EXPECT_EQ(Shown(S, Row, 5), P->AnticipatedProfit().ToDouble());
        EXPECT_NEAR(Shown(S, Row, 6), P->NetTotal().ToDouble(), 0.005);
        ++Row;
    }
    EXPECT_NEAR(Shown(S, Row, 6), Schedules().NetTotal().ToDouble(), 0.005);
    // Row is now the grand total's row, 20 for 13 parts, so F23 must depend on F22. The formula
    // gives one per cent with a floor of 1000: 250000 gives 2500, 50000 gives 1000 and zero gives
    // 0.
    EXPECT_EQ(Formula(S, Row + 3, 6), Q("=IF(F%1>0,Max(F%1*0.01, 1000),0)").arg(Row + 2));
    ExpectSoundSheets(Book, "single page");
}

TEST_F(PrecedentHWorkbook, TheDiscussionSheetsListEachPartysPhasesAndAddThem)
{
    FullBudget();
    Budget().SetIncludeBudgetDiscussions(true);
    {
        kr::test::TReportWriters Writers;
        ASSERT_NE(WriteBook(Writers), nullptr);
        const kr::TWorkbook& Book = Writers.XLS.Workbook();
        // The discussion is appended, so it is found as the last sheet whatever number comes
        // before it.
        const kr::TWorksheet& D = Book.Sheet(Book.SheetCount());
        ASSERT_EQ(D.Name(), Q("Budget discussion"));
        // The revised report, appended without the parties row.
        EXPECT_EQ(D.Value(1, 1).Text(), Q("Precedent R: Budget discussion report"));
        EXPECT_EQ(D.Value(6, 3).Text(), Q("Budgeted Costs Claimed"));
        double Claimed = 0;
        int Row = 8;
        for (TCostsBudgetPart* P : Parts()) {
            EXPECT_EQ(D.Value(Row, 1).Text(), P->Description());
            // Only the anticipated costs count as claimed; incurred costs are left out of this
            // column.
            EXPECT_NEAR(Shown(D, Row, 3), P->AnticipatedTotal().ToDouble(), 0.005);
            Claimed += P->AnticipatedTotal().ToDouble();
            ++Row;
        }
        // 13 phases from row 8 end at row 20, so the total in row 21 must be "=Sum(C8:C20)".
        EXPECT_EQ(Formula(D, Row, 3), Q("=Sum(C8:C%1)").arg(Row - 1));
        EXPECT_NEAR(Shown(D, Row, 3), Claimed, 0.005);
        ExpectSoundSheets(Book, "with discussion");
    }
    // Stand alone: a sheet per party, the opponent's with its own phases.
    TRecordingH::StandAlone = false;
    auto* OB = static_cast<TOpponentBudget*>(Cur.Bill()->OpponentBudgets()->Add(nullptr, -1));
    OB->SetOpponentName(Q("Quay Holdings"));
    // Together with the own budget included below, this gives two parties and so the two sheets
    // expected.
    OB->SetIncludeInDiscussion(true);
    Budget().SetIncludeOwnBudgetInDiscussion(true);
    kr::test::TReportWriters Writers;
    auto* T = dynamic_cast<TCostsBudgetTemplatev3*>(Write("Real H", edtXLS, Q("budget.xlsx")));
    ASSERT_NE(T, nullptr);
    // Set after Write so that it governs the XLSExport call, whose workbook then has the
    // discussion sheets alone, without summary or breakdown.
    Budget().SetWantDiscussionStandalone(true);
    T->XLSExport(&Budget(), false);
    const kr::TWorkbook& Book = Writers.XLS.Workbook();
    ASSERT_EQ(Book.SheetCount(), 2);
    for (int i = 1; i <= 2; ++i)
        EXPECT_EQ(Book.Sheet(i).Value(1, 1).Text(), Q("Precedent R: Budget discussion report")) << i;
    EXPECT_EQ(Book.Sheet(2).Name(), Q("Quay Holdings"));
    ExpectSoundSheets(Book, "stand alone");
}

} // namespace
