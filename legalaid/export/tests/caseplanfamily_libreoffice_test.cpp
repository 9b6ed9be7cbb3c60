// "Create Bill" with the family case plans ticked on the legal-aid case
// plans row: version 3 of a family case with hearings, a scheme hearing,
// experts with and without VAT and the costs of the plan, written to RTF
// and PDF in one start of LibreOffice; the figures in the PDF are the
// model's; a choice stored under the plan's older name writes the same
// plan; the superseded extended format is still written when asked.

#include "export/engine/exportwizardoptions.h"
#include "export/engine/tests/exportfilefixture.h"

#include "core/bill/part.h"
#include "core/bill/partoptions.h"
#include "core/calc/fas.h"
#include "core/framework/formatpatterns.h"
#include "core/framework/registry.h"
#include "core/framework/tokenservices.h"
#include "core/framework/xmlschema/xmlschema.h"
#include "core/model/casedetails.h"
#include "core/model/caseparty.h"
#include "core/model/category.h"
#include "core/model/funding.h"
#include "core/model/matter.h"
#include "core/model/rates.h"
#include "core/work/attendance.h"
#include "core/work/attlist.h"
#include "core/work/costs.h"
#include "core/work/counsel.h"
#include "core/work/disbursement.h"
#include "core/work/disbursementlist.h"
#include "core/work/feeearner.h"
#include "core/work/vat.h"
#include "legalaid/caseplan.h"
#include "legalaid/caseplans/caseplanstandard.h"
#include "legalaid/caseplanschedules.h"
#include "legalaid/export/claimwriter.h"
#include "legalaid/legalaidclasses.h"
#include "legalaid/legalaidtypes.h"
#include "tests/support/pdftools.h"
#include "tests/support/testpaths.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>

#include <cstdio>

namespace {

using kr::test::Q;
using kr::test::Tool;

// The names the templates are installed under, which also appear in the names of the exported
// files.
const char* const V3 = "Family Case Plan (LAA Format v.3)";
const char* const Extended = "Family Case Plan (Extended Format)";

// Builds one family case in SetUp and exports it through the engine. Many of its texts hold braces
// and backslashes, which have a meaning in RTF, so a text written without escaping would not come
// out in the PDF as typed.
class FamilyCasePlanPDF : public kr::test::ExportRun
{
protected:
    void SetUp() override
    {
        RegisterLegalAidClasses();
        RegisterLegalAidDocumentWriters();
        kr::test::ExportRun::SetUp();
        // Redirected before the templates are installed, so that what is stored under this root
        // stays in a folder that goes with the fixture.
        kr::TRegistry::SetStorageFolder(kr::TRegistryRoot::LocalMachine, Machine.path());
        kr::RegisterCasePlanClasses();
        // The engine's options answer the plan, as in the program.
        PreviousOptions = InstallExportWizardOptionsService(&Engine.WizardOptions());
        InstallSchema();
        TTemplateFunding CLS;
        CLS.CLS = true;
        ASSERT_NE(Engine.InstallExportTemplate(Q(V3), Q("TCasePlanFamilyv3Template"), Q("Legal Aid Case Plans"), 0, CLS,
                                               QString(), QString()),
                  nullptr);
        ASSERT_NE(Engine.InstallExportTemplate(Q(Extended), Q("TCasePlanFamilyExtendedTemplate"),
                                               Q("Legal Aid Case Plans"), 0, CLS, QString(), QString()),
                  nullptr);
        TBill& Bill = *Cur.Bill();
        auto* Category = static_cast<TCategory*>(Bill.Categories()->Add(nullptr, -1));
        Category->SetDescription(Q("Solicitor"));
        Category->SetCLS(true);
        auto* FE = static_cast<TFeeEarner*>(Bill.FeeEarners()->Add(nullptr, -1));
        FE->SetDescription(Q("Ann Hill"));
        // Index 0 is the category added just above. The attendances then find this fee earner by
        // name.
        FE->SetCategoryIndex(0);
        auto* Counsel = static_cast<TCounsel*>(Bill.Counsel()->Add(nullptr, -1));
        Counsel->SetDescription(Q("Ms Brief {LA}"));
        Counsel->SetCLS(true);
        Counsel->SetRateStr(Q("150"));

        // Before the plan: work, two hearings and two experts' fees, one
        // with VAT; the part's hearings are listed.
        TPart* Before = AddPart(cppPreCasePlan);
        Before->Options()->ExportSettings()->SetCasePlanIncludeHearings(true);
        // Ninety minutes at 120.00 an hour, 180.00 of profit costs before the plan.
        Att(Before->Documents(), "Attending client", 90);
        Hearing(Before, "03/02/2020", "First appointment");
        Hearing(Before, "17/03/2020", "Directions {1}");
        // One expert with VAT and one without, so net and gross differ: the net is 400 + 250 =
        // 650, while adding the VAT would give 730. The test expects 650.
        Disb(Before->MiscDisbs(), "Dr Bone report", 400, 80)->SetExpertFees(true);
        Disb(Before->MiscDisbs(), "Overseas expert", 250, 0)->SetExpertFees(true);
        // After it: a final hearing under the advocacy scheme, and the costs
        // of preparing the plan.
        TPart* Ahead = AddPart(cppPostCasePlanFuture);
        Ahead->SetNatureOfProceedings(cnpChildren2010);
        // Two hours at 120.00, 240.00 of work still ahead.
        Att(Ahead->Documents(), "Preparing for trial", 120);
        TProceduralStep* Trial = Hearing(Ahead, "10/06/2020", "Final hearing {day}\\2");
        // Its brief description is the key event; its description heads its work.
        Trial->SetBriefDescription(Q("Final hearing"));
        TFAS* FAS = Trial->FAS();
        FAS->SetFASEnabled(true);
        FAS->SetHearingType(fhtFinal);
        // Two units are what the plan prints as "(2 days)".
        FAS->SetHearingUnits(Currency::FromPounds(2));
        FAS->SetCost(Currency::FromPounds(900));
        FAS->SetBoltOnAllegationsOfHarm(true);
        FAS->SetBoltOnPercentage(20);
        // The cost is entered outright beside the percentage and agrees with it: 20% of 900.00 is
        // 180.00.
        FAS->SetBoltOnCost(Currency::FromPounds(180));
        FAS->SetBoltOnTravel(true);
        // The day count, the distance and the reasons print together in one bracket, which the
        // test matches as a whole.
        FAS->SetTravelDays(1);
        FAS->SetBoltOnTravelDistance(Q("40 {miles}"));
        FAS->SetBoltOnTravelReasons(Q("Court \\ far"));
        FAS->SetTravelCost(Currency::FromPounds(60));
        // These attendances belong to the part's costs, not to its documents, which keeps the hour
        // spent on the plan apart from the preparation for trial.
        Att(Ahead->Costs()->Attendances(), "Drafting the plan", 60);
        Ahead->Costs()->SetClaimCasePlanCostsAsSeparateStage(true);

        auto* Client = static_cast<TCaseParty*>(Bill.CaseDetails()->Matter()->Parties()->Add(nullptr, -1));
        Client->SetPartyName(Q("Ann Harbour"));
        Client->SetIsClient(true);
        Client->SetCasePartyType(cptReceiving);
        // The certificate number is read from the client's party record and must reach the PDF
        // with its brace and backslash intact.
        Client->CLSFundingCertificate()->SetCertificateNumber(Q("LA{7}\\9"));

        Choices()->SetBill(false);
        Choices()->SetCasePlan(true);
        // The test needs both kinds: it compares the RTF of two runs as text and looks for the
        // printed figures in the PDF.
        Choices()->SetFileTypeRTF(true);
        Choices()->SetFileTypePDF(true);
    }
    void TearDown() override
    {
        // The service installed in SetUp belongs to this fixture's engine, so the former one is
        // put back before the base class tears down.
        InstallExportWizardOptionsService(PreviousOptions);
        kr::test::ExportRun::TearDown();
    }
    TPart* AddPart(TCasePlanPartType Kind)
    {
        TBill& Bill = *Cur.Bill();
        // The first call takes the bill's own first part if there is one; later calls add a part.
        // Without Used, the count would stay above 0 and each call would return the same part.
        TPart* P = !Used && Bill.Parts()->Count() > 0 ? static_cast<TPart*>(Bill.Parts()->ItemAt(0))
                                                      : static_cast<TPart*>(Bill.Parts()->Add(nullptr, -1));
        Used = true;
        // The rate is set in every rate set of the part, so the work is priced at 120.00 whichever
        // set applies.
        for (int r = 0; r < P->Rates()->Count(); ++r)
            static_cast<TRates*>(P->Rates()->ItemAt(r))->Preparation()->SetAmount(Currency::FromPounds(120));
        P->VAT()->SetAmount(Currency::FromPounds(20));
        P->Options()->ExportSettings()->SetCasePlanPart(Kind);
        return P;
    }
    static void Att(TAttendanceList* List, const char* Work, int Minutes)
    {
        auto* A = static_cast<TAttendance*>(List->Add(nullptr, -1));
        A->SetDescription(Q(Work));
        A->SetDate(Q("12/3/2019"));
        // The name must match the fee earner made in SetUp, and the class set next must be
        // preparation, the one rate AddPart fills in.
        A->SetFeeEarnerName(Q("Ann Hill"));
        A->SetRateClass(rcPreparation);
        A->SetTime(Minutes);
    }
    static TProceduralStep* Hearing(TPart* P, const char* Date, const char* Text)
    {
        auto* S = static_cast<TProceduralStep*>(P->ProceduralSteps()->Add(nullptr, -1));
        S->SetProcType(stHearingWithoutCounsel);
        S->SetDate(Q(Date));
        S->SetDescription(Q(Text));
        return S;
    }
    // Vat is an amount in pounds, not a rate: 400 with 80 is a fee at 20%, and 0 gives one without
    // VAT.
    static TDisbursement* Disb(TDisbursementList* List, const char* Description, int Net, int Vat)
    {
        auto* D = static_cast<TDisbursement*>(List->Add(nullptr, -1));
        D->SetDescription(Q(Description));
        D->SetAmount(Currency::FromPounds(Net));
        D->SetVAT(Currency::FromPounds(Vat));
        D->SetCLS(true);
        return D;
    }
    // The schema of the totals file where the program looks for it.
    static void InstallSchema()
    {
        const QString Folder = DefaultSchemaFolder();
        QDir().mkpath(Folder);
        const QString Target = QDir(Folder).filePath(Q("caseplantotals.xsd"));
        // The process number keeps two test programs running at once from writing to the same
        // temporary file.
        const QString Part = Target + Q(".family.%1.part").arg(QCoreApplication::applicationPid());
        // QFile::copy does not overwrite, so a leftover with this name would make the copy fail.
        QFile::remove(Part);
        // std::rename is used because QFile::rename refuses a target that exists. If the move
        // fails, the temporary copy is removed.
        if (QFile::copy(kr::test::SourceDir() + Q("/legalaid/caseplantotals.xsd"), Part)
            && std::rename(QFile::encodeName(Part).constData(), QFile::encodeName(Target).constData()) != 0)
            QFile::remove(Part);
    }
    // The run "Create Bill" makes for the case-plan row's choice.
    bool Export(const char* Choice)
    {
        // The name goes through the stored choice and comes back as a list, as for a user's run,
        // so an older name is translated by the program's code and not by the test.
        Choices()->SetCasePlanTemplate(Q(Choice));
        QStringList List;
        Choices()->CasePlanTemplates(List);
        // Yes is lined up four times, more than the single question the extended format is
        // expected to ask.
        Prompts.Script({TPromptAnswer::Yes, TPromptAnswer::Yes, TPromptAnswer::Yes, TPromptAnswer::Yes});
        return Engine.DoExportTemplates(List, edCasePlan, false, ptNone);
    }
    QString File(const char* Template, const char* Ext) const
    {
        // Both values are filled in by one call to arg, so a percent sign in a template's name
        // could not be taken for a place marker.
        return Dir.filePath(Q("Harbour v Quay (%1).%2").arg(Q(Template), Q(Ext)));
    }
    QStringList Listing() const { return QDir(Dir.path()).entryList(QDir::Files); }
    static QString Read(const QString& Name)
    {
        // Latin-1 turns each byte into one character, so two files compare equal only if their
        // bytes do. A file that cannot be opened gives an empty string, which the test checks for
        // first.
        QFile F(Name);
        return F.open(QIODevice::ReadOnly) ? QString::fromLatin1(F.readAll()) : QString();
    }
    static QString Money(Currency Amount) { return FormatMoneyPattern(Amount, QString(), 0); }
    TCasePlan& Plan() { return *dynamic_cast<TCasePlan*>(Cur.Bill()->CaseDetails()->CasePlan()); }

    bool Used = false;
    QTemporaryDir Machine;
    // Holds what was installed before SetUp so that TearDown can restore it.
    TExportWizardOptionsService* PreviousOptions = nullptr;
};

TEST_F(FamilyCasePlanPDF, VersionThreeAndTheExtendedFormatAreWrittenInOneStart)
{
    // The exports up to EndPDFBatch share one conversion run. The RTF files are read straight
    // after their export, but the PDFs are opened only once the batch has ended.
    Engine.BeginPDFBatch();
    ASSERT_TRUE(Export(V3)) << Prompts.Messages.join(u'|').toStdString();
    const QString Rtf = Read(File(V3, "rtf"));
    ASSERT_FALSE(Rtf.isEmpty()) << Listing().join(u'|').toStdString();
    // The figures as the model computed them for this export.
    TCasePlanSchedules* S = Plan().Schedules();
    // Both totals are copied, not referenced, because the later exports in this test work on the
    // same plan.
    const TCPSchTotals Pre = *S->PreTots();
    const TCPSchTotals Post = *S->PostTots();
    Currency ExpertNet;
    // Adds up the expert items of the parts before the plan alone, where SetUp put both fees.
    for (int i = 0; i < S->PreCPSections()->Count(); ++i) {
        TExportingList* Disbs = static_cast<TExportingPart*>(S->PreCPSections()->GetItem(i))->DisbsList();
        for (int d = 0; d < Disbs->Count(); ++d)
            if (auto* L = static_cast<TExportingSchItem*>(Disbs->GetItem(d)); L->WorkType() == ewtExpert)
                ExpertNet += L->Expert();
    }
    EXPECT_EQ(ExpertNet, Currency::FromPounds(650));
    // Guards the comparisons below: with nil profit costs, finding the amounts in the PDF would
    // prove little.
    EXPECT_FALSE(Pre.Profit.IsZero());
    EXPECT_FALSE(Post.Profit.IsZero());

    // A choice stored under the older name writes the same plan.
    QFile::rename(File(V3, "rtf"), Dir.filePath(Q("first.rtf")));
    // The first file has just been moved aside, so the one read next can only come from this
    // export. It is looked for under the current name although the older one was chosen.
    ASSERT_TRUE(Export("Family Case Plan (LSC Format v.3)")) << Prompts.Messages.join(u'|').toStdString();
    // The creation minute aside, which the writer stamps on each export.
    const auto Unstamped = [](QString Text) { return Text.remove(QRegularExpression(Q("\\\\creatim[^}]*"))); };
    // The pattern cuts from the creation-time control word up to the closing brace; everything
    // else must be identical.
    EXPECT_EQ(Unstamped(Read(File(V3, "rtf"))), Unstamped(Rtf)) << Listing().join(u'|').toStdString();

    // The superseded format, once the user says Yes.
    const qsizetype Asked = Prompts.Questions.size();
    ASSERT_TRUE(Export(Extended)) << Prompts.Messages.join(u'|').toStdString();
    // Compared with the count taken just before, since questions from the earlier exports may
    // still be in the list.
    ASSERT_EQ(Prompts.Questions.size(), Asked + 1);
    EXPECT_TRUE(Prompts.Questions.last().contains(Q("has been superseded")));
    Engine.EndPDFBatch();

    const QString Text = Tool(Q("pdftotext"), {Q("-layout"), File(V3, "pdf"), Q("-")});
    ASSERT_FALSE(Text.isEmpty()) << Listing().join(u'|').toStdString();
    // Runs of spaces and line breaks become single spaces, so texts can be matched without regard
    // to column widths or wrapping.
    const QString Flat = Text.simplified();
    // Appendix 1: the net of both experts; the summary's total row.
    EXPECT_TRUE(QRegularExpression(Q("Grand Total\\s+") + QRegularExpression::escape(Money(ExpertNet)))
                    .match(Flat)
                    .hasMatch())
        << Text.toStdString();
    // Both stages are added together, as the summary's total row covers the work done and the work
    // ahead.
    const Currency Total = Pre.Total() + Post.Total();
    EXPECT_TRUE(Flat.contains(Money(Total))) << Money(Total).toStdString();
    EXPECT_TRUE(Flat.contains(Money(Pre.Profit + Post.Profit)));
    // The hearings of the part chosen, data text as typed, the scheme
    // hearing's detail and the legal-aid counsel.
    EXPECT_TRUE(Flat.contains(Q("Directions {1}"))) << Text.toStdString();
    EXPECT_TRUE(Flat.contains(Q("Costs claimed under FAS")));
    // A visible \par would mean that an RTF control word had been escaped and printed as text.
    EXPECT_FALSE(Flat.contains(Q("\\par")));
    EXPECT_TRUE(Flat.contains(Q("(2 days)")));
    // Built from one travel day, the distance and the reasons set on the hearing, with the braces
    // and the backslash as typed.
    EXPECT_TRUE(Flat.contains(Q("(1 days, 40 {miles} Court \\ far)"))) << Text.toStdString();
    EXPECT_TRUE(Flat.contains(Q("LA{7}\\9")));
    EXPECT_TRUE(Flat.contains(Q("Final hearing {day}\\2")));
    EXPECT_TRUE(Flat.contains(Q("Ms Brief {LA}")));
    // Text from the superseded layout, showing that the other template was really used and not
    // version 3 a second time.
    const QString Old = Tool(Q("pdftotext"), {Q("-layout"), File(Extended, "pdf"), Q("-")});
    EXPECT_TRUE(Old.contains(Q("Part 1a - Costs To-Date"))) << Old.toStdString();
    EXPECT_TRUE(Old.simplified().contains(Q("Hearing Dates:")));

    // The pages, kept in the test output to be looked at.
    const QString Kept = kr::test::BinaryDir() + Q("/test-output/caseplanfamily");
    QDir().mkpath(Kept);
    for (const char* Template : {V3, Extended}) {
        // Short names give the pictures a known prefix, which the patterns at the end rely on;
        // pdftoppm adds the page number and the extension itself.
        const QString Name = Q(Template) == Q(V3) ? Q("v3") : Q("extended");
        Tool(Q("pdftoppm"), {Q("-png"), Q("-r"), Q("50"), File(Template, "pdf"), Kept + u'/' + Name});
        // A copy kept by an earlier run is removed first, because QFile::copy leaves an existing
        // file as it is.
        QFile::remove(Kept + u'/' + Name + Q(".pdf"));
        QFile::copy(File(Template, "pdf"), Kept + u'/' + Name + Q(".pdf"));
    }
    EXPECT_FALSE(QDir(Kept).entryList({Q("v3*.png")}).isEmpty());
    EXPECT_FALSE(QDir(Kept).entryList({Q("extended*.png")}).isEmpty());
}

} // namespace
