#include "core/calc/totals/calcthread.h"

#include "core/calc/calcsection.h"
#include "core/calc/totals/calctotals.h"
#include "core/work/timedattendance.h"

#include <QtCore/QMetaObject>

struct TCalcThread::TDone
{
    unsigned Generation = 0;
    std::unique_ptr<TCalcGroup> Result;
    std::vector<TCalcRun::TNewAmount> NewAmounts;
};

void kr::CalcThreadNotifier::Done()
{
    if (OnDone)
        OnDone();
}

TCalcThread::TCalcThread() : FNotifier(std::make_unique<kr::CalcThreadNotifier>())
{
    FNotifier->OnDone = [this] { Deliver(); };
}

TCalcThread::~TCalcThread() { Stop(); }

void TCalcThread::Start(bool FullRecalc, int Recoverability)
{
    Stop();
    std::vector<const TBill*> Bills = FSource ? FSource() : std::vector<const TBill*>();
    FLastFull = FullRecalc;
    FLastRecoverability = Recoverability;
    FRunning = true;
    ++FStarted;
    FStop.store(false, std::memory_order_release);
    FWorker = std::thread(&TCalcThread::Work, this, FullRecalc, Recoverability, std::move(Bills), FGeneration);
}

void TCalcThread::Work(bool FullRecalc, int Recoverability, std::vector<const TBill*> Bills, unsigned Generation)
{
    auto Done = std::make_unique<TDone>();
    Done->Generation = Generation;
    Done->Result = std::make_unique<TCalcGroup>();
    TCalcRun Run(&FStop);
    if (FCheckHook)
        Run.SetCheckHook(FCheckHook);
    const bool Complete = Done->Result->Calculate(Bills, FullRecalc, Recoverability, Run);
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
    for (const TCalcRun::TNewAmount& A : Done->NewAmounts)
        A.Item->StoreCalculatedAmount(A.Amount);
    ++FDelivered;
    if (FConsumer)
        FConsumer(*Done->Result);
}

void TCalcThread::WaitAndDeliver()
{
    Join();
    Deliver();
    FRunning = false;
}
