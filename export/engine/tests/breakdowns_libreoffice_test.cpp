// "Create Bill" with each breakdown, statement of costs and Court of
// Protection short-form bill as a word-processor file and a PDF: the RTF
// opens in LibreOffice headless and the PDF it makes states every part
// total and the grand total as the breakdown's schedules computed them,
// with the case's names as typed. Every test's documents are written
// before the tests run and made into PDFs in one start of LibreOffice. Run
// alone with `ctest -L libreoffice`.

#include "export/columnbills/tests/pdfcheck.h"
#include "export/engine/tests/exportfilefixture.h"
#include "export/engine/tests/keptpdfs.h"

#include "core/bill/part.h"
#include "core/bill/partoptions.h"
#include "core/framework/formatpatterns.h"
#include "core/model/category.h"
#include "core/model/rates.h"
#include "core/work/attendance.h"
#include "core/work/attlist.h"
#include "core/work/counsel.h"
#include "core/work/disbursement.h"
#include "core/work/disbursementlist.h"
#include "core/work/feeearner.h"
#include "core/work/limitation.h"
#include "core/work/summaryassessment.h"
#include "forms/breakdown.h"
#include "forms/breakdownlayouts.h"
#include "forms/breakdownschedules.h"
#include "forms/formsclasses.h"
#include "tests/support/outsidetest.h"
#include "writers/officeconverter.h"

#include <QtCore/QDir>
#include <QtCore/QProcess>
#include <QtCore/QTemporaryDir>

#include <memory>

namespace {

using kr::test::Q;

const char* const Templates[] = {"Breakdown of Costs IP",
                                 "Breakdown of Costs IP (Traditional)",
                                 "Statement of Costs IP",
                                 "Statement of Costs IP (Traditional)",
                                 "COP Short Form Bill",
                                 "COP Short Form Bill (Traditional)"};
// The steps of the growing rates block.
constexpr int Steps = 14;

class BreakdownPDF : public kr::test::ExportRun
{
public:
    // Every test's documents written and made into PDFs, before the tests
    // run.
    static void SetUpTestSuite();

protected:
    void SetUp() override
    {
        // Before the case file is made, so that its details hold a breakdown.
        RegisterFormsClasses();
        kr::test::ExportRun::SetUp();
        // The real classes in place of the store's stand-ins.
        kr::RegisterBreakdownTemplateClasses();
        TTemplateFunding IP;
        IP.IP = true;
        TTemplateFunding COP;
        COP.COP = true;
        const struct
        {
            const char* Name;
            const char* Class;
            const TTemplateFunding& Funding;
        } Templates[] = {
            {"Breakdown of Costs IP", "TBreakdownTableTemplate", IP},
            {"Breakdown of Costs IP (Traditional)", "TBreakdownTradTemplate", IP},
            {"Statement of Costs IP", "TSASTableTemplate", IP},
            {"Statement of Costs IP (Traditional)", "TSASTradTemplate", IP},
            {"COP Short Form Bill", "TCOPTableTemplate", COP},
            {"COP Short Form Bill (Traditional)", "TCOPTradTemplate", COP},
        };
        for (const auto& T : Templates)
            ASSERT_NE(Engine.InstallExportTemplate(Q(T.Name), Q(T.Class), Q("Breakdowns & Statements"), 0,
                                                   T.Funding, QString(), QString()),
                      nullptr);
        TBill& Bill = *Cur.Bill();
        static_cast<TCategory*>(Bill.Categories()->Add(nullptr, -1))->SetDescription(Q("Partner {A} \\ B"));
        auto* FE = static_cast<TFeeEarner*>(Bill.FeeEarners()->Add(nullptr, -1));
        FE->SetDescription(Q("Ann Hill"));
        FE->SetCategoryIndex(0);
        static_cast<TCounsel*>(Bill.Counsel()->Add(nullptr, -1))->SetDescription(Q("Ms Brief"));
        Bill.CounselAssignments()->Add(nullptr, -1);
        TPart* One = PartAt(0);
        One->SetDescription(Q("Pre-action"));
        Att(One->Documents(), 90);
        auto* Step = static_cast<TProceduralStep*>(One->ProceduralSteps()->Add(nullptr, -1));
        Step->SetProcType(stHearingWithCounsel);
        TSummaryAssessmentDetails* SAS = Step->SummaryAssessmentDetails();
        SAS->SetEnabled(true);
        SAS->SetProfit(Currency::FromPounds(400));
        Att(Step->Attendances(), 60);
        Disb(One->MiscDisbs(), 500, "Brief fee")->SetCounselAssignmentIndex(0);
        Disb(One->MiscDisbs(), 300, "Expert {Dr} \\ report")->SetExpertFees(true);
        One->IPLimitation()->SetAmount(Currency::FromPounds(150));
        TPart* Two = PartAt(1);
        Two->SetDescription(Q("Proceedings"));
        Att(Two->Documents(), 45);
        Disb(Two->MiscDisbs(), 50, "Court fee");
        Choices()->SetBill(false);
        Choices()->SetBreakdown(true);
        Choices()->SetFileTypeRTF(true);
        Choices()->SetFileTypePDF(false);
    }
    TPart* PartAt(int Index)
    {
        TBill& Bill = *Cur.Bill();
        while (Bill.Parts()->Count() <= Index)
            Bill.Parts()->Add(nullptr, -1);
        auto* P = static_cast<TPart*>(Bill.Parts()->ItemAt(Index));
        P->Options()->ExportSettings()->SetBreakdownExport(etSpecificPart);
        P->Options()->ExportSettings()->SetBreakdownExportPart(Index + 1);
        for (int r = 0; r < P->Rates()->Count(); ++r)
            static_cast<TRates*>(P->Rates()->ItemAt(r))->Preparation()->SetAmount(Currency::FromPounds(240));
        return P;
    }
    void Att(TAttendanceList* List, int Minutes)
    {
        auto* A = static_cast<TAttendance*>(List->Add(nullptr, -1));
        A->SetDescription(Q("Work"));
        A->SetRateClass(rcPreparation);
        A->SetFeeEarnerName(Q("Ann Hill"));
        A->SetTime(Minutes);
    }
    TDisbursement* Disb(TDisbursementList* List, int Pounds, const char* Description)
    {
        auto* D = static_cast<TDisbursement*>(List->Add(nullptr, -1));
        D->SetDescription(Q(Description));
        D->SetAmount(Currency::FromPounds(Pounds));
        return D;
    }
    TBreakdown& Breakdown() { return *dynamic_cast<TBreakdown*>(Cur.Bill()->CaseDetails()->Breakdown()); }
    static QString Text(const QString& Pdf)
    {
        QProcess P;
        P.start(Q("pdftotext"), {Q("-layout"), Pdf, Q("-")});
        return P.waitForFinished(60000) ? QString::fromUtf8(P.readAllStandardOutput()).simplified() : QString();
    }
    // Each template's statement with the disbursements shown.
    void WriteTemplate(const char* Name)
    {
        Choices()->SetBreakdownTemplate(Q(Name));
        QStringList List{Q(Name)};
        ASSERT_TRUE(Engine.DoExportTemplates(List, edBreakdown, false, ptNone))
            << Prompts.Messages.join(u'\n').toStdString();
    }
    QString Written(const char* Name) const { return Dir.filePath(Q("Harbour v Quay (") + Q(Name) + Q(").rtf")); }
    // The statement of costs of each step of a rates block that grows a
    // category at a time, without the disbursements shown, as "Step
    // <n>.rtf" in Into.
    void WriteSteps(const QString& Into)
    {
        Breakdown().SetShowDisbs(false);
        Choices()->SetBreakdownTemplate(Q("Statement of Costs IP"));
        TBill& Bill = *Cur.Bill();
        for (int Extra = 0; Extra < Steps; ++Extra) {
            SCOPED_TRACE(Extra);
            auto* Category = static_cast<TCategory*>(Bill.Categories()->Add(nullptr, -1));
            Category->SetDescription(Q("Grade %1").arg(Extra));
            auto* FE = static_cast<TFeeEarner*>(Bill.FeeEarners()->Add(nullptr, -1));
            FE->SetDescription(Q("Earner %1").arg(Extra));
            FE->SetCategoryIndex(Bill.Categories()->Count() - 1);
            auto* A = static_cast<TAttendance*>(PartAt(0)->Documents()->Add(nullptr, -1));
            A->SetDescription(Q("Work"));
            A->SetRateClass(rcPreparation);
            A->SetFeeEarnerName(FE->Description());
            A->SetTime(30);
            QStringList List{Q("Statement of Costs IP")};
            ASSERT_TRUE(Engine.DoExportTemplates(List, edBreakdown, false, ptNone))
                << Prompts.Messages.join(u'\n').toStdString();
            ASSERT_TRUE(
                QFile::rename(Written("Statement of Costs IP"), QDir(Into).filePath(Q("Step %1.rtf").arg(Extra))));
        }
    }
    // The PDF LibreOffice made of a document of the suite, by its base
    // name; the text of a step's PDF; and why they were not made.
    static QString Pdf(const QString& Base) { return FPdfs.Pdf.value(Base); }
    static QString StepText(int Step) { return FPdfs.Text.value(Q("Step %1").arg(Step)); }
    static const QString& Error() { return FPdfs.Error; }

private:
    static inline std::unique_ptr<QTemporaryDir> FDocuments;
    static inline kr::test::pdf::TPdfTexts FPdfs;
};

void BreakdownPDF::SetUpTestSuite()
{
    FDocuments = std::make_unique<QTemporaryDir>();
    FPdfs = {};
    if (!kr::TOfficeConverter().IsAvailable() || !FDocuments->isValid())
        return;
    QStringList Documents;
    // Each template's document the engine kept for its PDF.
    const QString Failed = kr::test::RunOutsideATest<BreakdownPDF>({[&](BreakdownPDF& T) {
        T.Breakdown().SetShowDisbs(true);
        T.Choices()->SetFileTypePDF(true);
        for (const char* Name : Templates) {
            T.Engine.BeginPDFBatch();
            T.WriteTemplate(Name);
            Documents << FDocuments->filePath(QFileInfo(T.Written(Name)).fileName());
            ASSERT_TRUE(kr::test::TakeKeptPDFs(T.Engine, {Documents.last()}));
        }
    }});
    const QString StepsFailed =
        kr::test::RunOutsideATest<BreakdownPDF>({[&](BreakdownPDF& T) { T.WriteSteps(FDocuments->path()); }});
    for (int Extra = 0; Extra < Steps && StepsFailed.isEmpty(); ++Extra)
        Documents << FDocuments->filePath(Q("Step %1.rtf").arg(Extra));
    if (!Documents.isEmpty())
        FPdfs = kr::test::pdf::ConvertToText(kr::TOfficeConverter(), Documents, FDocuments->filePath(Q("pdf")));
    if (!Failed.isEmpty())
        FPdfs.Error += Q("the templates' statements were not written: ") + Failed;
    if (!StepsFailed.isEmpty())
        FPdfs.Error += Q("the steps were not written: ") + StepsFailed;
}

TEST_F(BreakdownPDF, EachTemplateStatesThePartTotalsAndTheGrandTotal)
{
    if (!kr::TOfficeConverter().IsAvailable())
        GTEST_SKIP() << "LibreOffice is not installed";
    const auto Money = [](Currency Amount) { return FormatMoneyPattern(Amount, Q("\u00A3txx.oo"), 0); };
    Breakdown().SetShowDisbs(true);
    for (const char* Name : Templates) {
        SCOPED_TRACE(Name);
        WriteTemplate(Name);
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(QFile::exists(Written(Name)));
        // LibreOffice's PDF of the same statement.
        ASSERT_TRUE(Error().isEmpty()) << Error().toStdString();
        const QString Made = Pdf(QFileInfo(Written(Name)).completeBaseName());
        kr::test::pdf::KeepPages(Made, Q("breakdowns"), Q(Name));
        const QString Read = Text(Made);
        ASSERT_FALSE(Read.isEmpty()) << "no PDF text: " << QDir(Dir.path()).entryList().join(u' ').toStdString()
                                     << Prompts.Messages.join(u'\n').toStdString() << Prompts.Questions.join(u'\n').toStdString();
        TBreakdownSchedules* S = Breakdown().Schedules();
        ASSERT_EQ(S->PartCount(), 2);
        for (int i = 0; i < 2; ++i) {
            const QString Total = Q("Total Part %1 ").arg(i + 1) + Money(S->Part(i)->NetTotal()) + Q(" ")
                                  + Money(S->Part(i)->VatTotal());
            EXPECT_TRUE(Read.contains(Total)) << Total.toStdString() << "\n" << Read.toStdString();
        }
        const QString Grand = Q("Grand Total ") + Money(S->GrandTotal());
        EXPECT_TRUE(Read.contains(Grand)) << Grand.toStdString();
        EXPECT_TRUE(Read.contains(Q("Expert {Dr} \\ report")));
        EXPECT_TRUE(Read.contains(Q("Produced by ")));
    }
}

} // namespace

namespace {

// Wherever the page breaks, a part's disbursements (their heading, a line
// a kind and their subtotal) stand on one page: the rates block grows a
// category at a time, moving the disbursements down the pages.
TEST_F(BreakdownPDF, TheDisbursementsStandOnOnePageWithTheirSubtotal)
{
    if (!kr::TOfficeConverter().IsAvailable())
        GTEST_SKIP() << "LibreOffice is not installed";
    // The word-processor file of each step, written and made into PDFs
    // with the other test's before the tests ran.
    ASSERT_TRUE(Error().isEmpty()) << Error().toStdString();
    int Broken = 0;
    for (int Extra = 0; Extra < Steps; ++Extra) {
        SCOPED_TRACE(Extra);
        const QStringList Pages = StepText(Extra).split(u'\f');
        ASSERT_GT(Pages.size(), 1);
        const QString Subtotal = Q("\u00A3800.00");
        for (const QString& Page : Pages) {
            const bool Lines = Page.contains(Q("Counsel's Fees"));
            const bool Total = Page.contains(Subtotal);
            if (Lines != Total)
                ADD_FAILURE() << "the disbursements and their subtotal part:\n" << Page.toStdString();
        }
        // Counted when the block opens a page: it came to a page's foot.
        for (qsizetype p = 1; p < Pages.size(); ++p)
            if (const qsizetype At = Pages[p].indexOf(Q("Disbursements")); At >= 0 && At < 300)
                ++Broken;
    }
    EXPECT_GT(Broken, 0) << "the disbursements never came to a page's end: the test moves nothing";
}

} // namespace
