// The care case fee scheme's case plan for a very high cost case with two
// counsel, version 2: the special cases unit's two-counsel plan with its
// own footer (page numbered, rebuilt at every export), title, funding
// heading, schedule heading and event head, a two-column disbursements
// section, the solicitor's events rows under the plan's own description
// and the counsel claims form under the advocacy scheme alone.
#pragma once

#include "legalaid/eventplans/caseplaneventsscuv31template.h"

class TCasePlanEventsTwoCounselv2Template : public TCasePlanEventsSCUv31Template
{
public:
    using TCasePlanEventsSCUv31Template::TCasePlanEventsSCUv31Template;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    kr::eventplan::TFooterSpec FooterSpec() const override;
    kr::eventplan::TTitleSpec TitleSpec() const override;
    kr::eventplan::TCounselClaimsSpec CounselClaimsSpec() const override;

    void ExportDisbursements(TCasePlan* Doc) override;

protected:
    const char* FundingHeading() const override;
    TRTFText ScheduleHeading() const override;
    const char* EventHead() const override;
    TRTFText SolicitorEventsLabel(TCasePlan* Doc, const TCasePlanEvents& Band) const override;
    const char* SolicitorTotalGap() const override { return "  "; }
    const char* DisbursementsLabel() const override { return "{\\b Disbursements (excluding VAT)}"; }
};
