// Makes the classes of the bill's people known by name: fee earners,
// counsel and their rates, the work and counsel assignments, and the
// enhancement settings with their individual enhancements.
#pragma once

void RegisterPeopleClasses();
