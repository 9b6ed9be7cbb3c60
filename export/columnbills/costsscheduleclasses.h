// Makes the central-funds bills, the phase breakdown and the legal-aid
// schedule known to the template factory under their names.
#pragma once

void RegisterCostsScheduleClasses();
