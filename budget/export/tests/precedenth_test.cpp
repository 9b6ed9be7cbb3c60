// The Precedent H template's frame: its layout hooks and colours, the
// workbook's sheet plan read back from the saved file, the RTF summary
// page read back cell by cell with its figures against the built budget,
// and the sequence of phase pages.

#include "budget/export/tests/precedenthfixture.h"
#include "core/framework/textconvert.h"

namespace {

// ---- Hooks --------------------------------------------------------------------

TEST_F(PrecedentH, TheHooksGiveTheVersion3LayoutForEachPhaseAndPhasesPerPage)
{
    auto T = Hooks();
    // Stored values outside the range are held at its ends: 0 and 1 become 2, while 4 and 5 become
    // 3.
    for (const auto& [Stored, Held] : {std::pair{0, 2}, {1, 2}, {2, 2}, {3, 3}, {4, 3}, {5, 3}}) {
        Budget().SetPhasesPerPage(Stored);
        EXPECT_EQ(T->ContingentPhasesPerPage(), Held) << Stored;
    }
    // Columns, block, filler, page heading, caption, first and last on the
    // page; added phases by their index at two and at three a page.
    struct TRow
    {
        int32_t Phase;
        int Index, PerPage;
        int Columns, Block;
        bool Filler;
        int Heading;
        const char* Label;
        bool First, Last;
    };
    // Standard phases have index 0 and a fixed page. Added phases count from 1 and start on page
    // 7, so index 4 opens page 8 at three a page, while at two a page index 3 does. The filler
    // column appears in the rows with five columns.
    const TRow Rows[] = {
        {20, 0, 3, 4, 4, false, 12, "Page 2", true, false},
        {30, 0, 3, 4, 4, false, 12, "Page 2", false, false},
        {50, 0, 3, 4, 4, false, 12, "Page 2", false, true},
        {70, 0, 3, 5, 5, true, 10, "Page 3", true, false},
        {80, 0, 3, 5, 5, true, 10, "Page 3", false, true},
        {90, 0, 3, 4, 10, false, 10, "Page 4", true, true},
        {91, 0, 3, 6, 6, false, 10, "Page 4", false, true},
        {100, 0, 3, 5, 5, true, 10, "Page 5", true, false},
        {110, 0, 3, 5, 5, true, 10, "Page 5", false, true},
        {120, 0, 3, 5, 5, true, 10, "Page 6", true, false},
        {130, 0, 3, 5, 5, true, 10, "Page 6", false, true},
        {0, 0, 3, 5, 5, true, 10, "Page ", false, false},
        {1001, 1, 3, 4, 4, false, 12, "Page 7", true, false},
        {1003, 3, 3, 4, 4, false, 12, "Page 8", false, true},
        {1004, 4, 3, 4, 4, false, 12, "Page 8", true, false},
        {1007, 7, 3, 4, 4, false, 12, "Page 9", true, false},
        {1001, 1, 2, 5, 5, true, 10, "Page 7", true, false},
        {1002, 2, 2, 5, 5, true, 10, "Page 8", false, true},
        {1003, 3, 2, 5, 5, true, 10, "Page 8", true, false},
    };
    // The budget's setting is changed before each row's hooks are asked, because the same phase
    // answers differently by it: 1001 has four columns at three a page and five at two.
    for (const TRow& R : Rows) {
        Budget().SetPhasesPerPage(R.PerPage);
        const std::string At = std::to_string(R.Phase) + " #" + std::to_string(R.Index) + " n=" +
                               std::to_string(R.PerPage);
        EXPECT_EQ(T->PhaseColumns(R.Phase), R.Columns) << At;
        EXPECT_EQ(T->PhaseBlockColumns(R.Phase), R.Block) << At;
        EXPECT_EQ(T->HasFillerColumn(R.Phase), R.Filler) << At;
        EXPECT_EQ(T->PageHeadingColumns(R.Phase), R.Heading) << At;
        EXPECT_EQ(T->PageLabel(R.Phase, R.Index), Q(R.Label)) << At;
        EXPECT_EQ(T->IsFirstPhaseOnPage(R.Phase, R.Index), R.First) << At;
        EXPECT_EQ(T->IsLastPhaseOnPage(R.Phase, R.Index), R.Last) << At;
    }
    // Detail columns repeat before 20 always, before 70, 90, 100, 120 and
    // an added phase that opens a page when the budget asks.
    Budget().SetPhasesPerPage(3);
    // Phase 20 repeats the columns whatever the switch says, and phases inside a page do not
    // repeat them either way. With three a page, index 4 opens a page and follows the switch,
    // while index 5 sits in the middle of one.
    for (bool Repeat : {false, true}) {
        Budget().SetXLSRepeatDetailCols(Repeat);
        EXPECT_TRUE(T->RepeatDetailColumns(&Budget(), 20, 0));
        for (int32_t Phase : {70, 90, 100, 120})
            EXPECT_EQ(T->RepeatDetailColumns(&Budget(), Phase, 0), Repeat) << Phase;
        for (int32_t Phase : {30, 50, 80, 110, 130})
            EXPECT_FALSE(T->RepeatDetailColumns(&Budget(), Phase, 0)) << Phase;
        EXPECT_EQ(T->RepeatDetailColumns(&Budget(), 1004, 4), Repeat);
        EXPECT_FALSE(T->RepeatDetailColumns(&Budget(), 1005, 5));
    }
    EXPECT_EQ(T->BreakdownPrintScale(), 80);
    EXPECT_EQ(T->DocumentTitle(), Q("Precedent H"));
    EXPECT_EQ(T->LongPartiesLength(), 170);
    // The widths are gathered into one vector so that a failure prints all of them together; the
    // expected list must keep this order.
    const std::vector<int32_t> Widths{T->DetailNumberWidth(), T->DetailDescriptionWidth(), T->DetailRateWidth(),
                                      T->IncurredWidth(),     T->HoursWidth(),             T->EstimatedWidth(),
                                      T->TotalWidth(),        T->FillerWidth(),            T->ExpertTypeWidth(),
                                      T->ExpertAmountWidth()};
    EXPECT_EQ(Widths, (std::vector<int32_t>{1216, 5107, 1910, 3118, 1692, 3118, 3118, 5523, 6502, 3118}));
}

// The edges depend on the section type set beforehand, and the first part on the page number. The
// test sets each in turn and compares all the answers at once.
TEST_F(PrecedentH, TheEdgesFollowTheSectionTypeAndTheFirstPartTheLaterPagesPhasesPerPage)
{
    auto T = Hooks();
    using E = std::vector<int32_t>;
    // The order here must match the one Expect builds: the right edge, eight common edges, four of
    // the second block, eleven of the tail, then the number of phases.
    const auto Edges = [&] {
        return E{T->PageRightEdge(),       T->NumberEdge(),          T->DescriptionEdge(),
                 T->RateEdge(),            T->Phase1IncurredEdge(),  T->Phase1HoursEdge(),
                 T->Phase1EstimatedEdge(), T->Phase1TotalEdge(),     T->Phase1FillerEdge(),
                 T->Phase2IncurredEdge(),  T->Phase2HoursEdge(),     T->Phase2EstimatedEdge(),
                 T->Phase2TotalEdge(),     T->Phase2FillerEdge(),    T->Phase3IncurredEdge(),
                 T->Phase3HoursEdge(),     T->Phase3EstimatedEdge(), T->Phase3TotalEdge(),
                 T->ExpertTypeEdge(),      T->ExpertIncurredEdge(),  T->ExpertReportEdge(),
                 T->ExpertConferenceEdge(), T->ExpertStatementEdge(), T->ExpertTotalEdge(),
                 T->PhasesOnPage()};
    };
    // Number, description, rate and the first block's five edges stay the same for every section
    // type, the wide ones included.
    const E Common1{500, 2000, 2889, 4072, 4843, 6026, 7209, 9357};
    // The second block's filler, the third block and the six expert columns. They too keep their
    // values when the section type does not use them, so a caller has to go by PhasesOnPage and
    // the type, not by a zero edge.
    const E Tail{15825, 12713, 13484, 14667, 15850, 9951, 11133, 12314, 13496, 14677, 15859};
    const auto Expect = [&](int32_t Right, E Phase2, int OnPage) {
        E All{Right};
        All.insert(All.end(), Common1.begin(), Common1.end());
        All.insert(All.end(), Phase2.begin(), Phase2.end());
        All.insert(All.end(), Tail.begin(), Tail.end());
        All.push_back(OnPage);
        return All;
    };
    // The right edge is the last edge the type uses: the third block's total at 15850, the second
    // filler at 15825 or the expert total at 15859. The wide types give zero for it and for the
    // second block, with no phases on the page.
    const std::tuple<TRTFSectionType, E> Types[] = {
        {rst3Phase, Expect(15850, {8392, 9164, 10347, 11530}, 3)},
        {rst2Phase, Expect(15825, {10540, 11311, 12494, 13677}, 2)},
        {rstExpert, Expect(15859, {0, 0, 0, 15859}, 1)},
        {rst2PhaseWide, Expect(0, {0, 0, 0, 0}, 0)},
        {rstExpertWide, Expect(0, {0, 0, 0, 0}, 0)},
    };
    for (const auto& [Type, Want] : Types) {
        T->SetSectionType(Type);
        EXPECT_EQ(Edges(), Want) << int(Type);
    }
    // Pages 1 to 5 hold the standard phases; later pages n added phases.
    for (const auto& [n, Want] : {std::pair{3, std::vector<int>{0, 3, 5, 6, 8, 10, 13, 16}},
                                  {2, std::vector<int>{0, 3, 5, 6, 8, 10, 12, 14}}}) {
        Budget().SetPhasesPerPage(n);
        std::vector<int> Got;
        // The page is set first, then its first part worked out, then read. The standard pages
        // hold 3, 2, 1, 2 and 2 parts, which puts page 6 at part 10. Page 8 then starts at 10 + 2
        // * 3 = 16, or at 14 with two a page.
        for (int Page = 1; Page <= 8; ++Page) {
            T->SetCurrPage(Page);
            T->SetPageFirstPart();
            Got.push_back(T->CurrPart());
        }
        EXPECT_EQ(Got, Want) << n;
    }
}

// Incurred and estimated colours depend on scheme and phase together, the other shadings on the
// scheme alone, and the editable cells' colour on the budget's switch. Each group is therefore
// checked apart.
TEST_F(PrecedentH, TheColoursFollowTheSchemeAndThePhase)
{
    auto T = Hooks();
    const TColor Orange = Rgb(238, 182, 126), Tint = Rgb(255, 255, 205), Mid = Rgb(200, 200, 200),
                 Light = Rgb(242, 242, 242);
    const int32_t Phases[] = {0, 20, 30, 50, 70, 80, 90, 91, 100, 110, 120, 130, 1001};
    T->SetColourType(cbcColour);
    for (int32_t Phase : Phases) {
        // True for 0 to 90 and for 130. Phase 91, the phases 100 to 120 and the added phase 1001
        // take the grey in their incurred column.
        const bool Coloured = Phase <= 90 && Phase != 91 ? true : Phase == 130;
        EXPECT_EQ(T->IncurredColour(Phase), Coloured ? Orange : Mid) << Phase;
        // The estimate follows another rule than the incurred column: only 20 is grey, so an
        // uncoloured phase such as 100 still has a tinted estimate.
        EXPECT_EQ(T->EstimatedColour(Phase), Phase == 20 ? Mid : Tint) << Phase;
        EXPECT_EQ(TCostsBudgetTemplatev3::IsColouredPhase(Phase), Coloured) << Phase;
        EXPECT_EQ(TCostsBudgetTemplatev3::IsNotPreAction(Phase), Phase != 20) << Phase;
    }
    using C = std::vector<TColor>;
    const auto Fixed = [&] {
        return C{T->DiscussionShading(), T->LightShading(), T->PanelShading(), T->HeadingGrey(),
                 T->HighlightColour(),   T->OfferedColour(), T->JudgeColour()};
    };
    EXPECT_EQ(Fixed(), (C{Rgb(176, 221, 127), Light, Light, Mid, Rgb(255, 255, 138), Rgb(236, 203, 202),
                          Rgb(206, 195, 219)}));
    T->SetColourType(cbcGrey);
    // Grey keeps a shade in the first three of the seven and turns the rest white. Black and white
    // clears those three as well.
    EXPECT_EQ(Fixed(), (C{Light, Light, Light, White, White, White, White}));
    T->SetColourType(cbcBW);
    EXPECT_EQ(Fixed(), (C{White, White, White, White, White, White, White}));
    for (TCostsBudgetColourType Type : {cbcGrey, cbcBW}) {
        T->SetColourType(Type);
        for (int32_t Phase : Phases) {
            EXPECT_EQ(T->IncurredColour(Phase), White) << Phase;
            EXPECT_EQ(T->EstimatedColour(Phase), White) << Phase;
        }
    }
    // Editable cells by the current bill's budget, in every scheme.
    EXPECT_EQ(T->EditableCellColour(), White);
    // The template is still in the black and white scheme here, yet the cell gets its colour,
    // which shows that the switch and not the scheme decides.
    Budget().SetXLSColourEditableCells(true);
    EXPECT_EQ(T->EditableCellColour(), Rgb(255, 255, 153));
}

// Asking for an addendum title also moves the addendum counter on, so the order of the calls is
// the order of the numbers and a title must be asked for once per addendum.
TEST_F(PrecedentH, AddendaAreNumberedFromOneAndTheirColumnsFollowTheRateColumn)
{
    auto T = Hooks();
    EXPECT_EQ(T->AddendumTitle(Q("ASSUMPTIONS")), Q("ADDENDUM 1 - ASSUMPTIONS"));
    EXPECT_EQ(T->AddendumTitle(Q("DISBURSEMENTS")), Q("ADDENDUM 2 - DISBURSEMENTS"));
    // Without the rate column the amount columns move one to the left and the description widens
    // from 11700 to 13080.
    for (bool Rate : {true, false}) {
        Budget().SetShowRateColInAddendum(Rate);
        EXPECT_EQ(T->ShowRateColumn(), Rate);
        EXPECT_EQ(T->AddendumIncurredColumn(), Rate ? 4 : 3);
        EXPECT_EQ(T->AddendumLastColumn(), Rate ? 5 : 4);
        EXPECT_EQ(T->AddendumDescriptionEdge(), Rate ? 11700 : 13080);
    }
    // The item number starts at zero and is moved on before it is read, so the first item prints
    // 1. After a reset it reads 0 until the next step.
    T->NextItemNo();
    T->NextItemNo();
    EXPECT_EQ(T->ItemNoStr(), Q("2"));
    T->ResetItemNo();
    EXPECT_EQ(T->ItemNoStr(), Q("0"));
}

// ---- The workbook's sheets ---------------------------------------------------------

TEST(PrecedentHSheetNames, NamesLoseWhatASheetNameCannotHold)
{
    // Characters a sheet name may not hold become spaces, and spaces and apostrophes at the ends
    // go. In "A/B: [x]?" the colon, the space and the bracket leave three spaces before x. An
    // apostrophe inside a name stays, and a name with nothing left falls back to a default.
    const std::pair<const char*, const char*> Cases[] = {
        {"A/B: [x]?", "A B   x"}, {"'Quay plc'", "Quay plc"}, {" ' * ' ", "Budget discussion"},
        {"", "Budget discussion"},  {"Smith\\Jones", "Smith Jones"}, {"O'Brien", "O'Brien"},
    };
    for (const auto& [Name, Want] : Cases)
        EXPECT_EQ(TCostsBudgetTemplatev3::ValidSheetName(Q(Name)), Q(Want)) << Name;
}

// The switches are changed step by step on one budget and the workbook is written again after each
// change, so the expected list grows from one sheet to four.
TEST_F(PrecedentH, TheSheetPlanFollowsTheBudgetsSwitches)
{
    // Disbursements would need their addendum.
    SomeWork(false);
    Budget().SetViewType(xvtPageLayout);
    // A single-page budget puts everything on one sheet; the discussion is added as a sheet after
    // it.
    Budget().SetSinglePageBudget(true);
    EXPECT_EQ(SheetNames("Test H"), QStringList{Q("Precedent H")});
    Budget().SetIncludeBudgetDiscussions(true);
    EXPECT_EQ(SheetNames("Test H"), (QStringList{Q("Precedent H"), Q("Budget discussion")}));
    Budget().SetSinglePageBudget(false);
    Budget().SetIncludeBudgetDiscussions(false);
    // If the budget did need an addendum, a third sheet would be right and the list below wrong,
    // so this is settled before the sheets are compared.
    ASSERT_FALSE(Budget().NeedsAddendum());
    EXPECT_EQ(SheetNames("Test H"), (QStringList{Q("Summary"), Q("Breakdown")}));
    Budget().SetAssumptionsInAddendum(aiaAlways);
    Budget().SetIncludeBudgetDiscussions(true);
    ASSERT_TRUE(Budget().NeedsAddendum());
    // The last workbook is kept because its page setup is read below, when all four kinds of sheet
    // are present.
    std::unique_ptr<TkrXLSEngine> Book;
    EXPECT_EQ(SheetNames("Test H", &Book),
              (QStringList{Q("Summary"), Q("Breakdown"), Q("Addendum"), Q("Budget discussion")}));
    // Each sheet's header is four spaces, its view the budget's at 100 %;
    // sheet 1 is active at the end, the summary written on its own sheet.
    ASSERT_TRUE(Book);
    for (int i = 1; i <= 4; ++i) {
        const kr::TXLPageSetup& P = Book->Workbook().Sheet(i).PageSetup();
        EXPECT_EQ(P.Header, Q("    ")) << i;
        EXPECT_EQ(P.View, xvtPageLayout) << i;
        EXPECT_EQ(P.Zoom, 100) << i;
        EXPECT_EQ(P.PaperSize, 9) << i;
        EXPECT_TRUE(P.Landscape) << i;
    }
    EXPECT_EQ(Book->Workbook().ActiveSheet(), 1);
    EXPECT_EQ(TRecordingH::ActiveWhileWriting, 1);
}

TEST_F(PrecedentH, StandAloneDiscussionsHaveASheetEachNamedUniquelyAndAtLeastOne)
{
    SomeWork();
    TRecordingH::StandAlone = true;
    EXPECT_EQ(SheetNames("Test H").size(), 1) << "one sheet though nothing is discussed";
    // "Smith" and "smith" differ only in case, which Excel treats as the same sheet name, so the
    // second gets a number. The last name is longer than the 31 characters a sheet name may have
    // and is cut after the space that follows "that".
    for (const char* Name : {"Smith", "smith", "A/B: [x]?", "A very long opponent name that runs on and on"}) {
        auto* OB = static_cast<TOpponentBudget*>(Cur.Bill()->OpponentBudgets()->Add(nullptr, -1));
        OB->SetOpponentName(Q(Name));
        OB->SetIncludeInDiscussion(true);
    }
    Budget().SetIncludeOwnBudgetInDiscussion(true);
    const QStringList Names = SheetNames("Test H");
    // One sheet for the own budget, which comes first, and one for each of the four opponents. The
    // count is asserted because the names are then read by index.
    ASSERT_EQ(Names.size(), 5) << Names.join(u'|').toStdString();
    EXPECT_EQ(Names.at(1), Q("Smith"));
    EXPECT_EQ(Names.at(2), Q("smith2"));
    EXPECT_EQ(Names.at(3), Q("A B   x"));
    EXPECT_EQ(Names.at(4), Q("A very long opponent name that "));
    for (const QString& N : Names)
        EXPECT_LE(N.size(), 31);
    // The own budget's sheet is named after the receiving parties.
    EXPECT_FALSE(Names.at(0).isEmpty());
}

// ---- The RTF summary page ------------------------------------------------------------

TEST_F(PrecedentH, TheSummaryPageHasItsEdgesBordersAndFiguresAsTheBudgetComputedThem)
{
    SomeWork();
    Budget().SetIncludeBudgetPercentageCosts(true);
    const QString Rtf = ReadRtf("Real H");
    ASSERT_FALSE(Rtf.isEmpty()) << Prompts.Messages.join(u'|').toStdString();
    const kr::test::TRTFDocument D = kr::test::RTFStructure(Rtf);
    const QList<TRTFRow> Rows = D.Rows();
    // A file without a single row leaves nothing to compare, so the start of its text goes into
    // the failure message to show what was written instead.
    if (Rows.isEmpty())
        ADD_FAILURE() << Rtf.left(3000).toStdString() << Prompts.Messages.join(u'|').toStdString();
    TCostsBudgetSchedules* S = Budget().Schedules();
    // The row numbers below are fixed from this count: six heading rows, the parts in rows 6 to 15
    // and the grand total in row 16.
    ASSERT_EQ(S->PartCount(), 10);

    // Heading: the title, then three label rows in the highlight colour.
    ASSERT_GE(Rows.size(), 4 + 2 + 10 + 1);
    EXPECT_TRUE(Rows[0].Text().startsWith(Q("Costs budget of "))) << Rows[0].Text().toStdString();
    EXPECT_EQ(Rows[0].Edges(), QList<int>{15850});
    for (int r = 1; r <= 3; ++r) {
        EXPECT_EQ(Rows[r].Edges(), (QList<int>{3925, 15850}));
        EXPECT_EQ(Shade(D, Rows[r].Cells[0]), Rgb(255, 255, 138));
    }
    EXPECT_EQ(Rows[1].Texts().at(0), Q("In the:"));
    EXPECT_EQ(Rows[3].Texts().at(0), Q("Claim number:"));

    // The two heading rows' boxes.
    const TRTFRow& H1 = Rows[4];
    // The upper heading spans the columns of the lower one in pairs: "Incurred" runs from 3925 to
    // 8695 over two columns of 2385, and "Estimated" likewise to 13465.
    EXPECT_EQ(H1.Edges(), (QList<int>{3925, 8695, 13465, 15850}));
    EXPECT_EQ(H1.Texts(), (QStringList{QString(), Q("Incurred"), Q("Estimated"), QString()}));
    // The outer boxes have a zero here and another in the row below, so no line divides the two
    // heading rows there and each outer column reads as one tall box. The middle boxes have a thin
    // line instead.
    const std::vector<std::vector<int>> H1Borders{{30, 30, 30, 0}, {30, 30, 30, 15}, {30, 30, 30, 15}, {30, 30, 30, 0}};
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(Borders(H1.Cells[c]), H1Borders[size_t(c)]) << c;
    const TRTFRow& H2 = Rows[5];
    EXPECT_EQ(H2.Edges(), (QList<int>{3925, 6310, 8695, 11080, 13465, 15850}));
    EXPECT_EQ(H2.Texts(), (QStringList{Q("Work done / to be done"), Q("Disbs (£)"), Q("Time Costs (£)"),
                                       Q("Disbs (£)"), Q("Time Costs (£)"), Q("Total")}));
    const std::vector<std::vector<int>> H2Borders{{30, 30, 0, 30},  {30, 15, 15, 30}, {15, 30, 15, 30},
                                                  {30, 15, 15, 30}, {15, 30, 15, 30}, {30, 30, 0, 30}};
    for (int c = 0; c < 6; ++c)
        EXPECT_EQ(Borders(H2.Cells[c]), H2Borders[size_t(c)]) << c;

    // A row per part in part order, its figures the part's own.
    // The amount format leaves a zero blank.
    const auto Money = [](Currency C) { return C == Currency() ? QString() : C.ToFixedText(2); };
    // The pairs of amounts are framed by heavy lines at 30 with a thin line of 15 between their
    // two columns, so neighbouring cells mirror each other.
    const std::vector<std::vector<int>> RowBorders{{30, 30, 15, 15}, {30, 15, 15, 15}, {15, 30, 15, 15},
                                                   {30, 15, 15, 15}, {15, 30, 15, 15}, {30, 30, 15, 15}};
    for (int i = 0; i < S->PartCount(); ++i) {
        auto* Part = static_cast<TCostsBudgetPart*>(S->Part(i));
        const TRTFRow& R = Rows[6 + i];
        ASSERT_EQ(R.Cells.size(), 6) << i;
        EXPECT_EQ(R.Texts().mid(1), (QStringList{Money(Part->IncurredDisbs()), Money(Part->IncurredProfit()),
                                                 Money(Part->AnticipatedDisbs()), Money(Part->AnticipatedProfit()),
                                                 Money(Part->NetTotal())}))
            << Part->Phase();
        // The phase's text may hold line breaks or runs of spaces, which simplified() reduces to
        // single spaces before it is compared with the cell.
        EXPECT_EQ(R.Cells[0].Text(), Part->PhaseStr().simplified());
        for (int c = 0; c < 6; ++c) {
            EXPECT_EQ(Borders(R.Cells[c]), RowBorders[size_t(c)]) << i << ' ' << c;
            EXPECT_EQ(R.Cells[c].VAlign, 'c');
        }
        const bool Coloured = TCostsBudgetTemplatev3::IsColouredPhase(Part->Phase());
        EXPECT_EQ(Shade(D, R.Cells[1]), Coloured ? Rgb(238, 182, 126) : Rgb(200, 200, 200)) << Part->Phase();
        EXPECT_EQ(Shade(D, R.Cells[3]), Part->Phase() == 20 ? Rgb(200, 200, 200) : Rgb(255, 255, 205));
        EXPECT_EQ(Shade(D, R.Cells[5]), Rgb(255, 255, 138));
    }
    // The figures are those of the work: 90 minutes at 200.00, two hours
    // and ten at 250.00.
    EXPECT_EQ(static_cast<TCostsBudgetPart*>(S->Part(1))->IncurredProfit(), Currency::FromPounds(300));
    // Ten hours at 250.00 make 2500; the two hours at the same rate make the 500 that appears in
    // the grand total below.
    EXPECT_EQ(static_cast<TCostsBudgetPart*>(S->Part(8))->AnticipatedProfit(), Currency::FromPounds(2500));

    // The grand total: the schedules' figures in bold, heavy borders, the
    // last part's colours (ADR and settlement is coloured).
    const TRTFRow& G = Rows[16];
    EXPECT_EQ(G.Texts(), (QStringList{Q("GRAND TOTAL (including both incurred costs and estimated costs):"),
                                      Money(S->IncurredDisbs()), Money(S->IncurredProfit()),
                                      Money(S->AnticipatedDisbs()), Money(S->AnticipatedProfit()),
                                      Money(S->NetTotal())}));
    // Work of 300, 500 and 2500 plus disbursements of 332, 45 and 17 gives 3694. The sum is
    // written out from the input, so it does not lean on the figures the schedules computed.
    EXPECT_EQ(S->NetTotal(), Currency::FromPounds(300 + 500 + 2500 + 332 + 45 + 17));
    for (int c = 0; c < 6; ++c) {
        EXPECT_EQ(Borders(G.Cells[c]), (std::vector<int>{30, 30, 30, 30})) << c;
        // The run is found by the first three characters of the cell, and a missing run must stop
        // the test before its style is read.
        ASSERT_NE(G.Cells[c].RunWith(G.Cells[c].Text().left(3)), nullptr);
        EXPECT_TRUE(G.Cells[c].RunWith(G.Cells[c].Text().left(3))->Bold) << c;
    }
    EXPECT_EQ(Shade(D, G.Cells[1]), Rgb(238, 182, 126));
    EXPECT_EQ(Shade(D, G.Cells[4]), Rgb(255, 255, 205));

    // The exclusions, an empty row, and the three percentage rows.
    EXPECT_TRUE(Rows[17].Text().startsWith(Q("This estimate excludes VAT"))) << Rows[17].Text().toStdString();
    EXPECT_EQ(Rows[18].Text(), QString());
    EXPECT_EQ(Rows[19].Texts(), (QStringList{Q("Approved budget"), QString(), QString()}));
    EXPECT_EQ(Rows[20].Texts(),
              (QStringList{Q("Budget drafting"), Q("1% of approved budget or £1,000"), Money(S->BudgetCosts())}));
    // The amount comes from the schedules, and the line above takes its own from another of their
    // figures, so the two percentage rows cannot be swapped unnoticed when the figures differ.
    EXPECT_EQ(Rows[21].Texts(), (QStringList{Q("Budget process"), Q("2%"), Money(S->BudgetProcedureCosts())}));
    EXPECT_EQ(Rows[20].Edges(), (QList<int>{3925, 13465, 15850}));
    EXPECT_EQ(Shade(D, Rows[20].Cells[0]), Rgb(242, 242, 242));
    EXPECT_EQ(Shade(D, Rows[20].Cells[2]), White);
    EXPECT_EQ(Borders(Rows[20].Cells[2]), (std::vector<int>{30, 30, 30, 30}));
    // The statement of truth and the signature lines close the page.
    QStringList Tail;
    // (the phase pages follow)
    for (qsizetype r = 22; r < std::min<qsizetype>(Rows.size(), 31); ++r)
        Tail << (Rows[r].Cells.size() == 1 && !Rows[r].Cells[0].Paras.isEmpty() ? Rows[r].Cells[0].Paras[0].Text()
                                                                                 : Rows[r].Text());
    ASSERT_EQ(Tail.size(), 9);
    EXPECT_TRUE(Tail[8].startsWith(Q("Produced by "))) << Tail[8].toStdString();
    EXPECT_EQ(Tail[2], Q("Statement of Truth:"));
    EXPECT_EQ(Tail[5], Q("Signed:"));
    EXPECT_EQ(Tail[7], Q("Position") + QString(59, u' ') + Q("Date"));

    // Without the percentage costs the rows stay with empty amounts.
    Budget().SetIncludeBudgetPercentageCosts(false);
    // The document is written again because the switch affects the export, not the rows already
    // read. The rows must still be there, so the indexes 20 and 21 stay valid and only the amounts
    // are empty.
    const QList<TRTFRow> Without = kr::test::RTFStructure(ReadRtf("Real H")).Rows();
    ASSERT_GE(Without.size(), 22);
    EXPECT_EQ(Without[20].Texts().at(2), QString());
    EXPECT_EQ(Without[21].Texts().at(2), QString());
    EXPECT_EQ(Without[21].Texts().at(0), Q("Budget process"));
}

// The summary prints disbursements and time costs apart, while a phase of the bill holds one
// incurred and one anticipated figure. Adding each pair of cells brings the two together.
TEST_F(PrecedentH, EachPhaseRowAddsUpToTheBudgetTotalsOfTheBill)
{
    SomeWork();
    // An added phase with work of its own, and work of the unassigned
    // phase, which no budget prints.
    const int32_t Added = AddPhases(1).at(0);
    // 200 minutes at 180.00 an hour come to 600, and with the 75 of disbursements the added
    // phase's estimated pair should add up to 675.
    TPart* More = AddPart(pwtAnticipated, 180);
    Work(More, Added, 200);
    Disb(More, Added, 75, false);
    Work(More, 0, 45);
    const QList<TRTFRow> Rows = kr::test::RTFStructure(ReadRtf("Real H")).Rows();
    kr::RecalculateBudget(*Cur.Bill());
    TkrDataList* Phases = Cur.Bill()->CostsBudgetPhases();
    // The rows by their phase's name; the amount format gives text with
    // two decimals and no grouping.
    const auto Sum = [](const TRTFRow& R, int From) {
        // From is 1 for the incurred pair and 3 for the estimated pair. A blank cell is a zero and
        // is left out of the parsing, which would otherwise count as a failure.
        Currency Total;
        for (int c = From; c < From + 2; ++c) {
            Currency Cell;
            if (!R.Texts().at(c).isEmpty())
                EXPECT_TRUE(Currency::TryParsePlain(R.Texts().at(c), Cell)) << R.Texts().at(c).toStdString();
            Total += Cell;
        }
        return Total;
    };
    int Checked = 0;
    for (int i = 0; i < Phases->Count(); ++i) {
        auto* Phase = static_cast<TCostsBudgetPhase*>(Phases->GetItem(i));
        // The unassigned phase has no row on this page although work was booked to it, so phases
        // that are not exported are passed over.
        if (!Phase->Exportable())
            continue;
        // The cell count is tested first, so that only rows of the summary table's shape are
        // compared by name and a phase's name elsewhere in the document is not taken for its row.
        auto Row = std::find_if(Rows.begin(), Rows.end(), [&](const TRTFRow& R) {
            return R.Cells.size() == 6 && R.Texts().at(0) == Phase->PhaseName();
        });
        ASSERT_NE(Row, Rows.end()) << Phase->PhaseName().toStdString() << " in " << Rows.size() << " rows: "
                                   << (Rows.size() > 6 ? Rows[6].Texts().join(u'|').toStdString() : std::string());
        EXPECT_EQ(Sum(*Row, 1), Phase->Incurred()) << Phase->PhaseName().toStdString();
        EXPECT_EQ(Sum(*Row, 3), Phase->Anticipated()) << Phase->PhaseName().toStdString();
        ++Checked;
    }
    // Ten standard phases and the added one. A phase wrongly marked as not exportable would be
    // skipped in the loop and show up here.
    EXPECT_EQ(Checked, 11);
}

TEST_F(PrecedentH, TheGrandTotalTakesTheColoursOfTheLastPart)
{
    SomeWork();
    // Each call writes the document afresh, so it sees the phases and the colour scheme as they
    // stand at that moment. If no grand total row is found, the black pair makes the comparison
    // fail.
    const auto GrandTotal = [&] {
        const kr::test::TRTFDocument D = kr::test::RTFStructure(ReadRtf("Real H"));
        for (const TRTFRow& R : D.Rows())
            if (R.Text().startsWith(Q("GRAND TOTAL")))
                return std::pair{Shade(D, R.Cells[1]), Shade(D, R.Cells[3])};
        return std::pair{TColor(0), TColor(0)};
    };
    EXPECT_EQ(GrandTotal(), std::pair(Rgb(238, 182, 126), Rgb(255, 255, 205))) << "130";
    // The added phase becomes the last part, so the incurred cells turn from the orange of 130 to
    // the grey of 1001. The estimate keeps its tint, since 1001 takes the same one.
    AddPhases(1);
    EXPECT_EQ(GrandTotal(), std::pair(Rgb(200, 200, 200), Rgb(255, 255, 205))) << "1001";
    Budget().SetColourType(cbcGrey);
    EXPECT_EQ(GrandTotal(), std::pair(White, White)) << "grey";
}

TEST_F(PrecedentH, DataTextPrintsAsTyped)
{
    SomeWork();
    TMatter* Matter = Cur.Bill()->CaseDetails()->Matter();
    // The first name holds a pair of braces and what would be RTF's bold switch. The second has a
    // closing brace without its partner, which would end a group early if it reached the file
    // unescaped.
    for (const auto& [Name, Status, Type] : {std::tuple{"Harbour {A} \\b Ltd", "Claimant", cptReceiving},
                                             std::tuple{"Quay } plc", "Defendant", cptPaying}}) {
        auto* Party = static_cast<TCaseParty*>(Matter->Parties()->Add(nullptr, -1));
        Party->SetPartyName(Q(Name));
        Party->SetStatus(Q(Status));
        Party->SetCasePartyType(Type);
    }
    const QString Rtf = ReadRtf("Real H");
    const kr::test::TRTFDocument D = kr::test::RTFStructure(Rtf);
    ASSERT_GE(D.Rows().size(), 3);
    EXPECT_TRUE(D.Rows()[2].Text().contains(Q("Harbour {A} \\b Ltd -v- Quay } plc"))) << D.Rows()[2].Text().toStdString();
}

TEST_F(PrecedentH, APartsNotesAreItsRowsAnnotationsAsTyped)
{
    SomeWork();
    // The full export comes first, because the note is put on a part of the schedules as they
    // stand after it. The template is kept so that the summary page can then be written by itself.
    auto* T = dynamic_cast<TCostsBudgetTemplatev3*>(Write("Real H", edtRTF, Q("budget.rtf")));
    ASSERT_NE(T, nullptr);
    // A part's notes are gathered escaped, as every exported item's are.
    Budget().Schedules()->Part(1)->NotesRef() << RTFEscape(Q("See {the} \\par note"));
    // A new set of writers is made before the page is written, so the bytes read back hold the
    // summary page and not the full document written earlier.
    kr::test::TReportWriters Writers;
    T->ExportSummaryPage(&Budget());
    const kr::test::TRTFDocument D = kr::test::RTFStructure(QString::fromLatin1(Writers.RTF.RTFBytes()));
    EXPECT_EQ(D.Annotations, QStringList{Q("See {the} \\par note")});
}

// The sentence is built as a list whose last two members are joined by "and", so adding or
// dropping a member also changes the punctuation before it.
TEST_F(PrecedentH, TheExclusionsSentenceNamesWhatIsLeftOutForEachCombination)
{
    SomeWork();
    const auto Exclusions = [&] {
        for (const TRTFRow& R : kr::test::RTFStructure(ReadRtf("Real H")).Rows())
            if (R.Text().startsWith(Q("This estimate")))
                return R.Text();
        return QString();
    };
    const QString Head = Q("This estimate excludes VAT (if applicable), success fees and ATE insurance premiums (if "
                           "applicable), ");
    // With the costs of assessment in the budget they are no longer excluded, so that member
    // leaves the list and two remain.
    Budget().SetCostsOfAssessment(true);
    EXPECT_EQ(Exclusions(), Head + Q("costs of any appeals and costs of enforcing any judgment."));
    // The free text goes to the end, and the "and" moves along with it, leaving a comma where it
    // stood before.
    Budget().SetOtherExclusion(Q("costs of the counterclaim"));
    EXPECT_EQ(Exclusions(),
              Head + Q("costs of any appeals, costs of enforcing any judgment and costs of the counterclaim."));
    Budget().SetCostsOfAssessment(false);
    EXPECT_EQ(Exclusions(), Head + Q("costs of detailed assessment, costs of any appeals, costs of enforcing any "
                                     "judgment and costs of the counterclaim."));
    Budget().SetOtherExclusion(QString());
    EXPECT_EQ(Exclusions(),
              Head + Q("costs of detailed assessment, costs of any appeals and costs of enforcing any judgment."));
}

// ---- The page sequence ---------------------------------------------------------------

TEST_F(PrecedentH, FivePhasePagesThenThePagesOfTheAddedPhases)
{
    SomeWork();
    // The recording is kept in static members and would otherwise still hold the pages of the run
    // before, so both are reset ahead of each export.
    const auto Run = [&] {
        TRecordingH::Pages.clear();
        TRecordingH::Contingent = 0;
        EXPECT_FALSE(ReadRtf("Test H").isEmpty());
        return TRecordingH::Pages;
    };
    using P = std::vector<TPageCall>;
    // Each entry is the page number, its section type and the index of its first part. The expert
    // page holds part 5 alone, which is why page 4 starts at 6.
    const P Standard{{1, rst3Phase, 0}, {2, rst2Phase, 3}, {3, rstExpert, 5}, {4, rst2Phase, 6}, {5, rst2Phase, 8}};
    EXPECT_EQ(Run(), Standard);
    // Eleven parts at three a page: one more page; 10 + n still one.
    AddPhases(1);
    P More = Standard;
    More.push_back({6, rst3Phase, 10});
    EXPECT_EQ(Run(), More);
    EXPECT_EQ(TRecordingH::Contingent, 1);
    // Thirteen parts leave three added ones, 10 to 12, which just fill one page at three a page,
    // so the sequence does not change.
    AddPhases(2);
    EXPECT_EQ(Run(), More);
    // Thirteen parts at two a page: parts 10-11 and 12.
    Budget().SetPhasesPerPage(2);
    More = Standard;
    More.push_back({6, rst2Phase, 10});
    More.push_back({7, rst2Phase, 12});
    EXPECT_EQ(Run(), More);
    EXPECT_EQ(TRecordingH::Contingent, 2);
    // The next export of ten parts keeps no page count of the last.
    TRecordingH::Contingent = -1;
    Budget().SetSinglePageBudget(true);
    EXPECT_TRUE(Run().empty()) << "a single-page budget writes the summary alone";
    // A new template is asked, to show that it starts with no pages for added phases whatever the
    // exports before it counted.
    auto Made = Hooks();
    EXPECT_EQ(Made->ContingentPages(), 0);
}

// ---- The phase pages ----------------------------------------------------------------

// The rows of each phase page: a page starts with its heading block; the
// addenda are left out.
QList<QList<TRTFRow>> PhasePages(const QList<TRTFRow>& Rows)
{
    QList<QList<TRTFRow>> Pages;
    // The heading "Costs budget of" also opens the summary page, so it ends the search only once a
    // phase page has been found.
    for (const TRTFRow& R : Rows) {
        // The addenda that follow open with the budget's own heading.
        if (!Pages.isEmpty() && R.Text().startsWith(Q("Costs budget of")))
            break;
        // The phase pages' label column ends at 2889 and the summary's at 3925, so the summary's
        // own "In the:" row does not open a page here. Rows before the first page are dropped.
        if (R.Cells.size() == 2 && R.Cells[0].Edge == 2889 && R.Texts().at(0) == Q("In the:"))
            Pages.append(QList<TRTFRow>());
        if (!Pages.isEmpty())
            Pages.last().append(R);
    }
    return Pages;
}

// One export is read page by page: first the edges and line numbers that all five pages share,
// then the details of page 1, where the lump sum, counsel and assumptions set up below show their
// effect.
TEST_F(PrecedentH, EachPhasePageHasItsEdgesNumbersMergesAndColours)
{
    SomeWork();
    TBill& Bill = *Cur.Bill();
    auto* Anticipated = static_cast<TPart*>(Bill.Parts()->ItemAt(1));
    // A lump sum beside hourly work: the grade takes two lines.
    auto* Sum = static_cast<TAttendance*>(Anticipated->Documents()->Add(nullptr, -1));
    Sum->SetDescription(Q("Fixed fee"));
    Sum->SetDate(Q("12/3/2019"));
    Sum->SetFeeEarnerName(Q("Ann Hill"));
    Sum->SetPhaseAndTask(30, QString());
    // The amount is fixed and has no hours, so on the page its hours cell is expected to be blank
    // and 650.00 to stand in the estimate.
    Sum->SetLumpSum(Currency::FromPounds(650));
    auto* C = static_cast<TCounsel*>(Bill.Counsel()->Add(nullptr, -1));
    C->SetDescription(Q("Mr {Birch} \\ KC"));
    C->Rates()->Preparation()->SetAmount(Currency::FromPounds(300));
    auto* CW = static_cast<TAttendance*>(Anticipated->Documents()->Add(nullptr, -1));
    CW->SetDescription(Q("Advice"));
    CW->SetDate(Q("12/3/2019"));
    CW->SetRateClass(rcPreparation);
    CW->SetTime(60);
    CW->SetPhaseAndTask(50, QString());
    // The assignment is looked up by name, so counsel must already be on the bill. The assertion
    // after it makes sure the item counts as counsel's work, or the subtotals below would be
    // tested without any.
    CW->SetCounselAssignmentIndex(Bill.FindCAIndex(Q("Mr {Birch} \\ KC")));
    ASSERT_TRUE(CW->IsCounsel());
    PhaseOf(30)->SetAssumptions(Q("Assume \\b nothing {x}"));
    PhaseOf(20)->SetAssumptions(Q("Never printed"));
    PhaseOf(80)->SetAssumptions(Q("Two witnesses"));
    // The subtotal rows take line numbers of their own, so these switches change the range printed
    // in the disbursements total below.
    Budget().SetExpertSubTotals(true);
    Budget().SetCounselSubTotals(true);

    const kr::test::TRTFDocument D = kr::test::RTFStructure(ReadRtf("Real H"));
    const QList<QList<TRTFRow>> Pages = PhasePages(D.Rows());
    ASSERT_EQ(Pages.size(), 5);
    auto T = Hooks();
    const TRTFSectionType Types[] = {rst3Phase, rst2Phase, rstExpert, rst2Phase, rst2Phase};
    for (int p = 0; p < 5; ++p) {
        const QList<TRTFRow>& Page = Pages[p];
        T->SetSectionType(Types[p]);
        // The units row has every edge of the section type.
        QList<int> Units{T->NumberEdge(), T->DescriptionEdge(), T->RateEdge()};
        // The third block has no filler, and its zero is a placeholder that is not used: fillers
        // are added for two-phase pages alone.
        const std::vector<std::array<int32_t, 5>> Blocks{
            {T->Phase1IncurredEdge(), T->Phase1HoursEdge(), T->Phase1EstimatedEdge(), T->Phase1TotalEdge(),
             T->Phase1FillerEdge()},
            {T->Phase2IncurredEdge(), T->Phase2HoursEdge(), T->Phase2EstimatedEdge(), T->Phase2TotalEdge(),
             T->Phase2FillerEdge()},
            {T->Phase3IncurredEdge(), T->Phase3HoursEdge(), T->Phase3EstimatedEdge(), T->Phase3TotalEdge(), 0}};
        // A three-phase page gets 3 + 3 * 4 = 15 cells, a two-phase page 3 + 2 * 5 = 13, and the
        // expert page 3 + 4 and six more for the experts' table, again 13.
        for (int b = 0; b < T->PhasesOnPage(); ++b) {
            for (int c = 0; c < 4; ++c)
                Units << Blocks[size_t(b)][size_t(c)];
            if (Types[p] == rst2Phase)
                Units << Blocks[size_t(b)][4];
        }
        if (Types[p] == rstExpert)
            Units << T->ExpertTypeEdge() << T->ExpertIncurredEdge() << T->ExpertReportEdge()
                  << T->ExpertConferenceEdge() << T->ExpertStatementEdge() << T->ExpertTotalEdge();
        ASSERT_GE(Page.size(), 8);
        EXPECT_EQ(Page[5].Edges(), Units) << "page " << p;
        EXPECT_EQ(Page[5].Cells.last().Edge, T->PageRightEdge()) << "page " << p;
        // Numbers run from 1 without a gap; the last is the total row.
        int Last = 0;
        // Rows whose first cell is not a number, such as headings or the second line of a merged
        // grade, are passed over. Last ends as the highest number, which the total row must carry.
        for (const TRTFRow& R : Page) {
            const QString First = R.Cells[0].Text();
            bool Number = false;
            const int n = First.toInt(&Number);
            if (Number) {
                EXPECT_EQ(n, Last + 1) << "page " << p;
                Last = n;
            }
        }
        const TRTFRow& Total = *std::find_if(Page.begin(), Page.end(),
                                             [](const TRTFRow& R) { return R.Text().contains(Q("Total (")); });
        EXPECT_EQ(Total.Cells[0].Text().toInt(), Last);
        EXPECT_TRUE(Page.last().Text().isEmpty() || Page.last().Text().contains(Q("Assumptions")))
            << Page.last().Text().toStdString();
    }

    // Page 1: the two-line grade is merged down its label, incurred and
    // total cells, and its second line holds only the lump sums.
    const QList<TRTFRow>& First = Pages[0];
    const auto Merged = std::find_if(First.begin(), First.end(), [](const TRTFRow& R) { return R.Cells[0].VMerge == 'f'; });
    ASSERT_NE(Merged, First.end());
    const TRTFRow& Second = *(Merged + 1);
    // Cells 0 to 2 are the labels and the rate, 3 to 6 the first block and 7 to 10 the second. The
    // first and last cell of each block are merged; hours and estimate stay split so that the lump
    // sum has its own line.
    for (int c : {0, 1, 2, 3, 6, 7, 10})
        EXPECT_EQ(Second.Cells[c].VMerge, 'm') << c;
    EXPECT_EQ(Second.Cells[4].VMerge, 0);
    EXPECT_EQ(Merged->Cells[0].VAlign, 'c');
    // The issue phase is the second block: cells 7 to 10.
    EXPECT_EQ(Second.Texts().at(9), Q("650.00"));
    EXPECT_EQ(Second.Texts().at(8), QString());
    EXPECT_EQ(Merged->Texts().at(1), Q("Partner"));
    // Colours: pre-action's incurred orange and estimate grey; the issue
    // phase's estimate pale yellow; totals yellow.
    EXPECT_EQ(Shade(D, Merged->Cells[3]), Rgb(238, 182, 126));
    EXPECT_EQ(Shade(D, Merged->Cells[4]), Rgb(200, 200, 200));
    EXPECT_EQ(Shade(D, Merged->Cells[8]), Rgb(255, 255, 205));
    EXPECT_EQ(Shade(D, Merged->Cells[6]), Rgb(255, 255, 138));
    EXPECT_EQ(Shade(D, Merged->Cells[2]), Rgb(255, 255, 138)) << "the rate";
    // The time value counts the two-line grade once: two rates, two lines
    // of the catalogue.
    ASSERT_EQ(Budget().Schedules()->Categories()->Count(), 2);
    EXPECT_TRUE(std::any_of(First.begin(), First.end(),
                            [](const TRTFRow& R) { return R.Text().contains(Q("Time Value (1 to 2)")); }));
    // Counsel's name as typed, and the subtotal rows inside the range.
    EXPECT_TRUE(std::any_of(First.begin(), First.end(),
                            [](const TRTFRow& R) { return R.Texts().at(1) == Q("Mr {Birch} \\ KC"); }));
    // The labels are read with value(), which gives an empty string for a row with a single cell
    // instead of reading past its end.
    QStringList Labels;
    for (const TRTFRow& R : First)
        Labels << R.Texts().value(1);
    EXPECT_TRUE(Labels.contains(Q("Total Expert's Costs")));
    EXPECT_TRUE(Labels.contains(Q("Total Counsel's Fees")));
    const QString TotalDisbs = *std::find_if(Labels.begin(), Labels.end(),
                                             [](const QString& L) { return L.startsWith(Q("Total Disbursements")); });
    // Grades 1 and 2, blanks 3 and 4, the time value 5; two blank expert
    // rows, their subtotal, one counsel, a blank, the subtotal, court fees
    // and other disbursements 6 to 13.
    EXPECT_EQ(TotalDisbs, Q("Total Disbursements (6 to 13)")) << TotalDisbs.toStdString();
    // Assumptions: none for pre-action; the others by name, as typed.
    const TRTFRow& Assumptions = First.last();
    EXPECT_EQ(Assumptions.Texts().at(1), QString());
    EXPECT_EQ(Assumptions.Texts().at(2), Q("Assumptions: Issue / statements of case Assume \\b nothing {x}"));
    // On a two-phase page a filler cell stands between the blocks, so the second phase's text is
    // in cell 3, while on page 1 it is in cell 2.
    EXPECT_EQ(Pages[1].last().Texts().at(3), Q("Assumptions: Witness evidence Two witnesses"));
    // No assumptions were set for this phase, so its heading prints with nothing after it.
    EXPECT_EQ(Pages[2].last().Texts().at(1), Q("Assumptions: Expert evidence"));

    // In the addendum the assumptions say so.
    Budget().SetAssumptionsInAddendum(aiaAlways);
    const QList<QList<TRTFRow>> Again = PhasePages(kr::test::RTFStructure(ReadRtf("Real H")).Rows());
    ASSERT_EQ(Again.size(), 5);
    EXPECT_EQ(Again[0].last().Texts().at(2), Q("Assumptions: Issue / statements of case Please see addendum"));
}

TEST_F(PrecedentH, InGreyThePhasePagesAreShadedOnlyLightGrey)
{
    SomeWork();
    Budget().SetColourType(cbcGrey);
    const kr::test::TRTFDocument D = kr::test::RTFStructure(ReadRtf("Real H"));
    const QList<QList<TRTFRow>> Pages = PhasePages(D.Rows());
    ASSERT_EQ(Pages.size(), 5);
    // The count of shaded cells guards against a document with no shading at all, which would
    // satisfy the check on each cell.
    int Shaded = 0;
    for (const QList<TRTFRow>& Page : Pages)
        for (const TRTFRow& R : Page)
            for (const TRTFCell& C : R.Cells) {
                const TColor Colour = Shade(D, C);
                EXPECT_TRUE(Colour == White || Colour == Rgb(242, 242, 242)) << Colour;
                Shaded += Colour != White;
            }
    EXPECT_GT(Shaded, 0);
}

// ---- The addenda --------------------------------------------------------------------

// The rows from the first addendum title on.
QList<TRTFRow> AddendaRows(const QList<TRTFRow>& Rows)
{
    // The first title found marks the start. Four heading rows stand above it, and the result
    // begins with those, at i - 4. Without an addendum the list is empty.
    for (qsizetype i = 0; i < Rows.size(); ++i)
        if (Rows[i].Text().startsWith(Q("ADDENDUM ")))
            return Rows.mid(i - 4);
    return {};
}

// Gives the titles in document order, so a comparison covers their numbers, their order and that
// there are no others.
QStringList Titles(const QList<TRTFRow>& Rows)
{
    QStringList Out;
    for (const TRTFRow& R : Rows)
        if (R.Text().startsWith(Q("ADDENDUM ")))
            Out << R.Text();
    return Out;
}

TEST_F(PrecedentH, TheDisbursementsAddendumListsEachPhasesItemsNumberedWithOrWithoutTheRate)
{
    SomeWork();
    auto* Anticipated = static_cast<TPart*>(Cur.Bill()->Parts()->ItemAt(1));
    auto* Named = static_cast<TDisbursement*>(Anticipated->MiscDisbs()->Add(nullptr, -1));
    Named->SetDescription(Q("Searches"));
    Named->SetPayee(Q("Land {Registry}"));
    Named->SetAmount(Currency::FromPounds(12));
    Named->SetPhaseAndTask(120, QString());
    // The payee is already in the description, in other capitals, so it must not be added a second
    // time. "Land {Registry}" above is not in its description and is put after it in brackets.
    auto* Contained = static_cast<TDisbursement*>(Anticipated->MiscDisbs()->Add(nullptr, -1));
    Contained->SetDescription(Q("Couriers (FAST post)"));
    Contained->SetPayee(Q("Fast Post"));
    Contained->SetAmount(Currency::FromPounds(8));
    Contained->SetPhaseAndTask(120, QString());
    // If the assumptions were in an addendum they would take number 1 and the disbursements 2, so
    // the title expected below depends on this.
    ASSERT_FALSE(Budget().AssumptionsAreInAddendum());
    for (bool Rate : {true, false}) {
        Budget().SetShowRateColInAddendum(Rate);
        const QList<TRTFRow> Rows = AddendaRows(kr::test::RTFStructure(ReadRtf("Real H")).Rows());
        ASSERT_FALSE(Rows.isEmpty());
        EXPECT_EQ(Titles(Rows), QStringList{Q("ADDENDUM 1 - DISBURSEMENTS")});
        QStringList Items, Headings;
        int Number = 0;
        for (const TRTFRow& R : Rows) {
            // Both kinds of row begin with a cell ending at 510. Two cells make a group heading,
            // four or more an item.
            if (R.Cells.size() == 2 && R.Cells[0].Edge == 510)
                Headings << R.Texts().at(1);
            if (R.Cells.size() >= 4 && R.Cells[0].Edge == 510) {
                // The number is moved on inside the comparison, once per item, and is not reset
                // between phases, so all five items run from 1 to 5.
                EXPECT_EQ(R.Texts().at(0).toInt(), ++Number);
                EXPECT_EQ(R.Cells.size(), Rate ? 5 : 4);
                EXPECT_EQ(R.Cells[1].Edge, Rate ? 11700 : 13080);
                // Each item becomes "description=incurred/estimated". With the rate column the two
                // amounts sit one cell further right, hence the indexes 3 and 4 instead of 2 and
                // 3.
                Items << R.Texts().at(1) + u'=' + R.Texts().value(Rate ? 3 : 2) + u'/' + R.Texts().value(Rate ? 4 : 3);
            }
        }
        // Pre-action's copying incurred; the issue fee; trial's three
        // anticipated, a payee added where the description lacks it.
        EXPECT_EQ(Items, (QStringList{Q("Copying=17.00/"), Q("Issue fee=332.00/"), Q("Copying=/45.00"),
                                      Q("Searches (Land {Registry})=/12.00"), Q("Couriers (FAST post)=/8.00")}))
            << Items.join(u'|').toStdString();
        EXPECT_EQ(Headings, (QStringList{Q("Other Disbursements"), Q("Court fees"), Q("Other Disbursements")}));
    }
}

// The titles take their numbers from a counter, so the test writes the same budget twice and
// expects 1 and 2 both times, then takes one addendum away to see the other move up.
TEST_F(PrecedentH, AddendaAreNumberedInTheOrderWrittenFromOneInEveryExport)
{
    SomeWork();
    Budget().SetAssumptionsInAddendum(aiaAlways);
    PhaseOf(30)->SetAssumptions(Q("Issue {soon} \\b"));
    AddPhases(1);
    TCostsBudgetPhase* Added = PhaseOf(1001);
    ASSERT_NE(Added, nullptr);
    Added->SetPhaseName(Q("Costs {A} \\ B"));
    Added->SetAssumptions(Q("One hearing"));
    Budget().SetShowExpertFeeSummary(true);
    // If the counter were carried over from one export to the next, the second run would start at
    // 3.
    for (int Run = 0; Run < 2; ++Run) {
        const QString Rtf = ReadRtf("Real H");
        const QList<TRTFRow> Rows = AddendaRows(kr::test::RTFStructure(Rtf).Rows());
        EXPECT_EQ(Titles(Rows), (QStringList{Q("ADDENDUM 1 - ASSUMPTIONS"), Q("ADDENDUM 2 - DISBURSEMENTS")}))
            << "no expert summary: the schedule has no title";
        // Each phase with assumptions, its name and text as typed.
        QStringList Texts;
        // The phase names and assumption texts stand in single cells that run the full width to
        // 15850, which tells them from the item rows.
        for (const TRTFRow& R : Rows)
            if (R.Cells.size() == 1 && R.Cells[0].Edge == 15850)
                Texts << R.Text();
        EXPECT_TRUE(Texts.contains(Q("Issue / statements of case")));
        EXPECT_TRUE(Texts.contains(Q("Issue {soon} \\b")));
        EXPECT_TRUE(Texts.contains(Q("Costs {A} \\ B")));
        EXPECT_TRUE(Texts.contains(Q("One hearing")));
        // The added phase's page names it as typed too.
        const QList<TRTFRow> All = kr::test::RTFStructure(Rtf).Rows();
        EXPECT_TRUE(std::any_of(All.begin(), All.end(), [](const TRTFRow& R) {
            return R.Texts().contains(Q("Costs {A} \\ B")) && R.Cells.size() > 4;
        }));
    }
    Budget().SetAssumptionsInAddendum(aiaNever);
    // With no assumptions addendum ahead of it, the disbursements addendum becomes number 1
    // although nothing about it has changed.
    EXPECT_EQ(Titles(AddendaRows(kr::test::RTFStructure(ReadRtf("Real H")).Rows())),
              QStringList{Q("ADDENDUM 1 - DISBURSEMENTS")});
}

TEST_F(PrecedentH, TheExpertFeeSummaryPageHasTwentyOneRowsBetweenItsHeadingsAndSubTotal)
{
    SomeWork();
    auto* T = dynamic_cast<TCostsBudgetTemplatev3*>(Write("Real H", edtRTF, Q("budget.rtf")));
    ASSERT_NE(T, nullptr);
    kr::test::TReportWriters Writers;
    // The page is asked for directly and goes to the new writers, so the rows can be counted from
    // 0 without the rest of the document around them.
    T->ExportExpertFeeSummary(&Budget());
    const kr::test::TRTFDocument D = kr::test::RTFStructure(QString::fromLatin1(Writers.RTF.RTFBytes()));
    const QList<TRTFRow> Rows = D.Rows();
    // Three heading rows, the title and an empty row, two column headings,
    // 21 rows, the sub total and the total.
    ASSERT_EQ(Rows.size(), 3 + 2 + 2 + 21 + 1 + 1);
    EXPECT_EQ(Rows[3].Text(), Q("Expert Report Fee Summary"));
    EXPECT_EQ(Rows[5].Edges(), (QList<int>{9951, 11133, 12314, 13496, 14677, 15859}));
    EXPECT_EQ(Rows[6].Texts(), (QStringList{Q("Type"), QString(), Q("report"), Q("conference"), Q("joint stms"),
                                            Q("estimated")}));
    // No expert's fee was booked, so all 21 rows, 7 to 27, are blank, yet they keep their borders
    // and shading.
    for (int r = 7; r < 28; ++r) {
        EXPECT_EQ(Rows[r].Text(), QString()) << r;
        EXPECT_EQ(Borders(Rows[r].Cells[0]), (std::vector<int>{30, 15, 15, 15}));
        EXPECT_EQ(Shade(D, Rows[r].Cells[1]), Rgb(238, 182, 126));
    }
    // The closing row has two cells, one long label up to 14677 and the amount, whose column is
    // the same as the last one of the table above.
    EXPECT_EQ(Rows.last().Edges(), (QList<int>{14677, 15859}));
    EXPECT_EQ(Rows.last().Texts().at(0), Q("Total Expert Report fees (incurred and estimated)"));
}

// ---- The expert fee summary ----------------------------------------------------------

TEST_F(PrecedentH, TheExpertsFeesRunBesideTheExpertPageAndInTheirSchedule)
{
    SomeWork();
    TPart* Incurred = static_cast<TPart*>(Cur.Bill()->Parts()->ItemAt(0));
    TPart* Anticipated = static_cast<TPart*>(Cur.Bill()->Parts()->ItemAt(1));
    struct TFee
    {
        TPart* Part;
        const char* Payee;
        const char* Type;
        TExpertWorkType Kind;
        // The three fees give one type an incurred and an estimated amount and the other an
        // estimated one alone. The first type's name is a piece of RTF, so it must come out as
        // text and not as a paragraph break.
        int Pounds;
    } Fees[] = {{Incurred, "Dr Ash", "{\\par}", ewtReport, 500},
                {Anticipated, "Dr Ash", "{\\par}", ewtConference, 300},
                {Anticipated, "Prof Birch", "Engineer", ewtReport, 900}};
    for (const TFee& F : Fees) {
        auto* D = static_cast<TDisbursement*>(F.Part->MiscDisbs()->Add(nullptr, -1));
        D->SetDescription(Q("Expert's fee"));
        D->SetExpertFees(true);
        D->SetPayee(Q(F.Payee));
        D->SetDisbType(Q(F.Type));
        D->SetExpertWorkType(F.Kind);
        D->SetAmount(Currency::FromPounds(F.Pounds));
        D->SetPhaseAndTask(90, QString());
    }
    Budget().SetShowExpertFeeSummary(true);
    auto* T = dynamic_cast<TCostsBudgetTemplatev3*>(Write("Real H", edtRTF, Q("budget.rtf")));
    ASSERT_NE(T, nullptr);
    QFile F(Dir.filePath(Q("budget.rtf")));
    ASSERT_TRUE(F.open(QIODevice::ReadOnly));
    const kr::test::TRTFDocument D = kr::test::RTFStructure(QString::fromLatin1(F.readAll()));
    const QList<QList<TRTFRow>> Pages = PhasePages(D.Rows());
    ASSERT_EQ(Pages.size(), 5);
    // Beside the first fee-earner row and the next: each expert type with
    // its incurred, report, conference, statement and estimated total.
    QStringList Beside;
    // The experts' table shares its rows with the phase's figures, so its part is the last six
    // cells, known by their outer edges 9951 and 15859. Rows without a line number, such as
    // headings, are left out.
    for (const TRTFRow& R : Pages[2])
        if (R.Cells.size() >= 6 && R.Cells.last().Edge == 15859 && R.Cells[R.Cells.size() - 6].Edge == 9951
            && R.Cells[0].Text().toInt() > 0)
            Beside << R.Texts().mid(R.Cells.size() - 6).join(u'|');
    ASSERT_GE(Beside.size(), 2);
    // The incurred 500 has a column of its own and is not in the last one: the total of 300 is the
    // estimated conference fee alone.
    EXPECT_EQ(Beside[0], Q("{\\par}|500.00||300.00||300.00")) << Beside.join(u'/').toStdString();
    EXPECT_EQ(Beside[1], Q("Engineer||900.00|||900.00")) << Beside.join(u'/').toStdString();
    EXPECT_EQ(Beside[2], Q("|||||"));
    // The subtotal adds by column: 500 incurred, 900 for reports and 300 for conferences. The last
    // figure is 900 + 300 = 1200, again without the incurred amount.
    EXPECT_EQ(Beside.last(), Q("Sub total|500.00|900.00|300.00||1200.00")) << "the combined line";
    // The schedule of experts' fees lists each type's lines.
    const QList<TRTFRow> Addenda = AddendaRows(D.Rows());
    // Now that fees exist the schedule has its title, unlike the export without any expert, and
    // takes a number in the same sequence as the other addenda.
    EXPECT_TRUE(Titles(Addenda).contains(Q("ADDENDUM 2 - Schedule of Experts' Fees"))) << Titles(Addenda).join(u'|').toStdString();
}

// ---- The budget discussion report ---------------------------------------------------

TEST_F(PrecedentH, TheDiscussionReportListsEachPhaseClaimedAndOfferedThenTheTotals)
{
    SomeWork();
    PhaseOf(30)->SetDiscussion(Q("Agreed {save} \\ for one witness"));
    Budget().SetIncludeBudgetDiscussions(true);
    const kr::test::TRTFDocument D = kr::test::RTFStructure(ReadRtf("Test H"));
    const QList<TRTFRow> Rows = D.Rows();
    // The whole text of the row must match, so a sentence that merely mentions the report is not
    // taken for its title. All later rows are counted from this one.
    const auto Title = std::find_if(Rows.begin(), Rows.end(),
                                    [](const TRTFRow& R) { return R.Text() == Q("Budget discussion report"); });
    ASSERT_NE(Title, Rows.end());
    EXPECT_EQ(Shade(D, Title->Cells[0]), Rgb(176, 221, 127));
    const TRTFRow& Headings = *(Title + 1);
    EXPECT_EQ(Headings.Edges(), (QList<int>{2170, 3353, 4536, 14667, 15850}));
    EXPECT_EQ(Headings.Texts(), (QStringList{Q("Phase"), Q("Claimed"), Q("Offered"), QString(), Q("Judge")}));
    TCostsBudgetSchedules* S = Budget().Schedules();
    // The title, the headings, a row per part and the total must all lie before the end, since the
    // rows below are reached by stepping on from the title.
    ASSERT_GE(Rows.end() - Title, 2 + S->PartCount() + 1);
    for (int i = 0; i < S->PartCount(); ++i) {
        const TRTFRow& R = *(Title + 2 + i);
        auto* Part = static_cast<TCostsBudgetPart*>(S->Part(i));
        EXPECT_EQ(R.Texts().at(0), Part->Description()) << i;
        // A zero amount prints as a blank cell, so blank is read as 0.0 before the comparison with
        // the part's total.
        EXPECT_EQ(R.Texts().at(1).isEmpty() ? 0.0 : R.Texts().at(1).toDouble(), Part->GrandTotal().ToDouble()) << i;
        EXPECT_EQ(Shade(D, R.Cells[1]), Rgb(255, 255, 138)) << i;
        EXPECT_EQ(Shade(D, R.Cells[4]), Rgb(206, 195, 219)) << i;
        if (Part->Phase() == 30)
            EXPECT_EQ(R.Texts().at(3), Q("Agreed {save} \\ for one witness"));
    }
    const TRTFRow& Total = *(Title + 2 + S->PartCount());
    EXPECT_EQ(Total.Texts().at(0), Q("Total"));
    // The claimed column of the last row must be the schedules' own grand total, which ties the
    // report to the same model as the part rows above it.
    EXPECT_EQ(Total.Texts().at(1).toDouble(), S->GrandTotal().ToDouble());
}

} // namespace
