// The program's command hub without its windows: one object that answers
// every narrow service the model and the documents declare (the command hub,
// work items, rates, linked lists, parties, case parties, attendances,
// disbursements, people, budgets, the edit history, the case file and the
// export numbers), so that each flag and each count is held once, however a
// caller reaches it.
//
// It keeps the update bracket (one counter behind every service's
// BeginUpdate / EndUpdate), answers from the open case file what the model
// asks about the current bill, and journals the edits of every service
// through the edit history. The application's hub derives from it and adds
// timers, dialogs and window openers; grid frames and windows and their tests
// link this library alone.
#pragma once

#include "app/hub/dispatch.h"
#include "core/bill/budgetphase.h"
#include "core/casefile/filehub.h"
#include "core/casefile/undohub.h"
#include "core/framework/tokenservices.h"
#include "core/framework/ui.h"
#include "core/model/caseparty.h"
#include "core/model/linkedlist.h"
#include "core/model/partyhub.h"
#include "core/model/rates.h"
#include "core/model/workhub.h"
#include "core/work/attendanceui.h"
#include "core/work/disbui.h"
#include "core/work/peopleui.h"

#include <memory>

class TBill;

class TCommandHub : public TUIService,
                    public TWorkUIService,
                    public TRatesUIService,
                    public TLinkedListUIService,
                    public TPartyUIService,
                    public TCasePartyWindows,
                    public TAttendanceUIService,
                    public TDisbUIService,
                    public TPeopleUIService,
                    public TBudgetUIService,
                    public TUndoUIService,
                    public TFileUIService,
                    public TExportNumberService
{
public:
    TCommandHub();
    ~TCommandHub() override;

    // Installation: the hub answers every service from Install until
    // Uninstall (or its end), and puts back what it replaced.
    void Install();
    void Uninstall();
    bool Installed() const { return FInstalled; }

    // The update bracket. Inside it totals, column and list refreshes wait;
    // the outermost close re-establishes the current objects, refreshes
    // the open windows once and asks for the totals once.
    void BeginUpdate() override;
    void EndUpdate() override;
    bool IsUpdating() const override { return FUpdateCount > 0; }
    int UpdateCount() const { return FUpdateCount; }

    // Flags held once
    bool DontCalculate() const override { return FDontCalculate; }
    void SetDontCalculate(bool Value) override { FDontCalculate = Value; }
    bool WorkForAllParts() const override { return FWorkForAllParts; }
    bool GetWorkForAllParts() override { return FWorkForAllParts; }
    void SetWorkForAllParts(bool Value) override { FWorkForAllParts = Value; }
    // The edition is the application object's.
    bool BudgetMode() const override;
    void SetBudgetMode(bool Value) override;
    // The snapshot and undo flags are the edit history's.
    bool SaveBillInProgress() const override { return TUndoUIService::SaveBillInProgress(); }
    void SetSaveBillInProgress(bool Value) override;
    bool UndoRedoInProgress() const override { return GetUndoRedoInProgress(); }
    void SetUndoRedoInProgress(bool Value) override;
    // A work import is one flag, whichever service sets it.
    bool CMSImportInProgress() const override { return GetImportInProgress(); }
    void SetCMSImportInProgress(bool Value) override { SetImportInProgress(Value); }
    // History follows the local setting.
    bool EnableHistory() const override;

    // Windows and grid frames, and the messages the hub sends them.
    THubDispatch& Dispatch() { return FDispatch; }

    // Refreshes. Inside the bracket and while a saved file is verified they
    // wait (a cell asked for at once is drawn all the same); asked from
    // another thread, they run on the main thread.
    void UpdateVisibleCell(TGridRowItem* RowItem, TkrGridCol ColType, bool bImmediate) override;
    void UpdateVisibleColumn(TkrGridCol ColType) override;
    void UpdateList(TkrDataType dType) override;
    // The standard-routine and fee-earner windows reload their rows.
    void UpdateRoutineLists(TkrDataType dType);
    void DetachListFromGrids(TGridList* GridList) override;
    // Every open window refreshes itself / every one but the active one.
    void UpdateOpenWindows() override;
    void UpdateWindowsEx();
    // Grids showing a filter row reset their lists.
    void UpdateFilteredGrids();
    void UpdateAttsColType(TkrGridCol ColType) override;
    void UpdateDisbsColType(TkrGridCol ColType) override;
    void UpdatePartAtts() override;
    void UpdatePartDisbs() override;
    void PostRefresh(TAttsWindow Window) override;
    void DispatchRowChanged(TGridRowItem* Row) override;
    void CasePartyDestroying(TCaseParty* Party) override;
    // The current grid frame: the notes and history grids never become
    // current.
    void SetCurrentGrid(THubGrid* Grid);
    THubGrid* CurrentGrid() const { return FDispatch.CurrentGrid(); }

    // Changes and totals. The totals wait inside the bracket.
    void ChangeData() override;
    void UpdateTotals(bool Full) override;
    // The current objects from the open bill's current items (nothing while
    // a file loads).
    void InitialiseObjects() override;
    void SetCurrentObject(TkrObj* Value) override;

    // The current bill as the model asks about it
    const kr::CodingBill* CodingBill() const override;
    TKRWork* CurrentBill() const override;
    bool PartyIsClient(const TKRWork* Party) const override;
    bool PartyIsOpponent(const TKRWork* Party) const override;
    // A case party of the open bill's matter whose name equals the text
    // (ignoring case) is / is not the client; false without a bill.
    bool PartyIsClient(const QString& Name) const;
    bool PartyIsOpponent(const QString& Name) const;
    bool HasCurrentBill() const override;
    bool CurrentBillShowsCLSOnly() const override;

    // Edits of the other services reach the edit history.
    void CreateUserEdit(TAttsUndoType Type, const QString& NewValue) override;
    void CreateUserEdit(TPeopleUndoType Type, const QString& OldValue, const QString& NewValue) override;
    void RecordAutoCreateCounsel(const QString& Name) override;

    // The case file's settings from the local settings, its saved-file
    // records to the edit history while it is on.
    bool LockFiles() const override;
    bool VerifySavedFiles() const override;
    int NoOfBackups() const override;
    QString BackupsPath() const override;
    TDocsTagType DocsTagType() const override;
    QString DocsTagPhrase() const override;
    void UpdateSavedFile(TUpdateSavedFile What, const QString& OldName, double FileDate,
                         const QString& NewName) override;
    void AddFileSaveEntry(const QString& Description, const QString& FileName, double FileDate) override;
    void LoadBackupFiles(const QString& BackupStem, int NoOfBackups) override;

    // Export numbers. The item number restarts at the exporting bill's
    // first number less one (0 without a bill), the note number at 0.
    QString NextExportNumberStr() override;
    QString CurrentExportNumberStr() const override;
    QString NextExportScheduleNumberStr() override;
    QString CurrentExportScheduleNumberStr() const override;
    int NextExportNumber();
    void ResetExportNumber();
    void ResetExportNoteNumber() { FExportNoteNumber = 0; }
    void ResetExportScheduleNumber() { FExportScheduleNumber = 0; }

    // Empties the edit history (the history was switched on or off).
    static void ClearUserEdits();

protected:
    // What the application adds: the totals window's refresh, and the one
    // refresh of the open windows when the outermost bracket closes.
    virtual void DoUpdateTotals(bool Full);
    virtual void RefreshAfterUpdate();

private:
    class TBillCoding;
    // The open windows whose grids show a list of that data type.
    THubDispatch::TWindowFilter ShowingList(TkrDataType DataType) const;

    bool FInstalled = false;
    int FUpdateCount = 0;
    bool FTotalsWaiting = false;
    bool FTotalsWaitingFull = false;
    bool FDontCalculate = false;
    bool FWorkForAllParts = false;
    int FExportNumber = 0;
    int FExportNoteNumber = 0;
    int FExportScheduleNumber = 0;
    std::unique_ptr<TBillCoding> FCoding;
    THubDispatch FDispatch;

    struct TPrevious;
    std::unique_ptr<TPrevious> FPrevious;
};
