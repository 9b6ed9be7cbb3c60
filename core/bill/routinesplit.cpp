// Splitting a bill's uncoded standard routine items over its tasks (in
// proportion to the coded non-routine time of each task) or its budget
// phases (in proportion to each phase's budget total).

#include "core/bill/bill.h"
#include "core/bill/cbcalc.h"
#include "core/bill/part.h"
#include "core/bill/partwalk.h"
#include "core/bill/routinesplit.h"
#include "core/framework/prompt.h"
#include "core/model/linkedlist.h"
#include "core/model/workhub.h"
#include "core/work/attendance.h"
#include "core/work/attlist.h"
#include "core/work/costs.h"
#include "core/work/partywork.h"
#include "core/work/tw.h"
#include "reference/codetables/phasetaskactivity.h"

#include <QtCore/QStringList>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

namespace {

const QString RoutineSplitTaskMessage = QStringLiteral(
    "Unable to define the task percentages - this may be because there is no work assigned to any task!");
const QString RoutineSplitPhaseMessage = QStringLiteral("Unable to define the phase percentages.");

// A running background budget calculation is waited for this many times,
// this long each, before its figures are given up on.
constexpr int RoutineSplitBudgetWaits = 10;
constexpr std::chrono::milliseconds RoutineSplitBudgetWait{10};

// N / D to the nearest whole number, halves to even.
int64_t RoutineSplitDivRound(int64_t N, int64_t D)
{
    int64_t Q = N / D;
    const int64_t R = N % D;
    const int Sign = (N < 0) != (D < 0) ? -1 : 1;
    const int64_t TwiceR = 2 * (R < 0 ? -R : R);
    const int64_t AbsD = D < 0 ? -D : D;
    if (TwiceR > AbsD || (TwiceR == AbsD && Q % 2 != 0))
        Q += Sign;
    return Q;
}

// Splits each qualifying item of the list over the entries with a share, in
// their order: each entry's share of the item's count (rounded, halves to
// even, never more than is left, and all that is left where it rounds to
// nothing) goes to a copy of the item carrying the entry's code. The last
// entry with a share takes all that is left, so no count is lost to
// rounding and no task or phase without work receives any; the split item
// is then deleted.
template <class Entry, class Qualifies, class Code>
void RoutineSplitList(TAttendanceList& List, const std::vector<Entry>& Entries, Qualifies&& Qualify, Code&& Recode)
{
    std::vector<const Entry*> Shares;
    for (const Entry& E : Entries)
        if (E.Percentage > Currency())
            Shares.push_back(&E);
    if (Shares.empty())
        return;
    int i = 0;
    while (i < List.Count()) {
        TAttendance* Item = List.Attendance(i);
        if (!Item || !Item->IsRoutine() || !Qualify(*Item) || Item->Time() <= 0) {
            ++i;
            continue;
        }
        const int32_t Count = Item->Time();
        int32_t Left = Count;
        for (size_t e = 0; e < Shares.size() && Left > 0; ++e) {
            int64_t Share = Left;
            if (e + 1 < Shares.size())
                Share = static_cast<int64_t>(std::nearbyint(static_cast<double>(Count)
                                                            * static_cast<double>(Shares[e]->Percentage.Raw())
                                                            / 10000.0));
            if (Share > Left || Share <= 0)
                Share = Left;
            auto* Copy = dynamic_cast<TAttendance*>(List.Add(nullptr, -1));
            if (!Copy)
                return;
            Copy->Assign(Item);
            Copy->SetTime(static_cast<int32_t>(Share));
            Recode(*Copy, *Shares[e]);
            Left -= static_cast<int32_t>(Share);
        }
        // Wholly shared out: the next item moves into this position.
        List.Delete(i, true);
    }
}

// The entries exist while a split runs and go when it ends, however it ends.
template <class T>
class RoutineSplitEntriesScope
{
public:
    explicit RoutineSplitEntriesScope(std::unique_ptr<T>& Entries) : FEntries(Entries) {}
    ~RoutineSplitEntriesScope() { FEntries.reset(); }
    RoutineSplitEntriesScope(const RoutineSplitEntriesScope&) = delete;
    RoutineSplitEntriesScope& operator=(const RoutineSplitEntriesScope&) = delete;

private:
    std::unique_ptr<T>& FEntries;
};

// Windows refresh once, after the whole split.
template <class F>
void RoutineSplitInUpdate(F&& Work)
{
    LinkedUI->BeginUpdate();
    try {
        Work();
    } catch (...) {
        LinkedUI->EndUpdate();
        throw;
    }
    LinkedUI->EndUpdate();
}

} // namespace

// Shares

void TBill::StoreTimeByTask(int32_t Time, const QString& TaskCode)
{
    if (!FTaskPCs || TaskCode.isEmpty())
        return;
    for (TTaskPC& Entry : *FTaskPCs)
        if (Entry.TaskCode.compare(TaskCode, Qt::CaseInsensitive) == 0) {
            Entry.Time = kr::CheckedAdd32(Entry.Time, Time, QStringLiteral("TBill.StoreTimeByTask"));
            return;
        }
}

bool TBill::CalcTaskPercentages()
{
    if (!FTaskPCs)
        FTaskPCs = std::make_unique<std::vector<TTaskPC>>();
    FTaskPCs->clear();
    QStringList Codes;
    kr::GetTaskCodes(Codes, 0, WorkUI->CodingBill());
    for (const QString& Code : Codes)
        FTaskPCs->push_back(TTaskPC{Currency(), Code, 0});
    for (int i = 0; i < FParts->Count(); ++i)
        if (const auto* Part = dynamic_cast<const TPart*>(FParts->ItemAt(i)))
            Part->CalcTimeByTask(*this, false);
    int64_t Total = 0;
    for (const TTaskPC& Entry : *FTaskPCs)
        Total += Entry.Time;
    Total *= 10000;
    if (Total == 0) {
        FTaskPCs.reset();
        return false;
    }
    for (TTaskPC& Entry : *FTaskPCs)
        Entry.Percentage = Currency::FromRaw(RoutineSplitDivRound(int64_t{Entry.Time} * 100000000, Total));
    // Largest share first; equal shares keep the order of the task codes.
    std::stable_sort(FTaskPCs->begin(), FTaskPCs->end(),
                     [](const TTaskPC& A, const TTaskPC& B) { return A.Percentage > B.Percentage; });
    return true;
}

bool TBill::CalcPhasePercentages()
{
    if (BudgetUI->CostsBudgetWindowOpen()) {
        // The window's own calculation: its figures are used once it has
        // ended, never while it runs.
        for (int Waits = 0; BudgetUI->BudgetCalcRunning(); ++Waits) {
            if (Waits == RoutineSplitBudgetWaits)
                return false;
            std::this_thread::sleep_for(RoutineSplitBudgetWait);
        }
    } else {
        kr::RecalculateBudget(*this);
    }
    std::vector<const TCostsBudgetPhase*> Phases;
    Currency Total;
    for (int i = 0; i < FCostsBudgetPhases->Count(); ++i)
        if (auto* P = dynamic_cast<const TCostsBudgetPhase*>(FCostsBudgetPhases->GetItem(i)); P && P->PhaseID() > 0) {
            Phases.push_back(P);
            Total += P->Total();
        }
    if (!FPhasePCs)
        FPhasePCs = std::make_unique<std::vector<TPhasePC>>();
    FPhasePCs->clear();
    if (Total <= Currency())
        return true;
    for (const TCostsBudgetPhase* P : Phases) {
        if (P->Total() <= Currency())
            continue;
        const TPhasePC Entry{Currency::FromRaw(static_cast<int64_t>(std::nearbyint(P->Total() / Total * 10000.0))),
                             P->PhaseID()};
        // Before the first smaller share: equal shares keep phase order.
        const auto At = std::find_if(FPhasePCs->begin(), FPhasePCs->end(),
                                     [&](const TPhasePC& E) { return E.Percentage < Entry.Percentage; });
        FPhasePCs->insert(At, Entry);
    }
    return true;
}

// Splitting

void TBill::SplitTaskRoutinesByPercentage()
{
    RoutineSplitEntriesScope Scope(FTaskPCs);
    if (!CalcTaskPercentages()) {
        ShowMessage(RoutineSplitTaskMessage);
        return;
    }
    RoutineSplitInUpdate([this] {
        for (int i = 0; i < FParts->Count(); ++i)
            if (auto* Part = dynamic_cast<TPart*>(FParts->ItemAt(i)))
                Part->SplitRoutinesByPercentage(*this);
    });
}

void TBill::SplitPhaseRoutinesByPercentage()
{
    RoutineSplitEntriesScope Scope(FPhasePCs);
    if (!CalcPhasePercentages()) {
        ShowMessage(RoutineSplitPhaseMessage);
        return;
    }
    RoutineSplitInUpdate([this] {
        for (int i = 0; i < FParts->Count(); ++i)
            if (auto* Part = dynamic_cast<TPart*>(FParts->ItemAt(i)))
                Part->SplitRoutinesByPercentage(*this);
    });
}

void TBill::DoSplitRoutinesByPercentageTask(TAttendanceList& List)
{
    if (!FTaskPCs)
        return;
    RoutineSplitList(
        List, *FTaskPCs, [](const TAttendance& A) { return A.TaskCode().isEmpty(); },
        [](TAttendance& A, const TTaskPC& E) { A.SetTaskCode(E.TaskCode); });
}

void TBill::DoSplitRoutinesByPercentagePhase(TAttendanceList& List)
{
    if (!FPhasePCs)
        return;
    RoutineSplitList(
        List, *FPhasePCs, [](const TAttendance& A) { return A.ActualPhase() <= 0; },
        [](TAttendance& A, const TPhasePC& E) { A.SetActualPhase(E.ID); });
}

// Parts and procedural steps

void TPart::CalcTimeByTask(TBill& Bill, bool WithRoutines) const
{
    for (int i = 0; i < FProceduralSteps->Count(); ++i)
        if (const auto* Step = dynamic_cast<const TProceduralStep*>(FProceduralSteps->ItemAt(i)))
            Step->CalcTimeByTask(Bill, WithRoutines);
    for (int i = 0; i < FPartyWork->Count(); ++i)
        if (const TPartyWork* PW = FPartyWork->PartyWork(i))
            PW->CalcTimeByTask(&Bill, WithRoutines);
    Documents()->CalcTimeByTask(&Bill, WithRoutines);
    if (const TTW* TW = kr::TWOf(*this))
        TW->Attendances()->CalcTimeByTask(&Bill, WithRoutines);
    if (FCosts)
        FCosts->Attendances()->CalcTimeByTask(&Bill, WithRoutines);
}

void TPart::SplitRoutinesByPercentage(TBill& Bill)
{
    for (int i = 0; i < FPartyWork->Count(); ++i)
        if (TPartyWork* PW = FPartyWork->PartyWork(i))
            PW->SplitRoutinesByPercentage(&Bill);
}

void TProceduralStep::CalcTimeByTask(TBill& Bill, bool WithRoutines) const
{
    FAttendances->CalcTimeByTask(&Bill, WithRoutines);
}
