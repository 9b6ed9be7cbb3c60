// The simplified costs budget as a workbook and as RTF: each row's figures
// beside the formulas that total them, the aggregate rows of interim
// applications and contingencies, the budget costs by the budget's switch,
// the exclusions sentence, the assumptions page, the colour schemes and
// data text that holds RTF's own characters.

#include "budget/export/tests/precedentzfixture.h"

#include "core/framework/moneyhelpers.h"

namespace {

// A figure as the budget's amount format prints it: nothing for zero.
QString Money(Currency C) { return C == Currency() ? QString() : QString::number(C.ToDouble(), 'f', 2); }

// Columns count from 1, so 1 gives A and 8 gives H. The result is a single letter, which holds up
// to column 26.
QString Column(int Col) { return QString(QChar(u'A' + Col - 1)); }

// The rows of the RTF from the first whose first cell is Label.
qsizetype RowOf(const QList<TRTFRow>& Rows, const QString& Label)
{
    // The match is by prefix and the first hit wins. A label that occurs twice, such as "Interim
    // Applications" among the figures and again in the assumptions, gives the earlier row. Rows
    // without cells are passed over before their first cell is read.
    for (qsizetype i = 0; i < Rows.size(); ++i)
        if (!Rows[i].Cells.isEmpty() && Rows[i].Cells[0].Text().startsWith(Label))
            return i;
    // No match gives -1, which has to be ruled out before the result is used to index the rows.
    return -1;
}

TEST_F(PrecedentZ, TheBudgetSheetSetsEachRowsFiguresBesideTheFormulasThatTotalThem)
{
    // The notes switch lasts as long as this object, so it must be a named local that is alive
    // when Book() exports. An unnamed temporary would be undone at the end of its own statement.
    TNotesOn Notes;
    FullBudget();
    const auto Read = Book();
    ASSERT_NE(Read, nullptr) << Prompts.Messages.join(u'|').toStdString();
    const kr::TWorkbook& W = Read->Workbook();
    ASSERT_EQ(W.SheetCount(), 2);
    EXPECT_EQ(W.Sheet(1).Name(), Q("Simplified Costs Budget"));
    EXPECT_EQ(W.Sheet(2).Name(), Q("Assumptions (page 2)"));
    EXPECT_EQ(W.ActiveSheet(), 1);
    // The budget prints as every budget sheet; the assumptions keep the
    // plain header and have no footer.
    EXPECT_EQ(W.Sheet(1).PageSetup().Footer, Q("Page &P of &N"));
    EXPECT_EQ(W.Sheet(2).PageSetup().Header, Q("    "));
    EXPECT_TRUE(W.Sheet(2).PageSetup().Footer.isEmpty());

    const kr::TWorksheet& S1 = W.Sheet(1);
    TCostsBudgetSchedules& S = Schedules();
    // The number of phases fixes the place of everything below them. With n = 3 the phases take
    // rows 8 to 10, interim applications 12, contingencies 13, the grand total 15 and the approved
    // budget 17.
    const std::vector<TCostsBudgetPart*> Phases = PhaseRows();
    const int n = int(Phases.size());
    ASSERT_GE(n, 3);
    bool SomeNotes = false, SomeCounsel = false;
    for (int i = 0; i < n; ++i) {
        const int Row = 8 + i;
        const TCostsBudgetPart& P = *Phases[size_t(i)];
        // The comment check below also passes when neither the sheet nor the phase has a note. The
        // two flags make sure that at least one phase had notes and one had incurred counsel's
        // fees.
        SomeNotes = SomeNotes || !P.Notes().isEmpty();
        EXPECT_EQ(S1.Comment(Row, 1).isEmpty(), P.Notes().isEmpty()) << Row;
        SomeCounsel = SomeCounsel || P.IncurredCounsel() != Currency();
        // The order is that of columns B to G: counsel, other disbursements and profit costs
        // incurred, then the same three anticipated.
        const std::array<Currency, 6> Want{P.IncurredCounsel(),   P.IncurredNonCounselDisbs(),   P.IncurredProfit(),
                                           P.AnticipatedCounsel(), P.AnticipatedNonCounselDisbs(), P.AnticipatedProfit()};
        // Shown gives 0 for a cell without a number, so a blank cell passes for a zero figure.
        for (int k = 0; k < 6; ++k)
            EXPECT_DOUBLE_EQ(Shown(S1, Row, 2 + k), Want[size_t(k)].ToDouble()) << Row << ':' << k;
        // Both places of %1 take the row, so row 8 expects =SUM(B8:G8).
        EXPECT_EQ(Formula(S1, Row, 8), Q("=SUM(B%1:G%1)").arg(Row));
        // This compares the result stored with the formula, so a right formula with a stale cached
        // number still fails.
        EXPECT_DOUBLE_EQ(Shown(S1, Row, 8), P.NetTotal().ToDouble()) << Row;
    }
    EXPECT_TRUE(SomeNotes);
    EXPECT_TRUE(SomeCounsel);

    // The interim applications and contingencies, one row each, no notes.
    for (const auto& [Row, Label, Kind] : {std::tuple{9 + n, "Interim Applications", bptInterimApp},
                                           std::tuple{10 + n, "Contingencies", bptContingent}}) {
        EXPECT_EQ(S1.Value(Row, 1).AsText(), Q(Label));
        EXPECT_TRUE(S1.Comment(Row, 1).isEmpty()) << Label;
        // The index k picks both the figure's name and its column, so Figures has to stay in the
        // order of columns B to G.
        for (int k = 0; k < 6; ++k)
            EXPECT_DOUBLE_EQ(Shown(S1, Row, 2 + k), S.PhaseKindFigure(Kind, Figures[size_t(k)]).ToDouble())
                << Label << ':' << k;
        // A blank cell would match a zero total, so the total must be non-zero for the next check
        // to prove something.
        EXPECT_NE(S.PhaseKindFigure(Kind, u"Total"), Currency()) << Label;
        EXPECT_DOUBLE_EQ(Shown(S1, Row, 8), S.PhaseKindFigure(Kind, u"Total").ToDouble()) << Label;
    }

    // The grand total adds every row above it, as the schedules do.
    const int Grand = 12 + n;
    // The seventh entry is the net total for column H, which is why the loop below runs to column
    // 8 and reads Totals at Col - 2.
    const std::array<Currency, 7> Totals{S.IncurredCounsel(),   S.IncurredNonCounselDisbs(),   S.IncurredProfit(),
                                         S.AnticipatedCounsel(), S.AnticipatedNonCounselDisbs(), S.AnticipatedProfit(),
                                         S.NetTotal()};
    for (int Col = 2; Col <= 8; ++Col) {
        // The range starts at the first phase row and ends one row below the contingencies, so it
        // also spans the rows that hold no figures. With n = 3, column B expects =SUM(B8:B14).
        EXPECT_EQ(Formula(S1, Grand, Col), Q("=SUM(%1%2:%1%3)").arg(Column(Col)).arg(8).arg(11 + n));
        EXPECT_DOUBLE_EQ(Shown(S1, Grand, Col), Totals[size_t(Col - 2)].ToDouble()) << Column(Col).toStdString();
    }

    // The approved budget is typed in; the budget costs follow from it.
    const int Approved = 14 + n;
    EXPECT_EQ(S1.Value(Approved, 1).AsText(), Q("Approved budget"));
    // The kind must be a plain number, because the two formulas below take this cell as their
    // input.
    EXPECT_EQ(S1.Value(Approved, 8).Kind(), kr::TXLValueKind::Number);
    // The first part is 1% of the approved budget but at least 1000, or nothing when the budget is
    // not above zero; the second is 2%. An approved budget of 50000 gives 1000 + 1000 = 2000, and
    // one of 250000 gives 2500 + 5000 = 7500.
    EXPECT_EQ(Formula(S1, Approved + 1, 8),
              Q("=(IF(H%1>0,Max(H%1*0.01, 1000),0))+(H%1*0.02)").arg(Approved));
    // The total takes in the approved budget and the costs just below it, so with n = 3 it expects
    // =Sum(H17:H18).
    EXPECT_EQ(Formula(S1, Approved + 2, 8), Q("=Sum(H%1:H%2)").arg(Approved).arg(Approved + 1));
    EXPECT_EQ(S1.PageSetup().RowBreaks, QList<int>{25 + n});
    EXPECT_EQ(S1.PageSetup().ColumnBreaks, QList<int>{9});

    // The assumptions, one entry a row, the line breaks kept.
    const kr::TWorksheet& S2 = W.Sheet(2);
    EXPECT_EQ(S2.Value(2, 2).AsText(), Q("Partner £250; counsel £300"));
    // The phases start at row 3, after the hourly rates. The stored text may break lines with a
    // carriage return and line feed, as phase 30 does, while the cell holds the line feed alone.
    for (int i = 0; i < n; ++i)
        EXPECT_EQ(S2.Value(3 + i, 2).AsText(), QString(Phases[size_t(i)]->Assumptions()).replace(Q("\r\n"), Q("\n")));
    EXPECT_EQ(S2.Value(3 + n, 1).AsText(), Q("Interim Applications"));
    // The two interim applications share one row, their assumptions "A" and "B" parted by an empty
    // line.
    EXPECT_EQ(S2.Value(3 + n, 2).AsText(), Q("A\n\nB"));
    EXPECT_EQ(S2.Value(4 + n, 1).AsText(), Q("Contingencies"));
    EXPECT_EQ(S2.Value(4 + n, 2).AsText(), Q("If security is sought"));
    // The break is at the row after the contingencies, the last entry on the sheet.
    EXPECT_EQ(S2.PageSetup().RowBreaks, QList<int>{5 + n});
}

TEST_F(PrecedentZ, ABudgetOfOnlyInterimApplicationsAndContingenciesHasNoPhaseRows)
{
    // The fixture's standard phases are deleted first, so n is 0 and the rows asserted below are
    // the same offsets as in the full budget: 9, 10, 12, 14 and 15.
    AggregatesOnly();
    const auto Read = Book();
    ASSERT_NE(Read, nullptr);
    ASSERT_TRUE(PhaseRows().empty());
    const kr::TWorksheet& S1 = Read->Workbook().Sheet(1);
    EXPECT_EQ(S1.Value(9, 1).AsText(), Q("Interim Applications"));
    EXPECT_EQ(S1.Value(10, 1).AsText(), Q("Contingencies"));
    // The range still starts at row 8 although no phase stands there, so the formula stays valid
    // with an empty top.
    EXPECT_EQ(Formula(S1, 12, 2), Q("=SUM(B8:B11)"));
    EXPECT_EQ(Formula(S1, 12, 8), Q("=SUM(H8:H11)"));
    EXPECT_DOUBLE_EQ(Shown(S1, 12, 8), Schedules().NetTotal().ToDouble());
    EXPECT_EQ(Formula(S1, 15, 8), Q("=(IF(H14>0,Max(H14*0.01, 1000),0))+(H14*0.02)"));
    const kr::TWorksheet& S2 = Read->Workbook().Sheet(2);
    EXPECT_EQ(S2.Value(2, 1).AsText(), Q("Hourly Rates (Solicitor & Counsel)"));
    EXPECT_EQ(S2.Value(3, 1).AsText(), Q("Interim Applications"));
    EXPECT_EQ(S2.Value(3, 2).AsText(), Q("A"));
    // The contingency was added with empty assumptions, yet its row is still expected, which keeps
    // the page break at 5 + 0.
    EXPECT_EQ(S2.Value(4, 1).AsText(), Q("Contingencies"));
    EXPECT_EQ(S2.PageSetup().RowBreaks, QList<int>{5});
}

TEST_F(PrecedentZ, TheRTFPageGivesTheModelsAmountsAndTheTitleBlocksValues)
{
    TNotesOn Notes;
    FullBudget();
    const kr::test::TRTFDocument Doc = kr::test::RTFStructure(Rtf());
    const QList<TRTFRow> Rows = Doc.Rows();
    TCostsBudgetSchedules& S = Schedules();
    // Dropping the label leaves the six figures and the total, the same shape as the list Want
    // builds.
    const auto Amounts = [](const TRTFRow& R) { return R.Texts().mid(1); };
    // Figure is called with the pointers held in Figures, in column order, and zero amounts become
    // empty strings as in the printed cells.
    const auto Want = [](auto Figure, Currency Total) {
        QStringList Out;
        for (const char16_t* F : Figures)
            Out << Money(Figure(F));
        // The return type is deduced without the reference that the stream operator yields, so the
        // local list is copied out and does not dangle.
        return Out << Money(Total);
    };

    const qsizetype Claim = RowOf(Rows, Q("In the:"));
    ASSERT_GE(Claim, 0);
    // The three cells after the first two are the group's caption, the kind of claim and its
    // amount. The next two rows carry the counterclaim and the additional claim in the fifth cell.
    EXPECT_EQ(Rows[Claim].Texts().mid(2, 3), (QStringList{Q("Value of Claim"), Q("Claim"), Q("250000.00")}));
    EXPECT_EQ(Rows[Claim + 1].Texts().value(4), Q("1500.00"));
    EXPECT_EQ(Rows[Claim + 2].Texts().value(4), Q("75.00"));

    const qsizetype Heading = RowOf(Rows, Q("Work done / to be done"));
    ASSERT_GE(Heading, 0);
    const std::vector<TCostsBudgetPart*> Phases = PhaseRows();
    for (size_t i = 0; i < Phases.size(); ++i) {
        const TCostsBudgetPart& P = *Phases[i];
        const auto Figure = [&](const char16_t* F) {
            const std::array<Currency, 6> V{P.IncurredCounsel(),   P.IncurredNonCounselDisbs(),   P.IncurredProfit(),
                                            P.AnticipatedCounsel(), P.AnticipatedNonCounselDisbs(), P.AnticipatedProfit()};
            // The search compares pointers, not text. It finds its entry because Want hands over
            // the elements of Figures themselves; an unknown pointer would give index 6, one past
            // the end of V.
            return V[size_t(std::find(Figures.begin(), Figures.end(), F) - Figures.begin())];
        };
        // The heading takes two rows, so the first phase is at Heading + 2.
        EXPECT_EQ(Amounts(Rows[Heading + 2 + qsizetype(i)]), Want(Figure, P.NetTotal())) << i;
    }
    const qsizetype Interim = RowOf(Rows, Q("Interim Applications"));
    // One row lies between the last phase and this one. With three phases it is Heading + 6, the
    // same distance as from row 6 to row 12 on the sheet.
    ASSERT_EQ(Interim, Heading + 3 + qsizetype(Phases.size()));
    EXPECT_EQ(Amounts(Rows[Interim]), Want([&](const char16_t* F) { return S.InterimAppFigure(F); },
                                           S.InterimAppFigure(u"Total")));
    EXPECT_EQ(Amounts(Rows[Interim + 1]), Want([&](const char16_t* F) { return S.ContingencyFigure(F); },
                                               S.ContingencyFigure(u"Total")));
    const qsizetype Grand = RowOf(Rows, Q("GRAND TOTAL"));
    // The contingencies and one further row come between the interim applications and the grand
    // total.
    ASSERT_EQ(Grand, Interim + 3);
    const std::array<Currency, 6> T{S.IncurredCounsel(),   S.IncurredNonCounselDisbs(),   S.IncurredProfit(),
                                    S.AnticipatedCounsel(), S.AnticipatedNonCounselDisbs(), S.AnticipatedProfit()};
    EXPECT_EQ(Amounts(Rows[Grand]),
              Want([&](const char16_t* F) { return T[size_t(std::find(Figures.begin(), Figures.end(), F) - Figures.begin())]; },
                   S.NetTotal()));
    // Cell 7 is the total: the label is cell 0 and the six figures are cells 1 to 6.
    EXPECT_TRUE(Rows[Grand].Cells.at(7).Paras.at(0).Runs.at(0).Bold);

    // The assumptions start a page of their own.
    EXPECT_EQ(Doc.PageBreaks, 1);
    const qsizetype Title = RowOf(Rows, Q("Assumptions"));
    ASSERT_GT(Title, Grand);
    // The same label already occurs among the figures, so the search starts at the assumptions'
    // title. Its result counts from there, and adding Title turns it back into an index of Rows.
    const qsizetype Aggregates = RowOf(Rows.mid(Title), Q("Interim Applications")) + Title;
    EXPECT_EQ(Rows[Aggregates].Cells.at(1).Paras.at(0).Text(), Q("A\n\nB"));
    EXPECT_EQ(Rows[Title + 1].Texts(), (QStringList{Q("Hourly Rates (Solicitor & Counsel)"), Q("Partner £250; counsel £300")}));
}

TEST_F(PrecedentZ, TheExclusionsSentenceFollowsTheBudgetsSwitches)
{
    const struct
    {
        // When set, the sentence no longer names the costs of detailed assessment among the
        // exclusions.
        bool CostsOfAssessment;
        // Text here goes last in the sentence and takes over the "and" from the costs of enforcing
        // a judgment, which then follow a comma. The braces also have to survive the RTF.
        const char* Other;
        const char* Sentence;
    } Cases[] = {
        {false, "",
         "This estimate excludes VAT (if applicable), success fees and ATE insurance premiums (if applicable), costs "
         "of detailed assessment, costs of any appeals and costs of enforcing any judgment."},
        {true, "",
         "This estimate excludes VAT (if applicable), success fees and ATE insurance premiums (if applicable), costs "
         "of any appeals and costs of enforcing any judgment."},
        {false, "wasted costs {if any}",
         "This estimate excludes VAT (if applicable), success fees and ATE insurance premiums (if applicable), costs "
         "of detailed assessment, costs of any appeals, costs of enforcing any judgment and wasted costs {if any}."},
        {true, "wasted costs {if any}",
         "This estimate excludes VAT (if applicable), success fees and ATE insurance premiums (if applicable), costs "
         "of any appeals, costs of enforcing any judgment and wasted costs {if any}."},
    };
    FullBudget();
    // The expected sentences do not mention court fees, so they are tied to this setting, and the
    // test stops if the budget starts without it.
    ASSERT_TRUE(Budget().CourtFees());
    for (const auto& C : Cases) {
        // One budget serves all four cases, so both settings are written in each round and nothing
        // carries over.
        Budget().SetCostsOfAssessment(C.CostsOfAssessment);
        Budget().SetOtherExclusion(Q(C.Other));
        const QList<TRTFRow> Rows = kr::test::RTFStructure(Rtf()).Rows();
        const qsizetype At = RowOf(Rows, Q("This estimate"));
        ASSERT_GE(At, 0) << C.Sentence;
        EXPECT_EQ(Rows[At].Texts().value(0), Q(C.Sentence));
        const auto Read = Book();
        ASSERT_NE(Read, nullptr);
        // The sentence stands between the grand total at 12 + n and the approved budget at 14 + n.
        EXPECT_EQ(Read->Workbook().Sheet(1).Value(13 + int(PhaseRows().size()), 1).AsText(), Q(C.Sentence));
    }
}

TEST_F(PrecedentZ, BudgetCostsAreTheFigureWhenIncludedElseLeftToTheApprovedBudget)
{
    FullBudget();
    for (bool Include : {true, false}) {
        Budget().SetIncludeBudgetPercentageCosts(Include);
        const QList<TRTFRow> Rows = kr::test::RTFStructure(Rtf()).Rows();
        const qsizetype At = RowOf(Rows, Q("Budget costs"));
        ASSERT_GE(At, 0);
        const Currency Figure = Schedules().BudgetCosts() + Schedules().BudgetProcedureCosts();
        // With a zero figure the included case could not be told from an empty one.
        ASSERT_NE(Figure, Currency());
        // Left out, the amount is a bare pound sign. The total in the next row is bare in both
        // cases.
        EXPECT_EQ(Rows[At].Texts().value(2), Include ? MoneyToCurrencyStr(Figure) : Q("£")) << Include;
        EXPECT_EQ(Rows[At + 1].Texts(), (QStringList{QString(), Q("Total"), Q("£")}));
        const auto Read = Book();
        ASSERT_NE(Read, nullptr);
        const kr::TXLValue V = Read->Workbook().Sheet(1).Value(15 + int(PhaseRows().size()), 8);
        // Included, the cell holds the model's amount as a fixed number; otherwise it holds the
        // formula that works from the approved budget.
        if (Include) {
            ASSERT_EQ(V.Kind(), kr::TXLValueKind::Number);
            EXPECT_DOUBLE_EQ(V.Number(), Figure.ToDouble());
        } else {
            EXPECT_EQ(V.Kind(), kr::TXLValueKind::Formula);
        }
    }
}

TEST_F(PrecedentZ, DataTextPrintsAsTypedInBothRenderings)
{
    TNotesOn Notes;
    FullBudget();
    // In the file's own syntax this name would be a group in bold. Written without escapes, its
    // braces and control word would vanish from the text that is read back.
    AddParty("{\\b Hill}", cptReceiving);
    AddParty("Quay", cptPaying);
    const kr::test::TRTFDocument Doc = kr::test::RTFStructure(Rtf());
    const QList<TRTFRow> Rows = Doc.Rows();
    const qsizetype Parties = RowOf(Rows, Q("Parties:"));
    ASSERT_GE(Parties, 0);
    EXPECT_TRUE(Rows[Parties].Texts().value(1).contains(Q("{\\b Hill}"))) << Rows[Parties].Texts().value(1).toStdString();
    EXPECT_TRUE(Doc.Annotations.join(u'|').contains(Q("Opponent may \\ object"))) << Doc.Annotations.join(u'|').toStdString();
    EXPECT_TRUE(Doc.Annotations.join(u'|').contains(Q("Issue {urgent}")));
    EXPECT_TRUE(Doc.Text.contains(Q("One amendment {by consent}")));

    const auto Read = Book();
    ASSERT_NE(Read, nullptr);
    const kr::TWorksheet& S1 = Read->Workbook().Sheet(1);
    EXPECT_TRUE(S1.Value(4, 2).AsText().contains(Q("{\\b Hill}")));
    QStringList Comments;
    for (const auto& [At, Text] : S1.Comments())
        Comments << Text;
    EXPECT_TRUE(Comments.join(u'|').contains(Q("Opponent may \\ object"))) << Comments.join(u'|').toStdString();
    // Phase 30 has two notes, and they share one cell comment with a line break between them.
    EXPECT_TRUE(Comments.join(u'|').contains(Q("Issue {urgent}\nSecond note")));
    QStringList Assumptions;
    // The rows run from the hourly rates at 2 to the contingencies at 4 + n, so with n = 3 rows 2
    // to 7 are gathered.
    for (int Row = 2; Row < 5 + int(PhaseRows().size()); ++Row)
        Assumptions << Read->Workbook().Sheet(2).Value(Row, 2).AsText();
    EXPECT_TRUE(Assumptions.contains(Q("One amendment {by consent}"))) << Assumptions.join(u'|').toStdString();
}

TEST_F(PrecedentZ, TheColourSchemeIsTheBudgetsAtEveryExport)
{
    constexpr TColor White = Rgb(255, 255, 255), Silver = Rgb(192, 192, 192);
    const struct
    {
        TCostsBudgetColourType Type;
        // The colours are named by their look in the colour scheme; the other schemes put grey or
        // white in the same places.
        TColor Silver, Label, Amber, PaleYellow;
    } Cases[] = {
        {cbcColour, Silver, Rgb(255, 255, 0), Rgb(255, 204, 0), Rgb(255, 255, 153)},
        {cbcGrey, Silver, Silver, White, White},
        {cbcBW, White, White, White, White},
        // Once more in colour: nothing of the last export stays.
        {cbcColour, Silver, Rgb(255, 255, 0), Rgb(255, 204, 0), Rgb(255, 255, 153)},
    };
    FullBudget();
    for (const auto& C : Cases) {
        Budget().SetColourType(C.Type);
        const auto Read = Book();
        ASSERT_NE(Read, nullptr);
        const kr::TWorksheet& S1 = Read->Workbook().Sheet(1);
        const int n = int(PhaseRows().size());
        // A cell without a solid fill gives clNone, so on the sheet white has to be a real fill,
        // even in black and white.
        const auto Fill = [&](const kr::TWorksheet& Sheet, int Row, int Col) {
            const kr::TXLCellFormat F = Sheet.Format(Row, Col);
            return F.SolidFill ? F.FillColour : clNone;
        };
        const std::string At = "scheme " + std::to_string(int(C.Type));
        EXPECT_EQ(Fill(S1, 2, 1), C.Silver) << At;
        EXPECT_EQ(Fill(S1, 6, 1), C.Silver) << At;
        EXPECT_EQ(Fill(S1, 14 + n, 1), C.Silver) << At;
        EXPECT_EQ(Fill(Read->Workbook().Sheet(2), 1, 1), C.Silver) << At;
        EXPECT_EQ(Fill(S1, 3, 1), C.Label) << At;
        EXPECT_EQ(Fill(S1, 6, 8), C.Label) << At;
        EXPECT_EQ(Fill(S1, 6, 2), C.Amber) << At;
        EXPECT_EQ(Fill(S1, 7, 4), C.Amber) << At;
        EXPECT_EQ(Fill(S1, 6, 5), C.PaleYellow) << At;
        EXPECT_EQ(Fill(S1, 8, 2), White) << At;

        // In RTF white writes no shading.
        const kr::test::TRTFDocument Doc = kr::test::RTFStructure(Rtf());
        const QList<TRTFRow> Rows = Doc.Rows();
        // Shading 0 means that the cell names no colour and counts as white here; other values are
        // places in the document's colour table.
        const auto Shade = [&](const TRTFRow& R, int Cell) {
            const int i = R.Cells.at(Cell).Shading;
            return i == 0 ? White : TColor(Doc.Colours.value(i));
        };
        const qsizetype Heading = RowOf(Rows, Q("Work done / to be done"));
        ASSERT_GE(Heading, 0);
        EXPECT_EQ(Shade(Rows[Heading], 0), C.Silver) << At;
        // The RTF heading has one cell for each group of three figures, so cells 1, 2 and 3 answer
        // to the sheet's columns 2, 5 and 8.
        EXPECT_EQ(Shade(Rows[Heading], 1), C.Amber) << At;
        EXPECT_EQ(Shade(Rows[Heading], 2), C.PaleYellow) << At;
        EXPECT_EQ(Shade(Rows[Heading], 3), C.Label) << At;
        EXPECT_EQ(Shade(Rows[RowOf(Rows, Q("In the:"))], 0), C.Label) << At;
        if (C.Type == cbcBW)
            for (const TRTFRow& R : Rows)
                for (const kr::test::TRTFCell& Cell : R.Cells)
                    EXPECT_EQ(Cell.Shading, 0) << Cell.Text().toStdString();
    }
}

TEST_F(PrecedentZ, TheDocumentIsSetInCalibriWhateverFontTheTemplateStores)
{
    FullBudget();
    TExportingTemplate* T = Write(edtRTF, ".rtf");
    ASSERT_NE(T, nullptr);
    EXPECT_EQ(T->DefaultFontName(), Q("Calibri"));
    // RTF counts font sizes in half-points, so 22 is 11 point.
    EXPECT_EQ(T->DefaultFontSize(), 22);
    // The template is given another font and size between two exports. The second export passes
    // only if it sets its own again rather than keep what is stored.
    T->SetDefaultFontName(Q("Times New Roman"));
    T->SetDefaultFontSize(24);
    const QString Text = Rtf();
    const kr::test::TRTFDocument Doc = kr::test::RTFStructure(Text);
    EXPECT_EQ(Doc.Fonts.value(Doc.DefaultFont), Q("Calibri"));
    EXPECT_TRUE(Text.contains(Q("\\fs22"))) << Text.left(600).toStdString();
}

} // namespace
