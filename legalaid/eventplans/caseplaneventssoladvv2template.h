// The care case fee scheme's solicitor-advocate case plan of April 2014,
// version 2: the one-counsel plan of April 2014 with the form's footer
// (page numbered) rebuilt at every export, the advocacy scheme wanted for a
// plan of that type, a costs summary of the advocate's own kinds of event
// whose first advocacy row always stands, and Form M as its last pages.
#pragma once

#include "legalaid/eventplans/caseplaneventsonecounselv3template.h"

class TCasePlanEventsSolAdvv2Template : public TCasePlanEventsOneCounselv3Template
{
public:
    using TCasePlanEventsOneCounselv3Template::TCasePlanEventsOneCounselv3Template;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    kr::eventplan::TFooterSpec FooterSpec() const override;
    kr::eventplan::TPlanMarks Marks() const override;

    void ExportCostsSummary(TCasePlan* Doc) override;
    void ExportFASPayments(TCasePlan* Doc) override;
};
