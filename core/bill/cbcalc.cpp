// The phase calculator, and the budget calculation of the bill, its parts
// and procedural steps: which lists each hands to the calculation and how
// the bill finds the phase of each figure.

#include "core/bill/cbcalc.h"

#include "core/bill/bill.h"
#include "core/bill/budgetphase.h"
#include "core/bill/part.h"
#include "core/bill/partwalk.h"
#include "core/framework/moneyhelpers.h"
#include "core/work/attlist.h"
#include "core/work/costs.h"
#include "core/work/disbursementlist.h"
#include "core/work/partywork.h"
#include "core/work/summaryassessment.h"
#include "core/work/tw.h"
#include "reference/codetables/phasetaskactivity.h"

#include <QtCore/QScopeGuard>

#include <cmath>

// TCBCalc

Currency TCBCalcItem::Calculate() const
{
    // A negative time or rate gives zero too, so an item can never lower a phase's timed work. The
    // test sees the summed time, after AddTime has merged the entries.
    if (FTime <= 0 || FRate <= Currency())
        return Currency();
    // The raw rate is in ten-thousandths, so dividing by 60 leaves the amount in that unit. For 20
    // minutes at 200.00 the raw rate is 2000000, the quotient 666666.67 and the result 666667,
    // which is 66.6667. Pence come in only later, in TCBCalc::Calculate.
    const double TenThousandths = static_cast<double>(FTime) * static_cast<double>(FRate.Raw()) / 60.0;
    return Currency::FromRaw(static_cast<int64_t>(std::nearbyint(TenThousandths)));
}

// Resets what the Add methods build up, and the total. Until Calculate has run again,
// GetIncurredProfit and the getters like it add the previous run's timed work to emptied lump
// sums.
void TCBCalc::Clear()
{
    FTimedItems.clear();
    for (int i = 0; i < 3; ++i) {
        FLumpSums[i] = Currency();
        FCounselLumpSums[i] = Currency();
        FDisbursements[i] = Currency();
    }
    FTotal = Currency();
}

void TCBCalc::AddTime(int32_t Minutes, Currency HourlyRate, TPartWorkType WorkType, bool Counsel)
{
    if (WorkType > pwtVariation)
        return;
    // Entries are merged only when rate, work type and counsel flag all agree, so that rounding
    // happens once. Three entries of one minute at 100.00 become 3 minutes, priced at 5.0000;
    // priced singly they would come to 3 x 1.6667 = 5.0001.
    for (TCBCalcItem& Item : FTimedItems)
        if (Item.FRate == HourlyRate && Item.FWorkType == WorkType && Item.FCounsel == Counsel) {
            Item.FTime += Minutes;
            return;
        }
    FTimedItems.push_back(TCBCalcItem{Minutes, HourlyRate, WorkType, Counsel});
}

void TCBCalc::AddLumpSum(Currency Amount, TPartWorkType WorkType, bool Counsel)
{
    // The test also keeps the index in range: pwtNonBudget is 3 and the arrays have three places.
    if (WorkType <= pwtVariation)
        (Counsel ? FCounselLumpSums : FLumpSums)[WorkType] += Amount;
}

void TCBCalc::AddDisb(Currency Amount, TPartWorkType WorkType)
{
    if (WorkType <= pwtVariation)
        FDisbursements[WorkType] += Amount;
}

void TCBCalc::Calculate(Currency& Incurred, Currency& Anticipated, Currency& Variation)
{
    // The timed figures are rebuilt from zero while the lump sums and disbursements are only read,
    // so calling this twice gives the same totals.
    for (int i = 0; i < 3; ++i) {
        FTimedWork[i] = Currency();
        FCounselTimedWork[i] = Currency();
        FTime[i] = 0;
    }
    for (const TCBCalcItem& Item : FTimedItems) {
        if (Item.FWorkType > pwtVariation)
            continue;
        FTime[Item.FWorkType] += Item.FTime;
        (Item.FCounsel ? FCounselTimedWork : FTimedWork)[Item.FWorkType] += Item.Calculate();
    }
    FTotal = Currency();
    for (int i = 0; i < 3; ++i) {
        // Rounding the two kinds of fee apart can differ from rounding their sum: 10.0040 of
        // profit costs and 5.0040 of counsel give 10.00 + 5.00 = 15.00, where 15.0080 would round
        // to 15.01.
        FTotals[i] = RoundMoney(FTimedWork[i] + FLumpSums[i]) + RoundMoney(FCounselTimedWork[i] + FCounselLumpSums[i]) +
                     FDisbursements[i];
        FTotal += FTotals[i];
    }
    Incurred = FTotals[pwtIncurred];
    Anticipated = FTotals[pwtAnticipated];
    Variation = FTotals[pwtVariation];
}

// The bill

namespace {

// The target of the calculation running on this thread (none: the
// phases' own calculators). Bound by TBill::CBCalculate for its run only.
// Per thread, because the main thread may run a calculation of its own
// (an export) while the worker runs one into its target.
thread_local TCBCalcTarget* RunningTarget = nullptr;

// An exception ends the walk from any depth of parts, steps and lists. With no target bound nobody
// can ask for a stop, and the walk runs to its end.
void CheckStop()
{
    if (RunningTarget && RunningTarget->StopRequested())
        throw ECBCalcStopped();
}

// The calculator of the phase a figure belongs to: in list order, the
// first phase the mapping of the item's phase and task gives, except that a
// solicitor-client figure stops at the first unassigned phase met.
TCBCalc* CBCalcTargetOf(const TBill& Bill, int32_t Phase, bool SolicitorClient, const QString& TaskCode)
{
    if (RunningTarget) {
        CheckStop();
        return RunningTarget->Find(Bill, Phase, SolicitorClient, TaskCode);
    }
    const TkrDataList* Phases = Bill.CostsBudgetPhases();
    if (!Phases)
        return nullptr;
    for (int i = 0; i < Phases->Count(); ++i) {
        auto* P = dynamic_cast<TCostsBudgetPhase*>(Phases->GetItem(i));
        if (!P)
            continue;
        // If the mapping fits two phases in the list, the first takes every such figure and the
        // second stays empty.
        if ((SolicitorClient && P->PhaseID() == 0) || Bill.CBPhaseMatches(Phase, P->PhaseID(), TaskCode))
            return P->Calc();
    }
    return nullptr;
}

// Takes a plain int and is asked before the cast to TPartWorkType, which is one byte wide: 256
// cast first would become 0 and count as incurred.
bool CBCalcBudgetWorkType(int WorkType) { return WorkType >= pwtIncurred && WorkType <= pwtVariation; }

} // namespace

bool TBill::CBPhaseMatches(int32_t Phase, int32_t PhaseID, const QString& TaskCode) const
{
    return kr::BillPhaseTaskToCBPhase(Phase, TaskCode) == PhaseID;
}

void TBill::CBCalculate(TCBCalcTarget* Target)
{
    if (!FParts)
        return;
    // The guard puts the former target back even when ECBCalcStopped leaves the loop. A target
    // left bound would catch the next calculation on this thread, perhaps after its own lifetime
    // had ended.
    TCBCalcTarget* const Outer = RunningTarget;
    RunningTarget = Target;
    const auto Restore = qScopeGuard([Outer] { RunningTarget = Outer; });
    for (int i = 0; i < FParts->Count(); ++i) {
        CheckStop();
        if (const auto* Part = dynamic_cast<const TPart*>(FParts->ItemAt(i)))
            Part->CBCalculate(*this);
    }
}

// The background calculation's calculators

TCBCalcTarget::TCBCalcTarget(const TBill& Bill)
{
    // Entries are added only here, so the vector does not move afterwards and the pointers given
    // out by Find and CalcOfPhase hold for the target's life.
    const TkrDataList* Phases = Bill.CostsBudgetPhases();
    for (int i = 0; Phases && i < Phases->Count(); ++i)
        if (auto* P = dynamic_cast<const TCostsBudgetPhase*>(Phases->GetItem(i)))
            FEntries.push_back(TEntry{P, P->PhaseID(), TCBCalc()});
}

// Must keep the rule and order of CBCalcTargetOf, or a background run and RecalculateBudget would
// put the same figure in different phases. The identifiers are the copied ones; the mapping is
// still asked of the bill.
TCBCalc* TCBCalcTarget::Find(const TBill& Bill, int32_t Phase, bool SolicitorClient, const QString& TaskCode)
{
    for (TEntry& E : FEntries)
        if ((SolicitorClient && E.PhaseID == 0) || Bill.CBPhaseMatches(Phase, E.PhaseID, TaskCode))
            return &E.Calc;
    return nullptr;
}

TCBCalc* TCBCalcTarget::CalcOfPhase(int32_t PhaseID)
{
    for (TEntry& E : FEntries)
        if (E.PhaseID == PhaseID)
            return &E.Calc;
    return nullptr;
}

bool TCBCalcTarget::HandTo(TBill& Bill)
{
    TkrDataList* Phases = Bill.CostsBudgetPhases();
    std::vector<TCostsBudgetPhase*> Now;
    for (int i = 0; Phases && i < Phases->Count(); ++i)
        if (auto* P = dynamic_cast<TCostsBudgetPhase*>(Phases->GetItem(i)))
            Now.push_back(P);
    // Every comparison comes before the first write, so a false leaves all phases as they were.
    // The stored phase pointers are only compared, not followed, as a phase may have gone since
    // the run began.
    if (Now.size() != FEntries.size())
        return false;
    for (size_t i = 0; i < Now.size(); ++i)
        if (Now[i] != FEntries[i].Phase || Now[i]->PhaseID() != FEntries[i].PhaseID)
            return false;
    for (size_t i = 0; i < Now.size(); ++i) {
        // InitialiseCalc comes before the assignment, which writes through Calc(), and Calculate
        // after it, because the phase's totals are to come from the run's figures.
        Now[i]->InitialiseCalc();
        *Now[i]->Calc() = FEntries[i].Calc;
        Now[i]->Calculate();
    }
    return true;
}

void TBill::CBCalcTime(int32_t Phase, int32_t Minutes, Currency HourlyRate, int WorkType, bool SolicitorClient,
                       const QString& TaskCode, bool Counsel)
{
    if (!CBCalcBudgetWorkType(WorkType))
        return;
    // A figure for which no phase is found is dropped without a message.
    if (TCBCalc* Calc = CBCalcTargetOf(*this, Phase, SolicitorClient, TaskCode))
        Calc->AddTime(Minutes, HourlyRate, static_cast<TPartWorkType>(WorkType), Counsel);
}

void TBill::CBCalcAmount(int32_t Phase, Currency Amount, int WorkType, bool SolicitorClient,
                         const QString& TaskCode, bool Counsel)
{
    if (!CBCalcBudgetWorkType(WorkType))
        return;
    if (TCBCalc* Calc = CBCalcTargetOf(*this, Phase, SolicitorClient, TaskCode))
        Calc->AddLumpSum(Amount, static_cast<TPartWorkType>(WorkType), Counsel);
}

void TBill::CBCalcDisb(int Phase, Currency Amount, int WorkType, bool SolicitorClient, const QString& TaskCode)
{
    if (!CBCalcBudgetWorkType(WorkType))
        return;
    if (TCBCalc* Calc = CBCalcTargetOf(*this, Phase, SolicitorClient, TaskCode))
        Calc->AddDisb(Amount, static_cast<TPartWorkType>(WorkType));
}

void kr::RecalculateBudget(TBill& Bill)
{
    // The calculation adds to what the calculators hold: each is cleared
    // first, so that the bill's work is counted once.
    TkrDataList* Phases = Bill.CostsBudgetPhases();
    auto EachPhase = [Phases](auto&& Visit) {
        for (int i = 0; Phases && i < Phases->Count(); ++i)
            if (auto* P = dynamic_cast<TCostsBudgetPhase*>(Phases->GetItem(i)))
                Visit(*P);
    };
    EachPhase([](TCostsBudgetPhase& P) { P.InitialiseCalc(); });
    Bill.CBCalculate();
    // A phase can receive figures from any part, so none is totalled until the whole bill has been
    // walked.
    EachPhase([](TCostsBudgetPhase& P) { P.Calculate(); });
}

// Parts and procedural steps

void TPart::CBCalculate(TBill& Bill) const
{
    // The work type belongs to the part and is handed down, so all the part's items count as
    // incurred, anticipated, variation or non-budget together.
    const TPartWorkType W = FOptions->PartWorkType();
    for (int i = 0; i < FProceduralSteps->Count(); ++i)
        if (const auto* Step = dynamic_cast<const TProceduralStep*>(FProceduralSteps->ItemAt(i)))
            Step->CBCalculate(Bill, W);
    for (int i = 0; i < FPartyWork->Count(); ++i)
        if (const TPartyWork* PW = FPartyWork->PartyWork(i))
            PW->CBCalculate(W);
    Documents()->QuickCalculateCB(W);
    if (const TTW* TW = kr::TWOf(*this))
        TW->Attendances()->QuickCalculateCB(W);
    FMiscDisbs->QuickCalculateCB(Bill, W, -1);
    if (FCosts) {
        FCosts->Attendances()->QuickCalculateCB(W);
        FCosts->Disbursements()->QuickCalculateCB(Bill, W, -1);
    }
}

void TProceduralStep::CBCalculate(TBill& Bill, TPartWorkType WorkType) const
{
    if (!FSummaryAssessmentDetails->Enabled()) {
        FAttendances->QuickCalculateCB(WorkType);
        FDisbursements->QuickCalculateCB(Bill, WorkType, -1);
        return;
    }
    // The allowed figures stand for the step's work: all three are lump
    // sums of the step's phase, and a step without a phase adds nothing.
    const int32_t Phase = BudgetPhase();
    if (Phase <= 0)
        return;
    const std::pair<Currency, bool> Allowed[] = {{FSummaryAssessmentDetails->Profit(), false},
                                                 {FSummaryAssessmentDetails->Counsel(), true},
                                                 {FSummaryAssessmentDetails->Disbs(), false}};
    // The flag sends counsel's figure to the counsel lump sums, which TCBCalc rounds apart from
    // the rest.
    for (const auto& [Amount, Counsel] : Allowed)
        if (!Amount.IsZero())
            Bill.CBCalcAmount(Phase, Amount, WorkType, false, TaskCode(), Counsel);
}
