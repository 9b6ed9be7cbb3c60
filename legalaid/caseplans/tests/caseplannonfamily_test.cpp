// The non-family case plan: its case information, the costs-to-date tables
// and what follows them, the future stages and their lines, the summary's
// title and the case management section; texts of the case written as
// they were typed; and the summarised future work it asks for left to the
// plan's reset.

#include "legalaid/caseplans/tests/caseplancase.h"

#include "legalaid/caseplans/caseplannonfamily.h"
#include "core/model/category.h"
#include "legalaid/caseplanschitem.h"

#include <gtest/gtest.h>

namespace {

using kr::test::RowWith;
using kr::test::TRTFBlock;
using kr::test::TRTFDocument;
using kr::test::TRTFRow;

// Tests either fill the bill and call Export, or call Feed, add lines to the fed plan and then
// call Write. The second way is needed for hand-made lines, because Future(0) exists only once
// Feed has turned the bill's parts into plan parts.
struct NonFamilyPlan : kr::test::CasePlanCase
{
    std::unique_ptr<TCasePlanNonFamilyTemplate> T;
    void SetUp() override
    {
        kr::test::CasePlanCase::SetUp();
        T = MakeTemplate<TCasePlanNonFamilyTemplate>();
    }
    // The body's blocks as text, a page break as "<page>" and an empty
    // paragraph as "<empty>".
    static QStringList Blocks(const TRTFDocument& Doc)
    {
        QStringList Out;
        for (const auto& S : Doc.Sections)
            for (const TRTFBlock& B : S.Body) {
                // The marker comes before the block's own text, so a paragraph that begins a page
                // and has words yields two entries.
                if (B.BeginsPage())
                    Out << QStringLiteral("<page>");
                // Runs of spaces, tabs and line breaks become single spaces, so searches in the
                // result must be written that way. Checks of exact spacing have to read the row or
                // cell itself.
                const QString Text = B.Text().simplified();
                // A row without text, or a page break without words, adds no "<empty>" entry.
                // Tests that count entries from a heading, such as First + 3, depend on this.
                if (!B.IsRow && !B.Para.PageBreak && Text.isEmpty())
                    Out << QStringLiteral("<empty>");
                else if (!Text.isEmpty())
                    Out << Text;
            }
        return Out;
    }
    // Finds a piece of text within a block, not a whole block. Passing the last hit plus one as
    // From finds the next occurrence; -1 means none.
    static int IndexOf(const QStringList& Blocks, const QString& Part, int From = 0)
    {
        for (int i = From; i < Blocks.size(); ++i)
            if (Blocks[i].contains(Part))
                return i;
        return -1;
    }
    // One section; every row closes as many cells as it defines; braces
    // matched.
    void ExpectWellFormed(const TRTFDocument& Doc)
    {
        // The row check reads the fixture's raw Rtf rather than Doc, so call this before the test
        // produces another document.
        EXPECT_EQ(Doc.Sections.size(), 1);
        kr::test::ExpectWellFormedRows(Rtf);
    }
};

// Each of the two pre-contract parts must get its own costs-to-date table, with one page break
// between the last table and the future stages. The stage after them is numbered 1 although it is
// the bill's third part.
TEST_F(NonFamilyPlan, CostsToDateTablesThenANewPageBeforeTheFutureStages)
{
    AddPart(cppPreCasePlan, 1, QStringLiteral("First"));
    AddPart(cppPreCasePlan, 2, QStringLiteral("Second"));
    AddPart(cppPostCasePlanFuture, 3, QStringLiteral("Trial"));
    const TRTFDocument Doc = Export(*T);
    ExpectWellFormed(Doc);
    const QStringList B = Blocks(Doc);
    const QString CostsToDate = QStringLiteral("F. & G. (i) Costs To Date");
    const int First = IndexOf(B, CostsToDate);
    const int Second = IndexOf(B, CostsToDate, First + 1);
    ASSERT_GE(First, 0) << B.join(u'\n').toStdString();
    ASSERT_GE(Second, 0) << B.join(u'\n').toStdString();
    // Heading, work and costs headings, the part's row, then an empty
    // paragraph: the table's own and the one after the part.
    EXPECT_EQ(B.value(First + 3), QStringLiteral("<empty>"));
    EXPECT_EQ(B.value(Second + 3), QStringLiteral("<empty>"));
    EXPECT_TRUE(B.value(First + 2).contains(QStringLiteral("First")));
    EXPECT_TRUE(B.value(First + 2).contains(QStringLiteral("TOTAL COSTS")));
    const int Heading = IndexOf(B, QStringLiteral("(ii) Future Overall & Staged Costs"));
    ASSERT_GT(Heading, Second);
    // The stretch runs from the empty paragraph after the second table up to, but not including,
    // the heading of the future costs.
    EXPECT_EQ(B.mid(Second + 3, Heading - Second - 3).count(QStringLiteral("<page>")), 1);
    EXPECT_GT(IndexOf(B, QStringLiteral("Stage 1 - Trial"), Heading), Heading);
    const QList<TRTFRow> Rows = Doc.Rows();
    const TRTFRow* Summary = RowWith(Rows, QStringLiteral("(iii) Costs Summary"));
    ASSERT_NE(Summary, nullptr);
    // The 23 leading spaces are part of the layout. Blocks would have stripped them, so the title
    // is read from its cell.
    EXPECT_EQ(Summary->Cells.value(0).Paras.value(0).Text(), QString(23, u' ') + QStringLiteral("(iii) Costs Summary"));
    // The costs cell of a costs-to-date table: four lines to a right tab.
    const TRTFRow* Costs = RowWith(Rows, QStringLiteral("Profit Costs"));
    ASSERT_NE(Costs, nullptr);
    EXPECT_EQ(Costs->Edges(), (QList<int>{9639, 14000}));
    TCasePlanPart* Earliest = Pre(0);
    // Read unsimplified because the tab before each amount and the line breaks between the four
    // lines are what is being checked.
    const QString CostsText = Costs->Cells.value(1).Paras.value(0).Text();
    EXPECT_TRUE(CostsText.startsWith(QStringLiteral("Profit Costs\t") + Earliest->ActualProfitStrEx() + u'\n'))
        << CostsText.toStdString();
    EXPECT_TRUE(CostsText.contains(QStringLiteral("TOTAL COSTS\t") + Earliest->NetTotalStrEx())) << CostsText.toStdString();
}

TEST_F(NonFamilyPlan, ConsecutiveStagesShareOneHeadingAndNoPageBreak)
{
    AddPart(cppPostCasePlanFuture, 1, QStringLiteral("Disclosure"));
    AddPart(cppPostCasePlanFuture, 2, QStringLiteral("Trial"));
    const TRTFDocument Doc = Export(*T);
    ExpectWellFormed(Doc);
    const QStringList B = Blocks(Doc);
    EXPECT_EQ(B.filter(QStringLiteral("(ii) Future Overall & Staged Costs")).size(), 1);
    const int Activities = IndexOf(B, QStringLiteral("CASE ACTIVITIES AND COSTS INFORMATION"));
    const int First = IndexOf(B, QStringLiteral("Stage 1 - Disclosure"));
    const int Second = IndexOf(B, QStringLiteral("Stage 2 - Trial"));
    // These checks keep the positions in rising order; mid() would take a negative length of -1 as
    // everything up to the end, and the page counts below would cover the wrong blocks.
    ASSERT_GT(Activities, 0);
    ASSERT_GT(First, Activities);
    ASSERT_GT(Second, First);
    // A plan that starts with a future stage breaks the page before it.
    EXPECT_EQ(B.mid(Activities, First - Activities).count(QStringLiteral("<page>")), 1);
    EXPECT_EQ(B.mid(First, Second - First).count(QStringLiteral("<page>")), 0);
}

TEST_F(NonFamilyPlan, FutureLinesByKind)
{
    AddPart(cppPostCasePlanFuture, 1, QStringLiteral("Trial"));
    Feed(*T);
    TExportingList* Items = Future(0)->Items();
    // The two counsel fees have no description, so their wording comes from the kind, the Leader
    // flag and the amount. The 90 minutes of attendance belong in counsel's hours alone. Experts
    // and other disbursements get no row among the stage's lines, shown here by an empty Shows. No
    // case expects solicitor's hours.
    struct Case
    {
        const char* Description;
        TExportWorkType Kind;
        bool Leader;
        const char* Counsel;
        const char* Expert;
        const char* Disb;
        int Minutes;
        const char* Shows;      // a text of the line's row ("" for no row)
        int SolicitorHours;     // whether the solicitor's and counsel's
        int CounselHours;       // hour cells hold the line's time
    } Cases[] = {
        {"", ewtCounselDisb, true, "500", "0", "0", 0, "Fee to Leading Counsel (\u00A3500.00)", 0, 0},
        {"", ewtCounselDisb, false, "300", "0", "0", 0, "Fee to Junior Counsel (\u00A3300.00)", 0, 0},
        {"Conference with counsel", ewtCounselAtts, false, "0", "0", "0", 90, "Conference with counsel", 0, 1},
        {"Expert's report", ewtExpert, false, "0", "800", "0", 0, "", 0, 0},
        {"Court fee", ewtDisb, false, "0", "0", "55", 0, "", 0, 0},
    };
    // All five lines go into one stage before the single Write, so the rows are checked side by
    // side in one document.
    for (const Case& C : Cases) {
        auto* L = NewLine(Future(0), Items);
        L->SetDescription(QString::fromUtf8(C.Description));
        L->SetWorkType(C.Kind);
        L->SetLeader(C.Leader);
        L->SetCounsel(kr::test::Money(C.Counsel));
        L->SetExpert(kr::test::Money(C.Expert));
        L->SetDisbursement(kr::test::Money(C.Disb));
        L->SetTime(C.Minutes);
        L->SetEvent(QStringLiteral("Trial"));
    }
    const TRTFDocument Doc = Write(*T);
    ExpectWellFormed(Doc);
    const QList<TRTFRow> Rows = Doc.Rows();
    EXPECT_EQ(RowWith(Rows, QStringLiteral("Expert's report")), nullptr);
    EXPECT_EQ(RowWith(Rows, QStringLiteral("Court fee")), nullptr);
    for (const Case& C : Cases) {
        if (!*C.Shows)
            continue;
        const TRTFRow* R = RowWith(Rows, QString::fromUtf8(C.Shows));
        ASSERT_NE(R, nullptr) << C.Shows;
        EXPECT_EQ(R->Edges(), (QList<int>{2890, 7142, 8302, 9462, 14000})) << C.Shows;
        EXPECT_EQ(!R->Texts().value(2).isEmpty(), C.SolicitorHours == 1) << C.Shows;
        EXPECT_EQ(!R->Texts().value(3).isEmpty(), C.CounselHours == 1) << C.Shows;
    }
    // One key event for all of them: shown once.
    int Shown = 0;
    // Both the edges and the exact first cell must match, so the stage's title, which also
    // contains "Trial", is not counted. Later lines of the same event leave that cell empty.
    for (const TRTFRow& R : Rows)
        if (R.Edges() == QList<int>{2890, 7142, 8302, 9462, 14000} && R.Texts().value(0) == QStringLiteral("Trial"))
            ++Shown;
    EXPECT_EQ(Shown, 1);
}

// Liability, causation and limitation are given a text and a chance; quantum is left unset, so its
// line must be absent. The figures are compared in the plan's own formatting, directly after their
// labels.
TEST_F(NonFamilyPlan, TheIssuesAndTheirChancesOfSuccess)
{
    AddPart(cppPreCasePlan, 1);
    Plan->SetLiability(QStringLiteral("Breach of duty"));
    Plan->SetLiabilitySuccess(60);
    Plan->SetCausation(QStringLiteral("Loss caused"));
    Plan->SetCausationSuccess(70);
    Plan->SetLimitation(QStringLiteral("In time"));
    Plan->SetLimitationSuccess(80);
    const TRTFDocument Doc = Export(*T);
    const QString& Text = Doc.Text;
    for (const QString& Line :
         {QStringLiteral("%chance of success on liability = ") + Plan->LiabilitySuccessStr(),
          QStringLiteral("%chance of success on causation = ") + Plan->CausationSuccessStr(),
          QStringLiteral("%chance of success on limitation = ") + Plan->LimitationSuccessStr()})
        EXPECT_TRUE(Text.contains(Line)) << Line.toStdString();
    EXPECT_FALSE(Text.contains(QStringLiteral("chance of success on quantum")));
    EXPECT_TRUE(Text.contains(QStringLiteral("Case Plan (Non Family)")));
    EXPECT_TRUE(Text.contains(QStringLiteral("H. Cost Sharing Agreement")));
}

TEST_F(NonFamilyPlan, TextsOfTheCaseAreWrittenAsTyped)
{
    // Contains the characters RTF reserves: unescaped, the braces would disappear as a group and
    // "\d" would be taken for a control word.
    const QString Odd = QStringLiteral("A {b} c\\d");
    AddPart(cppPostCasePlanFuture, 1, Odd);
    Plan->SetObjectives(Odd);
    // The category names the stage's summary lines.
    static_cast<TCategory*>(Cur.Bill()->Categories()->ItemAt(0))->SetDescription(QStringLiteral("Grade ") + Odd);
    Feed(*T);
    TCasePlanPart* Stage = Future(0);
    auto* L = NewLine(Stage);
    L->SetDescription(QStringLiteral("Line ") + Odd);
    L->SetHeader(QStringLiteral("Header ") + Odd);
    L->SetEvent(QStringLiteral("Event ") + Odd);
    L->SetTime(60);
    // The advocacy scheme's claim line breaks its paragraph after its words.
    auto* FAS = Stage->Items()->Append(std::make_unique<TCasePlanFASSchItem>(Stage, 0, Stage->Items(), dtProcSteps));
    // Ends in a real paragraph command, unlike Odd, whose backslash is plain text. Escaping this
    // one too would print "\par" in the cell, which the last checks of this test exclude.
    FAS->SetDescription(QStringLiteral("Costs claimed under FAS \\par"));
    FAS->SetEvent(QStringLiteral("Final hearing"));
    auto* Disb = NewLine(Stage, Stage->DisbsList());
    Disb->SetWorkType(ewtDisb);
    Disb->SetDescription(QStringLiteral("Fee ") + Odd);
    Disb->SetDisbursement(kr::test::Money("55"));
    const TRTFDocument Doc = Write(*T);
    ExpectWellFormed(Doc);
    for (const QString& Part : {QStringLiteral("Stage 1 - ") + Odd, QStringLiteral("Line ") + Odd,
                                QStringLiteral("Header ") + Odd, QStringLiteral("Event ") + Odd, Odd + u'\n'})
        EXPECT_TRUE(Doc.Text.contains(Part)) << Part.toStdString() << "\n" << Doc.Text.toStdString();
    const QList<TRTFRow> Rows = Doc.Rows();
    // The stage's summary in its rates column.
    const TRTFRow* Summary = RowWith(Rows, QStringLiteral("Disbursements"));
    ASSERT_NE(Summary, nullptr);
    // Cell 4 is the rates column: it has to name the category of the hour's work and the
    // disbursement, both with their odd characters intact.
    for (const QString& Part : {QStringLiteral("Grade ") + Odd, QStringLiteral("Fee ") + Odd})
        EXPECT_TRUE(Summary->Texts().value(4).contains(Part)) << Part.toStdString() << "\n"
                                                               << Summary->Texts().value(4).toStdString();
    const TRTFRow* Claim = RowWith(Rows, QStringLiteral("Costs claimed under FAS"));
    ASSERT_NE(Claim, nullptr);
    EXPECT_FALSE(Claim->Text().contains(QStringLiteral("\\par"))) << Claim->Text().toStdString();
    EXPECT_GE(Claim->Cells.value(1).Paras.size(), 2) << "the paragraph break stands";
}

// Exporting leaves both settings on in the plan. Another template fed from the same plan must find
// them off again, or it would inherit this plan's way of grouping future work. Feeding alone has
// to clear them, so nothing is written the second time.
TEST_F(NonFamilyPlan, SummarisedFutureWorkLastsOnlyUntilTheNextExport)
{
    AddPart(cppPostCasePlanFuture, 1, QStringLiteral("Trial"));
    Export(*T);
    EXPECT_TRUE(Plan->SummariseFutureWork());
    EXPECT_TRUE(Plan->SeparateFutureDisbs());
    auto Family = MakeTemplate<kr::test::TTestStandardPlan>();
    Feed(*Family);
    EXPECT_FALSE(Plan->SummariseFutureWork());
    EXPECT_FALSE(Plan->SeparateFutureDisbs());
}

} // namespace
