// The care case fee scheme's case plan (July 2019) for a case with a leading
// and a junior counsel.
#pragma once

#include "legalaid/eventplans/caseplaneventsccfsjune2019template.h"

class TCasePlanEventsCCFSLeadingCounselJune2019Template : public kr::ccfs::THookedForm<TCasePlanEventsCCFSLeadingCounselJune2019Template>
{
public:
    using THookedForm::THookedForm;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // The form's answers to the hooks.
    static const kr::ccfs::TCCFSHooks& Hooks();
    // The base's marks and the leading counsel plan's.
    kr::eventplan::TPlanMarks Marks() const override;

protected:
    // The solicitor's advocacy under the scheme and its bolt-ons only when
    // the plan has events under the scheme.
    void ExportSections(TCasePlan* Doc) override;
};
