// The open bill as the phase and code helpers read it (their CodingBill):
// its phase-code mode, its costs-budget phases and those of its opponents'
// budgets. It holds nothing: each answer reads the bill open at that
// moment, so the hub hands out one for the life of the program.
#pragma once

#include "reference/codetables/phasetaskactivity.h"

class TOpenBillCoding final : public kr::CodingBill
{
public:
    uint8_t PTAMode() const override;
    QList<kr::BudgetPhaseName> BudgetPhases() const override;
    QList<kr::BudgetPhaseName> OpponentBudgetPhases() const override;
};
