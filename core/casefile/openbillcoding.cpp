/*
 * Answers each call from the bill current at that moment, copying phase IDs and names into a new
 * list; with no bill the lists are empty.
 */
#include "core/casefile/openbillcoding.h"

#include "core/bill/bill.h"
#include "core/bill/budgetphase.h"
#include "core/casefile/current.h"

namespace {

// A null list gives no names; items of another type are passed over, so positions can differ from
// the source's.
QList<kr::BudgetPhaseName> PhaseNames(const TkrDataList* Phases)
{
    QList<kr::BudgetPhaseName> Names;
    if (!Phases)
        return Names;
    for (int i = 0; i < Phases->Count(); ++i)
        if (auto* Phase = dynamic_cast<TCostsBudgetPhase*>(Phases->GetItem(i)))
            Names.append({Phase->PhaseID(), Phase->PhaseName()});
    return Names;
}

} // namespace

uint8_t TOpenBillCoding::PTAMode() const
{
    TBill* Bill = Current->Bill();
    return Bill ? static_cast<uint8_t>(Bill->PTAMode()) : static_cast<uint8_t>(kr::ptaNoBill);
}

QList<kr::BudgetPhaseName> TOpenBillCoding::BudgetPhases() const
{
    TBill* Bill = Current->Bill();
    return Bill ? PhaseNames(Bill->CostsBudgetPhases()) : QList<kr::BudgetPhaseName>();
}

QList<kr::BudgetPhaseName> TOpenBillCoding::OpponentBudgetPhases() const
{
    TBill* Bill = Current->Bill();
    QList<kr::BudgetPhaseName> Names;
    if (!Bill || !Bill->OpponentBudgets())
        return Names;
    // Holders of two and three phases give five names, in holder order; a phase in both appears
    // twice.
    for (int i = 0; i < Bill->OpponentBudgets()->Count(); ++i)
        if (auto* Holder = dynamic_cast<TBudgetPhaseHolder*>(Bill->OpponentBudgets()->GetItem(i)))
            Names += PhaseNames(Holder->Phases());
    return Names;
}
