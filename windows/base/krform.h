// The base of every program window: its kind and the name its settings are
// stored under, the funding flags that decide which costs it shows, the
// grid frames it hosts (their settings, open cells, the hub's current grid),
// the hub's window messages, the change reports of its controls for the
// edit history, and the window's shortcut keys.
//
// The window registers with the installed command hub for as long as it
// lives. The hub's messages are not acted on while the hub is inside its
// update bracket (its close refreshes every window); the change reports are.
// A frame takes part by implementing TkrFormFrame (windows/base/formframe.h).
#pragma once

#include "hub/dispatch.h"
#include "core/framework/gridcols.h"
#include "core/framework/windowtypes.h"

#include <QtCore/QPointer>
#include <QtCore/QString>
#include <QtWidgets/QDialog>

#include <memory>

class QKeyEvent;
class QVBoxLayout;
class TCommandHub;
class TkrControlChangedEvent;
class TkrEntryValueEvent;
class TkrFormFrame;
class TkrMessageEvent;
class TkrSelectControlTextEvent;
class TWindowOptions;

// The modal results, by the numbers callers compare.
enum TModalResult : int {
    mrNone = 0,
    mrOk = 1,
    mrCancel = 2,
    mrAbort = 3,
    mrRetry = 4,
    mrIgnore = 5,
    mrYes = 6,
    mrNo = 7,
};

// The installed command hub; null while the headless hubs answer.
TCommandHub* InstalledHub();

class TkrForm : public QDialog, public THubWindow
{
    Q_OBJECT

public:
    explicit TkrForm(QWidget* Parent = nullptr);
    ~TkrForm() override;

    // --- Identity ----------------------------------------------------------
    // The key of the window's stored settings.
    const QString& CommonName() const { return FCommonName; }
    void SetCommonName(const QString& Name);
    TkrWindowType WindowType() const { return FWindowType; }
    virtual void SetWindowType(TkrWindowType Type);
    TkrWindowType FindWindowType() const { return FWindowType; }
    // The stored options of the window (those of CommonName, made from
    // DefaultWindowOptions when there were none); null before the first
    // show.
    TWindowOptions* FormSettings() const { return FFormSettings; }
    // Stored with the settings; the base has none.
    virtual int SelectorWidth() const { return 0; }
    virtual void SetSelectorWidth(int) {}
    virtual int CustomInfo() const { return 0; }
    virtual void SetCustomInfo(int) {}
    // Where descendants put their controls, and the bottom button panel
    // below it (hidden while it holds nothing).
    QWidget* ClientArea() const { return FClientArea; }
    QWidget* Panel1() const { return FPanel1; }
    // The window is closing (set by the close, cleared by the next show).
    bool Closing() const { return FClosing; }

    // --- Funding flags -----------------------------------------------------
    // Which costs the window shows: set at every show from the current
    // bill's funding view, and again when the hub reports a change of it.
    bool CLS() const { return FCLS; }
    bool IP() const { return FIP; }
    bool COP() const { return FCOP; }
    bool Crim() const { return FCrim; }
    bool PTA() const { return FPTA; }
    void SetFundingFlags();

    // --- Frames ------------------------------------------------------------
    // The grid frames among the window's children, in the order they were
    // made.
    QList<TkrFormFrame*> Frames() const;
    // The frame the user works in: the one holding the focus, else the one
    // entered last or the first while shown, else the first (null when none).
    virtual TkrFormFrame* GetActiveGrid() const;
    // The frame entered last; setting a grid frame makes it the hub's
    // current grid.
    TkrFormFrame* ActiveFrame() const;
    void SetActiveFrame(TkrFormFrame* Frame);

    // --- Operations descendants refine ------------------------------------
    // Refreshes and reloads the grids (end of show, message 3033).
    virtual void UpdateControls();
    // The funding flags changed: the pending edit is committed, the frames
    // refresh and the caption is set again.
    virtual void CLSIPRefresh();
    // A refresh after a change, then UpdateControls.
    virtual void WindowUpdateEx();
    // The fields of one object (its ID) changed.
    virtual void UpdateField(uint32_t ObjectID);
    // The lists of a data type were rebuilt.
    virtual void ListUpdated(TkrDataType DataType);
    virtual void Commit();
    virtual void CleanUp();
    // Applies the stored settings of CommonName to the window and its
    // frames, and handles a changed screen density.
    virtual void ApplySettings();
    // Stores the window's settings and those of its frames.
    virtual void StoreWindowSettings();
    // The client height that shows Control, then the bottom panel, with a
    // 6-pixel gap (the minimum height lowered when it is in the way);
    // OnlyGrow leaves a taller window alone. The width twin reaches the
    // control's right edge + 6; PlaceBelowControl puts Panel Gap pixels
    // under Control.
    void GrowToFitControl(QWidget* Control, bool OnlyGrow);
    void GrowToFitControlWidth(QWidget* Control, bool OnlyGrow);
    static void PlaceBelowControl(QWidget* Panel, QWidget* Control, int Gap = 6);
    // The window's fit-width hook: the frames ask for the width that shows
    // their columns. The base widens or narrows the window to it.
    virtual void SetFormWidth(int Pixels);
    // The caption is the hub's full name of the window's kind.
    virtual void UpdateCaption();
    virtual void UpdateCurrentGridRow() {}
    // The control a scan hit names by index; the base has none.
    virtual QWidget* GetIndexedControl(int /*Index*/) { return nullptr; }
    // Selects the item's cell in each frame, widens the window to show it,
    // then selects the text from Start for Length characters (3045).
    virtual void HighlightText(int ItemIdx, TkrGridCol ColType, int Start, int Length);
    // The options of a window that has none stored.
    virtual std::unique_ptr<TWindowOptions> DefaultWindowOptions() const;

    // --- Keys --------------------------------------------------------------
    // The window's shortcut handler, given the virtual-key code: the
    // function keys go to the hub's party shortcuts, then the first frame
    // takes the key unless a text control of the window has the focus, and
    // what is left goes to the hub's shortcuts. True when handled.
    virtual bool FormShortCut(int& Key, int ShiftState);

    // --- THubWindow ----------------------------------------------------------
    TkrWindowType HubWindowType() const override { return FWindowType; }
    QObject* MessageTarget() override { return this; }
    bool IsActiveWindow() const override { return isActiveWindow(); }

protected:
    // The steps of the window's life, from Qt's events.
    virtual void FormShow();
    virtual void FormClose();
    virtual void FormActivate();
    virtual void FormDeactivate();
    // The hub's messages (none inside the update bracket).
    virtual void HubMessage(const TkrMessageEvent& Message);
    // A control's change for the edit history (4024), an entry's new value
    // (4025), a scan hit's text (3041), a highlight's text (3045).
    virtual void ControlChanged(TkrControlChangedEvent& Event);
    virtual void EntryValue(const TkrEntryValueEvent& Event);
    virtual void SelectControlText(const TkrSelectControlTextEvent& Event);
    // The local settings changed: every control painted again.
    virtual void LocalSettingsChanged();
    virtual void HighlightSelect(int /*Start*/, int /*End*/) {}
    // The active control is a text control of the window's own (not an
    // in-cell editor of a grid).
    bool FocusInTextControl() const;
    // Runs FormClose once for each show.
    void CloseOnce();
    // Puts the focus in the window's first box when its show left it on a
    // button or nowhere.
    void FocusFirstBox();
    void FitToLayout();
    // Widens each drop-down of the window to its longest item.
    void FitComboBoxes();
    // The stored place, size and state of the window, and their storing.
    void ApplyPlace(const TWindowOptions& Options);
    void StorePlace(TWindowOptions& Options) const;

    bool event(QEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;
    void showEvent(QShowEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;
    void changeEvent(QEvent* Event) override;
    void done(int Result) override;

private:
    // The key of a key event of this window, through the shortcut handler;
    // true when it was used.
    bool HandleKey(QKeyEvent* Key);

    QString FCommonName;
    TkrWindowType FWindowType = wtNone;
    TWindowOptions* FFormSettings = nullptr;
    QWidget* FClientArea = nullptr;
    QWidget* FPanel1 = nullptr;
    QVBoxLayout* FLayout = nullptr;
    QPointer<QWidget> FActiveFrame;
    bool FCLS = true;
    bool FIP = true;
    bool FCOP = true;
    bool FCrim = true;
    bool FPTA = true;
    bool FClosing = false;
    bool FShown = false;
    bool FRegistered = false;
    bool FFilterInstalled = false;
    // A key handled while Qt asked whether it is a shortcut; its press is
    // then swallowed.
    int FOverrideKey = 0;
    bool FOverrideHandled = false;
    // The key event last seen, to tell its passing on to the parents from a
    // new one.
    const QEvent* FLastKeyEvent = nullptr;
    QEvent::Type FLastKeyType = QEvent::None;
    QPointer<QWidget> FLastKeyReceiver;
};
