// The disbursement report from a real bill: the bill's disbursements fed
// into the report's three lists, the column widths, the RTF read back and
// the workbook's sheets, rows, formulas and page set-up.

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/calc/calcsection.h"
#include "core/calc/totals/calctotals.h"
#include "core/framework/krxml.h"
#include "core/work/attendance.h"
#include "core/work/attlist.h"
#include "core/work/counsel.h"
#include "core/work/disbursement.h"
#include "core/work/disbursementlist.h"
#include "core/work/successfee.h"
#include "export/billmodel/ebilltemplates.h"
#include "forms/disbreport.h"
#include "forms/report.h"
#include "forms/tests/reportbill.h"
#include "forms/tests/reportwritersource.h"
#include "forms/reportschedules.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"
#include "tests/support/utf8.h"
#include "writers/rtfengine.h"
#include "writers/tests/rtfreader.h"
#include "writers/xlsengine.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using kr::test::Q;

using TestWriters = kr::test::TReportWriters;

// Sets up a case with one bill part and a report template, and checks how disbursements travel
// from the bill into the report's counsel, expert and other lists and from there into RTF or a
// workbook. Tests add disbursements, change column settings on the report, then feed and export;
// the settings outlast the clearing that starts a feed, while the lines are replaced. A test must
// feed again after changing the bill, and make its writers before exporting, since the output is
// read from them.
struct DisbReport : ::testing::Test
{
    TTestKarvell App;
    TScriptedPrompt Prompt;
    kr::test::TReportBill Case;
    TCurrent& Cur = Case.Cur;
    TPart* Part = Case.Part;
    std::unique_ptr<TDisbursementReport> T = CreateExportingTemplate<TDisbursementReport>(
        Q("Disbursement Report"), Q("Reports"), QString(), true, true, false, true, true, QString());

    TReport& R() { return Case.Report(); }
    TReportPart& RP() { return *R().Schedules()->ReportPart(); }

    TDisbursement* Disb(TDisbursementList* List, int Pounds, const char* Description = "Fee")
    {
        return Case.Disb(List, Pounds, Description);
    }
    TDisbursement* CounselFee(int Pounds) { return Case.CounselFee(Pounds, "Brief fee"); }

    // What the export engine does for the report.
    void Feed()
    {
        // Cleared first so that feeding twice in one test replaces the lines and does not double
        // them.
        R().Clear();
        T->SetTemplateVariables(&R());
        bool NotClaimed = false;
        Cur.Bill()->AddWorkToReport(NotClaimed, dtFiles);
    }
    QString Rtf;
    // Feeds the report itself, so callers need not. The raw text stays in Rtf for checks on
    // control words, which the parsed document no longer shows.
    kr::test::TRTFDocument WriteRTF(TestWriters& W)
    {
        Feed();
        T->RTFExport(&R());
        Rtf = QString::fromLatin1(W.RTF.RTFBytes());
        return kr::test::RTFStructure(Rtf);
    }
    // The cast is unchecked: the list must hold schedule items, and i must be below its count.
    static QString Line(const TExportingList* List, int i)
    {
        return static_cast<TExportingSchItem*>(List->GetItem(i))->Description();
    }
};

// ---- The schedules

TEST_F(DisbReport, ClearLeavesOneEmptyPartAndABillWithoutDisbursementsFillsNothing)
{
    Feed();
    ASSERT_EQ(R().Schedules()->PartCount(), 1);
    EXPECT_EQ(RP().CounselFees()->Count(), 0);
    EXPECT_EQ(RP().ExpertFees()->Count(), 0);
    EXPECT_EQ(RP().DisbsList()->Count(), 0);
    EXPECT_EQ(RP().Items()->Count(), 0);
    // Clearing a report that has already been fed must again leave one part, neither none nor a
    // second one, because RP() relies on there being a part to return.
    R().Clear();
    EXPECT_EQ(R().Schedules()->PartCount(), 1);
}

TEST_F(DisbReport, EachDisbursementReachesItsListMarkedAndNamed)
{
    // Marked both as counsel's and as an expert's fee, to show which list wins; it must land in
    // one list and not in both.
    TDisbursement* Both = CounselFee(100);
    Both->SetExpertFees(true);
    TDisbursement* Paid = CounselFee(200);
    Paid->SetPayee(Q("Chambers"));
    Disb(Part->MiscDisbs(), 300, "Expert report")->SetExpertFees(true);
    Disb(Part->MiscDisbs(), 40, "Court fee")->SetExcluded(true);
    auto* Att = static_cast<TAttendance*>(Part->Documents()->Add(nullptr, -1));
    Att->SetDescription(Q("Hearing"));
    // The exclusion is set on the attendance and not on its travel disbursement, yet the travel
    // line is expected to be marked excluded, so the mark passes down.
    Att->SetExcluded(true);
    Disb(Att->Disbursements(), 25, "Travel")->SetDrawAttention(true);
    Feed();

    ASSERT_EQ(RP().CounselFees()->Count(), 2) << "counsel's fee wins over the expert flag";
    auto* First = static_cast<TReportSchItem*>(RP().CounselFees()->GetItem(0));
    EXPECT_EQ(First->Payee(), Q("Miss Grey")) << "no payee: the counsel's name";
    EXPECT_EQ(static_cast<TReportSchItem*>(RP().CounselFees()->GetItem(1))->Payee(), Q("Chambers"));
    ASSERT_EQ(RP().ExpertFees()->Count(), 1);
    ASSERT_EQ(RP().DisbsList()->Count(), 2) << "the attendance gives no line, its disbursement does";
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(static_cast<TReportSchItem*>(RP().DisbsList()->GetItem(i))->Excluded()) << i;
    // Finds the travel line in either place, as the test does not fix the order between the part's
    // own disbursements and those of an attendance.
    const int TravelAt = Line(RP().DisbsList(), 0) == Q("Travel") ? 0 : 1;
    auto* Travel = static_cast<TReportSchItem*>(RP().DisbsList()->GetItem(TravelAt));
    EXPECT_EQ(Travel->Description(), Q("Travel"));
    EXPECT_TRUE(Travel->DrawAttention());
    // Every line counts, excluded ones too.
    EXPECT_EQ(R().Schedules()->TotalOtherDisbs(), Currency::FromPounds(65));
    EXPECT_EQ(R().Schedules()->TotalExpert(), Currency::FromPounds(300));
    // Counsel's 300 is 100 + 200. The expert's 300 is the report alone, so the fee flagged as both
    // is not counted a second time.
    EXPECT_EQ(R().Schedules()->TotalCounsel(), Currency::FromPounds(300));
}

TEST_F(DisbReport, TheReportsTotalsAreTheTotalsEnginesWithTheExcludedLinesAdded)
{
    TDisbursement* Brief = CounselFee(1500);
    Brief->SetVAT(Currency::FromPounds(300));
    TDisbursement* Expert = Disb(Part->MiscDisbs(), 800, "Report");
    Expert->SetExpertFees(true);
    Expert->SetVAT(Currency::FromPence(16033));
    auto* Step = static_cast<TProceduralStep*>(Part->ProceduralSteps()->Add(nullptr, -1));
    // Hung under a procedural step, so the comparison also covers disbursements that are not
    // directly on the part.
    Disb(Step->Disbursements(), 37, "Travel")->SetVAT(Currency::FromPence(741));
    TDisbursement* Out = Disb(Part->MiscDisbs(), 455, "Court fee");
    Out->SetExcluded(true);
    Feed();
    // A separate calculation of the same bill, giving figures that do not pass through the
    // report's lists.
    TCalcGroup Totals;
    TCalcRun Run;
    ASSERT_TRUE(Totals.Calculate({Cur.Bill()}, true, 0, Run));
    const TTotals& E = Totals.Totals();
    TReportSchedules& S = *R().Schedules();
    // The engine keeps inter partes and CLS money apart while the report has one figure, so the
    // two are added before comparing.
    EXPECT_EQ(S.TotalCounsel(), E.CounselIPNet + E.CounselCLSNet);
    EXPECT_EQ(S.TotalCounselVat(), E.CounselIPVAT + E.CounselCLSVAT);
    // The engine leaves out the excluded court fee and the report counts it: 800 + 37 + 455 - 455
    // = 837.
    EXPECT_EQ(S.TotalExpert() + S.TotalOtherDisbs() - Out->Amount(), E.DisbsIPNet + E.DisbsCLSNet);
    // No VAT was set on the excluded fee, so nothing is taken off here: 160.33 + 7.41 = 167.74.
    EXPECT_EQ(S.TotalExpertVat() + S.TotalOtherDisbsVat(), E.DisbsIPVAT + E.DisbsCLSVAT);
}

TEST_F(DisbReport, SuccessFeeDisbursementsFollowTheWorkAndNumberOn)
{
    Disb(Part->MiscDisbs(), 10, "Part fee");
    // Success fees hang on the bill and not on a part, so their disbursements reach the report by
    // a route of their own.
    auto* Fee = static_cast<TSuccessFee*>(Cur.Bill()->SuccessFees()->Add(nullptr, -1));
    Disb(Fee->Disbursements(), 20, "Insurance");
    Disb(Fee->Disbursements(), 30, "Expert")->SetExpertFees(true);
    Feed();
    ASSERT_EQ(RP().DisbsList()->Count(), 2);
    ASSERT_EQ(RP().ExpertFees()->Count(), 1);
    const auto Order = [](TExportingList* L, int i) {
        return static_cast<TExportingSchItem*>(L->GetItem(i))->NaturalOrder();
    };
    EXPECT_EQ(Line(RP().DisbsList(), 1), Q("Insurance"));
    EXPECT_EQ(Order(RP().DisbsList(), 1), Order(RP().DisbsList(), 0) + 1);
    // The numbering runs across the lists and does not restart in each: the part fee has n, the
    // insurance n + 1 and the expert n + 2, though the expert is first in its list.
    EXPECT_EQ(Order(RP().ExpertFees(), 0), Order(RP().DisbsList(), 1) + 1);
}

TEST_F(DisbReport, OnlyFixedFeeStepsMarkCounselsFeesAndOnlyWithTheOption)
{
    // Two steps that differ in the fixed-fee flag, each with a fee for the same counsel. The
    // suffix needs both the flag and the report's option, so the first feed shows it on neither.
    auto* Step = static_cast<TProceduralStep*>(Part->ProceduralSteps()->Add(nullptr, -1));
    Step->SetCounselFGF(true);
    Disb(Step->Disbursements(), 100, "Brief")->SetCounselAssignmentIndex(0);
    auto* Plain = static_cast<TProceduralStep*>(Part->ProceduralSteps()->Add(nullptr, -1));
    Disb(Plain->Disbursements(), 100, "Refresher")->SetCounselAssignmentIndex(0);
    Feed();
    EXPECT_EQ(Line(RP().CounselFees(), 0), Q("Brief"));
    // Set before the second feed and still in force after it, as clearing does not reset this
    // option.
    R().SetShowFGF(true);
    Feed();
    EXPECT_EQ(Line(RP().CounselFees(), 0), Q("Brief (FGF/FAS)"));
    EXPECT_EQ(Line(RP().CounselFees(), 1), Q("Refresher"));
}

TEST_F(DisbReport, TheDefaultsKeepTheReportsDocumentKind)
{
    EXPECT_EQ(T->DocTypes(), ExportDocumentBit(edReport));
    // The kind is checked before and after, so a reset that fell back to another document kind
    // would show.
    T->ResetToDefault();
    EXPECT_EQ(T->DocTypes(), ExportDocumentBit(edReport));
}

// ---- Widths and stored values

TEST_F(DisbReport, ExpandableColumnsShareTheRoomTheFixedOnesLeave)
{
    TDisbFields& C = *R().Counsel();
    // The counsel defaults: 6400 fixed, 7000 expandable.
    EXPECT_EQ(C.Field(drftDescription)->DisplayWidth(T.get(), 16000, ewtCounselDisb, &R()), 6171);
    // The 16000 less 6400 leaves 9600, shared in proportion to the saved widths and cut to whole
    // units: 9600 * 4500 / 7000 = 6171 for the description and 9600 * 2500 / 7000 = 3428 for the
    // payee. The two make 9599, so a unit can be left unused but the page is never overrun.
    EXPECT_EQ(C.Field(drftPayee)->DisplayWidth(T.get(), 16000, ewtCounselDisb, &R()), 3428);
    EXPECT_EQ(C.Field(drftCounselSF)->DisplayWidth(T.get(), 16000, ewtCounselDisb, &R()), 0) << "never shown";
    // One fixed column wider than the whole page leaves less than nothing to share; the
    // description then gets the floor of 1000 and not a negative width.
    C.Field(drftAmount)->SetWidth(20000);
    EXPECT_EQ(C.Field(drftDescription)->DisplayWidth(T.get(), 16000, ewtCounselDisb, &R()), 1000);
    // Saved expandable widths of 0 leave nothing to divide by.
    C.Field(drftDescription)->SetWidth(0);
    C.Field(drftPayee)->SetWidth(0);
    EXPECT_EQ(C.Field(drftDescription)->DisplayWidth(T.get(), 16000, ewtCounselDisb, &R()), 1000);
    int32_t A = 0, E = 0;
    C.VisibleColumnCalcWidths(T.get(), A, E, ewtCounselDisb, &R());
    // The expandable total really is 0 here, which shows that the 1000 above came from the guarded
    // case and not from a division.
    EXPECT_EQ(E, 0);
    // Workbook widths are kept apart from the page widths: the 20000 and the zeros set above do
    // not change them. Four wider columns and four tick columns of 1472 make 27904.
    EXPECT_EQ(C.VisibleColumnXLSWidth(T.get(), ewtCounselDisb, &R()), 10432 + 3264 + 3008 + 5312 + 4 * 1472);
}

TEST_F(DisbReport, UnknownWorkAndWidthTypesReadAsTheSetsOwnAndFixed)
{
    TDisbFields& C = *R().Expert();
    TXmlDocument Xml;
    TXmlNode Node = Xml.CreateRoot("Expert");
    // Written out first so that the nodes exist; two of them are then given numbers outside the
    // known values and the set is read back.
    C.XMLTransfer(true, Node);
    Node.FindChild("WorkType").SetText(Q("9"));
    Node.FindChild("Description").FindChild("WidthType").SetText(Q("7"));
    C.XMLTransfer(false, Node);
    // An unknown work type falls back to the type of the set being read, so the expert columns
    // cannot turn into another section's.
    EXPECT_EQ(C.WorkType(), ewtExpert);
    EXPECT_EQ(C.Field(drftDescription)->WidthType(), fwtAbsolute);
}

// ---- RTF

TEST_F(DisbReport, WithoutACurrentBillNothingIsWritten)
{
    TestWriters W;
    // Takes the bill away, so the export has to stop with its message before it writes.
    Cur.SetMyFile(nullptr);
    TReport Loose;
    T->RTFExport(&Loose);
    EXPECT_EQ(Prompt.Messages, QStringList{Q("Error - Report not set up")});
    // Either no lines at all or a first line that is empty counts as nothing written.
    EXPECT_TRUE(W.RTF.aRTF().empty() || W.RTF.aRTF().front().isEmpty());
}

TEST_F(DisbReport, TheRTFReportListsTheShownColumnsAndTheTotals)
{
    TDisbursement* Brief = CounselFee(100);
    // A brace or backslash written as it stands would open a group or start a control word and
    // upset the rest of the document.
    Brief->SetPayee(Q("A {b} \\ c"));
    Brief->SetVAT(Currency::FromPounds(20));
    Disb(Part->MiscDisbs(), 40, "Court fee")->SetExcluded(true);
    R().OtherDisbs()->Field(drftExcluded)->SetEnabled(true);
    // Enabled on purpose although it must not appear: this report leaves the item number out
    // whatever the column's own setting says, as checked below.
    R().OtherDisbs()->Field(drftItemNo)->SetEnabled(true);
    R().OtherDisbs()->Field(drftTotal)->SetEnabled(true);
    TestWriters W;
    const kr::test::TRTFDocument Doc = WriteRTF(W);

    // Each of the two sections with lines gives four rows: heading, column headings, the line and
    // the totals. Counsel therefore has rows 0 to 3 and the other disbursements rows 4 to 7.
    const QList<kr::test::TRTFRow> Rows = Doc.Rows();
    for (const kr::test::TRTFRow& Row : Rows)
        EXPECT_EQ(Row.Left, 100);
    EXPECT_EQ(Doc.Text.count(Q("Disbursement Report")), 1) << "the title once";
    EXPECT_FALSE(Doc.Text.contains(Q("Expert Fees"))) << "an empty section writes nothing";
    // Counsel: heading, column headings, the line, the totals.
    ASSERT_GE(Rows.size(), 8);
    EXPECT_EQ(Rows[1].Texts(),
              (QStringList{Q("Description"), Q("Amount"), Q("VAT"), Q("Counsel"), Q("Est."), Q("Paid"), Q("Inv."),
                           Q("Rcpt.")}));
    EXPECT_EQ(Rows[2].Texts()[3], Q("A {b} \\ c")) << "a payee's RTF characters read as typed";
    const kr::test::TRTFRow& Totals = Rows[3];
    EXPECT_EQ(Totals.Texts()[0], QString()) << "no label";
    EXPECT_EQ(Totals.Texts()[1], Q("100.00"));
    EXPECT_EQ(Totals.Texts()[2], Q("20.00"));
    // The box goes round the money cells alone. The blank cell before them has the line above as
    // its top and the box as its right edge, and the cells after them stay open at the bottom.
    EXPECT_TRUE(Totals.Cells[0].Right.On && Totals.Cells[0].Top.On && !Totals.Cells[0].Left.On);
    EXPECT_TRUE(Totals.Cells[1].Left.On && Totals.Cells[1].Bottom.On);
    EXPECT_TRUE(Totals.Cells[3].Left.On && !Totals.Cells[3].Right.On);
    EXPECT_TRUE(Totals.Cells[4].Top.On && !Totals.Cells[4].Left.On && !Totals.Cells[4].Bottom.On);
    // Other disbursements: no item number, the total and the exclusion mark.
    const QStringList Heads = Rows[5].Texts();
    EXPECT_FALSE(Heads.contains(Q("Item No.")));
    EXPECT_FALSE(Heads.contains(Q("SF")));
    EXPECT_TRUE(Heads.contains(Q("Total")));
    // Looked up by heading, because enabling further columns moves the ones after them.
    const int Excl = int(Heads.indexOf(Q("Excl.")));
    ASSERT_GE(Excl, 0);
    EXPECT_EQ(Rows[6].Texts()[Excl], Q("X"));
    const QList<kr::test::TRTFPara> Paras = Doc.Paras();
    EXPECT_TRUE(Paras.back().Text().startsWith(Q("Produced by "))) << Paras.back().Text().toStdString();
    // Checked in the raw text, where the three paragraph breaks and the size can be seen; RTF
    // counts font size in half points, so 16 is 8 point.
    EXPECT_TRUE(Rtf.contains(Q("\\par\\par\\par {\\fs16 Produced by ")));
}

TEST_F(DisbReport, ColumnsBeyondThePageAndZeroWidthsAreLeftOut)
{
    CounselFee(100);
    TDisbFields& C = *R().Counsel();
    C.Field(drftAmount)->SetWidth(0);
    // Takes up the room the expandable columns would share, which pushes the description and the
    // counsel down to the floor of 1000.
    C.Field(drftVAT)->SetWidth(12000);
    C.Field(drftDate)->SetEnabled(true); // before the description: fits
    TestWriters W;
    const QList<kr::test::TRTFRow> Rows = WriteRTF(W).Rows();
    ASSERT_GE(Rows.size(), 4);
    // Date 1500, the amount of width 0 never, the description 1000 (no
    // room left), VAT 12000, counsel 1000; the first tick column would pass
    // 16000, and every later column goes with it however narrow.
    for (int r = 1; r <= 3; ++r)
        EXPECT_EQ(Rows[r].Edges(), (QList<int>{1500, 2500, 14500, 15500})) << r;
    // A dropped column loses its heading as well as its cells, so headings and values stay in
    // step.
    EXPECT_EQ(Rows[1].Texts(), (QStringList{Q("Date"), Q("Description"), Q("VAT"), Q("Counsel")}));
    EXPECT_EQ(Rows[2].Texts()[3], Q("Miss Grey"));
}

// ---- Workbook

TEST_F(DisbReport, TheWorkbookHasASheetPerEnabledSetWithFormulasAndPageSetup)
{
    TDisbursement* Brief = CounselFee(100);
    Brief->SetVAT(Currency::FromPounds(20));
    CounselFee(50);
    R().Counsel()->Field(drftTotalFormula)->SetEnabled(true);
    // Switching a set off removes its sheet. The other disbursements have no lines here but keep
    // theirs, unlike an empty RTF section, so two sheets are expected.
    R().Expert()->SetEnabled(false);
    TestWriters W;
    Feed();
    T->XLSExport(&R(), false);
    kr::TWorkbook& Book = W.XLS.Workbook();
    ASSERT_EQ(Book.SheetCount(), 2);
    EXPECT_EQ(Book.Sheet(1).Name(), Q("Counsel Fees"));
    EXPECT_EQ(Book.Sheet(2).Name(), Q("Other Disbs"));
    const kr::TWorksheet& S = Book.Sheet(1);
    // Title row 1, heading row 3, column headings row 4, lines from 5.
    EXPECT_TRUE(S.Value(1, 1).AsText().contains(Q("Disbursement Report")));
    EXPECT_TRUE(S.Value(3, 1).AsText().contains(Q("Counsel")));
    EXPECT_EQ(S.Value(4, 1).AsText(), Q("Description"));
    EXPECT_EQ(S.Value(4, 4).AsText(), Q("Total"));
    EXPECT_DOUBLE_EQ(S.Value(5, 2).Number(), 100);
    // The formula and its stored result are both checked: the first is what a spreadsheet
    // recalculates, the second what a reader that does not recalculate will show, here 100 + 20.
    EXPECT_EQ(S.Value(5, 4).Text(), Q("=B5+C5"));
    EXPECT_DOUBLE_EQ(S.Value(5, 4).Result().Number(), 120);
    // The totals row follows the last line directly, so two lines from row 5 put it at row 7 with
    // the range ending at row 6.
    EXPECT_EQ(S.Value(7, 2).Text(), Q("=SUM(B5:B6)"));
    EXPECT_DOUBLE_EQ(S.Value(7, 2).Result().Number(), 150);
    // The gross lines are 120 and 50, the second fee having no VAT.
    EXPECT_DOUBLE_EQ(S.Value(7, 4).Result().Number(), 170);
    EXPECT_TRUE(S.Value(7, 1).IsEmpty()) << "nothing left of the money columns";
    EXPECT_TRUE(S.Value(7, 5).IsEmpty()) << "the payee is no money column";
    const kr::TXLPageSetup& P = S.PageSetup();
    // Excel's own footer codes: &P is the page number and &N the number of pages.
    EXPECT_EQ(P.Footer, Q("Page &P of &N"));
    EXPECT_EQ(P.PrintScale, 76);
    EXPECT_EQ(P.HorizontalDpi, 600);
    // Excel's number for A4 paper.
    EXPECT_EQ(P.PaperSize, 9);
    EXPECT_TRUE(P.Landscape);
    EXPECT_FALSE(P.HeaderFooterAlignWithMargins);
    EXPECT_EQ(Book.BuiltInStyles().size(), 47u);
    EXPECT_TRUE(Prompt.Messages.isEmpty());
    // Without VAT shown the total is a plain number.
    R().Counsel()->Field(drftVAT)->SetEnabled(false);
    Feed();
    T->XLSExport(&R(), false);
    // The total has moved from column 4 to column 3, and there is no VAT cell left for a formula
    // to point to. The sheet is fetched again from the writer, since S was taken before this
    // second export.
    EXPECT_EQ(W.XLS.Workbook().Sheet(1).Value(5, 3).Kind(), kr::TXLValueKind::Number);
    EXPECT_NO_THROW(W.XLS.Workbook().XLSXBytes());
}

TEST_F(DisbReport, ACachedSumIsTheMoneyTotalWithoutTheTailOfAddingDoubles)
{
    Disb(Part->MiscDisbs(), 1, "Copies")->SetVAT(Currency::FromPence(10));
    Disb(Part->MiscDisbs(), 2, "Postage")->SetVAT(Currency::FromPence(20));
    // With the two sets before it off, the other disbursements become sheet 1.
    R().Counsel()->SetEnabled(false);
    R().Expert()->SetEnabled(false);
    TestWriters W;
    Feed();
    T->XLSExport(&R(), false);
    const kr::TWorksheet& S = W.XLS.Workbook().Sheet(1);
    // Title, heading, column headings (Date, Description, Amount, VAT ...),
    // the two lines from row 5, the sums on row 7.
    ASSERT_EQ(S.Value(7, 4).Text(), Q("=SUM(D5:D6)"));
    // Compared exactly on purpose: EXPECT_DOUBLE_EQ allows a few units in the last place and would
    // accept the very tail this test looks for.
    EXPECT_EQ(S.Value(7, 4).Result().Number(), 0.3) << "0.1 + 0.2 in doubles is 0.30000000000000004";
}

TEST_F(DisbReport, SheetsNumberOverTheEnabledSetsAndOneColumnIsNoMerge)
{
    R().Counsel()->SetEnabled(false);
    R().OtherDisbs()->SetEnabled(false);
    TDisbFields& E = *R().Expert();
    // Leaves the description as the one shown column. A title merged over the columns would then
    // span a single cell, which is no valid merge, so none may be recorded.
    for (TDisbReportFieldType F : kr::DisbReportColumnOrder)
        E.Field(F)->SetEnabled(F == drftDescription);
    TestWriters W;
    Feed();
    T->XLSExport(&R(), false);
    ASSERT_EQ(W.XLS.Workbook().SheetCount(), 1);
    // Sheet numbers count the enabled sets: the expert set comes second in the report but gets
    // sheet 1 here.
    EXPECT_EQ(W.XLS.Workbook().Sheet(1).Name(), Q("Expert Fees"));
    EXPECT_TRUE(W.XLS.Workbook().Sheet(1).Merges().isEmpty());
    EXPECT_NO_THROW(W.XLS.Workbook().XLSXBytes());
    // None enabled: no sheet made, nothing said.
    E.SetEnabled(false);
    // Fresh writers, so that the sheet made by the export above cannot be mistaken for output of
    // this one.
    TestWriters None;
    T->XLSExport(&R(), false);
    EXPECT_EQ(None.XLS.Workbook().Sheet(1).Cells().size(), 0u);
    EXPECT_TRUE(Prompt.Messages.isEmpty());
}

// ---- A schedule of its own on the same writers

// A template that lists lines of its own in the counsel section and shows
// the success-fee columns, as a schedule built on the base does.
class TOwnSchedule final : public TCustomDisbursementReport
{
public:
    using TCustomDisbursementReport::TCustomDisbursementReport;
    // Borrowed pointers: the schedule does not delete them. The test takes them from the report's
    // counsel list after feeding it.
    std::vector<TExportingSchItem*> Lines;
    // The heading call writes two rows, the section's name and the column headings, so the first
    // line lands on row index 2.
    void RTFCounsel(TExportingDocument* Doc) override
    {
        RTFSectionHeading(Doc, ewtCounselDisb);
        for (TExportingSchItem* L : Lines)
            RTFLine(Doc, ewtCounselDisb, L);
        RTFTotals(Doc, ewtCounselDisb);
    }
    void XLSCounsel(TExportingDocument* Doc) override
    {
        int Row = 1;
        // Moves Row on to the column headings, from 1 to 2 here; the increment after it gives the
        // first line's row, 3.
        XLSSectionHeading(Doc, ewtCounselDisb, Row);
        ++Row;
        const int First = Row;
        for (TExportingSchItem* L : Lines)
            XLSLine(Doc, L, ewtCounselDisb, Row), ++Row;
        // Called with Row just past the last line, so the sums run from First to Row - 1.
        XLSTotals(Doc, ewtCounselDisb, Row, First);
    }
    // Empty bodies keep the other sections out of both outputs, headings included.
    void RTFExpert(TExportingDocument*) override {}
    void XLSExpert(TExportingDocument*) override {}
    void RTFOtherDisbs(TExportingDocument*) override {}
    void XLSOtherDisbs(TExportingDocument*) override {}
    // Fixed figures in place of sums over the lines. The success fee's 3 appears nowhere in the
    // line itself, so finding it in the totals row proves that the base asks these methods.
    Currency CounselTotal(TExportingDocument*) override { return Currency::FromPounds(7); }
    Currency CounselVATTotal(TExportingDocument*) override { return Currency(); }
    Currency CounselGrossTotal(TExportingDocument*) override { return Currency::FromPounds(7); }
    Currency CounselSFTotal(TExportingDocument*) override { return Currency::FromPounds(3); }
    Currency ExpertTotal(TExportingDocument*) override { return {}; }
    Currency ExpertVATTotal(TExportingDocument*) override { return {}; }
    Currency ExpertGrossTotal(TExportingDocument*) override { return {}; }
    Currency OtherDisbsTotal(TExportingDocument*) override { return {}; }
    Currency OtherDisbsVATTotal(TExportingDocument*) override { return {}; }
    Currency OtherDisbsGrossTotal(TExportingDocument*) override { return {}; }
    // Goes by the column's own flag alone, which lets through the success-fee column that the
    // standard report keeps hidden.
    bool FieldEnabled(TExportingDocument*, const TFieldItem* Column, TExportWorkType) override
    {
        return Column->Enabled();
    }
    // Gives the success-fee cell a text no real line would have and leaves the remaining columns
    // to the base.
    QString FieldText(TDisbReportFieldType Field, TExportWorkType Section, TExportingSchItem* Line) override
    {
        return Field == drftCounselSF ? Q("SF!") : TCustomDisbursementReport::FieldText(Field, Section, Line);
    }
};

TEST_F(DisbReport, AScheduleOfItsOwnWritesItsLinesThroughTheBaseRows)
{
    CounselFee(7);
    // Fed with the fixture's template and exported with another: the lines belong to the report
    // and not to the template that fed them.
    Feed();
    auto Own = CreateExportingTemplate<TOwnSchedule>(Q("Own"), Q("Reports"), QString(), true, true, false, false,
                                                     false, QString());
    Own->Lines.push_back(static_cast<TExportingSchItem*>(RP().CounselFees()->GetItem(0)));
    TestWriters W;
    Own->RTFExport(&R());
    const QList<kr::test::TRTFRow> Rows = kr::test::RTFStructure(QString::fromLatin1(W.RTF.RTFBytes())).Rows();
    ASSERT_GE(Rows.size(), 4);
    const QStringList Heads = Rows[1].Texts();
    // Found by heading, as the column's place depends on which others are shown.
    const int SF = int(Heads.indexOf(Q("SF")));
    ASSERT_GE(SF, 0) << "the schedule shows what its own FieldEnabled allows";
    EXPECT_EQ(Rows[2].Texts()[SF], Q("SF!"));
    EXPECT_EQ(Rows[3].Texts()[SF], Q("3.00"));
    EXPECT_EQ(Rows[3].Texts()[int(Heads.indexOf(Q("Amount")))], Q("7.00"));
    Own->XLSExport(&R(), false);
    const kr::TWorksheet& S = W.XLS.Workbook().Sheet(1);
    EXPECT_TRUE(S.Value(1, 1).AsText().contains(Q("Counsel"))) << "no title: the heading is row 1";
    EXPECT_EQ(S.Value(2, 1).AsText(), Q("Description"));
    EXPECT_DOUBLE_EQ(S.Value(3, 2).Number(), 7);
    // One line still gives a range, with the same row at both ends, so the totals need no special
    // case for it.
    EXPECT_EQ(S.Value(4, 2).Text(), Q("=SUM(B3:B3)"));
}

} // namespace
