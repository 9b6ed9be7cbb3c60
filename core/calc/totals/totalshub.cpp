#include "core/calc/totals/totalshub.h"

#include <QtCore/QMetaObject>

TTotalsHub::TTotalsHub() : FContext(std::make_unique<QObject>()) {}

TTotalsHub::~TTotalsHub() { FThread.Stop(); }

void TTotalsHub::Open(int Recoverability, TCalcThread::TSource Source, TCalcThread::TConsumer Consumer)
{
    FThread.Stop();
    FThread.SetSource(std::move(Source));
    FThread.SetConsumer(std::move(Consumer));
    FRecoverability = Recoverability;
    FOpen = true;
    Schedule(true);
}

void TTotalsHub::Close()
{
    FThread.Forget();
    FOpen = false;
    FQueued = false;
    FPendingFull = false;
    ++FTicket;
}

void TTotalsHub::SetRecoverability(int Value)
{
    if (Value == FRecoverability)
        return;
    FRecoverability = Value;
    if (FOpen) {
        FThread.Stop();
        Schedule(false);
    }
}

void TTotalsHub::StopCalcThread(bool DontRestart)
{
    // What such a stop goes before is unknown: it may change anything.
    FThread.MarkAllChanged();
    Stop(DontRestart);
}

void TTotalsHub::StopCalcThreadFor(const TGridObject* Changed)
{
    // Marked once the worker has stopped: the mark reads the object's figures
    // as they were before the change.
    Stop(false);
    FThread.MarkChanged(Changed);
}

void TTotalsHub::Stop(bool DontRestart)
{
    const bool WasRunning = FThread.Running();
    const bool WasFull = FThread.LastFull();
    FThread.Stop();
    if (DontRestart) {
        FQueued = false;
        FPendingFull = false;
        ++FTicket;
        return;
    }
    // A stopped calculation is taken up again; a full one stays full, so
    // that the amounts it was to store are stored.
    if (WasRunning && FOpen)
        Schedule(WasFull);
}

void TTotalsHub::UpdateTotals(bool Full, bool Suspended)
{
    if (!FOpen || Suspended)
        return;
    Schedule(Full);
}

void TTotalsHub::Schedule(bool Full)
{
    FPendingFull = FPendingFull || Full;
    if (FQueued)
        return;
    FQueued = true;
    const unsigned Ticket = FTicket;
    QMetaObject::invokeMethod(
        FContext.get(),
        [this, Ticket] {
            if (Ticket == FTicket)
                RunPending();
        },
        Qt::QueuedConnection);
}

void TTotalsHub::RunPending()
{
    if (!FQueued || !FOpen)
        return;
    const bool Full = FPendingFull;
    FQueued = false;
    FPendingFull = false;
    FThread.Start(Full, FRecoverability);
}
