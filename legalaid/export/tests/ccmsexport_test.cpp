// A CCMS claim written through the claim's writer to a test CCMS
// template: the questions before and after the bill's work is added, each
// in its turn; No to any of them, or a failed check, ends the export with
// nothing written.

#include "export/engine/tests/exportfilefixture.h"

#include "core/bill/part.h"
#include "core/model/category.h"
#include "core/model/rates.h"
#include "core/work/attendance.h"
#include "core/work/attlist.h"
#include "core/work/costs.h"
#include "core/work/counsel.h"
#include "core/work/disbursement.h"
#include "core/work/disbursementlist.h"
#include "core/work/feeearner.h"
#include "core/work/vat.h"
#include "legalaid/ccmsschedules.h"
#include "legalaid/claim1.h"
#include "legalaid/claim1settings.h"
#include "legalaid/export/claimwriter.h"
#include "legalaid/legalaidclasses.h"

namespace {

using kr::test::Q;

Currency Pounds(int Value) { return Currency::FromPounds(Value); }

// Stands in for a CCMS template. Its yes to IsCCMSForm marks it as a CCMS form, and its write is
// recorded in static counters because the engine makes the object through the registered factory,
// so a test never holds it.
class TTestCCMS final : public TExportingTemplate
{
public:
    TTestCCMS(const QString& TemplateName, const QString& Group, const QString& Location, bool CLS, bool IP,
              bool SplitCLSIP, bool COP, bool Crim, const QString& PreviewTemplate, TGridObject* Parent = nullptr)
        : TExportingTemplate(TemplateName, Group, Location, CLS, IP, SplitCLSIP, COP, Crim, PreviewTemplate, Parent)
    {
    }
    bool IsCCMSForm() const override { return true; }
    void RTFExport(TExportingDocument* Doc) override
    {
        // The base class takes the document first; the counters and the paragraph below belong to
        // the same write.
        TExportingTemplate::RTFExport(Doc);
        auto* Claim = dynamic_cast<TClaim1*>(Doc);
        // Parts becomes -1 when the document is not a TClaim1 or its schedules are not the CCMS
        // kind, so a wrong type can't be mistaken for a claim with no parts, which gives 0.
        auto* S = Claim ? dynamic_cast<TCCMSSchedules*>(Claim->Schedules()) : nullptr;
        ++Writes;
        Parts = S ? S->PartCount() : -1;
        // The paragraph is written only when an RTF writer is at hand; the write is counted either
        // way.
        if (TkrRTFEngine* RTF = kr::ExportRTFWriter())
            RTF->Para(QStringLiteral("CCMS claim"), pkNone, paLeft);
    }
    // Set back to 0 before each export. Parts is not, so it means something only after a write
    // that Writes has counted.
    static inline int Writes = 0;
    static inline int Parts = 0;
};

class CCMSExport : public kr::test::ExportRun
{
protected:
    void SetUp() override
    {
        // The claim classes are registered before the base SetUp makes the case file, so that the
        // new bill holds a claim for Claim() to find.
        RegisterLegalAidClasses();
        RegisterLegalAidDocumentWriters();
        kr::test::ExportRun::SetUp();
        // InstallExportTemplate names the class by this string, so the name has to be registered
        // first.
        ASSERT_TRUE(kr::RegisterTemplateClass(Q("TCCMSTemplate"), &kr::MakeTemplate<TTestCCMS>));
        TTemplateFunding CLS;
        CLS.CLS = true;
        ASSERT_NE(Engine.InstallExportTemplate(Q("Test CCMS"), Q("TCCMSTemplate"), Q("Legal Aid Forms"), 0, CLS,
                                               QString(), QString()),
                  nullptr);
        TTestCCMS::Writes = 0;
        TBill& Bill = *Cur.Bill();
        auto* Category = static_cast<TCategory*>(Bill.Categories()->Add(nullptr, -1));
        Category->SetDescription(Q("Solicitor"));
        Category->SetCLS(true);
        auto* FE = static_cast<TFeeEarner*>(Bill.FeeEarners()->Add(nullptr, -1));
        FE->SetDescription(Q("Ann Hill"));
        // An index into the bill's categories, so the category is added before the fee earner that
        // points to it.
        FE->SetCategoryIndex(0);
        // The bill itself is switched off and the claim on, with the test template as the claim's
        // form.
        Choices()->SetBill(false);
        Choices()->SetCLAIM1(true);
        Choices()->SetCLAIM1Template(Q("Test CCMS"));
        Claim().SetFormType(cftCCMS);
    }
    void TearDown() override
    {
        // The registration outlives the fixture object, and SetUp asserts that registering the
        // name succeeds, so the name is given back after each test.
        kr::UnregisterTemplateClass(Q("TCCMSTemplate"));
        kr::test::ExportRun::TearDown();
    }
    TClaim1& Claim() { return *dynamic_cast<TClaim1*>(Cur.Bill()->CaseDetails()->CLAIM1()); }
    // A part of the nature with an hour of work at 120.00.
    TPart* AddPart(uint8_t Nature)
    {
        TBill& Bill = *Cur.Bill();
        // The first call takes over the part a new bill already has, if there is exactly one. Used
        // stops the second call from taking the same part again, as the count would still be 1.
        auto* P = !Used && Bill.Parts()->Count() == 1 ? static_cast<TPart*>(Bill.Parts()->ItemAt(0))
                                                      : static_cast<TPart*>(Bill.Parts()->Add(nullptr, -1));
        Used = true;
        P->SetNatureOfProceedings(Nature);
        // The amount goes into all the rate rows, so the work comes to 120.00 an hour whichever
        // row applies to the fee earner.
        for (int r = 0; r < P->Rates()->Count(); ++r)
            static_cast<TRates*>(P->Rates()->ItemAt(r))->Preparation()->SetAmount(Pounds(120));
        auto* A = static_cast<TAttendance*>(P->Documents()->Add(nullptr, -1));
        A->SetDescription(Q("Work"));
        A->SetDate(Q("12/3/2019"));
        A->SetRateClass(rcPreparation);
        // The attendance refers to its fee earner by name, so this must match the description
        // given in SetUp.
        A->SetFeeEarnerName(Q("Ann Hill"));
        A->SetTime(60);
        return P;
    }
    // Adds one legal-aid disbursement to whichever list is passed, and returns it so that a caller
    // can go on to set, for example, its counsel.
    static TDisbursement* Disb(TDisbursementList* List, int Amount)
    {
        auto* D = static_cast<TDisbursement*>(List->Add(nullptr, -1));
        D->SetDescription(Q("Fee"));
        D->SetAmount(Pounds(Amount));
        D->SetCLS(true);
        return D;
    }
    QString File() const { return Dir.filePath(Q("Harbour v Quay (Test CCMS).rtf")); }
    void Export()
    {
        // Questions, messages, the counter and the file are cleared so that the checks see this
        // run alone. The scripted answers are left as they are: a test scripts them before it
        // calls Export.
        Prompts.Questions.clear();
        Prompts.Messages.clear();
        QFile::remove(File());
        TTestCCMS::Writes = 0;
        WriteOne(edCLAIM1, "Test CCMS", edtRTF, ptNone);
    }
    // Both signs are needed: the template was asked to write, and the file is on disk.
    bool Written() const { return TTestCCMS::Writes > 0 && QFile::exists(File()); }
    bool Used = false;
};

} // namespace

// One claim is set up to raise all five questions at once. Each round then gets one question
// further than the last before it answers No, and a final round answers Yes throughout.
TEST_F(CCMSExport, EachQuestionInTurnAndNoEndsTheExport)
{
    // Children and finance fixed fees in different regions; a lump-sum
    // draftsman's fee on the children part only; a legal-aid counsel's fee
    // and a lump sum.
    TPart* Children = AddPart(cnpChildren2010);
    AddPart(cnpFinance2010);
    // The two settings objects have different types, so both are cast to their common base to
    // share one loop.
    for (TClaim12010Settings* S : {static_cast<TClaim12010Settings*>(Claim().Children2010Settings()),
                                   static_cast<TClaim12010Settings*>(Claim().Finance2010Settings())}) {
        S->SetFixedFee(Pounds(500));
        S->SetThresholdFee(Pounds(1000));
    }
    Claim().Children2010Settings()->SetRegion(cprrLondon);
    // The fourth question is about fixed fees whose regions differ, so the two values must not be
    // the same.
    Claim().Finance2010Settings()->SetRegion(cprrNonLondon);
    // This one fee brings two questions: the first, because only one of the two parts has it, and
    // the last, because its type is a lump sum of profit costs.
    TCDFee* Fee = Children->Costs()->CDFee();
    Fee->SetEnabled(true);
    Fee->SetCLS(true);
    Fee->SetFeeType(cfLumpSumProfit);
    Fee->SetAmount(Pounds(10));
    auto* Counsel = static_cast<TCounsel*>(Cur.Bill()->Counsel()->Add(nullptr, -1));
    Counsel->SetDescription(Q("Miss Grey"));
    Counsel->SetCLS(true);
    auto* Step = static_cast<TProceduralStep*>(Children->ProceduralSteps()->Add(nullptr, -1));
    // Counsel index 0 is Miss Grey, who must be in the bill before the disbursement is assigned to
    // her. This makes it a counsel's fee.
    Disb(Step->Disbursements(), 300)->SetCounselAssignmentIndex(0);
    // Item 0 is the attendance AddPart made.
    static_cast<TAttendance*>(Children->Documents()->ItemAt(0))->SetLumpSum(Pounds(50));
    // Checked before any export, so that a fault in the setup shows here and not as a missing
    // question later.
    ASSERT_TRUE(Cur.Bill()->HasLACounselFees(true));
    ASSERT_TRUE(Cur.Bill()->HasLumpSums());

    // The order of the entries is the order in which the questions must come. Only the openings
    // are compared, and the double spaces at the end of two of them are part of the text.
    const char* Starts[] = {
        "The program has detected that you are exporting a CCMS claim with a costs draftsman fee which is calculated "
        "on only some of the parts being exported.",
        "The program has detected that you are exporting a CCMS file and that you have Counsel fees recorded.  ",
        "The program has detected that you are exporting a CCMS file and that you have recorded lump sums.  ",
        "The program has detected that you are exporting two or more PFLRS fixed fees where the Region differs for each.",
        "The program has detected that you are exporting a CCMS file with a costs draftsman's fee calculated as a lump "
        "sum profit cost.",
    };
    const int Count = int(std::size(Starts));
    for (int No = 0; No < Count; ++No) {
        // Round 2, for example, scripts Yes, Yes, No and expects three questions: the first two
        // let the export go on and the third ends it.
        for (int Yes = 0; Yes < No; ++Yes)
            Prompts.Script({TPromptAnswer::Yes});
        Prompts.Script({TPromptAnswer::No});
        Export();
        // An assertion, so that the loop below never reads past the end of the questions.
        ASSERT_EQ(Prompts.Questions.size(), No + 1) << "No to question " << No;
        for (int k = 0; k <= No; ++k)
            EXPECT_TRUE(Prompts.Questions[k].startsWith(QLatin1String(Starts[k]))) << Prompts.Questions[k].toStdString();
        EXPECT_FALSE(Written()) << "No to question " << No;
    }
    Prompts.Script({TPromptAnswer::Yes, TPromptAnswer::Yes, TPromptAnswer::Yes, TPromptAnswer::Yes, TPromptAnswer::Yes});
    Export();
    EXPECT_EQ(Prompts.Questions.size(), Count);
    EXPECT_TRUE(Written());
    // Both parts, children and finance, reached the template in the one write.
    EXPECT_EQ(TTestCCMS::Parts, 2);
}

TEST_F(CCMSExport, AssessedCostsWhoseDisbursementsAreNotWorkedOutAskFirst)
{
    AddPart(cnpNonFamily);
    Claim().SetClaimType(cctCourt);
    // The assessed nature is that of the bill's only part. With a court claim and automatic
    // disbursements off, this brings the question.
    Claim().SetAssessedNatureOfProceedings(cnpNonFamily);
    Claim().SetAssDisbsAuto(false);
    Prompts.Script({TPromptAnswer::No});
    Export();
    ASSERT_EQ(Prompts.Questions.size(), 1);
    // The whole text is compared here, not just its opening.
    EXPECT_EQ(Prompts.Questions[0],
              Q("The program has detected that you are exporting a CCMS claim for assessed costs but the "
                "disbursements are not set to be calculated automatically from the file. In order to get the figures "
                "at varying VAT rates as CCMS requires the program will calculate the disbursement totals based on "
                "the value in the assessed columns of each disbursement. Please see the user guide for more "
                "information. \r\n\r\nDo you want to continue?"));
    EXPECT_FALSE(Written());
}

TEST_F(CCMSExport, AClaimOfDisbursementsOnlyAsksAndFailedAspectSettingsStop)
{
    TPart* P = AddPart(cnpPublicLaw2010);
    // Removes the hour of work AddPart made, so that a disbursement of 40.00 is all that is left
    // to claim.
    P->Documents()->Delete(0, true);
    Disb(P->MiscDisbs(), 40);
    Prompts.Script({TPromptAnswer::No});
    Export();
    ASSERT_EQ(Prompts.Questions.size(), 1);
    EXPECT_TRUE(Prompts.Questions[0].startsWith(
        Q("The program has detected that you are exporting a CCMS claim for disbursements only.")));
    EXPECT_TRUE(Prompts.Questions[0].endsWith(Q("Public User Interface. \r\n\r\nDo you want to proceed?")));
    EXPECT_FALSE(Written());
    // The same claim goes through on Yes, so the question alone held it back.
    Prompts.Script({TPromptAnswer::Yes});
    Export();
    EXPECT_TRUE(Written());

    // Two care fixed fees whose other providers differ: the message, and
    // nothing written.
    AddPart(cnpCare2007);
    // The two care parts bring work of their own, so the claim is no longer one of disbursements
    // only, and no answer is scripted for the next export.
    AddPart(cnpCare2010);
    for (TClaim12010Settings* S : {static_cast<TClaim12010Settings*>(Claim().Care2007Settings()),
                                   static_cast<TClaim12010Settings*>(Claim().Care2010Settings())}) {
        S->SetFixedFee(Pounds(500));
        S->SetThresholdFee(Pounds(1000));
    }
    // Set on one of the two only; the fees and thresholds are equal, so this is the value that
    // differs.
    Claim().Care2010Settings()->SetOtherProvidersActed(true);
    Export();
    ASSERT_EQ(Prompts.Messages.size(), 1);
    // The setting's name must stand directly under the heading with a blank line straight after
    // it, so no second name follows it in the list.
    EXPECT_TRUE(Prompts.Messages[0].contains(Q("The inconsistent values are:\r\n\r\nOther Providers Acted\r\n\r\n")));
    EXPECT_FALSE(Written());
}
