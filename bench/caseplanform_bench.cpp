// The non-family case plan of the generated 100,000-item legal-aid case:
// from the calculated schedules to the written RTF file, beside the
// writers' plain table of 100,000 rows on the same machine. The plan's time
// is held to at most three times the table's.
#include "bench/support/benchcase.h"
#include "bench/support/caseplanformcase.h"
#include "bench/support/rtftable.h"
#include "legalaid/caseplans/caseplannonfamily.h"

#include <benchmark/benchmark.h>

namespace {

struct TPlanCase : kr::bench::TCasePlanFormCase<TCasePlanNonFamilyTemplate>
{
    TPlanCase() : TCasePlanFormCase(QStringLiteral("Non-Family Case Plan (LAA Format)")) {}
};

TPlanCase& Case() { return kr::bench::BenchCase<TPlanCase>(); }

double TableSeconds = 0;

void BM_PlainRTFTable(benchmark::State& State) { TableSeconds = kr::bench::PlainRTFTable(State); }
BENCHMARK(BM_PlainRTFTable)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_NonFamilyCasePlanToRTF(benchmark::State& State)
{
    TPlanCase& C = Case();
    const QString FName = C.FormDir.filePath(QStringLiteral("Big Case (Non-Family Case Plan).rtf"));
    kr::bench::MeasureDocumentToRTF(State, C.Source, *C.Template, C.CasePlan(), FName, C.Lines(), TableSeconds);
}
BENCHMARK(BM_NonFamilyCasePlanToRTF)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
