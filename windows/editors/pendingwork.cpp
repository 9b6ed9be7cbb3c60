/*
 * Gives pending attendances and disbursements their proposed part, location and party: as grid
 * text, as typed input, in copies between bills and in stored data. Both classes keep the
 * proposals in an FProposals member and hand the shared work to the helpers in the unnamed
 * namespace, falling back on their base class for other columns and fields. Parts and parties are
 * held as IDs that mean something only within one bill, so most helpers first find a bill through
 * the item's parents. Older tagged data names them by text, which is read first and turned into
 * IDs at the end of the load.
 */
#include "windows/editors/pendingwork.h"

#include "core/framework/classinfo.h"
#include "core/framework/datatypenames.h"
#include "core/framework/gridcols.h"
#include "core/framework/ownercast.h"
#include "core/model/workhub.h"
#include "core/framework/krstream.h"
#include "core/framework/streaming.h"
#include "core/framework/transfer.h"
#include "core/framework/ui.h"
#include "core/model/pendingworkbill.h"

#include <optional>

namespace {

// Bodies of pending disbursements from this data version on hold the
// disbursement's own fields before the proposals.
constexpr int PendingWorkDisbursementFieldsVersion = 193;

// The older tagged form: the proposals from version 88, the work's
// case-management activity kept below 187, an attendance's hourly rate from
// 96 (kept to 190) and its negative-time flag from 126 (kept below 188).
constexpr int PendingWorkLegacyProposalsVersion = 88;
constexpr int PendingWorkLegacyActivityKeptBelow = 187;
constexpr int PendingWorkLegacyRateVersion = 96;
constexpr int PendingWorkLegacyRateKeptTo = 190;
constexpr int PendingWorkLegacyNegativeVersion = 126;
constexpr int PendingWorkLegacyNegativeKeptBelow = 188;

// Climbs from the item's parent, so the nearest enclosing bill wins. Null means the item stands
// outside a pending work bill, and callers have to allow for that.
TPendingWorkBill* PendingWorkBill(const TGridObject* Item)
{
    for (TGridObject* P = Item->Parent(); P; P = P->Parent())
        if (auto* Bill = dynamic_cast<TPendingWorkBill*>(P))
            return Bill;
    return nullptr;
}

// The bill whose parts and parties the proposals name: the one holding the
// item, else (an item on its own, as on the clipboard) the current one.
TPendingWorkBill* ProposalBill(const TGridObject* Item)
{
    if (TPendingWorkBill* Own = PendingWorkBill(Item))
        return Own;
    // The cast gives null when the current bill is of another kind, so this too can return null.
    return dynamic_cast<TPendingWorkBill*>(WorkUI->CurrentBill());
}

QString PendingPartText(const TGridObject* Item, int32_t ID, bool WithPartNo)
{
    const TPendingWorkBill* Bill = ProposalBill(Item);
    return Bill ? Bill->PartTextFromID(ID, WithPartNo) : QString();
}

QString PendingPartyText(const TGridObject* Item, int32_t ID)
{
    const TPendingWorkBill* Bill = ProposalBill(Item);
    return Bill ? Bill->PartyTextFromID(ID) : QString();
}

// The proposal columns' text; nothing for any other column.
std::optional<QString> PendingCellText(const TGridObject* Item, const kr::PendingProposals& P, int ColType)
{
    // An empty text inside the optional still means the column was handled. DataString then shows
    // a blank cell and does not ask the base class about a proposal column.
    switch (ColType) {
    case cgcProposedPart: return PendingPartText(Item, P.PartID, true);
    case cgcProposedLocation: return kr::PendingLocationName(P.Location);
    case cgcProposedParty: return PendingPartyText(Item, P.PartyID);
    default: return std::nullopt;
    }
}

// A typed proposal through the item's setters; false for any other column.
bool PendingSaveCell(TGridObject* Item, TPendingWorkItem& Pending, int ColType, const QString& Value)
{
    const TPendingWorkBill* Bill = ProposalBill(Item);
    switch (ColType) {
    // Without a bill to look the text up in, the proposal becomes 0, meaning none. The result is
    // still true, so the base class is not offered the value as well.
    case cgcProposedPart: Pending.SetProposedPartID(Bill ? Bill->GetPartIDFromStr(Value, true) : 0); return true;
    case cgcProposedLocation: Pending.SetProposedLocation(kr::DataTypeFromStr(Value)); return true;
    case cgcProposedParty: Pending.SetProposedPartyID(Bill ? Bill->GetPartyIDFromStr(Value) : 0); return true;
    default: return false;
    }
}

// After the inherited copy from another bill: the location, and the party
// looked up by description in this item's bill.
void PendingAssignEx(TGridObject* Item, TPendingWorkItem& Into, const TGridObject* SourceItem,
                     const kr::PendingProposals& From)
{
    // Set before the bills are checked, so the location is copied even when either item has no
    // bill of its own.
    Into.SetProposedLocation(From.Location);
    // Looks only at the items' own parents, without the fallback to the current bill: the party
    // has to be matched between the two bills that really hold the items.
    TPendingWorkBill* Bill = PendingWorkBill(Item);
    const TPendingWorkBill* SourceBill = PendingWorkBill(SourceItem);
    if (!Bill || !SourceBill)
        return;
    // The source's party ID cannot be copied as it stands, since it belongs to the other bill. The
    // part ID is not touched here.
    Into.SetProposedPartyID(Bill->PartyIDLike(*SourceBill, From.PartyID));
}

void PendingWorkTransfer(bool ToXML, TXmlNode Node, kr::PendingProposals& P)
{
    // One byte in the body; an integer with default 0 in XML.
    if (UI->Streaming_MS()) {
        TransferByte(ToXML, Node, "ProposedLocation", P.Location);
    } else {
        // A local integer carries the value because Location has its own type. It is written back
        // only on reading, and just the low byte is kept: a stored 300 would become 300 & 0xFF =
        // 44.
        int32_t Location = P.Location;
        TransferInteger(ToXML, Node, "ProposedLocation", Location);
        if (!ToXML)
            P.Location = static_cast<TkrDataType>(Location & 0xFF);
    }
    TransferInteger(ToXML, Node, "ProposedPartyID", P.PartyID);
    TransferInteger(ToXML, Node, "ProposedPartID", P.PartID);
}

// What the older tagged form named by text.
struct PendingWorkLegacyTexts
{
    // Kept as text until the whole record has been read; PendingWorkResolveLegacy then looks up
    // Part and Party, while the caller decides whether Activity is used.
    QString Part;
    QString Party;
    QString Activity;
};

// Reads part, location, party and activity in the order they are stored. All four have to be
// consumed, even an activity the caller will drop, or the fields after them would be read from the
// wrong position.
PendingWorkLegacyTexts PendingWorkReadLegacy(kr::ByteStream& FS, kr::PendingProposals& P)
{
    PendingWorkLegacyTexts Texts;
    Texts.Part = StreamReadString(FS, true);
    P.Location = static_cast<TkrDataType>(StreamReadInteger(FS) & 0xFF);
    Texts.Party = StreamReadString(FS, true);
    Texts.Activity = StreamReadString(FS, true);
    return Texts;
}

// The part and party named by text become IDs in the item's bill, and the
// retired party-work routine lists become their current lists.
void PendingWorkResolveLegacy(const TGridObject* Item, const PendingWorkLegacyTexts& Texts,
                              kr::PendingProposals& P)
{
    // An item loaded without a pending work bill above it gets 0 for both IDs, because the current
    // bill is not used as a fallback here. The texts are not kept, so such proposals are lost.
    const TPendingWorkBill* Bill = PendingWorkBill(Item);
    P.PartID = Bill ? Bill->GetPartIDFromStr(Texts.Part, true) : 0;
    P.PartyID = Bill ? Bill->GetPartyIDFromStr(Texts.Party) : 0;
    // The location is mapped whether or not a bill was found. Values not listed here stay as they
    // were read.
    switch (P.Location) {
    case dtPartyWorkTC: P.Location = dtPartyWorkStandardTCs; break;
    case dtPartyWorkLO: P.Location = dtPartyWorkStandardLOs; break;
    case dtPartyWorkEO: P.Location = dtPartyWorkStandardEOs; break;
    case dtPartyWorkLI: P.Location = dtPartyWorkStandardLIs; break;
    case dtPartyWorkrLO: P.Location = dtPartyWorkStandardRLOs; break;
    default: break;
    }
}

} // namespace

QString kr::PendingLocationName(TkrDataType Location)
{
    // dtFiles is the default of PendingProposals and stands for no location, so its type name must
    // not be shown.
    if (Location == dtFiles)
        return QString();
    QString Name = kr::DataTypeStr(Location, true);
    // Name[0] needs at least one character, and a type may have no name.
    if (!Name.isEmpty())
        Name[0] = Name[0].toUpper();
    return Name;
}

// TPendingAttendance

const TkrClassInfo& TPendingAttendance::StaticClass()
{
    return kr::ClassInfoFor<TPendingAttendance, TAttendance>("TPendingAttendance");
}
const TkrClassInfo& TPendingAttendance::ClassType() const { return StaticClass(); }

TPendingAttendance::TPendingAttendance(TGridObject* aParent) : TAttendance(aParent) {}

void TPendingAttendance::SetProposedLocation(TkrDataType Value)
{
    // The setters go through SetField with the matching grid column, whereas Assign and the
    // loading code write FProposals directly.
    SetField(FProposals.Location, Value, cgcProposedLocation);
}
void TPendingAttendance::SetProposedPartyID(int32_t Value) { SetField(FProposals.PartyID, Value, cgcProposedParty); }
void TPendingAttendance::SetProposedPartID(int32_t Value) { SetField(FProposals.PartID, Value, cgcProposedPart); }

void TPendingAttendance::Assign(const TGridItem* Source)
{
    // The base class copies its own fields first. A source that is not a pending attendance leaves
    // the proposals here unchanged.
    TAttendance::Assign(Source);
    if (const auto* Other = kr::OwnerCast<TPendingAttendance>(Source))
        FProposals = Other->FProposals;
}

void TPendingAttendance::AssignEx(const TKRTimedAttendance* Source, bool bCreateContingentPhase)
{
    // The inherited copy runs for any timed attendance. The proposals follow only if the source is
    // a pending one, and the part ID is left for the caller to set.
    TAttendance::AssignEx(Source, bCreateContingentPhase);
    if (const auto* Other = dynamic_cast<const TPendingAttendance*>(Source))
        PendingAssignEx(this, *this, Other, Other->FProposals);
}

QString TPendingAttendance::ProposedLocationStr() const { return kr::PendingLocationName(FProposals.Location); }
void TPendingAttendance::SetProposedLocationStr(const QString& Value) { SetProposedLocation(kr::DataTypeFromStr(Value)); }
QString TPendingAttendance::ProposedPartStr() const { return PendingPartText(this, FProposals.PartID, true); }
QString TPendingAttendance::ProposedPartyStr() const { return PendingPartyText(this, FProposals.PartyID); }
QString TPendingAttendance::ProposedPartDescription() const { return PendingPartText(this, FProposals.PartID, false); }

QString TPendingAttendance::DataString(int ColType, bool IsActive, bool Raw)
{
    // The proposal columns are answered first and ignore IsActive and Raw; the other columns reach
    // the attendance with both arguments intact.
    if (std::optional<QString> Text = PendingCellText(this, FProposals, ColType))
        return *Text;
    return TAttendance::DataString(ColType, IsActive, Raw);
}

void TPendingAttendance::SaveCellData(int ColType, const QString& Value)
{
    // The item is passed twice because the helper needs both of its sides: the grid object to find
    // the bill and the pending interface to set the proposal.
    if (!PendingSaveCell(this, *this, ColType, Value))
        TAttendance::SaveCellData(ColType, Value);
}

void TPendingAttendance::XMLTransfer(bool ToXML, TXmlNode Node)
{
    // The inherited fields come before the proposals both when reading and when writing, so the
    // two directions keep the same order.
    TAttendance::XMLTransfer(ToXML, Node);
    PendingWorkTransfer(ToXML, Node, FProposals);
}

// Version 80 ends after the inherited part. Version 100 reads the proposals and the rate but no
// negative flag. Version 189 reads everything, keeps the rate, and drops the activity and the
// flag.
void TPendingAttendance::LoadFromStream(kr::ByteStream& FS, uint16_t Version)
{
    TAttendance::LoadFromStream(FS, Version);
    if (Version < PendingWorkLegacyProposalsVersion)
        return;
    const PendingWorkLegacyTexts Texts = PendingWorkReadLegacy(FS, FProposals);
    if (Version < PendingWorkLegacyActivityKeptBelow)
        SetCMSActivity(Texts.Activity);
    if (Version >= PendingWorkLegacyRateVersion) {
        // The rate is read before its version is tested: from 191 on it is still in the data and
        // must be stepped over, though its value is no longer used.
        const QString Rate = StreamReadString(FS, true);
        if (Version <= PendingWorkLegacyRateKeptTo)
            SetCMSHourlyRate(Rate);
    }
    if (Version >= PendingWorkLegacyNegativeVersion) {
        // Read first and tested afterwards for the same reason; from version 188 the flag is
        // consumed but not applied.
        const bool Negative = StreamReadBoolean(FS);
        if (Version < PendingWorkLegacyNegativeKeptBelow)
            SetNegativeTime(Negative);
    }
    PendingWorkResolveLegacy(this, Texts, FProposals);
}

// TPendingDisbursement

const TkrClassInfo& TPendingDisbursement::StaticClass()
{
    return kr::ClassInfoFor<TPendingDisbursement, TDisbursement>("TPendingDisbursement");
}
const TkrClassInfo& TPendingDisbursement::ClassType() const { return StaticClass(); }

TPendingDisbursement::TPendingDisbursement(TGridObject* aParent) : TDisbursement(aParent) {}

void TPendingDisbursement::SetProposedLocation(TkrDataType Value)
{
    // As with attendances, a change made through a setter is reported to SetField under its own
    // column.
    SetField(FProposals.Location, Value, cgcProposedLocation);
}
void TPendingDisbursement::SetProposedPartyID(int32_t Value)
{
    SetField(FProposals.PartyID, Value, cgcProposedParty);
}
void TPendingDisbursement::SetProposedPartID(int32_t Value) { SetField(FProposals.PartID, Value, cgcProposedPart); }

void TPendingDisbursement::Assign(const TGridItem* Source)
{
    // Only another pending disbursement supplies proposals; from an ordinary one just the
    // inherited fields are copied.
    TDisbursement::Assign(Source);
    if (const auto* Other = kr::OwnerCast<TPendingDisbursement>(Source))
        FProposals = Other->FProposals;
}

void TPendingDisbursement::AssignEx(const TDisbursement& Source, bool CreateContingentPhases)
{
    // The source is a reference here, so its address is cast: a pointer cast gives null for an
    // ordinary disbursement, where a reference cast would throw.
    TDisbursement::AssignEx(Source, CreateContingentPhases);
    if (const auto* Other = dynamic_cast<const TPendingDisbursement*>(&Source))
        PendingAssignEx(this, *this, Other, Other->FProposals);
}

QString TPendingDisbursement::ProposedLocationStr() const { return kr::PendingLocationName(FProposals.Location); }
void TPendingDisbursement::SetProposedLocationStr(const QString& Value) { SetProposedLocation(kr::DataTypeFromStr(Value)); }
QString TPendingDisbursement::ProposedPartStr() const { return PendingPartText(this, FProposals.PartID, true); }
QString TPendingDisbursement::ProposedPartyStr() const { return PendingPartyText(this, FProposals.PartyID); }
QString TPendingDisbursement::ProposedPartDescription() const { return PendingPartText(this, FProposals.PartID, false); }

QString TPendingDisbursement::DataString(int ColType, bool IsActive, bool Raw)
{
    // Same order as for attendances: proposals first, then the disbursement's own columns.
    if (std::optional<QString> Text = PendingCellText(this, FProposals, ColType))
        return *Text;
    return TDisbursement::DataString(ColType, IsActive, Raw);
}

void TPendingDisbursement::SaveCellData(int ColType, const QString& Value)
{
    if (!PendingSaveCell(this, *this, ColType, Value))
        TDisbursement::SaveCellData(ColType, Value);
}

void TPendingDisbursement::XMLTransfer(bool ToXML, TXmlNode Node)
{
    // The test does not look at ToXML, so it holds for both directions. At streaming version 192
    // the inherited fields are skipped and the proposals come first; at 193 they follow those
    // fields. Without the test, older data would be read as if it held fields it lacks.
    if (kr::Streaming().StreamingVersion() >= PendingWorkDisbursementFieldsVersion)
        TDisbursement::XMLTransfer(ToXML, Node);
    PendingWorkTransfer(ToXML, Node, FProposals);
}

// Differs from the attendance form in having no hourly rate and no negative flag after the four
// legacy fields, so nothing more is read once they are in.
void TPendingDisbursement::LoadFromStream(kr::ByteStream& FS, uint16_t Version)
{
    TDisbursement::LoadFromStream(FS, Version);
    if (Version < PendingWorkLegacyProposalsVersion)
        return;
    const PendingWorkLegacyTexts Texts = PendingWorkReadLegacy(FS, FProposals);
    // At version 186 the activity is stored on the item; at 187 it has been read but is dropped.
    if (Version < PendingWorkLegacyActivityKeptBelow)
        SetCMSActivity(Texts.Activity);
    PendingWorkResolveLegacy(this, Texts, FProposals);
}
