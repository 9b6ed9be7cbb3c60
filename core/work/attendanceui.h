// What attendances and routine rows need of the command hub and its
// windows beyond the change notifications: the suspension of amount
// calculation, the redraw of attendance columns, the multi-edit and
// routine-coding session flags, the work-for-all-parts view, the current
// attendance, the undo entries of names that create people, and the
// application version of the file being read.
//
// The application installs the real hub at start-up; until then (and in
// tests) a headless one answers: the flags as set, no windows, no journal.
// Call sites read AttsUI->UpdateAttsColType(cgcTime).
#pragma once

#include "core/framework/gridcols.h"

#include <QtCore/QString>

#include <cstdint>

class TGridRowItem;
class TkrObj;

// How the name setters of attendances ask when several items are edited.
enum TMultiEditWarningType : uint8_t { mewNormal = 0, mewMulti = 1, mewIgnore = 2 };

// Undo entries recorded when a typed name creates a fee earner or counsel.
enum class TAttsUndoType : uint8_t { AutoCreateFE, AutoCreateCounsel };

// The windows an attendance or a routine row tells of a change.
enum class TAttsWindow : uint8_t {
    FeeEarners,
    Counsel,
    StandardTelephoneCalls,
    StandardLettersOut,
    StandardLettersIn,
    StandardRoutineLettersOut,
    StandardEmails,
    // The part-disbursements window, when open, through the main window.
    PartDisbursements,
};

class TAttendanceUIService
{
public:
    TAttendanceUIService();
    virtual ~TAttendanceUIService();
    TAttendanceUIService(const TAttendanceUIService&) = delete;
    TAttendanceUIService& operator=(const TAttendanceUIService&) = delete;

    // Amounts are not worked out while set (bulk changes recalculate once).
    // (The application's hub holds these three once, with the linked lists'
    // and the undo hub's, and the edition with the application object.)
    virtual bool DontCalculate() const { return FDontCalculate; }
    virtual void SetDontCalculate(bool Value) { FDontCalculate = Value; }
    // The application is the costs-budget edition: work is preparation only.
    // The edition is the application object's one flag.
    virtual bool BudgetMode() const;
    virtual void SetBudgetMode(bool Value);
    // The party-work window shows the work of every part.
    virtual bool WorkForAllParts() const { return FWorkForAllParts; }
    virtual void SetWorkForAllParts(bool Value) { FWorkForAllParts = Value; }
    // The hub's party-work position in every part (-1 none).
    int32_t PartyWorkIndex() const { return FPartyWorkIndex; }
    void SetPartyWorkIndex(int32_t Value) { FPartyWorkIndex = Value; }
    // One item or a selection is being edited by name.
    TMultiEditWarningType FECounselMultiFlag() const { return FFECounselMultiFlag; }
    void SetFECounselMultiFlag(TMultiEditWarningType Value) { FFECounselMultiFlag = Value; }
    // The user chose not to be asked again this session about coding
    // routine items.
    bool DontWarnAboutRoutineTaskActivity() const { return FDontWarnAboutRoutineTaskActivity; }
    void SetDontWarnAboutRoutineTaskActivity(bool Value) { FDontWarnAboutRoutineTaskActivity = Value; }
    // The activity code new routine items get in Court of Protection coding.
    virtual QString RoutineCOPActivityCode() const;
    // The application version that wrote the file being read (this
    // program's own when no file is being read).
    int64_t FileAppVersion() const { return FFileAppVersion; }
    void SetFileAppVersion(int64_t Value) { FFileAppVersion = Value; }

    // The attendance the hub holds as current; cleared when it is freed.
    TkrObj* CurrentAttendance() const { return FCurrentAttendance; }
    void SetCurrentAttendance(TkrObj* Value) { FCurrentAttendance = Value; }

    // Windows. The headless hub does nothing.
    // Open attendance windows redraw the column.
    virtual void UpdateAttsColType(TkrGridCol ColType);
    // The part-attendances window reloads (when open).
    virtual void UpdatePartAtts();
    // The party-details window refreshes its labels, the costs window its
    // controls (when open).
    virtual void RefreshPartyDetailsLabels();
    virtual void UpdateCostsControls();
    // A refresh posted to the open window of that kind.
    virtual void PostRefresh(TAttsWindow Window);
    // Every window is told that the row changed.
    virtual void DispatchRowChanged(TGridRowItem* Row);
    // An undo entry, when history is on and no undo or redo runs.
    virtual void CreateUserEdit(TAttsUndoType Type, const QString& NewValue);

private:
    bool FDontCalculate = false;
    bool FWorkForAllParts = false;
    int32_t FPartyWorkIndex = 0;
    TMultiEditWarningType FFECounselMultiFlag = mewNormal;
    bool FDontWarnAboutRoutineTaskActivity = false;
    int64_t FFileAppVersion;
    TkrObj* FCurrentAttendance = nullptr;
};

struct TAttendanceUIAccess
{
    TAttendanceUIService* operator->() const;
    TAttendanceUIService& operator*() const { return *operator->(); }
};
inline constexpr TAttendanceUIAccess AttsUI{};
// Installs Service (not owned) and returns the one it replaces; nullptr
// restores the headless hub.
TAttendanceUIService* InstallAttendanceUIService(TAttendanceUIService* Service);
