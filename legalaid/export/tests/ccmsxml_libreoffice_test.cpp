// "Create Bill" with the CCMS XML File on a CCMS claim, in RTF and PDF made
// in one start of LibreOffice: the XML file lies beside them under the
// CCMS-compatible name, passes the shipped schema, and the PDF shows the
// claim reference and a line's activity; a file the schema rejects ends the
// export with nothing saved.

#include "export/engine/exportwizardoptions.h"
#include "export/engine/tests/exportfilefixture.h"

#include "core/bill/part.h"
#include "core/model/category.h"
#include "core/model/rates.h"
#include "core/work/attendance.h"
#include "core/work/attlist.h"
#include "core/work/feeearner.h"
#include "core/work/vat.h"
#include "core/framework/xmlschema/xmlschema.h"
#include "legalaid/ccms/ccmstemplate.h"
#include "legalaid/ccmsschedules.h"
#include "legalaid/claim1.h"
#include "legalaid/export/claimwriter.h"
#include "legalaid/legalaidclasses.h"
#include "tests/support/pdftools.h"
#include "tests/support/testpaths.h"

#include <QtCore/QDir>

namespace {

using kr::test::Q;
using kr::test::Tool;

class CCMSXmlExport : public kr::test::ExportRun
{
protected:
    void SetUp() override
    {
        // Registered before the base SetUp makes the case file, which then holds a claim of the
        // right class.
        RegisterLegalAidClasses();
        RegisterLegalAidDocumentWriters();
        kr::test::ExportRun::SetUp();
        RegisterCCMSTemplateClass();
        TTemplateFunding CLS;
        CLS.CLS = true;
        ASSERT_NE(Engine.InstallExportTemplate(Q("CCMS XML File"), Q("TCCMSTemplate"), Q("Legal Aid Forms"), 0, CLS,
                                               QString(), QString()),
                  nullptr);
        TBill& Bill = *Cur.Bill();
        auto* Category = static_cast<TCategory*>(Bill.Categories()->Add(nullptr, -1));
        Category->SetDescription(Q("Solicitor"));
        Category->SetCLS(true);
        auto* FE = static_cast<TFeeEarner*>(Bill.FeeEarners()->Add(nullptr, -1));
        FE->SetDescription(Q("Ann Hill"));
        FE->SetInitials(Q("AH"));
        FE->SetCategoryIndex(0);
        Bill.VAT()->SetEnabled(true);
        // Takes the part the bill already has, or adds one if there is none, so the claim has its
        // work in the first part.
        auto* P = Bill.Parts()->Count() > 0 ? static_cast<TPart*>(Bill.Parts()->ItemAt(0))
                                            : static_cast<TPart*>(Bill.Parts()->Add(nullptr, -1));
        P->SetNatureOfProceedings(cnpNonFamily);
        for (int r = 0; r < P->Rates()->Count(); ++r)
            static_cast<TRates*>(P->Rates()->ItemAt(r))->Preparation()->SetAmount(Currency::FromPounds(120));
        P->VAT()->SetEnabled(true);
        // The VAT rate is held as a Currency: 20 pounds here means 20 per cent.
        P->VAT()->SetAmount(Currency::FromPounds(20));
        auto* A = static_cast<TAttendance*>(P->Documents()->Add(nullptr, -1));
        A->SetDescription(Q("Drafting statement"));
        A->SetDate(Q("12/3/2019"));
        A->SetRateClass(rcPreparation);
        A->SetFeeEarnerName(Q("Ann Hill"));
        // 75 minutes at 120.00 an hour is 150.00. The first test looks for both the time and the
        // money.
        A->SetTime(75);
        Claim().SetFormType(cftCCMS);
        Claim().SetClaimType(cctLSC);
        Claim().SetClaimRef(Q("HQ-2019-77"));
        Choices()->SetBill(false);
        Choices()->SetCLAIM1(true);
        Choices()->SetCLAIM1Template(Q("CCMS XML File"));
        Choices()->SetFileTypeRTF(true);
        Choices()->SetFileTypePDF(true);
        // Gives file names with underscores and no spaces or brackets; Base() spells out the
        // result.
        Engine.WizardOptions().SetCCMSCompatibleFileName(true);
        // The schema as the build ships it; a test program lives away from
        // the data folder.
        ASSERT_NE(Template(), nullptr);
        Template()->SetSchemaFolder(SchemaFolder());
    }
    static QString SchemaFolder() { return kr::test::BinaryDir() + Q("/share/karvell/ImportSchema"); }
    TClaim1& Claim() { return *dynamic_cast<TClaim1*>(Cur.Bill()->CaseDetails()->CLAIM1()); }
    TCCMSTemplate* Template() { return dynamic_cast<TCCMSTemplate*>(Engine.FindTemplate(Q("CCMS XML File"), false)); }
    bool Export()
    {
        // Every question answered Yes.
        Prompts.Script({TPromptAnswer::Yes, TPromptAnswer::Yes, TPromptAnswer::Yes, TPromptAnswer::Yes,
                        TPromptAnswer::Yes, TPromptAnswer::Yes});
        Engine.BeginPDFBatch();
        // The result is kept until the batch has been closed, so the batch ends whether the export
        // succeeds or fails. The tests look for the PDF only after that.
        const bool Done = Engine.StartExport(ptNone, edCLAIM1, Q("CCMS XML File"), false, dtFiles);
        Engine.EndPDFBatch();
        return Done;
    }
    // The shared path of the three files without its ending; each check adds .xml, .rtf or .pdf.
    QString Base() const { return Dir.filePath(Q("Harbour_v_Quay_CCMS_XML_File")); }
    // Used for the failure messages, to show which files were there instead.
    QStringList Listing() const { return QDir(Dir.path()).entryList(QDir::Files); }
};

// Checks the three files first, then the XML by schema and by content, and last the text of the
// PDF against the schedules.
TEST_F(CCMSXmlExport, TheValidFileLiesBesideTheRTFAndPDF)
{
    ASSERT_TRUE(Export()) << Prompts.Messages.join(u'|').toStdString();
    ASSERT_TRUE(QFile::exists(Base() + Q(".xml"))) << Listing().join(u'|').toStdString();
    ASSERT_TRUE(QFile::exists(Base() + Q(".rtf"))) << Listing().join(u'|').toStdString();
    ASSERT_TRUE(QFile::exists(Base() + Q(".pdf"))) << Listing().join(u'|').toStdString();
    // A second opinion from a separate program, against the same schema folder the template was
    // given. The --nonet option keeps xmllint from fetching anything over the network.
    const QString Said =
        Tool(Q("xmllint"), {Q("--noout"), Q("--nonet"), Q("--schema"),
                            SchemaFolder() + u'/' + kr::ccms::ClaimSchemaFile(), Base() + Q(".xml")});
    EXPECT_TRUE(Said.contains(Q("validates"))) << Said.toStdString();
    QFile X(Base() + Q(".xml"));
    ASSERT_TRUE(X.open(QIODevice::ReadOnly));
    const QString Xml = QString::fromUtf8(X.readAll());
    EXPECT_TRUE(Xml.contains(Q("<PROV_CLAIM_REF>HQ-2019-77</PROV_CLAIM_REF>")));
    EXPECT_TRUE(Xml.contains(Q("<FEE_SCHEME>NFAM</FEE_SCHEME>"))) << Xml.toStdString();
    // The claim's figures: the line's time at the schedules' rate.
    auto* S = dynamic_cast<TCCMSSchedules*>(Claim().Schedules());
    ASSERT_NE(S, nullptr);
    // The line's 75 minutes, written as hours and minutes: 01 and 15.
    EXPECT_TRUE(Xml.contains(Q("<ATTR_VALUE>0115</ATTR_VALUE>")));
    // 1.25 hours at 120.00, without VAT.
    EXPECT_EQ(S->NetProfit(), Currency::FromPounds(150));

    // The last argument, a dash, sends the text to standard output, from where Tool returns it.
    const QString Text = Tool(Q("pdftotext"), {Q("-layout"), Base() + Q(".pdf"), Q("-")});
    EXPECT_TRUE(Text.contains(Q("HQ-2019-77"))) << Text.toStdString();
    EXPECT_TRUE(Text.contains(Q("Visual equivalent to the CCMS E-Bill file")));
    // The first line of the first part, read from the schedules, so that the expected activity is
    // not written out here.
    const auto* Line = dynamic_cast<TCCMSSchItem*>(S->CCMSPart(0)->Items()->ItemAt(0));
    ASSERT_NE(Line, nullptr);
    // simplified() turns each run of spaces and line breaks into one space, so column padding in
    // the page layout does not break the match.
    EXPECT_TRUE(Text.simplified().contains(Line->Activity())) << Line->Activity().toStdString();
    // The pages, kept as pictures beside the build for a look.
    const QString Pictures = kr::test::BinaryDir() + Q("/ccmsxml-pages");
    QDir().mkpath(Pictures);
    // The pictures are made at 60 dots an inch, enough to look over a page.
    Tool(Q("pdftoppm"), {Q("-png"), Q("-r"), Q("60"), Base() + Q(".pdf"), Pictures + Q("/page")});
    EXPECT_FALSE(QDir(Pictures).entryList({Q("page*.png")}).isEmpty());
}

TEST_F(CCMSXmlExport, AFileTheSchemaRejectsEndsTheExportWithNothingSaved)
{
    // The folder is deleted when the test ends. SetUp points the template at the shipped schema
    // again before each test.
    QTemporaryDir Schemas;
    QFile F(Schemas.filePath(kr::ccms::ClaimSchemaFile()));
    ASSERT_TRUE(F.open(QIODevice::WriteOnly));
    // A well-formed schema under the right file name and for the claim's own namespace, but it
    // declares only the element OTHER. The claim's root element is therefore unknown to it, and
    // validation fails on the content.
    F.write("<?xml version=\"1.0\"?><xs:schema xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" targetNamespace=\""
            + kr::ccms::ClaimNamespace().toUtf8()
            + "\" elementFormDefault=\"qualified\"><xs:element name=\"OTHER\"/></xs:schema>");
    // Closed before the export, so that the whole schema is on disk when the template reads it.
    F.close();
    ASSERT_NE(Template(), nullptr);
    Template()->SetSchemaFolder(Schemas.path());
    EXPECT_FALSE(Export());
    EXPECT_TRUE(Prompts.Messages.contains(Q("The CCMS file was not saved."))) << Prompts.Messages.join(u'|').toStdString();
    // The last status line. With no lines at all, value() gives an empty string, so the check
    // fails without reading outside the list.
    EXPECT_EQ(Viewer.Status.value(Viewer.Status.size() - 1), Q("Export of CCMS XML File failed"));
    EXPECT_FALSE(QFile::exists(Base() + Q(".xml")));
    // The RTF and the PDF must be missing too: a rejected XML file takes the whole export with it.
    EXPECT_FALSE(QFile::exists(Base() + Q(".rtf")));
    EXPECT_FALSE(QFile::exists(Base() + Q(".pdf"))) << Listing().join(u'|').toStdString();
}

} // namespace
