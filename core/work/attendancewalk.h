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

#include "core/framework/currency.h"

#include <QtCore/QString>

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
    bool IsCounsel(const TKRTimedAttendance& A) const;
    // IsCounsel of an item of that counsel-assignment position.
    bool IsCounselAt(int CA) const { return FBill && CA >= 0 && CA < FCounselCount; }
    bool IsCLS(const TKRTimedAttendance& A);
    Currency CalculatedAmount(const TKRTimedAttendance& A);
    // The rate per minute or per item that CalculatedAmount multiplies the
    // time by (the rate unit's CalcAmount); 0 without rates or a unit.
    double AmountPerUnit(const TKRTimedAttendance& A);
    // As the bill's CategoryFromWA(WA, false).
    TCategory* Category(int WA);
    // As the disbursement bill's CounselFromCA(CA, IsCLS, IsLeader).
    bool CounselFromCA(int CA, bool& IsCLS, bool& IsLeader);

private:
    struct TWAInfo
    {
        bool Known = false;
        bool Excluded = false;
        // Whether the assignment's fee earner is exported.
        bool FeeEarnerExporting = false;
        TCategory* Category = nullptr;
        // The bill's CategoryNameFromWA, plain and of the schedule.
        QString CategoryName;
        QString SchCategoryName;
        TRatesClass* Rates = nullptr;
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
};

} // namespace kr
