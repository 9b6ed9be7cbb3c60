// Makes the export documents of this folder known by name, so that the case
// details can fill their costs-budget slot.
#pragma once

void RegisterBudgetClasses();
