// The background totals calculation: one worker thread that walks the
// bills into a new totals tree while the user goes on working.
//
// Every change to the model stops the calculation first (Stop returns only
// once the worker no longer touches the model), so the worker reads a model
// that nothing changes under it. It writes nothing into the model: the
// amounts a full recalculation finds are stored on the main thread when the
// result arrives, and only when no change came in between. The finished
// result is handed to the consumer on the main thread.
//
// The worker keeps the figures of the items it walked between calculations
// (TCalcLayout), so that the next walk reads flat arrays instead of the
// items: every change marked here drops the figures of the lists it lies
// in before the worker walks again, and a change that names nothing drops
// them all.
//
// The worker lives as long as the object and sleeps on a condition variable
// between calculations: a start hands it the job and wakes it, and it
// publishes each result under the lock the moment it is complete, so that
// neither side waits on a clock or makes a thread per edit.
#pragma once

#include "core/framework/datatypes.h"
#include "core/model/partyposition.h"

#include <QtCore/QObject>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class TBill;
class TCalcGroup;
class TCalcLayout;
class TCalcSection;
struct TCalcItemChange;
class TCalcRun;
class TGridObject;

namespace kr {
// Lives on the main thread; the worker posts to its slot by name, so the
// hand-over runs through the event queue alone and carries no data (the
// result itself passes under a mutex).
class CalcThreadNotifier : public QObject
{
    Q_OBJECT
public:
    std::function<void()> OnDone;
public slots:
    void Done();
};
} // namespace kr

class TCalcThread
{
public:
    // The bills to walk, asked on the main thread at each start.
    using TSource = std::function<std::vector<const TBill*>()>;
    // Receives each finished result on the main thread.
    using TConsumer = std::function<void(const TCalcGroup&)>;

    TCalcThread();
    ~TCalcThread();
    TCalcThread(const TCalcThread&) = delete;
    TCalcThread& operator=(const TCalcThread&) = delete;

    void SetSource(TSource Source) { FSource = std::move(Source); }
    void SetConsumer(TConsumer Consumer) { FConsumer = std::move(Consumer); }
    // How each bill claims its rows (see TBilledClaims); asked on the worker
    // while it walks, when nothing changes the model.
    void SetClaims(std::function<bool(const TBill&, TkrDataType, TPartyPosition)> Claims)
    {
        FClaims = std::move(Claims);
    }
    // Called on the worker before each item's stop check (tests).
    void SetCheckHook(std::function<void()> Hook) { FCheckHook = std::move(Hook); }

    // Stops a running calculation, then starts one (main thread).
    void Start(bool FullRecalc, int Recoverability);
    // Asks the worker to stop at its next item and waits until its walk
    // has ended; a result not yet delivered is dropped. No time-out: a
    // change never goes ahead while the worker may read.
    void Stop();
    // The worker is being asked to stop (tests).
    bool StopRequested() const { return FStop.load(std::memory_order_acquire); }
    // A calculation was started and its result has not been delivered or
    // dropped yet.
    bool Running() const { return FRunning; }
    // The last started calculation was a full one.
    bool LastFull() const { return FLastFull; }
    int LastRecoverability() const { return FLastRecoverability; }
    // Calculations started and results delivered so far.
    int Started() const { return FStarted; }
    int Delivered() const { return FDelivered; }
    // Waits for the running calculation and delivers its result now
    // (tests and benchmarks; the main thread).
    void WaitAndDeliver();

    // What changed since the last delivered result (main thread): one
    // object's own fields, or anything at all.
    void MarkChanged(const TGridObject* Changed);
    void MarkAllChanged();
    // Forgets the last result; the next calculation walks everything.
    void Forget();
    // The last delivered result, null before the first.
    const TCalcGroup* LastResult() const { return FLast.get(); }
    // Calculations started that worked out only the changed sections.
    int StartedIncremental() const { return FStartedIncremental; }

private:
    struct TDone;
    struct TJob;
    using TItemChanges = std::unordered_map<const TGridObject*, std::vector<TCalcItemChange>>;
    // The worker's loop: waits for a job, works it, publishes the result.
    void Loop();
    std::unique_ptr<TDone> Work(TJob& Job);
    void Deliver();
    // Waits until no job is queued or being worked (main thread).
    void WaitIdle();
    // Forgets what changed since the last result, keeping the figures.
    void ResetChanges();
    // Notes the lists whose figures a change to Changed drops (null: all
    // of them), for the worker to drop before its next walk.
    void DropFigures(const TGridObject* Changed);

    TSource FSource;
    TConsumer FConsumer;
    std::function<bool(const TBill&, TkrDataType, TPartyPosition)> FClaims;
    std::function<void()> FCheckHook;
    std::unique_ptr<kr::CalcThreadNotifier> FNotifier;
    std::atomic<bool> FStop{false};
    // Main thread only
    unsigned FGeneration = 0;
    bool FRunning = false;
    bool FLastFull = false;
    int FLastRecoverability = 0;
    int FStarted = 0;
    int FStartedIncremental = 0;
    int FDelivered = 0;
    // The last delivered result and the bills it was worked out from; the
    // worker reads it while it runs, so it is replaced only after a join.
    std::unique_ptr<TCalcGroup> FLast;
    std::vector<const TBill*> FLastBills;
    // The sections marked changed as a whole (see TCalcGroup::SectionOf),
    // and the work items edited in other sections, each with what it added
    // to its section in the last result (taken before its first edit).
    std::unordered_set<const TGridObject*> FChanged;
    std::unique_ptr<TItemChanges> FChangedItems;
    std::unordered_set<const TGridObject*> FTrackedItems;
    bool FAllChanged = true;
    // Whether the worker may hold figures (a job has started since the
    // last Forget), and whether all of them are already to go.
    bool FFiguresMayBeKept = false;
    bool FDropAllNoted = false;
    // Shared with the worker, under the lock: the job handed to it, whether
    // a job is queued or being worked, the finished result, and the end.
    std::mutex FLock;
    std::condition_variable FWake;
    std::condition_variable FIdle;
    std::unique_ptr<TJob> FJob;
    bool FBusy = false;
    bool FQuit = false;
    std::unique_ptr<TDone> FDone;
    // The figures to drop before the next walk, and whether all of them.
    std::unordered_set<const TGridObject*> FDrops;
    bool FDropAll = false;
    // The items' figures: the worker's while it works a job, the main
    // thread's (under the lock) only while none is queued or worked.
    std::unique_ptr<TCalcLayout> FLayout;
    // Started with the first calculation, ended by the destructor.
    std::thread FWorker;
};
