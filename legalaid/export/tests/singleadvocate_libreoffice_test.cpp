// The single-advocate plan and final payment form written through the
// export file writer and the case plan's writer, then made into a PDF by
// LibreOffice: the sections' paper in the PDF, the schedule's totals and the
// total costs as the plan's figures have them, and the user's texts as typed.

#include "export/engine/exportwizardoptions.h"
#include "export/engine/tests/exportfilefixture.h"

#include "core/bill/part.h"
#include "core/bill/partoptions.h"
#include "core/model/category.h"
#include "core/model/rates.h"
#include "core/work/counsel.h"
#include "core/work/disbursement.h"
#include "core/work/disbursementlist.h"
#include "core/work/feeearner.h"
#include "core/work/vat.h"
#include "legalaid/caseplan.h"
#include "legalaid/caseplanschedules.h"
#include "legalaid/claim1.h"
#include "legalaid/eventplans/singleadvocate.h"
#include "legalaid/eventrates.h"
#include "legalaid/export/claimwriter.h"
#include "legalaid/legalaidclasses.h"
#include "legalaid/procstepevents.h"
#include "tests/support/pdftools.h"
#include "tests/support/testpaths.h"
#include "writers/officeconverter.h"
#include "writers/tests/rtfreader.h"

#include <QtCore/QDir>
#include <QtCore/QRegularExpression>

namespace {

using kr::test::PdfPages;
using kr::test::Q;
using kr::test::Tool;

constexpr const char* FormName = "CCFS Single Advocate Plan & Final Payment Form";
constexpr const char* FormClass = "TCasePlanEventsSingleAdvocatev1Template";

class SingleAdvocatePDF : public kr::test::ExportRun
{
protected:
    void SetUp() override
    {
        RegisterLegalAidClasses();
        RegisterLegalAidDocumentWriters();
        kr::test::ExportRun::SetUp();
        // The form is not offered yet: the test registers it.
        ASSERT_TRUE(kr::RegisterTemplateClass(Q(FormClass), &kr::MakeTemplate<TCasePlanEventsSingleAdvocatev1Template>));
        TTemplateFunding CLS;
        CLS.CLS = true;
        ASSERT_NE(Engine.InstallExportTemplate(Q(FormName), Q(FormClass), Q("Legal Aid Case Plans"), 0, CLS, QString(),
                                               QString()),
                  nullptr);
        TBill& Bill = *Cur.Bill();
        auto* Category = static_cast<TCategory*>(Bill.Categories()->Add(nullptr, -1));
        Category->SetDescription(Q("Solicitor"));
        Category->SetCLS(true);
        auto* FE = static_cast<TFeeEarner*>(Bill.FeeEarners()->Add(nullptr, -1));
        FE->SetDescription(Q("Ann Hill"));
        FE->SetInitials(Q("AH"));
        FE->SetCategoryIndex(0);
        auto* Junior = static_cast<TCounsel*>(Bill.Counsel()->Add(nullptr, -1));
        Junior->SetDescription(Q("Junior Jones"));
        Junior->SetAccountNumber(Q("1JJ01A"));
        Junior->SetCLS(true);
        Choices()->SetBill(false);
        TCasePlan& P = Plan();
        P.SolicitorEventRate(0)->SetEvent(Currency::FromPounds(100));
        P.JuniorEventRate(0)->SetEvent(Currency::FromPounds(300));
        P.SetSolicitorEventsDescription(Q("Solicitor"));
        P.SetJuniorCounselEventsDescription(Q("Junior"));
        P.SetSolicitorEventsUplift(true);
        Claim().SetMOJStandards(cbNo);
        Claim().SetMOJStandardsJustification(Q(Reasons));
        Claim().SetJointExperts(Q("Psychiatrist|Mother|Smith & Co|C123|") + Q(Share) + Q("|"));
    }
    void TearDown() override
    {
        kr::UnregisterTemplateClass(Q(FormClass));
        kr::test::ExportRun::TearDown();
    }
    TPart* EventsPart(TCasePlanPartType Kind, int Number)
    {
        TBill& Bill = *Cur.Bill();
        auto* P = !Used && Bill.Parts()->Count() == 1 ? static_cast<TPart*>(Bill.Parts()->ItemAt(0))
                                                      : static_cast<TPart*>(Bill.Parts()->Add(nullptr, -1));
        Used = true;
        for (int r = 0; r < P->Rates()->Count(); ++r)
            static_cast<TRates*>(P->Rates()->ItemAt(r))->Preparation()->SetAmount(Currency::FromPounds(120));
        P->VAT()->SetEnabled(true);
        P->VAT()->SetAmount(Currency::FromPounds(20));
        TPartExportSettings* Settings = P->Options()->ExportSettings();
        Settings->SetCasePlanPart(Kind);
        Settings->SetCasePlanExport(etSpecificPart);
        Settings->SetCasePlanExportPart(Number);
        return P;
    }
    static TProceduralStep* Hearing(TPart* P, const char* Brief, const char* Date)
    {
        auto* St = static_cast<TProceduralStep*>(P->ProceduralSteps()->Add(nullptr, -1));
        St->SetBriefDescription(Q(Brief));
        St->SetDescription(Q(Brief));
        St->SetDate(Q(Date));
        St->SetProcType(stHearingWithCounsel);
        auto* E = dynamic_cast<TProcStepEvent*>(St->Events());
        E->Solicitor()->SetEventType(etAttendance);
        E->Solicitor()->SetName(Q("Ann Hill"));
        E->JuniorCounsel()->SetEventType(etAttendance);
        E->JuniorCounsel()->SetName(Q("Junior Jones"));
        return St;
    }
    static TDisbursement* Disb(TProceduralStep* St, const char* Description, int Pounds)
    {
        auto* D = static_cast<TDisbursement*>(St->Disbursements()->Add(nullptr, -1));
        D->SetDescription(Q(Description));
        D->SetCLS(true);
        D->SetAmount(Currency::FromPounds(Pounds));
        D->SetVAT(Currency::FromPounds(Pounds / 5));
        return D;
    }
    TCasePlan& Plan() { return *dynamic_cast<TCasePlan*>(Cur.Bill()->CaseDetails()->CasePlan()); }
    TClaim1& Claim() { return *dynamic_cast<TClaim1*>(Cur.Bill()->CaseDetails()->CLAIM1()); }
    QString Base() const { return Dir.filePath(Q("Harbour v Quay (%1)").arg(Q(FormName))); }

    static constexpr const char* Reasons = "Authority {LAA/12} granted \\ see letter";
    static constexpr const char* Share = "{50}\\%";
    bool Used = false;
};

TEST_F(SingleAdvocatePDF, TheFormsSectionsAndFiguresReachThePDF)
{
    TProceduralStep* Past = Hearing(EventsPart(cppPreCasePlan, 1), "Case management hearing", "12/3/2019");
    TProceduralStep* Future = Hearing(EventsPart(cppPostCasePlanFuture, 2), "Final hearing", "12/9/2019");
    TDisbursement* Expert = Disb(Past, "Report", 600);
    Expert->SetExpertFees(true);
    Expert->SetPayee(Q("Dr Expert {Ltd}"));
    Expert->SetExpertPrepRate(Currency::FromPounds(100));
    Expert->SetExpertPrepCost(Currency::FromPounds(600));
    Expert->SetExpertAuthorityToExceedRate(true);
    Disb(Past, "Court fee", 215);
    Disb(Future, "Travel to court", 40);

    ASSERT_NE(WriteOne(edCasePlan, FormName, edtRTF, ptNone), nullptr)
        << Prompts.Messages.join(u'|').toStdString() << Prompts.Questions.join(u'|').toStdString();
    const QString Rtf = Base() + Q(".rtf");
    ASSERT_TRUE(QFile::exists(Rtf));
    QFile In(Rtf);
    ASSERT_TRUE(In.open(QIODevice::ReadOnly));
    const kr::test::TRTFDocument Doc = kr::test::RTFStructure(QString::fromLatin1(In.readAll()));
    // The landscape section of E and F has nothing in it yet, so the writer
    // leaves it out: four sections, the invoices' alone landscape.
    ASSERT_EQ(Doc.Sections.size(), 4);
    for (int s = 0; s < 4; ++s)
        EXPECT_EQ(Doc.Sections[s].Landscape, s == 1) << s;

    // The PDF as the program makes it: the document written for the
    // preview's layout, then converted by LibreOffice.
    ASSERT_TRUE(kr::TOfficeConverter().IsAvailable()) << kr::TOfficeConverter::NotInstalledMessage().toStdString();
    const QString Pdf = Base() + Q(".pdf");
    TExportFileRequest R;
    R.FName = Pdf;
    R.FileType = edtPDF;
    R.Preview = ptNone;
    R.Doc = edCasePlan;
    R.Template = Q(FormName);
    ASSERT_NE(kr::DefaultExportFileWriter().ExportFile(Engine, R), nullptr) << Prompts.Messages.join(u'|').toStdString();
    const int Pages = PdfPages(Pdf);
    // The pages as pictures, kept beside the test's output to be looked at.
    const QString Kept = kr::test::BinaryDir() + Q("/test-output/singleadvocate");
    QDir(Kept).removeRecursively();
    QDir().mkpath(Kept);
    Tool(Q("pdftoppm"), {Q("-png"), Q("-r"), Q("50"), Pdf, Kept + Q("/page")});
    QFile::copy(Rtf, Kept + Q("/form.rtf"));
    QFile::copy(Pdf, Kept + Q("/form.pdf"));
    EXPECT_TRUE(QFile::exists(Kept + Q("/page-01.png")) || QFile::exists(Kept + Q("/page-1.png")));
    ASSERT_GE(Pages, 6);

    // Each page's paper, and where each section begins.
    const QString Info = Tool(Q("pdfinfo"), {Q("-f"), Q("1"), Q("-l"), QString::number(Pages), Pdf});
    QList<bool> Landscape;
    const QRegularExpression Size(Q("Page\\s+\\d+ size:\\s+([\\d.]+) x ([\\d.]+)"));
    for (auto M = Size.globalMatch(Info); M.hasNext();) {
        const auto Match = M.next();
        Landscape << (Match.captured(1).toDouble() > Match.captured(2).toDouble());
    }
    ASSERT_EQ(Landscape.size(), Pages) << Info.toStdString();
    auto PageText = [&](int Page) {
        return Tool(Q("pdftotext"), {Q("-f"), QString::number(Page), Q("-l"), QString::number(Page), Q("-layout"), Pdf,
                                     Q("-")})
            .simplified();
    };
    int Invoices = -1, Summary = -1;
    QString All;
    for (int p = 1; p <= Pages; ++p) {
        const QString Text = PageText(p);
        All += Text + u' ';
        if (Invoices < 0 && Text.contains(Q("Expert Name")))
            Invoices = p;
        if (Text.contains(Q("I. Costs Summary")))
            Summary = p;
    }
    ASSERT_GT(Invoices, 1) << All.toStdString();
    ASSERT_GT(Summary, Invoices);
    EXPECT_FALSE(Landscape[0]);
    EXPECT_TRUE(Landscape[Invoices - 1]);
    EXPECT_FALSE(Landscape[Invoices]) << "the joint instructions are portrait";
    EXPECT_FALSE(Landscape[Summary - 1]);
    EXPECT_TRUE(PageText(Invoices - 1).contains(Q("D. Expert Fees"))) << "the question closes the first section";

    // The figures as the plan computed them.
    const TCasePlanSchedules& S = *Plan().Schedules();
    ASSERT_GT(S.TotalSolicitorOverallEvents(), 0);
    EXPECT_TRUE(All.contains(Q("Totals %1 %2").arg(S.TotalSolicitorOverallEvents()).arg(S.TotalCounselJuniorOverallEvents())))
        << All.toStdString();
    ASSERT_FALSE(S.TotalEventsAmountStrEx().isEmpty());
    EXPECT_TRUE(PageText(Summary).contains(Q("Total Costs ") + S.TotalEventsAmountStrEx() + u' '
                                           + S.TotalEventsVatAmountStrEx()))
        << PageText(Summary).toStdString();
    EXPECT_TRUE(All.contains(Q("Dr Expert {Ltd}")));
    EXPECT_TRUE(PageText(Invoices).contains(S.ExpertEventsTotalAmountStr()));
    // The user's reasons and share as typed.
    EXPECT_TRUE(All.contains(Q(Reasons))) << All.toStdString();
    EXPECT_TRUE(All.contains(Q(Share))) << All.toStdString();
    EXPECT_FALSE(All.contains(Q("true"))) << "a ticked box shows no word";

    // The other disbursements keep their 34 rows' space for hand entries
    // (at least a text line each) between the column heads and the total.
    int Others = -1;
    for (int p = 1; p <= Pages && Others < 0; ++p)
        if (PageText(p).contains(Q("Other Disbursements")))
            Others = p;
    ASSERT_GT(Others, 0);
    const QString Boxes = Tool(Q("pdftotext"), {Q("-f"), QString::number(Others), Q("-l"), QString::number(Others),
                                                Q("-bbox"), Pdf, Q("-")});
    auto Top = [&](const char* Word) {
        const QRegularExpression W(Q("yMin=\"([\\d.]+)\"[^>]*>%1<").arg(Q(Word)));
        const auto M = W.match(Boxes);
        return M.hasMatch() ? M.captured(1).toDouble() : -1.0;
    };
    ASSERT_GT(Top("office"), 0) << Boxes.toStdString();
    EXPECT_GT(Top("TOTAL") - Top("office"), 34 * 10.0);

}

} // namespace
