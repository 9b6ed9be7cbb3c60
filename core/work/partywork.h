// The work done for one party of the bill inside one part: personal
// attendances, telephone calls, letters and e-mails (long ones timed like
// attendances, standard ones counted as routine items), preparation,
// miscellaneous attendances and disbursements, a narrative, and the phase
// and task to which the party's routine items are coded. A part keeps one
// party work per party, at the party's position; the party work stores
// that position and finds its party again from it.
#pragma once

#include "core/framework/krlist.h"
#include "core/model/partyhub.h"
#include "core/model/recordeditem.h"
#include "core/work/partyenhancementline.h"
#include "core/work/attlist.h"
#include "core/work/routine.h"
#include "core/work/timedattendance.h"

#include <QtCore/QStringList>

#include <array>
#include <memory>

class TCalcSection;
class TCalculation;
class TDisbCalc;
class TDisbCostsBudgetTarget;
class TDisbursement;
class TDisbursementList;
class TParty;
class TPartyWorkList;
struct PartyWorkObj;
struct EnhObj;
struct KR2DisbBill;
struct IndiVidualEnhObj;

// The export schedules a party work adds its lists to.
class TPartyWorkSchedules
{
public:
    virtual ~TPartyWorkSchedules();
    virtual void AddWork(TkrList* List) = 0;
};

// What the conversion of version-2 party work asks of its part: a new
// procedural step (a hearing without counsel) for a party treated as
// advocacy, its lists, and removing it again.
class TPartyWorkPart
{
public:
    virtual ~TPartyWorkPart();
    virtual TGridItem* AddAdvocacyStep(const QString& Description) = 0;
    virtual TAttendanceList* StepAttendances(TGridItem* Step) const = 0;
    virtual TDisbursementList* StepDisbursements(TGridItem* Step) const = 0;
    virtual void DeleteStep(TGridItem* Step) = 0;
    // The part's party-work list.
    virtual TPartyWorkList* PartPartyWork() const = 0;
};

class TPartyWork : public TkrListItem, public TAttendancePartyWork, public TRoutinePartyWork
{
public:
    explicit TPartyWork(TGridObject* aParent = nullptr);
    ~TPartyWork() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // The thirteen lists
    TAttendanceList* Attendances() const { return FAttendances.get(); }
    TAttendanceList* LongTelephoneCalls() const { return FLongTelephoneCalls.get(); }
    TAttendanceList* LongLetters() const { return FLongLetters.get(); }
    TAttendanceList* LongEmails() const { return FLongEMails.get(); }
    TAttendanceList* LongLettersIn() const { return FLongLettersIn.get(); }
    TAttendanceList* StandardTelephoneCalls() const { return FStandardTelephoneCalls.get(); }
    TAttendanceList* StandardLetters() const { return FStandardLetters.get(); }
    TAttendanceList* StandardEmails() const { return FStandardEMails.get(); }
    TAttendanceList* StandardRLetters() const { return FStandardRLetters.get(); }
    TAttendanceList* StandardLettersIn() const { return FStandardLettersIn.get(); }
    TAttendanceList* Preparation() const { return FPreparation.get(); }
    TAttendanceList* MiscellaneousAttendances() const { return FMiscellaneousAttendances.get(); }
    TDisbursementList* Disbursements() const { return FDisbursements.get(); }
    // The twelve attendance lists in the standard order: attendances, the
    // four long lists, the five standard lists, preparation, miscellaneous.
    std::array<TAttendanceList*, 12> AttendanceLists() const;
    // The five standard routine lists (calls, letters, e-mails, routine
    // letters, letters in).
    std::array<TAttendanceList*, 5> StandardLists() const;
    // The first attendance list of that name (case ignored); never the
    // disbursements.
    TkrList* FindList(const QString& Name) const;

    // The party
    TParty* Party() const { return FParty; }
    int32_t PartyIndex() const { return FPartyIndex; }
    // Stored, then the party found again; no notification.
    void SetPartyIndex(int32_t Value);
    void ReCreateParty();
    TKRWork* WorkParty() const override;

    // Narrative, routine phase and task
    const QString& PWNarrative() const { return FPWNarrative; }
    void SetPWNarrative(const QString& Value);
    int32_t RoutinePhase() const override { return FRoutinePhase; }
    void SetRoutinePhase(int32_t Value) { FRoutinePhase = Value; }
    // The stored code, but empty when a four-letter task does not belong to
    // the routine phase's four-letter J-code.
    QString RoutineTaskCode() const override;
    const QString& StoredRoutineTaskCode() const { return FRoutineTaskCode; }
    void SetRoutineTaskCode(const QString& Value) { FRoutineTaskCode = Value; }
    void InitialiseRoutinePhase();
    int32_t DefaultPhase() const;
    // The routine phase as the phase column shows it; under budget phases
    // the costs-budget phase, or "N/A (...)" for a phase a budget lacks.
    // The setter stores without notification.
    QString RoutinePhaseStr() const;
    void SetRoutinePhaseStr(const QString& Value);
    // The name of the routine task ("Unassigned" for none).
    QString RoutineTaskStr() const;
    void SetRoutineTaskStr(const QString& Value);
    // One routine row per work assignment of the bill, in order, into List
    // (emptied first); its current item is the row of the last assignment
    // without a fee earner of its own.
    void BuildRoutinesList(TkrList& List);
    std::unique_ptr<TkrList> BuildRoutinesList();

    // Totals
    Currency TotalAmount() const;
    QString TotalAmountStr() const;
    int PadCount() const;
    // Minutes of every timed list; raises the overflow error outside 32 bits.
    int32_t TotalTime() const;
    Currency TotalVat() const;
    Currency CategoryAmount(const QString& CatName) const;
    QString CategoryAmountStr(const QString& CatName) const;
    int32_t TotalTC() const;
    int32_t TotalLO() const;
    int32_t TotalLI() const;
    int32_t TotalrLO() const;
    int32_t TotalEmail() const;
    QString TotalTCStr() const { return QString::number(TotalTC()); }
    QString TotalLOStr() const { return QString::number(TotalLO()); }
    QString TotalLIStr() const { return QString::number(TotalLI()); }
    QString TotalrLOStr() const { return QString::number(TotalrLO()); }
    QString TotalEmailStr() const { return QString::number(TotalEmail()); }

    // Contributions to the totals and to the costs budget: the attendance
    // lists in standard order, then the disbursements.
    void QuickCalculate(TCalcSection& Section, bool FullRecalculation, int Recoverability) const;
    void QuickCalculate(TCalculation&, bool) const {}
    void CBCalculate(int WorkType) const;

    // Questions over the lists (any: true at the first list that says so)
    bool HasWork(bool ExportOnly, const QString& CatName, bool CheckDisbs) const;
    bool HasWorkForAssignment(int WAIndex, bool ExportOnly) const;
    bool HasLumpSums() const;
    bool HasSamePhases(int32_t Phase) const;
    bool HasSameTasks(const QString& Task) const;
    bool HasSameActivities(const QString& Activity) const;
    bool HasSameN260Values(int32_t Value) const;
    bool HasWorkForFeeEarner(const QString& FEName, bool ExportOnly) const;
    // The disbursements first, then the attendance lists.
    bool HasCounselWork(const QString& CounselName, bool ExportOnly) const;
    bool HasProperty(TPropertyType PropertyType, bool ExportOnly) const;
    bool CategoryHasWork(const QString& CatName, bool ExportOnly, bool Schedule) const;
    bool FeeEarnerHasEmbeddedDisbs(int WAIndex) const;
    // All: the disbursements first, then the attendances' own.
    bool DisbsAreAtVatRateOf(Currency Rate) const;
    bool CounselFeesAreAtVatRateOf(Currency Rate) const;
    bool ValidateLIs() const;

    // Bulk updates
    void DeleteByWorkAssignment(int Index, bool FreeMem);
    void DeleteByCounselAssignment(int Index, bool FreeMem);
    void UpdateN260(int32_t FromValue, int32_t ToValue);
    void FixN260Sections();
    void UpdatePTA(bool DoPhase, bool DoTask, bool DoActivity, int32_t FromPhase, int32_t ToPhase,
                   const QString& FromTask, const QString& ToTask, const QString& FromActivity,
                   const QString& ToActivity);
    void UnassignPhase(int32_t Phase);
    void NegateRoutines();
    void ReassignWorkAssignment(int OldIndex, int NewIndex, bool Counsel, bool Decrement);
    void ReassignEmissionsPhases(bool FirstRun);
    void UpdateEmbeddedDisbs(int WAIndex, TClaimType CT);
    void ConvertToCLSorIP(TClaimType CT);
    void MarkDisbsAssessedAsDrawn(bool Overwrite);
    void ExcludeEstimated() override;
    void CalcAssessedCounsel() const;
    void CalcAssessedDisbs(TDisbCalc& Calc, TGridObject* Part) const;
    void CalcTimeByTask(TGridObject* Bill, bool WithRoutines) const;
    void SortAttendancesByDate();
    // The bill splits the standard routine items across budget phases (or
    // tasks) by its percentages; nothing for an object that is no bill.
    void SplitRoutinesByPercentage(TGridObject* Bill);
    // The disbursements first, then the attendance lists.
    void AddGlobalExperts(TDisbCostsBudgetTarget* Schedules);
    // The routine items take the phase of the party (the party's phase
    // changed).
    void ResetRoutinePhase();

    // Searches: each list gets the prefix (with the party's description)
    // and its own suffix.
    QString SearchPrefix(const QString& Prefix) const;
    // The texts the attendance lists of a search get, in standard order.
    QStringList SearchLocations(const QString& Prefix, bool LongMiscSuffix, bool CapitalStandard) const;
    // The data checks over the lists: each item found gets its location
    // and joins Result.
    void SearchForEstimatedTime(QList<TAttendance*>& Result, const QString& Prefix) const;
    void SearchForBlankTime(QList<TAttendance*>& Result, const QString& Prefix) const;
    void SearchForExcludedAtts(QList<TAttendance*>& Result, const QString& Prefix) const;
    void SearchForConflictingLAActivities(QList<TAttendance*>& Result, const QString& Prefix) const;
    void SearchForUnassignedPhaseAtts(QList<TAttendance*>& Result, const QString& Prefix,
                                      const TkrList* ContingentPhases) const;
    void SearchForUnassignedTaskAtts(QList<TAttendance*>& Result, const QString& Prefix) const;
    void SearchForUnassignedActivityAtts(QList<TAttendance*>& Result, const QString& Prefix) const;
    // The party work's own disbursements come last, except for the
    // excluded ones, which come first.
    void SearchForBlankDisbs(QList<TDisbursement*>& Result, const QString& Prefix) const;
    void SearchForExcludedDisbs(QList<TDisbursement*>& Result, const QString& Prefix) const;
    void SearchForUnassignedPhaseDisbs(QList<TDisbursement*>& Result, const QString& Prefix,
                                       const TkrList* ContingentPhases) const;
    void SearchForUnassignedTaskDisbs(QList<TDisbursement*>& Result, const QString& Prefix) const;
    void SearchForUnassignedExpenseDisbs(QList<TDisbursement*>& Result, const QString& Prefix) const;

    // Copying, merging, persistence
    void Assign(const TGridItem* Source) override;
    void AssignEx(const TPartyWork* Source, bool CreateContingentPhases);
    void Merge(TGridItem* Ob) override;
    bool GetChildDrawAttention() const override;
    void ScanStr() override;
    void ItemAdded() override;
    void FindReplace(const QString& Find, const QString& Replace, TFindReplaceOptions& Options) override;
    QString DataString(int ColType, bool IsActive, bool Raw) override;
    void PropertyIndices(TPropertyIndexArray& ImageArray) override;
    void XMLTransfer(bool ToXML, TXmlNode Node) override;
    void LoadFromStream(kr::ByteStream& FS, uint16_t Version) override;

    // What its attendances ask
    bool HasParty() const override;
    TPartyN260Section PartyN260Section() const override;
    QString PartyActivityCode() const override;
    QString PartyLAActivity() const override;
    bool PartyExcluded() const override;

    // What its routine rows ask: the standard list of a kind (rcTC, rcLO,
    // rcLI, rcRLO, rcEmail; null for another class).
    TAttendanceList* StandardList(TRateClass Kind) const;
    int GetRoutineCount(TRateClass Kind, int WA) const override;
    int GetRoutineCountExp(TRateClass Kind, int WA) const override;
    void SetRoutineCount(TRateClass Kind, int WA, int Value) override;
    int SetRoutinePhaseCount(TRateClass Kind, int WA, int Value, int32_t Phase, const QString& TCode) override;
    int SetRoutineTaskActivityCount(TRateClass Kind, int WA, int Value, int32_t Phase, const QString& TskCode,
                                    const QString& ActCode) override;
    QString RoutineActivityCode() const override;
    bool RoutinePartyExcluded() const override { return PartyExcluded(); }
    bool RoutineCountsInPart(int PartIndex, int WA, int32_t Counts[5]) const override;
    int RoutinePartCount() const override;

    // The party's level of the enhancement chain, then the part's (only
    // when the party's level counts); nothing without a party.
    void AttendanceCumulativeEnhancement(TRateClass RC, int WA, const TkrDate* Date, Currency& Normal, Currency& Overridden,
                                         bool& OverriddenOnly) const override;
    // The part's composition, then the party's.
    QString AttendanceEnhancementComposition(TRateClass RC, int WA, const TkrDate* Date) const override;
    // The party's record (without a party none), then the part's levels.
    void AttendanceEnhancementBreakdown(TRateClass RC, int WA, const TkrDate* Date, TEnhancementBreakdowns& Levels,
                                        TPeriodicBreakdownList* Periodic, QString& FEText,
                                        bool& OverriddenOnly, bool& ExcludedAll) const override;
    // Only for a bill line, and only when the party's enhancement counts
    // for the rate class: the party's overridden amount (OverriddenOnly) or
    // its normal amount goes into the line, then the part's hook. Nothing
    // without a party.
    void EnhancementBreakdownEx(TkrObj* Item, TkrObj* Ob, TRateClass RC, const QString& FEStr,
                                bool OverriddenOnly) const override;
    // The lists, when the party exists and exports.
    void AddExportingWork(TPartyWorkSchedules* Schedules) const;

    // Converts the version-2 party work at the same position of the part.
    // Messages go to Errors; Enhancements null converts none.
    void ConvertKR2File(const KR2DisbBill& Bill, const EnhObj& BillEnhancement, const PartyWorkObj& Source,
                        QStringList& Errors, QStringList& Warnings, const QList<IndiVidualEnhObj>* Enhancements);

private:
    // A column of the work-for-all-parts view: the sum over the party
    // works at this position in every part of the current bill.
    QString AllPartsDataString(int ColType) const;
    // Moves the undated routine items without lump sums of From to To.
    void MoveRoutineItems(TAttendanceList& From, TAttendanceList& To);
    std::array<TkrList*, 13> AllLists() const;

    std::unique_ptr<TAttendanceList> FLongTelephoneCalls;
    std::unique_ptr<TAttendanceList> FAttendances;
    std::unique_ptr<TAttendanceList> FMiscellaneousAttendances;
    std::unique_ptr<TDisbursementList> FDisbursements;
    TParty* FParty = nullptr;
    int32_t FPartyIndex = 0;
    std::unique_ptr<TAttendanceList> FLongLetters;
    std::unique_ptr<TAttendanceList> FPreparation;
    std::unique_ptr<TAttendanceList> FLongLettersIn;
    std::unique_ptr<TAttendanceList> FLongEMails;
    QString FPWNarrative;
    int32_t FRoutinePhase = -1;
    QString FRoutineTaskCode;
    std::unique_ptr<TAttendanceList> FStandardLetters;
    std::unique_ptr<TAttendanceList> FStandardLettersIn;
    std::unique_ptr<TAttendanceList> FStandardEMails;
    std::unique_ptr<TAttendanceList> FStandardRLetters;
    std::unique_ptr<TAttendanceList> FStandardTelephoneCalls;
};

// A part's party work: one per party of the bill, at the party's position.
class TPartyWorkList : public TkrDataList
{
public:
    TPartyWorkList(TGridObject* AParent, TkrDataType ListDataType, bool OwnsObjects);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    TPartyWork* PartyWork(int Index) const;
    bool UpdatingLists() const { return FUpdatingLists; }
    void SetUpdatingLists(bool Value) { FUpdatingLists = Value; }
    // Outside UpdatingLists the party of that position becomes current in
    // every part and in the bill's parties.
    void SetCurrentItemIndex(int Value) override;
    // Each party work gets its position as party index.
    void StorePartyIndices();
    // Party work with work is paired by its party's description (the party
    // created in this bill when missing).
    void AssignEx(const TPartyWorkList* Source, bool CreateContingentPhases);
    // Party work placed in the party section, or after documents or
    // travelling (FloatingWorkDone), or elsewhere in the bill (Floating
    // NonWorkDone); never parties placed nowhere.
    Currency TotalAmount(bool FloatingWorkDone, bool FloatingNonWorkDone) const;

private:
    bool FUpdatingLists = false;
};

// Makes the data classes of this folder (and of the model below) known.
void RegisterWorkClasses();
