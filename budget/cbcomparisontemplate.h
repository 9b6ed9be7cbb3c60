// The costs budget comparison: one table that sets, phase by phase, the
// receiving party's own budget beside every opponent's, each split into
// incurred and estimated disbursements and time costs with a total, then
// the totals of each party. Written as RTF and as a one-sheet workbook
// whose row totals are SUM formulas and whose party totals add the phase
// rows of that party, so the sheet recalculates when a figure is changed.
#pragma once

#include "budget/cbtemplate.h"

#include <vector>

class TCostsBudget;
class TkrRTFEngine;

class TCostsBudgetComparisonTemplate final : public TCBTemplate
{
public:
    // The template offers a workbook.
    TCostsBudgetComparisonTemplate(const QString& TemplateName, const QString& Group, const QString& Location,
                                   bool CLS, bool IP, bool SplitCLSIP, bool COP, bool Crim,
                                   const QString& PreviewTemplate, TGridObject* aParent = nullptr);

    static const TkrClassInfo& StaticClass();
    const TkrClassInfo& ClassType() const override;

    // For a budget: a section on a new page with the title block and the
    // table, closed (page numbers running on) on every path.
    void RTFExport(TExportingDocument* Doc) override;
    // For a budget: a new one-sheet workbook with the same table.
    void XLSExport(TExportingDocument* Doc, bool Preview) override;
    // The budget's preparation, then no totals file, and the opponents'
    // budgets per phase with their totals lines.
    void SetTemplateVariables(TExportingDocument* Doc) override;

    // The colour of a party: the own budget is -1, the opponents 0, 1 ...
    static TColor PartyColour(int Index);
    // The figure fields of a row, by the budget's counsel setting: three
    // incurred, three estimated, then the total; or two and two.
    static std::vector<const char*> FigureFields(bool CounselSeparately);
    // P as a text of a spreadsheet formula: in double quotes, each quote
    // inside doubled.
    static QString FormulaText(const QString& P);

private:
    void ExportTitle(TCostsBudget* Budget, TkrRTFEngine& RTF);
    void ExportTable(TCostsBudget* Budget, TkrRTFEngine& RTF);
    void XLSSheet(TCostsBudget* Budget, TkrXLSEngine& XLS);
};
