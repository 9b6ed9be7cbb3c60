// The totals side of the command hub: the totals thread while the totals
// window is open, stopped before every change and started again once the
// changes of one turn of the event loop are done.
//
// StopCalcThread returns only when the calculation has ended. UpdateTotals and
// ChangeData ask for a recalculation; the requests of one turn of the event
// loop start a single calculation (a full one when any asked for it).
#pragma once

#include "core/calc/totals/calcthread.h"

#include <QtCore/QObject>

#include <memory>

class TTotalsHub
{
public:
    TTotalsHub();
    ~TTotalsHub();
    TTotalsHub(const TTotalsHub&) = delete;
    TTotalsHub& operator=(const TTotalsHub&) = delete;

    // The totals window opens with its recoverability mode and the one who
    // shows the results; the first calculation is a full one.
    void Open(int Recoverability, TCalcThread::TSource Source, TCalcThread::TConsumer Consumer);
    void Close();
    bool IsOpen() const { return FOpen; }
    // The window's recoverability mode changed.
    void SetRecoverability(int Value);

    // The hub's services
    void StopCalcThread(bool DontRestart);
    // A stop before a change to Changed's own fields alone.
    void StopCalcThreadFor(const TGridObject* Changed);
    // Does nothing while Suspended (a file is being verified or updated).
    void UpdateTotals(bool Full, bool Suspended = false);
    void ChangeData(bool Suspended = false) { UpdateTotals(false, Suspended); }

    TCalcThread& Thread() { return FThread; }
    // A start is waiting for the event loop.
    bool RestartPending() const { return FQueued; }

private:
    void Stop(bool DontRestart);
    void Schedule(bool Full);
    void RunPending();

    TCalcThread FThread;
    std::unique_ptr<QObject> FContext;
    bool FOpen = false;
    int FRecoverability = 0;
    bool FQueued = false;
    bool FPendingFull = false;
    // Bumped by Close and StopCalcThread(true), so that a start already
    // queued does nothing.
    unsigned FTicket = 0;
};
