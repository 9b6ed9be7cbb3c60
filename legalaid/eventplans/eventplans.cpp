// The events case plans the template factory makes by class name.
#include "legalaid/eventplans/caseplaneventsscuv31template.h"
#include "legalaid/eventplans/caseplaneventstwocounselv2template.h"

#include "export/model/exportingtemplate.h"

void kr::RegisterEventPlanClasses()
{
    kr::RegisterTemplateClass(QStringLiteral("TCasePlanEventsSCUv31Template"),
                              &kr::MakeTemplate<TCasePlanEventsSCUv31Template>);
    kr::RegisterTemplateClass(QStringLiteral("TCasePlanEventsTwoCounselv2Template"),
                              &kr::MakeTemplate<TCasePlanEventsTwoCounselv2Template>);
}
