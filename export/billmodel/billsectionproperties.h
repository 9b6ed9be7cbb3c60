// The layout settings of one section of an exported bill of costs:
// procedural steps, party work (in one of nine positions), documents,
// travel and waiting, or costs of assessment. Spacing, numbering, how
// attendances are claimed and summarised, whether they go to a schedule,
// which descriptions are printed, how legal-aid and inter-partes work are
// shown side by side and, for party work, which item counts are shown.
//
// The bill document owns thirteen and saves them in the case file; a new
// section starts from the application's defaults for its kind and position.
#pragma once

#include "core/framework/datatypes.h"
#include "core/framework/krobj.h"
#include "export/options/exportoptiontypes.h"

#include <cstdint>

struct BillObj;

class TExportingBillSectionProperties : public TKRPersistent
{
public:
    TExportingBillSectionProperties(TkrDataType DT, TPartyPosition PP, TGridObject* aParent);
    // A section that goes stops being the bill templates' current section.
    ~TExportingBillSectionProperties() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // What the section is, fixed at creation
    TkrDataType DataType() const { return FDataType; }
    TPartyPosition PartyPosition() const { return FPartyPosition; }

    // Takes the application's defaults for the section's kind and position;
    // a kind without defaults keeps its values.
    void DefaultValues();
    // The schedule settings of a version-2 bill (exportingbillkr2.cpp).
    void ConvertKR2File(const BillObj& Bill);

    // Settings; these setters report a change only when the value differs.
    bool SeparateEnh() const { return FSeparateEnh; }
    void SetSeparateEnh(bool Value);
    TBillSpacing ItemSpacing() const { return FItemSpacing; }
    void SetItemSpacing(TBillSpacing Value);
    TBillSpacing SummarySpacing() const { return FSummarySpacing; }
    void SetSummarySpacing(TBillSpacing Value);
    TBillAttsSummaryType SummaryType() const { return FSummaryType; }
    void SetSummaryType(TBillAttsSummaryType Value);
    TBillItemType ClaimInColumns() const { return FClaimInColumns; }
    void SetClaimInColumns(TBillItemType Value);
    TBillAttsClaimType ClaimType() const { return FClaimType; }
    void SetClaimType(TBillAttsClaimType Value);
    bool ShowTotal() const { return FShowTotal; }
    void SetShowTotal(bool Value);
    TBillShowInSchedule ShowInSchedule() const { return FShowInSchedule; }
    void SetShowInSchedule(TBillShowInSchedule Value);
    int32_t ScheduleThreshold() const { return FScheduleThreshold; }
    void SetScheduleThreshold(int32_t Value);
    bool LineBeforeSummary() const { return FLineBeforeSummary; }
    void SetLineBeforeSummary(bool Value);
    bool ShortItems() const { return FShortItems; }
    void SetShortItems(bool Value);
    TBillItemType Numbering() const { return FNumbering; }
    void SetNumbering(TBillItemType Value);
    bool LineBetweenCategories() const { return FLineBetweenCategories; }
    void SetLineBetweenCategories(bool Value);
    TCLSIPSectionType CLSIPSection() const { return FCLSIPSection; }
    void SetCLSIPSection(TCLSIPSectionType Value);
    bool ShowRateClassWhereNotDefault() const { return FShowRateClassWhereNotDefault; }
    void SetShowRateClassWhereNotDefault(bool Value);
    // Stored without notification.
    TCategoryDescriptionIndex CategoryDescriptionItem() const { return FCategoryDescriptionItem; }
    void SetCategoryDescriptionItem(TCategoryDescriptionIndex Value) { FCategoryDescriptionItem = Value; }
    TCategoryDescriptionIndex CategoryDescriptionSummary() const { return FCategoryDescriptionSummary; }
    void SetCategoryDescriptionSummary(TCategoryDescriptionIndex Value) { FCategoryDescriptionSummary = Value; }
    TFeeEarnerDescriptionIndex FeeEarnerDescriptionItem() const { return FFeeEarnerDescriptionItem; }
    void SetFeeEarnerDescriptionItem(TFeeEarnerDescriptionIndex Value) { FFeeEarnerDescriptionItem = Value; }
    TFeeEarnerDescriptionIndex FeeEarnerDescriptionSummary() const { return FFeeEarnerDescriptionSummary; }
    void SetFeeEarnerDescriptionSummary(TFeeEarnerDescriptionIndex Value) { FFeeEarnerDescriptionSummary = Value; }
    // The claim-in-columns flag of old files; only the tagged form fills it.
    bool OldCLaimInColumns() const { return FOldCLaimInColumns; }

    // Party work: which item counts are shown; stored without notification.
    bool PartyPrepCount() const { return FPartyPrepCount; }
    void SetPartyPrepCount(bool Value) { FPartyPrepCount = Value; }
    bool PartyAttsCount() const { return FPartyAttsCount; }
    void SetPartyAttsCount(bool Value) { FPartyAttsCount = Value; }
    bool PartyLongTCCount() const { return FPartyLongTCCount; }
    void SetPartyLongTCCount(bool Value) { FPartyLongTCCount = Value; }
    bool PartyLongLICount() const { return FPartyLongLICount; }
    void SetPartyLongLICount(bool Value) { FPartyLongLICount = Value; }
    bool PartyLongLOCount() const { return FPartyLongLOCount; }
    void SetPartyLongLOCount(bool Value) { FPartyLongLOCount = Value; }
    bool PartyMiscAttsCount() const { return FPartyMiscAttsCount; }
    void SetPartyMiscAttsCount(bool Value) { FPartyMiscAttsCount = Value; }
    bool PartyLongEOCount() const { return FPartyLongEOCount; }
    void SetPartyLongEOCount(bool Value) { FPartyLongEOCount = Value; }

    // Queries
    // Whether ItemCt attendances go to a schedule.
    bool InSchedule(int32_t ItemCt) const;
    // The documents and travel sections and the party work placed with them
    // or in its own section: what a work-done section gathers.
    bool WorkDoneSection() const;
    bool RestrictedDisplay() const;

    // Persistence
    void XMLTransfer(bool ToXML, TXmlNode Node) override;
    void LoadFromStream(kr::ByteStream& FS, uint16_t Version) override;

private:
    // After a read: combinations no layout can show are put right, and a
    // work-done claim outside a work-done bill becomes a total.
    void ReadFixUps();

    TkrDataType FDataType;
    TPartyPosition FPartyPosition;
    bool FSeparateEnh = false;
    TBillSpacing FItemSpacing = bsSingle;
    TBillSpacing FSummarySpacing = bsSingle;
    TBillAttsSummaryType FSummaryType = basCategory;
    TBillItemType FClaimInColumns = bitItem;
    TBillAttsClaimType FClaimType = bacAmounts;
    bool FShowTotal = false;
    TBillShowInSchedule FShowInSchedule = bssNever;
    int32_t FScheduleThreshold = 0;
    bool FLineBeforeSummary = false;
    bool FShortItems = false;
    TCategoryDescriptionIndex FCategoryDescriptionItem = cdiDescription1;
    TCategoryDescriptionIndex FCategoryDescriptionSummary = cdiDescription1;
    TFeeEarnerDescriptionIndex FFeeEarnerDescriptionItem = fdiName;
    TFeeEarnerDescriptionIndex FFeeEarnerDescriptionSummary = fdiName;
    TBillItemType FNumbering = bitItem;
    bool FOldCLaimInColumns = false;
    bool FLineBetweenCategories = false;
    TCLSIPSectionType FCLSIPSection = cisRepeat;
    bool FShowRateClassWhereNotDefault = false;
    bool FPartyPrepCount = false;
    bool FPartyAttsCount = false;
    bool FPartyLongTCCount = false;
    bool FPartyLongLICount = false;
    bool FPartyLongLOCount = false;
    bool FPartyMiscAttsCount = false;
    bool FPartyLongEOCount = false;
};

namespace kr::billmodel {
// The section the bill templates are writing: one reference for the
// process, which never outlives its section (TExportingBill's
// CurrentBillSection reads it and falls back to the current bill's
// documents section).
TExportingBillSectionProperties* StoredCurrentBillSection();
void StoreCurrentBillSection(TExportingBillSectionProperties* Section);
} // namespace kr::billmodel
