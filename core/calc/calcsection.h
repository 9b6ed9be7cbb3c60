// One section of the totals tree: the sums that the work lists of a part,
// a procedural step or a party work add into while the totals are
// calculated (counsel's fees by rank and funding, experts' and other
// disbursements, net and VAT), and the counsel success-fee total of each
// counsel assignment.
//
// The totals thread fills a section it owns; nothing here locks. What the
// lists would write into the model while they are walked (the amounts of a
// full recalculation) is collected in the run instead and stored on the
// main thread when the result arrives.
#pragma once

#include "core/framework/currency.h"
#include "core/framework/datatypes.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TCalcLayout;
class TKRTimedAttendance;

// One calculation run: the stop request the lists see before each item and
// the amounts a full recalculation found that differ from the stored ones.
class TCalcRun
{
public:
    struct TNewAmount
    {
        TKRTimedAttendance* Item = nullptr;
        Currency Amount;
    };

    // Stop (not owned, may be null) is set by the thread that wants the run
    // to end; the run only reads it.
    explicit TCalcRun(const std::atomic<bool>* Stop = nullptr) : FStop(Stop) {}

    // True when the walk must end now: the hub is closing or a stop was
    // requested. The lists ask before each item.
    bool Stopped() const;
    // Called by Stopped before it answers; tests use it to request a stop
    // at a chosen item.
    void SetCheckHook(std::function<void()> Hook) { FCheckHook = std::move(Hook); }

    // An amount to store in Item once the run's result reaches the main
    // thread.
    void DeferAmount(TKRTimedAttendance* Item, Currency Amount) { FNewAmounts.push_back({Item, Amount}); }
    const std::vector<TNewAmount>& NewAmounts() const { return FNewAmounts; }
    std::vector<TNewAmount> TakeNewAmounts() { return std::move(FNewAmounts); }

    // The items' figures kept from earlier walks, which the lists walk
    // instead of their items where they are kept, and keep where they are
    // not (not owned; null: the lists walk their items and keep nothing).
    TCalcLayout* Layout() const { return FLayout; }
    void SetLayout(TCalcLayout* Layout) { FLayout = Layout; }

private:
    const std::atomic<bool>* FStop;
    TCalcLayout* FLayout = nullptr;
    std::function<void()> FCheckHook;
    std::vector<TNewAmount> FNewAmounts;
};

// The empty second target of the quick calculations: the lists and steps
// that take it add nothing.
class TCalculation
{
};

// Counsel's fees by rank (leading or junior) and funding (legal aid or
// inter partes), net and VAT: kept by each calculation item and by each
// section.
class TCounselFeeTotals
{
public:
    // Adds a fee to the totals of its rank and funding; its VAT only With VAT.
    void AddCounselFee(bool Leader, bool CLS, Currency Net, Currency VAT, bool WithVAT = true);
    // Adds (Sign 1) or takes away (Sign -1) the other totals.
    void AccumulateCounselFees(const TCounselFeeTotals& Other, int Sign);

    void IncCounselLeaderCLSNet(Currency Value) { FCounselLeaderCLSNet += Value; }
    void IncCounselLeaderCLSVAT(Currency Value) { FCounselLeaderCLSVAT += Value; }
    void IncCounselLeaderIPNet(Currency Value) { FCounselLeaderIPNet += Value; }
    void IncCounselLeaderIPVAT(Currency Value) { FCounselLeaderIPVAT += Value; }
    void IncCounselJuniorCLSNet(Currency Value) { FCounselJuniorCLSNet += Value; }
    void IncCounselJuniorCLSVAT(Currency Value) { FCounselJuniorCLSVAT += Value; }
    void IncCounselJuniorIPNet(Currency Value) { FCounselJuniorIPNet += Value; }
    void IncCounselJuniorIPVAT(Currency Value) { FCounselJuniorIPVAT += Value; }

    Currency CounselLeaderCLSNet() const { return FCounselLeaderCLSNet; }
    Currency CounselLeaderCLSVAT() const { return FCounselLeaderCLSVAT; }
    Currency CounselLeaderIPNet() const { return FCounselLeaderIPNet; }
    Currency CounselLeaderIPVAT() const { return FCounselLeaderIPVAT; }
    Currency CounselJuniorCLSNet() const { return FCounselJuniorCLSNet; }
    Currency CounselJuniorCLSVAT() const { return FCounselJuniorCLSVAT; }
    Currency CounselJuniorIPNet() const { return FCounselJuniorIPNet; }
    Currency CounselJuniorIPVAT() const { return FCounselJuniorIPVAT; }

private:
    Currency FCounselLeaderCLSNet;
    Currency FCounselLeaderCLSVAT;
    Currency FCounselLeaderIPNet;
    Currency FCounselLeaderIPVAT;
    Currency FCounselJuniorCLSNet;
    Currency FCounselJuniorCLSVAT;
    Currency FCounselJuniorIPNet;
    Currency FCounselJuniorIPVAT;
};

// The totals of the work of one work assignment (or one counsel
// assignment) within a section: time, profit costs, enhancements and lump
// sums by funding, and counsel's fees. The work lists add into the fields
// directly.
class TCalcItem : public TCounselFeeTotals
{
public:
    // Adds (Sign 1) or takes away (Sign -1) every figure of the other item.
    void Accumulate(const TCalcItem& Other, int Sign);

    // Minutes (counts for routine items) by funding
    int64_t FTimeCLS = 0;
    int64_t FTimeIP = 0;
    // Legal-aid profit costs: core work and advocacy, with enhancements
    Currency FProfitCoreCLSNet;
    Currency FProfitCoreEnhCLSNet;
    Currency FProfitCoreCLSVat;
    Currency FProfitCoreEnhCLSVat;
    Currency FProfitAdvCLSNet;
    Currency FProfitAdvEnhCLSNet;
    Currency FProfitAdvCLSVat;
    Currency FProfitAdvEnhCLSVat;
    // Inter-partes profit costs
    Currency FProfitBasicIPNet;
    Currency FProfitBasicIPVAT;
    // Lump sums
    Currency FLumpSumCoreCLSNet;
    Currency FLumpSumCoreCLSVat;
    Currency FLumpSumAdvCLSNet;
    Currency FLumpSumAdvCLSVat;
    Currency FLumpSumIPNet;
    Currency FLumpSumIPVAT;
};

// One row of a bill of costs as the bill holds it: the profit costs of its
// lines, each line's amount rounded to the penny when the bill calculates
// it, with counsel's attendances among them (a bill prints those in the
// profit column), by funding.
struct TBilledRow
{
    Currency ProfitIP;
    Currency ProfitCLS;
};

// How a new bill claims the work of a kind of its rows (a data type of its
// sections): procedural steps line by line, the rest (party work,
// documents, travelling and waiting, costs of assessment) through summary
// lines.
inline bool DefaultBilledClaim(TkrDataType RowType) { return RowType != dtProcStepAtts; }

class TCalcSection : public TCounselFeeTotals
{
public:
    TCalcSection() = default;
    explicit TCalcSection(TCalcRun* Run) : FRun(Run) {}
    // A copy has items of its own and belongs to the same run.
    TCalcSection(const TCalcSection& Other);
    TCalcSection& operator=(const TCalcSection& Other);
    TCalcSection(TCalcSection&&) = default;
    TCalcSection& operator=(TCalcSection&&) = default;

    // The run the section belongs to (null outside one: nothing stops and
    // amounts are stored at once).
    TCalcRun* Run() const { return FRun; }
    void SetRun(TCalcRun* Run) { FRun = Run; }
    // The walk must end now (see TCalcRun::Stopped; without a run only the
    // hub's closing flag counts).
    bool Stopped() const;

    // The item of a work assignment (Counsel: of a counsel assignment),
    // made on first use; null for a negative index.
    TCalcItem* CalcItem(int32_t Index, bool Counsel)
    {
        auto& Items = Counsel ? FCounselItems : FWorkItems;
        if (static_cast<uint32_t>(Index) < Items.size())
            if (TCalcItem* Item = Items[static_cast<size_t>(Index)].get())
                return Item;
        return MakeCalcItem(Index, Counsel);
    }
    // The item if it was used, else null.
    const TCalcItem* FindCalcItem(int32_t Index, bool Counsel) const;

    // Adds to the success-fee total of the counsel assignment; the totals
    // grow with zeros up to it. A negative index adds nothing.
    void IncCounselSF(Currency Value, int32_t CounselAssignmentIndex);

    // Disbursements
    void IncDisbsExpertCLSNet(Currency Value) { FDisbsExpertCLSNet += Value; }
    void IncDisbsExpertCLSVAT(Currency Value) { FDisbsExpertCLSVAT += Value; }
    void IncDisbsExpertIPNet(Currency Value) { FDisbsExpertIPNet += Value; }
    void IncDisbsExpertIPVAT(Currency Value) { FDisbsExpertIPVAT += Value; }
    void IncDisbsOtherCLSNet(Currency Value) { FDisbsOtherCLSNet += Value; }
    void IncDisbsOtherCLSVAT(Currency Value) { FDisbsOtherCLSVAT += Value; }
    void IncDisbsOtherIPNet(Currency Value) { FDisbsOtherIPNet += Value; }
    void IncDisbsOtherIPVAT(Currency Value) { FDisbsOtherIPVAT += Value; }

    // The totals
    Currency DisbsExpertCLSNet() const { return FDisbsExpertCLSNet; }
    Currency DisbsExpertCLSVAT() const { return FDisbsExpertCLSVAT; }
    Currency DisbsExpertIPNet() const { return FDisbsExpertIPNet; }
    Currency DisbsExpertIPVAT() const { return FDisbsExpertIPVAT; }
    Currency DisbsOtherCLSNet() const { return FDisbsOtherCLSNet; }
    Currency DisbsOtherCLSVAT() const { return FDisbsOtherCLSVAT; }
    Currency DisbsOtherIPNet() const { return FDisbsOtherIPNet; }
    Currency DisbsOtherIPVAT() const { return FDisbsOtherIPVAT; }
    // The counsel success-fee total of an assignment (0 beyond the totals).
    Currency CounselSF(int32_t CounselAssignmentIndex) const;
    int CounselSFCount() const { return static_cast<int>(FCounselSF.size()); }

    // What a bill of costs makes of the section's work. The quick
    // calculations add the work exactly; a bill rounds each of its lines to
    // the penny and charges VAT on each row's total, rounded to the penny,
    // so the two differ by pence. A section is one row of the bill, except
    // a part's own work, where the documents and the travelling and waiting
    // are rows of their own (BilledTravelRow). A row claims its work line
    // by line, each line rounded, or through summary lines, one for each
    // category and rate class, each rounded (SetBilledSummary); both are
    // kept, so that the bill's choice can change without a walk.
    static constexpr int BilledMainRow = 0;
    static constexpr int BilledTravelRow = 1;
    static constexpr int BilledRowCount = 2;
    // One line of work claimed line by line: its amount rounded as the bill
    // rounds it.
    void AddBilledLine(int Row, bool CLS, Currency Rounded);
    // An amount that counts as it is, claimed either way (counsel's
    // attendances; shares of items at a recoverability).
    void AddBilledExact(int Row, bool CLS, Currency Amount);
    // Time (or a count) at a rate per minute or per item (PerUnit, in
    // pounds as the rates give it), or a lump sum (PerUnit 0), of a category
    // (any object that names it) and rate class: what a summary line sums
    // before it is rounded. Merged items (routine items, which a bill always
    // merges into one line for each category and rate class) count in both
    // ways.
    void AddBilledSummary(int Row, const void* Category, int32_t RateClass, bool CLS, double PerUnit, int64_t Time,
                          Currency LumpSum, bool Merged);
    // The amount of one summary line: Time at PerUnit (pounds a minute or
    // an item, as the rates give it), or the lump sums when PerUnit is 0,
    // rounded as a bill rounds the line. Statements that sum a grade's time
    // into one row round it here too.
    static Currency SummaryLineAmount(double PerUnit, int64_t Time, Currency LumpSum);
    // Counsel's attendances, which the bill counts among the profit costs:
    // the part of the counsel's fees of the section that came from them.
    void AddBilledCounselAttendance(bool CLS, Currency Net, Currency VAT);
    // Whether the bill claims a row through summary lines.
    void SetBilledSummary(int Row, bool Summary) { FBilled[static_cast<size_t>(Row)].Summary = Summary; }
    // The VAT rate of the bill's rows of this section (0: no VAT counts).
    void SetBilledVatRate(Currency Rate) { FBilledVatRate = Rate; }
    Currency BilledVatRate() const { return FBilledVatRate; }
    // A row's profit costs as the bill claims them.
    TBilledRow BilledRow(int Row) const;
    // The VAT the bill charges on a row of the section's: at the rows'
    // rate, rounded to the penny by the rounding option.
    Currency BilledVAT(Currency RowAmount) const;
    Currency BilledCounselIPNet() const { return FBilledCounselIPNet; }
    Currency BilledCounselIPVAT() const { return FBilledCounselIPVAT; }
    Currency BilledCounselCLSNet() const { return FBilledCounselCLSNet; }
    Currency BilledCounselCLSVAT() const { return FBilledCounselCLSVAT; }

    // Adds (Sign 1) or takes away (Sign -1) every figure of the other
    // section, item by item (an item the other used is made here when
    // missing). Exact: the figures are whole ten-thousandths and minutes.
    void Accumulate(const TCalcSection& Other, int Sign);
    // Whether both sections used the same items and counsel success-fee
    // totals, so that taking one's figures out of a sum and putting the
    // other's in leaves the sum with the items a walk would give it.
    bool SameShape(const TCalcSection& Other) const;

    // Every item of the section (work assignments, then counsel
    // assignments), in index order, skipping those never used.
    template <class F> void ForEachItem(F&& Visit) const;
    int WorkItemCount() const { return static_cast<int>(FWorkItems.size()); }
    int CounselItemCount() const { return static_cast<int>(FCounselItems.size()); }

private:
    TCalcRun* FRun = nullptr;
    Currency FDisbsExpertCLSNet;
    Currency FDisbsExpertCLSVAT;
    Currency FDisbsExpertIPNet;
    Currency FDisbsExpertIPVAT;
    Currency FDisbsOtherCLSNet;
    Currency FDisbsOtherCLSVAT;
    Currency FDisbsOtherIPNet;
    Currency FDisbsOtherIPVAT;
    std::vector<Currency> FCounselSF;
    // What one summary line of a row adds up.
    struct TBilledGroup
    {
        const void* Category = nullptr;
        int32_t RateClass = 0;
        bool CLS = false;
        bool Merged = false;
        double PerUnit = 0; // 0: lump sums
        int64_t Time = 0;
        Currency LumpSum;
        Currency Amount() const;
    };
    struct TBilledWork
    {
        TBilledRow Lines;
        TBilledRow Exact;
        std::vector<TBilledGroup> Groups;
        bool Summary = false;
        // The groups found last, by a hash of their category and rate
        // class: the items of a list take turns among a few of them, and
        // each item finds its own without a search.
        static constexpr int RecentSlots = 16;
        int32_t Recent[RecentSlots] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    };
    TBilledGroup& BilledGroup(int Row, const TBilledGroup& Key);
    TCalcItem* MakeCalcItem(int32_t Index, bool Counsel);
    TBilledWork FBilled[BilledRowCount];
    Currency FBilledVatRate;
    Currency FBilledCounselIPNet;
    Currency FBilledCounselIPVAT;
    Currency FBilledCounselCLSNet;
    Currency FBilledCounselCLSVAT;
    std::vector<std::unique_ptr<TCalcItem>> FWorkItems;
    std::vector<std::unique_ptr<TCalcItem>> FCounselItems;
};

template <class F> void TCalcSection::ForEachItem(F&& Visit) const
{
    for (int i = 0; i < WorkItemCount(); ++i)
        if (const TCalcItem* Item = FWorkItems[static_cast<size_t>(i)].get())
            Visit(*Item, i, false);
    for (int i = 0; i < CounselItemCount(); ++i)
        if (const TCalcItem* Item = FCounselItems[static_cast<size_t>(i)].get())
            Visit(*Item, i, true);
}
