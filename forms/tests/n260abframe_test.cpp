// The frame of the N260A/N260B statements with its sheet writers still
// empty: the kind it sets on the schedules, the five sheets with their
// views, page set-up and styles as saved and read back, the widths and
// texts its variants build on.

#include "forms/breakdown.h"
#include "forms/breakdownschedules.h"
#include "forms/n260ab.h"
#include "forms/n260abpart.h"
#include "forms/tests/reportwritersource.h"
#include "tests/support/testkarvell.h"
#include "writers/xlsx/xlsxworkbookreader.h"

#include <QtCore/QTemporaryDir>

#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

namespace {

// The frame alone: the sheet writers write nothing.
class TFrameOnly : public TN260AB
{
public:
    using TN260AB::TN260AB;
    // The legal team, profit costs and documents schedule are emptied in both outputs. The front
    // sheet and the counsel sheet keep the base class's writers, which is why those two have a
    // page set-up of their own in WritesFiveSheetsOpeningOnTheFrontSheet.
    void ExportLegalTeamXLS(TBreakdown*) override {}
    void ExportLegalTeamRTF(TBreakdown*) override {}
    void ExportProfitCostsXLS(TBreakdown*) override {}
    void ExportProfitCostsRTF(TBreakdown*) override {}
    void ExportDocumentsScheduleXLS(TBreakdown*) override {}
    void ExportDocumentsScheduleRTF(TBreakdown*) override {}
};

// Holds a frame that has been reset to its defaults and has passed them to Doc. Tests change Doc's
// schedules or view afterwards, export, and look at the workbook in memory through Book or at its
// saved form through SavedAndRead.
struct N260ABFrame : ::testing::Test
{
    TTestKarvell App;
    kr::test::TReportWriters Writers;
    TBreakdown Doc;
    TFrameOnly Frame{QStringLiteral("N260A Test"), QString(), QString(), false, true, false, false, false, QString()};

    void SetUp() override
    {
        Frame.ResetToDefault();
        // Must follow the reset, as it hands the frame's current settings on to the breakdown; the
        // first test reads them there.
        Frame.SetTemplateVariables(&Doc);
    }
    kr::TWorkbook& Book() { return Writers.XLS.Workbook(); }
    // The workbook as a reader of the saved file sees it.
    void SavedAndRead(kr::TWorkbook& Read)
    {
        // The directory and the file in it are removed when this goes out of scope, so the
        // workbook is read before returning.
        const QTemporaryDir Dir;
        const QString Path = Dir.filePath(QStringLiteral("n260a.xlsx"));
        Writers.XLS.Save(Path);
        kr::ReadWorkbookFile(Read, Path);
    }
};

TEST_F(N260ABFrame, SetsTheKindAndTheDefaults)
{
    const TBreakdownSchedules* S = Doc.Schedules();
    EXPECT_TRUE(S->IsN260());
    EXPECT_EQ(S->N260Type(), n260Electronic);
    EXPECT_TRUE(S->N260ABWantLTMStatus());
    EXPECT_TRUE(S->N260ABWantDisbsSummary());
    EXPECT_FALSE(S->N260ABWantProfitPhase());
    EXPECT_EQ(S->PartsByPhase(), pbpNone);
    EXPECT_TRUE(Doc.WantIP());
    EXPECT_FALSE(Doc.WantCLS());
    EXPECT_EQ(Frame.LegalTeamLookupCol(), 4);
    EXPECT_TRUE(Frame.CanDoXLS());
    EXPECT_TRUE(Frame.CanPreviewExcel());
    EXPECT_EQ(Frame.DocTypes(), ExportDocumentBit(edBreakdown));
    EXPECT_EQ(Frame.DefaultFontName(), QStringLiteral("Calibri"));
    // Counted in half-points: the workbook reports the same default as 11 once exported.
    EXPECT_EQ(Frame.DefaultFontSize(), 22);
    EXPECT_EQ(Frame.PaperWidth(), 16834);
    EXPECT_EQ(Frame.PaperHeight(), 11907);
}

TEST_F(N260ABFrame, WritesFiveSheetsOpeningOnTheFrontSheet)
{
    Frame.XLSExport(&Doc, false);
    kr::TWorkbook Read;
    SavedAndRead(Read);
    // The checks run on the workbook as built and as read back, so a setting that is lost in
    // saving or reading shows up too.
    for (const kr::TWorkbook* W : {&Book(), &Read}) {
        ASSERT_EQ(W->SheetCount(), 5);
        const char* Names[] = {"Front Sheet", "Legal Team", "Profit Costs", "Counsel Fees & Disbs",
                               "Document Schedule"};
        for (int n = 1; n <= 5; ++n) {
            const kr::TWorksheet& Sheet = W->Sheet(n);
            const kr::TXLPageSetup& P = Sheet.PageSetup();
            EXPECT_EQ(Sheet.Name(), QString::fromLatin1(Names[n - 1]));
            EXPECT_EQ(P.View, xvtNormal) << n;
            EXPECT_EQ(P.Zoom, 100) << n;
            EXPECT_EQ(P.ZoomNormal, 100) << n;
            EXPECT_EQ(P.ZoomPageLayout, 100) << n;
            EXPECT_EQ(P.ZoomPageBreak, 100) << n;
            EXPECT_TRUE(P.ShowRuler && P.ShowWhiteSpace) << n;
            const bool Last = n == 5;
            // The four-space header of every sheet gives way on the last to
            // the page set-up's empty one and its footer.
            EXPECT_EQ(P.Header, Last ? QString() : QStringLiteral("    ")) << n;
            EXPECT_EQ(P.Footer, Last ? QStringLiteral("Page &P of &N") : QString()) << n;
            EXPECT_EQ(P.PrintScale, Last ? 76 : 100) << n;
            // The front sheet and counsel sheet print on landscape A4 of
            // their own accord.
            EXPECT_EQ(P.Landscape, Last || n == 1 || n == 4) << n;
            // 9 is the code for A4 in a workbook's page set-up; 0 is found on the sheets for which
            // no paper was set.
            EXPECT_EQ(P.PaperSize, Last || n == 1 || n == 4 ? 9 : 0) << n;
            if (Last) {
                // Margins are in inches, converted from whole millimetres: 19 / 25.4 is 0.748 for
                // the sides, 15 / 25.4 is 0.591 for top and bottom, and 13 / 25.4 is 0.512 for
                // header and footer.
                EXPECT_NEAR(P.MarginLeft, 0.748031496062992, 1e-9);
                EXPECT_NEAR(P.MarginRight, 0.748031496062992, 1e-9);
                EXPECT_NEAR(P.MarginTop, 0.590551181102362, 1e-9);
                EXPECT_NEAR(P.MarginBottom, 0.590551181102362, 1e-9);
                EXPECT_NEAR(P.MarginHeader, 0.511811023622047, 1e-9);
                EXPECT_NEAR(P.MarginFooter, 0.511811023622047, 1e-9);
                EXPECT_EQ(P.HorizontalDpi, 600);
                EXPECT_EQ(P.VerticalDpi, 600);
            }
        }
    }
    // The front sheet must be made active again after the others are written, or the file would
    // open on a later sheet.
    EXPECT_EQ(Writers.XLS.ActiveSheet(), 1);
    EXPECT_EQ(Writers.XLS.DefaultFontSize(), 11);
    EXPECT_EQ(Book().BuiltInStyles().size(), 47u);
    EXPECT_TRUE(Book().BuiltInStyles().at(8).FontName.isEmpty()) << "the statements' own table";
}

TEST_F(N260ABFrame, TheStoredViewOpensEverySheet)
{
    struct Case
    {
        TXLSViewType Stored;
        TXLSViewType Shown;
    };
    // Normal comes last, after two other views through the same writer, so a view left over from
    // the export before would be noticed.
    for (const Case& C : {Case{xvtPageBreak, xvtPageBreak}, Case{xvtPageLayout, xvtPageLayout},
                          Case{xvtNormal, xvtNormal}}) {
        Doc.SetN260ABViewType(C.Stored);
        Frame.XLSExport(&Doc, false);
        kr::TWorkbook Read;
        SavedAndRead(Read);
        for (int n = 1; n <= 5; ++n) {
            EXPECT_EQ(Read.Sheet(n).PageSetup().View, C.Shown) << n;
            EXPECT_EQ(Read.Sheet(n).PageSetup().Zoom, 100) << n;
        }
    }
}

// With no breakdown the export must return without touching the workbook, which keeps its one
// sheet and does not get the statement's five.
TEST_F(N260ABFrame, NoBreakdownGivesNoWorkbookContent)
{
    TN260AB Other{QStringLiteral("Other"), QString(), QString(), false, true, false, false, false, QString()};
    Other.XLSExport(nullptr, false);
    EXPECT_EQ(Book().SheetCount(), 1);
}

TEST_F(N260ABFrame, SumsTitlesAndProfitCostsWidths)
{
    EXPECT_EQ(Frame.SumCellsFormula({5, 9}, 3), QStringLiteral("=C5+C9"));
    // An empty list gives an empty text and not a lone "=", which would be no valid formula.
    EXPECT_EQ(Frame.SumCellsFormula({}, 3), QString());
    EXPECT_EQ(Frame.CounselFeesTitle(nabInterim), QStringLiteral("Counsel's Fees"));
    EXPECT_EQ(Frame.OtherDisbsTitle(nabTrial), QStringLiteral("Other Disbursements by Phase and Expense"));
    EXPECT_EQ(Frame.CounselFeesTitle(static_cast<TN260ABType>(2)), QString());
    EXPECT_EQ(Frame.OtherDisbsTitle(static_cast<TN260ABType>(2)), QString());

    TBreakdownSchedules* S = Doc.Schedules();
    auto* Part = static_cast<TN260ABPart*>(S->Parts()->Append(std::make_unique<TN260ABPart>(S)));
    struct Case
    {
        bool Phase, CommMethod, Varying;
        std::vector<double> Widths;
    };
    // The text columns share a fixed 17060 whatever is shown: 8530 + 8530, or 12810 + 4250, or one
    // column of 17060. With varying VAT rates the extra column of 2166 is taken out of them, 7447
    // + 7447 + 2166 being 17060 again, so the table keeps its overall width.
    const Case Cases[] = {
        {true, false, false, {8530, 8530, 1940, 1984, 2204, 3338, 3446, 3666}},
        {false, true, false, {12810, 4250, 1940, 1984, 2204, 3338, 3446, 3666}},
        {true, false, true, {7447, 7447, 1940, 1984, 2204, 3338, 2166, 3446, 3666}},
        {false, false, false, {17060, 1940, 1984, 2204, 3338, 3446, 3666}},
    };
    for (const Case& C : Cases) {
        // A new workbook for each case, so that widths set by the case before cannot pass for this
        // one's.
        Book().NewFile(1);
        S->SetN260ABWantProfitPhase(C.Phase);
        S->SetN260ABWantProfitCommMethod(C.CommMethod);
        Part->SetVatRate(Currency::FromPounds(20));
        // A second, different rate on the same part is what makes the rates vary; zero counts as a
        // rate here.
        if (C.Varying)
            Part->SetVatRate(Currency::FromPounds(0));
        int Col = 0;
        Frame.ProfitCostsColumnWidths(&Doc, Col);
        // Col comes back as the next free column: seven widths leave it at 8.
        EXPECT_EQ(Col, int(C.Widths.size()) + 1);
        // The widths are listed in 1/256 of a character and the sheet holds characters, so 17060
        // is about 66.64.
        for (size_t i = 0; i < C.Widths.size(); ++i)
            EXPECT_DOUBLE_EQ(Book().Active().ColumnWidth(int(i) + 1), C.Widths[i] / 256) << i;
        Part->Clear();
        S->Parts()->Clear();
        // Clearing the list drops the part, so the pointer is replaced at once. The new part has
        // no rates yet, which lets the last case start with a single rate after the varying one.
        Part = static_cast<TN260ABPart*>(S->Parts()->Append(std::make_unique<TN260ABPart>(S)));
    }
}

TEST_F(N260ABFrame, TheFrontSheetHeadingSpansTheSheet)
{
    Book().NewFile(1);
    int Row = 1;
    Frame.ExportFrontSheetHeadingXLS(&Doc, Row);
    // No court lines and no matter here: two empty wrapped rows.
    EXPECT_EQ(Row, 3);
    // Row is both input and output: it starts at the first row to write and ends on the one after
    // the heading.
    const kr::TWorksheet& Sheet = Book().Active();
    EXPECT_EQ(Sheet.Merges(), (QList<kr::TXLRange>{{1, 1, 1, 14}, {2, 1, 2, 14}}));
    EXPECT_TRUE(Sheet.Format(1, 1).Bold);
    EXPECT_TRUE(Sheet.Format(1, 1).Wrap);
    EXPECT_EQ(Sheet.Format(1, 1).FontSize, 12);
}

// The writers' RTF goes into one section, closed also when a writer fails.
class TFailingLegalTeam : public TN260AB
{
public:
    using TN260AB::TN260AB;
    // Writes a known text before the failure, so the test can tell that what was already written
    // is kept.
    void ExportFrontSheetRTF(TBreakdown*) override { kr::ExportRTFWriter()->Para(QStringLiteral("Front"), QString()); }
    // Stands for a writer that fails halfway, while the section is open.
    void ExportLegalTeamRTF(TBreakdown*) override { throw std::runtime_error("no team"); }
};

TEST_F(N260ABFrame, TheRtfSectionIsClosedWhenAWriterFails)
{
    TFailingLegalTeam Failing{QStringLiteral("Failing"), QString(), QString(), false, true, false, false, false,
                              QString()};
    // Doc needs no further preparation, as SetUp has already passed Frame's settings to it.
    Failing.ResetToDefault();
    EXPECT_THROW(Failing.RTFExport(&Doc), std::runtime_error);
    // The exception reaches the caller and yet one finished section is there: closing it must not
    // depend on the writers returning normally.
    ASSERT_EQ(Writers.RTF.aRTF().size(), 1u);
    EXPECT_TRUE(Writers.RTF.RTFBytes().contains("Front"));
}

} // namespace
