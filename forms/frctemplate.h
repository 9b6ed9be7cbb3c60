// The base of the templates that print a claim for fixed recoverable costs
// from the breakdown document: inter partes only, written as RTF or as a
// workbook, A4 landscape in Arial 10, and switching the breakdown's
// schedules into fixed-costs mode before each export.
#pragma once

#include "forms/breakdowntemplate.h"

class TFRCTemplate : public TBreakdownCommonTemplate
{
public:
    // Inter partes only and a workbook too, whatever the registry entry says.
    TFRCTemplate(const QString& TemplateName, const QString& Group, const QString& Location, bool CLS, bool IP,
                 bool SplitCLSIP, bool COP, bool Crim, const QString& PreviewTemplate,
                 TGridObject* aParent = nullptr);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    void DefaultValues() override;
    // The neutral breakdown state, then fixed-costs mode for a breakdown.
    void SetTemplateVariables(TExportingDocument* Doc) override;
    bool IsFRCStatement() const override { return true; }
};
