// "Create Bill" with the solicitor-advocate events case plan of April 2014,
// a template listed with the superseded ones: asked first, then written as
// RTF and PDF in one start of LibreOffice for a solicitor-advocate case
// under the advocacy scheme, with scheme hearings in a past and a future
// stage, a previous solicitor with hearings and counsel paid graduated
// fees. The PDF shows Forms K, L and M each after its blank page, Form M
// last, and the costs summary's totals as the model has them.

#include "export/engine/exportwizardoptions.h"
#include "export/engine/tests/exportfilefixture.h"

#include "core/bill/part.h"
#include "core/bill/partoptions.h"
#include "core/calc/fas.h"
#include "core/model/category.h"
#include "core/model/rates.h"
#include "core/work/counsel.h"
#include "core/work/disbursement.h"
#include "core/work/disbursementlist.h"
#include "core/work/feeearner.h"
#include "core/work/vat.h"
#include "legalaid/caseplan.h"
#include "legalaid/caseplanevents.h"
#include "legalaid/caseplanschedules.h"
#include "legalaid/eventplans/eventplanframe.h"
#include "legalaid/eventrates.h"
#include "legalaid/export/claimwriter.h"
#include "legalaid/legalaidclasses.h"
#include "legalaid/procstepevents.h"
#include "tests/support/pdftools.h"
#include "tests/support/testvalues.h"

#include <QtCore/QDir>
#include <QtCore/QProcess>

namespace {

using kr::test::PdfPages;
using kr::test::Q;
using kr::test::Tool;

// One name for three uses: installing the template, listing it for the export and building the
// expected file names in File(). They have to agree, or the files are looked for under another
// name.
const char* const SolAdvocateTemplate = "VHCC Events Case Plan - Solicitor Advocate v2";

// Builds a bill with one past, one future and one previous-solicitor part. The helpers write
// straight into the current bill, so each change shows in the exported plan.
class SolAdvocatePlanPDF : public kr::test::ExportRun
{
protected:
    // A fatal assertion in here keeps the test body from running, so a template that fails to
    // install is reported here and not as missing files.
    void SetUp() override
    {
        RegisterLegalAidClasses();
        RegisterLegalAidDocumentWriters();
        kr::test::ExportRun::SetUp();
        kr::RegisterEventPlanClasses();
        TTemplateFunding CLS;
        CLS.CLS = true;
        ASSERT_NE(Engine.InstallExportTemplate(Q(SolAdvocateTemplate), Q("TCasePlanEventsSolAdvv2Template"),
                                               Q("Legal Aid Case Plans"), 0, CLS, QString(), QString()),
                  nullptr);
        // The braces here, and the braces and backslash in the descriptions below, are control
        // characters in RTF. They must reach the file name and the printed pages unchanged.
        Cur.MyFile()->DiskFileProperties()->SetFileNameFull(Dir.filePath(Q("Smith {v2}.krxd")));
        TBill& Bill = *Cur.Bill();
        auto* Category = static_cast<TCategory*>(Bill.Categories()->Add(nullptr, -1));
        Category->SetDescription(Q("Solicitor"));
        Category->SetCLS(true);
        auto* FE = static_cast<TFeeEarner*>(Bill.FeeEarners()->Add(nullptr, -1));
        FE->SetDescription(Q("Ann Hill"));
        FE->SetCategoryIndex(0);
        auto* C = static_cast<TCounsel*>(Bill.Counsel()->Add(nullptr, -1));
        C->SetDescription(Q("Junior Jones"));
        C->SetAccountNumber(Q("1JJ01A"));
        C->SetCLS(true);
        // Deleting at index 0 moves the rest down, so the loop runs until the list is empty. The
        // bill then holds just the three parts added below.
        while (Bill.Parts()->Count() > 0)
            Bill.Parts()->Delete(0, true);
        TCasePlan& P = Plan();
        P.SetEventsCasePlanType(ecpSolicitorAdvocateFAS);
        P.SolicitorEventRate(0)->SetEvent(Money("100"));
        P.JuniorEventRate(0)->SetEvent(Money("300"));
        P.SetSolicitorEventsDescription(Q("Advocate {a}"));
        P.SetJuniorCounselEventsDescription(Q("Junior"));
        TPart* Past = AddPart(cppPreCasePlan, 1);
        TProceduralStep* IRH = Hearing(Past, "IRH", "12/3/2019", true, true);
        IRH->SetCounselFGF(true);
        // VAT of 50 is 20% of 250. The last argument assigns the disbursement to counsel 0, Junior
        // Jones; the court fee below leaves it out and so gets no counsel.
        Disb(IRH, "Counsel's brief", "250", "50", 0);
        Disb(IRH, "Court fee", "215", "0");
        // The scheme costs, 180 here and 420 in the future part, come to 600. The test compares
        // the printed total with the model's own amount, not with this sum.
        Scheme(Hearing(Past, "CMH {past}", "14/3/2019", true, false), "180");
        TPart* Ahead = AddPart(cppPostCasePlanFuture, 2);
        Scheme(Hearing(Ahead, "Final \\hearing", "12/9/2019", true, false), "420");
        TPart* Previous = AddPart(cppEventsPrevSol, 3);
        // Form L is expected to print this description after "Firm instructed:".
        Previous->SetDescription(Q("Old {Firm} LLP"));
        Hearing(Previous, "Earlier hearing", "1/2/2019", true, true);
        Choices()->SetBill(false);
        // With both file types on, a single export has to leave an RTF and a PDF.
        Choices()->SetFileTypeRTF(true);
        Choices()->SetFileTypePDF(true);
    }
    TCasePlan& Plan() { return *dynamic_cast<TCasePlan*>(Cur.Bill()->CaseDetails()->CasePlan()); }
    // Number is the plan part the new part is exported to, used because the export is set to
    // etSpecificPart. The calls above pass 1, 2 and 3, so no two parts share one.
    TPart* AddPart(TCasePlanPartType Kind, int Number)
    {
        auto* P = static_cast<TPart*>(Cur.Bill()->Parts()->Add(nullptr, -1));
        for (int r = 0; r < P->Rates()->Count(); ++r)
            static_cast<TRates*>(P->Rates()->ItemAt(r))->Preparation()->SetAmount(Currency::FromPounds(120));
        P->VAT()->SetAmount(Currency::FromPounds(20));
        // A care case: the scheme pays for its hearings.
        P->SetNatureOfProceedings(cnpCare2010);
        TPartExportSettings* Settings = P->Options()->ExportSettings();
        Settings->SetCasePlanPart(Kind);
        Settings->SetCasePlanExport(etSpecificPart);
        Settings->SetCasePlanExportPart(Number);
        return P;
    }
    // Sol and Junior decide who attends: an event type and name are set just for those passed as
    // true. The step is returned so that the caller can add disbursements or a scheme cost to it.
    static TProceduralStep* Hearing(TPart* P, const char* Brief, const char* Date, bool Sol, bool Junior)
    {
        auto* St = static_cast<TProceduralStep*>(P->ProceduralSteps()->Add(nullptr, -1));
        St->SetBriefDescription(Q(Brief));
        St->SetDescription(Q(Brief));
        St->SetDate(Q(Date));
        St->SetProcType(stHearingWithCounsel);
        auto* E = dynamic_cast<TProcStepEvent*>(St->Events());
        if (Sol) {
            E->Solicitor()->SetEventType(etAttendance);
            E->Solicitor()->SetName(Q("Ann Hill"));
        }
        if (Junior) {
            E->JuniorCounsel()->SetEventType(etAttendance);
            E->JuniorCounsel()->SetName(Q("Junior Jones"));
        }
        return St;
    }
    static void Scheme(TProceduralStep* St, const char* Cost)
    {
        St->FAS()->SetFASEnabled(true);
        St->FAS()->SetCost(Money(Cost));
    }
    static void Disb(TProceduralStep* St, const char* Description, const char* Amount, const char* Vat, int Counsel = -1)
    {
        auto* D = static_cast<TDisbursement*>(St->Disbursements()->Add(nullptr, -1));
        D->SetDescription(Q(Description));
        D->SetCLS(true);
        // The default of -1 means no counsel; 0 is a valid index, hence the test for zero or more.
        if (Counsel >= 0)
            D->SetCounselAssignmentIndex(Counsel);
        D->SetAmount(Money(Amount));
        D->SetVAT(Money(Vat));
    }
    // The stem repeats the name given in SetUp and must change with it. File("rtf") gives "Smith
    // {v2} (VHCC Events Case Plan - Solicitor Advocate v2).rtf".
    QString File(const char* Ext) const { return Dir.filePath(Q("Smith {v2} (%1).%2").arg(Q(SolAdvocateTemplate), Q(Ext))); }
    // Page numbers start at 1. Passing n as both first and last page limits the output to that
    // page, and the final "-" sends it to standard output. The layout option keeps an amount on
    // the line of its label, which the totals checks rely on.
    static QString Page(const QString& Pdf, int n)
    {
        return Tool(Q("pdftotext"), {Q("-enc"), Q("UTF-8"), Q("-f"), QString::number(n), Q("-l"), QString::number(n),
                                     Q("-layout"), Pdf, Q("-")});
    }
};

TEST_F(SolAdvocatePlanPDF, TheAdvocatesPlanUnderTheSchemeEndsWithFormMAndTotalsAsTheModelHasThem)
{
    // Two prompts are answered Yes; the wording is checked for the first one only.
    Prompts.Script({TPromptAnswer::Yes, TPromptAnswer::Yes});
    QStringList List{Q(SolAdvocateTemplate)};
    Engine.BeginPDFBatch();
    ASSERT_TRUE(Engine.DoExportTemplates(List, edCasePlan, false, ptNone)) << Prompts.Messages.join(u'|').toStdString();
    Engine.EndPDFBatch();
    ASSERT_FALSE(Prompts.Questions.isEmpty());
    EXPECT_TRUE(Prompts.Questions.at(0).contains(Q("has been superseded"))) << Prompts.Questions.at(0).toStdString();
    ASSERT_TRUE(QFile::exists(File("rtf")));
    const QString Pdf = File("pdf");
    ASSERT_TRUE(QFile::exists(Pdf)) << QDir(Dir.path()).entryList().join(u'|').toStdString();

    const TCasePlanSchedules& S = *Plan().Schedules();
    // These check the bill before the pages: without such events in the model, a form missing from
    // the PDF would say nothing about the writer.
    ASSERT_TRUE(S.HasCounselFGFEvents());
    ASSERT_TRUE(S.HasPRevSolEvents());
    ASSERT_TRUE(S.HasEventsFAS());
    ASSERT_FALSE(S.EventsFASAmount().IsZero());
    const int Pages = PdfPages(Pdf);
    ASSERT_GE(Pages, 12);
    QStringList Text;
    for (int n = 1; n <= Pages; ++n)
        Text << Page(Pdf, n);
    // From is an index counted from 0, while the result is a page number counted from 1, with 0
    // for not found. A page number passed as From therefore starts the search on the following
    // page: 5 starts at Text[5], which is page 6.
    auto PageOf = [&](const QString& Piece, int From = 0) {
        for (int n = From; n < Pages; ++n)
            if (Text[n].contains(Piece))
                return n + 1;
        return 0;
    };
    const int I = PageOf(Q("I. Costs Summary"));
    ASSERT_GT(I, 0);
    // Runs of spaces and line breaks shrink to one space, so label and amount can be matched as
    // one phrase.
    const QString Summary = Text[I - 1].simplified();
    EXPECT_TRUE(Summary.contains(Q("Total Costs ") + S.TotalEventsAmountStrEx())) << Summary.toStdString();
    EXPECT_TRUE(Summary.contains(Q("Total of Form M ") + S.EventsFASAmountStr())) << Summary.toStdString();
    EXPECT_TRUE(Summary.contains(Q("Number of ") + S.SolicitorEvents().at(0)->Description() + Q(" Advocacy Events")))
        << Summary.toStdString();
    // Each form after its own blank page, in the order K, L, M; M last.
    int After = I;
    // Each search starts after the form found before. If Form K is on page 8, the next blank page
    // is sought from page 9, and Form L must directly follow it. A blank page that is not found
    // gives 0 and fails the comparison with After.
    for (const char* Form : {"FORM K.", "FORM L.", "FORM M."}) {
        const int Blank = PageOf(Q("THIS PAGE HAS INTENTIONALLY BEEN LEFT BLANK"), After);
        const int At = PageOf(Q(Form), After);
        ASSERT_GT(Blank, After) << Form;
        EXPECT_EQ(At, Blank + 1) << Form;
        After = At;
    }
    EXPECT_EQ(After, Pages);
    const QString L = Text[PageOf(Q("FORM L.")) - 1];
    EXPECT_TRUE(L.contains(Q("Firm instructed: Old {Firm} LLP"))) << L.toStdString();
    EXPECT_TRUE(L.contains(Q("Earlier hearing")));
    const QString M = Text[Pages - 1];
    EXPECT_TRUE(M.contains(Q("CMH {past}"))) << M.toStdString();
    EXPECT_TRUE(M.contains(Q("Final \\hearing"))) << M.toStdString();
    // The total's label runs over two lines, its amount beside the first.
    EXPECT_TRUE(M.simplified().contains(Q("Total ") + S.EventsFASAmountStr() + Q(" Add to profit costs in Costs Summary")))
        << M.toStdString();
    // The form's footer with each page's number.
    for (int n = 1; n <= Pages; ++n) {
        // The footer is cut from the first mention of the date on the page. Without the date
        // indexOf gives -1, mid then returns the whole page, and the failure message shows it.
        const QString Footer = Text[n - 1].mid(Text[n - 1].indexOf(Q("1st April 2014"))).simplified();
        EXPECT_TRUE(Footer.startsWith(Q("1st April 2014 VHCC \u2013 Care Case Fee Scheme \u2013 Solicitor Advocate Case "
                                        "Plan (South Tyneside) April 2014 v2 %1").arg(n)))
            << "page " << n << ": " << Footer.toStdString();
    }

    // The page images go to a folder apart from Dir, under the build directory if the variable is
    // set and otherwise under the current one.
    const QString Kept = qEnvironmentVariable("KARVELL_BINARY_DIR", Q(".")) + Q("/test-output/soladvocateplan");
    QDir().mkpath(Kept);
    // Images of an earlier run are removed first, since they would satisfy the last check even if
    // nothing were drawn now.
    for (const QString& Old : QDir(Kept).entryList({Q("soladv-*.png")}, QDir::Files))
        QFile::remove(Kept + u'/' + Old);
    QProcess Png;
    // The last argument is a prefix: pdftoppm adds a dash, the page number and the extension,
    // which the "soladv-*.png" pattern matches.
    Png.start(Q("pdftoppm"), {Q("-png"), Q("-r"), Q("60"), Pdf, Kept + Q("/soladv")});
    EXPECT_TRUE(Png.waitForFinished(120000));
    EXPECT_FALSE(QDir(Kept).entryList({Q("soladv-*.png")}).isEmpty());
}

} // namespace
