// The attendance list's queries over funding, categories, counsel and the
// embedded disbursements, the bulk changes it hands to its items and their
// disbursements, sorting by date, and the check searches of the export.

#include "core/work/attlist.h"

#include "core/framework/krexceptions.h"
#include "core/framework/moneyhelpers.h"
#include "core/model/category.h"
#include "core/model/krdate.h"
#include "core/model/linkedlist.h"
#include "core/model/work.h"
#include "core/work/attendance.h"
#include "core/work/attendancewalk.h"
#include "core/work/disbursement.h"
#include "core/work/disbursementlist.h"
#include "core/work/vat.h"

#include <cmath>
#include <unordered_map>

// Does nothing here. CalcTimeByTask calls it through this class, once for each attendance it
// counts, with that attendance's time and task code, so a bill type that wants the figures has to
// supply its own.
void TAttendanceListBill::StoreTimeByTask(int32_t, const QString&) {}
void TAttendanceListBill::DoSplitRoutinesByPercentagePhase(TAttendanceList&) {}
void TAttendanceListBill::DoSplitRoutinesByPercentageTask(TAttendanceList&) {}

namespace {

// Looks up the chain of owners for the part and returns its VAT. The result is null when the list
// has no such owner or the owner is not a TVATOwner, so callers must test it. The const_cast is
// there for the call to FindOwner; nothing is changed.
const TVAT* AttQueriesPartVat(const TGridObject* List)
{
    auto* Part = dynamic_cast<TVATOwner*>(const_cast<TGridObject*>(List)->FindOwner(u"TPart"));
    return Part ? Part->VAT() : nullptr;
}

// The bill's categories, null outside a bill.
const TkrDataList* AttQueriesCategories(const TGridObject* List)
{
    // As in AttQueriesPartVat, both a missing owner and one of another type end in null, because
    // dynamic_cast passes null through.
    auto* Bill = dynamic_cast<TLinkedListBill*>(const_cast<TGridObject*>(List)->FindOwner(u"TBill"));
    return Bill ? Bill->LinkedCategories() : nullptr;
}

} // namespace

// Totals by funding and of the embedded disbursements

QString TAttendanceList::TotalAmountRecordedStr() const { return TotalAmountRecorded().ToFixedText(2); }

// Formats as currency text, while TotalAmountRecordedStr gives a plain number with two decimals,
// so the two strings are not interchangeable.
QString TAttendanceList::TotalVatStr() const { return MoneyToCurrencyStr(TotalVat()); }

namespace {
// Adds up the amounts of the bill's categories whose CLS flag equals the argument. Amounts are
// found by the category's description, so the sum relies on descriptions being unique: two entries
// with the same description and flag would each add the same amount. Work under a name that the
// bill does not list is in neither funding total. Outside a bill the result is zero.
Currency AttQueriesFundingAmount(const TAttendanceList& List, bool CLS)
{
    Currency Sum;
    const TkrDataList* Categories = AttQueriesCategories(&List);
    if (!Categories)
        return Sum;
    for (int i = 0; i < Categories->Count(); ++i)
        if (auto* Cat = dynamic_cast<const TCategory*>(Categories->GetItem(i)); Cat && Cat->CLS() == CLS)
            Sum += List.CategoryAmount(Cat->Description(), -1, false);
    return Sum;
}
} // namespace

// A category's flag is either set or not, so each category of the bill counts in exactly one of
// these two totals.
Currency TAttendanceList::TotalAmountCLS() const { return AttQueriesFundingAmount(*this, true); }
Currency TAttendanceList::TotalAmountIP() const { return AttQueriesFundingAmount(*this, false); }

// VAT is worked out once on the whole CLS total, not added up from the attendances. Without a
// part, or without VAT on it, the result is zero rather than an error.
Currency TAttendanceList::TotalVatCLS() const
{
    const TVAT* Vat = AttQueriesPartVat(this);
    return Vat ? Vat->VatOn(TotalAmountCLS()) : Currency();
}

Currency TAttendanceList::TotalVatIP() const
{
    const TVAT* Vat = AttQueriesPartVat(this);
    return Vat ? Vat->VatOn(TotalAmountIP()) : Currency();
}

// Sums the counsel amounts of the disbursement lists embedded in the attendances. Excluded
// attendances are left out together with all their disbursements. CounselVat and the two
// NonCounsel methods use the same three tests, so the amounts and their VAT cover the same
// attendances; a changed test has to be changed in all four.
Currency TAttendanceList::CounselAmount() const
{
    Currency Sum;
    for (int i = 0; i < Count(); ++i)
        if (const TAttendance* A = Attendance(i); A && A->HasDisbursementList() && !A->Excluded())
            Sum += A->Disbursements()->CounselAmount(ctAll, colAll, vtPrincipal, false);
    return Sum;
}

Currency TAttendanceList::CounselVat() const
{
    Currency Sum;
    for (int i = 0; i < Count(); ++i)
        if (const TAttendance* A = Attendance(i); A && A->HasDisbursementList() && !A->Excluded())
            Sum += A->Disbursements()->CounselVat(ctAll, colAll, false);
    return Sum;
}

Currency TAttendanceList::NonCounselTotalAmount() const
{
    Currency Sum;
    for (int i = 0; i < Count(); ++i)
        if (const TAttendance* A = Attendance(i); A && A->HasDisbursementList() && !A->Excluded())
            Sum += A->Disbursements()->NonCounselAmount(ctAll, vtPrincipal, false);
    return Sum;
}

Currency TAttendanceList::NonCounselVat() const
{
    Currency Sum;
    for (int i = 0; i < Count(); ++i)
        if (const TAttendance* A = Attendance(i); A && A->HasDisbursementList() && !A->Excluded())
            Sum += A->Disbursements()->NonCounselVat(ctAll, false);
    return Sum;
}

// Categories and counsel

QString TAttendanceList::CategoryAmountStr(const QString& CatName, int RateClass, bool Schedule) const
{
    return CategoryAmount(CatName, RateClass, Schedule).ToFixedText(2);
}

QString TAttendanceList::CategoryTimeStr(const QString& CatName, int RateClass, bool Schedule) const
{
    return QString::number(CategoryTime(CatName, RateClass, Schedule));
}

QString TAttendanceList::CategoryCountStr(const QString& CatName, bool ExportOnly, bool Schedule) const
{
    return QString::number(CategoryCount(CatName, ExportOnly, Schedule));
}

// Counts the different rate classes used under a category, not the attendances: three attendances
// in classes 1, 1 and 3 give 2. Schedule decides whether the schedule category name or the
// ordinary one is compared.
int TAttendanceList::RatesClassCount(const QString& CatName, bool Schedule) const
{
    bool Seen[rcEmail + 1] = {};
    int N = 0;
    for (int i = 0; i < Count(); ++i) {
        const TAttendance* A = Attendance(i);
        // Classes above rcEmail are skipped because Seen has one slot for each class up to
        // rcEmail, and a higher one would index past its end.
        if (!A || (Schedule ? A->SchCategoryName() : A->CategoryName()) != CatName || A->RateClass() > rcEmail)
            continue;
        if (!Seen[A->RateClass()]) {
            Seen[A->RateClass()] = true;
            ++N;
        }
    }
    return N;
}

// Counts by Exporting(), whereas the ExportOnly tests of the counsel methods below use Excluded().
int TAttendanceList::ExportCategoryCount(const QString& CatName) const
{
    int N = 0;
    for (int i = 0; i < Count(); ++i)
        if (const TAttendance* A = Attendance(i); A && A->Exporting() && A->CategoryName() == CatName)
            ++N;
    return N;
}

// Counts attendances by their own counsel name and rate class. Counsel found only in an embedded
// disbursement is not counted here, although CounselHasWorkRC can report it.
int TAttendanceList::CounselRCCount(const QString& CounselName, int RateClass, bool ExportOnly) const
{
    int N = 0;
    for (int i = 0; i < Count(); ++i)
        if (const TAttendance* A = Attendance(i); A && !(ExportOnly && A->Excluded())
                                                  && A->CounselName() == CounselName && A->RateClass() == RateClass)
            ++N;
    return N;
}

// Result is both input and output. If it is already true on entry the loop does not start, so a
// caller can pass one flag through several lists and keep an earlier hit. The caller must
// therefore set it to false before the first list.
void TAttendanceList::CounselHasWorkRC(bool& Result, const QString& CounselName, int RateClass,
                                       bool ExportOnly) const
{
    for (int i = 0; i < Count() && !Result; ++i) {
        const TAttendance* A = Attendance(i);
        if (!A || (ExportOnly && A->Excluded()))
            continue;
        // The attendance's own counsel work must match in rate class. Counsel work in embedded
        // disbursements is looked up by name without a class and so counts as preparation: it is
        // considered only when the caller asks for rcPreparation.
        if (A->IsCounsel() && A->CounselName() == CounselName && A->RateClass() == RateClass)
            Result = true;
        else if (RateClass == rcPreparation)
            Result = A->HasDisbursementList() && A->Disbursements()->HasCounselWork(CounselName, ExportOnly);
    }
}

bool TAttendanceList::HasCounselWork(const QString& CounselName, bool Exporting) const
{
    // Without this test an empty name would match the first attendance that has no counsel.
    if (CounselName.isEmpty())
        return false;
    for (int i = 0; i < Count(); ++i) {
        const TAttendance* A = Attendance(i);
        if (!A || (Exporting && !A->Exporting()))
            continue;
        // The attendance's own name is enough here; unlike CounselHasWorkRC, this neither asks
        // IsCounsel nor looks at the rate class.
        if (A->CounselName() == CounselName
            || (A->HasDisbursementList() && A->Disbursements()->HasCounselWork(CounselName, Exporting)))
            return true;
    }
    return false;
}

// Questions over the embedded disbursements

bool TAttendanceList::HasBudgetLumpSums(bool) const
{
    // A lump sum counts only once it has a phase. Phases of zero or below are the ones
    // SearchForUnassignedPhaseAtts reports as unassigned.
    for (int i = 0; i < Count(); ++i)
        if (const TAttendance* A = Attendance(i); A && A->BudgetPhase() > 0 && A->HasLumpSum())
            return true;
    return false;
}

// Only non-counsel disbursements count, so a fee earner whose attendances carry nothing but
// counsel's fees gives false.
bool TAttendanceList::FeeEarnerHasEmbeddedDisbs(int WAIndex) const
{
    for (int i = 0; i < Count(); ++i)
        if (const TAttendance* A = Attendance(i);
            A && A->WorkAssignmentIndex() == WAIndex && A->HasDisbursementList()
            && A->Disbursements()->NonCounselCount(ctAll, vtPrincipal) > 0)
            return true;
    return false;
}

bool TAttendanceList::HasCLSorIPDisbursements(bool CLS, bool Exporting) const
{
    // One walk serves the whole loop. It is asked only when Exporting is set and the attendance
    // has a disbursement list.
    kr::TAttendanceWalk Walk(this);
    for (int i = 0; i < Count(); ++i)
        if (const TAttendance* A = Attendance(i);
            A && A->HasDisbursementList() && (!Exporting || Walk.Exporting(*A))
            && A->Disbursements()->HasCLSorIP(CLS, Exporting))
            return true;
    return false;
}

// Collects which kinds of funding the exported work contains, from the attendances and their
// disbursements, and stops as soon as both are found. A CLS attendance with IP disbursements sets
// both flags and gives ctAll.
TClaimType TAttendanceList::IncludedWorkIs() const
{
    bool CLS = false;
    bool IP = false;
    for (int i = 0; i < Count() && !(CLS && IP); ++i) {
        const TAttendance* A = Attendance(i);
        if (!A || !A->Exporting())
            continue;
        (A->IsCLS() ? CLS : IP) = true;
        // The list is asked for its kind only when it has work to export. An answer of ctAll sets
        // both flags and so ends the loop.
        if (A->HasDisbursementList() && A->Disbursements()->HasWork(true)) {
            switch (A->Disbursements()->IncludedWorkIs()) {
            case ctAll: CLS = IP = true; break;
            case ctCLS: CLS = true; break;
            case ctIP: IP = true; break;
            }
        }
    }
    if (IP && !CLS)
        return ctIP;
    if (CLS && !IP)
        return ctCLS;
    // Reached with both kinds or with neither, so ctAll is also the answer for a list with nothing
    // to export. A caller who must tell these apart has to check for work first.
    return ctAll;
}

// One attendance that disagrees settles the answer. An empty list gives true, as it does in
// CounselFeesAreAtVatRateOf and ValidateLIs.
bool TAttendanceList::DisbsAreAtVatRateOf(Currency Rate) const
{
    for (int i = 0; i < Count(); ++i)
        if (const TAttendance* A = Attendance(i); A && !A->DisbsAreAtVatRateOf(Rate))
            return false;
    return true;
}

bool TAttendanceList::CounselFeesAreAtVatRateOf(Currency Rate) const
{
    for (int i = 0; i < Count(); ++i)
        if (const TAttendance* A = Attendance(i); A && !A->CounselFeesAreAtVatRateOf(Rate))
            return false;
    return true;
}

bool TAttendanceList::ValidateLIs() const
{
    for (int i = 0; i < Count(); ++i)
        if (const TAttendance* A = Attendance(i); A && !A->ValidateLIs())
            return false;
    return true;
}

// Bulk changes

void TAttendanceList::DeleteByDate(double Date, bool DeletePrior)
{
    // Runs backwards because deleting an item moves the later ones down, and a forward loop would
    // skip the next one. DeletePrior removes dates strictly before Date; otherwise dates on or
    // after it go. An item dated exactly Date is thus kept by the first and removed by the second.
    // The sort dates are used as they stand, so they must be up to date before the call.
    for (int i = Count() - 1; i >= 0; --i) {
        const TAttendance* A = Attendance(i);
        if (A && (DeletePrior ? A->DateF()->SortDate() < Date : A->DateF()->SortDate() >= Date))
            Delete(i, true);
    }
}

// Converts only the disbursements under attendances of one work assignment; the attendances
// themselves are not touched. ConvertToCLSorIP below does the same for the whole list.
void TAttendanceList::UpdateEmbeddedDisbs(int WA, TClaimType CT)
{
    for (int i = 0; i < Count(); ++i)
        if (TAttendance* A = Attendance(i); A && A->WorkAssignmentIndex() == WA)
            A->Disbursements()->ConvertToCLSorIP(CT);
}

void TAttendanceList::ConvertToCLSorIP(TClaimType CT)
{
    for (int i = 0; i < Count(); ++i)
        if (TAttendance* A = Attendance(i))
            A->Disbursements()->ConvertToCLSorIP(CT);
}

void TAttendanceList::ConvertCounselFees()
{
    for (int i = 0; i < Count(); ++i)
        if (TAttendance* A = Attendance(i))
            A->Disbursements()->ConvertCounselFees();
}

void TAttendanceList::MarkDisbsAssessedAsDrawn(bool Overwrite)
{
    for (int i = 0; i < Count(); ++i)
        if (TAttendance* A = Attendance(i))
            A->Disbursements()->MarkDisbsAssessedAsDrawn(Overwrite);
}

void TAttendanceList::CalcAssessedCounsel() const
{
    for (int i = 0; i < Count(); ++i)
        if (const TAttendance* A = Attendance(i))
            A->Disbursements()->CalcAssessedCounsel();
}

// The same Calc goes to each list in turn, so whatever it gathers runs on from one attendance to
// the next.
void TAttendanceList::CalcAssessedDisbs(TDisbCalc& Calc, TGridObject* Part) const
{
    for (int i = 0; i < Count(); ++i)
        if (const TAttendance* A = Attendance(i))
            A->Disbursements()->CalcAssessedDisbs(Calc, Part);
}

void TAttendanceList::AddGlobalExperts(TDisbCostsBudgetTarget* Schedules)
{
    for (int i = 0; i < Count(); ++i)
        if (TAttendance* A = Attendance(i))
            A->Disbursements()->AddGlobalExperts(Schedules);
}

// NewCode and NewInfo are passed on by reference and not reset here, so the caller has to
// initialise them.
void TAttendanceList::ApplyAutoCodes(TReplaceCode Replace, bool& NewCode, bool& NewInfo)
{
    for (int i = 0; i < Count(); ++i)
        if (TAttendance* A = Attendance(i))
            ApplyAutoCode(*A, Replace, NewCode, NewInfo);
}

void TAttendanceList::ApplyAutoPTA(TReplaceCode Replace, bool NoPhaseConflicts)
{
    // The leading :: is needed because this method hides the free function of the same name;
    // without it the call would not compile.
    for (int i = 0; i < Count(); ++i)
        if (TAttendance* A = Attendance(i))
            ::ApplyAutoPTA(*A, Replace, NoPhaseConflicts);
}

void TAttendanceList::ReassignEmissionsPhases(bool FirstRun)
{
    for (int i = 0; i < Count(); ++i)
        if (TAttendance* A = Attendance(i))
            A->ReassignEmissionsPhases(FirstRun);
}

void TAttendanceList::CalcTimeByTask(TGridObject* Bill, bool WithRoutines) const
{
    // Two conditions must hold: the object offers StoreTimeByTask and its registered class is a
    // TBill. The cast comes first, so a null Bill also leaves quietly before ClassType is called
    // on it.
    auto* Target = dynamic_cast<TAttendanceListBill*>(Bill);
    if (!Target || !Bill->ClassType().InheritsFrom(u"TBill"))
        return;
    for (int i = 0; i < Count(); ++i)
        if (const TAttendance* A = Attendance(i); A && (WithRoutines || !A->IsRoutine()))
            Target->StoreTimeByTask(A->Time(), A->TaskCode());
}

// Works through the list in its present order, giving each item the sort date of the one before
// it. The results can therefore depend on the order, and a date change in one item can affect
// those that follow.
void TAttendanceList::CalculateSortDates()
{
    const bool Standard = ListType() == dtPartyWorkStandardTCs || ListType() == dtPartyWorkStandardLOs
                          || ListType() == dtPartyWorkStandardEOs || ListType() == dtPartyWorkStandardRLOs
                          || ListType() == dtPartyWorkStandardLIs;
    double Previous = 0;
    for (int i = 0; i < Count(); ++i) {
        TAttendance* A = Attendance(i);
        if (!A)
            continue;
        // Routine items in the standard lists start from 0 and take nothing from the item before
        // them. Their own result is still passed on to the next item.
        A->CalculateSortDate(Standard && A->IsRoutine() ? 0 : Previous);
        Previous = A->DateF()->SortDate();
    }
}

void TAttendanceList::SortByDate()
{
    // Must come before the sort, as the dates are derived from the order the items have now.
    CalculateSortDates();
    // The list's sort is not stable: the position before the sort breaks
    // ties between items of one day.
    std::unordered_map<const TGridItem*, int> Before;
    for (int i = 0; i < Count(); ++i)
        Before.emplace(GetItem(i), i);
    // Drops the time of day, so 45000.25 and 45000.75 both give 45000 and keep their order. An
    // item that is not a dated attendance gets 0 and goes ahead of those with positive dates.
    auto Day = [](TGridItem* Item) {
        auto* A = dynamic_cast<TKRDateAttendance*>(Item);
        return A ? std::floor(A->DateF()->SortDate()) : 0.0;
    };
    Sort(
        [&](TGridItem* X, TGridItem* Y) {
            const double DX = Day(X);
            const double DY = Day(Y);
            if (DX != DY)
                return DX < DY ? -1 : 1;
            // Positions differ between different items, so the comparison gives 0 only for an item
            // against itself and the resulting order is fully determined.
            const int PX = Before[X];
            const int PY = Before[Y];
            return PX < PY ? -1 : PX > PY ? 1 : 0;
        },
        false);
}

// Check searches

namespace {
// Shared loop of the attendance searches. Hits are appended and Result is not cleared, so several
// lists can be searched into one result. The pointers refer to the list's own items and are of no
// use once those are deleted. Each hit is changed on the way: it is given Location and, on
// request, recalculated before it is added.
template <class Pred>
void AttQueriesSearch(const TAttendanceList& List, QList<TAttendance*>& Result, const QString& Location,
                      bool Recalculate, Pred Found)
{
    for (int i = 0; i < List.Count(); ++i)
        if (TAttendance* A = List.Attendance(i); A && Found(*A)) {
            A->SetLocation(Location);
            if (Recalculate)
                A->Calculate();
            Result << A;
        }
}
} // namespace

// The only search here that leaves its hits without recalculation.
void TAttendanceList::SearchForConflictingLAActivities(QList<TAttendance*>& Result, const QString& Location) const
{
    AttQueriesSearch(*this, Result, Location, false,
                     [](const TAttendance& A) { return A.HasConflictingLAActivityRateClass(); });
}

void TAttendanceList::SearchForUnassignedPhaseAtts(QList<TAttendance*>& Result, const QString& Location,
                                                   const TkrList*) const
{
    // Zero and negative phases both count as unassigned. The phase list in the signature is not
    // used.
    AttQueriesSearch(*this, Result, Location, true, [](const TAttendance& A) { return A.BudgetPhase() <= 0; });
}

void TAttendanceList::SearchForUnassignedTaskAtts(QList<TAttendance*>& Result, const QString& Location) const
{
    // An empty code alone is not enough: CLS attendances and those with a negative Recoverability
    // are passed over. With no code and no CLS flag, a Recoverability of 0 is reported and -1 is
    // not. The activity search applies the same two exceptions.
    AttQueriesSearch(*this, Result, Location, true, [](const TAttendance& A) {
        return A.TaskCode().isEmpty() && A.Recoverability() >= 0 && !A.IsCLS();
    });
}

void TAttendanceList::SearchForUnassignedActivityAtts(QList<TAttendance*>& Result, const QString& Location) const
{
    AttQueriesSearch(*this, Result, Location, true, [](const TAttendance& A) {
        return A.ActivityCode().isEmpty() && A.Recoverability() >= 0 && !A.IsCLS();
    });
}

// Asks the attendance rather than its disbursement list, so attendances without a list are
// included too. The disbursement searches below go straight to the list and skip those without
// one.
void TAttendanceList::SearchForBlankDisbs(QList<TDisbursement*>& Result, const QString& Location) const
{
    for (int i = 0; i < Count(); ++i)
        if (const TAttendance* A = Attendance(i))
            A->SearchForBlankDisbs(Result, Location);
}

void TAttendanceList::SearchForExcludedDisbs(QList<TDisbursement*>& Result, const QString& Location) const
{
    for (int i = 0; i < Count(); ++i)
        if (const TAttendance* A = Attendance(i); A && A->HasDisbursementList())
            A->Disbursements()->SearchForExcludedDisbs(Result, Location);
}

void TAttendanceList::SearchForUnassignedTaskDisbs(QList<TDisbursement*>& Result, const QString& Location) const
{
    for (int i = 0; i < Count(); ++i)
        if (const TAttendance* A = Attendance(i); A && A->HasDisbursementList())
            A->Disbursements()->SearchForUnassignedTaskDisbs(Result, Location);
}

void TAttendanceList::SearchForUnassignedExpenseDisbs(QList<TDisbursement*>& Result, const QString& Location) const
{
    for (int i = 0; i < Count(); ++i)
        if (const TAttendance* A = Attendance(i); A && A->HasDisbursementList())
            A->Disbursements()->SearchForUnassignedExpenseDisbs(Result, Location);
}

void TAttendanceList::SearchForUnassignedPhaseDisbs(QList<TDisbursement*>& Result, const QString& Location,
                                                    const TkrList*) const
{
    // The phase list is not passed on; the disbursement list gets only Result and Location.
    for (int i = 0; i < Count(); ++i)
        if (const TAttendance* A = Attendance(i); A && A->HasDisbursementList())
            A->Disbursements()->SearchForUnassignedPhaseDisbs(Result, Location);
}
