// The budget-against-costs report and the budget comparison as the run
// writes them: the RTF read back cell by cell with its figures against the
// built budget, the comparison's workbook read back with its formulas and
// their cached values against the model's totals lines.

#include "export/engine/tests/exportfilefixture.h"

#include "budget/budgetclasses.h"
#include "budget/cbcomparisontemplate.h"
#include "budget/costsbudget.h"
#include "budget/costsbudgetschedules.h"
#include "budget/export/budgetwriter.h"
#include "budget/export/tests/billphasenames.h"
#include "budget/opponentbudget.h"
#include "core/bill/part.h"
#include "export/engine/exportwizardoptions.h"
#include "core/bill/partoptions.h"
#include "core/framework/registry.h"
#include "core/model/category.h"
#include "core/model/rates.h"
#include "core/work/attendance.h"
#include "core/work/attlist.h"
#include "core/work/disbursement.h"
#include "core/work/disbursementlist.h"
#include "core/work/feeearner.h"
#include "writers/tests/rtfreader.h"
#include "writers/xlsengine.h"
#include "writers/xlsx/xlsxworkbookreader.h"

#include <QtCore/QFile>

#include <algorithm>

QT_BEGIN_NAMESPACE
// Lists print as their items.
inline void PrintTo(const QStringList& L, std::ostream* os) { *os << '[' << L.join(u'|').toStdString() << ']'; }
QT_END_NAMESPACE

namespace {

using kr::test::Q;
using kr::test::TRTFRow;

constexpr TColor Rgb(int r, int g, int b) { return TColor(r | (g << 8) | (b << 16)); }

// A figure as the budget's amount format prints it: nothing for zero.
QString Money(Currency C) { return C == Currency() ? QString() : QString::number(C.ToDouble(), 'f', 2); }

class BudgetReports : public kr::test::ExportRun
{
protected:
    void SetUp() override
    {
        RegisterBudgetClasses();
        RegisterBudgetDocumentWriters();
        kr::test::ExportRun::SetUp();
        // The store's stand-ins took every class: the real ones back.
        RegisterBudgetClasses();
        kr::TRegistry::SetStorageFolder(kr::TRegistryRoot::CurrentUser, User.path());
        kr::TRegistry::SetStorageFolder(kr::TRegistryRoot::LocalMachine, Machine.path());
        TTemplateFunding IP;
        IP.IP = true;
        for (const auto& [Name, Class] : {std::pair{"Costs Budget Report", "TCostsBudgetReportTemplate"},
                                          std::pair{"Costs Budget Comparison", "TCostsBudgetComparisonTemplate"}})
            ASSERT_NE(Engine.InstallExportTemplate(Q(Name), Q(Class), Q("Costs Budgets"), 0, IP, QString(), QString()),
                      nullptr);
        TBill& Bill = *Cur.Bill();
        auto* Category = static_cast<TCategory*>(Bill.Categories()->Add(nullptr, -1));
        Category->SetDescription(Q("Partner"));
        auto* FE = static_cast<TFeeEarner*>(Bill.FeeEarners()->Add(nullptr, -1));
        FE->SetDescription(Q("Ann Hill"));
        FE->SetCategoryIndex(0);
        Budget().SetCourtFees(true);
    }
    TCostsBudget& Budget() { return *dynamic_cast<TCostsBudget*>(Cur.Bill()->CaseDetails()->CostsBudget()); }
    TPart* AddPart(TPartWorkType WT, int PerHour)
    {
        TBill& Bill = *Cur.Bill();
        auto* P = Bill.Parts()->Count() == 1 && !Used ? static_cast<TPart*>(Bill.Parts()->ItemAt(0))
                                                      : static_cast<TPart*>(Bill.Parts()->Add(nullptr, -1));
        Used = true;
        P->Options()->SetPartWorkType(WT);
        for (int r = 0; r < P->Rates()->Count(); ++r)
            static_cast<TRates*>(P->Rates()->ItemAt(r))->Preparation()->SetAmount(Currency::FromPounds(PerHour));
        return P;
    }
    void Work(TPart* P, int32_t Phase, int Minutes)
    {
        auto* A = static_cast<TAttendance*>(P->Documents()->Add(nullptr, -1));
        A->SetDescription(Q("Work"));
        A->SetDate(Q("12/3/2019"));
        A->SetRateClass(rcPreparation);
        A->SetFeeEarnerName(Q("Ann Hill"));
        A->SetTime(Minutes);
        A->SetPhaseAndTask(Phase, QString());
    }
    void Disb(TPart* P, int32_t Phase, int Pounds, bool CourtFee)
    {
        auto* D = static_cast<TDisbursement*>(P->MiscDisbs()->Add(nullptr, -1));
        D->SetDescription(CourtFee ? Q("Issue fee") : Q("Copying"));
        D->SetAmount(Currency::FromPounds(Pounds));
        D->SetCourtFees(CourtFee);
        D->SetPhaseAndTask(Phase, QString());
    }
    TCostsBudgetPhase* PhaseOf(int32_t ID)
    {
        TkrDataList* Phases = Cur.Bill()->CostsBudgetPhases();
        for (int i = 0; i < Phases->Count(); ++i)
            if (auto* P = static_cast<TCostsBudgetPhase*>(Phases->GetItem(i)); P->PhaseID() == ID)
                return P;
        return nullptr;
    }
    // Work of both kinds in several phases and in none, budgets for some,
    // and the issue phase named with RTF's own characters.
    void SomeWork()
    {
        TPart* Incurred = AddPart(pwtIncurred, 200);
        TPart* Anticipated = AddPart(pwtAnticipated, 250);
        Work(Incurred, 20, 60);
        Work(Incurred, 30, 90);
        Work(Anticipated, 30, 120);
        Work(Anticipated, 120, 600);
        Work(Incurred, 0, 30);
        Disb(Incurred, 30, 332, true);
        Disb(Anticipated, 120, 45, false);
        PhaseOf(30)->SetBudget(Currency::FromPounds(2000));
        PhaseOf(120)->SetBudget(Currency::FromPounds(4000));
        PhaseOf(30)->SetPhaseName(Q("Costs {A} \\ B"));
    }
    // An opponent's budget with figures in the issue and trial phases.
    void AddOpponent(const QString& Name, int Scale)
    {
        auto* OB = static_cast<TOpponentBudget*>(Cur.Bill()->OpponentBudgets()->Add(nullptr, -1));
        OB->SetOpponentName(Name);
        for (int32_t ID : {30, 120}) {
            auto* Phase = static_cast<TCostsBudgetPhase*>(OB->Phases()->Add(nullptr, -1));
            Phase->SetPhaseID(ID);
            Phase->SetPhaseName(PhaseOf(ID)->PhaseName());
            Phase->SetOSIncurredProfit(Currency::FromPounds(100 * Scale + ID));
            Phase->SetOSIncurredCounsel(Currency::FromPounds(10 * Scale));
            Phase->SetOSIncurredNonCounselDisbs(Currency::FromPounds(7 * Scale));
            Phase->SetOSAnticipatedProfit(Currency::FromPounds(300 * Scale));
            Phase->SetOSAnticipatedCounsel(Currency::FromPounds(20 * Scale + 1));
            Phase->SetOSAnticipatedNonCounselDisbs(Currency::FromPounds(3 * Scale));
        }
    }
    QString File(const char* Template, const char* Ext) const
    {
        return Dir.filePath(Q("Harbour v Quay (%1)%2").arg(Q(Template), Q(Ext)));
    }
    QList<TRTFRow> Rows(const char* Template, QString* Rtf = nullptr)
    {
        if (!WriteOne(edCostsBudget, Template, edtRTF, ptNone))
            return {};
        QFile F(File(Template, ".rtf"));
        if (!F.open(QIODevice::ReadOnly))
            return {};
        const QString Text = QString::fromLatin1(F.readAll());
        if (Rtf)
            *Rtf = Text;
        return kr::test::RTFStructure(Text).Rows();
    }
    std::unique_ptr<TkrXLSEngine> Workbook(const char* Ext = ".xlsx")
    {
        TExportFileRequest R;
        R.FName = File("Costs Budget Comparison", Ext);
        R.FileType = edtXLS;
        R.Preview = ptNone;
        R.Doc = edCostsBudget;
        R.Template = Q("Costs Budget Comparison");
        if (!kr::DefaultExportFileWriter().ExportFile(Engine, R))
            return nullptr;
        auto Book = std::make_unique<TkrXLSEngine>();
        kr::OpenWorkbookFile(*Book, R.FName);
        return Book;
    }
    TCostsBudgetSchedules& Built() { return *Budget().Schedules(); }
    QTemporaryDir User, Machine;
    bool Used = false;
    TBillPhaseNames Names;
};

} // namespace

TEST_F(BudgetReports, TheReportHasARowPerPhaseWithTheModelsFiguresAndTheUnassignedPhaseInItalics)
{
    SomeWork();
    const QList<TRTFRow> All = Rows("Costs Budget Report");
    ASSERT_FALSE(All.isEmpty()) << Prompts.Messages.join(u'|').toStdString();
    EXPECT_TRUE(Budget().WantAllPhases());
    QList<TRTFRow> Table;
    for (const TRTFRow& R : All) {
        EXPECT_EQ(R.Left, 500);
        if (R.Cells.size() == 6)
            Table << R;
        else
            EXPECT_EQ(R.Edges(), QList<int>{15800});
    }
    TCostsBudgetSchedules& S = Built();
    ASSERT_EQ(Table.size(), S.PartCount() + 2);
    EXPECT_EQ(Table[0].Edges(), (QList<int>{8800, 10200, 11600, 13000, 14400, 15800}));
    EXPECT_EQ(Table[0].Texts(), (QStringList{Q("Description"), Q("Pre-Budget"), Q("Budgeted"), Q("Budget"),
                                             Q("Percentage"), Q("Total Costs")}));
    for (const kr::test::TRTFCell& C : Table[0].Cells)
        EXPECT_TRUE(C.Left.On && C.Right.On && C.Top.On && C.Bottom.On && C.Top.Width == 15);
    bool SawUnassigned = false, SawBudget = false;
    for (int i = 0; i < S.PartCount(); ++i) {
        auto* Part = static_cast<TCostsBudgetPart*>(S.Part(i));
        const TRTFRow& R = Table[i + 1];
        const bool In = Part->IncludeInTotals();
        const QString Name = In ? Part->Description() : Part->Description() + Q(" (not included in totals)");
        EXPECT_EQ(R.Texts(), (QStringList{Name, Money(Part->IncurredTotal()), Money(Part->AnticipatedTotal()),
                                          Money(Part->Budget()), In ? Part->PercentageStr() : QString(),
                                          Money(Part->NetTotal())}))
            << i;
        EXPECT_EQ(R.Cells[0].RunWith(Part->Description())->Italic, !In);
        if (Part->IncurredTotal() != Currency())
            EXPECT_EQ(R.Cells[1].RunWith(Money(Part->IncurredTotal()))->Italic, !In);
        if (!In) {
            SawUnassigned = true;
            EXPECT_EQ(Part->Phase(), 0);
            EXPECT_NE(Part->NetTotal(), Currency()) << "the unassigned work is there";
        }
        if (In && !Part->PercentageStr().isEmpty())
            SawBudget = true;
    }
    EXPECT_TRUE(SawUnassigned);
    EXPECT_TRUE(SawBudget);
    // The name with braces and a backslash prints as typed.
    EXPECT_TRUE(std::any_of(Table.begin(), Table.end(),
                            [](const TRTFRow& R) { return R.Texts().value(0) == Q("Costs {A} \\ B"); }));
    const TRTFRow& Total = Table.back();
    EXPECT_EQ(Total.Texts(), (QStringList{Q("Total"), Money(S.IncurredTotal()), Money(S.AnticipatedTotal()),
                                          Money(S.BudgetTotal()), S.PercentageStr(), Money(S.NetTotal())}));
    EXPECT_TRUE(Total.Cells[5].RunWith(Money(S.NetTotal()))->Bold);
    EXPECT_EQ(Total.Cells[0].Paras[0].Align, 'r');
}

TEST_F(BudgetReports, TheReportWritesTheTotalsFileAfterADocumentThatSwitchedItOff)
{
    SomeWork();
    AddOpponent(Q("Quay plc"), 1);
    Engine.WizardOptions().SetXMLTotals(true);
    QStringList Run{Q("Costs Budget Comparison"), Q("Costs Budget Report")};
    ASSERT_TRUE(Engine.DoExportTemplates(Run, edCostsBudget, false, ptNone))
        << Prompts.Messages.join(u'|').toStdString();
    EXPECT_FALSE(QFile::exists(File("Costs Budget Comparison", " Totals.xml")));
    QFile Totals(File("Costs Budget Report", " Totals.xml"));
    ASSERT_TRUE(Totals.open(QIODevice::ReadOnly));
    const QString Xml = QString::fromUtf8(Totals.readAll());
    EXPECT_TRUE(Xml.contains(Q("<NetTotal>%1</NetTotal>").arg(QString::number(Built().NetTotal().ToDouble(), 'f', 2))))
        << Xml.left(600).toStdString();
}

TEST_F(BudgetReports, TheComparisonSetsEachOpponentBesideTheOwnBudgetInBothLayouts)
{
    SomeWork();
    AddOpponent(Q("{\\b X}"), 1);
    AddOpponent(Q("Smith* \"Ltd\""), 2);
    for (bool Counsel : {false, true}) {
        Budget().SetComparisonShowCounselSeparately(Counsel);
        QString Rtf;
        const QList<TRTFRow> All = Rows("Costs Budget Comparison", &Rtf);
        ASSERT_FALSE(All.isEmpty()) << Prompts.Messages.join(u'|').toStdString();
        const QList<int> Edges = Counsel
            ? QList<int>{2767, 5046, 8482, 9526, 10570, 11614, 12658, 13702, 14746, 15850}
            : QList<int>{3180, 5800, 9760, 10950, 12150, 13350, 14550, 15850};
        QList<TRTFRow> Table;
        for (const TRTFRow& R : All)
            if (R.Edges() == Edges)
                Table << R;
        TCostsBudgetSchedules& S = Built();
        // The second heading row, a row per party per phase, a total row
        // per party.
        ASSERT_EQ(Table.size(), 1 + 3 * S.PartCount() + 3) << Counsel;
        EXPECT_EQ(Table[0].Texts().count(Q("Counsel (£)")), Counsel ? 2 : 0);
        EXPECT_EQ(Table[0].Texts().count(Q("Disbs (£)")), Counsel ? 0 : 2);
        const std::vector<const char*> Fields = TCostsBudgetComparisonTemplate::FigureFields(Counsel);
        const auto Figures = [&](auto* X) {
            QStringList Out;
            const std::vector<Currency> All = Counsel
                ? std::vector<Currency>{X->IncurredCounsel(),   X->IncurredNonCounselDisbs(),   X->IncurredProfit(),
                                        X->AnticipatedCounsel(), X->AnticipatedNonCounselDisbs(), X->AnticipatedProfit(),
                                        X->NetTotal()}
                : std::vector<Currency>{X->IncurredDisbs(), X->IncurredProfit(), X->AnticipatedDisbs(),
                                        X->AnticipatedProfit(), X->NetTotal()};
            for (Currency C : All)
                Out << Money(C);
            return Out;
        };
        const QList<TColor> Colours{Rgb(217, 255, 217), Rgb(255, 255, 217), Rgb(217, 217, 255)};
        const auto ColourOf = [&](const kr::test::TRTFCell& C) {
            return kr::test::RTFStructure(Rtf).Colours.value(C.Shading);
        };
        for (int i = 0; i < S.PartCount(); ++i) {
            auto* Part = static_cast<TCostsBudgetPart*>(S.Part(i));
            ASSERT_EQ(Part->OpponentBudgets()->Count(), 2);
            for (int k = 0; k < 3; ++k) {
                const TRTFRow& R = Table[1 + 3 * i + k];
                EXPECT_EQ(R.Cells[0].VMerge, k == 0 ? 'f' : 'm') << i << k;
                EXPECT_EQ(R.Cells[1].Bottom.On, k == 2) << i << k;
                EXPECT_EQ(R.Cells[1].Top.On, k == 0) << i << k;
                EXPECT_EQ(ColourOf(R.Cells[1]), int(Colours[k])) << i << k;
                const QStringList Texts = R.Texts();
                if (k == 0) {
                    EXPECT_EQ(Texts.mid(3), Figures(Part)) << i;
                    continue;
                }
                auto* L = static_cast<TCostsBudgetOpponentBudget*>(Part->OpponentBudgets()->GetItem(k - 1));
                EXPECT_EQ(Texts[1], L->Description());
                EXPECT_EQ(Texts.mid(3), Figures(L)) << i << k;
            }
        }
        const int First = 1 + 3 * S.PartCount();
        EXPECT_EQ(Table[First].Texts()[0], Q("TOTAL"));
        EXPECT_EQ(Table[First].Texts().mid(3), Figures(&S));
        for (int j = 0; j < 2; ++j) {
            auto* L = static_cast<TCostsBudgetOpponentBudget*>(S.OpponentBudgetTotals()->GetItem(j));
            EXPECT_EQ(Table[First + 1 + j].Texts()[1], L->Description());
            EXPECT_EQ(Table[First + 1 + j].Texts().mid(3), Figures(L));
            EXPECT_EQ(Table[First + 1 + j].Cells[0].VMerge, 'm');
        }
        EXPECT_TRUE(Table.back().Cells[2].Bottom.On);
    }
}

TEST_F(BudgetReports, TheComparisonWorkbookAddsEachPartysRowsExactlyWithTheModelsTotalsCached)
{
    SomeWork();
    AddOpponent(Q("Smith* \"Ltd\""), 1);
    AddOpponent(Q("<5"), 2);
    for (bool Counsel : {true, false}) {
        Budget().SetComparisonShowCounselSeparately(Counsel);
        std::unique_ptr<TkrXLSEngine> Book = Workbook();
        ASSERT_NE(Book, nullptr) << Prompts.Messages.join(u'|').toStdString();
        ASSERT_EQ(Book->Workbook().SheetCount(), 1);
        const kr::TWorksheet& Sheet = Book->Workbook().Sheet(1);
        TCostsBudgetSchedules& S = Built();
        const int Columns = Counsel ? 6 : 4, T = 4 + Columns;
        const int Last = 6 + 3 * S.PartCount(), Own = Last + 1;
        EXPECT_EQ(Sheet.Value(5, T).AsText(), Q("Total (£)"));
        EXPECT_EQ(Sheet.Value(Own, 1).AsText(), Q("TOTAL"));
        EXPECT_EQ(Sheet.Value(Own + 3, 1).AsText().isEmpty(), false) << "the produced-by line";
        const auto Model = [&](auto* X) {
            return Counsel ? std::vector<Currency>{X->IncurredCounsel(),   X->IncurredNonCounselDisbs(),
                                                   X->IncurredProfit(),    X->AnticipatedCounsel(),
                                                   X->AnticipatedNonCounselDisbs(), X->AnticipatedProfit(),
                                                   X->NetTotal()}
                           : std::vector<Currency>{X->IncurredDisbs(), X->IncurredProfit(), X->AnticipatedDisbs(),
                                                   X->AnticipatedProfit(), X->NetTotal()};
        };
        for (int j = -1; j < 2; ++j) {
            const int Row = Own + 1 + j;
            std::vector<Currency> Expected;
            if (j < 0)
                Expected = Model(&S);
            else
                Expected = Model(static_cast<TCostsBudgetOpponentBudget*>(S.OpponentBudgetTotals()->GetItem(j)));
            const QString Party = Sheet.Value(Row, 2).AsText();
            // The figures of the party's phase rows, added as the formula
            // should.
            for (int k = 0; k <= Columns; ++k) {
                const kr::TXLValue V = Sheet.Value(Row, 4 + k);
                ASSERT_EQ(V.Kind(), kr::TXLValueKind::Formula) << Row << ':' << k;
                EXPECT_DOUBLE_EQ(V.Result().Number(), Expected[size_t(k)].ToDouble()) << Party.toStdString() << k;
                if (k == Columns) {
                    EXPECT_EQ(V.Text(), Q("=SUM(D%1:%2%1)").arg(Row).arg(Counsel ? Q("I") : Q("G")));
                    continue;
                }
                EXPECT_FALSE(V.Text().contains(Q("SUMIF"))) << V.Text().toStdString();
                EXPECT_TRUE(V.Text().contains(Q("EXACT($B$7:$B$%1,%2)").arg(Last).arg(
                    TCostsBudgetComparisonTemplate::FormulaText(Party))))
                    << V.Text().toStdString();
                double Sum = 0;
                for (int r = 7; r <= Last; ++r)
                    if (Sheet.Value(r, 2).AsText() == Party)
                        Sum += Sheet.Value(r, 4 + k).Number();
                EXPECT_NEAR(Sum, Expected[size_t(k)].ToDouble(), 0.001) << Party.toStdString() << k;
            }
        }
        // Column A of each phase is merged over its three rows.
        EXPECT_TRUE(Sheet.Merges().contains(kr::TXLRange{7, 1, 9, 1}));
        EXPECT_TRUE(Sheet.Merges().contains(kr::TXLRange{Own, 1, Own + 2, 1}));
        EXPECT_EQ(Sheet.PageSetup().ColumnBreaks, QList<int>{9});
        EXPECT_TRUE(Sheet.PageSetup().FitToPage);
        EXPECT_TRUE(Sheet.PageSetup().Landscape);
    }
    EXPECT_EQ(TCostsBudgetComparisonTemplate::FormulaText(Q("Smith* \"Ltd\"")), Q("\"Smith* \"\"Ltd\"\"\""));
}

TEST(BudgetComparison, PartyColoursRepeatEverySixthPartyAndTheOwnBudgetIsGreen)
{
    const QList<std::pair<int, TColor>> Cases{{-1, Rgb(217, 255, 217)}, {0, Rgb(255, 255, 217)},
                                              {1, Rgb(217, 217, 255)},  {4, Rgb(255, 217, 255)},
                                              {5, Rgb(217, 255, 217)},  {6, Rgb(255, 255, 217)}};
    for (const auto& [Index, Colour] : Cases)
        EXPECT_EQ(TCostsBudgetComparisonTemplate::PartyColour(Index), Colour) << Index;
}
