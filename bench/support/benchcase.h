// The cases benchmarks share across a run (a generated case file, its
// program and settings, a window over it), made on first use and freed
// before main returns.
//
// A case kept in a function's static would go after main, in the reverse
// order of construction, so anything first made while the case was being
// built (the model's shared enhancement table, which every freed work item
// takes its count back from) would already be gone when the case is freed.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

namespace kr::bench {

// Free runs when FreeBenchCases does, the latest registered first.
void FreeAtEnd(std::function<void()> Free);

// Frees every case made so far, the latest first; a case asked for again
// afterwards is made afresh.
void FreeBenchCases();

// The one T of the run, made on first use. A case whose constructor asks
// for another is freed before that other.
template <class T>
T& BenchCase()
{
    static T* Made = nullptr;
    if (!Made) {
        Made = new T;
        FreeAtEnd([] { delete std::exchange(Made, nullptr); });
    }
    return *Made;
}

// The number of items a benchmark over a generated file uses: Default, or
// the count in the environment's KARVELL_BENCH_ITEMS (to compare sizes).
int64_t BenchItems(int64_t Default);

// Runs the benchmarks the command line names and frees the cases. Call it
// from main inside the application object, so the cases (and any windows
// among them) go while it still stands. 1 for an argument it doesn't know.
int RunBenchmarks(int argc, char** argv);

} // namespace kr::bench
