// The care case fee scheme's case plan of June 2019 for a case with one
// junior counsel.
#pragma once

#include "legalaid/eventplans/caseplaneventsccfsjune2019template.h"

class TCasePlanEventsCCFSJuniorCounselJune2019Template : public kr::ccfs::THookedForm<TCasePlanEventsCCFSJuniorCounselJune2019Template>
{
public:
    using THookedForm::THookedForm;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // The form's answers to the hooks.
    static const kr::ccfs::TCCFSHooks& Hooks();
protected:
    // Always all five sections.
    void ExportSections(TCasePlan* Doc) override;
};
