// The quick calculations of the bill, its parts and procedural steps: which
// lists each hands to a target of the totals and with which flags. What the
// targets do with the work is the calculation engine's.

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/calc/calcsection.h"
#include "core/work/attlist.h"
#include "core/work/disbursementlist.h"

void TBill::QuickCalculate(TCalculation& Calc, bool FullRecalc) const
{
    for (int i = 0; i < Parts()->Count(); ++i)
        if (const auto* Part = dynamic_cast<const TPart*>(Parts()->ItemAt(i)))
            Part->QuickCalculate(Calc, FullRecalc);
}

void TPart::QuickCalculate(TCalculation&, bool) const {}

void TProceduralStep::QuickCalculate(TCalcSection& Calc, bool FullRecalc, int Recoverability) const
{
    FAttendances->QuickCalculate(Calc, FullRecalc, Recoverability);
    FDisbursements->QuickCalculate(Calc, Recoverability, true);
}

void TProceduralStep::QuickCalculate(TCalculation& Calc, bool) const
{
    FAttendances->QuickCalculate(Calc);
    FDisbursements->QuickCalculate(Calc);
}
