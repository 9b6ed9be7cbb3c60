/*
 * Turns the totals engine's result for a bill into figures a document can match. CalculateAsBilled
 * runs the engine on one bill, EngineWorkOfParts then sums the chosen parts of that run, and
 * WithinLineRounding and RowForEnginePence tell whether and where a document's own rounding can be
 * evened out. Amounts are compared as raw counts of ten-thousandths, so a penny is 100.
 */
#include "export/billmodel/enginetotals.h"

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/calc/calcsection.h"
#include "core/calc/totals/calctotals.h"
#include "core/framework/moneyhelpers.h"
#include "core/work/successfee.h"
#include "export/billmodel/exportingbill.h"
#include "export/model/exportingpart.h"

#include <algorithm>

#include <cmath>
#include <cstdlib>

namespace kr {

bool CalculateAsBilled(const TBill& Bill, TCalcGroup& Totals)
{
    TCalcRun Run;
    return Totals.Calculate({&Bill}, true, 0, Run, &kr::BillClaimsThroughSummary) && Totals.Bill(0);
}

bool WithinLineRounding(Currency Engine, Currency Own, int64_t Lines, Currency PerLine)
{
    // With a penny a line, raw 100, three lines give a bound of 400, so a gap of 4p passes and one
    // of 4.01p does not.
    const int64_t Bound = PerLine.Raw() * (Lines + 1);
    return std::abs((Engine - Own).Raw()) <= Bound;
}

void TEngineWork::AddPart(const TPartCalc& Calc)
{
    const TTotals& Part = Calc.Totals;
    ++Parts;
    // Three steps and two parties make seven rows, the two added being the rest of the work and
    // the costs of assessment.
    Rows += int64_t(Calc.Steps.size() + Calc.Parties.size()) + 2;
    Exact += Part.ProfitIPNet + Part.LumpSumIPNet;
    ExactVat += Part.ProfitIPVAT + Part.LumpSumIPVAT;
    Billed += Part.BilledProfitIP;
    BilledVat += Part.BilledProfitIPVAT;
    CounselAtts += Part.BilledCounselAttsIPNet;
    CounselAttsVat += Part.BilledCounselAttsIPVAT;
}

bool EngineWorkOfParts(const TBill& Bill, const TCalcGroup& Totals, const std::function<bool(int, const TPart&)>& Takes,
                       TEngineWork& Work)
{
    Work = TEngineWork();
    const TBillCalc* Calc = Totals.Bill(0);
    // Totals must come from a run on this very Bill object; a copy of it is refused.
    if (!Calc || Calc->Bill != &Bill)
        return false;
    for (int p = 0; p < Bill.Parts()->Count(); ++p) {
        const auto* Part = static_cast<const TPart*>(Bill.Parts()->ItemAt(p));
        const TPartCalc* PartCalc = Calc->Part(p);
        if (Part && PartCalc && Takes(p, *Part))
            Work.AddPart(*PartCalc);
    }
    return Work.Parts > 0;
}

void SetLimitedTotals(TExportingPart& Part, bool Limited, Currency Off, Currency OffVat)
{
    Part.SetActualProfitCLS(Part.TotalProfitCLS());
    Part.SetActualProfitCLSVat(Part.TotalProfitCLSVat());
    Part.SetProfitLimitedCLS(false);
    Part.SetActualProfitIP(Part.TotalProfitIP() - Off);
    Part.SetActualProfitIPVat(Part.TotalProfitIPVat() - OffVat);
    Part.SetProfitLimitedIP(Limited);
    if (Limited)
        Part.SetProfitForSuccessFee(Part.ActualProfitIP());
}

Currency SuccessFeePercentageOn(const TSuccessFee& Fee, Currency Base)
{
    const Currency Claimed = Fee.SuccessFeeOn(Base);
    if (Base <= Currency() || Claimed == RoundMoney(kr::VatAtRate(Base, Fee.Percentage())))
        return Fee.Percentage();
    // A claim of £250 on £1,000 gives 25, kept as raw 250000.
    const long double Percent = (long double)Claimed.Raw() * 100.0L / (long double)Base.Raw();
    return Currency::FromRaw(int64_t(std::llround(Percent * 10000.0L)));
}

Currency TimeAtRate(Currency HourlyRate, int64_t Minutes)
{
    // The raw hourly rate over 60 minutes times 10000 gives pounds a minute: £180 becomes 3, and
    // 90 minutes £270.
    return TCalcSection::SummaryLineAmount(double(HourlyRate.Raw()) / 600000.0, Minutes, Currency());
}

int RowForEnginePence(const std::vector<TPenceRow>& Rows, bool VatMoves)
{
    const auto Size = [](const TPenceRow& R) { return std::abs(R.Amount.Raw()); };
    // Uncharged rows are tried only when no charged row has an amount; ties go to the earliest
    // row.
    for (bool Charged : {VatMoves, false})
        for (bool Untimed : {true, false}) {
            int Into = -1;
            for (int i = 0; i < int(Rows.size()); ++i) {
                const TPenceRow& R = Rows[size_t(i)];
                if ((Charged && !R.Charged) || (Untimed && R.Timed) || R.Amount.IsZero())
                    continue;
                if (Into < 0 || Size(R) > Size(Rows[size_t(Into)]))
                    Into = i;
            }
            if (Into >= 0)
                return Into;
        }
    return -1;
}

} // namespace kr
