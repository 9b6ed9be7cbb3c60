// The program's command hub as the application installs it: the headless
// hub's answers for every service, plus the totals thread of the totals
// window, stopped before every change and started again after it.
#pragma once

#include "core/framework/prompt.h"
#include "hub/commandhub.h"
#include "core/calc/totals/totalshub.h"
#include "app/commandline.h"
#include "app/filedialogs.h"
#include "core/framework/kroptions.h"
#include "core/casefile/recoverycopy.h"
#include "core/casefile/timerecording.h"
#include "core/framework/shortcuts.h"
#include "export/engine/exportengine.h"
#include "export/engine/registryqueries.h"
#include "export/engine/viewerlaunch.h"

#include <QtCore/QPointer>
#include <QtCore/QHash>
#include <QtCore/QSet>

#include <functional>
#include <memory>
#include <vector>

namespace kr {
struct TSaveCheck;
}

class QLockFile;
class QObject;
class QTimer;
class TKarvell;
class TPreviewForm;
class TSpeller;
class TBackgroundSpeller;
class TSplashScreen;
class TAppRedactService;
class TFile;
class TProgramGridFrameServices;

// The modifier state of a key or a click (kr::TShiftStateFlag bits).
using TkrShiftState = int;

class TUI : public TCommandHub, public TIdleTimerService, public TExportUIService
{
public:
    TUI();
    ~TUI() override;

    void StopCalcThread(bool DontRestart = false) override;
    void StopCalcThreadFor(TkrObj* Changed) override;

    // The main window's part status follows the current part (the part's
    // description changed, or another part became current).
    void UpdatePartStatus(TkrObj* Part) override;
    std::function<void()> OnPartStatusChanged;
    // The fee earners changed: the Control Centre's default fee-earner box
    // follows.
    void UpdateFeeEarners() override;
    std::function<void()> OnFeeEarnersChanged;

    // What the totals window opens, closes and reads.
    TTotalsHub& Totals() { return FTotals; }

    // Documents: the export engine, and the basic bill of the current bill
    // (nothing without one).
    TExportEngine& ExportEngine() { return FExportEngine; }
    void CreateBasicBill();

    // The case file's answers that need widgets: the hourglass over every
    // window, and the list window, while a widgets application runs.
    void SetBusyCursor(bool Busy) override;
    void ShowList(const QString& Caption, const QStringList& Lines, int Width, int Height,
                  const QString& HelpTopic) override;

    // The application object (TUI.KR) and the dialogs the file commands ask
    // through (none: every dialog is cancelled). Not owned.
    TKarvell* KR() const { return FKR; }
    void SetKR(TKarvell* Value) { FKR = Value; }
    void SetFileDialogs(TFileDialogService* Value) { FFileDialogs = Value; }

    // File commands (uifiles.cpp)
    // A new blank file in place of the open one (which is freed), ids
    // counted afresh, the journal emptied. The windows of the old file
    // close (its parts, parties and lists are gone); the main window and
    // the Control Centre stay.
    void CreateNewFile();
    // Frees the open file, then reads FileName in its place with ids
    // counted afresh; a file that cannot be read gives its one message and
    // a new blank file follows, as CreateNewFile makes one, its windows
    // closed. True when the file was read.
    bool DoLoad(const QString& FileName, bool ReplaceCurrent = true, bool Template = false);
    // The open file written to FileName (empty: its own name) through the
    // case file's save steps; FileIsSaving meanwhile. True when saved.
    // When the file there is the one this copy read or last wrote but
    // another has been written in its place since (another copy of the
    // program, another user), the user chooses first: another name, or
    // replacing it; nothing is written without that answer.
    bool DoSave(int Version, const QString& Description, const QString& FileName, bool Template);
    // A user's save under the file's name (asking for one when it has
    // none), or under a name asked for. A bill whose work is wrongly
    // assigned asks first; No saves nothing.
    bool SaveFile(int Version = -1);
    bool SaveFileAs(int Version = -1);
    // While a save or a redaction runs; with Warn the user hears and is
    // told so.
    bool FileIsSaving(bool Warn);
    // Redaction (uifiles.cpp): from Go until its end is handled nothing
    // saves, loads or changes the file (the windows' commands refuse).
    bool Redacting() const { return FRedacting; }
    void SetRedacting(bool Value) { FRedacting = Value; }
    // The redacted copy made the open file under Name and saved as the user
    // saves; see TRedactUIService::SaveRedactedCopy.
    bool SaveRedactedCopy(std::unique_ptr<TFile> Copy, const QString& Name, QString& Error);
    // Before another file is opened or a new one made: a changed file is
    // offered for saving. False when the user cancels or the save fails:
    // the open file then stays as it is.
    bool SaveChangesFirst();
    // The File menu's New and Open: the changed file offered for saving
    // first (a cancel or a failed save stops them, the file staying open
    // with its changes), then a new file, or the file named (asked for
    // when empty) read in.
    bool NewFileCommand();
    // The case file named on the command line opened; a name that is no
    // file (not there, a link to nothing, a loop of links) is said.
    bool OpenCommandLineFile(const QString& FileName);
    bool OpenFileCommand(const QString& FileName = QString());
    // The open file replaced by an earlier copy of it (a backup, known by
    // its name and its date), after the open file itself is saved; the
    // copies newer than it go.
    bool RevertToFile(const QString& CopyName, double FileDate);
    // After a load or save: the recent files, the title and the caption.
    void UpdateFileInformation(bool Template);
    // The application's title (the open file's name) and the main window's
    // caption, and who hears of a new caption.
    const QString& ApplicationTitle() const { return FApplicationTitle; }
    QString AppCaption() const;
    std::function<void(const QString& Caption)> OnCaptionChanged;

    // The two totals files of the last export copied into the outside
    // totals processor's folders, named by the machine-wide settings: only
    // those two files, each into a folder that exists, replacing a file of
    // the same name there whole. True when both were sent.
    bool SendLastExportedTotals();

    // File dialogs. Each is true when a name was chosen; only an empty name
    // is refused. A save dialog gives the name the file is written under,
    // its extension added; when that name is not the one the dialog saw
    // (and asked about), an existing file of that name other than the open
    // one is asked about first, No showing the dialog again.
    bool SelectInputFile(TFileFilterSet Kind, QString& FileName, QStringList* List = nullptr);
    // An XML file: the name ends in ".xml".
    bool SelectXMLOutputFile(const QString& Filter, QString& FileName);
    bool SelectGridOutputFile(QString& FileName);
    // A case file's name to save under, in the documents folder, with the
    // edition's case-file extension when it was typed without one.
    bool SelectCaseFileOutput(QString& FileName);
    // Target written since this copy read or saved it: the user's choice of
    // another name (Target becomes it) or of replacing it (Check then holds
    // the file as it was when they answered, the one the save may replace).
    // Asked at least once when Check says the save found the file changed.
    // False: no save.
    bool ConfirmReplacingChangedFile(QString& Target, kr::TSaveCheck& Check);
    // Every window but the main window and the Control Centre closed.
    void CloseFileWindows();
    // Case-file templates (the edition's case-file extension with a "t")
    // live in the program templates folder of the local settings: the one
    // to start a new file from, and the name to save one under.
    bool SelectProgramTemplate(QString& FileName);
    // The name ends in the template extension, which takes the place of any
    // other.
    bool SelectProgramTemplateOutput(QString& FileName);

    // Start-up (uistart.cpp): the application object joined, an empty file,
    // the settings folder, the installed templates' key, the shared
    // enhancement table, the settings, the settings applied, a new file,
    // then (once the event loop runs) the case file of the command line,
    // and the autosave timer. Initialising holds meanwhile.
    void Initialise(TKarvell& KR, const TCommandLine& Line);
    bool Initialising() const { return FInitialising; }
    // The command line's "Create Basic Bill" switch, and the splash shown
    // without fading.
    bool BasicBill() const { return FBasicBill; }
    bool NoAlphaBlend() const { return FNoAlphaBlend; }
    // The spelling checker with the British English dictionary and the
    // user's learning dictionary ("Learning Dictionary.dic" in the settings
    // folder); none when no dictionary is installed. It opens on a thread
    // of its own a moment after the start; asking waits for the opening
    // (and starts it when it has not started).
    TSpeller* Speller() const;
    // Start-up texts on the splash or the status bar.
    std::function<void(const QString& Text)> Progress;
    // The start-up splash (uisplash.cpp): made and shown, with the
    // edition's picture; the hub keeps it while it shows (null once it has
    // gone). The main window sets it initialised at the end of its creation
    // and waits for SplashDone, which the splash sets when it has faded out.
    void ShowSplash(bool Budgeting, const QStringList& Arguments);
    TSplashScreen* Splash() const;
    bool SplashDone() const { return FSplashDone; }
    void SetSplashDone(bool Value) { FSplashDone = Value; }
    void SplashInitialised();
    // Runs the event loop until SplashDone (at once without a splash).
    void WaitForSplashDone();
    // The general and window settings applied to the windows.
    std::function<void()> ApplyGeneralSettings;
    // What follows start-up once the event loop runs, given the command
    // line's case file (empty: none).
    std::function<void(const QString& CaseFile)> WelcomeStep;
    // The case file that was open when the last run ended without closing
    // it (a crash, a power cut): taken from its marker at start-up, before
    // the first file of this run writes its own.
    void TakeFileOpenAtCrash();
    // Asks whether to open that file again, once, if it still exists: its
    // name when the answer is Yes, else empty.
    QString AskToReopenAfterCrash();
    // Where the open case file is written down for that: the settings
    // folder, one marker per edition (empty before the settings folder is
    // known: nothing is written).
    QString OpenFileMarker() const;

    // The recovery copy (uirecovery.cpp): the open file's work kept beside
    // the backups while the autosave cannot write the file itself, removed
    // once the work is saved or the file is closed. Each copy has a record
    // of its own in the settings folder, which the run that keeps the copy
    // holds (a lock beside it) so that no other running copy offers or
    // takes it. A copy another run left is never written over: the work
    // takes a new name while it stands.
    // The record of this run's recovery copy; empty while it has none.
    const QString& RecoveryCopyMarker() const { return FRecoveryMarker; }
    // The record of the copy Copy, in the settings folder of this edition
    // (empty before the settings folder is known).
    QString RecoveryRecordName(const QString& Copy) const;
    // The open file's recovery copy; empty while it has none.
    const QString& RecoveryCopy() const { return FRecoveryCopy; }
    // The recovery copies earlier runs left, found at start-up: their
    // records stay where they are, held by this run until offered.
    void TakeRecoveryCopy();
    // Asks, once a run, about each of those copies that is still there:
    // Yes opens it in place of the open file, under the name of the case
    // file it belongs to, changed, and knowing that file as the work last
    // knew it (a save asks before replacing what another copy wrote since),
    // and no more are asked about; No leaves it to be offered at the next
    // start; Discard deletes it and its record once the user has said so
    // a second time. After one copy is taken back, the others are named and
    // left for the next start. The buttons say "Open It", "Keep for Later"
    // and "Delete Copy". A copy of a case never saved opens as a new case.
    // True when work was taken back.
    bool OfferRecoveryCopy();

    // Timers (uitimers.cpp)
    // What the local settings do to the running program: the autosave
    // timer, the hints, a full recalculation, the journal emptied.
    kr::TkrOptionsActions OptionsActions();
    // The autosave timer, started with its interval (ms) or stopped; a save
    // starts it again from the local settings.
    void StartAutoSaveTimer(int32_t IntervalMs);
    void StopAutoSave();
    void StartAutoSave() override;
    bool AutoSaveTimerActive() const;
    int AutoSaveTimerInterval() const;
    // The autosave's tick: the changed, named file saved as "Auto Save"
    // once its folder has shown it takes a file (tried on a worker, a few
    // seconds at most, so an unreachable drive cannot hang the window); a
    // changed case never saved kept in a recovery copy. A question the save
    // asks is asked once for each cause, its answer standing at the later
    // ticks until the user's own save.
    // Nothing while a load, save or check of a file or an undo or redo
    // runs: a question inside those runs events, and a second transfer
    // would overwrite the one under way. True when it saved.
    bool AutoSaveTick();
    // A file is loaded, saved or checked, or an undo or redo runs.
    bool TransferInProgress() const;
    // Pending edits of the windows committed (set by the windows).
    std::function<void()> CommitEdits;
    // The hints of the local settings reach the windows.
    std::function<void(bool ShowHints, int32_t HintPause, int32_t HintHidePause)> ApplyHints;

    // Keyboard: the modifier flags of kr::TShiftStateFlag (a TkrShiftState)
    // for what Qt reports; left and right Shift and Ctrl are told apart only
    // with the extended shortcuts, from the modifier keys' own events the
    // input filter follows.
    int ShiftState(Qt::KeyboardModifiers Modifiers, Qt::MouseButtons Buttons) const;
    int ShiftState() const;
    bool UsingExtendedShortcuts() const;
    bool ShiftKeyDown() const;
    bool CtrlKeyDown() const;
    bool AltKeyDown() const;
    bool RShiftKeyDown() const;
    bool RCtrlKeyDown() const;
    kr::TModifierSides& ModifierSides() { return FModifierSides; }

    // Time recording. The idle timer stops the recording after the file's
    // idle time; the next input of the user starts it again.
    void SetIdleTimer(int64_t IntervalMs) override;
    bool IdleTimerActive() const;
    int IdleTimerInterval() const;
    void IdleTimeout();
    // Input seen by the application's event filter: the idle timer starts
    // again, and recording stopped for idleness resumes.
    void UserInput();
    // Watches the application's keyboard and mouse input for the above.
    void InstallInputFilter();
    void StartRecordingTime() override;
    // The save's pause of the recording.
    void StopRecordingTime() override { StopRecordingTime(tsrFileSaved); }
    void StopRecordingTime(TTimeRecStopReason Reason) override;
    bool Idling() const override { return FIdling; }
    // The time recording window refreshes its controls.
    std::function<void()> OnTimeRecordingChanged;

    // The preview window the exports fill (uisplash.cpp): made on the first
    // preview, kept while it is open; closed, the next preview makes a new
    // one.
    TPreviewService* PreviewWindow() override;
    TPreviewForm* PreviewForm() const;
    // An export of the templates (the kind's default when none) shown in
    // the preview window, which shows only when it has something to show.
    // True when it shows.
    bool PreviewTemplates(QStringList Templates, TExportDocuments ED, bool Claim1, TPreviewType Preview);
    // "Preview": the current bill through its first chosen bill template,
    // the default bill template when none is chosen. False without a bill
    // or when nothing shows.
    bool PreviewBill();
    // The bill's electronic-bill templates previewed as a spreadsheet.
    bool PreviewJBillSpreadsheet();
    // Frees the splash and the preview window while they are there.
    void FreeHubWindows();

    // Viewers. The file must exist; the viewer starts on a worker, waited
    // for 30 seconds at most, the file passed as one argument.
    bool LaunchWP(const QString& FileName) override;
    // The status text of exports and of the case file's commands alike.
    void ShowStatus(const QString& Text) override;
    std::function<void(const QString& Text)> OnShowStatus;
    bool LaunchWPApp(const QString& FileName, const QString& Program);
    // The desktop's application for a kind of file (".rtf", ".pdf", ".xls",
    // ".xlsx", ".txt"): the name of its desktop entry, empty when none is
    // known.
    static QString DefaultAppPath(const QString& Extension);
    QString DefaultAppPathFor(const QString& Extension) const override { return DefaultAppPath(Extension); }

    // The template registry's dialogs (uitemplates.cpp): the export
    // wizard's windows, and the file dialogs for exchange files.
    void UpdateCustomTemplate(const QString& TemplateName, bool& CLS, bool& IP, bool& SplitCLSIP) override;
    bool InstallTemplateLocation(const QString& Folder, QString& Location) override;
    bool ChoosePreviewTemplates(const QStringList& Names, int PreChecked, QList<bool>& Checked) override;
    bool SelectTemplateFiles(const QString& Folder, QStringList& FileNames) override;
    bool SaveTemplateFile(const QString& Folder, QString& FileName) override;

    // An export's own dialog (uiexport.cpp): the save dialog of an output
    // file.
    bool SaveExportFileDialog(QString& FileName, const QString& Title, const QString& Filter) override;
    // One section of a document (DT, the section's data type) previewed as
    // RTF with the named template, in the preview window, which shows when
    // it has something to show; a call while a section preview is being
    // prepared does nothing.
    void PreviewSection(TExportDocuments Doc, const QString& TemplateName, TkrDataType DT) override;

    // The close (the main window has asked about the open file): the
    // clipboard and the file emptied, the timers stopped, the grid windows
    // closed, the settings saved.
    void Close();
    std::function<void()> CloseGridWindows;
    // The hub's end: the shared enhancement table freed, the audio engine
    // released.
    void DataModuleDestroy();

protected:
    void DoUpdateTotals(bool Full) override;

private:
    void AfterFileChange();
    // The save dialog (see the file dialogs above): FinalName makes the
    // name to write from the dialog's (none: the dialog's own).
    bool SelectOutputFile(const QString& Filter, int FilterIndex, const QString& Folder, QString& FileName,
                          const std::function<QString(const QString&)>& FinalName);
    void RestartIdleTimer();
    // The autosave could not write the open file (Reason says why, Advice
    // what to do; the file's folder may be out of reach): the work goes
    // into the recovery copy, the status bar says so, and the first time
    // the user is told why, where the work is and what to do (no Reason:
    // the save has told).
    // SaveSaid: what the save itself said, shown first in the same box.
    void AutoSaveCannotWrite(const QString& Reason, const QString& Advice, bool FolderReachable,
                             const QStringList& SaveSaid = {});
    // A case never saved has no file of its own: the autosave keeps it in a
    // recovery copy and says so once in the status bar.
    void KeepNewCaseInRecoveryCopy();
    // The work kept in the recovery copy and its record written: the
    // copy's name, or empty when none could be written.
    QString KeepRecoveryCopy(bool FolderReachable);
    // Writes the work into Copy, this run's own copy or a name just claimed
    // for it; false when it could not be written.
    bool WriteRecoveryCopyAs(const QString& Copy, const QByteArray& Bytes);
    // Writes the record of the copy Copy (this run's from now on); false
    // when it could not be written.
    bool RecordRecoveryCopy(const QString& Copy);
    // The message of an autosave that could not write the file is shown
    // once for each cause (its text) until a save succeeds; true the first
    // time.
    bool FirstAutoSaveFailure(const QString& Cause);
    // The open file's work is saved or given up: its recovery copy goes.
    void DiscardRecoveryCopy();
    // The time recording window (3033) and the callback hear of a change.
    void TimeRecordingChanged();

    std::unique_ptr<QTimer> FAutoSaveTimer;
    std::unique_ptr<QTimer> FIdleTimer;
    std::unique_ptr<QObject> FInputFilter;
    std::unique_ptr<TBackgroundSpeller> FSpeller;
    // The grid frames' services over the speller (after it, so it goes
    // first; shared only so that this header needs no more of it).
    std::shared_ptr<TProgramGridFrameServices> FGridFrameServices;
    bool FIdling = false;
    kr::TModifierSides FModifierSides;
    bool FInitialising = false;
    bool FBasicBill = false;
    bool FNoAlphaBlend = false;
    bool FSplashDone = false;
    QPointer<TSplashScreen> FSplash;
    QPointer<TPreviewForm> FPreviewForm;
    bool FPreviewingSection = false;

    TTotalsHub FTotals;
    TExportEngine FExportEngine;
    TRegistryTemplateQueries FTemplateQueries{FExportEngine};
    TKarvell* FKR = nullptr;
    TFileDialogService* FFileDialogs = nullptr;
    QString FApplicationTitle;
    QString FFileOpenAtCrash;
    // A recovery copy an earlier run left, and the hold on its record.
    struct TRecoveryOffer
    {
        QString Marker;
        kr::RecoveryRecord Record;
        std::shared_ptr<QLockFile> Hold;
    };
    std::vector<TRecoveryOffer> FRecoveryAtStart;
    // After one copy is taken back, the copies left for the next start are
    // named.
    void TellOfRecoveryCopiesKept(std::vector<TRecoveryOffer>::const_iterator From,
                                  std::vector<TRecoveryOffer>::const_iterator To);
    QString FRecoveryCopy;
    QString FRecoveryMarker;
    std::shared_ptr<QLockFile> FRecoveryHold;
    // The record of the copy has been written.
    bool FRecoveryRecorded = false;
    // The causes the user has been told of, since the last save, of the
    // autosave not writing the open file; the status bar says that it
    // cannot.
    QSet<QString> FAutoSaveTold;
    bool FAutoSaveBlocked = false;
    // The answers the autosave's questions got (by their text), replayed
    // rather than asked again until the user's own save succeeds.
    QHash<QString, TPromptAnswer> FAutoSaveAnswers;
    // The autosave's own save is under way.
    bool FAutoSaving = false;
    bool FSaving = false;
    bool FRedacting = false;
    // The redaction's own save of its copy.
    bool FRedactSaving = false;
    std::unique_ptr<TAppRedactService> FRedactService;
};
