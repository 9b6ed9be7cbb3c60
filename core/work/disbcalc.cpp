/*
 * Sums disbursements into groups by VAT rate, with running totals beside them. Each disbursement
 * enters through the second AddValues, which picks the assessed figures and passes them to the
 * first for grouping.
 */
#include "core/work/disbcalc.h"

#include "core/framework/moneyhelpers.h"
#include "core/work/disbursement.h"
#include "core/work/vat.h"

void TDisbCalcItem::AddValues(Currency Amount, Currency Vat)
{
    FAmount += Amount;
    FVatAmount += Vat;
}

void TDisbCalcItem::AddValuesAndRate(Currency Amount, Currency Vat, Currency Rate)
{
    AddValues(Amount, Vat);
    FVatRate = Rate;
}

void TDisbCalc::Clear()
{
    FItems.clear();
    FExpertTotal = FExpertVatTotal = FDisbTotal = FDisbVatTotal = Currency();
}

// The rate is deduced from the amounts, with the part's VAT as a guide when the owner is a part.
// Without separate experts, an expert's 100 plus 20 and an ordinary 50 plus 10 at one rate share a
// group of 150 plus 30.
void TDisbCalc::AddValues(Currency Amount, Currency Vat, bool Expert, TGridObject* Owner)
{
    const auto* Part = dynamic_cast<TDisbursementPart*>(Owner);
    const Currency Rate = DeduceVatRate(Amount, Vat, Part ? Part->VAT() : nullptr);
    const bool Separate = FWantSeparateExperts;
    TDisbCalcItem* Group = nullptr;
    for (const auto& Item : FItems)
        if (Item->VatRate() == Rate && (!Separate || Item->Expert() == Expert)) {
            Group = Item.get();
            break;
        }
    if (Group)
        Group->AddValues(Amount, Vat);
    else {
        auto Item = std::make_unique<TDisbCalcItem>();
        Item->AddValuesAndRate(Amount, Vat, Rate);
        Item->SetExpert(Separate && Expert);
        FItems.push_back(std::move(Item));
    }
    if (Expert && Separate) {
        FExpertTotal += Amount;
        FExpertVatTotal += Vat;
    } else {
        FDisbTotal += Amount;
        FDisbVatTotal += Vat;
    }
}

void TDisbCalc::AddValues(const TDisbursement& Disb, TGridObject* Owner)
{
    // Raises the warning when a claimed amount has nothing assessed against it.
    if (Disb.AssessedAmount().IsZero() && !Disb.Amount().IsZero())
        FAssessedWarning = true;
    AddValues(Disb.AssessedAmount(), Disb.AttractsVAT() ? Disb.AssessedVAT() : Currency(), Disb.ExpertFees(),
              Owner);
}
