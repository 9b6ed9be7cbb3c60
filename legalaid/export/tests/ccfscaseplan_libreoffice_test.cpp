// "Create Bill" with the care case fee scheme plans of 2019, junior and
// leading counsel, for a case with scheme events, both counsel, experts and
// parties, in RTF and PDF: the PDF's pages turn as the document's sections
// do, and show the form's title, the certification of the events and the
// costs summary's totals as the plan computed them, counsel's travel, the
// bolt-ons, the escaped work's totals and the billing form's fields, case
// texts with braces and backslashes as typed. The PDFs and a picture of each
// page stay in the test's output folder to be looked at.

#include "export/engine/exportwizardoptions.h"
#include "export/engine/tests/exportfilefixture.h"

#include "core/bill/part.h"
#include "core/bill/partoptions.h"
#include "core/calc/fas.h"
#include "core/model/category.h"
#include "core/model/caseparty.h"
#include "core/model/matter.h"
#include "core/model/rates.h"
#include "core/work/counsel.h"
#include "core/work/disbursement.h"
#include "core/work/disbursementlist.h"
#include "core/work/feeearner.h"
#include "core/work/vat.h"
#include "legalaid/caseplan.h"
#include "legalaid/caseplanschedules.h"
#include "legalaid/eventplans/caseplaneventsccfsjuniorcounseljune2019template.h"
#include "legalaid/eventplans/caseplaneventsccfsleadingcounseljune2019template.h"
#include "legalaid/claim1.h"
#include "legalaid/eventplans/eventplanframe.h"
#include "legalaid/eventrates.h"
#include "legalaid/export/claimwriter.h"
#include "legalaid/legalaidclasses.h"
#include "legalaid/procstepevents.h"
#include "tests/support/pdftools.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QRegularExpression>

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

class CCFSCasePlanPDF : public kr::test::ExportRun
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
        for (const TForm& F : Forms)
            ASSERT_NE(Engine.InstallExportTemplate(Q(F.Name), Q(F.Class), Q("Legal Aid Case Plans"), 0, CLS, QString(),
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
        for (const auto& [Name, Leader] : {std::pair{"Junior Jones", false}, std::pair{"Queen Counsel", true}}) {
            auto* C = static_cast<TCounsel*>(Bill.Counsel()->Add(nullptr, -1));
            C->SetDescription(Q(Name));
            C->SetAccountNumber(Leader ? Q("2QC02B") : Q("1JJ01A"));
            C->SetCLS(true);
            C->SetLeader(Leader);
        }
        TMatter* Matter = Bill.CaseDetails()->Matter();
        for (const char* Name : {"Ann Client", "Bob {Other} \\ Party"})
            static_cast<TCaseParty*>(Matter->Parties()->Add(nullptr, -1))->SetPartyName(Q(Name));

        TCasePlan& P = Plan();
        P.SetEventsCasePlanType(ecpSolicitorAdvocateFAS);
        P.SolicitorEventRate(0)->SetEvent(Currency::FromPounds(100));
        P.JuniorEventRate(0)->SetEvent(Currency::FromPounds(300));
        P.LeaderEventRate(0)->SetEvent(Currency::FromPounds(500));
        P.SetSolicitorEventsDescription(Q("Solicitor"));
        P.SetJuniorCounselEventsDescription(Q("Junior"));
        P.SetLeadingCounselEventsDescription(Q("Leader"));

        auto* Part = Bill.Parts()->Count() > 0 ? static_cast<TPart*>(Bill.Parts()->ItemAt(0))
                                               : static_cast<TPart*>(Bill.Parts()->Add(nullptr, -1));
        for (int r = 0; r < Part->Rates()->Count(); ++r)
            static_cast<TRates*>(Part->Rates()->ItemAt(r))->Preparation()->SetAmount(Currency::FromPounds(120));
        Part->SetNatureOfProceedings(cnpCare2010);
        TPartExportSettings* Settings = Part->Options()->ExportSettings();
        Settings->SetCasePlanPart(cppPreCasePlan);
        Settings->SetCasePlanExport(etSpecificPart);
        Settings->SetCasePlanExportPart(1);
        for (const char* Brief : {"Case management hearing", "Issues resolution hearing"}) {
            auto* St = static_cast<TProceduralStep*>(Part->ProceduralSteps()->Add(nullptr, -1));
            St->SetBriefDescription(Q(Brief));
            St->SetDescription(Q(Brief));
            St->SetDate(Q("12/3/2019"));
            St->SetProcType(stHearingWithCounsel);
            auto* E = dynamic_cast<TProcStepEvent*>(St->Events());
            E->Solicitor()->SetEventType(etAttendance);
            E->Solicitor()->SetName(Q("Ann Hill"));
            E->LeadingCounsel()->SetEventType(etAttendance);
            E->LeadingCounsel()->SetName(Q("Queen Counsel"));
            E->JuniorCounsel()->SetEventType(etAttendance);
            E->JuniorCounsel()->SetName(Q("Junior Jones"));
            for (TAdvocateEvent* A : {E->JuniorCounsel(), E->LeadingCounsel()}) {
                A->SetHasTravel(true);
                A->SetTravelDistance(Q("60"));
                A->SetTravelDestination(Q("Leeds {A} \\ Hull"));
                A->SetTravelNet(Currency::FromPounds(64));
            }
            St->FAS()->SetBoltOnAllegationsOfHarm(true);
            St->FAS()->SetBoltOnTravel(true);
            St->FAS()->SetBoltOnTravelDistance(Q("45"));
            St->FAS()->SetBoltOnTravelReasons(Q("York {B} \\ Selby"));
            St->FAS()->SetFASEnabled(true);
            St->FAS()->SetCost(Currency::FromPounds(150));
            auto* D = static_cast<TDisbursement*>(St->Disbursements()->Add(nullptr, -1));
            D->SetDescription(Q("Psychologist's report"));
            D->SetCLS(true);
            D->SetExpertFees(true);
            D->SetPayee(Q("Dr Stone"));
            D->SetAmount(Currency::FromPounds(900));
        }
        P.SetDistantCounselJustification(Q("No local {counsel} \\ free"));
        auto* Claim = dynamic_cast<TClaim1*>(Bill.CaseDetails()->CLAIM1());
        Claim->SetCertificationName(Q("Ann {Hill} \\ Partner"));
        Claim->SetFurtherClaims(cbNo);
        Choices()->SetBill(false);
        Choices()->SetCasePlan(true);
        Choices()->SetFileTypeRTF(true);
        Choices()->SetFileTypePDF(true);
    }
    void TearDown() override
    {
        for (const TForm& F : Forms)
            kr::UnregisterTemplateClass(Q(F.Class));
        kr::test::ExportRun::TearDown();
    }
    TCasePlan& Plan() { return *dynamic_cast<TCasePlan*>(Cur.Bill()->CaseDetails()->CasePlan()); }
    // The orientation of each run of pages of the PDF.
    static QString Runs(const QString& Pdf)
    {
        const QString Info = Tool(Q("pdfinfo"), {Q("-f"), Q("1"), Q("-l"), QString::number(kr::test::PdfPages(Pdf)), Pdf});
        static const QRegularExpression Size(Q("Page\\s+\\d+ size:\\s+([\\d.]+) x ([\\d.]+)"));
        QString Out;
        for (auto M = Size.globalMatch(Info); M.hasNext();) {
            const auto Match = M.next();
            const QChar Kind = Match.captured(1).toDouble() > Match.captured(2).toDouble() ? u'L' : u'P';
            if (Out.isEmpty() || Out.back() != Kind)
                Out += Kind;
        }
        return Out;
    }
};

TEST_F(CCFSCasePlanPDF, BothFormsTurnTheirPagesAndShowThePlansFigures)
{
    // The pictures stay where the test's output is kept.
    const QString Kept = QDir(QCoreApplication::applicationDirPath()).filePath(Q("ccfscaseplan_pages"));
    QDir(Kept).removeRecursively();
    QDir().mkpath(Kept);
    for (const TForm& F : Forms) {
        SCOPED_TRACE(F.Name);
        // One export at a time: the figures are the plan's as each form
        // had it computed.
        Choices()->SetCasePlanTemplate(Q(F.Name));
        ASSERT_TRUE(Engine.StartExport(ptNone, edCasePlan, Q(F.Name), false, dtFiles))
            << Prompts.Messages.join(u'|').toStdString();
        const QString Base = Dir.filePath(Q("Harbour v Quay (%1)").arg(Q(F.Name)));
        ASSERT_TRUE(QFile::exists(Base + Q(".rtf")));
        ASSERT_TRUE(QFile::exists(Base + Q(".pdf"))) << QDir(Dir.path()).entryList().join(u'|').toStdString();
        TCasePlanSchedules* S = Plan().Schedules();
        ASSERT_TRUE(S->HasEventsFAS());
        EXPECT_EQ(Runs(Base + Q(".pdf")), Q(F.Runs));
        const QString Text = Tool(Q("pdftotext"), {Q("-layout"), Base + Q(".pdf"), Q("-")});
        const QString Flat = Text.simplified();
        EXPECT_TRUE(Flat.contains(Q(F.Title))) << Text.toStdString();
        EXPECT_TRUE(Flat.contains(Q("Certification to be signed when submitting Final CCFS Form:")));
        EXPECT_TRUE(Flat.contains(Q("I confirm the events listed in Section B above actually occurred")));
        EXPECT_TRUE(Flat.contains(Q("Bob {Other} \\ Party")));
        for (const QString& Figure : {S->TotalEventsAmountStrEx().trimmed(), S->SolicitorEventsAndEscapedNetStr(),
                                      S->ExpertEventsNetAmountStrEx().trimmed()})
            EXPECT_TRUE(Flat.contains(Figure)) << Figure.toStdString();
        EXPECT_TRUE(Flat.contains(Q("Total Costs ") + S->TotalEventsAmountStrEx().trimmed())) << Text.toStdString();
        for (const char* Heading : {"G. Counsel Costs", "Counsel - Travel Time Claims", "FAS Bolt-ons",
                                    "F. Costs that have escaped CCFS", "H. Costs of previously instructed Providers",
                                    "J. Non CCMS billing form"})
            EXPECT_TRUE(Flat.contains(Q(Heading))) << Heading;
        for (const char* Typed : {"Leeds {A} \\ Hull", "No local {counsel} \\ free", "York {B} \\ Selby",
                                  "Ann {Hill} \\ Partner"})
            EXPECT_TRUE(Flat.contains(Q(Typed))) << Typed << "\n" << Text.toStdString();
        EXPECT_TRUE(Flat.contains(Q("Net Total ") + S->CounselTravelEventsAmountStr().trimmed())) << Text.toStdString();
        EXPECT_TRUE(Flat.contains(Q("Net Totals ") + S->EscapedProfitStr().trimmed())) << Text.toStdString();
        const QString Name = QFileInfo(Base).fileName();
        QFile::copy(Base + Q(".pdf"), QDir(Kept).filePath(Name + Q(".pdf")));
        QFile::copy(Base + Q(".rtf"), QDir(Kept).filePath(Name + Q(".rtf")));
        Tool(Q("pdftoppm"), {Q("-png"), Q("-r"), Q("60"), Base + Q(".pdf"), QDir(Kept).filePath(Name)});
    }
}

} // namespace
