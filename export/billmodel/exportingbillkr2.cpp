// The bill's export settings from a version-2 bill: the enhancement marker,
// the grades' description choices, the work-done section and the sections'
// schedule settings.

#include "core/model/kr2records.h"
#include "export/billmodel/billsectionproperties.h"
#include "export/billmodel/exportingbill.h"

namespace {

// A description choice from the low byte of the stored value; anything but
// the three descriptions names the first.
TCategoryDescriptionIndex KR2DescriptionIndex(int32_t Value)
{
    // Only the low byte counts: 256 reads as 0, and -1 as 255.
    const uint8_t Low = static_cast<uint8_t>(Value & 0xff);
    return Low <= cdiDescription3 ? static_cast<TCategoryDescriptionIndex>(Low) : cdiDescription1;
}

} // namespace

void TExportingBillSectionProperties::ConvertKR2File(const BillObj& Bill)
{
    const bool PartyWork = DataType() == dtPartyWork;
    const bool Documents = DataType() == dtDocuments;
    if (PartyWork || Documents) {
        const int32_t Schedule = PartyWork ? Bill.AttsSch : Bill.DocsSch;
        // The value 1 selects the threshold setting and brings its number along, 2 means always,
        // and any other value means never. The stored threshold is written only for 1 and
        // otherwise keeps what it had.
        if (Schedule == 1) {
            SetShowInSchedule(bssThreshold);
            SetScheduleThreshold(PartyWork ? Bill.AttsSchNo : Bill.DocsSchNo);
        } else {
            SetShowInSchedule(Schedule == 2 ? bssAlways : bssNever);
        }
    }
    // dtTWAtts shares these four settings but takes no schedule choice from the record. A section
    // of another data type passes through this method unchanged.
    if (PartyWork || Documents || DataType() == dtTWAtts) {
        SetClaimType(bacSummary);
        SetClaimInColumns(bitWorkDone);
        SetCLSIPSection(cisRepeat);
        SetNumbering(bitWorkDone);
    }
}

void TExportingBill::ConvertKR2EnhancementMarker(bool MarkExcluded, const QString& Marker)
{
    SetMarkExcludedEnh(MarkExcluded);
    SetEnhMarker(Marker);
}

void TExportingBill::ConvertKR2GradeDescriptions(const RatesObj& Grade)
{
    SetCategoryDescriptionRates(KR2DescriptionIndex(Grade.RatesDescIndex));
    ProcProperties()->SetCategoryDescriptionItem(KR2DescriptionIndex(Grade.ProcDescIndex));
    // One stored index, PrepDescIndex, feeds the party work, TW and costs sections alike.
    PartyWorkProperties()->SetCategoryDescriptionItem(KR2DescriptionIndex(Grade.PrepDescIndex));
    DocsProperties()->SetCategoryDescriptionItem(KR2DescriptionIndex(Grade.DocDescIndex));
    TWProperties()->SetCategoryDescriptionItem(KR2DescriptionIndex(Grade.PrepDescIndex));
    CostsProperties()->SetCategoryDescriptionItem(KR2DescriptionIndex(Grade.PrepDescIndex));
    // The summary choice is held apart from the item choice, and SubDescIndex sets it for all five
    // sections.
    for (TExportingBillSectionProperties* Section :
         {ProcProperties(), PartyWorkProperties(), DocsProperties(), TWProperties(), CostsProperties()})
        Section->SetCategoryDescriptionSummary(KR2DescriptionIndex(Grade.SubDescIndex));
}

void TExportingBill::ConvertKR2File(const BillObj& Bill)
{
    SetWorkDoneSection(true);
    // ProcProperties is not in this list, so its settings are left alone here. Each listed section
    // picks what applies by its own data type.
    for (TExportingBillSectionProperties* Section :
         {PartyWorkProperties(), DocsProperties(), TWProperties(), CostsProperties()})
        Section->ConvertKR2File(Bill);
}
