#include "budget/budgetclasses.h"

#include "budget/costsbudget.h"
#include "budget/costsbudgetschedules.h"
#include "budget/opponentbudget.h"
#include "core/framework/classinfo.h"

void RegisterBudgetClasses()
{
    kr::RegisterClass(TCostsBudget::StaticClass());
    kr::RegisterClass(TOpponentBudget::StaticClass());
    kr::RegisterClass(TCostsBudgetSchedules::StaticClass());
    kr::RegisterClass(TCostsBudgetPart::StaticClass());
    kr::RegisterClass(TCostsBudgetSchItem::StaticClass());
    kr::RegisterClass(TCostsBudgetDocumentationSection::StaticClass());
    kr::RegisterClass(TCostsBudgetOpponentBudget::StaticClass());
}
