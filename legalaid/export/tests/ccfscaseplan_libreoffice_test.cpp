// "Create Bill" with the care case fee scheme plans of 2019, junior and
// leading counsel, for a case with scheme hearings with bolt-ons, both
// counsel travelling, experts, escaped work with notes, a previous provider
// with a hearing and the claim's details, in RTF and PDF: the PDF's pages turn as the document's sections do, and
// show the escaped work, the previous provider's sheet, the costs summary
// and the billing form with the totals as the plan computed them and case
// texts with braces and backslashes as typed; LibreOffice reads the escaped
// event's notes as one comment; the leading form of a plan without scheme
// hearings has three sections; the totals file passes its schema. The PDFs
// and a picture of each page stay in the test's output folder to be looked
// at. Every test's documents are written before the tests run, and
// LibreOffice makes all the PDFs in one start and reads the document it
// reads in another.

#include "export/engine/exportwizardoptions.h"
#include "legalaid/export/tests/caseplanexportrun.h"

#include "export/columnbills/tests/pdfcheck.h"
#include "export/engine/tests/keptpdfs.h"

#include "core/bill/part.h"
#include "core/bill/partoptions.h"
#include "core/calc/fas.h"
#include "core/model/category.h"
#include "core/model/caseparty.h"
#include "core/model/funding.h"
#include "core/model/matter.h"
#include "core/model/notes.h"
#include "core/model/solicitor.h"
#include "core/work/counsel.h"
#include "core/work/disbursement.h"
#include "core/work/disbursementlist.h"
#include "core/work/feeearner.h"
#include "legalaid/caseplan.h"
#include "legalaid/caseplanschedules.h"
#include "legalaid/claim1.h"
#include "legalaid/eventplans/eventplanframe.h"
#include "legalaid/eventrates.h"
#include "legalaid/procstepevents.h"
#include "tests/support/notesoption.h"
#include "tests/support/outsidetest.h"
#include "tests/support/pdftools.h"
#include "writers/officeconverter.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>

#include <memory>

namespace {

using kr::test::Q;
using kr::test::Tool;

struct TForm
{
    const char* Name;
    const char* Class;
    const char* Title;
    // The orientations of the runs of pages ("P" portrait, "L" landscape).
    const char* Runs;
};
const TForm Forms[] = {
    {"CCFS Junior Counsel Case Plan (June 2019)", "TCasePlanEventsCCFSJuniorCounselJune2019Template",
     "VHCC - Care Case Fee Scheme Form (June 2019)", "PLPLP"},
    {"CCFS Leading Counsel Case Plan (July 2019)", "TCasePlanEventsCCFSLeadingCounselJune2019Template",
     "Care Case Fee Scheme Form - 2 Counsel (July 2019)", "PLPLP"},
};

// What LibreOffice made of the tests' documents, before the tests ran.
struct TMade
{
    QString Error; // why they were not made
    QString Pdfs[2]; // the PDF of each form
    QString WithoutHearings; // the leading form's PDF without scheme hearings
    QString Flat; // LibreOffice's own reading of the junior form, as flat XML
};

class CCFSCasePlanPDF : public kr::test::CasePlanExportRun
{
public:
    // Every test's documents written and converted, before the tests run.
    static void SetUpTestSuite();

protected:
    void SetUp() override
    {
        kr::test::CasePlanExportRun::SetUp();
        kr::RegisterEventPlanClasses();
        TTemplateFunding CLS;
        CLS.CLS = true;
        for (const TForm& F : Forms)
            ASSERT_NE(Engine.InstallExportTemplate(Q(F.Name), Q(F.Class), Q("Legal Aid Case Plans"), 0, CLS, QString(),
                                                   QString()),
                      nullptr);
        TBill& Bill = *Cur.Bill();
        static_cast<TFeeEarner*>(Bill.FeeEarners()->ItemAt(0))->SetInitials(Q("AH"));
        // A second grade, so that the escaped work names its category.
        auto* Clerks = static_cast<TCategory*>(Bill.Categories()->Add(nullptr, -1));
        Clerks->SetDescription(Q("Clerk {C} \\ grade"));
        Clerks->SetCLS(true);
        auto* Clerk = static_cast<TFeeEarner*>(Bill.FeeEarners()->Add(nullptr, -1));
        Clerk->SetDescription(Q("Bob Clerk"));
        Clerk->SetInitials(Q("BC"));
        Clerk->SetCategoryIndex(1);
        for (const auto& [Name, Leader] : {std::pair{"Junior Jones", false}, std::pair{"Queen Counsel", true}}) {
            auto* C = static_cast<TCounsel*>(Bill.Counsel()->Add(nullptr, -1));
            C->SetDescription(Q(Name));
            C->SetAccountNumber(Leader ? Q("2QC02B") : Q("1JJ01A"));
            C->SetCLS(true);
            C->SetLeader(Leader);
        }
        // Two clients, each with a certificate: the second one's number is
        // the billing form's other certificate.
        TMatter* Matter = Bill.CaseDetails()->Matter();
        for (const auto& [Name, Certificate] :
             {std::pair{"Ann Client", "C1"}, std::pair{"Bob {Other} \\ Party", "C2 {b} \\ 7"}}) {
            auto* Party = static_cast<TCaseParty*>(Matter->Parties()->Add(nullptr, -1));
            Party->SetPartyName(Q(Name));
            Party->SetIsClient(true);
            Party->CLSFundingCertificate()->SetCertificateNumber(Q(Certificate));
        }
        // The firm's account number, one character a box.
        const QString Account = Q("0A{1}\\");
        for (int Box = 1; Box <= Account.size(); ++Box)
            Cur.MyFile()->Solicitor()->SetSupplierNo(Box, Account.mid(Box - 1, 1));

        TCasePlan& P = Plan();
        P.SetEventsCasePlanType(ecpSolicitorAdvocateFAS);
        P.SolicitorEventRate(0)->SetEvent(Currency::FromPounds(100));
        P.JuniorEventRate(0)->SetEvent(Currency::FromPounds(300));
        P.LeaderEventRate(0)->SetEvent(Currency::FromPounds(500));
        P.SetSolicitorEventsDescription(Q("Solicitor"));
        P.SetJuniorCounselEventsDescription(Q("Junior {J} \\ C"));
        P.SetLeadingCounselEventsDescription(Q("Leader {L} \\ C"));
        P.SetEventsFinalCourtType(efcHigh);

        // Hearings under the advocacy scheme with bolt-ons, both counsel
        // travelling.
        TPart* Hearings = EventsPart(cppPreCasePlan, 1);
        for (const char* Brief : {"Case management hearing", "Issues resolution hearing"}) {
            TProceduralStep* St = Step(Hearings, Brief, "12/3/2019");
            TProcStepEvent* E = Attended(St, true);
            for (TAdvocateEvent* A : {E->JuniorCounsel(), E->LeadingCounsel()}) {
                A->SetHasTravel(true);
                A->SetTravelDistance(Q("60"));
                A->SetTravelDestination(Q("Leeds {A} \\ Hull"));
                A->SetTravelNet(Currency::FromPounds(64));
            }
            St->FAS()->SetBoltOnAllegationsOfHarm(true);
            St->FAS()->SetBoltOnTravel(true);
            St->FAS()->SetBoltOnTravelDistance(Q("45 {mi} \\ road"));
            St->FAS()->SetBoltOnTravelReasons(Q("York {B} \\ Selby"));
            St->FAS()->SetFASEnabled(true);
            St->FAS()->SetCost(Currency::FromPounds(150));
            Disb(St, "Psychologist's report", 900)->SetExpertFees(true);
        }
        // Escaped work: an appeal with notes and two lines of work, one of
        // the second grade, counsel's fee and a disbursement.
        TPart* Escaped = EventsPart(cppEventsEscaped, 2);
        TProceduralStep* Appeal = Step(Escaped, "Appeal {CA} \\ hearing", "3/4/2019");
        Appeal->SetDescription(Q("Appeal to the {Court} \\ of Appeal"));
        Appeal->Notes()->AddNote(Q("Appeal note {n} \\ kept"), false);
        Att(Appeal->Attendances(), Q("Drafting {grounds} \\ appeal"), 90);
        Att(Appeal->Attendances(), Q("Copying the {bundle} \\ twice"), 30)->SetFeeEarnerName(Q("Bob Clerk"));
        Disb(Appeal, "Counsel's {appeal} \\ fee", 500)->SetCounselAssignmentIndex(0);
        Disb(Appeal, "Transcript {fee} \\ paid", 80);
        // A previous provider with a hearing.
        TPart* Previous = EventsPart(cppEventsPrevSol, 3);
        Previous->SetDescription(Q("Old {Firm} \\ LLP"));
        Previous->SetPrevSolProfit(Currency::FromPounds(1200));
        Previous->SetPrevSolDisbs(Currency::FromPounds(150));
        Previous->SetPrevSolCounsel(Currency::FromPounds(400));
        Previous->SetPrevSolProfitVat(Currency::FromPounds(240));
        Previous->SetPrevSolEvents(true);
        Previous->SetPrevSolCounselFAS(true);
        Attended(Step(Previous, "Earlier {hearing} \\ one", "1/2/2019"), false);

        P.SetDistantCounselJustification(Q("No local {counsel} \\ free"));
        auto* Claim = dynamic_cast<TClaim1*>(Bill.CaseDetails()->CLAIM1());
        Claim->SetCertificationName(Q("Ann {Hill} \\ Partner"));
        Claim->SetFurtherClaims(cbNo);
        Claim->SetFinalWork(true);
        Claim->SetFinalWorkDateStr(Q("28/6/2019"));
        Claim->SetOutcomeStage(cosCFinalHearing);
        Claim->SetOutcomeBenefits(coaNNo);
        Choices()->SetCasePlan(true);
        Choices()->SetFileTypeRTF(true);
        Choices()->SetFileTypePDF(false);
    }
    void TearDown() override
    {
        for (const TForm& F : Forms)
            kr::UnregisterTemplateClass(Q(F.Class));
        kr::test::CasePlanExportRun::TearDown();
    }
    // The event notes are taken.
    TNotesOn NotesOn;
    // St a hearing with counsel that the solicitor, the junior and, with
    // Leader, the leader attended.
    static TProcStepEvent* Attended(TProceduralStep* St, bool Leader)
    {
        St->SetProcType(stHearingWithCounsel);
        auto* E = dynamic_cast<TProcStepEvent*>(St->Events());
        for (auto [A, Name] : {std::pair{E->Solicitor(), "Ann Hill"}, std::pair{E->JuniorCounsel(), "Junior Jones"},
                               std::pair{Leader ? E->LeadingCounsel() : nullptr, "Queen Counsel"}})
            if (A) {
                A->SetEventType(etAttendance);
                A->SetName(Q(Name));
            }
        return E;
    }
    // Exports form Name alone, to RTF, and with the document for its PDF
    // kept as Pdf when that is given; the files' name without extension.
    QString Export(const char* Name, const QString& Pdf = QString())
    {
        Choices()->SetCasePlanTemplate(Q(Name));
        Choices()->SetFileTypePDF(!Pdf.isEmpty());
        if (!Pdf.isEmpty())
            Engine.BeginPDFBatch();
        const bool Done = Engine.StartExport(ptNone, edCasePlan, Q(Name), false, dtFiles);
        EXPECT_TRUE(Done) << Prompts.Messages.join(u'|').toStdString();
        if (!Pdf.isEmpty())
            EXPECT_TRUE(kr::test::TakeKeptPDFs(Engine, {Pdf}));
        return Dir.filePath(Q("Harbour v Quay (%1)").arg(Q(Name)));
    }
    // The scheme hearings taken out of the plan.
    void NoSchemeHearings()
    {
        for (int s = 0; s < Cur.Bill()->Parts()->Count(); ++s) {
            auto* Part = static_cast<TPart*>(Cur.Bill()->Parts()->ItemAt(s));
            for (int i = 0; i < Part->ProceduralSteps()->Count(); ++i)
                static_cast<TProceduralStep*>(Part->ProceduralSteps()->ItemAt(i))->FAS()->SetFASEnabled(false);
        }
    }
    static const TMade& Made() { return FMade; }
    // The text of the page holding Heading, laid out as printed.
    static QString PageWith(const QString& Pdf, const QString& Heading)
    {
        const int Pages = kr::test::PdfPages(Pdf);
        for (int n = 1; n <= Pages; ++n) {
            const QString Text = Tool(Q("pdftotext"), {Q("-enc"), Q("UTF-8"), Q("-layout"), Q("-f"), QString::number(n),
                                                       Q("-l"), QString::number(n), Pdf, Q("-")});
            if (Text.simplified().contains(Heading))
                return Text;
        }
        return QString();
    }
    // The printed line of Page holding Caption, its words run together.
    static QString LineOf(const QString& Page, const QString& Caption)
    {
        return kr::test::pdf::LineHolding(Page, Caption).simplified();
    }
    // The amounts given, the empty ones left out, one space apart.
    static QString Amounts(const QStringList& Texts)
    {
        QStringList Out;
        for (const QString& T : Texts)
            if (!T.trimmed().isEmpty())
                Out << T.trimmed();
        return Out.join(u' ');
    }

private:
    static inline std::unique_ptr<QTemporaryDir> FDocuments;
    static inline TMade FMade;
};

void CCFSCasePlanPDF::SetUpTestSuite()
{
    FDocuments = std::make_unique<QTemporaryDir>();
    FMade = {};
    const kr::TOfficeConverter Converter;
    if (!Converter.IsAvailable() || !FDocuments->isValid())
        return;
    const auto Into = [&](const char* Name) { return FDocuments->filePath(Q(Name)); };
    const auto Written = [&](const char* What, const QString& Failure) {
        if (!Failure.isEmpty())
            FMade.Error += Q(What) + Q(" not written: ") + Failure;
        return Failure.isEmpty();
    };
    // The documents for the PDFs of both forms, one export at a time, and
    // of the leading form without scheme hearings.
    QStringList Documents, Pdfs;
    if (Written("the forms were", kr::test::RunOutsideATest<CCFSCasePlanPDF>({[&](CCFSCasePlanPDF& T) {
            T.Export(Forms[0].Name, Into("junior.rtf"));
            T.Export(Forms[1].Name, Into("leading.rtf"));
        }}))) {
        Documents << Into("junior.rtf") << Into("leading.rtf");
        Pdfs << (FMade.Pdfs[0] = Into("junior.pdf")) << (FMade.Pdfs[1] = Into("leading.pdf"));
    }
    if (Written("the form without scheme hearings was", kr::test::RunOutsideATest<CCFSCasePlanPDF>({
            [&](CCFSCasePlanPDF& T) {
                T.NoSchemeHearings();
                T.Export(Forms[1].Name, Into("three sections.rtf"));
            }}))) {
        Documents << Into("three sections.rtf");
        Pdfs << (FMade.WithoutHearings = Into("three sections.pdf"));
    }
    if (!Documents.isEmpty())
        if (const kr::TOfficeConverter::TResult R = Converter.ConvertEach(Documents, Pdfs, Q("pdf")); !R.Ok)
            FMade.Error += Q("the PDFs were not made: ") + R.Error + u'\n';
    // The junior form's RTF document as LibreOffice reads it.
    if (Written("the junior form's RTF was", kr::test::RunOutsideATest<CCFSCasePlanPDF>({[&](CCFSCasePlanPDF& T) {
            ASSERT_TRUE(QFile::copy(T.Export(Forms[0].Name) + Q(".rtf"), Into("appeal.rtf")));
        }}))) {
        const kr::TOfficeConverter::TResult R = Converter.Convert(Into("appeal.rtf"), Into("read.fodt"), Q("fodt"));
        if (R.Ok)
            FMade.Flat = Into("read.fodt");
        else
            FMade.Error += Q("the RTF document was not read: ") + R.Error;
    }
}

TEST_F(CCFSCasePlanPDF, BothFormsTurnTheirPagesAndShowThePlansFigures)
{
    // The pictures stay where the test's output is kept.
    const QString Kept = QDir(QCoreApplication::applicationDirPath()).filePath(Q("ccfscaseplan_pages"));
    QDir(Kept).removeRecursively();
    QDir().mkpath(Kept);
    for (int f = 0; f < 2; ++f) {
        const TForm& F = Forms[f];
        SCOPED_TRACE(F.Name);
        // One export at a time: the figures are the plan's as each form
        // had it computed.
        const QString Base = Export(F.Name);
        ASSERT_TRUE(QFile::exists(Base + Q(".rtf")));
        // The PDF of the same form, written so before the tests ran.
        const QString Pdf = Made().Pdfs[f];
        ASSERT_TRUE(QFile::exists(Pdf)) << Made().Error.toStdString();
        TCasePlanSchedules* S = Plan().Schedules();
        ASSERT_TRUE(S->HasEventsFAS());
        ASSERT_TRUE(S->HasPrevSolParts());
        EXPECT_EQ(kr::test::PageRuns(Pdf), Q(F.Runs));
        const QString Text = Tool(Q("pdftotext"), {Q("-layout"), Pdf, Q("-")});
        const QString Flat = Text.simplified();
        EXPECT_TRUE(Flat.contains(Q(F.Title))) << Text.toStdString();
        EXPECT_TRUE(Flat.contains(Q("Certification to be signed when submitting Final CCFS Form:")));
        EXPECT_TRUE(Flat.contains(Q("I confirm the events listed in Section B above actually occurred")));
        EXPECT_TRUE(Flat.contains(Q("Bob {Other} \\ Party")));
        for (const char* Heading : {"G. Counsel Costs", "Counsel - Travel Time Claims", "FAS Bolt-ons",
                                    "F. Costs that have escaped CCFS", "H. Costs of previously instructed Providers",
                                    "J. Non CCMS billing form"})
            EXPECT_TRUE(Flat.contains(Q(Heading))) << Heading;
        // G: the travel total is that of the rows listed (each 64.00), a
        // leader dropped from the junior form taking his travel with him.
        const QString Travel = PageWith(Pdf, Q("Counsel - Travel Time Claims"));
        const int Trips = int(Travel.count(Q("Leeds {A} \\ Hull")));
        EXPECT_EQ(Trips, QByteArray(F.Class).contains("Leading") ? 4 : 2) << Travel.toStdString();
        EXPECT_EQ(S->CounselTravelEventsAmount(), Currency::FromPounds(64) * Trips);
        EXPECT_TRUE(Travel.simplified().contains(Q("Net Total ") + S->CounselTravelEventsAmountStr().trimmed()))
            << Travel.toStdString();

        // F: the appeal's two lines under one event cell, their texts as
        // typed, and the totals as the plan added them up.
        ASSERT_FALSE(S->EscapedProfit().IsZero());
        ASSERT_FALSE(S->EscapedCounsel().IsZero());
        ASSERT_FALSE(S->EscapedDisbs().IsZero());
        const QString Escaped = PageWith(Pdf, Q("F. Costs that have escaped CCFS"));
        const QString EscapedFlat = Escaped.simplified();
        // The event's date once: one event cell for both lines.
        EXPECT_EQ(EscapedFlat.count(Q("03/04/19")), 1) << Escaped.toStdString();
        for (const char* Typed : {"{CA} \\ hearing", "Appeal to the {Court} \\ of Appeal", "Drafting {grounds} \\ appeal",
                                  "Copying the {bundle} \\ twice", "Clerk {C} \\ grade", "Transcript {fee} \\ paid",
                                  "Counsel's {appeal} \\ fee"})
            EXPECT_TRUE(EscapedFlat.contains(Q(Typed))) << Typed << "\n" << Escaped.toStdString();
        EXPECT_EQ(LineOf(Escaped, Q("Net Totals")),
                  Q("Net Totals ") + Amounts({S->EscapedProfitStr(), S->EscapedCounselStrEx(), S->EscapedDisbsStrEx()}))
            << Escaped.toStdString();

        // I: every total of the summary as the plan computed it.
        const QString Summary = PageWith(Pdf, Q("I. Costs Summary"));
        QList<std::pair<QString, QStringList>> Totals{
            {Q("Solicitor Escaped hourly rate work (Section F)"),
             {S->EscapedProfitAndDisbsStr(), S->EscapedProfitAndDisbsVatStr()}},
            {Q("Solicitor Total"), {S->SolicitorEventsAndEscapedNetStr(), S->SolicitorEventsAndEscapedVatStr()}},
            {Q("Solicitor Overall Total"),
             {S->SolicitorEventsAndDisbsAndEscapedNetStrEx(), S->SolicitorEventsAndDisbsAndEscapedVatStrEx()}},
            {Q("Junior {J} \\ C disbursements/travel time"),
             {S->JuniorCounselDisbsAndTravelEventsAmountStr(), S->JuniorCounselDisbsAndTravelEventsVatAmountStr()}},
            {Q("Junior {J} \\ C Escaped hourly rate work (Section F)"),
             {S->EscapedJuniorCounselStrEx(), S->EscapedJuniorCounselVatStrEx()}},
            {Q("Junior {J} \\ C Total"),
             {S->JuniorCounselEventsAndFASAndDisbsAndEscapedAndTravelNetStrEx(),
              S->JuniorCounselEventsAndFASAndDisbsAndEscapedAndTravelVatStrEx()}},
            {Q("Previous Solicitor Costs"), {S->PrevSolEventsAmountStr(), S->PrevSolEventsVatAmountStr()}},
            {Q("Total Costs"), {S->TotalEventsAmountStrEx(), S->TotalEventsVatAmountStrEx()}},
        };
        if (QByteArray(F.Class).contains("Leading"))
            Totals.append({Q("Leader {L} \\ C Total"),
                           {S->LeadingCounselEventsAndFASAndDisbsAndEscapedAndTravelNetStrEx(),
                            S->LeadingCounselEventsAndFASAndDisbsAndEscapedAndTravelVatStrEx()}});
        ASSERT_FALSE(S->PrevSolEventsAmount().IsZero());
        for (const auto& [Caption, Figures] : Totals)
            EXPECT_EQ(LineOf(Summary, Caption + u' '), Caption + u' ' + Amounts(Figures)) << Summary.toStdString();

        // H: the previous provider's sheet.
        const QString Previous = PageWith(Pdf, Q("H. Costs of previously instructed Providers"));
        EXPECT_TRUE(Previous.simplified().contains(Q("Name of Previous Provider: Old {Firm} \\ LLP")))
            << Previous.toStdString();
        EXPECT_TRUE(Previous.contains(Q("Earlier {hearing} \\ one"))) << Previous.toStdString();
        for (int p = 0; p < S->Parts()->Count(); ++p)
            if (auto* Part = static_cast<TCasePlanPart*>(S->Parts()->GetItem(p)); Part->PartType() == cptPrevSol)
                EXPECT_EQ(LineOf(Previous, Q("Total Costs")),
                          Q("Total Costs ") + Amounts({Part->PrevSolTotalStr(), Part->PrevSolVatTotalStr()}))
                    << Previous.toStdString();

        // Case texts as typed, the billing form's fields among them.
        for (const char* Typed : {"Leeds {A} \\ Hull", "No local {counsel} \\ free", "York {B} \\ Selby",
                                  "45 {mi} \\ road", "Ann {Hill} \\ Partner"})
            EXPECT_TRUE(Flat.contains(Q(Typed))) << Typed << "\n" << Text.toStdString();
        const QString Billing = PageWith(Pdf, Q("J. Non CCMS billing form"));
        EXPECT_EQ(LineOf(Billing, Q("other case reference numbers:")),
                  Q("If yes, please give the other case reference numbers: C2 {b} \\ 7"));
        EXPECT_EQ(LineOf(Billing, Q("Legal Aid Account number:")), Q("Legal Aid Account number: 0A{1}\\"));
        EXPECT_EQ(LineOf(Billing, Q("Date of final work")),
                  Q("Date of final work on the case, excluding bill preparation: ") + Plan().FinalWorkDateStr());
        ASSERT_FALSE(Plan().FinalWorkDateStr().isEmpty());
        const QString Name = QFileInfo(Base).fileName();
        QFile::copy(Pdf, QDir(Kept).filePath(Name + Q(".pdf")));
        QFile::copy(Base + Q(".rtf"), QDir(Kept).filePath(Name + Q(".rtf")));
        Tool(Q("pdftoppm"), {Q("-png"), Q("-r"), Q("60"), Pdf, QDir(Kept).filePath(Name)});
    }
}

TEST_F(CCFSCasePlanPDF, TheEscapedAppealsTwoLinesCarryOneCommentInLibreOffice)
{
    const QString Rtf = Export(Forms[0].Name) + Q(".rtf");
    ASSERT_TRUE(QFile::exists(Rtf));
    // LibreOffice's own reading of the same document, as flat XML.
    ASSERT_FALSE(Made().Flat.isEmpty()) << Made().Error.toStdString();
    QFile File(Made().Flat);
    ASSERT_TRUE(File.open(QIODevice::ReadOnly));
    const QString Xml = QString::fromUtf8(File.readAll());
    static const QRegularExpression Comment(Q("<office:annotation[ >].*?</office:annotation>"),
                                            QRegularExpression::DotMatchesEverythingOption);
    QStringList Comments;
    for (auto M = Comment.globalMatch(Xml); M.hasNext();)
        Comments << M.next().captured(0).remove(QRegularExpression(Q("<[^>]*>")));
    ASSERT_EQ(Comments.size(), 1) << Comments.join(u'|').toStdString();
    EXPECT_TRUE(Comments[0].contains(Q("Appeal note {n} \\ kept"))) << Comments[0].toStdString();
}

TEST_F(CCFSCasePlanPDF, TheLeadingFormWithoutSchemeHearingsWritesThreeSections)
{
    NoSchemeHearings();
    const TForm& Leading = Forms[1];
    ASSERT_TRUE(QFile::exists(Export(Leading.Name) + Q(".rtf")));
    // The PDF of the same form, made before the tests ran.
    const QString Pdf = Made().WithoutHearings;
    ASSERT_TRUE(QFile::exists(Pdf)) << Made().Error.toStdString();
    ASSERT_FALSE(Plan().Schedules()->HasEventsFAS());
    EXPECT_EQ(kr::test::PageRuns(Pdf), Q("PLP"));
    const QString Flat = Tool(Q("pdftotext"), {Q("-layout"), Pdf, Q("-")}).simplified();
    EXPECT_TRUE(Flat.contains(Q(Leading.Title)));
    EXPECT_FALSE(Flat.contains(Q("FAS Bolt-ons")));
    EXPECT_FALSE(Flat.contains(Q("E - Solicitor Advocacy Costs under Family Advocacy Scheme")));
    for (const char* Heading : {"F. Costs that have escaped CCFS", "H. Costs of previously instructed Providers",
                                "J. Non CCMS billing form"})
        EXPECT_TRUE(Flat.contains(Q(Heading))) << Heading;
}

TEST_F(CCFSCasePlanPDF, TheJuniorFormsTotalsFilePassesItsSchema)
{
    Plan().SetWantXMLTotals(true);
    Engine.WizardOptions().SetXMLTotals(true);
    kr::test::InstallCasePlanSchema();
    const QString Totals = Export(Forms[0].Name) + Q(" Totals.xml");
    ASSERT_TRUE(QFile::exists(Totals)) << QDir(Dir.path()).entryList().join(u'|').toStdString();
    const QString Said = Tool(Q("xmllint"), {Q("--noout"), Q("--nonet"), Q("--schema"),
                                           kr::test::SourceDir() + Q("/legalaid/caseplantotals.xsd"), Totals});
    EXPECT_TRUE(Said.contains(Q("validates"))) << Said.toStdString();
}

} // namespace
