// The pending work windows, the work list windows and the notes windows,
// one of each kind at a time, opened through the hub's openers.
#pragma once

#include "core/framework/windowtypes.h"

#include <map>

class TAttsForm;
class TBudgetModeWorkForm;
class TCommandHub;
class TDisbsForm;
class TkrMoveToPending;
class TNotesForm;
class TPartAttsForm;
class TPartDisbsForm;
class TPendingWorkForm;

struct TPendingWindows
{
    TPendingWorkForm* PendingWork = nullptr;
    TkrMoveToPending* MoveToPending = nullptr;
    TNotesForm* Notes = nullptr;
    TPartAttsForm* PartAtts = nullptr;
    TPartDisbsForm* PartDisbs = nullptr;
    // Each kind of list window once.
    std::map<TkrWindowType, TAttsForm*> Atts;
    std::map<TkrWindowType, TDisbsForm*> Disbs;
    std::map<TkrWindowType, TBudgetModeWorkForm*> BudgetWork;
};

// The openers of those windows and the notes edit window.
void RegisterPendingWindows(TCommandHub& Hub, TPendingWindows& Windows);
