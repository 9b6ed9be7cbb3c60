// The special cases unit's events case plan of the generated 100,000-item
// legal-aid case: every procedural step attended by the solicitor and both
// counsel, the plan fed and calculated once as an export leaves it, then
// from the calculated schedules to the written RTF file, beside the
// writers' plain table of 100,000 rows on the same machine. The plan's time
// is held to at most three times the table's.
#include "bench/support/benchcase.h"
#include "bench/support/eventsplanbench.h"
#include "bench/support/legalaidcase.h"
#include "bench/support/rtftable.h"
#include "core/bill/part.h"
#include "export/options/exportoptionsclasses.h"
#include "legalaid/caseplanschedules.h"
#include "legalaid/eventplans/caseplaneventsscuv31template.h"
#include "legalaid/procstepevents.h"

#include <QtCore/QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

struct TEventsPlanCase : kr::bench::TLegalAidBigCase
{
    TEventsPlanCase() : TLegalAidBigCase(100000)
    {
        RegisterExportOptionsClasses();
        kr::InstallExportRTFWriterSource(&Source);
        TBill* Bill = Cur.Bill();
        for (int p = 0; p < Bill->Parts()->Count(); ++p) {
            auto* Part = static_cast<TPart*>(Bill->Parts()->ItemAt(p));
            for (int s = 0; s < Part->ProceduralSteps()->Count(); ++s) {
                auto* Step = static_cast<TProceduralStep*>(Part->ProceduralSteps()->ItemAt(s));
                auto* E = dynamic_cast<TProcStepEvent*>(Step->Events());
                for (TAdvocateEvent* A : {E->Solicitor(), E->JuniorCounsel(), E->LeadingCounsel()})
                    A->SetEventType(etAttendance);
            }
        }
        Template = CreateExportingTemplate<TCasePlanEventsSCUv31Template>(
            QStringLiteral("SCU Events Case Plan - 2 Counsel v3.1"), QStringLiteral("Legal Aid Case Plans"),
            FormDir.path(), true, false, false, false, false, QString());
        kr::bench::FeedEventsPlan(Bill, CasePlan(), *Template);
    }
    QTemporaryDir FormDir;
    kr::bench::TBenchWriterSource Source;
    std::unique_ptr<TCasePlanEventsSCUv31Template> Template;
};

TEventsPlanCase& Case() { return kr::bench::BenchCase<TEventsPlanCase>(); }

double TableSeconds = 0;

void BM_PlainRTFTable(benchmark::State& State) { TableSeconds = kr::bench::PlainRTFTable(State); }
BENCHMARK(BM_PlainRTFTable)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_SCUEventsPlanToRTF(benchmark::State& State)
{
    TEventsPlanCase& C = Case();
    const QString FName = C.FormDir.filePath(QStringLiteral("Big Case (SCU Events Case Plan).rtf"));
    TCasePlan& Plan = C.CasePlan();
    kr::bench::EventsPlanToRTF(State, C.Source, *C.Template, Plan, FName, TableSeconds);
}
BENCHMARK(BM_SCUEventsPlanToRTF)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
