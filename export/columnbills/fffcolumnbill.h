// What the family fixed-fee column bills add to a table or traditional
// layout of 3, 4 or 6 columns.
//
// Family legal-aid work paid as a fixed fee divides its profit costs into
// core costs and advocacy, with an enhancement the bill may also claim on
// the core costs. These bills write every row of an advocacy item in
// italics and every row of an enhancement line in bold; when the bill asks
// for separate subtotals and claims the enhancement on core costs, a
// section total and each work-done entry become a core line followed by a
// bold enhancement line; and the bill and legal-aid summaries list
// advocacy, core costs and enhancement in place of one profit figure.
//
// The two style flags live only while one item, one work-done entry or one
// half of a split line is written; they are false between items.
#pragma once

#include "export/billmodel/columnbill.h"
#include "export/billmodel/billlinetypes.h"

class TExportingBillContainerItem;

template <class Layout, bool Table>
class TFFFColumnBill : public Layout
{
public:
    TFFFColumnBill(const QString& TemplateName, const QString& Group, const QString& Location, bool CLS, bool IP,
                   bool SplitCLSIP, bool COP, bool Crim, const QString& PreviewTemplate,
                   TGridObject* aParent = nullptr);

    // --- Operations of the column-bill base replaced
    void SetTemplateVariables(TExportingDocument* Doc) override;
    void DecorateItemText(TRTFText& Text, TkrObj* Item) override;
    void ExportItem(TExportingSchItem* Obj, TExportingBillPart* Part, TkrDataType DT, bool Single, bool Underline,
                    TBillItemType ItemType, bool Schedules, bool UnderlineLast, bool InSchedule, bool IsFirst,
                    bool IsLast, TDummyExport DummyExport, TClaimType ClaimType, bool WithNotes) override;
    TRTFText GetScheduleReference() override;
    void ExportSubItems(TExportingBillPart* Part, TDummyExport DummyExport) override;
    void ExportBillSummary(TExportingBill* Bill, bool MarkBlanks) override;
    void ExportLegalAidSummary(TExportingBill* Bill) override;
    bool WritesLegalAidSummary() const override { return true; }
    TRTFText RowNumberText(const QString& Number) override;

    // --- Run-time state
    // The rows now written belong to an advocacy item (italic).
    bool FIsAdv = false;
    // The rows now written are an enhancement line (bold, unless advocacy).
    bool fIsEnh = false;

protected:
    // A text of a row in the current style: the table layouts style every
    // text, an empty one too, but an empty description; the traditional
    // layouts only texts that are not empty.
    TRTFText Styled(const TRTFText& Text, bool IsDescription) const;
    // One line of a summary: the label and its amount inside the
    // description area, the money columns empty; Ruled rules the amount
    // above and below.
    void SummaryRow(const TRTFText& Desc, const TRTFText& Amount, bool Ruled = false);

private:
    // Whether a total line of this funding may be split into core and
    // enhancement.
    bool SplitsFunding(TClaimType ClaimType) const;
    // Whether the base would write a work-done entry one line per funding.
    bool SplitsWorkDoneByFunding() const;
    // Writes one work-done line of Entry as Kind, in the given style.
    void WorkDoneLine(TExportingBillPart* Part, TExportingBillContainerItem* Entry, TDummyExport DummyExport,
                      TBillTotalType Kind, bool Enhancement, bool WithTotalLabel, bool ByFunding,
                      TClaimType ClaimType);
};
