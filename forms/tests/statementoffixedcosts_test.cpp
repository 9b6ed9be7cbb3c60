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
#include "forms/breakdown.h"
#include "forms/breakdownschedules.h"
#include "forms/formsclasses.h"
#include "forms/statementoffixedcosts.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"
#include "writers/rtfengine.h"
#include "writers/tests/rtfreader.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using kr::test::TRTFBlock;
using kr::test::TRTFDocument;
QString Q(const char* s) { return QString::fromUtf8(s); }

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
        SetVat(Currency());
        FC().SetTrack(fctIntermediateTrack);
    }
    void TearDown() override { InstallCurrent(Previous); }

    void SetVat(Currency Rate)
    {
        Cur.Bill()->VAT()->SetEnabled(true);
        Part->VAT()->SetEnabled(true);
        Part->VAT()->SetAmount(Rate);
    }
    TBreakdown& B() { return *dynamic_cast<TBreakdown*>(Cur.Bill()->CaseDetails()->Breakdown()); }
    TFixedCosts& FC() { return *B().FixedCosts(); }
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
        B().Clear();
        T->SetTemplateVariables(&B());
        Cur.Bill()->CommitExportParts(bekBreakdown, false, false, true);
        bool NotClaimed = false;
        Cur.Bill()->AddWorkToBreakdown(NotClaimed, dtFiles);
        SOFCRTFSource Source;
        T->ApplyFontSettings();
        T->RTFExport(&B());
        const QString Bytes = QString::fromLatin1(Source.Writer.RTFBytes());
        Rtf = QString(Bytes).remove(Q("\r\n"));
        return kr::test::RTFStructure(Bytes);
    }
    // The rows of a section, cells joined by " | ".
    static QStringList Rows(const TRTFDocument& D, int Section)
    {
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
    ASSERT_GE(First, 0);
    EXPECT_TRUE(A[First + 1].contains(Q("Advocacy")));
    EXPECT_EQ(A[First + 2], Q("3 |  |  |  | "));
    const QStringList Bn = FirstCells(Rows(D, 1), Q("Fixed costs"), Q("Total:"));
    EXPECT_EQ(Bn.filter(QRegularExpression(Q("^\\d+$"))),
              (QStringList{Q("1"), Q("2"), Q("3"), Q("4"), Q("5"), Q("6"), Q("7"), Q("8"), Q("9"), Q("10")}));
    // The total of the claim under its label.
    EXPECT_TRUE(A.contains(Q("Total costs claimed | 1580.00"))) << A.join(Q("\n")).toStdString();
}

TEST_F(FixedCostsStatement, ACourtFeesBlockWithThreeFeesHasNoBlankRow)
{
    for (int Fee : {50, 60, 70})
        Disb(Fee, true);
    const QStringList A = Rows(Written(), 0);
    const QStringList Court = FirstCells(A, Q("Court fees"), Q("Total court fees"));
    EXPECT_EQ(Court, (QStringList{Q("9"), Q("10"), Q("11")}));
    EXPECT_TRUE(A.contains(Q("Total court fees | 180.00")));
}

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
    const QStringList Bn = FirstCells(Rows(D, 1), Q("Fixed costs"), Q("Subtotal"));
    EXPECT_EQ(Bn, (QStringList{Q("1"), Q("2"), Q("3"), Q("4")}));
}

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
        Cur.Bill()->SetNarrative(Narrative.left(C.Length));
        Written();
        const int Start = Rtf.indexOf(Q("Basis for receiving party's claim:"));
        ASSERT_GE(Start, 0);
        // One cell a row: the box runs from the end of the label's row to
        // the end of its own.
        const int From = Rtf.indexOf(Q("\\cell\\row"), Start);
        const QString Box = Rtf.mid(From, Rtf.indexOf(Q("\\cell\\row"), From + 1) - From);
        EXPECT_EQ(Box.count(Q("\\line")), C.Breaks) << Box.toStdString();
    }
}

// Braces in the case's data reach the document as text, escaped once.
TEST_F(FixedCostsStatement, CaseDataIsEscapedOnce)
{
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
    EXPECT_EQ(D.Sections[0].PaperHeight, 11907);
}

} // namespace
