// The costs budget built from the generated budget case of 100,000 work
// items as an export builds it (the frame of phases and catalogue, every
// part's work, sorting and calculation), with and without supporting
// documentation, beside the plain export schedules fed the same bill.

#include "bench/support/benchcase.h"
#include "bench/support/bigbill.h"
#include "budget/costsbudget.h"
#include "budget/costsbudgetschedules.h"
#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/casefile/file.h"
#include "core/model/casedetails.h"
#include "core/work/attlist.h"
#include "core/work/disbursementlist.h"
#include "core/work/partywork.h"
#include "app/dataclasses.h"
#include "export/model/exportingdocument.h"
#include "export/model/exportingpart.h"
#include "export/model/exportingschedules.h"
#include "export/model/exportingschitem.h"
#include "tests/support/scriptedprompt.h"
#include "tests/support/testkarvell.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

class BenchPart : public TExportingPart
{
public:
    using TExportingPart::TExportingPart;
    bool MergedPartRatesDiffer(TPart*) const override { return false; }
};

class BenchLine : public TExportingSchItem
{
public:
    using TExportingSchItem::TExportingSchItem;
    TExportingPart* ExportingPart() const override
    {
        for (TGridObject* P = Parent(); P; P = P->Parent())
            if (auto* Part = dynamic_cast<TExportingPart*>(P))
                return Part;
        return nullptr;
    }
};

// The plain schedules: each bill part its own export part.
class BenchSchedules : public TExportingSchedules
{
public:
    using TExportingSchedules::TExportingSchedules;

protected:
    std::unique_ptr<TExportingPart> CreatePart(TGridItem*) override { return std::make_unique<BenchPart>(this); }
    std::unique_ptr<TExportingSchItem> CreateLine(TGridObject* Parent, int32_t NaturalOrder, TGridList* ParentList,
                                                  TkrDataType DT) override
    {
        return std::make_unique<BenchLine>(Parent, NaturalOrder, ParentList, DT);
    }
    int32_t ExportPartNo(TPart* Pt) override { return Pt->ListIndex() + 1; }
    TkrExportOptions* DocumentExportOptions() override { return nullptr; }
    void AddDefaultCategory(TGridItem*) override {}
};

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
        BenchSchedules S(&Document);
        TkrDataList* Parts = C.Bill->Parts();
        for (int p = 0; p < Parts->Count(); ++p) {
            auto* Part = static_cast<TPart*>(Parts->ItemAt(p));
            S.AddPartDetails(Part);
            for (int s = 0; s < Part->ProceduralSteps()->Count(); ++s) {
                auto* Step = static_cast<TProceduralStep*>(Part->ProceduralSteps()->ItemAt(s));
                S.AddProc(Step);
                S.AddWork(Step->Attendances());
                S.AddWork(Step->Disbursements());
            }
            for (int w = 0; w < Part->PartyWork()->Count(); ++w)
                S.AddWork(static_cast<TPartyWork*>(Part->PartyWork()->ItemAt(w))->Attendances());
            S.AddWork(Part->Documents());
            S.AddWork(Part->MiscDisbs());
        }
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

} // namespace
