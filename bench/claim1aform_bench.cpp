// The CLAIM 1A form, version 9, of the generated 100,000-item legal-aid
// case with its parts of one Care (2011) nature: from the calculated claim
// to the written RTF file, beside the writers' plain table of 100,000 rows
// on the same machine. The form's time is held to at most three times the
// table's.
#include "bench/support/benchcase.h"
#include "bench/support/claimformcase.h"
#include "bench/support/rtftable.h"
#include "legalaid/claimforms/claim1aforms.h"

#include <benchmark/benchmark.h>

namespace {

// The claim fed and calculated once, as an export leaves it before the
// form, its parts all of a Care (2011) nature.
struct TFormCase : kr::bench::TClaimFormCase<TClaim1Av9>
{
    TFormCase() : TClaimFormCase(QStringLiteral("CLAIM1A v9"), TNature{cftClaim1A, cnpCare2010}) {}
};

TFormCase& Case() { return kr::bench::BenchCase<TFormCase>(); }

double TableSeconds = 0;

void BM_PlainRTFTable(benchmark::State& State) { TableSeconds = kr::bench::PlainRTFTable(State); }
BENCHMARK(BM_PlainRTFTable)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Claim1Av9ToRTF(benchmark::State& State)
{
    TFormCase& C = Case();
    const QString FName = C.FormDir.filePath(QStringLiteral("Big Case (CLAIM1A v9 - Care (2011)).rtf"));
    kr::bench::MeasureClaimFormToRTF(State, C, FName, TableSeconds);
}
BENCHMARK(BM_Claim1Av9ToRTF)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
