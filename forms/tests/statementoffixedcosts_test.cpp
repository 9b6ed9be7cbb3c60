// The RTF statement of fixed costs read back through the RTF reader: the
// item numbers shared by Sections A and B, the blocks' minimum rows, the
// subtotal rows, the third-party row, the narrative box's padding, the page
// header from the costs-budget options, and case data escaped once.

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/calc/fixedcosts.h"
#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/model/casedetails.h"
#include "core/model/caseparty.h"
#include "core/model/matter.h"
#include "core/model/modelclasses.h"
#include "core/work/disbursement.h"
#include "core/work/disbursementlist.h"
#include "core/work/vat.h"
#include "export/billmodel/billmodelclasses.h"
#include "export/options/breakdownexportoptions.h"
#include "export/options/costsbudgetexportoptions.h"
#include "export/options/exportoptionsclasses.h"
#include "export/options/exportoptionsphrases.h"
#include "export/model/exportingschitem.h"
#include "forms/breakdown.h"
#include "forms/breakdownschedules.h"
#include "forms/formsclasses.h"
#include "forms/statementoffixedcosts.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"
#include "tests/support/utf8.h"
#include "writers/rtfengine.h"
#include "writers/tests/rtfreader.h"
#include "writers/workbook.h"
#include "writers/xlsengine.h"
#include "forms/tests/reportwritersource.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using kr::test::TRTFBlock;
using kr::test::TRTFDocument;
using kr::test::Q;

// Makes its own engine the target of RTF exports for as long as it lives, then puts the earlier
// source back. Sources must therefore end in the reverse order of their creation. ExportRTF hands
// out a pointer to a member, so the bytes have to be read before the object goes out of scope.
class SOFCRTFSource final : public TExportRTFWriterSource
{
public:
    SOFCRTFSource() { FPrevious = kr::InstallExportRTFWriterSource(this); }
    ~SOFCRTFSource() override { kr::InstallExportRTFWriterSource(FPrevious); }
    TkrRTFEngine* ExportRTF() override { return &Writer; }
    TkrRTFEngine Writer;

private:
    TExportRTFWriterSource* FPrevious = nullptr;
};

struct FixedCostsStatement : ::testing::Test
{
    TTestKarvell App;
    TScriptedPrompt Prompt;
    TCurrent Cur;
    TCurrent* Previous = nullptr;
    QTemporaryDir Settings;
    TPart* Part = nullptr;
    // The raw RTF of the latest Written call with its line breaks removed, so that a search for
    // control words such as \cell\row cannot miss a pair split over two lines.
    QString Rtf;

    void SetUp() override
    {
        RegisterModelClasses();
        RegisterCaseFileClasses();
        RegisterExportOptionsClasses();
        RegisterBillModelClasses();
        RegisterFormsClasses();
        Previous = InstallCurrent(&Cur);
        Cur.NewFile();
        TBill& Bill = *Cur.Bill();
        Part = Bill.Parts()->Count() > 0 ? static_cast<TPart*>(Bill.Parts()->ItemAt(0))
                                         : static_cast<TPart*>(Bill.Parts()->Add(nullptr, -1));
        // A zero rate by default keeps the totals free of VAT, and no VAT line takes an item
        // number. Tests that want VAT call SetVat again. Part must be set before this call.
        SetVat(Currency());
        FC().SetTrack(fctIntermediateTrack);
    }
    void TearDown() override { InstallCurrent(Previous); }

    // Turns VAT on for the bill and the part even when Rate is zero, so the rate alone decides
    // whether there is VAT to show.
    void SetVat(Currency Rate)
    {
        Cur.Bill()->VAT()->SetEnabled(true);
        Part->VAT()->SetEnabled(true);
        Part->VAT()->SetAmount(Rate);
    }
    TBreakdown& B() { return *dynamic_cast<TBreakdown*>(Cur.Bill()->CaseDetails()->Breakdown()); }
    TFixedCosts& FC() { return *B().FixedCosts(); }
    // Adds a fee to the part's list. CourtFee decides the block it is printed in: "Court fees" if
    // true, "Disbursements" if false.
    TDisbursement* Disb(int Pounds, bool CourtFee = false)
    {
        auto* D = static_cast<TDisbursement*>(Part->MiscDisbs()->Add(nullptr, -1));
        D->SetDescription(Q("Fee"));
        D->SetAmount(Currency::FromPounds(Pounds));
        D->SetCourtFees(CourtFee);
        return D;
    }
    void AddCaseParty(const char* Name, const char* Status)
    {
        auto* P = static_cast<TCaseParty*>(Cur.Bill()->CaseDetails()->Matter()->Parties()->Add(nullptr, -1));
        P->SetPartyName(Q(Name));
        P->SetStatus(Q(Status));
    }
    std::unique_ptr<TStatementOfFixedCostsTemplate> Make()
    {
        return CreateExportingTemplate<TStatementOfFixedCostsTemplate>(
            Q("Statement of Fixed Costs (Precedent U)"), Q("Breakdowns & Statements"), Settings.path(), false, true,
            false, false, false, QString());
    }
    // Fed and calculated as the export does, then written.
    TRTFDocument Written()
    {
        auto T = Make();
        // A test may call Written several times on the same breakdown, so it is cleared before the
        // variables are set and the work is added again.
        B().Clear();
        T->SetTemplateVariables(&B());
        Cur.Bill()->CommitExportParts(bekBreakdown, false, false, true);
        bool NotClaimed = false;
        Cur.Bill()->AddWorkToBreakdown(NotClaimed, dtFiles);
        // Has to be in place before anything is exported and stay alive until the bytes have been
        // copied out below.
        SOFCRTFSource Source;
        T->ApplyFontSettings();
        T->RTFExport(&B());
        // Latin-1 maps each byte to one character, so nothing in the RTF is changed or lost before
        // the reader parses it.
        const QString Bytes = QString::fromLatin1(Source.Writer.RTFBytes());
        Rtf = QString(Bytes).remove(Q("\r\n"));
        return kr::test::RTFStructure(Bytes);
    }
    // The rows of a section, cells joined by " | ".
    static QStringList Rows(const TRTFDocument& D, int Section)
    {
        // Paragraphs outside tables are skipped, so positions in the result count table rows only.
        // Empty cells keep their separators: a five-cell row with just its number reads "3 |  |  |
        // | ".
        QStringList Out;
        for (const TRTFBlock& Block : D.Sections[Section].Body)
            if (Block.IsRow)
                Out << Block.Row.Texts().join(Q(" | "));
        return Out;
    }
    // The first cells of the rows from the one starting with From up to the
    // one starting with To.
    static QStringList FirstCells(const QStringList& Rows, const QString& From, const QString& To)
    {
        // Both end rows are left out: To is tested before a cell is added, and From switches
        // collecting on only after its own row has passed. If From is missing the list is empty;
        // if To is missing it runs to the last row.
        QStringList Out;
        bool In = false;
        for (const QString& R : Rows) {
            const QString First = R.section(Q(" | "), 0, 0);
            if (In && First == To)
                break;
            if (In)
                Out << First;
            if (First == From)
                In = true;
        }
        return Out;
    }
};

// The fixed costs and disbursements blocks are filled up to four rows each and court fees to two.
// Two fixed-cost lines and one disbursement therefore still give items 1 to 4, 5 to 8 and 9 to 10.
// The claim comes to 1,000 + 500 + 80 = 1,580, with no VAT.
TEST_F(FixedCostsStatement, ItemNumbersRunOnAcrossTheBlocksAndAreTheSameInSectionB)
{
    FC().SetStageAmount(Currency::FromPounds(1000));
    FC().SetAdvocacy(true);
    FC().SetAdvocacyAmount(Currency::FromPounds(500));
    Disb(80);
    const TRTFDocument D = Written();
    ASSERT_EQ(D.Sections.size(), 3);
    const QStringList A = Rows(D, 0);
    const QStringList Numbers = {Q("1"), Q("2"), Q("3"), Q("4"), Q("Total fixed costs"), Q("Disbursements (list VAT separately)"),
                                 Q("5"), Q("6"), Q("7"), Q("8"), Q("Total disbursements"), Q("Court fees"),
                                 Q("9"), Q("10"), Q("Total court fees")};
    EXPECT_EQ(FirstCells(A, Q("Fixed costs"), Q("Total costs claimed")), Numbers) << A.join(Q("\n")).toStdString();
    // The two lines, then blank rows.
    const int First = A.indexOf(A.filter(Q("Stage payment")).value(0));
    // Guards the indexing that follows, as indexOf gives -1 when no row holds the stage payment.
    ASSERT_GE(First, 0);
    EXPECT_TRUE(A[First + 1].contains(Q("Advocacy")));
    EXPECT_EQ(A[First + 2], Q("3 |  |  |  | "));
    const QStringList Bn = FirstCells(Rows(D, 1), Q("Fixed costs"), Q("Total:"));
    // The pattern keeps only cells that are wholly digits, which drops Section B's headings and
    // subtotal labels and leaves the item numbers to compare with Section A's.
    EXPECT_EQ(Bn.filter(QRegularExpression(Q("^\\d+$"))),
              (QStringList{Q("1"), Q("2"), Q("3"), Q("4"), Q("5"), Q("6"), Q("7"), Q("8"), Q("9"), Q("10")}));
    // The total of the claim under its label.
    EXPECT_TRUE(A.contains(Q("Total costs claimed | 1580.00"))) << A.join(Q("\n")).toStdString();
}

// The first fee is item 9 although there are no fixed costs or disbursements, because the blank
// rows of those two blocks use up 1 to 8. A third fee takes the block past its minimum of two
// rows: 50 + 60 + 70 = 180.
TEST_F(FixedCostsStatement, ACourtFeesBlockWithThreeFeesHasNoBlankRow)
{
    for (int Fee : {50, 60, 70})
        Disb(Fee, true);
    const QStringList A = Rows(Written(), 0);
    const QStringList Court = FirstCells(A, Q("Court fees"), Q("Total court fees"));
    EXPECT_EQ(Court, (QStringList{Q("9"), Q("10"), Q("11")}));
    EXPECT_TRUE(A.contains(Q("Total court fees | 180.00")));
}

// Traced through: the stage payment is 1,000; one additional claimant at 25% adds 250, making
// 1,250; London weighting at 12.5% of that, as it also applies to additional claimants, adds
// 156.25, making 1,406.25; VAT at 20% adds 281.25. Each subtotal row shows the sum so far, stands
// before the line worked on it and takes no item number.
TEST_F(FixedCostsStatement, EverySubtotalSwitchOnGivesItsRowBeforeItsLineInSectionAOnly)
{
    SetVat(Currency::FromPounds(20));
    FC().SetStageAmount(Currency::FromPounds(1000));
    FC().SetAdditionalClaimants(1);
    FC().SetLondonWeighting(true);
    FC().SetLondonWeightingOnAdditionalClaimants(true);
    FC().SetAdditionalClaimantsSubtotal(true);
    FC().SetLondonWeightingSubtotal(true);
    FC().SetVATSubtotal(true);
    const TRTFDocument D = Written();
    const QStringList A = Rows(D, 0);
    const QStringList Block = FirstCells(A, Q("Fixed costs"), Q("Total fixed costs"));
    EXPECT_EQ(Block, (QStringList{Q("1"), Q("Subtotal"), Q("2"), Q("Subtotal"), Q("3"), Q("Net fixed costs"), Q("4")}))
        << A.join(Q("\n")).toStdString();
    EXPECT_TRUE(A.contains(Q("Subtotal | 1000.00")));
    EXPECT_TRUE(A.contains(Q("Subtotal | 1250.00")));
    EXPECT_TRUE(A.contains(Q("Net fixed costs | 1406.25")));
    EXPECT_FALSE(A.filter(Q("1 additional claimant @ 25%")).isEmpty());
    EXPECT_FALSE(A.filter(Q("London weighting @12.5%")).isEmpty());
    // The VAT row at the rate on the net fixed costs.
    EXPECT_TRUE(A.contains(Q("4 |  | VAT @ 20% | 20% of \u00A31406.25 | 281.25"))) << A.join(Q("\n")).toStdString();
    // Reading stops at the first "Subtotal" in Section B. If one of Section A's subtotal rows
    // appeared between the lines, the list would end before 4 and the check would fail.
    const QStringList Bn = FirstCells(Rows(D, 1), Q("Fixed costs"), Q("Subtotal"));
    EXPECT_EQ(Bn, (QStringList{Q("1"), Q("2"), Q("3"), Q("4")}));
}

// The parties add up over the rounds: none, then one, then two third parties. The two labels do
// not contain each other, so each filter counts only its own form, and with no third party neither
// row may appear.
TEST_F(FixedCostsStatement, TheThirdPartyRowByTheirNumber)
{
    AddCaseParty("Ann Claimant", "Claimant");
    for (int n = 0; n < 3; ++n) {
        SCOPED_TRACE(n);
        if (n > 0)
            AddCaseParty(n == 1 ? "Tess Third" : "Tom Third", "Third Party");
        const QStringList A = Rows(Written(), 0);
        EXPECT_EQ(A.filter(Q("Third Party:")).size(), n == 1 ? 1 : 0);
        EXPECT_EQ(A.filter(Q("Third Parties:")).size(), n == 2 ? 1 : 0);
    }
}

// The expected breaks fit five less one for each full 180 characters: 179 still gets five, 180
// gets four, and 900 gets none.
TEST_F(FixedCostsStatement, AShortNarrativeIsPaddedToFiveLinesAndALongOneIsNot)
{
    struct TCase
    {
        int Length;
        int Breaks;
    };
    for (const TCase C : {TCase{0, 5}, TCase{179, 5}, TCase{180, 4}, TCase{900, 0}}) {
        SCOPED_TRACE(C.Length);
        const QString Narrative = Q("N").repeated(C.Length) + Q("{end}");
        // The text is one run of letters with no line break of its own, so every \line counted in
        // the box is padding.
        Cur.Bill()->SetNarrative(Narrative.left(C.Length));
        // Called for its effect on Rtf. The test needs the raw control words, not the parsed
        // document.
        Written();
        const int Start = Rtf.indexOf(Q("Basis for receiving party's claim:"));
        ASSERT_GE(Start, 0);
        // One cell a row: the box runs from the end of the label's row to
        // the end of its own.
        const int From = Rtf.indexOf(Q("\\cell\\row"), Start);
        // Searching from From + 1 steps past the row end that From itself points at, so the slice
        // stops at the end of the narrative's own row.
        const QString Box = Rtf.mid(From, Rtf.indexOf(Q("\\cell\\row"), From + 1) - From);
        EXPECT_EQ(Box.count(Q("\\line")), C.Breaks) << Box.toStdString();
    }
}

// Braces in the case's data reach the document as text, escaped once.
TEST_F(FixedCostsStatement, CaseDataIsEscapedOnce)
{
    // Holds the three characters RTF treats as special: both braces and the backslash. The reader
    // undoes one level of escaping, so a name left unescaped would lose its braces, and one
    // escaped twice would show extra backslashes. The name, the stage explanation and the
    // narrative cover Sections A, B and C in turn.
    AddCaseParty("Smith {and} Sons \\ Ltd", "Claimant");
    Cur.Bill()->SetNarrative(Q("Basis {with} braces"));
    FC().SetStageAmount(Currency::FromPounds(100));
    FC().SetStageExplanation(Q("Stage {one}"));
    const TRTFDocument D = Written();
    const QStringList A = Rows(D, 0);
    EXPECT_FALSE(A.filter(Q("Smith {and} Sons \\ Ltd")).isEmpty()) << A.join(Q("\n")).toStdString();
    EXPECT_FALSE(Rows(D, 1).filter(Q("Stage {one}")).isEmpty());
    EXPECT_FALSE(Rows(D, 2).filter(Q("Basis {with} braces")).isEmpty());
}

TEST_F(FixedCostsStatement, ThePageHeaderIsTheCostsBudgetOptionsNotTheBreakdowns)
{
    // Both headers get different text before the export, so the checks can tell which set of
    // options the page header was taken from.
    TExportOptions& Options = ApplicationExportOptions();
    Options.CostsBudgetEP()->Header()->SetPhrase(Q("Budget header text"));
    Options.BreakdownEP()->Header()->SetPhrase(Q("Breakdown header text"));
    const TRTFDocument D = Written();
    ASSERT_FALSE(D.Sections.isEmpty());
    QString Header;
    for (const auto& P : D.Sections[0].Header)
        Header += P.Text();
    EXPECT_TRUE(Header.contains(Q("Budget header text"))) << Header.toStdString();
    EXPECT_FALSE(Header.contains(Q("Breakdown header text")));
    // A4 landscape.
    EXPECT_EQ(D.Sections[0].PaperWidth, 16834);
    // RTF gives paper sizes in twips, 1,440 to the inch: 11907 is about 8.27 inches high and 16834
    // about 11.69 wide.
    EXPECT_EQ(D.Sections[0].PaperHeight, 11907);
}

// ---- The workbook ----------------------------------------------------------

struct FixedCostsWorkbook : FixedCostsStatement
{
    // Kept in the fixture, so the workbook outlives Book and the helpers below can read it.
    kr::test::TReportWriters Writers;
    std::unique_ptr<TStatementOfFixedCostsTemplate> T;

    // The base set-up comes first because it creates the file and the part that SetVat works on.
    // The workbook tests then start with a stage payment of 1,000 and VAT at 20%.
    void SetUp() override
    {
        FixedCostsStatement::SetUp();
        SetVat(Currency::FromPounds(20));
        FC().SetStageAmount(Currency::FromPounds(1000));
    }
    // The same steps as Written up to the point of writing. T is kept afterwards, so a test can
    // export again from the same template without adding the work a second time.
    void Fed()
    {
        T = Make();
        B().Clear();
        T->SetTemplateVariables(&B());
        Cur.Bill()->CommitExportParts(bekBreakdown, false, false, true);
        bool NotClaimed = false;
        Cur.Bill()->AddWorkToBreakdown(NotClaimed, dtFiles);
    }
    void Book()
    {
        Fed();
        T->XLSExport(&B(), false);
    }
    // Sheets count from 1: 1, 2 and 3 are Sections A, B and C.
    const kr::TWorksheet& Sheet(int n) { return Writers.XLS.Workbook().Sheet(n); }
    QString Text(int n, int Row, int Col) { return Sheet(n).Value(Row, Col).Text(); }
    // The first row of sheet n whose column Col reads Value.
    int RowOf(int n, int Col, const QString& Value, int From = 1)
    {
        // Stops at row 199. A missing value marks the test as failed but does not end it, so the
        // caller goes on with -1.
        for (int r = From; r < 200; ++r)
            if (Text(n, r, Col) == Value)
                return r;
        ADD_FAILURE() << "no row " << Value.toStdString();
        return -1;
    }
    // For a formula this is the result the program stored beside it; nothing is calculated here.
    double Cached(int n, int Row, int Col)
    {
        const kr::TXLValue V = Sheet(n).Value(Row, Col);
        return V.Kind() == kr::TXLValueKind::Formula ? V.Result().Number() : V.Number();
    }
    // Column F is column 6, the one that holds Section A's sums.
    static QString Sum(int From, int To) { return QStringLiteral("=SUM(F%1:F%2)").arg(From).arg(To); }
};

TEST_F(FixedCostsWorkbook, TheFixedCostsTotalSumsTheLinesAndExtraLinesNotTheBlankRows)
{
    // Weighting on additional claimants is not switched on here, so London weighting is 12.5% of
    // the 1,000 alone, or 125. VAT is then 20% of 1,375, or 275.
    FC().SetAdditionalClaimants(1);
    FC().SetLondonWeighting(true);
    Book();
    const int First = RowOf(1, 3, Q("Stage payment"));
    const int Vat = RowOf(1, 3, Q("VAT @ 20%"));
    // Stage payment, additional claimant, London weighting and VAT stand on consecutive rows.
    // These four lines meet the block's minimum, so the total comes straight after.
    EXPECT_EQ(Vat, First + 3);
    const int Total = RowOf(1, 1, Q("Total fixed costs"));
    EXPECT_EQ(Total, Vat + 1) << "four lines: no blank row";
    EXPECT_EQ(Text(1, Total, 6), Sum(First, Vat));
    // 1,000 + 250 + 125 + 275.
    EXPECT_DOUBLE_EQ(Cached(1, Total, 6), 1650);
    const int Claimed = RowOf(1, 1, Q("Total costs claimed"));
    EXPECT_DOUBLE_EQ(Cached(1, Claimed, 6), B().Schedules()->FRCTotal().ToDouble());
    // Section B takes each sum from Section A.
    EXPECT_EQ(Text(2, 5, 2), QStringLiteral("='Section A'!F%1").arg(First));
    const int BTotal = RowOf(2, 1, Q("Total:"));
    EXPECT_DOUBLE_EQ(Cached(2, BTotal, 2), B().Schedules()->FRCTotal().ToDouble());
    // Section B's blank rows refer to empty cells in Section A, and a spreadsheet reads such a
    // reference as 0. Hiding zeros keeps those rows looking blank.
    for (int n = 1; n <= 3; ++n)
        EXPECT_TRUE(Sheet(n).HideZeros()) << n;
    EXPECT_EQ(Sheet(1).Name(), Q("Section A"));
    EXPECT_EQ(Sheet(3).Name(), Q("Section C"));
}

// The workbook's subtotals are running sums of the rows above them, where
// the RTF prints the schedules' bases.
TEST_F(FixedCostsWorkbook, OnlyTheLondonWeightingSubtotalSumsToTheAdditionalClaimantsRow)
{
    FC().SetAdditionalClaimants(1);
    FC().SetLondonWeighting(true);
    FC().SetLondonWeightingSubtotal(true);
    Book();
    const int First = RowOf(1, 3, Q("Stage payment"));
    const int AC = RowOf(1, 3, Q("1 additional claimant @ 25%"));
    const int Subtotal = RowOf(1, 1, Q("Subtotal"));
    EXPECT_EQ(Subtotal, AC + 1);
    EXPECT_EQ(Text(1, Subtotal, 6), Sum(First, AC));
    EXPECT_DOUBLE_EQ(Cached(1, Subtotal, 6), 1250);
    const int Total = RowOf(1, 1, Q("Total fixed costs"));
    // The sum starts at the subtotal row, not at the first line, so the rows already in the
    // subtotal are not counted twice: 1,250 + 125 + 275 = 1,650.
    EXPECT_EQ(Text(1, Total, 6), Sum(Subtotal, Total - 1));
    EXPECT_DOUBLE_EQ(Cached(1, Total, 6), 1650);
    // The RTF's subtotal is the base London weighting was worked on.
    SOFCRTFSource Source;
    // The same template and data go to RTF without being fed again, so the two subtotals differ
    // only through the writers: 1,250 as a running sum in the workbook, 1,000 as the weighting's
    // base in the RTF.
    T->RTFExport(&B());
    const QStringList A = Rows(kr::test::RTFStructure(QString::fromLatin1(Source.Writer.RTFBytes())), 0);
    EXPECT_TRUE(A.contains(Q("Subtotal | 1000.00"))) << A.join(Q("\n")).toStdString();
}

TEST_F(FixedCostsWorkbook, SectionBsBlankRowsShowSectionAsBlankRows)
{
    FC().SetAdvocacy(true);
    FC().SetAdvocacyAmount(Currency::FromPounds(500));
    // Undoes the 20% from SetUp. With a rate set, the VAT line would take item 3 and the first
    // blank row would move down.
    SetVat(Currency());
    Book();
    const int Second = RowOf(1, 3, Q("Advocacy"));
    // Item 3 is the first blank row.
    int Blank = -1;
    // Looks for the item number as a numeric cell, so a text cell reading "3" would not match. The
    // loop ends at the first hit.
    for (int r = 1; r < 60 && Blank < 0; ++r)
        if (Sheet(2).Value(r, 1).Kind() == kr::TXLValueKind::Number && Sheet(2).Value(r, 1).Number() == 3)
            Blank = r;
    ASSERT_GT(Blank, 0);
    EXPECT_EQ(Text(2, Blank, 2), QStringLiteral("='Section A'!F%1").arg(Second + 1));
    EXPECT_EQ(Text(2, Blank + 1, 2), QStringLiteral("='Section A'!F%1").arg(Second + 2));
}

// The narrative is split at its line break into rows 5 and 6 of Section C. The double border goes
// round the pair as one box: the first row has the top edge, the last row the bottom, and there is
// no line between them. Braces stay as typed, since a cell needs no RTF escaping.
TEST_F(FixedCostsWorkbook, ATwoLineNarrativeGivesTwoBorderedRowsOfPlainText)
{
    Cur.Bill()->SetNarrative(Q("First {line}\r\nSecond line"));
    FC().SetStageAmount(Currency::FromPounds(100));
    FC().SetStageExplanation(Q("Stage {one}"));
    Book();
    EXPECT_EQ(Text(3, 5, 1), Q("First {line}"));
    EXPECT_EQ(Text(3, 6, 1), Q("Second line"));
    const kr::TXLCellFormat A = Sheet(3).Format(5, 1), B2 = Sheet(3).Format(6, 1);
    EXPECT_EQ(A.Top.LineType, xltDouble);
    EXPECT_EQ(A.Left.LineType, xltDouble);
    EXPECT_EQ(A.Bottom.LineType, xltNone);
    EXPECT_EQ(B2.Top.LineType, xltNone);
    EXPECT_EQ(B2.Bottom.LineType, xltDouble);
    EXPECT_EQ(B2.Right.LineType, xltDouble);
    // Section B's explanation is the text as typed.
    EXPECT_EQ(Text(2, 5, 3), Q("Stage {one}"));
}

// An export without a part refers to no row of an earlier export.
TEST_F(FixedCostsWorkbook, WithoutAPartTheTotalsAreEmpty)
{
    Book();
    // The first export has already placed its rows. Emptying the schedules' parts and exporting
    // again with the same template shows whether row positions are carried over. Calling Book
    // again would feed the part back in, so XLSExport is called directly.
    B().Schedules()->Parts()->Clear();
    T->XLSExport(&B(), false);
    const int Claimed = RowOf(1, 1, Q("Total costs claimed"));
    // The cell must be truly empty. A formula that came to 0 would fail here, even though hiding
    // zeros would make it look the same on screen.
    EXPECT_TRUE(Sheet(1).Value(Claimed, 6).IsEmpty());
    EXPECT_TRUE(Sheet(2).Value(RowOf(2, 1, Q("Total:")), 2).IsEmpty());
}

} // namespace
