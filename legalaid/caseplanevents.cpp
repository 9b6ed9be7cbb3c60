/*
 * Tallies the events of case plan lines into seven items, one for each way an event can be paid:
 * the event, overrun and underrun, each with or without counsel, and no attendance. A line's step
 * event decides which item it goes to, the rate set passed in gives the amount, and the part type
 * decides whether it counts as actual or anticipated. Uplift and VAT are not kept up as events
 * come in: CalculateUpliftAndVAT derives them from the net amounts, so it has to run after the
 * last event is added. Tallies can then be summed item by item with AddValues and read through the
 * totals.
 */
#include "legalaid/caseplanevents.h"

#include "core/framework/classinfo.h"
#include "core/framework/texthelpers.h"
#include "core/work/attlist.h"
#include "legalaid/caseplan.h"
#include "legalaid/caseplanschitem.h"
#include "legalaid/eventrates.h"
#include "legalaid/legalaidtypes.h"
#include "legalaid/procstepevents.h"

namespace {

// The counts of both classes are summed through this one checked add; money uses Currency's own
// operators.
int32_t TallyAddCount(int32_t A, int32_t B) { return kr::CheckedAdd32(A, B, QStringLiteral("TCasePlanEventItem")); }

// VAT at a percentage: the Currency product, then a hundredth of it, each
// to the ten-thousandth with ties to even.
Currency TallyVatOn(Currency Amount, Currency VatRate) { return (Amount * VatRate).DividedBy(100); }

} // namespace

// ---- TCasePlanEventItem ------------------------------------------------------

const TkrClassInfo& TCasePlanEventItem::StaticClass()
{
    return kr::ClassInfoFor<TCasePlanEventItem, TkrObj>("TCasePlanEventItem");
}
const TkrClassInfo& TCasePlanEventItem::ClassType() const { return StaticClass(); }

int32_t TCasePlanEventItem::TotalItems() const { return TallyAddCount(FActualItems, FAnticipatedItems); }

QString TCasePlanEventItem::RateStr() const { return CasePlanMoneyText(FRate); }
QString TCasePlanEventItem::NetAmountStr() const { return CasePlanMoneyText(FNetAmount); }
QString TCasePlanEventItem::VATAmountStr() const { return CasePlanMoneyText(FVATAmount); }
QString TCasePlanEventItem::TravelNetStr() const { return CasePlanMoneyText(FTravelNet); }
QString TCasePlanEventItem::TravelVATStr() const { return CasePlanMoneyText(FTravelVAT); }
QString TCasePlanEventItem::TotalAmountStr() const { return CasePlanMoneyText(TotalAmount()); }

// Here aRate is the amount earned and goes straight into the net amount; the item's FRate, which
// RateStr prints, is neither read nor changed.
void TCasePlanEventItem::AddEvent(Currency aRate, TCPType PartType, TCasePlan* Plan, const QString& AccountNumber,
                                  Currency aTravelNet, Currency aTravelVAT)
{
    // Only cptFuture counts as anticipated; every other part type counts as actual.
    if (PartType == cptFuture)
        FAnticipatedItems = TallyAddCount(FAnticipatedItems, 1);
    else
        FActualItems = TallyAddCount(FActualItems, 1);
    FNetAmount += aRate;
    // Travel and the counsel fee list are kept only for the CCFS events template. Solicitor events
    // pass a null plan and so end here.
    if (!Plan || !Plan->IsCCFSEventsTemplate())
        return;
    FTravelNet += aTravelNet;
    FTravelVAT += aTravelVAT;
    // The fee list gets the event amount alone; travel is not part of it.
    if (TCasePlanSchedules* S = Plan->Schedules())
        S->AddToCounselFeeList(AccountNumber, aRate);
}

void TCasePlanEventItem::AddValues(const TCasePlanEventItem& Other)
{
    // Both sums are formed before either is stored, so a failing add cannot leave one count
    // updated and the other not.
    const int32_t Anticipated = TallyAddCount(FAnticipatedItems, Other.FAnticipatedItems);
    const int32_t Actual = TallyAddCount(FActualItems, Other.FActualItems);
    FAnticipatedItems = Anticipated;
    FActualItems = Actual;
    // The uplift and VAT figures are added as already worked out, not derived again from the new
    // net amount. FRate stays this item's own.
    FNetAmount += Other.FNetAmount;
    FVATAmount += Other.FVATAmount;
    FNetUplift += Other.FNetUplift;
    FVATUplift += Other.FVATUplift;
    FTravelNet += Other.FTravelNet;
    FTravelVAT += Other.FTravelVAT;
}

// Replaces the earlier uplift and VAT, so it can be run again after more events. VatRate is a
// percentage: a net amount of 200.00 with uplift and a rate of 20 gives an uplift of 10.00, VAT of
// 40.00 and uplift VAT of 2.00. The uplift is held apart and is not added to the net amount.
void TCasePlanEventItem::CalculateUpliftAndVAT(bool Uplift, Currency VatRate)
{
    // 5%: 500 ten-thousandths of the amount.
    FNetUplift = Uplift ? Currency::FromRaw(FNetAmount.Raw() * 500).DividedBy(10000) : Currency();
    FVATAmount = TallyVatOn(FNetAmount, VatRate);
    FVATUplift = TallyVatOn(FNetUplift, VatRate);
}

// ---- TCasePlanEvents ---------------------------------------------------------

const TkrClassInfo& TCasePlanEvents::StaticClass()
{
    return kr::ClassInfoFor<TCasePlanEvents, TkrObj>("TCasePlanEvents");
}
const TkrClassInfo& TCasePlanEvents::ClassType() const { return StaticClass(); }

// FItems holds plain pointers to the seven owned items, so it must be initialised after them. Its
// order is the same in every tally, which lets AddValues pair items by index.
TCasePlanEvents::TCasePlanEvents(TGridObject* aParent)
    : TkrObj(aParent), FEvent(std::make_unique<TCasePlanEventItem>(this)),
      FEventWithCounsel(std::make_unique<TCasePlanEventItem>(this)),
      FOverRun(std::make_unique<TCasePlanEventItem>(this)),
      FOverRunWithCounsel(std::make_unique<TCasePlanEventItem>(this)),
      FUnderRun(std::make_unique<TCasePlanEventItem>(this)),
      FUnderRunWithCounsel(std::make_unique<TCasePlanEventItem>(this)),
      FNoAttendance(std::make_unique<TCasePlanEventItem>(this)),
      FItems{FEvent.get(),   FEventWithCounsel.get(),   FOverRun.get(),     FOverRunWithCounsel.get(),
             FUnderRun.get(), FUnderRunWithCounsel.get(), FNoAttendance.get()}
{
}

TCasePlanEvents::~TCasePlanEvents() = default;

QString TCasePlanEvents::ShortDesc() const { return FShortDesc.isEmpty() ? WordInitials(FDescription) : FShortDesc; }

// Sets the rates rather than adding to them, and touches no amounts. A null set leaves the rates
// as they are.
void TCasePlanEvents::AddRates(const TEventRate* Rates)
{
    if (!Rates)
        return;
    FEvent->SetRate(Rates->Event());
    FOverRun->SetRate(Rates->OverRun());
    FUnderRun->SetRate(Rates->UnderRun());
    // Only a solicitor set has these four rates; with a counsel set the matching items keep the
    // rates they had.
    if (const auto* Solicitor = dynamic_cast<const TSolicitorEventRate*>(Rates)) {
        FEventWithCounsel->SetRate(Solicitor->EventWithCounsel());
        FOverRunWithCounsel->SetRate(Solicitor->OverRunWithCounsel());
        FUnderRunWithCounsel->SetRate(Solicitor->UnderRunWithCounsel());
        FNoAttendance->SetRate(Solicitor->NoAttendance());
    }
}

void TCasePlanEvents::AddSolicitorEvent(const TCasePlanSchItem* Line, const TSolicitorEventRate* Rates,
                                        TCPType PartType)
{
    const TProcStepEvent* E = Line ? Line->Events() : nullptr;
    if (!E || !Rates)
        return;
    // Outside a solicitor-advocate plan the windows offer the solicitor only
    // "Event", and the claims pay a with-counsel answer as the plain event:
    // the tally counts it so too.
    const TCasePlan* Plan = Line->OwningCasePlan();
    // A line with no owning plan is treated as plain too.
    const bool Plain = !(Plan && Plan->IsSolicitorAdvocate());
    const bool WithCounsel = !Plain;
    // For example, take a with-counsel event under a set paying 100.00 for an event and 80.00 for
    // one with counsel. In a solicitor-advocate plan FEventWithCounsel gains 80.00; in any other
    // plan FEvent gains 100.00.
    const struct
    {
        bool Holds;
        TCasePlanEventItem* Item;
        Currency Amount;
    } Kinds[] = {
        {E->IsSolicitorEvent() || (Plain && E->IsSolicitorWithCounselEvent()), FEvent.get(), Rates->Event()},
        {WithCounsel && E->IsSolicitorWithCounselEvent(), FEventWithCounsel.get(), Rates->EventWithCounsel()},
        {E->IsSolicitorNoAttendance(), FNoAttendance.get(), Rates->NoAttendance()},
        {E->IsSolicitorOverRun() || (Plain && E->IsSolicitorWithCounselOverRun()), FOverRun.get(), Rates->OverRun()},
        {WithCounsel && E->IsSolicitorWithCounselOverRun(), FOverRunWithCounsel.get(), Rates->OverRunWithCounsel()},
        {E->IsSolicitorUnderRun() || (Plain && E->IsSolicitorWithCounselUnderRun()), FUnderRun.get(),
         Rates->UnderRun()},
        {WithCounsel && E->IsSolicitorWithCounselUnderRun(), FUnderRunWithCounsel.get(),
         Rates->UnderRunWithCounsel()},
    };
    // The first kind that holds takes the line, so a line is counted at most once.
    for (const auto& Kind : Kinds)
        if (Kind.Holds) {
            Kind.Item->AddEvent(Kind.Amount, PartType, nullptr, QString(), Currency(), Currency());
            return;
        }
}

void TCasePlanEvents::AddJuniorEvent(const TCasePlanSchItem* Line, const TCounselEventRate* Rates, TCPType PartType,
                                     TCasePlanPart* Part, const QString& AccountNumber, TCasePlan* Plan)
{
    AddCounselEvent(TCounselKind::Junior, Line, Rates, PartType, Part, AccountNumber, Plan);
}

void TCasePlanEvents::AddLeaderEvent(const TCasePlanSchItem* Line, const TCounselEventRate* Rates, TCPType PartType,
                                     TCasePlanPart* Part, const QString& AccountNumber, TCasePlan* Plan)
{
    AddCounselEvent(TCounselKind::Leader, Line, Rates, PartType, Part, AccountNumber, Plan);
}

// Does the work for both kinds of counsel. Unlike the solicitor's tally, a missing rate set does
// not end it: no event is counted, but the travel can still reach the part.
void TCasePlanEvents::AddCounselEvent(TCounselKind Kind, const TCasePlanSchItem* Line, const TCounselEventRate* Rates,
                                      TCPType PartType, TCasePlanPart* Part, const QString& AccountNumber,
                                      TCasePlan* Plan)
{
    const TProcStepEvent* E = Line ? Line->Events() : nullptr;
    if (!E)
        return;
    const bool Junior = Kind == TCounselKind::Junior;
    const TAdvocateEvent* Advocate = Junior ? E->JuniorCounsel() : E->LeadingCounsel();
    const bool Travel = Advocate->HasTravel();
    const Currency TravelNet = Travel ? Advocate->TravelNet() : Currency();
    const Currency TravelVat = Travel ? Advocate->TravelVat() : Currency();
    if (Rates) {
        const struct
        {
            bool Holds;
            TCasePlanEventItem* Item;
            Currency Amount;
        } Kinds[] = {
            {Junior ? E->IsJuniorCounselEvent() : E->IsLeadingCounselEvent(), FEvent.get(), Rates->Event()},
            {Junior ? E->IsJuniorCounselOverRun() : E->IsLeadingCounselOverRun(), FOverRun.get(), Rates->OverRun()},
            {Junior ? E->IsJuniorCounselUnderRun() : E->IsLeadingCounselUnderRun(), FUnderRun.get(),
             Rates->UnderRun()},
        };
        for (const auto& K : Kinds)
            if (K.Holds) {
                // The item takes the travel along with the event, so travel is in the tally only
                // when one of the three kinds holds.
                K.Item->AddEvent(K.Amount, PartType, Plan, AccountNumber, TravelNet, TravelVat);
                break;
            }
    }
    // This travel goes to the part's own running totals, whether or not an event was counted
    // above. Each call adds it again, so a line should be passed once per counsel kind.
    if (!Plan || !Plan->IsCCFSEventsTemplate() || !Travel || !Part)
        return;
    if (Junior) {
        Part->SetJuniorCounselTravelEvents(Part->JuniorCounselTravelEvents() + TravelNet);
        Part->SetJuniorCounselVatTravelEvents(Part->JuniorCounselVatTravelEvents() + TravelVat);
    } else {
        Part->SetLeadingCounselTravelEvents(Part->LeadingCounselTravelEvents() + TravelNet);
        Part->SetLeadingCounselVatTravelEvents(Part->LeadingCounselVatTravelEvents() + TravelVat);
    }
}

// The one FUplift flag applies to all seven items.
void TCasePlanEvents::CalculateUpliftAndVAT(Currency VatRate)
{
    for (TCasePlanEventItem* Item : FItems)
        Item->CalculateUpliftAndVAT(FUplift, VatRate);
}

// Merges the figures only; this tally keeps its own descriptions, rates and uplift flag.
void TCasePlanEvents::AddValues(const TCasePlanEvents& Other)
{
    for (int i = 0; i < 7; ++i)
        FItems[i]->AddValues(*Other.FItems[i]);
}

// Adds to the caller's totals without clearing them, so several tallies can be gathered into the
// same pair. The uplifts come from CalculateUpliftAndVAT, which must have run first.
void TCasePlanEvents::AddUpliftValues(Currency& NetTotal, Currency& VatTotal) const
{
    for (const TCasePlanEventItem* Item : FItems) {
        NetTotal += Item->NetUplift();
        VatTotal += Item->VATUplift();
    }
}

int32_t TCasePlanEvents::ActualItems() const
{
    int32_t Sum = 0;
    for (const TCasePlanEventItem* Item : FItems)
        Sum = TallyAddCount(Sum, Item->ActualItems());
    return Sum;
}

int32_t TCasePlanEvents::AnticipatedItems() const
{
    int32_t Sum = 0;
    for (const TCasePlanEventItem* Item : FItems)
        Sum = TallyAddCount(Sum, Item->AnticipatedItems());
    return Sum;
}

// Leaves out the uplift, which is collected through AddUpliftValues.
Currency TCasePlanEvents::NetAmount() const
{
    Currency Sum;
    for (const TCasePlanEventItem* Item : FItems)
        Sum += Item->NetAmount();
    return Sum;
}

// Covers the VAT on the net amounts only; neither uplift VAT nor travel VAT is in it.
Currency TCasePlanEvents::VATAmount() const
{
    Currency Sum;
    for (const TCasePlanEventItem* Item : FItems)
        Sum += Item->VATAmount();
    return Sum;
}

Currency TCasePlanEvents::TravelNet() const
{
    Currency Sum;
    for (const TCasePlanEventItem* Item : FItems)
        Sum += Item->TravelNet();
    return Sum;
}

// Travel VAT is summed from the advocates' own figures and is not worked out from the VAT rate.
Currency TCasePlanEvents::TravelVAT() const
{
    Currency Sum;
    for (const TCasePlanEventItem* Item : FItems)
        Sum += Item->TravelVAT();
    return Sum;
}
