// The very high cost cases' events case plan with one counsel, May 2013,
// version 2: the one-counsel body with its own footer (built only when the
// template has no footer text of its own), the form's title and its
// column edges and labels.
#pragma once

#include "legalaid/eventplans/onecounselplanbody.h"

class TCasePlanEventsVHCCv2Template : public TCasePlanEventsOneCounselBody
{
public:
    using TCasePlanEventsOneCounselBody::TCasePlanEventsOneCounselBody;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    kr::eventplan::TFooterSpec FooterSpec() const override;
    kr::eventplan::TPlanMarks Marks() const override;
    kr::eventplan::TTitleSpec TitleSpec() const override;
    kr::eventplan::TCounselClaimsSpec CounselClaimsSpec() const override;
    kr::eventplan::TOneCounselLayout OneCounselLayout() const override;
};

namespace kr::eventplan {
// The title block of both one-counsel versions, with the form's title.
TTitleSpec OneCounselTitle(const char* FormTitle);
// The marks of every one-counsel and solicitor-advocate plan: an events
// plan without a leader; the advocacy scheme as WantFAS says.
TPlanMarks OneCounselMarks(TMark WantFAS);
} // namespace kr::eventplan
