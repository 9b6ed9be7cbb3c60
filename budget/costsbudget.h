// The costs budget document of a bill: everything about the budget that is
// not a phase figure. The dates of the budget, of the case-management
// conference and of service of the variation, the values of claim, the
// inclusions and exclusions, the layout and workbook choices of the budget
// outputs, the budget-percentage costs, the variation and discussion
// options, and the per-export switches the templates set before a build.
// The case details own exactly one and save it inside their own element.
#pragma once

#include "core/bill/costsbudgetfeed.h"
#include "core/framework/currency.h"
#include "export/model/exportingdocument.h"
#include "export/options/exportoptiontypes.h"
#include "writers/workbook.h"

#include <QtCore/QString>

#include <cstdint>
#include <memory>

class TkrDate;
class TCostsBudgetSchedules;

// How counsel's fees are grouped.
enum TCBCounselGrouping : uint8_t { ccgNameRate = 0, ccgJuniorLeaderRate = 1, ccgJuniorLeader = 2, ccgAll = 3 };
// How experts' fees are grouped.
enum TCBExpertGrouping : uint8_t { cegPayeeRate = 0, cegRate = 1, cegAll = 2 };
// When the phases' assumptions move to the addendum.
enum TAssumptionsInAddendum : uint8_t {
    aiaNever = 0,
    aiaAlways = 1,
    aiaIndividualThreshold = 2,
    aiaCumulativeThreshold = 3,
};

class TCostsBudget : public TExportingDocument, public TCostsBudgetFeed
{
public:
    explicit TCostsBudget(TGridObject* aParent = nullptr);
    ~TCostsBudget() override;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // The schedules the budget's exports build.
    TCostsBudgetSchedules* Schedules() const { return FSchedules.get(); }

    // ---- As the bill's feed sees it ----------------------------------------------
    TBillFeedSchedules* BudgetFeedSchedules() const override;
    bool FeedSupportingDocumentation() const override { return FSupportingDocumentation; }
    void SetFeedSupportingDocumentation(bool Value) override { FSupportingDocumentation = Value; }
    bool FeedWantsOpponentBudget() const override { return FWantOpponentBudget; }
    void CreatePartsAndCategories() override;
    void AddOpponentBudget(TGridItem* Budget) override;
    Currency FeedIncurredProfit() const override;
    void ClearForRebuild() override;
    void ShowBuildMessages() override;

    // Dates, edited in place
    TkrDate* Date() const { return FDate.get(); }
    TkrDate* CMCDate() const { return FCMCDate.get(); }
    TkrDate* PrecTDate() const { return FPrecTDate.get(); }

    // Saved settings; each setter reports a change only when the value differs.
    bool CostsOfAssessment() const { return FCostsOfAssessment; }
    void SetCostsOfAssessment(bool Value);
    const QString& OtherExclusion() const { return FOtherExclusion; }
    void SetOtherExclusion(const QString& Value);
    TCostsBudgetColourType ColourType() const { return FColourType; }
    void SetColourType(TCostsBudgetColourType Value);
    bool CounselSubTotals() const { return FCounselSubTotals; }
    void SetCounselSubTotals(bool Value);
    bool ExpertSubTotals() const { return FExpertSubTotals; }
    void SetExpertSubTotals(bool Value);
    // Court fees always enter the budget: the setter changes nothing, and a
    // file that stored the switch off loads with it on.
    bool CourtFees() const { return FCourtFees; }
    void SetCourtFees(bool Value);
    Currency ClientBudget() const { return FClientBudget; }
    void SetClientBudget(Currency Value);
    TCBCounselGrouping CounselGrouping() const { return FCounselGrouping; }
    void SetCounselGrouping(TCBCounselGrouping Value);
    TCBExpertGrouping ExpertGrouping() const { return FExpertGrouping; }
    void SetExpertGrouping(TCBExpertGrouping Value);
    bool ShowRateColInAddendum() const { return FShowRateColInAddendum; }
    void SetShowRateColInAddendum(bool Value);
    int32_t PhasesPerPage() const { return FPhasesPerPage; }
    void SetPhasesPerPage(int32_t Value);
    int32_t XLSPrintScalingSummary() const { return FXLSPrintScalingSummary; }
    void SetXLSPrintScalingSummary(int32_t Value);
    int32_t XLSPrintScalingBreakdown() const { return FXLSPrintScalingBreakdown; }
    void SetXLSPrintScalingBreakdown(int32_t Value);
    int32_t XLSPrintScalingAddendum() const { return FXLSPrintScalingAddendum; }
    void SetXLSPrintScalingAddendum(int32_t Value);
    bool XLSHideZeroes() const { return FXLSHideZeroes; }
    void SetXLSHideZeroes(bool Value);
    bool XLSColourEditableCells() const { return FXLSColourEditableCells; }
    void SetXLSColourEditableCells(bool Value);
    int32_t XLSFontSize() const { return FXLSFontSize; }
    void SetXLSFontSize(int32_t Value);
    bool XLSFreezeDetailCols() const { return FXLSFreezeDetailCols; }
    void SetXLSFreezeDetailCols(bool Value);
    bool XLSMultiSheetFormat() const { return FXLSMultiSheetFormat; }
    void SetXLSMultiSheetFormat(bool Value);
    TAssumptionsInAddendum AssumptionsInAddendum() const { return FAssumptionsInAddendum; }
    void SetAssumptionsInAddendum(TAssumptionsInAddendum Value);
    int32_t AssumptionsInAddendumThreshold() const { return FAssumptionsInAddendumThreshold; }
    void SetAssumptionsInAddendumThreshold(int32_t Value);
    bool XLSRepeatDetailCols() const { return FXLSRepeatDetailCols; }
    void SetXLSRepeatDetailCols(bool Value);
    bool IncludeBudgetPercentageCosts() const { return FIncludeBudgetPercentageCosts; }
    void SetIncludeBudgetPercentageCosts(bool Value);
    bool BudgetPercentageAuto() const { return FBudgetPercentageAuto; }
    void SetBudgetPercentageAuto(bool Value);
    Currency BudgetPercentage1() const { return FBudgetPercentage1; }
    void SetBudgetPercentage1(Currency Value);
    Currency Budgetpercentage2() const { return FBudgetPercentage2; }
    void SetBudgetpercentage2(Currency Value);
    bool SinglePageBudget() const { return FSinglePageBudget; }
    void SetSinglePageBudget(bool Value);
    bool IncludeBudgetDiscussions() const { return FIncludeBudgetDiscussions; }
    void SetIncludeBudgetDiscussions(bool Value);
    bool BudgetPercentageFuture() const { return FBudgetPercentageFuture; }
    void SetBudgetPercentageFuture(bool Value);
    TXLSViewType ViewType() const { return FViewType; }
    void SetViewType(TXLSViewType Value);
    const QString& VariationDesc() const { return FVariationDesc; }
    void SetVariationDesc(const QString& Value);
    const QString& VariationResponse() const { return FVariationResponse; }
    void SetVariationResponse(const QString& Value);
    bool ShowAllParties() const { return FShowAllParties; }
    void SetShowAllParties(bool Value);
    bool ShowExpertFeeSummary() const { return FShowExpertFeeSummary; }
    void SetShowExpertFeeSummary(bool Value);
    Currency ValueOfClaim() const { return FValueOfClaim; }
    void SetValueOfClaim(Currency Value);
    Currency ValueOfCounterClaim() const { return FValueOfCounterClaim; }
    void SetValueOfCounterClaim(Currency Value);
    Currency ValueOfAdditionalClaim() const { return FValueOfAdditionalClaim; }
    void SetValueOfAdditionalClaim(Currency Value);
    const QString& HourlyRateAssumptions() const { return FHourlyRateAssumptions; }
    void SetHourlyRateAssumptions(const QString& Value);
    bool IncludeOwnBudgetInDiscussion() const { return FIncludeOwnBudgetInDiscussion; }
    void SetIncludeOwnBudgetInDiscussion(bool Value);
    bool ComparisonShowCounselSeparately() const { return FComparisonShowCounselSeparately; }
    void SetComparisonShowCounselSeparately(bool Value);

    // Settings that are not saved
    bool GroupExpertSummary() const { return FGroupExpertSummary; }
    void SetGroupExpertSummary(bool Value) { FGroupExpertSummary = Value; }
    bool ExpertSummaryAddendum() const { return FExpertSummaryAddendum; }
    void SetExpertSummaryAddendum(bool Value) { FExpertSummaryAddendum = Value; }
    // Per-export switches the templates set before a build.
    bool WantAllPhases() const { return FWantAllPhases; }
    void SetWantAllPhases(bool Value) { FWantAllPhases = Value; }
    bool WantOpponentBudget() const { return FWantOpponentBudget; }
    void SetWantOpponentBudget(bool Value) { FWantOpponentBudget = Value; }
    bool WantOpponentPhases() const { return FWantOpponentPhases; }
    void SetWantOpponentPhases(bool Value) { FWantOpponentPhases = Value; }
    bool WantCombinedExperts() const { return FWantCombinedExperts; }
    void SetWantCombinedExperts(bool Value) { FWantCombinedExperts = Value; }
    bool SupportingDocumentation() const { return FSupportingDocumentation; }
    void SetSupportingDocumentation(bool Value) { FSupportingDocumentation = Value; }
    bool WantDiscussionStandalone() const { return FWantDiscussionStandalone; }
    void SetWantDiscussionStandalone(bool Value) { FWantDiscussionStandalone = Value; }
    bool WantVariationCosts() const { return FWantVariationCosts; }
    void SetWantVariationCosts(bool Value) { FWantVariationCosts = Value; }

    // ---- Text forms --------------------------------------------------------
    // Money: two decimals, no grouping. Text that is no amount from 0 to
    // 999,999,999.99 is refused with a message and the amount stays.
    QString ClientBudgetStr() const;
    void SetClientBudgetStr(const QString& Value);
    QString BudgetPercentage1Str() const;
    void SetBudgetPercentage1Str(const QString& Value);
    QString BudgetPercentage2Str() const;
    void SetBudgetPercentage2Str(const QString& Value);
    QString ValueOfClaimStr() const;
    void SetValueOfClaimStr(const QString& Value);
    QString ValueOfCounterClaimStr() const;
    void SetValueOfCounterClaimStr(const QString& Value);
    QString ValueOfAdditionalClaimStr() const;
    void SetValueOfAdditionalClaimStr(const QString& Value);
    // Whole numbers: anything else is refused with a message and the value
    // stays.
    QString PhasesPerPageStr() const;
    void SetPhasesPerPageStr(const QString& Value);
    QString XLSFontSizeStr() const;
    void SetXLSFontSizeStr(const QString& Value);
    QString XLSPrintScalingSummaryStr() const;
    void SetXLSPrintScalingSummaryStr(const QString& Value);
    QString XLSPrintScalingBreakdownStr() const;
    void SetXLSPrintScalingBreakdownStr(const QString& Value);
    QString XLSPrintScalingAddendumStr() const;
    void SetXLSPrintScalingAddendumStr(const QString& Value);
    QString AssumptionsInAddendumThresholdStr() const;
    void SetAssumptionsInAddendumThresholdStr(const QString& Value);

    // ---- Queries -------------------------------------------------------------
    // Whether the phases' assumptions go to an addendum: by the setting, and
    // for the thresholds by the lengths of the owning bill's phases'
    // assumptions (the unassigned phase's "n/a" counts). False without a bill.
    bool AssumptionsAreInAddendum() const;
    // The assumptions or some phase's disbursements need an addendum.
    bool NeedsAddendum() const;
    // How many budget discussion reports a template writes.
    int BudgetDiscussionCount() const;

    // Overrides
    // ESTIMATEDATE, CMCDATE, PRECTDATE by the token's format; OTHEREXCLUSION,
    // VARIATIONDESC and VARIATIONRESPONSE as plain text (exact names).
    TDataAnswer TranslateDataObj(TExportingTemplate* T, const QString& PreText, const QString& PostText,
                                 const QString& Obj, const QString& Field, const QString& Format) override;
    // The base's texts, then the budget window's dates and free texts
    // (fields 0 to 4 of the costs budget window).
    void ScanStr() override;
    // The budget has no part narratives.
    bool HasAppendedPartNarratives() override;
    bool PartNarrativesReplaceNarrative() override;
    QString ReplacingPartNarratives() override;
    QString AppendedPartNarratives() override;
    QString ReplacingPartEnhJustifications() override;
    QString AppendedPartEnhJustifications() override;
    // The base's clearing, the schedules', then the per-export switches a
    // build starts without (supporting documentation and variation costs
    // stay).
    void Clear() override;
    void XMLTransfer(bool ToXML, TXmlNode Node) override;
    void LoadFromStream(kr::ByteStream& FS, uint16_t Version) override;

private:
    // A typed text stored through the setter when it is accepted.
    void SetMoneyText(const QString& Text, Currency Value, void (TCostsBudget::*Setter)(Currency));
    void SetIntegerText(const QString& Text, int32_t Value, void (TCostsBudget::*Setter)(int32_t));

    std::unique_ptr<TCostsBudgetSchedules> FSchedules;
    std::unique_ptr<TkrDate> FDate;
    std::unique_ptr<TkrDate> FCMCDate;
    std::unique_ptr<TkrDate> FPrecTDate;
    bool FCostsOfAssessment = false;
    // Stored and loaded as they were; nothing reads them.
    bool FSuccessFee = true;
    bool FATEPremium = true;
    QString FOtherExclusion;
    TCostsBudgetColourType FColourType = cbcColour;
    bool FCounselSubTotals = false;
    bool FExpertSubTotals = false;
    bool FCourtFees = true;
    Currency FClientBudget;
    TCBCounselGrouping FCounselGrouping = ccgNameRate;
    TCBExpertGrouping FExpertGrouping = cegPayeeRate;
    bool FShowRateColInAddendum = true;
    int32_t FPhasesPerPage = 3;
    int32_t FXLSPrintScalingSummary = 100;
    int32_t FXLSPrintScalingBreakdown = 92;
    int32_t FXLSPrintScalingAddendum = 100;
    bool FXLSHideZeroes = true;
    bool FXLSColourEditableCells = false;
    int32_t FXLSFontSize = 11;
    bool FXLSFreezeDetailCols = true;
    bool FXLSMultiSheetFormat = true;
    TAssumptionsInAddendum FAssumptionsInAddendum = aiaNever;
    int32_t FAssumptionsInAddendumThreshold = 0;
    bool FXLSRepeatDetailCols = false;
    bool FIncludeBudgetPercentageCosts = false;
    bool FBudgetPercentageAuto = true;
    Currency FBudgetPercentage1;
    Currency FBudgetPercentage2;
    bool FSinglePageBudget = false;
    bool FIncludeBudgetDiscussions = false;
    bool FBudgetPercentageFuture = false;
    TXLSViewType FViewType = xvtNormal;
    QString FVariationDesc;
    QString FVariationResponse;
    bool FShowAllParties = false;
    bool FShowExpertFeeSummary = false;
    Currency FValueOfClaim;
    Currency FValueOfCounterClaim;
    Currency FValueOfAdditionalClaim;
    QString FHourlyRateAssumptions;
    bool FIncludeOwnBudgetInDiscussion = false;
    bool FComparisonShowCounselSeparately = false;

    bool FGroupExpertSummary = true;
    bool FExpertSummaryAddendum = false;
    bool FWantAllPhases = false;
    bool FWantOpponentBudget = false;
    bool FWantOpponentPhases = false;
    bool FWantCombinedExperts = false;
    bool FSupportingDocumentation = false;
    bool FWantDiscussionStandalone = false;
    bool FWantVariationCosts = false;
};
