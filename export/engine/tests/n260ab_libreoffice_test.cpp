// "Create Bill" with the two second-version N260A/N260B statements on a
// generated case file, as word-processor file, PDF and spreadsheet: the
// files open in LibreOffice headless, the PDF shows the statement, and the
// workbook recalculated by LibreOffice gives the schedules' totals in the
// cells the program cached them in. Every test's files are written and
// converted before the tests run, in one start of LibreOffice for the PDFs
// and one for the recalculations. Run alone with `ctest -L libreoffice`.

#include "bench/support/bigbill.h"
#include "export/columnbills/tests/pdfcheck.h"
#include "export/engine/tests/exportfilefixture.h"
#include "export/engine/tests/keptpdfs.h"
#include "forms/breakdown.h"
#include "forms/breakdownschedules.h"
#include "forms/formsclasses.h"
#include "tests/support/outsidetest.h"
#include "writers/xlsx/xlsxworkbookreader.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QTemporaryDir>

#include <cmath>
#include <map>
#include <memory>
#include <string>

namespace {

using kr::test::Q;

// Gives the number a reader of the sheet sees: a formula cell counts by its stored result, a plain
// number by itself, and text or a blank cell as 0. Two label cells therefore compare as 0 against
// 0, and a zero cannot be told from a missing figure.
double Shown(const kr::TWorksheet& Sheet, int Row, int Col)
{
    // Kept as a named local because S may refer into it on the next line.
    const kr::TXLValue V = Sheet.Value(Row, Col);
    const kr::TXLValue& S = V.Kind() == kr::TXLValueKind::Formula ? V.Result() : V;
    return S.Kind() == kr::TXLValueKind::Number ? S.Number() : 0;
}

// A name's place here is also the number its files carry, 0 or 1; the first version takes 2. The
// names are the keys of FMade as well.
const char* const SecondVersions[] = {"N260A v2 - Interim Application", "N260B v2 - Trial"};
const char* const FirstVersion = "N260A - Interim Application";

// What LibreOffice made of a statement's files: its PDF, the PDF of its
// workbook and the workbook recalculated.
struct TMade
{
    // Empty when both conversions went through. It is filled either when the statement could not
    // be written or, later, when a conversion failed.
    QString Error; // why they were not made
    // The paths are set before anything is converted, so a path alone does not show that the file
    // exists; Error has to be looked at first.
    QString Pdf;
    // Empty for the first version, as is Recalculated: no workbook is kept for it.
    QString Sheets;
    QString Recalculated;
};

// The fixture serves twice: SetUpTestSuite runs it outside a test to write the files for
// LibreOffice, and the tests then run it again and compare. What passes between the two is the
// static FMade and the folder its paths point into.
class N260ABInLibreOffice : public kr::test::ExportRun
{
public:
    // Every test's statements written and converted, before the tests run.
    static void SetUpTestSuite();

protected:
    // The base class comes first because the rest works on its Engine, Cur and Dir. A skip here
    // returns before the case is generated, and googletest then leaves out the test's body.
    void SetUp() override
    {
        ExportRun::SetUp();
        if (const QString Missing = kr::test::pdf::MissingTools(Converter); !Missing.isEmpty())
            GTEST_SKIP() << Missing.toStdString();
        RegisterFormsClasses();
        TTemplateFunding Funding;
        Funding.IP = true;
        // The classes are given by name, so RegisterFormsClasses has to come before these
        // installs.
        for (const auto& [Name, Class] : {std::pair{"N260A v2 - Interim Application", "TN260Av2"},
                                          {"N260B v2 - Trial", "TN260Bv2"},
                                          {"N260A - Interim Application", "TN260A"}})
            ASSERT_NE(Engine.InstallExportTemplate(Q(Name), Q(Class), Q("Breakdowns & Statements"), 0, Funding,
                                                   QString(), QString()),
                      nullptr)
                << Name;
        Cur.SetMyFile(kr::bench::MakeBigCaseFile(300));
        // The file name's stem becomes the start of each exported name, which File builds again
        // below; change both together.
        Cur.MyFile()->DiskFileProperties()->SetFileNameFull(Dir.filePath(Q("Harbour v Quay.krxd")));
        Choices()->SetBill(false);
        Choices()->SetBreakdown(true);
        Choices()->SetFileTypeRTF(true);
        // The PDF type stays off for the tests, which read the PDFs already converted. The run in
        // SetUpTestSuite for the second versions turns it on for itself.
        Choices()->SetFileTypePDF(false);
        Choices()->SetFileTypeXLS(true);
    }
    // The path an export writes to in this fixture's own folder, for example "Harbour v Quay
    // (N260B v2 - Trial).xlsx".
    QString File(const QString& Template, const char* Ext)
    {
        return Dir.filePath(QStringLiteral("Harbour v Quay (%1).%2").arg(Template, Q(Ext)));
    }
    // Null when the case's breakdown is not a TBreakdown, so the caller asserts before using it.
    TBreakdownSchedules* Schedules()
    {
        auto* B = dynamic_cast<TBreakdown*>(Cur.Bill()->CaseDetails()->Breakdown());
        return B ? B->Schedules() : nullptr;
    }
    // What LibreOffice made of the statement of Template.
    static const TMade& Made(const char* Template)
    {
        // Stands for a template with no entry, so that a test fails on a readable Error instead of
        // on empty paths. It is static because a reference to it is returned.
        static const TMade None{Q("the statement's files were not converted"), {}, {}, {}};
        const auto At = FMade.find(Template);
        return At == FMade.end() ? None : At->second;
    }
    kr::TOfficeConverter Converter;

private:
    // The folder belongs to the suite, not to one fixture object: the fixtures that write the
    // files are gone by the time the tests read them.
    static inline std::unique_ptr<QTemporaryDir> FDocuments;
    static inline std::map<std::string, TMade> FMade;
};

// Works in three stages: the statements are exported and copied into FDocuments, Keep records
// names for those written, and the lists go to LibreOffice in two calls. Failures are stored in
// FMade rather than raised, so each test reports its own statement's error.
void N260ABInLibreOffice::SetUpTestSuite()
{
    FDocuments = std::make_unique<QTemporaryDir>();
    FMade.clear();
    kr::TOfficeConverter Converter;
    // FMade stays empty here. With tools missing the tests skip themselves; with no folder they
    // fail on the Error of None.
    if (!kr::test::pdf::MissingTools(Converter).isEmpty() || !FDocuments->isValid())
        return;
    // Each statement's files under a name of its own: "<n>.rtf", the
    // document the engine kept for its PDF, and "<n> sheets.xlsx".
    QStringList ToPrint, Printed, Workbooks, Recalculated;
    std::vector<std::string> Written;
    const auto Keep = [&](const char* Template, int Index, bool Sheets, const QString& Failed) {
        // The entry is created even for a failure, so that Made finds the reason. A failed
        // statement returns before the lists, which keeps a file that may not exist out of the
        // shared conversion.
        TMade& M = FMade[Template];
        if (!Failed.isEmpty()) {
            M.Error = Q("the statement was not written: ") + Failed;
            return;
        }
        const QString Base = FDocuments->filePath(QString::number(Index));
        ToPrint << Base + Q(".rtf");
        // Source and target are added together because ConvertEach gets them as two lists matched
        // by position. Statement 0 gives "0.rtf" to "0.pdf", then "0 sheets.xlsx" to "0
        // sheets.pdf" and to "0 recalculated.xlsx".
        Printed << (M.Pdf = Base + Q(".pdf"));
        if (Sheets) {
            ToPrint << Base + Q(" sheets.xlsx");
            Printed << (M.Sheets = Base + Q(" sheets.pdf"));
            Workbooks << Base + Q(" sheets.xlsx");
            Recalculated << (M.Recalculated = Base + Q(" recalculated.xlsx"));
        }
        Written.push_back(Template);
    };
    // The second versions one after the other, as the test writes them.
    QString Failed = kr::test::RunOutsideATest<N260ABInLibreOffice>({[&](N260ABInLibreOffice& T) {
        T.Choices()->SetFileTypePDF(true);
        for (int i = 0; i < 2; ++i) {
            QStringList List{Q(SecondVersions[i])};
            // Begun before the export so that the document for the PDF is kept and can be taken as
            // "0.rtf" or "1.rtf"; its conversion waits for the shared run below.
            T.Engine.BeginPDFBatch();
            ASSERT_TRUE(T.Engine.DoExportTemplates(List, edBreakdown, false, ptNone));
            const QString Base = FDocuments->filePath(QString::number(i));
            ASSERT_TRUE(kr::test::TakeKeptPDFs(T.Engine, {Base + Q(".rtf")}));
            ASSERT_TRUE(QFile::copy(T.File(List[0], "xlsx"), Base + Q(" sheets.xlsx")));
        }
    }});
    // Both second versions come from one run, so a failure in either marks both as not written.
    for (int i = 0; i < 2; ++i)
        Keep(SecondVersions[i], i, true, Failed);
    // A run of its own, so that trouble with the first version leaves the second versions' files
    // usable. Its exported RTF is itself the document to print.
    Failed = kr::test::RunOutsideATest<N260ABInLibreOffice>({[&](N260ABInLibreOffice& T) {
        T.Choices()->SetFileTypeXLS(false);
        QStringList List{Q(FirstVersion)};
        // Exporting a superseded template asks a question first; the answer has to be scripted
        // before the export.
        T.Prompts.Script({TPromptAnswer::Yes});
        ASSERT_TRUE(T.Engine.DoExportTemplates(List, edBreakdown, false, ptNone));
        ASSERT_TRUE(QFile::copy(T.File(List[0], "rtf"), FDocuments->filePath(Q("2.rtf"))));
    }});
    Keep(FirstVersion, 2, false, Failed);
    if (Written.empty())
        return;
    Converter.SetTimeout(180000);
    const kr::TOfficeConverter::TResult Pdfs = Converter.ConvertEach(ToPrint, Printed, Q("pdf"));
    // Set after the PDFs are made, so it applies to the workbook pass alone.
    Converter.SetForceRecalculation(true);
    const kr::TOfficeConverter::TResult Recalc =
        Workbooks.isEmpty() ? kr::TOfficeConverter::TResult{true, {}, false}
                            : Converter.ConvertEach(Workbooks, Recalculated, Q("xlsx"));
    for (const std::string& Template : Written) {
        TMade& M = FMade[Template];
        // One result covers the whole batch, so a failed conversion is noted on each statement
        // that was written.
        if (!Pdfs.Ok)
            M.Error += Q("the PDFs were not made: ") + Pdfs.Error + u'\n';
        if (!Recalc.Ok && !M.Recalculated.isEmpty())
            M.Error += Q("the workbooks were not recalculated: ") + Recalc.Error;
    }
}

// Exports each statement again in the test's own folder, for the schedules and cached cells, and
// reads LibreOffice's results from the suite's files. The two agree only while
// MakeBigCaseFile(300) generates the same case each time.
TEST_F(N260ABInLibreOffice, TheSecondVersionsOpenAndGiveTheSchedulesTotals)
{
    for (const char* Template : SecondVersions) {
        SCOPED_TRACE(Template);
        QStringList List{Q(Template)};
        ASSERT_TRUE(Engine.DoExportTemplates(List, edBreakdown, false, ptNone))
            << QDir(Dir.path()).entryList().join(Q(", ")).toStdString();
        TBreakdownSchedules* S = Schedules();
        ASSERT_NE(S, nullptr);
        // A zero profit would make the search below meaningless, since Shown gives 0 for a label
        // and any label would then match.
        ASSERT_FALSE(S->N260ABProfitSummaryProfit().IsZero()) << "the generated case has profit work";

        // LibreOffice's PDFs and recalculation of the same statement's files.
        const TMade& Made = N260ABInLibreOffice::Made(Template);
        ASSERT_TRUE(Made.Error.isEmpty()) << Made.Error.toStdString();
        const QString Pdf = kr::test::pdf::PdfText(Made.Pdf);
        ASSERT_FALSE(Pdf.isEmpty()) << QDir(Dir.path()).entryList().join(Q(", ")).toStdString();
        EXPECT_TRUE(Pdf.contains(Q(Template).startsWith(u"N260A") ? Q("N260(A) - Interim Application")
                                                                  : Q("N260(b) - Trial")));
        EXPECT_TRUE(Pdf.contains(S->N260ABProfitSummaryProfitStr())) << Pdf.toStdString();
        EXPECT_TRUE(Pdf.contains(S->N260ABGrandTotalStr())) << "the costs summary's grand total";
        EXPECT_TRUE(Pdf.contains(Q("CERTIFICATE AS TO RECOVERY OF VAT")));

        const QString Xlsx = File(Q(Template), "xlsx");
        ASSERT_TRUE(QFile::exists(Xlsx));
        ASSERT_TRUE(QFile::exists(Made.Sheets));
        kr::TWorkbook Ours;
        kr::ReadWorkbookFile(Ours, Xlsx);
        kr::TWorkbook Read;
        kr::ReadWorkbookFile(Read, Made.Recalculated);
        // Asserted because sheets 1 and 3 are read by index next.
        ASSERT_EQ(Read.SheetCount(), 5);
        // Every figure of the profit costs recalculates as cached, and the
        // grand total's cells give the schedules' base and VAT.
        const kr::TWorksheet& Costs = Read.Sheet(3);
        bool BaseFound = false, VatFound = false;
        for (const auto& [At, Cell] : Ours.Sheet(3).Cells()) {
            const double Cached = Shown(Ours.Sheet(3), At.first, At.second);
            // The tolerance is half a penny: 1234.504 passes against a cached 1234.50, while
            // 1234.51 does not.
            EXPECT_NEAR(Shown(Costs, At.first, At.second), Cached, 0.005) << At.first << "," << At.second;
            BaseFound |= std::abs(Cached - S->N260ABProfitSummaryProfit().ToDouble()) < 0.005;
            VatFound |= std::abs(Cached - S->N260ABProfitSummaryVAT().ToDouble()) < 0.005;
        }
        EXPECT_TRUE(BaseFound);
        EXPECT_TRUE(VatFound);
        // The front sheet's costs summary, recalculated, gives the
        // schedules' totals, as cached.
        int Summary = 0;
        // Rows count from 1, which leaves 0 free to mean not found; the loop stops at the first
        // match.
        for (int r = 1; r <= 40 && !Summary; ++r)
            if (Read.Sheet(1).Value(r, 15).Text() == Q("Costs summary"))
                Summary = r;
        ASSERT_GT(Summary, 0);
        // The order is that of the rows under the heading. With the heading in row 20, profit
        // costs are in row 21 and the grand total in row 27.
        const double Expected[] = {S->N260ABProfitSummaryProfit().ToDouble(),
                                   S->N260ABCounselSummaryCounsel().ToDouble(),
                                   S->N260ABDisbsSummaryDisbs().ToDouble(),
                                   S->N260ABProfitSummaryVAT().ToDouble(),
                                   S->N260ABCounselSummaryVAT().ToDouble(),
                                   S->N260ABDisbsSummaryVAT().ToDouble(),
                                   S->N260ABGrandTotal().ToDouble()};
        // To the penny, as the statement's own texts print them.
        const auto Pence = [](double Pounds) { return std::llround(Pounds * 100); };
        for (int i = 0; i < 7; ++i) {
            // Compared as whole pence, rounded: 0.29 times 100 is a little under 29 in a double,
            // and cutting it off would give 28.
            EXPECT_EQ(Pence(Shown(Read.Sheet(1), Summary + 1 + i, 16)), Pence(Expected[i])) << "summary row " << i;
            EXPECT_EQ(Pence(Shown(Ours.Sheet(1), Summary + 1 + i, 16)), Pence(Expected[i])) << "cached, row " << i;
        }
        ASSERT_FALSE(S->N260ABDisbsSummaryDisbs().IsZero()) << "the generated case has disbursements";
        // Kept in the test output to be looked at.
        const QString Kept = qEnvironmentVariable("KARVELL_BINARY_DIR", Q(".")) + Q("/test-output/n260ab");
        QDir().mkpath(Kept);
        // The ending "sheets.pdf" keeps the workbook's PDF from overwriting the statement's own.
        for (const auto& [Ext, From] : {std::pair{"rtf", File(Q(Template), "rtf")}, std::pair{"xlsx", Xlsx},
                                        std::pair{"pdf", Made.Pdf}, std::pair{"sheets.pdf", Made.Sheets}}) {
            const QString To = Kept + u'/' + QFileInfo(File(Q(Template), Ext)).fileName();
            // QFile::copy does not replace an existing file, so an earlier run's copy has to go
            // first.
            QFile::remove(To);
            QFile::copy(From, To);
        }
        // The first four characters and a letter give "N260A" or "N260B".
        const QString Name = Q(Template).left(4) + (Q(Template).startsWith(u"N260A") ? Q("A") : Q("B"));
        EXPECT_FALSE(kr::test::pdf::KeepPages(Made.Pdf, Q("n260ab"), Name + Q("-rtf")).isEmpty());
        EXPECT_FALSE(kr::test::pdf::KeepPages(Made.Sheets, Q("n260ab"), Name + Q("-sheets")).isEmpty());
    }
}

TEST_F(N260ABInLibreOffice, AFirstVersionAnEarlierInstallationLeftIsStillWritten)
{
    Choices()->SetFileTypeXLS(false);
    QStringList List{Q(FirstVersion)};
    Prompts.Script({TPromptAnswer::Yes});
    ASSERT_TRUE(Engine.DoExportTemplates(List, edBreakdown, false, ptNone));
    // Asserted before at(0), which needs an entry to read.
    ASSERT_EQ(Prompts.Questions.size(), 1);
    EXPECT_TRUE(Prompts.Questions.at(0).contains(Q("has been superseded")));
    const QString Rtf = File(Q(FirstVersion), "rtf");
    ASSERT_TRUE(QFile::exists(Rtf));
    const TMade& Made = N260ABInLibreOffice::Made(FirstVersion);
    ASSERT_TRUE(Made.Error.isEmpty()) << Made.Error.toStdString();
    const QString Text = kr::test::pdf::PdfText(Made.Pdf);
    EXPECT_TRUE(Text.contains(Q("Legal Team"), Qt::CaseInsensitive)) << Text.toStdString();
    // This title is what the N260A second version's PDF is checked for. The check for "Legal Team"
    // above matters here, because an empty text would pass this line.
    EXPECT_FALSE(Text.contains(Q("N260(A)"))) << "no statement title on the first version";
}

} // namespace
