// The counsel's fees and other disbursements of an N260A/N260B statement,
// and the first versions' summary, written from summary lists made by
// hand: the subtotal and grand-total rows, the cells the costs summaries
// refer to, and the RTF layouts.

#include "forms/breakdown.h"
#include "forms/breakdownschedules.h"
#include "forms/n260abpart.h"
#include "forms/n260abvariants.h"
#include "forms/tests/reportwritersource.h"
#include "tests/support/amounts.h"
#include "tests/support/testkarvell.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using kr::test::Pounds;

// Fills the summary lists of the schedules directly and exports them without Calculate, so the
// amounts are exactly those a test sets. A statement is created after Writers, takes its defaults,
// passes them to Doc with SetTemplateVariables and then exports; the helpers read the result from
// sheet 4 of the workbook or from the RTF.
struct N260ABCounsel : ::testing::Test
{
    TTestKarvell App;
    kr::test::TReportWriters Writers;
    TBreakdown Doc;

    TBreakdownSchedules& S() { return *Doc.Schedules(); }
    // The list owns the node. The pointer returned is borrowed and is good for as long as the list
    // keeps it.
    TN260ABSummaryItem* Node(TExportingList* List)
    {
        return static_cast<TN260ABSummaryItem*>(List->Append(std::make_unique<TN260ABSummaryItem>(&S())));
    }
    // A line of counsel's fees of Base and VAT under Parent.
    TN260ABSummaryItem* Fee(TExportingList* List, const QString& Text, int Base, int Vat)
    {
        TN260ABSummaryItem* L = Node(List);
        L->SetDescription(Text);
        // The text goes in both fields, so a line reads the same in a layout that prints the
        // description and in one that prints the category.
        L->SetCategoryName(Text);
        L->SetPhaseSummaryCounsel(Pounds(Base));
        L->SetPhaseSummaryVat(Pounds(Vat));
        return L;
    }
    // Only the fees get amounts, not the grade itself, so a grade's subtotal on the sheet has to
    // come from its lines. The braces in the text are there for the RTF escaping check.
    TN260ABSummaryItem* Grade(const QString& Name, std::initializer_list<std::pair<int, int>> Fees)
    {
        TN260ABSummaryItem* G = Node(S().N260ABCounselSummary());
        G->SetCategoryName(Name);
        for (const auto& [Base, Vat] : Fees)
            Fee(G->Items(), QStringLiteral("Advice {%1}").arg(Base), Base, Vat);
        return G;
    }
    const kr::TWorksheet& Sheet() { return Writers.XLS.Workbook().Sheet(4); }
    QString Text(int Row, int Col) { return Sheet().Value(Row, Col).Text(); }
    // Finds the first row, among the first 100, whose text equals the label in full, so "Counsel
    // Fees" does not stop at "Counsel Fees Total". Rows start at 1, which leaves 0 free to mean
    // not found.
    int RowOf(int Col, const QString& Label)
    {
        for (int r = 1; r <= 100; ++r)
            if (Text(r, Col) == Label)
                return r;
        return 0;
    }
    double Cached(int Row, int Col)
    {
        const kr::TXLValue V = Sheet().Value(Row, Col);
        return V.Kind() == kr::TXLValueKind::Formula ? V.Result().Number() : V.Number();
    }
    // Line breaks are dropped so that a search text is found even where the writer broke the line
    // inside it.
    QString Rtf() { return QString::fromLatin1(Writers.RTF.RTFBytes()).remove(u'\r').remove(u'\n'); }
};

TEST_F(N260ABCounsel, TwoGradesGiveSubtotalsAndAGrandTotalOfThem)
{
    TN260A T(QStringLiteral("N260A"), QString(), QString(), false, true, false, false, false, QString());
    T.ResetToDefault();
    T.SetTemplateVariables(&Doc);
    Grade(QStringLiteral("Junior"), {{100, 20}, {50, 10}});
    Grade(QStringLiteral("Leading"), {{300, 60}});
    T.XLSExport(&Doc, false);
    // Title 1, blank 2, header 3, Junior's lines 4 and 5.
    EXPECT_EQ(Text(1, 1), QStringLiteral("Counsel's Fees"));
    EXPECT_EQ(Text(3, 1), QStringLiteral("Description of Work"));
    EXPECT_EQ(Text(4, 1), QStringLiteral("Advice {100}"));
    EXPECT_EQ(Text(4, 6), QStringLiteral("=D4+E4"));
    EXPECT_EQ(Text(6, 2), QStringLiteral("Junior Total"));
    EXPECT_EQ(Text(6, 4), QStringLiteral("=SUM(D4:D5)"));
    EXPECT_EQ(Text(8, 2), QStringLiteral("Leading Total"));
    const int Grand = RowOf(1, QStringLiteral("Counsel Fees Total"));
    ASSERT_EQ(Grand, 10) << "after the closing row 9";
    // The subtotals are added cell by cell. A range from D4 to D8 would count the fees twice, once
    // as lines and once in their subtotals.
    EXPECT_EQ(Text(Grand, 4), QStringLiteral("=D6+D8"));
    // Junior's 150 and Leading's 300 make 450; their VAT of 30 and 60 brings the last column to
    // 540.
    EXPECT_DOUBLE_EQ(Cached(Grand, 4), 450);
    EXPECT_DOUBLE_EQ(Cached(Grand, 6), 540);
    EXPECT_EQ(T.CounselBaseCell(), QStringLiteral("D10"));
    EXPECT_EQ(T.CounselVATCell(), QStringLiteral("E10"));

    T.RTFExport(&Doc);
    // A brace is markup in RTF and is written as its hex code, 7b or 7d. Escaping the text a
    // second time would escape the backslash as well and break the match.
    EXPECT_TRUE(Rtf().contains(QStringLiteral("Advice \\'7b100\\'7d"))) << "escaped once";
    EXPECT_TRUE(Rtf().contains(QStringLiteral("{\\b Junior Total}")));
}

// With a single grade the subtotal row takes the grand total's label and the base cell points to
// it: line in row 4, total in row 5. A second total row would only repeat it.
TEST_F(N260ABCounsel, OneGradeIsItsOwnTotal)
{
    TN260A T(QStringLiteral("N260A"), QString(), QString(), false, true, false, false, false, QString());
    T.ResetToDefault();
    T.SetTemplateVariables(&Doc);
    Grade(QStringLiteral("Junior"), {{100, 20}});
    T.XLSExport(&Doc, false);
    EXPECT_EQ(RowOf(1, QStringLiteral("Counsel Fees Total")), 5);
    EXPECT_EQ(T.CounselBaseCell(), QStringLiteral("D5"));
    EXPECT_EQ(Sheet().Format(5, 4).Bottom.LineType, xltThin);
    EXPECT_TRUE(Text(7, 1).isEmpty()) << "no grand-total row after the closing row 6";
}

TEST_F(N260ABCounsel, VersionTwoHeadsTheSecondColumnTypeAndShowsCounselTypes)
{
    TN260Bv2 T(QStringLiteral("N260B v2"), QString(), QString(), false, true, false, false, false, QString());
    T.ResetToDefault();
    T.SetTemplateVariables(&Doc);
    Doc.SetN260ABPhaseMode(0);
    // Three levels here: the phase, the types of counsel's fee beneath it, and the fee lines
    // beneath those.
    TN260ABSummaryItem* Phase = Node(S().N260ABCounselSummary());
    Phase->SetBudgetPhase(QStringLiteral("Trial"));
    for (const char* Type : {"Brief fee", "Refresher"}) {
        TN260ABSummaryItem* Task = Node(Phase->Items());
        Task->SetCounselType(QString::fromLatin1(Type));
        Fee(Task->Items(), QStringLiteral("Junior"), 100, 20);
    }
    // Set by hand as the sum of the two fees of 100, since nothing has calculated the phase's
    // total.
    Phase->SetPhaseSummaryCounsel(Pounds(200));
    T.XLSExport(&Doc, false);
    // The statement title and its blank row come first.
    const int Header = RowOf(1, QStringLiteral("Phase Name"));
    ASSERT_GT(Header, 0);
    EXPECT_EQ(Text(Header, 2), QStringLiteral("Type"));
    EXPECT_EQ(Text(Header + 1, 1), QStringLiteral("Trial"));
    EXPECT_EQ(Text(Header + 1, 2), QStringLiteral("Brief fee"));
    EXPECT_TRUE(Text(Header + 2, 1).isEmpty()) << "the phase on its first line only";
    EXPECT_EQ(Text(Header + 2, 2), QStringLiteral("Refresher"));
    EXPECT_EQ(Text(Header + 3, 1), QStringLiteral("Trial Total"));
    const int Grand = RowOf(1, QStringLiteral("Counsel Fees Total"));
    // Two fee rows put the phase total three rows below the header, and with one phase the grand
    // total refers to that one cell.
    EXPECT_EQ(Text(Grand, 4), QStringLiteral("=D%1").arg(Header + 3));
}

TEST_F(N260ABCounsel, NoDisbursementsStillGiveTheTableAndTheSummaryWithoutCounsel)
{
    TN260A T(QStringLiteral("N260A"), QString(), QString(), false, true, false, false, false, QString());
    T.ResetToDefault();
    T.SetTemplateVariables(&Doc);
    T.XLSExport(&Doc, false);
    const int Title = RowOf(1, QStringLiteral("Other Disbursements"));
    ASSERT_GT(Title, 0);
    EXPECT_EQ(Text(Title + 2, 1), QStringLiteral("Expense Name"));
    // The closing row, then the total summing from the first data row to it.
    EXPECT_EQ(Text(Title + 4, 1), QStringLiteral("Other Disbursements Total"));
    // Without data the first data row and the closing row are the same, so the range is one empty
    // row. It ends above the total, which keeps the formula from including itself.
    EXPECT_EQ(Text(Title + 4, 4), QStringLiteral("=SUM(D%1:D%1)").arg(Title + 3));
    EXPECT_EQ(T.DisbsBaseCell(), QStringLiteral("D%1").arg(Title + 4));
    // The summary keeps its "Counsel Fees" row, 0 on the sheet.
    const int Counsel = RowOf(1, QStringLiteral("Counsel Fees"));
    ASSERT_GT(Counsel, 0);
    EXPECT_EQ(Text(Counsel, 6), QLatin1Char('=') + T.CounselBaseCell());
    EXPECT_DOUBLE_EQ(Cached(Counsel, 6), 0);
    const int Total = RowOf(1, QStringLiteral("Grand Total"));
    // The range starts one row above "Counsel Fees" and ends just above the total itself.
    EXPECT_EQ(Text(Total, 6), QStringLiteral("=SUM(F%1:F%2)").arg(Counsel - 1).arg(Total - 1));
    T.RTFExport(&Doc);
    EXPECT_TRUE(Rtf().contains(QStringLiteral("{\\b Summary}")));

    // Off, neither output has a summary.
    S().SetN260ABWantDisbsSummary(false);
    // The workbook shows the latest export, so the summary is gone from it. The RTF still holds
    // the first export, hence the count of 1 there and not 0.
    T.XLSExport(&Doc, false);
    EXPECT_EQ(RowOf(1, QStringLiteral("Summary")), 0);
    T.RTFExport(&Doc);
    EXPECT_EQ(Rtf().count(QStringLiteral("{\\b Summary}")), 1) << "only the first export's";
}

} // namespace
