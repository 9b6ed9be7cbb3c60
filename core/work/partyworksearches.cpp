// Party work's questions, searches and bulk changes over its thirteen
// lists: which lists take part, in which order, how their answers combine,
// and the location texts the searches hand down.

#include "core/work/partywork.h"

#include "core/model/party.h"
#include "core/model/workhub.h"
#include "core/work/attendance.h"
#include "core/work/disbursement.h"
#include "core/work/disbursementlist.h"

// Questions

bool TPartyWork::HasWorkForFeeEarner(const QString& FEName, bool ExportOnly) const
{
    // The first list with such work ends the search. Disbursements are not asked, so a party work
    // with disbursements alone answers false.
    for (TAttendanceList* List : AttendanceLists())
        if (List->HasWorkForFeeEarner(FEName, ExportOnly))
            return true;
    return false;
}

bool TPartyWork::HasCounselWork(const QString& CounselName, bool ExportOnly) const
{
    if (FDisbursements->HasCounselWork(CounselName, ExportOnly))
        return true;
    for (TAttendanceList* List : AttendanceLists())
        if (List->HasCounselWork(CounselName, ExportOnly))
            return true;
    return false;
}

bool TPartyWork::HasProperty(TPropertyType PropertyType, bool ExportOnly) const
{
    // The question goes to all thirteen lists through their common base class, disbursements
    // included, whereas the fee earner and category questions leave those out.
    for (TkrList* List : AllLists())
        if (auto* Data = dynamic_cast<TkrDataList*>(List); Data && Data->HasProperty(PropertyType, ExportOnly))
            return true;
    return false;
}

bool TPartyWork::CategoryHasWork(const QString& CatName, bool ExportOnly, bool Schedule) const
{
    for (TAttendanceList* List : AttendanceLists())
        if (List->HasCategoryWork(CatName, -1, ExportOnly, Schedule))
            return true;
    return false;
}

bool TPartyWork::FeeEarnerHasEmbeddedDisbs(int WAIndex) const
{
    // Embedded disbursements belong to attendances, so the party work's own list has no part in
    // this.
    for (TAttendanceList* List : AttendanceLists())
        if (List->FeeEarnerHasEmbeddedDisbs(WAIndex))
            return true;
    return false;
}

bool TPartyWork::DisbsAreAtVatRateOf(Currency Rate) const
{
    // One list that says no settles it; true needs the agreement of the disbursements and all
    // twelve attendance lists.
    if (!FDisbursements->DisbsAreAtVatRateOf(Rate))
        return false;
    for (TAttendanceList* List : AttendanceLists())
        if (!List->DisbsAreAtVatRateOf(Rate))
            return false;
    return true;
}

bool TPartyWork::CounselFeesAreAtVatRateOf(Currency Rate) const
{
    if (!FDisbursements->CounselFeesAreAtVatRateOf(Rate))
        return false;
    for (TAttendanceList* List : AttendanceLists())
        if (!List->CounselFeesAreAtVatRateOf(Rate))
            return false;
    return true;
}

bool TPartyWork::ValidateLIs() const
{
    // Stops at the first list that fails, so the lists after it are not checked in that call.
    for (TAttendanceList* List : AttendanceLists())
        if (!List->ValidateLIs())
            return false;
    return true;
}

// Bulk changes

void TPartyWork::ReassignWorkAssignment(int OldIndex, int NewIndex, bool Counsel, bool Decrement)
{
    // Counsel tells which kind of assignment the two indices refer to. The attendance lists are
    // told in both cases, the disbursements only for counsel, as their method deals with counsel
    // assignments alone.
    for (TAttendanceList* List : AttendanceLists())
        List->ReassignWorkAssignment(OldIndex, NewIndex, Counsel, Decrement);
    if (Counsel)
        FDisbursements->ReassignCounselAssignment(OldIndex, NewIndex, Decrement);
}

void TPartyWork::ReassignEmissionsPhases(bool FirstRun)
{
    for (TAttendanceList* List : AttendanceLists())
        List->ReassignEmissionsPhases(FirstRun);
    FDisbursements->ReassignEmissionsPhases(FirstRun);
}

void TPartyWork::UpdateEmbeddedDisbs(int WAIndex, TClaimType CT)
{
    for (TAttendanceList* List : AttendanceLists())
        List->UpdateEmbeddedDisbs(WAIndex, CT);
}

void TPartyWork::ConvertToCLSorIP(TClaimType CT)
{
    for (TAttendanceList* List : AttendanceLists())
        List->ConvertToCLSorIP(CT);
    FDisbursements->ConvertToCLSorIP(CT);
}

void TPartyWork::MarkDisbsAssessedAsDrawn(bool Overwrite)
{
    for (TAttendanceList* List : AttendanceLists())
        List->MarkDisbsAssessedAsDrawn(Overwrite);
    FDisbursements->MarkDisbsAssessedAsDrawn(Overwrite);
}

void TPartyWork::ExcludeEstimated()
{
    // Goes through the base class so that one loop reaches attendances and disbursements alike; a
    // list of another class would be passed over.
    for (TkrList* List : AllLists())
        if (auto* Data = dynamic_cast<TkrDataList*>(List))
            Data->ExcludeEstimated();
}

void TPartyWork::CalcAssessedCounsel() const
{
    for (TAttendanceList* List : AttendanceLists())
        List->CalcAssessedCounsel();
    FDisbursements->CalcAssessedCounsel();
}

void TPartyWork::CalcAssessedDisbs(TDisbCalc& Calc, TGridObject* Part) const
{
    // One Calc is passed by reference through all thirteen lists, the attendances' disbursements
    // before the party work's own.
    for (TAttendanceList* List : AttendanceLists())
        List->CalcAssessedDisbs(Calc, Part);
    FDisbursements->CalcAssessedDisbs(Calc, Part);
}

void TPartyWork::CalcTimeByTask(TGridObject* Bill, bool WithRoutines) const
{
    // The standard lists get the call even when WithRoutines is false; what the flag changes is
    // left to each list.
    for (TAttendanceList* List : AttendanceLists())
        List->CalcTimeByTask(Bill, WithRoutines);
}

void TPartyWork::SortAttendancesByDate()
{
    for (TAttendanceList* List : AttendanceLists())
        List->SortByDate();
}

void TPartyWork::SplitRoutinesByPercentage(TGridObject* Bill)
{
    // Two tests are needed: the cast finds the splitting interface, and the class check keeps out
    // an object that offers it without being a bill. A null Bill fails the cast, so the class
    // check is not reached with a null pointer.
    auto* Target = dynamic_cast<TAttendanceListBill*>(Bill);
    if (!Target || !Bill->ClassType().InheritsFrom(u"TBill"))
        return;
    const bool ByPhase = WorkUI->UsingBudgetPhases();
    // Only the standard lists, in an order of their own: letters in come third here, whereas
    // StandardLists puts them last.
    for (TAttendanceList* List : {FStandardTelephoneCalls.get(), FStandardLetters.get(), FStandardLettersIn.get(),
                                  FStandardEMails.get(), FStandardRLetters.get()}) {
        if (ByPhase)
            Target->DoSplitRoutinesByPercentagePhase(*List);
        else
            Target->DoSplitRoutinesByPercentageTask(*List);
    }
}

void TPartyWork::AddGlobalExperts(TDisbCostsBudgetTarget* Schedules)
{
    // Disbursements go first, so the target receives the party work's own experts before those in
    // the attendances.
    FDisbursements->AddGlobalExperts(Schedules);
    for (TAttendanceList* List : AttendanceLists())
        List->AddGlobalExperts(Schedules);
}

// Searches: the attendance lists in standard order, each with its own
// location; the disbursements with the party's prefix alone.

namespace {

// Pairs list i with text i, so AttendanceLists and SearchLocations must keep the same order and
// length: 0 is attendances, 1 to 4 the long lists, 5 to 9 the standard ones, 10 preparation and 11
// miscellaneous. A list added or moved in only one of them gives items the wrong location or an
// index past the end. LongMisc and Capital shape the texts, not the choice of lists.
template <class Search>
void PWSearchesEach(const TPartyWork& PW, const QString& Prefix, bool LongMisc, bool Capital, Search Run)
{
    const auto Lists = PW.AttendanceLists();
    const QStringList Locations = PW.SearchLocations(Prefix, LongMisc, Capital);
    for (size_t i = 0; i < Lists.size(); ++i)
        Run(*Lists[i], Locations[static_cast<qsizetype>(i)]);
}

} // namespace

void TPartyWork::SearchForEstimatedTime(QList<TAttendance*>& Result, const QString& Prefix) const
{
    // Result is not emptied here, so findings join whatever the caller already has, in the
    // standard order of the lists.
    PWSearchesEach(*this, Prefix, false, false,
                   [&](TAttendanceList& L, const QString& Loc) { L.SearchForEstimatedTime(Result, Loc); });
}

void TPartyWork::SearchForBlankTime(QList<TAttendance*>& Result, const QString& Prefix) const
{
    PWSearchesEach(*this, Prefix, false, false,
                   [&](TAttendanceList& L, const QString& Loc) { L.SearchForBlankTime(Result, Loc); });
}

void TPartyWork::SearchForExcludedAtts(QList<TAttendance*>& Result, const QString& Prefix) const
{
    PWSearchesEach(*this, Prefix, false, false,
                   [&](TAttendanceList& L, const QString& Loc) { L.SearchForExcludedAtts(Result, Loc); });
}

void TPartyWork::SearchForConflictingLAActivities(QList<TAttendance*>& Result, const QString& Prefix) const
{
    PWSearchesEach(*this, Prefix, false, false,
                   [&](TAttendanceList& L, const QString& Loc) { L.SearchForConflictingLAActivities(Result, Loc); });
}

void TPartyWork::SearchForUnassignedPhaseAtts(QList<TAttendance*>& Result, const QString& Prefix,
                                              const TkrList* ContingentPhases) const
{
    // The searches for missing codes ask for the long miscellaneous suffix, unlike the time and
    // exclusion searches above. ContingentPhases is only passed on.
    PWSearchesEach(*this, Prefix, true, false, [&](TAttendanceList& L, const QString& Loc) {
        L.SearchForUnassignedPhaseAtts(Result, Loc, ContingentPhases);
    });
}

void TPartyWork::SearchForUnassignedTaskAtts(QList<TAttendance*>& Result, const QString& Prefix) const
{
    PWSearchesEach(*this, Prefix, true, false,
                   [&](TAttendanceList& L, const QString& Loc) { L.SearchForUnassignedTaskAtts(Result, Loc); });
}

void TPartyWork::SearchForUnassignedActivityAtts(QList<TAttendance*>& Result, const QString& Prefix) const
{
    PWSearchesEach(*this, Prefix, true, false,
                   [&](TAttendanceList& L, const QString& Loc) { L.SearchForUnassignedActivityAtts(Result, Loc); });
}

void TPartyWork::SearchForBlankDisbs(QList<TDisbursement*>& Result, const QString& Prefix) const
{
    // These are the disbursements inside attendances, located by list; the party work's own follow
    // with the party's prefix and no list suffix.
    PWSearchesEach(*this, Prefix, true, false,
                   [&](TAttendanceList& L, const QString& Loc) { L.SearchForBlankDisbs(Result, Loc); });
    FDisbursements->SearchForBlankDisbs(Result, SearchPrefix(Prefix));
}

void TPartyWork::SearchForExcludedDisbs(QList<TDisbursement*>& Result, const QString& Prefix) const
{
    // The other disbursement searches put the party work's own last; swapping the two calls would
    // change the order of Result.
    FDisbursements->SearchForExcludedDisbs(Result, SearchPrefix(Prefix));
    PWSearchesEach(*this, Prefix, false, false,
                   [&](TAttendanceList& L, const QString& Loc) { L.SearchForExcludedDisbs(Result, Loc); });
}

void TPartyWork::SearchForUnassignedPhaseDisbs(QList<TDisbursement*>& Result, const QString& Prefix,
                                               const TkrList* ContingentPhases) const
{
    // Both flags are set here, as in the task and expense searches below, so the standard lists
    // get their capitalised text as well as miscellaneous its long one.
    PWSearchesEach(*this, Prefix, true, true, [&](TAttendanceList& L, const QString& Loc) {
        L.SearchForUnassignedPhaseDisbs(Result, Loc, ContingentPhases);
    });
    FDisbursements->SearchForUnassignedPhaseDisbs(Result, SearchPrefix(Prefix));
}

void TPartyWork::SearchForUnassignedTaskDisbs(QList<TDisbursement*>& Result, const QString& Prefix) const
{
    PWSearchesEach(*this, Prefix, true, true,
                   [&](TAttendanceList& L, const QString& Loc) { L.SearchForUnassignedTaskDisbs(Result, Loc); });
    FDisbursements->SearchForUnassignedTaskDisbs(Result, SearchPrefix(Prefix));
}

void TPartyWork::SearchForUnassignedExpenseDisbs(QList<TDisbursement*>& Result, const QString& Prefix) const
{
    PWSearchesEach(*this, Prefix, true, true,
                   [&](TAttendanceList& L, const QString& Loc) { L.SearchForUnassignedExpenseDisbs(Result, Loc); });
    // The party work's own list does not pass through PWSearchesEach, so the party's description
    // has to be added to the prefix here.
    FDisbursements->SearchForUnassignedExpenseDisbs(Result, SearchPrefix(Prefix));
}
