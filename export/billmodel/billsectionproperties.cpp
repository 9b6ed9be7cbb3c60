/*
 * Holds one bill section's layout choices from defaults through editing to saving and reading.
 * Construction fixes the kind and position and fills the settings from the application's options,
 * and a later read overwrites them. XMLTransfer both writes and reads the tagged form, while
 * LoadFromStream reads a positional one whose contents depend on the version. Both reads end in
 * ReadFixUps, except for stream data too old to hold any settings. The pointer to the current
 * section is shared by the whole process, and a section clears it on destruction if it points to
 * that section.
 */
#include "export/billmodel/billsectionproperties.h"

#include "core/framework/classinfo.h"
#include "core/framework/krstream.h"
#include "core/framework/streaming.h"
#include "core/framework/transfer.h"
#include "export/billmodel/exportingbill.h"
#include "export/options/billexportoptions.h"

namespace {

// The data version from which the fee-earner descriptions are stored.
constexpr int SectionFeeEarnerDescriptionVersion = 242;

// The stream holds each choice as a whole integer, of which only the low byte is kept: 258 would
// read as 2.
template <typename E>
E SectionReadEnum(kr::ByteStream& FS)
{
    return static_cast<E>(StreamReadInteger(FS) & 0xFF);
}

} // namespace

const TkrClassInfo& TExportingBillSectionProperties::StaticClass()
{
    // Made only by its bill, with a kind and a position: not by name.
    static const TkrClassInfo Info{"TExportingBillSectionProperties", &TKRPersistent::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& TExportingBillSectionProperties::ClassType() const { return StaticClass(); }

TExportingBillSectionProperties::TExportingBillSectionProperties(TkrDataType DT, TPartyPosition PP,
                                                                 TGridObject* aParent)
    : TKRPersistent(aParent), FDataType(DT), FPartyPosition(PP)
{
    // Looks the defaults up by kind and position, so both must be set first, as the initialiser
    // list does.
    DefaultValues();
}

TExportingBillSectionProperties::~TExportingBillSectionProperties()
{
    // Destroying any other section leaves the current one in place; without this the store would
    // point at a destroyed object.
    if (kr::billmodel::StoredCurrentBillSection() == this)
        kr::billmodel::StoreCurrentBillSection(nullptr);
}

namespace {
// Refers to a section without owning it; replacing it destroys nothing.
TExportingBillSectionProperties* CurrentBillSectionStore = nullptr;
} // namespace

TExportingBillSectionProperties* kr::billmodel::StoredCurrentBillSection() { return CurrentBillSectionStore; }
void kr::billmodel::StoreCurrentBillSection(TExportingBillSectionProperties* Section)
{
    CurrentBillSectionStore = Section;
}

void TExportingBillSectionProperties::DefaultValues()
{
    const TBillSectionDefaults* D = BillExportOptions().SectionDefaults(FDataType, FPartyPosition);
    // In a new section the values kept are the initialisers in the class declaration.
    if (!D)
        return;
    // Written straight to the fields, so no change is reported, unlike in the setters.
    // FOldCLaimInColumns takes no default and stays as it is.
    FClaimInColumns = D->DefaultClaimInColumns();
    FNumbering = D->DefaultNumbering();
    FClaimType = D->DefaultClaimType();
    FSummaryType = D->DefaultSummaryType();
    FItemSpacing = D->DefaultItemSpacing();
    FSummarySpacing = D->DefaultSummarySpacing();
    FShowTotal = D->DefaultShowTotal();
    FSeparateEnh = D->DefaultSeparateEnh();
    FShowInSchedule = D->DefaultShowInSchedule();
    FScheduleThreshold = D->DefaultScheduleThreshold();
    FLineBeforeSummary = D->DefaultLineBeforeSummary();
    FLineBetweenCategories = D->DefaultLineBetweenCategories();
    FShortItems = D->DefaultShortItems();
    FCategoryDescriptionItem = D->DefaultCategoryDescriptionItem();
    FCategoryDescriptionSummary = D->DefaultCategoryDescriptionSummary();
    FFeeEarnerDescriptionItem = D->DefaultFeeEarnerDescriptionItem();
    FFeeEarnerDescriptionSummary = D->DefaultFeeEarnerDescriptionSummary();
    FCLSIPSection = D->DefaultCLSIPSection();
    FShowRateClassWhereNotDefault = D->DefaultShowRateClassWhereNotDefault();
    FPartyPrepCount = D->DefaultPartyPrepCount();
    FPartyAttsCount = D->DefaultPartyAttsCount();
    FPartyLongTCCount = D->DefaultPartyLongTCCount();
    FPartyLongLICount = D->DefaultPartyLongLICount();
    FPartyLongLOCount = D->DefaultPartyLongLOCount();
    FPartyMiscAttsCount = D->DefaultPartyMiscAttsCount();
    FPartyLongEOCount = D->DefaultPartyLongEOCount();
}

// Settings

void TExportingBillSectionProperties::SetSeparateEnh(bool Value) { SetField(FSeparateEnh, Value); }
// Each of these setters touches its own field only; combinations of settings are adjusted in
// ReadFixUps, after a read.
void TExportingBillSectionProperties::SetItemSpacing(TBillSpacing Value) { SetField(FItemSpacing, Value); }
void TExportingBillSectionProperties::SetSummarySpacing(TBillSpacing Value) { SetField(FSummarySpacing, Value); }
void TExportingBillSectionProperties::SetSummaryType(TBillAttsSummaryType Value) { SetField(FSummaryType, Value); }
void TExportingBillSectionProperties::SetClaimInColumns(TBillItemType Value) { SetField(FClaimInColumns, Value); }
void TExportingBillSectionProperties::SetClaimType(TBillAttsClaimType Value) { SetField(FClaimType, Value); }
void TExportingBillSectionProperties::SetShowTotal(bool Value) { SetField(FShowTotal, Value); }
void TExportingBillSectionProperties::SetShowInSchedule(TBillShowInSchedule Value)
{
    SetField(FShowInSchedule, Value);
}
void TExportingBillSectionProperties::SetScheduleThreshold(int32_t Value) { SetField(FScheduleThreshold, Value); }
void TExportingBillSectionProperties::SetLineBeforeSummary(bool Value) { SetField(FLineBeforeSummary, Value); }
void TExportingBillSectionProperties::SetShortItems(bool Value) { SetField(FShortItems, Value); }
void TExportingBillSectionProperties::SetNumbering(TBillItemType Value) { SetField(FNumbering, Value); }
void TExportingBillSectionProperties::SetLineBetweenCategories(bool Value)
{
    SetField(FLineBetweenCategories, Value);
}
void TExportingBillSectionProperties::SetCLSIPSection(TCLSIPSectionType Value) { SetField(FCLSIPSection, Value); }
void TExportingBillSectionProperties::SetShowRateClassWhereNotDefault(bool Value)
{
    SetField(FShowRateClassWhereNotDefault, Value);
}

// Queries

bool TExportingBillSectionProperties::InSchedule(int32_t ItemCt) const
{
    switch (FShowInSchedule) {
    // An empty section has nothing to put in a schedule, even on this setting.
    case bssAlways: return ItemCt > 0;
    // The threshold itself counts: at 10, nine attendances stay in the bill and ten go to the
    // schedule.
    case bssThreshold: return ItemCt >= FScheduleThreshold;
    default: return false;
    }
}

bool TExportingBillSectionProperties::WorkDoneSection() const
{
    if (FDataType == dtDocuments || FDataType == dtTWAtts)
        return true;
    // Party work in any other position is not work done, although its kind is the same.
    return FDataType == dtPartyWork &&
           (FPartyPosition == ppPartySection || FPartyPosition == ppAfterDocuments || FPartyPosition == ppAfterTW);
}

bool TExportingBillSectionProperties::RestrictedDisplay() const { return FDataType == dtPartyWorkROutines; }

// Persistence

void TExportingBillSectionProperties::ReadFixUps()
{
    // The next test sees this result, so the order matters. Stored as repeat, amounts and summary,
    // a section becomes a single total here and goes back to repeat there; with any claim but
    // summary it stays a single total.
    if (FCLSIPSection == cisRepeat && FClaimType == bacAmounts)
        FCLSIPSection = cisSingleTotal;
    if (FClaimInColumns == bitSummary && (FCLSIPSection == cisSingleTotal || FCLSIPSection == cisDoubleTotal))
        FCLSIPSection = cisRepeat;
    // Depends on what the bill answers at the moment of reading. A section whose parent is not an
    // exporting bill keeps its work-done claim.
    if (const auto* Bill = dynamic_cast<const TExportingBill*>(Parent());
        Bill && FClaimInColumns == bitWorkDone && !Bill->WorkDoneSection())
        FClaimInColumns = bitTotal;
}

void TExportingBillSectionProperties::XMLTransfer(bool ToXML, TXmlNode Node)
{
    TKRPersistent::XMLTransfer(ToXML, Node);
    // Neither field is among the transfers below, so a read into a section already in use would
    // otherwise keep their earlier values.
    if (!ToXML) {
        // Enhancement is always claimed by type now, whatever was stored.
        FSeparateEnh = true;
        FOldCLaimInColumns = false;
    }
    // The same calls serve both directions, so a tag name changed here would no longer match the
    // files already saved.
    TransferByte(ToXML, Node, "ItemSpacing", FItemSpacing);
    TransferByte(ToXML, Node, "SummarySpacing", FSummarySpacing);
    TransferByte(ToXML, Node, "SummaryType", FSummaryType);
    TransferByte(ToXML, Node, "ClaimType", FClaimType);
    TransferBoolean(ToXML, Node, "ShowTotal", FShowTotal);
    TransferByte(ToXML, Node, "ShowInSchedule", FShowInSchedule);
    TransferInteger(ToXML, Node, "ScheduleThreshold", FScheduleThreshold);
    TransferBoolean(ToXML, Node, "LineBeforeSummary", FLineBeforeSummary);
    TransferBoolean(ToXML, Node, "ShortItems", FShortItems);
    TransferByte(ToXML, Node, "CategoryDescriptionItem", FCategoryDescriptionItem);
    TransferByte(ToXML, Node, "CategoryDescriptionSummary", FCategoryDescriptionSummary);
    TransferByte(ToXML, Node, "ClaimInColumns", FClaimInColumns);
    TransferByte(ToXML, Node, "Numbering", FNumbering);
    TransferBoolean(ToXML, Node, "LineBetweenCategories", FLineBetweenCategories);
    TransferByte(ToXML, Node, "CLSIPSection", FCLSIPSection);
    TransferBoolean(ToXML, Node, "ShowRateClassWhereNotDefault", FShowRateClassWhereNotDefault);
    TransferBoolean(ToXML, Node, "PartyAttsCount", FPartyAttsCount);
    TransferBoolean(ToXML, Node, "PartyLongTCCount", FPartyLongTCCount);
    TransferBoolean(ToXML, Node, "PartyLongLOCount", FPartyLongLOCount);
    TransferBoolean(ToXML, Node, "PartyLongEOCount", FPartyLongEOCount);
    TransferBoolean(ToXML, Node, "PartyLongLICount", FPartyLongLICount);
    TransferBoolean(ToXML, Node, "PartyPrepCount", FPartyPrepCount);
    TransferBoolean(ToXML, Node, "PartyMiscAttsCount", FPartyMiscAttsCount);
    // Below that version the two tags are neither written nor looked for, and a section being read
    // keeps the descriptions it has, normally its defaults.
    if (kr::Streaming().StreamingVersion() >= SectionFeeEarnerDescriptionVersion) {
        TransferByte(ToXML, Node, "FeeEarnerDescriptionItem", FFeeEarnerDescriptionItem);
        TransferByte(ToXML, Node, "FeeEarnerDescriptionSummary", FFeeEarnerDescriptionSummary);
    }
    // Saving writes the fields as they stand; only a read adjusts them.
    if (!ToXML)
        ReadFixUps();
}

void TExportingBillSectionProperties::LoadFromStream(kr::ByteStream& FS, uint16_t Version)
{
    TKRPersistent::LoadFromStream(FS, Version);
    // Such data holds nothing for a section beyond the base class's part, so the section keeps its
    // defaults and the adjustments at the end are skipped too.
    if (Version < 49)
        return;
    // Two choices and a switch of the first layout model, no longer used.
    StreamReadInteger(FS);
    // The results are dropped, but the reads must stay: they move the stream on, and without them
    // every later field would take its neighbour's value.
    StreamReadInteger(FS);
    StreamReadBoolean(FS);
    FSeparateEnh = true;
    FItemSpacing = SectionReadEnum<TBillSpacing>(FS);
    FSummarySpacing = SectionReadEnum<TBillSpacing>(FS);
    FSummaryType = SectionReadEnum<TBillAttsSummaryType>(FS);
    // Kept apart from FClaimInColumns, which is read or set further down and does not depend on
    // it.
    FOldCLaimInColumns = StreamReadBoolean(FS);
    FClaimType = SectionReadEnum<TBillAttsClaimType>(FS);
    FShowTotal = StreamReadBoolean(FS);
    FShowInSchedule = SectionReadEnum<TBillShowInSchedule>(FS);
    FScheduleThreshold = StreamReadInteger(FS);
    FLineBeforeSummary = StreamReadBoolean(FS);
    FShortItems = StreamReadBoolean(FS);
    FCategoryDescriptionItem = SectionReadEnum<TCategoryDescriptionIndex>(FS);
    FCategoryDescriptionSummary = SectionReadEnum<TCategoryDescriptionIndex>(FS);
    // Older data gets a fixed value here, not the application's default for the section.
    FClaimInColumns = Version >= 59 ? SectionReadEnum<TBillItemType>(FS) : bitTotal;
    // Unlike the claim column, numbering and the line between categories keep their present values
    // when the data is too old to hold them.
    if (Version >= 60)
        FNumbering = SectionReadEnum<TBillItemType>(FS);
    if (Version >= 64)
        FLineBetweenCategories = StreamReadBoolean(FS);
    // The value given to older data still passes through ReadFixUps: version 65 with amounts
    // claimed and a total column ends as a single total.
    FCLSIPSection = Version >= 70 ? SectionReadEnum<TCLSIPSectionType>(FS) : cisRepeat;
    if (Version >= 113) {
        FShowRateClassWhereNotDefault = StreamReadBoolean(FS);
    } else {
        // Data from before the switch was stored takes it from the application's options, one for
        // each of five kinds; a section of another kind keeps its value.
        const TBillExportOptions& Options = BillExportOptions();
        switch (FDataType) {
        case dtProcStepAtts: FShowRateClassWhereNotDefault = Options.OldRateClassNonDefaultProc(); break;
        case dtPartyWork: FShowRateClassWhereNotDefault = Options.OldRateClassNonDefaultParty(); break;
        case dtDocuments: FShowRateClassWhereNotDefault = Options.OldRateClassNonDefaultDocs(); break;
        case dtTWAtts: FShowRateClassWhereNotDefault = Options.OldRateClassNonDefaultTW(); break;
        case dtCostsAtts: FShowRateClassWhereNotDefault = Options.OldRateClassNonDefaultCosts(); break;
        default: break;
        }
    }
    // The reads follow the stored order, which differs from the order of the fields in the class.
    // Reordering them would swap the counts without any error, since all are booleans.
    if (Version >= 134) {
        FPartyAttsCount = StreamReadBoolean(FS);
        FPartyLongTCCount = StreamReadBoolean(FS);
        FPartyLongLOCount = StreamReadBoolean(FS);
        FPartyLongEOCount = StreamReadBoolean(FS);
        StreamReadBoolean(FS); // a count no longer shown
        FPartyLongLICount = StreamReadBoolean(FS);
        FPartyPrepCount = StreamReadBoolean(FS);
        FPartyMiscAttsCount = StreamReadBoolean(FS);
    }
    // Comes last because it compares fields that are read far apart, such as the claim type and
    // the side-by-side setting.
    ReadFixUps();
}
