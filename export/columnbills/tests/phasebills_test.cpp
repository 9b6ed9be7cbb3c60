// The phase-grouped column bills, each made by the template factory and
// written end to end: the phase summary stands in its own section after
// the body as a table whatever the layout, with or without the budget
// column; a second one follows the summaries with missing disbursements;
// and a column bill that is not grouped by phase writes no such rows.

#include "export/columnbills/phasebills.h"
#include "export/columnbills/tests/columnbillfixture.h"

namespace {

using namespace kr::test::columns;

struct TPhaseCase
{
    const char* ClassName;
    const char* Name;
    bool Table;
};
const TPhaseCase PhaseCases[] = {
    {"T3ColPhaseTable", "3 Column IP Phase Bill", true},
    {"T3ColPhaseTrad", "3 Column IP Traditional Phase Bill", false},
    {"T4ColPhaseTable", "4 Column IP Phase Bill", true},
    {"T4ColPhaseTrad", "4 Column IP Traditional Phase Bill", false},
    {"T6ColPhaseTable", "6 Column IP-LA Phase Bill", true},
    {"T6ColPhaseTrad", "6 Column IP-LA Traditional Phase Bill", false},
};

class PhaseBills : public ColumnBillFixture
{
protected:
    void SetUp() override
    {
        ColumnBillFixture::SetUp();
        Bill->SetWantIP(true);
        TExportingBillSchedules* Sch = Bill->Schedules();
        auto* Issue = Sch->PhaseSummary()->Append(std::make_unique<TBillPhaseSummaryItem>(Sch));
        Issue->SetPhaseID(3);
        Issue->SetPhaseName(Q("Issue {and} \\ statements"));
        Issue->SetPreBudgetCosts(Currency::FromPounds(100));
        Issue->SetPostBudgetCosts(Currency::FromPounds(50));
        Issue->SetBudget(Currency::FromPounds(200));
        auto* Outside = Sch->PhaseSummary()->Append(std::make_unique<TBillPhaseSummaryItem>(Sch));
        Outside->SetPhaseID(0);
        Outside->SetPhaseName(Q("No phase"));
        Sch->SetPreBudgetCosts(Currency::FromPounds(100));
        Sch->SetPostBudgetCosts(Currency::FromPounds(50));
        Sch->SetNonBudgetCosts(Currency::FromPounds(25));
        Sch->SetBudgetTotal(Currency::FromPounds(200));
    }
    std::unique_ptr<TExportingTemplate> Make(const char* ClassName, const char* Name)
    {
        TExportingTemplateArgs Args;
        Args.TemplateName = Q(Name);
        Args.IP = true;
        Args.CLS = QString::fromLatin1(ClassName).startsWith(Q("T6"));
        auto T = kr::CreateTemplate(Q(ClassName), Args);
        if (T) {
            T->DefaultValues();
            Quiet(*T);
            Say(T->ExportOptions()->BillEP()->PhaseSummaryHeading(), "Phase summary");
            Say(T->ExportOptions()->BillEP()->BillSummaryHeading(), "Bill summary");
        }
        return T;
    }
};

// The rows from the one whose text holds Text on.
QList<TRow> RowsFrom(const QList<TRow>& All, const char* Text)
{
    for (qsizetype i = 0; i < All.size(); ++i)
        if (All[i].Text().contains(Q(Text)))
            return All.mid(i);
    return {};
}

// The section whose body holds Text, or -1.
int SectionOf(const kr::test::TRTFDocument& Doc, const char* Text)
{
    for (int i = 0; i < Doc.Sections.size(); ++i)
        for (const kr::test::TRTFBlock& Block : Doc.Sections[i].Body)
            if (Block.Text().contains(Q(Text)))
                return i;
    return -1;
}

// The phase summary's cell edges for its description column, with and
// without the budget column.
QList<int> Edges(int Desc, bool Budget)
{
    const int Step = Desc / (Budget ? 4 : 3);
    QList<int> Out{Desc};
    for (int i = 0; i < (Budget ? 4 : 3); ++i)
        Out.append(Out.last() + Step);
    return Out;
}

TEST_F(PhaseBills, TheSummaryIsATableInItsOwnSectionAfterTheBody)
{
    for (const bool Budget : {true, false}) {
        Bill->SetShowBudgetInSummary(Budget);
        for (const TPhaseCase& C : PhaseCases) {
            TestRTFSource Source;
            auto T = Make(C.ClassName, C.Name);
            ASSERT_NE(T, nullptr) << C.ClassName;
            EXPECT_EQ(T->PartsByPhase(), pbpBill) << C.ClassName;
            T->RTFExport(Bill);
            const QString Rtf = Source.Rtf();
            const auto* Bill3 = dynamic_cast<TColumnBill*>(T.get());
            const QList<int> Cells = Edges(Bill3->PSDescCol, Budget);

            const QList<TRow> Summary = RowsFrom(Rows(Rtf), "Phase summary");
            ASSERT_GE(Summary.size(), 6) << C.ClassName;
            // The heading row leaves out the budget cell; every other row has
            // it when the budget is shown. Figures stand in the columns'
            // pounds-and-pence format.
            QList<int> NoBudget = Cells;
            if (Budget)
                NoBudget.removeAt(1);
            EXPECT_EQ(Summary[0].Edges(), NoBudget) << C.ClassName;
            const QStringList Texts = {Summary[2].Text(), Summary[3].Text(), Summary[4].Text(), Summary[5].Text()};
            const QStringList Expected =
                Budget ? QStringList{Q("Phase Budget Pre-Budget Budgeted Total"),
                                     Q("Issue {and} \\ statements 200 00 100 00 50 00 150 00"),
                                     Q("Non-Budgeted Costs 25 00"), Q("Totals 200 00 100 00 50 00 175 00")}
                       : QStringList{Q("Phase Pre-Budget Budgeted Total"), Q("Issue {and} \\ statements 100 00 50 00 150 00"),
                                     Q("Non-Budgeted Costs 25 00"), Q("Totals 100 00 50 00 175 00")};
            EXPECT_EQ(Texts, Expected) << C.ClassName << " budget " << Budget;
            EXPECT_EQ(Summary[2].Edges(), Cells) << C.ClassName;
            EXPECT_EQ(Summary[5].Edges(), Cells) << C.ClassName;
            // No phase row for the work outside any phase.
            EXPECT_FALSE(kr::test::RTFVisibleText(Rtf).contains(Q("No phase"))) << C.ClassName;

            // A section of its own after the bill's body and summaries.
            const kr::test::TRTFDocument Doc = kr::test::RTFStructure(Rtf);
            EXPECT_GT(SectionOf(Doc, "Phase summary"), SectionOf(Doc, "Bill summary")) << C.ClassName;
            EXPECT_GE(SectionOf(Doc, "Bill summary"), 0) << C.ClassName;

            if (!C.Table) {
                // The body is tab paragraphs: the summary's rows, with the
                // spacer above its heading, are the only rows.
                const QList<TRow> All = Rows(Rtf);
                EXPECT_EQ(All.size(), Summary.size() + 1) << C.ClassName;
                EXPECT_TRUE(kr::test::RTFVisibleText(Rtf).contains(Q("Bill summary"))) << C.ClassName;
            }
        }
    }
}

TEST_F(PhaseBills, ThreeColumnEdges)
{
    // The description column is half the profit column's edge; the others
    // follow at a quarter of it, or a third without the budget.
    const struct
    {
        bool Budget;
        QList<int> Edges;
    } Cases[] = {{true, {5641, 7051, 8461, 9871, 11281}}, {false, {5641, 7521, 9401, 11281}}};
    for (const auto& K : Cases) {
        Bill->SetShowBudgetInSummary(K.Budget);
        TestRTFSource Source;
        auto T = Make("T3ColPhaseTable", "3 Column IP Phase Bill");
        T->RTFExport(Bill);
        const QList<TRow> Summary = RowsFrom(Rows(Source.Rtf()), "Totals");
        ASSERT_FALSE(Summary.isEmpty());
        EXPECT_EQ(Summary[0].Edges(), K.Edges);
    }
}

TEST_F(PhaseBills, ASecondSummaryFollowsTheMarkedSummaries)
{
    Bill->SetBlankDisbMark(true);
    Bill->SetBlankDisbSeparateSummary(true);
    Bill->Schedules()->SetBlankLeadingCounselIP(true);
    for (const TPhaseCase& C : PhaseCases) {
        TestRTFSource Source;
        auto T = Make(C.ClassName, C.Name);
        T->RTFExport(Bill);
        const QString Text = kr::test::RTFVisibleText(Source.Rtf());
        const qsizetype Marked = Text.indexOf(Q("Totals where disbursements are missing"));
        ASSERT_GE(Marked, 0) << C.ClassName;
        const qsizetype First = Text.indexOf(Q("Phase summary"));
        const qsizetype Second = Text.indexOf(Q("Phase summary"), First + 1);
        EXPECT_LT(First, Marked) << C.ClassName;
        EXPECT_GT(Second, Marked) << C.ClassName;
        EXPECT_EQ(Text.count(Q("Phase summary")), 2) << C.ClassName;
    }
}

TEST_F(PhaseBills, OtherColumnBillsWriteNoPhaseRows)
{
    for (const char* ClassName : {"T3ColTable", "T4ColTrad", "T6ColTable", "T3colFFFTable"}) {
        TestRTFSource Source;
        auto T = Make(ClassName, "Bill");
        ASSERT_NE(T, nullptr) << ClassName;
        dynamic_cast<TColumnBill&>(*T).ExportPhaseSummary(Bill, false, true);
        EXPECT_TRUE(Rows(Source.Rtf()).isEmpty()) << ClassName;
    }
}

} // namespace
