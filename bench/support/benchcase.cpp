#include "bench/support/benchcase.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace kr::bench {

namespace {

std::vector<std::function<void()>>& Pending()
{
    static std::vector<std::function<void()>> Frees;
    return Frees;
}

} // namespace

void FreeAtEnd(std::function<void()> Free) { Pending().push_back(std::move(Free)); }

void FreeBenchCases()
{
    // One at a time from the end: a case's destructor may itself register
    // or free another.
    auto& Frees = Pending();
    while (!Frees.empty()) {
        std::function<void()> Free = std::move(Frees.back());
        Frees.pop_back();
        Free();
    }
}

int RunBenchmarks(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    FreeBenchCases();
    benchmark::Shutdown();
    return 0;
}

} // namespace kr::bench
