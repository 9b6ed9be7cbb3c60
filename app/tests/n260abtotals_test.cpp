// The N260A statement of a small case against the totals engine as the
// Control Centre runs it: items of work whose amounts each lie half a
// penny above a whole penny, so that the bill's rounding of its summary
// lines and of each row's VAT moves the totals. The statement's profit, VAT and grand total, in its
// RTF, its PDF and its workbook (cached and as LibreOffice recalculates
// it), are the engine's. Run alone with `ctest -L libreoffice`.
#include "app/dataclasses.h"
#include "core/bill/part.h"
#include "core/calc/totals/calctotals.h"
#include "core/framework/formatpatterns.h"
#include "core/model/category.h"
#include "core/model/rates.h"
#include "core/work/attendance.h"
#include "core/work/attlist.h"
#include "core/work/disbursement.h"
#include "core/work/disbursementlist.h"
#include "core/work/feeearner.h"
#include "core/work/partywork.h"
#include "core/model/party.h"
#include "export/billmodel/exportingbill.h"
#include "export/columnbills/tests/pdfcheck.h"
#include "export/engine/tests/exportfilefixture.h"
#include "forms/breakdown.h"
#include "forms/breakdownschedules.h"
#include "forms/formsclasses.h"
#include "writers/xlsx/xlsxworkbookreader.h"

#include <QtCore/QDir>

#include <cmath>

namespace kr::test {
namespace {

const char* const Template = "N260A v2 - Interim Application";

long long Pence(double Pounds) { return std::llround(Pounds * 100); }
long long Pence(Currency Amount) { return std::llround(Amount.ToDouble() * 100); }

double Shown(const kr::TWorksheet& Sheet, int Row, int Col)
{
    const kr::TXLValue V = Sheet.Value(Row, Col);
    const kr::TXLValue& S = V.Kind() == kr::TXLValueKind::Formula ? V.Result() : V;
    return S.Kind() == kr::TXLValueKind::Number ? S.Number() : 0;
}

class N260ABTotals : public ExportRun
{
protected:
    void SetUp() override
    {
        RegisterFormsClasses();
        ExportRun::SetUp();
        RegisterFormsClasses();
        TTemplateFunding Funding;
        Funding.IP = true;
        ASSERT_NE(Engine.InstallExportTemplate(Q(Template), Q("TN260Av2"), Q("Breakdowns & Statements"), 0, Funding,
                                               QString(), QString()),
                  nullptr);
        Choices()->SetBill(false);
        Choices()->SetBreakdown(true);
        Choices()->SetFileTypeRTF(true);
        Choices()->SetFileTypeXLS(true);
    }
    TBill& Bill() { return *Cur.Bill(); }
    TPart* Part()
    {
        if (Bill().Parts()->Count() == 0)
            Bill().Parts()->Add(nullptr, -1);
        return static_cast<TPart*>(Bill().Parts()->ItemAt(0));
    }
    TBreakdownSchedules* Schedules()
    {
        auto* B = dynamic_cast<TBreakdown*>(Bill().CaseDetails()->Breakdown());
        return B ? B->Schedules() : nullptr;
    }
    // The case: two grades at 246.30 an hour (4.105 a minute), each with
    // three one-minute items of work for a party of its own (a bill claims
    // a party's work through a summary line for each grade: 12.315 made
    // 12.32, where rounding each item would make 12.33), and a disbursement
    // with VAT.
    void MakeCase()
    {
        static_cast<TParty*>(Bill().Parties()->Add(nullptr, -1))->SetDescription(Q("Quay Ltd"));
        Part();
        ASSERT_EQ(Part()->PartyWork()->Count(), 2);
        for (int g = 0; g < 2; ++g) {
            static_cast<TCategory*>(Bill().Categories()->Add(nullptr, -1))->SetDescription(g ? Q("Trainee") : Q("Partner"));
            auto* FE = static_cast<TFeeEarner*>(Bill().FeeEarners()->Add(nullptr, -1));
            FE->SetDescription(g ? Q("Bob Lee") : Q("Ann Hill"));
            FE->SetCategoryIndex(g);
            static_cast<TRates*>(Part()->Rates()->ItemAt(g))->Preparation()->SetAmount(Currency::FromPence(24630));
            auto* Work = static_cast<TPartyWork*>(Part()->PartyWork()->ItemAt(g));
            for (const char* Text : {"Letter to client", "Letter to the other side", "Letter to the court"}) {
                auto* A = static_cast<TAttendance*>(Work->Attendances()->Add(nullptr, -1));
                A->SetDescription(Q(Text));
                A->SetRateClass(rcPreparation);
                A->SetFeeEarnerName(g ? Q("Bob Lee") : Q("Ann Hill"));
                A->SetTime(1);
            }
        }
        auto* D = static_cast<TDisbursement*>(Part()->MiscDisbs()->Add(nullptr, -1));
        D->SetDescription(Q("Courier"));
        D->SetAmount(Currency::FromPounds(40));
        D->SetVAT(Currency::FromPounds(8));
    }
    // The case whose rows are not the bill's: a partner at 246.30 an hour
    // with three one-minute items for each of the two parties (the bill
    // rounds each party's 12.315 to 12.32, where the statement's one row of
    // the partner's six minutes makes 24.63, and charges VAT on each
    // party's row), a trainee at 100.00 an hour with two minutes for the
    // first party, and the disbursement.
    void MakeSplitCase(bool PartnerDrafts)
    {
        static_cast<TParty*>(Bill().Parties()->Add(nullptr, -1))->SetDescription(Q("Quay Ltd"));
        Part();
        ASSERT_EQ(Part()->PartyWork()->Count(), 2);
        for (int g = 0; g < 2; ++g) {
            static_cast<TCategory*>(Bill().Categories()->Add(nullptr, -1))->SetDescription(g ? Q("Trainee") : Q("Partner"));
            auto* FE = static_cast<TFeeEarner*>(Bill().FeeEarners()->Add(nullptr, -1));
            FE->SetDescription(g ? Q("Bob Lee") : Q("Ann Hill"));
            FE->SetCategoryIndex(g);
            static_cast<TRates*>(Part()->Rates()->ItemAt(g))
                ->Preparation()
                ->SetAmount(Currency::FromPence(g ? 10000 : 24630));
        }
        const auto Item = [&](int Party, const char* Name, const char* Text, int32_t Minutes) {
            auto* Work = static_cast<TPartyWork*>(Part()->PartyWork()->ItemAt(Party));
            auto* A = static_cast<TAttendance*>(Work->Attendances()->Add(nullptr, -1));
            A->SetDescription(Q(Text));
            if (PartnerDrafts && Minutes == 1)
                A->SetActivityCode(Q("A10"));
            A->SetRateClass(rcPreparation);
            A->SetFeeEarnerName(Q(Name));
            A->SetTime(Minutes);
        };
        for (int p = 0; p < 2; ++p)
            for (const char* Text : {"Letter to client", "Letter to the other side", "Letter to the court"})
                Item(p, "Ann Hill", Text, 1);
        Item(0, "Bob Lee", "Note of the hearing", 2);
        auto* D = static_cast<TDisbursement*>(Part()->MiscDisbs()->Add(nullptr, -1));
        D->SetDescription(Q("Courier"));
        D->SetAmount(Currency::FromPounds(40));
        D->SetVAT(Currency::FromPounds(8));
    }
    QString File(const char* Ext) { return Dir.filePath(QStringLiteral("Harbour v Quay (%1).%2").arg(Q(Template), Q(Ext))); }

    // The statement written as RTF, workbook and (with LibreOffice) PDF:
    // its profit costs, their VAT and the grand total are Profit, Vat and
    // Total in every output, and the front sheet's costs summary gives them
    // with the disbursement of 40.00 and its VAT of 8.00, cached and as
    // LibreOffice recalculates the workbook. Name keeps the PDF's pages.
    void ExportAndCheck(long long Profit, long long Vat, long long Total, const char* Name)
    {
        Engine.BeginPDFBatch();
        kr::TOfficeConverter Converter;
        const bool Office = kr::test::pdf::MissingTools(Converter).isEmpty();
        Choices()->SetFileTypePDF(Office);
        QStringList List{Q(Template)};
        ASSERT_TRUE(Engine.DoExportTemplates(List, edBreakdown, false, ptNone))
            << QDir(Dir.path()).entryList().join(Q(", ")).toStdString();
        Engine.EndPDFBatch();
        TBreakdownSchedules* S = Schedules();
        ASSERT_NE(S, nullptr);
        EXPECT_TRUE(S->N260ABTookEngineProfit());
        EXPECT_EQ(Pence(S->N260ABProfitSummaryProfit()), Profit);
        EXPECT_EQ(Pence(S->N260ABProfitSummaryVAT()), Vat);
        EXPECT_EQ(Pence(S->N260ABGrandTotal()), Total);

        // The RTF prints them.
        QFile Rtf(File("rtf"));
        ASSERT_TRUE(Rtf.open(QIODevice::ReadOnly));
        const QString Text = QString::fromLatin1(Rtf.readAll());
        for (long long Figure : {Profit, Vat, Total})
            EXPECT_TRUE(Text.contains(FormatMoneyPattern(Currency::FromPence(Figure), QString(), 0))) << Figure;

        // The workbook's profit costs and the front sheet's costs summary.
        kr::TWorkbook Ours;
        kr::ReadWorkbookFile(Ours, File("xlsx"));
        ASSERT_EQ(Ours.SheetCount(), 5);
        const kr::TWorksheet& Costs = Ours.Sheet(3);
        int TotalRow = 0;
        for (int r = 4; r <= 30 && !TotalRow; ++r)
            if (Costs.Value(r, 1).Text() == Q("Total Profit Costs"))
                TotalRow = r;
        ASSERT_GT(TotalRow, 0);
        EXPECT_EQ(Pence(Shown(Costs, TotalRow, 5)), Profit);
        EXPECT_EQ(Pence(Shown(Costs, TotalRow, 6)), Vat);
        int Summary = 0;
        for (int r = 1; r <= 40 && !Summary; ++r)
            if (Ours.Sheet(1).Value(r, 15).Text() == Q("Costs summary"))
                Summary = r;
        ASSERT_GT(Summary, 0);
        const long long Expected[] = {Profit, 0, 4000, Vat, 0, 800, Total};
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(Pence(Shown(Ours.Sheet(1), Summary + 1 + i, 16)), Expected[i]) << "cached, row " << i;
        if (!Office)
            GTEST_SKIP() << kr::test::pdf::MissingTools(Converter).toStdString();

        // The PDF shows the grand total; LibreOffice's recalculation of the
        // workbook gives every cached figure of the profit costs and the
        // engine's costs summary.
        const QString Pdf = kr::test::pdf::PdfText(File("pdf"));
        EXPECT_TRUE(Pdf.contains(FormatMoneyPattern(Currency::FromPence(Total), QString(), 0))) << Pdf.toStdString();
        EXPECT_FALSE(kr::test::pdf::KeepPages(File("pdf"), Q("n260abtotals"), Q(Name)).isEmpty());
        Converter.SetTimeout(180000);
        Converter.SetForceRecalculation(true);
        const QString Again = Dir.filePath(Q("recalculated.xlsx"));
        const kr::TOfficeConverter::TResult Recalc = Converter.Convert(File("xlsx"), Again, Q("xlsx"));
        ASSERT_TRUE(Recalc.Ok) << Recalc.Error.toStdString();
        kr::TWorkbook Read;
        kr::ReadWorkbookFile(Read, Again);
        for (const auto& [At, Cell] : Costs.Cells())
            EXPECT_EQ(Pence(Shown(Read.Sheet(3), At.first, At.second)), Pence(Shown(Costs, At.first, At.second)))
                << At.first << "," << At.second;
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(Pence(Shown(Read.Sheet(1), Summary + 1 + i, 16)), Expected[i]) << "recalculated, row " << i;
    }
};

TEST_F(N260ABTotals, TheStatementGivesTheEnginesProfitVatAndGrandTotal)
{
    MakeCase();
    if (HasFatalFailure())
        return;
    TCalcGroup Totals;
    TCalcRun Run;
    ASSERT_TRUE(Totals.Calculate({&Bill()}, true, 0, Run, &kr::BillClaimsThroughSummary));
    const TTotals& E = Totals.Totals();
    // The exact figures are a fraction of a penny each from the bill's:
    // 24.63 of profit against 24.64, VAT of 4.926 against 4.92.
    ASSERT_EQ(E.ProfitIPNet, Currency::FromPence(2463));
    ASSERT_EQ(Pence(E.BilledProfitIP), 2464);
    ASSERT_EQ(Pence(E.BilledProfitIPVAT), 492);
    ASSERT_EQ(Pence(E.BilledTotal()), 7756);
    ExportAndCheck(2464, 492, 7756, "N260A-rtf");
    if (HasFatalFailure() || IsSkipped())
        return;

    // The rows are the bill's: each row's base and VAT rounded to the penny
    // by its formula, and no row takes pence of the engine's.
    const QString Text = [&] {
        QFile Rtf(File("rtf"));
        return Rtf.open(QIODevice::ReadOnly) ? QString::fromLatin1(Rtf.readAll()) : QString();
    }();
    EXPECT_FALSE(Text.contains(Q("24.63")));
    EXPECT_FALSE(Text.contains(Q("4.93")));
    kr::TWorkbook Book;
    kr::ReadWorkbookFile(Book, File("xlsx"));
    const kr::TWorksheet& Costs = Book.Sheet(3);
    int Lines = 0;
    for (int r = 4; r <= 20; ++r)
        if (Costs.Value(r, 5).Text() == QStringLiteral("=ROUND(C%1*D%1,2)").arg(r)) {
            EXPECT_EQ(Costs.Value(r, 6).Text(), QStringLiteral("=ROUND(E%1*0.20,2)").arg(r));
            ++Lines;
        }
    EXPECT_EQ(Lines, 2);
}

// The bill rounds each party's work and charges VAT on it, the statement
// rounds a row for each grade: the statement's totals are still the
// engine's, and the largest row (the partner's) takes the pence its own
// rounding leaves, its formulas kept with the pence added. With the
// partner's work as documents the sheet states it as the documents
// schedule's fee-earner total, which takes the pence there.
class N260ABSplitRows : public N260ABTotals, public ::testing::WithParamInterface<bool>
{
};

INSTANTIATE_TEST_SUITE_P(N260ABTotals, N260ABSplitRows, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& I) {
                             return std::string(I.param ? "AsDocuments" : "AsActivity");
                         });

TEST_P(N260ABSplitRows, TheLargestRowTakesThePenceTheRowsRoundingLeaves)
{
    const bool Documents = GetParam();
    MakeSplitCase(Documents);
    if (HasFatalFailure())
        return;
    TCalcGroup Totals;
    TCalcRun Run;
    ASSERT_TRUE(Totals.Calculate({&Bill()}, true, 0, Run, &kr::BillClaimsThroughSummary));
    const TTotals& E = Totals.Totals();
    // Exact: 24.63 + 3.3333. The bill: 12.32 + 3.33 for the first party
    // (VAT 3.13), 12.32 for the second (VAT 2.46). The statement's own
    // rows: 24.63 (VAT 4.93) and 3.33 (VAT 0.67), a penny short of profit
    // and a penny over on VAT.
    ASSERT_EQ(E.ProfitIPNet, Currency::FromRaw(279633));
    ASSERT_EQ(Pence(E.BilledProfitIP), 2797);
    ASSERT_EQ(Pence(E.BilledProfitIPVAT), 559);
    ASSERT_EQ(Pence(E.BilledTotal()), 8156);
    ExportAndCheck(2797, 559, 8156, Documents ? "N260A-split-documents-rtf" : "N260A-split-rtf");
    if (HasFatalFailure() || IsSkipped())
        return;

    // The partner's row: 0.10 hours at 246.30 is 24.63, and a penny more;
    // its VAT on 24.64 would be 4.93, a penny less. The trainee's row is
    // its own; no other row takes pence.
    kr::TWorkbook Book;
    kr::ReadWorkbookFile(Book, File("xlsx"));
    const kr::TWorksheet& Costs = Book.Sheet(3);
    const QString Product = Documents ? Q("ROUND('Document Schedule'!F") : Q("ROUND(C");
    int Partner = 0, Trainee = 0, Taking = 0;
    for (int r = 4; r <= 30; ++r) {
        const QString Base = Costs.Value(r, 5).Text();
        if (Base.endsWith(Q(",2)+0.01")) && Base.startsWith(u'=' + Product))
            Partner = r;
        if (Base == QStringLiteral("=ROUND(C%1*D%1,2)").arg(r) && Pence(Shown(Costs, r, 5)) == 333)
            Trainee = r;
        if (Base.contains(Q(",2)+")) || Base.contains(Q(",2)-")) || Costs.Value(r, 6).Text().contains(Q(",2)+"))
            || Costs.Value(r, 6).Text().contains(Q(",2)-")))
            ++Taking;
    }
    ASSERT_GT(Partner, 0);
    ASSERT_GT(Trainee, 0);
    EXPECT_EQ(Taking, 1);
    EXPECT_EQ(Costs.Value(Partner, 6).Text(), QStringLiteral("=ROUND(E%1*0.20,2)-0.01").arg(Partner));
    EXPECT_EQ(Pence(Shown(Costs, Partner, 5)), 2464);
    EXPECT_EQ(Pence(Shown(Costs, Partner, 6)), 492);
    EXPECT_EQ(Costs.Value(Trainee, 6).Text(), QStringLiteral("=ROUND(E%1*0.20,2)").arg(Trainee));
    EXPECT_EQ(Pence(Shown(Costs, Trainee, 5)), 333);
    EXPECT_EQ(Pence(Shown(Costs, Trainee, 6)), 67);
    // The RTF's partner row: 24.64 with VAT 4.92 (the documents schedule's
    // own total of the partner's lines stays 24.63).
    QFile Rtf(File("rtf"));
    ASSERT_TRUE(Rtf.open(QIODevice::ReadOnly));
    const QString Text = QString::fromLatin1(Rtf.readAll());
    EXPECT_TRUE(Text.contains(Q("24.64")));
    EXPECT_EQ(Text.contains(Q("24.63")), Documents);
}

} // namespace
} // namespace kr::test
