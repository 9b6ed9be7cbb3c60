#include "export/billmodel/enginetotals.h"

#include "core/calc/totals/calctotals.h"
#include "export/billmodel/exportingbill.h"

#include <cstdlib>

namespace kr {

bool CalculateAsBilled(const TBill& Bill, TCalcGroup& Totals)
{
    TCalcRun Run;
    return Totals.Calculate({&Bill}, true, 0, Run, &kr::BillClaimsThroughSummary) && Totals.Bill(0);
}

bool WithinLineRounding(Currency Engine, Currency Own, int64_t Lines, Currency PerLine)
{
    const int64_t Bound = PerLine.Raw() * (Lines + 1);
    return std::abs((Engine - Own).Raw()) <= Bound;
}

} // namespace kr
