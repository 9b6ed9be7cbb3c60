/*
 * Adapts the April 2014 one-counsel plan for a solicitor advocate. The inherited exporters ask for
 * the footer and marks given here, and two sections are passed on to shared writers, so a change
 * to the layout belongs in those and not here.
 */
#include "legalaid/eventplans/caseplaneventssoladvv2template.h"

#include "core/framework/classinfo.h"
#include "legalaid/eventplans/caseplaneventsvhccv2template.h"

using namespace kr::eventplan;

const TkrClassInfo& TCasePlanEventsSolAdvv2Template::StaticClass()
{
    static const TkrClassInfo Info{"TCasePlanEventsSolAdvv2Template",
                                   &TCasePlanEventsOneCounselv3Template::StaticClass(), nullptr};
    return Info;
}
const TkrClassInfo& TCasePlanEventsSolAdvv2Template::ClassType() const { return StaticClass(); }

TFooterSpec TCasePlanEventsSolAdvv2Template::FooterSpec() const
{
    // The blank after the tab is the form's own.
    return {TFooterGroup::Small,
            "1st April 2014\\tab  VHCC \xe2\x80\x93 Care Case Fee Scheme \xe2\x80\x93 Solicitor Advocate Case Plan "
            "(South Tyneside) April 2014 v2",
            2, true, nullptr, true};
}

TPlanMarks TCasePlanEventsSolAdvv2Template::Marks() const { return OneCounselMarks(TMark::FASType); }

// The true keeps the first advocacy row even when it counts no events; version 1 passes false and
// drops it.
void TCasePlanEventsSolAdvv2Template::ExportCostsSummary(TCasePlan* Doc) { ExportAdvocateCostsSummary(Doc, true); }

void TCasePlanEventsSolAdvv2Template::ExportFASPayments(TCasePlan* Doc) { ExportFormM(Doc); }
