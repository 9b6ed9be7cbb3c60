// Makes the classes of this folder known by name, so that the case details
// can fill their costs-budget slot and the bill's opponent-budget list can
// create its items.
#pragma once

void RegisterBudgetClasses();
