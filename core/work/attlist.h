// The typed list of attendances that every holder of timed work uses: a
// part's documents, the lists of a party work, a procedural step's
// attendances, the costs of assessment, the bill's gathered lists. Besides
// storage it gives the totals that grids, labels and exports show, the
// counts of routine items per work assignment with the operations that
// raise or lower them (adding, shortening or deleting the undated standard
// routine items of a party work's five standard lists), the list's
// contributions to the totals and to the costs budget, bulk recodings and
// the check searches of the export.
//
// Threads: QuickCalculate runs on the totals thread and QuickCalculateCB on
// the budget thread; neither locks. The count operations run on the main
// thread and change the list through Add and Delete, which stop the totals
// first.
#pragma once

#include "core/framework/currency.h"
#include "core/framework/krlist.h"
#include "core/model/autocoding.h"
#include "core/work/disbursementlist.h"

#include <QtCore/QList>

#include <cstdint>

class TAttendance;
class TCategoryRateClasses;
struct TCalcAttendanceFigures;
class TCalcSection;
class TCalculation;
class TDisbCalc;
class TDisbCostsBudgetTarget;
class TDisbursement;
class TAttendanceList;

// How a list is totalled (copied with the list, not used otherwise).
enum TkrListCalculation : uint8_t { lcIndividual = 0, lcCategory = 1, lcFeeEarner = 2, lcRatesClass = 3 };

// What an attendance list asks of its bill beyond what its items ask: the
// costs-budget totals and the per-task time. The defaults keep nothing.
class TAttendanceListBill
{
public:
    virtual ~TAttendanceListBill();
    // Counsel: the work is counsel's, which the budget totals apart.
    virtual void CBCalcAmount(int32_t Phase, Currency Amount, int WorkType, bool SolicitorClient,
                              const QString& TaskCode, bool Counsel);
    virtual void CBCalcTime(int32_t Phase, int32_t Minutes, Currency HourlyRate, int WorkType, bool SolicitorClient,
                            const QString& TaskCode, bool Counsel);
    // Adds the time to the bill's total of the task (ignoring case); the
    // default keeps no task totals.
    virtual void StoreTimeByTask(int32_t Time, const QString& TaskCode);
    // Split the routine items of a standard routine list across the budget
    // phases / the tasks by the bill's percentages; by default nothing.
    virtual void DoSplitRoutinesByPercentagePhase(TAttendanceList& List);
    virtual void DoSplitRoutinesByPercentageTask(TAttendanceList& List);
};

// What an attendance list asks of the procedural step that holds it.
class TAttendanceListStep
{
public:
    virtual ~TAttendanceListStep();
    // A hearing with a solicitor advocate or an advocates' meeting.
    virtual bool IsAdvocacy() const = 0;
};

class TAttendanceList : public TkrDataList
{
public:
    TAttendanceList(TGridObject* AParent, TkrDataType ListDataType, bool OwnsObjects);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    TAttendance* Attendance(int Index) const;
    TkrListCalculation CalcType() const { return FCalcType; }
    void SetCalcType(TkrListCalculation Value) { FCalcType = Value; }
    // Set on lists that only gather items of other lists: Add gives the
    // added item no party-work defaults.
    bool DontCheck() const { return FDontCheck; }
    void SetDontCheck(bool Value) { FDontCheck = Value; }
    // The list is one of a party work's.
    bool IsPartyList() const;

    // List protocol
    // Inside a party work whose party is set, an added attendance takes the
    // legal-aid activity of its list (the routine ones) or of the party.
    TGridItem* Add(TGridItem* Obj, int Index) override;
    using TkrDataList::Add;
    void Assign(TGridList* Source, TAssignList ListAssign) override;
    // New items of the source's, each copied for this bill (inside a bill).
    void AssignEx(const TAttendanceList* Source, bool CreateContingentPhases);
    // The inherited clean-up, then blank items go.
    void CleanUp() override;
    void FindReplace(const QString& Find, const QString& Replace, TFindReplaceOptions& Options) override;

    // Totals (sums that leave 32 bits raise "Integer overflow")
    // Minutes of the items that are neither routine nor lump sums.
    int32_t TotalTime() const;
    QString TotalTimeStr() const;
    // The counts of routine items without a lump sum.
    int32_t TotalItems() const;
    QString TotalItemsStr() const;
    Currency TotalLumpSum() const;
    QString TotalLumpSumStr() const;
    Currency TotalAmount() const;
    QString TotalAmountStr() const;
    QString RawAmountStr() const { return TotalAmountStr(); }
    Currency TotalAmountRecorded() const;
    // The VAT of the part on the summed amount (0 outside a part).
    Currency TotalVat() const;
    // Embedded disbursements of the items not excluded.
    Currency TotalDisbs() const;
    Currency TotalDisbsVat() const;
    int TotalDisbsCount() const;
    QString TotalDisbsStr() const;
    QString TotalRecordedStr(bool SingleLine) const;
    QString TotalRoutineRecordedStr(bool SingleLine) const;
    int PadCount() const;
    QString TotalAmountRecordedStr() const;
    QString TotalVatStr() const;
    // Over the bill's legal-aid (CLS) or other (IP) categories: the sums of
    // their category amounts, and the part's VAT on them (0 outside a bill).
    Currency TotalAmountCLS() const;
    Currency TotalAmountIP() const;
    Currency TotalVatCLS() const;
    Currency TotalVatIP() const;
    // Embedded disbursements of the items not excluded: counsel's fees and
    // the rest.
    Currency CounselAmount() const;
    Currency CounselVat() const;
    Currency NonCounselTotalAmount() const;
    Currency NonCounselVat() const;

    // Categories (by schedule category with Schedule)
    Currency CategoryAmount(const QString& CatName, int RateClass, bool Schedule) const;
    int32_t CategoryTime(const QString& CatName, int RateClass, bool Schedule) const;
    int CategoryCount(const QString& CatName, bool ExportOnly, bool Schedule) const;
    int CategoryRCCount(const QString& CatName, int RateClass, bool ExportOnly, bool Schedule) const;
    // Whether CategoryRCCount (RateClass -1: CategoryCount) is above 0.
    bool HasCategoryWork(const QString& CatName, int RateClass, bool ExportOnly, bool Schedule) const;
    // The rate classes (bit n for class n) of the category's work, read in
    // one pass: HasCategoryWork of each class at once.
    uint32_t CategoryWorkRateClasses(const QString& CatName, bool ExportOnly, bool Schedule) const;
    // The same for every category at once, added to Into.
    void AddCategoriesWorkRateClasses(TCategoryRateClasses& Into, bool ExportOnly, bool Schedule) const;
    QString CategoryAmountStr(const QString& CatName, int RateClass, bool Schedule) const;
    QString CategoryTimeStr(const QString& CatName, int RateClass, bool Schedule) const;
    QString CategoryCountStr(const QString& CatName, bool ExportOnly, bool Schedule) const;
    // How many different rate classes the category's items have.
    int RatesClassCount(const QString& CatName, bool Schedule) const;
    int ExportCategoryCount(const QString& CatName) const;

    // Counsel
    int CounselRCCount(const QString& CounselName, int RateClass, bool ExportOnly) const;
    // Runs only while Result is false; counsel's work of the class, or for
    // preparation the embedded counsel's fees, set it.
    void CounselHasWorkRC(bool& Result, const QString& CounselName, int RateClass, bool ExportOnly) const;
    bool HasCounselWork(const QString& CounselName, bool Exporting) const;

    // Questions
    bool HasWork(bool Exporting, const QString& CatName) const;
    bool HasWorkForFeeEarner(const QString& FEName, bool Exporting) const;
    bool HasWorkForAssignment(int WAIndex, bool Exporting) const;
    bool HasLumpSums() const;
    bool HasSamePhases(int32_t Phase) const;
    bool HasSameTasks(const QString& Task) const;
    bool HasSameActivities(const QString& Activity) const;
    bool HasSameN260PartyValues(int32_t Value) const;
    bool HasBudgetLumpSums(bool ExportOnly) const;
    bool FeeEarnerHasEmbeddedDisbs(int WAIndex) const;
    bool HasCLSorIPDisbursements(bool CLS, bool Exporting) const;
    // ctIP or ctCLS when only that funding is seen among the exporting
    // items and their disbursements; ctAll for both or none.
    TClaimType IncludedWorkIs() const;
    bool DisbsAreAtVatRateOf(Currency Rate) const;
    bool CounselFeesAreAtVatRateOf(Currency Rate) const;
    bool ValidateLIs() const;

    // Bulk updates
    void DeleteByWorkAssignment(int Index, bool FreeMem);
    void DeleteByCounselAssignment(int Index, bool FreeMem);
    void ReassignWorkAssignment(int OldIndex, int NewIndex, bool Counsel, bool Decrement);
    void UnassignPhase(int32_t Phase);
    void UpdatePTA(bool DoPhase, bool DoTask, bool DoActivity, int32_t FromPhase, int32_t ToPhase,
                   const QString& FromTask, const QString& ToTask, const QString& FromActivity,
                   const QString& ToActivity);
    void UpdatePartyN260(int32_t From, int32_t To);
    // Routine items with a blank date are deleted.
    void DeleteUndatedRoutines();
    // Items dated before Date (DeletePrior) or on or after it go.
    void DeleteByDate(double Date, bool DeletePrior);
    // The embedded disbursements of the assignment's items are converted.
    void UpdateEmbeddedDisbs(int WA, TClaimType CT);
    // Passed to every item's embedded disbursements.
    void ConvertToCLSorIP(TClaimType CT);
    void ConvertCounselFees();
    void MarkDisbsAssessedAsDrawn(bool Overwrite);
    void CalcAssessedCounsel() const;
    void CalcAssessedDisbs(TDisbCalc& Calc, TGridObject* Part) const;
    void AddGlobalExperts(TDisbCostsBudgetTarget* Schedules);
    // Each item's own coding operation.
    void ApplyAutoCodes(TReplaceCode Replace, bool& NewCode, bool& NewInfo);
    void ApplyAutoPTA(TReplaceCode Replace, bool NoPhaseConflicts);
    void ReassignEmissionsPhases(bool FirstRun);
    // Each item's time by its task into the bill's task totals (routine
    // items only WithRoutines).
    void CalcTimeByTask(TGridObject* Bill, bool WithRoutines) const;
    // By day of the sort date, time of day ignored; items of a day keep
    // their order.
    void SortByDate();
    // Undated items take the date before them; the routine items of a
    // standard list sort first.
    void CalculateSortDates();

    // Check searches: the items found get the location and join Result.
    void SearchForBlankTime(QList<TAttendance*>& Result, const QString& Location) const;
    void SearchForEstimatedTime(QList<TAttendance*>& Result, const QString& Location) const;
    void SearchForExcludedAtts(QList<TAttendance*>& Result, const QString& Location) const;
    void SearchForConflictingLAActivities(QList<TAttendance*>& Result, const QString& Location) const;
    // The contingent phases are not consulted.
    void SearchForUnassignedPhaseAtts(QList<TAttendance*>& Result, const QString& Location,
                                      const TkrList* ContingentPhases) const;
    void SearchForUnassignedTaskAtts(QList<TAttendance*>& Result, const QString& Location) const;
    void SearchForUnassignedActivityAtts(QList<TAttendance*>& Result, const QString& Location) const;
    // The embedded disbursements' searches.
    void SearchForBlankDisbs(QList<TDisbursement*>& Result, const QString& Location) const;
    void SearchForExcludedDisbs(QList<TDisbursement*>& Result, const QString& Location) const;
    void SearchForUnassignedTaskDisbs(QList<TDisbursement*>& Result, const QString& Location) const;
    void SearchForUnassignedExpenseDisbs(QList<TDisbursement*>& Result, const QString& Location) const;
    void SearchForUnassignedPhaseDisbs(QList<TDisbursement*>& Result, const QString& Location,
                                       const TkrList* ContingentPhases) const;

    // Routine counts of one work assignment (-1: any) in a standard list
    int32_t GetRoutineCount(int WA) const;
    int32_t GetRoutineCountExp(int WA) const;
    int32_t GetRoutinePhaseCount(int WA, int32_t Phase) const;
    int32_t GetRoutineTaskActivityCount(int WA, const QString& Task, const QString& Activity) const;
    // The standard routine items of the assignment grow, shrink or go to
    // reach Value: 1 set, -1 fewer removed than asked, 0 nothing done.
    int SetRoutineCount(int WA, int32_t Value);
    int SetRoutinePhaseCount(int WA, int32_t Value, int32_t Phase, bool Relative, const QString& Task);
    int SetRoutineTaskActivityCount(int WA, int32_t Value, int32_t Phase, const QString& Task,
                                    const QString& Activity, bool Relative);

    // Contributions to the totals (recoverability mode R: 50 and 100 leave
    // out less recoverable inter-partes work, -1 scales it) and to the
    // costs budget.
    void QuickCalculate(TCalcSection& Section, bool FullRecalculation, int Recoverability) const;
    void QuickCalculate(TCalculation&) const {}
    void QuickCalculateCB(int WorkType) const;
    // The contribution of one item of the list alone, as QuickCalculate
    // adds it without a full recalculation, so that an edit of that item
    // can be taken out of a section and put back in.
    void QuickCalculateOne(TCalcSection& Section, const TAttendance& Item, int Recoverability) const;

private:
    struct TQuickContext;
    // The list's owners and switches, found once for a walk; false when the
    // list lies outside a bill's part and adds nothing.
    bool QuickContext(TQuickContext& Context) const;
    // One item's contribution, from its figures (see TCalcLayout).
    void QuickCalculateItem(TCalcSection& Section, const TCalcAttendanceFigures& F, TQuickContext& Context,
                            bool FullRecalculation, int Recoverability) const;
    // The items of the category CatName (and of RateClass unless -1), only
    // those exported if ExportOnly; FirstOnly stops at the first.
    int CountCategoryWork(const QString& CatName, int RateClass, bool ExportOnly, bool Schedule,
                          bool FirstOnly) const;
    int SetRoutineCountFor(int WA, int32_t Value, int32_t Phase, bool Relative, const QString& Task,
                           const QString& Activity, bool ByActivity);

    TkrListCalculation FCalcType = lcIndividual;
    bool FDontCheck = false;
};

namespace kr {
// A + B; a sum outside 32 bits raises EkrException "Integer overflow" with
// What in its details, before anything is stored.
int32_t CheckedAdd32(int32_t A, int32_t B, const QString& What);
} // namespace kr
