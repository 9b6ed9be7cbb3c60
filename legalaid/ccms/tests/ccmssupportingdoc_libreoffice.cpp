// "Create Bill" with the CCMS supporting documentation of a claim of two
// parts, in RTF and in PDF made in the run's one start of LibreOffice: each
// part stands on its own pages, its summary and the claim's total costs
// carry the model's figures, and the claim's reference reads as typed. The
// pages are kept as PNG in the test output.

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
#include "legalaid/ccms/ccmssupportingdoc.h"
#include "legalaid/ccmsschedules.h"
#include "legalaid/claim1.h"
#include "legalaid/export/claimwriter.h"
#include "legalaid/legalaidclasses.h"
#include "tests/support/pdftools.h"
#include "tests/support/testpaths.h"

#include <QtCore/QDir>

namespace {

using kr::test::Q;

using kr::test::PdfPages;
using kr::test::Tool;

// Exports a two-part claim through the engine and compares the text of the PDF with the figures of
// the claim's own schedules. SetUp registers the classes, installs the template, fills the bill
// and sets the export choices; the test then runs the export once and reads the result page by
// page with pdftotext. The expected texts come from the model after the export, so the test checks
// that the document repeats the model and not how the model calculates.
class SupportingDocPDF : public kr::test::ExportRun
{
protected:
    void SetUp() override
    {
        RegisterLegalAidClasses();
        RegisterLegalAidDocumentWriters();
        kr::test::ExportRun::SetUp();
        kr::RegisterCCMSSupportingDocumentationClass();
        TTemplateFunding CLS;
        CLS.CLS = true;
        ASSERT_NE(Engine.InstallExportTemplate(Q("CCMS Supporting Documentation"), Q("TCCMSSupportingDocumentation"),
                                               Q("Legal Aid Forms"), 0, CLS, QString(), QString()),
                  nullptr);
        TBill& Bill = *Cur.Bill();
        auto* Category = static_cast<TCategory*>(Bill.Categories()->Add(nullptr, -1));
        Category->SetDescription(Q("Solicitor"));
        Category->SetCLS(true);
        auto* FE = static_cast<TFeeEarner*>(Bill.FeeEarners()->Add(nullptr, -1));
        FE->SetDescription(Q("Ann Hill"));
        FE->SetInitials(Q("AH"));
        // The fee earner is tied to the Solicitor category by its position in the list, not by its
        // name.
        FE->SetCategoryIndex(0);
        Bill.VAT()->SetEnabled(true);
        // Zero minutes or a zero disbursement means that no such item is added. At the 120 an hour
        // set below, the first part has 75, 130 and 45 minutes, 250 in all or 500.00, and the
        // second 60 and 20 minutes, 80 in all or 160.00. These divide into whole pounds, so no
        // rounding comes into it.
        const struct
        {
            uint8_t Nature;
            int Minutes[3];
            int Disbursement;
        } Parts[] = {{cnpNonFamily, {75, 130, 45}, 80}, {cnpPrivatelaw, {60, 20, 0}, 0}};
        bool First = true;
        for (const auto& Spec : Parts) {
            // A part the bill already has is used for the first entry, so the bill ends with two
            // parts and not three; the test insists on a part count of 2.
            auto* P = First && Bill.Parts()->Count() > 0 ? static_cast<TPart*>(Bill.Parts()->ItemAt(0))
                                                         : static_cast<TPart*>(Bill.Parts()->Add(nullptr, -1));
            First = false;
            P->SetNatureOfProceedings(Spec.Nature);
            // All the part's rates get the same preparation amount, so the price of an item does
            // not depend on which of them applies to it.
            for (int r = 0; r < P->Rates()->Count(); ++r)
                static_cast<TRates*>(P->Rates()->ItemAt(r))->Preparation()->SetAmount(Currency::FromPounds(120));
            P->VAT()->SetEnabled(true);
            P->VAT()->SetAmount(Currency::FromPounds(20));
            for (int Minutes : Spec.Minutes) {
                if (Minutes == 0)
                    continue;
                auto* A = static_cast<TAttendance*>(P->Documents()->Add(nullptr, -1));
                A->SetDescription(Q("Work"));
                A->SetDate(Q("12/3/2019"));
                A->SetRateClass(rcPreparation);
                A->SetFeeEarnerName(Q("Ann Hill"));
                A->SetTime(Minutes);
            }
            if (Spec.Disbursement) {
                auto* D = static_cast<TDisbursement*>(P->MiscDisbs()->Add(nullptr, -1));
                D->SetDescription(Q("Court fee"));
                D->SetAmount(Currency::FromPounds(Spec.Disbursement));
                // A fifth is the 20 % VAT, here 16 on 80. This is a division of whole numbers, so
                // an amount that is not a multiple of 5 would lose its pence.
                D->SetVAT(Currency::FromPounds(Spec.Disbursement / 5));
                D->SetCLS(true);
            }
        }
        TClaim1& C = Claim();
        C.SetFormType(cftCCMS);
        C.SetClaimType(cctLSC);
        // Braces and the backslash are RTF's own control characters. Written unescaped they would
        // open and close groups instead of showing, so the reference on page 1 proves the
        // escaping.
        C.SetClaimRef(Q("Ref {7}\\ B"));
        C.SetSDPricing(true);
        C.SetSDPricingSummary(true);
        C.SetSDGeneralInfo(true);
        Choices()->SetBill(false);
        Choices()->SetCLAIM1(true);
        // The same name under which the template was installed above; the export is started with
        // it as well.
        Choices()->SetCLAIM1Template(Q("CCMS Supporting Documentation"));
        Choices()->SetFileTypeRTF(true);
        Choices()->SetFileTypePDF(true);
    }
    // The cast is dereferenced at once, so the case's CLAIM1 must be a TClaim1.
    TClaim1& Claim() { return *dynamic_cast<TClaim1*>(Cur.Bill()->CaseDetails()->CLAIM1()); }
    // Returns the text of one page, counted from 1. The -layout switch keeps the cells of a table
    // row on one line, and simplified() turns column gaps and line breaks into single spaces, so a
    // row can be looked for as "label net VAT".
    static QString Page(const QString& Pdf, int No)
    {
        return Tool(Q("pdftotext"), {Q("-f"), QString::number(No), Q("-l"), QString::number(No), Q("-layout"), Pdf,
                                     Q("-")})
            .simplified();
    }
};

TEST_F(SupportingDocPDF, EachPartOnItsPagesWithTheModelsSummaryAndTotals)
{
    // Every CCMS question the export asks is answered Yes.
    Prompts.Script({TPromptAnswer::Yes, TPromptAnswer::Yes, TPromptAnswer::Yes, TPromptAnswer::Yes});
    // The export runs between the two batch calls, and the PDF is looked for only after the batch
    // has ended.
    Engine.BeginPDFBatch();
    ASSERT_TRUE(Engine.StartExport(ptNone, edCLAIM1, Q("CCMS Supporting Documentation"), false, dtFiles))
        << Prompts.Messages.join(u'|').toStdString();
    Engine.EndPDFBatch();

    const QString Base = Dir.filePath(Q("Harbour_v_Quay_CCMS_Supporting_Documentation"));
    ASSERT_TRUE(QFile::exists(Base + Q(".rtf"))) << QDir(Dir.path()).entryList().join(u'|').toStdString()
                                                << Prompts.Questions.join(u'|').toStdString()
                                                << Prompts.Messages.join(u'|').toStdString();
    ASSERT_TRUE(QFile::exists(Base + Q(".pdf"))) << QDir(Dir.path()).entryList().join(u'|').toStdString();
    const QString Pdf = Base + Q(".pdf");
    // Five pages is the least that can hold the layout: one for the details, and for each of the
    // two parts at least one for its tables and one for its summary.
    const int Pages = PdfPages(Pdf);
    auto* S = dynamic_cast<TCCMSSchedules*>(Claim().Schedules());
    ASSERT_NE(S, nullptr);
    ASSERT_EQ(S->PartCount(), 2);

    // The claim details, then each part's tables and its summary on pages of
    // its own, then the total costs after the last summary.
    ASSERT_GE(Pages, 5);
    const QString Details = Page(Pdf, 1);
    EXPECT_TRUE(Details.contains(Q("CCMS Supporting Documentation"))) << Details.toStdString();
    EXPECT_TRUE(Details.contains(Q("Provider Claim Reference Ref {7}\\ B"))) << Details.toStdString();
    EXPECT_TRUE(Details.contains(Q("This file contains a claim covering 2 aspects")));
    int Summaries = 0;
    // Page 1 holds the claim details, so the parts are looked for from page 2.
    for (int No = 2; No <= Pages; ++No) {
        const QString Text = Page(Pdf, No);
        EXPECT_FALSE(Text.contains(Q("Claim No. 1")) && Text.contains(Q("Claim No. 2"))) << No;
        // A summary is recognised by opening its page, so one that began lower down would not be
        // counted and the final count would fail.
        if (!Text.startsWith(Q("Summary")))
            continue;
        // Summaries come in the order of the parts. The index passed is the count before the
        // increment, 0 and then 1, while the trace below shows 1 and 2.
        const TCCMSPart* P = S->CCMSPart(Summaries++);
        SCOPED_TRACE(Summaries);
        for (const QString& Row :
             {Q("Hourly Work ") + P->NetHourlyStr() + u' ' + P->HourlyVatStr(),
              Q("Total Profit Costs ") + P->NetProfitStr() + u' ' + P->ProfitVatStr(),
              Q("Other Disbursements ") + P->NetOtherDisbsStr() + u' ' + P->OtherDisbsVatStr(),
              Q("Total ") + P->NetTotalStr() + u' ' + P->TotalVatStr()})
            EXPECT_TRUE(Text.contains(Row)) << Row.toStdString() << "\n" << Text.toStdString();
        // The count has already been raised, so 2 means the last part's summary; the total costs
        // must stand on that same page.
        if (Summaries == 2) {
            // Labels and figures are joined into one text, so they must follow each other in this
            // order with nothing in between.
            const QString Totals = Q("Total Costs Amount VAT Profit Costs ") + S->NetProfitStr() + u' '
                                   + S->ProfitVatStrEx() + Q(" Disbursements ") + S->NetDisbsStrEx() + u' '
                                   + S->DisbsVatStrEx() + Q(" Total ") + S->NetTotalStrEx() + u' '
                                   + S->TOtalVatStrEx();
            EXPECT_TRUE(Text.contains(Totals)) << Totals.toStdString() << "\n" << Text.toStdString();
        }
    }
    // Without this count, pages with no recognised summary would let the loop pass with no figures
    // compared.
    EXPECT_EQ(Summaries, 2);
    // Ties the model to the 80 entered in SetUp, as the page checks only show that page and model
    // agree. Taking five characters ignores whatever precedes the digits.
    EXPECT_EQ(S->CCMSPart(0)->NetOtherDisbsStr().right(5), Q("80.00"));

    const QString Kept = kr::test::BinaryDir() + Q("/test-output/ccmssupportingdoc");
    // Pages left by an earlier run would satisfy the last check, and QFile::copy does not
    // overwrite an existing file.
    QDir(Kept).removeRecursively();
    QDir().mkpath(Kept);
    Tool(Q("pdftoppm"), {Q("-png"), Q("-r"), Q("60"), Pdf, Kept + Q("/page")});
    QFile::copy(Base + Q(".rtf"), Kept + Q("/supporting.rtf"));
    QFile::copy(Pdf, Kept + Q("/supporting.pdf"));
    // pdftoppm pads the page number to the width of the last one, so the first page is page-1
    // below ten pages and page-01 from ten on.
    EXPECT_TRUE(QFile::exists(Kept + Q("/page-1.png")) || QFile::exists(Kept + Q("/page-01.png")));
}

} // namespace
