// The claim's calculation: the parts summed into the boxes of the forms,
// the court's assessed figures or the family fixed fee in place of the
// recorded profit where they apply, VAT by rate, and the exported totals.
#include "legalaid/claim1schedules.h"

#include "core/framework/moneyhelpers.h"
#include "core/framework/krxml.h"
#include "core/framework/ownercast.h"
#include "legalaid/claim1.h"
#include "legalaid/claim1settings.h"
#include "legalaid/legalaidtypes.h"

#include <cstdlib>

namespace {

// VAT on an amount at a rate: the money product, then the user's rounding.
Currency VatOn(Currency Amount, Currency Rate) { return RoundMoney(kr::VatAtRate(Amount, Rate)); }

} // namespace

// The claim types cctHCC and cctHCCEvents rule the scheme out before the inherited test is asked.
// With no claim attached the inherited answer stands. Calculate and CalculateVATBreakdown both
// depend on this answer to choose between the FAS sum and the parts' net advocacy.
bool TClaim1Schedules::FASApplies() const
{
    if (const TClaim1* C = Claim(); C && (C->ClaimType() == cctHCC || C->ClaimType() == cctHCCEvents))
        return false;
    return TExportingSchedules::FASApplies();
}

// Without a claim the HCC test is passed over, but without settings the answer is false. For the
// proceedings listed, the settings decide from Core; any other nature is refused. Step 9 of
// Calculate puts its question to the settings directly, with CLAIM1A() as its condition in place
// of this list, so a change here does not reach it.
bool TClaim1Schedules::FIxedFeeApplies(Currency Core) const
{
    const TClaim1* C = Claim();
    if ((C && C->HCCCosts()) || !FClaim1ASettings)
        return false;
    switch (NatureOfProceedings()) {
    case cnpCare2007:
    case cnpCare2010:
    case cnpChildren2010:
    case cnpFinance2010:
    case cnpDomesticAbuse2010: return FClaim1ASettings->FixedFeeApplies(Core);
    default: return false;
    }
}

// Read from the claim at the moment of the call and not kept in a field, so the figure follows the
// claim even between calculations. No claim gives zero.
Currency TClaim1Schedules::FixedFeeNet() const
{
    const TClaim1* C = Claim();
    return C ? C->FixedFeeClaimed() : Currency();
}

// Both sums start again from zero, so a repeated call does not count counsel twice. The lines are
// calculated before they are read, and entries that are not schedule lines are passed over. The
// fee notes in FCounselFeeList take no part.
void TClaim1Schedules::SumCounselLines()
{
    FNetCounsel = Currency();
    FCounselVat = Currency();
    for (int I = 0; I < FCounselList->Count(); ++I)
        if (auto* Line = kr::OwnerCast<TExportingSchItem>(FCounselList->GetItem(I))) {
            Line->Calculate();
            FNetCounsel += Line->Counsel();
            FCounselVat += Line->VATAmount();
        }
}

// Runs in a fixed order: parts, then the assessed or recorded figures, then the fixed fee, then
// the totals, because later steps overwrite or read what earlier ones stored. The data type
// argument is ignored. CalcCDFees must be false when the call comes from CalculateCDFees, or the
// two would call each other without end.
void TClaim1Schedules::Calculate(bool CalcCDFees, TkrDataType)
{
    // 1. Start from nothing, the VAT breakdown too: a second pass (after
    // the costs draftsman's fees) must not add the fixed fee again.
    FLimitedParts = false;
    FVatBreakdown->Clear();
    for (TClaim1ColumnTotals& C : FColumns)
        C = TClaim1ColumnTotals();
    for (Currency* Total : {&FACosts, &FACostsAdv, &FNetAdv, &FNetProfitLessAdv, &FNetProfitLessAdvEnh, &FRoutineBasic,
                            &FRoutineEnh, &FActualProfitCLS, &FTotalProfitCLS, &FDisbVatBasic, &FDisbNoVatTotal,
                            &FDisbVatVat, &FDisbVatTotal, &FExpertTotal, &FExpertBasic, &FExpertVat, &FFASBasic,
                            &FFASVat})
        *Total = Currency();
    // 2. The parts.
    for (int I = 0; I < PartCount(); ++I) {
        TCLAIM1Part* P = ClaimPart(I);
        if (!P)
            continue;
        // The part has to work out its own figures first, since the sums below read its stored
        // results.
        P->Calculate();
        for (int Col = 0; Col < c1ColumnCount; ++Col)
            FColumns[Col].Add(P->Column(TClaim1Column(Col)));
        FACosts += P->ACosts();
        FACostsAdv += P->ACostsAdv();
        FNetAdv += P->NetAdv();
        FNetProfitLessAdv += P->NetProfitLessAdv();
        FNetProfitLessAdvEnh += P->NetProfitLessAdvEnh();
        FDisbVatBasic += P->DisbVatBasic();
        FDisbNoVatTotal += P->DisbNoVatTotal();
        FDisbVatVat += P->DisbVatVat();
        FDisbVatTotal += P->DisbVatTotal();
        FExpertBasic += P->ExpertBasic();
        FExpertVat += P->ExpertVat();
        FExpertTotal += P->ExpertTotal();
        FFASBasic += P->FASBasic();
        FFASVat += P->FASVat();
        // The three routine kinds are gathered unrounded and rounded once after the loop. With
        // rounding to the nearest penny, two parts of 10.004 give 20.008 and so 20.01, where
        // rounding part by part would give 20.00.
        FRoutineBasic += P->LOBasic() + P->LIBasic() + P->TCBasic();
        FRoutineEnh += P->LOEnh() + P->LIEnh() + P->TCEnh();
        FActualProfitCLS += P->ActualProfitCLS();
        // One part whose actual profit differs from its total is enough to mark the whole claim as
        // limited. NetProfitStr turns this into the " *" mark.
        if (P->ActualProfit() != P->TotalProfit())
            FLimitedParts = true;
        FBlankTotalExpertCLS = FBlankTotalExpertCLS || P->BlankTotalExpertCLS();
        FBlankOtherDisbsCLS = FBlankOtherDisbsCLS || P->BlankOtherDisbsCLS();
    }
    // 3. Counsel and fee notes.
    for (TExportingList* List : {FCounselList.get(), FCounselFeeList.get()})
        for (int I = 0; I < List->Count(); ++I)
            if (auto* Line = kr::OwnerCast<TExportingSchItem>(List->GetItem(I)))
                Line->Calculate();
    // 4, 5. Disbursements; the summed attendance and routine totals rounded.
    FDisbTotal = FDisbVatTotal + FDisbNoVatTotal;
    FACosts = RoundMoney(FACosts);
    FRoutineBasic = RoundMoney(FRoutineBasic);
    FRoutineEnh = RoundMoney(FRoutineEnh);
    // Built from the rounded figures, so that it equals the sum of the three amounts as printed.
    FTotalProfitCLS = FACosts + FRoutineBasic + FRoutineEnh;
    // With no limited part the actual profit is by definition the total, and taking it over
    // removes any penny between the unrounded sum and the rounded one. With a limited part the sum
    // of the parts' own actual figures must stay.
    if (!FLimitedParts)
        FActualProfitCLS = FTotalProfitCLS;
    // 6. The rest needs the claim.
    TClaim1* C = Claim();
    // With no claim there is nothing to choose between assessed and recorded figures, so the work
    // ends with the parts' sums, apart from the costs draftsman's fees below.
    if (C) {
        const bool Bill = C->FindOwner(u"TBill") != nullptr;
        if (C->ASsessedCosts()) {
            // 7. The court's figures.
            FNetProfit = C->AssNetProfit();
            if (FASApplies()) {
                FNetAdv = FFASBasic;
                FAdvVat = FFASVat;
            } else {
                FNetAdv = C->AssNetAdvocacy();
                FAdvVat = C->AssAdvocacyVat();
            }
            FNetProfitLessAdv = C->AssNetProfitLessAdv();
            FNetProfitLessAdvEnh = C->AssNetEnh();
            FNetCosts = C->AssCosts();
            FProfitVat = C->AssProfitVat();
            FProfitLessAdvVat = C->AssProfitLessAdvVat();
            FProfitLessAdvEnhVat = C->AssEnhVat();
            FCostsVat = C->AssCostsVat();
            FNetCounsel = Currency();
            FCounselVat = Currency();
            // In an assessed claim counsel counts only when the claim sits inside a bill;
            // otherwise both counsel sums stay at the zero set just above.
            if (Bill)
                SumCounselLines();
            if (C->Version13()) {
                // Automatic means that the court's figure is the recorded one, so the parts' sums
                // are used. Otherwise the entered amounts replace them, and FDisbTotal must be set
                // again because it was formed earlier from the parts.
                if (C->AssDisbsAuto()) {
                    FNetDisbs = FDisbVatBasic + FDisbNoVatTotal;
                    FDisbsVat = FDisbVatVat;
                } else {
                    FNetDisbs = C->AssNetDisbs();
                    FDisbsVat = C->AssDisbsVat();
                    FDisbTotal = FNetDisbs + FDisbsVat;
                }
                // When the expert figure is automatic nothing needs doing, as the parts' sums from
                // step 2 are already in these fields.
                if (!C->AssExpertAuto()) {
                    FExpertBasic = C->AssNetExpert();
                    FExpertVat = C->AssExpertVat();
                    FExpertTotal = FExpertBasic + FExpertVat;
                }
            } else {
                FNetDisbs = C->AssNetDisbs() + C->AssNetExpert();
                FDisbsVat = C->AssDisbsVat() + C->AssExpertVat();
            }
        } else {
            // 8. The recorded figures.
            FNetProfit = ActualProfit();
            FNetDisbs = FDisbVatBasic + FDisbNoVatTotal;
            FNetCosts = Currency();
            // Has to come before the VAT call: CalculateVATBreakdown taxes whatever FNetProfit and
            // FNetAdv hold at that moment.
            if (FASApplies())
                FNetAdv = FFASBasic;
            CalculateVATBreakdown(false);
            FDisbsVat = FDisbVatVat;
            FCostsVat = Currency();
            SumCounselLines();
        }
        // 9. The family fixed fee.
        const bool FixedFee = C->CLAIM1A() && !C->HCCCosts() && FClaim1ASettings
            && FClaim1ASettings->FixedFeeApplies(FNetProfitLessAdv);
        // Written on each pass, false included, so that a claim that has dropped out of the fixed
        // fee loses the flag. The form texts and VATAddendum read it from the claim.
        C->SetFixedFeeCase(FixedFee);
        if (FixedFee) {
            FFixedFeeVat = C->FixedFeeVatClaimed();
            CalculateVATBreakdown(true);
            FACostsAdv = RoundMoney(FACostsAdv);
            FNetProfit = FixedFeeNet();
            FProfitVat = FFixedFeeVat;
            // Outside Version13 the advocacy is carried in the profit figure: a fee of 1,000.00
            // with advocacy of 300.00 gives 1,300.00. With Version13 FNetProfit holds the fee
            // alone.
            if (!C->Version13()) {
                FNetProfit += FNetAdv;
                FProfitVat += FAdvVat;
            }
            // The profit shown is now the fee and no longer a limited sum of the parts, so the "
            // *" mark would mislead.
            FLimitedParts = false;
        }
        // 10. The claim's totals.
        SumClaimTotals();
    }
    // 11.
    if (CalcCDFees)
        CalculateCDFees();
}

// Counsel stays out of FNetTotal and FGrandTotal and joins only in the claim figures. With
// 1,000.00 net, 200.00 VAT and counsel of 500.00 plus 100.00, FGrandTotal is 1,200.00,
// FTotalCounsel 600.00, FNetClaim 1,500.00 and FCLaimVat 300.00. It must run after the fixed fee
// step, which replaces the profit and its VAT.
void TClaim1Schedules::SumClaimTotals()
{
    FNetTotal = FNetProfit + FNetDisbs + FExpertBasic + FNetCosts;
    FTotalVat = FProfitVat + FDisbsVat + FExpertVat + FCostsVat;
    FTotalCounsel = FNetCounsel + FCounselVat;
    FGrandTotal = FNetTotal + FTotalVat;
    FNetClaim = FNetTotal + FNetCounsel;
    FCLaimVat = FTotalVat + FCounselVat;
}

// Sets the totals from four given figures without consulting the parts. Expert fees, assessment
// costs and counsel are not added in, so the claim figures equal the net total and its VAT. A
// later Calculate on a schedule with a claim overwrites the result.
void TClaim1Schedules::SetClaimTotals(Currency NetProfit, Currency NetDisbs, Currency ProfitVat, Currency DisbsVat)
{
    FNetProfit = NetProfit;
    FNetDisbs = NetDisbs;
    FProfitVat = ProfitVat;
    FDisbsVat = DisbsVat;
    FNetTotal = NetProfit + NetDisbs;
    FTotalVat = ProfitVat + DisbsVat;
    FGrandTotal = FNetTotal + FTotalVat;
    FNetClaim = FNetTotal;
    FCLaimVat = FTotalVat;
}

// The inherited step runs first; if the parts then hold a line of type dtCDFees, the sums are
// stale and are worked out once more. One such line is enough, so the search stops there. Passing
// false keeps the second pass from coming back here.
void TClaim1Schedules::CalculateCDFees()
{
    TExportingSchedules::CalculateCDFees();
    bool Any = false;
    for (int I = 0; I < PartCount() && !Any; ++I)
        if (TCLAIM1Part* P = ClaimPart(I))
            for (TExportingList* List : {P->Items(), P->DisbsList(), P->DisbNoVatList()})
                for (int J = 0; J < List->Count() && !Any; ++J)
                    if (auto* Line = kr::OwnerCast<TExportingSchItem>(List->GetItem(J)); Line && Line->DataType() == dtCDFees)
                        Any = true;
    if (Any)
        Calculate(false, dtFiles);
}

// Keeps one breakdown line per VAT rate. 100.00 and then 50.00 at 20% leave a single line with a
// lump sum of 150.00, and 30.00 at 17.5% opens a second. The VAT itself is not worked out here;
// the caller does that once the amounts are complete.
void TClaim1Schedules::AddToBreakdown(Currency Rate, Currency Lump, Currency Adv, Currency Less, Currency Enh)
{
    for (int I = 0; I < FVatBreakdown->Count(); ++I) {
        auto* Line = kr::OwnerCast<TCLAIM1SchItem>(FVatBreakdown->GetItem(I));
        if (!Line || Line->VATRate() != Rate)
            continue;
        Line->SetLumpSum(Line->LumpSum() + Lump);
        Line->SetNetAdvForVat(Line->NetAdvForVat() + Adv);
        Line->SetNetProfitLessAdvForVat(Line->NetProfitLessAdvForVat() + Less);
        Line->SetNetProfitLessAdvEnhForVat(Line->NetProfitLessAdvEnhForVat() + Enh);
        return;
    }
    TExportingDocument* D = Document();
    auto Line = std::make_unique<TCLAIM1SchItem>(this, D ? D->NextConsecutiveNumber() : 0, FVatBreakdown.get(),
                                                 dtUnknown);
    Line->SetVATRate(Rate);
    Line->SetLumpSum(Lump);
    Line->SetNetAdvForVat(Adv);
    Line->SetNetProfitLessAdvForVat(Less);
    Line->SetNetProfitLessAdvEnhForVat(Enh);
    FVatBreakdown->Append(std::move(Line));
}

// The fixed-fee mode adds to existing lines and leaves the VAT fields alone, which Calculate then
// sets from the claim. The other mode resets those fields, empties the breakdown and fills both,
// so it has to run first.
void TClaim1Schedules::CalculateVATBreakdown(bool FixedFee)
{
    if (FixedFee) {
        // Added to what the recorded figures put there: the breakdown was
        // emptied when the calculation began.
        if (PartCount() == 0) {
            AddToBreakdown(Currency(), Currency(), FixedFeeNet(), Currency(), Currency());
            return;
        }
        if (FClaim1ASettings)
            AddToBreakdown(FClaim1ASettings->VatRate(), Currency(), FixedFeeNet(), Currency(), Currency());
        // In this mode the VAT of a line rests on its advocacy amount, where the fee was put, and
        // no longer on the lump sum. A fee of 1,000.00 joining advocacy of 300.00 at 20% gives
        // 260.00.
        for (int I = 0; I < FVatBreakdown->Count(); ++I)
            if (auto* Line = kr::OwnerCast<TCLAIM1SchItem>(FVatBreakdown->GetItem(I)))
                Line->SetVATAmount(VatOn(Line->NetAdvForVat(), Line->VATRate()));
        return;
    }
    FProfitVat = Currency();
    FAdvVat = Currency();
    FProfitLessAdvVat = Currency();
    FProfitLessAdvEnhVat = Currency();
    FVatBreakdown->Clear();
    // With one rate throughout no breakdown lines are made. The first part's rate speaks for all
    // of them, and the VAT is taken on the totals.
    if (!VaryingVatRate()) {
        if (PartCount() == 0)
            return;
        const Currency R = Part(0)->VatRate();
        FProfitVat = VatOn(FNetProfit, R);
        FAdvVat = VatOn(FNetAdv, R);
        FProfitLessAdvVat = VatOn(FNetProfitLessAdv, R);
        FProfitLessAdvEnhVat = VatOn(FNetProfitLessAdvEnh, R);
        return;
    }
    const bool FAS = FASApplies();
    for (int I = 0; I < PartCount(); ++I) {
        TCLAIM1Part* P = ClaimPart(I);
        if (!P)
            continue;
        const bool Varies = P->VatRate() == kr::exportmodel::VatRateVarious;
        // A part with mixed rates can be split by line only while its lines add up to what is
        // claimed. Once its profit is limited the lines no longer match, and the whole part goes
        // in at its first rate further down.
        if (Varies && P->TotalProfit() == P->ActualProfit()) {
            for (TExportingList* List : {P->Items(), P->TCList(), P->LOList(), P->LIList()})
                for (int J = 0; J < List->Count(); ++J)
                    if (auto* L = kr::OwnerCast<TExportingSchItem>(List->GetItem(J))) {
                        // The lump sum receives the profit either way; the other amounts only
                        // divide it. Advocacy of 100.00 goes in as 100, 100, 0, 0, and other work
                        // with basic 80.00 and enhancement 20.00 as 100, 0, 80, 20.
                        if (L->IsAdvocacy())
                            AddToBreakdown(L->VATRate(), L->Profit(), L->Profit(), Currency(), Currency());
                        else
                            AddToBreakdown(L->VATRate(), L->Profit(), Currency(), L->Basic(), L->EnhAmount());
                    }
            for (int J = 0; J < P->FASList()->Count(); ++J)
                if (auto* L = kr::OwnerCast<TExportingSchItem>(P->FASList()->GetItem(J)))
                    AddToBreakdown(L->VATRate(), L->Profit(), L->Profit(), Currency(), Currency());
            continue;
        }
        const Currency R = Varies ? P->VatRateFirst() : P->VatRate();
        AddToBreakdown(R, P->ActualProfit(), FAS ? P->FASBasic() : P->NetAdv(), P->NetProfitLessAdv(),
                       P->NetProfitLessAdvEnh());
    }
    for (int I = 0; I < FVatBreakdown->Count(); ++I) {
        auto* Line = kr::OwnerCast<TCLAIM1SchItem>(FVatBreakdown->GetItem(I));
        if (!Line)
            continue;
        // The VAT is rounded for each rate and each box separately, so the boxes need not add up
        // exactly. At 20%, to the nearest penny, 10.03 gives 2.01, while its shares 5.01 and 5.02
        // give 1.00 each.
        Line->SetVATAmount(VatOn(Line->LumpSum(), Line->VATRate()));
        FProfitVat += Line->VATAmount();
        FAdvVat += VatOn(Line->NetAdvForVat(), Line->VATRate());
        FProfitLessAdvVat += VatOn(Line->NetProfitLessAdvForVat(), Line->VATRate());
        FProfitLessAdvEnhVat += VatOn(Line->NetProfitLessAdvEnhForVat(), Line->VATRate());
    }
}

// Writes one child element per total, in the order of the table. The two flags are ignored.
// ActualProfitNet is FNetProfit as Calculate left it, so it may be the court's figure or the fixed
// fee, while RecordedProfitNet comes from TotalProfit().
void TClaim1Schedules::WriteNamedTotals(TXmlNode Node, bool, bool)
{
    const std::pair<const char*, Currency> Totals[] = {
        {"TotalCDFees", TotalCDFees()},        {"ProfitForCDFees", ProfitForCDFees()},
        {"RecordedProfitNet", TotalProfit()},  {"ActualProfitNet", FNetProfit},
        {"ActualProfitVat", FProfitVat},       {"TotalCounselNet", FNetCounsel},
        {"TotalCounselVat", FCounselVat},      {"TotalExpertNet", FExpertBasic},
        {"TotalExpertVat", FExpertVat},        {"TotalOtherDisbsNet", FNetDisbs},
        {"TotalOtherDisbsVat", FDisbsVat},     {"CostsOfAssessmentNet", FNetCosts},
        {"CostsOfAssessmentVat", FCostsVat},
    };
    for (const auto& [Name, Value] : Totals)
        Node.AppendChild(QLatin1String(Name)).SetText(RoundedMoneyToStr(Value));
}

// In a fixed-fee case the question is whether advocacy money, the fee included, falls under more
// than one rate. A fee at 20% with advocacy at 17.5% makes two lines and needs the addendum; both
// at 20% share one line and do not. Lines without advocacy are not counted.
bool TClaim1Schedules::VATAddendum() const
{
    const TClaim1* C = Claim();
    if (!C || !C->FixedFeeCase())
        return VaryingVatRate();
    int WithAdvocacy = 0;
    for (int I = 0; I < FVatBreakdown->Count(); ++I)
        if (auto* Line = kr::OwnerCast<TCLAIM1SchItem>(FVatBreakdown->GetItem(I)); Line && !Line->NetAdvForVat().IsZero())
            ++WithAdvocacy;
    return WithAdvocacy > 1;
}
