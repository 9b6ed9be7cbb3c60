// The solicitor-advocate events case plan of October 2013, version 1: the
// one-counsel plan of May 2013 with the form's footer rebuilt at every
// export, the advocacy scheme wanted for a plan of that type, a costs
// summary of the advocate's own kinds of event and Form M, the advocacy
// scheme's projected payments, as its last pages.
#pragma once

#include "legalaid/eventplans/caseplaneventsvhccv2template.h"

class TCasePlanEventsSolAdvv1Template : public TCasePlanEventsVHCCv2Template
{
public:
    using TCasePlanEventsVHCCv2Template::TCasePlanEventsVHCCv2Template;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    kr::eventplan::TFooterSpec FooterSpec() const override;
    kr::eventplan::TPlanMarks Marks() const override;

    void ExportCostsSummary(TCasePlan* Doc) override;
    void ExportFASPayments(TCasePlan* Doc) override;
};
