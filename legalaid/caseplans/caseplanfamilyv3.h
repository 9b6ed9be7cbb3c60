// Version 3 of the family case plan: the standard staged plan with a
// certificate and registration date block, a table of the hearings in the
// case information, three questions about a previous firm and the Claim 1
// question on each pre-contract part, future stages with a disbursements
// column and the details of scheme hearings (units, bolt-ons, travel), and
// an appendix of expert fees by VAT and legal-aid counsel's hourly rates.
// The default case plan of a family case.
#pragma once

#include "legalaid/caseplans/caseplanstandard.h"

#include <QtCore/QList>
#include <QtCore/QString>

class TCasePlanFASSchItem;
class TExportingSchItem;

class TCasePlanFamilyV3Template : public TCasePlanStandardTemplate
{
public:
    using TCasePlanStandardTemplate::TCasePlanStandardTemplate;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // --- Sections
    void ExportDates(TCasePlan* Doc) override;
    void ExportCaseInformation(TCasePlan* Doc) override;
    void ExportCaseManagement(TCasePlan* Doc) override;
    void ExportPreContractCosts(TCasePlanPart* Part, bool MultipleCourts) override;
    void ExportFutureCosts(TCasePlanPart* Part, int StageNumber, bool FirstFutureStage, int PreviousKind) override;
    void ExportFASCosts(TCasePlanSchItem* Line, TRateClass RateClass, bool MultipleCourts, bool IsLast,
                        QString& LastKeyEvent) override;
    bool WantsHearingCount() const override { return true; }

    // What a scheme hearing's line adds to its description, as plain text:
    // " (2 days)" or " (1.5 units)", the bolt-ons " (20% Allegations of
    // harm, ...)" and the travel " (2 days, 30 miles Remote court)".
    static QString FASHearingDetail(const TCasePlanFASSchItem& Line);
    // The expert lines Appendix 1 lists, in its order: the disbursements of
    // the pre-contract parts, of the post-contract parts, the lines of the
    // future stages, then the disbursements of the costs part.
    static QList<TExportingSchItem*> AppendixExpertLines(TCasePlan* Doc);
};
