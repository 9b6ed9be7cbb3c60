// The program's main window: the menus and the six toolbars built from the
// action list, the status bar, the recent files, the window messages the hub
// sends it, and the close of the program.
//
// The toolbars sit in one dock at the top. Their rows, places and which
// buttons show are kept in the local settings as the layout text of the
// edition (key = value lines); ReloadToolbars reads it and
// SaveToolbarPositions writes back only what the user changed, so a layout
// nobody touched is saved as it was read.
#pragma once

#include "app/edition.h"

#include <QtCore/QHash>
#include <QtCore/QPointer>
#include <QtCore/QStringList>
#include <QtWidgets/QMainWindow>

#include <functional>
#include <memory>

class QLabel;
class QMenu;
class QToolBar;
class TActionList;
class THubWindow;
class TUI;

class TMainForm : public QMainWindow
{
    Q_OBJECT

public:
    // Hub may be null (a window without commands, as in the edition tests).
    explicit TMainForm(TEdition Edition, TUI* Hub = nullptr, QWidget* Parent = nullptr);
    ~TMainForm() override;

    TEdition Edition() const { return FEdition; }
    bool BudgetEdition() const { return FEdition == TEdition::Budgeting; }
    TUI* Hub() const { return FHub; }
    TActionList* Actions() const { return FActions.get(); }
    QMenu* Menu(const QString& Title) const;
    QToolBar* Toolbar(const QString& Name) const;

    // --- Toolbars ---------------------------------------------------------
    // The layout text of the edition handed to the dock: the toolbars'
    // rows, order and visibility and which of their buttons show. An empty
    // text leaves each toolbar as its toolbar settings say.
    void ReloadToolbars();
    // The dock and the toolbars written back into the layout text in use.
    void SaveToolbarPositions();
    // The toolbar icons at the size of the local settings, with or without
    // their captions, and each toolbar's caption at its start when the
    // settings say so.
    void ApplyIconSize();
    // The application object's settings take the toolbar positions from
    // this window before they are written, and the recent files and
    // toolbars follow them when they are read (done again once the hub has
    // its application object).
    void ConnectSettings();
    // Whether a toolbar's button is shown when its command is offered, as
    // the layout or the toolbars window says.
    bool ButtonWanted(const QString& Toolbar, const QString& Button) const;
    void SetButtonWanted(const QString& Toolbar, const QString& Button, bool Wanted);

    // --- Status bar -------------------------------------------------------
    void ShowStatus(const QString& Text);
    // Before the first show: the place the window was closed at (else its
    // own size, centred), whole within the work area of its screen.
    void PlaceOnScreen();
    // The current part of the open bill.
    void UpdatePartStatus();
    // The bill's coding mode.
    void UpdateCLSIPStatus();
    // The shared enhancement table's debug text (panel 2), when the debug
    // switch is on.
    void UpdateEnhTable();
    QString StatusText() const;
    QString PartStatusText() const;
    QString CodingStatusText() const;
    QString EnhancementStatusText() const;

    // --- Recent files -------------------------------------------------------
    void RebuildRecentFiles();
    QMenu* RecentFilesMenu() const { return FRecentMenu; }

    // After the open file, the bill or a setting changed: the caption, the
    // commands and the status bar.
    void UpdateControls();

    // The debug switch of the shared enhancement table's status text.
    bool EnableEnhDebug() const { return FEnableEnhDebug; }
    void SetEnableEnhDebug(bool Value) { FEnableEnhDebug = Value; }

    // --- Commands (the action list's handlers) -----------------------------
    void aNewExecute();
    void aOpenExecute();
    void aReOpenExecute();
    void aSaveExecute();
    void aSaveAsExecute();
    void aNewFromTemplateExecute();
    void aSaveAsTemplateExecute();
    void aExportExecute();
    void aViewTotalsExecute();
    void aExitExecute();
    void aDocumentsExecute();
    void aMiscDisbsExecute();
    void aMarkDisbsAssessedExecute();
    void aUndoExecute();
    void aRedoExecute();
    void aCreateBasicBillExecute();
    void aFixUSDatesExecute();
    void aListOfPartiesRTFExecute();
    // The XML electronic bill under a name the user chooses.
    void aExportXMLEBillExecute();
    void aPreviewJBillXLSExecute();
    void aListOfPartiesPDFExecute();
    void aMarkEstimatedAsExcludedExecute();
    void aTarnwickSendExecute();
    void aWorkAssignmentCheckExecute();
    // The ID check of the open file: the IDs met, their range and the
    // duplicates.
    void aCheckIDsExecute();
    // The spelling check of the whole file.
    void aCheckSpellingExecute();
    // The Tools searches: a results window of what each finds.
    void aBlankTimeSearchExecute();
    void aBlankDisbsSearchExecute();
    void aEstimatedTimeSearchExecute();
    void aExcludedAttsSearchExecute();
    void aExcludedDisbsSearchExecute();
    void aUnassignedPhaseAttsSearchExecute();
    void aUnassignedPhaseDisbsSearchExecute();
    void aUnassignedTaskAttsSearchExecute();
    void aUnassignedTaskDisbsSearchExecute();
    void aUnassignedActivityAttsSearchExecute();
    void aUnassignedActivityDisbsSearchExecute();
    void aVerifyCounselSearchExecute();
    void aAboutExecute();

    // "Create Bill": the export wizard records the choices into the bill,
    // then the kinds of document it chose are exported in turn. A test may
    // put another wizard in its place (true for OK, false for Cancel).
    using TExportWizardHook = std::function<bool()>;
    void SetExportWizard(TExportWizardHook Hook) { FExportWizard = std::move(Hook); }
    // The kinds exported, in order, with their templates: the recording
    // seam of the tests (null: the export engine).
    using TExportRunner = std::function<void(int Kind, QStringList& Templates, bool Claim1)>;
    void SetExportRunner(TExportRunner Runner) { FExportRunner = std::move(Runner); }

    // The close: pauses the timers, asks about a changed file (Cancel
    // keeps the program open; a failed save too), then shows that the
    // program closes, closes the other windows, unlocks the file and stores
    // the window settings. The hub's Close follows once the event loop has
    // ended. True once the close went ahead.
    bool Closed() const { return FClosed; }
    // The steps after the close, and what the program does while they run.
    std::function<void()> OnClosing;

protected:
    bool event(QEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;
    void showEvent(QShowEvent* Event) override;

private:
    // Shows the export wizard modally over the main window: true for OK.
    bool RunExportWizard();
    void BuildMenus();
    void BuildToolbars();
    void BuildStatusBar();
    // The layout text in use.
    QStringList& LayoutText();
    // The toolbars in the order of their rows and places, with the row
    // breaks, as the layout says.
    void ArrangeToolbars(const QHash<QString, int>& Rows, const QHash<QString, int>& Lefts);
    // The visual row and order of each shown toolbar of the top dock.
    QHash<QString, QPair<int, int>> ToolbarPlaces() const;
    // A toolbar button's own action, following the command's.
    QAction* ButtonAction(QToolBar* Bar, QAction* Command, const QString& ButtonName);
    void UpdateButtonVisibility();
    bool ShutDown();

    TEdition FEdition;
    TUI* FHub = nullptr;
    std::unique_ptr<TActionList> FActions;
    QHash<QString, QMenu*> FMenus;
    QMenu* FRecentMenu = nullptr;
    QList<QToolBar*> FToolbars;
    // Per toolbar and button: shown as the layout (or the user) wants.
    QHash<QString, bool> FButtonWanted;
    // Each button's action and the command behind it.
    QHash<QAction*, QAction*> FButtonCommands;
    // The places of the toolbars as applied, to tell a moved one on saving.
    QHash<QString, QPair<int, int>> FAppliedPlaces;
    QLabel* FStatusPanel = nullptr;
    QLabel* FPartPanel = nullptr;
    QLabel* FCodingPanel = nullptr;
    QLabel* FEnhPanel = nullptr;
    bool FEnableEnhDebug = false;
    TExportWizardHook FExportWizard;
    TExportRunner FExportRunner;
    // The window as the hub's registry knows it, so that messages meant for
    // the main window (3042) reach it.
    std::unique_ptr<THubWindow> FHubWindow;
    bool FFirstShow = true;
    bool FPainted = false;
    bool FClosed = false;
    bool FClosing = false;
};

// The main window's own messages, beside the hub's.
enum class TMainFormMessage : int {
    RevertToFile = 3042,
    EnhancementDebug = 3050,
};
