// The costs budget exported as the run exports it: the budget's writer
// builds the phases from the bill's work, a recording template sees the
// phases and totals, the totals step writes the exported totals (checked
// against the budget's schema) or the outside processor's rows, and what
// cannot be placed is said once in one list.

#include "export/engine/tests/exportfilefixture.h"

#include "budget/budgetclasses.h"
#include "budget/costsbudget.h"
#include "budget/costsbudgetschedules.h"
#include "budget/export/budgetwriter.h"
#include "budget/opponentbudget.h"
#include "core/bill/budgetphase.h"
#include "core/bill/part.h"
#include "core/bill/partoptions.h"
#include "core/framework/registry.h"
#include "core/framework/xmlschema/xmlschema.h"
#include "core/model/category.h"
#include "core/model/rates.h"
#include "core/work/attendance.h"
#include "core/work/attlist.h"
#include "core/work/disbursement.h"
#include "core/work/disbursementlist.h"
#include "core/work/feeearner.h"
#include "core/work/limitation.h"
#include "export/engine/exportwizardoptions.h"

#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>

#include <map>

namespace {

using kr::test::Q;

// What the template saw of the budget.
struct TSeenBudget
{
    std::vector<int32_t> PhaseOrder;
    std::map<int32_t, Currency> IncurredProfit, AnticipatedProfit, IncurredCourtFees, IncurredOtherDisbs;
    std::map<QString, QString> Tokens;
    Currency NetTotal;
    bool Documentation = false;
};

class TRecordingBudget final : public TExportingTemplate
{
public:
    using TExportingTemplate::TExportingTemplate;
    // What a budget template base sets before the build.
    void SetTemplateVariables(TExportingDocument* Doc) override
    {
        TExportingTemplate::SetTemplateVariables(Doc);
        auto* B = dynamic_cast<TCostsBudget*>(Doc);
        if (!B)
            return;
        // A budget is always an inter-partes document.
        B->SetWantCLS(false);
        B->SetWantIP(true);
        B->Schedules()->SetPartsByPhase(pbpBudget);
        B->SetWantXMLTotals(true);
        B->SetSupportingDocumentation(Documentation);
        B->SetWantAllPhases(false);
        B->SetWantOpponentBudget(Opponents);
        B->SetWantOpponentPhases(OpponentPhases);
    }
    void RTFExport(TExportingDocument* Doc) override
    {
        TExportingTemplate::RTFExport(Doc);
        auto* B = dynamic_cast<TCostsBudget*>(Doc);
        if (!B)
            return;
        TCostsBudgetSchedules* S = B->Schedules();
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
        for (const char* Token : {"INCURREDPROFIT", "ANTICIPATEDPROFIT", "BUDGETCOSTS", "BUDGETPROCEDURECOSTS",
                                  "INCURREDTOTAL", "CONTINGENCYINCURREDPROFIT", "INTERIMAPPANTICIPATEDPROFIT", "CONTINGENCYTOTAL"})
            Seen.Tokens[Q(Token)] =
                S->TranslateDataObj(this, QString(), QString(), QString(), Q(Token), QString()).Text();
    }
    static inline TSeenBudget Seen;
    static inline bool Documentation = false;
    static inline bool Opponents = false;
    static inline bool OpponentPhases = false;
};

Currency Pounds(int64_t P) { return Currency::FromPounds(P); }

class BudgetExport : public kr::test::ExportRun
{
protected:
    void SetUp() override
    {
        RegisterBudgetClasses();
        RegisterBudgetDocumentWriters();
        kr::test::ExportRun::SetUp();
        kr::TRegistry::SetStorageFolder(kr::TRegistryRoot::CurrentUser, User.path());
        kr::TRegistry::SetStorageFolder(kr::TRegistryRoot::LocalMachine, Machine.path());
        ASSERT_TRUE(kr::RegisterTemplateClass(Q("TCostsBudgetTemplatev5"), &kr::MakeTemplate<TRecordingBudget>));
        TTemplateFunding IP;
        IP.IP = true;
        ASSERT_NE(Engine.InstallExportTemplate(Q("Test Budget"), Q("TCostsBudgetTemplatev5"), Q("Costs Budgets"), 0, IP,
                                               QString(), QString()),
                  nullptr);
        TRecordingBudget::Documentation = false;
        TRecordingBudget::Opponents = false;
        TRecordingBudget::OpponentPhases = false;
        TBill& Bill = *Cur.Bill();
        auto* Category = static_cast<TCategory*>(Bill.Categories()->Add(nullptr, -1));
        Category->SetDescription(Q("Partner"));
        auto* FE = static_cast<TFeeEarner*>(Bill.FeeEarners()->Add(nullptr, -1));
        FE->SetDescription(Q("Ann Hill"));
        FE->SetCategoryIndex(0);
        Budget().SetCourtFees(true);
    }
    void TearDown() override
    {
        kr::UnregisterTemplateClass(Q("TCostsBudgetTemplatev5"));
        kr::test::ExportRun::TearDown();
    }
    TCostsBudget& Budget() { return *dynamic_cast<TCostsBudget*>(Cur.Bill()->CaseDetails()->CostsBudget()); }
    // A part of the work type with its rate per hour for the category.
    TPart* AddPart(TPartWorkType WT, int PerHour)
    {
        TBill& Bill = *Cur.Bill();
        auto* P = Bill.Parts()->Count() == 1 && !Used ? static_cast<TPart*>(Bill.Parts()->ItemAt(0))
                                                      : static_cast<TPart*>(Bill.Parts()->Add(nullptr, -1));
        Used = true;
        P->Options()->SetPartWorkType(WT);
        for (int r = 0; r < P->Rates()->Count(); ++r)
            static_cast<TRates*>(P->Rates()->ItemAt(r))->Preparation()->SetAmount(Pounds(PerHour));
        return P;
    }
    TAttendance* Work(TPart* P, int32_t Phase, int Minutes)
    {
        auto* A = static_cast<TAttendance*>(P->Documents()->Add(nullptr, -1));
        A->SetDescription(Q("Work"));
        A->SetDate(Q("12/3/2019"));
        A->SetRateClass(rcPreparation);
        A->SetFeeEarnerName(Q("Ann Hill"));
        A->SetTime(Minutes);
        A->SetPhaseAndTask(Phase, QString());
        return A;
    }
    TDisbursement* Disb(TPart* P, int32_t Phase, int PoundsAmount, bool CourtFee)
    {
        auto* D = static_cast<TDisbursement*>(P->MiscDisbs()->Add(nullptr, -1));
        D->SetDescription(CourtFee ? Q("Issue fee") : Q("Copying"));
        D->SetAmount(Pounds(PoundsAmount));
        D->SetCourtFees(CourtFee);
        D->SetPhaseAndTask(Phase, QString());
        return D;
    }
    TCostsBudgetPhase* PhaseOf(int32_t ID)
    {
        TkrDataList* Phases = Cur.Bill()->CostsBudgetPhases();
        for (int i = 0; i < Phases->Count(); ++i)
            if (auto* P = static_cast<TCostsBudgetPhase*>(Phases->GetItem(i)); P->PhaseID() == ID)
                return P;
        return nullptr;
    }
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
    QString FileName(const char* Tail) const
    {
        return Dir.filePath(Q("Harbour v Quay (Test Budget)") + Q(Tail));
    }
    bool Valid(const QString& File)
    {
        return ValidateXMLFile(Q("budgettotals.xsd"), File, QString(), Q(KR_BUDGET_SCHEMA_FOLDER));
    }
    QTemporaryDir User, Machine;
    bool Used = false;
};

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

TEST_F(BudgetExport, PhasesInOrderWithTheirStageTotalsAndTheBudgetFigures)
{
    TPart* Incurred = AddPart(pwtIncurred, 200);
    TPart* Anticipated = AddPart(pwtAnticipated, 200);
    // Out of phase order in the bill; the unassigned phase and phase -1
    // stay out.
    Work(Incurred, 50, 90);
    Work(Incurred, 30, 60);
    Work(Anticipated, 30, 120);
    Work(Anticipated, 0, 600);
    Disb(Incurred, 30, 100, true);
    Disb(Incurred, 50, 40, false);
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
    EXPECT_EQ(S.Tokens.at(Q("CONTINGENCYTOTAL")), Q("340.00"));
    EXPECT_EQ(S.Tokens.at(Q("INTERIMAPPANTICIPATEDPROFIT")), Q("400.00"));
}

TEST_F(BudgetExport, FixedBudgetCostsTakeTheDocumentsFigures)
{
    TPart* Incurred = AddPart(pwtIncurred, 200);
    Work(Incurred, 30, 60);
    Budget().SetBudgetPercentageAuto(false);
    Budget().SetBudgetPercentage1(Pounds(750));
    Budget().SetBudgetpercentage2(Pounds(33));
    ASSERT_TRUE(Export());
    EXPECT_EQ(TRecordingBudget::Seen.Tokens.at(Q("BUDGETCOSTS")), Q("750.00"));
    EXPECT_EQ(TRecordingBudget::Seen.Tokens.at(Q("BUDGETPROCEDURECOSTS")), Q("33.00"));
}

TEST_F(BudgetExport, TheExportedTotalsHoldTheBudgetAndOnePhaseElementPerPart)
{
    TPart* Incurred = AddPart(pwtIncurred, 200);
    Work(Incurred, 30, 60);
    Disb(Incurred, 30, 100, true);
    Engine.WizardOptions().SetXMLTotals(true);
    ASSERT_TRUE(Run()) << Prompts.Messages.join(u'|').toStdString() << '#' << Prompts.Questions.join(u'|').toStdString();
    const QString Name = FileName(" Totals.xml");
    QFile File(Name);
    ASSERT_TRUE(File.open(QIODevice::ReadOnly)) << Name.toStdString();
    const QByteArray Xml = File.readAll();
    File.close();
    EXPECT_TRUE(Valid(Name)) << Prompts.Messages.join(u'|').toStdString();
    EXPECT_EQ(Text(Xml, Q("IncurredProfit")), Q("200.00"));
    EXPECT_EQ(Text(Xml, Q("NetTotal")), Q("300.00"));
    const int Phases = static_cast<int>(TRecordingBudget::Seen.PhaseOrder.size());
    EXPECT_EQ(Xml.count("<Phase>"), Phases);
    // The first phase in order (30) carries the work: its figures follow the
    // budget's own in the file.
    EXPECT_EQ(TRecordingBudget::Seen.PhaseOrder.front(), 20);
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
        ASSERT_TRUE(Out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        Out.write(B.Xml);
        Out.close();
        EXPECT_FALSE(Valid(Copy)) << B.What;
    }
}

TEST_F(BudgetExport, WithTheMachineKeyTheBudgetRowsMatchThePhases)
{
    TPart* Incurred = AddPart(pwtIncurred, 200);
    Work(Incurred, 30, 60);
    Engine.WizardOptions().SetXMLTotals(true);
    {
        kr::TRegistry Key(kr::TRegistryRoot::LocalMachine);
        ASSERT_TRUE(Key.OpenKey(R"(\Software\Karvell\Tarnwick)", true));
    }
    ASSERT_TRUE(Run()) << Prompts.Messages.join(u'|').toStdString() << '#' << Prompts.Questions.join(u'|').toStdString();
    QFile File(FileName(" .budget.csv"));
    ASSERT_TRUE(File.open(QIODevice::ReadOnly));
    const QStringList Rows = QString::fromLatin1(File.readAll()).split(Q("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(Rows.size(), static_cast<qsizetype>(TRecordingBudget::Seen.PhaseOrder.size()) + 1);
    EXPECT_EQ(Rows.front(), TCostsBudgetPart::TarnwickCSVHeader());
    // One row carries the 200.00 of incurred profit costs, the others none.
    EXPECT_EQ(std::count_if(Rows.begin() + 1, Rows.end(),
                            [](const QString& R) { return R.section(u',', 1, 1) == Q("200.00"); }),
              1);
}

TEST_F(BudgetExport, UnplaceableWorkIsSaidOnceInOneListAndTheRestIsBuilt)
{
    TPart* Incurred = AddPart(pwtIncurred, 200);
    Work(Incurred, 30, 60);
    // A second category without a rate entry in the part.
    auto* Extra = static_cast<TCategory*>(Cur.Bill()->Categories()->Add(nullptr, -1));
    Extra->SetDescription(Q("Trainee"));
    while (Incurred->Rates()->Count() > 1)
        Incurred->Rates()->Delete(Incurred->Rates()->Count() - 1, true);
    ASSERT_TRUE(Export());
    const QStringList& M = Prompts.Messages;
    ASSERT_EQ(M.size(), 1) << M.join(u'|').toStdString();
    EXPECT_TRUE(M.front().contains(Q("Error locating rates for category 1and part 0"))) << M.front().toStdString();
    EXPECT_EQ(TRecordingBudget::Seen.IncurredProfit.at(30), Pounds(200)) << "the rest of the build stands";
}

TEST_F(BudgetExport, ALimitedPartGetsItsFactorAndTheDocumentationSwitchIsPutBack)
{
    TPart* Incurred = AddPart(pwtIncurred, 200);
    Work(Incurred, 30, 120); // 400.00 incurred
    Incurred->IPLimitation()->SetLimitBill(lbBudget);
    Incurred->IPLimitation()->SetAmountStr(Q("100.00"));
    TRecordingBudget::Documentation = true;
    ASSERT_TRUE(Export());
    EXPECT_TRUE(TRecordingBudget::Seen.Documentation) << "supporting documentation restored";
    EXPECT_LT(Incurred->ExportLimitationFactor(), 1.0);
}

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
    TRecordingBudget::Opponents = true;
    ASSERT_TRUE(Export());
    TCostsBudgetSchedules* S = Budget().Schedules();
    ASSERT_EQ(S->OpponentBudgetTotals()->Count(), 1);
    auto* Totals = static_cast<TCostsBudgetOpponentBudget*>(S->OpponentBudgetTotals()->GetItem(0));
    EXPECT_EQ(Totals->Description(), Q("Quay plc"));
    ASSERT_EQ(Totals->Phases()->Count(), 2) << "the unassigned phase stays out";
    // Sorted by id; the extra phase is 1000 + its position in the list.
    EXPECT_EQ(static_cast<TCostsBudgetOpponentBudget*>(Totals->Phases()->GetItem(0))->PhaseID(), 30);
    EXPECT_EQ(static_cast<TCostsBudgetOpponentBudget*>(Totals->Phases()->GetItem(1))->PhaseID(), 1000);

    TRecordingBudget::OpponentPhases = true;
    ASSERT_TRUE(Export());
    // Each own phase part carries the opponent's line; the issue phase its
    // figures, found by name.
    const auto PhasePart = [&](int32_t ID) -> TCostsBudgetPart* {
        for (int i = 0; i < S->PartCount(); ++i)
            if (S->Part(i)->Phase() == ID)
                return static_cast<TCostsBudgetPart*>(S->Part(i));
        return nullptr;
    };
    TCostsBudgetPart* Issue = PhasePart(30);
    ASSERT_NE(Issue, nullptr);
    ASSERT_EQ(Issue->OpponentBudgets()->Count(), 1);
    EXPECT_EQ(static_cast<TCostsBudgetOpponentBudget*>(Issue->OpponentBudgets()->GetItem(0))->IncurredProfit(),
              Pounds(500));
    // The opponent's extra phase has a part of its own, sorted after the
    // own phases (its position 0 plus 2, times 1000).
    TCostsBudgetPart* Extra = PhasePart(1003);
    ASSERT_NE(Extra, nullptr);
    EXPECT_EQ(Extra->PhaseSort(), 2000);
    EXPECT_EQ(S->Part(S->PartCount() - 1), Extra);
}

TEST_F(BudgetExport, LegalAidWorkAsksTheInterPartesQuestionAndNoWritesNothing)
{
    TPart* Incurred = AddPart(pwtIncurred, 200);
    Work(Incurred, 30, 60);
    auto* LA = static_cast<TCategory*>(Cur.Bill()->Categories()->Add(nullptr, -1));
    LA->SetDescription(Q("Legal aid"));
    LA->SetCLS(true);
    auto* FE = static_cast<TFeeEarner*>(Cur.Bill()->FeeEarners()->Add(nullptr, -1));
    FE->SetDescription(Q("Bo Lane"));
    FE->SetCategoryIndex(1);
    TAttendance* LAWork = Work(Incurred, 30, 30);
    LAWork->SetFeeEarnerName(Q("Bo Lane"));
    Prompts.Script({TPromptAnswer::No});
    EXPECT_FALSE(Export());
    EXPECT_EQ(Prompts.Questions.size(), 1);
    EXPECT_FALSE(QFile::exists(FileName(".rtf")));

    // A preview does not ask.
    Prompts.Questions.clear();
    EXPECT_NE(WriteOne(edCostsBudget, "Test Budget", edtRTF, ptRTF), nullptr);
    EXPECT_TRUE(Prompts.Questions.isEmpty());
}
