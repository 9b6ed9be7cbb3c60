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
    QString File(const char* Ext) { return Dir.filePath(QStringLiteral("Harbour v Quay (%1).%2").arg(Q(Template), Q(Ext))); }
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
    EXPECT_EQ(S->N260ABProfitSummaryProfit(), E.BilledProfitIP);
    EXPECT_EQ(S->N260ABProfitSummaryVAT(), E.BilledProfitIPVAT);
    EXPECT_EQ(S->N260ABDisbsSummaryDisbs() + S->N260ABCounselSummaryCounsel(), E.DisbsIPNet + E.CounselIPNet);
    EXPECT_EQ(S->N260ABGrandTotal(), E.BilledTotal());

    // The RTF prints them.
    QFile Rtf(File("rtf"));
    ASSERT_TRUE(Rtf.open(QIODevice::ReadOnly));
    const QString Text = QString::fromLatin1(Rtf.readAll());
    for (const char* Figure : {"24.64", "4.92", "77.56"})
        EXPECT_TRUE(Text.contains(Q(Figure))) << Figure;
    EXPECT_FALSE(Text.contains(Q("24.63")));
    EXPECT_FALSE(Text.contains(Q("4.93")));

    // The workbook's profit costs: each row's base and VAT rounded to the
    // penny by its formula, its cached results and the front sheet's costs
    // summary the engine's.
    kr::TWorkbook Ours;
    kr::ReadWorkbookFile(Ours, File("xlsx"));
    ASSERT_EQ(Ours.SheetCount(), 5);
    const kr::TWorksheet& Costs = Ours.Sheet(3);
    int Line = 0, Total = 0;
    for (int r = 4; r <= 20; ++r) {
        if (Costs.Value(r, 5).Text() == QStringLiteral("=ROUND(C%1*D%1,2)").arg(r))
            Line = r;
        if (Costs.Value(r, 1).Text() == Q("Total Profit Costs"))
            Total = r;
    }
    ASSERT_GT(Line, 0) << "a line of the profit costs";
    ASSERT_GT(Total, 0);
    EXPECT_EQ(Costs.Value(Line, 6).Text(), QStringLiteral("=ROUND(E%1*0.20,2)").arg(Line));
    EXPECT_EQ(Pence(Shown(Costs, Total, 5)), 2464);
    EXPECT_EQ(Pence(Shown(Costs, Total, 6)), 492);
    int Summary = 0;
    for (int r = 1; r <= 40 && !Summary; ++r)
        if (Ours.Sheet(1).Value(r, 15).Text() == Q("Costs summary"))
            Summary = r;
    ASSERT_GT(Summary, 0);
    const long long Expected[] = {2464, 0, 4000, 492, 0, 800, 7756};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(Pence(Shown(Ours.Sheet(1), Summary + 1 + i, 16)), Expected[i]) << "cached, row " << i;
    if (!Office)
        GTEST_SKIP() << kr::test::pdf::MissingTools(Converter).toStdString();

    // The PDF shows the grand total; LibreOffice's recalculation of the
    // workbook gives every cached figure of the profit costs and the
    // engine's costs summary.
    const QString Pdf = kr::test::pdf::PdfText(File("pdf"));
    EXPECT_TRUE(Pdf.contains(Q("77.56"))) << Pdf.toStdString();
    EXPECT_FALSE(kr::test::pdf::KeepPages(File("pdf"), Q("n260abtotals"), Q("N260A-rtf")).isEmpty());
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

} // namespace
} // namespace kr::test
