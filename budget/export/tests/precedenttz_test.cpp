// The simplified budget's variation as the export writes it: interim
// applications and contingencies summed into one row each on both sheets,
// the front sheet's references into the particulars past a contingent
// phase and a pre-action phase without a variation, the counsel column,
// the expert summary's blank court column and its link into the Expert
// Reports row, the colour schemes, and data text in the RTF as typed.

#include "budget/export/tests/precedenttfixture.h"
#include "budget/export/tests/precedenttzfixture.h"

#include <set>

namespace {

// Reads the result stored beside a formula. Nothing is recalculated here, so this checks the
// figure the export itself put in the file.
double Cached(const kr::TWorksheet& Sheet, int Row, int Col) { return Sheet.Value(Row, Col).Result().Number(); }

// Writes the workbook with and without a pre-action variation. The front sheet keeps the same rows
// both times while the particulars gain or lose one, so a reference built from the front sheet's
// own row number would fail in one of the two.
TEST_F(PrecedentTZ, TheFrontSheetRefersToEachPhaseAndToTheInterimAndContingencyRows)
{
    SimplifiedBudget();
    for (bool PreActionVariation : {true, false}) {
        SCOPED_TRACE(PreActionVariation ? "pre-action varied" : "pre-action unchanged");
        PreAction->SetTime(PreActionVariation ? 30 : 0);
        const auto Book = Workbook(SimplifiedName);
        ASSERT_NE(Book, nullptr);
        ASSERT_EQ(Book->Workbook().SheetCount(), 2);
        EXPECT_EQ(Front(*Book).Name(), Q("Precedent TZ (front sheet)"));
        EXPECT_EQ(Particulars(*Book).Name(), Q("Variation particulars"));
        EXPECT_EQ(Book->Workbook().ActiveSheet(), 1);
        EXPECT_EQ(Front(*Book).Value(1, 1).AsText(), Q("Precedent TZ Summary Sheet"));
        EXPECT_EQ(Particulars(*Book).Value(1, 2).AsText(), Q("Precedent TZ Particulars"));

        TCostsBudgetSchedules& S = Built();
        const std::vector<TCostsBudgetPart*> P = Parts();
        const std::vector<int> Rows = SimplifiedRows();
        // The check on front row 8 further down relies on this: the pre-action phase comes first
        // and takes row 7, so row 8 is the next phase.
        ASSERT_EQ(P.front()->Phase(), 20);
        // Each phase but the interim applications and contingencies has a
        // front-sheet row, in order.
        int Row = 7;
        // Particulars rows of the additional phases, kept to show that the contingent phase
        // between them uses up no row number.
        std::vector<int> AdditionalRows;
        for (size_t j = 0; j < P.size(); ++j) {
            if (P[j]->IsContingentOrInterim())
                continue;
            SCOPED_TRACE(j);
            const QString r = QString::number(Row);
            // Column E adds the estimate and the variation but not the incurred costs in column B.
            // Row 7 holds =SUM(C7:D7).
            EXPECT_EQ(FormulaAt(Front(*Book), Row, 5), Q("=SUM(C%1:D%1)").arg(Row));
            // A phase without a particulars row still has its front-sheet row, but its variation
            // cell must hold no formula, as there is nothing to refer to.
            if (Rows[j] == 0) {
                EXPECT_EQ(FormulaAt(Front(*Book), Row, 4), QString());
            } else {
                EXPECT_EQ(FormulaAt(Front(*Book), Row, 4), Q("='Variation particulars'!E%1").arg(Rows[j]));
                EXPECT_EQ(FormulaAt(Particulars(*Book), Rows[j], 5), Q("=SUM(B%1:D%1)").arg(Rows[j]));
                EXPECT_NEAR(Cached(Particulars(*Book), Rows[j], 5), P[j]->VariationTotal().ToDouble(), 0.001);
                EXPECT_NEAR(Cached(Front(*Book), Row, 5), (P[j]->AnticipatedBudget() + P[j]->VariationTotal()).ToDouble(), 0.001);
                if (P[j]->PhaseType() == bptAdditional)
                    AdditionalRows.push_back(Rows[j]);
            }
            // Moves on for every phase listed, varied or not, so after the loop Row is the front
            // sheet's first row below the phases.
            ++Row;
        }
        // The contingent phase between the two additional ones has no row.
        ASSERT_EQ(AdditionalRows.size(), 2u);
        // Parts has the contingent phase between these two, so their rows are adjacent only if
        // skipped phases are not counted.
        EXPECT_EQ(AdditionalRows[1], AdditionalRows[0] + 1);
        // The first phase after the pre-action one, either way.
        EXPECT_EQ(FormulaAt(Front(*Book), 8, 4), Q("='Variation particulars'!E%1").arg(PreActionVariation ? 10 : 9));

        // The interim applications and contingencies rows, both sheets.
        const int Interim = 9 + PhaseRows(), Front1 = Row;
        const struct
        {
            const char* Label;
            TBudgetPhaseType Kind;
        } Kinds[] = {{"Interim Applications", bptInterimApp}, {"Contingencies", bptContingent}};
        for (int k = 0; k < 2; ++k) {
            SCOPED_TRACE(Kinds[k].Label);
            // The same kind is on different rows of the two sheets, because the particulars list
            // only varied phases. With nine phases, six of them varied, Interim Applications is on
            // front row 16 but particulars row 15.
            const int Detail = Interim + k, At = Front1 + k;
            EXPECT_EQ(Particulars(*Book).Value(Detail, 1).AsText(), Q(Kinds[k].Label));
            EXPECT_NEAR(Cached(Particulars(*Book), Detail, 5),
                        S.PhaseKindFigure(Kinds[k].Kind, u"VariationTotal").ToDouble(), 0.001);
            EXPECT_EQ(Front(*Book).Value(At, 1).AsText(), Q(Kinds[k].Label));
            EXPECT_EQ(FormulaAt(Front(*Book), At, 4), Q("='Variation particulars'!E%1").arg(Detail));
            EXPECT_NEAR(Cached(Front(*Book), At, 5),
                        S.PhaseKindFigure(Kinds[k].Kind, u"BudgetPlusVarTotal").ToDouble(), 0.001);
        }
        // Both interim explanations, a blank line between them, as a cell's
        // line breaks.
        EXPECT_EQ(Particulars(*Book).Value(Interim, 6).AsText(), Q("First hearing\n\nSecond \\par {hearing}"));
        // With a zero variation the comparisons above could pass without anything having been
        // summed.
        EXPECT_NE(S.PhaseKindFigure(bptInterimApp, u"VariationTotal"), Currency());

        // The particulars' total and the front sheet's sub totals take in
        // both rows.
        const int Total = Interim + 2;
        // The sum runs from the first phase row to the contingencies row just above the total. A
        // total on row 17 adds E9 to E16.
        EXPECT_EQ(FormulaAt(Particulars(*Book), Total, 5), Q("=SUM(E9:E%1)").arg(Total - 1));
        EXPECT_NEAR(Cached(Particulars(*Book), Total, 5), S.VariationTotal().ToDouble(), 0.001);
        // Two summed rows and one further row come before the sub totals. The sum ends at Front1 +
        // 1, the contingencies row, and so leaves that further row out.
        const int Sub = Front1 + 3;
        EXPECT_EQ(Front(*Book).Value(Sub, 1).AsText(), Q("Sub Totals"));
        EXPECT_EQ(FormulaAt(Front(*Book), Sub, 4), Q("=SUM(D7:D%1)").arg(Front1 + 1));
        EXPECT_NEAR(Cached(Front(*Book), Sub, 4), S.VariationTotal().ToDouble(), 0.001);
        // The grand total is one row below the sub totals, and its column E also takes in the
        // incurred costs that the rows above leave out.
        EXPECT_NEAR(Cached(Front(*Book), Sub + 1, 5),
                    (S.IncurredTotal() + S.AnticipatedBudget() + S.VariationTotal()).ToDouble(), 0.001);
    }
}

// Follows the experts' figures from the summary lines to the summary's total, through the link
// into the Expert Reports row, and on to the particulars' total. Each case changes what the phase
// holds beyond its experts' lines.
TEST_F(PrecedentTZ, TheExpertSummaryLeavesColumnCToTheCourtAndLinksTheExpertReportsRow)
{
    const struct
    {
        int Disbursement, Copying;
        // The text the link formula must end with: a signed amount for the difference between the
        // phase and its experts' lines, or nothing when they agree.
        const char* Added;
    } Cases[] = {{0, 0, ""}, {1250, 0, "+1250.00"}, {0, -300, "-300.00"}};
    SimplifiedBudget();
    PreAction->SetTime(30);
    for (const auto& C : Cases) {
        SCOPED_TRACE(C.Added);
        ExpertDisbursement->SetAmount(Currency::FromPounds(C.Disbursement));
        Copying->SetAmount(Currency::FromPounds(C.Copying));
        const auto Book = Workbook(SimplifiedName);
        ASSERT_NE(Book, nullptr);
        const kr::TWorksheet& Sheet = Particulars(*Book);
        // The summary starts two rows below the particulars' total, with three heading rows,
        // fourteen lines and a totals row. With seven phase rows the total is on 18, the summary
        // starts on 20, its lines run from 23 to 36 and its totals are on 37.
        const int Total = 9 + PhaseRows() + 2, Start = Total + 2, FirstLine = Start + 3, Totals = FirstLine + 14;
        EXPECT_EQ(Sheet.Value(Start, 2).AsText(), Q("Expert fee summary : variation +/- disbursements only"));
        EXPECT_EQ(Sheet.Value(Start + 1, 7).AsText(), Q("Previous budgeted total figure"));
        EXPECT_EQ(Sheet.Value(Totals, 1).AsText(), Q("Total expert fees: estimated"));
        // The expected order of the three lines in use. The second type is made of RTF's own
        // characters, which a workbook cell must show unchanged.
        const QStringList Types{Q("Orthopaedic surgeon"), Q("}{"), Q("Engineer")};
        for (int k = 0; k < 14; ++k) {
            const int Row = FirstLine + k;
            EXPECT_EQ(Sheet.Value(Row, 1).AsText(), k < 3 ? Types[k] : QString()) << Row;
            // Column C is left out of the sum because it belongs to the court and holds text,
            // which cannot be added with a plus sign.
            EXPECT_EQ(FormulaAt(Sheet, Row, 6), Q("=B%1+D%1+E%1").arg(Row));
            // The eleven spare lines hold numbers instead of empty cells, though their type is
            // blank.
            if (k >= 3)
                for (int Col : {2, 4, 5, 7})
                    EXPECT_EQ(Sheet.Value(Row, Col).Kind(), kr::TXLValueKind::Number) << Row << ':' << Col;
        }
        // Column 3 is missing from the list on purpose, as the court's column has no total.
        for (int Col : {2, 4, 5, 6, 7}) {
            // Turns a column number into its letter: 2 gives B and 7 gives G.
            const QString L = QString(QChar(u'A' + Col - 1));
            EXPECT_EQ(FormulaAt(Sheet, Totals, Col), Q("=SUM(%1%2:%1%3)").arg(L).arg(FirstLine).arg(Totals - 1));
        }
        // The court's column: one cell over the fourteen rows, turned to
        // read upwards, as saved.
        EXPECT_EQ(Sheet.Value(FirstLine, 3).AsText(), Q("Please Leave Blank"));
        // The merge ends at the last expert line, one row above the totals.
        EXPECT_TRUE(Sheet.Merges().contains(kr::TXLRange{FirstLine, 3, Totals - 1, 3}));
        EXPECT_EQ(Sheet.Format(FirstLine, 3).Rotation, 90);
        // The heading rows and the totals row lie outside the merged cell, so their column C is
        // checked separately.
        for (int Row : {Start, Start + 1, Start + 2, Totals})
            EXPECT_TRUE(Sheet.Value(Row, 3).AsText().isEmpty()) << Row;

        TCostsBudgetPart* Experts = PartOf(90);
        ASSERT_NE(Experts, nullptr);
        const std::vector<TCostsBudgetPart*> P = Parts();
        // Finds the phase's position among the parts, then takes the row at that position. This
        // works because both lists come from the same parts in the same order.
        const int ExpertRow = SimplifiedRows()[size_t(std::find(P.begin(), P.end(), Experts) - P.begin())];
        // With the totals on row 37 the three cases give =F37, =F37+1250.00 and =F37-300.00.
        EXPECT_EQ(FormulaAt(Sheet, ExpertRow, 4), Q("=F%1").arg(Totals) + Q(C.Added));
        // Counsel's fee stays in its own column, out of the link.
        ASSERT_GT(Experts->VariationCounsel(), Currency());
        EXPECT_NEAR(Sheet.Value(ExpertRow, 3).Number(), Experts->VariationCounsel().ToDouble(), 0.001);
        // The formula's stored result must match the model's disbursements without counsel, which
        // shows that the signed amount closes the gap exactly.
        EXPECT_NEAR(Cached(Sheet, ExpertRow, 4), Experts->VariationNonCounselDisbs().ToDouble(), 0.001);
        EXPECT_NEAR(Cached(Sheet, ExpertRow, 5), Experts->VariationTotal().ToDouble(), 0.001);
        EXPECT_NEAR(Cached(Sheet, Total, 5), Built().VariationTotal().ToDouble(), 0.001);
    }
}

// Collects every shaded cell on both sheets under each scheme. The colour is checked for all of
// them; their positions are checked in full for black and white and by sample for grey.
TEST_F(PrecedentTZ, TheColourSchemesShadeOnlyTheirCells)
{
    SimplifiedBudget();
    const TColor Grey = Rgb(217, 217, 217), PhaseGrey = Rgb(128, 128, 128);
    for (TCostsBudgetColourType Scheme : {cbcGrey, cbcBW}) {
        SCOPED_TRACE(int(Scheme));
        Budget().SetColourType(Scheme);
        const auto Book = Workbook(SimplifiedName);
        ASSERT_NE(Book, nullptr);
        // Holds sheet, row and column, so one set covers both sheets.
        std::set<std::tuple<int, int, int>> Shaded;
        for (int Sheet = 1; Sheet <= 2; ++Sheet)
            for (const auto& [At, Cell] : Book->Workbook().Sheet(Sheet).Cells()) {
                const kr::TXLCellFormat F = Book->Workbook().Sheet(Sheet).Format(At.first, At.second);
                // A cell with a white fill looks the same as one with no fill, so neither counts
                // as shaded.
                if (!F.SolidFill || F.FillColour == White)
                    continue;
                // Two cells in column A of the particulars, on rows 7 and 8, keep the darker grey
                // under both schemes.
                const bool Fixed = Sheet == 2 && At.second == 1 && (At.first == 7 || At.first == 8);
                EXPECT_EQ(F.FillColour, Fixed ? PhaseGrey : Grey) << Sheet << ':' << At.first << ':' << At.second;
                Shaded.insert({Sheet, At.first, At.second});
            }
        if (Scheme == cbcBW) {
            // Comparing whole sets catches a stray shaded cell as well as a missing one.
            EXPECT_EQ(Shaded, (std::set<std::tuple<int, int, int>>{{2, 7, 1}, {2, 8, 1}}));
        } else {
            // Headings, labels and the court's columns; not the variation,
            // offer or expert cells.
            for (const auto& Cell : {std::tuple{1, 2, 1}, {1, 5, 6}, {2, 2, 1}, {2, 6, 1}, {2, 2, 7}})
                EXPECT_TRUE(Shaded.count(Cell)) << std::get<0>(Cell) << ':' << std::get<1>(Cell);
            for (const auto& Cell : {std::tuple{1, 5, 4}, {2, 6, 7}, {2, 9, 5}})
                EXPECT_FALSE(Shaded.count(Cell)) << std::get<0>(Cell) << ':' << std::get<1>(Cell);
        }
    }
}

// Finds the rows of the RTF by their order and text. The summary is read at fixed positions from
// the start, while the particulars are located by their title, so the summary's length does not
// matter to them.
TEST_F(PrecedentTZ, TheRtfSumsTheKindsIntoTheirRowsAndPrintsDataTextAsTyped)
{
    SimplifiedBudget();
    const kr::test::TRTFDocument Doc = Rtf(SimplifiedName);
    const QList<TRTFRow> Rows = Doc.Rows();
    ASSERT_FALSE(Rows.isEmpty());
    EXPECT_EQ(Rows.front().Texts(), (QStringList{Q("Precedent TZ Summary Sheet"), Q("Page 1")}));
    EXPECT_EQ(Doc.PageBreaks, 2);

    // The summary: a row for each phase but the interim applications and
    // contingencies, then their two rows.
    TCostsBudgetSchedules& S = Built();
    // An index from zero: the first phase follows six rows of title and headings.
    int Row = 6;
    for (TCostsBudgetPart* P : Parts()) {
        if (P->IsContingentOrInterim())
            continue;
        // The slice skips the label and takes the incurred, estimated and variation amounts. The
        // row index moves on only for phases that are listed.
        EXPECT_EQ(Rows[Row++].Texts().mid(1, 3), (QStringList{Money(P->IncurredTotal()), Money(P->AnticipatedBudget()),
                                                               Money(P->VariationTotal())}));
    }
    EXPECT_EQ(Rows[Row].Texts().mid(0, 4),
              (QStringList{Q("Interim Applications"), Money(S.PhaseKindFigure(bptInterimApp, u"IncurredTotal")),
                           Money(S.PhaseKindFigure(bptInterimApp, u"AnticipatedBudget")),
                           Money(S.PhaseKindFigure(bptInterimApp, u"VariationTotal"))}));
    EXPECT_EQ(Rows[Row + 1].Texts()[0], Q("Contingencies"));
    // The sub totals are three rows below Interim Applications, the same distance as on the front
    // sheet, and their fourth text is the variation.
    EXPECT_EQ(Rows[Row + 3].Texts().mid(0, 4).back(), Money(S.VariationTotal()));

    // The particulars: counsel's own column, the two rows, the total.
    const auto Title = std::find_if(Rows.begin(), Rows.end(), [](const TRTFRow& R) {
        // The whole row must be this one text, so a longer row that merely mentions the title does
        // not match.
        return R.Texts() == QStringList{Q("Precedent TZ Particulars")};
    });
    ASSERT_NE(Title, Rows.end());
    const auto Heads = Title + 7;
    EXPECT_EQ(Heads->Texts().mid(1, 3), (QStringList{Q("Time £ (A)"), Q("Counsel £ (B)"), Q("Disbs £ (C)")}));
    // Phase rows follow the column headings directly, one for each varied phase. With seven of
    // them this is the eighth row after the headings.
    const auto Interim = Heads + 1 + PhaseRows();
    TCostsBudgetPart* Experts = PartOf(90);
    ASSERT_NE(Experts, nullptr);
    // Looks for the row by its counsel amount in the third cell. The search stops before Interim
    // Applications, so reaching that row means nothing was found. The slice gives an empty list
    // for a short row instead of reading past its end.
    const auto ExpertsRow = std::find_if(Heads, Interim, [&](const TRTFRow& R) {
        return !R.Cells.isEmpty() && R.Texts().mid(2, 1) == QStringList{Money(Experts->VariationCounsel())};
    });
    EXPECT_NE(ExpertsRow, Interim);
    EXPECT_EQ(Interim->Texts().mid(0, 1), QStringList{Q("Interim Applications")});
    // Both interim explanations, as typed, a blank line between them.
    ASSERT_GT(Interim->Cells.size(), 5);
    QString Joined;
    // The paragraphs are joined with nothing between them, so the line breaks expected below must
    // come from the paragraphs' own text.
    for (const auto& Para : Interim->Cells[5].Paras)
        Joined += Para.Text();
    EXPECT_EQ(Joined, Q("First hearing\n\nSecond \\par {hearing}"));
    EXPECT_EQ((Interim + 1)->Texts()[5], Q("{Contingent} \\par"));
    // The total follows the two summed rows at once, and its amount is the very next text after
    // the label.
    EXPECT_EQ((Interim + 2)->Texts().mid(0, 2), (QStringList{Q("Total"), Money(S.VariationTotal())}));

    // Data text as typed, however it looks to RTF.
    QStringList Texts;
    for (const TRTFRow& R : Rows)
        Texts << R.Texts();
    // Each of these must fill a whole cell, since the list is searched for equal strings; the
    // checks after this look for text within a longer cell.
    for (const char* Typed : {"{\\b x}", "}{", "Amendment {of} the claim \\ new issue"})
        EXPECT_TRUE(Texts.contains(Q(Typed))) << Typed;
    EXPECT_TRUE(std::any_of(Texts.begin(), Texts.end(),
                            [](const QString& T) { return T.contains(Q("Harbour \\ Marine Ltd")); }));
    EXPECT_TRUE(std::any_of(Texts.begin(), Texts.end(), [](const QString& T) {
        return T.contains(Q("(including any interim application or contingency)"));
    }));
}

} // namespace
