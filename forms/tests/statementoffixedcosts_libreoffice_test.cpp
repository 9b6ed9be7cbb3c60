// The statement of fixed costs through LibreOffice headless: the RTF and
// the workbook open and print, and the workbook recalculated on loading
// gives the schedules' total in Section A's and Section B's total cells,
// the values the program cached there. Run alone with `ctest -L libreoffice`.

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/calc/fixedcosts.h"
#include "core/casefile/current.h"
#include "core/casefile/file.h"
#include "core/model/casedetails.h"
#include "core/model/modelclasses.h"
#include "core/work/disbursement.h"
#include "core/work/disbursementlist.h"
#include "core/work/vat.h"
#include "export/billmodel/billmodelclasses.h"
#include "export/options/exportoptionsclasses.h"
#include "forms/breakdown.h"
#include "forms/breakdownschedules.h"
#include "forms/formsclasses.h"
#include "forms/statementoffixedcosts.h"
#include "forms/tests/reportwritersource.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"
#include "writers/officeconverter.h"
#include "writers/xlsx/xlsxworkbookreader.h"

#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>

namespace {

// Gives the number a cell displays. For a formula that is the result stored with it, so the same
// helper reads the program's cached totals and LibreOffice's recalculated ones. Text, an empty
// cell or a formula with a non-numeric result counts as 0, which then fails against the expected
// total.
double Shown(const kr::TWorksheet& Sheet, int Row, int Col)
{
    const kr::TXLValue V = Sheet.Value(Row, Col);
    const kr::TXLValue& S = V.Kind() == kr::TXLValueKind::Formula ? V.Result() : V;
    return S.Kind() == kr::TXLValueKind::Number ? S.Number() : 0;
}

// Finds a label by exact match in column 1 of rows 1 to 199 and gives the first hit, or -1, which
// the ASSERT_GT checks catch before the row is used.
int RowOf(const kr::TWorksheet& Sheet, const QString& Text)
{
    for (int r = 1; r < 200; ++r)
        if (Sheet.Value(r, 1).Text() == Text)
            return r;
    return -1;
}

TEST(FixedCostsLibreOffice, TheRecalculatedTotalsAreTheSchedulesTotal)
{
    kr::TOfficeConverter Converter;
    if (!Converter.IsAvailable())
        GTEST_SKIP() << "LibreOffice is not installed";
    Converter.SetTimeout(180000);
    TTestKarvell App;
    TScriptedPrompt Prompt;
    RegisterModelClasses();
    RegisterCaseFileClasses();
    RegisterExportOptionsClasses();
    RegisterBillModelClasses();
    RegisterFormsClasses();
    TCurrent Cur;
    TCurrent* Previous = InstallCurrent(&Cur);
    Cur.NewFile();
    TBill& Bill = *Cur.Bill();
    // Takes the new file's first part if there is one and adds one otherwise, since both the VAT
    // rate and the disbursements hang on a part.
    auto* Part = Bill.Parts()->Count() > 0 ? static_cast<TPart*>(Bill.Parts()->ItemAt(0))
                                           : static_cast<TPart*>(Bill.Parts()->Add(nullptr, -1));
    Bill.VAT()->SetEnabled(true);
    Part->VAT()->SetEnabled(true);
    Part->VAT()->SetAmount(Currency::FromPounds(20));
    auto* B = dynamic_cast<TBreakdown*>(Bill.CaseDetails()->Breakdown());
    TFixedCosts& FC = *B->FixedCosts();
    FC.SetTrack(fctIntermediateTrack);
    // The raw value counts ten-thousandths, so this amount has four decimals. If a sum were
    // rounded to pence on its way to a cell, 1,234.5678 would become 1,234.57, an error of 0.0022
    // and well outside the tolerance used below.
    FC.SetStageAmount(Currency::FromRaw(12345678)); // 1,234.5678
    FC.SetStatementOfCase(true);
    FC.SetStatementOfCaseAmount(Currency::FromPounds(300));
    FC.SetAdditionalClaimants(2);
    FC.SetLondonWeighting(true);
    FC.SetLondonWeightingOnAdditionalClaimants(true);
    FC.SetLondonWeightingSubtotal(true);
    // Braces are control characters in RTF and the text spans two lines, so the files LibreOffice
    // opens include escaped text and a narrative of more than one line.
    Bill.SetNarrative(QStringLiteral("The claim {settled}\r\nbefore trial."));
    // One ordinary disbursement and one court fee, so that both of those blocks add to the total.
    for (const auto& [Pounds, Court] : {std::pair{150, false}, std::pair{332, true}}) {
        auto* D = static_cast<TDisbursement*>(Part->MiscDisbs()->Add(nullptr, -1));
        D->SetDescription(QStringLiteral("Fee of %1").arg(Pounds));
        D->SetAmount(Currency::FromPounds(Pounds));
        D->SetCourtFees(Court);
    }
    kr::test::TReportWriters Writers;
    auto T = CreateExportingTemplate<TStatementOfFixedCostsTemplate>(
        QStringLiteral("Statement of Fixed Costs (Precedent U)"), QString(), QString(), false, true, false, false,
        false, QString());
    B->Clear();
    T->SetTemplateVariables(B);
    Bill.CommitExportParts(bekBreakdown, false, false, true);
    bool NotClaimed = false;
    Bill.AddWorkToBreakdown(NotClaimed, dtFiles);
    // Read only after AddWorkToBreakdown has filled the schedules. It is the one expected figure
    // for both workbooks and both sections.
    const double Total = B->Schedules()->FRCTotal().ToDouble();
    T->XLSExport(B, false);
    T->ApplyFontSettings();
    T->RTFExport(B);

    QTemporaryDir Dir;
    // KARVELL_KEEP_OUTPUT keeps the files, to look at the pages.
    Dir.setAutoRemove(qEnvironmentVariableIsEmpty("KARVELL_KEEP_OUTPUT"));
    if (!Dir.autoRemove())
        std::printf("files kept in %s\n", qPrintable(Dir.path()));
    const QString Rtf = Dir.filePath(QStringLiteral("statement.rtf"));
    {
        // The inner scope closes the file, so its bytes are on disk before LibreOffice is asked to
        // open it.
        QFile F(Rtf);
        ASSERT_TRUE(F.open(QIODevice::WriteOnly));
        F.write(Writers.RTF.RTFBytes());
    }
    const kr::TOfficeConverter::TResult RtfPdf = Converter.ToPDF(Rtf, Dir.filePath(QStringLiteral("statement.pdf")));
    ASSERT_TRUE(RtfPdf.Ok) << RtfPdf.Error.toStdString();
    const QString Written = Dir.filePath(QStringLiteral("statement.xlsx"));
    Writers.XLS.Save(Written);
    const kr::TOfficeConverter::TResult Pdf = Converter.ToPDF(Written, Dir.filePath(QStringLiteral("book.pdf")));
    ASSERT_TRUE(Pdf.Ok) << Pdf.Error.toStdString();

    // Without a forced recalculation LibreOffice may keep the results stored in the workbook, and
    // the comparison would only show the program agreeing with itself. It is switched on after the
    // two PDF conversions, so it bears only on the xlsx made next.
    Converter.SetForceRecalculation(true);
    const QString Again = Dir.filePath(QStringLiteral("recalculated.xlsx"));
    const kr::TOfficeConverter::TResult Recalc = Converter.Convert(Written, Again, QStringLiteral("xlsx"));
    ASSERT_TRUE(Recalc.Ok) << Recalc.Error.toStdString();
    kr::TWorkbook Read;
    kr::ReadWorkbookFile(Read, Again);
    ASSERT_EQ(Read.SheetCount(), 3);
    const kr::TWorkbook& Ours = Writers.XLS.Workbook();
    // The same checks run on the workbook in memory, with the program's cached results, and on the
    // one LibreOffice saved. The cast gives both list entries one type, which the braced list
    // needs.
    for (const kr::TWorkbook* Book : {&Ours, static_cast<const kr::TWorkbook*>(&Read)}) {
        const int A = RowOf(Book->Sheet(1), QStringLiteral("Total costs claimed"));
        const int Bt = RowOf(Book->Sheet(2), QStringLiteral("Total:"));
        ASSERT_GT(A, 0);
        ASSERT_GT(Bt, 0);
        // The tolerance is half of the fourth decimal place, so it absorbs floating-point noise
        // but not a difference of one Currency step.
        EXPECT_NEAR(Shown(Book->Sheet(1), A, 6), Total, 0.00005);
        EXPECT_NEAR(Shown(Book->Sheet(2), Bt, 2), Total, 0.00005);
    }
    InstallCurrent(Previous);
}

} // namespace
