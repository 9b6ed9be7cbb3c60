/*
 * Sums, searches, edits and counts the attendances of one list, and feeds them to the calculation
 * of the bill the list stands under. Nearly everything is a loop over Attendance(i), which gives
 * null for an item of another class. Where a loop needs answers from the owners or assignments, a
 * TAttendanceWalk asks them once for the pass, so the bill must not change while it runs. The
 * calculation first gathers the list's circumstances in a TQuickContext, then reduces an item to
 * its figures, and QuickCalculateItem adds those to the section. Loops that delete run backwards
 * or search again after a deletion.
 */
#include "core/work/attlist.h"

#include "core/calc/calclayout.h"
#include "core/calc/calcsection.h"
#include "core/framework/krexceptions.h"
#include "core/framework/moneyhelpers.h"
#include "core/framework/ownercast.h"
#include "core/framework/prefetch.h"
#include "core/framework/readingitem.h"
#include "core/framework/timeentry.h"
#include "core/framework/ui.h"
#include "core/model/category.h"
#include "core/model/krdate.h"
#include "core/model/rates.h"
#include "core/model/work.h"
#include "core/model/workhub.h"
#include "core/work/attendance.h"
#include "core/work/attendanceui.h"
#include "core/work/attendancewalk.h"
#include "core/work/disbursement.h"
#include "core/work/disbursementlist.h"
#include "core/work/vat.h"

#include <array>
#include <cstdint>
#include <limits>
#include <typeinfo>

TAttendanceListBill::~TAttendanceListBill() = default;
// QuickCalculateCB hands its lump sums to this method and its times to the next; these two bodies
// add them to nothing.
void TAttendanceListBill::CBCalcAmount(int32_t, Currency, int, bool, const QString&, bool) {}
void TAttendanceListBill::CBCalcTime(int32_t, int32_t, Currency, int, bool, const QString&, bool) {}
TAttendanceListStep::~TAttendanceListStep() = default;

// Adds two counts and throws instead of wrapping round, so a total is either exact or not given at
// all. What names the sum in the message: adding 1 to 2147483647 reports both numbers after it.
int32_t kr::CheckedAdd32(int32_t A, int32_t B, const QString& What)
{
    int32_t Sum = 0;
    // The builtin reports overflow in both directions without the undefined behaviour of a plain
    // signed addition, so the test can safely follow the sum.
    if (__builtin_add_overflow(A, B, &Sum))
        throw EkrException(QStringLiteral("Integer overflow"),
                           What + QStringLiteral(": ") + QString::number(A) + QStringLiteral(" + ") + QString::number(B));
    return Sum;
}

namespace {

// The VAT of the part the list stands in, or null.
const TVAT* AttListPartVat(const TGridObject* List)
{
    // The cast gives null both when no part is found and when the owner has no VAT, so callers
    // test one pointer. The const_cast is there only to call FindOwner from const methods.
    auto* Part = dynamic_cast<TVATOwner*>(const_cast<TGridObject*>(List)->FindOwner(u"TPart"));
    return Part ? Part->VAT() : nullptr;
}

// The standard routine lists: their rate class and the description of
// their new items.
bool AttListRoutineKind(TkrDataType Type, TRateClass& RC, QString& Description)
{
    // A list type outside these five leaves RC and Description untouched and answers false, which
    // SetRoutineCountFor takes as a list whose routine count cannot be set.
    switch (Type) {
    case dtPartyWorkStandardTCs: RC = rcTC; Description = QStringLiteral("Standard Telephone Calls"); return true;
    case dtPartyWorkStandardLOs: RC = rcLO; Description = QStringLiteral("Standard Letters Out"); return true;
    case dtPartyWorkStandardEOs: RC = rcEmail; Description = QStringLiteral("Standard Emails"); return true;
    case dtPartyWorkStandardRLOs: RC = rcRLO; Description = QStringLiteral("COP Routine Letters"); return true;
    case dtPartyWorkStandardLIs: RC = rcLI; Description = QStringLiteral("Standard Letters In"); return true;
    default: return false;
    }
}

} // namespace

const TkrClassInfo& TAttendanceList::StaticClass()
{
    // Built on the first call, so its reference to the base class's record does not depend on the
    // order in which the program's files are initialised.
    static const TkrClassInfo Info{"TAttendanceList", &TkrDataList::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& TAttendanceList::ClassType() const { return StaticClass(); }

TAttendanceList::TAttendanceList(TGridObject* AParent, TkrDataType ListDataType, bool OwnsObjects)
    : TkrDataList(AParent, ListDataType, OwnsObjects)
{
}

// Null stands for an index out of range as well as for an item that is not an attendance, so
// callers test the result and skip it rather than stop.
TAttendance* TAttendanceList::Attendance(int Index) const
{
    // The class check is remembered per class: the totals walk asks it of
    // every item.
    return IndexInRange(Index) ? kr::OwnerCast<TAttendance>(GetItem(Index)) : nullptr;
}

bool TAttendanceList::IsPartyList() const { return kr::IsPartyWorkType(ListType()); }

// List protocol

TGridItem* TAttendanceList::Add(TGridItem* Obj, int Index)
{
    // The base class does the adding first, because the activity is set on the item it returns.
    // AssignEx and SetRoutineCountFor pass a null Obj and use the returned item as the new one.
    TGridItem* Added = TkrDataList::Add(Obj, Index);
    auto* Att = kr::OwnerCast<TAttendance>(Added);
    // An attendance being read takes its activity from the file.
    if (FDontCheck || !Att || kr::MakingItemToRead(static_cast<const TGridObject*>(this)))
        return Added;
    // Only a list under a party's work presets the activity; elsewhere the item is returned as the
    // base class added it.
    auto* PW = kr::OwnerCast<TkrListItem>(FindOwner(u"TPartyWork"));
    const TKRWork* Party = PW ? PW->WorkParty() : nullptr;
    if (!Party)
        return Added;
    // The standard lists write a fixed activity, emails and routine letters counting as letters
    // out. Other lists take the party's code, or its LAActivity when the code is empty.
    switch (ListType()) {
    case dtPartyWorkStandardTCs: Att->SetLAActivity(QStringLiteral("Routine Telephone Call")); break;
    case dtPartyWorkStandardLOs:
    case dtPartyWorkStandardEOs:
    case dtPartyWorkStandardRLOs: Att->SetLAActivity(QStringLiteral("Routine Letter Out")); break;
    case dtPartyWorkStandardLIs: Att->SetLAActivity(QStringLiteral("Routine Letter In")); break;
    default: Att->SetLAActivity(!Party->Code().isEmpty() ? Party->Code() : Party->LAActivity()); break;
    }
    return Added;
}

void TAttendanceList::Assign(TGridList* Source, TAssignList ListAssign)
{
    // The base class copies first; the calculation type is this class's own field and is carried
    // over only when the source is an attendance list too.
    TkrDataList::Assign(Source, ListAssign);
    if (auto* Other = dynamic_cast<TAttendanceList*>(Source))
        FCalcType = Other->FCalcType;
}

void TAttendanceList::AssignEx(const TAttendanceList* Source, bool CreateContingentPhases)
{
    // Appends a copy of the source's attendances and leaves the items already here in place. A
    // list outside a bill is left unchanged.
    if (!Source || !FindOwner(u"TBill"))
        return;
    // Source must be a different list: its Count is read again on each pass, and appending to the
    // list being read would keep moving the end away.
    for (int i = 0; i < Source->Count(); ++i) {
        const TAttendance* From = Source->Attendance(i);
        if (!From)
            continue;
        if (auto* Into = dynamic_cast<TAttendance*>(Add(nullptr, -1)))
            Into->AssignEx(From, CreateContingentPhases);
    }
}

void TAttendanceList::CleanUp()
{
    TkrDataList::CleanUp();
    // Runs from the end, so a deletion shifts only items already looked at. Going forwards, the
    // item after a deleted one would be skipped.
    for (int i = Count() - 1; i >= 0; --i)
        if (auto* Item = dynamic_cast<TKRPersistent*>(GetItem(i)); Item && Item->IsBlank())
            Delete(i, true);
}

void TAttendanceList::FindReplace(const QString& Find, const QString& Replace, TFindReplaceOptions& Options)
{
    // Options goes down the tree by reference, so once Aborting is set in it, a list reached later
    // returns here without touching its items.
    if (Options.Aborting)
        return;
    TkrDataList::FindReplace(Find, Replace, Options);
    for (int i = 0; i < Count(); ++i)
        if (auto* Item = dynamic_cast<TkrObj*>(GetItem(i)))
            Item->FindReplace(Find, Replace, Options);
}

// Totals

int32_t TAttendanceList::TotalTime() const
{
    // The Time of a routine item is a number of items, not minutes, so it belongs in TotalItems
    // instead. Items of 30 and 45 minutes, a routine item of 4 and a lump sum give 75 here and 4
    // there; the lump sum is in neither.
    int32_t Sum = 0;
    for (int i = 0; i < Count(); ++i)
        if (const TAttendance* A = Attendance(i); A && !A->IsRoutine() && !A->HasLumpSum())
            Sum = kr::CheckedAdd32(Sum, A->Time(), QStringLiteral("TAttendanceList.TotalTime"));
    return Sum;
}

QString TAttendanceList::TotalTimeStr() const { return MinutesToHMM(TotalTime()); }

int32_t TAttendanceList::TotalItems() const
{
    int32_t Sum = 0;
    for (int i = 0; i < Count(); ++i)
        if (const TAttendance* A = Attendance(i); A && A->IsRoutine() && !A->HasLumpSum())
            Sum = kr::CheckedAdd32(Sum, A->Time(), QStringLiteral("TAttendanceList.TotalItems"));
    return Sum;
}

QString TAttendanceList::TotalItemsStr() const
{
    const int32_t N = TotalItems();
    // Only exactly 1 takes the singular, so an empty list reads "0 items".
    return QString::number(N) + (N == 1 ? QStringLiteral(" item") : QStringLiteral(" items"));
}

Currency TAttendanceList::TotalLumpSum() const
{
    Currency Sum;
    for (int i = 0; i < Count(); ++i)
        if (const TAttendance* A = Attendance(i))
            Sum += A->LumpSum();
    return Sum;
}

QString TAttendanceList::TotalLumpSumStr() const { return MoneyToCurrencyStr(TotalLumpSum()); }

Currency TAttendanceList::TotalAmount() const
{
    // There is no Excluded test here as there is in the disbursement totals: Amount goes through
    // the exclusion rules itself.
    Currency Sum;
    for (int i = 0; i < Count(); ++i)
        if (const TAttendance* A = Attendance(i))
            Sum += A->Amount();
    return Sum;
}

QString TAttendanceList::TotalAmountStr() const { return TotalAmount().ToFixedText(2); }

Currency TAttendanceList::TotalAmountRecorded() const
{
    Currency Sum;
    for (int i = 0; i < Count(); ++i)
        if (const TAttendance* A = Attendance(i))
            Sum += A->RecordedAmount();
    return Sum;
}

Currency TAttendanceList::TotalVat() const
{
    // VAT is worked out once on the summed amount, not item by item, so it can differ in the last
    // place from a sum of separate VAT figures. A list outside a part has none.
    const TVAT* Vat = AttListPartVat(this);
    return Vat ? Vat->VatOn(TotalAmount()) : Currency();
}

Currency TAttendanceList::TotalDisbs() const
{
    // HasDisbursementList must be asked first, because Disbursements() makes a list for an
    // attendance that has none. Merely totalling would otherwise fill the tree with empty lists.
    Currency Sum;
    for (int i = 0; i < Count(); ++i)
        if (const TAttendance* A = Attendance(i); A && !A->Excluded())
            if (A->HasDisbursementList())
                Sum += A->Disbursements()->TotalAmount(ctAll, vtPrincipal, false);
    return Sum;
}

Currency TAttendanceList::TotalDisbsVat() const
{
    Currency Sum;
    for (int i = 0; i < Count(); ++i)
        if (const TAttendance* A = Attendance(i); A && !A->Excluded())
            if (A->HasDisbursementList())
                Sum += A->Disbursements()->TotalVat(ctAll, false);
    return Sum;
}

int TAttendanceList::TotalDisbsCount() const
{
    int Sum = 0;
    for (int i = 0; i < Count(); ++i)
        if (const TAttendance* A = Attendance(i); A && !A->Excluded())
            Sum += A->HasDisbursementList() ? A->Disbursements()->Count() : 0;
    return Sum;
}

QString TAttendanceList::TotalDisbsStr() const
{
    // Zero gives an empty string, not "0.00", which is how the callers know to leave out the
    // square brackets.
    const Currency Disbs = TotalDisbs();
    if (Disbs == Currency())
        return QString();
    // The net comes first and its VAT follows in brackets: 120 with VAT of 24 reads "120.00
    // (24.00)".
    return Disbs.ToFixedText(2) + QStringLiteral(" (") + TotalDisbsVat().ToFixedText(2) + QStringLiteral(")");
}

QString TAttendanceList::TotalRecordedStr(bool SingleLine) const
{
    // The time leads and is shown even when zero; routine items, lump sums and disbursements are
    // added only when there are some. SingleLine decides whether the disbursements follow after a
    // space or on a line of their own.
    QString Text = TotalTimeStr();
    if (TotalItems() != 0)
        Text += QStringLiteral(" +") + TotalItemsStr();
    if (TotalLumpSum() != Currency())
        Text += QStringLiteral(" (+") + TotalLumpSumStr() + QStringLiteral(")");
    const QString Disbs = TotalDisbsStr();
    if (!Disbs.isEmpty())
        Text += (SingleLine ? QStringLiteral(" ") : QStringLiteral("\r\n")) + QStringLiteral("[") + Disbs
                + QStringLiteral("]");
    return Text;
}

QString TAttendanceList::TotalRoutineRecordedStr(bool SingleLine) const
{
    // The counterpart of TotalRecordedStr for routine work: here the item count leads and is shown
    // even when zero, while the time is added only when there is some.
    QString Text = TotalItemsStr();
    if (TotalTime() != 0)
        Text += QStringLiteral(" +") + TotalTimeStr();
    if (TotalLumpSum() != Currency())
        Text += QStringLiteral(" (+") + TotalLumpSumStr() + QStringLiteral(")");
    const QString Disbs = TotalDisbsStr();
    if (!Disbs.isEmpty())
        Text += (SingleLine ? QStringLiteral(" ") : QStringLiteral("\r\n")) + QStringLiteral("[") + Disbs
                + QStringLiteral("]");
    return Text;
}

// A length in characters of the total as text, so it counts whatever MoneyToWholeStr writes and
// not the digits alone.
int TAttendanceList::PadCount() const { return static_cast<int>(MoneyToWholeStr(TotalAmount(), false).size()); }

// Categories

namespace {
bool AttListInCategory(const TAttendance& A, const QString& CatName, bool Schedule)
{
    // The comparison is exact, upper and lower case included. The plain and the schedule name of
    // one item can differ, so a caller must keep to one Schedule setting when it compares totals.
    return (Schedule ? A.SchCategoryName() : A.CategoryName()) == CatName;
}
} // namespace

Currency TAttendanceList::CategoryAmount(const QString& CatName, int RateClass, bool Schedule) const
{
    // A RateClass of -1 takes items of whatever class. The sum is of Amount, so excluded items are
    // dealt with as Amount deals with them.
    Currency Sum;
    for (int i = 0; i < Count(); ++i)
        if (const TAttendance* A = Attendance(i);
            A && AttListInCategory(*A, CatName, Schedule) && (RateClass == -1 || A->RateClass() == RateClass))
            Sum += A->Amount();
    return Sum;
}

int32_t TAttendanceList::CategoryTime(const QString& CatName, int RateClass, bool Schedule) const
{
    int32_t Sum = 0;
    for (int i = 0; i < Count(); ++i)
        if (const TAttendance* A = Attendance(i);
            A && AttListInCategory(*A, CatName, Schedule) && (RateClass == -1 || A->RateClass() == RateClass))
            Sum = kr::CheckedAdd32(Sum, A->Time(), QStringLiteral("TAttendanceList.CategoryTime"));
    return Sum;
}

int TAttendanceList::CategoryCount(const QString& CatName, bool ExportOnly, bool Schedule) const
{
    // The -1 stands for any rate class, and the last argument makes the count run to the end of
    // the list.
    return CountCategoryWork(CatName, -1, ExportOnly, Schedule, false);
}

int TAttendanceList::CategoryRCCount(const QString& CatName, int RateClass, bool ExportOnly, bool Schedule) const
{
    // -1 is no rate class here (it is "any" to the count below): no item of
    // a sound file has it.
    if (RateClass == -1) {
        int N = 0;
        for (int i = 0; i < Count(); ++i)
            if (const TAttendance* A = Attendance(i); A && A->RateClass() == RateClass
                                                      && AttListInCategory(*A, CatName, Schedule)
                                                      && (!ExportOnly || A->Exporting()))
                ++N;
        return N;
    }
    return CountCategoryWork(CatName, RateClass, ExportOnly, Schedule, false);
}

bool TAttendanceList::HasCategoryWork(const QString& CatName, int RateClass, bool ExportOnly, bool Schedule) const
{
    // Stops at the first match, so the count is 0 or 1 here and must not be used as a number of
    // items.
    return CountCategoryWork(CatName, RateClass, ExportOnly, Schedule, true) > 0;
}

int TAttendanceList::CountCategoryWork(const QString& CatName, int RateClass, bool ExportOnly, bool Schedule,
                                       bool FirstOnly) const
{
    // The owners' and assignments' answers are asked once for the list; the
    // cheap tests go first.
    kr::TAttendanceWalk Walk(this);
    int N = 0;
    for (int i = 0; i < Count(); ++i)
        if (const TAttendance* A = Attendance(i); A && (RateClass == -1 || A->RateClass() == RateClass)
                                                  && Walk.InCategory(*A, CatName, Schedule)
                                                  && (!ExportOnly || Walk.Exporting(*A))) {
            ++N;
            if (FirstOnly)
                break;
        }
    return N;
}

uint32_t TAttendanceList::CategoryWorkRateClasses(const QString& CatName, bool ExportOnly, bool Schedule) const
{
    kr::TAttendanceWalk Walk(this);
    // Bit RC is set when the category has work of rate class RC: work of classes 1 and 3 gives 2 +
    // 8 = 10. One pass thus answers what HasCategoryWork would need a pass per class for.
    uint32_t Classes = 0;
    for (int i = 0; i < Count(); ++i)
        if (const TAttendance* A = Attendance(i)) {
            const int RC = A->RateClass();
            // A class outside 0 to 31 has no bit in the result, and shifting by it would be
            // undefined. A class already found is passed over before the dearer category and
            // export questions.
            if (RC < 0 || RC >= 32 || (Classes & (1u << RC)))
                continue;
            if (Walk.InCategory(*A, CatName, Schedule) && (!ExportOnly || Walk.Exporting(*A)))
                Classes |= 1u << RC;
        }
    return Classes;
}

void TAttendanceList::AddCategoriesWorkRateClasses(TCategoryRateClasses& Into, bool ExportOnly, bool Schedule) const
{
    // Does the work of CategoryWorkRateClasses for all the categories in one pass, adding to the
    // bits already in Into, so several lists can be gathered into one result.
    kr::TAttendanceWalk Walk(this);
    // The list's own items take their category from their assignment: its
    // place is found once for each of the first assignment positions.
    constexpr int KeptPlaces = 64;
    std::array<size_t, KeptPlaces> Places;
    // SIZE_MAX marks a position whose place has not been looked up yet.
    Places.fill(SIZE_MAX);
    for (int i = 0; i < Count(); ++i)
        if (const TAttendance* A = Attendance(i)) {
            const int RC = A->RateClass();
            if (RC < 0 || RC >= 32)
                continue;
            // The shift by one gives work without a fee earner (position -1) slot 0, so it is kept
            // as well. Positions up to 62 fit the 64 slots; 63 and above are looked up each time.
            const int Slot = A->WorkAssignmentIndex() + 1;
            // An item the list holds for another owner must not use the slots: its assignment
            // index counts in its own bill, where the same number can mean another category.
            const bool Kept = A->Parent() == this && Slot >= 0 && Slot < KeptPlaces;
            size_t Place = Kept ? Places[static_cast<size_t>(Slot)] : SIZE_MAX;
            if (Place == SIZE_MAX) {
                Place = Into.Place(Walk.CategoryNameOf(*A, Schedule));
                if (Kept)
                    Places[static_cast<size_t>(Slot)] = Place;
            }
            // A class its category has already is not asked again.
            uint32_t& Classes = Into.At(Place);
            if (!(Classes & (1u << RC)) && (!ExportOnly || Walk.Exporting(*A)))
                Classes |= 1u << RC;
        }
}

// Questions

bool TAttendanceList::HasWork(bool Exporting, const QString& CatName) const
{
    // Without either filter the question is only whether the list has items, so none of them is
    // read.
    if (!Exporting && CatName.isEmpty())
        return Count() > 0;
    for (int i = 0; i < Count(); ++i)
        if (const TAttendance* A = Attendance(i);
            A && (CatName.isEmpty() || A->CategoryName() == CatName) && (!Exporting || A->Exporting()))
            return true;
    return false;
}

bool TAttendanceList::HasWorkForFeeEarner(const QString& FEName, bool Exporting) const
{
    // An empty name answers false at once; it would otherwise match attendances whose own fee
    // earner name is empty.
    if (FEName.isEmpty())
        return false;
    for (int i = 0; i < Count(); ++i)
        if (const TAttendance* A = Attendance(i); A && A->FeeEarnerName() == FEName && (!Exporting || A->Exporting()))
            return true;
    return false;
}

bool TAttendanceList::HasWorkForAssignment(int WAIndex, bool Exporting) const
{
    // Position -1 means no assignment, so the items that carry it are not work for one.
    if (WAIndex == -1)
        return false;
    for (int i = 0; i < Count(); ++i)
        if (const TAttendance* A = Attendance(i);
            A && A->WorkAssignmentIndex() == WAIndex && (!Exporting || A->Exporting()))
            return true;
    return false;
}

bool TAttendanceList::HasLumpSums() const
{
    for (int i = 0; i < Count(); ++i)
        if (const TAttendance* A = Attendance(i); A && A->HasLumpSum())
            return true;
    return false;
}

bool TAttendanceList::HasSamePhases(int32_t Phase) const
{
    // True when nothing contradicts the phase, so an empty list answers true. An attendance's
    // disbursements must agree as well as the attendance itself.
    for (int i = 0; i < Count(); ++i)
        if (const TAttendance* A = Attendance(i);
            A && (A->ActualPhase() != Phase
                  || (A->HasDisbursementList() && !A->Disbursements()->HasSamePhases(Phase))))
            return false;
    return true;
}

bool TAttendanceList::HasSameTasks(const QString& Task) const
{
    // Codes are compared without regard to case, and as with phases an empty list agrees with
    // whatever is asked.
    for (int i = 0; i < Count(); ++i)
        if (const TAttendance* A = Attendance(i);
            A && (A->TaskCode().compare(Task, Qt::CaseInsensitive) != 0
                  || (A->HasDisbursementList() && !A->Disbursements()->HasSameTasks(Task))))
            return false;
    return true;
}

bool TAttendanceList::HasSameActivities(const QString& Activity) const
{
    for (int i = 0; i < Count(); ++i)
        if (const TAttendance* A = Attendance(i);
            A && (A->ActivityCode().compare(Activity, Qt::CaseInsensitive) != 0
                  || (A->HasDisbursementList() && !A->Disbursements()->HasSameActivities(Activity))))
            return false;
    return true;
}

bool TAttendanceList::HasSameN260PartyValues(int32_t Value) const
{
    for (int i = 0; i < Count(); ++i)
        if (const TAttendance* A = Attendance(i); A && A->N260PartySection() != Value)
            return false;
    return true;
}

// Bulk updates

void TAttendanceList::DeleteByWorkAssignment(int Index, bool FreeMem)
{
    // Keeps the indexes in step with a bill that loses assignment Index: its items go and higher
    // indexes move down one. For Index 2, items at 1, 2, 3 and 5 become 1, deleted, 2 and 4. Index
    // must be a real position, since -1 would match the items without a fee earner.
    for (int i = Count() - 1; i >= 0; --i) {
        TAttendance* A = Attendance(i);
        if (!A)
            continue;
        if (A->WorkAssignmentIndex() == Index)
            Delete(i, FreeMem);
        else if (A->WorkAssignmentIndex() > Index)
            A->SetWorkAssignmentIndex(A->WorkAssignmentIndex() - 1);
    }
}

void TAttendanceList::DeleteByCounselAssignment(int Index, bool FreeMem)
{
    // Follows the same renumbering as DeleteByWorkAssignment, but goes on into the disbursements,
    // which have counsel assignments of their own.
    for (int i = Count() - 1; i >= 0; --i) {
        TAttendance* A = Attendance(i);
        if (!A)
            continue;
        if (A->CounselAssignmentIndex() == Index) {
            // The attendance may be freed here, so the loop must go on without touching A again.
            // Its disbursements need no renumbering.
            Delete(i, FreeMem);
            continue;
        }
        if (A->CounselAssignmentIndex() > Index)
            A->SetCounselAssignmentIndex(A->CounselAssignmentIndex() - 1);
        if (A->HasDisbursementList())
            A->Disbursements()->DeleteByCounselAssignment(Index, FreeMem);
    }
}

void TAttendanceList::ReassignWorkAssignment(int OldIndex, int NewIndex, bool Counsel, bool Decrement)
{
    for (int i = 0; i < Count(); ++i)
        if (TAttendance* A = Attendance(i))
            A->ReassignWorkAssignment(OldIndex, NewIndex, Counsel, Decrement);
}

void TAttendanceList::UnassignPhase(int32_t Phase)
{
    for (int i = 0; i < Count(); ++i)
        if (TAttendance* A = Attendance(i)) {
            // The attendance and its disbursements are tested separately: a disbursement can carry
            // the phase when its attendance does not.
            if (A->ActualPhase() == Phase)
                A->SetActualPhase(0);
            if (A->HasDisbursementList())
                A->Disbursements()->UnassignPhase(Phase);
        }
}

void TAttendanceList::UpdatePTA(bool DoPhase, bool DoTask, bool DoActivity, int32_t FromPhase, int32_t ToPhase,
                                const QString& FromTask, const QString& ToTask, const QString& FromActivity,
                                const QString& ToActivity)
{
    for (int i = 0; i < Count(); ++i)
        if (TAttendance* A = Attendance(i))
            A->UpdatePTA(DoPhase, DoTask, DoActivity, FromPhase, ToPhase, FromTask, ToTask, FromActivity, ToActivity);
}

void TAttendanceList::UpdatePartyN260(int32_t From, int32_t To)
{
    for (int i = 0; i < Count(); ++i)
        if (TAttendance* A = Attendance(i))
            A->UpdatePartyN260(From, To);
}

void TAttendanceList::DeleteUndatedRoutines()
{
    // Only routine items without a date go; running from the end keeps the remaining positions
    // valid.
    for (int i = Count() - 1; i >= 0; --i)
        if (const TAttendance* A = Attendance(i); A && A->IsRoutine() && A->DateF()->IsBlankDate())
            Delete(i, true);
}

// Check searches

void TAttendanceList::SearchForBlankTime(QList<TAttendance*>& Result, const QString& Location) const
{
    // A lump sum needs no time, so zero time counts as blank only without one. Result is added to,
    // not cleared, so one list of findings can be passed through several searches; it holds
    // pointers to items that stay in this list.
    for (int i = 0; i < Count(); ++i)
        if (TAttendance* A = Attendance(i); A && A->Time() == 0 && !A->HasLumpSum()) {
            // The location is written on the attendance itself and replaces whatever an earlier
            // search left there, although the list method is const.
            A->SetLocation(Location);
            Result << A;
        }
}

void TAttendanceList::SearchForEstimatedTime(QList<TAttendance*>& Result, const QString& Location) const
{
    for (int i = 0; i < Count(); ++i)
        if (TAttendance* A = Attendance(i); A && A->Estimated()) {
            A->SetLocation(Location);
            Result << A;
        }
}

void TAttendanceList::SearchForExcludedAtts(QList<TAttendance*>& Result, const QString& Location) const
{
    // Excluded also takes in exclusion by the owners or the assignment, so an attendance without
    // the flag of its own can be found here.
    for (int i = 0; i < Count(); ++i)
        if (TAttendance* A = Attendance(i); A && A->Excluded()) {
            A->SetLocation(Location);
            A->Calculate();
            Result << A;
        }
}

// Routine counts

int32_t TAttendanceList::GetRoutineCount(int WA) const
{
    // Time is the number of routine items an attendance stands for. Only the attendance's own
    // exclusion flag is looked at, so the count does not drop when an owner is excluded. WA of -1
    // takes all assignments.
    int32_t Sum = 0;
    for (int i = 0; i < Count(); ++i)
        if (const TAttendance* A = Attendance(i);
            A && A->IsRoutine() && !A->ActuallyExcluded() && (WA == -1 || A->WorkAssignmentIndex() == WA))
            Sum = kr::CheckedAdd32(Sum, A->Time(), QStringLiteral("TAttendanceList.GetRoutineCount"));
    return Sum;
}

int32_t TAttendanceList::GetRoutineCountExp(int WA) const
{
    // Stricter than GetRoutineCount: exclusion by the owners counts too, and a negative
    // recoverability leaves an item out unless it is legal aid. Here a WA of -1 matches only items
    // without an assignment.
    int32_t Sum = 0;
    for (int i = 0; i < Count(); ++i)
        if (const TAttendance* A = Attendance(i); A && A->IsRoutine() && A->WorkAssignmentIndex() == WA
                                                  && (A->Recoverability() >= 0 || A->IsCLS()) && !A->Excluded())
            Sum = kr::CheckedAdd32(Sum, A->Time(), QStringLiteral("TAttendanceList.GetRoutineCountExp"));
    return Sum;
}

int32_t TAttendanceList::GetRoutinePhaseCount(int WA, int32_t Phase) const
{
    // A Phase of -1 takes items of whatever phase, whereas WA has no such value here and must
    // match.
    int32_t Sum = 0;
    for (int i = 0; i < Count(); ++i)
        if (const TAttendance* A = Attendance(i); A && A->IsRoutine() && !A->ActuallyExcluded()
                                                  && A->WorkAssignmentIndex() == WA
                                                  && (Phase == -1 || A->ActualPhase() == Phase))
            Sum = kr::CheckedAdd32(Sum, A->Time(), QStringLiteral("TAttendanceList.GetRoutinePhaseCount"));
    return Sum;
}

int32_t TAttendanceList::GetRoutineTaskActivityCount(int WA, const QString& Task, const QString& Activity) const
{
    // An empty Task or Activity means that it is not looked at, so passing both empty counts the
    // assignment's routine items that are not flagged as excluded.
    int32_t Sum = 0;
    for (int i = 0; i < Count(); ++i)
        if (const TAttendance* A = Attendance(i);
            A && A->IsRoutine() && !A->ActuallyExcluded() && A->WorkAssignmentIndex() == WA
            && (Task.isEmpty() || A->TaskCode().compare(Task, Qt::CaseInsensitive) == 0)
            && (Activity.isEmpty() || A->ActivityCode() == Activity))
            Sum = kr::CheckedAdd32(Sum, A->Time(), QStringLiteral("TAttendanceList.GetRoutineTaskActivityCount"));
    return Sum;
}

int TAttendanceList::SetRoutineCount(int WA, int32_t Value)
{
    // Phase -1 and the task "-" are the values for "not given"; an empty task is different, as it
    // asks for items without a task code.
    return SetRoutinePhaseCount(WA, Value, -1, false, QStringLiteral("-"));
}

int TAttendanceList::SetRoutinePhaseCount(int WA, int32_t Value, int32_t Phase, bool Relative, const QString& Task)
{
    return SetRoutineCountFor(WA, Value, Phase, Relative, Task, QString(), false);
}

int TAttendanceList::SetRoutineTaskActivityCount(int WA, int32_t Value, int32_t Phase, const QString& Task,
                                                 const QString& Activity, bool Relative)
{
    return SetRoutineCountFor(WA, Value, Phase, Relative, Task, Activity, true);
}

int TAttendanceList::SetRoutineCountFor(int WA, int32_t Value, int32_t Phase, bool Relative, const QString& Task,
                                        const QString& Activity, bool ByActivity)
{
    // Brings the routine count of an assignment to Value by changing, adding or deleting items. It
    // returns 0 when nothing was changed, 1 when the count was reached and -1 when items were
    // deleted but the matches ran out first. RC is only a starting value that AttListRoutineKind
    // replaces.
    TRateClass RC = rcTC;
    QString Description;
    if (!AttListRoutineKind(ListType(), RC, Description))
        return 0;
    auto* Bill = dynamic_cast<TDisbursementBill*>(FindOwner(u"TBill"));
    auto* AttBill = dynamic_cast<TAttendanceBill*>(Bill);
    // Says whether phase, task and activity take part in choosing the item. They do only for work
    // that is not legal aid, in the views tested below; otherwise the assignment alone decides.
    bool CodeFlag = false;
    if (Bill) {
        const TCategory* Cat = AttBill ? AttBill->CategoryFromWA(WA, false) : nullptr;
        const bool WorkCLS = Cat && Cat->CLS();
        const uint8_t View = Bill->ShowCLSIP();
        CodeFlag = !WorkCLS && (View == btAll || View == btIP || (ByActivity && View == btCOP));
    }
    // Counts the assignment's routine items whatever their phase or task, so an absolute Value is
    // a target for the assignment as a whole. With Relative, 3 on top of 5 gives 8, and D comes
    // back as 3.
    const int32_t Current = GetRoutineCount(WA);
    if (Relative)
        Value = kr::CheckedAdd32(Value, Current, QStringLiteral("TAttendanceList.SetRoutinePhaseCount"));
    int32_t D = Value - Current;

    auto Matches = [&](const TAttendance& A) {
        // Only standard routine items may be changed or deleted here, even though GetRoutineCount
        // counts other routine items too.
        if (!A.IsStandardRoutine() || A.WorkAssignmentIndex() != WA)
            return false;
        if (!CodeFlag)
            return true;
        if (!ByActivity)
            return A.ActualPhase() == Phase
                   && (Task == QLatin1String("-") || A.TaskCode().compare(Task, Qt::CaseInsensitive) == 0);
        if (A.TaskCode().compare(Task, Qt::CaseInsensitive) != 0
            || A.ActivityCode().compare(Activity, Qt::CaseInsensitive) != 0)
            return false;
        // Outside mode 3, a Phase of 1200 must match. A Phase of 20 must match only when no task
        // is given; beside a task it is ignored. A negative Phase is not compared.
        const bool PhaseCounts = WorkUI->CurrentPTAMode() != 3 && (Phase >= 1000 || (Task.isEmpty() && Phase >= 0));
        return !PhaseCounts || A.ActualPhase() == Phase;
    };
    auto FirstMatch = [&]() -> TAttendance* {
        // Takes the first match in list order. The search starts again on each call, so it stays
        // right after the loop below has deleted an item.
        for (int i = 0; i < Count(); ++i)
            if (TAttendance* A = Attendance(i); A && Matches(*A))
                return A;
        return nullptr;
    };

    // An increase goes entirely to one item, the first that matches, and a new one is made only
    // when there is none.
    if (D > 0) {
        TAttendance* Item = FirstMatch();
        if (!Item) {
            Item = dynamic_cast<TAttendance*>(Add(nullptr, -1));
            if (!Item)
                return 1;
            Item->SetDescription(Description);
            // The new item needs the assignment, and below the phase and codes, that Matches
            // compares, so that the next call finds it instead of adding another.
            Item->SetWorkAssignmentIndex(WA);
            Item->SetTime(0);
            Item->SetRateClass(RC);
            // A new item takes the default phase of its owners; one asked
            // for without a phase is given none, so that a removal asked
            // for the same way finds it again.
            Item->SetActualPhase(CodeFlag && Phase >= 0 ? Phase : -1);
            // The "-" means that no task was given, so it must not be stored as a code.
            if (ByActivity || Task != QLatin1String("-"))
                Item->SetTaskCode(Task);
            if (ByActivity)
                Item->SetActivityCode(Activity);
        }
        Item->SetTime(kr::CheckedAdd32(Item->Time(), D, QStringLiteral("TAttendanceList.SetRoutinePhaseCount")));
        return 1;
    }
    if (D == 0)
        return 0;
    int Result = 0;
    // A decrease uses up the matches one after another. With items of 3 and 4 and D of -5, the
    // first leaves -2 and is deleted, then the second keeps 4 - 2 = 2 and the result is 1. Each
    // pass either returns or deletes what it found, so the loop ends.
    while (TAttendance* Item = FirstMatch()) {
        const int32_t Remainder = kr::CheckedAdd32(Item->Time(), D, QStringLiteral("TAttendanceList.SetRoutinePhaseCount"));
        if (Remainder > 0) {
            Item->SetTime(Remainder);
            return 1;
        }
        Item->SetTime(0);
        Delete(Item, true);
        UI->RefreshPartyWorkWindows();
        // What the deleted item could not cover is carried to the next one. If no further match is
        // found, Result stays at -1 and the count is still above Value.
        D = Remainder;
        Result = D == 0 ? 1 : -1;
        if (D == 0)
            break;
    }
    return Result;
}

// Contributions to the totals and the costs budget

struct TAttendanceList::TQuickContext
{
    // The walk is tied to the list here; QuickContext fills in the rest and must have answered
    // true before an item is worked out.
    explicit TQuickContext(const TAttendanceList* List) : Walk(List) {}
    TDisbursementBill* Bill = nullptr;
    TAttendanceBill* AttBill = nullptr;
    // Legal-aid figures go to the advocacy totals when this is set and to the core totals
    // otherwise.
    bool Advocacy = false;
    // VAT counts only when it is on in both the part and the bill and the part's rate is not zero.
    bool V = false;
    bool PartVatOn = false;
    Currency PartVatRate;
    kr::TAttendanceWalk Walk;
    // Whether the walk found the same bill as QuickContext. Only then may its kept answers stand
    // in for questions to the bill.
    bool SameBill = false;
    // Whether a full recalculation works the amounts out (the hub's switch,
    // read once for the list: nothing changes it while a walk runs).
    bool Calculate = true;
    // The row of a bill that takes the list's lines: travelling and waiting
    // has one of its own beside the part's documents.
    int BilledRow = TCalcSection::BilledMainRow;
    // A bill merges the routine items of a party's work into one line for
    // each category and rate class.
    bool InPartyWork = false;
    // Zero when VAT is off, so callers can add the result without testing first.
    Currency VatOn(Currency X) const { return PartVatOn ? kr::VatAtRate(X, PartVatRate) : Currency(); }
};

bool TAttendanceList::QuickContext(TQuickContext& C) const
{
    // False means that the list stands outside a bill or a part; the callers then add nothing to
    // the section.
    auto* Self = const_cast<TAttendanceList*>(this);
    C.Bill = dynamic_cast<TDisbursementBill*>(Self->FindOwner(u"TBill"));
    C.AttBill = dynamic_cast<TAttendanceBill*>(C.Bill);
    if (!C.Bill || !C.AttBill || !Self->FindOwner(u"TPart"))
        return false;
    const auto* Step = dynamic_cast<TAttendanceListStep*>(Self->FindOwner(u"TProceduralStep"));
    // A list that is not under a procedural step counts as core work, not advocacy.
    C.Advocacy = Step && Step->IsAdvocacy();
    const TVAT* PartVat = AttListPartVat(this);
    const auto* BillVatOwner = dynamic_cast<const TVATOwner*>(C.Bill);
    C.V = PartVat && PartVat->Enabled() && PartVat->Amount() != Currency() && BillVatOwner && BillVatOwner->VAT()
          && BillVatOwner->VAT()->Enabled();
    // The part's VatOn, its switches read once for the list.
    C.PartVatOn = C.V && PartVat->EffectivelyEnabled();
    C.PartVatRate = PartVat ? PartVat->ActualAmount() : Currency();
    // The owners and the assignments' answers, asked once for the list.
    C.SameBill = C.Walk.Bill() == C.AttBill && C.Walk.DisbursementBill() == C.Bill;
    C.Calculate = !AttsUI->DontCalculate();
    C.BilledRow = ListType() == dtTWAtts ? TCalcSection::BilledTravelRow : TCalcSection::BilledMainRow;
    C.InPartyWork = Self->FindOwner(u"TPartyWork") != nullptr;
    return true;
}

namespace {
// The attendance an item of a list is, or null. The items of a list are
// nearly always of one class, so the class last met answers without the
// cast; any other class is cast as Attendance casts it.
class TAttendanceOfList
{
public:
    TAttendance* operator()(TGridItem* Item)
    {
        if (!Item)
            return nullptr;
        // The comparison is by address, not by name: at worst a class is cast once more, while two
        // different classes cannot be taken for one.
        if (const std::type_info* Type = &typeid(*Item); Type != FType) {
            TAttendance* Found = kr::OwnerCast<TAttendance>(Item);
            FType = Type;
            // Within one concrete class the attendance lies at a fixed distance from the item, so
            // the distance found by one cast serves for the next item. NoCast remembers that the
            // class is not an attendance, which spares the failed cast as well.
            FDelta = Found ? reinterpret_cast<char*>(Found) - reinterpret_cast<char*>(Item) : NoCast;
            return Found;
        }
        return FDelta == NoCast ? nullptr : reinterpret_cast<TAttendance*>(reinterpret_cast<char*>(Item) + FDelta);
    }

private:
    // The smallest value of the type, which cannot be a real distance between two parts of one
    // object.
    static constexpr std::ptrdiff_t NoCast = std::numeric_limits<std::ptrdiff_t>::min();
    const std::type_info* FType = nullptr;
    std::ptrdiff_t FDelta = NoCast;
};

// What the totals read of an attendance (see TCalcLayout).
TCalcAttendanceFigures AttListFigures(TAttendance& A)
{
    TCalcAttendanceFigures F;
    // The figures point back to the attendance without owning it, because disbursements,
    // enhancements and a new amount still go through the item.
    F.Item = &A;
    F.Amount = A.RawAmount();
    F.LumpSum = A.LumpSum();
    F.Time = A.Time();
    F.WorkAssignment = A.WorkAssignmentIndex();
    F.CounselAssignment = A.CounselAssignmentIndex();
    F.Recoverability = A.Recoverability();
    F.RateClass = A.EffectiveRateClass();
    // Asking for the disbursement list would make one for every attendance
    // without disbursements.
    F.Flags = uint8_t((A.ActuallyExcluded() ? TCalcAttendanceFigures::fExcluded : 0)
                      | (A.IsRoutine() ? TCalcAttendanceFigures::fRoutine : 0)
                      | (A.HasDisbursementList() && A.Disbursements()->Count() > 0
                             ? TCalcAttendanceFigures::fDisbursements
                             : 0));
    return F;
}
} // namespace

void TAttendanceList::QuickCalculate(TCalcSection& Section, bool FullRecalculation, int Recoverability) const
{
    // A new context for each call, since the walk inside it holds only while the bill is
    // unchanged.
    TQuickContext Context(this);
    if (!QuickContext(Context))
        return;
    // The count is read once, so the list must not grow or shrink during the walk.
    const int N = Count();
    // The figures an earlier walk kept, where it kept them, in place of
    // the items.
    TCalcLayout::Walk<TCalcAttendanceFigures>(
        Section.Run() ? Section.Run()->Layout() : nullptr, this, N, [&] { return Section.Stopped(); },
        [&](const TCalcAttendanceFigures& F) {
            QuickCalculateItem(Section, F, Context, FullRecalculation, Recoverability);
        },
        [&](auto&& Visit) {
            // The items and their disbursement lists lie apart on the heap,
            // and the walk does little with each: it waits on memory unless
            // it asks ahead, in three steps: an item's first line (its
            // class) far ahead, then, its class known, the lines of the
            // fields the walk reads, and once those are in, its
            // disbursement list.
            constexpr int ObjectsAhead = 16;
            // At i = 0 the walk asks for the first line of item 16, the fields of item 8 and the
            // disbursement list of item 4. An item thus gets its three steps 16, 8 and 4 places
            // before its turn, each having time to arrive before the next reads it.
            constexpr int ItemsAhead = 8;
            constexpr int ListsAhead = 4;
            // Two of these, so that a change of class met far ahead does not make the near
            // positions cast again.
            TAttendanceOfList AttendanceAt;
            TAttendanceOfList AttendanceAhead;
            for (int i = 0; i < N; ++i) {
                // False tells the walk that it was cut short, as opposed to the true after the
                // last item.
                if (Section.Stopped())
                    return false;
                if (i + ObjectsAhead < N)
                    __builtin_prefetch(GetItem(i + ObjectsAhead));
                if (i + ItemsAhead < N)
                    if (const TAttendance* Next = AttendanceAhead(GetItem(i + ItemsAhead)))
                        Next->PrefetchCalcFields();
                if (i + ListsAhead < N)
                    if (const TAttendance* Next = AttendanceAt(GetItem(i + ListsAhead)))
                        if (Next->HasDisbursementList())
                            // A list keeps its count in its first two lines.
                            kr::PrefetchBytes(Next->Disbursements(), 2);
                if (TAttendance* A = AttendanceAt(GetItem(i)))
                    Visit(AttListFigures(*A));
            }
            return true;
        });
}

void TAttendanceList::QuickCalculateOne(TCalcSection& Section, const TAttendance& Item, int Recoverability) const
{
    // Builds the whole context for a single attendance, so a caller with many of them does better
    // with QuickCalculate. It does not recalculate: the recorded amount counts.
    TQuickContext Context(this);
    if (QuickContext(Context))
        QuickCalculateItem(Section, AttListFigures(const_cast<TAttendance&>(Item)), Context, false, Recoverability);
}

void TAttendanceList::QuickCalculateItem(TCalcSection& Section, const TCalcAttendanceFigures& F, TQuickContext& C,
                                         bool FullRecalculation, int Recoverability) const
{
    kr::TAttendanceWalk& Walk = C.Walk;
    // Exclusion comes first and drops the item's disbursements along with it.
    if (Walk.Excluded(F))
        return;
    const int32_t CA = F.CounselAssignment;
    const int32_t WA = F.WorkAssignment;
    const bool ItemCLS = Walk.IsCLSOf(WA, CA);
    const int32_t R = F.Recoverability;
    // Legal-aid items pass whatever their recoverability. Of the others, -1 is left out; a pass
    // for 50 takes 1 and above, and a pass for 100 only 100 and above. The item's disbursements
    // are skipped with it.
    if (!ItemCLS && (R == -1 || (Recoverability == 50 && R <= 0) || (Recoverability == 100 && R < 100)))
        return;
    // The inter-partes proportion, in money form (10000 whole): R % exactly,
    // as R pounds divided by 100. A whole proportion leaves a figure as it
    // is, so it is not multiplied at all.
    const bool Whole = Recoverability != -1 || R == 100;
    // With R at 60 the proportion is 0.6, so 200.00 counts as 120.00. In a pass for 50 or 100 the
    // same item counts its full 200.00, because Whole is then true.
    const Currency P = Currency::FromRaw(int64_t(R) * (Currency::Scale / 100));
    auto Scaled = [&](Currency X) { return Whole ? X : X * P; };
    auto VatOn = [&](Currency X) { return C.VatOn(X); };
    const bool V = C.V;
    const bool Advocacy = C.Advocacy;
    // Done before the category is looked at, so the disbursements count even when the attendance
    // has neither category nor counsel and stops below.
    if (F.HasDisbursements())
        F.Item->Disbursements()->QuickCalculate(Section, Recoverability, true);
    const bool Counsel = Walk.IsCounselAt(CA);
    // The walk's kept answer serves only for the same bill; otherwise the context's own bill is
    // asked each time.
    const TCategory* Cat = C.SameBill ? Walk.Category(WA) : C.AttBill->CategoryFromWA(WA, false);
    if (!Cat && !Counsel)
        return;
    // The amount a full recalculation works out counts at once; inside
    // a run it is stored when the result reaches the main thread.
    // Excluded items were left out above, so the recorded amount is the
    // amount (asking Amount would walk the exclusion rules again).
    // The rate the amount is worked out at and a summary line sums by.
    double PerUnit = 0;
    // Found even without a recalculation, because the summary line is summed by this rate. PerUnit
    // is 0 when there are no rates or no unit.
    const bool HasUnit = Walk.UnitRateOf(WA, CA, F.RateClass, PerUnit);
    Currency M = F.RecordedAmount();
    if (FullRecalculation && C.Calculate) {
        const Currency Fresh = kr::TAttendanceWalk::CalculatedAmount(F, HasUnit, PerUnit);
        // Only a changed amount is stored, so an attendance that is already right is not written
        // to.
        if (Fresh != F.Amount) {
            if (TCalcRun* Run = Section.Run())
                Run->DeferAmount(F.Item, Fresh);
            else
                F.Item->StoreCalculatedAmount(Fresh);
        }
        // A lump sum stays the amount that counts, even though the amount worked out from the time
        // has just been stored beside it.
        if (!F.HasLumpSum())
            M = Fresh;
    }
    bool CounselCLS = false;
    bool Leader = false;
    if (Counsel)
        C.SameBill ? Walk.CounselFromCA(CA, CounselCLS, Leader) : C.Bill->CounselFromCA(CA, CounselCLS, Leader);
    // For counsel the assignment's own flag decides between legal aid and inter partes, not the
    // category of the work.
    const bool L = Counsel ? CounselCLS : (Cat && Cat->CLS());
    // Counsel and fee earners have separate rows, so the flag must agree with the kind of index
    // passed. By this point the disbursements and a new amount have already been dealt with,
    // whatever the answer.
    TCalcItem* Item = Counsel ? Section.CalcItem(CA, true) : Section.CalcItem(WA, false);
    if (!Item)
        return;
    // Beside the exact figures, what a bill of costs makes of the item (see
    // TCalcSection): its line rounded to the penny, or its share of a
    // summary line; counsel's attendances are among the bill's profit
    // costs as they are.
    Section.SetBilledVatRate(V ? C.PartVatRate : Currency());
    const int Row = C.BilledRow;
    // Both conditions are needed: timed work of a party and routine items elsewhere each keep a
    // line of their own.
    const bool Merged = C.InPartyWork && F.Routine();
    // Inline: it runs for nearly every item of a full recalculation.
    const auto Billed = [&](bool CLS, Currency Amount, bool LumpSum) __attribute__((always_inline)) {
        if (!CLS && !Whole) {
            // A share of the item: no summary line can hold it.
            Section.AddBilledExact(Row, CLS, RoundMoney(Amount));
            return;
        }
        if (!Merged)
            Section.AddBilledLine(Row, CLS, RoundMoney(Amount));
        // The summary is told of unmerged items too, with Merged false. A timed item gives its
        // rate and time and no amount, a lump sum its amount and neither of the others, so nothing
        // is counted twice.
        Section.AddBilledSummary(Row, Cat, F.RateClass, CLS, LumpSum ? 0 : PerUnit, LumpSum ? 0 : F.Time,
                                 LumpSum ? Amount : Currency(), Merged);
    };
    if (Counsel) {
        if (L) {
            // Legal-aid fees go in unscaled; the inter-partes branch below scales the net and the
            // VAT by the same proportion.
            Item->AddCounselFee(Leader, true, M, VatOn(M), V);
            Section.AddBilledExact(Row, true, M);
            Section.AddBilledCounselAttendance(true, M, V ? VatOn(M) : Currency());
        } else {
            Item->AddCounselFee(Leader, false, Scaled(M), Scaled(VatOn(M)));
            Section.IncCounselSF(F.HasLumpSum() ? Scaled(F.LumpSum) : Scaled(M), CA);
            Section.AddBilledExact(Row, false, Scaled(M));
            Section.AddBilledCounselAttendance(false, Scaled(M), Scaled(VatOn(M)));
        }
        // Counsel's attendance is complete here and must not reach the time and profit totals
        // below, which belong to fee earners.
        return;
    }
    // A lump sum adds money but no time, and has no enhancement. Legal aid is split between
    // advocacy and core; inter partes has one total.
    if (F.HasLumpSum()) {
        if (L) {
            (Advocacy ? Item->FLumpSumAdvCLSNet : Item->FLumpSumCoreCLSNet) += M;
            (Advocacy ? Item->FLumpSumAdvCLSVat : Item->FLumpSumCoreCLSVat) += VatOn(M);
        } else {
            Item->FLumpSumIPNet += Scaled(M);
            Item->FLumpSumIPVAT += Scaled(VatOn(M));
        }
        Billed(L, L ? M : Scaled(M), true);
        return;
    }
    if (L) {
        // The enhancements are the owners' as much as the item's: asked of
        // the item.
        const Currency Enh = F.Item->CumulativeEnhancementValue(M);
        Billed(true, M, false);
        // The enhancement's own line, on the rounded amount.
        if (!Enh.IsZero())
            Section.AddBilledExact(Row, true, RoundMoney(F.Item->CumulativeEnhancementValue(RoundMoney(M))));
        // The enhancement is kept in totals of its own beside the basic profit, so the two must be
        // added to get the full figure.
        Item->FTimeCLS += F.Time;
        (Advocacy ? Item->FProfitAdvCLSNet : Item->FProfitCoreCLSNet) += M;
        (Advocacy ? Item->FProfitAdvEnhCLSNet : Item->FProfitCoreEnhCLSNet) += Enh;
        // VatOn already gives zero when V is false, so this test saves work and does not change
        // the totals.
        if (V) {
            (Advocacy ? Item->FProfitAdvCLSVat : Item->FProfitCoreCLSVat) += VatOn(M);
            (Advocacy ? Item->FProfitAdvEnhCLSVat : Item->FProfitCoreEnhCLSVat) += VatOn(Enh);
        }
    } else {
        // The time goes in whole and only the money is scaled: 60 minutes at a recoverability of
        // 60 still add 60 minutes here.
        Item->FTimeIP += F.Time;
        Item->FProfitBasicIPNet += Scaled(M);
        Billed(false, Scaled(M), false);
        if (V)
            Item->FProfitBasicIPVAT += Scaled(VatOn(M));
    }
}

void TAttendanceList::QuickCalculateCB(int WorkType) const
{
    // Passes the list's figures to the bill's budget callbacks, which do the adding. Nothing is
    // done unless the bill is of all three kinds asked for below.
    auto* Self = const_cast<TAttendanceList*>(this);
    auto* Bill = dynamic_cast<TDisbursementBill*>(Self->FindOwner(u"TBill"));
    auto* AttBill = dynamic_cast<TAttendanceBill*>(Bill);
    auto* CBBill = dynamic_cast<TAttendanceListBill*>(Bill);
    if (!Bill || !AttBill || !CBBill)
        return;
    kr::TAttendanceWalk Walk(this);
    const bool SameBill = Walk.Bill() == AttBill;
    for (int i = 0; i < Count(); ++i) {
        const TAttendance* A = Attendance(i);
        if (!A || Walk.Excluded(*A))
            continue;
        // The disbursements go before the category test, as in QuickCalculateItem. Their last
        // argument depends on the attendance: -1 when its recoverability is above zero, otherwise
        // 0.
        if (A->HasDisbursementList() && A->Disbursements()->Count() > 0)
            A->Disbursements()->QuickCalculateCB(*Bill, WorkType, A->Recoverability() > 0 ? -1 : 0);
        const TCategory* Cat = SameBill ? Walk.Category(A->WorkAssignmentIndex())
                                        : AttBill->CategoryFromWA(A->WorkAssignmentIndex(), false);
        // An attendance without a category still counts when it is counsel's; with neither, only
        // its disbursements have been passed on.
        if (!Cat && !Walk.IsCounsel(*A))
            continue;
        // Legal-aid work goes in under phase 0, whatever budget phase the attendance has.
        const int32_t Phase = Walk.IsCLS(*A) ? 0 : A->BudgetPhase();
        const bool Counsel = Walk.IsCounsel(*A);
        // A lump sum has no time to price and goes in as an amount; other work goes in as its
        // equivalent time and hourly rate, so the multiplying is left to the callback.
        if (A->HasLumpSum())
            CBBill->CBCalcAmount(Phase, A->LumpSum(), WorkType, A->IsSolicitorClient(), A->TaskCode(), Counsel);
        else
            CBBill->CBCalcTime(Phase, A->TimeEquivalent(), A->EquivalentHourlyRate(), WorkType, A->IsSolicitorClient(),
                               A->TaskCode(), Counsel);
    }
}
