// "Create Bill" with the CLAIM 1A form, version 9, in RTF and PDF made in
// one start of LibreOffice: one form for each aspect of the claim and none
// for an excluded part, each named with its nature and ticking its own box
// on page 3, thirteen pages each, page 4's fixed fee as the schedules have
// it, and totals files that pass their schema. The pages are kept as PNG in
// the build folder.

#include "export/engine/exportwizardoptions.h"
#include "export/engine/tests/exportfilefixture.h"

#include "core/bill/part.h"
#include "core/bill/partoptions.h"
#include "core/model/category.h"
#include "core/model/rates.h"
#include "core/work/attendance.h"
#include "core/work/attlist.h"
#include "core/work/feeearner.h"
#include "core/work/vat.h"
#include "legalaid/claim1.h"
#include "legalaid/claim1schedules.h"
#include "legalaid/claim1settings.h"
#include "legalaid/claimforms/claim1template.h"
#include "legalaid/export/claimwriter.h"
#include "legalaid/legalaidclasses.h"
#include "tests/support/pdftools.h"
#include "tests/support/testpaths.h"
#include "writers/tests/rtfreader.h"

#include <QtCore/QDir>

namespace {

using kr::test::Q;

using kr::test::PdfPages;
using kr::test::Tool;

// Sets up a claim of three parts with different natures, two exported under their own part numbers
// and one left out, for the real CLAIM 1A form.
class Claim1AFormPDF : public kr::test::ExportRun
{
protected:
    void SetUp() override
    {
        // These come before the base SetUp, which makes the case file, so that the bill's claim is
        // a TClaim1.
        RegisterLegalAidClasses();
        RegisterLegalAidDocumentWriters();
        kr::test::ExportRun::SetUp();
        // Makes the class name TClaim1Av9 known before the template that uses it is installed.
        kr::RegisterClaimFormsClasses();
        TTemplateFunding CLS;
        CLS.CLS = true;
        ASSERT_NE(Engine.InstallExportTemplate(Q("CLAIM1A v9"), Q("TClaim1Av9"), Q("Legal Aid Forms"), 0, CLS, QString(),
                                               QString()),
                  nullptr);
        TBill& Bill = *Cur.Bill();
        auto* Category = static_cast<TCategory*>(Bill.Categories()->Add(nullptr, -1));
        Category->SetDescription(Q("Solicitor"));
        Category->SetCLS(true);
        auto* FE = static_cast<TFeeEarner*>(Bill.FeeEarners()->Add(nullptr, -1));
        FE->SetDescription(Q("Ann Hill"));
        FE->SetCategoryIndex(0);
        Bill.VAT()->SetEnabled(true);
        AddPart(cnpCare2010, "Care work", 1, etSpecificPart);
        AddPart(cnpChildren2010, "Children work", 2, etSpecificPart);
        // The part has work and a number like the others; its export type alone keeps it out of
        // the claim.
        AddPart(cnpFinance2010, "Finance work", 3, etNotExported);
        TClaim1& C = Claim();
        C.SetClaimType(cctLSC);
        C.SetFormType(cftClaim1A);
        C.Care2010Settings()->SetRegion(purNorth);
        C.Children2010Settings()->SetRegion(cprrLondon);
        C.Children2010Settings()->SetFixedFee(Currency::FromPounds(616));
        // The percentage, the multiplier and the VAT rate are all held as Currency, so 100 pounds
        // here stands for 100 per cent.
        C.Children2010Settings()->SetPercentage(Currency::FromPounds(100));
        // Core costs of 180.00 within three times the threshold: a fixed-fee
        // case.
        C.Children2010Settings()->SetThresholdFee(Currency::FromPounds(616));
        // Three times 616.00 is 1848.00, far above the 180.00 of work in the part.
        C.Children2010Settings()->SetThresholdMultiplier(Currency::FromPounds(3));
        C.Children2010Settings()->SetVatRate(Currency::FromPounds(20));
        C.SetCertificationName(Q("Ann Hill"));
        // Data text holding RTF's own characters.
        C.SetInterest(Q("{5%} \\ on costs"));
        // Braces and backslashes are control characters in RTF. Unless the writer escapes them,
        // they would upset the document's structure or vanish from the text. The test looks for
        // this narrative on page 3 and for the interest text on page 12.
        Bill.SetNarrative(Q("Care {two} \\ children"));
        Choices()->SetBill(false);
        Choices()->SetCLAIM1(true);
        Choices()->SetCLAIM1Template(Q("CLAIM1A v9"));
        Choices()->SetFileTypeRTF(true);
        Choices()->SetFileTypePDF(true);
        // Asks for a totals file in XML beside each form, which the test checks against its
        // schema.
        Engine.WizardOptions().SetXMLTotals(true);
    }
    void AddPart(uint8_t Nature, const char* Work, int PartNo, TExportType Export)
    {
        TBill& Bill = *Cur.Bill();
        // Only the first call may take over the bill's existing part; Used sends the later calls
        // to Add, even while the count is still 1.
        auto* P = Bill.Parts()->Count() == 1 && !Used ? static_cast<TPart*>(Bill.Parts()->ItemAt(0))
                                                      : static_cast<TPart*>(Bill.Parts()->Add(nullptr, -1));
        Used = true;
        P->SetNatureOfProceedings(Nature);
        P->Options()->ExportSettings()->SetCLAIM1Export(Export);
        P->Options()->ExportSettings()->SetCLAIM1ExportPart(PartNo);
        // The same amount in all the rate rows, so the fee earner's work is priced at 120.00 an
        // hour whichever row is used.
        for (int r = 0; r < P->Rates()->Count(); ++r)
            static_cast<TRates*>(P->Rates()->ItemAt(r))->Preparation()->SetAmount(Currency::FromPounds(120));
        P->VAT()->SetEnabled(true);
        P->VAT()->SetAmount(Currency::FromPounds(20));
        auto* A = static_cast<TAttendance*>(P->Documents()->Add(nullptr, -1));
        A->SetDescription(Q(Work));
        A->SetDate(Q("12/3/2019"));
        A->SetRateClass(rcPreparation);
        A->SetFeeEarnerName(Q("Ann Hill"));
        // 90 minutes at 120.00 an hour gives the 180.00 of core costs.
        A->SetTime(90);
    }
    TClaim1& Claim() { return *dynamic_cast<TClaim1*>(Cur.Bill()->CaseDetails()->CLAIM1()); }
    bool Used = false;
};

// One export run must give a set of files for each exported aspect. The test checks each set in a
// loop, then reads single pages of the children form for the values.
TEST_F(Claim1AFormPDF, EachAspectGetsItsOwnFormOfThirteenPages)
{
    Engine.BeginPDFBatch();
    // One template name goes in; the engine makes a form for each aspect from it.
    QStringList List{Q("CLAIM1A v9")};
    ASSERT_TRUE(Engine.DoExportTemplates(List, edCLAIM1, true, ptNone))
        << Prompts.Messages.join(u'|').toStdString() << Prompts.Questions.join(u'|').toStdString();
    // Ends the batch before any PDF is opened below.
    Engine.EndPDFBatch();

    // The schedules are left at the last aspect's: the children part.
    const TClaim1Schedules& S = *Claim().Schedules();
    // The figures read next are compared with the children form, so the test stops if the
    // schedules stand at another aspect.
    ASSERT_EQ(S.NatureOfProceedings(), cnpChildren2010);
    const QString FixedFee = S.FixedFeeNetStrFF();
    const QString FixedVat = S.FixedFeeVatStrFF();
    EXPECT_EQ(FixedFee, Q("616.00"));
    EXPECT_FALSE(FixedVat.isEmpty());

    // The folder is emptied first, as QFile::copy does not overwrite a file and an old picture
    // would satisfy the check at the end of the loop.
    const QString Kept = kr::test::BinaryDir() + Q("/test-output/claim1a");
    QDir(Kept).removeRecursively();
    QDir().mkpath(Kept);
    const struct
    {
        // The nature as it appears in the file name, and the form field that must be ticked for
        // it.
        const char* Nature;
        const char* Box;
    } Aspects[] = {{"Care (2011)", "CareAndSupervisionProceedings"}, {"Children", "PrivateLawChildrenCase"}};
    for (const auto& A : Aspects) {
        SCOPED_TRACE(A.Nature);
        // For the care aspect this gives "Harbour v Quay (CLAIM1A v9 - Care (2011))", with the
        // nature's own brackets inside the outer pair.
        const QString Base = Dir.filePath(Q("Harbour v Quay (CLAIM1A v9 - %1)").arg(Q(A.Nature)));
        ASSERT_TRUE(QFile::exists(Base + Q(".rtf"))) << QDir(Dir.path()).entryList().join(u'|').toStdString();
        ASSERT_TRUE(QFile::exists(Base + Q(".pdf")));
        EXPECT_EQ(PdfPages(Base + Q(".pdf")), 13);
        QFile Rtf(Base + Q(".rtf"));
        ASSERT_TRUE(Rtf.open(QIODevice::ReadOnly));
        const kr::test::TRTFDocument Doc = kr::test::RTFStructure(QString::fromLatin1(Rtf.readAll()));
        // Both boxes are looked at in both forms, so a box ticked by mistake fails the test as
        // well as one left empty.
        for (const char* Box : {"CareAndSupervisionProceedings", "PrivateLawChildrenCase"}) {
            const kr::test::TRTFFormField* F = Doc.FindField(Q(Box));
            ASSERT_NE(F, nullptr) << Box;
            // qstrcmp gives 0 for equal strings, so the expected value is true only for the
            // aspect's own box.
            EXPECT_EQ(F->Checked, !qstrcmp(Box, A.Box)) << Box;
        }
        const QString Totals = Base + Q(" Totals.xml");
        EXPECT_TRUE(QFile::exists(Totals));
        // The totals schema is read from the source folder, and xmllint must report that the file
        // validates.
        const QString Said = Tool(Q("xmllint"), {Q("--noout"), Q("--nonet"), Q("--schema"),
                                               kr::test::SourceDir() + Q("/legalaid/claim1totals.xsd"), Totals});
        EXPECT_TRUE(Said.contains(Q("validates"))) << Said.toStdString();
        // Takes the spaces and brackets out of the picture's name: "Care (2011)" becomes
        // "Care2011".
        const QString Png = Kept + u'/' + Q(A.Nature).remove(u' ').remove(u'(').remove(u')');
        Tool(Q("pdftoppm"), {Q("-png"), Q("-r"), Q("50"), Base + Q(".pdf"), Png});
        QFile::copy(Base + Q(".rtf"), Png + Q(".rtf"));
        QFile::copy(Base + Q(".pdf"), Png + Q(".pdf"));
        // pdftoppm pads page numbers to the width of the last one, so with 13 pages the first is
        // 01.
        EXPECT_TRUE(QFile::exists(Png + Q("-01.png")));
    }
    // The options -f and -l give the first and last page to read, here page 4 alone, so the same
    // figures elsewhere in the form can't satisfy the check.
    const QString Page4 = Tool(Q("pdftotext"), {Q("-f"), Q("4"), Q("-l"), Q("4"), Q("-layout"),
                                                Dir.filePath(Q("Harbour v Quay (CLAIM1A v9 - Children).pdf")), Q("-")})
                              .simplified();
    // The net fee and its VAT must follow the label in this order, as the schedules gave them.
    EXPECT_TRUE(Page4.contains(Q("Fixed Fee ") + FixedFee + u' ' + FixedVat)) << Page4.toStdString();
    const QString Children = Dir.filePath(Q("Harbour v Quay (CLAIM1A v9 - Children).pdf"));
    const QString Page3 = Tool(Q("pdftotext"), {Q("-f"), Q("3"), Q("-l"), Q("3"), Children, Q("-")});
    EXPECT_TRUE(Page3.contains(Q("Care {two} \\ children"))) << Page3.toStdString();
    const QString Page12 = Tool(Q("pdftotext"), {Q("-f"), Q("12"), Q("-l"), Q("12"), Children, Q("-")});
    EXPECT_TRUE(Page12.simplified().contains(Q("{5%} \\ on costs"))) << Page12.toStdString();
    // Goes through all the file names, so a totals file for the finance part would be caught as
    // well.
    for (const QString& Name : QDir(Dir.path()).entryList())
        EXPECT_FALSE(Name.contains(Q("Finance"))) << "an excluded part gets no form: " << Name.toStdString();
}

} // namespace
