// The electronic bill's disbursement schedule from a real bill fed as the
// export feeds it: which lines each section lists and with which amounts,
// the columns it shows, the heading, the RTF totals rows as the e-bill
// schedules' figures, and the workbook's sheets and sums.

#include "core/bill/part.h"
#include "core/model/rates.h"
#include "core/work/attendance.h"
#include "core/work/counsel.h"
#include "core/work/successfee.h"
#include "core/work/summaryassessment.h"
#include "core/work/vat.h"
#include "export/billmodel/ebilllines.h"
#include "export/billmodel/ebillpart.h"
#include "export/billmodel/ebillschedules.h"
#include "export/billmodel/ebilltemplates.h"
#include "export/billmodel/jbill.h"
#include "export/ebills/jbilldisbschedule.h"
#include "export/ebills/tests/writersources.h"
#include "forms/tests/reportbill.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"
#include "tests/support/utf8.h"
#include "writers/tests/rtfreader.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using kr::test::Q;
// Gives plain digits with two decimals and no thousands separator, so 1,500 pounds reads
// "1500.00", the form the table cells are compared with.
QString MoneyText(Currency C) { return C.ToFixedText(2); }

// Holds a real bill and the schedule template under test. A test adds work with the helpers below,
// switches columns on in the report, calls Feed to fill the e-bill, and then exports and reads the
// result back.
struct JBillSchedule : ::testing::Test
{
    TTestKarvell App;
    TScriptedPrompt Prompt;
    kr::test::TReportBill Case;
    // Part and Counsel are taken from Case when the fixture is built. Members are initialised in
    // the order they are declared, so these two must stay below Case.
    TPart* Part = Case.Part;
    TCounsel* Counsel = Case.Counsel;
    std::unique_ptr<TJBillDisbursementSchedule> T = CreateExportingTemplate<TJBillDisbursementSchedule>(
        Q("E Bill Disbursement Schedule"), Q("Electronic Bill Schedule Templates"), QString(), false, true, false,
        true, false, QString());

    TBill& Bill() { return Case.Bill(); }
    // Relies on the case details holding a TJBill: the result of the cast is dereferenced
    // directly.
    TJBill& JB() { return *dynamic_cast<TJBill*>(Bill().CaseDetails()->JBill()); }
    TReport& R() { return Case.Report(); }
    TJBillSchedules& S() { return *JB().Schedules(); }

    // The fee is given in whole pounds but its VAT in pence: 37 with 740 is a fee of 37.00
    // carrying 7.40.
    TDisbursement* Disb(TDisbursementList* List, int Pounds, const char* Description, int VatPence = 0)
    {
        TDisbursement* D = Case.Disb(List, Pounds, Description);
        D->SetVAT(Currency::FromPence(VatPence));
        return D;
    }
    TDisbursement* CounselFee(int Pounds, int VatPence)
    {
        TDisbursement* D = Case.CounselFee(Pounds, "Brief fee");
        D->SetVAT(Currency::FromPence(VatPence));
        return D;
    }
    // Counsel's fee of 1,000.00 + 200.00 with counsel's success fee of 25%,
    // the part under a success fee of 50%.
    void CounselFeeWithSuccessFee()
    {
        Counsel->SetSuccessFeePercentage(Currency::FromPounds(25));
        auto* Fee = static_cast<TSuccessFee*>(Bill().SuccessFees()->Add(nullptr, -1));
        Fee->SetPercentage(Currency::FromPounds(50));
        // Index 0 is the success fee added just above as long as the bill had none before. Premium
        // takes Count() - 1 instead and assigns that fee to the part, so calling it after this
        // helper would move the part to the premium's fee.
        Part->SetSuccessFeeAssignment(0);
        CounselFee(1000, 20000);
    }
    // An expert's fee goes into the same list as other disbursements; the expert flag is what
    // brings it out in the expert section.
    TDisbursement* ExpertFee(int Pounds, int VatPence)
    {
        TDisbursement* D = Disb(Part->MiscDisbs(), Pounds, "Expert report", VatPence);
        D->SetExpertFees(true);
        return D;
    }
    // An after-the-event premium: a disbursement of the success fee the part
    // claims, which the e-bill lists as an other disbursement with the
    // premium and no amount.
    void Premium(int Pounds)
    {
        auto* Fee = static_cast<TSuccessFee*>(Bill().SuccessFees()->Add(nullptr, -1));
        Fee->SetLocation(sflEndOfBill);
        Part->SetSuccessFeeAssignment(Bill().SuccessFees()->Count() - 1);
        Disb(Fee->Disbursements(), Pounds, "ATE premium")->SetRecoverability(0);
    }
    // The three kinds and a premium: counsel 1,500.00 + 300.00, the expert
    // 800.00 + 160.00, travel 37.00 + 7.40 and the premium 250.00.
    void EveryKind()
    {
        CounselFee(1500, 30000);
        ExpertFee(800, 16000);
        Disb(Part->MiscDisbs(), 37, "Travel", 740);
        Premium(250);
    }
    // Switches the column on in the three field sets, since counsel, expert and other
    // disbursements each keep their own choice of columns. The tests call it before Feed and the
    // export.
    void ShowEverywhere(TDisbReportFieldType Field)
    {
        for (TDisbFields* Set : {R().Counsel(), R().Expert(), R().OtherDisbs()})
            Set->Field(Field)->SetEnabled(true);
    }
    // What the export engine does for the schedule.
    void Feed()
    {
        // The steps build on one another. Clearing first lets a test feed twice without doubling
        // the lines. The template then sets the e-bill's switches, the parts are committed, and
        // the work goes in last. NotClaimed has to be passed but is not read afterwards.
        JB().Clear();
        T->SetTemplateVariables(&JB());
        Bill().CommitExportParts(bekJBill, T->SplitCLSIP());
        bool NotClaimed = false;
        Bill().AddWorkToJBill(NotClaimed, dtFiles);
    }
    // Collects the lines of one kind from the first export part, in their order there. Without an
    // export part the result is empty. The pointers are borrowed from the e-bill's items, so a
    // test that feeds again must call this again.
    std::vector<TJBillSchItem*> Lines(TExportWorkType Kind)
    {
        std::vector<TJBillSchItem*> Out;
        TJBillPart* EP = S().FirstExportPart();
        // The null check on EP sits in the loop condition, and the cast passes over items that are
        // not schedule lines.
        for (int i = 0; EP && i < EP->Items()->Count(); ++i)
            if (auto* L = dynamic_cast<TJBillSchItem*>(EP->Items()->GetItem(i)); L && L->WorkType() == Kind)
                Out.push_back(L);
        return Out;
    }
    QString Rtf;
    kr::test::TRTFDocument WriteRTF()
    {
        // The writers must exist before the export, and they go when this function returns. The
        // bytes are therefore copied into Rtf first, which also lets a test search the raw text
        // after the call.
        TWriterSources W;
        T->RTFExport(&JB());
        Rtf = QString::fromLatin1(W.RTF->RTFBytes());
        return kr::test::RTFStructure(Rtf);
    }
    // The rows of the section whose heading row reads Heading: its column
    // headings, lines and totals, up to the next heading.
    static QList<kr::test::TRTFRow> Section(const QList<kr::test::TRTFRow>& Rows, const QString& Heading)
    {
        // A row with a single cell is taken for the next heading and ends the section. With two
        // lines and no added rows the result has four: column headings, two lines, totals. If the
        // heading is not found, i runs past the end and the result is empty, which tests use to
        // show that a section is absent.
        QList<kr::test::TRTFRow> Out;
        int i = 0;
        while (i < Rows.size() && Rows[i].Text() != Heading)
            ++i;
        for (++i; i < Rows.size() && Rows[i].Cells.size() > 1; ++i)
            Out.append(Rows[i]);
        return Out;
    }
    static QString Cell(const kr::test::TRTFRow& Heads, const kr::test::TRTFRow& Row, const char* Header)
    {
        // Finds the cell by its column's heading, so tests do not depend on which other columns
        // are shown. A missing column gives "<no column>", which cannot be mistaken for an empty
        // cell.
        const int At = int(Heads.Texts().indexOf(Q(Header)));
        return At < 0 || At >= Row.Cells.size() ? Q("<no column>") : Row.Texts()[At];
    }
};

// ---- RTF

TEST_F(JBillSchedule, TheRTFListsEachKindUnderItsHeadingWithTheSchedulesTotals)
{
    EveryKind();
    ShowEverywhere(drftItemNo);
    ShowEverywhere(drftTotal);
    Feed();
    const kr::test::TRTFDocument Doc = WriteRTF();
    EXPECT_TRUE(Prompt.Messages.isEmpty()) << Prompt.Messages.join(u'|').toStdString();

    // The heading: a centred paragraph, bold, underlined, 16 points, then an
    // empty one.
    EXPECT_TRUE(Rtf.contains(Q("{\\b\\ul\\fs32 Disbursement Schedule}")));
    const QList<kr::test::TRTFPara> Paras = Doc.Paras();
    ASSERT_GE(Paras.size(), 2);
    EXPECT_EQ(Paras[0].Text(), Q("Disbursement Schedule"));
    EXPECT_EQ(Paras[0].Align, 'c');
    ASSERT_FALSE(Paras[0].Runs.isEmpty());
    EXPECT_TRUE(Paras[0].Runs[0].Bold && Paras[0].Runs[0].Underline);
    // RTF counts font sizes in half points, hence 32 for 16 points.
    EXPECT_EQ(Paras[0].Runs[0].FontSize, 32);
    EXPECT_TRUE(Paras[1].Text().isEmpty());

    const QList<kr::test::TRTFRow> Rows = Doc.Rows();
    struct TCase
    {
        const char* Heading;
        TExportWorkType Kind;
        Currency Amount, Vat;
    };
    const TCase Cases[] = {
        {"Counsel's Fees", ewtCounselDisb, S().TotalCounsel(), S().TotalCounselVat()},
        {"Expert Fees", ewtExpert, S().TotalExpert(), S().TotalExpertVat()},
        {"Other Disbursements", ewtDisb, S().TotalOtherDisbs(), S().TotalOtherDisbsVat()},
    };
    for (const TCase& C : Cases) {
        SCOPED_TRACE(C.Heading);
        const QList<kr::test::TRTFRow> Sec = Section(Rows, Q(C.Heading));
        const std::vector<TJBillSchItem*> Listed = Lines(C.Kind);
        // Holds because counsel has no success fee here; with one, and without its columns, the
        // counsel section would have an extra row. Other disbursements have two lines, travel and
        // the premium, so four rows.
        ASSERT_EQ(Sec.size(), int(Listed.size()) + 2) << "headings, a row a line, the totals";
        const kr::test::TRTFRow& Heads = Sec.front();
        EXPECT_FALSE(Heads.Texts().contains(Q("SF"))) << "counsel's success fee only when the report shows it";
        for (size_t i = 0; i < Listed.size(); ++i) {
            const kr::test::TRTFRow& Row = Sec[int(i) + 1];
            EXPECT_EQ(Cell(Heads, Row, "Item No."), Listed[i]->ItemNoStr());
            EXPECT_FALSE(Listed[i]->ItemNoStr().isEmpty()) << "the e-bill's own numbers";
            // The amount comes from a different property according to the kind of line, so
            // SectionAmount makes the choice. For the premium line it gives the 250.00 premium, as
            // the line's own disbursement is zero.
            const Currency Amount = TJBillDisbursementSchedule::SectionAmount(Listed[i], C.Kind);
            EXPECT_EQ(Cell(Heads, Row, "Amount"), MoneyText(Amount));
            EXPECT_EQ(Cell(Heads, Row, "Total"), MoneyText(Amount + Listed[i]->VATAmount()));
        }
        const kr::test::TRTFRow& Totals = Sec.back();
        EXPECT_EQ(Cell(Heads, Totals, "Amount"), MoneyText(C.Amount));
        EXPECT_EQ(Cell(Heads, Totals, "VAT"), MoneyText(C.Vat));
        EXPECT_EQ(Cell(Heads, Totals, "Total"), MoneyText(C.Amount + C.Vat));
    }
    // The loop compares the table with the schedules' own totals, which would also agree if both
    // were wrong. These two fixed figures tie them to the fees fed in.
    EXPECT_EQ(MoneyText(S().TotalCounsel()), Q("1500.00"));
    EXPECT_EQ(MoneyText(S().TotalExpertVat()), Q("160.00"));
}

TEST_F(JBillSchedule, AnATEPremiumIsTheOtherDisbursementsAmountAndTheirTotalEqualsTheRows)
{
    Disb(Part->MiscDisbs(), 37, "Travel", 740);
    Premium(250);
    ShowEverywhere(drftTotal);
    Feed();
    const std::vector<TJBillSchItem*> Listed = Lines(ewtDisb);
    ASSERT_EQ(Listed.size(), 2u);
    // Picks the premium's line whichever way round the two are listed; the next assertion confirms
    // that it was found.
    TJBillSchItem* Ate = Listed[0]->ATEPremium().IsZero() ? Listed[1] : Listed[0];
    ASSERT_EQ(Ate->ATEPremium(), Currency::FromPounds(250));
    EXPECT_TRUE(Ate->Disbursement().IsZero());
    struct TField
    {
        TDisbReportFieldType Field;
        // An empty text stands for the text of AteTotal, which depends on the VAT of the line and
        // so is not known as a literal here.
        const char* Text;
        double Value;
    };
    const Currency AteTotal = Currency::FromPounds(250) + Ate->VATAmount();
    // For this line the formula column gives the same text and number as the plain total through
    // FieldText and FieldValue. The formula itself is checked in the workbook test.
    for (const TField& F : {TField{drftAmount, "250.00", 250.0},
                            TField{drftTotal, "", AteTotal.ToDouble()},
                            TField{drftTotalFormula, "", AteTotal.ToDouble()}}) {
        SCOPED_TRACE(F.Field);
        EXPECT_EQ(T->FieldText(F.Field, ewtDisb, Ate), *F.Text ? Q(F.Text) : MoneyText(AteTotal));
        EXPECT_DOUBLE_EQ(T->FieldValue(F.Field, ewtDisb, Ate).Number(), F.Value);
    }
    // The schedules' other-disbursements total counts the premium, so with
    // no line holding both a premium and an amount it is the rows' sum.
    Currency Rows, RowsVat;
    for (TJBillSchItem* L : Listed) {
        Rows += TJBillDisbursementSchedule::SectionAmount(L, ewtDisb);
        RowsVat += L->VATAmount();
    }
    EXPECT_EQ(S().TotalOtherDisbs(), Rows);
    EXPECT_EQ(Rows, Currency::FromPounds(287));
    EXPECT_EQ(S().TotalOtherDisbsVat(), RowsVat);
    const QList<kr::test::TRTFRow> Sec = Section(WriteRTF().Rows(), Q("Other Disbursements"));
    ASSERT_EQ(Sec.size(), 4);
    EXPECT_EQ(Cell(Sec[0], Sec[3], "Amount"), Q("287.00"));
    // 37.00 + 250.00 is 287.00, and travel's VAT of 7.40 makes 294.40, so the premium adds no VAT.
    EXPECT_EQ(Cell(Sec[0], Sec[3], "Total"), Q("294.40"));
}

TEST_F(JBillSchedule, WithoutCounselLinesTheRTFHasNoCounselSection)
{
    ExpertFee(800, 0);
    Feed();
    const kr::test::TRTFDocument Doc = WriteRTF();
    EXPECT_FALSE(Doc.Text.contains(Q("Counsel's Fees")));
    // Three rows: the column headings, the one fee and the totals.
    EXPECT_TRUE(Section(Doc.Rows(), Q("Expert Fees")).size() == 3);
    EXPECT_TRUE(Section(Doc.Rows(), Q("Other Disbursements")).isEmpty()) << "no lines, no section";
}

TEST_F(JBillSchedule, CounselsSuccessFeeShowsInTheCounselSectionOnlyWhenTheReportAsksForIt)
{
    CounselFeeWithSuccessFee();
    // Gives the bill a second section, so that the success fee columns can be shown to stay out of
    // it.
    ExpertFee(100, 0);
    // With this switch on, the success fee has two columns of its own and adds no row, so the
    // section keeps three rows. The next test covers the other layout, where it becomes a row.
    R().SetShowCounselSF(true);
    Feed();
    const std::vector<TJBillSchItem*> Listed = Lines(ewtCounselDisb);
    ASSERT_EQ(Listed.size(), 1u);
    ASSERT_FALSE(Listed[0]->CounselSF().IsZero()) << "the fixture gives counsel a success fee";
    const QList<kr::test::TRTFRow> Rows = WriteRTF().Rows();
    const QList<kr::test::TRTFRow> Sec = Section(Rows, Q("Counsel's Fees"));
    ASSERT_EQ(Sec.size(), 3);
    EXPECT_EQ(Cell(Sec[0], Sec[1], "SF"), Listed[0]->CounselSFStr());
    EXPECT_EQ(Cell(Sec[0], Sec[1], "SF VAT"), Listed[0]->VatOnCounselSFStr());
    EXPECT_EQ(Cell(Sec[0], Sec[2], "SF"), MoneyText(S().PartRefTotalCounselSF()));
    EXPECT_EQ(Cell(Sec[0], Sec[2], "SF VAT"), MoneyText(S().PartRefTotalCounselSFVAT()));
    EXPECT_EQ(S().PartRefTotalCounselSF(), Listed[0]->CounselSF());
    const QList<kr::test::TRTFRow> Experts = Section(Rows, Q("Expert Fees"));
    ASSERT_FALSE(Experts.isEmpty());
    EXPECT_FALSE(Experts[0].Texts().contains(Q("SF")));
    EXPECT_FALSE(Experts[0].Texts().contains(Q("SF VAT")));
    // Each totals cell is its column's sum: the fees in the amount column,
    // their success fee in its own, as the e-bill claims both.
    EXPECT_EQ(Cell(Sec[0], Sec[2], "Amount"), MoneyText(Listed[0]->Counsel()));
    // The schedules' figure takes in the success fee: 1000.00 + 25% of it, 250.00, is 1250.00,
    // while the totals cell under Amount reads 1000.00 because the 250.00 stands under SF.
    EXPECT_EQ(S().TotalCounsel(), Listed[0]->Counsel() + Listed[0]->CounselSF());
}

TEST_F(JBillSchedule, WithoutItsColumnsCounselsSuccessFeeIsARowAndTheTotalsAddUpTheRows)
{
    CounselFeeWithSuccessFee();
    ShowEverywhere(drftTotal);
    Feed();
    const std::vector<TJBillSchItem*> Listed = Lines(ewtCounselDisb);
    ASSERT_EQ(Listed.size(), 1u);
    const Currency SF = Listed[0]->CounselSF();
    ASSERT_EQ(SF, Currency::FromPounds(250));
    const QList<kr::test::TRTFRow> Sec = Section(WriteRTF().Rows(), Q("Counsel's Fees"));
    ASSERT_EQ(Sec.size(), 4) << "headings, the fee, its success fee, the totals";
    const kr::test::TRTFRow& Heads = Sec[0];
    EXPECT_FALSE(Heads.Texts().contains(Q("SF")));
    EXPECT_EQ(Cell(Heads, Sec[1], "Amount"), Q("1000.00"));
    EXPECT_EQ(Cell(Heads, Sec[2], "Description"), Q("Counsel's success fee on the fee above"));
    EXPECT_EQ(Cell(Heads, Sec[2], "Amount"), MoneyText(SF));
    EXPECT_EQ(Cell(Heads, Sec[2], "VAT"), MoneyText(Listed[0]->VatOnCounselSF()));
    // The added row repeats the counsel of the fee it belongs to.
    EXPECT_EQ(Cell(Heads, Sec[2], "Counsel"), Cell(Heads, Sec[1], "Counsel"));
    // The totals row is the sum of the rows, and so what the e-bill claims.
    EXPECT_EQ(Cell(Heads, Sec[3], "Amount"), Q("1250.00"));
    EXPECT_EQ(S().TotalCounsel(), Currency::FromPounds(1250));
    // The fee's own 200.00 of VAT plus the VAT on its success fee, now that both stand in one
    // column.
    const Currency Vat = Currency::FromPounds(200) + Listed[0]->VatOnCounselSF();
    EXPECT_EQ(Cell(Heads, Sec[3], "VAT"), MoneyText(Vat));
    EXPECT_EQ(Cell(Heads, Sec[3], "Total"), MoneyText(Currency::FromPounds(1250) + Vat));
}

// Counsel's time at 400.00 an hour leaves a third of a penny on each of
// five attendances (7, 13, 19, 25 and 31 minutes): rounded apart the rows
// would add up to two pence more than the fees rounded once. The rows add
// up to the printed total, which is counsel's fees for the whole time.
TEST_F(JBillSchedule, CounselsTimeRowsAddUpToTheTotalOfCounselsFees)
{
    const int Rate = 400;
    const std::vector<int> Times{7, 13, 19, 25, 31};
    // The attendances below are set to the preparation class, so this is the rate that prices
    // them.
    Counsel->Rates()->Preparation()->SetAmount(Currency::FromPounds(Rate));
    auto* Step = static_cast<TProceduralStep*>(Part->ProceduralSteps()->Add(nullptr, -1));
    int Minutes = 0;
    for (int Time : Times) {
        auto* A = static_cast<TAttendance*>(Step->Attendances()->Add(nullptr, -1));
        A->SetDescription(Q("Advice, %1 minutes").arg(Time));
        A->SetRateClass(rcPreparation);
        A->SetTime(Time);
        // Ties the time to counsel through an index looked up by counsel's description, which is
        // why the attendances come out as lines of counsel's fees, one for each.
        A->SetCounselAssignmentIndex(Bill().FindCAIndex(Counsel->Description()));
        Minutes += Time;
    }
    Feed();
    ASSERT_EQ(Lines(ewtCounselDisb).size(), Times.size());
    // The whole time at the rate, rounded once to the penny.
    const int64_t Pence = (int64_t(Minutes) * Rate * 100 + 30) / 60;
    const QList<kr::test::TRTFRow> Sec = Section(WriteRTF().Rows(), Q("Counsel's Fees"));
    ASSERT_EQ(Sec.size(), int(Times.size()) + 2) << "headings, the five rows, the totals";
    Currency Rows;
    for (int i = 1; i <= int(Times.size()); ++i) {
        Currency Row;
        // Reads the amounts back from the printed cells, not from the lines, because it is the
        // printed rows that must add up to the printed total.
        ASSERT_TRUE(Currency::TryParsePlain(Cell(Sec[0], Sec[i], "Amount"), Row));
        Rows += Row;
    }
    EXPECT_EQ(MoneyText(Rows), MoneyText(Currency::FromPence(Pence)));
    EXPECT_EQ(Cell(Sec[0], Sec.last(), "Amount"), MoneyText(Currency::FromPence(Pence)));
}

// Counsel's success fee is charged VAT as the bill charges it: at counsel's
// own rate for success fees, else the part's, even on a fee counsel charged
// without VAT, and so is the success fee on counsel's fee of a summarily
// assessed hearing, a row of counsel's success fees, so that the section's
// totals are counsel's fees as the bill claims them.
TEST_F(JBillSchedule, CounselsSuccessFeesOnAFeeWithoutVatAndOnASummarilyAssessedFee)
{
    CounselFeeWithSuccessFee();
    // Drops the fee with 200.00 of VAT that the helper added but keeps the success fee settings,
    // so the fee without VAT that follows is the one counsel's fee on the bill.
    Part->MiscDisbs()->Clear();
    CounselFee(1000, 0);
    // The amount here is the VAT rate, 20%. The fee's success fee of 250.00 then bears 50.00, and
    // the one on the assessed 400.00, which is 100.00, bears 20.00.
    Part->VAT()->SetAmount(Currency::FromPounds(20));
    auto* Step = static_cast<TProceduralStep*>(Part->ProceduralSteps()->Add(nullptr, -1));
    Step->SetDescription(Q("Hearing of the application"));
    TSummaryAssessmentDetails* SAD = Step->SummaryAssessmentDetails();
    SAD->SetEnabled(true);
    SAD->SetProfit(Currency::FromPounds(600));
    SAD->SetCounsel(Currency::FromPounds(400));
    SAD->SetCounselAssignmentIndex(0);
    ShowEverywhere(drftTotal);
    struct TCase
    {
        const char* Name;
        Currency SFVatRate;
        int FeeVatPence, AssessedVatPence;
    };
    // A rate of -1 means that counsel has none of their own, so the part's rate applies. Zero is a
    // rate in its own right and leaves the success fees without VAT; the two must not be confused.
    for (const TCase& C : {TCase{"at the part's rate", Currency::FromPounds(-1), 5000, 2000},
                           TCase{"at counsel's own rate of none", Currency(), 0, 0}}) {
        SCOPED_TRACE(C.Name);
        Counsel->SetSFVatRate(C.SFVatRate);
        // Feeding again in each round makes the new rate reach the e-bill's lines.
        Feed();
        const std::vector<TJBillSchItem*> Listed = Lines(ewtCounselDisb);
        // The hearing's success fee is not among these lines, yet it has a row in the table below:
        // one line gives three rows between the headings and the totals.
        ASSERT_EQ(Listed.size(), 1u);
        EXPECT_EQ(Listed[0]->VatOnBaseCounselFees(), Currency()) << "the fee itself carries no VAT";
        EXPECT_EQ(Listed[0]->VatOnCounselSF(), Currency::FromPence(C.FeeVatPence));
        const QList<kr::test::TRTFRow> Sec = Section(WriteRTF().Rows(), Q("Counsel's Fees"));
        ASSERT_EQ(Sec.size(), 5) << "headings, the fee, its success fee, the hearing's success fee, the totals";
        const kr::test::TRTFRow& Heads = Sec[0];
        // A VAT of zero is printed as an empty cell, not as 0.00; the totals row does the same.
        EXPECT_EQ(Cell(Heads, Sec[2], "VAT"), C.FeeVatPence ? MoneyText(Currency::FromPence(C.FeeVatPence)) : Q(""));
        EXPECT_EQ(Cell(Heads, Sec[3], "Description"),
                  Q("Counsel's success fee on the fee summarily assessed (Hearing of the application)"));
        EXPECT_EQ(Cell(Heads, Sec[3], "Amount"), Q("100.00"));
        const Currency AssessedVat = Currency::FromPence(C.AssessedVatPence);
        EXPECT_EQ(Cell(Heads, Sec[3], "VAT"), AssessedVat.IsZero() ? Q("") : MoneyText(AssessedVat));
        EXPECT_EQ(Cell(Heads, Sec[3], "Counsel"), Cell(Heads, Sec[1], "Counsel"));
        const Currency Vat = Currency::FromPence(C.FeeVatPence + C.AssessedVatPence);
        // 1000.00 + 250.00 + 100.00. The assessed fee of 400.00 is not counted, only the success
        // fee on it.
        EXPECT_EQ(Cell(Heads, Sec[4], "Amount"), Q("1350.00"));
        EXPECT_EQ(Cell(Heads, Sec[4], "VAT"), Vat.IsZero() ? Q("") : MoneyText(Vat));
        EXPECT_EQ(Cell(Heads, Sec[4], "Total"), MoneyText(Currency::FromPounds(1350) + Vat));
    }
}

TEST_F(JBillSchedule, ACounselAttendanceLineIsListedInNoSection)
{
    CounselFee(100, 0);
    Feed();
    TJBillPart* EP = S().FirstExportPart();
    ASSERT_NE(EP, nullptr);
    // Put into the part by hand after the feed, so the template meets a line of this kind whatever
    // the feed itself would produce.
    auto* Att = EP->Items()->Append(std::make_unique<TJBillSchItem>(EP, 99, EP->Items(), dtFiles));
    Att->SetWorkType(ewtCounselAtts);
    Att->SetCounsel(Currency::FromPounds(999));
    Att->SetDescription(Q("Counsel attending trial"));
    const kr::test::TRTFDocument Doc = WriteRTF();
    EXPECT_FALSE(Doc.Text.contains(Q("Counsel attending trial")));
    // Headings, the 100.00 fee and the totals: the attendance adds no row.
    EXPECT_EQ(Section(Doc.Rows(), Q("Counsel's Fees")).size(), 3);
    TWriterSources W;
    // The tests that export a workbook set the engine themselves, and it must be in place before
    // XLSExport runs.
    W.XLS = std::make_unique<TkrXLSEngine>();
    T->XLSExport(&JB(), false);
    for (int s = 1; s <= W.XLS->Workbook().SheetCount(); ++s)
        for (const auto& [At, C] : W.XLS->Workbook().Sheet(s).Cells())
            EXPECT_NE(C.Value.AsText(), Q("Counsel attending trial")) << s;
}

// ---- Columns

TEST_F(JBillSchedule, TheColumnsShownBySectionAndSwitch)
{
    Feed();
    T->RTFExport(&JB()); // the report settings of the export
    struct TCase
    {
        TDisbReportFieldType Field;
        TExportWorkType Section;
        bool Enabled, ShowCounselSF, Shown;
    };
    // The success fee columns follow ShowCounselSF alone, and only in the counsel section: the
    // third case is shown though not enabled, the fifth hidden though enabled. The excluded and
    // draw-attention columns stay hidden even when enabled. For item number and payee the column's
    // own switch decides.
    const TCase Cases[] = {
        {drftExcluded, ewtDisb, true, false, false},
        {drftDrawAttention, ewtExpert, true, true, false},
        {drftCounselSF, ewtCounselDisb, false, true, true},
        {drftCounselSFVAT, ewtCounselDisb, true, true, true},
        {drftCounselSF, ewtCounselDisb, true, false, false},
        {drftCounselSF, ewtExpert, true, true, false},
        {drftCounselSFVAT, ewtDisb, true, true, false},
        {drftItemNo, ewtDisb, true, false, true},
        {drftItemNo, ewtCounselDisb, false, false, false},
        {drftPayee, ewtExpert, true, false, true},
    };
    for (const TCase& C : Cases) {
        TFieldItem* Column = R().FieldsFor(C.Section)->Field(C.Field);
        // Both settings are written in every round, so no case depends on what the one before it
        // left in the report.
        Column->SetEnabled(C.Enabled);
        R().SetShowCounselSF(C.ShowCounselSF);
        EXPECT_EQ(T->FieldEnabled(&JB(), Column, C.Section), C.Shown)
            << Column->Header().toStdString() << " in " << C.Section;
    }
}

TEST_F(JBillSchedule, ADocumentOtherThanTheEBillGetsEmptySectionsAndNoFigures)
{
    CounselFee(100, 0);
    Feed();
    // The report is itself an exporting document but not the e-bill, so it can be passed wherever
    // the template expects a document.
    TReport& Other = R();
    using Hook = Currency (TCustomDisbursementReport::*)(TExportingDocument*);
    for (Hook H : {&TCustomDisbursementReport::CounselTotal, &TCustomDisbursementReport::CounselVATTotal,
                   &TCustomDisbursementReport::CounselGrossTotal, &TCustomDisbursementReport::CounselSFTotal,
                   &TCustomDisbursementReport::CounselSFVATTotal, &TCustomDisbursementReport::ExpertTotal,
                   &TCustomDisbursementReport::ExpertVATTotal, &TCustomDisbursementReport::ExpertGrossTotal,
                   &TCustomDisbursementReport::OtherDisbsTotal, &TCustomDisbursementReport::OtherDisbsVATTotal,
                   &TCustomDisbursementReport::OtherDisbsGrossTotal})
        EXPECT_TRUE(((*T).*H)(&Other).IsZero());
    // The same call with the e-bill gives the fee, which shows that the zeros above come from the
    // document passed and not from an empty bill.
    EXPECT_EQ(((*T).*(&TCustomDisbursementReport::CounselTotal))(&JB()), Currency::FromPounds(100));
    TWriterSources W;
    W.XLS = std::make_unique<TkrXLSEngine>();
    T->RTFExport(&Other);
    const kr::test::TRTFDocument Doc = kr::test::RTFStructure(QString::fromLatin1(W.RTF->RTFBytes()));
    EXPECT_TRUE(Doc.Rows().isEmpty());
    EXPECT_TRUE(Doc.Text.contains(Q("Disbursement Schedule")));
    T->XLSExport(&Other, false);
    // The sheet exists but holds no cells, not even a title. That differs from an e-bill without
    // counsel lines, whose counsel sheet keeps its headings.
    EXPECT_EQ(W.XLS->Workbook().Sheet(1).Cells().size(), 0u);
}

// ---- Workbook

TEST_F(JBillSchedule, TheWorkbookHasASheetPerSetWithTheLinesAndTheirSums)
{
    EveryKind();
    ShowEverywhere(drftItemNo);
    ShowEverywhere(drftTotalFormula);
    Feed();
    TWriterSources W;
    W.XLS = std::make_unique<TkrXLSEngine>();
    T->XLSExport(&JB(), false);
    EXPECT_TRUE(Prompt.Messages.isEmpty());
    kr::TWorkbook& Book = W.XLS->Workbook();
    ASSERT_EQ(Book.SheetCount(), 3);
    EXPECT_EQ(Book.Sheet(1).Name(), Q("Counsel Fees"));
    EXPECT_EQ(Book.Sheet(2).Name(), Q("Expert Fees"));
    EXPECT_EQ(Book.Sheet(3).Name(), Q("Other Disbs"));
    const kr::TWorksheet& Other = Book.Sheet(3);
    // Title row 1 (merged), heading row 3, column headings row 4: Item No.,
    // Date, Description, Amount, VAT, Total, Invoice No., Est., Paid, Inv.,
    // Rcpt.
    EXPECT_EQ(Other.Value(1, 1).AsText(), Q("Disbursement Schedule"));
    EXPECT_FALSE(Other.Merges().isEmpty());
    EXPECT_EQ(Other.Value(3, 1).AsText(), Q("Other Disbursements"));
    EXPECT_EQ(Other.Value(4, 1).AsText(), Q("Item No."));
    EXPECT_EQ(Other.Value(4, 4).AsText(), Q("Amount"));
    EXPECT_EQ(Other.Value(4, 6).AsText(), Q("Total"));
    const std::vector<TJBillSchItem*> Listed = Lines(ewtDisb);
    ASSERT_EQ(Listed.size(), 2u);
    double Sum = 0;
    for (int i = 0; i < 2; ++i) {
        // Lines start on row 5, straight below the column headings, so two lines fill rows 5 and 6
        // and the sums stand on row 7.
        const int Row = 5 + i;
        const double Amount = TJBillDisbursementSchedule::SectionAmount(Listed[i], ewtDisb).ToDouble();
        // The item number is stored as a number here, where the RTF prints it as text.
        EXPECT_EQ(Other.Value(Row, 1).Kind(), kr::TXLValueKind::Number);
        EXPECT_DOUBLE_EQ(Other.Value(Row, 1).Number(), Listed[i]->ItemNo());
        EXPECT_DOUBLE_EQ(Other.Value(Row, 4).Number(), Amount);
        // Column D is the amount and E the VAT, so the first line has =D5+E5. The letters hold for
        // this set of columns; showing or hiding one to the left would shift them.
        EXPECT_EQ(Other.Value(Row, 6).Text(), QStringLiteral("=D%1+E%1").arg(Row));
        EXPECT_DOUBLE_EQ(Other.Value(Row, 6).Result().Number(), Amount + Listed[i]->VATAmount().ToDouble())
            << "the cached result is what the formula gives";
        Sum += Amount;
    }
    EXPECT_DOUBLE_EQ(Sum, 287.0);
    EXPECT_EQ(Other.Value(7, 4).Text(), Q("=SUM(D5:D6)"));
    EXPECT_DOUBLE_EQ(Other.Value(7, 4).Result().Number(), S().TotalOtherDisbs().ToDouble());
    EXPECT_DOUBLE_EQ(Other.Value(7, 6).Result().Number(), T->OtherDisbsGrossTotal(&JB()).ToDouble());
    // Counsel shows no date: Item No., Description, Amount.
    EXPECT_DOUBLE_EQ(Book.Sheet(1).Value(5, 3).Number(), 1500.0);
    EXPECT_NO_THROW(Book.XLSXBytes());
}

TEST_F(JBillSchedule, WithoutCounselLinesTheCounselSheetHasItsHeadingsAndNoSums)
{
    ExpertFee(800, 0);
    Feed();
    TWriterSources W;
    W.XLS = std::make_unique<TkrXLSEngine>();
    T->XLSExport(&JB(), false);
    // This local name hides the fixture's Counsel for the rest of the test.
    const kr::TWorksheet& Counsel = W.XLS->Workbook().Sheet(1);
    ASSERT_EQ(Counsel.Name(), Q("Counsel Fees"));
    EXPECT_EQ(Counsel.Value(1, 1).AsText(), Q("Disbursement Schedule"));
    EXPECT_EQ(Counsel.Value(3, 1).AsText(), Q("Counsel's Fees"));
    // Item numbers are not switched on in this test, so the description comes first.
    EXPECT_EQ(Counsel.Value(4, 1).AsText(), Q("Description"));
    int Below = 0, Formulas = 0;
    for (const auto& [At, C] : Counsel.Cells()) {
        // The first half of a cell's key is its row, so this counts cells under the column
        // headings on row 4. The RTF leaves out a section without lines, whereas the workbook
        // keeps its sheet.
        Below += At.first > 4;
        Formulas += C.Value.Kind() == kr::TXLValueKind::Formula;
    }
    EXPECT_EQ(Below, 0);
    EXPECT_EQ(Formulas, 0);
    EXPECT_NO_THROW(W.XLS->Workbook().XLSXBytes());
}

// ---- The template

TEST_F(JBillSchedule, ItIsMadeByItsClassNameForTheEBillScheduleAndSetsTheEBillSwitches)
{
    // The class must be registered before CreateTemplate can find it by name.
    kr::RegisterJBillDisbursementScheduleClass();
    TExportingTemplateArgs Args;
    Args.TemplateName = Q("E Bill Disbursement Schedule");
    const std::unique_ptr<TExportingTemplate> Made = kr::CreateTemplate(Q("TJBillDisbursementSchedule"), Args);
    ASSERT_NE(dynamic_cast<TJBillDisbursementSchedule*>(Made.get()), nullptr);
    EXPECT_EQ(Made->DocTypes(), ExportDocumentBit(edJBillSchedule));
    EXPECT_TRUE(Made->IsDisbursementReport());
    // These start at the opposite of what is expected below, so the checks on them pass only if
    // SetTemplateVariables really changes them.
    JB().SetWantCLS(true);
    JB().SetWantRoutines(true);
    JB().SetJBillType(jbtCOP);
    JB().SetWantCertificates(true);
    Made->SetTemplateVariables(&JB());
    EXPECT_FALSE(JB().WantCLS());
    EXPECT_TRUE(JB().WantIP());
    EXPECT_FALSE(JB().WantRoutines());
    EXPECT_FALSE(JB().GroupByParties());
    EXPECT_EQ(JB().JBillType(), jbtIP);
    EXPECT_FALSE(JB().WantCertificates());
    EXPECT_FALSE(Made->ISCLS());
    EXPECT_TRUE(Made->ISIP());
}

} // namespace
