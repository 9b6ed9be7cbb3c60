/*
 * Keeps a stack of clean-up functions for the shared cases and runs the chosen benchmarks before
 * emptying it.
 */
#include "bench/support/benchcase.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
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
        // Moved out and popped before the call, because a push made by Free could reallocate the
        // vector and leave a reference to its element dangling.
        std::function<void()> Free = std::move(Frees.back());
        Frees.pop_back();
        Free();
    }
}

int64_t BenchItems(int64_t Default)
{
    const char* Text = std::getenv("KARVELL_BENCH_ITEMS");
    if (!Text || !*Text)
        return Default;
    char* End = nullptr;
    const long long Count = std::strtoll(Text, &End, 10);
    // The whole text must be a number, zero or more: "5000" gives 5000, while "5000x" and "-1"
    // give Default.
    return (End && *End == '\0' && Count >= 0) ? Count : Default;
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
