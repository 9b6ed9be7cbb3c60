// The costs budget report: one RTF table that sets, phase by phase, the
// costs incurred before the budget, those under it and the budget itself
// against each other, with the share of the budget used and the total
// costs. It offers no workbook.
#pragma once

#include "budget/cbtemplate.h"

class TCostsBudget;

class TCostsBudgetReportTemplate final : public TCBTemplate
{
public:
    // No workbook preview: the document is RTF only.
    TCostsBudgetReportTemplate(const QString& TemplateName, const QString& Group, const QString& Location, bool CLS,
                               bool IP, bool SplitCLSIP, bool COP, bool Crim, const QString& PreviewTemplate,
                               TGridObject* aParent = nullptr);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // For a budget: a section on a new page with the heading, the table
    // and the footer, closed (page numbers running on) on every path.
    void RTFExport(TExportingDocument* Doc) override;
    // The budget's preparation, then every phase wanted, the unassigned
    // one too.
    void SetTemplateVariables(TExportingDocument* Doc) override;

    // Where the rows start, from the left margin, and their right edge.
    static constexpr int32_t RowLeft = 500;
    static constexpr int32_t RightEdge = 15800;

private:
    void ExportHeading(TCostsBudget* Budget);
    void ExportTable(TCostsBudget* Budget);
    void ExportFooter(TCostsBudget* Budget);
};
