// The current bill's phase names as the program's hub gives them, so that
// a budget test's phases print their names.
#pragma once

#include "core/bill/bill.h"
#include "core/bill/budgetphase.h"
#include "core/casefile/current.h"
#include "core/model/workhub.h"
#include "reference/codetables/phasetaskactivity.h"

// Stands in as the work UI service for as long as the object lives and reads the phase names from
// the current bill afresh on each request. The constructor installs it and keeps the service it
// displaced, which the destructor puts back, so nested instances must end in reverse order.
class TBillPhaseNames final : public kr::CodingBill, public TWorkUIService
{
public:
    TBillPhaseNames() { FPrevious = InstallWorkUIService(this); }
    ~TBillPhaseNames() override { InstallWorkUIService(FPrevious); }
    // Null while no bill is open, so a caller can tell that there is nothing to code.
    const kr::CodingBill* CodingBill() const override { return Current->Bill() ? this : nullptr; }
    uint8_t PTAMode() const override { return kr::ptaBudgetPhases; }
    QList<kr::BudgetPhaseName> BudgetPhases() const override
    {
        QList<kr::BudgetPhaseName> Names;
        TkrDataList* Phases = Current->Bill()->CostsBudgetPhases();
        for (int i = 0; i < Phases->Count(); ++i) {
            auto* P = static_cast<TCostsBudgetPhase*>(Phases->GetItem(i));
            Names.append({P->PhaseID(), P->PhaseName()});
        }
        return Names;
    }
    QList<kr::BudgetPhaseName> OpponentBudgetPhases() const override { return {}; }

private:
    TWorkUIService* FPrevious = nullptr;
};

