// The care case fee scheme's case plan with one counsel, April 2014,
// version 3: the one-counsel body with the form's footer (page numbered,
// built only when the template has no footer text of its own), its title,
// wider expert and disbursement columns, the experts joined to the
// disbursements in the costs summary and the counsel claims form under the
// advocacy scheme alone.
#pragma once

#include "legalaid/eventplans/onecounselplanbody.h"

class TCasePlanEventsOneCounselv3Template : public TCasePlanEventsOneCounselBody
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
