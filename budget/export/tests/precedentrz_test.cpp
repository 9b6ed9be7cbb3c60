// The simplified budget discussion report as RTF and as a workbook: a
// report for the own budget and each marked opponent, in order; each
// phase's figures, the aggregate rows, the totals and the post-CCMC summary
// against the built budget; the sheets' names, print areas and frozen
// panes; the colour schemes; data text printed as typed.

#include "budget/export/tests/precedentrzfixture.h"

#include "core/framework/texthelpers.h"

namespace {

// Compared exactly with the first cell of a row, both to split the export into reports and to
// count titles per section, so it must equal the exported wording to the letter.
const QString Title = Q("Precedent RZ: Budget discussion report.");

// The rows of each report, from its title to the row before the next.
QList<QList<TRTFRow>> Reports(const QList<TRTFRow>& Rows)
{
    // Rows before the first title are dropped, and the last report runs to the end of the
    // document. A document without a title gives an empty list, so callers check the size before
    // they index.
    QList<QList<TRTFRow>> Out;
    for (const TRTFRow& R : Rows) {
        // Only opens a new list. The title row itself is added by the next test, so row 0 of each
        // report is its title and the tests can count rows from there.
        if (!R.Cells.isEmpty() && R.Cells[0].Text() == Title)
            Out.append(QList<TRTFRow>());
        if (!Out.isEmpty())
            Out.last().append(R);
    }
    return Out;
}

// Gives the first row whose first cell is exactly this text, or -1. Callers must assert on the
// result before they use it as an index.
qsizetype Find(const QList<TRTFRow>& Rows, const QString& First)
{
    // A row without cells is passed over, as reading its first cell would be out of range.
    for (qsizetype i = 0; i < Rows.size(); ++i)
        if (!Rows[i].Cells.isEmpty() && Rows[i].Cells[0].Text() == First)
            return i;
    return -1;
}

// The nine figures of a row, as the report's columns hold them.
template <class T>
std::array<Currency, 9> Nine(const T& X, Currency OfferedTotal)
{
    // The offered total comes in as an argument because the budget's parts call it Offered() while
    // the schedules call it TotalOffered(); the other eight getters have the same names on both.
    return {X.IncurredTotal(),   X.AnticipatedTotal(), X.AnticipatedProfit(), X.AnticipatedCounsel(),
            X.AnticipatedNonCounselDisbs(), OfferedTotal, X.OfferedProfit(),      X.OfferedCounsel(),
            X.OfferedNonCounselDisbs()};
}
// The offered total as its three components give it. It differs from Offered() when a total was
// entered without a split: 500 offered with no components gives 0 here.
template <class T>
Currency OfferedSplit(const T& X)
{
    return X.OfferedProfit() + X.OfferedCounsel() + X.OfferedNonCounselDisbs();
}

// Checks one twelve-cell row: the label in cell 0 and the last two cells are left to the caller,
// and the nine figures are compared with cells 1 to 9.
void ExpectFigures(const TRTFRow& Row, const std::array<Currency, 9>& Want, const std::string& At)
{
    // A failed ASSERT leaves only this helper, not the calling test, so it protects the cell reads
    // below while the caller carries on with its next row.
    ASSERT_EQ(Row.Cells.size(), 12) << At;
    EXPECT_EQ(Row.Edges(), (QList<int>{1787, 2906, 4025, 5144, 6263, 7382, 8501, 9620, 10739, 11858, 14728, 15850}))
        << At;
    // Figure k sits in cell k + 1, after the label, and the message counts columns from 1: k = 0
    // is cell 1, reported as column 2.
    for (size_t k = 0; k < Want.size(); ++k)
        EXPECT_DOUBLE_EQ(Amount(Row.Cells[qsizetype(k + 1)].Text()), Want[k].ToDouble()) << At << " column " << k + 2;
}

// ---- RTF --------------------------------------------------------------------------

// Smith's interim application and contingency with incurred costs of
// their own, which its report's rows of those phases state.
void IncurInterimAndContingency(TBill& Bill)
{
    // Item 0 is the first opponent added, so the opponents must exist before this is called.
    auto* Smith = static_cast<TOpponentBudget*>(Bill.OpponentBudgets()->GetItem(0));
    for (int i = 0; i < Smith->Phases()->Count(); ++i) {
        auto* Phase = static_cast<TCostsBudgetPhase*>(Smith->Phases()->ItemAt(i));
        if (Phase->PhaseType() == bptInterimApp)
            Phase->SetOSIncurredProfit(Currency::FromPounds(150));
        else if (Phase->PhaseType() == bptContingent)
            Phase->SetOSIncurredCounsel(Currency::FromPounds(275));
    }
}

TEST_F(PrecedentRZ, TheRTFWritesAReportASectionOwnBudgetFirstWithEachRowsFiguresAndTheSummary)
{
    // This has to come first: the next call changes the first opponent's phases, and the export
    // reads the budget as it stands when Rtf() runs.
    ThreeReports();
    IncurInterimAndContingency(*Cur.Bill());
    Budget().CMCDate()->SetDateStr(Q("05/06/2025"));
    const kr::test::TRTFDocument D = kr::test::RTFStructure(Rtf());
    const QList<QList<TRTFRow>> R = Reports(D.Rows());
    ASSERT_EQ(R.size(), 3);
    // A section each.
    int WithTitle = 0;
    // At most one title in a section and three titles in all together prove that the three reports
    // lie in three different sections.
    for (const kr::test::TRTFSection& S : D.Sections) {
        int Titles = 0;
        for (const kr::test::TRTFBlock& B : S.Body)
            Titles += B.IsRow && !B.Row.Cells.isEmpty() && B.Row.Cells[0].Text() == Title;
        EXPECT_LE(Titles, 1);
        WithTitle += Titles;
    }
    EXPECT_EQ(WithTitle, 3);
    const std::vector<TCostsBudgetOpponentBudget*> O = Opponents();
    ASSERT_EQ(O.size(), 2u);
    EXPECT_EQ(R[0][0].Texts(), (QStringList{Title, Q("Budgeted costs for:"), Budget().MainClientStatus()}));
    EXPECT_EQ(R[1][0].Texts().at(2), Q("Smith {A} \\ B"));
    EXPECT_EQ(R[2][0].Texts().at(2), Q("(-)"));
    // These edges are the seventh, tenth and twelfth of the figure rows' edges, so the title row's
    // three cells line up with the columns below them.
    EXPECT_EQ(R[0][0].Edges(), (QList<int>{8501, 11858, 15850}));
    // The second text is taken from the row itself, so this checks the number of cells, the two
    // labels and the date, but not what the second cell says.
    EXPECT_EQ(R[0][1].Texts(), (QStringList{Q("In the:"), R[0][1].Texts().at(1), Q("CMC Date:"), Q("05/06/2025")}));
    // The own report leaves the cell after the label empty, while an opponent's report puts the
    // receiving parties there.
    EXPECT_EQ(R[0][4].Texts(), (QStringList{Q("Discussion Report of:"), QString(), QString(), Q("Order")}));
    EXPECT_EQ(R[1][4].Texts().at(1), Budget().ReceivingPartiesBrief());
    EXPECT_EQ(R[0][6].Texts(), (QStringList{QString(), QString(), Q("Claimed"), Q("Time £"), Q("Counsel £"),
                                            Q("Disbs £"), Q("Offered"), Q("Time £"), Q("Counsel £"), Q("Disbs £"),
                                            QString(), QString()}));

    // The own report: no general points; a row for each part but the
    // interim applications and contingencies, which the aggregate rows sum.
    TCostsBudgetSchedules& S = Schedules();
    // Collected in the order of Parts(), which is also the order the report's rows must have,
    // since row i is compared with part i below.
    std::vector<TCostsBudgetPart*> Own;
    for (TCostsBudgetPart* P : Parts())
        if (!P->IsContingentOrInterim())
            Own.push_back(P);
    ASSERT_GE(Own.size(), 2u);
    const QList<TRTFRow>& Mine = R[0];
    for (size_t i = 0; i < Own.size(); ++i) {
        // Rows 0 to 6 are headings, so with no general points row the first phase is row 7.
        const TRTFRow& Row = Mine[qsizetype(7 + i)];
        EXPECT_EQ(Row.Cells[0].Text(), Own[i]->Description());
        ExpectFigures(Row, Nine(*Own[i], Own[i]->Offered()), "own phase " + std::to_string(i));
    }
    // The aggregate rows follow straight after the phases: four phases would fill rows 7 to 10 and
    // put the interim applications in row 11.
    const qsizetype Interim = 7 + qsizetype(Own.size());
    EXPECT_EQ(Mine[Interim].Cells[0].Text(), Q("Interim Applications"));
    EXPECT_EQ(Mine[Interim + 1].Cells[0].Text(), Q("Contingencies"));
    for (const auto& [At, Kind] : {std::pair{Interim, bptInterimApp}, std::pair{Interim + 1, bptContingent}}) {
        // Looks a figure up by its name for one kind of phase, which gives the sum the aggregate
        // row must show.
        const auto Fig = [&](const char16_t* F) { return S.PhaseKindFigure(Kind, F); };
        ExpectFigures(Mine[At],
                      {Fig(u"IncurredTotal"), Fig(u"AnticipatedTotal"), Fig(u"AnticipatedProfit"),
                       Fig(u"AnticipatedCounsel"), Fig(u"AnticipatedNonCounselDisbs"), Fig(u"OfferedTotal"),
                       Fig(u"OfferedProfit"), Fig(u"OfferedCounsel"), Fig(u"OfferedNonCounselDisbs")},
                      "own aggregate");
        EXPECT_TRUE(Mine[At].Cells[10].Text().isEmpty());
    }
    // Without a claimed figure here, the comparison above could pass on zeros alone.
    EXPECT_NE(S.PhaseKindFigure(bptInterimApp, u"AnticipatedTotal"), Currency());
    const TRTFRow& Total = Mine[Interim + 2];
    EXPECT_EQ(Total.Cells[0].Text(), Q("Total"));
    ExpectFigures(Total, Nine(S, S.TotalOffered()), "own total");

    // The summary: incurred, claimed and offered, and the grand totals in
    // the fixed pattern.
    const qsizetype Sum = Find(Mine, Q("Incurred"));
    // Also catches the -1 of a failed search before it is used as an index.
    ASSERT_GT(Sum, Interim);
    const auto Money = [](Currency C) { return FormatMoneyPattern(C, Q("xx.oo"), 0); };
    EXPECT_DOUBLE_EQ(Amount(Mine[Sum].Cells[1].Text()), S.IncurredTotal().ToDouble());
    EXPECT_DOUBLE_EQ(Amount(Mine[Sum + 1].Cells[1].Text()), S.AnticipatedTotal().ToDouble());
    EXPECT_DOUBLE_EQ(Amount(Mine[Sum + 1].Cells[3].Text()), S.TotalOffered().ToDouble());
    // Both grand totals start from the same incurred figure: the first adds what is claimed, the
    // second what is offered.
    EXPECT_EQ(Mine[Sum + 2].Texts(), (QStringList{Q("Grand total"), Money(S.IncurredTotal() + S.AnticipatedTotal()),
                                                  QString(), Money(S.IncurredTotal() + S.TotalOffered()), QString(),
                                                  Q("Grand total"), QString()}));
    EXPECT_EQ(Mine.last().Texts(), QStringList{kr::AppID()});

    // An opponent's report: general points before the phases; its phases
    // below 1000 a row each; its interim applications and contingencies
    // with the incurred figures their sub-lines hold, as its total holds
    // them.
    const QList<TRTFRow>& Smith = R[1];
    // The general points take row 7, so the phases of this report start at row 8, one lower than
    // in the own report.
    EXPECT_EQ(Smith[7].Texts(), (QStringList{Q("General points"), Q("Points {in braces} \\ and more")}));
    const std::vector<TCostsBudgetOpponentBudget*> Phases = RowPhases(O[0]);
    ASSERT_EQ(Phases.size(), 2u);
    for (size_t i = 0; i < Phases.size(); ++i)
        ExpectFigures(Smith[qsizetype(8 + i)], Nine(*Phases[i], Phases[i]->Offered()),
                      "Smith phase " + std::to_string(i));
    EXPECT_EQ(Smith[8].Cells[10].Text(), Q("\\par{x}"));
    const qsizetype SmithInterim = Find(Smith, Q("Interim Applications"));
    // Two phases in rows 8 and 9 leave row 10 for the interim applications, 11 for the
    // contingencies and 12 for the total.
    ASSERT_EQ(SmithInterim, 10);
    const Currency Incurred[] = {O[0]->InterimAppIncurredTotal(), O[0]->ContingencyIncurredTotal()};
    for (qsizetype k = 0; k < 2; ++k) {
        const qsizetype At = SmithInterim + k;
        // Requires a real incurred amount first, so that the equality on the next line cannot be
        // met by two zeros.
        EXPECT_NE(Incurred[k], Currency()) << At;
        EXPECT_DOUBLE_EQ(Amount(Smith[At].Cells[1].Text()), Incurred[k].ToDouble()) << At;
        EXPECT_NE(Amount(Smith[At].Cells[2].Text()), 0.0) << At;
    }
    // The incurred column adds up to the report's total.
    double Column = 0;
    // Runs over the two phases and both aggregate rows, rows 8 to 11, and stops before the total
    // in row 12.
    for (qsizetype r = 8; r < SmithInterim + 2; ++r)
        Column += Amount(Smith[r].Cells[1].Text());
    // The column is added up in doubles, so a small tolerance takes the place of exact equality.
    EXPECT_NEAR(Column, Amount(Smith[SmithInterim + 2].Cells[1].Text()), 0.001);
    EXPECT_DOUBLE_EQ(Amount(Smith[SmithInterim + 2].Cells[7].Text()), O[0]->Offered().ToDouble());
    // Data text printed as typed.
    for (const char* Typed : {"Smith {A} \\ B", "\\par{x}", "Points {in braces} \\ and more", "Trial {long}"})
        EXPECT_TRUE(D.Text.contains(Q(Typed))) << Typed;
}

// Each report's interim applications, contingencies and totals go to the
// page of its post-CCMC summary and "Produced by" line: they begin a table
// of their own and keep, row by row, with the next up to that line.
TEST_F(PrecedentRZ, EachReportsLastRowsTotalsAndSummaryKeepTogether)
{
    ThreeReports();
    const kr::test::TRTFDocument D = kr::test::RTFStructure(Rtf());
    int Reports = 0;
    for (const kr::test::TRTFSection& S : D.Sections) {
        // Wrapping one section in a document of its own confines the search to that section, so a
        // block cannot be found in, or run on into, another report.
        kr::test::TRTFDocument One;
        One.Sections = {S};
        const kr::test::TRTFKeptBlock Block = kr::test::KeptBlockFrom(One, Q("Interim Applications"));
        // A section without the block is skipped rather than failed; the count after the loop
        // makes sure that three sections did have it.
        if (Block.Rows.isEmpty())
            continue;
        ++Reports;
        EXPECT_TRUE(Block.OwnTable) << Reports;
        // The rows are the two aggregates, the total, the summary and the closing line. The size
        // is asserted because rows up to index 9 are read next.
        ASSERT_EQ(Block.Rows.size(), 10) << Reports;
        EXPECT_TRUE(Block.Rows[1].startsWith(Q("Contingencies"))) << Reports;
        EXPECT_TRUE(Block.Rows[2].startsWith(Q("Total"))) << Reports;
        EXPECT_TRUE(Block.Rows[7].startsWith(Q("Grand total"))) << Reports;
        EXPECT_TRUE(Block.Rows[9].startsWith(Q("Produced by"))) << Reports;
    }
    EXPECT_EQ(Reports, 3);
}

TEST_F(PrecedentRZ, OnlyChosenBudgetsGetAReport)
{
    ThreeReports();
    static_cast<TOpponentBudget*>(Cur.Bill()->OpponentBudgets()->GetItem(0))->SetIncludeInDiscussion(false);
    QList<QList<TRTFRow>> R = Reports(kr::test::RTFStructure(Rtf()).Rows());
    // With the first opponent unmarked, the second moves up to index 1; the own report stays at 0.
    ASSERT_EQ(R.size(), 2);
    EXPECT_EQ(R[1][0].Texts().at(2), Q("(-)"));

    Budget().SetIncludeOwnBudgetInDiscussion(false);
    static_cast<TOpponentBudget*>(Cur.Bill()->OpponentBudgets()->GetItem(1))->SetIncludeInDiscussion(false);
    const kr::test::TRTFDocument None = kr::test::RTFStructure(Rtf());
    EXPECT_TRUE(None.Rows().isEmpty());
    const auto Read = Book();
    ASSERT_NE(Read, nullptr);
    // A workbook must hold at least one sheet, so with nothing chosen it keeps a single one whose
    // first cell is empty.
    ASSERT_EQ(Read->Workbook().SheetCount(), 1);
    EXPECT_TRUE(Read->Workbook().Sheet(1).Value(1, 1).AsText().isEmpty());
}

TEST_F(PrecedentRZ, ThePhaseKindDecidesWhichFiguresAreShadedInEachScheme)
{
    ThreeReports();
    const TColor Yellow = Rgb(255, 255, 153), Amber = Rgb(255, 230, 153), Silver = Rgb(192, 192, 192);
    const TColor White = Rgb(255, 255, 255);
    // The expected fills of the claimed figures, the offered figures and the labels in each
    // scheme: grey keeps only the label shading, and black and white has none.
    const struct
    {
        TCostsBudgetColourType Type;
        TColor Claimed, Offered, Label;
    } Schemes[] = {{cbcColour, Yellow, Amber, Silver}, {cbcGrey, White, White, Silver}, {cbcBW, White, White, White}};
    for (const auto& C : Schemes) {
        Budget().SetColourType(C.Type);
        const std::string At = "scheme " + std::to_string(int(C.Type));
        const kr::test::TRTFDocument D = kr::test::RTFStructure(Rtf());
        // Cell shading in RTF is an index into the document's colour table. Index 0 means no
        // colour of its own, which is treated as white here.
        const auto Shade = [&](const TRTFRow& R, int Cell) {
            const int i = R.Cells.at(Cell).Shading;
            return i == 0 ? White : TColor(D.Colours.value(i));
        };
        // Gives an empty list if the third report is absent, so the size check reports it instead
        // of the test reading out of range.
        const QList<TRTFRow> W = Reports(D.Rows()).value(2);
        ASSERT_GE(W.size(), 12) << At;
        // The wordless opponent: pre-action (20), trial (120), then the
        // aggregates.
        const TRTFRow &PreAction = W[7], &Trial = W[8], &Interim = W[9];
        EXPECT_EQ(Shade(W[0], 1), C.Label) << At;
        EXPECT_EQ(Shade(W[0], 0), White) << At;
        // A pre-action phase has its claimed split shaded, cells 3 to 5, and its offered split,
        // cells 7 to 9, while its incurred cell stays white.
        for (int Cell : {3, 4, 5})
            EXPECT_EQ(Shade(PreAction, Cell), C.Claimed) << At << Cell;
        for (int Cell : {7, 8, 9})
            EXPECT_EQ(Shade(PreAction, Cell), C.Offered) << At << Cell;
        EXPECT_EQ(Shade(PreAction, 1), White) << At;
        // For the trial and the interim applications it is the other way round: the incurred cell
        // is shaded and the split cells stay white.
        for (const TRTFRow* Late : {&Trial, &Interim}) {
            EXPECT_EQ(Shade(*Late, 1), C.Claimed) << At;
            EXPECT_EQ(Shade(*Late, 3), White) << At;
            EXPECT_EQ(Shade(*Late, 8), White) << At;
        }
        EXPECT_EQ(Shade(Trial, 2), C.Claimed) << At;
        EXPECT_EQ(Shade(Trial, 6), C.Offered) << At;
        EXPECT_EQ(Shade(Trial, 11), C.Label) << At;

        const auto Read = Book();
        ASSERT_NE(Read, nullptr) << At;
        // Sheets are numbered from 1 in the order of the reports, so this is the report at index 2
        // above.
        const kr::TWorksheet& Sheet = Read->Workbook().Sheet(3);
        // An unfilled cell gives clNone, not white. Unlike in the RTF check, a cell expected to be
        // white must therefore carry a solid white fill.
        const auto Fill = [&](int Row, int Col) {
            const kr::TXLCellFormat F = Sheet.Format(Row, Col);
            return F.SolidFill ? F.FillColour : clNone;
        };
        EXPECT_EQ(Fill(1, 8), C.Label) << At;
        EXPECT_EQ(Fill(2, 1), C.Label) << At;
        EXPECT_EQ(Fill(6, 3), C.Claimed) << At;
        EXPECT_EQ(Fill(6, 7), C.Offered) << At;
        // RTF row r and cell c are row r + 1 and column c + 1 of the sheet, so this is cell 3 of
        // the pre-action row checked above.
        EXPECT_EQ(Fill(8, 4), C.Claimed) << At << " pre-action time";
        EXPECT_EQ(Fill(9, 4), White) << At;
        EXPECT_EQ(Fill(9, 2), C.Claimed) << At << " trial incurred";
        EXPECT_EQ(Fill(8, 2), White) << At;
        EXPECT_EQ(Fill(8, 12), C.Label) << At;
    }
}

// ---- Workbook ---------------------------------------------------------------------

TEST(PrecedentRZSheetNames, TypedNamesBecomeValidSheetNamesUniqueWithin31Characters)
{
    kr::TWorkbook Book;
    Book.NewFile(3);
    Book.Sheet(1).SetName(Q("Budget discussion"));
    Book.Sheet(2).SetName(Q("A B   x"));
    // Each forbidden character becomes a space and the ends are trimmed: in "A/B: [x]?" the colon,
    // the space and the bracket leave three spaces before the x. The last case has nothing left
    // and falls back to the default name. The first and third are asked for sheet 1, where neither
    // the name of a later sheet nor its own counts as taken.
    const struct
    {
        const char* Typed;
        int SheetNo;
        const char* Want;
    } Cases[] = {
        {"A/B: [x]?", 1, "A B   x"},
        {"Smith {A} \\ B", 3, "Smith {A}   B"},
        {"' * '", 1, "Budget discussion"},
    };
    for (const auto& C : Cases)
        EXPECT_EQ(TCBTemplate::UniqueSheetName(Book, C.SheetNo, Q(C.Typed)), Q(C.Want)) << C.Typed;
    // Taken by an earlier sheet, whatever the case: made unique.
    for (const char* Taken : {"budget DISCUSSION", "a/b: [x]?"}) {
        // Sheet 3 comes after both named sheets, so either name is a clash. The comparisons ignore
        // case because Excel does not tell sheet names apart by case.
        const QString Name = TCBTemplate::UniqueSheetName(Book, 3, Q(Taken));
        EXPECT_NE(Name.compare(Q("Budget discussion"), Qt::CaseInsensitive), 0) << Taken;
        EXPECT_NE(Name.compare(Q("A B   x"), Qt::CaseInsensitive), 0) << Taken;
    }
    const QString Long = TCBTemplate::UniqueSheetName(Book, 3, QString(40, u'x'));
    EXPECT_LE(Long.size(), 31);
}

TEST_F(PrecedentRZ, EachReportHasItsOwnSheetNamedAfterItsPartyWithItsOwnPrintArea)
{
    ThreeReports();
    // A second opponent without initials, and one named with characters a
    // sheet name cannot hold.
    Opponent(Q("..."), {{30, bptStandard, 1, 2, 0, ""}});
    // Opponents get their sheets in the order they are added, so the two added here become sheets
    // 4 and 5.
    Opponent(Q("A/B: [x]?"), {{30, bptStandard, 1, 2, 0, ""}});
    Budget().SetXLSFreezeDetailCols(true);
    const auto Read = Book();
    ASSERT_NE(Read, nullptr) << Prompts.Messages.join(u'|').toStdString();
    const kr::TWorkbook& W = Read->Workbook();
    ASSERT_EQ(W.SheetCount(), 5);
    EXPECT_EQ(W.ActiveSheet(), 1);
    ASSERT_FALSE(Budget().ReceivingPartiesBrief().isEmpty());
    EXPECT_EQ(W.Sheet(1).Name(), TCBTemplate::ValidSheetName(Budget().ReceivingPartiesBrief()))
        << Budget().ReceivingPartiesBrief().toStdString();
    EXPECT_NE(W.Sheet(1).Name(), Q("Budget discussion"));
    EXPECT_EQ(W.Sheet(2).Name(), Q("Smith {A}   B"));
    // An opponent whose name leaves nothing usable gets the default name. The next sheet falls
    // back to the same one, so it has to be given a different name that still starts with it.
    EXPECT_EQ(W.Sheet(3).Name(), Q("Budget discussion"));
    EXPECT_TRUE(W.Sheet(4).Name().startsWith(Q("Budget discussion"))) << W.Sheet(4).Name().toStdString();
    EXPECT_NE(W.Sheet(4).Name(), W.Sheet(3).Name());
    EXPECT_EQ(W.Sheet(5).Name(), Q("A B   x"));
    for (int i = 1; i <= 5; ++i) {
        const kr::TWorksheet& Sheet = W.Sheet(i);
        const std::string At = "sheet " + std::to_string(i);
        // The "Produced by" line ends the print area.
        int Last = 0;
        // Rows start at 1, so a Last of 0 means the closing line was not found within the first 99
        // rows.
        for (int r = 1; r < 100; ++r)
            if (Sheet.Value(r, 1).AsText() == kr::AppID())
                Last = r;
        ASSERT_GT(Last, 0) << At;
        const kr::TXLPageSetup& P = Sheet.PageSetup();
        // The area ends at column 12 and at the closing line; the breaks are set at the first
        // column and row beyond it.
        EXPECT_EQ(P.PrintArea, (kr::TXLRange{1, 1, Last, 12})) << At;
        EXPECT_EQ(P.ColumnBreaks, QList<int>{13}) << At;
        EXPECT_EQ(P.RowBreaks, QList<int>{Last + 1}) << At;
        EXPECT_TRUE(P.FitToPage) << At;
        EXPECT_EQ(P.PagesWide, 1) << At;
        // Zero pages tall leaves the height open: the sheet is scaled to one page wide and runs to
        // as many pages as its rows need.
        EXPECT_EQ(P.PagesTall, 0) << At;
        EXPECT_EQ(P.Header, Q("    ")) << At;
        // The general points row moves the phases and the frozen pane down.
        const bool Points = i == 2;
        const int First = Points ? 9 : 8;
        EXPECT_EQ(Sheet.FrozenRow(), First) << At;
        EXPECT_EQ(Sheet.FrozenColumn(), 2) << At;
        EXPECT_EQ(Sheet.Value(8, 1).AsText() == Q("General points"), Points) << At;
        // The total row stands seven rows above the closing line. Its sum must begin at the first
        // phase, row 9 on the sheet with general points, so that the points row is left out.
        const QString Column = Formula(Sheet, Last - 7, 2);
        EXPECT_TRUE(Column.startsWith(Q("=Sum(B%1:").arg(First))) << At << ' ' << Column.toStdString();
    }
    const QString Points = Q("Points {in braces} \\ and more");
    EXPECT_EQ(W.Sheet(2).Value(8, 2).AsText(), Points);
    // The sub-headings of row 7, the pound sign as written.
    const QStringList Heads{Q("Claimed"), Q("Time £"), Q("Counsel £"), Q("Disbs £"), Q("Offered"), Q("Time £"),
                            Q("Counsel £"), Q("Disbs £"), QString(), QString(), Q("Time (£)"), Q("Disbs")};
    // Column 3 is the first heading in the list. Columns 13 and 14 have headings too, although the
    // print area ends at column 12.
    for (int c = 3; c <= 14; ++c)
        EXPECT_EQ(W.Sheet(1).Value(7, c).AsText(), Heads[c - 3]) << c;
}

TEST_F(PrecedentRZ, TheSheetsFiguresAddUpToTheTotalsAndTheSummaryFollowsThem)
{
    ThreeReports();
    IncurInterimAndContingency(*Cur.Bill());
    const auto Read = Book();
    ASSERT_NE(Read, nullptr);
    const kr::TWorkbook& W = Read->Workbook();
    ASSERT_EQ(W.SheetCount(), 3);
    TCostsBudgetSchedules& S = Schedules();

    // The own sheet: a row per part but the aggregates; G a number only
    // when the offered total has no split.
    std::vector<TCostsBudgetPart*> Own;
    for (TCostsBudgetPart* P : Parts())
        if (!P->IsContingentOrInterim())
            Own.push_back(P);
    const kr::TWorksheet& Mine = W.Sheet(1);
    // Record that the parts included both a plain offered number and a formula; otherwise one
    // branch of the checks below could go untested.
    bool SawNumber = false, SawFormula = false;
    for (size_t i = 0; i < Own.size(); ++i) {
        const int r = 8 + int(i);
        const TCostsBudgetPart& P = *Own[i];
        EXPECT_DOUBLE_EQ(Shown(Mine, r, 2), P.IncurredTotal().ToDouble()) << r;
        EXPECT_EQ(Formula(Mine, r, 3), Q("=SUM(D%1:F%1)").arg(r));
        EXPECT_DOUBLE_EQ(Shown(Mine, r, 3), P.AnticipatedTotal().ToDouble()) << r;
        // A positive offered total whose components come to nothing is written as a number. In any
        // other case the cell is the sum of H to J, even where that differs from Offered().
        const bool Plain = P.Offered() > Currency() && OfferedSplit(P) == Currency();
        EXPECT_EQ(Formula(Mine, r, 7), Plain ? QString() : Q("=SUM(H%1:J%1)").arg(r)) << r;
        EXPECT_DOUBLE_EQ(Shown(Mine, r, 7), (Plain ? P.Offered() : OfferedSplit(P)).ToDouble()) << r;
        (Plain ? SawNumber : SawFormula) = true;
        // The last printed column adds up columns M and N, which lie outside the print area.
        EXPECT_EQ(Formula(Mine, r, 12), Q("=SUM(M%1:N%1)").arg(r));
        EXPECT_EQ(Mine.Value(r, 13).Number(), 0.0);
    }
    EXPECT_TRUE(SawNumber);
    EXPECT_TRUE(SawFormula);
    const int Interim = 8 + int(Own.size());
    EXPECT_EQ(Mine.Value(Interim, 1).AsText(), Q("Interim Applications"));
    EXPECT_DOUBLE_EQ(Shown(Mine, Interim, 3), S.PhaseKindFigure(bptInterimApp, u"AnticipatedTotal").ToDouble());
    EXPECT_EQ(Mine.Format(Interim + 1, 13).Bottom.LineType, xltThick);

    // The totals against the model's figures of each report.
    const std::vector<TCostsBudgetOpponentBudget*> O = Opponents();
    for (int i = 1; i <= 3; ++i) {
        const kr::TWorksheet& Sheet = W.Sheet(i);
        const std::string At = "sheet " + std::to_string(i);
        int Tr = 0;
        // Stops at the first match. A Tr of 0 means not found, as the search starts at row 8.
        for (int r = 8; r < 60 && !Tr; ++r)
            if (Sheet.Value(r, 1).AsText() == Q("Total budgeted costs"))
                Tr = r;
        ASSERT_GT(Tr, 0) << At;
        Currency Incurred, Claimed, Offered;
        if (i == 1) {
            Incurred = S.IncurredTotal();
            Claimed = S.AnticipatedTotal();
            // Added up by the same rule as the sheet's cells, not taken from TotalOffered(),
            // because a phase with a split counts by its components.
            for (TCostsBudgetPart* P : Own)
                Offered += P->Offered() > Currency() && OfferedSplit(*P) == Currency() ? P->Offered() : OfferedSplit(*P);
            for (TBudgetPhaseType K : {bptInterimApp, bptContingent})
                Offered += S.PhaseKindFigure(K, u"OfferedTotal");
        } else {
            // Sheet 1 is the own budget, so sheet 2 belongs to opponent 0 and sheet 3 to opponent
            // 1.
            TCostsBudgetOpponentBudget& T = *O[size_t(i - 2)];
            for (TCostsBudgetOpponentBudget* P : RowPhases(&T)) {
                Incurred += P->IncurredTotal();
                Claimed += P->AnticipatedTotal();
                Offered += P->Offered() > Currency() && OfferedSplit(*P) == Currency() ? P->Offered() : OfferedSplit(*P);
            }
            Incurred += T.InterimAppIncurredTotal() + T.ContingencyIncurredTotal();
            Claimed += T.InterimAppAnticipatedTotal() + T.ContingencyAnticipatedTotal();
            Offered += T.InterimAppOfferedTotal() + T.ContingencyOfferedTotal();
            EXPECT_NE(T.InterimAppIncurredTotal() + T.ContingencyIncurredTotal(), Currency()) << At;
            // The interim applications stand three rows above the total and the contingencies two.
            // The row between them and the total is not part of the sum.
            EXPECT_DOUBLE_EQ(Shown(Sheet, Tr - 3, 2), T.InterimAppIncurredTotal().ToDouble()) << At;
            EXPECT_DOUBLE_EQ(Shown(Sheet, Tr - 2, 2), T.ContingencyIncurredTotal().ToDouble()) << At;
        }
        const int First = i == 2 ? 9 : 8;
        for (int Col = 2; Col <= 10; ++Col) {
            // Turns a column number into its letter, 2 into B and 10 into J; this works for
            // single-letter columns only.
            const QString L(QChar(u'A' + Col - 1));
            EXPECT_EQ(Formula(Sheet, Tr, Col), Q("=Sum(%1%2:%1%3)").arg(L).arg(First).arg(Tr - 2)) << At;
        }
        EXPECT_DOUBLE_EQ(Shown(Sheet, Tr, 2), Incurred.ToDouble()) << At;
        EXPECT_DOUBLE_EQ(Shown(Sheet, Tr, 3), Claimed.ToDouble()) << At;
        EXPECT_DOUBLE_EQ(Shown(Sheet, Tr, 7), Offered.ToDouble()) << At;
        EXPECT_NE(Incurred, Currency()) << At;
        // The summary follows the totals.
        const int Sr = Tr + 2;
        EXPECT_EQ(Sheet.Value(Sr, 11).AsText(), Q("Post CCMC costs summary")) << At;
        const QString T = QString::number(Tr);
        const QString Grand1 = QString::number(Sr + 1), Grand2 = QString::number(Sr + 2);
        // Each summary cell with its formula and the value it must show. With the totals in row
        // 20, the summary starts in row 22, C23 is =B20, C24 is =C20 and C25 is =Sum(C23:C24). The
        // sum in column L comes to the incurred costs alone.
        const struct
        {
            int Row, Col;
            QString Fx;
            Currency Value;
        } Cells[] = {{Sr + 1, 3, Q("=B") + T, Incurred},
                     {Sr + 1, 7, Q("=B") + T, Incurred},
                     {Sr + 2, 3, Q("=C") + T, Claimed},
                     {Sr + 2, 7, Q("=G") + T, Offered},
                     {Sr + 3, 3, Q("=Sum(C%1:C%2)").arg(Grand1, Grand2), Incurred + Claimed},
                     {Sr + 3, 7, Q("=Sum(G%1:G%2)").arg(Grand1, Grand2), Incurred + Offered},
                     {Sr + 3, 12, Q("=Sum(L%1:L%2)").arg(Grand1, Grand2), Incurred}};
        for (const auto& C : Cells) {
            // The formula's text and its shown result are checked apart: a formula could be right
            // and its stored value stale, or the reverse.
            EXPECT_EQ(Formula(Sheet, C.Row, C.Col), C.Fx) << At << ' ' << C.Row << ':' << C.Col;
            EXPECT_DOUBLE_EQ(Shown(Sheet, C.Row, C.Col), C.Value.ToDouble()) << At << ' ' << C.Row << ':' << C.Col;
        }
    }
    // The own report leaves the report-of cell empty; an opponent's names
    // the receiving parties.
    EXPECT_TRUE(W.Sheet(1).Value(5, 2).AsText().isEmpty());
    EXPECT_EQ(W.Sheet(2).Value(5, 2).AsText(), Budget().ReceivingPartiesBrief());
    EXPECT_EQ(W.Sheet(2).Value(1, 11).AsText(), Q("Smith {A} \\ B"));
    // The height is reckoned in twentieths of a point, 500 plus 250 for each line of up to 150
    // characters, while RowHeight gives points. One line makes 750, or 37.5 points; dividing by
    // 20.0 keeps the half.
    const int PointsHeight = 500 + 250 * CountTextLines(Q("Points {in braces} \\ and more"), 150);
    EXPECT_EQ(W.Sheet(2).RowHeight(8), PointsHeight / 20.0);
}

TEST_F(PrecedentRZ, AnOfferedTotalWithoutASplitIsANumberAndWithOneTheirSum)
{
    OwnBudget();
    Budget().SetIncludeOwnBudgetInDiscussion(true);
    // One phase, offered 500 with no split, then with 100 of time as well.
    TOpponentBudget* OB = Opponent(Q("Quay plc"), {{30, bptStandard, 0, 900, 0, ""}});
    auto* Phase = static_cast<TCostsBudgetPhase*>(OB->Phases()->GetItem(0));
    Phase->SetOffered(Currency::FromPounds(500));
    // The offered total stays at 500 in both rounds. Once 100 of time is entered, the cell becomes
    // the sum of the split and shows 100, not 500.
    for (const auto& [Time, Fx, Shows] : {std::tuple{0, false, 500.0}, std::tuple{100, true, 100.0}}) {
        Phase->SetOfferedProfit(Currency::FromPounds(Time));
        const auto Read = Book();
        ASSERT_NE(Read, nullptr);
        const kr::TWorksheet& Sheet = Read->Workbook().Sheet(2);
        // This opponent has no general points, so its only phase is in row 8.
        EXPECT_EQ(Formula(Sheet, 8, 7), Fx ? Q("=SUM(H8:J8)") : QString()) << Time;
        EXPECT_DOUBLE_EQ(Shown(Sheet, 8, 7), Shows) << Time;
    }
}

} // namespace
