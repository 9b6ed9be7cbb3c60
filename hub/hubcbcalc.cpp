// The hub's side of the costs budget window's background calculation: the
// stops every change asks for, the answers the bill's routine split reads,
// and the window's tab kept with each undo state.

#include "hub/commandhub.h"

#include "core/bill/bill.h"
#include "core/casefile/current.h"
#include "core/casefile/useredit.h"
#include "core/framework/krlist.h"

bool TCommandHub::CostsBudgetWindowOpen() const { return FCBCalc.Window() != nullptr; }

bool TCommandHub::BudgetCalcRunning() const { return FCBCalc.Running(); }

int TCommandHub::CostsBudgetTabIndex() const
{
    const TCostsBudgetCalcWindow* W = FCBCalc.Window();
    return W ? W->TabIndex() : -1;
}

void TCommandHub::StopCalcThread(bool DontRestart)
{
    if (TCostsBudgetCalcWindow* W = FCBCalc.Window())
        W->StopCalcThread(DontRestart);
    // The window's wait is bounded; what follows may change the lists the
    // worker reads or free the file, so it waits for the end. A run of a
    // closed window is stopped here too.
    if (FCBCalc.Thread()) {
        FCBCalc.Thread()->Terminate();
        FCBCalc.WaitForEnd();
    }
}

void TCommandHub::StopCalcThreadFor(TkrObj*) { StopCalcThread(false); }

void TCommandHub::RestoreCostsBudgetTabs(const TUserEdit& Entry)
{
    TCostsBudgetCalcWindow* W = FCBCalc.Window();
    const TCurrentState* S = Entry.CurrentState();
    TBill* Bill = Current->Bill();
    if (!W || !S || !Bill)
        return;
    TkrDataList* Budgets = Bill->OpponentBudgets();
    const bool OnOpponent = S->CostsBudgetBudgetTabIndex >= 1 && S->OpponentBudgetIndex >= 0
                            && Budgets && S->OpponentBudgetIndex < Budgets->Count();
    if (OnOpponent)
        Budgets->SetCurrentItemIndex(S->OpponentBudgetIndex);
    W->RestoreTabs(OnOpponent ? S->OpponentBudgetIndex + 1 : 0);
}
