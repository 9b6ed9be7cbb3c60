#include "legalaid/ccms/ccmsenginetotals.h"

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/calc/totals/calctotals.h"
#include "export/billmodel/enginetotals.h"
#include "legalaid/ccmsschedules.h"
#include "legalaid/claim1.h"

namespace kr::ccms {

namespace {

// Lines of work a CCMS part holds: each rounds to the penny, and so does
// each line (or summary line, which holds one line or more) of the engine,
// so the two sums of the same work are within a penny a line.
int WorkLines(TCCMSPart& Part)
{
    int Lines = 0;
    for (TExportingList* List : {Part.Items(), Part.TCList(), Part.LOList(), Part.LIList()})
        Lines += List->Count();
    return Lines;
}

} // namespace

void TakeEngineTotals(TClaim1& Claim)
{
    auto* S = dynamic_cast<TCCMSSchedules*>(Claim.Schedules());
    const TBill* Bill = Claim.ClaimBill();
    if (!S || !Bill)
        return;
    TCalcGroup Totals;
    if (!kr::CalculateAsBilled(*Bill, Totals))
        return;
    const TBillCalc& Calc = *Totals.Bill(0);
    for (int i = 0; i < S->PartCount(); ++i) {
        TCCMSPart* Part = S->CCMSPart(i);
        if (!Part)
            continue;
        // The bill parts of the part's nature (its aspect): the legal-aid
        // profit costs, counsel's attendances apart (the claim states
        // counsel's work apart from the solicitor's lines).
        Currency Profit, Vat;
        bool Found = false;
        for (int p = 0; p < Bill->Parts()->Count(); ++p) {
            const auto* BillPart = static_cast<const TPart*>(Bill->Parts()->ItemAt(p));
            const TPartCalc* PartCalc = Calc.Part(p);
            if (!PartCalc || BillPart->NatureOfProceedings() != Part->NatureOfProceedings())
                continue;
            const TTotals& T = PartCalc->Totals;
            Profit += T.BilledProfitCLS - T.BilledCounselAttsCLSNet;
            Vat += T.BilledProfitCLSVAT - T.BilledCounselAttsCLSVAT;
            Found = true;
        }
        if (!Found)
            continue;
        // A penny a line of profit, and two of VAT (charged on rounded rows):
        // beyond that the two are not the same work.
        const int Lines = WorkLines(*Part);
        if (!kr::WithinLineRounding(Profit, Part->LinesProfit(), Lines, Currency::FromPence(1))
            || !kr::WithinLineRounding(Vat, Part->LinesVat(), Lines, Currency::FromPence(2)))
            continue;
        Part->TakeEngineProfit(Profit, Vat);
    }
    S->SumPartTotals();
}

} // namespace kr::ccms
