/*
 * Answers whether the attendances of one list are excluded or exported, and finds their categories
 * and rates, without repeating owner lookups for each item. The constructor finds the owners once;
 * WASlow and CASlow then fill one table entry per work or counsel assignment, which items sharing
 * that assignment reuse. Nothing here refreshes a kept answer, so a walk must not outlive a change
 * to the bill, its assignments or the list's owners.
 */
#include "core/work/attendancewalk.h"

#include "core/calc/calclayout.h"
#include "core/framework/ownercast.h"
#include "core/model/category.h"
#include "core/model/rateclass.h"
#include "core/model/rates.h"
#include "core/work/attendance.h"
#include "core/work/disbursement.h"
#include "core/work/feeearner.h"
#include "core/work/timedattendance.h"

#include <cmath>

namespace {

// Assignment positions beyond this are looked up each time rather than
// kept: a damaged file must not make the walk allocate without bound.
constexpr int AttendanceWalkMaxKept = 4096;

// The owner an item of List finds first: the list itself, then its owners.
template <class T>
T* AttendanceWalkOwner(const TGridObject* List)
{
    if (T* Self = kr::OwnerCast<T>(List))
        return Self;
    return kr::NearestOwner<T>(List);
}

} // namespace

namespace kr {

// Any of the three owners may be null, and the methods test for that. The counsel count is read
// once, so it must stay the same during the walk.
TAttendanceWalk::TAttendanceWalk(const TGridObject* List)
    : FList(List), FBill(AttendanceWalkOwner<TAttendanceBill>(List)), FPart(AttendanceWalkOwner<TAttendancePart>(List)),
      FDisbBill(AttendanceWalkOwner<TDisbursementBill>(List)), FCounselCount(FBill ? FBill->CounselCount() : 0)
{
}

// Expects an item of the walked list, since the kept answers describe that list's owners.
bool TAttendanceWalk::Excluded(const TAttendance& A)
{
    if (A.ActuallyExcluded())
        return true;
    // Negative means not asked yet. The first item that gets this far supplies the answer for the
    // whole list.
    if (FOwnersExclude < 0)
        FOwnersExclude = A.OwnersExclude() ? 1 : 0;
    if (FOwnersExclude == 1)
        return true;
    if (!FBill)
        return false;
    return IsCounsel(A) ? CA(A.CounselAssignmentIndex()).Excluded : WA(A.WorkAssignmentIndex()).Excluded;
}

bool TAttendanceWalk::Exporting(const TAttendance& A)
{
    // An item held elsewhere has other owners, so the kept answers do not apply and it answers for
    // itself.
    if (A.Parent() != FList)
        return A.Exporting();
    // Negative recoverability keeps an item out unless it is CLS work: at -1 an ordinary item
    // stops here, while a CLS item goes on to the assignment test.
    if (Excluded(A) || !(A.Recoverability() >= 0 || IsCLS(A)))
        return false;
    if (FBill
        && !(IsCounsel(A) ? CA(A.CounselAssignmentIndex()).Exporting : WA(A.WorkAssignmentIndex()).FeeEarnerExporting))
        return false;
    return !A.IsBlank();
}

// The reference points into the walk's own storage. A later call may overwrite or move it, so copy
// the name to keep it.
const QString& TAttendanceWalk::CategoryNameOf(const TKRTimedAttendance& A, bool Sch)
{
    if (A.Parent() != FList) {
        FOwnName = Sch ? A.SchCategoryName() : A.CategoryName();
        return FOwnName;
    }
    static const QString NoBill;
    if (!FBill)
        return NoBill;
    const TWAInfo& Info = WA(A.WorkAssignmentIndex());
    return Sch ? Info.SchCategoryName : Info.CategoryName;
}

bool TAttendanceWalk::InCategory(const TKRTimedAttendance& A, const QString& CatName, bool Sch)
{
    if (A.Parent() != FList)
        return (Sch ? A.SchCategoryName() : A.CategoryName()) == CatName;
    // No bill: the name is empty.
    if (!FBill)
        return CatName.isEmpty();
    const TWAInfo& Info = WA(A.WorkAssignmentIndex());
    return (Sch ? Info.SchCategoryName : Info.CategoryName) == CatName;
}

bool TAttendanceWalk::IsCounsel(const TKRTimedAttendance& A) const { return IsCounselAt(A.CounselAssignmentIndex()); }

bool TAttendanceWalk::IsCLS(const TKRTimedAttendance& A)
{
    if (!FBill)
        return false;
    if (const TCategory* Cat = WA(A.WorkAssignmentIndex()).Category; Cat && Cat->CLS())
        return true;
    // The category did not settle it, so the counsel assigned to the item can still make it CLS.
    if (A.CounselAssignmentIndex() >= 0 && FDisbBill) {
        const TCAInfo& C = CA(A.CounselAssignmentIndex());
        return C.Found && C.CLS;
    }
    return false;
}

bool TAttendanceWalk::OwnersExclude(const TCalcAttendanceFigures& F) const
{
    return F.Item && F.Item->OwnersExclude();
}

// Two bits per rate class keep "looked up, no unit" apart from "not looked up". Class 2 uses bit
// 4: without a unit, Known gains it and HasUnit does not. A class outside the array is still
// answered, but not kept. Kept must belong to the same Rates on every call.
bool TAttendanceWalk::UnitRateSlow(TRatesClass* Rates, uint8_t RateClass, TPerUnit& Kept, double& Amount)
{
    const TRatesClassUnit* Unit = Rates ? Rates->RatesClassUnit(TRateClass(RateClass)) : nullptr;
    Amount = Unit ? Unit->CalcAmount() : 0;
    if (RateClass < TPerUnit::Classes) {
        const auto Bit = uint16_t(1u << RateClass);
        Kept.Amount[RateClass] = Amount;
        if (Unit)
            Kept.HasUnit |= Bit;
        Kept.Known |= Bit;
    }
    return Unit != nullptr;
}

Currency TAttendanceWalk::CalculatedAmount(const TCalcAttendanceFigures& F, bool HasUnit, double PerUnit)
{
    if (F.HasLumpSum() || !HasUnit)
        return Currency();
    // As the item works it out (TKRTimedAttendance::AmountAtRates): double
    // precision in this order, to the nearest with ties to even.
    const double Value = double(F.Time) * PerUnit * 10000.0;
    // The raw value counts ten-thousandths: a Time of 6 at 12.5 per unit gives 750000, which is
    // 75.0000. On a tie, 2.5 becomes 2 and 3.5 becomes 4.
    return Currency::FromRaw(static_cast<int64_t>(std::nearbyint(Value)));
}

Currency TAttendanceWalk::CalculatedAmount(const TKRTimedAttendance& A)
{
    if (A.HasLumpSum() || !FPart || !FBill)
        return Currency();
    return A.AmountAtRates(IsCounsel(A) ? CA(A.CounselAssignmentIndex()).Rates : WA(A.WorkAssignmentIndex()).Rates);
}

// Unlike CalculatedAmount, this does not look at the lump sum, so a lump-sum item still reports
// its rate.
double TAttendanceWalk::AmountPerUnit(const TKRTimedAttendance& A)
{
    if (!FPart || !FBill)
        return 0;
    TRatesClass* Rates = IsCounsel(A) ? CA(A.CounselAssignmentIndex()).Rates : WA(A.WorkAssignmentIndex()).Rates;
    const TRatesClassUnit* Unit = Rates ? Rates->RatesClassUnit(A.EffectiveRateClass()) : nullptr;
    return Unit ? Unit->CalcAmount() : 0;
}


bool TAttendanceWalk::CounselFromCA(int Index, bool& IsCLS, bool& IsLeader)
{
    const TCAInfo& C = CA(Index);
    // Both output flags keep the caller's values when no counsel is found.
    if (!C.Found)
        return false;
    IsCLS = C.CLS;
    IsLeader = C.Leader;
    return true;
}

const TAttendanceWalk::TWAInfo& TAttendanceWalk::WASlow(int Index)
{
    // Unassigned work has an entry of its own, since -1 cannot index the table.
    if (Index == -1) {
        if (!FNoWA.Known)
            FNoWA = LookUpWA(Index);
        return FNoWA;
    }
    if (Index < 0 || Index >= AttendanceWalkMaxKept) {
        // The scratch entry is overwritten by the next such lookup, so its reference is good only
        // until then.
        FScratchWA = LookUpWA(Index);
        return FScratchWA;
    }
    // Index 7 in a table of 3 grows it to 8, and entries 3 to 6 stay unknown until asked for.
    // Growth can move the entries, so do not hold a reference across another lookup.
    if (Index >= int(FWAs.size()))
        FWAs.resize(Index + 1);
    TWAInfo& Info = FWAs[Index];
    if (!Info.Known)
        Info = LookUpWA(Index);
    return Info;
}

const TAttendanceWalk::TCAInfo& TAttendanceWalk::CASlow(int Index)
{
    if (Index < 0 || Index >= AttendanceWalkMaxKept) {
        FScratchCA = LookUpCA(Index);
        return FScratchCA;
    }
    if (Index >= int(FCAs.size()))
        FCAs.resize(Index + 1);
    TCAInfo& Info = FCAs[Index];
    if (!Info.Known)
        Info = LookUpCA(Index);
    return Info;
}

TAttendanceWalk::TWAInfo TAttendanceWalk::LookUpWA(int Index) const
{
    TWAInfo Info;
    // Set before the bill is tested, so that "no bill" is also kept as an answer.
    Info.Known = true;
    if (!FBill)
        return Info;
    Info.Excluded = TKRTimedAttendance::FeeEarnerExcludes(*FBill, Index);
    const TFeeEarner* FE = FBill->FeeEarnerFromWA(Index);
    Info.FeeEarnerExporting = FE && FE->Exporting();
    Info.Category = FBill->CategoryFromWA(Index, false);
    Info.CategoryCLS = Info.Category && Info.Category->CLS();
    Info.CategoryName = FBill->CategoryNameFromWA(Index, false);
    Info.SchCategoryName = FBill->CategoryNameFromWA(Index, true);
    if (FPart)
        Info.Rates = FPart->AttendanceRates(FBill->CategoryIndexFromWA(Index, false));
    return Info;
}

TAttendanceWalk::TCAInfo TAttendanceWalk::LookUpCA(int Index) const
{
    TCAInfo Info;
    Info.Known = true;
    if (FBill) {
        Info.Excluded = FBill->CounselExcludedFromCA(Index);
        Info.Exporting = FBill->CounselExportingFromCA(Index);
        Info.Rates = FBill->CounselRatesFromCA(Index);
    }
    // Found, CLS and Leader depend on the disbursement bill alone, and the fields above on the
    // attendance bill, so either half can be filled without the other.
    if (FDisbBill)
        Info.Found = FDisbBill->CounselFromCA(Index, Info.CLS, Info.Leader);
    return Info;
}

} // namespace kr
