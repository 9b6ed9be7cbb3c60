// "Create Bill" with the special cases unit's events case plan, a template
// listed with the superseded ones: asked first, then written as RTF and PDF
// in one start of LibreOffice for an events case with a solicitor and both
// counsel, a future stage, disbursements with and without VAT and counsel
// paid graduated fees. The PDF's pages are A4 portrait, the sections' totals
// read as the model has them, Form J follows the blank page, every footer
// holds its dash, and texts of the case read as typed.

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

// Each name serves as the name the template is installed under, as an entry in the list to export
// and as the bracketed part of the output's file name. The test finds the files only while these
// agree, so both names are kept here once.
const char* const Template = "SCU Events Case Plan - 2 Counsel v3.1";
const char* const TwoCounsel = "VHCC Events Case Plan - 2 Counsel v2";

// Builds an events case with a past part and a future one, from which the test writes both plans
// in a single run. The helpers build on each other: AddPart gives a part, Hearing adds a step to
// it, and Disb hangs a disbursement on that step. File and Page then lead back from a template's
// name to the text of one page of its PDF.
class EventsPlanPDF : public kr::test::ExportRun
{
protected:
    void SetUp() override
    {
        RegisterLegalAidClasses();
        RegisterLegalAidDocumentWriters();
        kr::test::ExportRun::SetUp();
        kr::RegisterEventPlanClasses();
        TTemplateFunding CLS;
        CLS.CLS = true;
        for (const auto& [Name, Class] : {std::pair{Template, "TCasePlanEventsSCUv31Template"},
                                          std::pair{TwoCounsel, "TCasePlanEventsTwoCounselv2Template"}})
            ASSERT_NE(Engine.InstallExportTemplate(Q(Name), Q(Class), Q("Legal Aid Case Plans"), 0, CLS, QString(),
                                                   QString()),
                      nullptr);
        // The case file's name joins every footer.
        Cur.MyFile()->DiskFileProperties()->SetFileNameFull(Dir.filePath(Q("Smith {v2}.krxd")));
        TBill& Bill = *Cur.Bill();
        auto* Category = static_cast<TCategory*>(Bill.Categories()->Add(nullptr, -1));
        Category->SetDescription(Q("Solicitor"));
        Category->SetCLS(true);
        auto* FE = static_cast<TFeeEarner*>(Bill.FeeEarners()->Add(nullptr, -1));
        FE->SetDescription(Q("Ann Hill"));
        FE->SetCategoryIndex(0);
        // The junior is added first, since the brief below is assigned to counsel by index 0.
        // Changing the order would give the brief to the leader.
        for (const auto& [Name, Account, Leader] :
             {std::tuple{"Junior Jones", "1JJ01A", false}, std::tuple{"Queen Counsel", "2QC02B", true}}) {
            auto* C = static_cast<TCounsel*>(Bill.Counsel()->Add(nullptr, -1));
            C->SetDescription(Q(Name));
            C->SetAccountNumber(Q(Account));
            C->SetCLS(true);
            C->SetLeader(Leader);
        }
        // Parts the new bill came with are removed, so the plan covers just the two added below.
        // Deleting index 0 until none is left suits a list that shrinks as it goes.
        while (Bill.Parts()->Count() > 0)
            Bill.Parts()->Delete(0, true);
        TCasePlan& P = Plan();
        // The three rates differ, so a figure taken from the wrong advocate's rate does not agree
        // by chance.
        P.SolicitorEventRate(0)->SetEvent(Money("100"));
        P.JuniorEventRate(0)->SetEvent(Money("300"));
        P.LeaderEventRate(0)->SetEvent(Money("500"));
        // The costs summary's "Uplift @ 5%" row, checked below, depends on this.
        P.SetSolicitorEventsUplift(true);
        // The description becomes a label in the costs summary, where the test looks for
        // "Solicitor {a} Total" with its braces.
        P.SetSolicitorEventsDescription(Q("Solicitor {a}"));
        P.SetJuniorCounselEventsDescription(Q("Junior"));
        P.SetLeadingCounselEventsDescription(Q("Leader"));
        // The value reads v{2}\b. In RTF an unescaped \b is the control word for bold, so it would
        // disappear from the page and change the type after it.
        P.SetCasePlanVersion(Q("v{2}\\b"));
        TPart* Past = AddPart(cppPreCasePlan, 1);
        TProceduralStep* IRH = Hearing(Past, "IRH", "12/3/2019", true, true, true);
        // Marks counsel at this hearing as paid graduated fees. The test needs it for
        // HasCounselFGFEvents and for the claim in Form J.
        IRH->SetCounselFGF(true);
        // The trailing 0 assigns the brief to the junior, so it has to stay out of the
        // disbursements section.
        Disb(IRH, "Counsel's brief", "250", "50", 0);
        // 80 on 400 is VAT at 20 per cent, while the court fee after it has none, so the section
        // has one entry on each side of its split by VAT.
        Disb(IRH, "Expert report", "400", "80");
        Disb(IRH, "Court fee", "215", "0");
        TPart* Ahead = AddPart(cppPostCasePlanFuture, 2);
        // No leading counsel here: the solicitor and the junior attend two hearings of the case,
        // the leader one, so the advocates' totals are not all alike.
        Hearing(Ahead, "Final hearing", "12/9/2019", true, false, true);
        Choices()->SetBill(false);
        Choices()->SetFileTypeRTF(true);
        Choices()->SetFileTypePDF(true);
    }
    TCasePlan& Plan() { return *dynamic_cast<TCasePlan*>(Cur.Bill()->CaseDetails()->CasePlan()); }
    // Adds a part and ties it to a numbered part of the plan: etSpecificPart goes with the number
    // given, and the callers use a different number for each. All rate rows get 120 pounds for
    // preparation and VAT is set to 20 per cent.
    TPart* AddPart(TCasePlanPartType Kind, int Number)
    {
        auto* P = static_cast<TPart*>(Cur.Bill()->Parts()->Add(nullptr, -1));
        for (int r = 0; r < P->Rates()->Count(); ++r)
            static_cast<TRates*>(P->Rates()->ItemAt(r))->Preparation()->SetAmount(Currency::FromPounds(120));
        P->VAT()->SetAmount(Currency::FromPounds(20));
        TPartExportSettings* Settings = P->Options()->ExportSettings();
        Settings->SetCasePlanPart(Kind);
        Settings->SetCasePlanExport(etSpecificPart);
        Settings->SetCasePlanExportPart(Number);
        return P;
    }
    // Adds a hearing with counsel to the part and puts down the chosen advocates as attending. The
    // flags come in the order solicitor, leader, junior. The step is returned so that the caller
    // can add disbursements to it.
    static TProceduralStep* Hearing(TPart* P, const char* Brief, const char* Date, bool Sol, bool Leader, bool Junior)
    {
        auto* St = static_cast<TProceduralStep*>(P->ProceduralSteps()->Add(nullptr, -1));
        St->SetBriefDescription(Q(Brief));
        St->SetDescription(Q(Brief));
        St->SetDate(Q(Date));
        St->SetProcType(stHearingWithCounsel);
        auto* E = dynamic_cast<TProcStepEvent*>(St->Events());
        // The counsel's names repeat the descriptions given to the bill's counsel in SetUp. A
        // hearing is given a name only, yet Form J must print "Junior Jones - 1JJ01A", so the
        // account number has to come from the bill's entry.
        const struct
        {
            bool On;
            TAdvocateEvent* A;
            const char* Name;
        } Who[] = {{Sol, E->Solicitor(), "Ann Hill"},
                   {Leader, E->LeadingCounsel(), "Queen Counsel"},
                   {Junior, E->JuniorCounsel(), "Junior Jones"}};
        // An advocate whose flag is off is left untouched, with neither an event type nor a name
        // set.
        for (const auto& W : Who)
            if (W.On) {
                W.A->SetEventType(etAttendance);
                W.A->SetName(Q(W.Name));
            }
        return St;
    }
    // Counsel is an index into the bill's counsel. The default of -1 means an ordinary
    // disbursement and leaves the assignment alone; 0 is a real index, hence the test for 0 or
    // more.
    static void Disb(TProceduralStep* St, const char* Description, const char* Amount, const char* Vat, int Counsel = -1)
    {
        auto* D = static_cast<TDisbursement*>(St->Disbursements()->Add(nullptr, -1));
        D->SetDescription(Q(Description));
        D->SetCLS(true);
        if (Counsel >= 0)
            D->SetCounselAssignmentIndex(Counsel);
        D->SetAmount(Money(Amount));
        D->SetVAT(Money(Vat));
    }
    QString File(const char* Ext, const char* Name = Template) const
    {
        // The file name starts with the case file's name without its extension. Giving arg both
        // values at once fills the markers in one pass, so a percent sign in a template's name
        // could not be taken for a marker.
        return Dir.filePath(Q("Smith {v2} (%1).%2").arg(Q(Name), Q(Ext)));
    }
    // The text of page n, counted from 1. UTF-8 is asked for because Tool decodes its output as
    // UTF-8 and the two-counsel footer is compared with its en dashes.
    static QString Page(const QString& Pdf, int n)
    {
        return Tool(Q("pdftotext"), {Q("-enc"), Q("UTF-8"), Q("-f"), QString::number(n), Q("-l"), QString::number(n),
                                     Q("-layout"), Pdf, Q("-")});
    }
};

TEST_F(EventsPlanPDF, ASupersededPlanIsAskedForThenWrittenAsTheModelHasIt)
{
    // One answer for each of the two plans in the list. The count of questions is checked after
    // the run.
    Prompts.Script({TPromptAnswer::Yes, TPromptAnswer::Yes});
    QStringList List{Q(Template), Q(TwoCounsel)};
    Engine.BeginPDFBatch();
    ASSERT_TRUE(Engine.DoExportTemplates(List, edCasePlan, false, ptNone)) << Prompts.Messages.join(u'|').toStdString();
    Engine.EndPDFBatch();
    ASSERT_EQ(Prompts.Questions.size(), 2);
    EXPECT_TRUE(Prompts.Questions.at(0).contains(Q("has been superseded"))) << Prompts.Questions.at(0).toStdString();
    ASSERT_TRUE(QFile::exists(File("rtf")));
    const QString Pdf = File("pdf");
    ASSERT_TRUE(QFile::exists(Pdf)) << QDir(Dir.path()).entryList().join(u'|').toStdString();

    // A4 portrait on every page.
    const int Pages = PdfPages(Pdf);
    // Only a lower limit, so text that flows onto one more page does not fail the test. The later
    // checks find their pages by heading, not by number.
    ASSERT_GE(Pages, 7);
    // Given a page range, pdfinfo prints a size for each page in it.
    const QString Info = Tool(Q("pdfinfo"), {Q("-f"), Q("1"), Q("-l"), QString::number(Pages), Pdf});
    // A4 is about 595.28 by 841.89 points. A landscape page has the same two numbers, so the next
    // check wants the larger one after the "x", as the height. It allows for a height printed as
    // 841.89 or rounded to 842.
    EXPECT_EQ(Info.count(Q("595.")), Pages) << Info.toStdString();
    EXPECT_EQ(Info.count(Q("x 841.")) + Info.count(Q("x 842")), Pages) << Info.toStdString();

    const TCasePlanSchedules& S = *Plan().Schedules();
    ASSERT_TRUE(S.HasCounselFGFEvents());
    QStringList Text;
    for (int n = 1; n <= Pages; ++n)
        Text << Page(Pdf, n);
    const QString All = Text.join(u'\f');
    // Gives the first page holding the piece, counted from 1, or 0 when no page does. Text counts
    // from 0, so the page found is Text[result - 1], and the results are checked to be above 0
    // before such use.
    auto PageOf = [&](const QString& Piece) {
        for (int n = 0; n < Pages; ++n)
            if (Text[n].contains(Piece))
                return n + 1;
        return 0;
    };
    // F's totals, H's total costs and the uplift, as the model has them.
    const int F = PageOf(Q("F. Chronological Schedule of Events"));
    ASSERT_GT(F, 0);
    // Takes what stands between the first "Totals" on the page and the next one, if any, and keeps
    // its first line: the figures of the totals row, with single spaces between them.
    const QString Totals = Text[F - 1].section(Q("Totals"), 1, 1).section(u'\n', 0, 0).simplified();
    // The whole row is compared, so a missing, extra or misplaced figure fails. The order is
    // solicitor, leader, junior, each with the anticipated number before the actual one.
    EXPECT_EQ(Totals, QStringList({S.TotalSolicitorAnticipatedAttendanceEventsStr(),
                                   S.TotalSolicitorActualAttendanceEventsStr(),
                                   S.TotalCounselLeaderOverallAnticipatedEventsStr(),
                                   S.TotalCounselLeaderOverallActualEventsStr(),
                                   S.TotalCounselJuniorOverallAnticipatedEventsStr(),
                                   S.TotalCounselJuniorOverallActualEventsStr()})
                          .join(u' '))
        << Text[F - 1].toStdString();
    const int H = PageOf(Q("H. Costs Summary"));
    ASSERT_GT(H, 0);
    const QString Summary = Text[H - 1].simplified();
    EXPECT_TRUE(Summary.contains(Q("Total Costs ") + S.TotalEventsAmountStrEx())) << Summary.toStdString();
    EXPECT_TRUE(Summary.contains(Q("Uplift @ 5% ") + S.SolicitorUpliftStr())) << Summary.toStdString();
    EXPECT_TRUE(Summary.contains(Q("Solicitor {a} Total ") + S.SolicitorOverallEventsAmountStr()))
        << Summary.toStdString();
    // G: the expert subject to VAT, the court fee not, counsel in neither.
    const int G = PageOf(Q("G.Disbursements"));
    ASSERT_GT(G, 0);
    EXPECT_FALSE(Text[G - 1].contains(Q("1JJ01A")));
    // The expert's 400 should be alone in this sub-total: with the brief counted in it would be
    // 650, and with the court fee 615.
    EXPECT_TRUE(Text[G - 1].simplified().contains(Q("Sub Total ") + S.DisbursementEventsSubjectToVatAmountStrEx()));
    // The blank page, then Form J with the counsel's claim.
    const int Blank = PageOf(Q("THIS PAGE HAS INTENTIONALLY BEEN LEFT BLANK"));
    const int J = PageOf(Q("FORM J."));
    ASSERT_GT(Blank, H);
    // PageOf stops at the first match, so this also shows that "FORM J." is not mentioned on an
    // earlier page.
    EXPECT_EQ(J, Blank + 1);
    EXPECT_TRUE(Text[J - 1].simplified().contains(Q("Total ") + S.CounselFGFEventsAmountStr())) << Text[J - 1].toStdString();
    EXPECT_TRUE(Text[J - 1].contains(Q("Junior Jones - 1JJ01A")));
    EXPECT_GT(PageOf(Q("Notes on completion")), J);
    // Data text as typed; the footer on every page.
    EXPECT_TRUE(All.contains(Q("Version: v{2}\\b"))) << Text[0].toStdString();
    for (int n = 0; n < Pages; ++n) {
        EXPECT_TRUE(Text[n].contains(Q("Events Model Case Plan/Claim form - Version 3.1"))) << "page " << n + 1;
        // The end of the name with its closing bracket is enough, so a footer whose initials
        // placeholder is set apart from the name passes too.
        EXPECT_TRUE(Text[n].contains(Q("(<Your Initials>/Smith {v2})")) || Text[n].contains(Q("Smith {v2})")))
            << Text[n].toStdString();
    }

    // The two-counsel plan's footer: its dashes and each page's number.
    const QString Two = File("pdf", TwoCounsel);
    ASSERT_TRUE(QFile::exists(Two));
    const int TwoPages = PdfPages(Two);
    ASSERT_GE(TwoPages, 7);
    for (int n = 1; n <= TwoPages; ++n) {
        const QString T = Page(Two, n);
        // Cuts the page's text from the first place the scheme's date appears, so the date must
        // not occur higher up in a page's body.
        const QString Footer = T.mid(T.indexOf(Q("1st April 2014"))).simplified();
        // The marker at the end takes the page's number: page 3 must read "April 2014 v2 3".
        EXPECT_TRUE(Footer.startsWith(Q("1st April 2014 VHCC \u2013 Care Case Fee Scheme \u2013 Two Counsel Case Plan "
                                        "(HCCT) April 2014 v2 %1").arg(n)))
            << "page " << n << ": " << Footer.toStdString();
    }

    // The pages kept to be looked at.
    const QString Kept = qEnvironmentVariable("KARVELL_BINARY_DIR", Q(".")) + Q("/test-output/eventsplan");
    // The folder lies under KARVELL_BINARY_DIR, or under the current directory when that variable
    // is not set.
    QDir().mkpath(Kept);
    // Old pictures go first. A run with fewer pages would otherwise leave the last ones of an
    // earlier run among the new.
    for (const QString& Old : QDir(Kept).entryList({Q("scu-*.png"), Q("twocounsel-*.png")}, QDir::Files))
        QFile::remove(Kept + u'/' + Old);
    QProcess Png;
    // At 60 dots to the inch an A4 page comes out at about 496 by 702 pixels. The wait is up to
    // two minutes, and the one process object can be started again once it has finished.
    Png.start(Q("pdftoppm"), {Q("-png"), Q("-r"), Q("60"), Pdf, Kept + Q("/scu")});
    EXPECT_TRUE(Png.waitForFinished(120000));
    Png.start(Q("pdftoppm"), {Q("-png"), Q("-r"), Q("60"), Two, Kept + Q("/twocounsel")});
    EXPECT_TRUE(Png.waitForFinished(120000));
    // The earlier pictures were removed above, so any found now were drawn by this run.
    EXPECT_FALSE(QDir(Kept).entryList({Q("scu-*.png")}).isEmpty());
}

} // namespace
