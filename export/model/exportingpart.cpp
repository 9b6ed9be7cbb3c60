/*
 * Adds up one part of a bill for export: schedule lines go in, and net, VAT and limited-profit
 * figures come out, split between CLS and IP. Calculate clears the running totals, has the
 * schedule lines work out their amounts, books those by work type and then applies the limitation.
 * Profit is kept twice, as a total before limitation and as an actual figure after it, and the
 * grand totals read the actual one. The derived values and queries mostly just read these fields,
 * so they depend on Calculate having run. CD fee lines can be booked later without a new pass, and
 * sorting reorders the same line lists.
 */
#include "export/model/exportingpart.h"

#include "core/bill/part.h"
#include "core/work/vat.h"
#include "core/framework/moneyhelpers.h"
#include "core/framework/ownercast.h"
#include "core/framework/tokenservices.h"
#include "core/model/krdate.h"
#include "core/work/worknotes.h"
#include "export/model/exportingdocument.h"
#include "export/model/exportingschitem.h"

#include <algorithm>
#include <cmath>


TExportingRatesCategoryLine::~TExportingRatesCategoryLine() = default;
TExportingRatesReferenceLine::~TExportingRatesReferenceLine() = default;
TExportingSuccessFeeAmounts::~TExportingSuccessFeeAmounts() = default;
TExportingPhaseTotals::~TExportingPhaseTotals() = default;
TExportingPartOwner::~TExportingPartOwner() = default;

// ---- Construction ----------------------------------------------------------

TExportingPart::TExportingPart(TGridObject* aParent)
    : TkrObj(aParent),
      FItems(std::make_unique<TExportingList>(this)),
      FCLSLimitation(std::make_unique<TLimitation>(this)),
      FEndDate(std::make_unique<TkrDate>(this, true)),
      FStartDate(std::make_unique<TkrDate>(this, true)),
      FDisbsList(std::make_unique<TExportingList>(this)),
      FIPLimitation(std::make_unique<TLimitation>(this)),
      FCounselsSuccessFees(std::make_unique<TExportingList>(this)),
      FSuccessFees(std::make_unique<TExportingList>(this)),
      FRates(std::make_unique<TExportingList>(this)),
      FTarnwickCategories(std::make_unique<TExportingList>(this)),
      FTarnwickDisbs(std::make_unique<TExportingList>(this))
{
}

TExportingPart::~TExportingPart() = default;

const TkrClassInfo& TExportingPart::StaticClass()
{
    // Built on the first call, which also builds the base class's info, so the chain is ready
    // whatever order static objects are initialised in.
    static const TkrClassInfo Info{"TExportingPart", &TkrObj::StaticClass(), nullptr};
    return Info;
}

const TkrClassInfo& TExportingPart::ClassType() const { return StaticClass(); }

// ---- Content ---------------------------------------------------------------

void TExportingPart::AddNotes(const TkrRecordedItem* Ob)
{
    // A null item is ignored, and nothing is collected unless the export options ask for notes.
    if (Ob && ExportWizardOptions().Notes())
        kr::AddWorkItemNotes(FNotes, *Ob, false);
}

// Boils the rates seen down to one value, while the first and last are kept apart. With rates 20,
// 20 and 5, FVatRate goes 20, 20, then VatRateVarious, leaving first at 20 and last at 5. Once it
// is various, a further ordinary rate cannot bring it back; only Clear does.
void TExportingPart::SetVatRate(Currency Value)
{
    if (FVatRate == kr::exportmodel::VatRateNotSet) {
        FVatRate = Value;
        // The first rate is recorded only here, so it changes again only after Clear has put
        // FVatRate back to not set. LimitedVat depends on it.
        FVatRateFirst = Value;
    } else if (Value != FVatRate) {
        FVatRate = kr::exportmodel::VatRateVarious;
    }
    FVatRateLast = Value;
}

void TExportingPart::AddBillPart(const TPart* Part)
{
    // Parts are compared by address, so the same bill part is listed once, in the order first met;
    // null is dropped.
    if (Part && std::find(FBillParts.begin(), FBillParts.end(), Part) == FBillParts.end())
        FBillParts.push_back(Part);
}

// Calculate discards these limits before it handles the lines, so they count only if set after
// that point and before DoCalculatePartTotals(true) reads them.
void TExportingPart::SetBillPartLimits(Currency Off, Currency OffVat, bool Limited)
{
    FBillPartLimits = std::make_unique<TBillPartLimits>(TBillPartLimits{Off, OffVat, Limited});
}

// The amount goes into the IP total and into the past-limit figure together. DoCalculatePartTotals
// subtracts the second from the first to find the part's own costs, so the two must stay in step.
void TExportingPart::AddProfitPastLimit(Currency Amount, Currency Vat)
{
    FTotalProfitIP += Amount;
    FTotalProfitIPVat += Vat;
    FProfitPastLimit += Amount;
    FProfitPastLimitVat += Vat;
}

// ---- Derived values --------------------------------------------------------

Currency TExportingPart::NetTotal() const
{
    // Profit is taken after limitation, while counsel, expert and other disbursements are taken in
    // full. VatTotal makes the same choice, so net and VAT match.
    return TotalLeadingCounsel() + TotalJuniorCounsel() + TotalExpert() + ActualProfit() + TotalOtherDisbs();
}

Currency TExportingPart::VatTotal() const
{
    return TotalLeadingCounselVat() + TotalJuniorCounselVat() + TotalExpertVat() + ActualProfitVat() +
           TotalOtherDisbsVat();
}

Currency TExportingPart::VatTotalCLS() const
{
    // Uses the profit VAT before limitation; ActualVatTotalCLS differs only in taking the limited
    // figure. If profit VAT is 200 and the limit brings it to 160, the two results are 40 apart.
    return TotalCounselCLSVat() + FTotalExpertCLSVat + FTotalOtherDisbsCLSVat + FTotalProfitCLSVat;
}

Currency TExportingPart::VatTotalIP() const
{
    return TotalCounselIPVat() + FTotalExpertIPVat + FTotalOtherDisbsIPVat + FTotalProfitIPVat;
}

Currency TExportingPart::ActualVatTotalCLS() const
{
    return TotalCounselCLSVat() + FTotalExpertCLSVat + FTotalOtherDisbsCLSVat + FActualProfitCLSVat;
}

Currency TExportingPart::ActualVatTotalIP() const
{
    return TotalCounselIPVat() + FTotalExpertIPVat + FTotalOtherDisbsIPVat + FActualProfitIPVat;
}

bool TExportingPart::ProfitLimited() const
{
    // Only the limits on the side being claimed count: a cut on the CLS side is not reported for a
    // ctIP part, while ctAll reports either.
    switch (FClaimType) {
    case ctAll:
        return FProfitLimitedIP || FProfitLimitedCLS;
    case ctIP:
        return FProfitLimitedIP;
    case ctCLS:
        return FProfitLimitedCLS;
    }
    return false;
}

bool TExportingPart::HasLeadingCounsel() const
{
    // A nil total is not enough to say there is no leading counsel: a counsel line with no amount
    // sets a blank flag in CalculateDisbTotals and still has to show. The three tests below follow
    // the same rule.
    return !TotalLeadingCounsel().IsZero() || FBlankLeadingCounselCLS || FBlankLeadingCounselIP;
}

bool TExportingPart::HasJuniorCounsel() const
{
    return !TotalJuniorCounsel().IsZero() || FBlankJuniorCounselCLS || FBlankJuniorCounselIP;
}

bool TExportingPart::HasExpert() const
{
    return !TotalExpert().IsZero() || FBlankTotalExpertCLS || FBlankTotalExpertIP;
}

bool TExportingPart::HasOtherDisbs() const
{
    return !TotalOtherDisbs().IsZero() || FBlankOtherDisbsCLS || FBlankOtherDisbsIP;
}

// Widens the claim type when another part borrows this part's rates for a different kind of claim.
// If this is part 2 with ctIP, and a ctCLS part's only rates line refers to part 2, the answer is
// ctAll, since the rates then serve both.
TClaimType TExportingPart::EffectiveClaimType() const
{
    if (FClaimType == ctAll)
        return ctAll;
    if (TExportingPartOwner* Owner = Schedules()) {
        TGridList* Parts = Owner->OwnerParts();
        for (int I = 0; Parts && I < Parts->Count(); ++I) {
            auto* Other = kr::OwnerCast<TExportingPart>(Parts->GetItem(I));
            // A part counts as borrowing only when its rates list is a single reference line, so
            // parts with several rates lines are passed over.
            if (!Other || Other == this || Other->Rates()->Count() != 1)
                continue;
            auto* Ref = kr::OwnerCast<TExportingRatesReferenceLine>(Other->Rates()->GetItem(0));
            if (Ref && Ref->RatesFromPart() == FPartNo && Other->ClaimType() != FClaimType)
                return ctAll;
        }
    }
    return FClaimType;
}

// ---- Queries ---------------------------------------------------------------

TExportingDocument* TExportingPart::ExportingDocument() const
{
    // Climbs the parents to the nearest document. The document test comes first in each step; an
    // ancestor that is neither a document nor a TkrObj ends the search with null, so callers must
    // allow for null.
    for (TGridObject* Ob = ParentObject(); Ob; Ob = Ob->ParentObject()) {
        if (auto* Doc = kr::OwnerCast<TExportingDocument>(Ob))
            return Doc;
        if (!kr::OwnerCast<TkrObj>(Ob))
            return nullptr;
    }
    return nullptr;
}

TExportingPartOwner* TExportingPart::Schedules() const
{
    return kr::OwnerCast<TExportingPartOwner>(ParentObject());
}

int TExportingPart::RatesClassCount(TRateClass RC) const
{
    int N = 0;
    for (int I = 0; I < FItems->Count(); ++I)
        if (auto* Line = kr::OwnerCast<TExportingSchItem>(FItems->GetItem(I)); Line && Line->RateClass() == RC)
            ++N;
    return N;
}

bool TExportingPart::HasCategory(const QString& CatName) const
{
    for (int I = 0; I < FItems->Count(); ++I)
        if (auto* Line = kr::OwnerCast<TExportingSchItem>(FItems->GetItem(I));
            Line && Line->CategoryName().compare(CatName, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool TExportingPart::CategoryIsDefault(const QString& CatName) const
{
    // "None" stands for having no default, so even a category called "None" is not the default.
    // That test is case-sensitive, while the match against the category ignores case.
    return FDefaultCategory != QLatin1String("None") &&
           FDefaultCategory.compare(CatName, Qt::CaseInsensitive) == 0;
}

bool TExportingPart::HasProperty(TPropertyType PropertyType) const
{
    return PropertiesPresent(PropertyBit(PropertyType)) != 0;
}

bool TExportingPart::ListHasProperty(TPropertyType PropertyType, TGridList* List) const
{
    return ListProperties(PropertyBit(PropertyType), List) != 0;
}

// Asks the item lines first and then the disbursement lines only for what is still missing.
// Wanting receipt and invoice, with a receipt found among the items, leaves just invoice to look
// for in the second list.
unsigned TExportingPart::PropertiesPresent(unsigned Wanted) const
{
    const unsigned Found = ListProperties(Wanted, FItems.get());
    return Found == Wanted ? Found : Found | ListProperties(Wanted & ~Found, FDisbsList.get());
}

// Works on a set of property bits so that one walk answers several questions. The walk stops as
// soon as all wanted bits are found; a null list gives 0.
unsigned TExportingPart::ListProperties(unsigned Wanted, TGridList* List) const
{
    // ptDrawAttention is left out, so it is never found, and asking for it makes the walk run to
    // the end of the list.
    static constexpr TPropertyType Kinds[] = {ptEstimated, ptPrintOut, ptReceipt, ptInvoice};
    unsigned Found = 0;
    for (int I = 0; List && I < List->Count() && Found != Wanted; ++I) {
        auto* Line = kr::OwnerCast<TExportingSchItem>(List->GetItem(I));
        if (!Line)
            continue;
        // The line's own markers first: most lines have none, and the part's
        // tests of whether a line counts are asked only of a line that has
        // one still missing.
        unsigned Has = 0;
        for (const TPropertyType Kind : Kinds) {
            bool Marked = false;
            switch (Kind) {
            case ptEstimated: Marked = Line->Estimated(); break;
            case ptPrintOut: Marked = Line->PrintOut(); break;
            case ptReceipt: Marked = Line->Receipt(); break;
            case ptInvoice: Marked = Line->Invoice(); break;
            case ptDrawAttention: break; // no line answers it
            }
            if (Marked)
                Has |= PropertyBit(Kind);
        }
        // Keeps just the bits that are both asked for and not yet found, so a line that can add
        // nothing new is skipped before the further tests.
        Has &= Wanted & ~Found;
        if (!Has || !WantedForProperty(Line))
            continue;
        for (const TPropertyType Kind : Kinds)
            if ((Has & PropertyBit(Kind)) && WantedForPropertyType(Line, Kind, List))
                Found |= PropertyBit(Kind);
    }
    return Found;
}

// Both tests accept every line here, so a marker on the line is enough by itself.
bool TExportingPart::WantedForProperty(TExportingSchItem*) const { return true; }

bool TExportingPart::WantedForPropertyType(TExportingSchItem*, TPropertyType, TGridList*) const { return true; }

bool TExportingPart::HasWork(bool) const
{
    // Amounts are tested as well as lines, because counsel, expert and other disbursement totals
    // come from FDisbsList too. A part with only nil disbursement lines therefore has no work by
    // this test.
    return FItems->Count() > 0 || !TotalLeadingCounsel().IsZero() || !TotalJuniorCounsel().IsZero() ||
           !TotalExpert().IsZero() || !TotalOtherDisbs().IsZero();
}

bool TExportingPart::IsExporting(TkrObj* Pt) const
{
    auto* Part = kr::OwnerCast<TPart>(Pt);
    // Only a TPart marked as excluded is held back; an object of another kind counts as exporting.
    return !(Part && Part->Excluded());
}

int TExportingPart::SuccessFeeCount(bool Costs) const
{
    int N = 0;
    for (int I = 0; I < FSuccessFees->Count(); ++I)
        if (auto* SF = kr::OwnerCast<TExportingSuccessFeeAmounts>(FSuccessFees->GetItem(I)); SF && SF->Costs() == Costs)
            ++N;
    return N;
}

// Adds up success fees in an array indexed by counsel assignment. The array grows on demand: the
// first call with CA 3 makes four slots, with 0 to 2 left at nil. Repeated calls for one
// assignment accumulate.
void TExportingPart::IncCounselSF(Currency Value, int32_t CA, const TGridObject*)
{
    if (CA < 0)
        return; // no counsel assignment: nothing to keep
    if (FColSFArray.size() < static_cast<size_t>(CA) + 1)
        FColSFArray.resize(static_cast<size_t>(CA) + 1);
    FColSFArray[static_cast<size_t>(CA)] += Value;
}

Currency TExportingPart::CounselFeesForSF(int32_t CA) const
{
    // An assignment that never had a fee may lie beyond the array, so it reads as nil instead of
    // being an error.
    if (CA < 0 || static_cast<size_t>(CA) >= FColSFArray.size())
        return {};
    return FColSFArray[static_cast<size_t>(CA)];
}

// ---- Calculation -----------------------------------------------------------

void TExportingPart::Calculate()
{
    // The lines are added on top of whatever these fields hold, so without this reset a second
    // pass would double the figures. A new running total has to be listed here too.
    for (Currency* Total :
         {&FTotalProfitCLS, &FTotalProfitCLSVat, &FActualProfitCLS, &FActualProfitCLSVat, &FTotalProfitIP,
          &FTotalProfitIPVat, &FActualProfitIP, &FActualProfitIPVat, &FTotalOtherDisbsCLS, &FTotalOtherDisbsCLSVat,
          &FTotalOtherDisbsIP, &FTotalOtherDisbsIPVat, &FTotalExpertCLS, &FTotalExpertCLSVat, &FTotalExpertIP,
          &FTotalExpertIPVat, &FTotalLeadingCounselCLS, &FTotalLeadingCounselCLSVat, &FTotalJuniorCounselCLS,
          &FTotalJuniorCounselCLSVat, &FTotalLeadingCounselIP, &FTotalLeadingCounselIPVat, &FTotalJuniorCounselIP,
          &FTotalJuniorCounselIPVat, &FProfitForSuccessFee, &FCostsProfitForSuccessFee, &FProfitPastLimit,
          &FProfitPastLimitVat})
        *Total = Currency();
    FBillPartLimits.reset();
    CalculateItems();
    // Comes last because the limitation compares against the complete profit totals.
    DoCalculatePartTotals(true);
}

void TExportingPart::CalculateItems()
{
    for (TExportingList* List : {FItems.get(), FDisbsList.get()})
        for (int I = 0; I < List->Count(); ++I)
            if (auto* Line = kr::OwnerCast<TExportingSchItem>(List->GetItem(I))) {
                // The line must work out its own amounts before AddItemTotals reads them.
                Line->Calculate();
                AddItemTotals(Line);
            }
}

// Books profit and counsel attendances itself and hands the other work types to
// CalculateDisbTotals. Attendances join the same counsel fee totals as counsel disbursements,
// split by leader or junior and by CLS or IP.
void TExportingPart::AddItemTotals(TExportingSchItem* Item)
{
    switch (Item->WorkType()) {
    case ewtProfit:
        (Item->CLS() ? FTotalProfitCLS : FTotalProfitIP) += Item->Profit();
        break;
    case ewtCounselAtts:
        if (Item->CLS())
            (Item->Leader() ? FTotalLeadingCounselCLS : FTotalJuniorCounselCLS) += Item->Counsel();
        else
            (Item->Leader() ? FTotalLeadingCounselIP : FTotalJuniorCounselIP) += Item->Counsel();
        break;
    default:
        CalculateDisbTotals(Item);
    }
}

// Picks the target field from the line's side and, for counsel, its seniority. A CLS line for a
// leader with a fee of 500 and VAT of 100 adds 500 to FTotalLeadingCounselCLS and 100 to its VAT
// field.
void TExportingPart::CalculateDisbTotals(TExportingSchItem* MyItem)
{
    const bool CLS = MyItem->CLS();
    const Currency Vat = MyItem->VATAmount();
    switch (MyItem->WorkType()) {
    case ewtCounselDisb: {
        const bool Lead = MyItem->Leader();
        (CLS ? (Lead ? FTotalLeadingCounselCLS : FTotalJuniorCounselCLS)
             : (Lead ? FTotalLeadingCounselIP : FTotalJuniorCounselIP)) += MyItem->Counsel();
        (CLS ? (Lead ? FTotalLeadingCounselCLSVat : FTotalJuniorCounselCLSVat)
             : (Lead ? FTotalLeadingCounselIPVat : FTotalJuniorCounselIPVat)) += Vat;
        // A fee of nil leaves no trace in the totals, so a flag records that the line exists;
        // HasLeadingCounsel and HasJuniorCounsel read it. The expert and other disbursement cases
        // do likewise.
        if (MyItem->Counsel().IsZero()) {
            (CLS ? (Lead ? FBlankLeadingCounselCLS : FBlankJuniorCounselCLS)
                 : (Lead ? FBlankLeadingCounselIP : FBlankJuniorCounselIP)) = true;
            if (FInCLSSchedule)
                (Lead ? FBlankCLSSchLeadingCounsel : FBlankCLSSchJuniorCounsel) = true;
        }
        break;
    }
    case ewtExpert:
        (CLS ? FTotalExpertCLS : FTotalExpertIP) += MyItem->Expert();
        (CLS ? FTotalExpertCLSVat : FTotalExpertIPVat) += Vat;
        if (MyItem->Expert().IsZero()) {
            (CLS ? FBlankTotalExpertCLS : FBlankTotalExpertIP) = true;
            if (FInCLSSchedule)
                FBlankCLSSchTotalExpert = true;
        }
        break;
    case ewtDisb:
        (CLS ? FTotalOtherDisbsCLS : FTotalOtherDisbsIP) += MyItem->Disbursement();
        (CLS ? FTotalOtherDisbsCLSVat : FTotalOtherDisbsIPVat) += Vat;
        if (MyItem->Disbursement().IsZero()) {
            (CLS ? FBlankOtherDisbsCLS : FBlankOtherDisbsIP) = true;
            if (FInCLSSchedule)
                FBlankCLSSchOtherDisbs = true;
        }
        break;
    // AddItemTotals has already booked these two types, so nothing is added for them here.
    case ewtProfit:
    case ewtCounselAtts:
        break;
    }
}

Currency TExportingPart::LimitedVat(Currency Profit) const
{
    // Works from the first rate seen, because FVatRate may hold the various marker, which is not a
    // rate to calculate with.
    return RoundMoney(kr::VatAtRate(Profit, FVatRateFirst));
}

void TExportingPart::DoCalculatePartTotals(bool DoLimitation)
{
    // Copied before the limitation below, which may replace FProfitForSuccessFee with the limited
    // amount.
    FProfitForSuccessFeePreLimitation = FProfitForSuccessFee;
    FCostsProfitForSuccessFeePreLimitation = FCostsProfitForSuccessFee;
    // The counsel success fee sums are rebuilt from their list on every call, including calls that
    // skip the limitation.
    FCounselSFAmount = Currency();
    FCounselSFVat = Currency();
    for (int I = 0; I < FCounselsSuccessFees->Count(); ++I)
        if (auto* SF = kr::OwnerCast<TExportingSuccessFeeAmounts>(FCounselsSuccessFees->GetItem(I))) {
            FCounselSFAmount += SF->SFAmount();
            FCounselSFVat += SF->SFVat();
        }
    if (!DoLimitation)
        return;
    // Each pass decides afresh: a limit cleared or no longer cutting the
    // profit (a success fee added since, say) must not leave its flag set,
    // or the bill would state a limitation the figures do not show.
    FActualProfitCLS = FTotalProfitCLS;
    FActualProfitIP = FTotalProfitIP;
    FProfitLimitedCLS = false;
    FProfitLimitedIP = false;
    // IsLimited can change the amount passed to it, so comparing with the total afterwards tells
    // whether the limit really cut anything. Only then is VAT worked out anew; otherwise the VAT
    // already added up is kept, which avoids fresh rounding.
    if (!FActualProfitCLS.IsZero() && FCLSLimitation->IsLimited(FActualProfitCLS, LimitBillType()) &&
        FActualProfitCLS != FTotalProfitCLS) {
        FActualProfitCLSVat = LimitedVat(FActualProfitCLS);
        FProfitLimitedCLS = true;
    } else {
        FActualProfitCLSVat = FTotalProfitCLSVat;
    }
    // Limits handed over from the bill parts take precedence and FIPLimitation is not consulted.
    // With a total of 1000 and Off at 150, the actual IP profit is 850, and VAT is reduced by its
    // own stated amount.
    if (FBillPartLimits) {
        FActualProfitIP = FTotalProfitIP - FBillPartLimits->Off;
        FActualProfitIPVat = FTotalProfitIPVat - FBillPartLimits->OffVat;
        FProfitLimitedIP = FBillPartLimits->Limited;
        return;
    }
    // The limit holds the part's own costs; a success fee's share past it
    // came as its bill part's limit left it.
    const Currency Own = FTotalProfitIP - FProfitPastLimit;
    Currency Limited = Own;
    if (!Limited.IsZero() && FIPLimitation->IsLimited(Limited, LimitBillType()) && Limited != Own) {
        FActualProfitIP = Limited + FProfitPastLimit;
        FActualProfitIPVat = LimitedVat(Limited) + FProfitPastLimitVat;
        FProfitLimitedIP = true;
        FProfitForSuccessFee = Limited;
    } else {
        FActualProfitIPVat = FTotalProfitIPVat;
    }
}

void TExportingPart::ProfitForCDFee(Currency& IPProfit, Currency& CLSProfit) const
{
    // These are the figures after limitation, so DoCalculatePartTotals must have run with
    // limitation on.
    IPProfit = FActualProfitIP;
    CLSProfit = FActualProfitCLS;
}

TGridList* TExportingPart::CDFeeList(TGridObject* Ob, TGridObject*) const
{
    // Every work type but ewtProfit goes to the disbursement list, counsel attendances included.
    // An object that is not a schedule line has no list, and AddCDFeeItem then adds nothing.
    if (auto* Line = kr::OwnerCast<TExportingSchItem>(Ob))
        return Line->WorkType() != ewtProfit ? FDisbsList.get() : FItems.get();
    return nullptr;
}

void TExportingPart::AddCDFeeItem(TGridObject* Ob, TGridObject* Pt)
{
    TGridList* List = CDFeeList(Ob, Pt);
    auto* Item = kr::OwnerCast<TGridItem>(Ob);
    if (!List || !Item)
        return;
    List->Add(Item, -1);
    // The line is told which list it now belongs to, so that its parent list agrees with where it
    // was put.
    if (auto* Line = kr::OwnerCast<TExportingSchItem>(Ob))
        Line->SetParentList(List);
}

// Books a fee line straight into the totals, here and in the parts above, without running
// Calculate again.
void TExportingPart::AddCDFeeTotals(TExportingSchItem* Item, TCDFeeType FeeType, TExportingDocument*)
{
    const bool CLS = Item->CLS();
    // The same additions go up through a phase line to the part above it.
    for (TExportingPart* Target = this; Target;) {
        if (FeeType == cfDisbursement) {
            (CLS ? Target->FTotalOtherDisbsCLS : Target->FTotalOtherDisbsIP) += Item->Disbursement();
            (CLS ? Target->FTotalOtherDisbsCLSVat : Target->FTotalOtherDisbsIPVat) += Item->VATAmount();
        } else {
            (CLS ? Target->FTotalProfitCLS : Target->FTotalProfitIP) += Item->Profit();
            (CLS ? Target->FActualProfitCLS : Target->FActualProfitIP) += Item->Profit();
            (CLS ? Target->FTotalProfitCLSVat : Target->FTotalProfitIPVat) += Item->VATAmount();
            (CLS ? Target->FActualProfitCLSVat : Target->FActualProfitIPVat) += Item->VATAmount();
        }
        TGridObject* Owner = Target->ParentObject();
        auto* Phase = kr::OwnerCast<TExportingPhaseTotals>(Owner);
        // The climb goes on only while a part sits under a phase line. The phase's own totals are
        // updated before moving to the part above, which keeps all levels in agreement.
        if (!Phase)
            break;
        if (FeeType == cfDisbursement)
            Phase->AddPhaseOtherDisbs(CLS, Item->Disbursement(), Item->VATAmount());
        else
            Phase->AddPhaseProfit(CLS, Item->Profit(), Item->VATAmount());
        Target = kr::OwnerCast<TExportingPart>(Owner->ParentObject());
    }
}

// ---- Order -------------------------------------------------------------------

void TExportingPart::Sort()
{
    // Equal lines keep their present order because the sort is stable. Rates are always sorted,
    // but items only when the options ask for date order.
    FRates->StableSort([](TGridItem* A, TGridItem* B) {
        return CompareItemCategory(static_cast<TExportingSchItem*>(A), static_cast<TExportingSchItem*>(B));
    });
    if (ExportWizardOptions().SortByDate()) {
        // Sort dates must be worked out first, since the comparison reads them.
        CalculateSortDates(FItems.get(), true);
        TExportingDocument* Doc = ExportingDocument();
        // Looked up once so that the parents are not climbed for every comparison. With no
        // document, undated lines go to the bottom.
        const bool Top = Doc && Doc->BlankDatesToTop();
        FItems->StableSort([Top](TGridItem* A, TGridItem* B) {
            return CompareItemDate(static_cast<TExportingSchItem*>(A), static_cast<TExportingSchItem*>(B), Top);
        });
    }
}

// Walks the list in its current order and, when carrying, hands each line the last positive sort
// date before it. After a line dated 45000, an undated line of the same data type is given 45000
// and so can stay beside it.
void TExportingPart::CalculateSortDates(TGridList* List, bool Carry)
{
    double Carried = Carry ? 0 : -1;
    TkrDataType Previous = dtFiles;
    for (int I = 0; List && I < List->Count(); ++I) {
        auto* Line = kr::OwnerCast<TExportingSchItem>(List->GetItem(I));
        if (!Line)
            continue;
        // A date is not carried from one data type into the next.
        if (Carry && Line->DataType() != Previous)
            Carried = 0;
        Previous = Line->DataType();
        Line->Date()->CalculateSortDate(Carried);
        if (Carry && Line->Date()->SortDate() > 0)
            Carried = Line->Date()->SortDate();
    }
}

void TExportingPart::Clear()
{
    FNotes.clear();
    // Runs from the end so that each deletion leaves the remaining indexes valid.
    for (int I = FItems->Count() - 1; I >= 0; --I)
        FItems->Delete(I, true);
    FRates->Clear();
    FDisbsList->Clear();
    FSuccessFees->Clear();
    FCounselsSuccessFees->Clear();
    // Lets the next SetVatRate call start again with a new first rate.
    FVatRate = kr::exportmodel::VatRateNotSet;
    FProfitVat = Currency();
    FProfitLimitedCLS = false;
    FProfitLimitedIP = false;
}

// ---- Comparers ---------------------------------------------------------------

namespace {

// Reduces a 64-bit difference to its sign. Simply narrowing it to int could lose the answer: a
// difference of 4294967296 would become 0.
int PartCompareSign(int64_t Difference) { return Difference < 0 ? -1 : (Difference > 0 ? 1 : 0); }

// Whole days of a sort date; a date that is not above 0 counts as the top or
// the bottom of the list.
int64_t PartSortDay(double Value, bool BlankToTop)
{
    // Written as a negated test so that a value that is not a number also counts as blank. Blank
    // dates become day 0 or day 999999, which puts them before or after ordinary dates; 45000.75
    // becomes 45000, so the time of day has no effect.
    if (!(Value > 0))
        return BlankToTop ? 0 : 999999;
    return static_cast<int64_t>(std::trunc(Value));
}

} // namespace

int TExportingPart::CompareItemCategoryName(TExportingSchItem* A, TExportingSchItem* B)
{
    // Both names are lowered first so that case does not decide the order.
    return PartCompareSign(QString::localeAwareCompare(A->CategoryName().toLower(), B->CategoryName().toLower()));
}

int TExportingPart::CompareItemCategory(TExportingSchItem* A, TExportingSchItem* B)
{
    // One side is widened to 64 bits before subtracting, so that far-apart order numbers cannot
    // overflow. Name and then rate are consulted only on a tie.
    if (int R = PartCompareSign(int64_t(A->CategoryOrder()) - B->CategoryOrder()))
        return R;
    if (int R = CompareItemCategoryName(A, B))
        return R;
    return CompareItemRate(A, B);
}

int TExportingPart::CompareItemFeeEarnerName(TExportingSchItem* A, TExportingSchItem* B)
{
    return PartCompareSign(QString::localeAwareCompare(A->FeeEarnerName().toLower(), B->FeeEarnerName().toLower()));
}

int TExportingPart::CompareItemFeeEarner(TExportingSchItem* A, TExportingSchItem* B)
{
    if (int R = PartCompareSign(int64_t(A->FeeEarnerOrder()) - B->FeeEarnerOrder()))
        return R;
    if (int R = CompareItemFeeEarnerName(A, B))
        return R;
    // Lines of the same fee earner fall back to category order, which itself ends with the rate.
    return CompareItemCategory(A, B);
}

int TExportingPart::CompareItemDate(TExportingSchItem* A, TExportingSchItem* B)
{
    // One document decides for both lines, so the order stays consistent.
    TExportingDocument* Doc = A->ExportingDocument();
    return CompareItemDate(A, B, Doc && Doc->BlankDatesToTop());
}

TExportingPart::TItemDateKey TExportingPart::ItemDateKey(TExportingSchItem* Item, bool Top)
{
    const int64_t Day = PartSortDay(Item->Date()->SortDate(), Top);
    // A line without a second date is treated as ending on the day it starts. The work index is
    // the last part of the key, to separate lines covering the same days.
    const int64_t LastDay = Item->Date()->SortDate2() > 0 ? PartSortDay(Item->Date()->SortDate2(), Top) : Day;
    return {Day, LastDay, int64_t(Item->WorkIndex())};
}

int TExportingPart::CompareItemDate(TExportingSchItem* A, TExportingSchItem* B, bool Top)
{
    const TItemDateKey KA = ItemDateKey(A, Top);
    const TItemDateKey KB = ItemDateKey(B, Top);
    return KA < KB ? -1 : KB < KA ? 1 : 0;
}

int TExportingPart::CompareItemEnhRate(TExportingSchItem* A, TExportingSchItem* B)
{
    // The operands are swapped so that the higher rate comes first; CompareItemRate does the same,
    // while lump sums run upwards.
    return kr::exportmodel::ComparePence(B->EnhRate(), A->EnhRate());
}

int TExportingPart::CompareItemLeader(TExportingSchItem* A, TExportingSchItem* B)
{
    // Swapped as well, to put leaders first: with A a leader and B not, 0 - 1 gives -1 and A goes
    // ahead.
    return PartCompareSign(int64_t(B->Leader()) - A->Leader());
}

int TExportingPart::CompareItemLumpSum(TExportingSchItem* A, TExportingSchItem* B)
{
    return kr::exportmodel::ComparePence(A->LumpSum(), B->LumpSum());
}

int TExportingPart::CompareItemNaturalOrder(TExportingSchItem* A, TExportingSchItem* B)
{
    return PartCompareSign(int64_t(A->NaturalOrder()) - B->NaturalOrder());
}

int TExportingPart::CompareItemPartNo(TExportingSchItem* A, TExportingSchItem* B)
{
    return PartCompareSign(int64_t(A->PartNo()) - B->PartNo());
}

int TExportingPart::CompareItemRate(TExportingSchItem* A, TExportingSchItem* B)
{
    return kr::exportmodel::ComparePence(B->Rate(), A->Rate());
}

int TExportingPart::CompareItemRateClass(TExportingSchItem* A, TExportingSchItem* B)
{
    return PartCompareSign(int64_t(A->RateClass()) - B->RateClass());
}

int TExportingPart::CompareItemWorkType(TExportingSchItem* A, TExportingSchItem* B)
{
    return PartCompareSign(int64_t(A->WorkType()) - B->WorkType());
}
