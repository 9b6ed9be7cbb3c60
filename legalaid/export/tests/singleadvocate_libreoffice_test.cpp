// The single-advocate plan and final payment form written through the
// export file writer and the case plan's writer, then made into a PDF by
// LibreOffice: the sections' paper in the PDF, the schedule's totals and the
// total costs as the plan's figures have them, and the user's texts as typed.
// Then "Create Bill" with the form, listed with the superseded templates,
// for a solicitor advocate under the advocacy scheme: hearings with bolt-ons
// and exceptional travel in two parts, escaped work, two previous firms,
// six counsel's fee accounts and the claim's details, written as RTF and PDF
// in one start of LibreOffice.

#include "export/engine/exportwizardoptions.h"
#include "export/engine/tests/exportfilefixture.h"

#include "core/bill/part.h"
#include "core/casefile/file.h"
#include "core/model/solicitor.h"
#include "core/bill/partoptions.h"
#include "core/model/category.h"
#include "core/calc/fas.h"
#include "core/model/rates.h"
#include "core/work/attendance.h"
#include "core/work/attlist.h"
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

// The name is both what the template is installed under and the bracketed part of every output
// file's name; the class goes to the engine as text.
constexpr const char* FormName = "CCFS Single Advocate Plan & Final Payment Form";
constexpr const char* FormClass = "TCasePlanEventsSingleAdvocatev1Template";

// Holds the solicitor, the first counsel, the plan's rates and the claim's answers that both tests
// need, but no hearings. A test adds parts with EventsPart and steps with Hearing, or has
// BuildSchemeCase make the larger case, then exports and compares the PDF's text with the plan's
// schedules. The texts with braces and backslashes are constants of the class, so the value set
// and the value looked for are the same.
class SingleAdvocatePDF : public kr::test::ExportRun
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
        // Hearing names this junior unless told otherwise, so the description here and that
        // default must stay the same.
        auto* Junior = static_cast<TCounsel*>(Bill.Counsel()->Add(nullptr, -1));
        Junior->SetDescription(Q("Junior Jones"));
        Junior->SetAccountNumber(Q("1JJ01A"));
        Junior->SetCLS(true);
        Choices()->SetBill(false);
        TCasePlan& P = Plan();
        // Only the solicitor's and the junior's rates are set, as Hearing puts down no leading
        // counsel.
        P.SolicitorEventRate(0)->SetEvent(Currency::FromPounds(100));
        P.JuniorEventRate(0)->SetEvent(Currency::FromPounds(300));
        P.SetSolicitorEventsDescription(Q("Solicitor"));
        P.SetJuniorCounselEventsDescription(Q("Junior"));
        P.SetSolicitorEventsUplift(true);
        Claim().SetMOJStandards(cbNo);
        Claim().SetMOJStandardsJustification(Q(Reasons));
        // One string holds the whole row, each field closed by a bar: Psychiatrist, Mother, Smith
        // & Co, C123 and the share, {50}\%. A bar inside a field would move the ones after it.
        Claim().SetJointExperts(Q("Psychiatrist|Mother|Smith & Co|C123|") + Q(Share) + Q("|"));
    }
    // Gives a part ready for events, tied to the numbered part of the plan. The first call takes
    // over the bill's part if it has exactly one, and later calls add a new one. Without Used, a
    // second call would still see a count of 1 and hand back the first part, merging two stages
    // into one.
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
    // Adds a hearing attended by the fixture's solicitor and one junior. The junior's name is the
    // only link made here to the bill's counsel, so it must match a counsel's description. The
    // step returned takes disbursements, attendances or scheme details.
    static TProceduralStep* Hearing(TPart* P, const char* Brief, const char* Date, const char* Junior = "Junior Jones")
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
        E->JuniorCounsel()->SetName(Q(Junior));
        return St;
    }
    // VAT is a fifth of the amount in whole pounds, which is exactly 20 per cent only for
    // multiples of five: 600 gives 120, 215 gives 43 and 40 gives 8.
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
    // The output's path without an extension, to which the tests add ".rtf" or ".pdf".
    QString Base() const { return Dir.filePath(Q("Harbour v Quay (%1)").arg(Q(FormName))); }

    // A scheme hearing of the step with a bolt-on and exceptional travel.
    static void Scheme(TProceduralStep* St, int Pounds, const char* Distance, const char* Reasons)
    {
        // Within this function Reasons is the parameter; it hides the class's constant of the same
        // name.
        TFAS* FAS = St->FAS();
        FAS->SetFASEnabled(true);
        FAS->SetCost(Currency::FromPounds(Pounds));
        FAS->SetBoltOnAllegationsOfHarm(true);
        FAS->SetBoltOnTravel(true);
        // The distance is free text, not a number, so it too can carry braces and a backslash.
        FAS->SetBoltOnTravelDistance(Q(Distance));
        FAS->SetBoltOnTravelReasons(Q(Reasons));
    }
    // The case under the advocacy scheme: the scheme hearings in a past and
    // a future part, five more counsel each at one hearing of the past
    // part (six fee accounts), escaped work, two previous firms with their
    // hearings, and the claim's details.
    void BuildSchemeCase()
    {
        TBill& Bill = *Cur.Bill();
        // The last category is the one SetUp added. Its new name has characters special to RTF and
        // is looked for in the PDF.
        static_cast<TCategory*>(Bill.Categories()->ItemAt(Bill.Categories()->Count() - 1))->SetDescription(Q(Grade));
        // Counting starts at 2 because Junior Jones is the first; with these five there are six
        // fee accounts, one more than a group in section J holds.
        for (int c = 2; c <= 6; ++c) {
            auto* Counsel = static_cast<TCounsel*>(Bill.Counsel()->Add(nullptr, -1));
            Counsel->SetDescription(Q("Counsel %1").arg(c));
            // One arg call fills both markers, so counsel 2 gets the account number 2CC02A.
            Counsel->SetAccountNumber(Q("%1CC0%1A").arg(c));
            Counsel->SetCLS(true);
        }
        TCasePlan& P = Plan();
        // Puts the plan under the advocacy scheme for a solicitor advocate; the test then asserts
        // that the schedules have scheme events.
        P.SetEventsCasePlanType(ecpSolicitorAdvocateFAS);
        TPart* Past = EventsPart(cppPreCasePlan, 1);
        Past->SetNatureOfProceedings(cnpCare2010);
        Scheme(Hearing(Past, "Case management hearing", "12/3/2019"), 150, "45 {mi} \\ B", "York {B} \\ Selby");
        // Each of the five counsel needs a hearing of their own to earn a fee. The temporary byte
        // arrays last until the end of the statement, so the pointers hold for the whole call.
        for (int c = 2; c <= 6; ++c)
            Hearing(Past, Q("Hearing %1").arg(c).toLatin1().constData(), "14/3/2019",
                    Q("Counsel %1").arg(c).toLatin1().constData());
        TPart* Future = EventsPart(cppPostCasePlanFuture, 2);
        Future->SetNatureOfProceedings(cnpCare2010);
        Scheme(Hearing(Future, "Final hearing", "12/9/2019"), 420, "60", "Hull {C}");
        // The escaped work has a part to itself, with a hearing and a 90-minute attendance whose
        // texts are both looked for in the PDF.
        TPart* Escaped = EventsPart(cppEventsEscaped, 3);
        TProceduralStep* Appeal = Hearing(Escaped, "Appeal {to} \\ CA", "2/10/2019");
        auto* Work = static_cast<TAttendance*>(Appeal->Attendances()->Add(nullptr, -1));
        Work->SetDescription(Q("Grounds {draft} \\ settled"));
        Work->SetDate(Q("2/10/2019"));
        Work->SetFeeEarnerName(Q("Ann Hill"));
        Work->SetTime(90);
        // The firms take plan parts 4 and 5, with profit costs of 1200 and 1300 pounds. Their VAT
        // is entered, not worked out, so both carry the same 240.
        for (int f = 0; f < 2; ++f) {
            TPart* Old = EventsPart(cppEventsPrevSol, 4 + f);
            Old->SetDescription(f == 0 ? Q(FirstFirm) : Q("Second Firm"));
            Old->SetPrevSolProfit(Currency::FromPounds(1200 + 100 * f));
            Old->SetPrevSolProfitVat(Currency::FromPounds(240));
            Old->SetPrevSolDisbs(Currency::FromPounds(150));
            Old->SetPrevSolCounsel(Currency::FromPounds(400));
            // Each firm's part is marked as having events and gets a hearing, besides the lump
            // sums above.
            Old->SetPrevSolEvents(true);
            Hearing(Old, f == 0 ? "Earlier {first} hearing" : "Earlier hearing", "1/2/2019");
        }
        TClaim1& C = Claim();
        // Section J prints this name in its signature block, where the test looks for it.
        C.SetCertificationName(Q("Ann {Hill} \\ Partner"));
        C.SetFurtherClaims(cbNo);
        Choices()->SetCasePlan(true);
        Choices()->SetFileTypeRTF(true);
        Choices()->SetFileTypePDF(true);
    }
    // These four texts all hold a pair of braces and a backslash, the characters that open, close
    // and command in RTF. Escaped wrongly, they would be missing or cut short in the PDF. Keep the
    // braces paired: the second test counts them in the raw file.
    static constexpr const char* FirstFirm = "Old {Firm} \\ LLP";
    static constexpr const char* Grade = "Solicitor {A} \\ grade";
    static constexpr const char* Reasons = "Authority {LAA/12} granted \\ see letter";
    static constexpr const char* Share = "{50}\\%";
    // GoogleTest makes a new fixture object for each test, so this starts as false every time.
    bool Used = false;
};

// Writes the form straight through the writers, first as RTF to read its sections and then as PDF
// to read pages, figures and spacing. The Create Bill path, with its prompts and its batch, is
// left to the other test.
TEST_F(SingleAdvocatePDF, TheFormsSectionsAndFiguresReachThePDF)
{
    TProceduralStep* Past = Hearing(EventsPart(cppPreCasePlan, 1), "Case management hearing", "12/3/2019");
    TProceduralStep* Future = Hearing(EventsPart(cppPostCasePlanFuture, 2), "Final hearing", "12/9/2019");
    // The expert's 600 pounds equals the preparation cost set below, six hours at 100 pounds.
    // Marked as expert fees it belongs with the invoices, while the court fee and the travel are
    // other disbursements.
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
    // Latin-1 turns each byte into one character, so the RTF's control words and escapes are read
    // exactly as they were written.
    const kr::test::TRTFDocument Doc = kr::test::RTFStructure(QString::fromLatin1(In.readAll()));
    // Five sections: the invoices' and E's to F's landscape.
    ASSERT_EQ(Doc.Sections.size(), 5);
    // Counted from 0, so the second and fourth sections are the landscape ones and the order is
    // portrait, landscape, portrait, landscape, portrait.
    for (int s = 0; s < 5; ++s)
        EXPECT_EQ(Doc.Sections[s].Landscape, s == 1 || s == 3) << s;

    // The PDF as the program makes it: the document written for the
    // preview's layout, then converted by LibreOffice.
    ASSERT_TRUE(kr::TOfficeConverter().IsAvailable()) << kr::TOfficeConverter::NotInstalledMessage().toStdString();
    const QString Pdf = Base() + Q(".pdf");
    // The request names the file, type, document and template itself, so the writer is called
    // without the list of templates and without a question being asked.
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
    // The folder is emptied first because QFile::copy does not overwrite: the form files of an
    // earlier run would stay and the new ones would not be kept.
    QDir(Kept).removeRecursively();
    QDir().mkpath(Kept);
    Tool(Q("pdftoppm"), {Q("-png"), Q("-r"), Q("50"), Pdf, Kept + Q("/page")});
    QFile::copy(Rtf, Kept + Q("/form.rtf"));
    QFile::copy(Pdf, Kept + Q("/form.pdf"));
    // pdftoppm pads the number to the width of the page count, so the first picture is page-01 for
    // a form of ten pages or more and page-1 for a shorter one.
    EXPECT_TRUE(QFile::exists(Kept + Q("/page-01.png")) || QFile::exists(Kept + Q("/page-1.png")));
    ASSERT_GE(Pages, 6);

    // Each page's paper, and where each section begins.
    const QString Info = Tool(Q("pdfinfo"), {Q("-f"), Q("1"), Q("-l"), QString::number(Pages), Pdf});
    QList<bool> Landscape;
    // Matches lines such as "Page    3 size: 595.32 x 841.92 pts", taking the width and then the
    // height. A page wider than it is high counts as landscape.
    const QRegularExpression Size(Q("Page\\s+\\d+ size:\\s+([\\d.]+) x ([\\d.]+)"));
    for (auto M = Size.globalMatch(Info); M.hasNext();) {
        const auto Match = M.next();
        Landscape << (Match.captured(1).toDouble() > Match.captured(2).toDouble());
    }
    // One entry for each page is needed before the list is used by page number below.
    ASSERT_EQ(Landscape.size(), Pages) << Info.toStdString();
    // Takes a page number counted from 1, where the Landscape list counts from 0.
    auto PageText = [&](int Page) {
        return Tool(Q("pdftotext"), {Q("-f"), QString::number(Page), Q("-l"), QString::number(Page), Q("-layout"), Pdf,
                                     Q("-")})
            .simplified();
    };
    // Invoices keeps the first page that has the invoice table's heading, Summary the last page
    // that has its own. Both stay at -1 when nothing is found, which the assertions after the loop
    // catch.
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
    // More than 1, not just found, because the page before the invoices is read further down.
    ASSERT_GT(Invoices, 1) << All.toStdString();
    ASSERT_GT(Summary, Invoices);
    EXPECT_FALSE(Landscape[0]);
    EXPECT_TRUE(Landscape[Invoices - 1]);
    // Page p is entry p - 1, so this entry is the page after the invoices. The invoices must
    // therefore fit on a single page.
    EXPECT_FALSE(Landscape[Invoices]) << "the joint instructions are portrait";
    EXPECT_FALSE(Landscape[Summary - 1]);
    EXPECT_TRUE(PageText(Invoices - 1).contains(Q("D. Expert Fees"))) << "the question closes the first section";

    // The figures as the plan computed them.
    const TCasePlanSchedules& S = *Plan().Schedules();
    // With no events counted, the totals row would have nothing to show.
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
    // With -bbox the output lists every word with its position in points, measured from the top of
    // the page.
    const QString Boxes = Tool(Q("pdftotext"), {Q("-f"), QString::number(Others), Q("-l"), QString::number(Others),
                                                Q("-bbox"), Pdf, Q("-")});
    // Gives the top edge of the first word that matches exactly, case included, or -1 when the
    // page has no such word.
    auto Top = [&](const char* Word) {
        const QRegularExpression W(Q("yMin=\"([\\d.]+)\"[^>]*>%1<").arg(Q(Word)));
        const auto M = W.match(Boxes);
        return M.hasMatch() ? M.captured(1).toDouble() : -1.0;
    };
    // Without "office" Top would give -1, and the difference below would grow instead of failing.
    ASSERT_GT(Top("office"), 0) << Boxes.toStdString();
    // 34 rows of at least 10 points each come to 340 points, roughly two fifths of an A4 page's
    // height.
    EXPECT_GT(Top("TOTAL") - Top("office"), 34 * 10.0);

}

TEST_F(SingleAdvocatePDF, CreateBillWritesTheWholeFormOfASchemeCaseInOneLibreOfficeStart)
{
    BuildSchemeCase();
    // The firm's account number, a field of J, as typed.
    ASSERT_NE(Cur.MyFile()->Solicitor(), nullptr);
    // The closing backslash is the hard part: unescaped, it would join whatever follows the field
    // into a control word. The test later wants the next label directly after it.
    Cur.MyFile()->Solicitor()->SetSupplierNo(1, Q("0A{1}\\"));
    // The form is listed with the superseded templates: asked first.
    Prompts.Script({TPromptAnswer::Yes, TPromptAnswer::Yes});
    QStringList List{Q(FormName)};
    Engine.BeginPDFBatch();
    ASSERT_TRUE(Engine.DoExportTemplates(List, edCasePlan, false, ptNone)) << Prompts.Messages.join(u'|').toStdString();
    Engine.EndPDFBatch();
    // At least one question must come, and the first must be the one about the superseded form.
    // How many follow is left open.
    ASSERT_FALSE(Prompts.Questions.isEmpty());
    EXPECT_TRUE(Prompts.Questions.at(0).contains(Q("has been superseded"))) << Prompts.Questions.at(0).toStdString();
    const QString Rtf = Base() + Q(".rtf");
    const QString Pdf = Base() + Q(".pdf");
    ASSERT_TRUE(QFile::exists(Rtf));
    ASSERT_TRUE(QFile::exists(Pdf)) << QDir(Dir.path()).entryList().join(u'|').toStdString();

    // The pages as pictures, kept beside the test's output to be looked at.
    const QString Kept = kr::test::BinaryDir() + Q("/test-output/singleadvocate-scheme");
    QDir(Kept).removeRecursively();
    QDir().mkpath(Kept);
    QFile::copy(Rtf, Kept + Q("/form.rtf"));
    QFile::copy(Pdf, Kept + Q("/form.pdf"));
    Tool(Q("pdftoppm"), {Q("-png"), Q("-r"), Q("60"), Pdf, Kept + Q("/page")});

    QFile In(Rtf);
    ASSERT_TRUE(In.open(QIODevice::ReadOnly));
    const QString Raw = QString::fromLatin1(In.readAll());
    const kr::test::TRTFDocument Doc = kr::test::RTFStructure(Raw);
    ASSERT_EQ(Doc.Sections.size(), 5);
    // Escaped braces in the data are counted too. The totals still agree because every text typed
    // into the case has its braces in pairs; one with a single brace would upset this check.
    EXPECT_EQ(Raw.count(u'{'), Raw.count(u'}'));
    // RTF defines each cell of a row with \cellx and ends its content with \cell, so a well-formed
    // table has as many of one as of the other. The lookahead keeps \cellx out of the first count.
    EXPECT_EQ(Raw.count(QRegularExpression(Q("\\\\cell(?![a-z])"))), Raw.count(QRegularExpression(Q("\\\\cellx"))));
    // The sections' paper, portrait and landscape in turn.
    EXPECT_EQ(kr::test::PageRuns(Pdf), Q("PLPLP"));

    const TCasePlanSchedules& S = *Plan().Schedules();
    // These guards show that the case built above reached the plan: scheme events, an amount that
    // is not zero, and six counsel's fees, from Junior Jones and the five added.
    ASSERT_TRUE(S.HasEventsFAS());
    ASSERT_FALSE(S.EventsFASAmount().IsZero());
    ASSERT_EQ(S.CounselFeeList()->Count(), 6);
    const QString Text = Tool(Q("pdftotext"), {Q("-enc"), Q("UTF-8"), Q("-layout"), Pdf, Q("-")});
    // Flattening joins the pages as well as the lines, so a phrase can be followed from one page
    // to the next, with any footer in between.
    const QString Flat = Text.simplified();
    for (const char* Heading : {"E - Solicitor Advocacy Costs under Family Advocacy Scheme", "Bolt on Payments",
                                "Exceptional travel bolt-on", "F. Costs that have escaped CCFS",
                                "FORM H. Costs of previously instructed solicitors", "I. Costs Summary"})
        EXPECT_TRUE(Flat.contains(Q(Heading))) << Heading;
    // Section E's totals and section I's total costs as the plan has them.
    EXPECT_TRUE(Flat.contains(Q("Total ") + S.EventsFASVatAmountStr().trimmed() + u' '
                              + S.EventsFASNetAmountStr().trimmed()))
        << Text.toStdString();
    // In the costs summary the net amount comes before the VAT, the other way round from section
    // E's total above. The figures are trimmed because the flattened text has no padding.
    EXPECT_TRUE(Flat.contains(Q("Total Costs ") + S.TotalEventsAmountStrEx().trimmed() + u' '
                              + S.TotalEventsVatAmountStrEx().trimmed()))
        << Text.toStdString();
    EXPECT_TRUE(Flat.contains(Q("Total Previous Firms' Costs")));
    // The two firms are printed as one total, the net amount and then the VAT.
    EXPECT_TRUE(Flat.contains(S.PrevSolEventsAmountStr().trimmed() + u' ' + S.PrevSolEventsVatAmountStr().trimmed()))
        << Text.toStdString();
    // The case's texts as typed.
    for (const char* Typed : {"York {B} \\ Selby", "45 {mi} \\ B", "Appeal {to} \\ CA", "Grounds {draft} \\ settled",
                              FirstFirm, "Second Firm", "Earlier {first} hearing", Grade})
        EXPECT_TRUE(Flat.contains(Q(Typed))) << Typed << "\n" << Text.toStdString();

    // J, the form's last pages (portrait): the six counsel accounts in two
    // groups of five with their amounts as the plan has them, and the
    // certifying name and the account number as typed in their fields.
    const qsizetype J = Flat.indexOf(Q("J. Only to be used on conclusion of the case for final payment"));
    ASSERT_GE(J, 0) << Text.toStdString();
    // From here on only the text from section J's heading to the end is searched, so an account or
    // a name printed earlier cannot satisfy a check.
    const QString Final = Flat.mid(J);
    // Without a colon after it the label heads a row of counsel's accounts; the firm's own field
    // has the colon and is not counted. Six accounts at five to a group need two such rows.
    EXPECT_EQ(Final.count(QRegularExpression(Q("Account number(?!:)"))), 2) << Final.toStdString();
    QStringList Accounts, Amounts;
    // The plan numbers its counsel lines from 1, while the two lists filled here count from 0.
    for (int Line = 1; Line <= 6; ++Line) {
        Accounts << Plan().GetCounselAccount(Line);
        Amounts << Plan().GetCounselAmount(Line);
        // An empty account or amount would leave a gap in the joined rows expected below.
        ASSERT_FALSE(Accounts.last().isEmpty() || Amounts.last().isEmpty()) << Line;
    }
    // The five accounts must follow one another in the plan's order, and then their five amounts,
    // so a swapped or missing column fails.
    EXPECT_TRUE(Final.contains(Q("Account number ") + Accounts.mid(0, 5).join(u' ') + Q(" Amount ")
                               + Amounts.mid(0, 5).join(u' ')))
        << Final.toStdString();
    // The sixth account, at index 5, stands alone in the second group, with its amount straight
    // after it.
    EXPECT_TRUE(Final.contains(Q("Account number ") + Accounts[5] + Q(" Amount ") + Amounts[5]))
        << Final.toStdString();
    // The certification and its signature block on one page: no page's
    // footer comes between its heading and the name.
    const qsizetype Certification = Final.indexOf(Q("Certification I certify"));
    const qsizetype Name = Final.indexOf(Q("Name: Ann {Hill} \\ Partner"));
    ASSERT_GE(Certification, 0) << Final.toStdString();
    // The name must come after the heading, as the distance between them is the length of the text
    // cut out below.
    ASSERT_GT(Name, Certification) << Final.toStdString();
    EXPECT_FALSE(Final.mid(Certification, Name - Certification).contains(Q("Final Payment Form")))
        << Final.toStdString();
    // The next label right after the backslash shows that the field ended where it should and
    // swallowed nothing.
    EXPECT_TRUE(Final.contains(Q("Account number: 0A{1}\\ Date of final work"))) << Final.toStdString();
    EXPECT_FALSE(Final.contains(Q("true"))) << "a ticked box shows no word";
}

} // namespace
