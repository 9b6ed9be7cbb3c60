// The program's command hub as the application installs it: the headless
// hub's answers for every service, plus the totals thread of the totals
// window, stopped before every change and started again after it.
#pragma once

#include "app/hub/commandhub.h"
#include "core/calc/totals/totalshub.h"
#include "app/filedialogs.h"
#include "export/engine/exportengine.h"

#include <functional>

class TKarvell;

class TUI : public TCommandHub
{
public:
    TUI() = default;
    ~TUI() override;

    void StopCalcThread(bool DontRestart = false) override;
    void StopCalcThreadFor(TkrObj* Changed) override;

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
    // counted afresh, the journal emptied.
    void CreateNewFile();
    // Frees the open file, then reads FileName in its place with ids
    // counted afresh; a file that cannot be read gives its one message and
    // a new blank file follows. True when the file was read.
    bool DoLoad(const QString& FileName, bool ReplaceCurrent = true, bool Template = false);
    // The open file written to FileName (empty: its own name) through the
    // case file's save steps; FileIsSaving meanwhile. True when saved.
    bool DoSave(int Version, const QString& Description, const QString& FileName, bool Template);
    // A user's save under the file's name (asking for one when it has
    // none), or under a name asked for. A bill whose work is wrongly
    // assigned asks first; No saves nothing.
    bool SaveFile(int Version = -1);
    bool SaveFileAs(int Version = -1);
    // While a save runs; with Warn the user hears and is told so.
    bool FileIsSaving(bool Warn);
    // Before another file is opened or a new one made: a changed file is
    // offered for saving. False when the user cancels or the save fails:
    // the open file then stays as it is.
    bool SaveChangesFirst();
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
    // Sounds the alert (set by the application; none in tests).
    std::function<void()> PlayAlert;

    // File dialogs. Each is true when a name was chosen; only an empty name
    // is refused.
    bool SelectInputFile(TFileFilterSet Kind, QString& FileName, QStringList* List = nullptr);
    bool SelectXMLOutputFile(const QString& Filter, QString& FileName);
    bool SelectGridOutputFile(QString& FileName);
    // A case file's name to save under, in the documents folder.
    bool SelectCaseFileOutput(QString& FileName);

protected:
    void DoUpdateTotals(bool Full) override;

private:
    void AfterFileChange();

    TTotalsHub FTotals;
    TExportEngine FExportEngine;
    TKarvell* FKR = nullptr;
    TFileDialogService* FFileDialogs = nullptr;
    QString FApplicationTitle;
    bool FSaving = false;
};
