// The local settings: what belongs to one user on one machine rather than to
// a case file ("Local Settings.xml" of the profile, and the folders in the
// "File Settings.xml" that every profile shares).
//
// Read at the moment of use by the shared helpers and the data objects; the
// settings window changes them. Every value, its initial state and the
// reading and writing of both files live in the framework, so that every
// layer reads them the same way. The one exception is ExportedDocumentsPath,
// which looks at the open case file and is defined with it.
//
// The few settings whose change acts on the running program (the autosave
// timer, hints, totals, the undo journal) call the actions the application
// installs with SetActions; without them the value is only stored.
#pragma once

#include "core/framework/settingsvalues.h"
#include "core/framework/toolbarsettings.h"
#include "core/framework/windowoptions.h"
#include "core/framework/currency.h"
#include "core/framework/krexceptions.h"

#include <QtCore/QString>
#include <QtCore/QStringList>

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <vector>

enum TRoundingMethod : uint8_t { rmCommon = 0, rmBankers = 1 };
enum TBudgetColours : uint8_t { bcNone = 0, bcSolid = 1, bcGradient = 2 };
// How a date warning is given.
enum TDateWarning : uint8_t { dwMessage = 0, dwBeep = 1, dwBoth = 2 };
enum TIconSize : uint8_t { isSmall = 0, isMedium = 1, isLarge = 2 };
enum TDocsTagType : uint8_t {
    dttRomanLower = 0,
    dttRomanUpper = 1,
    dttNumeric = 2,
    dttAlphaLower = 3,
    dttAlphaUpper = 4,
    dttAlphaMixed = 5,
};
enum TkrSoundSystemType : uint8_t { sstSoundCard = 0, sstBeep = 1 };
enum TExportedDocumentsLocation : uint8_t { edlSameAsFile = 0, edlDefinedPath = 1 };
enum TExportView : uint8_t { evDefaultApp = 0, evSpecificApp = 1 };
enum TkrToolbarStyle : uint8_t { tbsRibbon = 0, tbsTraditional = 1 };

namespace kr {

class TkrOptionsFile;

// What the settings do to the running program, installed by the application.
struct TkrOptionsActions
{
    // The autosave timer: stopped, and started with an interval in ms.
    std::function<void()> StopAutoSaveTimer;
    std::function<void(int32_t IntervalMs)> StartAutoSaveTimer;
    // The Control Centre recalculates in full (a new rounding method).
    std::function<void()> UpdateTotals;
    // The application's hints: shown, pause and hide pause in ms.
    std::function<void(bool ShowHints, int32_t HintPause, int32_t HintHidePause)> ApplyHints;
    // The undo history is switched on or off: the journal is emptied.
    std::function<void()> ClearUserEdits;
    // Locking is switched on or off: the open case file is locked or
    // released at once, not at its next save or open.
    std::function<void()> LockOpenFile;
};

// The folders a new profile starts from and a settings file without them
// falls back to.
struct TkrDefaultFolders
{
    QString DocsPath;
    QString ProgramTemplatesPath;
    QString BackupsPath;
};

// "Karvell Files" in the user's documents folder, with "Program Templates"
// and "Backups" inside it.
TkrDefaultFolders StandardDefaultFolders();

} // namespace kr

class TkrOptions
{
public:
    // Construction: every initial value; the folders stay empty (and the
    // exported documents go beside the case file) until SetDefaultFolders.
    TkrOptions() = default;
    TkrOptions(const TkrOptions&) = delete;
    TkrOptions& operator=(const TkrOptions&) = delete;

    // What a change of some settings does to the running program.
    void SetActions(kr::TkrOptionsActions Value) { FActions = std::move(Value); }
    // The folders of a new profile, each set through its property (so the
    // folder is made); exported documents go to the defined folder.
    void SetDefaultFolders(const kr::TkrDefaultFolders& Value);
    const kr::TkrDefaultFolders& DefaultFolders() const { return FDefaultFolders; }

    // Persistence
    // The file this object was loaded from and saves to.
    const QString& FileName() const { return FFileName; }
    void SetFileName(const QString& Value) { FFileName = Value; }
    // The shared "File Settings.xml" (empty: none is read or written).
    const QString& FileSettingsPath() const { return FFileSettingsPath; }
    void SetFileSettingsPath(const QString& Value) { FFileSettingsPath = Value; }
    // Reads the local settings file FileName and then the file settings
    // file. A file that cannot be read shows "Error loading local settings -
    // using defaults instead." (or "... file settings ...") and is kept
    // aside under a new name, so the next save does not overwrite it; what
    // was read before the failure stays. Without a local settings file only the
    // toolbar layouts change (to the defaults).
    void Load(const QString& FileName);
    // Writes both files, each beside itself first, then replacing it. A file
    // that cannot be written is reported, the old one kept; false then.
    bool Save();
    bool SaveAs(const QString& FileName);
    // The local settings and the six folders under an element, read and
    // written (nothing on a nil element).
    void LoadSettings(TXmlNode Node);
    void SaveSettings(TXmlNode Node);
    void LoadFileSettings(TXmlNode Node);
    void SaveFileSettings(TXmlNode Node) const;
    // Empties the window and toolbar lists and both toolbar layouts.
    void Clear();
    // Every setting, the fonts, recent files, layouts, file name and the
    // unstored switches, field by field with no side effect; not the
    // agreement version, the windows or the toolbars.
    void Assign(const TkrOptions& Source);

    // Folders. Each is stored with a trailing "/" as given (environment
    // variables unexpanded); writing one makes the folder (and its parents)
    // when it is missing, or tells the user it could not. Reading expands
    // %NAME% from the environment; the Actual forms give the stored text.
    QString DocsPath() const;
    void SetDocsPath(const QString& Value);
    const QString& ActualDocsPath() const { return FDocsPath; }
    QString BackupsPath() const;
    void SetBackupsPath(const QString& Value);
    const QString& ActualBackupsPath() const { return FBackupsPath; }
    QString ProgramTemplatesPath() const;
    void SetProgramTemplatesPath(const QString& Value);
    const QString& ActualProgramTemplatesPath() const { return FProgramTemplatesPath; }
    QString ImportPath() const;
    void SetImportPath(const QString& Value);
    const QString& ActualImportPath() const { return FImportPath; }
    // The defined folder, or beside the current case file once it has a
    // name on disk when the location says so (defined with the case file, so
    // only code that links it may call this).
    QString ExportedDocumentsPath() const;
    void SetExportedDocumentsPath(const QString& Value);
    const QString& ActualExportedDocumentsPath() const { return FExportedDocumentsPath; }
    TExportedDocumentsLocation ExportedDocumentsLocation() const
    {
        return TExportedDocumentsLocation(FExportedDocumentsLocation);
    }
    void SetExportedDocumentsLocation(TExportedDocumentsLocation Value) { FExportedDocumentsLocation = Value; }

    // General, safety and autosave
    // How a whole number typed as a time is read: 0 hours, 1 minutes, n of 2
    // or more units of n minutes.
    int32_t InterpretUnits() const { return FInterpretUnits; }
    void SetInterpretUnits(int32_t Value) { FInterpretUnits = Value; }
    // The end-user agreement last accepted (0 none).
    int32_t EULAVersion() const { return FEULAVersion; }
    void SetEULAVersion(int32_t Value) { FEULAVersion = Value; }
    int32_t NoOfBackups() const { return FNoOfBackups; }
    void SetNoOfBackups(int32_t Value) { FNoOfBackups = Value; }
    bool VerifySavedFiles() const { return FVerifySavedFiles; }
    void SetVerifySavedFiles(bool Value) { FVerifySavedFiles = Value; }
    // An X typed in an enhancement box means "Always" rather than "Yes".
    bool EnhancementExcludeAlways() const { return FEnhancementExcludeAlways; }
    void SetEnhancementExcludeAlways(bool Value) { FEnhancementExcludeAlways = Value; }
    bool AutoSavePrompt() const { return FAutoSavePrompt; }
    void SetAutoSavePrompt(bool Value) { FAutoSavePrompt = Value; }
    bool AutoSaveBeep() const { return FAutoSaveBeep; }
    void SetAutoSaveBeep(bool Value) { FAutoSaveBeep = Value; }
    // Autosave on, and its interval in minutes. A change restarts the timer;
    // an interval beyond the timer's 32-bit milliseconds raises, the value
    // kept and the timer stopped.
    bool Autosave() const { return FAutosave; }
    void SetAutosave(bool Value);
    int32_t AutosaveTime() const { return FAutosaveTime; }
    void SetAutosaveTime(int32_t Value);
    // The timer stopped and started again at the interval now set (after a
    // load, which stores the values without it).
    void ApplyAutoSaveTimer() { RestartAutoSaveTimer(); }
    bool CommitOnAutoSave() const { return FCommitOnAutoSave; }
    void SetCommitOnAutoSave(bool Value) { FCommitOnAutoSave = Value; }
    // Undo history kept; a change empties the journal.
    bool EnableHistory() const { return FEnableHistory; }
    void SetEnableHistory(bool Value);
    // A date typed without a year that lands more than this many days before
    // the date it was taken from moves to the following year.
    int32_t DateWindow() const { return FDateWindow; }
    void SetDateWindow(int32_t Value) { FDateWindow = Value; }
    // The rate of a new VAT setting, in per cent.
    Currency DefaultVATRate() const { return FDefaultVATRate; }
    void SetDefaultVATRate(Currency Value) { FDefaultVATRate = Value; }
    // Removed from typed amounts; may be empty.
    const QString& CurrencySymbol() const { return FCurrencySymbol; }
    void SetCurrencySymbol(const QString& Value) { FCurrencySymbol = Value; }
    bool LockFiles() const { return FLockFiles; }
    void SetLockFiles(bool Value);
    bool SuppressAssistant() const { return FSuppressAssistant; }
    void SetSuppressAssistant(bool Value) { FSuppressAssistant = Value; }

    // Date warnings and sounds: text typed for a date, a date outside the
    // part's dates, out of order, incomplete; and how they are given.
    bool BeepTextInDate() const { return FBeepTextInDate; }
    void SetBeepTextInDate(bool Value) { FBeepTextInDate = Value; }
    bool BeepDateOutsidePart() const { return FBeepDateOutsidePart; }
    void SetBeepDateOutsidePart(bool Value) { FBeepDateOutsidePart = Value; }
    bool BeepNotChronological() const { return FBeepNotChronological; }
    void SetBeepNotChronological(bool Value) { FBeepNotChronological = Value; }
    bool BeepNotCompleteDate() const { return FBeepNotCompleteDate; }
    void SetBeepNotCompleteDate(bool Value) { FBeepNotCompleteDate = Value; }
    bool PreventTextInDate() const { return FPreventTextInDate; }
    void SetPreventTextInDate(bool Value) { FPreventTextInDate = Value; }
    bool BeepTCLOLI() const { return FBeepTCLOLI; }
    void SetBeepTCLOLI(bool Value) { FBeepTCLOLI = Value; }
    TkrSoundSystemType SoundSystemType() const { return TkrSoundSystemType(FSoundSystemType); }
    void SetSoundSystemType(TkrSoundSystemType Value) { FSoundSystemType = Value; }
    const QString& SoundSet() const { return FSoundSet; }
    void SetSoundSet(const QString& Value) { FSoundSet = Value; }
    TDateWarning DateWarning() const { return TDateWarning(FDateWarning); }
    void SetDateWarning(TDateWarning Value) { FDateWarning = Value; }

    // Display
    bool AlwaysShowTotals() const { return FAlwaysShowTotals; }
    void SetAlwaysShowTotals(bool Value) { FAlwaysShowTotals = Value; }
    bool LiveSpelling() const { return FLiveSpelling; }
    void SetLiveSpelling(bool Value) { FLiveSpelling = Value; }
    bool ColourFE() const { return FColourFE; }
    void SetColourFE(bool Value) { FColourFE = Value; }
    bool ColourProc() const { return FColourProc; }
    void SetColourProc(bool Value) { FColourProc = Value; }
    bool BlankGridZeros() const { return FBlankGridZeros; }
    void SetBlankGridZeros(bool Value) { FBlankGridZeros = Value; }
    bool HintsForMenus() const { return FHintsForMenus; }
    void SetHintsForMenus(bool Value) { FHintsForMenus = Value; }

    // The costs draftsman
    bool DraftsmanVAT() const { return FDraftsmanVAT; }
    void SetDraftsmanVAT(bool Value) { FDraftsmanVAT = Value; }
    const QString& DraftsmansFirm() const { return FDraftsmansFirm; }
    void SetDraftsmansFirm(const QString& Value) { FDraftsmansFirm = Value; }
    const QString& DraftsmansName() const { return FDraftsmansName; }
    void SetDraftsmansName(const QString& Value) { FDraftsmansName = Value; }
    const QString& DraftsmansInitials() const { return FDraftsmansInitials; }
    void SetDraftsmansInitials(const QString& Value) { FDraftsmansInitials = Value; }
    const QString& DraftsmansGrade() const { return FDraftsmansGrade; }
    void SetDraftsmansGrade(const QString& Value) { FDraftsmansGrade = Value; }
    const QString& DraftsmansStatus() const { return FDraftsmansStatus; }
    void SetDraftsmansStatus(const QString& Value) { FDraftsmansStatus = Value; }
    const QString& DraftsmansDescription() const { return FDraftsmansDescription; }
    void SetDraftsmansDescription(const QString& Value) { FDraftsmansDescription = Value; }
    Currency DraftsmansMinFee() const { return FDraftsmansMinFee; }
    void SetDraftsmansMinFee(Currency Value) { FDraftsmansMinFee = Value; }

    // Windows, money and dates
    bool AutosizeWindowWidth() const { return FAutosizeWindowWidth; }
    void SetAutosizeWindowWidth(bool Value) { FAutosizeWindowWidth = Value; }
    // Common or bankers' rounding of money; any other stored value means no
    // rounding at all, so the byte is kept as read. A change recalculates
    // the totals.
    uint8_t RoundingMethod() const { return FRoundingMethod; }
    void SetRoundingMethod(uint8_t Value);
    // Rates rounded to two decimal places.
    bool RoundRates() const { return FRoundRates; }
    void SetRoundRates(bool Value) { FRoundRates = Value; }
    // The characters accepted between the fields of a typed date: a set of
    // one-byte codes, held in ascending order (a character is taken modulo
    // 256).
    const QString& DateDelimiters() const { return FDateDelimiters; }
    void SetDateDelimiters(const QString& Value);
    bool IsDateDelimiter(QChar C) const { return C.unicode() < 256 && FDateDelimiters.contains(C); }
    // Property icons shown as grid columns (blank placeholders where unset).
    bool PropertiesInColumns() const { return FPropertiesInColumns; }
    void SetPropertiesInColumns(bool Value) { FPropertiesInColumns = Value; }
    bool FullMRUPath() const { return FFullMRUPath; }
    void SetFullMRUPath(bool Value) { FFullMRUPath = Value; }
    // Text added for a document tag, "^1" the tag; and the tags' numbering.
    const QString& DocsTagPhrase() const { return FDocsTagPhrase; }
    void SetDocsTagPhrase(const QString& Value) { FDocsTagPhrase = Value; }
    TDocsTagType DocsTagType() const { return TDocsTagType(FDocsTagType); }
    void SetDocsTagType(TDocsTagType Value) { FDocsTagType = Value; }
    // Auto-inserted mileage text ("^1" miles, "^2" rate) and the rate in
    // pence per mile.
    const QString& MileagePhrase() const { return FMileagePhrase; }
    void SetMileagePhrase(const QString& Value) { FMileagePhrase = Value; }
    Currency mileageRate() const { return FmileageRate; }
    void SetmileageRate(Currency Value) { FmileageRate = Value; }
    // How a change of a procedural step's date, of a party's (or step's)
    // phase, task or activity, and of a party's N260 section, is carried to
    // its work: a TProcStepDates (never, ask, same and ask, same, all).
    uint8_t ProcStepDates() const { return FProcStepDates; }
    void SetProcStepDates(uint8_t Value) { FProcStepDates = Value; }
    uint8_t ProcPartyPTA() const { return FProcPartyPTA; }
    void SetProcPartyPTA(uint8_t Value) { FProcPartyPTA = Value; }
    uint8_t PartyN260() const { return FPartyN260; }
    void SetPartyN260(uint8_t Value) { FPartyN260 = Value; }

    // The Control Centre's buttons, view and panel, as it last closed.
    bool CCCounsel() const { return FCCCounsel; }
    void SetCCCounsel(bool Value) { FCCCounsel = Value; }
    bool CCProfit() const { return FCCProfit; }
    void SetCCProfit(bool Value) { FCCProfit = Value; }
    bool CCVAT() const { return FCCVAT; }
    void SetCCVAT(bool Value) { FCCVAT = Value; }
    bool CCCLS() const { return FCCCLS; }
    void SetCCCLS(bool Value) { FCCCLS = Value; }
    int32_t CCRecoverability() const { return FCCRecoverability; }
    void SetCCRecoverability(int32_t Value) { FCCRecoverability = Value; }
    bool CCDisbs() const { return FCCDisbs; }
    void SetCCDisbs(bool Value) { FCCDisbs = Value; }
    bool CCPanelExpanded() const { return FCCPanelExpanded; }
    void SetCCPanelExpanded(bool Value) { FCCPanelExpanded = Value; }
    int32_t CCViewType() const { return FCCViewType; }
    void SetCCViewType(int32_t Value) { FCCViewType = Value; }

    // What a full spelling check covers.
    bool SpellCaseDetails() const { return FSpellCaseDetails; }
    void SetSpellCaseDetails(bool Value) { FSpellCaseDetails = Value; }
    bool SpellParties() const { return FSpellParties; }
    void SetSpellParties(bool Value) { FSpellParties = Value; }
    bool SpellNotes() const { return FSpellNotes; }
    void SetSpellNotes(bool Value) { FSpellNotes = Value; }
    // Excluded items are spell-checked too.
    bool SpellExcluded() const { return FSpellExcluded; }
    void SetSpellExcluded(bool Value) { FSpellExcluded = Value; }
    bool SpellPendingWork() const { return FSpellPendingWork; }
    void SetSpellPendingWork(bool Value) { FSpellPendingWork = Value; }
    bool SpellCostsBudget() const { return FSpellCostsBudget; }
    void SetSpellCostsBudget(bool Value) { FSpellCostsBudget = Value; }
    bool SpellFixedCosts() const { return FSpellFixedCosts; }
    void SetSpellFixedCosts(bool Value) { FSpellFixedCosts = Value; }
    bool SpellCategories() const { return FSpellCategories; }
    void SetSpellCategories(bool Value) { FSpellCategories = Value; }
    bool SpellFeeEarners() const { return FSpellFeeEarners; }
    void SetSpellFeeEarners(bool Value) { FSpellFeeEarners = Value; }

    // Grid look
    const TkrFont& GridFont() const { return FGridFont; }
    void SetGridFont(const TkrFont& Value) { FGridFont = Value; }
    const TkrFont& NarrativeFont() const { return FNarrativeFont; }
    void SetNarrativeFont(const TkrFont& Value) { FNarrativeFont = Value; }
    TColor GridBackground() const { return FGridBackground; }
    void SetGridBackground(TColor Value) { FGridBackground = Value; }
    TColor GridSelection() const { return FGridSelection; }
    void SetGridSelection(TColor Value) { FGridSelection = Value; }
    TColor GridBand() const { return FGridBand; }
    void SetGridBand(TColor Value) { FGridBand = Value; }

    // Phase, task and activity coding
    bool FullActivityExpenseList() const { return FFullActivityExpenseList; }
    void SetFullActivityExpenseList(bool Value) { FFullActivityExpenseList = Value; }
    bool PTAPresetShortcuts() const { return FPTAPresetShortcuts; }
    void SetPTAPresetShortcuts(bool Value) { FPTAPresetShortcuts = Value; }
    bool OldActivityOrder() const { return FOldActivityOrder; }
    void SetOldActivityOrder(bool Value) { FOldActivityOrder = Value; }
    bool TrialPrepFirst() const { return FTrialPrepFirst; }
    void SetTrialPrepFirst(bool Value) { FTrialPrepFirst = Value; }

    // Recent files and tips
    int32_t MRUCount() const { return FMRUCount; }
    void SetMRUCount(int32_t Value) { FMRUCount = Value; }
    bool TipsAtStartup() const { return FTipsAtStartup; }
    void SetTipsAtStartup(bool Value) { FTipsAtStartup = Value; }
    int32_t NextTip() const { return FNextTip; }
    void SetNextTip(int32_t Value) { FNextTip = Value; }
    int32_t NextTipBrevane() const { return FNextTipBrevane; }
    void SetNextTipBrevane(int32_t Value) { FNextTipBrevane = Value; }
    // The recent files of the drafting and of the budgeting edition, as the
    // recent-files menu hands them over before a save and takes them after
    // a load; a save writes at most MRUMaxItems of each (the menu's length).
    QStringList& PellordMRU() { return FPellordMRU; }
    const QStringList& PellordMRU() const { return FPellordMRU; }
    QStringList& BudgetMRU() { return FBudgetMRU; }
    const QStringList& BudgetMRU() const { return FBudgetMRU; }
    int32_t MRUMaxItems() const { return FMRUMaxItems; }
    void SetMRUMaxItems(int32_t Value) { FMRUMaxItems = Value; }

    // Import and output
    bool UseExtendedShortcuts() const { return FUseExtendedShortcuts; }
    void SetUseExtendedShortcuts(bool Value) { FUseExtendedShortcuts = Value; }
    bool DeleteResolvedNegItems() const { return FDeleteResolvedNegItems; }
    void SetDeleteResolvedNegItems(bool Value) { FDeleteResolvedNegItems = Value; }
    bool RoundXLSMinutes() const { return FRoundXLSMinutes; }
    void SetRoundXLSMinutes(bool Value) { FRoundXLSMinutes = Value; }
    bool IncludeCSVHeader() const { return FIncludeCSVHeader; }
    void SetIncludeCSVHeader(bool Value) { FIncludeCSVHeader = Value; }
    const QString& DefaultImportMapping() const { return FDefaultImportMapping; }
    void SetDefaultImportMapping(const QString& Value) { FDefaultImportMapping = Value; }
    bool RoutinesAsStandard() const { return FRoutinesAsStandard; }
    void SetRoutinesAsStandard(bool Value) { FRoutinesAsStandard = Value; }
    bool ImportBudgetPhases() const { return FImportBudgetPhases; }
    void SetImportBudgetPhases(bool Value) { FImportBudgetPhases = Value; }

    // Checks run before export
    bool BlankDisbCheck() const { return FBlankDisbCheck; }
    void SetBlankDisbCheck(bool Value) { FBlankDisbCheck = Value; }
    bool SpellCheck() const { return FSpellCheck; }
    void SetSpellCheck(bool Value) { FSpellCheck = Value; }
    bool BlankTimeCheck() const { return FBlankTimeCheck; }
    void SetBlankTimeCheck(bool Value) { FBlankTimeCheck = Value; }
    bool CounselsFeeCheck() const { return FCounselsFeeCheck; }
    void SetCounselsFeeCheck(bool Value) { FCounselsFeeCheck = Value; }
    bool CacheKRXLSXi() const { return FCacheKRXLSXi; }
    void SetCacheKRXLSXi(bool Value) { FCacheKRXLSXi = Value; }
    bool EstTimeCheck() const { return FEstTimeCheck; }
    void SetEstTimeCheck(bool Value) { FEstTimeCheck = Value; }
    bool UnassignedPhaseAttsCheck() const { return FUnassignedPhaseAttsCheck; }
    void SetUnassignedPhaseAttsCheck(bool Value) { FUnassignedPhaseAttsCheck = Value; }
    bool UnassignedPhaseDisbsCheck() const { return FUnassignedPhaseDisbsCheck; }
    void SetUnassignedPhaseDisbsCheck(bool Value) { FUnassignedPhaseDisbsCheck = Value; }
    bool UnassignedTaskAttsCheck() const { return FUnassignedTaskAttsCheck; }
    void SetUnassignedTaskAttsCheck(bool Value) { FUnassignedTaskAttsCheck = Value; }
    bool UnassignedTaskDisbsCheck() const { return FUnassignedTaskDisbsCheck; }
    void SetUnassignedTaskDisbsCheck(bool Value) { FUnassignedTaskDisbsCheck = Value; }
    bool UnassignedActivityAttsCheck() const { return FUnassignedActivityAttsCheck; }
    void SetUnassignedActivityAttsCheck(bool Value) { FUnassignedActivityAttsCheck = Value; }
    bool UnassignedExpenseDisbsCheck() const { return FUnassignedExpenseDisbsCheck; }
    void SetUnassignedExpenseDisbsCheck(bool Value) { FUnassignedExpenseDisbsCheck = Value; }
    bool ExcludedAttendancesCheck() const { return FExcludedAttendancesCheck; }
    void SetExcludedAttendancesCheck(bool Value) { FExcludedAttendancesCheck = Value; }
    bool ExcludedDisbursementsCheck() const { return FExcludedDisbursementsCheck; }
    void SetExcludedDisbursementsCheck(bool Value) { FExcludedDisbursementsCheck = Value; }
    bool LAActivityCheck() const { return FLAActivityCheck; }
    void SetLAActivityCheck(bool Value) { FLAActivityCheck = Value; }

    // Hints (handed to the application at once), budget colours, viewers
    // and the rest
    bool ShowHints() const { return FShowHints; }
    void SetShowHints(bool Value);
    int32_t HintPause() const { return FHintPause; }
    void SetHintPause(int32_t Value);
    int32_t HintHidePause() const { return FHintHidePause; }
    void SetHintHidePause(int32_t Value);
    // Colouring of costs-budget percentages.
    TBudgetColours BudgetColours() const { return TBudgetColours(FBudgetColours); }
    void SetBudgetColours(TBudgetColours Value) { FBudgetColours = Value; }
    TExportView ViewExportRTF() const { return TExportView(FViewExportRTF); }
    void SetViewExportRTF(TExportView Value) { FViewExportRTF = Value; }
    const QString& ViewExportRTFPath() const { return FViewExportRTFPath; }
    void SetViewExportRTFPath(const QString& Value) { FViewExportRTFPath = Value; }
    TExportView ViewExportPDF() const { return TExportView(FViewExportPDF); }
    void SetViewExportPDF(TExportView Value) { FViewExportPDF = Value; }
    const QString& ViewExportPDFPath() const { return FViewExportPDFPath; }
    void SetViewExportPDFPath(const QString& Value) { FViewExportPDFPath = Value; }
    TExportView ViewExportXLS() const { return TExportView(FViewExportXLS); }
    void SetViewExportXLS(TExportView Value) { FViewExportXLS = Value; }
    const QString& ViewExportXLSPath() const { return FViewExportXLSPath; }
    void SetViewExportXLSPath(const QString& Value) { FViewExportXLSPath = Value; }
    bool RTFExportDoc() const { return FRTFExportDoc; }
    void SetRTFExportDoc(bool Value) { FRTFExportDoc = Value; }
    bool AdvancedPhraseEditor() const { return FAdvancedPhraseEditor; }
    void SetAdvancedPhraseEditor(bool Value) { FAdvancedPhraseEditor = Value; }
    int32_t DTCCacheSize() const { return FDTCCacheSize; }
    void SetDTCCacheSize(int32_t Value) { FDTCCacheSize = Value; }
    bool OutputGridCodes() const { return FOutputGridCodes; }
    void SetOutputGridCodes(bool Value) { FOutputGridCodes = Value; }
    bool PendingWindowMultiSelect() const { return FPendingWindowMultiSelect; }
    void SetPendingWindowMultiSelect(bool Value) { FPendingWindowMultiSelect = Value; }
    bool PendingWindowUsePartyShortCuts() const { return FPendingWindowUsePartyShortCuts; }
    void SetPendingWindowUsePartyShortCuts(bool Value) { FPendingWindowUsePartyShortCuts = Value; }
    bool PendingWindowUseRoutineShortCuts() const { return FPendingWindowUseRoutineShortCuts; }
    void SetPendingWindowUseRoutineShortCuts(bool Value) { FPendingWindowUseRoutineShortCuts = Value; }
    // Whole days of the date of the update reminder's last check.
    int32_t LastExeDateCheck() const { return FLastExeDateCheck; }
    void SetLastExeDateCheck(int32_t Value) { FLastExeDateCheck = Value; }

    // Not stored: the run-time debugging switch, and the switch taken over
    // from version-2 settings.
    bool Debugging() const { return FDebugging; }
    void SetDebugging(bool Value) { FDebugging = Value; }
    bool SetSASProcDisbs() const { return FSetSASProcDisbs; }
    void SetSetSASProcDisbs(bool Value) { FSetSASProcDisbs = Value; }

    // The stored options of each window, in the order read or added.
    const std::vector<std::unique_ptr<TWindowOptions>>& WindowList() const { return FWindows; }
    // Appends Options and returns it.
    TWindowOptions* AddWindowOptions(std::unique_ptr<TWindowOptions> Options);
    // The first entry of exactly that name (letter case counts), or null.
    TWindowOptions* GetFormOptions(const QString& WindowName) const;

    // Toolbars of the main window. Each toolbar's settings, created with the
    // built-in defaults when first asked for ("RibbonQA" before a name is
    // dropped; names match ignoring case).
    const std::vector<std::unique_ptr<TToolbarSettings>>& Toolbars() const { return FToolbars; }
    TToolbarSettings* ToolbarSettings(const QString& Name);
    bool KR2Toolbars() const { return FKR2Toolbars; }
    void SetKR2Toolbars(bool Value) { FKR2Toolbars = Value; }
    bool TBImageCaptions() const { return FTBImageCaptions; }
    void SetTBImageCaptions(bool Value) { FTBImageCaptions = Value; }
    // Also copied into every toolbar present.
    bool TBToolbarCaptions() const { return FTBToolbarCaptions; }
    void SetTBToolbarCaptions(bool Value);
    bool TBAutoArrange() const { return FTBAutoArrange; }
    void SetTBAutoArrange(bool Value);
    TIconSize TBIconSize() const { return TIconSize(FTBIconSize); }
    void SetTBIconSize(TIconSize Value) { FTBIconSize = Value; }
    // Set by the toolbar settings window and never stored.
    TkrToolbarStyle TBStyle() const { return TkrToolbarStyle(FTBStyle); }
    void SetTBStyle(TkrToolbarStyle Value) { FTBStyle = Value; }
    // The toolbar dock's layouts, INI lines, of the drafting and of the
    // budgeting edition.
    QStringList& TBIniFile() { return FTBIniFile; }
    const QStringList& TBIniFile() const { return FTBIniFile; }
    QStringList& TBIniFileBM() { return FTBIniFileBM; }
    const QStringList& TBIniFileBM() const { return FTBIniFileBM; }
    // The entries of that toolbar dropped, so that the next ToolbarSettings
    // makes it afresh with its built-in defaults.
    void ResetToolbarSettings(const QString& Name);
    // Both layouts replaced by the built-in ones.
    void SetDefaultToolbarPositions();
    static QStringList DefaultToolbarPositions(bool BudgetEdition);

private:
    friend class kr::TkrOptionsFile;

    void RestartAutoSaveTimer();
    void ApplyHints();
    QString ExpandedFolder(const QString& Stored) const;
    void SetFolder(QString& Field, const QString& Value, const char* ErrorText);

    kr::TkrOptionsActions FActions;
    kr::TkrDefaultFolders FDefaultFolders;
    QString FFileName;
    QString FFileSettingsPath;
    std::vector<std::unique_ptr<TWindowOptions>> FWindows;
    int32_t FInterpretUnits = 1;
    bool FDebugging = false;
    QString FDocsPath;
    QString FBackupsPath;
    int32_t FNoOfBackups = 10;
    QString FProgramTemplatesPath;
    std::vector<std::unique_ptr<TToolbarSettings>> FToolbars;
    bool FKR2Toolbars = false;
    bool FTBImageCaptions = false;
    uint8_t FTBIconSize = isMedium;
    bool FEnhancementExcludeAlways = false;
    bool FAutoSavePrompt = true;
    int32_t FAutosaveTime = 15;
    bool FAutoSaveBeep = false;
    bool FAutosave = true;
    bool FCommitOnAutoSave = true;
    bool FEnableHistory = true;
    bool FAlwaysShowTotals = true;
    int32_t FDateWindow = 90;
    Currency FDefaultVATRate = Currency::FromPounds(20);
    QString FCurrencySymbol = QStringLiteral("\u00A3");
    bool FLockFiles = false;
    bool FSuppressAssistant = false;
    bool FBeepTextInDate = false;
    bool FBeepDateOutsidePart = true;
    bool FBeepNotChronological = false;
    bool FBeepNotCompleteDate = false;
    bool FBeepTCLOLI = true;
    bool FColourFE = true;
    bool FColourProc = true;
    bool FBlankGridZeros = false;
    bool FSetSASProcDisbs = false;
    int32_t FMRUCount = 10;
    bool FDraftsmanVAT = true;
    QString FDraftsmansFirm = QStringLiteral("<Your Firm Name>");
    QString FDraftsmansInitials = QStringLiteral("<Your Initials>");
    QString FDraftsmansGrade = QStringLiteral("D");
    QString FDraftsmansDescription = QStringLiteral("Law Costs Draftsmen");
    QString FExportedDocumentsPath;
    bool FAutosizeWindowWidth = true;
    uint8_t FRoundingMethod = rmCommon;
    uint8_t FDateWarning = dwMessage;
    bool FPropertiesInColumns = false;
    QString FDraftsmansName = QStringLiteral("<Your Name>");
    bool FFullMRUPath = false;
    bool FTipsAtStartup = true;
    int32_t FNextTip = 1;
    int32_t FNextTipBrevane = 1;
    Currency FDraftsmansMinFee;
    QString FMileagePhrase = QStringLiteral("Paid travel expenses (^1 miles at ^2 pence per mile)");
    QString FDocsTagPhrase = QStringLiteral(" (^1)");
    Currency FmileageRate = Currency::FromPounds(45);
    uint8_t FDocsTagType = dttRomanLower;
    bool FCCCounsel = false;
    bool FCCProfit = false;
    bool FCCVAT = true;
    bool FCCCLS = true;
    bool FCCDisbs = false;
    bool FCCPanelExpanded = true;
    int32_t FCCViewType = 0;
    uint8_t FProcStepDates = 2; // same and ask
    uint8_t FProcPartyPTA = 1;  // ask
    uint8_t FSoundSystemType = sstSoundCard;
    bool FSpellCaseDetails = false;
    bool FSpellParties = true;
    bool FSpellNotes = true;
    bool FSpellPendingWork = true;
    bool FSpellCostsBudget = true;
    bool FSpellFixedCosts = true;
    bool FSpellCategories = true;
    bool FSpellFeeEarners = false;
    bool FLiveSpelling = true;
    bool FSpellExcluded = true;
    TColor FGridBackground = clWindow;
    TkrFont FGridFont;
    TColor FGridBand = 0x00D9FFFF;
    TkrFont FNarrativeFont;
    TColor FGridSelection = 0x00FEF4EE;
    bool FUseExtendedShortcuts = true;
    bool FDeleteResolvedNegItems = true;
    bool FRoundXLSMinutes = false;
    bool FRoutinesAsStandard = false;
    bool FImportBudgetPhases = false;
    bool FIncludeCSVHeader = false;
    QString FDefaultImportMapping;
    bool FAdvancedPhraseEditor = false;
    uint8_t FExportedDocumentsLocation = edlSameAsFile;
    int32_t FCCRecoverability = 0;
    bool FBlankDisbCheck = false;
    bool FSpellCheck = false;
    bool FBlankTimeCheck = false;
    bool FEstTimeCheck = false;
    bool FCounselsFeeCheck = false;
    bool FCacheKRXLSXi = false;
    int32_t FDTCCacheSize = 500;
    QString FDateDelimiters = QStringLiteral("./:");
    bool FOutputGridCodes = false;
    int32_t FHintHidePause = 2500;
    int32_t FHintPause = 500;
    bool FShowHints = true;
    bool FPreventTextInDate = false;
    bool FVerifySavedFiles = false;
    bool FTBAutoArrange = true;
    bool FTBToolbarCaptions = false;
    uint8_t FBudgetColours = bcGradient;
    QStringList FTBIniFile;
    QStringList FTBIniFileBM;
    bool FExcludedDisbursementsCheck = false;
    bool FUnassignedPhaseAttsCheck = false;
    bool FUnassignedPhaseDisbsCheck = false;
    bool FExcludedAttendancesCheck = false;
    bool FUnassignedTaskAttsCheck = false;
    bool FUnassignedTaskDisbsCheck = false;
    bool FUnassignedExpenseDisbsCheck = false;
    bool FUnassignedActivityAttsCheck = false;
    bool FFullActivityExpenseList = false;
    bool FPTAPresetShortcuts = false;
    bool FOldActivityOrder = false;
    bool FTrialPrepFirst = true;
    uint8_t FViewExportRTF = evDefaultApp;
    QString FViewExportRTFPath;
    uint8_t FViewExportXLS = evDefaultApp;
    QString FViewExportXLSPath;
    uint8_t FViewExportPDF = evDefaultApp;
    QString FViewExportPDFPath;
    bool FRTFExportDoc = false;
    bool FPendingWindowMultiSelect = true;
    bool FPendingWindowUsePartyShortCuts = false;
    bool FPendingWindowUseRoutineShortCuts = false;
    uint8_t FPartyN260 = 0; // never
    QStringList FPellordMRU;
    QStringList FBudgetMRU;
    int32_t FMRUMaxItems = 10;
    bool FHintsForMenus = true;
    bool FRoundRates = false;
    QString FDraftsmansStatus = QStringLiteral("Costs Draftsman");
    int32_t FLastExeDateCheck = 0;
    bool FLAActivityCheck = false;
    QString FImportPath;
    QString FSoundSet = QStringLiteral("Default");
    uint8_t FTBStyle = tbsTraditional;
    int32_t FEULAVersion = 0;
};

// The setters with side effects stay inline so that every layer can change
// them without linking the settings files' code.

inline void TkrOptions::RestartAutoSaveTimer()
{
    if (FActions.StopAutoSaveTimer)
        FActions.StopAutoSaveTimer();
    const int64_t Interval = int64_t(FAutosaveTime) * 60000;
    if (Interval > std::numeric_limits<int32_t>::max() || Interval < std::numeric_limits<int32_t>::min())
        throw EkrException(QStringLiteral("Integer overflow"),
                           QStringLiteral("autosave interval of %1 minutes").arg(FAutosaveTime));
    if (FAutosave && FActions.StartAutoSaveTimer)
        FActions.StartAutoSaveTimer(static_cast<int32_t>(Interval));
}

inline void TkrOptions::SetAutosave(bool Value)
{
    if (Value == FAutosave)
        return;
    FAutosave = Value;
    RestartAutoSaveTimer();
}

inline void TkrOptions::SetAutosaveTime(int32_t Value)
{
    if (Value == FAutosaveTime)
        return;
    FAutosaveTime = Value;
    RestartAutoSaveTimer();
}

inline void TkrOptions::SetEnableHistory(bool Value)
{
    if (Value == FEnableHistory)
        return;
    FEnableHistory = Value;
    if (FActions.ClearUserEdits)
        FActions.ClearUserEdits();
}

inline void TkrOptions::SetLockFiles(bool Value)
{
    if (Value == FLockFiles)
        return;
    FLockFiles = Value;
    if (FActions.LockOpenFile)
        FActions.LockOpenFile();
}

inline void TkrOptions::SetRoundingMethod(uint8_t Value)
{
    if (Value == FRoundingMethod)
        return;
    FRoundingMethod = Value;
    if (FActions.UpdateTotals)
        FActions.UpdateTotals();
}

inline void TkrOptions::SetDateDelimiters(const QString& Value)
{
    bool Present[256] = {};
    for (const QChar C : Value)
        Present[C.unicode() & 0xFF] = true;
    QString Set;
    for (int Code = 0; Code < 256; ++Code)
        if (Present[Code])
            Set += QChar(char16_t(Code));
    FDateDelimiters = Set;
}

inline void TkrOptions::ApplyHints()
{
    if (FActions.ApplyHints)
        FActions.ApplyHints(FShowHints, FHintPause, FHintHidePause);
}

inline void TkrOptions::SetShowHints(bool Value)
{
    FShowHints = Value;
    ApplyHints();
}

inline void TkrOptions::SetHintPause(int32_t Value)
{
    FHintPause = Value;
    ApplyHints();
}

inline void TkrOptions::SetHintHidePause(int32_t Value)
{
    FHintHidePause = Value;
    ApplyHints();
}

inline void TkrOptions::SetTBToolbarCaptions(bool Value)
{
    FTBToolbarCaptions = Value;
    for (const auto& Toolbar : FToolbars)
        Toolbar->SetShowCaption(Value);
}

inline void TkrOptions::SetTBAutoArrange(bool Value)
{
    FTBAutoArrange = Value;
    for (const auto& Toolbar : FToolbars)
        Toolbar->SetAutoArrange(Value);
}
