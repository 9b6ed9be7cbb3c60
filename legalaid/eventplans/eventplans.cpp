// The events case plans the template factory makes by class name.
#include "legalaid/eventplans/eventplanframe.h"

#include "export/model/exportingtemplate.h"
#include "legalaid/eventplans/caseplaneventsccfsjuniorcounseljune2019template.h"
#include "legalaid/eventplans/caseplaneventsccfsleadingcounseljune2019template.h"

void kr::RegisterEventPlanClasses()
{
    // The care case fee scheme plans of 2019.
    kr::RegisterTemplateClass(QStringLiteral("TCasePlanEventsCCFSJuniorCounselJune2019Template"),
                              &kr::MakeTemplate<TCasePlanEventsCCFSJuniorCounselJune2019Template>);
    kr::RegisterTemplateClass(QStringLiteral("TCasePlanEventsCCFSLeadingCounselJune2019Template"),
                              &kr::MakeTemplate<TCasePlanEventsCCFSLeadingCounselJune2019Template>);
}
