// The program's command hub without its windows: one object that answers
// every narrow service the model and the documents declare (the command hub,
// work items, rates, linked lists, parties, case parties, attendances,
// disbursements, people, budgets, the edit history, the case file, the
// export numbers and the legal-aid data's window messages), so that each flag and each count is held once, however a
// caller reaches it.
//
// It keeps the update bracket (one counter behind every service's
// BeginUpdate / EndUpdate), answers from the open case file what the model
// asks about the current bill, and journals the edits of every service
// through the edit history. The application's hub derives from it and adds
// timers, dialogs and window openers; grid frames and windows and their tests
// link this library alone.
#pragma once

#include "hub/cbcalcslot.h"
#include "hub/dispatch.h"
#include "hub/hubscan.h"
#include "hub/namecache.h"
#include "core/bill/budgetphase.h"
#include "core/casefile/filehub.h"
#include "core/casefile/timerecording.h"
#include "core/casefile/undohub.h"
#include "core/framework/locationcodes.h"
#include "core/framework/prompt.h"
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
#include "legalaid/legalaidui.h"
#include "reference/codetables/phasetaskactivity.h"

#include <QtCore/QElapsedTimer>
#include <QtCore/QHash>

#include <functional>
#include <memory>
#include <optional>

enum TExportDocuments : uint8_t;
class TBill;
class TCLSFundingCertificate;
class TOpenBillCoding;
enum class TDataCheck : uint8_t;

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
                    public TExportNumberService,
                    public TLegalAidUIService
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
    // The activity code new routine items take in Court of Protection
    // coding, chosen in the party details window; kept while the program
    // runs, never stored in the file.
    QString RoutineCOPActivityCode() const override { return FRoutineCOPActivityCode; }
    void SetRoutineCOPActivityCode(const QString& Value) { FRoutineCOPActivityCode = Value; }
    // A name asked of the user (a new category); the windows install the
    // dialog that asks it, tests a scripted one. False when nobody answers.
    using TInputQuery = std::function<bool(const QString& Caption, const QString& Prompt, QString& Value)>;
    void SetInputQuery(TInputQuery Query) { FInputQuery = std::move(Query); }
    bool InputQuery(const QString& Caption, const QString& Prompt, QString& Value) override
    {
        return FInputQuery && FInputQuery(Caption, Prompt, Value);
    }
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
    // While a file loads, at most a repaint, at most once per interval (a
    // minute unless a test sets another).
    void CheckLargeFileWatchdog() override;
    void SetWatchdogInterval(int Milliseconds) { FWatchdogIntervalMs = Milliseconds; }
    // The refreshes the model asks of particular windows (the bodies are in
    // hubrefresh.cpp). Each is posted to those windows that are open; inside
    // the bracket none is, as its close refreshes every window.
    void RefreshCategories() override;
    void RefreshFeeEarners() override;
    void RefreshParts() override;
    // The rates grids reload and the rates windows show the rates in force.
    void UpdateRatesWindows() override;
    void RefreshParties() override;
    void UpdateOpenWindowWidths() override;
    // Sent to every open window.
    void DispatchToTkrForms(int Message, int Param) override;
    void UpdateSearchPartsList() override;
    void RefreshPartyDetails() override;
    void RefreshPartyDetailsLabels() override;
    void RefreshBillSections() override;
    void RefreshPartyWorkWindows() override;
    void CurrentBillPartsChanged() override;
    void UpdateCostsBudgetSettings() override;
    void CostsBudgetPhasesChanged() override;
    void CostsBudgetWorkTypeChanged() override;
    void UpdatePartyDetails() override;
    void UpdateFeeEarners() override;
    void ReloadCategoryForm() override;
    void PostClaim1AssessedCosts() override;
    void UpdateDisbTotalsWindows() override;
    void CounselListChanged() override;
    // The bill's legal-aid claim rebuilds its assessed disbursements.
    void UpdateAssDisbs(TKRWork* Bill) override;
    // The legal-aid data: the fee-earners window redraws the rows of a fee
    // earner whose events changed its work (3028); the counsel or
    // fee-earners window refreshes once an advocate was created (3033).
    void FeeEarnerWorkChanged(TFeeEarner* FeeEarner) override;
    void PeopleListGrew(bool Counsel) override;
    void UpdateCostsControls() override;
    // The current grid frame: the notes and history grids never become
    // current. The frame's current row becomes the current object and the
    // notes window follows.
    void SetCurrentGrid(THubGrid* Grid);
    // Window requests of the edit history and the part windows.
    void ChangeParts(int PartIndex) override;
    void ReloadAllGrids() override;
    void ShowCurrentObject() override;
    void UpdateOnStatusChanged() override;
    void UpdateUserEditForm() override;
    // The notes window's caption and grid follow the current object.
    void UpdateNotes();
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
    void ResetExportScheduleNumber() override { FExportScheduleNumber = 0; }
    void ResetExportNumbers() override
    {
        ResetExportNumber();
        ResetExportNoteNumber();
        ResetExportScheduleNumber();
    }

    // Lookups (the bodies are in hublookups.cpp)
    // The list of that data type in the open file, its bill, the current
    // part, step, party work or attendance, or the matter's current case
    // party's certificate: TryFindList gives null where there is none,
    // FindList raises, naming what is not current.
    TkrList* TryFindList(TkrDataType DataType) override;
    TkrList* FindList(TkrDataType DataType);
    QString FullWindowName(TkrWindowType WindowType) override;
    // The data type of a window's grid.
    TkrDataType GetListDataType(TkrWindowType WindowType, const QString& GridName, bool bReload);
    // The class name of the edit window for a grid's data type; empty for
    // none.
    static QString GetEditWindow(TkrDataType DataType);
    // Whether a column kind is shown in this edition.
    static bool ColTypeIsWanted(TkrGridCol ColType);
    // The families of lists the hub's commands treat alike: routine items
    // (dtPartyWorkROutines and the five standard lists) and party work (the
    // party work and its lists).
    static bool IsRoutineType(TkrDataType DataType);
    static bool IsPartyWorkType(TkrDataType DataType);
    // Whether items of one list may be pasted into or moved to another.
    static bool DataIsAssignable(TkrDataType Source, TkrDataType Target);
    // The places work can be moved or copied to: each entry the capitalised
    // plural name with its data type.
    using TLocation = kr::TLocation;
    static QList<TLocation> GetAttsLocations();
    static QList<TLocation> GetDisbsLocations();
    // The location name of a letter typed into a location box (either
    // case); empty for a key that names none. The hints list every letter
    // with its name, one a line, in the order of the pick lists' letters.
    static QString AttsLocationShortcutDecode(QChar Key);
    static QString DisbsLocationShortcutDecode(QChar Key);
    static QString AttsLocationShortcutHint();
    static QString DisbsLocationShortcutHint();
    // The location codes of imported and exported work ("PROC_STEP",
    // "PW_ATT", ... "COSTS"), compared without regard to case; dtFiles (0)
    // for an unknown code, empty for a type without one.
    static TkrDataType GetLocationDataTypeFromInput(bool IsAtt, const QString& Code);
    static QString GetLocationFieldForOutput(bool IsAtt, TkrDataType DataType);
    // Pick lists from the open bill, the presets and the settings (the
    // bodies are in hubpicklists.cpp). Each clears the list first, but
    // GetCategories and GetExportPositions add to it; the bill's lists are
    // empty without a bill.
    void GetFeeEarnerNames(QStringList& List, bool StrictlyNames) const;
    void GetCounselNames(QStringList& List, bool StrictlyNames) const;
    // "Unassigned", "New", a separator, the bill's categories that fit its
    // funding display (the schedule list: its legal-aid ones, and only in a
    // bill showing all funding) and another separator after them, then the
    // preset categories that fit and are not listed yet.
    void GetFECategories(QStringList& List, bool Schedule) const;
    void GetCategories(QStringList& List) const;
    // Clears the list and fills it with the upper-case data fields the phrase
    // with this id may quote (none for an id without fields).
    static void GetExportPhraseFields(int ID, QStringList& List);
    // "None", then the bill's success fees.
    void GetSuccessFees(QStringList& List) const;
    // The phase codes of the open bill's coding mode.
    void GetPhases(kr::PickList& List, bool IncludeContingents, bool GetAllModes) const;
    void GetTasks(QStringList& List, int PhaseID) const;
    void GetActivities(QStringList& List) const;
    // The expense codes of the open bill's coding mode (disbursements).
    void GetExpenses(QStringList& List) const;
    // The paying, receiving and neither types, and the protected party
    // where the bill shows all funding or the Court of Protection.
    void GetCasePartyTypes(QStringList& List) const;
    // Where a party's work may be exported, after-success-fees only where
    // the bill shows success fees.
    void GetExportPositions(QStringList& List) const;
    // Every party shortcut text (132 with the extended shortcuts, else 96).
    void GetPartyShortcuts(QStringList& List) const;
    static void GetLACourtTypes(QStringList& List);
    // The open bill's case plan: whether its fee scheme is a solicitor
    // advocate's (false without a bill), the names of its event-rate sets
    // of one kind (a TEventFEType; an unnamed set by its kind's name), and
    // the event types offered to counsel or to the solicitor.
    bool CasePlanIsSolicitorAdvocate() const;
    void GetEventRates(uint8_t AdvocateKind, QStringList& List) const;
    void GetEventTypes(QStringList& List, bool Counsel, bool FAS) const;
    static void GetCasePlanPartNames(QStringList& List);
    // The rates presets by name; a click on one copies its nine units into
    // the rates object (false when it is none or there is no such preset)
    // and the totals are worked out again.
    void GetRatesPresets(QStringList& List) const;
    bool RatesPresetClick(int PresetIndex, TkrObj* Ob);
    // The grid frames' pick lists (the bodies are in hubframelists.cpp):
    // each adds to the list. The description presets of the record kinds,
    // the party-status presets, the open bill's rate class names, its parts
    // (with their numbers; GetPartsValues: FullDesc as the bill gives
    // them), its parties, and the paying and receiving parties of its case
    // details; the bill's lists add nothing without a bill.
    void GetAttendancePresets(QStringList& List) const;
    void GetDisbursementPresets(QStringList& List) const;
    void GetPartyPresets(QStringList& List) const;
    void GetCategoryPresets(QStringList& List) const;
    void GetFeeEarnerPresets(QStringList& List) const;
    void GetCounselPresets(QStringList& List) const;
    void GetPartyStatusPresets(QStringList& List) const;
    void GetRatesClassNames(QStringList& List) const;
    void GetPartsValues(QStringList& List, bool FullDesc) const;
    void GetParts(QStringList& List) const;
    void GetParties(QStringList& List) const;
    void GetPayingParties(QStringList& List) const;
    void GetReceivingParties(QStringList& List) const;
    // VAT at the current part's setting, else the bill's (0 with neither);
    // the text form gives two decimals.
    Currency VatOn(Currency Net) const;
    QString VatOn(const QString& Net) const;
    // A total split into net and VAT by the same setting; otherwise "Numbers
    // only please." and false.
    bool SplitVat(const QString& Total, QString& Net, QString& Vat) const;
    // The local mileage phrase for the distance at the mileage rate.
    QString GetMileage(const QString& Distance) const;
    // The open file's next document tag; empty without a file.
    QString GetDocTag();

    // True with a bill; otherwise "Please create a bill first".
    bool CheckForBill();

    // Window openers: each window's folder registers the opener of its kind.
    using TWindowOpener = std::function<void()>;
    void RegisterOpener(TkrWindowType WindowType, TWindowOpener Opener);
    // Opens the window of that kind; false when no opener is registered.
    bool OpenWindow(TkrWindowType WindowType);
    bool HasOpener(TkrWindowType WindowType) const { return FOpeners.contains(WindowType); }
    QList<TkrWindowType> OpenerTypes() const { return FOpeners.keys(); }
    void OpenWindowByDataType(TkrDataType DataType) override;
    // While the case file is saved, commands that change it refuse: with
    // Warn, after the alert and "Sorry, you can't do that whilst the file
    // is saving.". The application's hub knows its saves; this one never
    // saves.
    virtual bool FileIsSaving(bool Warn);
    // A keyboard completion records one entry for all its cell changes.
    bool AutoCompleteInProgress() const { return FAutoCompleteInProgress; }
    void SetAutoCompleteInProgress(bool Value) { FAutoCompleteInProgress = Value; }
    // "All" in the warnings about routine items without their codes: no
    // more warnings this session when adding / when removing.
    bool FDontWarnAboutRoutineTaskActivity = false;
    bool FDontWarnAboutRoutineTaskActivityDelete = false;
    // A modal window over a list of objects of one data type (the edit
    // windows of VAT, limitation, enhancement, ...): true when closed with
    // OK. Each window's folder registers its opener.
    using TListOpener = std::function<bool(const QList<TkrObj*>& Objects, TkrDataType DataType)>;
    void RegisterListOpener(TkrWindowType WindowType, TListOpener Opener);
    bool OpenListWindow(TkrWindowType WindowType, const QList<TkrObj*>& Objects, TkrDataType DataType);
    // The limitation editor takes which limitation it edits: the legal-aid
    // one (CLS) or the inter partes one.
    using TLimitationOpener = std::function<bool(const QList<TkrObj*>& Objects, bool CLS)>;
    void SetLimitationOpener(TLimitationOpener Opener) { FLimitationOpener = std::move(Opener); }
    // The colour picker: the colour chosen, or Old when cancelled (until one
    // is set, Old).
    using TColourPicker = std::function<uint32_t(uint32_t Old)>;
    void SetColourPicker(TColourPicker Picker) { FColourPicker = std::move(Picker); }
    uint32_t PickColour(uint32_t Old);
    // The help page of a topic; there is no help yet, so nothing shows.
    void ShowHelpTopic(const QString& Topic);

    // The window openers by name (hubopeners.cpp): each opens its kind
    // through the opener table; those that need a bill ask for one first.
    void ShowCaseDetails();
    void ShowFRC();
    void ShowSearchForm();
    void ShowNarrative();
    void ShowSolicitorFirm();
    void ShowRates();
    void ShowPartRates();
    void ShowParts();
    void ShowCategories();
    void ShowPeriodic();
    void ShowSuccessFees();
    void ShowSuccessFeeDisbs();
    void ShowAssessmentInstruments();
    void ShowPartyWork();
    void ShowPartyDetails();
    void ShowBills();
    void ShowCasePlan();
    void ShowClaim1();
    // The costs budget at a tab (out of range: the first); the tab asked for
    // last.
    void ShowCostsBudget(int Tab);
    // The costs budget window's background calculation (hubcbcalc.cpp).
    TCBCalcSlot& CBCalc() const { return FCBCalc; }
    void CBCalcTerminated(TCBCalcThread* Sender) { FCBCalc.Terminated(Sender); }
    bool CostsBudgetWindowOpen() const override;
    bool BudgetCalcRunning() const override;
    int CostsBudgetTabIndex() const override;
    // Every change stops the budget worker first: the window's stop, then,
    // when its wait ran out, a wait for the worker's end.
    void StopCalcThread(bool DontRestart = false) override;
    void StopCalcThreadFor(TkrObj* Changed) override;
    // After an undo or redo: the window shows the tab of the entry's state.
    void RestoreCostsBudgetTabs(const TUserEdit& Entry);
    int CostsBudgetTab() const { return FCostsBudgetTab; }
    void ShowCostsBudgetSettings();
    void ShowReportSettings();
    void ShowBreakdownSettings();
    void ShowBillSections();
    // Previews one section of a document (a data type's work) with the
    // template named; headless: nothing.
    virtual void PreviewSection(TExportDocuments Doc, const QString& TemplateName, TkrDataType DT);
    void ShowJBillSettings();
    void ShowCertificates();
    void ShowJBillCertificates();
    void ShowNotes();
    void ShowPendingWork();
    void ShowMoveToPendingForm();
    // A file of the budgeting edition opened in the drafting edition: the
    // Pending Work window opens and its parts' documents and disbursements
    // become pending work. The window's folder sets the mover.
    void SetBudgetWorkMover(std::function<void()> Mover) { FBudgetWorkMover = std::move(Mover); }
    void MoveBudgetWork();
    // The search results windows' lists, which hold items of the bill
    // without owning them: found by their data type while set (null
    // unsets), and emptied before an undo or redo replaces the bill's items.
    void SetAssortedList(TkrDataType DataType, TkrList* List);
    void UndoRedoStarting() override;
    // The Tools searches: the runner the results windows' folder sets fills
    // a window with what the check finds, or says that nothing was found.
    using TSearchRunner = std::function<void(TDataCheck Check)>;
    void SetSearchRunner(TSearchRunner Runner) { FSearchRunner = std::move(Runner); }
    bool HasSearchRunner() const { return static_cast<bool>(FSearchRunner); }
    void DoSearchFor(TDataCheck Check);
    // Before an export: the searches switched on in the local settings, in
    // their order (the spelling check among them).
    void RunExportSearches();
    void ShowScratchPad();
    // The budgeting edition's imported work, or the part's documents and
    // miscellaneous disbursements.
    void ShowDocs();
    void ShowMiscDisbs();
    void ShowCosts();
    void ShowCostsAtts();
    void ShowCostsDisbs();
    // The certificate window for the matter's current case party's
    // certificate, or for the one given (null: the window closes at once).
    // An open window keeps its certificate until the current case party
    // changes.
    void ShowFundingCertificates();
    void ShowFundingCertificates(TCLSFundingCertificate* Certificate);
    using TCertificateOpener = std::function<void(TCLSFundingCertificate* Certificate)>;
    void SetCertificateOpener(TCertificateOpener Opener) { FCertificateOpener = std::move(Opener); }
    // The certificate of the matter's current case party (null without one).
    TCLSFundingCertificate* CurrentCaseCertificate() const;
    void ShowChangeHistory() override;
    void ShowTimeRecording();
    // Time recording as the windows drive it: a period started, or the
    // running one stopped for a reason (the short period rule is the
    // recording's); the application's hub also keeps its idle timer and
    // flag and tells the time recording window.
    void StartRecordingTime() override;
    using TFileUIService::StopRecordingTime;
    virtual void StopRecordingTime(TTimeRecStopReason Reason);
    // The last period was stopped by the idle time-out.
    virtual bool Idling() const { return false; }
    // Undo and redo: the certificate window follows the current case party
    // again, and a certificates entry reselects its line.
    void UserEditApplied(const TUserEdit& Entry) override;
    void BillObjectsReplaced() override;
    void ShowParties();
    void ShowEmbeddedDisbs();
    void ShowProcAtts();
    void ShowProcDisbs();
    void ShowPartyAtts();
    void ShowPartyDisbs();
    void ShowPartyLongTCs();
    void ShowPartyMisc();
    void ShowPartyPrep();
    void ShowPartyLongLOs();
    void ShowPartyLongEOs();
    void ShowPartyLongLIs();
    void ShowPartyStandardTCs();
    void ShowPartyStandardLOs();
    void ShowPartyStandardEOs();
    void ShowPartyStandardRLOs();
    void ShowPartyStandardLIs();
    // The modal editors over objects; true when closed with OK.
    bool ShowEditFAS(const QList<TkrObj*>& Steps);
    bool ShowEditVAT(const QList<TkrObj*>& Objects, TkrDataType DataType);
    bool ShowEditLimitation(const QList<TkrObj*>& Objects, bool CLS);
    bool ShowEditSAS(const QList<TkrObj*>& Objects);
    bool ShowEditEnhancement(const QList<TkrObj*>& Objects);
    bool ShowEditCounselRates(const QList<TkrObj*>& Objects);
    bool ShowEditEvents(const QList<TkrObj*>& Steps);
    // The events window with a control focused on opening (a scan hit in
    // a counsel's travel destination: 1 junior, 2 leader); the opener reads
    // it while the window opens, -1 otherwise.
    bool ShowEditEventsAt(const QList<TkrObj*>& Steps, int ActiveControl);
    int EditEventsActiveControl() const { return FEditEventsActiveControl; }
    bool ShowProcAttsModal(const QList<TkrObj*>& Steps);
    bool ShowProcDisbsModal(const QList<TkrObj*>& Steps);
    bool ShowSuccessFeeDisbsModal(const QList<TkrObj*>& Objects);
    bool ShowEmbeddedDisbsModal(const QList<TkrObj*>& Objects);
    // The export phrases of a template (null: the program's own), then the
    // totals again.
    void ShowExportPhrases(TkrObj* Template);

    // The people and steps windows the grids open (hubopeners.cpp).
    void ShowFeeEarners();
    void ShowCounsel();
    void ShowProcSteps();
    // Makes each object current in the list that holds it (or its parent
    // current in the parent's list) and opens that list's window.
    void OpenOriginalWindow(const QList<TkrObj*>& Objects);
    void OpenParentWindow(const QList<TkrObj*>& Objects);

    // The program clipboard (the bodies are in hubclipboard.cpp)
    // Copies of the objects of a list of that data type, with the names
    // behind them; nothing without such a list or objects.
    void CopyToClipBoard(const QList<TkrObj*>& Objects, TkrDataType DataType);
    bool ClipboardHasItems();
    int GetClipboardCount();
    // The date of the first copied item when it is an attendance, else
    // empty.
    QString ClipboardAttsDate();
    // 0 when there is no list of that type or the copied items may not go
    // there; -1 when pending attendances with negative time would go
    // anywhere but the pending list; 1 otherwise.
    int ClipboardDataIsCompatible(TkrDataType DataType);
    // Inserts copies of the copied items at Index (after it with
    // ilAfter, each next one after the previous) into the list of that
    // type; pasted parties take the next free shortcut. The number pasted;
    // 0 unless compatible.
    enum TInsertLocation : uint8_t { ilBefore = 0, ilAfter = 1 };
    int PasteFromClipBoard(TkrDataType DataType, int Index, bool CheckDates, TInsertLocation Location);
    void ClipBoardClear() override;
    std::unique_ptr<TKRPersistent> CreateClipboardObject() override;
    void NameCacheTransfer(bool ToXML, TXmlNode Node) override;
    TNameCache& NameCache() { return FNameCache; }

    // Moves and copies (the bodies are in hubmoves.cpp)
    // Asks the user to pick one of the items under the caption: the
    // position picked, or -1 when cancelled. The application answers with
    // a list window; until it sets one, every question is cancelled.
    using TChooser = std::function<int(const QString& Caption, const QStringList& Items)>;
    void SetChooser(TChooser Chooser) { FChooser = std::move(Chooser); }
    // Moves or copies the objects into the list of that data type in the
    // current part (a step's list: the step picked, or a new one; a party's
    // list: the party picked), with one entry "to " + the list's name. A
    // move frees the objects. False when nothing was moved.
    bool MoveOrCopyToLocation(TkrDataType LocationType, const QList<TkrObj*>& Objects, bool Copy);
    // The same into the list of the objects' own type in the part at
    // PartPos; the new objects are appended to Created.
    bool MoveOrCopyToPart(int PartPos, const QList<TkrObj*>& Objects, QList<TkrObj*>& Created, bool Copy);
    // A new pending item copied from a placed attendance (or disbursement)
    // of the open bill proposes that item's part, the list it came from
    // (SourceLocation) and, from a party's work, the current party.
    static void AssignPendingFields(TkrObj* Pending, const TkrObj* Source, TkrDataType SourceLocation);

    // Journal commands (the bodies are in hubjournal.cpp)
    // The current grid as the entries record it.
    bool CurrentGridPlace(TGridPlace& Place) const override;
    int CurrentGridRow(const TkrObj* Object) const override;
    QString PropertyFriendlyName(int32_t PropID) const override;
    // A question whose answer is Yes at once while an undo or redo runs.
    TPromptAnswer NotHistMessageDlg(const QString& Text, TPromptKind Kind, const QList<TPromptAnswer>& Buttons,
                                    TPromptAnswer Default);
    // One Boolean property of an object that carries it, and how an object
    // is asked for it (none: the object does not carry it).
    struct TFlag
    {
        std::function<bool()> Get;
        std::function<void(bool)> Set;
    };
    using TFlagOf = std::function<std::optional<TFlag>(TkrObj*)>;
    // Each command inverts one flag of every object of the class that
    // carries it, with a property-change entry for each; other objects are
    // skipped.
    void MarkAttention(const QList<TkrObj*>& Objects);
    void MarkExcluded(const QList<TkrObj*>& Objects);
    void MarkEstimated(const QList<TkrObj*>& Objects);
    void MarkAdditionalInfo(const QList<TkrObj*>& Objects);
    void MarkPrintout(const QList<TkrObj*>& Objects);
    void MarkCLS(const QList<TkrObj*>& Objects);
    void MarkPaid(const QList<TkrObj*>& Objects);
    void MarkInvoice(const QList<TkrObj*>& Objects);
    void MarkReceipt(const QList<TkrObj*>& Objects);
    void MarkPreAgreed(const QList<TkrObj*>& Objects);
    void MarkFullDetails(const QList<TkrObj*>& Objects);
    void MarkEventsCounselFGF(const QList<TkrObj*>& Objects);
    // Counsel's leader and fixed-graduated-fee flags, a note's privacy, the
    // VAT switch of a part or the bill, a case party as the client, and a
    // success fee's limit.
    void MarkLeadingCounsel(const QList<TkrObj*>& Objects);
    void MarkFGFCounsel(const QList<TkrObj*>& Objects);
    void MarkPrivate(const QList<TkrObj*>& Objects);
    void MarkVatEnabled(const QList<TkrObj*>& Objects);
    void MarkClient(const QList<TkrObj*>& Objects);
    void MarkSFLimit(const QList<TkrObj*>& Objects);
    // These three journal an entry only when the value really changed (a
    // disbursement may refuse the change).
    void MarkExpertFees(const QList<TkrObj*>& Objects);
    void MarkCourtFees(const QList<TkrObj*>& Objects);
    void MarkExpertRateAuthorised(const QList<TkrObj*>& Objects);
    void MarkAdditionalPhase(const QList<TkrObj*>&) {}
    // Work items whose recoverability differs take the value (property 55).
    void MarkRecoverability(const QList<TkrObj*>& Objects, int32_t Value);
    // Parts whose work type differs (property 67), and phases that may be
    // removed whose type differs (property 72).
    void SetPartWorkType(const QList<TkrObj*>& Objects, uint8_t Kind);
    void SetBudgetPhaseType(const QList<TkrObj*>& Objects, uint8_t Kind);
    // Inside a bracket: one entry for the list's blank items, which are
    // then removed.
    void CleanUpList(TkrList* List, TkrDataType DataType);
    // One entry for all: an assessment instrument per step in the case
    // details, dated Date (else the step's date) and named from Text (else
    // the step's description or brief description).
    void AddAssessmentInstruments(const QList<TkrObj*>& Steps, const QString& Text, const QString& Date);
    // The program's scan engine: find and replace, spelling, the ID check
    // and the draw-attention search run through it.
    THubScan& ScanEngine() { return *FScanEngine; }
    // The scratch pad's text changed.
    TUserEdit* ScratchPadChanged(const QString& OldText, const QString& NewText) override;

    // Empties the edit history (the history was switched on or off).
    static void ClearUserEdits();

protected:
    // What the application adds: the totals window's refresh, and the one
    // refresh of the open windows when the outermost bracket closes.
    virtual void DoUpdateTotals(bool Full);
    virtual void RefreshAfterUpdate();

private:
    // Copies (or moves) the objects into Target with one journal entry.
    bool TransferObjects(TkrList* Target, const QList<TkrObj*>& Objects, bool Copy, QList<TkrObj*>* Created);
    void MarkFlag(const QList<TkrObj*>& Objects, int32_t PropID, const TFlagOf& FlagOf, bool OnlyWhenChanged = false);
    // Posts the message to the open windows of those kinds, unless inside
    // the bracket.
    void RefreshWindows(TkrMessage Message, std::initializer_list<TkrWindowType> Types);
    // The open windows whose grids show a list of that data type.
    THubDispatch::TWindowFilter ShowingList(TkrDataType DataType) const;

    bool FInstalled = false;
    int FUpdateCount = 0;
    bool FTotalsWaiting = false;
    // The bill's objects were made anew inside the update bracket: the grids
    // bind again to their lists when it closes.
    bool FGridListsReplaced = false;
    bool FTotalsWaitingFull = false;
    bool FDontCalculate = false;
    bool FWorkForAllParts = false;
    QString FRoutineCOPActivityCode;
    TInputQuery FInputQuery;
    bool FAutoCompleteInProgress = false;
    int FExportNumber = 0;
    int FExportNoteNumber = 0;
    int FExportScheduleNumber = 0;
    std::unique_ptr<TOpenBillCoding> FCoding;
    std::unique_ptr<THubScan> FScanEngine;
    QHash<TkrWindowType, TWindowOpener> FOpeners;
    QHash<TkrWindowType, TListOpener> FListOpeners;
    int FEditEventsActiveControl = -1;
    TLimitationOpener FLimitationOpener;
    TColourPicker FColourPicker;
    TCertificateOpener FCertificateOpener;
    int FCostsBudgetTab = 0;
    // Asked from const answers (a run that ended is handed over on asking).
    mutable TCBCalcSlot FCBCalc;
    THubDispatch FDispatch;
    TNameCache FNameCache;
    TChooser FChooser;
    std::function<void()> FBudgetWorkMover;
    TSearchRunner FSearchRunner;
    QHash<int, TkrList*> FAssortedLists;
    QElapsedTimer FWatchdogClock;
    int FWatchdogIntervalMs = 60000;

    struct TPrevious;
    std::unique_ptr<TPrevious> FPrevious;
};
