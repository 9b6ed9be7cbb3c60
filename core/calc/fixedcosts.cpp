/*
 * Works out a fixed-costs claim under CPR Part 45: which page and table apply, the stage, advocacy
 * and item amounts, and the total. The protocol, or failing that the track, selects both page and
 * table, and the chosen stage gives a position within them. Setters store through SetField and,
 * where the amounts may be affected, run one of the Recalc steps, which look figures up through
 * FFigures and end by adding up the total again. A missing figure leaves the amount held, so
 * amounts typed by the user and amounts from the tables share the same fields. The text methods
 * derive rule, table and track names from the same choices, and scanning, replacing and saving
 * walk the fields through the key and index arrays declared first.
 */
#include "core/calc/fixedcosts.h"

#include "core/framework/classinfo.h"
#include "core/framework/moneyhelpers.h"
#include "core/framework/scan.h"
#include "core/framework/texthelpers.h"
#include "core/framework/transfer.h"
#include "core/model/krdate.h"

#include <vector>

namespace {

// Element names of the stage chosen on each page, in the order of kr::FixedCostsStageTable.
// XMLTransfer pairs them with FStages by index, so a changed order would load one page's stage
// into another.
constexpr const char* FixedCostsStageKeys[kr::FixedCostsStageTableCount] = {
    "StageFT", "StageIT", "StageRTA", "StageNIHL"};

// Indexed by kr::FixedCostsSwitch and used both as the public switch name and as the saved element
// name. Renaming an entry makes values in existing files unreachable, and the order must follow
// the enumeration.
constexpr const char* FixedCostsSwitchKeys[kr::FixedCostsSwitchCount] = {
    "LondonWeighting",
    "AdditionalCosts",
    "AdvocacyReduced",
    "TrialBundle",
    "DefenceToCounterclaim",
    "LiabilityAdmitted",
    "PapersPrepared",
    "CostsOfLitigationAfterPreliminaryIssue",
    "LondonWeightingOnAdditionalClaimants",
    "AdditionalClaimantsSubtotal",
    "LondonWeightingSubtotal",
    "VATSubtotal",
};

// Indexed by kr::FixedCostsItem. Each name is also the stem of two further elements, so "Advocacy"
// is saved together with "AdvocacyAmount" and "AdvocacyExplanation".
constexpr const char* FixedCostsItemKeys[kr::FixedCostsItemCount] = {
    "Advocacy",
    "PostIssueAdvice",
    "StatementOfCase",
    "AdviceUnderRTAProtocol",
    "AdviceOnDefence",
    "AttendanceWithCounselAtTrial",
    "ReservedJudgment",
    "ADRMeeting",
    "ADRCounselFees",
    "ApprovalOfSettlement",
    "AdviceOnDamagesForChild",
};

using kr::FixedCostsItem;
using kr::FixedCostsSwitch;

// The items each page claims, which its total adds up.
const std::vector<FixedCostsItem>& FixedCostsPageItems(TFixedCostsActiveStage Stage)
{
    // The lists are function statics because a reference to them is returned; they are built once
    // and outlive the calls. This empty one serves a claim with no page.
    static const std::vector<FixedCostsItem> None;
    // An item missing from a page's list keeps its claimed flag and amount when that page is
    // active, but adds nothing to the total.
    static const std::vector<FixedCostsItem> FT = {FixedCostsItem::AdviceUnderRTAProtocol,
                                                   FixedCostsItem::StatementOfCase, FixedCostsItem::PostIssueAdvice,
                                                   FixedCostsItem::Advocacy};
    // Advocacy and StatementOfCase also stand in the fast track's list. The item data is shared
    // between the pages, so a claim made on one carries over when the track changes.
    static const std::vector<FixedCostsItem> IT = {
        FixedCostsItem::StatementOfCase,  FixedCostsItem::AdviceOnDefence,
        FixedCostsItem::AttendanceWithCounselAtTrial, FixedCostsItem::Advocacy,
        FixedCostsItem::ReservedJudgment, FixedCostsItem::ADRMeeting,
        FixedCostsItem::ADRCounselFees,   FixedCostsItem::ApprovalOfSettlement};
    // This list serves the EL/PL protocol too, since ActiveStage gives both protocols the same
    // page.
    static const std::vector<FixedCostsItem> RTA = {FixedCostsItem::AdviceOnDamagesForChild, FixedCostsItem::Advocacy};
    static const std::vector<FixedCostsItem> NIHL = {FixedCostsItem::Advocacy};
    switch (Stage) {
    case fcasFT: return FT;
    case fcasIT: return IT;
    case fcasRTA: return RTA;
    case fcasNIHL: return NIHL;
    case fcasNone: break;
    }
    return None;
}

// The stage rules of each page.
constexpr const char* FixedCostsFTRules[] = {"A", "B1", "B2", "B3", "C"};
// A rule is picked by its position in the array, not by the number in its name: position 0 is "S1"
// and position 1 is "S3", as there is no "S2" entry.
constexpr const char* FixedCostsITRules[] = {"S1", "S3", "S4", "S5", "S6", "S8"};
// Stage 3B is left out here because AdvocacyRule reports it as the advocacy part of the page.
constexpr const char* FixedCostsRTARules[] = {"Stage 1", "Stage 2", "Stage 3A"};
// StageRule uses the same position to pick an optional suffix, so the order here must match
// NIHLRuleSuffixes in the figures.
constexpr const char* FixedCostsNIHLRules[] = {"2A", "2B", "3A", "3B"};

// The items whose explanations scans report as 4 to 14.
constexpr FixedCostsItem FixedCostsScanItems[] = {
    FixedCostsItem::AdviceUnderRTAProtocol, FixedCostsItem::StatementOfCase,
    FixedCostsItem::PostIssueAdvice,        FixedCostsItem::Advocacy,
    FixedCostsItem::AdviceOnDefence,        FixedCostsItem::AttendanceWithCounselAtTrial,
    FixedCostsItem::ReservedJudgment,       FixedCostsItem::ADRMeeting,
    FixedCostsItem::ADRCounselFees,         FixedCostsItem::ApprovalOfSettlement,
    FixedCostsItem::AdviceOnDamagesForChild,
};
// One past the last scan index: 0 is the hearing date, 1 to 3 are the claim's own explanations,
// and the eleven items start at 4, giving 4 + 11 = 15. Adding an item to the array above means
// raising this as well.
constexpr int FixedCostsScanCount = 15;

} // namespace

namespace {

// Every entry's source, by the table of CPR Part 45 it belongs to (the
// tables the statement names: fast track 12 and 13, intermediate track 14,
// RTA 10, EL/PL 11, hearing loss 15). No amount is entered yet: each is
// still to be read from the rules as published and checked, and until
// then the user types it, so every entry stands unconfirmed.
kr::FixedCostsFigures MakePublishedFixedCostsFigures()
{
    using kr::FixedCostsFigureSource;
    // Only the sources are filled in below; the amounts stay without a value, which the
    // recalculation reads as "keep what is held".
    kr::FixedCostsFigures F;
    // By table, fctaFT first.
    constexpr const char* TableSources[kr::FixedCostsTableCount] = {
        "CPR Part 45, Table 12 (fast track), as published",
        "CPR Part 45, Table 14 (intermediate track), as published",
        "CPR Part 45, Table 10 (RTA protocol), as published",
        "CPR Part 45, Table 11 (EL/PL protocol), as published",
        "CPR Part 45, Table 15 (noise-induced hearing loss), as published",
    };
    // Table index t is the TFixedCostsTable value less one, the same offset the recalculation
    // uses, so sources and amounts line up.
    for (int t = 0; t < kr::FixedCostsTableCount; ++t) {
        // Each stage slot of a table gets that table's source, whether or not the table uses the
        // slot.
        for (FixedCostsFigureSource& Stage : F.StageSources[size_t(t)])
            Stage.Source = TableSources[t];
        F.AdvocacySources[size_t(t)].Source = TableSources[t];
    }
    // An item's amount is the one of the claim's table.
    for (FixedCostsFigureSource& Item : F.ItemSources)
        Item.Source = "CPR Part 45, the table of the claim (fast track Tables 12 and 13, intermediate track "
                      "Table 14, RTA Table 10, EL/PL Table 11, hearing loss Table 15), as published";
    // The suffixes " + L1", " + L2" and " + L3" are known, but not which of
    // the four stages takes which.
    for (FixedCostsFigureSource& Suffix : F.NIHLRuleSuffixSources)
        Suffix.Source = TableSources[kr::FixedCostsTableCount - 1];
    return F;
}

} // namespace

// The figures a claim uses until SetFigures gives it others. Callers may keep the address, as the
// constructor does, because the object is a static.
const kr::FixedCostsFigures& kr::PublishedFixedCostsFigures()
{
    // Built on the first call; C++ guarantees that concurrent first calls still initialise it
    // once.
    static const FixedCostsFigures Figures = MakePublishedFixedCostsFigures();
    return Figures;
}


// Returns the saved element name. There is no range check, so Which must be a real item and not a
// count or a cast from an unchecked number.
const char* kr::FixedCostsItemName(FixedCostsItem Which) { return FixedCostsItemKeys[int(Which)]; }
const char* kr::FixedCostsSwitchName(FixedCostsSwitch Which) { return FixedCostsSwitchKeys[int(Which)]; }

// Registers the class by name with TKRPersistent as its parent and returns the shared description
// that ClassType also hands out.
const TkrClassInfo& TFixedCosts::StaticClass()
{
    return kr::ClassInfoFor<TFixedCosts, TKRPersistent>("TFixedCosts");
}
const TkrClassInfo& TFixedCosts::ClassType() const { return StaticClass(); }

// The hearing date is owned by this object and receives it as parent. FFigures starts at the
// built-in figures and is never null afterwards, which is why the code below dereferences it
// without a test.
TFixedCosts::TFixedCosts(TGridObject* aParent)
    : TKRPersistent(aParent), FHearingDate(std::make_unique<TkrDate>(this)),
      FFigures(&kr::PublishedFixedCostsFigures())
{
}

// Defined here and not inline because destroying the unique_ptr needs the complete TkrDate type,
// which krdate.h supplies.
TFixedCosts::~TFixedCosts() = default;

// Setters: each re-runs the part of the claim that depends on it.

void TFixedCosts::SetProtocol(TFixedCostsProtocol Value)
{
    // The protocol decides both page and table, so the stage, advocacy and items must all be
    // looked up again.
    if (SetField(FProtocol, Value))
        RecalcAll();
}
void TFixedCosts::SetTrack(TFixedCostsTrack Value)
{
    // While a protocol is set the track does not affect page or table; the recalculation then
    // looks up the same table as before.
    if (SetField(FTrack, Value))
        RecalcAll();
}
// Only the wording of HearingStr depends on the hearing type, so no amount is recalculated.
void TFixedCosts::SetHearingType(TFixedCostsHearingType Value) { SetField(FHearingType, Value); }
void TFixedCosts::SetComplexityBand(TFixedCostsComplexityBand Value)
{
    if (SetField(FComplexityBand, Value))
        RecalcStage();
}

// Each page remembers its own stage, so switching track or protocol and back restores the earlier
// choice. An EL/PL claim uses the RTA entry.
int32_t TFixedCosts::StageOf(kr::FixedCostsStageTable Table) const { return FStages[size_t(Table)]; }
void TFixedCosts::SetStageOf(kr::FixedCostsStageTable Table, int32_t Value)
{
    // The stage set may belong to a page that is not active. The recalculation works from the
    // active page, so such a change takes effect on the amounts only once its page is chosen.
    if (SetField(FStages[size_t(Table)], Value))
        RecalcAll();
}

namespace {

// Maps the active page to the slot holding its stage. An empty result means no page is active, and
// callers must test it before using the slot.
std::optional<kr::FixedCostsStageTable> FixedCostsStageTableOf(TFixedCostsActiveStage Stage)
{
    switch (Stage) {
    case fcasFT: return kr::FixedCostsStageTable::FastTrack;
    case fcasIT: return kr::FixedCostsStageTable::IntermediateTrack;
    case fcasRTA: return kr::FixedCostsStageTable::RTA;
    case fcasNIHL: return kr::FixedCostsStageTable::NIHL;
    case fcasNone: break;
    }
    return std::nullopt;
}

} // namespace

int32_t TFixedCosts::Stage() const
{
    // With no page the stage reads as 0. That is a placeholder here, not a stage the user picked.
    const auto Table = FixedCostsStageTableOf(ActiveStage());
    return Table ? StageOf(*Table) : 0;
}

void TFixedCosts::SetStage(int32_t Value)
{
    // Without an active page there is nowhere to store the value, so the call does nothing.
    if (const auto Table = FixedCostsStageTableOf(ActiveStage()))
        SetStageOf(*Table, Value);
}

void TFixedCosts::SetNoOfDefendants(int32_t Value)
{
    if (SetField(FNoOfDefendants, Value))
        RecalcStage();
}
void TFixedCosts::SetAdditionalClaimants(int32_t Value)
{
    if (SetField(FAdditionalClaimants, Value))
        RecalcTotal();
}
void TFixedCosts::SetAdditionalFullTrialDays(int32_t Value)
{
    // The trial days also decide whether AdvocacyRule adds S11 on the intermediate track.
    if (SetField(FAdditionalFullTrialDays, Value))
        RecalcAdvocacy();
}
void TFixedCosts::SetAdditionalHalfTrialDays(int32_t Value)
{
    if (SetField(FAdditionalHalfTrialDays, Value))
        RecalcAdvocacy();
}
void TFixedCosts::SetMonetaryValue(Currency Value)
{
    // A change of value re-runs every step, not just the stage, as a change of protocol or track
    // does.
    if (SetField(FMonetaryValue, Value))
        RecalcAll();
}
// The text setters convert and then go through the Currency setter, so typed text causes the same
// recalculation as a number.
void TFixedCosts::SetMonetaryValueStr(const QString& Value) { SetMonetaryValue(StrToMoney(Value)); }
void TFixedCosts::SetNonMonetaryValue(Currency Value)
{
    if (SetField(FNonMonetaryValue, Value))
        RecalcAll();
}
void TFixedCosts::SetNonMonetaryValueStr(const QString& Value) { SetNonMonetaryValue(StrToMoney(Value)); }
void TFixedCosts::SetCreditForCostsReceived(Currency Value)
{
    if (SetField(FCreditForCostsReceived, Value))
        RecalcStage();
}
void TFixedCosts::SetCreditForCostsReceivedStr(const QString& Value)
{
    SetCreditForCostsReceived(StrToMoney(Value));
}

bool TFixedCosts::Switch(kr::FixedCostsSwitch Which) const { return FSwitches[size_t(Which)]; }
// Stores the switch, then runs the narrowest step for it. An unchanged value returns early, which
// keeps the amounts from being overwritten needlessly.
void TFixedCosts::SetSwitch(kr::FixedCostsSwitch Which, bool Value)
{
    if (!SetField(FSwitches[size_t(Which)], Value))
        return;
    // Every switch is listed and there is no default, so a compiler that checks enumerations can
    // point out a new switch that has no case here.
    switch (Which) {
    case FixedCostsSwitch::LondonWeighting: RecalcTotal(); break;
    case FixedCostsSwitch::AdvocacyReduced: RecalcAdvocacy(); break;
    case FixedCostsSwitch::TrialBundle:
    case FixedCostsSwitch::LiabilityAdmitted:
    case FixedCostsSwitch::PapersPrepared:
    case FixedCostsSwitch::CostsOfLitigationAfterPreliminaryIssue: RecalcStage(); break;
    // It counts only towards the intermediate track's statement of case.
    case FixedCostsSwitch::DefenceToCounterclaim:
        // The fast track claims a statement of case too, but there this switch only stores its
        // value and the amounts stay as they are.
        if (ActiveStage() == fcasIT)
            RecalcItem(FixedCostsItem::StatementOfCase);
        break;
    // The statement's own switches only store.
    case FixedCostsSwitch::AdditionalCosts:
    case FixedCostsSwitch::LondonWeightingOnAdditionalClaimants:
    case FixedCostsSwitch::AdditionalClaimantsSubtotal:
    case FixedCostsSwitch::LondonWeightingSubtotal:
    case FixedCostsSwitch::VATSubtotal: break;
    }
}

bool TFixedCosts::Claimed(kr::FixedCostsItem Which) const { return FItems[size_t(Which)].Claimed; }
// Ticks or unticks an item. Where a figure is supplied the amount becomes that figure or zero;
// where none is, a typed amount survives unticking and returns to the total when the item is
// ticked again.
void TFixedCosts::SetClaimed(kr::FixedCostsItem Which, bool Value)
{
    if (!SetField(FItems[size_t(Which)].Claimed, Value))
        return;
    // Advocacy has one figure per table, while the other items have one figure each, so it needs
    // its own lookup.
    if (Which == FixedCostsItem::Advocacy)
        RecalcAdvocacy();
    else
        RecalcItem(Which);
}
Currency TFixedCosts::ItemAmount(kr::FixedCostsItem Which) const { return FItems[size_t(Which)].Amount; }
// Sets an amount by hand, whether or not the item is claimed; RecalcTotal leaves out unclaimed
// ones. The amount lasts until a recalculation finds a figure for the item.
void TFixedCosts::SetItemAmount(kr::FixedCostsItem Which, Currency Value)
{
    if (SetField(FItems[size_t(Which)].Amount, Value))
        RecalcTotal();
}
void TFixedCosts::SetItemAmountStr(kr::FixedCostsItem Which, const QString& Value)
{
    SetItemAmount(Which, StrToMoney(Value));
}
const QString& TFixedCosts::ItemExplanation(kr::FixedCostsItem Which) const
{
    return FItems[size_t(Which)].Explanation;
}
void TFixedCosts::SetItemExplanation(kr::FixedCostsItem Which, const QString& Value)
{
    SetField(FItems[size_t(Which)].Explanation, Value);
}

// A typed stage amount holds until RecalcStage finds a figure for the current table and position,
// which then replaces it.
void TFixedCosts::SetStageAmount(Currency Value)
{
    if (SetField(FStageAmount, Value))
        RecalcTotal();
}
void TFixedCosts::SetStageAmountStr(const QString& Value) { SetStageAmount(StrToMoney(Value)); }
void TFixedCosts::SetStageExplanation(const QString& Value) { SetField(FStageExplanation, Value); }
void TFixedCosts::SetStageCalculation(const QString& Value) { SetField(FStageCalculation, Value); }
void TFixedCosts::SetAdvocacyCalculation(const QString& Value) { SetField(FAdvocacyCalculation, Value); }
void TFixedCosts::SetAdditionalClaimantsExplanation(const QString& Value)
{
    SetField(FAdditionalClaimantsExplanation, Value);
}
void TFixedCosts::SetLondonWeightingExplanation(const QString& Value)
{
    SetField(FLondonWeightingExplanation, Value);
}
// Stores the total as given, without adding anything up. The next step that ends in RecalcTotal
// overwrites it.
void TFixedCosts::SetTotalAmount(Currency Value) { SetField(FTotalAmount, Value); }

void TFixedCosts::SetFigures(const kr::FixedCostsFigures* Value)
{
    // Null goes back to the built-in figures, which keeps FFigures non-null. Only the pointer is
    // kept, so the caller's figures must outlive their use here, and nothing is recalculated until
    // a later setter or Recalc call.
    FFigures = Value ? Value : &kr::PublishedFixedCostsFigures();
}

// Derived from the choices

TFixedCostsActiveStage TFixedCosts::ActiveStage() const
{
    // A protocol takes precedence over the track: a hearing loss claim on the fast track gets the
    // hearing loss page. The track is consulted only when no protocol is set.
    switch (FProtocol) {
    case fcpRTA:
    case fcpELPL: return fcasRTA;
    case fcpNIHL: return fcasNIHL;
    case fcpNone: break;
    }
    switch (FTrack) {
    case fctFastTrack: return fcasFT;
    case fctIntermediateTrack: return fcasIT;
    // The portal track has no page of its own, so without a protocol the claim has no page and its
    // total is zero.
    case fctClaimsPortal: break;
    }
    return fcasNone;
}

// Follows the same precedence as ActiveStage but keeps EL/PL apart from RTA, since they share a
// page and not a table. The two methods must report "none" in the same cases, because RecalcStage
// combines their results.
TFixedCostsTable TFixedCosts::ActiveTable() const
{
    switch (FProtocol) {
    case fcpRTA: return fctaRTA;
    case fcpELPL: return fctaELPL;
    case fcpNIHL: return fctaNIHL;
    case fcpNone: break;
    }
    switch (FTrack) {
    case fctFastTrack: return fctaFT;
    case fctIntermediateTrack: return fctaIT;
    case fctClaimsPortal: break;
    }
    return fctaNone;
}

QString TFixedCosts::StageRule() const
{
    // The position indexes the rule arrays from zero, so position 1 on the fast track gives "B1"
    // and position 2 on the RTA page gives "Stage 3A".
    const int Position = StageAdj();
    // Takes any of the rule arrays with its own length, and gives empty text for a position
    // outside it instead of reading past the end.
    auto Rule = [Position](const auto& Rules) {
        return Position >= 0 && Position < int(std::size(Rules)) ? QString::fromLatin1(Rules[Position]) : QString();
    };
    switch (ActiveStage()) {
    case fcasFT: return Rule(FixedCostsFTRules);
    case fcasIT: return Rule(FixedCostsITRules);
    case fcasRTA: return Rule(FixedCostsRTARules);
    case fcasNIHL: {
        QString Text = Rule(FixedCostsNIHLRules);
        // A non-empty text proves that the position lies within the four hearing loss rules, so
        // the suffix lookup must come after that test. A null suffix leaves the rule bare.
        if (!Text.isEmpty() && FFigures->NIHLRuleSuffixes[size_t(Position)])
            Text += QString::fromLatin1(FFigures->NIHLRuleSuffixes[size_t(Position)]);
        return Text;
    }
    case fcasNone: break;
    }
    return QString();
}

QString TFixedCosts::AdvocacyRule() const
{
    switch (ActiveStage()) {
    case fcasFT: return QStringLiteral("D");
    case fcasIT:
        // Either kind of additional trial day is enough to bring in S11; zero or negative counts
        // do not.
        return FAdditionalFullTrialDays > 0 || FAdditionalHalfTrialDays > 0 ? QStringLiteral("S10 + S11")
                                                                             : QStringLiteral("S10");
    case fcasRTA: return QStringLiteral("Stage 3B");
    case fcasNIHL: return QStringLiteral("C");
    case fcasNone: break;
    }
    return QString();
}

bool TFixedCosts::WantAdditionalClaimants() const
{
    const TFixedCostsTable Table = ActiveTable();
    // Only the fast and intermediate track tables provide for further claimants. Under a protocol
    // the answer is false whatever number is entered.
    return FAdditionalClaimants >= 1 && (Table == fctaFT || Table == fctaIT);
}

QString TFixedCosts::HearingStr() const
{
    // A claim for determination ignores the hearing date, which stays stored and shows again if
    // the type is changed back.
    if (FHearingType == fchtDetermination)
        return QStringLiteral("For determination under CPR 45.64");
    return QStringLiteral("For hearing on ") + FHearingDate->DateStr();
}

QString TFixedCosts::TrackStr() const
{
    switch (FTrack) {
    case fctClaimsPortal: return QStringLiteral("Claims Portal");
    case fctFastTrack: return QStringLiteral("Fast Track");
    case fctIntermediateTrack: return QStringLiteral("Intermediate Track");
    }
    // Reached only by a value outside the listed tracks, which then reads as empty text.
    return QString();
}

QString TFixedCosts::ComplexityBandStr() const
{
    // Bands are shown only for claims run on a track, so a protocol, the portal or a value beyond
    // the fourth band gives empty text.
    if (FProtocol != fcpNone || FTrack == fctClaimsPortal || FComplexityBand > fccbFour)
        return QString();
    // The stored value counts from zero: 0 reads "Band 1" and 2 reads "Band 3".
    return QStringLiteral("Band %1").arg(int(FComplexityBand) + 1);
}

QString TFixedCosts::TableStr() const
{
    switch (ActiveTable()) {
    case fctaFT:
        // Claiming post-issue advice or a statement of case brings in Table 13 beside Table 12.
        // Other fast track items leave the text at "12".
        return PostIssueAdvice() || StatementOfCase() ? QStringLiteral("12 and 13") : QStringLiteral("12");
    case fctaIT: return QStringLiteral("14");
    case fctaRTA: return QStringLiteral("10");
    case fctaELPL: return QStringLiteral("11");
    case fctaNIHL: return QStringLiteral("15");
    case fctaNone: break;
    }
    return QString();
}

QString TFixedCosts::AdditionalCostsStr() const
{
    return AdditionalCosts() ? QStringLiteral("Yes") : QStringLiteral("No");
}

// The recalculation. Each step overwrites only the amounts whose figures are
// supplied; the total always follows.

void TFixedCosts::RecalcAll()
{
    // Each step below refreshes the total itself, so it is right after the last one without a
    // separate call.
    RecalcStage();
    RecalcAdvocacy();
    // Advocacy is skipped because RecalcAdvocacy has just set it from the table's figure;
    // RecalcItem would look in ItemAmounts instead and could overwrite it.
    for (int i = 0; i < kr::FixedCostsItemCount; ++i)
        if (FixedCostsItem(i) != FixedCostsItem::Advocacy)
            RecalcItem(FixedCostsItem(i));
}

// Looks up the stage amount by table and position. For an EL/PL claim at position 2 the table
// index is 4 - 1 = 3, so the amount comes from StageAmounts[3][2].
void TFixedCosts::RecalcStage()
{
    // The figures have no row for "none", so that value becomes -1 and is caught by the test
    // below.
    const int Table = int(ActiveTable()) - 1;
    const int Position = StageAdj();
    // The limit is the number of stages of the page, while the row is that of the table. The range
    // tests must stand before the lookup, as they keep both indexes within the arrays.
    if (Table >= 0 && Position >= 0 && Position < kr::FixedCostsStageCounts[size_t(ActiveStage())])
        if (const auto& Figure = FFigures->StageAmounts[size_t(Table)][size_t(Position)])
            FStageAmount = *Figure;
    // Runs even when no figure was found, since the page itself may have changed and with it the
    // items that count.
    RecalcTotal();
}

// Sets the advocacy amount to the table's figure when claimed and to zero when not. If the table
// has no figure, the amount held stays in both cases.
void TFixedCosts::RecalcAdvocacy()
{
    const int Table = int(ActiveTable()) - 1;
    if (Table >= 0)
        if (const auto& Figure = FFigures->AdvocacyAmounts[size_t(Table)])
            FItems[size_t(FixedCostsItem::Advocacy)].Amount = Advocacy() ? *Figure : Currency();
    RecalcTotal();
}

void TFixedCosts::RecalcItem(kr::FixedCostsItem Which)
{
    // An item's figure does not vary with the table. An empty one differs from a figure of zero:
    // empty keeps the amount, zero replaces it.
    if (const auto& Figure = FFigures->ItemAmounts[size_t(Which)])
        FItems[size_t(Which)].Amount = Claimed(Which) ? *Figure : Currency();
    RecalcTotal();
}

// Adds the stage amount and the claimed items of the active page. On the fast track with a stage
// of 1000, claimed advocacy of 500 and a claimed ADR meeting of 200 the total is 1500, because the
// meeting is not a fast track item.
void TFixedCosts::RecalcTotal()
{
    const TFixedCostsActiveStage Page = ActiveStage();
    Currency Total;
    if (Page != fcasNone) {
        Total = FStageAmount;
        for (FixedCostsItem Item : FixedCostsPageItems(Page))
            if (Claimed(Item))
                Total += ItemAmount(Item);
    }
    // Written straight to the field; with no page this stores the zero that Total started with.
    FTotalAmount = Total;
}

// Scans and replacing

const QString* TFixedCosts::ScanText(int Index) const
{
    switch (Index) {
    case 1: return &FAdditionalClaimantsExplanation;
    case 2: return &FLondonWeightingExplanation;
    case 3: return &FStageExplanation;
    default: break;
    }
    if (Index >= 4 && Index < FixedCostsScanCount)
        return &FItems[size_t(FixedCostsScanItems[Index - 4])].Explanation;
    return nullptr;
}

// The writing counterpart of ScanText; the two must map each index to the same text. It goes
// through the setters so that SetField handles the change, and ignores an unknown index.
void TFixedCosts::SetScanText(int Index, const QString& Value)
{
    switch (Index) {
    case 1: SetAdditionalClaimantsExplanation(Value); return;
    case 2: SetLondonWeightingExplanation(Value); return;
    case 3: SetStageExplanation(Value); return;
    default: break;
    }
    if (Index >= 4 && Index < FixedCostsScanCount)
        SetItemExplanation(FixedCostsScanItems[Index - 4], Value);
}

void TFixedCosts::ScanStr()
{
    // When the scan is not started for this section nothing may be reported, and EndScan is not
    // called either.
    if (!UI->StartScan(ssFixedCosts))
        return;
    TKRPersistent::ScanStr();
    // The date is scanned as its text; a changed text is read back as the
    // date, except by the spelling check, which changes no dates.
    QString Date = FHearingDate->DateStr();
    // The date is parsed only if the scan reports a change, and DataChanged is called only if the
    // date then accepts the text. Assigning through the date object bypasses SetField, hence the
    // explicit call.
    if (UI->ScanStrNonGridDate(Date, kr::FixedCostsWindowType, 0, this) && FHearingDate->SetDateStr(Date))
        DataChanged();
    for (int Index = 1; Index < FixedCostsScanCount; ++Index) {
        // Works on a copy, so the stored text changes only through SetScanText. The dereference
        // relies on ScanText knowing every index from 1 to 14.
        QString Text = *ScanText(Index);
        UI->ScanStrNonGridItem(Text, kr::FixedCostsWindowType, Index, this);
        SetScanText(Index, Text);
    }
    UI->EndScan();
}

void TFixedCosts::FindReplace(const QString& Find, const QString& Replace, TFindReplaceOptions& Options)
{
    if (Options.Aborting)
        return;
    TKRPersistent::FindReplace(Find, Replace, Options);
    // Starts at 1 because the hearing date, index 0, takes no part in text replacement.
    for (int Index = 1; Index < FixedCostsScanCount; ++Index) {
        QString Text = *ScanText(Index);
        ReplaceWithOptions(Text, Find, Replace, Options);
        SetScanText(Index, Text);
    }
}

// Switches and items by name

bool TFixedCosts::LondonWeighting() const { return Switch(kr::FixedCostsSwitch::LondonWeighting); }
void TFixedCosts::SetLondonWeighting(bool Value) { SetSwitch(kr::FixedCostsSwitch::LondonWeighting, Value); }
bool TFixedCosts::AdditionalCosts() const { return Switch(kr::FixedCostsSwitch::AdditionalCosts); }
void TFixedCosts::SetAdditionalCosts(bool Value) { SetSwitch(kr::FixedCostsSwitch::AdditionalCosts, Value); }
bool TFixedCosts::AdvocacyReduced() const { return Switch(kr::FixedCostsSwitch::AdvocacyReduced); }
void TFixedCosts::SetAdvocacyReduced(bool Value) { SetSwitch(kr::FixedCostsSwitch::AdvocacyReduced, Value); }
bool TFixedCosts::TrialBundle() const { return Switch(kr::FixedCostsSwitch::TrialBundle); }
void TFixedCosts::SetTrialBundle(bool Value) { SetSwitch(kr::FixedCostsSwitch::TrialBundle, Value); }
bool TFixedCosts::DefenceToCounterclaim() const { return Switch(kr::FixedCostsSwitch::DefenceToCounterclaim); }
void TFixedCosts::SetDefenceToCounterclaim(bool Value)
{
    SetSwitch(kr::FixedCostsSwitch::DefenceToCounterclaim, Value);
}
bool TFixedCosts::LiabilityAdmitted() const { return Switch(kr::FixedCostsSwitch::LiabilityAdmitted); }
void TFixedCosts::SetLiabilityAdmitted(bool Value) { SetSwitch(kr::FixedCostsSwitch::LiabilityAdmitted, Value); }
bool TFixedCosts::PapersPrepared() const { return Switch(kr::FixedCostsSwitch::PapersPrepared); }
void TFixedCosts::SetPapersPrepared(bool Value) { SetSwitch(kr::FixedCostsSwitch::PapersPrepared, Value); }
bool TFixedCosts::CostsOfLitigationAfterPreliminaryIssue() const
{
    return Switch(kr::FixedCostsSwitch::CostsOfLitigationAfterPreliminaryIssue);
}
void TFixedCosts::SetCostsOfLitigationAfterPreliminaryIssue(bool Value)
{
    SetSwitch(kr::FixedCostsSwitch::CostsOfLitigationAfterPreliminaryIssue, Value);
}
// This switch and the three subtotal switches after it do not touch the amounts; SetSwitch just
// stores them.
bool TFixedCosts::LondonWeightingOnAdditionalClaimants() const
{
    return Switch(kr::FixedCostsSwitch::LondonWeightingOnAdditionalClaimants);
}
void TFixedCosts::SetLondonWeightingOnAdditionalClaimants(bool Value)
{
    SetSwitch(kr::FixedCostsSwitch::LondonWeightingOnAdditionalClaimants, Value);
}
bool TFixedCosts::AdditionalClaimantsSubtotal() const
{
    return Switch(kr::FixedCostsSwitch::AdditionalClaimantsSubtotal);
}
void TFixedCosts::SetAdditionalClaimantsSubtotal(bool Value)
{
    SetSwitch(kr::FixedCostsSwitch::AdditionalClaimantsSubtotal, Value);
}
bool TFixedCosts::LondonWeightingSubtotal() const { return Switch(kr::FixedCostsSwitch::LondonWeightingSubtotal); }
void TFixedCosts::SetLondonWeightingSubtotal(bool Value)
{
    SetSwitch(kr::FixedCostsSwitch::LondonWeightingSubtotal, Value);
}
bool TFixedCosts::VATSubtotal() const { return Switch(kr::FixedCostsSwitch::VATSubtotal); }
void TFixedCosts::SetVATSubtotal(bool Value) { SetSwitch(kr::FixedCostsSwitch::VATSubtotal, Value); }
// The one item that is on every page's list, so claiming it counts whichever page is active.
bool TFixedCosts::Advocacy() const { return Claimed(kr::FixedCostsItem::Advocacy); }
void TFixedCosts::SetAdvocacy(bool Value) { SetClaimed(kr::FixedCostsItem::Advocacy, Value); }
Currency TFixedCosts::AdvocacyAmount() const { return ItemAmount(kr::FixedCostsItem::Advocacy); }
void TFixedCosts::SetAdvocacyAmount(Currency Value) { SetItemAmount(kr::FixedCostsItem::Advocacy, Value); }
const QString& TFixedCosts::AdvocacyExplanation() const { return ItemExplanation(kr::FixedCostsItem::Advocacy); }
void TFixedCosts::SetAdvocacyExplanation(const QString& Value)
{
    SetItemExplanation(kr::FixedCostsItem::Advocacy, Value);
}
// Counts towards the total on the fast track only, and also changes the table text there.
bool TFixedCosts::PostIssueAdvice() const { return Claimed(kr::FixedCostsItem::PostIssueAdvice); }
void TFixedCosts::SetPostIssueAdvice(bool Value) { SetClaimed(kr::FixedCostsItem::PostIssueAdvice, Value); }
Currency TFixedCosts::PostIssueAdviceAmount() const { return ItemAmount(kr::FixedCostsItem::PostIssueAdvice); }
void TFixedCosts::SetPostIssueAdviceAmount(Currency Value)
{
    SetItemAmount(kr::FixedCostsItem::PostIssueAdvice, Value);
}
const QString& TFixedCosts::PostIssueAdviceExplanation() const
{
    return ItemExplanation(kr::FixedCostsItem::PostIssueAdvice);
}
void TFixedCosts::SetPostIssueAdviceExplanation(const QString& Value)
{
    SetItemExplanation(kr::FixedCostsItem::PostIssueAdvice, Value);
}
// One flag, amount and explanation serve both the fast and the intermediate track.
bool TFixedCosts::StatementOfCase() const { return Claimed(kr::FixedCostsItem::StatementOfCase); }
void TFixedCosts::SetStatementOfCase(bool Value) { SetClaimed(kr::FixedCostsItem::StatementOfCase, Value); }
Currency TFixedCosts::StatementOfCaseAmount() const { return ItemAmount(kr::FixedCostsItem::StatementOfCase); }
void TFixedCosts::SetStatementOfCaseAmount(Currency Value)
{
    SetItemAmount(kr::FixedCostsItem::StatementOfCase, Value);
}
const QString& TFixedCosts::StatementOfCaseExplanation() const
{
    return ItemExplanation(kr::FixedCostsItem::StatementOfCase);
}
void TFixedCosts::SetStatementOfCaseExplanation(const QString& Value)
{
    SetItemExplanation(kr::FixedCostsItem::StatementOfCase, Value);
}
// Despite its name this item belongs to the fast track page; the RTA page does not add it up.
bool TFixedCosts::AdviceUnderRTAProtocol() const { return Claimed(kr::FixedCostsItem::AdviceUnderRTAProtocol); }
void TFixedCosts::SetAdviceUnderRTAProtocol(bool Value)
{
    SetClaimed(kr::FixedCostsItem::AdviceUnderRTAProtocol, Value);
}
Currency TFixedCosts::AdviceUnderRTAProtocolAmount() const
{
    return ItemAmount(kr::FixedCostsItem::AdviceUnderRTAProtocol);
}
void TFixedCosts::SetAdviceUnderRTAProtocolAmount(Currency Value)
{
    SetItemAmount(kr::FixedCostsItem::AdviceUnderRTAProtocol, Value);
}
const QString& TFixedCosts::AdviceUnderRTAProtocolExplanation() const
{
    return ItemExplanation(kr::FixedCostsItem::AdviceUnderRTAProtocol);
}
void TFixedCosts::SetAdviceUnderRTAProtocolExplanation(const QString& Value)
{
    SetItemExplanation(kr::FixedCostsItem::AdviceUnderRTAProtocol, Value);
}
// From here to ApprovalOfSettlement the items count on the intermediate track only. On other pages
// their values are kept but left out of the total.
bool TFixedCosts::AdviceOnDefence() const { return Claimed(kr::FixedCostsItem::AdviceOnDefence); }
void TFixedCosts::SetAdviceOnDefence(bool Value) { SetClaimed(kr::FixedCostsItem::AdviceOnDefence, Value); }
Currency TFixedCosts::AdviceOnDefenceAmount() const { return ItemAmount(kr::FixedCostsItem::AdviceOnDefence); }
void TFixedCosts::SetAdviceOnDefenceAmount(Currency Value)
{
    SetItemAmount(kr::FixedCostsItem::AdviceOnDefence, Value);
}
const QString& TFixedCosts::AdviceOnDefenceExplanation() const
{
    return ItemExplanation(kr::FixedCostsItem::AdviceOnDefence);
}
void TFixedCosts::SetAdviceOnDefenceExplanation(const QString& Value)
{
    SetItemExplanation(kr::FixedCostsItem::AdviceOnDefence, Value);
}
bool TFixedCosts::AttendanceWithCounselAtTrial() const
{
    return Claimed(kr::FixedCostsItem::AttendanceWithCounselAtTrial);
}
void TFixedCosts::SetAttendanceWithCounselAtTrial(bool Value)
{
    SetClaimed(kr::FixedCostsItem::AttendanceWithCounselAtTrial, Value);
}
Currency TFixedCosts::AttendanceWithCounselAtTrialAmount() const
{
    return ItemAmount(kr::FixedCostsItem::AttendanceWithCounselAtTrial);
}
void TFixedCosts::SetAttendanceWithCounselAtTrialAmount(Currency Value)
{
    SetItemAmount(kr::FixedCostsItem::AttendanceWithCounselAtTrial, Value);
}
const QString& TFixedCosts::AttendanceWithCounselAtTrialExplanation() const
{
    return ItemExplanation(kr::FixedCostsItem::AttendanceWithCounselAtTrial);
}
void TFixedCosts::SetAttendanceWithCounselAtTrialExplanation(const QString& Value)
{
    SetItemExplanation(kr::FixedCostsItem::AttendanceWithCounselAtTrial, Value);
}
bool TFixedCosts::ReservedJudgment() const { return Claimed(kr::FixedCostsItem::ReservedJudgment); }
void TFixedCosts::SetReservedJudgment(bool Value) { SetClaimed(kr::FixedCostsItem::ReservedJudgment, Value); }
Currency TFixedCosts::ReservedJudgmentAmount() const { return ItemAmount(kr::FixedCostsItem::ReservedJudgment); }
void TFixedCosts::SetReservedJudgmentAmount(Currency Value)
{
    SetItemAmount(kr::FixedCostsItem::ReservedJudgment, Value);
}
const QString& TFixedCosts::ReservedJudgmentExplanation() const
{
    return ItemExplanation(kr::FixedCostsItem::ReservedJudgment);
}
void TFixedCosts::SetReservedJudgmentExplanation(const QString& Value)
{
    SetItemExplanation(kr::FixedCostsItem::ReservedJudgment, Value);
}
bool TFixedCosts::ADRMeeting() const { return Claimed(kr::FixedCostsItem::ADRMeeting); }
void TFixedCosts::SetADRMeeting(bool Value) { SetClaimed(kr::FixedCostsItem::ADRMeeting, Value); }
Currency TFixedCosts::ADRMeetingAmount() const { return ItemAmount(kr::FixedCostsItem::ADRMeeting); }
void TFixedCosts::SetADRMeetingAmount(Currency Value) { SetItemAmount(kr::FixedCostsItem::ADRMeeting, Value); }
const QString& TFixedCosts::ADRMeetingExplanation() const { return ItemExplanation(kr::FixedCostsItem::ADRMeeting); }
void TFixedCosts::SetADRMeetingExplanation(const QString& Value)
{
    SetItemExplanation(kr::FixedCostsItem::ADRMeeting, Value);
}
// Claimed separately from the ADR meeting; neither flag sets or requires the other.
bool TFixedCosts::ADRCounselFees() const { return Claimed(kr::FixedCostsItem::ADRCounselFees); }
void TFixedCosts::SetADRCounselFees(bool Value) { SetClaimed(kr::FixedCostsItem::ADRCounselFees, Value); }
Currency TFixedCosts::ADRCounselFeesAmount() const { return ItemAmount(kr::FixedCostsItem::ADRCounselFees); }
void TFixedCosts::SetADRCounselFeesAmount(Currency Value) { SetItemAmount(kr::FixedCostsItem::ADRCounselFees, Value); }
const QString& TFixedCosts::ADRCounselFeesExplanation() const
{
    return ItemExplanation(kr::FixedCostsItem::ADRCounselFees);
}
void TFixedCosts::SetADRCounselFeesExplanation(const QString& Value)
{
    SetItemExplanation(kr::FixedCostsItem::ADRCounselFees, Value);
}
bool TFixedCosts::ApprovalOfSettlement() const { return Claimed(kr::FixedCostsItem::ApprovalOfSettlement); }
void TFixedCosts::SetApprovalOfSettlement(bool Value) { SetClaimed(kr::FixedCostsItem::ApprovalOfSettlement, Value); }
Currency TFixedCosts::ApprovalOfSettlementAmount() const
{
    return ItemAmount(kr::FixedCostsItem::ApprovalOfSettlement);
}
void TFixedCosts::SetApprovalOfSettlementAmount(Currency Value)
{
    SetItemAmount(kr::FixedCostsItem::ApprovalOfSettlement, Value);
}
const QString& TFixedCosts::ApprovalOfSettlementExplanation() const
{
    return ItemExplanation(kr::FixedCostsItem::ApprovalOfSettlement);
}
void TFixedCosts::SetApprovalOfSettlementExplanation(const QString& Value)
{
    SetItemExplanation(kr::FixedCostsItem::ApprovalOfSettlement, Value);
}
// Counts only on the page shared by the RTA and EL/PL protocols.
bool TFixedCosts::AdviceOnDamagesForChild() const { return Claimed(kr::FixedCostsItem::AdviceOnDamagesForChild); }
void TFixedCosts::SetAdviceOnDamagesForChild(bool Value)
{
    SetClaimed(kr::FixedCostsItem::AdviceOnDamagesForChild, Value);
}
Currency TFixedCosts::AdviceOnDamagesForChildAmount() const
{
    return ItemAmount(kr::FixedCostsItem::AdviceOnDamagesForChild);
}
void TFixedCosts::SetAdviceOnDamagesForChildAmount(Currency Value)
{
    SetItemAmount(kr::FixedCostsItem::AdviceOnDamagesForChild, Value);
}
const QString& TFixedCosts::AdviceOnDamagesForChildExplanation() const
{
    return ItemExplanation(kr::FixedCostsItem::AdviceOnDamagesForChild);
}
void TFixedCosts::SetAdviceOnDamagesForChildExplanation(const QString& Value)
{
    SetItemExplanation(kr::FixedCostsItem::AdviceOnDamagesForChild, Value);
}

// Persistence

void TFixedCosts::XMLTransfer(bool ToXML, TXmlNode Node)
{
    TKRPersistent::XMLTransfer(ToXML, Node);
    TransferByte(ToXML, Node, "Protocol", FProtocol);
    TransferByte(ToXML, Node, "Track", FTrack);
    TransferByte(ToXML, Node, "HearingType", FHearingType);
    TransferByte(ToXML, Node, "ComplexityBand", FComplexityBand);
    // The stages of all pages are saved, not just the active one, so the choices on the other
    // pages survive a reload.
    for (int i = 0; i < kr::FixedCostsStageTableCount; ++i)
        TransferInteger(ToXML, Node, FixedCostsStageKeys[i], FStages[size_t(i)]);
    TransferInteger(ToXML, Node, "NoOfDefendants", FNoOfDefendants, 1);
    TransferInteger(ToXML, Node, "AdditionalClaimants", FAdditionalClaimants);
    TransferInteger(ToXML, Node, "AdditionalFullTrialDays", FAdditionalFullTrialDays);
    TransferInteger(ToXML, Node, "AdditionalHalfTrialDays", FAdditionalHalfTrialDays);
    TransferCurrency(ToXML, Node, "MonetaryValue", FMonetaryValue);
    TransferCurrency(ToXML, Node, "NonMonetaryValue", FNonMonetaryValue);
    TransferCurrency(ToXML, Node, "CreditForCostsReceived", FCreditForCostsReceived);
    // The date transfers itself within its own child element.
    FHearingDate->XMLTransfer(ToXML, FindTransferNode(Node, "HearingDate", -1));
    for (int i = 0; i < kr::FixedCostsSwitchCount; ++i)
        TransferBoolean(ToXML, Node, FixedCostsSwitchKeys[i], FSwitches[size_t(i)]);
    // Each item takes three elements, built from its key: for "ADRMeeting" they are "ADRMeeting",
    // "ADRMeetingAmount" and "ADRMeetingExplanation". Unclaimed items are transferred as well,
    // which preserves their amounts and texts.
    for (int i = 0; i < kr::FixedCostsItemCount; ++i) {
        ClaimableItem& Item = FItems[size_t(i)];
        const QString Name = QString::fromLatin1(FixedCostsItemKeys[i]);
        TransferBoolean(ToXML, Node, Name, Item.Claimed);
        TransferCurrency(ToXML, Node, QString(Name + QStringLiteral("Amount")), Item.Amount);
        TransferString(ToXML, Node, QString(Name + QStringLiteral("Explanation")), Item.Explanation);
    }
    TransferCurrency(ToXML, Node, "StageAmount", FStageAmount);
    TransferString(ToXML, Node, "StageExplanation", FStageExplanation);
    TransferString(ToXML, Node, "StageCalculation", FStageCalculation);
    TransferString(ToXML, Node, "AdvocacyCalculation", FAdvocacyCalculation);
    TransferString(ToXML, Node, "AdditionalClaimantsExplanation", FAdditionalClaimantsExplanation);
    TransferString(ToXML, Node, "LondonWeightingExplanation", FLondonWeightingExplanation);
    // The total is stored, not worked out again on loading, so a value set through SetTotalAmount
    // is kept too.
    TransferCurrency(ToXML, Node, "TotalAmount", FTotalAmount);
}
