// The costs budget built from the generated budget case of 100,000 work
// items as an export builds it (the frame of phases and catalogue, every
// part's work, sorting and calculation), with and without supporting
// documentation, beside the plain export schedules fed the same bill; and
// the supporting documentation of that case, every item its own row, to the
// written RTF (to be set against writers_bench's BM_RTFTable of the same
// run).

#include "bench/support/benchcase.h"
#include "bench/support/bigexport.h"
#include "bench/support/benchschedules.h"
#include "bench/support/bigbill.h"
#include "budget/costsbudget.h"
#include "budget/costsbudgetschedules.h"
#include "budget/export/budgetwriter.h"
#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/casefile/file.h"
#include "core/model/casedetails.h"
#include "core/work/attlist.h"
#include "core/work/disbursementlist.h"
#include "core/work/partywork.h"
#include "app/dataclasses.h"
#include "export/billmodel/ebilltemplates.h"
#include "export/engine/exportfile.h"
#include "export/model/exportingdocument.h"
#include "export/model/exportingtemplate.h"
#include "writers/rtfengine.h"
#include "writers/xlsengine.h"
#include "export/model/exportingpart.h"
#include "export/model/exportingschedules.h"
#include "export/model/exportingschitem.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"

#include <benchmark/benchmark.h>

#include <QtCore/QFile>

#include <memory>

namespace {

struct BudgetCase
{
    BudgetCase()
    {
        RegisterDataClasses();
        File = kr::bench::MakeBigCaseFile(kr::bench::BenchItems(100000), kr::bench::BudgetCaseShape());
        Bill = static_cast<TBill*>(File->Bills()->ItemAt(0));
        Budget = dynamic_cast<TCostsBudget*>(Bill->CaseDetails()->CostsBudget());
    }
    TTestKarvell App;
    TScriptedPrompt Prompts;
    std::unique_ptr<TFile> File;
    TBill* Bill = nullptr;
    TCostsBudget* Budget = nullptr;
};

BudgetCase& Case() { return kr::bench::BenchCase<BudgetCase>(); }

void BuildBudget(benchmark::State& State, bool Documented)
{
    BudgetCase& C = Case();
    if (!C.Budget) {
        State.SkipWithError("the case has no costs budget");
        return;
    }
    TkrDataList* Phases = C.Bill->CostsBudgetPhases();
    for (int i = 0; i < Phases->Count(); ++i)
        static_cast<TCostsBudgetPhase*>(Phases->GetItem(i))->SupportingDocumentation()->SetEnabled(Documented);
    for (auto _ : State) {
        C.Budget->Clear();
        C.Budget->SetWantVariationCosts(true);
        C.Budget->SetSupportingDocumentation(Documented);
        C.Budget->Schedules()->SetPartsByPhase(pbpBudget);
        bool NotClaimed = false;
        C.Bill->AddWorkToCostsBudget(NotClaimed, dtFiles);
        benchmark::DoNotOptimize(C.Budget->Schedules()->NetTotal());
    }
    int Lines = 0;
    TCostsBudgetSchedules* S = C.Budget->Schedules();
    for (int i = 0; i < S->PartCount(); ++i) {
        auto* P = static_cast<TCostsBudgetPart*>(S->Part(i));
        Lines += P->Categories()->Count() + P->DisbsList()->Count() + P->CourtFees()->Count();
    }
    State.counters["parts"] = S->PartCount();
    State.counters["lines"] = Lines;
}

void BM_SchedulesWhole(benchmark::State& State)
{
    BudgetCase& C = Case();
    for (auto _ : State) {
        TExportingDocument Document;
        kr::bench::BenchSchedules S(&Document);
        kr::bench::FeedSchedules(S, *C.Bill);
        S.Sort();
        S.Calculate(true, dtBills);
        benchmark::DoNotOptimize(S.GrandTotal());
    }
}
BENCHMARK(BM_SchedulesWhole)->Unit(benchmark::kMillisecond);

void BM_CostsBudgetBuild(benchmark::State& State) { BuildBudget(State, false); }
BENCHMARK(BM_CostsBudgetBuild)->Unit(benchmark::kMillisecond);

void BM_CostsBudgetBuildDocumented(benchmark::State& State) { BuildBudget(State, true); }
BENCHMARK(BM_CostsBudgetBuildDocumented)->Unit(benchmark::kMillisecond);

// The data classes known before the case is made, so that its case details
// hold a costs budget.
struct TDataClasses
{
    TDataClasses() { RegisterDataClasses(); }
};

const QString DocumentationName = QStringLiteral("Costs Budget Supporting Documentation");

// The budget's writer and the template Name of class ClassName installed
// in the case's engine.
void InstallBudgetTemplate(kr::bench::TBigExportCase& C, const QString& Name, const QString& ClassName)
{
    RegisterBudgetDocumentWriters();
    TTemplateFunding IP;
    IP.IP = true;
    C.Engine.InstallExportTemplate(Name, ClassName, QStringLiteral("Costs Budgets"), 0, IP, QString(), QString());
}

// The budget written to RTF with Name, as Create Bill asks for it.
TExportFileRequest BudgetRequest(kr::bench::TBigExportCase& C, const QString& Name)
{
    TExportFileRequest R;
    R.FName = C.Dir.filePath(QStringLiteral("Big Case (%1).rtf").arg(Name));
    R.FileType = edtRTF;
    R.Doc = edCostsBudget;
    R.Template = Name;
    return R;
}

// Every iteration one whole export of R.
void ExportEachTime(benchmark::State& State, kr::bench::TBigExportCase& C, const TExportFileRequest& R)
{
    for (auto _ : State)
        if (!kr::DefaultExportFileWriter().ExportFile(C.Engine, R))
            State.SkipWithError("the document was not written");
    State.counters["bytes"] = double(QFile(R.FName).size());
}

// The budget case with every phase documented, and the documentation
// template installed.
struct TDocumentedCase : TDataClasses, kr::bench::TBigExportCase
{
    TDocumentedCase()
        : TBigExportCase(kr::bench::BenchItems(100000), kr::bench::BudgetCaseShape())
    {
        kr::bench::DocumentBudgetCase(*Cur.Bill());
        InstallBudgetTemplate(*this, DocumentationName, QStringLiteral("TCBSDTableTemplate"));
    }
};

void BM_SupportingDocumentationToRTF(benchmark::State& State)
{
    TDocumentedCase& C = kr::bench::BenchCase<TDocumentedCase>();
    ExportEachTime(State, C, BudgetRequest(C, DocumentationName));
}
BENCHMARK(BM_SupportingDocumentationToRTF)->Unit(benchmark::kMillisecond)->Iterations(3);

const QString PrecedentHName = QStringLiteral("Costs Budget (Precedent H Apr 2019)");

// The budget case with the Precedent H template installed and every
// addendum asked for.
struct TPrecedentHCase : TDataClasses, kr::bench::TBigExportCase
{
    TPrecedentHCase() : TBigExportCase(kr::bench::BenchItems(100000), kr::bench::BudgetCaseShape())
    {
        InstallBudgetTemplate(*this, PrecedentHName, QStringLiteral("TCostsBudgetTemplatev5"));
        if (auto* Budget = dynamic_cast<TCostsBudget*>(Cur.Bill()->CaseDetails()->CostsBudget())) {
            Budget->SetAssumptionsInAddendum(aiaAlways);
            Budget->SetShowExpertFeeSummary(true);
        }
    }
};

// The whole export as Create Bill runs it: the budget built, then the
// summary, the phase pages and the addenda written and saved. Set against
// BM_CostsBudgetBuild of the same run: writing may add 20 % at most.
void BM_PrecedentHToRTF(benchmark::State& State)
{
    TPrecedentHCase& C = kr::bench::BenchCase<TPrecedentHCase>();
    ExportEachTime(State, C, BudgetRequest(C, PrecedentHName));
}
BENCHMARK(BM_PrecedentHToRTF)->Unit(benchmark::kMillisecond)->Iterations(3);

// The writers the document or workbook is written into, without the
// engine's file.
class TBenchWriters final : public TExportRTFWriterSource, public TExportXLSWriterSource
{
public:
    TBenchWriters()
    {
        FRTF = kr::InstallExportRTFWriterSource(this);
        FXLS = kr::InstallExportXLSWriterSource(this);
    }
    ~TBenchWriters() override
    {
        kr::InstallExportRTFWriterSource(FRTF);
        kr::InstallExportXLSWriterSource(FXLS);
    }
    TkrRTFEngine* ExportRTF() override { return &RTF; }
    TkrXLSEngine* ExportXLS() override { return &XLS; }
    TkrRTFEngine RTF;
    TkrXLSEngine XLS;

private:
    TExportRTFWriterSource* FRTF = nullptr;
    TExportXLSWriterSource* FXLS = nullptr;
};

// The template one whole export of R used, and the budget it built; false
// (the benchmark skipped) when nothing was written.
bool ExportOnce(benchmark::State& State, kr::bench::TBigExportCase& C, const TExportFileRequest& R,
                TExportingTemplate*& T, TCostsBudget*& Budget)
{
    T = kr::DefaultExportFileWriter().ExportFile(C.Engine, R);
    Budget = dynamic_cast<TCostsBudget*>(C.Cur.Bill()->CaseDetails()->CostsBudget());
    if (T && Budget)
        return true;
    State.SkipWithError("the budget was not written");
    return false;
}

// The document alone, written from the budget one export built: the
// summary, the phase pages and the addenda, to the document's bytes.
void BM_PrecedentHWriteOnly(benchmark::State& State)
{
    TPrecedentHCase& C = kr::bench::BenchCase<TPrecedentHCase>();
    TExportingTemplate* T = nullptr;
    TCostsBudget* Budget = nullptr;
    if (!ExportOnce(State, C, BudgetRequest(C, PrecedentHName), T, Budget))
        return;
    qsizetype Bytes = 0;
    for (auto _ : State) {
        TBenchWriters Source;
        Source.RTF.Initialise();
        T->RTFExport(Budget);
        Bytes = Source.RTF.RTFBytes().size();
    }
    State.counters["bytes"] = double(Bytes);
}
BENCHMARK(BM_PrecedentHWriteOnly)->Unit(benchmark::kMillisecond)->Iterations(3);

// The workbook as Create Bill writes it: the budget built, then the
// summary, breakdown and addendum sheets written and saved as XLSX. Set
// against BM_CostsBudgetBuild of the same run: writing and saving may add
// 50 % at most.
void BM_PrecedentHToXLSX(benchmark::State& State)
{
    TPrecedentHCase& C = kr::bench::BenchCase<TPrecedentHCase>();
    TExportFileRequest R = BudgetRequest(C, PrecedentHName);
    R.FName = C.Dir.filePath(QStringLiteral("Big Case (%1).xlsx").arg(PrecedentHName));
    R.FileType = edtXLS;
    ExportEachTime(State, C, R);
}
BENCHMARK(BM_PrecedentHToXLSX)->Unit(benchmark::kMillisecond)->Iterations(3);

// The sheets alone, written from the budget one export built and (when
// the argument is 1) saved to the workbook's bytes.
void BM_PrecedentHWorkbookWriteOnly(benchmark::State& State)
{
    const bool Save = State.range(0) == 1;
    TPrecedentHCase& C = kr::bench::BenchCase<TPrecedentHCase>();
    TExportFileRequest R = BudgetRequest(C, PrecedentHName);
    R.FName = C.Dir.filePath(QStringLiteral("Big Case (%1).xlsx").arg(PrecedentHName));
    R.FileType = edtXLS;
    TExportingTemplate* T = nullptr;
    TCostsBudget* Budget = nullptr;
    if (!ExportOnce(State, C, R, T, Budget))
        return;
    qsizetype Bytes = 0;
    for (auto _ : State) {
        TBenchWriters Source;
        T->XLSExport(Budget, false);
        if (Save)
            Bytes = Source.XLS.Workbook().XLSXBytes().size();
    }
    State.counters["bytes"] = double(Bytes);
}
BENCHMARK(BM_PrecedentHWorkbookWriteOnly)->Unit(benchmark::kMillisecond)->Iterations(3)->Arg(0)->Arg(1);

} // namespace
