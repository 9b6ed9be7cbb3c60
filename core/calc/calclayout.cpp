/*
 * Finds the lists whose kept figures a change touches, and drops figures that depend on a changed
 * rounding option.
 */
#include "core/calc/calclayout.h"

#include "core/framework/gridobject.h"
#include "core/framework/karvell.h"
#include "core/framework/kroptions.h"

std::vector<const TGridObject*> TCalcLayout::ListsHolding(const TGridObject* Changed)
{
    std::vector<const TGridObject*> Lists;
    // Starting at Changed itself includes a list passed in directly; null gives an empty result.
    for (const TGridObject* Up = Changed; Up; Up = Up->Parent())
        if (Up->IsList())
            Lists.push_back(Up);
    return Lists;
}

void TCalcLayout::Begin()
{
    const int Method = Karvell->Options().RoundingMethod();
    if (Method != FRoundingMethod)
        FDisbursements.clear();
    FRoundingMethod = Method;
}
