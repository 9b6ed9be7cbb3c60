#include "hub/cbcalcslot.h"

#include "core/bill/bill.h"
#include "core/bill/cbcalc.h"

#include <QtCore/QDeadlineTimer>
#include <QtCore/QDebug>
#include <QtCore/QElapsedTimer>

// The thread

TCBCalcThread::TCBCalcThread(TBill* Bill, std::unique_ptr<TCBCalcTarget> Target, TCalculation Calculation)
    : FBill(Bill), FTarget(std::move(Target)), FCalculation(std::move(Calculation))
{
    setObjectName(QStringLiteral("CBCalcThread"));
}

TCBCalcThread::~TCBCalcThread()
{
    // Never freed while it runs: the slot waits for it first.
    wait();
    FBill = nullptr;
}

void TCBCalcThread::Terminate() { FTarget->RequestStop(); }
bool TCBCalcThread::IsTerminated() const { return FTarget->StopRequested(); }

void TCBCalcThread::run()
{
    FRunning.store(true, std::memory_order_release);
    try {
        if (FBill && !IsTerminated()) {
            if (FCalculation)
                FCalculation(*FBill, *FTarget);
            else
                FBill->CBCalculate(FTarget.get());
        }
    } catch (const ECBCalcStopped&) {
        // Asked to stop: the termination handler sees IsTerminated.
    } catch (const std::exception& E) {
        FError = QString::fromUtf8(E.what());
        FFailed.store(true, std::memory_order_release);
    } catch (...) {
        FError = QStringLiteral("unknown error");
        FFailed.store(true, std::memory_order_release);
    }
    FRunning.store(false, std::memory_order_release);
}

// The slot

TCBCalcSlot::TCBCalcSlot() = default;

TCBCalcSlot::~TCBCalcSlot()
{
    if (FThread) {
        FThread->Terminate();
        FThread->wait();
    }
}

void TCBCalcSlot::Start(TBill& Bill)
{
    if (FThread)
        return;
    FThread = std::make_unique<TCBCalcThread>(&Bill, std::make_unique<TCBCalcTarget>(Bill), FCalculation);
    TCBCalcThread* Made = FThread.get();
    // The end comes back through the main thread's event loop; the thread
    // object lives on the main thread, so it is the context, and a thread
    // freed earlier (handed over on asking) takes its pending call with it.
    QObject::connect(Made, &QThread::finished, Made, [this, Made] { Ended(Made, true); }, Qt::QueuedConnection);
    ++FStarts;
    Made->start();
}

void TCBCalcSlot::Terminated(TCBCalcThread* Sender) { Ended(Sender, false); }

void TCBCalcSlot::Ended(TCBCalcThread* Sender, bool Queued)
{
    if (!Sender || Sender != FThread.get())
        return;
    Sender->wait();
    // The worker's last store (release) read with acquire: what it wrote is
    // seen here, whatever the thread library tells the race checker.
    while (Sender->Running())
        QThread::yieldCurrentThread();
    // Out of the slot before the window hears: what it does next may start
    // a new run.
    std::unique_ptr<TCBCalcThread> Ended = std::move(FThread);
    bool Shown = false;
    if (Ended->Failed())
        qWarning().noquote() << "The costs budget calculation failed:" << Ended->Error();
    else if (!Ended->IsTerminated() && Ended->Bill())
        Shown = Ended->Target().HandTo(*Ended->Bill());
    if (FWindow) {
        if (Shown)
            FWindow->DisplayTotals();
        else
            FWindow->CalculationAbandoned();
    }
    // Inside the thread's own queued call it is freed once that returns;
    // otherwise now, its pending call going with it.
    if (Queued)
        Ended.release()->deleteLater();
}

bool TCBCalcSlot::Stop(int BudgetMs, int PollMs)
{
    TCBCalcThread* T = FThread.get();
    if (!T)
        return true;
    T->Terminate();
    // Each look waits for the end itself, at most PollMs, so a worker that
    // ends at once is seen at once.
    for (int Left = BudgetMs; Left > 0 && !T->isFinished(); Left -= PollMs)
        T->wait(QDeadlineTimer(PollMs));
    if (!T->isFinished())
        return false;
    Terminated(T);
    return true;
}

void TCBCalcSlot::WaitForEnd()
{
    if (TCBCalcThread* T = FThread.get()) {
        T->wait();
        Terminated(T);
    }
}

bool TCBCalcSlot::Running()
{
    TCBCalcThread* T = FThread.get();
    if (!T)
        return false;
    if (!T->isFinished())
        return true;
    Terminated(T);
    return false;
}
