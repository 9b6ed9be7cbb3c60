/*
 * Keeps the lists of open windows and grid frames and delivers numbered messages to the windows as
 * Qt events. One recursive lock guards both lists and the current frame. Send and Post meet in
 * Deliver, which either posts under the lock or gathers the targets under it and sends after
 * releasing it. The registry holds plain pointers it does not own, so a window or frame must
 * unregister before it is destroyed.
 */
#include "hub/dispatch.h"

#include "core/framework/krobj.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtCore/QThread>

#include <algorithm>

// The message number itself becomes the Qt event type. The numbers lie above QEvent::User (1000),
// so they don't collide with Qt's own events.
TkrMessageEvent::TkrMessageEvent(TkrMessage Message, int Param, uint32_t ObjectID)
    : QEvent(TypeOf(Message)), FMessage(Message), FParam(Param), FObjectID(ObjectID)
{
}

int TkrMessageEvent::MessageOf(const QEvent* Event)
{
    // The class is tested, not the number, so a foreign event that happens to have the type 3025
    // still gives 0.
    if (!Event || !dynamic_cast<const TkrMessageEvent*>(Event))
        return 0;
    return static_cast<int>(static_cast<const TkrMessageEvent*>(Event)->Message());
}

THubWindow::~THubWindow() = default;
THubGrid::~THubGrid() = default;

THubDispatch::THubDispatch() = default;
THubDispatch::~THubDispatch() = default;

void THubDispatch::RegisterWindow(THubWindow* Window)
{
    std::lock_guard Guard(FLock);
    if (Window && !FWindows.contains(Window))
        FWindows.append(Window);
}

void THubDispatch::UnRegisterWindow(THubWindow* Window)
{
    std::lock_guard Guard(FLock);
    FWindows.removeAll(Window);
}

void THubDispatch::RegisterGrid(THubGrid* Grid)
{
    std::lock_guard Guard(FLock);
    if (Grid && !FGrids.contains(Grid))
        FGrids.append(Grid);
}

void THubDispatch::UnRegisterGrid(THubGrid* Grid)
{
    std::lock_guard Guard(FLock);
    FGrids.removeAll(Grid);
    if (FCurrentGrid == Grid)
        FCurrentGrid = nullptr;
}

QList<THubWindow*> THubDispatch::Windows() const
{
    std::lock_guard Guard(FLock);
    // Returns a copy, so the caller can loop over it without the lock; the copy doesn't keep the
    // windows in it alive.
    return FWindows;
}

QList<THubGrid*> THubDispatch::Grids() const
{
    std::lock_guard Guard(FLock);
    return FGrids;
}

THubWindow* THubDispatch::FindWindow(TkrWindowType Type) const
{
    std::lock_guard Guard(FLock);
    for (THubWindow* Window : FWindows)
        if (Window->HubWindowType() == Type)
            return Window;
    return nullptr;
}

void THubDispatch::DetachListFromGrids(TGridList* List)
{
    std::lock_guard Guard(FLock);
    // The loop walks FGrids itself, so HubDetachList must not register or unregister a frame.
    for (THubGrid* Grid : FGrids)
        Grid->HubDetachList(List);
}

THubGrid* THubDispatch::CurrentGrid() const
{
    std::lock_guard Guard(FLock);
    return FCurrentGrid;
}

void THubDispatch::SetCurrentGrid(THubGrid* Grid)
{
    std::lock_guard Guard(FLock);
    // A frame that is not registered clears the current one. Together with UnRegisterGrid this
    // keeps FCurrentGrid either null or a member of FGrids.
    FCurrentGrid = Grid && FGrids.contains(Grid) ? Grid : nullptr;
}

bool THubDispatch::OnMainThread()
{
    const QCoreApplication* App = QCoreApplication::instance();
    return App && QThread::currentThread() == App->thread();
}

uint32_t THubDispatch::ObjectIDOf(const TGridRowItem* Row)
{
    const auto* Object = dynamic_cast<const TkrObj*>(Row);
    return Object ? Object->krID() : 0;
}

void THubDispatch::Send(TkrMessage Message, int Param, uint32_t ObjectID, const TWindowFilter& Which)
{
    Deliver(OnMainThread(), Message, Param, ObjectID, Which);
}

void THubDispatch::Post(TkrMessage Message, int Param, uint32_t ObjectID, const TWindowFilter& Which)
{
    Deliver(false, Message, Param, ObjectID, Which);
}

void THubDispatch::Deliver(bool Synchronous, TkrMessage Message, int Param, uint32_t ObjectID,
                           const TWindowFilter& Which)
{
    if (!Synchronous) {
        // Posted under the lock: a window unregisters (under the lock)
        // before it goes, so no event is posted to a freed window, and Qt
        // drops the events still queued for it when it goes.
        std::lock_guard Guard(FLock);
        for (THubWindow* Window : FWindows)
            if (!Which || Which(*Window))
                if (QObject* Target = Window->MessageTarget())
                    QCoreApplication::postEvent(Target, new TkrMessageEvent(Message, Param, ObjectID));
        return;
    }
    // A window may close while another handles its message: the targets are
    // guarded.
    QList<QPointer<QObject>> Targets;
    {
        std::lock_guard Guard(FLock);
        for (THubWindow* Window : FWindows)
            if (!Which || Which(*Window))
                if (QObject* Target = Window->MessageTarget())
                    Targets.append(Target);
    }
    // The lock is released by now, so a handler may open or close windows and other threads aren't
    // held up. A window registered meanwhile doesn't get this message.
    for (const QPointer<QObject>& Target : Targets)
        if (Target) {
            TkrMessageEvent Event(Message, Param, ObjectID);
            QCoreApplication::sendEvent(Target, &Event);
        }
}

void THubDispatch::RunOnMainThread(std::function<void()> Work)
{
    if (!Work)
        return;
    if (OnMainThread() || !QCoreApplication::instance()) {
        Work();
        return;
    }
    // Runs in the thread FMainThreadReceiver belongs to, so the hub has to be created on the main
    // thread.
    QMetaObject::invokeMethod(&FMainThreadReceiver, std::move(Work), Qt::QueuedConnection);
}
