#include "core/calc/totals/calcthread.h"

#include "core/calc/calcsection.h"
#include "core/calc/totals/calctotals.h"
#include "core/work/attlist.h"
#include "core/work/timedattendance.h"

#include <QtCore/QMetaObject>

namespace {
// Past so many sections a walk of everything costs little more.
constexpr size_t MaxChangedSections = 1024;
} // namespace

struct TCalcThread::TDone
{
    unsigned Generation = 0;
    std::vector<const TBill*> Bills;
    std::unique_ptr<TCalcGroup> Result;
    std::vector<TCalcRun::TNewAmount> NewAmounts;
};

void kr::CalcThreadNotifier::Done()
{
    if (OnDone)
        OnDone();
}

TCalcThread::TCalcThread()
    : FNotifier(std::make_unique<kr::CalcThreadNotifier>()), FChangedItems(std::make_unique<TItemChanges>())
{
    FNotifier->OnDone = [this] { Deliver(); };
}

TCalcThread::~TCalcThread() { Stop(); }

void TCalcThread::Start(bool FullRecalc, int Recoverability)
{
    Stop();
    std::vector<const TBill*> Bills = FSource ? FSource() : std::vector<const TBill*>();
    // The sections marked, when only they need working out.
    std::shared_ptr<std::unordered_set<const TGridObject*>> Changed;
    std::shared_ptr<const TItemChanges> Items;
    if (!FullRecalc && !FAllChanged && FLast && FLast->Complete() && !FLast->FullRecalc() &&
        FLast->Recoverability() == Recoverability && Bills == FLastBills) {
        Changed = std::make_shared<std::unordered_set<const TGridObject*>>(FChanged);
        Items = std::make_shared<const TItemChanges>(*FChangedItems);
    }
    FLastFull = FullRecalc;
    FLastRecoverability = Recoverability;
    FRunning = true;
    ++FStarted;
    if (Changed)
        ++FStartedIncremental;
    FStop.store(false, std::memory_order_release);
    FWorker = std::thread(&TCalcThread::Work, this, FullRecalc, Recoverability, std::move(Bills), FGeneration,
                          std::move(Changed), std::move(Items));
}

void TCalcThread::Work(bool FullRecalc, int Recoverability, std::vector<const TBill*> Bills, unsigned Generation,
                       std::shared_ptr<const std::unordered_set<const TGridObject*>> Changed,
                       std::shared_ptr<const TItemChanges> Items)
{
    auto Done = std::make_unique<TDone>();
    Done->Generation = Generation;
    Done->Result = std::make_unique<TCalcGroup>();
    TCalcRun Run(&FStop);
    if (FCheckHook)
        Run.SetCheckHook(FCheckHook);
    // FLast stays as it is while the worker runs: the main thread replaces
    // it only after joining.
    bool Complete = false;
    if (Changed)
        Complete = Done->Result->Recalculate(*FLast, *Changed, Run, Items.get());
    if (!Complete && !Run.Stopped())
        Complete = Done->Result->Calculate(Bills, FullRecalc, Recoverability, Run);
    Done->Bills = std::move(Bills);
    if (!Complete)
        return;
    Done->NewAmounts = Run.TakeNewAmounts();
    {
        std::lock_guard Lock(FDoneLock);
        FDone = std::move(Done);
    }
    QMetaObject::invokeMethod(FNotifier.get(), "Done", Qt::QueuedConnection);
}

void TCalcThread::Join()
{
    if (FWorker.joinable())
        FWorker.join();
}

void TCalcThread::Stop()
{
    // Whatever the worker found no longer matches the model once a change
    // follows, so a later delivery of it is dropped.
    ++FGeneration;
    FStop.store(true, std::memory_order_release);
    Join();
    FStop.store(false, std::memory_order_release);
    std::lock_guard Lock(FDoneLock);
    FDone.reset();
    FRunning = false;
}

void TCalcThread::Deliver()
{
    std::unique_ptr<TDone> Done;
    {
        std::lock_guard Lock(FDoneLock);
        Done = std::move(FDone);
    }
    if (!Done || Done->Generation != FGeneration)
        return;
    // The worker has posted its last word; it ends at once.
    Join();
    FRunning = false;
    // The stores change nothing the result does not already hold.
    MarkAllChanged();
    for (const TCalcRun::TNewAmount& A : Done->NewAmounts)
        A.Item->StoreCalculatedAmount(A.Amount);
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
    FAllChanged = true;
    FChanged.clear();
    FChangedItems->clear();
    FTrackedItems.clear();
}

void TCalcThread::Forget()
{
    Stop();
    FLast.reset();
    FLastBills.clear();
    MarkAllChanged();
}

void TCalcThread::WaitAndDeliver()
{
    Join();
    Deliver();
    FRunning = false;
}
