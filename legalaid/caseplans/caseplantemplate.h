// The base of every legal-aid case-plan template: an A4 landscape page in
// Arial, the case-plan kind of document, neither a form nor a column bill,
// and an export that shows legal-aid work only with every events switch of
// the plan cleared (an events template switches its own on again after it).
#pragma once

#include "export/model/exportingtemplate.h"

class TCasePlanTemplate : public TExportingTemplate
{
public:
    // --- Construction
    TCasePlanTemplate(const QString& TemplateName, const QString& Group, const QString& Location, bool CLS, bool IP,
                      bool SplitCLSIP, bool COP, bool Crim, const QString& PreviewTemplate,
                      TGridObject* aParent = nullptr);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // --- Settings
    void DefaultValues() override;
    // Legal-aid work only; a case plan's events switches, scheme lines and
    // grouping of parts by phase are cleared.
    void SetTemplateVariables(TExportingDocument* Doc) override;
};
