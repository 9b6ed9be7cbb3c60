// The solicitor-advocate events case plan (April 2014) of the generated
// 100,000-item legal-aid case as a plan under the advocacy scheme: every
// procedural step attended by the solicitor and junior counsel and claimed
// under the scheme in a care case, the plan fed and calculated once as an
// export leaves it, then from the calculated schedules to the written RTF
// file (with its payments page), beside the writers' plain table of 100,000
// rows on the same machine. The plan's time is held to at most three times
// the table's.
#include "bench/support/benchcase.h"
#include "bench/support/eventsplanbench.h"
#include "bench/support/legalaidcase.h"
#include "bench/support/rtftable.h"
#include "core/bill/part.h"
#include "core/calc/fas.h"
#include "export/options/exportoptionsclasses.h"
#include "legalaid/caseplanschedules.h"
#include "legalaid/eventplans/caseplaneventssoladvv2template.h"
#include "legalaid/procstepevents.h"

#include <QtCore/QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

struct TSolAdvPlanCase : kr::bench::TLegalAidBigCase
{
    TSolAdvPlanCase() : TLegalAidBigCase(100000)
    {
        RegisterExportOptionsClasses();
        kr::InstallExportRTFWriterSource(&Source);
        TBill* Bill = Cur.Bill();
        for (int p = 0; p < Bill->Parts()->Count(); ++p) {
            auto* Part = static_cast<TPart*>(Bill->Parts()->ItemAt(p));
            Part->SetNatureOfProceedings(cnpCare2010);
            for (int s = 0; s < Part->ProceduralSteps()->Count(); ++s) {
                auto* Step = static_cast<TProceduralStep*>(Part->ProceduralSteps()->ItemAt(s));
                auto* E = dynamic_cast<TProcStepEvent*>(Step->Events());
                for (TAdvocateEvent* A : {E->Solicitor(), E->JuniorCounsel()})
                    A->SetEventType(etAttendance);
                Step->FAS()->SetFASEnabled(true);
                Step->FAS()->SetCost(Currency::FromPounds(150));
            }
        }
        Template = CreateExportingTemplate<TCasePlanEventsSolAdvv2Template>(
            QStringLiteral("VHCC Events Case Plan - Solicitor Advocate v2"), QStringLiteral("Legal Aid Case Plans"),
            FormDir.path(), true, false, false, false, false, QString());
        CasePlan().SetEventsCasePlanType(ecpSolicitorAdvocateFAS);
        kr::bench::FeedEventsPlan(Bill, CasePlan(), *Template);
    }
    QTemporaryDir FormDir;
    kr::bench::TBenchWriterSource Source;
    std::unique_ptr<TCasePlanEventsSolAdvv2Template> Template;
};

TSolAdvPlanCase& Case() { return kr::bench::BenchCase<TSolAdvPlanCase>(); }

double TableSeconds = 0;

void BM_PlainRTFTable(benchmark::State& State) { TableSeconds = kr::bench::PlainRTFTable(State); }
BENCHMARK(BM_PlainRTFTable)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SolAdvocatePlanToRTF(benchmark::State& State)
{
    TSolAdvPlanCase& C = Case();
    const QString FName = C.FormDir.filePath(QStringLiteral("Big Case (Solicitor Advocate Case Plan).rtf"));
    TCasePlan& Plan = C.CasePlan();
    if (!Plan.Schedules()->HasEventsFAS())
        State.SkipWithError("the plan holds no scheme payments");
    kr::bench::EventsPlanToRTF(State, C.Source, *C.Template, Plan, FName, TableSeconds);
}
BENCHMARK(BM_SolAdvocatePlanToRTF)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
