// The shares by which a bill splits its uncoded standard routine items
// (letters, calls and e-mails counted per fee earner) over the tasks or the
// budget phases: one entry per task with the coded time recorded for it, or
// one per phase with its budget total. The bill holds the entries only
// while a split runs.
#pragma once

#include "core/framework/currency.h"

#include <QtCore/QString>

#include <cstdint>

// A task's share: Percentage is a fraction (1 is the whole).
struct TTaskPC
{
    Currency Percentage;
    QString TaskCode;
    // Minutes of coded non-routine work recorded for the task.
    int32_t Time = 0;
};

// A budget phase's share: Percentage is a fraction (1 is the whole).
struct TPhasePC
{
    Currency Percentage;
    int32_t ID = 0;
};
