// What a walk over one list of attendances knows once for all of its items.
//
// Every item of a list shares its owners (bill, part, step or party work),
// and whether those owners leave the whole list out; the bill's answers for
// a work or counsel assignment (fee earner, category, counsel's flags, the
// rates in force in the part) are the same for every item tied to it. The
// items' own operations (Excluded, IsCounsel, IsCLS, CalculatedAmount) walk
// up the tree and ask the bill again for each question. A walk asks each
// thing once and answers as those operations do. It holds for as long as
// the bill is not changed, so a walk lives for one pass over one list.
#pragma once

#include "core/calc/calclayout.h"
#include "core/framework/currency.h"

#include <QtCore/QString>

#include <cstdint>
#include <vector>

class TAttendance;
class TAttendanceBill;
class TAttendancePart;
class TCategory;
class TDisbursementBill;
class TGridObject;
class TKRTimedAttendance;
class TRatesClass;

namespace kr {

class TAttendanceWalk
{
public:
    // List: the list whose items are walked.
    explicit TAttendanceWalk(const TGridObject* List);

    // The items' own owners, as their OwningBill and OwningPart give them.
    TAttendanceBill* Bill() const { return FBill; }
    TAttendancePart* Part() const { return FPart; }
    TDisbursementBill* DisbursementBill() const { return FDisbBill; }

    // As the item's own Excluded, IsCounsel, IsCLS and CalculatedAmount.
    bool Excluded(const TAttendance& A);
    // As the item's own Exporting, and whether its CategoryName (Sch: its
    // SchCategoryName) is CatName. An item that the list holds without
    // owning it (its owners are others) answers these itself.
    bool Exporting(const TAttendance& A);
    bool InCategory(const TKRTimedAttendance& A, const QString& CatName, bool Sch);
    // The name InCategory matches: the one CatName equals when it answers
    // true.
    const QString& CategoryNameOf(const TKRTimedAttendance& A, bool Sch);
    bool IsCounsel(const TKRTimedAttendance& A) const;
    // IsCounsel of an item of that counsel-assignment position.
    bool IsCounselAt(int CA) const { return FBill && CA >= 0 && CA < FCounselCount; }
    bool IsCLS(const TKRTimedAttendance& A);
    Currency CalculatedAmount(const TKRTimedAttendance& A);
    // The rate per minute or per item that CalculatedAmount multiplies the
    // time by (the rate unit's CalcAmount); 0 without rates or a unit.
    double AmountPerUnit(const TKRTimedAttendance& A);
    // As the bill's CategoryFromWA(WA, false).
    TCategory* Category(int Index) { return FBill ? WA(Index).Category : nullptr; }

    // The same answers from an item's figures (see TCalcAttendanceFigures),
    // as the item itself would give them; the owners' exclusion is asked
    // of the first item that is not excluded by its own flag.
    bool Excluded(const TCalcAttendanceFigures& F)
    {
        if (F.Excluded())
            return true;
        if (FOwnersExclude < 0)
            FOwnersExclude = OwnersExclude(F) ? 1 : 0;
        if (FOwnersExclude == 1)
            return true;
        if (!FBill)
            return false;
        return IsCounselAt(F.CounselAssignment) ? CA(F.CounselAssignment).Excluded : WA(F.WorkAssignment).Excluded;
    }
    // IsCLS of an item of those work and counsel assignments.
    bool IsCLSOf(int32_t WAIndex, int32_t CAIndex)
    {
        if (!FBill)
            return false;
        if (WA(WAIndex).CategoryCLS)
            return true;
        if (CAIndex >= 0 && FDisbBill) {
            const TCAInfo& C = CA(CAIndex);
            return C.Found && C.CLS;
        }
        return false;
    }
    // The rate per unit of an item of those assignments at that rate class
    // (AmountPerUnit), and whether there is one to work an amount at.
    bool UnitRateOf(int32_t WAIndex, int32_t CAIndex, uint8_t RateClass, double& PerUnit)
    {
        PerUnit = 0;
        if (!FPart || !FBill)
            return false;
        if (IsCounselAt(CAIndex)) {
            const TCAInfo& Info = CA(CAIndex);
            return UnitRate(Info.Rates, RateClass, Info.PerUnit, PerUnit);
        }
        const TWAInfo& Info = WA(WAIndex);
        return UnitRate(Info.Rates, RateClass, Info.PerUnit, PerUnit);
    }
    // CalculatedAmount from the rate UnitRateOf found.
    static Currency CalculatedAmount(const TCalcAttendanceFigures& F, bool HasUnit, double PerUnit);
    // As the disbursement bill's CounselFromCA(CA, IsCLS, IsLeader).
    bool CounselFromCA(int CA, bool& IsCLS, bool& IsLeader);

private:
    // The rate per unit of each rate class of one set of rates, asked once:
    // whether the rates have a unit of the class, and its CalcAmount.
    struct TPerUnit
    {
        static constexpr int Classes = 13;
        uint16_t Known = 0;
        uint16_t HasUnit = 0;
        double Amount[Classes] = {};
    };
    // The unit's rate for RateClass of Rates (null: none), kept in Kept.
    static bool UnitRate(TRatesClass* Rates, uint8_t RateClass, TPerUnit& Kept, double& Amount)
    {
        if (RateClass >= TPerUnit::Classes || !(Kept.Known & (1u << RateClass)))
            return UnitRateSlow(Rates, RateClass, Kept, Amount);
        Amount = Kept.Amount[RateClass];
        return Kept.HasUnit & (1u << RateClass);
    }
    static bool UnitRateSlow(TRatesClass* Rates, uint8_t RateClass, TPerUnit& Kept, double& Amount);
    bool OwnersExclude(const TCalcAttendanceFigures& F) const;

    struct TWAInfo
    {
        bool Known = false;
        bool Excluded = false;
        // Whether the assignment's fee earner is exported.
        bool FeeEarnerExporting = false;
        TCategory* Category = nullptr;
        // The category is a legal-aid one.
        bool CategoryCLS = false;
        // The bill's CategoryNameFromWA, plain and of the schedule.
        QString CategoryName;
        QString SchCategoryName;
        TRatesClass* Rates = nullptr;
        mutable TPerUnit PerUnit;
    };
    struct TCAInfo
    {
        bool Known = false;
        bool Excluded = false;
        bool Exporting = false;
        bool Found = false;
        bool CLS = false;
        bool Leader = false;
        TRatesClass* Rates = nullptr;
        mutable TPerUnit PerUnit;
    };
    // The answers for an assignment position: kept ones inline, the rest
    // looked up and kept (or, past the kept range, looked up each time).
    const TWAInfo& WA(int Index)
    {
        if (static_cast<unsigned>(Index) < FWAs.size() && FWAs[static_cast<size_t>(Index)].Known)
            return FWAs[static_cast<size_t>(Index)];
        return WASlow(Index);
    }
    const TCAInfo& CA(int Index)
    {
        if (static_cast<unsigned>(Index) < FCAs.size() && FCAs[static_cast<size_t>(Index)].Known)
            return FCAs[static_cast<size_t>(Index)];
        return CASlow(Index);
    }
    const TWAInfo& WASlow(int Index);
    const TCAInfo& CASlow(int Index);
    TWAInfo LookUpWA(int Index) const;
    TCAInfo LookUpCA(int Index) const;

    const TGridObject* FList = nullptr;
    TAttendanceBill* FBill = nullptr;
    TAttendancePart* FPart = nullptr;
    TDisbursementBill* FDisbBill = nullptr;
    int FCounselCount = 0;
    // -1 until the first item tells whether the owners exclude it.
    int FOwnersExclude = -1;
    std::vector<TWAInfo> FWAs;
    std::vector<TCAInfo> FCAs;
    // Work without a fee earner (position -1) is common: its answers are
    // kept apart from the positions.
    TWAInfo FNoWA;
    TWAInfo FScratchWA;
    TCAInfo FScratchCA;
    // CategoryNameOf of an item the list holds for another.
    QString FOwnName;
};

} // namespace kr
