// A case plan exported through the export file writer with a test
// template: the parts whose hearings it lists, the bill's work in its
// stages, the questions that can stop it and the totals file beside it.

#include "legalaid/export/tests/caseplanexportrun.h"

#include "core/framework/registry.h"
#include "export/engine/exportwizardoptions.h"
#include "legalaid/caseplan.h"
#include "legalaid/caseplanschedules.h"
#include "legalaid/procstepevents.h"

#include <QtCore/QProcess>


namespace {

using kr::test::Q;

// The engine makes the instance from the registered factory, so a test never holds it and talks to
// it through static members. Events goes in and must be set before the export starts; Seen comes
// out and holds the part numbers the last export delivered.
class TTestCasePlan final : public TExportingTemplate
{
public:
    using TExportingTemplate::TExportingTemplate;
    void SetTemplateVariables(TExportingDocument* Doc) override
    {
        TExportingTemplate::SetTemplateVariables(Doc);
        // A case plan claims legal aid only.
        if (auto* Plan = dynamic_cast<TCasePlan*>(Doc)) {
            Plan->SetIsEventsTemplate(Events);
            Plan->SetWantCLS(true);
            Plan->SetWantIP(false);
        }
    }
    void RTFExport(TExportingDocument* Doc) override
    {
        TExportingTemplate::RTFExport(Doc);
        auto* Plan = dynamic_cast<TCasePlan*>(Doc);
        if (!Plan)
            return;
        TCasePlanSchedules* S = Plan->Schedules();
        // Cleared on each run, so that a second export in one test does not add to the first one's
        // numbers. The parts before the plan are read first and the future stages second, whatever
        // their order in the bill.
        Seen.clear();
        for (TExportingList* List : {S->PreCPSections(), S->FutureStages()})
            for (int i = 0; i < List->Count(); ++i)
                Seen << static_cast<TExportingPart*>(List->GetItem(i))->PartNo();
        // What a staged template fills for the totals.
        S->PreTots()->Clear();
        // Only the parts before the plan are added up, so the totals test looks for its figure in
        // the element for that stage. The Clear above stops a repeated export from doubling it.
        for (int i = 0; i < S->PreCPSections()->Count(); ++i)
            S->PreTots()->AddPartTotals(static_cast<TCasePlanPart*>(S->PreCPSections()->GetItem(i)));
        if (TkrRTFEngine* RTF = kr::ExportRTFWriter())
            RTF->Para(Q("Case plan of %1 parts").arg(Seen.size()), pkNone, paLeft);
    }
    static inline bool Events = false;
    static inline QList<int32_t> Seen;
};

// Runs the real export engine with the test template in place of the program's own non-family
// plan, so what is checked is which parts, questions and files the engine produces, not the plan's
// layout.
class CasePlanExport : public kr::test::CasePlanExportRun
{
protected:
    void SetUp() override
    {
        kr::test::CasePlanExportRun::SetUp();
        // Done before the template is installed, so that what is stored under this root goes to a
        // temporary folder.
        kr::TRegistry::SetStorageFolder(kr::TRegistryRoot::LocalMachine, Machine.path());
        // The template is installed by class name below, so the name has to be registered first;
        // TearDown gives it up again for the next test.
        ASSERT_TRUE(kr::RegisterTemplateClass(Q("TCasePlanNonFamilyTemplate"), &kr::MakeTemplate<TTestCasePlan>));
        TTemplateFunding CLS;
        CLS.CLS = true;
        ASSERT_NE(Engine.InstallExportTemplate(Q("Test Case Plan"), Q("TCasePlanNonFamilyTemplate"), Q("Legal Aid Case Plans"), 0, CLS,
                                               QString(), QString()),
                  nullptr);
        // Static members outlive a test, so each one starts from known values.
        TTestCasePlan::Events = false;
        TTestCasePlan::Seen.clear();
    }
    void TearDown() override
    {
        kr::UnregisterTemplateClass(Q("TCasePlanNonFamilyTemplate"));
        kr::test::CasePlanExportRun::TearDown();
    }
    // A part of an hour's work, whose hearings the plan lists or not.
    TPart* AddPart(TCasePlanPartType Kind, bool Hearings)
    {
        // The qualified name is needed: this two-argument AddPart hides the base class's
        // one-argument version.
        TPart* P = kr::test::CasePlanExportRun::AddPart(Kind);
        P->Options()->ExportSettings()->SetCasePlanIncludeHearings(Hearings);
        // Sixty minutes at the shared rate of 120.00 an hour gives the 120.00 the totals test
        // expects.
        Att(P->Documents(), Q("Work"), 60);
        return P;
    }
    QString File() const { return Dir.filePath(Q("Harbour v Quay (Test Case Plan).rtf")); }
    QTemporaryDir Machine;
};

TEST_F(CasePlanExport, TheBillsPartsReachTheTemplateInTheirStages)
{
    // The future part is added first on purpose: it takes the bill's own first part, so the bill's
    // order and the stages' order differ.
    AddPart(cppPostCasePlanFuture, false);
    AddPart(cppPreCasePlan, true);
    ASSERT_NE(WriteOne(edCasePlan, "Test Case Plan", edtRTF, ptNone), nullptr)
        << Prompts.Messages.join(u'|').toStdString();
    ASSERT_TRUE(QFile::exists(File()));
    // Hearing parts are listed by position from 0, part numbers from 1. The second part added, the
    // only one with hearings, is therefore 1 here and 2 in Seen.
    EXPECT_EQ(Engine.WizardOptions().CPHearingParts(), QList<int32_t>{1});
    // Numbered in the bill's order, the stages in theirs.
    EXPECT_EQ(TTestCasePlan::Seen, (QList<int32_t>{2, 1}));
    EXPECT_TRUE(Prompts.Questions.isEmpty()) << Prompts.Questions.join(u'|').toStdString();
}

TEST_F(CasePlanExport, NoToAQuestionWritesNothing)
{
    struct Case
    {
        const char* Name;
        bool LeaderOnly;
        bool InterPartes;
        const char* Question;
    } Cases[] = {
        {"a leader's event in a junior plan", true, false, "Junior Counsel case plan"},
        {"inter partes work in a legal-aid document", false, true, "Legal Aid only document"},
    };
    for (const Case& K : Cases) {
        SCOPED_TRACE(K.Name);
        // Trims the bill to its first part, which AddPart takes again only when the count is 1 and
        // Used is false. Both cases thus work on the same part.
        while (Cur.Bill()->Parts()->Count() > 1)
            Cur.Bill()->Parts()->Delete(1, true);
        Used = false;
        TPart* P = AddPart(cppPreCasePlan, true);
        // Drops the hour AddPart has just recorded, along with work left by the case before.
        P->Documents()->Clear();
        TTestCasePlan::Events = K.LeaderOnly;
        if (K.LeaderOnly) {
            // This step stays on the reused part during the second case, where Events is false and
            // one question is expected, about the inter partes work alone.
            auto* Step = static_cast<TProceduralStep*>(P->ProceduralSteps()->Add(nullptr, -1));
            Step->SetDescription(Q("Final hearing"));
            dynamic_cast<TProcStepEvent*>(Step->Events())->LeadingCounsel()->SetEventType(etAttendance);
        }
        if (K.InterPartes) {
            // Unlike the shared fixture's category, this one is not marked for legal aid. Count()
            // - 1 below points the fee earner at the category just added.
            auto* Category = static_cast<TCategory*>(Cur.Bill()->Categories()->Add(nullptr, -1));
            Category->SetDescription(Q("Inter partes"));
            auto* FE = static_cast<TFeeEarner*>(Cur.Bill()->FeeEarners()->Add(nullptr, -1));
            FE->SetDescription(Q("Bob Inter"));
            FE->SetCategoryIndex(Cur.Bill()->Categories()->Count() - 1);
            auto* A = static_cast<TAttendance*>(P->Documents()->Add(nullptr, -1));
            A->SetDescription(Q("Inter partes work"));
            A->SetDate(Q("12/3/2019"));
            A->SetRateClass(rcPreparation);
            A->SetFeeEarnerName(Q("Bob Inter"));
            A->SetTime(30);
        }
        // Confirms the set-up before the prompts are examined, so that a missing question cannot
        // be due to a bill without such work.
        if (K.InterPartes)
            ASSERT_TRUE(P->PartHasIPWork(true));
        for (TPromptAnswer Answer : {TPromptAnswer::No, TPromptAnswer::Yes}) {
            // The file has to go before each answer, or one left by an earlier run would count as
            // written after a No.
            QFile::remove(File());
            Prompts.Questions.clear();
            Prompts.Script({Answer});
            const bool Wrote = WriteOne(edCasePlan, "Test Case Plan", edtRTF, ptNone) != nullptr;
            // An assertion rather than an expectation, because the next line reads the first
            // question.
            ASSERT_EQ(Prompts.Questions.size(), 1);
            EXPECT_TRUE(Prompts.Questions[0].contains(Q(K.Question))) << Prompts.Questions[0].toStdString();
            EXPECT_EQ(Wrote, Answer == TPromptAnswer::Yes);
            EXPECT_EQ(QFile::exists(File()), Answer == TPromptAnswer::Yes);
        }
        Prompts.ClearScript();
    }
}

TEST_F(CasePlanExport, TheTotalsFileBesideTheDocumentPassesItsSchema)
{
    kr::test::InstallCasePlanSchema();
    AddPart(cppPreCasePlan, true);
    // The totals file is asked for both in the engine's options and on the plan itself.
    Engine.WizardOptions().SetXMLTotals(true);
    Plan().SetWantXMLTotals(true);
    Choices()->SetCasePlan(true);
    Choices()->SetCasePlanTemplate(Q("Test Case Plan"));
    ASSERT_TRUE(Engine.StartExport(ptNone, edCasePlan, Q("Test Case Plan"), false, dtFiles))
        << Prompts.Messages.join(u'|').toStdString() << Prompts.Questions.join(u'|').toStdString();
    const QString Totals = Dir.filePath(Q("Harbour v Quay (Test Case Plan) Totals.xml"));
    ASSERT_TRUE(QFile::exists(Totals)) << Prompts.Messages.join(u'|').toStdString();
    // xmllint ends with 0 when the file fits the schema. If it cannot be started, execute returns
    // a negative value, so a missing tool fails the test as well.
    EXPECT_EQ(QProcess::execute(Q("xmllint"), {Q("--noout"), Q("--nonet"), Q("--schema"),
                                               kr::test::SourceDir() + Q("/legalaid/caseplantotals.xsd"), Totals}),
              0);
    TXmlDocument Saved;
    Saved.LoadFromFile(Totals);
    // One hour at 120.00 before the plan.
    EXPECT_EQ(Saved.Root().FindChild(u"ActualProfitNetPre").Text(), Q("120.00"));
}

} // namespace
