// What a totals walk reads of the work items, kept between walks: for each
// work list it has walked, one flat array of its items' own figures (time,
// amounts, assignments, rate class, recoverability, flags) in list order.
//
// A walk over an array runs through memory in order instead of visiting
// each item's object on the heap, which is what a walk of a large file
// waits on. The figures are the items' own only: whatever the bill answers
// for them (categories, rates, counsel, VAT, who is excluded) is asked
// again by every walk, so a change to the bill leaves the arrays right. A
// change to an item, to anything an item holds, or to a list's membership
// must drop the arrays of the lists it lies in before the next walk
// (Changed), and a change that names nothing drops them all (Clear).
//
// Threads: one walk at a time uses a layout, and nothing else touches it
// while that walk runs.
#pragma once

#include "core/framework/currency.h"

#include <cstdint>
#include <type_traits>
#include <unordered_map>
#include <vector>

class TAttendance;
class TDisbursement;
class TGridObject;

// One attendance's figures.
struct TCalcAttendanceFigures
{
    // Set: the attendance's own exclusion flag, a routine rate class, an
    // embedded disbursement list with items (which is walked through the
    // object).
    static constexpr uint8_t fExcluded = 1;
    static constexpr uint8_t fRoutine = 2;
    static constexpr uint8_t fDisbursements = 4;

    // For the few questions the figures cannot answer, and for the amounts
    // a full recalculation stores.
    TAttendance* Item = nullptr;
    // The stored amount, and the lump sum (zero: none).
    Currency Amount;
    Currency LumpSum;
    int32_t Time = 0;
    int32_t WorkAssignment = -1;
    int32_t CounselAssignment = -1;
    int32_t Recoverability = 0;
    // The rate class the rates are read at.
    uint8_t RateClass = 0;
    uint8_t Flags = 0;

    bool Excluded() const { return Flags & fExcluded; }
    bool Routine() const { return Flags & fRoutine; }
    bool HasDisbursements() const { return Flags & fDisbursements; }
    bool HasLumpSum() const { return LumpSum != Currency(); }
    // The amount the item records: its lump sum if it has one.
    Currency RecordedAmount() const { return HasLumpSum() ? LumpSum : Amount; }
};

// One disbursement's figures: its amount and VAT as its percentage scales
// them.
struct TCalcDisbursementFigures
{
    // Set: the disbursement's own exclusion flag, an expert's fees, its
    // own legal-aid flag (which a counsel link may override).
    static constexpr uint8_t fExcluded = 1;
    static constexpr uint8_t fExpertFees = 2;
    static constexpr uint8_t fCLS = 4;

    const TDisbursement* Item = nullptr;
    Currency Amount;
    Currency VAT;
    int32_t CounselAssignment = -1;
    int32_t Recoverability = 0;
    uint8_t Flags = 0;

    bool Excluded() const { return Flags & fExcluded; }
    bool ExpertFees() const { return Flags & fExpertFees; }
    bool CLS() const { return Flags & fCLS; }
};

class TCalcLayout
{
public:
    template <class T> struct TKept
    {
        // The list's count of items when the figures were taken.
        int ListCount = 0;
        std::vector<T> Figures;
    };

    // The figures kept for a list of Count items, or null (none kept, or
    // kept for another count of items).
    const std::vector<TCalcAttendanceFigures>* Attendances(const TGridObject* List, int Count) const
    {
        return Find(FAttendances, List, Count);
    }
    const std::vector<TCalcDisbursementFigures>* Disbursements(const TGridObject* List, int Count) const
    {
        return Find(FDisbursements, List, Count);
    }
    // The figures of a whole walk of a list of Count items.
    void Keep(const TGridObject* List, int Count, std::vector<TCalcAttendanceFigures> Figures)
    {
        FAttendances[List] = {Count, std::move(Figures)};
    }
    void Keep(const TGridObject* List, int Count, std::vector<TCalcDisbursementFigures> Figures)
    {
        FDisbursements[List] = {Count, std::move(Figures)};
    }

    // One walk of a list of Count items over its items' figures: those
    // kept, if any, each given to Visit once Stopped has said to go on;
    // else those Build gives (it calls its argument with each item's
    // figures in list order and answers false when the walk stopped),
    // which are kept for the next walk once the walk went through. Layout
    // may be null: nothing is kept.
    template <class T, class TStopped, class TVisit, class TBuild>
    static void Walk(TCalcLayout* Layout, const TGridObject* List, int Count, TStopped&& Stopped, TVisit&& Visit,
                     TBuild&& Build)
    {
        if (Layout)
            if (const std::vector<T>* Kept = Layout->Kept<T>(List, Count)) {
                for (const T& F : *Kept) {
                    if (Stopped())
                        return;
                    Visit(F);
                }
                return;
            }
        std::vector<T> Figures;
        if (Layout)
            Figures.reserve(static_cast<size_t>(Count));
        const bool Whole = Build([&](const T& F) {
            if (Layout)
                Figures.push_back(F);
            Visit(F);
        });
        if (Layout && Whole)
            Layout->Keep(List, Count, std::move(Figures));
    }

    // Drops the figures of the list at that address (never followed).
    void Drop(const TGridObject* List)
    {
        FAttendances.erase(List);
        FDisbursements.erase(List);
    }
    void Clear()
    {
        FAttendances.clear();
        FDisbursements.clear();
    }
    // The lists whose figures are kept.
    size_t ListCount() const { return FAttendances.size() + FDisbursements.size(); }

    // Called as a walk begins: a disbursement's figures are rounded to the
    // penny by the rounding option, so a change of the option drops them.
    void Begin();

    // The lists a change to Changed reaches: every list among it and its
    // owners (an item's list; for an object an item holds, such as an
    // embedded disbursement, that list and the item's). Asked while
    // Changed is there; Drop each of them before the next walk.
    static std::vector<const TGridObject*> ListsHolding(const TGridObject* Changed);

private:
    template <class T> const std::vector<T>* Kept(const TGridObject* List, int Count) const
    {
        if constexpr (std::is_same_v<T, TCalcAttendanceFigures>)
            return Attendances(List, Count);
        else
            return Disbursements(List, Count);
    }
    template <class T>
    static const std::vector<T>* Find(const std::unordered_map<const TGridObject*, TKept<T>>& Map,
                                      const TGridObject* List, int Count)
    {
        const auto It = Map.find(List);
        return It != Map.end() && It->second.ListCount == Count ? &It->second.Figures : nullptr;
    }

    std::unordered_map<const TGridObject*, TKept<TCalcAttendanceFigures>> FAttendances;
    std::unordered_map<const TGridObject*, TKept<TCalcDisbursementFigures>> FDisbursements;
    int FRoundingMethod = -1;
};
