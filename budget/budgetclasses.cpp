#include "budget/budgetclasses.h"

#include "budget/costsbudget.h"
#include "core/framework/classinfo.h"

void RegisterBudgetClasses() { kr::RegisterClass(TCostsBudget::StaticClass()); }
