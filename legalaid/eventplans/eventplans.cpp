// The events case plans the template factory makes by class name.
#include "legalaid/eventplans/caseplaneventsscuv31template.h"
#include "legalaid/eventplans/caseplaneventstwocounselv2template.h"
// The one-counsel and solicitor-advocate plans.
#include "legalaid/eventplans/caseplaneventsonecounselv3template.h"
#include "legalaid/eventplans/caseplaneventssoladvv1template.h"
#include "legalaid/eventplans/caseplaneventssoladvv2template.h"
#include "legalaid/eventplans/caseplaneventsvhccv2template.h"

#include "export/model/exportingtemplate.h"
#include "legalaid/eventplans/caseplaneventsccfsjuniorcounseljune2019template.h"
#include "legalaid/eventplans/caseplaneventsccfsleadingcounseljune2019template.h"
#include "legalaid/eventplans/singleadvocate.h"

// Ties each class name to a function that makes that class, so the factory can build a plan from
// its name alone. It has to run before the factory is asked for one of these names. A further plan
// class needs its header included above and a call of its own here.
void kr::RegisterEventPlanClasses()
{
    // The name and the class are written separately and the compiler does not compare them: a slip
    // in either would register one plan under another's name without any error. Keep the two the
    // same in every call.
    kr::RegisterTemplateClass(QStringLiteral("TCasePlanEventsSCUv31Template"),
                              &kr::MakeTemplate<TCasePlanEventsSCUv31Template>);
    kr::RegisterTemplateClass(QStringLiteral("TCasePlanEventsTwoCounselv2Template"),
                              &kr::MakeTemplate<TCasePlanEventsTwoCounselv2Template>);
    // The one-counsel and solicitor-advocate plans.
    kr::RegisterTemplateClass(QStringLiteral("TCasePlanEventsVHCCv2Template"),
                              &kr::MakeTemplate<TCasePlanEventsVHCCv2Template>);
    kr::RegisterTemplateClass(QStringLiteral("TCasePlanEventsOneCounselv3Template"),
                              &kr::MakeTemplate<TCasePlanEventsOneCounselv3Template>);
    kr::RegisterTemplateClass(QStringLiteral("TCasePlanEventsSolAdvv1Template"),
                              &kr::MakeTemplate<TCasePlanEventsSolAdvv1Template>);
    kr::RegisterTemplateClass(QStringLiteral("TCasePlanEventsSolAdvv2Template"),
                              &kr::MakeTemplate<TCasePlanEventsSolAdvv2Template>);
    // The care case fee scheme plans of 2019.
    kr::RegisterTemplateClass(QStringLiteral("TCasePlanEventsCCFSJuniorCounselJune2019Template"),
                              &kr::MakeTemplate<TCasePlanEventsCCFSJuniorCounselJune2019Template>);
    // The leading and junior counsel names differ in one word only, so check both the string and
    // the template argument when copying a call. All names in this function are distinct, so no
    // call here takes the place of another.
    kr::RegisterTemplateClass(QStringLiteral("TCasePlanEventsCCFSLeadingCounselJune2019Template"),
                              &kr::MakeTemplate<TCasePlanEventsCCFSLeadingCounselJune2019Template>);
    // The single-advocate plan and final payment form of 2015.
    kr::RegisterTemplateClass(QStringLiteral("TCasePlanEventsSingleAdvocatev1Template"),
                              &kr::MakeTemplate<TCasePlanEventsSingleAdvocatev1Template>);
}
