// The disbursement report as LibreOffice reads it: the RTF and the workbook
// made from a bill with counsel, an expert and other disbursements (one
// excluded) open and convert to PDF without a word; the PDF text shows the
// headings, lines and totals; the workbook's SUMs, their cached results
// spoilt, come back as the schedules' totals once LibreOffice works them
// out. The pages are kept as PNG pictures in the test output.

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/model/casedetails.h"
#include "core/model/modelclasses.h"
#include "core/work/counsel.h"
#include "core/work/disbursement.h"
#include "core/work/disbursementlist.h"
#include "export/billmodel/ebilltemplates.h"
#include "export/options/exportoptionsclasses.h"
#include "forms/disbreport.h"
#include "forms/formsclasses.h"
#include "forms/reportschedules.h"
#include "forms/tests/reportwritersource.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"
#include "tests/support/utf8.h"
#include "writers/officeconverter.h"
#include "writers/rtfengine.h"
#include "writers/xlsengine.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <iostream>
#include <map>

namespace {

using kr::test::Q;

using Writers = kr::test::TReportWriters;

// Builds a small bill, exports its disbursement report as RTF and as a workbook, and has
// LibreOffice turn both into PDFs whose text is then searched. The bill must be fed into the
// report before either export, and the workbook's cached sums are overwritten before it is saved,
// so the right totals in its PDF can only come from a recalculation. The command-line tools run
// through one helper that waits up to a minute and returns standard output; a tool that can't
// start gives an empty string, which makes the text checks fail.
QString RunTool(const QString& Program, const QStringList& Args)
{
    QProcess P;
    P.start(Program, Args);
    P.waitForFinished(60000);
    return QString::fromUtf8(P.readAllStandardOutput());
}

// The PDF's pages as PNG under test-output/disbreport/<Name>-<n>.png.
void KeepPages(const QString& Pdf, const QString& Name)
{
    const QString Dir =
        qEnvironmentVariable("KARVELL_BINARY_DIR", QStringLiteral(".")) + QStringLiteral("/test-output/disbreport");
    // The folder has to exist first, since pdftoppm writes to the given prefix and makes no
    // directories.
    QDir().mkpath(Dir);
    RunTool(Q("pdftoppm"), {Q("-png"), Q("-r"), Q("80"), Pdf, Dir + QLatin1Char('/') + Name});
    // Picks up whatever PNG in the folder begins with the name, because the page count, and so the
    // numbers pdftoppm adds, is not known here.
    for (const QString& Page : QDir(Dir).entryList({Name + Q("*.png")}, QDir::Files))
        std::cout << "Page: " << (Dir + QLatin1Char('/') + Page).toStdString() << std::endl;
}

TEST(DisbReportInLibreOffice, BothFilesOpenAndTheSumsComeOutAsTheTotals)
{
    kr::TOfficeConverter Converter;
    // Tested before anything is set up, so a machine without LibreOffice skips the test and leaves
    // the current case file alone.
    if (!Converter.IsAvailable())
        GTEST_SKIP() << "LibreOffice is not installed";
    TTestKarvell App;
    TScriptedPrompt Prompt;
    RegisterModelClasses();
    RegisterCaseFileClasses();
    RegisterExportOptionsClasses();
    RegisterFormsClasses();
    TCurrent Cur;
    TCurrent* Previous = InstallCurrent(&Cur);
    Cur.NewFile();
    TBill& Bill = *Cur.Bill();
    // Takes the new bill's first part if it has one and adds a part if not, so the test does not
    // depend on what a new file starts with.
    auto* Part = Bill.Parts()->Count() > 0 ? static_cast<TPart*>(Bill.Parts()->ItemAt(0))
                                           : static_cast<TPart*>(Bill.Parts()->Add(nullptr, -1));
    // Added before the disbursements, so that counsel index 0 below refers to this entry.
    static_cast<TCounsel*>(Bill.Counsel()->Add(nullptr, -1))->SetDescription(Q("Miss Amelia Grey"));
    const auto Disb = [&](const char* Text, int Pence, int VatPence) {
        auto* D = static_cast<TDisbursement*>(Part->MiscDisbs()->Add(nullptr, -1));
        D->SetDescription(Q(Text));
        D->SetAmount(Currency::FromPence(Pence));
        D->SetVAT(Currency::FromPence(VatPence));
        return D;
    };
    // The braces are group marks in RTF; they must be escaped on writing to show up in the PDF
    // text.
    Disb("Brief fee {trial}", 150000, 30000)->SetCounselAssignmentIndex(0);
    Disb("Consultant's report", 80000, 16000)->SetExpertFees(true);
    Disb("Court fee on issue", 45500, 0)->SetExcluded(true);
    // With the excluded court fee this makes the third section's total: 455.00 + 12.34 = 467.34,
    // with VAT of 0.00 + 2.47.
    Disb("Courier to chambers", 1234, 247);

    auto T = CreateExportingTemplate<TDisbursementReport>(Q("Disbursement Report"), Q("Reports"), QString(), true,
                                                          true, false, true, true, QString());
    auto& R = *dynamic_cast<TReport*>(Bill.CaseDetails()->Report());
    R.Clear();
    T->SetTemplateVariables(&R);
    bool NotClaimed = false;
    Bill.AddWorkToReport(NotClaimed, dtFiles);
    TReportSchedules& S = *R.Schedules();

    QTemporaryDir Dir;
    const QString Rtf = Dir.filePath(Q("report.rtf")), Xlsx = Dir.filePath(Q("report.xlsx"));
    // Made before the exports, whose output is read back from its RTF and XLS members.
    Writers W;
    T->RTFExport(&R);
    {
        QFile F(Rtf);
        ASSERT_TRUE(F.open(QIODevice::WriteOnly));
        F.write(W.RTF.RTFBytes());
    }
    T->XLSExport(&R, false);
    // Spoil every cached total: only LibreOffice's own sums can put them
    // right.
    for (int Sheet = 1; Sheet <= W.XLS.Workbook().SheetCount(); ++Sheet) {
        kr::TWorksheet& WS = W.XLS.Workbook().Sheet(Sheet);
        // Walks a copy of the cells, because SetValue writes to the same sheet while the loop
        // runs.
        for (const auto& [At, Cell] : std::map(WS.Cells()))
            if (Cell.Value.Kind() == kr::TXLValueKind::Formula && Cell.Value.Text().startsWith(Q("=SUM(")))
                WS.SetValue(At.first, At.second, kr::TXLValue::Formula(Cell.Value.Text(), kr::TXLValue(-1.0)));
    }
    W.XLS.Save(Xlsx);
    EXPECT_TRUE(Prompt.Messages.isEmpty()) << Prompt.Messages.join(u'|').toStdString();

    // Without this LibreOffice may show the cached results stored in the file, here the spoilt
    // -1.00.
    Converter.SetForceRecalculation(true);
    ASSERT_TRUE(Converter.ToPDF(Rtf, Dir.filePath(Q("report-rtf.pdf"))).Ok);
    ASSERT_TRUE(Converter.ToPDF(Xlsx, Dir.filePath(Q("report-xlsx.pdf"))).Ok);
    // The final dash sends the text to standard output, where RunTool collects it, and -layout
    // keeps the columns of a row on one line.
    const QString RtfText = RunTool(Q("pdftotext"), {Q("-layout"), Dir.filePath(Q("report-rtf.pdf")), Q("-")});
    for (const char* Seen : {"Disbursement Report", "Counsel's Fees", "Expert Fees", "Other Disbursements",
                             "Brief fee {trial}", "Miss Amelia Grey", "Consultant's report", "1500.00", "300.00",
                             "800.00", "160.00", "467.34", "2.47", "Produced by"})
        EXPECT_TRUE(RtfText.contains(Q(Seen))) << Seen << "\n" << RtfText.toStdString();
    const QString SheetText = RunTool(Q("pdftotext"), {Q("-layout"), Dir.filePath(Q("report-xlsx.pdf")), Q("-")});
    // A -1.00 left anywhere means a sum was shown from its cache.
    EXPECT_FALSE(SheetText.contains(Q("-1.00"))) << SheetText.toStdString();
    // The other disbursements' total, the excluded court fee included.
    EXPECT_EQ(S.TotalOtherDisbs(), Currency::FromPence(46734));
    // The workbook's number format groups thousands, so 1,500.00 is sought here where the RTF has
    // 1500.00.
    for (const char* Seen : {"1,500.00", "800.00", "467.34", "160.00", "2.47", "Page 1 of"})
        EXPECT_TRUE(SheetText.contains(Q(Seen))) << Seen << "\n" << SheetText.toStdString();
    KeepPages(Dir.filePath(Q("report-rtf.pdf")), Q("rtf"));
    KeepPages(Dir.filePath(Q("report-xlsx.pdf")), Q("xlsx"));
    // The case file is let go and the earlier current object put back before Cur goes out of
    // scope, so the global does not point at a dead local.
    Cur.SetMyFile(nullptr);
    InstallCurrent(Previous);
}

} // namespace
