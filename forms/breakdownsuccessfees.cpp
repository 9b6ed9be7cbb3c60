#include "forms/breakdownsuccessfees.h"

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/calc/calcsection.h"
#include "core/calc/totals/calctotals.h"
#include "core/framework/moneyhelpers.h"
#include "core/work/counsel.h"
#include "core/work/successfee.h"
#include "core/work/summaryassessment.h"
#include "core/work/vat.h"

#include <algorithm>
#include "export/billmodel/exportingbillhelpers.h"
#include "forms/breakdown.h"
#include "forms/breakdownschedules.h"

namespace kr::breakdown {

std::optional<Currency> VatOnFeeShares(Currency Amount, const std::vector<TSuccessFeeShare>& Shares)
{
    const auto First = std::find_if(Shares.begin(), Shares.end(), [](const TSuccessFeeShare& S) { return !S.Base.IsZero(); });
    if (First == Shares.end())
        return std::nullopt;
    // One rate: the fee at it, as a line at that rate works it.
    if (!kr::SharesAtDifferentRates(Shares))
        return RoundMoney(kr::billmodel::PercentOf(Amount, First->Rate));
    return RoundMoney(kr::VatOnShares(Amount, Shares));
}

} // namespace kr::breakdown

namespace {

// The profit costs a part's success fee is worked on as the bill has them,
// apart from the costs of assessment, or those alone.
Currency FeeBaseOf(const TPartCalc& Calc, bool Costs)
{
    TTotals Assessment;
    Assessment.Add(Calc.Costs);
    const Currency OfCosts = Assessment.BilledProfitForSuccessFee();
    return Costs ? OfCosts : Calc.Totals.BilledProfitForSuccessFee() - OfCosts;
}

// Counsel's fees of counsel assignment CA in a part that a success fee is
// worked on.
Currency CounselFeesOf(const TPartCalc& Calc, int32_t CA)
{
    Currency Sum = Calc.Work.CounselSF(CA) + Calc.Costs.CounselSF(CA);
    for (const auto& S : Calc.Steps)
        Sum += S->CounselSF(CA);
    for (const auto& S : Calc.Parties)
        Sum += S->CounselSF(CA);
    return Sum;
}

// The costs summarily assessed in a part's hearings: the profit costs, and
// counsel's of counsel assignment CA.
Currency AssessedOf(const TPart& Part, int32_t CA)
{
    Currency Sum;
    for (int i = 0; i < Part.ProceduralSteps()->Count(); ++i) {
        const auto* Step = dynamic_cast<const TProceduralStep*>(Part.ProceduralSteps()->ItemAt(i));
        const TSummaryAssessmentDetails* SA = Step ? Step->SummaryAssessmentDetails() : nullptr;
        if (!SA || !SA->Enabled())
            continue;
        if (CA < 0)
            Sum += SA->Profit();
        else if (SA->CounselAssignmentIndex() == CA)
            Sum += SA->Counsel();
    }
    return Sum;
}

} // namespace

std::unique_ptr<TExportingSchItem> TBreakdownSchedules::CreateSuccessFeeLine(bool Counsel, TExportingPart* Owner,
                                                                             int32_t NaturalOrder, TGridList* List)
{
    if (Counsel)
        return std::make_unique<TBreakdownSuccessFeeLine<TExportingCounselSuccessFee>>(Owner, NaturalOrder, List,
                                                                                       dtCounselSuccessFees);
    return std::make_unique<TBreakdownSuccessFeeLine<TExportingSolicitorSuccessFee>>(Owner, NaturalOrder, List,
                                                                                    dtSuccessFees);
}

const TBillCalc* TBreakdownSchedules::BilledTotals()
{
    TExportingDocument* D = Document();
    const TBill* Bill = D ? kr::OwnerCast<TBill>(D->FindOwner(u"TBill")) : nullptr;
    if (!Bill)
        return nullptr;
    if (!FEngineRun) {
        FEngineRun = true;
        auto Totals = std::make_shared<TCalcGroup>();
        if (kr::CalculateAsBilled(*Bill, *Totals))
            FEngine = std::move(Totals);
    }
    const TBillCalc* Calc = FEngine ? FEngine->Bill(0) : nullptr;
    return Calc && Calc->Bill == Bill ? Calc : nullptr;
}

std::vector<int> TBreakdownSchedules::BillPartsIn(const std::function<bool(TExportingPart*)>& Takes)
{
    std::vector<int> Out;
    TExportingDocument* D = Document();
    const TBill* Bill = D ? kr::OwnerCast<TBill>(D->FindOwner(u"TBill")) : nullptr;
    for (int p = 0; Bill && p < Bill->Parts()->Count(); ++p) {
        auto* Part = static_cast<TPart*>(Bill->Parts()->ItemAt(p));
        if (!Part || Part->Excluded() || Part->ExportingClaimType() == ctCLS)
            continue;
        TExportingPart* In = FindPart(Part, dtFiles, false, false);
        if (In && In->IsExporting(Part) && Takes(In))
            Out.push_back(p);
    }
    return Out;
}

std::vector<TSuccessFeeShare> TBreakdownSchedules::SharesOf(const std::vector<int>& Parts, bool Costs, int32_t Fee,
                                                            int32_t CA)
{
    std::vector<TSuccessFeeShare> Shares;
    const TBillCalc* Calc = BilledTotals();
    const TBreakdown* B = Breakdown();
    if (!Calc || !B)
        return Shares;
    const bool OnAssessed = B->SuccessFeeOnSAS() && !Costs;
    for (const int p : Parts) {
        const auto* Part = static_cast<const TPart*>(Calc->Bill->Parts()->ItemAt(p));
        const TPartCalc* PartCalc = Calc->Part(p);
        if (!PartCalc || (Fee >= 0 && Part->SuccessFeeAssignment() != Fee))
            continue;
        Currency Base = CA >= 0 ? CounselFeesOf(*PartCalc, CA) : FeeBaseOf(*PartCalc, Costs);
        if (OnAssessed)
            Base += AssessedOf(*Part, CA);
        Shares.push_back({Base, Part->VAT() ? Part->VAT()->Amount() : Currency()});
    }
    return Shares;
}

void TBreakdownSchedules::AddSuccessFeeToPart(TExportingPart* EP, TExportingSchItem* Fee)
{
    auto* Line = dynamic_cast<TExportingSuccessFeeLine*>(Fee);
    auto* Shared = dynamic_cast<TBreakdownFeeVatShares*>(Fee);
    const TBill* Bill = static_cast<TBill*>(FindOwner(TBill::StaticClass()));
    const int32_t Of = Line ? Line->SuccessFeeSettings().Fee : -1;
    const auto* SF = Bill && Of >= 0 && Of < Bill->SuccessFees()->Count()
                         ? dynamic_cast<const TSuccessFee*>(Bill->SuccessFees()->ItemAt(Of))
                         : nullptr;
    FPlacingFee = -1;
    if (Line && Shared && SF) {
        // A fee at each part is worked on the bill parts the line's part
        // states; elsewhere on every part assigned to it. Counsel's fees
        // placed with it next are worked on the same parts.
        const bool EachPart = SF->Location() == sflEachPart;
        if (!EachPart)
            FPlacingFee = Of;
        if (SF->VatRate() < Currency())
            Shared->SetVatShares(SharesOf(BillPartsIn([&](TExportingPart* In) { return !EachPart || In == EP; }),
                                          Line->SuccessFeeSettings().Costs, Of, -1));
    }
    TExportingSchedules::AddSuccessFeeToPart(EP, Fee);
}

void TBreakdownSchedules::AddCounselSuccessFeeToPart(TExportingPart* EP, TExportingSchItem* Fee, bool IsLeader)
{
    auto* Shared = dynamic_cast<TBreakdownFeeVatShares*>(Fee);
    const TBill* Bill = static_cast<TBill*>(FindOwner(TBill::StaticClass()));
    const int32_t CA = Bill && Fee ? Bill->FindCAIndex(Fee->Description()) : -1;
    const TCounsel* Counsel = Bill && CA >= 0 ? Bill->CounselFromCA(CA) : nullptr;
    if (Shared && Counsel && Counsel->SFVatRate() < Currency()) {
        // The parts whose fees make the base, as counsel's location places
        // the line: at the end of the bill every part; with a solicitor's
        // fee claimed elsewhere than at each part, the parts assigned to
        // it; else the line's own part.
        const int32_t With = FPlacingFee;
        const TSuccessFeeCounselLocation Where = Counsel->SFLocation();
        Shared->SetVatShares(SharesOf(BillPartsIn([&](TExportingPart* In) {
                                          if (Where == sfclEndoFBill)
                                              return true;
                                          if (Where == sfclSuccessFee && With >= 0)
                                              return In->SuccessFeeAssignment() == With;
                                          return In == EP;
                                      }),
                                      false, -1, CA));
    }
    TExportingSchedules::AddCounselSuccessFeeToPart(EP, Fee, IsLeader);
}
