#include "core/calc/totals/calcthread.h"

#include "core/calc/calclayout.h"
#include "core/calc/calcsection.h"
#include "core/calc/totals/calctotals.h"
#include "core/work/attlist.h"
#include "core/work/timedattendance.h"

#include <QtCore/QMetaObject>

#include <algorithm>
#include <array>
#include <utility>

namespace {
// Past so many sections a walk of everything costs little more.
constexpr size_t MaxChangedSections = 1024;
// Past so many lists to drop, dropping every list costs little more.
constexpr size_t MaxDroppedLists = 4096;
} // namespace

struct TCalcThread::TDone
{
    unsigned Generation = 0;
    std::vector<const TBill*> Bills;
    std::unique_ptr<TCalcGroup> Result;
    std::vector<TCalcRun::TNewAmount> NewAmounts;
};

struct TCalcThread::TJob
{
    bool FullRecalc = false;
    int Recoverability = 0;
    std::vector<const TBill*> Bills;
    unsigned Generation = 0;
    std::shared_ptr<const std::unordered_set<const TGridObject*>> Changed;
    std::shared_ptr<const TItemChanges> Items;
    // How each bill claims its rows, read on the main thread at the start.
    TBilledClaims Claims;
};

namespace {
constexpr TkrDataType ClaimRows[] = {dtProcStepAtts, dtDocuments, dtTWAtts, dtCostsAtts, dtCounselSuccessFees};

// The bills' claims read once: the answers may come from settings that the
// main thread changes for a moment while it exports a bill, so the worker
// asks a copy.
TBilledClaims ClaimsOfNow(const std::function<bool(const TBill&, TkrDataType, TPartyPosition)>& Claims,
                          const std::vector<const TBill*>& Bills)
{
    if (!Claims)
        return {};
    const auto& Rows = ClaimRows;
    constexpr int Positions = ppNone + 1;
    // By bill: the kinds of row and counsel's success fees, then party work
    // at each position.
    using TTable = std::unordered_map<const TBill*, std::array<bool, std::size(Rows) + Positions>>;
    auto Table = std::make_shared<TTable>();
    for (const TBill* Bill : Bills) {
        if (!Bill)
            continue;
        auto& Of = (*Table)[Bill];
        for (size_t i = 0; i < std::size(Rows); ++i)
            Of[i] = Claims(*Bill, Rows[i], ppNone);
        for (int P = 0; P < Positions; ++P)
            Of[std::size(Rows) + size_t(P)] = Claims(*Bill, dtPartyWork, TPartyPosition(P));
    }
    return [Table](const TBill& Bill, TkrDataType Type, TPartyPosition Position) {
        const auto& Rows = ClaimRows;
        constexpr int Positions = ppNone + 1;
        const auto It = Table->find(&Bill);
        if (It == Table->end())
            return DefaultBilledClaim(Type);
        for (size_t i = 0; i < std::size(Rows); ++i)
            if (Rows[i] == Type)
                return It->second[i];
        return It->second[std::size(Rows) + std::min<size_t>(Position, Positions - 1)];
    };
}
} // namespace

void kr::CalcThreadNotifier::Done()
{
    if (OnDone)
        OnDone();
}

TCalcThread::TCalcThread()
    : FNotifier(std::make_unique<kr::CalcThreadNotifier>()), FChangedItems(std::make_unique<TItemChanges>()),
      FLayout(std::make_unique<TCalcLayout>())
{
    FNotifier->OnDone = [this] { Deliver(); };
}

TCalcThread::~TCalcThread()
{
    Stop();
    if (FWorker.joinable()) {
        {
            std::lock_guard Lock(FLock);
            FQuit = true;
        }
        FWake.notify_one();
        FWorker.join();
    }
}

void TCalcThread::Start(bool FullRecalc, int Recoverability)
{
    Stop();
    auto Job = std::make_unique<TJob>();
    Job->FullRecalc = FullRecalc;
    Job->Recoverability = Recoverability;
    Job->Bills = FSource ? FSource() : std::vector<const TBill*>();
    Job->Claims = ClaimsOfNow(FClaims, Job->Bills);
    Job->Generation = FGeneration;
    // The sections marked, when only they need working out.
    if (!FullRecalc && !FAllChanged && FLast && FLast->Complete() && !FLast->FullRecalc() &&
        FLast->Recoverability() == Recoverability && Job->Bills == FLastBills) {
        Job->Changed = std::make_shared<std::unordered_set<const TGridObject*>>(FChanged);
        Job->Items = std::make_shared<const TItemChanges>(*FChangedItems);
    }
    FLastFull = FullRecalc;
    FLastRecoverability = Recoverability;
    FRunning = true;
    // The worker keeps figures from now on, and takes the drops noted so
    // far with this job (or, should it never run, with the next).
    FFiguresMayBeKept = true;
    FDropAllNoted = false;
    ++FStarted;
    if (Job->Changed)
        ++FStartedIncremental;
    if (!FWorker.joinable())
        FWorker = std::thread(&TCalcThread::Loop, this);
    {
        std::lock_guard Lock(FLock);
        FJob = std::move(Job);
        FBusy = true;
    }
    FWake.notify_one();
}

void TCalcThread::Loop()
{
    std::unique_lock Lock(FLock);
    for (;;) {
        FWake.wait(Lock, [this] { return FJob || FQuit; });
        if (FQuit)
            return;
        std::unique_ptr<TJob> Job = std::move(FJob);
        // The figures the changes since the last job dropped go before the
        // walk.
        std::unordered_set<const TGridObject*> Drops = std::move(FDrops);
        FDrops.clear();
        const bool DropAll = std::exchange(FDropAll, false);
        Lock.unlock();
        if (DropAll)
            FLayout->Clear();
        else
            for (const TGridObject* List : Drops)
                FLayout->Drop(List);
        std::unique_ptr<TDone> Done = Work(*Job);
        Job.reset();
        Lock.lock();
        if (Done) {
            // Published the moment it is complete; the main thread takes it
            // up at its next turn of the event loop.
            FDone = std::move(Done);
            QMetaObject::invokeMethod(FNotifier.get(), "Done", Qt::QueuedConnection);
        }
        FBusy = false;
        FIdle.notify_all();
    }
}

std::unique_ptr<TCalcThread::TDone> TCalcThread::Work(TJob& Job)
{
    auto Done = std::make_unique<TDone>();
    Done->Generation = Job.Generation;
    Done->Result = std::make_unique<TCalcGroup>();
    TCalcRun Run(&FStop);
    Run.SetLayout(FLayout.get());
    if (FCheckHook)
        Run.SetCheckHook(FCheckHook);
    // FLast stays as it is while the worker works: the main thread replaces
    // it only once the worker is idle.
    bool Complete = false;
    if (Job.Changed)
        Complete = Done->Result->Recalculate(*FLast, *Job.Changed, Run, Job.Items.get(), Job.Claims);
    if (!Complete && !Run.Stopped())
        Complete = Done->Result->Calculate(Job.Bills, Job.FullRecalc, Job.Recoverability, Run, Job.Claims);
    if (!Complete)
        return nullptr;
    Done->Bills = std::move(Job.Bills);
    Done->NewAmounts = Run.TakeNewAmounts();
    return Done;
}

void TCalcThread::WaitIdle()
{
    std::unique_lock Lock(FLock);
    FIdle.wait(Lock, [this] { return !FBusy; });
}

void TCalcThread::Stop()
{
    // Whatever the worker found no longer matches the model once a change
    // follows, so a later delivery of it is dropped.
    ++FGeneration;
    FStop.store(true, std::memory_order_release);
    {
        std::unique_lock Lock(FLock);
        // A job the worker has not taken up yet never runs.
        if (FJob) {
            FJob.reset();
            FBusy = false;
        }
        FIdle.wait(Lock, [this] { return !FBusy; });
        FDone.reset();
    }
    FStop.store(false, std::memory_order_release);
    FRunning = false;
}

void TCalcThread::Deliver()
{
    std::unique_ptr<TDone> Done;
    {
        std::lock_guard Lock(FLock);
        Done = std::move(FDone);
    }
    // The worker has published its last word on this job and reads the
    // model no more.
    if (!Done || Done->Generation != FGeneration)
        return;
    FRunning = false;
    // The stores change nothing the result does not already hold, but the
    // figures kept of the items stored into.
    ResetChanges();
    for (const TCalcRun::TNewAmount& A : Done->NewAmounts) {
        A.Item->StoreCalculatedAmount(A.Amount);
        DropFigures(A.Item);
    }
    FLast = std::move(Done->Result);
    FLastBills = std::move(Done->Bills);
    FChanged.clear();
    FChangedItems->clear();
    FTrackedItems.clear();
    FAllChanged = false;
    ++FDelivered;
    if (FConsumer)
        FConsumer(*FLast);
}

void TCalcThread::MarkChanged(const TGridObject* Changed)
{
    // The figures of the object's lists go whatever else is known.
    DropFigures(Changed);
    if (FAllChanged)
        return;
    // The section is found now, while the object is certainly there; only
    // its address is kept, and never followed.
    const TGridObject* Section = TCalcGroup::SectionOf(Changed);
    if (!Section) {
        MarkAllChanged();
        return;
    }
    if (FChanged.count(Section))
        return;
    // A work item's first edit since the last result: what it added then
    // is taken now, before the edit stores anything. Only a partial
    // result is built on; after a full one everything is walked anyway.
    if (!FTrackedItems.count(Changed)) {
        std::shared_ptr<const TCalcSection> Before;
        if (FLast && FLast->Complete() && !FLast->FullRecalc())
            Before = TCalcGroup::ItemContribution(Changed, FLast->Recoverability());
        if (Before) {
            const auto* List = dynamic_cast<const TAttendanceList*>(Changed->Parent());
            (*FChangedItems)[Section].push_back({Changed, List, std::move(Before)});
            FTrackedItems.insert(Changed);
        } else {
            FChanged.insert(Section);
            FChangedItems->erase(Section);
        }
    }
    if (FChanged.size() + FTrackedItems.size() > MaxChangedSections)
        MarkAllChanged();
}

void TCalcThread::MarkAllChanged()
{
    DropFigures(nullptr);
    ResetChanges();
}

void TCalcThread::ResetChanges()
{
    FAllChanged = true;
    FChanged.clear();
    FChangedItems->clear();
    FTrackedItems.clear();
}

void TCalcThread::DropFigures(const TGridObject* Changed)
{
    // Nothing is kept before the first calculation or after Forget, and
    // once all is to go a change adds nothing.
    if (!FFiguresMayBeKept || FDropAllNoted)
        return;
    // The lists are found now, while the object is certainly there; the
    // worker only drops their addresses.
    std::vector<const TGridObject*> Lists;
    if (Changed)
        Lists = TCalcLayout::ListsHolding(Changed);
    std::lock_guard Lock(FLock);
    if (!Changed || FDrops.size() + Lists.size() > MaxDroppedLists) {
        FDropAll = true;
        FDrops.clear();
    }
    if (FDropAll) {
        FDropAllNoted = true;
        return;
    }
    FDrops.insert(Lists.begin(), Lists.end());
}

void TCalcThread::Forget()
{
    Stop();
    FLast.reset();
    FLastBills.clear();
    MarkAllChanged();
    // Nothing is queued or worked after the stop: the figures go at once.
    std::lock_guard Lock(FLock);
    FLayout->Clear();
    FDropAll = false;
    FDrops.clear();
    FFiguresMayBeKept = false;
    FDropAllNoted = false;
}

void TCalcThread::WaitAndDeliver()
{
    WaitIdle();
    Deliver();
    FRunning = false;
}
