// A bill with work in several phases and in none, budgets for some phases,
// opponents' budgets on request, and the budget report and comparison
// installed, written as the run writes them.
#pragma once

#include "budget/export/tests/budgetbillfixture.h"

#include "budget/costsbudgetschedules.h"
#include "budget/export/tests/billphasenames.h"
#include "budget/opponentbudget.h"
#include "core/model/caseparty.h"
#include "core/model/matter.h"
#include "export/engine/exportwizardoptions.h"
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

// The figures of a row of the comparison, by the counsel setting, with the
// total last.
template <class T>
std::vector<Currency> ModelFigures(const T& X, bool Counsel)
{
    if (Counsel)
        return {X.IncurredCounsel(),   X.IncurredNonCounselDisbs(),   X.IncurredProfit(),
                X.AnticipatedCounsel(), X.AnticipatedNonCounselDisbs(), X.AnticipatedProfit(), X.NetTotal()};
    return {X.IncurredDisbs(), X.IncurredProfit(), X.AnticipatedDisbs(), X.AnticipatedProfit(), X.NetTotal()};
}

class BudgetReports : public kr::test::BudgetBillRun
{
protected:
    void SetUp() override
    {
        BudgetBillRun::SetUp();
        AddPartner();
        // The store's stand-ins took every class: the real ones back.
        RegisterBudgetClasses();
        TTemplateFunding IP;
        IP.IP = true;
        for (const auto& [Name, Class] : {std::pair{"Costs Budget Report", "TCostsBudgetReportTemplate"},
                                          std::pair{"Costs Budget Comparison", "TCostsBudgetComparisonTemplate"}})
            ASSERT_NE(Engine.InstallExportTemplate(Q(Name), Q(Class), Q("Costs Budgets"), 0, IP, QString(), QString()),
                      nullptr);
        Budget().SetCourtFees(true);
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
        auto* Party = static_cast<TCaseParty*>(Cur.Bill()->CaseDetails()->Matter()->Parties()->Add(nullptr, -1));
        Party->SetPartyName(Q("Ann Hill"));
        Party->SetStatus(Q("Claimant"));
        Party->SetCasePartyType(cptReceiving);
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
        // The 97-2003 file is read back through LibreOffice by its test.
        if (R.FName.endsWith(Q(".xlsx")))
            kr::OpenWorkbookFile(*Book, R.FName);
        return Book;
    }
    TCostsBudgetSchedules& Built() { return *Budget().Schedules(); }
    TBillPhaseNames Names;
};

} // namespace
