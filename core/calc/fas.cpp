/*
 * Holds one hearing's claim and prices it from the fee tables in the user's presets.
 * UpdateFixedFee reads the court, hearing type, units, time and switches kept in the claim, takes
 * the amounts from a TFASFees table and writes the results back into the claim's own fields. What
 * a nature permits is decided by the free kr::FASAllows functions, which both the bolt-on getters
 * and the fee calculation ask. The claim does not store its nature: the getters find it by walking
 * up the parents to the nearest TFASPart, so their answers depend on where the claim sits.
 */
#include "core/calc/fas.h"

#include "core/framework/classinfo.h"
#include "core/framework/karvell.h"
#include "core/framework/moneyhelpers.h"
#include "core/framework/timeentry.h"
#include "core/framework/transfer.h"
#include "core/framework/ui.h"
#include "core/framework/windowtypes.h"
#include "core/model/workhub.h"
#include "reference/presets/presetsbase.h"

#include <array>

namespace {

using kr::FASNature;

bool FASIs(uint8_t Nature, FASNature Which) { return Nature == uint8_t(Which); }

bool FASIsPublicLaw(uint8_t Nature)
{
    return FASIs(Nature, FASNature::Care2010) || FASIs(Nature, FASNature::PublicLaw2010);
}

// Compares the whole text without regard to case and without trimming: "fh" matches "FH", while "
// FH" does not, and the caller's default then applies.
bool FASTextIs(const QString& Text, std::initializer_list<const char*> Names)
{
    for (const char* Name : Names)
        if (Text.compare(QLatin1StringView(Name), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Indexed by the ordinal of the court level, as the next two tables are by theirs: the order of
// the texts has to follow the enum, or a claim shows another court's name.
constexpr std::array<const char*, 3> FASCourtLevelTexts = {"Family Proceedings Court", "County Court", "High Court"};
constexpr std::array<const char*, 4> FASHearingTypeTexts = {"Interim Hearing", "Final Hearing", "Advocates' Meeting",
                                                            "FDR Hearing"};
constexpr std::array<const char*, 3> FASBundleTypeTexts = {"Bundle 1 (350-700 pages)", "Bundle 2 (701-1400 pages)",
                                                           "Bundle 3 (over 1400 pages)"};

// An ordinal outside the table, which a saved byte could bring in, gives an empty text instead of
// a read past the array.
template <size_t N>
QString FASEnumText(const std::array<const char*, N>& Texts, uint8_t Value)
{
    return Value < N ? QString::fromLatin1(Texts[Value]) : QString();
}

// A whole number typed; 0 for anything else.
int32_t FASWholeNumber(const QString& Text)
{
    // toInt takes the whole text or fails: " 12 " gives 12, while an empty text, "1.5", "25%" or a
    // number too big for 32 bits gives 0.
    bool Ok = false;
    const int32_t Value = Text.trimmed().toInt(&Ok);
    return Ok ? Value : 0;
}

} // namespace

TFASCourtLevel FASCourtLevelFromStr(const QString& Text)
{
    if (FASTextIs(Text, {"Family Proceedings Court", "FPC", "Other Judge"}))
        return fclFPC;
    if (FASTextIs(Text, {"High Court", "HC", "High Court Judge"}))
        return fclHighCourt;
    return fclCountyCourt;
}

TFASHearingType FASHearingTypeFromStr(const QString& Text)
{
    if (FASTextIs(Text, {"Final Hearing", "FH"}))
        return fhtFinal;
    if (FASTextIs(Text, {"Advocates' Meeting", "AM"}))
        return fhtAdvocates;
    if (FASTextIs(Text, {"FDR Hearing", "FDR"}))
        return fhtFDR;
    return fhtInterim;
}

TFASBoltOnBundleType FASBoltOnBundleTypeFromStr(const QString& Text)
{
    if (FASTextIs(Text, {FASBundleTypeTexts[1]}))
        return fbbBundle2;
    if (FASTextIs(Text, {FASBundleTypeTexts[2]}))
        return fbbBundle3;
    return fbbBundle1;
}

QString FASCourtLevelStr(TFASCourtLevel Value) { return FASEnumText(FASCourtLevelTexts, Value); }
QString FASHearingTypeStr(TFASHearingType Value) { return FASEnumText(FASHearingTypeTexts, Value); }
QString FASBoltOnBundleTypeStr(TFASBoltOnBundleType Value) { return FASEnumText(FASBundleTypeTexts, Value); }

namespace {

constexpr std::array<const char*, 3> FASCourtLevelShortTexts = {"FPC", "CC", "HC"};
constexpr std::array<const char*, 4> FASHearingTypeShortTexts = {"IH", "FH", "AM", "FDR"};
// Indexed by court level, so its entries must stay in step with FASCourtLevelShortTexts: level 2
// gives "HC" there and "HCJ" here.
constexpr std::array<const char*, 3> FASJudgeShortTexts = {"L/C", "D/CJ", "HCJ"};

template <size_t N>
QString FASShortText(const std::array<const char*, N>& Texts, int Value)
{
    return Value >= 0 && Value < static_cast<int>(N) ? QString::fromLatin1(Texts[Value]) : QString();
}

} // namespace

QString FASCourtLevelShortStr(int Level) { return FASShortText(FASCourtLevelShortTexts, Level); }
QString FASHearingTypeShortStr(int Type) { return FASShortText(FASHearingTypeShortTexts, Type); }
QString FASJudgeShortStr(int Level) { return FASShortText(FASJudgeShortTexts, Level); }

bool kr::FASAllowsAllegationsOfHarm(uint8_t Nature, TFASHearingType HearingType)
{
    if (!IsFASPartType(Nature) || FASIs(Nature, FASNature::Finance2010) ||
        FASIs(Nature, FASNature::DomesticAbuse2010))
        return false;
    // Care, public law and children proceedings are left by now, and this takes out the advocates'
    // meetings of the first two. So Children2010 passes at an advocates' meeting, where Care2010
    // passes at an interim hearing but not there.
    return !(FASIsPublicLaw(Nature) && HearingType == fhtAdvocates);
}

bool kr::FASAllowsLackOfUnderstanding(uint8_t Nature, TFASHearingType HearingType)
{
    // Needs no IsFASPartType test: the two public-law natures are named outright, and any other
    // value, 0 included, fails.
    return FASIsPublicLaw(Nature) && HearingType != fhtAdvocates;
}

bool kr::FASAllowsExpertCrossExamined(uint8_t Nature, TFASHearingType HearingType)
{
    return FASAllowsAllegationsOfHarm(Nature, HearingType);
}

bool kr::FASAllowsPercentageAndBundle(uint8_t Nature, TFASHearingType HearingType)
{
    // Unlike the allegations rule, this lets Finance2010 through: a finance hearing can carry a
    // bundle fee, though its three percentage switches are each turned down by their own rule and
    // the percentage stays 0.
    if (!IsFASPartType(Nature) || FASIs(Nature, FASNature::DomesticAbuse2010))
        return false;
    return !(FASIsPublicLaw(Nature) && HearingType == fhtAdvocates);
}

// The part

TFASPart::~TFASPart() = default;
uint8_t TFASPart::NatureOfProceedings() const { return 0; }
bool TFASPart::AllowsFAS() const { return IsFASPartType(NatureOfProceedings()); }

// The claim

const TkrClassInfo& TFAS::StaticClass() { return kr::ClassInfoFor<TFAS, TKRPersistent>("TFAS"); }
const TkrClassInfo& TFAS::ClassType() const { return StaticClass(); }

TFAS::TFAS(TGridObject* aParent) : TKRPersistent(aParent) {}

namespace {

// Starts at the parent and stops at the first TFASPart, so objects between the claim and its part
// do not matter. TFASPart does not derive from TGridObject; the dynamic_cast reaches it sideways
// in an object that derives from both.
const TFASPart* FASOwningPart(const TGridObject* Ob)
{
    for (TGridObject* P = Ob->Parent(); P; P = P->Parent())
        if (auto* Part = dynamic_cast<const TFASPart*>(P))
            return Part;
    return nullptr;
}

} // namespace

// Asks the tree anew on every call: a claim whose switch is on reads as off while it stands
// outside a part that allows the scheme, and its stored switch, which Enabled returns, is left
// alone.
bool TFAS::GetFASEnabled() const
{
    if (!FFASEnabled)
        return false;
    const TFASPart* Part = FASOwningPart(this);
    return Part && Part->AllowsFAS();
}

uint8_t TFAS::PartNature() const
{
    const TFASPart* Part = FASOwningPart(this);
    return Part ? Part->NatureOfProceedings() : 0;
}

void TFAS::SetFASEnabled(bool Value)
{
    // Comes before the owner is told, so that StepClaimSwitched finds the new value in place; a
    // false answer from SetField ends the call without telling it.
    if (!SetField(FFASEnabled, Value, cgcAtts))
        return;
    // The direct parent alone is asked, unlike the search for a part; without a TStepClaimOwner
    // there, the switch is stored and nobody is told.
    if (auto* Owner = dynamic_cast<TStepClaimOwner*>(Parent()))
        Owner->StepClaimSwitched();
}
void TFAS::SetFEInitials(const QString& Value) { SetField(FFEInitials, Value); }
void TFAS::SetCourtLevel(TFASCourtLevel Value) { SetField(FCourtLevel, Value); }
void TFAS::SetHearingType(TFASHearingType Value) { SetField(FHearingType, Value, cgcFAS); }
void TFAS::SetHearingUnits(Currency Value) { SetField(FHearingUnits, Value); }
QString TFAS::HearingUnitsStr() const { return FHearingUnits.ToPlainText(0); }
void TFAS::SetHearingUnitsStr(const QString& Value) { SetHearingUnits(StrToMoney(Value)); }
void TFAS::SetActualTimeSpent(int32_t Value) { SetField(FActualTimeSpent, Value); }
QString TFAS::ActualTimeSpentHMStr() const { return UnitsToHMM(FActualTimeSpent); }
void TFAS::SetActualTimeSpentHMStr(const QString& Value) { SetActualTimeSpent(StrToUnits(Value, false)); }
void TFAS::SetCancelledHearing(bool Value) { SetField(FCancelledHearing, Value); }

void TFAS::SetRate(Currency Value) { SetField(FRate, Value); }
void TFAS::SetRateStr(const QString& Value) { SetRate(StrToMoney(Value)); }
void TFAS::SetCost(Currency Value) { SetField(FCost, Value, cgcFAS); }
void TFAS::SetCostStr(const QString& Value) { SetCost(StrToMoney(Value)); }
void TFAS::SetSettlementFee(bool Value) { SetField(FSettlementFee, Value); }
void TFAS::SetSettlementFeeCost(Currency Value) { SetField(FSettlementFeeCost, Value); }
void TFAS::SetSettlementFeeCostStr(const QString& Value) { SetSettlementFeeCost(StrToMoney(Value)); }

// Takes the nature from the caller where the bolt-on getters look it up, so that UpdateFixedFee
// can test the same nature whose table it prices from.
bool TFAS::SettlementFeeAvailable(uint8_t Nature) const
{
    return FASIs(Nature, FASNature::Finance2010) && FHearingType != fhtFinal;
}

// The stored switch is masked, not cleared: going from an interim hearing to an advocates' meeting
// in care proceedings makes this false, and going back makes it true again. The next two getters
// work alike.
bool TFAS::BoltOnAllegationsOfHarm() const
{
    return FBoltOnAllegationsOfHarm && kr::FASAllowsAllegationsOfHarm(PartNature(), FHearingType);
}
void TFAS::SetBoltOnAllegationsOfHarm(bool Value) { SetField(FBoltOnAllegationsOfHarm, Value); }
bool TFAS::BoltOnLackOfUnderstanding() const
{
    return FBoltOnLackOfUnderstanding && kr::FASAllowsLackOfUnderstanding(PartNature(), FHearingType);
}
void TFAS::SetBoltOnLackOfUnderstanding(bool Value) { SetField(FBoltOnLackOfUnderstanding, Value); }
bool TFAS::BoltOnExpertCrossExamined() const
{
    return FBoltOnExpertCrossExamined && kr::FASAllowsExpertCrossExamined(PartNature(), FHearingType);
}
void TFAS::SetBoltOnExpertCrossExamined(bool Value) { SetField(FBoltOnExpertCrossExamined, Value); }
void TFAS::SetBoltOnPercentage(int32_t Value) { SetField(FBoltOnPercentage, Value); }
void TFAS::SetBoltOnPercentagestr(const QString& Value) { SetBoltOnPercentage(FASWholeNumber(Value)); }
void TFAS::SetBoltOnCost(Currency Value) { SetField(FBoltOnCost, Value); }
void TFAS::SetBoltOnCostStr(const QString& Value) { SetBoltOnCost(StrToMoney(Value)); }

// Uses the getters, not the fields, so a switch that is stored but not allowed at this hearing is
// left out; with none claimed the text is empty.
QString TFAS::BoltOnDescription() const
{
    QStringList Claimed;
    if (BoltOnAllegationsOfHarm())
        Claimed << QStringLiteral("Allegations of harm");
    if (BoltOnLackOfUnderstanding())
        Claimed << QStringLiteral("Lack of understanding");
    if (BoltOnExpertCrossExamined())
        Claimed << QStringLiteral("Expert cross examined");
    return Claimed.join(QStringLiteral(", "));
}

void TFAS::SetBoltOnBundle(bool Value) { SetField(FBoltOnBundle, Value); }
void TFAS::SetBoltOnBundleType(TFASBoltOnBundleType Value) { SetField(FBoltOnBundleType, Value); }
void TFAS::SetBundleCost(Currency Value) { SetField(FBundleCost, Value); }
void TFAS::SetBundleCostStr(const QString& Value) { SetBundleCost(StrToMoney(Value)); }
void TFAS::SetBoltOnTravel(bool Value) { SetField(FBoltOnTravel, Value); }
void TFAS::SetBoltOnTravelDistance(const QString& Value) { SetField(FBoltOnTravelDistance, Value); }
void TFAS::SetBoltOnTravelReasons(const QString& Value) { SetField(FBoltOnTravelReasons, Value); }

void TFAS::ScanStr()
{
    TKRPersistent::ScanStr();
    // The hit names the step: the FAS window edits the steps selected.
    UI->ScanStrNonGridItem(FBoltOnTravelReasons, wtEditFAS, 0, dynamic_cast<TkrObj*>(Parent()));
}
void TFAS::SetTravelDays(int32_t Value) { SetField(FTravelDays, Value); }
void TFAS::SetTravelDaysStr(const QString& Value) { SetTravelDays(FASWholeNumber(Value)); }
void TFAS::SetTravelCost(Currency Value) { SetField(FTravelCost, Value); }
void TFAS::SetTravelCostStr(const QString& Value) { SetTravelCost(StrToMoney(Value)); }

Currency TFAS::GetTotal() const { return FCost + FBoltOnCost + FBundleCost + FTravelCost; }

// The fee tables

TFASFees* TFAS::FASPresetFees(uint8_t Nature)
{
    if (!IsFASPartType(Nature) || !WorkUI->CurrentBill())
        return nullptr;
    TkrPresetsBase* Presets = Karvell->PresetsBase();
    if (!Presets)
        return nullptr;
    // The 2011 kinds follow the 2010 ones in the same order of natures.
    const int Offset = Nature - uint8_t(FASNature::Care2010);
    // Children2010 is 4, less Care2010's 2, so it lands two places after fftCare or fftCare2011.
    // Each run of TFASFeesType therefore has to keep the order of FASNature with no gaps. Choices
    // 1 and 2 share the 2011 table.
    switch (Karvell->FixedFeePresets(Nature)) {
    case 0: return Presets->FASFees(TFASFeesType(fftCare + Offset));
    case 1:
    case 2: return Presets->FASFees(TFASFeesType(fftCare2011 + Offset));
    default: return nullptr;
    }
}

// Order matters: each setter stores a field that a later step reads, rate before fee and fee
// before bolt-on amount. With a rate of 100.00, 1.5 units and percentages of 25 and 10, the fee is
// 150.00, the percentage 35 and the bolt-on amount 52.50. Bundle and travel fees are not raised by
// the percentage.
void TFAS::UpdateFixedFee(uint8_t Nature)
{
    const TFASFees* Fees = FASPresetFees(Nature);
    if (!Fees)
        return;
    // Without time spent the rate is 0 except at a final hearing, whose rate does not depend on
    // the minutes.
    const bool Final = FHearingType == fhtFinal;
    SetRate(FActualTimeSpent > 0 || Final ? Fees->FixedFeeRate(FCourtLevel, FHearingType, FActualTimeSpent)
                                          : Currency());
    SetCost(RoundMoney(FRate * FHearingUnits));

    const bool Percentages = kr::FASAllowsPercentageAndBundle(Nature, FHearingType);
    int32_t Percentage = 0;
    // Reads the raw switches against the Nature passed in; the getters would test the owning
    // part's nature, which may be another.
    if (Percentages) {
        if (FBoltOnAllegationsOfHarm && kr::FASAllowsAllegationsOfHarm(Nature, FHearingType))
            Percentage += Fees->BoltOnParent();
        if (FBoltOnLackOfUnderstanding && kr::FASAllowsLackOfUnderstanding(Nature, FHearingType))
            Percentage += Fees->BoltOnClient();
        if (FBoltOnExpertCrossExamined && kr::FASAllowsExpertCrossExamined(Nature, FHearingType))
            Percentage += Fees->BoltOnExpert();
    }
    // Written even when 0, so a percentage and amount left from an earlier hearing type do not
    // survive.
    SetBoltOnPercentage(Percentage);
    SetBoltOnCost(RoundMoney((FCost * int64_t(Percentage)).DividedBy(100)));

    SetBundleCost(Percentages && FBoltOnBundle ? Fees->BundleFee(FHearingType, FBoltOnBundleType) : Currency());
    SetSettlementFeeCost(FSettlementFee && SettlementFeeAvailable(Nature) ? Fees->SettlementFee(FCourtLevel)
                                                                          : Currency());
    SetTravelCost(FBoltOnTravel ? Fees->TravelFee(FHearingType, FTravelDays) : Currency());
}

// Copies and persistence

void TFAS::Clear()
{
    // Goes through the setters, where Assign writes the fields, so an owner is told when a claim
    // that was on is cleared. It hears of it while the hearing and fees still hold their old
    // values.
    SetFASEnabled(false);
    SetFEInitials(QString());
    SetCourtLevel(fclFPC);
    SetHearingType(fhtInterim);
    SetHearingUnits(Currency());
    SetActualTimeSpent(0);
    SetCancelledHearing(false);
    SetRate(Currency());
    SetCost(Currency());
    SetSettlementFee(false);
    SetSettlementFeeCost(Currency());
    SetBoltOnAllegationsOfHarm(false);
    SetBoltOnLackOfUnderstanding(false);
    SetBoltOnExpertCrossExamined(false);
    SetBoltOnPercentage(0);
    SetBoltOnCost(Currency());
    SetBoltOnBundle(false);
    SetBoltOnBundleType(fbbBundle1);
    SetBundleCost(Currency());
    SetBoltOnTravel(false);
    SetBoltOnTravelDistance(QString());
    SetBoltOnTravelReasons(QString());
    SetTravelDays(0);
    SetTravelCost(Currency());
}

void TFAS::Assign(const TGridItem* Source)
{
    TKRPersistent::Assign(Source);
    const auto* From = dynamic_cast<const TFAS*>(Source);
    if (!From)
        return;
    // Copies the raw bolt-on switches, since the getters would mask them by the source's part. No
    // setter runs, so StepClaimSwitched is not called from here. A new field has to be added here,
    // in Clear and in XMLTransfer.
    FFASEnabled = From->FFASEnabled;
    FFEInitials = From->FFEInitials;
    FCourtLevel = From->FCourtLevel;
    FHearingType = From->FHearingType;
    FHearingUnits = From->FHearingUnits;
    FActualTimeSpent = From->FActualTimeSpent;
    FCancelledHearing = From->FCancelledHearing;
    FRate = From->FRate;
    FCost = From->FCost;
    FSettlementFee = From->FSettlementFee;
    FSettlementFeeCost = From->FSettlementFeeCost;
    FBoltOnAllegationsOfHarm = From->FBoltOnAllegationsOfHarm;
    FBoltOnLackOfUnderstanding = From->FBoltOnLackOfUnderstanding;
    FBoltOnExpertCrossExamined = From->FBoltOnExpertCrossExamined;
    FBoltOnPercentage = From->FBoltOnPercentage;
    FBoltOnCost = From->FBoltOnCost;
    FBoltOnBundle = From->FBoltOnBundle;
    FBoltOnBundleType = From->FBoltOnBundleType;
    FBundleCost = From->FBundleCost;
    FBoltOnTravel = From->FBoltOnTravel;
    FBoltOnTravelDistance = From->FBoltOnTravelDistance;
    FBoltOnTravelReasons = From->FBoltOnTravelReasons;
    FTravelDays = From->FTravelDays;
    FTravelCost = From->FTravelCost;
}

void TFAS::XMLTransfer(bool ToXML, TXmlNode Node)
{
    TKRPersistent::XMLTransfer(ToXML, Node);
    // One list serves both directions, with ToXML choosing, so a field cannot be written under one
    // name and read under another. The names and the ordinals behind TransferByte are the saved
    // format: renaming an element or renumbering an enum changes what existing files mean.
    TransferBoolean(ToXML, Node, "FASEnabled", FFASEnabled);
    TransferString(ToXML, Node, "FEInitials", FFEInitials);
    TransferByte(ToXML, Node, "CourtLevel", FCourtLevel);
    TransferByte(ToXML, Node, "HearingType", FHearingType);
    TransferCurrency(ToXML, Node, "HearingUnits", FHearingUnits);
    TransferInteger(ToXML, Node, "ActualTimeSpent", FActualTimeSpent);
    TransferBoolean(ToXML, Node, "CancelledHearing", FCancelledHearing);
    TransferCurrency(ToXML, Node, "Rate", FRate);
    TransferCurrency(ToXML, Node, "Cost", FCost);
    TransferBoolean(ToXML, Node, "SettlementFee", FSettlementFee);
    TransferCurrency(ToXML, Node, "SettlementFeeCost", FSettlementFeeCost);
    TransferBoolean(ToXML, Node, "BoltOnAllegationsOfHarm", FBoltOnAllegationsOfHarm);
    TransferBoolean(ToXML, Node, "BoltOnLackOfUnderstanding", FBoltOnLackOfUnderstanding);
    TransferBoolean(ToXML, Node, "BoltOnExpertCrossExamined", FBoltOnExpertCrossExamined);
    TransferInteger(ToXML, Node, "BoltOnPercentage", FBoltOnPercentage);
    TransferCurrency(ToXML, Node, "BoltOnCost", FBoltOnCost);
    TransferBoolean(ToXML, Node, "BoltOnBundle", FBoltOnBundle);
    TransferByte(ToXML, Node, "BoltOnBundleType", FBoltOnBundleType);
    TransferCurrency(ToXML, Node, "BundleCost", FBundleCost);
    TransferBoolean(ToXML, Node, "BoltOnTravel", FBoltOnTravel);
    TransferString(ToXML, Node, "BoltOnTravelDistance", FBoltOnTravelDistance);
    TransferString(ToXML, Node, "BoltOnTravelReasons", FBoltOnTravelReasons);
    TransferInteger(ToXML, Node, "TravelDays", FTravelDays);
    TransferCurrency(ToXML, Node, "TravelCost", FTravelCost);
}
