// Proves the benchmark harness: reading the edition from a long command line.
#include "app/edition.h"

#include <benchmark/benchmark.h>

static void BM_EditionFromArguments(benchmark::State& State)
{
    QStringList Arguments;
    for (int i = 0; i < State.range(0); ++i)
        Arguments << QStringLiteral("/case%1.krxd").arg(i);
    Arguments << QStringLiteral("/brevane");
    for (auto _ : State)
        benchmark::DoNotOptimize(EditionFromArguments(Arguments));
    State.SetComplexityN(State.range(0));
}
BENCHMARK(BM_EditionFromArguments)->Range(8, 4096)->Complexity();
