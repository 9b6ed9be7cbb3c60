/*
 * Passes the class information of the legal aid types to kr::RegisterClass: first the claim
 * settings, rates and events, then the export documents with their schedules, parts and items.
 */
#include "legalaid/legalaidclasses.h"

#include "core/framework/classinfo.h"
#include "legalaid/caseplan.h"
#include "legalaid/caseplanevents.h"
#include "legalaid/caseplanschedules.h"
#include "legalaid/claim1.h"
#include "legalaid/claim1ass.h"
#include "legalaid/ccmsschedules.h"
#include "legalaid/claim1settings.h"
#include "legalaid/eventrates.h"
#include "legalaid/procstepevents.h"

// The list is written by hand, so a new class is registered only once it has a line here. The case
// plan test calls this before it sets up its bill.
void RegisterLegalAidClasses()
{
    // The loop goes over pointers, so each class is registered through its own information object
    // and not a copy.
    for (const TkrClassInfo* Info :
         {&TClaim1Ass::StaticClass(), &TClaim12010Settings::StaticClass(), &TPublicLaw2010::StaticClass(),
          &TPrivateLaw2010::StaticClass(), &TEventRate::StaticClass(), &TCounselEventRate::StaticClass(),
          &TSolicitorEventRate::StaticClass(), &TProcStepEvent::StaticClass(),
          &TAdvocateEvent::StaticClass()})
        kr::RegisterClass(*Info);
    // The export documents the case details hold
    kr::RegisterClass(TClaim1::StaticClass());
    kr::RegisterClass(TClaim1Schedules::StaticClass());
    kr::RegisterClass(TCCMSSchedules::StaticClass());
    kr::RegisterClass(TCLAIM1Part::StaticClass());
    kr::RegisterClass(TCLAIM1SchItem::StaticClass());
    kr::RegisterClass(TCCMSPart::StaticClass());
    kr::RegisterClass(TCCMSSchItem::StaticClass());
    // The plan's schedules, parts, items and events are separate classes, each needing its own
    // call; registering the plan here does not name them.
    kr::RegisterClass(TCasePlan::StaticClass());
    kr::RegisterClass(TCasePlanSchedules::StaticClass());
    kr::RegisterClass(TCasePlanPart::StaticClass());
    kr::RegisterClass(TCasePlanSchItem::StaticClass());
    kr::RegisterClass(TCasePlanFASSchItem::StaticClass());
    kr::RegisterClass(TCasePlanEvents::StaticClass());
    kr::RegisterClass(TCasePlanEventItem::StaticClass());
}
