// The costs budget window's background calculation: the worker thread that
// adds the bill's work into calculators of its own, and the one slot that
// holds it while it exists.
//
// Protocol. Only the costs budget window starts a run (through Start); the
// run's end comes back to the main thread (Terminated), which hands the
// figures to the phases and tells the window, unless the run was stopped or
// failed. Every change to the bill first stops the worker (Stop): the
// worker looks for the request between parts and between items, so a stop
// is quick, and a caller that must change lists waits for its end
// (WaitForEnd) rather than change what the worker reads.
#pragma once

#include <QtCore/QString>
#include <QtCore/QThread>

#include <atomic>
#include <functional>
#include <memory>

class TBill;
class TCBCalcTarget;

// What the slot asks of the open costs budget window.
class TCostsBudgetCalcWindow
{
public:
    virtual ~TCostsBudgetCalcWindow() = default;
    // A recalculation is asked for (it may wait for its timer).
    virtual void UpdateTotals() = 0;
    // Stops the window's run (waiting 2000 ms at most); with DontRestart no
    // run starts until the command that asked has ended.
    virtual void StopCalcThread(bool DontRestart) = 0;
    // A run that was neither stopped nor failed has ended; its figures are
    // in the phases.
    virtual void DisplayTotals() = 0;
    // A run ended without figures to show (stopped or failed).
    virtual void CalculationAbandoned() = 0;
    // The tab the window shows (0 own phases, k the k-th opponent budget).
    virtual int TabIndex() const = 0;
    // Undo or redo restored a state: the window shows its tabs again.
    virtual void RestoreTabs(int TabIndex) = 0;
};

class TCBCalcThread : public QThread
{
public:
    // What a run does: by default Bill.CBCalculate(&Target). Tests put a
    // slow or failing calculation in its place.
    using TCalculation = std::function<void(TBill& Bill, TCBCalcTarget& Target)>;

    TCBCalcThread(TBill* Bill, std::unique_ptr<TCBCalcTarget> Target, TCalculation Calculation);
    ~TCBCalcThread() override;

    // From the first statement of the run until it leaves, also by an
    // exception.
    bool Running() const { return FRunning.load(std::memory_order_acquire); }
    // Asked to stop (the worker stops at its next look).
    void Terminate();
    bool IsTerminated() const;
    // The run raised: nothing it added is shown. The text is for the log.
    bool Failed() const { return FFailed.load(std::memory_order_acquire); }
    const QString& Error() const { return FError; }
    TBill* Bill() const { return FBill; }
    TCBCalcTarget& Target() const { return *FTarget; }

protected:
    // Execute
    void run() override;

private:
    TBill* FBill;
    std::unique_ptr<TCBCalcTarget> FTarget;
    TCalculation FCalculation;
    std::atomic<bool> FRunning{false};
    std::atomic<bool> FFailed{false};
    QString FError;
};

class TCBCalcSlot
{
public:
    TCBCalcSlot();
    ~TCBCalcSlot();
    TCBCalcSlot(const TCBCalcSlot&) = delete;
    TCBCalcSlot& operator=(const TCBCalcSlot&) = delete;

    // The open costs budget window registers itself while it lives.
    void SetWindow(TCostsBudgetCalcWindow* Window) { FWindow = Window; }
    TCostsBudgetCalcWindow* Window() const { return FWindow; }

    // The thread in the slot; null when empty.
    TCBCalcThread* Thread() const { return FThread.get(); }
    // Starts a run over Bill's phases; the slot must be empty.
    void Start(TBill& Bill);
    // CBCalcTerminated: on the main thread once the run has left. Shows the
    // figures through the window when the run was neither stopped nor
    // failed, then empties the slot. A thread no longer in the slot is
    // ignored.
    void Terminated(TCBCalcThread* Sender);
    // Asks the thread in the slot to stop and waits for it Budget ms at
    // most, looking every Poll ms; when it has ended the slot is emptied.
    // True when nothing runs any more.
    bool Stop(int BudgetMs = 2000, int PollMs = 50);
    // Waits, without limit, for the thread in the slot to end, then
    // empties the slot.
    void WaitForEnd();
    // A run has not yet ended. One that has ended is handed over now, so the
    // phases hold its figures when this answers false.
    bool Running();

    void SetCalculation(TCBCalcThread::TCalculation Calculation) { FCalculation = std::move(Calculation); }
    // Runs started since the slot was made (for the tests of the protocol).
    int Starts() const { return FStarts; }

private:
    void Ended(TCBCalcThread* Sender, bool Queued);

    TCostsBudgetCalcWindow* FWindow = nullptr;
    std::unique_ptr<TCBCalcThread> FThread;
    TCBCalcThread::TCalculation FCalculation;
    int FStarts = 0;
};
