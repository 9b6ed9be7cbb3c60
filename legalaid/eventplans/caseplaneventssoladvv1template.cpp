/*
 * Turns the one-counsel plan into a solicitor-advocate plan by replacing its footer, marks, costs
 * summary and scheme payments. The page layout itself stays with the inherited exporters.
 */
#include "legalaid/eventplans/caseplaneventssoladvv1template.h"

#include "core/framework/classinfo.h"

using namespace kr::eventplan;

const TkrClassInfo& TCasePlanEventsSolAdvv1Template::StaticClass()
{
    static const TkrClassInfo Info{"TCasePlanEventsSolAdvv1Template", &TCasePlanEventsVHCCv2Template::StaticClass(),
                                   nullptr};
    return Info;
}
const TkrClassInfo& TCasePlanEventsSolAdvv1Template::ClassType() const { return StaticClass(); }

TFooterSpec TCasePlanEventsSolAdvv1Template::FooterSpec() const
{
    // The closing true has the footer rebuilt at every export, where the parent's false leaves a
    // template's own footer text alone.
    return {TFooterGroup::Small,
            "7th October 2013   VHCC - Events Model Case Plan - Solicitor Advocate (South Tyneside) October 2013 v1",
            0, false, nullptr, true};
}

TPlanMarks TCasePlanEventsSolAdvv1Template::Marks() const { return OneCounselMarks(TMark::FASType); }

// Every tally's advocacy row only when it counts events.
void TCasePlanEventsSolAdvv1Template::ExportCostsSummary(TCasePlan* Doc) { ExportAdvocateCostsSummary(Doc, false); }

void TCasePlanEventsSolAdvv1Template::ExportFASPayments(TCasePlan* Doc) { ExportFormM(Doc); }
