// The breakdown family exported as "Create Bill" exports it: the kind's step
// from the bill's choices, then the run. A recording template on the
// breakdown base sees the document the writer prepared; the run's totals
// step writes the schedules' totals; a statement of fixed costs is gated on
// its parts and puts the parts' assignments back however it ends.

#include "app/createbill.h"
#include "export/engine/tests/exportfilefixture.h"

#include "core/bill/part.h"
#include "core/bill/partoptions.h"
#include "core/framework/krexceptions.h"
#include "core/model/category.h"
#include "core/model/rates.h"
#include "core/work/attendance.h"
#include "core/work/attlist.h"
#include "core/work/disbursement.h"
#include "core/work/disbursementlist.h"
#include "core/work/feeearner.h"
#include "core/work/limitation.h"
#include "export/engine/exportwizardoptions.h"
#include "forms/breakdown.h"
#include "forms/breakdownpart.h"
#include "forms/breakdownschedules.h"
#include "forms/breakdowntemplate.h"
#include "forms/formsclasses.h"

#include <QtCore/QFile>

#include <limits>

namespace {

using kr::test::Q;

// What the template saw of the breakdown when it wrote.
struct TSeenBreakdown
{
    // Part numbers stand in the order of the schedules' parts, which is not the bill's order, so a
    // test that assigns several sorts them before comparing.
    std::vector<int32_t> PartNumbers;
    QStringList Hearings;
    bool FRC = false;
    // N260 and the four funding flags start at the opposite of what the plain breakdown test
    // expects, so a run that never filled the record fails there instead of passing on defaults.
    bool N260 = true;
    bool TemplateIP = false, TemplateCLS = true, DocIP = false, DocCLS = true;
    int DocumentLines = 0;
};

// Takes the place of a real breakdown template: it lets the breakdown base prepare the document,
// then notes what it was handed instead of laying out a breakdown. The record, the export count
// and the throw switch are static because the engine makes the template objects through the
// registered factory, while the tests reach the results through the class alone.
class TRecordingBreakdown : public TBreakdownCommonTemplate
{
public:
    using TBreakdownCommonTemplate::TBreakdownCommonTemplate;
    void SetTemplateVariables(TExportingDocument* Doc) override
    {
        // The base goes first because it leaves the document in its neutral state, without fixed
        // costs; a flag raised before this call could be cleared by it.
        TBreakdownCommonTemplate::SetTemplateVariables(Doc);
        if (auto* B = dynamic_cast<TBreakdown*>(Doc); B && FixedCosts())
            B->Schedules()->SetIsFRC(true);
    }
    void RTFExport(TExportingDocument* Doc) override
    {
        // The qualified call goes straight to the exporting template's version, past the breakdown
        // base, so no real breakdown layout is written.
        TExportingTemplate::RTFExport(Doc);
        // Counted before the throw, so a run whose writer fails still shows as one export, and a
        // test can tell it from a run stopped before any writing.
        ++Exports;
        if (Throw)
            throw std::runtime_error("the writer failed");
        auto* B = dynamic_cast<TBreakdown*>(Doc);
        if (!B)
            return;
        // Each export replaces the record, so after several runs it holds the last one that got
        // this far; an export that throws leaves the earlier record standing.
        Seen = {};
        TBreakdownSchedules* S = B->Schedules();
        for (int i = 0; i < S->PartCount(); ++i) {
            Seen.PartNumbers.push_back(S->Part(i)->PartNo());
            if (auto* P = dynamic_cast<TBreakdownPart*>(S->Part(i)))
                Seen.DocumentLines += P->Documents()->Items()->Count();
        }
        for (int i = 0; i < B->SASItemCount(); ++i)
            Seen.Hearings << B->SASItem(i).HearingType();
        Seen.FRC = S->IsFRC();
        Seen.N260 = S->IsN260();
        // The template's funding has to be read while it writes: the inter-partes-only switch is
        // put back when the run ends, so a test looking afterwards would find legal aid on again.
        Seen.TemplateIP = ISIP();
        Seen.TemplateCLS = ISCLS();
        Seen.DocIP = B->WantIP();
        Seen.DocCLS = B->WantCLS();
        if (TkrRTFEngine* RTF = kr::ExportRTFWriter())
            RTF->Para(QStringLiteral("Breakdown by ") + Name(), pkNone, paLeft);
    }
    // The recording class's own hook, asked in SetTemplateVariables to decide whether the
    // schedules are marked as fixed costs.
    virtual bool FixedCosts() const { return false; }
    static inline TSeenBreakdown Seen;
    static inline int Exports = 0;
    static inline bool Throw = false;
};

// Shares the record of its parent, so Exports counts the writes of both templates together; a test
// that runs both tells them apart by Seen.FRC.
class TRecordingFixedCosts final : public TRecordingBreakdown
{
public:
    using TRecordingBreakdown::TRecordingBreakdown;
    bool IsFRCStatement() const override { return true; }
    bool IsFixedCostsStatement() const override { return true; }
    bool FixedCosts() const override { return true; }
};

// The name under which the template is installed is also the one chosen in CreateBill and the one
// in brackets in the output file's name.
const char* BreakdownName = "Test Breakdown";
const char* FixedCostsName = "Test Fixed Costs";

// Each test gives the bill its parts through PartWithWork, sets their export choices, runs
// CreateBill and then reads the recording template's statics, the scripted prompts or the files in
// Dir.
class BreakdownExport : public kr::test::ExportRun
{
protected:
    void SetUp() override
    {
        RegisterFormsClasses();
        kr::test::ExportRun::SetUp();
        // The recording classes take the class names that the installs below ask for, so they must
        // be registered before InstallExportTemplate is called.
        ASSERT_TRUE(kr::RegisterTemplateClass(Q("TBreakdownTableTemplate"), &kr::MakeTemplate<TRecordingBreakdown>));
        ASSERT_TRUE(kr::RegisterTemplateClass(Q("TStatementOfFixedCostsTemplate"),
                                              &kr::MakeTemplate<TRecordingFixedCosts>));
        // Installed as legal aid and inter partes, so that the base's
        // inter-partes-only switch shows and its putting back too.
        TTemplateFunding Both;
        Both.CLS = true;
        Both.IP = true;
        ASSERT_NE(Engine.InstallExportTemplate(Q(BreakdownName), Q("TBreakdownTableTemplate"),
                                               Q("Breakdowns & Statements"), 0, Both, QString(), QString()),
                  nullptr);
        ASSERT_NE(Engine.InstallExportTemplate(Q(FixedCostsName), Q("TStatementOfFixedCostsTemplate"),
                                               Q("Breakdowns & Statements"), 0, Both, QString(), QString()),
                  nullptr);
        // Statics outlive the fixture object: without this reset a count, or a throw switched on
        // by one test, would carry over into the next.
        TRecordingBreakdown::Seen = {};
        TRecordingBreakdown::Exports = 0;
        TRecordingBreakdown::Throw = false;
        TBill& Bill = *Cur.Bill();
        static_cast<TCategory*>(Bill.Categories()->Add(nullptr, -1))->SetDescription(Q("Partner"));
        auto* FE = static_cast<TFeeEarner*>(Bill.FeeEarners()->Add(nullptr, -1));
        FE->SetDescription(Q("Ann Hill"));
        // Index 0 is the Partner category added just above; the overflow test adds its Associate
        // after it and so uses 1.
        FE->SetCategoryIndex(0);
        Choices()->SetBill(false);
        Choices()->SetBreakdown(true);
    }
    void TearDown() override
    {
        // SetUp asserts that both registrations succeed, so the names are given up here for the
        // next test to take again.
        kr::UnregisterTemplateClass(Q("TBreakdownTableTemplate"));
        kr::UnregisterTemplateClass(Q("TStatementOfFixedCostsTemplate"));
        kr::test::ExportRun::TearDown();
    }
    TBreakdown& Breakdown() { return *dynamic_cast<TBreakdown*>(Cur.Bill()->CaseDetails()->Breakdown()); }
    // The bill's part at Index, added when missing, with an hour of
    // documents at 100.00 and its summary-assessment hearing type.
    TPart* PartWithWork(int Index, const char* Hearing)
    {
        TBill& Bill = *Cur.Bill();
        // Fills every gap up to Index: asked for part 2 of a bill with one part, it adds two.
        // Calling it again for the same part adds a second hour of documents to it.
        while (Bill.Parts()->Count() <= Index)
            Bill.Parts()->Add(nullptr, -1);
        auto* P = static_cast<TPart*>(Bill.Parts()->ItemAt(Index));
        // Every row of the part's rates gets the same amount, so the hour is worth 100.00
        // whichever row the work falls under.
        for (int r = 0; r < P->Rates()->Count(); ++r)
            static_cast<TRates*>(P->Rates()->ItemAt(r))->Preparation()->SetAmount(Currency::FromPounds(100));
        auto* A = static_cast<TAttendance*>(P->Documents()->Add(nullptr, -1));
        A->SetDescription(Q("Perusal"));
        A->SetRateClass(rcPreparation);
        // The work is tied to its fee earner by name, so this must match the description given in
        // SetUp.
        A->SetFeeEarnerName(Q("Ann Hill"));
        A->SetTime(60);
        P->Options()->SetSASHearingType(Q(Hearing));
        return P;
    }
    TPartExportSettings& Settings(TPart* P) { return *P->Options()->ExportSettings(); }
    // The breakdown step of "Create Bill" run as the run runs it.
    bool CreateBill(const char* Template)
    {
        // Chosen before the steps are built, since CreateBillSteps takes the templates of each
        // step from the choices.
        Choices()->SetBreakdownTemplate(Q(Template));
        for (kr::TCreateBillStep& Step : kr::CreateBillSteps(*Choices()))
            if (Step.Kind == edBreakdown)
                return Engine.DoExportTemplates(Step.Templates, Step.Kind, Step.Claim1, ptNone);
        // Recorded as a failure of its own, because a bare false would satisfy a test that expects
        // the run to be refused.
        ADD_FAILURE() << "no breakdown step";
        return false;
    }
    QString OutputName(const char* Template, const char* Tail) const
    {
        // With "Test Breakdown" and ".rtf" this gives "Harbour v Quay (Test Breakdown).rtf"; the
        // tail " Totals.xml" gives the totals file beside it.
        return Dir.filePath(Q("Harbour v Quay (") + Q(Template) + Q(")") + Q(Tail));
    }
};

TEST_F(BreakdownExport, TheRunWritesAClearedBreakdownNumberedByTheCommittedPartsWithHearingsInBillOrder)
{
    // Last time's hearing is gone by the time the template writes.
    Breakdown().AddSASItem(nullptr, Q("Stale hearing"), QString());
    const char* Hearings[] = {"Case management", "Interim application", "Trial"};
    // The bill's parts go to the breakdown's parts in the opposite order.
    for (int i = 0; i < 3; ++i) {
        TPart* P = PartWithWork(i, Hearings[i]);
        Settings(P).SetBreakdownExport(etSpecificPart);
        // Bill parts 0, 1 and 2 go to breakdown parts 3, 2 and 1, so hearings that followed the
        // breakdown's order would come out reversed and fail the check.
        Settings(P).SetBreakdownExportPart(3 - i);
    }
    ASSERT_TRUE(CreateBill(BreakdownName));
    ASSERT_EQ(TRecordingBreakdown::Exports, 1);
    const TSeenBreakdown& Seen = TRecordingBreakdown::Seen;
    EXPECT_EQ(Seen.Hearings, (QStringList{Q(Hearings[0]), Q(Hearings[1]), Q(Hearings[2])}));
    std::vector<int32_t> Committed;
    for (int i = 0; i < 3; ++i)
        Committed.push_back(
            Settings(static_cast<TPart*>(Cur.Bill()->Parts()->ItemAt(i))).Committed().BreakdownActualExportPart);
    EXPECT_EQ(Committed, (std::vector<int32_t>{3, 2, 1}));
    std::vector<int32_t> Numbers = Seen.PartNumbers;
    std::sort(Numbers.begin(), Numbers.end());
    EXPECT_EQ(Numbers, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(Seen.DocumentLines, 3) << "each part's hour of documents";
    // The base's neutral state: no N260, no fixed costs, inter partes only.
    EXPECT_FALSE(Seen.N260);
    EXPECT_FALSE(Seen.FRC);
    EXPECT_TRUE(Seen.TemplateIP && Seen.DocIP);
    EXPECT_FALSE(Seen.TemplateCLS || Seen.DocCLS);
    EXPECT_TRUE(QFile::exists(OutputName(BreakdownName, ".rtf")));
}

TEST_F(BreakdownExport, AWriterThatThrowsLeavesTheTemplatesFundingAsItWas)
{
    PartWithWork(0, "Trial");
    TExportingTemplate* T = Engine.FindTemplate(Q(BreakdownName), false);
    ASSERT_NE(T, nullptr);
    // Both kinds of funding must be on beforehand, or the checks after the throw could not show
    // that anything was put back.
    ASSERT_TRUE(T->ISCLS() && T->ISIP());
    TRecordingBreakdown::Throw = true;
    EXPECT_THROW(CreateBill(BreakdownName), std::runtime_error);
    EXPECT_EQ(TRecordingBreakdown::Exports, 1);
    EXPECT_TRUE(T->ISCLS()) << "the inter-partes-only switch is put back";
    EXPECT_TRUE(T->ISIP());
}

TEST_F(BreakdownExport, TheTotalsFileHoldsTheSchedulesTotals)
{
    PartWithWork(0, "Trial");
    Engine.WizardOptions().SetXMLTotals(true);
    ASSERT_TRUE(CreateBill(BreakdownName));
    QFile Totals(OutputName(BreakdownName, " Totals.xml"));
    ASSERT_TRUE(Totals.open(QIODevice::ReadOnly)) << Totals.fileName().toStdString();
    const QByteArray Xml = Totals.readAll();
    // An hour at 100.00.
    EXPECT_EQ(Breakdown().Schedules()->TotalProfit(), Currency::FromPounds(100));
    EXPECT_TRUE(Xml.contains("<RecordedProfitNet>100.00</RecordedProfitNet>")) << Xml.toStdString();
}

TEST_F(BreakdownExport, AFixedCostsStatementWithNoPartChosenIsNotedAndTheRunGoesOn)
{
    TPart* P = PartWithWork(0, "Trial");
    Settings(P).SetFRCExport(etNotExported);
    QStringList Both{Q(FixedCostsName), Q(BreakdownName)};
    // Called on the engine directly because CreateBill chooses a single template, and here the
    // statement that is passed over must be followed by another in the same run.
    EXPECT_TRUE(Engine.DoExportTemplates(Both, edBreakdown, false, ptNone));
    EXPECT_TRUE(Prompts.Messages.contains(Q("You must select at least one part for the ") + Q(FixedCostsName)
                                          + Q(" in order to specify the VAT settings.")))
        << Prompts.Messages.join(u'\n').toStdString();
    EXPECT_EQ(TRecordingBreakdown::Exports, 1) << "the breakdown after it is still written";
    EXPECT_FALSE(TRecordingBreakdown::Seen.FRC);
}

TEST_F(BreakdownExport, AFixedCostsExportThatThrowsPutsBackEveryPartsAssignmentAndTheChangedFlag)
{
    TPart* First = PartWithWork(0, "Trial");
    TPart* Second = PartWithWork(1, "Trial");
    // The breakdown assignments differ on purpose from the fixed-costs ones: the first part goes
    // to part 2 and the second is not exported, so assignments left over from the statement would
    // show.
    Settings(First).SetBreakdownExport(etSpecificPart);
    Settings(First).SetBreakdownExportPart(2);
    Settings(First).SetFRCExport(etNextAvailablePart);
    Settings(Second).SetBreakdownExport(etNotExported);
    Settings(Second).SetFRCExport(etNextAvailablePart);

    // A statement that writes sees the fixed-costs assignments.
    ASSERT_TRUE(CreateBill(FixedCostsName));
    EXPECT_TRUE(TRecordingBreakdown::Seen.FRC);
    EXPECT_EQ(TRecordingBreakdown::Seen.PartNumbers, std::vector<int32_t>{0}) << "one statement of both parts";
    EXPECT_EQ(Settings(Second).BreakdownExport(), etNotExported);

    // Lowered after the setting up and the first run, so that a raised flag at the end could come
    // only from the export that throws.
    UI.SetDataChangedFlag(false);
    TRecordingBreakdown::Throw = true;
    EXPECT_THROW(CreateBill(FixedCostsName), std::runtime_error);
    EXPECT_EQ(Settings(First).BreakdownExport(), etSpecificPart);
    EXPECT_EQ(Settings(First).BreakdownExportPart(), 2);
    EXPECT_EQ(Settings(Second).BreakdownExport(), etNotExported);
    EXPECT_FALSE(UI.DataChangedFlag());
}

// Two lines of two categories whose minutes together pass 32 bits: the
// section's sum stops the export, and no file is written.
TEST_F(BreakdownExport, AMinutesSumPastThirtyTwoBitsStopsTheExportAndWritesNoFile)
{
    TBill& Bill = *Cur.Bill();
    static_cast<TCategory*>(Bill.Categories()->Add(nullptr, -1))->SetDescription(Q("Associate"));
    auto* Second = static_cast<TFeeEarner*>(Bill.FeeEarners()->Add(nullptr, -1));
    Second->SetDescription(Q("Bo Lee"));
    Second->SetCategoryIndex(1);
    TPart* P = PartWithWork(0, "Trial");
    auto* Long = static_cast<TAttendance*>(P->Documents()->ItemAt(0));
    // Each time fits in 32 bits by itself: 2,147,483,637 minutes here and 60 below make
    // 2,147,483,697, which is 50 past the largest value.
    Long->SetTime(std::numeric_limits<int32_t>::max() - 10);
    auto* Other = static_cast<TAttendance*>(P->Documents()->Add(nullptr, -1));
    Other->SetDescription(Q("Review"));
    Other->SetRateClass(rcPreparation);
    Other->SetFeeEarnerName(Q("Bo Lee"));
    Other->SetTime(60);
    // Makes sure the setter kept the long time as given; a shortened one would leave the sum in
    // range and the test without its case.
    ASSERT_EQ(Long->Time(), std::numeric_limits<int32_t>::max() - 10);
    try {
        CreateBill(BreakdownName);
        ADD_FAILURE() << "the export went on";
    } catch (const EkrException& E) {
        EXPECT_TRUE(QString::fromUtf8(E.what()).contains(Q("Integer overflow"))) << E.what();
        EXPECT_TRUE(E.Details().contains(Q("breakdown section"))) << E.Details().toStdString();
    }
    // The sum is refused before the template is asked to write, hence no export is counted, unlike
    // in the tests where the writer itself throws.
    EXPECT_EQ(TRecordingBreakdown::Exports, 0);
    EXPECT_FALSE(QFile::exists(OutputName(BreakdownName, ".rtf")));
}

// The N260 can only limit the whole: parts with and without a limitation
// bring the question first, and No writes nothing.
TEST_F(BreakdownExport, TheN260AsksBeforeMixingLimitedAndUnlimitedParts)
{
    // Installed with the same recording class as the plain breakdown, so the question does not
    // come from the template's class.
    const char* N260 = "N260 - Statement of Costs for Summary Assessment";
    TTemplateFunding IP;
    IP.IP = true;
    ASSERT_NE(Engine.InstallExportTemplate(Q(N260), Q("TBreakdownTableTemplate"), Q("Breakdowns & Statements"), 0, IP,
                                           QString(), QString()),
              nullptr);
    TPart* Limited = PartWithWork(0, "Trial");
    PartWithWork(1, "Trial");
    Limited->IPLimitation()->SetAmount(Currency::FromPounds(50));
    Prompts.Script({TPromptAnswer::No});
    EXPECT_FALSE(CreateBill(N260));
    ASSERT_EQ(Prompts.Questions.size(), 1);
    EXPECT_TRUE(Prompts.Questions[0].startsWith(Q("The program has detected that you are exporting multiple parts, at "
                                                  "least one of which has a limitation")));
    EXPECT_TRUE(Prompts.Questions[0].endsWith(Q("Do you want to proceed?")));
    EXPECT_EQ(TRecordingBreakdown::Exports, 0);

    // Yes goes on; another template is not asked.
    Prompts.Script({TPromptAnswer::Yes});
    EXPECT_TRUE(CreateBill(N260));
    EXPECT_EQ(TRecordingBreakdown::Exports, 1);
    // The list still holds the questions of the N260 runs; emptied here, it speaks for the plain
    // breakdown alone, run on the same mixed parts.
    Prompts.Questions.clear();
    EXPECT_TRUE(CreateBill(BreakdownName));
    EXPECT_TRUE(Prompts.Questions.isEmpty());
}

} // namespace
