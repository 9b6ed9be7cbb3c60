/*
 * Holds one phase of a costs budget as a grid row: entered figures, calculated figures, and the
 * texts, percentages and colours derived from both. A calculation starts with InitialiseCalc,
 * which empties FCalc and the results, and ends with Calculate, which has FCalc deliver them;
 * Total and the percentages then read those fields. Edits arrive through SaveCellData and the
 * setters, which guard phase 0 and notify the bill or the windows, whereas copying, merging and
 * loading write most fields directly. The windows are reached through BudgetUI, which falls back
 * to a service that does nothing. Each phase also owns its supporting documentation settings, and
 * two helpers keep budget and J-Code default phases in step.
 */
#include "core/bill/budgetphase.h"

#include "core/framework/cells.h"
#include "core/framework/karvell.h"
#include "core/framework/krstream.h"
#include "core/framework/moneyhelpers.h"
#include "core/framework/texthelpers.h"
#include "core/framework/timeentry.h"
#include "core/framework/transfer.h"
#include "core/model/workhub.h"
#include "reference/codetables/phasetaskactivity.h"

#include <atomic>
#include <cmath>

namespace kr {
// The identifiers have gaps, so one cannot be used as an index into the table. Identifier 0 is
// special: the phase setters refuse it a budget, an offer, assumptions and a discussion.
const StandardBudgetPhase StandardBudgetPhases[11] = {
    {0, "Unassigned or Solicitor/Client costs"},
    {20, "Pre-action costs"},
    {30, "Issue / statements of case"},
    {50, "CMC"},
    {70, "Disclosure"},
    {80, "Witness Statements"},
    {90, "Expert Reports"},
    {100, "PTR"},
    {110, "Trial Preparation"},
    {120, "Trial"},
    {130, "ADR / Settlement discussions"},
};
} // namespace kr

TBudgetPhaseBill::~TBudgetPhaseBill() = default;
TBudgetPhaseHolder::~TBudgetPhaseHolder() = default;

// The costs-budget windows

TBudgetUIService::TBudgetUIService() = default;
TBudgetUIService::~TBudgetUIService() = default;
// These defaults ignore each notice and answer both questions with no, so callers need not check
// whether any windows exist.
void TBudgetUIService::UpdateCostsBudgetSettings() {}
void TBudgetUIService::CostsBudgetPhasesChanged() {}
void TBudgetUIService::CostsBudgetWorkTypeChanged() {}
void TBudgetUIService::UpdatePartyDetails() {}
bool TBudgetUIService::CostsBudgetWindowOpen() const { return false; }
bool TBudgetUIService::BudgetCalcRunning() const { return false; }

namespace {
TBudgetUIService& HeadlessBudgetUI()
{
    // Created on first use, which the language makes thread-safe, and kept until the program ends.
    static TBudgetUIService Headless;
    return Headless;
}
// Null means that no service is installed. The pointer does not own its target, so an installed
// service must live until it is replaced.
std::atomic<TBudgetUIService*> InstalledBudgetUI{nullptr};

// A ratio as a whole percentage: times 100, to the nearest, ties to even.
int32_t BudgetPhasePercentage(Currency Part, Currency Whole)
{
    // 25 of 200 is 12.5 and becomes 12, while 75 of 200 is 37.5 and becomes 38. Whole must not be
    // zero; the callers test for that first.
    return static_cast<int32_t>(std::nearbyint(Part / Whole * 100.0));
}

QString BudgetPhasePercentageText(int32_t Percentage, Currency Budget)
{
    // A negative budget is treated as no budget, matching the percentage methods, which return 0
    // for it.
    if (Budget <= Currency())
        return QStringLiteral("No budget set");
    return QString::number(Percentage) + QStringLiteral("% of phase budget");
}

// Identifier 25 was the settlement phase before it became 130.
int32_t BudgetPhaseCurrentID(int32_t ID) { return ID == 25 ? 130 : ID; }
} // namespace

TBudgetUIService* TBudgetUIAccess::operator->() const
{
    // Loaded afresh on each use, so a newly installed service takes effect from the next call.
    TBudgetUIService* Service = InstalledBudgetUI.load(std::memory_order_acquire);
    return Service ? Service : &HeadlessBudgetUI();
}

// Returns the service that was installed before, so the caller can put it back later. Passing null
// returns to the do-nothing service.
TBudgetUIService* InstallBudgetUIService(TBudgetUIService* Service)
{
    TBudgetUIService* Previous = InstalledBudgetUI.exchange(Service, std::memory_order_acq_rel);
    // The fallback is reported as null, so a caller restoring the result does not install it as if
    // it were a real service.
    return Previous == &HeadlessBudgetUI() ? nullptr : Previous;
}

// TCBSupportingDocumentation

const TkrClassInfo& TCBSupportingDocumentation::StaticClass()
{
    return kr::ClassInfoFor<TCBSupportingDocumentation, TKRPersistent>("TCBSupportingDocumentation");
}
const TkrClassInfo& TCBSupportingDocumentation::ClassType() const { return StaticClass(); }

TCBSupportingDocumentation::TCBSupportingDocumentation(TGridObject* aParent) : TKRPersistent(aParent) {}

// Folds the grouping and its switches into one kind. Activities matter only for the task grouping
// and parties only for location: tasks with activities and items give csdTaskActivityItem, and the
// parties switch is ignored there. Any other grouping gives csdItemOnly.
TCBSupportingDocumentationType TCBSupportingDocumentation::DocType() const
{
    if (FProfitGrouping == sdgTask) {
        if (FProfitActivities)
            return FProfitItems ? csdTaskActivityItem : csdTaskActivity;
        return FProfitItems ? csdTaskItem : csdTask;
    }
    if (FProfitGrouping == sdgLocation) {
        if (FProfitParties)
            return FProfitItems ? csdLocationPartyItem : csdLocationParty;
        return FProfitItems ? csdLocationItem : csdLocation;
    }
    return csdItemOnly;
}

// Disbursements have no location form, so every grouping other than task comes out as csdItemOnly.
TCBSupportingDocumentationType TCBSupportingDocumentation::DisbType() const
{
    if (FDisbsGrouping != sdgTask)
        return csdItemOnly;
    if (FDisbsActivities)
        return FDisbsItems ? csdTaskActivityItem : csdTaskActivity;
    return FDisbsItems ? csdTaskItem : csdTask;
}

// A source of another class contributes what the base copies and nothing more. The values go
// through the setters, unlike in TCostsBudgetPhase::Assign.
void TCBSupportingDocumentation::Assign(const TGridItem* Source)
{
    TKRPersistent::Assign(Source);
    const auto* Other = dynamic_cast<const TCBSupportingDocumentation*>(Source);
    if (!Other)
        return;
    SetEnabled(Other->FEnabled);
    SetIncurred(Other->FIncurred);
    SetAnticipated(Other->FAnticipated);
    SetProfitGrouping(Other->FProfitGrouping);
    SetDisbsGrouping(Other->FDisbsGrouping);
    SetSuppressDisbs(Other->FSuppressDisbs);
    SetDisbsEnabled(Other->FDisbsEnabled);
    SetProfitItems(Other->FProfitItems);
    SetProfitAmounts(Other->FProfitAmounts);
    SetDisbsItems(Other->FDisbsItems);
    SetProfitActivities(Other->FProfitActivities);
    SetDisbsActivities(Other->FDisbsActivities);
    SetProfitParties(Other->FProfitParties);
}

// Combines two sets of settings so that a switch which is on in either one ends up on.
void TCBSupportingDocumentation::Merge(TGridItem* Ob)
{
    TKRPersistent::Merge(Ob);
    const auto* Other = dynamic_cast<const TCBSupportingDocumentation*>(Ob);
    if (!Other)
        return;
    // A grouping comes with its switch, and only while the switch is off.
    if (!FEnabled) {
        // If this side is off and the other is on by location, both values are taken. If this side
        // is on by task, the other's grouping is ignored.
        SetEnabled(Other->FEnabled);
        SetProfitGrouping(Other->FProfitGrouping);
    }
    if (!FDisbsEnabled) {
        SetDisbsEnabled(Other->FDisbsEnabled);
        SetDisbsGrouping(Other->FDisbsGrouping);
    }
    // Take can turn a switch on but not off, and it writes only when the field is still false.
    auto Take = [this](bool& Field, bool Value) {
        if (!Field)
            SetField(Field, Value);
    };
    Take(FIncurred, Other->FIncurred);
    Take(FAnticipated, Other->FAnticipated);
    Take(FSuppressDisbs, Other->FSuppressDisbs);
    Take(FProfitItems, Other->FProfitItems);
    Take(FProfitAmounts, Other->FProfitAmounts);
    Take(FDisbsItems, Other->FDisbsItems);
    Take(FProfitActivities, Other->FProfitActivities);
    Take(FDisbsActivities, Other->FDisbsActivities);
    Take(FProfitParties, Other->FProfitParties);
}

// One routine serves both directions, with ToXML deciding whether the fields are written or
// filled. The element names are the file format, so changing one would stop existing files from
// matching.
void TCBSupportingDocumentation::XMLTransfer(bool ToXML, TXmlNode Node)
{
    TKRPersistent::XMLTransfer(ToXML, Node);
    TransferBoolean(ToXML, Node, "Enabled", FEnabled, false);
    TransferBoolean(ToXML, Node, "Incurred", FIncurred, false);
    TransferBoolean(ToXML, Node, "Anticipated", FAnticipated, false);
    TransferByte(ToXML, Node, "ProfitGrouping", FProfitGrouping);
    TransferByte(ToXML, Node, "DisbsGrouping", FDisbsGrouping);
    TransferBoolean(ToXML, Node, "SuppressDisbs", FSuppressDisbs, false);
    TransferBoolean(ToXML, Node, "DisbsEnabled", FDisbsEnabled, false);
    TransferBoolean(ToXML, Node, "ProfitItems", FProfitItems, false);
    TransferBoolean(ToXML, Node, "DisbsItems", FDisbsItems, false);
    TransferBoolean(ToXML, Node, "ProfitActivities", FProfitActivities, false);
    TransferBoolean(ToXML, Node, "DisbsActivities", FDisbsActivities, false);
    TransferBoolean(ToXML, Node, "ProfitParties", FProfitParties, false);
    // Exchanged only from version 213 on; below that the field keeps the value it has.
    if (UI->StreamingVersion() >= 213)
        TransferBoolean(ToXML, Node, "ProfitAmounts", FProfitAmounts, false);
}

// The stream has no field names, so the reads must follow the stored order exactly. Below version
// 146 nothing was stored here and the fields keep their values.
void TCBSupportingDocumentation::LoadFromStream(kr::ByteStream& FS, uint16_t Version)
{
    TKRPersistent::LoadFromStream(FS, Version);
    if (Version < 146)
        return;
    FEnabled = StreamReadBoolean(FS);
    FIncurred = StreamReadBoolean(FS);
    FAnticipated = StreamReadBoolean(FS);
    // Present in the stream from version 146 on, so it must be read even for version 180 and
    // later, where its value is not used; skipping it would shift all later reads.
    const int32_t Kind = StreamReadInteger(FS);
    if (Version < 180) {
        // The one kind of older files: the profit grouping with its items,
        // activities and parties.
        struct OldKind
        {
            TCBSupportingDocumentationGrouping Grouping;
            bool Activities;
            bool Items;
            bool Parties;
        };
        // The position in this table is the stored number, so the rows must not be reordered. Kind
        // 6 gives the location grouping with items and parties.
        static const OldKind Kinds[] = {
            {sdgTask, true, true, false},      {sdgTask, true, false, false},
            {sdgTask, false, true, false},     {sdgTask, false, false, false},
            {sdgLocation, false, true, false}, {sdgLocation, false, false, false},
            {sdgLocation, false, true, true},  {sdgLocation, false, false, true},
        };
        // A number outside 0 to 7 leaves the profit settings as they were.
        if (Kind >= 0 && Kind < 8) {
            const OldKind& K = Kinds[Kind];
            FProfitGrouping = K.Grouping;
            FProfitItems = K.Items;
            // Only the switch that belongs to the grouping is written; the other keeps its value.
            if (K.Grouping == sdgTask)
                FProfitActivities = K.Activities;
            else
                FProfitParties = K.Parties;
        }
        // These files hold nothing more for this object, so reading on would consume data
        // belonging to the next one.
        return;
    }
    // Only the low byte of the stored integer is used: 257 would be read as 1.
    FProfitGrouping = static_cast<TCBSupportingDocumentationGrouping>(StreamReadInteger(FS) & 0xFF);
    FDisbsGrouping = static_cast<TCBSupportingDocumentationGrouping>(StreamReadInteger(FS) & 0xFF);
    FSuppressDisbs = StreamReadBoolean(FS);
    FDisbsEnabled = StreamReadBoolean(FS);
    FProfitItems = StreamReadBoolean(FS);
    FDisbsItems = StreamReadBoolean(FS);
    FProfitActivities = StreamReadBoolean(FS);
    FDisbsActivities = StreamReadBoolean(FS);
    FProfitParties = StreamReadBoolean(FS);
}

// TCostsBudgetPhase

const TkrClassInfo& TCostsBudgetPhase::StaticClass()
{
    return kr::ClassInfoFor<TCostsBudgetPhase, TkrListItem>("TCostsBudgetPhase");
}
const TkrClassInfo& TCostsBudgetPhase::ClassType() const { return StaticClass(); }

TCostsBudgetPhase::TCostsBudgetPhase(TGridObject* aParent)
    : TkrListItem(aParent), FCalc(std::make_unique<TCBCalc>()),
      FSupportingDocumentation(std::make_unique<TCBSupportingDocumentation>(this))
{
    // A phase created inside a bill asks it for the next identifier and name. Without a bill both
    // keep their initial values.
    if (const TBudgetPhaseBill* B = Bill())
        B->NextPhaseID(FPhaseID, FPhaseName);
    InitialiseValues();
}

// The tag selects this constructor, which takes the identifier and name as given instead of asking
// the bill, and marks the phase as standard.
TCostsBudgetPhase::TCostsBudgetPhase(StandardTag, int32_t ID, const QString& Name, TGridObject* aParent)
    : TkrListItem(aParent), FPhaseName(Name), FPhaseID(ID), FCalc(std::make_unique<TCBCalc>()),
      FSupportingDocumentation(std::make_unique<TCBSupportingDocumentation>(this)), FPhaseType(bptStandard)
{
    InitialiseValues();
}

TCostsBudgetPhase::~TCostsBudgetPhase()
{
    // Released while the phase is still whole, since the documentation was created with this phase
    // as its parent.
    FSupportingDocumentation.reset();
    FCalc.reset();
}

std::unique_ptr<TCostsBudgetPhase> TCostsBudgetPhase::CreateStandardPhase(int32_t ID, const QString& Name,
                                                                          TGridObject* aParent)
{
    return std::unique_ptr<TCostsBudgetPhase>(new TCostsBudgetPhase(StandardTag{}, ID, Name, aParent));
}

// Searches up the owners for the bill. The result is null for a phase outside a bill, so each
// caller tests it.
TBudgetPhaseBill* TCostsBudgetPhase::Bill() const
{
    return dynamic_cast<TBudgetPhaseBill*>(const_cast<TCostsBudgetPhase*>(this)->FindOwner(u"TBill"));
}

// Zeroes the entered figures. The texts, the identifier and the calculated results are left alone;
// InitialiseCalc clears the last of these.
void TCostsBudgetPhase::InitialiseValues()
{
    FBudget = Currency();
    FPrevInc = Currency();
    FPrevAnt = Currency();
    FOSAnticipatedProfit = Currency();
    FOSIncurredProfit = Currency();
    FOSAnticipatedNonCounselDisbs = Currency();
    FOSIncurredNonCounselDisbs = Currency();
    FOSAnticipatedCounsel = Currency();
    FOSIncurredCounsel = Currency();
    FOSAnticipatedTime = 0;
    FVariationOffer = Currency();
    FOffered = Currency();
    FOfferedProfit = Currency();
    FOfferedCounsel = Currency();
    FOfferedNonCounselDisbs = Currency();
}

// Must come before a new calculation, or amounts already held in FCalc would still be there when
// Calculate runs.
void TCostsBudgetPhase::InitialiseCalc()
{
    FCalc->Clear();
    FIncurred = Currency();
    FAnticipated = Currency();
    FVariation = Currency();
}

// Until this has run, the three fields are still the zeros from InitialiseCalc, and Total then
// shows only the FOS amounts.
void TCostsBudgetPhase::Calculate() { FCalc->Calculate(FIncurred, FAnticipated, FVariation); }

// Setters

void TCostsBudgetPhase::SetPhaseName(const QString& Value)
{
    // Shorthand is expanded only in the name of a removable phase; other names are stored exactly
    // as passed.
    const QString Text = Removeable() ? Karvell->ExpandString(Value, this) : Value;
    // The windows are told only when the name really changed.
    if (SetField(FPhaseName, Text, cgcPhaseName))
        BudgetUI->UpdateCostsBudgetSettings();
}

void TCostsBudgetPhase::SetPhaseType(TBudgetPhaseType Value)
{
    // A phase cannot be made standard by an edit. That type comes from the tagged constructor,
    // from a copy or from loading.
    if (Value != bptStandard)
        SetField(FPhaseType, Value, cgcProperties);
}

void TCostsBudgetPhase::SetBudget(Currency Value)
{
    if (FPhaseID == 0) {
        // Forced to 0, with no cell to refresh.
        if (!FBudget.IsZero()) {
            // The calculation is stopped before the direct write so that it does not work with a
            // figure that is being changed.
            UI->StopCalcThread();
            FBudget = Currency();
        }
        return;
    }
    if (!SetField(FBudget, Value, cgcBudgetAmount))
        return;
    // The bill hears only of a real change, so entering the same budget again triggers nothing.
    if (TBudgetPhaseBill* B = Bill())
        B->PhaseBudgetChanged();
}

QString TCostsBudgetPhase::Assumptions() const
{
    // The unassigned phase shows "n/a" whatever the field holds, and the setter below refuses to
    // fill it.
    return FPhaseID == 0 ? QStringLiteral("n/a") : FAssumptions;
}

void TCostsBudgetPhase::SetAssumptions(const QString& Value)
{
    if (FPhaseID != 0)
        SetField(FAssumptions, Karvell->ExpandString(Value, this), cgcAssumptions);
}

QString TCostsBudgetPhase::Discussion() const { return FPhaseID == 0 ? QString() : FDiscussion; }

void TCostsBudgetPhase::SetDiscussion(const QString& Value)
{
    if (FPhaseID != 0)
        SetField(FDiscussion, Value, cgcBudgetDiscussion);
}

// The separate offers win over the single figure: 100 for profit and 50 for counsel give 150 even
// if FOffered is 120. Only when the three add up to zero is FOffered used.
Currency TCostsBudgetPhase::Offered() const
{
    const Currency Combined = CombinedOffered();
    return Combined.IsZero() ? FOffered : Combined;
}

void TCostsBudgetPhase::SetOffered(Currency Value)
{
    // For the unassigned phase any value is stored as zero, which also clears an amount left there
    // before.
    SetField(FOffered, FPhaseID == 0 ? Currency() : Value, cgcBudgetOffered);
}

void TCostsBudgetPhase::SetOfferedProfit(Currency Value)
{
    if (SetField(FOfferedProfit, FPhaseID == 0 ? Currency() : Value, cgcBudgetOfferedProfit))
        FieldUpdated(cgcBudgetOffered);
}

void TCostsBudgetPhase::SetOfferedNonCounselDisbs(Currency Value)
{
    if (SetField(FOfferedNonCounselDisbs, FPhaseID == 0 ? Currency() : Value, cgcBudgetOfferedNonCounselDisbs))
        FieldUpdated(cgcBudgetOffered);
}

void TCostsBudgetPhase::SetOfferedCounsel(Currency Value)
{
    if (SetField(FOfferedCounsel, FPhaseID == 0 ? Currency() : Value, cgcBudgetOfferedCounsel))
        FieldUpdated(cgcBudgetOffered);
}

void TCostsBudgetPhase::SetBudgetStr(const QString& Value) { SetBudget(StrToMoney(Value)); }
void TCostsBudgetPhase::SetOfferedStr(const QString& Value) { SetOffered(StrToMoney(Value)); }

QString TCostsBudgetPhase::OSAnticipatedTimeStr() const { return MinutesToHMM(FOSAnticipatedTime); }

void TCostsBudgetPhase::SetOSAnticipatedTimeStr(const QString& Value)
{
    SetOSAnticipatedTime(StrToUnits(Value, true));
}

// Derived figures

Currency TCostsBudgetPhase::Total() const
{
    // Adds the three calculated results and the six outstanding amounts. The budget, the offers
    // and the previously stored figures are not part of it.
    return FIncurred + FAnticipated + FVariation + FOSIncurredCounsel + FOSIncurredNonCounselDisbs +
           FOSIncurredProfit + FOSAnticipatedCounsel + FOSAnticipatedNonCounselDisbs + FOSAnticipatedProfit;
}

// What the phase has gained since the figures were stored. With 500 incurred and 300 anticipated
// now, against 400 and 250 before, the result is 150. It can be negative, and it is zero without a
// budget or a stored anticipated amount.
Currency TCostsBudgetPhase::NewCosts() const
{
    if (FBudget <= Currency() || FPrevAnt <= Currency())
        return Currency();
    return FIncurred + FAnticipated - FPrevInc - FPrevAnt;
}

Currency TCostsBudgetPhase::CombinedOffered() const
{
    return FOfferedProfit + FOfferedNonCounselDisbs + FOfferedCounsel;
}

int32_t TCostsBudgetPhase::BillPhaseCode() const
{
    // Starts at 0 so that the result is defined even if the lookup sets nothing. The task it also
    // supplies is not needed here.
    int32_t Phase = 0;
    QString Task;
    kr::CBPhaseToBillPhaseTask(FPhaseID, Phase, Task);
    return Phase;
}

int32_t TCostsBudgetPhase::IncurredBudgetPercentage() const
{
    // The test keeps a zero budget out of the division and gives 0 for a negative one.
    return FBudget <= Currency() ? 0 : BudgetPhasePercentage(FIncurred, FBudget);
}

int32_t TCostsBudgetPhase::AnticipatedBudgetPercentage() const
{
    return FBudget <= Currency() ? 0 : BudgetPhasePercentage(FAnticipated, FBudget);
}

int32_t TCostsBudgetPhase::TotalBudgetPercentage() const
{
    return FBudget <= Currency() ? 0 : BudgetPhasePercentage(Total(), FBudget);
}

// Compares what was incurred since the stored figures with the fall in anticipated costs. If
// incurred rose from 100 to 150 while anticipated fell from 200 to 150, that is 50 of 50, or 100%.
// Equal anticipated amounts would divide by zero, so they give 0.
int32_t TCostsBudgetPhase::IncurredAnticipatedPercentage() const
{
    if (FPrevAnt.IsZero() || FPrevAnt == FAnticipated)
        return 0;
    return BudgetPhasePercentage(FIncurred - FPrevInc, FPrevAnt - FAnticipated);
}

QString TCostsBudgetPhase::IncurredBudgetPercentageStr() const
{
    return BudgetPhasePercentageText(IncurredBudgetPercentage(), FBudget);
}

QString TCostsBudgetPhase::AnticipatedBudgetPercentageStr() const
{
    return BudgetPhasePercentageText(AnticipatedBudgetPercentage(), FBudget);
}

QString TCostsBudgetPhase::TotalBudgetPercentageStr() const
{
    return BudgetPhasePercentageText(TotalBudgetPercentage(), FBudget);
}

QString TCostsBudgetPhase::BudgetPercentageStr() const
{
    // When the bill counts all costs the total is measured against the budget, otherwise the
    // anticipated costs alone; a phase without a bill uses the latter.
    const TBudgetPhaseBill* B = Bill();
    return B && B->BudgetCalcMode() == bcmAllCosts ? TotalBudgetPercentageStr() : AnticipatedBudgetPercentageStr();
}

// Separates the cases that the number alone would show as 0: no stored amount and no change in it.
// A missing budget is reported first, although the percentage itself does not look at the budget.
QString TCostsBudgetPhase::IncurredAnticipatedPercentageStr() const
{
    if (FBudget <= Currency())
        return QStringLiteral("No budget set");
    if (FPrevAnt.IsZero())
        return QStringLiteral("No previously stored anticipated costs on which to base the calculation");
    if (FPrevAnt == FAnticipated)
        return QStringLiteral("Previously stored anticipated costs are the same as the current anticipated costs");
    return QString::number(IncurredAnticipatedPercentage()) + QStringLiteral("% of previously anticipated costs");
}

uint32_t TCostsBudgetPhase::IncurredBudgetColour() const { return BudgetUsageColour(IncurredBudgetPercentage()); }

uint32_t TCostsBudgetPhase::AnticipatedBudgetColour() const
{
    // Without a budget the percentage is 0, which would be coloured like an unused budget.
    // Anticipated costs with nothing set aside for them are therefore coloured as 200% used.
    if (FBudget.IsZero() && FAnticipated > Currency())
        return BudgetUsageColour(200);
    return BudgetUsageColour(AnticipatedBudgetPercentage());
}

uint32_t TCostsBudgetPhase::TotalBudgetColour() const
{
    // The same rule for the total: any positive total against a zero budget takes the colour of
    // 200%.
    if (FBudget.IsZero() && Total() > Currency())
        return BudgetUsageColour(200);
    return BudgetUsageColour(TotalBudgetPercentage());
}

uint32_t TCostsBudgetPhase::BudgetPercentageColour() const
{
    // Makes the same choice as BudgetPercentageStr, so the text and its colour are based on the
    // same figure.
    const TBudgetPhaseBill* B = Bill();
    return BudgetUsageColour(B && B->BudgetCalcMode() == bcmAllCosts ? TotalBudgetPercentage()
                                                                     : AnticipatedBudgetPercentage());
}

uint32_t TCostsBudgetPhase::IncurredAnticipatedColour() const
{
    return BudgetVarianceColour(IncurredAnticipatedPercentage());
}

// Row protocol

Currency* TCostsBudgetPhase::MoneyField(int ColType)
{
    // Maps a column to the amount stored for it, or null if the column is not a plain amount.
    // Writing through the pointer would bypass the setters and their rules for phase 0, so
    // SaveCellData does not use it.
    switch (ColType) {
    case cgcPrevInc: return &FPrevInc;
    case cgcPrevAnt: return &FPrevAnt;
    case cgcOSIncurredNonCounselDisbs: return &FOSIncurredNonCounselDisbs;
    case cgcOSIncurredProfit: return &FOSIncurredProfit;
    case cgcOSIncurredCounsel: return &FOSIncurredCounsel;
    case cgcOSAnticipatedNonCounselDisbs: return &FOSAnticipatedNonCounselDisbs;
    case cgcOSAnticipatedProfit: return &FOSAnticipatedProfit;
    case cgcOSAnticipatedCounsel: return &FOSAnticipatedCounsel;
    case cgcBudgetOfferedProfit: return &FOfferedProfit;
    case cgcBudgetOfferedNonCounselDisbs: return &FOfferedNonCounselDisbs;
    case cgcBudgetOfferedCounsel: return &FOfferedCounsel;
    case cgcBudgetVariationOffer: return &FVariationOffer;
    default: return nullptr;
    }
}

QString TCostsBudgetPhase::DataString(int ColType, bool IsActive, bool Raw)
{
    switch (ColType) {
    case cgcPhaseName: return FPhaseName;
    case cgcAssumptions: return Assumptions();
    case cgcBudgetAmount: return BudgetStr();
    case cgcIncurredAmount: return IncurredStr();
    case cgcAnticipatedAmount: return AnticipatedStr();
    case cgcTotalAmount: return TotalStr();
    case cgcNewCosts: return NewCostsStr();
    case cgcOSAnticipatedTime: return OSAnticipatedTimeStr();
    case cgcBudgetOffered: return OfferedStr();
    case cgcBudgetDiscussion: return Discussion();
    case cgcBudgetVariationAmount: return VariationStr();
    case cgcBudgetVariationExplanation: return FVariationExplanation;
    case cgcBudgetVariationOfferComments: return FVariationOfferComments;
    default: break;
    }
    // Comes after the switch, so the columns with a text of their own are settled first and the
    // remaining amounts share one format.
    if (const Currency* Field = MoneyField(ColType))
        return Field->ToFixedText(2);
    // The exported item's answer (work-item columns do not apply).
    return TKRExport::DataString(ColType, IsActive, Raw);
}

// Each value goes through its setter, which applies the phase 0 rules and the refreshes.
// Calculated columns such as cgcTotalAmount have no case and fall to the base class.
void TCostsBudgetPhase::SaveCellData(int ColType, const QString& Value)
{
    switch (ColType) {
    case cgcPhaseName: SetPhaseName(Value); return;
    case cgcAssumptions: SetAssumptions(Value); return;
    case cgcBudgetAmount: SetBudgetStr(Value); return;
    case cgcPrevInc: SetPrevInc(StrToMoney(Value)); return;
    case cgcPrevAnt: SetPrevAnt(StrToMoney(Value)); return;
    case cgcOSIncurredNonCounselDisbs: SetOSIncurredNonCounselDisbs(StrToMoney(Value)); return;
    case cgcOSIncurredProfit: SetOSIncurredProfit(StrToMoney(Value)); return;
    case cgcOSIncurredCounsel: SetOSIncurredCounsel(StrToMoney(Value)); return;
    case cgcOSAnticipatedNonCounselDisbs: SetOSAnticipatedNonCounselDisbs(StrToMoney(Value)); return;
    case cgcOSAnticipatedProfit: SetOSAnticipatedProfit(StrToMoney(Value)); return;
    case cgcOSAnticipatedCounsel: SetOSAnticipatedCounsel(StrToMoney(Value)); return;
    case cgcOSAnticipatedTime: SetOSAnticipatedTimeStr(Value); return;
    case cgcBudgetOffered: SetOfferedStr(Value); return;
    case cgcBudgetOfferedProfit: SetOfferedProfit(StrToMoney(Value)); return;
    case cgcBudgetOfferedNonCounselDisbs: SetOfferedNonCounselDisbs(StrToMoney(Value)); return;
    case cgcBudgetOfferedCounsel: SetOfferedCounsel(StrToMoney(Value)); return;
    case cgcBudgetDiscussion: SetDiscussion(Value); return;
    case cgcBudgetVariationExplanation: SetVariationExplanation(Value); return;
    case cgcBudgetVariationOfferComments: SetVariationOfferComments(Value); return;
    case cgcBudgetVariationOffer: SetVariationOffer(StrToMoney(Value)); return;
    default: TGridRowItem::SaveCellData(ColType, Value); return;
    }
}

void TCostsBudgetPhase::PropertyIndices(TPropertyIndexArray& ImageArray)
{
    TkrRecordedItem::PropertyIndices(ImageArray);
    // A standard phase adds no icon of its own.
    switch (FPhaseType) {
    case bptAdditional: ImageArray.append(77); break;
    case bptInterimApp: ImageArray.append(64); break;
    case bptContingent: ImageArray.append(78); break;
    default: break;
    }
}

void TCostsBudgetPhase::ScanStr()
{
    TkrListItem::ScanStr();
    // The name takes part in the scan only when the phase is removable, the same condition that
    // governs expansion in SetPhaseName.
    if (Removeable())
        UI->ScanStrGridItem(this, cgcPhaseName);
    UI->ScanStrGridItem(this, cgcAssumptions);
    UI->ScanStrGridItem(this, cgcBudgetDiscussion);
    UI->ScanStrGridItem(this, cgcBudgetVariationExplanation);
    UI->ScanStrGridItem(this, cgcBudgetVariationOfferComments);
}

void TCostsBudgetPhase::FindReplace(const QString& Find, const QString& Replace, TFindReplaceOptions& Options)
{
    if (Options.Aborting)
        return;
    TkrListItem::FindReplace(Find, Replace, Options);
    // Replaces in a copy and stores it only if it differs, so a field without a match is not
    // marked as edited.
    auto ReplaceIn = [&](QString& Field, TkrGridCol Col) {
        QString Text = Field;
        ReplaceWithOptions(Text, Find, Replace, Options);
        if (Text != Field)
            SetField(Field, Text, Col);
    };
    ReplaceIn(FAssumptions, cgcAssumptions);
    ReplaceIn(FVariationExplanation, cgcBudgetVariationExplanation);
    ReplaceIn(FVariationOfferComments, cgcBudgetVariationOfferComments);
}

// Copying

void TCostsBudgetPhase::Assign(const TGridItem* Source)
{
    // The base part is copied even when the source turns out not to be a budget phase.
    TkrListItem::Assign(Source);
    const auto* Other = dynamic_cast<const TCostsBudgetPhase*>(Source);
    if (!Other)
        return;
    // Written directly: the setters' guards (no standard type, nothing on
    // the unassigned phase) are for edits, not for a copy.
    UI->StopCalcThread();
    FPhaseName = Other->FPhaseName;
    FPhaseID = Other->FPhaseID;
    FBudget = Other->FBudget;
    FAssumptions = Other->FAssumptions;
    FPrevAnt = Other->FPrevAnt;
    FPrevInc = Other->FPrevInc;
    // The settings are copied into this phase's own object, so the two phases do not share one and
    // its parent stays this phase.
    FSupportingDocumentation->Assign(Other->FSupportingDocumentation.get());
    FOSAnticipatedTime = Other->FOSAnticipatedTime;
    FOSAnticipatedProfit = Other->FOSAnticipatedProfit;
    FOSIncurredProfit = Other->FOSIncurredProfit;
    FOSAnticipatedNonCounselDisbs = Other->FOSAnticipatedNonCounselDisbs;
    FOSIncurredNonCounselDisbs = Other->FOSIncurredNonCounselDisbs;
    FOSAnticipatedCounsel = Other->FOSAnticipatedCounsel;
    FOSIncurredCounsel = Other->FOSIncurredCounsel;
    FOffered = Other->FOffered;
    FOfferedProfit = Other->FOfferedProfit;
    FOfferedNonCounselDisbs = Other->FOfferedNonCounselDisbs;
    FOfferedCounsel = Other->FOfferedCounsel;
    FDiscussion = Other->FDiscussion;
    FVariationExplanation = Other->FVariationExplanation;
    FVariationOffer = Other->FVariationOffer;
    FVariationOfferComments = Other->FVariationOfferComments;
    FPhaseType = Other->FPhaseType;
    // Reported once at the end, after every field is in place, because the direct writes give no
    // notice themselves.
    DataChanged();
}

// Adds the other phase into this one: texts are joined and amounts summed, so budgets of 1000 and
// 500 become 1500. The identifier and type of this phase stay as they are.
void TCostsBudgetPhase::Merge(TGridItem* Ob)
{
    TkrListItem::Merge(Ob);
    const auto* Other = dynamic_cast<const TCostsBudgetPhase*>(Ob);
    if (!Other)
        return;
    UI->StopCalcThread();
    AppendPhrase(FPhaseName, Other->FPhaseName, psBackslash);
    AppendPhrase(FAssumptions, Other->FAssumptions, psSentence);
    AppendPhrase(FDiscussion, Other->FDiscussion, psSentence);
    AppendPhrase(FVariationExplanation, Other->FVariationExplanation, psSentence);
    AppendPhrase(FVariationOfferComments, Other->FVariationOfferComments, psSentence);
    FBudget += Other->FBudget;
    // The calculated results are added too, so the merged figures agree before the next
    // calculation runs.
    FAnticipated += Other->FAnticipated;
    FIncurred += Other->FIncurred;
    FPrevInc += Other->FPrevInc;
    FPrevAnt += Other->FPrevAnt;
    FOSAnticipatedTime += Other->FOSAnticipatedTime;
    FOSAnticipatedProfit += Other->FOSAnticipatedProfit;
    FOSIncurredProfit += Other->FOSIncurredProfit;
    FOSAnticipatedNonCounselDisbs += Other->FOSAnticipatedNonCounselDisbs;
    FOSIncurredNonCounselDisbs += Other->FOSIncurredNonCounselDisbs;
    FOSAnticipatedCounsel += Other->FOSAnticipatedCounsel;
    FOSIncurredCounsel += Other->FOSIncurredCounsel;
    FOffered += Other->FOffered;
    FOfferedProfit += Other->FOfferedProfit;
    FOfferedCounsel += Other->FOfferedCounsel;
    FOfferedNonCounselDisbs += Other->FOfferedNonCounselDisbs;
    FVariationOffer += Other->FVariationOffer;
    FSupportingDocumentation->Merge(Other->FSupportingDocumentation.get());
    DataChanged();
}

// Persistence

void TCostsBudgetPhase::XMLTransfer(bool ToXML, TXmlNode Node)
{
    TkrListItem::XMLTransfer(ToXML, Node);
    const int Version = UI->StreamingVersion();
    TransferString(ToXML, Node, "PhaseName", FPhaseName);
    TransferString(ToXML, Node, "Assumptions", FAssumptions);
    // Applied before the transfer for writing, so 25 goes out as 130, and again after it for
    // reading, so a stored 25 comes in as 130.
    FPhaseID = BudgetPhaseCurrentID(FPhaseID);
    TransferInteger(ToXML, Node, "PhaseID", FPhaseID, 0);
    FPhaseID = BudgetPhaseCurrentID(FPhaseID);
    TransferCurrency(ToXML, Node, "Budget", FBudget);
    // Stored as set for a standard phase; the type says it now.
    bool Standard = FPhaseType == bptStandard;
    // The transfer works on a local, so a value read here is dropped; FPhaseType is settled
    // further down.
    TransferBoolean(ToXML, Node, "Removeable", Standard, false);
    TransferCurrency(ToXML, Node, "PrevInc", FPrevInc);
    TransferCurrency(ToXML, Node, "PrevAnt", FPrevAnt);
    // The settings have a node of their own below the phase's node.
    FSupportingDocumentation->XMLTransfer(ToXML, FindTransferNode(Node, "SupportingDoc", -1));
    TransferCurrency(ToXML, Node, "OSIncurredNonCounselDisbs", FOSIncurredNonCounselDisbs);
    TransferCurrency(ToXML, Node, "OSIncurredProfit", FOSIncurredProfit);
    TransferCurrency(ToXML, Node, "OSAnticipatedNonCounselDisbs", FOSAnticipatedNonCounselDisbs);
    TransferInteger(ToXML, Node, "OSAnticipatedTime", FOSAnticipatedTime, 0);
    TransferCurrency(ToXML, Node, "OSAnticipatedProfit", FOSAnticipatedProfit);
    // Each group of fields is exchanged only from the version that introduced it; below that the
    // fields keep their present values.
    if (Version >= 198) {
        TransferCurrency(ToXML, Node, "Offered", FOffered);
        TransferString(ToXML, Node, "Discussion", FDiscussion);
    }
    if (Version >= 216) {
        TransferCurrency(ToXML, Node, "OfferedProfit", FOfferedProfit);
        TransferCurrency(ToXML, Node, "OfferedNonCounselDisbs", FOfferedNonCounselDisbs);
    }
    if (Version >= 230) {
        TransferString(ToXML, Node, "VariationExplanation", FVariationExplanation);
        TransferCurrency(ToXML, Node, "VariationOffer", FVariationOffer);
        TransferString(ToXML, Node, "VariationOfferComments", FVariationOfferComments);
    }
    // Files below 275 hold no type, so on reading it follows from the identifier: 1003 becomes
    // contingent and 120 standard. When writing such a version nothing is stored and the phase
    // keeps its type.
    if (Version >= 275)
        TransferByte(ToXML, Node, "PhaseType", FPhaseType);
    else if (!ToXML)
        FPhaseType = FPhaseID >= 1000 ? bptContingent : bptStandard;
    if (Version >= 276) {
        TransferCurrency(ToXML, Node, "OSIncurredCounsel", FOSIncurredCounsel);
        TransferCurrency(ToXML, Node, "OSAnticipatedCounsel", FOSAnticipatedCounsel);
        TransferCurrency(ToXML, Node, "OfferedCounsel", FOfferedCounsel);
    }
}

// The groups follow the stored order, each behind the version that added it, and neither the order
// nor the limits may change without losing the place in existing files.
void TCostsBudgetPhase::LoadFromStream(kr::ByteStream& FS, uint16_t Version)
{
    TkrListItem::LoadFromStream(FS, Version);
    if (Version >= 137) {
        FPhaseName = StreamReadString(FS, true);
        FAssumptions = StreamReadString(FS, true);
        FPhaseID = StreamReadInteger(FS);
        // A stored -1 is turned into 0, the unassigned phase, which the rest of the class tests
        // for.
        if (FPhaseID == -1)
            FPhaseID = 0;
        FPhaseID = BudgetPhaseCurrentID(FPhaseID);
        FBudget = StreamReadCurrency(FS);
        // The value is not needed, but the read must stay to move past it to the next field.
        StreamReadBoolean(FS);
    }
    if (Version >= 140) {
        FPrevInc = StreamReadCurrency(FS);
        FPrevAnt = StreamReadCurrency(FS);
    }
    // Fills the settings object made by the constructor instead of replacing it.
    if (Version >= 146)
        StreamReadObject(FS, FSupportingDocumentation.get(), Version);
    if (Version >= 176) {
        FOSIncurredNonCounselDisbs = StreamReadCurrency(FS);
        FOSIncurredProfit = StreamReadCurrency(FS);
        FOSAnticipatedNonCounselDisbs = StreamReadCurrency(FS);
        FOSAnticipatedTime = StreamReadInteger(FS);
        FOSAnticipatedProfit = StreamReadCurrency(FS);
    }
    if (Version >= 197) {
        FOffered = StreamReadCurrency(FS);
        FDiscussion = StreamReadString(FS, true);
    }
    // These files stored no type: it follows from the identifier, as when
    // the current form of such a file is read (a phase read into an
    // existing list would otherwise keep whatever it was created with).
    FPhaseType = FPhaseID >= 1000 ? bptContingent : bptStandard;
}

// Default phases

bool kr::StoreDefaultPhase(int32_t Value, int32_t& BudgetPhase, int32_t& JCodePhase)
{
    // Value is read in the coding now in use and the other code is derived from it. Only the code
    // in use is compared, and false means that nothing was written.
    if (WorkUI->UsingBudgetPhases()) {
        if (Value == BudgetPhase)
            return false;
        UI->StopCalcThread();
        BudgetPhase = Value;
        // Both 50 and 100 become 92 on the J-Code side; another value is carried over unchanged.
        JCodePhase = Value == 50 || Value == 100 ? 92 : Value;
        return true;
    }
    if (Value == JCodePhase)
        return false;
    UI->StopCalcThread();
    JCodePhase = Value;
    // These J-Code phases have no single budget phase, so they map to 0. For 92 the way back would
    // be unclear, since both 50 and 100 lead to it.
    const bool NoBudgetPhase = Value == 10 || Value == 15 || Value == 92 || Value == 95 || Value == 140;
    BudgetPhase = NoBudgetPhase ? 0 : Value;
    return true;
}

QString kr::DefaultPhaseText(int32_t Phase)
{
    // Phase must be in the coding now in use, since the same number is looked up in a different
    // table for each.
    if (WorkUI->UsingBudgetPhases())
        return CBPhaseStr(Phase, false, WorkUI->CodingBill());
    return PhaseStr(Phase, WorkUI->CodingBill(), ptaCurrentMode, true);
}
