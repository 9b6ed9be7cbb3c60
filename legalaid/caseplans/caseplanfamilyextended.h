// The family case plan in its extended format: the standard staged plan
// with the case information items A to F, a work table per incurred-costs
// stage with fixed column headings and a block of routine correspondence
// grouped by category, counsel split into junior and leading and
// disbursements into expert fees and others, future stages with expert
// and other disbursement columns, a five-column costs summary and a signed
// confirmation. Superseded by version 3; still exported where a stored
// choice names it.
#pragma once

#include "legalaid/caseplans/caseplanstandard.h"

#include <QtCore/QList>
#include <QtCore/QString>

class TCasePlanFamilyExtendedTemplate : public TCasePlanStandardTemplate
{
public:
    using TCasePlanStandardTemplate::TCasePlanStandardTemplate;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // --- Sections
    void ExportCaseInformation(TCasePlan* Doc) override;
    void ExportCaseManagement(TCasePlan* Doc) override;
    // Of the last two arguments neither is used.
    void ExportRates(TCasePlanPart* Part, const TRTFText& Heading, bool MultipleCourts, const TRTFText& SummaryTitle,
                     const TRTFText& TotalLabel, bool ShowClaim1Box, const TRTFText& Justification) override;
    void ExportWorkTypeRows(TCasePlanPart* Part, TRateClass RateClass, bool MultipleCourts) override;
    void ExportWorkLine(TCasePlanSchItem* Line, TRateClass RateClass, bool MultipleCourts, bool IsLast) override;
    void ExportTotals(TCasePlanPart* Part, const TRTFText& SummaryTitle, const TRTFText& TotalLabel,
                      bool ShowClaim1Box) override;
    void ExportFutureCosts(TCasePlanPart* Part, int StageNumber, bool FirstFutureStage, int PreviousKind) override;
    void ExportFASCosts(TCasePlanSchItem* Line, TRateClass RateClass, bool MultipleCourts, bool IsLast,
                        QString& LastKeyEvent) override;
    void ExportCostsSummary(TCasePlan* Doc, int LastPartNumber, int HighestPartNo) override;
    // "Part 1a" for the detail, "Part 1b" for the summary.
    QString PartLabel(int Number) const override;
    QString PartSummaryLabel(int Number) const override;
    TRTFText WorkLineDescription(TCasePlanSchItem* Line) override;

    // The block of routine correspondence and telephone calls.
    void ExportRoutineCorrespondence(TCasePlanPart* Part, bool MultipleCourts);

    // One category of the routine block: its name and its lines, class by
    // class (calls, letters out, emails, routine letters out, letters in).
    struct TRoutineCategory
    {
        QString Name;
        QList<TCasePlanSchItem*> Lines;
    };
    // The part's routine categories in order of first appearance; none
    // when the part has no routine lines.
    static QList<TRoutineCategory> RoutineCategories(TCasePlanPart* Part);
};
