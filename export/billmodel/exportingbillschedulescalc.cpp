// Calculating the bill schedules: the parts (or the legal-aid schedule's
// parts), the success fees before or after the costs draftsman's fees as the
// bill's options ask, the bill-wide legal-aid split and, for bills grouped
// by bill phase, where fees land among the phase sub-parts and the phase
// summary's totals.

#include "export/billmodel/exportingbillschedules.h"

#include "core/bill/bill.h"
#include "core/bill/part.h"
#include "core/calc/totals/calctotals.h"
#include "core/framework/ownercast.h"
#include "core/framework/prompt.h"
#include "core/model/casedetails.h"
#include "core/model/claim1olderdata.h"
#include "export/billmodel/enginetotals.h"
#include "export/billmodel/exportingbill.h"
#include "export/billmodel/exportingbilllines.h"
#include "export/billmodel/exportingbillpart.h"

namespace {

// A calculation of the whole bill runs the after-parts hooks.
bool WholeCalculation(TkrDataType DT) { return DT == dtFiles || DT == dtBills || DT == dtSuccessFees; }

// Walks the part's phases in their own order and returns the first whose ID is in the list, so the
// order of IDs sets no preference. For {140, 0}, a part holding phase 0 ahead of phase 140 yields
// phase 0. A null part, or one with no match, gives null, which callers must test.
TExportingBillPhase* FirstPhaseOf(TExportingBillPart* Part, std::initializer_list<int32_t> IDs)
{
    if (!Part)
        return nullptr;
    for (int i = 0; i < Part->Phases()->Count(); ++i)
        if (auto* Phase = kr::OwnerCast<TExportingBillPhase>(Part->Phases()->GetItem(i)))
            for (int32_t ID : IDs)
                if (Phase->PhaseID() == ID)
                    return Phase;
    return nullptr;
}

} // namespace

void TExportingBillSchedules::Calculate(bool CalcCDFees, TkrDataType DT)
{
    // The billed profits kept for BilledProfitOfPart belong to the previous calculation; clearing
    // both the map and the flag makes the next call work them out again.
    FBilledProfit.clear();
    FBilledProfitWorked = false;
    const bool Whole = WholeCalculation(DT);
    // The legal-aid schedule runs its own sequence over FCLSScheduleParts; otherwise the base
    // class runs the calculation.
    if (FCLSSchedule) {
        for (int i = 0; i < FCLSScheduleParts->Count(); ++i)
            if (auto* P = kr::OwnerCast<TExportingPart>(FCLSScheduleParts->GetItem(i))) {
                P->Calculate();
                AfterCalculatePart(P);
            }
        // FCLSSchedule is set throughout this branch, so the overrides of both hooks stop after
        // their base call and place no success fees.
        if (Whole)
            AfterCalculateAllParts();
        if (CalcCDFees) {
            CalculateCDFees();
            if (Whole)
                AfterCalculateCDFees();
        }
        // Totals follow the fees so that whatever the fees added to the parts is summed too.
        CalculateScheduleTotals();
        AfterFinishedCalculation();
    } else {
        TExportingSchedules::Calculate(CalcCDFees, DT);
    }
    // Comes last because placing the fees changes the rows of the phase summary.
    if (PartsByPhase() == pbpBill)
        CalculatePhaseSummaryTotals();
}

bool TExportingBillSchedules::BilledProfitOfPart(int32_t PartNo, Currency& Profit)
{
    // Worked out on the first request and then kept. The flag is set before the work, so a
    // calculation that fails is not tried again for each part; the map stays empty and every part
    // answers false until Calculate clears the flag.
    if (!FBilledProfitWorked) {
        FBilledProfitWorked = true;
        const auto* Bill = kr::OwnerCast<TBill>(FindOwner(TBill::StaticClass()));
        TCalcGroup Totals;
        if (Bill && kr::CalculateAsBilled(*Bill, Totals))
            for (int p = 0; p < Bill->Parts()->Count(); ++p) {
                auto* BillPart = static_cast<TPart*>(Bill->Parts()->ItemAt(p));
                // The index p serves both the bill's parts and the calculated ones, so the two
                // must stay in step. Excluded parts get no entry. Parts that share an export
                // number are summed: 100 and 50 under number 2 give 150.
                if (const TPartCalc* Calc = Totals.Bill(0)->Part(p); Calc && !BillPart->Excluded())
                    FBilledProfit[ExportPartNo(BillPart)] += Calc->Totals.BilledProfitIP;
            }
    }
    const auto At = FBilledProfit.find(PartNo);
    // Profit keeps the caller's value when the part has no billed figure, so the result must be
    // tested before Profit is used.
    if (At == FBilledProfit.end())
        return false;
    Profit = At->second;
    return true;
}

void TExportingBillSchedules::InitialiseValues()
{
    TExportingSchedules::InitialiseValues();
    // AddPartTotalsToSchedule only adds to these, so without the reset a second calculation would
    // count each part twice.
    FTotalCore = FCoreVat = FTotalEnh = FEnhVat = FTotalAdv = FAdvVat = FFAS = FFixedFee = Currency();
}

void TExportingBillSchedules::AddPartTotalsToSchedule(TExportingPart* Pt)
{
    TExportingSchedules::AddPartTotalsToSchedule(Pt);
    // A part that is not a bill part counts towards the base totals only.
    auto* P = kr::OwnerCast<TExportingBillPart>(Pt);
    if (!P)
        return;
    FTotalCore += P->TotalCore();
    FCoreVat += P->CoreVat();
    FTotalAdv += P->TotalAdv();
    FAdvVat += P->AdvVat();
    FTotalEnh += P->TotalEnh();
    FEnhVat += P->EnhVat();
    FFAS += P->FAS();
}

void TExportingBillSchedules::CalculateScheduleTotals()
{
    if (!FCLSSchedule) {
        TExportingSchedules::CalculateScheduleTotals();
    } else {
        // The base method is not called on this path, so the reset has to be made here before the
        // parts are summed.
        InitialiseValues();
        for (int i = 0; i < FCLSScheduleParts->Count(); ++i)
            if (auto* P = kr::OwnerCast<TExportingPart>(FCLSScheduleParts->GetItem(i)))
                AddPartTotalsToSchedule(P);
    }
    // The care 2007 fixed fee comes from the claim, not from the parts.
    TExportingBill* Doc = Bill();
    if (!Doc || !Doc->FFFShowFixedFeeCare2007())
        return;
    const auto* Owner = dynamic_cast<const TBill*>(Doc->FindOwner(u"TBill"));
    const TCaseDetails* Details = Owner ? Owner->CaseDetails() : nullptr;
    // Assigned, not added, so repeated calculations leave one fee. With no TBill above, no case
    // details or another type of claim, FFixedFee is left as it stands.
    if (const auto* Claim = Details ? dynamic_cast<const TClaim1FixedFeeData*>(Details->CLAIM1()) : nullptr)
        FFixedFee = Claim->Care2007FixedFeeClaimed();
}

// The success fees are placed on the bill's own parts, which the legal-aid
// schedule's calculation leaves as they are: placing them again there would
// claim them twice in the bill.
void TExportingBillSchedules::AfterCalculateAllParts()
{
    TExportingSchedules::AfterCalculateAllParts();
    // Tests CDFeeOnSuccessFee the opposite way from AfterCalculateCDFees, so one of the two hooks
    // places the success fees and never both. Changing one test without the other would place them
    // twice or not at all.
    if (const TExportingBill* Doc = Bill(); Doc && Doc->CDFeeOnSuccessFee() && !FCLSSchedule)
        CalculateSuccessFees();
}

void TExportingBillSchedules::AfterCalculateCDFees()
{
    TExportingSchedules::AfterCalculateCDFees();
    if (const TExportingBill* Doc = Bill(); Doc && !Doc->CDFeeOnSuccessFee() && !FCLSSchedule)
        CalculateSuccessFees();
}

void TExportingBillSchedules::AfterFinishedCalculation()
{
    TExportingSchedules::AfterFinishedCalculation();
    // The split of work before and after is settled only for bills grouped by phase, once the
    // calculation has finished.
    if (PartsByPhase() != pbpBill)
        return;
    for (int i = 0; i < PartCount(); ++i)
        if (auto* P = kr::OwnerCast<TExportingBillPart>(Part(i)))
            P->DeterminePrePostWork();
}

void TExportingBillSchedules::AdjustCDFeeProfit(Currency& ProfitCLS, Currency& ProfitIP)
{
    TExportingSchedules::AdjustCDFeeProfit(ProfitCLS, ProfitIP);
    // FAS joins only the legal-aid profit, and only when the fee is charged on it and it has no
    // columns of its own; ProfitIP is left as the base set it.
    if (const TExportingBill* Doc = Bill(); Doc && Doc->FFFCDFeeOnFAS() && !Doc->FFFShowFASInColumns())
        ProfitCLS += FFAS;
}

TExportingSchedules::TSuccessFeeClaimRule TExportingBillSchedules::SuccessFeeClaimRule() const
{
    return &kr::BillClaimsThroughSummary;
}

// Where fees land in a bill grouped by bill phase

TExportingPart* TExportingBillSchedules::CDFeeTarget(TExportingPart* EP)
{
    if (PartsByPhase() != pbpBill)
        return TExportingSchedules::CDFeeTarget(EP);
    // Either phase will do, and the one the part holds first is taken.
    TExportingBillPhase* Phase = FirstPhaseOf(kr::OwnerCast<TExportingBillPart>(EP), {140, 0});
    // Without such a phase, or without an anticipated sub-part in it, the fee falls back to the
    // whole part.
    return Phase && Phase->AnticipatedPart() ? Phase->AnticipatedPart() : EP;
}

TExportingPart* TExportingBillSchedules::SuccessFeeTarget(TExportingPart* EP, bool IsCosts, Currency Amount)
{
    if (PartsByPhase() != pbpBill)
        return TExportingSchedules::SuccessFeeTarget(EP, IsCosts, Amount);
    auto* P = kr::OwnerCast<TExportingBillPart>(EP);
    // Only a fee on costs may use the part's own costs sub-part; with IsCosts false the search
    // goes straight to phase 0.
    if (IsCosts && P && P->CostsPartForSF())
        return P->CostsPartForSF();
    if (TExportingBillPhase* Phase = FirstPhaseOf(P, {0}); Phase && Phase->NonBudgetedPart())
        return Phase->NonBudgetedPart();
    // The user is warned, yet the part itself is still returned, so the caller has a target for
    // the fee.
    ShowMessage(QStringLiteral("Error locating the correct part for the success fee. The success fee may not show "
                               "in the bill!!!"));
    return EP;
}

TBillPhaseSummaryItem* TExportingBillSchedules::RowOfPhase(int32_t PhaseID) const
{
    // The first row with the ID wins; null means the summary has no such phase, and callers then
    // skip the row.
    for (int i = 0; i < PhaseSummaryCount(); ++i)
        if (TBillPhaseSummaryItem* Row = PhaseSummaryRow(i); Row && Row->PhaseID() == PhaseID)
            return Row;
    return nullptr;
}

TBillPhaseSummaryItem* TExportingBillSchedules::UnassignedRow() const { return RowOfPhase(0); }

void TExportingBillSchedules::AddSuccessFeeToPart(TExportingPart* EP, TExportingSchItem* Fee)
{
    // The base puts the fee on the sub-part; the rest carries the same amount up to the phase, the
    // summary and the owning part. A target whose parent is not a phase needs only the base step.
    TExportingSchedules::AddSuccessFeeToPart(EP, Fee);
    auto* SF = kr::OwnerCast<TExportingSuccessFeeAmounts>(Fee);
    auto* Phase = EP ? kr::OwnerCast<TExportingBillPhase>(EP->Parent()) : nullptr;
    if (!SF || !Phase)
        return;
    Phase->AddPhaseProfit(false, SF->SFAmount(), SF->SFVat());
    // The net amount goes to the row of phase 0 whichever phase took the fee. A fee of 100 with
    // VAT of 20 raises the row and FNonBudgetCosts by 100, and the owner's profit by 100 and
    // profit VAT by 20.
    if (TBillPhaseSummaryItem* Row = UnassignedRow())
        Row->SetNonBudgetCosts(Row->NonBudgetCosts() + SF->SFAmount());
    FNonBudgetCosts += SF->SFAmount();
    if (auto* Owner = Phase->GetOwnerPart()) {
        // Profit past the limit is kept out of TotalProfitIP and handed to the owner separately.
        if (PlacingPastLimit()) {
            Owner->AddProfitPastLimit(SF->SFAmount(), SF->SFVat());
        } else {
            Owner->SetTotalProfitIP(Owner->TotalProfitIP() + SF->SFAmount());
            Owner->SetTotalProfitIPVat(Owner->TotalProfitIPVat() + SF->SFVat());
        }
        // The owner's totals are derived from the figures just raised, so they are worked out
        // again afterwards.
        Owner->DoCalculatePartTotals(true);
    }
}

void TExportingBillSchedules::AddCounselSuccessFeeToPart(TExportingPart* EP, TExportingSchItem* Fee, bool IsLeader)
{
    TExportingSchedules::AddCounselSuccessFeeToPart(EP, Fee, IsLeader);
    auto* SF = kr::OwnerCast<TExportingSuccessFeeAmounts>(Fee);
    auto* Phase = EP ? kr::OwnerCast<TExportingBillPhase>(EP->Parent()) : nullptr;
    if (!SF || !Phase)
        return;
    const Currency Amount = SF->SFAmount();
    const Currency Vat = SF->SFVat();
    // Leading and junior counsel have separate totals; the same choice is repeated for the owner
    // below so that phase and part agree.
    if (IsLeader) {
        Phase->SetTotalLeadingCounselIP(Phase->TotalLeadingCounselIP() + Amount);
        Phase->SetTotalLeadingCounselIPVAT(Phase->TotalLeadingCounselIPVAT() + Vat);
    } else {
        Phase->SetTotalJuniorCounselIP(Phase->TotalJuniorCounselIP() + Amount);
        Phase->SetTotalJuniorCounselIPVAT(Phase->TotalJuniorCounselIPVAT() + Vat);
    }
    if (TBillPhaseSummaryItem* Row = UnassignedRow())
        Row->SetNonBudgetCosts(Row->NonBudgetCosts() + Amount);
    FNonBudgetCosts += Amount;
    if (auto* Owner = Phase->GetOwnerPart()) {
        if (IsLeader) {
            Owner->SetTotalLeadingCounselIP(Owner->TotalLeadingCounselIP() + Amount);
            Owner->SetTotalLeadingCounselIPVat(Owner->TotalLeadingCounselIPVat() + Vat);
        } else {
            Owner->SetTotalJuniorCounselIP(Owner->TotalJuniorCounselIP() + Amount);
            Owner->SetTotalJuniorCounselIPVat(Owner->TotalJuniorCounselIPVat() + Vat);
        }
    }
}

// Phase values

void TExportingBillSchedules::AddPhaseSummaryValues(TExportingBillPhase* Phase)
{
    TBillPhaseSummaryItem* Row = Phase ? RowOfPhase(Phase->PhaseID()) : nullptr;
    if (!Row)
        return;
    Row->AddValues(Phase);
    // The flags only ever turn on here: one row with blank disbursements marks the whole schedule.
    FHasBlankDisbsPreBudget = FHasBlankDisbsPreBudget || Row->HasBlankDisbsPreBudget();
    FHasBlankDisbsPostBudget = FHasBlankDisbsPostBudget || Row->HasBlankDisbsPostBudget();
}

void TExportingBillSchedules::AddCDFeeToPhaseSummary(const TExportingBillPhase* Phase, Currency Net)
{
    TBillPhaseSummaryItem* Row = Phase ? RowOfPhase(Phase->PhaseID()) : nullptr;
    if (!Row)
        return;
    // Follows the columns AddValues fills: phase 0 has only non-budget costs, while in other
    // phases the fee counts with the anticipated work, after the budget.
    if (Row->PhaseID() == 0)
        Row->SetNonBudgetCosts(Row->NonBudgetCosts() + Net);
    else
        Row->SetPostBudgetCosts(Row->PostBudgetCosts() + Net);
}

void TBillPhaseSummaryItem::AddValues(TExportingBillPhase* Phase)
{
    // A phase need not have every sub-part; an absent one counts as zero.
    auto Net = [](const TExportingPart* P) { return P ? P->NetTotal() : Currency(); };
    auto Blank = [Phase](TExportingBillPhase::TBlankPeriod Period) {
        return Phase->HasBlankDisbs(Period, false) || Phase->HasBlankDisbs(Period, true);
    };
    // Values are added to what the row holds, so the same phase in several parts collects in one
    // row. Phase 0 has no budget, so only its non-budgeted sub-part is read.
    if (Phase->PhaseID() != 0) {
        FPreBudgetCosts += Net(Phase->IncurredPart());
        FPostBudgetCosts += Net(Phase->AnticipatedPart());
        FNonBudgetCosts += Net(Phase->NonBudgetedPart());
        FHasBlankDisbsPreBudget = FHasBlankDisbsPreBudget || Blank(TExportingBillPhase::bpIncurred);
        FHasBlankDisbsPostBudget = FHasBlankDisbsPostBudget || Blank(TExportingBillPhase::bpAnticipated);
    } else {
        FNonBudgetCosts += Net(Phase->NonBudgetedPart());
    }
    FHasBlankDisbsNonBudget = FHasBlankDisbsNonBudget || Blank(TExportingBillPhase::bpNonBudgeted);
}
