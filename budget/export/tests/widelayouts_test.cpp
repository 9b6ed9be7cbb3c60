// The wide Precedent H layouts and the discussion-only templates: the wide
// hooks of each of the three wide classes, their page plan (two phases a
// page, the expert fee summary on a page of its own, the added phases two a
// page whatever the budget stores), the Breakdown sheet's page of the
// expert summary, and the discussion-only exports that write their
// parent's reports alone.

#include "budget/cbwidelayouts.h"
#include "budget/export/tests/precedentrfixture.h"

namespace {

// The wide template with the page writer recording each page it is asked
// for and each expert summary page among them.
class TRecordingWide final : public TCostsBudgetTemplatev3a
{
public:
    using TCostsBudgetTemplatev3a::TCostsBudgetTemplatev3a;
    void WritePhasePage(TCostsBudget* Budget) override
    {
        TCostsBudgetTemplatev3a::WritePhasePage(Budget);
        SetPageFirstPart();
        Pages.push_back({CurrPage(), SectionType(), CurrPart()});
        Contingent = ContingentPages();
    }
    static inline std::vector<TPageCall> Pages;
    static inline int Contingent = 0;
};

class WideLayouts : public PrecedentR
{
protected:
    void SetUp() override
    {
        PrecedentR::SetUp();
        TTemplateFunding IP;
        IP.IP = true;
        const std::pair<const char*, const char*> Installed[] = {
            {"Wide H", "TCostsBudgetTemplatev5a"},          {"Wide H4", "TCostsBudgetTemplatev4a"},
            {"Discuss R", "TCostsBudgetDiscussionTemplatev4"}, {"Discuss R4", "TCostsBudgetDiscussionTemplatev3"},
            {"Discuss R3", "TCostsBudgetDiscussionTemplatev2"}};
        for (const auto& [Name, Class] : Installed)
            ASSERT_NE(Engine.InstallExportTemplate(Q(Name), Q(Class), Q("Costs Budgets"), 0, IP, QString(), QString()),
                      nullptr)
                << Name;
        ASSERT_TRUE(kr::RegisterTemplateClass(Q("TCostsBudgetTemplatev3a"), &kr::MakeTemplate<TRecordingWide>));
        ASSERT_NE(Engine.InstallExportTemplate(Q("Wide Rec"), Q("TCostsBudgetTemplatev3a"), Q("Costs Budgets"), 0, IP,
                                               QString(), QString()),
                  nullptr);
        TRecordingWide::Pages.clear();
        TRecordingWide::Contingent = 0;
    }
    void TearDown() override
    {
        RegisterBudgetClasses();
        PrecedentR::TearDown();
    }
    template <class T>
    std::unique_ptr<T> Make()
    {
        return CreateExportingTemplate<T>(Q("W"), Q("Costs Budgets"), QString(), false, true, false, false, false,
                                          QString());
    }
};

// Each wide class answers the hooks alike, whatever the budget stores.
template <class T>
void ExpectWideHooks(T& W, const char* Class)
{
    SCOPED_TRACE(Class);
    EXPECT_EQ(W.ContingentPhasesPerPage(), 2);
    for (int32_t Phase : {20, 30, 50, 90, 91, 130, 1001}) {
        EXPECT_EQ(W.PhaseColumns(Phase), 4) << Phase;
        EXPECT_EQ(W.PhaseBlockColumns(Phase), 4) << Phase;
        EXPECT_FALSE(W.HasFillerColumn(Phase)) << Phase;
        EXPECT_EQ(W.PageHeadingColumns(Phase), Phase == 91 ? 6 : 8) << Phase;
    }
    // Phase, added-phase number, caption, first and last on its page.
    struct TPage
    {
        int32_t Phase;
        int Index;
        const char* Label;
        bool First, Last;
    };
    const TPage Pages[] = {{20, 0, "Page 2", true, false},    {30, 0, "Page 2", false, true},
                           {50, 0, "Page 3", true, false},    {70, 0, "Page 3", false, true},
                           {80, 0, "Page 4", true, false},    {90, 0, "Page 4", false, true},
                           {91, 0, "Page 5", true, true},     {100, 0, "Page 6", true, false},
                           {110, 0, "Page 6", false, true},   {120, 0, "Page 7", true, false},
                           {130, 0, "Page 7", false, true},   {1001, 1, "Page 8", true, false},
                           {1002, 2, "Page 9", false, true},  {1003, 3, "Page 9", true, false},
                           {1005, 5, "Page 10", true, false}, {1006, 6, "Page 11", false, true}};
    for (const TPage& P : Pages) {
        if (P.First)
            EXPECT_EQ(W.PageLabel(P.Phase, P.Index), Q(P.Label)) << P.Phase;
        EXPECT_EQ(W.IsFirstPhaseOnPage(P.Phase, P.Index), P.First) << P.Phase;
        EXPECT_EQ(W.IsLastPhaseOnPage(P.Phase, P.Index), P.Last) << P.Phase;
    }
    EXPECT_EQ(W.BreakdownPrintScale(), 100);
    EXPECT_EQ(W.LongPartiesLength(), 100);
    // Every wide section type has every edge the wide page uses.
    for (TRTFSectionType Type : {rst2PhaseWide, rstExpertWide, rst3Phase}) {
        W.SetSectionType(Type);
        EXPECT_EQ(W.PageRightEdge(), 15825);
        EXPECT_EQ(W.PhasesOnPage(), 2);
        EXPECT_EQ((std::vector<int32_t>{W.NumberEdge(), W.DescriptionEdge(), W.RateEdge(), W.Phase1IncurredEdge(),
                                        W.Phase1HoursEdge(), W.Phase1EstimatedEdge(), W.Phase1TotalEdge(),
                                        W.Phase2IncurredEdge(), W.Phase2HoursEdge(), W.Phase2EstimatedEdge(),
                                        W.Phase2TotalEdge()}),
                  (std::vector<int32_t>{500, 3560, 4445, 6075, 6875, 8505, 10135, 11765, 12565, 14195, 15825}));
        EXPECT_EQ((std::vector<int32_t>{W.ExpertTypeEdge(), W.ExpertIncurredEdge(), W.ExpertReportEdge(),
                                        W.ExpertConferenceEdge(), W.ExpertStatementEdge(), W.ExpertTotalEdge()}),
                  (std::vector<int32_t>{7675, 9305, 10935, 12565, 14195, 15825}));
    }
    EXPECT_EQ((std::vector<int32_t>{W.DetailNumberWidth(), W.DetailDescriptionWidth(), W.DetailRateWidth(),
                                    W.IncurredWidth(), W.HoursWidth(), W.EstimatedWidth(), W.TotalWidth(),
                                    W.ExpertTypeWidth(), W.ExpertAmountWidth()}),
              (std::vector<int32_t>{1216, 6041, 1910, 3368, 1942, 3368, 3368, 6190, 3618}));
    // The first part of each page: the expert page (4) starts at part 5.
    const int FirstParts[] = {0, 2, 4, 5, 6, 8, 10, 12, 14};
    for (int Page = 1; Page <= 9; ++Page) {
        W.SetCurrPage(Page);
        W.SetPageFirstPart();
        EXPECT_EQ(W.CurrPart(), FirstParts[Page - 1]) << Page;
    }
}

TEST_F(WideLayouts, TheThreeWideClassesAnswerTheWideHooksAlikeAndKeepTheirParents)
{
    Budget().SetPhasesPerPage(3);
    Budget().SetXLSRepeatDetailCols(true);
    auto V3 = Make<TCostsBudgetTemplatev3a>();
    auto V4 = Make<TCostsBudgetTemplatev4a>();
    auto V5 = Make<TCostsBudgetTemplatev5a>();
    ExpectWideHooks(*V3, "v3a");
    ExpectWideHooks(*V4, "v4a");
    ExpectWideHooks(*V5, "v5a");
    EXPECT_TRUE(V5->ClassType().InheritsFrom(&TCostsBudgetTemplatev5::StaticClass()));
    EXPECT_TRUE(V4->ClassType().InheritsFrom(&TCostsBudgetTemplatev4::StaticClass()));
    EXPECT_EQ(V5->DiscussionShading(), Make<TCostsBudgetTemplatev5>()->DiscussionShading());
    // The label columns repeat before the first phase of each page, as the
    // budget asks (the issue phase always).
    for (bool Repeat : {true, false}) {
        Budget().SetXLSRepeatDetailCols(Repeat);
        EXPECT_TRUE(V5->RepeatDetailColumns(&Budget(), 20, 0));
        for (int32_t Phase : {50, 80, 91, 100, 120})
            EXPECT_EQ(V5->RepeatDetailColumns(&Budget(), Phase, 0), Repeat) << Phase;
        for (int32_t Phase : {30, 70, 90, 110, 130})
            EXPECT_FALSE(V5->RepeatDetailColumns(&Budget(), Phase, 0)) << Phase;
        EXPECT_EQ(V5->RepeatDetailColumns(&Budget(), 1003, 3), Repeat);
        EXPECT_FALSE(V5->RepeatDetailColumns(&Budget(), 1004, 4));
    }
}

TEST_F(WideLayouts, TheWidePagesHoldTwoPhasesWithTheExpertSummaryAPageOfItsOwn)
{
    SomeWork();
    // The stored phases per page is ignored.
    Budget().SetPhasesPerPage(3);
    const auto Run = [&] {
        TRecordingWide::Pages.clear();
        TRecordingWide::Contingent = 0;
        EXPECT_FALSE(ReadRtf("Wide Rec").isEmpty());
        return TRecordingWide::Pages;
    };
    using P = std::vector<TPageCall>;
    const P Standard{{1, rst2PhaseWide, 0}, {2, rst2PhaseWide, 2}, {3, rst2PhaseWide, 4}, {5, rst2PhaseWide, 6},
                     {6, rst2PhaseWide, 8}};
    EXPECT_EQ(Run(), Standard);
    // Eleven parts: a seventh page for part 10; twelve: still one; thirteen: two.
    AddPhases(1);
    P More = Standard;
    More.push_back({7, rst2PhaseWide, 10});
    EXPECT_EQ(Run(), More);
    EXPECT_EQ(TRecordingWide::Contingent, 1);
    AddPhases(1);
    EXPECT_EQ(Run(), More);
    AddPhases(1);
    More.push_back({8, rst2PhaseWide, 12});
    EXPECT_EQ(Run(), More);
    EXPECT_EQ(TRecordingWide::Contingent, 2);

    // The real export: the phase pages at the wide edges, the expert fee
    // summary a page of its own between the third and the fifth, then the
    // revised discussion report of version 5.
    Budget().SetIncludeBudgetDiscussions(true);
    const kr::test::TRTFDocument D = kr::test::RTFStructure(ReadRtf("Wide H"));
    const QList<TRTFRow> Rows = D.Rows();
    qsizetype Expert = -1, Wide = -1, Report = -1;
    for (qsizetype i = 0; i < Rows.size(); ++i) {
        const QList<int> Edges = Rows[i].Edges();
        if (Rows[i].Text() == Q("Expert Report Fee Summary"))
            Expert = i;
        if (Wide < 0 && Edges.contains(3560) && Edges.contains(10135) && Edges.contains(15825))
            Wide = i;
        if (Rows[i].Text() == RevisedTitle)
            Report = i;
        EXPECT_FALSE(Edges.contains(9357)) << "no spacer column on a wide page, row " << i;
    }
    ASSERT_GE(Expert, 0);
    EXPECT_GE(Wide, 0);
    EXPECT_LT(Wide, Expert);
    EXPECT_GT(Report, Expert);
    EXPECT_EQ(Rows[Expert + 2].Edges(), (QList<int>{7675, 9305, 10935, 12565, 14195, 15825}));
}

TEST_F(WideLayouts, TheWideBreakdownHeadsTheExpertSummaryAsAPageOfItsOwn)
{
    SomeWork();
    std::unique_ptr<TkrXLSEngine> Book;
    const QStringList Names = SheetNames("Wide H", &Book);
    ASSERT_TRUE(Book);
    const qsizetype At = Names.indexOf(Q("Breakdown"));
    ASSERT_GE(At, 0) << Names.join(u'|').toStdString();
    const kr::TWorksheet& B = Book->Workbook().Sheet(int(At) + 1);
    QStringList Captions;
    int ExpertColumn = 0;
    for (const auto& [Cell, Value] : B.Cells())
        if (Cell.first == 1 && B.Value(1, Cell.second).Text().startsWith(Q("Page "))) {
            Captions << B.Value(1, Cell.second).Text();
            if (B.Value(1, Cell.second).Text() == Q("Page 5"))
                ExpertColumn = Cell.second;
        }
    EXPECT_EQ(Captions, (QStringList{Q("Page 2"), Q("Page 3"), Q("Page 4"), Q("Page 5"), Q("Page 6"), Q("Page 7")}));
    ASSERT_GT(ExpertColumn, 0);
    // A page ends before the summary and after its six columns.
    const QList<int>& Breaks = B.PageSetup().ColumnBreaks;
    EXPECT_TRUE(Breaks.contains(ExpertColumn)) << ExpertColumn;
    EXPECT_TRUE(Breaks.contains(ExpertColumn + 6)) << ExpertColumn;
    EXPECT_TRUE(B.Merges().contains(kr::TXLRange{1, ExpertColumn, 1, ExpertColumn + 5}));
    EXPECT_EQ(B.PageSetup().PrintScale, 100);
}

TEST_F(WideLayouts, DiscussionOnlyTemplatesWriteTheirParentsReportsAlone)
{
    OwnBudget();
    Smith();
    Budget().SetIncludeOwnBudgetInDiscussion(true);
    // Each class's report by its title row.
    const std::pair<const char*, QString> Kinds[] = {
        {"Discuss R", RevisedTitle}, {"Discuss R4", Q("Precedent R")}, {"Discuss R3", QString()}};
    for (const auto& [Name, Title] : Kinds) {
        SCOPED_TRACE(Name);
        const kr::test::TRTFDocument D = kr::test::RTFStructure(ReadRtf(Name));
        QStringList Texts;
        for (const TRTFRow& R : D.Rows())
            Texts << R.Text();
        EXPECT_FALSE(Texts.join(u'|').contains(Q("GRAND TOTAL"))) << "no summary page";
        EXPECT_FALSE(Texts.join(u'|').contains(Q("Expert Report Fee Summary")));
        if (!Title.isEmpty())
            EXPECT_EQ(Texts.count(Title), 2) << "the own budget's report and Smith's";
        const QStringList Sheets = SheetNames(Name);
        EXPECT_EQ(Sheets.size(), 2) << Sheets.join(u'|').toStdString();
        EXPECT_EQ(Sheets.value(1), Q("Smith {A}   B"));
        EXPECT_FALSE(Sheets.contains(Q("Breakdown")));
    }
    // Nothing chosen: an empty section and one sheet of the default name.
    Budget().SetIncludeOwnBudgetInDiscussion(false);
    static_cast<TOpponentBudget*>(Cur.Bill()->OpponentBudgets()->GetItem(0))->SetIncludeInDiscussion(false);
    EXPECT_TRUE(kr::test::RTFStructure(ReadRtf("Discuss R")).Rows().isEmpty());
    std::unique_ptr<TkrXLSEngine> Book;
    const QStringList Sheets = SheetNames("Discuss R", &Book);
    ASSERT_EQ(Sheets.size(), 1);
    EXPECT_TRUE(Book->Workbook().Sheet(1).Cells().empty());
}

} // namespace
