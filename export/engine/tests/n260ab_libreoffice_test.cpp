// "Create Bill" with the two second-version N260A/N260B statements on a
// generated case file, as word-processor file, PDF and spreadsheet: the
// files open in LibreOffice headless, the PDF shows the statement, and the
// workbook recalculated by LibreOffice gives the schedules' totals in the
// cells the program cached them in. Run alone with `ctest -L libreoffice`.

#include "bench/support/bigbill.h"
#include "export/columnbills/tests/pdfcheck.h"
#include "export/engine/tests/exportfilefixture.h"
#include "forms/breakdown.h"
#include "forms/breakdownschedules.h"
#include "forms/formsclasses.h"
#include "writers/xlsx/xlsxworkbookreader.h"

#include <QtCore/QDir>
#include <QtCore/QFileInfo>

#include <cmath>

namespace {

using kr::test::Q;

double Shown(const kr::TWorksheet& Sheet, int Row, int Col)
{
    const kr::TXLValue V = Sheet.Value(Row, Col);
    const kr::TXLValue& S = V.Kind() == kr::TXLValueKind::Formula ? V.Result() : V;
    return S.Kind() == kr::TXLValueKind::Number ? S.Number() : 0;
}

class N260ABInLibreOffice : public kr::test::ExportRun
{
protected:
    void SetUp() override
    {
        ExportRun::SetUp();
        if (const QString Missing = kr::test::pdf::MissingTools(Converter); !Missing.isEmpty())
            GTEST_SKIP() << Missing.toStdString();
        Converter.SetTimeout(180000);
        RegisterFormsClasses();
        TTemplateFunding Funding;
        Funding.IP = true;
        for (const auto& [Name, Class] : {std::pair{"N260A v2 - Interim Application", "TN260Av2"},
                                          {"N260B v2 - Trial", "TN260Bv2"},
                                          {"N260A - Interim Application", "TN260A"}})
            ASSERT_NE(Engine.InstallExportTemplate(Q(Name), Q(Class), Q("Breakdowns & Statements"), 0, Funding,
                                                   QString(), QString()),
                      nullptr)
                << Name;
        Cur.SetMyFile(kr::bench::MakeBigCaseFile(300));
        Cur.MyFile()->DiskFileProperties()->SetFileNameFull(Dir.filePath(Q("Harbour v Quay.krxd")));
        Choices()->SetBill(false);
        Choices()->SetBreakdown(true);
        Choices()->SetFileTypeRTF(true);
        Choices()->SetFileTypePDF(true);
        Choices()->SetFileTypeXLS(true);
    }
    QString File(const QString& Template, const char* Ext)
    {
        return Dir.filePath(QStringLiteral("Harbour v Quay (%1).%2").arg(Template, Q(Ext)));
    }
    TBreakdownSchedules* Schedules()
    {
        auto* B = dynamic_cast<TBreakdown*>(Cur.Bill()->CaseDetails()->Breakdown());
        return B ? B->Schedules() : nullptr;
    }
    kr::TOfficeConverter Converter;
};

TEST_F(N260ABInLibreOffice, TheSecondVersionsOpenAndGiveTheSchedulesTotals)
{
    for (const char* Template : {"N260A v2 - Interim Application", "N260B v2 - Trial"}) {
        SCOPED_TRACE(Template);
        Engine.BeginPDFBatch();
        QStringList List{Q(Template)};
        ASSERT_TRUE(Engine.DoExportTemplates(List, edBreakdown, false, ptNone))
            << QDir(Dir.path()).entryList().join(Q(", ")).toStdString();
        Engine.EndPDFBatch();
        TBreakdownSchedules* S = Schedules();
        ASSERT_NE(S, nullptr);
        ASSERT_FALSE(S->N260ABProfitSummaryProfit().IsZero()) << "the generated case has profit work";

        const QString Pdf = kr::test::pdf::PdfText(File(Q(Template), "pdf"));
        ASSERT_FALSE(Pdf.isEmpty()) << QDir(Dir.path()).entryList().join(Q(", ")).toStdString();
        EXPECT_TRUE(Pdf.contains(Q(Template).startsWith(u"N260A") ? Q("N260(A) - Interim Application")
                                                                  : Q("N260(b) - Trial")));
        EXPECT_TRUE(Pdf.contains(S->N260ABProfitSummaryProfitStr())) << Pdf.toStdString();
        EXPECT_TRUE(Pdf.contains(S->N260ABGrandTotalStr())) << "the costs summary's grand total";
        EXPECT_TRUE(Pdf.contains(Q("CERTIFICATE AS TO RECOVERY OF VAT")));

        const QString Xlsx = File(Q(Template), "xlsx");
        ASSERT_TRUE(QFile::exists(Xlsx));
        const kr::TOfficeConverter::TResult Printed = Converter.ToPDF(Xlsx, File(Q(Template), "sheets.pdf"));
        ASSERT_TRUE(Printed.Ok) << Printed.Error.toStdString();
        kr::TWorkbook Ours;
        kr::ReadWorkbookFile(Ours, Xlsx);
        Converter.SetForceRecalculation(true);
        const QString Again = Dir.filePath(Q("recalculated.xlsx"));
        const kr::TOfficeConverter::TResult Recalc = Converter.Convert(Xlsx, Again, Q("xlsx"));
        Converter.SetForceRecalculation(false);
        ASSERT_TRUE(Recalc.Ok) << Recalc.Error.toStdString();
        kr::TWorkbook Read;
        kr::ReadWorkbookFile(Read, Again);
        ASSERT_EQ(Read.SheetCount(), 5);
        // Every figure of the profit costs recalculates as cached, and the
        // grand total's cells give the schedules' base and VAT.
        const kr::TWorksheet& Costs = Read.Sheet(3);
        bool BaseFound = false, VatFound = false;
        for (const auto& [At, Cell] : Ours.Sheet(3).Cells()) {
            const double Cached = Shown(Ours.Sheet(3), At.first, At.second);
            EXPECT_NEAR(Shown(Costs, At.first, At.second), Cached, 0.005) << At.first << "," << At.second;
            BaseFound |= std::abs(Cached - S->N260ABProfitSummaryProfit().ToDouble()) < 0.005;
            VatFound |= std::abs(Cached - S->N260ABProfitSummaryVAT().ToDouble()) < 0.005;
        }
        EXPECT_TRUE(BaseFound);
        EXPECT_TRUE(VatFound);
        // The front sheet's costs summary, recalculated, gives the
        // schedules' totals, as cached.
        int Summary = 0;
        for (int r = 1; r <= 40 && !Summary; ++r)
            if (Read.Sheet(1).Value(r, 15).Text() == Q("Costs summary"))
                Summary = r;
        ASSERT_GT(Summary, 0);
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
            EXPECT_EQ(Pence(Shown(Read.Sheet(1), Summary + 1 + i, 16)), Pence(Expected[i])) << "summary row " << i;
            EXPECT_EQ(Pence(Shown(Ours.Sheet(1), Summary + 1 + i, 16)), Pence(Expected[i])) << "cached, row " << i;
        }
        ASSERT_FALSE(S->N260ABDisbsSummaryDisbs().IsZero()) << "the generated case has disbursements";
        // Kept in the test output to be looked at.
        const QString Kept = qEnvironmentVariable("KARVELL_BINARY_DIR", Q(".")) + Q("/test-output/n260ab");
        QDir().mkpath(Kept);
        for (const char* Ext : {"rtf", "xlsx", "pdf", "sheets.pdf"})
        {
            const QString From = File(Q(Template), Ext);
            const QString To = Kept + u'/' + QFileInfo(From).fileName();
            QFile::remove(To);
            QFile::copy(From, To);
        }
        const QString Name = Q(Template).left(4) + (Q(Template).startsWith(u"N260A") ? Q("A") : Q("B"));
        EXPECT_FALSE(kr::test::pdf::KeepPages(File(Q(Template), "pdf"), Q("n260ab"), Name + Q("-rtf")).isEmpty());
        EXPECT_FALSE(kr::test::pdf::KeepPages(File(Q(Template), "sheets.pdf"), Q("n260ab"), Name + Q("-sheets")).isEmpty());
    }
}

TEST_F(N260ABInLibreOffice, AFirstVersionAnEarlierInstallationLeftIsStillWritten)
{
    Choices()->SetFileTypePDF(false);
    Choices()->SetFileTypeXLS(false);
    QStringList List{Q("N260A - Interim Application")};
    Prompts.Script({TPromptAnswer::Yes});
    ASSERT_TRUE(Engine.DoExportTemplates(List, edBreakdown, false, ptNone));
    ASSERT_EQ(Prompts.Questions.size(), 1);
    EXPECT_TRUE(Prompts.Questions.at(0).contains(Q("has been superseded")));
    const QString Rtf = File(Q("N260A - Interim Application"), "rtf");
    ASSERT_TRUE(QFile::exists(Rtf));
    const kr::TOfficeConverter::TResult Pdf = Converter.ToPDF(Rtf, Dir.filePath(Q("first.pdf")));
    ASSERT_TRUE(Pdf.Ok) << Pdf.Error.toStdString();
    const QString Text = kr::test::pdf::PdfText(Dir.filePath(Q("first.pdf")));
    EXPECT_TRUE(Text.contains(Q("Legal Team"), Qt::CaseInsensitive)) << Text.toStdString();
    EXPECT_FALSE(Text.contains(Q("N260(A)"))) << "no statement title on the first version";
}

} // namespace
