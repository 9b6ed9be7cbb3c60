// The bill-of-costs export document: the layout settings of the bill that
// travel with the case file (column lines and colours, narrative and rates
// position, enhancement markers, fixed-fee options, numbering start,
// fee-earner information, phase-bill options) and the thirteen sections of
// the bill with their own settings.
//
// A new document starts from the application's bill export options; the
// Bill Sections window edits it through the setters, and the column bills
// read it while they write. The document owns the export-side schedules and
// the fee-earner lines, which are rebuilt for every export and are not part
// of the document's store.
#pragma once

#include "core/bill/billfeed.h"
#include "core/model/kr2conversion.h"
#include "export/billmodel/billsectionproperties.h"
#include "export/model/exportingdocument.h"
#include "export/options/exportoptiontypes.h"
#include "writers/rtftypes.h"

#include <QtCore/QString>

#include <array>
#include <cstdint>
#include <memory>

class TExportingBillSchedules;
class TExportingList;

class TExportingBill : public TExportingDocument, public TKR2ExportingBillConversion, public TBillOfCostsFeed
{
public:
    // A new document becomes the templates' current section holder: its
    // documents section is the current bill section.
    explicit TExportingBill(TGridObject* aParent = nullptr);
    ~TExportingBill() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // The schedules (owned). A new one replaces and frees the old.
    TExportingBillSchedules* Schedules() const { return FSchedules.get(); }
    void SetSchedules(std::unique_ptr<TExportingBillSchedules> Value);
    TBillFeedSchedules* FeedSchedules() const override;

    // The section the bill templates are writing. Never a section that has
    // gone: unset, it is the documents section of the current bill's
    // document (null without one).
    static TExportingBillSectionProperties* CurrentBillSection();
    static void SetCurrentBillSection(TExportingBillSectionProperties* Section);

    // Sections (owned)
    TExportingBillSectionProperties* ProcProperties() const { return Section(ProcSection); }
    TExportingBillSectionProperties* PartyWorkProperties() const { return Section(PartyWorkSection); }
    TExportingBillSectionProperties* PartyAfterProcProperties() const { return Section(PartyAfterProcSection); }
    TExportingBillSectionProperties* PartyAfterDocumentsProperties() const
    {
        return Section(PartyAfterDocumentsSection);
    }
    TExportingBillSectionProperties* PartyAfterTWProperties() const { return Section(PartyAfterTWSection); }
    TExportingBillSectionProperties* PartyAfterWorkDoneProperties() const
    {
        return Section(PartyAfterWorkDoneSection);
    }
    TExportingBillSectionProperties* PartyAfterDisbsProperties() const { return Section(PartyAfterDisbsSection); }
    TExportingBillSectionProperties* PartyAfterSFProperties() const { return Section(PartyAfterSFSection); }
    TExportingBillSectionProperties* PartyAfterCostsProperties() const { return Section(PartyAfterCostsSection); }
    TExportingBillSectionProperties* PartyBeforeProcProperties() const { return Section(PartyBeforeProcSection); }
    TExportingBillSectionProperties* DocsProperties() const { return Section(DocsSection); }
    TExportingBillSectionProperties* TWProperties() const { return Section(TWSection); }
    TExportingBillSectionProperties* CostsProperties() const { return Section(CostsSection); }
    // Each setter takes the section and frees the one it replaces; no
    // notification.
    void SetProcProperties(std::unique_ptr<TExportingBillSectionProperties> Value);
    void SetPartyWorkProperties(std::unique_ptr<TExportingBillSectionProperties> Value);
    void SetPartyAfterProcProperties(std::unique_ptr<TExportingBillSectionProperties> Value);
    void SetPartyAfterDocumentsProperties(std::unique_ptr<TExportingBillSectionProperties> Value);
    void SetPartyAfterTWProperties(std::unique_ptr<TExportingBillSectionProperties> Value);
    void SetPartyAfterWorkDoneProperties(std::unique_ptr<TExportingBillSectionProperties> Value);
    void SetPartyAfterDisbsProperties(std::unique_ptr<TExportingBillSectionProperties> Value);
    void SetPartyAfterSFProperties(std::unique_ptr<TExportingBillSectionProperties> Value);
    void SetPartyAfterCostsProperties(std::unique_ptr<TExportingBillSectionProperties> Value);
    void SetPartyBeforeProcProperties(std::unique_ptr<TExportingBillSectionProperties> Value);
    void SetDocsProperties(std::unique_ptr<TExportingBillSectionProperties> Value);
    void SetTWProperties(std::unique_ptr<TExportingBillSectionProperties> Value);
    void SetCostsProperties(std::unique_ptr<TExportingBillSectionProperties> Value);
    // The section that governs a data kind at a party position; null for a
    // kind without a section. Party work at a position the bill has no
    // section for goes to the party-work section.
    TExportingBillSectionProperties* SectionProps(TkrDataType DT, TPartyPosition PartyPosition) const;
    // How that section claims attendances; by summary without a section.
    TBillAttsClaimType ClaimType(TkrDataType DT, TPartyPosition PartyPosition) const;

    // Version-2 files (exportingbillkr2.cpp)
    void ConvertKR2EnhancementMarker(bool MarkExcluded, const QString& Marker) override;
    void ConvertKR2GradeDescriptions(const RatesObj& Grade) override;
    void ConvertKR2File(const BillObj& Bill) override;

    // Settings; each setter reports a change only when the value differs.
    int32_t LineColour() const { return FLineColour; }
    void SetLineColour(int32_t Value);
    TBillColumnLines ColumnLines() const { return FColumnLines; }
    void SetColumnLines(TBillColumnLines Value);
    TCategoryDescriptionIndex CategoryDescriptionRates() const { return FCategoryDescriptionRates; }
    void SetCategoryDescriptionRates(TCategoryDescriptionIndex Value);
    bool FFFEnhOnCoreCosts() const { return FFFFEnhOnCoreCosts; }
    void SetFFFEnhOnCoreCosts(bool Value);
    bool FFFSeparateSubtotals() const { return FFFFSeparateSubtotals; }
    void SetFFFSeparateSubtotals(bool Value);
    // Set from the chosen template before each export; never saved.
    bool FFF() const { return FFFF; }
    void SetFFF(bool Value);
    bool FFFAdvOnly() const { return FFFFAdvOnly; }
    void SetFFFAdvOnly(bool Value);
    const QString& CertificateGroup() const { return FCertificateGroup; }
    void SetCertificateGroup(const QString& Value);
    bool WorkDoneSection() const { return FWorkDoneSection; }
    void SetWorkDoneSection(bool Value);
    bool MarkExcludedEnh() const { return FMarkExcludedEnh; }
    void SetMarkExcludedEnh(bool Value);
    const QString& EnhMarker() const { return FEnhMarker; }
    void SetEnhMarker(const QString& Value);
    TRatesDisplayPosition RatesPosition() const { return FRatesPosition; }
    void SetRatesPosition(TRatesDisplayPosition Value);
    TNarrativeDisplayPosition NarrativePosition() const { return FNarrativePosition; }
    void SetNarrativePosition(TNarrativeDisplayPosition Value);
    const QString& SecondaryEnhMarker() const { return FSecondaryEnhMarker; }
    void SetSecondaryEnhMarker(const QString& Value);
    int32_t CLSSchLineColour() const { return FCLSSchLineColour; }
    void SetCLSSchLineColour(int32_t Value);
    TBillColumnLines CLSSchColumnLines() const { return FCLSSchColumnLines; }
    void SetCLSSchColumnLines(TBillColumnLines Value);
    // A plain field: stored without notification.
    bool ProcCounselbeforeAttendances() const { return FProcCounselbeforeAttendances; }
    void SetProcCounselbeforeAttendances(bool Value) { FProcCounselbeforeAttendances = Value; }
    bool EnhInCLSSch() const { return FEnhInCLSSch; }
    void SetEnhInCLSSch(bool Value);
    bool PadPoundSigns() const { return FPadPoundSigns; }
    void SetPadPoundSigns(bool Value);
    bool RatesInCLSSch() const { return FRatesInCLSSch; }
    void SetRatesInCLSSch(bool Value);
    bool ProcStepCategoryParenthesisCLS() const { return FProcStepCategoryParenthesisCLS; }
    void SetProcStepCategoryParenthesisCLS(bool Value);
    bool ProcStepCategoryParenthesisIP() const { return FProcStepCategoryParenthesisIP; }
    void SetProcStepCategoryParenthesisIP(bool Value);
    TProcStepCategoryPosition ProcStepCategoryPositionCLS() const { return FProcStepCategoryPositionCLS; }
    void SetProcStepCategoryPositionCLS(TProcStepCategoryPosition Value);
    TProcStepCategoryPosition ProcStepCategoryPositionIP() const { return FProcStepCategoryPositionIP; }
    void SetProcStepCategoryPositionIP(TProcStepCategoryPosition Value);
    bool ShowLodgmentFee() const { return FShowLodgmentFee; }
    void SetShowLodgmentFee(bool Value);
    bool HideRateClassWhereObvious() const { return FHideRateClassWhereObvious; }
    void SetHideRateClassWhereObvious(bool Value);
    bool DontDescribeRatesWhenSameAsPartOne() const { return FDontDescribeRatesWhenSameAsPartOne; }
    void SetDontDescribeRatesWhenSameAsPartOne(bool Value);
    bool FrontSheetTramlines() const { return FFrontSheetTramlines; }
    void SetFrontSheetTramlines(bool Value);
    TParagraphAlignment FrontSheetAlignment() const { return FFrontSheetAlignment; }
    void SetFrontSheetAlignment(TParagraphAlignment Value);
    bool FFFShowFixedFeeCare2007() const { return FFFFShowFixedFeeCare2007; }
    void SetFFFShowFixedFeeCare2007(bool Value);
    bool FFFShowFASInColumns() const { return FFFFShowFASInColumns; }
    void SetFFFShowFASInColumns(bool Value);
    bool FFFCDFeeOnFAS() const { return FFFFCDFeeOnFAS; }
    void SetFFFCDFeeOnFAS(bool Value);
    bool ShowBudgetInSummary() const { return FShowBudgetInSummary; }
    void SetShowBudgetInSummary(bool Value);
    bool ShowChronology() const { return FShowChronology; }
    void SetShowChronology(bool Value);
    bool ShowPhaseParts() const { return FShowPhaseParts; }
    void SetShowPhaseParts(bool Value);
    // 0 budget phases, 1 new-bill phases, 2 J-code phases; read through
    // EffectivePhaseSummaryGrouping.
    void SetPhaseSummaryGrouping(uint8_t Value);
    // The stored grouping, whatever a template forces.
    uint8_t PhaseSummaryGrouping() const { return FPhaseSummaryGrouping; }
    // Set by a template to group by budget phases; never saved.
    bool ForceBudgetPhases() const { return FForceBudgetPhases; }
    void SetForceBudgetPhases(bool Value) { FForceBudgetPhases = Value; }
    int EffectivePhaseSummaryGrouping() const;
    int32_t StartNumberingAt() const { return FStartNumberingAt; }
    void SetStartNumberingAt(int32_t Value);
    // The number as text; a text that is no whole number is ignored.
    QString StartNumberingAtStr() const;
    void SetStartNumberingAtStr(const QString& Value);
    bool GroupWorkByFeeEarner() const { return FGroupWorkByFeeEarner; }
    void SetGroupWorkByFeeEarner(bool Value);
    TFeeEarnerInfo FeeEarnerInfoInBill() const { return FFeeEarnerInfoInBill; }
    void SetFeeEarnerInfoInBill(TFeeEarnerInfo Value);
    int32_t FeeEarnerThreshold() const { return FFeeEarnerThreshold; }
    void SetFeeEarnerThreshold(int32_t Value);
    TFeeEarnerInfoCategory CategoryDescWithFeeEarnerInfo() const { return FCategoryDescWithFeeEarnerInfo; }
    void SetCategoryDescWithFeeEarnerInfo(TFeeEarnerInfoCategory Value);
    TCategoryDescriptionIndex CategoryDescMarker() const { return FCategoryDescMarker; }
    void SetCategoryDescMarker(TCategoryDescriptionIndex Value);

    // Fee-earner information
    // The fee-earner lines of the last export that asked for them (owned).
    TExportingList* FeeEarnerInfo() const { return FFeeEarnerInfo.get(); }
    int FeeEarnerInfoCount() const;
    // Rebuilds the lines from the fee earners of Bll (a TBill; anything
    // else changes nothing) that have exported work.
    void AddFeeEarners(TkrObj* Bll) override;
    bool WantsFeeEarners() const override { return FFeeEarnerInfoInBill != fiNone; }
    // Where the information goes; with a threshold exactly one is true.
    bool FeeEarnerInfoInNarrative() const;
    bool FeeEarnerInfoInSchedule() const;

    // Export-time answers
    // Every exported part after the first has part one's rates (only when
    // the document does not describe such rates).
    bool DoRatesAsGlobal() const;
    // The bill has no receiving parties of its own.
    QString ReceivingParties() { return QString(); }
    Currency GrandTotalIP() override;
    // The document's clear, then the schedules'; the settings stay.
    void Clear() override;
    // The part narratives of the schedules' parts, by assignment: appended
    // to the bill's narrative, or in place of it.
    bool HasAppendedPartNarratives() override;
    bool PartNarrativesReplaceNarrative() override;
    QString ReplacingPartNarratives() override;
    QString AppendedPartNarratives() override;
    QString ReplacingPartEnhJustifications() override;
    QString AppendedPartEnhJustifications() override;
    // What the document tags of the case file stand for: the template's
    // phrase for the tag type in use, as RTF; empty without a template, a
    // case file or a tag issued.
    QString DocsTagDescription(TExportingTemplate* T, const QString& Format);
    // The legend of the property markers the bill's lines carry, as RTF.
    QString PropertyDescription(TExportingTemplate* T, const QString& Format) override;
    // "DOCSTAGEXPLANATION", "PROPERTYDESCRIPTION" and "RECEIVINGPARTIES"
    // (empty); others as the document base.
    TDataAnswer TranslateDataObj(TExportingTemplate* T, const QString& PreText, const QString& PostText,
                                 const QString& Obj, const QString& Field, const QString& Format) override;

    // Persistence
    void XMLTransfer(bool ToXML, TXmlNode Node) override;
    void LoadFromStream(kr::ByteStream& FS, uint16_t Version) override;

private:
    // The sections in the order they are made.
    enum SectionIndex {
        ProcSection,
        PartyWorkSection,
        PartyAfterProcSection,
        PartyAfterDocumentsSection,
        PartyAfterTWSection,
        PartyAfterWorkDoneSection,
        PartyAfterDisbsSection,
        PartyAfterSFSection,
        PartyAfterCostsSection,
        PartyBeforeProcSection,
        DocsSection,
        TWSection,
        CostsSection,
        SectionCount
    };
    TExportingBillSectionProperties* Section(SectionIndex Index) const { return FSections[Index].get(); }
    void SetSection(SectionIndex Index, std::unique_ptr<TExportingBillSectionProperties> Value);
    // The part narratives (or justifications) of one assignment, joined.
    QString JoinPartTexts(uint8_t Assignment, bool Justifications) const;
    bool AnyPartAssigned(uint8_t Assignment) const;
    // After a read: a work-done bill claims its work-done sections as work
    // done, with double totals where they had a single one.
    void RepairWorkDoneSections();

    std::unique_ptr<TExportingBillSchedules> FSchedules;
    int32_t FLineColour;
    std::array<std::unique_ptr<TExportingBillSectionProperties>, SectionCount> FSections;
    std::unique_ptr<TExportingList> FFeeEarnerInfo;
    TBillColumnLines FColumnLines;
    TCategoryDescriptionIndex FCategoryDescriptionRates = cdiDescription1;
    bool FFFFEnhOnCoreCosts;
    bool FFFFSeparateSubtotals;
    bool FFFF = false;
    bool FFFFAdvOnly;
    QString FCertificateGroup;
    bool FWorkDoneSection;
    bool FMarkExcludedEnh;
    QString FEnhMarker;
    TRatesDisplayPosition FRatesPosition;
    TNarrativeDisplayPosition FNarrativePosition;
    QString FSecondaryEnhMarker;
    int32_t FCLSSchLineColour;
    TBillColumnLines FCLSSchColumnLines;
    bool FProcCounselbeforeAttendances;
    bool FEnhInCLSSch;
    bool FPadPoundSigns;
    bool FRatesInCLSSch;
    bool FProcStepCategoryParenthesisCLS;
    bool FProcStepCategoryParenthesisIP;
    TProcStepCategoryPosition FProcStepCategoryPositionCLS;
    TProcStepCategoryPosition FProcStepCategoryPositionIP;
    bool FShowLodgmentFee;
    bool FHideRateClassWhereObvious;
    bool FDontDescribeRatesWhenSameAsPartOne;
    bool FFrontSheetTramlines;
    TParagraphAlignment FFrontSheetAlignment;
    bool FFFFShowFixedFeeCare2007;
    bool FFFFShowFASInColumns;
    bool FFFFCDFeeOnFAS;
    bool FShowBudgetInSummary = true;
    bool FShowChronology = true;
    bool FShowPhaseParts = true;
    uint8_t FPhaseSummaryGrouping = 0;
    bool FForceBudgetPhases = false;
    int32_t FStartNumberingAt = 1;
    bool FGroupWorkByFeeEarner;
    TFeeEarnerInfo FFeeEarnerInfoInBill;
    int32_t FFeeEarnerThreshold;
    TFeeEarnerInfoCategory FCategoryDescWithFeeEarnerInfo;
    TCategoryDescriptionIndex FCategoryDescMarker;
};

class TBill;

namespace kr {
// Whether Bill's bill of costs claims the work of a kind of row (a data type
// of its sections, with a party's position for party work) through summary
// lines rather than line by line, by the bill's section settings (and, of
// dtCounselSuccessFees, whether it claims success fees on costs summarily
// assessed); a bill without its export document claims them as a
// new one would.
bool BillClaimsThroughSummary(const TBill& Bill, TkrDataType RowType, TPartyPosition Position);
} // namespace kr
