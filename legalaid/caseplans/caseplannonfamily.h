// The case plan of non-family cases: the standard staged plan with the
// issues of liability, causation, limitation and quantum in its case
// information, a compact "Costs To Date" table for each incurred-costs
// part, future stages with solicitor and counsel hour columns and the rates
// applied, and the cost sharing agreement, the case team and a signed
// confirmation in its case management information.
#pragma once

#include "legalaid/caseplans/caseplanstandard.h"

class TCasePlanNonFamilyTemplate : public TCasePlanStandardTemplate
{
public:
    using TCasePlanStandardTemplate::TCasePlanStandardTemplate;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // Also asks the plan for summarised future work and separate future
    // disbursements; the plan's Reset clears both before the next export.
    void SetTemplateVariables(TExportingDocument* Doc) override;
    QString DocumentTitle() const override;
    void ExportCaseInformation(TCasePlan* Doc) override;
    void ExportCaseManagement(TCasePlan* Doc) override;
    // Of the arguments only the part is used.
    void ExportRates(TCasePlanPart* Part, const TRTFText& Heading, bool MultipleCourts, const TRTFText& SummaryTitle,
                     const TRTFText& TotalLabel, bool ShowClaim1Box, const TRTFText& Justification) override;
    void ExportFutureCosts(TCasePlanPart* Part, int StageNumber, bool FirstFutureStage, int PreviousKind) override;
    // Expert fees and disbursements are not listed in a future stage.
    void ExportFASCosts(TCasePlanSchItem* Line, TRateClass RateClass, bool MultipleCourts, bool IsLast,
                        QString& LastKeyEvent) override;
    QString CostsSummaryTitle(int Number) const override;
    void AfterPreContractCosts() override;
    void AfterPostContractCosts() override;
    void PageBreakHook() override;
};
