#include "legalaid/ccms/ccmsenginetotals.h"

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/bill/partoptions.h"
#include "core/calc/totals/calctotals.h"
#include "export/billmodel/enginetotals.h"
#include "legalaid/ccmsschedules.h"
#include "legalaid/claim1.h"

#include <functional>

namespace {

struct TEngineProfit
{
    Currency Profit, Vat;
    bool Found = false;
};

// The engine's legal-aid profit costs and their VAT over the bill parts
// Takes accepts, counsel's attendances apart (a claim states counsel's work
// apart from the solicitor's lines).
TEngineProfit EngineProfitOf(const TBill& Bill, const TBillCalc& Calc, const std::function<bool(const TPart&)>& Takes)
{
    TEngineProfit E;
    for (int p = 0; p < Bill.Parts()->Count(); ++p) {
        const auto* BillPart = static_cast<const TPart*>(Bill.Parts()->ItemAt(p));
        const TPartCalc* PartCalc = Calc.Part(p);
        if (!PartCalc || !Takes(*BillPart))
            continue;
        const TTotals& T = PartCalc->Totals;
        E.Profit += T.BilledProfitCLS - T.BilledCounselAttsCLSNet;
        E.Vat += T.BilledProfitCLSVAT - T.BilledCounselAttsCLSVAT;
        E.Found = true;
    }
    return E;
}

// Whether the bill fed the part's work to a claim of that nature (0: any).
bool FedToClaim(const TPart& P, uint8_t Nature)
{
    return !P.Excluded() && P.Options()->ExportSettings()->CLAIM1Export() != etNotExported
        && (Nature == 0 || P.NatureOfProceedings() == Nature);
}

// Lines of work each round to the penny, and so does each line (or
// summary line, which holds one line or more) of the engine, so the two
// sums of the same work are within a penny a line; the VAT within two (the
// engine charges it on rounded rows).
bool SameWork(const TEngineProfit& E, Currency OwnProfit, Currency OwnVat, int Lines)
{
    return kr::WithinLineRounding(E.Profit, OwnProfit, Lines, Currency::FromPence(1))
        && kr::WithinLineRounding(E.Vat, OwnVat, Lines, Currency::FromPence(2));
}

} // namespace

namespace kr::ccms {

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
        Part->DropEngineProfit();
        // The bill parts of the part's nature (its aspect).
        const uint8_t Nature = Part->NatureOfProceedings();
        const TEngineProfit E = EngineProfitOf(*Bill, Calc, [Nature](const TPart& P) {
            return P.NatureOfProceedings() == Nature && FedToClaim(P, Nature);
        });
        // Beyond rounding the two are not the same work: work the claim
        // states apart, counsel, or work of another funding.
        if (E.Found && SameWork(E, Part->LinesProfit(), Part->LinesVat(), Part->WorkLineCount()))
            Part->TakeEngineProfit(E.Profit, E.Vat);
    }
    S->SumPartTotals();
}

} // namespace kr::ccms

namespace kr::claim1 {

void TakeEngineTotals(TClaim1& Claim, uint8_t Nature)
{
    TClaim1Schedules* S = Claim.Schedules();
    const TBill* Bill = Claim.ClaimBill();
    if (!S || !Bill || dynamic_cast<TCCMSSchedules*>(S))
        return;
    S->DropEngineAdjustments();
    TCalcGroup Totals;
    if (!kr::CalculateAsBilled(*Bill, Totals))
        return;
    // The bill parts the claim takes, as the bill was fed to it.
    const TEngineProfit E
        = EngineProfitOf(*Bill, *Totals.Bill(0), [Nature](const TPart& P) { return FedToClaim(P, Nature); });
    int Lines = 0;
    for (int i = 0; i < S->PartCount(); ++i)
        if (const TCLAIM1Part* P = S->ClaimPart(i))
            Lines += P->WorkLineCount();
    if (E.Found && Lines > 0 && SameWork(E, S->NetProfit(), S->ProfitVat(), Lines))
        S->TakeEngineProfit(E.Profit, E.Vat);
}

} // namespace kr::claim1
