// The application's bill layout defaults: the values with which a new
// exported bill and each of its sections start. They belong to the bill
// phrases and options of the export phrases file; only the layout switches
// and section defaults that a new bill reads are here so far, the phrases,
// the settings file and the Bill Sections window come with the options
// container.
//
// The application installs its object; until then (and in tests) a headless
// one with the values of a new object answers.
#pragma once

#include "core/framework/datatypes.h"
#include "export/options/exportoptiontypes.h"
#include "writers/rtftypes.h"

#include <QtCore/QString>

#include <array>
#include <cstdint>

// The starting values of one kind of bill section, set by its data kind.
class TBillSectionDefaults
{
public:
    explicit TBillSectionDefaults(TkrDataType DataType);

    TkrDataType DataType() const { return FDataType; }

    bool DefaultShowRateClassWhereNotDefault() const { return FDefaultShowRateClassWhereNotDefault; }
    bool DefaultLineBetweenCategories() const { return FDefaultLineBetweenCategories; }
    TCLSIPSectionType DefaultCLSIPSection() const { return FDefaultCLSIPSection; }
    TBillItemType DefaultClaimInColumns() const { return FDefaultClaimInColumns; }
    TBillAttsClaimType DefaultClaimType() const { return FDefaultClaimType; }
    bool DefaultLineBeforeSummary() const { return FDefaultLineBeforeSummary; }
    TCategoryDescriptionIndex DefaultCategoryDescriptionItem() const { return FDefaultCategoryDescriptionItem; }
    TFeeEarnerDescriptionIndex DefaultFeeEarnerDescriptionItem() const { return FDefaultFeeEarnerDescriptionItem; }
    bool DefaultShortItems() const { return FDefaultShortItems; }
    TCategoryDescriptionIndex DefaultCategoryDescriptionSummary() const
    {
        return FDefaultCategoryDescriptionSummary;
    }
    TFeeEarnerDescriptionIndex DefaultFeeEarnerDescriptionSummary() const
    {
        return FDefaultFeeEarnerDescriptionSummary;
    }
    int32_t DefaultScheduleThreshold() const { return FDefaultScheduleThreshold; }
    TBillItemType DefaultNumbering() const { return FDefaultNumbering; }
    bool DefaultShowTotal() const { return FDefaultShowTotal; }
    bool DefaultSeparateEnh() const { return FDefaultSeparateEnh; }
    TBillSpacing DefaultItemSpacing() const { return FDefaultItemSpacing; }
    TBillSpacing DefaultSummarySpacing() const { return FDefaultSummarySpacing; }
    TBillShowInSchedule DefaultShowInSchedule() const { return FDefaultShowInSchedule; }
    TBillAttsSummaryType DefaultSummaryType() const { return FDefaultSummaryType; }
    // Every new section shows the item counts of party work but that of
    // preparation, whatever was chosen before: these answer fixed values.
    bool DefaultPartyAttsCount() const { return true; }
    bool DefaultPartyLongTCCount() const { return true; }
    bool DefaultPartyLongLOCount() const { return true; }
    bool DefaultPartyLongEOCount() const { return true; }
    bool DefaultPartyLongLICount() const { return true; }
    bool DefaultPartyPrepCount() const { return false; }
    bool DefaultPartyMiscAttsCount() const { return true; }

private:
    bool FDefaultShowRateClassWhereNotDefault = false;
    bool FDefaultLineBetweenCategories = false;
    TCLSIPSectionType FDefaultCLSIPSection = cisRepeat;
    TBillItemType FDefaultClaimInColumns = bitItem;
    TBillAttsClaimType FDefaultClaimType = bacAmounts;
    bool FDefaultLineBeforeSummary = false;
    TCategoryDescriptionIndex FDefaultCategoryDescriptionItem = cdiDescription1;
    TFeeEarnerDescriptionIndex FDefaultFeeEarnerDescriptionItem = fdiName;
    bool FDefaultShortItems = false;
    TCategoryDescriptionIndex FDefaultCategoryDescriptionSummary = cdiDescription1;
    TFeeEarnerDescriptionIndex FDefaultFeeEarnerDescriptionSummary = fdiName;
    int32_t FDefaultScheduleThreshold = 0;
    TBillItemType FDefaultNumbering = bitItem;
    bool FDefaultShowTotal = false;
    bool FDefaultSeparateEnh = false;
    TBillSpacing FDefaultItemSpacing = bsSingle;
    TBillSpacing FDefaultSummarySpacing = bsSingle;
    TBillShowInSchedule FDefaultShowInSchedule = bssNever;
    TBillAttsSummaryType FDefaultSummaryType = basCategory;
    TkrDataType FDataType;
};

class TBillExportOptions
{
public:
    TBillExportOptions();

    // Document options every new bill document starts with
    bool DefaultCDFeeOnSuccessFee() const { return FDefaultCDFeeOnSuccessFee; }
    bool DefaultSuccessFeeOnSAS() const { return FDefaultSuccessFeeOnSAS; }
    bool DefaultSuccessFeeOnCostsOfAssessment() const { return FDefaultSuccessFeeOnCostsOfAssessment; }
    bool DefaultCostsSFInCostsSection() const { return FDefaultCostsSFInCostsSection; }
    THeaderFooterType DefaultHeaderFooterDate() const { return FDefaultHeaderFooterDate; }
    THeaderFooterType DefaultHeaderFooterCoName() const { return FDefaultHeaderFooterCoName; }
    THeaderFooterType DefaultHeaderFooterRef() const { return FDefaultHeaderFooterRef; }
    THeaderFooterType DefaultHeaderFooterFilename() const { return FDefaultHeaderFooterFilename; }
    THeaderFooterType DefaultHeaderFooterPageNo() const { return FDefaultHeaderFooterPageNo; }

    // The rate-class choice of sections read from files that do not store it
    bool OldRateClassNonDefaultProc() const { return FOldRateClassNonDefaultProc; }
    bool OldRateClassNonDefaultParty() const { return FOldRateClassNonDefaultParty; }
    bool OldRateClassNonDefaultDocs() const { return FOldRateClassNonDefaultDocs; }
    bool OldRateClassNonDefaultTW() const { return FOldRateClassNonDefaultTW; }
    bool OldRateClassNonDefaultCosts() const { return FOldRateClassNonDefaultCosts; }

    // The defaults of the thirteen sections of a bill
    const TBillSectionDefaults& DefaultProcProperties() const { return FSections[0]; }
    const TBillSectionDefaults& DefaultPartyWorkProperties() const { return FSections[1]; }
    const TBillSectionDefaults& DefaultPartyAfterProcProperties() const { return FSections[2]; }
    const TBillSectionDefaults& DefaultPartyAfterDocumentsProperties() const { return FSections[3]; }
    const TBillSectionDefaults& DefaultPartyAfterTWProperties() const { return FSections[4]; }
    const TBillSectionDefaults& DefaultPartyAfterWorkDoneProperties() const { return FSections[5]; }
    const TBillSectionDefaults& DefaultPartyAfterDisbsProperties() const { return FSections[6]; }
    const TBillSectionDefaults& DefaultPartyAfterSFProperties() const { return FSections[7]; }
    const TBillSectionDefaults& DefaultPartyAfterCostsProperties() const { return FSections[8]; }
    const TBillSectionDefaults& DefaultPartyBeforeProcProperties() const { return FSections[9]; }
    const TBillSectionDefaults& DefaultDocsProperties() const { return FSections[10]; }
    const TBillSectionDefaults& DefaultTWProperties() const { return FSections[11]; }
    const TBillSectionDefaults& DefaultCostsProperties() const { return FSections[12]; }
    // The defaults of a section by its data kind and party position; null
    // for a kind without them, and for party work at no position.
    const TBillSectionDefaults* SectionDefaults(TkrDataType DataType, TPartyPosition Position) const;

    // Layout switches of a new bill
    bool DefaultPadPoundSigns() const { return FDefaultPadPoundSigns; }
    bool DefaultShowLodgmentFee() const { return FDefaultShowLodgmentFee; }
    bool DefaultWorkDoneSection() const { return FDefaultWorkDoneSection; }
    TBillColumnLines DefaultColumnLines() const { return FDefaultColumnLines; }
    int32_t DefaultLineColour() const { return FDefaultLineColour; }
    TBillColumnLines DefaultCLSSchColumnLines() const { return FDefaultCLSSchColumnLines; }
    int32_t DefaultCLSSchLineColour() const { return FDefaultCLSSchLineColour; }
    TNarrativeDisplayPosition DefaultNarrativePosition() const { return FDefaultNarrativePosition; }
    TRatesDisplayPosition DefaultRatesPosition() const { return FDefaultRatesPosition; }
    bool DefaultHideRateClassWhereObvious() const { return FDefaultHideRateClassWhereObvious; }
    bool DefaultDontDescribeRatesWhenSameAsPartOne() const { return FDefaultDontDescribeRatesWhenSameAsPartOne; }
    TFeeEarnerInfo DefaultFeeEarnerInfoInBill() const { return FDefaultFeeEarnerInfoInBill; }
    TFeeEarnerInfoCategory DefaultCategoryDescWithFeeEarnerInfo() const
    {
        return FDefaultCategoryDescWithFeeEarnerInfo;
    }
    int32_t DefaultFeeEarnerThreshold() const { return FDefaultFeeEarnerThreshold; }
    bool DefaultGroupWorkByFeeEarner() const { return FDefaultGroupWorkByFeeEarner; }
    bool DefaultMarkExcludedEnh() const { return FDefaultMarkExcludedEnh; }
    const QString& DefaultEnhMarker() const { return FDefaultEnhMarker; }
    const QString& DefaultSecondaryEnhMarker() const { return FDefaultSecondaryEnhMarker; }
    TCategoryDescriptionIndex DefaultCategoryDescMarker() const { return FDefaultCategoryDescMarker; }
    bool DefaultFFFEnhOnCoreCosts() const { return FDefaultFFFEnhOnCoreCosts; }
    bool DefaultFFFAdvOnly() const { return FDefaultFFFAdvOnly; }
    bool DefaultFFFSeparateSubtotals() const { return FDefaultFFFSeparateSubtotals; }
    bool DefaultFFFShowFixedFeeCare2007() const { return FDefaultFFFShowFixedFeeCare2007; }
    bool DefaultFFFShowFASInColumns() const { return FDefaultFFFShowFASInColumns; }
    bool DefaultFFFCDFeeOnFAS() const { return FDefaultFFFCDFeeOnFAS; }
    bool DefaultRatesInCLSSch() const { return FDefaultRatesInCLSSch; }
    bool DefaultEnhInCLSSch() const { return FDefaultEnhInCLSSch; }
    TParagraphAlignment DefaultFrontSheetAlignment() const { return FDefaultFrontSheetAlignment; }
    bool DefaultFrontSheetTramlines() const { return FDefaultFrontSheetTramlines; }
    TProcStepCategoryPosition DefaultProcStepCategoryPositionCLS() const
    {
        return FDefaultProcStepCategoryPositionCLS;
    }
    TProcStepCategoryPosition DefaultProcStepCategoryPositionIP() const { return FDefaultProcStepCategoryPositionIP; }
    bool DefaultProcStepCategoryParenthesisCLS() const { return FDefaultProcStepCategoryParenthesisCLS; }
    bool DefaultProcStepCategoryParenthesisIP() const { return FDefaultProcStepCategoryParenthesisIP; }
    bool DefaultProcCounselbeforeAttendances() const { return FDefaultProcCounselbeforeAttendances; }

    // Changes (the settings windows and the tests)
    void SetDefaultCDFeeOnSuccessFee(bool Value) { FDefaultCDFeeOnSuccessFee = Value; }
    void SetDefaultHeaderFooterPageNo(THeaderFooterType Value) { FDefaultHeaderFooterPageNo = Value; }
    void SetOldRateClassNonDefaultDocs(bool Value) { FOldRateClassNonDefaultDocs = Value; }
    void SetDefaultEnhMarker(const QString& Value) { FDefaultEnhMarker = Value; }
    void SetDefaultFeeEarnerInfoInBill(TFeeEarnerInfo Value) { FDefaultFeeEarnerInfoInBill = Value; }

private:
    bool FDefaultCDFeeOnSuccessFee = true;
    bool FDefaultSuccessFeeOnSAS = true;
    bool FDefaultSuccessFeeOnCostsOfAssessment = true;
    bool FDefaultCostsSFInCostsSection = true;
    THeaderFooterType FDefaultHeaderFooterDate = hftHeader;
    THeaderFooterType FDefaultHeaderFooterCoName = hftHeader;
    THeaderFooterType FDefaultHeaderFooterRef = hftHeader;
    THeaderFooterType FDefaultHeaderFooterFilename = hftHeader;
    THeaderFooterType FDefaultHeaderFooterPageNo = hftHeader;
    bool FOldRateClassNonDefaultProc = true;
    bool FOldRateClassNonDefaultParty = true;
    bool FOldRateClassNonDefaultDocs = true;
    bool FOldRateClassNonDefaultTW = true;
    bool FOldRateClassNonDefaultCosts = true;
    std::array<TBillSectionDefaults, 13> FSections;
    bool FDefaultPadPoundSigns = true;
    bool FDefaultShowLodgmentFee = true;
    bool FDefaultWorkDoneSection = false;
    TBillColumnLines FDefaultColumnLines = bclTable;
    int32_t FDefaultLineColour = 255;
    TBillColumnLines FDefaultCLSSchColumnLines = bclTable;
    int32_t FDefaultCLSSchLineColour = 16711680;
    TNarrativeDisplayPosition FDefaultNarrativePosition = ndBill;
    TRatesDisplayPosition FDefaultRatesPosition = rdPart;
    bool FDefaultHideRateClassWhereObvious = true;
    bool FDefaultDontDescribeRatesWhenSameAsPartOne = false;
    TFeeEarnerInfo FDefaultFeeEarnerInfoInBill = fiNone;
    TFeeEarnerInfoCategory FDefaultCategoryDescWithFeeEarnerInfo = ficNone;
    int32_t FDefaultFeeEarnerThreshold = 10;
    bool FDefaultGroupWorkByFeeEarner = false;
    bool FDefaultMarkExcludedEnh = false;
    QString FDefaultEnhMarker = QStringLiteral("*");
    QString FDefaultSecondaryEnhMarker = QStringLiteral("#");
    TCategoryDescriptionIndex FDefaultCategoryDescMarker = cdiDescription1;
    bool FDefaultFFFEnhOnCoreCosts = true;
    bool FDefaultFFFAdvOnly = false;
    bool FDefaultFFFSeparateSubtotals = true;
    bool FDefaultFFFShowFixedFeeCare2007 = false;
    bool FDefaultFFFShowFASInColumns = false;
    bool FDefaultFFFCDFeeOnFAS = true;
    bool FDefaultRatesInCLSSch = false;
    bool FDefaultEnhInCLSSch = false;
    TParagraphAlignment FDefaultFrontSheetAlignment = paJustify;
    bool FDefaultFrontSheetTramlines = true;
    TProcStepCategoryPosition FDefaultProcStepCategoryPositionCLS = pcpBeforeDescription;
    TProcStepCategoryPosition FDefaultProcStepCategoryPositionIP = pcpBeforeDescription;
    bool FDefaultProcStepCategoryParenthesisCLS = true;
    bool FDefaultProcStepCategoryParenthesisIP = false;
    bool FDefaultProcCounselbeforeAttendances = false;
};

// True for the data kinds of party work.
bool IsPartyWorkDataType(TkrDataType DataType);

// The application's bill export options: the installed object, or the
// headless one while none is installed.
const TBillExportOptions& BillExportOptions();

namespace kr {
// Installs the application's object (not owned; null: the headless one
// again) and gives back the one installed before.
const TBillExportOptions* InstallBillExportOptions(const TBillExportOptions* Options);
} // namespace kr
