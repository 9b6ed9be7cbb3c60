// The N260A statement of a small case against the totals engine as the
// Control Centre runs it: items of work whose amounts each lie half a
// penny above a whole penny, so that the bill's rounding of its summary
// lines and of each row's VAT moves the totals. The statement's profit, VAT and grand total, in its
// RTF, its PDF and its workbook (cached and as LibreOffice recalculates
// it), are the engine's. LibreOffice makes the PDFs and recalculates the
// workbooks of every case in one start each, before the tests run. Run
// alone with `ctest -L libreoffice`.
#include "app/dataclasses.h"
#include "core/bill/part.h"
#include "core/bill/partoptions.h"
#include "core/calc/totals/calctotals.h"
#include "core/framework/formatpatterns.h"
#include "core/model/category.h"
#include "core/model/rates.h"
#include "core/work/attendance.h"
#include "core/work/attlist.h"
#include "core/work/disbursement.h"
#include "core/work/disbursementlist.h"
#include "core/work/feeearner.h"
#include "core/work/limitation.h"
#include "core/work/partywork.h"
#include "core/model/party.h"
#include "export/billmodel/exportingbill.h"
#include "export/columnbills/tests/pdfcheck.h"
#include "export/engine/tests/exportfilefixture.h"
#include "export/engine/tests/keptpdfs.h"
#include "forms/breakdown.h"
#include "forms/breakdownschedules.h"
#include "forms/formsclasses.h"
#include "tests/support/outsidetest.h"
#include "writers/xlsx/xlsxworkbookreader.h"

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace kr::test {
namespace {

const char* const V2Interim = "N260A v2 - Interim Application";

long long Pence(double Pounds) { return std::llround(Pounds * 100); }
long long Pence(Currency Amount) { return std::llround(Amount.ToDouble() * 100); }

// The profit costs' column of base profit costs (after one or two name
// columns, grade, rate and time), by its heading.
int BaseColumn(const kr::TWorksheet& Costs)
{
    for (int r = 1; r <= 8; ++r)
        for (int c = 1; c <= 10; ++c)
            if (Costs.Value(r, c).Text() == QStringLiteral("Base Profit Costs"))
                return c;
    return 0;
}

// The profit costs' row of their total; 0 for none.
int TotalProfitRow(const kr::TWorksheet& Costs)
{
    for (int r = 4; r <= 30; ++r)
        if (Costs.Value(r, 1).Text() == QStringLiteral("Total Profit Costs"))
            return r;
    return 0;
}

double Shown(const kr::TWorksheet& Sheet, int Row, int Col)
{
    const kr::TXLValue V = Sheet.Value(Row, Col);
    const kr::TXLValue& S = V.Kind() == kr::TXLValueKind::Formula ? V.Result() : V;
    return S.Kind() == kr::TXLValueKind::Number ? S.Number() : 0;
}

// The case whose rows are not the bill's, as one statement writes it.
struct TSplitCase
{
    const char* Template;
    bool Documents; // the partner's work is documents
    const char* Name;
};

const TSplitCase SplitCases[] = {TSplitCase{V2Interim, false, "InterimV2"},
                                 TSplitCase{V2Interim, true, "InterimV2Documents"},
                                 TSplitCase{"N260B v2 - Trial", false, "TrialV2"},
                                 TSplitCase{"N260A - Interim Application", false, "Interim"},
                                 TSplitCase{"N260B - Trial", true, "TrialDocuments"}};

// The name of the small case's statement.
const char* const SmallCase = "N260A-rtf";

// What LibreOffice made of a case's statement: its PDF and its workbook
// recalculated.
struct TConverted
{
    QString Error; // why they were not made
    QString Pdf;
    QString Recalculated;
};

class N260ABTotals : public ExportRun
{
public:
    // Every case's statement written and converted, before the tests run.
    static void SetUpTestSuite();

protected:
    void SetUp() override
    {
        RegisterFormsClasses();
        ExportRun::SetUp();
        RegisterFormsClasses();
        TTemplateFunding Funding;
        Funding.IP = true;
        for (const auto& [Name, Class] : {std::pair{V2Interim, "TN260Av2"}, std::pair{"N260B v2 - Trial", "TN260Bv2"},
                                          std::pair{"N260A - Interim Application", "TN260A"},
                                          std::pair{"N260B - Trial", "TN260B"}})
            ASSERT_NE(Engine.InstallExportTemplate(Q(Name), Q(Class), Q("Breakdowns & Statements"), 0, Funding,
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
    // The parties (the fixture's and "Quay Ltd", so two rows of party
    // work), a partner (Ann Hill) and a trainee (Bob Lee) at their hourly
    // rates, and a disbursement of 40.00 with VAT of 8.00.
    void MakeGrades(Currency TraineeRate)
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
                ->SetAmount(g ? TraineeRate : Currency::FromPence(24630));
        }
        auto* D = static_cast<TDisbursement*>(Part()->MiscDisbs()->Add(nullptr, -1));
        D->SetDescription(Q("Courier"));
        D->SetAmount(Currency::FromPounds(40));
        D->SetVAT(Currency::FromPounds(8));
    }
    // An item of preparation by a fee earner for a party of a part.
    static TAttendance* AddItem(TPart* In, int Party, const char* Name, const char* Text, int32_t Minutes)
    {
        auto* Work = static_cast<TPartyWork*>(In->PartyWork()->ItemAt(Party));
        auto* A = static_cast<TAttendance*>(Work->Attendances()->Add(nullptr, -1));
        A->SetDescription(Q(Text));
        A->SetRateClass(rcPreparation);
        A->SetFeeEarnerName(Q(Name));
        A->SetTime(Minutes);
        return A;
    }
    static constexpr const char* Letters[] = {"Letter to client", "Letter to the other side", "Letter to the court"};
    // The case: two grades at 246.30 an hour (4.105 a minute), each with
    // three one-minute items of work for a party of its own (a bill claims
    // a party's work through a summary line for each grade: 12.315 made
    // 12.32, where rounding each item would make 12.33), and the
    // disbursement.
    void MakeCase()
    {
        MakeGrades(Currency::FromPence(24630));
        for (int g = 0; g < 2; ++g)
            for (const char* Text : Letters)
                AddItem(Part(), g, g ? "Bob Lee" : "Ann Hill", Text, 1);
    }
    // The case whose rows are not the bill's: a partner at 246.30 an hour
    // with three one-minute items for each of the two parties (the bill
    // rounds each party's 12.315 to 12.32, where the statement's one row of
    // the partner's six minutes makes 24.63, and charges VAT on each
    // party's row), a trainee at 100.00 an hour with two minutes for the
    // first party, and the disbursement.
    void MakeSplitCase(bool PartnerDrafts)
    {
        MakeGrades(Currency::FromPounds(100));
        for (int p = 0; p < 2; ++p)
            for (const char* Text : Letters)
                if (TAttendance* A = AddItem(Part(), p, "Ann Hill", Text, 1); PartnerDrafts)
                    A->SetActivityCode(Q("A10"));
        AddItem(Part(), 0, "Bob Lee", "Note of the hearing", 2);
    }
    // The totals engine's exact profit, and its profit, VAT and grand total
    // in pence, as the Control Centre runs it on the bill.
    void ExpectEngine(Currency Exact, long long Profit, long long Vat, long long Total)
    {
        TCalcGroup Totals;
        TCalcRun Run;
        ASSERT_TRUE(Totals.Calculate({&Bill()}, true, 0, Run, &kr::BillClaimsThroughSummary));
        const TTotals& E = Totals.Totals();
        ASSERT_EQ(E.ProfitIPNet, Exact);
        ASSERT_EQ(Pence(E.BilledProfitIP), Profit);
        ASSERT_EQ(Pence(E.BilledProfitIPVAT), Vat);
        ASSERT_EQ(Pence(E.BilledTotal()), Total);
    }
    QString File(const char* Ext) { return Dir.filePath(QStringLiteral("Harbour v Quay (%1).%2").arg(Template, Q(Ext))); }
    // The statement written, and whether it is a first version (which asks
    // whether to go on with a superseded template, and has no costs summary
    // on its front sheet).
    QString Template = Q(V2Interim);
    bool FirstVersion() const { return !Template.contains(Q(" v2 ")); }
    // The statement written as RTF and workbook, and with Pdf the document
    // for its PDF kept by the engine's PDF batch.
    void Write(bool Pdf = false)
    {
        Choices()->SetFileTypePDF(Pdf);
        if (Pdf)
            Engine.BeginPDFBatch();
        QStringList List{Template};
        if (FirstVersion())
            Prompts.Script({TPromptAnswer::Yes});
        ASSERT_TRUE(Engine.DoExportTemplates(List, edBreakdown, false, ptNone))
            << QDir(Dir.path()).entryList().join(Q(", ")).toStdString();
    }
    // What LibreOffice made of the statement of the case Name.
    static const TConverted& Converted(const char* Name)
    {
        static const TConverted None{Q("the case's documents were not converted"), QString(), QString()};
        const auto At = FConverted.find(Name);
        return At == FConverted.end() ? None : At->second;
    }

    // The statement written as RTF and workbook, and (with LibreOffice) the
    // same case's PDF: its profit costs, their VAT and the grand
    // total are Profit, Vat and Total in every output, and the front sheet's
    // costs summary gives them with the disbursement of 40.00 and its VAT
    // of 8.00, cached and as LibreOffice recalculates the workbook. Name is
    // the case's, and keeps the PDF's pages.
    void ExportAndCheck(long long Profit, long long Vat, long long Total, const char* Name)
    {
        kr::TOfficeConverter Converter;
        const bool Office = kr::test::pdf::MissingTools(Converter).isEmpty();
        Write();
        if (HasFatalFailure())
            return;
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
        const int TotalRow = TotalProfitRow(Costs);
        ASSERT_GT(TotalRow, 0);
        const int BaseCol = BaseColumn(Costs);
        EXPECT_EQ(Pence(Shown(Costs, TotalRow, BaseCol)), Profit);
        EXPECT_EQ(Pence(Shown(Costs, TotalRow, BaseCol + 1)), Vat);
        int Summary = 0;
        for (int r = 1; r <= 40 && !Summary; ++r)
            if (Ours.Sheet(1).Value(r, 15).Text() == Q("Costs summary"))
                Summary = r;
        ASSERT_EQ(Summary > 0, !FirstVersion());
        const long long Expected[] = {Profit, 0, 4000, Vat, 0, 800, Total};
        for (int i = 0; i < 7 && Summary; ++i)
            EXPECT_EQ(Pence(Shown(Ours.Sheet(1), Summary + 1 + i, 16)), Expected[i]) << "cached, row " << i;
        if (!Office)
            GTEST_SKIP() << kr::test::pdf::MissingTools(Converter).toStdString();

        // The PDF shows the grand total; LibreOffice's recalculation of the
        // workbook gives every cached figure of this test's own workbook and
        // the engine's costs summary.
        const TConverted& Made = Converted(Name);
        ASSERT_TRUE(Made.Error.isEmpty()) << Made.Error.toStdString();
        const QString Pdf = kr::test::pdf::PdfText(Made.Pdf);
        EXPECT_TRUE(Pdf.contains(FormatMoneyPattern(Currency::FromPence(Total), QString(), 0))) << Pdf.toStdString();
        EXPECT_FALSE(kr::test::pdf::KeepPages(Made.Pdf, Q("n260abtotals"), Q(Name)).isEmpty());
        kr::TWorkbook Read;
        kr::ReadWorkbookFile(Read, Made.Recalculated);
        ASSERT_EQ(Read.SheetCount(), Ours.SheetCount());
        for (int n = 1; n <= Ours.SheetCount(); ++n)
            for (const auto& [At, Cell] : Ours.Sheet(n).Cells())
                EXPECT_EQ(Pence(Shown(Read.Sheet(n), At.first, At.second)), Pence(Shown(Ours.Sheet(n), At.first, At.second)))
                    << "sheet " << n << ", " << At.first << "," << At.second;
        for (int i = 0; i < 7 && Summary; ++i)
            EXPECT_EQ(Pence(Shown(Read.Sheet(1), Summary + 1 + i, 16)), Expected[i]) << "recalculated, row " << i;
    }

private:
    static inline std::unique_ptr<QTemporaryDir> FDocuments;
    static inline std::map<std::string, TConverted> FConverted;
};

void N260ABTotals::SetUpTestSuite()
{
    // The split cases' suite set up again finds them made.
    if (FDocuments)
        return;
    FDocuments = std::make_unique<QTemporaryDir>();
    kr::TOfficeConverter Converter;
    if (!kr::test::pdf::MissingTools(Converter).isEmpty() || !FDocuments->isValid())
        return;
    // Each case's document for its PDF and its workbook under the case's
    // name.
    QStringList Rtfs, Workbooks, Recalculated;
    std::vector<std::string> Names;
    const auto Keep = [&](const char* Name, const char* Template, const std::function<void(N260ABTotals&)>& Make) {
        const QString Rtf = FDocuments->filePath(Q(Name) + Q(".rtf"));
        const QString Xlsx = FDocuments->filePath(Q(Name) + Q(".xlsx"));
        const QString Failed = RunOutsideATest<N260ABTotals>(
            {Make, [&](N260ABTotals& T) {
                 T.Template = Q(Template);
                 T.Write(true);
             },
             [&](N260ABTotals& T) {
                 ASSERT_TRUE(TakeKeptPDFs(T.Engine, {Rtf}));
                 ASSERT_TRUE(QFile::copy(T.File("xlsx"), Xlsx));
             }});
        TConverted& Made = FConverted[Name];
        if (!Failed.isEmpty()) {
            Made.Error = Q("the case's statement was not written: ") + Failed;
            return;
        }
        Made.Pdf = FDocuments->filePath(Q(Name) + Q(".pdf"));
        Made.Recalculated = FDocuments->filePath(Q(Name) + Q(" recalculated.xlsx"));
        Rtfs << Rtf;
        Workbooks << Xlsx;
        Recalculated << Made.Recalculated;
        Names.push_back(Name);
    };
    Keep(SmallCase, V2Interim, [](N260ABTotals& T) { T.MakeCase(); });
    for (const TSplitCase& C : SplitCases)
        Keep(C.Name, C.Template, [&C](N260ABTotals& T) { T.MakeSplitCase(C.Documents); });
    if (Names.empty())
        return;
    const kr::TOfficeConverter::TResult Printed = Converter.ConvertAll(Rtfs, FDocuments->path(), Q("pdf"));
    Converter.SetTimeout(180000);
    Converter.SetForceRecalculation(true);
    const kr::TOfficeConverter::TResult Recalc = Converter.ConvertEach(Workbooks, Recalculated, Q("xlsx"));
    for (const std::string& Name : Names) {
        TConverted& Made = FConverted[Name];
        if (!Printed.Ok)
            Made.Error += Q("the PDFs were not made: ") + Printed.Error + u'\n';
        if (!Recalc.Ok)
            Made.Error += Q("the workbooks were not recalculated: ") + Recalc.Error;
    }
}

TEST_F(N260ABTotals, TheStatementGivesTheEnginesProfitVatAndGrandTotal)
{
    MakeCase();
    // The exact figures are a fraction of a penny each from the bill's:
    // 24.63 of profit against 24.64, VAT of 4.926 against 4.92.
    if (!HasFatalFailure())
        ExpectEngine(Currency::FromPence(2463), 2464, 492, 7756);
    if (HasFatalFailure())
        return;
    ExportAndCheck(2464, 492, 7756, SmallCase);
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

// A part the statement does not take (not exported to the breakdown) is
// not the statement's work: the statement takes the engine's figures of
// the part it states, not the bill's.
TEST_F(N260ABTotals, APartLeftOutOfTheStatementLeavesTheEnginesFiguresOfTheOthers)
{
    MakeCase();
    if (HasFatalFailure())
        return;
    auto* Other = static_cast<TPart*>(Bill().Parts()->Add(nullptr, -1));
    static_cast<TRates*>(Other->Rates()->ItemAt(0))->Preparation()->SetAmount(Currency::FromPence(24630));
    AddItem(Other, 0, "Ann Hill", "Letter to client", 1);
    Other->Options()->ExportSettings()->SetBreakdownExport(etNotExported);
    // The bill's profit has the other part's 4.105 (4.11, VAT 0.82).
    ExpectEngine(Currency::FromRaw(246300 + 41050), 2875, 574, 7756 + 493);
    if (HasFatalFailure())
        return;
    Choices()->SetFileTypePDF(false);
    QStringList List{Template};
    ASSERT_TRUE(Engine.DoExportTemplates(List, edBreakdown, false, ptNone));
    TBreakdownSchedules* S = Schedules();
    ASSERT_NE(S, nullptr);
    EXPECT_TRUE(S->N260ABTookEngineProfit());
    EXPECT_EQ(Pence(S->N260ABProfitSummaryProfit()), 2464);
    EXPECT_EQ(Pence(S->N260ABProfitSummaryVAT()), 492);
}

// A second part of 246.30 (VAT 49.26) limited to 100.00 (for all
// documents, or for summary assessment schedules): its limit cuts
// that part alone, so the statement claims 24.64 + 100.00 of profit costs
// and 4.92 + 20.00 of VAT, with the disbursement 197.56 in all. The
// profit costs' sheet keeps its rows and their total and closes with the
// row of the profit costs claimed, which the costs summary takes.
TEST_F(N260ABTotals, APartsLimitationCutsThatPartAloneInEveryOutput)
{
    MakeCase();
    if (HasFatalFailure())
        return;
    auto* Other = static_cast<TPart*>(Bill().Parts()->Add(nullptr, -1));
    static_cast<TRates*>(Other->Rates()->ItemAt(0))->Preparation()->SetAmount(Currency::FromPence(24630));
    AddItem(Other, 0, "Ann Hill", "Letter to client", 60);
    Other->IPLimitation()->SetAmount(Currency::FromPounds(100));
    Other->IPLimitation()->SetLimitType(ltMaximum);
    Choices()->SetFileTypePDF(false);
    // A limit for all documents, or for summary assessment schedules.
    for (const TLimitBills Kind : {lbAll, lbSAS})
    for (const char* Name : {V2Interim, "N260B v2 - Trial"}) {
        SCOPED_TRACE(testing::Message() << Name << ", " << kr::LimitBillStr(Kind).toStdString());
        Other->IPLimitation()->SetLimitBill(Kind);
        Template = Q(Name);
        QStringList List{Template};
        ASSERT_TRUE(Engine.DoExportTemplates(List, edBreakdown, false, ptNone));
        TBreakdownSchedules* S = Schedules();
        ASSERT_NE(S, nullptr);
        EXPECT_TRUE(S->N260ABProfitLimited());
        EXPECT_EQ(Pence(S->N260ABProfitSummaryProfit()), 2464 + 24630);
        EXPECT_EQ(Pence(S->N260ABProfitClaimed()), 12464);
        EXPECT_EQ(Pence(S->N260ABProfitClaimedVAT()), 2492);
        EXPECT_EQ(Pence(S->N260ABGrandTotal()), 19756);

        QFile Rtf(File("rtf"));
        ASSERT_TRUE(Rtf.open(QIODevice::ReadOnly));
        const QString Text = QString::fromLatin1(Rtf.readAll());
        EXPECT_TRUE(Text.contains(Q("Profit costs limited to")));
        for (long long Figure : {12464LL, 2492LL, 19756LL})
            EXPECT_TRUE(Text.contains(FormatMoneyPattern(Currency::FromPence(Figure), QString(), 0))) << Figure;

        kr::TWorkbook Book;
        kr::ReadWorkbookFile(Book, File("xlsx"));
        ASSERT_EQ(Book.SheetCount(), 5);
        const kr::TWorksheet& Costs = Book.Sheet(3);
        const int TotalRow = TotalProfitRow(Costs);
        ASSERT_GT(TotalRow, 0);
        const int BaseCol = BaseColumn(Costs);
        EXPECT_EQ(Pence(Shown(Costs, TotalRow, BaseCol)), 2464 + 24630);
        EXPECT_EQ(Costs.Value(TotalRow + 1, 1).Text(), Q("Profit costs limited to"));
        EXPECT_EQ(Pence(Shown(Costs, TotalRow + 1, BaseCol)), 12464);
        EXPECT_EQ(Pence(Shown(Costs, TotalRow + 1, BaseCol + 1)), 2492);
        EXPECT_EQ(Pence(Shown(Costs, TotalRow + 1, BaseCol + 2)), 12464 + 2492);
        int Summary = 0;
        for (int r = 1; r <= 40 && !Summary; ++r)
            if (Book.Sheet(1).Value(r, 15).Text() == Q("Costs summary"))
                Summary = r;
        ASSERT_GT(Summary, 0);
        const long long Expected[] = {12464, 0, 4000, 2492, 0, 800, 19756};
        for (int i = 0; i < 7; ++i)
            EXPECT_EQ(Pence(Shown(Book.Sheet(1), Summary + 1 + i, 16)), Expected[i]) << "row " << i;
    }
}

// The bill rounds each party's work and charges VAT on it, the statement
// rounds a row for each grade: the statement's totals are still the
// engine's, and the largest row (the partner's) takes the pence its own
// rounding leaves, its formulas kept with the pence added. With the
// partner's work as documents the sheet states it as the documents
// schedule's fee-earner total, which takes the pence there.
class N260ABSplitRows : public N260ABTotals, public ::testing::WithParamInterface<TSplitCase>
{
};

INSTANTIATE_TEST_SUITE_P(N260ABTotals, N260ABSplitRows, ::testing::ValuesIn(SplitCases),
                         [](const ::testing::TestParamInfo<TSplitCase>& I) { return std::string(I.param.Name); });

TEST_P(N260ABSplitRows, TheLargestRowTakesThePenceTheRowsRoundingLeaves)
{
    Template = Q(GetParam().Template);
    // Only the version-2 interim statement shows the documents by fee
    // earner on its profit-costs sheet.
    const bool Documents = GetParam().Documents && Template == Q(V2Interim);
    MakeSplitCase(GetParam().Documents);
    // Exact: 24.63 + 3.3333. The bill: 12.32 + 3.33 for the first party
    // (VAT 3.13), 12.32 for the second (VAT 2.46). The statement's own
    // rows: 24.63 (VAT 4.93) and 3.33 (VAT 0.67), a penny short of profit
    // and a penny over on VAT.
    if (!HasFatalFailure())
        ExpectEngine(Currency::FromRaw(279633), 2797, 559, 8156);
    if (HasFatalFailure())
        return;
    ExportAndCheck(2797, 559, 8156, GetParam().Name);
    if (HasFatalFailure() || IsSkipped())
        return;

    // The partner's row: 0.10 hours at 246.30 is 24.63, and a penny more;
    // its VAT on 24.64 would be 4.93, a penny less. The trainee's row is
    // its own; no other row takes pence.
    kr::TWorkbook Book;
    kr::ReadWorkbookFile(Book, File("xlsx"));
    const kr::TWorksheet& Costs = Book.Sheet(3);
    const int BaseCol = BaseColumn(Costs);
    ASSERT_GT(BaseCol, 2);
    const int VatCol = BaseCol + 1;
    const auto Cell = [](int R, int C) { return kr::CellReference(R, C); };
    int Partner = 0, Trainee = 0, Taking = 0;
    for (int r = 4; r <= 40; ++r) {
        const QString Base = Costs.Value(r, BaseCol).Text();
        const QString Product = Documents ? Q("'Document Schedule'!F")
                                          : Cell(r, BaseCol - 2) + u'*' + Cell(r, BaseCol - 1);
        if (Base.startsWith(Q("=ROUND(") + Product) && Base.endsWith(Q(",2)+0.01")))
            Partner = r;
        if (Base == Q("=ROUND(") + Cell(r, BaseCol - 2) + u'*' + Cell(r, BaseCol - 1) + Q(",2)")
            && Pence(Shown(Costs, r, BaseCol)) == 333)
            Trainee = r;
        for (const QString& F : {Base, Costs.Value(r, VatCol).Text()})
            if (F.contains(Q(",2)+")) || F.contains(Q(",2)-")))
                ++Taking;
    }
    ASSERT_GT(Partner, 0);
    ASSERT_GT(Trainee, 0);
    EXPECT_EQ(Taking, 2) << "the partner's base and VAT alone";
    EXPECT_EQ(Costs.Value(Partner, VatCol).Text(), Q("=ROUND(") + Cell(Partner, BaseCol) + Q("*0.20,2)-0.01"));
    EXPECT_EQ(Pence(Shown(Costs, Partner, BaseCol)), 2464);
    EXPECT_EQ(Pence(Shown(Costs, Partner, VatCol)), 492);
    EXPECT_EQ(Costs.Value(Trainee, VatCol).Text(), Q("=ROUND(") + Cell(Trainee, BaseCol) + Q("*0.20,2)"));
    EXPECT_EQ(Pence(Shown(Costs, Trainee, BaseCol)), 333);
    EXPECT_EQ(Pence(Shown(Costs, Trainee, VatCol)), 67);
    // The RTF's partner row: 24.64 with VAT 4.92 (the documents schedule's
    // own total of the partner's lines stays 24.63).
    QFile Rtf(File("rtf"));
    ASSERT_TRUE(Rtf.open(QIODevice::ReadOnly));
    const QString Text = QString::fromLatin1(Rtf.readAll());
    EXPECT_TRUE(Text.contains(Q("24.64")));
    // (A statement's documents schedule totals the partner's documents as
    // they are.)
    EXPECT_EQ(Text.contains(Q("24.63")), GetParam().Documents);
}

} // namespace
} // namespace kr::test
