// The four N260A/N260B statements: the switches each sets on the
// schedules, their titles and sizes, and what version 2 adds to the
// sheets and the RTF (the statement title, the three-column legal team,
// the costs summary, the totals by fee earner).

#include "export/model/exportingtemplate.h"
#include "forms/breakdown.h"
#include "forms/breakdownschedules.h"
#include "forms/formsclasses.h"
#include "forms/n260abpart.h"
#include "forms/n260abvariants.h"
#include "forms/tests/reportwritersource.h"
#include "tests/support/amounts.h"
#include "tests/support/testkarvell.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using kr::test::Pounds;

// ResetToDefault runs before the template is handed out, so a test compares the class's own
// default settings and not the bare result of the constructor.
template <class T>
std::unique_ptr<T> Make()
{
    auto Template = std::make_unique<T>(QStringLiteral("N260 Test"), QString(), QString(), false, true, false, false,
                                        false, QString());
    Template->ResetToDefault();
    return Template;
}

// GoogleTest builds a new fixture for each test, so parts, members and sheets do not carry over.
// App is declared first, so it is constructed before the writers and Doc and destroyed after them.
struct N260ABVariants : ::testing::Test
{
    TTestKarvell App;
    kr::test::TReportWriters Writers;
    TBreakdown Doc;
    TN260ABPart* Part = nullptr;

    TBreakdownSchedules& S() { return *Doc.Schedules(); }
    // Call this before Work, whose default part is the one stored here; until then Part is null.
    // SetTemplateVariables puts the statement's switches on Doc's schedules, and the part added
    // next charges VAT at 20%.
    void Prepare(TN260AB& T)
    {
        T.SetTemplateVariables(&Doc);
        Part = static_cast<TN260ABPart*>(S().Parts()->Append(std::make_unique<TN260ABPart>(&S())));
        Part->SetVatRate(Pounds(20));
    }
    void Member(const char* Id, int Rate)
    {
        auto* M = S().N260ABLTM()->Append(std::make_unique<TN260ABLTMItem>(&S()));
        M->SetID(QString::fromLatin1(Id));
        // The braces are RTF's own group characters, so the name also goes through the writer's
        // escaping whenever it is printed.
        M->SetName(QStringLiteral("Member {%1}").arg(QString::fromLatin1(Id)));
        M->SetStatus(QStringLiteral("Partner"));
        M->SetRate(Pounds(Rate));
    }
    // Documents work by the member Id.
    void Work(const char* Id, int Minutes, int Rate, int VatRate, TN260ABPart* In = nullptr)
    {
        // Without a part of its own the item goes to the one Prepare made.
        In = In ? In : Part;
        TExportingList* Items = In->Items();
        // Count() is read before the item joins the list, so the first item is built with position
        // 0. In the lines below the same call already includes it, which makes the first
        // description "Item 1".
        auto* L = Items->Append(std::make_unique<TN260ABSchItem>(In, Items->Count(), Items, dtDocuments));
        L->SetFeeEarner(QString::fromLatin1(Id));
        L->SetCategoryName(QString::fromLatin1(Id));
        L->SetActivityCode(QStringLiteral("A10"));
        L->SetDescription(QStringLiteral("Item %1").arg(Items->Count()));
        // Later items of a part fall on later days. The count is the part's own, so the first
        // items of two parts share a date.
        L->Date()->SetDate(46000 + Items->Count());
        L->SetRate(Pounds(Rate));
        L->SetTime(Minutes);
        // The item carries its own VAT rate beside its part's. The two are set separately, so a
        // caller must pass the rate that the part was given.
        L->SetVATRate(Pounds(VatRate));
    }
    // Run this after the last item is added and before an export. It has to run again when another
    // template has changed the switches, because the totals are worked out under the switches of
    // the moment.
    void Build() { S().Calculate(true, dtFiles); }
    const kr::TWorksheet& Sheet(int n) { return Writers.XLS.Workbook().Sheet(n); }
    // For a formula cell this gives the formula with its equals sign, which is how the tests read
    // references and SUMIFs.
    QString Text(int n, int Row, int Col) { return Sheet(n).Value(Row, Col).Text(); }
    // Gives the number a reader of the sheet sees: the stored result where the cell holds a
    // formula, else the cell's own number.
    double Cached(int n, int Row, int Col)
    {
        const kr::TXLValue V = Sheet(n).Value(Row, Col);
        return V.Kind() == kr::TXLValueKind::Formula ? V.Result().Number() : V.Number();
    }
    // Line breaks are taken out because one may fall inside a phrase that a test searches for.
    QString Rtf() { return QString::fromLatin1(Writers.RTF.RTFBytes()).remove(u'\r').remove(u'\n'); }
    // The row of sheet n whose column Col says Label; 0 for none.
    int RowOf(int n, int Col, const QString& Label)
    {
        // The first match from the top wins, and a label below row 200 counts as absent.
        for (int r = 1; r <= 200; ++r)
            if (Text(n, r, Col) == Label)
                return r;
        return 0;
    }
};

// ---- Switches, titles and sizes -------------------------------------------------

TEST_F(N260ABVariants, EachStatementSetsItsSwitchesTitlesAndSizes)
{
    // One statement with everything it is expected to set or print. The row owns its template, so
    // the table has to be walked by reference.
    struct Row
    {
        std::unique_ptr<TN260AB> T;
        TN260ABType Type;
        bool Status, CommMethod, ProfitPhase, CounselPhaseTask, CounselType, DisbsPhase, DisbsSummary, DocsSummary,
            DocsVat;
        // The column of the legal team that holds the rate. It is 4 where the team shows a status
        // and 3 where it does not, so it has to change together with Status.
        int LookupCol;
        const char *Title, *Profit, *Counsel, *Docs;
        int BlockEdge;
    };
    Row Rows[] = {
        {Make<TN260A>(), nabInterim, true, true, false, false, false, false, true, false, false, 4, "", "PROFIT COSTS",
         "Counsel's Fees", "Documents Schedule", 15160},
        {Make<TN260B>(), nabTrial, true, false, true, true, false, true, true, false, false, 4, "", "PROFIT COSTS",
         "Counsel's Fees by Phase and Task", "Documents Schedule", 15160},
        {Make<TN260Av2>(), nabInterim, false, false, false, true, true, true, false, true, true, 3,
         "N260(A) - Interim Application", "PROFIT COSTS", "COUNSEL'S FEES BY PHASE",
         "Documents Schedule(Activity: Plan, Prepare, Draft, Review)", 11730},
        {Make<TN260Bv2>(), nabTrial, false, false, true, true, true, true, false, false, false, 3, "N260(b) - Trial",
         "PROFIT COSTS BY PHASE", "COUNSEL'S FEES BY PHASE", "DOCUMENT SCHEDULE", 11730},
    };
    for (Row& R : Rows) {
        // A document left by another statement: every switch is put back.
        S().SetN260ABWantProfitCommMethod(!R.CommMethod);
        // Both switches start at the opposite of the expected value, so a statement that left them
        // alone would fail below. The other switches start as the previous row of the table left
        // them.
        S().SetN260ABWantDocsScheduleVat(!R.DocsVat);
        R.T->SetTemplateVariables(&Doc);
        const QString Name = QString::fromLatin1(R.T->ClassType().Name);
        // The rows share one set of checks, so a failure needs the class name to say which
        // statement it belongs to.
        SCOPED_TRACE(Name.toStdString());
        EXPECT_EQ(S().N260ABType(), R.Type);
        EXPECT_EQ(S().N260ABWantLTMStatus(), R.Status);
        EXPECT_EQ(S().N260ABWantProfitCommMethod(), R.CommMethod);
        EXPECT_EQ(S().N260ABWantProfitPhase(), R.ProfitPhase);
        EXPECT_EQ(S().N260ABWantCounselPhaseTask(), R.CounselPhaseTask);
        EXPECT_EQ(S().N260ABWantCounselType(), R.CounselType);
        EXPECT_EQ(S().N260ABWantDisbsPhase(), R.DisbsPhase);
        EXPECT_EQ(S().N260ABWantDisbsSummary(), R.DisbsSummary);
        EXPECT_EQ(S().N260ABWantDocsScheduleSummary(), R.DocsSummary);
        EXPECT_EQ(S().N260ABWantDocsScheduleVat(), R.DocsVat);
        EXPECT_EQ(R.T->LegalTeamLookupCol(), R.LookupCol);
        EXPECT_EQ(R.T->StatementTitle(), QString::fromLatin1(R.Title));
        EXPECT_EQ(R.T->ProfitCostsTitle(), QString::fromLatin1(R.Profit));
        EXPECT_EQ(R.T->CounselFeesTitle(R.Type), QString::fromLatin1(R.Counsel));
        EXPECT_EQ(R.T->DocumentsScheduleTitle(), QString::fromLatin1(R.Docs));
        EXPECT_EQ(R.T->PartiesBlockEdge(), R.BlockEdge);
    }
}

// Saved names lead back to classes through the registry, so the test compares the exact class name
// as well as the base type; a name bound to the wrong statement would pass the cast alone.
TEST_F(N260ABVariants, TheFourClassNamesMakeTheirStatements)
{
    // The names have to be registered before CreateTemplate can find them.
    RegisterFormsClasses();
    for (const char* Name : {"TN260A", "TN260B", "TN260Av2", "TN260Bv2"}) {
        TExportingTemplateArgs Args;
        Args.TemplateName = QStringLiteral("N260 Test");
        Args.IP = true;
        const auto T = kr::CreateTemplate(QString::fromLatin1(Name), Args);
        ASSERT_TRUE(T) << Name;
        EXPECT_STREQ(T->ClassType().Name, Name);
        EXPECT_TRUE(dynamic_cast<TN260AB*>(T.get())) << Name;
    }
}

// ---- Version 2 ------------------------------------------------------------------------

TEST_F(N260ABVariants, VersionTwoTitlesItsSheetsAndLooksRatesUpInColumnThree)
{
    const auto T = Make<TN260Av2>();
    Prepare(*T);
    Member("A", 200);
    Member("B", 150);
    Member("C", 100);
    Work("A", 60, 200, 20);
    Build();
    T->XLSExport(&Doc, false);
    // Three members fill rows 6 to 8, and the range stops at column C because this version has no
    // status column.
    EXPECT_EQ(Writers.XLS.Workbook().NameRefersTo(QStringLiteral("Legal_Team")),
              QStringLiteral("'Legal Team'!$A$6:$C$8"));
    EXPECT_EQ(Text(2, 1, 1), QStringLiteral("N260(A) - Interim Application"));
    EXPECT_TRUE(Sheet(2).Format(1, 1).Bold);
    // The size here is in points, while RTF's \fs counts half points: the same 8 point title is
    // \fs16 in the RTF checks below.
    EXPECT_EQ(Sheet(2).Format(1, 1).FontSize, 8);
    // The title rows are merged over fourteen columns; the sheet prints
    // the table's three (to the closing note, row 17), so that their empty
    // cells make no page of their own.
    EXPECT_EQ(Sheet(2).PageSetup().PrintArea, (kr::TXLRange{1, 1, 17, 3}));
    EXPECT_EQ(Text(3, 1, 1), QStringLiteral("N260(A) - Interim Application"));
    EXPECT_NE(Text(5, 1, 1), QStringLiteral("N260(A) - Interim Application")) << "not on the documents schedule";
    const int Docs = RowOf(5, 1, Text(5, 4, 1)); // the first item row
    ASSERT_GT(Docs, 0);
    // The 3 is the column of Legal_Team that the rate is taken from. FALSE asks for an exact
    // match, so the members need not be in sorted order.
    EXPECT_TRUE(Text(5, 4, 4).contains(QStringLiteral("Legal_Team,3,FALSE")));

    // The first versions put no title on the sheets.
    const auto First = Make<TN260A>();
    // Doc now takes the first version's switches, so its schedules are calculated again before
    // this export.
    First->SetTemplateVariables(&Doc);
    Build();
    First->XLSExport(&Doc, false);
    EXPECT_NE(Text(2, 1, 1), QStringLiteral("N260(A) - Interim Application"));
    First->RTFExport(&Doc);
    EXPECT_FALSE(Rtf().contains(QStringLiteral("{\\fs16 N260(A)")));
    // The first version's switches are still on Doc. They are set back and the schedules rebuilt
    // before the second version writes its RTF.
    T->SetTemplateVariables(&Doc);
    Build();
    T->RTFExport(&Doc);
    EXPECT_TRUE(Rtf().contains(QStringLiteral("{\\fs16 N260(A) - Interim Application}")));
}

// The work is 60 and 30 minutes at 20% VAT and 120 minutes at 0%, all at £100 an hour. Base costs
// are 100 + 50 + 200 = 350 and the VAT is 20 + 10 + 0 = 30.
TEST_F(N260ABVariants, AFeeEarnerAtTwoVatRatesHasTwoTotalRows)
{
    const auto T = Make<TN260Av2>();
    Prepare(*T);
    Member("A", 100);
    auto* Free = static_cast<TN260ABPart*>(S().Parts()->Append(std::make_unique<TN260ABPart>(&S())));
    Free->SetVatRate(Pounds(0));
    Work("A", 60, 100, 20);
    Work("A", 30, 100, 20);
    Work("A", 120, 100, 0, Free);
    Build();
    ASSERT_TRUE(S().VaryingVatRate());
    ASSERT_EQ(S().N260ABDocsScheduleFESummary()->Count(), 2);
    T->XLSExport(&Doc, false);
    // Items on rows 4 to 6, blank row 7, total 8: rule 9, title 10,
    // header 11, fee earners from 12.
    EXPECT_EQ(Text(5, 10, 3), QStringLiteral("Total by fee earner (details to profit costs sheet)"));
    EXPECT_EQ(Text(5, 11, 8), QStringLiteral("Vat on Base Profit Costs"));
    EXPECT_EQ(T->DocsSummaryFEStart(), 12);
    EXPECT_EQ(T->DocsSummaryFEEnd(), 13);
    // The second condition, on the VAT rate in column G, keeps the two rows apart. By fee earner
    // alone, both would add up all three items.
    EXPECT_EQ(Text(5, 12, 5), QStringLiteral("=SUMIFS(E4:E6,C4:C6,C12,G4:G6,G12)"));
    double Base = 0;
    // The two rows are added together, so the check does not depend on which VAT rate comes first.
    for (int r = 12; r <= 13; ++r)
        Base += Cached(5, r, 6);
    EXPECT_DOUBLE_EQ(Base, 350);
    EXPECT_DOUBLE_EQ(Cached(5, 12, 8) + Cached(5, 13, 8), 30);
    EXPECT_EQ(Sheet(5).Format(13, 3).Bottom.LineType, xltThin) << "the last row closes the block";
    T->RTFExport(&Doc);
    // The RTF heading has "VAT On" where the sheet has "Vat on"; the two texts are separate and
    // each is matched with its own capitals.
    EXPECT_TRUE(Rtf().contains(QStringLiteral("{\\b VAT On Base Profit Costs}")));
    EXPECT_TRUE(Rtf().contains(QStringLiteral("{\\b Total by fee earner (details to profit costs sheet)}")));
}

// With a single rate the fee earner alone picks the items, so the VAT condition and the VAT
// columns drop out.
TEST_F(N260ABVariants, AtOneVatRateTheFeeEarnerTotalsAreSumIfs)
{
    const auto T = Make<TN260Av2>();
    Prepare(*T);
    Member("A", 100);
    Work("A", 60, 100, 20);
    Work("A", 30, 100, 20);
    Build();
    T->XLSExport(&Doc, false);
    // Items on rows 4 and 5, blank 6, total 7, rule 8, title 9, header 10.
    EXPECT_EQ(T->DocsSummaryFEStart(), 11);
    // SUMIF takes the range to add last, whereas SUMIFS takes it first.
    EXPECT_EQ(Text(5, 11, 5), QStringLiteral("=SUMIF(C4:C5,C11,E4:E5)"));
    EXPECT_DOUBLE_EQ(Cached(5, 11, 6), 150);
    EXPECT_TRUE(Text(5, 10, 7).isEmpty()) << "no VAT columns";
}

// The data again mixes 20% and 0% VAT, which gives TN260Av2 its extra columns and totals. Their
// absence here therefore comes from the statement's switches and not from the figures.
TEST_F(N260ABVariants, TheTrialVersionTwoHasNoVatColumnsNorFeeEarnerTotals)
{
    const auto T = Make<TN260Bv2>();
    Prepare(*T);
    Member("A", 100);
    auto* Free = static_cast<TN260ABPart*>(S().Parts()->Append(std::make_unique<TN260ABPart>(&S())));
    Free->SetVatRate(Pounds(0));
    Work("A", 60, 100, 20);
    Work("A", 60, 100, 0, Free);
    Build();
    T->XLSExport(&Doc, false);
    EXPECT_EQ(RowOf(5, 1, QStringLiteral("DOCUMENT SCHEDULE")), 1);
    EXPECT_EQ(RowOf(5, 3, QStringLiteral("Total by fee earner (details to profit costs sheet)")), 0);
    // A start row of 0 means that no fee earner block was written.
    EXPECT_EQ(T->DocsSummaryFEStart(), 0);
    T->RTFExport(&Doc);
    EXPECT_FALSE(Rtf().contains(QStringLiteral("Total by fee earner")));
    EXPECT_TRUE(Rtf().contains(QStringLiteral("{\\fs16 N260(b) - Trial}")));
}

// The export records where the profit costs totals landed, and AddCostsSummaryRow builds its
// references from those addresses, so the export has to come first.
TEST_F(N260ABVariants, TheCostsSummaryRefersToTheRecordedCells)
{
    const auto T = Make<TN260Av2>();
    Prepare(*T);
    Member("A", 100);
    Work("A", 60, 100, 20);
    Build();
    T->XLSExport(&Doc, false);
    ASSERT_FALSE(T->ProfitBaseCell().isEmpty());
    // A row of the front sheet for each index, from row 6.
    Writers.XLS.SetActiveSheet(1);
    // Index 0 is the title on row 6, so index i lands on row 6 + i: index 1 on row 7, the total,
    // index 7, on row 13.
    for (int Index = 0, Row = 6; Index <= 8; ++Index, ++Row)
        T->AddCostsSummaryRow(&Doc, Index, Row);
    EXPECT_EQ(Text(1, 6, 15), QStringLiteral("Costs summary"));
    EXPECT_EQ(Text(1, 7, 16), QStringLiteral("='Profit Costs'!") + T->ProfitBaseCell());
    EXPECT_DOUBLE_EQ(Cached(1, 7, 16), 100);
    EXPECT_EQ(Text(1, 10, 16), QStringLiteral("='Profit Costs'!") + T->ProfitVATCell());
    EXPECT_EQ(Text(1, 13, 15), QStringLiteral("Grand Total"));
    EXPECT_EQ(Text(1, 13, 16), QStringLiteral("=SUM(P7:P12)"));
    // One hour at £100 with 20% VAT: 100 + 20 = 120.
    EXPECT_DOUBLE_EQ(Cached(1, 13, 16), 120);
    EXPECT_TRUE(Text(1, 14, 15).isEmpty()) << "index 8 writes nothing";
}

} // namespace
