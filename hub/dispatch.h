// The hub's registry of open windows and grid frames, and the messages it
// sends them.
//
// Windows and frames register themselves through the small interfaces here;
// the hub never sees their widgets. Messages are Qt events numbered as the
// program's window messages (3025 redraw a cell, 3029 reload lists, ...).
// They are sent or posted on the main thread; a call from another thread is
// always posted. A posted message that names a data object carries the
// object's ID, never its address: the receiving frame looks the ID up among
// its rows at delivery, so a message for an object freed meanwhile finds
// nothing and does nothing.
#pragma once

#include "core/framework/datatypes.h"
#include "core/framework/gridcols.h"
#include "core/framework/windowtypes.h"

#include <QtCore/QEvent>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>

#include <cstdint>
#include <functional>
#include <mutex>

class TGridList;
class TGridRowItem;
class TkrObj;

// The window messages.
enum class TkrMessage : int {
    UpdateCell = 3025,
    UpdateColumn = 3026,
    ReloadGrids = 3027,
    UpdateRows = 3028,
    UpdateList = 3029,
    ReloadRows = 3030,
    BillTypeChanged = 3031,
    UpdateAssessedCosts = 3032,
    UpdateControls = 3033,
    SelectionChanged = 3034,
    ShowCurrentObject = 3035,
    SelectObjects = 3036,
    ResetGridList = 3037,
    RoutineCellEdited = 3038,
    CasePartyChanged = 3039,
    ResetFilteredGrids = 3040,
    // To the main window: revert to the saved copy of the journal entry at
    // the position Param.
    RevertToFile = 3042,
    // To the electronic bill certificates window: select line Param.
    JBillCertificateSelect = 3046,
    // The presets window closed: the case details rebuild their preset menu.
    PresetsClosed = 3049,
    RefreshWindow = 3051,
};

// One message. ObjectID is the data object's ID (0: none, or an object
// without one, for which the receiver refreshes the whole grid).
class TkrMessageEvent final : public QEvent
{
public:
    TkrMessageEvent(TkrMessage Message, int Param = 0, uint32_t ObjectID = 0);

    static QEvent::Type TypeOf(TkrMessage Message) { return static_cast<QEvent::Type>(static_cast<int>(Message)); }
    // The message of an event of one of these types, else 0.
    static int MessageOf(const QEvent* Event);

    TkrMessage Message() const { return FMessage; }
    // The column type, data type or tab the message names.
    int Param() const { return FParam; }
    uint32_t ObjectID() const { return FObjectID; }

private:
    TkrMessage FMessage;
    int FParam;
    uint32_t FObjectID;
};

// What the hub sees of an open window.
class THubWindow
{
public:
    virtual ~THubWindow();
    virtual TkrWindowType HubWindowType() const = 0;
    // The object the window's messages are delivered to (lives on the main
    // thread).
    virtual QObject* MessageTarget() = 0;
    // The window the user works in.
    virtual bool IsActiveWindow() const { return false; }
    // The program's main window.
    virtual bool IsMainWindow() const { return false; }
};

// What the hub sees of a grid frame.
class THubGrid
{
public:
    virtual ~THubGrid();
    virtual QString HubGridName() const = 0;
    virtual TkrWindowType HubWindowType() const = 0;
    virtual TkrDataType HubListDataType() const = 0;
    // The row showing the object with that ID; -1 when none does.
    virtual int HubObjectRow(uint32_t ObjectID) const = 0;
    // The frame lets go of the list (it is about to be freed).
    virtual void HubDetachList(TGridList* List) = 0;
    // The object of the frame's current row; null when none.
    virtual TkrObj* HubCurrentRowObject() const { return nullptr; }
};

class THubDispatch
{
public:
    THubDispatch();
    ~THubDispatch();
    THubDispatch(const THubDispatch&) = delete;
    THubDispatch& operator=(const THubDispatch&) = delete;

    // Registry (safe from any thread)
    void RegisterWindow(THubWindow* Window);
    void UnRegisterWindow(THubWindow* Window);
    void RegisterGrid(THubGrid* Grid);
    void UnRegisterGrid(THubGrid* Grid);
    QList<THubWindow*> Windows() const;
    QList<THubGrid*> Grids() const;
    // The open window of that kind, or null.
    THubWindow* FindWindow(TkrWindowType Type) const;
    // Every registered frame showing the list lets go of it, under the lock.
    void DetachListFromGrids(TGridList* List);

    // The current grid frame (null when none); a frame that unregisters
    // stops being current.
    THubGrid* CurrentGrid() const;
    void SetCurrentGrid(THubGrid* Grid);

    // Delivery. Send delivers at once on the main thread and posts from any
    // other; Post always posts. Windows that match (all when null) receive
    // their own copy.
    using TWindowFilter = std::function<bool(THubWindow&)>;
    void Send(TkrMessage Message, int Param = 0, uint32_t ObjectID = 0, const TWindowFilter& Which = {});
    void Post(TkrMessage Message, int Param = 0, uint32_t ObjectID = 0, const TWindowFilter& Which = {});

    // Runs Work on the main thread: at once there, posted from elsewhere.
    void RunOnMainThread(std::function<void()> Work);

    static bool OnMainThread();
    // The ID a message carries for a row (0 for a row that is not a data
    // object).
    static uint32_t ObjectIDOf(const TGridRowItem* Row);

private:
    void Deliver(bool Synchronous, TkrMessage Message, int Param, uint32_t ObjectID, const TWindowFilter& Which);

    mutable std::recursive_mutex FLock;
    QList<THubWindow*> FWindows;
    QList<THubGrid*> FGrids;
    THubGrid* FCurrentGrid = nullptr;
    // Lives on the main thread; work handed over from other threads runs
    // there.
    QObject FMainThreadReceiver;
};
