// A generated case file open in the program's hub, as the windows'
// benchmarks start from: every data class registered, the file current with
// its first part, the hub installed (and its totals thread closed before the
// hub goes).
#pragma once

#include "bench/support/bigbill.h"

#include <chrono>
#include <cstdint>
#include <memory>

class TBill;
class TCurrent;
class TPart;
class TUI;

namespace kr::bench {

class TProgramCase
{
public:
    TProgramCase(int64_t Items, const BigBillShape& Shape);
    ~TProgramCase();
    TProgramCase(const TProgramCase&) = delete;
    TProgramCase& operator=(const TProgramCase&) = delete;

    TUI& Hub() const { return *FHub; }
    TCurrent& Cur() const { return *FCur; }
    TBill* Bill() const { return FBill; }
    TPart* FirstPart() const { return FFirstPart; }

    // Starts the totals thread over the bill, counting the results it hands
    // back; WaitForTotals processes events until one more than Before has
    // come (ten seconds at most).
    void OpenTotals();
    int TotalsResults() const { return FTotalsResults; }
    void WaitForTotals(int Before) const;

private:
    std::unique_ptr<TCurrent> FCur;
    TCurrent* FPreviousCurrent = nullptr;
    std::unique_ptr<TUI> FHub;
    TBill* FBill = nullptr;
    TPart* FFirstPart = nullptr;
    int FTotalsResults = 0;
};

// Milliseconds from From to To.
inline double Ms(std::chrono::steady_clock::time_point From, std::chrono::steady_clock::time_point To)
{
    return std::chrono::duration<double, std::milli>(To - From).count();
}

} // namespace kr::bench
