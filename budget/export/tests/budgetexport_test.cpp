// The costs budget exported as the run exports it: the budget's writer
// builds the phases from the bill's work, a recording template sees the
// phases and totals, the totals step writes the exported totals (checked
// against the budget's schema) or the outside processor's rows, and what
// cannot be placed is said once in one list.

#include "budget/export/tests/budgetbillfixture.h"

#include "budget/budgetclasses.h"
#include "budget/cbtemplate.h"
#include "budget/costsbudget.h"
#include "budget/costsbudgetschedules.h"
#include "budget/export/budgetwriter.h"
#include "budget/export/tests/budgetschema.h"
#include "budget/opponentbudget.h"
#include "core/bill/budgetphase.h"
#include "core/bill/part.h"
#include "core/bill/partoptions.h"
#include "core/framework/ownercast.h"
#include "core/framework/registry.h"
#include "core/framework/xmlschema/xmlschema.h"
#include "core/model/casedetails.h"
#include "core/model/caseparty.h"
#include "core/model/category.h"
#include "core/model/krdate.h"
#include "core/model/matter.h"
#include "core/model/rates.h"
#include "core/work/attendance.h"
#include "core/work/attlist.h"
#include "core/work/counsel.h"
#include "core/work/disbursement.h"
#include "core/work/disbursementlist.h"
#include "core/work/feeearner.h"
#include "core/work/limitation.h"
#include "export/engine/exportwizardoptions.h"
#include "tests/support/amounts.h"
#include "writers/tests/rtfreader.h"
#include "writers/xlsengine.h"
#include "writers/xlsx/xlsxworkbookreader.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>

#include <map>

namespace {

using kr::test::Q;

// What the template saw of the budget.
struct TSeenBudget
{
    // Keeps the order in which the parts were built, which the maps below lose because they sort
    // by phase id.
    std::vector<int32_t> PhaseOrder;
    std::map<int32_t, Currency> IncurredProfit, AnticipatedProfit, IncurredCourtFees, IncurredOtherDisbs;
    std::map<QString, QString> Tokens;
    Currency NetTotal;
    bool Documentation = false;
};

// A budget template that records what it sees: the base's preparation,
// then the switches a test asks for.
class TRecordingBudget final : public TCBTemplate
{
public:
    using TCBTemplate::TCBTemplate;
    // The writer calls this after clearing the budget and before adding the bill's work, so the
    // switches set here govern the build that follows. They come after the base's own preparation
    // so that the test's values are the ones that stand.
    void SetTemplateVariables(TExportingDocument* Doc) override
    {
        TCBTemplate::SetTemplateVariables(Doc);
        auto* B = dynamic_cast<TCostsBudget*>(Doc);
        if (!B)
            return;
        B->SetSupportingDocumentation(Documentation);
        B->SetWantOpponentBudget(Opponents);
        B->SetWantOpponentPhases(OpponentPhases);
    }
    // Runs the general template's export, bypassing TCBTemplate's, and then copies the finished
    // budget's figures into Seen, where a test can read them after the run.
    void RTFExport(TExportingDocument* Doc) override
    {
        TExportingTemplate::RTFExport(Doc);
        auto* B = dynamic_cast<TCostsBudget*>(Doc);
        if (!B)
            return;
        TCostsBudgetSchedules* S = B->Schedules();
        // Cleared first so that no phase or token of an earlier export remains among the new
        // figures.
        Seen = {};
        Seen.Documentation = B->SupportingDocumentation();
        for (int i = 0; i < S->PartCount(); ++i) {
            auto* P = static_cast<TCostsBudgetPart*>(S->Part(i));
            Seen.PhaseOrder.push_back(P->Phase());
            Seen.IncurredProfit[P->Phase()] = P->IncurredProfit();
            Seen.AnticipatedProfit[P->Phase()] = P->AnticipatedProfit();
            Seen.IncurredCourtFees[P->Phase()] = P->IncurredCourtFees();
            Seen.IncurredOtherDisbs[P->Phase()] = P->IncurredOtherDisbs();
        }
        Seen.NetTotal = S->NetTotal();
        // These go through the same token lookup as a real template's text, with an empty format,
        // so the tests check the printed form, such as 500.00, as well as the sum.
        for (const char* Token : {"INCURREDPROFIT", "ANTICIPATEDPROFIT", "BUDGETCOSTS", "BUDGETPROCEDURECOSTS",
                                  "INCURREDTOTAL", "CONTINGENCYINCURREDPROFIT", "INTERIMAPPANTICIPATEDPROFIT", "CONTINGENCYTOTAL"})
            Seen.Tokens[Q(Token)] =
                S->TranslateDataObj(this, QString(), QString(), QString(), Q(Token), QString()).Text();
    }
    // Static because the engine creates the template from its registered class name, so a test has
    // no object to set up beforehand. The fixture's SetUp puts the three switches back to false;
    // Seen is replaced by the next budget export.
    static inline TSeenBudget Seen;
    static inline bool Documentation = false;
    static inline bool Opponents = false;
    static inline bool OpponentPhases = false;
};

using kr::test::Pounds;

// Sets up a bill with one category and fee earner and an installed budget template whose class is
// the recording one. A test adds work, calls Export for the document alone or Run for the document
// and its totals, and then reads Seen, the built parts or the files.
class BudgetExport : public kr::test::BudgetBillRun
{
protected:
    void SetUp() override
    {
        BudgetBillRun::SetUp();
        // The recording class is registered under the name that the template installed below
        // refers to, so an export of "Test Budget" creates a TRecordingBudget. TearDown removes
        // the name again, so it does not reach other tests.
        ASSERT_TRUE(kr::RegisterTemplateClass(Q("TCostsBudgetTemplatev5"), &kr::MakeTemplate<TRecordingBudget>));
        TTemplateFunding IP;
        IP.IP = true;
        ASSERT_NE(Engine.InstallExportTemplate(Q("Test Budget"), Q("TCostsBudgetTemplatev5"), Q("Costs Budgets"), 0, IP,
                                               QString(), QString()),
                  nullptr);
        // The switches are static and would otherwise carry over from the previous test.
        TRecordingBudget::Documentation = false;
        TRecordingBudget::Opponents = false;
        TRecordingBudget::OpponentPhases = false;
        AddPartner();
        Budget().SetCourtFees(true);
    }
    void TearDown() override
    {
        // The class name is given up before the export fixture is taken down.
        kr::UnregisterTemplateClass(Q("TCostsBudgetTemplatev5"));
        kr::test::ExportRun::TearDown();
    }
    // The built budget's part of the phase, or null.
    TCostsBudgetPart* BuiltPhase(int32_t ID)
    {
        // Each export clears the budget before building it, so a part found here should be looked
        // up again after another export.
        TCostsBudgetSchedules* S = Budget().Schedules();
        for (int i = 0; i < S->PartCount(); ++i)
            if (S->Part(i)->Phase() == ID)
                return static_cast<TCostsBudgetPart*>(S->Part(i));
        return nullptr;
    }
    // Writes the one document without a preview and without the totals step, which needs Run. The
    // result is false when no template comes back, as when the writer's preparation refuses.
    bool Export(TExportingTemplate** Used = nullptr)
    {
        TExportingTemplate* T = WriteOne(edCostsBudget, "Test Budget", edtRTF, ptNone);
        if (Used)
            *Used = T;
        return T != nullptr;
    }
    // The run: the budget written and its totals step.
    bool Run()
    {
        QStringList List{Q("Test Budget")};
        return Engine.DoExportTemplates(List, edCostsBudget, false, ptNone);
    }
    // The tail is appended as given, so one that starts with a space keeps it: " Totals.xml" gives
    // "Harbour v Quay (Test Budget) Totals.xml" in the test's folder.
    QString FileName(const char* Tail) const
    {
        return Dir.filePath(Q("Harbour v Quay (Test Budget)") + Q(Tail));
    }
    // Checks the file against the budget's schema; a failed check is returned as false for the
    // test to judge.
    bool Valid(const QString& File)
    {
        return ValidateXMLFile(Q("budgettotals.xsd"), File, QString(), Q(KR_BUDGET_SCHEMA_FOLDER));
    }
};

// The text of the Nth element of that name, counted from zero over the whole file whatever its
// parent. Only elements without attributes or child elements match, and too few matches give an
// empty string.
QString Text(const QByteArray& Xml, const QString& Element, int Nth = 0)
{
    const QRegularExpression Re(QStringLiteral("<%1>([^<]*)</%1>").arg(Element));
    auto It = Re.globalMatch(QString::fromUtf8(Xml));
    for (int i = 0; It.hasNext(); ++i) {
        const auto M = It.next();
        if (i == Nth)
            return M.captured(1);
    }
    return {};
}

} // namespace

// Checks order, stage sums, tokens and phase kinds on one bill whose expected figures can be
// worked out by hand from 200.00 an hour.
TEST_F(BudgetExport, PhasesInOrderWithTheirStageTotalsAndTheBudgetFigures)
{
    TPart* Incurred = AddPart(pwtIncurred, 200);
    TPart* Anticipated = AddPart(pwtAnticipated, 200);
    // Out of phase order in the bill; the unassigned phase and phase -1
    // stay out.
    Work(Incurred, 50, 90);
    // Phase 30 is added after phase 50, so the order check would fail if the parts simply followed
    // the bill's work.
    Work(Incurred, 30, 60);
    Work(Anticipated, 30, 120);
    // Ten hours would be 2000.00, so work on the unassigned phase leaking into the budget would
    // show plainly in the net total of 1040.00.
    Work(Anticipated, 0, 600);
    Disb(Incurred, 30, 100, true);
    Disb(Incurred, 50, 40, false);
    // The types are set before the export because the phase-kind tokens pick the built parts by
    // their type.
    PhaseOf(50)->SetPhaseType(bptContingent);
    PhaseOf(30)->SetPhaseType(bptInterimApp);
    ASSERT_TRUE(Export()) << Prompts.Messages.join(u'|').toStdString();
    const TSeenBudget& S = TRecordingBudget::Seen;

    // Every standard phase but the unassigned one, in phase order.
    ASSERT_FALSE(S.PhaseOrder.empty());
    EXPECT_TRUE(std::is_sorted(S.PhaseOrder.begin(), S.PhaseOrder.end())) << "phase order";
    EXPECT_EQ(std::count(S.PhaseOrder.begin(), S.PhaseOrder.end(), 0), 0);

    // Sums taken over the items: 200.00 an hour.
    EXPECT_EQ(S.IncurredProfit.at(30), Pounds(200));
    EXPECT_EQ(S.IncurredProfit.at(50), Pounds(300));
    EXPECT_EQ(S.AnticipatedProfit.at(30), Pounds(400));
    EXPECT_EQ(S.IncurredCourtFees.at(30), Pounds(100));
    EXPECT_EQ(S.IncurredOtherDisbs.at(50), Pounds(40));
    // Profit of 200, 300 and 400, the court fee of 100 and the copying of 40 make 1040.00. Leaving
    // out the anticipated 400 gives the 640.00 expected of INCURREDTOTAL.
    const Currency Net = Pounds(200 + 300 + 400 + 100 + 40);
    EXPECT_EQ(S.NetTotal, Net);
    EXPECT_EQ(S.Tokens.at(Q("INCURREDPROFIT")), Q("500.00"));
    EXPECT_EQ(S.Tokens.at(Q("ANTICIPATEDPROFIT")), Q("400.00"));
    EXPECT_EQ(S.Tokens.at(Q("INCURREDTOTAL")), Q("640.00"));
    // One per cent of 1,040.00 is below the 1,000.00 floor; two per cent has
    // none.
    EXPECT_EQ(S.Tokens.at(Q("BUDGETCOSTS")), Q("1000.00"));
    EXPECT_EQ(S.Tokens.at(Q("BUDGETPROCEDURECOSTS")), Q("20.80"));
    // The phase kinds sum their own parts only.
    EXPECT_EQ(S.Tokens.at(Q("CONTINGENCYINCURREDPROFIT")), Q("300.00"));
    // Phase 50 alone: its 300.00 of incurred profit and the 40.00 of copying. The court fee
    // belongs to phase 30 and must not appear.
    EXPECT_EQ(S.Tokens.at(Q("CONTINGENCYTOTAL")), Q("340.00"));
    EXPECT_EQ(S.Tokens.at(Q("INTERIMAPPANTICIPATEDPROFIT")), Q("400.00"));
}

// With the automatic calculation off, both figures come straight from the document.
TEST_F(BudgetExport, FixedBudgetCostsTakeTheDocumentsFigures)
{
    TPart* Incurred = AddPart(pwtIncurred, 200);
    Work(Incurred, 30, 60);
    Budget().SetBudgetPercentageAuto(false);
    Budget().SetBudgetPercentage1(Pounds(750));
    Budget().SetBudgetpercentage2(Pounds(33));
    ASSERT_TRUE(Export());
    // 750.00 lies below the 1000.00 floor, so this also shows that the floor is not applied to a
    // fixed figure.
    EXPECT_EQ(TRecordingBudget::Seen.Tokens.at(Q("BUDGETCOSTS")), Q("750.00"));
    EXPECT_EQ(TRecordingBudget::Seen.Tokens.at(Q("BUDGETPROCEDURECOSTS")), Q("33.00"));
}

// Reads the written totals file back, checks it against the schema, and then makes sure that the
// schema refuses damaged copies, so that a passing check means something.
TEST_F(BudgetExport, TheExportedTotalsHoldTheBudgetAndOnePhaseElementPerPart)
{
    TPart* Incurred = AddPart(pwtIncurred, 200);
    Work(Incurred, 30, 60);
    Disb(Incurred, 30, 100, true);
    // The totals file is written only on request, and by the totals step, hence Run instead of
    // Export.
    Engine.WizardOptions().SetXMLTotals(true);
    ASSERT_TRUE(Run()) << Prompts.Messages.join(u'|').toStdString() << '#' << Prompts.Questions.join(u'|').toStdString();
    const QString Name = FileName(" Totals.xml");
    QFile File(Name);
    ASSERT_TRUE(File.open(QIODevice::ReadOnly)) << Name.toStdString();
    const QByteArray Xml = File.readAll();
    File.close();
    EXPECT_TRUE(Valid(Name)) << Prompts.Messages.join(u'|').toStdString();
    EXPECT_EQ(Text(Xml, Q("IncurredProfit")), Q("200.00"));
    // One hour of profit at 200.00 and the court fee of 100.00.
    EXPECT_EQ(Text(Xml, Q("NetTotal")), Q("300.00"));
    const int Phases = static_cast<int>(TRecordingBudget::Seen.PhaseOrder.size());
    EXPECT_EQ(Xml.count("<Phase>"), Phases);
    // The first phase in order (30) carries the work: its figures follow the
    // budget's own in the file.
    EXPECT_EQ(TRecordingBudget::Seen.PhaseOrder.front(), 20);
    // Index 0 is the budget's own figure and index 1 that of phase 20, the first part, so index 2
    // reads the second part.
    EXPECT_EQ(Text(Xml, Q("IncurredProfit"), 2), Q("200.00"));

    // A copy without the net total, and one with a 23rd child in a phase,
    // are refused.
    struct Broken
    {
        const char* What;
        QByteArray Xml;
    } Cases[] = {
        {"no NetTotal", QByteArray(Xml).replace(QByteArray("<NetTotal>300.00</NetTotal>"), QByteArray())},
        {"23rd child", QByteArray(Xml).replace(QByteArray("</Phase>"), QByteArray("<Extra>1</Extra></Phase>"))},
    };
    for (const Broken& B : Cases) {
        const QString Copy = Dir.filePath(Q("broken.xml"));
        QFile Out(Copy);
        // Both cases reuse one file name, so the previous content is cut off first, and closing
        // the file before the check makes sure all bytes are on disk.
        ASSERT_TRUE(Out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        Out.write(B.Xml);
        Out.close();
        EXPECT_FALSE(Valid(Copy)) << B.What;
    }
}

// With a certain key present in the machine registry, the run writes rows with a header and one
// line per phase.
TEST_F(BudgetExport, WithTheMachineKeyTheBudgetRowsMatchThePhases)
{
    TPart* Incurred = AddPart(pwtIncurred, 200);
    Work(Incurred, 30, 60);
    Engine.WizardOptions().SetXMLTotals(true);
    {
        // The fixture has pointed the registry at a temporary folder, so the real machine's
        // settings are not touched. The block ends the key object's life before the run starts.
        kr::TRegistry Key(kr::TRegistryRoot::LocalMachine);
        ASSERT_TRUE(Key.OpenKey(R"(\Software\Karvell\Tarnwick)", true));
    }
    ASSERT_TRUE(Run()) << Prompts.Messages.join(u'|').toStdString() << '#' << Prompts.Questions.join(u'|').toStdString();
    QFile File(FileName(" .budget.csv"));
    ASSERT_TRUE(File.open(QIODevice::ReadOnly));
    // Empty pieces are skipped because the line end after the last row would otherwise count as
    // one more row.
    const QStringList Rows = QString::fromLatin1(File.readAll()).split(Q("\r\n"), Qt::SkipEmptyParts);
    // One row per built part and the header.
    ASSERT_EQ(Rows.size(), static_cast<qsizetype>(TRecordingBudget::Seen.PhaseOrder.size()) + 1);
    EXPECT_EQ(Rows.front(), TCostsBudgetPart::TarnwickCSVHeader());
    // One row carries the 200.00 of incurred profit costs, the others none.
    EXPECT_EQ(std::count_if(Rows.begin() + 1, Rows.end(),
                            [](const QString& R) { return R.section(u',', 1, 1) == Q("200.00"); }),
              1);
}

// A missing rate must not stop the export: it is reported in one message and the work that can be
// priced is still built.
TEST_F(BudgetExport, UnplaceableWorkIsSaidOnceInOneListAndTheRestIsBuilt)
{
    TPart* Incurred = AddPart(pwtIncurred, 200);
    Work(Incurred, 30, 60);
    // A second category without a rate entry in the part.
    auto* Extra = static_cast<TCategory*>(Cur.Bill()->Categories()->Add(nullptr, -1));
    Extra->SetDescription(Q("Trainee"));
    // Deletes from the end so that only the first category's rate stays. The fee earner belongs to
    // that category, so the work in phase 30 can still be priced.
    while (Incurred->Rates()->Count() > 1)
        Incurred->Rates()->Delete(Incurred->Rates()->Count() - 1, true);
    ASSERT_TRUE(Export());
    const QStringList& M = Prompts.Messages;
    ASSERT_EQ(M.size(), 1) << M.join(u'|').toStdString();
    EXPECT_TRUE(M.front().contains(Q("Error locating rates for category 1and part 0"))) << M.front().toStdString();
    EXPECT_EQ(TRecordingBudget::Seen.IncurredProfit.at(30), Pounds(200)) << "the rest of the build stands";
}

// Covers two effects of one export: the factor given to a limited part, and the supporting
// documentation switch, which must be on again by the time the template writes.
TEST_F(BudgetExport, ALimitedPartGetsItsFactorAndTheDocumentationSwitchIsPutBack)
{
    TPart* Incurred = AddPart(pwtIncurred, 200);
    Work(Incurred, 30, 120); // 400.00 incurred
    // 400.00 of work against a limit of 100.00 calls for a factor below one.
    Incurred->IPLimitation()->SetLimitBill(lbBudget);
    Incurred->IPLimitation()->SetAmountStr(Q("100.00"));
    TRecordingBudget::Documentation = true;
    ASSERT_TRUE(Export());
    // Seen holds the switch as it stood during RTFExport, after the build.
    EXPECT_TRUE(TRecordingBudget::Seen.Documentation) << "supporting documentation restored";
    EXPECT_LT(Incurred->ExportLimitationFactor(), 1.0);
}

// Covers both ways of showing an opponent: a list of totals for each opponent in the schedules,
// then a line for the opponent on each of the budget's own phase parts.
TEST_F(BudgetExport, AnOpponentsExtraPhasesAreRenumberedAndSortedOrCarriedByEachPart)
{
    TPart* Incurred = AddPart(pwtIncurred, 200);
    Work(Incurred, 30, 60);
    auto* OB = static_cast<TOpponentBudget*>(Cur.Bill()->OpponentBudgets()->Add(nullptr, -1));
    ASSERT_NE(OB, nullptr);
    OB->SetOpponentName(Q("Quay plc"));
    // An extra phase listed before a standard one, and the unassigned one.
    struct P
    {
        int32_t ID;
        const char* Name;
        int Profit;
    } Phases[] = {{1003, "Expert meeting", 70}, {30, "Issue / statements of case", 500}, {0, "Unassigned", 9}};
    for (const P& Ph : Phases) {
        auto* Phase = static_cast<TCostsBudgetPhase*>(OB->Phases()->Add(nullptr, -1));
        Phase->SetPhaseID(Ph.ID);
        // The standard phase goes by the own phase's name.
        Phase->SetPhaseName(Ph.ID == 30 ? PhaseOf(30)->PhaseName() : Q(Ph.Name));
        Phase->SetOSIncurredProfit(Pounds(Ph.Profit));
    }
    // Only the list of totals is asked for in the first export; the second adds the lines within
    // the phases.
    TRecordingBudget::Opponents = true;
    ASSERT_TRUE(Export());
    // S is used again after the second export, so the test counts on the budget keeping the same
    // schedules object.
    TCostsBudgetSchedules* S = Budget().Schedules();
    ASSERT_EQ(S->OpponentBudgetTotals()->Count(), 1);
    auto* Totals = static_cast<TCostsBudgetOpponentBudget*>(S->OpponentBudgetTotals()->GetItem(0));
    EXPECT_EQ(Totals->Description(), Q("Quay plc"));
    ASSERT_EQ(Totals->Phases()->Count(), 2) << "the unassigned phase stays out";
    // Sorted by id; the extra phase is 1000 + its position in the list.
    EXPECT_EQ(static_cast<TCostsBudgetOpponentBudget*>(Totals->Phases()->GetItem(0))->PhaseID(), 30);
    // The extra phase came in as 1003 and stands first in the opponent's list, at position 0,
    // which makes it 1000 here. Being listed before phase 30 and yet coming second shows the sort.
    EXPECT_EQ(static_cast<TCostsBudgetOpponentBudget*>(Totals->Phases()->GetItem(1))->PhaseID(), 1000);

    TRecordingBudget::OpponentPhases = true;
    ASSERT_TRUE(Export());
    // Each own phase part carries the opponent's line; the issue phase its
    // figures, found by name.
    TCostsBudgetPart* Issue = BuiltPhase(30);
    ASSERT_NE(Issue, nullptr);
    ASSERT_EQ(Issue->OpponentBudgets()->Count(), 1);
    // The 500.00 entered for the opponent's phase 30, shown beside the bill's own work in that
    // phase.
    EXPECT_EQ(static_cast<TCostsBudgetOpponentBudget*>(Issue->OpponentBudgets()->GetItem(0))->IncurredProfit(),
              Pounds(500));
    // The opponent's extra phase has a part of its own, sorted after the
    // own phases (its position 0 plus 2, times 1000).
    TCostsBudgetPart* Extra = BuiltPhase(1003);
    ASSERT_NE(Extra, nullptr);
    EXPECT_EQ(Extra->PhaseSort(), 2000);
    // The sort value 2000 puts the part behind the own phases, so it is the last one.
    EXPECT_EQ(S->Part(S->PartCount() - 1), Extra);
}

// A mix of legal-aid and other work makes the writer ask about the funding, and a refusal there
// ends the export before anything is written.
TEST_F(BudgetExport, LegalAidWorkAsksTheInterPartesQuestionAndNoWritesNothing)
{
    TPart* Incurred = AddPart(pwtIncurred, 200);
    Work(Incurred, 30, 60);
    auto* LA = static_cast<TCategory*>(Cur.Bill()->Categories()->Add(nullptr, -1));
    LA->SetDescription(Q("Legal aid"));
    LA->SetCLS(true);
    auto* FE = static_cast<TFeeEarner*>(Cur.Bill()->FeeEarners()->Add(nullptr, -1));
    FE->SetDescription(Q("Bo Lane"));
    // Index 1 is the legal-aid category just added, behind the fixture's own at index 0.
    FE->SetCategoryIndex(1);
    TAttendance* LAWork = Work(Incurred, 30, 30);
    LAWork->SetFeeEarnerName(Q("Bo Lane"));
    // The prepared answer is handed to the question, whose refusal becomes the false result of the
    // writer's preparation.
    Prompts.Script({TPromptAnswer::No});
    EXPECT_FALSE(Export());
    EXPECT_EQ(Prompts.Questions.size(), 1);
    EXPECT_FALSE(QFile::exists(FileName(".rtf")));

    // A preview does not ask.
    Prompts.Questions.clear();
    // Asking for an RTF preview follows the same path without the question, so it yields a
    // template although no second answer was prepared.
    EXPECT_NE(WriteOne(edCostsBudget, "Test Budget", edtRTF, ptRTF), nullptr);
    EXPECT_TRUE(Prompts.Questions.isEmpty());
}

// Exports normally first, then takes a line out of the built section and asks for target lists
// directly, to see how lookups that fail are collected.
TEST_F(BudgetExport, AnUnplaceableCourtFeeIsSaidInTheListAndTheOtherWorkStillFindsItsLines)
{
    TPart* Incurred = AddPart(pwtIncurred, 200);
    Work(Incurred, 30, 60);
    TDisbursement* Fee = Disb(Incurred, 30, 100, true);
    TDisbursement* Copying = Disb(Incurred, 30, 40, false);
    // The documentation and its disbursements must both be on for the phase, besides the
    // template's switch, so that the export builds the section used below.
    PhaseOf(30)->SupportingDocumentation()->SetEnabled(true);
    PhaseOf(30)->SupportingDocumentation()->SetDisbsEnabled(true);
    TRecordingBudget::Documentation = true;
    ASSERT_TRUE(Export());
    // All items found their line during the build, so any message later on comes from the lookups
    // below.
    ASSERT_TRUE(Prompts.Messages.isEmpty()) << Prompts.Messages.join(u'|').toStdString();
    TCostsBudgetSchedules* S = Budget().Schedules();
    TCostsBudgetPart* Issue = BuiltPhase(30);
    ASSERT_NE(Issue, nullptr);
    // The section has lost its court-fee line: the fee has nowhere to go,
    // twice, and is said once with its count; the copying still goes under
    // its line.
    Issue->IncurredDocumentation()->CourtFees()->Clear();
    TGridObject* EP2 = nullptr;
    // Two lookups that fail with the same message, so that the collected message must carry a
    // count of two instead of appearing twice.
    EXPECT_EQ(S->TargetList(Issue, dtMiscDisbs, Fee, rcPreparation, EP2), nullptr);
    EXPECT_EQ(S->TargetList(Issue, dtMiscDisbs, Fee, rcPreparation, EP2), nullptr);
    // A failed court fee must not affect the lookup of another disbursement in the same section.
    EXPECT_NE(S->TargetList(Issue, dtMiscDisbs, Copying, rcPreparation, EP2), nullptr);
    // The messages are held back until this call, which shows them together.
    S->ShowBuildMessages();
    ASSERT_EQ(Prompts.Messages.size(), 1);
    EXPECT_EQ(Prompts.Messages.front(),
              Q("Error locating Court Fees Section for supporting documentation. Please send the file to support for "
                "investigation. (2 times)"));
}

// Both parts get the same limit, so any difference in the result can only come from the kind of
// work in the part.
TEST_F(BudgetExport, AnticipatedWorkIsNeverScaledByALimitation)
{
    TPart* Incurred = AddPart(pwtIncurred, 200);
    TPart* Anticipated = AddPart(pwtAnticipated, 200);
    Work(Incurred, 30, 120);    // 400.00 incurred, limited to 100.00
    Work(Anticipated, 30, 180); // 600.00 anticipated
    // No time and a lump sum of 50.00, so the check covers fixed amounts as well as time.
    TAttendance* Sum = Work(Anticipated, 30, 0);
    Sum->SetLumpSum(Pounds(50));
    for (TPart* P : {Incurred, Anticipated}) {
        P->IPLimitation()->SetLimitBill(lbBudget);
        P->IPLimitation()->SetAmountStr(Q("100.00"));
    }
    ASSERT_TRUE(Export());
    EXPECT_LT(Incurred->ExportLimitationFactor(), 1.0);
    // Exactly one, since a factor that was never applied leaves no rounding behind.
    EXPECT_EQ(Anticipated->ExportLimitationFactor(), 1.0);
    // The incurred 400.00 comes down to its limit, while three hours at 200.00 and the lump sum
    // keep their 650.00.
    EXPECT_EQ(TRecordingBudget::Seen.IncurredProfit.at(30), Pounds(100));
    EXPECT_EQ(TRecordingBudget::Seen.AnticipatedProfit.at(30), Pounds(650)) << "time and lump sum in full";
}

// Every attendance of each class, fee earner's and counsel's, meets a line
// of the catalogue under each counsel grouping: no line of a phase beyond the
// catalogue's copies, and the phase's figures are the attendances' amounts.
TEST_F(BudgetExport, EveryAttendanceOfEachClassReachesACatalogueLineUnderEveryCounselGrouping)
{
    TBill& Bill = *Cur.Bill();
    TPart* Incurred = AddPart(pwtIncurred, 120);
    TPart* Anticipated = AddPart(pwtAnticipated, 120);
    struct TCounselCase
    {
        const char* Name;
        bool Leader;
        int Prep, Advocacy;
    } CounselCases[] = {{"Miss Ash KC", true, 300, 420}, {"Mr Birch", false, 150, 180}, {"Ms Cole", false, 120, 180}};
    for (const TCounselCase& CC : CounselCases) {
        auto* C = static_cast<TCounsel*>(Bill.Counsel()->Add(nullptr, -1));
        C->SetDescription(Q(CC.Name));
        // The exported description differs from the plain one, so a line looked up under the wrong
        // one of the two would not be found.
        C->SetExportDescription(Q(CC.Name) + Q(" (of chambers)"));
        C->SetLeader(CC.Leader);
        C->Rates()->Preparation()->SetAmount(Pounds(CC.Prep));
        C->Rates()->Advocacy()->SetAmount(Pounds(CC.Advocacy));
    }
    // The category prints under its own name, whatever it is exported as.
    static_cast<TCategory*>(Bill.Categories()->ItemAt(0))->SetExportDescription(Q("Partner (grade A)"));
    // Each part gets one attendance of every class listed here, so a class without a line of its
    // own in the catalogue would show up below.
    const TRateClass Classes[] = {rcPreparation, rcAdvocacy, rcTW, rcTC, rcLO, rcEmail, rcRLO};
    for (TPart* P : {Incurred, Anticipated}) {
        auto* Rates = static_cast<TRates*>(P->Rates()->ItemAt(0));
        Rates->Advocacy()->SetAmount(Pounds(150));
        Rates->TW()->SetAmount(Pounds(60));
        for (TRateClass RC : {rcTC, rcLO, rcEmail, rcRLO})
            Rates->RatesClassUnit(RC)->SetAmount(Pounds(12));
    }
    // The attendances are kept apart by kind because profit and counsel are compared with separate
    // figures of the phase.
    std::vector<TAttendance*> Profit, CounselWork;
    for (TPart* P : {Incurred, Anticipated}) {
        for (TRateClass RC : Classes) {
            TAttendance* A = Work(P, 30, RC == rcPreparation || RC == rcAdvocacy || RC == rcTW ? 90 : 3);
            A->SetRateClass(RC);
            Profit.push_back(A);
        }
        for (const TCounselCase& CC : CounselCases)
            for (TRateClass RC : {rcPreparation, rcAdvocacy}) {
                TAttendance* A = Work(P, 30, 60);
                // The index is looked up by the plain name once all counsel have been added, which
                // turns the attendance into counsel's work.
                A->SetCounselAssignmentIndex(Bill.FindCAIndex(Q(CC.Name)));
                A->SetRateClass(RC);
                ASSERT_TRUE(A->IsCounsel());
                CounselWork.push_back(A);
            }
    }
    // The expected figure comes from the attendances themselves, by the part that owns them, so
    // the test does not repeat the rate arithmetic.
    const auto Sum = [](const std::vector<TAttendance*>& List, TPart* In) {
        Currency Total;
        for (TAttendance* A : List)
            if (kr::NearestOwner<TPart>(A) == In)
                Total += A->CalculatedAmount();
        return Total;
    };
    for (TCBCounselGrouping G : {ccgNameRate, ccgJuniorLeaderRate, ccgJuniorLeader, ccgAll}) {
        // Names the grouping in any failure, since the same checks run four times.
        SCOPED_TRACE(int(G));
        Budget().SetCounselGrouping(G);
        ASSERT_TRUE(Export()) << Prompts.Messages.join(u'|').toStdString();
        EXPECT_TRUE(Prompts.Messages.isEmpty()) << Prompts.Messages.join(u'|').toStdString();
        TCostsBudgetSchedules* S = Budget().Schedules();
        TCostsBudgetPart* Issue = BuiltPhase(30);
        ASSERT_NE(Issue, nullptr);
        // Equal counts mean that the phase holds just its copies of the catalogue's lines; an
        // attendance without a match would have added one.
        EXPECT_EQ(Issue->Categories()->Count(), S->Categories()->Count()) << "a category line outside the catalogue";
        EXPECT_EQ(Issue->CounselFees()->Count(), S->Counsel()->Count()) << "a counsel line outside the catalogue";
        // By name and rate, three counsel with two rates each make 6. By seniority and rate, the
        // leader's 300 and 420 and the juniors' 120, 150 and the shared 180 make 5. Seniority
        // alone makes 2 and everything together 1. The grouping indexes the array, so its values
        // must keep this order.
        const int CounselLines[] = {6, 5, 2, 1};
        EXPECT_EQ(S->Counsel()->Count(), CounselLines[G]);
        EXPECT_EQ(Issue->IncurredProfit(), Sum(Profit, Incurred));
        EXPECT_EQ(Issue->AnticipatedProfit(), Sum(Profit, Anticipated));
        EXPECT_EQ(Issue->IncurredCounsel(), Sum(CounselWork, Incurred));
        EXPECT_EQ(Issue->AnticipatedCounsel(), Sum(CounselWork, Anticipated));
    }
}

// ---- The budget template base and the supporting documentation --------------

TEST_F(BudgetExport, ABudgetTemplateIsInterPartesWhateverItWasInstalledOrSavedWith)
{
    // Installed as a legal-aid template, with its settings beside the case.
    const auto Make = [this](const char* Name) {
        return CreateExportingTemplate<TCBTemplate>(Q(Name), Q("Costs Budgets"), Dir.path(), true, false, false,
                                                    false, false, QString());
    };
    auto T = Make("Budget A");
    EXPECT_EQ(T->DefaultFontName(), Q("Arial"));
    EXPECT_EQ(T->DefaultFontSize(), 18);
    EXPECT_EQ(T->PaperWidth(), 16834);
    EXPECT_EQ(T->PaperHeight(), 11907);
    EXPECT_EQ(T->DocTypes(), ExportDocumentBit(edCostsBudget));
    EXPECT_TRUE(T->ISIP());
    EXPECT_FALSE(T->ISCLS());
    EXPECT_TRUE(T->CanPreviewExcel());
    EXPECT_TRUE(T->IsCostsBudgetTemplate());
    EXPECT_EQ(T->ExportTemplateKind(), etkCostsBudget);
    EXPECT_EQ(T->AmountDataToken(Q("Rate")), Q("|$DATA.Rate[xx.oo]$|"));
    EXPECT_EQ(T->TimeDataToken(Q("Time")), Q("|$DATA.Time[h.ff]$|"));
    // Quotes are needed around a sheet name that contains a space.
    EXPECT_EQ(TCBTemplate::SheetReference(Q("Budget Breakdown")), Q("'Budget Breakdown'!"));
    // A token is evaluated on its row's object through the scratch phrase.
    {
        // Declared ahead of the scratch phrase, so the line outlives the phrase that evaluates a
        // token on it.
        TCostsBudgetSchItem Line;
        Line.SetRate(Pounds(1250));
        TCBScratchPhrase Scratch(*T);
        EXPECT_EQ(Scratch.Evaluate(T->AmountDataToken(Q("Rate")), &Line), Q("1250.00"));
    }
    // The user's settings stand; the funding does not move.
    T->SetDefaultFontName(Q("Times New Roman"));
    // Both funding flags are turned the wrong way before saving, to show that the reload does not
    // follow them.
    T->SetISCLS(true);
    T->SetISIP(false);
    ASSERT_TRUE(T->SaveUserSettings());
    auto Again = Make("Budget A");
    // The font proves that the settings file was read, which gives meaning to the unchanged
    // funding flags after it.
    EXPECT_EQ(Again->DefaultFontName(), Q("Times New Roman"));
    EXPECT_TRUE(Again->ISIP());
    EXPECT_FALSE(Again->ISCLS());
}

// Checks the colours and shadings of a style directly, without a bill or an export.
TEST(CBStyle, TheHeaderIsLightGreyInColourAndUnshadedOtherwise)
{
    TCBStyle S;
    EXPECT_EQ(S.StyleType(), cbcColour);
    EXPECT_EQ(S.HeaderColour(), TColor(0));
    EXPECT_EQ(S.HeaderShading(), 5);
    // The near-black colours are exact.
    EXPECT_EQ(S.MainPageBandColour1(), TColor(16 << 16));
    EXPECT_EQ(S.ExpertColour(), TColor(16 << 8));
    EXPECT_EQ(S.CounselColour(), TColor(255));
    // Grey and black-and-white agree on the header and on blank cells; the checks after the loop
    // cover where the two part.
    for (TCostsBudgetColourType T : {cbcGrey, cbcBW}) {
        S.SetStyleType(T);
        EXPECT_EQ(S.HeaderColour(), TColor(0xFFFFFF)) << int(T);
        EXPECT_EQ(S.HeaderShading(), 100) << int(T);
        EXPECT_EQ(S.BlankColour(), TColor(0x808080)) << int(T);
    }
    S.SetStyleType(cbcGrey);
    EXPECT_EQ(S.ProfitColour(), TColor(0));
    EXPECT_EQ(S.MainPageBandShading2(), 1);
    S.SetStyleType(cbcBW);
    EXPECT_EQ(S.ProfitColour(), TColor(0xFFFFFF));
    EXPECT_EQ(S.SectionTotalShading(), 100);
}

// Saves a workbook and reads the page setup back from the file, so it checks what was written and
// not just what the engine holds in memory.
TEST_F(BudgetExport, ABudgetSheetPrintsA4LandscapeAt76PerCentWithItsFooterAndStyles)
{
    auto T = CreateExportingTemplate<TCBTemplate>(Q("Budget"), Q("Costs Budgets"), QString(), false, true, false,
                                                  false, false, QString());
    TkrXLSEngine Xls;
    T->SetupXLSPage(Xls);
    Xls.Cell(1, 1, Q("Phase"), QString(), false, xhaLeft, TCBTemplate::CellVAlign(), TCBTemplate::CellOuterBorder(),
             TCBTemplate::GetXLSHeaderColour(), Q("Arial"), 10, true, false);
    const QString Path = Dir.filePath(Q("budget.xlsx"));
    Xls.Save(Path);
    TkrXLSEngine Read;
    kr::OpenWorkbookFile(Read, Path);
    const kr::TXLPageSetup& P = Read.Workbook().Active().PageSetup();
    // 9 is the spreadsheet format's number for A4.
    EXPECT_EQ(P.PaperSize, 9);
    EXPECT_TRUE(P.Landscape);
    EXPECT_EQ(P.PrintScale, 76);
    // &P and &N are the format's codes for the page number and the number of pages.
    EXPECT_EQ(P.Footer, Q("Page &P of &N"));
    EXPECT_TRUE(P.Header.isEmpty());
    EXPECT_TRUE(P.HeaderFooterScaleWithDoc);
    EXPECT_FALSE(P.HeaderFooterAlignWithMargins);
    EXPECT_EQ(P.HorizontalDpi, 600);
    EXPECT_EQ(P.VerticalDpi, 600);
    // The template's margins are in centimetres and the file's in inches, so 1.9 cm is stored as
    // about 0.748. The tolerance allows for the passage through text.
    EXPECT_NEAR(P.MarginLeft, 1.9 / 2.54, 1e-9);
    EXPECT_NEAR(P.MarginTop, 1.5 / 2.54, 1e-9);
    EXPECT_NEAR(P.MarginRight, 1.9 / 2.54, 1e-9);
    EXPECT_NEAR(P.MarginBottom, 1.5 / 2.54, 1e-9);
    EXPECT_NEAR(P.MarginHeader, 1.3 / 2.54, 1e-9);
    EXPECT_NEAR(P.MarginFooter, 1.3 / 2.54, 1e-9);
    // The Note style: Arial 10 on light yellow with thin silver borders.
    const auto& Styles = Xls.Workbook().BuiltInStyles();
    // The count is asserted first because reading element 10 depends on it.
    ASSERT_EQ(Styles.size(), 47u);
    const kr::TXLBuiltInStyle& Note = Styles.at(10);
    EXPECT_EQ(Note.FontName, Q("Arial"));
    EXPECT_EQ(Note.FontSize, 10);
    // Red and green full and blue at 204, with red in the lowest byte.
    EXPECT_EQ(Note.FillColour, TColor(255 | 255 << 8 | 204 << 16));
    for (const kr::TXLBorder& B : {Note.Left, Note.Right, Note.Top, Note.Bottom})
        EXPECT_EQ(B, (kr::TXLBorder{xltThin, TColor(0xC0C0C0)}));
    EXPECT_TRUE(Read.Workbook().Sheet(1).DroppedMerges().isEmpty());
}

// The sentence is put together from the budget's switches, and the joining words must follow the
// number of items.
TEST_F(BudgetExport, TheExclusionsSentenceNamesWhatTheBudgetLeavesOut)
{
    auto T = CreateExportingTemplate<TCBTemplate>(Q("Budget"), Q("Costs Budgets"), QString(), false, true, false,
                                                  false, false, QString());
    // Court fees are always in a budget (only an older file could say
    // otherwise).
    ASSERT_TRUE(Budget().CourtFees());
    // Assessment costs counted in the budget drop out of the exclusions; switching this off below
    // brings them back into the sentence.
    Budget().SetCostsOfAssessment(true);
    const QString Short = T->ExclusionsSentence(&Budget());
    EXPECT_EQ(Short, Q("This estimate excludes VAT (if applicable), success fees and ATE insurance premiums (if "
                       "applicable), costs of any appeals and costs of enforcing any judgment."));
    EXPECT_EQ(Short.size(), 158);
    Budget().SetCostsOfAssessment(false);
    // The extra exclusion goes last, so "and" moves in front of it and the former last item gets a
    // comma.
    Budget().SetOtherExclusion(Q("costs of the counterclaim"));
    EXPECT_EQ(T->ExclusionsSentence(&Budget()),
              Q("This estimate excludes VAT (if applicable), success fees and ATE insurance premiums (if "
                "applicable), costs of detailed assessment, costs of any appeals, costs of enforcing any judgment and "
                "costs of the counterclaim."));
}

namespace {

// The rows of an RTF file.
QList<kr::test::TRTFRow> RowsOf(const QString& File, QString* Rtf = nullptr)
{
    // A file that cannot be opened gives an empty list and leaves the caller's Rtf text as it was,
    // so tests check for rows first.
    QFile F(File);
    if (!F.open(QIODevice::ReadOnly))
        return {};
    // Latin-1 maps each byte to one character, so the text keeps the file's content unchanged for
    // the RTF reader.
    const QString Text = QString::fromLatin1(F.readAll());
    if (Rtf)
        *Rtf = Text;
    return kr::test::RTFStructure(Text).Rows();
}

} // namespace

// Adds the documentation template to the budget fixture, with one incurred and one anticipated
// part and two phases that ask for documentation. Phase 30 keeps the default grouping of profit
// costs and phase 50 groups by task.
class SupportingDocumentation : public BudgetExport
{
protected:
    void SetUp() override
    {
        BudgetExport::SetUp();
        // The store's stand-in templates took every class: the real one back.
        RegisterBudgetClasses();
        TTemplateFunding IP;
        IP.IP = true;
        ASSERT_NE(Engine.InstallExportTemplate(Q("Costs Budget Supporting Documentation"), Q("TCBSDTableTemplate"),
                                               Q("Costs Budgets"), 0, IP, QString(), QString()),
                  nullptr);
        Incurred = AddPart(pwtIncurred, 200);
        Anticipated = AddPart(pwtAnticipated, 200);
        // Braces and the backslash control RTF, so a name with all three shows whether the text is
        // escaped on its way into the file.
        static_cast<TCategory*>(Cur.Bill()->Categories()->ItemAt(0))->SetDescription(Q("Partner {A} \\ B"));
        for (int32_t Phase : {30, 50}) {
            TCBSupportingDocumentation* SD = PhaseOf(Phase)->SupportingDocumentation();
            SD->SetEnabled(true);
            SD->SetDisbsEnabled(true);
            SD->SetProfitAmounts(true);
        }
        // The second phase groups its profit costs by task and activity.
        PhaseOf(50)->SupportingDocumentation()->SetProfitGrouping(sdgTask);
        PhaseOf(50)->SupportingDocumentation()->SetProfitActivities(true);
    }
    // The file name carries the template's name, so it is the budget's own with that part
    // exchanged.
    QString Written() const { return FileName(".rtf").replace(Q("Test Budget"), Q("Costs Budget Supporting Documentation")); }
    TPart* Incurred = nullptr;
    TPart* Anticipated = nullptr;
};

// Exports five items over two phases and reads the table back row by row, checking positions,
// texts and amounts.
TEST_F(SupportingDocumentation, EveryItemIsARowUnderItsPhaseAndLineAtTheTablesEdges)
{
    // The descriptions hold braces and a backslash again, this time in an item's own text.
    Work(Incurred, 30, 60)->SetDescription(Q("Letter to {client} \\ court"));
    Work(Incurred, 50, 90)->SetDescription(Q("Reading the file"));
    Work(Anticipated, 30, 120)->SetDescription(Q("Trial preparation"));
    Disb(Incurred, 30, 100, true)->SetDescription(Q("Issue fee"));
    Disb(Incurred, 30, 40, false)->SetDescription(Q("Copying {bundle}"));
    auto* Party = static_cast<TCaseParty*>(Cur.Bill()->CaseDetails()->Matter()->Parties()->Add(nullptr, -1));
    Party->SetPartyName(Q("Ann Hill"));
    Party->SetStatus(Q("Claimant"));
    Party->SetCasePartyType(cptReceiving);
    // The date is a count of days from 30 December 1899, passed as a floating-point number.
    Budget().Date()->SetDate(double(QDate(1899, 12, 30).daysTo(QDate(2026, 6, 1))));
    ASSERT_NE(WriteOne(edCostsBudget, "Costs Budget Supporting Documentation", edtRTF, ptNone), nullptr)
        << Prompts.Messages.join(u'|').toStdString();
    EXPECT_TRUE(Prompts.Messages.isEmpty()) << Prompts.Messages.join(u'|').toStdString();
    QString Rtf;
    const QList<kr::test::TRTFRow> Rows = RowsOf(Written(), &Rtf);
    ASSERT_FALSE(Rows.isEmpty()) << Rtf.left(3000).toStdString();
    // The party filing as the phrase gives it, and the estimate's date.
    EXPECT_TRUE(Rtf.contains(Q("{\\fs28 Documentation in support of the Costs Budget of the Claimant dated 01/06/26}")))
        << Rtf.mid(Rtf.indexOf(Q("fs28")) - 20, 300).toStdString();
    // Every row starts at 964; its edges say its level.
    const QList<QList<int>> Levels{{10090}, {1450, 10090}, {1900, 10090}, {1900, 9190, 10090}};
    QMap<int, int> Seen;
    QString Text;
    for (const kr::test::TRTFRow& R : Rows) {
        EXPECT_EQ(R.Left, 964);
        const QList<int> Edges = R.Edges();
        const int Level = int(Levels.indexOf(Edges));
        // The court heading's two rows have edges of their own.
        if (Level < 0) {
            EXPECT_TRUE(Edges == (QList<int>{7100, 10090}) || Edges == (QList<int>{2250, 7840, 10090}))
                << Edges.size();
            continue;
        }
        ++Seen[Level];
        for (const kr::test::TRTFCell& C : R.Cells)
            for (const kr::test::TRTFPara& P : C.Paras)
                Text += P.Text() + u'\n';
    }
    EXPECT_EQ(Seen.value(3), 2) << "the title and the privilege statement";
    EXPECT_GE(Seen.value(1), 1) << "the activity group of the second phase";
    EXPECT_EQ(Seen.value(2), 5) << "one row per item";
    // Each item once, as typed, with its amount.
    for (const char* Item : {"Letter to {client} \\ court", "Reading the file", "Trial preparation", "Issue fee",
                             "Copying {bundle}"})
        EXPECT_EQ(Text.count(Q(Item)), 1) << Item << "\n" << Text.toStdString();
    // The dot does not match a line break, so the amount has to stand in the same paragraph as the
    // item: one hour at 200.00.
    EXPECT_TRUE(Text.contains(QRegularExpression(Q("Letter to \\{client\\} \\\\ court .*\\(\u00A3200.00\\)"))))
        << Text.toStdString();
    EXPECT_TRUE(Text.contains(Q("Partner {A} \\ B"))) << Text.toStdString();
    // Both sections of the first phase, one of the second.
    EXPECT_EQ(Text.count(Q("Incurred")), 2) << Text.toStdString();
    EXPECT_EQ(Text.count(Q("Anticipated")), 1) << Text.toStdString();
}

// The documentation export suppresses the totals on the budget itself, and the next budget export
// has to ask for them anew.
TEST_F(SupportingDocumentation, ABudgetExportAfterTheDocumentationWritesItsTotalsAgain)
{
    Work(Incurred, 30, 60);
    // Stays on for both runs, so the absent first file is due to the documentation template and
    // not to the option.
    Engine.WizardOptions().SetXMLTotals(true);
    QStringList Documentation{Q("Costs Budget Supporting Documentation")};
    ASSERT_TRUE(Engine.DoExportTemplates(Documentation, edCostsBudget, false, ptNone))
        << Prompts.Messages.join(u'|').toStdString();
    // The state left behind by the documentation run; a later export that relied on it would write
    // no totals.
    EXPECT_FALSE(Budget().WantXMLTotals());
    EXPECT_FALSE(QFile::exists(Written().replace(Q(".rtf"), Q(" Totals.xml"))));
    ASSERT_TRUE(Run()) << Prompts.Messages.join(u'|').toStdString();
    EXPECT_TRUE(QFile::exists(FileName(" Totals.xml")));
    // The second run must give a complete file, not just one with the right name.
    EXPECT_TRUE(Valid(FileName(" Totals.xml")));
}
