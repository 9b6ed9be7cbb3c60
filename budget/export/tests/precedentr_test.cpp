// The budget discussion reports of the version 4 and April 2019 Precedent H
// templates, read back: the revised RTF report's heading, its ten columns
// with each phase's seven figures against the built budget, the total row
// and the post-CCMC summary, its fills in each colour scheme, an opponent's
// parties and general points; version 4's RTF report and sheet with their
// headings, sums and the zero totals of a report without phases; the
// revised report's sheet with its heading block, formulas, summary and
// print settings; data text printed as typed in each.

#include "budget/export/tests/precedentrfixture.h"

namespace {

// ---- The revised report -----------------------------------------------------------

TEST_F(PrecedentR, TheRevisedReportEndsTheBudgetWithEachPhasesSevenFiguresTheTotalsAndTheSummary)
{
    OwnBudget();
    Budget().CMCDate()->SetDateStr(Q("05/06/2025"));
    Budget().SetIncludeBudgetDiscussions(true);
    // The raw text is kept because it is used twice: once with its line breaks removed, so that a
    // phrase the writer broke across lines can still be found, and once parsed into rows and
    // cells.
    const QString Rtf = ReadRtf("Real H");
    // The writer breaks its long lines; the text is the template's as it stands.
    EXPECT_TRUE(QString(Rtf).remove(u'\r').remove(u'\n').contains(
        Q("{\\b Precedent R - Budget discussion report: budgeted costs only.}")));
    const kr::test::TRTFDocument D = kr::test::RTFStructure(Rtf);
    // The indexes below follow the report's layout: R[0] to R[4] are the heading block, R[5] and
    // R[6] the two column heading rows, and the phases start at R[7].
    const QList<TRTFRow> R = FromTitle(D);
    TCostsBudgetSchedules& S = Schedules();
    // Seven rows above the phases, the total row and six rows under it. The highest index read
    // below is s + 5, which is 13 plus the part count, so this is the exact size the later lookups
    // need.
    ASSERT_GE(R.size(), 7 + S.PartCount() + 1 + 6);

    // The heading: no parties row in the own budget's report.
    EXPECT_EQ(R[0].Height, 300);
    EXPECT_EQ(R[1].Texts(), (QStringList{Q("Party:"), Budget().MainClientStatus(), QString(), Q("CCMC Date:"),
                                         Q("05/06/2025")}));
    // Edges are running right-hand positions, not widths: the last cell is 15850 - 14667 = 1183
    // wide, the same as the incurred column in the heading row further down (3353 - 2170).
    EXPECT_EQ(R[1].Edges(), (QList<int>{2170, 9268, 10451, 14667, 15850}));
    EXPECT_EQ(R[2].Texts().at(0), Q("Court:"));
    EXPECT_EQ(R[3].Texts().at(0), Q("Case Number"));
    EXPECT_EQ(R[4].Height, 100) << "the spacing row follows the case number";
    // The two heading rows, merged down where they span both.
    EXPECT_EQ(R[5].Edges(), (QList<int>{2170, 3353, 6902, 10451, 14667, 15850}));
    EXPECT_EQ(R[5].Texts(), (QStringList{Q("Phase"), Q("Incurred Costs"), Q("Budgeted costs claimed"),
                                         Q("Budgeted costs offered"), Q("Paying party comments on offers made"),
                                         Q("Budgeted costs ordered")}));
    EXPECT_EQ(R[6].Edges(), TenEdges);
    EXPECT_EQ(R[6].Texts().mid(2, 6), (QStringList{Q("Total"), Q("Time £"), Q("Disbs £"), Q("Total"), Q("Time £"),
                                                   Q("Disbs £")}));
    // The two rows number their cells differently. Claimed and offered are one cell each in R[5]
    // but three each in R[6], so cells 4 and 5 above (comments, ordered) stand over cells 8 and 9
    // below. An 'f' cell starts a vertical merge and an 'm' cell continues it.
    for (int c : {0, 1, 4, 5})
        EXPECT_EQ(R[5].Cells[c].VMerge, 'f') << c;
    for (int c : {0, 1, 8, 9})
        EXPECT_EQ(R[6].Cells[c].VMerge, 'm') << c;

    // Every part a row, the interim application and the contingency too.
    QList<int32_t> Listed;
    for (int i = 0; i < S.PartCount(); ++i) {
        const TRTFRow& Row = R[7 + i];
        auto* Part = static_cast<TCostsBudgetPart*>(S.Part(i));
        // Phase IDs are collected in passing, so that after the loop the added phases can be
        // looked up wherever they stand in the order.
        Listed << Part->Phase();
        EXPECT_EQ(Row.Edges(), TenEdges) << i;
        EXPECT_EQ(Row.Height, 500) << i;
        const QStringList T = Row.Texts();
        EXPECT_EQ(T[0], Part->Description()) << i;
        // Listed in the order of the printed columns 2 to 8: incurred, then total, time and
        // disbursements claimed, then the same three offered. The loop pairs them by position, so
        // a changed column order must be followed here.
        const Currency Want[] = {Part->IncurredTotal(), Part->AnticipatedTotal(), Part->AnticipatedProfit(),
                                 Part->AnticipatedDisbs(), Part->Offered(), Part->OfferedProfit(),
                                 Part->OfferedDisbs()};
        for (int c = 0; c < 7; ++c) {
            // A zero figure has to pass both checks: Amount must read the cell as 0, and the raw
            // cell must hold a single space instead of a printed zero.
            EXPECT_DOUBLE_EQ(Amount(T[1 + c]), Want[c].ToDouble()) << i << " column " << 2 + c;
            if (Want[c].IsZero())
                EXPECT_EQ(Raw(Row.Cells[1 + c]), Q(" ")) << i << " column " << 2 + c;
        }
        EXPECT_EQ(T[8], Part->Discussion()) << i;
        EXPECT_EQ(Raw(Row.Cells[9]), Q(" ")) << "the ordered cell is left for the court";
        // The first two numbers are the left and right lines. The heavy 30 falls on the left of
        // the first column and the right of the last, so the rows together draw the table's outer
        // frame.
        EXPECT_EQ(Borders(Row.Cells[0]), (std::vector<int>{30, 15, 15, 15})) << i;
        EXPECT_EQ(Borders(Row.Cells[9]), (std::vector<int>{15, 30, 15, 15})) << i;
    }
    for (int32_t ID : AddedIDs)
        EXPECT_TRUE(Listed.contains(ID)) << ID;

    const TRTFRow& Total = R[7 + S.PartCount()];
    EXPECT_EQ(Total.Texts().at(0), Q("Total"));
    // These come from the schedules' own totals and are not added up from the rows above, so the
    // printed total row is held to the model. The order matches the phase columns.
    const Currency Totals[] = {S.IncurredTotal(), S.AnticipatedTotal(), S.AnticipatedProfit(), S.AnticipatedDisbs(),
                               S.TotalOffered(),  S.OfferedProfit(),    S.OfferedDisbs()};
    for (int c = 0; c < 7; ++c)
        EXPECT_DOUBLE_EQ(Amount(Total.Texts().at(1 + c)), Totals[c].ToDouble()) << "column " << 2 + c;
    EXPECT_EQ(Borders(Total.Cells[0]), (std::vector<int>{30, 15, 30, 30}));
    // The comments and ordered columns carry no total.
    EXPECT_EQ(Total.Texts().mid(8), (QStringList{QString(), QString()}));

    // The summary: incurred under both, the budgets, the grand totals.
    const qsizetype s = 7 + S.PartCount() + 1;
    EXPECT_EQ(R[s + 1].Text(), Q("Total of budgeted and incurred costs"));
    EXPECT_EQ(R[s + 2].Text(), Q("Claimed Offered Post CCMC costs summary"));
    // The printed texts of the total row are reused as the expected summary texts, so the two
    // places must agree to the character, not just in value. Cells 1, 2 and 5 are incurred,
    // claimed total and offered total.
    const QString Ti = Total.Texts().at(1), Tc = Total.Texts().at(2), To = Total.Texts().at(5);
    // The grand totals appear nowhere in the table above, so their expected text has to be
    // formatted here.
    const QString Grand[] = {FormatMoneyPattern(S.IncurredTotal() + S.AnticipatedTotal(), Q("xx.oo"), 0),
                             FormatMoneyPattern(S.IncurredTotal() + S.TotalOffered(), Q("xx.oo"), 0)};
    // Eight cells a row, with empty spacers between the figures. Incurred stands under both
    // claimed and offered, since it is added to either budget, while the last cell, next to the
    // ordered labels, stays empty.
    const QStringList Want[] = {
        {Q("Incurred"), QString(), Ti, QString(), Ti, QString(), Q("Incurred"), QString()},
        {Q("Budgeted"), QString(), Tc, QString(), To, QString(), Q("Budgeted sum ordered"), QString()},
        {Q("Total"), QString(), Grand[0], QString(), Grand[1], QString(), Q("Total"), QString()}};
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(R[s + 3 + k].Texts(), Want[k]) << k;
    EXPECT_EQ(Borders(R[s + 5].Cells[2]), (std::vector<int>{30, 30, 30, 30})) << "the grand totals boxed heavy";
    EXPECT_EQ(Borders(R[s + 4].Cells[2]), (std::vector<int>{15, 15, 15, 15}));
}

TEST_F(PrecedentR, EachRevisedReportBeginsAPageOfItsOwn)
{
    OwnBudget();
    Smith();
    Budget().SetIncludeBudgetDiscussions(true);
    // After the budget: a page break, then the report.
    const kr::test::TRTFDocument Appended = kr::test::RTFStructure(ReadRtf("Real H"));
    // The report is looked for in the last section, because the budget comes before it in the same
    // document.
    const std::vector<kr::test::TRTFBlock>& Body = Appended.Sections.back().Body;
    const auto Title = TitleBlock(Body);
    ASSERT_NE(Title, Body.end());
    // A title at the very start would mean that no budget was written before it, and the page
    // break check below would then prove nothing about appending.
    ASSERT_NE(Title, Body.begin());
    EXPECT_TRUE(Title->BeginsPage());
    // Stand alone: the own budget's and the opponent's, the first on the
    // section's first page.
    Budget().SetIncludeOwnBudgetInDiscussion(true);
    TCostsBudgetTemplatev3* T = Built("Real H");
    ASSERT_NE(T, nullptr);
    // The writers are set up before the export, and the bytes are read from them afterwards; the
    // export itself returns no document here.
    kr::test::TReportWriters Writers;
    Budget().SetWantDiscussionStandalone(true);
    T->RTFExport(&Budget());
    const kr::test::TRTFDocument D = kr::test::RTFStructure(QString::fromLatin1(Writers.RTF.RTFBytes()));
    const QList<TRTFRow> Rows = D.Rows();
    // Two titles, one for the own budget and one for Smith, with a single page break between them.
    // A second break would mean that the first report had been pushed off the section's first
    // page.
    EXPECT_EQ(std::count_if(Rows.begin(), Rows.end(), [](const TRTFRow& R) { return R.Text() == RevisedTitle; }), 2);
    EXPECT_EQ(Rows.front().Text(), RevisedTitle);
    EXPECT_EQ(D.PageBreaks, 1);
}

// The report's last two phases, its totals and the post-CCMC summary under
// them go to a page together: they begin a table of their own (after the
// hidden paragraph between tables) and keep, row by row, with the next up
// to the summary's last row, so the summary never stands alone on a page.
TEST_F(PrecedentR, TheRevisedReportsLastPhasesTotalsAndSummaryKeepTogether)
{
    OwnBudget();
    Budget().SetIncludeBudgetDiscussions(true);
    const kr::test::TRTFDocument D = kr::test::RTFStructure(ReadRtf("Real H"));
    const std::vector<kr::test::TRTFBlock>& Body = D.Sections.back().Body;
    const auto Title = TitleBlock(Body);
    // The summary also has a row that begins with "Total". The test on the ten column edges passes
    // over it, as that row has eight cells, so this finds the table's own total row.
    const auto Total = std::find_if(Title, Body.end(), [](const kr::test::TRTFBlock& B) {
        return B.IsRow && B.Row.Edges() == TenEdges && B.Row.Texts().at(0) == Q("Total");
    });
    ASSERT_NE(Total, Body.end());
    // Total[-4] is read below, so the total row must stand at least four blocks after the title.
    ASSERT_GE(Total - Title, 4);
    // Counting back from the total row, -1 and -2 are the last two phases, -3 is the paragraph
    // that separates the tables, and -4 is the last phase of the table before.
    EXPECT_FALSE(Total[-3].IsRow) << "a table of its own begins two phases before the totals";
    EXPECT_TRUE(Total[-4].IsRow && !Total[-4].Row.KeepWithNext) << "the phases before stay free";
    QStringList Kept;
    for (auto B = Total - 2; B != Body.end(); ++B) {
        ASSERT_TRUE(B->IsRow);
        // The first row that does not keep with the next closes the block. It is not added to
        // Kept, so a grand totals row that wrongly kept on would show up as an extra entry in the
        // comparison after the loop.
        if (!B->Row.KeepWithNext) {
            EXPECT_EQ(B->Row.Texts().at(0), Q("Total")) << "the summary's grand totals row ends the block";
            break;
        }
        Kept << B->Row.Texts().at(0);
    }
    // The first two entries are the names of the last two phases, which depend on the budget and
    // are skipped. The three empty texts are the rows between the total and the figures, whose
    // first cells are blank.
    EXPECT_EQ(Kept.mid(2), (QStringList{Q("Total"), QString(), QString(), QString(), Q("Incurred"), Q("Budgeted")}));
}

TEST_F(PrecedentR, TheRevisedReportsFillsFollowTheColourScheme)
{
    OwnBudget();
    const TColor Grey = Rgb(192, 192, 192), Silver = Rgb(217, 217, 217);
    struct TCase
    {
        TCostsBudgetColourType Type;
        TColor Heading, Claimed, Offered, Ordered;
    } Cases[] = {{cbcColour, Silver, Rgb(255, 255, 153), Rgb(255, 230, 153), Silver},
                 {cbcGrey, Grey, White, White, Grey},
                 {cbcBW, White, White, White, White}};
    // The colour type is set on the budget before the report is written, since the fills are
    // chosen while writing. Each scheme therefore gets a fresh report.
    for (const TCase& C : Cases) {
        Budget().SetColourType(C.Type);
        const kr::test::TRTFDocument D = Report("Real H", nullptr, -1);
        const QList<TRTFRow> R = FromTitle(D);
        ASSERT_GE(R.size(), 8) << C.Type;
        const auto Fills = [&](const TRTFRow& Row) {
            std::vector<TColor> Out;
            for (const TRTFCell& Cell : Row.Cells)
                Out.push_back(Shade(D, Cell));
            return Out;
        };
        const TColor H = C.Heading, Cl = C.Claimed, Of = C.Offered, Or = C.Ordered, W = White;
        using V = std::vector<TColor>;
        // The white cell in the middle is the spacer between the party and the date; the labels
        // and values around it take the heading fill.
        EXPECT_EQ(Fills(R[1]), (V{H, H, W, H, H})) << C.Type;
        EXPECT_EQ(Fills(R[2]), (V{H, H, W})) << C.Type;
        // The comments heading takes the offered fill, because the comments are about the offers.
        // In the next row the claimed and offered fills repeat over their three columns.
        EXPECT_EQ(Fills(R[5]), (V{W, W, Cl, Of, Of, Or})) << C.Type;
        EXPECT_EQ(Fills(R[6]), (V{W, W, Cl, Cl, Cl, Of, Of, Of, Of, Or})) << C.Type;
        // In a phase row just the two total columns and the ordered column are filled; the time
        // and disbursement columns and the comments stay white.
        EXPECT_EQ(Fills(R[7]), (V{W, W, Cl, W, W, Of, W, W, W, Or})) << C.Type;
        // The column heading row also holds "Incurred Costs", but its text starts with "Phase", so
        // asking for the start of the text lands on the summary's row.
        const qsizetype Post = std::find_if(R.begin(), R.end(), [](const TRTFRow& Row) {
                                   return Row.Text().startsWith(Q("Incurred"));
                               }) - R.begin();
        ASSERT_LT(Post, R.size()) << C.Type;
        EXPECT_EQ(Fills(R[Post]), (V{W, W, Cl, W, Of, W, W, Or})) << C.Type;
    }
    // Versions 3 and 4 keep their offered colour and their title band.
    Budget().SetColourType(cbcColour);
    // The loop above ends in black and white, where these colours could not be told apart from the
    // others, so the colour type is set back to colour first.
    for (const char* Template : {"Test H", "Real H4"}) {
        TCostsBudgetTemplatev3* T = Built(Template);
        ASSERT_NE(T, nullptr) << Template;
        EXPECT_EQ(T->OfferedColour(), Rgb(236, 203, 202)) << Template;
        EXPECT_EQ(T->DiscussionShading(), Rgb(176, 221, 127)) << Template;
    }
}

TEST_F(PrecedentR, AnOpponentsRevisedReportHasItsPartiesGeneralPointsAndSpacesForEmptyFigures)
{
    OwnBudget();
    Parties("Ann {Claimant}", "Bob \\ Co");
    Smith();
    // The report of the opponent, from the built totals.
    TCostsBudgetTemplatev3* T = Built("Real H");
    ASSERT_NE(T, nullptr);
    // The opponent's totals read on the next line exist once the template has been built, so Built
    // has to come before any use of Totals(0).
    ASSERT_EQ(Schedules().OpponentBudgetTotals()->Count(), 1);
    TCostsBudgetOpponentBudget* O = Totals(0);
    QList<TRTFRow> R;
    {
        // The writers live in a block of their own so that they are gone before the second set is
        // made for the own budget's report below; only the parsed rows are kept.
        kr::test::TReportWriters Writers;
        T->RTFBudgetDiscussion(&Budget(), O, 1);
        R = FromTitle(kr::test::RTFStructure(QString::fromLatin1(Writers.RTF.RTFBytes())));
    }
    // An opponent's report has two rows more than the own budget's: the parties row at 4, which
    // moves the column headings to 6 and 7, and the general points at 8. Its phases therefore
    // start at 9 instead of 7.
    ASSERT_GE(R.size(), 9 + O->Phases()->Count());
    EXPECT_EQ(R[1].Texts().at(1), Q("Smith {A} \\ B"));
    EXPECT_EQ(R[4].Texts(), (QStringList{Q("Parties"), Budget().ShortParties(), QString()}));
    EXPECT_TRUE(Budget().ShortParties().contains(u'{'));
    // General points, though there are none, then the phases in order.
    EXPECT_EQ(R[8].Edges(), (QList<int>{2170, 14667, 15850}));
    EXPECT_EQ(R[8].Texts().at(0), Q("General Points"));
    EXPECT_EQ(R[8].Texts().at(1), QString());
    int Row = 9;
    for (int i = 0; i < O->Phases()->Count(); ++i) {
        auto* E = static_cast<TCostsBudgetOpponentBudget*>(O->Phases()->GetItem(i));
        // Row moves on before the checks, so the number printed with a failure is one more than
        // the row's index. After the loop it points at the total row.
        const TRTFRow& P = R[Row++];
        EXPECT_EQ(P.Texts().at(0), E->Description());
        EXPECT_DOUBLE_EQ(Amount(P.Texts().at(1)), E->IncurredTotal().ToDouble()) << Row;
        EXPECT_DOUBLE_EQ(Amount(P.Texts().at(2)), E->AnticipatedTotal().ToDouble()) << Row;
        EXPECT_DOUBLE_EQ(Amount(P.Texts().at(6)), E->OfferedProfit().ToDouble()) << Row;
        EXPECT_EQ(P.Texts().at(8), E->Discussion()) << Row;
        // A phase with nothing claimed must have a space in each cell from incurred to comments,
        // as an empty cell and a blank one are told apart by the raw text.
        if (E->NetTotal().IsZero())
            for (int c = 1; c <= 8; ++c)
                EXPECT_EQ(Raw(P.Cells[c]), Q(" ")) << "an empty phase's cells hold a space, column " << c + 1;
    }
    EXPECT_EQ(R[9].Texts().at(8), Q("\\par{x}"));
    const TRTFRow& Total = R[Row];
    EXPECT_EQ(Total.Texts().at(0), Q("Total"));
    EXPECT_DOUBLE_EQ(Amount(Total.Texts().at(2)), O->AnticipatedTotal().ToDouble());
    // A fixed figure beside the model's own: if the model dropped one of these phases, the report
    // would still agree with it, and only this line would fail.
    EXPECT_DOUBLE_EQ(Amount(Total.Texts().at(2)), 1600.0) << "the interim application and contingency count";
    // Empty totals are written as they come.
    EXPECT_EQ(Raw(Total.Cells[7]), QString()) << "no offered disbursements";

    // The own budget's report of a stand-alone export (index 0) has no
    // parties row in RTF.
    kr::test::TReportWriters Writers;
    // Without an opponent, the index tells the cases apart: 0 is the own budget within a
    // stand-alone export, -1 the report appended to the budget. Row 4 is then the spacing row,
    // where an opponent's report has its parties.
    T->RTFBudgetDiscussion(&Budget(), nullptr, 0);
    const QList<TRTFRow> Own = FromTitle(kr::test::RTFStructure(QString::fromLatin1(Writers.RTF.RTFBytes())));
    ASSERT_GE(Own.size(), 6);
    EXPECT_EQ(Own[4].Height, 100);
    EXPECT_FALSE(Own[5].Texts().contains(Q("General Points")));
}

// ---- The revised report's sheet ----------------------------------------------------

// The looks of a cell that decide how the report reads.
std::vector<int> Lines(const kr::TXLCellFormat& F)
{
    // The order is left, right, top, bottom; the expected vectors below rely on it.
    return {int(F.Left.LineType), int(F.Right.LineType), int(F.Top.LineType), int(F.Bottom.LineType)};
}

TEST_F(PrecedentR, TheRevisedSheetOfAnOpponentHasItsHeadingGeneralPointsFormulasAndSummary)
{
    OwnBudget();
    Parties("Ann {Claimant}", "Bob \\ Co");
    TOpponentBudget* S = Smith();
    // Two lines on purpose: the height of row 9 checked below is worked out from the number of
    // lines.
    S->SetPreliminaryPoints(Q("First point\r\nSecond point"));
    Budget().SetIncludeOwnBudgetInDiscussion(true);
    Budget().SetXLSFreezeDetailCols(true);
    auto* T = dynamic_cast<TCostsBudgetTemplatev3*>(Write("Real H", edtXLS, Q("budget.xlsx")));
    ASSERT_NE(T, nullptr);
    TCostsBudgetOpponentBudget* O = Totals(0);
    ASSERT_EQ(O->Phases()->Count(), 4);
    // An offer entered only as a total (the empty phase) keeps its figure.
    auto* Empty = static_cast<TCostsBudgetOpponentBudget*>(O->Phases()->GetItem(1));
    // The offer is changed after Write has built the totals and before XLSExport writes the sheet.
    // The 75 expected in F11 shows that the export uses the totals as they stand; rebuilding them
    // there would lose it.
    Empty->SetOffered(Currency::FromPounds(75));
    kr::test::TReportWriters Writers;
    Budget().SetWantDiscussionStandalone(true);
    T->XLSExport(&Budget(), false);
    const kr::TWorkbook& Book = Writers.XLS.Workbook();
    // The own budget comes first and Smith second, so the sheet examined from here on is number 2.
    ASSERT_EQ(Book.SheetCount(), 2);
    const kr::TWorksheet& W = Book.Sheet(2);

    // The heading block, with the parties row: the table's headings at
    // rows 7 and 8.
    EXPECT_EQ(W.Value(1, 1).Text(), Q("Precedent R: Budget discussion report"));
    EXPECT_EQ(W.Format(1, 1).FontSize, 12);
    EXPECT_EQ(W.RowHeight(1), 20.0);
    const QStringList Labels{Q("Party:"), Q("Court:"), Q("Case number:"), Q("Parties:")};
    for (int r = 2; r <= 5; ++r)
        EXPECT_EQ(W.Value(r, 1).Text(), Labels[r - 2]) << r;
    EXPECT_EQ(W.Value(2, 2).Text(), Q("Smith {A} \\ B"));
    EXPECT_EQ(W.Value(2, 9).Text(), Q("CMC Date:"));
    EXPECT_EQ(W.Value(5, 2).Text(), Budget().ShortParties());
    EXPECT_EQ(W.Value(7, 1).Text(), Q("Phase"));
    EXPECT_EQ(W.Value(7, 11).Text(), Q("Judge's comments / sums allowed"));
    EXPECT_EQ(W.Value(8, 4).Text(), QString::fromUtf8("Time \xc2\xa3"));
    EXPECT_EQ(W.Value(8, 12).Text(), QString::fromUtf8("Disbs \xc2\xa3"));
    // A range is given as top, left, bottom, right: {7, 3, 7, 5} is C7:E7, the claimed heading
    // over its three columns, and {7, 1, 8, 1} is A7:A8, a heading that spans both rows.
    for (const kr::TXLRange& M : {kr::TXLRange{1, 1, 1, 12}, kr::TXLRange{2, 2, 2, 7}, kr::TXLRange{7, 3, 7, 5},
                                  kr::TXLRange{7, 11, 7, 12}, kr::TXLRange{7, 1, 8, 1}, kr::TXLRange{7, 10, 8, 10},
                                  kr::TXLRange{9, 2, 9, 9}})
        EXPECT_TRUE(W.Merges().contains(M)) << M.Top << ' ' << M.Left;
    EXPECT_EQ(W.DroppedMerges(), QList<kr::TXLDroppedMerge>());

    // The general points at row 9, as high as their lines ask.
    EXPECT_EQ(W.Value(9, 1).Text(), Q("General Points"));
    EXPECT_EQ(W.Value(9, 2).Text(), Q("First point\r\nSecond point"));
    // Two lines of text plus two spare, at 250 each, make 1000, and divided by 20 that is a height
    // of 50.
    EXPECT_EQ(W.RowHeight(9), (2 + 2) * 250 / 20.0);
    // C9 lies under the merged general points but still holds a number, which matters because the
    // column totals start at row 9.
    EXPECT_EQ(W.Value(9, 3).Kind(), kr::TXLValueKind::Number);

    // The phases at rows 10 to 13: C sums a split claim; F sums a split
    // offer, keeps an offer entered only as a total, and sums an empty one.
    const QStringList OfferFormulas{Q("=G10+H10"), QString(), Q("=G12+H12"), Q("=G13+H13")};
    for (int i = 0; i < 4; ++i) {
        const int r = 10 + i;
        auto* E = static_cast<TCostsBudgetOpponentBudget*>(O->Phases()->GetItem(i));
        EXPECT_EQ(W.Value(r, 1).Text(), E->Description()) << r;
        EXPECT_EQ(Shown(W, r, 2), E->IncurredTotal().ToDouble()) << r;
        // A claim without a split is written as a plain number, since a formula over two empty
        // cells would show 0 whatever the total is. Otherwise C adds D and E, and its cached
        // result must still be the model's total.
        if (E->AnticipatedProfit().IsZero() && E->AnticipatedDisbs().IsZero())
            EXPECT_EQ(W.Value(r, 3).Kind(), kr::TXLValueKind::Number) << r;
        else
            EXPECT_EQ(Formula(W, r, 3), Q("=D%1+E%1").arg(r));
        EXPECT_EQ(Shown(W, r, 3), E->AnticipatedTotal().ToDouble()) << r;
        EXPECT_EQ(Formula(W, r, 6), OfferFormulas[i]) << r;
        EXPECT_EQ(W.Value(r, 9).Text(), E->Discussion()) << r;
        for (int c = 10; c <= 12; ++c)
            EXPECT_EQ(W.Value(r, c).Kind(), kr::TXLValueKind::Number) << r << c;
    }
    EXPECT_EQ(Shown(W, 11, 6), 75.0);
    // The thick lines fall on the left of column A and the right of column J, which are the outer
    // columns of the printed area; K and L lie beyond it.
    EXPECT_EQ(Lines(W.Format(10, 1)), (std::vector<int>{int(xltThick), int(xltThin), int(xltThin), int(xltThin)}));
    EXPECT_EQ(Lines(W.Format(10, 10)), (std::vector<int>{int(xltThin), int(xltThick), int(xltThin), int(xltThin)}));

    // The total row at 14 sums rows 9 to 13, with no total for K and L;
    // its cached figures are the model's.
    EXPECT_EQ(W.Value(14, 1).Text(), Q("Total"));
    const char Cols[] = "BCDEFGHJ";
    for (char Col : Cols)
        if (Col)
            EXPECT_EQ(Formula(W, 14, Col - 'A' + 1), Q("=Sum(") + Col + Q("9:") + Col + Q("13)")) << Col;
    EXPECT_EQ(Formula(W, 14, 11), QString());
    EXPECT_EQ(Formula(W, 14, 12), QString());
    EXPECT_EQ(Shown(W, 14, 2), O->IncurredTotal().ToDouble());
    EXPECT_EQ(Shown(W, 14, 3), O->AnticipatedTotal().ToDouble());

    // The summary: row 16 refers to B14, row 18 adds rows 16 and 17.
    EXPECT_EQ(W.Value(17, 9).Text(), Q("Post CCMC Costs Summary"));
    // Incurred costs go under claimed and under ordered alike, both taken from B14. Rows 18, 19
    // and 20 are incurred, budgeted and their sum, so C20 adds C18 and C19.
    EXPECT_EQ(Formula(W, 18, 3), Q("=B14"));
    EXPECT_EQ(Formula(W, 18, 10), Q("=B14"));
    EXPECT_EQ(Formula(W, 19, 3), Q("=C14"));
    EXPECT_EQ(Formula(W, 19, 6), Q("=F14"));
    EXPECT_EQ(Formula(W, 19, 10), Q("=J14"));
    EXPECT_EQ(Formula(W, 20, 3), Q("=C18+C19"));
    EXPECT_EQ(Formula(W, 20, 6), Q("=F18+F19"));
    EXPECT_EQ(Shown(W, 20, 3), (O->IncurredTotal() + O->AnticipatedTotal()).ToDouble());
    EXPECT_TRUE(W.Merges().contains(kr::TXLRange{17, 9, 17, 10}));

    // Printed to column J, one page wide; panes frozen at B9.
    const kr::TXLPageSetup& PS = W.PageSetup();
    // The area ends seven rows below the total row, 14 + 7 = 21, and at column J, which leaves out
    // K and L. Both breaks fall just past it, at row 22 and column 11.
    EXPECT_EQ(PS.PrintArea, (kr::TXLRange{1, 1, 21, 10}));
    EXPECT_EQ(PS.ColumnBreaks, QList<int>{11});
    EXPECT_EQ(PS.RowBreaks, QList<int>{22});
    EXPECT_TRUE(PS.FitToPage);
    EXPECT_EQ(PS.PagesWide, 1);
    // With fit to page on, zero pages tall sets no limit on the height, so a long report runs on
    // over more pages while its width is held to one.
    EXPECT_EQ(PS.PagesTall, 0);
    EXPECT_TRUE(PS.Landscape);
    EXPECT_EQ(PS.PaperSize, 9);
    EXPECT_TRUE(W.HideGridLines());
    EXPECT_EQ(W.FrozenRow(), 9);
    EXPECT_EQ(W.FrozenColumn(), 2);
    EXPECT_EQ(W.HideZeros(), Budget().XLSHideZeroes());
    // Widths are compared as a ratio, so the check does not depend on the unit in which the sheet
    // keeps them.
    EXPECT_DOUBLE_EQ(W.ColumnWidth(9) / W.ColumnWidth(1), 11000.0 / 6100.0);

    // The own budget's sheet of the stand-alone export: the parties row
    // too, no general points; F keeps a part's offer when it has no split,
    // even a zero one.
    const kr::TWorksheet& Own = Book.Sheet(1);
    EXPECT_EQ(Own.Value(5, 1).Text(), Q("Parties:"));
    // The parties row puts the column headings at 7 and 8, and with no general points the parts
    // begin at row 9, where an opponent's sheet has its points.
    int Row = 9;
    for (TCostsBudgetPart* P : Parts()) {
        EXPECT_EQ(Own.Value(Row, 1).Text(), P->Description()) << Row;
        // One non-zero half is enough to make a split. F is then the formula and must equal the
        // two halves; otherwise it is the part's own offer as a number.
        const bool Split = !P->OfferedProfit().IsZero() || !P->OfferedDisbs().IsZero();
        EXPECT_EQ(Formula(Own, Row, 6), Split ? Q("=G%1+H%1").arg(Row) : QString()) << Row;
        EXPECT_EQ(Shown(Own, Row, 6), (Split ? P->OfferedProfit() + P->OfferedDisbs() : P->Offered()).ToDouble())
            << Row;
        ++Row;
    }
    EXPECT_EQ(Own.Value(Row, 1).Text(), Q("Total"));
    EXPECT_EQ(Shown(Own, Row, 2), Schedules().IncurredTotal().ToDouble());
    EXPECT_EQ(Shown(Own, Row, 3), Schedules().AnticipatedTotal().ToDouble());
    ExpectSoundSheets(Book, "revised sheet");
}

TEST_F(PrecedentR, TheRevisedSheetAppendedToTheBudgetHasNoPartiesAndEmptyReportsTotalZero)
{
    // Appended to the budget's workbook (index -1): no parties row, the
    // phases from row 8; panes left alone when the budget does not ask.
    OwnBudget();
    Budget().SetIncludeBudgetDiscussions(true);
    Budget().SetXLSFreezeDetailCols(false);
    auto* T = dynamic_cast<TCostsBudgetTemplatev3*>(Write("Real H", edtXLS, Q("budget.xlsx")));
    ASSERT_NE(T, nullptr);
    // The full report has to be checked first, because clearing the schedules cannot be undone
    // within the test. The template is not written again, so the second pass exports the same
    // budget with its parts gone.
    for (bool Empty : {false, true}) {
        if (Empty)
            Schedules().Clear();
        kr::test::TReportWriters Writers;
        T->XLSExport(&Budget(), false);
        const kr::TWorkbook& Book = Writers.XLS.Workbook();
        // The report is the workbook's last sheet, after those of the budget.
        const kr::TWorksheet& D = Book.Sheet(Book.SheetCount());
        EXPECT_EQ(D.Value(4, 1).Text(), Q("Case number:")) << Empty;
        EXPECT_EQ(D.Value(5, 1).Text(), QString()) << Empty;
        EXPECT_EQ(D.Value(6, 1).Text(), Q("Phase")) << Empty;
        EXPECT_EQ(D.FrozenRow(), 0) << Empty;
        // Without parts the total row moves up to row 8, straight under the headings, where the
        // first phase would have been.
        const int Total = 8 + (Empty ? 0 : Schedules().PartCount());
        ASSERT_EQ(D.Value(Total, 1).Text(), Q("Total")) << Empty;
        for (int c : {2, 3, 4, 5, 6, 7, 8, 10}) {
            // With no phases the range would run from row 8 back to row 7. A spreadsheet reads
            // that as rows 7 to 8, which takes in the total cell itself, so a plain number must
            // stand there instead of a circular sum.
            if (Empty)
                EXPECT_EQ(D.Value(Total, c).Kind(), kr::TXLValueKind::Number) << c;
            else
                EXPECT_EQ(Formula(D, Total, c), Q("=Sum(%1:%2)").arg(CellReference(8, c), CellReference(Total - 1, c)))
                    << c;
        }
        const Currency Grand = Schedules().IncurredTotal() + Schedules().AnticipatedTotal();
        // Six rows under the total is the grand total of incurred and claimed costs. Grand is read
        // again in each pass, but the empty report is held to a literal zero.
        EXPECT_EQ(Shown(D, Total + 6, 3), Empty ? 0.0 : Grand.ToDouble()) << Empty;
        EXPECT_EQ(D.PageSetup().PrintArea, (kr::TXLRange{1, 1, Total + 7, 10})) << Empty;
        EXPECT_EQ(SelfReferences(D), QStringList()) << Empty;
    }
}

TEST_F(PrecedentR, TheRevisedSheetsRowHeightsFollowThePartiesAndTheGeneralPoints)
{
    // A parties text over 76 characters stands 500 high; general points
    // grow a row by 250 a line, held to the tallest row a sheet keeps.
    struct TCase
    {
        int PartiesLength, PointLines;
        double PartiesHeight, PointsHeight;
    };
    // The first two cases sit on either side of the limit: 76 characters set no height, 77 do. The
    // heights of the points are lines plus two, times 250, over 20: 3 lines give 62.5, and 60
    // lines would give 775, so the sheet's maximum applies.
    const TCase Cases[] = {{76, 1, 0, 750 / 20.0}, {77, 3, 500 / 20.0, 1250 / 20.0},
                           {77, 60, 500 / 20.0, kr::TWorksheet::MaxRowHeight}};
    // The short parties text is the names joined, so its length follows
    // the claimant's name.
    Parties("A", "B");
    // Measured with a claimant's name of one letter, so the rest of the text, whatever joins the
    // names, is Base - 1 characters long.
    const qsizetype Base = Budget().ShortParties().size();
    TOpponentBudget* S = Opponent(Q("Smith"), {{30, bptStandard, 100, 900, 500, ""}});
    S->SetShowPreliminaryPoints(true);
    for (const TCase& C : Cases) {
        // The earlier names go first, so that the joined text holds just the new pair. If Base
        // were 10, a wanted length of 76 would need a claimant of 76 - 10 + 1 = 67 letters.
        Cur.Bill()->CaseDetails()->Matter()->Parties()->Clear();
        Parties(QString(C.PartiesLength - Base + 1, u'x').toLatin1().constData(), "B");
        // The case rests on an exact length, one character either side of the limit, so the test
        // stops here if the names are joined in a different way than expected.
        ASSERT_EQ(Budget().ShortParties().size(), C.PartiesLength);
        QStringList Points;
        for (int i = 0; i < C.PointLines; ++i)
            Points << Q("point %1").arg(i);
        S->SetPreliminaryPoints(Points.join(Q("\r\n")));
        // The workbook is written again for each case, after the names and points are set, so that
        // the built totals carry the new texts.
        auto* T = dynamic_cast<TCostsBudgetTemplatev3*>(Write("Real H", edtXLS, Q("budget.xlsx")));
        ASSERT_NE(T, nullptr);
        kr::test::TReportWriters Writers;
        Budget().SetWantDiscussionStandalone(true);
        T->XLSExport(&Budget(), false);
        const kr::TWorksheet& W = Writers.XLS.Workbook().Sheet(1);
        EXPECT_EQ(W.RowHeight(5), C.PartiesHeight) << C.PartiesLength;
        EXPECT_EQ(W.Value(9, 1).Text(), Q("General Points"));
        EXPECT_EQ(W.RowHeight(9), C.PointsHeight) << C.PointLines;
    }
}

// ---- Version 4 ----------------------------------------------------------------------

TEST_F(PrecedentR, Version4sRtfReportListsClaimedAndOfferedUnderItsHeadingAsTyped)
{
    OwnBudget();
    Parties("Ann {Claimant}", "Bob \\ Co");
    Opponent(Q("Smith {A} \\ B"), {{30, bptStandard, 100, 900, 500, "\\par{x}"}, {50, bptStandard, 0, 0, 0, ""}});
    TCostsBudgetTemplatev3* T = Built("Real H4");
    ASSERT_NE(T, nullptr);
    // The first pass is the own budget's report as appended (no opponent, index -1), the second is
    // Smith's (index 1). The two differ in the parties row and in how empty cells are written.
    for (bool Opp : {false, true}) {
        TCostsBudgetOpponentBudget* O = Opp ? Totals(0) : nullptr;
        kr::test::TReportWriters Writers;
        T->RTFBudgetDiscussion(&Budget(), O, Opp ? 1 : -1);
        const kr::test::TRTFDocument D = kr::test::RTFStructure(QString::fromLatin1(Writers.RTF.RTFBytes()));
        const QList<TRTFRow> R = D.Rows();
        // The index of the "Budget discussion report" row, which the parties row pushes down by
        // one in an opponent's report. The column headings follow it and the phases start at Head
        // + 2.
        const int Head = Opp ? 5 : 4;
        ASSERT_GE(R.size(), Head + 2 + 1) << Opp;
        EXPECT_EQ(R[0].Texts().at(0), Q("Precedent R"));
        EXPECT_EQ(R[1].Texts(), (QStringList{Q("Costs budget for the"),
                                             Opp ? Q("Smith {A} \\ B") : Budget().MainClientStatus()}));
        EXPECT_EQ(R[2].Texts().at(0), Q("In the"));
        EXPECT_EQ(R[3].Texts().at(0), Q("Case Number"));
        if (Opp)
            EXPECT_EQ(R[4].Texts(), (QStringList{Q("Parties"), Budget().ShortParties()}));
        EXPECT_EQ(R[Head].Text(), Q("Budget discussion report"));
        EXPECT_EQ(R[Head].Height, 500);
        EXPECT_EQ(R[Head + 1].Texts(), (QStringList{Q("Phase"), Q("Claimed"), Q("Offered"),
                                                    Q("Note: include only budgeted costs"), Q("Budgeted Costs")}));
        const int Phases = Opp ? O->Phases()->Count() : Schedules().PartCount();
        // An exact count, so no general points, summary or other row may slip in. Smith's report
        // has 5 + 2 + 2 phases + 1 total = 10 rows.
        ASSERT_EQ(R.size(), Head + 2 + Phases + 1) << Opp;
        for (int i = 0; i < Phases; ++i) {
            const TRTFRow& P = R[Head + 2 + i];
            EXPECT_EQ(P.Edges(), (QList<int>{2170, 3353, 4536, 14667, 15850}));
            // Phase rows carry just the table's outer lines, heavy on the far left and far right,
            // with no lines between the cells or the rows.
            EXPECT_EQ(Borders(P.Cells[0]), (std::vector<int>{30, 0, 0, 0}));
            EXPECT_EQ(Borders(P.Cells[4]), (std::vector<int>{0, 30, 0, 0}));
            // The two lists hold different classes, so the phase is held by their common base and
            // cast back under the same condition just below; the two conditions must stay in step.
            TkrObj* Source = Opp ? static_cast<TkrObj*>(O->Phases()->GetItem(i)) : Schedules().Part(i);
            const Currency Claimed = Opp ? static_cast<TCostsBudgetOpponentBudget*>(Source)->AnticipatedTotal()
                                         : static_cast<TCostsBudgetPart*>(Source)->AnticipatedTotal();
            EXPECT_DOUBLE_EQ(Amount(P.Texts().at(1)), Claimed.ToDouble()) << Opp << i;
            // An opponent's empty cells hold a space; the own budget's none.
            if (Claimed.IsZero())
                EXPECT_EQ(Raw(P.Cells[1]), Opp ? Q(" ") : QString()) << Opp << i;
            EXPECT_EQ(Raw(P.Cells[4]), Opp ? Q(" ") : QString()) << Opp << i;
        }
        if (Opp)
            EXPECT_EQ(R[Head + 2].Texts().at(3), Q("\\par{x}"));
        const TRTFRow& Total = R.back();
        EXPECT_EQ(Total.Texts().at(0), Q("Total"));
        EXPECT_DOUBLE_EQ(Amount(Total.Texts().at(1)),
                         (Opp ? O->AnticipatedTotal() : Schedules().AnticipatedTotal()).ToDouble());
        EXPECT_EQ(Borders(Total.Cells[3]), (std::vector<int>{30, 30, 30, 30}));
    }
}

TEST_F(PrecedentR, Version4sSheetSumsFromRowSevenAndAReportWithoutPhasesTotalsZero)
{
    OwnBudget();
    // Ninety-five letters take the parties text past the length at which its row is made higher,
    // which is checked on Smith's sheet below.
    Parties("Ann {Claimant}", QString(95, u'x').toLatin1().constData());
    Opponent(Q("Smith {A} \\ B"), {{30, bptStandard, 100, 900, 500, "\\par{x}"}, {50, bptStandard, 0, 0, 0, ""}});
    Opponent(Q("Nobody"), {});
    Budget().SetIncludeOwnBudgetInDiscussion(true);
    auto* T = dynamic_cast<TCostsBudgetTemplatev3*>(Write("Real H4", edtXLS, Q("budget.xlsx")));
    ASSERT_NE(T, nullptr);
    kr::test::TReportWriters Writers;
    Budget().SetWantDiscussionStandalone(true);
    T->XLSExport(&Budget(), false);
    const kr::TWorkbook& Book = Writers.XLS.Workbook();
    // One sheet for the own budget, then one for each opponent in the order they were added,
    // including the one without phases.
    ASSERT_EQ(Book.SheetCount(), 3);

    // The own budget's sheet: no parties row, headings in row 6.
    const kr::TWorksheet& Own = Book.Sheet(1);
    EXPECT_EQ(Own.Value(1, 1).Text(), Q("Precedent R"));
    EXPECT_EQ(Own.Value(2, 1).Text(), Q("Costs Budget for the"));
    EXPECT_EQ(Own.Value(2, 2).Text(), Budget().MainClientStatus());
    EXPECT_EQ(Own.Value(4, 1).Text(), Q("Claim number:"));
    EXPECT_EQ(Own.Value(5, 1).Text(), Q("Budget discussion report"));
    EXPECT_EQ(Own.Value(6, 5).Text(), Q("Budgeted costs"));
    int Row = 7;
    double Claimed = 0;
    for (TCostsBudgetPart* P : Parts()) {
        EXPECT_EQ(Own.Value(Row, 1).Text(), P->Description());
        EXPECT_EQ(Shown(Own, Row, 2), P->AnticipatedTotal().ToDouble());
        Claimed += P->AnticipatedTotal().ToDouble();
        ++Row;
    }
    EXPECT_EQ(Formula(Own, Row, 2), Q("=Sum(B7:B%1)").arg(Row - 1));
    // The expected sum is added up in floating point, so it is compared to within half a penny and
    // not exactly.
    EXPECT_NEAR(Shown(Own, Row, 2), Claimed, 0.005);

    // The opponent's: the parties row, long enough to stand 500 high, and
    // sums from row 7 over the headings.
    const kr::TWorksheet& Smith = Book.Sheet(2);
    EXPECT_EQ(Smith.Value(2, 2).Text(), Q("Smith {A} \\ B"));
    EXPECT_EQ(Smith.Value(5, 1).Text(), Q("Parties:"));
    EXPECT_EQ(Smith.Value(5, 2).Text(), Budget().ShortParties());
    EXPECT_GT(Budget().ShortParties().size(), 90);
    // Compared with row 5 of the own budget's sheet, which holds the report title there and no
    // parties text.
    EXPECT_GT(Smith.RowHeight(5), Own.RowHeight(5)) << "a long parties text stands higher";
    EXPECT_EQ(Smith.Value(8, 4).Text(), Q("\\par{x}"));
    // Smith's parties row puts the headings in row 7 and the two phases in 8 and 9. The sum starts
    // on the headings, which does no harm because a spreadsheet's Sum passes over text in a range.
    EXPECT_EQ(Formula(Smith, 10, 3), Q("=Sum(C7:C9)"));
    // The claimed column leaves out incurred costs: the first phase was entered with 100 incurred
    // and 900 claimed, and 900 is shown, not 1000.
    EXPECT_EQ(Shown(Smith, 10, 2), 900.0);
    // An opponent without phases sums the headings row alone.
    const kr::TWorksheet& Nobody = Book.Sheet(3);
    EXPECT_EQ(Nobody.Value(7, 1).Text(), Q("Phase"));
    // Starting the sum on the headings row is what keeps this case sound: the range B7:B7 ends
    // above the total in row 8, so it never includes itself, and the text in it adds up to zero.
    EXPECT_EQ(Formula(Nobody, 8, 2), Q("=Sum(B7:B7)"));
    for (int s = 1; s <= 3; ++s) {
        EXPECT_EQ(SelfReferences(Book.Sheet(s)), QStringList()) << s;
        EXPECT_FALSE(Book.Sheet(s).PageSetup().FitToPage) << s;
        EXPECT_EQ(Book.Sheet(s).PageSetup().PrintScale, 100) << s;
    }
    ExpectSoundSheets(Book, "version 4");
}

TEST_F(PrecedentR, Version4sOwnBudgetSheetWithoutPartsTotalsZeroInItsOwnRow)
{
    Budget().SetIncludeBudgetDiscussions(true);
    Budget().SetSinglePageBudget(true);
    auto* T = dynamic_cast<TCostsBudgetTemplatev3*>(Write("Real H4", edtXLS, Q("budget.xlsx")));
    ASSERT_NE(T, nullptr);
    // The parts are removed after the template has been written and before the export, so the
    // sheet meets an empty budget.
    Schedules().Clear();
    kr::test::TReportWriters Writers;
    T->XLSExport(&Budget(), false);
    const kr::TWorkbook& Book = Writers.XLS.Workbook();
    const kr::TWorksheet& D = Book.Sheet(Book.SheetCount());
    // Here there is no parties row, the headings are in row 6, and the total takes row 7, the very
    // row where the sums begin. A sum from row 7 would include its own cell, so numbers are
    // expected in columns B, C and E.
    EXPECT_EQ(D.Value(7, 1).Text(), Q("Total"));
    for (int c : {2, 3, 5}) {
        EXPECT_EQ(D.Value(7, c).Kind(), kr::TXLValueKind::Number) << c;
        EXPECT_EQ(Shown(D, 7, c), 0.0) << c;
    }
    // The export must not have filled the schedules again; otherwise the zeros above would not be
    // those of an empty report.
    EXPECT_EQ(Schedules().PartCount(), 0);
    EXPECT_EQ(SelfReferences(D), QStringList());
}

TEST_F(PrecedentR, InBlackAndWhiteVersion4sReportsAreUnshaded)
{
    OwnBudget();
    Budget().SetColourType(cbcBW);
    const kr::test::TRTFDocument D = Report("Real H4", nullptr, -1);
    // Without this an empty document would pass, as the loops below would have no cell to check.
    ASSERT_FALSE(D.Rows().isEmpty());
    for (const TRTFRow& Row : D.Rows())
        for (const TRTFCell& Cell : Row.Cells)
            EXPECT_EQ(Shade(D, Cell), White) << Row.Text().toStdString();
    Budget().SetIncludeBudgetDiscussions(true);
    Budget().SetSinglePageBudget(true);
    auto* T = dynamic_cast<TCostsBudgetTemplatev3*>(Write("Real H4", edtXLS, Q("budget.xlsx")));
    ASSERT_NE(T, nullptr);
    kr::test::TReportWriters Writers;
    T->XLSExport(&Budget(), false);
    const kr::TWorksheet& S = Writers.XLS.Workbook().Sheet(Writers.XLS.Workbook().SheetCount());
    for (const auto& [At, Cell] : S.Cells()) {
        // A cell without a solid fill counts as unshaded, and so does one filled with white; any
        // other fill fails and is named by its cell reference.
        const kr::TXLCellFormat F = S.Format(At.first, At.second);
        EXPECT_TRUE(!F.SolidFill || F.FillColour == White) << CellReference(At.first, At.second).toStdString();
    }
}

} // namespace
