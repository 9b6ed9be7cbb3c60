// The CLAIM 1 form, version 18, of the generated 100,000-item legal-aid
// case: from the calculated claim to the written RTF file, beside the
// writers' plain table of 100,000 rows on the same machine. The form's
// time is held to at most three times the table's.
#include "bench/support/benchcase.h"
#include "bench/support/claimformcase.h"
#include "bench/support/rtftable.h"
#include "legalaid/claimforms/claim1forms.h"

#include <benchmark/benchmark.h>

namespace {

// The claim fed and calculated once, as an export leaves it before the form.
struct TFormCase : kr::bench::TClaimFormCase<TClaim1v18>
{
    TFormCase() : TClaimFormCase(QStringLiteral("CLAIM1 v18")) {}
};

TFormCase& Case() { return kr::bench::BenchCase<TFormCase>(); }

double TableSeconds = 0;

void BM_PlainRTFTable(benchmark::State& State) { TableSeconds = kr::bench::PlainRTFTable(State); }
BENCHMARK(BM_PlainRTFTable)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Claim1v18ToRTF(benchmark::State& State)
{
    TFormCase& C = Case();
    const QString FName = C.FormDir.filePath(QStringLiteral("Big Case (CLAIM1 v18).rtf"));
    kr::bench::MeasureClaimFormToRTF(State, C, FName, TableSeconds);
}
BENCHMARK(BM_Claim1v18ToRTF)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
