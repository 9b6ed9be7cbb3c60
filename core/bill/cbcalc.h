// The costs-budget calculator of one budget phase, and the bill's budget
// calculation that fills the calculators.
//
// The bill's calculation walks every part (its procedural steps, party
// work, documents, travelling and waiting, disbursements and costs of
// assessment) and hands each item's time, lump sum or disbursement to the
// bill, which finds the item's phase and adds the figure to that phase's
// calculator by the part's work type. The phase then totals its calculator.
// The calculators are transient: nothing of them is saved.
//
// Threads: the calculators are not locked. RecalculateBudget runs on the
// main thread, where no edit can come in between; a background calculation
// must add into calculators of its own and leave the phases' figures to the
// main thread once it has ended.
#pragma once

#include "core/framework/currency.h"

#include <QtCore/QString>

#include <atomic>
#include <cstdint>
#include <exception>
#include <vector>

class TBill;
class TCostsBudgetPhase;

// The budget nature of a part's work.
enum TPartWorkType : uint8_t { pwtIncurred = 0, pwtAnticipated = 1, pwtVariation = 2, pwtNonBudget = 3 };

// One rate and work type with its summed time.
struct TCBCalcItem
{
    int32_t FTime = 0;
    Currency FRate;
    TPartWorkType FWorkType = pwtIncurred;
    // Counsel's time, which the budget states apart from profit costs.
    bool FCounsel = false;
    // Time x rate / 60, to the nearest ten-thousandth (ties to even); 0 for
    // no time or no rate.
    Currency Calculate() const;
};

// The calculator of one phase: what the bill's calculation hands it, by
// work type (non-budget work is dropped), and its totals. Time is priced
// once per rate and work type, after summing. Each work type's figure is
// in pence as the budget's documents state it: profit costs (time and lump
// sums) rounded once, counsel's time and lump sums rounded once, and the
// disbursements as recorded.
class TCBCalc
{
public:
    // Empties the timed items and the lump sums, disbursements and total;
    // the timed work, times and per-type totals wait for Calculate.
    void Clear();
    void AddTime(int32_t Minutes, Currency HourlyRate, TPartWorkType WorkType, bool Counsel = false);
    void AddLumpSum(Currency Amount, TPartWorkType WorkType, bool Counsel = false);
    void AddDisb(Currency Amount, TPartWorkType WorkType);
    void Calculate(Currency& Incurred, Currency& Anticipated, Currency& Variation);

    // Timed work plus lump sums of the work type, counsel's with them, as
    // summed before rounding (disbursements excluded).
    Currency GetIncurredProfit() const { return Work(pwtIncurred); }
    Currency GetAnticipatedProfit() const { return Work(pwtAnticipated); }
    Currency GetVariationProfit() const { return Work(pwtVariation); }
    // The unrounded profit costs (time and lump sums) and counsel's fees of
    // a work type, as Calculate left them; each is in pence in the totals.
    Currency ProfitCosts(TPartWorkType T) const { return T <= pwtVariation ? FTimedWork[T] + FLumpSums[T] : Currency(); }
    Currency CounselFees(TPartWorkType T) const
    {
        return T <= pwtVariation ? FCounselTimedWork[T] + FCounselLumpSums[T] : Currency();
    }
    int32_t Time(TPartWorkType WorkType) const { return WorkType <= pwtVariation ? FTime[WorkType] : 0; }
    Currency Total() const { return FTotal; }

private:
    Currency Work(TPartWorkType T) const
    {
        return FTimedWork[T] + FLumpSums[T] + FCounselTimedWork[T] + FCounselLumpSums[T];
    }

    std::vector<TCBCalcItem> FTimedItems;
    Currency FLumpSums[3];
    Currency FCounselLumpSums[3];
    Currency FDisbursements[3];
    Currency FTimedWork[3];
    Currency FCounselTimedWork[3];
    int32_t FTime[3] = {0, 0, 0};
    Currency FTotals[3];
    Currency FTotal;
};

// The calculators of one background calculation: one per budget phase of
// the bill, with the phase's identifier as it was when the run began, so
// the worker reads nothing of the phases and writes nothing of them. Made
// on the main thread; handed to the phases there once the run has ended.
class TCBCalcTarget
{
public:
    explicit TCBCalcTarget(const TBill& Bill);
    TCBCalcTarget(const TCBCalcTarget&) = delete;
    TCBCalcTarget& operator=(const TCBCalcTarget&) = delete;

    // The calculator of the phase a figure belongs to, found as the bill
    // finds it among its phases; null when none.
    TCBCalc* Find(const TBill& Bill, int32_t Phase, bool SolicitorClient, const QString& TaskCode);
    // The calculator of the phase with that identifier; null when none.
    TCBCalc* CalcOfPhase(int32_t PhaseID);

    // Asked from any thread; the calculation looks between parts and items.
    void RequestStop() { FStop.store(true, std::memory_order_relaxed); }
    bool StopRequested() const { return FStop.load(std::memory_order_relaxed); }

    // On the main thread, after the run: each phase takes its calculator
    // and totals it. False (nothing changed) when the bill's phases are no
    // longer those the run began with.
    bool HandTo(TBill& Bill);

private:
    struct TEntry
    {
        const TCostsBudgetPhase* Phase;
        int32_t PhaseID;
        TCBCalc Calc;
    };
    std::vector<TEntry> FEntries;
    std::atomic<bool> FStop{false};
};

// Raised inside a background calculation that was asked to stop.
class ECBCalcStopped : public std::exception
{
public:
    const char* what() const noexcept override { return "budget calculation stopped"; }
};

namespace kr {
// The bill's budget worked out afresh on the calling thread (the main
// thread): every phase's calculator cleared, the bill's work added once,
// every phase totalled.
void RecalculateBudget(TBill& Bill);
} // namespace kr
