// "Create Bill" with the CLAIM 1 form, versions 18 and 17, in RTF and PDF
// made in one start of LibreOffice: the PDFs have the form's pages, page 8
// states the claim's totals as the schedules have them, data text stands as
// typed, and the totals file passes its schema.

#include "export/engine/exportwizardoptions.h"
#include "export/engine/tests/exportfilefixture.h"

#include "core/bill/part.h"
#include "core/model/category.h"
#include "core/model/rates.h"
#include "core/work/attendance.h"
#include "core/work/attlist.h"
#include "core/work/disbursement.h"
#include "core/work/disbursementlist.h"
#include "core/work/feeearner.h"
#include "core/work/vat.h"
#include "legalaid/claim1.h"
#include "legalaid/claim1schedules.h"
#include "legalaid/claimforms/claim1template.h"
#include "legalaid/export/claimwriter.h"
#include "legalaid/legalaidclasses.h"
#include "tests/support/pdftools.h"
#include "tests/support/testpaths.h"

#include <QtCore/QDir>

namespace {

using kr::test::PdfPages;
using kr::test::Q;
using kr::test::Tool;

// Sets up a case with one part of solicitor's work at 20 per cent VAT and a CLAIM 1 to be exported
// as RTF and PDF. A test may add to the bill first, then calls ExportBoth, which writes one set of
// files for each form version into the run's folder. The expected figures are read from the
// claim's own schedules, so the tests compare the printed form with the model and hold no sums of
// their own.
class Claim1FormPDF : public kr::test::ExportRun
{
protected:
    void SetUp() override
    {
        RegisterLegalAidClasses();
        RegisterLegalAidDocumentWriters();
        kr::test::ExportRun::SetUp();
        kr::RegisterClaimFormsClasses();
        TTemplateFunding CLS;
        CLS.CLS = true;
        // The braces deduce pairs of const char*, so literals of different lengths can share one
        // list. If an install gives null, ASSERT_NE leaves SetUp here, and GoogleTest then does
        // not run the test's body.
        for (const auto& [Name, Class] : {std::pair{"CLAIM1 v18", "TClaim1v18"}, std::pair{"CLAIM1 v17", "TClaim1v17"}})
            ASSERT_NE(Engine.InstallExportTemplate(Q(Name), Q(Class), Q("Legal Aid Forms"), 0, CLS, QString(), QString()),
                      nullptr);
        TBill& Bill = *Cur.Bill();
        auto* Category = static_cast<TCategory*>(Bill.Categories()->Add(nullptr, -1));
        Category->SetDescription(Q("Solicitor"));
        Category->SetCLS(true);
        auto* FE = static_cast<TFeeEarner*>(Bill.FeeEarners()->Add(nullptr, -1));
        FE->SetDescription(Q("Ann Hill"));
        FE->SetCategoryIndex(0);
        Bill.VAT()->SetEnabled(true);
        // A part the bill already has is used again, so that no empty part stands beside the one
        // with the work.
        auto* P = Bill.Parts()->Count() > 0 ? static_cast<TPart*>(Bill.Parts()->ItemAt(0))
                                            : static_cast<TPart*>(Bill.Parts()->Add(nullptr, -1));
        // Every rate row gets the same 120 pounds for preparation, so it makes no difference which
        // row the work below falls under.
        for (int r = 0; r < P->Rates()->Count(); ++r)
            static_cast<TRates*>(P->Rates()->ItemAt(r))->Preparation()->SetAmount(Currency::FromPounds(120));
        P->VAT()->SetEnabled(true);
        // The amount is a percentage, as the 5 for the "five per cent" work in the second test
        // shows.
        P->VAT()->SetAmount(Currency::FromPounds(20));
        // By plain arithmetic the 75, 130 and 45 minutes make 250, which at 120 pounds an hour is
        // 150 + 260 + 90 = 500 pounds, with 100 pounds of VAT. The tests do not use this sum; they
        // ask the schedules.
        const struct
        {
            const char* Work;
            int Minutes;
        } Lines[] = {{"Attending client", 75}, {"Drafting statement", 130}, {"Perusing papers", 45}};
        for (const auto& L : Lines) {
            auto* A = static_cast<TAttendance*>(P->Documents()->Add(nullptr, -1));
            A->SetDescription(Q(L.Work));
            A->SetDate(Q("12/3/2019"));
            A->SetRateClass(rcPreparation);
            A->SetFeeEarnerName(Q("Ann Hill"));
            A->SetTime(L.Minutes);
        }
        TClaim1& C = Claim();
        C.SetClaimType(cctLSC);
        // Braces and the backslash are RTF's own control characters. Written unescaped they would
        // vanish or upset the document, which the search on page 10 would show.
        C.SetDebtorAddress(Q("Flat {3}\\ Main"));
        C.SetCertificationName(Q("Ann Hill"));
        // The bill's own document is switched off, which leaves the CLAIM 1 form as the one chosen
        // here.
        Choices()->SetBill(false);
        Choices()->SetCLAIM1(true);
        Choices()->SetFileTypeRTF(true);
        Choices()->SetFileTypePDF(true);
        Engine.WizardOptions().SetXMLTotals(true);
    }
    // Refers to the claim inside the open case's bill, so what a test sets through it is what the
    // export reads.
    TClaim1& Claim() { return *dynamic_cast<TClaim1*>(Cur.Bill()->CaseDetails()->CLAIM1()); }
    // Both versions exported in one batch of PDFs.
    void ExportBoth()
    {
        // The exports run between the batch's begin and end, and the callers look for the PDFs
        // only after the end. The function returns void because the ASSERT macros need it.
        Engine.BeginPDFBatch();
        for (const char* Name : {"CLAIM1 v18", "CLAIM1 v17"}) {
            Choices()->SetCLAIM1Template(Q(Name));
            ASSERT_TRUE(Engine.StartExport(ptNone, edCLAIM1, Q(Name), false, dtFiles))
                << Prompts.Messages.join(u'|').toStdString();
        }
        Engine.EndPDFBatch();
    }
    // The case's name comes first and the template's name in brackets, for example "Harbour v Quay
    // (CLAIM1 v18).pdf".
    QString PDF(const char* Name) const { return Dir.filePath(Q("Harbour v Quay (%1).pdf").arg(Q(Name))); }
};

TEST_F(Claim1FormPDF, BothVersionsGiveTheFormsPagesWithTheClaimsTotals)
{
    ExportBoth();

    const TClaim1Schedules& S = *Claim().Schedules();
    // An empty string is found in any text, so without a figure here the searches below would pass
    // and prove nothing.
    ASSERT_FALSE(S.NetProfitStr().isEmpty());
    // Version 17 ends its tenth page with a page break, which LibreOffice
    // does not follow with an empty page.
    for (const auto& [Name, Pages] : {std::pair{"CLAIM1 v18", 10}, std::pair{"CLAIM1 v17", 10}}) {
        SCOPED_TRACE(Name);
        const QString Base = Dir.filePath(Q("Harbour v Quay (%1)").arg(Q(Name)));
        ASSERT_TRUE(QFile::exists(Base + Q(".rtf")));
        ASSERT_TRUE(QFile::exists(Base + Q(".pdf"))) << QDir(Dir.path()).entryList().join(u'|').toStdString();
        EXPECT_EQ(PdfPages(Base + Q(".pdf")), Pages);
        // The same number after -f and -l picks out one page, -layout keeps a table row's cells on
        // one line, and the closing dash sends the text to standard output, where Tool collects
        // it.
        const QString Page8 = Tool(Q("pdftotext"), {Q("-f"), Q("8"), Q("-l"), Q("8"), Q("-layout"), Base + Q(".pdf"), Q("-")});
        // Runs of spaces and line ends become single spaces, so a label and its figures can be
        // looked for as one phrase whatever the column widths.
        const QString Totals = Page8.simplified();
        for (const QString& Figure : {S.NetProfitStr(), S.ProfitVatStrEx(), S.NetTotalStrEx(), S.GrandTotalStrEx()})
            EXPECT_TRUE(Totals.contains(Figure)) << Figure.toStdString() << "\n" << Page8.toStdString();
        // The label and both figures must follow each other. This ties them to the profit costs
        // row, where the loop above only shows that they are somewhere on the page.
        EXPECT_TRUE(Totals.contains(Q("Profit costs ") + S.NetProfitStr() + u' ' + S.ProfitVatStrEx()))
            << Page8.toStdString();
        EXPECT_TRUE(Totals.contains(Q("Grand Total (NET + VAT) ") + S.GrandTotalStrEx())) << Page8.toStdString();
        const QString Page10 = Tool(Q("pdftotext"), {Q("-f"), Q("10"), Q("-l"), Q("10"), Base + Q(".pdf"), Q("-")});
        EXPECT_TRUE(Page10.contains(Q("Flat {3}\\ Main"))) << Page10.toStdString();
        // With no page range the whole form is read.
        EXPECT_FALSE(Tool(Q("pdftotext"), {Base + Q(".pdf"), Q("-")}).contains(Q("true")))
            << "a ticked box shows no word";
        const QString TotalsFile = Base + Q(" Totals.xml");
        // A totals file is checked whenever there is one. Only version 18 is required to have it,
        // by the last line of the test.
        if (QFile::exists(TotalsFile)) {
            const QString Said = Tool(Q("xmllint"), {Q("--noout"), Q("--nonet"), Q("--schema"),
                                                   kr::test::SourceDir() + Q("/legalaid/claim1totals.xsd"), TotalsFile});
            // xmllint reports "validates" or "fails to validate" on its error stream, which is why
            // Tool returns both streams. The final "s" tells the two apart.
            EXPECT_TRUE(Said.contains(Q("validates"))) << Said.toStdString();
        }
    }
    EXPECT_TRUE(QFile::exists(Dir.filePath(Q("Harbour v Quay (CLAIM1 v18) Totals.xml"))));
}

TEST_F(Claim1FormPDF, AClaimAtTwoVatRatesEndsWithTheAddendumsPage)
{
    // A second part with its own rate: 60 minutes at 120 pounds is 120 pounds, bearing 6 pounds of
    // VAT at 5 per cent, beside the fixture's part at 20 per cent.
    auto* P = static_cast<TPart*>(Cur.Bill()->Parts()->Add(nullptr, -1));
    for (int r = 0; r < P->Rates()->Count(); ++r)
        static_cast<TRates*>(P->Rates()->ItemAt(r))->Preparation()->SetAmount(Currency::FromPounds(120));
    P->VAT()->SetEnabled(true);
    P->VAT()->SetAmount(Currency::FromPounds(5));
    auto* A = static_cast<TAttendance*>(P->Documents()->Add(nullptr, -1));
    A->SetDescription(Q("Attending at five per cent"));
    A->SetDate(Q("14/3/2019"));
    A->SetRateClass(rcPreparation);
    A->SetFeeEarnerName(Q("Ann Hill"));
    A->SetTime(60);
    ExportBoth();
    ASSERT_TRUE(Claim().Schedules()->VATAddendum());
    // The form's ten pages and one for the addendum.
    EXPECT_EQ(PdfPages(PDF("CLAIM1 v18")), 11);
    // The page break that ends version 17's tenth page and the addendum's
    // are one: two with nothing between would leave a page blank.
    EXPECT_EQ(PdfPages(PDF("CLAIM1 v17")), 11);
    for (const char* Name : {"CLAIM1 v18", "CLAIM1 v17"}) {
        // Starting at the last page and giving no -l reads to the end of the document, which is
        // that page alone.
        const QString Last = Tool(Q("pdftotext"), {Q("-f"), Q("%1").arg(PdfPages(PDF(Name))), PDF(Name), Q("-")});
        EXPECT_TRUE(Last.contains(Q("VAT Breakdown"))) << Name << Last.toStdString();
        EXPECT_TRUE(Last.contains(Q("Profit Costs VAT Rate % VAT Amount")) || Last.contains(Q("VAT Rate %")));
    }
}

} // namespace
