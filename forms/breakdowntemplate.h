// The base of every template that prints the breakdown document: the
// breakdown of costs, the statements of costs, the Court of Protection
// short-form bill, the N260 family and the fixed-recoverable-costs
// documents. Before the schedules are built it puts them into the neutral
// state every such export starts from, and makes the template and the
// document inter partes only; a descendant then switches on the kind it
// prints, after calling this one.
#pragma once

#include "export/model/exportingtemplate.h"

class TBreakdownCommonTemplate : public TExportingTemplate
{
public:
    using TExportingTemplate::TExportingTemplate;

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // The base's (which keeps the funding flags to put back after the
    // export), then the neutral schedules for a breakdown, then inter
    // partes only for any document.
    void SetTemplateVariables(TExportingDocument* Doc) override;
};
