/*
 * Keeps the fixed fee answers of a legal aid claim in a common base with a public law and a
 * private law form, and derives from them the fee claimed, its VAT, the threshold test and the
 * display texts. The derived classes call the base first when they clear, copy, merge, transfer or
 * load, then deal with their own fields. That order matters most when loading, because the stream
 * holds the base fields ahead of the derived ones. Values read from XML or a stream bypass the
 * setters, so the enumerations are range checked as they come in.
 */
#include "legalaid/claim1settings.h"

#include "core/bill/bill.h"
#include "core/casefile/current.h"
#include "core/framework/krstream.h"
#include "core/model/casedetails.h"
#include "core/model/court.h"
#include "core/model/matter.h"
#include "core/framework/moneyhelpers.h"
#include "core/framework/streaming.h"
#include "core/framework/transfer.h"
#include "core/work/vat.h"

namespace {

// Data versions of the stored forms.
constexpr int SettingsFirstVersion = 77;       // the settings appear in the tagged form
// The version constants from here on are lower bounds tested with >=, so a field is read from
// exactly the named version onwards. SettingsSCAAfterVersion is the exception: it is tested with
// >, so version 224 itself does not carry those answers.
constexpr int SettingsCounselPaidVersion = 80;
// From this version on, the stream holds a boolean and an amount that are read and thrown away.
constexpr int SettingsDroppedPairVersion = 84;
constexpr int SettingsThresholdFeeVersion = 85;
// Gates two separate reads: the client counts in the base class and FSolicitorFirstActing in the
// public law class. Changing it moves both.
constexpr int SettingsClientsVersion = 152;
constexpr int SettingsPresetsVersion = 167;
constexpr int SettingsFamilyRatesVersion = 179;
constexpr int SettingsReasonsVersion = 184;
constexpr int SettingsSCAAfterVersion = 224; // the Special Children Act answers: above it

// A tagged integer read into an enumeration; outside it, the fallback.
template <typename E>
E Claim1SettingsReadEnum(kr::ByteStream& FS, E Last, E Fallback)
{
    return LegalAidEnumOrFallback<E>(StreamReadInteger(FS), Last, Fallback);
}

} // namespace

// TClaim12010Settings

const TkrClassInfo& TClaim12010Settings::StaticClass()
{
    // One function-local instance per class, built on first use. Its address serves as the class
    // identity that Assign and Merge compare, so there must be only one.
    static const TkrClassInfo Info{"TClaim12010Settings", &TkrListItem::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& TClaim12010Settings::ClassType() const { return StaticClass(); }

// Calls ClearSettings rather than Clear, since during construction the derived part does not exist
// yet. Each derived constructor then resets its own fields in the same way.
TClaim12010Settings::TClaim12010Settings(TGridObject* aParent) : TkrListItem(aParent) { ClearSettings(); }

void TClaim12010Settings::SetFixedFee(Currency Value) { SetField(FFixedFee, Value); }
void TClaim12010Settings::SetThresholdFee(Currency Value) { SetField(FThresholdFee, Value); }
void TClaim12010Settings::SetChangeOfSolicitorHalfFee(bool Value) { SetField(FChangeOfSolicitorHalfFee, Value); }
void TClaim12010Settings::SetFinished(TClaim1CourtFinished Value) { SetField(FFinished, Value); }
void TClaim12010Settings::SetOtherProvidersActed(bool Value) { SetField(FOtherProvidersActed, Value); }
void TClaim12010Settings::SetVatRate(Currency Value) { SetField(FVatRate, Value); }
void TClaim12010Settings::SetPercentage(Currency Value) { SetField(FPercentage, Value); }
// This setter and SetNoOfClientsRetained go through Store helpers, which the private law class
// also calls after narrowing the value to what it accepts.
void TClaim12010Settings::SetFixedFeePresets(TFixedFeePresets Value) { StoreFixedFeePresets(Value); }
void TClaim12010Settings::SetNoOfClientsAtStart(TCCMSClientsAtStart Value) { SetField(FNoOfClientsAtStart, Value); }
void TClaim12010Settings::SetNoOfClientsRetained(TCCMSClientsRetained Value) { StoreClientsRetained(Value); }

// With one client at the start, a stored answer of one retained is reported as none. The stored
// value itself is untouched: change the start to two and the same stored clrOne is reported as one
// again. Code that needs the raw answer uses StoredClientsRetained.
TCCMSClientsRetained TClaim12010Settings::NoOfClientsRetained() const
{
    if (FNoOfClientsRetained == clrOne && FNoOfClientsAtStart == ccsOne)
        return clrNone;
    return FNoOfClientsRetained;
}

void TClaim12010Settings::Clear() { ClearSettings(); }

// The percentage is applied and rounded first, then the half fee is taken and rounded again, so
// the order can affect the last penny. A fee of 500 at 50 percent gives 250, and 125 when the
// change of solicitor half fee is set.
Currency TClaim12010Settings::FixedFeeClaimed() const
{
    Currency Claimed = RoundMoney((FFixedFee * FPercentage).DividedBy(100));
    if (FChangeOfSolicitorHalfFee)
        Claimed = RoundMoney(Claimed.DividedBy(2));
    return Claimed;
}

// VAT is worked out on the already rounded and possibly halved fee, not on FFixedFee. A claimed
// fee of 125 at a rate of 20 gives 25.
Currency TClaim12010Settings::FIxedFeeVatClaimed() const
{
    return RoundMoney((FixedFeeClaimed() * FVatRate).DividedBy(100));
}

// The limit is inclusive: with the multiplier at 3 and a threshold fee of 400, core costs of 1200
// still fall under the fixed fee and 1200.01 do not. The limit rests on the full threshold fee;
// neither the percentage nor the half fee lowers it.
bool TClaim12010Settings::FixedFeeApplies(Currency CoreCosts) const
{
    // A zero or negative multiplier switches the fixed fee off whatever the costs. Without this
    // test, zero costs would still pass the comparison below.
    if (FThresholdMultiplier <= Currency())
        return false;
    return CoreCosts <= FThresholdMultiplier * FThresholdFee;
}

// The same stored answer is worded by judge or by court, depending on the court type of the
// current bill's matter. For example ccfHigh reads "High court judge" for a family court and "High
// court" for another defined court type.
QString TClaim12010Settings::FinishedStr() const
{
    if (FFinished == ccfNone)
        return QString();
    // Stays undefined when there is no current bill, case details or matter, which selects the
    // judge wording below.
    TCourtType Type = ctUndefined;
    if (const TBill* Bill = Current->Bill(); Bill && Bill->CaseDetails() && Bill->CaseDetails()->Matter())
        Type = Bill->CaseDetails()->Matter()->Court()->CourtType();
    const bool Judges = Type == ctUndefined || Type == ctFamilyCourt;
    switch (FFinished) {
    case ccfHigh: return Judges ? QStringLiteral("High court judge") : QStringLiteral("High court");
    case ccfCounty:
        return Judges ? QStringLiteral("Circuit judge/District judge/Costs judge") : QStringLiteral("County court");
    case ccfFPC: return Judges ? QStringLiteral("Other judge") : QStringLiteral("Magistrates court");
    case ccfNone: break;
    }
    // Reached by a value outside the enumeration as well as by ccfNone, so both give an empty
    // text.
    return QString();
}

void TClaim12010Settings::ClearSettings()
{
    FFixedFee = Currency();
    FThresholdFee = Currency();
    FChangeOfSolicitorHalfFee = false;
    FFinished = ccfNone;
    FOtherProvidersActed = false;
    // The 20 percent is only a fallback. When a TBill is found among the owners and it has a VAT
    // object, that object's amount replaces it, so the result of a reset depends on where the
    // object sits. A null from FindOwner is harmless, as dynamic_cast passes null through.
    FVatRate = Currency::FromPounds(20);
    if (auto* Bill = dynamic_cast<TVATOwner*>(FindOwner(u"TBill")); Bill && Bill->VAT())
        FVatRate = Bill->VAT()->Amount();
    // Percentages, the VAT rate and the multiplier are held as Currency, so 100 pounds here means
    // 100 percent and 3 pounds below means three times.
    FPercentage = Currency::FromPounds(100);
    FClaimForCounselPaid = cbUnknown;
    FThresholdMultiplier = Currency::FromPounds(3);
    FFixedFeePresets = ffp2010;
    FNoOfClientsAtStart = ccsUnknown;
    FNoOfClientsRetained = clrUnknown;
}

// Copies the fields only between objects of exactly the same class. The cast alone would also
// accept a public law source for a private law target, as they share this base; comparing the
// class records rules that out. The fields are copied raw, so the stored client count arrives
// without the adjustment made by NoOfClientsRetained().
void TClaim12010Settings::Assign(const TGridItem* Source)
{
    TkrListItem::Assign(Source);
    const auto* Other = dynamic_cast<const TClaim12010Settings*>(Source);
    if (!Other || &Other->ClassType() != &ClassType())
        return;
    FFixedFee = Other->FFixedFee;
    FThresholdFee = Other->FThresholdFee;
    FVatRate = Other->FVatRate;
    FPercentage = Other->FPercentage;
    FOtherProvidersActed = Other->FOtherProvidersActed;
    FChangeOfSolicitorHalfFee = Other->FChangeOfSolicitorHalfFee;
    FFinished = Other->FFinished;
    FClaimForCounselPaid = Other->FClaimForCounselPaid;
    FThresholdMultiplier = Other->FThresholdMultiplier;
    FFixedFeePresets = Other->FFixedFeePresets;
    FNoOfClientsAtStart = Other->FNoOfClientsAtStart;
    FNoOfClientsRetained = Other->FNoOfClientsRetained;
}

// Fills gaps from the other object without overwriting a definite answer held here. The two
// booleans become true if either side has them true, and the enumerations are taken over only
// while still unanswered. Fees, rates, the multiplier and the presets stay as they are in this
// object.
void TClaim12010Settings::Merge(TGridItem* Ob)
{
    TkrListItem::Merge(Ob);
    const auto* Other = dynamic_cast<const TClaim12010Settings*>(Ob);
    if (!Other || &Other->ClassType() != &ClassType())
        return;
    FOtherProvidersActed = FOtherProvidersActed || Other->FOtherProvidersActed;
    FChangeOfSolicitorHalfFee = FChangeOfSolicitorHalfFee || Other->FChangeOfSolicitorHalfFee;
    if (FFinished == ccfNone)
        FFinished = Other->FFinished;
    MergeUnknownClaim1Bool(FClaimForCounselPaid, Other->FClaimForCounselPaid);
    if (FNoOfClientsAtStart == ccsUnknown)
        FNoOfClientsAtStart = Other->FNoOfClientsAtStart;
    // Reads the field rather than the getter, so a stored clrOne is carried over as it is and is
    // not turned into clrNone by the other object's start count.
    if (FNoOfClientsRetained == clrUnknown)
        FNoOfClientsRetained = Other->FNoOfClientsRetained;
}

// One list of calls serves both directions, with ToXML choosing between writing and reading, so a
// field added here is handled both ways. FThresholdMultiplier is not part of the XML and keeps its
// present value on reading.
void TClaim12010Settings::XMLTransfer(bool ToXML, TXmlNode Node)
{
    TkrListItem::XMLTransfer(ToXML, Node);
    TransferCurrency(ToXML, Node, "FixedFee", FFixedFee);
    TransferCurrency(ToXML, Node, "VatRate", FVatRate);
    TransferCurrency(ToXML, Node, "Percentage", FPercentage);
    TransferBoolean(ToXML, Node, "OtherProvidersActed", FOtherProvidersActed);
    TransferBoolean(ToXML, Node, "ChangeOfSolicitorHalfFee", FChangeOfSolicitorHalfFee);
    TransferByte(ToXML, Node, "Finished", FFinished);
    TransferByte(ToXML, Node, "ClaimForCounselPaid", FClaimForCounselPaid);
    TransferByte(ToXML, Node, "NoOfClientsAtStart", FNoOfClientsAtStart);
    TransferByte(ToXML, Node, "NoOfClientsRetained", FNoOfClientsRetained);
    TransferCurrency(ToXML, Node, "ThresholdFee", FThresholdFee);
    TransferByte(ToXML, Node, "FixedFeePresets", FFixedFeePresets);
    // The enumerations were read as plain bytes and may hold any number, so they are checked only
    // after reading. The second argument is the last valid value and the third the fallback.
    if (!ToXML) {
        LegalAidKeepInRange(FFinished, ccfFPC, ccfNone);
        LegalAidKeepInRange(FClaimForCounselPaid, cbUnknown, cbUnknown);
        LegalAidKeepInRange(FNoOfClientsAtStart, ccsTwo, ccsUnknown);
        LegalAidKeepInRange(FNoOfClientsRetained, clrTwoOrMore, clrUnknown);
        LegalAidKeepInRange(FFixedFeePresets, ffp2014, ffp2010);
    }
}

// Reads the fields in stored order. Each read moves the stream on, so the discarded values must
// still be read and no line may be moved, or all that follows would be read from the wrong place.
// Fields that the given version does not hold are not reset here; apart from the threshold fee,
// they keep the value they had.
void TClaim12010Settings::LoadFromStream(kr::ByteStream& FS, uint16_t Version)
{
    TkrListItem::LoadFromStream(FS, Version);
    if (Version < SettingsFirstVersion)
        return;
    StreamReadBoolean(FS); // an answer no longer asked
    FFixedFee = StreamReadCurrency(FS);
    FVatRate = StreamReadCurrency(FS);
    FPercentage = StreamReadCurrency(FS);
    FOtherProvidersActed = StreamReadBoolean(FS);
    FChangeOfSolicitorHalfFee = StreamReadBoolean(FS);
    FFinished = Claim1SettingsReadEnum(FS, ccfFPC, ccfNone);
    if (Version >= SettingsCounselPaidVersion)
        FClaimForCounselPaid = Claim1SettingsReadEnum(FS, cbUnknown, cbUnknown);
    if (Version >= SettingsDroppedPairVersion) {
        StreamReadBoolean(FS);
        StreamReadCurrency(FS);
    }
    // Data before version 85 has no separate threshold fee, so the fixed fee read above stands in
    // for it. Version 84 data with a fixed fee of 500 gets a threshold fee of 500, which with a
    // multiplier of 3 puts the limit at 1500. FFixedFee must therefore be read first.
    FThresholdFee = Version >= SettingsThresholdFeeVersion ? StreamReadCurrency(FS) : FFixedFee;
    if (Version >= SettingsClientsVersion) {
        FNoOfClientsAtStart = Claim1SettingsReadEnum(FS, ccsTwo, ccsUnknown);
        FNoOfClientsRetained = Claim1SettingsReadEnum(FS, clrTwoOrMore, clrUnknown);
    }
    if (Version >= SettingsPresetsVersion)
        FFixedFeePresets = Claim1SettingsReadEnum(FS, ffp2014, ffp2010);
}

// TPublicLaw2010

const TkrClassInfo& TPublicLaw2010::StaticClass()
{
    static const TkrClassInfo Info{"TPublicLaw2010", &TClaim12010Settings::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& TPublicLaw2010::ClassType() const { return StaticClass(); }

TPublicLaw2010::TPublicLaw2010(TGridObject* aParent) : TClaim12010Settings(aParent) { ClearPublicLaw(); }

void TPublicLaw2010::SetActing(TClaim1PublicLawActing Value) { SetField(FActing, Value); }
void TPublicLaw2010::SetRegion(TClaim1PublicLawRegion Value) { SetField(FRegion, Value); }
void TPublicLaw2010::SetClient(TClaim1PublicLawClient Value) { SetField(FClient, Value); }
void TPublicLaw2010::SetSolicitorFirstActing(bool Value) { SetField(FSolicitorFirstActing, Value); }
void TPublicLaw2010::SetFamilyRates(bool Value) { SetField(FFamilyRates, Value); }
void TPublicLaw2010::SetSCA(bool Value) { SetField(FSCA, Value); }
void TPublicLaw2010::SetSCARepresentingOthers(bool Value) { SetField(FSCARepresentingOthers, Value); }
void TPublicLaw2010::SetSCAConsideredGuidance(bool Value) { SetField(FSCAConsideredGuidance, Value); }
void TPublicLaw2010::SetSCALinkedCases(bool Value) { SetField(FSCALinkedCases, Value); }

QString TPublicLaw2010::RegionStr() const
{
    switch (FRegion) {
    case purMidlands: return QStringLiteral("Midlands");
    case purNorth: return QStringLiteral("North");
    case purSouth: return QStringLiteral("South");
    case purWales: return QStringLiteral("Wales");
    case purNone: break;
    }
    return QString();
}

QString TPublicLaw2010::ClientStr() const
{
    switch (FClient) {
    case pucChild: return QStringLiteral("Child");
    case pucParent: return QStringLiteral("Parent");
    case pucJoined: return QStringLiteral("Joined Party");
    case pucNone: break;
    }
    return QString();
}

// Two clients appear as "2+" here, while the private law class shows the same answer as "2".
QString TPublicLaw2010::NoofClientsAtStartStr() const
{
    switch (NoOfClientsAtStart()) {
    case ccsOne: return QStringLiteral("1");
    case ccsTwo: return QStringLiteral("2+");
    case ccsUnknown: break;
    }
    return QString();
}

// Uses the stored answer, not the adjusted getter. One client at the start and one retained
// therefore shows "1" here, where the private law class shows "0".
QString TPublicLaw2010::NoofClientsAtRetainedStr() const
{
    switch (StoredClientsRetained()) {
    case clrNone: return QStringLiteral("0");
    case clrOne: return QStringLiteral("1");
    case clrTwoOrMore: return QStringLiteral("2+");
    case clrUnknown: break;
    }
    return QString();
}

QString TPublicLaw2010::CCMSActivity() const { return QStringLiteral("Solicitors Fixed Fee"); }

void TPublicLaw2010::Clear()
{
    TClaim12010Settings::Clear();
    ClearPublicLaw();
}

// Resets only the fields this class adds, so the constructor can call it after the base
// constructor has done its share. FSolicitorFirstActing is the one flag that starts as true, and
// Merge depends on that.
void TPublicLaw2010::ClearPublicLaw()
{
    FActing = puaNone;
    FRegion = purNone;
    FClient = pucNone;
    FSolicitorFirstActing = true;
    FFamilyRates = false;
    FSCA = false;
    FSCARepresentingOthers = false;
    FSCAConsideredGuidance = false;
    FSCALinkedCases = false;
}

// No class comparison is needed at this level: a source that is not public law fails the cast, and
// the fields below stay unchanged.
void TPublicLaw2010::Assign(const TGridItem* Source)
{
    TClaim12010Settings::Assign(Source);
    const auto* Other = dynamic_cast<const TPublicLaw2010*>(Source);
    if (!Other)
        return;
    FActing = Other->FActing;
    FRegion = Other->FRegion;
    FClient = Other->FClient;
    FSolicitorFirstActing = Other->FSolicitorFirstActing;
    FFamilyRates = Other->FFamilyRates;
    FSCA = Other->FSCA;
    FSCARepresentingOthers = Other->FSCARepresentingOthers;
    FSCAConsideredGuidance = Other->FSCAConsideredGuidance;
    FSCALinkedCases = Other->FSCALinkedCases;
}

void TPublicLaw2010::Merge(TGridItem* Ob)
{
    TClaim12010Settings::Merge(Ob);
    const auto* Other = dynamic_cast<const TPublicLaw2010*>(Ob);
    if (!Other)
        return;
    if (FActing == puaNone)
        FActing = Other->FActing;
    if (FRegion == purNone)
        FRegion = Other->FRegion;
    if (FClient == pucNone)
        FClient = Other->FClient;
    // True is the default here, so false is the answer that counts as given. The result is true
    // only if both sides are true: true merged with false becomes false, and a false held here
    // stays.
    if (FSolicitorFirstActing)
        FSolicitorFirstActing = Other->FSolicitorFirstActing;
    // Each pair holds a pointer to this object's flag and a copy of the other's value, so the loop
    // writes straight into the members. A flag already true is kept; otherwise it takes the other
    // side's value.
    for (auto [Own, Theirs] : {std::pair{&FFamilyRates, Other->FFamilyRates}, std::pair{&FSCA, Other->FSCA},
                               std::pair{&FSCARepresentingOthers, Other->FSCARepresentingOthers},
                               std::pair{&FSCAConsideredGuidance, Other->FSCAConsideredGuidance},
                               std::pair{&FSCALinkedCases, Other->FSCALinkedCases}})
        if (!*Own)
            *Own = Theirs;
}

void TPublicLaw2010::XMLTransfer(bool ToXML, TXmlNode Node)
{
    TClaim12010Settings::XMLTransfer(ToXML, Node);
    TransferByte(ToXML, Node, "Acting", FActing);
    TransferByte(ToXML, Node, "Region", FRegion);
    TransferByte(ToXML, Node, "Client", FClient);
    TransferBoolean(ToXML, Node, "SolicitorFirstActing", FSolicitorFirstActing);
    TransferBoolean(ToXML, Node, "FamilyRates", FFamilyRates);
    // The version comes from the global streaming state, not from a parameter, and governs writing
    // as well as reading. At 224 or below these four elements are neither written nor looked for,
    // and on reading the flags keep their values.
    if (kr::Streaming().StreamingVersion() > SettingsSCAAfterVersion) {
        TransferBoolean(ToXML, Node, "SCA", FSCA);
        TransferBoolean(ToXML, Node, "SCARepresentingOthers", FSCARepresentingOthers);
        TransferBoolean(ToXML, Node, "SCAConsideredGuidance", FSCAConsideredGuidance);
        TransferBoolean(ToXML, Node, "SCALinkedCases", FSCALinkedCases);
    }
    if (!ToXML) {
        LegalAidKeepInRange(FActing, puaMulti, puaNone);
        LegalAidKeepInRange(FRegion, purWales, purNone);
        LegalAidKeepInRange(FClient, pucJoined, pucNone);
    }
}

void TPublicLaw2010::LoadFromStream(kr::ByteStream& FS, uint16_t Version)
{
    TClaim12010Settings::LoadFromStream(FS, Version);
    // The base load stops at the same version without reading its fields. Reading on here would
    // take bytes that do not belong to these settings.
    if (Version < SettingsFirstVersion)
        return;
    FActing = Claim1SettingsReadEnum(FS, puaMulti, puaNone);
    FRegion = Claim1SettingsReadEnum(FS, purWales, purNone);
    FClient = Claim1SettingsReadEnum(FS, pucJoined, pucNone);
    if (Version >= SettingsClientsVersion)
        FSolicitorFirstActing = StreamReadBoolean(FS);
    if (Version >= SettingsFamilyRatesVersion)
        FFamilyRates = StreamReadBoolean(FS);
}

// TPrivateLaw2010

const TkrClassInfo& TPrivateLaw2010::StaticClass()
{
    static const TkrClassInfo Info{"TPrivateLaw2010", &TClaim12010Settings::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& TPrivateLaw2010::ClassType() const { return StaticClass(); }

// The private law type is fixed at construction. Clearing, copying, merging, XML and stream
// loading all leave it alone, so the creator has to pass the right one.
TPrivateLaw2010::TPrivateLaw2010(TPrivateLawType aPrivateLawType, TGridObject* aParent)
    : TClaim12010Settings(aParent), FPrivateLawType(aPrivateLawType)
{
    ClearPrivateLaw();
}

void TPrivateLaw2010::SetEnforcement(TClaim1Bool Value) { SetField(FEnforcement, Value); }
void TPrivateLaw2010::SetPaymentOnAccount(bool Value) { SetField(FPaymentOnAccount, Value); }
void TPrivateLaw2010::SetSettlementFee(TClaim1Bool Value) { SetField(FSettlementFee, Value); }
void TPrivateLaw2010::SetLevel3(TClaim1Bool Value) { SetField(FLevel3, Value); }
void TPrivateLaw2010::SetRegion(TClaim1PrivateLawRegion Value) { SetField(FRegion, Value); }
void TPrivateLaw2010::SetLevel4(TClaim1Bool Value) { SetField(FLevel4, Value); }
void TPrivateLaw2010::SetWorkAtAllLevelsReasons(const QString& Value) { SetField(FWorkAtAllLevelsReasons, Value); }

// Private law does not keep the 2014 presets: a request for ffp2014 is stored as ffp2011, and
// other values pass unchanged.
void TPrivateLaw2010::SetFixedFeePresets(TFixedFeePresets Value)
{
    StoreFixedFeePresets(Value == ffp2014 ? ffp2011 : Value);
}

// At most one retained client is kept for private law, so two or more becomes one. With two
// clients at the start that reads back as one; with one at the start the getter turns it into
// none.
void TPrivateLaw2010::SetNoOfClientsRetained(TCCMSClientsRetained Value)
{
    StoreClientsRetained(Value == clrTwoOrMore ? clrOne : Value);
}

QString TPrivateLaw2010::NoofClientsAtStartStr() const
{
    switch (NoOfClientsAtStart()) {
    case ccsOne: return QStringLiteral("1");
    case ccsTwo: return QStringLiteral("2");
    case ccsUnknown: break;
    }
    return QString();
}

QString TPrivateLaw2010::NoofClientsAtRetainedStr() const
{
    // Goes through the adjusted getter, so one client at the start and one retained shows "0".
    // Unknown and two or more both fall to the empty text.
    switch (NoOfClientsRetained()) {
    case clrNone: return QStringLiteral("0");
    case clrOne: return QStringLiteral("1");
    default: break;
    }
    return QString();
}

// Builds the activity name from the levels answered yes; cbNo and cbUnknown count alike as not
// claimed. Level 3 is tested first because its combined names take in the others, and the later
// branches can then assume it is absent. A settlement fee without level 3 has no effect on the
// text.
QString TPrivateLaw2010::CCMSActivity() const
{
    const bool L3 = FLevel3 == cbYes;
    const bool L4 = FLevel4 == cbYes;
    const bool Enf = FEnforcement == cbYes;
    const bool DomesticAbuse = FPrivateLawType == pltDomesticAbuse;
    if (L3) {
        // Settlement outranks level 4 and enforcement: with all of them answered yes, the result
        // is still "Level 3 & Settlement Fixed Fee".
        if (FSettlementFee == cbYes)
            return QStringLiteral("Level 3 & Settlement Fixed Fee");
        if (L4)
            return Enf ? QStringLiteral("Level 3 & Level 4 & Enforcement Fixed Fee")
                       : QStringLiteral("Level 3 & Level 4 Fixed Fee");
        return Enf ? QStringLiteral("Level 3 & Enforcement Fixed Fee") : QStringLiteral("Level 3 Fixed Fee");
    }
    // For domestic abuse, enforcement is named as a level 4 fee. Level 4 with enforcement thus
    // becomes "2 x Level 4 Fixed Fee", and enforcement alone becomes "Level 4 Fixed Fee". The type
    // makes no difference once level 3 is claimed.
    if (L4 && Enf)
        return DomesticAbuse ? QStringLiteral("2 x Level 4 Fixed Fee")
                             : QStringLiteral("Level 4 & Enforcement Fixed Fee");
    if (L4)
        return QStringLiteral("Level 4 Fixed Fee");
    if (Enf)
        return DomesticAbuse ? QStringLiteral("Level 4 Fixed Fee") : QStringLiteral("Enforcement Fixed Fee");
    return QString();
}

void TPrivateLaw2010::Clear()
{
    TClaim12010Settings::Clear();
    ClearPrivateLaw();
}

void TPrivateLaw2010::ClearPrivateLaw()
{
    FEnforcement = cbUnknown;
    FPaymentOnAccount = false;
    FSettlementFee = cbUnknown;
    FLevel3 = cbUnknown;
    FRegion = cprrNone;
    FLevel4 = cbUnknown;
}

void TPrivateLaw2010::Assign(const TGridItem* Source)
{
    TClaim12010Settings::Assign(Source);
    const auto* Other = dynamic_cast<const TPrivateLaw2010*>(Source);
    if (!Other)
        return;
    // The type stays the one this object was made with, and so does the
    // reasons text.
    FRegion = Other->FRegion;
    FLevel3 = Other->FLevel3;
    FLevel4 = Other->FLevel4;
    FEnforcement = Other->FEnforcement;
    FPaymentOnAccount = Other->FPaymentOnAccount;
    FSettlementFee = Other->FSettlementFee;
}

// Answers already given here win over those of the other object, and payment on account is set if
// either side has it. The private law type and the reasons text are not merged.
void TPrivateLaw2010::Merge(TGridItem* Ob)
{
    TClaim12010Settings::Merge(Ob);
    const auto* Other = dynamic_cast<const TPrivateLaw2010*>(Ob);
    if (!Other)
        return;
    FPaymentOnAccount = FPaymentOnAccount || Other->FPaymentOnAccount;
    if (FRegion == cprrNone)
        FRegion = Other->FRegion;
    MergeUnknownClaim1Bool(FLevel3, Other->FLevel3);
    MergeUnknownClaim1Bool(FLevel4, Other->FLevel4);
    MergeUnknownClaim1Bool(FEnforcement, Other->FEnforcement);
    MergeUnknownClaim1Bool(FSettlementFee, Other->FSettlementFee);
}

void TPrivateLaw2010::XMLTransfer(bool ToXML, TXmlNode Node)
{
    TClaim12010Settings::XMLTransfer(ToXML, Node);
    TransferByte(ToXML, Node, "Region", FRegion);
    TransferByte(ToXML, Node, "Level3", FLevel3);
    TransferByte(ToXML, Node, "Level4", FLevel4);
    TransferByte(ToXML, Node, "Enforcement", FEnforcement);
    TransferByte(ToXML, Node, "SettlementFee", FSettlementFee);
    TransferBoolean(ToXML, Node, "PaymentOnAccount", FPaymentOnAccount);
    TransferString(ToXML, Node, "WorkAtAllLevelsReasons", FWorkAtAllLevelsReasons);
    if (!ToXML) {
        LegalAidKeepInRange(FRegion, cprrNonLondon, cprrNone);
        // The loop goes over pointers so that the members themselves are corrected, not copies.
        // cbUnknown is both the last valid value and the fallback, so an unreadable answer counts
        // as not given.
        for (TClaim1Bool* Answer : {&FLevel3, &FLevel4, &FEnforcement, &FSettlementFee})
            LegalAidKeepInRange(*Answer, cbUnknown, cbUnknown);
    }
}

void TPrivateLaw2010::LoadFromStream(kr::ByteStream& FS, uint16_t Version)
{
    TClaim12010Settings::LoadFromStream(FS, Version);
    // The base load writes the stored count directly, without the limit in SetNoOfClientsRetained,
    // so the limit of one is applied again here.
    if (StoredClientsRetained() == clrTwoOrMore)
        LoadClientsRetained(clrOne);
    if (Version < SettingsFirstVersion)
        return;
    FRegion = Claim1SettingsReadEnum(FS, cprrNonLondon, cprrNone);
    FLevel3 = Claim1SettingsReadEnum(FS, cbUnknown, cbUnknown);
    FLevel4 = Claim1SettingsReadEnum(FS, cbUnknown, cbUnknown);
    FEnforcement = Claim1SettingsReadEnum(FS, cbUnknown, cbUnknown);
    FSettlementFee = Claim1SettingsReadEnum(FS, cbUnknown, cbUnknown);
    FPaymentOnAccount = StreamReadBoolean(FS);
    if (Version >= SettingsReasonsVersion)
        FWorkAtAllLevelsReasons = StreamReadString(FS, true);
}
