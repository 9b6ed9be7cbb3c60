// The fixture of the Precedent H template's tests: a bill coded by budget
// phases, the real template installed as "Real H" (the April 2019 one),
// version 4 as "Real H4" and a recording version 3 as "Test H", and small builders of work, disbursements and added phases.
#pragma once

#include "budget/export/tests/budgetbillfixture.h"

#include "budget/budgetclasses.h"
#include "budget/cbtemplatev3.h"
#include "budget/costsbudget.h"
#include "budget/costsbudgetschedules.h"
#include "budget/export/budgetwriter.h"
#include "budget/export/tests/billphasenames.h"
#include "budget/opponentbudget.h"
#include "core/bill/budgetphase.h"
#include "core/bill/cbcalc.h"
#include "core/bill/part.h"
#include "core/bill/partoptions.h"
#include "core/framework/registry.h"
#include "core/model/workhub.h"
#include "reference/codetables/phasetaskactivity.h"
#include "core/model/category.h"
#include "core/model/caseparty.h"
#include "core/model/matter.h"
#include "core/model/rates.h"
#include "core/work/attendance.h"
#include "core/work/attlist.h"
#include "core/work/counsel.h"
#include "core/work/disbursement.h"
#include "core/work/disbursementlist.h"
#include "core/work/feeearner.h"
#include "export/options/costsbudgetexportoptions.h"
#include "export/options/exportoptionsphrases.h"
#include "forms/tests/reportwritersource.h"
#include "writers/tests/rtfreader.h"
#include "writers/xlsengine.h"
#include "writers/xlsx/xlsxworkbookreader.h"

#include <QtCore/QFile>

#include <tuple>

namespace {

using kr::test::Q;
using kr::test::TRTFCell;
using kr::test::TRTFRow;

constexpr TColor Rgb(int r, int g, int b) { return TColor(r | (g << 8) | (b << 16)); }
constexpr TColor White = Rgb(255, 255, 255);

// The cell's borders as drawn (left, right, top, bottom; 0 for none).
inline std::vector<int> Borders(const TRTFCell& C)
{
    const auto W = [](const kr::test::TRTFBorder& B) { return B.On ? B.Width : 0; };
    return {W(C.Left), W(C.Right), W(C.Top), W(C.Bottom)};
}

// The colour a cell is shaded with; white when it has none.
inline TColor Shade(const kr::test::TRTFDocument& D, const TRTFCell& C)
{
    return C.Shading ? TColor(D.Colours.value(C.Shading)) : White;
}

// The template with the page writer recording each page it is asked for.
struct TPageCall
{
    int Page;
    TRTFSectionType Type;
    int FirstPart;
    bool operator==(const TPageCall&) const = default;
};

class TRecordingH final : public TCostsBudgetTemplatev3
{
public:
    using TCostsBudgetTemplatev3::TCostsBudgetTemplatev3;
    void SetTemplateVariables(TExportingDocument* Doc) override
    {
        TCostsBudgetTemplatev3::SetTemplateVariables(Doc);
        if (auto* B = dynamic_cast<TCostsBudget*>(Doc))
            B->SetWantDiscussionStandalone(StandAlone);
    }
    void WritePhasePage(TCostsBudget* Budget) override
    {
        TCostsBudgetTemplatev3::WritePhasePage(Budget);
        SetPageFirstPart();
        Pages.push_back({CurrPage(), SectionType(), CurrPart()});
        Contingent = ContingentPages();
    }
    void XLSSummarySheet(TCostsBudget*) override
    {
        if (TkrXLSEngine* XLS = kr::ExportXLSWriter())
            ActiveWhileWriting = XLS->Workbook().ActiveSheet();
    }
    static inline std::vector<TPageCall> Pages;
    static inline int Contingent = 0;
    static inline bool StandAlone = false;
    static inline int ActiveWhileWriting = 0;
};

class PrecedentH : public kr::test::BudgetBillRun
{
protected:
    void SetUp() override
    {
        BudgetBillRun::SetUp();
        // The real budget templates over the fixture's stand-ins.
        RegisterBudgetClasses();
        TTemplateFunding IP;
        IP.IP = true;
        ASSERT_NE(Engine.InstallExportTemplate(Q("Real H"), Q("TCostsBudgetTemplatev5"), Q("Costs Budgets"), 0, IP,
                                               QString(), QString()),
                  nullptr);
        ASSERT_NE(Engine.InstallExportTemplate(Q("Real H4"), Q("TCostsBudgetTemplatev4"), Q("Costs Budgets"), 0, IP,
                                               QString(), QString()),
                  nullptr);
        ASSERT_TRUE(kr::RegisterTemplateClass(Q("TCostsBudgetTemplatev3"), &kr::MakeTemplate<TRecordingH>));
        ASSERT_NE(Engine.InstallExportTemplate(Q("Test H"), Q("TCostsBudgetTemplatev3"), Q("Costs Budgets"), 0, IP,
                                               QString(), QString()),
                  nullptr);
        TRecordingH::Pages.clear();
        TRecordingH::StandAlone = false;
        AddPartner();
    }
    // Count added phases of the bill (contingent, numbered from 1001).
    QList<int32_t> AddPhases(int Count)
    {
        QList<int32_t> IDs;
        for (int i = 0; i < Count; ++i)
            IDs << static_cast<TCostsBudgetPhase*>(Cur.Bill()->CostsBudgetPhases()->Add(nullptr, -1))->PhaseID();
        return IDs;
    }
    // A bill with work in the issue and trial phases, incurred and
    // anticipated, with court fees and other disbursements.
    void SomeWork(bool Disbursements = true)
    {
        TPart* Incurred = AddPart(pwtIncurred, 200);
        TPart* Anticipated = AddPart(pwtAnticipated, 250);
        Work(Incurred, 30, 90);
        Work(Anticipated, 30, 120);
        Work(Anticipated, 120, 600);
        if (!Disbursements)
            return;
        Disb(Incurred, 30, 332, true);
        Disb(Anticipated, 120, 45, false);
        Disb(Incurred, 20, 17, false);
    }
    TExportingTemplate* Write(const char* Template, TExportDocType Type, const QString& File)
    {
        TExportFileRequest R;
        R.FName = Dir.filePath(File);
        R.FileType = Type;
        R.Preview = ptNone;
        R.Doc = edCostsBudget;
        R.Template = Q(Template);
        return kr::DefaultExportFileWriter().ExportFile(Engine, R);
    }
    QString ReadRtf(const char* Template)
    {
        if (!Write(Template, edtRTF, Q("budget.rtf")))
            return {};
        QFile F(Dir.filePath(Q("budget.rtf")));
        return F.open(QIODevice::ReadOnly) ? QString::fromLatin1(F.readAll()) : QString();
    }
    // The sheets' names of the workbook the template writes.
    QStringList SheetNames(const char* Template, std::unique_ptr<TkrXLSEngine>* Book = nullptr)
    {
        const QString File = Dir.filePath(Q("budget.xlsx"));
        QFile::remove(File);
        if (!Write(Template, edtXLS, Q("budget.xlsx")))
            return {Q("(no export)")};
        auto Read = std::make_unique<TkrXLSEngine>();
        kr::OpenWorkbookFile(*Read, File);
        QStringList Names;
        for (int i = 1; i <= Read->Workbook().SheetCount(); ++i)
            Names << Read->Workbook().Sheet(i).Name();
        if (Book)
            *Book = std::move(Read);
        return Names;
    }
    // A template object of the class, unexported, for its hooks.
    std::unique_ptr<TCostsBudgetTemplatev3> Hooks()
    {
        return CreateExportingTemplate<TCostsBudgetTemplatev3>(Q("H"), Q("Costs Budgets"), QString(), false, true,
                                                               false, false, false, QString());
    }
    TBillPhaseNames Names;
};

} // namespace
